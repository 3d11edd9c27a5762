/*
 * Fills a league's list of pairings, either from a stored table that is checked completely before
 * it is copied, or by generating the combinations and spreading them over days. For the second way
 * GeneratePairingRows runs first, and PlaceGameDays then profits from its sorted order, in which
 * rows with the same leading participants are neighbours. Neither way changes the length of the
 * list, so the caller sizes it beforehand. UnplacedRows drops rows once they have a day, and
 * RunEnds tells how far to jump past rows blocked by the same busy participant.
 */
#include "club/league_pairings.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::size_t kNewerHeader = 10;
constexpr std::size_t kOlderHeader = 8;
constexpr std::size_t kTableRowBytes = 10;

// Built from single bytes, so neither alignment nor the machine's byte order matters; the bytes FF
// FF give -1.
std::int16_t ReadInt16(const std::uint8_t* p) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
}

// The unplaced rows in list order, as a list that skips placed rows in either direction.
class UnplacedRows {
 public:
  explicit UnplacedRows(int count) : next_(count + 2), prev_(count + 2) {
    // Node 0 is the head, count + 1 the tail; row r is node r + 1.
    for (int i = 0; i <= count; ++i) next_[i] = i + 1;
    for (int i = 1; i <= count + 1; ++i) prev_[i] = i - 1;
    tail_ = count + 1;
  }
  int First() const { return next_[0] - 1; }  // -1 ... the row after the last: end
  int Next(int row) const { return next_[row + 1] - 1; }
  int Last() const { return prev_[tail_] - 1; }  // -1: none
  int Previous(int row) const { return prev_[row + 1] - 1; }
  bool IsEnd(int row) const { return row + 1 == tail_; }
  void Remove(int row) {
    const int node = row + 1;
    next_[prev_[node]] = next_[node];
    prev_[next_[node]] = prev_[node];
    // A removed row points to its successor, so NextFrom can start at a row that is already
    // placed. The last row points to index count, the end, which is never removed.
    from_[row] = row + 1;
  }
  // The first unplaced row at `row` or after it (the end when none).
  int NextFrom(int row) {
    // Follows the links to the first row that points to itself, then links the rows passed
    // straight to it. With rows 3 and 4 removed, NextFrom(3) goes 3, 4, 5 and leaves row 3
    // pointing to 5.
    int root = row;
    while (from_[root] != root) root = from_[root];
    while (from_[row] != root) {
      const int up = from_[row];
      from_[row] = root;
      row = up;
    }
    return root < tail_ - 1 ? root : tail_ - 1;
  }

 private:
  std::vector<int> next_;
  std::vector<int> prev_;
  int tail_;
  // Must stay declared after next_, whose size it reads; it has one entry per row and one for the
  // end.
  std::vector<int> from_ = InitFrom(static_cast<int>(next_.size()) - 1);
  static std::vector<int> InitFrom(int size) {
    std::vector<int> v(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i) v[i] = i;
    return v;
  }
};

// For each row and seat s, the index after the run of neighbouring rows that share the row's participants
// of seats 0 to s: when the participant of seat s is busy on a day, so is every row of that run.
std::vector<int> RunEnds(const SessionList<PairingRecord>& rows, int seats) {
  const int count = rows.Count();
  std::vector<int> ends(static_cast<std::size_t>(count) * seats, count);
  for (int s = 0; s < seats; ++s)
    for (int r = count - 2; r >= 0; --r) {
      bool same = true;
      for (int k = 0; k <= s && same; ++k) same = rows[r].participants[k] == rows[r + 1].participants[k];
      // Works from the last row backwards, taking over the end found for the row below. For five
      // participants at tables of three, row 0 (0,1,2) gets the ends 6, 3 and 1 for seats 0, 1 and
      // 2.
      ends[static_cast<std::size_t>(r) * seats + s] = same ? ends[static_cast<std::size_t>(r + 1) * seats + s] : r + 1;
    }
  return ends;
}

}  // namespace

void GeneratePairingRows(SessionList<PairingRecord>& rows, int n, int playersPerTable) {
  int r = 0;
  auto put = [&](int a, int b, int c, int d) {
    // A list that is too short just loses the last combinations.
    if (r >= rows.Count()) return;
    PairingRecord& row = rows[r++];
    row = PairingRecord{};
    row.participants[0] = a;
    row.participants[1] = b;
    row.participants[2] = c;
    row.participants[3] = d;
  };
  for (int a = 0; a < n; ++a)
    for (int b = a + 1; b < n; ++b)
      for (int c = b + 1; c < n; ++c) {
        if (playersPerTable == 3) {
          put(a, b, c, -1);
          continue;
        }
        for (int d = c + 1; d < n; ++d) put(a, b, c, d);
      }
}

