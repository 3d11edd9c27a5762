// The suit symbols, drawn as shapes: French Karo (diamond), Herz (heart), Pik (spade), Kreuz (club) and
// German Schellen (bell), Herz (heart), Grün (leaf), Eichel (acorn).
#pragma once

#include "tools/pictures/canvas.h"

namespace pictures {

enum class SuitStyle { French, German };

// Suit 0..3 in card-code order (Karo/Schellen, Herz, Pik/Grün, Kreuz/Eichel).
Rgb SuitColour(SuitStyle style, int suit);
// Draws the symbol into a square of side `size` centred on (cx, cy); upside down for the lower index.
void DrawSuit(Canvas& canvas, SuitStyle style, int suit, double cx, double cy, double size,
              bool upsideDown = false);

}  // namespace pictures
