// What a room asks of the settings: session mode, allowed computer players, the seats' strength, house
// rules, the smallest number of games, and the copy that puts everything back.
#include "world/room_requirements.h"

#include <gtest/gtest.h>

#include "frame/frame_values.h"
#include "frame/session_state.h"

namespace {

// Each test gets a new fixture, so the three records start from their defaults. Inside one test
// the loops reuse them, and what one case writes is still there for the next.
class RoomRequirementsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    session.SetDefaults(800);
    SetDokoDefaults(doko);
    SetSchafDefaults(schaf);
  }
  // Both game records go in whatever the game, so a test can also notice a write to the wrong one.
  void Apply(int room, int game) { ApplyRoomRequirements(room, game, session, &doko, &schaf); }

  SessionState session;
  DokoSettings doko{};
  SchafSettings schaf{};
};

// Rooms 5 and 6 lift a Skat seat to at least 20, rooms 7 and 8 to at least 25, and a stronger seat
// is kept: in room 5 the codes 19 and 22 become 20 and 22. Rooms 2 and 4 leave even a 9 alone.
TEST_F(RoomRequirementsTest, SkatSeatsOfTheBetterRoomsBecomeStronger) {
  struct Case {
    int room;
    std::int32_t seat1, seat2, want1, want2;
  } const cases[] = {
      {6, 10, 16, 20, 20}, {5, 19, 22, 20, 22}, {7, 10, 16, 25, 25}, {8, 23, 30, 25, 30},
      {4, 10, 16, 10, 16}, {2, 9, 9, 9, 9},
  };
  for (const Case& c : cases) {
    session.skatPlayerCodes[1] = c.seat1;
    session.skatPlayerCodes[2] = c.seat2;
    // 3 is below every floor, so a rule that wrongly included seat 0 would show here.
    session.skatPlayerCodes[0] = 3;
    Apply(c.room, 0);
    EXPECT_EQ(session.skatPlayerCodes[1], c.want1) << c.room;
    EXPECT_EQ(session.skatPlayerCodes[2], c.want2) << c.room;
    EXPECT_EQ(session.skatPlayerCodes[0], 3) << "the human's seat stays";
  }
}

// A code that is too weak is replaced by one that depends on room, game and seat, not lifted to
// the floor itself. In room 7 of game 1, 15 becomes 22 and 3 becomes 23, while 16 is kept.
TEST_F(RoomRequirementsTest, FourPlayerSeatsAndMasks) {
  struct Case {
    int room, game;
    std::int16_t codes[3], want[3];
  } const cases[] = {
      {5, 1, {1, 5, 6}, {12, 12, 6}},    {7, 1, {15, 16, 3}, {22, 16, 23}},
      {6, 2, {5, 6, 1}, {7, 6, 8}},      {8, 2, {10, 11, 2}, {12, 11, 13}},
  };
  for (const Case& c : cases) {
    std::int16_t* seats = c.game == 1 ? doko.playerCodes : schaf.playerCodes;
    // The three codes belong to seats 1 to 3, hence the shift by one; index 0 is not written.
    for (int i = 0; i < 3; ++i) seats[i + 1] = c.codes[i];
    Apply(c.room, c.game);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(seats[i + 1], c.want[i]) << c.room << " seat " << i + 1;
    // The mask depends on the room alone: games 1 and 2 expect the same one, and rooms 7 and 8
    // start it at code 18 instead of 10.
    const std::int32_t mask = c.room >= 7 ? PlayerCodeMask(18, 25) : PlayerCodeMask(10, 25);
    EXPECT_EQ(session.leagueStyleMask, mask);
    EXPECT_EQ(session.cupStyleMask, mask);
  }
  // Bit n stands for code n and both ends count: bits 10 and 11 give 1024 + 2048 = 0xC00.
  EXPECT_EQ(PlayerCodeMask(10, 11), 0xC00);
}

TEST_F(RoomRequirementsTest, LearningModeEndsInThePubRoomsOnly) {
  for (int room : {1, 2, 4, 6, 8, 9}) {
    session.sessionMode = kLearningMode;
    // 7 sets only bits 0 to 2, which no mask starting at code 10 or 18 contains, so an overwritten
    // mask cannot pass for the old one.
    const std::int32_t mask = session.leagueStyleMask = 7;
    Apply(room, 0);
    EXPECT_EQ(session.sessionMode, room >= 2 && room <= 8 ? kPlainTable : kLearningMode) << room;
    // The mode changes from room 2 on, but the style masks only in rooms 5 to 8. Rooms 2 and 4
    // therefore change one and keep the other.
    if (room < 5 || room > 8) {
      EXPECT_EQ(session.leagueStyleMask, mask) << room;
    }
  }
  session.serverMode = 1;
  // HostFlag is a global outside the session record. It is raised first so that the check proves
  // SetPubSessionMode clears it along with serverMode.
  HostFlag = true;
  SetPubSessionMode(session, kPlainTable);
  EXPECT_EQ(session.serverMode, 0);
  EXPECT_FALSE(HostFlag);
}

