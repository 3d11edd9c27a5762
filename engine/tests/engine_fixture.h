// Test helpers for the engine: readable cards and hands, a rules record, and a table that deals hands
// and closes tricks as a game level does.
//
// Cards are two letters, suit then rank: suits K Karo, H Herz, P Pik, X Kreuz; ranks 7 8 9 B (Bube)
// D (Dame) K (König) T (10) A (As). "KA" is the Karo As, "XD" the Kreuz Dame. Blanks and '/' separate.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rules_record.h"
#include "engine/trick_engine.h"

std::int16_t Card(std::string_view name);
std::vector<std::int16_t> Cards(std::string_view text);
std::string CardName(std::int16_t card);
std::string HandText(const std::uint8_t* places, int count);
// The cards of a seat's hand places, as text (empty places left out).
std::string SeatHand(const EngineRoot& engine, int seat);
// A Doppelkopf deal of 48 cards as text: the three hands given for seats 0 to 2, and the rest of the deck
// for seat 3. A card dealt more often than the deck holds it fails the test.
std::string DokoDealOfThree(const std::string& seat0, const std::string& seat1, const std::string& seat2);

// A zeroed Doppelkopf settings record, bound by the tests' engines.
struct TestRules {
  DokoSettings settings{};
  DokoRulesView Record() { return DokoRulesView(&settings); }
};

// An engine of the given level, bound to zeroed rules, after a new game and in its first trick.
template <class Engine>
class StartedEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.Init();
    engine.BindRules(rules.Record());
    engine.NewGame(false);
    engine.image.play.trickNumber = 1;
  }

  TestRules rules;
  Engine engine;
};

// Enters hands as the controller does: the hand bytes, rank masks, then sort and count for the running
// game kind.
void DealHand(EngineRoot& engine, int seat, std::string_view text);

// Books the end of a trick as a game level's trick hook does: the winner is recorded and leads next.
// Returns the winner.
std::int16_t CloseTrick(TrickEngine& engine);

// The card points of a card (As 11, 10 10, König 4, Dame 3, Bube 2, others 0).
int CardPoints(std::int16_t card);
