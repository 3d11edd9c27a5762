#include "app/shell/game_windows.h"

#include <new>

#include "app/shell/game_controllers.h"
#include "app/shell/game_files.h"
#include "app/shell/game_menu_state.h"
#include "app/shell/game_panels.h"
#include "club/game_session_link.h"
#include "frame/frame_values.h"
#include "frame/game_settings.h"
#include "frame/game_start_rules.h"
#include "frame/main_loop_rules.h"
#include "frame/session_state.h"
#include "frame/strings.h"
#include "frame/win32/controls.h"
#include "frame/win32/drawing.h"
#include "frame/win32/window_values.h"
#include "games/table_controller.h"
#include "tables/game_table_view.h"
#include "tables/open_cards_pane.h"
#include "tables/win32/panel_hooks.h"
#include "tables/world_panel.h"
#include "world/pub_world.h"

namespace {

// The question whether to save the running game (string 1251).
constexpr int kSaveQuestionList = 1000, kSaveQuestionItem = 251;
// The panel with no game: the smallest main window.
constexpr int kBareMainWidth = 182;
constexpr int kBareMainHeight = 100;

HWND& SlotWindow(int slot) { return GameWindowSlots.windows[static_cast<std::size_t>(slot)]; }
PaneBase*& SlotObject(int slot) { return GameWindowSlots.objects[static_cast<std::size_t>(slot)]; }

HWND CreatePanel(int kind) {
  switch (kind) {
    case 0: {
      const HWND panel = CreateDialogParamA(InstanceHandle, MAKEINTRESOURCEA(kSkatPanelDialog), MainWindow,
                                            SkatPanelProc, 0);
      if (panel != nullptr) PrepareSkatPanelDialog(panel);
      return panel;
    }
    case 1:
    case 2: {
      const HWND panel = CreateDialogParamA(
          InstanceHandle, MAKEINTRESOURCEA(kind == 1 ? kDokoPanelDialog : kSchafPanelDialog), MainWindow,
          kind == 1 ? DokoPanelProc : SchafPanelProc, 0);
      if (panel != nullptr) PreparePanelDialog(panel);
      return panel;
    }
    default:
      return nullptr;
  }
}

RECT ClientOf(HWND window) {
  RECT r{};
  GetClientRect(window, &r);
  return r;
}

}  // namespace

void FitMainWindowToPanel(HWND panel) {
  const RECT client = ClientOf(panel);
  ResizeWindowTo(MainWindow, GetDialogFrameWidth(false) + client.right + 2,
                 GetDialogFrameHeight(false, true) + client.bottom + 5);
}

namespace {

// The next side panel starts a new player (the run's first table, "Neues Spiel").
bool g_newPlayer = true;
// The state of the view of a game that a file brought back, until its table opens; -1 none.
constexpr std::int16_t kNoSavedState = -1;
std::int16_t g_savedViewState = kNoSavedState;

}  // namespace

void RequestNewPlayer() { g_newPlayer = true; }

int GetCurrentGameKind() {
  const int kind = GetActiveGameIndex(true);
  CurrentGameKind = static_cast<std::int16_t>(kind);
  return kind;
}

