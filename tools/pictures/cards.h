// Card faces and backs. A picture set holds 33 pictures: index 0 the back, 1 to 32 the faces in card-code
// order (suit = (index - 1) / 8 with 0 Karo, 1 Herz, 2 Pik, 3 Kreuz; rank = (index - 1) % 8 in the
// natural order 7, 8, 9, 10, Bube, Dame, König, As). Pictures wider than tall are the cards as the tables
// lay them out in rows; taller ones are the full upright cards.
#pragma once

#include <string>

#include "tools/pictures/canvas.h"
#include "tools/pictures/suits.h"

namespace pictures {

struct DeckStyle {
  SuitStyle suits;
  const char* ranks[8];  // marks in the natural order
  Rgb back, backLight;   // the back's ground and pattern
};

DeckStyle FrenchDeck();
// The French suits with the English letters (J, Q, K, A) and a green back: the English program's deck.
DeckStyle EnglishDeck();
DeckStyle GermanDeck();

Canvas DrawCard(const DeckStyle& style, int index, int width, int height);
Canvas DrawCardBack(const DeckStyle& style, int width, int height);

// The program's three extra table pictures: 0 a covered deck, 1 the two cards of the Skat, 2 an empty
// card place.
Canvas DrawExtraTablePicture(int which, int width, int height);

}  // namespace pictures
