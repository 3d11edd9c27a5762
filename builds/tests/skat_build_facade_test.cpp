// The Skat build facades as the table drives them: a facade refuses what its engine would refuse, and a
// snapshot puts back both the engine and the table's steps it had not taken yet. A facade's engine is
// compared with that of a second facade given the same steps.
#include <gtest/gtest.h>

#include <cstring>
#include <utility>

#include "builds/skat_b_facade.h"
#include "builds/skat_build_facades.h"
#include "builds/skat_v4_facade.h"
#include "frame/session_state.h"
#include "players/skat/skat_engine.h"
#include "players/skat/tests/skat_fixture.h"
#include "tests/support/fake_services.h"

namespace {

constexpr std::int16_t kCode = 27;

class SkatBuildFacadeTest : public ::testing::Test {
 protected:
  SkatBuildFacadeTest() { session.SetDefaults(800); }

  // A Grand of seat 0: seat s holds the engine cards 10 s + 1 to 10 s + 10, the Skat 31 and 32; seat 0 leads.
  void Deal(SkatBuildFacade& facade) {
    facade.StartGame(computerSeats, &session, nullptr);
    facade.SetLeader(0);
    for (std::int16_t seat = 0; seat < 3; ++seat) {
      std::uint8_t cards[kHandPlaces] = {};
      for (int i = 0; i < 10; ++i) cards[i] = static_cast<std::uint8_t>(10 * seat + i + 1);
      facade.SetHand(kCode, seat, cards);
    }
    facade.StartPlay(kGrand, 0, 0, 31, 32);
    facade.NewTrick(0);
  }
  static bool SameEngines(SkatBuildFacade& a, SkatBuildFacade& b) {
    return a.Engine() != nullptr && b.Engine() != nullptr &&
           std::memcmp(&a.Engine()->image, &b.Engine()->image, sizeof(EngineImage)) == 0;
  }
  static bool Holds(SkatBuildFacade& facade, std::int16_t seat, std::uint8_t card) {
    for (std::uint8_t held : facade.Engine()->image.seats[seat].hand)
      if (held == card) return true;
    return false;
  }

