// The Schafkopf engine: four seats, one copy of every card, eight cards each (six with the short deck).
// The first level answers the Schafkopf constants from its own settings record besides the Doppelkopf
// rules record of the lower levels; the levels above it add the Schafkopf card choice and scoring.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/four_player_engine.h"

// The engine's reading of the frame's Schafkopf settings block (912 bytes, a file format).
class SchafRulesRecord {
 public:
  static constexpr std::size_t kBytes = 912;
  static constexpr std::size_t kShortDeck = 712;  // "Karten ohne 7/8 (verkürzt)"

  SchafRulesRecord() = default;
  explicit SchafRulesRecord(void* settings) : bytes_(static_cast<std::uint8_t*>(settings)) {}
  bool IsBound() const { return bytes_ != nullptr; }
  std::int16_t ShortDeck() const { return Word(kShortDeck); }

 private:
  std::int16_t Word(std::size_t offset) const {
    if (bytes_ == nullptr || offset + 2 > kBytes) return 0;
    return static_cast<std::int16_t>(bytes_[offset] | (bytes_[offset + 1] << 8));
  }
  std::uint8_t* bytes_ = nullptr;
};

class SchafEngineRules : public FourPlayerEngine {
 public:
  // Keeps the reference to the Schafkopf settings; the controller binds them before the Doppelkopf record.
  virtual void BindSchafRules(const SchafRulesRecord& record) { schafRules = record; }
  virtual bool IsShortDeck() { return schafRules.ShortDeck() != 0; }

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

  SchafRulesRecord schafRules;
};

class SchafEngineLevel2 : public SchafEngineRules {};
class SchafEngineLevel3 : public SchafEngineLevel2 {};
class SchafEngineLevel4 : public SchafEngineLevel3 {};
class SchafEngine : public SchafEngineLevel4 {};
