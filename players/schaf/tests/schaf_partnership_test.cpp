// The called As: the suit a seat calls, the legality codes of the called-suit rules, the card they force,
// how the partnership comes to light, and the Laufende.
#include "players/schaf/tests/schaf_fixture.h"

namespace {

std::string CallText(const SchafBidEntry& call) {
  return std::to_string(call.suit) + "/" + std::to_string(call.flag) + "/" + std::to_string(call.rank);
}

}  // namespace

TEST_F(SchafTest, CalledSuitByStrengthAndStyle) {
  const struct {
    const char* hand;
    int strength;
    bool everyAce;
    const char* call;  // suit/flag/rank, "none" when nothing is callable
  } rows[] = {
      // The fewest cards for a weak seat: two Karo and one Pik, Pik is called.
      {"K9 KK P8 HD HB XD H7 HA", kNormal, false, "2/1/8"},
      // A strong seat keeps a guarded Karo 10 for the call over a low singleton Pik, unless very careful.
      {"P9 KT K7 HD HB XD HA HK", kNormalStrong, false, "0/1/8"},
      {"P9 KT K7 HD HB XD HA HK", 9, false, "2/1/8"},
      // Every As but the trump suit's may be called, also one the seat holds.
      {"KA K7 PA XA HD HB H7 H8", kNormal, true, "2/0/8"},
      // Without "jedes As rufbar" a seat holding every plain As calls nothing.
      {"KA K7 PA XA HD HB H7 H8", kNormal, false, "none"},
  };
  Game(kKindRufspiel, kHerz);
  for (const auto& row : rows) {
    rules.everyAceCallable = row.everyAce ? 1 : 0;
    Deal(0, row.hand, row.strength);
    SchafBidEntry call;
    const bool called = engine.ChooseCalledSuit(engine.image.seats[0], call);
    EXPECT_EQ(called ? CallText(call) : "none", row.call) << row.hand << " strength " << row.strength;
  }
}

