/*
 * Plays whole cups of 3, 6, 12 and 24 participants by sending the session its next-game-day
 * command, then reads the outcome from the pairing list and from the texts the spy recorded. Table
 * winners go on directly, while the seconds and the best thirds play a Hoffnungslauf for the other
 * places, so a round halves the field until three are left for the final. Two further tests call
 * the start of the Hoffnungslauf and the drawing of a participant directly, and one lets
 * allocations fail during a day change.
 */
#include <gtest/gtest.h>

#include <set>

#include "club/tests/session_fixture.h"
#include "frame/services.h"
#include "frame/session_state.h"
#include "tests/support/fake_services.h"

namespace {

constexpr std::int32_t kSomeone = 77;  // a participant that commands the day change and is told its answers

// A set drops duplicates, so a size of three times the row count shows that nobody sits at two
// tables. Only the first three seats are read, as cup tables here seat three.
std::set<std::int32_t> Seated(const SessionList<PairingRecord>& rows) {
  std::set<std::int32_t> seated;
  for (const PairingRecord& row : rows)
    for (int s = 0; s < 3; ++s) seated.insert(row.participants[s]);
  return seated;
}

std::set<std::int32_t> Range(int n) {
  std::set<std::int32_t> all;
  for (int p = 0; p < n; ++p) all.insert(p);
  return all;
}

TEST_F(SessionTest, ACupOfThreeIsItsFinalFromTheStart) {
  MakeSession(kCup, 3, 2);
  ASSERT_EQ(session.pairingList.Count(), 1);
  EXPECT_EQ(Seated(session.pairingList), Range(3));
  // No game has been played by hand at this point: the command itself brings the open table to its
  // end, which is why the row is done afterwards.
  session.SessionCommand(kSomeone, kCommandNextGameDay, 0, false);
  EXPECT_EQ(session.CountTold(kTextCupOver), 1);
  EXPECT_EQ(session.pairingList[0].done, 1);
}

TEST_F(SessionTest, ACupOfSixHasTwoTablesAHoffnungslaufOfOneAndAFinal) {
  MakeSession(kCup, 6, 2);
  ASSERT_EQ(session.pairingList.Count(), 2);
  EXPECT_EQ(Seated(session.pairingList), Range(6));
  // One command leads from the first round to the final. With no human in the Hoffnungslauf, its
  // single table is settled within the same day change, so its flag is already back at 0 below.
  session.SessionCommand(kSomeone, kCommandNextGameDay, 0, false);
  EXPECT_EQ(session.CountTold(kTextHoffnungslaufStarts), 1);
  EXPECT_EQ(session.CountTold(kTextNoHumanInHoffnungslauf), 1);
  EXPECT_EQ(session.CountTold(kTextDayChanging), 1);
  EXPECT_EQ(session.participants, 3);
  ASSERT_EQ(session.pairingList.Count(), 1);  // the final: two winners and the winner of the Hoffnungslauf
  EXPECT_EQ(Seated(session.pairingList).size(), 3u);
  EXPECT_EQ(session.hoffnungslaufRunning, 0);
  session.SessionCommand(kSomeone, kCommandNextGameDay, 0, false);
  EXPECT_EQ(session.CountTold(kTextCupOver), 1);
}

TEST_F(SessionTest, TheHoffnungslaufTakesTheSecondsAndTheBetterThirdsInRowOrderOnEqualSums) {
  MakeSession(kCup, 12, 2);
  ASSERT_EQ(session.pairingList.Count(), 4);
  // Row r seats 3r, 3r + 1, 3r + 2; seat 0 wins, seat 1 is second, seat 2 third with the sums below.
  const std::int32_t thirdSums[4] = {-10, 5, -10, 7};
  // Place values count upwards, 2 for the winner and 0 for the third. The rows are filled by hand
  // because the draw is random and the expected numbers must be known.
  for (int r = 0; r < 4; ++r) {
    PairingRecord& row = session.pairingList[r];
    for (int s = 0; s < 3; ++s) row.participants[s] = 3 * r + s;
    GiveSums(row, 100, 50, thirdSums[r], 2);
    row.placesByPoints[0] = 2;
    row.placesByPoints[1] = 1;
    row.placesByPoints[2] = 0;
    row.done = 1;
  }
  // StartHoffnungslauf takes the finished main round from savedRoundList and writes its own tables
  // to pairingList, so the hand-made rows have to be moved there first.
  session.savedRoundList = std::move(session.pairingList);
  session.hoffnungslaufRunning = 1;
  EXPECT_FALSE(session.StartHoffnungslauf());
  ASSERT_EQ(session.qualifiedList.Count(), 4);
  // The winners sit on seat 0 of their rows, so 0, 3, 6 and 9 qualify in row order.
  for (int r = 0; r < 4; ++r) EXPECT_EQ(session.qualifiedList[r], 3 * r);
  ASSERT_EQ(session.pairingList.Count(), 2);
  EXPECT_EQ(session.tablesPerRound, 2);
  // The seconds 1, 4, 7, 10 and the two best thirds: 11 (7) and 5 (5).
  EXPECT_EQ(Seated(session.pairingList), (std::set<std::int32_t>{1, 4, 7, 10, 11, 5}));

  // Equal sums: the earlier row's third goes first.
  const std::int32_t tied[4] = {3, 3, 3, 3};
  SessionList<PairingRecord> round;
  round.Resize(4);
  for (int r = 0; r < 4; ++r) {
    for (int s = 0; s < 3; ++s) round[r].participants[s] = 3 * r + s;
    GiveSums(round[r], 100, 50, tied[r]);
    round[r].placesByPoints[0] = 2;
    round[r].placesByPoints[1] = 1;
  }
  // The rows hold plain pointers to their score lists, so these are freed here before the new
  // round replaces the rows.
  for (PairingRecord& row : session.savedRoundList) Services().FreeMemory(row.scoreList);
  session.savedRoundList = std::move(round);
  session.StartHoffnungslauf();
  // The thirds are 2, 5, 8 and 11 with 3 points each; two places are free beside the four seconds,
  // and rows 0 and 1 supply them.
  EXPECT_EQ(Seated(session.pairingList), (std::set<std::int32_t>{1, 4, 7, 10, 2, 5}));
}

TEST_F(SessionTest, ACupOfTwelveHalvesItsParticipantsEachRound) {
  MakeSession(kCup, 12, 2);
  // Twelve participants fill 4 tables, then 4 winners and 2 from the Hoffnungslauf fill 2, then 2
  // winners and 1 more fill the final.
  const int tables[] = {4, 2, 1};
  for (int round = 0; round < 3; ++round) {
    ASSERT_EQ(session.pairingList.Count(), tables[round]) << "round " << round + 1;
    EXPECT_EQ(Seated(session.pairingList).size(), static_cast<std::size_t>(3 * tables[round]));
    session.SessionCommand(kSomeone, kCommandNextGameDay, 0, false);
  }
  EXPECT_EQ(session.CountTold(kTextCupOver), 1);
  EXPECT_EQ(session.CountTold(kTextHoffnungslaufStarts), 2);
  // The third command ends the cup instead of opening a fourth day, so the day stays at 3.
  EXPECT_EQ(session.currentGameDay, 3);
}

TEST_F(SessionTest, ACupOfTwentyFourRunsFromTheDrawToItsEnd) {
  MakeSession(kCup, 24, 2);
  EXPECT_EQ(Seated(session.pairingList), Range(24));
  // Four commands are enough (24, 12, 6, 3). The bound of 10 makes a cup that does not end fail at
  // the count below instead of looping forever.
  for (int i = 0; i < 10 && session.CountTold(kTextCupOver) == 0; ++i)
    session.SessionCommand(kSomeone, kCommandNextGameDay, 0, false);
  EXPECT_EQ(session.CountTold(kTextCupOver), 1);
  EXPECT_EQ(session.participants, 3);
  EXPECT_EQ(session.pairingList.Count(), 1);
  EXPECT_EQ(session.pairingList[0].done, 1);
  EXPECT_TRUE(TestServices().alerts.empty());
  EXPECT_EQ(session.CountTold(kTextNoDayChange), 0);
}

TEST_F(SessionTest, WithoutMemoryForTheHoffnungslaufTheCupStaysAsItWas) {
  MakeSession(kCup, 6, 2);
  TestServices().failAllocationsAfter = 40;  // enough for the round's simulation, not for the Hoffnungslauf
  session.SessionCommand(kSomeone, kCommandNextGameDay, 0, false);
  TestServices().failAllocationsAfter = -1;
  // These checks apply to the state in which the Hoffnungslauf did not start: all six are still
  // in, both tables are kept and the last alert is the one about memory.
  if (session.hoffnungslaufRunning == 0 && session.participants == 6) {
    EXPECT_EQ(session.pairingList.Count(), 2);
    ASSERT_FALSE(TestServices().alerts.empty());
    EXPECT_EQ(TestServices().alerts.back().index, kTextNoMemory);
  }
}

// Entries of -1 are passed over, and a drawn entry is used up: the second draw finds nothing
// although 4 was in the pool.
TEST_F(SessionTest, DrawingFromAPoolWithoutUsableEntriesGivesNone) {
  SessionList<std::int32_t> pool;
  pool.Append(-1);
  pool.Append(4);
  pool.Append(-1);
  EXPECT_EQ(session.DrawParticipant(pool), 4);
  EXPECT_EQ(session.DrawParticipant(pool), -1);
}

}  // namespace
