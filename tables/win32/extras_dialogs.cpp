#include "tables/win32/extras_dialogs.h"

#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <cstdlib>
#include <string>

#include "frame/controls_rules.h"
#include "frame/frame_values.h"
#include "frame/resource_routes.h"
#include "frame/session_state.h"
#include "frame/settings_records.h"
#include "frame/strings.h"
#include "frame/win32/bitmaps.h"
#include "frame/win32/controls.h"
#include "frame/win32/message_loop.h"
#include "frame/win32/web_pages.h"
#include "frame/win32/window_values.h"
#include "games/doko/doko_table_controller.h"
#include "games/schaf/schaf_table_controller.h"
#include "tables/beginner_hint_game.h"
#include "tables/beginner_hints.h"
#include "tables/doko/doko_table_view.h"
#include "tables/shortcut_name.h"
#include "tables/table_frame_link.h"
#include "tables/win32/game_window_slots.h"
#include "tables/win32/panel_hooks.h"
#include "world/pub_world.h"

namespace {

// ---- The beginner-hints window (1556).

constexpr int kHintsDialog = 1556;
constexpr int kHintsTextItem = 100;
constexpr int kIgnoredCommand = 232;

HWND g_hintWindow = nullptr;
std::string g_hintText;

INT_PTR CALLBACK BeginnerHintsWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  RecordInputMessage(window, message, wParam, lParam);
  switch (message) {
    case WM_INITDIALOG:
      // Enter and Esc close it like its button, as in any dialog.
      AddModelessDialog(window);
      return TRUE;
    case WM_DESTROY:
      RemoveModelessDialog(window);
      return FALSE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
        case IDCANCEL:
          DestroyWindow(window);
          if (g_hintWindow == window) g_hintWindow = nullptr;
          return TRUE;
        case kIgnoredCommand:
          return TRUE;
        default:
          return FALSE;
      }
    default:
      return FALSE;
  }
}

// The name of a game kind as the table view writes it.
std::string KindNameOfView(PaneBase* view, std::uint32_t kind, std::int16_t suit) {
  std::string name;
  if (auto* doko = dynamic_cast<DokoTableView*>(view)) doko->FormatGameKindName(name, kind, suit);
  return name;
}

