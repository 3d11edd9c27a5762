#include "club/league_pairings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "club/four_player_league.h"
#include "club/league_rounds.h"

namespace {

SessionList<PairingRecord> League(int n, int& days) {
  std::int32_t count = 0;
  days = CountLeagueRounds(n, count);
  SessionList<PairingRecord> rows;
  EXPECT_TRUE(rows.Resize(count));
  GeneratePairingRows(rows, n, 3);
  PlaceGameDays(rows, days, n / 3);
  return rows;
}

TEST(CountLeagueRounds, PairingsAndDays) {
  struct Case {
    int n, pairings, days;
  };
  for (const Case& c : {Case{2, 0, 0}, Case{3, 1, 1}, Case{4, 4, 4}, Case{5, 10, 10}, Case{6, 20, 10},
                        Case{9, 84, 28}, Case{50, 19600, 1225}}) {
    std::int32_t pairings = -1;
    EXPECT_EQ(CountLeagueRounds(c.n, pairings), c.days) << c.n;
    EXPECT_EQ(pairings, c.pairings) << c.n;
  }
}

// Every set of three once, every row on a day 1..days, days ascending, each day (but perhaps the last) with
// its tables; returns how many days seat a participant twice.
int CheckLeague(const SessionList<PairingRecord>& rows, int n, int days) {
  std::set<std::vector<int>> sets;
  std::map<int, int> tables;
  std::map<int, std::map<int, int>> seatings;
  int previous = 0;
  for (const PairingRecord& row : rows) {
    EXPECT_GE(row.gameDay, 1);
    EXPECT_LE(row.gameDay, days);
    EXPECT_GE(row.gameDay, previous);
    previous = row.gameDay;
    EXPECT_EQ(row.participants[3], -1);
    sets.insert({row.participants[0], row.participants[1], row.participants[2]});
    ++tables[row.gameDay];
    for (int s = 0; s < 3; ++s) ++seatings[row.gameDay][row.participants[s]];
  }
  EXPECT_EQ(static_cast<int>(sets.size()), rows.Count());
  int doubles = 0;
  for (int day = 1; day <= days; ++day) {
    if (day < days) { EXPECT_EQ(tables[day], n / 3) << "day " << day; }
    bool twice = false;
    for (const auto& [p, times] : seatings[day]) twice = twice || times > 1;
    if (twice) ++doubles;
  }
  return doubles;
}

TEST(LeaguePairings, FourParticipantsPlayTheirRowsOnDaysOneToFourInListOrder) {
  int days = 0;
  SessionList<PairingRecord> rows = League(4, days);
  ASSERT_EQ(rows.Count(), 4);
  const int expected[4][3] = {{0, 1, 2}, {0, 1, 3}, {0, 2, 3}, {1, 2, 3}};
  for (int r = 0; r < 4; ++r) {
    EXPECT_EQ(rows[r].gameDay, r + 1);
    for (int s = 0; s < 3; ++s) EXPECT_EQ(rows[r].participants[s], expected[r][s]);
  }
  EXPECT_EQ(CheckLeague(rows, 4, days), 0);
}

TEST(LeaguePairings, FiveParticipantsRestTwoEachDay) {
  int days = 0;
  SessionList<PairingRecord> rows = League(5, days);
  EXPECT_EQ(CheckLeague(rows, 5, days), 0);
  for (int r = 0; r < rows.Count(); ++r) EXPECT_EQ(rows[r].gameDay, r + 1);  // one table a day, list order
}

TEST(LeaguePairings, SixParticipantsPlayEveryRowWithItsComplement) {
  int days = 0;
  SessionList<PairingRecord> rows = League(6, days);
  ASSERT_EQ(days, 10);
  EXPECT_EQ(rows[0].gameDay, 1);
  EXPECT_EQ(rows[1].gameDay, 1);
  EXPECT_EQ(rows[0].participants[0], 0);
  EXPECT_EQ(rows[0].participants[2], 2);
  EXPECT_EQ(rows[1].participants[0], 3);
  EXPECT_EQ(rows[1].participants[2], 5);
  // Every set of three leaves its complement: the greedy pass fills every day with two disjoint rows.
  EXPECT_EQ(CheckLeague(rows, 6, days), 0);
}

TEST(LeaguePairings, SevenParticipantsLeaveOneRestingAndAreFilledWithDoubleSeats) {
  int days = 0;
  SessionList<PairingRecord> rows = League(7, days);
  ASSERT_EQ(days, 18);
  // Not every day finds two disjoint rows: the filling then seats someone twice that day.
  EXPECT_GT(CheckLeague(rows, 7, days), 0);
  EXPECT_EQ(rows[rows.Count() - 1].gameDay, 18);
  EXPECT_NE(rows[rows.Count() - 2].gameDay, 18);  // 35 rows: the last day holds one table
}

std::vector<std::uint8_t> Table(bool newer, const std::vector<std::array<std::int16_t, 5>>& rows) {
  std::vector<std::uint8_t> bytes(newer ? 10 : 8, 0xEE);
  for (const auto& row : rows)
    for (std::int16_t v : row) {
      bytes.push_back(static_cast<std::uint8_t>(v & 0xFF));
      bytes.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
    }
  return bytes;
}

// The walk of the placement told plainly: each day takes the free rows in list order, then the days
// short of tables are filled from the end of the list; the rows end sorted by day, stably.
void PlaceByPlainWalk(std::vector<PairingRecord>& rows, int days, int tables) {
  std::vector<int> busy(64, 0);
  std::vector<int> filled(static_cast<std::size_t>(days) + 1, 0);
  for (int day = 1; day <= days; ++day)
    for (PairingRecord& row : rows) {
      if (filled[day] == tables) break;
      if (row.gameDay != 0) continue;
      if (std::any_of(row.participants, row.participants + 4, [&](int p) { return p >= 0 && busy[p] == day; }))
        continue;
      row.gameDay = static_cast<std::int16_t>(day);
      for (int p : row.participants)
        if (p >= 0) busy[p] = day;
      ++filled[day];
    }
  for (int day = 1; day <= days; ++day)
    for (auto it = rows.rbegin(); it != rows.rend() && filled[day] < tables; ++it)
      if (it->gameDay == 0) {
        it->gameDay = static_cast<std::int16_t>(day);
        ++filled[day];
      }
  std::stable_sort(rows.begin(), rows.end(), [](const PairingRecord& a, const PairingRecord& b) { return a.gameDay < b.gameDay; });
}

// The placement skips the rows that share a busy participant: in generated order and in orders where
// those rows lie apart, it places as the plain walk does.
TEST(LeaguePairings, PlacementMatchesThePlainWalkInAnyRowOrder) {
  struct Case {
    int n, seats;
  };
  for (const Case& c : {Case{12, 3}, Case{9, 4}, Case{13, 4}}) {
    std::int32_t count = 0;
    const int days = c.seats == 3 ? CountLeagueRounds(c.n, count) : CountFourPlayerRounds(c.n, count);
    for (unsigned shuffle = 0; shuffle < 4; ++shuffle) {
      SessionList<PairingRecord> rows;
      ASSERT_TRUE(rows.Resize(count));
      GeneratePairingRows(rows, c.n, c.seats);
      // Order 0 as generated; 1 with neighbouring runs broken up; 2 and 3 shuffled.
      if (shuffle == 1) std::reverse(rows.begin() + count / 3, rows.begin() + 2 * count / 3);
      if (shuffle >= 2) std::shuffle(rows.begin(), rows.end(), std::mt19937(shuffle));
      std::vector<PairingRecord> plain(rows.begin(), rows.end());
      PlaceGameDays(rows, days, c.n / c.seats);
      PlaceByPlainWalk(plain, days, c.n / c.seats);
      for (int r = 0; r < count; ++r) {
        ASSERT_EQ(rows[r].gameDay, plain[r].gameDay) << c.n << " order " << shuffle << " row " << r;
        ASSERT_EQ(rows[r].participants[0], plain[r].participants[0]) << c.n << " order " << shuffle << " row " << r;
        ASSERT_EQ(rows[r].participants[c.seats - 1], plain[r].participants[c.seats - 1]);
      }
    }
  }
}

TEST(PairingTable, AGoodTableGivesItsRowsAndDaysInItsOrder) {
  const auto bytes = Table(true, {{{2, 3, 1, 0, 77}}, {{1, 0, 1, 2, 77}}, {{4, 1, 2, 3, 77}}, {{3, 0, 2, 3, 77}}});
  SessionList<PairingRecord> rows;
  rows.Resize(4);
  ASSERT_TRUE(ReadPairingTable(bytes.data(), bytes.size(), true, 4, 3, 4, rows));
  EXPECT_EQ(rows[0].gameDay, 2);
  EXPECT_EQ(rows[0].participants[0], 3);
  EXPECT_EQ(rows[0].participants[2], 0);
  EXPECT_EQ(rows[0].participants[3], -1);
  EXPECT_EQ(rows[3].gameDay, 3);
  // The older library's rows start two bytes earlier.
  const auto older = Table(false, {{{1, 0, 1, 2, 0}}, {{2, 0, 1, 3, 0}}, {{3, 0, 2, 3, 0}}, {{4, 1, 2, 3, 0}}});
  ASSERT_TRUE(ReadPairingTable(older.data(), older.size(), false, 4, 3, 4, rows));
  EXPECT_EQ(rows[1].participants[2], 3);
}

TEST(PairingTable, MalformedTablesAreRefusedAndChangeNothing) {
  const std::vector<std::array<std::int16_t, 5>> good = {{{1, 0, 1, 2, 0}}, {{2, 0, 1, 3, 0}}, {{3, 0, 2, 3, 0}},
                                                        {{4, 1, 2, 3, 0}}};
  struct Case {
    const char* what;
    int row, field;
    std::int16_t value;
  };
  for (const Case& c : {Case{"day 0", 1, 0, 0}, Case{"day beyond", 2, 0, 5}, Case{"seat -1", 0, 1, -1},
                        Case{"seat n", 3, 3, 4}, Case{"seat twice", 2, 2, 0}}) {
    auto rows = good;
    rows[c.row][c.field] = c.value;
    const auto bytes = Table(true, rows);
    SessionList<PairingRecord> list;
    list.Resize(4);
    EXPECT_FALSE(ReadPairingTable(bytes.data(), bytes.size(), true, 4, 3, 4, list)) << c.what;
    EXPECT_EQ(list[0].gameDay, 0) << c.what;
  }
  auto shortTable = Table(true, good);
  shortTable.resize(shortTable.size() - 1);
  SessionList<PairingRecord> list;
  list.Resize(4);
  EXPECT_FALSE(ReadPairingTable(shortTable.data(), shortTable.size(), true, 4, 3, 4, list));
  EXPECT_FALSE(ReadPairingTable(nullptr, 0, true, 4, 3, 4, list));
}

}  // namespace
