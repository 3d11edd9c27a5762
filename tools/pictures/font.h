// A tiny built-in 5 x 7 pixel font for the texts inside pictures (rank marks, signs). Letters are drawn
// as capitals; every font pixel becomes a square of `scale` pixels.
#pragma once

#include <string>

#include "tools/pictures/canvas.h"

namespace pictures {

// Width in pixels of a text at a scale (glyphs are 5 wide with one pixel between them).
int TextWidth(const std::string& text, int scale);
inline int TextHeight(int scale) { return 7 * scale; }
// Draws the text with its top-left corner at (x, y). The text is Latin-1/Windows-1252 or UTF-8;
// umlauts are drawn with their dots, other characters outside the font as blanks.
void DrawText(Canvas& canvas, int x, int y, const std::string& text, int scale, Rgb colour);
// Centred on (cx, cy).
void DrawTextCentred(Canvas& canvas, double cx, double cy, const std::string& text, int scale, Rgb colour);

// The same letters for titles: every font pixel of the size `cell` becomes a joint of smooth strokes of
// `weight` x `cell` (round dots joined to their neighbours), so that large letters are not blocky.
double SmoothTextWidth(const std::string& text, double cell);
void DrawSmoothText(Canvas& canvas, double x, double y, const std::string& text, double cell, Rgb colour,
                    double weight = 0.8);

}  // namespace pictures
