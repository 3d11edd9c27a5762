// What the questions of the four-player tables share: the texts of list 1600 both tables say, the places
// of the key tables (the Doppelkopf settings' dokoKeys, the Schafkopf settings' schafKeys) that both read
// alike, and the codes of the Enter key.
#pragma once

#include <cstdint>

inline constexpr int kSayText = 16;          // "Ich sage:"
inline constexpr int kForcedSoloNote = 105;  // "Jetzt wird ein Zwangssolo gespielt. Es spielt: ^1 "

inline constexpr int kKeyYes = 6;
inline constexpr int kKeyNo = 7;
inline constexpr int kKeyDone = 8;
inline constexpr int kKeyContinue = 9;
inline constexpr int kKeyFirstSuit = 10;
inline constexpr int kKeyPrevious = 15;
inline constexpr int kKeyNext = 16;

inline bool IsEnter(std::int16_t code) { return code == 3 || code == 13; }
