// The engine object's life cycle: Init, NewGame (with and without the keep flag), the seats' behaviour
// parameters, the human seat's model, the strength tests and the move logs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/tests/engine_fixture.h"
#include "frame/blocks.h"
#include "tests/support/fake_services.h"

namespace {

// Holds the engine by pointer so that a test can destroy it midway and look at what the destructor
// wrote to the rules record or freed.
class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine = std::make_unique<TrickEngine>();
    ASSERT_TRUE(engine->Init());
    engine->BindRules(rules.Record());
    engine->NewGame(false);
  }
  EngineImage& image() { return engine->image; }

  // Declared before the engine and so destroyed after it: the engine's destructor writes the human
  // seat's weights into this record.
  TestRules rules;
  std::unique_ptr<TrickEngine> engine;
};

TEST_F(LifecycleTest, StateAfterInitAndNewGame) {
  EXPECT_EQ(image().formatWord, 104);
  EXPECT_EQ(image().moveLogSwitch, 1);
  EXPECT_EQ(image().gamesPlayed, 0);
  EXPECT_EQ(image().seriesLength, -1);
  EXPECT_EQ(image().gameKind.trumpSuit, 0);
  EXPECT_EQ(image().gameKind.flags, 1);
  EXPECT_EQ(image().play.firstTeam[0], -1);
  EXPECT_EQ(image().play.firstTeam[1], -1);
  for (std::int16_t seat : image().play.secondTeam) EXPECT_EQ(seat, -1);
  const AnnouncementState& state = image().announcementState;
  EXPECT_EQ(state.kontraSignalSeat, -1);
  EXPECT_EQ(state.kontraSignalSeatForInference, -1);
  EXPECT_EQ(state.reConvention, 0);
  EXPECT_EQ(engine->trialMode, 0);
  EXPECT_EQ(engine->trialPlace, -1);
  EXPECT_EQ(engine->trialReason, -1);
  EXPECT_EQ(engine->lastAnnouncementSeat, -1);
  EXPECT_EQ(engine->positionAnalysis.followFlag, 1);
  for (int s = 0; s < kMaxSeats; ++s) {
    SCOPED_TRACE(s);
    const EngineSeatBlock& block = image().seats[s];
    for (int other = 0; other < kMaxSeats; ++other)
      EXPECT_EQ(block.row[kRowPartyBeliefs + other], other == s ? 100 : 0);
    for (int k = kRowRuleIndex; k <= 98; ++k) EXPECT_EQ(block.row[k], -1) << k;
    EXPECT_EQ(block.row[kRowPlannedAnnouncement], -1);
    const SeatPlaceRecord& places = image().seatPlaces[s];
    EXPECT_EQ(std::vector<std::int16_t>(places.topCards, places.topCards + 5),
              (std::vector<std::int16_t>{8, 16, 24, 32, 0}));
    for (int c = 0; c < kClassCount; ++c) {
      EXPECT_EQ(places.lowCounts[c], -1);
      EXPECT_EQ(places.exactCounts[c], -1);
      EXPECT_EQ(image().timingHints[s][c], -1);
    }
    EXPECT_EQ(image().observations[s].pairs[10][0], -1);
    EXPECT_EQ(image().observations[s].tail[2], -1);
    ASSERT_NE(engine->moveLogs[s], nullptr);
    EXPECT_EQ(engine->moveLogs[s]->count, 0);
    // The reference is the seat number plus one, which leaves 0 for a seat whose log could not be
    // allocated.
    EXPECT_EQ(block.moveLogRef, s + 1);
  }
}

// A false answer is not a failure: the plain root has no hook and says false, while the trick
// level says true, as SetUp demands.
TEST_F(LifecycleTest, InitAnswersWhetherTheLevelHasAHook) {
  EngineRoot root;
  EXPECT_FALSE(root.Init());
  EXPECT_TRUE(TrickEngine().Init());
}

