// The entry of the program: one instance at a time, the application built, the main loop with the
// accelerator tables of the games, and the orderly end.
#include <windows.h>

#include "app/shell/startup.h"
#include "frame/main_loop_rules.h"
#include "frame/services.h"
#include "frame/win32/message_loop.h"
#include "frame/win32/win32_services.h"
#include "frame/win32/window_values.h"
#include "resources/resource_ids.h"

namespace {

constexpr char kInstanceName[] = "Halvik`s Skat 2.2002";
constexpr char kWindowTitle[] = "Halvik`s Kartenspiele 1.08";

HWND LiveMainWindow() { return MainWindow != nullptr && IsWindow(MainWindow) ? MainWindow : nullptr; }

void LoadAcceleratorTables() {
  AcceleratorTables.skat = LoadAcceleratorsA(InstanceHandle, MAKEINTRESOURCEA(IDA_SKAT));
  if (AcceleratorTables.skat == nullptr)
    MessageBoxA(LiveMainWindow(), "Game: Load Accel failure!", "Error", MB_OK);
  AcceleratorTables.schaf = LoadAcceleratorsA(InstanceHandle, MAKEINTRESOURCEA(IDA_SCHAF));
  AcceleratorTables.doko = LoadAcceleratorsA(InstanceHandle, MAKEINTRESOURCEA(IDA_DOKO));
  AcceleratorTables.current = AcceleratorTables.doko;
}

// A window that covered the whole desktop when the program started (a task bar of its own kind) and was
// hidden since comes back; a narrower one stays hidden.
void RestoreStartTopWindow() {
  if (StartTopWindow == nullptr || !IsWindow(StartTopWindow) || IsWindowVisible(StartTopWindow)) return;
  RECT top = {}, desktop = {};
  GetWindowRect(StartTopWindow, &top);
  GetWindowRect(DesktopWindow, &desktop);
  if (top.right - top.left >= desktop.right - desktop.left) ShowWindow(StartTopWindow, SW_SHOW);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  static Win32Services services;
  InstallServices(&services);

  SetLastError(0);
  const HANDLE instanceMutex = CreateMutexA(nullptr, TRUE, kInstanceName);
  const DWORD error = GetLastError();
  if (instanceMutex == nullptr || error != 0) {
    // Another instance runs: end quietly.
    if (error != ERROR_ALREADY_EXISTS) ShowSystemError(error);
    return 1;
  }
  InstanceHandle = instance;

  if (!InitializeApp(kWindowTitle) || IsQuitRequested()) {
    MessageBoxA(LiveMainWindow(), "Skat: InitializeApp failure!", "Error", MB_OK);
    return 0;
  }
  LoadAcceleratorTables();
  RunMainLoop();

  StopMovieToolbox();
  RestoreStartTopWindow();
  for (HMENU& bar : MenuBars) {
    // The bar of the destroyed main window went with it.
    if (bar != nullptr && IsMenu(bar)) DestroyMenu(bar);
    bar = nullptr;
  }
  ReleaseMutex(instanceMutex);
  CloseHandle(instanceMutex);
  return 1;
}
