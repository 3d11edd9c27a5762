// A Doppelkopf table for the tests of the engine's judgements (trick tests, announcements, hand
// evaluation): a plain trick-level engine, hands dealt from text, cards laid into the current trick or
// marked as played without a trick, and the position analysis's partners and opponents set by hand.
#pragma once

#include "engine/tests/table_fixture.h"

class JudgementTest : public EngineTableTest<TrickEngine> {
 protected:
  void SetUp() override {
    EngineTableTest::SetUp();
    engine.image.declarerSeat = -1;
    for (int s = 0; s < kMaxSeats; ++s) SetStrength(s, kNormal);
  }

  void Kind(std::int32_t flags, std::int32_t trumpSuit) { engine.image.gameKind = {trumpSuit, flags}; }
  void ClearPlayed() {
    for (std::int16_t& mask : engine.image.playedMasks) mask = 0;
  }
};
