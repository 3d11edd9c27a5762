// Position analysis and the observers around every card.
// Until they are built, the observers do nothing and taking a plain lead with a trump is worth nothing.
#include "engine/trick_engine.h"

void EngineCore::CheckAnnouncementTiming(std::int16_t) {}
void EngineCore::ObserveAnnouncement(std::int16_t, std::int16_t) {}
void EngineCore::EvaluateTrickAfterCard(std::int16_t) {}

std::int16_t TrickEngine::TrumpTakeIncentive(std::int16_t, bool) { return 0; }
