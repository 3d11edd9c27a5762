// The Skat trick-level moves: the safest plain lead, a defender's discard suit, the discard dispatcher,
// the take with the high cards of the trump suit and the two discard hooks. The core queries and moves
// they combine are fixed by the test engine, so each case shows the Skat decision: the card and reason
// it plays, or the core move it hands over to.
#include <string>
#include <vector>

#include "players/skat/tests/skat_fixture.h"

namespace {

class MovesEngine : public SkatEngine {
 public:
  // Core queries: the opponents count as void in a class with the likelihood given here.
  bool OpponentsMayHoldClass(std::int16_t cardClass, std::int16_t limit) override {
    return opponentVoid[cardClass] < limit;
  }
  bool CountPossibleHolders(std::int16_t& count, bool& someOpponent, std::int16_t cardClass) override {
    count = holders[cardClass];
    someOpponent = true;
    return everyOpponentMayHold[cardClass];
  }
  bool HoldsSureTopCard(std::int16_t cardClass) override { return sureTop[cardClass]; }
  std::int16_t CountLosingCards(std::int16_t) override { return losingCards; }
  std::int16_t LikelyMinClassCount(std::int16_t seat, std::int16_t cardClass) override {
    if (seat == image.declarerSeat && cardClass == kTrumpClass) return declarerTrumps;
    return SkatEngine::LikelyMinClassCount(seat, cardClass);
  }

  // Core moves: the selection and the rank discard play as their rules say, the low lead under an As
  // plays the card a test names; the others only note that they were asked.
  bool LeadUnderAce(std::int16_t seat, bool) override {
    calls.emplace_back("LeadUnderAce");
    return underAceCard != kNoCard && PlayCard(seat, underAceCard, 11);
  }
  bool PlayLowestOfSelection(std::int16_t seat, std::int16_t count, const std::int16_t*,
                             const std::int16_t* places) override {
    if (count < 1) return false;
    std::int16_t best = places[0];
    for (int i = 1; i < count; ++i)
      if ((image.seats[seat].hand[places[i]] - 1) % 8 < (image.seats[seat].hand[best] - 1) % 8) best = places[i];
    ApplyPlay(seat, best, 11);
    return true;
  }
  bool DiscardCardOfRank(std::int16_t seat, std::int16_t rank, bool lastSeat) override {
    calls.push_back(std::string("DiscardCardOfRank ") + (rank == kRankTen ? "T" : "A") + (lastSeat ? " last" : ""));
    for (std::uint8_t card : image.seats[seat].hand)
      if (IsCard(card) && RankOf(card) == rank) return PlayCard(seat, card, 25);
    return false;
  }
  bool GiveFullCardToPartner(std::int16_t) override { return Note("GiveFullCardToPartner"); }
  bool PlayMostPointsOfSuit(std::int16_t) override { return Note("PlayMostPointsOfSuit"); }
  bool PlayLowestOfClass(std::int16_t, std::int16_t) override { return Note("PlayLowestOfClass"); }

  std::int16_t opponentVoid[kClassCount] = {};
  std::int16_t holders[kClassCount] = {};
  bool everyOpponentMayHold[kClassCount] = {};
  bool sureTop[kClassCount] = {};
  std::int16_t losingCards = 3;
  std::int16_t declarerTrumps = 0;
  std::int16_t underAceCard = kNoCard;
  std::vector<std::string> calls;

