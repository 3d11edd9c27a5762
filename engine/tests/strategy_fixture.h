// A Doppelkopf table for the tests of the lead, follow and discard strategies: the real trick level with
// every test and move it asks, hands dealt from text, trick estimates and knowledge set by hand, cards
// laid into the current trick or marked as played, and each strategy run as card and reason.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/tests/engine_fixture.h"

// The real trick level; a test may set the game family, the deck's copies and its lowest rank to see the
// rules that differ for Skat (one copy of each card, sevens and eights) and Schafkopf.
class StrategyEngine : public TrickEngine {
 public:
  std::int16_t GameFamily() override { return family; }
  bool HasTwoCopies() override { return twoCopies; }
  std::int16_t LowestRankCode() override { return lowestRank; }

  std::int16_t family = 1;
  bool twoCopies = true;
  std::int16_t lowestRank = kRankNine;
};

class StrategyTest : public StartedEngineTest<StrategyEngine> {
 protected:
  void SetUp() override {
    StartedEngineTest::SetUp();
    Fresh();
  }

  // Strength codes by risk column: 2 normal; 7 and 17 the normal column above 5 and above 15; 5 names no
  // column.
  static constexpr int kNormal = 2;
  static constexpr int kNormalAbove5 = 7;
  static constexpr int kNormalAbove10 = 12;
  static constexpr int kNormalAbove15 = 17;

  // A new normal game in its first trick, seat 0 to lead, nothing known about the other seats.
  void Fresh(std::int32_t flags = kKindNormal, std::int32_t trumpSuit = kKaro) {
    engine.family = 1;
    engine.twoCopies = true;
    engine.lowestRank = kRankNine;
    engine.NewGame(false);
    engine.image.gameKind = {trumpSuit, flags};
    engine.image.play.trickNumber = 1;
    engine.image.declarerSeat = -1;
    engine.image.trickLeader = 0;
    engine.image.play.seatToMove = 0;
    engine.sauAnnouncer = engine.supersauAnnouncer = -1;
    Presume({}, {});
    engine.positionAnalysis.takeFlag = engine.positionAnalysis.followFlag = 0;
    engine.positionAnalysis.partnerCardRank = -1;
    for (int s = 0; s < kMaxSeats; ++s) SetStrength(s, kNormal);
  }

  // Deals the seat's hand sorted for the running game; its trick estimates start at 0 in every suit.
  void Deal(int seat, std::string_view cards, int strength = kNormal) {
    DealHand(engine, seat, cards);
    SetStrength(seat, strength);
    for (int word = 0; word < 16; ++word) engine.image.seats[seat].row[kRowTrickEstimates + word] = 0;
  }
  // The seat's trick estimate of a plain suit: sure tricks (of which by As or 10), probable tricks.
  void Estimate(int seat, int suit, int sure, int probable, int sureHigh = 0) {
    std::int16_t* words = &engine.image.seats[seat].row[kRowTrickEstimates + 4 * suit];
    words[0] = static_cast<std::int16_t>(sure);
    words[1] = static_cast<std::int16_t>(sureHigh);
    words[2] = static_cast<std::int16_t>(probable);
  }
  void SetStrength(int seat, int code) {
    engine.image.seats[seat].row[kRowStrength] = static_cast<std::int16_t>(code);
  }
  void SetParty(int seat, bool first) { engine.image.seats[seat].row[kRowOwnParty] = first ? 1 : 0; }
  void SetBelief(int viewer, int seat, int belief) {
    engine.image.seats[viewer].row[kRowPartyBeliefs + seat] = static_cast<std::int16_t>(belief);
  }
  std::int16_t& Likelihood(int seat, int cardClass) {
    return engine.image.knowledge[seat].voidLikelihood[cardClass];
  }
  // The seat is certainly void in the class (likelihood 100 and its void bit).
  void Void(int seat, int cardClass) {
    Likelihood(seat, cardClass) = 100;
    engine.image.knowledge[seat].voidBits = static_cast<std::int16_t>(
        engine.image.knowledge[seat].voidBits | (cardClass == kTrumpClass ? 0x20 : 1 << cardClass));
  }
  void Trick(int number) { engine.image.play.trickNumber = static_cast<std::int16_t>(number); }
  void ToMove(int seat) { engine.image.play.seatToMove = static_cast<std::int16_t>(seat); }
  // Cards gone in earlier tricks (masks only).
  void MarkPlayed(std::string_view cards) {
    for (std::int16_t card : Cards(cards)) {
      std::int16_t& mask = engine.image.playedMasks[RankOf(card)];
      const int bit = 2 * SuitOf(card);
      mask = static_cast<std::int16_t>(mask | ((mask & (1 << bit)) != 0 ? (3 << bit) : (1 << bit)));
    }
  }
  // Every trump of a normal game but the given ones, marked as played.
  void MarkTrumpsPlayedExcept(std::string_view kept) {
    static constexpr const char* kAllTrumps =
        "HT HT XD XD PD PD HD HD KD KD XB XB PB PB HB HB KB KB KA KA KT KT KK KK K9 K9";
    std::string rest(kept);
    std::string played;
    for (std::int16_t card : Cards(kAllTrumps)) {
      const std::string name = CardName(card);
      const std::size_t at = rest.find(name);
      if (at != std::string::npos) {
        rest.erase(at, 2);
        continue;
      }
      played += name + " ";
    }
    MarkPlayed(played);
  }
  // Lays cards into the current trick from the leader on (marked as played, the hands keep theirs); the
  // next seat is to move.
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

  // Runs a strategy for the seat: "card reason" of the card it played, "none" when it played nothing. A
  // strategy whose answer disagrees with what it did shows that instead.
  template <class Strategy>
  std::string Try(int seat, Strategy strategy) {
    const MoveLog* log = engine.SeatMoveLog(static_cast<std::int16_t>(seat));
    const int before = log->count;
    const bool played = strategy();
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