// Values unlike the defaults go first into both groups, the fields NewGame must clear and those it
// must keep, so neither group can pass by chance.
TEST_F(LifecycleTest, NewGameResetsTheDealAndKeepsWhatLivesAcrossGames) {
  image().gamesPlayed = 7;
  image().seriesLength = 24;
  image().declarerSeat = 2;
  image().gameKind = {kHerz, kKindSuitSolo};
  image().play.trickNumber = 5;
  image().playedMasks[kRankAce] = 0x33;
  image().announcements.count = 3;
  image().solosPlayed[1] = 2;
  image().knowledge[3].voidBits = 0x20;
  EngineSeatBlock& block = image().seats[1];
  block.hand[0] = 8;
  block.row[kRowStrength] = 12;
  block.row[kRowComputerPlayed] = 1;
  block.row[kRowUsesConventions] = 1;
  // The words that survive are scattered through the row: 113 and 130 stay while 105 goes back to
  // 0, so clearing or keeping 101 to 150 as a whole would break this.
  block.row[113] = 9;
  block.row[kRowHandRatingTenths] = 42;
  block.row[130] = 5;
  block.row[105] = 3;
  engine->sauAnnouncer = 2;
  engine->moveLogs[1]->count = 4;
  engine->moveLogs[1]->entries[0].card = 15;

  engine->NewGame(false);

  EXPECT_EQ(image().gamesPlayed, 7);
  EXPECT_EQ(image().seriesLength, 24);
  EXPECT_EQ(image().declarerSeat, 0);
  EXPECT_EQ(image().gameKind.flags, kKindNormal);
  EXPECT_EQ(image().gameKind.trumpSuit, 0);
  EXPECT_EQ(image().play.trickNumber, 0);
  EXPECT_EQ(image().playedMasks[kRankAce], 0);
  EXPECT_EQ(image().announcements.count, 0);
  EXPECT_EQ(image().solosPlayed[1], 0);
  EXPECT_EQ(image().knowledge[3].voidBits, 0);
  EXPECT_EQ(block.hand[0], 0);
  EXPECT_EQ(block.row[kRowStrength], 0);
  EXPECT_EQ(block.row[105], 0);
  EXPECT_EQ(block.row[kRowComputerPlayed], 1);
  EXPECT_EQ(block.row[kRowUsesConventions], 1);
  EXPECT_EQ(block.row[113], 9);
  EXPECT_EQ(block.row[kRowHandRatingTenths], 42);
  EXPECT_EQ(block.row[130], 5);
  EXPECT_EQ(engine->sauAnnouncer, 2);  // the table sets the announcers at every game start
  EXPECT_EQ(engine->moveLogs[1]->count, 0);
  EXPECT_EQ(engine->moveLogs[1]->entries[0].card, 15);  // entries beyond the count are left
}

TEST_F(LifecycleTest, KeepFlagKeepsTheLastGamesTricks) {
  for (int t = 0; t < 10; ++t)
    image().play.tricks[t] =
        TrickRecord{{static_cast<std::int16_t>(t + 1), 2, 3, 4}, 1, static_cast<std::int16_t>(t % 4)};
  engine->NewGame(true);
  for (int t = 0; t < 10; ++t) {
    EXPECT_EQ(engine->previousTricks[t].cards[0], t + 1);
    EXPECT_EQ(engine->previousTricks[t].winner, t % 4);
  }
  EXPECT_EQ(engine->previousTricks[10].cards[0], 0);
  EXPECT_EQ(image().play.tricks[0].cards[0], 0);
  // previousTricks still holds ten tricks here, so the zeros below show that NewGame clears it
  // when the flag is off.
  engine->NewGame(false);
  for (const TrickRecord& trick : engine->previousTricks) EXPECT_EQ(trick.cards[0], 0);
}

// Row words that carry a switch for a computer seat; every other word of 101..150 but 120 is a weight.
const int kSwitchRows[] = {101, 116, 118, 122, 124, 126, 130, 132, 135, 138, 141, 143, 145, 147, 149};

TEST_F(LifecycleTest, ComputerSeatParametersFollowTheStrengthCode) {
  struct Case {
    std::int16_t code;
    std::int16_t switchValue;
  };
  // The switch does not simply grow with the code: 15 turns it on, 16 off and 21 on again. The
  // cases share one row, so code 7 after 12 also shows that a switch left on is turned off.
  const Case cases[] = {{12, 1}, {7, 0}, {15, 1}, {16, 0}, {21, 1}, {29, 1}, {3, 0}};
  // Model word 5 belongs to row word 120, which a computer seat takes from the rules record too;
  // 33 sets it apart from the fixed weight 5.
  rules.Record().SetSeatModelWord(5, 33);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    std::int16_t* row = image().seats[2].row;
    row[kRowComputerPlayed] = 1;
    row[kRowStrength] = c.code;
    engine->LoadSeatParameters(2);
    for (int k = 101; k <= 150; ++k) {
      if (k >= 103 && k <= 114) continue;  // observation words
      const bool isSwitch =
          std::find(std::begin(kSwitchRows), std::end(kSwitchRows), k) != std::end(kSwitchRows);
      const std::int16_t expected = k == 120 ? 33 : isSwitch ? c.switchValue : 5;
      EXPECT_EQ(row[k], expected) << "row word " << k;
    }
    EXPECT_EQ(engine->IsSeatSwitchOn118(2), c.switchValue == 1);
  }
}

