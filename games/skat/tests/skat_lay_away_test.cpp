// Laying away two cards after the Skat was taken: the choices of fixed hands, and over many random hands
// the contract every chooser keeps (two cards in front, the ten others sorted, the counts following).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "games/skat/tests/skat_table_fixture.h"

namespace skat_test {
namespace {

using LayAwayTest = SkatTableTest;

enum class Chooser { Suit, Grand, NullSimple, NullByPlan };

struct LayAwayCase {
  const char* hand;  // twelve cards, trump-game order
  Chooser chooser;
  std::int16_t code;
  const char* first;   // place 0 (natural-order name)
  const char* second;  // place 1
};

TEST_F(LayAwayTest, ChoicesOfFixedHands) {
  const LayAwayCase cases[] = {
      // Suits without their As, shortest first, from the top: the Karo 7, then the Herz König.
      {"XB XA XT XK XD X9 K7 HK H9 PA PT P8", Chooser::Suit, 10, "HK", "K7"},
      // A strong player blanks the Karo As first, then the single Pik 7.
      {"XB XA XT XK XD X9 X8 KA K8 HK H9 P7", Chooser::Suit, 25, "P7", "K8"},
      {"XB XA XT XK XD X9 X8 KA K8 HK H9 P7", Chooser::Suit, 10, "HK", "P7"},
      // Three side aces: from the bottom of the shortest suits (the later suit on ties).
      {"XB XA XT XK XD X9 KA K7 HA H8 PA P9", Chooser::Suit, 10, "H8", "P9"},
      // Grand: the suit without its As gives its top cards.
      {"XB PB HB KB KA KT K7 HA HT H8 P9 PK", Chooser::Grand, 10, "P9", "PK"},
      // Grand without a Bube for a strong player: the 10 without its As, then a 10 beside its As.
      {"KA KT K9 HA HT H9 PA PT P9 XT X9 X8", Chooser::Grand, 20, "PT", "XT"},
      // Null without a plan: the two highest cards of the hand.
      {"K7 K8 H7 H8 P7 P8 X7 X8 X9 XT XK XA", Chooser::NullSimple, 5, "XK", "XA"},
      // Null by plan: a single Dame in danger with a longer suit in danger: the Dame and that suit's top.
      {"KD H9 HT P7 P8 P9 PT PB X7 X8 X9 XT", Chooser::NullByPlan, 10, "HT", "KD"},
  };
  for (const LayAwayCase& c : cases) {
    SCOPED_TRACE(c.hand);
    SetWork(c.hand, 2);
    SkatGameRecord& r = Record();
    switch (c.chooser) {
      case Chooser::Suit: r.DiscardForSuitGame(c.code); break;
      case Chooser::Grand: r.DiscardForGrand(c.code); break;
      case Chooser::NullSimple:
      case Chooser::NullByPlan:
        r.EvaluateNull(0, 1);
        r.WorkHandToDisplayOrder();
        r.SortWorkHand();
        if (c.chooser == Chooser::NullSimple) {
          for (std::uint8_t& plan : Work().suitDiscardPlan) plan = 0;
          r.DiscardForNullSimple();
        } else {
          r.DiscardForNullByPlan();
        }
        break;
    }
    const bool natural = c.chooser == Chooser::NullSimple || c.chooser == Chooser::NullByPlan;
    const std::vector<std::string> cards = natural ? WorkCardsNatural() : WorkCards();
    EXPECT_EQ(cards[0], c.first);
    EXPECT_EQ(cards[1], c.second);
  }
}

TEST_F(LayAwayTest, EveryChooserLaysAwayExactlyTwoCardsAndKeepsTheCounts) {
  std::mt19937 random(20261214);
  std::vector<std::uint8_t> deck(32);
  for (int i = 0; i < 32; ++i) deck[i] = static_cast<std::uint8_t>(i + 1);
  for (int deal = 0; deal < 400; ++deal) {
    std::shuffle(deck.begin(), deck.end(), random);
    const auto chooser = static_cast<Chooser>(deal % 4);
    const std::int16_t code = static_cast<std::int16_t>(9 + deal % 20);
    SCOPED_TRACE(testing::Message() << "deal " << deal);
    SkatGameRecord& r = Record();
    SkatSeatRecord& w = Work();
    std::memset(&w, 0, sizeof(w));
    std::copy(deck.begin(), deck.begin() + 12, w.cards);
    w.playStyle = static_cast<std::uint8_t>(1 + deal % 4);
    r.SortWorkHand();
    r.CountAcesAndTens();
    r.CountJacks();
    r.ChooseLongestSuit();
    r.MarkTrumpAceAndTen();
    const bool natural = chooser == Chooser::NullSimple || chooser == Chooser::NullByPlan;
    switch (chooser) {
      case Chooser::Suit: r.DiscardForSuitGame(code); break;
      case Chooser::Grand: r.DiscardForGrand(code); break;
      default:
        r.EvaluateNull(deal % 3, 1);
        r.WorkHandToDisplayOrder();
        r.SortWorkHand();
        if (chooser == Chooser::NullSimple) {
          r.DiscardForNullSimple();
        } else {
          r.DiscardForNullByPlan();
        }
    }
    std::vector<std::uint8_t> dealt(deck.begin(), deck.begin() + 12);
    std::vector<std::uint8_t> held(w.cards, w.cards + 12);
    if (natural)
      for (std::uint8_t& card : dealt) card = SkatCardToDisplayOrder(card);
    std::sort(dealt.begin(), dealt.end());
    std::vector<std::uint8_t> sorted = held;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, dealt);
    EXPECT_TRUE(std::is_sorted(held.begin() + 2, held.end()));
    int aces = 0, tens = 0, counts[4] = {};
    for (int p = 2; p < 12; ++p) {
      ++counts[(held[p] - 1) / 8];
      aces += (held[p] & 7) == (natural ? 0 : 7);
      tens += (held[p] & 7) == (natural ? 4 : 6);
    }
    for (int s = 0; s < 4; ++s) EXPECT_EQ(w.suitCount[s], counts[s]) << "suit " << s;
    if (!natural) {
      EXPECT_EQ(w.aceCount, aces);
      EXPECT_EQ(w.tenCount, tens);
      EXPECT_NE(held[0] & 7, 0) << "a Bube laid away";
      EXPECT_NE(held[1] & 7, 0) << "a Bube laid away";
    }
  }
}

}  // namespace
}  // namespace skat_test
