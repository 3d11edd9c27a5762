// Window and menu operations, the modal-dialog runner and the input recorder.
#include "frame/strings.h"
#include "frame/win32/controls.h"
#include "frame/win32/drawing.h"
#include "frame/win32/window_values.h"

namespace {

// Counts the terminating zero, so the buffer handed to GetWindowTitle must hold at least 255
// bytes; its size cannot be checked there.
constexpr int kTitleRoom = 255;  // 254 characters and the terminating zero

// Asked of the system on each call and not kept, so changed display settings count from the next
// call on.
FrameMetrics SystemFrameMetrics() {
  FrameMetrics m;
  m.dialogFrameWidth = GetSystemMetrics(SM_CXDLGFRAME);
  m.dialogFrameHeight = GetSystemMetrics(SM_CYDLGFRAME);
  m.captionHeight = GetSystemMetrics(SM_CYCAPTION);
  m.menuHeight = GetSystemMetrics(SM_CYMENU);
  m.verticalScrollWidth = GetSystemMetrics(SM_CXVSCROLL);
  m.horizontalScrollHeight = GetSystemMetrics(SM_CYHSCROLL);
  return m;
}

// The high bit says that the key is down; the low bit is the toggle state and is masked off.
// GetKeyState follows the messages this thread has taken from its queue, so the answer fits the
// message being handled.
bool IsHeld(int key) { return (GetKeyState(key) & 0x8000) != 0; }

}  // namespace

// The dialog template comes from the module of the owner as passed, while the window that really
// owns the dialog is chosen by ModalOwner. A null owner gives no module and so -1, which is also
// what DialogBoxParamA returns when it cannot make the dialog.
INT_PTR ShowModalDialog(HWND owner, int dialogId, DLGPROC procedure, LPARAM parameter) {
  const auto module =
      owner != nullptr ? reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(owner, GWLP_HINSTANCE)) : nullptr;
  if (module == nullptr || procedure == nullptr) return -1;
  const INT_PTR result = DialogBoxParamA(module, MAKEINTRESOURCEA(dialogId), ModalOwner(owner), procedure, parameter);
  RepaintUncovered();
  return result;
}

