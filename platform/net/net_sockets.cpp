/*
 * Puts one set of TCP over IPv4 calls in front of POSIX sockets and Winsock, so that callers see
 * plain results instead of errno or WSAGetLastError. StartSockets comes before everything else;
 * OpenListener, AcceptOne and ConnectAndWaitForAnswer then hand out non-blocking sockets that the
 * caller owns and gives back through CloseSocket. SendSome and ReceiveSome move what the system
 * takes or has at that moment, without waiting. PollSet is where a caller waits for many sockets
 * at once: Clear, Add for each socket, Wait, then a question per slot.
 */
#include "platform/net/net_sockets.h"

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace net {

namespace {

#ifdef _WIN32
using OsSocket = SOCKET;
OsSocket Os(Socket s) { return static_cast<OsSocket>(s); }
// The Last... helpers read the error of the most recent socket call, so they must run before any
// other call that could overwrite it. A connect still under way counts as would-block too.
bool LastWouldBlock() {
  const int e = WSAGetLastError();
  return e == WSAEWOULDBLOCK || e == WSAEINPROGRESS;
}
// Another socket holds the address (with SO_EXCLUSIVEADDRUSE the system answers "access denied").
bool LastAddressTaken() {
  const int e = WSAGetLastError();
  return e == WSAEADDRINUSE || e == WSAEACCES;
}
// A shortage of buffer memory counts like a shortage of descriptors: in both cases the connection
// stays untaken for want of resources, not because nobody waits.
bool LastOutOfFiles() {
  const int e = WSAGetLastError();
  return e == WSAEMFILE || e == WSAENOBUFS;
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
bool LastOutOfFiles() { return errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM; }
void SetNonBlocking(OsSocket s) { fcntl(s, F_SETFL, fcntl(s, F_GETFL, 0) | O_NONBLOCK); }
// Without this flag, a send to a peer that has closed raises SIGPIPE, whose default action ends
// the process; with it the send just fails.
constexpr int kSendFlags = MSG_NOSIGNAL;
#endif

bool Fits(OsSocket s) {
#ifdef _WIN32
  return s != INVALID_SOCKET;
#else
  return s >= 0;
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
// socket failed. On Windows a select of the one socket: WSAPoll did not report a failed connect before
// Windows 10 2004, and a set of one socket meets no limit there (its sets are lists of sockets).
bool WaitFor(OsSocket s, bool write, std::uint32_t ms) {
#ifdef _WIN32
  fd_set set;
  fd_set failed;
  FD_ZERO(&set);
  FD_ZERO(&failed);
  FD_SET(s, &set);
  // Winsock reports a failed connect in the exception set, not in the write set, so both are
  // watched.
  FD_SET(s, &failed);
  timeval wait{};
  wait.tv_sec = static_cast<long>(ms / 1000);
  // The remainder goes to microseconds: 2500 ms becomes 2 s and 500000 us.
  wait.tv_usec = static_cast<long>(ms % 1000) * 1000;
  const int ready = select(0, write ? nullptr : &set, write ? &set : nullptr, &failed, &wait);
  return ready > 0 && FD_ISSET(s, &set) && !FD_ISSET(s, &failed);
#else
  pollfd one{};
  one.fd = s;
  one.events = write ? POLLOUT : POLLIN;
  int ready = 0;
  // The end is fixed once, so a poll interrupted by a signal resumes with the time that is left
  // instead of starting the whole wait again. The steady clock keeps changes of the system's time
  // out of it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    ready = poll(&one, 1, static_cast<int>(left.count() > 0 ? left.count() : 0));
    if (ready >= 0 || errno != EINTR) break;
  }
  // A peer that answered and closed at once is readable with POLLHUP beside POLLIN: its byte is there.
  return ready > 0 && (one.revents & (write ? POLLOUT : POLLIN)) != 0 && (one.revents & (POLLERR | POLLNVAL)) == 0;
#endif
}

// Takes the first IPv4 address found for a name or dotted text. An empty address fails here;
// OpenListener, for which empty means every interface, therefore asks only when there is one.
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

// Each successful start needs one StopSockets, since Winsock counts them; on POSIX both do
// nothing.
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

// Returns how many bytes the system took, which may be fewer than `size`: the caller keeps the
// rest. 0 means there is no room now, -1 that the connection failed.
int SendSome(Socket s, const void* data, std::size_t size) {
  const int sent = static_cast<int>(send(Os(s), static_cast<const char*>(data), static_cast<int>(size), kSendFlags));
  if (sent >= 0) return sent;
  return LastWouldBlock() ? 0 : -1;
}

// 0 is the peer's orderly end, so "nothing there yet" needs the separate value kWouldBlock; -1 is
// a failure.
int ReceiveSome(Socket s, void* data, std::size_t size) {
  const int got = static_cast<int>(recv(Os(s), static_cast<char*>(data), static_cast<int>(size), 0));
  if (got >= 0) return got;
  return LastWouldBlock() ? kWouldBlock : -1;
}

// Closes one direction only: the peer reads its end after the bytes already sent, while this side
// can still receive.
void ShutDownSending(Socket s) {
#ifdef _WIN32
  shutdown(Os(s), SD_SEND);
#else
  shutdown(Os(s), SHUT_WR);
#endif
}

// kBadSocket alone does not tell an empty queue from a process without descriptors; `outOfFiles`
// does. In the second case the connection stays queued and the listener remains ready.
Socket AcceptOne(Socket listener, int sendBufferBytes, bool* outOfFiles) {
  const OsSocket s = accept(Os(listener), nullptr, nullptr);
  if (!Fits(s)) {
    if (outOfFiles != nullptr) *outOfFiles = LastOutOfFiles();
    return kBadSocket;
  }
  if (outOfFiles != nullptr) *outOfFiles = false;
  SetNonBlocking(s);
  const int one = 1;
  // Small messages leave at once instead of waiting for the acknowledgement of earlier ones.
  setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&one), sizeof one);
  if (sendBufferBytes > 0)
    setsockopt(s, SOL_SOCKET, SO_SNDBUF, reinterpret_cast<const char*>(&sendBufferBytes), sizeof sendBufferBytes);
  return Wrap(s);
}

// Holds one descriptor in reserve: closing it makes room for one accept when the process has run
// out. -1 means there is none, as is the case on Windows.
int OpenSpareDescriptor() {
#ifdef _WIN32
  return -1;
#else
  return open("/dev/null", O_RDONLY | O_CLOEXEC);
#endif
}

void CloseSpareDescriptor(int descriptor) {
#ifndef _WIN32
  if (descriptor >= 0) close(descriptor);
#else
  (void)descriptor;
#endif
}

// The soft limit, which is the one the system enforces; -1 stands for no limit or an unknown one.
std::int64_t DescriptorLimit() {
#ifdef _WIN32
  return -1;
#else
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return -1;
  return static_cast<std::int64_t>(limit.rlim_cur);
#endif
}

// The two waits follow each other, so connecting and answering can take `connectMs` plus
// `answerMs` together. `out` stays kBadSocket unless the result is kOk, and every failure after
// the socket's creation closes it.
Error ConnectAndWaitForAnswer(const std::string& address, std::uint16_t port, std::uint32_t connectMs,
                              std::uint32_t answerMs, Socket& out, const ConnectOptions& options) {
  out = kBadSocket;
  sockaddr_in to{};
  if (!Resolve(address, port, to)) return kAddressNotFound;
  sockaddr_in from{};
  // Port 0 fixes only the local address and leaves the choice of port to the system.
  if (!options.from.empty() && !Resolve(options.from, 0, from)) return kSocketFailed;
  const OsSocket s = NewStreamSocket();
  if (!Fits(s)) return kSocketFailed;
  if (!options.from.empty() && bind(s, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0) {
    CloseSocket(Wrap(s));
    return kSocketFailed;
  }
  // Set before the connect, because TCP agrees on the window's scaling during the handshake.
  if (options.receiveBufferBytes > 0)
    setsockopt(s, SOL_SOCKET, SO_RCVBUF, reinterpret_cast<const char*>(&options.receiveBufferBytes),
               sizeof options.receiveBufferBytes);
  // Must precede the connect, which would otherwise block for the system's own timeout instead of
  // `connectMs`.
  SetNonBlocking(s);
  const int one = 1;
  setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&one), sizeof one);
  const int started = connect(s, reinterpret_cast<const sockaddr*>(&to), sizeof to);
  bool connected = started == 0;
  if (!connected && LastWouldBlock() && WaitFor(s, true, connectMs)) {
    // A socket also becomes writable when its connect has failed; SO_ERROR tells the two apart.
    int failure = 0;
    socklen_t size = sizeof failure;
    connected = getsockopt(s, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&failure), &size) == 0 && failure == 0;
  }
  std::uint8_t answer = kRejectByte;
  // Exactly one byte is read, so frames that follow the answer stay in the socket for the caller.
  // A peer that closes without answering gives 0 here and ends as kNoAnswer.
  const bool answered = connected && WaitFor(s, false, answerMs) && ReceiveSome(Wrap(s), &answer, 1) == 1;
  if (!answered || answer != kAcceptByte) {
    CloseSocket(Wrap(s));
    return answered ? kRejected : kNoAnswer;
  }
  out = Wrap(s);
  return kOk;
}

