#include "tables/stakes.h"

#include <cmath>

namespace {

constexpr double kLargestStake = 2147483637.0;

}  // namespace

std::int32_t ComputeStake(std::int32_t gameValue, const StakeFacts& f) {
  if (f.playsForNothing) return 0;
  // Worked out wide and capped at the largest stake: a big fee of a league, the soul bet and the raises
  // would pass the 32 bits of the amount.
  std::int64_t v = 0;
  switch (f.sessionMode) {
    case 2:  // league: every other participant pays
      v = static_cast<std::int64_t>(gameValue) * (f.leagueParticipants - 1);
      break;
    case 4:  // learning mode
      return 0;
    case 8: {  // cup: the stake doubles with every round, and the room keeps its share
      // A 32-bit factor, as the stake rule has it: it wraps for absurdly many rounds.
      const std::uint32_t shift = f.leagueRounds <= 1 ? 0u : static_cast<std::uint32_t>(f.leagueRounds - 1);
      const auto factor = static_cast<std::int32_t>(shift < 32 ? 3u << shift : 0u);
      const double whole = static_cast<double>(gameValue) * factor;
      double kept;
      if (f.roomType == 2 || f.roomType == 3) {
        kept = whole - 3.0 * whole / 4.0;
      } else if (f.roomType == 7 || f.roomType == 8) {
        kept = whole - whole / 3.0;
      } else {
        kept = whole - whole / 2.0;
      }
      v = kept > kLargestStake ? static_cast<std::int32_t>(kLargestStake) : static_cast<std::int32_t>(kept);
      break;
    }
    default:
      if (f.gameEndMode != 1 && f.gameEndMode != 2 && f.gameEndMode != 4 && f.gameEndMode != 8)
        return kNoStakeRule;
      v = static_cast<std::int64_t>(gameValue) * 2;
      break;
  }
  if (f.stakeTimesFive != 0) v *= 5;
  double amount = static_cast<double>(v);
  for (int i = 0; i < 7; ++i) {
    if ((f.surchargeBits & (1 << i)) == 0) continue;
    // Half a unit rounds down: ceiling of the amount less a half.
    amount = std::ceil(amount * (1.0 + f.surchargePercent[i] / 100.0) - 0.5);
  }
  if (amount > kLargestStake) return static_cast<std::int32_t>(kLargestStake);
  if (amount < -kLargestStake) return static_cast<std::int32_t>(-kLargestStake);
  return static_cast<std::int32_t>(amount);
}

LeaveRoomQuestion LeaveRoomDecision(const LeaveRoomFacts& f) {
  const int s = f.tableState;
  if (f.roomType == 1) return {false, true, 0};
  if (f.roomType >= 2 && f.roomType <= 6) {
    if (s == 7 || s == 9 || s >= 11) return {false, false, 0};
    if (s != 1 && s != 2 && s != 3 && s != 6) return {false, true, 0};
    // With a room stake at play the player loses it; without one, leaving costs penalty points or the game.
    const int index = !f.playsForNothing ? 57 : s == 1 ? 54 : 55;
    return {true, false, index};
  }
  if (f.roomType == 7 || f.roomType == 8) {
    if (f.playsForNothing) {
      if (s == 0 || s == 4 || s == 5 || s == 8 || s == 10) return {false, true, 0};
      return {true, false, 56};
    }
    if (f.roomGameFinished) return {false, true, 0};
    return {true, false, 56};
  }
  return {false, false, 0};
}
