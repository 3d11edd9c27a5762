/*
 * Draws lines, frames and fills with GDI on one current port, whose window, context and pen are
 * kept in the shared drawing state. SetDrawingPort hands a window to the portable port table
 * together with Win32DrawingPlatform, through which contexts are fetched and released and windows
 * activated. InitDrawingState has to run first, as it sets up the port, the fonts and the
 * background brush, and DisposeDrawingState gives them back. Between BeginOffscreenDrawing and
 * EndOffscreenDrawing the same shape functions draw on a paint context instead. Without a current
 * context the shapes draw nothing, though the pen position still moves.
 */
#include "frame/win32/drawing.h"

#include "frame/services.h"
#include "frame/strings.h"
#include "frame/win32/controls.h"
#include "frame/win32/typed_resources.h"
#include "frame/win32/win32_services.h"

namespace {

constexpr COLORREF kBackgroundColor = RGB(239, 239, 239);
constexpr COLORREF kFrameColor = RGB(0, 0, 0);  // never changed

HBRUSH g_backgroundBrush = nullptr;

// Has no state of its own; it only turns the portable handles into system ones. A context fetched
// by GetWindowContext is to be released with the same window, as ReleaseDC requires.
class Win32DrawingPlatform : public DrawingPlatform {
 public:
  bool IsActiveWindow(WindowHandle window) override { return GetActiveWindow() == static_cast<HWND>(window); }
  // A port drawn on behind an open modal box or dialog stays behind it.
  void ActivateWindow(WindowHandle window) override {
    const HWND hwnd = static_cast<HWND>(window);
    if (!IsBehindModalWindow(hwnd)) SetActiveWindow(hwnd);
  }
  DeviceContextHandle GetWindowContext(WindowHandle window) override {
    return GetDC(static_cast<HWND>(window));
  }
  void ReleaseWindowContext(WindowHandle window, DeviceContextHandle context) override {
    ReleaseDC(static_cast<HWND>(window), static_cast<HDC>(context));
  }
};

Win32DrawingPlatform& WindowsDrawingPlatform() {
  static Win32DrawingPlatform platform;
  return platform;
}

DrawingState& State() { return CurrentDrawingState(); }

HDC Context() { return static_cast<HDC>(State().currentContext); }

// FillRect leaves out the right and bottom edges: a rectangle 0, 0, 10, 5 fills columns 0 to 9 and
// rows 0 to 4. A missing brush is possible for the background colour before InitDrawingState has
// made it.
void FillWith(const RectRecord& rect, HBRUSH brush) {
  const HDC dc = Context();
  if (dc == nullptr || brush == nullptr) return;
  const RECT r = ToRect(rect);
  FillRect(dc, &r, brush);
}

}  // namespace

void CollectInstalledFonts(HDC context);  // drawing_text.cpp
void DisposeTextFont();                   // drawing_text.cpp

RECT ToRect(const RectRecord& rect) {
  return RECT{static_cast<LONG>(rect.left), static_cast<LONG>(rect.top), static_cast<LONG>(rect.right),
              static_cast<LONG>(rect.bottom)};
}

RectRecord ToRectRecord(const RECT& rect) {
  return RectRecord{static_cast<std::int32_t>(rect.left), static_cast<std::int32_t>(rect.top),
                    static_cast<std::int32_t>(rect.right), static_cast<std::int32_t>(rect.bottom)};
}

