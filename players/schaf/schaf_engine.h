// The Schafkopf engine: four seats, one copy of every card, eight cards each (six with the short deck).
// The first level answers the Schafkopf constants from its own settings record besides the Doppelkopf
// rules record of the lower levels; the levels above it add the Schafkopf card choice and scoring.
#pragma once

#include <cstdint>

#include "engine/four_player_engine.h"
#include "frame/settings_records.h"

class SchafEngineRules : public FourPlayerEngine {
 public:
  // Keeps the reference to the Schafkopf settings; the controller binds them before the Doppelkopf record.
  virtual void BindSchafRules(SchafSettings* settings) { schafRules = settings; }
  virtual bool IsShortDeck() { return schafRules != nullptr && schafRules->shortDeck != 0; }

  bool IsWithoutNines() override { return IsShortDeck(); }
  bool ScoresClubJackCaught() override { return false; }
  bool SecondHerzTenBeatsFirst() override { return false; }
  bool ScoresClubJackLastTrick() override { return false; }
  bool ScoresFoxLastTrick() override { return false; }
  bool IsHerzTenTrump(const GameKindRecord&) override { return false; }

  std::int16_t MaxHandSize() override { return 8; }
  std::int16_t CardsPerHand() override { return IsShortDeck() ? 6 : 8; }
  std::int16_t LowestRankCode() override { return IsShortDeck() ? kRankNine : kRankSeven; }
  std::int16_t LatePhaseTrick() override { return 5; }
  std::int16_t GameFamily() override { return 2; }
  bool HasTwoCopies() override { return false; }
  // Card points of the 240-point deck halved for the 120-point deck (rounding toward zero), plus one.
  std::int16_t ScalePointThreshold(std::int16_t points) override {
    return static_cast<std::int16_t>(points / 2 + 1);
  }
  std::int16_t LargeTrumpClassBound() override { return 9; }

  SchafSettings* schafRules = nullptr;  // the frame's record; the engine never frees it
};

class SchafEngineLevel2 : public SchafEngineRules {};
class SchafEngineLevel3 : public SchafEngineLevel2 {};
class SchafEngineLevel4 : public SchafEngineLevel3 {};
class SchafEngine : public SchafEngineLevel4 {};
