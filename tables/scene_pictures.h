// Which pictures a table scene is made of: the room's background (with its fallbacks), the status and
// information-box pictures, the Skat table's pad, and the picture of each of the 53 scene areas. All are
// 'PICT' numbers; the scene library of the room supplies the scene range, the program the rest.
#pragma once

#include <cstdint>
#include <vector>

// Room type -> film variant: 1 -> 5, 3 -> 3, 5 and 6 -> 1, 7 -> 2, 8 -> 4, any other -> 0.
int FilmVariantOfRoom(int roomType);
// The table background: 3042 (the plain felt) without scene backgrounds; else by the film variant and
// the screen class, plus the flag (0 or 1).
int BackgroundPictureId(std::int16_t sceneBackground, int filmVariant, int screenClass, int flag);
// The number tried when a background is missing: 300 or 400 apart, in the other series of rooms.
int BackgroundFallbackId(int id);
// The status bar (3097 class 0, 3096 class 1, 3098 classes 2 and 3) and the information box (3050 in
// classes 2 and 3, else 1505).
int StatusPictureId(int screenClass);
int InfoBoxPictureId(int screenClass);
constexpr int kTimePicture = 3095;
constexpr int kInfoMarkPictureA = 3040;
constexpr int kInfoMarkPictureB = 3041;

// The scene kind that the current scene within its library slot stands for (ApplyRoom).
int SceneKindOf(int sceneInSlot, int sceneChoice);

// What the pictures of the areas depend on.
struct ScenePictureFacts {
  int backgroundId = 0;  // v: the background that was found
  int screenClass = 1;
  bool ownSeatPositions = false;  // the room manager's currentFlagB
  int sceneInSlot = 1;            // s: the scene's number within its library, 1..6
  int librarySlot = 0;            // the current library slot
  bool backgroundsSame = true;    // there is no background with persons
  bool skatTable = false;         // three seats: seat 2 has no person
};
// The picture offset of the screen class within a library's small pictures: 10 class 0, 0 class 1, 20
// classes 2 and 3.
int SceneClassOffset(int screenClass);
// The extended scene sets: library slot 2 beyond its third scene, and every slot above 2.
bool IsExtendedSceneSet(int librarySlot, int sceneInSlot);
// The Skat table's pad, in the order to try.
std::vector<int> SkatPadPictureIds(bool ownSeatPositions, int sceneInSlot, int screenClass);
// The area whose picture an area shows as well (33 and 34 show 32's, 37 and 38 show 36's); -1 for an
// area with a picture place of its own.
int SharedPictureArea(int area);
// The pictures to try for an area, in order; empty when the area has none.
std::vector<int> AreaPictureIds(int area, const ScenePictureFacts& facts);
