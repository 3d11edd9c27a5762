/*
 * Parses small result tables written as text, then follows the parsed table into the HTML page and
 * the generated pictures, checking what comes out at each stage. One sample text feeds the
 * parsing, page and picture tests through a helper that parses it afresh, so a test can alter its
 * table without touching another's. The refusal test builds its own texts instead, each expected
 * to fail with a message. Pictures are compared pixel by pixel, either against each other or after
 * one input figure has been changed.
 */
#include "tools/pictures/strength_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/pictures/catalog.h"
#include "tools/pictures/tests/same_pixels.h"
#include "tools/pictures/title_pictures.h"

using namespace pictures;

namespace {

// A row holds the game, two players as name:code, the kind of tables, the number of deals, the
// first seed, the mean and the two ends of its interval. Later tests rely on there being one Skat
// row, two Doppelkopf rows and none for Schafkopf.
const char* const kTable =
    "# a comment\n"
    "commit abc1234\n"
    "date 2026-11-02\n"
    "row skat main:20 simple:13 three 100 1 4.125 3.2 5.05   # trailing words after a hash are a comment\n"
    "row doko main:22 random:0 pairs 50 7 -0.5 -1 0\n"
    "row doko main:22 random:0 alone 50 7 1 0.5 1.5\n";

// The check is an EXPECT because ASSERT cannot be used in a function that returns a value. After a
// failed parse the test therefore goes on with whatever the table holds.
StrengthTable Parsed(const std::string& text) {
  StrengthTable table;
  std::string error;
  EXPECT_TRUE(ParseStrengthTable(text, table, error)) << error;
  return table;
}

int ColourCount(const Canvas& c) {
  std::vector<std::uint32_t> seen;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      const Rgb p = c.at(x, y);
      // Packing the channels into one number gives each colour its own value, so comparing the
      // numbers compares the colours.
      const std::uint32_t v = p.r << 16 | p.g << 8 | p.b;
      if (std::find(seen.begin(), seen.end(), v) == seen.end()) seen.push_back(v);
      // Stops at the 51st colour and reports 50, which keeps the linear search short. The result
      // is a capped count, good only for comparison with limits below 50.
      if (seen.size() > 50) return 50;
    }
  return static_cast<int>(seen.size());
}

}  // namespace

TEST(StrengthTable, ReadsItsRowsInOrder) {
  const StrengthTable table = Parsed(kTable);
  EXPECT_EQ(table.commit, "abc1234");
  EXPECT_EQ(table.date, "2026-11-02");
  // Must be an ASSERT, since rows[0] is read next.
  ASSERT_EQ(table.rows.size(), 3u);
  const StrengthRow& skat = table.rows[0];
  EXPECT_EQ(skat.game, StrengthGame::Skat);
  EXPECT_EQ(skat.playerA, "main");
  EXPECT_EQ(skat.codeA, 20);
  EXPECT_EQ(skat.playerB, "simple");
  EXPECT_EQ(skat.codeB, 13);
  EXPECT_EQ(skat.deals, 100);
  EXPECT_DOUBLE_EQ(skat.mean, 4.125);
  EXPECT_DOUBLE_EQ(skat.high, 5.05);
  const auto doko = table.RowsOf(StrengthGame::Doppelkopf);
  ASSERT_EQ(doko.size(), 2u);
  EXPECT_EQ(doko[0].tables, "pairs");
  EXPECT_EQ(doko[1].tables, "alone");
  // In "50 7" the first figure is the number of deals and the second the first seed.
  EXPECT_EQ(doko[1].firstSeed, 7);
  EXPECT_TRUE(table.RowsOf(StrengthGame::Schafkopf).empty());
}

