// Party inference: who plays with whom, and what each side still needs.
// Until the inference is built, no kind fixes the parties and nothing is inferred.
#include "engine/trick_engine.h"

bool EngineRoot::IsSoloKind(std::int32_t, std::int32_t) { return false; }

void EngineCore::CompleteTeamList(bool, std::int16_t*) {}
bool EngineCore::AreTeamsGiven() { return false; }
bool EngineCore::IsHochzeitOpen() { return false; }

bool TrickEngine::InferPartiesAfterCard(std::int16_t) { return false; }
std::int16_t TrickEngine::PointsToNextTarget(std::int16_t) { return 0; }
std::int16_t TrickEngine::TeamListTopAnnouncement(bool) { return -1; }