 private:
  bool Note(const char* name) {
    calls.emplace_back(name);
    return false;
  }
};

std::string Join(const std::vector<std::string>& list) {
  std::string text;
  for (const std::string& item : list) text += (text.empty() ? "" : ", ") + item;
  return text;
}

// Seat 0 declares; seat 0 leads the trick unless a test says otherwise.
class SkatTrickMovesTest : public ::testing::Test {
 protected:
  SkatTrickMovesTest() {
    engine.BindSettings(&settings);
    Fresh(kSkatSuitGame, kKreuz);
  }
  // A new deal of the game kind with the core's answers back at their start.
  void Fresh(std::int32_t flags, std::int32_t trumpSuit) {
    engine.NewGame(false);
    Game(flags, trumpSuit);
    for (int c = 0; c < kClassCount; ++c) {
      engine.opponentVoid[c] = 0;
      engine.holders[c] = 0;
      engine.everyOpponentMayHold[c] = false;
      engine.sureTop[c] = false;
    }
    engine.losingCards = 3;
    engine.declarerTrumps = 0;
    engine.underAceCard = kNoCard;
    engine.calls.clear();
  }
  void Game(std::int32_t flags, std::int32_t trumpSuit) {
    engine.image.gameKind = {trumpSuit, flags};
    engine.image.declarerSeat = 0;
    engine.image.trickLeader = 0;
    engine.image.play.trickNumber = 1;
    engine.positionAnalysis.partners[0] = -1;
  }
  void Deal(std::int16_t seat, const char* cards, std::int16_t code = 2) {
    DealShortSkatHand(engine, seat, cards, code);
  }
  void ToMove(std::int16_t seat) { engine.image.play.seatToMove = seat; }
  // Every held suit brings the seat a trick by its estimate: the core discard rule then finds no suit to
  // throw from, and the Skat rule alone decides.
  void CoreSeesNoLosingSuit(std::int16_t seat) {
    std::int16_t* row = engine.image.seats[seat].row;
    for (int suit = kKaro; suit <= kKreuz; ++suit) {
      row[kRowTrickEstimates + 4 * suit] = row[kRowClassCounts + suit];
      row[kRowTrickEstimates + 4 * suit + 2] = row[kRowClassCounts + suit];
    }
  }
  void MarkPlayed(const char* cards) { MarkSkatCardsGone(engine, cards); }
  std::string Played(std::int16_t seat) { return LastSkatMove(engine, seat); }

