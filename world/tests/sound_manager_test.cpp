// The sound manager over a fake device, library and frame: which voice speaks an event, how each event
// is played (switches, pauses, lead-in, waits), what happens when a file is missing or the device fails,
// which notifications close a sound, and that the busy counters come back to 0 on every path.
#include "world/sound_manager.h"

#include <gtest/gtest.h>

#include "frame/frame_values.h"
#include "frame/game_settings.h"
#include "frame/rooms.h"
#include "frame/session_state.h"
#include "frame/settings_records.h"
#include "world/tests/media_fakes.h"

namespace {

// The backslash at the end is part of the value, because file names are appended to it directly.
constexpr char kFolder[] = "C:\\Tisch\\";

// The manager reaches its surroundings through globals, so SetUp points these at the fakes and
// TearDown takes them away again. A test first arranges session, library and folders, then calls
// Make, then plays events and reads what device, link and world recorded.
class SoundManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallServices(&services);
    InstallMediaLink(&link);
    InstallPubWorld(&world);
    session.SetDefaults(1024);
    session.soundsOn = 1;
    SetDokoDefaults(doko);
    SetSchafDefaults(schaf);
    GlobalDokoSettings = &doko;
    GlobalSchafSettings = &schaf;
    DataFolder = InstallFolder = kFolder;
    library.loadable = {std::string(kFolder) + "Sounds.dll"};
    // MapVoiceEvent gives id 0 for a seat without a voice, and the library has no file name for
    // it.
    library.unnamed = {0};
    CurrentGameKind = kGameSkat;
    AltSuitNamesFlag = false;
    SoundBusyCount = SoundWaitDepth = 0;
  }
  void TearDown() override {
    // Checked after every test, so each of them also proves that no path leaves a counter raised.
    EXPECT_EQ(SoundBusyCount, 0);
    EXPECT_EQ(SoundWaitDepth, 0);
    // The manager was given the fixture's session, device and library, so it has to go while they
    // still exist.
    DestroySoundManager();
    GlobalDokoSettings = nullptr;
    GlobalSchafSettings = nullptr;
    DataFolder.clear();
    InstallFolder.clear();
    CurrentGameKind = kGameSkat;
    AltSuitNamesFlag = false;
    InstallPubWorld(nullptr);
    InstallMediaLink(nullptr);
    // The globals must not keep pointing at members that end with this fixture.
    InstallServices(&TestServices());
  }

  // Creation is left to the test because the library is looked for and the voice sets are
  // allocated at that moment; whatever should influence them must be set earlier.
  SoundManager& Make() { return *CreateSoundManager(&session, device, library); }

  // The wave files opened, without the folder.
  std::vector<std::string> Played() const {
    std::vector<std::string> names;
    // The folder is cut off by its length, so this only suits tests in which every file opened
    // lies in kFolder.
    for (const std::string& path : device.Opened()) names.push_back(path.substr(std::string(kFolder).size()));
    return names;
  }
  std::string PathOf(const std::string& name) const { return kFolder + name; }

  ScriptedServices services;
  FakeMediaLink link;
  FilmRecordingWorld world;
  FakeSoundDevice device;
  FakeSoundLibrary library;
  SessionState session;
  DokoSettings doko{};
  SchafSettings schaf{};
};

// The id is the base of the voice set plus the event less 1000: seat 1 has choice 2, set 1 and
// base 12000, so 1516 becomes 12516. In Skat, seat 2 speaks with the voice of position 3, in
// Doppelkopf with that of position 2. Set 3 has base 1000, so its ids equal the plain events and
// only the set tells them apart.
TEST_F(SoundManagerTest, VoicesOfTheSeats) {
  struct Case {
    int game, seat, event, id, set;
  };
  // Voice choices 1, 2, 3, 5 for the positions 0 to 3.
  const Case cases[] = {
      {kGameSkat, -1, 1500, 1500, -1}, {kGameSkat, -1, 1513, 1513, -1}, {kGameSkat, -1, 1516, 12516, 1},
      {kGameSkat, 1, 1501, 1501, -1},  {kGameSkat, 3, 1420, 1420, -1},  {kGameSkat, 0, 1505, 11505, 0},
      {kGameSkat, 2, 1516, 1516, 3},   {kGameDoko, 2, 1516, 13516, 2},  {kGameSchaf, 3, 1640, 1640, 3},
      {kGameSkat, 1, 1018, 12018, 1},
  };
  SoundManager& sounds = Make();
  for (const Case& c : cases) {
    CurrentGameKind = static_cast<std::int16_t>(c.game);
    // 99 is no voice set, so the check fails if the function leaves the result unwritten.
    int set = 99;
    EXPECT_EQ(sounds.MapVoiceEvent(c.event, c.seat, set), c.id) << c.event << " seat " << c.seat;
    EXPECT_EQ(set, c.set) << c.event << " seat " << c.seat;
  }

  CurrentGameKind = kGameDoko;
  struct Choice {
    std::int32_t value;
    int id;
  };
  // Only the low 16 bits choose the voice: 0x20002 counts as 2 and gives 12516. Choices without a
  // voice give id 0 and set -1.
  const Choice choices[] = {{3, 13516}, {4, 13516}, {7, 3516}, {0, 0}, {8, 0}, {-1, 0}, {0x20002, 12516}};
  for (const Choice& c : choices) {
    session.personCodes[1] = c.value;
    int set = 99;
    EXPECT_EQ(sounds.MapVoiceEvent(1516, 1, set), c.id) << c.value;
    if (c.id == 0) {
      EXPECT_EQ(set, -1);
    }
  }
}

