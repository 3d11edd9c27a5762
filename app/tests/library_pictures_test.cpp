// Every card picture of every card-deck library the program names, and every picture of every scene of
// every scene library beside the program, read as the program reads them: the library loaded as data,
// made the deck or scene picture source, and the picture asked for as 'PICT' through the typed resources.
#include <gtest/gtest.h>
#include <windows.h>

#include "tests/support/library_module.h"

#include <set>
#include <string>
#include <vector>

#include "frame/resource_routes.h"
#include "frame/session_state.h"
#include "frame/settings_image.h"
#include "frame/strings.h"
#include "frame/win32/bitmaps.h"
#include "frame/win32/drawing.h"
#include "frame/win32/typed_resources.h"
#include "tables/scene_pictures.h"
#include "tests/support/fake_services.h"

namespace {

std::string ProgramFolder() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string s(path);
  return s.substr(0, s.rfind('\\') + 1);
}

// The pictures are made for a drawing port, as in the program.
class LibraryPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = CreateWindowA("STATIC", "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                            GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(window_, nullptr);
    ResetTextState();
    InitDrawingState(window_);
  }
  void TearDown() override {
    SetDeckLibrary(nullptr);
    SetSceneLibrary(nullptr);
    DisposeDrawingState();
    DestroyWindow(window_);
  }

  // The picture's bounds; empty when it is missing.
  static RectRecord Picture(std::int16_t id) {
    const ResourceData data = LoadTypedResource(kTypePict, id);
    RectRecord bounds;
    if (data.picture == nullptr) return bounds;
    GetBitmapBounds(data.picture, bounds);
    ReleaseResourceData(data, kPictureResource);
    return bounds;
  }

  HWND window_ = nullptr;
};

}  // namespace

TEST_F(LibraryPictures, EveryCardOfEveryDeck) {
  // The card tables of every screen class: each asks for pictures base + 0 (the back) to base + 32.
  std::set<int> bases;
  for (int screenClass : {kScreenMedium, kScreenSmall, kScreenLarge, kScreenLarger}) {
    const CardPictureIds ids = CardPictureIdsFor(screenClass);
    bases.insert({ids.a, ids.b, ids.c, ids.d});
  }
  int decks = 0;
  for (int index = 0;; ++index) {
    const std::string file = LoadListString(2600, index);
    if (file.empty()) break;
    SCOPED_TRACE(file);
    LibraryModule deck(ProgramFolder() + file);
    ASSERT_NE(deck.get(), nullptr) << "a deck the program names is not beside it";
    ++decks;
    SetDeckLibrary(deck.get());
    for (int base : bases) {
      const RectRecord back = Picture(static_cast<std::int16_t>(base));
      EXPECT_GT(back.right, 0) << base;
      EXPECT_GT(back.bottom, 0) << base;
      for (int card = 1; card <= 32; ++card) {
        const RectRecord face = Picture(static_cast<std::int16_t>(base + card));
        EXPECT_EQ(face.right, back.right) << base + card << ": every picture of a table has one size";
        EXPECT_EQ(face.bottom, back.bottom) << base + card;
      }
    }
  }
  EXPECT_GE(decks, 1);
  for (const AlertRequest& box : TestServices().alerts) ADD_FAILURE() << box.title << ": " << box.text;
}

