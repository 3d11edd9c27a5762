// The film names and places: the example of the naming rules, the person, screen and room folders, the
// anteroom and pub films, the areas and places, the display clips and the groups of the installation.
#include "world/film_names.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Checks the film table through its public functions, comparing names, folder paths, table areas,
// fixed positions, clip rectangles and installation groups with values written out here. A
// category, a room, a screen class and the language flag go into BuildFilmName, which fills a
// FilmName; NameOf wraps that call for the name test. The clip and group tests call functions of
// their own, so the tests share no state and can run in any order.
std::string NameOf(int category, int room, int screenClass, bool english = false) {
  FilmName film;
  // EXPECT and not ASSERT: a failing ASSERT returns without a value, which does not compile in a
  // function that returns a string.
  EXPECT_TRUE(BuildFilmName(category, room, screenClass, english, film)) << category;
  return film.name;
}

TEST(FilmNames, NamesByCategoryRoomAndScreen) {
  struct Case {
    int category, room, screenClass;
    const char* name;
  };
  // Rooms count from 0 but folders from 1, so room 2 gives R3. Screen class 0 gives G792, class 1
  // G636, classes 2 and 3 both G1016. Some categories ignore the room: category 4 with room 3
  // still gives R1, and categories 5 and 6 accept even the rooms -1 and 9.
  const Case cases[] = {
      {24, 0, 1, "Person4:G636:R1:Aus1P1R1.sor"},  // the example of the naming rules
      {0, 2, 0, "Person4:G792:R3:MiLDaR3.sor"},
      {2, 5, 2, "Beide:G1016:R6:MiHerrR6.sor"},
      {3, 1, 3, "Person3:G1016:R2:MiLDaR2S.sor"},
      {4, 3, 1, "Person4:G636:R1:VeIchRAD.sor"},
      {8, 4, 1, "Person3:G636:R1:VeIchRAS.sor"},
      {11, 2, 0, "Person4:G792:R1:AuIchRA.sor"},
      {15, 5, 1, "Person3:G636:R1:AuIchRAS.sor"},
      {14, 1, 1, "Beide:G636:R2:Au3PeR2.sor"},
      {16, 0, 1, "Person3:G636:R1:Au1PeR1S.sor"},
      {18, 3, 1, "Person4:G636:R4:Red2PeR4.sor"},
      {22, 0, 0, "Beide:G792:R1:Kop3PeR1.sor"},
      {23, 0, 1, "Person3:G636:R1:SAu1P1R1.sor"},
      {32, 1, 1, "Beide:G636:R2:Ass3P2R2.sor"},
      {38, 0, 1, "Person3:G636:R1:SAu1P6R1.sor"},
      {42, 4, 2, "Beide:G1016:R5:Ass3P6R5.sor"},
      {5, -1, 1, "Person4:G636:R1:Ve1PeR1D.sor"},
      {6, 9, 1, "Person4:G636:R1:Ve2PeR1D.sor"},
      {43, 3, 2, "Vorraum:G1016:Reden.sor"},
      {44, 0, 1, "Vorraum:G636:Reden Ende.sor"},
      {46, 0, 0, "Vorraum:G792:Skelett.sor"},
      {48, 0, 2, "faust.sor"},
      {49, 0, 1, "Kopfsch\xFCtteln.sor"},
      {50, 0, 1, "HarryMovie.sor"},
      {54, 3, 0, "PleiteMovie.sor"},
  };
  for (const Case& c : cases) EXPECT_EQ(NameOf(c.category, c.room, c.screenClass), c.name) << c.category;
  // The flag puts Eng before the extension for category 52 but leaves the name of category 48 as
  // it is.
  EXPECT_EQ(NameOf(52, 0, 1, true), "AusgeschiedenMovieEng.sor");
  EXPECT_EQ(NameOf(48, 0, 1, true), "faust.sor");
  EXPECT_EQ(FilmPathOf("Person4:G636:R1:Aus1P1R1.sor"), "Person4\\G636\\R1\\Aus1P1R1.sor");
  FilmName film;
  // Categories run from 0 to 54, so 55 and -1 are the nearest values outside at either end.
  EXPECT_FALSE(BuildFilmName(55, 0, 1, false, film));
  EXPECT_FALSE(BuildFilmName(-1, 0, 1, false, film));
}

