// The V4 Doppelkopf facade as the table drives it: the codes it maps, the parties it sets up from the
// questions' outcome (a thrown-in game, a poverty with and without its taker, a declared game, nobody
// reserving), the cards it takes or refuses, and its snapshot.
#include <gtest/gtest.h>

#include <cstring>

#include "builds/doko_v4_facade.h"
#include "builds/v4/doko_v4_engine.h"
#include "engine/engine_core.h"
#include "engine/tests/engine_fixture.h"
#include "frame/blocks.h"
#include "frame/frame_values.h"
#include "tests/support/fake_services.h"

namespace {

TEST(DokoV4Facade, MapsTheBuildsCodesOnly) {
  const std::int16_t cases[][2] = {{31, 16}, {34, 19}, {35, 35}, {36, 21}, {39, 24}, {40, 40},
                                   {41, 26}, {44, 29}, {45, 45}, {30, 30}, {22, 22}};
  for (const auto& c : cases) EXPECT_EQ(DokoV4Facade::MapPlayerCode(c[0]), c[1]) << c[0];
}

class DokoV4FacadeTest : public ::testing::Test {
 protected:
  // A game the build follows: every seat dealt twelve cards of a normal game, seat 2 played by the build.
  void Start() {
    facade.StartGame(true, computerFlags, &rules.settings);
    ASSERT_NE(facade.Engine(), nullptr);
    main.Init();
    main.BindRules(rules.Record());
    main.NewGame(false);
    const char* hands[4] = {"XD XD HT KA KT KK KD PA PA PK XA XK", "HT PD PD HD HD KB KB PB PB HB HB XB",
                            "XB KA KT KK K9 K9 PT PT P9 P9 XT XT", "KD HA HA HK HK H9 H9 PK XA XK X9 X9"};
    for (std::int16_t s = 0; s < 4; ++s) {
      DealHand(main, s, hands[s]);
      facade.SetHand(codes[s], s, main.image.seats[s].hand);
    }
    facade.RefreshComputerSeats(main, codes, solos, 0, false);
  }
  DokoV4Engine& Build() { return *facade.Engine(); }

