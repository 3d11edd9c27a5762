// The program's folders and the platform flags, worked out once at start-up from the program file's path
// and the system's version, and the program's CD, looked for once at start-up.
#pragma once

#include <string>
#include <vector>

// The program file's folder with its trailing backslash: the path cut after its last backslash (empty
// when it has none).
std::string FolderOfProgram(const std::string& programPath);

struct PlatformFlags {
  bool windows9x = false;
  bool nt = false;
  bool nt50 = false;
  bool nt51 = false;
  bool nt6OrLater = false;
};

// From the version query's platform id (1 Windows 9x, 2 NT) and version; all false when it failed.
PlatformFlags PlatformFlagsFromVersion(bool queried, unsigned platformId, unsigned major, unsigned minor);

// The editions' folders on the program's CD, each with its trailing backslash.
constexpr const char* kEditionFolders[] = {"Dreier4PC\\", "Dreier5PC\\", "Vierer2PC\\",
                                           "Vierer3PC\\", "Hirte2PC\\",  "Hirte3PC\\"};
// The folder of this program's edition on the CD.
constexpr const char* kOwnEditionFolder = kEditionFolders[0];
// The path with the edition's folder of the CD appended.
std::string AppendEditionFolder(const std::string& path);

// What the system says about its drives; the program asks Windows, tests fake it.
class CdDrives {
 public:
  virtual ~CdDrives() = default;
  // The roots ("X:\") of the drives the system reports as CD-ROM drives, in drive order.
  virtual std::vector<std::string> CdRomRoots() = 0;
  virtual bool FolderExists(const std::string& path) = 0;
};
// The root of the program's CD: the first CD-ROM drive that holds the "film" folder or an edition's folder;
// empty when there is none.
std::string FindProgramCd(CdDrives& drives);
