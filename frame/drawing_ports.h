// Drawing ports: the drawing code selects a window as the current port and draws on it, as on the
// earlier platform, instead of passing device contexts around. This is the bookkeeping behind that: the
// port table with one kept device context and one remembered font per window, the offscreen mode of
// painting, the pen and the colours. The Windows side (frame/win32/drawing.h) supplies the windows and
// device contexts through DrawingPlatform and does the drawing.
#pragma once

#include <array>
#include <cstdint>

#include "frame/drawing_text.h"
#include "frame/geometry.h"
#include "frame/services.h"

// A device context of the platform, opaque here (a HDC in the program).
using DeviceContextHandle = void*;

// Three 16-bit colour components, of which 0..255 are used.
struct ColorTriple {
  std::uint16_t red = 0;
  std::uint16_t green = 0;
  std::uint16_t blue = 0;
};

// What choosing a port needs of the window system.
class DrawingPlatform {
 public:
  virtual ~DrawingPlatform() = default;
  virtual bool IsActiveWindow(WindowHandle window) = 0;
  virtual void ActivateWindow(WindowHandle window) = 0;
  virtual DeviceContextHandle GetWindowContext(WindowHandle window) = 0;
  virtual void ReleaseWindowContext(WindowHandle window, DeviceContextHandle context) = 0;
};

constexpr int kPortTableSize = 40;

struct PortEntry {
  WindowHandle window = nullptr;  // none: a free entry
  DeviceContextHandle context = nullptr;
  FontDescription font;
};

// The port table: entry 0 is the first port, the main window, which neither saves nor restores a font.
struct PortTable {
  std::array<PortEntry, kPortTableSize> entries{};
  std::int16_t used = 0;  // entries ever used; never shrinks, freed entries are reused first
};

struct DrawingState {
  WindowHandle currentPort = nullptr;
  DeviceContextHandle currentContext = nullptr;
  bool offscreen = false;  // drawing goes to a painting context; ports cannot change meanwhile
  std::int16_t penX = 0;
  std::int16_t penY = 0;
  std::int16_t penWidth = 1;
  ColorTriple lineColor;
  RectRecord screen;
  PortTable ports;
  // A context got for a window when the port table was full: used, not kept, released at the next change.
  WindowHandle unkeptWindow = nullptr;
  DeviceContextHandle unkeptContext = nullptr;
};

DrawingState& CurrentDrawingState();
// Back to the start: no port, no context, pen width 1, black lines, an empty port table.
void ResetDrawingState();

// Makes the window the current port (ignored while offscreen or for no window). The current font
// description is saved into the port being left and restored from the port being entered (not for
// entry 0); a window without an entry gets one with a context of its own, or, when all 40 are in use, two
// beeps and a context that is not kept.
void SelectDrawingPort(DrawingPlatform& platform, WindowHandle window);
// The window's entry in the port table, or -1.
int PortEntryOf(WindowHandle window);
// Releases the context kept for the window and frees its entry; a window that was the current port is it
// no more.
void ReleaseDrawingPort(DrawingPlatform& platform, WindowHandle window);
// Releases every kept context and empties the table (the end of the run).
void ReleaseAllDrawingPorts(DrawingPlatform& platform);

// Drawing goes to the given context (a painting context) until EndOffscreen; a second start beeps and the
// second context replaces the first.
void BeginOffscreen(DeviceContextHandle context);
// Offscreen ends with no current port and no current context: the caller selects a port again.
void EndOffscreen(DrawingPlatform& platform);

void SetPenSize(std::int16_t width, std::int16_t height);
void SetForeColorTriple(const ColorTriple& color);
void GetForeColorTriple(const void* ignored, ColorTriple& color);
void SetColorTriple(ColorTriple& color, std::uint16_t red, std::uint16_t green, std::uint16_t blue);
