// Four-player game choice.
// Until it is built, a hand's kind record stays as it is and suits are not counted (-1).
#include "engine/engine_core.h"

void EngineCore::EvaluateGameKinds(std::int16_t, EngineSeatBlock&, bool) {}

void EngineCore::CountSuitsAndAcesOfRecord(const EngineSeatBlock&, const GameKindRecord&, std::int16_t& suits,
                                           std::int16_t& suitsWithAce) {
  suits = suitsWithAce = -1;
}

void EngineCore::CountSuitsAndAces(std::int16_t, std::int16_t& suits, std::int16_t& suitsWithAce) {
  suits = suitsWithAce = -1;
}
