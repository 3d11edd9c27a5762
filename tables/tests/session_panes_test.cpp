// The session's result windows drawn from canned session blocks: the game-day combo box of a long league,
// the league table's columns after the widest name, the cup table's qualified names and rows; and the
// session commands 709 and 710.
#include "tables/session_panes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "club/game_session_link.h"
#include "club/session_records.h"
#include "frame/blocks.h"
#include "frame/frame_values.h"
#include "frame/game_settings.h"
#include "frame/session_state.h"
#include "tables/session_commands.h"
#include "tables/tests/info_toolbox.h"
#include "tests/support/fake_services.h"

namespace {

// A made-up handle with no real window behind it; drawing and control values go through the
// installed toolbox instead.
const WindowHandle kWindow = reinterpret_cast<WindowHandle>(0x50);
constexpr int kVertical = 1006;
constexpr int kHorizontal = 1106;

// Each call gives the receiver a block of its own. Nothing in this class keeps the pointer or
// frees it.
void* Block(const std::vector<std::uint8_t>& bytes) {
  void* block = AllocBlock(bytes.size());
  std::memcpy(block, bytes.data(), bytes.size());
  return block;
}

// A session that hands out canned blocks (copies, as the real one does).
class CannedSession : public GameSessionLink {
 public:
  bool Exists() override { return true; }
  void* GetSessionInfo() override {
    std::vector<std::uint8_t> info(kSessionInfoSize, 0);
    SessionInfoRecord r{};
    r.currentDay = currentDay;
    r.rounds = days;
    WriteSessionInfo(info.data(), r);
    return Block(info);
  }
  // Records each requested day in asked, so a test can tell a fetch from a command that fetched
  // nothing. Whatever the day, the answer is two tables: P0 to P2 played, and P3 to P5 open.
  void* GetGameDayResults(std::int16_t day) override {
    asked.push_back(day);
    std::vector<std::uint8_t> bytes(kGameDayHeaderSize + kGameDayResultSize * 2, 0);
    GameDayHeader h{2, day, days, 0};
    WriteGameDayHeader(bytes.data(), h);
    for (int i = 0; i < 2; ++i) {
      GameDayResult r{};
      for (int s = 0; s < 3; ++s) CopyName(r.names[s], kScheduleNameBytes, ("P" + std::to_string(3 * i + s)).c_str());
      r.pointSums[0] = 120;
      r.placesByPoints[0] = 2;
      r.placesByPoints[1] = 1;
      r.state = static_cast<std::int16_t>(i == 0 ? kRowPlayed : kRowOpen);
      WriteGameDayResult(bytes.data() + kGameDayHeaderSize + kGameDayResultSize * i, r);
    }
    return Block(bytes);
  }
  // Rows carry a participant number but no name; the name comes from GetParticipantList, which
  // numbers the same vector in the same way. Row i has place i + 1, 6 - i league points and 100 *
  // i points, so Bernd (i = 1) is second with 5 and 100.
  void* GetStandings() override {
    std::vector<std::uint8_t> bytes(kStandingsHeaderSize + kStandingsRowSize * names.size(), 0);
    const auto rows = static_cast<std::int16_t>(names.size());
    std::memcpy(bytes.data() + 2, &rows, 2);
    for (std::size_t i = 0; i < names.size(); ++i) {
      StandingsRow r{};
      r.participant = static_cast<std::int32_t>(i);
      r.place = static_cast<std::int16_t>(i + 1);
      r.pairings = 3;
      r.gamePointsByPoints = static_cast<std::int16_t>(6 - i);
      r.points = 100 * static_cast<std::int32_t>(i);
      WriteStandingsRow(bytes.data() + kStandingsHeaderSize + kStandingsRowSize * i, r);
    }
    return Block(bytes);
  }
  void* GetParticipantList() override {
    std::vector<std::uint8_t> bytes(kNameListHeaderSize + kNameListEntrySize * names.size(), 0);
    for (std::size_t i = 0; i < names.size(); ++i) {
      NameListEntry e{};
      e.number = static_cast<std::int32_t>(i);
      CopyName(e.name, kNameBytes, names[i].c_str());
      e.playerCode = 20;
      WriteNameListEntry(bytes.data() + kNameListHeaderSize + kNameListEntrySize * i, e);
    }
    return Block(bytes);
  }
  // The limit is not applied: the whole schedule comes back for any value. mainEntries has to be
  // set by the test along with the schedule, since it is not derived from it.
  void* GetSchedule(std::int16_t limit) override {
    const int entries = static_cast<int>(schedule.size());
    std::vector<std::uint8_t> bytes(kScheduleHeaderSize + kScheduleEntrySize * entries, 0);
    ScheduleHeader h{0, static_cast<std::int16_t>(entries), mainEntries, 2, static_cast<std::int16_t>(mainEntries),
                     24, hoffnungslauf, static_cast<std::int16_t>(entries)};
    WriteScheduleHeader(bytes.data(), h);
    for (int i = 0; i < entries; ++i)
      WriteScheduleEntry(bytes.data() + kScheduleHeaderSize + kScheduleEntrySize * i, schedule[i]);
    return Block(bytes);
  }
  // Packs both arguments into one number, kind * 10 + data, so 31 means kind 3 with data 1. This
  // stays unambiguous while data is a single digit.
  void SendSessionCommand(std::int16_t kind, std::int32_t data) override { sent.push_back(kind * 10 + data); }

