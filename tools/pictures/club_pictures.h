// The club dialogs' pictures: the login's table in the club room with the lines to the server (1499), and
// the small table of the table choice (1498).
#pragma once

#include "tools/pictures/canvas.h"
#include "tools/pictures/cards.h"

namespace pictures {

// Three cards of the deck on the table (the French deck in the German program, the English one in the English).
Canvas DrawClubLogin(int width, int height, const DeckStyle& deck);
Canvas DrawClubTable(int width, int height);

}  // namespace pictures