TEST_F(SchafTest, CalledSuitRulesAnswerTheirLegalityCodes) {
  struct Row {
    const char* what;
    int mode;
    bool callerMayNotLead;
    const char* hands[4];
    int trick;          // the current trick; the last is 8
    int pikLedBefore;   // 1: an earlier trick was led with Pik
    int leader;
    const char* cards;  // the current trick so far, from the leader on
    int seat;
    const char* card;
    std::int16_t code;
  };
  // Trump suit Herz; seat 0 calls the Pik As.
  const Row rows[] = {
      {"caller leads the called suit", 2, true, {"P7 K8 HD", "PA PK P9", "PT P8 KK", "KT X8 H9"}, 2, 0, 0, "", 0, "P7",
       kCardCallerMayNotLeadCalledSuit},
      {"caller leads it where allowed", 2, false, {"P7 K8 HD", "PA PK P9", "PT P8 KK", "KT X8 H9"}, 2, 0, 0, "", 0,
       "P7", kCardLegal},
      {"caller leads it after it was led", 2, true, {"P7 K8 HD", "PA PK P9", "PT P8 KK", "KT X8 H9"}, 3, 1, 0, "", 0,
       "P7", kCardLegal},
      {"caller holding nothing else leads it", 2, true, {"P7 PK", "PA P9", "PT P8", "KT X8"}, 7, 0, 0, "", 0, "P7",
       kCardLegal},
      {"partner with three Pik keeps the As back", 2, false, {"P7 K8 HD", "PA PK P9", "PT P8 KK", "KT X8 H9"}, 2, 0,
       0, "P7", 1, "PK", kCardMustPlayCalledAce},
      {"partner plays the As", 2, false, {"P7 K8 HD", "PA PK P9", "PT P8 KK", "KT X8 H9"}, 2, 0, 0, "P7", 1, "PA",
       kCardLegal},
      {"partner with four Pik runs away", 2, false, {"P7 K8 HD HB", "PA PK P9 P8", "PT KK K9 X9", "KT X8 H9 H8"}, 2, 0,
       0, "P7", 1, "P9", kCardLegal},
      {"no running away with two partner cards", 1, false, {"P7 K8 HD HB", "PA PK P9 P8", "PT KK K9 X9",
       "KT X8 H9 H8"}, 2, 0, 0, "P7", 1, "P9", kCardMustPlayCalledAce},
      {"partner leads the called suit low", 2, false, {"P7 K8 HD", "PA PK P9", "PT P8 KK", "KT X8 H9"}, 2, 0, 1, "", 1,
       "PK", kCardMustPlayCalledAce},
      {"partner throws the As on a trump", 2, false, {"P7 K8 HD", "PA PK K7", "PT P8 HK", "KT X8 H9"}, 2, 0, 0, "HD",
       1, "PA", kCardCalledAceNotDiscarded},
      {"partner throws a low Pik on a trump", 2, false, {"P7 K8 HD", "PA PK K7", "PT P8 HK", "KT X8 H9"}, 2, 0, 0,
       "HD", 1, "PK", kCardLegal},
      {"partner throws the As in the last trick", 2, false, {"HD", "PA", "HK", "H9"}, 8, 0, 0, "HD", 1, "PA",
       kCardLegal},
      {"caller throws its only Pik", 1, false, {"P7 HD XA", "PA PK P9", "PT P8 KK", "KA X8 H9"}, 2, 0, 3, "KA", 0,
       "P7", kCardCallerKeepsCalledSuit},
      {"caller throws its only Pik where partners run", 2, false, {"P7 HD XA", "PA PK P9", "PT P8 KK", "KA X8 H9"}, 2,
       0, 3, "KA", 0, "P7", kCardLegal},
      {"a seat that does not follow", 2, false, {"P7 K8 HD", "PA PK P9", "PT P8 KK", "KT X8 H9"}, 2, 0, 0, "P7", 2,
       "KK", kCardIllegal},
      {"a seat without the As follows low", 2, false, {"P7 K8 HD", "PA PK P9", "PT P8 KK", "KT X8 H9"}, 2, 0, 0, "P7",
       2, "P8", kCardLegal},
  };
  for (const Row& row : rows) {
    rules.partnershipMode = static_cast<std::int16_t>(row.mode);
    rules.callerMayNotLeadCalledSuit = row.callerMayNotLead ? 1 : 0;
    NewDeal();
    Game(kKindRufspiel, kHerz);
    for (int s = 0; s < 4; ++s) Deal(s, row.hands[s]);
    Rufspiel(0, kPik);
    EnginePlayState& play = engine.image.play;
    play.trickNumber = static_cast<std::int16_t>(row.trick);
    if (row.pikLedBefore != 0) {
      play.tricks[0].leader = 2;
      play.tricks[0].cards[2] = Card("PK");
    }
    engine.image.trickLeader = static_cast<std::int16_t>(row.leader);
    int seat = row.leader;
    for (std::int16_t card : Cards(row.cards)) {
      play.trickCards[seat] = card;
      seat = (seat + 1) % 4;
    }
    EXPECT_EQ(Legality(row.seat, row.card), row.code) << row.what;
  }
}

TEST_F(SchafTest, TheEngineTurnsARefusedCalledSuitCardIntoTheOneTheRulesForce) {
  Game(kKindRufspiel, kHerz);
  Deal(0, "P7 K8 HD HB");
  Deal(1, "PA PK P9 K7");
  Deal(2, "PT KK X9 H9");
  Deal(3, "KA X8 H8 HT");
  Rufspiel(0, kPik);
  Play(0, "P7");
  // A computer card of the partner: the low Pik becomes the As.
  engine.image.play.seatToMove = 1;
  ASSERT_TRUE(engine.PlayCard(1, Card("PK"), move_reason::kLowestCard));
  EXPECT_EQ(CardName(engine.image.play.trickCards[1]), "PA");

  // With two partner cards the caller keeps its only Pik: it gives the lowest card of another plain
  // suit, the highest of those when its card was full.
  const struct {
    const char* callerHand;
    const char* chosen;
    const char* played;
  } rows[] = {{"PT K8 KA X9 XK", "PT", "X9"}, {"P7 K8 KA X9 XK", "P7", "K8"}};
  for (const auto& row : rows) {
    rules.partnershipMode = 1;
    NewDeal();
    Game(kKindRufspiel, kHerz);
    Deal(0, row.callerHand);
    Deal(1, "H7 PK P9 K7 X7");
    Deal(2, "HK PA KK X8 H8");
    Deal(3, "HA P8 KT XA HT");
    Rufspiel(0, kPik);
    engine.image.trickLeader = 1;
    Play(1, "H7");
    Play(2, "HK");
    Play(3, "HA");
    EXPECT_EQ(Legality(0, row.chosen), kCardCallerKeepsCalledSuit);
    engine.image.play.seatToMove = 0;
    ASSERT_TRUE(engine.PlayCard(0, Card(row.chosen), move_reason::kLowestCard));
    EXPECT_EQ(CardName(engine.image.play.trickCards[0]), row.played) << row.callerHand;
  }
}

