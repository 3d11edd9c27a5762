// Our own networking layer for the club server: stream connections over TCP, opened from a configuration
// text, with a callback that runs on the layer's own network thread (one per instance). Each send is one
// message (at most kMaxMessageBytes) and arrives whole as one message; TCP's byte stream is framed below
// (net_frames.h). A connection that a listener accepts or rejects is told so by one byte before anything
// else, so that the side that connects knows at once whether it is in.
//
// Sockets are POSIX natively and Winsock 2 on Windows. The network thread alone reads, accepts and closes
// sockets; sends and close requests come from the caller's thread and are finished by the network thread
// (queued bytes, the linger of an orderly close). Every wait is bounded: an endpoint that is closed orderly
// completes its close at the latest after `Timing::lingerMs`, whatever the peer does.
//
// A peer is a stranger. The thread serves every connection a bounded share per turn (`Limits`), so that one
// that floods holds up neither the others, the listener, nor the callers (whose calls wait for the thread's
// lock only while it serves one connection); an endpoint's inbox of received messages is bounded, and while
// it is full the thread stops reading that peer (its sends then wait in the systems' buffers); a message
// longer than any or one begun and not finished in time ends the connection.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/net/net_frames.h"

namespace net {

// ---- The layer's limits, each the default of a field of Timing or Limits below (tests shorten them).
// The longest message: the club protocol's.
constexpr std::uint32_t kMaxMessageBytes = 850;
// Unsent bytes an endpoint may hold before sends fail: 75 of the longest messages, far more than a peer that
// reads has outstanding; a peer that does not read stops costing memory there.
constexpr std::size_t kSendQueueBytes = 64 * 1024;
// The system's send buffer of an accepted connection: as much again. Messages of the club are small and
// few; the system's own growth (to megabytes on loopback) would only let a peer that does not read pin that
// much before the layer can tell.
constexpr int kSystemSendBufferBytes = 64 * 1024;
// Received messages an endpoint holds for its owner: 512 and 128 KB, far above what a client sends between
// two receives of its owner (one message per move of a person; the database server one answer per login),
// small enough that a flood costs little memory before the thread stops reading the peer.
constexpr std::size_t kInboxMessages = 512;
constexpr std::size_t kInboxBytes = 128 * 1024;
// Read from one connection in one turn of the network thread: 19 of the longest messages with their
// headers. A thousand connections that all flood still end a turn after a few milliseconds of copying.
constexpr std::size_t kReadBytesPerTurn = 16 * 1024;
// Connections accepted in one turn, and the system's queue of connections not yet accepted: a burst of
// clients is taken at once without starving the connections already in.
constexpr int kAcceptsPerTurn = 16;
constexpr int kListenBacklog = 128;
// A listener whose process has no descriptor left refuses what waits with its reserve descriptor; without
// one it is not looked at for 100 ms (it would be ready at once again: the thread would spin).
constexpr std::uint32_t kAcceptPauseMs = 100;
// A message begun must be whole within 10 s: a client sends a message of 850 bytes at most at once; a peer
// that sends a byte now and then (or a header announcing more than it sends) holds its slot no longer.
constexpr std::uint32_t kPartialMessageMs = 10000;

using Error = std::int32_t;
// Results; the first four have texts of their own in the program.
constexpr Error kOk = 0;
constexpr Error kRejected = -4993;         // the listener refused the connection (it is full)
constexpr Error kNoAnswer = -4994;         // nobody answered at that address and port, or not in time
constexpr Error kAddressNotFound = -4981;  // the address could not be resolved
constexpr Error kConfigKeyMissing = -4996;
constexpr Error kNoMoreData = -4980;  // a receive found nothing left
constexpr Error kBadEndpoint = -4982;
constexpr Error kBadConfig = -4983;
constexpr Error kSocketFailed = -4984;  // the system refused a socket, a bind or a listen
constexpr Error kPortInUse = -4979;     // a listener's port is taken by another one
constexpr Error kBadParameter = -4985;
// Why a connection ended, as the result of its kEndpointDied (kOk: the peer closed or the connection broke).
constexpr Error kOversized = -4986;  // the peer announced a message longer than kMaxMessageBytes
constexpr Error kStalled = -4987;    // a message begun was not whole within Timing::partialMessageMs

// Endpoints are numbers that are never given twice by one instance; 0 is none.
using Endpoint = std::uint32_t;
constexpr Endpoint kNoEndpoint = 0;

enum Event : std::uint8_t {
  kConnectRequest = 1,  // on a listener: accept or reject the cookie within the callback
  kDatagram = 2,        // never raised: the layer carries streams only
  kStreamData = 3,      // messages wait: receive until kNoMoreData
  kAcceptComplete = 5,  // a new endpoint from an accepted request, with the context given at the accept
  kEndpointDied = 7,    // the peer closed, the connection broke, or the peer broke its frames (the result says)
  kCloseComplete = 8,   // the last event of an endpoint
};

// The byte a listener answers a connection with.
constexpr std::uint8_t kAcceptByte = 0;
constexpr std::uint8_t kRejectByte = 1;

class Library;
using Callback = void (*)(Library& library, Endpoint endpoint, void* context, Event event, Error result,
                          void* cookie);

// The settings that a configuration text holds: "type=...\tgame=...\tname=...\tIPaddr=...\tIPport=...".
struct Config {
  std::string type;
  std::string game;
  std::string name;
  std::string address;  // empty for a listener: every interface
  std::uint16_t port = 0;
};

struct Timing {
  std::uint32_t connectWaitMs = 5000;  // the active open's connect
  std::uint32_t answerWaitMs = 5000;   // the listener's accept or reject byte after the connect
  std::uint32_t lingerMs = 2000;       // an orderly close waits this long for the peer's end at most
  std::uint32_t pollWaitMs = 10;       // the network thread's longest sleep
  std::uint32_t partialMessageMs = kPartialMessageMs;
};

struct Limits {
  std::size_t sendQueueBytes = kSendQueueBytes;
  int systemSendBufferBytes = kSystemSendBufferBytes;
  std::size_t inboxMessages = kInboxMessages;
  std::size_t inboxBytes = kInboxBytes;
  std::size_t readBytesPerTurn = kReadBytesPerTurn;
};

class Library {
 public:
  // `owner` is for the callback: whoever made the instance finds itself there.
  explicit Library(void* owner = nullptr);
  ~Library();
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  void* Owner() const { return owner_; }
  // Set before the first endpoint opens.
  Timing timing;
  Limits limits;

