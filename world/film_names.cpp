/*
 * Derives film names, places and clips from the category number, so that playing and installing
 * share one naming scheme. BuildFilmName splits the categories into table films, whose name is put
 * together from person folder, screen folder, room and stem, and anteroom and pub films, which
 * come from a table. FilmInstallGroups runs the same function over the categories and cuts off the
 * folders that the copying adds itself. The category ranges must therefore stay in step across the
 * stems, areas, table and groups.
 */
#include "world/film_names.h"

#include <array>

#include "world/one_of.h"

namespace {

bool IsBoth(int category) { return OneOf(category, {2, 14, 17, 19, 20, 22, 26, 27, 31, 32, 36, 37, 41, 42}); }
bool IsPerson3(int category) { return OneOf(category, {3, 8, 9, 10, 15, 16, 23, 28, 33, 38}); }

std::string PersonFolder(int category) {
  // Person4 is the fallback, so a category missing from both lists lands there without any error.
  return IsBoth(category) ? "Beide" : IsPerson3(category) ? "Person3" : "Person4";
}

// The rooms of categories 4, 8, 11 and 15 are always room 1.
bool AlwaysRoomOne(int category) { return OneOf(category, {4, 8, 11, 15}); }

// The stem of a table film; d is the room digit.
std::string Stem(int category, char d) {
  const std::string room(1, d);
  switch (category) {
    case 0:
      return "MiLDaR" + room;
    case 1:
      return "MiRDaR" + room;
    case 2:
      return "MiHerrR" + room;
    case 3:
      return "MiLDaR" + room + "S";
    case 4:
      return "VeIchRAD";
    case 5:
      return "Ve1PeR" + room + "D";
    case 6:
      return "Ve2PeR" + room + "D";
    case 7:
      return "Ve3PeR" + room + "D";
    case 8:
      return "VeIchRAS";
    case 9:
      return "Ve1PeR" + room + "S";
    case 10:
      return "Ve2PeR" + room + "S";
    case 11:
      return "AuIchRA";
    case 12:
      return "Au1PeR" + room + "D";
    case 13:
      return "Au2PeR" + room + "D";
    case 14:
      return "Au3PeR" + room;
    case 15:
      return "AuIchRAS";
    case 16:
      return "Au1PeR" + room + "S";
    default:
      break;
  }
  // The order of the six stems follows the categories: 17 takes "Red1PeR" and 22 "Kop3PeR".
  if (category >= 17 && category <= 22) {
    const char* kinds[] = {"Red1PeR", "Red2PeR", "Red3PeR", "Kop1PeR", "Kop2PeR", "Kop3PeR"};
    return kinds[category - 17] + room;
  }
  // 23 to 42: five card films for each of the players 1, 2, 3 and 6.
  const char* cards[] = {"SAu1", "Aus1", "Aus2", "Aus3", "Ass3"};
  const char* players[] = {"P1R", "P2R", "P3R", "P6R"};
  // The remainder picks the card stem and the quotient the player: category 34 has offset 11,
  // hence "Aus1" and "P3R", and in room 1 the stem "Aus1P3R1". Only offsets 0 to 19 stay inside
  // both arrays.
  const int offset = category - 23;
  return std::string(cards[offset % 5]) + players[offset / 5] + room;
}

// The area of the table view for categories 0 to 42.
int AreaOf(int category) {
  constexpr std::array<int, 17> kSeatAreas = {9, 10, 11, 9, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 19, 20};
  if (category <= 16) return kSeatAreas[static_cast<std::size_t>(category)];
  if (category <= 22) return category + 6;  // 23 to 28
  // The area depends on the card stem and not on the player: categories 25, 30, 35 and 40 all have
  // kind 2 and stand at area 30.
  const int kind = (category - 23) % 5;
  return kind <= 1 ? 29 : kind == 2 ? 30 : 31;
}

// One row per category from kFirstAnteroomFilm on, in category order; a row added or moved shifts
// the film of every later category.
struct PubFilm {
  const char* name;
  PointRecord places[3];  // (vertical, horizontal) for the screen classes 1, 0 and 2-3
};
constexpr PubFilm kPubFilmTable[] = {
    {"Reden.sor", {{33, 131}, {25, 183}, {33, 258}}},
    {"Reden Ende.sor", {{33, 131}, {25, 183}, {33, 258}}},
    {"Katze.sor", {{34, 0}, {27, 0}, {36, 0}}},
    {"Skelett.sor", {{34, 0}, {27, 0}, {36, 0}}},
    {"Schauen.sor", {{34, 93}, {26, 132}, {36, 183}}},
    {"faust.sor", {{9, 317}, {9, 317}, {9, 317}}},
    {"Kopfsch\xFCtteln.sor", {{32, 427}, {32, 427}, {32, 427}}},
    {"HarryMovie", {{0, 0}, {0, 0}, {0, 0}}},
    {"TrinkenMovie", {{0, 0}, {0, 0}, {0, 0}}},
    {"AusgeschiedenMovie", {{0, 0}, {0, 0}, {0, 0}}},
    {"FeiglingMovie", {{0, 0}, {0, 0}, {0, 0}}},
    {"PleiteMovie", {{0, 0}, {0, 0}, {0, 0}}},
};

// The columns are not in the order of the screen classes: class 1 comes first, then class 0, and
// every other class shares the last.
int PlaceColumn(int screenClass) { return screenClass == 1 ? 0 : screenClass == 0 ? 1 : 2; }

RectRecord Part(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  return {left, top, right, bottom};
}

}  // namespace

