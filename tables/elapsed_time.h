// The play time in the top right corner of the table: its text and the box it is drawn in, which grow
// with the hours.
#pragma once

#include <cstdint>
#include <string>

#include "frame/geometry.h"

struct ElapsedTimeText {
  std::string text;
  RectRecord box;  // filled with the background grey; the text starts 4 pixels in, on its bottom - 1
};
// The text for the seconds played, in the box within the play-time rectangle (moved 4 pixels right).
ElapsedTimeText FormatElapsedTime(std::int32_t seconds, const RectRecord& timeRect);
// The box widened to the left as far as the text of that width (drawn 4 pixels in) needs to end a pixel
// before its right edge: the font on the screen may be wider than the box was made for ("10:00" lost its
// last digit).
void FitElapsedTimeBox(ElapsedTimeText& time, std::int32_t textWidth);
