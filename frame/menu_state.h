// Which items of the active menu bar are enabled and checked after the game state (UpdateMenuState): the
// frame's part of it as a list of steps, in the order they are taken; the table view's own part comes in
// at the step that says so.
#pragma once

#include <cstdint>
#include <vector>

struct MenuStateFacts {
  bool tableView = false;  // a table view is open (window slot 0)
  int viewGame = 0;        // its game index
  bool gameOpen = false;
  bool clientMode = false;
  bool networkTableActive = false;
  bool clubServerTable = false;  // the game session runs a club-server table
  bool clubServerRunning = false;  // "Clubserver starten" is checked
  bool superSmallCards = false;
  bool ruleHints = false;  // the Doppelkopf settings' rule-hints switch
  bool hostFlag = false;
  std::int16_t gameSessionMode = 1;   // the game session's mode word
  std::int16_t sessionStateMode = 1;  // the session state's sessionMode
};

struct MenuStep {
  enum Kind : std::uint8_t { Enable, Check, ViewMenus } kind = Enable;
  int id = 0;
  bool on = false;
  friend bool operator==(const MenuStep&, const MenuStep&) = default;
};

// UpdateMenuState: the frame's items, then the game's part below.
std::vector<MenuStep> MenuStateSteps(const MenuStateFacts& facts);
// UpdateSkatMenuState and UpdateFourPlayerMenuState: the game's part alone.
std::vector<MenuStep> SkatMenuSteps(const MenuStateFacts& facts);
std::vector<MenuStep> FourPlayerMenuSteps(const MenuStateFacts& facts);
