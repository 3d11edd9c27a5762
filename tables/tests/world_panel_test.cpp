// The side panel of the pub with the Skat table as its view: a new player, the pictures and controls of
// each screen class, the list of card games and its rules, the idle films over faked ticks, a room's
// entrance with each of its answers, and the cemetery after a death.
#include "tables/world_panel.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "frame/frame_values.h"
#include "frame/ticks.h"
#include "tables/beginner_hints.h"
#include "tables/panel_body_gauge.h"
#include "tables/skat/tests/skat_view_fixture.h"
#include "world/cemetery.h"
#include "world/room_requirements.h"

namespace skat_view_test {
namespace {

class PubFrameLink : public RecordingFrameLink {
 public:
  std::int16_t ShowEntranceDialog(int roomType, TableViewBase*) override {
    entrances.push_back(roomType);
    if (duringEntrance) duringEntrance();
    return entranceAnswer;
  }
  void ShowRulesDialog(WindowHandle, int game, int page) override { rules.push_back({game, page}); }
  void StartNewDocument() override { ++newDocuments; }
  bool JournalKept() override { return true; }
  void Journal(const std::string& line) override { journal.push_back(line); }
  int Count(const std::string& line) const {
    return static_cast<int>(std::count(journal.begin(), journal.end(), line));
  }

  std::vector<int> entrances;
  std::int16_t entranceAnswer = 1;
  std::function<void()> duringEntrance;
  std::vector<std::pair<int, int>> rules;
  std::vector<std::string> journal;
  int newDocuments = 0;
};

class PubWorldFake : public RecordingWorld {
 public:
  bool PlayEventFilm(WindowHandle, int category, int, int event, int, bool, bool) override {
    films.push_back({category, event});
    return true;
  }
  bool ShowRestaurantDialog(SessionState*) override {
    ++restaurants;
    if (duringRestaurant) duringRestaurant();
    return true;
  }
  void ShowCemeteryDialog(int, int kind) override { cemeteries.push_back(kind); }
  std::vector<std::pair<int, int>> films;  // category, event
  std::vector<int> cemeteries;
  int restaurants = 0;
  std::function<void()> duringRestaurant;
};

// The pictures of the panel at the generated sizes, and the controls at the sizes of the game panel.
void AddPanelPictures(FakeToolbox& toolbox) {
  const struct {
    int offset, width, height;
  } sizes[] = {{0, 180, 102}, {20, 220, 125}, {40, 280, 158}};
  for (const auto& s : sizes) {
    toolbox.Add(1402 + s.offset, s.width, s.height);
    toolbox.Add(1403 + s.offset, s.width / 3, s.height);
    toolbox.Add(1404 + s.offset, s.width, s.height / 4);
  }
  toolbox.Add(kGaugePicture, 48, 96);
}

class WorldPanelTest : public SkatViewTest {
 protected:
  WorldPanelTest() {
    InstallTableFrameLink(&pubFrame);
    InstallPubWorld(&pubWorld);
    AddPanelPictures(toolbox);
    for (int id = 257; id <= 264; ++id) controls.controls[id].rect = {4, 400, 70, 416};
    for (int id : {265, 266, 271}) controls.controls[id].rect = {0, 0, 75, 16};
    controls.controls[267].rect = {0, 0, 120, 21};
    controls.controls[254].rect = {0, 0, 180, 18};
    controls.controls[256].rect = {0, 0, 90, 18};
    StoryMode = true;
    session.playMode = 2;
  }
  ~WorldPanelTest() override {
    view.owner = nullptr;
    StoryMode = false;
  }

  // The table of the pub: the panel owns the view, which waits in the anteroom.
  void OpenPub(int screenClass = 0, bool newStart = true) {
    session.screenClass = static_cast<std::int16_t>(screenClass);
    session.Apply();
    const RectRecord size = TableSizeFor(screenClass);
    toolbox.client = {0, 0, size.right, size.bottom + 1};
    panel.Init(&session, nullptr, nullptr, kPanel, newStart);
    view.Open(&table, &session, kPanel, &panel);
    panel.SetTableView(&view);
    view.SetTableState(kStateEntrance, 0);
  }