Error OpenListener(const std::string& address, std::uint16_t wantedPort, int backlog, Socket& out,
                   std::uint16_t& port) {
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
  // On Windows SO_REUSEADDR would let two sockets share a port; exclusive use makes the second
  // bind fail.
  setsockopt(s, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&one), sizeof one);
#else
  // Lets a restarted server bind while old connections of its port are still in TIME_WAIT; a port
  // with a live listener is still refused.
  setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
#endif
  sockaddr_in bound{};
  socklen_t size = sizeof bound;
  if (bind(s, reinterpret_cast<const sockaddr*>(&at), sizeof at) != 0) {
    // Read before CloseSocket, which may replace the last error.
    const bool taken = LastAddressTaken();
    CloseSocket(Wrap(s));
    return taken ? kPortInUse : kSocketFailed;
  }
  if (listen(s, backlog) != 0 || getsockname(s, reinterpret_cast<sockaddr*>(&bound), &size) != 0) {
    const bool taken = LastAddressTaken();
    CloseSocket(Wrap(s));
    return taken ? kPortInUse : kSocketFailed;
  }
  // A connection can vanish between the poll and the accept; a blocking listener would then hold
  // up its thread.
  SetNonBlocking(s);
  // Asked from the system rather than copied from `wantedPort`, which may be 0.
  port = ntohs(bound.sin_port);
  out = Wrap(s);
  return kOk;
}

