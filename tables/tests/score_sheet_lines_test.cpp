/*
 * Checks the text and numbers a score sheet shows for Skat and four-player lists, and the scroll
 * limits of its window. The label cases build a Skat list through AppendSkatScore and ask about
 * one entry at a time, while the game text comes from a declaration word and marks alone. The
 * four-player case writes a raw block at fixed byte offsets, so it also pins the layout that the
 * readers expect. The scrolling cases are arithmetic on line counts and pixels and need no list.
 */
#include "tables/score_sheet_lines.h"

#include <gtest/gtest.h>

#include <cstring>

#include "frame/blocks.h"
#include "games/skat/skat_declaration_word.h"
#include "games/skat/skat_score_list.h"
#include "tests/support/fake_services.h"

namespace {

class ScoreSheetLines : public ::testing::Test {
 protected:
  ~ScoreSheetLines() override {
    if (list != nullptr) FreeBlock(list);
  }
  void Append(std::uint16_t word, std::uint8_t code1, std::uint8_t code2, std::uint16_t marks = 0) {
    SkatScoreEntry e;
    e.declarationWord = word;
    e.playerCodes[1] = code1;
    e.playerCodes[2] = code2;
    e.values[0] = 24;
    e.marks = marks;
    std::int32_t index = -1;
    // A failed ASSERT in this helper ends Append but not the test that called it; the list would
    // then be one entry short.
    ASSERT_EQ(AppendSkatScore(list, e, {}, index), 0);
  }

