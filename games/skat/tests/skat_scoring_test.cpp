// Finished Skat games, each worked out by hand from the rules, booked into a fresh score list: the value,
// the entry, the sums and rated sums, and the human's money at one cent per point.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "frame/blocks.h"
#include "games/skat/tests/skat_score_test_support.h"

namespace {

struct Points {
  std::int16_t p0, p1, p2;
};
struct Tricks {
  bool t0, t1, t2;
};

SkatFinishedGame Game(std::int16_t word, std::int16_t declarer, std::int16_t bid, const char* cards, Points p,
                      Tricks t) {
  SkatFinishedGame g;
  g.word = static_cast<std::uint16_t>(word);
  g.declarer = declarer;
  g.bid = bid;
  NaturalCards(cards, g.declarerCards);
  g.points.cardPoints[0] = p.p0;
  g.points.cardPoints[1] = p.p1;
  g.points.cardPoints[2] = p.p2;
  g.points.tookTrick[0] = t.t0;
  g.points.tookTrick[1] = t.t1;
  g.points.tookTrick[2] = t.t2;
  g.points.handGame = (word & (kDeclareHand | kDeclareNullHand | kDeclareNullOuvertHand)) != 0;
  for (int i = 10; i < 12; ++i)
    g.points.skatPoints =
        static_cast<std::int16_t>(g.points.skatPoints + NaturalCardPoints(g.declarerCards[i]));
  g.declared = true;
  return g;
}

SkatFinishedGame Ramsch(Points p, Tricks t, std::int16_t lastTrickWinner = 0) {
  SkatFinishedGame g = Game(kDeclareRamsch, 0, 17, "", p, t);
  g.lastTrickWinner = lastTrickWinner;
  return g;
}

SkatFinishedGame NullGame(std::int16_t word, std::int16_t bid, bool declarerTookTrick) {
  return Game(word, 0, bid, "", {0, 0, 0}, {declarerTookTrick, true, false});
}

SkatScoringRules Rules() { return SkatScoringRules{}; }
SkatScoringRules With(bool SkatScoringRules::*option) {
  SkatScoringRules r;
  r.*option = true;
  return r;
}

SkatScoringRules GrandOuvertAt(std::int16_t value) {
  SkatScoringRules r;
  r.grandOuvertValue = value;
  return r;
}

struct Expect {
  std::int16_t values[3];
  std::int16_t won;
  std::int32_t sums[3];
  std::int32_t rated[3];
  std::int32_t money;  // the human's (seat 0) cents at one cent per point
};

struct FinishedGameCase {
  const char* name;
  SkatFinishedGame game;
  SkatScoringRules rules;
  SkatDoublings doublings;
  Expect expect;
};

// Cards of the declarer as dealt: ten cards, then the Skat.
constexpr const char* kKreuzWith2 = "XB PB XA XT X9 HA HT PA K7 K8 / H7 P7";
constexpr const char* kPikWithout2 = "HB PA PT PK P9 P8 HA KA XA X7 / K7 K8";
constexpr const char* kKreuzWith1 = "XB XA XT X9 HA HT PA K7 K8 H7 / P7 P8";
constexpr const char* kKaroWith1 = "XB KA KT K9 HA HT PA PT XA XT / K7 K8";
constexpr const char* kGrandOuvertWith4 = "XB PB HB KB XA XT PA PT HA HT / KA KT";

const FinishedGameCase kCases[] = {
    // Kreuz with 2 (Kreuz and Pik Bube, no Herz Bube) + 1 game = 3 x 12 = 36; 75 points win. Seat 0 +36,
    // rated +50; at one cent per point the declarer takes 36 from each opponent: +72.
    {"Kreuz with 2 won",
     Game(kDeclareKreuz, 0, 36, kKreuzWith2, {75, 45, 0}, {1, 1, 0}),
     Rules(),
     {},
     {{36, 0, 0}, 1, {36, 0, 0}, {86, 0, 0}, 72}},
    // Seat 1 plays Pik without 2 (Herz Bube held) + 1 = 3 x 11 = 33 and makes 45: lost, twice: -66. Rated
    // -66 - 50 and +40 to each other seat. The human receives 66 from the declarer.
    {"Pik without 2 lost by seat 1",
     Game(kDeclarePik, 1, 33, kPikWithout2, {45, 75, 0}, {1, 1, 0}),
     Rules(),
     {},
     {{0, -66, 0}, 0, {0, -66, 0}, {40, -116, 40}, 66}},
    // Herz Hand with 1: 2 + Hand = 3. The Skat (Karo 8, Pik König: 4 points) stays with the declarer of a
    // Hand game: 120 - 24 = 96, Schneider made: 4 x 10 = 40.
    {"Herz Hand Schneider made",
     Game(kDeclareHerz | kDeclareHand, 0, 30, "XB HA HT HK HD H9 PA PT KA X7 / K8 PK", {92, 24, 0},
          {1, 1, 0}),
     Rules(),
     {},
     {{40, 0, 0}, 1, {40, 0, 0}, {90, 0, 0}, 80}},
    // Grand Hand with 3 (4) + Hand 1 + Schneider announced 2 = 7 x 24 = 168; 94 reaches the announced
    // Schneider; the defenders took a trick, so no Schwarz.
    {"Grand Hand Schneider announced and made",
     Game(kDeclareGrand | kDeclareHand | kDeclareSchneider, 0, 48, "XB PB HB XA XT PA PT HA HT KA / X7 P8",
          {94, 26, 0}, {1, 1, 0}),
     Rules(),
     {},
     {{168, 0, 0}, 1, {168, 0, 0}, {218, 0, 0}, 336}},
    // Karo with 1 (2) + Hand 1 + Schneider 2 + Schwarz 2 announced = 7 x 9 = 63. 100 points, but the
    // defenders took a trick: the announced Schwarz is missed, lost: -126, halved for a Hand game: -63.
    {"Karo Hand Schwarz announced and missed",
     Game(kDeclareKaro | kDeclareHand | kDeclareSchneider | kDeclareSchwarz, 0, 18, kKaroWith1, {100, 20, 0},
          {1, 1, 0}),
     Rules(),
     {},
     {{-63, 0, 0}, 0, {-63, 0, 0}, {-113, 40, 40}, -126}},
    // The same lost Hand game counts double under the rule that lost Hand games count double: -126.
    {"Karo Hand Schwarz missed, lost Hand counts double",
     Game(kDeclareKaro | kDeclareHand | kDeclareSchneider | kDeclareSchwarz, 0, 18, kKaroWith1, {100, 20, 0},
          {1, 1, 0}),
     With(&SkatScoringRules::handLostDouble),
     {},
     {{-126, 0, 0}, 0, {-126, 0, 0}, {-176, 40, 40}, -252}},
    // Karo with 1 (2), every trick: + Schneider + Schwarz = 4 x 9 = 36.
    {"Karo Schwarz made",
     Game(kDeclareKaro, 0, 18, kKaroWith1, {120, 0, 0}, {1, 0, 0}),
     Rules(),
     {},
     {{36, 0, 0}, 1, {36, 0, 0}, {86, 0, 0}, 72}},
    // Herz without 1 (Pik Bube held, Kreuz Bube missing) = 2; 25 points: Schneider suffered, 3 x 10 = 30,
    // lost: -60.
    {"Herz without 1, declarer Schneider",
     Game(kDeclareHerz, 0, 18, "PB HA H9 H8 H7 P7 P8 K7 K8 X7 / X8 K9", {25, 95, 0}, {1, 1, 0}),
     Rules(),
     {},
     {{-60, 0, 0}, 0, {-60, 0, 0}, {-110, 40, 40}, -120}},
    // Grand with 1 (2); the declarer took no trick: Schneider and Schwarz suffered, 4 x 24 = 96, lost: -192.
    {"Grand with 1, declarer Schwarz",
     Game(kDeclareGrand, 0, 18, "XB PA PT HA HT KA K7 K8 X7 X8 / P7 H7", {0, 120, 0}, {0, 1, 0}),
     Rules(),
     {},
     {{-192, 0, 0}, 0, {-192, 0, 0}, {-242, 40, 40}, -384}},
    // Pik Ouvert with 1 (2) + Hand 1 + Schneider 2 + Schwarz 2 + Ouvert 1 = 8 x 11 = 88, every trick.
    {"Pik Ouvert won",
     Game(kDeclarePik | kDeclareHand | kDeclareSchneider | kDeclareSchwarz | kDeclareOuvert, 0, 23,
          "XB PA PT PK PD P9 HA KA XA XT / K7 K8", {120, 0, 0}, {1, 0, 0}),
     Rules(),
     {},
     {{88, 0, 0}, 1, {88, 0, 0}, {138, 0, 0}, 176}},
    // Grand Ouvert with 2 (3) + Hand + Schneider + Schwarz = 8 x 36 = 288 (no Ouvert level at 36); the
    // defenders take a trick: lost, -576, halved for Hand: -288.
    {"Grand Ouvert lost",
     Game(kDeclareGrand | kDeclareHand | kDeclareSchneider | kDeclareSchwarz | kDeclareOuvert, 0, 18,
          "XB PB XA XT PA PT HA HT KA KT / K7 K8", {110, 10, 0}, {1, 1, 0}),
     Rules(),
     {},
     {{-288, 0, 0}, 0, {-288, 0, 0}, {-338, 40, 40}, -576}},
    // Grand Hand with 4 (5) + Hand 1 + Schneider 2 + Schwarz 2 = 10; 25 points: Schneider suffered, 11 x 24
    // = 264, lost: -528, halved: -264 (scored with the value itself, not with its bid byte).
    {"Grand Hand worth 264 lost",
     Game(kDeclareGrand | kDeclareHand | kDeclareSchneider | kDeclareSchwarz, 0, 18,
          "XB PB HB KB XA XT PA PT HA K7 / K8 H7", {25, 95, 0}, {1, 1, 0}),
     Rules(),
     {},
     {{-264, 0, 0}, 0, {-264, 0, 0}, {-314, 40, 40}, -528}},
    // Grand Ouvert with 4 (5) + Hand 1 + Schneider 2 + Schwarz 2 = 10 x 36 (no Ouvert level at 36); 25
    // points: Schneider suffered, 11 x 36 = 396, lost: -792, halved for Hand: -396. No won game reaches
    // 396 (a won Grand Ouvert tops out at 10 levels), and no bid byte holds it: the value itself is booked.
    {"Grand Ouvert worth 396 lost",
     Game(kDeclareGrand | kDeclareHand | kDeclareSchneider | kDeclareSchwarz | kDeclareOuvert, 0, 18,
          kGrandOuvertWith4, {25, 95, 0}, {1, 1, 0}),
     Rules(),
     {},
     {{-396, 0, 0}, 0, {-396, 0, 0}, {-446, 40, 40}, -792}},
    // The same game where a Grand Ouvert is worth 30 a level: 11 x 30 = 330, lost: -660, halved: -330.
    {"Grand Ouvert worth 330 lost",
     Game(kDeclareGrand | kDeclareHand | kDeclareSchneider | kDeclareSchwarz | kDeclareOuvert, 0, 18,
          kGrandOuvertWith4, {25, 95, 0}, {1, 1, 0}),
     GrandOuvertAt(30),
     {},
     {{-330, 0, 0}, 0, {-330, 0, 0}, {-380, 40, 40}, -660}},
    // Doubled by Kontra, the same game's 330 (Kontra by seat 1): -660 on the sheet.
    {"Grand Ouvert worth 330 lost with Kontra",
     Game(kDeclareGrand | kDeclareHand | kDeclareSchneider | kDeclareSchwarz | kDeclareOuvert, 0, 18,
          kGrandOuvertWith4, {25, 95, 0}, {1, 1, 0}),
     GrandOuvertAt(30),
     {true, 1, false},
     {{-660, 0, 0}, 0, {-660, 0, 0}, {-710, 40, 40}, -1320}},
    // Kreuz with 1 = 2 x 12 = 24, won in points at a bid of 30: overbid, raised by one step of 12 to 36,
    // lost: -72.
    {"Overbid, won in points",
     Game(kDeclareKreuz, 0, 30, kKreuzWith1, {70, 50, 0}, {1, 1, 0}),
     Rules(),
     {},
     {{-72, 0, 0}, 0, {-72, 0, 0}, {-122, 40, 40}, -144}},
    // The same game lost at a bid of 48, twice its value: raised by two steps to 48, lost: -96.
    {"Overbid at twice the value",
     Game(kDeclareKreuz, 0, 48, kKreuzWith1, {50, 70, 0}, {1, 1, 0}),
     Rules(),
     {},
     {{-96, 0, 0}, 0, {-96, 0, 0}, {-146, 40, 40}, -192}},
    // Lost at a bid of 30, less than twice its value and no Hand: lost at its own value, -48.
    {"Overbid and lost below twice the value",
     Game(kDeclareKreuz, 0, 30, kKreuzWith1, {50, 70, 0}, {1, 1, 0}),
     Rules(),
     {},
     {{-48, 0, 0}, 0, {-48, 0, 0}, {-98, 40, 40}, -96}},
    // Kreuz with 2 won (36), Kontra by seat 1 and Re: 36 x 2 x 2 = 144.
    {"Kontra and Re",
     Game(kDeclareKreuz, 0, 36, kKreuzWith2, {75, 45, 0}, {1, 1, 0}),
     Rules(),
     {true, 1, true},
     {{144, 0, 0}, 1, {144, 0, 0}, {194, 0, 0}, 288}},
    // Seat 1's lost Pik game (-66) in a Bock game: -132.
    {"Bock game",
     Game(kDeclarePik, 1, 33, kPikWithout2, {45, 75, 0}, {1, 1, 0}),
     Rules(),
     {false, -1, false, true},
     {{0, -132, 0}, 0, {0, -132, 0}, {40, -182, 40}, 132}},
    // Null 23, Null Hand 35, Null Ouvert 46, Null Ouvert Hand 59: won their value; lost twice that, the
    // Hand ones halved again.
    {"Null won", NullGame(kDeclareNull, 23, false), Rules(), {}, {{23, 0, 0}, 1, {23, 0, 0}, {73, 0, 0}, 46}},
    {"Null lost",
     NullGame(kDeclareNull, 23, true),
     Rules(),
     {},
     {{-46, 0, 0}, 0, {-46, 0, 0}, {-96, 40, 40}, -92}},
    {"Null Hand won",
     NullGame(kDeclareNullHand, 35, false),
     Rules(),
     {},
     {{35, 0, 0}, 1, {35, 0, 0}, {85, 0, 0}, 70}},
    {"Null Hand lost",
     NullGame(kDeclareNullHand, 35, true),
     Rules(),
     {},
     {{-35, 0, 0}, 0, {-35, 0, 0}, {-85, 40, 40}, -70}},
    {"Null Ouvert won",
     NullGame(kDeclareNullOuvert, 46, false),
     Rules(),
     {},
     {{46, 0, 0}, 1, {46, 0, 0}, {96, 0, 0}, 92}},
    {"Null Ouvert lost",
     NullGame(kDeclareNullOuvert, 46, true),
     Rules(),
     {},
     {{-92, 0, 0}, 0, {-92, 0, 0}, {-142, 40, 40}, -184}},
    {"Null Ouvert Hand won",
     NullGame(kDeclareNullOuvertHand, 59, false),
     Rules(),
     {},
     {{59, 0, 0}, 1, {59, 0, 0}, {109, 0, 0}, 118}},
    {"Null Ouvert Hand lost",
     NullGame(kDeclareNullOuvertHand, 59, true),
     Rules(),
     {},
     {{-59, 0, 0}, 0, {-59, 0, 0}, {-109, 40, 40}, -118}},
    // A Null bid above its value loses twice the bid: Null at 24, -48.
    {"Null overbid",
     NullGame(kDeclareNull, 24, false),
     Rules(),
     {},
     {{-48, 0, 0}, 0, {-48, 0, 0}, {-98, 40, 40}, -96}},
    // Ramsch: 50, 40, 20 and 10 in the Skat; every seat took a trick. Seat 0 loses its 50 and the Skat: -60.
    {"Ramsch",
     Ramsch({50, 40, 20}, {1, 1, 1}),
     Rules(),
     {},
     {{-60, 0, 0}, 0, {-60, 0, 0}, {-110, 40, 40}, -120}},
    // Seat 2 took no trick (Jungfrau): seat 0's 70 count double: -140.
    {"Ramsch with Jungfrau",
     Ramsch({70, 50, 0}, {1, 1, 0}),
     Rules(),
     {},
     {{-140, 0, 0}, 0, {-140, 0, 0}, {-190, 40, 40}, -280}},
    // Seat 2 took only a trick without points: a Jungfrau only under the rule that counts points.
    {"Ramsch, trick without points",
     Ramsch({80, 40, 0}, {1, 1, 1}),
     Rules(),
     {},
     {{-80, 0, 0}, 0, {-80, 0, 0}, {-130, 40, 40}, -160}},
    {"Ramsch, Jungfrau by points",
     Ramsch({80, 40, 0}, {1, 1, 1}),
     With(&SkatScoringRules::jungfrauZero),
     {},
     {{-160, 0, 0}, 0, {-160, 0, 0}, {-210, 40, 40}, -320}},
    // Seat 1 took every trick: Durchmarsch, +120; the human pays 120 to it.
    {"Durchmarsch",
     Ramsch({0, 110, 0}, {0, 1, 0}),
     Rules(),
     {},
     {{0, 120, 0}, 1, {0, 120, 0}, {0, 170, 0}, -120}},
    // Seats 0 and 1 tie at 45 above seat 2: seat 1 is scored, seat 0 gets the same -55 in the same entry;
    // each is rated as a lost game (-50, +40 to each other seat).
    {"Ramsch, two losers",
     Ramsch({45, 45, 20}, {1, 1, 1}),
     Rules(),
     {},
     {{-55, -55, 0}, 0, {-55, -55, 0}, {-65, -65, 80}, 55}},
    // Seats 1 and 2 tie at 45 and seat 1 took the last trick: seat 1 first, seat 2 the same -45. The money
    // settles seat 1 against the next seat, which lost as much: nothing moves.
    {"Ramsch, tie decided by the last trick",
     Ramsch({30, 45, 45}, {1, 1, 1}, 1),
     Rules(),
     {},
     {{0, -45, -45}, 0, {0, -45, -45}, {80, -55, -55}, 0}},
    // Points as loss: every seat is charged its own points, seat 0 (most points) first.
    {"Ramsch, points as loss",
     Ramsch({50, 40, 20}, {1, 1, 1}),
     With(&SkatScoringRules::pointsAsLoss),
     {},
     {{-50, -40, -20}, 0, {-50, -40, -20}, {-20, -10, 10}, -20}},
    // Points as loss with a Jungfrau: doubled; the seat without points is charged nothing.
    {"Ramsch, points as loss with Jungfrau",
     Ramsch({70, 50, 0}, {1, 1, 0}),
     With(&SkatScoringRules::pointsAsLoss),
     {},
     {{-140, -100, 0}, 0, {-140, -100, 0}, {-150, -110, 80}, -80}},
    // Bierlachs: a won 36 adds nothing to the declarer and charges 36 (rated 86) to each opponent.
    {"Bierlachs, won",
     Game(kDeclareKreuz, 0, 36, kKreuzWith2, {75, 45, 0}, {1, 1, 0}),
     With(&SkatScoringRules::bierlachs),
     {},
     {{0, -36, -36}, 1, {0, -36, -36}, {0, -86, -86}, 72}},
    // Bierlachs: a lost game is the declarer's alone, rated 40 below it.
    {"Bierlachs, lost",
     Game(kDeclarePik, 1, 33, kPikWithout2, {45, 75, 0}, {1, 1, 0}),
     With(&SkatScoringRules::bierlachs),
     {},
     {{0, -66, 0}, 0, {0, -66, 0}, {0, -106, 0}, 66}},
    // All passed: a line on the sheet, nobody's game: nothing booked, also under Bierlachs.
    {"All passed",
     Game(kDeclareAllPassed, 0, 17, "", {0, 0, 0}, {0, 0, 0}),
     Rules(),
     {},
     {{0, 0, 0}, 0, {0, 0, 0}, {0, 0, 0}, 0}},
    {"All passed, Bierlachs",
     Game(kDeclareAllPassed, 0, 17, "", {0, 0, 0}, {0, 0, 0}),
     With(&SkatScoringRules::bierlachs),
     {},
     {{0, 0, 0}, 0, {0, 0, 0}, {0, 0, 0}, 0}},
};

void PrintTo(const FinishedGameCase& c, std::ostream* os) { *os << c.name; }

class FinishedGames : public ::testing::TestWithParam<FinishedGameCase> {};

TEST_P(FinishedGames, AreBookedAsWorkedOut) {
  const FinishedGameCase& c = GetParam();
  void* list = NewSkatScoreList(nullptr);
  ASSERT_NE(list, nullptr);
  const SkatBookedGame b = BookFinishedGame(list, c.game, c.rules, c.doublings);
  ASSERT_EQ(b.append, 0);
  EXPECT_EQ(b.header.entryCount, 1);
  for (int s = 0; s < 3; ++s) {
    EXPECT_EQ(b.entry.values[s], c.expect.values[s]) << "seat " << s;
    EXPECT_EQ(b.header.sums[s], c.expect.sums[s]) << "seat " << s;
    EXPECT_EQ(b.header.ratedSums[s], c.expect.rated[s]) << "seat " << s;
  }
  EXPECT_EQ(b.entry.won, c.expect.won);
  EXPECT_EQ(GameMoneyCents(b.entry, 0, false, 1), c.expect.money);
  FreeBlock(list);
}

INSTANTIATE_TEST_SUITE_P(Skat, FinishedGames, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FinishedGameCase>& info) {
                           std::string name;
                           for (const char* p = info.param.name; *p != 0; ++p)
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return name;
                         });

