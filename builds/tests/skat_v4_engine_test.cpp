// The V4 Skat engine: its Grand table and the suit table's V4 rows on counts of a hand, and its card rules
// as the card and reason a small position gives. Kreuz is trump unless a case says otherwise; seat 0
// declares, so a defender in seat 2 has the declarer next.
#include <bit>
#include <cstring>
#include <functional>
#include <string>

#include "builds/v4/skat_v4_engine.h"
#include "builds/v4/skat_v4_tables.h"
#include "players/skat/tests/skat_position_fixture.h"

namespace {


constexpr std::int32_t kGrandHand = kSkatGrand | kSkatHand;
constexpr std::int32_t kGrandHandSchneider = kGrandHand | kSkatSchneiderAnnounced;

// --- The evaluators' tables.

struct V4TableCase {
  const char* name;
  std::function<void(SkatHandFacts&)> hand;
  bool bidCheck;
  std::int16_t quality;
  std::int32_t flags;
};

// A ten-card Grand hand of a normal player who does not lead, with four suits of two or three cards.
SkatHandFacts GrandFacts() {
  SkatHandFacts f;
  f.trumpSuit = kNoTrumpSuit;
  for (SkatSuitFacts& suit : f.suits) suit.length = 2;
  f.suitsHeld = 4;
  return f;
}

void Aces(SkatHandFacts& f, int count) {
  f.asse = static_cast<std::int16_t>(count);
  for (int s = 0; s < 4; ++s) f.suits[s].ace = s >= 4 - count;
}

TEST(SkatV4GrandTable, EdgeRows) {
  const V4TableCase cases[] = {
      {"s = 13 is not capped", [](SkatHandFacts& f) { f.probableTrumpTricks = 3; f.sureTricks = 10; f.buben = 4;
         f.sureTrumpTricks = 3; }, true, 0, 0},
      {"forehand, one Bube, weak Asse: class 32 under bid check", [](SkatHandFacts& f) {
         f.forehand = true; f.buben = 1; f.sureTricks = 10; Aces(f, 2); f.sureHighTricks = 4; }, true, 32, 0},
      {"forehand, one Bube, weak Asse: not playable without it", [](SkatHandFacts& f) {
         f.forehand = true; f.buben = 1; f.sureTricks = 10; Aces(f, 2); f.sureHighTricks = 4; }, false, 0, 0},
      {"forehand, four Buben, one sure trump trick: Ouvert", [](SkatHandFacts& f) {
         f.forehand = true; f.buben = 4; f.sureTrumpTricks = 1; f.probableTrumpTricks = 4; f.sureTricks = 6; },
       false, 8, 122},
      {"s = 9, three Buben, bid check: Hand Schneider", [](SkatHandFacts& f) {
         f.buben = 3; f.probableTrumpTricks = 1; f.sureTricks = 8; }, true, 16, kGrandHandSchneider},
      {"s = 9, three Buben: Hand", [](SkatHandFacts& f) {
         f.buben = 3; f.probableTrumpTricks = 1; f.sureTricks = 8; }, false, 16, kGrandHand},
      {"s = 4, four Asse, three Buben, no singleton: only under bid check", [](SkatHandFacts& f) {
         f.buben = 3; Aces(f, 4); f.sureTricks = 4; f.sureHighTricks = 4; f.column = 1; }, true, 24, kSkatGrand},
      {"s = 4, four Asse, three Buben, no singleton: not without", [](SkatHandFacts& f) {
         f.buben = 3; Aces(f, 4); f.sureTricks = 4; f.sureHighTricks = 4; f.column = 1; }, false, 0, 0},
      {"s = 4 with a singleton needs no bid check", [](SkatHandFacts& f) {
         f.buben = 3; Aces(f, 4); f.sureTricks = 4; f.sureHighTricks = 4; f.suits[0].length = 1; }, false, 24,
       kSkatGrand},
      {"s = 3 is not playable", [](SkatHandFacts& f) { f.buben = 4; Aces(f, 4); f.sureTricks = 3; }, true, 0, 0},
  };
  for (const V4TableCase& c : cases) {
    SkatHandFacts f = GrandFacts();
    c.hand(f);
    const SkatEvaluation e = RateGrandV4(f, {c.bidCheck, false, true});
    EXPECT_EQ(e.quality, c.quality) << c.name;
    EXPECT_EQ(e.flags, c.flags) << c.name;
    EXPECT_FALSE(e.minimumOnly) << c.name;
  }
}

TEST(SkatV4GrandTable, FirstSuitWithoutAce) {
  SkatHandFacts f = GrandFacts();
  Aces(f, 4);
  std::int16_t suit = -1;
  EXPECT_EQ(FirstSuitWithoutAce(f, suit), 0);
  EXPECT_EQ(suit, 4);
  // Without the Karo As: Karo's cards, even with other Asse missing too.
  Aces(f, 1);
  f.suits[0].length = 3;
  EXPECT_EQ(FirstSuitWithoutAce(f, suit), 3);
  EXPECT_EQ(suit, 0);
  // Karo's As held, Herz's not.
  f.suits[0].ace = true;
  f.suits[1].length = 4;
  EXPECT_EQ(FirstSuitWithoutAce(f, suit), 4);
  EXPECT_EQ(suit, 1);
}

// The V4 rows of the suit table set no minimum-only mark where the main rows do.
TEST(SkatV4SuitTable, NoMinimumOnlyWhereTheMainRowsSetIt) {
  struct Case {
    const char* name;
    std::function<void(SkatHandFacts&)> hand;
    SkatEvaluationSwitches main;
  };
  const Case cases[] = {
      {"four trumps, Ramsch off, light S15 seat with Asse and Zehnen", [](SkatHandFacts& f) {
         f.trumps = 4; f.column = 0; f.above10 = f.above15 = true; f.asse = 3; f.zehnen = 2; }, {false, false}},
      {"four trumps, Ramsch off, normal S15 seat with a Bube", [](SkatHandFacts& f) {
         f.trumps = 4; f.column = 1; f.above10 = f.above15 = true; f.asse = 3; f.zehnen = 2; f.buben = 1; },
       {false, false}},
      {"five trumps, bid check, Kreuz Bube without the Pik Bube in Karo", [](SkatHandFacts& f) {
         f.trumps = 5; f.trumpSuit = kKaro; f.above10 = f.above15 = true; f.buben = 1; f.kreuzBube = true;
         f.asse = 1; }, {true, false}},
  };
  for (const Case& c : cases) {
    SkatHandFacts f;
    f.column = 1;
    f.trumpSuit = kKreuz;
    c.hand(f);
    EXPECT_TRUE(RateSuitGame(f, c.main).minimumOnly) << c.name << ": the main row";
    SkatEvaluationSwitches v4 = c.main;
    v4.v4Rows = true;
    EXPECT_FALSE(RateSuitGame(f, v4).minimumOnly) << c.name;
  }
}

// --- Card rules on positions.

using V4Engine = RiskFixedEngine<SkatV4Engine>;

class SkatV4RulesTest : public SkatPositionFixture<V4Engine> {
 protected:
  // The seat, holding the hand, is to move in the first trick after the cards booked; the rule is asked and
  // its card read back.
  std::string Ask(std::int16_t seat, std::int16_t code, const std::function<bool()>& rule) {
    ToMove(seat, code);
    const bool played = rule();
    const std::string card = Played(seat);
    EXPECT_EQ(played, card != "none") << card;
    return card;
  }
};

TEST_F(SkatV4RulesTest, EvaluateGrandAlwaysClearsMinimumOnly) {
  Start(kGrand, 0, "XB PB HB KB XA XT PA PT HA HT", "", "");
  std::int16_t minimumOnly = 1;
  engine.EvaluateGrand(0, engine.image.seats[0], true, true, minimumOnly);
  EXPECT_EQ(minimumOnly, 0);
}

TEST_F(SkatV4RulesTest, UnriskySideSuitLowInASuitGameHighInAGrand) {
  struct Case {
    GameKindRecord kind;
    const char* declarer;
    const char* expected;
  };
  const Case cases[] = {
      {kKreuzGame, "XB X7 P7", "H8 57"},  // the declarer may still hold trumps: the low card
      {kGrand, "XB P7 P8", "HA 57"},
  };
  for (const Case& c : cases) {
    Start(c.kind, 0, c.declarer, "P9 PK PD", "HA HK H8");
    engine.image.trickLeader = 2;
    engine.risk[kHerz] = 0;
    EXPECT_EQ(Ask(2, 2, [&] { return engine.LeadFromUnriskySideSuit(2, true); }), c.expected);
  }
}

TEST_F(SkatV4RulesTest, SafestPlainCardFallsBackOnlyForSeatsNotStrongerThan15) {
  // The V4 rule keeps the Herz As for the partner next in a suit game while the declarer cannot follow;
  // the main trick level's rule cashes it, but only for a seat not stronger than 15.
  // (Codes that are a multiple of 5 pass no strength threshold: 14 and 17 do.)
  for (std::int16_t code : {14, 17}) {
    Start(kKreuzGame, 0, "XB XA PA", "HA H7 X7", "PK KA KT");
    engine.image.trickLeader = 1;
    Void(0, kHerz);
    EXPECT_EQ(Ask(1, code, [&] { return engine.LeadSafestPlainCard(1, false); }), code <= 15 ? "HA 15" : "none");
  }
}

TEST_F(SkatV4RulesTest, NoTrumpAboveTheGapWorthMoreThan4) {
  struct Case {
    const char* declarer;
    const char* expected;
  };
  const Case cases[] = {
      {"X7 XK H7", "XK 35"},      // a gap of three trumps under the König
      {"X7 XT H7", "none"},       // the 10 is worth more than 4
      {"X7 X8 XK H7", "XK 35"},   // the gap above the second trump
      {"X7 X8 XT H7", "none"},
      {"X7 X8 X9 H7", "none"},    // no gap
  };
  for (const Case& c : cases) {
    Start(kKreuzGame, 0, c.declarer, "HA HT", "HK HD");
    EXPECT_EQ(Ask(0, 2, [&] { return engine.PlayTrumpAboveGap(0); }), c.expected) << c.declarer;
  }
}

TEST_F(SkatV4RulesTest, NoSubstitutionInNullOrRamsch) {
  struct Case {
    GameKindRecord kind;
    const char* hands[3];
    const char* led;
    const char* played;
    const char* expected;
  };
  const Case cases[] = {
      {kGrand, {"HB P7", "KB PB", "H7 P8"}, "HB", "KB", "PB"},  // the Pik Bube takes for the Karo Bube's points
      {kRamsch, {"HB P7", "KB PB", "H7 P8"}, "HB", "KB", "none"},
      {kKreuzGame, {"X8 P7", "X7 X9", "H7 P8"}, "X8", "X7", "X9"},
      {kKreuzGame, {"X8 P7", "X7 X9", "H7 P8"}, "X8", "X9", "none"},  // the card already wins
      {kNull, {"H8 P7", "H7 H9", "K7 P8"}, "H8", "H7", "none"},
  };
  for (const Case& c : cases) {
    Start(c.kind, 0, c.hands[0], c.hands[1], c.hands[2]);
    Book(c.led);
    ToMove(1);
    const std::int16_t led = SkatCard(c.led);
    const std::int16_t substitute = engine.SubstituteCardAfterPlay(1, SkatCard(c.played), led);
    EXPECT_EQ(IsCard(substitute) ? SkatCardName(substitute) : "none", c.expected) << c.led << " " << c.played;
  }
}

TEST_F(SkatV4RulesTest, TheDeclarersMasksComeBackOnEveryWayOut) {
  // The Skat (P7 H7) counts as gone for the declarer alone; with an empty hand no card is chosen.
  for (const char* declarer : {"XB XA HA", ""}) {
    Start(kKreuzGame, 0, declarer, "HK PK KA", "HT PT KT", "P7 H7");
    std::int16_t engineMasks[8], declarerMasks[8];
    std::memcpy(engineMasks, engine.image.playedMasks, sizeof engineMasks);
    std::memcpy(declarerMasks, engine.skat.declarerMasks, sizeof declarerMasks);
    engine.BeginSeatTurn(0);
    bool claim = true;
    engine.ChooseAndPlayCard(0, claim);
    EXPECT_FALSE(claim);
    EXPECT_EQ(IsCard(engine.image.play.trickCards[0]), *declarer != '\0');
    // The engine's masks gained the card played and nothing else; the declarer's own the same card.
    int gained = 0;
    for (int r = 0; r < 8; ++r) {
      const int added = engine.image.playedMasks[r] & ~engineMasks[r];
      gained += std::popcount(static_cast<unsigned>(added));
      EXPECT_EQ(engine.image.playedMasks[r] & engineMasks[r], engineMasks[r]) << declarer << " rank " << r;
      EXPECT_EQ(engine.skat.declarerMasks[r], declarerMasks[r] | added) << declarer << " rank " << r;
    }
    EXPECT_EQ(gained, *declarer != '\0' ? 1 : 0) << declarer;
    EXPECT_NE(std::memcmp(engine.image.playedMasks, engine.skat.declarerMasks, sizeof engineMasks), 0);
  }
}

// The common levels' branches for a table of three.
TEST_F(SkatV4RulesTest, AtThreeSeatsTheLowestTrumpGivesWayToAnEqualCheaperOne) {
  struct Case {
    GameKindRecord kind;
    const char* hand;
    const char* expected;
  };
  const Case cases[] = {
      {kKreuzGame, "XA KB H7", "KB 9"},  // the Karo Bube wins as often as the As, for 2 points
      {kKreuzGame, "XA HB H7", "XA 9"},  // the Karo Bube lies between them
      {kGrand, "KB HB H7", "KB 9"},      // equal, but not cheaper
  };
  for (const Case& c : cases) {
    Start(c.kind, 0, c.hand, "HA HT", "HK HD");
    EXPECT_EQ(Ask(0, 2, [&] { return engine.PlayLowestOfClass(0, kTrumpClass); }), c.expected) << c.hand;
  }
}

TEST_F(SkatV4RulesTest, AtThreeSeatsADiscardOfARankGivesTheNextHigherCardOfItsSuit) {
  Start(kKreuzGame, 0, "XB XA PA", "H9 HD P7", "PK KA KT");
  engine.image.trickLeader = 1;
  Void(0, kHerz);
  EXPECT_EQ(Ask(1, 2, [&] { return engine.DiscardCardOfRank(1, kRankNine, false); }), "HD 25");
}

// The row of the operation table that only a Skat table shows: where one trump is still out, the main
// follow cascade first tries the top-value trump without the As and the 10; the V4 one goes from the As.
template <class Engine>
class FollowCascadeAtSkat : public SkatPositionFixture<Engine> {
 public:
  std::string Card() {
    // The declarer trumps the Herz As; only the Pik Bube is still out.
    this->Start(kKreuzGame, 0, "XA XT X7 P7", "PB PA PT P9", "HA KA KT K9");
    this->Gone("XB HB KB XK XD X9 X8 H7 H8 H9 HK HD");
    this->engine.image.trickLeader = 2;
    this->Book("HA");
    this->engine.risk[kTrumpClass] = 0;
    this->ToMove(0, 7);
    this->engine.ChooseFollowCard(0, SkatCard("HA"));
    return this->Played(0);
  }
  void TestBody() override {}
};

TEST(SkatV4OperationTable, ChooseFollowCardAtASkatTable) {
  EXPECT_EQ(FollowCascadeAtSkat<V4Engine>().Card(), "XA 29");
  EXPECT_EQ(FollowCascadeAtSkat<RuleTestEngine>().Card(), "X7 29");
}

}  // namespace
