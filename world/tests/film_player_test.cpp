// The film player over a fake movie toolbox and the frame's faked ticks: where a film is looked for and
// placed, the gate of the settings, the fifth film, the wait of a second seat film (and its end when a film
// does not end), the cut of a seat film after its comment, keepOnce, stopping from the last slot, the modal
// loop and what is drawn again when a film is removed.
#include "world/film_player.h"

#include <gtest/gtest.h>

#include "frame/frame_values.h"
#include "frame/game_settings.h"
#include "frame/session_state.h"
#include "world/film_names.h"
#include "world/sound_manager.h"
#include "world/tests/fake_movies.h"
#include "world/tests/media_fakes.h"

namespace {

constexpr char kFolder[] = "C:\\Tisch\\";

class FilmPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallMediaLink(&link);
    session.SetDefaults(1024);
    session.screenClass = 1;
    GlobalSessionState = &session;
    DataFolder = InstallFolder = kFolder;
    MovieToolboxReady = true;
    TestServices().autoAdvanceMs = 0;
    link.duringWait = [this](std::int32_t ticks) { Advance(ticks); };
    CreateFilmPlayer(movies);
  }
  void TearDown() override {
    DestroyFilmPlayer();
    DestroySoundManager();
    GlobalSessionState = nullptr;
    DataFolder.clear();
    InstallFolder.clear();
    MovieToolboxReady = false;
    FilmLoopRunning = false;
    SoundWaitDepth = 0;
    InstallMediaLink(nullptr);
  }

  void Advance(int ticks) { TestServices().clockMs += static_cast<std::uint32_t>(ticks * 50 / 3 + 1); }
  FilmPlayer& Player() { return *TheFilmPlayer(); }
  bool Start(int category, int event = -1, int seat = -1, bool modal = false) {
    return Player().Start(link.window, category, 0, event, seat, true, modal);
  }
  FakeMovie& MovieOf(int slot) { return FakeMovies::Of(Player().Slot(slot).movie); }
  // A sound manager whose library is loaded, so that there is one to wait for.
  void MakeSounds() {
    library.loadable = {std::string(kFolder) + "Sounds.dll"};
    CreateSoundManager(&session, device, library);
  }

  FakeMediaLink link;
  FakeMovies movies;
  SessionState session;
  FakeSoundDevice device;
  FakeSoundLibrary library;
};

TEST_F(FilmPlayerTest, AFilmIsLookedForBelowTheDataFolderAndPlacedAtItsArea) {
  ASSERT_TRUE(Start(24));
  EXPECT_EQ(movies.opened, (std::vector<std::string>{"C:\\Tisch\\film\\Person4\\G636\\R1\\Aus1P1R1.sor"}));
  const FilmSlot& slot = Player().Slot(0);
  // Area 29 of the fake view lies at (290, 29).
  EXPECT_EQ(slot.position, (PointRecord{29, 290}));
  EXPECT_EQ(slot.box, (RectRecord{290, 29, 330, 59}));
  EXPECT_EQ(MovieOf(0).box, slot.box);
  EXPECT_EQ(MovieOf(0).clip, FilmClipOf(24, slot.box, 1, 0));
  EXPECT_TRUE(MovieOf(0).playing);
  EXPECT_EQ(slot.kind, kTableFilm);
  ASSERT_TRUE(Player().Start(link.window, 45, 0, -1, -1, false, false));
  EXPECT_EQ(Player().Slot(1).position, (PointRecord{34, 0}));
  EXPECT_EQ(Player().Slot(1).kind, kAnteroomFilm);
  EXPECT_EQ(link.journal, (std::vector<std::string>{"film start 24 Person4\\G636\\R1\\Aus1P1R1.sor",
                                                    "film start 45 Vorraum\\G636\\Katze.sor"}));
}

// A table film that would reach into the view's status line stands just above it; one beside or above it
// stays at its area, and so does a film of the anteroom.
TEST_F(FilmPlayerTest, ATableFilmStandsAboveTheStatusLine) {
  // Area 19 (the card dealt to the bottom seat) lies at (190, 19); its film is 40 x 30.
  const struct {
    const char* what;
    RectRecord status;
    RectRecord box;
  } rows[] = {
      {"no status line", {}, {190, 19, 230, 49}},
      {"reaching into it", {0, 40, 300, 60}, {190, 10, 230, 40}},
      {"too near the top to clear it: up to the window's top", {0, 25, 300, 35}, {190, 0, 230, 30}},
      {"beside it", {0, 40, 150, 60}, {190, 19, 230, 49}},
      {"above it", {0, 49, 300, 60}, {190, 19, 230, 49}},
  };
  for (const auto& row : rows) {
    link.status = row.status;
    ASSERT_TRUE(Start(11)) << row.what;
    EXPECT_EQ(Player().Slot(0).box, row.box) << row.what;
    EXPECT_EQ(MovieOf(0).box, row.box) << row.what;
    EXPECT_EQ(Player().Slot(0).position, (PointRecord{row.box.top, row.box.left})) << row.what;
    Player().StopAll();
  }
  link.status = {0, 0, 1000, 1000};
  ASSERT_TRUE(Player().Start(link.window, 45, 0, -1, -1, false, false));
  EXPECT_EQ(Player().Slot(0).position, (PointRecord{34, 0})) << "the anteroom's films stand where they stand";
}

