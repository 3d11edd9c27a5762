#include "tools/pictures/picture_set.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tools/pictures/bitmap_file.h"
#include "tools/pictures/cards.h"
#include "tools/pictures/catalog.h"
#include "tools/pictures/font.h"
#include "tools/pictures/scenes.h"
#include "tools/pictures/tests/same_pixels.h"

using namespace pictures;

namespace {

std::map<int, const PictureEntry*> ById(const std::vector<PictureEntry>& entries) {
  std::map<int, const PictureEntry*> out;
  for (const auto& e : entries) out[e.id] = &e;
  return out;
}

std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class TempFolder {
 public:
  TempFolder() {
    path_ = std::filesystem::temp_directory_path() /
            ("tisch-pictures-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(path_);
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace

TEST(PictureCatalog, DeckLibrariesHoldEveryCardPictureOfTheTables) {
  // The tables ask for 33 pictures (back and faces) from each of these sets; the sets wider than tall
  // serve places in rows: the reduced set is chosen below 100 pixels of width (112 outside the small
  // screen), so the sets must fall on the right side of those limits.
  for (const char* design : {"french", "english", "german"}) {
    std::vector<PictureEntry> entries;
    ASSERT_TRUE(DeckPictures(design, entries));
    const auto byId = ById(entries);
    EXPECT_EQ(entries.size(), 5u * 33u);
    for (int base : {1000, 1100, 1200, 2000, 2200})
      for (int i = 0; i <= 32; ++i) ASSERT_TRUE(byId.count(base + i)) << design << " " << base + i;
    EXPECT_GE(byId.at(1000)->width, 100);
    EXPECT_LT(byId.at(1000)->width, 112);
    EXPECT_LT(byId.at(1100)->width, 100);
    EXPECT_GE(byId.at(2000)->width, 112);
    for (int base : {1000, 1100, 2000}) EXPECT_GE(byId.at(base)->width, byId.at(base)->height) << base;
    for (int base : {1200, 2200}) EXPECT_LT(byId.at(base)->width, byId.at(base)->height) << base;
  }
  std::vector<PictureEntry> none;
  EXPECT_FALSE(DeckPictures("tarot", none));
}

TEST(PictureCatalog, SceneLibrariesHoldEveryNumberedPicture) {
  // The numbers a scene library carries (picture number + 10000), with the sizes fixed for them.
  struct Sized {
    int id, width, height;
  };
  std::vector<Sized> fixed;
  for (int n : {3, 5, 6, 7, 8, 9}) {
    fixed.push_back({11000 + n * 100 + 20, 636, 260});
    fixed.push_back({11000 + n * 100 + 40, 792, 346});
    fixed.push_back({11000 + n * 100 + 60, 1016, 510});
  }
  for (int hundred = 300; hundred <= 500; hundred += 100)
    for (int half : {0, 50})
      for (int k = 1; k <= 5; ++k) {
        fixed.push_back({12000 + hundred + half + k, 22, 14});
        fixed.push_back({12000 + hundred + half + 10 + k, 31, 20});
        fixed.push_back({12000 + hundred + half + 20 + k, 46, 30});
      }
  std::vector<int> common;
  for (int id = 11400; id <= 11411; ++id) common.push_back(id);
  for (int id : {11422, 11423, 11424, 11442, 11443, 11444, 11497}) common.push_back(id);
  for (int id = 11480; id <= 11485; ++id) common.push_back(id);
  for (int id = 11490; id <= 11494; ++id) common.push_back(id);
  for (int id = 11500; id <= 11508; ++id) common.push_back(id);
  for (int id : {21403, 21423, 21443, 21485, 21497}) common.push_back(id);

  for (const std::string& library : SceneLibraries()) {
    std::vector<PictureEntry> entries;
    ASSERT_TRUE(ScenePictures(library, entries)) << library;
    const auto byId = ById(entries);
    EXPECT_EQ(byId.size(), entries.size()) << library << ": a number appears twice";
    for (const Sized& s : fixed) {
      ASSERT_TRUE(byId.count(s.id)) << library << " " << s.id;
      EXPECT_EQ(byId.at(s.id)->width, s.width) << library << " " << s.id;
      EXPECT_EQ(byId.at(s.id)->height, s.height) << library << " " << s.id;
    }
    for (int id : common) EXPECT_TRUE(byId.count(id)) << library << " " << id;
    // English variants have the size of the German picture they replace
    for (int id : {11403, 11423, 11443, 11485, 11497}) {
      EXPECT_EQ(byId.at(id)->width, byId.at(id + 10000)->width) << id;
      EXPECT_EQ(byId.at(id)->height, byId.at(id + 10000)->height) << id;
    }
  }
  std::vector<PictureEntry> none;
  EXPECT_FALSE(ScenePictures("kulisse9", none));
}

TEST(PictureCatalog, ProgramPicturesOfTheTables) {
  const auto entries = ProgramPictures(StrengthTable{});
  const auto byId = ById(entries);
  struct Sized {
    int id, width, height;
  } fixed[] = {{1035, 101, 80}, {1036, 101, 80}, {1037, 101, 80},
               {2035, 118, 94}, {2036, 118, 94}, {2037, 118, 94}};
  for (const Sized& s : fixed) {
    ASSERT_TRUE(byId.count(s.id)) << s.id;
    EXPECT_EQ(byId.at(s.id)->width, s.width) << s.id;
    EXPECT_EQ(byId.at(s.id)->height, s.height) << s.id;
  }
  for (int id : {1050, 3007, 3010, 3011, 3012, 3013, 3020, 3021, 3022, 3023, 3040, 3041, 3042,
                 3050, 3051, 3052, 3053, 3054, 3055, 3095, 3096, 3097, 3098, 3104, 3105, 3106, 3109, 3110, 3111, 3204, 3205, 3206,
                 3207, 3208, 3209, 3210, 3211, 3300, 3304, 3305, 3306, 3307, 3308, 3309, 3310})
    EXPECT_TRUE(byId.count(id)) << id;
  EXPECT_TRUE(byId.at(1050)->programPalette);
}

TEST(Cards, EveryPictureOfADeckIsDifferentAndTheDesignsDiffer) {
  // A slip in the index arithmetic would draw two codes alike; the back must not look like a face.
  const DeckStyle french = FrenchDeck(), german = GermanDeck();
  for (const CardSet& set : CardSets()) {
    std::vector<Canvas> pictures;
    for (int i = 0; i <= 32; ++i) pictures.push_back(DrawCard(french, i, set.width, set.height));
    for (int i = 0; i <= 32; ++i)
      for (int j = i + 1; j <= 32; ++j)
        ASSERT_FALSE(SamePixels(pictures[i], pictures[j])) << set.base << ": " << i << " " << j;
    // German suits and Unter/Ober marks: every face but none of the French ones
    for (int i : {1, 12, 21, 30})
      EXPECT_FALSE(SamePixels(pictures[i], DrawCard(german, i, set.width, set.height)));
  }
}

TEST(Cards, TheEnglishDeckHasTheEnglishLettersAndABackOfItsOwn) {
  // Jack, Queen, King and Ace by their English letters; the pip cards are the French deck's.
  const DeckStyle english = EnglishDeck(), french = FrenchDeck();
  const char* letters[] = {"7", "8", "9", "10", "J", "Q", "K", "A"};
  for (int rank = 0; rank < 8; ++rank) EXPECT_STREQ(english.ranks[rank], letters[rank]) << rank;
  for (int code : {5, 6}) {  // Karo Bube and Dame
    EXPECT_FALSE(SamePixels(DrawCard(english, code, 118, 94), DrawCard(french, code, 118, 94))) << code;
  }
  EXPECT_TRUE(SamePixels(DrawCard(english, 1, 118, 94), DrawCard(french, 1, 118, 94)));
  EXPECT_FALSE(SamePixels(DrawCard(english, 0, 118, 94), DrawCard(french, 0, 118, 94)));
}

TEST(Cards, SuitColoursShowOnTheFaces) {
  // Karo and Herz are red, Pik and Kreuz black in the French deck: count the pixels near each colour.
  const DeckStyle french = FrenchDeck();
  auto countNear = [](const Canvas& c, Rgb want) {
    int n = 0;
    for (int y = 0; y < c.height(); ++y)
      for (int x = 0; x < c.width(); ++x) {
        const Rgb p = c.at(x, y);
        if (std::abs(p.r - want.r) + std::abs(p.g - want.g) + std::abs(p.b - want.b) < 30) ++n;
      }
    return n;
  };
  const Rgb red = SuitColour(SuitStyle::French, 1), black = SuitColour(SuitStyle::French, 3);
  for (int code : {1, 9}) {  // Karo 7, Herz 7
    const Canvas c = DrawCard(french, code, 118, 94);
    EXPECT_GT(countNear(c, red), 300) << code;
    EXPECT_EQ(countNear(c, black), 0) << code;
  }
  for (int code : {17, 25}) {  // Pik 7, Kreuz 7
    const Canvas c = DrawCard(french, code, 118, 94);
    EXPECT_GT(countNear(c, black), 300) << code;
    EXPECT_EQ(countNear(c, red), 0) << code;
  }
}

TEST(Scenes, TheSixScenesOfALibraryLookDifferent) {
  for (const std::string& library : SceneLibraries()) {
    const auto styles = SceneStylesOf(library);
    ASSERT_EQ(styles.size(), 6u) << library;
    std::vector<Canvas> backgrounds;
    for (const auto& style : styles) backgrounds.push_back(DrawTableBackground(style, 160, 66));
    for (std::size_t i = 0; i < backgrounds.size(); ++i)
      for (std::size_t j = i + 1; j < backgrounds.size(); ++j)
        EXPECT_FALSE(SamePixels(backgrounds[i], backgrounds[j])) << library << " " << i << " " << j;
  }
}

TEST(BitmapFile, HeaderAndColoursOfAnEightBitPicture) {
  Canvas canvas(5, 3, Rgb{10, 20, 30});  // an odd width: every row is padded to 4 bytes
  canvas.at(0, 0) = Rgb{255, 0, 0};
  canvas.at(4, 2) = Rgb{0, 0, 255};
  const auto file = EncodeBitmap(canvas);
  BitmapInfo info;
  ASSERT_TRUE(ReadBitmapInfo(file, info));
  EXPECT_EQ(info.width, 5);
  EXPECT_EQ(info.height, 3);  // positive: rows bottom-up
  EXPECT_EQ(info.bitsPerPixel, 8);
  EXPECT_EQ(info.compression, 0u);
  EXPECT_EQ(info.coloursUsed, 3u);
  const std::uint32_t offset = file[10] | file[11] << 8;
  EXPECT_EQ(offset, 14u + 40u + 3u * 4u);
  EXPECT_EQ(file.size(), offset + 8u * 3u);
  Canvas back(1, 1);
  ASSERT_TRUE(DecodeBitmap(file, back));
  EXPECT_TRUE(SamePixels(back, canvas));
}

TEST(BitmapFile, ManyColoursAreReducedToATableOf256) {
  Canvas canvas(64, 64);
  canvas.Shade(Box{0, 0, 64, 64}, [](double x, double y) {
    return Rgb{static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4),
               static_cast<std::uint8_t>(x + y)};
  });
  const auto file = EncodeBitmap(canvas);
  BitmapInfo info;
  ASSERT_TRUE(ReadBitmapInfo(file, info));
  EXPECT_EQ(info.coloursUsed, 256u);
  Canvas back(1, 1);
  ASSERT_TRUE(DecodeBitmap(file, back));
  double error = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      error += std::abs(back.at(x, y).r - canvas.at(x, y).r) + std::abs(back.at(x, y).g - canvas.at(x, y).g) +
               std::abs(back.at(x, y).b - canvas.at(x, y).b);
  EXPECT_LT(error / (64 * 64 * 3), 6.0);
}

TEST(BitmapFile, ThePaletteBitmapCarriesTheFullProgramPalette) {
  const auto palette = ProgramPalette();
  ASSERT_EQ(palette.size(), 256u);
  const auto file = EncodeBitmapWithPalette(Canvas(16, 16), palette);
  BitmapInfo info;
  ASSERT_TRUE(ReadBitmapInfo(file, info));
  EXPECT_EQ(info.coloursUsed, 0u);  // 0: the whole table of 256 entries follows the header
  EXPECT_EQ(file.size(), 14u + 40u + 1024u + 256u);
  EXPECT_EQ(file[54 + 4 * 255 + 2], palette[255].r);
}

TEST(Font, WidthsOfRankMarks) {
  EXPECT_EQ(TextWidth("10", 2), 22);
  EXPECT_EQ(TextWidth("K", 3), 15);
  EXPECT_EQ(TextWidth("", 2), 0);
  EXPECT_EQ(TextWidth("Grün", 1), TextWidth("GRUN", 1));  // an umlaut is one glyph
}

TEST(PictureSet, WritesEveryFileAndNamesItInTheScript) {
  TempFolder folder;
  std::vector<PictureEntry> entries;
  ASSERT_TRUE(DeckPictures("german", entries));
  std::string error;
  const auto script = folder.path() / "deck.rc";
  ASSERT_TRUE(WritePictureSet(entries, (folder.path() / "bitmaps").string(), script.string(), error))
      << error;
  const auto text = ReadAll(script);
  std::istringstream lines(std::string(text.begin(), text.end()));
  std::set<int> named;
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("//", 0) == 0) continue;
    std::istringstream words(line);
    int id;
    std::string kind, path;
    words >> id >> kind >> path;
    EXPECT_EQ(kind, "BITMAP");
    ASSERT_GE(path.size(), 2u);
    path = path.substr(1, path.size() - 2);
    EXPECT_TRUE(named.insert(id).second) << id;
    BitmapInfo info;
    ASSERT_TRUE(ReadBitmapInfo(ReadAll(path), info)) << path;
    const auto it = ById(entries).at(id);
    EXPECT_EQ(info.width, it->width) << id;
    EXPECT_EQ(info.height, it->height) << id;
    EXPECT_EQ(info.bitsPerPixel, 8) << id;
  }
  EXPECT_EQ(named.size(), entries.size());
}

TEST(PictureSet, RefusesAPictureOfTheWrongSize) {
  TempFolder folder;
  std::vector<PictureEntry> entries = {{4711, 10, 10, [] { return Canvas(10, 11); }}};
  std::string error;
  EXPECT_FALSE(
      WritePictureSet(entries, (folder.path() / "b").string(), (folder.path() / "s.rc").string(), error));
  EXPECT_NE(error.find("4711"), std::string::npos);
  entries = {{1, 2, 2, [] { return Canvas(2, 2); }}, {1, 2, 2, [] { return Canvas(2, 2); }}};
  EXPECT_FALSE(
      WritePictureSet(entries, (folder.path() / "b").string(), (folder.path() / "s.rc").string(), error));
}
