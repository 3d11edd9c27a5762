/*
 * Answers the game switch's requests for a menu bar or accelerator table out of the handles kept
 * in MenuBars and AcceleratorTables.
 */
#include "frame/win32/game_menu_host.h"

#include <windows.h>

#include "frame/game_settings.h"
#include "frame/win32/window_values.h"

namespace {

class Win32GameMenuHost : public GameMenuHost {
 public:
  bool MenuBarExists(int menuBar) override {
    return menuBar >= 0 && menuBar < kMenuBarSlots && MenuBars[menuBar] != nullptr;
  }
  bool SetMainMenuBar(int menuBar) override {
    // The check comes first because SetMenu with a null menu would take the window's bar off.
    return MenuBarExists(menuBar) && SetMenu(MainWindow, MenuBars[menuBar]) != 0;
  }
  void SetCurrentMenuBar(int menuBar) override {
    if (MenuBarExists(menuBar)) CurrentMenuBar = MenuBars[menuBar];
  }
  void SetCurrentAcceleratorTable(int tableId) override {
    switch (tableId) {
      case 100: AcceleratorTables.current = AcceleratorTables.skat; break;
      case 101: AcceleratorTables.current = AcceleratorTables.doko; break;
      case 102: AcceleratorTables.current = AcceleratorTables.schaf; break;
      // An unknown id keeps the table in force, whereas AcceleratorTableById falls back to skat.
      default: break;
    }
  }
};

}  // namespace

void InstallWin32GameMenuHost() {
  static Win32GameMenuHost host;
  InstallGameMenuHost(&host);
}