  std::int16_t currentDay = 15;
  std::int16_t days = 55;
  std::vector<int> asked;
  std::vector<std::string> names{"Anna", "Bernd", "Christiane-Dorothea"};
  std::vector<ScheduleEntry> schedule;
  std::int16_t mainEntries = 0;
  std::int16_t hoffnungslauf = 0;
  std::vector<int> sent;
};

// Makes a pairing of three consecutive names, Q3, Q4 and Q5 for first = 3. If it was played, the
// winner gets 2, the next seat round the table 1 and the remaining one 0; with winnerSeat 2 the
// places are 1, 0, 2. In any other state the places stay 0.
ScheduleEntry Pairing(int first, std::int16_t state, int winnerSeat) {
  ScheduleEntry e{};
  for (int s = 0; s < 3; ++s) CopyName(e.names[s], kScheduleNameBytes, ("Q" + std::to_string(first + s)).c_str());
  e.state = state;
  if (state == kRowPlayed) {
    for (int s = 0; s < 3; ++s) e.placesByPoints[s] = static_cast<std::uint8_t>(s == winnerSeat ? 2 : s == (winnerSeat + 1) % 3 ? 1 : 0);
  }
  return e;
}

// Installs the fake toolbox and the canned session around each test. Both are members of the
// fixture, so the link can be changed in a test before Open and takes effect when the pane asks
// for its data.
class SessionPanes : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CreateSessionAndSettings(1024));
    InstallPaneToolbox(&toolbox);
    InstallGameSessionLink(&link);
    HostFlag = true;
  }
  // The installed pointers refer to members of this fixture, so they are withdrawn before it is
  // destroyed.
  void TearDown() override {
    InstallGameSessionLink(nullptr);
    InstallPaneToolbox(nullptr);
    DestroySessionAndSettings();
  }
  // Sets a pane up and paints it once. It is a template because it needs no common base class,
  // just Setup and Paint with these arguments.
  template <class Pane>
  void Open(Pane& pane) {
    pane.Setup(nullptr, kWindow, GlobalSessionState, kVertical, kHorizontal, nullptr);
    // Scrolls to the top, whatever Setup stored, and then drops earlier texts so that Find sees
    // this one painting.
    toolbox.values[kVertical] = 0;
    toolbox.texts.clear();
    pane.Paint(toolbox.client);
  }

  InfoToolbox toolbox;
  CannedSession link;
};

// Day 15 of 55 gives the window 5 to 24, followed by the dots as entry 21. Combo positions count
// from 1, so day 15 is at 15 - 5 + 1 = 11.
TEST_F(SessionPanes, ALongLeagueListsTwentyDaysAroundTheShownOneAndTheDotsBeep) {
  GameDayTablesPane pane;
  Open(pane);
  EXPECT_EQ(pane.shownDay, 15);
  const std::vector<std::string>& entries = toolbox.combos[200];
  ASSERT_EQ(entries.size(), 21u);
  EXPECT_EQ(entries.front(), "5.");
  EXPECT_EQ(entries[19], "24.");
  EXPECT_EQ(entries.back(), "...");
  EXPECT_EQ(toolbox.values[200], 11);  // day 15 is selected
  // Two rows of the day: the names with their scores, the state, the places.
  EXPECT_NE(toolbox.Find("P0 (120) - P1 (0) - P2 (0)"), nullptr);
  EXPECT_NE(toolbox.Find("gespielt"), nullptr);
  EXPECT_NE(toolbox.Find("offen"), nullptr);
  EXPECT_NE(toolbox.Find("2:1:0"), nullptr);

  // "..." beeps and fetches nothing.
  const std::size_t asked = link.asked.size();
  const int beeps = TestServices().beeps;
  toolbox.values[200] = 21;
  pane.Command(1);
  EXPECT_EQ(TestServices().beeps, beeps + 1);
  EXPECT_EQ(link.asked.size(), asked);
  // The shown day again: nothing; another day: fetched.
  toolbox.values[200] = 11;
  pane.Command(1);
  EXPECT_EQ(link.asked.size(), asked);
  // Position 3 in a list that starts at day 5 is day 7.
  toolbox.values[200] = 3;
  pane.Command(1);
  EXPECT_EQ(pane.shownDay, 7);
  EXPECT_EQ(link.asked.back(), 7);
}

