#include "app/shell/game_files.h"

#include <new>

#include "app/shell/game_controllers.h"
#include "app/shell/game_menu_state.h"
#include "app/shell/game_windows.h"
#include "frame/frame_values.h"
#include "frame/game_document.h"
#include "frame/game_settings.h"
#include "frame/main_loop_rules.h"
#include "frame/session_state.h"
#include "frame/win32/command_journal.h"
#include "frame/win32/game_file_dialogs.h"
#include "games/table_controller.h"
#include "tables/table_view_base.h"
#include "tables/win32/panel_hooks.h"
#include "world/pub_world.h"

namespace {

Win32GameFileDialogs g_dialogs;

bool SaveGameOfView(TableViewBase* view, int game) {
  if (GlobalDocument == nullptr || view == nullptr) return false;
  // A table whose game the files cannot hold yet, or whose view cannot come back from a file, is not saved.
  if (GlobalDocument->TableOfGame(game) == nullptr || !view->ComesBackFromFile()) {
    NotYetAvailable();
    return false;
  }
  if (TableController* controller = ControllerOfGame(game)) GlobalDocument->SetScoreList(controller->GetScoreList());
  GlobalDocument->SetGameKind(static_cast<std::int16_t>(game));
  if (!GlobalDocument->Save(view->StateByte(), false, false)) {
    JournalLine("game file not saved");
    return false;
  }
  JournalLine(std::string("game file saved ") + GlobalDocument->path);
  // The table's title names the file now.
  view->UpdateTitle();
  return true;
}

}  // namespace

bool CreateGameDocument() {
  auto* document = new (std::nothrow) SavedGameDocument;
  if (document == nullptr) {
    RequestQuit();
    return false;
  }
  GlobalDocument = document;
  document->BindDialogs(&g_dialogs);
  document->dialogGame = [] { return GetActiveGameIndex(false); };
  PanelParts.saveGame = SaveGameOfView;
  PanelParts.closeDocument = [] {
    if (GlobalDocument != nullptr) GlobalDocument->CloseIfOpen();
  };
  PanelParts.documentGameKind = [](int game) {
    if (GlobalDocument != nullptr) GlobalDocument->SetGameKind(static_cast<std::int16_t>(game));
  };
  PanelParts.documentScoreList = [](int game) {
    TableController* controller = ControllerOfGame(game);
    if (GlobalDocument != nullptr && controller != nullptr) GlobalDocument->SetScoreList(controller->GetScoreList());
  };
  return true;
}

void NewGameDocument() {
  if (GlobalDocument == nullptr || !GlobalDocument->hasFile) return;
  JournalLine(std::string("game file left ") + GlobalDocument->path);
  GlobalDocument->CloseIfOpen();
  if (TableViewBase* view = TableView()) view->UpdateTitle();
}

void OpenGameFileCommand() {
  if (GlobalDocument == nullptr) return;
  StopAllFilms();
  if (!SaveBeforeLeavingTable()) return;
  if (GlobalDocument->Open(false) != GameFileOpen::kRead) {
    JournalLine("game file not opened: " + GlobalDocument->RefusalReason());
    return;
  }
  // The running table gives way without asking again: what was to be saved is saved.
  GameChanged = false;
  if (!CloseActiveGameWindow(true)) {
    GlobalDocument->DropReadFile();
    JournalLine("game file not opened: the table cannot close now");
    return;
  }
  const std::int16_t game = GlobalDocument->ReadGameKind();
  GlobalDocument->TakeReadFile();
  const std::int16_t viewState = GlobalDocument->header.viewState;
  // The file's way of play is the program's now (TakePlayMode): its table opens at the plain table or in the pub.
  JournalLine(std::string("game file opened ") + GlobalDocument->path + " game " + std::to_string(game) +
              " state " + std::to_string(viewState) + (StoryMode ? " pub" : " plain table"));
  if (game >= 0) {
    ChooseGameOfNextTable(game);
    StartSavedGame(viewState);
  } else {
    // A file without a game brings its settings only: a new table starts with them.
    StartNewGame(true, true);
  }
  UpdatePlayerMenuItems();
  UpdateMenuState();
}
