// The few socket operations the network layer needs, over POSIX sockets or Winsock 2. Every socket here
// is non-blocking once it is made; the waits are bounded polls (poll, WSAPoll), which take any number of
// sockets of any number: select's sets end at FD_SETSIZE.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/net/net_library.h"

namespace net {

#ifdef _WIN32
using Socket = std::uintptr_t;
constexpr Socket kBadSocket = ~static_cast<Socket>(0);
#else
using Socket = int;
constexpr Socket kBadSocket = -1;
#endif

// ReceiveSome's answer when nothing waits.
constexpr int kWouldBlock = -2;

bool StartSockets();
void StopSockets();
void CloseSocket(Socket s);
// Bytes sent (0 when the system takes none now), -1 on failure.
int SendSome(Socket s, const void* data, std::size_t size);
// Bytes read, 0 at the peer's end, kWouldBlock, or -1 on failure.
int ReceiveSome(Socket s, void* data, std::size_t size);
void ShutDownSending(Socket s);
// A connection waiting at a listener, non-blocking, without the small-message delay (a login's answer
// follows the member notes at once; delayed, the peer's delayed acknowledgement held it 40 ms), with the
// system's send buffer set to `sendBufferBytes` (0: the system's own); or kBadSocket, and then
// `outOfFiles` says whether the process had no descriptor left for it (the connection still waits).
Socket AcceptOne(Socket listener, int sendBufferBytes, bool* outOfFiles = nullptr);

// A descriptor held in reserve (POSIX): given back for a moment, it lets a listener whose process has no
// descriptor left take a waiting connection to refuse it. -1 where there is none (Windows counts its
// sockets otherwise).
int OpenSpareDescriptor();
void CloseSpareDescriptor(int descriptor);
// The descriptors the process may hold (POSIX: its soft limit), -1 when there is no such limit (Windows).
std::int64_t DescriptorLimit();

// How a connection is made, beyond its address.
struct ConnectOptions {
  std::string from;            // the local IPv4 address to connect from (empty: the system's choice)
  int receiveBufferBytes = 0;  // the system's receive buffer (0: its own)
};

// Resolves the address (IPv4), connects within `connectMs` and reads the listener's answer byte within
// `answerMs`: kOk, kRejected, kNoAnswer, kAddressNotFound, or kSocketFailed (no socket, or `from` not usable).
Error ConnectAndWaitForAnswer(const std::string& address, std::uint16_t port, std::uint32_t connectMs,
                              std::uint32_t answerMs, Socket& out, const ConnectOptions& options = {});
// Listens on the port of the address (every interface when empty) with a backlog of `backlog` connections
// waiting to be accepted; `port` reads back the port taken.
Error OpenListener(const std::string& address, std::uint16_t wantedPort, int backlog, Socket& out,
                   std::uint16_t& port);
// The peer's IPv4 address as "a.b.c.d", empty when it cannot be read.
std::string PeerAddressOf(Socket s);

// A poll over the sockets of one turn. Each socket added gets a slot; after the wait the slot tells what the
// socket can do.
class PollSet {
 public:
  PollSet();
  ~PollSet();
  PollSet(const PollSet&) = delete;
  PollSet& operator=(const PollSet&) = delete;
  void Clear();
  std::size_t Add(Socket s, bool read, bool write);
  // Sleeps at most `ms` when no socket is ready (also with no socket at all).
  void Wait(std::uint32_t ms);
  // Readable also when the peer hung up or the socket failed: the read that follows tells which.
  bool Readable(std::size_t slot) const;
  bool Writable(std::size_t slot) const;

 private:
  struct Slots;
  Slots* slots_;
};

}  // namespace net
