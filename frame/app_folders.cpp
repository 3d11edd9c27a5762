/*
 * Cuts the program's folder from its path, sorts a Windows version into flags and searches the
 * CD-ROM drives for the program's CD, where the first matching drive wins.
 */
#include "frame/app_folders.h"

std::string FolderOfProgram(const std::string& programPath) {
  const std::size_t slash = programPath.rfind('\\');
  return slash == std::string::npos ? std::string() : programPath.substr(0, slash + 1);
}

PlatformFlags PlatformFlagsFromVersion(bool queried, unsigned platformId, unsigned major, unsigned minor) {
  PlatformFlags f;
  if (!queried) return f;
  f.windows9x = platformId == 1;
  // The NT flags leave gaps: version 5.2 sets nt but none of nt50, nt51 and nt6OrLater.
  f.nt = platformId == 2;
  f.nt50 = f.nt && major == 5 && minor == 0;
  f.nt51 = f.nt && major == 5 && minor == 1;
  f.nt6OrLater = f.nt && major >= 6;
  return f;
}

std::string AppendEditionFolder(const std::string& path) { return path + kOwnEditionFolder; }

std::string FindProgramCd(CdDrives& drives) {
  for (const std::string& root : drives.CdRomRoots()) {
    if (drives.FolderExists(root + "film\\")) return root;
    for (const char* edition : kEditionFolders)
      if (drives.FolderExists(root + edition)) return root;
  }
  return {};
}
