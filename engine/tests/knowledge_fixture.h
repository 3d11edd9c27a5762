// A Doppelkopf table for the knowledge tests: an engine whose neighbours (the announcement deadline and
// a few trick tests that are not built here) answer what a test tells them, hands dealt from text, and
// cards marked as played without a trick.
#pragma once

#include <string_view>

#include "engine/tests/table_fixture.h"
#include "tests/support/fake_services.h"

class KnowledgeEngine : public TrickEngine {
 public:
  bool CanAnnounceNow(std::int16_t, std::int16_t, bool& lastMoment) override {
    lastMoment = false;
    return canAnnounce;
  }
  bool IsPartnerWinningTrick() override { return partnerWins; }
  std::int16_t CountSureWinners(std::int16_t, std::int16_t) override { return sureWinners; }
  bool IsOpponentStillToPlay() override { return opponentBehind; }
  bool RateClassRisk(std::int16_t) override { return classRisk; }

  bool canAnnounce = false;
  bool partnerWins = false;
  std::int16_t sureWinners = 0;
  bool opponentBehind = false;
  bool classRisk = false;
};

class KnowledgeTest : public EngineTableTest<KnowledgeEngine> {
 protected:
  void SetUp() override {
    EngineTableTest::SetUp();
    engine.image.declarerSeat = -1;
  }

  std::int16_t Belief(int viewer, int seat) {
    return engine.image.seats[viewer].row[kRowPartyBeliefs + seat];
  }

  // Plays the cards of the current trick from the leader on through the play primitive.
  void PlayTrick(std::string_view cards, std::int16_t reason = kReasonHumanCard) {
    std::int16_t seat = engine.image.trickLeader;
    for (std::int16_t card : Cards(cards)) {
      engine.image.play.seatToMove = seat;
      ASSERT_TRUE(engine.PlayCard(seat, card, reason)) << CardName(card) << " of seat " << seat;
      seat = engine.NextSeat(seat);
    }
    engine.image.play.seatToMove = seat;
  }
};

// A Doppelkopf normal game in which seats 0 and 2 are the Re party.
class ReTeamTest : public KnowledgeTest {
 protected:
  void SetUp() override {
    KnowledgeTest::SetUp();
    SetParty(0, true);
    SetParty(2, true);
  }
  void SetLists() {
    engine.image.play.firstTeam[0] = 0;
    engine.image.play.firstTeam[1] = 2;
    engine.image.play.secondTeam[0] = 1;
    engine.image.play.secondTeam[1] = 3;
  }
};
