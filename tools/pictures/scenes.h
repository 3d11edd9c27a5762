// The table scenes: a card table seen from above, felt with a wooden rim, in a room whose floor shows
// around it; the scenes with people have a card mat before each computer seat and a second background in
// which the people sit at the table, and their hands on the mats are the pose pictures (the cards each
// holds). The scenes are drawn in areas of one colour each, so that their bitmaps are run-length coded
// into a fraction of their size.
#pragma once

#include "tools/pictures/canvas.h"
#include "tools/pictures/scene_catalog.h"

namespace pictures {

// The room without people; with `players` 3 or 4 the card mats of the computer seats lie on the table.
Canvas DrawTableBackground(const SceneStyle& style, int width, int height, int players = 0);
// The background (drawn with its mats) with the persons of the computer seats (1 and 3, and 2 at the
// four-player tables) at the table, each holding a full hand.
Canvas DrawTableWithPersons(const Canvas& background, int players, int backgroundDigit);
// A pose picture: the inside of a seat's mat with the person's hands holding `cards` cards (0 to 3).
Canvas DrawPosePicture(int seat, int width, int height, int backgroundDigit, int cards);
// Small pictures: 1 to 4 the trick piles of the seats, 5 the pad under the Skat.
Canvas DrawSceneSmallPicture(const SceneStyle& style, int which, int width, int height);

}  // namespace pictures
