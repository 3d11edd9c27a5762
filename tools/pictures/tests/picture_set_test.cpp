#include "tools/pictures/picture_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "tools/pictures/bitmap_file.h"
#include "tools/pictures/cards.h"
#include "tools/pictures/catalog.h"
#include "tools/pictures/club_pictures.h"
#include "tools/pictures/dialog_pictures.h"
#include "tools/pictures/font.h"
#include "tools/pictures/persons.h"
#include "tools/pictures/scene_catalog.h"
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

  const std::vector<PictureEntry> shared = CommonScenePictures();
  ASSERT_EQ(SceneLibraries().size(), 24u);  // "kulisse3" and "kulisse4", each with "A1" to "A11"
  for (const std::string& library : SceneLibraries()) {
    std::vector<PictureEntry> entries;
    ASSERT_TRUE(ScenePictures(library, entries)) << library;
    entries.insert(entries.end(), shared.begin(), shared.end());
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
  for (int id : {1050, 3007, 3010, 3011, 3012, 3013, 3020, 3021, 3022, 3023, 3040, 3041, 3042, 3043, 3045, 3047, 3049,
                 3050, 3051, 3052, 3053, 3054, 3055, 3095, 3096, 3097, 3098, 3104, 3105, 3106, 3109, 3110, 3111, 3204, 3205, 3206,
                 3207, 3208, 3209, 3210, 3211, 3300, 3304, 3305, 3306, 3307, 3308, 3309, 3310})
    EXPECT_TRUE(byId.count(id)) << id;
  EXPECT_TRUE(byId.at(1050)->programPalette);
  // The suit-name dialog's signs: the French ones the tables show, the German ones beside them.
  for (int suit = 0; suit < 4; ++suit) {
    SCOPED_TRACE(suit);
    const Canvas french = byId.at(3020 + suit)->draw(), german = byId.at(3043 + 2 * suit)->draw();
    EXPECT_TRUE(SamePixels(french, DrawSuitPicture(suit, 16, SuitStyle::French)));
    EXPECT_TRUE(SamePixels(german, DrawSuitPicture(suit, 16, SuitStyle::German)));
    EXPECT_FALSE(SamePixels(french, german));
  }
}

