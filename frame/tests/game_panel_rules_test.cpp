// The decisions of the game panels and the menu commands: where each command goes, which menu items are
// enabled, where game windows are placed, how a new game starts and who hosts afterwards.
#include <gtest/gtest.h>

#include <vector>

#include "frame/command_routes.h"
#include "frame/game_start_rules.h"
#include "frame/menu_state.h"
#include "frame/session_state.h"
#include "frame/settings_records.h"
#include "frame/window_placement.h"

namespace {
MenuStep On(int id) { return {MenuStep::Enable, id, true}; }
MenuStep Off(int id) { return {MenuStep::Enable, id, false}; }
MenuStep Checked(int id, bool on) { return {MenuStep::Check, id, on}; }
const MenuStep kView{MenuStep::ViewMenus, 0, true};
}  // namespace

void PrintTo(const MenuStep& s, std::ostream* out) { *out << int{s.kind} << ":" << s.id << "=" << s.on; }

TEST(MenuState, SkatTableWithAGameOpen) {
  MenuStateFacts f;
  f.tableView = true;
  f.gameOpen = true;
  f.sessionStateMode = 2;
  const std::vector<MenuStep> expected = {On(1001), On(1002), Off(811), Checked(811, false),
                                          On(802),   Off(706), Off(807), Checked(1202, false),
                                          Checked(1701, false), kView, On(710), On(808),
                                          On(809),   Off(810)};
  EXPECT_EQ(MenuStateSteps(f), expected);
}

TEST(MenuState, SkatWithoutViewUsesTheHostsSessionMode) {
  MenuStateFacts f;
  f.gameOpen = true;
  f.hostFlag = true;
  f.gameSessionMode = 8;
  f.sessionStateMode = 2;
  f.clubServerTable = true;
  f.clubServerRunning = true;
  f.superSmallCards = true;
  const std::vector<MenuStep> expected = {
      On(1001), On(1002), On(811),  Checked(811, true), On(802),  Off(706), Off(807), On(1103), On(1107),
      Checked(1202, true), Checked(1701, true), On(1001), Off(803), Off(804), Off(805), Off(814), Off(815), On(710),
      Off(808),  Off(809), On(810)};
  EXPECT_EQ(MenuStateSteps(f), expected);
}

TEST(MenuState, FourPlayerTablesAndNoGame) {
  MenuStateFacts f;
  f.tableView = true;
  f.viewGame = 2;
  f.gameOpen = true;
  f.ruleHints = true;
  EXPECT_EQ(MenuStateSteps(f), (std::vector<MenuStep>{On(1001), On(1002), Off(1406), Checked(1202, false),
                                                      Checked(1701, false), Checked(1203, true), kView}));
  // A client at a club table may always ask for a new game.
  f.clientMode = true;
  f.tableView = false;
  f.viewGame = 0;
  f.networkTableActive = false;
  EXPECT_EQ(MenuStateSteps(f).front(), On(1001));
  // With no game open only the frame's part is done.
  MenuStateFacts none;
  none.tableView = true;
  none.viewGame = 1;
  EXPECT_EQ(MenuStateSteps(none), (std::vector<MenuStep>{On(1001), On(1002), Off(1406), Checked(1202, false),
                                                         Checked(1701, false), Checked(1203, false)}));
  // A network table: New and Open are off; without a view the four-player windows are shut.
  MenuStateFacts net;
  net.networkTableActive = true;
  net.tableView = false;
  const std::vector<MenuStep> steps = MenuStateSteps(net);
  EXPECT_EQ(steps[0], Off(1001));
  EXPECT_EQ(steps[1], Off(1002));
  // Game 9 (the two-player Skat title) takes Skat's menus.
  MenuStateFacts nine;
  nine.tableView = true;
  nine.viewGame = 9;
  EXPECT_EQ(MenuStateSteps(nine)[2], Off(811));
}

