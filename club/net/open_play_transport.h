// The club-server transport: the session's NetTransport over ClubConnections. As a client it sends the own
// seat's messages to its server and keeps the state of its one request (a login or a new account) with its
// reply time-out; as the server it answers logins and new accounts through the database server and hands
// the game messages of each logged-in participant to the session. Received messages are dispatched here,
// whatever the program's role: a message acts only when it is whole and exactly what its type asks for,
// a game message only for the participant confirmed on its connection, the database server's messages
// only from the connection that logged in as the database server.
//
// A login the protocol cannot take (a malformed or empty nickname or password, a number other than 0) is
// answered "not found"; refused logins are counted (LoginGuard): a connection is closed after its last, and
// the logins of an address refused often, or past the ten of a minute, are served one a second over all its
// connections. A login asked counts for its address for a minute, whatever becomes of its connection; one
// from a connection the server is closing is dropped. While no database server is logged
// in, a login is answered at once that it is not registered, and so is one the database server leaves
// unanswered for the clients' reply time-out. The database server logs in only from the addresses the
// settings allow, and while one is logged in no other connection takes its place, unless it was asked
// something and said nothing for a minute; its logout closes its connection. Every connection has at most
// one request at the database server at a time (a login or a new account), and an address asks for a few
// new accounts a minute. A game message that names a bidding position outside its table is refused. Nothing
// a peer does is shown in a box or makes a beep: the journal tells it.
//
// The database server's answer names the connection alone: each asked login keeps the nickname it asked
// about, and the answer confirms that login under that name and no other. An answer for no login asked, or a
// second one, is dropped; so is one for a login its peer ended with message 5, which ends a connection's
// logins as a close would (they count for the address until answered). A member's new login with the right
// password takes the place of its old connection, which may have died without a word.
//
// A connection whose participant ends (message 2, message 5, its table closed under it, the host's leave) is
// one that has not logged in again: the connections' time-outs and the bound of its address apply to it. An
// account holds one logged-in connection at most. What each connection was told of the members online
// (message 515) is remembered for the members online only, and only once the note went.
//
// Passwords cross the wire as text (the protocol has no other form): they are never logged or shown.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "club/net/club_connections.h"
#include "club/net/login_guard.h"
#include "club/net/club_session_port.h"
#include "club/net_transport.h"

struct ClubSettings;

enum RequestState : std::uint8_t { kRequestIdle = 0, kRequestWaiting = 1, kRequestAnswered = 2 };

// The answer of the query and the notification operations: the protocol carries none of them.
constexpr std::int16_t kTransportNotSupported = -2;

class OpenPlayTransport : public NetTransport, public ClubReceiver {
 public:
  // `settings` gives the reply time-out and the database server's password.
  OpenPlayTransport(ClubConnections& connections, ClubSettings& settings);
  ~OpenPlayTransport() override;

  // The session the receivers act on; a port of the caller's (a test's) replaces it.
  void BindSession(GameSession* session) override;
  void BindPort(ClubSessionPort* port) { port_ = port; }
  ClubConnections& Connections() { return connections_; }