void RepaintUncovered() {
  // Not inside a paint (a box that the painting itself put up), and not twice over.
  static bool repainting = false;
  if (repainting || IsOffscreenDrawing() || MainWindow == nullptr || !IsWindow(MainWindow)) return;
  repainting = true;
  // Without RDW_INVALIDATE nothing new is marked: just the areas already waiting for a repaint are
  // painted, and that before the call returns.
  RedrawWindow(MainWindow, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  repainting = false;
}

// Starts at the window's owner, so a window does not count as owned by itself. The walk ends at
// the first window without an owner.
bool IsOwnedBy(HWND window, HWND owner) {
  for (HWND w = GetWindow(window, GW_OWNER); w != nullptr; w = GetWindow(w, GW_OWNER))
    if (w == owner) return true;
  return false;
}

namespace {

// A window of this thread that is shown and takes input, above `root` in the chain of owners.
bool HoldsRoot(HWND window, HWND root) {
  // The thread test matters for the walk in ModalOwner, which also meets windows of other
  // programs.
  return window != nullptr && window != root && IsWindowVisible(window) && IsWindowEnabled(window) &&
         GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId() && IsOwnedBy(window, root);
}

}  // namespace

// Example: the main window is disabled by box A, and A by box B. A is passed over because it is
// disabled, B is returned, and the new dialog stacks on B. If no such box is found, the wanted
// owner is returned although it is disabled.
HWND ModalOwner(HWND wanted) {
  const HWND root = wanted != nullptr ? GetAncestor(wanted, GA_ROOT) : nullptr;
  if (root == nullptr || IsWindowEnabled(root)) return wanted;
  // A modal box or dialog holds the window: the new one stacks on the box that takes input now. It is
  // normally the active window; while the program is in the background, the first one from the top.
  const HWND active = GetActiveWindow();
  if (HoldsRoot(active, root)) return active;
  // GetTopWindow with null starts at the top of the stacking order of the top-level windows, so
  // the uppermost match wins.
  for (HWND window = GetTopWindow(nullptr); window != nullptr; window = GetWindow(window, GW_HWNDNEXT))
    if (HoldsRoot(window, root)) return window;
  return wanted;
}

// The screen rectangle is the one InitDrawingState stored, so that must have run before. The size
// stays, and the zeros passed for it are ignored.
void CenterWindowOnScreen(HWND window) {
  RECT r{};
  if (!GetWindowRect(window, &r)) return;
  const RectRecord centred = CenteredOn(ToRectRecord(r), CurrentDrawingState().screen);
  SetWindowPos(window, nullptr, centred.left, centred.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// A stock brush belongs to the system, so neither the dialog nor the caller has to delete it.
INT_PTR WhiteDialogColour(WPARAM context) {
  SetBkMode(reinterpret_cast<HDC>(context), TRANSPARENT);
  return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
}

int GetDialogFrameWidth(bool withScroll) { return DialogFrameWidth(SystemFrameMetrics(), withScroll); }

int GetDialogFrameHeight(bool withScroll, bool withMenu) {
  return DialogFrameHeight(SystemFrameMetrics(), withScroll, withMenu);
}

// Width and height are those of the whole window, frame and caption included; the top-left corner
// stays.
void ResizeWindowTo(HWND window, int width, int height) {
  SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void BringWindowFront(HWND window) { BringWindowToTop(window); }

bool IsBehindModalWindow(HWND window) {
  const HWND root = GetAncestor(window, GA_ROOT);
  // A handle that is no window has no root and counts as behind, so it is not activated.
  if (root == nullptr || !IsWindowEnabled(root)) return true;
  const HWND active = GetActiveWindow();
  if (active == nullptr || active == root) return false;
  // A disabled direct owner marks the active window as modal. Example: a dialog has disabled the
  // main window; an information window with its own enabled top-level window is then still behind
  // that dialog.
  const HWND owner = GetWindow(active, GW_OWNER);
  return owner != nullptr && !IsWindowEnabled(owner);
}

int GetWindowTitle(HWND window, char* buffer) {
  if (buffer == nullptr) return 0;
  // Emptied first, so that the caller finds a valid empty string when the title cannot be read.
  // The result 0 does not tell the two cases apart.
  buffer[0] = '\0';
  return GetWindowTextA(window, buffer, kTitleRoom);
}

void SetWindowTitle(HWND window, const char* text) { SetWindowTextA(window, text); }

// When the read fails, the rectangle is still written, with four zeros.
bool GetClientRectOrBeep(HWND window, RectRecord& rect) {
  RECT r{};
  const bool read = GetClientRect(window, &r) != 0;
  if (!read) PlayBeep();
  rect = ToRectRecord(r);
  return read;
}

RectRecord CopyClientRect(HWND window, RectRecord& rect) {
  RECT r{};
  GetClientRect(window, &r);
  rect = ToRectRecord(r);
  return rect;
}

int CountMenuEntries(HMENU menu) { return GetMenuItemCount(menu); }

void EnableMenuCommand(HMENU menu, int commandId, bool enable) {
  if (!IsMenuCommandSwitchable(commandId)) return;
  EnableMenuItem(menu, static_cast<UINT>(commandId), MF_BYCOMMAND | (enable ? MF_ENABLED : MF_GRAYED));
}

void CheckMenuCommand(HMENU menu, int commandId, bool checked) {
  CheckMenuItem(menu, static_cast<UINT>(commandId), MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

InputEvent InputEventOf(UINT message, WPARAM, LPARAM lParam) {
  InputEvent e;
  e.shift = IsHeld(VK_SHIFT);
  e.ctrl = IsHeld(VK_CONTROL);
  // Filled for every message, but a position only for the mouse ones: client coordinates, except
  // for WM_NCMOUSEMOVE, which carries screen coordinates.
  e.x = LOWORD(lParam);
  e.y = HIWORD(lParam);
  switch (message) {
    case WM_KEYDOWN:
      e.kind = InputKind::KeyDown;
      // Entry 0 is F1 and entry 9 is F10; for other messages the entries keep their initial
      // values.
      for (int k = 0; k < 10; ++k) e.functionKeys[static_cast<std::size_t>(k)] = IsHeld(VK_F1 + k);
      break;
    case WM_INITDIALOG:
      e.kind = InputKind::DialogInit;
      break;
    case WM_MOUSEMOVE:
      e.kind = InputKind::MouseMove;
      break;
    case WM_LBUTTONDOWN:
    // In a window class that asks for double clicks, the second press of a quick pair arrives as
    // this message instead of WM_LBUTTONDOWN, so it must count as a press too.
    case WM_LBUTTONDBLCLK:
      e.kind = InputKind::LeftDown;
      break;
    case WM_LBUTTONUP:
      e.kind = InputKind::LeftUp;
      break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
      e.kind = InputKind::OtherButton;
      break;
    case WM_NCMOUSEMOVE:
      e.kind = InputKind::NonClientMouseMove;
      break;
    default:
      e.kind = InputKind::Other;
      break;
  }
  return e;
}

bool RecordInputMessage(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
  return RecordInput(InputEventOf(message, wParam, lParam));
}

// Asks for the state at this moment and not that of the message queue, so a loop that takes no
// messages still sees the release. GetAsyncKeyState reports physical buttons, hence the choice of
// key below.
bool IsMouseStillDown() {
  // The live state of the logical left button, also when the buttons are swapped.
  const int button = GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON;
  return (GetAsyncKeyState(button) & 0x8000) != 0;
}
