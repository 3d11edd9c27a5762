#include "frame/menu_state.h"

namespace {

void Enable(std::vector<MenuStep>& steps, int id, bool on) { steps.push_back({MenuStep::Enable, id, on}); }
void Check(std::vector<MenuStep>& steps, int id, bool on) { steps.push_back({MenuStep::Check, id, on}); }

// The view's own menus when a game runs; without a view only what the frame knows.
void SkatMenus(std::vector<MenuStep>& steps, const MenuStateFacts& f) {
  if (!f.gameOpen && !f.networkTableActive) return;
  if (f.tableView) {
    steps.push_back({MenuStep::ViewMenus, 0, true});
  } else {
    Enable(steps, 1001, f.hostFlag || f.clientMode);
    for (int id : {803, 804, 805, 814, 815}) Enable(steps, id, false);
  }
  // The session windows follow the mode of the session this program takes part in.
  const std::int16_t mode = f.hostFlag ? f.gameSessionMode : f.sessionStateMode;
  Enable(steps, 710, mode == 2 || mode == 8);
  Enable(steps, 808, mode == 2);
  Enable(steps, 809, mode == 2);
  Enable(steps, 810, mode == 8);
}

void FourPlayerMenus(std::vector<MenuStep>& steps, const MenuStateFacts& f) {
  Check(steps, 1203, f.ruleHints);
  if (!f.gameOpen && !f.networkTableActive) return;
  if (f.tableView) {
    steps.push_back({MenuStep::ViewMenus, 0, true});
    return;
  }
  Enable(steps, 1001, f.hostFlag || f.clientMode);
  Enable(steps, 1402, true);
  for (int id : {1403, 1404, 1405, 1412, 1413, 1414}) Enable(steps, id, false);
}

}  // namespace

std::vector<MenuStep> SkatMenuSteps(const MenuStateFacts& facts) {
  std::vector<MenuStep> steps;
  SkatMenus(steps, facts);
  return steps;
}

std::vector<MenuStep> FourPlayerMenuSteps(const MenuStateFacts& facts) {
  std::vector<MenuStep> steps;
  FourPlayerMenus(steps, facts);
  return steps;
}

std::vector<MenuStep> MenuStateSteps(const MenuStateFacts& f) {
  std::vector<MenuStep> steps;
  const bool fourPlayer = f.tableView && f.viewGame != 0 && f.viewGame != 9;
  // "Neu" closes the running table first, with the save question where a game would be lost (as "Öffnen"
  // and "Beenden" do); only a network table, whose host deals, has none.
  Enable(steps, 1001, !f.networkTableActive);
  Enable(steps, 1002, !f.networkTableActive);
  if (fourPlayer) {
    Enable(steps, 1406, false);
  } else {
    Enable(steps, 811, f.clubServerTable);
    Check(steps, 811, f.clubServerTable);
    Enable(steps, 802, true);
    Enable(steps, 706, false);
    Enable(steps, 807, false);
  }
  if (!f.tableView) {
    // Without a table no table state decides them: the rules and the choice of the game are there (a club
    // client has neither).
    Enable(steps, 1103, !f.clientMode);
    Enable(steps, 1107, !f.clientMode);
  }
  Check(steps, 1202, f.superSmallCards);
  Check(steps, 1701, f.clubServerRunning);
  if (fourPlayer) {
    FourPlayerMenus(steps, f);
  } else {
    SkatMenus(steps, f);
  }
  return steps;
}
