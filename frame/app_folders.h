// The program's folders and the platform flags, worked out once at start-up from the program file's path
// and the system's version.
#pragma once

#include <string>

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