TEST_F(SoundManagerTest, WithoutTheLibraryEverySeatIsPlainAndNothingPlays) {
  library.loadable.clear();
  SoundManager& sounds = Make();
  EXPECT_FALSE(sounds.LibraryLoaded());
  int set = 0;
  EXPECT_EQ(sounds.MapVoiceEvent(1500, 1, set), 1500);
  EXPECT_EQ(sounds.MapVoiceEvent(1516, 3, set), 12516);  // spoken for position 1
  // The result is true although nothing sounds; silence does not count as a failure.
  EXPECT_TRUE(sounds.PlayEvent(1505, 1));
  EXPECT_TRUE(device.calls.empty());
}

TEST_F(SoundManagerTest, TheLibraryIsLookedForInTheDataFolderThenTheInstallationFolder) {
  DataFolder = "D:\\Daten\\";
  // The English interface changes both the library's name and the bases: set 0 starts at 16000, so
  // 1516 becomes 16516.
  EnglishInterface = true;
  library.loadable = {std::string(kFolder) + "Sounds2.dll"};
  SoundManager& sounds = Make();
  EXPECT_EQ(library.tried, (std::vector<std::string>{"D:\\Daten\\Sounds2.dll", PathOf("Sounds2.dll")}));
  EXPECT_TRUE(sounds.LibraryLoaded());
  int set = 0;
  EXPECT_EQ(sounds.MapVoiceEvent(1516, 0, set), 16516);
  // TearDown does not reset this global; left on, it would make later tests look for the other
  // library.
  EnglishInterface = false;
}

TEST_F(SoundManagerTest, NoMemoryForTheVoiceSetsRaisesTheQuitRequest) {
  // This has to stand before Make, since the voice sets are allocated during creation.
  services.failAllocationsAfter = 2;
  Make();
  EXPECT_TRUE(services.quitRequested);
}

// One event with the random numbers it will draw, the files it must open and the waits it must
// make, both in order.
struct PlayCase {
  const char* name;
  int event, seat;
  std::vector<int> randoms;
  std::vector<std::string> played;
  std::vector<std::int32_t> waits;
};

// The waits list the pause before the sound, then the wait after it: shuffling gives 50 and 120.
// For the hold, number 1 picks variant 1561, which voice set 1 turns into 12561, and the wait of
// 60 follows from that variant. A 1 on a call's coin means no lead-in.
TEST_F(SoundManagerTest, HowEventsArePlayed) {
  const PlayCase cases[] = {
      {"greeting, no variant", 1500, -1, {11}, {"1500.wav"}, {}},
      {"greeting variant", 1500, -1, {0}, {"1410.wav"}, {}},
      {"shuffle after the pause", 1501, -1, {}, {"1501.wav"}, {50, 120}},
      {"card of a computer seat", 1503, 1, {}, {"1503.wav"}, {50}},
      {"card of the human: no pause", 1503, 0, {}, {"1503.wav"}, {}},
      {"start of card play", 1509, 2, {}, {"1509.wav"}, {30}},
      {"a saying", 1502, -1, {}, {"1502.wav"}, {40}},
      {"a call without lead-in", 1518, 1, {1}, {"12518.wav"}, {40}},
      {"a bid call", 1020, 1, {}, {"12020.wav"}, {80}},
      {"a Doppelkopf call", 1640, 2, {}, {"1640.wav"}, {110}},
      {"a hold", 1516, 1, {1}, {"12561.wav"}, {60}},
  };
  for (const PlayCase& c : cases) {
    SCOPED_TRACE(c.name);
    SoundManager& sounds = Make();
    // Cleared after Make, so that nothing from replacing the manager of the former case gets into
    // the record.
    device.calls.clear();
    link.waits.clear();
    services.script.assign(c.randoms.begin(), c.randoms.end());
    EXPECT_TRUE(sounds.PlayEvent(c.event, c.seat));
    EXPECT_EQ(Played(), c.played);
    EXPECT_EQ(link.waits, c.waits);
    // The base of the voice set may not outlast the event, or it could leak into a later sound.
    EXPECT_EQ(sounds.CurrentBase(), -1);
  }
}

