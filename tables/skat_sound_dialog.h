// The Skat sound settings (dialog 1905 "Toneinstellung"): the sound switch, the nine sound categories
// and six test buttons. The second category, the calls ("Passe, Habe ich,..."), is the session's switch
// that the calls of every table are played under; the game's settings record keeps a copy of it.
#pragma once

#include <cstdint>

#include "tables/dialog_form.h"

class SessionState;
struct DokoSettings;

DialogForm ShowSkatSound(const SessionState& session);
// The category boxes follow the sound switch.
void EnableSoundChoices(DialogForm& form, bool on);
// The event a test button plays (for no seat); 0 for any other control.
int SoundTestEvent(int button);
void StoreSkatSound(const DialogForm& form, SessionState& session, DokoSettings& doko);

// The sound dialogs of every game share their rows; the sound switch and the record whose copies of the
// switch and of the calls' box, and touched mark, they keep differ.
struct SoundRecordFields {
  std::int16_t* soundOnCopy = nullptr;
  std::int16_t* announcementSounds = nullptr;
  std::int16_t* settingsTouched = nullptr;
};
DialogForm ShowSound(const SessionState& session, int soundSwitch);
void StoreSound(const DialogForm& form, SessionState& session, const SoundRecordFields& record, int soundSwitch);