// The contract values of the engine's own worked examples: the table books what was bid.
TEST(SkatDeclaredValue, AgreesWithTheEnginesGameValue) {
  struct Row {
    const char* cards;
    std::int16_t word;
    std::int16_t value, multiplier, matadors;
  };
  const Row rows[] = {
      {"XB PB XA XT X9 HA HT PA K7 K8", kDeclareKreuz, 36, 3, 2},
      {"XB PB XA XT X9 HA HT PA K7 K8", kDeclareKreuz | kDeclareHand, 48, 4, 2},
      {"XA XT XK PA PT PK KA KT KK K9", kDeclareHerz, 120, 12, 11},  // without 11: no Bube, no Herz
      {"PB KA KT K9 K8 HA HT PA X7 X8", kDeclareKaro, 18, 2, 1},
      {"XB PB HB KB XA XT X7 HA PA KA", kDeclareKreuz | kDeclareHand, 96, 8, 6},
      {"PA PT PK PD P9 HA KA XA XT X7", kDeclarePik, 55, 5, 4},  // without 4, stopped by the Pik As
      {"XA XT XK PA PT PK KA KT KK K9", kDeclareGrand, 120, 5, 4},
      {"XB PB XA XT PA PT HA HT KA K7", kDeclareGrand | kDeclareHand, 96, 4, 2},
      {"XB HA HT HK HD H9 PA PT KA X7",
       kDeclareGrand | kDeclareHand | kDeclareSchneider | kDeclareSchwarz | kDeclareOuvert, 252, 7, 1},
  };
  for (const Row& r : rows) {
    std::uint8_t cards[12];
    NaturalCards(r.cards, cards);
    const SkatDeclaredValue v = ContractValue(cards, static_cast<std::uint16_t>(r.word), Rules());
    EXPECT_EQ(v.value, r.value) << r.cards;
    EXPECT_EQ(v.multiplier, r.multiplier) << r.cards;
    EXPECT_EQ(v.matadors.count, r.matadors) << r.cards;
  }
  // Grand Ouvert by its setting: 24 adds a level (8 x 24 = 192), 30 does not (7 x 30 = 210).
  std::uint8_t cards[12];
  NaturalCards("XB HA HT HK HD H9 PA PT KA X7", cards);
  const auto grandOuvert = static_cast<std::uint16_t>(kDeclareGrand | kDeclareHand | kDeclareSchneider |
                                                      kDeclareSchwarz | kDeclareOuvert);
  SkatScoringRules rules;
  rules.grandOuvertValue = 24;
  EXPECT_EQ(ContractValue(cards, grandOuvert, rules).value, 192);
  rules.grandOuvertValue = 30;
  EXPECT_EQ(ContractValue(cards, grandOuvert, rules).value, 210);
  rules.grandBase24 = false;
  NaturalCards("XA XT XK PA PT PK KA KT KK K9", cards);
  EXPECT_EQ(ContractValue(cards, kDeclareGrand, rules).value, 100);
}

