/*
 * Carries changed settings into the open game windows and the menu bar, and restarts the game when
 * asked. Accepted rules go from ShowRulesDialog to ApplyChangedSettings, which updates the view,
 * redraws the windows and then either recomputes HostFlag or restarts; while a TableRestartHold
 * lives, the restart waits for its end. Menu updates collect the program's state as facts, have
 * rule functions turn these into steps and apply the steps to CurrentMenuBar. Window work goes
 * through GameWindowSlots, and KeptPort restores the drawing port after it.
 */
#include "app/shell/game_menu_state.h"

#include <string>
#include <vector>

#include "app/shell/game_controllers.h"
#include "app/shell/game_windows.h"
#include "club/four_player_league.h"
#include "club/game_session_link.h"
#include "frame/blocks.h"
#include "frame/command_routes.h"
#include "frame/frame_values.h"
#include "frame/game_settings.h"
#include "frame/game_start_rules.h"
#include "frame/menu_state.h"
#include "frame/session_state.h"
#include "frame/strings.h"
#include "frame/win32/command_journal.h"
#include "frame/win32/controls.h"
#include "frame/win32/drawing.h"
#include "frame/win32/window_values.h"
#include "games/skat/skat_table_controller.h"
#include "games/table_controller.h"
#include "tables/table_view_base.h"
#include "tables/win32/panel_hooks.h"
#include "tables/world_panel.h"
#include "world/room_requirements.h"

namespace {

// The session-information block of the game session, asked for at each session round.
void* SessionData = nullptr;

HWND SlotWindowOf(int slot) { return GameWindowSlots.windows[static_cast<std::size_t>(slot)]; }
PaneBase* SlotObjectOf(int slot) { return GameWindowSlots.objects[static_cast<std::size_t>(slot)]; }

// Remembers the drawing port and makes it current again at the end of the scope.
class KeptPort {
 public:
  KeptPort() : port_(GetDrawingPort()) {}
  ~KeptPort() { SetDrawingPort(port_); }
  KeptPort(const KeptPort&) = delete;
  KeptPort& operator=(const KeptPort&) = delete;

