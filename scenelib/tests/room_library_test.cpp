// The room manager over the built card-deck and scene libraries, loaded as data the way the program
// loads them, with every card picture of a deck and every scene background read through the toolbox.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "frame/frame_values.h"
#include "frame/game_settings.h"
#include "frame/resource_routes.h"
#include "frame/rooms.h"
#include "frame/win32/bitmaps.h"
#include "frame/win32/library_files.h"
#include "frame/win32/typed_resources.h"
#include "tests/support/fake_services.h"

namespace {

std::string LibraryFolder() {
  std::string path = std::string(TISCH_LIBRARY_FOLDER) + "/";
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

class RoomLibraries : public ::testing::Test {
 protected:
  void SetUp() override {
    DataFolder = LibraryFolder();
    InstallFolder = DataFolder;
  }
  void TearDown() override {
    SetDeckLibrary(nullptr);
    SetSceneLibrary(nullptr);
  }

  RoomManager& Load(int game) {
    rooms_ = std::make_unique<RoomManager>(Win32LibraryFiles());
    rooms_->activeGame = [game] { return game; };
    rooms_->LoadLibraries(nullptr);
    return *rooms_;
  }

  std::unique_ptr<RoomManager> rooms_;
};

RectRecord Bounds(CardPictureHandle picture) {
  RectRecord r;
  GetBitmapBounds(static_cast<HBITMAP>(picture), r);
  return r;
}

}  // namespace

TEST_F(RoomLibraries, EveryDeckAndEveryCardPictureOfTheDefaultDeck) {
  RoomManager& rooms = Load(kGameDoko);
  ASSERT_EQ(rooms.deckCount, 3);
  EXPECT_EQ(rooms.deckNames[0], "English deck");  // the English program's (kind 7)
  EXPECT_EQ(rooms.deckNames[1], "Franz\xF6sisches Blatt");
  EXPECT_EQ(rooms.deckNames[2], "Deutsches Blatt");
  EXPECT_EQ(rooms.deckKinds[0], 7);
  EXPECT_EQ(rooms.deckKinds[1], 10);
  EXPECT_FALSE(rooms.UpdateSuitNames());
  struct Set {
    int base, width, height;
  } sets[] = {{1000, 101, 80}, {1100, 76, 60}, {1200, 80, 112}, {2000, 118, 94}, {2200, 100, 140}};
  for (const Set& set : sets)
    for (int i = 0; i <= 32; ++i) {
      const CardPictureHandle picture = rooms.GetDeckPicture(set.base + i);
      ASSERT_NE(picture, nullptr) << set.base + i;
      const RectRecord r = Bounds(picture);
      EXPECT_EQ(r.right, set.width) << set.base + i;
      EXPECT_EQ(r.bottom, set.height) << set.base + i;
      rooms.ReleasePicture(picture);
    }
  for (int id : {1035, 1036, 1037, 2035, 2036, 2037}) {  // the extra pictures come from the program
    const CardPictureHandle picture = rooms.GetDeckPicture(id);
    EXPECT_NE(picture, nullptr) << id;
    rooms.ReleasePicture(picture);
  }
  ASSERT_TRUE(rooms.SelectDeck(2));
  EXPECT_TRUE(rooms.UpdateSuitNames());
  EXPECT_TRUE(TestServices().alerts.empty());
}

TEST_F(RoomLibraries, EverySceneBackgroundOfBothListsThroughTheToolbox) {
  // The scenes show their backgrounds in this order; the first library's scenes 3 and 5 the other way.
  const int digits[] = {3, 5, 6, 7, 8, 9}, firstDigits[] = {3, 5, 8, 7, 6, 9};
  struct Size {
    int offset, width, height;
  } sizes[] = {{20, 636, 260}, {40, 792, 346}, {60, 1016, 510}};
  // Every place of both sets has its library: all 72 scenes of each list are there.
  for (const int game : {kGameDoko, kGameSkat}) {
    RoomManager& rooms = Load(game);
    for (int n = 1; n <= kSceneCount; ++n) {
      EXPECT_FALSE(rooms.GetSceneName(n - 1).empty()) << game << " scene " << n;
      std::int16_t scene = static_cast<std::int16_t>(n);
      rooms.SelectScene(scene);
      // the flat tables (place 5) lay the cards on the table; elsewhere the people hold them
      EXPECT_EQ(rooms.currentFlagA, rooms.currentSlot == 5 ? 1 : 0) << n;
      EXPECT_EQ(rooms.currentFlagB, 1) << n;
      ASSERT_NE(rooms.currentLayout, nullptr);
      for (const Size& s : sizes) {
        const int digit = (rooms.currentSlot == 0 ? firstDigits : digits)[rooms.currentSceneInSlot - 1];
        const int id = 1000 + 100 * digit + s.offset;
        const ResourceData picture = LoadTypedResource(kTypePict, static_cast<std::int16_t>(id));
        ASSERT_TRUE(picture) << "scene " << n << " picture " << id;
        RectRecord r;
        GetBitmapBounds(picture.picture, r);
        EXPECT_EQ(r.right, s.width);
        EXPECT_EQ(r.bottom, s.height);
        ReleaseResourceData(picture, kPictureResource);
      }
    }
  }
  EXPECT_TRUE(TestServices().alerts.empty());
}

TEST_F(RoomLibraries, StartUpLoadsTheSessionsCardPictures) {
  ASSERT_TRUE(CreateSessionAndSettings(1024));
  CreateRoomManager(Win32LibraryFiles());
  GlobalSessionState->Apply();
  for (int i = 0; i <= 32; ++i) {
    EXPECT_NE(GlobalSessionState->CardPictureA(i), nullptr) << i;
    EXPECT_NE(GlobalSessionState->CardPictureB(i), nullptr) << i;
    EXPECT_NE(GlobalSessionState->CardPictureC(i), nullptr) << i;
  }
  for (CardPictureHandle extra : GlobalSessionState->extraCardPictures) EXPECT_NE(extra, nullptr);
  EXPECT_TRUE(TestServices().alerts.empty());
  GlobalSessionState->ReleaseCardPictures();
  DestroyRoomManager();
  DestroySessionAndSettings();
}
