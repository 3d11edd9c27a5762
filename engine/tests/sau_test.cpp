// The Sau and Supersau and the special-point cards on small Doppelkopf positions: who may and should
// announce, the special value of a trick and of a hand, the moves that play a special-point card, and
// the announcement headroom.
#include "engine/tests/move_fixture.h"

namespace {

class SauTest : public MoveTest {
 protected:
  void Rules(bool sau, bool supersau = false) {
    rules.settings.withSau = sau ? 1 : 0;
    rules.settings.withSuperSau = supersau ? 1 : 0;
    rules.settings.superSauRank = kRankNine;  // the Karo 9
  }
  // The special-point rules: Fuchs caught, Fuchs in the last trick, Kreuz Buben in the last trick,
  // Kreuz Bube caught.
  void SpecialRules(bool foxCaught, bool foxLast, bool clubLast, bool clubCaught) {
    rules.settings.specialPoints[0] = foxCaught ? 1 : 0;
    rules.settings.specialPoints[1] = foxLast ? 1 : 0;
    rules.settings.specialPoints[2] = clubLast ? 1 : 0;
    rules.settings.specialPoints[3] = clubCaught ? 1 : 0;
  }
};

TEST_F(SauTest, MayAnnounceSauWhenTheKaroAsCanGoIntoTheTrick) {
  struct Case {
    const char* name;
    bool sauSwitch;
    std::int32_t kind;
    const char* trick;
    const char* hand;
    bool expected;
  } cases[] = {
      {"leads", true, kKindNormal, "", "KA KA XD / HA", true},
      {"switch off", false, kKindNormal, "", "KA KA XD / HA", false},
      {"solo", true, kKindSuitSolo, "", "KA KA XD / HA", false},
      {"one Karo As", true, kKindNormal, "", "KA XD / HA", false},
      {"must follow a plain lead", true, kKindNormal, "HA", "KA KA XD / H9", false},
      {"void in the plain lead", true, kKindNormal, "PA", "KA KA XD / H9", true},
      {"trump lead", true, kKindNormal, "K9", "KA KA / H9", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Rules(c.sauSwitch);
    Kind(c.kind);
    Lay(0, c.trick);
    const std::int16_t seat = engine.image.play.seatToMove;
    Deal(seat, c.hand);
    EXPECT_EQ(engine.CanAnnounceSau(seat), c.expected);
  }
}

TEST_F(SauTest, SupersauOnlyAfterASau) {
  Rules(true, true);
  Deal(0, "K9 K9 XD / HA");
  EXPECT_FALSE(engine.CanAnnounceSupersau(0));
  engine.sauAnnouncer = 2;
  EXPECT_TRUE(engine.CanAnnounceSupersau(0));
  Fresh();
  Rules(true, true);
  engine.sauAnnouncer = 2;
  Deal(0, "K9 XD / HA");
  EXPECT_FALSE(engine.CanAnnounceSupersau(0));
}

TEST_F(SauTest, ShouldAnnounceWhenTheTrickIsWorthItOrLate) {
  struct Case {
    const char* name;
    std::int16_t trick;
    const char* cards;
    const char* hand;
    bool expected;
  } cases[] = {
      // Before trick 7 a trick needs 18 points.
      {"third after a plain lead, 21 points", 3, "PA PT", "KA KA XD / H9", true},
      {"second, 11 points", 3, "PA", "KA KA XD / H9", false},
      // Later 15 after a plain lead, 14 after a trump lead.
      {"late, 15 points", 8, "PA HK", "KA KA XD / H9", true},
      {"trump lead, 20 points", 3, "HT KT", "KA KA XD / H9", true},
      {"trump lead, 13 points", 8, "XD KT", "KA KA HD / H9", false},
      // The leader, and the last seat, wait for the last tricks.
      {"leads in trick 9", 9, "", "KA KA XD / H9", false},
      {"leads in trick 10", 10, "", "KA KA XD / H9", true},
      {"last in trick 3", 3, "PA P9 PK", "KA KA XD / H9", false},
      {"last in trick 10", 10, "PA P9 PK", "KA KA XD / H9", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Rules(true);
    Trick(c.trick);
    Lay(0, c.cards);
    const std::int16_t seat = engine.image.play.seatToMove;
    Deal(seat, c.hand);
    EXPECT_EQ(engine.ShouldAnnounceSau(seat), c.expected);
  }

  // Not while the partner holds the trick safely.
  Fresh();
  Rules(true);
  Trick(10);
  Deal(0, "KA KA XD / H9");
  engine.answers.partnerSafe = true;
  EXPECT_FALSE(engine.ShouldAnnounceSau(0));

  // Without nines the leader announces from trick 7.
  Fresh();
  Rules(true);
  rules.settings.withoutNines = 1;
  Trick(7);
  Deal(0, "KA KA XD / HK");
  EXPECT_TRUE(engine.ShouldAnnounceSau(0));
}

TEST_F(SauTest, AComputerKaroAsMakesTheAnnouncer) {
  Rules(true);
  Deal(0, "KA KA XD / HA");
  ASSERT_TRUE(engine.PlayNamedCard(0, kKaroAce));
  EXPECT_EQ(engine.sauAnnouncer, 0);
  // A card booked for the human announces nothing by itself; the table calls the setter.
  Fresh();
  Rules(true);
  Deal(0, "KA KA XD / HA");
  ASSERT_TRUE(engine.PlayCard(0, kKaroAce, kReasonHumanCard));
  EXPECT_EQ(engine.sauAnnouncer, -1);
  engine.SetSauAnnouncer(0);
  engine.SetSupersauAnnouncer(2);
  EXPECT_EQ(engine.sauAnnouncer, 0);
  EXPECT_EQ(engine.supersauAnnouncer, 2);
}

TEST_F(SauTest, PartnerSauInTheTrick) {
  Rules(true, true);
  engine.sauAnnouncer = 0;
  Lay(0, "KA");
  Deal(1, "K9 K9 XD / HA");
  engine.positionAnalysis.partners[0] = 0;
  EXPECT_TRUE(engine.IsPartnerSauPlayedHere(1));
  engine.positionAnalysis.partners[0] = 2;
  EXPECT_FALSE(engine.IsPartnerSauPlayedHere(1));
  engine.positionAnalysis.partners[0] = 0;
  Lay(0, "XD");
  EXPECT_FALSE(engine.IsPartnerSauPlayedHere(1));
}

TEST_F(SauTest, SpecialValueOfTheTrick) {
  struct Case {
    bool rulesOn;
    const char* cards;
    std::int16_t expected;
  } cases[] = {
      {true, "KA XB", 9},
      {false, "KA XB", 0},
      {true, "PA PA PT", 16},
      {true, "KA PA PT", 17},
      {true, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cards);
    Fresh();
    SpecialRules(c.rulesOn, false, false, c.rulesOn);
    Lay(0, c.cards);
    std::int16_t value = -1;
    EXPECT_EQ(engine.TrickSpecialValue(value), c.expected != 0);
    EXPECT_EQ(value, c.expected);
  }
}

TEST_F(SauTest, SpecialPointCardsInHandAndInTheRules) {
  SpecialRules(true, true, true, true);
  Deal(0, "KA XB / HA");
  std::int16_t flags = 0;
  EXPECT_TRUE(engine.HeldSpecialCards(flags));
  EXPECT_EQ(flags, 15);
  EXPECT_TRUE(engine.IsSpecialPointCard(kKaroAce));
  EXPECT_TRUE(engine.IsSpecialPointCard(kKreuzBube));
  EXPECT_FALSE(engine.IsSpecialPointCard(Card("HA")));

  SpecialRules(true, false, false, false);
  EXPECT_TRUE(engine.HeldSpecialCards(flags));
  EXPECT_EQ(flags, 1);
  EXPECT_FALSE(engine.IsSpecialPointCard(kKreuzBube));

  // In a Herz solo the Fuchs is the Herz As; a solo has no special-point cards at all.
  Fresh();
  SpecialRules(true, true, true, true);
  Kind(kKindSuitSolo, kHerz);
  Deal(0, "HA XB / PA");
  EXPECT_FALSE(engine.HeldSpecialCards(flags));
  EXPECT_EQ(flags, 0);
  EXPECT_FALSE(engine.IsSpecialPointCard(Card("HA")));
  EXPECT_TRUE(engine.AreCaughtCardsAccountedFor(0));
}

TEST_F(SauTest, CaughtCardsAccountedFor) {
  struct Case {
    bool clubJack;
    const char* hand;
    const char* played;
    bool expected;
  } cases[] = {
      {false, "KA XD / HA", "KA", true},
      {false, "KA XD / HA", "", false},
      {true, "KA XB XB / HA", "KA", true},
      {true, "KA XB / HA", "KA", false},
      {true, "KA XB / HA", "KA XB", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    Fresh();
    SpecialRules(true, false, false, c.clubJack);
    Deal(0, c.hand);
    MarkPlayed(c.played);
    EXPECT_EQ(engine.AreCaughtCardsAccountedFor(0), c.expected);
    // The last-trick rules are off: nothing to account for there.
    EXPECT_TRUE(engine.AreLastTrickCardsAccountedFor(0));
  }
}

TEST_F(SauTest, TrickContested) {
  EXPECT_TRUE(engine.IsTrickContested(0, 0));
  engine.answers.partnerWins = true;
  EXPECT_FALSE(engine.IsTrickContested(0, 0));
  engine.answers.opponentBehind = true;
  EXPECT_FALSE(engine.IsTrickContested(0, 0));
  engine.positionAnalysis.followFlag = 1;
  EXPECT_TRUE(engine.IsTrickContested(0, 0));
}

TEST_F(SauTest, SpecialCardAtRisk) {
  SpecialRules(true, false, false, false);
  Deal(0, "KA XD / HA");
  engine.answers.opponentsMayOvertake = true;
  std::int16_t flags = 0;
  engine.answers.spendableTrumps = 2;
  EXPECT_TRUE(engine.IsSpecialCardAtRisk(flags));
  EXPECT_EQ(flags, 1);
  // Four or more other trumps to spend: not at risk.
  engine.answers.spendableTrumps = 4;
  EXPECT_FALSE(engine.IsSpecialCardAtRisk(flags));
  // A Fuchs that could become the Sau is not at risk either.
  Fresh();
  SpecialRules(true, false, false, false);
  Rules(true);
  Deal(0, "KA KA XD / HA");
  engine.answers.opponentsMayOvertake = true;
  engine.answers.spendableTrumps = 2;
  EXPECT_FALSE(engine.IsSpecialCardAtRisk(flags));
}

TEST_F(SauTest, SpecialCardsOfTheFlags) {
  EXPECT_EQ(engine.FoxOfFlags(9), kKaroAce);
  EXPECT_EQ(engine.ClubJackOfFlags(9), kKreuzBube);
  EXPECT_EQ(engine.SpecialCardOfFlags(9), kKaroAce);
  EXPECT_EQ(engine.FoxOfFlags(8), kNoCard);
  EXPECT_EQ(engine.SpecialCardOfFlags(8), kKreuzBube);
  EXPECT_EQ(engine.SpecialCardOfFlags(2), kNoCard);
  Kind(kKindBubenSolo, 4);
  EXPECT_EQ(engine.FoxOfFlags(1), kNoCard);
}

TEST_F(SauTest, MovesWithASpecialPointCard) {
  struct Case {
    const char* name;
    int move;  // 0 lead, 1 take, 2 over
    std::int16_t flags;
    const char* card;
    const char* expected;
  } cases[] = {
      {"lead the Fuchs", 0, 2, "", "KA 28"},
      {"lead the Kreuz Bube", 0, 4, "", "XB 28"},
      {"lead without flags", 0, 0, "", "none"},
      {"take with the Fuchs", 1, 9, "KK", "KA 28"},
      {"take with the Kreuz Bube", 1, 8, "PB", "XB 28"},
      {"neither beats", 1, 9, "HD", "none"},
      {"Fuchs over the lowest trump", 2, 9, "K9", "KA 28"},
      {"Kreuz Bube when the Fuchs does not beat", 2, 9, "KA", "XB 28"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Deal(0, "KA XB XD / HA");
    const std::int16_t card = Card(c.card);
    EXPECT_EQ(Try(0, [&] {
                switch (c.move) {
                  case 0: return engine.LeadSpecialPointCard(0, c.flags);
                  case 1: return engine.TakeWithSpecialPointCard(0, c.flags, card);
                  default: return engine.PlaySpecialPointCardOver(0, card, c.flags);
                }
              }),
              c.expected);
  }
  // A flag for a card the seat does not hold plays nothing.
  Fresh();
  Deal(0, "XB XD / HA");
  EXPECT_EQ(Try(0, [&] { return engine.LeadSpecialPointCard(0, 1); }), "none");
}

TEST_F(SauTest, AnnouncementHeadroom) {
  struct Case {
    std::int16_t ownLevel;
    std::int16_t otherSeat;  // first seat of the second list, -1 while it names none
    std::int16_t otherPoints;
    std::int16_t otherLevel;
    std::int16_t expected;
  } cases[] = {
      // Nobody known on the other side yet: no points against the seat.
      {-1, -1, 0, -1, 3},
      {2, -1, 0, -1, 2},
      {3, -1, 0, -1, 1},
      {4, -1, 0, -1, 0},
      {-1, 1, 59, -1, 2},
      {-1, 1, 60, -1, 1},
      {-1, 1, 89, -1, 0},
      {-1, 1, 0, 2, 4},
      {-1, 1, 0, 4, 6},
      // The other side announced Schwarz: the tricks left decide.
      {-1, 1, 0, 5, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ownLevel << " " << c.otherSeat << " " << c.otherPoints << " "
                                    << c.otherLevel);
    Fresh();
    engine.image.positionWords[0] = c.ownLevel;
    engine.image.play.secondTeam[0] = c.otherSeat;
    if (c.otherSeat >= 0) {
      engine.image.play.pointsTaken[c.otherSeat] = c.otherPoints;
      engine.image.positionWords[c.otherSeat] = c.otherLevel;
    }
    EXPECT_EQ(engine.AnnouncementHeadroom(), c.expected);
  }
}

}  // namespace
