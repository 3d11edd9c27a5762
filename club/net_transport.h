// The session's side of the network: its state, the messages of the own seat's steps at a club table, the
// queries of a client, and the notifications of remote seats. This base has no connection: it answers -1
// to every operation and state 0; the club-server transport overrides what it carries.
#pragma once

#include <cstdint>
#include <string>

class GameSession;

// The state of a transport with a club-server connection up.
constexpr std::int16_t kTransportConnected = 2;
constexpr std::int16_t kTransportNotCarried = -1;

class NetTransport {
 public:
  virtual ~NetTransport() = default;

  virtual void BindSession(GameSession* session) { session_ = session; }
  // 2 while a club-server connection is up.
  virtual std::int16_t State() { return 0; }
  virtual bool IsClientConnected() { return false; }
  virtual bool IsListening() { return false; }

  // The own seat's steps (message types 1, 2, 3, 4, 6, 7, 8, 9, 10).
  virtual std::int16_t SendNewGame(std::int32_t seat, std::int16_t flag) { return kTransportNotCarried; }
  virtual std::int16_t SendLeave(std::int32_t seat) { return kTransportNotCarried; }
  virtual std::int16_t SendBid(std::int32_t seat, std::int16_t position, std::int16_t value) { return kTransportNotCarried; }
  virtual std::int16_t SendJoin(const std::string& nickname, const std::string& password) { return kTransportNotCarried; }
  virtual std::int16_t SendDeclaration(std::int32_t seat, std::int16_t word, std::int16_t card1, std::int16_t card2) {
    return kTransportNotCarried;
  }
  virtual std::int16_t SendCardPlayed(std::int32_t seat, std::int16_t card) { return kTransportNotCarried; }
  virtual std::int16_t SendContinue(std::int32_t seat) { return kTransportNotCarried; }
  virtual std::int16_t SendRedeal(std::int32_t seat) { return kTransportNotCarried; }
  // Kinds 1 and 3 carry a yes (data 1) or no, kind 6 the text.
  virtual std::int16_t SendSessionCommand(std::int32_t seat, std::int16_t kind, std::int32_t data,
                                          const std::string& text = {}) {
    return kTransportNotCarried;
  }
  // The club server's side: whether the connection of that number is still among the server's, and the
  // message that tells one member about another who is online.
  virtual bool IsConnectionLive(std::int32_t connection) { return false; }
  virtual std::int16_t SendMemberOnline(std::int32_t connection, std::int32_t account, std::int32_t memberValue,
                                        const std::string& nickname) {
    return kTransportNotCarried;
  }

  // A client's query (codes 1 session info, 2 table score list, 3 standings, 4 game-day results, 5
  // schedule, 6 participants): the block, or none.
  virtual std::int16_t Query(std::int16_t code, std::int32_t argument, void*& block) {
    block = nullptr;
    return kTransportNotCarried;
  }

  // The notifications of a remote seat, by its connection.
  virtual std::int16_t NotifyTableState(std::int32_t connection) { return kTransportNotCarried; }
  virtual std::int16_t NotifyGiveUp(std::int32_t connection, std::int16_t seat, std::int16_t flag) {
    return kTransportNotCarried;
  }
  virtual std::int16_t NotifySeatLeft(std::int32_t connection, std::int32_t participant, std::int16_t seat) {
    return kTransportNotCarried;
  }
  virtual std::int16_t NotifyGameResult(std::int32_t connection, std::int16_t seat) { return kTransportNotCarried; }
  virtual std::int16_t NotifyPairingEnded(std::int32_t connection) { return kTransportNotCarried; }
  virtual std::int16_t NotifyTrickWinner(std::int32_t connection, std::int16_t seat) { return kTransportNotCarried; }
  virtual std::int16_t NotifyBid(std::int32_t connection, std::int16_t seat, std::int16_t value) {
    return kTransportNotCarried;
  }
  virtual std::int16_t NotifyDeclaration(std::int32_t connection, std::int16_t seat) { return kTransportNotCarried; }
  virtual std::int16_t NotifyCardPlayed(std::int32_t connection, std::int16_t seat, std::int16_t card) {
    return kTransportNotCarried;
  }
  virtual std::int16_t NotifyMessage(std::int32_t connection, std::int16_t kind, std::int32_t data,
                                     const std::string& text) {
    return kTransportNotCarried;
  }
  virtual std::int16_t NotifyContinue(std::int32_t connection) { return kTransportNotCarried; }

 protected:
  GameSession* session_ = nullptr;
};
