// The system's CD-ROM drives, as the search for the program's CD asks for them (FindProgramCd).
#pragma once

#include "frame/app_folders.h"

class Win32CdDrives : public CdDrives {
 public:
  std::vector<std::string> CdRomRoots() override;
  bool FolderExists(const std::string& path) override;
};

// Looks for the program's CD and sets CdFolder and CdFound; the journal says what was found.
void LookForProgramCd();
