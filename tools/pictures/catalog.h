// What pictures exist, under which resource number and at which size: the card-deck libraries, the scene
// libraries and the program's own pictures. The generator writes exactly these.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/pictures/canvas.h"
#include "tools/pictures/strength_table.h"

namespace pictures {

struct PictureEntry {
  int id;
  int width, height;
  std::function<Canvas()> draw;
  bool programPalette = false;  // stored with the program palette as its full colour table
};

// A set of 33 card pictures (back and faces) in a deck library: ids base + 0 .. base + 32.
struct CardSet {
  int base;
  int width, height;
};
const std::vector<CardSet>& CardSets();

// Deck designs by name: "french", "english" and "german"; false for an unknown name.
bool DeckPictures(const std::string& design, std::vector<PictureEntry>& out);
// A scene library's bitmaps (by resource number, i.e. picture number + 10000 or + 20000); false for an
// unknown library.
bool ScenePictures(const std::string& library, std::vector<PictureEntry>& out);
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
// The background numbers' middle digit by scene position 0..5 within a library.
const std::vector<int>& SceneBackgroundDigits();

}  // namespace pictures
