/*
 * Carries out the commands of the menus, the accelerators and the game panels.
 * DispatchFrameCommand takes the ids that IsFrameCommand knows and returns false for what the
 * caller must handle itself. ExecutePanelCommand has RoutePanelCommand turn a panel's id into a
 * PanelAction and then calls the table view, the side panel or a hook in PanelParts, so those
 * hooks must be filled in before a command arrives. Settings dialogs report their end through the
 * shared flag DialogAccepted, and changed settings are applied only when it is set. Both entry
 * points write the command to the journal before they act on it.
 */
#include "app/shell/menu_commands.h"

#include <cstdint>
#include <string>

#include "app/shell/game_files.h"
#include "app/shell/game_menu_state.h"
#include "app/shell/game_windows.h"
#include "club/dialogs/win32/club_dialogs_win32.h"
#include "club/game_session_link.h"
#include "club/settings/club_server_role.h"
#include "club/settings/club_settings.h"
#include "frame/command_routes.h"
#include "frame/controls_rules.h"
#include "frame/frame_values.h"
#include "frame/game_settings.h"
#include "frame/session_state.h"
#include "frame/strings.h"
#include "frame/win32/command_journal.h"
#include "frame/win32/controls.h"
#include "frame/win32/web_pages.h"
#include "frame/win32/window_values.h"
#include "tables/table_view_base.h"
#include "tables/win32/panel_hooks.h"
#include "tables/world_panel.h"
#include "world/pub_world.h"

namespace {

constexpr int kAboutDialog = 1900;

// A modal settings dialog by its resource number; true when it ended with OK.
bool RunSettingsDialog(HWND owner, int dialog, LPARAM parameter = 0) {
  // The result is read from this flag after the dialog has closed, so it is cleared first: a true
  // left by an earlier dialog would otherwise make a cancelled one count as OK.
  DialogAccepted = false;
  const auto found = PanelParts.dialogs.find(dialog);
  // A dialog number without an entry in PanelParts.dialogs shows the not-yet-available note and
  // counts as cancelled, so the caller applies nothing.
  if (found == PanelParts.dialogs.end()) {
    NotYetAvailable();
    return false;
  }
  ShowModalDialog(owner, dialog, found->second, parameter);
  return DialogAccepted;
}

// The dialog of the active game among Skat's, Doppelkopf's and Schafkopf's; 0 when the game has none.
int DialogOfGame(int skat, int doko, int schaf) {
  // Any index other than 0, 1 or 2 yields 0, which the callers take as "open no dialog".
  switch (GetActiveGameIndex(false)) {
    case 0:
      return skat;
    case 1:
      return doko;
    case 2:
      return schaf;
    default:
      return 0;
  }
}

// Runs the display dialog and works out from a before-and-after comparison which parts of the
// screen must be rebuilt.
void DisplaySettings(HWND window) {
  StopAllFilms();
  if (GlobalSessionState == nullptr) return;
  SessionState& s = *GlobalSessionState;
  // These are copies, while s is a reference to the live state. They must be taken before the
  // dialog runs, or the comparison below would find no difference.
  const std::int16_t screenClass = s.screenClass, superSmall = s.superSmallCards,
                     fullSize = s.fullSizeOwnCards, scene = s.sceneChoice, background = s.sceneBackground;
  // Doppelkopf and Schafkopf share dialog 1701. That is a dialog number; the command 1701 in
  // DispatchFrameCommand is a different thing and starts the club server.
  const int dialog = DialogOfGame(1901, 1701, 1701);
  if (dialog == 0 || !RunSettingsDialog(window, dialog)) return;
  NotifySessionInfoWindows(true);
  // Changing only superSmallCards from 0 to 1 leaves this false and passes (false, true, false,
  // false) on. Changing only fullSizeOwnCards makes it true and passes (true, false, true, false),
  // since that setting counts as a layout change too.
  const bool layoutChanged = s.screenClass != screenClass || s.fullSizeOwnCards != fullSize ||
                             s.sceneChoice != scene || s.sceneBackground != background;
  ApplyChangedSettings(layoutChanged, s.superSmallCards != superSmall, s.fullSizeOwnCards != fullSize, false);
  if (WorldPanel* side = SidePanelObject()) side->UpdateMoneyLine();
}

// For settings that do not touch the layout: after OK they are applied with all change flags
// false. The three numbers are the dialogs of Skat, Doppelkopf and Schafkopf, and 0 opens none.
void PlainSettings(HWND window, int skat, int doko, int schaf) {
  StopAllFilms();
  const int dialog = DialogOfGame(skat, doko, schaf);
  if (dialog != 0 && RunSettingsDialog(window, dialog)) ApplyChangedSettings(false, false, false, false);
}

// Ends with the chosen game's index, 0 to 2, or with -1 on Cancel. ChooseGameCommand relies on
// exactly these values.
INT_PTR CALLBACK GameChoiceProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      const int active = static_cast<int>(lParam);
      // The three radio ids follow one another, so index and id convert by addition: active game 1
      // checks 1121 + 1 = 1122. With no valid active game, Skat is preselected.
      CheckRadioButton(dialog, kGameChoiceSkat, kGameChoiceSchaf,
                       active >= 0 && active <= 2 ? kGameChoiceSkat + active : kGameChoiceSkat);
      CenterWindowOnScreen(dialog);
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          // The loop relies on the same consecutive ids. If no button is checked, EndDialog is not
          // called and the dialog stays open.
          for (int game = 0; game < 3; ++game)
            if (IsDlgButtonChecked(dialog, kGameChoiceSkat + game) == BST_CHECKED) EndDialog(dialog, game);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, -1);
          return TRUE;
        default:
          return FALSE;
      }
    default:
      return FALSE;
  }
}