void ComposeHint(int situation, DokoTableController& table, PaneBase* view, bool option) {
  DokoHintFacts facts(table, [view](std::uint32_t kind, std::int16_t suit) { return KindNameOfView(view, kind, suit); });
  BeginnerHints(situation, g_hintText, facts, option, false);
  SetDlgItemTextA(g_hintWindow, kHintsTextItem, g_hintText.c_str());
  // A new hint comes to the front (a dialog closed above the table may have left it behind), without
  // taking the keys from the table, and never above a dialog that is open.
  if (!IsBehindModalWindow(g_hintWindow))
    SetWindowPos(g_hintWindow, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void ShowHint(int situation, int closeFlag, TableController* controller, PaneBase* view, bool option) {
  auto* doko = dynamic_cast<DokoTableController*>(controller);
  auto* schaf = dynamic_cast<SchafTableController*>(controller);
  if (schaf != nullptr) doko = nullptr;
  if (g_hintWindow != nullptr) {
    if (closeFlag == 1) {
      DestroyWindow(g_hintWindow);
      g_hintWindow = nullptr;
    }
    if (controller == nullptr || g_hintWindow == nullptr) return;
    if (doko != nullptr) ComposeHint(situation, *doko, view, option);
    return;
  }
  // The switch is looked at only before the window opens.
  if (doko != nullptr && (doko->rules == nullptr || doko->rules->ruleHints == 0)) return;
  if (schaf != nullptr && (schaf->schafRules == nullptr || schaf->schafRules->ruleHints == 0)) return;
  if (doko == nullptr && schaf == nullptr) return;
  const HINSTANCE module = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(MainWindow, GWLP_HINSTANCE));
  g_hintWindow = CreateDialogParamA(module, MAKEINTRESOURCEA(kHintsDialog), MainWindow, BeginnerHintsWindowProc, 0);
  if (g_hintWindow == nullptr) return;
  // Shown without taking the keys from the table.
  ShowWindow(g_hintWindow, SW_SHOWNA);
  g_hintText.clear();
  if (doko != nullptr) ComposeHint(situation, *doko, view, option);
}

// ---- Pictures of the small dialogs, loaded as a dialog opens and released as it closes.

struct DialogPictures {
  static constexpr int kMost = 8;
  int items[kMost] = {};
  HBITMAP pictures[kMost] = {};
  int count = 0;
  void Load(HWND dialog, std::initializer_list<std::pair<int, int>> itemAndPicture) {
    const HDC dc = GetDC(dialog);
    for (auto [item, id] : itemAndPicture) {
      if (count == kMost) break;
      items[count] = item;
      pictures[count] = LoadDibFromResource(dc, id, true);
      ++count;
    }
    ReleaseDC(dialog, dc);
  }
  void Release() {
    for (int i = 0; i < count; ++i)
      if (pictures[i] != nullptr) DeleteObject(pictures[i]);
    count = 0;
  }
  bool Draw(HWND dialog, LPARAM lParam) {
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    for (int i = 0; item != nullptr && i < count; ++i) {
      if (static_cast<int>(item->CtlID) != items[i]) continue;
      FillRect(item->hDC, &item->rcItem, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
      if (pictures[i] != nullptr) {
        SelectAppPalette(item->hDC);
        DrawBitmapInItem(dialog, pictures[i], item);
      }
      return true;
    }
    return false;
  }
};

// ---- Usage hints (1007).

constexpr int kUsageHintsDialog = 1007;
constexpr int kUsageHintsPicture = 3014;
constexpr int kDoNotShowAgain = 201;

INT_PTR CALLBACK UsageHintsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* pictures = reinterpret_cast<DialogPictures*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      reinterpret_cast<DialogPictures*>(lParam)->Load(dialog, {{200, ProgramPictureOfInterface(kUsageHintsPicture)}});
      CenterWindowOnScreen(dialog);
      return TRUE;
    case WM_DRAWITEM:
      return pictures != nullptr && pictures->Draw(dialog, lParam);
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLORBTN:
      return WhiteDialogColour(wParam);
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        // Kept for the run: the settings are not read back at the next start.
        if (IsDlgButtonChecked(dialog, kDoNotShowAgain) == BST_CHECKED && GlobalSessionState != nullptr)
          GlobalSessionState->usageHintsShown = 1;
        EndDialog(dialog, IDOK);
        return TRUE;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, 0);
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

// ---- Intro (1006).

constexpr int kIntroDialog = 1006;
constexpr int kIntroPicture = 11419;
constexpr UINT kIntroTimer = 1;
constexpr UINT kIntroMilliseconds = 80000;
constexpr int kIntroEvent = 1500;

// The dialog's client area and its picture item take the picture's size, whatever the dialog units come to.
void FitDialogToPicture(HWND dialog, int item, HBITMAP picture) {
  BITMAP size{};
  if (picture == nullptr || GetObjectA(picture, sizeof size, &size) == 0) return;
  RECT frame{0, 0, size.bmWidth, size.bmHeight};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrA(dialog, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongPtrA(dialog, GWL_EXSTYLE)));
  SetWindowPos(dialog, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  MoveWindow(GetDlgItem(dialog, item), 0, 0, size.bmWidth, size.bmHeight, TRUE);
}

INT_PTR CALLBACK IntroProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* pictures = reinterpret_cast<DialogPictures*>(GetWindowLongPtrA(dialog, DWLP_USER));
  auto end = [&] {
    KillTimer(dialog, kIntroTimer);
    EndDialog(dialog, IDOK);
    return TRUE;
  };
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      reinterpret_cast<DialogPictures*>(lParam)->Load(dialog, {{200, ProgramPictureOfInterface(kIntroPicture)}});
      FitDialogToPicture(dialog, 200, reinterpret_cast<DialogPictures*>(lParam)->pictures[0]);
      CenterWindowOnScreen(dialog);
      SetTimer(dialog, kIntroTimer, kIntroMilliseconds, nullptr);
      SignalGameEvent(kIntroEvent, -1);
      return TRUE;
    case WM_DRAWITEM:
      return pictures != nullptr && pictures->Draw(dialog, lParam);
    case WM_CTLCOLORDLG:
      return WhiteDialogColour(wParam);
    case WM_TIMER:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      return end();
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL || LOWORD(wParam) == 200) return end();
      return FALSE;
    default:
      return FALSE;
  }
}

