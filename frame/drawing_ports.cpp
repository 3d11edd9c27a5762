/*
 * Decides which device context drawing goes to, all in the one state g_drawing. Selecting a window
 * makes it the current port and looks up its context in the port table, or fetches and enters one;
 * the text font is saved with the port being left and restored with the one being entered. A
 * window that finds the table full gets a single unkept context that lasts until drawing moves on.
 * Between BeginOffscreen and EndOffscreen the offscreen context stays current and port selection
 * is ignored.
 */
#include "frame/drawing_ports.h"

#include "frame/strings.h"

namespace {

DrawingState g_drawing;

// The context got without an entry is given back as soon as drawing moves elsewhere.
void ReleaseUnkept(DrawingPlatform& platform) {
  // Both fields are cleared afterwards, so a further call does nothing and no context is given
  // back twice.
  if (g_drawing.unkeptContext != nullptr)
    platform.ReleaseWindowContext(g_drawing.unkeptWindow, g_drawing.unkeptContext);
  g_drawing.unkeptWindow = nullptr;
  g_drawing.unkeptContext = nullptr;
}

// Entry 0 and the -1 of a window without an entry are passed over: neither keeps a font of its
// own.
void SaveFontInto(int entry) {
  if (entry >= 1)
    CopyLogFont(g_drawing.ports.entries[static_cast<std::size_t>(entry)].font, CurrentTextState().current);
}

// Holes left by released windows are filled first. Otherwise the table grows by one, and the
// caller must fill the new entry at once, since used already counts it.
int FreeEntry() {
  for (int i = 0; i < g_drawing.ports.used; ++i)
    if (g_drawing.ports.entries[static_cast<std::size_t>(i)].window == nullptr) return i;
  if (g_drawing.ports.used < kPortTableSize) return g_drawing.ports.used++;
  return -1;
}

// The window stays the port: its context is fetched anew when the window was not the active one.
void ReselectCurrentPort(DrawingPlatform& platform, WindowHandle window) {
  const int entry = PortEntryOf(window);
  if (entry >= 0) {
    PortEntry& e = g_drawing.ports.entries[static_cast<std::size_t>(entry)];
    g_drawing.currentContext = e.context;
    SaveFontInto(entry);
  }
  if (platform.IsActiveWindow(window)) return;
  platform.ActivateWindow(window);
  // The old context is given back before the new one takes its place in the entry or the unkept
  // fields; these hold the handle needed to release it.
  const DeviceContextHandle fresh = [&] {
    if (entry >= 0) {
      PortEntry& e = g_drawing.ports.entries[static_cast<std::size_t>(entry)];
      platform.ReleaseWindowContext(window, e.context);
      e.context = platform.GetWindowContext(window);
      return e.context;
    }
    ReleaseUnkept(platform);
    g_drawing.unkeptWindow = window;
    g_drawing.unkeptContext = platform.GetWindowContext(window);
    return g_drawing.unkeptContext;
  }();
  g_drawing.currentContext = fresh;
  MarkFontDirty();
}

}  // namespace

DrawingState& CurrentDrawingState() { return g_drawing; }

void ResetDrawingState() { g_drawing = DrawingState{}; }

int PortEntryOf(WindowHandle window) {
  // Released entries have a null window, so without this test a null would match the first hole.
  if (window == nullptr) return -1;
  for (int i = 0; i < g_drawing.ports.used; ++i)
    if (g_drawing.ports.entries[static_cast<std::size_t>(i)].window == window) return i;
  return -1;
}

