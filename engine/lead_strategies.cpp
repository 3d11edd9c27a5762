// Lead strategies. Until they are built, no lead rule plays a card and no sure trumps are counted.
#include "engine/trick_engine.h"

void EngineCore::CountSureTrumps(std::int16_t, std::int16_t, std::int16_t& ownSure,
                                 std::int16_t& partnerSure) {
  ownSure = partnerSure = 0;
}

bool TrickEngine::LeadMiddleTrump(std::int16_t, bool, bool) { return false; }
bool TrickEngine::PlayPartnerCard(std::int16_t) { return false; }
bool TrickEngine::LeadUnderAce(std::int16_t, bool) { return false; }
bool TrickEngine::LeadUnderTen(std::int16_t) { return false; }
bool TrickEngine::LeadSuitPartnerLacks(std::int16_t) { return false; }
bool TrickEngine::LeadSuitLikelyToGoRound() { return false; }
bool TrickEngine::LeadLowCard() { return false; }
