// Small positions for the simple Skat player, each checked as card and rule together. Seats are 0..2; the
// cascades are walked by hand in the comments.
#include <gtest/gtest.h>

#include <cstring>

#include "players/simple/simple_skat_player.h"
#include "players/simple/tests/simple_position.h"
#include "tests/support/fake_services.h"

namespace simple_test {
namespace {

using R = SimpleReason;

constexpr int kKaroBit = 1;
constexpr int kHerzBit = 2;
constexpr int kHerz = 1;
constexpr int kPik = 2;
constexpr int kKreuz = 3;

std::string Expected(const Position& p, std::string_view card, SimpleReason reason) {
  return Describe({p.Card(card), reason}, p.rec.gameClass == kSkatClassNull);
}

std::string Actual(const Position& p, const SimpleMove& move) {
  return Describe(move, p.rec.gameClass == kSkatClassNull);
}

// ---- Entry points.

TEST(SimpleEntryPoints, GrandEntryPointsLeaveNoTrumpSuitInTheDeclarersRecord) {
  Position declarer = Position::Grand(0).DeclarerHand("XB KA K7 H7 H8 H9 P7 P8 P9 PK");
  declarer.rec.work.trumpSuit = kPik;
  declarer.rec.leader = 0;
  ChooseSimpleDeclarerGrandCard(declarer.rec);
  EXPECT_EQ(declarer.rec.work.trumpSuit, kRecordNoTrumpSuit);

  Position defender = Position::Grand(0).MoverHand("XB KA K7 H7 H8 H9 P7 P8 P9 PK").SeatToMove(1);
  defender.rec.work.trumpSuit = kHerz;
  defender.rec.leader = 1;
  ChooseSimpleDefenderGrandCard(defender.rec);
  EXPECT_EQ(defender.rec.work.trumpSuit, kRecordNoTrumpSuit);
}

TEST(SimpleEntryPoints, AHandWithoutCardsPlaysNothingAndReportsTheFault) {
  Position p = Position::SuitGame(kKreuz, 0).MoverHand("").SeatToMove(1).Trick(0, "H7");
  const SkatGameRecord before = p.rec;
  const SimpleMove move = ChooseSimpleDefenderSuitCard(p.rec);
  EXPECT_EQ(move.card, 0);
  EXPECT_EQ(p.rec.trickCard[1], 0);
  EXPECT_EQ(0, std::memcmp(p.rec.playedMaskA, before.playedMaskA, sizeof(before.playedMaskA)));
  EXPECT_EQ(TestServices().alerts.size(), 1u);
}

// ---- Declarer in Grand and suit games.

TEST(SimpleDeclarer, GrandLeadWithOnlyBubenLeftTakesThemFromTheTop) {
  // No Buben out: the first rule plays the lowest Bube only when one card other than the Buben is left
  // (trick + Buben = 10); with nothing but Buben the side-suit lead finds none and plays them from the top.
  Position onlyBuben = Position::Grand(0).DeclarerHand("XB PB HB").Played("KB").TrickNumber(8);
  onlyBuben.rec.leader = 0;
  EXPECT_EQ(Actual(onlyBuben, ChooseSimpleDeclarerGrandCard(onlyBuben.rec)),
            Expected(onlyBuben, "XB", R::DeclarerOnlyBuben));

  Position oneMore = Position::Grand(0).DeclarerHand("XB PB HB K7").Played("KB").TrickNumber(7);
  oneMore.rec.leader = 0;
  EXPECT_EQ(Actual(oneMore, ChooseSimpleDeclarerGrandCard(oneMore.rec)),
            Expected(oneMore, "HB", R::DeclarerGrandLastBuben));
}

TEST(SimpleDeclarer, SuitLeadCountsOnlyTheTopTrumpSuitCardAsSure) {
  // Herz trumps, all Buben gone: own 4, gone 4, out 3. HA is the one sure trump (count 1), so 3 <= 2 x 1
  // fails and the As sends the lead to the side suits; counting HT and HK as well would lead the HA.
  Position p =
      Position::SuitGame(kHerz, 0).DeclarerHand("HA HT HK H9 K7 K8").Played("XB PB HB KB").TrickNumber(5);
  p.rec.leader = 0;
  EXPECT_EQ(Actual(p, ChooseSimpleDeclarerSuitCard(p.rec)), Expected(p, "K7", R::DeclarerSideLeadLow));
}

TEST(SimpleDeclarer, MarksItsOwnVoidBeforeTrumping) {
  // Kreuz trumps; a Herz lead finds the declarer without Herz: the void goes into its own mark, then, as
  // second hand with the Herz As and 10 still out, it trumps with its top plain trump.
  Position p = Position::SuitGame(kKreuz, 1).DeclarerHand("X7 X8 XK KA K8 K7 PA PK P9 P8").Trick(0, "H7");
  EXPECT_EQ(Actual(p, ChooseSimpleDeclarerSuitCard(p.rec)), Expected(p, "XK", R::DeclarerTopTrumpSuitCard));
  EXPECT_EQ(p.rec.voidMask[1] & kHerzBit, kHerzBit);
  EXPECT_EQ(p.rec.trickCard[1], p.Card("XK"));
}

TEST(SimpleDeclarer, MainPathsOfFollowingAndRuffing) {
  // Grand, the declarer plays third after H9 and HK: with two Buben and two out it plays its top when that
  // beats both cards.
  Position third = Position::Grand(2).DeclarerHand("XB PB HA H7 K7 K8 P7 P8 X7 X8").Trick(0, "H9 HK");
  EXPECT_EQ(Actual(third, ChooseSimpleDeclarerGrandCard(third.rec)),
            Expected(third, "HA", R::DeclarerFollowTopBeats));
  // Grand, an As led and the declarer without the suit as second hand: the lowest Bube takes it.
  Position ruff = Position::Grand(1).DeclarerHand("XB HB H7 H8 P7 P8 PA X7 X8 XA").Trick(0, "KA");
  EXPECT_EQ(Actual(ruff, ChooseSimpleDeclarerGrandCard(ruff.rec)), Expected(ruff, "HB", R::DeclarerRuffHigh));
}

// ---- Defenders leading.

TEST(SimpleDefenderLead, GuardedTenFollowsTheDeclarersViewOfTheAs) {
  // Kreuz trumps, the declarer sits next with no void: the Herz run (three cards, 2 x 3 > 5) is led through
  // it. HT heads it: when the declarer laid the HA away the 10 goes, else the lowest card.
  struct Case {
    const char* laidAway;
    const char* card;
    SimpleReason reason;
  };
  for (const Case& c :
       {Case{"HA", "HT", R::DefenderLeadLongTop}, Case{"", "H8", R::DefenderLeadGuardedLow}}) {
    Position p = Position::SuitGame(kKreuz, 1)
                     .MoverHand("X7 X8 HT H9 H8 K7 K8 P7 P8 P9")
                     .SeatToMove(0)
                     .LaidAway(c.laidAway);
    p.rec.leader = 0;
    EXPECT_EQ(Actual(p, ChooseSimpleDefenderSuitCard(p.rec)), Expected(p, c.card, c.reason)) << c.laidAway;
  }
}

TEST(SimpleDefenderLead, DrawsTrumpsWhenItHoldsTheTopBubenAndEnoughTrumps) {
  // Herz trumps: seven own trumps against four out, the three top Buben sure; 4 <= 2 x 3 leads the Kreuz
  // Bube.
  Position p = Position::SuitGame(kHerz, 2).MoverHand("XB PB HB HA HT HK H9 K7 P7 X7").SeatToMove(0);
  p.rec.leader = 0;
  EXPECT_EQ(Actual(p, ChooseSimpleDefenderSuitCard(p.rec)), Expected(p, "XB", R::DefenderLeadDrawTrumps));
}

// The declarer (seat 0) led a Karo, the partner (seat 1) took it with the As, seat 2 has no Karo: the
// partner wins, so the last hand plays the standard lead.
TEST(SimpleDefenderLead, StandardLeadGivesTheBareTenWhoseAsIsOut) {
  Position p = Position::Grand(0).MoverHand("HT P7 P8 P9 PK X9 XD XK XA PB").SeatToMove(2).Trick(0, "K9 KA");
  EXPECT_EQ(Actual(p, ChooseSimpleDefenderGrandCard(p.rec)), Expected(p, "HT", R::DefenderLeadBareTen));
  EXPECT_EQ(p.rec.voidMask[2] & kKaroBit, kKaroBit);
}

TEST(SimpleDefenderLead, StandardLeadPushesTheTrumpAsAtFortyNinePoints) {
  for (int points : {49, 40}) {
    Position p = Position::SuitGame(kPik, 0)
                     .MoverHand("PA P7 H9 H8 XB PB HB XA XT XK")
                     .SeatToMove(2)
                     .Trick(0, "K9 KA")
                     .Points(40, points);
    // With three Buben the trumps need no As from this hand: below 49 points the As stays and the suit
    // with 10 and As (Kreuz) goes first.
    const SimpleMove move = ChooseSimpleDefenderSuitCard(p.rec);
    if (points == 49)
      EXPECT_EQ(Actual(p, move), Expected(p, "PA", R::DefenderLeadTrumpPoints));
    else
      EXPECT_EQ(Actual(p, move), Expected(p, "XA", R::DefenderLeadHighCard));
  }
}

// ---- Defenders following.

TEST(SimpleDefenderFollow, GrandPikBubeLedIsFollowedWithTheHigherOfTwoBuben) {
  Position p = Position::Grand(0).MoverHand("HB KB H7 H8 H9 P7 P8 X7 X8 X9").SeatToMove(1).Trick(0, "PB");
  EXPECT_EQ(Actual(p, ChooseSimpleDefenderGrandCard(p.rec)), Expected(p, "HB", R::DefenderFollowBube));
}

TEST(SimpleDefenderFollow, BubeRuleOfTheLastHandAfterTheDeclarersBube) {
  // Kreuz trumps: the declarer led the Herz Bube, the partner followed with a plain trump. Few points on
  // the table keep the Kreuz Bube back (the lowest trump goes); the partner's As makes it worth taking.
  struct Case {
    const char* trick;
    const char* card;
    SimpleReason reason;
  };
  for (const Case& c :
       {Case{"HB X7", "X8", R::DefenderLowTrump}, Case{"HB XA", "XB", R::DefenderOvertakeBube}}) {
    Position p = Position::SuitGame(kKreuz, 0)
                     .MoverHand("XB X8 XT H7 H8 K7 K8 P7 P8 P9")
                     .SeatToMove(2)
                     .Trick(0, c.trick);
    EXPECT_EQ(Actual(p, ChooseSimpleDefenderSuitCard(p.rec)), Expected(p, c.card, c.reason)) << c.trick;
  }
}

TEST(SimpleDefenderFollow, AsOrUnderAsCountsPointsAndLeavesTheTrickAsItWas) {
  // The declarer led H9, this seat plays second with HA H7. Defender points plus the table (missing cards
  // worth nothing) in 49..59 keep the As rule out and the As takes the trick; otherwise the H7 stays under
  // the As.
  struct Case {
    int defenderPoints;
    const char* card;
    SimpleReason reason;
  };
  for (const Case& c : {Case{50, "HA", R::DefenderTakeTrick}, Case{30, "H7", R::DefenderUnderAs}}) {
    Position p = Position::SuitGame(kKreuz, 0)
                     .MoverHand("HA H7 K7 K8 K9 P7 P8 P9 PK PD")
                     .SeatToMove(1)
                     .Trick(0, "H9")
                     .Points(20, c.defenderPoints);
    EXPECT_EQ(Actual(p, ChooseSimpleDefenderSuitCard(p.rec)), Expected(p, c.card, c.reason))
        << c.defenderPoints;
    EXPECT_EQ(p.rec.trickCard[0], p.Card("H9"));
    EXPECT_EQ(p.rec.trickCard[2], 0);
  }
}

TEST(SimpleDefenderFollow, FirstSeatWithoutTheLedSuitMarksItsVoid) {
  // The declarer led K9 in a Grand; the second hand has no Karo, the third may still beat it: the standard
  // lead takes the suit with 10 and As from the top.
  Position p = Position::Grand(0).MoverHand("HA HK H7 PA P9 P8 XA XT X7 HB").SeatToMove(1).Trick(0, "K9");
  EXPECT_EQ(Actual(p, ChooseSimpleDefenderGrandCard(p.rec)), Expected(p, "XA", R::DefenderLeadHighCard));
  EXPECT_EQ(p.rec.voidMask[1] & kKaroBit, kKaroBit);
}

// A table that plays nothing out: the trick in progress is never lost.
class CountingPlayOut : public SkatPlayOut {
 public:
  bool DeclarerTakesCurrentNullTrick(bool& failed) override {
    failed = false;
    ++calls;
    return false;
  }
  bool PlayOutCurrentTrick(SkatGameRecord&) override {
    ++calls;
    return false;
  }
  bool PlayOutRemainingTricks(SkatGameRecord&) override {
    ++calls;
    return false;
  }
  int calls = 0;
};

TEST(SimpleDefenderLead, UnderSchwarzPressureAsksWhetherTheRestIsDecidedOnlyBelowTheDepthLimit) {
  // Schwarz announced in a Grand, no trick for the defenders, nothing to lead by the rules: the last lead
  // rule asks the claim test, which finds the declarer's Buben unsafe (28) and so leads the first suit.
  // At the nesting limit, or without a table to play out on, it does not ask and leads the first card.
  struct Case {
    int depth;
    bool withTable;
    SimpleReason reason;
    int calls;
  };
  for (const Case& c : {Case{0, true, R::DefenderFallbackOpenSuit, 1},
                        Case{kCertaintyDepthLimit, true, R::DefenderFallbackFirst, 0},
                        Case{0, false, R::DefenderFallbackFirst, 0}}) {
    Position p = Position::Grand(2)
                     .MoverHand("K7 K8 K9 H7 H8 H9 P7 P8 P9 PD")
                     .SeatToMove(0)
                     .Flags(kGameGrand | kGameSchwarzAnnounced);
    p.rec.leader = 0;
    p.rec.certaintyDepth = static_cast<std::uint8_t>(c.depth);
    CountingPlayOut table;
    const SimpleMove move = ChooseSimpleDefenderGrandCard(p.rec, c.withTable ? &table : nullptr);
    EXPECT_EQ(Actual(p, move), Expected(p, "K7", c.reason)) << c.depth << " " << c.withTable;
    EXPECT_EQ(table.calls, c.calls);
    EXPECT_EQ(p.rec.certaintyDepth, c.depth);
  }
}

// ---- Null declarer.

TEST(SimpleNullDeclarer, LeadsTheBareEightBeforeTheBareSevenInNaturalOrder) {
  Position p = Position::Null(0).DeclarerHand("K8 H7 P7 P9 PB PD X7 X8 X9 XT");
  p.rec.leader = 0;
  EXPECT_EQ(Actual(p, ChooseSimpleDeclarerNullCard(p.rec)), Expected(p, "K8", R::NullLeadBare8));
  // Both trick places hold the natural-order card until the table converts the trump-game one.
  EXPECT_EQ(p.rec.trickCard[0], p.Card("K8"));
  EXPECT_EQ(p.rec.trickCardNatural[0], p.Card("K8"));
  EXPECT_EQ(p.rec.work.suitCount[0], 0);
}

TEST(SimpleNullDeclarer, ThirdHandStaysBelowTheHigherOfTheTwoCards) {
  Position p = Position::Null(2).DeclarerHand("P8 PT PA K7 K8 H7 H8 X7 X8 X9").Trick(0, "P9 PK");
  EXPECT_EQ(Actual(p, ChooseSimpleDeclarerNullCard(p.rec)), Expected(p, "PT", R::NullFollowBelow));
}

TEST(SimpleNullDeclarer, DiscardNeverPicksASuitOfFiveCards) {
  // Karo (five high cards) is uncovered but too long for the discard rule; Herz and Kreuz are covered, so
  // the hand's last card goes.
  Position p = Position::Null(0).DeclarerHand("KA KK KD KB KT H7 H8 X7 X8").Trick(1, "P9 PK").TrickNumber(2);
  EXPECT_EQ(Actual(p, ChooseSimpleDeclarerNullCard(p.rec)), Expected(p, "X8", R::NullDiscardHighest));
}

TEST(SimpleNullDeclarer, DiscardsTheHighestCardOfAnUncoveredShortSuit) {
  // The lone K9 has the K7 (and K8) out below it; Herz and Kreuz are covered.
  Position p = Position::Null(0).DeclarerHand("K9 H7 H8 X7 X8 X9 XT XB XD").Trick(1, "P9 PK").TrickNumber(2);
  EXPECT_EQ(Actual(p, ChooseSimpleDeclarerNullCard(p.rec)), Expected(p, "K9", R::NullDiscardUncovered));
}

// ---- Null defenders.

TEST(SimpleNullDefender, LeadsTheSevenOfASuitWithOneOutsideCard) {
  // Herz: the 7 alone, six Herz played, one outside: led while the partner may hold Herz. With the partner
  // void the 7 goes when more than one outside card is left.
  Position p = Position::Null(0)
                   .MoverHand("H7 P9 PK PA XT XA")
                   .SeatToMove(1)
                   .Played("H8 H9 HT HB HD HK")
                   .TrickNumber(5);
  p.rec.leader = 1;
  EXPECT_EQ(Actual(p, ChooseSimpleDefenderNullCard(p.rec)), Expected(p, "H7", R::NullDefenderLead7));

  Position q = Position::Null(0)
                   .MoverHand("H7 P9 PK PA XT XA")
                   .SeatToMove(1)
                   .Played("H8 H9 HT")
                   .Void(2, kHerzBit)
                   .TrickNumber(5);
  q.rec.leader = 1;
  EXPECT_EQ(Actual(q, ChooseSimpleDefenderNullCard(q.rec)), Expected(q, "H7", R::NullDefenderLead7));
}

TEST(SimpleNullDefender, SecondHandUnderTheDeclarersLeadLeavesTheSevenWhenThePartnerMayDuck) {
  // The declarer led K9; this seat holds K7 and KA. While the partner may still follow it goes high and
  // keeps the 7 for later; with the partner void the 7 ducks.
  Position p = Position::Null(0).MoverHand("K7 KA H9 P8 PK X9").SeatToMove(1).Trick(0, "K9").TrickNumber(4);
  EXPECT_EQ(Actual(p, ChooseSimpleDefenderNullCard(p.rec)), Expected(p, "KA", R::NullDefenderLeaveToPartner));
  Position q = Position::Null(0)
                   .MoverHand("K7 KA H9 P8 PK X9")
                   .SeatToMove(1)
                   .Trick(0, "K9")
                   .Void(2, kKaroBit)
                   .TrickNumber(4);
  EXPECT_EQ(Actual(q, ChooseSimpleDefenderNullCard(q.rec)), Expected(q, "K7", R::NullDefenderUnderDeclarer));
}

TEST(SimpleNullDefender, DiscardKeepsTheLoneSeven) {
  // Karo led, this seat has none. Herz (the lone 7), Kreuz (7) and Pik (8) are postponed once; Kreuz comes
  // back first (the later suit on equal values) and its top card, the König, goes.
  Position p = Position::Null(0).MoverHand("H7 P8 P9 PA X7 XK").SeatToMove(1).Trick(0, "K9").TrickNumber(5);
  EXPECT_EQ(Actual(p, ChooseSimpleDefenderNullCard(p.rec)), Expected(p, "XK", R::NullDefenderDiscardTop));
  EXPECT_EQ(p.rec.voidMask[1] & kKaroBit, kKaroBit);
}

TEST(SimpleNullDefender, OpenDeclarerIsAttackedWhereTheOwnCardLiesBelowAndThePartnerIsVoid) {
  // Herz: the declarer shows H7 HK, this seat H8 H9; at the shared depth H9 lies below HK and the partner
  // is void: the suit is attacked with its lowest card and becomes the marked suit.
  Position p = Position::Null(0, kNullVariantOuvert)
                   .DeclarerHand("H7 HK P7 P8 P9 PT X7 X8 X9 XT")
                   .MoverHand("H8 H9 KA KK KD KB KT K9 K8 K7")
                   .SeatToMove(1)
                   .Void(2, kHerzBit)
                   .TrickNumber(2);
  p.rec.leader = 1;
  EXPECT_EQ(Actual(p, ChooseSimpleDefenderNullCard(p.rec)), Expected(p, "H8", R::NullOuvertLeadAttack));
  EXPECT_EQ(p.rec.nullLeadSuit, kHerz);
}

// ---- Ramsch.

TEST(SimpleRamsch, WithKreuzAndKaroBubeAndOneBubeOutLeadsTheKaroBube) {
  Position p =
      Position::Ramsch().MoverHand("XB KB H7 H8 P7 P8 X7 X8 K7").SeatToMove(0).Played("PB").TrickNumber(2);
  p.rec.leader = 0;
  EXPECT_EQ(Actual(p, ChooseSimpleRamschCard(p.rec)), Expected(p, "KB", R::RamschLeadBube));
}

TEST(SimpleRamsch, ASingletonAsOfAFreshSuitIsNotLed) {
  Position p = Position::Ramsch().MoverHand("HA P7 P8 P9 PK X7 X8 XD XK XT").SeatToMove(0);
  p.rec.leader = 0;
  EXPECT_EQ(Actual(p, ChooseSimpleRamschCard(p.rec)), Expected(p, "P7", R::RamschLeadLow));
}

TEST(SimpleRamsch, LastHandTakesACheapTrickWithAMiddleCard) {
  // H9 led, H8 second: nothing on the table. The 7 would duck, but the Dame is still out between it and
  // the König: the König goes now, the 7 stays to duck later.
  Position p = Position::Ramsch()
                   .MoverHand("H7 HK HA P7 P8 X7 X8 XD K7 K8")
                   .SeatToMove(2)
                   .Trick(0, "H9 H8")
                   .TrickNumber(2);
  EXPECT_EQ(Actual(p, ChooseSimpleRamschCard(p.rec)), Expected(p, "HK", R::RamschCheapTrick));
}

TEST(SimpleRamsch, DiscardWithOnlyBubenLeftThrowsTheHighest) {
  Position p = Position::Ramsch().MoverHand("XB PB").SeatToMove(1).Trick(0, "K7").TrickNumber(9);
  EXPECT_EQ(Actual(p, ChooseSimpleRamschCard(p.rec)), Expected(p, "XB", R::RamschThrowBube));
}

}  // namespace
}  // namespace simple_test
