// A Doppelkopf table for the tests of the elementary moves, the Sau moves and the trump moves: the trick
// tests and strategies that a move only asks (sure top cards, class risk, trump grades and the like)
// answer what a test sets, so that each case shows the move's own choice as card and reason.
#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/tests/table_fixture.h"

class MoveTestEngine : public TrickEngine {
 public:
  // What the asked operations answer; a fresh game sets them back.
  struct Answers {
    bool sureTop[kClassCount] = {};
    bool risk[kClassCount] = {};
    bool partnerTrumpStrong = false;
    std::int16_t holders[kClassCount] = {-1, -1, -1, -1, -1};
    bool everyOpponentMayHold[kClassCount] = {};
    bool herzTenAllowed = true;
    bool moreHighTrumps = false;
    bool opponentBehind = false;
    bool partnerWins = false;
    bool partnerSafe = false;
    std::int16_t sureWinners = 0;
    std::int16_t trumpsOver = 0;
    bool teamBeyondRe = false;
    std::int16_t spendableTrumps = 0;
    bool opponentsMayOvertake = false;
    std::int16_t pointsNeeded = 0;
  };

  bool HoldsSureTopCard(std::int16_t cardClass) override { return answers.sureTop[cardClass]; }
  bool RateClassRisk(std::int16_t cardClass) override { return cardClass >= 0 && answers.risk[cardClass]; }
  bool IsPartnerTrumpStrong() override { return answers.partnerTrumpStrong; }
  bool CountPossibleHolders(std::int16_t& count, bool& someOpponent, std::int16_t cardClass) override {
    count = answers.holders[cardClass];
    someOpponent = true;
    return answers.everyOpponentMayHold[cardClass];
  }
  bool MayPlayHerzTen(std::int16_t, std::int16_t card) override { return card != kHerzTen || answers.herzTenAllowed; }
  bool HasMoreHighTrumps(std::int16_t) override { return answers.moreHighTrumps; }
  bool IsOpponentStillToPlay() override { return answers.opponentBehind; }
  bool IsPartnerWinningTrick() override { return answers.partnerWins; }
  bool IsTrickSafeForPartner() override { return answers.partnerSafe; }
  std::int16_t CountSureWinners(std::int16_t, std::int16_t) override { return answers.sureWinners; }
  std::int16_t CountTrumpsOver(std::int16_t, std::int16_t) override { return answers.trumpsOver; }
  bool HasOwnTeamAnnouncedBeyondRe(std::int16_t) override { return answers.teamBeyondRe; }
  std::int16_t CountSpendableTrumps() override { return answers.spendableTrumps; }
  bool OpponentsMayOvertake(std::int16_t, std::int16_t) override { return answers.opponentsMayOvertake; }
  std::int16_t PointsToNextTarget(std::int16_t) override { return answers.pointsNeeded; }
  // The normal game's grades: the Damen, the Herz 10 and an announced Sau card high, the Buben middle.
  std::int16_t TrumpGrade(std::int16_t card) override {
    if (card == kKaroAce && sauAnnouncer != -1) return 3;
    if (card == kHerzTen || RankOf(card) == kRankDame) return 3;
    return RankOf(card) == kRankBube ? 2 : 1;
  }
  // The points of the cards before the seat to move (with the flag: of the whole trick).
  std::int16_t TrickPoints(bool wholeTrick) override {
    int points = 0;
    std::int16_t seat = image.trickLeader;
    for (int i = 0; i < kMaxSeats && (wholeTrick || seat != image.play.seatToMove); ++i) {
      points += CardPointsOf(image.play.trickCards[seat]);
      seat = NextSeat(seat);
    }
    return static_cast<std::int16_t>(points);
  }
  // The follow strategy's sure take, as the trump moves ask it: the seat's top trump, reason 19.
  bool TakeWithSureCard(std::int16_t seat, std::int16_t, std::int16_t) override {
    const std::int16_t top = ClassEndInHand(seat, kTrumpClass);
    if (image.seats[seat].row[kRowClassCounts + kTrumpClass] == 0) return false;
    ApplyPlay(seat, top, move_reason::kTakeWithSureCard);
    return true;
  }

  Answers answers;
};

class MoveTest : public EngineTableTest<MoveTestEngine> {
 protected:
  void SetUp() override {
    EngineTableTest::SetUp();
    Fresh();
  }
  // A new normal game in its first trick, seat 0 to lead, nothing known about the other seats.
  void Fresh() {
    engine.NewGame(false);
    engine.image.play.trickNumber = 1;
    engine.image.declarerSeat = -1;
    engine.image.trickLeader = 0;
    engine.sauAnnouncer = engine.supersauAnnouncer = -1;
    ToMove(0);
    Presume({}, {});
    engine.positionAnalysis.takeFlag = engine.positionAnalysis.followFlag = 0;
    engine.answers = {};
  }

  // The running game kind; hands dealt afterwards are sorted for it.
  void Kind(std::int32_t flags, std::int32_t trumpSuit = 0) { engine.image.gameKind = {trumpSuit, flags}; }
  void Deal(int seat, std::string_view cards, std::int16_t strength = 1) {
    DealHand(engine, seat, cards);
    engine.image.seats[seat].row[kRowStrength] = strength;
  }
  // Lays cards into the current trick from the leader on (no bookkeeping); the next seat is to move.
  void Lay(std::int16_t leader, std::string_view cards) {
    engine.image.trickLeader = leader;
    std::int16_t seat = leader;
    for (std::int16_t card : Cards(cards)) {
      engine.image.play.trickCards[seat] = card;
      seat = engine.NextSeat(seat);
    }
    ToMove(seat);
  }
  void Opponents(std::initializer_list<std::int16_t> seats) {
    int n = 0;
    for (std::int16_t seat : seats) engine.positionAnalysis.opponents[n++] = seat;
    engine.positionAnalysis.opponentCount = static_cast<std::int16_t>(n);
  }
};