TEST_F(RoomRequirementsTest, HouseRulesPerGame) {
  session.performanceRating = 0;
  // All games start in breach of their rules. Game 1 must still fail after game 0 was put right,
  // so setting one game's rules may not put another's in force.
  doko.withSau = doko.withSuperSau = doko.secondDolleBeats = doko.trumpPoverty = 1;
  schaf.withStock = 1;
  for (int game : {0, 1, 2}) {
    EXPECT_FALSE(HouseRulesInForce(game, session, &doko, &schaf)) << game;
    SetHouseRules(game, session, &doko, &schaf);
    EXPECT_TRUE(HouseRulesInForce(game, session, &doko, &schaf)) << game;
  }
  // An unknown game number counts as not in force.
  EXPECT_FALSE(HouseRulesInForce(5, session, &doko, &schaf));
  SetDiscardedLost(1, true, session, &doko, &schaf);
  EXPECT_EQ(doko.discardedLost, 1);
  EXPECT_EQ(session.skatDiscardedLost, 0);
}

// A count below the room's minimum is raised exactly to it, as 14 becomes 15 in room 8, and a
// higher one stays. The row with mode 4 keeps its single game although the same room and game
// raise 15 to 16 under mode 8.
TEST_F(RoomRequirementsTest, TooFewGamesAreRaisedToTheRoomsMinimum) {
  struct Case {
    int room, game;
    std::int32_t mode, count;
    MinimumGamesResult result;
    std::int32_t after;
  } const cases[] = {
      {3, 0, 8, 2, MinimumGamesResult::Raised, 3},     {6, 0, 8, 5, MinimumGamesResult::Raised, 6},
      {7, 0, 8, 30, MinimumGamesResult::Unchanged, 30}, {8, 0, 8, 14, MinimumGamesResult::Raised, 15},
      {2, 1, 8, 1, MinimumGamesResult::Raised, 4},     {5, 1, 8, 7, MinimumGamesResult::Raised, 8},
      {8, 2, 8, 15, MinimumGamesResult::Raised, 16},   {8, 2, 4, 1, MinimumGamesResult::Unchanged, 1},
      {1, 0, 8, 1, MinimumGamesResult::NoRule, 1},
  };
  for (const Case& c : cases) {
    // Each game keeps its end mode and count in its own record, so the pointers pick the pair that
    // belongs to the case.
    std::int32_t* mode = c.game == 0 ? &session.gameEndMode : c.game == 1 ? &doko.gameEndMode : &schaf.gameEndMode;
    std::int32_t* count =
        c.game == 0 ? &session.endAfterGames : c.game == 1 ? &doko.endAfterGames : &schaf.endAfterGames;
    *mode = c.mode;
    *count = c.count;
    std::int32_t minimum = -1;
    EXPECT_EQ(EnforceMinimumGames(c.room, c.game, session, &doko, &schaf, minimum), c.result) << c.room;
    EXPECT_EQ(*count, c.after) << c.room << " " << c.game;
    if (c.result == MinimumGamesResult::Raised) {
      EXPECT_EQ(minimum, c.after);
    }
  }
}

TEST_F(RoomRequirementsTest, SnapshotPutsBackWhatTheRoomAndTheEntranceWrote) {
  session.skatPlayerCodes[1] = 10;
  session.sessionMode = kLearningMode;
  doko.playerCodes[1] = 1;
  schaf.withStock = 1;
  // The copy has to be taken before the first Apply, or it would hold the room's values instead of
  // the player's.
  const PubSettingsSnapshot before = CaptureSettings(session, &doko, &schaf);
  Apply(8, 0);
  Apply(8, 1);
  SetHouseRules(2, session, &doko, &schaf);
  session.gameEndMode = 1;
  session.skatDiscardedLost = 1;
  session.stakeTimesFive = 1;
  RestoreSettings(before, session, &doko, &schaf);
  EXPECT_EQ(session.skatPlayerCodes[1], 10);
  EXPECT_EQ(session.sessionMode, kLearningMode);
  // The test never set this mask itself, so the copy is the only reference for it.
  EXPECT_EQ(session.Image().leagueStyleMask, before.session.leagueStyleMask);
  EXPECT_EQ(session.skatDiscardedLost, 0);
  EXPECT_EQ(session.stakeTimesFive, 0);
  EXPECT_EQ(doko.playerCodes[1], 1);
  EXPECT_EQ(schaf.withStock, 1);
  // The byte comparison catches a field of the image that has no check of its own above.
  EXPECT_EQ(SettingsImageToBytes(session.Image()), SettingsImageToBytes(before.session));
}

}  // namespace
