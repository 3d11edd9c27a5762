// A Doppelkopf table for the tests of the engine's judgements (trick tests, announcements, hand
// evaluation): a plain trick-level engine, hands dealt from text, cards laid into the current trick or
// marked as played without a trick, and the position analysis's partners and opponents set by hand.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>

#include "engine/tests/engine_fixture.h"

class JudgementTest : public StartedEngineTest<TrickEngine> {
 protected:
  void SetUp() override {
    StartedEngineTest::SetUp();
    engine.image.declarerSeat = -1;
    for (int s = 0; s < kMaxSeats; ++s) SetStrength(s, kNormal);
  }

  // Strength codes: 2 normal, 3 careful; 7 and 17 the normal column above 5 and above 15.
  static constexpr int kNormal = 2;
  static constexpr int kCareful = 3;
  static constexpr int kNormalAbove5 = 7;
  static constexpr int kNormalAbove15 = 17;

  void Kind(std::int32_t flags, std::int32_t trumpSuit) { engine.image.gameKind = {trumpSuit, flags}; }
  void SetStrength(int seat, int code) {
    engine.image.seats[seat].row[kRowStrength] = static_cast<std::int16_t>(code);
  }
  void SetParty(int seat, bool first) { engine.image.seats[seat].row[kRowOwnParty] = first ? 1 : 0; }
  std::int16_t& Likelihood(int seat, int cardClass) {
    return engine.image.knowledge[seat].voidLikelihood[cardClass];
  }
  // Books cards as played (masks only), as if they had fallen in earlier tricks.
  void MarkPlayed(std::string_view cards) {
    for (std::int16_t card : Cards(cards)) {
      std::int16_t& mask = engine.image.playedMasks[RankOf(card)];
      const int bit = 2 * SuitOf(card);
      mask = static_cast<std::int16_t>(mask | ((mask & (1 << bit)) != 0 ? (3 << bit) : (1 << bit)));
    }
  }
  void ClearPlayed() {
    for (std::int16_t& mask : engine.image.playedMasks) mask = 0;
  }
  // Lays cards into the current trick from the leader on, marked as played but without the rest of the
  // bookkeeping (the hands keep their cards); the next seat is to move.
  void LayTrick(std::int16_t leader, std::string_view cards) {
    engine.image.trickLeader = leader;
    for (std::int16_t& card : engine.image.play.trickCards) card = 0;
    std::int16_t seat = leader;
    for (std::int16_t card : Cards(cards)) {
      engine.image.play.trickCards[seat] = card;
      MarkPlayed(CardName(card));
      seat = engine.NextSeat(seat);
    }
    engine.image.play.seatToMove = seat;
  }
  // The presumed partners and opponents of the seat to move (-1 fills the rest).
  void Presume(std::initializer_list<int> partners, std::initializer_list<int> opponents) {
    PositionAnalysis& analysis = engine.positionAnalysis;
    analysis.partners[0] = analysis.partners[1] = -1;
    for (std::int16_t& o : analysis.opponents) o = -1;
    int i = 0;
    for (int p : partners) analysis.partners[i++] = static_cast<std::int16_t>(p);
    i = 0;
    for (int o : opponents) analysis.opponents[i++] = static_cast<std::int16_t>(o);
    analysis.opponentCount = static_cast<std::int16_t>(opponents.size());
  }
  void SetLists(std::initializer_list<int> first, std::initializer_list<int> second) {
    EnginePlayState& play = engine.image.play;
    play.firstTeam[0] = play.firstTeam[1] = -1;
    for (std::int16_t& s : play.secondTeam) s = -1;
    int i = 0;
    for (int s : first) {
      play.firstTeam[i++] = static_cast<std::int16_t>(s);
      SetParty(s, true);
    }
    i = 0;
    for (int s : second) {
      play.secondTeam[i++] = static_cast<std::int16_t>(s);
      SetParty(s, false);
    }
  }
  // An entry of the announcement list; timing 1 at the deadline, 2 early.
  void Announce(std::int16_t seat, std::int16_t level, std::int16_t timing = 2) {
    AnnouncementList& list = engine.image.announcements;
    list.entries[list.count++] = AnnouncementEntry{level, seat, 1, timing, engine.image.play.trickNumber};
  }
};
