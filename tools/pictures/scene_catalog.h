// The scene libraries the room manager looks for: "kulisse3" and "kulisse4" (the three- and four-player
// sets), each as the base name and with "A1" to "A11", twelve places of six scenes each. For each library
// its scenes' names in both languages, flags, seat codes and seat positions, and the look of each scene:
// the felt of the table follows the scene's room (the background number), the floor and the wood the
// library's place. The generator writes all of it into the library's resource script.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/pictures/canvas.h"

namespace pictures {

enum class Floor { Planks, Tiles, Grass, Cobbles, Carpet, Sand, Frame };
enum class FeltPattern { Plain, Lattice, Stripes };

struct SceneStyle {
  Rgb felt;
  Rgb wood;
  Floor floor;
  Rgb floorA, floorB;  // the floor's two colours
  FeltPattern pattern = FeltPattern::Plain;
  double corner = 0.2;  // the table's corner radius, in parts of the picture's height
};

struct SceneName {
  const char* german;
  const char* english;
};

// A point of the table (vertical, then horizontal, as the seat-position resource holds it).
struct SeatPoint {
  std::int16_t v, h;
};
// Seats 1 to 3 in the screen classes 1 (640), 0 (800) and 2 (1024), in the resource's order.
using SeatPositions = std::array<std::array<SeatPoint, 3>, 3>;

struct SceneLibrary {
  std::string stem;  // "kulisse3A4"
  int players = 3;   // 3: the Skat set, 4: the four-player set
  int slot = 0;      // 0 the base name, k the name with "A" k
  bool persons = true;            // the characters sit at the table (seat codes, backgrounds with persons)
  bool alsoThreePlayers = false;  // a four-player library that serves the Skat tables too (string 1050)
  std::array<SceneName, 6> names;
  std::array<SceneStyle, 6> styles;  // by the background's place in SceneBackgroundDigits()
  SeatPositions seats;
};

// Every library, in the order the room manager loads them: the three-player set, then the four-player set.
const std::vector<SceneLibrary>& SceneLibraryCatalog();
// The library of a stem; null for an unknown one.
const SceneLibrary* FindSceneLibrary(const std::string& stem);
// The stems of every library.
std::vector<std::string> SceneLibraries();

// The felt of the room of a background digit (the films' shadows on the table have its colour).
Rgb RoomFeltOf(int backgroundDigit);
// The background numbers' middle digit n (pictures 11n20, 11n40, 11n60) by its place 0..5.
const std::vector<int>& SceneBackgroundDigits();
// The place 0..5 of background digit n; -1 for another digit.
int BackgroundPlace(int digit);
// The background digit of a room's film variant (0 to 5): 5 to 9 for the variants 0 to 4, 3 for 5.
int BackgroundDigitOfVariant(int variant);
// The background digit the table view shows for scene s (1..6) of a library in its place: the scene's
// room kind gives the room's film variant, which gives the background.
int BackgroundDigitOfScene(int slot, int sceneInSlot);
// Every background digit scene s of a library can show: its own, and in the pub's story mode, whose
// rooms are scenes 1 to 8, the room's.
std::vector<int> BackgroundDigitsOfScene(int slot, int sceneInSlot);
// The seat codes of scene s (1..6): who sits at seats 1 to 3, "1" a woman, "2" a man, "3" nobody whose
// voice could be wrong: "112" at the four-player tables (Death opposite, "132", where the scene shows the
// death room), "122" at the Skat tables, "333" without persons.
std::string SeatCodes(const SceneLibrary& library, int sceneInSlot);
// The resource script of a library's texts and seat positions (strings 1000 to 1050, RCDATA 1041 to 1046).
std::string SceneLibraryScript(const SceneLibrary& library);

}  // namespace pictures