// Moves the session to the next game day. The host confirms through the PanelParts hook and others
// through a plain OK/Cancel question; both then send the same session command.
void NextGameDay() {
  GameSessionLink& gameSession = TheGameSession();
  if (HostFlag) {
    if (PanelParts.confirmGameDayChange()) {
      gameSession.SendSessionCommand(4, 0);
      NotifySessionInfoWindows(true);
      RedrawGameWindows(true, true);
    }
    // Outside cup mode the host sees the current day and the number of days after either answer.
    // The values are read here, after the command was sent, so they are those of the session as it
    // now stands.
    if (gameSession.ModeWord() != kSessionCup)
      ShowNoteAlert2(1000, 266, NumberToText(gameSession.CurrentGameDay()),
                     NumberToText(gameSession.NumberOfGameDays()));
  } else if (AskOkCancel(1501, 107)) {
    gameSession.SendSessionCommand(4, 0);
  }
  // Runs on every path, including a refusal.
  RefreshTableMenuState();
}

// The name is found by the enumerator's value, so the list must keep the order of PanelAction. The
// assertion below catches a missing or surplus name, but not two that are swapped.
const char* ActionName(PanelAction action) {
  static const char* const kNames[] = {"side-panel",
                                       "nothing",
                                       "view-command",
                                       "view-command-redraw",
                                       "view-command-selection",
                                       "declaration-box",
                                       "suggest",
                                       "new-deal",
                                       "kontra-re",
                                       "replay",
                                       "claim-rest",
                                       "give-up",
                                       "next-pairing",
                                       "next-game-day",
                                       "reception",
                                       "restaurant",
                                       "ramsch-only",
                                       "super-small-cards",
                                       "rule-hints",
                                       "suggest-announcement",
                                       "announce",
                                       "preview-solo-sort",
                                       "beep",
                                       "statistics",
                                       "last-trick",
                                       "played-cards",
                                       "results",
                                       "manual-deal",
                                       "card-hints",
                                       "game-day-tables",
                                       "standings",
                                       "cup-round",
                                       "session-window",
                                       "open-cards",
                                       "open-cards-marked"};
  static_assert(sizeof(kNames) / sizeof(kNames[0]) ==
                static_cast<std::size_t>(PanelAction::ShowOpenCardsMarked) + 1);
  // Converted to an unsigned type, a negative value becomes a huge one, so the single upper bound
  // covers both ends and yields "?".
  const auto index = static_cast<std::size_t>(action);
  return index < sizeof(kNames) / sizeof(kNames[0]) ? kNames[index] : "?";
}

