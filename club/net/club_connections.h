// The connections of the club server and its clients over our own network layer: the listening endpoint
// of the server role, the one client endpoint of the client role, the server's accepted connections, the
// callback that runs on the network thread, the queue that hands what arrived to the main thread, and the
// poll of the main thread that takes it in arrival order.
//
// One ClubConnections is one peer: the program has one (TheClubConnections), a test may hold a server, a
// database server and several clients in one process. Everything but the callback and the queue belongs
// to the thread that polls.
//
// Peers are strangers. The connection limit is shared among addresses: one address holds at most its share
// of the slots, and the last slot is kept for the database server's addresses. A slot is a socket: a
// connection that ended is closed on the network thread at once and gives its slot back before what it sent
// is dispatched; one the server closes gives it back when its socket is closed. The queue holds a bounded
// number of each connection's messages (club_limits.h): a connection that sends more is closed, except the
// database server's, which is read as the main thread takes its answers. A server's connection that has not
// logged in (or whose participant left) is closed when it idles or takes too long to log in, and an address
// holds only a few of them at a time, whatever the limit: a new connection of an address that holds all it may
// takes the place of its oldest one that may give way (2 s after it came, whatever it sent, unless a login or new
// account of it is at the database server; one whose login waits for its turn gives way to another address's
// newcomer only). One that does not take what it is sent is closed too (the database server's is not: the logins
// it does not take are refused). What a peer does is journalled (`journal`), once per connection and reason,
// within a budget of lines a minute that no number of peers passes, and never shown in a box: a box would hold the
// main thread that serves the others.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <map>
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
  std::atomic<std::int32_t> messages{0};  // queued or taken, not yet dispatched
  std::atomic<std::int64_t> bytes{0};
  std::atomic<bool> overflowed{false};
  // Under the queue's lock: those not yet taken, and the backlog of a connection that ended.
  std::int32_t waiting = 0;
  bool ended = false;
  bool backlogCounted = false;  // its waiting messages count against the bound of ended connections' backlogs
  // The database server's connection is not closed when its share is full: the network layer keeps what
  // follows until the main thread took some (it reads it then).
  std::atomic<bool> deferred{false};
};

// What the journal told of a connection, each once.
enum JournalNote : std::uint32_t {
  kNoteClosed = 1,        // why it was closed
  kNoteNoDatabase = 2,    // a login refused because no database server is logged in
  kNoteBraked = 4,        // a login refused because its address's turns ran too far ahead
  kNoteAccounts = 8,      // a new account refused because its address asked for too many
  kNoteDatabaseRole = 16,  // a database login refused
  kNoteUnanswered = 32,    // a login refused because the database server did not answer in time
  kNoteSilent = 64,        // the database server did not answer for a minute
  kNoteOutside = 128,      // a message that named a seat or position outside its table
  kNoteAskedTwice = 256,   // a login refused while an earlier one of the connection was at the database server
  kNoteStrayAnswer = 512,  // the database server answered a login it was not asked about (or twice)
};

