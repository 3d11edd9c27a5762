#include "app/shell/startup.h"

#include <windows.h>
// after windows.h, which it needs
#include <shellapi.h>

#include "app/shell/game_controllers.h"
#include "app/shell/game_files.h"
#include "app/shell/game_session_wiring.h"
#include "app/shell/game_menu_state.h"
#include "app/shell/game_panels.h"
#include "app/shell/game_windows.h"
#include "app/shell/media_platform.h"
#include "app/shell/menu_commands.h"
#include "app/shell/table_links.h"
#include "club/game_session_link.h"
#include "club/league_session.h"
#include "club/net/club_connections.h"
#include "club/net/club_program.h"
#include "club/settings/club_settings.h"
#include "frame/app_folders.h"
#include "frame/frame_values.h"
#include "frame/game_settings.h"
#include "frame/main_loop_rules.h"
#include "frame/rooms.h"
#include "frame/session_state.h"
#include "frame/strings.h"
#include "frame/win32/cd_drives.h"
#include "frame/win32/command_journal.h"
#include "frame/win32/drawing.h"
#include "frame/win32/frame_hooks.h"
#include "frame/win32/game_menu_host.h"
#include "frame/win32/library_files.h"
#include "frame/win32/main_window.h"
#include "frame/win32/message_loop.h"
#include "frame/win32/web_pages.h"
#include "frame/win32/window_values.h"
#include "games/table_controller.h"
#include "platform/movie/movie_toolbox.h"
#include "resources/resource_ids.h"
#include "tables/table_view_base.h"
#include "tables/win32/extras_dialogs.h"
#include "tables/win32/fourplayer_settings_dialogs.h"
#include "tables/win32/info_windows.h"
#include "tables/win32/panel_hooks.h"
#include "tables/win32/pub_dialogs.h"
#include "tables/win32/skat_settings_dialogs.h"
#include "tables/win32/win32_pane_toolbox.h"
#include "tables/world_panel.h"
#include "world/pub_world.h"
#include "world/restaurant.h"

namespace {

constexpr char kMainClass[] = "DokoClass";
constexpr char kProgramTitle[] = "Halvik`s Kartenspiele";
// The English program names itself as its about box and its help menu do.
constexpr char kEnglishProgramTitle[] = "Halvik's Card Games";
constexpr UINT kTimerPeriodMs = 400;
// The list of the notes said for a page without an address.
constexpr int kNoWebPageList = 1000;

// The game panels as the main window reaches them: its keys, menu opening and activation, and every
// command that is not the frame's.
LRESULT CALLBACK SkatPanelWindowProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  return SkatPanelProc(w, m, wp, lp);
}
LRESULT CALLBACK DokoPanelWindowProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  return DokoPanelProc(w, m, wp, lp);
}
LRESULT CALLBACK SchafPanelWindowProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  return SchafPanelProc(w, m, wp, lp);
}
LRESULT CALLBACK BarePanelWindowProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  return BarePanelProc(w, m, wp, lp);
}

// Where the game panels, the table views, the pub world and the game session plug into the main window
// and the main loop.
bool InstallFrameHooks() {
  InstallWin32PaneToolbox();
  InstallInfoWindows();
  InstallInfoTestHook();
  InstallExtrasDialogs();
  OpenCommandJournal();
  InstallWin32TableLinks();
  InstallProgramMediaLink();
  Hooks.panelProcedures = {SkatPanelWindowProc, DokoPanelWindowProc, SchafPanelWindowProc,
                           BarePanelWindowProc};
  Hooks.tableViewGameIndex = [] {
    TableViewBase* view = TableView();
    return view != nullptr ? static_cast<int>(view->GetGameIndex()) : -1;
  };
  Hooks.tableViewTick = [](std::uint32_t now) {
    TableRestartHold hold;
    if (TableViewBase* view = TableView()) view->Tick(now, false);
  };
  Hooks.gameSessionTick = [] {
    if (TheGameSession().Exists()) TheGameSession().Tick();
  };
  Hooks.pollNetwork = [] { TheGameSession().PollNetwork(); };
  Hooks.filmSoundBusy = [] { return World().FilmSoundBusy(); };
  Hooks.commentSpoken = [] { return World().SpokenCommentCount() > 0; };
  Hooks.serviceFilms = [](HWND window) { World().ServiceFilms(window, WM_TIMER); };
  Hooks.saveCurrentGame = [] { SaveCurrentGame(); };
  Hooks.stopAllFilms = [] { World().StopAllFilms(); };
  Hooks.closeActiveGameWindow = CloseActiveGameWindow;
  Hooks.stopClubServer = [] { TheGameSession().StopClubServer(); };
  Hooks.updateMenuState = UpdateMenuState;
  Hooks.frameCommand = DispatchFrameCommand;
  return true;
}

