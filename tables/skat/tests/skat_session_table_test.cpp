// The game session's Skat tables: whole seasons of computer participants simulated at real Skat tables,
// a seat whose player gives no card, and the score list turned to a seat.
#include "tables/skat/skat_session_table.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "club/game_session.h"
#include "frame/blocks.h"
#include "frame/game_settings.h"
#include "frame/session_state.h"
#include "games/skat/skat_score_list.h"
#include "tests/support/fake_services.h"

namespace {

// Takes the place of the session's message handler and counts text messages by their number. Other
// kinds are dropped. Reading a number not yet told inserts a zero, which lets the loops below test
// for the end before it comes.
class SessionSpy : public GameSession {
 public:
  void NotifyMessage(std::int32_t p, std::int16_t kind, std::int32_t data, const std::string& text) override {
    if (kind == kMessageText) ++told[data];
  }
  std::map<std::int32_t, int> told;
};

class SkatSessionTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CreateSessionAndSettings(1024));
    session.BindGames(&games);
  }
  // The session is detached from the global state before that state is destroyed, because it still
  // points there after a test.
  void TearDown() override {
    session.Init(nullptr, nullptr, nullptr);
    DestroySessionAndSettings();
  }
  // The settings must stand in the global state before Init, ResetSession and Start, which begin
  // the season from them. The participants' number goes into the league field for a cup too.
  void Make(std::int16_t mode, std::int16_t participants, std::int16_t games) {
    SessionState& s = *GlobalSessionState;
    s.sessionMode = mode;
    s.leagueParticipants = participants;
    s.gamesPerPairing = games;
    s.leagueStyleMask = 0;
    s.leagueTableType = 0;
    s.cupStyleMask = 0;
    s.cupTableType = 0;
    session.Init(nullptr, &s, nullptr);
    session.ResetSession();
    session.Start(true);
  }
  ScoreSums SumsOf(const PairingRecord& row) {
    ScoreSums sums;
    games.ReadScoreSums(0, row.scoreList, kSkatScoreHeaderSize, sums);
    return sums;
  }

  // Declared before the session, which is bound to it, so that it is destroyed after the session.
  TableSessionGames games;
  SessionSpy session;
};

// A league of 9 computer participants changed day by day to its end at real Skat tables.
TEST_F(SkatSessionTableTest, ALeagueOfNineIsPlayedToItsEnd) {
  Make(kLeague, 9, 2);
  // The limit of 40 days only keeps a season that never ends from hanging the test; the message
  // check after it then fails.
  for (int day = 0; day < 40 && session.told[kTextLeagueOver] == 0; ++day)
    session.SessionCommand(-1, kCommandNextGameDay, 0, false);
  EXPECT_EQ(session.told[kTextLeagueOver], 1);
  // Points and pairings are added up again from the pairing rows, so the standings are checked
  // against a second count and not against themselves.
  std::map<std::int32_t, std::int64_t> points;
  std::map<std::int32_t, int> pairings;
  for (const PairingRecord& row : session.pairingList) {
    ASSERT_EQ(row.done, 1);
    // Each pairing must give out the places 0, 1 and 2 once each, even when seats have equal
    // points.
    EXPECT_EQ(std::multiset<int>(row.placesByPoints, row.placesByPoints + 3), (std::multiset<int>{0, 1, 2}));
    const ScoreSums sums = SumsOf(row);
    EXPECT_EQ(sums.games, 0);
    for (int s = 0; s < 3; ++s) {
      points[row.participants[s]] += sums.points[s];
      ++pairings[row.participants[s]];
    }
  }
  int gamePoints = 0;
  for (int i = 0; i < session.standings.Count(); ++i) {
    const StandingsRow& r = session.standings[i];
    EXPECT_EQ(r.place, i + 1);
    // Everyone meets each pair of the 8 others once: 8 * 7 / 2 = 28. That makes 9 * 28 / 3 = 84
    // pairings, each worth 3 game points in total, the sum checked below.
    EXPECT_EQ(r.pairings, 28);
    EXPECT_EQ(pairings[r.participant], 28);
    EXPECT_EQ(r.points, points[r.participant]);
    gamePoints += r.gamePointsByPoints;
  }
  EXPECT_EQ(gamePoints, 84 * 3);
  // The alert's text is read only when the check fails, so an empty list is not indexed.
  EXPECT_TRUE(TestServices().alerts.empty()) << TestServices().alerts[0].text;
  EXPECT_TRUE(TestServices().faults.empty());
}

