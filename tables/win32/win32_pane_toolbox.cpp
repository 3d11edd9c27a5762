/*
 * Carries out the panes' portable drawing, window and control calls with GDI and user32. Portable
 * code holds pictures, windows and clip regions as untyped handles, which are cast back here just
 * before use. Drawing goes to the context of the current drawing port, so a caller chooses the
 * port first and then draws. The object keeps no state of its own; the port, the pen position and
 * the main windows are globals of the frame.
 */
#include "tables/win32/win32_pane_toolbox.h"

#include <windows.h>

#include "frame/resource_routes.h"
#include "frame/win32/bitmaps.h"
#include "frame/win32/controls.h"
#include "frame/win32/drawing.h"
#include "frame/win32/library_files.h"
#include "frame/win32/typed_resources.h"
#include "frame/win32/window_values.h"
#include "tables/pane_toolbox.h"

namespace {

HBITMAP Bitmap(PictureHandle picture) { return static_cast<HBITMAP>(picture); }
HWND Window(WindowHandle window) { return static_cast<HWND>(window); }
// Asked for anew at each use, since the port may have changed in between. It can be null, which
// the methods that call GDI directly test for first.
HDC Context() { return GetDrawingDC(); }

class Win32PaneToolbox : public PaneToolbox {
 public:
  PictureHandle LoadPicture(int id) override {
    return LoadTypedResource(kTypePict, static_cast<std::int16_t>(id)).picture;
  }
  PictureHandle FindPicture(int id) override { return Win32LibraryFiles().LoadPictureQuietly(id); }
  // The portable side keeps only the bare handle, so a picture resource record is built around it
  // to release it the same way as other loaded resources.
  void ReleasePicture(PictureHandle picture) override {
    ResourceData data;
    data.picture = Bitmap(picture);
    ReleaseResourceData(data, kPictureResource);
  }
  RectRecord PictureBounds(PictureHandle picture) override {
    RectRecord bounds;
    GetBitmapBounds(Bitmap(picture), bounds);
    return bounds;
  }

  // The leading :: matters in the methods named like a frame function: without it they would call
  // themselves without end.
  WindowHandle GetDrawingPort() override { return ::GetDrawingPort(); }
  void SetDrawingPort(WindowHandle window) override { ::SetDrawingPort(Window(window)); }
  void BringWindowFront(WindowHandle window) override { BringWindowToTop(Window(window)); }
  // A null window, or a failed query, yields an empty rectangle at 0,0.
  RectRecord ClientRect(WindowHandle window) override {
    RECT r{};
    if (window != nullptr) GetClientRect(Window(window), &r);
    return ToRectRecord(r);
  }

