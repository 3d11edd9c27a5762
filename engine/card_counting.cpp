// Card counting and trump analysis against a seat.
#include "engine/engine_core.h"

// The root level counts no open seats and analyses no trumps; the core level's counting replaces these.
std::int16_t EngineRoot::CountOpenSeats(const std::int16_t*, std::int16_t, std::int16_t, std::int16_t) {
  return 0;
}

void EngineRoot::AnalyseTrumps(std::int16_t, std::int16_t& sureTricks, std::int16_t& probableTricks,
                               std::int16_t& trumpCount, std::int16_t& rounds) {
  sureTricks = probableTricks = trumpCount = rounds = 0;
}

std::int16_t EngineRoot::KindValue(std::int16_t, std::int16_t, std::int16_t, std::int16_t) { return 0; }

// Until card counting is built: nothing is counted as out.
std::int16_t EngineCore::CountOutstandingOfClass(std::int16_t) { return 0; }
