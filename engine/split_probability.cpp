// Split probabilities: how the cards of a class still out are shared among the other seats.
//
// The tables are the random split of n unseen cards among the hands of the other seats, built for hands of
// 12 unseen cards each (the Doppelkopf deal): three hands of 36 unseen cards, or two of 24. They are worked
// out once, at compile time, from the binomial formula and kept in hundredths of a percent, rounded as
// the engine always used them; the look-ups only add table entries.
#include "engine/split_probability.h"

#include <array>
#include <cstdint>

#include "engine/engine_root.h"
#include "frame/strings.h"

namespace {

constexpr std::uint64_t Binomial(int n, int k) {
  if (k < 0 || k > n) return 0;
  std::uint64_t value = 1;
  for (int i = 1; i <= k; ++i)
    value = value * static_cast<std::uint64_t>(n - k + i) / static_cast<std::uint64_t>(i);
  return value;
}

// numerator / denominator x 10000, rounded half up.
constexpr int Hundredths(std::uint64_t numerator, std::uint64_t denominator) {
  return static_cast<int>((numerator * 20000 + denominator) / (2 * denominator));
}

constexpr int ThreeSeatSplit(int a, int b, int c) {
  const int n = a + b + c;
  if (a < b || b < c || c < 0 || a > kSplitHandSize) return 0;
  const int orderings = (a == b && b == c) ? 1 : (a == b || b == c) ? 3 : 6;
  return Hundredths(
      orderings * Binomial(kSplitHandSize, a) * Binomial(kSplitHandSize, b) * Binomial(kSplitHandSize, c),
      Binomial(3 * kSplitHandSize, n));
}

constexpr int TwoSeatSplit(int n, int a) {
  if (2 * a < n || a > n || a > kSplitHandSize || n - a > kSplitHandSize) return 0;
  const int orderings = 2 * a == n ? 1 : 2;
  return Hundredths(orderings * Binomial(kSplitHandSize, a) * Binomial(kSplitHandSize, n - a),
                    Binomial(2 * kSplitHandSize, n));
}

// Three seats: [n][a][b], c = n - a - b; entries of unordered splits only (a >= b >= c), else 0.
using ThreeSeatTable =
    std::array<std::array<std::array<int, kSplitHandSize + 1>, kSplitHandSize + 1>, kSplitMaxThreeSeat + 1>;
constexpr ThreeSeatTable MakeThreeSeatTable() {
  ThreeSeatTable table{};
  for (int n = 2; n <= kSplitMaxThreeSeat; ++n)
    for (int a = 0; a <= kSplitHandSize; ++a)
      for (int b = 0; b <= a; ++b) {
        const int c = n - a - b;
        if (c >= 0 && c <= b) table[n][a][b] = ThreeSeatSplit(a, b, c);
      }
  return table;
}
constexpr ThreeSeatTable kThreeSeat = MakeThreeSeatTable();

// Two seats: [n][a] for the larger share a.
using TwoSeatTable = std::array<std::array<int, kSplitHandSize + 1>, kSplitHandSize + 1>;
constexpr TwoSeatTable MakeTwoSeatTable() {
  TwoSeatTable table{};
  for (int n = 2; n <= kSplitHandSize; ++n)
    for (int a = 0; a <= n; ++a) table[n][a] = TwoSeatSplit(n, a);
  return table;
}
constexpr TwoSeatTable kTwoSeat = MakeTwoSeatTable();

constexpr int P(int a, int b, int c) { return kThreeSeat[a + b + c][a][b]; }
constexpr int T(int a) { return kTwoSeat[kSplitHandSize][a]; }

// A cumulative chance is the sum of the table entries up to the limit; for a limit in the upper half it is
// 100 less the entries above the limit. The two ways differ in the last decimal, and the engine's
// thresholds were tuned on these figures.
bool UsesComplement(int n, int k) { return 2 * k > n + 1; }

float Percent(int hundredths) { return static_cast<float>(hundredths) / 100.0f; }

}  // namespace

int SplitTableThreeSeats(int a, int b, int c) {
  if (c < 0 || b < c || a < b || a + b + c < 2 || a + b + c > kSplitMaxThreeSeat || a > kSplitHandSize)
    return 0;
  return P(a, b, c);
}

int SplitTableTwoSeats(int n, int a) {
  if (n < 2 || n > kSplitHandSize || a < 0 || a > n) return 0;
  return kTwoSeat[n][a];
}

