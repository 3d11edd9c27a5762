// The card choice on small positions: each case sets the hands (and, where it matters, the cards gone
// before), lays the current trick and asks the engine for the seat's card, checked with its reason.
#include "players/schaf/tests/schaf_fixture.h"

class SchafCardPlayTest : public SchafTest {
 protected:
  // The hands of all four seats for the running game (Herz trumps unless changed), seat strengths as given.
  void Hands(std::int32_t kind, std::int32_t trumpSuit, const char* const hands[4], int strength = kNormalStrong) {
    Game(kind, trumpSuit);
    for (int s = 0; s < 4; ++s) Deal(s, hands[s], strength);
  }
  // The current trick's number and leader, with the cards already in it.
  void Trick(int number, int leader, std::string_view cards) {
    engine.image.play.trickNumber = static_cast<std::int16_t>(number);
    engine.image.trickLeader = static_cast<std::int16_t>(leader);
    int seat = leader;
    for (std::int16_t card : Cards(cards)) {
      Play(seat, CardName(card));
      seat = (seat + 1) % 4;
    }
  }
  // Both parties known from the party words, the caller first.
  void SetLists() {
    EnginePlayState& play = engine.image.play;
    int first = 1;
    int second = 0;
    for (int s = 0; s < 4; ++s) {
      if (s == play.firstTeam[0]) continue;
      if (engine.image.seats[s].row[kRowOwnParty] != 0)
        play.firstTeam[first++] = static_cast<std::int16_t>(s);
      else
        play.secondTeam[second++] = static_cast<std::int16_t>(s);
    }
  }
  // The seat's card and reason, "none" when the engine played nothing.
  std::string Choose(int seat) {
    const std::int16_t s = static_cast<std::int16_t>(seat);
    engine.BeginSeatTurn(s);
    bool claim = false;
    engine.ChooseAndPlayCard(s, claim);
    const MoveLog* log = engine.SeatMoveLog(s);
    if (engine.image.play.trickCards[s] == 0 || log->count == 0) return "none";
    const MoveLogEntry& entry = log->entries[log->count - 1];
    return CardName(entry.card) + " " + std::to_string(entry.reason);
  }
};

TEST_F(SchafCardPlayTest, ThePartnerAnswersTheCalledSuitWithItsAsInEveryPhase) {
  // Seat 1 holds the called Pik As with one more Pik; the caller (seat 0) leads Pik.
  const struct {
    int trick;
    const char* hands[4];
  } rows[] = {
      {1, {"P7 K8 HD HB XD HK KA XA", "PA P9 K7 X7 H7 XK HT KT", "PT P8 KK K9 XT X9 HA H8", "PK H9 X8 KD PD KB PB XB"}},
      {4, {"P7 K8 HD HB XD", "PA P9 K7 X7 H7", "PT P8 KK K9 XT", "PK H9 X8 KD PD"}},
      {6, {"P7 K8 HD", "PA P9 K7", "PT P8 KK", "PK H9 X8"}},
  };
  for (const auto& row : rows) {
    NewDeal();
    Hands(kKindRufspiel, kHerz, row.hands);
    Rufspiel(0, kPik);
    Trick(row.trick, 0, "P7");
    EXPECT_EQ(Choose(1), "PA 49") << "trick " << row.trick;
  }
}

TEST_F(SchafCardPlayTest, TheCallerLeadsAnotherClassThanTheUnledCalledSuit) {
  // Only its called-suit card and trumps: the lowest card of its highest class, a trump, goes.
  const char* const hands[4] = {"PK HD H7 H8 XD HK", "PA P9 K7 X7 H9 KT", "PT P8 KK K9 XT HA", "HT X8 KD PD KB PB"};
  rules.shortDeck = 1;
  NewDeal();
  Hands(kKindRufspiel, kHerz, hands);
  Rufspiel(0, kPik);
  Trick(2, 0, "");
  const std::string card = Choose(0);
  EXPECT_NE(card.substr(0, 1), "P") << card;
}

