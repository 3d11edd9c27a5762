// The system's save-file and open-file dialogs for game files ("Spieldatei {*.dat}"), owned by the main
// window; the main window is invalidated after a name was chosen.
#pragma once

#include "frame/game_document.h"

class Win32GameFileDialogs : public GameFileDialogs {
 public:
  bool AskSavePath(std::string& path, int game) override;
  bool AskOpenPath(std::string& path, int game) override;
};
