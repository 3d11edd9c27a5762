#include "platform/net/net_sockets.h"

#ifdef _WIN32
#ifndef FD_SETSIZE
#define FD_SETSIZE 256
#endif
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#include <chrono>
#include <cstring>
#include <thread>

namespace net {

namespace {

#ifdef _WIN32
using OsSocket = SOCKET;
OsSocket Os(Socket s) { return static_cast<OsSocket>(s); }
bool LastWouldBlock() {
  const int e = WSAGetLastError();
  return e == WSAEWOULDBLOCK || e == WSAEINPROGRESS;
}
// Another socket holds the address (with SO_EXCLUSIVEADDRUSE the system answers "access denied").
bool LastAddressTaken() {
  const int e = WSAGetLastError();
  return e == WSAEADDRINUSE || e == WSAEACCES;
}
void SetNonBlocking(OsSocket s) {
  u_long on = 1;
  ioctlsocket(s, FIONBIO, &on);
}
constexpr int kSendFlags = 0;
#else
using OsSocket = int;
OsSocket Os(Socket s) { return s; }
bool LastWouldBlock() { return errno == EWOULDBLOCK || errno == EAGAIN || errno == EINPROGRESS; }
bool LastAddressTaken() { return errno == EADDRINUSE; }
void SetNonBlocking(OsSocket s) { fcntl(s, F_SETFL, fcntl(s, F_GETFL, 0) | O_NONBLOCK); }
constexpr int kSendFlags = MSG_NOSIGNAL;
#endif

bool Fits(OsSocket s) {
#ifdef _WIN32
  return s != INVALID_SOCKET;
#else
  return s >= 0 && s < FD_SETSIZE;
#endif
}

Socket Wrap(OsSocket s) { return static_cast<Socket>(s); }

OsSocket NewStreamSocket() {
  const OsSocket s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (!Fits(s)) {
#ifdef _WIN32
    if (s != INVALID_SOCKET) closesocket(s);
    return INVALID_SOCKET;
#else
    if (s >= 0) close(s);
    return -1;
#endif
  }
  return s;
}

// Waits until the socket can be read (or written), at most `ms`; false when the time ran out or the
// socket failed.
bool WaitFor(OsSocket s, bool write, std::uint32_t ms) {
  fd_set set;
  fd_set failed;
  FD_ZERO(&set);
  FD_ZERO(&failed);
  FD_SET(s, &set);
  FD_SET(s, &failed);
  timeval wait{};
  wait.tv_sec = static_cast<long>(ms / 1000);
  wait.tv_usec = static_cast<long>(ms % 1000) * 1000;
  const int ready = select(static_cast<int>(s) + 1, write ? nullptr : &set, write ? &set : nullptr, &failed, &wait);
  return ready > 0 && FD_ISSET(s, &set) && !FD_ISSET(s, &failed);
}

bool Resolve(const std::string& address, std::uint16_t port, sockaddr_in& out) {
  std::memset(&out, 0, sizeof out);
  out.sin_family = AF_INET;
  out.sin_port = htons(port);
  if (address.empty()) return false;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(address.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) return false;
  std::memcpy(&out.sin_addr, &reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr, sizeof out.sin_addr);
  freeaddrinfo(found);
  return true;
}

}  // namespace

bool StartSockets() {
#ifdef _WIN32
  WSADATA data;
  return WSAStartup(MAKEWORD(2, 2), &data) == 0;
#else
  return true;
#endif
}

void StopSockets() {
#ifdef _WIN32
  WSACleanup();
#endif
}

void CloseSocket(Socket s) {
  if (s == kBadSocket) return;
#ifdef _WIN32
  closesocket(Os(s));
#else
  close(Os(s));
#endif
}

int SendSome(Socket s, const void* data, std::size_t size) {
  const int sent = static_cast<int>(send(Os(s), static_cast<const char*>(data), static_cast<int>(size), kSendFlags));
  if (sent >= 0) return sent;
  return LastWouldBlock() ? 0 : -1;
}

int ReceiveSome(Socket s, void* data, std::size_t size) {
  const int got = static_cast<int>(recv(Os(s), static_cast<char*>(data), static_cast<int>(size), 0));
  if (got >= 0) return got;
  return LastWouldBlock() ? kWouldBlock : -1;
}

void ShutDownSending(Socket s) {
#ifdef _WIN32
  shutdown(Os(s), SD_SEND);
#else
  shutdown(Os(s), SHUT_WR);
#endif
}

Socket AcceptOne(Socket listener) {
  const OsSocket s = accept(Os(listener), nullptr, nullptr);
  if (!Fits(s)) {
#ifndef _WIN32
    if (s >= 0) close(s);
#endif
    return kBadSocket;
  }
  SetNonBlocking(s);
  return Wrap(s);
}

Error ConnectAndWaitForAnswer(const std::string& address, std::uint16_t port, std::uint32_t connectMs,
                              std::uint32_t answerMs, Socket& out) {
  out = kBadSocket;
  sockaddr_in to{};
  if (!Resolve(address, port, to)) return kAddressNotFound;
  const OsSocket s = NewStreamSocket();
  if (!Fits(s)) return kSocketFailed;
  SetNonBlocking(s);
  const int one = 1;
  setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&one), sizeof one);
  const int started = connect(s, reinterpret_cast<const sockaddr*>(&to), sizeof to);
  bool connected = started == 0;
  if (!connected && LastWouldBlock() && WaitFor(s, true, connectMs)) {
    int failure = 0;
    socklen_t size = sizeof failure;
    connected = getsockopt(s, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&failure), &size) == 0 && failure == 0;
  }
  std::uint8_t answer = kRejectByte;
  const bool answered = connected && WaitFor(s, false, answerMs) && ReceiveSome(Wrap(s), &answer, 1) == 1;
  if (!answered || answer != kAcceptByte) {
    CloseSocket(Wrap(s));
    return answered ? kRejected : kNoAnswer;
  }
  out = Wrap(s);
  return kOk;
}

