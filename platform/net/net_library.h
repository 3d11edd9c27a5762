// Our own networking layer for the club server: stream connections over TCP, opened from a configuration
// text, with a callback that runs on the layer's own network thread (one per instance). Each send is one
// message (at most kMaxMessageBytes) and arrives whole as one message; TCP's byte stream is framed below
// (net_frames.h). A connection that a listener accepts or rejects is told so by one byte before anything
// else, so that the side that connects knows at once whether it is in.
//
// Sockets are POSIX natively and Winsock 2 on Windows. The network thread alone reads and accepts; sends
// and closes come from the caller's thread and are finished by the network thread (queued bytes, the
// linger of an orderly close). Every wait is bounded: an endpoint that is closed orderly completes its
// close at the latest after `Timing::lingerMs`, whatever the peer does.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/net/net_frames.h"

namespace net {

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

// Endpoints are numbers that are never given twice by one instance; 0 is none.
using Endpoint = std::uint32_t;
constexpr Endpoint kNoEndpoint = 0;

enum Event : std::uint8_t {
  kConnectRequest = 1,  // on a listener: accept or reject the cookie within the callback
  kDatagram = 2,        // never raised: the layer carries streams only
  kStreamData = 3,      // messages wait: receive until kNoMoreData
  kAcceptComplete = 5,  // a new endpoint from an accepted request, with the context given at the accept
  kEndpointDied = 7,    // the peer closed or the connection broke
  kCloseComplete = 8,   // the last event of an endpoint
};

constexpr std::uint32_t kMaxMessageBytes = 850;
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
  std::uint32_t selectWaitMs = 10;     // the network thread's longest sleep
  std::size_t sendQueueBytes = 64 * 1024;  // unsent bytes an endpoint may hold before sends fail
};

class Library {
 public:
  // `owner` is for the callback: whoever made the instance finds itself there.
  explicit Library(void* owner = nullptr);
  ~Library();
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  void* Owner() const { return owner_; }
  Timing timing;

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
  // The next whole message into `buffer` (`length` in: its room, out: the message's size); a message
  // longer than the room is cut. kNoMoreData when none waits.
  Error ProtocolReceive(Endpoint endpoint, void* buffer, std::uint32_t& length, std::uint32_t& flags);
  Error ProtocolReceivePacket(Endpoint endpoint, void* buffer, std::uint32_t& length, std::uint32_t& flags);
  // The count taken: the whole length, or less (0) when the endpoint cannot take the message.
  std::int32_t ProtocolSend(Endpoint endpoint, const void* data, std::uint32_t length, std::uint32_t flags);
  // The network thread does the work; kept for the callers that idle the endpoint.
  Error ProtocolIdle(Endpoint endpoint);
  // Orderly: the queued bytes go, then the peer is told and its end awaited (bounded); otherwise at once.
  // kCloseComplete follows on the network thread either way.
  Error ProtocolCloseEndpoint(Endpoint endpoint, bool orderly);

  // The port a listener took, 0 for none.
  std::uint16_t LocalPort(Endpoint endpoint);
  // Endpoints not yet closed completely.
  std::size_t OpenEndpointCount();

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
