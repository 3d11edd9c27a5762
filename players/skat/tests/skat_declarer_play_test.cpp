// The declarer's card choice: the trump lead and its helpers, the leads of the opening and the end
// tricks, the Grand's own first leads, the follow and the play without the led class. Each case is a
// position with the card and reason the routine plays, or the rule it hands over to.
#include "players/skat/tests/skat_play_fixture.h"

namespace {

using SkatDeclarerPlayTest = SkatPlayTest;

// --- The trump lead.

TEST_F(SkatDeclarerPlayTest, TrumpLeadOfADeclarerWhoseSideIsNotAhead) {
  // `code` goes to Hand and `losing` to engine.losing, so rows with equal cards isolate one input.
  // The second and third differ in code, 17 leading PB and 12 leading X8; the last two differ in
  // losing, 3 leading HB and 1 leading no trump.
  struct Case {
    const char* name;
    const char* hand;
    const char* gone;
    std::int16_t code;
    std::int16_t losing;
    const char* played;
  };
  // A suit game has eleven trumps, the four Buben and seven cards of the trump suit, so hand and
  // gone fix how many are out. In the first row five held and five gone leave X7; in the second
  // five held and four gone leave XB and X7. A row whose cards change must keep the count its name
  // states.
  const Case cases[] = {
      {"one trump out: the lowest", "PB HB XA XT X9 HA HT PA PK K7", "XB XK XD X8 KB", 12, 1, "X9 9"},
      {"two out above an equal pair: the top", "PB HB XT X9 X8 HA HT PA PK K7", "KB XA XK XD", 17, 1, "PB 1"},
      {"two out, not strong: the lowest", "PB HB XT X9 X8 HA HT PA PK K7", "KB XA XK XD", 12, 1, "X8 9"},
      {"three trumps, two out: the cheap one under the top", "PB XK X8 HA HT H9 PA PK K7 K8", "KB HB XA XT XD X9", 12,
       1, "XK 35"},
      {"many out, two Buben over the As: the lower Bube", "XA PB HB HA HT H9 PA PK K7 K8", "", 12, 3, "HB 39"},
      {"many out and few losers: no trump lead", "XA PB HB HA HT H9 PA PK K7 K8", "", 12, 1, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game(kSkatSuitGame, kKreuz);
    Hand(0, c.hand, c.code);
    Gone(c.gone);
    Move(0);
    engine.favour = false;
    engine.losing = c.losing;
    std::int16_t out = -1;
    // Starts as the opposite of the expected value, so the check below proves that the call writes
    // engine.favour back and does not leave the argument alone.
    bool favour = true;
    // The return value has to agree with the table: true when a card was played, false for a
    // "none" row, where the lead passes to other rules.
    EXPECT_EQ(engine.TryTrumpLead(0, out, favour), std::string(c.played) != "none");
    EXPECT_FALSE(favour);
    EXPECT_EQ(Played(0), c.played);
  }
}

// Runs the same routine with engine.favour set. Here the chosen card is checked but not the return
// value, and the local favour starts false so that the true expected afterwards must come from the
// call.
TEST_F(SkatDeclarerPlayTest, TrumpLeadOfASideStrongInTrumps) {
  struct Case {
    const char* name;
    const char* hand;
    const char* gone;
    std::int16_t code;
    bool sure;
    const char* played;
  };
  const Case cases[] = {
      {"strong, two out under a sure top: the top", "XB PB X9 X8 HA HT H9 PA PK K7", "HB KB XA XT XK XD", 17, true,
       "XB 1"},
      {"two Buben without the Karo Bube: the second-highest", "XB PB XA XT X9 HA HT PA PK K7", "", 12, false, "PB 2"},
      {"two Buben with the Karo Bube: the lower Bube", "XB KB XA XT X9 HA HT PA PK K7", "", 12, false, "KB 39"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game(kSkatSuitGame, kKreuz);
    Hand(0, c.hand, c.code);
    Gone(c.gone);
    Move(0);
    engine.favour = true;
    engine.losing = 2;
    // Set by hand after Move, so that the row and not the position decides whether the trump class
    // counts as having a sure top.
    engine.sureTop[kTrumpClass] = c.sure;
    std::int16_t out = -1;
    bool favour = false;
    engine.TryTrumpLead(0, out, favour);
    EXPECT_TRUE(favour);
    EXPECT_EQ(Played(0), c.played);
  }
}

TEST_F(SkatDeclarerPlayTest, ADefenderCountsNoTrumpsOutWhileTrumpsCarryNoRisk) {
  Game(kSkatSuitGame, kKreuz);
  Hand(1, "X7 X8 HA HT H9 PA PK K7 K8 K9");
  Gone("XB PB HB KB XA XT XK XD");  // one trump (the 9) is out
  Move(1);
  engine.favour = false;
  engine.losing = 2;
  // One position serves both passes, because the call is expected to decline each time; the risk
  // of the trump class is the only input that changes.
  for (bool risk : {false, true}) {
    engine.risk[kTrumpClass] = risk;
    // Reset to -1 in each pass, so an expected 0 is a count the call wrote. With two trumps held
    // and eight gone the true count is 1, which is reported only while the class carries risk.
    std::int16_t out = -1;
    bool favour = true;
    EXPECT_FALSE(engine.TryTrumpLead(1, out, favour));
    EXPECT_EQ(out, risk ? 1 : 0);
  }
}

TEST_F(SkatDeclarerPlayTest, NoTrumpsOutTheDeclarerDrawsUnlessTheNextSeatRefusedTheLastTrumpLead) {
  for (bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "refused" : "followed");
    Game(kSkatSuitGame, kKreuz, 0, 2);
    // Seat 0 led XB to the first trick and seat 1 played second. H7 from seat 1 is the refusal; in
    // the other pass seat 1 follows with X8 and seat 2 is the one who discards H7.
    Earlier(1, 0, refused ? "XB H7 X7" : "XB X8 H7", 0);
    Hand(0, "PB HB XA HA HT H9 PA PK K7");
    // These seven, the three trumps in hand and the XB of the first trick make eleven, so no trump
    // is out in either pass.
    Gone("KB XT XK XD X9 X8 X7");
    Move(0);
    engine.favour = true;
    engine.losing = 3;
    std::int16_t out = -1;
    bool favour = false;
    engine.TryTrumpLead(0, out, favour);
    EXPECT_EQ(out, 0);
    EXPECT_EQ(Played(0), refused ? "none" : "HB 9");  // of three trumps none out, the cheapest
    // A refusal hands the lead to TryLongSuitLead with its flag and no trump is played; otherwise
    // the trump lead settles the matter without asking another rule.
    EXPECT_EQ(Calls(), refused ? "TryLongSuitLead flag" : "");
  }
}

TEST_F(SkatDeclarerPlayTest, AStrongGrandDeclarerWithManyLosersKeepsItsTrumpsEarly) {
  for (std::int16_t trick : {2, 5}) {
    SCOPED_TRACE(trick);
    Game(kSkatGrand, kNoTrumpSuit, 0, trick);
    Hand(0, "XB PB HB HA HT H9 PA PK K7 K8", 17);
    // In a Grand the four Buben are the only trumps, so three held and KB gone leave none out. The
    // trick number alone then separates holding back in trick 2 from leading HB in trick 5.
    Gone("KB");
    Move(0);
    engine.favour = true;
    engine.losing = 3;
    std::int16_t out = -1;
    bool favour = false;
    engine.TryTrumpLead(0, out, favour);
    EXPECT_EQ(Played(0), trick == 2 ? "none" : "HB 9");
  }
}

// Walks one hand through the conditions one at a time: the higher cards still out, the number
// passed as second argument, and the trick estimate of the suit.
TEST_F(SkatDeclarerPlayTest, NearMasterSideSuit) {
  Game(kSkatSuitGame, kKreuz);
  Hand(0, "XB PB HK HD PA PK K7 K8");
  Move(0);
  EngineSeatBlock& block = engine.image.seats[0];
  // The estimates lie four words to a class, as the index 4 * kHerz below shows. Clearing sixteen
  // words leaves Herz as the one suit with an estimate, so Pik and Karo cannot make the answer
  // true.
  for (int word = 0; word < 16; ++word) block.row[kRowTrickEstimates + word] = 0;
  block.row[kRowTrickEstimates + 4 * kHerz] = 1;
  EXPECT_FALSE(engine.HasNearMasterSideSuit(0, 2));  // As and 10 of Herz are out above the König
  Gone("HA");
  EXPECT_TRUE(engine.HasNearMasterSideSuit(0, 2));
  // No side suit in this hand has more than two cards, and asking with 3 in place of 2 turns the
  // answer to false.
  EXPECT_FALSE(engine.HasNearMasterSideSuit(0, 3));
  block.row[kRowTrickEstimates + 4 * kHerz] = 2;
  EXPECT_FALSE(engine.HasNearMasterSideSuit(0, 2));
}

TEST_F(SkatDeclarerPlayTest, TrumpToPlayAmongTheLowTrumps) {
  struct Case {
    const char* name;
    const char* hand;
    const char* gone;
    bool flag;
    std::int16_t code;
    const char* played;
  };
  // Trumps rank 7, 8, 9, Dame, König, 10, As, then the Buben, and a gap is a rank the hand lacks.
  // X8 to XD skips the 9, X7 to X9 skips the 8, and X7 to XD skips two. In the last row X8 and X7
  // are gone, so above XK only XT is out.
  const Case cases[] = {
      {"two Buben: the lower one", "X7 X8 PB HB HA", "", true, 12, "HB 39"},
      {"a gap under the third: the third", "X7 X8 XD XK PB HA", "", true, 12, "XD 35"},
      {"a gap under the second: the second", "X7 X9 XD XK PB HA", "", true, 12, "X9 35"},
      {"two out between the lowest two: the second", "X7 XD XK HA HT", "", false, 12, "XD 35"},
      {"the second is a full card: nothing", "X7 XT XA HA HT", "", false, 12, "none"},
      {"a strong leader with one above the second: the cheapest", "X9 XK XA HA HT", "XB PB HB KB X8 X7", false, 17,
       "X9 35"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game(kSkatSuitGame, kKreuz);
    Hand(0, c.hand, c.code);
    Gone(c.gone);
    Move(0);
    EXPECT_EQ(engine.ChooseTrumpToPlay(0, c.flag), std::string(c.played) != "none");
    EXPECT_EQ(Played(0), c.played);
  }
}

// --- Leads.

TEST_F(SkatDeclarerPlayTest, TheLowLeadUnderTenAndKoenigMovesUpOnePlace) {
  struct Case {
    const char* name;
    const char* hand;
    const char* gone;
    const char* played;
  };
  // The first row meets all the conditions for moving from H7 to HK; each later row breaks one of
  // them, with a second trump, the As gone or no König, and H7 stays.
  const Case cases[] = {
      {"10, König and the low card, As out", "XB H7 HK HT PA PK K7 K8", "", "HK 99"},
      {"two trumps", "XB X7 H7 HK HT PA PK K7", "", "H7 99"},
      {"the As gone", "XB H7 HK HT PA PK K7 K8", "HA", "H7 99"},
      {"two cards of the suit", "XB H7 HT PA PK K7 K8 K9", "", "H7 99"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game(kSkatSuitGame, kKreuz, 0, 3);
    Hand(0, c.hand);
    Gone(c.gone);
    Move(0);
    engine.favour = false;
    engine.losing = 3;
    // These rules are made to decline, so that none of them can settle the lead before LeadLowCard
    // is asked.
    engine.refused = {"PlayTrumpLead", "DrawTrumpsWithHighTrump", "PlaySureCard", "PlaySafestPlainCard",
                      "PlaySingleAceEarly"};
    // LeadLowCard is scripted to offer H7 in every row. An HK in the result therefore shows that
    // the declarer's lead replaced the offered card, while the reason 99 stays the same.
    engine.plays["LeadLowCard"] = SkatCard("H7");
    EXPECT_TRUE(engine.LeadAsDeclarer());
    EXPECT_EQ(Played(0), c.played);
  }
}

// Both routines get the same position in the same trick, and the card, the reason and the order of
// rules asked are compared as one string. A change to one routine's order must be made in the
// other too.
TEST_F(SkatDeclarerPlayTest, TheLateLeadChoosesAsTheOpeningLead) {
  const char* hand = "XB PB X9 HA HT H9 PA PK";
  std::string opening;
  std::string late;
  for (bool isLate : {false, true}) {
    Game(kSkatSuitGame, kKreuz, 0, 3);
    Hand(0, hand);
    Gone("HB KB");
    Move(0);
    EXPECT_TRUE(isLate ? engine.LeadAsDeclarerLate() : engine.LeadAsDeclarer());
    (isLate ? late : opening) = Played(0) + " / " + Calls();
  }
  EXPECT_EQ(late, opening);
}

TEST_F(SkatDeclarerPlayTest, ALeadOfSafePlainCardsLateWhileTheTrumpsOutOutnumberTheSeats) {
  Game(kSkatSuitGame, kKreuz, 0, 8);
  Hand(0, "X7 HA HT");
  Gone("XB PB HB KB XA XT XK XD");  // two trumps out against one
  Move(0);
  engine.favour = false;
  engine.losing = 1;
  engine.refused = {"PlayTrumpLead", "DrawTrumpsWithHighTrump"};
  // A forced call has its own key, apart from the plain "PlaySafestPlainCard", so this script
  // answers only when the rule is asked with force.
  engine.plays["PlaySafestPlainCard force"] = SkatCard("HA");
  EXPECT_TRUE(engine.LeadAsDeclarer());
  EXPECT_EQ(Played(0), "HA 99");
}

TEST_F(SkatDeclarerPlayTest, GrandDeclarerFirstLeads) {
  // All four Asse and one Bube: the Bube goes first.
  Game(kSkatGrand, kNoTrumpSuit);
  Hand(0, "PB KA KT HA HT PA PT XA XT X9");
  Move(0);
  EXPECT_TRUE(engine.LeadAsDeclarerInGrand());
  EXPECT_EQ(Played(0), "PB 1");

  // Without a trump the side cards must bring 53 points: the safest plain card, forced.
  for (std::int16_t skatPoints : {0, 10}) {
    SCOPED_TRACE(skatPoints);
    Game(kSkatGrand, kNoTrumpSuit, 0, 4);
    Hand(0, "KA KT HA PA X9 X8 X7");  // 43 points in the hand
    Gone("XB PB HB KB");
    // The skat counts towards the 53: 43 in the hand and 10 here reach it exactly and the forced
    // card goes, while 43 and 0 fall short.
    engine.skat.skatPoints = skatPoints;
    Move(0);
    // The unforced rule is refused below, so KA can come only from the forced call.
    engine.plays["PlaySafestPlainCard force"] = SkatCard("KA");
    engine.refused = {"PlayTrumpLead",       "DrawTrumpsWithHighTrump", "PlaySureCard",
                      "PlaySafestPlainCard", "PlaySingleAceEarly",      "LeadLowCard",
                      "PlayLowestPlainCard"};
    engine.LeadAsDeclarerInGrand();
    EXPECT_EQ(Played(0), skatPoints == 10 ? "KA 99" : "none");
  }
}

// --- Following.

TEST_F(SkatDeclarerPlayTest, FollowingAPlainLead) {
  struct Case {
    const char* name;
    const char* hand;
    std::int16_t leader;
    const char* trick;
    const char* gone;
    bool favour;
    const char* played;
  };
  const Case cases[] = {
      {"the led suit trumped: the lowest of it", "XB HA H9 H8 PA", 1, "HT X7", "", false, "H8 9"},
      {"ahead, last, no trumps out, no points: the lowest", "XB HA H9 PA", 1, "H7 H8", "PB HB KB XA XT XK XD X9 X8 X7",
       false, "H9 9"},
      {"ahead, last, As and 10: the As", "XB PB HB HA HT H9 PA", 1, "HK H8", "", true, "HA 1"},
      {"not ahead: the lowest", "H9 HA PA PK", 1, "HK", "", false, "H9 9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game(kSkatSuitGame, kKreuz, 0, 3);
    Hand(0, c.hand);
    Gone(c.gone);
    Trick(c.leader, c.trick);
    Move(0);
    engine.favour = c.favour;
    engine.refused = {"TakeWithSureCard", "TakeTrickSensibly"};
    EXPECT_TRUE(engine.FollowAsDeclarer(Winning()));
    EXPECT_EQ(Played(0), c.played);
    // The expectation hangs on the word "trumped" in the row's name: that row must play before any
    // rule is asked, the others must ask FollowWithAceWithoutTen first. Renaming a row can change
    // what is checked.
    EXPECT_EQ(engine.calls.empty() ? "" : engine.calls.front(),
              std::string(c.name).find("trumped") != std::string::npos ? "" : "FollowWithAceWithoutTen");
  }
}

TEST_F(SkatDeclarerPlayTest, OvertrumpingATrumpLeadWithTheSureTop) {
  for (bool risk : {true, false}) {
    SCOPED_TRACE(risk);
    Game(kSkatSuitGame, kKreuz, 0, 3);
    Hand(0, "XB X7 HA H9 PA PK");
    Gone("HB KB XA XT XK XD X9");  // one trump out below the Kreuz Bube
    Trick(1, "PB");
    Move(0);
    engine.favour = true;
    // Two trumps held, seven gone and PB in the trick leave X8 out. With risk the seat spends XB
    // at once; without it the choice goes to TrumpTrickPlain and, when that declines, to
    // FollowStrategy.
    engine.risk[kTrumpClass] = risk;
    engine.refused = {"TrumpTrickPlain"};
    EXPECT_TRUE(engine.FollowAsDeclarer(Winning()));
    if (risk) {
      EXPECT_EQ(Played(0), "XB 1");
    } else {
      EXPECT_EQ(Calls(), "TrumpTrickPlain, FollowStrategy");
    }
  }
}

TEST_F(SkatDeclarerPlayTest, TheLateFollowOfATrumpTrickStaysInTrumps) {
  Game(kSkatSuitGame, kKreuz, 0, 9);
  Hand(0, "X7 HA");
  Trick(1, "X9");
  Move(0);
  // With all three rules declining, the routine must still find a card itself. X7 cannot beat X9,
  // but a trump was led and HA would be a revoke.
  engine.refused = {"TrumpTrickPlain", "PlayCheaperOfLastTwoTrumps", "FollowStrategy"};
  EXPECT_TRUE(engine.FollowAsDeclarerLate(Winning()));
  EXPECT_EQ(Played(0), "X7 9");
  EXPECT_EQ(Calls(), "TrumpTrickPlain, PlayCheaperOfLastTwoTrumps, FollowStrategy");
}

// --- Without the led class.

TEST_F(SkatDeclarerPlayTest, VoidInSecondPlace) {
  struct Case {
    const char* name;
    const char* hand;
    const char* trick;
    bool riskLed;
    bool riskTrumps;
    bool favour;
    const char* played;
    const char* calls;
  };
  const Case cases[] = {
      {"no trumps: the fallback", "PA PK K7", "H7", true, true, false, "P? ", "ChoosePlainCard"},
      {"a safe suit, the side strong: the middle trump", "KB X7 X8 PA PK K7", "H7", false, true, true, "KB 27", ""},
      {"a risky suit, few points: the discard rules", "X7 X8 PA PK K7", "H8", true, false, false, "none",
       "LeadFromSingletonSuit, ChooseDiscardCard"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game(kSkatSuitGame, kKreuz, 0, 3);
    Hand(0, c.hand);
    Gone("HA HT HK HD");  // no Herz points left to come
    Trick(2, c.trick);
    Move(0);
    engine.risk[kHerz] = c.riskLed;
    engine.risk[kTrumpClass] = c.riskTrumps;
    engine.favour = c.favour;
    engine.losing = 2;
    engine.refused = {"ChoosePlainCard",     "RateCardChoice",          "LeadFromSingletonSuit", "ChooseFollowCard",
                      "PlayLowestPlainCard", "DrawTrumpsWithHighTrump", "TryToTakeTrick",        "PlayTopValueTrump"};
    engine.PlayVoidAsDeclarer(Winning());
    const std::string played = Played(0);
    // Here "none" means that the card is left unchecked, unlike in the trump lead tables, where it
    // demands that nothing was played. "P? " checks the suit alone.
    if (std::string(c.played) == "P? ") {
      EXPECT_EQ(played.substr(0, 1), "P");  // the lowest of the first class held: Pik before Karo
    } else if (std::string(c.played) != "none") {
      EXPECT_EQ(played, c.played);
    }
    // The listed calls are compared as a prefix, so later rules may follow them; an empty entry
    // checks nothing.
    if (c.calls[0] != 0) { EXPECT_EQ(Calls().substr(0, std::string(c.calls).size()), c.calls); }
  }
}

TEST_F(SkatDeclarerPlayTest, VoidLastInTheTrick) {
  // It cannot beat the trump in the trick: a plain card.
  Game(kSkatSuitGame, kKreuz, 0, 3);
  Hand(0, "X7 PA PK K7");
  Trick(1, "H7 XB");
  Move(0);
  engine.plays["ChoosePlainCard"] = SkatCard("K7");
  EXPECT_TRUE(engine.PlayVoidAsDeclarer(Winning()));
  EXPECT_EQ(Played(0), "K7 99");

  // With Schwarz announced every trick is trumped.
  Game(kSkatSuitGame | kSkatHand | kSkatSchneiderAnnounced | kSkatSchwarzAnnounced, kKreuz, 0, 3);
  Hand(0, "X7 PA PK K7");
  // Worth no points, yet it must be won: with Schwarz announced a single lost trick loses the
  // game.
  Trick(1, "H7 H8");
  Move(0);
  EXPECT_TRUE(engine.PlayVoidAsDeclarer(Winning()));
  EXPECT_EQ(Played(0), "X7 29");
  EXPECT_EQ(engine.calls.front(), "TrumpTrickPlain");

  // A trick without points: a low card of a suit with losers goes.
  Game(kSkatSuitGame, kKreuz, 0, 3);
  Hand(0, "X7 X8 PA P7 K7");
  Trick(1, "H7 H8");
  Move(0);
  // The trick is as worthless as the one before, but nothing is announced now, so the seat keeps
  // both trumps and gives up a low card.
  engine.losing = 2;
  engine.plays["PlayLowFromSuitChoice"] = SkatCard("K7");
  EXPECT_TRUE(engine.PlayVoidAsDeclarer(Winning()));
  EXPECT_EQ(Played(0), "K7 99");
}

TEST_F(SkatDeclarerPlayTest, TheFallbackPlaysTheLowestOfTheFirstClassHeld) {
  struct Case {
    const char* hand;
    const char* played;
  };
  // Trumps come before Pik and Pik before Karo, whatever the ranks: P8 goes although K7 is lower.
  // The hands hold no Herz, since HA is led and they would have to follow.
  for (const Case& c : {Case{"XB X7 PA K7", "X7 9"}, Case{"PA P8 K7", "P8 9"}, Case{"K7 K8", "K7 9"}}) {
    SCOPED_TRACE(c.hand);
    Game(kSkatSuitGame, kKreuz, 0, 5);
    Hand(0, c.hand);
    Trick(1, "HA");
    Move(0);
    engine.refused = {"ChoosePlainCard", "RateCardChoice"};
    EXPECT_TRUE(engine.PlayFallbackCard());
    EXPECT_EQ(Played(0), c.played);
  }
}

// Seat 0 plays last, holding one trump and one plain card, and must decide which of the two
// remaining tricks the trump should win.
TEST_F(SkatDeclarerPlayTest, NinthTrickWithItsTrumpAndOnePlainCardLast) {
  struct Case {
    const char* name;
    const char* hand;
    const char* trick;
    const char* gone;
    const char* played;
  };
  // 120 points: taken so far 80 + the two cards in hand + the trick + the rest still to come.
  const Case cases[] = {
      {"the plain card is a sure winner: trump in", "XA HA", "P7 P8", "", "XA 29"},
      {"a trick worth less than what is to come: the plain card", "XA H7", "P7 P8", "HA", "H7 35"},
      {"a trick worth more: trump in", "XA H7", "PA PT", "HA", "XA 29"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game(kSkatSuitGame, kKreuz, 0, 9);
    Hand(0, c.hand, 2);
    // Ten trumps gone make XA the last one, so after it is played a highest plain card cannot be
    // trumped.
    Gone("XB PB HB KB XT XK XD X9 X8 X7");
    Gone(c.gone);
    // With 80 taken, the second row has 11 in hand and 0 in the trick, leaving 120 - 80 - 11 - 0 =
    // 29 to come, so H7 goes. In the third the trick holds 21 and 8 are to come, so XA takes it.
    engine.image.play.pointsTaken[0] = 40;
    engine.image.play.pointsTaken[1] = 40;
    Trick(1, c.trick);
    Move(0);
    EXPECT_TRUE(engine.PlayVoidAsDeclarerLate(Winning()));
    EXPECT_EQ(Played(0), c.played);
  }
}

}  // namespace