std::string ScreenFolder(int screenClass) { return screenClass == 0 ? "G792" : screenClass == 1 ? "G636" : "G1016"; }

char RoomDigit(int roomCode) { return roomCode >= 0 && roomCode <= 5 ? static_cast<char>('1' + roomCode) : '1'; }

bool BuildFilmName(int category, int roomCode, int screenClass, bool english, FilmName& film) {
  if (category < 0 || category >= kFilmCategoryCount) return false;
  // Clears what an earlier call left, so a table film has a default position and the others area
  // -1. A rejected category returns before this and leaves film as it was.
  film = {};
  if (category < kFirstAnteroomFilm) {
    const char d = RoomDigit(roomCode);
    const std::string room = AlwaysRoomOne(category) ? "R1:" : std::string("R") + d + ":";
    // Category 5 with room code 2 and screen class 1 gives "Person4:G636:R3:Ve1PeR3D.sor".
    film.name = PersonFolder(category) + ":" + ScreenFolder(screenClass) + ":" + room + Stem(category, d) + ".sor";
    film.area = AreaOf(category);
    return true;
  }
  const PubFilm& pub = kPubFilmTable[category - kFirstAnteroomFilm];
  if (category < kFirstPubFilm) {
    film.name = "Vorraum:" + ScreenFolder(screenClass) + ":" + pub.name;
    film.position = pub.places[PlaceColumn(screenClass)];
    return true;
  }
  film.name = pub.name;
  // The table holds the cemetery names without extension, so the language suffix completes them:
  // "HarryMovie" becomes "HarryMovieEng.sor" or "HarryMovie.sor". The two pub films before them
  // already carry ".sor" and have no English form.
  if (category >= kFirstCemeteryFilm) film.name += english ? "Eng.sor" : ".sor";
  // Pub films take the first column whatever the screen class.
  film.position = pub.places[0];
  return true;
}

std::string FilmPathOf(const std::string& name) {
  std::string path = name;
  std::replace(path.begin(), path.end(), ':', '\\');
  return path;
}