  SettingsImage settings{};
  MovesEngine engine;
};

// --- The suit a defender throws from.

TEST_F(SkatTrickMovesTest, DiscardSuitOfADefender) {
  struct Case {
    const char* name;
    const char* hand;
    std::int16_t seat;
    int safeSuits;              // mask of the suits the opponents cannot hold
    std::int16_t declarerVoid;  // the declarer is certainly void in it (-1 none)
    std::int16_t losing;
    std::int16_t trick;
    const char* played;
  };
  const Case cases[] = {
      {"As before 10 and 7 of a safe suit", "HA HT H7 P8 P9 KK", 1, 1 << kHerz, -1, 3, 2, "HA 12"},
      {"a 10 on top of a safe suit", "HT H7 PA P9", 1, 1 << kHerz, -1, 3, 2, "HT 12"},
      {"an As the opponents may take stays", "HT H7 PA P9", 1, 0, -1, 3, 2, "none"},
      {"no full card on top of the safe suit", "HK H7 PA P9", 1, 1 << kHerz, -1, 3, 2, "none"},
      {"a König on top with one loser", "HK H7 PA P9", 1, 1 << kHerz, -1, 1, 2, "HK 12"},
      {"a König on top after trick 7", "HK H7 PA P9", 1, 1 << kHerz, -1, 3, 8, "HK 12"},
      {"the König before the Dame", "KD K7 HK H8", 2, (1 << kKaro) | (1 << kHerz), -1, 1, 2, "HK 12"},
      {"no loser: the top of a suit the declarer lacks", "KT K8 HK H7", 1, 0, kHerz, 0, 2, "HK 12"},
      {"the declarer keeps to the core rule", "HA HT H7 P8", 0, 1 << kHerz, -1, 3, 2, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh(kSkatSuitGame, kKreuz);
    engine.image.play.trickNumber = c.trick;
    Deal(c.seat, c.hand);
    CoreSeesNoLosingSuit(c.seat);
    ToMove(c.seat);
    for (int suit = kKaro; suit <= kKreuz; ++suit)
      if ((c.safeSuits & (1 << suit)) != 0) engine.opponentVoid[suit] = 100;
    if (c.declarerVoid >= 0) engine.image.knowledge[0].voidLikelihood[c.declarerVoid] = 100;
    engine.losingCards = c.losing;
    EXPECT_EQ(engine.ChooseDiscardSuit(c.seat, false), std::string(c.played) != "none");
    EXPECT_EQ(Played(c.seat), c.played);
  }
}

TEST_F(SkatTrickMovesTest, DiscardSuitNeedsTheLimitOfForty) {
  Deal(1, "HA HT H7 P8");
  CoreSeesNoLosingSuit(1);
  ToMove(1);
  engine.opponentVoid[kHerz] = 39;  // an opponent may still hold Herz
  EXPECT_FALSE(engine.ChooseDiscardSuit(1, false));
  engine.opponentVoid[kHerz] = 40;
  EXPECT_TRUE(engine.ChooseDiscardSuit(1, false));
  EXPECT_EQ(Played(1), "HA 12");
}

// --- The discard dispatcher.

TEST_F(SkatTrickMovesTest, DiscardCardTriesTheSuitThenPointsForThePartner) {
  Deal(1, "HA HT H7 P8");
  ToMove(1);
  engine.opponentVoid[kHerz] = 100;
  EXPECT_TRUE(engine.DiscardCard(1));
  EXPECT_EQ(Played(1), "HA 12");
  EXPECT_TRUE(engine.calls.empty());

  Fresh(kSkatSuitGame, kKreuz);
  Deal(1, "HK H7 P8");
  CoreSeesNoLosingSuit(1);
  ToMove(1);
  EXPECT_FALSE(engine.DiscardCard(1));
  EXPECT_EQ(Join(engine.calls), "GiveFullCardToPartner, PlayMostPointsOfSuit");
}

TEST_F(SkatTrickMovesTest, DiscardCardLateGivesTheMostPointsFirst) {
  struct Case {
    const char* name;
    const char* hand;
    std::int16_t trick;
    std::int16_t leader;
    bool trumpsGone;          // both other seats certainly void in trumps
    bool declarerMayHoldHerz;
    const char* calls;
  };
  const char* late = "PlayMostPointsOfSuit, GiveFullCardToPartner";
  const char* usual = "GiveFullCardToPartner, PlayMostPointsOfSuit";
  const Case cases[] = {
      {"declarer leads, its trumps cover the rest", "HK H7 PD", 8, 0, false, false, late},
      {"before trick 7", "HK H7 PD", 6, 0, false, false, usual},
      {"the partner leads", "HK H7 PD", 8, 2, false, false, usual},
      {"no trumps out: more tricks left than trumps", "HK H7 PD", 8, 0, true, false, usual},
      {"the declarer may hold a suit of the seat", "HK H7 PD", 8, 0, false, true, usual},
      {"the seat holds a 10", "HT H7 PD", 8, 0, false, false, usual},
      {"the seat holds a trump", "HK H7 XB", 8, 0, false, false, usual},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh(kSkatSuitGame, kKreuz);
    engine.image.play.trickNumber = c.trick;
    engine.image.trickLeader = c.leader;
    Deal(1, c.hand);
    CoreSeesNoLosingSuit(1);
    ToMove(1);
    engine.calls.clear();
    for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit)
      engine.image.knowledge[0].voidLikelihood[suit] = c.declarerMayHoldHerz && suit == kHerz ? 0 : 100;
    if (c.trumpsGone) engine.image.knowledge[0].voidLikelihood[kTrumpClass] = 100;
    if (c.trumpsGone) engine.image.knowledge[2].voidLikelihood[kTrumpClass] = 100;
    EXPECT_FALSE(engine.DiscardCard(1));
    EXPECT_EQ(Join(engine.calls), c.calls);
  }
}

TEST_F(SkatTrickMovesTest, DiscardCardLateAsksWhetherTheDeclarerMayHoldASuitByTheCoreTest) {
  // The declarer's Herz likelihood says nothing, but every other Herz card is gone: for a strong seat
  // the declarer can hold none, and the late order holds.
  for (std::int16_t code : {2, 16}) {
    SCOPED_TRACE(code);
    Fresh(kSkatSuitGame, kKreuz);
    engine.image.play.trickNumber = 8;
    Deal(1, "HK H7 PD", code);
    CoreSeesNoLosingSuit(1);
    ToMove(1);
    MarkPlayed("HA HT HD H9 H8");
    for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit)
      engine.image.knowledge[0].voidLikelihood[suit] = suit == kHerz ? 0 : 100;
    EXPECT_FALSE(engine.DiscardCard(1));
    EXPECT_EQ(Join(engine.calls), code > 10 ? "PlayMostPointsOfSuit, GiveFullCardToPartner"
                                            : "GiveFullCardToPartner, PlayMostPointsOfSuit");
  }
}