TEST(PictureCatalog, ThePicturesWithCardsShowTheEnglishDeckInTheEnglishProgram) {
  // The about emblem, the usage hints, the sorting samples and the club login show cards: the German
  // program's (under their number) the French deck's B and D, the English program's (10000 higher) the
  // English deck's J and Q.
  const auto entries = ProgramPictures(StrengthTable{});
  const auto byId = ById(entries);
  const struct {
    int id;
    std::function<Canvas(const DeckStyle&)> draw;
  } pictures[] = {
      {100, [](const DeckStyle& d) { return DrawAboutEmblem(96, 96, d); }},
      {3014, [](const DeckStyle& d) { return DrawAboutEmblem(96, 96, d); }},
      {3026, [](const DeckStyle& d) { return DrawSortedHand(0, 96, 36, d); }},
      {3027, [](const DeckStyle& d) { return DrawSortedHand(1, 96, 36, d); }},
      {1499, [](const DeckStyle& d) { return DrawClubLogin(120, 96, d); }},
  };
  for (const auto& p : pictures) {
    SCOPED_TRACE(p.id);
    ASSERT_TRUE(byId.count(p.id));
    ASSERT_TRUE(byId.count(p.id + 10000));
    const Canvas german = byId.at(p.id)->draw(), english = byId.at(p.id + 10000)->draw();
    EXPECT_TRUE(SamePixels(german, p.draw(FrenchDeck())));
    EXPECT_TRUE(SamePixels(english, p.draw(EnglishDeck())));
    EXPECT_FALSE(SamePixels(german, english));
  }
  // The keyboard beside the key tables is the language's: QWERTZ, and QWERTY in the English program.
  ASSERT_TRUE(byId.count(3006));
  ASSERT_TRUE(byId.count(13006));
  EXPECT_TRUE(SamePixels(byId.at(3006)->draw(), DrawKeyboard(150, 90, Language::German)));
  EXPECT_TRUE(SamePixels(byId.at(13006)->draw(), DrawKeyboard(150, 90, Language::English)));
  EXPECT_FALSE(SamePixels(byId.at(3006)->draw(), byId.at(13006)->draw()));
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

TEST(SceneCatalog, EveryNameTheRoomManagerTriesWithSixNamedScenesEach) {
  std::set<std::string> stems;
  for (const SceneLibrary& l : SceneLibraryCatalog()) {
    stems.insert(l.stem);
    for (const SceneName& name : l.names) {
      EXPECT_FALSE(std::string(name.german).empty()) << l.stem;
      EXPECT_FALSE(std::string(name.english).empty()) << l.stem;
      EXPECT_LE(std::string(name.german).size(), 32u) << l.stem;  // the room manager keeps 32 characters
    }
    // Without people the table is flat ("2D ..."), which the display dialog offers with bigger cards.
    EXPECT_EQ(std::string(l.names[0].german).rfind("2D ", 0) == 0, !l.persons) << l.stem;
    for (int scene = 1; scene <= 6; ++scene) {
      const bool death = l.players == 4 && BackgroundDigitOfScene(l.slot, scene) == 9;
      EXPECT_EQ(SeatCodes(l, scene), !l.persons ? "333" : l.players == 3 ? "122" : death ? "132" : "112") << l.stem;
    }
  }
  for (const char* base : {"kulisse3", "kulisse4"}) {
    EXPECT_TRUE(stems.count(base));
    for (int k = 1; k <= 11; ++k) EXPECT_TRUE(stems.count(std::string(base) + "A" + std::to_string(k))) << base << k;
  }
  // The specified set: its names, and that it serves the Skat tables too.
  const SceneLibrary* patterns = FindSceneLibrary("kulisse4A5");
  ASSERT_NE(patterns, nullptr);
  EXPECT_STREQ(patterns->names[0].german, "2D grün Muster");
  EXPECT_STREQ(patterns->names[5].english, "2D pink pattern");
  EXPECT_TRUE(patterns->alsoThreePlayers);
  const std::string script = SceneLibraryScript(*patterns);
  EXPECT_NE(script.find("1050, \"Y\""), std::string::npos);
  EXPECT_NE(script.find("1041 RCDATA\nBEGIN\n    177, 151, 113, 283, 167, 475, 231, 186, 152, 354, 218, 592, 330, 241, 228, "
                        "454, 313, 759\nEND"),
            std::string::npos);
  EXPECT_EQ(FindSceneLibrary("kulisse5"), nullptr);
}

TEST(SceneCatalog, NoTwoScenesOfATableSetShareANameInEitherLanguage) {
  // The display dialogs list the scenes of the Skat tables, or of the four-player tables, side by side.
  for (const int players : {3, 4}) {
    std::set<std::string> german, english;
    for (const SceneLibrary& l : SceneLibraryCatalog()) {
      if (l.players != players) continue;
      for (const SceneName& name : l.names) {
        EXPECT_TRUE(german.insert(name.german).second) << players << ": " << name.german;
        EXPECT_TRUE(english.insert(name.english).second) << players << ": " << name.english;
      }
    }
  }
}

TEST(SceneCatalog, TheBackgroundOfEachSceneIsTheOneTheTableViewShows) {
  // The first library's scenes are scenes 1 to 6, whose third and fifth show the club's and the lounge's
  // backgrounds; in every other library the scenes follow the backgrounds' order.
  const int first[6] = {3, 5, 8, 7, 6, 9}, other[6] = {3, 5, 6, 7, 8, 9};
  for (int s = 1; s <= 6; ++s) {
    EXPECT_EQ(BackgroundDigitOfScene(0, s), first[s - 1]) << s;
    for (int slot = 1; slot <= 11; ++slot) EXPECT_EQ(BackgroundDigitOfScene(slot, s), other[s - 1]) << slot << " " << s;
  }
  // The story mode's rooms stand in the first scenes: the pub's fourth scene is also the holiday room,
  // which has the leisure room's background.
  EXPECT_EQ(BackgroundDigitsOfScene(0, 4), (std::vector<int>{7, 5}));
  EXPECT_EQ(BackgroundDigitsOfScene(1, 2), (std::vector<int>{5, 9}));
  EXPECT_EQ(BackgroundDigitsOfScene(1, 3), (std::vector<int>{6}));
  // So the pub's third scene is named for the club room, whose felt it shows.
  const SceneLibrary* pub = FindSceneLibrary("kulisse3");
  ASSERT_NE(pub, nullptr);
  EXPECT_STREQ(pub->names[2].german, "Clubzimmer");
}

// Every person the table views show is in its library, and fits the scene it is drawn on: the pose picture
// of a seat (the cards it holds) lies on the background with the people at the seat's place and shows
// there exactly what that background shows for a full hand, whatever room (background) the scene has
// (several rooms share one picture in the first libraries, and one number may serve two seats). The seat
// positions put them there.
TEST(ScenePersons, EveryPosePictureIsThereAndFitsEveryRoomThatShowsIt) {
  // What each seat shows in each room, drawn once.
  std::map<std::tuple<int, int, int, int>, Canvas> expected;
  auto poseOf = [&](int seat, const SceneSize& size, int digit, int pose) -> const Canvas& {
    const auto key = std::make_tuple(seat, size.screenClass, digit, pose);
    auto it = expected.find(key);
    if (it == expected.end())
      it = expected.emplace(key, DrawPosePicture(seat, size.width, size.height, digit, pose)).first;
    return it->second;
  };
  // The people sit alike in every library: on a table with their mats, the pose picture of a full hand is
  // what the background with the people shows at the seat.
  for (const int players : {3, 4})
    for (const SceneSize& size : SceneSizes())
      for (const int digit : SceneBackgroundDigits()) {
        Canvas table(size.width, size.height);
        for (int seat = 1; seat <= 3; ++seat)
          if (seat != 2 || players == 4) DrawCardMat(table, SeatPlaceOf(seat, size.width, size.height));
        table = DrawTableWithPersons(table, players, digit);
        for (int seat = 1; seat <= 3; ++seat) {
          if (seat == 2 && players == 3) continue;
          const Box pose = SeatPlaceOf(seat, size.width, size.height).pose;
          const Canvas full = DrawPosePicture(seat, size.width, size.height, digit, 7);
          bool same = true;
          for (int y = 0; y < full.height() && same; ++y)
            for (int x = 0; x < full.width() && same; ++x)
              same = full.at(x, y) == table.at(static_cast<int>(pose.x0) + x, static_cast<int>(pose.y0) + y);
          EXPECT_TRUE(same) << "seat " << seat << " in room " << digit << " at " << size.width;
        }
      }
  // The libraries from the fourth place on ask for their pictures alike: their pictures are compared in
  // one of them, and looked for in the others.
  std::set<std::pair<int, int>> compared;
  for (const SceneLibrary& library : SceneLibraryCatalog()) {
    if (!library.persons) continue;
    SCOPED_TRACE(library.stem);
    const bool compare = compared.insert({library.players, std::min(library.slot, 3)}).second;
    std::vector<PictureEntry> entries;
    ASSERT_TRUE(ScenePictures(library.stem, entries));
    const auto byId = ById(entries);
    std::map<int, Canvas> drawn;
    for (const SceneSize& size : SceneSizes()) {
      const int column = size.screenClass == 1 ? 0 : size.screenClass == 0 ? 1 : 2;
      for (int seat = 1; seat <= 3; ++seat) {
        const Box pose = SeatPlaceOf(seat, size.width, size.height).pose;
        const SeatPoint point = library.seats[static_cast<std::size_t>(column)][static_cast<std::size_t>(seat - 1)];
        EXPECT_EQ(point.h, pose.x0) << seat;
        EXPECT_EQ(point.v, pose.y0) << seat;
      }
      for (int scene = 1; scene <= 6; ++scene)
        for (const int digit : BackgroundDigitsOfScene(library.slot, scene)) {
          EXPECT_TRUE(byId.count(11000 + 100 * digit + size.backgroundOffset + 3)) << digit;
          for (int seat = 1; seat <= 3; ++seat)
            for (int pose = 0; pose <= 3; ++pose) {
              const std::vector<int> ids = PosePictureIds(library, scene, digit, size.screenClass, seat, pose);
              if (ids.empty()) {
                EXPECT_TRUE(library.players == 3 && seat == 2);
                continue;
              }
              // the table view takes the first of its numbers that the library has; in the death room
              // the table asks for the opposite seat's hands by some of the numbers it asks for the
              // right seat's, and there the opposite seat keeps the hands of the background
              const auto found = std::find_if(ids.begin(), ids.end(), [&](int n) { return byId.count(n) > 0; });
              if (found == ids.end()) {
                EXPECT_TRUE(digit == 9 && seat == 2) << ids.front();
                continue;
              }
              const int id = *found;
              if (!compare) continue;
              if (!drawn.count(id)) drawn.emplace(id, byId.at(id)->draw());
              EXPECT_TRUE(SamePixels(drawn.at(id), poseOf(seat, size, digit, pose)))
                  << id << " for room " << digit << " in scene " << scene;
            }
        }
    }
  }
}

TEST(Scenes, TheSixScenesOfALibraryLookDifferent) {
  for (const SceneLibrary& library : SceneLibraryCatalog()) {
    std::vector<Canvas> backgrounds;
    for (const auto& style : library.styles) backgrounds.push_back(DrawTableBackground(style, 160, 66));
    for (std::size_t i = 0; i < backgrounds.size(); ++i)
      for (std::size_t j = i + 1; j < backgrounds.size(); ++j)
        EXPECT_FALSE(SamePixels(backgrounds[i], backgrounds[j])) << library.stem << " " << i << " " << j;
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

TEST(BitmapFile, RunLengthRowsDecodeToTheSamePicture) {
  // Long runs, a literal stretch of every length from 1 to 4, a stretch longer than 255 pixels and an odd
  // width: each row must come back pixel for pixel, and runs must make the file small.
  const int w = 301, h = 7;
  Canvas canvas(w, h, Rgb{20, 90, 40});
  for (int x = 0; x < w; ++x) canvas.at(x, 1) = x % 2 ? Rgb{200, 0, 0} : Rgb{0, 0, 200};
  for (int n = 1; n <= 4; ++n)
    for (int i = 0; i < n; ++i) canvas.at(10 * n + i, 3) = Rgb{static_cast<std::uint8_t>(40 * i), 250, 0};
  for (int x = w - 2; x < w; ++x) canvas.at(x, 5) = kWhite;
  const auto file = EncodeBitmapRunLength(canvas);
  BitmapInfo info;
  ASSERT_TRUE(ReadBitmapInfo(file, info));
  EXPECT_EQ(info.compression, 1u);  // BI_RLE8
  Canvas back(1, 1);
  ASSERT_TRUE(DecodeBitmap(file, back));
  EXPECT_TRUE(SamePixels(back, canvas));
  EXPECT_LT(file.size(), EncodeBitmap(canvas).size() / 2);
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
