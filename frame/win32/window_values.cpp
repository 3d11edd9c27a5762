/*
 * Holds the single definitions of the frame's shared handles, title and client origin, empty or
 * zero at start.
 */
#include "frame/win32/window_values.h"

HINSTANCE InstanceHandle = nullptr;
HWND MainWindow = nullptr;
std::string WindowTitle;
std::array<HMENU, kMenuBarSlots> MenuBars{};
HMENU CurrentMenuBar = nullptr;
AcceleratorTableSet AcceleratorTables;
HWND DesktopWindow = nullptr;
HWND StartTopWindow = nullptr;
ClientOrigin MainClientOrigin;
