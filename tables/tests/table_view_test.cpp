// The table view base and the pane base over a fake toolbox: the room's pictures per screen class, the
// scene, the information box, the idle reminders, the table states, the title, the card pictures of a
// place and the clip bracket; whether leaving the table loses a game to save; the settings items of every
// table state.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "frame/drawing_ports.h"
#include "frame/frame_values.h"
#include "frame/rooms.h"
#include "frame/session_state.h"
#include "games/table_controller.h"
#include "tables/doko/doko_table_window.h"
#include "tables/game_table_view.h"
#include "tables/schaf/schaf_table_window.h"
#include "tables/settings_menu.h"
#include "tables/skat/skat_table_window.h"
#include "tables/table_view_base.h"
#include "tables/tests/fake_toolbox.h"
#include "tables/tests/no_libraries.h"
#include "tables/world_panel.h"
#include "tests/support/fake_services.h"
#include "world/pub_world.h"

namespace {

class RecordingWorld : public PubWorld {
 public:
  struct Film {
    int category, variant, event;
    bool first, last;
    friend bool operator==(const Film&, const Film&) = default;
  };
  void SignalGameEvent(int event, int seat) override { events.push_back({event, seat}); }
  bool PlayEventFilm(WindowHandle, int category, int variant, int event, int, bool first,
                     bool last) override {
    films.push_back({category, variant, event, first, last});
    return category == 14;
  }
  std::vector<Film> films;
  std::int16_t FilmSoundBusy() override { return busy; }
  std::vector<std::pair<int, int>> events;
  std::int16_t busy = 0;
};

class RecordingController : public TableController {
 public:
  bool LastEntryWon() override { return lastWon; }
  std::int16_t DeclarerSeat() override { return declarer; }
  bool lastWon = false;
  std::int16_t declarer = 0;
  void SetPlayTime(std::int32_t seconds) override { playTime = seconds; }
  void NewScoreList() override { ++scoreLists; }
  void GetTableTitle(std::string& text) override { text = "Skat.dat"; }
  void RegisterClaim(std::int16_t flag, std::int16_t seat) override { claims.push_back({flag, seat}); }
  int scoreLists = 0;
  std::vector<std::pair<int, int>> claims;
};

// A table view of the base with the game index and game state a test wants.
class TestView : public TableViewBase {
 public:
  std::int16_t GetGameIndex() override { return game; }
  bool HasGameState() override { return gameState; }
  std::int16_t GetRoomType() override { return roomType; }
  void GetPlayArea(RectRecord& rect) override { rect = {0, 0, 792, 400}; }
  std::int16_t game = 0;
  bool gameState = false;
  std::int16_t roomType = 0;
};

WindowHandle const kPanel = reinterpret_cast<WindowHandle>(0x1906);

class TableViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallPaneToolbox(&toolbox);
    InstallPubWorld(&world);
    ResetDrawingState();
    session.screenClass = kScreenMedium;
    session.sceneBackground = 1;
    rooms = std::make_unique<RoomManager>(files);
    rooms->activeGame = [] { return 0; };
    // One scene library for both player counts; its scenes are read from the tables below.
    rooms->sceneLibraries3[0] = rooms->sceneLibraries4[0] = reinterpret_cast<LibraryHandle>(0x3);
    GlobalRoomManager = rooms.get();
    // The program's and the scene library's pictures of a plain room.
    for (int id : {1540, 1520, 1560, 3096, 3097, 3098, 1505, 3050, 3040, 3041,
                   3095, 1500, 1501, 1502, 1503, 3051, 3052, 1558, 1538, 1578})
      toolbox.Add(id, 20, 10);
    toolbox.Add(1505, 180, 170);
    toolbox.Add(3097, 520, 22);
    toolbox.Add(3095, 64, 20);
  }
  void TearDown() override {
    InstallPaneToolbox(nullptr);
    InstallPubWorld(nullptr);
    GlobalRoomManager = nullptr;
  }
  std::unique_ptr<TestView> OpenView(std::int16_t game = 0) {
    auto view = std::make_unique<TestView>();
    view->game = game;
    view->Open(&controller, &session, kPanel, &panel);
    return view;
  }
  bool Loaded(int id) const { return toolbox.live.count(id) != 0 && toolbox.live.at(id) > 0; }

  FakeToolbox toolbox;
  RecordingWorld world;
  SessionState session;
  NoLibraries files;
  std::unique_ptr<RoomManager> rooms;
  RecordingController controller;
  WorldPanel panel;
};

}  // namespace

