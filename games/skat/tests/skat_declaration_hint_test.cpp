// A computer declarer with a simple player code takes the Skat, declares and lays away; the human's
// declaration suggestion and card hint are worked out on copies and leave the game as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "frame/controls_input.h"
#include "games/skat/tests/skat_play_fixture.h"
#include "players/skat/skat_engine.h"

namespace skat_test {
namespace {

// Seat 0: Kreuz and two Buben; seat 1: Herz with the Kreuz and Pik Bube and the Karo As and 10; seat 2: Pik
// and low cards. The Skat: Karo 7 and 8.
constexpr char kDeal[] =
    "HB KB XA XT XK XD X9 X8 X7 KK / XB PB HA HT HK HD H9 KA KT P7 / PA PT PK PD P9 P8 H8 H7 KD K9 / K7 K8";
// Seat 1 holds a hand safe for Null in every suit.
constexpr char kNullDeal[] =
    "XB PB HB KB XA XT XK KA KT KK / K7 K8 K9 H7 H8 H9 P7 P8 X7 X8 / HA HT HK HD PA PT PK PD X9 XD / KD P9";

class DeclarationAndHintTest : public SkatPlayTest {
 protected:
  DeclarationAndHintTest() {
    for (std::int16_t seat = 0; seat < 3; ++seat) table.SetSeatPlayer(10, seat);
  }
  ~DeclarationAndHintTest() override { ShiftHeld = false; }