TEST_F(SkatSessionTableTest, ACupOfTwentyFourIsPlayedFromTheDrawToTheFinal) {
  Make(kCup, 24, 2);
  for (int i = 0; i < 10 && session.told[kTextCupOver] == 0; ++i)
    session.SessionCommand(77, kCommandNextGameDay, 0, false);
  EXPECT_EQ(session.told[kTextCupOver], 1);
  // The field has shrunk from 24 to the three of the final, which is the one pairing left in the
  // list.
  EXPECT_EQ(session.participants, 3);
  ASSERT_EQ(session.pairingList.Count(), 1);
  EXPECT_EQ(session.pairingList[0].done, 1);
  EXPECT_TRUE(TestServices().alerts.empty());
}

// The builds' seats always give a card (the V4 build by its own engine, build B by the main engine until it
// is built): a simulated table of them plays every game without a miss.
TEST_F(SkatSessionTableTest, SimulatedBuildSeatsAlwaysPlayACard) {
  SkatSessionTable table(GlobalSessionState);
  ASSERT_TRUE(table.Ready());
  std::int64_t misses = 0;
  table.SimulateGames({44, 20, 49, 0}, 12, misses);
  EXPECT_EQ(misses, 0);
  // Without this count, no misses could also mean that no game was played.
  EXPECT_EQ(table.ScoreListGames(), 12);
  EXPECT_TRUE(TestServices().alerts.empty()) << TestServices().alerts[0].text;
}

// Turning by 2 moves seat s to (s + 1) % 3: the sums 10, 20, 30 become 30, 10, 20. Seat numbers
// stored as values must move too, so dealer 0 becomes 1 and the Kontra mark of seat 1 becomes that
// of seat 2.
TEST_F(SkatSessionTableTest, AScoreListTurnedTwiceShowsSeatTwoFirst) {
  void* list = NewSkatScoreList(nullptr);
  ASSERT_NE(list, nullptr);
  SkatScoreHeader h;
  h.entryCount = 1;
  h.sums[0] = 10;
  h.sums[1] = 20;
  h.sums[2] = 30;
  h.ratedSums[2] = 80;
  h.wonGames[2] = 1;
  PutSkatScoreHeader(list, h);
  // Room for the entry is made before it is written. The resized block may lie elsewhere, so the
  // handle is taken anew.
  ASSERT_NE(list = ResizeBlock(list, kSkatScoreHeaderSize + kSkatScoreEntrySize), nullptr);
  SkatScoreEntry e;
  e.values[2] = 30;
  e.playerCodes[2] = 20;
  e.scoredSeat = 2;
  e.dealer = 0;
  e.marks = kMarkKontraSeat1;
  PutSkatScoreEntry(list, 0, e);
  games.TurnScoreList(0, list, 2);
  SkatScoreHeader turned;
  ASSERT_TRUE(GetSkatScoreHeader(list, turned));
  EXPECT_EQ(turned.sums[0], 30);
  EXPECT_EQ(turned.sums[1], 10);
  EXPECT_EQ(turned.sums[2], 20);
  EXPECT_EQ(turned.ratedSums[0], 80);
  EXPECT_EQ(turned.wonGames[0], 1);
  SkatScoreEntry t;
  ASSERT_TRUE(GetSkatScoreEntry(list, 0, t));
  EXPECT_EQ(t.values[0], 30);
  EXPECT_EQ(t.playerCodes[0], 20);
  EXPECT_EQ(t.scoredSeat, 0);
  EXPECT_EQ(t.dealer, 1);
  EXPECT_EQ(t.marks & kMarkKontraBits, kMarkKontraSeat2);
  FreeBlock(list);
}

}  // namespace
