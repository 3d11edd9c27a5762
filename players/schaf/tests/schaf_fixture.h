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

class SchafTest : public ::testing::Test {
 protected:
  void SetUp() override;

  // Rebinds the engine after a change of the rules that the binding reads, and starts a new deal.
  void NewDeal();
  // The running game: kind word and trump suit (4: none).
  void Game(std::int32_t kind, std::int32_t trumpSuit);
  // Puts the cards into the seat's places, sorted and counted for the running game, with a strength code.
  void Deal(int seat, std::string_view cards, int strength = kNormal);
  // A Rufspiel of the caller with the As of the suit called: the party words follow the called As, the
  // caller stands first in the first team list, and the caller's seat leads.
  void Rufspiel(int caller, int suit);
  // The seat plays the card as the table books it (no card of the engine's choice).
  void Play(int seat, std::string_view card);
  // Plays the cards from the leader on and closes the trick.
  void PlayTrick(int leader, std::string_view cards);
  std::int16_t Legality(int seat, std::string_view card) { return engine.IsLegalCard(seat, Card(card)); }

  static constexpr int kNormal = 2;      // normal style
  static constexpr int kCareful = 3;
  static constexpr int kVeryCareful = 4;
  static constexpr int kNormalStrong = 7;  // normal style, strength above 5

  SchafSettings rules{};
  DokoSettings doko{};
  SchafEngine engine;
};