// The Skat panel's check buttons are drawn by the panel: their mark changes with each press.
void ToggleOwnerDrawnBox(int id) {
  const HWND panel = GamePanel();
  if (panel == nullptr) return;
  CheckDlgItem(panel, id, !IsDlgItemChecked(panel, id));
}

}  // namespace

bool DispatchFrameCommand(HWND window, int id) {
  // A foreign id leaves before the journal line, so the journal holds it only under whatever
  // handles it later.
  if (!IsFrameCommand(id)) return false;
  JournalLine("command " + std::to_string(id) + " frame");
  switch (id) {
    case 1001:
      // The table on the screen gives way to the new game, with the save question when a game would be
      // lost (as for Open and Quit); Cancel keeps it.
      if (GamePanel() != nullptr && !CloseActiveGameWindow(true)) break;
      RequestNewPlayer();
      StartNewGame(true, true);
      break;
    case 1002:
      OpenGameFileCommand();
      break;
    case 1003:
      CloseActiveGameWindow(true);
      break;
    case 1004:
      StopAllFilms();
      SaveCurrentGame();
      break;
    case 1005:
      StopAllFilms();
      break;
    case 1101:
      DisplaySettings(window);
      break;
    case 1102:
      PlainSettings(window, 1902, 1702, 1802);
      break;
    case 1103:
      StopAllFilms();
      ShowRulesDialog(window, GetActiveGameIndex(false), -1);
      break;
    case 1104:
      PlainSettings(window, 1905, 1705, 1805);
      break;
    case 1105:
      StopAllFilms();
      ShowNetworkSettingsDialog(window);
      break;
    case 1010:
      StopAllFilms();
      ShowLoginDialog(window);
      break;
    case 1701:
      StartClubServer();
      // Whether the server runs is asked after the start, so the journal tells the outcome and not
      // the attempt. A failure is written with its last error and the port from the settings.
      JournalLine(IsClubServerRunning() ? "club server running port " + std::to_string(TheClubSettings().port)
                                        : "club server not started error " +
                                              std::to_string(TheClubServerRole().LastStartError()) + " port " +
                                              std::to_string(TheClubSettings().port));
      break;
    case 1702:
      StopClubServerCommand();
      JournalLine("club server stopped");
      break;
    case 1704:
      HandleUnusedServerCommand();
      break;
    case 1106:
      // This dialog is opened through its own hook and not through RunSettingsDialog, so the flag
      // has to be cleared here by hand for the test below to mean this dialog.
      DialogAccepted = false;
      PanelParts.showSuitNameDialog();
      if (DialogAccepted) ApplyChangedSettings(false, false, false, false);
      break;
    case 1107:
      ChooseGameCommand(window);
      break;
    case 1110:
      World().InstallFilmsCommand();
      break;
    case 1111:
      PanelParts.createDesktopShortcut();
      break;
    case 1501:
      PanelParts.openManual(window, 1, 1);
      break;
    case 1502:
      StopAllFilms();
      RunSettingsDialog(window, kAboutDialog);
      break;
    case 1506:
      OpenWebPage(kUpdatePage);
      break;
    case 1507:
      OpenWebPage(kHomePage);
      break;
    case 1508:
      OpenWebPage(kClubPage);
      break;
    case 1511:
      OpenWebPage(kMovieToolboxDownloadPage);
      break;
    case 1512:
      PanelParts.showStrengthComparison();
      break;
    // Ids that end here have passed IsFrameCommand and are already in the journal, yet the false
    // tells the caller to act on them itself.
    default:
      return false;  // Quit and Panic: the main window's own
  }
  return true;
}

