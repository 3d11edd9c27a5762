/*
 * Pins the byte layout and defaults of the settings records, their wiring at start-up, and the
 * menu bar each game gets. The layout tests fill a record with defaults, turn it into its byte
 * image and read values back at fixed offsets, so a moved field or a changed default fails at a
 * known place. The wiring tests call CreateSessionAndSettings or WireGameSettings and then look
 * through the Global pointers, which the fixture tears down after each test. GetActiveGameIndex is
 * tested by editing the flags in the live choice record. EnglishInterface and the installed menu
 * host outlive a test as well, so the tests that change them put them back.
 */
#include "frame/settings_records.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "frame/blocks.h"
#include "frame/frame_values.h"
#include "frame/game_settings.h"
#include "frame/record_layout.h"
#include "frame/session_state.h"
#include "tests/support/fake_services.h"

namespace {

// Builds the value from the low byte up, so the result does not depend on the byte order of the
// machine running the test. The top byte is made unsigned before the shift because 0x80 or more
// shifted by 24 does not fit a signed int. Example: FD FF FF FF becomes 0xFFFFFFFD and, after the
// cast, -3.
std::int32_t Long(const std::uint8_t* bytes, std::size_t at) {
  return static_cast<std::int32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                                   static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}
// Low byte first as well. The cast to 16 bits brings the sign back: FF FF is 65535 as an int and
// -1 as the result, which the checks for -1 need.
std::int16_t Word(const std::uint8_t* bytes, std::size_t at) {
  return static_cast<std::int16_t>(bytes[at] | bytes[at + 1] << 8);
}
// Takes the length from the caller instead of stopping at a zero, so a terminator inside the range
// can be compared too.
std::string Text(const std::uint8_t* bytes, std::size_t at, std::size_t length) {
  return std::string(reinterpret_cast<const char*>(bytes + at), length);
}

// Sends each record's field list through a LayoutCoverage of the record's size. FirstFault equal
// to that size means no fault at any offset inside the record; a field reaching past the end is
// caught apart, by overflow.
TEST(SettingsRecordLayout, FieldsTileEachRecord) {
  {
    LayoutCoverage coverage(kGameChoiceRecordSize);
    GameChoiceRecord r{};
    VisitGameChoiceRecord(coverage, r);
    EXPECT_FALSE(coverage.overflow);
    EXPECT_EQ(coverage.FirstFault(), kGameChoiceRecordSize);
  }
  {
    LayoutCoverage coverage(kDokoSettingsSize);
    DokoSettings r{};
    VisitDokoSettings(coverage, r);
    EXPECT_FALSE(coverage.overflow);
    EXPECT_EQ(coverage.FirstFault(), kDokoSettingsSize);
  }
  {
    LayoutCoverage coverage(kSchafSettingsSize);
    SchafSettings r{};
    VisitSchafSettings(coverage, r);
    EXPECT_FALSE(coverage.overflow);
    EXPECT_EQ(coverage.FirstFault(), kSchafSettingsSize);
  }
}

TEST(SettingsRecordLayout, DokoDefaultsAtTheirOffsets) {
  DokoSettings doko{};
  SetDokoDefaults(doko);
  // Three values that differ from each other, so that two swapped fields cannot pass. The -3 also
  // shows that a sign survives the trip into bytes.
  doko.statistics.games = 11;
  doko.statistics.leagueResults[6] = 12;
  doko.totalPoints = -3;
  const DokoSettingsBytes b = DokoSettingsToBytes(doko);
  EXPECT_EQ(b.size(), 1112u);
  EXPECT_EQ(Word(b.data(), 4), 1);                         // kontraRe
  EXPECT_EQ(Word(b.data(), 18), 22);                       // playerCodes[1]
  EXPECT_EQ(Word(b.data(), 20), 21);                       // playerCodes[2]
  EXPECT_EQ(Long(b.data(), 44), 157);                      // soloKinds
  EXPECT_EQ(Long(b.data(), 52), 24);                       // endAfterGames
  EXPECT_EQ(Word(b.data(), 72), 1);                        // specialPoints[2]
  EXPECT_EQ(Text(b.data(), 84, 17), "4682vgjnfwkhpre-+");  // dokoKeys
  EXPECT_EQ(Long(b.data(), 104), 11);                      // statistics.games
  EXPECT_EQ(Long(b.data(), 212), 12);                      // the last league counter
  EXPECT_EQ(Word(b.data(), 412), 3);                       // trumpPovertyMax
  EXPECT_EQ(Word(b.data(), 422), 1);                       // throwInAnd
  // Reads the first, second and last word of each seat's 46 bytes. Seat 3 starts at 424 + 138 =
  // 562 and ends at 608, just where totalPoints begins.
  for (int seat = 0; seat < 4; ++seat) {                   // thinkingTimeStats, 46 bytes a seat
    EXPECT_EQ(Word(b.data(), 424 + 46 * seat), 0) << seat;
    EXPECT_EQ(Word(b.data(), 424 + 46 * seat + 2), -1) << seat;
    EXPECT_EQ(Word(b.data(), 424 + 46 * seat + 44), -1) << seat;
  }
  EXPECT_EQ(Long(b.data(), 608), -3);  // totalPoints
  // The 38 words run from 612 to 612 + 76 = 688, where conventionWait starts. kConventionWords
  // indexes this table too, so a change of that count needs a matching change here.
  const std::int16_t conventions[] = {1, 0, 1, 1, 0, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 0, 1, 0,
                                      1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0};
  for (int i = 0; i < kConventionWords; ++i) EXPECT_EQ(Word(b.data(), 612 + 2 * i), conventions[i]) << i;
  EXPECT_EQ(Word(b.data(), 688), 20);  // conventionWait
  EXPECT_EQ(Long(b.data(), 692), 2);
  EXPECT_EQ(Long(b.data(), 700), 2);
  // The last word of the image, bytes 1110 and 1111 of 1112.
  EXPECT_EQ(Word(b.data(), 1110), 0);

  // The struct lies as the image does: engines and the game file may read the block directly.
  EXPECT_EQ(std::memcmp(&doko, b.data(), kDokoSettingsSize), 0);
  // Reads the image back and writes it again. A field with a nonzero value that either direction
  // drops makes the two images differ.
  const DokoSettings back = DokoSettingsFromBytes(b);
  EXPECT_EQ(DokoSettingsToBytes(back), b);
}

TEST(SettingsRecordLayout, SchafDefaultsAtTheirOffsets) {
  SchafSettings schaf{};
  SetSchafDefaults(schaf);
  const SchafSettingsBytes b = SchafSettingsToBytes(schaf);
  EXPECT_EQ(b.size(), 912u);
  EXPECT_EQ(Text(b.data(), 2, 17), "4682sgjnfwkhpre-+");  // schafKeys
  EXPECT_EQ(Word(b.data(), 22), 2);                       // partnershipMode
  EXPECT_EQ(Word(b.data(), 42), 7);                       // playerCodes[0]
  EXPECT_EQ(Word(b.data(), 44), 6);
  EXPECT_EQ(Word(b.data(), 56), 4);     // reserved
  EXPECT_EQ(Long(b.data(), 68), 7967);  // soloKinds
  EXPECT_EQ(Long(b.data(), 80), 300);   // targetPoints
  EXPECT_EQ(Word(b.data(), 98), 1);
  // The count 8 takes in the terminator after the seven letters; without it the string would end
  // at 7 characters and never equal the 8 read from the image.
  EXPECT_EQ(Text(b.data(), 102, 8), std::string("Pfennig", 8));  // currencyName with its terminator
  EXPECT_EQ(Word(b.data(), 358), 10);                            // tariffs[0]
  // Offsets 364 and 378 lie 3 and 10 words after tariffs[0] at 358. The field after them, at 380,
  // is read as four bytes.
  EXPECT_EQ(Word(b.data(), 364), 50);                            // solo
  EXPECT_EQ(Word(b.data(), 378), 40);                            // Jungfrau
  EXPECT_EQ(Long(b.data(), 380), 70);                            // tariffDurchmarsch
  EXPECT_EQ(Word(b.data(), 692), 3);                             // runnersFrom
  EXPECT_EQ(Word(b.data(), 700), 29);                            // partnerKindA
  EXPECT_EQ(Word(b.data(), 704), 1);                             // withColourSolo
  EXPECT_EQ(Long(b.data(), 716), 2);
  EXPECT_EQ(Long(b.data(), 724), 2);
  EXPECT_EQ(std::memcmp(&schaf, b.data(), kSchafSettingsSize), 0);

  GameChoiceRecord choice{};
  // Set before the defaults on purpose: c[0] must come out as 0, so SetChoiceDefaults has to
  // overwrite this byte and may not rely on a cleared record.
  choice.headerByte = 9;
  SetChoiceDefaults(choice);
  choice.inputGame[14] = 5;
  const GameChoiceBytes c = GameChoiceToBytes(choice);
  EXPECT_EQ(c[0], 0);
  EXPECT_EQ(Word(c.data(), 2), 1);   // chosenGame[0]
  EXPECT_EQ(Word(c.data(), 32), 1);  // inputGame[0]
  // inputGame starts at 32, so entry 14 lies at 32 + 2 * 14 = 60.
  EXPECT_EQ(Word(c.data(), 60), 5);  // inputGame[14]
  EXPECT_EQ(std::memcmp(&choice, c.data(), kGameChoiceRecordSize), 0);
}

TEST(SettingsRecordDefaults, SchafkopfFollowsTheInterfaceLanguage) {
  for (bool english : {false, true}) {
    // Must be set before SetSchafDefaults, which picks its values by this flag at the moment of
    // the call.
    EnglishInterface = english;
    SchafSettings s{};
    SetSchafDefaults(s);
    EXPECT_EQ(s.partnershipMode, english ? 1 : 2);
    EXPECT_EQ(s.kontraRe, english ? 0 : 1);
    EXPECT_EQ(s.supResup, english ? 0 : 1);
    EXPECT_EQ(s.trumpHearts, english ? 0 : 1);
    EXPECT_EQ(s.soloKinds, english ? 0 : 7967);
    EXPECT_EQ(s.callerMayNotLeadCalledSuit, english ? 1 : 0);
    EXPECT_EQ(std::string(s.schafKeys, 17), english ? "4682pgynocdhslw-+" : "4682sgjnfwkhpre-+");
  }
  // Other tests expect the values for false, such as 7967 for soloKinds. A failed EXPECT does not
  // leave the function, so this line is reached even then.
  EnglishInterface = false;
}

// Lets each test start without global records, which ActiveGameNeedsExactlyOneFlag relies on in
// its first check. TearDown also runs after a failed ASSERT and after a wiring that did not
// succeed.
class WiredSettingsTest : public ::testing::Test {
 protected:
  void TearDown() override { DestroySessionAndSettings(); }
};

TEST_F(WiredSettingsTest, StartUpMakesTheSessionAndTheRecords) {
  ASSERT_TRUE(CreateSessionAndSettings(640));
  ASSERT_NE(GlobalSessionState, nullptr);
  EXPECT_EQ(GlobalSessionState->screenClass, kScreenSmall);
  ASSERT_NE(GlobalGameChoice, nullptr);
  EXPECT_EQ(GlobalGameSettings.session, GlobalSessionState);
  EXPECT_EQ(GlobalGameSettings.records[1], GlobalDokoSettings);
  EXPECT_EQ(GlobalGameSettings.records[2], GlobalSchafSettings);
  EXPECT_EQ(GlobalGameSettings.records[0], nullptr);
  EXPECT_EQ(GlobalGameSettings.available[1] + GlobalGameSettings.available[2], 2);
  EXPECT_EQ(GlobalGameSettings.available[3], 0);
  // The records are blocks of frame/blocks.h, each allocated with exactly the size of its byte
  // image.
  EXPECT_EQ(GetBlockSize(GlobalDokoSettings), kDokoSettingsSize);
  EXPECT_EQ(GetBlockSize(GlobalSchafSettings), kSchafSettingsSize);
  EXPECT_EQ(GetBlockSize(GlobalGameChoice), kGameChoiceRecordSize);
  EXPECT_EQ(GlobalDokoSettings->conventionWait, 20);
  EXPECT_EQ(GetActiveGameIndex(true), kGameSkat);
  EXPECT_EQ(GetActiveGameIndex(false), kGameSkat);
}

TEST_F(WiredSettingsTest, TheStartGameBecomesTheOnlyChoice) {
  struct Case {
    std::int16_t start;
    // 14 is the last start game taken as it is. Anything outside 0 to 14, here -1, 15 and -7,
    // falls back to game 0.
    int chosen;
  } cases[] = {{-1, 0}, {2, 2}, {1, 1}, {14, 14}, {15, 0}, {-7, 0}};
  for (const auto& c : cases) {
    SessionState session;
    session.SetDefaults(800);
    session.startGameIndex = c.start;
    GameSettingsSet set;
    ASSERT_TRUE(WireGameSettings(set, &session));
    // Compares the whole of both rows, so a second flag left set fails as surely as a missing one.
    for (int i = 0; i < kGameTitleCount; ++i) {
      EXPECT_EQ(GlobalGameChoice->chosenGame[i], i == c.chosen ? 1 : 0) << c.start << "/" << i;
      EXPECT_EQ(GlobalGameChoice->inputGame[i], i == c.chosen ? 1 : 0) << c.start << "/" << i;
    }
  }
}

// Running out of memory half-way gives back the records already made: nothing is left allocated.
TEST_F(WiredSettingsTest, RunningOutOfMemoryFailsTheWiringAndLeaksNothing) {
  // Start-up makes three records, so the limits 0, 1 and 2 let the first, second or third
  // allocation fail in turn.
  for (int allowed : {0, 1, 2}) {
    SessionState session;
    const int liveBefore = TestServices().liveAllocations;
    TestServices().failAllocationsAfter = allowed;
    GameSettingsSet set;
    EXPECT_FALSE(WireGameSettings(set, &session)) << allowed;
    // Lifted straight after the call, so nothing later runs under the limit.
    TestServices().failAllocationsAfter = -1;
    EXPECT_EQ(TestServices().liveAllocations, liveBefore) << allowed;
    EXPECT_EQ(set.choice, nullptr);
    EXPECT_EQ(set.records[1], nullptr);
  }
}

TEST_F(WiredSettingsTest, ActiveGameNeedsExactlyOneFlag) {
  EXPECT_EQ(GetActiveGameIndex(true), kNoGame);  // no choice record yet
  ASSERT_TRUE(CreateSessionAndSettings(800));
  GameChoiceRecord& choice = *GlobalGameChoice;
  // No flag or two flags give kNoGame. A single flag counts as it stands for games 1 and 2, while
  // 5 and 14 become game 0.
  struct Case {
    std::vector<int> chosen;
    int fromChoice;
  } cases[] = {{{0, 1}, kNoGame}, {{}, kNoGame}, {{1}, 1}, {{2}, 2}, {{5}, 0}, {{14}, 0}};
  for (const auto& c : cases) {
    // Needed in each round because GetActiveGameIndex(true) can rewrite the row. After the case
    // {5} flag 0 is set; adding flag 14 to it would make two flags and give kNoGame instead of 0.
    for (auto& flag : choice.chosenGame) flag = 0;
    for (int i : c.chosen) choice.chosenGame[i] = 1;
    EXPECT_EQ(GetActiveGameIndex(true), c.fromChoice);
    if (c.chosen.size() == 1 && c.chosen[0] > 2) {  // replaced by Skat in the record
      EXPECT_EQ(choice.chosenGame[c.chosen[0]], 0);
      EXPECT_EQ(choice.chosenGame[0], 1);
    }
  }
  // Start-up has set inputGame[0], which would count as a second flag beside 7.
  for (auto& flag : choice.inputGame) flag = 0;
  choice.inputGame[7] = 1;
  EXPECT_EQ(GetActiveGameIndex(false), 7);  // the input row takes any single game
  choice.inputGame[2] = 1;
  EXPECT_EQ(GetActiveGameIndex(false), kNoGame);
}

// Stands in for the window and keeps the last value passed to each setter. A field still at -1
// means its setter was not called, or was called with -1.
class FakeMenus : public GameMenuHost {
 public:
  bool MenuBarExists(int bar) override { return bar != 0 || skatBarLoaded; }
  bool SetMainMenuBar(int bar) override {
    shown = bar;
    return setSucceeds;
  }
  void SetCurrentMenuBar(int bar) override { current = bar; }
  void SetCurrentAcceleratorTable(int table) override { accelerators = table; }
  bool skatBarLoaded = true, setSucceeds = true;
  int shown = -1, current = -1, accelerators = -1;
};

TEST(GameMenu, EachGameGetsItsBarAndAccelerators) {
  struct Case {
    int game, bar, table;
  } cases[] = {{0, 0, 100}, {1, 1, 101},  {2, 2, 102},   {3, 0, 100},
               {9, 0, 100}, {10, -1, -1}, {255, -1, -1}, {-1, -1, -1}};
  // Each round gets a new FakeMenus, so -1 for games 10, 255 and -1 shows that ActivateGameMenu
  // left the host alone.
  for (const auto& c : cases) {
    FakeMenus menus;
    InstallGameMenuHost(&menus);
    ActivateGameMenu(c.game);
    EXPECT_EQ(menus.shown, c.bar) << c.game;
    EXPECT_EQ(menus.current, c.bar) << c.game;
    EXPECT_EQ(menus.accelerators, c.table) << c.game;
  }
  FakeMenus menus;
  InstallGameMenuHost(&menus);
  menus.skatBarLoaded = false;
  ActivateGameMenu(4);
  EXPECT_EQ(menus.accelerators, -1);  // without the Skat bar nothing changes
  menus.setSucceeds = false;
  ActivateGameMenu(1);
  // The counter covers the whole test, so the missing Skat bar above has to stay silent.
  EXPECT_EQ(TestServices().beeps, 1);  // refused by the window, still the current bar
  EXPECT_EQ(menus.current, 1);
  EXPECT_EQ(menus.accelerators, 101);
  // The host is a local object, so the pointer to it must not stay installed once the test
  // returns.
  InstallGameMenuHost(nullptr);
}

}  // namespace
