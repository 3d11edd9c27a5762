/*
 * Holds the main loop's decisions on accelerators, waiting and quitting, and keeps the list of
 * windows hidden by the boss key. Hide collects windows, Restored marks them as returning, and
 * TakeReturning hands them over once and empties the list.
 */
#include "frame/main_loop_rules.h"

#include <algorithm>

#include "frame/services.h"

int AcceleratorTableForGame(int gameIndex) {
  switch (gameIndex) {
    case 1:
      return kDokoAccelerators;
    case 2:
      return kSchafAccelerators;
    default:
      return kSkatAccelerators;
  }
}

WaitMode ChooseWaitMode(std::int32_t ticks, bool clientMode) {
  return ticks < kNestedWaitMinimum || clientMode ? WaitMode::Busy : WaitMode::Nested;
}

bool NestedWaitGoesOn(std::uint32_t startTicks, std::uint32_t nowTicks, std::int32_t ticks) {
  // The clock may wrap during the wait: the difference is taken unsigned.
  const std::int64_t passed = static_cast<std::uint32_t>(nowTicks - startTicks);
  // The wait ends up to 25 ticks early: for 100 ticks it goes on at 74 passed and stops at 75.
  return passed + 25 < ticks;
}

bool QuitRequestStartsQuit(bool requested, bool quitting, std::int16_t filmSoundBusy) {
  return requested && !quitting && filmSoundBusy == 0;
}

void RequestQuit() { Services().RequestQuit(); }

bool IsQuitRequested() { return Services().IsQuitRequested(); }

void BossKeyWindows::Hide(const std::vector<Window>& shownFromTheTop) {
  for (Window w : shownFromTheTop)
    if (w != nullptr && std::find(hidden_.begin(), hidden_.end(), w) == hidden_.end()) hidden_.push_back(w);
}

bool BossKeyWindows::Restored() {
  if (hidden_.empty()) return false;
  returning_ = true;
  return true;
}

std::vector<BossKeyWindows::Window> BossKeyWindows::TakeReturning() {
  if (!returning_) return {};
  // Hidden from the top as A, B, they return as B, A, the lowest first.
  std::vector<Window> order(hidden_.rbegin(), hidden_.rend());
  hidden_.clear();
  returning_ = false;
  return order;
}