HBRUSH InitDrawingState(HWND mainWindow) {
  // A window made again (tests make several) starts from a clean state: the first port is entry 0.
  if (State().ports.used > 0) ReleaseAllDrawingPorts(WindowsDrawingPlatform());
  ResetDrawingState();
  State().screen = RectRecord{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  // Must precede the font collection, which enumerates on the context selected here. Without a
  // usable window and thus without a context, the fonts are collected on the screen's.
  SetDrawingPort(mainWindow);
  CollectInstalledFonts(Context());
  SetDeckLibrary(nullptr);
  SetSceneLibrary(nullptr);
  Services().SeedRandom(SeedOfRun(Services().Milliseconds()));
  // Made once and used again when another main window is set up. It remains owned here, so the
  // caller must not delete it.
  if (g_backgroundBrush == nullptr) g_backgroundBrush = CreateSolidBrush(kBackgroundColor);
  return g_backgroundBrush;
}

void DisposeDrawingState() {
  DisposeTextFont();
  ReleaseAllDrawingPorts(WindowsDrawingPlatform());
  if (g_backgroundBrush != nullptr) DeleteObject(g_backgroundBrush);
  // Cleared so that a later InitDrawingState makes a new brush and FillRectBackground does not use
  // the deleted one.
  g_backgroundBrush = nullptr;
}

void SetDrawingPort(HWND window) {
  // A window that is gone (a port remembered across its closing) is no window to draw on.
  if (window == nullptr || !IsWindow(window)) return;
  SelectDrawingPort(WindowsDrawingPlatform(), window);
}

HWND GetDrawingPort(HWND* window) {
  const HWND port = static_cast<HWND>(State().currentPort);
  if (window != nullptr) *window = port;
  return port;
}

HDC GetDrawingDC() { return Context(); }

void BeginOffscreenDrawing(HDC context) { BeginOffscreen(context); }

void EndOffscreenDrawing() { EndOffscreen(WindowsDrawingPlatform()); }

bool IsOffscreenDrawing() { return State().offscreen; }

// Switches no context. Code that clears the flag for a while should read IsOffscreenDrawing first
// and put that value back.
void SetOffscreenDrawing(bool offscreen) { State().offscreen = offscreen; }

void ReleasePortWindow(HWND window) { ReleaseDrawingPort(WindowsDrawingPlatform(), window); }

void HideWindowByHandle(HWND window) { ShowWindow(window, SW_HIDE); }

// Knows only windows of the calling thread; null while another program is in front.
HWND GetFrontWindow() { return GetActiveWindow(); }

void ShowArrowCursor() { SetCursor(LoadCursorA(nullptr, IDC_ARROW)); }

// The position is held twice: in the drawing state, where text takes it from, and in the context,
// where LineTo starts. Drawing text moves only the first, so a line after text needs its own
// MovePenTo.
void MovePenTo(std::int16_t x, std::int16_t y) {
  State().penX = x;
  State().penY = y;
  if (Context() != nullptr) MoveToEx(Context(), x, y, nullptr);
}

// LineTo leaves out the end point: from (2, 5) to (6, 5) a one-pixel pen colours columns 2 to 5.
void DrawLineTo(std::int16_t x, std::int16_t y) {
  if (Context() != nullptr) LineTo(Context(), x, y);
  State().penX = x;
  State().penY = y;
}

void DrawColorLineTo(std::int16_t x, std::int16_t y) {
  const HDC dc = Context();
  if (dc != nullptr) {
    const ColorTriple& c = State().lineColor;
    const HPEN pen =
        CreatePen(PS_INSIDEFRAME, State().penWidth,
                  RGB(static_cast<BYTE>(c.red), static_cast<BYTE>(c.green), static_cast<BYTE>(c.blue)));
    // Sets plain overwriting for this line, whatever mix the context has; the old mix is put back
    // below.
    const int mix = SetROP2(dc, R2_COPYPEN);
    const HGDIOBJ old = SelectObject(dc, pen);
    LineTo(dc, x, y);
    // The pen has to leave the context before DeleteObject, since a pen still selected is not
    // deleted.
    SelectObject(dc, old);
    SetROP2(dc, mix);
    DeleteObject(pen);
  }
  State().penX = x;
  State().penY = y;
}

void FrameRectWithPen(const RectRecord& rect) {
  const HDC dc = Context();
  if (dc == nullptr) return;
  const RECT r = ToRect(rect);
  if (State().penWidth == 1) {
    FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    return;
  }
  const HPEN pen = CreatePen(PS_INSIDEFRAME, State().penWidth, kFrameColor);
  // XOR with black leaves the border pixels as they are, while the context's brush is XORed into
  // the inside. The same call again therefore cancels the first.
  const int mix = SetROP2(dc, R2_XORPEN);
  const HGDIOBJ old = SelectObject(dc, pen);
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
  SelectObject(dc, old);
  SetROP2(dc, mix);
  DeleteObject(pen);
}

void FillRectBlack(const RectRecord& rect) {
  FillWith(rect, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

void FillRectWhite(const RectRecord& rect) {
  FillWith(rect, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
}

void FillRectBackground(const RectRecord& rect) { FillWith(rect, g_backgroundBrush); }

void InvalidatePortRect(const void*, const RectRecord* rect) {
  const HWND port = GetDrawingPort();
  if (port == nullptr) return;
  if (rect == nullptr) {
    InvalidateRect(port, nullptr, TRUE);
    return;
  }
  const RECT r = ToRect(*rect);
  InvalidateRect(port, &r, TRUE);
}

void ValidatePortRect(const void*, const RectRecord& rect) {
  const HWND port = GetDrawingPort();
  // During a paint the area being painted is already taken care of by the paint itself.
  if (State().offscreen || port == nullptr) return;
  const RECT r = ToRect(rect);
  ValidateRect(port, &r);
}

void SetClipToRect(const RectRecord& rect) {
  const HDC dc = Context();
  if (dc == nullptr) return;
  const HRGN region = CreateRectRgn(rect.left, rect.top, rect.right, rect.bottom);
  // The context takes a copy, so the region can be deleted at once. The new clip replaces the old
  // one and lasts until another is set, so it also limits later drawing on the same context.
  SelectClipRgn(dc, region);
  DeleteObject(region);
}