// The pub's dialogs and the world that opens them.
bool InstallPubWorldOfProgram() {
  InstallPubDialogs();
  return true;
}

// The restaurant's texts in the Windows character set.
bool ConvertRestaurantTextsOnce() {
  ConvertRestaurantTexts();
  return true;
}

// The program's CD, where the sounds and films are looked for last and the films are installed from.
bool LookForCd() {
  LookForProgramCd();
  return true;
}

bool DetectInterfaceLanguage() {
  EnglishInterface =
      FindResourceA(InstanceHandle, MAKEINTRESOURCEA(IDR_ENGLISH_INTERFACE), RT_RCDATA) != nullptr;
  // The title the main window was made with names the German program ("Halvik`s Kartenspiele 1.08"); the
  // English one keeps the version after its own name.
  if (EnglishInterface && WindowTitle.rfind(kProgramTitle, 0) == 0) {
    WindowTitle = kEnglishProgramTitle + WindowTitle.substr(sizeof kProgramTitle - 1);
    if (MainWindow != nullptr) SetWindowTextA(MainWindow, WindowTitle.c_str());
  }
  return true;
}

bool BringMainWindowForward() {
  ShowWindow(MainWindow, SW_SHOW);
  SetForegroundWindow(MainWindow);
  return true;
}

bool GoOnUnlessQuitRequested() { return !IsQuitRequested(); }

// The session state with its defaults for this screen, and the game-choice, Doppelkopf and Schafkopf
// settings records. Without them nothing can be played: a failure ends the start.
bool CreateSessionObjects() {
  if (!CreateSessionAndSettings(GetSystemMetrics(SM_CXSCREEN))) {
    RequestQuit();
    return false;
  }
  InstallWin32GameMenuHost();
  Hooks.activeGameIndex = [] { return GetActiveGameIndex(false); };
  return true;
}

// The pairing library is optional: without it the game session makes its pairings itself.
bool LoadPairings() {
  LoadPairingLibrary(Win32LibraryFiles());
  return true;
}

bool TakeCurrentGameKind() {
  GetCurrentGameKind();
  return true;
}

// The card-deck and scene libraries. Without a deck or without any scene the room manager raises the quit
// request, which ends the start at the next check.
bool CreateRooms() {
  CreateRoomManager(Win32LibraryFiles());
  return true;
}

// 2 plays with the story, 1 at a plain table; a session state that names neither plays the story.
bool ChooseStoryMode() {
  if (GlobalSessionState->playMode == 0) GlobalSessionState->playMode = 2;
  StoryMode = GlobalSessionState->playMode == 2;
  return true;
}

// The table controllers of the three games; without memory for them nothing can be played.
bool CreateControllers() { return CreateTableControllers(GlobalSessionState); }

// A chosen deck that this interface cannot show is replaced by the first deck made for it.
bool CheckChosenDeck() {
  ReplaceUnusableDeck(*GlobalRoomManager, *GlobalSessionState);
  return true;
}

bool ApplySessionState() {
  GlobalSessionState->Apply();
  SkatController->ApplySettings(GlobalSessionState);
  return true;
}

bool TakeHostFlag() {
  HostFlag = (GlobalSessionState->serverMode & 0xff) != 0;
  return true;
}