TEST_F(TableViewTest, OpenLoadsTheRoomOfEachScreenClassAndReleasesItAtTheEnd) {
  struct Case {
    std::int16_t screenClass;
    int background, status, infoBox, plate36, pad;
  } cases[] = {
      {kScreenMedium, 1540, 3097, 1505, 1502, 1558},
      {kScreenSmall, 1520, 3096, 1505, 1502, 1538},
      {kScreenLarge, 1560, 3098, 3050, 3051, 1578},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screenClass);
    session.screenClass = c.screenClass;
    {
      auto view = OpenView();
      EXPECT_EQ(FakeToolbox::IdOf(view->backgroundPicture), c.background);
      EXPECT_EQ(view->backgroundPicture2, view->backgroundPicture);  // no background with persons
      EXPECT_EQ(FakeToolbox::IdOf(view->statusPicture), c.status);
      EXPECT_EQ(FakeToolbox::IdOf(view->infoBoxPicture), c.infoBox);
      EXPECT_EQ(FakeToolbox::IdOf(view->skatPadPicture), c.pad);
      EXPECT_EQ(FakeToolbox::IdOf(view->timePicture), 3095);
      EXPECT_EQ(FakeToolbox::IdOf(view->scenePictures[32]), 1500);
      EXPECT_EQ(view->scenePictures[33], view->scenePictures[32]);
      EXPECT_EQ(view->scenePictures[34], view->scenePictures[32]);
      EXPECT_EQ(FakeToolbox::IdOf(view->scenePictures[36]), c.plate36);
      EXPECT_EQ(view->scenePictures[38], view->scenePictures[36]);
      EXPECT_EQ(view->scenePictures[40], nullptr);
      EXPECT_EQ(view->scenePictures[0], nullptr);  // the room has no markers
      EXPECT_EQ(view->pictureFlag, 1);
      EXPECT_EQ(session.sceneOption, 0);
    }
    for (const auto& [id, count] : toolbox.live) EXPECT_EQ(count, 0) << "picture " << id << " kept";
  }
  // Only the Skat table has a pad.
  auto doko = OpenView(1);
  EXPECT_EQ(doko->skatPadPicture, nullptr);
}

TEST_F(TableViewTest, MissingBackgroundTakesItsTwinThenThePlainOneThenBeeps) {
  toolbox.sizes.erase(1540);
  toolbox.Add(1840, 30, 30);
  toolbox.Add(1843, 30, 30);  // the twin has a background with persons
  auto view = OpenView();
  EXPECT_EQ(FakeToolbox::IdOf(view->backgroundPicture), 1840);
  EXPECT_EQ(FakeToolbox::IdOf(view->backgroundPicture2), 1843);

  toolbox.sizes.erase(1840);
  toolbox.Add(1541);
  view->LayoutScene();
  EXPECT_EQ(FakeToolbox::IdOf(view->backgroundPicture), 1541);  // GetBackgroundPictureId (1)
  EXPECT_EQ(TestServices().beeps, 0);
  toolbox.sizes.erase(1541);
  view->LayoutScene();
  EXPECT_EQ(view->backgroundPicture, nullptr);
  EXPECT_EQ(TestServices().beeps, 1);
}

TEST_F(TableViewTest, SceneWithItsOwnSeatPositionsTakesItsSmallPictures) {
  rooms->scenes3.flagB[1] = 1;
  session.sceneChoice = 2;  // the second scene of the first library
  for (int id : {2361, 2362, 2363, 2364, 2515}) toolbox.Add(id);
  auto view = OpenView();
  EXPECT_EQ(FakeToolbox::IdOf(view->scenePictures[0]), 2364);
  EXPECT_EQ(FakeToolbox::IdOf(view->scenePictures[1]), 2361);
  EXPECT_EQ(FakeToolbox::IdOf(view->skatPadPicture), 2515);  // 2365 is missing: its twin
}