  // ---- NetTransport.
  std::int16_t State() override { return kTransportConnected; }
  bool IsClientConnected() override { return connections_.IsClientConnected(); }
  bool IsListening() override { return connections_.IsListening(); }
  std::int16_t SendNewGame(std::int32_t seat, std::int16_t flag) override;
  std::int16_t SendLeave(std::int32_t seat) override;
  std::int16_t SendBid(std::int32_t seat, std::int16_t position, std::int16_t value) override;
  std::int16_t SendJoin(const std::string& nickname, const std::string& password) override;
  std::int16_t SendDeclaration(std::int32_t seat, std::int16_t word, std::int16_t card1, std::int16_t card2) override;
  std::int16_t SendCardPlayed(std::int32_t seat, std::int16_t card) override;
  std::int16_t SendContinue(std::int32_t seat) override;
  std::int16_t SendRedeal(std::int32_t seat) override;
  std::int16_t SendSessionCommand(std::int32_t seat, std::int16_t kind, std::int32_t data,
                                  const std::string& text) override;
  std::int16_t Query(std::int16_t code, std::int32_t argument, void*& block) override;
  std::int16_t NotifyTableState(std::int32_t) override { return kTransportNotSupported; }
  std::int16_t NotifyGiveUp(std::int32_t, std::int16_t, std::int16_t) override { return kTransportNotSupported; }
  std::int16_t NotifySeatLeft(std::int32_t, std::int32_t, std::int16_t) override { return kTransportNotSupported; }
  std::int16_t NotifyGameResult(std::int32_t, std::int16_t) override { return kTransportNotSupported; }
  std::int16_t NotifyPairingEnded(std::int32_t) override { return kTransportNotSupported; }
  std::int16_t NotifyTrickWinner(std::int32_t, std::int16_t) override { return kTransportNotSupported; }
  std::int16_t NotifyBid(std::int32_t, std::int16_t, std::int16_t) override { return kTransportNotSupported; }
  std::int16_t NotifyDeclaration(std::int32_t, std::int16_t) override { return kTransportNotSupported; }
  std::int16_t NotifyCardPlayed(std::int32_t, std::int16_t, std::int16_t) override { return kTransportNotSupported; }
  std::int16_t NotifyMessage(std::int32_t, std::int16_t, std::int32_t, const std::string&) override {
    return kTransportNotSupported;
  }
  std::int16_t NotifyContinue(std::int32_t) override { return kTransportNotSupported; }
  bool IsConnectionLive(std::int32_t connection) override;
  std::int16_t SendMemberOnline(std::int32_t connection, std::int32_t account, std::int32_t memberValue,
                                const std::string& nickname) override;

  // ---- The client's request.
  void BeginRequest();
  void EndRequest();
  bool TakeTimeout();
  RequestState RequestStateNow() const { return requestState_; }
  std::int32_t ReplyCode() const { return replyCode_; }
  // Message 12: a new account; begins a request.
  std::int16_t SendAccount(const AccountRequest& request);

  // ---- The server's senders.
  std::int32_t SendLoginAnswer(net::Endpoint endpoint, std::int32_t seat, std::int32_t state);
  std::int32_t SendAccountAnswer(net::Endpoint endpoint, std::int32_t code);
  std::int32_t SendMemberOnlineTo(net::Endpoint endpoint, std::int32_t account, std::int32_t memberValue,
                                  const std::string& nickname);
  // -1 without a database server.
  std::int32_t SendLoginToDatabase(std::int32_t connection, const std::string& nickname, const std::string& password);
  std::int32_t SendAccountToDatabase(std::int32_t connection, const std::string& accountText);

  // ---- ClubReceiver.
  void Receive(const ClubSource& from, const std::uint8_t* bytes, std::size_t size) override;
  void ConnectionLost(std::int32_t connection) override;
  void ServerLost() override;
  void CheckReplyTimeout() override;
  void ServeWaitingLogins() override;
  void DatabaseLost() override;
  Asked AskedOf(std::int32_t connection) override;

  const LoginGuard& Guard() const { return guard_; }
  // The notes of members online the connection is remembered to have been told (one per member).
  std::size_t MembersToldTo(std::int32_t connection) const;
  std::size_t MembersToldInAll() const;

 private:
  // A login (or a database server's) held back by its address's brake.
  struct WaitingLogin {
    std::int32_t connection;
    bool database;
    std::string nickname;
    std::string password;
    std::uint32_t dueMs;
  };