// One connection the server accepted.
struct ConnectionRecord {
  std::int32_t number = 0;  // from the counter that starts at 1 with the server
  std::string name = "mr. untitled";
  net::Endpoint endpoint = net::kNoEndpoint;
  bool closing = false;
  bool dead = false;
  std::string address;  // the peer's IPv4 address, from its request (network thread, before the record is linked)
  std::atomic<bool> holdsSlot{false};  // its address's slot, until its socket is closed (given back once)
  std::atomic<bool> database{false};   // it is the database server's (set by the main thread)
  std::mutex receiving;                // taking its messages from the layer (the network or the main thread)
  // What the server watches of the connection (main thread).
  std::uint32_t acceptedMs = 0;     // when it was linked
  std::uint32_t lastMessageMs = 0;  // when its last message came
  std::uint32_t unloggedSinceMs = 0;  // since when it has been without a login: it came, or its participant ended
  bool loggedIn = false;            // a login was confirmed on it, or it is the database server's
  // It counts among its address's connections that have not logged in (in their list, under the slots' lock).
  std::atomic<bool> countsUnlogged{false};
  // Under the slots' lock: its endpoint, once accepted (the network thread may close it in favour of a newer
  // connection of its address); whether a login or a new account of it is at the database server (or on its way
  // to the main thread), which keeps its place; and whether a login of it waits for its turn under its address's
  // login rate, which keeps its place against its own address's newcomers only.
  net::Endpoint slotEndpoint = net::kNoEndpoint;
  bool requestOpen = false;
  bool waitsForTurn = false;
  std::uint64_t unloggedOrder = 0;  // when it became one without a login, as a count: the oldest gives way first
  // The network thread closed it: a newer connection took its place.
  std::atomic<bool> replaced{false};
  // It has been without a login long enough to give way to a newer connection (set by the main thread's look at
  // the time-outs).
  std::atomic<bool> mayGiveWay{false};
  std::uint32_t journalled = 0;     // JournalNote: what the journal told of it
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

// What a server-side connection asked that is not answered yet, as its place among the others sees it: nothing,
// a login waiting for its turn under its address's login rate, or a login or a new account at the database server
// (asked, and within the time the server gives the database server to answer).
enum class Asked : std::uint8_t { kNothing, kTurn, kDatabase };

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
  // After every poll: the logins held back by their address's brake whose turn has come.
  virtual void ServeWaitingLogins() {}
  // The database server's connection is gone (it died, or the server closed it).
  virtual void DatabaseLost() {}
  // What the server-side connection asked that is not answered yet (a login, a new account).
  virtual Asked AskedOf(std::int32_t) { return Asked::kNothing; }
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
  // The addresses the database server may log in from: they may take every slot, the others all but the
  // last. Set before listening.
  void SetDatabaseAddresses(const std::vector<std::string>& addresses);
  bool IsDatabaseAddress(const std::string& address);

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
  // closed (it does not read, or it is gone), except the database server's; the client's own connection
  // shows the alert.
  std::int32_t SendMessage(net::Endpoint endpoint, const ClubMessage& message);
  // Closes one server-side connection once: orderly (what was sent to it goes first) or at once; with a
  // reason, the journal tells it.
  void CloseConnection(net::Endpoint endpoint, bool orderly = true, const std::string& reason = {});
  // As SendMessage, for a message that only restates a state (a member online): it takes the place of the
  // one of the same key still waiting for the peer; when the peer has no room it is dropped, and the
  // connection stays (it is closed for what it does, not for what others do).
  std::int32_t SendRestating(net::Endpoint endpoint, std::uint64_t key, const ClubMessage& message);
  // A login was confirmed on the connection (or it is the database server's): its time-outs end.
  void MarkLoggedIn(std::int32_t number);
  // Its participant left without the connection ending: it is one that has not logged in again, with its
  // time-outs from now, and its address holds no more of them than it may (the oldest that may go, goes).
  void MarkLoggedOut(std::int32_t number);
  // What the connection asked that is not answered yet: while a login or a new account of it is at the database
  // server, no newer connection takes its place; while a login of it waits for its turn, no newer one of its own
  // address.
  void MarkRequest(std::int32_t number, Asked asked);
  // The connections of the address that have not logged in.
  std::int32_t UnloggedOf(const std::string& address);
  // The live server-side connection of that number (not closing), or none.
  const ConnectionRecord* RecordOf(std::int32_t number) const;
  // The server-side connection of that number whatever its state (closing or ended, until its record goes),
  // or none.
  const ConnectionRecord* AnyRecordOf(std::int32_t number) const;
  void Journal(const std::string& line);
  // Journals "club connection N from a.b.c.d <what>" once per connection and note.
  void JournalOnce(std::int32_t number, JournalNote note, const std::string& what);
  // A line about a peer at the address: within the lines an address, and all peers together, may cause a
  // minute (club_limits.h), so that strangers cannot push the operator's lines out of the journal. What was
  // left out is said once, at the minute's end.
  void JournalPeer(const std::string& address, const std::string& line);
  // A login of the address was refused: the minute's summary names the address with its count.
  void NoteRefusedLogin(const std::string& address);
  // Writes the summary of the minute (the refused logins of each address, the lines left out): the poll once
  // the minute has passed, the server role when it stops.
  void EndJournalMinute();
  void PollNetwork();
  // The server's slots taken now (network thread's count), all and of one address.
  std::int32_t SlotsTaken();
  std::int32_t SlotsOf(const std::string& address);
  // Records of accepted connections the main thread has not freed yet (live and ended).
  std::int32_t RecordsHeld();
  // The next connection number (tests start it near the end of its range).
  void SetNextConnectionNumber(std::int32_t number) { nextNumber_ = number; }