Error OpenListener(const std::string& address, std::uint16_t wantedPort, Socket& out, std::uint16_t& port) {
  out = kBadSocket;
  port = 0;
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_port = htons(wantedPort);
  at.sin_addr.s_addr = htonl(INADDR_ANY);
  if (!address.empty() && !Resolve(address, wantedPort, at)) return kAddressNotFound;
  const OsSocket s = NewStreamSocket();
  if (!Fits(s)) return kSocketFailed;
  const int one = 1;
#ifdef _WIN32
  setsockopt(s, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&one), sizeof one);
#else
  setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
#endif
  sockaddr_in bound{};
  socklen_t size = sizeof bound;
  if (bind(s, reinterpret_cast<const sockaddr*>(&at), sizeof at) != 0) {
    const bool taken = LastAddressTaken();
    CloseSocket(Wrap(s));
    return taken ? kPortInUse : kSocketFailed;
  }
  if (listen(s, 16) != 0 || getsockname(s, reinterpret_cast<sockaddr*>(&bound), &size) != 0) {
    const bool taken = LastAddressTaken();
    CloseSocket(Wrap(s));
    return taken ? kPortInUse : kSocketFailed;
  }
  SetNonBlocking(s);
  port = ntohs(bound.sin_port);
  out = Wrap(s);
  return kOk;
}

struct SocketSet::Sets {
  fd_set read;
  fd_set write;
  int highest = -1;
  bool any = false;
};

SocketSet::SocketSet() : sets_(new Sets) {
  FD_ZERO(&sets_->read);
  FD_ZERO(&sets_->write);
}

SocketSet::~SocketSet() { delete sets_; }

void SocketSet::Add(Socket s, bool read, bool write) {
  if (read) FD_SET(Os(s), &sets_->read);
  if (write) FD_SET(Os(s), &sets_->write);
  if (read || write) {
    sets_->any = true;
    if (static_cast<int>(Os(s)) > sets_->highest) sets_->highest = static_cast<int>(Os(s));
  }
}

void SocketSet::Wait(std::uint32_t ms) {
  if (!sets_->any) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return;
  }
  timeval wait{};
  wait.tv_sec = static_cast<long>(ms / 1000);
  wait.tv_usec = static_cast<long>(ms % 1000) * 1000;
  if (select(sets_->highest + 1, &sets_->read, &sets_->write, nullptr, &wait) <= 0) {
    FD_ZERO(&sets_->read);
    FD_ZERO(&sets_->write);
  }
}

bool SocketSet::Readable(Socket s) const { return FD_ISSET(Os(s), &sets_->read) != 0; }
bool SocketSet::Writable(Socket s) const { return FD_ISSET(Os(s), &sets_->write) != 0; }

}  // namespace net
