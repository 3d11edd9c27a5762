// The declaration word of a Skat game: the game as the controller, the views, the game file, the score
// list and the game session pass it on.
#pragma once

#include <cstdint>

constexpr std::int16_t kDeclareKaro = 1;
constexpr std::int16_t kDeclareHerz = 2;
constexpr std::int16_t kDeclarePik = 4;
constexpr std::int16_t kDeclareKreuz = 8;
constexpr std::int16_t kDeclareGrand = 16;
constexpr std::int16_t kDeclareHand = 32;
constexpr std::int16_t kDeclareSchneider = 64;  // announced
constexpr std::int16_t kDeclareSchwarz = 128;   // announced
constexpr std::int16_t kDeclareOuvert = 256;
constexpr std::int16_t kDeclareNull = 512;
constexpr std::int16_t kDeclareNullHand = 1024;
constexpr std::int16_t kDeclareNullOuvert = 2048;
constexpr std::int16_t kDeclareNullOuvertHand = 4096;
constexpr std::int16_t kDeclareAllPassed = 8192;
constexpr std::int16_t kDeclareRamsch = 16384;

// The suit bits of a suit game and the four Null words.
constexpr std::int16_t kDeclareSuitBits = kDeclareKaro | kDeclareHerz | kDeclarePik | kDeclareKreuz;
constexpr std::int16_t kDeclareNullBits =
    kDeclareNull | kDeclareNullHand | kDeclareNullOuvert | kDeclareNullOuvertHand;
