// The Skat engine: three seats, ten cards each, one copy of every card. The first level answers the Skat
// constants and rules; the levels above it add the Skat card choice.
#pragma once

#include "engine/trick_engine.h"

class SkatEngineRules : public TrickEngine {
 public:
  // Skat plays by none of the Doppelkopf rules.
  bool IsWithoutNines() override { return false; }
  bool HasCompulsorySolos() override { return false; }
  bool ScoresClubJackCaught() override { return false; }
  bool ScoresFoxCaught() override { return false; }
  bool SecondHerzTenBeatsFirst() override { return false; }
  bool ScoresClubJackLastTrick() override { return false; }
  bool ScoresFoxLastTrick() override { return false; }
  std::int16_t SoloistAlwaysLeads() override { return 0; }
  bool IsHerzTenTrump(const GameKindRecord&) override { return false; }

  std::int16_t MaxHandSize() override { return 12; }
  std::int16_t CardsPerHand() override { return 10; }
  std::int16_t LowestRankCode() override { return kRankSeven; }
  std::int16_t LatePhaseTrick() override { return 8; }  // the first trick of the end phase
  std::int16_t GameFamily() override { return 0; }
  std::int16_t SeatCount() override { return 3; }
  std::int16_t MaskBitsPerSuit() override { return 2; }
  bool HasTwoCopies() override { return false; }
  std::int16_t LargeTrumpClassBound() override { return 9; }
  std::int16_t NextSeat(std::int16_t seat) override {
    return static_cast<std::int16_t>(seat >= 2 ? 0 : seat + 1);
  }
  std::int16_t PreviousSeat(std::int16_t seat) override {
    return static_cast<std::int16_t>(seat <= 0 ? 2 : seat - 1);
  }
};

class SkatEngineLevel2 : public SkatEngineRules {};
class SkatEngineLevel3 : public SkatEngineLevel2 {};
class SkatEngineLevel4 : public SkatEngineLevel3 {};
class SkatEngineLevel5 : public SkatEngineLevel4 {};
class SkatEngine : public SkatEngineLevel5 {};