std::string PeerAddressOf(Socket s) {
  sockaddr_in peer{};
  socklen_t size = sizeof peer;
  if (getpeername(Os(s), reinterpret_cast<sockaddr*>(&peer), &size) != 0 || peer.sin_family != AF_INET) return {};
  const std::uint32_t a = ntohl(peer.sin_addr.s_addr);
  return std::to_string(a >> 24) + "." + std::to_string(a >> 16 & 255) + "." + std::to_string(a >> 8 & 255) + "." +
         std::to_string(a & 255);
}

#ifdef _WIN32
using PollEntry = WSAPOLLFD;
int PollSystem(PollEntry* entries, std::size_t count, int ms) {
  return WSAPoll(entries, static_cast<ULONG>(count), ms);
}
#else
using PollEntry = pollfd;
int PollSystem(PollEntry* entries, std::size_t count, int ms) {
  return poll(entries, static_cast<nfds_t>(count), ms);
}
#endif

struct PollSet::Slots {
  std::vector<PollEntry> entries;
};

PollSet::PollSet() : slots_(new Slots) {}

PollSet::~PollSet() { delete slots_; }

void PollSet::Clear() { slots_->entries.clear(); }

// The returned slot is an index, good for Readable and Writable until the next Clear.
std::size_t PollSet::Add(Socket s, bool read, bool write) {
  PollEntry e{};
  e.fd = Os(s);
  // Only these two: WSAPoll refuses the whole call for a flag it does not take (POLLPRI among them).
  e.events = static_cast<short>((read ? POLLIN : 0) | (write ? POLLOUT : 0));
  slots_->entries.push_back(e);
  return slots_->entries.size() - 1;
}

void PollSet::Wait(std::uint32_t ms) {
  std::vector<PollEntry>& entries = slots_->entries;
  // WSAPoll refuses an empty set; a set of no wishes is a sleep as well.
  bool any = false;
  for (const PollEntry& e : entries) any = any || e.events != 0;
  // Even with no events asked for, poll reports hangups and errors; a dead socket would end each
  // wait at once and make the caller spin.
  if (!any) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return;
  }
  // After a timeout or a failed poll no slot may look ready, so the results are wiped.
  if (PollSystem(entries.data(), entries.size(), static_cast<int>(ms)) <= 0)
    for (PollEntry& e : entries) e.revents = 0;
}

// A hangup or error counts as readable, so that the caller's next receive meets the end or
// failure; a slot added without `read` stays false even then.
bool PollSet::Readable(std::size_t slot) const {
  const PollEntry& e = slots_->entries[slot];
  return (e.events & POLLIN) != 0 && (e.revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) != 0;
}

bool PollSet::Writable(std::size_t slot) const {
  const PollEntry& e = slots_->entries[slot];
  return (e.events & POLLOUT) != 0 && (e.revents & (POLLOUT | POLLHUP | POLLERR)) != 0;
}

}  // namespace net
