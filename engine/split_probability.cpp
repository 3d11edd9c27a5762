// Split probabilities: how the cards of a class still out are shared among the other seats.
#include "engine/engine_root.h"

float EngineRoot::SplitProbabilityStub(std::int16_t, std::int16_t, std::int16_t, std::int16_t) {
  return -1.0f;
}

// Until the split-probability tables are built these answer no chance at all.
float EngineRoot::SplitProbability2(std::int16_t, std::int16_t) { return 0.0f; }
float EngineRoot::SplitProbability2Sum(std::int16_t, std::int16_t) { return 0.0f; }
float EngineRoot::SplitProbability3(std::int16_t, std::int16_t) { return 0.0f; }
