// A Doppelkopf table set by hand for the tests of the engine's levels: strengths, parties and void
// likelihoods, cards gone in earlier tricks, the current trick, the presumed partners and the team
// lists, announcements; and a move or strategy run as "card reason". The fixtures of the single levels
// build on it with their own engine and defaults.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/tests/engine_fixture.h"

template <class Engine>
class EngineTableTest : public StartedEngineTest<Engine> {
 protected:
  using StartedEngineTest<Engine>::engine;

  // Strength codes by risk column: 2 normal, 3 careful; 7, 12 and 17 the normal column above 5, 10 and
  // 15; 5 names no column.
  static constexpr int kNormal = 2;
  static constexpr int kCareful = 3;
  static constexpr int kNormalAbove5 = 7;
  static constexpr int kNormalAbove10 = 12;
  static constexpr int kNormalAbove15 = 17;

  void SetStrength(int seat, int code) {
    engine.image.seats[seat].row[kRowStrength] = static_cast<std::int16_t>(code);
  }
  void SetParty(int seat, bool first) { engine.image.seats[seat].row[kRowOwnParty] = first ? 1 : 0; }
  std::int16_t& Likelihood(int seat, int cardClass) {
    return engine.image.knowledge[seat].voidLikelihood[cardClass];
  }
  void Trick(int number) { engine.image.play.trickNumber = static_cast<std::int16_t>(number); }
  void ToMove(int seat) { engine.image.play.seatToMove = static_cast<std::int16_t>(seat); }

  // Books cards as played (masks only), as if they had fallen in earlier tricks.
  void MarkPlayed(std::string_view cards) {
    for (std::int16_t card : Cards(cards)) {
      std::int16_t& mask = engine.image.playedMasks[RankOf(card)];
      const int bit = 2 * SuitOf(card);
      mask = static_cast<std::int16_t>(mask | ((mask & (1 << bit)) != 0 ? (3 << bit) : (1 << bit)));
    }
  }
  // Lays cards into the current trick from the leader on, marked as played but without the rest of the
  // bookkeeping (the hands keep their cards); the next seat is to move.
  void LayTrick(int leader, std::string_view cards) {
    engine.image.trickLeader = static_cast<std::int16_t>(leader);
    for (std::int16_t& card : engine.image.play.trickCards) card = 0;
    std::int16_t seat = static_cast<std::int16_t>(leader);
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
  // Both team lists known: the seats of the first list get the party flag.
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

  // Runs a move or strategy for the seat: "card reason" of the card it played, "none" when it played
  // nothing. One whose answer disagrees with what it did shows that instead.
  template <class Move>
  std::string Try(int seat, Move move) {
    const MoveLog* log = engine.SeatMoveLog(static_cast<std::int16_t>(seat));
    const int before = log->count;
    const bool played = move();
    const bool moved = log->count != before;
    if (played != moved) return played ? "true without a card" : "false after " + Played(seat);
    return moved ? Played(seat) : "none";
  }
  // The seat's last move as "card reason", or "none".
  std::string Played(int seat) {
    const MoveLog* log = engine.SeatMoveLog(static_cast<std::int16_t>(seat));
    if (log == nullptr || log->count == 0) return "none";
    const MoveLogEntry& entry = log->entries[log->count - 1];
    return CardName(entry.card) + " " + std::to_string(entry.reason);
  }
};
