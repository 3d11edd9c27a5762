/*
 * Checks how the table controller sets itself up and how it turns player codes, cards, bids and
 * declarations into the forms its engines and records use. The setup tests run on a table, and
 * most of the others put small case tables through static functions, with cases on both sides of a
 * limit where a rule changes. Setup also installs the bid ladder, which lies outside the
 * controller, so the ladder test sets up a new table for each Grand Ouvert value. The test
 * services are shared as well: a test that changes them must put them back.
 */
#include <gtest/gtest.h>

#include "frame/blocks.h"
#include "games/skat/skat_table_controller.h"
#include "games/skat/tests/skat_play_fixture.h"
#include "players/skat/skat_engine.h"

using namespace skat_test;

namespace {

using ControllerSetup = SkatPlayTest;

// The fixture has already run the setup, so this looks at its results only. The pointers are
// asserted first because the lines after them read through the facades and the record.
TEST_F(ControllerSetup, SetUpMakesTheRecordTheEnginesAndTheSeats) {
  ASSERT_NE(table.record, nullptr);
  ASSERT_NE(table.engine, nullptr);
  ASSERT_NE(table.v4Facade, nullptr);
  ASSERT_NE(table.bFacade, nullptr);
  EXPECT_EQ(table.v4Engine, table.v4Facade->Engine());
  EXPECT_EQ(table.bEngine, table.bFacade->Engine());
  EXPECT_EQ(table.GameIndex(), 0);
  EXPECT_EQ(table.computerSeat[0], 0);
  EXPECT_EQ(table.computerSeat[1], 1);
  EXPECT_EQ(table.computerSeat[2], 1);
  EXPECT_EQ(table.growScoreList, 1);
  EXPECT_EQ(table.statisticsOn, 1);
  EXPECT_EQ(table.resultMark, -1);
  EXPECT_EQ(table.record->grandBase24, 1);
  for (std::uint8_t place : table.deck) EXPECT_EQ(place, kEmptyDeckPlace);
  EXPECT_GE(table.dealer, 0);
  EXPECT_LE(table.dealer, 2);
  EXPECT_EQ(SkatBidLadderCount, 67);  // the session's Grand Ouvert value 36
}

// With no allocation allowed, Setup must return false, ask to quit and leave the engine pointer
// null. The checks are EXPECTs, so a failed one still lets the last line end the allocation
// failures for the tests that follow.
TEST(SkatControllerSetup, NoMemoryForTheRecordRaisesTheQuitRequest) {
  SessionState session;
  session.SetDefaults(800);
  SkatTableController table;
  TestServices().failAllocationsAfter = 0;
  EXPECT_FALSE(table.Setup(&session, true));
  EXPECT_TRUE(TestServices().quitRequested);
  EXPECT_EQ(table.engine, nullptr);
  TestServices().failAllocationsAfter = -1;
}

// For seat 0 the suggestion code 26 becomes player code 29, whose strategy is 26, and that
// strategy is what lands in the strength row. Seat 1's 0x10009 is cut to 9, which has strategy 6.
// A low suggestion code such as 4 is taken over unchanged, and its player code must replace the 29
// of the first call.
TEST_F(ControllerSetup, TheSuggestionCodeChoosesSeatZerosPlayer) {
  session.skatSuggestionCode = 26;
  session.skatPlayerCodes[1] = 0x10009;  // only the low 16 bits count
  session.skatPlayerCodes[2] = 44;
  table.ApplySettings(&session);
  EXPECT_EQ(table.playerCode[0], 29);
  EXPECT_EQ(table.styleClass[0], 1);
  EXPECT_EQ(table.engine->image.seats[0].row[kRowStrength], 26);
  EXPECT_EQ(table.playerCode[1], 9);
  EXPECT_EQ(table.engine->image.seats[1].row[kRowStrength], 6);
  EXPECT_EQ(table.playerCode[2], 44);
  session.skatSuggestionCode = 4;
  table.ApplySettings(&session);
  EXPECT_EQ(table.playerCode[0], 4);
}

TEST(SkatPlayerCodes, StyleClassesAndStrategies) {
  struct Case {
    std::int16_t code;
    std::int16_t style;
    std::int16_t strategy;
    std::int16_t forBuilds;
  };
  // In these cases the codes from 8 up that end in 3 or 8 keep their own number as style and fall
  // back to strategy 2. Up to 33 the code for the builds is the code itself. From 34 on it equals
  // the strategy, so 42 gives 29 in both columns, again except for the codes ending in 3 or 8.
  const Case cases[] = {
      {1, 1, 2, 1},    {5, 5, 2, 5},    {6, 2, 2, 6},    {7, 2, 2, 7},    {8, 8, 2, 8},    {9, 1, 6, 9},
      {10, 2, 7, 10},  {11, 3, 8, 11},  {12, 4, 9, 12},  {13, 13, 2, 13}, {14, 1, 6, 14},  {18, 18, 2, 18},
      {19, 1, 11, 19}, {20, 2, 12, 20}, {22, 4, 14, 22}, {23, 23, 2, 23}, {24, 1, 16, 24}, {29, 1, 26, 29},
      {33, 33, 2, 33}, {34, 1, 16, 16}, {37, 4, 19, 19}, {38, 38, 2, 38}, {42, 4, 29, 29}, {43, 43, 2, 43},
      {44, 1, 16, 16}, {48, 48, 2, 48}, {49, 1, 26, 26}, {52, 4, 29, 29}, {53, 53, 2, 53},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SkatTableController::StyleClassForCode(c.code, 26), c.style) << c.code;
    EXPECT_EQ(SkatTableController::StrategyForCode(c.code), c.strategy) << c.code;
    EXPECT_EQ(SkatTableController::MapCodeForBuilds(c.code), c.forBuilds) << c.code;
  }
  // The human's own class comes from the suggestion code.
  EXPECT_EQ(SkatTableController::StyleClassForCode(0, 26), 21);
  // A low suggestion code is its own style class, while 26 above gives 21.
  EXPECT_EQ(SkatTableController::StyleClassForCode(0, 3), 3);
}

