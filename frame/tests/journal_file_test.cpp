// The journal's size stays within its limit: the line that would pass it moves the file to the previous one
// and begins a new file, whose first line says so; what was there before the program opened it counts too,
// and is kept.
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

TEST(JournalFile, MovesToThePreviousOneAtItsLimitAndSaysSo) {
  const fs::path path = fs::temp_directory_path() / ("tisch-journal-" + std::to_string(std::random_device{}()));
  const fs::path previous = path.string() + ".1";
  {
    std::ofstream before(path);
    before << "club server warning: the operator's line" << '\n';
  }
  {
    std::ofstream older(previous);
    older << "an older previous journal" << '\n';
  }
  JournalFile journal;
  ASSERT_TRUE(journal.Open(path.string(), 400));
  EXPECT_GE(journal.Size(), 40);
  int moves = 0;
  for (int i = 0; i < 100; ++i) {
    const std::int64_t before = journal.Size();
    journal.Line("club connection " + std::to_string(i) + " from 127.0.0.2 closed: it sent nothing");
    moves += journal.Size() < before;
    ASSERT_LE(journal.Size(), 400) << i;
    ASSERT_LE(static_cast<std::int64_t>(fs::file_size(path)), 400) << i;
    // The first move keeps what the journal held before, the operator's line among it.
    if (moves == 1 && journal.Size() < before) {
      const std::vector<std::string> kept = LinesOf(previous);
      ASSERT_FALSE(kept.empty());
      EXPECT_EQ(kept.front(), "club server warning: the operator's line");
      EXPECT_EQ(kept.back(), "club connection " + std::to_string(i - 1) + " from 127.0.0.2 closed: it sent nothing");
    }
  }
  EXPECT_GE(moves, 2);
  // The latest lines are in the journal, those before them in the previous one, without a gap.
  const std::vector<std::string> lines = LinesOf(path);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines.front(), "journal continued: it reached its limit of 400 bytes, the lines before are in " +
                               previous.string());
  EXPECT_EQ(lines.back(), "club connection 99 from 127.0.0.2 closed: it sent nothing");
  const std::string firstHere = lines[1];
  const std::string lastBefore = LinesOf(previous).back();
  const int here = std::stoi(firstHere.substr(std::string("club connection ").size()));
  EXPECT_EQ(lastBefore, "club connection " + std::to_string(here - 1) + " from 127.0.0.2 closed: it sent nothing");
  EXPECT_LE(static_cast<std::int64_t>(fs::file_size(previous)), 400);
  journal.Close();
  journal.Line("not written: the journal is closed");
  EXPECT_EQ(LinesOf(path).back(), "club connection 99 from 127.0.0.2 closed: it sent nothing");
  fs::remove(path);
  fs::remove(previous);
}

}  // namespace
