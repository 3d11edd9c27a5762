// What the club server's tests under load and against hostile peers share: a server with its session and a
// database server's stand-in over loopback, clients of raw bytes that send what they like, read only when
// they want and may come from another loopback address (127.0.0.2, ...), and the waits of the test, each
// bounded in time.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "club/net/tests/club_peers.h"
#include "frame/frame_values.h"
#include "frame/game_settings.h"
#include "platform/net/net_frames.h"
#include "platform/net/net_sockets.h"
#include "tests/support/fake_services.h"

namespace club_load {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

inline std::vector<std::uint8_t> Frame(std::uint32_t type, const std::vector<ClubField>& fields, bool escape = true) {
  ClubMessage m;
  FormatClubMessage(m, type, fields, escape);
  std::vector<std::uint8_t> out;
  net::AppendFrame(out, m.bytes, m.length);
  return out;
}

inline std::vector<std::uint8_t> RawFrame(const std::string& message) {
  std::vector<std::uint8_t> out;
  net::AppendFrame(out, message.data(), static_cast<std::uint32_t>(message.size()));
  return out;
}

inline double MsSince(Clock::time_point begin) {
  return std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
}

// A figure a test stands for, printed as "figure: ..." and kept with the test's result.
inline void Figure(const std::string& line) {
  std::printf("figure: %s\n", line.c_str());
  std::fflush(stdout);
  ::testing::Test::RecordProperty("figure", line);
}

// A login's answer that lets the member in, whatever its number.
inline bool LetIn(const std::string& answer) {
  return answer.size() > 2 && answer.compare(answer.size() - 2, 2, " 3") == 0;
}

// A client of raw bytes on a socket of its own: it sends whatever it is given and reads only when asked.
class RawClient {
 public:
  RawClient() = default;
  explicit RawClient(std::string from) { options.from = std::move(from); }
  ~RawClient() { Close(); }
  net::Error Connect(std::uint16_t port) {
    Close();
    closed = false;
    messages.clear();
    reader_ = net::FrameReader(net::kMaxMessageBytes);
    return net::ConnectAndWaitForAnswer("127.0.0.1", port, kLoopbackWaitMs, kLoopbackWaitMs, socket_, options);
  }
  void Close() {
    net::CloseSocket(socket_);
    socket_ = net::kBadSocket;
  }
  bool Open() const { return socket_ != net::kBadSocket; }
  // Every byte goes (waiting at most 2 s for room); false when the connection is gone.
  bool Send(const std::vector<std::uint8_t>& bytes) {
    const auto deadline = Clock::now() + 2s;
    std::size_t at = 0;
    while (at < bytes.size() && Clock::now() < deadline) {
      const int n = net::SendSome(socket_, bytes.data() + at, bytes.size() - at);
      if (n < 0) return false;
      at += static_cast<std::size_t>(n);
      if (n == 0) std::this_thread::sleep_for(1ms);
    }
    return at == bytes.size();
  }
  // Takes what has come (at most `mostBytes`); `closed` once the server ended the connection.
  void Read(std::size_t mostBytes = 64 * 4096) {
    std::uint8_t buffer[4096];
    for (int i = 0; i < 64 && !closed && mostBytes > 0; ++i) {
      const int n = net::ReceiveSome(socket_, buffer, std::min(sizeof buffer, mostBytes));
      if (n == net::kWouldBlock) return;
      if (n <= 0) {
        closed = true;
        return;
      }
      mostBytes -= static_cast<std::size_t>(n);
      std::vector<std::vector<std::uint8_t>> frames;
      reader_.Feed(buffer, static_cast<std::size_t>(n), frames);
      for (const auto& f : frames) {
        std::uint32_t type = 0;
        std::string text;
        if (ReadClubMessage(f.data(), f.size(), type, text)) messages.emplace_back(type, text);
      }
    }
  }
  bool Got(std::uint32_t type, const std::string& text) const {
    for (const auto& m : messages)
      if (m.first == type && m.second == text) return true;
    return false;
  }
  int Count(std::uint32_t type) const {
    int n = 0;
    for (const auto& m : messages) n += m.first == type;
    return n;
  }

  net::ConnectOptions options;
  bool closed = false;
  std::vector<std::pair<std::uint32_t, std::string>> messages;

