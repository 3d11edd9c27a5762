// The player codes of the computer participants of a league or cup at tables of three: drawn by the two
// masks of allowed codes of the mode, or, when no human takes part, fixed by the participant's number so
// that every playing style meets every other.
#pragma once

#include <cstdint>

// Both masks 0: the default, mask 1 = the codes 19, 20, 24 and 25.
constexpr std::uint32_t kDefaultSkatMask1 = 0xcc000;

// The code that a draw r (0..64) selects, with the mask (1 or 2) and the bit that must allow it.
struct SkatCodeChoice {
  int mask = 1;
  std::uint32_t bit = 0;
  std::int32_t code = 0;
};
SkatCodeChoice SkatCodeForDraw(int r);

// Draws r = random number mod 65 until the code r selects is allowed by its mask. A pass over every r that
// finds none allowed (a settings file may hold any masks) draws with the default mask instead, so the draw
// always ends. `random` gives numbers 0..32767.
template <class Random>
std::int32_t DrawSkatComputerCode(std::uint32_t mask1, std::uint32_t mask2, Random&& random);

// Whether any draw is allowed by the masks.
bool SkatMasksAdmitAny(std::uint32_t mask1, std::uint32_t mask2);

// Without human participants: by j mod 21 with bit 0x1 of mask 1, else by j mod 36.
std::int32_t FixedSkatComputerCode(std::int32_t j, std::uint32_t mask1);

template <class Random>
std::int32_t DrawSkatComputerCode(std::uint32_t mask1, std::uint32_t mask2, Random&& random) {
  if (mask1 == 0 && mask2 == 0) mask1 = kDefaultSkatMask1;
  if (!SkatMasksAdmitAny(mask1, mask2)) {
    mask1 = kDefaultSkatMask1;
    mask2 = 0;
  }
  for (;;) {
    const SkatCodeChoice c = SkatCodeForDraw(random() % 65);
    if (((c.mask == 1 ? mask1 : mask2) & c.bit) != 0) return c.code;
  }
}