TEST_F(TableViewTest, SceneShowsOnlyTheBackgroundOutsideThePlayingStates) {
  toolbox.Add(1543, 792, 346);  // a background with persons
  toolbox.Add(903, 25, 37);
  toolbox.Add(1550, 25, 37);
  auto view = OpenView(1);
  const std::int16_t poses[4] = {-1, 0, 7, 2};
  for (std::int16_t state : {0, 4, 8, 10}) {
    toolbox.drawn.clear();
    view->DrawScene({0, 0, 792, 556}, 0, state, poses);
    EXPECT_EQ(toolbox.PicturesDrawn(), (std::vector<int>{1540})) << state;
  }
  toolbox.drawn.clear();
  view->DrawScene({0, 0, 792, 556}, 0, kStateCardPlay, poses);
  // Seat 1 in pose 0 (area 40), seat 2 in no pose, seat 3 in pose 2 (area 48).
  EXPECT_EQ(toolbox.PicturesDrawn(), (std::vector<int>{1543, 903, 1550}));
  EXPECT_EQ(toolbox.drawn[1].rect.left, 160);
  EXPECT_EQ(toolbox.drawn[1].rect.top, 231);
}

TEST_F(TableViewTest, InformationBoxSitsInItsAreaAndMovesBetweenAreas) {
  auto view = OpenView();
  view->ShowInfoBox(7);
  EXPECT_EQ(view->infoBoxKind, 3);
  // Area 7 of class 0 is (634, 49, 772, 303): the 180 x 170 box at its right and bottom edges.
  EXPECT_EQ(view->infoBoxRect.left, 592);
  EXPECT_EQ(view->infoBoxRect.top, 133);
  EXPECT_EQ(toolbox.PicturesDrawn(), (std::vector<int>{1505}));
  view->ShowInfoBox(7);  // already there: nothing
  EXPECT_EQ(toolbox.PicturesDrawn().size(), 1u);
  toolbox.invalidated.clear();
  view->ShowInfoBox(5);
  ASSERT_EQ(toolbox.invalidated.size(), 1u);
  EXPECT_EQ(toolbox.invalidated[0].left, 592);  // the old place is repainted
  EXPECT_EQ(view->infoBoxArea, 5);
  EXPECT_EQ(view->infoBoxRect.left, 27);
  EXPECT_EQ(view->infoBoxRect.top, 43);  // area 5 keeps its top
  view->ShowInfoBox(4);
  EXPECT_EQ(view->infoBoxRect.top, 348 - 170);
  rooms->currentFlagA = 1;  // the raised layout: areas 4 and 7 keep their tops
  view->ShowInfoBox(7);
  EXPECT_EQ(view->infoBoxRect.top, 60);
}

TEST_F(TableViewTest, IdleRemindersGrowApartAndWaitWhileAnotherWindowIsActive) {
  auto view = OpenView();
  world.events.clear();
  const std::int32_t interval = 1000;
  view->lastPromptTick = -1;
  view->IdlePrompt(0, interval, 3);  // no time yet: nothing
  EXPECT_EQ(view->lastPromptTick, -1);
  view->IdlePrompt(10, interval, 3);
  EXPECT_EQ(view->lastPromptTick, 10);

  // Each reminder comes after the interval times the reminders given so far (from the second on).
  std::int32_t now = 10;
  std::vector<std::int32_t> gaps;
  for (int i = 0; i < 13; ++i) {
    std::int32_t t = now;
    const std::size_t before = world.events.size();
    while (true) {
      t += 50;
      view->IdlePrompt(t, interval, 3);
      if (std::count_if(world.events.begin() + static_cast<std::ptrdiff_t>(before), world.events.end(),
                        [](const auto& e) { return e.first == kIdleReminderEvent; }) > 0)
        break;
    }
    gaps.push_back(t - now);
    now = t;
  }
  EXPECT_EQ(gaps[0], 1050);
  EXPECT_EQ(gaps[1], 1050);
  EXPECT_EQ(gaps[2], 2050);
  EXPECT_EQ(gaps[9], 9050);
  EXPECT_EQ(gaps[10], 10050);
  EXPECT_EQ(gaps[11], 1050);  // after more than ten reminders the plain interval again
  for (const auto& e : world.events) {
    if (e.first == kIdleReminderEvent) {
      EXPECT_TRUE(e.second >= 1 && e.second <= 3) << e.second;
    } else {
      EXPECT_EQ(e, (std::pair<int, int>{kRandomIdleEvent, -1}));
    }
  }
  EXPECT_TRUE(std::any_of(world.events.begin(), world.events.end(),
                          [](const auto& e) { return e.first == kRandomIdleEvent; }));

  // In another window the clocks follow the time: nothing is said however long it takes.
  world.events.clear();
  toolbox.mainActive = false;
  for (std::int32_t t = now; t < now + 50000; t += 100) view->IdlePrompt(t, interval, 3);
  EXPECT_TRUE(world.events.empty());
  // A busy film or sound holds the random remark back.
  toolbox.mainActive = true;
  world.busy = 1;
  view->reminderCount = 0;
  view->lastPromptTick = now + 50000;
  view->lastRandomEventTick = now + 50000 - 900;
  view->IdlePrompt(now + 50000, interval, 3);
  EXPECT_TRUE(world.events.empty());
}

