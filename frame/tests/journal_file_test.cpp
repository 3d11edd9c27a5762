// The journal's size stays within its limit: the line that would pass it starts the file anew, whose first
// line says so; what was there before the program opened it counts too.
#include "frame/journal_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> LinesOf(const fs::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

TEST(JournalFile, StartsAnewAtItsLimitAndSaysSo) {
  const fs::path path = fs::temp_directory_path() / ("tisch-journal-" + std::to_string(std::random_device{}()));
  {
    std::ofstream before(path);
    before << std::string(150, 'x') << '\n';
  }
  JournalFile journal;
  ASSERT_TRUE(journal.Open(path.string(), 400));
  EXPECT_GE(journal.Size(), 151);
  for (int i = 0; i < 100; ++i) {
    journal.Line("club connection " + std::to_string(i) + " from 127.0.0.2 closed: it sent nothing");
    ASSERT_LE(journal.Size(), 400) << i;
    ASSERT_LE(static_cast<std::int64_t>(fs::file_size(path)), 400) << i;
  }
  const std::vector<std::string> lines = LinesOf(path);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines.front(), "journal started anew: the previous one reached its limit of 400 bytes");
  EXPECT_EQ(lines.back(), "club connection 99 from 127.0.0.2 closed: it sent nothing");
  journal.Close();
  journal.Line("not written: the journal is closed");
  EXPECT_EQ(LinesOf(path).back(), "club connection 99 from 127.0.0.2 closed: it sent nothing");
  fs::remove(path);
}

}  // namespace
