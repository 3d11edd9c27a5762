// Discard strategies of a seat that cannot follow. The per-game rules answer false (no card played) at
// this level; until the strategies are built, none of the others plays a card either.
#include "engine/trick_engine.h"

bool TrickEngine::GameDiscardRule(std::int16_t, std::int16_t) { return false; }
bool TrickEngine::GameFollowRule(std::int16_t) { return false; }

bool TrickEngine::ChoosePlainCard(std::int16_t, bool) { return false; }
bool TrickEngine::DiscardCardOfRank(std::int16_t, std::int16_t, bool) { return false; }
bool TrickEngine::DiscardTenOrAce(std::int16_t) { return false; }
bool TrickEngine::GiveFullCardToPartner(std::int16_t) { return false; }
bool TrickEngine::ChooseDiscardSuit(std::int16_t, bool) { return false; }
bool TrickEngine::DiscardTopOfPlainSuit(std::int16_t, bool) { return false; }
bool TrickEngine::DiscardForPartner(std::int16_t) { return false; }
bool TrickEngine::ChooseDiscard(std::int16_t) { return false; }
