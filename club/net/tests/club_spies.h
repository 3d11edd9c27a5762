// The club transport without sockets: connections whose sends are recorded and whose nodes the test
// queues itself, and a session port that records every call it gets.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "club/net/club_connections.h"
#include "club/net/club_session_port.h"
#include "club/net/open_play_transport.h"
#include "club/settings/club_settings.h"

class SpyPort : public ClubSessionPort {
 public:
  std::int32_t ConfirmedParticipant(std::int32_t connection) override {
    auto it = confirmed.find(connection);
    return it != confirmed.end() ? it->second : -1;
  }
  bool LoginWaiting(std::int32_t connection) override { return waiting.count(connection) != 0; }
  bool TakesLogins() override { return takesLogins; }
  std::int16_t Join(const std::string& nickname, std::int32_t connection) override;
  std::int32_t ConfirmLogin(std::int16_t& state, std::int32_t connection, std::int32_t account, bool pFlag,
                            std::int32_t memberValue, const std::string& nickname) override;
  std::int32_t ConnectionOfAccount(std::int32_t, std::int32_t) override { return 0; }
  void DropLogin(std::int32_t connection) override {
    Call("drop", {connection});
    waiting.erase(connection);
  }
  void MembersOnline(std::vector<std::pair<std::int32_t, std::int32_t>>& members) override {
    members.clear();
    for (const auto& [connection, participant] : confirmed) members.emplace_back(connection, participant);
  }
  void ConnectionLost(std::int32_t connection) override {
    Call("lost", {connection});
    waiting.erase(connection);
    confirmed.erase(connection);
  }
  void OnLoginAnswer(std::int16_t seat, std::int16_t state) override { Call("answer", {seat, state}); }
  void ServerEnded() override { Call("ended", {}); }
  void NewGame(std::int32_t p, bool flag) override { Call("newgame", {p, flag}); }
  void RemoveParticipant(std::int32_t p) override { Call("leave", {p}); }
  void Bid(std::int32_t p, std::int16_t position, std::int16_t value) override { Call("bid", {p, position, value}); }
  void Declare(std::int32_t p, std::int32_t word, std::int16_t c1, std::int16_t c2) override {
    Call("declare", {p, word, c1, c2});
  }
  void PlayCard(std::int32_t p, std::int16_t card) override { Call("card", {p, card}); }
  void Continue(std::int32_t p) override { Call("continue", {p}); }
  void Redeal(std::int32_t p) override { Call("redeal", {p}); }
  void SessionCommand(std::int32_t p, std::int16_t kind, std::int32_t data, const std::string& text) override {
    Call("command", {p, kind, data}, text);
  }

  void Call(const std::string& what, std::initializer_list<long> values, const std::string& text = {});

  std::map<std::int32_t, std::int32_t> confirmed;  // connection -> participant
  std::map<std::int32_t, bool> waiting;
  bool takesLogins = true;
  std::int32_t confirmSeat = 4;
  std::vector<std::string> calls;
};

// Connections whose messages go nowhere but into `sent`.
class RecordingConnections : public ClubConnections {
 public:
  struct Sent {
    net::Endpoint endpoint;
    std::uint32_t type;
    std::string text;
  };
  std::vector<Sent> sent;
  bool refuseSends = false;  // every send fails, as to a peer that does not read
  std::set<net::Endpoint> endedPeers;  // peers that closed: sends to them fail, as to a peer that is gone

  // A connection accepted as if from the network thread (from this machine unless said): its number (the
  // next) once polled.
  void Accept(net::Endpoint endpoint, const std::string& address = "127.0.0.1");
  // A message arriving on that connection (or on the client endpoint, or as a datagram).
  void Arrive(net::Endpoint endpoint, const std::string& bytes, bool client = false,
              net::Event event = net::kStreamData);
  void Die(net::Endpoint endpoint, bool client = false);
  // A server-side connection the network layer ended for what it did (net::kOversized, net::kStalled).
  void Die(net::Endpoint endpoint, net::Error why);
  // A message as a formatter makes it.
  static std::string Bytes(std::uint32_t type, const std::vector<ClubField>& fields, bool escape = true);

 protected:
  std::int32_t Transmit(net::Endpoint endpoint, const std::uint8_t* bytes, std::uint16_t length,
                        const std::uint64_t* key) override;
  bool PeerEnded(net::Endpoint endpoint) override { return endedPeers.count(endpoint) != 0; }

 private:
  std::map<net::Endpoint, ConnectionRecord*> records_;
};

// A transport on recording connections with a spy port, as a server with the database server on endpoint
// kDatabase logged in (unless told otherwise).
struct SpiedTransport {
  explicit SpiedTransport(bool withDatabase = true);
  ClubSettings settings;
  RecordingConnections connections;
  SpyPort port;
  OpenPlayTransport transport{connections, settings};
  static constexpr net::Endpoint kDatabase = 900;
};