// With ten days the list starts at day 1 and has no dots, so the position equals the day.
TEST_F(SessionPanes, AShortLeagueListsEveryDay) {
  link.days = 10;
  link.currentDay = 4;
  GameDayTablesPane pane;
  Open(pane);
  ASSERT_EQ(toolbox.combos[200].size(), 10u);
  EXPECT_EQ(toolbox.values[200], 4);
}

// The columns hang on c, which is the widest name plus 15. Numbers are right-aligned: the check
// adds the text's width to its x to get the end of the column. The text "100" is Bernd's alone, as
// the other rows have 0 and 200 points.
TEST_F(SessionPanes, TheLeagueColumnsMoveWithTheWidestName) {
  StandingsPane pane;
  Open(pane);
  const std::int32_t widest = 19 * toolbox.charWidth;  // "Christiane-Dorothea"
  EXPECT_EQ(pane.nameWidth, widest);
  const InfoToolbox::Text* kind = toolbox.Find("Art");
  ASSERT_NE(kind, nullptr);
  EXPECT_EQ(kind->x, widest + 15 + 40);
  const InfoToolbox::Text* name = toolbox.Find("Bernd");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->x, 30);
  // Bernd's league points (5) end at c + 285, his points (100) at c + 235.
  const InfoToolbox::Text* points = toolbox.Find("100");
  ASSERT_NE(points, nullptr);
  EXPECT_EQ(points->x + toolbox.MeasureText("100"), widest + 15 + 235);
}

// The winner's seat goes round with i % 3, so a pane that took a fixed seat would fail: pairing 0
// gives Q0 and pairing 1, whose names start at Q3, gives Q4.
TEST_F(SessionPanes, NineQualifiedNamesFillThreeLinesAndTheRowsFollow) {
  // Nine finished pairings of the round (the first two with the human), each with its winner.
  for (int i = 0; i < 9; ++i) link.schedule.push_back(Pairing(3 * i, kRowPlayed, i % 3));
  link.mainEntries = 9;
  CupRoundPane pane;
  Open(pane);
  ASSERT_EQ(pane.qualified.size(), 9u);
  EXPECT_EQ(pane.qualified[0], "Q0");
  EXPECT_EQ(pane.qualified[1], "Q4");
  // The division is an integer one: 9 + 10 + 2 + 1 = 22 lines.
  EXPECT_EQ(pane.lineCount, 9 + 10 + 9 / 4 + 1);
  // Four, four and one name on the lines below the heading.
  const InfoToolbox::Text* first = toolbox.Find("Q0");
  const InfoToolbox::Text* fifth = toolbox.Find(pane.qualified[4]);
  const InfoToolbox::Text* ninth = toolbox.Find(pane.qualified[8]);
  ASSERT_TRUE(first && fifth && ninth);
  EXPECT_EQ(first->x, 10);
  EXPECT_EQ(fifth->x, 10);
  EXPECT_EQ(fifth->y, first->y + 13);
  EXPECT_EQ(ninth->y, first->y + 26);
  EXPECT_NE(toolbox.Find("Qualifiziert haben sich:"), nullptr);
  EXPECT_NE(toolbox.Find("Runde: 2"), nullptr);
}

// Takes away the link that SetUp installed before the panes open, so they have to cope with no
// session at all: no entries and no qualified names, but the headings are still painted.
TEST_F(SessionPanes, WithoutSessionDataOnlyTheHeadsShow) {
  InstallGameSessionLink(nullptr);
  StandingsPane league;
  Open(league);
  EXPECT_EQ(league.GetEntryCount(), 0);
  EXPECT_NE(toolbox.Find("Pos."), nullptr);
  CupRoundPane cup;
  Open(cup);
  EXPECT_TRUE(cup.qualified.empty());
}

// Cancel sends nothing, No sends kind 3 with data 0, and the story mode sends data 1 without
// asking. No answer is queued for that last call, and the unchanged alert count proves that no
// question was put.
TEST_F(SessionPanes, NextPairingCancelledSendsNothingAndTheStoryModeSendsYes) {
  TestServices().alertAnswers.push_back(AlertResult::Cancel);
  RequestNextPairingCommand(nullptr);
  EXPECT_TRUE(link.sent.empty());
  TestServices().alertAnswers.push_back(AlertResult::No);
  RequestNextPairingCommand(nullptr);
  EXPECT_EQ(link.sent, std::vector<int>{30});
  StoryMode = true;
  const std::size_t alerts = TestServices().alerts.size();
  RequestNextPairingCommand(nullptr);
  EXPECT_EQ(link.sent.back(), 31);
  EXPECT_EQ(TestServices().alerts.size(), alerts);
}

}  // namespace
