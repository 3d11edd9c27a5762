// The Skat engine levels: the game start with the declarer's masks, the mask swap around a declarer's
// choice, the routes by phase, role and kind, the trick completion, the cheaper winning trump, the middle
// trump lead and the Skat answers to the trump analysis and the class estimate.
#include <string>
#include <vector>

#include "players/skat/tests/skat_fixture.h"
#include "tests/support/fake_services.h"

namespace {

// Records which routine the card choice reached; the declarer's lead plays its first card so that the
// masks can be followed.
class RoutingEngine : public TestSkatEngine {
 public:
  bool LeadAsDeclarer() override {
    masksDuringChoice.assign(image.playedMasks, image.playedMasks + 8);
    return Note("LeadAsDeclarer", true);
  }
  bool LeadAsDeclarerLate() override { return Note("LeadAsDeclarerLate"); }
  bool LeadAsDeclarerInGrand() override { return Note("LeadAsDeclarerInGrand"); }
  bool FollowAsDeclarer(std::int16_t) override { return Note("FollowAsDeclarer"); }
  bool PlayVoidAsDeclarer(std::int16_t) override { return Note("PlayVoidAsDeclarer"); }
  bool FollowAsDeclarerLate(std::int16_t) override { return Note("FollowAsDeclarerLate"); }
  bool PlayVoidAsDeclarerLate(std::int16_t) override { return Note("PlayVoidAsDeclarerLate"); }
  bool LeadCard() override { return Note("LeadCard"); }
  bool LeadCardLate() override { return Note("LeadCardLate"); }
  bool LeadCardInGrand() override { return Note("LeadCardInGrand"); }
  bool FollowCardInGrand(std::int16_t, std::int16_t) override { return Note("FollowCardInGrand"); }
  bool PlayWhenVoid(std::int16_t) override { return Note("PlayWhenVoid"); }
  bool FollowAsDefender(std::int16_t, std::int16_t) override { return Note("FollowAsDefender"); }
  bool FollowAsDefenderLate(std::int16_t, std::int16_t) override { return Note("FollowAsDefenderLate"); }
  bool PlayVoidAsDefenderLate(std::int16_t) override { return Note("PlayVoidAsDefenderLate"); }
  bool FollowInNullMiddle(std::int16_t, std::int16_t) override { return Note("FollowInNullMiddle"); }
  bool PlayRamschCard(std::int16_t) override { return Note("PlayRamschCard"); }
  // A route that found no card ends in the seat's lowest legal card; here the route alone is watched.
  bool PlayLastResortCard(std::int16_t seat) override {
    if (!lastResort) return false;
    routes.emplace_back("PlayLastResortCard");
    return SkatEngine::PlayLastResortCard(seat);
  }
  std::int16_t ApplyRuleStrategy(std::int16_t seat) override {
    ruleStrategySeats.push_back(seat);
    return TestSkatEngine::ApplyRuleStrategy(seat);
  }

  bool lastResort = false;
  std::vector<std::int16_t> ruleStrategySeats;
  std::vector<std::string> routes;
  std::vector<std::int16_t> masksDuringChoice;

 private:
  bool Note(const char* name, bool play = false) {
    routes.emplace_back(name);
    const std::int16_t seat = image.play.seatToMove;
    if (play) ApplyPlay(seat, ClassStartInHand(seat, 0), 1);
    return play;
  }
};

class SkatEngineLevelsTest : public ::testing::Test {
 protected:
  SkatEngineLevelsTest() {
    settings.skatGrandValue24 = 1;
    engine.BindSettings(&settings);
    engine.NewGame(false);
  }
  // Deals the three hands (seat 0 is forehand) and starts the game with the two Skat cards.
  void Start(GameKindRecord kind, std::int16_t declarer, const char* hands[3], const char* skat) {
    engine.NewGame(false);
    PlaceSkatHands(engine, hands);
    engine.image.trickLeader = 0;
    engine.image.play.trickNumber = 1;
    const auto skatCards = SkatCards(skat);
    engine.BeginSkatGame(kind, declarer, skatCards[0], skatCards[1]);
  }
  // The seat to move plays a card as the table books a human's.
  void Play(std::int16_t seat, const char* card) {
    engine.BeginSeatTurn(seat);
    ASSERT_TRUE(engine.PlayCard(seat, SkatCard(card), kReasonHumanCard)) << card;
  }
  std::string Route(std::int16_t seat) {
    engine.routes.clear();
    engine.BeginSeatTurn(seat);
    bool claim = true;
    engine.ChooseAndPlayCard(seat, claim);
    EXPECT_FALSE(claim);
    return engine.routes.empty() ? "" : engine.routes.back();
  }
  static std::int16_t Bit(const char* card) { return static_cast<std::int16_t>(1 << (2 * SuitOf(SkatCard(card)))); }

