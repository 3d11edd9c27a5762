// Trump take moves. Until they are built, no trump move plays a card.
#include "engine/trick_engine.h"

bool EngineRoot::PlayTopValueTrump(std::int16_t, bool) { return false; }

bool TrickEngine::PlayHerzTenOfTwoTrumps(std::int16_t) { return false; }
bool TrickEngine::TrumpTrick(std::int16_t, std::int16_t, bool) { return false; }
bool TrickEngine::TrumpTrickPlain(std::int16_t, std::int16_t) { return false; }
bool TrickEngine::TakeBecauseWeWin(std::int16_t, std::int16_t) { return false; }
bool TrickEngine::PlayCheaperOfLastTwoTrumps(std::int16_t, std::int16_t) { return false; }
bool TrickEngine::PlayTopValueTrumpThird(std::int16_t, std::int16_t) { return false; }
bool TrickEngine::PlayTopTrumpBeforeTwin(std::int16_t) { return false; }
bool TrickEngine::TakeWithSureTrumps(std::int16_t, std::int16_t) { return false; }
