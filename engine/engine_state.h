// Everything of an engine that play changes: its image, the fields kept beside it and the contents of its
// move logs. Saved before a look-ahead plays on the real game and put back byte for byte afterwards; the
// bindings (settings, rules) and the move-log blocks themselves stay with the engine. A game level with
// fields of its own keeps them beside this record.
#pragma once

#include <cstdint>

#include "engine/engine_core.h"

struct EngineState {
  EngineImage image;
  EngineSeatBlock scratchBlock;
  PositionAnalysis positionAnalysis;
  std::int32_t lastAnnouncementTicks;
  std::int16_t lastAnnouncementSeat;
  std::uint8_t trickFlagA;
  std::int32_t choiceTick;
  std::uint8_t trickFlagB;
  std::int16_t trialMode;
  std::int16_t trialPlace;
  std::int16_t trialReason;
  std::int16_t announcementAsked[kMaxSeats];
  std::int16_t sauAnnouncer;
  std::int16_t supersauAnnouncer;
  TrickRecord previousTricks[kMaxTricks];
  std::int16_t thinkingTimeSkipSeat;
  std::int16_t coreWord;
  bool hasLog[kMaxSeats];
  MoveLog logs[kMaxSeats];
};

void CaptureEngineState(const EngineCore& engine, EngineState& state);
// The image's move-log tokens keep naming the engine's own blocks.
void PutBackEngineState(const EngineState& state, EngineCore& engine);