  net::Endpoint ClientEndpoint() const { return client_; }
  std::uint16_t ListeningPort() { return library_.LocalPort(listener_); }
  const std::list<std::unique_ptr<ConnectionRecord>>& Connections() const { return connections_; }
  std::int32_t LiveCount() const { return liveCount_; }
  // The connection limit of the last listen.
  std::int32_t MaximumConnections() const { return maximum_; }
  const std::string& ConfigurationName() const { return configName_; }

  // The connection that logged in as the database server, or none.
  net::Endpoint database = net::kNoEndpoint;

  // The queue (any thread): a node on its way to the poll. A message beyond the bound of its connection is
  // not taken: false.
  bool Push(std::unique_ptr<NetMessageNode> node);
  // Waits (at most `ms`) until something is queued.
  void WaitForNodes(std::uint32_t ms);

 protected:
  // The library's send (with a key: a message that replaces the waiting one of that key); tests that run
  // without sockets record here.
  virtual std::int32_t Transmit(net::Endpoint endpoint, const std::uint8_t* bytes, std::uint16_t length,
                                const std::uint64_t* key);
  // The peer has closed (or its close was asked for): it takes nothing more.
  virtual bool PeerEnded(net::Endpoint endpoint) { return library_.EndpointEnded(endpoint); }

 private:
  static void Callback(net::Library& library, net::Endpoint endpoint, void* context, net::Event event,
                       net::Error result, void* cookie);
  void Handle(NetMessageNode& node);
  // The share of the queue a message node counts against, or none.
  QueuedShare* ShareOf(const NetMessageNode& node);
  // Takes the endpoint's messages from the layer onto the queue (the network thread when they come, the main
  // thread for the database server's that waited): a connection over its share is closed as a flooder, the
  // database server's is left to wait in the layer.
  void TakeMessages(net::Library& library, net::Endpoint endpoint, ConnectionRecord* record, bool client,
                    net::Event event);
  // A connection's message was not taken: it is closed at once, what it had queued goes, and the poll hears
  // why.
  void Overflow(net::Endpoint endpoint, ConnectionRecord* record, bool client);
  // A server-side connection ended (network thread): what it sent before still waits for the poll, as long
  // as the backlogs of all ended connections stay within what their slots held; beyond, its backlog goes
  // (its peer has gone: nobody waits for the answers).
  void EndBacklog(ConnectionRecord& record);
  // The record of the database server's connection marked as such (the network thread reads the mark).
  void MarkDatabase();
  // A record of a connection from the address that the main thread frees.
  void ReleaseRecord(const std::string& address);
  // Takes the record's messages off the queue (under the queue's lock).
  void DropQueuedLocked(ConnectionRecord& record);
  // Closes the server's connections that idle or do not log in.
  void CheckTimeouts();
  // A connection is gone, counted once: the live count drops, the database forgets it, the session hears of it.
  void MarkLost(ConnectionRecord& record, net::Endpoint endpoint);
  // Polls until `done` holds (every close completes within the layer's linger).
  void PollUntil(const std::function<bool()>& done);
  // A slot for the record's connection (network thread), or none: the limit, the address's share, the
  // slot kept for the database server, the connections of the address that have not logged in, the ended
  // connections the main thread still holds. Where no slot is left for it, it takes the place of the oldest
  // connection that may give way, of its own address, or (where its address's own bounds leave it room, and
  // none of its connections gave way lately) of any: `replaced` is that one's endpoint, to be closed.
  bool TakeSlot(ConnectionRecord& record, net::Endpoint& replaced);
  void GiveBackSlot(ConnectionRecord& record);
  std::int32_t SlotsPerAddress() const;
  // Under the slots' lock: whether the address may take another slot; the oldest connection of the address that
  // may give way to a newcomer of that address (not logged in, nothing at the database server, no login waiting
  // for its turn), or none; the oldest of any address that may give way to a newcomer from `newcomer`; a record's
  // slot and its place among the unlogged given up, and its place among the unlogged alone.
  bool SlotFitsLocked(const std::string& address, bool database) const;
  bool AddressFullLocked(const std::string& address) const;
  // (`aged`: only one that has been without a login long enough to give way.)
  ConnectionRecord* OldestGivingWayLocked(const std::string& address, bool aged = true);
  ConnectionRecord* OldestGivingWayAnywhereLocked(const std::string& newcomer);
  void JoinUnloggedLocked(ConnectionRecord& record);
  void GiveUpSlotLocked(ConnectionRecord& record);
  void LeaveUnloggedLocked(ConnectionRecord& record);
  bool IsDatabaseAddressLocked(const std::string& address) const;
  // The next connection number: after the largest comes 1 again, passing the numbers of live connections.
  std::int32_t TakeConnectionNumber();
  // Frees the records of accepted connections that never reached the poll.
  void FreeUnlinkedRecords();

