// Test helpers for the Skat engine: cards and hands written as text, a bound engine with a settings
// image the test can change, and deals that enter hands as the table does.
//
// Cards are two letters, suit then rank: suits K Karo, H Herz, P Pik, X Kreuz; ranks 7 8 9 B (Bube)
// D (Dame) K (König) T (10) A (As). "XB" is the Kreuz Bube. Blanks and '/' separate.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "frame/settings_image.h"
#include "players/skat/skat_engine.h"

// The games the tests declare most.
inline constexpr GameKindRecord kKreuzGame{kKreuz, kSkatSuitGame};
inline constexpr GameKindRecord kGrand{kNoTrumpSuit, kSkatGrand};
inline constexpr GameKindRecord kNull{kNoTrumpSuit, kSkatNull};
inline constexpr GameKindRecord kRamsch{kNoTrumpSuit, kSkatRamsch};

std::int16_t SkatCard(std::string_view name);
std::vector<std::int16_t> SkatCards(std::string_view text);
std::string SkatCardName(std::int16_t card);
// The cards in the seat's hand places, in place order (empty places left out).
std::string SkatHandText(const EngineSeatBlock& block);

// Puts a short hand into the seat's places, sorted and counted over its own places for the running game
// (the sort puts empty places first), with the seat's strength code.
void DealShortSkatHand(EngineRoot& engine, std::int16_t seat, std::string_view cards, std::int16_t code);
// Puts the three hands into the seats' places as dealt (unsorted), each seat with strength code 2.
void PlaceSkatHands(EngineRoot& engine, const char* const hands[3]);
// Cards gone in earlier tricks, in the played-card masks only.
void MarkSkatCardsGone(EngineRoot& engine, std::string_view cards);
// The seat's last move as "card reason", or "none".
std::string LastSkatMove(const EngineRoot& engine, std::int16_t seat);

// A Skat engine whose hand evaluation and trump analysis a test can fix, so that the decision tables
// can be reached through whole hands before the core estimates them. Without fixed values it is the
// Skat engine unchanged.
class TestSkatEngine : public SkatEngine {
 public:
  struct Estimates {
    std::int16_t sureTrumps = 0, probableTrumps = 0;
    std::int16_t sure[4] = {}, sureHigh[4] = {}, probable[4] = {};
  };
  std::int16_t EvaluateHand(EngineSeatBlock& block, std::int32_t trumpSuit, std::int32_t kindFlags,
                            std::int16_t seat, bool full) override;
  void AnalyseTrumps(std::int16_t seat, std::int16_t& sureTricks, std::int16_t& probableTricks,
                     std::int16_t& trumpCount, std::int16_t& rounds) override;
  bool fixed = false;
  // Only the plain-suit estimates are fixed; the trump analysis stays the engine's.
  bool fixedPlainSuits = false;
  Estimates estimates;
};

class SkatEngineTest : public ::testing::Test {
 protected:
  SkatEngineTest();

  // The running game of the engine (trump suit 4 for Grand and Null).
  void Game(std::int32_t flags, std::int32_t trumpSuit = kNoTrumpSuit);
  // Puts the cards into the seat's twelve places and sorts and counts them as the engine does, for the
  // seat game's kind (the running game when none is given).
  void Deal(std::int16_t seat, std::string_view cards);
  // Sets the seat's contract and sorts its hand for it.
  void Contract(std::int16_t seat, std::int32_t trumpSuit, std::int32_t flags);
  EngineSeatBlock& Block(std::int16_t seat) { return engine.image.seats[seat]; }

  SettingsImage settings{};
  TestSkatEngine engine;
};
