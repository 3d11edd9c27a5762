// The Skat discard rules: the chooser and each of its rules, as the card and reason a small position
// gives. Kreuz is trump unless a case says otherwise; seat 0 declares.
#include <functional>
#include <string>

#include "players/skat/tests/skat_position_fixture.h"

namespace {


class SkatDiscardRulesTest : public SkatPositionTest {
 protected:
  // The seat holds the hand (the others hold what the booked cards need), the booked cards are played,
  // the seat becomes the seat to move and the rule is asked.
  std::string Discard(std::int16_t seat, const char* hand, std::int16_t code,
                      const std::function<bool()>& rule, const char* booked = "",
                      const char* others = "HA H7 H9 P8 KA") {
    const char* hands[3] = {others, others, others};
    hands[seat] = hand;
    Start(kKreuzGame, 0, hands[0], hands[1], hands[2]);
    Book(booked);
    ToMove(seat, code);
    const bool played = rule();
    const std::string card = Played(seat);
    EXPECT_EQ(played, card != "none") << card;
    return card;
  }
};

TEST_F(SkatDiscardRulesTest, ChooserLeavesAGrandSeatWithTrumpsAlone) {
  Start(kGrand, 0, "XB K7 K8 H9", "", "");
  ToMove(0, 16);
  EXPECT_FALSE(engine.ChooseDiscardCard(0));
  EXPECT_EQ(Played(0), "none");
}

TEST_F(SkatDiscardRulesTest, ChooserOrder) {
  auto chooser = [&] { return engine.ChooseDiscardCard(1); };
  // The core's singleton rule comes first.
  EXPECT_EQ(Discard(1, "HA H8 PK P7 KD", 2, chooser), "KD 11");
  // Then the low card of a suit without As and 10.
  EXPECT_EQ(Discard(1, "HA H8 PK P7 KD K9", 2, chooser), "K9 9");
}

TEST_F(SkatDiscardRulesTest, ChooserWithTwoCardsLeftKeepsWhatTheDeclarerCanTake) {
  struct Case {
    const char* name;
    bool declarerHerz, declarerPik, declarerPlayedHerz;
    const char* expected;
  };
  const Case cases[] = {
      {"both open: the suit the declarer has not shown", true, true, false, "HT 35"},
      {"both open, Herz shown: the Pik card", true, true, true, "PA 35"},
      {"only Herz open: the other card", true, false, false, "PA 35"},
      {"only Pik open: the other card", false, true, false, "HT 35"},
      {"neither: the cheaper card", false, false, false, "HT 35"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(kKreuzGame, 0, "", "HT PA", "");
    engine.image.play.trickNumber = 9;
    engine.losing = 0;
    Void(0, kHerz, c.declarerHerz ? 0 : 100);
    Void(0, kPik, c.declarerPik ? 0 : 100);
    engine.image.playedByClass[0][kHerz] = c.declarerPlayedHerz ? 1 : 0;
    ToMove(1, 16);
    EXPECT_TRUE(engine.ChooseDiscardCard(1));
    EXPECT_EQ(Played(1), c.expected);
  }
}

TEST_F(SkatDiscardRulesTest, ChooserWithOneLoserPlaysLowFromTheChosenSuit) {
  Start(kKreuzGame, 0, "P7 PK H8 H9", "", "");
  engine.losing = 1;
  ToMove(0, 16);
  EXPECT_TRUE(engine.ChooseDiscardCard(0));
  EXPECT_EQ(Played(0), "P7 24");
}

TEST_F(SkatDiscardRulesTest, LowCardBesideTheTen) {
  auto upTo = [&](std::int16_t limit) { return [this, limit] { return engine.PlayLowUpToRank(1, limit); }; };
  EXPECT_EQ(Discard(1, "HT H8 H7 PK", 2, upTo(3)), "H7 9");
  // Two cards guard the 10 only once its As is gone.
  EXPECT_EQ(Discard(1, "HT H8 PK", 2, upTo(3)), "none");
  EXPECT_EQ(Discard(1, "HT H8 PK", 2, upTo(3), "HA", "HA H7"), "H8 9");
  // Three cards under a gone As are kept.
  EXPECT_EQ(Discard(1, "HT H9 H8 PK", 2, upTo(3), "HA", "HA H7"), "none");
  EXPECT_EQ(Discard(1, "HT HK HD P7", 2, upTo(3)), "none");
  EXPECT_EQ(Discard(1, "HT HK HD P7", 2, upTo(5)), "HD 9");
}

TEST_F(SkatDiscardRulesTest, LowCardBesideTheAce) {
  auto beside = [&](bool flag) { return [this, flag] { return engine.PlayLowBesideAce(1, 3, flag); }; };
  EXPECT_EQ(Discard(1, "HA H8 H7 PK", 2, beside(false)), "H7 9");
  EXPECT_EQ(Discard(1, "HA H8 PK", 2, beside(false)), "none");
  EXPECT_EQ(Discard(1, "HA H8 PK", 2, beside(true)), "H8 9");
  EXPECT_EQ(Discard(1, "HA H8 PK", 2, beside(false), "HT", "HT H7"), "H8 9");
}

TEST_F(SkatDiscardRulesTest, LowCardOfAnUnguardedSuitKeepsTheKoenigSuit) {
  auto unguarded = [&](std::int16_t limit) {
    return [this, limit] { return engine.DiscardLowFromUnguardedSuit(1, limit, false); };
  };
  // A strong defender keeps Karo, guarded by its König against the declarer.
  EXPECT_EQ(Discard(1, "KK K9 K8 HD H9", 16, unguarded(5)), "H9 9");
  EXPECT_EQ(Discard(1, "KK K9 K8 HD H9", 2, unguarded(5)), "K8 9");
  // No low card elsewhere: the Dame up to the limit.
  EXPECT_EQ(Discard(1, "HK HD PK PD", 2, unguarded(5)), "HD 9");
  // The kept suit gives its card only at the last limit.
  EXPECT_EQ(Discard(1, "KK KD K9 HA HT", 16, unguarded(5)), "none");
  EXPECT_EQ(Discard(1, "KK KD K9 HA HT", 16, unguarded(6)), "K9 9");
  // A suit whose As is gone gives its low card.
  EXPECT_EQ(Discard(1, "HT H8 PA PK", 2, unguarded(3), "HA", "HA H7"), "H8 9");
}

TEST_F(SkatDiscardRulesTest, BareTenOnlyWhileItsAceIsOut) {
  auto singleton = [&] { return engine.PlaySingletonSuitCard(1); };
  EXPECT_EQ(Discard(1, "HT PK P7", 2, singleton), "HT 1");
  EXPECT_EQ(Discard(1, "HT PK P7", 2, singleton, "HA", "HA H7"), "none");
}

TEST_F(SkatDiscardRulesTest, LowCardOfAShortSuit) {
  EXPECT_EQ(Discard(1, "HA H8 PK P9 P7", 2, [&] { return engine.DiscardFromShortSuit(1, 1); }), "H8 9");
  EXPECT_EQ(Discard(1, "HA H8 PK P9 P7", 2, [&] { return engine.DiscardFromShortSuit(1, 2); }), "none");
}

TEST_F(SkatDiscardRulesTest, LowestSingletonThatIsNeitherAceNorTen) {
  auto singletons = [&] { return engine.CollectSingletonLowCards(1); };
  EXPECT_EQ(Discard(1, "HK PD KT X7 X8", 2, singletons), "PD 11");
  EXPECT_EQ(Discard(1, "HA KT X7 X8", 2, singletons), "none");
}

TEST_F(SkatDiscardRulesTest, LowCardWhereTheDeclarerIsVoid) {
  auto void_ = [&] { return engine.DiscardWhereDeclarerIsVoid(1); };
  Start(kKreuzGame, 0, "", "HT H8 KT K7 PK P9 P8", "");
  Void(0, kPik);
  ToMove(1, 16);
  EXPECT_TRUE(void_());
  EXPECT_EQ(Played(1), "P8 9");
  // A suit the declarer can follow that is no guarded 10 stops the rule.
  Start(kKreuzGame, 0, "", "HT H8 KT K8 K7 PK P9 P8", "");
  Void(0, kPik);
  ToMove(1, 16);
  EXPECT_FALSE(void_());
}

}  // namespace