  void* list = NewSkatScoreList(nullptr);
};

// The position in the array is the index under which the sheet finds a name, so the order matters:
// Herz is 1 and Rot is 19, each German suit standing 18 places after its French one.
SkatGameNames Names() {
  SkatGameNames n;
  const char* kinds[kSkatGameNameCount] = {"Karo",     "Herz",      "Pik",     "Kreuz",  "Grand",  "Null",
                                           "NullH",    "NullO",     "NullOH",  "Passe",  "Kontra", "Re",
                                           "Hand",     "Schneider", "Schwarz", "Offen",  "Ramsch", "Alle passen",
                                           "Schellen", "Rot",       "Grün",    "Eicheln"};
  for (int i = 0; i < kSkatGameNameCount; ++i) n.kinds[i] = kinds[i];
  n.bockrunde = "Bockrunde";
  return n;
}

// A word of 0 names no game, so the last case starts with the separator: the mark is appended
// behind an empty name. Kontra reads the same whether the bit of seat 0 or of seat 1 is set.
TEST_F(ScoreSheetLines, TheGameTextOfAnEntry) {
  const SkatGameNames names = Names();
  struct Case {
    std::uint16_t word;
    std::uint16_t marks;
    bool german;
    const char* text;
  } cases[] = {
      {kDeclareHerz, 0, false, "Herz"},
      {kDeclareHerz, 0, true, "Rot"},
      {kDeclareGrand | kDeclareHand, 0, false, "Grand, Hand"},
      // The announcements are written only for Hand games.
      {kDeclareKreuz | kDeclareHand | kDeclareSchneider | kDeclareSchwarz | kDeclareOuvert, 0, false,
       "Kreuz, Hand, Schneider, Schwarz, Offen"},
      {kDeclareKreuz | kDeclareSchneider | kDeclareOuvert, 0, false, "Kreuz"},
      // Re before Kontra, then the Bock game.
      {kDeclarePik, kMarkKontraSeat1 | kMarkRe | kMarkBock, false, "Pik, Re, Kontra, Bockrunde"},
      {static_cast<std::uint16_t>(kDeclareNullOuvertHand), 0, false, "NullOH"},
      {static_cast<std::uint16_t>(kDeclareRamsch), 0, false, "Ramsch"},
      {static_cast<std::uint16_t>(kDeclareAllPassed), 0, false, "Alle passen"},
      {0, kMarkKontraSeat0, false, ", Kontra"},
  };
  for (const Case& c : cases) EXPECT_EQ(SkatSheetGameText(c.word, c.marks, names, c.german), c.text) << c.text;
}

// A label shows on the first entry and where the code differs from the entry before. Seat 2 has
// the codes 20, 20, 7, 7 and so shows at 0 and 2; seat 1 stays at 20 and shows at 0 alone.
TEST_F(ScoreSheetLines, PlayerCodeLabelsOnTheFirstLineAndWhereTheyChange) {
  Append(kDeclareHerz, 20, 20);
  Append(kDeclareHerz, 20, 20);
  Append(kDeclareHerz, 20, 7);
  Append(kDeclareHerz, 20, 7);
  const bool seat1[] = {true, false, false, false};
  const bool seat2[] = {true, false, true, false};
  for (int e = 0; e < 4; ++e) {
    EXPECT_EQ(SkatSheetShowsLabel(list, e, 1), seat1[e]) << e;
    EXPECT_EQ(SkatSheetShowsLabel(list, e, 2), seat2[e]) << e;
  }
  EXPECT_FALSE(SkatSheetShowsLabel(list, 4, 1));
  EXPECT_FALSE(SkatSheetShowsLabel(nullptr, 0, 1));
  EXPECT_EQ(SkatSheetNameMarker(19), " (E)");
  EXPECT_EQ(SkatSheetNameMarker(22), " (E)");
  EXPECT_EQ(SkatSheetNameMarker(29), " (P)");
  EXPECT_EQ(SkatSheetNameMarker(23), "");
  EXPECT_EQ(SkatSheetNameMarker(15), "");
}

TEST_F(ScoreSheetLines, FourPlayerEntriesAsTheSheetReadsThem) {
  void* four = AllocBlock(kFourPlayerScoreHeaderSize + 2 * kFourPlayerScoreEntrySize);
  auto* bytes = static_cast<std::uint8_t*>(four);
  auto put16 = [&](std::size_t at, std::int16_t v) { std::memcpy(bytes + at, &v, 2); };
  auto put32 = [&](std::size_t at, std::int32_t v) { std::memcpy(bytes + at, &v, 4); };
  put32(0, 2);
  put32(4 + 4 * 2, -9);
  // The second entry is the one filled and read, so a wrong entry size would move every offset
  // below.
  const std::size_t e1 = kFourPlayerScoreHeaderSize + kFourPlayerScoreEntrySize;
  put32(e1 + 0, 3);  // suit
  put32(e1 + 4, 0x40);
  put16(e1 + 14, 1);
  put16(e1 + 16, 1);
  for (int s = 0; s < 4; ++s) {
    put16(e1 + 18 + 2 * s, static_cast<std::int16_t>(s == 2 ? 9 : -3));
    put16(e1 + 34 + 2 * s, static_cast<std::int16_t>(30 * s));
  }
  put16(e1 + 26, 2);
  put16(e1 + 28, -1);
  put16(e1 + 30, -1);
  put16(e1 + 100, 1);
  put16(e1 + 102, -1);
  put16(e1 + 104, 5);

  EXPECT_EQ(FourPlayerSheetEntryCount(four), 2);
  EXPECT_EQ(FourPlayerSheetTotal(four, 2), -9);
  FourPlayerSheetEntry entry;
  ASSERT_TRUE(ReadFourPlayerSheetEntry(four, 1, entry));
  EXPECT_EQ(entry.suit, 3);
  EXPECT_EQ(entry.kindFlags, 0x40u);
  EXPECT_EQ(entry.bock, 1);
  EXPECT_EQ(entry.points[2], 9);
  EXPECT_EQ(FourPlayerSheetBracket(entry, 2), "(*, 60)");
  EXPECT_EQ(FourPlayerSheetBracket(entry, 1), "(30)");
  EXPECT_TRUE(FourPlayerSheetShowsExtra(entry, 0));
  // As read from the block, the extra shows at seat 0. Once extraSeat names seat 3, it shows there
  // and no longer at seat 0.
  entry.extraSeat = 3;
  EXPECT_FALSE(FourPlayerSheetShowsExtra(entry, 0));
  EXPECT_TRUE(FourPlayerSheetShowsExtra(entry, 3));
  entry.star = 0;
  EXPECT_EQ(FourPlayerSheetBracket(entry, 2), "(60)");

  // A header that claims more entries than the block holds reads as the entries it holds.
  put32(0, 40);
  // The block was allocated for exactly two entries behind the header, so the claimed 40 is cut to
  // 2 and index 2 is refused.
  EXPECT_EQ(FourPlayerSheetEntryCount(four), 2);
  EXPECT_FALSE(ReadFourPlayerSheetEntry(four, 2, entry));
  EXPECT_EQ(FourPlayerSheetEntryCount(nullptr), 0);
  FreeBlock(four);
}

TEST(ScoreSheetScrolling, RangesKeepTheNewestLineInView) {
  // A 200-pixel window with the 16-pixel foot holds 12 lines less the head's two.
  EXPECT_EQ(SheetVerticalMaximum(5, 200, 16), 0);
  EXPECT_EQ(SheetVerticalMaximum(30, 200, 16), 20);
  // The 170 pixels that do not fit give a maximum of 42, so one horizontal step is wider than a
  // pixel.
  EXPECT_EQ(SheetHorizontalMaximum(570, 400), 42);
  EXPECT_EQ(SheetHorizontalMaximum(570, 600), 0);
  // A game added while the window is open: the stored maximum is too small.
  EXPECT_FALSE(SheetRangeOutdated(20, 30, 200, 16));
  // With ten lines in view, 32 entries need a maximum of 22, which is above the stored 20.
  EXPECT_TRUE(SheetRangeOutdated(20, 32, 200, 16));
  // An emptied list that still scrolls.
  EXPECT_TRUE(SheetRangeOutdated(2, 0, 200, 16));
  EXPECT_FALSE(SheetRangeOutdated(0, 0, 200, 16));
}

}  // namespace
