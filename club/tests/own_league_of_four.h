// A Doppelkopf league of four that the own player ("Anna") has joined, started as the person starts it: the
// session's tests and the tables' tests begin their leagues of four this way.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "club/four_player_league.h"
#include "club/league_session.h"
#include "frame/game_settings.h"
#include "frame/session_state.h"
#include "frame/settings_image.h"

// A league of `players` participants, two games a pairing, on the run's settings; the own seat is noted.
inline void StartOwnDokoLeague(LeagueSession& session, SessionView* view, std::int16_t players) {
  SessionState& s = *GlobalSessionState;
  s.sessionMode = kLeague;
  s.leagueParticipants = players;
  s.gamesPerPairing = 2;
  s.serverMode = 1;
  session.Init(nullptr, &s, GlobalDokoSettings, GlobalSchafSettings, view);
  session.SetGameKind(kKindDoko);
  session.ResetSession();
  std::int32_t p = -1;
  ASSERT_EQ(session.Join(0, "Anna", p, 1, 0, true), kJoined);
  session.ownSeat = static_cast<std::int16_t>(p);
  session.Start(true);
}
