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

// The previous journal cannot be replaced (here a folder stands in its place, and in the place the older one
// would be put aside; on Windows a reader that holds it open does the same): the journal goes on in its file
// past its limit, says so once and loses no line (before: it began anew and the 10 MB before were gone). Once
// the way is free, the next limit moves it as usual, every line with it.
TEST(JournalFile, KeepsEveryLineWhenThePreviousOneCannotBeReplaced) {
  const fs::path path = fs::temp_directory_path() / ("tisch-journal-" + std::to_string(std::random_device{}()));
  const fs::path previous = path.string() + ".1";
  const fs::path aside = previous.string() + "~";
  for (const fs::path& blocked : {previous, aside}) {
    fs::create_directories(blocked / "inside");
  }
  JournalFile journal;
  ASSERT_TRUE(journal.Open(path.string(), 400));
  const auto line = [](int i) {
    return "club connection " + std::to_string(i) + " from 127.0.0.2 closed: it sent nothing";
  };
  for (int i = 0; i < 30; ++i) journal.Line(line(i));
  std::vector<std::string> lines = LinesOf(path);
  ASSERT_EQ(lines.size(), 31u);
  int told = 0;
  int next = 0;
  for (const std::string& l : lines) {
    if (l.rfind("journal past its limit of 400 bytes: it could not be moved to " + previous.string(), 0) == 0) {
      ++told;
      continue;
    }
    EXPECT_EQ(l, line(next++));
  }
  EXPECT_EQ(told, 1);
  EXPECT_EQ(next, 30);
  EXPECT_TRUE(fs::is_directory(previous));
  // The way is free again: at a later limit the journal moves, whole.
  fs::remove_all(previous);
  fs::remove_all(aside);
  int written = 30;
  bool moved = false;
  while (!moved && written < 200) {
    const std::int64_t size = journal.Size();
    journal.Line(line(written++));
    moved = journal.Size() < size;
  }
  ASSERT_TRUE(moved);
  const std::vector<std::string> before = LinesOf(previous);
  lines = LinesOf(path);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines.front(), "journal continued: it reached its limit of 400 bytes, the lines before are in " +
                               previous.string());
  next = 0;
  std::vector<std::string> both = before;
  both.insert(both.end(), lines.begin(), lines.end());
  for (const std::string& l : both) {
    if (l.rfind("journal ", 0) != 0) {
      EXPECT_EQ(l, line(next++));
    }
  }
  EXPECT_EQ(next, written);
  journal.Close();
  fs::remove(path);
  fs::remove(previous);
}

}  // namespace