float EngineRoot::SplitProbabilityStub(std::int16_t, std::int16_t, std::int16_t, std::int16_t) {
  return -1.0f;
}

float EngineRoot::SplitProbability2(std::int16_t outstanding, std::int16_t shareLimit) {
  const int n = outstanding;
  const int k = shareLimit;
  if (n == 1) return 100.0f;
  if (n < 1 || n > kSplitMaxThreeSeat || k < 1 || k > n) {
    ReportProgramFault("Wkt 2");
    return -1.0f;
  }
  if (k >= n || k >= kSplitHandSize) return 100.0f;
  const bool complement = UsesComplement(n, k);
  int sum = 0;
  for (int a = 0; a <= kSplitHandSize; ++a) {
    if ((a <= k) == complement) continue;
    for (int b = 0; b <= a; ++b) {
      const int c = n - a - b;
      if (c >= 0 && c <= b) sum += kThreeSeat[n][a][b];
    }
  }
  return Percent(complement ? 10000 - sum : sum);
}

float EngineRoot::SplitProbability2Sum(std::int16_t outstanding, std::int16_t shareLimit) {
  const int n = outstanding;
  const int k = shareLimit;
  // The trick estimates ask for the chance of the most even split alone where a suit is short.
  switch (n * 100 + k) {
    case 201:
    case 301:
    case 502:
    case 602:
    case 803:
    case 903:
      return 0.0f;
    case 202:
      return 100.0f;
    case 302:
      return Percent(P(2, 1, 0));
    case 402:
      return Percent(P(2, 1, 1));
    case 503:
      return Percent(P(2, 2, 1) + P(3, 1, 1) + P(3, 2, 0));
    case 603:
      return Percent(P(2, 2, 2) + P(3, 2, 1));
    case 703:
      return Percent(P(3, 2, 2));
    case 804:
      return Percent(P(3, 3, 2) + P(4, 3, 1) + P(4, 2, 2));
    case 904:
      return Percent(P(3, 3, 3) + P(4, 3, 2));
    case 1004:
      return Percent(P(4, 3, 3));
    case 1005:
      return Percent(P(4, 3, 3) + P(4, 4, 2) + P(5, 4, 1) + P(5, 3, 2));
    default:
      return SplitProbability2(outstanding, shareLimit);
  }
}

float EngineRoot::SplitProbability3(std::int16_t outstanding, std::int16_t shareLimit) {
  const int n = outstanding;
  const int k = shareLimit;
  if (n == 1) return 100.0f;
  if (n < 1 || n > kSplitMaxThreeSeat || k < 1 || k > n) {
    ReportProgramFault("Wkt 3");
    return -1.0f;
  }
  if (n <= kSplitHandSize) {
    if (k >= n) return 100.0f;
    if (2 * k < n) return 0.0f;
    const bool complement = UsesComplement(n, k);
    int sum = 0;
    for (int a = 0; a <= n; ++a)
      if ((a <= k) != complement) sum += kTwoSeat[n][a];
    return Percent(complement ? 10000 - sum : sum);
  }
  // More cards out than one unseen hand of twelve holds: the twelve-card row stands in, from the first
  // limit that a split of n can reach.
  if (k >= 12) return 100.0f;
  if (n <= 14) {
    switch (k) {
      case 7:
        return Percent(T(7));
      case 8:
        return Percent(T(7) + T(8));
      case 9:
        return Percent(T(7) + T(8) + T(9));
      case 10:
        return Percent(10000 - T(12) - T(11));
      case 11:
        return Percent(10000 - T(12));
      default:
        return 0.0f;
    }
  }
  if (n <= 16) {
    switch (k) {
      case 8:
        return Percent(T(8));
      case 9:
        return Percent(T(8) + T(9));
      case 10:
        return Percent(10000 - T(11) - T(12));
      case 11:
        return Percent(10000 - T(12));
      default:
        return 0.0f;
    }
  }
  if (n <= 18) {
    if (k == 9) return Percent(T(9));
    if (k == 10) return Percent(10000 - T(11) - T(12));
    if (k == 11) return Percent(10000 - T(12));
    return 0.0f;
  }
  if (n <= 20) {
    if (k == 10) return Percent(T(10));
    if (k == 11) return Percent(10000 - T(12));
    return 0.0f;
  }
  if (n <= 22) return k == 11 ? Percent(T(11)) : 0.0f;
  return 0.0f;
}
