// What pictures exist, under which resource number and at which size: the card-deck libraries, the scene
// libraries and the program's own pictures. The generator writes exactly these.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/pictures/canvas.h"
#include "tools/pictures/strength_table.h"
#include "tools/pictures/scene_catalog.h"

namespace pictures {

struct PictureEntry {
  int id;
  int width, height;
  std::function<Canvas()> draw;
  bool programPalette = false;  // stored with the program palette as its full colour table
  bool runLength = false;       // stored run-length coded, without dithering (the table scenes)
};

// A set of 33 card pictures (back and faces) in a deck library: ids base + 0 .. base + 32.
struct CardSet {
  int base;
  int width, height;
};
const std::vector<CardSet>& CardSets();

// Deck designs by name: "french", "english" and "german"; false for an unknown name.
bool DeckPictures(const std::string& design, std::vector<PictureEntry>& out);
// A scene library's own bitmaps (by resource number, i.e. picture number + 10000): its backgrounds (with
// and without the people), the people's pose pictures and its small pictures; false for an unknown
// library.
bool ScenePictures(const std::string& library, std::vector<PictureEntry>& out);
// The interface pictures that every scene library carries as well (picture number + 10000, and + 20000
// for the English variants).
std::vector<PictureEntry> CommonScenePictures();
// The program's own pictures; the strength comparison's charts are drawn from its table.
std::vector<PictureEntry> ProgramPictures(const StrengthTable& comparison);

// The screen classes of the scene pictures: 1 (640), 0 (800), 2 (1024), with the background sizes and
// the offset of their numbers (20, 40, 60) and of their small pictures (0, 10, 20).
struct SceneSize {
  int screenClass;
  int width, height;
  int backgroundOffset;
  int smallOffset;
  int smallWidth, smallHeight;
};
const std::vector<SceneSize>& SceneSizes();

// The pose pictures the table view tries, in order, for a person: seat 1 to 3 in pose 0 to 3 (the cards
// the seat holds) in scene s (1..6) of a library, with the background of digit n, at a screen class; none
// where the table shows none (the Skat table's seat 2). The numbers are picture numbers + 10000.
std::vector<int> PosePictureIds(const SceneLibrary& library, int sceneInSlot, int backgroundDigit, int screenClass,
                                int seat, int pose);

}  // namespace pictures