TEST(SkatGameResult, RaisesTheOverbidGameByWholeStepsAndKeepsTheResultFlags) {
  // Kreuz with 1 (24) won at a bid of 30: one step of 12.
  SkatFinishedGame g = Game(kDeclareKreuz, 0, 30, kKreuzWith1, {70, 50, 0}, {1, 1, 0});
  const SkatGameScore s = ValueFinishedGame(g, Rules());
  EXPECT_TRUE(s.trumpGame);
  EXPECT_EQ(s.overbidSteps, 1);
  EXPECT_TRUE(s.trump.result.won);
  EXPECT_EQ(s.trump.result.value, 24);
  EXPECT_EQ(s.trump.result.contract.matadors.count, 1);
  EXPECT_TRUE(s.trump.result.contract.matadors.withTopJack);
  EXPECT_FALSE(s.trump.schneider);
  EXPECT_FALSE(s.trump.schwarz);

  // A lost Hand game is raised even below twice its value: Herz Hand with 1 (30) at 40, lost: 40, -80.
  g = Game(kDeclareHerz | kDeclareHand, 0, 40, "XB HA HT HK HD H9 PA PT KA X7 / K8 P7", {50, 70, 0},
           {1, 1, 0});
  const SkatGameScore hand = ValueFinishedGame(g, Rules());
  EXPECT_EQ(hand.overbidSteps, 1);
  EXPECT_EQ(hand.bookings[0].value, -80);
  EXPECT_EQ(RecordedValue(hand.bookings[0].value, hand.word, false, false, false, Rules()), -40);
}

