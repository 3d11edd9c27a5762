// The display (1701), keyboard (1702, 1802) and sound (1705, 1805) settings of the four-player games: the
// Skat dialogs' decisions (tables/skat_display_dialog.h, skat_keys_dialog.h, skat_sound_dialog.h) on the
// four-player dialogs' controls and records.
#pragma once

#include "frame/services.h"
#include "frame/settings_records.h"
#include "tables/dialog_form.h"
#include "tables/skat_display_dialog.h"
#include "tables/skat_sound_dialog.h"

class SessionState;

// ---- 1701: the controls, and the game whose scene choice the dialog stores.
const DisplayDialogIds& FourPlayerDisplayIds(int game);

// ---- 1702, 1802: the edit of each place of the 17-character key table.
extern const int kFourPlayerKeyEdits[kFourPlayerKeyCount];
void ShowFourPlayerKeys(DialogForm& form, const char (&keys)[kFourPlayerKeyCount]);
// "&Default": the start table of the dialog's game in the interface's language, the keys of the first start.
void ShowFourPlayerDefaultKeys(DialogForm& form, int game, bool english);
// Refused with the alert (nothing stored) for an edit of more than one character; otherwise the table is
// stored and its four direction keys also go to the Skat table's keys.
bool ReadFourPlayerKeys(const DialogForm& form, char (&keys)[kFourPlayerKeyCount], char* skatKeys,
                        WindowHandle owner = nullptr);
// The suit captions of a German-suited deck.
void ShowGermanSuitCaptions(DialogForm& form);

// ---- 1705, 1805: the sound switch is control 100.
constexpr int kFourPlayerSoundSwitch = 100;
