// "Einstellungen > Spielweise..." (1103) and "Kartenspiele..." (1107) as the table decides them: one rule
// for the three games' tables, taken in every state, so that no path leaves them as another state or table
// had set them.
#pragma once

#include <cstdint>
#include <vector>

#include "frame/menu_state.h"

constexpr int kSettingsMenuRules = 1103;
constexpr int kSettingsMenuGameChoice = 1107;

struct SettingsMenuFacts {
  std::int16_t tableState = 0;
  bool storyMode = false;
  std::int16_t roomType = 0;
  bool clientMode = false;  // a club-server client: its host decides the game
  bool f4Held = false;      // the input recorder's F4 flag
};

// In the pub's anteroom and cemetery (table states 7 and 9) and in its learning room, both are on; at the
// table of another room the rules come only with F4 and the game is not changed there; outside the pub
// both are on. A club client chooses no game (and in the pub no rules).
void AppendSettingsMenuSteps(std::vector<MenuStep>& steps, const SettingsMenuFacts& facts);
