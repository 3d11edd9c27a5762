/*
 * Turns facts about a scene into picture numbers by plain arithmetic; it loads nothing and keeps
 * no state between calls. The room type gives the film variant, which with the screen class gives
 * the background number, and a fallback number can be derived from that. The background that was
 * found then comes back in ScenePictureFacts::backgroundId, and AreaPictureIds reads its digits to
 * number the pictures of the single areas. Where a list is returned, its order is the order of the
 * attempts.
 */
#include "tables/scene_pictures.h"

int FilmVariantOfRoom(int roomType) {
  switch (roomType) {
    case 1:
      return 5;
    case 3:
      return 3;
    case 5:
    case 6:
      return 1;
    case 7:
      return 2;
    case 8:
      return 4;
    default:
      return 0;
  }
}

int BackgroundPictureId(std::int16_t sceneBackground, int filmVariant, int screenClass, int flag) {
  if (sceneBackground == 0) return 3042;
  const int byClass[] = {40, 20, 60};  // classes 0, 1, 2 and beyond
  const int offset = screenClass >= 0 && screenClass <= 1 ? byClass[screenClass] : byClass[2];
  // Variant 3 in class 1 with flag 1 gives 1500 + 20 + 300 + 1 = 1821; variant 5 leaves the series
  // and gives 1320 with flag 0.
  const int base = filmVariant > 4 ? 1300 + offset : 1500 + offset + 100 * filmVariant;
  return base + flag;
}

int BackgroundFallbackId(int id) {
  // The thresholds must be tested from the top down. 1821 falls back to 1521 and 1521 to 1821;
  // 1720 and 1320 are a pair in the same way.
  if (id >= 1800) return id - 300;
  if (id >= 1700) return id - 400;
  if (id >= 1400) return id + 300;
  return id + 400;
}

int StatusPictureId(int screenClass) {
  if (screenClass == 0) return 3097;
  if (screenClass == 1) return 3096;
  return 3098;
}

int InfoBoxPictureId(int screenClass) { return screenClass >= 2 ? 3050 : 1505; }

int SceneKindOf(int sceneInSlot, int sceneChoice) {
  switch (sceneInSlot) {
    case 1:
      return 1;
    case 3:
      return sceneChoice <= 6 ? 3 : 5;
    case 4:
      return 7;
    case 5:
      return sceneChoice <= 6 ? 5 : 3;
    case 6:
      return 8;
    default:
      return 2;
  }
}

int SceneClassOffset(int screenClass) {
  if (screenClass == 0) return 10;
  if (screenClass == 1) return 0;
  return 20;
}

bool IsExtendedSceneSet(int librarySlot, int sceneInSlot) {
  return (librarySlot == 2 && sceneInSlot > 3) || librarySlot > 2;
}

namespace {

// A picture of a library's own small set, and its twin 150 numbers away in the other half of the set.
std::vector<int> WithTwin(int id, int sceneInSlot) { return {id, sceneInSlot > 3 ? id - 150 : id + 150}; }

// The person of a seat (1..3) in a pose (0..3); f is the background's tens and units (20, 40 or 60).
int PersonPicture(int seat, int pose, int f, bool personVariant, bool nineteenHundred) {
  const int row = f == 20 ? 0 : f == 40 ? 1 : 2;
  if (seat == 2 && nineteenHundred) {
    const int firstPose[] = {1910, 1913, 1916};
    const int later[] = {0, 1913, 1914, 1915};
    return pose == 0 ? firstPose[row] : f + later[pose];
  }
  if (personVariant && seat <= 2) {
    const int firstPose[3][2] = {{1309, 1310}, {1312, 1313}, {1315, 1316}};
    const int later[4][2] = {{0, 0}, {1312, 1313}, {1311, 1314}, {1310, 1315}};
    return pose == 0 ? firstPose[row][seat - 1] : f + later[pose][seat - 1];
  }
  if (pose == 0) return 900 + 3 * row + seat - 1;
  const int later[] = {0, 1511, 1508, 1505};
  return f + later[pose] + seat - 1;
}

}  // namespace

std::vector<int> SkatPadPictureIds(bool ownSeatPositions, int sceneInSlot, int screenClass) {
  // Scene 2 in class 0 gives 2255 + 100 + 10 = 2365, then its twin 2515.
  if (ownSeatPositions) return WithTwin(2255 + 50 * sceneInSlot + SceneClassOffset(screenClass), sceneInSlot);
  if (screenClass == 0) return {1558};
  if (screenClass == 1) return {1538};
  return {1578};
}

int SharedPictureArea(int area) {
  if (area == 33 || area == 34) return 32;
  if (area == 37 || area == 38) return 36;
  return -1;
}

std::vector<int> AreaPictureIds(int area, const ScenePictureFacts& f) {
  // Drops the flag digit: 1821 gives e 1820, tens 20 and century 18.
  const int e = (f.backgroundId / 10) * 10;
  const int tens = e % 100;
  const int century = e / 100;
  const bool extended = IsExtendedSceneSet(f.librarySlot, f.sceneInSlot);
  if (area >= 0 && area <= 3) {
    const int markers[] = {1517, 1514, 1515, 1516};
    const int b = tens + markers[area];
    if (!f.ownSeatPositions) return {b};
    // The last digit of b survives, so the four markers stay apart: area 0 gives 7, and in scene
    // 1, class 1, 7 + 50 + 0 + 2247 = 2304.
    return WithTwin(b % 10 + 50 * f.sceneInSlot + SceneClassOffset(f.screenClass) + 2247, f.sceneInSlot);
  }
  if (area == 32) return {1500};
  if (area == 35) return {1501};
  if (area == 36) return {f.screenClass >= 2 ? 3051 : 1502};
  if (area == 39) return {f.screenClass >= 2 ? 3052 : 1503};
  if (area >= 40 && area <= 51) {
    // Without a background with persons the persons have no place.
    if (f.backgroundsSame) return {};
    // Three seats for each of four poses: area 44 is seat 2 in pose 1.
    const int seat = (area - 40) % 3 + 1;
    if (f.skatTable && seat == 2) return {};
    const int b = PersonPicture(seat, (area - 40) / 3, tens, century == 13 && !extended, century == 19);
    // The set's own number is tried before the general one: with e 1820, 1531 becomes 1831 and 900
    // becomes 1835.
    if (f.ownSeatPositions && extended) return {b > 999 ? b % 20 + e : b % 3 + e + 15, b};
    return {b};
  }
  return {};
}
