// The hooks through which the game levels run a game. They do nothing at the trick level; each game
// level overrides those it needs.
#include "engine/trick_engine.h"

void TrickEngine::ForceSolo(std::int16_t) {}
void TrickEngine::BeginSeatTurn(std::int16_t) {}
void TrickEngine::ChooseAndPlayCard(std::int16_t, bool&) {}
void TrickEngine::SetUpGame(std::int16_t, bool, bool) {}
void TrickEngine::CompleteTrick(bool&) {}
void TrickEngine::AddScoreItem(GameScoreRecord&, std::int16_t, std::int16_t) {}
void TrickEngine::ScoreGame(GameScoreRecord&) {}
void TrickEngine::StartGame(std::int16_t, bool, bool, std::int16_t) {}
