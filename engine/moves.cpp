// Elementary moves: each plays one card with its reason code and answers true, or plays nothing.
// Until they are built, no move plays a card and the card signal leaves the chosen card alone.
#include "engine/trick_engine.h"

bool TrickEngine::CanSpareTrump(std::int16_t, std::int16_t, std::int16_t, std::int16_t) { return false; }

bool TrickEngine::PlayLowestOfSelection(std::int16_t, std::int16_t, const std::int16_t*,
                                        const std::int16_t*) {
  return false;
}

bool TrickEngine::PlayHighestOfSelection(std::int16_t, std::int16_t, const std::int16_t*,
                                         const std::int16_t*) {
  return false;
}

bool TrickEngine::PlaySafestPlainCard(std::int16_t, bool) { return false; }

void TrickEngine::ShowPartnerCard(std::int16_t, std::int16_t&, std::int16_t&) {}
