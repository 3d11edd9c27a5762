// The few socket operations the network layer needs, over POSIX sockets or Winsock 2. Every socket here
// is non-blocking once it is made; the waits are bounded selects.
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
// A connection waiting at a listener, non-blocking, or kBadSocket.
Socket AcceptOne(Socket listener);

// Resolves the address (IPv4), connects within `connectMs` and reads the listener's answer byte within
// `answerMs`: kOk, kRejected, kNoAnswer or kAddressNotFound.
Error ConnectAndWaitForAnswer(const std::string& address, std::uint16_t port, std::uint32_t connectMs,
                              std::uint32_t answerMs, Socket& out);
// Listens on the port of the address (every interface when empty); `port` reads back the port taken.
Error OpenListener(const std::string& address, std::uint16_t wantedPort, Socket& out, std::uint16_t& port);

// A select over a few sockets.
class SocketSet {
 public:
  SocketSet();
  ~SocketSet();
  SocketSet(const SocketSet&) = delete;
  SocketSet& operator=(const SocketSet&) = delete;
  void Add(Socket s, bool read, bool write);
  // Sleeps at most `ms` when no socket is ready (also with no socket at all).
  void Wait(std::uint32_t ms);
  bool Readable(Socket s) const;
  bool Writable(Socket s) const;

 private:
  struct Sets;
  Sets* sets_;
};

}  // namespace net