TEST_F(SchafCardPlayTest, TheDiscardOfATenOrAsGivesALoneTenFirst) {
  // Seat 2 cannot follow the Kreuz trick its partner wins: the lone Karo 10 goes before the guarded Pik 10.
  const char* const hands[4] = {"XA X9 HD HB H7 K7", "XK X8 HK KK P7 P8", "KT PT P9 H8 H9 HT", "XT X7 XD PD KB PB"};
  rules.shortDeck = 0;
  Hands(kKindSuitSolo, kHerz, hands);
  engine.StartGame(3, true, true, -1);
  Trick(3, 3, "XT XA X8");
  engine.image.play.seatToMove = 2;
  engine.AnalysePosition(2);
  EXPECT_EQ(engine.DiscardTenOrAce(2) ? engine.SeatMoveLog(2)->entries[engine.SeatMoveLog(2)->count - 1].card : 0,
            Card("KT"));
}

TEST_F(SchafCardPlayTest, AHerzBubeThatWouldLoseBecomesTheKreuzBube) {
  // The Pik Bube lies in the trick; the seat's Herz Bube would lose to it, its Kreuz Bube takes it and
  // nothing lies between the two.
  const char* const hands[4] = {"PB K7 K8", "HB XB K9", "KB KK P7", "XD P8 P9"};
  Hands(kKindRufspiel, kHerz, hands);
  Rufspiel(3, kKaro);
  Trick(6, 0, "PB");
  engine.image.play.seatToMove = 1;
  engine.AnalysePosition(1);
  EXPECT_EQ(engine.SubstituteCardAfterPlay(1, Card("HB"), Card("PB")), Card("XB"));
  // With the Karo Dame or a higher trump still out between them it stays the Herz Bube's turn to lose.
  EXPECT_EQ(engine.SubstituteCardAfterPlay(1, Card("HB"), Card("XD")), -1);
}

TEST_F(SchafCardPlayTest, AStrongSeatWhoseOnlyTrumpIsFatDoesNotRuffInFrontOfAnOpponent) {
  const char* const hands[4] = {"KA K7 P7 P8", "HA X7 X8 X9", "KK K8 PK P9", "KT K9 PA PT"};
  Hands(kKindSuitSolo, kHerz, hands, 17);
  engine.StartGame(3, true, true, -1);
  Trick(5, 0, "KA");
  engine.image.play.seatToMove = 1;
  engine.AnalysePosition(1);
  // The soloist behind is known to hold no Karo: the Karo is no risky class, and the seat follows.
  engine.image.knowledge[3].voidLikelihood[kKaro] = 100;
  engine.positionAnalysis.followFlag = 1;
  EXPECT_FALSE(engine.DecideRuff(Card("KA"), true, 11, 2));
  // A trump that is neither As nor 10 ruffs the same trick.
  Deal(1, "HK X7 X8 X9", 17);
  EXPECT_TRUE(engine.DecideRuff(Card("KA"), true, 11, 2));
}

TEST_F(SchafCardPlayTest, KeepFatTrumpForTheLastTrick) {
  // Two tricks left, seat 2 holds the Herz As (fat) and the Herz 7 behind a trick it cannot take, and its
  // side needs more than 17 points: the 7 goes and the As stays for the last trick.
  const char* const hands[4] = {"XD K7", "HB K8", "HA H7", "KT K9"};
  Hands(kKindSuitSolo, kHerz, hands, 17);
  engine.StartGame(0, true, true, -1);
  engine.image.play.pointsTaken[0] = 40;
  engine.image.play.pointsTaken[1] = 10;
  Trick(7, 0, "XD HB");
  engine.image.play.seatToMove = 2;
  engine.AnalysePosition(2);
  EXPECT_TRUE(engine.KeepFatTrumpForLastTrick(2, Card("XD")));
  EXPECT_EQ(engine.image.play.trickCards[2], Card("H7"));
}

TEST_F(SchafCardPlayTest, BettelnAndRamschDiscardInTheirOwnOrder) {
  // The Betteln declarer cannot follow: the As first, then König, Dame and Bube, the 10, the 9 and the 8.
  const char* const bettelnHands[4] = {"HK HD H9 H8 PA", "K7 K8 KT KA X7", "K9 KB KD KK X8", "X9 XB XD XK XA"};
  Hands(kKindBetteln, 4, bettelnHands);
  engine.StartGame(0, true, true, -1);
  Trick(2, 1, "K7");
  engine.image.play.seatToMove = 0;
  engine.AnalysePosition(0);
  engine.PlayVoidInRamsch(0, Card("K7"));
  EXPECT_EQ(CardName(engine.image.play.trickCards[0]), "PA");
}

