#include "world/film_install.h"

#include "frame/frame_values.h"
#include "frame/strings.h"
#include "world/film_names.h"
#include "world/media_link.h"

namespace {

class NoFiles : public FilmFiles {
 public:
  FileOutcome CreateFolder(const std::string&) override { return {FileResult::Other, 0}; }
  FileOutcome CopyFile(const std::string&, const std::string&) override { return {FileResult::Other, 0}; }
  std::string ErrorText(std::uint32_t) override { return {}; }
};

NoFiles g_noFiles;
FilmFiles* g_files = &g_noFiles;

constexpr int kFilmList = 1000;
constexpr int kAskCopyIndex = 267;
constexpr int kNoCdIndex = 288;
constexpr int kCopiedIndex = 289;
constexpr int kInstalledIndex = 290;  // "Die Animationen sind installiert: ^1 Filme wurden kopiert."
constexpr int kMaxSubFolders = 2;

// The system's text in the box of the system's errors, with the count of the files copied when given.
void ShowCopyError(FilmFiles& files, std::uint32_t code, int copied) {
  AlertRequest request;
  request.icon = AlertIcon::Stop;
  request.title = "GetLastError";
  request.text = files.ErrorText(code);
  if (copied >= 0) {
    std::string count = LoadListString(kFilmList, kCopiedIndex);
    SubstituteParam('1', count, NumberToText(copied));
    request.text += (request.text.empty() ? "" : "\n") + count;
  }
  Services().ShowAlert(request);
}

// Creates a folder of the target; an existing one is fine, any other failure is shown and the copying
// goes on (the files that cannot be copied into it then fail).
void MakeFolder(FilmFiles& files, const std::string& path) {
  const FileOutcome made = files.CreateFolder(path);
  if (made.result != FileResult::Done && made.result != FileResult::AlreadyExists) ShowCopyError(files, made.code, -1);
}

}  // namespace

FilmFiles& TheFilmFiles() { return *g_files; }
void InstallFilmFiles(FilmFiles* files) { g_files = files != nullptr ? files : &g_noFiles; }

bool CopyFilmGroup(FilmFiles& files, const std::string& cdFolder, const std::string& installFolder,
                   const std::string& person, const std::string& screen, const std::vector<std::string>& names,
                   int& copied) {
  std::string source = cdFolder + "film\\";
  std::string target = installFolder + "film\\";
  for (const std::string* folder : {&person, &screen}) {
    if (folder->empty()) continue;
    source += *folder + "\\";
    target += *folder + "\\";
    MakeFolder(files, target);
  }
  for (const std::string& entry : names) {
    std::string from = source, to = target, name = entry;
    for (int i = 0; i < kMaxSubFolders; ++i) {
      const std::size_t colon = name.find(':');
      if (colon == std::string::npos) break;
      from += name.substr(0, colon) + "\\";
      to += name.substr(0, colon) + "\\";
      MakeFolder(files, to);
      name = name.substr(colon + 1);
    }
    const FileOutcome outcome = files.CopyFile(from + name, to + name);
    if (outcome.result == FileResult::Done) {
      ++copied;
      continue;
    }
    if (outcome.result == FileResult::AlreadyExists) continue;
    const bool missing = outcome.result == FileResult::FileNotFound || outcome.result == FileResult::PathNotFound;
    // An English pub film that the CD may lack.
    if (missing && person.empty() && name.find("Eng.sor") != std::string::npos) continue;
    ShowCopyError(files, outcome.code, copied);
    return false;
  }
  return true;
}

bool InstallFilmSet(FilmFiles& files, const std::string& cdFolder, const std::string& installFolder, int& copied) {
  MakeFolder(files, installFolder + "film\\");
  for (const FilmGroup& group : FilmInstallGroups()) {
    if (!group.perScreenFolder) {
      if (!CopyFilmGroup(files, cdFolder, installFolder, group.person, "", group.names, copied)) return false;
      continue;
    }
    for (const std::string& screen : InstallScreenFolders())
      if (!CopyFilmGroup(files, cdFolder, installFolder, group.person, screen, group.names, copied)) return false;
  }
  return true;
}

void InstallFilmsCommand(FilmFiles& files) {
  if (!AskOkCancel(kFilmList, kAskCopyIndex)) return;
  // Never from an empty CD folder: the copy would read the films of the current folder.
  MediaLink& link = TheMediaLink();
  if (!CdFound || CdFolder.empty()) {
    if (link.JournalKept()) link.Journal("film install without cd");
    ShowNoteAlert(kFilmList, kNoCdIndex);
    return;
  }
  int copied = 0;
  const bool installed = InstallFilmSet(files, CdFolder, InstallFolder, copied) && copied > 0;
  if (link.JournalKept()) link.Journal("film install copied " + std::to_string(copied));
  if (installed) {
    ShowNoteAlert(kFilmList, kInstalledIndex, NumberToText(copied));
  } else {
    link.OpenFilmDownloadPage();
  }
}
