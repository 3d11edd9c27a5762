// The pictures inside the settings dialogs: the about box's emblem, the loudspeaker of the sound tests,
// the keyboard beside the key table, and the two hands of the display dialog that show the sorting.
#pragma once

#include "tools/pictures/canvas.h"
#include "tools/pictures/cards.h"
#include "tools/pictures/interface.h"

namespace pictures {

// The cards in these pictures are the deck's: the French one in the German program, the English one (J, Q,
// K, A) in the English program; the keyboard is the language's.
Canvas DrawAboutEmblem(int width, int height, const DeckStyle& deck);
Canvas DrawPodium(int width, int height);  // the final ranking
Canvas DrawSpeaker(int width, int height);
Canvas DrawKeyboard(int width, int height, Language language);
// A fanned hand: sorted by suits (0) or with the Buben at the side (1).
Canvas DrawSortedHand(int which, int width, int height, const DeckStyle& deck);

}  // namespace pictures
