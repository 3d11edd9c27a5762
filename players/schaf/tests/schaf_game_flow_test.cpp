// The game hooks: the forced solo, the start of a game alone or with a called partner, and the trick
// completion with the disclosure of the partner and the settling of a Hochzeit.
#include "players/schaf/tests/schaf_fixture.h"

namespace {

const char* const kDeal[4] = {"XD PD HB KA K8 P7 H7 H8", "HD PA K7 X7 XK HT X8 H9", "KD XB PB P8 KK K9 XT X9",
                              "PK P9 KB HA HK PT XA KT"};

}  // namespace

class SchafGameFlowTest : public SchafTest {
 protected:
  void DealAll(std::int32_t kind, std::int32_t trumpSuit) {
    Game(kind, trumpSuit);
    for (int s = 0; s < 4; ++s) Deal(s, kDeal[s]);
  }
  void CloseTrick(int leader, std::string_view cards, bool* changed = nullptr) {
    engine.image.trickLeader = static_cast<std::int16_t>(leader);
    int seat = leader;
    for (std::int16_t card : Cards(cards)) {
      Play(seat, CardName(card));
      seat = (seat + 1) % 4;
    }
    bool partiesChanged = false;
    engine.CompleteTrick(partiesChanged);
    for (std::int16_t& card : engine.image.play.trickCards) card = 0;
    if (changed != nullptr) *changed = partiesChanged;
  }
};

TEST_F(SchafGameFlowTest, AForcedSeatWithoutASoloPlaysItsLongestSuitAndLeads) {
  rules.soloKinds = 0;
  NewDeal();
  Deal(0, "KA KT KK HT H9 H8 P7 X7");
  engine.ForceSolo(0);
  const GameKindRecord kind = engine.image.seats[0].Kind();
  // Karo and Herz both count three cards: Karo comes first.
  EXPECT_EQ(kind.trumpSuit, kKaro);
  EXPECT_EQ(kind.flags, kKindSuitSolo | kKindSoloistLeads);
}

TEST_F(SchafGameFlowTest, ARufspielStartsWithTheCallersSideKnownToTheEngine) {
  DealAll(kKindRufspiel, kHerz);
  engine.state.currentCall = SchafBidEntry{kPik, 1, kCalledRankAce};
  engine.StartGame(-1, false, false, 0);
  EXPECT_EQ(engine.image.declarerSeat, -1);
  EXPECT_EQ(engine.image.play.firstTeam[0], 0);
  EXPECT_EQ(engine.image.play.firstTeam[1], -1);
  const int parties[4] = {1, 1, 0, 0};
  for (int s = 0; s < 4; ++s) EXPECT_EQ(engine.image.seats[s].row[kRowOwnParty], parties[s]) << s;
  // Kreuz and Pik Dame with the caller, the Herz Dame with the partner.
  EXPECT_EQ(engine.state.laufende, 3);
  EXPECT_FALSE(engine.AreTeamsKnown());
  // The called suit led: the trick tells everybody.
  CloseTrick(0, "P7 PA P8 P9");
  EXPECT_TRUE(engine.AreTeamsKnown());
  EXPECT_EQ(engine.image.play.tricksWon[1], 1);
  EXPECT_EQ(engine.image.play.pointsTaken[1], 11);
  EXPECT_EQ(engine.image.trickLeader, 1);
  EXPECT_EQ(engine.image.play.trickNumber, 2);
}

TEST_F(SchafGameFlowTest, ASoloStartsWithFixedPartiesAndTheSoloistsLead) {
  DealAll(kKindBubenSolo | kKindSoloistLeads, 4);
  engine.image.trickLeader = 1;
  engine.StartGame(2, true, true, -1);
  EXPECT_EQ(engine.image.trickLeader, 2);
  EXPECT_EQ(engine.image.play.firstTeam[0], 2);
  EXPECT_EQ(engine.image.play.secondTeam[0], 0);
  EXPECT_EQ(engine.image.play.secondTeam[2], 3);
  EXPECT_EQ(engine.image.seats[2].row[kRowOwnParty], 1);
  EXPECT_EQ(engine.image.seats[0].row[kRowOwnParty], 0);
  // Kreuz and Pik Bube.
  EXPECT_EQ(engine.state.laufende, 2);

  DealAll(kKindBetteln, 4);
  engine.StartGame(3, true, true, -1);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(engine.image.knowledge[s].voidLikelihood[kTrumpClass], 100);
}

TEST_F(SchafGameFlowTest, AHochzeitFindsItsPartnerOrBecomesAFarbsoloAfterTheFourthTrick) {
  rules.partnershipMode = 1;
  NewDeal();
  DealAll(kKindHochzeit, kHerz);
  engine.image.trickLeader = 1;
  engine.StartGame(0, true, true, -1);
  EXPECT_FALSE(engine.AreTeamsKnown());
  // A bit beside the Hochzeit's kind does not outlive it: the settled game's kind word is its own alone.
  engine.image.gameKind.flags |= kKindSoloistLeads;
  bool changed = false;
  CloseTrick(1, "H9 KD HA XD", &changed);  // the declarer takes it
  EXPECT_FALSE(changed);
  CloseTrick(0, "H8 X8 K9 KB", &changed);  // seat 3 takes it: the partner
  EXPECT_TRUE(changed);
  EXPECT_EQ(engine.image.gameKind.flags, kKindRufspiel);
  EXPECT_EQ(engine.image.play.firstTeam[1], 3);
  EXPECT_EQ(engine.image.play.hochzeitSettledTrick, 2);
  EXPECT_EQ(engine.image.declarerSeat, -1);
  EXPECT_EQ(engine.image.seats[3].row[kRowOwnParty], 1);

  engine.NewGame(false);
  DealAll(kKindHochzeit, kHerz);
  engine.image.trickLeader = 0;
  engine.StartGame(0, true, true, -1);
  CloseTrick(0, "XD HD KD KB", &changed);
  CloseTrick(0, "PD HT PB HA", &changed);
  CloseTrick(0, "HB H9 K9 HK", &changed);
  EXPECT_FALSE(changed);
  // The declarer showed both partner cards: a Hochzeit stays open all the same.
  EXPECT_EQ(engine.image.gameKind.flags, kKindHochzeit);
  CloseTrick(0, "H7 X7 P8 P9", &changed);  // seat 0 wins the fourth trick as well: alone
  EXPECT_TRUE(changed);
  EXPECT_EQ(engine.image.gameKind.flags, kKindSuitSolo);
  EXPECT_TRUE(engine.AreTeamsGiven());
  EXPECT_EQ(engine.image.play.secondTeam[0], 1);
}