// ---- Suit names (1011).

constexpr int kSuitNameDialog = 1011;
constexpr int kManualChoice = 200;
constexpr int kFirstSuitButton = 201;
constexpr int kLastSuitButton = 212;
// Per suit (Karo, Herz, Pik, Kreuz): its first button and how many it has.
constexpr int kGroupFirst[4] = {201, 203, 206, 210};
constexpr int kGroupSize[4] = {2, 3, 4, 3};
// Each suit's two pictures: beside its French name the French sign, the one the tables show (3020 Karo to
// 3023 Kreuz), beside its German name the German sign (3043 Schellen, 3045 Rot, 3047 Grün, 3049 Eichel).
constexpr int kFrenchSuitPictures = 3020;
constexpr int kGermanSuitPictures = 3043;
constexpr int kFirstSuitPictureItem = 221;  // 221 and 222 the Karo's, up to 227 and 228 the Kreuz's

void EnableSuitButtons(HWND dialog, bool enable) {
  for (int id = kFirstSuitButton; id <= kLastSuitButton; ++id) EnableWindow(GetDlgItem(dialog, id), enable);
}

INT_PTR CALLBACK SuitNameProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* pictures = reinterpret_cast<DialogPictures*>(GetWindowLongPtrA(dialog, DWLP_USER));
  SessionState* s = GlobalSessionState;
  switch (message) {
    case WM_INITDIALOG: {
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      auto* p = reinterpret_cast<DialogPictures*>(lParam);
      for (int suit = 0; suit < 4; ++suit)
        p->Load(dialog, {{kFirstSuitPictureItem + 2 * suit, kFrenchSuitPictures + suit},
                         {kFirstSuitPictureItem + 2 * suit + 1, kGermanSuitPictures + 2 * suit}});
      const bool manual = s != nullptr && s->suitNameChoice[0] != 0;
      CheckDlgButton(dialog, kManualChoice, manual ? BST_CHECKED : BST_UNCHECKED);
      EnableSuitButtons(dialog, manual);
      for (int g = 0; g < 4; ++g) {
        int value = s != nullptr ? s->suitNameChoice[g + 1] : 1;
        if (value < 1 || value > kGroupSize[g]) value = 1;
        CheckRadioButton(dialog, kGroupFirst[g], kGroupFirst[g] + kGroupSize[g] - 1, kGroupFirst[g] + value - 1);
      }
      CenterWindowOnScreen(dialog);
      return TRUE;
    }
    case WM_DRAWITEM:
      return pictures != nullptr && pictures->Draw(dialog, lParam);
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kManualChoice:
          EnableSuitButtons(dialog, IsDlgButtonChecked(dialog, kManualChoice) == BST_CHECKED);
          return TRUE;
        case IDOK:
          if (s != nullptr) {
            s->suitNameChoice[0] = IsDlgButtonChecked(dialog, kManualChoice) == BST_CHECKED ? 1 : 0;
            for (int g = 0; g < 4; ++g)
              for (int k = 0; k < kGroupSize[g]; ++k)
                if (IsDlgButtonChecked(dialog, kGroupFirst[g] + k) == BST_CHECKED)
                  s->suitNameChoice[g + 1] = static_cast<std::int16_t>(k + 1);
          }
          DialogAccepted = true;
          EndDialog(dialog, IDOK);
          return TRUE;
        case IDCANCEL:
          DialogAccepted = false;
          EndDialog(dialog, 0);
          return TRUE;
        default:
          return FALSE;
      }
    default:
      return FALSE;
  }
}

// ---- Strength comparison (1012), the manual and the shortcut.

constexpr int kComparisonDialog = 1012;
constexpr int kComparisonOnline = 203;
constexpr int kComparisonInManual = 204;
constexpr int kFirstComparisonPicture = 1450;  // the charts of Skat, Doppelkopf and Schafkopf
// The online comparison and manual: the program has none (no address), and says so.
constexpr WebPage kComparisonPage = kNoWebPage;
constexpr WebPage kManualPage = kNoWebPage;
constexpr int kPagesList = 1000;
constexpr int kManualMissing = 294;     // "Das Handbuch liegt nicht im Ordner des Programms: ^1 ..."
constexpr int kNoOnlineComparison = 296;
constexpr int kNoViewer = 297;           // the page ^1 is there, but no program here shows it
constexpr INT_PTR kShellOpenFailed = 32;  // the shell's results up to 32 are failures

