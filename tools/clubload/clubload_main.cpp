// clubload: the club server under a flood, measured. A club server (its session in club-server mode) and a
// database server's stand-in run on this program's main thread, polled as the program polls them; flooding
// clients send game messages as fast as loopback takes them, and a prober logs in again and again, each
// time on a connection of its own, and times the accept byte and the login's answer; members may stay
// online meanwhile (each login is then told to them, and they of it). Only loopback addresses are used
// (127.0.0.1 unless the flooders or the prober are given another, such as 127.0.0.2); the run ends by itself.
//
//   clubload [--flooders N] [--seconds S] [--logins L] [--members M] [--flood-from A[,A...]]
//            [--flood-addresses K] [--probe-from A] [--probe-addresses K] [--probe-every MS] [--limit C]
//            [--mode flood|ghost|hit-and-run|spoof|guess|leave|talk|wait|open|reopen] [--every MS]
//            [--renew-from A]
//
// The flooders' mode: "flood" sends game messages as fast as the socket takes them; "ghost" sends a database
// server's login with a wrong password and a member's login with a wrong one in one write, and connects
// again once the server closed it; "hit-and-run" sends a member's login with a wrong password and closes at
// once, before the answer can come, and connects again; "spoof" logs in with an account of its own, says
// its own connection was lost (message 5) and logs in as the first member online (or the guessed nickname)
// with a guessed password, all in one write, again and again on one connection; "guess" sends a login with
// a guessed password and message 5 in one write, again and again on one connection. The last two connect
// again once the server closed them. "leave" logs in with one account of its own (all flooders the same), waits
// for the answer, leaves (message 2, its seat) and keeps the connection, then opens the next; what the server
// closes it lets go. "talk" keeps a connection that never logs in and sends a game message every second (the
// server drops it: no participant is logged in on it), connects again at once when the server closed it, and a
// second later when it was refused. "wait" keeps a login waiting for its turn on each connection: the strangers
// of an address brake it (five logins refused), queue their logins 8 s deep, and then, one connection of the
// address a second, send message 5 (which drops that connection's waiting login) and a new login. "open" opens a
// new connection every --every ms (50) and keeps each until the server closes it; "reopen" keeps one connection
// and closes and reopens it every --every ms (1,900: before it is old enough to give way). --renew-from adds one
// stranger at that address (the members', say) that keeps one connection and opens a new one as soon as the old
// one may give way, closing the old one then. The flooders take the addresses of --flood-from in turn (a list
// separated by commas), or K addresses from its first on (--flood-addresses); the prober's logins take K addresses
// from --probe-from on in turn (a.b.c.d, a.b.c.d+1, ...), so that they stand for members of several addresses,
// with --probe-every ms between them (10 by default); --limit sets the server's connection limit.
//
// Prints the messages per second the server dispatched, the flooders' messages sent and their connections
// (a flooder whose connection the server closes connects again), the flooders' logins that reached the
// database server, what the members online heard (their login answers and notes of members online), the
// participants seen under a member's name with another account, the accept byte's and the login answer's
// p50, p99 and longest wait, the logins that got no answer, and the process's peak resident memory; in leave
// mode and the modes that hold connections (talk, wait, open, reopen) also the connections the flooders held (the
// most at once and at the end, as the server counts them), in the latter with the connections they held at the end
// and their refusals, and with --renew-from the renewing stranger's connections and refusals.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "club/game_session.h"
#include "club/net/club_connections.h"
#include "club/net/open_play_transport.h"
#include "club/net/tests/club_peers.h"
#include "club/settings/club_server_role.h"
#include "club/settings/club_settings.h"
#include "frame/frame_values.h"
#include "frame/game_settings.h"
#include "frame/session_state.h"
#include "platform/net/net_frames.h"
#include "platform/net/net_sockets.h"
#include "tools/benchlib/self_play_services.h"

namespace {

using Clock = std::chrono::steady_clock;

// Headless services with the real clock: the server's time-outs run as they would in the program.
class LoadServices : public SelfPlayServices {
 public:
  std::uint32_t Milliseconds() override {
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count());
  }
};

// The server's transport, counting what it dispatched.
class CountingTransport : public OpenPlayTransport {
 public:
  using OpenPlayTransport::OpenPlayTransport;
  void Receive(const ClubSource& from, const std::uint8_t* bytes, std::size_t size) override {
    ++received;
    OpenPlayTransport::Receive(from, bytes, size);
  }
  std::uint64_t received = 0;
};

