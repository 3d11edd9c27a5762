/*
 * Keeps the current session link, which is never null because g_none stands in for it.
 */
#include "club/game_session_link.h"

namespace {

GameSessionLink g_none;
GameSessionLink* g_link = &g_none;

}  // namespace

std::uint8_t PlayActivity = 0;

GameSessionLink& TheGameSession() { return *g_link; }

void InstallGameSessionLink(GameSessionLink* link) { g_link = link != nullptr ? link : &g_none; }
