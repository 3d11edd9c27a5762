// Announcements and their conventions.
// Until they are built, no announcement can be made and no cards are counted for the deadlines.
#include "engine/engine_core.h"

std::int16_t EngineCore::CardsLeftInHand(std::int16_t, std::int16_t) { return 0; }

bool EngineCore::CanAnnounceNow(std::int16_t, std::int16_t, bool& lastMoment) {
  lastMoment = false;
  return false;
}

bool EngineCore::IsAnnouncementOpen(bool, std::int16_t) { return false; }
bool EngineCore::MakeAnnouncement(std::int16_t, std::int16_t) { return false; }

bool EngineCore::NextPossibleAnnouncement(std::int16_t, std::int16_t& level) {
  level = -1;
  return false;
}

// Until the conventions are built: the opening state stays, the situation is rated at no points and no
// convention is chosen.
void EngineCore::UpdateOpeningState(std::int16_t) {}
std::int16_t EngineCore::RateAnnouncementSituation(std::int16_t) { return 0; }
std::int16_t EngineCore::ChooseReConventionFolded(std::int16_t, double, bool) { return 0; }
