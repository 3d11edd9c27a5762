/*
 * Works out what one score-list entry is worth to the human in cents, on a copy of its values so
 * that the entry keeps its own, and supplies a ready lost entry for a game broken off.
 */
#include "games/skat/skat_money.h"

#include "games/skat/skat_declaration_word.h"

std::int32_t StakePerPoint = 0;

namespace {
constexpr std::int16_t kAbandonedGameValue = -200;
}

std::int32_t GameMoneyCents(const SkatScoreEntry& entry, std::int16_t humanSeat, bool performanceRating,
                            std::int32_t stakePerPoint) {
  const int scored = entry.scoredSeat;
  // A deal that all passed is nobody's game: it moves no money, whatever the rating would give it.
  if (scored < 0 || scored > 2 || entry.declarationWord == kDeclareAllPassed) return 0;
  std::int32_t v[3] = {entry.values[0], entry.values[1], entry.values[2]};
  if (performanceRating) {
    if (entry.won != 0) {
      v[scored] += 50;
    } else {
      v[scored] -= 50;
      v[(scored + 1) % 3] += 40;
      v[(scored + 2) % 3] += 40;
    }
  }
  // A won 48 with the rating, the others at 0 and a stake of 1 gives d = 98: the scored seat gains
  // 196, either other seat loses 98.
  const std::int32_t d = (v[scored] - v[(scored + 1) % 3]) * stakePerPoint;
  return humanSeat == scored ? 2 * d : -d;
}

SkatScoreEntry AbandonedGameEntry() {
  SkatScoreEntry e;
  e.scoredSeat = 0;
  e.values[0] = kAbandonedGameValue;
  e.won = 0;
  return e;
}