 private:
  HWND port_;
};

// The Skat seats' player codes as the controller holds them once the settings are applied: the test that
// drives the program reads them from the journal.
void JournalSkatPlayerCodes() {
  const auto* skat = static_cast<const SkatTableController*>(SkatController);
  if (skat == nullptr) return;
  JournalLine("settings applied, skat player codes " + std::to_string(skat->playerCode[0]) + " " +
              std::to_string(skat->playerCode[1]) + " " + std::to_string(skat->playerCode[2]));
}

void ApplyMenuSteps(const std::vector<MenuStep>& steps) {
  for (const MenuStep& step : steps) {
    switch (step.kind) {
      case MenuStep::Enable:
        EnableMenuCommand(CurrentMenuBar, step.id, step.on);
        break;
      case MenuStep::Check:
        CheckMenuCommand(CurrentMenuBar, step.id, step.on);
        break;
      case MenuStep::ViewMenus:
        if (TableViewBase* view = TableView()) view->UpdateMenus();
        break;
    }
  }
}

// Gathers the state anew at each call. Without a table view viewGame is 0, the index that
// ControllerOfGame maps to SkatController, so tableView has to be read along with it.
MenuStateFacts CurrentMenuFacts() {
  MenuStateFacts f;
  TableViewBase* view = TableView();
  f.tableView = view != nullptr;
  f.viewGame = view != nullptr ? view->GetGameIndex() : 0;
  f.gameOpen = GameOpen;
  f.clientMode = ClientMode;
  f.networkTableActive = NetworkTableActive;
  GameSessionLink& gameSession = TheGameSession();
  f.clubServerTable = gameSession.Exists() && gameSession.IsClubServerTable();
  f.clubServerRunning = gameSession.IsClubServerRunning();
  f.hostFlag = HostFlag;
  f.gameSessionMode = gameSession.ModeWord();
  if (GlobalSessionState != nullptr) {
    f.superSmallCards = GlobalSessionState->superSmallCards != 0;
    f.sessionStateMode = GlobalSessionState->sessionMode;
  }
  f.ruleHints = GlobalDokoSettings != nullptr && GlobalDokoSettings->ruleHints != 0;
  return f;
}

void ReapplyPictures() {
  if (GlobalSessionState != nullptr) GlobalSessionState->Apply();
}

// Takes only the size from the table's rectangle; position, stacking order and activation stay as
// they are. A table of 640 by 480 gives the panel, which passes an extraHeight of 1, a window of
// 640 by 481.
void ResizeToTable(HWND window, PaneBase* object, int extraHeight) {
  RectRecord table;
  object->GetTableRect(table);
  SetWindowPos(window, nullptr, 0, 0, table.right - table.left, table.bottom - table.top + extraHeight,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Holds nest, so they are counted. The pending mark is a single flag: several restarts asked for
// under one hold end in one restart.
int g_restartHolds = 0;
bool g_restartPending = false;

// Closes the game and starts it again as the settings now ask.
void RestartGame();

}  // namespace

void ApplyChangedSettings(bool layoutChanged, bool extraWindowsChanged, bool ownCardsChanged, bool restart) {
  {
    // The block ends before any restart, so the kept port is set back while the windows of the
    // running game still stand, and not after RestartGame has closed them.
    KeptPort kept;
    const bool anyChange = layoutChanged || extraWindowsChanged || ownCardsChanged;
    if (TableViewBase* view = TableView()) {
      // The settings belong to the game on the table and go into its file; they also stay in force without
      // one. So they make a game to save only where the table holds one: not before the first deal, not in
      // the pub's anteroom or cemetery.
      if (view->HasGameState() && StateChangesTheGame(view->StateByte())) GameChanged = true;
      view->ApplySettings();
      if (anyChange) RelayoutGameWindows(extraWindowsChanged, ownCardsChanged, layoutChanged);
      // In learning mode the open-cards windows carry the names of seats 1 to 3 as titles, renewed
      // here after the view has taken the settings; in other modes the result windows close
      // instead.
      if (GlobalSessionState != nullptr && GlobalSessionState->sessionMode == kLearningMode) {
        const int slots[] = {kOpenCardsSlot1, kOpenCardsSlot2, kOpenCardsSlot3};
        for (int seat = 1; seat <= 3; ++seat) {
          const HWND window = SlotWindowOf(slots[seat - 1]);
          if (window == nullptr || SkatController == nullptr) continue;
          std::string name;
          SkatController->GetSeatNameText(name, static_cast<std::int16_t>(seat));
          SetWindowTextA(window, name.c_str());
        }
      } else {
        CloseResultWindows();
      }
      SetDrawingPort(GamePanel());
      view->EraseBelowTable();
      InvalidateRect(GamePanel(), nullptr, TRUE);
      RedrawGameWindows(true, true);
    } else if (anyChange) {
      ReapplyPictures();
    }
    UpdatePlayerMenuItems();
    JournalSkatPlayerCodes();
  }
  if (GlobalSessionState == nullptr) return;
  SessionState& s = *GlobalSessionState;
  if (!restart) {
    HostFlag = HostFlagAfterSettings(s.sessionMode, s.serverMode);
    return;
  }
  // HostFlag is left alone on the way to a restart: RestartGame still needs the old value to know
  // whether a hosted session must be left.
  if (g_restartHolds > 0) {
    g_restartPending = true;
    JournalLine("restart held");
    return;
  }
  RestartGame();
}

TableRestartHold::TableRestartHold() { ++g_restartHolds; }

TableRestartHold::~TableRestartHold() {
  // With two nested holds the inner one counts 2 down to 1 and returns, the outer one reaches 0
  // and runs the restart. The flag is cleared first, so that holds taken and released during
  // RestartGame do not start it a second time.
  if (--g_restartHolds > 0 || !g_restartPending) return;
  g_restartPending = false;
  JournalLine("restart after hold");
  RestartGame();
}

namespace {

void RestartGame() {
  if (GlobalSessionState == nullptr) return;
  SessionState& s = *GlobalSessionState;
  if (!CloseActiveGameWindow(true) && s.serverMode != 0) {
    // A game that cannot be closed now is not started again, and the server mode ends.
    if (GamePanel() != nullptr) InvalidateRect(GamePanel(), nullptr, TRUE);
    s.serverMode = 0;
    return;
  }
  // The old HostFlag decides about leaving, so this must come before the next line replaces it
  // with the value for the new settings.
  if (HostFlag) TheGameSession().Leave();
  HostFlag = HostFlagAfterSettings(s.sessionMode, s.serverMode);
  if (s.serverMode == 0) TheGameSession().Reset();
  StartNewGame(true, true);
  StartSessionRound(true);
}

}  // namespace

// Reapplies the pictures once, before any window is measured, then walks the slots. With only
// extraWindowsChanged set, the panel is passed over and just the last-trick and open-cards windows
// are resized, laid out and repainted; with ownCardsChanged the panel is done as well.
void RelayoutGameWindows(bool extraWindowsChanged, bool ownCardsChanged, bool layoutChanged) {
  KeptPort kept;
  if (extraWindowsChanged || ownCardsChanged || layoutChanged) ReapplyPictures();
  for (int slot = 0; slot < kGameWindowSlotCount; ++slot) {
    const HWND window = SlotWindowOf(slot);
    PaneBase* object = SlotObjectOf(slot);
    if (window == nullptr || object == nullptr) continue;
    if (slot == kPanelSlot) {
      auto* view = dynamic_cast<TableViewBase*>(object);
      if (view == nullptr) continue;
      if (layoutChanged) view->LayoutScene();
      // Only the extra windows changed: the table stays as it is.
      if (extraWindowsChanged && !ownCardsChanged) continue;
      if (view->GetClassTag() == FourCharacters("skat")) PanelParts.clearSkatSelection(view);
      SetDrawingPort(window);
      ResizeToTable(window, object, 1);
      object->Layout(layoutChanged);
      InvalidateRect(window, nullptr, TRUE);
      FitMainWindowToPanel(window);
    } else if (slot == kLastTrickSlot || slot == kOpenCardsSlot1 || slot == kOpenCardsSlot2 ||
               slot == kOpenCardsSlot3) {
      SetDrawingPort(window);
      ResizeToTable(window, object, 0);
      object->Layout(layoutChanged);
      InvalidateRect(window, nullptr, TRUE);
    }
  }
}

void ShowRulesDialog(HWND owner, int game, int page) {
  RestartRequested = false;
  const int dialogs[] = {1904, 1704, 1804};
  if (game < 0 || game > 2) return;
  const std::int16_t modeBefore = GlobalSessionState != nullptr ? GlobalSessionState->sessionMode : 0;
  // Cleared first so that an acceptance left from an earlier dialog is not taken for this one,
  // above all when no dialog is registered and none is shown.
  DialogAccepted = false;
  const auto found = PanelParts.dialogs.find(dialogs[game]);
  if (found == PanelParts.dialogs.end()) {
    NotYetAvailable();
  } else {
    ShowModalDialog(owner, dialogs[game], found->second, static_cast<LPARAM>(page));
  }
  if (DialogAccepted) {
    TableViewBase* view = TableView();
    const int tableGame = view != nullptr ? view->GetGameIndex() : GetActiveGameIndex(false);
    bool restart = RestartRequested;
    // In the pub a league or cup is played in a room, whose entrance proposes what the rules asked for. A
    // table in the anteroom or the cemetery (also under the entrance) holds no game to start anew for it:
    // only the rules of another game (the pub's list of games) start that game's table.
    const bool pubScene = StoryMode && view != nullptr && !StateChangesTheGame(view->StateByte());
    if (StoryMode && GlobalSessionState != nullptr) NotePubRulesChoice(game, GlobalSessionState->sessionMode);
    // Example: in a pub scene with a table of game 0, accepted rules of game 0 do not restart,
    // while those of game 1 restart if RestartRequested was set.
    if (pubScene) restart = RestartRequested && game != tableGame;
    // The choice has to stand before ApplyChangedSettings, which may start the new game at once or
    // leave it to the end of a hold.
    if (restart && game != tableGame) ChooseGameOfNextTable(game);
    ApplyChangedSettings(false, false, false, restart);
    // The league is hosted once a room is entered.
    if (pubScene && !restart) HostFlag = false;
    if (GameOpen && modeBefore == kLeague && GlobalSessionState != nullptr &&
        GlobalSessionState->sessionMode == kCup)
      ShowNoteAlert(1501, 176);
  }
  InvalidateAllGameWindows();
}

void UpdateMenuState() { ApplyMenuSteps(MenuStateSteps(CurrentMenuFacts())); }

namespace {

// Descends into submenus in menu order. A submenu's own state is not looked at, so the commands
// inside a greyed submenu are listed only if they are greyed themselves.
void AppendGreyedItems(HMENU menu, std::string& line) {
  const int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    if (const HMENU sub = GetSubMenu(menu, i)) {
      AppendGreyedItems(sub, line);
      continue;
    }
    const UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
    if (state == static_cast<UINT>(-1) || (state & MF_SEPARATOR) != 0) continue;
    if ((state & (MF_GRAYED | MF_DISABLED)) != 0) line += " " + std::to_string(GetMenuItemID(menu, i));
  }
}

}  // namespace

void JournalGreyedMenuItems() {
  if (CurrentMenuBar == nullptr) return;
  std::string line = "menu opened, greyed:";
  AppendGreyedItems(CurrentMenuBar, line);
  JournalLine(line);
}

void UpdateSkatMenuState(bool gameOpen) {
  // The caller's gameOpen replaces the global GameOpen in this copy of the facts, so the menu can
  // be set for a state the global does not show.
  MenuStateFacts facts = CurrentMenuFacts();
  facts.gameOpen = gameOpen;
  ApplyMenuSteps(SkatMenuSteps(facts));
}

void UpdateFourPlayerMenuState(bool gameOpen) {
  MenuStateFacts facts = CurrentMenuFacts();
  facts.gameOpen = gameOpen;
  ApplyMenuSteps(FourPlayerMenuSteps(facts));
}

void UpdatePlayerMenuItems() {
  if (SkatController == nullptr) return;
  struct Item {
    int id, seat;
    const char* key;
  } const items[] = {{1412, 1, "...\tCtrl+5"}, {1413, 2, "...\tCtrl+6"}, {1414, 3, "...\tCtrl+7"}};
  for (const Item& item : items) {
    if (item.id == 1414 && CurrentGameKind == 0) continue;
    std::string name;
    SkatController->GetSeatNameText(name, static_cast<std::int16_t>(item.seat));
    // Text after the tab is the shortcut column of a menu item: a seat name N becomes "N..." with
    // Ctrl+5 at the right for seat 1.
    const std::string text = name + item.key;
    // The Skat menu bar has no such items: there nothing changes.
    ModifyMenuA(CurrentMenuBar, static_cast<UINT>(item.id), MF_BYCOMMAND | MF_STRING,
                static_cast<UINT_PTR>(item.id), text.c_str());
  }
}

void RefreshTableMenuState() {
  if (TableViewBase* view = TableView()) view->UpdateTitle();
}

// Works for the host alone. The results and game-day windows are refreshed at each such call, the
// league and cup windows only when all is set.
void NotifySessionInfoWindows(bool all) {
  if (!HostFlag) return;
  for (int slot : {kResultsSlot, kGameDaySlot, kLeagueSlot, kCupSlot}) {
    if (!all && (slot == kLeagueSlot || slot == kCupSlot)) continue;
    if (PaneBase* object = SlotObjectOf(slot)) object->Refresh();
  }
}

// Starts at slot 1, so slot 0 is left to the caller; ApplyChangedSettings invalidates the panel
// itself just before. A slot with an object but no window ends in a beep, as does a failed
// invalidation.
void RedrawGameWindows(bool withResults, bool withSessionTables) {
  if (QuitRequested) return;
  KeptPort kept;
  for (int slot = 1; slot < kGameWindowSlotCount; ++slot) {
    if (SlotObjectOf(slot) == nullptr || slot == kSidePanelSlot) continue;
    if (!withResults && (slot == kResultsSlot || slot == kGameDaySlot)) continue;
    if (!withSessionTables && (slot == kLeagueSlot || slot == kCupSlot)) continue;
    if (SlotWindowOf(slot) == nullptr || !InvalidateRect(SlotWindowOf(slot), nullptr, TRUE)) PlayBeep();
  }
}

// One open-cards window is enough to trigger the redraw, which is not limited to these windows:
// the two false arguments leave out results, game day, league and cup.
void RedrawOpenCardsWindowsIfShown() {
  if (SlotWindowOf(kOpenCardsSlot1) != nullptr || SlotWindowOf(kOpenCardsSlot2) != nullptr ||
      SlotWindowOf(kOpenCardsSlot3) != nullptr)
    RedrawGameWindows(false, false);
}

void InvalidateAllGameWindows() {
  KeptPort kept;
  for (int slot = 0; slot < kGameWindowSlotCount; ++slot) {
    if (SlotObjectOf(slot) == nullptr || SlotWindowOf(slot) == nullptr) continue;
    SetDrawingPort(SlotWindowOf(slot));
    InvalidatePortRect(nullptr, nullptr);
  }
}

void SuggestAnnouncement(TableViewBase* view) {
  if (view == nullptr) return;
  AnnouncementFacts facts;
  if (!PanelParts.announcementFacts(view, facts)) return;
  if (facts.tableState != kStateCardPlay || !facts.controllerAllowsAnnouncements ||
      !facts.humanMayAnnounceNow)
    return;
  const int announcement = SuggestedAnnouncement(facts.humanIsRe, facts.partyLevel);
  if (announcement >= 0) PanelParts.announceFromMenu(view, announcement);
}

void StartSessionRound(bool newGame) {
  if (GlobalSessionState == nullptr) return;
  if (GlobalSessionState->serverMode == 0 && !(StoryMode && HostFlag)) return;
  // A table of four plays with the session only in a league of its game; in a cup it is a table of its own.
  if (!SessionHostsTableGame(CurrentGameKind, GlobalSessionState->sessionMode)) return;
  GameSessionLink& gameSession = TheGameSession();
  gameSession.SetTableValues(0, 3);
  if (newGame) {
    gameSession.Reset();
    TableViewBase* view = TableView();
    if (gameSession.OwnSeat() >= 0 && view != nullptr) view->UpdateTitle();
  }
  gameSession.Start(true);
  RefreshSessionData();
}

// SessionData holds one block at a time: the old one is freed before the next is fetched, so a
// pointer to it must not be kept across this call. StartSessionRound calls this after Start, to
// hold the data of the started round.
void RefreshSessionData() {
  if (SessionData != nullptr) FreeBlock(SessionData);
  SessionData = TheGameSession().GetSessionInfo();
}
