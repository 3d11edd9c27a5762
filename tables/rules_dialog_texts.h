// What the rules dialogs share: the list of the players' styles and the characters, the alerts they give,
// the own character's codes, and the note when a seat's character does not speak with its seat's voice.
#pragma once

#include <cstdint>

#include "frame/services.h"
#include "frame/strings.h"

inline constexpr int kStyleList = 3500;
inline constexpr int kFirstCharacter = 115;
inline constexpr int kPositiveItem = 157;    // list 1501: "Die Zahl '^1' muß positiv (> 0) sein."
inline constexpr int kCompulsoryItem = 107;  // list 1600: "Sie dürfen nicht mehr Plichtsoli einstellen ..."
inline constexpr std::int16_t kOwnWoman = 2, kOwnMan = 5;
inline constexpr int kVoiceList = 1400, kMaleVoiceItem = 198, kFemaleVoiceItem = 199;

// A seat with a woman's voice (1) and a man as its character, or a man's voice (2) and a woman.
inline void NoteVoice(int seatVoice, std::int32_t characterCode, WindowHandle owner) {
  if (seatVoice == 1 && characterCode > 4) ShowNoteAlertFor(owner, kVoiceList, kMaleVoiceItem);
  if (seatVoice == 2 && characterCode < 4) ShowNoteAlertFor(owner, kVoiceList, kFemaleVoiceItem);
}