  void DrawPicture(PictureHandle picture, std::int32_t x, std::int32_t y) override {
    if (picture != nullptr) DrawPictureAtPoint(nullptr, Bitmap(picture), x, y);
  }
  void DrawPictureInRect(PictureHandle picture, const RectRecord& rect) override {
    if (picture != nullptr) DrawBitmapStretched(Context(), Bitmap(picture), ToRect(rect));
  }
  // The brush is made only once a context is known to exist and is deleted after use, so no GDI
  // object is left behind. FillRect leaves out the right and bottom edges: a rectangle from 0 to
  // 10 covers pixels 0 to 9.
  void FillRectColour(const RectRecord& rect, std::uint8_t red, std::uint8_t green, std::uint8_t blue) override {
    const HDC dc = Context();
    if (dc == nullptr) return;
    const HBRUSH brush = CreateSolidBrush(RGB(red, green, blue));
    const RECT r = ToRect(rect);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
  }
  void FillRectWhite(const RectRecord& rect) override { ::FillRectWhite(rect); }
  void FillRectBackground(const RectRecord& rect) override { ::FillRectBackground(rect); }
  void FrameRect(const RectRecord& rect) override { FrameRectWithPen(rect); }
  // R2_NOT inverts the pixels under the pen whatever its colour, so a second call with the same
  // rectangle removes the frame again. The null brush leaves the inside untouched.
  void InvertFrame(const RectRecord& rect) override {
    const HDC dc = Context();
    if (dc == nullptr) return;
    const int mix = SetROP2(dc, R2_NOT);
    const HGDIOBJ brush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    const HGDIOBJ pen = SelectObject(dc, GetStockObject(BLACK_PEN));
    Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom);
    // The context outlives this call, so its former pen, brush and drawing mode go back in.
    SelectObject(dc, pen);
    SelectObject(dc, brush);
    SetROP2(dc, mix);
  }
  void InvalidateRect(const RectRecord* rect) override { InvalidatePortRect(nullptr, rect); }
  void ValidateRect(const RectRecord& rect) override { ValidatePortRect(nullptr, rect); }
  std::int32_t MeasureText(const std::string& text) override { return ::MeasureText(text.c_str()); }
  void DrawTextAtPen(const std::string& text, std::int32_t x, std::int32_t y) override {
    // Text starts at the pen position, so the pen has to move first. Coordinates are cut to 16
    // bits here.
    MovePenTo(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
    ::DrawTextAtPen(text.c_str(), false);
  }

  // GetClipRgn copies into a region that must already exist, hence the 1 by 1 placeholder. The
  // state is 1 if a clip region was copied, 0 if the context had none and -1 on failure. Only with
  // 1 does the handle hold the former clip; with 0 it is still the placeholder, and selecting it
  // would clip drawing to one pixel. The caller owns the region and gives it back through
  // DeleteClipRegion.
  ClipRegionHandle SaveClipRegion(std::int32_t& state) override {
    const HRGN region = CreateRectRgn(0, 0, 1, 1);
    state = region != nullptr && Context() != nullptr ? GetClipRgn(Context(), region) : -1;
    return region;
  }
  void ExcludeClientFromClip(WindowHandle window) override {
    RECT r{};
    if (Context() != nullptr && GetClientRect(Window(window), &r))
      ExcludeClipRect(Context(), r.left, r.top, r.right, r.bottom);
  }
  // A null region removes the clipping altogether. GDI selects a copy, so the caller still owns
  // the region afterwards and may delete it.
  std::int32_t SelectClipRegion(ClipRegionHandle region) override {
    if (Context() == nullptr) return -1;
    // The answer of the clip query: 1 a region, 0 none, -1 failure.
    return SelectClipRgn(Context(), static_cast<HRGN>(region)) == ERROR ? -1 : 1;
  }
  void ClipToRect(const RectRecord& rect) override { SetClipToRect(rect); }
  void DeleteClipRegion(ClipRegionHandle region) override { DeleteObject(static_cast<HRGN>(region)); }

  // Measures that cannot be taken keep the values DesktopMeasures starts with.
  DesktopMeasures Desktop() override {
    DesktopMeasures m;
    RECT desktop{}, top{};
    if (DesktopWindow != nullptr && GetWindowRect(DesktopWindow, &desktop)) {
      m.desktopWidth = desktop.right - desktop.left;
      m.desktopHeight = desktop.bottom - desktop.top;
    }
    // The handle may outlast its window, so IsWindow is asked before the window is measured.
    if (StartTopWindow != nullptr && IsWindow(StartTopWindow) && GetWindowRect(StartTopWindow, &top)) {
      m.topWidth = top.right - top.left;
      m.topHeight = top.bottom - top.top;
      m.topVisible = IsWindowVisible(StartTopWindow) != 0;
    }
    return m;
  }
  void ShowStartTopWindow(bool show) override {
    if (StartTopWindow != nullptr && IsWindow(StartTopWindow))
      ShowWindow(StartTopWindow, show ? SW_SHOW : SW_HIDE);
  }

  std::string ProgramTitle() override { return WindowTitle; }
  std::string MainWindowTitle() override {
    // A title longer than 255 characters is cut to fit, and without a main window the result is an
    // empty string.
    char title[256] = {};
    if (MainWindow != nullptr) GetWindowTextA(MainWindow, title, sizeof(title));
    return title;
  }
  void SetMainWindowTitle(const std::string& title) override {
    if (MainWindow != nullptr) SetWindowTextA(MainWindow, title.c_str());
  }
  bool IsMainWindowActive() override { return GetActiveWindow() == MainWindow; }

  void DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override {
    MovePenTo(static_cast<std::int16_t>(x1), static_cast<std::int16_t>(y1));
    DrawLineTo(static_cast<std::int16_t>(x2), static_cast<std::int16_t>(y2));
  }
  std::int32_t ReadControlValue(std::int32_t control) override { return ::ReadControlValue(control); }
  void WriteControlValue(std::int32_t control, std::int32_t value) override {
    ::WriteControlValue(control, value);
  }
  std::int32_t ReadControlMaximum(std::int32_t control) override { return ::ReadControlMaximum(control); }
  void WriteControlMaximum(std::int32_t control, std::int32_t maximum) override {
    ::WriteControlMaximum(control, maximum);
  }
  void SetItemText(WindowHandle dialog, int item, const std::string& text) override {
    SetDlgItemTextA(Window(dialog), item, text.c_str());
  }
  void ClearComboBox(WindowHandle dialog, int item) override { ::ClearComboBox(Window(dialog), item); }
  void AddComboText(WindowHandle dialog, int item, const std::string& text) override {
    SendDlgItemMessageA(Window(dialog), item, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  RectRecord ItemRect(WindowHandle dialog, int item) override {
    RECT r{};
    const HWND control = GetDlgItem(Window(dialog), item);
    if (control == nullptr || !GetWindowRect(control, &r)) return {};
    // GetWindowRect answers in screen coordinates; this turns them into the dialog's client
    // coordinates. A RECT is laid out as two points, hence the count of 2.
    MapWindowPoints(nullptr, Window(dialog), reinterpret_cast<POINT*>(&r), 2);
    return ToRectRecord(r);
  }
  std::int32_t DialogFrameWidth(bool withScroll) override { return GetDialogFrameWidth(withScroll); }
  std::int32_t DialogFrameHeight(bool withScroll, bool withMenu) override {
    return GetDialogFrameHeight(withScroll, withMenu);
  }
};

}  // namespace

void InstallWin32PaneToolbox() {
  // Static because only its address is handed over: the object has to live as long as the panes
  // use it.
  static Win32PaneToolbox toolbox;
  InstallPaneToolbox(&toolbox);
}