  ClubReceiver* receiver_ = nullptr;
  net::Library library_{this};
  net::Endpoint listener_ = net::kNoEndpoint;
  bool listenerClosing_ = false;
  net::Endpoint client_ = net::kNoEndpoint;
  bool clientClosing_ = false;
  std::list<std::unique_ptr<ConnectionRecord>> connections_;  // newest first
  // Records whose close did not complete in time: kept until their last event (or the end), never freed
  // while the network thread may still name them.
  std::list<std::unique_ptr<ConnectionRecord>> unfinished_;
  std::atomic<std::int32_t> liveCount_{0};
  std::atomic<std::int32_t> maximum_{0};
  std::mutex slotMutex_;  // guards what follows
  std::int32_t slotsTaken_ = 0;
  std::int32_t recordsHeld_ = 0;  // records allocated and not yet freed by the main thread
  std::map<std::string, std::int32_t> slotsOf_;
  std::map<std::string, std::int32_t> recordsOf_;  // the same of one address
  // The connections of one address that have not logged in, in the order they became so (oldest first).
  std::map<std::string, std::list<ConnectionRecord*>> unloggedOf_;
  std::uint64_t unloggedCount_ = 0;
  // The addresses one of whose connections gave way to a newcomer of another address lately: the network thread
  // marks them as it happens, the main thread's look at the time-outs notes when it saw the mark and lifts it 2 s
  // of the club's clock later. A newcomer of a marked address takes the place of no other address's connection
  // (of its own, yes): a stranger whose connection gave way and who connects again at once does not pass the
  // loss on to another address, and that one's to the next, until every connection of the server has just come.
  // A connection that gives way to a newcomer of its own address marks nothing: nothing is passed on, and a
  // stranger who renews its one connection at the members' address every 2 s does not keep that address marked.
  struct GaveWay {
    bool seen = false;
    std::uint32_t sinceMs = 0;
  };
  std::map<std::string, GaveWay> gaveWayOf_;
  std::vector<std::string> databaseAddresses_;
  std::int32_t nextNumber_ = 1;
  std::string configName_;
  // The endpoint whose record is marked as the database server's.
  net::Endpoint databaseMarked_ = net::kNoEndpoint;
  QueuedShare clientQueued_;
  std::uint32_t lastTimeoutCheckMs_ = 0;
  // The peers' journal lines of the current minute (main thread): all of them, those left out, and of each
  // address its lines and its refused logins. The table of addresses is bounded; an address that finds no
  // room is counted with the others, and its lines only against all peers' lines.
  struct AddressMinute {
    int lines = 0;
    int refusals = 0;
    std::uint64_t last = 0;  // when it was last heard of (a line or a refusal), as a count
  };
  struct JournalMinute {
    bool running = false;
    std::uint32_t sinceMs = 0;
    int lines = 0;
    int leftOut = 0;
    // The refusals of addresses the table had no room for, and those of the addresses it forgot.
    int otherRefusals = 0;
    std::uint64_t heard = 0;
    std::map<std::string, AddressMinute> addresses;
  };
  // The minute's entry of the address, or none when the table is full and none may make room: room is made by
  // forgetting the address refused least (one without refusals first), heard of longest ago; for a line, only one
  // without refusals.
  AddressMinute* MinuteOf(const std::string& address, bool refusal);
  // The minute starts at `now`, or, when it has passed, its summary is written and a new one starts.
  void TurnJournalMinute(std::uint32_t now);
  JournalMinute journalMinute_;

  std::mutex queueMutex_;  // guards queue_ and queueWoken_
  std::condition_variable queued_;
  std::vector<std::unique_ptr<NetMessageNode>> queue_;
  std::int64_t endedBacklog_ = 0;  // messages of ended connections on the queue
  // The messages of the queue that only restate a state (a member online, by its account) from the client
  // endpoint: a newer one takes the place of the one queued before.
  std::map<std::uint32_t, NetMessageNode*> restated_;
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