TEST_F(SoundManagerTest, TheCardSoundPlaysToItsEndAndNoPauseWithoutShuffleFilms) {
  session.animationOptions = 1;  // "ohne Mischen"
  SoundManager& sounds = Make();
  sounds.PlayEvent(kCardEvent, 1);
  // The card sound is played synchronously: device 1 is stopped and closed before PlayEvent
  // returns, without any notification.
  EXPECT_EQ(device.calls, (std::vector<std::string>{"open " + PathOf("1503.wav"), "play 1 wait", "stop 1", "close 1"}));
  EXPECT_EQ(sounds.Device(), 0u);
  sounds.PlayEvent(kShuffleEvent, -1);
  // Only the wait after shuffling is left. The pause of 50 is gone for the card as well as for the
  // shuffle.
  EXPECT_EQ(link.waits, (std::vector<std::int32_t>{120}));
}

TEST_F(SoundManagerTest, TheLeadInComesByTheCoin) {
  SoundManager& sounds = Make();
  // The lead-in ends during its wait, as its notification would end it.
  link.duringWait = [&](std::int32_t ticks) {
    if (ticks == kLeadInWait) sounds.OnNotification(kSoundNotifySuccessful, sounds.Device());
  };
  // A 0 on the coin asks for the lead-in, which is spoken by the same voice as the call: 12584
  // before 12519.
  services.script = {0};
  sounds.PlayEvent(1519, 1);
  EXPECT_EQ(Played(), (std::vector<std::string>{"12584.wav", "12519.wav"}));
  EXPECT_EQ(link.waits, (std::vector<std::int32_t>{kLeadInWait, 40}));
}

TEST_F(SoundManagerTest, AlternativeSuitNamesPlayTheCallSixteenHigher) {
  AltSuitNamesFlag = true;
  SoundManager& sounds = Make();
  // Coins of 1 keep lead-ins out of the list of files.
  services.script = {1, 1};
  // 1519 + 16 = 1535, which voice set 1 turns into 12535.
  sounds.PlayEvent(1519, 1);
  sounds.PlayEvent(1532, 1);  // the Grand has no suit
  EXPECT_EQ(Played(), (std::vector<std::string>{"12535.wav", "12532.wav"}));
}

// With the settings as they start and only the sound switched on, every table calls its bids and
// questions and its characters comment; the calls' box of the sound dialogs (the session's switch of the
// calls) silences the calls at every table, whatever the game records keep, and nothing else.
TEST_F(SoundManagerTest, TheCallsAndCommentsPlayWithOnlyTheSoundBoxTicked) {
  ASSERT_EQ(doko.announcementSounds, 0) << "the Doppelkopf record's copy of the box starts off";
  const struct {
    int event;
    bool call;
  } events[] = {{1018, true}, {1518, true}, {1641, true}, {1704, true}, {1502, false}, {1505, false}};
  // One manager serves all the steps, so the switches must be read at each event and not copied at
  // creation.
  SoundManager& sounds = Make();
  for (const std::int16_t callsSwitch : {1, 0}) {
    session.soundCategories[kSwitchCalls] = callsSwitch;
    for (const int game : {kGameSkat, kGameDoko, kGameSchaf}) {
      CurrentGameKind = static_cast<std::int16_t>(game);
      for (const auto& e : events) {
        SCOPED_TRACE("switch " + std::to_string(callsSwitch) + " game " + std::to_string(game) + " event " +
                     std::to_string(e.event));
        // When the switch goes off, the comment played last is still open on the device. A
        // silenced call must leave it alone too, for a mere stop or close would already count as
        // heard.
        device.calls.clear();
        // Filled anew for each step, so that no step draws numbers left over from the one before.
        services.script = {1, 1, 1};
        sounds.PlayEvent(e.event, 1);
        const bool heard = !e.call || callsSwitch != 0;
        EXPECT_EQ(!device.calls.empty(), heard);
        EXPECT_EQ(sounds.IsEventSoundOn(e.event), heard) << "the films ask the same switch";
      }
    }
  }
}