TEST(SkatPlayerCodes, WhoPlaysAComputerSeatsCard) {
  using P = SkatCardPlayer;
  struct Case {
    std::uint8_t gameClass;
    std::int16_t code;
    bool declarer;
    bool thisSeat;
    SkatCardPlayer player;
  };
  // The codes lie at the edges where the player changes: 18 and 19 from the simple player to the
  // engine, 33 and 34 from the engine to a build, and 23 and 24 in Ramsch. Ramsch has no declarer
  // and a table without a game has no card to play, so both answer None.
  const Case cases[] = {
      // Codes 1 to 8 have no player of their own: the simple player plays them.
      {kSkatClassSuit, 3, true, true, P::Simple},
      {kSkatClassGrand, 8, false, true, P::Simple},
      {kSkatClassSuit, 9, true, true, P::Simple},
      {kSkatClassSuit, 18, false, true, P::Simple},
      {kSkatClassSuit, 19, true, true, P::Engine},
      {kSkatClassGrand, 33, true, true, P::Engine},
      {kSkatClassGrand, 20, true, false, P::Engine},
      {kSkatClassGrand, 34, true, true, P::Build},
      {kSkatClassSuit, 52, false, true, P::Build},
      // A main-engine defender in a Grand played for the seat after another defends simply.
      {kSkatClassGrand, 20, false, true, P::Engine},
      {kSkatClassGrand, 20, false, false, P::Simple},
      {kSkatClassSuit, 20, false, false, P::Engine},
      // Null never asks an engine.
      {kSkatClassNull, 20, true, true, P::Simple},
      {kSkatClassNull, 45, false, true, P::Simple},
      // Ramsch: up to 23 the simple player, from 24 the main engine.
      {kSkatClassRamsch, 23, false, true, P::Simple},
      {kSkatClassRamsch, 24, false, true, P::Engine},
      {kSkatClassRamsch, 40, false, true, P::Build},
      {kSkatClassRamsch, 20, true, true, P::None},
      {kSkatClassNone, 20, false, true, P::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SkatTableController::CardPlayerFor(c.gameClass, c.code, c.declarer, c.thisSeat), c.player)
        << int(c.gameClass) << " " << c.code << " " << c.declarer << c.thisSeat;

  // While the builds choose nothing, their codes play as the main engine's.
  const Case engineForBuilds[] = {
      {kSkatClassGrand, 34, true, true, P::Engine},
      {kSkatClassSuit, 52, false, true, P::Engine},
      {kSkatClassGrand, 45, false, false, P::Simple},
      {kSkatClassRamsch, 40, false, true, P::Engine},
      {kSkatClassNull, 45, false, true, P::Simple},
  };
  // The fifth argument says whether the builds choose cards; the calls above leave it at its
  // default. With false, code 45 also falls under the engine's Grand rule and gets the simple
  // player.
  for (const Case& c : engineForBuilds)
    EXPECT_EQ(SkatTableController::CardPlayerFor(c.gameClass, c.code, c.declarer, c.thisSeat, false), c.player)
        << int(c.gameClass) << " " << c.code << " " << c.declarer << c.thisSeat;
}

// Card 0 stands for no card and must stay 0 both ways. The cards are numbered from 1 with eight to
// a suit, so (c - 1) / 8 is the suit: cards 9 to 16 give 1 in both orders.
TEST(SkatCardOrders, EngineOrderRoundTripsAndKeepsTheSuit) {
  EXPECT_EQ(SkatTableController::ToEngineOrder(0), 0);
  EXPECT_EQ(SkatTableController::FromEngineOrder(0), 0);
  for (int c = 1; c <= 32; ++c) {
    const auto card = static_cast<std::uint8_t>(c);
    const std::uint8_t engine = SkatTableController::ToEngineOrder(card);
    // The round trip would also hold for a wrong order within a suit, as long as it is one to one.
    // Only the three named cards at the end tie the order to the engine's constants.
    EXPECT_EQ(SkatTableController::FromEngineOrder(engine), card) << c;
    EXPECT_EQ((engine - 1) / 8, (c - 1) / 8) << c;
  }
  // The Kreuz Bube, the Karo As and the Herz 10 where the engine keeps them.
  EXPECT_EQ(SkatTableController::ToEngineOrder(TrumpCard("XB")), kKreuzBube);
  EXPECT_EQ(SkatTableController::ToEngineOrder(TrumpCard("KA")), kKaroAce);
  EXPECT_EQ(SkatTableController::ToEngineOrder(TrumpCard("HT")), kHerzTen);
}

TEST(SkatBidLadders, TheThreeLaddersAndTheBidByte) {
  struct Case {
    std::int16_t grandOuvert;
    std::int16_t count;
    std::int16_t top;
  };
  for (const Case& c : {Case{24, 64, 264}, Case{30, 66, 300}, Case{36, 67, 360}}) {
    SessionState session;
    session.SetDefaults(800);
    session.skatGrandOuvertValue = c.grandOuvert;
    SkatTableController table;
    ASSERT_TRUE(table.Setup(&session, false));
    // An assertion, because the checks below read the ladder at c.count - 1.
    ASSERT_EQ(SkatBidLadderCount, c.count);
    EXPECT_EQ(SkatBidLadder[0], 17);
    EXPECT_EQ(SkatBidLadder[1], 18);
    EXPECT_EQ(SkatBidLadder[c.count - 1], c.top);
    for (int i = 1; i < SkatBidLadderCount; ++i) {
      // The ladder must rise strictly, so that no value stands on it twice and each bid byte can
      // decode to a single value.
      EXPECT_GT(SkatBidLadder[i], SkatBidLadder[i - 1]);
      const std::int16_t value = SkatBidLadder[i];
      EXPECT_EQ(table.DecodeBidByte(SkatTableController::EncodeBidByte(value)), value) << c.grandOuvert;
    }
    // Another Grand Ouvert value leaves the ladder as it is.
    SkatTableController::InstallBidLadder(33);
    EXPECT_EQ(SkatBidLadderCount, c.count);
  }
  // A byte ends at 255, so higher bids need codes of their own: cut to eight bits, 270 would
  // arrive as 14. 252 still goes as itself, and 253 to 255 carry 288, 270 and 264.
  EXPECT_EQ(SkatTableController::EncodeBidByte(252), 252);
  EXPECT_EQ(SkatTableController::EncodeBidByte(270), 254);
  EXPECT_EQ(SkatTableController::EncodeBidByte(288), 253);
  EXPECT_EQ(SkatTableController::EncodeBidByte(264), 255);
}

TEST(SkatDeclarationWord, EncodingAndDecoding) {
  struct Case {
    std::int16_t word;
    std::uint8_t flags;
    std::uint8_t variant;
    std::uint8_t trump;
  };
  // The bits 1 to 8 name the suit, 16 the Grand, 32 Hand, and 64, 128 and 256 the further
  // announcements. Null takes one bit for each variant, 512 shifted left by the variant, so
  // variant 2 is 2048. The word 8 | 32 is thus a Hand game with trump 3.
  const Case cases[] = {
      {1, kGameSuit, 0, 0},
      {8 | 32, kGameSuit | kGameHand, 0, 3},
      {2 | 32 | 64 | 128 | 256, kGameSuit | kGameHand | kGameSchneiderAnnounced | kGameSchwarzAnnounced | kGameOuvert,
       0, 1},
      {16, kGameGrand, 0, kRecordNoTrumpSuit},
      {16 | 32, kGameGrand | kGameHand, 0, kRecordNoTrumpSuit},
      {512, kGameNull | kGameNullPossible, 0, kRecordNoTrumpSuit},
      {1024, kGameNull | kGameNullPossible, 1, kRecordNoTrumpSuit},
      {2048, kGameNull | kGameNullPossible, 2, kRecordNoTrumpSuit},
      {4096, kGameNull | kGameNullPossible, 3, kRecordNoTrumpSuit},
  };
  for (const Case& c : cases) {
    std::uint8_t flags = 0, variant = 0, trump = 0;
    ASSERT_TRUE(SkatTableController::DecodeSkatDeclaration(c.word, flags, variant, trump)) << c.word;
    EXPECT_EQ(flags, c.flags) << c.word;
    EXPECT_EQ(variant, c.variant) << c.word;
    EXPECT_EQ(trump, c.trump) << c.word;
    std::int16_t word = 0;
    // Encoding the decoded parts must give back the same word. The last argument is false, so a
    // Hand bit can come only from the flags.
    SkatTableController::EncodeSkatDeclaration(word, flags, variant, trump, false);
    EXPECT_EQ(word, c.word);
  }
  // Karo and Herz together: the lowest suit wins.
  std::uint8_t flags = 0, variant = 0, trump = 0;
  ASSERT_TRUE(SkatTableController::DecodeSkatDeclaration(3, flags, variant, trump));
  EXPECT_EQ(flags, kGameSuit);
  EXPECT_EQ(trump, 0);
  // No game: no suit, no Grand, no Null.
  for (std::int16_t word :
       {std::int16_t{0}, std::int16_t{32}, std::int16_t{64 | 128}, kDeclareAllPassed, kDeclareRamsch, std::int16_t{-1}})
    EXPECT_FALSE(SkatTableController::DecodeSkatDeclaration(word, flags, variant, trump)) << word;
  // The hand flag makes a Null Hand of a plain Null, and Null Ouvert Hand of Null Ouvert.
  std::int16_t word = 0;
  // The same `word` goes through the calls below, so each one must replace what the last one left.
  SkatTableController::EncodeSkatDeclaration(word, kGameNull | kGameNullPossible, 0, 0, true);
  EXPECT_EQ(word, kDeclareNullHand);
  SkatTableController::EncodeSkatDeclaration(word, kGameNull | kGameNullPossible, 2, 0, true);
  EXPECT_EQ(word, kDeclareNullOuvertHand);
  SkatTableController::EncodeSkatDeclaration(word, kGameSuit, 0, 2, true);
  EXPECT_EQ(word, kDeclarePik | kDeclareHand);
  // A suit game without a suit beeps.
  SkatTableController::EncodeSkatDeclaration(word, kGameSuit, 0, kRecordNoTrumpSuit, false);
  // `word` still held Pik Hand from the call before, so the 0 shows that a failed encoding clears
  // it.
  EXPECT_EQ(word, 0);
  EXPECT_EQ(TestServices().beeps, 1);
}

TEST(SkatRedeal, NobodyBiddingAndTheRandomByteAboveTheRulesThreshold) {
  // 17 lies one below the lowest bid of 18 and so means that the seat does not bid.
  const std::uint8_t nobody[3] = {17, 17, 17};
  const std::uint8_t oneBids[3] = {17, 18, 17};
  struct Case {
    int byte;
    bool ramsch;
    const std::uint8_t (*limits)[3];
    bool redeal;
  };
  // With Ramsch the redeal starts at 94, without it only at 136, so 100 deals again under the one
  // rule and not under the other. One seat willing to bid 18 prevents it even at 255.
  const Case cases[] = {
      {93, true, &nobody, false},  {94, true, &nobody, true},    {135, false, &nobody, false},
      {136, false, &nobody, true}, {100, false, &nobody, false}, {255, true, &oneBids, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SkatTableController::IsRedealDue(c.byte, c.ramsch, *c.limits), c.redeal) << c.byte << c.ramsch;
}

}  // namespace