TEST_F(LifecycleTest, HumanSeatModelRoundTripsAndOnlyWeightsGoBack) {
  for (int w = 0; w < kSeatModelWords; ++w)
    rules.Record().SetSeatModelWord(w, static_cast<std::int16_t>(100 + w));
  // Seats 1 to 3 become computer seats, which leaves seat 0 as the human one whose words BindRules
  // fills from the model.
  for (int s = 1; s < kMaxSeats; ++s) image().seats[s].row[kRowComputerPlayed] = 1;
  engine->BindRules(rules.Record());
  const std::int16_t* row = image().seats[0].row;
  // The model words do not follow the row in order: row 118 comes from word 7 (100 + 7), row 120
  // from word 5 and row 150 from word 37.
  EXPECT_EQ(row[118], 107);
  EXPECT_EQ(row[120], 105);
  EXPECT_EQ(row[150], 137);

  engine.reset();  // bind, play nothing, destroy
  // If loading and saving paired the words differently, some number here would have moved.
  for (int w = 0; w < kSeatModelWords; ++w) EXPECT_EQ(rules.Record().SeatModelWord(w), 100 + w) << w;

  SetUp();
  for (int s = 1; s < kMaxSeats; ++s) image().seats[s].row[kRowComputerPlayed] = 1;
  engine->BindRules(rules.Record());
  image().seats[0].row[102] = 1;  // a weight the play has moved
  image().seats[0].row[101] = 0;  // a switch
  engine.reset();
  // Row 102 pairs with model word 1 and row 101 with word 0: the weight is saved as 1, while the
  // switch's word keeps 100 although the row holds 0.
  EXPECT_EQ(rules.Record().SeatModelWord(1), 1);
  EXPECT_EQ(rules.Record().SeatModelWord(0), 100);
}

TEST_F(LifecycleTest, NoHumanSeatLeavesTheModelAlone) {
  for (int s = 0; s < kMaxSeats; ++s) image().seats[s].row[kRowComputerPlayed] = 1;
  engine->BindRules(rules.Record());
  engine.reset();
  // The record began zeroed, so a computer seat's weight of 5 would show here if the destructor
  // saved it.
  for (int w = 0; w < kSeatModelWords; ++w) EXPECT_EQ(rules.Record().SeatModelWord(w), 0);
}

