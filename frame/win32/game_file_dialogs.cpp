#include "frame/win32/game_file_dialogs.h"

#include <windows.h>
// after windows.h, which it needs
#include <commdlg.h>

#include <cstring>

#include "frame/strings.h"
#include "frame/win32/window_values.h"

namespace {

constexpr int kTitleList = 1501;
constexpr int kSaveTitleItem = 36;    // "Wie soll die Datei heißen?"
constexpr int kFilterNameItem = 292;  // "Spieldatei {*.dat}"
constexpr char kFilterPattern[] = "*.dat";

// The filter: its name in the interface's language and its pattern, each ended by a zero, and a zero after
// the last pair.
std::string FilterOfInterface() {
  std::string filter = LoadListString(kTitleList, kFilterNameItem);
  filter += '\0';
  filter += kFilterPattern;
  filter += '\0';
  filter += '\0';
  return filter;
}

bool AskPath(std::string& path, bool save) {
  char name[MAX_PATH] = {};
  std::strncpy(name, path.c_str(), MAX_PATH - 1);
  const std::string title = save ? LoadListString(kTitleList, kSaveTitleItem) : std::string();
  const std::string filter = FilterOfInterface();
  OPENFILENAMEA dialog = {};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = MainWindow;
  dialog.lpstrFilter = filter.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = name;
  dialog.nMaxFile = MAX_PATH;
  dialog.lpstrDefExt = "dat";
  dialog.lpstrTitle = save ? title.c_str() : nullptr;
  dialog.Flags = save ? OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST
                      : OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
  const BOOL chosen = save ? GetSaveFileNameA(&dialog) : GetOpenFileNameA(&dialog);
  if (!chosen) return false;
  if (MainWindow != nullptr) InvalidateRect(MainWindow, nullptr, TRUE);
  path = name;
  return true;
}

}  // namespace

bool Win32GameFileDialogs::AskSavePath(std::string& path, int) { return AskPath(path, true); }

bool Win32GameFileDialogs::AskOpenPath(std::string& path, int) { return AskPath(path, false); }