  // Configurations. `text` may be null (the defaults) or a text as ProtocolGetConfigString writes it.
  Error ProtocolCreateConfig(const char* type, const char* game, const char* name, const char* text,
                             Config*& config);
  // The configuration's text, cut to `size` - 1 characters.
  Error ProtocolGetConfigString(const Config* config, char* text, std::size_t size);
  void ProtocolDisposeConfig(Config* config);

  // A passive endpoint listens on the configuration's port (0: the system chooses, see LocalPort); an
  // active one connects to the address and port and waits for the listener's answer (both waits bounded).
  Error ProtocolOpenEndpoint(const Config* config, Callback callback, void* context, Endpoint& endpoint,
                             bool active);
  // Within the callback of a connection request only.
  Error ProtocolAcceptConnection(Endpoint listener, void* cookie, Callback callback, void* context);
  Error ProtocolRejectConnection(Endpoint listener, void* cookie);
  // The IPv4 address ("a.b.c.d") the request of the cookie comes from, empty when unknown; within the
  // callback of the request.
  static std::string RequestAddress(void* cookie);
  // The next whole message into `buffer` (`length` in: its room, out: the message's size); a message
  // longer than the room is cut. kNoMoreData when none waits. Taking messages makes room in the inbox: the
  // thread reads the peer again.
  Error ProtocolReceive(Endpoint endpoint, void* buffer, std::uint32_t& length, std::uint32_t& flags);
  Error ProtocolReceivePacket(Endpoint endpoint, void* buffer, std::uint32_t& length, std::uint32_t& flags);
  // The count taken: the whole length, or less (0) when the endpoint cannot take the message.
  std::int32_t ProtocolSend(Endpoint endpoint, const void* data, std::uint32_t length, std::uint32_t flags);
  // As ProtocolSend, for a message that only restates a state: it takes the place of the message of the same
  // key that still waits unsent (none of its bytes gone), so that a peer that reads late is not sent a
  // pile of states of which only the last counts.
  std::int32_t SendReplacing(Endpoint endpoint, std::uint64_t key, const void* data, std::uint32_t length);
  // The endpoint takes nothing more: its peer ended, the connection broke, or its close was asked for.
  bool EndpointEnded(Endpoint endpoint);
  // The network thread does the work; kept for the callers that idle the endpoint.
  Error ProtocolIdle(Endpoint endpoint);
  // Orderly: the queued bytes go, then the peer is told and its end awaited (bounded); otherwise at once.
  // kCloseComplete follows on the network thread either way.
  Error ProtocolCloseEndpoint(Endpoint endpoint, bool orderly);
  // Ends the network thread (no callback runs after it returns); the destructor does it too. An owner whose
  // contexts the callbacks use calls it before those go.
  void Stop();

  // The port a listener took, 0 for none.
  std::uint16_t LocalPort(Endpoint endpoint);
  // The IPv4 address of an accepted or connected endpoint's peer ("a.b.c.d"), empty when unknown.
  std::string PeerAddress(Endpoint endpoint);
  // Endpoints not yet closed completely.
  std::size_t OpenEndpointCount();
  // Messages waiting in the endpoint's inbox.
  std::size_t WaitingMessages(Endpoint endpoint);

  struct Impl;

 private:
  void Run();
  void DispatchPosted();

  void* owner_;
  std::unique_ptr<Impl> impl_;
};

// Writes a configuration's text; SetConfigEntry-style editors find "IPport" and "IPaddr" in it.
std::string ConfigText(const Config& config);
bool ParseConfigText(const std::string& text, Config& config);

}  // namespace net
