// Where the objects of the run that later parts of the program create plug into the frame: the table view,
// the game panels, the game session, the network poll, the films and sounds, saving. An empty entry means
// that object does not exist; the frame then does what the program does without it (no accelerator
// change, no routing of keys, nothing to service on a tick, nothing to close at exit).
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>

struct FrameHooks {
  // Game index of the table view in window slot 0; -1 when there is none.
  int (*tableViewGameIndex)() = nullptr;
  // `GetActiveGameIndex` (false): the game whose panel procedure takes keys, menu opening, activation and
  // game commands (255: no game, the bare panel).
  int (*activeGameIndex)() = nullptr;
  // The panel procedures: 0 Skat, 1 Doppelkopf, 2 Schafkopf, 3 the bare panel (no game).
  std::array<WNDPROC, 4> panelProcedures{};

  // The network poll after every message of the main loop, and on the main window's timer and network
  // message (also beneath a modal box): PollNetworkNow.
  void (*pollNetwork)() = nullptr;
  // The film/sound busy word: nonzero while a film or sound must not be interrupted.
  std::int16_t (*filmSoundBusy)() = nullptr;
  // A character's spoken comment plays: the game windows refuse to close until it ended, as during a wait.
  bool (*commentSpoken)() = nullptr;

  // Steps of a timer tick, in order.
  void (*serviceFilms)(HWND window) = nullptr;
  void (*tableViewTick)(std::uint32_t now) = nullptr;
  void (*gameSessionTick)() = nullptr;
  void (*saveCurrentGame)() = nullptr;  // clears SavePostponed

  // Steps of closing the main window, in order.
  void (*stopAllFilms)() = nullptr;
  bool (*closeActiveGameWindow)(bool ask) = nullptr;  // false: closing refused
  void (*stopClubServer)() = nullptr;

  // Brings the menus up to date at the end of start-up.
  void (*updateMenuState)() = nullptr;

  // The frame's own menu commands (files, settings, the game switch, help); false for an id that is not
  // one of them, which then goes to the panel of the active game.
  bool (*frameCommand)(HWND window, int id) = nullptr;
};

extern FrameHooks Hooks;

// The panel procedure of the active game, or none.
WNDPROC ActivePanelProcedure();
