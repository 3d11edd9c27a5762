// The manual as it lies beside the program: the pages the program opens exist in both languages, every
// link between them leads to a page (and an anchor) that is there, no page offers an address on the
// internet, and the comparison pages show every row of the committed comparison table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tools/pictures/strength_table.h"

namespace fs = std::filesystem;

namespace {

const fs::path kPages = TISCH_MANUAL_PAGES;

std::string ReadPage(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every page of the manual by its path relative to the program's folder.
std::map<std::string, std::string> ManualPages() {
  std::map<std::string, std::string> pages;
  for (const auto& entry : fs::recursive_directory_iterator(kPages)) {
    const std::string ext = entry.path().extension().string();
    if (ext == ".htm" || ext == ".html") pages[fs::relative(entry.path(), kPages).generic_string()] = ReadPage(entry.path());
  }
  return pages;
}

std::vector<std::string> Matches(const std::string& text, const std::regex& pattern) {
  std::vector<std::string> out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
    out.push_back((*it)[1].str());
  return out;
}

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace

TEST(ManualPages, TheProgramsPagesAreThereInBothLanguages) {
  // What the menus and the strength comparison open (with the shell, by these names beside the program).
  for (const char* page : {"handbuch.htm", "Book.htm", "content/vergleich.html", "contente/vergleicheng.html"})
    EXPECT_TRUE(fs::is_regular_file(kPages / page)) << page;
  const auto pages = ManualPages();
  int german = 0, english = 0;
  for (const auto& [name, text] : pages) {
    const bool isEnglish = name == "Book.htm" || name.rfind("contente/", 0) == 0;
    (isEnglish ? english : german) += 1;
    EXPECT_NE(text.find(isEnglish ? "<html lang=\"en\">" : "<html lang=\"de\">"), std::string::npos) << name;
  }
  EXPECT_EQ(german, english) << "every page has its twin in the other language";
  EXPECT_GE(german, 10);
}

TEST(ManualPages, EveryLinkLeadsToAPageOfTheManualAndNoneToTheInternet) {
  const auto pages = ManualPages();
  const std::regex link("(?:href|src)=\"([^\"]*)\"");
  const std::regex anchor("id=\"([^\"]*)\"");
  for (const auto& [name, text] : pages) {
    EXPECT_EQ(text.find("example."), std::string::npos) << name << " names a placeholder address";
    EXPECT_EQ(text.find('@'), std::string::npos) << name << " holds an unfilled mark or an address";
    for (const std::string& target : Matches(text, link)) {
      EXPECT_EQ(target.find("://"), std::string::npos) << name << " links to " << target;
      EXPECT_EQ(target.find('\\'), std::string::npos) << name << ": " << target;
      const std::size_t hash = target.find('#');
      const std::string file = target.substr(0, hash);
      const fs::path path = file.empty() ? kPages / name : (kPages / name).parent_path() / file;
      ASSERT_TRUE(fs::is_regular_file(path)) << name << " links to " << target << ", which is not there";
      if (hash != std::string::npos) {
        const std::vector<std::string> ids = Matches(ReadPage(path), anchor);
        EXPECT_TRUE(std::set<std::string>(ids.begin(), ids.end()).count(target.substr(hash + 1)))
            << name << " links to the missing anchor " << target;
      }
    }
  }
}

TEST(ManualPages, TheComparisonPagesShowTheCommittedTable) {
  pictures::StrengthTable table;
  std::string error;
  ASSERT_TRUE(pictures::ReadStrengthTable(TISCH_STRENGTH_TABLE, table, error)) << error;
  const std::string german = ReadPage(kPages / "content/vergleich.html");
  const std::string english = ReadPage(kPages / "contente/vergleicheng.html");
  // One row per measurement, under the header row of each game's table.
  int games = 0;
  for (auto game : {pictures::StrengthGame::Skat, pictures::StrengthGame::Doppelkopf, pictures::StrengthGame::Schafkopf})
    games += table.RowsOf(game).empty() ? 0 : 1;
  for (const std::string* page : {&german, &english}) {
    EXPECT_EQ(Count(*page, "<table class=\"strength\">"), games);
    EXPECT_NE(page->find(table.commit), std::string::npos);
  }
  for (const pictures::StrengthRow& row : table.rows) {
    EXPECT_NE(german.find(pictures::FormatStrength(row.mean, 2, pictures::Language::German)), std::string::npos)
        << row.playerA << " " << row.playerB;
    EXPECT_NE(english.find(pictures::FormatStrength(row.mean, 2, pictures::Language::English)), std::string::npos)
        << row.playerA << " " << row.playerB;
  }
}
