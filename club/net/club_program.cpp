/*
 * Hands a game session its club transport and keeps non-owning pointers to both for later lookup.
 */
#include "club/net/club_program.h"

#include <memory>

#include "club/game_session.h"
#include "club/net/open_play_transport.h"
#include "club/settings/club_server_role.h"
#include "club/settings/club_settings.h"

namespace {

OpenPlayTransport* transport = nullptr;
GameSession* session = nullptr;

}  // namespace

OpenPlayTransport* InstallClubTransport(GameSession& s) {
  auto made = std::make_unique<OpenPlayTransport>(TheClubConnections(), TheClubSettings());
  // Taken before the move below empties `made`; from then on the session owns the transport.
  transport = made.get();
  session = &s;
  s.SetTransport(std::move(made));
  TheClubServerRole().BindSession(&s);
  return transport;
}

OpenPlayTransport* TheClubTransport() { return transport; }
GameSession* TheClubSession() { return session; }
