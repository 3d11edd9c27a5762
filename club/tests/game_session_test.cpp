/*
 * Exercises the session object from joining to the end of a league, against a fake frame, fake
 * services and fake games. A test typically writes Settings() first, lets MakeSession build the
 * pairing list, and then, where it passed false, joins participants by hand and calls Start(true).
 * Results are read straight from the session's public lists or from the memory blocks its queries
 * hand out, which the test frees itself. Alerts collect in TestServices(), so a test that counts
 * them depends on what was shown before.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>

#include "club/standings.h"
#include "club/tests/session_fixture.h"
#include "frame/blocks.h"
#include "frame/frame_values.h"
#include "frame/session_state.h"
#include "frame/strings.h"
#include "tests/support/fake_services.h"

namespace {

// A frame whose pairing library holds the tables given.
class TableFrame : public SessionFrameLink {
 public:
  // Ignores the first argument, records the id for the test to check and returns a copy of the
  // prepared bytes, so the test can swap the table between two sessions.
  std::vector<std::uint8_t> PairingTable(std::uint32_t, std::int16_t id) override {
    asked = id;
    return table;
  }
  std::vector<std::uint8_t> table;
  std::int16_t asked = 0;
};

// Builds 48 bytes: 8 zero bytes, then four rows of five 16-bit values, being the game day, three
// seats and a last value of 0. The days run from 4 down to 1, so rows taken from this table can be
// told from generated ones, which begin with day 1. The argument replaces the first seat of row 2,
// where 0 is the good value.
std::vector<std::uint8_t> TableOfFour(std::int16_t corrupt) {
  const std::int16_t rows[4][5] = {{4, 1, 2, 3, 0}, {3, 0, 2, 3, 0}, {2, 0, 1, 3, 0}, {1, 0, 1, 2, 0}};
  std::vector<std::uint8_t> bytes(8, 0);
  for (int r = 0; r < 4; ++r)
    for (int f = 0; f < 5; ++f) {
      const std::int16_t v = r == 2 && f == 1 ? corrupt : rows[r][f];
      // Low byte first: a seat of 7 is stored as 07 00.
      bytes.push_back(static_cast<std::uint8_t>(v & 0xFF));
      bytes.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
    }
  return bytes;
}

TEST_F(SessionTest, APairingTableOfTheLibraryGivesTheRowsAndABadOneIsReplacedByGeneratedRows) {
  TableFrame frame;
  session.BindFrame(&frame);
  frame.table = TableOfFour(0);
  MakeSession(kLeague, 4, 2, false);
  EXPECT_EQ(frame.asked, 104);
  ASSERT_EQ(session.pairingList.Count(), 4);
  EXPECT_EQ(session.pairingList[0].gameDay, 4);
  EXPECT_EQ(session.pairingList[0].participants[0], 1);
  EXPECT_EQ(session.pairingList[3].gameDay, 1);

  frame.table = TableOfFour(7);  // seat 7 of a league of 4
  MakeSession(kLeague, 4, 2, false);
  // Had the bad table been used, this would be 4 as above. The generated list instead starts on
  // day 1 with seats 0, 1, 2.
  EXPECT_EQ(session.pairingList[0].gameDay, 1);
  EXPECT_EQ(session.pairingList[0].participants[2], 2);
  // The frame is a local of this test while the session belongs to the fixture, so the link is cut
  // before the frame is destroyed.
  session.BindFrame(nullptr);
}

TEST_F(SessionTest, JoinsCutNamesRefuseASecondJoinAndLateNewcomersButLetAnEarlierHumanRejoin) {
  MakeSession(kLeague, 9, 2, false);
  std::int32_t p = -1;
  // The name has 29 characters, of which the session keeps 27.
  EXPECT_EQ(session.Join(0, "Alexandra-Beatrix-Constanze-D", p, 1, 0, true), kJoined);
  EXPECT_EQ(p, 0);
  EXPECT_EQ(std::string(session.nameList[0].name), "Alexandra-Beatrix-Constanze");
  EXPECT_EQ(session.nameList[0].playerCode, 25);
  // The uncut name is given again, so recognising the participant must work although the stored
  // name is shorter.
  EXPECT_EQ(session.Join(0, "Alexandra-Beatrix-Constanze-D", p, 1, 0, true), kJoinAlreadyIn);
  EXPECT_EQ(session.Join(0, "Bert", p, 0, 7, true), kJoined);
  EXPECT_EQ(p, 1);
  // Without force the program must be a server (or host the story mode's session).
  EXPECT_EQ(session.Join(0, "Carla", p, 0, 8, false), kJoinNotServer);
  session.Start(true);
  EXPECT_EQ(session.Join(0, "Carla", p, 0, 8, true), kJoinStarted);
  // Removing the record makes Bert absent. His name still gets him number 1 back after the start,
  // even with a different last argument (9 instead of 7), while the new name Carla was refused.
  session.RemoveParticipantRecord(1);
  EXPECT_EQ(session.Join(0, "Bert", p, 0, 9, true), kJoined);
  EXPECT_EQ(p, 1);
}

TEST_F(SessionTest, AFullParticipantListRefusesAndEachRefusalHasItsAlert) {
  MakeSession(kPlainTable, 3, 2, false);
  std::int32_t p = -1;
  for (const char* name : {"A", "B", "C"}) EXPECT_EQ(session.Join(0, name, p, 0, 0, true), kJoined);
  EXPECT_EQ(session.Join(0, "D", p, 0, 0, true), kJoinFull);
  // Results 0 and 5 are left out because they return 1 and 0 instead of 2; they are checked after
  // the loop.
  for (std::int16_t result : {1, 2, 3, 4, 6, 7}) {
    TestServices().alerts.clear();
    EXPECT_EQ(session.ShowJoinRefusal(result), 2);
    ASSERT_EQ(TestServices().alerts.size(), 1u) << result;
    EXPECT_FALSE(TestServices().alerts[0].text.empty()) << result;
  }
  EXPECT_EQ(session.ShowJoinRefusal(0), 1);
  EXPECT_EQ(session.ShowJoinRefusal(5), 0);
}

TEST_F(SessionTest, ComputerParticipantsGetTheSurnamesAfterTheHumans) {
  Settings().leagueStyleMask = 0;
  Settings().leagueTableType = 0;
  MakeSession(kLeague, 9, 2, false);
  std::int32_t p = -1;
  session.Join(0, "Anna", p, 1, 0, true);
  session.Join(0, "Bernd", p, 0, 0, true);
  session.Start(true);
  ASSERT_EQ(session.nameList.Count(), 9);
  // Numbers 0 and 1 are the two humans. The surname is looked up by participant number, so the
  // first computer participant takes entry 2 of the list, not entry 0.
  for (int j = 2; j < 9; ++j) {
    EXPECT_EQ(session.nameList[j].number, j);
    EXPECT_EQ(std::string(session.nameList[j].name), LoadListString(1500, j)) << j;
    EXPECT_FALSE(std::string(session.nameList[j].name).empty()) << j;
    const std::int32_t code = session.nameList[j].playerCode;
    EXPECT_TRUE(code == 19 || code == 20 || code == 24 || code == 25) << code;
  }
}

TEST_F(SessionTest, WithoutHumansTheCodesFollowTheParticipantNumber) {
  Settings().leagueStyleMask = 0x1;
  Settings().leagueTableType = 0;
  MakeSession(kLeague, 9, 2);
  EXPECT_EQ(session.nameList[5].playerCode, 15);
  EXPECT_EQ(session.nameList[0].playerCode, 9);
  Settings().leagueStyleMask = 0;
  MakeSession(kLeague, 9, 2);
  // Emptying the names first makes Start fill the list again, so the codes checked below come from
  // this start.
  session.ClearNameList();
  session.Start(true);
  EXPECT_EQ(session.nameList[1].playerCode, 15);
  EXPECT_EQ(session.nameList[0].playerCode, 14);
  // In the three-person game the seats' codes of the settings.
  Settings().skatPlayerCodes[1] = 17;
  MakeSession(kPlainTable, 3, 2);
  EXPECT_EQ(session.nameList[1].playerCode, 17);
}

TEST_F(SessionTest, TheScheduleListsTheHumanRowsFirst) {
  MakeSession(kLeague, 6, 2, false);
  std::int32_t p = -1;
  session.Join(0, "Mensch", p, 1, 0, true);
  session.Start(true);
  void* block = nullptr;
  session.QuerySchedule(-1, block, 30);
  ASSERT_NE(block, nullptr);
  const auto* image = static_cast<const std::uint8_t*>(block);
  const ScheduleHeader h = ReadScheduleHeader(image);
  // Six participants give C(6, 3) = 20 rows, which fits under the limit of 30 asked for.
  EXPECT_EQ(h.entries, 20);
  EXPECT_EQ(h.mainRoundEntries, 20);
  EXPECT_EQ(h.currentDay, 1);
  EXPECT_EQ(h.capacity, 60);
  bool computerSeen = false;
  int humanRows = 0;
  for (int i = 0; i < h.entries; ++i) {
    const ScheduleEntry e = ReadScheduleEntry(image + kScheduleHeaderSize + kScheduleEntrySize * i);
    // A 0 in computerSeats marks a human. The fourth seat is unused at a table of three and reads
    // 1, so it is left out here.
    const bool human = e.computerSeats[0] == 0 || e.computerSeats[1] == 0 || e.computerSeats[2] == 0;
    EXPECT_EQ(e.computerSeats[3], 1);
    if (human) {
      // Once a row of computer participants alone has appeared, no row with a human may follow.
      EXPECT_FALSE(computerSeen) << "entry " << i;
      ++humanRows;
    } else {
      computerSeen = true;
    }
  }
  EXPECT_EQ(humanRows, 10);  // C(5, 2) rows hold participant 0
  FreeBlock(block);
  // The limit counts the entries of the list.
  session.QuerySchedule(-1, block, 5);
  EXPECT_EQ(ReadScheduleHeader(static_cast<const std::uint8_t*>(block)).entries, 5);
  FreeBlock(block);
}

TEST_F(SessionTest, AGameDayWithoutRowsGivesAnEmptyResult) {
  MakeSession(kLeague, 6, 2);
  void* block = nullptr;
  // Day 99 lies beyond the 10 days of this league, yet the caller still gets a block with a filled
  // header that it must free.
  session.QueryGameDayResults(-1, block, 99);
  ASSERT_NE(block, nullptr);
  const GameDayHeader h = ReadGameDayHeader(static_cast<const std::uint8_t*>(block));
  EXPECT_EQ(h.entries, 0);
  EXPECT_EQ(h.gameDay, 99);
  EXPECT_EQ(h.rounds, 10);
  FreeBlock(block);
  session.QueryGameDayResults(-1, block, 1);
  // Six participants at tables of three make two tables a day.
  EXPECT_EQ(ReadGameDayHeader(static_cast<const std::uint8_t*>(block)).entries, 2);
  FreeBlock(block);
}

TEST_F(SessionTest, LearningModeStartsAsTheThreePersonGame) {
  Settings().sessionMode = kLearningMode;
  session.Init(nullptr, &Settings(), nullptr);
  EXPECT_EQ(session.mode, kPlainTable);
}

TEST_F(SessionTest, TheEndRuleAppliesToTheThreePersonGameOnly) {
  MakeSession(kPlainTable, 3, 2, false);
  Settings().gameEndMode = kEndBierlachs;
  Settings().bierlachsLimit = -501;
  void* list = AllocBlock(kFakeScoreListSize);
  ScoreSums sums;
  // One point short of the limit: -500 does not end the series, -501 does, so the limit itself
  // counts as reached.
  sums.points[1] = -500;
  WriteFakeScoreList(static_cast<std::uint8_t*>(list), sums);
  EXPECT_FALSE(session.IsPairingEnded(list));
  sums.points[1] = -501;
  WriteFakeScoreList(static_cast<std::uint8_t*>(list), sums);
  EXPECT_TRUE(session.IsPairingEnded(list));
  // The same list that just ended the series no longer does so in a league.
  session.mode = kLeague;
  EXPECT_FALSE(session.IsPairingEnded(list));
  FreeBlock(list);
}

// A whole league of computer participants, changed day by day by the command for the next game day.
TEST_F(SessionTest, ALeagueOfNineComputerParticipantsRunsToItsEnd) {
  MakeSession(kLeague, 9, 2);
  // Nine participants give C(9, 3) = 84 rows, at three tables a day 28 days.
  ASSERT_EQ(session.rounds, 28);
  // The bound of 40 lets the test fail rather than loop forever if the end is never told.
  for (int day = 1; day <= 40 && session.CountTold(kTextLeagueOver) == 0; ++day)
    session.SessionCommand(-1, kCommandNextGameDay, 0, false);
  EXPECT_EQ(session.CountTold(kTextLeagueOver), 1);
  // The day counter ends one past the last of the 28 days.
  EXPECT_EQ(session.currentGameDay, 29);
  std::map<std::int32_t, int> pairingsOf;
  std::map<std::int32_t, std::int64_t> pointsOf;
  for (const PairingRecord& row : session.pairingList) {
    EXPECT_EQ(row.done, 1);
    // Comparing as a multiset accepts the places in any seat order but demands that each of 0, 1
    // and 2 occurs once.
    std::multiset<int> places(row.placesByPoints, row.placesByPoints + 3);
    EXPECT_EQ(places, (std::multiset<int>{0, 1, 2}));
    ScoreSums sums;
    ASSERT_TRUE(games.ReadScoreSums(0, row.scoreList, kFakeScoreListSize, sums));
    EXPECT_EQ(sums.games, 0);  // a simulated row keeps only its sums
    for (int s = 0; s < 3; ++s) {
      ++pairingsOf[row.participants[s]];
      // Totals are added up from the rows' score lists independently of the standings, to be
      // compared with them below.
      pointsOf[row.participants[s]] += sums.points[s];
    }
  }
  ASSERT_EQ(session.standings.Count(), 9);
  int gamePoints = 0;
  for (int i = 0; i < 9; ++i) {
    const StandingsRow& r = session.standings[i];
    EXPECT_EQ(r.place, i + 1);
    // Each participant meets every pair of the other eight once: C(8, 2) = 28.
    EXPECT_EQ(r.pairings, 28);
    EXPECT_EQ(pairingsOf[r.participant], 28);
    EXPECT_EQ(r.points, pointsOf[r.participant]);
    gamePoints += r.gamePointsByPoints;
    if (i > 0) {
      EXPECT_GE(session.standings[i - 1].gamePointsByPoints, r.gamePointsByPoints);
    }
  }
  // Each of the 84 rows hands out 2 + 1 + 0 = 3 game points.
  EXPECT_EQ(gamePoints, 84 * 3);
  EXPECT_TRUE(TestServices().alerts.empty());
  EXPECT_EQ(session.simulationMisses, 0);
  // Once over, every further command says so again.
  session.SessionCommand(-1, kCommandNextGameDay, 0, false);
  EXPECT_EQ(session.CountTold(kTextLeagueOver), 2);
}

}  // namespace

namespace {

TEST_F(SessionTest, StartingOpensATableOfTheDayForTheHumanAndTellsAHumanWithoutOne) {
  MakeSession(kLeague, 6, 2, false);
  std::int32_t p = -1;
  session.Join(0, "Mensch", p, 1, 0, true);
  session.Start(true);
  ASSERT_EQ(session.openTables.Count(), 1);
  const OpenTableRecord& t = session.openTables[0];
  const PairingRecord& row = session.pairingList[t.pairingRow];
  EXPECT_EQ(row.gameDay, 1);
  EXPECT_EQ(t.participants[0], 0);
  EXPECT_EQ(t.computerSeats[0], 0);
  EXPECT_EQ(t.computerSeats[1], 1);
  EXPECT_EQ(t.phase, kPhaseBidding);
  EXPECT_EQ(session.FindTableOfParticipant(0), 0);
  EXPECT_TRUE(TestServices().alerts.empty());

  // Every row of the human done: no pairing is left for it.
  session.ClearOpenTables();
  // Marking all rows done leaves AssignTables nothing to open, so the human gets the alert
  // instead. The check for no alerts just before ensures that the single one counted comes from
  // this call.
  for (PairingRecord& r : session.pairingList) r.done = 1;
  session.AssignTables(-1);
  EXPECT_EQ(session.openTables.Count(), 0);
  ASSERT_EQ(TestServices().alerts.size(), 1u);
  EXPECT_EQ(TestServices().alerts[0].index, kTextNoPairing);
}

}  // namespace
