// Seat knowledge: void likelihoods, cap cards, place counts and timing hints of every seat.
#include "engine/trick_engine.h"

void TrickEngine::ResetTimingHints() {
  for (auto& seat : image.timingHints)
    for (std::int16_t& hint : seat) hint = -1;
}

// Until the knowledge updates are built, nothing is learned from the cards.
void EngineCore::DeriveAllPlaceCounts() {}
void TrickEngine::UpdateVoidKnowledgeAfterCard() {}
void TrickEngine::UpdateTopCardBounds(std::int16_t) {}
float TrickEngine::ProbabilityClassGoesRound(std::int16_t) { return 0.0f; }