  const char* hands_[3] = {"XB PB KA KT K9 HA HT H9 PA X7", "HB KB KK KD K8 HK HD PT PK X8",
                           "K7 H8 H7 P9 P8 P7 XA XT XK XD"};
  SettingsImage settings{};
  RoutingEngine engine;
};

TEST_F(SkatEngineLevelsTest, GameStartMarksTheSkatForTheDeclarerOnly) {
  Start({kKaro, kSkatSuitGame | kSkatHand}, 0, hands_, "X9 PD");
  const SkatLevelState& skat = engine.skat;
  EXPECT_EQ(skat.declarerMasks[RankOf(SkatCard("X9"))], Bit("X9"));
  EXPECT_EQ(skat.declarerMasks[RankOf(SkatCard("PD"))], Bit("PD"));
  for (std::int16_t mask : engine.image.playedMasks) EXPECT_EQ(mask, 0);
  EXPECT_EQ(engine.image.declarerSeat, 0);
  EXPECT_EQ(engine.image.play.firstTeam[0], 0);
  EXPECT_EQ(engine.image.play.secondTeam[0], 1);
  EXPECT_EQ(engine.image.play.secondTeam[1], 2);
  EXPECT_EQ(engine.image.play.seatToMove, -1);
  EXPECT_EQ(engine.image.seats[0].row[kSkatRowDeclarer], 1);
  EXPECT_EQ(engine.image.seats[2].row[kSkatRowDeclarer], 0);
  EXPECT_EQ(engine.image.seats[0].row[kRowRankCounts + 0], 3);  // Asse
  EXPECT_EQ(SkatHandText(engine.image.seats[0]), "H9 HT HA PA X7 K9 KT KA PB XB");
  EXPECT_EQ(engine.image.seats[0].hand[10], 0);

  // In every Null game the declarer counts only what was played.
  for (std::int32_t nullFlags : {kSkatNull, kSkatNull | kSkatNullHand, kSkatNull | kSkatNullOuvert,
                                 kSkatNull | kSkatNullOuvertHand}) {
    Start({kNoTrumpSuit, nullFlags}, 1, hands_, "X9 PD");
    for (std::int16_t mask : engine.skat.declarerMasks) EXPECT_EQ(mask, 0) << nullFlags;
    EXPECT_EQ(engine.image.play.secondTeam[0], 0);
    EXPECT_EQ(engine.image.play.secondTeam[1], 2);
  }
}

TEST_F(SkatEngineLevelsTest, ADeclarersChoiceSeesTheSkatAndLeavesThePublicMasksPlusItsCard) {
  Start({kKaro, kSkatSuitGame}, 0, hands_, "X9 PD");
  Route(0);  // the declarer leads its lowest card, the Herz 9
  ASSERT_EQ(engine.masksDuringChoice.size(), 8u);
  EXPECT_EQ(engine.masksDuringChoice[kRankNine], Bit("X9"));
  EXPECT_EQ(engine.masksDuringChoice[kRankDame], Bit("PD"));
  EXPECT_EQ(engine.image.play.trickCards[0], SkatCard("H9"));
  for (int r = 0; r < 8; ++r) {
    const std::int16_t expectedPublic = r == kRankNine ? Bit("H9") : 0;
    EXPECT_EQ(engine.image.playedMasks[r], expectedPublic) << r;
  }
  EXPECT_EQ(engine.skat.declarerMasks[kRankNine], Bit("X9") | Bit("H9"));

  // A defender's card goes into both sets; the declarer's masks keep the Skat.
  Play(1, "HK");
  EXPECT_EQ(engine.image.playedMasks[kRankKoenig], Bit("HK"));
  EXPECT_EQ(engine.skat.declarerMasks[kRankKoenig], Bit("HK"));
  EXPECT_EQ(engine.image.playedMasks[kRankDame], 0);
  EXPECT_EQ(engine.skat.declarerMasks[kRankDame], Bit("PD"));
}

TEST_F(SkatEngineLevelsTest, ATrialCardIsNotMarked) {
  Start({kKaro, kSkatSuitGame}, 0, hands_, "X9 PD");
  engine.BeginSeatTurn(1);
  engine.BeginTrial();
  engine.ApplyPlay(1, 0, 9);
  engine.EndTrial(1);
  for (int r = 0; r < 8; ++r) EXPECT_EQ(engine.skat.declarerMasks[r] & ~(Bit("X9") | Bit("PD")), 0) << r;
}

TEST_F(SkatEngineLevelsTest, RoutesByPhaseRoleAndKind) {
  Start({kKaro, kSkatSuitGame}, 0, hands_, "X9 PD");
  const struct {
    std::int16_t trick;
    const char* declarerLead;
    const char* defenderLead;
  } phases[] = {{3, "LeadAsDeclarer", "LeadCard"},
                {4, "LeadAsDeclarer", "LeadCard"},
                {8, "LeadAsDeclarerLate", "LeadCardLate"}};
  for (const auto& p : phases) {
    engine.image.play.trickNumber = p.trick;
    engine.image.trickLeader = 1;
    EXPECT_EQ(Route(1), p.defenderLead) << "trick " << p.trick;
  }
  // Following and void play of the defenders in a suit game.
  engine.image.play.trickNumber = 2;
  engine.image.trickLeader = 0;
  engine.image.play.trickCards[0] = SkatCard("HA");
  EXPECT_EQ(Route(1), "FollowAsDefender");
  engine.image.play.trickCards[0] = SkatCard("XA");
  engine.image.play.trickCards[1] = SkatCard("X8");
  EXPECT_EQ(Route(2), "FollowAsDefender");
  engine.image.play.trickCards[0] = SkatCard("PA");
  engine.image.play.trickNumber = 9;
  EXPECT_EQ(Route(1), "FollowAsDefenderLate");
  engine.image.play.trickCards[0] = SkatCard("KA");  // a trump lead, and seat 2 holds only the Karo 7
  EXPECT_EQ(Route(2), "FollowAsDefenderLate");

  // The declarer follows and plays void; in a Grand the defenders take their Grand routines throughout.
  engine.image.gameKind = {kNoTrumpSuit, kSkatGrand};
  engine.image.trickLeader = 1;
  engine.image.play.trickCards[1] = SkatCard("PT");
  engine.image.play.trickNumber = 5;
  EXPECT_EQ(Route(0), "FollowAsDeclarer");
  engine.image.play.trickNumber = 9;
  EXPECT_EQ(Route(2), "FollowCardInGrand");
  EXPECT_EQ(Route(1), "LeadCardInGrand");
  engine.image.play.trickNumber = 2;
  EXPECT_EQ(Route(0), "FollowAsDeclarer");
  engine.image.trickLeader = 0;
  EXPECT_EQ(Route(0), "LeadAsDeclarerInGrand");

  // Null: the declarer takes the defenders' road, with the Null follow in the middle.
  engine.image.gameKind = {kNoTrumpSuit, kSkatNull | kSkatNullHand};
  engine.image.trickLeader = 2;
  engine.image.play.trickCards[2] = SkatCard("H8");
  engine.image.play.trickNumber = 5;
  EXPECT_EQ(Route(0), "FollowInNullMiddle");
  engine.image.play.trickNumber = 3;
  EXPECT_EQ(Route(0), "FollowAsDefender");
  engine.image.play.trickCards[2] = SkatCard("X8");
  engine.image.play.trickCards[0] = 0;
  EXPECT_EQ(Route(1), "FollowAsDefender");
  engine.image.play.trickCards[2] = SkatCard("K8");
  EXPECT_EQ(Route(2), "LeadCard");

  // Ramsch only as the whole flag word; with a further bit there is no road: a beep and no card.
  engine.image.gameKind = {kNoTrumpSuit, kSkatRamsch};
  EXPECT_EQ(Route(1), "PlayRamschCard");
  engine.image.gameKind = {kNoTrumpSuit, kSkatRamsch | kSkatHand};
  EXPECT_EQ(Route(1), "");
  EXPECT_EQ(TestServices().beeps, 1);
}

TEST_F(SkatEngineLevelsTest, TheRuleProgramPicksItsRuleForASeatThatDoesNotLeadEarly) {
  Start({kKaro, kSkatSuitGame}, 0, hands_, "X9 PD");
  engine.image.trickLeader = 1;
  for (std::int16_t trick : {1, 3, 4, 8}) {
    engine.image.play.trickNumber = trick;
    engine.ruleStrategySeats.clear();
    Route(2);
    Route(1);
    // Seat 1 leads: only seat 2 is asked, and only in the first three tricks.
    EXPECT_EQ(engine.ruleStrategySeats, trick <= 3 ? std::vector<std::int16_t>{2} : std::vector<std::int16_t>{})
        << "trick " << trick;
  }
}

TEST_F(SkatEngineLevelsTest, ARouteWithoutACardEndsInTheLowestLegalCard) {
  Start({kKaro, kSkatSuitGame}, 0, hands_, "X9 PD");
  engine.lastResort = true;
  engine.image.play.trickNumber = 2;
  engine.image.trickLeader = 0;
  Play(0, "HA");
  // Both follow Herz with their lowest Herz card.
  EXPECT_EQ(Route(1), "PlayLastResortCard");
  EXPECT_EQ(SkatCardName(engine.image.play.trickCards[1]), "HD");
  EXPECT_EQ(Route(2), "PlayLastResortCard");
  EXPECT_EQ(SkatCardName(engine.image.play.trickCards[2]), "H7");
  // The leader of the next trick leads its lowest plain card.
  engine.image.trickLeader = 1;
  for (std::int16_t& card : engine.image.play.trickCards) card = kNoCard;
  EXPECT_EQ(Route(1), "PlayLastResortCard");
  EXPECT_EQ(SkatCardName(engine.image.play.trickCards[1]), "X8");
  // A game kind without a road plays nothing.
  engine.image.gameKind.flags = kSkatRamsch | kSkatHand;
  engine.image.play.trickCards[1] = kNoCard;
  Route(1);
  EXPECT_EQ(engine.image.play.trickCards[1], kNoCard);
}

TEST_F(SkatEngineLevelsTest, CompleteTrickBooksTheWinnerEvenForNoPoints) {
  Start({kNoTrumpSuit, kSkatNull}, 2, hands_, "X9 PD");
  Play(0, "X7");
  Play(1, "X8");
  Play(2, "K7");  // another suit never wins in Null
  bool ignored = false;
  engine.CompleteTrick(ignored);
  EXPECT_EQ(engine.image.play.tricksWon[1], 1);
  EXPECT_EQ(engine.image.play.pointsTaken[1], 0);
  EXPECT_EQ(engine.image.play.tricks[0].winner, 1);
  EXPECT_EQ(engine.image.trickLeader, 1);
  EXPECT_EQ(engine.image.play.trickNumber, 2);

  engine.image.gameKind = {kKaro, kSkatSuitGame};
  engine.image.play.trickCards[1] = SkatCard("HK");
  engine.image.play.trickCards[2] = SkatCard("H8");
  engine.image.play.trickCards[0] = SkatCard("KT");
  engine.CompleteTrick(ignored);
  EXPECT_EQ(engine.image.play.tricksWon[0], 1);
  EXPECT_EQ(engine.image.play.pointsTaken[0], 14);
  EXPECT_EQ(engine.image.trickLeader, 0);
}

TEST_F(SkatEngineLevelsTest, ADefenderWinsWithTheNextTrumpWhenItCostsNothing) {
  const char* hands[3] = {"K7 K9 HA HT H9 PA PT P9 XA XT", "KK HB XB HK HD PK PD XK XD X9",
                          "K8 KA KT KD PB H8 H7 P8 P7 X8"};
  Start({kKaro, kSkatSuitGame}, 2, hands, "KB X7");
  engine.image.trickLeader = 2;
  Play(2, "K8");
  // The defender's 7 loses to the declarer's 8; its 9 wins the trick for no more points, and no card
  // lies between them.
  engine.BeginSeatTurn(0);
  engine.ApplyPlay(0, engine.ClassStartInHand(0, kTrumpClass), 9);
  EXPECT_EQ(engine.image.play.trickCards[0], SkatCard("K9"));
  EXPECT_EQ(SkatHandText(engine.image.seats[0]), "H9 HT HA P9 PT PA XT XA K7");

  const std::int16_t k7 = SkatCard("K7"), k8 = SkatCard("K8");
  engine.image.play.trickCards[0] = 0;
  EXPECT_EQ(engine.SubstituteCardAfterPlay(0, SkatCard("K9"), k8), -1);  // a winning card stays
  EXPECT_EQ(engine.SubstituteCardAfterPlay(0, SkatCard("HA"), k8), -1);  // a plain card stays
  EXPECT_EQ(engine.SubstituteCardAfterPlay(2, SkatCard("KD"), SkatCard("XB")), -1);  // the declarer keeps
  // A card between them still in play stops it.
  engine.image.playedMasks[kRankEight] = 0;
  EXPECT_EQ(engine.SubstituteCardAfterPlay(0, k7, k8), -1);
  // Never in Null.
  engine.image.playedMasks[kRankEight] = Bit("K8");
  engine.image.gameKind = {kNoTrumpSuit, kSkatNull};
  EXPECT_EQ(engine.SubstituteCardAfterPlay(0, k7, k8), -1);
}

TEST_F(SkatEngineLevelsTest, MiddleTrumpLead) {
  const char* hands[3] = {"K7 KB HB PB HA HT PA PT XA XT", "K8 KK KT XB HK HD PK PD XK XD",
                          "KA K9 KD H9 H8 H7 P8 P7 X9 X8"};
  Start({kKaro, kSkatSuitGame}, 0, hands, "P9 X7");
  engine.BeginSeatTurn(0);
  ASSERT_TRUE(engine.LeadMiddleTrump(0, false, true));  // from the bottom: the Karo Bube first
  EXPECT_EQ(engine.image.play.trickCards[0], SkatCard("KB"));
  EXPECT_EQ(engine.SeatMoveLog(0)->entries[0].reason, 27);
  EXPECT_FALSE(engine.LeadMiddleTrump(1, false, false));  // no Karo or Herz Bube

  Start({kKaro, kSkatSuitGame}, 0, hands, "P9 X7");
  engine.BeginSeatTurn(0);
  ASSERT_TRUE(engine.LeadMiddleTrump(0, false, false));  // from the top: the Herz Bube first
  EXPECT_EQ(engine.image.play.trickCards[0], SkatCard("HB"));

  Start({kNoTrumpSuit, kSkatGrand}, 0, hands, "P9 X7");
  engine.BeginSeatTurn(0);
  EXPECT_FALSE(engine.LeadMiddleTrump(0, true, true));  // no trump suit in a Grand
}

TEST_F(SkatEngineLevelsTest, SkatAnswersToTheTrumpAnalysisAndTheClassEstimate) {
  const char* hands[3] = {"XB PB HB KB HA HT PA PT XA XT", "K8 KK KT K7 HK HD PK PD XK XD",
                          "KA K9 KD H9 H8 H7 P8 P7 X9 X8"};
  Start({kNoTrumpSuit, kSkatGrand}, 0, hands, "P9 X7");
  std::int16_t sure = 0, probable = 0, count = 0, rounds = 0;
  engine.image.seats[0].row[kRowStrength] = 16;
  engine.AnalyseTrumps(0, sure, probable, count, rounds);
  EXPECT_EQ(sure, 4);
  // Three Buben with the top one sure: a strong seat counts all three.
  const char* threeBuben[3] = {"XB HB KB HA HT PA PT XA XT X9", "K8 KK KT K7 HK HD PK PD XK XD",
                               "KA K9 KD H9 H8 H7 P8 P7 PB X8"};
  Start({kNoTrumpSuit, kSkatGrand}, 0, threeBuben, "P9 X7");
  engine.image.seats[0].row[kRowStrength] = 15;
  engine.AnalyseTrumps(0, sure, probable, count, rounds);
  ASSERT_EQ(sure, 1);
  engine.image.seats[0].row[kRowStrength] = 16;
  engine.AnalyseTrumps(0, sure, probable, count, rounds);
  EXPECT_EQ(sure, 3);
  engine.image.gameKind = {kKreuz, kSkatSuitGame};
  engine.AnalyseTrumps(0, sure, probable, count, rounds);
  EXPECT_NE(sure, 3);
  engine.image.gameKind = {kNoTrumpSuit, kSkatGrand};

  // A defender's suit in which the declarer is known void brings a trick with every card.
  engine.image.knowledge[0].voidLikelihood[kKaro] = 100;
  engine.BeginSeatTurn(1);
  EngineSeatBlock& defender = engine.image.seats[1];
  TrickEstimate estimate;
  engine.EstimateClassTricks(defender.hand, 4, engine.image.playedMasks, estimate, defender, kNoTrumpSuit,
                             kSkatGrand, 1);
  EXPECT_EQ(estimate.sure, 4);
  EXPECT_EQ(estimate.probable, 4);
  EXPECT_EQ(estimate.sureHigh, 0);
  engine.image.knowledge[0].voidLikelihood[kKaro] = 99;
  engine.EstimateClassTricks(defender.hand, 4, engine.image.playedMasks, estimate, defender, kNoTrumpSuit,
                             kSkatGrand, 1);
  EXPECT_EQ(estimate.sure, 0);
}

TEST_F(SkatEngineLevelsTest, TenOrAceGoesWhereItIsLeastLikelyToBeTaken) {
  // A lone 10 under the outstanding As is nearly lost anyway: it goes first.
  const char* loneTen[3] = {"XB PB KA KT K9 HA H9 PA PT X7", "HT P7 P8 P9 X8 X9 XD XK KK KD",
                            "HB KB K8 K7 HK HD H8 H7 XA XT"};
  Start({kKaro, kSkatSuitGame}, 0, loneTen, "PK PD");
  engine.BeginSeatTurn(1);
  ASSERT_TRUE(engine.RateCardChoice(1, false));
  EXPECT_EQ(engine.image.play.trickCards[1], SkatCard("HT"));
  EXPECT_EQ(engine.SeatMoveLog(1)->entries[0].reason, 26);

  // An As over three small cards of a suit with three cards out is given only when forced.
  const char* longAce[3] = {"XB PB KA KT K9 HA H9 HT PT X7", "PA P7 P8 P9 X8 X9 XD XK KK KD",
                            "HB KB K8 K7 HK HD H8 H7 XA XT"};
  Start({kKaro, kSkatSuitGame}, 0, longAce, "PK PD");
  engine.BeginSeatTurn(1);
  EXPECT_FALSE(engine.RateCardChoice(1, false));
  EXPECT_EQ(engine.image.play.trickCards[1], kNoCard);
  ASSERT_TRUE(engine.DiscardTenOrAce(1));
  EXPECT_EQ(engine.image.play.trickCards[1], SkatCard("PA"));
}

TEST_F(SkatEngineLevelsTest, BindingClearsTheSkatBookkeeping) {
  engine.skat.skatPoints = 21;
  engine.skat.currentBid = 48;
  engine.skat.singletonLeads[2] = 3;
  EXPECT_TRUE(engine.BindSettings(&settings));
  EXPECT_EQ(engine.skat.skatPoints, 0);
  EXPECT_EQ(engine.skat.currentBid, 0);
  EXPECT_EQ(engine.skat.singletonLeads[2], 0);
  EXPECT_EQ(engine.skat.seatCount, 3);
  EXPECT_EQ(engine.image.formatWord, 104);
  engine.skat.currentBid = 33;
  EXPECT_EQ(engine.VariantCode(), 33);
}

}  // namespace
