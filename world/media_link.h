// What the sounds and the films need of the frame and the table views: the waits that keep the program
// alive, the journal of the program's test, and the table view of game-window slot 0 (its window, its
// game, its room, its areas and its repaints). The program's shell installs its own at start-up; tests
// install a fake. Until one is installed the neutral link waits for nothing and knows no table view.
#pragma once

#include <cstdint>
#include <string>

#include "frame/geometry.h"
#include "frame/services.h"

class MediaLink {
 public:
  virtual ~MediaLink() = default;

  // The frame's WaitTicksWithMessages: a nested message loop of that many ticks (1/60 s).
  virtual void WaitTicksWithMessages(std::int32_t ticks) {}

  // The program's test journal: one line per sound and film, kept only when a test asks for it.
  virtual bool JournalKept() { return false; }
  virtual void Journal(const std::string& line) {}

  // The current table view (the view of game-window slot 0); its window is null when there is none.
  virtual WindowHandle TableWindow() { return nullptr; }
  // The view's game index (0 Skat, 1 Doppelkopf, 2 Schafkopf) and its room code for the films (0 to 5).
  virtual int TableGameIndex() { return 0; }
  virtual int RoomFilmVariant() { return 0; }
  // The rectangle of one of the view's areas; false without a view.
  virtual bool TableAreaRect(int area, RectRecord& rect) { return false; }
  // The view's status line, which no table film covers; false without a view or a status line.
  virtual bool TableStatusRect(RectRecord& rect) { return false; }

  // The windows the films play in: the active window, the main window, and whether a window still exists.
  virtual WindowHandle ActiveWindow() { return nullptr; }
  virtual WindowHandle MainWindow() { return nullptr; }
  virtual bool WindowExists(WindowHandle window) { return window != nullptr; }

  // What a film covered is drawn again: the view clipped to the box; the view after the last deal film
  // (its table-state byte set to 1 first); the side panel's anteroom picture in that window.
  virtual void RepaintTableClipped(const RectRecord& box) {}
  virtual void RepaintTableAfterDeal() {}
  virtual void RedrawAnteroom(WindowHandle window) {}

  // One turn of the modal film loop: takes a message and hands it on (the active game's accelerators,
  // else translated and dispatched), then polls the network. False when the quit message came.
  virtual bool RunFilmLoopMessage() { return false; }

  // The page from which the film set can be downloaded, opened with the shell.
  virtual void OpenFilmDownloadPage() {}
};

MediaLink& TheMediaLink();
// None puts the neutral link back.
void InstallMediaLink(MediaLink* link);