// Without a table no table state decides the settings items: the rules and the game choice are there, as a
// new table's anteroom has them; a club client has neither.
TEST(MenuState, WithoutATableTheRulesAndTheGameChoiceAreThere) {
  MenuStateFacts f;
  auto enabled = [](const std::vector<MenuStep>& steps, int id) {
    int on = -1;
    for (const MenuStep& s : steps)
      if (s.kind == MenuStep::Enable && s.id == id) on = s.on ? 1 : 0;
    return on;
  };
  EXPECT_EQ(enabled(MenuStateSteps(f), 1103), 1);
  EXPECT_EQ(enabled(MenuStateSteps(f), 1107), 1);
  f.clientMode = true;
  EXPECT_EQ(enabled(MenuStateSteps(f), 1103), 0);
  EXPECT_EQ(enabled(MenuStateSteps(f), 1107), 0);
  // A table decides them itself, in its view's steps.
  f.clientMode = false;
  f.tableView = true;
  EXPECT_EQ(enabled(MenuStateSteps(f), 1103), -1);
}

TEST(WindowPlacement, SavedPositionsOnAndOffTheScreen) {
  const RectRecord screen{0, 0, 1024, 768};
  // The window opens at the saved rectangle's (outer) size wherever it is put; a rectangle without a size
  // leaves it its own (0).
  struct Case {
    RectRecord saved;
    bool move;
    std::int32_t x, y, width, height;
  } cases[] = {
      {{100, 0, 300, 200}, false, 0, 0, 0, 0},  // nothing saved
      {{100, 50, 300, 200}, true, 100, 50, 200, 150},
      {{-5, -5, 100, 100}, true, -5, -5, 105, 105},  // the 5-pixel margin
      {{-6, 50, 100, 100}, true, 10, 40, 106, 50},   // left of it
      {{1028, 50, 1100, 100}, true, 1028, 50, 72, 50},
      {{1029, 50, 1100, 100}, true, 10, 40, 71, 50},
      {{100, 747, 300, 800}, true, 100, 747, 200, 53},  // just above the band at the bottom
      {{100, 748, 300, 800}, true, 10, 40, 200, 52},
      {{100, 50, 100, 50}, true, 100, 50, 0, 0},  // a place without a size
  };
  for (const Case& c : cases) {
    const WindowPlacement p = PlacementFromSettings(c.saved, screen);
    EXPECT_EQ(p.move, c.move) << c.saved.left << "," << c.saved.top;
    if (p.move) {
      EXPECT_EQ(p.x, c.x) << c.saved.left << "," << c.saved.top;
      EXPECT_EQ(p.y, c.y) << c.saved.left << "," << c.saved.top;
      EXPECT_EQ(p.width, c.width) << c.saved.left << "," << c.saved.top;
      EXPECT_EQ(p.height, c.height) << c.saved.left << "," << c.saved.top;
    }
  }
  // The panel keeps only its size, so its saved place never moves it.
  const RectRecord panel = PlacementToSave({200, 100, 1000, 700}, 0);
  EXPECT_EQ(panel, (RectRecord{0, 0, 800, 600}));
  EXPECT_FALSE(PlacementFromSettings(panel, screen).move);
  EXPECT_EQ(PlacementToSave({200, 100, 400, 300}, 3), (RectRecord{200, 100, 400, 300}));
}

TEST(CommandRoutes, EveryItemOfTheMenuBarsIsTakenByTheFrameOrItsGamesPanel) {
  const std::vector<int> skat = {1001, 1002, 1003, 1004, 1005, 1008, 1101, 1102, 1103, 1104, 1105, 1010, 1701, 1702, 1106,
                                 1107, 1110, 1111, 701,  1202, 714,  703,  704,  705,  706,  707,  709,
                                 710,  712,  713,  802,  803,  804,  805,  807,  808,  809,  810,  811,
                                 814,  815,  1501, 1506, 1507, 1508, 1512, 1511, 1502, 1505};
  std::vector<int> doko = {1001, 1002, 1003, 1004, 1005, 1008, 1101, 1102, 1103, 1104, 1105, 1010, 1701, 1702, 1106, 1107, 1110,
                           1111, 1201, 1202, 1204, 1205, 1206, 1207, 1208, 1209, 1210, 1211, 1301, 1302, 1303,
                           1304, 1305, 1306, 1308, 1309, 1402, 1403, 1404, 1405, 1407, 1406, 1408, 1409, 1410,
                           1411, 1412, 1413, 1414, 1501, 1203, 1506, 1508, 1512, 1511, 1502, 1505};
  for (int id = 1601; id <= 1624; ++id) doko.push_back(id);
  const std::vector<int> schaf = {
      1001, 1002, 1003, 1004, 1005, 1008, 1101, 1102, 1103, 1104, 1105, 1010, 1701, 1702, 1106, 1107, 1110, 1111, 401,  1202,
      406,  407,  408,  409,  1208, 1209, 1210, 1211, 301,  302,  303,  304,  502,  503,  504,  505,  508,
      1406, 1408, 1409, 1410, 1411, 1412, 1413, 1414, 1501, 1203, 1506, 1507, 1508, 1512, 1511, 1502, 1505};
  const std::vector<int>* bars[] = {&skat, &doko, &schaf};
  for (int game = 0; game < 3; ++game) {
    for (int id : *bars[game]) {
      EXPECT_TRUE(IsFrameCommand(id) || RoutePanelCommand(game, id).action != PanelAction::SidePanel)
          << "game " << game << " id " << id;
      EXPECT_FALSE(IsFrameCommand(id) && RoutePanelCommand(game, id).action != PanelAction::SidePanel)
          << "taken twice: game " << game << " id " << id;
    }
  }
}

