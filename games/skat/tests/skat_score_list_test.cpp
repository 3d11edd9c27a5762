// The score list: its byte layout, growing and shrinking the block, an entry that cannot be stored, and
// taking the last entry back.
#include <gtest/gtest.h>

#include "frame/blocks.h"
#include "frame/record_layout.h"
#include "games/skat/tests/skat_score_test_support.h"
#include "tests/support/fake_services.h"

namespace {

TEST(SkatScoreListLayout, HeaderAndEntryTileTheirBytes) {
  SkatScoreHeader h;
  LayoutCoverage header(kSkatScoreHeaderSize);
  VisitSkatScoreHeader(header, h);
  EXPECT_FALSE(header.overflow);
  EXPECT_EQ(header.FirstFault(), kSkatScoreHeaderSize);

  SkatScoreEntry e;
  LayoutCoverage entry(kSkatScoreEntrySize);
  VisitSkatScoreEntry(entry, e);
  EXPECT_FALSE(entry.overflow);
  EXPECT_EQ(entry.FirstFault(), kSkatScoreEntrySize);
}

TEST(SkatScoreListLayout, FieldsLieLittleEndianAtTheirOffsets) {
  SkatScoreHeader h;
  h.entryCount = 0x01020304;
  h.sums[1] = -2;
  h.wonGames[2] = 0x0506;
  h.lostGames[0] = 7;
  h.ratedSums[2] = 0x0A0B0C0D;
  std::uint8_t hb[kSkatScoreHeaderSize] = {};
  WriteSkatScoreHeader(hb, h);
  EXPECT_EQ(hb[0], 0x04);
  EXPECT_EQ(hb[3], 0x01);
  EXPECT_EQ(hb[8], 0xFE);
  EXPECT_EQ(hb[11], 0xFF);
  EXPECT_EQ(hb[20], 0x06);
  EXPECT_EQ(hb[21], 0x05);
  EXPECT_EQ(hb[22], 7);
  EXPECT_EQ(hb[36], 0x0D);
  EXPECT_EQ(hb[39], 0x0A);

  SkatScoreEntry e;
  e.declarationWord = kDeclareGrand | kDeclareHand;
  e.playerCodes[2] = 29;
  e.styleClasses[0] = 3;
  e.values[2] = -264;
  e.won = 1;
  e.scoredSeat = 2;
  e.dealer = 1;
  e.marks = kMarkKontraSeat1 | kMarkRe;
  std::uint8_t eb[kSkatScoreEntrySize] = {};
  WriteSkatScoreEntry(eb, e);
  EXPECT_EQ(eb[0], 48);
  EXPECT_EQ(eb[4], 29);
  EXPECT_EQ(eb[5], 3);
  EXPECT_EQ(eb[12], 0xF8);  // -264 = 0xFEF8
  EXPECT_EQ(eb[13], 0xFE);
  EXPECT_EQ(eb[14], 1);
  EXPECT_EQ(eb[16], 2);
  EXPECT_EQ(eb[18], 1);
  EXPECT_EQ(eb[20], 10);

  const SkatScoreEntry back = ReadSkatScoreEntry(eb);
  EXPECT_EQ(back.values[2], -264);
  EXPECT_EQ(back.marks, 10);
  EXPECT_EQ(ReadSkatScoreHeader(hb).ratedSums[2], 0x0A0B0C0D);
}

SkatScoreEntry EntryFor(std::int16_t seat, std::int16_t value, std::uint16_t word = kDeclareKreuz) {
  SkatScoreEntry e;
  e.declarationWord = word;
  e.scoredSeat = seat;
  e.values[seat] = value;
  return e;
}

TEST(SkatScoreList, GrowsByAnEntryAndSitsAtFortyPlusTwentyTwoPerEntry) {
  void* list = NewSkatScoreList(nullptr);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(GetBlockSize(list), kNewSkatScoreListSize);
  std::int32_t index = -1;
  ASSERT_EQ(AppendSkatScore(list, EntryFor(0, 36), {}, index), 0);
  EXPECT_EQ(index, 0);
  ASSERT_EQ(AppendSkatScore(list, EntryFor(1, -66), {}, index), 0);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(GetBlockSize(list), kNewSkatScoreListSize + kSkatScoreEntrySize);
  const auto* bytes = static_cast<const std::uint8_t*>(list);
  EXPECT_EQ(bytes[0], 2);                // entry count
  EXPECT_EQ(bytes[40 + 8], 36);          // first entry, seat 0's value
  EXPECT_EQ(bytes[40 + 22 + 10], 0xBE);  // second entry, seat 1's value -66
  EXPECT_EQ(bytes[40 + 22 + 16], 1);     // its scored seat

  // A new list starts again from a zeroed 64-byte block.
  list = NewSkatScoreList(list);
  EXPECT_EQ(GetBlockSize(list), kNewSkatScoreListSize);
  EXPECT_EQ(SkatScoreEntryCount(list), 0);
  FreeBlock(list);
}

TEST(SkatScoreList, AnEntryThatCannotBeStoredBooksNothing) {
  void* list = NewSkatScoreList(nullptr);
  std::int32_t index = -1;
  ASSERT_EQ(AppendSkatScore(list, EntryFor(0, 36), {}, index), 0);
  SkatScoreHeader before;
  GetSkatScoreHeader(list, before);

  // The second entry needs the block to grow, and no memory is left.
  TestServices().failAllocationsAfter = 0;
  const int beeps = TestServices().beeps;
  EXPECT_EQ(AppendSkatScore(list, EntryFor(1, -55, kDeclareRamsch), {}, index), kOutOfMemory);
  EXPECT_EQ(index, -1);
  EXPECT_EQ(TestServices().beeps, beeps + 1);  // the memory alert of a failed resize
  // Its further seat must not land in the previous game's entry.
  EXPECT_FALSE(AppendSkatScoreForFurtherSeat(list, index, 0, -55, {}));
  // Nor may a stale index of an earlier game book into the last entry of another.
  EXPECT_FALSE(AppendSkatScoreForFurtherSeat(list, 5, 0, -55, {}));

  SkatScoreHeader after;
  GetSkatScoreHeader(list, after);
  EXPECT_EQ(after.entryCount, 1);
  for (int s = 0; s < 3; ++s) {
    EXPECT_EQ(after.sums[s], before.sums[s]);
    EXPECT_EQ(after.ratedSums[s], before.ratedSums[s]);
    EXPECT_EQ(after.wonGames[s], before.wonGames[s]);
    EXPECT_EQ(after.lostGames[s], before.lostGames[s]);
  }
  SkatScoreEntry first;
  ASSERT_TRUE(GetSkatScoreEntry(list, 0, first));
  EXPECT_EQ(first.values[0], 36);
  EXPECT_EQ(first.values[1], 0);
  TestServices().failAllocationsAfter = -1;
  FreeBlock(list);
}

bool SameHeader(const SkatScoreHeader& a, const SkatScoreHeader& b) {
  for (int s = 0; s < 3; ++s)
    if (a.sums[s] != b.sums[s] || a.ratedSums[s] != b.ratedSums[s] || a.wonGames[s] != b.wonGames[s] ||
        a.lostGames[s] != b.lostGames[s])
      return false;
  return a.entryCount == b.entryCount;
}

struct Points3 {
  std::int16_t p0, p1, p2;
};

SkatFinishedGame Played(std::uint16_t word, std::int16_t declarer, Points3 p, bool allTookTricks) {
  // A seat without points took no trick, unless every seat took one.
  SkatFinishedGame g;
  g.word = word;
  g.declarer = declarer;
  g.bid = 18;
  NaturalCards("XB PB XA XT X9 HA HT PA K7 K8 / H7 P7", g.declarerCards);
  g.points.cardPoints[0] = p.p0;
  g.points.cardPoints[1] = p.p1;
  g.points.cardPoints[2] = p.p2;
  for (int s = 0; s < 3; ++s) g.points.tookTrick[s] = allTookTricks || g.points.cardPoints[s] > 0;
  g.declared = true;
  return g;
}

TEST(SkatScoreList, TakingTheLastEntryBackRestoresTheHeaderExactly) {
  struct Row {
    const char* name;
    SkatFinishedGame game;
    SkatScoringRules rules;
  };
  SkatScoringRules bierlachs;
  bierlachs.bierlachs = true;
  SkatScoringRules pointsAsLoss;
  pointsAsLoss.pointsAsLoss = true;
  const Row rows[] = {
      {"won trump game", Played(kDeclareKreuz, 1, {80, 40, 0}, true), {}},
      {"lost trump game", Played(kDeclareKreuz, 2, {40, 80, 0}, true), {}},
      {"Bierlachs won", Played(kDeclareKreuz, 0, {80, 40, 0}, true), bierlachs},
      {"Bierlachs lost", Played(kDeclareKreuz, 0, {40, 80, 0}, true), bierlachs},
      {"Ramsch, two losers", Played(kDeclareRamsch, 0, {45, 45, 20}, true), {}},
      {"Ramsch, three seats charged", Played(kDeclareRamsch, 0, {50, 40, 20}, true), pointsAsLoss},
      {"Ramsch, two losers, Bierlachs", Played(kDeclareRamsch, 0, {45, 45, 20}, true), bierlachs},
      {"Durchmarsch, Bierlachs", Played(kDeclareRamsch, 0, {0, 110, 0}, false), bierlachs},
      {"all passed", Played(kDeclareAllPassed, 0, {0, 0, 0}, false), {}},
      {"all passed, Bierlachs", Played(kDeclareAllPassed, 0, {0, 0, 0}, false), bierlachs},
  };
  for (const Row& r : rows) {
    void* list = NewSkatScoreList(nullptr);
    // Two games before, so that the sums the entry is taken from are not zero.
    BookFinishedGame(list, Played(kDeclareKreuz, 0, {70, 50, 0}, true), r.rules);
    BookFinishedGame(list, Played(kDeclareKreuz, 2, {50, 70, 0}, true), r.rules);
    SkatScoreHeader before;
    GetSkatScoreHeader(list, before);
    const std::size_t sizeBefore = GetBlockSize(list);

    const SkatBookedGame booked = BookFinishedGame(list, r.game, r.rules);
    ASSERT_EQ(booked.header.entryCount, 3) << r.name;
    ASSERT_TRUE(RemoveLastSkatScore(list, SkatBookingRules{r.rules.bierlachs})) << r.name;
    SkatScoreHeader after;
    GetSkatScoreHeader(list, after);
    EXPECT_TRUE(SameHeader(before, after)) << r.name;
    EXPECT_EQ(GetBlockSize(list), sizeBefore) << r.name;
    FreeBlock(list);
  }
  void* empty = NewSkatScoreList(nullptr);
  EXPECT_FALSE(RemoveLastSkatScore(empty, {}));
  FreeBlock(empty);
}

TEST(SkatScoreList, LastEntryResultAndWon) {
  void* list = NewSkatScoreList(nullptr);
  EXPECT_EQ(SkatLastEntryResult(list, false), 0);
  EXPECT_FALSE(SkatLastEntryWon(list));
  std::int32_t index = -1;
  // A Bierlachs win of seat 1 leaves seat 1 at 0 and the others at -36: the first nonzero value, given
  // as the points won at a plain table.
  SkatScoreEntry e = EntryFor(1, 36);
  AppendSkatScore(list, e, SkatBookingRules{true}, index);
  EXPECT_EQ(SkatLastEntryResult(list, false), -36);
  EXPECT_EQ(SkatLastEntryResult(list, true), 36);
  EXPECT_TRUE(SkatLastEntryWon(list));
  AppendSkatScore(list, EntryFor(2, -48), {}, index);
  EXPECT_EQ(SkatLastEntryResult(list, false), -48);
  EXPECT_FALSE(SkatLastEntryWon(list));
  FreeBlock(list);
  EXPECT_EQ(SkatLastEntryResult(nullptr, false), 0);
}

TEST(SkatScoreList, PerformanceRatingOfALostGame) {
  // A lost game of value -72 moves the rated sums by -122, +40, +40.
  void* list = NewSkatScoreList(nullptr);
  std::int32_t index = -1;
  AppendSkatScore(list, EntryFor(0, -72), {}, index);
  SkatScoreHeader h;
  GetSkatScoreHeader(list, h);
  EXPECT_EQ(h.ratedSums[0], -122);
  EXPECT_EQ(h.ratedSums[1], 40);
  EXPECT_EQ(h.ratedSums[2], 40);
  EXPECT_EQ(h.lostGames[0], 1);
  FreeBlock(list);
}

TEST(SkatMoney, SettlesTheScoredSeatAgainstTheNextSeat) {
  SkatScoreEntry e = EntryFor(0, -72);
  // -72 at 10 cents a point: the declarer pays both opponents.
  EXPECT_EQ(GameMoneyCents(e, 0, false, 10), -1440);
  EXPECT_EQ(GameMoneyCents(e, 1, false, 10), 720);
  // With the performance rating: -122 against +40, d = -162.
  EXPECT_EQ(GameMoneyCents(e, 0, true, 1), -324);
  e = EntryFor(2, 36);
  e.won = 1;
  EXPECT_EQ(GameMoneyCents(e, 0, true, 1), -86);  // 36 + 50 against 0
  EXPECT_EQ(GameMoneyCents(e, 2, true, 1), 172);
}

}  // namespace
