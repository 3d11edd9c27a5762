// The card-deck libraries as the program reads them (loaded as data), and the program's own table
// pictures, compiled into this test program from the same generated resource script as into the program.
#include <gtest/gtest.h>
#include <windows.h>

#include "tests/support/library_module.h"

#include <string>

namespace {

std::string Library(const char* file) { return std::string(TISCH_LIBRARY_FOLDER) + "/" + file; }


bool PictureSize(HMODULE module, int id, int& width, int& height) {
  const HBITMAP bitmap =
      static_cast<HBITMAP>(LoadImageA(module, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
  if (bitmap == nullptr) return false;
  BITMAP info{};
  GetObjectA(bitmap, sizeof info, &info);
  width = info.bmWidth;
  height = info.bmHeight;
  DeleteObject(bitmap);
  return true;
}

struct CardSetSize {
  int base, width, height;
};
constexpr CardSetSize kCardSets[] = {
    {1000, 101, 80}, {1100, 76, 60}, {1200, 80, 112}, {2000, 118, 94}, {2200, 100, 140}};

}  // namespace

TEST(DeckLibraries, NameSuitStyleAndKind) {
  struct Case {
    const char* file;
    const char* name;  // Windows-1252, as the program reads it
    const char* englishName;  // string 2623, which the English program shows (none: the name is English)
    bool germanSuits;
    const char* kind;
  } cases[] = {{"Karten1.dll", "Franz\xF6sisches Blatt", "French-suited deck", false, "10"},
               {"Karten2.dll", "Deutsches Blatt", "German-suited deck", true, "2"},
               {"Karten3.dll", "English deck", "", false, "7"}};
  for (const Case& c : cases) {
    LibraryModule deck(Library(c.file));
    ASSERT_NE(deck.get(), nullptr) << c.file;
    EXPECT_EQ(LoadModuleText(deck.get(), 2620), c.name) << c.file;
    EXPECT_EQ(LoadModuleText(deck.get(), 2623), c.englishName) << c.file;
    EXPECT_EQ(!LoadModuleText(deck.get(), 2621).empty(), c.germanSuits) << c.file;
    EXPECT_EQ(LoadModuleText(deck.get(), 2622), c.kind) << c.file;
  }
}

TEST(DeckLibraries, EveryCardPictureLoadsAtItsSize) {
  for (const char* file : {"Karten1.dll", "Karten2.dll", "Karten3.dll"}) {
    LibraryModule deck(Library(file));
    ASSERT_NE(deck.get(), nullptr) << file;
    for (const CardSetSize& set : kCardSets)
      for (int i = 0; i <= 32; ++i) {
        int width = 0, height = 0;
        ASSERT_TRUE(PictureSize(deck.get(), set.base + i, width, height)) << file << " " << set.base + i;
        EXPECT_EQ(width, set.width) << file << " " << set.base + i;
        EXPECT_EQ(height, set.height) << file << " " << set.base + i;
      }
    int width, height;
    EXPECT_FALSE(PictureSize(deck.get(), 1033, width, height));  // nothing beyond the 33 of a set
  }
}

TEST(ProgramPictures, TheExtraCardPicturesAndTheTablePicturesAreThere) {
  const HMODULE program = GetModuleHandleA(nullptr);
  int width = 0, height = 0;
  for (int id : {1035, 1036, 1037}) {
    ASSERT_TRUE(PictureSize(program, id, width, height)) << id;
    EXPECT_EQ(width, 101);
    EXPECT_EQ(height, 80);
  }
  for (int id : {2035, 2036, 2037}) {
    ASSERT_TRUE(PictureSize(program, id, width, height)) << id;
    EXPECT_EQ(width, 118);
    EXPECT_EQ(height, 94);
  }
  for (int id : {3007, 3010, 3011, 3012, 3013, 3020, 3021, 3022, 3023, 3040, 3041, 3042, 3043, 3045, 3047, 3049, 3050,
                 3051, 3052, 3053, 3054, 3055, 3095, 3096, 3097, 3098, 3104, 3105, 3106, 3109, 3110, 3111, 3204, 3205, 3206, 3207,
                 3208, 3209, 3210, 3211, 3300, 3304, 3305, 3306, 3307, 3308, 3309, 3310})
    EXPECT_TRUE(PictureSize(program, id, width, height)) << id;
}

TEST(ProgramPictures, ThePaletteBitmapHasAFullColourTable) {
  // The program palette is built from the colour table of bitmap 1050: 8 bits per pixel and a used-colour
  // count of 0 mean 256 entries.
  const HMODULE program = GetModuleHandleA(nullptr);
  const HRSRC found = FindResourceA(program, MAKEINTRESOURCEA(1050), MAKEINTRESOURCEA(2) /* RT_BITMAP */);
  ASSERT_NE(found, nullptr);
  const auto* header = static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(program, found)));
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->biBitCount, 8);
  EXPECT_EQ(header->biClrUsed, 0u);
  EXPECT_GE(SizeofResource(program, found), sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
}
