// Trick-play tests: questions about the current trick and the seats still to play.
// Until these tests are built they answer "no" (false, 0) where the tables give no other default.
#include "engine/trick_engine.h"

std::int16_t EngineRoot::CountSeatsMayHold(std::int16_t) { return -1; }
std::int16_t EngineRoot::TrickPoints(bool) { return 0; }

bool EngineCore::ShouldTakeTrick(std::int16_t, bool) { return false; }
bool EngineCore::FollowDecision(std::int16_t) { return false; }
bool EngineCore::HoldsSureTopCard(std::int16_t) { return false; }
std::int16_t EngineCore::ClassCardPoints(std::int16_t, std::int16_t) { return 0; }

bool TrickEngine::IsPartnerTrumpStrong() { return false; }
std::int16_t TrickEngine::TrumpGradeOfKind(std::int16_t) { return 0; }
std::int16_t TrickEngine::TrumpGrade(std::int16_t) { return 0; }
bool TrickEngine::RateClassRisk(std::int16_t) { return false; }
// No restriction on the Herz 10 until the test is built.
bool TrickEngine::MayPlayHerzTen(std::int16_t, std::int16_t) { return true; }

// Until the trick tests are built: no partner is taken to win the trick, no trump counts as a sure
// winner and no opponent is taken to be still to play.
bool TrickEngine::IsPartnerWinningTrick() { return false; }
std::int16_t TrickEngine::CountSureWinners(std::int16_t, std::int16_t) { return 0; }
bool TrickEngine::IsOpponentStillToPlay() { return false; }
