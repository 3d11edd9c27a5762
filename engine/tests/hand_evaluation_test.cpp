// Hand evaluation: the trick estimate of a plain suit (sure and probable tricks, the As and 10 share, the
// split correction), the full evaluation's trump entry, the rungs of the quality classes, the compulsory
// solos, and a table of hands per solo evaluator with their quality classes.
#include <ostream>

#include "engine/tests/judgement_fixture.h"

// Estimates compare word by word in the tests.
bool operator==(const TrickEstimate& a, const TrickEstimate& b) {
  return a.sure == b.sure && a.sureHigh == b.sureHigh && a.probable == b.probable &&
         a.probableHigh == b.probableHigh;
}
std::ostream& operator<<(std::ostream& out, const TrickEstimate& e) {
  return out << "{" << e.sure << ", " << e.sureHigh << ", " << e.probable << ", " << e.probableHigh << "}";
}

namespace {

class HandEvaluationTest : public JudgementTest {
 protected:
  // The seat's estimate of a plain class after the hand was dealt for the running kind.
  TrickEstimate Estimate(int seat, int cardClass) {
    const std::int16_t* words = &engine.image.seats[seat].row[kRowTrickEstimates + 4 * cardClass];
    return TrickEstimate{words[0], words[1], words[2], words[3]};
  }
  // The cards in the seat's places with their rank masks, unsorted: the evaluators sort for their kind.
  EngineSeatBlock& Hand(int seat, std::string_view cards) {
    EngineSeatBlock& block = engine.image.seats[seat];
    const std::vector<std::int16_t> list = Cards(cards);
    for (int p = 0; p < kHandPlaces; ++p)
      block.hand[p] = p < static_cast<int>(list.size()) ? static_cast<std::uint8_t>(list[p]) : 0;
    engine.ComputeRankMasks(block);
    return block;
  }
};

struct EstimateCase {
  const char* name;
  const char* played;  // cards out of play before the deal
  const char* pik;     // the seat's Pik cards (the rest of its hand is trumps)
  TrickEstimate pikEstimate;
};

TEST_F(HandEvaluationTest, TrickEstimateOfAPlainSuit) {
  const EstimateCase cases[] = {
      {"a single As is probable, not sure", "", "PA", {0, 0, 1, 1}},
      {"As-As-10 are three sure tricks", "", "PA PA PT", {3, 3, 3, 3}},
      {"the walk stops below a card whose twin is out", "", "PA PK", {1, 1, 1, 1}},
      {"a lone As with its twin gone is sure; the König below the out 10s is not",
       "PA",
       "PA PK",
       {1, 1, 1, 1}},
      {"both 10s gone: the König follows the As, the 10s lift the As-10 share",
       "PA PT PT",
       "PA PK",
       {1, 1, 2, 2}},
      {"no As: nothing", "", "PK PK P9", {0, 0, 0, 0}},
      {"Asse and 10s draw the three cards out: the nine wins too", "", "PA PA PT PT P9", {5, 4, 5, 4}},
  };
  for (const EstimateCase& c : cases) {
    SCOPED_TRACE(c.name);
    ClearPlayed();
    MarkPlayed(c.played);
    DealHand(engine, 1, std::string(c.pik) + " XD XD KA");
    EXPECT_EQ(Estimate(1, kPik), c.pikEstimate);
    EXPECT_EQ(Estimate(1, kKreuz), (TrickEstimate{0, 0, 0, 0}));
  }

  // Where the soloist always leads, every probable trick is counted as sure.
  ClearPlayed();
  rules.settings.soloistLeads = 1;
  DealHand(engine, 1, "PA XD");
  EXPECT_EQ(Estimate(1, kPik), (TrickEstimate{1, 1, 1, 1}));
}

TEST_F(HandEvaluationTest, AdjustmentBySplitAndSeats) {
  EngineSeatBlock& block = engine.image.seats[1];
  DealHand(engine, 1, "PA PK P9 XD");
  EXPECT_EQ(engine.AdjustTrickEstimate(2, 2, 3, block, kPik), 3);  // the estimate reaches the cards out
  EXPECT_EQ(engine.AdjustTrickEstimate(0, 5, 3, block, kPik), 0);
  EXPECT_EQ(engine.AdjustTrickEstimate(1, 5, 3, block, kPik), 1);  // no 10 and cards out for every seat
  // Only one seat may still hold Pik: every card of the suit comes through; two seats: the estimate stays.
  for (int s : {0, 2, 3}) Likelihood(s, kPik) = 100;
  EXPECT_EQ(engine.AdjustTrickEstimate(1, 5, 3, block, kPik), 3);
  Likelihood(2, kPik) = 0;
  EXPECT_EQ(engine.AdjustTrickEstimate(1, 5, 3, block, kPik), 1);
  // A likely split: two sure tricks against three cards out bring the whole suit for a light seat.
  for (int s : {0, 2, 3}) Likelihood(s, kPik) = 0;
  SetStrength(1, 1);
  EXPECT_EQ(engine.AdjustTrickEstimate(2, 3, 4, block, kPik), 4);  // 3 cards: no seat holds more than 2
  SetStrength(1, 4);
  EXPECT_EQ(engine.AdjustTrickEstimate(2, 3, 4, block, kPik), 4);
  EXPECT_EQ(engine.AdjustTrickEstimate(2, 6, 4, block, kPik), 2);
}

TEST_F(HandEvaluationTest, FullEvaluationWritesTheTrumpEntry) {
  engine.image.play.seatToMove = 1;
  DealHand(engine, 1, "HT HT XD XD PD PD PA PA");
  EngineSeatBlock& block = engine.image.seats[1];
  const std::int16_t* trumpEntry = &block.row[kRowTrumpAnalysis];
  EXPECT_EQ(trumpEntry[0], 0);  // the deal's evaluation is without it
  std::int16_t sure = 0, probable = 0, trumps = 0, rounds = 0;
  engine.AnalyseTrumps(1, sure, probable, trumps, rounds);
  const std::int16_t value = engine.EvaluateHand(block, kKaro, kKindNormal, 1, true);
  EXPECT_GT(sure, 0);
  EXPECT_EQ(trumpEntry[0], sure);
  EXPECT_EQ(trumpEntry[2], probable);
  EXPECT_EQ(value, engine.KindValue(probable, 6, rounds, 1));
  EXPECT_EQ(trumpEntry[1], value);
  EXPECT_EQ(trumpEntry[3], value);
  // The total adds the trump entry, its kind value in tenths to the As-10 words.
  TrickEstimate total;
  engine.SumClassEstimates(total, block);
  EXPECT_EQ(total.sure, 2 + sure);
  EXPECT_EQ(total.sureHigh, 2 + value / 10);
  EXPECT_EQ(total.probable, 2 + probable);
  engine.EvaluateHand(block, kKaro, kKindNormal, 1, false);
  EXPECT_EQ(trumpEntry[0], 0);
  EXPECT_EQ(trumpEntry[1], 0);
}

TEST_F(HandEvaluationTest, QualityClassRungs) {
  const std::int16_t better[][2] = {{8, 8}, {16, 8}, {24, 16}, {32, 24}, {0, 32}, {40, 32}};
  for (const auto& step : better) EXPECT_EQ(engine.StepQualityClass(step[0], 1), step[1]) << step[0];
  const std::int16_t worse[][2] = {{8, 16}, {16, 24}, {24, 32}, {32, 0}, {0, 0}, {40, 0}};
  for (const auto& step : worse) EXPECT_EQ(engine.StepQualityClass(step[0], -1), step[1]) << step[0];
  EXPECT_EQ(engine.StepQualityClass(24, 0), 24);
}

TEST_F(HandEvaluationTest, CompulsorySoloPressure) {
  EngineSeatBlock& block = engine.image.seats[1];
  SetStrength(1, 16);
  rules.settings.compulsorySolos = 1;
  rules.settings.compulsorySoloCount = 2;
  engine.image.seriesLength = 40;
  engine.image.gamesPlayed = 20;
  block.row[kRowLead] = 1;
  // Two solos to play and 20 games left: fewer than 12 a solo.
  EXPECT_TRUE(engine.ShouldPlaySoloNow(block, 1));
  engine.image.solosPlayed[1] = 1;  // one left: the second half of the series presses
  EXPECT_FALSE(engine.ShouldPlaySoloNow(block, 1));
  engine.image.gamesPlayed = 21;
  EXPECT_TRUE(engine.ShouldPlaySoloNow(block, 1));
  block.row[kRowLead] = 0;  // only with the lead
  EXPECT_FALSE(engine.ShouldPlaySoloNow(block, 1));
  block.row[kRowLead] = 1;
  engine.image.seriesLength = -1;  // an open series
  EXPECT_FALSE(engine.ShouldPlaySoloNow(block, 1));
  engine.image.seriesLength = 40;
  SetStrength(1, 12);
  EXPECT_FALSE(engine.ShouldPlaySoloNow(block, 1));
}

// --- The solo evaluators. Seat 0 leads the first trick, seat 1 does not; strength codes as named.

enum class Evaluator { kOneRank, kTwoRank, kThreeRank, kSuit, kPureSuit, kRankSuit, kNoTrump };

struct SoloCase {
  const char* name;
  Evaluator evaluator;
  std::int32_t kind;
  std::int32_t trumpSuit;
  const char* hand;
  int seat;
  int strength;
  bool full;
  std::int16_t quality;
};

TEST_F(HandEvaluationTest, SoloEvaluatorsTable) {
  constexpr Evaluator kOne = Evaluator::kOneRank;
  constexpr Evaluator kTwo = Evaluator::kTwoRank;
  constexpr Evaluator kThree = Evaluator::kThreeRank;
  constexpr Evaluator kSuit = Evaluator::kSuit;
  constexpr Evaluator kPure = Evaluator::kPureSuit;
  constexpr Evaluator kRank = Evaluator::kRankSuit;
  constexpr Evaluator kNone = Evaluator::kNoTrump;
  const SoloCase cases[] = {
      // Damensolo: t trump tricks from the Kreuz and Pik Damen, m = t + the plain tricks.
      {"Damen: t 3, six sure Asse: m 9", kOne, kKindDamenSolo, 4, "XD XD PD PD KA KA HA HA XA XA P9 P9", 1, 2,
       false, 24},
      {"Damen: m 10", kOne, kKindDamenSolo, 4, "XD XD PD PD KA KA HA HA XA XA PA P9", 1, 2, false, 16},
      {"Damen: eight Damen and four Asse", kOne, kKindDamenSolo, 4, "XD XD PD PD HD HD KD KD KA KA HA HA", 1,
       2, false, 8},
      {"Damen: m 8 with the lead, normal", kOne, kKindDamenSolo, 4, "XD XD PD PD KA KA HA HA XA X9 P9 P9", 0,
       2, false, 32},
      {"Damen: m 8 with the lead, careful, must play", kOne, kKindDamenSolo, 4,
       "XD XD PD PD KA KA HA HA XA X9 P9 P9", 0, 3, true, 40},
      {"Damen: m 8 without the lead, t 3, must play", kOne, kKindDamenSolo, 4,
       "XD XD PD PD KA KA HA HA XA X9 P9 P9", 1, 2, true, 40},
      {"Damen: m 8 without the lead, t 3", kOne, kKindDamenSolo, 4, "XD XD PD PD KA KA HA HA XA X9 P9 P9", 1,
       2, false, 0},
      {"Damen: two Damen are no solo", kOne, kKindDamenSolo, 4, "XD XD KA KA HA HA XA XA PA PA KT KT", 0, 2,
       true, 0},
      // Damen-Buben: the Damen above the Buben.
      {"Damen-Buben: ten trumps", kTwo, kKindDamenBubenSolo, 4, "XD XD PD PD HD HD KD KD XB XB KA KA", 1, 2,
       false, 16},
      {"Damen-Buben: seven with all four high Damen, one loser", kTwo, kKindDamenBubenSolo, 4,
       "XD XD PD PD XB XB HB KA KA HA HA XA", 1, 2, false, 16},
      {"Damen-Buben: seven, must play", kTwo, kKindDamenBubenSolo, 4, "XD XD PD PD XB XB HB KA KA HA HA XA",
       1, 2, true, 24},
      {"Damen-Buben: six with the lead, normal", kTwo, kKindDamenBubenSolo, 4,
       "XD XD PD PD XB XB KA KA HA HA PA PA", 0, 2, false, 24},
      {"Damen-Buben: six with the lead, careful: no loser lifts the 0", kTwo, kKindDamenBubenSolo, 4,
       "XD XD PD PD XB XB KA KA HA HA PA PA", 0, 3, false, 32},
      {"Damen-Buben: six, careful, Asse in two suits", kTwo, kKindDamenBubenSolo, 4,
       "XD XD PD PD XB XB KA KA HA HA K9 K9", 0, 3, false, 0},
      {"Damen-Buben: six without the lead", kTwo, kKindDamenBubenSolo, 4,
       "XD XD PD PD XB XB KA KA HA HA PA PA", 1, 2, false, 0},
      // Damen-Buben-König.
      {"D-B-K: nine with six Damen", kThree, kKindDameBubeKoenigSolo, 4,
       "XD XD PD PD HD HD XB XB XK KA KA HA", 1, 2, false, 16},
      {"D-B-K: nine with six Damen, with the lead", kThree, kKindDameBubeKoenigSolo, 4,
       "XD XD PD PD HD HD XB XB XK KA KA HA", 0, 2, false, 8},
      {"D-B-K: twelve with five Damen and a Kreuz Dame", kThree, kKindDameBubeKoenigSolo, 4,
       "XD PD PD HD KD XB XB PB XK XK PK PK", 1, 2, false, 8},
      {"D-B-K: twelve with five Damen, no Kreuz Dame", kThree, kKindDameBubeKoenigSolo, 4,
       "PD PD HD HD KD XB XB PB XK XK PK PK", 1, 2, false, 16},
      {"D-B-K: eight trumps", kThree, kKindDameBubeKoenigSolo, 4, "XD XD PD PD XB XB XK XK KA KA HA HA", 0, 2,
       true, 0},
      // Farbsolo (Karo): Herz 10s and Damen.
      {"Farb: twelve trumps, ten Damen and Herz 10s", kSuit, kKindSuitSolo, kKaro,
       "HT HT XD XD PD PD HD HD KD KD XB XB", 1, 2, false, 16},
      {"Farb: twelve trumps, T 7 with three high", kSuit, kKindSuitSolo, kKaro,
       "HT XD XD PD PD HD HD XB XB PB KA KB", 1, 2, false, 16},
      {"Farb: twelve trumps, T 7 with two high", kSuit, kKindSuitSolo, kKaro,
       "HT XD PD PD HD HD KD XB XB PB KA KT", 1, 2, false, 24},
      {"Farb: nine trumps, one loser", kSuit, kKindSuitSolo, kKaro, "HT HT XD XD PD PD XB PB KA HA HA PA", 1,
       2, false, 32},
      {"Farb: nine trumps with the lead", kSuit, kKindSuitSolo, kKaro, "HT HT XD XD PD PD XB PB KA HA HA PA",
       0, 2, false, 24},
      {"Farb: eight trumps", kSuit, kKindSuitSolo, kKaro, "HT HT XD XD PD PD XB PB HA HA PA PA", 0, 2, true,
       0},
      // Reines Farbsolo (Kreuz).
      {"pure: seven with both Asse and a 10", kPure, kKindPureSuitSolo, kKreuz,
       "XA XA XT X9 X9 XB XD KA KA HA HA PA", 1, 2, false, 8},
      {"pure: six with one As and a 10, three losers", kPure, kKindPureSuitSolo, kKreuz,
       "XA XT X9 X9 XB XD KA KA HA H9 P9 P9", 1, 2, false, 16},
      {"pure: six with one As and a 10, two losers", kPure, kKindPureSuitSolo, kKreuz,
       "XA XT X9 X9 XB XD KA KA HA HA P9 P9", 1, 2, false, 32},
      {"pure: four trumps", kPure, kKindPureSuitSolo, kKreuz, "XA XA XT XT KA KA HA HA PA PA P9 P9", 0, 2,
       true, 0},
      // Farb-Bubensolo (Herz): the Buben above the Herz.
      {"Farb-Buben: eleven trumps", kRank, kKindSuitBubenSolo, kHerz, "XB PB PB HB HB HA HA HT HT HK HK KA",
       1, 2, false, 8},
      {"Farb-Buben: seven with six Buben", kRank, kKindSuitBubenSolo, kHerz,
       "XB XB PB PB HB HB HA KA KA PA PA XA", 1, 2, false, 32},
      {"Farb-Buben: seven with six Buben, with the lead", kRank, kKindSuitBubenSolo, kHerz,
       "XB XB PB PB HB HB HA KA KA PA PA XA", 0, 2, false, 24},
      {"Farb-Buben: seven with four low Buben, with the lead", kRank, kKindSuitBubenSolo, kHerz,
       "XB PB HB HB HA HA HT KA KA PA PA XA", 0, 2, false, 32},
      {"Farb-Buben: seven with four low Buben", kRank, kKindSuitBubenSolo, kHerz,
       "XB PB HB HB HA HA HT KA KA PA PA XA", 1, 2, false, 0},
      // Fleischloser.
      {"Fleischloser: twelve probable tricks with the lead", kNone, kKindFleischloser, 4,
       "XA XA XT XT XK XK PA PA PT PT HA HA", 0, 2, false, 8},
      {"Fleischloser: every suit covered, eight sure", kNone, kKindFleischloser, 4,
       "KA KA K9 HA HA H9 PA PA P9 XA XA X9", 1, 2, false, 24},
      {"Fleischloser: a suit without an As", kNone, kKindFleischloser, 4,
       "KA KA K9 HA HA H9 PA PA P9 XK XK X9", 1, 2, false, 0},
  };
  for (const SoloCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetStrength(c.seat, c.strength);
    EngineSeatBlock& block = Hand(c.seat, c.hand);
    const GameKindRecord kind{c.trumpSuit, c.kind};
    const auto seat = static_cast<std::int16_t>(c.seat);
    const std::int16_t* row = block.row;
    std::int16_t got = -1;
    switch (c.evaluator) {
      case Evaluator::kOneRank:
        got = engine.RateOneRankSolo(row[kRowRankMasks + 2], row[kRowRankCounts + 2], block, kind, c.full,
                                     seat);
        break;
      case Evaluator::kTwoRank:
        got = engine.RateTwoRankSolo(row[kRowRankMasks + 2], row[kRowRankCounts + 2], row[kRowRankMasks + 3],
                                     row[kRowRankCounts + 3], block, kind, c.full, seat);
        break;
      case Evaluator::kThreeRank:
        got = engine.RateThreeRankSolo(block, kind, c.full, seat);
        break;
      case Evaluator::kSuit:
        got = engine.RateSuitSolo(block, kind, c.full, seat);
        break;
      case Evaluator::kPureSuit:
        got = engine.RatePureSuitSolo(block, kind, c.full, seat);
        break;
      case Evaluator::kRankSuit:
        got = engine.RateRankSuitSolo(row[kRowRankMasks + 3], row[kRowRankCounts + 3], block, kind, c.full,
                                      seat);
        break;
      case Evaluator::kNoTrump:
        engine.SortAndCountHand(block, kHandPlaces, kind.trumpSuit, kind.flags, seat);
        got = engine.RateNoTrumpKind(block, kind, 0, seat);
        break;
    }
    EXPECT_EQ(got, c.quality);
  }
}

TEST_F(HandEvaluationTest, WithoutNinesTheTablesReadOneTrumpMore) {
  rules.settings.withoutNines = 1;
  // A reines Farbsolo of four trumps reads as five without nines: no solo, whatever else the hand holds.
  EngineSeatBlock& block = Hand(0, "XA XA XT XT KA KA HA HA PA PA");
  const GameKindRecord kind{kKreuz, kKindPureSuitSolo};
  EXPECT_EQ(engine.RatePureSuitSolo(block, kind, true, 0), 0);
  // The sorted hand of ten cards leaves the two top places empty.
  int cards = 0;
  for (int c = 0; c < kClassCount; ++c) cards += block.row[kRowClassCounts + c];
  EXPECT_EQ(cards, 10);
  EXPECT_EQ(block.hand[10], 0);
  EXPECT_EQ(block.hand[11], 0);
  // Five trumps read as six: a solo for a hand without losers.
  Hand(0, "XA XA XT XT XK KA KA HA HA PA");
  EXPECT_EQ(engine.RatePureSuitSolo(block, kind, false, 0), 8);
}

}  // namespace