// The expected results fit a column chosen by code % 5: 1 light, 2 normal, 3 careful, 4 very
// careful. Code 7 gives 2, so 66 is compared with 65; 29 gives 4, so 74 falls below 75. Codes 0,
// 10 and 30 give 0 and -4 stays negative, so both tests answer false. A value equal to the
// threshold, as 65 for code 2, is neither above nor below.
TEST_F(LifecycleTest, StrengthThresholdsByRiskColumn) {
  struct Case {
    std::int16_t code;
    float value;
    bool above;
    bool below;
  };
  // Thresholds 60, 65, 70, 75 for the light, normal, careful and very careful columns.
  const Case cases[] = {{7, 66.0f, true, false},   {10, 66.0f, false, false}, {1, 60.5f, true, false},
                        {3, 69.0f, false, true},   {29, 74.0f, false, true},  {0, 99.0f, false, false},
                        {30, 10.0f, false, false}, {-4, 10.0f, false, false}, {2, 65.0f, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(engine->IsAboveStrengthThreshold(c.code, c.value, 60, 65, 70, 75), c.above);
    EXPECT_EQ(engine->IsBelowStrengthThreshold(c.code, c.value, 60, 65, 70, 75), c.below);
  }
}

TEST_F(LifecycleTest, MoverStrengthTestsReadTheSeatToMove) {
  image().play.seatToMove = 3;
  const std::int16_t codes[] = {5, 6, 10, 11, 15, 16};
  for (std::int16_t code : codes) {
    SCOPED_TRACE(code);
    image().seats[3].row[kRowStrength] = code;
    EXPECT_EQ(engine->IsMoverStrengthAbove5(), code >= 6);
    EXPECT_EQ(engine->IsMoverStrengthAbove10(), code >= 11);
    EXPECT_EQ(engine->IsMoverStrengthAbove15(), code >= 16);
    EXPECT_EQ(engine->IsBlockStrengthAbove15(image().seats[3]), code >= 16);
  }
  // Seat 3 still has code 16; only the mover changes, and seat 0 has had strength 0 since NewGame.
  image().play.seatToMove = 0;
  EXPECT_FALSE(engine->IsMoverStrengthAbove5());
}

TEST_F(LifecycleTest, MoveLogTakesAtMost120EntriesAndIndexesTheHand) {
  MoveLog& log = *engine->moveLogs[1];
  for (int n = 0; n < 12; ++n) engine->AppendMoveLog(1, static_cast<std::int16_t>(n + 1), 11);
  for (int n = 0; n < 12; ++n) EXPECT_EQ(log.index[n], n);
  const MoveLog before = log;
  engine->AppendMoveLog(1, 20, 12);  // the thirteenth append
  EXPECT_EQ(log.count, 13);
  EXPECT_EQ(std::vector<std::int16_t>(log.index, log.index + 12),
            std::vector<std::int16_t>(before.index, before.index + 12));
  EXPECT_EQ(log.entries[12].card, 20);
  EXPECT_EQ(log.entries[12].reason, 12);
  while (log.count < 120) engine->AppendMoveLog(1, 5, 9);
  const MoveLog full = log;
  engine->AppendMoveLog(1, 6, 7);  // the 121st append
  // The whole log is compared, count included: a full log drops the append without counting it.
  EXPECT_EQ(std::memcmp(&full, &log, sizeof log), 0);
}

TEST_F(LifecycleTest, SeatsWithoutAMoveLogBlockAreSkipped) {
  engine.reset();
  // This has to stand before the new engine is built: the logs of seats 0 and 1 get their memory,
  // those of seats 2 and 3 do not.
  TestServices().failAllocationsAfter = 2;
  engine = std::make_unique<TrickEngine>();
  engine->Init();
  engine->NewGame(false);
  EXPECT_NE(engine->moveLogs[1], nullptr);
  EXPECT_EQ(engine->moveLogs[2], nullptr);
  EXPECT_EQ(image().seats[3].moveLogRef, 0);
  engine->AppendMoveLog(3, 8, 11);  // nothing to write into, nothing breaks
  engine->AppendMoveLog(1, 8, 11);
  EXPECT_EQ(engine->moveLogs[1]->count, 1);
}

TEST_F(LifecycleTest, DestroyingTheEngineFreesItsLogs) {
  const int live = TestServices().liveAllocations;
  engine.reset();
  // One allocation per seat goes; the engine object itself comes from make_unique and is not in
  // this count.
  EXPECT_EQ(TestServices().liveAllocations, live - kMaxSeats);
}

TEST_F(LifecycleTest, TricksLeftAndLead) {
  image().play.trickNumber = 1;
  EXPECT_EQ(engine->CountTricksLeft(), 12);
  image().play.trickNumber = 12;
  EXPECT_EQ(engine->CountTricksLeft(), 1);
  // The engine's view points at these settings, so the change takes effect without binding again.
  rules.settings.withoutNines = 1;
  image().play.trickNumber = 1;
  EXPECT_EQ(engine->CountTricksLeft(), 10);

  image().trickLeader = 2;
  EXPECT_TRUE(engine->SeatHasLead(2));
  EXPECT_FALSE(engine->SeatHasLead(1));
  // A set lead word is enough, even though seat 2 is still the trick leader.
  image().seats[1].row[kRowLead] = 1;
  EXPECT_TRUE(engine->SeatHasLead(1));
  rules.settings.soloistLeads = 1;
  for (std::int16_t s = 0; s < kMaxSeats; ++s) EXPECT_TRUE(engine->SeatHasLead(s));
}

TEST_F(LifecycleTest, DoppelkopfConstants) {
  EXPECT_EQ(engine->MaxHandSize(), 12);
  EXPECT_EQ(engine->CardsPerHand(), 12);
  EXPECT_EQ(engine->LowestRankCode(), kRankNine);
  EXPECT_EQ(engine->LatePhaseTrick(), 9);
  EXPECT_EQ(engine->LargeTrumpClassBound(), 20);
  EXPECT_EQ(engine->ScalePointThreshold(14), 14);
  EXPECT_EQ(engine->NextSeat(3), 0);
  EXPECT_EQ(engine->PreviousSeat(0), 3);
  // Without nines the game is two tricks shorter, but the late phase starts three tricks earlier,
  // at 6 instead of 9.
  rules.settings.withoutNines = 1;
  EXPECT_EQ(engine->LatePhaseTrick(), 6);
}

}  // namespace