TEST_F(SoundManagerTest, ASwitchedOffCategoryOrTheMasterSwitchPlaysNothing) {
  session.soundCategories[kSwitchGreeting] = 0;
  SoundManager& sounds = Make();
  EXPECT_TRUE(sounds.PlayEvent(1500, -1));
  EXPECT_FALSE(sounds.IsEventSoundOn(1500));
  EXPECT_TRUE(sounds.IsEventSoundOn(1505));
  session.soundsOn = 0;
  // The category of 1505 is on, as just checked, so only the master switch can silence it.
  EXPECT_TRUE(sounds.PlayEvent(1505, -1));
  EXPECT_TRUE(device.calls.empty());
  EXPECT_TRUE(link.waits.empty());
}

TEST_F(SoundManagerTest, AMissingFileOrNameIsSilentAndJournalled) {
  device.missing = {PathOf("1505.wav")};
  library.unnamed = {0, 1504};
  // Choice 9 has no voice, so the call 1641 ends as id 0 and is journalled under that number.
  session.personCodes[1] = 9;  // no voice
  SoundManager& sounds = Make();
  // 7 is the number for which 1505 keeps its own sound; another draw could ask for a variant whose
  // file is not missing.
  services.script = {7};
  sounds.PlayEvent(1505, -1);
  sounds.PlayEvent(1504, -1);
  sounds.PlayEvent(1641, 1);
  EXPECT_TRUE(device.calls.empty());
  EXPECT_TRUE(services.alerts.empty());
  EXPECT_EQ(link.journal,
            (std::vector<std::string>{"sound 1505 missing 1505.wav", "sound 1504 unnamed", "sound 0 unnamed"}));
}

TEST_F(SoundManagerTest, TheFirstFailureOfTheDeviceIsShownOnceThenSoundsFailSilently) {
  SoundManager& sounds = Make();
  // A missing file is not a failure of the device: it shows no message and does not use up the one
  // that is allowed.
  device.openError = kSoundFileNotFound;
  sounds.PlayEvent(1504, -1);
  EXPECT_TRUE(services.alerts.empty());
  device.openError = 263;
  sounds.PlayEvent(1504, -1);
  sounds.PlayEvent(1504, -1);
  ASSERT_EQ(services.alerts.size(), 1u);
  EXPECT_EQ(services.alerts[0].text, "Fehler 263");
  EXPECT_EQ(services.alerts[0].icon, AlertIcon::Stop);
  EXPECT_EQ(services.alerts[0].owner, link.window);
  device.openError = kSoundNoError;
  // Now opening works and starting fails. The message was already spent on error 263, so this one
  // stays silent, but the opened device still has to be closed.
  device.playError = kSoundOutputsInUse;
  sounds.PlayEvent(1504, -1);
  EXPECT_EQ(services.alerts.size(), 1u);
  EXPECT_EQ(sounds.Device(), 0u);  // a sound that did not start leaves no device open
}

// Every opening gets a new device number, and that number tells a late notification of a replaced
// sound from the end of the current one. Aborted and superseded close nothing.
TEST_F(SoundManagerTest, OnlyTheEndOfTheOpenDeviceClosesItAndStopsItsFilms) {
  SoundManager& sounds = Make();
  sounds.PlayEvent(1504, -1);
  sounds.PlayEvent(1509, -1);  // replaces the first: device 1 is closed, device 2 plays
  ASSERT_EQ(sounds.Device(), 2u);
  World().SoundNotification(kSoundNotifyAborted, 1);     // the replaced sound's late notification
  World().SoundNotification(kSoundNotifySuccessful, 1);  // a device closed already
  World().SoundNotification(kSoundNotifySuperseded, 2);
  EXPECT_EQ(sounds.Device(), 2u);
  EXPECT_TRUE(world.stopped.empty());
  World().SoundNotification(kSoundNotifySuccessful, 2);
  EXPECT_EQ(sounds.Device(), 0u);
  EXPECT_EQ(world.stopped, (std::vector<int>{1509}));
  // The event is still remembered after its sound has ended.
  EXPECT_EQ(World().CurrentSoundEvent(), 1509);
  // A sound that failed on its way has ended as well.
  sounds.PlayEvent(1504, -1);
  // The third sound opened has device 3.
  World().SoundNotification(kSoundNotifyFailure, 3);
  EXPECT_EQ(sounds.Device(), 0u);
}

