// The names and places of the films: the file name of a film category (0 to 54) for a room and a screen
// class, the area of the table view a table film stands at, the places of the anteroom and pub films, the
// display clip of some categories, and the seven groups in which the film set is installed. One table for
// the film player, the film installation and the film generator.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/geometry.h"

constexpr int kFilmCategoryCount = 55;
constexpr int kFirstAnteroomFilm = 43;  // 43 to 47 play in the anteroom beside the table
constexpr int kFirstPubFilm = 48;       // 48 to 54 play in the pub's dialogs
constexpr int kLastTableFilmRepaintedFrom = 17;
// Categories with a meaning of their own.
constexpr int kFistFilm = 48;
constexpr int kHeadShakingFilm = 49;
constexpr int kFirstCemeteryFilm = 50;

// "G792" for screen class 0, "G636" for 1, "G1016" for 2 and 3.
std::string ScreenFolder(int screenClass);
// The room digit of a room code: '1' to '6', '1' for a code outside 0 to 5.
char RoomDigit(int roomCode);

struct FilmName {
  std::string name;      // folders separated by ':' ("Person4:G636:R1:Aus1P1R1.sor")
  int area = -1;         // categories 0 to 42: the table view's area whose top-left corner places it
  PointRecord position;  // categories 43 to 54: the place in the window
};
// False for a category outside 0 to 54.
bool BuildFilmName(int category, int roomCode, int screenClass, bool english, FilmName& film);
// The name as a path below the film folder: every ':' a '\'.
std::string FilmPathOf(const std::string& name);

// The display clip of a film in its box (the union of the rectangles); empty: the whole box.
std::vector<RectRecord> FilmClipOf(int category, const RectRecord& box, int screenClass, int gameIndex);

// The film set as it is installed: per group a person folder (or none), whether it is copied once per
// screen folder, and its files (a name may start with up to two sub-folders, each followed by ':').
struct FilmGroup {
  std::string person;
  bool perScreenFolder = false;
  std::vector<std::string> names;
};
const std::vector<FilmGroup>& FilmInstallGroups();
// The screen folders in the order the installation copies them.
const std::vector<std::string>& InstallScreenFolders();