void ChooseGameCommand(HWND window) {
  const int active = GetActiveGameIndex(false);
  const INT_PTR chosen = DialogBoxParamA(InstanceHandle, MAKEINTRESOURCEA(kGameChoiceDialog),
                                         MainWindow != nullptr ? MainWindow : window, GameChoiceProc,
                                         static_cast<LPARAM>(active));
  // Cancel and a dialog that could not be created both give -1. Choosing the game already active
  // also ends here, so its running table is not closed for nothing.
  if (chosen < 0 || chosen > 2 || chosen == active) return;
  SwitchToGame(static_cast<int>(chosen));
}

bool SwitchToGame(int game) {
  StopAllFilms();
  // Closing comes before anything is changed: when it is refused, the old game, its menus and the
  // choice for the next table all stay as they were.
  if (!CloseActiveGameWindow(true)) return false;
  // Must precede StartNewGame, which is not told the game as an argument.
  ChooseGameOfNextTable(game);
  StartNewGame(true, true);
  UpdatePlayerMenuItems();
  UpdateMenuState();
  JournalLine("game " + std::to_string(game));
  return true;
}

// Returns 1 for a command that was dealt with and 0 only when the side panel is missing or the id
// is outside its range. The routes that call view do not test it, so it must not be null for them.
INT_PTR ExecutePanelCommand(int game, TableViewBase* view, WPARAM wParam, LPARAM) {
  // The low word is taken as a signed 16-bit number, so 0xFFFF becomes -1 and not 65535.
  const int id = static_cast<std::int16_t>(LOWORD(wParam));
  const int notification = HIWORD(wParam);
  const PanelRoute route = RoutePanelCommand(game, id);
  JournalLine("command " + std::to_string(id) + " panel " + std::to_string(game) + " " +
              ActionName(route.action));
  // Must stay ahead of the switch: the DeclarationBox route reads the box's mark and has to see
  // the state after the press. It applies to Skat's boxes from kHandBox to kSchwarzBox and to
  // clicks alone.
  if (game == 0 && id >= kHandBox && id <= kSchwarzBox && notification == BN_CLICKED) ToggleOwnerDrawnBox(id);
  switch (route.action) {
    case PanelAction::SidePanel: {
      WorldPanel* side = SidePanelObject();
      if (side == nullptr) return 0;
      if (id < kWorldControlFirst || id > kWorldControlLast) return 0;
      // Only a button's click acts; the list of games is read when its rules are asked for.
      if (id == kGamesList || notification != BN_CLICKED) return 1;
      // Declared in this scope so that it is in place for the whole of Command and ends with the
      // return.
      TableRestartHold hold;
      side->Command(static_cast<std::int16_t>(id));
      return 1;
    }
    case PanelAction::Nothing:
      break;
    case PanelAction::ViewCommand:
      view->Command(static_cast<std::int16_t>(id));
      break;
    case PanelAction::ViewCommandAndRedraw:
      view->Command(static_cast<std::int16_t>(id));
      RedrawGameWindows(false, false);
      break;
    // Other notifications of these lists, such as mere movement through the entries, reach the
    // journal but not the view.
    case PanelAction::ViewCommandOnSelection:
      if (notification == kSelectionConfirmed) view->Command(static_cast<std::int16_t>(id));
      break;
    case PanelAction::DeclarationBox: {
      const HWND panel = GamePanel();
      // DeclarationBoxChanges works out which boxes must follow the pressed one and returns how
      // many entries it filled. The array has room for two, so its rules may not yield more.
      BoxChange changes[2];
      const int n = DeclarationBoxChanges(id, IsDlgItemChecked(panel, id), changes);
      for (int i = 0; i < n; ++i) CheckDlgItem(panel, changes[i].id, changes[i].checked);
      break;
    }
    case PanelAction::Suggest:
      view->Suggest();
      break;
    case PanelAction::NewDeal:
      view->SetTableState(kStateDeal, 0);
      break;
    case PanelAction::KontraRe:
      view->SayKontraRe();
      break;
    case PanelAction::Replay:
      view->ReplayGame(true);
      break;
    case PanelAction::ClaimRest:
      PanelParts.claimRemainingTricks();
      break;
    case PanelAction::GiveUp:
      view->GiveUp(0, false, 0);
      break;
    case PanelAction::NextPairing:
      PanelParts.requestNextPairing();
      break;
    case PanelAction::NextGameDay:
      NextGameDay();
      break;
    case PanelAction::Reception:
      GoToReception();
      break;
    case PanelAction::Restaurant:
      // Only a true result refreshes the money line and the table; otherwise both stay as they
      // are.
      if (World().ShowRestaurantDialog(GlobalSessionState)) {
        if (WorldPanel* side = SidePanelObject()) side->UpdateMoneyLine();
        view->InvalidateWindow();
      }
      break;
    case PanelAction::RamschOnly:
      view->ToggleRamschOnly();
      break;
    case PanelAction::SuperSmallCards:
      // Zero becomes 1 and any other value becomes 0. There is no dialog to compare against here,
      // so the change flags are passed as true directly.
      if (GlobalSessionState != nullptr) {
        GlobalSessionState->superSmallCards = GlobalSessionState->superSmallCards != 0 ? 0 : 1;
        ApplyChangedSettings(true, true, true, false);
      }
      break;
    case PanelAction::RuleHints:
      if (GlobalDokoSettings != nullptr)
        GlobalDokoSettings->ruleHints = GlobalDokoSettings->ruleHints != 0 ? 0 : 1;
      break;
    case PanelAction::SuggestAnnouncement:
      SuggestAnnouncement(view);
      break;
    case PanelAction::Announce:
      // The argument comes from the route, since one action serves several ids. The installed hook
      // ignores a view that is not a four-player one; the same holds for previewSoloSort.
      PanelParts.announceFromMenu(view, route.argument);
      break;
    case PanelAction::PreviewSoloSort:
      PanelParts.previewSoloSort(view, route.argument);
      break;
    case PanelAction::Beep:
      PlayBeep();
      break;
    case PanelAction::ShowStatistics:
      PanelParts.showPlayerStatistics();
      break;
    case PanelAction::ShowLastTrick:
      PanelParts.showLastTrick();
      break;
    case PanelAction::ShowPlayedCards:
      PanelParts.showPlayedCards();
      break;
    case PanelAction::ShowResults:
      PanelParts.showResults();
      break;
    case PanelAction::ShowManualDeal:
      PanelParts.showManualDeal();
      break;
    case PanelAction::ShowCardHints:
      PanelParts.showCardPlayHints();
      break;
    case PanelAction::ShowGameDayTables:
      PanelParts.showGameDayTables();
      break;
    case PanelAction::ShowStandings:
      PanelParts.showStandings();
      break;
    case PanelAction::ShowCupRound:
      PanelParts.showCupRound();
      break;
    case PanelAction::ShowSessionWindow:
      PanelParts.showSessionWindow();
      break;
    case PanelAction::ShowOpenCards:
      PanelParts.showOpenCards(route.argument, route.argument);
      break;
    case PanelAction::ShowOpenCardsMarked:
      // The mark is set before the windows are shown, and it is all that sets this route apart
      // from ShowOpenCards.
      MarkOpenCardsShown(route.argument);
      PanelParts.showOpenCards(route.argument, route.argument);
      break;
  }
  // Every route that breaks out of the switch counts as handled, even Nothing, which only leaves
  // its journal line.
  return 1;
}
