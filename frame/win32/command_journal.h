// A journal of what the program did with its commands, one line each, for the test that drives the
// program as a person would (it reads which command a key or a menu item produced and who took it). It is
// written only when the environment variable TISCHRUND_JOURNAL names a file; otherwise nothing is kept.
#pragma once

#include <string>

// Reads the variable (once, at start-up).
void OpenCommandJournal();
// Appends the line when the journal is kept; written through at once. At 10 MB it starts anew (and says
// so in its first line).
void JournalLine(const std::string& line);
