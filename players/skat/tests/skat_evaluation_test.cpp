// The decision tables of the suit-game and the Grand evaluation, row by row on counts of a hand, and the
// counts of the Grand table.
#include <functional>

#include "players/skat/tests/skat_fixture.h"

namespace {

// One row of a decision table: a function that fills in the hand, the switches to rate it with,
// and the three parts of the evaluation expected back. The name is only printed when a comparison
// fails.
struct TableCase {
  const char* name;
  // Edits the prepared facts in place, so a row states only what differs from the starting hand.
  // Nothing checks that the facts agree with each other: a row that sets kreuzBube must set buben
  // itself if the count matters.
  std::function<void(SkatHandFacts&)> hand;
  SkatEvaluationSwitches switches;
  // In these tables 0 always comes with flags 0, meaning no game. A smaller nonzero number is not
  // a weaker hand: 8 appears only in rows with ten trumps or ten tricks, while many marginal hands
  // expect 32.
  std::int16_t quality;
  // Compared as a whole, not masked, so one additional bit in the result fails the row.
  std::int32_t flags;
  bool minimumOnly;
};

// A ten-card hand of a normal simple player who does not lead, with nothing in it yet.
SkatHandFacts BaseFacts() {
  SkatHandFacts f;
  // The seat's playing style. Rows move it to 0, 2 or 3, which their names call light, careful and
  // very careful.
  f.column = 1;
  f.trumpSuit = kKreuz;
  return f;
}

// Sets the side-suit lengths by suit index and recounts the suits held; As, 10 and picture flags
// stay as they were. Every call passes four lengths, so no older length is left in the count. With
// {2, 2, 1, 0} suitsHeld becomes 3.
void Suits(SkatHandFacts& f, std::initializer_list<std::int16_t> lengths) {
  int s = 0;
  for (std::int16_t n : lengths) f.suits[s++].length = n;
  f.suitsHeld = 0;
  for (const SkatSuitFacts& suit : f.suits)
    if (suit.length > 0) ++f.suitsHeld;
}

// Rates one hand with either table. The trump suit is set before the row's function runs, so a row
// can still replace it, as the Karo row does. The expectations do not abort, so a wrong quality
// still lets flags, minimumOnly and the remaining rows be compared.
void Check(const TableCase& c, bool grand) {
  SkatHandFacts f = BaseFacts();
  if (grand) f.trumpSuit = kNoTrumpSuit;
  c.hand(f);
  const SkatEvaluation e = grand ? RateGrand(f, c.switches) : RateSuitGame(f, c.switches);
  EXPECT_EQ(e.quality, c.quality) << c.name;
  EXPECT_EQ(e.flags, c.flags) << c.name;
  EXPECT_EQ(e.minimumOnly, c.minimumOnly) << c.name;
}

// The two switches are given by position: first the one for bidding, then the one for Ramsch. No
// constant here turns on both.
constexpr SkatEvaluationSwitches kPlain{false, false};
constexpr SkatEvaluationSwitches kRamschSwitches{false, true};
constexpr SkatEvaluationSwitches kBidding{true, false};

// Rows climb from two to ten trumps. Many neighbours differ in a single fact, so that a failure
// points at the condition that decides between them; keep such pairs together when changing a row.
TEST(SkatSuitTableTest, RowsByTrumpCount) {
  const TableCase cases[] = {
      {"two trumps", [](SkatHandFacts& f) { f.trumps = 2; f.asse = 4; f.buben = 2; }, kPlain, 0, 0, false},
      {"three trumps, Ramsch off: never", [](SkatHandFacts& f) {
         f.trumps = 3; f.above10 = f.above15 = true; f.asse = 3; f.zehnen = 2; f.buben = 1; }, kPlain, 0, 0, false},
      {"three trumps, Ramsch on: minimum only", [](SkatHandFacts& f) {
         // One As fewer than the row above and yet a game: the Ramsch switch makes the difference,
         // not the cards.
         f.trumps = 3; f.above10 = f.above15 = true; f.asse = 2; f.zehnen = 2; f.buben = 1; }, kRamschSwitches, 32, 1, true},
      {"four trumps, light strong seat with Asse and Zehnen", [](SkatHandFacts& f) {
         f.trumps = 4; f.column = 0; f.above10 = f.above15 = true; f.asse = 3; f.zehnen = 2; }, kPlain, 32, 1, true},
      {"four trumps, very careful: never", [](SkatHandFacts& f) {
         // Two Buben more than the row above, but column 3 instead of 0 turns the game down.
         f.trumps = 4; f.column = 3; f.above10 = f.above15 = true; f.asse = 3; f.zehnen = 2; f.buben = 2; },
       kPlain, 0, 0, false},
      {"four trumps, Ramsch on, strong test on a ten-card hand", [](SkatHandFacts& f) {
         f.trumps = 4; f.asse = 2; f.zehnen = 2; f.buben = 2; }, kRamschSwitches, 32, 1, true},
      {"four trumps, Ramsch on, strong test with the Skat taken", [](SkatHandFacts& f) {
         // Only twelve differs from the row above, and it alone takes the result from 32 to 0.
         f.trumps = 4; f.asse = 2; f.zehnen = 2; f.buben = 2; f.twelve = true; }, kRamschSwitches, 0, 0, false},
      {"five trumps, three Asse", [](SkatHandFacts& f) { f.trumps = 5; f.asse = 3; }, kPlain, 32, 1, false},
      {"five trumps, three Buben without As, short side suits", [](SkatHandFacts& f) {
         f.trumps = 5; f.buben = 3; f.zehnen = 1; Suits(f, {2, 2, 1, 0}); }, kPlain, 32, 1, true},
      {"five trumps, three Buben without As, a long side suit", [](SkatHandFacts& f) {
         // Both this hand and the one above have five side cards. This one even holds fewer suits,
         // two against three, but its three-card suit rules the game out.
         f.trumps = 5; f.buben = 3; f.zehnen = 1; Suits(f, {3, 2, 0, 0}); }, kPlain, 0, 0, false},
      {"five trumps, two Asse", [](SkatHandFacts& f) { f.trumps = 5; f.asse = 2; }, kPlain, 32, 1, false},
      {"five trumps, Kreuz Bube and two short suits, light strong seat", [](SkatHandFacts& f) {
         f.trumps = 5; f.column = 0; f.above10 = f.above15 = true; f.buben = 1; f.kreuzBube = true;
         Suits(f, {1, 4, 0, 0}); }, kPlain, 32, 1, true},
      {"five trumps, bidding on Karo with the Kreuz Bube alone", [](SkatHandFacts& f) {
         f.trumps = 5; f.column = 2; f.above10 = f.above15 = true; f.buben = 1; f.kreuzBube = true;
         // Karo is trump here, so its own entry, index 0, has length 0; the ten cards are 5
         // trumps, 3 Herz and 2 Pik.
         f.trumpSuit = kKaro; f.asse = 1; Suits(f, {0, 3, 2, 0}); }, kBidding, 32, 1, true},
      {"five trumps, two Buben, two sure tricks and four high cards", [](SkatHandFacts& f) {
         f.trumps = 5; f.above10 = f.above15 = true; f.buben = 2; f.kreuzBube = true; f.sureTricks = 2;
         f.asse = 1; f.zehnen = 3; }, kPlain, 32, 1, false},
      {"five trumps, simple strong-ish seat with four high cards", [](SkatHandFacts& f) {
         // Again one As and three Zehnen make four high cards, but with one Bube and without
         // above15 the game is good for the minimum only.
         f.trumps = 5; f.above10 = true; f.buben = 1; f.asse = 1; f.zehnen = 3; }, kPlain, 32, 1, true},
      {"six trumps with the trump As, three Buben, two suits", [](SkatHandFacts& f) {
         f.trumps = 6; f.trumpAce = true; f.sureTricks = 2; f.buben = 3; Suits(f, {2, 2, 0, 0}); },
       kPlain, 16, 1, false},
      {"six trumps, three sure tricks, strong: Hand", [](SkatHandFacts& f) {
         f.trumps = 6; f.sureTricks = 3; f.above10 = f.above15 = true; f.buben = 2; Suits(f, {2, 1, 1, 0}); },
       kPlain, 24, kSkatSuitGame | kSkatHand, false},
      {"six trumps without Buben, light", [](SkatHandFacts& f) {
         f.trumps = 6; f.column = 0; f.asse = 1; }, kPlain, 32, 1, false},
      {"six trumps without Buben, careful", [](SkatHandFacts& f) {
         // More Asse and Zehnen than the light seat above, and still no game, since column 2 asks
         // more of a hand without Buben.
         f.trumps = 6; f.column = 2; f.asse = 2; f.zehnen = 2; }, kPlain, 0, 0, false},
      {"six trumps, one Bube, two suits, no high trumps, no bidding", [](SkatHandFacts& f) {
         f.trumps = 6; f.buben = 1; Suits(f, {2, 2, 0, 0}); }, kPlain, 32, 1, true},
      {"six trumps, one Bube, two suits, bidding", [](SkatHandFacts& f) {
         // The same hand as the row above. With the bidding switch on, it is worth 24 and is no
         // longer limited to the minimum.
         f.trumps = 6; f.buben = 1; Suits(f, {2, 2, 0, 0}); }, kBidding, 24, 1, false},
      {"six trumps, three Buben, nothing found: minimum", [](SkatHandFacts& f) {
         f.trumps = 6; f.column = 2; f.buben = 3; Suits(f, {2, 1, 1, 0}); }, kPlain, 32, 1, true},
      {"seven trumps, two Buben, careful", [](SkatHandFacts& f) {
         f.trumps = 7; f.buben = 2; f.column = 2; }, kPlain, 16, 1, false},
      {"seven trumps, two Buben, very careful without the Kreuz Bube", [](SkatHandFacts& f) {
         // Differs from the row above only in the column: 3 instead of 2 takes the quality from 16
         // to 0.
         f.trumps = 7; f.buben = 2; f.column = 3; }, kPlain, 0, 0, false},
      {"seven trumps, three Buben, three Asse without the trump As", [](SkatHandFacts& f) {
         f.trumps = 7; f.buben = 3; f.asse = 3; }, kPlain, 16, 25, false},
      {"seven trumps, trump As and 10, two Asse, forehand", [](SkatHandFacts& f) {
         f.trumps = 7; f.buben = 2; f.sureTrumpTricks = 2; f.trumpAce = f.trumpTen = true; f.asse = 2;
         f.forehand = true; }, kPlain, 16, kSkatGrand, false},
      {"seven trumps, trump As and 10, two Asse, middlehand", [](SkatHandFacts& f) {
         // The row above without forehand: the quality stays 16, but the Grand becomes a suit
         // game.
         f.trumps = 7; f.buben = 2; f.sureTrumpTricks = 2; f.trumpAce = f.trumpTen = true; f.asse = 2; },
       kPlain, 16, 1, false},
      {"eight trumps, three Buben, trump As and another As", [](SkatHandFacts& f) {
         f.trumps = 8; f.buben = 3; f.trumpAce = true; f.asse = 2; }, kPlain, 16, kSkatGrand | kSkatHand, false},
      {"nine trumps, trump As and 10, forehand", [](SkatHandFacts& f) {
         f.trumps = 9; f.buben = 3; f.trumpAce = f.trumpTen = true; f.forehand = true; },
       kPlain, 16, kSkatGrand | kSkatHand | kSkatSchneiderAnnounced, false},
      {"ten trumps, Kreuz Bube, trump As, forehand: Grand Ouvert", [](SkatHandFacts& f) {
         f.trumps = 10; f.kreuzBube = f.trumpAce = f.forehand = true; }, kPlain, 8, kSkatGrandOuvert, false},
      {"ten trumps in middlehand", [](SkatHandFacts& f) {
         // Without forehand the Ouvert is lost, while the quality stays 8.
         f.trumps = 10; f.kreuzBube = f.trumpAce = true; }, kPlain, 8, 26, false},
  };
  for (const TableCase& c : cases) Check(c, false);
}

// The trick count in a row's name is sureTricks plus probableTrumpTricks, for example 8 + 2 = 10
// in the first row. sureTrumpTricks and sureHighTricks are facts of their own and are not added to
// it.
TEST(SkatGrandTableTest, RowsBySureAndProbableTricks) {
  const TableCase cases[] = {
      {"ten tricks, two Buben: Schneider, never Ouvert", [](SkatHandFacts& f) {
         f.sureTricks = 8; f.probableTrumpTricks = 2; f.sureTrumpTricks = 2; f.buben = 2; f.forehand = true;
         // The König flags can be set after Suits because that helper touches only the lengths.
         f.asse = 4; Suits(f, {2, 2, 2, 2}); for (auto& s : f.suits) s.koenig = true; },
       kPlain, 8, kSkatGrand | kSkatHand | kSkatSchneiderAnnounced, false},
      {"ten tricks, four Buben: Ouvert", [](SkatHandFacts& f) {
         f.sureTricks = 6; f.probableTrumpTricks = 4; f.sureTrumpTricks = 4; f.buben = 4; f.forehand = true;
         f.asse = 4; Suits(f, {2, 2, 1, 1}); }, kPlain, 8, kSkatGrandOuvert, false},
      {"ten tricks, a four-card suit without König", [](SkatHandFacts& f) {
         f.sureTricks = 6; f.probableTrumpTricks = 4; f.sureTrumpTricks = 4; f.buben = 4; f.forehand = true;
         f.asse = 3; Suits(f, {4, 2, 0, 0}); }, kPlain, 8, kSkatGrand | kSkatHand | kSkatSchneiderAnnounced, false},
      {"ten tricks, one Bube in middlehand", [](SkatHandFacts& f) {
         f.sureTricks = 9; f.probableTrumpTricks = 1; f.buben = 1; f.asse = 3; }, kPlain, 24, kSkatGrand, false},
      {"nine tricks, three Buben without trump tricks", [](SkatHandFacts& f) {
         f.sureTricks = 9; f.buben = 3; }, kPlain, 16, kSkatGrand | kSkatHand, false},
      {"nine tricks, two Buben and three Asse, middlehand without the Kreuz Bube", [](SkatHandFacts& f) {
         f.sureTricks = 8; f.probableTrumpTricks = 1; f.buben = 2; f.asse = 3; }, kPlain, 0, 0, false},
      {"eight tricks, four Asse", [](SkatHandFacts& f) {
         f.sureTricks = 7; f.probableTrumpTricks = 1; f.buben = 2; f.asse = 4; }, kPlain, 24, kSkatGrand, false},
      {"seven tricks, three Buben", [](SkatHandFacts& f) {
         f.sureTricks = 6; f.probableTrumpTricks = 1; f.buben = 3; }, kPlain, 16, kSkatGrand, false},
      {"seven tricks, three Asse and three cards without As", [](SkatHandFacts& f) {
         // The three cards without As are the whole of suit 0; the other suits all have theirs.
         // Lengths written directly like this leave suitsHeld untouched.
         f.sureTricks = 6; f.probableTrumpTricks = 1; f.buben = 2; f.asse = 3; f.suits[0].length = 3;
         f.suits[1] = {2, true}; f.suits[2] = {2, true}; f.suits[3] = {1, true}; }, kPlain, 24, kSkatGrand, false},
      {"six tricks, three Asse, normal, the As-less suit with a König", [](SkatHandFacts& f) {
         f.sureTricks = 5; f.probableTrumpTricks = 1; f.buben = 4; f.asse = 3;
         f.suits[0] = {3, false, false, true}; f.suits[1] = {1, true}; f.suits[2] = {1, true};
         f.suits[3] = {1, true}; }, kPlain, 24, kSkatGrand, false},
      {"six tricks, three Asse, normal, the As-less suit without pictures", [](SkatHandFacts& f) {
         f.sureTricks = 5; f.probableTrumpTricks = 1; f.buben = 4; f.asse = 3;
         // Members left out of the braces take their defaults, so this suit has no König. That is
         // the only difference from the row above, and it costs the Grand: 24 becomes 0.
         f.suits[0] = {3}; f.suits[1] = {1, true}; f.suits[2] = {1, true}; f.suits[3] = {1, true}; },
       kPlain, 0, 0, false},
      {"five tricks, five sure high tricks in middlehand with one Bube", [](SkatHandFacts& f) {
         f.sureTricks = 5; f.sureHighTricks = 5; f.buben = 1; f.asse = 3; Suits(f, {3, 3, 3, 0}); },
       kPlain, 24, kSkatGrand, false},
      {"four tricks, four Asse and a single card, light", [](SkatHandFacts& f) {
         f.sureTricks = 4; f.sureHighTricks = 4; f.buben = 3; f.asse = 4; f.column = 0; Suits(f, {1, 2, 2, 2}); },
       kPlain, 24, kSkatGrand, false},
      {"three tricks", [](SkatHandFacts& f) { f.sureTricks = 3; f.buben = 4; f.asse = 4; }, kPlain, 0, 0, false},
  };
  for (const TableCase& c : cases) Check(c, true);
}

// Calls the counting helpers directly, without rating the hand, first on one set of suits and then
// after three changes to it.
TEST(SkatGrandTableTest, CountsOfTheHand) {
  SkatHandFacts f;
  f.trumpSuit = kNoTrumpSuit;
  // As-less Karo of 3, As-10 Herz of 2, As-König Pik of 4 without 10, long Kreuz As of 5 without 10.
  f.suits[0] = {3, false, false, false, true, 0};
  // The values stand in the order length, As, 10, König, Dame, probable tricks.
  f.suits[1] = {2, true, true, false, false, 1};
  f.suits[2] = {4, true, false, true, false, 1};
  f.suits[3] = {5, true, false, false, false, 2};
  EXPECT_EQ(CountCardsWithoutAce(f), 3);
  // Pik has four cards but also its König. Kreuz has no König but five cards, so it does not count
  // either.
  EXPECT_EQ(CountFourCardSuitsWithoutKing(f), 0);
  // The terms follow the suits: all three Karo cards, none in Herz with As and 10, one each in Pik
  // and Kreuz, where the 10 is missing.
  EXPECT_EQ(CountSideSuitLosers(f), 3 + 0 + 1 + 1);
  EXPECT_EQ(PointsAtRisk(f), 3);  // only the Karo suit brings no trick: its Dame
  // Pik without its König now counts as a four-card suit without one, and its losers rise from 1
  // to 2.
  f.suits[2].koenig = false;
  f.suits[0].probableTricks = 1;
  // Karo now brings a trick and Herz does not, so the points at risk change from the Dame's 3 to
  // the Herz 10's 10; the Herz As adds nothing.
  f.suits[1].probableTricks = 0;
  EXPECT_EQ(CountFourCardSuitsWithoutKing(f), 1);
  EXPECT_EQ(CountSideSuitLosers(f), 3 + 0 + 2 + 1);
  EXPECT_EQ(PointsAtRisk(f), 10);
}

}  // namespace
