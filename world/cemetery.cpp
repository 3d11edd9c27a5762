/*
 * Maps a cemetery occasion to its film category and keeps the session's signed death counter,
 * whose result tells a caller when SwitchStoryOff may be offered.
 */
#include "world/cemetery.h"

#include <algorithm>

#include "frame/frame_values.h"
#include "frame/session_state.h"

namespace {

constexpr std::int16_t kLowestDeathCount = -2;
constexpr std::int16_t kStoryQuestionCount = 3;
constexpr std::int16_t kPlainTablePlayMode = 1;

}  // namespace

int CemeteryFilmCategory(int kind) {
  switch (kind) {
    case kCemeteryThrownOut:
      return 50;
    case kCemeteryHunger:
      return 51;
    case kCemeteryEliminated:
      return 52;
    case kCemeteryNoMoney:
      return 54;
    default:
      return 53;
  }
}

bool BookCemeteryVisit(SessionState& session, int kind) {
  if (kind == kCemeteryHunger) {
    ++session.deaths;
    // Equality makes a fourth hunger death in a row return false; from a counter of -2 it takes
    // five such deaths to return true.
    return session.deaths == kStoryQuestionCount;
  }
  session.deaths = std::max<std::int16_t>(kLowestDeathCount, static_cast<std::int16_t>(session.deaths - 2));
  return false;
}

void SwitchStoryOff(SessionState& session) {
  session.playMode = kPlainTablePlayMode;
  StoryMode = false;
}