 private:
  net::Socket socket_ = net::kBadSocket;
  net::FrameReader reader_{net::kMaxMessageBytes};
};

// Whether this system connects from loopback addresses other than 127.0.0.1 (Linux does; a system that
// does not leaves the tests of other addresses to those that do).
inline bool OtherLoopbackAddressesWork(std::uint16_t port) {
  RawClient probe("127.0.0.2");
  const net::Error result = probe.Connect(port);
  return result == net::kOk || result == net::kRejected;
}

class ClubLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CreateSessionAndSettings(1024));
    HostFlag = true;
    // The club's time-outs and brakes run on the frame's clock, which only the test moves here.
    TestServices().autoAdvanceMs = 0;
    server = std::make_unique<ServerPeer>();
    server->connections.journal = [this](const std::string& line) { journal.push_back(line); };
    database = std::make_unique<DatabasePeer>();
    database->accounts = {{"A", {"pa", 11, "1"}}, {"B", {"pb", 12, "2"}}};
  }
  void TearDown() override {
    stop = true;
    for (auto& t : threads) t.join();
    // A failure shows what the server journalled: why it closed a connection, what it refused.
    if (HasFailure())
      for (const std::string& line : journal) std::printf("journal: %s\n", line.c_str());
    database.reset();
    server.reset();
    DestroySessionAndSettings();
  }
  // The server with its database server logged in.
  void Serve(std::int32_t maximumConnections = 10) {
    ASSERT_TRUE(server->Start(maximumConnections));
    ASSERT_EQ(database->Connect(server->Port(), server->settings.databasePassword), net::kOk);
    ASSERT_TRUE(Until([&] { return server->connections.database != net::kNoEndpoint; }));
  }
  bool Until(const std::function<bool()>& done) {
    return PollUntil({&server->connections, &database->connections}, done);
  }
  // For a test of many round trips: the server's and the database server's network threads wake the test when
  // they queue something (set before they run), so that UntilWoken waits no longer than the peers take.
  void WakeOnEitherPeer() {
    const auto wake = [this] {
      {
        std::lock_guard<std::mutex> lock(wokenMutex_);
        woken_ = true;
      }
      wokenCondition_.notify_all();
    };
    server->connections.wake = wake;
    database->connections.wake = wake;
  }
  bool UntilWoken(const std::function<bool()>& done) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(kPollUntilMs);
    while (Clock::now() < deadline) {
      server->connections.PollNetwork();
      database->connections.PollNetwork();
      if (done()) return true;
      std::unique_lock<std::mutex> lock(wokenMutex_);
      wokenCondition_.wait_for(lock, 2ms, [this] { return woken_; });
      woken_ = false;
    }
    return done();
  }
  // Waits for what the network threads do alone (nobody polls meanwhile); on time-out the failure names it.
  static ::testing::AssertionResult WaitFor(const std::string& what, const std::function<bool()>& done) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(kPollUntilMs);
    while (!done()) {
      if (Clock::now() > deadline)
        return ::testing::AssertionFailure() << "waited " << kPollUntilMs << " ms for " << what << " in vain";
      std::this_thread::sleep_for(1ms);
    }
    return ::testing::AssertionSuccess();
  }
  void PollAFewTimes(int polls = 20) { PollAWhile({&server->connections, &database->connections}, polls); }
  // Connects while the server polls on, as a server in a process of its own does: the slots of connections
  // that its network thread closed come free only when it polls.
  net::Error ConnectPolling(RawClient& c) {
    std::atomic<bool> done{false};
    net::Error result = net::kNoAnswer;
    std::thread connecting([&] {
      result = c.Connect(server->Port());
      done = true;
    });
    Until([&] { return done.load(); });
    connecting.join();
    return result;
  }
  // Polls until the raw client has a message of the type (or the connection ended); 5 s at most.
  bool Answer(RawClient& c, std::uint32_t type) {
    auto has = [&] {
      for (const auto& m : c.messages)
        if (m.first == type) return true;
      return false;
    };
    return Until([&] {
      c.Read();
      return has() || c.closed;
    }) && has();
  }
  // The raw client connects and logs in: the text of the server's answer, empty when none came.
  std::string LogIn(RawClient& c, const std::string& nickname, const std::string& password) {
    if (c.Connect(server->Port()) != net::kOk) return {};
    if (!c.Send(Frame(kClubJoin, {Num(0), Text(nickname), Text(password)})) || !Answer(c, kClubLoginAnswer)) return {};
    return c.messages.back().second;
  }
  int JournalCount(const std::string& part) const {
    int n = 0;
    for (const std::string& line : journal) n += line.find(part) != std::string::npos;
    return n;
  }
  void Advance(std::uint32_t ms) { TestServices().clockMs += ms; }

  std::unique_ptr<ServerPeer> server;
  std::unique_ptr<DatabasePeer> database;
  std::vector<std::string> journal;
  std::atomic<bool> stop{false};
  std::vector<std::thread> threads;

 private:
  // (Members of the fixture: the peers' threads may wake it until the peers are gone.)
  std::mutex wokenMutex_;
  std::condition_variable wokenCondition_;
  bool woken_ = false;
};

}  // namespace club_load
