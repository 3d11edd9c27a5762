// The defenders' card choice: the leads by who plays next, the follow of a plain lead in a suit game and
// in a Grand, the follow of a trump lead, the play without the led class and the end tricks. Seat 0
// declares; seats 1 and 2 defend (seat 1 plays before the declarer's partner side, seat 2 in front of
// the declarer).
#include "players/skat/tests/skat_play_fixture.h"

namespace {

using SkatDefenderPlayTest = SkatPlayTest;

// The Skat rules and core leads that come before the rule a case looks at play nothing.
const std::set<std::string> kQuietLeads = {"PlayTrumpLead",
                                           "PlaySafestPlainCard",
                                           "PlaySafestPlainCard force",
                                           "PlaySingleAceEarly",
                                           "PlaySureCard",
                                           "PlayDealtSingleton",
                                           "LeadLowCard",
                                           "PlayLastTrumps",
                                           "PlayLastSureTrump",
                                           "DrawTrumpsWithHighTrump"};

bool Contains(const std::string& calls, const std::string& call) { return calls.find(call) != std::string::npos; }
bool StartsWith(const std::string& calls, const std::string& start) { return calls.rfind(start, 0) == 0; }

// --- Leads.

TEST_F(SkatDefenderPlayTest, LeadInFrontOfTheDeclarer) {
  // No trump out: the suit the declarer lacks comes first, forced with at most one loser.
  Game(kSkatSuitGame, kKreuz, 0, 4);
  Hand(2, "HA H7 PK P8 K9");
  Gone("XB PB HB KB XA XT XK XD X9 X8 X7");
  Move(2);
  engine.losing = 1;
  engine.refused = kQuietLeads;
  engine.plays["LeadForPartnerToRuff force"] = SkatCard("H7");
  EXPECT_TRUE(engine.LeadCard());
  EXPECT_EQ(Played(2), "H7 99");

  // Without an As the long suits come before the safest card; with one, and points still needed, after.
  for (bool ace : {false, true}) {
    SCOPED_TRACE(ace);
    Game(kSkatSuitGame, kKreuz, 0, 4);
    Hand(2, ace ? "HA H7 PK P8 X7" : "HK H7 PK P8 X7");
    engine.image.play.pointsTaken[1] = 55;
    Move(2);
    engine.favour = false;
    engine.risk[kTrumpClass] = true;
    engine.losing = 3;
    engine.refused = kQuietLeads;
    engine.LeadCard();
    const std::string calls = Calls();
    const auto longSuit = calls.find("LeadLongOrShortSuit, TryLongSuitLead");
    const auto safest = calls.rfind("PlaySafestPlainCard");
    ASSERT_NE(longSuit, std::string::npos) << calls;
    EXPECT_EQ(longSuit < safest, !ace) << calls;
  }
}

TEST_F(SkatDefenderPlayTest, LeadInFrontOfThePartner) {
  // The seat led the last trick and the declarer trumped it: the low lead from 9 to König, outside the
  // declarer's class.
  for (bool trumped : {true, false}) {
    SCOPED_TRACE(trumped);
    Game(kSkatSuitGame, kKreuz, 0, 2);
    Earlier(1, 1, trumped ? "H9 P7 X7" : "H9 P7 H8", trumped ? 0 : 1);
    Hand(1, "HK H7 PK P8 K9 K8 XA");
    Move(1);
    engine.favour = false;
    engine.risk[kTrumpClass] = true;
    engine.refused = kQuietLeads;
    engine.LeadCard();
    EXPECT_EQ(Contains(Calls(), "LeadLowestNineToKing 4"), trumped) << Calls();
  }
}

TEST_F(SkatDefenderPlayTest, TheFirstLeadsOfAStrongDefenderCountInItsLeadRecord) {
  Game(kSkatSuitGame, kKreuz, 0, 1);
  Hand(1, "HA HT H7 PK P8 K9 K8 XA XT X9", 17);
  Move(1);
  engine.favour = false;
  engine.risk[kTrumpClass] = true;
  engine.refused = kQuietLeads;
  engine.refused.erase("PlayDealtSingleton");
  engine.plays["LeadAceTenDoubleton"] = SkatCard("HA");
  EXPECT_TRUE(engine.LeadCard());
  EXPECT_EQ(Played(1), "HA 99");
  EXPECT_EQ(engine.skat.singletonLeads[1], 1);

  // After a lead of another rule the record no longer matches: the counted leads stay off.
  Game(kSkatSuitGame, kKreuz, 0, 3);
  Earlier(1, 1, "P8 PA P7", 2);
  Earlier(2, 2, "K7 K8 KA", 0);
  Hand(1, "HA HT H7 PK K9 K8 XA XT", 17);
  engine.skat.singletonLeads[1] = 0;
  Move(1);
  engine.favour = false;
  engine.risk[kTrumpClass] = true;
  engine.refused = kQuietLeads;
  engine.LeadCard();
  EXPECT_FALSE(Contains(Calls(), "LeadAceTenDoubleton")) << Calls();
}

TEST_F(SkatDefenderPlayTest, TheLowLeadGivesAFullCardOnlyWithoutTrumps) {
  for (bool trump : {true, false}) {
    SCOPED_TRACE(trump);
    Game(kSkatSuitGame, kKreuz, 0, 6);
    Hand(1, trump ? "HT PT X7" : "HT PT");
    Move(1);
    engine.favour = false;
    engine.risk[kTrumpClass] = true;
    engine.refused = kQuietLeads;
    EXPECT_TRUE(engine.LeadCard());
    EXPECT_EQ(Played(1), trump ? "X7 9" : "HT 14");
  }
}

TEST_F(SkatDefenderPlayTest, LateLeads) {
  // Nothing but trumps: the last trumps decide.
  Game(kSkatSuitGame, kKreuz, 0, 9);
  Hand(1, "X7 X8");
  Move(1);
  engine.refused = {"PlayTrumpLead"};
  engine.plays["PlayLastTrumps"] = SkatCard("X8");
  EXPECT_TRUE(engine.LeadCardLate());
  EXPECT_EQ(Played(1), "X8 99");

  // Two tricks left, a trump in hand and a sure trump with the partner: a low card now.
  Game(kSkatSuitGame, kKreuz, 0, 9);
  Hand(1, "X7 HK");
  Move(1);
  engine.sureTrumps = std::array<std::int16_t, 2>{0, 1};
  engine.refused = {"PlayTrumpLead", "LeadLowCard"};
  EXPECT_TRUE(engine.LeadCardLate());
  EXPECT_EQ(Calls(), "PlayTrumpLead, LeadLowCard, PlayLowestPlainCard");
  EXPECT_EQ(Played(1), "HK 14");
}

TEST_F(SkatDefenderPlayTest, GrandLeadsByWhoPlaysNext) {
  // In front of the declarer with at most one loser: the suit it lacks, forced.
  Game(kSkatGrand, kNoTrumpSuit, 0, 3);
  Hand(2, "HA H7 PK P8 K9 K8 KA");
  Move(2);
  engine.losing = 1;
  engine.refused = kQuietLeads;
  engine.LeadCardInGrand();
  EXPECT_TRUE(StartsWith(Calls(), "PlayTrumpLead, PlayLastSureTrump, LeadForPartnerToRuff force, LeadThroughDeclarer"))
      << Calls();

  // In front of the partner: the long 10 first.
  Game(kSkatGrand, kNoTrumpSuit, 0, 3);
  Hand(1, "HA H7 PK P8 K9 K8 KA");
  Move(1);
  engine.refused = kQuietLeads;
  engine.LeadCardInGrand();
  EXPECT_TRUE(StartsWith(Calls(), "PlayTrumpLead, PlayLastSureTrump, PlayLongSuitTenForPartner")) << Calls();
}

// --- Following a plain lead.

TEST_F(SkatDefenderPlayTest, FollowingAPlainLeadInASuitGame) {
  struct Case {
    const char* name;
    std::int16_t seat;
    std::int16_t leader;
    const char* trick;
    const char* hand;
    bool takeFlag;
    bool followFlag;
    const char* played;
  };
  const Case cases[] = {
      {"the declarer trumped, the trick wanted: the top", 1, 2, "HK X7", "HA H8 H7", true, false, "HA 1"},
      {"the declarer trumped: the lowest", 1, 2, "HK X7", "HA H8 H7", false, false, "H7 9"},
      {"the partner trumped, follow flag: the lowest", 2, 0, "HK X7", "HA H8 H7", false, true, "H7 9"},
      {"last, it can beat: the top", 2, 0, "H8 H7", "HA HK H9", false, false, "HA 1"},
      {"second, follow flag, a cheap top: the top", 1, 0, "H7", "HK H9 H8", false, true, "HK 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game(kSkatSuitGame, kKreuz, 0, 3);
    Hand(c.seat, c.hand);
    Trick(c.leader, c.trick);
    Move(c.seat, c.takeFlag, c.followFlag);
    engine.risk[kHerz] = false;
    EXPECT_TRUE(engine.FollowAsDefender(Led(), Winning()));
    EXPECT_EQ(Played(c.seat), c.played);
  }
}

TEST_F(SkatDefenderPlayTest, ThePlainFollowOfADefender) {
  struct Case {
    const char* name;
    std::int16_t seat;
    std::int16_t leader;
    const char* trick;
    const char* hand;
    bool safe;
    bool opponentAfter;
    bool sureTop;
    bool takeFlag;
    const char* played;
  };
  const Case cases[] = {
      {"the partner's trick is safe, a suit without risk: the lowest", 1, 2, "HA X7", "HK H9 H8", true, true, false,
       false, "H8 9"},
      {"safe, a sure top worth leading: the second-highest", 2, 1, "HD", "HA HK H8", true, false, true, false, "HK 2"},
      {"not safe, the declarer after, a nine above the low card: the nine", 1, 0, "H7", "HK H9 H8", false, true, false,
       false, "H9 14"},
      {"not safe, the declarer after, the trick wanted: the top", 1, 0, "H7", "HK H9 H8", false, true, false, true,
       "HK 1"},
      {"not safe, nobody after, the partner winning: the top", 2, 0, "H7 HK", "HD H9 H8", false, false, false, false,
       "HD 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game(kSkatSuitGame, kKreuz, 0, 3);
    Hand(c.seat, c.hand);
    Trick(c.leader, c.trick);
    Move(c.seat, c.takeFlag, false);
    engine.trickSafe = c.safe;
    engine.opponentStillToPlay = c.opponentAfter;
    engine.sureTop[kHerz] = c.sureTop;
    engine.risk[kHerz] = false;
    engine.risk[kTrumpClass] = true;
    engine.refused = {"PlaySecondHighestInLongSuit"};
    Void(0, kTrumpClass);  // the declarer has no trump left: a suit of sure cards is worth leading
    EXPECT_TRUE(engine.FollowPlainAsDefender(Led()));
    EXPECT_EQ(Played(c.seat), c.played);
  }
}

TEST_F(SkatDefenderPlayTest, FollowingAPlainLeadInAGrand) {
  struct Case {
    const char* name;
    std::int16_t seat;
    const char* hand;
    std::int16_t leader;
    const char* trick;
    bool unsafe;  // the partner's trick is not safe
    const char* played;
  };
  const Case cases[] = {
      {"the declarer's side trumped: the lowest unless the trick is wanted", 1, "HA H8 H7", 2, "HK KB", false,
       "H7 9"},
      {"last behind the declarer's lead, holding the As while the partner wins and more than two are out: low", 2,
       "HA H8", 0, "H9 HT", false, "H8 9"},
      {"the same with the declarer's card winning: the As takes it", 2, "HA H8", 0, "HT H9", false, "HA 1"},
      {"it cannot beat: the Grand's plain follow, here the lowest with the declarer behind and no flag", 1,
       "HK H8 H7", 0, "HA", true, "H7 9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game(kSkatGrand, kNoTrumpSuit, 0, 3);
    Hand(c.seat, c.hand);
    Trick(c.leader, c.trick);
    Move(c.seat);
    if (c.unsafe) engine.trickSafe = false;
    EXPECT_TRUE(engine.FollowCardInGrand(Led(), Winning()));
    EXPECT_EQ(Played(c.seat), c.played);
  }
}

TEST_F(SkatDefenderPlayTest, TheGrandPlainFollowOfASeatThatCannotTake) {
  struct Case {
    const char* name;
    bool safe;
    bool opponentAfter;
    bool partnerWins;
    bool takeFlag;
    const char* played;
  };
  const Case cases[] = {
      {"the partner's trick is safe: the top", true, false, true, false, "HK 1"},
      {"the declarer after, the trick wanted: the top", false, true, false, true, "HK 1"},
      {"the declarer after: the lowest", false, true, false, false, "H7 9"},
      {"nobody after, the partner winning: the top", false, false, true, false, "HK 1"},
      {"nobody after, the declarer winning: the lowest", false, false, false, false, "H7 9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game(kSkatGrand, kNoTrumpSuit, 0, 3);
    Hand(2, "HK H8 H7");
    Trick(1, "HA");
    Move(2, c.takeFlag, false);
    engine.trickSafe = c.safe;
    engine.opponentStillToPlay = c.opponentAfter;
    engine.partnerWinning = c.partnerWins;
    engine.sureTop[kHerz] = false;
    EXPECT_TRUE(engine.FollowPlainInGrand(Led()));
    EXPECT_EQ(Played(2), c.played);
  }
}

// --- Following a trump lead.

TEST_F(SkatDefenderPlayTest, FollowingATrumpLeadInFrontOfTheDeclarer) {
  // Trumps carry no risk and the partner wins: the trick is taken because the side wins it.
  Game(kSkatSuitGame, kKreuz, 0, 3);
  Hand(2, "XA X9 H7");
  Trick(1, "XK");
  Move(2);
  engine.risk[kTrumpClass] = false;
  engine.partnerWinning = true;
  engine.opponentStillToPlay = true;
  engine.trickSafe = false;
  engine.plays["TakeBecauseWeWin"] = SkatCard("XA");
  EXPECT_TRUE(engine.ChooseFollowCardByState());
  EXPECT_EQ(Played(2), "XA 99");

  // The partner's middle Bube wins: the seat puts its trump on plainly.
  Game(kSkatSuitGame, kKreuz, 0, 3);
  Hand(2, "XA X9 H7");
  Trick(1, "HB");
  Move(2);
  engine.risk[kTrumpClass] = true;
  engine.partnerWinning = true;
  engine.plays["TrumpTrickPlain"] = SkatCard("XA");
  EXPECT_TRUE(engine.FollowTrumpLeadOpponentBehind(Winning()));
  EXPECT_EQ(Played(2), "XA 99");

  // The declarer wins, no follow flag, the side strong: with few points the lowest trump.
  Game(kSkatSuitGame, kKreuz, 0, 3);
  Hand(1, "XA X9 H7");
  Trick(0, "XK");
  Move(1, false, false);
  engine.risk[kTrumpClass] = true;
  engine.partnerWinning = false;
  engine.favour = true;
  EXPECT_TRUE(engine.FollowTrumpLeadOpponentBehind(Winning()));
  EXPECT_EQ(Played(1), "X9 9");
}

TEST_F(SkatDefenderPlayTest, FollowingATrumpLeadAfterTheDeclarer) {
  // The trick is wanted: two trumps against the declarer's second-best, no sure trump: the higher one.
  Game(kSkatSuitGame, kKreuz, 0, 3);
  Hand(2, "XA X9 H7");
  Gone("XB PB HB KB");
  Trick(0, "XK X8");
  Move(2, true, false);
  engine.sureTop[kTrumpClass] = false;
  EXPECT_TRUE(engine.FollowTrumpLeadLast(Winning()));
  EXPECT_EQ(Played(2), "XA 1");

  // It cannot beat, no flag: the Bube rules of the last seat and the seat before its partner, then low.
  Game(kSkatSuitGame, kKreuz, 0, 3);
  Hand(2, "XA X9 H7");
  Trick(0, "XB HB");
  Move(2, false, false);
  EXPECT_TRUE(engine.FollowTrumpLeadLast(Winning()));
  EXPECT_EQ(Calls(), "TakeWithBubeLate, TakeWithTrumpOverPartner");
  EXPECT_EQ(Played(2), "X9 9");

  // It can beat, no flag, a trick of ten points or more: trump in plainly.
  Game(kSkatSuitGame, kKreuz, 0, 3);
  Hand(2, "PB X9 H7");
  Trick(0, "XT X7");
  Move(2, false, false);
  engine.favour = false;
  engine.refused = {"TakeBecauseWeWin"};
  engine.plays["TrumpTrickPlain"] = SkatCard("PB");
  EXPECT_TRUE(engine.FollowTrumpLeadLast(Winning()));
  EXPECT_EQ(Played(2), "PB 99");
  EXPECT_EQ(Calls(), "TakeBecauseWeWin, TrumpTrickPlain");
}

TEST_F(SkatDefenderPlayTest, FollowingATrumpLeadBehindThePartnersSafeTrick) {
  for (bool favour : {false, true}) {
    SCOPED_TRACE(favour);
    Game(kSkatSuitGame, kKreuz, 0, 3);
    Hand(1, "XA X9 H7");
    Trick(2, "XB X7");
    Move(1);
    engine.favour = favour;
    engine.refused = {"PlayLastTrumps"};
    EXPECT_TRUE(engine.FollowTrumpLeadPartnerAhead(Winning(), false));
    // The side strong in trumps keeps back: the last trumps decide first; either way the top value.
    EXPECT_EQ(Calls(), favour ? "PlayLastTrumps, PlayTopValueTrump" : "PlayTopValueTrump");
    EXPECT_EQ(Played(1), "XA 29");
  }
}

// --- Without the led class.

TEST_F(SkatDefenderPlayTest, VoidInSecondPlace) {
  // No opponent left who may hold a trump: the seat discards instead of trumping.
  Game(kSkatSuitGame, kKreuz, 0, 3);
  Hand(1, "X7 PA P7 K7");
  Trick(0, "HA");
  Void(0, kTrumpClass);
  Move(1, true, false);
  engine.refused = {"DiscardPointsToReachTarget", "ChooseDiscard", "ChoosePlainCard", "RateCardChoice force"};
  engine.PlayWhenVoid(Winning());
  EXPECT_TRUE(StartsWith(Calls(), "DiscardPointsToReachTarget, ChooseDiscard, ChoosePlainCard, RateCardChoice force"))
      << Calls();

  // The declarer leads and the seat is to take the trick, with no reason of the trumps to ruff it: the
  // discard rules, the last trump among them.
  Game(kSkatSuitGame, kKreuz, 0, 3);
  Hand(1, "X7 PA P7 K7");
  Trick(0, "H7");
  Move(1, true, false);
  engine.favour = false;
  engine.refused = {"DiscardPointsToReachTarget", "PlayLastTrump", "ChooseDiscard", "ChoosePlainCard"};
  engine.PlayWhenVoid(Winning());
  EXPECT_TRUE(StartsWith(Calls(),
                         "DiscardPointsToReachTarget, PlaySingletonSuitCard, PlayLastTrump, ChooseDiscard, "
                         "ChoosePlainCard"))
      << Calls();

  // Without the take flag the seat weighs trumping itself: worth more than 7 points, with nobody after it
  // who could go over, it trumps (the declarer's 10 must not run home while the seat throws its points).
  Game(kSkatSuitGame, kKreuz, 0, 3);
  Hand(1, "X7 PA P7 K7");
  Trick(0, "HT");
  Move(1, false, false);
  engine.risk[kHerz] = false;
  engine.opponentStillToPlay = false;
  EXPECT_TRUE(engine.PlayWhenVoid(Winning()));
  EXPECT_EQ(Played(1), "X7 29");
  EXPECT_EQ(engine.calls.front(), "PlayTopValueTrump");
}

TEST_F(SkatDefenderPlayTest, VoidLast) {
  // The partner wins and the seat has trumps for every trick: the top value trump.
  Game(kSkatSuitGame, kKreuz, 0, 9);
  Hand(2, "XA X7");
  Trick(0, "H7 HA");
  Move(2);
  EXPECT_TRUE(engine.PlayWhenVoid(Winning()));
  EXPECT_EQ(Played(2), "XA 29");

  // It cannot beat the declarer's trump: the discard chooser. (It holds no trump: one would have to follow.)
  Game(kSkatSuitGame, kKreuz, 0, 3);
  Hand(2, "H9 PA P7 K7");
  Trick(0, "XB H7");
  Move(2);
  engine.plays["ChooseDiscardCard"] = SkatCard("P7");
  EXPECT_TRUE(engine.PlayWhenVoid(Winning()));
  EXPECT_EQ(Played(2), "P7 99");

  // A cheap trick, the side strong, one trump and a loser: a low card of a suit.
  Game(kSkatSuitGame, kKreuz, 0, 3);
  Hand(2, "X7 PA P7 K7");
  Trick(0, "H8 H7");
  Move(2);
  engine.favour = true;
  engine.losing = 1;
  engine.plays["PlayLowFromSuitChoice"] = SkatCard("K7");
  EXPECT_TRUE(engine.PlayWhenVoid(Winning()));
  EXPECT_EQ(Played(2), "K7 99");
}

TEST_F(SkatDefenderPlayTest, TheDiscardOfAVoidSeatByPositionAndFlags) {
  struct Case {
    const char* name;
    std::int16_t seat;
    std::int16_t leader;
    const char* trick;
    bool takeFlag;
    bool followFlag;
    const char* calls;
  };
  const Case cases[] = {
      {"second, the declarer winning", 1, 0, "H7", false, false,
       "ChooseDiscardCard, DiscardWhereDeclarerIsVoid, ChoosePlainCard, RateCardChoice"},
      {"second, the declarer winning, the trick wanted", 1, 0, "H7", true, false,
       "DiscardPointsToReachTarget, ChooseDiscard, ChoosePlainCard, RateCardChoice force"},
      {"second, the partner winning", 2, 1, "H7", false, false,
       "DiscardPointsToReachTarget, ChooseDiscard, ChoosePlainCard"},
      {"second, the partner winning, follow flag", 2, 1, "H7", false, true, "ChoosePlainCard, RateCardChoice"},
      {"last, the partner winning", 1, 2, "H8 H7", false, false,
       "DiscardPointsToReachTarget, ChooseDiscard, ChoosePlainCard"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game(kSkatSuitGame, kKreuz, 0, 3);
    Hand(c.seat, "PA P7 K7");
    Trick(c.leader, c.trick);
    Move(c.seat, c.takeFlag, c.followFlag);
    engine.refused = {"DiscardPointsToReachTarget", "ChooseDiscard", "ChoosePlainCard", "RateCardChoice",
                      "RateCardChoice force"};
    EXPECT_FALSE(engine.DiscardWhenVoid());
    EXPECT_EQ(Calls(), c.calls);
  }
}

TEST_F(SkatDefenderPlayTest, TakeOrDiscardNeedsMoreThanTwentyPointsForTheSureTrump) {
  for (std::int16_t points : {20, 21}) {
    SCOPED_TRACE(points);
    Game(kSkatSuitGame, kKreuz, 0, 3);
    Hand(1, "XB X7 PA P7");
    Trick(0, "HA");
    Move(1);
    engine.opponentStillToPlay = true;
    engine.risk[kHerz] = false;
    engine.refused = {"TakeWithSureCard", "PlayHighTrumpKeepingTen", "PlayMiddleTrump",
                      "PlaySmallTrump",   "ChoosePlainCard",         "ChooseFollowCard"};
    engine.TakeOrDiscardWhenVoid(Winning(), true, points, 2);
    EXPECT_EQ(Contains(Calls(), "TakeWithSureCard"), points > 20) << Calls();
  }
}

// --- The end tricks.

TEST_F(SkatDefenderPlayTest, EndTrickRoutinesTurnToTheTrumpEndgameForStrategiesAboveFive) {
  // Its one trump under a trump lead: a strategy above 5 plays it at once, a lower one goes through the
  // follow of a trump lead.
  for (std::int16_t code : {5, 6}) {
    SCOPED_TRACE(code);
    Game(kSkatSuitGame, kKreuz, 0, 9);
    Hand(1, "X7 HA", code);
    Trick(0, "XT");
    Move(1);
    EXPECT_TRUE(engine.FollowAsDefenderLate(Led(), Winning()));
    EXPECT_EQ(Played(1), "X7 9");
    EXPECT_EQ(engine.calls.empty(), code == 6) << Calls();
  }

  // A strong seat without trumps in front of the partner who ruffs with its one sure trump, nothing in the
  // trick yet: a plain card of its choice.
  Game(kSkatSuitGame, kKreuz, 0, 8);
  Hand(1, "HA H7 K7", 17);
  Trick(0, "P7");
  Void(2, kPik);
  Move(1);
  engine.sureTrumps = std::array<std::int16_t, 2>{0, 1};
  engine.plays["ChoosePlainCard"] = SkatCard("HA");
  EXPECT_TRUE(engine.PlayVoidAsDefenderLate(Winning()));
  EXPECT_EQ(Played(1), "HA 99");
}

}  // namespace