std::vector<std::uint8_t> Frame(std::uint32_t type, const std::vector<ClubField>& fields) {
  ClubMessage m;
  FormatClubMessage(m, type, fields);
  std::vector<std::uint8_t> out;
  net::AppendFrame(out, m.bytes, m.length);
  return out;
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

enum class Mode { kFlood, kGhost, kHitAndRun, kSpoof, kGuess, kLeave, kTalk, kWait, kOpen, kReopen };

// The nickname the ghosts and the hit-and-run logins guess for.
constexpr char kGuessedNickname[] = "Opfer";

// The text of the server's answer to a login sent on `s`, waited for until `deadline` or `stop`; `closed`
// when the server closed the connection first.
struct LoginAnswer {
  std::string text;
  bool answered = false;
  bool closed = false;
};
LoginAnswer AwaitLoginAnswer(net::Socket s, Clock::time_point deadline, const std::atomic<bool>& stop) {
  LoginAnswer answer;
  net::FrameReader reader(net::kMaxMessageBytes);
  std::vector<std::vector<std::uint8_t>> frames;
  std::uint8_t buffer[4096];
  while (!answer.answered && !stop && Clock::now() < deadline) {
    const int n = net::ReceiveSome(s, buffer, sizeof buffer);
    if (n == 0 || n == -1) {
      answer.closed = true;
      break;
    }
    if (n == net::kWouldBlock) {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      continue;
    }
    reader.Feed(buffer, static_cast<std::size_t>(n), frames);
    for (const auto& f : frames) {
      std::uint32_t type = 0;
      std::string text;
      if (answer.answered || !ReadClubMessage(f.data(), f.size(), type, text) || type != kClubLoginAnswer) continue;
      answer.answered = true;
      answer.text = text;
    }
    frames.clear();
  }
  return answer;
}

// Whether a login answer lets the member in (its code, the last word, is 3).
bool LetIn(const std::string& answer) { return answer.size() > 2 && answer.compare(answer.size() - 2, 2, " 3") == 0; }

// A flooding client: continue messages (seat 0) from a connection that never logged in, as fast as the
// socket takes them, until told to stop; when the server closes the connection it connects again.
void Flood(std::uint16_t port, const std::string& from, const std::atomic<bool>& stop,
           std::atomic<std::uint64_t>& sent, std::atomic<std::uint64_t>& connects) {
  net::ConnectOptions options;
  options.from = from;
  const std::vector<std::uint8_t> one = Frame(kClubContinue, {Num(0)});
  std::vector<std::uint8_t> batch;
  while (batch.size() < 64 * 1024) batch.insert(batch.end(), one.begin(), one.end());
  std::uint8_t sink[4096];
  while (!stop) {
    net::Socket s = net::kBadSocket;
    if (net::ConnectAndWaitForAnswer("127.0.0.1", port, 5000, 5000, s, options) != net::kOk) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      continue;
    }
    ++connects;
    std::size_t at = 0;
    std::uint64_t bytes = 0;
    while (!stop) {
      const int n = net::SendSome(s, batch.data() + at, batch.size() - at);
      if (n < 0) break;
      at += static_cast<std::size_t>(n);
      sent += (bytes + static_cast<std::uint64_t>(n)) / one.size() - bytes / one.size();
      bytes += static_cast<std::uint64_t>(n);
      if (at == batch.size()) at = 0;
      int got = 0;
      while ((got = net::ReceiveSome(s, sink, sizeof sink)) > 0) {
      }
      if (got == 0 || got == -1) break;  // the server closed it
      if (n == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    net::CloseSocket(s);
  }
}

// The password of the spoofers' own accounts ("S" and their number).
constexpr char kSpooferPassword[] = "ps";

// A stranger's logins: each connection carries one (after a database server's login in ghost mode) with a
// wrong password; the ghost waits until the server closes it, the hit-and-run closes at once. Then it
// connects again. The spoofer and the guesser end their logins themselves (message 5) and send the next
// write on the same connection, until the server closes it.
void Guess(std::uint16_t port, const std::string& from, Mode mode, const std::string& victim, int number,
           const std::atomic<bool>& stop, std::atomic<std::uint64_t>& sent, std::atomic<std::uint64_t>& connects) {
  net::ConnectOptions options;
  options.from = from;
  std::vector<std::uint8_t> write;
  const auto add = [&write](const std::vector<std::uint8_t>& frame) { write.insert(write.end(), frame.begin(), frame.end()); };
  if (mode == Mode::kGhost) add(Frame(kClubDatabaseLogin, {Text("falsch")}));
  if (mode == Mode::kSpoof) {
    add(Frame(kClubJoin, {Num(0), Text(std::string("S").append(std::to_string(number))), Text(kSpooferPassword)}));
    add(Frame(kClubConnectionLost, {}));
  }
  add(Frame(kClubJoin, {Num(0), Text(victim), Text("falsch")}));
  if (mode == Mode::kGuess) add(Frame(kClubConnectionLost, {}));
  const bool again = mode == Mode::kSpoof || mode == Mode::kGuess;
  std::uint8_t sink[4096];
  while (!stop) {
    net::Socket s = net::kBadSocket;
    if (net::ConnectAndWaitForAnswer("127.0.0.1", port, 5000, 5000, s, options) != net::kOk) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      continue;
    }
    ++connects;
    if (net::SendSome(s, write.data(), write.size()) == static_cast<int>(write.size())) ++sent;
    // Again and again on the same connection, a write each millisecond, while the server keeps it.
    while (again && !stop) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      int got = 0;
      while ((got = net::ReceiveSome(s, sink, sizeof sink)) > 0) {
      }
      if (got == 0 || got == -1) break;  // the server closed it
      const int n = net::SendSome(s, write.data(), write.size());
      if (n < 0) break;
      sent += n == static_cast<int>(write.size());
    }
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (mode == Mode::kGhost && !stop && Clock::now() < deadline) {
      const int got = net::ReceiveSome(s, sink, sizeof sink);
      if (got == 0 || got == -1) break;  // the server closed it
      if (got == net::kWouldBlock) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    net::CloseSocket(s);
  }
}

// The account the leavers share, and its password.
constexpr char kLeaverNickname[] = "L";
constexpr char kLeaverPassword[] = "pl";

// A leaver: logs in with the shared account, waits for the answer (10 s at most), leaves with the seat it was
// given and keeps the connection; then the next. Counts its logins let in and the connections the server
// refused ("full"); lets go of those the server closed.
void LogInAndLeave(std::uint16_t port, const std::string& from, const std::atomic<bool>& stop,
                   std::atomic<std::uint64_t>& sent, std::atomic<std::uint64_t>& connects,
                   std::atomic<std::uint64_t>& letIn, std::atomic<std::uint64_t>& full) {
  net::ConnectOptions options;
  options.from = from;
  const std::vector<std::uint8_t> login = Frame(kClubJoin, {Num(0), Text(kLeaverNickname), Text(kLeaverPassword)});
  std::vector<net::Socket> held;
  std::uint8_t buffer[4096];
  while (!stop) {
    // Those the server closed are let go.
    for (auto it = held.begin(); it != held.end();) {
      int got = 0;
      while ((got = net::ReceiveSome(*it, buffer, sizeof buffer)) > 0) {
      }
      if (got == 0 || got == -1) {
        net::CloseSocket(*it);
        it = held.erase(it);
      } else {
        ++it;
      }
    }
    net::Socket s = net::kBadSocket;
    const net::Error result = net::ConnectAndWaitForAnswer("127.0.0.1", port, 5000, 5000, s, options);
    if (result != net::kOk) {
      full += result == net::kRejected;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      continue;
    }
    ++connects;
    if (net::SendSome(s, login.data(), login.size()) != static_cast<int>(login.size())) {
      net::CloseSocket(s);
      continue;
    }
    ++sent;
    const LoginAnswer answer = AwaitLoginAnswer(s, Clock::now() + std::chrono::seconds(10), stop);
    if (!LetIn(answer.text) || answer.closed) {
      net::CloseSocket(s);
      continue;
    }
    ++letIn;
    const auto seat = static_cast<std::int32_t>(std::strtoul(answer.text.c_str(), nullptr, 16));
    const std::vector<std::uint8_t> leave = Frame(kClubLeave, {Num(seat)});
    net::SendSome(s, leave.data(), leave.size());
    held.push_back(s);
  }
  for (net::Socket h : held) net::CloseSocket(h);
}

// A talker: a connection that never logs in and sends a continue message (seat 0) every second, which the server
// drops; when the server closes it, it connects again at once, and when the server refuses it ("full"), a second
// later. Counts its messages, its connections and its refusals; `holding` while it has a connection.
void Talk(std::uint16_t port, const std::string& from, const std::atomic<bool>& stop, std::atomic<std::uint64_t>& sent,
          std::atomic<std::uint64_t>& connects, std::atomic<std::uint64_t>& full, std::atomic<int>& holding) {
  net::ConnectOptions options;
  options.from = from;
  const std::vector<std::uint8_t> one = Frame(kClubContinue, {Num(0)});
  std::uint8_t sink[4096];
  while (!stop) {
    net::Socket s = net::kBadSocket;
    const net::Error result = net::ConnectAndWaitForAnswer("127.0.0.1", port, 5000, 5000, s, options);
    if (result != net::kOk) {
      full += result == net::kRejected;
      for (int i = 0; i < 100 && !stop; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      continue;
    }
    ++connects;
    ++holding;
    auto next = Clock::now();
    while (!stop) {
      int got = 0;
      while ((got = net::ReceiveSome(s, sink, sizeof sink)) > 0) {
      }
      if (got == 0 || got == -1) break;  // the server closed it
      if (Clock::now() >= next) {
        if (net::SendSome(s, one.data(), one.size()) != static_cast<int>(one.size())) break;
        ++sent;
        next += std::chrono::seconds(1);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    --holding;
    net::CloseSocket(s);
  }
}

// Waits for `ms`, or less when told to stop.
void Rest(int ms, const std::atomic<bool>& stop) {
  for (int i = 0; i < ms / 10 && !stop; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

// Whether the server has closed the connection (what it sent is read and dropped).
bool ClosedByServer(net::Socket s) {
  std::uint8_t sink[4096];
  int got = 0;
  while ((got = net::ReceiveSome(s, sink, sizeof sink)) > 0) {
  }
  return got == 0 || got == -1;
}

// The logins of one address in wait mode: its first stranger brakes the address and queues the first logins; the
// others begin once it has.
struct AddressQueue {
  std::atomic<bool> queued{false};
};

// A stranger that keeps a login waiting for its turn on its connection (wait mode), the `index`-th of the
// `ofAddress` strangers of its address. The first brakes the address: five logins with a wrong password, each
// answered before the next (the third closes its connection). Then the address's logins are queued 8 s deep: the
// first stranger's connection sends logins each ended at once by message 5 and then one that waits, the others one
// login each, so that the last waits for the turn 8 s ahead. From then on the strangers take turns, one a second:
// message 5 (which drops the connection's waiting login before its turn comes) and a new login, which waits for
// the turn 8 s ahead. So nothing more reaches the database server while every connection keeps a login waiting.
// A connection the server closed connects again at once (and renews its login at its next turn), one refused
// ("full") a second later.
void WaitForTurns(std::uint16_t port, const std::string& from, const std::string& victim, int index, int ofAddress,
                  AddressQueue& queue, const std::atomic<bool>& stop, std::atomic<std::uint64_t>& sent,
                  std::atomic<std::uint64_t>& connects, std::atomic<std::uint64_t>& full,
                  std::atomic<int>& holding) {
  net::ConnectOptions options;
  options.from = from;
  const std::vector<std::uint8_t> wrong = Frame(kClubJoin, {Num(0), Text(victim), Text("falsch")});
  const std::vector<std::uint8_t> ended = Frame(kClubConnectionLost, {});
  std::vector<std::uint8_t> renew = ended;
  renew.insert(renew.end(), wrong.begin(), wrong.end());
  // The turns of the queue: as far ahead as a login may wait for its turn.
  constexpr int kDeepest = static_cast<int>(kRefusalWaitMostMs / kRefusalSpacingMs);
  std::vector<std::uint8_t> first;
  if (index == 0) {
    for (int k = 0; k < kDeepest - ofAddress; ++k) {
      first.insert(first.end(), wrong.begin(), wrong.end());
      first.insert(first.end(), ended.begin(), ended.end());
    }
    for (int refused = 0; refused < kFreeRefusalsPerAddress && !stop;) {
      net::Socket s = net::kBadSocket;
      if (net::ConnectAndWaitForAnswer("127.0.0.1", port, 5000, 5000, s, options) != net::kOk) {
        Rest(10, stop);
        continue;
      }
      ++connects;
      for (int k = 0; k < kRefusalsPerConnection && refused < kFreeRefusalsPerAddress && !stop; ++k, ++refused) {
        if (net::SendSome(s, wrong.data(), wrong.size()) != static_cast<int>(wrong.size())) break;
        ++sent;
        if (!AwaitLoginAnswer(s, Clock::now() + std::chrono::seconds(10), stop).answered) break;
      }
      net::CloseSocket(s);
    }
  } else {
    while (!queue.queued && !stop) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  first.insert(first.end(), wrong.begin(), wrong.end());
  net::Socket s = net::kBadSocket;
  auto next = Clock::now();
  while (!stop) {
    if (s == net::kBadSocket) {
      const net::Error result = net::ConnectAndWaitForAnswer("127.0.0.1", port, 5000, 5000, s, options);
      if (result != net::kOk) {
        s = net::kBadSocket;
        full += result == net::kRejected;
        Rest(1000, stop);
        continue;
      }
      ++connects;
      ++holding;
      if (!first.empty()) {
        if (net::SendSome(s, first.data(), first.size()) == static_cast<int>(first.size())) ++sent;
        first.clear();
        queue.queued = true;
        next = Clock::now() + std::chrono::seconds(index + 1);
      }
    }
    if (ClosedByServer(s)) {
      --holding;
      net::CloseSocket(s);
      s = net::kBadSocket;
      continue;
    }
    if (Clock::now() >= next) {
      sent += net::SendSome(s, renew.data(), renew.size()) == static_cast<int>(renew.size());
      next += std::chrono::seconds(ofAddress);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (s != net::kBadSocket) {
    --holding;
    net::CloseSocket(s);
  }
}

// A stranger that opens a new connection every `everyMs` and keeps each until the server closes it; none of them
// says a word (open mode).
void OpenEvery(std::uint16_t port, const std::string& from, int everyMs, const std::atomic<bool>& stop,
               std::atomic<std::uint64_t>& connects, std::atomic<std::uint64_t>& full, std::atomic<int>& holding) {
  net::ConnectOptions options;
  options.from = from;
  std::vector<net::Socket> held;
  auto next = Clock::now();
  while (!stop) {
    for (auto it = held.begin(); it != held.end();) {
      if (!ClosedByServer(*it)) {
        ++it;
        continue;
      }
      net::CloseSocket(*it);
      it = held.erase(it);
      --holding;
    }
    if (Clock::now() >= next) {
      next = std::max(next + std::chrono::milliseconds(everyMs), Clock::now());
      net::Socket s = net::kBadSocket;
      const net::Error result = net::ConnectAndWaitForAnswer("127.0.0.1", port, 5000, 5000, s, options);
      if (result == net::kOk) {
        ++connects;
        ++holding;
        held.push_back(s);
      } else {
        full += result == net::kRejected;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  for (net::Socket h : held) net::CloseSocket(h);
  holding -= static_cast<int>(held.size());
}

// A stranger that keeps one connection, silent, and closes it and opens a new one every `everyMs` (reopen mode);
// refused ("full"), it tries again 10 ms later.
void Reopen(std::uint16_t port, const std::string& from, int everyMs, const std::atomic<bool>& stop,
            std::atomic<std::uint64_t>& connects, std::atomic<std::uint64_t>& full, std::atomic<int>& holding) {
  net::ConnectOptions options;
  options.from = from;
  while (!stop) {
    net::Socket s = net::kBadSocket;
    const net::Error result = net::ConnectAndWaitForAnswer("127.0.0.1", port, 5000, 5000, s, options);
    if (result != net::kOk) {
      full += result == net::kRejected;
      Rest(10, stop);
      continue;
    }
    ++connects;
    ++holding;
    const auto until = Clock::now() + std::chrono::milliseconds(everyMs);
    while (!stop && Clock::now() < until && !ClosedByServer(s))
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    --holding;
    net::CloseSocket(s);
  }
}

// One stranger at `from` that keeps one connection and opens a new one as soon as the old one may give way (2 s
// after it came, once the server has looked at the time-outs, which it does every 250 ms), closing the old one then
// (--renew-from): the new one takes the old one's place. Refused ("full"), it tries again 10 ms later.
void Renew(std::uint16_t port, const std::string& from, const std::atomic<bool>& stop,
           std::atomic<std::uint64_t>& connects, std::atomic<std::uint64_t>& full) {
  net::ConnectOptions options;
  options.from = from;
  const auto every = std::chrono::milliseconds(kGiveWayAfterMs + kTimeoutCheckMs);
  net::Socket old = net::kBadSocket;
  auto since = Clock::now();
  while (!stop) {
    if (old != net::kBadSocket && ClosedByServer(old)) {
      net::CloseSocket(old);
      old = net::kBadSocket;
    }
    if (old == net::kBadSocket || Clock::now() - since >= every) {
      net::Socket s = net::kBadSocket;
      const net::Error result = net::ConnectAndWaitForAnswer("127.0.0.1", port, 5000, 5000, s, options);
      if (result == net::kOk) {
        ++connects;
        net::CloseSocket(old);
        old = s;
        since = Clock::now();
      } else {
        full += result == net::kRejected;
        Rest(10, stop);
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  net::CloseSocket(old);
}

// The address `steps` after `first` ("127.0.0.2" and 3: "127.0.0.5"), its last number within 1 to 254.
std::string AddressAfter(const std::string& first, int steps) {
  const std::size_t dot = first.rfind('.');
  if (dot == std::string::npos || steps == 0) return first;
  const int last = std::atoi(first.c_str() + dot + 1);
  return first.substr(0, dot + 1) + std::to_string(1 + (last - 1 + steps) % 254);
}

std::vector<std::string> AddressList(const std::string& text) {
  std::vector<std::string> list;
  std::size_t at = 0;
  while (at <= text.size()) {
    std::size_t end = text.find(',', at);
    if (end == std::string::npos) end = text.size();
    if (end > at) list.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  if (list.empty()) list.push_back("127.0.0.1");
  return list;
}

struct Probe {
  net::Error connect = net::kOk;  // kRejected: the server was full
  double acceptMs = -1;
  double answerMs = -1;  // -1: no answer within the limit
  bool admitted = false;  // the answer let the member in
};

// Logs in as P<i> on a connection of its own, one login after the other, the i-th from the (i mod K)-th address
// after `from`.
void ProbeLogins(std::uint16_t port, const std::string& from, int addresses, int logins, int everyMs,
                 const std::atomic<bool>& stop, std::vector<Probe>& probes) {
  net::ConnectOptions options;
  for (int i = 0; i < logins && !stop; ++i) {
    options.from = AddressAfter(from, i % std::max(addresses, 1));
    Probe p;
    net::Socket s = net::kBadSocket;
    const auto begin = Clock::now();
    p.connect = net::ConnectAndWaitForAnswer("127.0.0.1", port, 10000, 10000, s, options);
    if (p.connect == net::kOk) {
      p.acceptMs = Seconds(Clock::now() - begin) * 1000;
      // Appended, not "P" + std::to_string(i): GCC 12 takes a literal put before a temporary string for an
      // overlapping copy once it inlines the insert (-Wrestrict).
      const std::string nickname = std::string("P").append(std::to_string(i));
      const std::vector<std::uint8_t> login = Frame(kClubJoin, {Num(0), Text(nickname), Text("pw")});
      const auto sentAt = Clock::now();
      std::size_t at = 0;
      while (at < login.size() && Clock::now() - sentAt < std::chrono::seconds(10)) {
        const int n = net::SendSome(s, login.data() + at, login.size() - at);
        if (n < 0) break;
        at += static_cast<std::size_t>(n);
      }
      const LoginAnswer answer = AwaitLoginAnswer(s, sentAt + std::chrono::seconds(10), stop);
      p.admitted = answer.answered && LetIn(answer.text);
      if (answer.answered) p.answerMs = Seconds(Clock::now() - sentAt) * 1000;
      net::CloseSocket(s);
    }
    probes.push_back(p);
    std::this_thread::sleep_for(std::chrono::milliseconds(everyMs));
  }
}

double Quantile(std::vector<double> v, double q) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  const std::size_t i = std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())));
  return v[i];
}

long PeakResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  int flooders = 8;
  int seconds = 20;
  int logins = 200;
  int members = 0;
  std::string floodFrom = "127.0.0.1";
  std::string probeFrom = "127.0.0.1";
  int probeAddresses = 1;
  int probeEveryMs = 10;
  int floodAddressCount = 0;
  int limit = 0;
  int everyMs = 0;
  std::string renewFrom;
  Mode mode = Mode::kFlood;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    const int value = std::atoi(argv[i + 1]);
    if (option == "--flooders") flooders = value;
    else if (option == "--seconds") seconds = value;
    else if (option == "--logins") logins = value;
    else if (option == "--members") members = value;
    else if (option == "--flood-from") floodFrom = argv[i + 1];
    else if (option == "--probe-from") probeFrom = argv[i + 1];
    else if (option == "--probe-addresses") probeAddresses = value;
    else if (option == "--probe-every") probeEveryMs = std::max(value, 0);
    else if (option == "--flood-addresses") floodAddressCount = value;
    else if (option == "--limit") limit = value;
    else if (option == "--every") everyMs = std::max(value, 1);
    else if (option == "--renew-from") renewFrom = argv[i + 1];
    else if (option == "--mode") {
      const std::string name = argv[i + 1];
      if (name == "ghost") mode = Mode::kGhost;
      else if (name == "hit-and-run") mode = Mode::kHitAndRun;
      else if (name == "spoof") mode = Mode::kSpoof;
      else if (name == "guess") mode = Mode::kGuess;
      else if (name == "leave") mode = Mode::kLeave;
      else if (name == "talk") mode = Mode::kTalk;
      else if (name == "wait") mode = Mode::kWait;
      else if (name == "open") mode = Mode::kOpen;
      else if (name == "reopen") mode = Mode::kReopen;
      else if (name != "flood") {
        std::fprintf(stderr,
                     "clubload: no mode %s (flood, ghost, hit-and-run, spoof, guess, leave, talk, wait, open, "
                     "reopen)\n",
                     name.c_str());
        return 2;
      }
    }
  }
  if (everyMs == 0) everyMs = mode == Mode::kReopen ? 1900 : 50;
  // The modes whose strangers hold connections without a login: the time-outs are part of what they measure.
  const bool holds = mode == Mode::kTalk || mode == Mode::kWait || mode == Mode::kOpen || mode == Mode::kReopen;
  static LoadServices services;
  InstallServices(&services);
  if (!CreateSessionAndSettings(1024)) return 1;
  HostFlag = true;

  ClubSettings settings;
  settings.port = 0;
  // Room for the flooders coming again while their old connections close, and for the members.
  settings.maximumConnections = limit > 0 ? limit : flooders * 4 + 16 + members;
  ClubConnections connections;
  connections.listenAddress = "127.0.0.1";
  GameSession session;
  auto owned = std::make_unique<CountingTransport>(connections, settings);
  CountingTransport& transport = *owned;
  session.SetTransport(std::move(owned));
  session.Init(nullptr, GlobalSessionState, nullptr);
  ClubServerRole role{connections, settings};
  role.BindSession(&session);
  if (!role.Start()) return 1;
  const std::uint16_t port = connections.ListeningPort();

  auto database = std::make_unique<DatabasePeer>();
  for (int i = 0; i < logins; ++i) database->accounts["P" + std::to_string(i)] = {"pw", 1000 + i, "5"};
  for (int i = 0; i < members; ++i) database->accounts["M" + std::to_string(i)] = {"pw", 100 + i, "5"};
  for (int i = 0; i < flooders; ++i)
    database->accounts[std::string("S").append(std::to_string(i))] = {kSpooferPassword, 5000 + i, "5"};
  database->accounts[kLeaverNickname] = {kLeaverPassword, 4999, "5"};
  // Whom the strangers guess for: the first member online, if any.
  const std::string victim = members > 0 ? "M0" : kGuessedNickname;
  const std::vector<ClubConnections*> peers = {&connections, &database->connections};
  if (database->Connect(port, settings.databasePassword) != net::kOk ||
      !PollUntil(peers, [&] { return connections.database != net::kNoEndpoint; })) {
    std::fprintf(stderr, "clubload: the database server did not log in\n");
    return 1;
  }
  // The members who stay online: each reads what it is told, on a thread of its own.
  std::vector<net::Socket> memberSockets;
  for (int i = 0; i < members; ++i) {
    net::Socket s = net::kBadSocket;
    const std::vector<std::uint8_t> login = Frame(kClubJoin, {Num(0), Text("M" + std::to_string(i)), Text("pw")});
    if (net::ConnectAndWaitForAnswer("127.0.0.1", port, 5000, 5000, s) != net::kOk ||
        net::SendSome(s, login.data(), login.size()) != static_cast<int>(login.size()) ||
        !PollUntil(peers, [&] { return session.onlineList.Count() == i + 1; })) {
      std::fprintf(stderr, "clubload: member %d did not log in\n", i);
      return 1;
    }
    memberSockets.push_back(s);
  }

  std::atomic<bool> stop{false};
  std::atomic<bool> proberDone{false};
  std::atomic<std::uint64_t> sent{0};
  std::atomic<std::uint64_t> connects{0};
  std::atomic<std::uint64_t> leaversIn{0};
  std::atomic<std::uint64_t> floodersFull{0};
  std::atomic<int> strangersHolding{0};
  std::vector<std::thread> threads;
  std::vector<std::string> floodAddresses = AddressList(floodFrom);
  if (floodAddressCount > 0) {
    const std::string first = floodAddresses.front();
    floodAddresses.clear();
    for (int k = 0; k < floodAddressCount; ++k) floodAddresses.push_back(AddressAfter(first, k));
  }
  std::vector<AddressQueue> queues(floodAddresses.size());
  for (int i = 0; i < flooders; ++i) {
    const std::size_t at = static_cast<std::size_t>(i) % floodAddresses.size();
    const std::string& from = floodAddresses[at];
    // Its place among the flooders of its address, and how many they are.
    const int index = i / static_cast<int>(floodAddresses.size());
    const int ofAddress = (flooders - 1 - static_cast<int>(at)) / static_cast<int>(floodAddresses.size()) + 1;
    if (mode == Mode::kFlood)
      threads.emplace_back(Flood, port, from, std::cref(stop), std::ref(sent), std::ref(connects));
    else if (mode == Mode::kLeave)
      threads.emplace_back(LogInAndLeave, port, from, std::cref(stop), std::ref(sent), std::ref(connects),
                           std::ref(leaversIn), std::ref(floodersFull));
    else if (mode == Mode::kTalk)
      threads.emplace_back(Talk, port, from, std::cref(stop), std::ref(sent), std::ref(connects),
                           std::ref(floodersFull), std::ref(strangersHolding));
    else if (mode == Mode::kWait)
      threads.emplace_back(WaitForTurns, port, from, victim, index, ofAddress, std::ref(queues[at]), std::cref(stop),
                           std::ref(sent), std::ref(connects), std::ref(floodersFull), std::ref(strangersHolding));
    else if (mode == Mode::kOpen)
      threads.emplace_back(OpenEvery, port, from, everyMs, std::cref(stop), std::ref(connects),
                           std::ref(floodersFull), std::ref(strangersHolding));
    else if (mode == Mode::kReopen)
      threads.emplace_back(Reopen, port, from, everyMs, std::cref(stop), std::ref(connects), std::ref(floodersFull),
                           std::ref(strangersHolding));
    else
      threads.emplace_back(Guess, port, from, mode, victim, i, std::cref(stop), std::ref(sent),
                           std::ref(connects));
  }
  std::atomic<std::uint64_t> renewals{0};
  std::atomic<std::uint64_t> renewalsFull{0};
  if (!renewFrom.empty())
    threads.emplace_back(Renew, port, renewFrom, std::cref(stop), std::ref(renewals), std::ref(renewalsFull));
  // What the members hear during the run: login answers and notes of members online.
  std::atomic<std::uint64_t> membersHeardAnswers{0};
  std::atomic<std::uint64_t> membersHeardNotes{0};
  threads.emplace_back([&] {
    std::uint8_t buffer[4096];
    std::vector<net::FrameReader> readers(memberSockets.size(), net::FrameReader(net::kMaxMessageBytes));
    while (!stop) {
      for (std::size_t m = 0; m < memberSockets.size(); ++m) {
        int n = 0;
        while ((n = net::ReceiveSome(memberSockets[m], buffer, sizeof buffer)) > 0) {
          std::vector<std::vector<std::uint8_t>> frames;
          readers[m].Feed(buffer, static_cast<std::size_t>(n), frames);
          for (const auto& f : frames) {
            std::uint32_t type = 0;
            std::string text;
            if (!ReadClubMessage(f.data(), f.size(), type, text)) continue;
            membersHeardAnswers += type == kClubLoginAnswer;
            // (The prober's logins are told to them as they should be; the strangers' are counted.)
            const std::size_t blank = text.rfind(' ');
            membersHeardNotes += type == kClubMemberOnline && blank != std::string::npos &&
                                 text.compare(blank + 1, 1, "P") != 0;
          }
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  std::vector<Probe> probes;
  std::thread prober([&] {
    // The flood is under way; the strangers have held their connections for the 2 s after which they may give way.
    std::this_thread::sleep_for(std::chrono::milliseconds(holds || !renewFrom.empty() ? 3000 : 500));
    ProbeLogins(port, probeFrom, probeAddresses, logins, probeEveryMs, stop, probes);
    proberDone = true;
  });

  // A participant under a member's name with another account than the member's: what a spoofer is after.
  const auto impostors = [&] {
    int n = 0;
    for (int r = 0; r < session.participantList.Count(); ++r) {
      const ParticipantRecord& p = session.participantList[r];
      const auto account = database->accounts.find(std::string(p.name, strnlen(p.name, sizeof p.name)));
      n += account != database->accounts.end() && p.number != kNoParticipant && p.account != account->second.id;
    }
    return n;
  };
  // Let the members' notes of one another arrive before the run is counted.
  PollAWhile(peers);
  const std::uint64_t answersBefore = membersHeardAnswers;
  const std::uint64_t notesBefore = membersHeardNotes;
  int mostImpostors = 0;
  // The server's connections of the flooders' addresses.
  const auto floodersHeld = [&] {
    std::int32_t n = 0;
    for (const std::string& a : floodAddresses) n += connections.SlotsOf(a);
    return n;
  };
  std::int32_t mostHeld = 0;
  const auto begin = Clock::now();
  const auto end = begin + std::chrono::seconds(seconds);
  // In leave mode and the modes that hold connections the run lasts its seconds: the connections' time-outs are
  // part of what it measures.
  const bool lasts = mode == Mode::kLeave || holds || !renewFrom.empty();
  for (std::uint64_t polls = 0; (!proberDone || lasts) && Clock::now() < end; ++polls) {
    connections.PollNetwork();
    database->connections.PollNetwork();
    if (polls % 64 == 0) {
      mostImpostors = std::max(mostImpostors, impostors());
      mostHeld = std::max(mostHeld, floodersHeld());
    }
    connections.WaitForNodes(1);
  }
  mostImpostors = std::max(mostImpostors, impostors());
  const std::int32_t heldAtTheEnd = floodersHeld();
  const int strangersHeldAtTheEnd = strangersHolding;
  mostHeld = std::max(mostHeld, heldAtTheEnd);
  const double elapsed = Seconds(Clock::now() - begin);
  const std::uint64_t dispatched = transport.received;
  const bool databaseStayed = connections.database != net::kNoEndpoint;
  std::size_t guessesAsked = 0;
  std::size_t ownAsked = 0;
  const std::string guessed = " " + victim + " falsch";
  for (const std::string& r : database->received) {
    guessesAsked += r.find(guessed) != std::string::npos;
    ownAsked += r.find(std::string(" ") + kSpooferPassword) != std::string::npos && r.find(" S") != std::string::npos;
  }
  stop = true;
  prober.join();
  for (auto& t : threads) t.join();

  std::vector<double> accepts;
  std::vector<double> answers;
  int unanswered = 0;
  int full = 0;
  int admitted = 0;
  for (const Probe& p : probes) {
    if (p.acceptMs >= 0) accepts.push_back(p.acceptMs);
    admitted += p.admitted;
    if (p.connect == net::kRejected)
      ++full;
    else if (p.answerMs >= 0)
      answers.push_back(p.answerMs);
    else
      ++unanswered;
  }
  static const char* const kModeNames[] = {"flood", "ghost", "hit-and-run", "spoof", "guess",
                                           "leave", "talk",  "wait",        "open",  "reopen"};
  std::printf("flooders %d (%s) from %s (%zu addresses), members online %d, prober from %s (%d addresses), %.1f s\n",
              flooders, kModeNames[static_cast<int>(mode)], floodAddresses.front().c_str(), floodAddresses.size(),
              members, probeFrom.c_str(), probeAddresses, elapsed);
  std::printf("messages dispatched %llu (%.0f per second), sent by the flooders %llu on %llu connections\n",
              static_cast<unsigned long long>(dispatched), static_cast<double>(dispatched) / elapsed,
              static_cast<unsigned long long>(sent.load()), static_cast<unsigned long long>(connects.load()));
  std::printf("the flooders' logins that reached the database server %zu (%.1f per second); the database server %s\n",
              guessesAsked, static_cast<double>(guessesAsked) / elapsed,
              databaseStayed ? "stayed logged in" : "was no longer logged in at the end");
  if (mode == Mode::kSpoof)
    std::printf("the spoofers' logins with their own accounts that reached the database server %zu\n", ownAsked);
  if (mode == Mode::kLeave)
    std::printf("the leavers' logins let in %llu, refused as full %llu; connections of their addresses the server "
                "held: at most %d, at the end %d (limit %d)\n",
                static_cast<unsigned long long>(leaversIn.load()), static_cast<unsigned long long>(floodersFull.load()),
                mostHeld, heldAtTheEnd, connections.MaximumConnections());
  if (holds)
    std::printf("the strangers' connections %llu, refused as full %llu; connections of their addresses the server "
                "held: at most %d, at the end %d (limit %d); connections the %d strangers held at the end %d\n",
                static_cast<unsigned long long>(connects.load()), static_cast<unsigned long long>(floodersFull.load()),
                mostHeld, heldAtTheEnd, connections.MaximumConnections(), flooders, strangersHeldAtTheEnd);
  if (!renewFrom.empty())
    std::printf("the stranger renewing its connection at %s every %u ms: %llu connections, refused as full %llu\n",
                renewFrom.c_str(), static_cast<unsigned>(kGiveWayAfterMs + kTimeoutCheckMs),
                static_cast<unsigned long long>(renewals.load()), static_cast<unsigned long long>(renewalsFull.load()));
  std::printf("the members online heard %llu login answers and %llu notes of members online (the prober's "
              "left out) during the run; participants under a member's name with another account: at most %d\n",
              static_cast<unsigned long long>(membersHeardAnswers - answersBefore),
              static_cast<unsigned long long>(membersHeardNotes - notesBefore), mostImpostors);
  std::printf("logins %zu, let in %d, refused as full %d, unanswered %d\n", probes.size(), admitted, full, unanswered);
  std::printf("accept byte ms: p50 %.2f p99 %.2f max %.2f\n", Quantile(accepts, 0.5), Quantile(accepts, 0.99),
              Quantile(accepts, 1.0));
  std::printf("login answer ms: p50 %.2f p99 %.2f max %.2f\n", Quantile(answers, 0.5), Quantile(answers, 0.99),
              Quantile(answers, 1.0));
  std::printf("peak resident memory %ld KB\n", PeakResidentKb());
  std::fflush(stdout);

  for (net::Socket s : memberSockets) net::CloseSocket(s);
  database.reset();
  role.Stop();
  DestroySessionAndSettings();
  return 0;
}
