// Program-wide values of the Windows frame (main thread only).
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <string>

constexpr int kMenuBarSlots = 18;

extern HINSTANCE InstanceHandle;  // the program's instance, which is also its module
extern HWND MainWindow;
extern std::string WindowTitle;  // the table views build their titles from it
// The loaded menu bars by game index: 0 "Skatmenu", 1 "Dokomenu", 2 "Schafmenu", the rest empty.
extern std::array<HMENU, kMenuBarSlots> MenuBars;
extern HMENU CurrentMenuBar;  // the menu bar of the active game

struct AcceleratorTableSet {
  HACCEL skat = nullptr;   // table 100
  HACCEL doko = nullptr;   // table 101
  HACCEL schaf = nullptr;  // table 102
  HACCEL current = nullptr;
};
extern AcceleratorTableSet AcceleratorTables;

// The desktop and its topmost child window when the main window was about to be created.
extern HWND DesktopWindow;
extern HWND StartTopWindow;

// Screen position of the main window's client area, from its last move message.
struct ClientOrigin {
  std::uint16_t x = 0;
  std::uint16_t y = 0;
};
extern ClientOrigin MainClientOrigin;