TEST(SkatGameResult, SchneiderFromNinetyOneUnderTheUsRule) {
  // Kreuz with 2 (36) at 90 points: Schneider, 4 x 12; with Schneider at 91 not.
  const SkatFinishedGame g = Game(kDeclareKreuz, 0, 18, kKreuzWith2, {90, 30, 0}, {1, 1, 0});
  EXPECT_EQ(ValueFinishedGame(g, Rules()).bookings[0].value, 48);
  const SkatGameScore us = ValueFinishedGame(g, With(&SkatScoringRules::schneider91));
  EXPECT_EQ(us.bookings[0].value, 36);
  EXPECT_FALSE(us.trump.schneider);
}

TEST(SkatGameResult, HandGamePointsWhenPlayStopped) {
  // Herz Hand, the Skat holds 4 points, 20 points were never played. Played on or claimed by the
  // declarer: he gets everything the defenders did not take. Given up: a computer declarer gets the Skat,
  // against a human the defenders get the rest.
  SkatPointsFacts f;
  f.handGame = true;
  f.skatPoints = 4;
  f.cardPoints[0] = 50;
  f.cardPoints[1] = 46;
  SkatPointsFacts played = f;
  CompleteHandGamePoints(played);
  EXPECT_EQ(played.cardPoints[0], 74);
  SkatPointsFacts computerGaveUp = f;
  computerGaveUp.givenUp = true;
  computerGaveUp.computerDeclarer = true;
  CompleteHandGamePoints(computerGaveUp);
  EXPECT_EQ(computerGaveUp.cardPoints[0], 54);
  EXPECT_EQ(computerGaveUp.cardPoints[1], 46);
  SkatPointsFacts humanGaveUp = f;
  humanGaveUp.givenUp = true;
  CompleteHandGamePoints(humanGaveUp);
  EXPECT_EQ(humanGaveUp.cardPoints[0], 50);
  EXPECT_EQ(humanGaveUp.cardPoints[1], 70);
}

