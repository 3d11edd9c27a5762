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

std::int16_t EngineCore::SeatAnnouncementThisTrick(std::int16_t) { return -1; }
bool EngineCore::OpponentsAnnouncedAtLeast(std::int16_t, std::int16_t) { return false; }
std::int16_t EngineCore::SumObservedWords(std::int16_t, std::int16_t) { return 0; }
double EngineCore::RateHandForAnnouncement(std::int16_t, bool) { return 1000.0; }
std::int16_t EngineCore::CountPlainLosers(std::int16_t, std::int16_t& plainCards) {
  plainCards = 0;
  return 0;
}
std::int16_t EngineCore::ChooseReConvention(std::int16_t, double, bool) { return 0; }
bool EngineCore::IsConventionMoment(std::int16_t, std::int16_t) { return false; }
bool EngineCore::MayAnnounceNow(std::int16_t, std::int16_t, std::int16_t) { return false; }
std::int16_t EngineCore::ConventionForSeat(std::int16_t, std::int16_t defaultCode) { return defaultCode; }

std::int16_t TakeHighestCountedCard(std::int16_t& aces, std::int16_t& tens, std::int16_t& koenige) {
  if (aces > 0) {
    --aces;
    return 11;
  }
  if (tens > 0) {
    --tens;
    return 10;
  }
  if (koenige > 0) {
    --koenige;
    return 4;
  }
  return 2;
}

std::int16_t StoreIndexOrNone(std::int16_t& word, std::int16_t lowerBound, std::int16_t value) {
  word = value < lowerBound ? static_cast<std::int16_t>(-1) : value;
  return word;
}
