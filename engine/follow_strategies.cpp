// Follow and take strategies. Until they are built, no follow rule plays a card.
#include "engine/trick_engine.h"

bool TrickEngine::PlayTenOrAce(std::int16_t, std::int16_t, std::int16_t) { return false; }
bool TrickEngine::TakeWithSureCard(std::int16_t, std::int16_t, std::int16_t) { return false; }
bool TrickEngine::TakeTrickSensibly(std::int16_t, std::int16_t) { return false; }
bool TrickEngine::TryToTakeTrick(std::int16_t, std::int16_t, std::int16_t) { return false; }
bool TrickEngine::PlaySecondHighestInLongSuit(std::int16_t, std::int16_t) { return false; }
bool TrickEngine::ShowReWhenTrumpWeak(std::int16_t, std::int16_t) { return false; }
bool TrickEngine::FollowStrategy(std::int16_t, std::int16_t) { return false; }
bool TrickEngine::FollowStrategyGuarded(std::int16_t, std::int16_t, bool) { return false; }
bool TrickEngine::TakeTrickForAces(std::int16_t, std::int16_t) { return false; }
bool TrickEngine::RuffRiskySuit(std::int16_t, std::int16_t) { return false; }
bool TrickEngine::PlayLastTrumps(std::int16_t) { return false; }
bool TrickEngine::PlayLastTrump(std::int16_t, std::int16_t) { return false; }
bool TrickEngine::PartnerHoldsTopTrump() { return false; }
bool TrickEngine::CanPartnerTakeFullCard(std::int16_t, std::int16_t) { return false; }
bool TrickEngine::TakeWithJointSureTrumps(std::int16_t, std::int16_t, std::int16_t) { return false; }
