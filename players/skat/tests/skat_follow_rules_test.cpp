// The Skat follow and trump rules, each as the card and reason a small position gives, and the tests of
// the trump tricks gone by. Kreuz is trump unless a case says otherwise; seat 0 declares and leads.
#include <string>

#include "players/skat/tests/skat_position_fixture.h"

namespace {


class SkatFollowRulesTest : public SkatPositionTest {
 protected:
  std::int16_t Card(const char* name) { return SkatCard(name); }
};

// --- The As without its 10 and the 10 after the As.

TEST_F(SkatFollowRulesTest, AceWithoutTenEntry) {
  struct Case {
    const char* name;
    const char* hand;
    const char* booked;
    bool declarerVoidInHerz;
  };
  const Case cases[] = {
      {"no As", "HK HD H9", "H8 H7", false},
      {"the 10 beside it", "HA HT H9", "H8 H7", false},
      {"a single card", "HA P7", "H8 H7", false},
      {"the declarer shows out of the suit", "HA HK H9", "H8 H7", true},
      {"the 10 is gone", "HA HK H9", "HT H7", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(kKreuzGame, 0, "H8 HT", "H7", c.hand);
    Book(c.booked);
    if (c.declarerVoidInHerz) Void(0, kHerz);
    ToMove(2);
    EXPECT_FALSE(engine.FollowWithAceWithoutTen(2, 3, kHerz, Winning()));
    EXPECT_EQ(Played(2), "none");
  }
}

TEST_F(SkatFollowRulesTest, AceWithoutTenWhenTheOpponentsHaveNoTrumps) {
  struct Case {
    const char* name;
    const char* hand;
    const char* partnerCard;
    bool declarerOnlyHerz;  // certainly void in Karo and Pik
    const char* expected;
  };
  const Case cases[] = {
      {"the card below the As beats the trick", "HA HK H9 P7", "H7", false, "HK 2"},
      {"the partner wins and every open suit is commanded: the lowest", "HA HD H9", "HK", true, "H9 9"},
      {"the partner wins, a trump in hand: the lowest", "HA HD H9 X7 P7", "HK", false, "H9 9"},
      {"the partner wins, nothing commanded, no trump: no card", "HA HD H9 P7", "HK", false, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(kKreuzGame, 0, "H8", c.partnerCard, c.hand);
    Book("H8");
    Book(c.partnerCard);
    Void(0, kTrumpClass);
    if (c.declarerOnlyHerz) {
      Void(0, kKaro);
      Void(0, kPik);
    }
    ToMove(2);
    engine.FollowWithAceWithoutTen(2, 3, kHerz, Winning());
    EXPECT_EQ(Played(2), c.expected);
  }
}

TEST_F(SkatFollowRulesTest, AceWithoutTenOfTheDeclarerLastInARichTrick) {
  // Seat 2 declares; the defenders' König and Dame make seven points: the As takes them.
  Start(kKreuzGame, 2, "HK", "HD", "HA H9 P7");
  Book("HK HD");
  ToMove(2);
  EXPECT_TRUE(engine.FollowWithAceWithoutTen(2, 3, kHerz, Winning()));
  EXPECT_EQ(Played(2), "HA 1");
}

TEST_F(SkatFollowRulesTest, TenAfterAceOfAStrongSeat) {
  struct Case {
    const char* name;
    const char* hand;
    std::int16_t code;
    const char* expected;
  };
  const Case cases[] = {
      {"the card below the 10 beats the trick", "HT H9 P7", 16, "H9 2"},
      {"not for a weaker seat", "HT H9 P7", 12, "none"},
      {"not with the König", "HT HK P7", 16, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(kKreuzGame, 0, "HA H8", "H7 P8", std::string(c.hand).append(" HD").c_str());
    Book("HA H7 HD");
    engine.image.play.trickNumber = 5;
    Book("H8 P8");
    Void(0, kTrumpClass);
    ToMove(2, c.code);
    engine.FollowWithTenAfterAce(2, 3, kHerz, Winning());
    EXPECT_EQ(Played(2), c.expected);
  }
}

// --- Taking cheaply and giving back.

TEST_F(SkatFollowRulesTest, TakeTrickCheaply) {
  struct Case {
    const char* name;
    std::int16_t declarer;
    const char* hands[3];
    const char* booked;
    std::int16_t seat;
    const char* expected;
  };
  const Case cases[] = {
      {"last with two cards: the top one", 0, {"HD", "H7", "HK H8"}, "HD H7", 2, "HK 20"},
      {"nothing out above the first card over: the top", 0, {"HD", "H7", "HA HT H8"}, "HD H7", 2, "HA 20"},
      {"an opponent still to come: the first card over", 2, {"H7", "HK H9 H8", ""}, "H7", 1, "H8 20"},
      {"last: the top of the run over the trick", 0, {"H8", "H7", "HK HD H9"}, "H8 H7", 2, "HK 20"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(kKreuzGame, c.declarer, c.hands[0], c.hands[1], c.hands[2]);
    Book(c.booked);
    ToMove(c.seat);
    engine.TakeTrickCheaply(c.seat, Winning(), engine.PositionInTrick(c.seat));
    EXPECT_EQ(Played(c.seat), c.expected);
  }
}

TEST_F(SkatFollowRulesTest, GiveTrickBack) {
  Start(kKreuzGame, 0, "HD", "HK H9 H7", "");
  Book("HD");
  ToMove(1);
  EXPECT_TRUE(engine.GiveTrickBack(1, Winning()));
  EXPECT_EQ(Played(1), "H9 47");
  // Every card of the seat beats the winning card: nothing to give back with.
  Start(kKreuzGame, 0, "HD", "HA HK", "");
  Book("HD");
  ToMove(1);
  EXPECT_FALSE(engine.GiveTrickBack(1, Winning()));
}

// --- Trump decisions.

TEST_F(SkatFollowRulesTest, HighTrumpOnlyIsTheLowestBube) {
  Start(kKreuzGame, 0, "XA X7 HB XB P7", "XK X8 XD", "");
  ToMove(0);
  EXPECT_TRUE(engine.PlayHighTrumpOnly(0));
  EXPECT_EQ(Played(0), "HB 39");
  ToMove(1);
  EXPECT_FALSE(engine.PlayHighTrumpOnly(1));  // trumps, but no Bube
}

TEST_F(SkatFollowRulesTest, LoneKaroBubeOverTheDeclarersTopBuben) {
  // The declarer drew the Kreuz Bube and now leads the Pik Bube: the Karo Bube falls now or never.
  Start(kKreuzGame, 0, "XB PB X9", "KB XD X7", "X8 XT H7");
  Book("XB X7 X8");
  Book("PB");
  ToMove(1, 16);
  EXPECT_TRUE(engine.TakeWithTrumpOverPartner(1, Card("PB")));
  EXPECT_EQ(Played(1), "KB 39");
  ToMove(1, 12);
  EXPECT_FALSE(engine.TakeWithTrumpOverPartner(1, Card("PB")));
}

TEST_F(SkatFollowRulesTest, HerzBubeLateOnThePikBube) {
  Start(kKreuzGame, 0, "PB", "X8", "HB X7");
  Book("PB X8");
  ToMove(2, 16);
  EXPECT_TRUE(engine.TakeWithBubeLate(2, Card("PB")));
  EXPECT_EQ(Played(2), "HB 39");
}

TEST_F(SkatFollowRulesTest, OvertakeTrumpInThirdPosition) {
  Start(kKreuzGame, 0, "XT", "X8", "KB HB X7 X9");
  Book("XT X8");
  ToMove(2, 16);
  EXPECT_TRUE(engine.OvertakeTrumpInThirdPosition(2, Winning()));
  EXPECT_EQ(Played(2), "KB 20");
  // Over the Pik Bube only the Kreuz Bube goes, and that one is master: it waits.
  Start(kKreuzGame, 0, "PB", "X8", "XB HB X7");
  Book("PB X8");
  ToMove(2, 16);
  EXPECT_FALSE(engine.OvertakeTrumpInThirdPosition(2, Winning()));
}

TEST_F(SkatFollowRulesTest, DrawTrumpsLateWithAnOpenSuit) {
  Start(kKreuzGame, 0, "", "HB H7 KA", "");
  engine.image.play.trickNumber = 7;
  engine.image.play.pointsTaken[0] = 45;
  Void(0, kKaro);
  ToMove(1);
  engine.positionAnalysis.takeFlag = 0;
  EXPECT_TRUE(engine.DrawTrumpsLate(1, false));
  EXPECT_EQ(Played(1), "HB 39");
  ToMove(1);
  engine.positionAnalysis.takeFlag = 0;
  EXPECT_FALSE(engine.DrawTrumpsLate(1, true));
  engine.image.play.pointsTaken[0] = 39;
  EXPECT_FALSE(engine.DrawTrumpsLate(1, false));
}

TEST_F(SkatFollowRulesTest, OvertakeEarlyWithTheTrumpBelowTheAce) {
  Start(kKreuzGame, 0, "H7", "XB PB XA XT X9 X8 P7", "");
  Book("H7");
  ToMove(1, 16);
  EXPECT_TRUE(engine.TryOvertakeInSuitGame(1, Card("H7")));
  EXPECT_EQ(Played(1), "XT 30");
  ToMove(1, 12);
  EXPECT_FALSE(engine.TryOvertakeInSuitGame(1, Card("H7")));
}

TEST_F(SkatFollowRulesTest, AnswerToAnEarlyBubeLead) {
  struct Case {
    const char* hand;
    const char* expected;
  };
  const Case cases[] = {
      {"HB XA X8 X7", "HB 1"},   // the Herz Bube goes over the Karo Bube
      {"PB XT X8 X7", "X8 35"},  // the second-lowest trump
      {"PB XT XA X7", "X7 35"},  // the lowest, since the second-lowest is the 10
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    Start(kKreuzGame, 0, "KB", c.hand, "");
    Book("KB");
    ToMove(1, 16);
    EXPECT_TRUE(engine.TakeWithBubeEarly(1, Card("KB")));
    EXPECT_EQ(Played(1), c.expected);
  }
}

TEST_F(SkatFollowRulesTest, TrumpBelowTheAceOnACheapCard) {
  Start(kKreuzGame, 0, "H7", "XB PB XA X9 P7", "");
  Book("H7");
  ToMove(1, 16);
  engine.positionAnalysis.takeFlag = 1;
  EXPECT_TRUE(engine.PlayTrumpBelowAceOrTen(1, Card("H7")));
  EXPECT_EQ(Played(1), "X9 35");
  ToMove(1, 16);
  engine.positionAnalysis.takeFlag = 1;
  EXPECT_FALSE(engine.PlayTrumpBelowAceOrTen(1, Card("HK")));  // four points are not cheap
}

TEST_F(SkatFollowRulesTest, LedSuitHistory) {
  // The declarer led Herz before and leads it again: the void seat ruffs the cheap trick low.
  Start(kKreuzGame, 0, "HA HK", "H9 HD", "H8 X7 X8 P7");
  Book("HA H9 H8 HK HD");
  ToMove(2);
  EXPECT_TRUE(engine.CheckLedSuitHistory(2, 3, engine.TrickPoints(false), 0, true, true));
  EXPECT_EQ(Played(2), "X7 9");
  ToMove(2);
  EXPECT_FALSE(engine.CheckLedSuitHistory(2, 3, engine.TrickPoints(false), 0, true, false));
}

TEST_F(SkatFollowRulesTest, TrumpSubstitutionAnswer) {
  Start(kKreuzGame, 0, "", "XA XT X7 P7", "");
  ToMove(1, 16);
  EXPECT_EQ(engine.DecideTrumpSubstitution(1, Card("H7")), -1);  // no trump
  EXPECT_EQ(engine.DecideTrumpSubstitution(1, Card("HB")), -1);  // a Bube
  EXPECT_EQ(engine.DecideTrumpSubstitution(1, Card("XA")), -1);  // nothing shown yet
  Gone("KB HB PB XB");
  EXPECT_EQ(engine.DecideTrumpSubstitution(1, Card("XA")), 0);  // every Bube gone, nothing above
  EXPECT_EQ(engine.DecideTrumpSubstitution(1, Card("X7")), -1);
  Void(2, kTrumpClass);
  EXPECT_EQ(engine.DecideTrumpSubstitution(1, Card("X7")), 0);  // the partner has no trump
  ToMove(1, 12);
  EXPECT_EQ(engine.DecideTrumpSubstitution(1, Card("X7")), -1);
}

TEST_F(SkatFollowRulesTest, CheapTrumpTrick) {
  Start(kKreuzGame, 0, "", "X7", "");
  ToMove(1);
  EXPECT_TRUE(engine.IsTrumpLeadCheap(1, Card("XK"), kTrumpClass));
  EXPECT_FALSE(engine.IsTrumpLeadCheap(1, Card("XA"), kTrumpClass));
  EXPECT_FALSE(engine.IsTrumpLeadCheap(1, Card("XK"), kHerz));
  Start(kGrand, 0, "", "X7", "");
  ToMove(1);
  EXPECT_FALSE(engine.IsTrumpLeadCheap(1, Card("XB"), kTrumpClass));
}

TEST_F(SkatFollowRulesTest, DeclarerSuitHistory) {
  Start(kKreuzGame, 0, "H7 P8 X7", "H8 P9", "H9 PT");
  Book("H7 H8 H9");
  Book("PT P8 P9");  // seat 2 won the Herz trick and leads Pik
  Void(0, kKaro);
  std::int16_t suits = 0;
  std::int16_t voids = 0;
  std::int16_t cards = 0;
  std::int16_t mask = 0;
  engine.CountDeclarerSuitHistory(suits, voids, cards, mask);
  EXPECT_EQ(suits, 2);
  EXPECT_EQ(voids, 1);
  EXPECT_EQ(cards, 2);
  EXPECT_EQ(mask, (1 << kHerz) | (1 << kPik));
}

}  // namespace