std::vector<RectRecord> FilmClipOf(int category, const RectRecord& box, int screenClass, int gameIndex) {
  const std::int32_t T = box.top, L = box.left, B = box.bottom, R = box.right;
  const std::int32_t W = R - L, H = B - T;
  switch (category) {
    case 2: {
      // Leaves out the upper left corner. In a 200 by 100 box at the origin with class 1, x is 50
      // and y is 70: everything right of 50 is shown, and left of it only the part below 70.
      const std::int32_t x = L + (screenClass == 1 ? W / 4 : W * 45 / 100);
      const std::int32_t y = T + H * 7 / 10;
      return {Part(x, T, R, B), Part(L, y, x, B)};
    }
    case 14:
      return {Part(L + 5, T, R, T + H / 2), Part(L, T + H / 2, R, B)};
    case 15:
      if (gameIndex != 0 || screenClass != 1) return {};
      return {Part(L, T, R - (W / 2 + 3), T + 12), Part(L, T + 13, R, B)};
    case 24:
    case 29:
    case 34:
    case 39: {
      // d is the width of a strip at the right edge that is shown only from 10 below the middle of
      // the box; the rest is shown at full height.
      const std::int32_t d = screenClass == 0 ? 100 : screenClass == 1 ? 55 : 80;
      return {Part(L, T, R - d, B), Part(R - d, T + H / 2 + 10, R, B)};
    }
    default:
      return {};
  }
}

const std::vector<std::string>& InstallScreenFolders() {
  static const std::vector<std::string> folders = {"G636", "G792", "G1016"};
  return folders;
}

const std::vector<FilmGroup>& FilmInstallGroups() {
  // Built once, on the first call; later calls return the same list.
  static const std::vector<FilmGroup> groups = [] {
    // The table films of one person folder in the rooms given, as "R<d>:<stem>.sor" (the stem "Ass3"
    // written "AsS3", as the set has it).
    auto tableFilms = [](const std::string& person, int firstRoom, int lastRoom) {
      std::vector<std::string> names;
      for (int room = firstRoom; room <= lastRoom; ++room) {
        for (int category = 0; category < kFirstAnteroomFilm; ++category) {
          // The categories fixed to room 1 give the same name for every room, so they are listed
          // for room code 0 only and not copied again by the groups of the other rooms.
          if (PersonFolder(category) != person || (room > 0 && AlwaysRoomOne(category))) continue;
          FilmName film;
          BuildFilmName(category, room, 1, false, film);
          // Removes person and screen folder, which CopyFilmGroup puts in front again:
          // "Person4:G636:R1:VeIchRAD.sor" leaves "R1:VeIchRAD.sor". The marker ":G636:" has to
          // match the screen class 1 passed above.
          std::string name = film.name.substr(film.name.find(":G636:") + 6);
          const std::size_t ass = name.find("Ass3");
          if (ass != std::string::npos) name.replace(ass, 4, "AsS3");
          names.push_back(name);
        }
      }
      return names;
    };
    std::vector<std::string> pub;
    // Five names with ".sor" come first, then the same five with "Eng.sor"; CopyFilmGroup
    // recognises the latter by that ending when a file is missing.
    for (int english = 0; english <= 1; ++english)
      for (int category = kFirstCemeteryFilm; category < kFilmCategoryCount; ++category) {
        FilmName film;
        BuildFilmName(category, 0, 1, english != 0, film);
        pub.push_back(film.name);
      }
    pub.push_back(kPubFilmTable[kFistFilm - kFirstAnteroomFilm].name);
    pub.push_back(kPubFilmTable[kHeadShakingFilm - kFirstAnteroomFilm].name);
    // This group is copied once and not per screen folder, so the anteroom films spell out their
    // screen. "Vorraum" and the screen use up the two sub-folders that CopyFilmGroup splits off a
    // name.
    for (const std::string& screen : InstallScreenFolders())
      for (int category = kFirstAnteroomFilm; category < kFirstPubFilm; ++category)
        pub.push_back("Vorraum:" + screen + ":" + kPubFilmTable[category - kFirstAnteroomFilm].name);
    // The order matters when a copy fails: InstallFilmSet stops there, and the groups before it,
    // starting with those of room 1, are already in place.
    return std::vector<FilmGroup>{
        {"Beide", true, tableFilms("Beide", 0, 0)},     {"Person3", true, tableFilms("Person3", 0, 0)},
        {"Person4", true, tableFilms("Person4", 0, 0)}, {"", false, pub},
        {"Beide", true, tableFilms("Beide", 1, 5)},     {"Person4", true, tableFilms("Person4", 1, 5)},
        {"Person3", true, tableFilms("Person3", 1, 5)},
    };
  }();
  return groups;
}
