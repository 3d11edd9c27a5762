// The Doppelkopf engine's card choice on small positions, each checked as card and reason together: the
// open Hochzeit's follow, the end-phase lead, the sure top trump, the singleton before the partner, the
// follow and void cascades, the end-game trump rules, the soloist's fallback, the Fleischloser signal plan,
// the Fleischloser rating, the openings of very strong seats and the after-trick signals.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/tests/table_fixture.h"
#include "players/doko/doko_engine.h"

namespace {

using namespace move_reason;

// The counts the end-game rules read are set by the test where it says so.
class CardChoiceEngine : public DokoEngine {
 public:
  // While sureTrumps is empty the engine counts for itself; once it is set, seat and partner are
  // ignored and the pair comes back as it stands, first for the seat's own count and second for
  // the other.
  void CountSureTrumps(std::int16_t seat, std::int16_t partner, std::int16_t& own, std::int16_t& other) override {
    if (!sureTrumps) {
      DokoEngine::CountSureTrumps(seat, partner, own, other);
      return;
    }
    own = sureTrumps->first;
    other = sureTrumps->second;
  }
  // The result follows the flags, as the callers get both. A heldFlags of 0 therefore answers that
  // no special card is held, while an empty heldFlags leaves the answer to the engine.
  bool HeldSpecialCards(std::int16_t& flags) override {
    if (!heldFlags) return DokoEngine::HeldSpecialCards(flags);
    flags = *heldFlags;
    return flags != 0;
  }
  std::int16_t PointsToNextTarget(std::int16_t seat) override {
    return pointsNeeded ? *pointsNeeded : DokoEngine::PointsToNextTarget(seat);
  }
  // An empty optional means the engine's own rule. A value stays in force for the rest of the test
  // until it is replaced or reset.
  std::optional<std::pair<std::int16_t, std::int16_t>> sureTrumps;
  std::optional<std::int16_t> heldFlags;
  std::optional<std::int16_t> pointsNeeded;
};

// The starting position is a normal game with Karo as trump, no declarer, four seats of normal
// strength and nobody presumed to be a partner or an opponent. A test changes what its rule looks
// at and compares one text of card and reason, such as "XT 1", or "none" when the rule plays
// nothing.
class DokoCardChoice : public EngineTableTest<CardChoiceEngine> {
 protected:
  void SetUp() override {
    EngineTableTest::SetUp();
    engine.image.declarerSeat = -1;
    engine.image.gameKind = {kKaro, kKindNormal};
    for (int s = 0; s < 4; ++s) {
      SetStrength(s, kNormal);
      engine.image.seats[s].row[kRowComputerPlayed] = 1;
    }
    Presume({}, {});
  }
  // The arguments stand in the opposite order to the record, which has the trump suit first. Both
  // are plain integers, so swapping them would still compile.
  void Kind(std::int32_t flags, std::int32_t trumpSuit) { engine.image.gameKind = {trumpSuit, flags}; }
  // Needed where a test has marked cards as played and then asks a question that those marks must
  // not influence.
  void ClearPlayed() {
    for (std::int16_t& mask : engine.image.playedMasks) mask = 0;
  }
  // Deals the seat's hand for the running kind.
  void Hand(int seat, std::string_view cards) { DealHand(engine, seat, cards); }
  template <class Move>
  std::string Play(int seat, Move move) {
    return Try(seat, move);
  }
  // Lies above the limit that the Fleischloser rating test pins down, where 16 counts as very
  // strong and 15 does not.
  static constexpr int kVeryStrong = 17;
};

// The announcer's choice is the reverse of another seat's. Seat 0 holds the Kreuz König and the
// Kreuz 10: neither beats the Karo Dame, so there the announcer gives the 10 and another seat the
// König. Behind two Kreuz 9s both cards would take the trick, and the announcer plays the König
// while another seat plays the 10.
TEST_F(DokoCardChoice, TheOpenHochzeitsAnnouncerGivesItsHighCardToATrumpedTrick) {
  Kind(kKindHochzeit, kKaro);
  // Zero means that no trick has settled the partner yet, so the Hochzeit is still open.
  engine.image.play.hochzeitSettledTrick = 0;
  Trick(2);
  struct Case {
    const char* name;
    std::int16_t announcer;
    const char* trick;  // seats 2 and 3
    const char* played;
  };
  const Case cases[] = {
      {"the announcer under a trumped lead: its highest", 0, "X9 KD", "XT 1"},
      {"another seat under a trumped lead: its lowest", 1, "X9 KD", "XK 9"},
      {"the announcer able to take the trick: its lowest", 0, "X9 X9", "XK 9"},
      {"another seat able to take the trick: its highest", 1, "X9 X9", "XT 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Seat 0 plays in all four cases; this field alone decides whether it does so as the
    // announcer.
    engine.image.declarerSeat = c.announcer;
    Hand(0, "XK XT PA HB KK");
    LayTrick(2, c.trick);
    EXPECT_EQ(Play(0, [&] { return engine.ChooseOpeningCard(0); }), c.played);
  }
}

TEST_F(DokoCardChoice, TheEndPhaseLeadCountsTheTricksLeftOfEitherDeck) {
  struct Case {
    const char* name;
    bool withoutNines;
    int trick;
  };
  // Two trumps in the last two tricks, the top one held: it goes first.
  for (const Case& c : {Case{"twelve cards", false, 11}, Case{"ten cards", true, 9}}) {
    SCOPED_TRACE(c.name);
    rules.settings.withoutNines = c.withoutNines ? 1 : 0;
    Hand(0, "XD HT");
    // With the other Herz 10 gone, no trump can beat the one in hand.
    MarkPlayed("HT");
    Trick(c.trick);
    engine.image.trickLeader = 0;
    // LeadCardEnd takes no seat as an argument, so the turn has to be set before it is called.
    ToMove(0);
    EXPECT_EQ(Play(0, [&] { return engine.LeadCardEnd(); }), "HT 1");
  }
}

TEST_F(DokoCardChoice, ASureTopTrumpIsTheLowestWithAtMostTwoAbove) {
  SetStrength(0, kNormalAbove5);
  ToMove(0);
  engine.image.trickLeader = 0;
  Trick(2);
  struct Case {
    const char* name;
    const char* hand;
    const char* played;
  };
  // The trumps above a card are counted outside the hand. In the last row the Pik Dame has two
  // Kreuz Damen and two Herz 10s above it, but one of each is held, which leaves two; with no
  // weaker trump beside these, nothing is played. In the first row both Herz 10s are held, so
  // nothing outside beats the Kreuz Dame, while the Karo König has many trumps above it.
  const Case cases[] = {
      {"HT HT XD over the Karo König: the Kreuz Dame", "KK XD HT HT", "XD 16"},
      {"the highest trump has three above: no card", "K9 KK KT", "none"},
      {"every trump has two above at most: no card", "PD XD HT", "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hand(0, c.hand);
    EXPECT_EQ(Play(0, [&] { return engine.PlayLowestSureTopTrump(0, kNoCard); }), c.played);
  }
  // The hand is the one that gave the Kreuz Dame above, so the strength of the seat is what
  // refuses it.
  SetStrength(0, kNormal);
  Hand(0, "KK XD HT HT");
  EXPECT_EQ(Play(0, [&] { return engine.PlayLowestSureTopTrump(0, kNoCard); }), "none") << "not for a weak seat";
}

TEST_F(DokoCardChoice, AStrongSeatLeadsItsSingletonForThePartnerBehind) {
  SetStrength(0, kNormalAbove5);
  engine.image.trickLeader = 0;
  ToMove(0);
  Trick(2);
  Hand(0, "PK HA HA XA XT KK XD");
  // Seat 1 plays directly after seat 0. The rule needs the presumed partner in just that place, as
  // the last check shows with the partner at seat 2.
  Presume({1}, {2, 3});
  EXPECT_EQ(Play(0, [&] { return engine.LeadSingletonBeforePartner(0); }), "PK 51");
  MarkPlayed("P9 PA");
  EXPECT_EQ(Play(0, [&] { return engine.LeadSingletonBeforePartner(0); }), "none") << "two Pik are gone";
  Presume({2}, {1, 3});
  // The Pik cards marked above would refuse the lead by themselves, so they are cleared to leave
  // the partner's place as the sole reason.
  ClearPlayed();
  EXPECT_EQ(Play(0, [&] { return engine.LeadSingletonBeforePartner(0); }), "none") << "the partner is not next";
}

// Seat 2, the partner, leads the Kreuz König and seat 3 trumps it with the Karo Dame. Neither
// Kreuz of seat 0 can win any more, so the take flag alone decides between the Kreuz 9 and the
// Kreuz As.
TEST_F(DokoCardChoice, FollowingAPlainLeadTrumpedByTheOtherParty) {
  SetLists({0, 2}, {1, 3});
  Trick(2);
  Hand(0, "X9 XA KK HB");
  for (bool take : {false, true}) {
    SCOPED_TRACE(take ? "to take" : "not to take");
    LayTrick(2, "XK KD");
    engine.positionAnalysis.takeFlag = take ? 1 : 0;
    EXPECT_EQ(Play(0, [&] { return engine.FollowLedCard(Card("XK")); }), take ? "XA 1" : "X9 9");
  }
}

TEST_F(DokoCardChoice, LastBehindThePartnersTrickWithOnlyTrumpsTheFattestTrumpGoes) {
  Trick(9);
  LayTrick(1, "PA P9 PK");
  Presume({1}, {2, 3});
  // The fattest trump has a limit. In the first hand the Karo As brings 11 points. In the second
  // the Herz 10 would bring 10, yet the Karo König goes with its 4, so the highest trump is not
  // spent on a trick the partner already holds.
  for (const auto& [hand, played] : {std::pair{"KK KA XB HT", "KA 29"}, std::pair{"KK XB PD HT", "KK 29"}}) {
    SCOPED_TRACE(hand);
    Hand(0, hand);
    EXPECT_EQ(Play(0, [&] { return engine.PlayWhenVoid(Card("PA")); }), played);
  }
}

TEST_F(DokoCardChoice, TheLastTwoTricksGiveTheCheaperTrumpWhenTheTrickIsLost) {
  Trick(11);
  LayTrick(1, "HT XD");
  Presume({}, {1, 2});
  // Cheaper is meant in points, not in rank. The Herz Bube outranks the Karo 10 but costs 2 points
  // against 10, so it goes first; beside the Karo 9, which costs nothing, it stays. None of these
  // cards beats the Herz 10 in the trick.
  for (const auto& [hand, played] : {std::pair{"KT HB", "HB 42"}, std::pair{"K9 HB", "K9 42"}}) {
    SCOPED_TRACE(hand);
    Hand(3, hand);
    EXPECT_EQ(Play(3, [&] { return engine.FollowLedCardEnd(Card("HT"), Card("HT")); }), played);
  }
}

// One table drives both rules: the short one is asked at trick 11 and the long one at trick 9. The
// long rule answers "none" in every row, so a card that fits the short rule must not slip through
// with more tricks to go.
TEST_F(DokoCardChoice, TheEndGameTrumpRules) {
  SetStrength(3, kVeryStrong);
  Trick(11);
  struct Case {
    const char* name;
    const char* trick;  // from seat 1 on; seat 3 or seat 0 to move
    int seat;
    const char* hand;
    // Goes into the engine as the own and the other count of sure trumps, so the rules see these
    // numbers whatever the hand holds.
    std::pair<std::int16_t, std::int16_t> sure;
    std::initializer_list<int> partners;
    bool following;
    const char* shortRule;
    const char* longRule;
  };
  // The two rows with the Karo 9 and the Herz Bube differ in the partner's place alone. At seat 2
  // the partner has already played and the cheaper trump goes; at seat 0 it is still to play and
  // the rule stays silent. In the last row the partner's Kreuz As holds the trick, so the Karo As
  // with 11 points goes rather than the Karo 9 with none.
  const Case cases[] = {
      {"no trumps: nothing", "XA XK", 3, "HA PA", {0, 0}, {}, false, "none", "none"},
      {"a plain lead followed: nothing", "XA XK", 3, "XK HB", {1, 1}, {}, true, "none", "none"},
      {"third, the partner's sure trumps: the cheaper trump, the upper worth less", "HT XB", 3, "KT HB", {0, 1}, {2},
       true, "HB 42", "none"},
      {"third, the partner's sure trumps: the cheaper trump, the lower", "HT XB", 3, "K9 HB", {0, 1}, {2}, true,
       "K9 42", "none"},
      {"third, the partner behind: no card", "HT XB", 3, "K9 HB", {0, 1}, {0}, true, "none", "none"},
      {"last behind the partner's trick: the dearer card", "XA XK X9", 0, "K9 KA", {0, 0}, {1}, false, "KA 35",
       "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int leader = c.seat == 3 ? 1 : 1;
    LayTrick(leader, c.trick);
    // Two cards from seat 1 on bring the turn to seat 3, three bring it to seat 0. A row whose
    // seat does not fit the length of its trick stops here.
    ASSERT_EQ(engine.image.play.seatToMove, c.seat);
    SetStrength(c.seat, kVeryStrong);
    Hand(c.seat, c.hand);
    engine.sureTrumps = c.sure;
    PositionAnalysis& analysis = engine.positionAnalysis;
    // Minus one marks an empty place. Without this a partner from the row before would remain in a
    // row that names none.
    analysis.partners[0] = analysis.partners[1] = -1;
    int i = 0;
    for (int p : c.partners) analysis.partners[i++] = static_cast<std::int16_t>(p);
    // Read once, before either rule can lay a card, so that both judge the same winning card.
    const std::int16_t w = engine.WinningCardOfTrick();
    EXPECT_EQ(Play(c.seat, [&] { return engine.PlayTrumpEndgameShort(c.seat, w, c.following); }), c.shortRule);
    Trick(9);
    EXPECT_EQ(Play(c.seat, [&] { return engine.PlayTrumpEndgameLong(c.seat, w, c.following); }), c.longRule);
    // The next row begins with the short rule and needs trick 11 again.
    Trick(11);
  }
}

TEST_F(DokoCardChoice, TheKreuzBubeWaitsForTheLastTrickAndTheUpperTrumpForItsPoints) {
  Trick(11);
  engine.heldFlags = 4;  // a Kreuz Bube that scores in the last trick
  rules.settings.specialPoints[2] = 1;
  LayTrick(1, "HB");
  Hand(2, "XB KA");
  // The other Kreuz Bube is gone, so the one in the hand is the last of the two.
  MarkPlayed("XB");
  EXPECT_EQ(Play(2, [&] { return engine.TryLeadChosenTrump(2); }), "KA 35") << "its second-lowest trump";
  Hand(2, "KA XB");
  Hand(2, "PB XB");
  EXPECT_EQ(Play(2, [&] { return engine.TryLeadChosenTrump(2); }), "PB 35")
      << "its lowest, the second-lowest being the Kreuz Bube";
  // Zero is not the same as empty here: the engine is told that no special card is held, although
  // the last hand dealt contains a Kreuz Bube.
  engine.heldFlags = 0;
  EXPECT_EQ(Play(2, [&] { return engine.TryLeadChosenTrump(2); }), "none") << "without a Kreuz Bube to keep";

  // Behind a trick it cannot take, with 18 points still needed: the lower trump goes, the upper keeps its 10.
  engine.heldFlags.reset();
  engine.pointsNeeded = 18;
  LayTrick(1, "HT");
  Hand(2, "KK KA");
  EXPECT_EQ(Play(2, [&] { return engine.TryPlayHighTrumpForPoints(2, Card("HT")); }), "KK 35");
  // The needed points are all that the test changes, so the rule's limit lies between 17 and 18.
  engine.pointsNeeded = 17;
  EXPECT_EQ(Play(2, [&] { return engine.TryPlayHighTrumpForPoints(2, Card("HT")); }), "none") << "17 points needed";
}

TEST_F(DokoCardChoice, ASoloistWithoutTrumpsDiscardsAndEndsWithTheFirstClassItHolds) {
  Kind(kKindSuitSolo, kKreuz);
  SetLists({1}, {0, 2, 3});
  engine.image.declarerSeat = 1;
  Trick(10);
  LayTrick(0, "KA");
  // Three cards fit trick 10 of twelve. The seat has no Karo to follow with and no Kreuz or other
  // trump, so the first class with a card is Pik. Points do not count in this fallback: an As
  // worth 11 goes to the other party's trick.
  Hand(1, "HA PA PA");
  // Nothing to discard by the rules: the lowest card of the first class in the order trumps, Kreuz, Pik,
  // Herz, Karo.
  EXPECT_EQ(Play(1, [&] { return engine.PlaySoloistWhenVoid(Card("KA")); }), "PA 9");
}

// ---- The Fleischloser signal plan.

class SignalPlan : public DokoCardChoice {
 protected:
  // The general set-up has to run first, because it sets the kind, the declarer and all four
  // strengths and would undo the lines below. Seat 3 then plays the Fleischloser alone against the
  // other three, and seat 0 is strong enough to plan its discards.
  void SetUp() override {
    DokoCardChoice::SetUp();
    Kind(kKindFleischloser, 4);
    SetLists({3}, {0, 1, 2});
    engine.image.declarerSeat = 3;
    SetStrength(0, kNormalAbove10);
    engine.image.seats[0].row[101] = 1;  // the switch of planned discards
    engine.image.seats[0].row[102] = 3;
  }
  // Writes 0 for an empty entry and a star for a used one. A space follows every entry, which is
  // why the expected texts end with one.
  std::string Plan(int seat) {
    std::string text;
    for (std::uint8_t card : engine.image.discardSignalPlans[seat])
      text += (card == 0 ? "0" : card == DokoEngine::kSignalUsed ? "*" : CardName(card)) + " ";
    return text;
  }
  // Entries not named become empty, so a short list never keeps parts of an older plan. The list
  // must fit into the seat's six entries, and a null pointer must not be passed because each entry
  // is turned into a std::string.
  void SetPlan(int seat, std::initializer_list<const char*> cards) {
    int i = 0;
    for (auto& card : engine.image.discardSignalPlans[seat]) card = 0;
    for (const char* c : cards)
      engine.image.discardSignalPlans[seat][i++] =
          std::string(c) == "*" ? DokoEngine::kSignalUsed : static_cast<std::uint8_t>(Card(c));
  }
};

TEST_F(SignalPlan, OnlyASeatAboveTenGetsAPlanOfSixEntriesAtMost) {
  // Single Asse in Herz and Pik, long Kreuz with both Asse, a short Karo.
  const char* hand = "K9 KK HA H9 HK PA P9 PB XA XA X9 XB";
  Hand(0, hand);
  ToMove(0);
  engine.image.trickLeader = 3;
  Trick(1);
  engine.BuildDiscardSignalPlan(0);
  EXPECT_NE(Plan(0), "0 0 0 0 0 0 ");
  // The choice of cards is left open; what must hold is that a planned card is one the seat can
  // really play.
  for (std::uint8_t card : engine.image.discardSignalPlans[0]) {
    if (card == 0) continue;
    bool held = false;
    for (std::uint8_t place : engine.image.seats[0].hand) held = held || place == card;
    EXPECT_TRUE(held) << CardName(card) << " is no card of the hand";
  }
  EXPECT_EQ(engine.image.discardSignalPlans[1][0], 0) << "nothing beyond the seat's six entries";
  // The plan built above would still stand if a seat of 10 simply left its entries alone, so it is
  // emptied before the check.
  SetPlan(0, {});
  SetStrength(0, kNormalAbove5 + 3);  // 10
  engine.BuildDiscardSignalPlan(0);
  EXPECT_EQ(Plan(0), "0 0 0 0 0 0 ") << "a seat of 10 or less gets no plan";
}

TEST_F(SignalPlan, ThePlannedDiscardsStopAtAnEmptyEntryAndPassUsedOnes) {
  Trick(3);
  LayTrick(3, "KA");
  Hand(0, "HA H9 PA P9 XA X9");
  struct Case {
    const char* name;
    std::initializer_list<const char*> plan;
    const char* played;
    const char* after;
  };
  // Each call works on the first entry that is not used. With a star and then Pik 9, the star is
  // skipped and Pik 9 is played and marked. An empty entry ends the search, so the Pik 9 behind it
  // is not reached. The Karo 9 is not in the hand: its entry is marked as used, but the call plays
  // nothing and leaves Pik 9 for a later one.
  const Case cases[] = {
      {"the first entry", {"H9", "P9"}, "H9 59", "* P9 0 0 0 0 "},
      {"a used entry is passed over", {"*", "P9"}, "P9 59", "* * 0 0 0 0 "},
      {"an empty entry stops the plan", {"*", nullptr, "P9"}, "none", "* 0 P9 0 0 0 "},
      {"a card no longer held is given up", {"K9", "P9"}, "none", "* P9 0 0 0 0 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int i = 0;
    for (auto& card : engine.image.discardSignalPlans[0]) card = 0;
    for (const char* entry : c.plan) {
      engine.image.discardSignalPlans[0][i++] =
          entry == nullptr ? 0
                           : (std::string(entry) == "*" ? DokoEngine::kSignalUsed : static_cast<std::uint8_t>(Card(entry)));
    }
    EXPECT_EQ(Play(0, [&] { return engine.PlayPlannedSignalDiscard(0); }), c.played);
    // The plan is checked even where no card was played, since giving up an entry changes it as
    // well.
    EXPECT_EQ(Plan(0), c.after);
  }
  // The limit of the plan's construction holds for playing from it too, so a plan that is already
  // there does not help a seat that is too weak.
  SetStrength(0, 10);
  SetPlan(0, {"H9"});
  EXPECT_EQ(Play(0, [&] { return engine.PlayPlannedSignalDiscard(0); }), "none") << "a seat of 10 or less";
}

TEST_F(SignalPlan, TheUpdateAfterAFollowStaysWithinTheSeatsSixEntries) {
  // The last group of the plan at its sixth entry: its partner entry would be the next seat's first.
  Trick(4);
  Hand(0, "H9 HK PA P9 PK XA X9 XK");
  SetPlan(0, {"*", "*", "*", "*", "*", "X9"});
  // An arbitrary mark in the entry directly behind the seat's sixth; a write one place too far
  // would replace it.
  engine.image.discardSignalPlans[1][0] = 77;
  LayTrick(3, "XT");
  // The update depends on the card just followed with, so the test ends here if that is not the
  // planned Kreuz 9.
  ASSERT_EQ(Play(0, [&] { return engine.PlayLowestOfClass(0, kKreuz); }), "X9 9");
  ToMove(0);
  engine.UpdateSignalPlanAfterFollow(0);
  EXPECT_NE(Plan(0), "* * * * * X9 ") << "the entry of the card followed with is updated";
  EXPECT_EQ(engine.image.discardSignalPlans[1][0], 77) << "the next seat's plan is untouched";
}

// ---- The Fleischloser rating and the openings of very strong seats.

TEST_F(DokoCardChoice, TheFleischloserRatingOfVeryStrongSeatsCountsTheLongSuit) {
  const GameKindRecord fleischlos{4, kKindFleischloser};
  // Nine Kreuz with both Asse, and the Herz and Pik Asse.
  const char* hand = "XA XA XT XT XK XK XD XD XB HA PA K9";
  Hand(1, hand);
  EngineSeatBlock& block = engine.image.seats[1];
  block.row[kRowLead] = 1;
  block.row[kRowStrength] = 16;
  // The kind to rate is passed in while a normal game is running, so the rating must not leave the
  // Fleischloser behind as the running kind.
  EXPECT_EQ(engine.RateNoTrumpKind(block, fleischlos, 0, 1), 8);
  EXPECT_EQ(engine.image.gameKind.flags, kKindNormal) << "the running kind stays";
  // Hand and lead stay the same. One step down in strength must give the root's rating, which is
  // computed here rather than written as a number.
  block.row[kRowStrength] = 15;
  EXPECT_EQ(engine.RateNoTrumpKind(block, fleischlos, 0, 1),
            engine.EngineRoot::RateNoTrumpKind(block, fleischlos, 0, 1))
      << "a code of 15 takes the plain rating";

  std::int16_t length = 0;
  std::int16_t suit = 0;
  Hand(1, "XA XT XT XK XK HA PA K9 KK H9 P9 PK");
  block.row[kRowStrength] = 16;
  EXPECT_FALSE(engine.FindFleischlosLongSuit(block, false, length, suit)) << "five Kreuz with one As";
  // The length is reported even though the suit is refused, so a caller has to go by the result
  // and not by the length.
  EXPECT_EQ(length, 5);
}

// A very strong Re seat with both Herz 10s, six trumps and four Asse outside Karo opens with the Kreuz
// Dame and says Re for it: only while the announcements are on, and only with the Kreuz Dame in hand.
TEST_F(DokoCardChoice, AVeryStrongReSeatAnnouncesAndLeadsTheKreuzDame) {
  struct Case {
    const char* name;
    std::int16_t switchWord;  // "mit Kontra/Re"
    const char* hand;
    int trick;
    bool leadsKreuzDame;
    bool saysRe;
  };
  const Case cases[] = {
      {"announcements on", 1, "HT HT XD KB KK K9 HA PA XA XA PK XK", 1, true, true},
      {"announcements off: the same lead without a word", 0, "HT HT XD KB KK K9 HA PA XA XA PK XK", 1, true, false},
      // Its only Kreuz Dame went in the first trick; leading again in the second it says nothing for it.
      {"the Kreuz Dame already led", 1, "HT HT KB KK K9 HA PA XA XA PK XK", 2, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a fresh position: the Re said in the first would otherwise still be counted
    // in the second, which expects none. Settings and hands therefore come after it.
    SetUp();
    rules.settings.kontraRe = c.switchWord;
    SetLists({0, 2}, {1, 3});
    // Minus one empties the partner's place and two places of the other party, so the play record
    // names nobody there when seat 0 leads.
    engine.image.play.firstTeam[1] = -1;
    engine.image.play.secondTeam[0] = engine.image.play.secondTeam[1] = -1;
    SetStrength(0, kVeryStrong);
    Hand(0, c.hand);
    // With seat 0's cards from the first two cases these hands make up the whole deck of 48, every
    // card twice. Changing one hand means changing another to match.
    Hand(1, "XD PD PD HD HD KD KD XB XB PB PB HB");
    Hand(2, "HB KB KA KA KT KT K9 KK PT PT P9 P9");
    Hand(3, "HA HK HK H9 H9 PK PA XT XT XK X9 X9");
    Trick(c.trick);
    engine.image.trickLeader = 0;
    ToMove(0);
    const std::string played = Play(0, [&] { return engine.ChooseLeadCard(0); });
    // Where the Kreuz Dame is not expected, another lead of whatever kind will do; the text is
    // printed to show which one it was.
    EXPECT_EQ(played == "XD 16", c.leadsKreuzDame) << played;
    ASSERT_EQ(engine.image.announcements.count, c.saysRe ? 1 : 0);
    if (c.saysRe) {
      EXPECT_EQ(engine.image.announcements.entries[0].level, 1);
      EXPECT_EQ(engine.image.announcements.entries[0].seat, 0);
    }
  }
}

// ---- What a trick signalled.

TEST_F(DokoCardChoice, TheHochzeitsClarifyingTrickShowsTheWinnersHerzTen) {
  Kind(kKindHochzeit, kKaro);
  SetLists({0}, {});
  engine.image.declarerSeat = 0;
  engine.image.seats[1].row[141] = 1;  // the leader's switch
  engine.image.seats[1].row[142] = 3;
  struct Case {
    const char* name;
    const char* trick;  // seats 1, 2, 3, 0: the last, seat 0, wins
    const char* winnerHand;
    std::int16_t card;
    std::int16_t flag;
  };
  // Seat 0 trumps the Kreuz trick as its last player. The Kreuz Dame leads to a note about a
  // different card, the Herz 10, with flag 0; the Pik Dame leads to a note about itself with flag
  // 1.
  const Case cases[] = {
      {"won with the Kreuz Dame: a Herz 10 is presumed", "X9 XK XA XD", "HT KK", kHerzTen, 0},
      {"won with the Pik Dame holding a Herz 10: both copies", "X9 XK XA PD", "HT KK", kPikDame, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without an empty record the second case could pass on what the first one noted.
    engine.image.observations[0] = SeatObservationRecord{};
    Hand(0, c.winnerHand);
    LayTrick(1, c.trick);
    engine.image.play.hochzeitSettledTrick = 2;
    // The counter already stands at 3 when the signals are read, so the settling trick 2 is the
    // one just finished.
    Trick(3);
    engine.UpdateSeatSignalsAfterTrick(1, 0);
    EXPECT_EQ(engine.image.observations[0].tail[1], c.card);
    EXPECT_EQ(engine.image.observations[0].tail[2], c.flag);
    EXPECT_EQ(engine.image.observations[0].tail[3], 100);
  }
  // Nothing is noted after trick 6 or in a solo.
  engine.image.observations[0] = SeatObservationRecord{};
  Trick(7);
  engine.UpdateSeatSignalsAfterTrick(1, 0);
  EXPECT_EQ(engine.image.observations[0].tail[3], 0);
  // Trick 3 gave a note in the Hochzeit above, so here the kind of game is what prevents it.
  Kind(kKindSuitSolo, kKaro);
  Trick(3);
  engine.UpdateSeatSignalsAfterTrick(1, 0);
  EXPECT_EQ(engine.image.observations[0].tail[3], 0);
}

}  // namespace
