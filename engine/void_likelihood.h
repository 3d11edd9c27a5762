// The marks on a seat's void likelihood of a class (0..100) that the trick tests, ratings and decisions
// read.
#pragma once

#include <cstdint>

// A seat "may hold" a class below this void likelihood.
inline constexpr std::int16_t kMayHold = 35;
// The seat is void in the class for certain.
inline constexpr std::int16_t kCertainlyVoid = 100;
