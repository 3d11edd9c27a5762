/*
 * Turns a number of seconds into the clock text and its box, then lets the box grow for a wide
 * font. FormatElapsedTime chooses a layout by the hours; FitElapsedTimeBox works on that result
 * and the measured text width, so it runs second.
 */
#include "tables/elapsed_time.h"

#include <cstdio>

ElapsedTimeText FormatElapsedTime(std::int32_t seconds, const RectRecord& timeRect) {
  RectRecord r = timeRect;
  r.left += 4;
  r.right += 4;
  const long s = seconds < 0 ? 0 : seconds;
  const long hours = s / 3600;
  const long minutes = s / 60 % 60;
  const long rest = s % 60;
  char text[32];
  ElapsedTimeText out;
  out.box.top = r.bottom - 13;
  out.box.bottom = r.bottom - 3;
  out.box.right = r.right - 2;
  if (hours == 0) {
    std::snprintf(text, sizeof(text), "%2ld:%2ld", minutes, rest);
    out.box.left = r.right - 40;
    out.box.right = r.right - 7;
  } else if (hours < 100) {
    std::snprintf(text, sizeof(text), "%3ld:%2ld:%2ld", hours, minutes, rest);
    out.box.left = r.right - 57;
  } else if (hours < 1000) {
    // From 100 hours on the seconds are cut to their tens: 100 h 5 min 37 s reads "100: 5:3".
    std::snprintf(text, sizeof(text), "%3ld:%2ld:%1ld", hours, minutes, rest / 10);
    out.box.left = r.right - 53;
  } else {
    std::snprintf(text, sizeof(text), "%4ld:%2ld", hours, minutes);
    out.box.left = r.right - 57;
  }
  out.text = text;
  // The last field is always two digits wide: its leading blank becomes a nought.
  if (out.text.size() >= 2 && out.text[out.text.size() - 2] == ' ') out.text[out.text.size() - 2] = '0';
  return out;
}

void FitElapsedTimeBox(ElapsedTimeText& time, std::int32_t textWidth) {
  constexpr std::int32_t kTextIndent = 4;
  constexpr std::int32_t kRightGap = 1;
  const std::int32_t left = time.box.right - kRightGap - textWidth - kTextIndent;
  // The box only grows: with right 100 and left 67, a text width of 30 gives 65, while 20 gives 75
  // and changes nothing.
  if (left < time.box.left) time.box.left = left;
}
