// The scene libraries as the program reads them (as data modules) and through their export.
#include <gtest/gtest.h>
#include <windows.h>

#include "tests/support/library_module.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Paths are built from the TISCH_LIBRARY_FOLDER macro, which the build has to define as a string
// literal.
std::string Library(const char* file) { return std::string(TISCH_LIBRARY_FOLDER) + "/" + file; }


constexpr DWORD kAsData = LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE;

// Copies a raw data resource out as 16-bit values, so the result stays valid after the module is
// unloaded. A missing resource gives an empty vector, which the callers can compare like any other
// result.
std::vector<std::int16_t> SeatPositions(HMODULE module, int id) {
  const HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(10) /* RT_RCDATA */);
  if (found == nullptr) return {};
  const void* bytes = LockResource(LoadResource(module, found));
  // SizeofResource counts bytes, hence the halving: 36 bytes become 18 values.
  std::vector<std::int16_t> values(SizeofResource(module, found) / 2);
  std::memcpy(values.data(), bytes, values.size() * 2);
  return values;
}

// A bitmap resource starts directly with its info header, without the file header of a .bmp file.
// The pointer leads into the module's own data, so it may be used only while the LibraryModule
// lives.
const BITMAPINFOHEADER* BitmapHeader(HMODULE module, int id) {
  const HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(2) /* RT_BITMAP */);
  if (found == nullptr) return nullptr;
  return static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(module, found)));
}

}  // namespace

// Each kind of text has its own block of ten ids, with the scene index 0 to 5 added: scene 2 has
// its German name at 1002, its English one at 1012 and its seat code at 1042.
TEST(SceneLibrary, NamesFlagsAndSeatCodesOfKulisse4A5) {
  LibraryModule library(Library("kulisse4A5.dll"));
  ASSERT_NE(library.get(), nullptr);
  // The umlauts are single bytes of the Windows code page. A hex escape runs on through every hex
  // digit, so a text with a letter from a to f right after the umlaut would have to be split into
  // two literals.
  const char* german[] = {"2D gr\xFCn Muster",    "2D ocker Muster",       "2D t\xFCrkis Muster",
                          "2D dunkel rot Muster", "2D dunkel blau Muster", "2D rosa Muster"};
  const char* english[] = {"2D green pattern",    "2D dark yellow pattern", "2D cyan pattern",
                           "2D dark red pattern", "2D dark blue pattern",   "2D pink pattern"};
  for (int j = 0; j < 6; ++j) {
    EXPECT_EQ(LoadModuleText(library.get(), 1000 + j), german[j]);
    EXPECT_EQ(LoadModuleText(library.get(), 1010 + j), english[j]);
    EXPECT_EQ(LoadModuleText(library.get(), 1020 + j), "Y");
    EXPECT_EQ(LoadModuleText(library.get(), 1030 + j), "Y");
    EXPECT_EQ(LoadModuleText(library.get(), 1040 + j), "333");
  }
  EXPECT_EQ(LoadModuleText(library.get(), 1050), "Y");  // also serves the three-player tables
}

TEST(SceneLibrary, SeatPositionsAreNinePointsOfSixteenBits) {
  LibraryModule library(Library("kulisse4A5.dll"));
  ASSERT_NE(library.get(), nullptr);
  // Nine points of two values each make 18 numbers. All six scenes, resources 1041 to 1046, must
  // hold the same ones, and 1047 is the first id past them.
  const std::vector<std::int16_t> expected = {177, 151, 113, 283, 167, 475, 231, 186, 152,
                                              354, 218, 592, 330, 241, 228, 454, 313, 759};
  for (int j = 0; j < 6; ++j) EXPECT_EQ(SeatPositions(library.get(), 1041 + j), expected) << 1041 + j;
  EXPECT_TRUE(SeatPositions(library.get(), 1047).empty());
}

