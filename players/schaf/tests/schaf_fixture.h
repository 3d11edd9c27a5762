// Test helpers for the Schafkopf engine: a bound engine with the German default rules that a test can
// change, hands entered as the table enters them, and cards played through the engine's play primitive.
//
// Cards are written as in the engine tests: suit K Karo, H Herz, P Pik, X Kreuz, then rank 7 8 9 B (Bube,
// the Unter) D (Dame, the Ober) K (König) T (10) A (As): "XD" is the Kreuz Dame.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/tests/engine_fixture.h"
#include "players/schaf/schaf_engine.h"

template <class Engine>
class SchafEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSchafDefaults(rules);
    NewDeal();
  }

  // Rebinds the engine after a change of the rules that the binding reads, and starts a new deal.
  void NewDeal() {
    engine.BindSchafRules(&rules);
    engine.BindRules(DokoRulesView(&doko));
    engine.NewGame(false);
    engine.image.play.trickNumber = 1;
    for (int s = 0; s < kMaxSeats; ++s) engine.image.seats[s].row[kRowComputerPlayed] = 1;
  }
  // The running game: kind word and trump suit (4: none).
  void Game(std::int32_t kind, std::int32_t trumpSuit) { engine.image.gameKind = GameKindRecord{trumpSuit, kind}; }
  // Puts the cards into the seat's places, sorted and counted for the running game, with a strength code.
  void Deal(int seat, std::string_view cards, int strength = kNormal) {
    engine.image.seats[seat].row[kRowStrength] = static_cast<std::int16_t>(strength);
    DealHand(engine, seat, cards);
  }
  // A Rufspiel of the caller with the As of the suit called: the party words follow the called As, the
  // caller stands first in the first team list, and the caller's seat leads.
  void Rufspiel(int caller, int suit) {
    engine.image.gameKind.flags = kKindRufspiel;
    engine.state.currentCall = SchafBidEntry{static_cast<std::int16_t>(suit), 1, kCalledRankAce};
    const std::int16_t ace = CardOf(suit, kRankAce);
    for (int s = 0; s < kMaxSeats; ++s) {
      bool holds = false;
      for (std::uint8_t card : engine.image.seats[s].hand) holds = holds || card == ace;
      engine.image.seats[s].row[kRowOwnParty] = s == caller || holds ? 1 : 0;
    }
    engine.image.play.firstTeam[0] = static_cast<std::int16_t>(caller);
    engine.image.trickLeader = static_cast<std::int16_t>(caller);
    engine.image.play.seatToMove = static_cast<std::int16_t>(caller);
  }
  // The seat plays the card as the table books it (no card of the engine's choice).
  void Play(int seat, std::string_view card) {
    engine.image.play.seatToMove = static_cast<std::int16_t>(seat);
    ASSERT_TRUE(engine.PlayCard(static_cast<std::int16_t>(seat), Card(card), kReasonHumanCard))
        << "seat " << seat << " holds no " << card;
  }
  // Plays the cards from the leader on and closes the trick.
  void PlayTrick(int leader, std::string_view cards) {
    engine.image.trickLeader = static_cast<std::int16_t>(leader);
    int seat = leader;
    for (std::int16_t card : Cards(cards)) {
      Play(seat, CardName(card));
      seat = (seat + 1) % 4;
    }
    const std::int16_t winner = engine.WinningSeatThrough(static_cast<std::int16_t>((leader + 3) % 4));
    EnginePlayState& play = engine.image.play;
    play.tricks[play.trickNumber - 1].winner = winner;
    for (std::int16_t& c : play.trickCards) c = 0;
    ++play.trickNumber;
    engine.image.trickLeader = winner;
    play.seatToMove = winner;
  }
  std::int16_t Legality(int seat, std::string_view card) { return engine.IsLegalCard(seat, Card(card)); }

  static constexpr int kNormal = 2;  // strength codes by style: 1 light, 2 normal, 3 careful, 4 very careful
  static constexpr int kCareful = 3;
  static constexpr int kVeryCareful = 4;
  static constexpr int kNormalStrong = 7;  // normal style, strength above 5

  SchafSettings rules{};
  DokoSettings doko{};
  Engine engine;
};

using SchafTest = SchafEngineTest<SchafEngine>;