// --- The take with the high cards of the trump suit.

TEST_F(SkatTrickMovesTest, HighTrumpFromTheAceOrTheKoenig) {
  struct Case {
    const char* name;
    const char* hand;
    bool fromAce;
    std::int16_t seat;  // seat 0 leads: seat 1 plays second, seat 2 third
    std::int16_t code;
    bool trumpsGone;     // the other seats certainly void in trumps: none out
    const char* played;  // cards gone in earlier tricks
    const char* expected;
  };
  const Case cases[] = {
      {"the leader starts at the As", "HA HT HK H7 XB", true, 0, 2, false, "", "HA 29"},
      {"without the flag at the König", "HA HT HK H7 XB", false, 0, 2, false, "", "HK 29"},
      {"from the König down only Buben are left", "HA XB PB", false, 0, 2, false, "", "none"},
      {"second, trumps drawn, four trumps: the König", "HA HT HK H7 XB", true, 1, 2, true, "", "HK 29"},
      {"third in the trick the As goes", "HA HT HK H7 XB", true, 2, 2, true, "", "HA 29"},
      {"second with every Bube accounted for", "HA HT HK H7 XB PB", true, 1, 2, true, "HB KB", "HA 29"},
      {"second with three trumps, As and 10", "HA HT XB", true, 1, 2, true, "", "HA 29"},
      {"second with three trumps, no 10", "HA H7 XB", true, 1, 2, true, "", "H7 29"},
      {"second, two out, strong with the As", "HA H9 H8 XB", true, 1, 16, false, "PB HB HK HD H7", "H9 29"},
      {"second, two out, not strong", "HA H9 H8 XB", true, 1, 2, false, "PB HB HK HD H7", "HA 29"},
      {"second, two out, strong, 10 with the As gone", "HT H9 H8 XB", true, 1, 16, false, "PB HB HA HD H7",
       "H9 29"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh(kSkatSuitGame, kHerz);
    Deal(c.seat, c.hand, c.code);
    ToMove(c.seat);
    MarkPlayed(c.played);
    for (std::int16_t s = 0; s < 3; ++s)
      if (c.trumpsGone && s != c.seat) engine.image.knowledge[s].voidLikelihood[kTrumpClass] = 100;
    engine.calls.clear();
    engine.PlayTopValueTrump(c.seat, c.fromAce);
    EXPECT_EQ(Played(c.seat), c.expected);
    EXPECT_EQ(Join(engine.calls), std::string(c.expected) == "none" ? "PlayLowestOfClass" : "");
  }
}

TEST_F(SkatTrickMovesTest, HighTrumpOnlyInASuitGame) {
  Game(kSkatGrand, kNoTrumpSuit);
  Deal(0, "HA HT XB");
  ToMove(0);
  EXPECT_FALSE(engine.TakeWithHighTrumpIfSafe(0, true));
  EXPECT_EQ(Played(0), "none");
  EXPECT_EQ(Join(engine.calls), "PlayLowestOfClass");
}

// --- The safest plain lead.

TEST_F(SkatTrickMovesTest, SafestPlainCardOfASureSuit) {
  Game(kSkatGrand, kNoTrumpSuit);
  Deal(1, "KA KK K7 H8 H9 PD");
  ToMove(1);
  engine.sureTop[kKaro] = true;
  engine.holders[kKaro] = 3;
  engine.everyOpponentMayHold[kKaro] = true;
  EXPECT_TRUE(engine.LeadSafestPlainCard(1, false));
  EXPECT_EQ(Played(1), "KA 15");
}

TEST_F(SkatTrickMovesTest, SafestPlainCardOfASuitNobodyElseHolds) {
  // Karo: only the seat may hold it. Herz is shared; it would be led were Karo dropped.
  Game(kSkatGrand, kNoTrumpSuit);
  Deal(1, "KA KK HA H8 H9 PD");
  ToMove(1);
  engine.sureTop[kKaro] = engine.sureTop[kHerz] = true;
  engine.holders[kKaro] = 1;
  engine.holders[kHerz] = 3;
  engine.everyOpponentMayHold[kKaro] = engine.everyOpponentMayHold[kHerz] = true;
  EXPECT_TRUE(engine.LeadSafestPlainCard(1, false));
  EXPECT_EQ(Played(1), "KA 15");
}

TEST_F(SkatTrickMovesTest, SafestPlainCardForcedDropsASuitNotEveryOpponentHolds) {
  for (bool force : {false, true}) {
    SCOPED_TRACE(force ? "forced" : "not forced");
    Fresh(kSkatGrand, kNoTrumpSuit);
    Deal(1, "KA KK K7 H8 H9 PD");
    ToMove(1);
    engine.sureTop[kKaro] = true;
    engine.holders[kKaro] = 2;
    engine.everyOpponentMayHold[kKaro] = false;
    EXPECT_EQ(engine.LeadSafestPlainCard(1, force), !force);
    EXPECT_EQ(Played(1), force ? "none" : "KA 15");
  }
}

TEST_F(SkatTrickMovesTest, SafestPlainCardKeepsTheAceBackWhenThePartnerSitsNext) {
  // Seat 1's partner (seat 2) plays right after it; seat 2's partner plays after the declarer. Both seats
  // play above strength 15, so a suit without weight ends the lead instead of handing over to the core's.
  struct Case {
    std::int16_t seat, partner;
    const char* expected;
  };
  for (const Case& c : {Case{1, 2, "none"}, Case{2, 1, "PA 15"}}) {
    SCOPED_TRACE(c.seat);
    Fresh(kSkatSuitGame, kKreuz);
    Deal(c.seat, "PA PK P7 H8 KD", 16);
    ToMove(c.seat);
    engine.positionAnalysis.partners[0] = c.partner;
    engine.sureTop[kPik] = true;
    engine.holders[kPik] = 2;
    engine.opponentVoid[kPik] = 60;  // at least 55: not every opponent may hold Pik
    engine.LeadSafestPlainCard(c.seat, false);
    EXPECT_EQ(Played(c.seat), c.expected);
  }
}

TEST_F(SkatTrickMovesTest, SafestPlainCardWithoutWeightLeadsNothingForAStrongSeat) {
  // No sure top card anywhere, and every suit may be held: no weight at all.
  Deal(1, "PK P7 H8 H9 KD", 16);
  ToMove(1);
  EXPECT_FALSE(engine.LeadSafestPlainCard(1, false));
  EXPECT_EQ(Played(1), "none");

  // A suit nobody else can hold weighs its cards out / 200: even the strong seat leads its lowest card.
  engine.opponentVoid[kHerz] = 70;
  EXPECT_TRUE(engine.LeadSafestPlainCard(1, false));
  EXPECT_EQ(Played(1), "H8 15");
}

TEST_F(SkatTrickMovesTest, SafestPlainCardOfTheDeclarerTakesTheSecondLowest) {
  // Herz out: only H8 and HT; the 9 has one higher card fewer out against it than the 7.
  Deal(0, "HA HK HD H9 H7 PK", 16);
  ToMove(0);
  engine.opponentVoid[kHerz] = 70;
  EXPECT_TRUE(engine.LeadSafestPlainCard(0, false));
  EXPECT_EQ(Played(0), "H9 15");
}

// --- The first hook: a low card from a long suit headed by the 10.

TEST_F(SkatTrickMovesTest, LowCardOfALongTenSuit) {
  struct Case {
    const char* name;
    const char* hand;
    std::int16_t seat;
    std::int16_t herzVoid;  // the opponents' Herz knowledge
    const char* underAce;   // the low lead under an As ("" none)
    std::int16_t rankLimit;
    const char* expected;
  };
  const Case cases[] = {
      {"nothing under an As: the low Herz", "HT H9 H7 PA P8", 1, 100, "", 3, "H7 11"},
      {"the card under the As costs no more", "HT H9 H7 PA P8", 1, 100, "P8", 3, "P8 11"},
      {"the Herz card is cheaper", "HT H9 H7 PA PK", 1, 100, "PK", 3, "H7 11"},
      {"the Herz card ranks too high", "HT HK HD PA P8", 1, 100, "P8", 3, "none"},
      {"a higher limit lets it through", "HT HK HD PA PK", 1, 100, "PK", 6, "HD 11"},
      {"the opponents may hold Herz", "HT H9 H7 PA P8", 1, 49, "P8", 3, "none"},
      {"only two Herz", "HT H7 PA P8", 1, 100, "P8", 3, "none"},
      {"the As of Herz too", "HA HT H7 P8", 1, 100, "", 3, "none"},
      {"the declarer", "HT H9 H7 PA P8", 0, 100, "P8", 3, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh(kSkatSuitGame, kKreuz);
    Deal(c.seat, c.hand);
    ToMove(c.seat);
    engine.opponentVoid[kHerz] = c.herzVoid;
    engine.underAceCard = SkatCard(c.underAce);
    const std::string before = SkatHandText(engine.image.seats[c.seat]);
    EXPECT_EQ(engine.GameDiscardRule(c.seat, c.rankLimit), std::string(c.expected) != "none");
    EXPECT_EQ(Played(c.seat), c.expected);
    // A trial leaves neither the hand nor the trick changed.
    if (std::string(c.expected) == "none") {
      EXPECT_EQ(SkatHandText(engine.image.seats[c.seat]), before);
      EXPECT_EQ(engine.image.play.trickCards[c.seat], kNoCard);
    }
    EXPECT_EQ(engine.trialMode, 0);
  }
}

// --- The second hook: a strong defender's late 10 or As.

TEST_F(SkatTrickMovesTest, LateTenOrAceOfAStrongLastDefender) {
  struct Case {
    const char* name;
    const char* hand;
    std::int16_t seat;
    std::int16_t code;
    std::int16_t trick;
    std::int16_t declarerTrumps;
    const char* expected;
  };
  const Case cases[] = {
      {"last, declarer's trumps take the rest", "HT HA P7", 2, 16, 8, 2, "HT 25"},
      {"without a 10 the As", "HA P7 K8", 2, 16, 8, 2, "HA 25"},
      {"one trick more than the trumps", "HT HA P7", 2, 16, 7, 2, "HT 25"},
      {"two tricks more than the trumps", "HT HA P7", 2, 16, 6, 2, "none"},
      {"the declarer likely holds one trump", "HT HA P7", 2, 16, 9, 1, "none"},
      {"not strong", "HT HA P7", 2, 15, 8, 2, "none"},
      {"not last in the trick", "HT HA P7", 1, 16, 8, 2, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh(kSkatSuitGame, kKreuz);
    engine.image.play.trickNumber = c.trick;
    Deal(c.seat, c.hand, c.code);
    ToMove(c.seat);
    engine.declarerTrumps = c.declarerTrumps;
    engine.calls.clear();
    EXPECT_EQ(engine.GameFollowRule(c.seat), std::string(c.expected) != "none");
    EXPECT_EQ(Played(c.seat), c.expected);
  }
}

TEST_F(SkatTrickMovesTest, LateTenOrAceAsksTheRankRuleForTheLastSeat) {
  engine.image.play.trickNumber = 8;
  Deal(2, "HK P7 K8", 16);
  ToMove(2);
  engine.declarerTrumps = 2;
  EXPECT_FALSE(engine.DiscardHighCardLate(2));
  EXPECT_EQ(Join(engine.calls), "DiscardCardOfRank T last, DiscardCardOfRank A last");
}

}  // namespace