TEST_F(SchafTest, TheCalledSuitIsLedOnlyInTheLastTrickOrByAnEarlierLead) {
  Game(kKindRufspiel, kHerz);
  engine.image.play.trickNumber = 1;
  EXPECT_FALSE(engine.HasSuitBeenLed(kPik));
  engine.image.play.trickNumber = 4;
  engine.image.play.tricks[2].leader = 1;
  engine.image.play.tricks[2].cards[1] = Card("P9");
  EXPECT_TRUE(engine.HasSuitBeenLed(kPik));
  EXPECT_FALSE(engine.HasSuitBeenLed(kKreuz));
  engine.image.play.trickNumber = 8;
  EXPECT_TRUE(engine.HasSuitBeenLed(kKreuz));
}

TEST_F(SchafTest, TheCalledAsShowsThePartner) {
  Game(kKindRufspiel, kHerz);
  Deal(0, "P7 K8 HD HB XD HK KA XA");
  Deal(1, "PK P9 K7 X7 H7 XK HT KT");
  Deal(2, "PA P8 KK K9 XT X9 HA H8");
  Deal(3, "PT H9 X8 KD PD KB PB XB");
  Rufspiel(0, kPik);
  Play(0, "P7");
  Play(1, "P9");
  EXPECT_FALSE(engine.AreTeamsKnown());
  Play(2, "PA");
  EXPECT_EQ(engine.image.play.firstTeam[1], 2);
  EXPECT_TRUE(engine.AreTeamsKnown());
  EXPECT_EQ(engine.image.seats[1].row[kRowPartyBeliefs + 2], -100);
  EXPECT_EQ(engine.image.seats[0].row[kRowPartyBeliefs + 2], 100);
  EXPECT_EQ(engine.image.seats[3].row[kRowPartyBeliefs + 1], 100);
}

TEST_F(SchafTest, TheSeatBeforeTheCallerSettlesThePartiesWhenTheCalledSuitIsLed) {
  Game(kKindRufspiel, kHerz);
  Deal(0, "P7 K8 HD HB XD HK KA XA");
  Deal(1, "PK P9 K7 X7 H7 XK HT KT");
  Deal(2, "PA P8 KK K9 XT X9 HA H8");
  Deal(3, "PT H9 X8 KD PD KB PB XB");
  Rufspiel(3, kPik);
  engine.image.seats[3].row[kRowOwnParty] = 1;
  engine.image.seats[2].row[kRowOwnParty] = 1;
  engine.image.trickLeader = 0;
  // The caller (seat 3) plays last; seat 2 plays third and discloses both parties.
  Play(0, "P7");
  Play(1, "PK");
  EXPECT_FALSE(engine.AreTeamsKnown());
  Play(2, "P8");
  EXPECT_TRUE(engine.AreTeamsKnown());
  // The caller stays first in its list.
  EXPECT_EQ(engine.image.play.firstTeam[0], 3);
  EXPECT_EQ(engine.image.play.firstTeam[1], 2);
  EXPECT_EQ(engine.image.play.secondTeam[0], 0);
  EXPECT_EQ(engine.image.play.secondTeam[1], 1);
}

TEST_F(SchafTest, ACallerPlayingTheCalledAsPlaysAFarbsolo) {
  rules.everyAceCallable = 1;
  Game(kKindRufspiel, kHerz);
  Deal(0, "PA K8 HD HB XD HK KA XA");
  Deal(1, "PK P9 K7 X7 H7 XK HT KT");
  Deal(2, "PT P8 KK K9 XT X9 HA H8");
  Deal(3, "H9 X8 KD PD KB PB XB P7");
  SchafBidEntry call;
  ASSERT_TRUE(engine.ChooseCalledSuit(engine.image.seats[0], call));
  EXPECT_EQ(CallText(call), "2/0/8");
  Rufspiel(0, kPik);
  engine.state.currentCall = call;
  Play(0, "PA");
  EXPECT_EQ(engine.image.gameKind.flags & kFourPlayerKindMask, kKindSuitSolo);
  EXPECT_EQ(engine.image.gameKind.trumpSuit, kHerz);
  EXPECT_EQ(engine.image.declarerSeat, 0);
  EXPECT_EQ(engine.image.play.secondTeam[0], 1);
  EXPECT_EQ(engine.image.play.secondTeam[2], 3);
  EXPECT_TRUE(engine.AreTeamsGiven());
}

