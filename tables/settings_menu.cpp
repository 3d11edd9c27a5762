/*
 * Turns the table's facts into one Enable step for the rules entry and one for the game choice,
 * appended behind whatever the caller's list already holds.
 */
#include "tables/settings_menu.h"

namespace {

constexpr std::int16_t kAnteroomState = 7;
constexpr std::int16_t kCemeteryState = 9;
constexpr std::int16_t kLearningRoom = 1;

}  // namespace

void AppendSettingsMenuSteps(std::vector<MenuStep>& steps, const SettingsMenuFacts& f) {
  auto enable = [&steps](int id, bool on) { steps.push_back({MenuStep::Enable, id, on}); };
  const bool noGameInARoom =
      f.tableState == kAnteroomState || f.tableState == kCemeteryState || f.roomType == kLearningRoom;
  if (noGameInARoom) {
    enable(kSettingsMenuRules, !f.clientMode);
    enable(kSettingsMenuGameChoice, !f.clientMode);
    return;
  }
  // F4 lifts the story mode's block on the rules, but not the one on the game choice.
  enable(kSettingsMenuRules, !f.storyMode || f.f4Held);
  enable(kSettingsMenuGameChoice, !f.storyMode && !f.clientMode);
}
