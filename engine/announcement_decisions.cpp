// Announcement decisions of the computer seats. Until they are built, no computer seat announces.
#include "engine/engine_core.h"

bool EngineCore::DecideAnnouncementForSeat(std::int16_t, bool& wait) {
  wait = false;
  return false;
}