  SessionState session;
  std::uint8_t computerSeats[3] = {0, 1, 1};
  SkatBuildFacade facade;
  SkatBuildFacade twin;
};

TEST_F(SkatBuildFacadeTest, ACardIsRefusedAsTheEngineWouldRefuseIt) {
  Deal(facade);
  EXPECT_FALSE(facade.CardPlayed(15, 0));  // seat 1's card
  EXPECT_FALSE(facade.CardPlayed(0, 0));
  EXPECT_TRUE(facade.CardPlayed(1, 0));
  EXPECT_FALSE(facade.CardPlayed(2, 0));  // another card than the one in the seat's place
  EXPECT_TRUE(facade.CardPlayed(1, 0));   // the same card again: taken already
  EXPECT_EQ(facade.Engine()->image.play.trickCards[0], 1);
  EXPECT_FALSE(Holds(facade, 0, 1));
}

TEST_F(SkatBuildFacadeTest, ASnapshotPutsBackTheEngineAfterItsOwnChoice) {
  Deal(facade);
  Deal(twin);
  ASSERT_TRUE(facade.CardPlayed(1, 0));
  ASSERT_TRUE(twin.CardPlayed(1, 0));
  void* snapshot = nullptr;
  std::int32_t size = 0;
  ASSERT_TRUE(facade.SaveSnapshot(snapshot, size, &session, nullptr));
  bool claim = false;
  const std::int16_t chosen = facade.ChooseCardGrand(kCode, 1, false, claim);
  ASSERT_TRUE(IsCard(chosen));
  EXPECT_TRUE(facade.CardPlayed(chosen, 1));
  facade.RestoreSnapshot(snapshot);
  EXPECT_EQ(snapshot, nullptr);
  EXPECT_TRUE(SameEngines(facade, twin));
  // The seat still holds the card and may play it.
  EXPECT_TRUE(facade.CardPlayed(chosen, 1));
}

TEST_F(SkatBuildFacadeTest, ASnapshotDropsTheStepsNotedAfterIt) {
  // Whether or not the engine took the steps (a look at it takes them) before the snapshot came back.
  for (bool looked : {false, true}) {
    SCOPED_TRACE(looked ? "looked at" : "not looked at");
    Deal(facade);
    Deal(twin);
    void* snapshot = nullptr;
    std::int32_t size = 0;
    ASSERT_TRUE(facade.SaveSnapshot(snapshot, size, &session, nullptr));
    ASSERT_TRUE(facade.CardPlayed(1, 0));
    if (looked) facade.Engine();
    ASSERT_TRUE(facade.CardPlayed(11, 1));
    facade.RestoreSnapshot(snapshot);
    EXPECT_TRUE(SameEngines(facade, twin));
    EXPECT_TRUE(Holds(facade, 0, 1));
    EXPECT_TRUE(facade.CardPlayed(2, 0));
  }
}

TEST_F(SkatBuildFacadeTest, ADroppedSnapshotLeavesTheGameAsItWent) {
  Deal(facade);
  Deal(twin);
  void* snapshot = nullptr;
  std::int32_t size = 0;
  ASSERT_TRUE(facade.SaveSnapshot(snapshot, size, &session, nullptr));
  for (SkatBuildFacade* f : {&facade, &twin}) {
    ASSERT_TRUE(f->CardPlayed(1, 0));
    f->Engine();  // looked at while the snapshot is open
    ASSERT_TRUE(f->CardPlayed(11, 1));
  }
  facade.DropSnapshot(snapshot);
  EXPECT_EQ(snapshot, nullptr);
  EXPECT_TRUE(SameEngines(facade, twin));
}

TEST_F(SkatBuildFacadeTest, ASecondSnapshotIntoTheSameHandleTakesOverTheFirst) {
  Deal(facade);
  Deal(twin);
  const int live = TestServices().liveAllocations;
  void* snapshot = nullptr;
  std::int32_t size = 0;
  ASSERT_TRUE(facade.SaveSnapshot(snapshot, size, &session, nullptr));
  void* const first = snapshot;
  // The engine changes: the open snapshot takes its copy of it.
  for (SkatBuildFacade* f : {&facade, &twin}) ASSERT_TRUE(f->CardPlayed(1, 0));
  facade.Engine();
  EXPECT_EQ(TestServices().liveAllocations, live + 2);
  // The second snapshot is the first block, which now keeps the engine as it stands.
  ASSERT_TRUE(facade.SaveSnapshot(snapshot, size, &session, nullptr));
  EXPECT_EQ(snapshot, first);
  EXPECT_EQ(TestServices().liveAllocations, live + 1);
  ASSERT_TRUE(facade.CardPlayed(11, 1));
  facade.Engine();
  facade.RestoreSnapshot(snapshot);
  EXPECT_EQ(snapshot, nullptr);
  EXPECT_EQ(TestServices().liveAllocations, live);
  EXPECT_TRUE(SameEngines(facade, twin));
}

// The size a snapshot reports is that of the build's snapshot in a game file.
TEST_F(SkatBuildFacadeTest, ASnapshotReportsTheSizeOfItsBuild) {
  SkatV4Facade v4;
  SkatEngineBFacade b;
  const std::pair<SkatBuildFacade*, std::int32_t> cases[] = {{&v4, 4794}, {&b, 4834}};
  for (const auto& [built, bytes] : cases) {
    void* snapshot = nullptr;
    std::int32_t size = 0;
    ASSERT_TRUE(built->SaveSnapshot(snapshot, size, &session, nullptr));
    EXPECT_EQ(size, bytes);
    built->DropSnapshot(snapshot);
  }
}

}  // namespace
