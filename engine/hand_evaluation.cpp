// Hand evaluation: trick estimates per class and the quality class of a hand for each solo kind.
// Until the evaluation is built, nothing is estimated and no solo is playable (quality class 0).
#include "engine/engine_root.h"

std::int16_t EngineRoot::EvaluateHand(EngineSeatBlock&, std::int32_t, std::int32_t, std::int16_t, bool) {
  return 0;
}

std::int16_t EngineRoot::AdjustTrickEstimate(std::int16_t estimate, std::int16_t, std::int16_t,
                                             const EngineSeatBlock&, std::int16_t) {
  return estimate;
}

void EngineRoot::EstimateClassTricks(const std::uint8_t*, std::int16_t, const std::int16_t*,
                                     TrickEstimate& out, const EngineSeatBlock&, std::int32_t, std::int32_t,
                                     std::int16_t) {
  out = TrickEstimate{};
}

std::int16_t EngineRoot::RateOneRankSolo(std::int16_t, std::int16_t, EngineSeatBlock&, const GameKindRecord&,
                                         bool, std::int16_t) {
  return 0;
}

std::int16_t EngineRoot::RateTwoRankSolo(std::int16_t, std::int16_t, std::int16_t, std::int16_t,
                                         EngineSeatBlock&, const GameKindRecord&, bool, std::int16_t) {
  return 0;
}

std::int16_t EngineRoot::RateThreeRankSolo(EngineSeatBlock&, const GameKindRecord&, bool, std::int16_t) {
  return 0;
}

std::int16_t EngineRoot::RateSuitSolo(EngineSeatBlock&, const GameKindRecord&, bool, std::int16_t) {
  return 0;
}

std::int16_t EngineRoot::RatePureSuitSolo(EngineSeatBlock&, const GameKindRecord&, bool, std::int16_t) {
  return 0;
}

std::int16_t EngineRoot::RateRankSuitSolo(std::int16_t, std::int16_t, EngineSeatBlock&, const GameKindRecord&,
                                          bool, std::int16_t) {
  return 0;
}

std::int16_t EngineRoot::RateNoTrumpKind(EngineSeatBlock&, const GameKindRecord&, std::int16_t,
                                         std::int16_t) {
  return 0;
}