TEST(SkatGameResult, GivenUpGames) {
  // Before the declaration, a Hand game: the longest suit is Kreuz (XA XT X9 against HA HT H7, the later
  // suit wins the tie), with 2 + game + Hand = 4. At a bid of 40 the cheapest game is Herz (40): -80,
  // halved as a Hand game once recorded.
  SkatFinishedGame g = Game(kDeclareHand, 0, 40, kKreuzWith2, {0, 0, 0}, {0, 0, 0});
  g.points.givenUp = true;
  g.declared = false;
  SkatGameScore s = ValueFinishedGame(g, Rules());
  EXPECT_EQ(s.word, kDeclareHand);
  EXPECT_EQ(s.bookings[0].value, -80);
  // Not Hand (m = 3): a bid of 20 is reached by a Null (23) before a Karo game (27): -46.
  g.points.handGame = false;
  g.bid = 20;
  EXPECT_EQ(ValueFinishedGame(g, Rules()).bookings[0].value, -46);
  // No game reaches a bid of 100 with 3 levels: twice the bid.
  g.bid = 100;
  EXPECT_EQ(ValueFinishedGame(g, Rules()).bookings[0].value, -200);

  // A declared Null given up: twice its value.
  g = NullGame(kDeclareNullOuvert, 46, false);
  g.points.givenUp = true;
  EXPECT_EQ(ValueFinishedGame(g, Rules()).bookings[0].value, -92);

  // A declared trump game given up counts as just lost (59) or just won (62) by its points.
  g = Game(kDeclareKreuz, 0, 36, kKreuzWith2, {40, 30, 0}, {1, 1, 0});
  g.points.givenUp = true;
  s = ValueFinishedGame(g, Rules());
  EXPECT_EQ(s.bookings[0].value, -72);
  EXPECT_FALSE(s.trump.schneider);
  g.points.cardPoints[0] = 70;
  EXPECT_EQ(ValueFinishedGame(g, Rules()).bookings[0].value, 36);

  // A Ramsch given up: the declarer is charged what seats 1 and 2 did not take, twice.
  g = Ramsch({30, 40, 20}, {1, 1, 1});
  g.points.givenUp = true;
  EXPECT_EQ(ValueFinishedGame(g, Rules()).bookings[0].value, -120);
}