  // The bidding ends with `declarer` at `bid`.
  void EndBidding(std::int16_t declarer, std::int16_t bid, std::int16_t hand = 0) {
    table.currentBid = bid;
    table.BeginGameRecord(declarer, hand);
  }
  std::int16_t SkatPoints(std::int16_t card1, std::int16_t card2) const {
    return static_cast<std::int16_t>(SkatRecordCardPoints(SkatCardFromDisplayOrder(static_cast<std::uint8_t>(card1))) +
                                     SkatRecordCardPoints(SkatCardFromDisplayOrder(static_cast<std::uint8_t>(card2))));
  }
};

TEST_F(DeclarationAndHintTest, ASimpleComputerDeclarerTakesTheSkatAndLaysTwoCardsAway) {
  Deal(kDeal);
  EXPECT_GE(table.bidLimits[1], 18);
  EndBidding(1, 18);
  std::int16_t skat1 = 0, skat2 = 0;
  table.GetSkatCards(skat1, skat2);
  ASSERT_TRUE(table.DeclareGame(skat1, skat2, -1));
  const SkatGameRecord& r = *table.record;
  EXPECT_EQ(r.handGame, 0);
  EXPECT_TRUE(r.gameClass == kSkatClassSuit || r.gameClass == kSkatClassGrand);
  EXPECT_EQ(table.declarationWord & kDeclareHand, 0);
  std::int16_t pushed1 = 0, pushed2 = 0;
  table.GetPushedSkat(pushed1, pushed2);
  // No Bube goes into the Skat, and the declarer's ten cards are the twelve without the two.
  EXPECT_NE(pushed1 & 7, 5);
  EXPECT_NE(pushed2 & 7, 5);
  EXPECT_EQ(r.cardPoints[0], SkatPoints(pushed1, pushed2));
  std::vector<std::uint8_t> twelve = HandOf(1);
  twelve.push_back(static_cast<std::uint8_t>(pushed1));
  twelve.push_back(static_cast<std::uint8_t>(pushed2));
  std::vector<std::uint8_t> dealt = NaturalCards("XB PB HA HT HK HD H9 KA KT P7 K7 K8");
  std::sort(twelve.begin(), twelve.end());
  std::sort(dealt.begin(), dealt.end());
  EXPECT_EQ(twelve, dealt);
}

TEST_F(DeclarationAndHintTest, ASimpleComputerDeclarerBidTooHighFindsNoGame) {
  Deal(kDeal);
  EndBidding(1, 120);
  std::int16_t skat1 = 0, skat2 = 0;
  table.GetSkatCards(skat1, skat2);
  EXPECT_FALSE(table.DeclareGame(skat1, skat2, -1));
  EXPECT_TRUE(table.FoundNoGameToPlay());
  EXPECT_EQ(table.declarationWord, 0);
}

TEST_F(DeclarationAndHintTest, ASafeNullHandIsDeclaredNullOuvertHand) {
  Deal(kNullDeal);
  EXPECT_EQ(table.bidLimits[1], 59);
  EndBidding(1, 59);
  std::int16_t skat1 = 0, skat2 = 0;
  table.GetSkatCards(skat1, skat2);
  ASSERT_TRUE(table.DeclareGame(skat1, skat2, -1));
  EXPECT_EQ(table.record->gameClass, kSkatClassNull);
  EXPECT_EQ(table.record->handGame, 1);
  EXPECT_EQ(table.declarationWord, kDeclareNullOuvertHand);
}

TEST_F(DeclarationAndHintTest, TheSuggestionDeclaresWhatTheHumanCanDeclare) {
  // Seat 0's code chooses who suggests: the simple evaluation, or the main engine (the session's default).
  for (std::int16_t code : {10, 29}) {
    SCOPED_TRACE(code);
    table.SetSeatPlayer(code, 0);
    Deal(kDeal);
    table.SetComputerSeats(false, true, true);
    EndBidding(0, 18);
    const SkatGameRecord before = *table.record;
    std::int16_t card1 = 0, card2 = 0, word = -1;
    table.SuggestDeclaration(card1, card2, word);
    ASSERT_FALSE(table.FoundNoGameToPlay());
    EXPECT_EQ(word & kDeclareHand, 0);
    EXPECT_NE(word, 0);
    EXPECT_EQ(std::memcmp(&before, table.record, sizeof(before)), 0) << "the suggestion changed the game";
    // The suggested cards lie among the hand and the Skat, and the game can be declared with them.
    std::vector<std::uint8_t> twelve = HandOf(0);
    twelve.push_back(table.deck[kSkatPlace1]);
    twelve.push_back(table.deck[kSkatPlace2]);
    EXPECT_NE(std::find(twelve.begin(), twelve.end(), card1), twelve.end());
    EXPECT_NE(std::find(twelve.begin(), twelve.end(), card2), twelve.end());
    EXPECT_NE(card1, card2);
    EXPECT_TRUE(table.DeclareGame(card1, card2, word));
  }
}

TEST_F(DeclarationAndHintTest, TheSuggestionForAGivenGameLaysTwoCardsAway) {
  Deal(kDeal);
  table.SetComputerSeats(false, true, true);
  EndBidding(0, 18);
  std::int16_t card1 = 0, card2 = 0, word = kDeclareGrand;
  table.SuggestDeclaration(card1, card2, word);
  EXPECT_EQ(word, kDeclareGrand);
  EXPECT_NE(card1, 0);
  EXPECT_NE(card2, 0);
  EXPECT_NE(card1 & 7, 5);  // no Bube
  EXPECT_NE(card2 & 7, 5);
  EXPECT_TRUE(table.DeclareGame(card1, card2, word));
}

TEST_F(DeclarationAndHintTest, TheSuggestionOfAHandGameNeverTakesTheSkat) {
  Deal(kDeal);
  table.SetComputerSeats(false, true, true);
  EndBidding(0, 18, 1);
  std::int16_t card1 = 0, card2 = 0, word = -1;
  table.SuggestDeclaration(card1, card2, word);
  ASSERT_FALSE(table.FoundNoGameToPlay());  // Kreuz with nine trumps, Hand
  EXPECT_TRUE((word & (kDeclareHand | kDeclareNullHand | kDeclareNullOuvertHand)) != 0);
  EXPECT_EQ(card1, 0);
  EXPECT_EQ(card2, 0);
}

class HintTest : public DeclarationAndHintTest {
 protected:
  // Seat 0 declares a Kreuz game; the computer seats 1 and 2 lead and follow at once.
  void StartGame() {
    Deal(kDeal);
    table.SetComputerSeats(false, true, true);
    EndBidding(0, 18);
    ASSERT_TRUE(table.DeclareGame(NaturalCard("KK"), NaturalCard("K8"), kDeclareKreuz));
    std::int16_t flag = 0, claimSeat = -1;
    table.StartCardPlay(flag, claimSeat);
  }
  // Seat 0 plays the hinted cards trick by trick until a trick goes to seat 0 (`toSeatZero`) or to the
  // other side; false when no trick went that way before the game was decided.
  bool PlayHintsUntilATrickGoes(bool toSeatZero) {
    for (int trick = 0; trick < 10 && !table.IsGameDecided(); ++trick) {
      bool claim = false;
      std::int16_t claimSeat = -1;
      if (!table.HumanCard(table.HintCard(claim), claimSeat)) {
        ADD_FAILURE() << "the hinted card was refused in trick " << trick;
        return false;
      }
      const bool seatZeroTakes = table.WillSeatZeroLead();
      table.CompleteTrick();
      if (seatZeroTakes == toSeatZero) return true;
      std::int16_t flag = 0;
      table.StartCardPlay(flag, claimSeat);
    }
    return false;
  }
};

TEST_F(HintTest, TheHintIsALegalCardAndLeavesEverythingAsItWas) {
  // The simple player's suggestion; the main engine (the session's default code for seat 0) is asked the
  // same way and must leave everything as it was too, whether or not its declarer's play chooses a card yet.
  for (std::int16_t code : {29, 10}) {
    SCOPED_TRACE(code);
    table.SetSeatPlayer(code, 0);
    StartGame();
    const TableImage before = Image();
    std::uint8_t deckBefore[kDeckPlaces];
    std::memcpy(deckBefore, table.deck, kDeckPlaces);
    bool claim = true;
    const std::int16_t card = table.HintCard(claim);
    EXPECT_TRUE(Same(before, Image())) << "the hint changed the game or an engine";
    EXPECT_EQ(std::memcmp(deckBefore, table.deck, kDeckPlaces), 0);
    EXPECT_EQ(table.computerSeat[0], 0);
    if (code == 29 && card < 0) continue;
    EXPECT_FALSE(claim);
    ASSERT_GT(card, 0);
    const SkatGameRecord& r = *table.record;
    std::int16_t led = 0;
    table.GetTrickCard(r.leader, led);
    const std::vector<std::uint8_t> legal =
        LegalCards(HandOf(0), static_cast<std::uint8_t>(led), TestGame{kSkatClassSuit, 3});
    EXPECT_NE(std::find(legal.begin(), legal.end(), card), legal.end());
    // The card hinted is one the table takes.
    std::int16_t claimSeat = -1;
    EXPECT_TRUE(table.HumanCard(card, claimSeat));
  }
}

TEST_F(HintTest, WithShiftTheLastHintComesBackUntilTheTrickChanges) {
  StartGame();
  bool claim = false;
  const std::int16_t card = table.HintCard(claim);
  ASSERT_GT(card, 0);
  // A hint remembered for this trick is given again as it was.
  table.hintCache.card = static_cast<std::int16_t>(card == 1 ? 2 : 1);
  ShiftHeld = true;
  EXPECT_EQ(table.HintCard(claim), table.hintCache.card);
  ShiftHeld = false;
  EXPECT_EQ(table.HintCard(claim), card);
  // Another hand at the same trick (the next deal): nothing remembered counts there.
  table.hintCache.card = static_cast<std::int16_t>(card == 1 ? 2 : 1);
  std::swap(table.hintCache.hand[2], table.hintCache.hand[3]);
  ShiftHeld = true;
  EXPECT_EQ(table.HintCard(claim), card);
}

TEST_F(HintTest, NoHintOnceSeatZeroHasPlayedInTheTrick) {
  StartGame();
  bool claim = false;
  const std::int16_t card = table.HintCard(claim);
  std::int16_t claimSeat = -1;
  ASSERT_TRUE(table.HumanCard(card, claimSeat));
  EXPECT_EQ(table.HintCard(claim), -1);
}

TEST_F(HintTest, WhetherSeatZeroLeadsNextIsWhatTheTrickGives) {
  StartGame();
  for (int trick = 0; trick < 10 && !table.IsGameDecided(); ++trick) {
    bool claim = false;
    const std::int16_t card = table.HintCard(claim);
    ASSERT_GT(card, 0) << "trick " << trick;
    std::int16_t claimSeat = -1;
    ASSERT_TRUE(table.HumanCard(card, claimSeat));
    const bool predicted = table.WillSeatZeroLead();
    table.CompleteTrick();
    EXPECT_EQ(predicted, table.record->leader == 0) << "trick " << trick;
    if (table.IsGameDecided()) break;
    std::int16_t flag = 0;
    table.StartCardPlay(flag, claimSeat);
  }
}

TEST_F(HintTest, ADeclarersClaimThatFailsLeavesHimThePointsHeHadAtTheClaim) {
  StartGame();
  SkatGameRecord& r = *table.record;
  table.RegisterClaim(0, 0);
  const std::int16_t atClaim = table.claimDeclarerPoints;
  EXPECT_EQ(r.seats[0].gameFlags & kGameOuvert, kGameOuvert);
  ASSERT_TRUE(PlayHintsUntilATrickGoes(false)) << "the defenders never took a trick";
  EXPECT_TRUE(table.IsGameDecided());
  EXPECT_EQ(r.cardPoints[0], atClaim);
  EXPECT_EQ(r.cardPoints[1], 120 - atClaim);
  // The game is valued as declared, not as the open game it was shown as.
  EXPECT_EQ(table.scorings, 1);
  table.gameScored = 0;  // the fixture only counted the scoring; now the real one
  table.SkatTableController::GameEndScoring(0, table.endedEarly);
  EXPECT_EQ(r.seats[0].gameFlags, table.claimSavedFlags);
  EXPECT_LT(table.lastRecordedValue, 0);
}

TEST_F(HintTest, ADefendersClaimThatFailsGivesTheRestToTheDeclarer) {
  StartGame();
  SkatGameRecord& r = *table.record;
  table.RegisterClaim(0, 1);
  const std::int16_t declarerAtClaim = table.claimDeclarerPoints;
  const std::int16_t untaken = table.claimOtherPoints;
  ASSERT_TRUE(PlayHintsUntilATrickGoes(true)) << "the declarer never took a trick";
  EXPECT_TRUE(table.IsGameDecided());
  EXPECT_EQ(r.cardPoints[0], declarerAtClaim + untaken);
  EXPECT_EQ(r.cardPoints[0] + r.cardPoints[1], 120);
  EXPECT_NE(r.tookTrick[0], 0);
}

TEST_F(HintTest, TheClaimTestLeavesTheEngineAsItWas) {
  StartGame();
  const TableImage before = Image();
  table.CanSeatClaimRemainingTricks(1, true);
  table.CanSeatClaimRemainingTricks(0, true);
  EXPECT_TRUE(Same(before, Image()));
}

TEST_F(DeclarationAndHintTest, AWrongCardOfTheHumanDefenderEndsTheGameForTheDeclarer) {
  Deal(kDeal);
  table.SetComputerSeats(false, true, true);
  EndBidding(1, 18);
  std::int16_t skat1 = 0, skat2 = 0;
  table.GetSkatCards(skat1, skat2);
  ASSERT_TRUE(table.DeclareGame(skat1, skat2, -1));
  std::int16_t flag = 0, claimSeat = -1;
  table.StartCardPlay(flag, claimSeat);
  const SkatGameRecord& r = *table.record;
  std::int16_t led = 0;
  table.GetTrickCard(r.leader, led);
  const TestGame game{r.gameClass, r.seats[1].trumpSuit};
  const std::vector<std::uint8_t> hand = HandOf(0);
  const std::vector<std::uint8_t> legal = LegalCards(hand, static_cast<std::uint8_t>(led), game);
  std::int16_t wrong = 0;
  for (std::uint8_t card : hand)
    if (std::find(legal.begin(), legal.end(), card) == legal.end()) wrong = card;
  ASSERT_NE(wrong, 0) << "seat 0 can follow with every card";

  EXPECT_FALSE(table.HumanCard(wrong, claimSeat));
  EXPECT_FALSE(table.EndGameEarly(0));
  EXPECT_EQ(r.trickNumber, 10);
  EXPECT_GE(r.cardPoints[0], 61);
  table.SkatTableController::GameEndScoring(0, table.endedEarly);
  EXPECT_EQ(table.recordings, 1);
  EXPECT_GT(table.lastRecordedValue, 0) << "the declarer wins the game";
}

}  // namespace
}  // namespace skat_test