// No notification arrives here, so the manager waits six times 31 ticks, 186 in all, then stops
// and closes device 1 itself and opens the next file.
TEST_F(SoundManagerTest, ASoundStillOpenIsWaitedForAtMostSixTimes) {
  SoundManager& sounds = Make();
  sounds.PlaySoundId(1504, true);
  // Drops what the first sound may have waited, so that only the second one is measured.
  link.waits.clear();
  sounds.PlaySoundId(1505, true);
  EXPECT_EQ(link.waits, std::vector<std::int32_t>(6, 31));
  EXPECT_EQ(device.calls, (std::vector<std::string>{"open " + PathOf("1504.wav"), "play 1", "stop 1", "close 1",
                                                    "open " + PathOf("1505.wav"), "play 2"}));
}

TEST_F(SoundManagerTest, CountersStayBalancedWhenATimerPlaysDuringAWait) {
  SoundManager& sounds = Make();
  std::vector<std::pair<int, int>> seen;
  bool nested = false;
  link.duringWait = [&](std::int32_t) {
    seen.push_back({World().SpokenCommentCount(), World().FilmSoundBusy()});
    // The remark waits too and calls this function again. The flag is set before the remark is
    // signalled, otherwise each wait would start another one without end.
    if (nested) return;
    nested = true;
    SignalEventToSounds(1514, 2);  // the timer's remark, with a wait of its own
  };
  sounds.PlayEvent(1507, -1);
  // The inner event counts on top of the outer: 1 and 1 during the first wait, 2 and 2 during the
  // remark's.
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}}));
  EXPECT_EQ(Played(), (std::vector<std::string>{"1507.wav", "1514.wav"}));
  EXPECT_EQ(World().SpokenCommentCount(), 0);
  EXPECT_EQ(World().FilmSoundBusy(), 0);
}

// The category is 16 plus the position, and in Skat seat 2 sits at position 3: 19 there, but 18 in
// Doppelkopf. Shuffling, cards, the start of card play, the human's seat and events without a seat
// are never offered as films.
TEST_F(SoundManagerTest, TheEventsFilmIsOfferedFirst) {
  struct Case {
    int game, event, seat;
    bool offered;
    int category;
  };
  const Case cases[] = {
      {kGameSkat, 1505, 2, true, 19}, {kGameSkat, 1505, 1, true, 17}, {kGameDoko, 1505, 2, true, 18},
      {kGameDoko, 1505, 3, true, 19}, {kGameSkat, 1501, 1, false, 0}, {kGameSkat, 1503, 1, false, 0},
      {kGameSkat, 1509, 1, false, 0}, {kGameSkat, 1505, 0, false, 0}, {kGameSkat, 1505, -1, false, 0},
  };
  Make();
  link.roomCode = 4;
  world.filmPlays = true;
  for (const Case& c : cases) {
    // The film's position follows the game of the link; CurrentGameKind stays at Skat for all the
    // cases.
    link.gameIndex = c.game;
    world.offers.clear();
    device.calls.clear();
    SignalEventToSounds(c.event, c.seat);
    ASSERT_EQ(world.offers.size(), c.offered ? 1u : 0u) << c.event << " seat " << c.seat;
    if (c.offered) {
      EXPECT_EQ(world.offers[0], (FilmRecordingWorld::Offer{c.category, 4, c.event, c.seat, true, false}));
      EXPECT_TRUE(device.calls.empty());  // the film plays the sound itself
    } else {
      EXPECT_FALSE(device.calls.empty());
    }
  }
  // Without animations, or without a table, only the sound.
  world.offers.clear();
  session.animationsOn = 0;
  SignalEventToSounds(1505, 1);
  // Switched on again before the window is taken away, so that each condition is tested alone.
  session.animationsOn = 1;
  link.window = nullptr;
  SignalEventToSounds(1505, 1);
  EXPECT_TRUE(world.offers.empty());
  // A sound is played when the film player does not play the film.
  link.window = reinterpret_cast<WindowHandle>(0x1906);
  // The film is still offered, but its refusal hands the event back to the plain sound.
  world.filmPlays = false;
  device.calls.clear();
  SignalEventToSounds(1505, 1);
  EXPECT_EQ(world.offers.size(), 1u);
  EXPECT_FALSE(device.calls.empty());
}

TEST_F(SoundManagerTest, NothingWhileTheQuitRequestIsRaisedOrWithoutAManager) {
  // No manager exists yet, so these calls must return without effect and the current event reads
  // -1.
  SignalEventToSounds(1505, -1);
  StopEventSound();
  EXPECT_EQ(World().CurrentSoundEvent(), -1);
  Make();
  services.quitRequested = true;
  SignalEventToSounds(1505, -1);
  EXPECT_TRUE(device.calls.empty());
}

}  // namespace
