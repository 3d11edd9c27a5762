// Where things lie on the table and which pictures make it: the table rectangle with the taskbar
// allowance, the fixed areas per screen class and their adjustments, the card picture of a place, the
// play-time text, the pictures of the scene and the window title.
#include <gtest/gtest.h>

#include "frame/frame_values.h"
#include "frame/strings.h"
#include "tables/card_pictures.h"
#include "tables/elapsed_time.h"
#include "tables/scene_layout.h"
#include "tables/scene_pictures.h"
#include "tables/table_title.h"

// How a failing rectangle reads.
void PrintTo(const RectRecord& r, std::ostream* out) {
  *out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

TEST(TableRect, SizeOfEachScreenClassLessTheTaskbar) {
  const DesktopMeasures tall{1600, 1200, 1600, 30, true};   // every table fits
  const DesktopMeasures short_{1024, 768, 1024, 30, true};  // 768 - 100 < 724
  const DesktopMeasures bar{1280, 1000, 1280, 300, true};   // 1000 - 300 < 724, 1000 - 100 >= 724
  struct Case {
    int screenClass;
    std::int16_t reduce;
    DesktopMeasures desktop;
    RectRecord rect;
  } cases[] = {
      {0, 0, short_, {0, 0, 792, 556}},
      {1, 0, short_, {0, 0, 636, 436}},
      {2, 0, short_, {0, 0, 1016, 724}},
      {3, 0, short_, {0, 0, 1272, 916}},
      {7, 0, short_, {0, 0, 636, 436}},  // any other class is the small one
      {0, 1, tall, {0, 0, 792, 556}},
      {2, 1, tall, {0, 0, 1016, 724}},
      {2, 1, short_, {0, 0, 1016, 699}},
      {3, 1, short_, {0, 0, 1272, 891}},
      {0, 1, DesktopMeasures{800, 600, 800, 30, true}, {0, 0, 792, 536}},
      {2, 1, bar, {0, 0, 1016, 699}},
      {1, 1, DesktopMeasures{640, 480, 640, 30, true}, {0, 0, 636, 436}},  // class 1 never loses height
      {2, 2, short_, {0, 0, 1016, 724}},                                   // only the option's value 1 counts
  };
  for (const Case& c : cases)
    EXPECT_EQ(TableRectFor(c.screenClass, c.reduce, c.desktop), c.rect) << c.screenClass << " " << c.reduce;
}

TEST(TableRect, ATopWindowAsWideAsTheDesktopMakesRoomOnNarrowScreens) {
  struct Case {
    std::int16_t reduce;
    DesktopMeasures desktop;
    std::int32_t tableWidth;
    TopWindowAction action;
  } cases[] = {
      {0, {800, 600, 800, 30, true}, 792, TopWindowAction::Hide},
      {0, {800, 600, 800, 30, false}, 792, TopWindowAction::None},
      {0, {1024, 768, 1024, 30, false}, 792, TopWindowAction::Show},
      {0, {1024, 768, 1024, 30, true}, 792, TopWindowAction::None},
      {0, {800, 600, 400, 30, true}, 792, TopWindowAction::None},  // a narrower window is left alone
      {1, {800, 600, 800, 30, true}, 792, TopWindowAction::None},  // the table gave way instead
  };
  for (const Case& c : cases)
    EXPECT_EQ(TaskbarWindowAction(c.reduce, c.desktop, c.tableWidth), c.action) << c.desktop.desktopWidth;
}

TEST(SceneAreas, TableRectanglesPerScreenClass) {
  struct Case {
    int area, screenClass;
    RectRecord rect;
  } cases[] = {
      {0, 1, {395, 239, 428, 252}},
      {0, 0, {468, 318, 508, 333}},
      {0, 2, {594, 461, 648, 483}},
      {7, 0, {634, 49, 772, 303}},
      {8, 2, {444, 392, 492, 407}},
      {9, 1, {11, 20, -1, -1}},
      {36, 0, {310, 305, 422, 334}},
      {39, 2, {701, 144, 813, 173}},
      {41, 0, {342, 152, 387, 286}},
      {45, 2, {720, 305, 760, 341}},
      {52, 1, {0, 0, -1, -1}},
      {5, 3, {}},
      {53, 0, {}},
      {-1, 0, {}},  // class 3 and areas outside the table: empty
  };
  for (const Case& c : cases) {
    SceneAreaFacts facts;
    facts.screenClass = c.screenClass;
    EXPECT_EQ(SceneAreaRect(c.area, facts), c.rect) << c.area << " in class " << c.screenClass;
  }
}

TEST(SceneAreas, OwnSeatPositionsTaskbarAndRaisedLayoutMoveAreas) {
  SeatLayout layout;
  // Seats 1 to 3 for the classes 1, 0 and 2: (v, h).
  const std::int16_t values[18] = {101, 11,  102, 12,  103, 13,  201, 21,  202,
                                   22,  203, 23,  301, 31,  302, 32,  303, 33};
  for (int i = 0; i < 18; ++i) layout.values[static_cast<std::size_t>(i)] = values[i];
  SceneAreaFacts facts;
  facts.seatLayout = &layout;
  facts.screenClass = 0;
  EXPECT_EQ(SceneAreaRect(40, facts), (RectRecord{21, 201, 1, 1}));  // seat 1, class 0
  EXPECT_EQ(SceneAreaRect(50, facts), (RectRecord{22, 202, 1, 1}));  // seat 2 in pose 3
  facts.screenClass = 2;
  EXPECT_EQ(SceneAreaRect(45, facts), (RectRecord{33, 303, 1, 1}));
  facts.screenClass = 1;
  EXPECT_EQ(SceneAreaRect(42, facts), (RectRecord{13, 103, 1, 1}));
  facts.screenClass = 3;
  EXPECT_EQ(SceneAreaRect(40, facts), (RectRecord{}));
  facts.screenClass = 0;
  EXPECT_EQ(SceneAreaRect(39, facts), (RectRecord{548, 86, 660, 115}));  // other areas keep the table's

  SceneAreaFacts plain;
  plain.reduceByTaskbar = 1;
  plain.screenClass = 1;
  EXPECT_EQ(SceneAreaRect(36, plain), (RectRecord{260, 215, 372, 244}));
  plain.screenClass = 2;
  EXPECT_EQ(SceneAreaRect(36, plain), (RectRecord{360, 445, 472, 474}));
  EXPECT_EQ(SceneAreaRect(32, plain), (RectRecord{350, 465, 412, 494}));  // only area 36

  SceneAreaFacts raised;
  raised.raisedLayout = true;
  raised.screenClass = 0;
  EXPECT_EQ(SceneAreaRect(5, raised), (RectRecord{27, 60, 169, 300}));
  EXPECT_EQ(SceneAreaRect(7, raised), (RectRecord{634, 60, 772, 314}));
  raised.screenClass = 1;
  EXPECT_EQ(SceneAreaRect(5, raised), (RectRecord{15, 30, 124, 229}));
  raised.screenClass = 2;
  EXPECT_EQ(SceneAreaRect(7, raised), (RectRecord{822, 85, 987, 419}));
  EXPECT_EQ(SceneAreaRect(6, raised), (RectRecord{424, 49, 549, 272}));
}

TEST(SceneAreas, HitTestFindsTheFixedAreasInOrder) {
  SceneAreaFacts facts;
  facts.screenClass = 0;
  EXPECT_EQ(SceneHitCode(280, 350, facts), 100);  // area 8
  EXPECT_EQ(SceneHitCode(320, 470, facts), 106);  // area 0
  EXPECT_EQ(SceneHitCode(215, 290, facts), 108);  // area 2
  EXPECT_EQ(SceneHitCode(330, 310, facts), 101);  // area 4
  EXPECT_EQ(SceneHitCode(100, 700, facts), 104);  // area 7
  EXPECT_EQ(SceneHitCode(318, 508, facts), 0);    // right edge of area 0 is outside
  EXPECT_EQ(SceneHitCode(500, 10, facts), 0);
}

TEST(CardPictures, PlaceSizeScreenClassAndSwitchesChooseTheSet) {
  const RectRecord upright{0, 0, 100, 140};
  const RectRecord wide{0, 0, 110, 90};
  const RectRecord narrow{0, 0, 99, 80};
  const RectRecord full{0, 0, 118, 94};
  const CardPictureSwitches none;
  struct Case {
    int code;
    RectRecord place;
    CardPictureSwitches s;
    int screenClass;
    CardPictureSet set;
    int index;
    bool white, frame;
  } cases[] = {
      {5, upright, none, 0, CardPictureSet::Large, 5, false, false},
      {5, wide, none, 0, CardPictureSet::Reduced, 5, false, false},
      {5, wide, none, 2, CardPictureSet::Reduced, 5, false, false},
      {5, wide, none, 1, CardPictureSet::Normal, 5, false, false},
      {5, narrow, none, 1, CardPictureSet::Reduced, 5, false, false},
      {5, full, none, 0, CardPictureSet::Normal, 5, false, false},
      {5, full, {false, true, false}, 0, CardPictureSet::Small, 5, false, false},
      {5, full, {true, false, false}, 0, CardPictureSet::Reduced, 5, false, false},
      {5, full, {false, false, true}, 0, CardPictureSet::Large, 5, false, false},
      {5, upright, {false, true, false}, 0, CardPictureSet::Large, 5, false, false},  // upright wins
      {33, narrow, none, 0, CardPictureSet::Normal, 0, false, true},  // the back ignores the size
      {33, full, {true, true, true}, 0, CardPictureSet::Small, 0, false, true},
      {33, full, {true, false, true}, 0, CardPictureSet::Reduced, 0, false, true},
      {33, upright, {false, false, true}, 0, CardPictureSet::Large, 0, false, false},
      {0, full, none, 0, CardPictureSet::None, 0, true, true},
      {-4, upright, none, 0, CardPictureSet::None, 0, true, false},  // 100 + 30 is not above 140
      {36, full, none, 0, CardPictureSet::Extra, 1, false, true},
      {34, full, none, 0, CardPictureSet::None, 0, false, true},
      {40, full, none, 0, CardPictureSet::None, 0, false, true},
  };
  for (const Case& c : cases) {
    const CardPictureChoice choice = ChooseTableCardPicture(c.code, c.place, c.s, c.screenClass);
    EXPECT_EQ(choice.set, c.set) << c.code << " class " << c.screenClass;
    EXPECT_EQ(choice.index, c.index) << c.code;
    EXPECT_EQ(choice.fillWhite, c.white) << c.code;
    EXPECT_EQ(choice.frame, c.frame) << c.code;
  }
}

TEST(CardPictures, DealEditorTakesReducedPicturesAndFramesTheSelection) {
  struct Case {
    std::uint8_t code;
    std::int16_t selection;
    CardPictureSet set;
    int index;
    bool white, frame, selected;
  } cases[] = {
      {7, -1, CardPictureSet::Reduced, 7, false, false, false},
      {7, 7, CardPictureSet::Reduced, 7, false, false, true},
      {33, -1, CardPictureSet::Reduced, 0, false, true, false},
      {0, -1, CardPictureSet::None, 0, true, true, false},
      // The empty place that is selected: emptied and framed once, with the thick inverting frame.
      {0, 0, CardPictureSet::None, 0, true, false, true},
      {34, -1, CardPictureSet::None, 0, false, true, false},
      {200, -1, CardPictureSet::None, 0, false, true, false},  // the code is taken as a byte
  };
  for (const Case& c : cases) {
    const EditorCardChoice choice = ChooseEditorCardPicture(c.code, c.selection);
    EXPECT_EQ(choice.picture.set, c.set) << int{c.code};
    EXPECT_EQ(choice.picture.index, c.index) << int{c.code};
    EXPECT_EQ(choice.picture.fillWhite, c.white) << int{c.code};
    EXPECT_EQ(choice.picture.frame, c.frame) << int{c.code};
    EXPECT_EQ(choice.selectedFrame, c.selected) << int{c.code};
  }
}

TEST(ElapsedTime, TextAndBoxGrowWithTheHours) {
  const RectRecord time{700, 0, 764, 20};  // moved 4 right: right edge 768, bottom 20
  struct Case {
    std::int32_t seconds;
    const char* text;
    RectRecord box;
  } cases[] = {
      {0, " 0:00", {728, 7, 761, 17}},
      {59 * 60 + 5, "59:05", {728, 7, 761, 17}},
      {3600 + 2 * 60 + 3, "  1: 2:03", {711, 7, 766, 17}},
      {99 * 3600 + 59 * 60 + 59, " 99:59:59", {711, 7, 766, 17}},
      {100 * 3600 + 7 * 60 + 42, "100: 7:4", {715, 7, 766, 17}},  // tens of seconds
      {999 * 3600, "999: 0:0", {715, 7, 766, 17}},
      {1000 * 3600 + 5 * 60, "1000:05", {711, 7, 766, 17}},
  };
  for (const Case& c : cases) {
    const ElapsedTimeText t = FormatElapsedTime(c.seconds, time);
    EXPECT_EQ(t.text, c.text) << c.seconds;
    EXPECT_EQ(t.box, c.box) << c.seconds;
  }
}

TEST(ElapsedTime, TheBoxTakesTheWholeTextOfTheScreensFont) {
  const RectRecord time{700, 0, 764, 20};
  ElapsedTimeText t = FormatElapsedTime(10 * 60, time);
  ASSERT_EQ(t.text, "10:00");
  // Text as wide as the box was made for: the box stays.
  FitElapsedTimeBox(t, 28);
  EXPECT_EQ(t.box, (RectRecord{728, 7, 761, 17}));
  // A wider font: the box grows to the left, the text ends a pixel before its right edge.
  FitElapsedTimeBox(t, 31);
  EXPECT_EQ(t.box, (RectRecord{725, 7, 761, 17}));
  EXPECT_EQ(t.box.left + 4 + 31, t.box.right - 1);
}

TEST(ScenePictures, BackgroundByRoomAndScreenClassWithItsFallback) {
  EXPECT_EQ(BackgroundPictureId(0, 3, 0, 0), 3042);  // no scene backgrounds: the plain felt
  EXPECT_EQ(BackgroundPictureId(1, 5, 0, 0), 1340);
  EXPECT_EQ(BackgroundPictureId(1, 5, 1, 1), 1321);
  EXPECT_EQ(BackgroundPictureId(1, 5, 3, 0), 1360);
  EXPECT_EQ(BackgroundPictureId(1, 0, 0, 0), 1540);
  EXPECT_EQ(BackgroundPictureId(1, 4, 2, 0), 1960);
  EXPECT_EQ(BackgroundPictureId(1, 2, 1, 1), 1721);
  const int rooms[][2] = {{1, 5}, {3, 3}, {5, 1}, {6, 1}, {7, 2}, {8, 4}, {0, 0}, {2, 0}, {4, 0}, {9, 0}};
  for (const auto& r : rooms) EXPECT_EQ(FilmVariantOfRoom(r[0]), r[1]) << r[0];
  const int fallbacks[][2] = {{1940, 1640}, {1800, 1500}, {1740, 1340}, {1700, 1300},
                              {1640, 1940}, {1400, 1700}, {1340, 1740}, {1399, 1799}};
  for (const auto& f : fallbacks) EXPECT_EQ(BackgroundFallbackId(f[0]), f[1]) << f[0];
  EXPECT_EQ(StatusPictureId(0), 3097);
  EXPECT_EQ(StatusPictureId(1), 3096);
  EXPECT_EQ(StatusPictureId(3), 3098);
  EXPECT_EQ(InfoBoxPictureId(1), 1505);
  EXPECT_EQ(InfoBoxPictureId(2), 3050);
}

TEST(ScenePictures, AreasTakeTheSceneSetOrTheTablePictures) {
  ScenePictureFacts plain;
  plain.backgroundId = 1540;
  plain.screenClass = 0;
  EXPECT_EQ(AreaPictureIds(0, plain), (std::vector<int>{1557}));
  EXPECT_EQ(AreaPictureIds(1, plain), (std::vector<int>{1554}));
  EXPECT_EQ(AreaPictureIds(32, plain), (std::vector<int>{1500}));
  EXPECT_EQ(AreaPictureIds(36, plain), (std::vector<int>{1502}));
  EXPECT_EQ(SharedPictureArea(33), 32);
  EXPECT_EQ(SharedPictureArea(38), 36);
  EXPECT_EQ(SharedPictureArea(35), -1);
  EXPECT_TRUE(AreaPictureIds(4, plain).empty());
  EXPECT_TRUE(AreaPictureIds(40, plain).empty());  // no background with persons
  EXPECT_TRUE(AreaPictureIds(52, plain).empty());
  plain.screenClass = 2;
  EXPECT_EQ(AreaPictureIds(36, plain), (std::vector<int>{3051}));
  EXPECT_EQ(AreaPictureIds(39, plain), (std::vector<int>{3052}));

  // A scene with its own seat positions and small pictures: scene 2 of its library, class 0 (offset 10).
  ScenePictureFacts own;
  own.backgroundId = 1540;
  own.screenClass = 0;
  own.ownSeatPositions = true;
  own.sceneInSlot = 2;
  EXPECT_EQ(AreaPictureIds(0, own), (std::vector<int>{2364, 2514}));  // 7 + 100 + 10 + 2247
  EXPECT_EQ(AreaPictureIds(3, own), (std::vector<int>{2363, 2513}));
  own.sceneInSlot = 5;
  EXPECT_EQ(AreaPictureIds(1, own), (std::vector<int>{2511, 2361}));  // beyond scene 3 the twin is below
  EXPECT_EQ(SkatPadPictureIds(true, 2, 0), (std::vector<int>{2365, 2515}));
  EXPECT_EQ(SkatPadPictureIds(true, 1, 1), (std::vector<int>{2305, 2455}));
  EXPECT_EQ(SkatPadPictureIds(false, 1, 0), (std::vector<int>{1558}));
  EXPECT_EQ(SkatPadPictureIds(false, 1, 1), (std::vector<int>{1538}));
  EXPECT_EQ(SkatPadPictureIds(false, 1, 2), (std::vector<int>{1578}));
}

TEST(ScenePictures, PersonsOfTheSeatsByPoseAndSeries) {
  ScenePictureFacts f;
  f.backgroundsSame = false;
  f.backgroundId = 1540;  // F = 40
  EXPECT_EQ(AreaPictureIds(40, f), (std::vector<int>{903}));
  EXPECT_EQ(AreaPictureIds(42, f), (std::vector<int>{905}));
  EXPECT_EQ(AreaPictureIds(43, f), (std::vector<int>{1551}));
  EXPECT_EQ(AreaPictureIds(48, f), (std::vector<int>{1550}));
  EXPECT_EQ(AreaPictureIds(49, f), (std::vector<int>{1545}));
  f.skatTable = true;
  EXPECT_TRUE(AreaPictureIds(41, f).empty());  // the Skat table has no seat 2
  EXPECT_EQ(AreaPictureIds(42, f), (std::vector<int>{905}));
  f.skatTable = false;
  f.backgroundId = 1320;  // the 1300 series: the person variant for seats 1 and 2
  EXPECT_EQ(AreaPictureIds(40, f), (std::vector<int>{1309}));
  EXPECT_EQ(AreaPictureIds(41, f), (std::vector<int>{1310}));
  EXPECT_EQ(AreaPictureIds(42, f), (std::vector<int>{902}));
  EXPECT_EQ(AreaPictureIds(43, f), (std::vector<int>{1332}));
  EXPECT_EQ(AreaPictureIds(50, f), (std::vector<int>{1335}));
  f.backgroundId = 1960;  // the 1900 series: seat 2 has its own
  EXPECT_EQ(AreaPictureIds(41, f), (std::vector<int>{1916}));
  EXPECT_EQ(AreaPictureIds(44, f), (std::vector<int>{1973}));
  f.ownSeatPositions = true;
  f.librarySlot = 3;  // the extended sets take the scene's own persons first
  f.backgroundId = 1540;
  EXPECT_EQ(AreaPictureIds(40, f), (std::vector<int>{1555, 903}));   // 903 mod 3 + 1540 + 15
  EXPECT_EQ(AreaPictureIds(46, f), (std::vector<int>{1548, 1548}));  // 1548 mod 20 + 1540
}

// The title names the session's mode only while the session runs the table: after a league of Schafkopf
// the mode word stays 2, yet a table that left the league (a single table chosen, a game switched to
// without the server mode) is a table of its own.
TEST(TableTitle, TheModeIsTheSessionsOnlyWhileTheSessionRunsTheTable) {
  const TableModeFacts league{.sessionExists = true, .modeWord = 2, .sessionRounds = true, .settingsMode = 2,
                              .gameIndex = 2};
  struct Case {
    const char* what;
    TableModeFacts facts;
    int kind;
  } cases[] = {
      {"the league of Schafkopf at its table", league, 2},
      {"no session", {.sessionExists = false, .modeWord = 2, .sessionRounds = true, .settingsMode = 2}, 1},
      {"a single table chosen in the rules", {league.sessionExists, 2, false, true, 1, 2}, 1},
      {"Skat switched to with the server mode off", {league.sessionExists, 2, false, false, 1, 0}, 1},
      {"Skat switched to in the league: a league of Skat", {league.sessionExists, 2, false, true, 2, 0}, 2},
      {"a cup set at the Skat table, the table of four", {league.sessionExists, 8, false, true, 8, 1}, 1},
      {"the cup at the Skat table", {league.sessionExists, 8, false, true, 8, 0}, 8},
      {"a club table", {league.sessionExists, 16, true, false, 1, 0}, 16},
  };
  for (const Case& c : cases) EXPECT_EQ(TableSessionKind(c.facts), c.kind) << c.what;
}

TEST(TableTitle, TableKindGameAndDayOrTableTitle) {
  TableTitleFacts f;
  f.programTitle = "Halvik`s Kartenspiele 1.08";
  f.tableTitle = "...";
  EXPECT_EQ(TableTitle(f), "Halvik`s Kartenspiele 1.08  -  Spieltisch - Skat (...)");
  f.gameIndex = 2;
  f.tableTitle = "Schaf.dat";
  EXPECT_EQ(TableTitle(f), "Halvik`s Kartenspiele 1.08  -  Spieltisch - Schafkopf (Schaf.dat)");
  f.gameIndex = 1;
  f.sessionKind = 2;
  f.leagueDay = 3;
  EXPECT_EQ(TableTitle(f), "Halvik`s Kartenspiele 1.08  -  Spieltisch (Ligaspiel) - Doppelkopf: 3. Tag");
  EnglishInterface = true;  // the day the English way, as the game count puts the game
  f.programTitle = "Halvik's Card Games";
  EXPECT_EQ(TableTitle(f), "Halvik's Card Games  -  Card table (league game) - Doppelkopf: Match day 3");
  EnglishInterface = false;
  f.programTitle = "Halvik`s Kartenspiele 1.08";
  f.leagueDay = -1;  // no league day: the title ends with the game
  EXPECT_EQ(TableTitle(f), "Halvik`s Kartenspiele 1.08  -  Spieltisch (Ligaspiel) - Doppelkopf");
  f.sessionKind = 8;
  EXPECT_EQ(TableTitle(f), "Halvik`s Kartenspiele 1.08  -  Spieltisch (Pokalspiel) - Doppelkopf");
  f.repechage = true;
  EXPECT_EQ(TableTitle(f), "Halvik`s Kartenspiele 1.08  -  Spieltisch (Hoffnungslauf) - Doppelkopf");
  EXPECT_EQ(GameNameOf(4), "Black Jack");
  EXPECT_EQ(GameNameOf(10), "");
}
