// The Skat lead rules, each as the card and reason a small position gives. Kreuz is trump unless a case
// says otherwise; seat 0 declares, so a defender in seat 2 has the declarer next and one in seat 1 its
// partner next.
#include <functional>
#include <string>

#include "players/skat/tests/skat_position_fixture.h"

namespace {


class SkatLeadRulesTest : public SkatPositionTest {
 protected:
  // The seat leads the first trick holding the hand; the rule is asked and its card read back.
  std::string Lead(std::int16_t seat, const char* hand, std::int16_t code, const std::function<bool()>& rule,
                   GameKindRecord kind = kKreuzGame, std::int16_t trick = 1) {
    const char* hands[3] = {"", "", ""};
    hands[seat] = hand;
    Start(kind, 0, hands[0], hands[1], hands[2]);
    engine.image.trickLeader = seat;
    engine.image.play.trickNumber = trick;
    return Ask(seat, code, rule);
  }
  // After earlier tricks: the rule is asked for the seat, which must lead the current trick.
  std::string Ask(std::int16_t seat, std::int16_t code, const std::function<bool()>& rule) {
    EXPECT_EQ(engine.image.trickLeader, seat);
    ToMove(seat, code);
    const bool played = rule();
    const std::string card = Played(seat);
    EXPECT_EQ(played, card != "none") << card;
    return card;
  }
};

// --- Leads through the declarer and back to the partner.

TEST_F(SkatLeadRulesTest, ThroughTheDeclarer) {
  auto through = [&](std::int16_t seat) { return [this, seat] { return engine.LeadThroughDeclarer(seat); }; };
  EXPECT_EQ(Lead(2, "HA HT H7 PK", 2, through(2)), "HA 1");
  EXPECT_EQ(Lead(2, "PT PK PD P9 HK H7", 2, through(2)), "none");  // a long suit needs its master card
  // The partner, not the declarer, plays next.
  EXPECT_EQ(Lead(1, "HA HT H7 PK", 2, through(1)), "none");
}

TEST_F(SkatLeadRulesTest, BackIntoThePartnersTen) {
  // Seat 1 led the Herz 10 and seat 2 took it with its As: seat 2 returns Herz.
  Start(kKreuzGame, 0, "H7 P7", "HT P8", "HA HK H8 P9");
  engine.image.trickLeader = 1;
  Book("HT HA H7");
  EXPECT_EQ(Ask(2, 2, [&] { return engine.ReturnPartnerLead(2); }), "HK 1");
}

TEST_F(SkatLeadRulesTest, BackIntoThePartnersSuitWhoseAceIsGone) {
  // The partner (seat 2) opened Herz, the seat took the As: from trick 2 to 5 it goes back there.
  Start(kKreuzGame, 0, "H9 P7", "HA HK H7", "H8 P8");
  engine.image.trickLeader = 2;
  Book("H8 H9 HA");
  EXPECT_EQ(Ask(1, 2, [&] { return engine.ReturnPartnerLeadTrick2to5(1); }), "HK 1");
}

TEST_F(SkatLeadRulesTest, BackIntoThePartnersSuitEarly) {
  Start(kKreuzGame, 0, "H7 P7", "H8 P8", "HK HD H9");
  engine.image.trickLeader = 1;
  Book("H8 HK H7");
  EXPECT_EQ(Ask(2, 2, [&] { return engine.ReturnPartnerLeadEarly(2); }), "HD 1");
  engine.image.play.trickNumber = 5;
  EXPECT_EQ(Ask(2, 2, [&] { return engine.ReturnPartnerLeadEarly(2); }), "none");
}

TEST_F(SkatLeadRulesTest, OnWithTheAceSuitThePartnerAnsweredWithItsSeven) {
  Start(kKreuzGame, 0, "H8 P7", "H7 P8", "HA HK H9");
  engine.image.trickLeader = 2;
  Book("HA H8 H7");
  EXPECT_EQ(Ask(2, 2, [&] { return engine.ReturnPartnerSuitOverDeclarer(2); }), "HK 1");
}

TEST_F(SkatLeadRulesTest, ShortestSuitForThePartner) {
  auto shortest = [&] { return engine.LeadShortestSideSuitForPartner(1); };
  EXPECT_EQ(Lead(1, "H8 PK PD P9 KA KT", 2, shortest), "H8 55");
  EXPECT_EQ(Lead(1, "HT PK PD P9", 2, shortest), "none");  // never a bare 10
}

TEST_F(SkatLeadRulesTest, SuitThePartnerIsVoidIn) {
  for (bool partnerVoidInTrumps : {false, true}) {
    SCOPED_TRACE(partnerVoidInTrumps ? "partner without trumps" : "partner may ruff");
    Start(kKreuzGame, 0, "", "", "HK H8 PA");
    engine.image.trickLeader = 2;
    engine.image.play.trickNumber = 4;
    Void(1, kHerz);
    if (partnerVoidInTrumps) Void(1, kTrumpClass);
    // Without the partner's trumps only a suit the seat commands goes.
    EXPECT_EQ(Ask(2, 2, [&] { return engine.LeadSuitPartnerVoid(2); }), partnerVoidInTrumps ? "none" : "HK 1");
    std::int16_t out = 0;
    EXPECT_EQ(engine.FindSuitPartnerVoid(2, out), !partnerVoidInTrumps);
    EXPECT_EQ(out, partnerVoidInTrumps ? 0 : 5);
  }
}

TEST_F(SkatLeadRulesTest, AceWhereTheDeclarerHasOneCard) {
  engine.risk[kHerz] = 1;
  EXPECT_EQ(Lead(2, "HA HK H9 P7", 16, [&] { return engine.LeadSuitPartnerCanTake(2); }), "HA 1");
  EXPECT_EQ(Lead(2, "HA HK H9 P7", 12, [&] { return engine.LeadSuitPartnerCanTake(2); }), "none");
}

TEST_F(SkatLeadRulesTest, SuitTheDeclarerMustRuff) {
  engine.risk[kHerz] = 0;
  engine.risk[kPik] = 1;
  // The declarer may still hold trumps in a suit game: the low card.
  EXPECT_EQ(Lead(2, "HK H8 PA", 2, [&] { return engine.LeadForPartnerToRuff(2, false); }), "H8 57");
  // In a Grand the top card, but not a 10 under the outstanding As.
  EXPECT_EQ(Lead(2, "HK H8 PA", 2, [&] { return engine.LeadForPartnerToRuff(2, false); }, kGrand), "HK 57");
  EXPECT_EQ(Lead(2, "HT H8 PA", 2, [&] { return engine.LeadForPartnerToRuff(2, false); }, kGrand), "H8 57");
  EXPECT_EQ(Lead(2, "HT HA PA", 2, [&] { return engine.LeadForPartnerToRuff(2, false); }, kGrand), "none");
  EXPECT_EQ(Lead(2, "HT HA PA", 2, [&] { return engine.LeadForPartnerToRuff(2, true); }, kGrand), "HA 57");
}

TEST_F(SkatLeadRulesTest, SafeSuitFromTheFourthTrick) {
  auto safe = [&](bool force) { return [this, force] { return engine.LeadSafeSuitAfterTrick3(2, force); }; };
  engine.risk[kHerz] = 1;
  for (const char* hand : {"HK H8 P7", "HA H8 P7"}) {
    Start(kKreuzGame, 0, "", "", hand);
    engine.image.trickLeader = 2;
    engine.image.play.trickNumber = 4;
    Void(1, kHerz);
    const bool ace = hand[1] == 'A';
    EXPECT_EQ(Ask(2, 2, safe(false)), ace ? "none" : "HK 15");
    if (ace) {
      EXPECT_EQ(Ask(2, 2, safe(true)), "HA 15");
    }
  }
}

TEST_F(SkatLeadRulesTest, TenOfALongSuitForThePartner) {
  auto ten = [&] { return engine.PlayLongSuitTenForPartner(1); };
  EXPECT_EQ(Lead(1, "HT HK HD H9 H8 H7 P7 K7", 16, ten), "HT 1");
  EXPECT_EQ(Lead(1, "HT HK HD H9 H8 H7 PA K7", 16, ten), "none");  // an As elsewhere
}

// --- Leads from the seat's own holdings.

TEST_F(SkatLeadRulesTest, LikelyRunningSuits) {
  Start(kKreuzGame, 0, "", "", "HA HK HD HT H9 P7");
  engine.image.trickLeader = 2;
  ToMove(2);
  std::int16_t count = 0;
  std::int16_t first = -1;
  std::int16_t second = -1;
  engine.FindLikelyRunningSuits(2, count, first, second);
  // Two Herz cards are out; the other suits have too many out to run.
  EXPECT_EQ(count, 2);
  EXPECT_EQ(first, kHerz);
  EXPECT_EQ(second, -1);
}

TEST_F(SkatLeadRulesTest, SideSuitWithTopCards) {
  auto top = [&](std::int16_t mode) { return [this, mode] { return engine.LeadSideSuitWithTopCards(0, mode); }; };
  EXPECT_EQ(Lead(0, "HA HT HK H9 PA KA XB", 2, top(0), kGrand), "HA 1");
  // No master card anywhere: beside trumps the longest suit low.
  EXPECT_EQ(Lead(0, "XB HK H9 H8 P7", 2, top(2), kGrand), "H8 9");
  EXPECT_EQ(Lead(0, "XB HK H9 H8 P7", 2, top(0), kGrand), "none");
}

TEST_F(SkatLeadRulesTest, FromASequence) {
  auto sequence = [&] { return engine.LeadFromSequence(1); };
  // The lowest of the run below the As: the Dame.
  EXPECT_EQ(Lead(1, "HT HK HD H7 P8", 2, sequence), "HD 35");
  EXPECT_EQ(Lead(1, "HT HK H8 H7 P8", 2, sequence), "HK 35");
  // The break right under the top card: the lowest card.
  EXPECT_EQ(Lead(1, "HT H9 H8 H7 P8", 2, sequence), "H7 9");
  // No break in the run: the lowest card.
  EXPECT_EQ(Lead(1, "HT HK HD H9 P8", 2, sequence), "H9 9");
  EXPECT_EQ(Lead(1, "HT HK HD H9 P8", 2, sequence, kKreuzGame, 5), "none");
}

TEST_F(SkatLeadRulesTest, SingleTenAndSingleAce) {
  EXPECT_EQ(Lead(1, "HT PK P9", 2, [&] { return engine.LeadMarkedSingletonSuit(1); }), "HT 1");
  engine.risk[kHerz] = 1;
  EXPECT_EQ(Lead(1, "HA PK P9", 2, [&] { return engine.LeadSingleSideAce(1); }), "HA 10");
  engine.risk[kHerz] = 0;
  EXPECT_EQ(Lead(1, "HA PK P9", 2, [&] { return engine.LeadSingleSideAce(1); }), "none");
  EXPECT_EQ(Lead(1, "HA HT H8 PK", 2, [&] { return engine.LeadAceTenDoubleton(1); }), "HA 1");
  EXPECT_EQ(Lead(1, "HA HT H8 H7 PK", 2, [&] { return engine.LeadAceTenDoubleton(1); }), "none");
}

TEST_F(SkatLeadRulesTest, LowFromAShortSuit) {
  auto low = [&](std::int16_t seat) { return [this, seat] { return engine.LeadLowFromShortSuit(seat); }; };
  EXPECT_EQ(Lead(1, "HK H8 PA PT P9", 2, low(1)), "H8 21");
  // A strong defender leads the König into both outstanding full cards.
  EXPECT_EQ(Lead(1, "HK H8 PA PT P9", 16, low(1)), "HK 35");
  EXPECT_EQ(Lead(1, "HK H9 H8 PA", 2, low(1)), "H8 21");
  EXPECT_EQ(Lead(1, "HA H8 PT P9", 2, low(1)), "none");
}

TEST_F(SkatLeadRulesTest, LowestNineToKoenig) {
  auto low = [&](std::int16_t excluded) {
    return [this, excluded] { return engine.LeadLowestNineToKing(1, excluded); };
  };
  EXPECT_EQ(Lead(1, "HK HD PT P9 KA", 2, low(-1)), "P9 13");
  EXPECT_EQ(Lead(1, "HK HD PT P9 KA", 2, low(kPik)), "HD 13");
  // Never a trump, a 10 or an As.
  EXPECT_EQ(Lead(1, "PT KA X7", 2, low(-1)), "none");
}

TEST_F(SkatLeadRulesTest, SuitForTheDefence) {
  EXPECT_EQ(Lead(1, "HA HT H8 PK", 2, [&] { return engine.LeadSuitForDefence(1); }), "HA 1");
  // The seat's own As is gone: its 10 is master now.
  Start(kKreuzGame, 0, "H7 P7", "HA HT H8", "H9 P8");
  engine.image.trickLeader = 1;
  Book("HA H9 H7");
  EXPECT_EQ(Ask(1, 2, [&] { return engine.LeadSuitForDefence(1); }), "HT 1");
}

TEST_F(SkatLeadRulesTest, AnotherFullCardAfterTheFourthTrick) {
  engine.risk[kPik] = 0;
  Start(kKreuzGame, 0, "", "HA H8 H7 PT P8", "");
  engine.image.trickLeader = 1;
  engine.image.play.trickNumber = 4;
  Void(2, kTrumpClass);
  EXPECT_EQ(Ask(1, 16, [&] { return engine.LeadSuitAfterFourthTrick(1); }), "PT 1");
  Void(2, kTrumpClass, 0);
  EXPECT_EQ(Ask(1, 16, [&] { return engine.LeadSuitAfterFourthTrick(1); }), "none");
}

TEST_F(SkatLeadRulesTest, LongSuitBesideTheAceSuits) {
  auto longSuit = [&](std::int16_t seat) { return [this, seat] { return engine.TryLongSuitLead(seat, false); }; };
  // The As doubleton waits; the singleton is opened.
  engine.risk[kPik] = 1;
  EXPECT_EQ(Lead(2, "HA H8 P9 X7 X8", 16, longSuit(2)), "P9 9");
  engine.risk[kPik] = 0;
  // Without risk a defender with trumps leads it only through the declarer.
  EXPECT_EQ(Lead(2, "HA H8 P9 X7 X8", 16, longSuit(2)), "P9 9");
  EXPECT_EQ(Lead(1, "HA H8 P9 X7 X8", 16, longSuit(1)), "none");
  EXPECT_EQ(Lead(2, "HA H8 P9 X7 X8", 12, longSuit(2)), "none");
}

TEST_F(SkatLeadRulesTest, LongSuitForThePartnerLast) {
  auto longSuit = [&](bool flag) {
    return [this, flag] { return engine.LeadLongSuitForPartner(1, flag, 4, 3, false); };
  };
  EXPECT_EQ(Lead(1, "HK HD H9 H8 P7", 2, longSuit(true)), "HK 54");
  // A 10 on top under the outstanding As: the Dame third from the top of four.
  EXPECT_EQ(Lead(1, "HT HK HD H7 P7", 2, longSuit(true)), "HD 54");
  EXPECT_EQ(Lead(1, "HT HK H9 H7 P7", 2, longSuit(true)), "HK 2");
}

TEST_F(SkatLeadRulesTest, LongOrShortSuit) {
  auto suit = [&] { return engine.LeadLongOrShortSuit(1, false, false); };
  // A short suit whose As is gone brings its 10 home.
  Start(kKreuzGame, 0, "", "HT H8 P9", "");
  Gone("HA");
  engine.image.trickLeader = 1;
  EXPECT_EQ(Ask(1, 2, suit), "HT 54");
  // The longest suit the seat commands.
  EXPECT_EQ(Lead(1, "HA H9 H8 H7 PA PK", 2, suit), "HA 54");
}

TEST_F(SkatLeadRulesTest, AfterTheSeatsOwnAceLead) {
  // The As took the trick: the suit goes on, low without the master card.
  Start(kKreuzGame, 0, "H8 P7", "H7 P8", "HA HK H9 P9");
  engine.image.trickLeader = 2;
  Book("HA H8 H7");
  EXPECT_EQ(Ask(2, 16, [&] { return engine.LeadAfterOwnLead(2); }), "H9 9");
  // With the declarer next and every As suit an As-König suit: under the top of the suit without an As.
  EXPECT_EQ(Lead(2, "HA HK H8 PA PK P7 KD K9", 16, [&] { return engine.LeadAfterOwnLead(2); }), "K9 2");
}

TEST_F(SkatLeadRulesTest, SuitTheDeclarerShowedOutOf) {
  // Seat 1 led Herz, seat 2 took it, the declarer threw a Pik: seat 2 leads Pik.
  Start(kKreuzGame, 0, "P8 X7", "H7 P7", "HA PK P9");
  engine.image.trickLeader = 1;
  Book("H7 HA P8");
  EXPECT_EQ(Ask(2, 2, [&] { return engine.LeadSuitOfTrickLedByOthers(2); }), "PK 35");
}

}  // namespace