// Opens a document of the program's folder by its full path, so that a file of the same name in the
// current folder is never opened instead; false when the shell did not find it. When the document is there
// but the shell could not show it (no program for it on this machine), a note names the file, so that the
// person can open it. The journal names the document and what the shell said.
bool OpenProgramDocument(HWND owner, const std::string& relative) {
  const std::string path = InstallFolder + relative;
  const auto result = reinterpret_cast<INT_PTR>(ShellExecuteA(owner, "open", path.c_str(), nullptr,
                                                              InstallFolder.c_str(), SW_SHOWNORMAL));
  const bool found = result != SE_ERR_FNF && result != SE_ERR_PNF;
  FrameLink().Journal("shell open " + path + (found ? " found " : " missing ") + std::to_string(result));
  if (found && result <= kShellOpenFailed) ShowNoteAlertFor(owner, kPagesList, kNoViewer, path);
  return found;
}

INT_PTR CALLBACK ComparisonProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* pictures = reinterpret_cast<DialogPictures*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      reinterpret_cast<DialogPictures*>(lParam)->Load(
          dialog, {{200, ProgramPictureOfInterface(kFirstComparisonPicture)},
                   {201, ProgramPictureOfInterface(kFirstComparisonPicture + 1)},
                   {202, ProgramPictureOfInterface(kFirstComparisonPicture + 2)}});
      CenterWindowOnScreen(dialog);
      return TRUE;
    case WM_DRAWITEM:
      return pictures != nullptr && pictures->Draw(dialog, lParam);
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kComparisonOnline:
          if (HasAddress(kComparisonPage))
            OpenWebPage(kComparisonPage);
          else
            ShowNoteAlertFor(dialog, kPagesList, kNoOnlineComparison);
          return TRUE;
        case kComparisonInManual:
          if (!OpenProgramDocument(dialog, InLanguage(kComparisonDocument, EnglishInterface)) &&
              !OpenProgramDocument(dialog, InLanguage(kComparisonManualDocument, EnglishInterface)))
            ShowNoteAlertFor(dialog, kPagesList, kManualMissing,
                             InstallFolder + InLanguage(kComparisonDocument, EnglishInterface));
          return TRUE;
        case IDOK:
        case IDCANCEL:
          EndDialog(dialog, IDOK);
          return TRUE;
        default:
          return FALSE;
      }
    default:
      return FALSE;
  }
}

template <class Proc>
void RunPictureDialog(int id, Proc proc) {
  DialogPictures pictures;
  ShowModalDialog(MainWindow, id, proc, reinterpret_cast<LPARAM>(&pictures));
  pictures.Release();
}

// What a shortcut says (filled by the caller).
struct ShortcutDescription {
  std::string target;
  std::string description;
  std::string arguments;
  std::string workingFolder;
  std::string iconPath;
  std::int32_t iconIndex = 0;
  std::int32_t showCommand = 0;
  std::uint16_t hotKey = 0;
};

// Owns a shell link for its lifetime, with the component library started around it.
class ShellLinkWriter {
 public:
  ShellLinkWriter() {
    initialised_ = SUCCEEDED(CoInitialize(nullptr));
    created_ = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                reinterpret_cast<void**>(&link_));
  }
  ~ShellLinkWriter() {
    if (link_ != nullptr) link_->Release();
    if (initialised_) CoUninitialize();
  }
  ShellLinkWriter(const ShellLinkWriter&) = delete;
  ShellLinkWriter& operator=(const ShellLinkWriter&) = delete;

  int WriteShortcut(const std::string& folder, const ShortcutDescription& d) {
    if (link_ == nullptr || FAILED(created_)) return -1;
    link_->SetPath(d.target.c_str());
    link_->SetDescription(d.description.c_str());
    link_->SetArguments(d.arguments.c_str());
    link_->SetWorkingDirectory(d.workingFolder.c_str());
    link_->SetIconLocation(d.iconPath.c_str(), d.iconIndex);
    link_->SetHotkey(d.hotKey);
    link_->SetShowCmd(d.showCommand);
    IPersistFile* file = nullptr;
    if (FAILED(link_->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) || file == nullptr) return -1;
    const std::string name = ShortcutFileName(folder, d.target);
    wchar_t wide[520] = {};
    MultiByteToWideChar(CP_ACP, 0, name.c_str(), -1, wide, 519);
    const HRESULT saved = file->Save(wide, FALSE);
    file->Release();
    return SUCCEEDED(saved) ? 1 : -1;
  }

 private:
  bool initialised_ = false;
  HRESULT created_ = E_FAIL;
  IShellLinkA* link_ = nullptr;
};

