// The engines keep the ranks of a suit as 7, 8, 9, Bube, Dame, König, 10, As; pictures, windows and the deal
// editor show the natural order 7, 8, 9, 10, Bube, Dame, König, As.
#pragma once

#include <cstdint>

constexpr std::int16_t CardToNaturalOrder(std::int16_t card) {
  switch (card & 7) {
    case 4:  // Bube
    case 5:  // Dame
    case 6:  // König
      return static_cast<std::int16_t>(card + 1);
    case 7:  // 10
      return static_cast<std::int16_t>(card - 3);
    default:  // 7, 8, 9 and the As
      return card;
  }
}