void CreateGameTable(bool reset, bool show) {
  if (GamePanel() != nullptr) {
    BringWindowToTop(GamePanel());
    SetDrawingPort(GamePanel());
    return;
  }
  if (reset && GlobalSessionState != nullptr) GlobalSessionState->surchargeBits = 0;
  const int kind = GetCurrentGameKind();
  if (kind < 0 || kind > 2) {
    const HWND bare =
        CreateDialogParamA(InstanceHandle, MAKEINTRESOURCEA(kSkatPanelDialog), MainWindow, BarePanelProc, 0);
    if (bare == nullptr) return;
    PreparePanelDialog(bare);
    // Kept in the panel's slot, so that it can be closed like any panel.
    SlotWindow(kPanelSlot) = bare;
    ResizeWindowTo(MainWindow, kBareMainWidth, kBareMainHeight);
    return;
  }
  const HWND panel = CreatePanel(kind);
  if (panel == nullptr) {
    PlayBeep();
    return;
  }
  CurrentGameKind = static_cast<std::int16_t>(kind);
  RECT onScreen{};
  GetWindowRect(panel, &onScreen);
  MainClientOrigin.x = static_cast<std::uint16_t>(onScreen.left);
  MainClientOrigin.y = static_cast<std::uint16_t>(onScreen.top);
  if (!show) ShowWindow(panel, SW_HIDE);
  SetDrawingPort(panel);
  SlotWindow(kPanelSlot) = panel;
  ActivateGameMenu(kind);

  auto* side = new (std::nothrow) WorldPanel;
  if (side != nullptr) {
    // A new player comes with the run's first table and with "Neues Spiel" only: a game switch or a
    // restart after the settings keeps the money and the body.
    side->Init(GlobalSessionState, GlobalDokoSettings, GlobalSchafSettings, panel, g_newPlayer);
    g_newPlayer = false;
    SlotObject(kSidePanelSlot) = side;
    SlotWindow(kSidePanelSlot) = panel;
  }

  PanelParts.documentGameKind(kind);
  TableViewBase* view = MakeTableWindow(kind);
  if (view == nullptr) {
    RequestQuit();
    return;
  }
  // Kept in its slot at once: a quit request below leaves nothing behind that is not owned.
  SlotObject(kPanelSlot) = view;
  const std::int16_t savedState = g_savedViewState;
  if (savedState != kNoSavedState) {
    view->OpenSaved(ControllerOfGame(kind), GlobalSessionState, panel, side);
  } else {
    view->Open(ControllerOfGame(kind), GlobalSessionState, panel, side);
  }
  PanelParts.documentScoreList(kind);
  if (IsQuitRequested()) return;

  if (side != nullptr) side->SetTableView(view);
  view->ApplyChosenRoom();
  PlaceWindowFromSettings(panel, kPanelSlot);
  RectRecord table;
  view->GetTableRect(table);
  SetWindowPos(panel, nullptr, 0, 0, table.right - table.left, table.bottom - table.top + 1,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  if (show) ShowWindow(panel, SW_SHOW);
  EnableWindow(panel, TRUE);
  TheGameSession().SetTableView(view, false);
  FitMainWindowToPanel(panel);
  SetFocus(MainWindow);
}

void ChooseGameOfNextTable(int game) {
  if (GlobalGameChoice != nullptr) {
    for (int i = 0; i < kGameTitleCount; ++i) {
      GlobalGameChoice->chosenGame[i] = i == game ? 1 : 0;
      GlobalGameChoice->inputGame[i] = i == game ? 1 : 0;
    }
  }
  if (GlobalSessionState != nullptr) GlobalSessionState->startGameIndex = static_cast<std::int16_t>(game);
}

void StartNewGame(bool newGame, bool show) {
  // A new table holds nothing to save until its game changes (a deal, a room entered, the settings).
  GameChanged = false;
  if (!GameOpen) TheGameSession().ClearNameList();
  GameOpen = true;
  if (GlobalSessionState != nullptr && GlobalDokoSettings != nullptr &&
      ApplyNewGameDefaults(*GlobalSessionState, *GlobalDokoSettings))
    ShowNoteAlert(1000, 180);
  if (newGame && GlobalSessionState != nullptr) {
    SessionState& s = *GlobalSessionState;
    const HostingState after = HostingForNewGame({s.sessionMode, s.serverMode, HostFlag}, StoryMode);
    s.sessionMode = after.sessionMode;
    s.serverMode = after.serverMode;
    HostFlag = after.hostFlag;
    // A new game starts a new session round: the own player may join it again, also after a closed game
    // of a session that had started.
    if ((s.serverMode != 0 || (StoryMode && HostFlag)) && !TheGameSession().IsClubServerTable())
      TheGameSession().Start(false);
  }
  CreateGameTable(newGame, show);
  if (IsQuitRequested()) return;
  if (GlobalSessionState != nullptr && GlobalSessionState->screenClass == 0)
    RelayoutGameWindows(false, false, false);
  if (!TheGameSession().IsClubServerTable()) StartSessionRound(newGame);
}

void StartSavedGame(std::int16_t viewState) {
  if (GlobalSessionState != nullptr) {
    // The file brought its session mode (a single table, a league, a cup): that mode runs the game, not the
    // one the settings asked for before the file was opened, until the player changes it.
    SessionState& s = *GlobalSessionState;
    const HostingState after = HostingForSavedGame({s.sessionMode, s.serverMode, HostFlag}, StoryMode);
    s.serverMode = after.serverMode;
    HostFlag = after.hostFlag;
  }
  g_savedViewState = viewState < 0 ? static_cast<std::int16_t>(kStateBeforeDeal) : viewState;
  StartNewGame(false, true);
  g_savedViewState = kNoSavedState;
  // The table's windows stand: the view goes where the game stood.
  if (TableViewBase* view = TableView()) view->ResumeSaved(viewState);
  // Nothing has changed since the file was saved.
  GameChanged = false;
}

bool CloseGameWindow(HWND window, bool) {
  if (World().SpokenCommentCount() > 0 || NestedWaits > 0) return false;
  if (window != nullptr && window == GamePanel()) {
    StopSound();
    StopAllFilms();
    if (GameOpen) {
      if (!SaveBeforeLeavingTable()) return false;
      PanelParts.closeDocument();
      GameOpen = false;
    }
    for (int slot = kGameWindowSlotCount - 1; slot >= 0; --slot) {
      const HWND slotWindow = SlotWindow(slot);
      if (slotWindow == nullptr) continue;
      // The side panel lives on the game panel: it goes with it.
      if (slot != kSidePanelSlot) DestroyWindow(slotWindow);
      ClearGameWindowSlot(slot);
    }
    if (SkatController != nullptr) SkatController->NewScoreList();
    TheGameSession().SetTableView(nullptr, false);
    NetworkTableActive = false;
    ClientMode = false;
    // Without a table the title names the program alone.
    if (MainWindow != nullptr) SetWindowTextA(MainWindow, WindowTitle.c_str());
  } else {
    for (int slot = kGameWindowSlotCount - 1; slot >= 0; --slot) {
      if (window == nullptr || SlotWindow(slot) != window) continue;
      if (slot != kSidePanelSlot) {
        ClearOpenCardsMark(SlotObject(slot));
        DestroyWindow(window);
      }
      ClearGameWindowSlot(slot);
      break;
    }
  }
  SetDrawingPort(GetActiveWindow());
  return true;
}

bool CloseActiveGameWindow(bool all) {
  StopSound();
  const HWND active = GetActiveWindow();
  if (all || (active != nullptr && active == GamePanel())) {
    for (int slot = 0; slot < kGameWindowSlotCount; ++slot) {
      const HWND window = SlotWindow(slot);
      if (window != nullptr && !CloseGameWindow(window, true)) return false;
    }
    return true;
  }
  for (int slot = 0; slot < kGameWindowSlotCount; ++slot)
    if (active != nullptr && SlotWindow(slot) == active) return CloseGameWindow(active, false);
  return true;
}

void CloseAllSecondaryWindows() {
  for (int slot = 1; slot < kGameWindowSlotCount; ++slot)
    if (slot != kSidePanelSlot && SlotWindow(slot) != nullptr) CloseGameWindow(SlotWindow(slot), true);
}

void CloseResultWindows() {
  for (int slot : {kOpenCardsSlot1, kOpenCardsSlot2, kOpenCardsSlot3, kPlayedCardsSlot})
    if (SlotWindow(slot) != nullptr) CloseGameWindow(SlotWindow(slot), false);
}

void CloseEmptyOpenCardsWindows() {
  const TableViewBase* view = TableView();
  if (view == nullptr) return;
  const bool marked = view->openCardsMarks[0] || view->openCardsMarks[1] || view->openCardsMarks[2];
  if (marked && GlobalSessionState != nullptr && GlobalSessionState->sessionMode == kLearningMode) return;
  for (int slot : {kOpenCardsSlot1, kOpenCardsSlot2, kOpenCardsSlot3}) {
    auto* pane = dynamic_cast<OpenCardsPane*>(SlotObject(slot));
    if (SlotWindow(slot) != nullptr && pane != nullptr && !pane->ShowsAnyCard()) CloseGameWindow(SlotWindow(slot), false);
  }
}

void GoToReception() {
  if (GamePanel() == nullptr) return;
  for (int slot = 1; slot <= 15; ++slot)
    if (SlotWindow(slot) != nullptr) CloseGameWindow(SlotWindow(slot), true);
  if (TableViewBase* view = TableView()) {
    view->LeaveRoom();
    // Once the table stands in the anteroom (or the cemetery) the room's game is over: a save there is a new
    // file, never the one the room's game came from.
    if (!StateChangesTheGame(view->StateByte())) NewGameDocument();
  }
}

LeavingTableFacts CurrentLeavingFacts() {
  LeavingTableFacts facts;
  facts.gameOpen = GameOpen;
  facts.gameChanged = GameChanged;
  if (TableViewBase* view = TableView()) {
    facts.tableView = true;
    facts.viewHoldsGame = view->HasGameState();
    facts.tableState = view->StateByte();
  }
  return facts;
}

bool SaveBeforeLeavingTable() {
  if (!LeavingLosesAGame(CurrentLeavingFacts())) return true;
  bool yes = false;
  if (!AskSaveCurrentGame(yes)) return false;
  return !yes || SaveCurrentGame();
}

bool AskSaveCurrentGame(bool& yes) {
  // No table, or a table without a game on it (not dealt, the anteroom, the cemetery): nothing to ask.
  if (!TableHoldsAGame(CurrentLeavingFacts())) {
    yes = false;
    return true;
  }
  // "Soll das aktuelle Spiel gespeichert werden?", titled as every question ("Frage", "Question").
  const AlertResult answer = AskYesNoCancel(kSaveQuestionList, kSaveQuestionItem);
  yes = answer == AlertResult::Yes;
  return answer != AlertResult::Cancel;
}

bool SaveCurrentGame() {
  TableViewBase* view = TableView();
  if (view == nullptr) return false;
  SavePostponed = false;
  // The anteroom and the cemetery hold no game: no file is made of them.
  if (!StateChangesTheGame(view->StateByte())) return false;
  if (NestedWaits > 0) {
    SavePostponed = true;
    return false;
  }
  const int game = view->GetGameIndex();
  if (game < 0 || game > 2) {
    // A game that no file can hold: the player is told, and nothing counts as saved.
    ShowNoteAlert(1503, 55);
    return false;
  }
  if (!PanelParts.saveGame(view, game)) return false;
  GameChanged = false;
  return true;
}

void ShowOpenCardsWindows(int seat) {
  TableViewBase* view = TableView();
  if (view == nullptr) return;
  const bool anyShown = view->openCardsMarks[0] || view->openCardsMarks[1] || view->openCardsMarks[2];
  if (anyShown && GlobalSessionState != nullptr && GlobalSessionState->sessionMode == kLearningMode) {
    PanelParts.showOpenCards(1, 1);
    PanelParts.showOpenCards(2, 2);
    if (view->GetSeatCount() > 3) PanelParts.showOpenCards(3, 3);
    return;
  }
  PanelParts.showOpenCards(view->GetSeatCount() > 3 ? 1 : seat, seat);
}