  std::int16_t SendToServer(std::uint32_t type, const std::vector<ClubField>& fields);
  void ReceiveJoin(const ClubSource& from, const ClubFields& f);
  // A login the protocol cannot take: answered "not found" and counted, unless a login waits or is in.
  void RefuseMalformedJoin(const ClubSource& from);
  void ReceiveAccount(const ClubSource& from, const std::string& text);
  void ReceiveDatabaseLogin(const ClubSource& from, const std::string& password);
  void CheckDatabasePassword(std::int32_t connection, const std::string& password);
  // A database login refused (a wrong password, an address the settings do not allow, its address's turns
  // too far ahead): it counts, the connection is closed, the journal says why.
  void RefuseDatabaseLogin(std::int32_t connection, const std::string& why);
  void AskDatabase(std::int32_t connection, const std::string& nickname, const std::string& password);
  // Answers a login on the connection that the server cannot take now ("not registered"); its waiting
  // participant goes, and the journal says why (once per connection and reason).
  void RefuseUnregistered(std::int32_t connection, JournalNote note, const std::string& why);
  // Counts a refused login of the connection; closes it (after its answer) when it was its last.
  void CountRefusal(std::int32_t connection);
  // A refused login of the address, for its brake and for the journal's minute.
  bool CountAddressRefusal(std::int32_t connection, const std::string& address);
  // The connection's request may have ended: its place among its address's connections follows.
  void SettleRequest(std::int32_t connection);
  // After a poll: connections whose participant ended are ones that have not logged in again, and what
  // the connections were told is kept for the members online only. Runs when the transport ended a
  // participant, and every quarter second while members are online (the host's own steps may end them).
  void SettleMembers();
  // A login asked of the database server: it counts for its address until the database server answers it,
  // whatever becomes of its connection (or until the database server goes, or its silence ends the count).
  struct AskedLogin {
    std::int32_t connection;
    std::string address;
    std::string nickname;  // the name it asked about: the answer confirms that login and no other
    std::uint32_t askedMs;
    bool clientAnswered;  // its client was told that it is not registered: the answer came too late
    bool ended;           // its peer ended it (message 5): the answer is dropped
  };
  bool HasAskedLogin(std::int32_t connection) const;
  // The oldest login of the connection at the database server, which its answer is for: taken off the
  // list, its count for its address ends. False when none is there.
  bool TakeAskedLogin(std::int32_t connection, AskedLogin& asked);
  // The database server was asked something at `now` (a login, a new account, or a request it did not take).
  void NoteAsked(std::uint32_t now);
  // It was asked something and has said nothing for a minute.
  bool DatabaseSilent(std::uint32_t now) const;
  // After every poll: the logins and new accounts the database server left unanswered, and its silence.
  void WatchDatabase();
  // The clients' reply time-out (the club settings'), which the server also gives the database server.
  std::uint32_t ReplyMs() const;
  // The connection number of the database server, 0 when none is logged in.
  std::int32_t DatabaseConnection() const;
  enum class Turn { kNow, kLater, kRefused };
  // The login's turn by its address's brake: served now, held back until its turn, or refused.
  Turn TakeTurn(std::int32_t connection, bool database, const std::string& nickname, const std::string& password);
  void ReceiveDatabaseAnswer(const ClubFields& f);
  // Message 5: the peer says its own connection was lost.
  void ReceiveConnectionLost(const ClubSource& from);
  // The old connection of a member who logged in again on `replacing` is closed, its participant gone.
  void GiveUpConnection(std::int32_t old, std::int32_t replacing);
  void ReceiveGameMessage(const ClubSource& from, const ParsedClubMessage& m);
  void Answered(std::int32_t code);

  ClubConnections& connections_;
  ClubSettings& settings_;
  std::unique_ptr<ClubSessionPort> sessionPort_;
  ClubSessionPort* port_ = nullptr;

  RequestState requestState_ = kRequestIdle;
  bool timedOut_ = false;
  std::int32_t replyCode_ = 0;
  std::int32_t secondReply_ = 0;
  std::uint32_t requestTimeMs_ = 0;

  LoginGuard guard_;
  std::vector<WaitingLogin> waitingLogins_;  // at most one per connection
  // The connections whose new account is at the database server: when it was asked, and whether the clients'
  // reply time-out has passed since (the client has given up; the connection keeps its place no longer).
  struct AskedAccount {
    std::uint32_t askedMs;
    bool late;
  };
  std::map<std::int32_t, AskedAccount> accountsAsked_;
  std::deque<AskedLogin> loginsAsked_;       // in the order asked
  // What each connection was told of the members online (message 515), by account.
  struct ToldMember {
    std::int32_t memberValue;
    std::string nickname;
  };
  std::map<std::int32_t, std::map<std::int32_t, ToldMember>> membersTold_;
  // The accounts online as the last settling saw them (sorted); whether a participant may have ended since,
  // and when the members were last looked at.
  std::vector<std::int32_t> accountsSeen_;
  bool membersChanged_ = false;
  std::uint32_t membersLookedAtMs_ = 0;
  // Since when the database server owes an answer: it was asked something then and has said nothing since.
  bool databaseOwes_ = false;
  std::uint32_t databaseOwesSinceMs_ = 0;
};