TEST(FilmNames, AreasAndPlaces) {
  // Indexed by category. From category 23 on, the run 29, 29, 30, 31, 31 comes four times and ends
  // at 42.
  const int areas[43] = {9,  10, 11, 9,  12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 19, 20, 23, 24, 25, 26, 27,
                         28, 29, 29, 30, 31, 31, 29, 29, 30, 31, 31, 29, 29, 30, 31, 31, 29, 29, 30, 31, 31};
  for (int category = 0; category < 43; ++category) {
    FilmName film;
    ASSERT_TRUE(BuildFilmName(category, 0, 1, false, film));
    EXPECT_EQ(film.area, areas[category]) << category;
  }
  struct Place {
    int category, screenClass;
    // Top comes before left, unlike in RectRecord: {33, 131} is 33 down and 131 across.
    PointRecord place;
  };
  const Place places[] = {{43, 1, {33, 131}}, {43, 0, {25, 183}}, {44, 3, {33, 258}}, {45, 2, {36, 0}},
                          {47, 0, {26, 132}}, {48, 0, {9, 317}},  {49, 2, {32, 427}}, {53, 0, {0, 0}}};
  for (const Place& p : places) {
    FilmName film;
    ASSERT_TRUE(BuildFilmName(p.category, 0, p.screenClass, false, film));
    // Films from category 43 on have no table area; -1 says that the position, which depends on
    // the screen class, counts instead.
    EXPECT_EQ(film.area, -1);
    EXPECT_EQ(film.position, p.place) << p.category << " class " << p.screenClass;
  }
}

TEST(FilmNames, DisplayClipsOfTheCategories) {
  const RectRecord box{100, 200, 300, 300};  // W 200, H 100
  struct Case {
    int category, screenClass, game;
    std::vector<RectRecord> clip;
  };
  // Two rectangles together leave out a corner of the box. Category 2 in class 1 loses the upper
  // left, 50 wide and 70 high; in class 0 it is 90 wide. Categories 24, 29 and 39 lose the upper
  // right. An empty list means no clip rectangles, as for category 15 once the class or the game
  // differs.
  const Case cases[] = {
      {2, 1, 0, {{150, 200, 300, 300}, {100, 270, 150, 300}}},
      {2, 0, 0, {{190, 200, 300, 300}, {100, 270, 190, 300}}},
      {14, 1, 1, {{105, 200, 300, 250}, {100, 250, 300, 300}}},
      {15, 1, 0, {{100, 200, 197, 212}, {100, 213, 300, 300}}},
      {15, 0, 0, {}},
      {15, 1, 1, {}},
      {24, 0, 0, {{100, 200, 200, 300}, {200, 260, 300, 300}}},
      {29, 1, 2, {{100, 200, 245, 300}, {245, 260, 300, 300}}},
      {39, 3, 0, {{100, 200, 220, 300}, {220, 260, 300, 300}}},
      {25, 1, 0, {}},
      {50, 1, 0, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FilmClipOf(c.category, box, c.screenClass, c.game), c.clip) << c.category << " class " << c.screenClass;
}

TEST(FilmNames, TheSevenGroupsOfTheInstallation) {
  const std::vector<FilmGroup>& groups = FilmInstallGroups();
  // ASSERT, because the loop uses the group index on two arrays of seven entries.
  ASSERT_EQ(groups.size(), 7u);
  const std::size_t sizes[] = {14, 10, 19, 27, 70, 85, 40};
  const char* persons[] = {"Beide", "Person3", "Person4", "", "Beide", "Person4", "Person3"};
  std::set<std::string> all;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    EXPECT_EQ(groups[g].names.size(), sizes[g]) << "group " << g + 1;
    EXPECT_EQ(groups[g].person, persons[g]);
    // The group at index 3 has no person, and its names may carry their own screen folder, as in
    // Vorraum:G792:Skelett.sor.
    EXPECT_EQ(groups[g].perScreenFolder, g != 3);
    for (const std::string& name : groups[g].names) {
      EXPECT_LT(name.size(), 32u) << name;
      // The person is part of the key, so Person3 and Person4 may share a name, while the two
      // groups of one person, such as 0 and 4, may not.
      EXPECT_TRUE(all.insert(groups[g].person + ":" + name).second) << name << " twice";
    }
  }
  const auto has = [&](int g, const std::string& name) {
    const std::vector<std::string>& names = groups[static_cast<std::size_t>(g)].names;
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  EXPECT_TRUE(has(0, "R1:AsS3P1R1.sor"));
  EXPECT_TRUE(has(0, "R1:Red3PeR1.sor"));
  EXPECT_TRUE(has(2, "R1:VeIchRAD.sor"));
  EXPECT_TRUE(has(3, "Vorraum:G792:Skelett.sor"));
  EXPECT_TRUE(has(3, "PleiteMovieEng.sor"));
  EXPECT_TRUE(has(3, "Kopfsch\xFCtteln.sor"));
  EXPECT_TRUE(has(5, "R6:Aus1P1R6.sor"));
  EXPECT_FALSE(has(5, "R6:VeIchRAD.sor"));  // always room 1
}

}  // namespace