// Every scene of every library, as the table views ask for its pictures: the room's background, the
// background with the people, and each person's pictures of the four poses (the first number of the
// table's list that the library has), in each screen class; the story mode shows the rooms of types 1
// to 8 in the first scenes of the first two libraries. A scene of a flat table has nobody at it.
TEST_F(LibraryPictures, EveryPictureOfEveryScene) {
  const struct { int screenClass, offset, width; } sizes[] = {{1, 20, 636}, {0, 40, 792}, {2, 60, 1016}};
  int scenes = 0, withPeople = 0;
  for (const int players : {3, 4}) {
    for (int slot = 0; slot <= 11; ++slot) {
      const std::string file = "kulisse" + std::to_string(players) + (slot > 0 ? "A" + std::to_string(slot) : "") + ".dll";
      LibraryModule library(ProgramFolder() + file);
      ASSERT_NE(library.get(), nullptr) << file;
      SCOPED_TRACE(file);
      SetSceneLibrary(library.get());
      const bool people = LoadModuleText(library.get(), 1040) != "333";
      for (int scene = 1; scene <= 6; ++scene) {
        ++scenes;
        std::vector<int> variants = {FilmVariantOfRoom(SceneKindOf(scene, slot * 6 + scene))};
        if (slot * 6 + scene <= 8) variants.push_back(FilmVariantOfRoom(slot * 6 + scene));
        for (const int variant : variants)
          for (const auto& size : sizes) {
            const int background = BackgroundPictureId(1, variant, size.screenClass, 0);
            EXPECT_EQ(Picture(static_cast<std::int16_t>(background)).right, size.width) << background;
            const RectRecord second = Picture(static_cast<std::int16_t>(background + 3));
            EXPECT_EQ(second.right, people ? size.width : 0) << background + 3;
            if (!people) continue;
            ++withPeople;
            ScenePictureFacts facts;
            facts.backgroundId = background;
            facts.screenClass = size.screenClass;
            facts.ownSeatPositions = true;
            facts.sceneInSlot = scene;
            facts.librarySlot = slot;
            facts.backgroundsSame = false;
            facts.skatTable = players == 3;
            for (int area = 40; area <= 51; ++area) {
              const std::vector<int> ids = AreaPictureIds(area, facts);
              if (ids.empty()) continue;  // the Skat table's seat 2
              bool found = false;
              for (const int id : ids) found = found || Picture(static_cast<std::int16_t>(id)).right > 0;
              // the death room's opposite seat may keep the hands of its background (see the generator)
              EXPECT_TRUE(found || (variant == 4 && (area - 40) % 3 == 1)) << "area " << area << " " << ids.front();
            }
          }
      }
    }
  }
  EXPECT_EQ(scenes, 144);
  EXPECT_GT(withPeople, 0);
  for (const AlertRequest& box : TestServices().alerts) ADD_FAILURE() << box.title << ": " << box.text;
}

TEST_F(LibraryPictures, EveryTableBackgroundOfEveryScene) {
  // Backgrounds 1300 + 20, 40, 60 (screen classes 1, 0 and 2) for the room of film variant 5, and 1500 +
  // 100 v + the same for variants 0 to 4; each background is as wide as the table of its screen class.
  const struct { int offset, tableWidth; } sizes[] = {{20, 636}, {40, 792}, {60, 1016}};
  const int bases[] = {1300, 1500, 1600, 1700, 1800, 1900};
  int threePlayer = 0, fourPlayer = 0;
  for (const char* stem : {"kulisse3", "kulisse4"}) {
    for (int slot = 0; slot <= 11; ++slot) {
      std::string file = stem;
      if (slot > 0) {
        file += 'A';
        file += std::to_string(slot);
      }
      file += ".dll";
      LibraryModule scenes(ProgramFolder() + file);
      if (scenes.get() == nullptr) continue;
      SCOPED_TRACE(file);
      ++(stem[7] == '3' ? threePlayer : fourPlayer);
      SetSceneLibrary(scenes.get());
      for (int base : bases)
        for (const auto& size : sizes) {
          const RectRecord background = Picture(static_cast<std::int16_t>(base + size.offset));
          EXPECT_EQ(background.right, size.tableWidth) << base + size.offset;
          EXPECT_GT(background.bottom, 0) << base + size.offset;
        }
    }
  }
  EXPECT_GE(threePlayer, 1);
  EXPECT_GE(fourPlayer, 1);
  for (const AlertRequest& box : TestServices().alerts) ADD_FAILURE() << box.title << ": " << box.text;
}
