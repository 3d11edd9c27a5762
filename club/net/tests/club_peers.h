// Peers of the club protocol in one test process over loopback (127.0.0.1, the port the system chooses):
// a club server with its game session, a stand-in for the database server, clients with sessions of
// their own. Each peer has its own connections and network thread; the test polls them all.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "club/game_session.h"
#include "club/net/club_connections.h"
#include "club/net/open_play_transport.h"
#include "club/settings/club_server_role.h"
#include "club/settings/club_settings.h"

// The bound of a test's waits on its peers over loopback (a connection's accept byte, a state that polls
// bring). What the tests wait for comes in milliseconds; the bound is for a machine so busy that a thread
// waits seconds for a processor, and a run that passes never reaches it.
constexpr std::uint32_t kLoopbackWaitMs = 20000;
constexpr std::uint32_t kPollUntilMs = 30000;

// A transport that also notes the type of every message it receives.
class TappedTransport : public OpenPlayTransport {
 public:
  using OpenPlayTransport::OpenPlayTransport;
  void Receive(const ClubSource& from, const std::uint8_t* bytes, std::size_t size) override;
  int Count(std::uint32_t type) const;
  bool Saw(std::uint32_t type, const std::string& text) const;
  std::vector<std::pair<std::uint32_t, std::string>> received;
};

struct ServerPeer {
  ServerPeer();
  ~ServerPeer();
  // Listens (the settings' port 0: the system chooses one) with the session in club-server mode.
  bool Start(std::int32_t maximumConnections = 10);
  std::uint16_t Port() { return connections.ListeningPort(); }
  ClubSettings settings;
  ClubConnections connections;
  GameSession session;
  TappedTransport* transport = nullptr;  // the session's
  ClubServerRole role{connections, settings};
};

struct ClientPeer {
  ClientPeer();
  ~ClientPeer();
  net::Error Connect(std::uint16_t port);
  ClubSettings settings;
  ClubConnections connections;
  GameSession session;
  TappedTransport* transport = nullptr;  // the session's
};

// The database server's stand-in: it logs in to the club server and answers logins by a table of
// accounts (nickname -> password, identifier, answer after "Y") and every new account with "Y".
class DatabasePeer : public ClubReceiver {
 public:
  struct Account {
    std::string password;
    std::int32_t id;
    std::string answer;  // "YP1234": what follows the verdict letter
  };
  DatabasePeer();
  ~DatabasePeer() override;
  net::Error Connect(std::uint16_t port, const std::string& password);

  void Receive(const ClubSource& from, const std::uint8_t* bytes, std::size_t size) override;
  void ConnectionLost(std::int32_t) override {}
  void ServerLost() override { lost = true; }
  void CheckReplyTimeout() override {}

  ClubConnections connections;
  std::map<std::string, Account> accounts;
  std::vector<std::string> received;  // the texts of 2500 and 2501, as they came
  bool lost = false;
};

// Polls every peer until `done` holds (kPollUntilMs at most, in real time); false when the time ran out.
bool PollUntil(const std::vector<ClubConnections*>& peers, const std::function<bool()>& done);
// Polls every peer for a while longer (for what must not happen).
void PollAWhile(const std::vector<ClubConnections*>& peers, int polls = 20);