// The sound library and the voices; without the library the program runs silently.
bool CreateSounds() {
  CreateProgramSoundManager();
  return true;
}

// The film player, before the room manager; without the movie toolbox no film starts.
bool CreateFilms() {
  CreateProgramFilmPlayer();
  return true;
}

bool StartFirstGame() {
  StartNewGame(true, true);
  return true;
}

// The first game may have changed the player count: the session's scene is chosen again for it.
bool SelectChosenScene() {
  std::int16_t scene = GlobalSessionState->sceneChoice;
  GlobalRoomManager->SelectScene(scene);
  GlobalSessionState->sceneChoice = scene;
  return true;
}

// The game session's club transport over the program's connections; the network thread wakes the main
// window's poll when something arrived (also beneath a modal box), so that it is taken at once, and what
// the server's peers do is written to the journal, never shown in a box.
bool InstallClubOfProgram() {
  LeagueSession* session = TheLeagueSession();
  if (session == nullptr) return true;
  InstallClubTransport(*session);
  TheClubConnections().wake = [] { PostMessageA(MainWindow, kNetworkPollMessage, 0, 0); };
  TheClubConnections().journal = [](const std::string& line) { JournalLine(line); };
  return true;
}

bool ShowUsageHintsAndIntro() {
  PanelParts.showUsageHints();
  if (StoryMode) PanelParts.showIntro();
  return true;
}

bool RestartGreeting() {
  if (WorldPanel* side = SidePanelObject()) side->SetGreetingDone(false);
  return true;
}

bool PlayerNamesInMenu() {
  UpdatePlayerMenuItems();
  return true;
}

struct StartStep {
  const char* what;
  bool (*run)();  // false ends the start early
};

// The start of the run, in order. The objects that later parts of the program make join at their places.
const StartStep kStartSteps[] = {
    {"frame hooks", InstallFrameHooks},
    {"the program's CD", LookForCd},
    {"settings dialogs", InstallSkatSettingsDialogs},
    {"four-player rules dialogs", InstallFourPlayerRulesDialogs},
    {"four-player settings dialogs", InstallFourPlayerSettingsDialogs},
    {"pub world", InstallPubWorldOfProgram},
    // The restaurant texts are converted before the language is known.
    {"restaurant texts", ConvertRestaurantTextsOnce},
    {"interface language", DetectInterfaceLanguage},
    {"main window shown", BringMainWindowForward},
    {"session state and settings records", CreateSessionObjects},
    {"pairing library", LoadPairings},
    {"current game kind", TakeCurrentGameKind},
    {"film player", CreateFilms},
    {"room manager with the card-deck and scene libraries", CreateRooms},
    {"quit requested while loading the libraries", GoOnUnlessQuitRequested},
    {"story mode", ChooseStoryMode},
    {"saved-game document", CreateGameDocument},
    {"table controllers", CreateControllers},
    {"deck check", CheckChosenDeck},
    {"session state applied", ApplySessionState},
    // Then the club settings and the game session.
    {"club settings", CreateClubSettings},
    {"game session", CreateGameSession},
    {"club server and client", InstallClubOfProgram},
    {"sound manager", CreateSounds},
    {"quit requested while building the objects", GoOnUnlessQuitRequested},
    {"host flag", TakeHostFlag},
    {"first game", StartFirstGame},
    {"chosen scene", SelectChosenScene},
    {"main window in front", BringMainWindowForward},
    {"usage hints and intro", ShowUsageHintsAndIntro},
    {"main window in front again", BringMainWindowForward},
    {"greeting of the side panel", RestartGreeting},
    {"player names in the window menu", PlayerNamesInMenu},
};

bool RegisterMainClass() {
  WNDCLASSA wc = {};
  wc.style = CS_BYTEALIGNWINDOW | CS_PARENTDC | CS_OWNDC | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = MainWindowProc;
  wc.cbClsExtra = 0;
  wc.cbWndExtra = sizeof(LONG_PTR);  // a user word; pointer-sized so 64-bit builds can keep one there
  wc.hInstance = InstanceHandle;
  wc.hIcon = LoadIconA(InstanceHandle, MAKEINTRESOURCEA(IDI_PROGRAM));
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszMenuName = "Dokomenu";
  wc.lpszClassName = kMainClass;
  return RegisterClassA(&wc) != 0;
}

