// The program's club server and client: one transport over the program's connections and club settings,
// owned by the game session, and the server role bound to that session.
#pragma once

class GameSession;
class OpenPlayTransport;

// Gives the session the club transport and binds the server role to it.
OpenPlayTransport* InstallClubTransport(GameSession& session);
// None before the installation.
OpenPlayTransport* TheClubTransport();
GameSession* TheClubSession();