  // The clock at that tick (the frame's ticks go in steps of 3), and the tick to hand to the views.
  std::uint32_t AdvanceTo(std::uint32_t ticks) {
    services.clockMs = ticks * 50 / 3 + 1;
    services.autoAdvanceMs = 0;
    return ticks;
  }

  PubFrameLink pubFrame;
  PubWorldFake pubWorld;
  WorldPanel panel;
};

TEST_F(WorldPanelTest, NewPlayerAtTheFirstTableOnly) {
  session.moneyTenths = 1000;
  services.SeedRandom(3);
  OpenPub(0, false);
  EXPECT_EQ(session.moneyTenths, 1000) << "a game switch keeps the money";
  WorldPanel second;
  second.Init(&session, nullptr, nullptr, kPanel, true);
  EXPECT_GE(session.moneyTenths, 300);
  EXPECT_LE(session.moneyTenths, 499);
  EXPECT_EQ(session.moneyCents, 1);
  ASSERT_NE(second.Gauge(), nullptr);
  EXPECT_EQ(CurrentBodyGauge, second.Gauge());
  EXPECT_EQ(second.Gauge()->drinkMl, session.drinkLevel);
}

TEST_F(WorldPanelTest, WithoutTheStoryThePanelStaysHiddenAndHasNoGauge) {
  StoryMode = false;
  session.playMode = 1;
  panel.Init(&session, nullptr, nullptr, kPanel, true);
  EXPECT_EQ(panel.Gauge(), nullptr);
  EXPECT_EQ(CurrentBodyGauge, nullptr);
  for (int id = 257; id <= 267; ++id) EXPECT_FALSE(controls.controls[id].visible) << id;
  EXPECT_EQ(controls.controls[267].entries.size(), 10u);
}

// The story switched on at a plain table (the display settings): the panel makes the gauge from the settings'
// levels, draws it in the anteroom, lets it metabolise there and hands it to the room's table; switched off
// again, no table has it.
TEST_F(WorldPanelTest, TheStorySwitchedOnAtThePlainTableBringsTheGaugeToTheAnteroomAndTheRooms) {
  StoryMode = false;
  session.playMode = 1;
  panel.Init(&session, nullptr, nullptr, kPanel, true);
  view.Open(&table, &session, kPanel, &panel);
  panel.SetTableView(&view);
  view.SetTableState(kStateBeforeDeal, 0);
  ASSERT_EQ(panel.Gauge(), nullptr);
  session.drinkLevel = 1500;
  session.foodLevel = 3000;
  session.moneyTenths = 1000;

  StoryMode = true;
  session.playMode = 2;
  view.ApplySettings();
  ASSERT_NE(panel.Gauge(), nullptr);
  EXPECT_EQ(CurrentBodyGauge, panel.Gauge());
  EXPECT_EQ(panel.Gauge()->drinkMl, 1500.0);
  EXPECT_EQ(panel.Gauge()->foodKcal, 3000.0);

  // "Zum Empfang" (the plain table's scene is one of the pub's kinds): the anteroom, drawn by the panel with
  // the gauge.
  table.sceneKind = 2;
  view.LeaveRoom();
  ASSERT_EQ(view.tableState, kStateEntrance);
  toolbox.drawn.clear();
  view.Paint(toolbox.client);
  EXPECT_TRUE(std::any_of(toolbox.drawn.begin(), toolbox.drawn.end(), [](const FakeToolbox::Drawn& d) {
    return d.what == "picture" && d.id == kGaugePicture;
  })) << "no gauge in the anteroom";
  view.Tick(AdvanceTo(1000), false);
  view.Tick(AdvanceTo(4000), false);
  EXPECT_LT(panel.Gauge()->drinkMl, 1500.0);
  EXPECT_LT(panel.Gauge()->foodKcal, 3000.0);
  EXPECT_EQ(session.drinkLevel, static_cast<std::int16_t>(panel.Gauge()->drinkMl));

  panel.Command(258);  // "Freizeit"
  EXPECT_EQ(view.tableState, kStateBeforeDeal);
  EXPECT_EQ(view.bodyGauge, panel.Gauge());

  // Back to the plain table: no gauge, at the table neither.
  StoryMode = false;
  session.playMode = 1;
  view.ApplySettings();
  EXPECT_EQ(panel.Gauge(), nullptr);
  EXPECT_EQ(view.bodyGauge, nullptr);
  EXPECT_EQ(CurrentBodyGauge, nullptr);
}

TEST_F(WorldPanelTest, AnteroomWithItsControlsAtEveryScreenClass) {
  for (int screenClass : {1, 0, 2}) {
    OpenPub(screenClass);
    SCOPED_TRACE(screenClass);
    for (int id : {257, 264, 265, 266, 267, 271, 254}) EXPECT_TRUE(controls.controls[id].visible) << id;
    EXPECT_TRUE(controls.controls[262].enabled);
    const RectRecord table = TableSizeFor(screenClass);
    for (int id : {257, 264, 265, 266, 267, 271, 254, 256}) {
      const RectRecord& r = controls.controls[id].rect;
      EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= table.right && r.bottom <= table.bottom) << id;
    }
    // The view hands its painting to the panel: the pictures stretched over the table.
    toolbox.drawn.clear();
    view.Paint(toolbox.client);
    const int offset = PanelPictureOffset(screenClass);
    std::vector<int> stretched;
    for (const auto& d : toolbox.drawn)
      if (d.what == "stretched") stretched.push_back(d.id);
    EXPECT_EQ(stretched, (std::vector<int>{1404 + offset, 1402 + offset, 1403 + offset}));
    EXPECT_EQ(panel.areas[kAnteroomArea].left, 0);
    EXPECT_GT(panel.areas[kAnteroomArea].right, table.right / 2);
    const std::vector<int> pictures = toolbox.PicturesDrawn();
    EXPECT_NE(std::find(pictures.begin(), pictures.end(), kGaugePicture), pictures.end()) << "the gauge";
  }
}

TEST_F(WorldPanelTest, ControlsStayWhereTheyAreWhenThePicturesAreLoadedAgain) {
  OpenPub(1);
  std::map<int, RectRecord> first;
  for (int id = 254; id <= 271; ++id) first[id] = controls.controls[id].rect;
  for (int i = 0; i < 3; ++i) panel.LoadPictures();
  view.ApplySettings();
  for (int id = 254; id <= 271; ++id) EXPECT_EQ(controls.controls[id].rect, first[id]) << id;
}

TEST_F(WorldPanelTest, GamesListOpensTheRulesOrBeeps) {
  OpenPub();
  EXPECT_EQ(controls.controls[267].entries.size(), 10u);
  EXPECT_EQ(controls.controls[267].entries[8], "Skat");
  EXPECT_EQ(controls.controls[267].value, 9) << "Skat is selected";
  struct Case {
    int entry, game;
  } const cases[] = {{8, 0}, {3, 1}, {7, 2}, {1, 3}, {0, -1}, {4, -1}, {9, 9}};
  for (const Case& c : cases) {
    pubFrame.rules.clear();
    const int beeps = services.beeps;
    controls.controls[267].value = c.entry + 1;
    panel.Command(271);
    if (c.game < 0) {
      EXPECT_EQ(services.beeps, beeps + 1) << c.entry;
      EXPECT_TRUE(pubFrame.rules.empty());
    } else {
      ASSERT_EQ(pubFrame.rules.size(), 1u) << c.entry;
      EXPECT_EQ(pubFrame.rules[0], std::make_pair(c.game, -1));
    }
  }
}

TEST_F(WorldPanelTest, IdleFilmsFollowTheGreetingOnTheTicks) {
  OpenPub();
  panel.SetGreetingDone(false);
  services.SeedRandom(5);
  view.Tick(AdvanceTo(1002), false);
  view.Tick(AdvanceTo(1152), false);
  EXPECT_TRUE(pubWorld.films.empty()) << "150 ticks: not yet";
  view.Tick(AdvanceTo(1153), false);
  ASSERT_EQ(pubWorld.films.size(), 1u);
  EXPECT_EQ(pubWorld.films[0], std::make_pair(43, 1425));
  // The next film waits for the talk film's 600 ticks and 901 more (from the clock when it was played).
  view.Tick(AdvanceTo(1152 + 600 + 900), false);
  EXPECT_EQ(pubWorld.films.size(), 1u);
  view.Tick(AdvanceTo(1152 + 600 + 901), false);
  ASSERT_EQ(pubWorld.films.size(), 2u);
  for (int k = 0; k < 30; ++k) view.Tick(AdvanceTo(1152 + 600 + 901 + (k + 1) * 1801), false);
  for (std::size_t i = 1; i < pubWorld.films.size(); ++i) {
    const int category = pubWorld.films[i].first;
    EXPECT_TRUE(category == 45 || category == 46 || category == 47) << category;
    EXPECT_EQ(pubWorld.films[i].second, -1);
  }
  EXPECT_EQ(pubWorld.films.size(), 32u);
  // A command counts as the greeting: no talk film after it.
  pubWorld.films.clear();
  panel.SetGreetingDone(false);
  panel.Command(265);
  view.Tick(AdvanceTo(100000), false);
  view.Tick(AdvanceTo(100200), false);
  for (const auto& film : pubWorld.films) EXPECT_NE(film.first, 43);
}

TEST_F(WorldPanelTest, EnteringARoomPaysTheFeeAndStartsTheTable) {
  OpenPub();
  session.moneyTenths = 400;
  session.moneyCents = 0;
  session.skatPlayerCodes[1] = 10;
  pubFrame.duringEntrance = [&] { session.entranceValue = 2000; };
  panel.Command(262);  // "Zocker": room 6
  EXPECT_EQ(pubFrame.entrances, std::vector<int>{6});
  EXPECT_EQ(session.moneyTenths, 200);
  EXPECT_EQ(view.GetRoomType(), 6);
  EXPECT_EQ(view.tableState, kStateBeforeDeal);
  EXPECT_EQ(view.bodyGauge, panel.Gauge());
  EXPECT_EQ(session.skatPlayerCodes[1], 20) << "the room's strength stays";
  EXPECT_EQ(session.sessionMode, kPlainTable);
  EXPECT_EQ(pubFrame.Count("pub room 6 stake 2000"), 1);
  // The table shows the gauge: drawn last, over the hand's row.
  session.fullSizeOwnCards = 1;
  toolbox.drawn.clear();
  view.Paint(toolbox.client);
  int gauge = -1;
  for (std::size_t i = 0; i < toolbox.drawn.size(); ++i)
    if (toolbox.drawn[i].what == "picture" && toolbox.drawn[i].id == kGaugePicture) gauge = static_cast<int>(i);
  ASSERT_GE(gauge, 0);
  const RectRecord place = toolbox.drawn[static_cast<std::size_t>(gauge)].rect;
  EXPECT_EQ(place.right, toolbox.client.right);
  EXPECT_EQ(place.bottom, toolbox.client.bottom);
  for (std::size_t i = static_cast<std::size_t>(gauge) + 1; i < toolbox.drawn.size(); ++i) {
    RectRecord common;
    EXPECT_FALSE(toolbox.drawn[i].what == "white" && IntersectRects(toolbox.drawn[i].rect, place, common)) << i;
  }
}

TEST_F(WorldPanelTest, TurningBackPutsTheSettingsBackAndTheThrowOutEndsOnTheCemetery) {
  OpenPub();
  session.skatPlayerCodes[1] = 10;
  session.sessionMode = kLearningMode;
  session.moneyTenths = 400;
  for (std::int16_t answer : {0, -1}) {
    pubFrame.entranceAnswer = answer;
    pubFrame.duringEntrance = [&] {
      EXPECT_EQ(session.skatPlayerCodes[1], 25) << "the room's requirements hold during the entrance";
      session.surchargeBits = 0x0F;
      session.entranceValue = 900;
    };
    panel.Command(264);  // "Death": room 8
    EXPECT_EQ(session.skatPlayerCodes[1], 10) << answer;
    EXPECT_EQ(session.sessionMode, kLearningMode) << answer;
    EXPECT_EQ(session.surchargeBits, 0) << answer;
    EXPECT_EQ(session.moneyTenths, 400) << answer;
  }
  EXPECT_EQ(pubWorld.cemeteries, std::vector<int>{kCemeteryThrownOut});
  EXPECT_EQ(view.tableState, kStateCemetery);
  // From the cemetery the pub's controls lead on.
  EXPECT_TRUE(controls.Usable(257));
}

TEST_F(WorldPanelTest, ADeathMovesTheTableToTheCemeteryOnceAndStopsTheIdleFilms) {
  OpenPub();
  panel.SetGreetingDone(true);
  session.drinkNeed = 30000;
  BodyGauge& gauge = *panel.Gauge();
  gauge.drinkMl = 1.0;
  view.Tick(AdvanceTo(1000), false);
  view.Tick(AdvanceTo(4000), false);
  EXPECT_TRUE(gauge.buried);
  EXPECT_EQ(view.tableState, kStateCemetery);
  const int visits = pubFrame.Count("skat state 9");
  EXPECT_EQ(visits, 1);
  pubWorld.films.clear();
  for (std::uint32_t t = 5000; t < 20000; t += 500) view.Tick(AdvanceTo(t), false);
  EXPECT_EQ(pubFrame.Count("skat state 9"), 1);
  EXPECT_TRUE(pubWorld.films.empty());
}

TEST_F(WorldPanelTest, ADeathAtTheTableIsTakenByTheTableAlone) {
  OpenPub();
  view.SetBodyGauge(panel.Gauge());
  view.tableState = kStateCardPlay;
  session.drinkNeed = 30000;
  panel.Gauge()->drinkMl = 1.0;
  view.Tick(AdvanceTo(1000), false);
  view.Tick(AdvanceTo(4000), false);
  view.Tick(AdvanceTo(4500), false);
  EXPECT_EQ(view.tableState, kStateCemetery);
  EXPECT_EQ(pubFrame.Count("skat state 9"), 1);
}

TEST_F(WorldPanelTest, MealPaysThroughTheRestaurantAndRedrawsTheGauge) {
  OpenPub();
  toolbox.invalidated.clear();
  GameChanged = false;
  panel.Command(266);
  EXPECT_EQ(pubWorld.restaurants, 1);
  EXPECT_NE(std::find(toolbox.invalidated.begin(), toolbox.invalidated.end(), panel.areas[kGaugeArea]),
            toolbox.invalidated.end());
  EXPECT_FALSE(GameChanged) << "nothing was paid";
  pubWorld.duringRestaurant = [&] { session.SubtractMoney(400); };
  panel.Command(266);
  EXPECT_TRUE(GameChanged) << "a game file keeps what was paid";
}

// The anteroom holds no game that a file would keep; a room's table does, once the fee is paid. It is a new
// game: the document names no file of an earlier one, whose name the first save would take silently.
TEST_F(WorldPanelTest, OnlyARoomsTableHoldsAGameToSave) {
  GameChanged = false;
  OpenPub();
  EXPECT_FALSE(GameChanged);
  pubFrame.entranceAnswer = 0;  // turned back: still the anteroom's
  panel.Command(258);
  EXPECT_EQ(pubFrame.newDocuments, 0);
  pubFrame.entranceAnswer = 1;
  panel.Command(258);  // "Freizeit"
  EXPECT_EQ(view.tableState, kStateBeforeDeal);
  EXPECT_TRUE(GameChanged);
  EXPECT_EQ(pubFrame.newDocuments, 1);
}

// The four-player games play in the rooms without the beginner hints: their window closes on the way in.
TEST_F(WorldPanelTest, EnteringARoomClosesTheBeginnerHintsOfTheFourPlayerGames) {
  static std::vector<int> closeFlags;
  InstallBeginnerHints([](int, int closeFlag, TableController*, PaneBase*, bool) { closeFlags.push_back(closeFlag); });
  OpenPub();
  for (std::int16_t game : {kGameSkat, kGameDoko, kGameSchaf}) {
    SCOPED_TRACE(game);
    PubGameNumber = game;
    closeFlags.clear();
    panel.Command(257);  // "Lernen"
    EXPECT_EQ(closeFlags, game == kGameSkat ? std::vector<int>{} : std::vector<int>{1});
  }
  PubGameNumber = kGameSkat;
  InstallBeginnerHints(nullptr);
}

}  // namespace
}  // namespace skat_view_test
