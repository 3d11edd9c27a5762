// The film installation (menu command 1110): the film set is copied from the CD into the installation
// folder in its seven groups, over a small file interface that the program fills with the system's folder
// creation and file copy and that tests fill with a temporary folder tree. Without the program's CD (the
// frame looks for it at start-up) the command copies nothing and says so, since the films come with the
// program.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class FileResult : std::uint8_t { Done, AlreadyExists, FileNotFound, PathNotFound, AccessDenied, Other };
struct FileOutcome {
  FileResult result = FileResult::Done;
  std::uint32_t code = 0;  // the system's error code
};

class FilmFiles {
 public:
  virtual ~FilmFiles() = default;
  // Paths are Windows-1252, folders separated by '\'.
  virtual FileOutcome CreateFolder(const std::string& path) = 0;
  // Copies, overwriting a file that is there.
  virtual FileOutcome CopyFile(const std::string& from, const std::string& to) = 0;
  virtual std::string ErrorText(std::uint32_t code) = 0;
};

// The program's file interface; until one is installed every operation fails.
FilmFiles& TheFilmFiles();
void InstallFilmFiles(FilmFiles* files);

// Copies one group from <cd>film\ to <install>film\ below the person and screen folders (either may be
// empty); a name may start with up to two sub-folders, each followed by ':'. Only an English pub film
// ("Eng.sor") of the group without person folder may be missing; any other failure shows the system's
// text with the count of the files copied so far and fails the group. `copied` counts the files copied.
bool CopyFilmGroup(FilmFiles& files, const std::string& cdFolder, const std::string& installFolder,
                   const std::string& person, const std::string& screen, const std::vector<std::string>& names,
                   int& copied);
// Every group, each per screen folder where it has them; false at the first group that fails.
bool InstallFilmSet(FilmFiles& files, const std::string& cdFolder, const std::string& installFolder, int& copied);
// Menu command 1110: asks, then installs from the CD; without a CD (or with an empty CD folder) it copies
// nothing and says so. An installation that copied the films says how many; when it fails or copies
// nothing, the film download page is offered (the program has none: a note says where the films come from).
void InstallFilmsCommand(FilmFiles& files);