void LoadMenuBars() {
  MenuBars.fill(nullptr);
  MenuBars[2] = LoadMenuA(InstanceHandle, "Schafmenu");
  MenuBars[0] = LoadMenuA(InstanceHandle, "Skatmenu");
  MenuBars[1] = LoadMenuA(InstanceHandle, "Dokomenu");
  CurrentMenuBar = MenuBars[0];
}

void SetUpFoldersAndPlatform() {
  char path[256] = {};
  const DWORD length = GetModuleFileNameA(nullptr, path, 255);
  ProgramPath.assign(path, length < 255 ? length : 255);
  InstallFolder = FolderOfProgram(ProgramPath);
  DataFolder = InstallFolder;
  OSVERSIONINFOA version = {};
  version.dwOSVersionInfoSize = sizeof(version);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  const bool queried = GetVersionExA(&version) != 0;
#pragma GCC diagnostic pop
  Platform =
      PlatformFlagsFromVersion(queried, version.dwPlatformId, version.dwMajorVersion, version.dwMinorVersion);
}

void StartMovieToolbox() {
  InstallProgramMovies();
  const bool initialized = movie::MovieToolbox::Initialize() == movie::kNoError;
  MovieToolboxReady = initialized && movie::MovieToolbox::Enter() == movie::kNoError;
}

// Without the movie toolbox the program runs without films; it offers the toolbox's download page.
void OfferMovieToolboxDownload() {
  const std::string text = LoadListString(1000, 262);
  const char* title = EnglishInterface ? kEnglishProgramTitle : kProgramTitle;
  if (MessageBoxA(nullptr, text.c_str(), title, MB_ICONQUESTION | MB_OKCANCEL) == IDOK)
    OpenWebPage(kMovieToolboxDownloadPage);
}

}  // namespace

const char* PageAddress(const WebPage& page) { return InLanguage(page, EnglishInterface); }

void OpenWebPage(const WebPage& page, int noPageNote) {
  const char* address = PageAddress(page);
  if (address == nullptr || *address == '\0') {
    JournalLine("web page none");
    ShowNoteAlert(kNoWebPageList, noPageNote);
    return;
  }
  JournalLine(std::string("shell open ") + address);
  ShellExecuteA(nullptr, "open", address, nullptr, nullptr, SW_SHOWNORMAL);
}

void StartApplication() {
  for (const StartStep& step : kStartSteps)
    if (!step.run()) return;
}

void StopMovieToolbox() {
  if (!MovieToolboxReady) return;
  movie::MovieToolbox::Leave();
  movie::MovieToolbox::Terminate();
  MovieToolboxReady = false;
}

bool InitializeApp(const std::string& title) {
  WindowTitle = title.substr(0, 255);
  if (!RegisterMainClass()) return false;
  StoryMode = true;
  LoadMenuBars();
  DesktopWindow = GetDesktopWindow();
  StartTopWindow = GetTopWindow(DesktopWindow);
  MainWindow = CreateWindowA(kMainClass, WindowTitle.c_str(), WS_OVERLAPPEDWINDOW, 1, 1, 630, 480, nullptr,
                             CurrentMenuBar, InstanceHandle, nullptr);
  if (MainWindow == nullptr) return false;
  SetDrawingPort(MainWindow);
  SetTimer(MainWindow, 0, kTimerPeriodMs, nullptr);
  SetWindowLongPtrA(MainWindow, GWLP_USERDATA, 0);
  SetFocus(MainWindow);
  SetUpFoldersAndPlatform();
  StartMovieToolbox();
  StartApplication();
  if (IsQuitRequested()) return false;
  UpdateMenuState();
  if (!MovieToolboxReady) OfferMovieToolboxDownload();
  return true;
}
