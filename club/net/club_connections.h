// The connections of the club server and its clients over our own network layer: the listening endpoint
// of the server role, the one client endpoint of the client role, the server's accepted connections, the
// callback that runs on the network thread, the queue that hands what arrived to the main thread, and the
// poll of the main thread that takes it in arrival order.
//
// One ClubConnections is one peer: the program has one (TheClubConnections), a test may hold a server, a
// database server and several clients in one process. Everything but the callback and the queue belongs
// to the thread that polls.
//
// Peers are strangers. The queue holds a bounded number of each connection's messages (club_limits.h): a
// connection that sends more is closed. A server's connection that has not logged in is closed when it
// idles or takes too long to log in, and one that does not take what it is sent is closed too. Each such
// close is journalled once (`journal`).
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "club/net/club_limits.h"
#include "club/protocol/club_protocol.h"
#include "platform/net/net_library.h"

struct ClubSettings;

// The list of the network's alerts (the connections' and the transport's).
inline constexpr int kNetworkTextList = 1400;

// Why an endpoint died, besides the layer's reasons (net::kOversized, net::kStalled): it sent more than the
// queue holds of one connection.
constexpr net::Error kQueueOverflow = -4988;

// The messages of one connection on the queue: the network thread adds, the main thread takes.
struct QueuedShare {
  std::atomic<std::int32_t> messages{0};
  std::atomic<std::int64_t> bytes{0};
  std::atomic<bool> overflowed{false};
};

// One connection the server accepted.
struct ConnectionRecord {
  std::int32_t number = 0;  // from the counter that starts at 1 with the server
  std::string name = "mr. untitled";
  net::Endpoint endpoint = net::kNoEndpoint;
  bool closing = false;
  bool dead = false;
  // What the server watches of the connection (main thread).
  std::string address;              // the peer's IPv4 address
  std::uint32_t acceptedMs = 0;     // when it was linked
  std::uint32_t lastMessageMs = 0;  // when its last message came
  bool loggedIn = false;            // a login was confirmed on it, or it is the database server's
  bool journalled = false;          // the journal told why it was closed
  QueuedShare queued;
};

// One event of the network thread, or one message that arrived with it.
struct NetMessageNode {
  net::Endpoint endpoint = net::kNoEndpoint;
  ConnectionRecord* record = nullptr;  // a server-side connection's; none for the listener and the client
  bool client = false;                 // the client endpoint's
  net::Event event = net::kStreamData;
  net::Error result = net::kOk;     // why an endpoint died
  std::vector<std::uint8_t> bytes;  // a message: its type and what follows
};

// Where a message came from, as the receiver needs it.
struct ClubSource {
  net::Endpoint endpoint = net::kNoEndpoint;
  std::int32_t connection = 0;  // the server-side connection's number; 0 for the client endpoint
  bool fromServer = false;      // it came on the client endpoint
  bool fromDatabase = false;    // on the connection that logged in as the database server
};

// What the poll hands on: the transport of this peer.
class ClubReceiver {
 public:
  virtual ~ClubReceiver() = default;
  virtual void Receive(const ClubSource& from, const std::uint8_t* bytes, std::size_t size) = 0;
  // A server-side connection died.
  virtual void ConnectionLost(std::int32_t connection) = 0;
  // The client's connection to its server died.
  virtual void ServerLost() = 0;
  // After every poll: the reply time-out of a waiting request.
  virtual void CheckReplyTimeout() = 0;
  // After every poll: the logins held back by their address's delay whose time has come.
  virtual void ServeWaitingLogins() {}
};

class ClubConnections {
 public:
  ClubConnections();
  virtual ~ClubConnections();
  ClubConnections(const ClubConnections&) = delete;
  ClubConnections& operator=(const ClubConnections&) = delete;

  void BindReceiver(ClubReceiver* receiver) { receiver_ = receiver; }
  net::Library& Library() { return library_; }
  // Where a listener binds: every interface unless set (tests listen on 127.0.0.1).
  std::string listenAddress;
  // Called on the network thread when something was queued while the queue was empty (the program wakes its
  // message loop, whose poll takes the whole queue).
  std::function<void()> wake;
  // A line for the program's journal: why the server closed a connection, refused a login or a database
  // server (never a password).
  std::function<void(const std::string&)> journal;
  // The bounds and time-outs of the connections (club_limits.h).
  ClubLimits limits;