TEST(SceneLibrary, EveryLibraryHasItsBackgroundsAndCommonPictures) {
  // The offset picks the size within a group of a hundred ids: group 3 with offset 20 is picture
  // 11320, 636 by 260, and group 9 with offset 60 is 11960, 1016 by 510.
  struct Size {
    int offset, width, height;
  } sizes[] = {{20, 636, 260}, {40, 792, 346}, {60, 1016, 510}};
  std::vector<std::string> files;
  // Slot 0 has no suffix, so the names run from kulisse3.dll and kulisse3A1.dll to
  // kulisse4A11.dll, 24 files in all.
  for (const char* base : {"kulisse3", "kulisse4"})
    for (int slot = 0; slot <= 11; ++slot)
      files.push_back(std::string(base) + (slot > 0 ? "A" + std::to_string(slot) : "") + ".dll");
  for (const std::string& name : files) {
    const char* file = name.c_str();
    LibraryModule library(Library(file));
    ASSERT_NE(library.get(), nullptr) << file;
    for (int j = 0; j < 6; ++j)
      EXPECT_FALSE(LoadModuleText(library.get(), 1000 + j).empty()) << file << " scene " << j;
    for (int n : {3, 5, 6, 7, 8, 9})
      for (const Size& s : sizes) {
        const BITMAPINFOHEADER* header = BitmapHeader(library.get(), 11000 + 100 * n + s.offset);
        // ASSERT leaves the whole test at the first missing background, because the header is read
        // right after it; the libraries that follow are then not checked.
        ASSERT_NE(header, nullptr) << file << " " << 11000 + 100 * n + s.offset;
        EXPECT_EQ(header->biWidth, s.width);
        // A positive height also means that the rows are stored bottom-up; a top-down bitmap would
        // have -260 here.
        EXPECT_EQ(header->biHeight, s.height);
      }
    for (int id : {11400, 11411, 11422, 11444, 11480, 11485, 11490, 11494, 11497, 11500, 11508, 12301, 12575,
                   21403, 21423, 21443, 21485, 21497})
      EXPECT_NE(BitmapHeader(library.get(), id), nullptr) << file << " " << id;
    // the pictures become bitmaps for the screen (the backgrounds are run-length coded), with the people
    // where the scenes have people (seat codes other than "333")
    const bool people = LoadModuleText(library.get(), 1040) != "333";
    // 11340 is the 792 wide background that every library must have, 11343 its counterpart with
    // people. The second has to load exactly where the seat code is not "333", so a superfluous
    // picture fails as well as a missing one.
    for (int id : {11340, 11343}) {
      const HBITMAP bitmap =
          static_cast<HBITMAP>(LoadImageA(library.get(), MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, 0));
      EXPECT_EQ(bitmap != nullptr, id == 11340 || people) << file << " " << id;
      BITMAP size{};
      if (bitmap != nullptr) GetObjectA(bitmap, sizeof size, &size);
      if (bitmap != nullptr) { EXPECT_EQ(size.bmWidth, 792) << file << " " << id; }
      DeleteObject(bitmap);
    }
    // the computer seats' cards lie on the table only where nobody sits at it
    EXPECT_EQ(LoadModuleText(library.get(), 1020), people ? "N" : "Y") << file;
  }
}

TEST(SceneLibrary, GetPICTHandleGivesAPictureByNumberOrNull) {
  LibraryModule library(Library("kulisse4A5.dll"), 0);  // loaded as code, for its export
  ASSERT_NE(library.get(), nullptr);
  using GetPicture = HGLOBAL(WINAPI*)(HMODULE, short);
  // The pointer type must repeat the export's WINAPI convention and its short parameter. The
  // picture numbers used here, up to 21403, fit below the short's limit of 32767.
  const auto getPicture =
      reinterpret_cast<GetPicture>(reinterpret_cast<void*>(GetProcAddress(library.get(), "GetPICTHandle")));
  ASSERT_NE(getPicture, nullptr);
  const HGLOBAL picture = getPicture(library.get(), 11320);
  ASSERT_NE(picture, nullptr);
  // The handle is resource memory of the loaded module, so it is locked for reading and not freed.
  const auto* header = static_cast<const BITMAPINFOHEADER*>(LockResource(picture));
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->biWidth, 636);
  EXPECT_EQ(header->biHeight, 260);
  EXPECT_EQ(getPicture(library.get(), 4711), nullptr);
  EXPECT_EQ(getPicture(library.get(), 11321), nullptr);  // the background with persons is not in this set
  EXPECT_NE(getPicture(library.get(), 21403), nullptr);  // an English variant
  EXPECT_NE(getPicture(nullptr, 11340), nullptr);        // no module: the library itself
}