TEST(StrengthTable, RefusesWhatIsNoTable) {
  const std::string head = "commit abc\ndate 2026-11-02\n";
  // Most cases take a well-formed row and spoil one thing, so that the refusal can be put down to
  // it: code 256 is one past what a byte holds, and a mean of 3 lies outside 0 to 2.
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"an unknown game", head + "row tarock main:20 simple:13 three 100 1 1 0 2\n"},
      {"an unknown player", head + "row skat main:20 tarot:13 three 100 1 1 0 2\n"},
      {"a player without its code", head + "row skat main simple:13 three 100 1 1 0 2\n"},
      {"a code out of range", head + "row skat main:256 simple:13 three 100 1 1 0 2\n"},
      {"Skat at tables of four", head + "row skat main:20 simple:13 pairs 100 1 1 0 2\n"},
      {"a four-player game at Skat's tables", head + "row doko main:22 random:0 three 100 1 1 0 2\n"},
      {"a mean outside its interval", head + "row skat main:20 simple:13 three 100 1 3 0 2\n"},
      {"a figure that is no number", head + "row skat main:20 simple:13 three 100 1 x 0 2\n"},
      {"a word too many", head + "row skat main:20 simple:13 three 100 1 1 0 2 9\n"},
      {"one deal", head + "row skat main:20 simple:13 three 1 1 1 0 2\n"},
      {"an unknown keyword", head + "rows skat main:20 simple:13 three 100 1 1 0 2\n"},
      {"no commit", "date 2026-11-02\nrow skat main:20 simple:13 three 100 1 1 0 2\n"},
      {"no rows", head},
  };
  // Table and message are new for each case, so an earlier message cannot satisfy the check that
  // the error is not empty.
  for (const auto& c : cases) {
    StrengthTable table;
    std::string error;
    EXPECT_FALSE(ParseStrengthTable(c.text, table, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

TEST(StrengthTable, FillsThePageInEitherLanguage) {
  const StrengthTable table = Parsed(kTable);
  std::string german, english;
  const std::string page = "<p>@STRENGTH_COMMIT@ @STRENGTH_DATE@</p>\n@STRENGTH_TABLE@<p>end</p>";
  ASSERT_TRUE(FillStrengthPage(page, table, Language::German, german));
  ASSERT_TRUE(FillStrengthPage(page, table, Language::English, english));
  EXPECT_NE(german.find("<p>abc1234 2026-11-02</p>"), std::string::npos) << german;
  // German decimal commas and words, English points.
  EXPECT_NE(german.find("+4,13"), std::string::npos) << german;
  EXPECT_NE(german.find("+3,20 bis +5,05"), std::string::npos) << german;
  EXPECT_NE(german.find("Zufall"), std::string::npos) << german;
  // 4.125 lies exactly between two roundings: the tie must go up to 4.13, where rounding to even
  // would print 4.12.
  EXPECT_NE(english.find("+4.13"), std::string::npos) << english;
  // Taken from the "pairs" row, whose interval is -1 to 0: zero is printed with a plus sign.
  EXPECT_NE(english.find("-1.00 to +0.00"), std::string::npos) << english;
  EXPECT_NE(english.find("Random"), std::string::npos) << english;
  // The games in their order, and nothing of a game that was not measured.
  EXPECT_LT(german.find("<h3>Skat</h3>"), german.find("<h3>Doppelkopf</h3>"));
  EXPECT_EQ(german.find("Schafkopf"), std::string::npos);
  // Neither the sample table nor the page's own text has another @, so one left over would mean an
  // unreplaced marker.
  EXPECT_EQ(german.find('@'), std::string::npos);
  std::string unused;
  EXPECT_FALSE(FillStrengthPage("<p>no table here</p>", table, Language::German, unused));
}

TEST(StrengthPictures, TheChartsAndTheIntroAreDrawnFromTheirInputsInBothLanguages) {
  const StrengthTable table = Parsed(kTable);
  StrengthTable changed = table;
  // 3.5 still lies within the row's interval of 3.2 to 5.05, so only the mean differs between the
  // two tables.
  changed.rows[0].mean = 3.5;
  const std::vector<PictureEntry> entries = ProgramPictures(table);
  const std::vector<PictureEntry> other = ProgramPictures(changed);
  // Returns a pointer into the given list, or null when the number is absent, so the list has to
  // outlive its use.
  auto find = [](const std::vector<PictureEntry>& list, int id) -> const PictureEntry* {
    for (const PictureEntry& e : list)
      if (e.id == id) return &e;
    return nullptr;
  };
  // The English picture has the German number plus 10000, for example 1450 and 11450.
  for (int id : {11419, 1450, 1451, 1452}) {
    const PictureEntry* german = find(entries, id);
    const PictureEntry* english = find(entries, id + 10000);
    ASSERT_NE(german, nullptr) << id;
    ASSERT_NE(english, nullptr) << id;
    EXPECT_EQ(german->width, english->width) << id;
    EXPECT_EQ(german->height, english->height) << id;
    const Canvas g = german->draw(), e = english->draw();
    EXPECT_GT(ColourCount(g), 10) << id << ": a picture of one colour, or nearly";
    EXPECT_FALSE(SamePixels(g, e)) << id << ": the languages' pictures are alike";
    // The same input gives the same picture.
    EXPECT_TRUE(SamePixels(g, german->draw())) << id;
  }
  // The Skat chart follows the Skat row; the others stay.
  EXPECT_FALSE(SamePixels(find(entries, 1450)->draw(), find(other, 1450)->draw()));
  EXPECT_TRUE(SamePixels(find(entries, 1451)->draw(), find(other, 1451)->draw()));
  // A game without rows says so: its chart differs from a measured one.
  EXPECT_FALSE(SamePixels(DrawStrengthChart(table, StrengthGame::Schafkopf, 180, 210, Language::German),
                          DrawStrengthChart(table, StrengthGame::Doppelkopf, 180, 210, Language::German)));
}