void PlaceGameDays(SessionList<PairingRecord>& rows, int days, int tablesPerRound) {
  const int count = rows.Count();
  UnplacedRows unplaced(count);
  for (int r = 0; r < count; ++r)
    if (rows[r].gameDay != 0) unplaced.Remove(r);
  int highest = 0;
  for (const PairingRecord& row : rows)
    for (std::int32_t p : row.participants) highest = std::max(highest, static_cast<int>(p));
  // Holds the last day each participant was seated on; days start at 1, so 0 means none and
  // nothing needs clearing between days.
  std::vector<int> busyOnDay(static_cast<std::size_t>(highest) + 1, 0);
  std::vector<int> tablesOfDay(static_cast<std::size_t>(days) + 1, 0);

  const std::vector<int> runEnds = RunEnds(rows, kMaxSessionSeats);
  for (int day = 1; day <= days; ++day) {
    // With six participants and two tables a day, day 1 takes row 0 (0,1,2). Row 1 has 0 busy at
    // seat 0 and jumps to row 10, which jumps to 16 and that to 19 (3,4,5), which is taken.
    for (int r = unplaced.First(); !unplaced.IsEnd(r) && tablesOfDay[day] < tablesPerRound;) {
      PairingRecord& row = rows[r];
      int busySeat = -1;
      for (int s = 0; s < kMaxSessionSeats && busySeat < 0; ++s)
        if (row.participants[s] >= 0 && busyOnDay[row.participants[s]] == day) busySeat = s;
      if (busySeat < 0) {
        const int next = unplaced.Next(r);
        row.gameDay = static_cast<std::int16_t>(day);
        for (std::int32_t p : row.participants)
          if (p >= 0) busyOnDay[p] = day;
        unplaced.Remove(r);
        ++tablesOfDay[day];
        r = next;
      } else {
        // The rows that share the busy participant's seat and those before it wait as well.
        r = unplaced.NextFrom(runEnds[static_cast<std::size_t>(r) * kMaxSessionSeats + busySeat]);
      }
    }
  }
  // Fills up without looking at busyOnDay. Rows left over once the days are full keep day 0 and
  // sort to the front.
  for (int day = 1; day <= days; ++day) {
    while (tablesOfDay[day] < tablesPerRound) {
      const int r = unplaced.Last();
      if (r < 0) break;
      rows[r].gameDay = static_cast<std::int16_t>(day);
      unplaced.Remove(r);
      ++tablesOfDay[day];
    }
  }
  std::stable_sort(rows.begin(), rows.end(),
                   [](const PairingRecord& a, const PairingRecord& b) { return a.gameDay < b.gameDay; });
}

bool ReadPairingTable(const std::uint8_t* bytes, std::size_t size, bool newerLayout, int n, int playersPerTable,
                      int days, SessionList<PairingRecord>& rows) {
  const std::size_t header = newerLayout ? kNewerHeader : kOlderHeader;
  const std::size_t count = static_cast<std::size_t>(rows.Count());
  // Dividing the size avoids an overflow in count times row bytes. Bytes beyond the needed rows
  // are ignored.
  if (bytes == nullptr || size < header || (size - header) / kTableRowBytes < count) return false;
  // Checks everything before the second loop writes, so a refusal leaves no half-filled list.
  for (std::size_t r = 0; r < count; ++r) {
    const std::uint8_t* p = bytes + header + r * kTableRowBytes;
    const int day = ReadInt16(p);
    if (day < 1 || day > days) return false;
    for (int s = 0; s < playersPerTable; ++s) {
      const int seat = ReadInt16(p + 2 + 2 * s);
      if (seat < 0 || seat >= n) return false;
      for (int o = 0; o < s; ++o)
        if (ReadInt16(p + 2 + 2 * o) == seat) return false;
    }
  }
  for (std::size_t r = 0; r < count; ++r) {
    const std::uint8_t* p = bytes + header + r * kTableRowBytes;
    PairingRecord& row = rows[static_cast<int>(r)];
    row.gameDay = ReadInt16(p);
    for (int s = 0; s < kMaxSessionSeats; ++s) row.participants[s] = s < playersPerTable ? ReadInt16(p + 2 + 2 * s) : -1;
  }
  return true;
}