void SelectDrawingPort(DrawingPlatform& platform, WindowHandle window) {
  if (g_drawing.offscreen || window == nullptr) return;
  if (window == g_drawing.currentPort) {
    ReselectCurrentPort(platform, window);
    return;
  }
  platform.ActivateWindow(window);
  // The font must be saved before the new port's font replaces it below. It goes to the port being
  // left, so this also has to come before currentPort changes.
  if (g_drawing.currentPort != nullptr) SaveFontInto(PortEntryOf(g_drawing.currentPort));
  ReleaseUnkept(platform);
  g_drawing.currentPort = window;
  MarkFontDirty();

  const int known = PortEntryOf(window);
  if (known >= 0) {
    PortEntry& e = g_drawing.ports.entries[static_cast<std::size_t>(known)];
    g_drawing.currentContext = e.context;
    // Entry 0 has no saved font, so on returning to it the font last in use simply stays.
    if (known != 0) CopyLogFont(CurrentTextState().current, e.font);
    return;
  }
  const DeviceContextHandle context = platform.GetWindowContext(window);
  g_drawing.currentContext = context;
  const int entry = FreeEntry();
  if (entry < 0) {
    // The table is full: the window can still be drawn in, but its context is given back at the
    // next change of port and its font is not remembered.
    PlayBeep();
    PlayBeep();
    g_drawing.unkeptWindow = window;
    g_drawing.unkeptContext = context;
    return;
  }
  PortEntry& e = g_drawing.ports.entries[static_cast<std::size_t>(entry)];
  e.window = window;
  e.context = context;
  if (entry != 0) CopyLogFont(e.font, CurrentTextState().current);
}

void ReleaseDrawingPort(DrawingPlatform& platform, WindowHandle window) {
  if (window == nullptr) return;
  const int entry = PortEntryOf(window);
  if (entry >= 0) {
    PortEntry& e = g_drawing.ports.entries[static_cast<std::size_t>(entry)];
    if (e.context != nullptr) platform.ReleaseWindowContext(window, e.context);
    // Compared before the entry is cleared, while its handle is still known. An offscreen context
    // is left alone, because it does not depend on this window.
    if (g_drawing.currentContext == e.context && !g_drawing.offscreen) g_drawing.currentContext = nullptr;
    // The empty entry becomes a hole that FreeEntry hands out again; used does not shrink, so the
    // other entries keep their index.
    e = PortEntry{};
  }
  if (g_drawing.unkeptWindow == window) {
    if (g_drawing.currentContext == g_drawing.unkeptContext && !g_drawing.offscreen)
      g_drawing.currentContext = nullptr;
    ReleaseUnkept(platform);
  }
  // Drawing must not go on with a context that was given back.
  if (g_drawing.currentPort == window) g_drawing.currentPort = nullptr;
}

// Unlike ResetDrawingState, which just forgets the handles, this gives every context back first.
// The saved fonts go with the table, while pen width and line colour remain.
void ReleaseAllDrawingPorts(DrawingPlatform& platform) {
  for (int i = 0; i < g_drawing.ports.used; ++i) {
    const PortEntry& e = g_drawing.ports.entries[static_cast<std::size_t>(i)];
    if (e.window != nullptr && e.context != nullptr) platform.ReleaseWindowContext(e.window, e.context);
  }
  ReleaseUnkept(platform);
  g_drawing.ports = PortTable{};
  g_drawing.currentPort = nullptr;
  if (!g_drawing.offscreen) g_drawing.currentContext = nullptr;
}

// Offscreen drawing does not nest: a second call beeps and replaces the context, and a single
// EndOffscreen ends both.
void BeginOffscreen(DeviceContextHandle context) {
  if (g_drawing.offscreen) PlayBeep();
  g_drawing.offscreen = true;
  g_drawing.currentContext = context;
}

void EndOffscreen(DrawingPlatform& platform) {
  g_drawing.offscreen = false;
  ReleaseUnkept(platform);
  // No window is current afterwards, so a port must be selected before drawing again. Because the
  // port is cleared, even the same window then takes the full path and gets its context and font
  // from its entry.
  g_drawing.currentPort = nullptr;
  g_drawing.currentContext = nullptr;
}

// One width serves for the pen; the second measure is ignored.
void SetPenSize(std::int16_t width, std::int16_t) { g_drawing.penWidth = width; }

// Only the low byte of each part is kept: 0x1234 becomes 0x34. SetColorTriple, in contrast, stores
// all 16 bits.
void SetForeColorTriple(const ColorTriple& color) {
  g_drawing.lineColor = ColorTriple{static_cast<std::uint16_t>(color.red & 0xFF),
                                    static_cast<std::uint16_t>(color.green & 0xFF),
                                    static_cast<std::uint16_t>(color.blue & 0xFF)};
}

void GetForeColorTriple(const void*, ColorTriple& color) { color = g_drawing.lineColor; }

void SetColorTriple(ColorTriple& color, std::uint16_t red, std::uint16_t green, std::uint16_t blue) {
  color = ColorTriple{red, green, blue};
}
