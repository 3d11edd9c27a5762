// A Doppelkopf table for the knowledge tests: an engine whose neighbours (the announcement deadline and
// a few trick tests that are not built here) answer what a test tells them, hands dealt from text, and
// cards marked as played without a trick.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "engine/tests/engine_fixture.h"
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

class KnowledgeTest : public StartedEngineTest<KnowledgeEngine> {
 protected:
  void SetUp() override {
    StartedEngineTest::SetUp();
    engine.image.declarerSeat = -1;
  }

  // Books cards as played (masks only), as if they had fallen in earlier tricks.
  void MarkPlayed(std::string_view cards) {
    for (std::int16_t card : Cards(cards)) {
      std::int16_t& mask = engine.image.playedMasks[RankOf(card)];
      const int bit = 2 * SuitOf(card);
      mask = static_cast<std::int16_t>(mask | ((mask & (1 << bit)) != 0 ? (3 << bit) : (1 << bit)));
    }
  }
  void SetStrength(int seat, int code) {
    engine.image.seats[seat].row[kRowStrength] = static_cast<std::int16_t>(code);
  }
  void SetParty(int seat, bool first) { engine.image.seats[seat].row[kRowOwnParty] = first ? 1 : 0; }
  std::int16_t& Likelihood(int seat, int cardClass) {
    return engine.image.knowledge[seat].voidLikelihood[cardClass];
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
  void Announce(std::int16_t seat, std::int16_t level, std::int16_t timing = 2) {
    AnnouncementList& list = engine.image.announcements;
    list.entries[list.count++] = AnnouncementEntry{level, seat, 1, timing, engine.image.play.trickNumber};
  }
};
