// The snapshots of the further Skat builds as a game file keeps them: one block of the build's size with
// the engine's fields at their offsets and the four move logs behind, made into a block of its own size
// only, and put back so that the engine plays on from where it stood while it keeps its own buffers.
#include <gtest/gtest.h>

#include <cstring>

#include "builds/skat_build_facades.h"
#include "frame/blocks.h"
#include "frame/session_state.h"
#include "players/skat/skat_engine.h"
#include "players/skat/tests/skat_fixture.h"
#include "players/skat/skat_engine_file.h"

namespace {

constexpr std::int16_t kBuildCode = 27;

std::int16_t Word(const void* block, std::size_t at) {
  const auto* bytes = static_cast<const std::uint8_t*>(block);
  return static_cast<std::int16_t>(bytes[at] | bytes[at + 1] << 8);
}
std::int32_t Long(const void* block, std::size_t at) {
  const auto* bytes = static_cast<const std::uint8_t*>(block);
  return static_cast<std::int32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                                   static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

class SkatSnapshotImage : public ::testing::Test {
 protected:
  SkatSnapshotImage() { session.SetDefaults(800); }

  // A Grand of seat 0: seat s holds the engine cards 10 s + 1 to 10 s + 10; the bid 48; seat 0 leads.
  void Deal(SkatBuildFacade& facade) {
    facade.StartGame(computerSeats, &session, nullptr);
    facade.SetLeader(0);
    for (std::int16_t seat = 0; seat < 3; ++seat) {
      std::uint8_t cards[kHandPlaces] = {};
      for (int i = 0; i < 10; ++i) cards[i] = static_cast<std::uint8_t>(10 * seat + i + 1);
      facade.SetHand(kBuildCode, seat, cards);
    }
    facade.SetBid(48);
    facade.StartPlay(kGrand, 0, 14, 31, 32);
    facade.NewTrick(0);
  }

  SessionState session;
  std::uint8_t computerSeats[3] = {0, 1, 1};
  SkatBuildFacade facade;
};

TEST_F(SkatSnapshotImage, BlockHoldsTheEngineFieldsAtTheirOffsets) {
  EXPECT_EQ(SkatSnapshotSize(kSkatV4Snapshot), 4794u);
  EXPECT_EQ(SkatSnapshotSize(kSkatBSnapshot), 4834u);
  EXPECT_EQ(SnapshotBlockSize(kDokoV4SnapshotEngineBytes), 4650u);

  Deal(facade);
  ASSERT_TRUE(facade.CardPlayed(1, 0));
  for (const SkatSnapshotShape& shape : {kSkatV4Snapshot, kSkatBSnapshot}) {
    SCOPED_TRACE(shape.engineBytes);
    void* block = nullptr;
    std::int32_t size = 0;
    ASSERT_TRUE(facade.SaveSnapshotImage(block, size, shape, &session, nullptr));
    ASSERT_EQ(static_cast<std::size_t>(size), SkatSnapshotSize(shape));
    ASSERT_EQ(GetBlockSize(block), SkatSnapshotSize(shape));
    const SkatEngine& e = *facade.Engine();
    EXPECT_EQ(Word(block, 0), 104);
    EXPECT_EQ(Word(block, 2), 1);
    EXPECT_EQ(Long(block, 364), e.image.declarerSeat);
    EXPECT_EQ(Long(block, 368), e.image.gameKind.trumpSuit);
    EXPECT_EQ(Long(block, 372), e.image.gameKind.flags);
    EXPECT_EQ(Word(block, 376), e.image.trickLeader);
    EXPECT_EQ(Word(block, 406), 1);  // seat 0's card in the trick
    EXPECT_EQ(Word(block, 472), e.image.play.trickNumber);
    for (int seat = 0; seat < 4; ++seat) {
      EXPECT_EQ(static_cast<std::uint8_t*>(block)[780 + 320 * seat + 1], e.image.seats[seat].hand[1]);
      EXPECT_EQ(Long(block, 1096 + 320 * seat), 0);  // the move log's reference
      EXPECT_EQ(Long(block, 2560 + 4 * seat), 0);
      EXPECT_EQ(Word(block, shape.engineBytes + 386 * seat), e.moveLogs[seat]->count);
    }
    EXPECT_EQ(Long(block, 2556), 0);  // the rules' reference
    EXPECT_EQ(Word(block, 2938), e.trialMode);
    EXPECT_EQ(Word(block, 2952), e.sauAnnouncer);
    EXPECT_EQ(Word(block, shape.skatPointsAt), 14);
    EXPECT_EQ(Word(block, shape.bidAt), 48);
    FreeBlock(block);
  }
}

TEST_F(SkatSnapshotImage, FirstSnapshotMakesTheEngine) {
  ASSERT_EQ(facade.Engine(), nullptr);
  void* block = nullptr;
  std::int32_t size = 0;
  ASSERT_TRUE(facade.SaveSnapshotImage(block, size, kSkatV4Snapshot, &session, nullptr));
  EXPECT_NE(facade.Engine(), nullptr);
  EXPECT_EQ(Word(block, 0), 104);
  EXPECT_EQ(Word(block, 2), 1);
  FreeBlock(block);
}

// Saved, changed, restored: every field of the covered range and every move log as at the save, while the
// engine keeps its move-log buffers and the Skat level's saved masks behind the bid word.
TEST_F(SkatSnapshotImage, RestoreBringsBackTheCoveredRangeOnly) {
  Deal(facade);
  ASSERT_TRUE(facade.CardPlayed(1, 0));
  SkatEngine& e = *facade.Engine();
  const EngineImage imageBefore = e.image;
  const MoveLog logBefore = *e.moveLogs[0];
  MoveLog* const buffers[4] = {e.moveLogs[0], e.moveLogs[1], e.moveLogs[2], e.moveLogs[3]};
  void* block = nullptr;
  std::int32_t size = 0;
  ASSERT_TRUE(facade.SaveSnapshotImage(block, size, kSkatBSnapshot, &session, nullptr));

  ASSERT_TRUE(facade.CardPlayed(11, 1));
  facade.SetBid(60);
  SkatEngine& changed = *facade.Engine();
  changed.skat.savedMasks[3] = 77;
  ASSERT_NE(std::memcmp(&changed.image, &imageBefore, sizeof imageBefore), 0);

  facade.RestoreSnapshotImage(block, kSkatBSnapshot, &session, nullptr);
  EXPECT_EQ(block, nullptr);
  SkatEngine& restored = *facade.Engine();
  EXPECT_EQ(std::memcmp(&restored.image, &imageBefore, sizeof imageBefore), 0);
  EXPECT_EQ(std::memcmp(restored.moveLogs[0], &logBefore, sizeof logBefore), 0);
  EXPECT_EQ(restored.skat.currentBid, 48);
  EXPECT_EQ(restored.skat.savedMasks[3], 77);
  for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(restored.moveLogs[seat], buffers[seat]);
  // The facade knows the hands as the engine holds them again: seat 1 may play its card once more.
  EXPECT_TRUE(facade.CardPlayed(11, 1));
}

// A place that still holds a block of the right size is written again; one of another size is given back
// and never written into; a restore from a block of another size changes nothing and frees it.
TEST_F(SkatSnapshotImage, BlocksAreReusedOnlyAtTheirOwnSize) {
  Deal(facade);
  void* block = nullptr;
  std::int32_t size = 0;
  ASSERT_TRUE(facade.SaveSnapshotImage(block, size, kSkatV4Snapshot, &session, nullptr));
  void* const first = block;
  ASSERT_TRUE(facade.CardPlayed(1, 0));
  ASSERT_TRUE(facade.SaveSnapshotImage(block, size, kSkatV4Snapshot, &session, nullptr));
  EXPECT_EQ(block, first);
  EXPECT_EQ(Word(block, 406), 1);

  void* small = AllocBlock(16);
  ASSERT_TRUE(facade.SaveSnapshotImage(small, size, kSkatV4Snapshot, &session, nullptr));
  EXPECT_EQ(GetBlockSize(small), SkatSnapshotSize(kSkatV4Snapshot));

  const EngineImage before = facade.Engine()->image;
  void* wrong = AllocBlock(SkatSnapshotSize(kSkatV4Snapshot));
  facade.RestoreSnapshotImage(wrong, kSkatBSnapshot, &session, nullptr);
  EXPECT_EQ(wrong, nullptr);
  EXPECT_EQ(std::memcmp(&facade.Engine()->image, &before, sizeof before), 0);
  FreeBlock(block);
  FreeBlock(small);
}

}  // namespace