TEST(CommandRoutes, PanelActionsOfTheThreeGames) {
  using A = PanelAction;
  struct Case {
    int game, id;
    PanelRoute route;
  } cases[] = {
      {0, 201, {A::ViewCommandAndRedraw, 0}},
      {0, 204, {A::ViewCommandOnSelection, 0}},
      {0, 211, {A::ViewCommandOnSelection, 0}},
      {0, 214, {A::ViewCommand, 0}},
      {0, 207, {A::Nothing, 0}},
      {0, 209, {A::DeclarationBox, 0}},
      {0, 703, {A::NewDeal, 0}},
      {0, 814, {A::ShowOpenCardsMarked, 1}},
      {0, 815, {A::ShowOpenCardsMarked, 2}},
      {0, 216, {A::SidePanel, 0}},
      {0, 257, {A::SidePanel, 0}},
      {0, 1201, {A::SidePanel, 0}},  // Doppelkopf's id
      {1, 3, {A::SuggestAnnouncement, 0}},
      {1, 116, {A::ViewCommandAndRedraw, 0}},
      {1, 117, {A::ViewCommandOnSelection, 0}},
      {1, 106, {A::Nothing, 0}},
      {1, 1306, {A::Announce, 5}},
      {1, 1309, {A::Announce, 7}},
      {1, 1210, {A::Reception, 0}},
      {1, 1408, {A::ShowGameDayTables, 0}},
      {2, 1409, {A::ShowStandings, 0}},
      {1, 1209, {A::NextGameDay, 0}},
      {2, 1208, {A::Beep, 0}},
      {1, 1410, {A::Beep, 0}},
      {1, 1414, {A::ShowOpenCards, 3}},
      {1, 1617, {A::PreviewSoloSort, 1617}},
      // Keys of the tables that no four-player panel handles: Ctrl+B, Ctrl+D, Ctrl+G, Ctrl+1.
      {1, 713, {A::SidePanel, 0}},
      {1, 706, {A::SidePanel, 0}},
      {2, 707, {A::SidePanel, 0}},
      {2, 802, {A::SidePanel, 0}},
      {2, 303, {A::Announce, 8}},
      {2, 304, {A::Announce, 9}},
      {2, 139, {A::ViewCommandOnSelection, 0}},
      {2, 147, {A::ViewCommand, 0}},
      {2, 1203, {A::RuleHints, 0}},
      {2, 1412, {A::ShowOpenCards, 1}},
      {2, 1601, {A::SidePanel, 0}},
      {2, 3, {A::SidePanel, 0}},
      {5, 201, {A::SidePanel, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(RoutePanelCommand(c.game, c.id), c.route) << c.game << "/" << c.id;
  EXPECT_TRUE(IsFrameCommand(1107));
  EXPECT_TRUE(IsFrameCommand(1704));  // the club server's command without a task, in no menu
  EXPECT_FALSE(IsFrameCommand(1201));
}

TEST(CommandRoutes, DeclarationBoxesKeepEachOtherRight) {
  struct Case {
    int id;
    bool checked;
    std::vector<BoxChange> changes;
  } cases[] = {
      {kOpenBox, true, {{kSchneiderBox, true}, {kSchwarzBox, true}}},
      {kOpenBox, false, {}},
      {kSchneiderBox, true, {}},
      {kSchneiderBox, false, {{kOpenBox, false}, {kSchwarzBox, false}}},
      {kSchwarzBox, true, {{kSchneiderBox, true}}},
      {kSchwarzBox, false, {{kOpenBox, false}, {kSchwarzBox, false}}},
      {kHandBox, true, {}},
  };
  for (const Case& c : cases) {
    BoxChange changes[2];
    const int n = DeclarationBoxChanges(c.id, c.checked, changes);
    EXPECT_EQ(std::vector<BoxChange>(changes, changes + n), c.changes) << c.id << " " << c.checked;
  }
}

TEST(CommandRoutes, SuggestedAnnouncementFollowsThePartysLevel) {
  struct Case {
    bool re;
    int level, announcement;
  } cases[] = {
      {true, -1, 1}, {true, 0, 1},  {true, 1, 2},   {true, 2, 3},  {true, 3, 4},
      {true, 4, 5},  {true, 5, -1}, {false, -1, 0}, {false, 0, 2}, {false, 1, -1},
      {false, 2, 3}, {false, 4, 5}, {false, 7, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SuggestedAnnouncement(c.re, c.level), c.announcement) << c.re << " " << c.level;
}

TEST(GameStart, NewGameDefaultsAndHosting) {
  SessionState session;
  DokoSettings doko{};
  doko.conventions[kInformationConvention] = 1;
  EXPECT_TRUE(ApplyNewGameDefaults(session, doko));
  EXPECT_EQ(doko.conventionWait, 20);
  EXPECT_EQ(session.timeLimitMode, 1);
  EXPECT_EQ(session.timeLimitMinutes, 100);
  EXPECT_FALSE(ApplyNewGameDefaults(session, doko));  // nothing left to set
  doko.conventionWait = 0;
  doko.conventions[kInformationConvention] = 0;
  session.timeLimitMode = 2;
  session.timeLimitMinutes = 30;
  EXPECT_FALSE(ApplyNewGameDefaults(session, doko));
  EXPECT_EQ(doko.conventionWait, 0);
  EXPECT_EQ(session.timeLimitMode, 2);
  EXPECT_EQ(session.timeLimitMinutes, 30);

  struct Case {
    HostingState before;
    bool story;
    HostingState after;
  } cases[] = {
      {{2, 1, true}, true, {1, 0, false}}, {{8, 0, true}, false, {1, 0, false}},
      {{8, 1, true}, false, {8, 1, true}},  // a hosted cup outside the story goes on
      {{1, 1, true}, true, {1, 0, false}}, {{4, 1, true}, false, {4, 1, true}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HostingForNewGame(c.before, c.story), c.after) << c.before.sessionMode;

  EXPECT_TRUE(HostFlagAfterSettings(2, 0));
  EXPECT_TRUE(HostFlagAfterSettings(8, 0));
  EXPECT_FALSE(HostFlagAfterSettings(1, 0x100));  // the low byte decides
  EXPECT_TRUE(HostFlagAfterSettings(1, 1));
}

// A game file's session mode rules over the host flag that the settings had made before it was opened:
// a single table taken under a cup of the rules hosts nothing.
TEST(GameStart, AGameFileHostsWhatItsModeAsks) {
  struct Case {
    HostingState before;  // the file's session mode, the server mode and host flag of now
    bool story;
    HostingState after;
  } const cases[] = {
      {{1, 0, true}, true, {1, 0, false}},   // the rules' cup gives way to the file's single table
      {{4, 0, true}, true, {4, 0, false}},   // the learning mode
      {{8, 0, false}, true, {8, 0, true}},   // a cup of the pub is hosted at the player's table
      {{2, 1, false}, true, {2, 0, true}},   // the story never serves
      {{1, 1, false}, false, {1, 1, true}},  // outside the story the server mode decides
      {{1, 0, true}, false, {1, 0, false}},
      {{8, 1, false}, false, {8, 1, true}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HostingForSavedGame(c.before, c.story), c.after) << c.before.sessionMode << " " << c.story;
}
