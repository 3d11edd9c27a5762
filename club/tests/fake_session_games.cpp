/*
 * Gives the session tests tables whose score list is a plain 36-byte block: the games at byte 0,
 * four point sums from byte 4, four rating sums from byte 20. Tables fill the block and
 * FakeSessionGames reads the same bytes back, so the offsets in the writer, the reader and
 * ScoreGame must change together.
 */
#include "club/tests/fake_session_games.h"

#include <cstring>

#include "frame/blocks.h"
#include "frame/services.h"

namespace {

// Copying bytes works at any alignment, which a cast to a 32-bit pointer would not guarantee.
std::int32_t Get(const std::uint8_t* p) {
  std::int32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

void Put(std::uint8_t* p, std::int32_t v) { std::memcpy(p, &v, 4); }

}  // namespace

void WriteFakeScoreList(std::uint8_t* list, const ScoreSums& sums) {
  Put(list, sums.games);
  for (int s = 0; s < 4; ++s) {
    Put(list + 4 + 4 * s, sums.points[s]);
    Put(list + 20 + 4 * s, sums.ratings[s]);
  }
}

FakeSessionTable::~FakeSessionTable() {
  if (list_ != nullptr) FreeBlock(list_);
}

void FakeSessionTable::SetScoreList(void* list) {
  // The table owns its list and frees the old one, so a block passed in must suit FreeBlock.
  // Setting the same pointer again must not free it, or list_ would point at released memory.
  if (list_ != nullptr && list_ != list) FreeBlock(list_);
  list_ = list;
}

void FakeSessionTable::NewScoreList() {
  // An existing block is cleared and reused, so its address stays the same.
  if (list_ == nullptr) list_ = AllocBlock(kFakeScoreListSize);
  if (list_ != nullptr) std::memset(list_, 0, kFakeScoreListSize);
}

std::int32_t FakeSessionTable::ScoreListGames() { return list_ != nullptr ? Get(static_cast<std::uint8_t*>(list_)) : 0; }

void FakeSessionTable::SimulateGames(const std::int32_t (&)[4], std::int32_t games, std::int64_t&) {
  NewScoreList();
  if (list_ == nullptr) return;
  ScoreSums sums;
  for (std::int32_t g = 0; g < games; ++g) {
    // The seat is drawn before the value; swapping the two draws changes the results of a given
    // seed. Seat 3 never scores here.
    const int seat = Services().RandomNumber() % 3;
    const std::int32_t value = Services().RandomNumber() % 200 - 80;
    sums.points[seat] += value;
    // A value of 30 rates 80, -20 rates -70, and 0 counts as lost with -50.
    sums.ratings[seat] += value + (value > 0 ? 50 : -50);
  }
  sums.games = games;
  WriteFakeScoreList(static_cast<std::uint8_t*>(list_), sums);
}

void FakeSessionTable::ScoreGame(bool) {
  if (list_ == nullptr) NewScoreList();
  if (list_ == nullptr) return;
  auto* list = static_cast<std::uint8_t*>(list_);
  // The counter belongs to the table, not the list, so a new list does not restart the turn of
  // seats. The list's count of games stays unchanged.
  const int seat = scored++ % 4;
  Put(list + 4 + 4 * seat, Get(list + 4 + 4 * seat) + 10);
  Put(list + 20 + 4 * seat, Get(list + 20 + 4 * seat) + 10);
}

bool FakeSessionGames::ReadScoreSums(std::int32_t, const std::uint8_t* list, std::size_t size, ScoreSums& sums) {
  if (list == nullptr || size < kFakeScoreListSize) return false;
  sums.games = Get(list);
  for (int s = 0; s < 4; ++s) {
    sums.points[s] = Get(list + 4 + 4 * s);
    sums.ratings[s] = Get(list + 20 + 4 * s);
  }
  return true;
}

std::vector<std::uint8_t> FakeSessionGames::SumsOnlyList(std::int32_t, const ScoreSums& sums) {
  std::vector<std::uint8_t> list(kFakeScoreListSize, 0);
  // A copy, so the caller's sums keep their count of games while the list carries 0.
  ScoreSums onlySums = sums;
  onlySums.games = 0;
  WriteFakeScoreList(list.data(), onlySums);
  return list;
}