TEST_F(FilmPlayerTest, StartFailsWithoutChangingAnything) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    int category;
  };
  const Case cases[] = {
      {"no toolbox", [] { MovieToolboxReady = false; }, 24},
      {"a category outside the table", [] {}, 55},
      {"a negative category", [] {}, -3},
      {"another window is active", [this] { link.active = reinterpret_cast<WindowHandle>(0x777); }, 24},
      {"a missing file", [this] { movies.missing = {"C:\\Tisch\\film\\Person4\\G636\\R1\\Aus1P1R1.sor"}; }, 24},
  };
  for (const Case& c : cases) {
    c.arrange();
    EXPECT_FALSE(Start(c.category)) << c.what;
    EXPECT_EQ(Player().Count(), 0) << c.what;
    MovieToolboxReady = true;
    link.active = link.main;
    movies.missing.clear();
  }
  EXPECT_FALSE(Player().Start(nullptr, 24, 0, -1, -1, true, false));
  EXPECT_TRUE(movies.opened.empty());  // no CD: nothing is looked for elsewhere
}

TEST_F(FilmPlayerTest, AFifthFilmIsRefused) {
  for (const int category : {5, 6, 7, 12}) ASSERT_TRUE(Start(category));
  EXPECT_FALSE(Start(13));
  EXPECT_EQ(Player().Count(), kFilmSlotCount);
}

TEST_F(FilmPlayerTest, ASecondSeatFilmWaitsUntilTheFirstHasEnded) {
  MakeSounds();
  ASSERT_TRUE(Start(17, -1, 1));
  // The frame's timer removes the finished film during the waits.
  link.duringWait = [this](std::int32_t ticks) {
    Advance(ticks);
    Player().Service();
  };
  ASSERT_TRUE(Start(18, -1, 2));
  EXPECT_EQ(link.waits, (std::vector<std::int32_t>{60, 60}));  // the first film runs two seconds
  ASSERT_EQ(Player().Count(), 1);
  EXPECT_EQ(Player().Slot(0).category, 18);
}

TEST_F(FilmPlayerTest, TheWaitForASeatFilmThatNeverEndsEndsASecondAfterItsEnd) {
  MakeSounds();
  movies.nextEndless = true;
  ASSERT_TRUE(Start(17, -1, 1));
  movies.nextEndless = false;
  ASSERT_TRUE(Start(18, -1, 2));
  // Two seconds of film and one more: three waits of a second.
  EXPECT_EQ(link.waits, (std::vector<std::int32_t>{60, 60, 60}));
  EXPECT_EQ(Player().Count(), 2);
}

TEST_F(FilmPlayerTest, ASeatFilmIsCutAtTheFirstTickAfterTheSoundWaitOncePastOneSecond) {
  ASSERT_TRUE(Start(17, 1505, 1));
  ASSERT_TRUE(Start(9, 1501, -1));  // a film of no seat is never cut
  Advance(66);                      // 660 movie units
  SoundWaitDepth = 1;
  EXPECT_TRUE(Player().Service());
  EXPECT_EQ(Player().Count(), 2);
  SoundWaitDepth = 0;
  EXPECT_TRUE(Player().Service());
  ASSERT_EQ(Player().Count(), 1);
  EXPECT_EQ(Player().Slot(0).category, 9);
}

TEST_F(FilmPlayerTest, StoppingTheEventFilmsRightAfterAFilmStartedItsSoundStopsNothing) {
  int stops = 0;
  // The film's first task runs while it starts its sound; a sound that ends then (its notification)
  // stops the event films.
  movies.onTask = [&](FakeMovie&) {
    if (stops++ == 0) Player().StopEventFilms(1505);
  };
  ASSERT_TRUE(Start(17, 1505, 1));
  EXPECT_EQ(Player().Count(), 1);
  EXPECT_FALSE(Player().KeepOnce());
  Player().StopEventFilms(1505);
  EXPECT_EQ(Player().Count(), 0);
  // A film without an event, or one that does not stop with its sound, stays.
  ASSERT_TRUE(Start(5));
  ASSERT_TRUE(Player().Start(link.window, 18, 0, 1505, 2, false, false));
  Player().StopEventFilms(1505);
  EXPECT_EQ(Player().Count(), 2);
}