TEST_F(TableViewTest, TableStatesTellThePanelAndTheController) {
  auto view = OpenView();
  view->SetTableState(kStateBeforeDeal, 1);
  EXPECT_EQ(controller.scoreLists, 0);
  view->SetTableState(kStateBeforeDeal, 0);
  EXPECT_EQ(controller.scoreLists, 1);
  controller.playTime = 77;
  view->SetTableState(kStateBeforeDeal, 0);
  EXPECT_EQ(controller.playTime, 77);  // no game state: the clock runs on
  view->gameState = true;
  view->SetTableState(kStateBeforeDeal, 0);
  EXPECT_EQ(controller.playTime, 0);
  EXPECT_EQ(view->reminderCount, 0);
}

TEST_F(TableViewTest, TitleIsSetOnlyWhenItChanges) {
  auto view = OpenView();
  view->UpdateTitle();
  EXPECT_EQ(toolbox.mainTitle, "Halvik`s Kartenspiele 1.08  -  Spieltisch - Skat (Skat.dat)");
  view->UpdateTitle();
  EXPECT_EQ(toolbox.titleChanges, 1);
}

TEST_F(TableViewTest, CardsOfAPlaceComeFromTheSessionSets) {
  auto view = OpenView();
  auto handle = [](int id) { return reinterpret_cast<CardPictureHandle>(static_cast<std::intptr_t>(id)); };
  session.cardPicturesA[5] = handle(2005);
  session.cardPicturesC[5] = handle(1005);
  session.cardPicturesD[5] = handle(2205);
  session.cardPicturesC[0] = handle(1000);
  session.extraCardPictures[2] = handle(2037);
  for (int id : {2005, 1005, 2205, 1000, 2037}) toolbox.Add(id);
  toolbox.drawn.clear();
  view->DrawCard(5, {10, 20, 128, 114});  // a normal place
  view->DrawCard(5, {10, 20, 110, 110});  // narrow in class 0: reduced
  view->DrawCard(5, {10, 20, 110, 160});  // upright: large
  view->DrawCard(37, {0, 0, 118, 94});
  view->DrawCard(0, {0, 0, 118, 94});
  EXPECT_EQ(toolbox.PicturesDrawn(), (std::vector<int>{2005, 1005, 2205, 2037}));
  EXPECT_EQ(toolbox.drawn[0].rect.left, 10);
  EXPECT_EQ(toolbox.drawn[0].rect.top, 20);
  EXPECT_EQ(toolbox.drawn.back().what, "frame");
  EXPECT_EQ(toolbox.drawn[toolbox.drawn.size() - 2].what, "white");

  toolbox.drawn.clear();
  view->selection = 0;
  view->DrawCardCode(0, {0, 0, 101, 80});
  ASSERT_EQ(toolbox.drawn.size(), 2u);
  EXPECT_EQ(toolbox.drawn[0].what, "white");
  EXPECT_EQ(toolbox.drawn[1].what, "frame");
  EXPECT_EQ(toolbox.drawn[1].id, 3);  // one thick inverting frame
  EXPECT_EQ(CurrentDrawingState().penWidth, 1);
}