  TestRules rules;
  std::uint8_t computerFlags[4] = {0, 1, 1, 1};
  std::int16_t codes[4] = {0, 22, 37, 22};
  std::int16_t solos[4] = {};
  FourPlayerEngine main;
  DokoV4Facade facade;
};

TEST_F(DokoV4FacadeTest, TheGamesPartiesFromTheQuestionsOutcome) {
  // Thrown in: the kind word is replaced whole.
  Start();
  DokoPartySetUp thrown;
  thrown.anyReservation = true;
  thrown.outcome = 64;
  facade.SetUpParties(thrown);
  EXPECT_EQ(Build().image.gameKind.flags, kKindThrownIn);

  // A poverty taken: the normal game with the poverty bit, the pair as the first party, the poor seat void
  // in trumps, the others in the second list.
  Start();
  DokoPartySetUp poverty;
  poverty.anyReservation = true;
  poverty.outcome = 32;
  poverty.poorSeat = 1;
  poverty.takerSeat = 3;
  poverty.main = &main;
  facade.SetUpParties(poverty);
  EXPECT_EQ(Build().image.gameKind.flags, kKindNormal | kKindPoverty);
  EXPECT_EQ(Build().image.play.firstTeam[0], 1);
  EXPECT_EQ(Build().image.play.firstTeam[1], 3);
  EXPECT_EQ(Build().image.play.secondTeam[0], 0);
  EXPECT_EQ(Build().image.play.secondTeam[1], 2);
  EXPECT_EQ(Build().image.knowledge[1].voidLikelihood[kTrumpClass], 100);

  // A poverty nobody took, played on: the normal game, no seat indexed as poor or taker.
  Start();
  poverty.takerSeat = -1;
  facade.SetUpParties(poverty);
  EXPECT_EQ(Build().image.gameKind.flags, kKindNormal);

  // Nobody reserved: the normal game.
  Start();
  facade.SetUpParties(DokoPartySetUp{});
  EXPECT_EQ(Build().image.gameKind.flags, kKindNormal);
  EXPECT_EQ(Build().image.declarerSeat, -1);
}

TEST_F(DokoV4FacadeTest, ACardIsTakenOnceAndOnlyWhenHeld) {
  Start();
  EXPECT_FALSE(facade.CardPlayed(1, Card("KA")));  // seat 0's card
  EXPECT_TRUE(facade.CardPlayed(0, Card("KA")));
  EXPECT_TRUE(facade.CardPlayed(0, Card("KA")));   // the card already in its place
  EXPECT_FALSE(facade.CardPlayed(0, Card("KT")));  // another card than the one in its place
  EXPECT_EQ(Build().image.play.trickCards[0], Card("KA"));
  // A facade whose build plays no seat notes nothing and takes every card.
  DokoV4Facade idle;
  idle.StartGame(false, computerFlags, &rules.settings);
  EXPECT_EQ(idle.Engine(), nullptr);
  EXPECT_TRUE(idle.CardPlayed(1, Card("KA")));
}

// The human leads a trick: the table lets the build prepare seat 0 (its turn begins there) before the
// computer seats may announce.
TEST_F(DokoV4FacadeTest, PreparingASeatBeginsItsTurnInTheBuild) {
  Start();
  Build().image.play.seatToMove = 2;
  Build().trialMode = 1;
  facade.PrepareSeat(0);
  EXPECT_EQ(Build().image.play.seatToMove, 0);
  EXPECT_EQ(Build().trialMode, 0);
  facade.PrepareSeat(4);
  EXPECT_EQ(Build().image.play.seatToMove, 0) << "no seat: nothing";
}

TEST_F(DokoV4FacadeTest, ASnapshotPutsTheEngineBack) {
  Start();
  void* handle = nullptr;
  std::int32_t size = 0;
  ASSERT_EQ(facade.SaveSnapshot(kGameDoko, handle, size, &rules.settings), 0);
  EXPECT_EQ(size, 4650);
  const EngineImage before = Build().image;
  ASSERT_TRUE(facade.CardPlayed(0, Card("KA")));
  facade.RestoreSnapshot(kGameDoko, handle);
  EXPECT_EQ(handle, nullptr) << "the block is freed";
  EXPECT_EQ(std::memcmp(&before, &Build().image, sizeof(EngineImage)), 0);
  EXPECT_TRUE(facade.CardPlayed(0, Card("KT")));
}

TEST_F(DokoV4FacadeTest, ASecondSnapshotIntoTheSameHandleReusesItsBlock) {
  Start();
  void* handle = nullptr;
  std::int32_t size = 0;
  ASSERT_EQ(facade.SaveSnapshot(kGameDoko, handle, size, &rules.settings), 0);
  void* const first = handle;
  const int live = TestServices().liveAllocations;
  ASSERT_TRUE(facade.CardPlayed(0, Card("KA")));
  ASSERT_EQ(facade.SaveSnapshot(kGameDoko, handle, size, &rules.settings), 0);
  EXPECT_EQ(handle, first);
  EXPECT_EQ(TestServices().liveAllocations, live);
  const EngineImage second = Build().image;
  ASSERT_TRUE(facade.CardPlayed(1, Card("HT")));
  facade.RestoreSnapshot(kGameDoko, handle);
  EXPECT_EQ(TestServices().liveAllocations, live - 1);
  EXPECT_EQ(std::memcmp(&second, &Build().image, sizeof(EngineImage)), 0);
}

TEST_F(DokoV4FacadeTest, ATableOfAnotherGameGetsNoSnapshot) {
  Start();
  const int live = TestServices().liveAllocations;
  void* handle = nullptr;
  std::int32_t size = 0;
  EXPECT_NE(facade.SaveSnapshot(kGameSchaf, handle, size, &rules.settings), 0);
  EXPECT_EQ(handle, nullptr);
  EXPECT_EQ(TestServices().liveAllocations, live);
  // Nor does it put one back.
  ASSERT_EQ(facade.SaveSnapshot(kGameDoko, handle, size, &rules.settings), 0);
  ASSERT_TRUE(facade.CardPlayed(0, Card("KA")));
  const EngineImage played = Build().image;
  facade.RestoreSnapshot(kGameSchaf, handle);
  EXPECT_NE(handle, nullptr);
  EXPECT_EQ(std::memcmp(&played, &Build().image, sizeof(EngineImage)), 0);
  facade.RestoreSnapshot(kGameDoko, handle);
  EXPECT_EQ(handle, nullptr);
}

}  // namespace

// The main engine's scoring writes what it observed of the human seat back into the rules record; the V4
// build's scoring keeps it to itself. Neither build claims a trick of the V4 build.
TEST(DokoV4Build, ScoresWithoutStoringTheHumansModelAndClaimsNothing) {
  TestRules rules;
  DokoEngine mainEngine;
  DokoV4Engine build;
  for (FourPlayerEngine* e : {static_cast<FourPlayerEngine*>(&mainEngine), static_cast<FourPlayerEngine*>(&build)}) {
    e->Init();
    e->BindRules(rules.Record());
    e->NewGame(false);
    e->image.play.trickNumber = 13;
    for (std::int16_t s = 1; s < 4; ++s) e->image.seats[s].row[kRowComputerPlayed] = 1;
    e->image.seats[0].row[kRowComputerPlayed] = 0;
    e->image.seats[0].row[115] = 9;  // the human's early-announcement weight (model word 2)
  }
  GameScoreRecord record;
  build.ScoreGame(record);
  EXPECT_EQ(rules.settings.conventions[2], 0) << "the build stores nothing";
  mainEngine.ScoreGame(record);
  EXPECT_EQ(rules.settings.conventions[2], 9) << "the main engine stores the human's model";
  EXPECT_FALSE(build.ClaimsRemainingTricks(0));
}
