// The Schafkopf table before the first trick: the question steps by phase, a deal everybody passed, the
// game each partnership mode settles, when a game is decided before its last trick, and claims.
#include "engine/tests/engine_fixture.h"
#include "games/schaf/tests/schaf_table_fixture.h"

namespace {

// Herz trumps: seat 0 holds the Kreuz Dame, seat 1 the Pik Dame, seat 2 the Herz and Karo Damen.
constexpr std::string_view kHands[4] = {"XD XB HA HT HK H9 P7 K8", "PD PB H8 H7 PA PK KA KT",
                                        "HD HB KD KB XA XT XK P9", "X7 X8 X9 P8 PT K7 K9 KK"};

class SchafQuestionsTest : public SchafTableTest {
 protected:
  void DealHands(bool allComputers = false, std::int16_t dealer = 3) {
    Deal({kHands[0], kHands[1], kHands[2], kHands[3]}, dealer, allComputers);
  }
  // The seat wants to play this game; the engine's choice is set aside.
  void Wants(std::int16_t seat, std::int32_t kind, std::int32_t trump) {
    Engine().image.seats[seat].SetKind(GameKindRecord{trump, kind});
    Engine().image.seats[seat].row[kRowChoiceMade] = 1;
  }
};

// Only the Doppelkopf table has the V4 build: a Schafkopf table makes none.
TEST_F(SchafQuestionsTest, TheTableHasNoV4Build) { EXPECT_EQ(table.Alternative(), nullptr); }

TEST_F(SchafQuestionsTest, OneStepOfTheQuestionsByPhase) {
  const struct Row {
    const char* what;
    std::int16_t mode;
    bool compulsory;
    std::int16_t phase;
    std::int16_t answers[4];
    std::int32_t humanKind;
    std::int16_t expected;
  } rows[] = {
      {"the questions begin", 2, false, 0, {0, 0, 0, 0}, 0, kSchafPhasePlay},
      {"all passed, two partner cards held apart", 1, false, 1, {1, 1, 1, 1}, 0, kSchafPhaseDone},
      {"all passed, deal again", 2, false, 1, {1, 1, 1, 1}, 0, kSchafPhaseDone},
      {"the Stock passes too", 2, false, 1, {3, 1, 3, 1}, 0, kSchafPhaseDone},
      {"one computer seat plays", 2, false, 1, {1, 2, 1, 1}, 0, kSchafPhaseDone},
      {"the human alone plays", 2, false, 1, {2, 1, 1, 1}, 0, kSchafPhaseSettled},
      {"two, the human among them", 2, false, 1, {2, 2, 1, 1}, 0, kSchafPhaseDeclare},
      {"two computer seats", 2, false, 1, {1, 2, 2, 1}, 0, kSchafPhaseContinue},
      {"two with compulsory solos", 2, true, 1, {1, 2, 2, 1}, 0, kSchafPhaseCompulsory},
      {"the human plays its compulsory solo", 2, true, 2, {128, 1, 1, 1}, 0, kSchafPhaseSettled},
      {"nobody's compulsory solo, one computer left", 2, true, 2, {1, 2, 1, 1}, 0, kSchafPhaseDone},
      {"nobody's compulsory solo, the human left", 2, true, 2, {4, 1, 1, 1}, 0, kSchafPhaseSettled},
      {"nobody's compulsory solo, two computers", 2, true, 2, {1, 2, 2, 1}, 0, kSchafPhaseContinue},
      {"nobody's compulsory solo, the human and one", 2, true, 2, {4, 2, 1, 1}, 0, kSchafPhaseDeclare},
      {"a computer's compulsory solo", 2, true, 2, {1, 128, 1, 1}, 0, kSchafPhaseDone},
      {"the human declared a Rufspiel", 2, false, 8, {16, 8, 1, 1}, kKindRufspiel, kSchafPhaseCallAce},
      {"the human declared a solo", 2, false, 8, {16, 8, 1, 1}, kKindSuitSolo, kSchafPhaseDone},
      {"a computer declared", 2, false, 8, {8, 2, 1, 1}, 0, kSchafPhaseDone},
      {"the human alone: a Rufspiel", 2, false, 16, {16, 1, 1, 1}, kKindRufspiel, kSchafPhaseCallAce},
      {"the human alone: a solo", 2, false, 16, {16, 1, 1, 1}, kKindBetteln, kSchafPhaseDone},
      {"the continue question", 2, false, 32, {1, 2, 2, 1}, 0, kSchafPhaseDone},
      {"the called As", 2, false, 4, {2, 1, 1, 1}, 0, kSchafPhaseDone},
      {"fixed partners", 0, false, 128, {0, 0, 0, 0}, 0, kSchafPhaseDone},
  };
  for (const Row& row : rows) {
    rules.partnershipMode = row.mode;
    rules.withColourSolo = 0;
    rules.compulsorySolos = row.compulsory ? 1 : 0;
    rules.allPassMode = 0;
    DealHands();
    table.phase = row.phase;
    Answers(row.answers[0], row.answers[1], row.answers[2], row.answers[3]);
    table.humanKind = GameKindRecord{kHerz, row.humanKind};
    EXPECT_EQ(table.BiddingStep(0), 0) << row.what;
    EXPECT_EQ(table.phase, row.expected) << row.what;
  }
}

TEST_F(SchafQuestionsTest, ADealEverybodyPassedByTheAllPassMode) {
  rules.allPassMode = 0;
  DealHands(true);
  Answers(1, 3, 1, 1);
  table.phase = kSchafPhaseDone;
  EXPECT_FALSE(table.SettleGame());
  EXPECT_EQ(Engine().image.gameKind.flags, kKindAllPassed);
  EXPECT_EQ(Engine().image.gameKind.trumpSuit, 0xFF);

  for (std::int16_t mode : {2, 3}) {
    rules.allPassMode = mode;
    DealHands(true);
    Answers(1, 1, 1, 1);
    ASSERT_TRUE(table.SettleGame()) << mode;
    EXPECT_EQ(Engine().image.gameKind.flags, kKindAllPassed | kKindRufspiel);
    EXPECT_EQ(Engine().image.play.firstTeam[0], -1) << "everybody plays alone";
    EXPECT_EQ(Engine().image.declarerSeat, -1);
  }
}

// The engine keeps the rules' all-pass mode of the deal in its Schafkopf state, from the deal through a
// deal everybody passed: the Ramsch and Leaster scoring read it there (no mark of 0 per deal and 1 when
// all passed).
TEST_F(SchafQuestionsTest, TheAllPassWordHoldsTheAllPassModeOfTheDeal) {
  for (std::int16_t mode = 0; mode <= 3; ++mode) {
    rules.allPassMode = mode;
    DealHands(true);
    EXPECT_EQ(Engine().state.allPassMode, mode) << "dealt";
    Answers(1, 1, 1, 1);
    table.phase = kSchafPhasePlay;
    table.BiddingStep(0);
    table.SettleGame();
    EXPECT_EQ(Engine().state.allPassMode, mode) << "all passed";
  }
  // The Leaster is scored as a Leaster by that word: the fewest points win.
  rules.allPassMode = 3;
  DealHands(true);
  Answers(1, 1, 1, 1);
  ASSERT_TRUE(table.SettleGame());
  Finish({40, 30, 30, 20}, {true, true, true, true});
  table.GameEndScoring(0, 0);
  EXPECT_EQ(table.scoreRecord.winners[0], 3);
  EXPECT_EQ(table.scoreRecord.items[0].kind, kSchafItemLeasterWon);
}

// Mußspiel: the holder of the Kreuz Dame plays a Rufspiel. Without an As to call it calls Karo, and under
// Karo trumps the first suit after Karo that is not trumps: never the trump suit.
TEST_F(SchafQuestionsTest, TheKreuzDameMustPlayWhenEverybodyPassed) {
  rules.allPassMode = 1;
  DealHands(true);
  Answers(1, 1, 1, 1);
  table.phase = kSchafPhasePlay;
  table.BiddingStep(0);
  EXPECT_EQ(table.phase, kSchafPhaseDone);
  EXPECT_EQ(table.answers[0], kSchafPlays);
  ASSERT_TRUE(table.SettleGame());
  EXPECT_EQ(Engine().image.gameKind.flags, kKindRufspiel);
  EXPECT_EQ(Engine().image.play.firstTeam[0], 0);
  EXPECT_TRUE(Engine().CalledSuit() == kKaro || Engine().CalledSuit() == kPik) << "a suit it holds without the As";

  // No As to call: every plain suit of the Kreuz Dame's hand holds its As, or it has none of the suit.
  const struct {
    std::int16_t trumpHearts;
    std::initializer_list<std::string_view> hands;
    std::int16_t called;
  } noCall[] = {
      {1,
       {"XD XA PA KA HA HT HK H9", "PD PB H8 H7 P7 PK K8 KT", "HD HB KD KB X8 XT XK P9", "X7 XB X9 P8 PT K7 K9 KK"},
       kKaro},
      {0,
       {"XD XA PA HA KA KT KK K9", "PD PB H8 H7 P7 PK K8 HT", "HD HB KD KB X8 XT XK P9", "X7 XB X9 P8 PT K7 H9 HK"},
       kHerz},
  };
  for (const auto& c : noCall) {
    rules.trumpHearts = c.trumpHearts;
    Deal(c.hands, 3, true);
    Answers(1, 1, 1, 1);
    table.phase = kSchafPhasePlay;
    table.BiddingStep(0);
    ASSERT_TRUE(table.SettleGame()) << c.trumpHearts;
    EXPECT_EQ(Engine().image.play.firstTeam[0], 0);
    EXPECT_EQ(Engine().CalledSuit(), c.called) << "trumpHearts " << c.trumpHearts;
    EXPECT_EQ(Engine().state.currentCall.flag, 1) << "the caller lacks the called As";
  }

  // The human holding the Kreuz Dame calls for itself.
  rules.trumpHearts = 1;
  DealHands(false);
  Answers(1, 1, 1, 1);
  table.phase = kSchafPhasePlay;
  table.BiddingStep(0);
  EXPECT_EQ(table.phase, kSchafPhaseCallAce);
}

TEST_F(SchafQuestionsTest, FixedPartnersAreTheKreuzDameAndTheSeatOppositeIt) {
  rules.partnershipMode = 0;
  for (std::int16_t dealer : {3, 1}) {
    // Turned by one seat: the Kreuz Dame at seat 1.
    if (dealer == 3)
      DealHands(true, dealer);
    else
      Deal({kHands[3], kHands[0], kHands[1], kHands[2]}, dealer, true);
    EXPECT_EQ(table.phase, kSchafPhaseFixedPartners);
    table.BiddingStep(0);
    ASSERT_TRUE(table.SettleGame());
    const std::int16_t first = dealer == 3 ? 0 : 1;
    const EnginePlayState& play = Engine().image.play;
    EXPECT_EQ(play.firstTeam[0], first);
    EXPECT_EQ(play.firstTeam[1], first + 2);
    for (std::int16_t s = 0; s < 4; ++s)
      EXPECT_EQ(Engine().image.seats[s].row[kRowOwnParty], (s == first || s == first + 2) ? 1 : 0) << s;
    EXPECT_EQ(Engine().image.gameKind.flags, kKindRufspiel);
    EXPECT_EQ(Engine().state.laufende, 1) << "the Kreuz Dame alone at the top";
  }
}

TEST_F(SchafQuestionsTest, TwoPartnerCards) {
  rules.partnershipMode = 1;
  rules.withColourSolo = 0;
  // The Kreuz and the Pik Dame in two hands: the parties stay hidden, their Laufende are counted.
  DealHands(true);
  EXPECT_EQ(table.phase, kSchafPhasePartnerCards);
  table.BiddingStep(0);
  ASSERT_TRUE(table.SettleGame());
  EXPECT_EQ(Engine().image.play.firstTeam[0], -1);
  EXPECT_EQ(Engine().image.seats[0].row[kRowOwnParty], 1);
  EXPECT_EQ(Engine().image.seats[1].row[kRowOwnParty], 1);
  EXPECT_EQ(Engine().state.laufende, 2);

  // Both in one hand, no As to call and the Hochzeit allowed: the seat plays the Hochzeit.
  rules.withHochzeit = 1;
  Deal({"XD PD HA HT HK H9 XA KA", "PB XB H8 H7 PA PK K8 KT", "HD HB KD KB P7 XT XK P9", "X7 X8 X9 P8 PT K7 K9 KK"},
       3, true);
  Wants(0, kKindRufspiel, kHerz);
  table.BiddingStep(0);
  ASSERT_TRUE(table.SettleGame());
  EXPECT_EQ(Engine().image.gameKind.flags & kFourPlayerKindMask, kKindHochzeit);
  EXPECT_EQ(Engine().image.declarerSeat, 0);
}

// Two partner cards with the Farbsolo: a computer seat holding both partner cards and no solo says "Nein"
// to the solo, and when everybody did, it offers its Hochzeit: with the Hochzeit rule it plays it,
// without it calls an As (it has one to call).
TEST_F(SchafQuestionsTest, AComputerSeatHoldingBothPartnerCardsOffersItsHochzeit) {
  rules.partnershipMode = 1;
  rules.withColourSolo = 1;
  rules.soloKinds = 0;  // as the rules dialog stores it for the two partner cards: the Farbsolo only
  for (std::int16_t hochzeit : {1, 0}) {
    rules.withHochzeit = hochzeit;
    Deal({"XD PD KA K8 P7 P8 X7 X8", "HD XB HK H9 XA XK PA PK", "KD PB HA HT K7 KT KK K9", "HB KB H8 H7 PT XT P9 X9"},
         3, true);
    ASSERT_EQ(table.phase, kSchafPhasePlay);
    for (std::int16_t s = 0; s < 4; ++s) table.SeatGameKind(s);
    for (std::int16_t s = 0; s < 4; ++s) ASSERT_EQ(table.answers[s], kSchafPasses) << "nobody has a solo: " << s;
    table.BiddingStep(0);
    EXPECT_EQ(table.answers[0], kSchafPlays) << hochzeit;
    ASSERT_TRUE(table.SettleGame());
    const EnginePlayState& play = Engine().image.play;
    EXPECT_EQ(play.firstTeam[0], 0) << hochzeit;
    if (hochzeit != 0) {
      EXPECT_EQ(Engine().image.gameKind.flags & kFourPlayerKindMask, kKindHochzeit);
      EXPECT_EQ(Engine().image.declarerSeat, 0);
    } else {
      EXPECT_EQ(Engine().image.gameKind.flags & kFourPlayerKindMask, kKindRufspiel);
      EXPECT_TRUE(Engine().CalledSuit() == kPik || Engine().CalledSuit() == kKreuz) << Engine().CalledSuit();
    }
  }
}

TEST_F(SchafQuestionsTest, TheDeclarersGameIsPlayed) {
  // A computer seat's solo: it plays alone and has played a solo.
  DealHands(false);
  Wants(2, kKindSuitSolo, kKaro);
  Answers(1, 1, 2, 1);
  table.phase = kSchafPhaseDone;
  ASSERT_TRUE(table.SettleGame());
  EXPECT_EQ(Engine().image.gameKind.flags & kFourPlayerKindMask, kKindSuitSolo);
  EXPECT_EQ(Engine().image.declarerSeat, 2);
  EXPECT_EQ(table.solosPlayed[2], 1);
  EXPECT_EQ(Engine().image.play.firstTeam[1], -1);

  // The human's Rufspiel with its call.
  DealHands(false);
  table.humanKind = GameKindRecord{kHerz, kKindRufspiel};
  Answers(16, 1, 1, 1);
  table.SetCall(0, SchafBidEntry{kKaro, 0, kCalledRankAce});
  table.phase = kSchafPhaseDone;
  ASSERT_TRUE(table.SettleGame());
  EXPECT_EQ(Engine().image.gameKind.flags, kKindRufspiel);
  EXPECT_EQ(Engine().image.play.firstTeam[0], 0);
  EXPECT_EQ(Engine().CalledCard(), Card("KA"));
  EXPECT_EQ(Engine().image.seats[1].row[kRowOwnParty], 1) << "the holder of the Karo As";
}

TEST_F(SchafQuestionsTest, AGameIsDecidedByItsFirstLostOrTakenTrick) {
  const struct Row {
    const char* what;
    std::int32_t kind;
    bool shortDeck;
    int trick;
    bool soloistTook;
    bool otherTook;
    bool decided;
  } rows[] = {
      {"Betteln, nothing taken", kKindBetteln, false, 4, false, true, false},
      {"Betteln taken", kKindBetteln, false, 2, true, false, true},
      {"Tout lost", kKindSuitSolo | kKindTout, false, 3, true, true, true},
      {"Tout standing", kKindSuitSolo | kKindTout, false, 5, true, false, false},
      {"Sie lost", kKindSie, false, 2, false, true, true},
      {"a solo after seven tricks", kKindSuitSolo, false, 8, true, true, false},
      {"a solo after eight", kKindSuitSolo, false, 9, true, true, true},
      {"short deck after five", kKindSuitSolo, true, 6, true, true, false},
      {"short deck after six", kKindSuitSolo, true, 7, true, true, true},
  };
  for (const Row& row : rows) {
    rules.shortDeck = row.shortDeck ? 1 : 0;
    DealHands(true);
    Engine().image.gameKind = GameKindRecord{kHerz, row.kind};
    Engine().image.declarerSeat = 1;
    EnginePlayState& play = Engine().image.play;
    play.trickNumber = static_cast<std::int16_t>(row.trick);
    play.tricksWon[1] = row.soloistTook ? 1 : 0;
    play.tricksWon[3] = row.otherTook ? 1 : 0;
    EXPECT_EQ(table.IsGameDecided(), row.decided) << row.what;
  }
}

TEST_F(SchafQuestionsTest, AClaimGivesTheRestToTheOtherSide) {
  // A Rufspiel of seats 0 and 1 whose partner was not yet shown: seat 2 concedes.
  DealHands(true);
  table.humanKind = GameKindRecord{kHerz, kKindRufspiel};
  Engine().image.gameKind = GameKindRecord{kHerz, kKindRufspiel};
  EnginePlayState& play = Engine().image.play;
  play.firstTeam[0] = 0;
  for (std::int16_t s = 0; s < 4; ++s) Engine().image.seats[s].row[kRowOwnParty] = s < 2 ? 1 : 0;
  play.pointsTaken[0] = 30;
  play.pointsTaken[2] = 20;
  EXPECT_TRUE(table.EndGameByClaim(2, 0, -1));
  EXPECT_EQ(play.pointsTaken[0], 100);
  EXPECT_EQ(play.firstTeam[0], 0);
  EXPECT_EQ(play.firstTeam[1], 1);
  EXPECT_EQ(play.secondTeam[0], 2);
  EXPECT_EQ(play.secondTeam[1], 3);

  // Ramsch: the conceding seat takes the rest; it took every trick so far, so no Durchmarsch comes of it.
  rules.allPassMode = 2;
  DealHands(true);
  Engine().image.gameKind = GameKindRecord{kHerz, kKindAllPassed | kKindRufspiel};
  play.pointsTaken[1] = 40;
  play.tricksWon[1] = 1;
  EXPECT_TRUE(table.EndGameByClaim(1, 0, -1));
  EXPECT_EQ(play.pointsTaken[1], 120);
  EXPECT_EQ(play.tricksWon[2], 1);

  // Betteln: the declarer concedes and takes the rest.
  DealHands(true);
  Engine().image.gameKind = GameKindRecord{4, kKindBetteln};
  EXPECT_TRUE(table.EndGameByClaim(3, 0, -1));
  EXPECT_EQ(play.pointsTaken[3], 120);
  EXPECT_EQ(play.tricksWon[3], 1);
}

}  // namespace
