/*
 * Checks the league for tables of four from its schedule to its end: how many pairings and game
 * days there are, how rows are spread over the days, how seats are ranked, which codes are drawn,
 * which game a session hosts and when a pairing ends. CheckLeagueOfFour runs the schedule's steps
 * in their needed order, as each works on the result of the one before. Random numbers come from
 * counters or constants, so the results are repeatable.
 */
#include "club/four_player_league.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "club/league_pairings.h"
#include "frame/settings_image.h"

namespace {

TEST(FourPlayerLeague, CombinationsAndGameDays) {
  struct Case {
    int n, combinations, days;
  };
  // The days are the combinations divided by the tables of a day, rounded up: 8 players make 70
  // combinations at 2 tables, so 35 days; 50 make 230300 at 12 tables, 19191.7, so 19192.
  for (const Case& c : {Case{3, 0, 0}, Case{4, 1, 1}, Case{5, 5, 5}, Case{6, 15, 15}, Case{8, 70, 35},
                        Case{50, 230300, 19192}}) {
    EXPECT_EQ(CountFourPlayerCombinations(c.n), c.combinations) << c.n;
    // Starts at a value no count can have, so the test notices if the function leaves it
    // unwritten, also for 3 players where the answer is 0.
    std::int32_t pairings = -1;
    EXPECT_EQ(CountFourPlayerRounds(c.n, pairings), c.days) << c.n;
    EXPECT_EQ(pairings, c.combinations) << c.n;
  }
}

// Every set of four once, each day with its tables (the last perhaps fewer), days ascending.
void CheckLeagueOfFour(int n) {
  std::int32_t count = 0;
  const int days = CountFourPlayerRounds(n, count);
  SessionList<PairingRecord> rows;
  // The list needs its full size before the generator fills it. A failed ASSERT leaves only this
  // helper; the calling test goes on.
  ASSERT_TRUE(rows.Resize(count));
  GeneratePairingRows(rows, n, 4);
  PlaceGameDays(rows, days, n / 4);
  std::set<std::vector<int>> sets;
  std::map<int, int> tables;
  int previous = 0;
  for (const PairingRecord& row : rows) {
    EXPECT_GE(row.gameDay, previous);
    previous = row.gameDay;
    sets.insert({row.participants[0], row.participants[1], row.participants[2], row.participants[3]});
    ++tables[row.gameDay];
  }
  EXPECT_EQ(static_cast<int>(sets.size()), count);
  // Looking up a day without rows yields 0, so a skipped day fails here too.
  for (int day = 1; day < days; ++day) EXPECT_EQ(tables[day], n / 4) << "day " << day << " of " << n;
  EXPECT_EQ(previous, days);
}

TEST(FourPlayerLeague, LeaguesOfFiveAndEightAtTablesOfFour) {
  CheckLeagueOfFour(5);
  CheckLeagueOfFour(8);
}

TEST(FourPlayerLeague, RankingFourSeats) {
  std::int16_t places[4];
  // The best seat gets 3. Ties go to the earlier seat, the reverse of RankThreeScores: seats 0 and
  // 1 both have 10 and get 2 and 1.
  RankFourSeats({10, 10, 5, 20}, places);
  EXPECT_EQ(places[0], 2);
  EXPECT_EQ(places[1], 1);
  EXPECT_EQ(places[2], 0);
  EXPECT_EQ(places[3], 3);
  RankFourSeats({7, 7, 7, 7}, places);
  EXPECT_EQ(places[0], 3);
  EXPECT_EQ(places[3], 0);
}

TEST(FourPlayerLeague, SortingScoresMovesTheTags) {
  std::int32_t scores[3] = {1, 3, 2};
  std::int16_t tags[3] = {'a', 'b', 'c'};
  SortScoresDescending(scores, tags, 3);
  EXPECT_EQ(scores[0], 3);
  EXPECT_EQ(scores[1], 2);
  EXPECT_EQ(scores[2], 1);
  EXPECT_EQ(tags[0], 'b');
  EXPECT_EQ(tags[1], 'c');
  EXPECT_EQ(tags[2], 'a');
}

TEST(FourPlayerLeague, ComputerCodes) {
  std::set<std::int32_t> doko;
  std::set<std::int32_t> schaf;
  int r = 0;
  int q = 0;
  // Both counters run on between calls, so the loop goes well beyond the 31 draws checked one by
  // one below.
  for (int i = 0; i < 310; ++i) {
    doko.insert(DrawFourPlayerCode(kKindDoko, 0, 0, [&r] { return r++; }));
    schaf.insert(DrawFourPlayerCode(kKindSchaf, 0, 0, [&q] { return q++; }));
  }
  // Styles the rules dialogs offer: no multiple of 5, which names no style.
  EXPECT_EQ(doko, (std::set<std::int32_t>{18, 19, 28, 29}));
  EXPECT_EQ(schaf, (std::set<std::int32_t>{18, 19}));
  // This r hides the counter of the same name; the lambdas after the loop go on counting with the
  // outer one.
  for (int r = 0; r < 31; ++r) EXPECT_NE(FourPlayerCodeForDraw(r).code % 5, 0) << r;
  for (int i = 0; i < 40; ++i) EXPECT_EQ(DrawFourPlayerCode(kKindDoko, 0x1, 0, [&r] { return r++; }), 1);
  // A mask that admits no code of the table draws the game's default.
  const std::int32_t fallback = DrawFourPlayerCode(kKindSchaf, 0x80000000u, 0, [&r] { return r++; });
  EXPECT_TRUE(fallback == 18 || fallback == 19) << fallback;
  // Negative numbers of the generator count by their absolute value.
  EXPECT_EQ(DrawFourPlayerCode(kKindDoko, 0x8, 0, [] { return -6; }), 4);
  // Without human participants: the participant's number decides.
  const std::int32_t dokoFixed[] = {1, 2, 3, 4, 6};
  // The numbers count through the codes and leave out multiples of 5, so 4 gives 6. Each four
  // numbers span five codes: 35 is 8 fours and 3, giving 8 * 5 + 3 + 1 = 44. Doko starts over at
  // 36, Schaf at 16.
  for (int j = 0; j < 5; ++j) EXPECT_EQ(FixedFourPlayerCode(kKindDoko, j), dokoFixed[j]);
  EXPECT_EQ(FixedFourPlayerCode(kKindDoko, 35), 44);
  EXPECT_EQ(FixedFourPlayerCode(kKindDoko, 36), 1);
  EXPECT_EQ(FixedFourPlayerCode(kKindSchaf, 15), 19);
  EXPECT_EQ(FixedFourPlayerCode(kKindSchaf, 16), 1);
}

TEST(FourPlayerLeague, TheGameAtTheTableChoosesTheSessionsGame) {
  struct Case {
    std::int32_t game, mode, kind;
    bool hosted;
  };
  // Kind 0 is expected both for game 0 and for a game the session does not host, so only `hosted`
  // tells the two apart. Games 1 and 2 are hosted in the league alone among these cases.
  const Case cases[] = {
      {0, kLeague, 0, true},         {1, kLeague, kKindDoko, true}, {2, kLeague, kKindSchaf, true},
      {1, kCup, 0, false},           {2, kPlainTable, 0, false},   {0, kCup, 0, true},
      {1, kLearningMode, 0, false},  {0, kPlainTable, 0, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SessionGameKindFor(c.game, c.mode), c.kind) << c.game << " " << c.mode;
    EXPECT_EQ(SessionHostsTableGame(c.game, c.mode), c.hosted) << c.game << " " << c.mode;
  }
}

TEST(FourPlayerLeague, EndRules) {
  FourPlayerEndFacts f;
  f.rule = 4;
  f.pointsLimit = 600;
  f.totals[2] = 599;
  EXPECT_FALSE(FourPlayerPairingEndedByRule(f));
  // One seat reaching the limit exactly is enough; the other totals are left at their defaults.
  f.totals[2] = 600;
  EXPECT_TRUE(FourPlayerPairingEndedByRule(f));
  f.rule = 8;
  f.gamesLimit = 10;
  f.games = 9;
  // The total of 600 is still set, yet the pairing goes on: only the chosen rule's own limit
  // counts.
  EXPECT_FALSE(FourPlayerPairingEndedByRule(f));
  f.games = 10;
  EXPECT_TRUE(FourPlayerPairingEndedByRule(f));
  // Points and games have both reached their limits by now, and rule 1 still never ends the
  // pairing.
  f.rule = 1;
  EXPECT_FALSE(FourPlayerPairingEndedByRule(f));
}

}  // namespace
