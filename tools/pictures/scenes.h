// The table scenes: a card table seen from above, felt with a wooden rim, in a room whose floor shows
// around it. Each scene library holds six scenes; each scene has its background in three sizes and a
// group of small pictures (trick piles and the Skat pad) per size.
#pragma once

#include <string>
#include <vector>

#include "tools/pictures/canvas.h"

namespace pictures {

enum class Floor { Planks, Tiles, Grass, Cobbles, Carpet, Sand, Frame };

struct SceneStyle {
  Rgb felt;
  Rgb wood;
  Floor floor;
  Rgb floorA, floorB;  // the floor's two colours
  bool feltPattern;    // a faint lattice woven into the felt
};

// The six scenes of a scene library by its file stem ("kulisse4A5", ...); empty for an unknown stem.
std::vector<SceneStyle> SceneStylesOf(const std::string& library);
const std::vector<std::string>& SceneLibraries();

Canvas DrawTableBackground(const SceneStyle& style, int width, int height);
// Small pictures: 1 to 4 the trick piles of the seats, 5 the pad under the Skat.
Canvas DrawSceneSmallPicture(const SceneStyle& style, int which, int width, int height);

}  // namespace pictures
