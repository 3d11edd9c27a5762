#include "frame/win32/command_journal.h"

#include <windows.h>

#include <cstdio>

namespace {

FILE* g_journal = nullptr;

}  // namespace

void OpenCommandJournal() {
  if (g_journal != nullptr) return;
  char path[MAX_PATH] = {};
  const DWORD length = GetEnvironmentVariableA("TISCHRUND_JOURNAL", path, sizeof(path));
  if (length == 0 || length >= sizeof(path)) return;
  g_journal = std::fopen(path, "a");
}

void JournalLine(const std::string& line) {
  if (g_journal == nullptr) return;
  std::fputs(line.c_str(), g_journal);
  std::fputc('\n', g_journal);
  std::fflush(g_journal);
}
