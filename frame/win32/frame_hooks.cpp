/*
 * Holds the single hook table and picks the active game's panel procedure from it; 255 selects
 * entry 3.
 */
#include "frame/win32/frame_hooks.h"

FrameHooks Hooks;

WNDPROC ActivePanelProcedure() {
  if (Hooks.activeGameIndex == nullptr) return nullptr;
  const int game = Hooks.activeGameIndex();
  if (game >= 0 && game <= 2) return Hooks.panelProcedures[static_cast<std::size_t>(game)];
  if (game == 255) return Hooks.panelProcedures[3];
  return nullptr;
}