int WriteShortcutFile(const std::string& folder, const ShortcutDescription* d) {
  if (d == nullptr) return -1;
  ShellLinkWriter writer;
  return writer.WriteShortcut(folder, *d);
}

// The current user's desktop, by the system's known-folder query.
std::string FindDesktopFolder() {
  PWSTR wide = nullptr;
  std::string folder;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Desktop, 0, nullptr, &wide)) && wide != nullptr) {
    char path[MAX_PATH * 2] = {};
    if (WideCharToMultiByte(CP_ACP, 0, wide, -1, path, sizeof path - 1, nullptr, nullptr) > 0) folder = path;
  }
  CoTaskMemFree(wide);
  return folder;
}

constexpr int kShortcutList = 1000;
constexpr int kShortcutQuestion = 287;
constexpr int kShortcutFailed = 286;

int CreateProgramShortcut(const std::string& workingFolder, const std::string& target) {
  const std::string desktop = FindDesktopFolder();
  ShortcutDescription d;
  d.target = target;
  d.workingFolder = workingFolder;
  const int result = desktop.empty() ? -1 : WriteShortcutFile(desktop, &d);
  if (result == 1) {
    FrameLink().Journal("shortcut " + ShortcutFileName(desktop, target));
    return 1;
  }
  return static_cast<int>(ShowStopAlert(kShortcutList, kShortcutFailed));
}

}  // namespace

bool ShowUsageHintsDialog() {
  SessionState* s = GlobalSessionState;
  if (s == nullptr || s->usageHintsShown == 1) return false;
  RunPictureDialog(kUsageHintsDialog, UsageHintsProc);
  if (HWND panel = GamePanel()) InvalidateRect(panel, nullptr, TRUE);
  return true;
}

void ShowIntroDialog() {
  RunPictureDialog(kIntroDialog, IntroProc);
  StopSound();
}

void ShowSuitNameDialog() { RunPictureDialog(kSuitNameDialog, SuitNameProc); }

void ShowStrengthComparisonDialog() { RunPictureDialog(kComparisonDialog, ComparisonProc); }

void CreateDesktopShortcutCommand() {
  if (!AskOkCancel(kShortcutList, kShortcutQuestion)) return;
  CreateProgramShortcut(InstallFolder, ProgramPath);
}

void OpenManual(HWND owner, int, int) {
  const char* manual = InLanguage(kManualDocument, EnglishInterface);
  if (OpenProgramDocument(owner, manual)) return;
  if (HasAddress(kManualPage))
    OpenWebPage(kManualPage);
  else
    ShowNoteAlertFor(owner, kPagesList, kManualMissing, InstallFolder + manual);
}

void InstallExtrasDialogs() {
  InstallBeginnerHints(ShowHint);
  PanelParts.showManualDeal = ShowManualDealDialog;
  PanelParts.showSuitNameDialog = ShowSuitNameDialog;
  PanelParts.showStrengthComparison = ShowStrengthComparisonDialog;
  PanelParts.createDesktopShortcut = CreateDesktopShortcutCommand;
  PanelParts.openManual = OpenManual;
  // The start-up dialogs; a test run of the program can keep them away (TISCHRUND_START_DIALOGS=0).
  const char* start = std::getenv("TISCHRUND_START_DIALOGS");
  if (start == nullptr || std::string(start) != "0") {
    PanelParts.showUsageHints = [] { ShowUsageHintsDialog(); };
    PanelParts.showIntro = ShowIntroDialog;
  }
}