TEST_F(FilmPlayerTest, StopAllRemovesFromTheLastSlot) {
  EXPECT_FALSE(StopAllRunningFilms());
  for (const int category : {5, 6, 7}) ASSERT_TRUE(Start(category));
  link.journal.clear();
  EXPECT_TRUE(StopAllRunningFilms());
  EXPECT_EQ(link.journal, (std::vector<std::string>{"film end 7 Person4\\G636\\R1\\Ve3PeR1D.sor",
                                                    "film end 6 Person4\\G636\\R1\\Ve2PeR1D.sor",
                                                    "film end 5 Person4\\G636\\R1\\Ve1PeR1D.sor"}));
  EXPECT_EQ(movies.Live(), 0);
}

TEST_F(FilmPlayerTest, TheModalLoopRunsUntilEveryFilmHasEnded) {
  struct Case {
    const char* what;
    int first;  // a film already running, or -1
    int modal;
    bool counted;
  };
  const Case cases[] = {{"an anteroom film alone", -1, 43, false},
                        {"a pub film", -1, 50, true},
                        {"an anteroom film beside another", 45, 43, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.first >= 0) { ASSERT_TRUE(Start(c.first)); }
    std::vector<int> nested;
    link.loopMessages = 0;
    link.duringLoop = [&] {
      nested.push_back(NestedWaits);
      EXPECT_TRUE(FilmLoopRunning);
      Advance(20);
    };
    ASSERT_TRUE(Start(c.modal, -1, -1, true));
    EXPECT_EQ(Player().Count(), 0);  // every film ended, not only the modal one
    ASSERT_FALSE(nested.empty());
    EXPECT_EQ(nested.front(), c.counted ? 1 : 0);
    EXPECT_EQ(NestedWaits, 0);
    EXPECT_FALSE(FilmLoopRunning);
    EXPECT_EQ(Player().ModalIndex(), -1);
  }
}

TEST_F(FilmPlayerTest, WhatAFilmCoveredIsDrawnAgain) {
  struct Case {
    int category;
    std::vector<std::string> repaints;
  };
  const Case cases[] = {{44, {"anteroom"}},
                        {17, {"table 230,23,270,53"}},
                        {38, {"table 290,29,330,59"}},
                        {14, {"table after deal"}},
                        {13, {}},
                        {50, {}}};
  for (const Case& c : cases) {
    link.repaints.clear();
    ASSERT_TRUE(Start(c.category)) << c.category;
    Advance(130);
    EXPECT_FALSE(Player().Service());
    EXPECT_EQ(link.repaints, c.repaints) << c.category;
  }
  // A film whose window is gone (its dialog was closed) is removed without drawing.
  ASSERT_TRUE(Start(44));
  link.gone = {link.window};
  link.repaints.clear();
  Advance(130);
  Player().Service();
  EXPECT_TRUE(link.repaints.empty());
}

TEST_F(FilmPlayerTest, TheGateOfTheSettings) {
  MakeSounds();
  struct Case {
    const char* what;
    std::int16_t animations, options;
    int category, event;
    bool plays;
  };
  const Case cases[] = {
      {"animations off: a table film", 0, 0, 24, -1, false},  {"animations off: the cemetery", 0, 0, 52, -1, true},
      {"animations off: the fist", 0, 0, 48, -1, false},      {"without shuffling: a deal film", 1, 1, 16, -1, false},
      {"without shuffling: a card film", 1, 1, 24, -1, true}, {"without card play: a card film", 1, 2, 41, -1, false},
      {"without card play: a comment", 1, 2, 17, 1505, true}, {"the event's sound switched off", 1, 0, 17, 1504, false},
  };
  session.soundCategories[8] = 0;  // "Spiel verloren"
  for (const Case& c : cases) {
    session.animationsOn = c.animations;
    session.animationOptions = c.options;
    EXPECT_EQ(PlayEventFilm(link.window, c.category, 0, c.event, -1, true, false), c.plays) << c.what;
    StopAllRunningFilms();
  }
}

TEST_F(FilmPlayerTest, AttachingASecondWindowDetachesTheFirst) {
  movie::InstallMovies(&movies);
  const WindowHandle dialog = reinterpret_cast<WindowHandle>(0x1602);
  AttachMovieWindow(link.window);
  AttachMovieWindow(dialog);
  DetachMovieWindow();
  DetachMovieWindow();
  EXPECT_EQ(movies.ports, (std::vector<std::string>{"attach", "detach", "attach", "detach"}));
  movie::InstallMovies(nullptr);
}

}  // namespace