  // ---- Connection services.
  net::Error OpenListeningEndpoint(std::int32_t port, std::int32_t maximumConnections, const std::string& title);
  net::Error ConnectToServer(const std::string& address, const std::string& port);
  std::int32_t CloseClientConnection();
  std::int32_t CloseAllConnections();
  bool IsClientConnected() const { return client_ != net::kNoEndpoint; }
  bool IsListening() const { return listener_ != net::kNoEndpoint; }
  std::int32_t ResetConnectionCounters();
  bool FindConnection(net::Endpoint endpoint) const;
  // The endpoint of the live server-side connection of that number, or none.
  net::Endpoint EndpointOfConnection(std::int32_t number) const;
  // 0 when the whole message went, 1 when not. A server-side connection that does not take its message is
  // closed (it does not read, or it is gone), with one alert while the server runs; otherwise the alert.
  std::int32_t SendMessage(net::Endpoint endpoint, const ClubMessage& message);
  // Closes one server-side connection once: orderly (what was sent to it goes first) or at once; with a
  // reason, the journal tells it.
  void CloseConnection(net::Endpoint endpoint, bool orderly = true, const std::string& reason = {});
  // A login was confirmed on the connection (or it is the database server's): its time-outs end.
  void MarkLoggedIn(std::int32_t number);
  // The live server-side connection of that number, or none.
  const ConnectionRecord* RecordOf(std::int32_t number) const;
  void Journal(const std::string& line);
  void PollNetwork();

  net::Endpoint ClientEndpoint() const { return client_; }
  std::uint16_t ListeningPort() { return library_.LocalPort(listener_); }
  const std::list<std::unique_ptr<ConnectionRecord>>& Connections() const { return connections_; }
  std::int32_t LiveCount() const { return liveCount_; }
  const std::string& ConfigurationName() const { return configName_; }

  // The connection that logged in as the database server, or none.
  net::Endpoint database = net::kNoEndpoint;

  // The queue (any thread): a node on its way to the poll. A message beyond the bound of its connection is
  // not taken: false.
  bool Push(std::unique_ptr<NetMessageNode> node);
  // Waits (at most `ms`) until something is queued.
  void WaitForNodes(std::uint32_t ms);

 protected:
  // The library's send; tests that run without sockets record here.
  virtual std::int32_t Transmit(net::Endpoint endpoint, const std::uint8_t* bytes, std::uint16_t length);

 private:
  static void Callback(net::Library& library, net::Endpoint endpoint, void* context, net::Event event,
                       net::Error result, void* cookie);
  void Handle(NetMessageNode& node);
  // The share of the queue a message node counts against, or none.
  QueuedShare* ShareOf(const NetMessageNode& node);
  // A connection's message was not taken: it is closed at once, and the poll hears why.
  void Overflow(net::Endpoint endpoint, ConnectionRecord* record, bool client);
  // Closes the server's connections that idle or do not log in.
  void CheckTimeouts();
  // A connection is gone, counted once: the live count drops, the database forgets it, the session hears of it.
  void MarkLost(ConnectionRecord& record, net::Endpoint endpoint);
  // Polls until `done` holds (every close completes within the layer's linger).
  void PollUntil(const std::function<bool()>& done);

  ClubReceiver* receiver_ = nullptr;
  net::Library library_{this};
  net::Endpoint listener_ = net::kNoEndpoint;
  bool listenerClosing_ = false;
  net::Endpoint client_ = net::kNoEndpoint;
  bool clientClosing_ = false;
  std::list<std::unique_ptr<ConnectionRecord>> connections_;  // newest first
  std::atomic<std::int32_t> liveCount_{0};
  std::atomic<std::int32_t> acceptsUnlinked_{0};  // accepted by the callback, not yet linked by the poll
  std::atomic<std::int32_t> maximum_{0};
  std::int32_t nextNumber_ = 1;
  std::string configName_;
  // The database server's endpoint as the network thread sees it (its queue holds the answers to the
  // server's requests).
  std::atomic<net::Endpoint> databaseSeen_{net::kNoEndpoint};
  QueuedShare clientQueued_;
  std::uint32_t lastTimeoutCheckMs_ = 0;
  bool sendAlertShown_ = false;  // a server-side connection that took no message: once while listening

  std::mutex queueMutex_;  // guards queue_ and queueWoken_
  std::condition_variable queued_;
  std::vector<std::unique_ptr<NetMessageNode>> queue_;
  std::deque<std::unique_ptr<NetMessageNode>> pending_;
};

// Networking errors as the user reads them: true for 0, otherwise a stop alert and false.
bool ReportNetworkError(std::int32_t code);
// Puts `key`=`value` in place of the key's first value in a configuration text; -4996 without the key.
net::Error SetConfigEntry(std::string& text, const std::string& key, const std::string& value);

// The program's connections and their poll (after every message of the main loop, in the film loop, on the
// club dialogs' timers).
ClubConnections& TheClubConnections();
void PollNetwork();
