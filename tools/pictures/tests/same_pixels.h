// Whether two pictures are alike pixel for pixel (and in size), for the tests of the picture generator.
#pragma once

#include "tools/pictures/canvas.h"

inline bool SamePixels(const pictures::Canvas& a, const pictures::Canvas& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (!(a.at(x, y) == b.at(x, y))) return false;
  return true;
}