TEST_F(TableViewTest, ClipBracketKeepsOrRestoresTheClip) {
  auto view = OpenView();
  struct Case {
    std::int32_t answer;
    std::vector<std::string> calls;
  } cases[] = {
      {0, {"save", "exclude", "rect", "delete"}},
      {1, {"save", "select", "delete"}},
      {-1, {"save", "delete"}},
  };
  for (const Case& c : cases) {
    toolbox.clipCalls.clear();
    toolbox.clipAnswer = c.answer;
    view->ExcludeWindowFromClip();
    view->RestoreClip();
    EXPECT_EQ(toolbox.clipCalls, c.calls) << c.answer;
    EXPECT_EQ(view->savedClipRegion, nullptr);
  }
}

TEST_F(TableViewTest, StakeLeaveQuestionAndClaimUseTheTablesState) {
  auto view = OpenView();
  session.sessionMode = 8;
  session.leagueRounds = 3;
  view->roomType = 2;
  EXPECT_EQ(view->ComputeStake(100), 300);
  view->roomType = 4;
  TestServices().alertAnswers.push_back(AlertResult::Cancel);
  EXPECT_FALSE(view->AskLeaveRoom(1));
  ASSERT_EQ(TestServices().alerts.size(), 1u);
  EXPECT_EQ(TestServices().alerts[0].list, 1400);
  EXPECT_EQ(TestServices().alerts[0].index, 57);
  view->FinishGame(1, 2);
  ASSERT_EQ(controller.claims.size(), 1u);
  EXPECT_EQ(controller.claims[0], (std::pair<int, int>{1, 2}));
}

// Each of the three games has its own table window; there is no fourth.
TEST_F(TableViewTest, EveryGameHasItsOwnTableWindow) {
  std::unique_ptr<TableViewBase> skat(MakeTableWindow(0));
  std::unique_ptr<TableViewBase> doko(MakeTableWindow(1));
  std::unique_ptr<TableViewBase> schaf(MakeTableWindow(2));
  EXPECT_NE(dynamic_cast<SkatTableWindow*>(skat.get()), nullptr);
  EXPECT_NE(dynamic_cast<DokoTableWindow*>(doko.get()), nullptr);
  ASSERT_NE(dynamic_cast<SchafTableWindow*>(schaf.get()), nullptr);
  EXPECT_EQ(schaf->GetGameIndex(), 2);
  EXPECT_EQ(schaf->GetSeatCount(), 4);
  EXPECT_EQ(MakeTableWindow(3), nullptr);
}

TEST_F(TableViewTest, DealFilmsOfTheSkatAndTheFourPlayerTables) {
  using Film = RecordingWorld::Film;
  session.animationsOn = 1;
  auto skat = OpenView(0);
  skat->roomType = 7;  // film variant 2
  EXPECT_TRUE(skat->PlayDealFilms(2));
  EXPECT_EQ(world.films, (std::vector<Film>{{2, 2, 1501, true, true},
                                            {10, 2, -1, true, true},
                                            {15, 2, -1, true, false},
                                            {16, 2, -1, true, false},
                                            {14, 2, -1, true, true}}));
  // The human deals: no shuffle film, the shuffle is only heard.
  world.films.clear();
  world.events.clear();
  skat->PlayDealFilms(0);
  EXPECT_EQ(world.events, (std::vector<std::pair<int, int>>{{1501, -1}}));
  EXPECT_EQ(world.films.front(), (Film{8, 2, -1, true, true}));

  struct FourPlayerView : TestView {
    std::int16_t GetSeatCount() override { return 4; }
  } doko;
  doko.Open(&controller, &session, kPanel, &panel);
  world.films.clear();
  world.events.clear();
  session.animationOptions = 1;  // without the shuffle film
  doko.PlayDealFilms(3);
  EXPECT_EQ(world.events, (std::vector<std::pair<int, int>>{{1501, -1}}));
  ASSERT_EQ(world.films.size(), 5u);
  EXPECT_EQ(world.films[0].category, 7);
  EXPECT_EQ(world.films[4], (Film{14, 0, -1, true, true}));
}