TEST(SkatGameResult, DurchmarschOnlyWhenOneSeatTookEveryTrick) {
  // Without the Durchmarsch (no declarer adjust) one seat with every trick loses its points twice.
  SkatFinishedGame g = Ramsch({0, 110, 0}, {0, 1, 0});
  g.noDeclarerAdjust = true;
  EXPECT_EQ(ValueFinishedGame(g, Rules()).bookings[0].value, -240);
  // With Jungfrau counted by points, seat 1 alone has points but seat 0 took a trick without any: two
  // Jungfrau, no Durchmarsch.
  g = Ramsch({0, 110, 0}, {1, 1, 0});
  const SkatGameScore s = ValueFinishedGame(g, With(&SkatScoringRules::jungfrauZero));
  EXPECT_FALSE(s.durchmarsch);
  EXPECT_EQ(s.bookings[0].seat, 1);
  EXPECT_EQ(s.bookings[0].value, -240);
}

TEST(SkatBock, RoundsStartOnTheChosenResults) {
  struct Row {
    const char* name;
    std::int32_t flag;
    SkatBockFacts facts;
    bool starts;
  };
  const Row rows[] = {
      {"Grand of 120", kBockGrand120, {kDeclareGrand, 120, 80}, true},
      {"Grand of 96", kBockGrand120, {kDeclareGrand, 96, 80}, false},
      {"lost Grand of -240", kBockGrand120, {kDeclareGrand, -240, 40}, false},
      {"sixty", kBockSixty, {kDeclareKreuz, -48, 60}, true},
      {"Grand Hand won", kBockGrandHand, {kDeclareGrand | kDeclareHand, 72, 70}, true},
      {"Grand Hand lost", kBockGrandHand, {kDeclareGrand | kDeclareHand, -72, 50}, false},
      {"Kontra won", kBockKontraWon, {kDeclareNull, 46, 0, true}, true},
      {"Kontra and Re", kBockKontraRe, {kDeclareHerz, -80, 50, true, true}, true},
      {"declarer schneidered", kBockDeclarerSchneidered, {kDeclarePik, -66, 30}, true},
      {"declarer Schneider", kBockDeclarerSchneider, {kDeclarePik, 44, 90}, true},
      {"Kontra lost", kBockKontraLost, {kDeclarePik, -132, 50, true}, true},
      {"never after a Ramsch", kBockDeclarerSchneidered, {kDeclareRamsch, -60, 0}, false},
      {"no Null trigger for sixty", kBockSixty, {kDeclareNull, 23, 60}, false},
  };
  for (const Row& r : rows) {
    SkatScoringRules rules;
    rules.bockFlags = r.flag;
    EXPECT_EQ(StartsBockRound(r.facts, rules), r.starts) << r.name;
    rules.bockFlags = 0;
    EXPECT_FALSE(StartsBockRound(r.facts, rules)) << r.name;
  }
}

TEST(SkatStyleAdaptation, FollowsTheDistanceFromTheOthers) {
  // e = own sum - average of the two others.
  EXPECT_EQ(AdaptedStyleClass(300, 0, 0), 2);    // e 300
  EXPECT_EQ(AdaptedStyleClass(250, 0, 0), 1);    // e 250
  EXPECT_EQ(AdaptedStyleClass(71, 0, 0), 1);     // e 71
  EXPECT_EQ(AdaptedStyleClass(70, 0, 0), 2);     // e 70
  EXPECT_EQ(AdaptedStyleClass(0, 119, 120), 2);  // e -119.5
  EXPECT_EQ(AdaptedStyleClass(0, 120, 120), 3);  // e -120
  EXPECT_EQ(AdaptedStyleClass(0, 249, 252), 1);  // e -250.5
  EXPECT_EQ(AdaptedStyleClass(0, 250, 249), 3);  // e -249.5
}

}  // namespace
