/*
 * Keeps one journal for the process, opened from an environment variable.
 */
#include "frame/win32/command_journal.h"

#include <windows.h>

#include "frame/journal_file.h"

namespace {

JournalFile g_journal;

}  // namespace

void OpenCommandJournal() {
  if (g_journal.IsOpen()) return;
  char path[MAX_PATH] = {};
  const DWORD length = GetEnvironmentVariableA("TISCHRUND_JOURNAL", path, sizeof(path));
  // Zero means unset or empty; the buffer's size or more means the path did not fit.
  if (length == 0 || length >= sizeof(path)) return;
  g_journal.Open(path);
}

void JournalLine(const std::string& line) { g_journal.Line(line); }