TEST_F(SchafTest, LaufendeOfTheCallerAndItsPartner) {
  const struct {
    const char* hands[4];
    int called;
    int expected;
  } rows[] = {
      // Kreuz and Pik Dame with the caller, the Herz Dame with the partner, the Karo Dame elsewhere.
      {{"XD PD HB KA K8 P7 H7 H8", "HD PA K7 X7 XK HT KT H9", "KD XB PB P8 KK K9 XT X9", "PK P9 KB HA X8 HK PT XA"},
       kPik, 3},
      // The other side holds the two top Damen: two Laufende against.
      {{"HD HB KA K8 P7 H7 H8 KT", "KD PA K7 X7 XK HT X8 H9", "PD XB PB P8 KK K9 XT X9", "XD PK P9 KB HA HK PT XA"},
       kPik, -2},
      // The run goes on through the trump suit, the partner's 10 included.
      {{"XD PD HD KD XB PB HB HA", "KB KA HT K7 X7 XK KT H9", "PA P8 KK K9 XT X9 HK H8", "PK P9 PT X8 H7 P7 XA K8"},
       kKaro, 10},
      // Every trump on the caller's side, the trump suit's cards alternating between the two (the caller's
      // As, König and 8, the partner's 10, 9 and 7): all fourteen are Laufende.
      {{"XD PD HD KD HA HK H8 K7", "XB PB HB KB HT H9 H7 KA", "XA XT XK X9 X8 X7 PA PT", "PK P9 P8 P7 KT KK K9 K8"},
       kKaro, 14},
  };
  Game(kKindRufspiel, kHerz);
  for (const auto& row : rows) {
    for (int s = 0; s < 4; ++s) Deal(s, row.hands[s]);
    EXPECT_EQ(engine.CountLaufende(0, static_cast<std::int16_t>(row.called)), row.expected) << row.hands[0];
  }
}

TEST_F(SchafTest, TwoPartnerCardsShowTheirHolders) {
  rules.partnershipMode = 1;
  NewDeal();
  Game(kKindRufspiel, kHerz);
  Deal(0, "H7 K8 P7 X9");
  Deal(1, "XD K7 P8 XA");
  Deal(2, "HA KK P9 X8");
  Deal(3, "PD KA PA X7");
  engine.image.seats[1].row[kRowOwnParty] = 1;
  engine.image.seats[3].row[kRowOwnParty] = 1;
  PlayTrick(0, "H7 XD HA PD");
  EXPECT_EQ(engine.image.play.firstTeam[0], 1);
  EXPECT_EQ(engine.image.play.firstTeam[1], 3);
  EXPECT_TRUE(engine.AreTeamsKnown());

  // One seat holding both shows the second one too: it plays alone.
  NewDeal();
  Game(kKindRufspiel, kHerz);
  Deal(0, "H7 K8 P7 X9");
  Deal(1, "XD PD P8 XA");
  Deal(2, "HA KK P9 X8");
  Deal(3, "H8 KA PA X7");
  engine.image.seats[1].row[kRowOwnParty] = 1;
  PlayTrick(0, "H7 XD HA H8");
  EXPECT_EQ(engine.image.play.firstTeam[0], 1);
  EXPECT_FALSE(engine.AreTeamsGiven());
  PlayTrick(1, "PD KK KA K8");
  EXPECT_EQ(engine.image.gameKind.flags & kFourPlayerKindMask, kKindSuitSolo);
  EXPECT_EQ(engine.image.declarerSeat, 1);
}

TEST_F(SchafTest, AComputerSeatShowsTheKreuzDameForTheOtherDame) {
  rules.partnershipMode = 1;
  NewDeal();
  Game(kKindRufspiel, kHerz);
  Deal(0, "HD XD K8 P7");
  Deal(1, "H7 K7 P8 XA");
  engine.image.play.seatToMove = 0;
  ASSERT_TRUE(engine.PlayCard(0, Card("HD"), move_reason::kLowestCard));
  EXPECT_EQ(CardName(engine.image.play.trickCards[0]), "XD");
  EXPECT_EQ(engine.SeatMoveLog(0)->entries[0].reason, move_reason::kShowReParty);
}
