// What the panes need of the drawing toolbox and the window system: pictures by 'PICT' number, the
// current drawing port with its shapes and text, window rectangles, clip regions, the desktop measures of
// the taskbar rule and the main window's title. The program installs the Windows toolbox at start-up
// (tables/win32/); tests install a fake that records what was drawn. Until one is installed a neutral
// toolbox answers: no pictures, nothing drawn.
#pragma once

#include <cstdint>
#include <string>

#include "frame/geometry.h"
#include "frame/services.h"
#include "frame/session_state.h"
#include "tables/scene_layout.h"

// A picture of the toolbox (a bitmap in the program), opaque here.
using PictureHandle = CardPictureHandle;
// A clip region of the platform, opaque here.
using ClipRegionHandle = void*;

class PaneToolbox {
 public:
  virtual ~PaneToolbox() = default;

  // 'PICT' id as the toolbox loads it: a missing picture outside the scene range shows "Pict fehlt: ".
  virtual PictureHandle LoadPicture(int id) { return nullptr; }
  // The same without any report of a missing picture.
  virtual PictureHandle FindPicture(int id) { return nullptr; }
  virtual void ReleasePicture(PictureHandle picture) {}
  // 0, 0, width, height.
  virtual RectRecord PictureBounds(PictureHandle picture) { return {}; }

  virtual WindowHandle GetDrawingPort() { return nullptr; }
  virtual void SetDrawingPort(WindowHandle window) {}
  virtual void BringWindowFront(WindowHandle window) {}
  virtual RectRecord ClientRect(WindowHandle window) { return {}; }

  // On the current port.
  virtual void DrawPicture(PictureHandle picture, std::int32_t x, std::int32_t y) {}
  // The picture stretched over the rectangle.
  virtual void DrawPictureInRect(PictureHandle picture, const RectRecord& rect) {}
  // A rectangle filled with a colour (red, green, blue 0 to 255).
  virtual void FillRectColour(const RectRecord& rect, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {}
  virtual void FillRectWhite(const RectRecord& rect) {}
  virtual void FillRectBackground(const RectRecord& rect) {}
  // A frame of the drawing state's pen width: one pixel black, wider ones inverting.
  virtual void FrameRect(const RectRecord& rect) {}
  // A one-pixel frame drawn in the inverting mix with no fill: drawn twice at one place it is gone.
  virtual void InvertFrame(const RectRecord& rect) {}
  // Marks the rectangle (none: the whole client area) for repainting with erase.
  virtual void InvalidateRect(const RectRecord* rect) {}
  virtual void ValidateRect(const RectRecord& rect) {}
  // Text in the current font (frame/drawing_text.h): its width, and drawn from the pen at (x, y), the
  // pen's y being the text's base line.
  virtual std::int32_t MeasureText(const std::string& text) { return 0; }
  virtual void DrawTextAtPen(const std::string& text, std::int32_t x, std::int32_t y) {}

  // Clip regions of the current port: a new region holding the current clip (state 1 there was one, 0
  // none, -1 the query failed), the window's client area taken out of the clip, a region selected again,
  // and drawing kept within a rectangle.
  virtual ClipRegionHandle SaveClipRegion(std::int32_t& state) {
    state = -1;
    return nullptr;
  }
  virtual void ExcludeClientFromClip(WindowHandle window) {}
  virtual std::int32_t SelectClipRegion(ClipRegionHandle region) { return -1; }
  virtual void ClipToRect(const RectRecord& rect) {}
  virtual void DeleteClipRegion(ClipRegionHandle region) {}

  virtual DesktopMeasures Desktop() { return {}; }
  virtual void ShowStartTopWindow(bool show) {}

  // The program's title (the frame's WindowTitle), and the main window's.
  virtual std::string ProgramTitle() { return {}; }
  virtual std::string MainWindowTitle() { return {}; }
  virtual void SetMainWindowTitle(const std::string& title) {}
  virtual bool IsMainWindowActive() { return true; }

  // ---- The information windows.
  // A line on the current port from one point to the other.
  virtual void DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {}
  // Controls by number: below 1000 a combo box of the current port's dialog, 0x400 + slot and 0x800 + slot
  // the vertical and horizontal scroll bar of a game window. Values of combo boxes are 1-based.
  virtual std::int32_t ReadControlValue(std::int32_t control) { return 0; }
  virtual void WriteControlValue(std::int32_t control, std::int32_t value) {}
  virtual std::int32_t ReadControlMaximum(std::int32_t control) { return 0; }
  virtual void WriteControlMaximum(std::int32_t control, std::int32_t maximum) {}
  // Dialog items of a window.
  virtual void SetItemText(WindowHandle dialog, int item, const std::string& text) {}
  virtual void ClearComboBox(WindowHandle dialog, int item) {}
  virtual void AddComboText(WindowHandle dialog, int item, const std::string& text) {}
  // The item's rectangle in the dialog's client coordinates.
  virtual RectRecord ItemRect(WindowHandle dialog, int item) { return {}; }
  // The frame that a window of the information windows adds to its client size.
  virtual std::int32_t DialogFrameWidth(bool withScroll) { return 0; }
  virtual std::int32_t DialogFrameHeight(bool withScroll, bool withMenu) { return 0; }
};

PaneToolbox& Toolbox();
// None puts the neutral toolbox back.
void InstallPaneToolbox(PaneToolbox* toolbox);
