/*
 * Lists the CD-ROM drives and tests folders for FindProgramCd, whose result LookForProgramCd
 * stores in CdFolder and CdFound and writes to the journal.
 */
#include "frame/win32/cd_drives.h"

#include <windows.h>

#include "frame/frame_values.h"
#include "frame/win32/command_journal.h"

namespace {

// An empty drive shows no box of the system ("insert a disk") while it is asked.
class QuietDrives {
 public:
  // SetErrorMode acts on the whole process and returns the old mode, which the destructor puts
  // back.
  QuietDrives() : previous_(SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX)) {}
  ~QuietDrives() { SetErrorMode(previous_); }
  // A copy would restore the mode a second time.
  QuietDrives(const QuietDrives&) = delete;
  QuietDrives& operator=(const QuietDrives&) = delete;

 private:
  UINT previous_;
};

}  // namespace

std::vector<std::string> Win32CdDrives::CdRomRoots() {
  std::vector<std::string> roots;
  const DWORD drives = GetLogicalDrives();
  for (int letter = 0; letter < 26; ++letter) {
    // Bit 0 stands for A, so bit 3 gives "D:\".
    if ((drives & (1u << letter)) == 0) continue;
    const std::string root = std::string(1, static_cast<char>('A' + letter)) + ":\\";
    if (GetDriveTypeA(root.c_str()) == DRIVE_CDROM) roots.push_back(root);
  }
  return roots;
}

bool Win32CdDrives::FolderExists(const std::string& path) {
  const QuietDrives quiet;
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

void LookForProgramCd() {
  Win32CdDrives drives;
  CdFolder = FindProgramCd(drives);
  // An empty folder means no CD, so the two values cannot disagree.
  CdFound = !CdFolder.empty();
  JournalLine(CdFound ? "cd found " + CdFolder : std::string("cd none"));
}
