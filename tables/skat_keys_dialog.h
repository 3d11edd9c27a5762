// The Skat keyboard settings (dialog 1902 "Tastaturbelegung"): one character per command of the Skat
// table, in the order of the session's key table: the four card-selection keys, "Passe", "Habe ich",
// "Nächsthöhere RZW", "Aufnehmen", "Liegenlassen", "Drücken & Beginn", "Beginn" and the two keys that
// step through the game-kind list.
#pragma once

#include "frame/services.h"
#include "frame/settings_image.h"
#include "tables/dialog_form.h"

using SkatKeyTable = char[kSkatKeyCount];

// The thirteen edits show the table; a character 0 (no key) shows as an empty edit.
void ShowSkatKeys(DialogForm& form, const SkatKeyTable& keys);
// "&Default": the start table of the interface's language (CopySkatDefaultKeys), the keys of the first
// start.
void ShowSkatDefaultKeys(DialogForm& form, bool english);

// Reads the thirteen edits; an empty edit is no key (0). Refused with a stop alert, and `keys` left as
// it was: an edit of more than one character, and one key given to two commands that the table offers
// at the same moment (a key may serve two commands that are never offered together: the table chooses
// the command by what can be done at that moment).
bool ReadSkatKeys(const DialogForm& form, SkatKeyTable& keys, WindowHandle owner = nullptr);

// The same for any key table: `edits` names the edit of each place; pairs of places offered at the same
// moment must differ (none for a table without such a rule).
void ShowKeyTable(DialogForm& form, const int* edits, int count, const char* keys);
bool ReadKeyTable(const DialogForm& form, const int* edits, int count, char* keys, const int (*together)[2],
                  int pairCount, WindowHandle owner = nullptr);