TEST_F(SchafCardPlayTest, ARamschSeatLastInASmallTrumpTrickWithoutALowTrumpTakesItHigh) {
  const char* const hands[4] = {"H7 K7 K8", "H8 KK K9", "H9 KA P7", "XD HA P8"};
  Hands(kKindAllPassed | kKindRufspiel, kHerz, hands);
  engine.StartGame(-1, false, false, -1);
  Trick(6, 0, "H7 H8 H9");
  // Its trumps all beat the trick: the highest goes while the trick holds few points.
  EXPECT_EQ(Choose(3), "XD 1");
}

TEST_F(SchafCardPlayTest, TheShortDeckEndPhaseIsTheSixthTrickAlone) {
  rules.shortDeck = 1;
  NewDeal();
  EXPECT_EQ(engine.LatePhaseTrick(), 5);
  EXPECT_EQ(engine.CardsPerHand(), 6);
  // In the sixth trick a seat left with nothing but trumps plays them as its last cards.
  const char* const hands[4] = {"XD", "HA", "K9", "P9"};
  Hands(kKindRufspiel, kHerz, hands);
  Rufspiel(0, kKaro);
  Trick(6, 0, "");
  const std::string card = Choose(0);
  EXPECT_EQ(card.substr(0, 2), "XD");
}

TEST_F(SchafCardPlayTest, TheOpenHochzeitsOtherSeatsTakeAPlainTrickHigh) {
  rules.partnershipMode = 1;
  NewDeal();
  const char* const hands[4] = {"XD PD HA HT KK K8 P7 X7", "K9 KA P8 P9 X8 X9 H7 H8", "KT KB KD H9 HK XA XT XK",
                                "K7 PA PT PK PB XB HB HD"};
  Hands(kKindHochzeit, kHerz, hands);
  engine.StartGame(0, true, true, -1);
  Trick(1, 3, "K7 K8");
  EXPECT_EQ(Choose(1), "KA 1");
}

TEST_F(SchafCardPlayTest, TheSoloistLastWithOneTrumpKeepsItUnlessTheTrickIsWorthTheRest) {
  // Two tricks left, no trump out: the soloist in the last position plays its Pik 9 on a cheap trick and
  // keeps the Herz 8 for the last one, but trumps a trick worth at least what is still out.
  const struct {
    const char* trick;
    const char* expected;
  } rows[] = {{"K7 K8 K9", "P9 35"}, {"KA KT KK", "H8 29"}};
  for (const auto& row : rows) {
    NewDeal();
    const char* const hands[4] = {"K7 X7", "K8 X8", "K9 X9", "P9 H8"};
    const char* const rich[4] = {"KA X7", "KT X8", "KK X9", "P9 H8"};
    Hands(kKindSuitSolo, kHerz, std::string_view(row.trick) == "K7 K8 K9" ? hands : rich);
    engine.StartGame(3, true, true, -1);
    engine.image.play.pointsTaken[3] = 60;
    engine.image.play.pointsTaken[0] = 30;
    // Every trump but the soloist's is gone.
    for (std::int16_t card : Cards("XD PD HD KD XB PB HB KB HA HT HK H9 H7"))
      engine.image.playedMasks[RankOf(card)] |= static_cast<std::int16_t>(1 << (2 * SuitOf(card)));
    Trick(7, 0, row.trick);
    EXPECT_EQ(Choose(3), row.expected) << row.trick;
  }
}

TEST_F(SchafCardPlayTest, InTheLastTwoTricksTheCheaperTrumpGoesUnderATrickThatIsLost) {
  // Seat 1 plays last; its partners (seats 2 and 3) have played and lost to the caller's Kreuz Dame.
  const char* const hands[4] = {"XD K7", "HA H8", "H7 P8", "HB X7"};
  Hands(kKindRufspiel, kHerz, hands, kNormal);
  Rufspiel(0, kKaro);
  SetLists();
  Trick(7, 2, "H7 HB XD");
  EXPECT_EQ(Choose(1), "H8 42");
}

TEST_F(SchafCardPlayTest, ALeaderWhoseLowestPlainCardIsFullLeadsALowTrump) {
  const char* const hands[4] = {"KT H7 H8 HK", "K7 K8 X7 X8", "K9 KK P7 P8", "XD PD P9 X9"};
  Hands(kKindRufspiel, kHerz, hands, kNormal);
  Rufspiel(3, kPik);
  Trick(5, 0, "");
  const std::string card = Choose(0);
  EXPECT_EQ(card.substr(0, 1), "H") << card;
}
