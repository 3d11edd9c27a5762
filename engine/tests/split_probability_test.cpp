// Split probabilities: every table cell against the binomial formula, the known answers of the
// cumulative look-ups, and the alert for arguments outside the tables.
#include "engine/split_probability.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/tests/engine_fixture.h"
#include "tests/support/fake_services.h"

namespace {

// Builds the binomial coefficient by multiplying before dividing: after step i the value is
// C(n-k+i, i), a whole number, so no fraction builds up. Choose(12, 2) goes 11, then 11 * 12 / 2 =
// 66. Out-of-range k gives 0, which makes a split with more than 12 cards in one seat impossible.
long double Choose(int n, int k) {
  if (k < 0 || k > n) return 0;
  long double value = 1;
  for (int i = 1; i <= k; ++i) value = value * (n - k + i) / i;
  return value;
}

// The chance of the unordered split in percent, straight from the formula.
long double ThreeSeatPercent(int a, int b, int c) {
  // Counts how many ways the parts can be dealt to three named seats: 1, 3 or 6. Only neighbours
  // are compared, so the caller must pass a >= b >= c.
  const int orderings = (a == b && b == c) ? 1 : (a == b || b == c) ? 3 : 6;
  // For 2-0-0 this is 3 * 66 / 630 * 100 = 31.43 percent.
  return orderings * Choose(12, a) * Choose(12, b) * Choose(12, c) / Choose(36, a + b + c) * 100;
}

// The first seat gets a of the n cards and the other n - a; an uneven split counts twice because
// either seat may hold the longer part. For n = 2, a = 1 it is 144 / 276, or 52.17 percent.
long double TwoSeatPercent(int n, int a) {
  return (2 * a == n ? 1 : 2) * Choose(12, a) * Choose(12, n - a) / Choose(24, n) * 100;
}

class SplitProbabilityTest : public ::testing::Test {
 protected:
  TrickEngine engine;
};

TEST_F(SplitProbabilityTest, EveryThreeSeatCellIsTheFormulaRoundedToTwoDecimals) {
  int cells = 0;
  for (int n = 2; n <= kSplitMaxThreeSeat; ++n) {
    for (int a = 0; a <= 12; ++a)
      for (int b = 0; b <= a; ++b) {
        // The third part follows from the other two. Dropping c > b leaves a >= b >= c, so each
        // unordered split is visited once: for n = 4, a = 2, b = 0 would give c = 2 and is
        // skipped, as 2-2-0 already covers it.
        const int c = n - a - b;
        if (c < 0 || c > b) continue;
        // The tables hold whole hundredths of a percent, hence the extra factor of 100 and the
        // exact integer comparison.
        EXPECT_EQ(SplitTableThreeSeats(a, b, c), std::llround(ThreeSeatPercent(a, b, c) * 100))
            << a << "-" << b << "-" << c;
        ++cells;
      }
  }
  // Keeps the test from passing on loops that visit few or no cells, for instance after a change
  // to kSplitMaxThreeSeat.
  EXPECT_GT(cells, 300);
  EXPECT_EQ(SplitTableThreeSeats(13, 0, 0), 0);
  EXPECT_EQ(SplitTableThreeSeats(1, 2, 0), 0);  // not an unordered split
}

TEST_F(SplitProbabilityTest, EveryTwoSeatCellIsTheFormulaRoundedToTwoDecimals) {
  // a is the longer part, so it starts at half of n rounded up: 3 for n = 5.
  for (int n = 2; n <= 12; ++n)
    for (int a = (n + 1) / 2; a <= n; ++a)
      EXPECT_EQ(SplitTableTwoSeats(n, a), std::llround(TwoSeatPercent(n, a) * 100)) << n << ": " << a;
}

TEST_F(SplitProbabilityTest, TellingRowsOfTheTables) {
  struct Row {
    int a, b, c, hundredths;
  };
  // Literal values, independent of the helpers above, so a mistake in the formula cannot hide
  // here. Only the first element names its type; the list type is deduced from it.
  for (const Row& r : {Row{2, 0, 0, 3143},
                       {1, 1, 0, 6857},
                       {3, 0, 0, 924},
                       {2, 1, 0, 6655},
                       {1, 1, 1, 2420},
                       {4, 0, 0, 252},
                       {3, 1, 0, 2689},
                       {2, 2, 0, 2218},
                       {2, 1, 1, 4840},
                       {5, 0, 0, 63},
                       {3, 2, 0, 2311},
                       {2, 2, 1, 4160},
                       {6, 0, 0, 14},
                       {3, 2, 1, 5367},
                       {2, 2, 2, 1476},
                       {7, 0, 0, 3},
                       {4, 2, 1, 2818},
                       {3, 3, 1, 2087},
                       {3, 2, 2, 3444}})
    EXPECT_EQ(SplitTableThreeSeats(r.a, r.b, r.c), r.hundredths) << r.a << "-" << r.b << "-" << r.c;
  struct TwoRow {
    int n, a, hundredths;
  };
  // The 12-0 split has a chance of about 0.00007 percent and rounds to 0, while 11-1 at about
  // 0.011 percent rounds to 1.
  for (const TwoRow& r : {TwoRow{2, 2, 4783},
                          {2, 1, 5217},
                          {3, 3, 2174},
                          {3, 2, 7826},
                          {4, 4, 932},
                          {4, 3, 4969},
                          {4, 2, 4099},
                          {12, 12, 0},
                          {12, 11, 1},
                          {12, 10, 32},
                          {12, 9, 358},
                          {12, 8, 1812},
                          {12, 7, 4639},
                          {12, 6, 3157}})
    EXPECT_EQ(SplitTableTwoSeats(r.n, r.a), r.hundredths) << r.n << ": " << r.a;
}

TEST_F(SplitProbabilityTest, KnownAnswersOfTheLookUps) {
  struct Case {
    const char* name;
    // Pointers to EngineRoot members convert implicitly to this type because TrickEngine derives
    // from it.
    float (TrickEngine::*lookUp)(std::int16_t, std::int16_t);
    int n, k;
    float expected;
  };
  // k limits the longest holding, so SplitProbability2(3, 2) adds 2-1-0 and 1-1-1: 66.55 + 24.20 =
  // 90.75. With k = 1, four cards cannot fit into three seats and the answer is 0.
  // SplitProbability2Sum differs: (4, 2) gives 48.40, the 2-1-1 cell alone, where
  // SplitProbability2 adds 2-2-0 and gives 70.58.
  const Case cases[] = {
      {"2", &EngineRoot::SplitProbability2, 2, 1, 68.57f},
      {"2", &EngineRoot::SplitProbability2, 3, 1, 24.20f},
      {"2", &EngineRoot::SplitProbability2, 3, 2, 90.75f},
      {"2", &EngineRoot::SplitProbability2, 3, 3, 100.0f},
      {"2", &EngineRoot::SplitProbability2, 4, 1, 0.0f},
      {"2", &EngineRoot::SplitProbability2, 4, 2, 70.58f},
      {"2", &EngineRoot::SplitProbability2, 4, 3, 97.48f},
      {"2", &EngineRoot::SplitProbability2, 7, 3, 55.31f},
      {"2", &EngineRoot::SplitProbability2, 10, 3, 0.0f},
      {"2", &EngineRoot::SplitProbability2, 1, 5, 100.0f},
      {"2", &EngineRoot::SplitProbability2, 20, 12, 100.0f},
      {"3", &EngineRoot::SplitProbability3, 2, 1, 52.17f},
      {"3", &EngineRoot::SplitProbability3, 4, 2, 40.99f},
      {"3", &EngineRoot::SplitProbability3, 3, 1, 0.0f},
      {"3", &EngineRoot::SplitProbability3, 12, 6, 31.57f},
      {"3", &EngineRoot::SplitProbability3, 14, 7, 46.39f},
      {"3", &EngineRoot::SplitProbability3, 13, 8, 64.51f},
      {"3", &EngineRoot::SplitProbability3, 13, 10, 99.99f},
      {"3", &EngineRoot::SplitProbability3, 16, 9, 21.70f},
      {"3", &EngineRoot::SplitProbability3, 25, 12, 100.0f},
      {"3", &EngineRoot::SplitProbability3, 25, 11, 0.0f},
      {"3", &EngineRoot::SplitProbability3, 21, 11, 0.01f},
      {"3", &EngineRoot::SplitProbability3, 1, 9, 100.0f},
      {"S", &EngineRoot::SplitProbability2Sum, 3, 2, 66.55f},
      {"S", &EngineRoot::SplitProbability2Sum, 1, 7, 100.0f},
      {"S", &EngineRoot::SplitProbability2Sum, 2, 1, 0.0f},
      {"S", &EngineRoot::SplitProbability2Sum, 4, 2, 48.40f},
      {"S", &EngineRoot::SplitProbability2Sum, 5, 3, 89.92f},
      {"S", &EngineRoot::SplitProbability2Sum, 7, 3, 34.44f},
      {"S", &EngineRoot::SplitProbability2Sum, 8, 3, 0.0f},
      {"S", &EngineRoot::SplitProbability2Sum, 4, 3, 97.48f},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ((engine.*c.lookUp)(static_cast<std::int16_t>(c.n), static_cast<std::int16_t>(c.k)),
                    c.expected)
        << c.name << "(" << c.n << ", " << c.k << ")";
  // A single card with a larger limit, such as (1, 5), must answer 100 without an alert, unlike
  // (4, 5) in the alert test.
  EXPECT_TRUE(TestServices().alerts.empty());
}

// Whichever way a cumulative chance is summed, it stays within rounding of the exact one, grows with the
// limit and reaches 100.
TEST_F(SplitProbabilityTest, CumulativeChancesFollowTheFormula) {
  for (int n = 2; n <= kSplitMaxThreeSeat; ++n) {
    float previous = 0.0f;
    for (int k = 1; k <= n; ++k) {
      long double exact = 0;
      for (int a = 0; a <= std::min(k, 12); ++a)
        for (int b = 0; b <= a; ++b)
          if (n - a - b >= 0 && n - a - b <= b) exact += ThreeSeatPercent(a, b, n - a - b);
      const float p = engine.SplitProbability2(static_cast<std::int16_t>(n), static_cast<std::int16_t>(k));
      // Each cell may be off by 0.005 through rounding, so ten of them can add up to 0.05.
      EXPECT_NEAR(p, static_cast<double>(exact), 0.05) << "(" << n << ", " << k << ")";
      // Equality is allowed because limits too small for any split all give 0, as for n = 10 with
      // k from 1 to 3.
      EXPECT_GE(p, previous) << "(" << n << ", " << k << ")";
      previous = p;
    }
    // After the last pass k equals n and every split is included, so the tolerance of 0.05 no
    // longer applies.
    EXPECT_FLOAT_EQ(previous, 100.0f);
  }
  for (int n = 2; n <= 12; ++n) {
    for (int k = 1; k <= n; ++k) {
      long double exact = 0;
      // Below half of n the loop does not run and the exact chance stays 0, as for n = 5, k = 2.
      for (int a = (n + 1) / 2; a <= k; ++a) exact += TwoSeatPercent(n, a);
      EXPECT_NEAR(engine.SplitProbability3(static_cast<std::int16_t>(n), static_cast<std::int16_t>(k)),
                  static_cast<double>(exact), 0.05)
          << "(" << n << ", " << k << ")";
    }
  }
  EXPECT_TRUE(TestServices().alerts.empty());
}

TEST_F(SplitProbabilityTest, ArgumentsOutsideTheTablesShowTheProgrammingAlert) {
  struct Case {
    float (TrickEngine::*lookUp)(std::int16_t, std::int16_t);
    int n, k;
    const char* text;
  };
  // Covers a limit above n, a card count too large or 0, and a limit of 0 or below.
  // SplitProbability2Sum reports under the same text as SplitProbability2, and the wording is
  // compared exactly.
  const Case cases[] = {
      {&EngineRoot::SplitProbability2, 4, 5, "Programierungsfehler: Wkt 2"},
      {&EngineRoot::SplitProbability2, 27, 3, "Programierungsfehler: Wkt 2"},
      {&EngineRoot::SplitProbability2, 0, 1, "Programierungsfehler: Wkt 2"},
      {&EngineRoot::SplitProbability2, 5, 0, "Programierungsfehler: Wkt 2"},
      {&EngineRoot::SplitProbability2Sum, 6, 7, "Programierungsfehler: Wkt 2"},
      {&EngineRoot::SplitProbability3, 27, 12, "Programierungsfehler: Wkt 3"},
      {&EngineRoot::SplitProbability3, 13, 14, "Programierungsfehler: Wkt 3"},
      {&EngineRoot::SplitProbability3, 6, -1, "Programierungsfehler: Wkt 3"},
  };
  for (const Case& c : cases) {
    // Emptied for each case so that the count of one below belongs to this call.
    TestServices().alerts.clear();
    // -1 cannot be mistaken for a chance, whereas 0 is a valid answer.
    EXPECT_FLOAT_EQ((engine.*c.lookUp)(static_cast<std::int16_t>(c.n), static_cast<std::int16_t>(c.k)), -1.0f)
        << c.n << ", " << c.k;
    // ASSERT ends the test here when the count is wrong, so the list is never indexed while empty.
    ASSERT_EQ(TestServices().alerts.size(), 1u) << c.n << ", " << c.k;
    EXPECT_EQ(TestServices().alerts[0].text, c.text);
    EXPECT_EQ(TestServices().alerts[0].icon, AlertIcon::Stop);
  }
  EXPECT_FLOAT_EQ(engine.SplitProbabilityStub(1, 2, 3, 4), -1.0f);
}

}  // namespace