TEST_F(TableViewTest, GameResultRemarkFollowsTheHumansSide) {
  auto view = OpenView();
  struct Case {
    bool lastWon;
    std::int16_t declarer;
    std::vector<int> events;  // one of them
  } cases[] = {
      {true, 0, {1505}},
      {false, 0, {1504}},
      // The human defended: the declarer's loss is the human's win.
      {false, 1, {1505, 1512}},
      {true, 2, {1504, 1511}},
  };
  for (const Case& c : cases) {
    world.events.clear();
    controller.lastWon = c.lastWon;
    controller.declarer = c.declarer;
    view->SignalGameResult();
    ASSERT_EQ(world.events.size(), 1u);
    EXPECT_NE(std::find(c.events.begin(), c.events.end(), world.events[0].first), c.events.end())
        << world.events[0].first;
    EXPECT_EQ(world.events[0].second, -1);
  }
}

TEST(GameCount, TheNumberStandsWhereEachLanguagePutsIt) {
  const struct {
    bool english;
    std::int32_t number, total;
    const char* text;
  } cases[] = {
      {false, 3, -1, "3. Spiel"},
      {false, 3, 10, "3. Spiel von 10"},
      {false, 0, -1, "0. Spiel"},
      {true, 3, -1, "Game 3"},
      {true, 3, 10, "Game 3 of 10"},
      // Before the first deal the English table shows no count.
      {true, 0, -1, ""},
      {true, 0, 10, ""},
  };
  for (const auto& c : cases) {
    EnglishInterface = c.english;
    EXPECT_EQ(TableViewBase::GameCountText(c.number, c.total), c.text) << c.english << " " << c.number;
  }
}

TEST(LeavingTheTable, OnlyAChangedGameOnTheTableIsToBeSaved) {
  struct Case {
    bool gameOpen, changed, view, holdsGame;
    std::int16_t state;
    bool asks;
  } const cases[] = {
      {true, true, true, true, kStateCardPlay, true},
      {true, true, true, true, kStateGameEnd, true},
      {true, false, true, true, kStateCardPlay, false},   // saved or opened since
      {false, true, true, true, kStateCardPlay, false},   // no game open
      {true, true, false, false, kStateCardPlay, false},  // no table
      {true, true, true, false, kStateBeforeDeal, false},  // not dealt yet
      // The pub's scenes hold no game, whatever the room before them changed: no question, no file.
      {true, true, true, true, kStateEntrance, false},
      {true, true, true, true, kStateCemetery, false},
      {true, true, true, true, kStateNothing, false},
  };
  for (const Case& c : cases) {
    const LeavingTableFacts facts{c.gameOpen, c.changed, c.view, c.holdsGame, c.state};
    EXPECT_EQ(LeavingLosesAGame(facts), c.asks) << c.gameOpen << c.changed << c.view << c.holdsGame << " " << c.state;
  }
}

TEST(SettingsMenu, EveryTableStateDecidesTheRulesAndTheGameChoice) {
  struct Case {
    std::int16_t state;
    bool story;
    std::int16_t room;
    bool client, f4;
    bool rules, choice;
  } const cases[] = {
      {3, false, 0, false, false, true, true},   // the plain table
      {3, false, 0, true, false, true, false},   // a club client chooses no game
      {3, true, 2, false, false, false, false},  // a room's table: no rules without F4, no game choice
      {3, true, 2, false, true, true, false},
      {3, true, 1, false, false, true, true},  // the learning room
      {7, true, 2, false, false, true, true},  // the anteroom after a room
      {9, true, 6, false, false, true, true},  // the cemetery after a room
      {7, true, 2, true, false, false, false},
  };
  for (const Case& c : cases) {
    std::vector<MenuStep> steps;
    AppendSettingsMenuSteps(steps, {c.state, c.story, c.room, c.client, c.f4});
    const std::vector<MenuStep> expected = {{MenuStep::Enable, 1103, c.rules}, {MenuStep::Enable, 1107, c.choice}};
    EXPECT_EQ(steps, expected) << c.state << " " << c.story << " " << c.room << " " << c.client << c.f4;
  }
}
