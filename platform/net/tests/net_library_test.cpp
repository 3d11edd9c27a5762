// The network layer over loopback (127.0.0.1, the port the system chooses). Events arrive on each
// instance's network thread; the test waits for them with a time limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/net_frames.h"
#include "platform/net/net_library.h"
#include "platform/net/net_sockets.h"

#ifdef _WIN32
#include <winsock2.h>
#else
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

using namespace std::chrono_literals;

// The bound of every wait on the layer's threads and on loopback: what the tests wait for comes in
// milliseconds, but a busy machine may keep a thread from a processor for seconds; a passing run never waits
// it out.
constexpr auto kWaitBound = 30s;
constexpr std::uint32_t kConnectWaitMs = 20000;

struct Seen {
  net::Endpoint endpoint;
  net::Event event;
  void* context;
  std::string message;  // kStreamData: one entry per message received
  net::Error result = net::kOk;
};

// What one instance saw, in order. Connection requests are accepted while `accepting` says so.
struct Recorder {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<Seen> seen;
  std::atomic<bool> accepting{true};
  std::atomic<bool> draining{true};  // the callback takes every message (else the test takes them)
  int acceptContext = 0;

  static void Callback(net::Library& library, net::Endpoint e, void* context, net::Event event, net::Error result,
                       void* cookie) {
    auto& self = *static_cast<Recorder*>(library.Owner());
    if (event == net::kConnectRequest) {
      if (self.accepting)
        library.ProtocolAcceptConnection(e, cookie, &Recorder::Callback, &self.acceptContext);
      else
        library.ProtocolRejectConnection(e, cookie);
      return;
    }
    std::vector<Seen> add;
    if (event == net::kStreamData && self.draining) {
      char buffer[net::kMaxMessageBytes];
      std::uint32_t length = sizeof buffer;
      std::uint32_t flags = 0;
      while (library.ProtocolReceive(e, buffer, length, flags) == net::kOk) {
        add.push_back({e, event, context, std::string(buffer, length)});
        length = sizeof buffer;
      }
    } else {
      add.push_back({e, event, context, {}, result});
    }
    std::lock_guard<std::mutex> lock(self.mutex);
    self.seen.insert(self.seen.end(), add.begin(), add.end());
    self.changed.notify_all();
  }

  // Waits (kWaitBound at most) until `done` holds over what was seen.
  bool WaitFor(const std::function<bool(const std::vector<Seen>&)>& done) {
    std::unique_lock<std::mutex> lock(mutex);
    return changed.wait_for(lock, kWaitBound, [&] { return done(seen); });
  }
};

// Over what a recorder saw (inside WaitFor, or after the waits).
int Count(const std::vector<Seen>& seen, net::Event event, net::Endpoint e = net::kNoEndpoint) {
  int n = 0;
  for (const Seen& s : seen) n += s.event == event && (e == net::kNoEndpoint || s.endpoint == e);
  return n;
}
std::vector<std::string> Messages(const std::vector<Seen>& seen) {
  std::vector<std::string> out;
  for (const Seen& s : seen)
    if (s.event == net::kStreamData) out.push_back(s.message);
  return out;
}

class NetLibraryTest : public ::testing::Test {
 protected:
  NetLibraryTest() {
    for (net::Library* library : {&server, &client}) {
      library->timing.connectWaitMs = kConnectWaitMs;
      library->timing.answerWaitMs = kConnectWaitMs;
    }
  }
  net::Endpoint Listen() {
    net::Config* config = nullptr;
    EXPECT_EQ(server.ProtocolCreateConfig("Inet", "Skat", "test", "IPaddr=127.0.0.1\tIPport=0", config), net::kOk);
    net::Endpoint e = net::kNoEndpoint;
    EXPECT_EQ(server.ProtocolOpenEndpoint(config, &Recorder::Callback, nullptr, e, false), net::kOk);
    server.ProtocolDisposeConfig(config);
    port = server.LocalPort(e);
    EXPECT_NE(port, 0);
    return e;
  }
  net::Error Connect(net::Library& library, net::Endpoint& e, const std::string& address = "127.0.0.1") {
    net::Config* config = nullptr;
    const std::string text = "IPaddr=" + address + "\tIPport=" + std::to_string(port);
    EXPECT_EQ(library.ProtocolCreateConfig("Inet", "Skat", "dummyName", text.c_str(), config), net::kOk);
    const net::Error result = library.ProtocolOpenEndpoint(config, &Recorder::Callback, nullptr, e, true);
    library.ProtocolDisposeConfig(config);
    return result;
  }
  static bool Send(net::Library& library, net::Endpoint e, const std::string& m) {
    return library.ProtocolSend(e, m.data(), static_cast<std::uint32_t>(m.size()), 0) ==
           static_cast<std::int32_t>(m.size());
  }
  static net::Endpoint Accepted(Recorder& r, int which) {
    std::lock_guard<std::mutex> lock(r.mutex);
    for (const Seen& s : r.seen)
      if (s.event == net::kAcceptComplete && which-- == 0) return s.endpoint;
    return net::kNoEndpoint;
  }

  Recorder serverSeen;
  Recorder clientSeen;
  net::Library server{&serverSeen};
  net::Library client{&clientSeen};
  std::uint16_t port = 0;
};

TEST(NetConfigTest, TextRoundTripsAndRefusesBadPorts) {
  net::Config c{"Inet", "Skat", "Halvik`s Clubserver Beta", std::string(255, 'a'), 7821};
  net::Config back;
  ASSERT_TRUE(net::ParseConfigText(net::ConfigText(c), back));
  EXPECT_EQ(back.name, c.name);
  EXPECT_EQ(back.address, c.address);
  EXPECT_EQ(back.port, 7821);
  for (const char* bad : {"IPport=65536", "IPport=", "IPport=7a", "nokey"}) EXPECT_FALSE(net::ParseConfigText(bad, back)) << bad;
}

// Messages cross in both directions whole and in order; the accepted endpoint carries the accept's context.
TEST_F(NetLibraryTest, MessagesArriveWholeAndInOrder) {
  Listen();
  net::Endpoint c = net::kNoEndpoint;
  ASSERT_EQ(Connect(client, c), net::kOk);
  ASSERT_TRUE(serverSeen.WaitFor([](auto& s) { return !s.empty(); }));
  const net::Endpoint a = Accepted(serverSeen, 0);
  ASSERT_NE(a, net::kNoEndpoint);
  EXPECT_EQ(serverSeen.seen[0].context, &serverSeen.acceptContext);

  const std::vector<std::string> sent = {"first", std::string(1, '\0'), std::string(850, 'z'), "last"};
  for (const std::string& m : sent) ASSERT_TRUE(Send(client, c, m));
  EXPECT_FALSE(Send(client, c, std::string(851, 'w')));  // above the limit: not taken
  ASSERT_TRUE(serverSeen.WaitFor([&](auto& s) { return Messages(s).size() >= sent.size(); }));
  EXPECT_EQ(Messages(serverSeen.seen), sent);

  ASSERT_TRUE(Send(server, a, "back"));
  ASSERT_TRUE(clientSeen.WaitFor([](auto& s) { return Messages(s).size() == 1; }));
  EXPECT_EQ(Messages(clientSeen.seen)[0], "back");
}

// A listener that rejects answers -4993; a port nobody listens on -4994; no address -4981.
TEST_F(NetLibraryTest, RefusedAndUnansweredConnections) {
  const net::Endpoint listener = Listen();
  serverSeen.accepting = false;
  net::Endpoint c = net::kNoEndpoint;
  EXPECT_EQ(Connect(client, c), net::kRejected);
  EXPECT_EQ(c, net::kNoEndpoint);
  EXPECT_EQ(Connect(client, c, ""), net::kAddressNotFound);

  server.ProtocolCloseEndpoint(listener, true);
  ASSERT_TRUE(serverSeen.WaitFor([&](auto& s) { return Count(s, net::kCloseComplete, listener) == 1; }));
  client.timing.connectWaitMs = 500;
  EXPECT_EQ(Connect(client, c), net::kNoAnswer);
  EXPECT_EQ(server.OpenEndpointCount(), 0u);
}

// A second listener on a port that one holds is told that the port is taken, not just that it failed.
TEST_F(NetLibraryTest, APortThatIsTakenIsSaidToBe) {
  Listen();
  net::Config* config = nullptr;
  const std::string text = "IPaddr=127.0.0.1\tIPport=" + std::to_string(port);
  ASSERT_EQ(client.ProtocolCreateConfig("Inet", "Skat", "second", text.c_str(), config), net::kOk);
  net::Endpoint e = net::kNoEndpoint;
  EXPECT_EQ(client.ProtocolOpenEndpoint(config, &Recorder::Callback, nullptr, e, false), net::kPortInUse);
  EXPECT_EQ(e, net::kNoEndpoint);
  client.ProtocolDisposeConfig(config);
}

// The peer's orderly close reaches the other side as a death; closing that side completes both.
TEST_F(NetLibraryTest, OrderlyCloseEndsBothSides) {
  Listen();
  net::Endpoint c = net::kNoEndpoint;
  ASSERT_EQ(Connect(client, c), net::kOk);
  ASSERT_TRUE(serverSeen.WaitFor([](auto& s) { return !s.empty(); }));
  const net::Endpoint a = Accepted(serverSeen, 0);

  ASSERT_TRUE(Send(client, c, "bye"));
  client.ProtocolCloseEndpoint(c, true);
  EXPECT_FALSE(Send(client, c, "late"));
  ASSERT_TRUE(serverSeen.WaitFor([&](auto& s) { return Count(s, net::kEndpointDied, a) == 1; }));
  EXPECT_EQ(Messages(serverSeen.seen), std::vector<std::string>{"bye"});  // sent before the close: delivered
  server.ProtocolCloseEndpoint(a, true);
  ASSERT_TRUE(serverSeen.WaitFor([&](auto& s) { return Count(s, net::kCloseComplete, a) == 1; }));
  ASSERT_TRUE(clientSeen.WaitFor([&](auto& s) { return Count(s, net::kCloseComplete, c) == 1; }));
  // Nothing follows the close-complete event, and the endpoints are gone.
  EXPECT_EQ(clientSeen.seen.back().event, net::kCloseComplete);
  EXPECT_EQ(client.OpenEndpointCount(), 0u);
  std::uint32_t length = 8;
  std::uint32_t flags = 0;
  char buffer[8];
  EXPECT_EQ(client.ProtocolReceive(c, buffer, length, flags), net::kBadEndpoint);
}

// A peer that never answers the close: the close completes after the linger.
TEST_F(NetLibraryTest, OrderlyCloseOfASilentPeerEndsAfterTheLinger) {
  Listen();
  net::Endpoint c = net::kNoEndpoint;
  ASSERT_EQ(Connect(client, c), net::kOk);
  ASSERT_TRUE(serverSeen.WaitFor([](auto& s) { return !s.empty(); }));
  const net::Endpoint a = Accepted(serverSeen, 0);
  server.timing.lingerMs = 200;
  server.ProtocolCloseEndpoint(a, true);
  // The client hears of it but does not close its end.
  ASSERT_TRUE(clientSeen.WaitFor([&](auto& s) { return Count(s, net::kEndpointDied, c) == 1; }));
  ASSERT_TRUE(serverSeen.WaitFor([&](auto& s) { return Count(s, net::kCloseComplete, a) == 1; }));
}

// A peer that breaks its frames: a header announcing more than any message ends its connection at once, a
// message begun and not finished in time ends it after the time-out; the death's result says which. The
// connection's peer address is known.
TEST_F(NetLibraryTest, BrokenFramesEndTheConnection) {
  server.timing.partialMessageMs = 200;
  Listen();
  net::Socket oversized = net::kBadSocket;
  net::Socket stalled = net::kBadSocket;
  ASSERT_EQ(net::ConnectAndWaitForAnswer("127.0.0.1", port, kConnectWaitMs, kConnectWaitMs, oversized), net::kOk);
  ASSERT_EQ(net::ConnectAndWaitForAnswer("127.0.0.1", port, kConnectWaitMs, kConnectWaitMs, stalled), net::kOk);
  ASSERT_TRUE(serverSeen.WaitFor([](auto& s) { return Count(s, net::kAcceptComplete) == 2; }));
  const net::Endpoint first = Accepted(serverSeen, 0);
  const net::Endpoint second = Accepted(serverSeen, 1);
  EXPECT_EQ(server.PeerAddress(first), "127.0.0.1");
  const std::uint8_t header851[] = {0, 0, 3, 0x53, 'x'};
  const std::uint8_t begun[] = {0, 0, 0, 5, 'a', 'b'};
  const auto sent = std::chrono::steady_clock::now();
  ASSERT_EQ(net::SendSome(oversized, header851, sizeof header851), static_cast<int>(sizeof header851));
  ASSERT_EQ(net::SendSome(stalled, begun, sizeof begun), static_cast<int>(sizeof begun));
  ASSERT_TRUE(serverSeen.WaitFor([](auto& s) { return Count(s, net::kEndpointDied) == 2; }));
  EXPECT_GE(std::chrono::steady_clock::now() - sent, 200ms);
  std::lock_guard<std::mutex> lock(serverSeen.mutex);
  for (const Seen& s : serverSeen.seen) {
    if (s.event != net::kEndpointDied) continue;
    EXPECT_TRUE(s.endpoint == first || s.endpoint == second);
    EXPECT_EQ(s.result, s.endpoint == first ? net::kOversized : net::kStalled);
  }
  EXPECT_TRUE(Messages(serverSeen.seen).empty());
  net::CloseSocket(oversized);
  net::CloseSocket(stalled);
}

// An owner that does not take its messages: the inbox keeps its bound and the layer stops reading the peer;
// each message the owner takes makes room, and all arrive in order.
TEST_F(NetLibraryTest, AFullInboxWaitsForItsOwner) {
  server.limits.inboxMessages = 8;
  serverSeen.draining = false;
  Listen();
  net::Endpoint c = net::kNoEndpoint;
  ASSERT_EQ(Connect(client, c), net::kOk);
  ASSERT_TRUE(serverSeen.WaitFor([](auto& s) { return !s.empty(); }));
  const net::Endpoint a = Accepted(serverSeen, 0);
  std::vector<std::string> sent;
  for (int i = 0; i < 100; ++i) {
    sent.push_back("m" + std::to_string(i));
    ASSERT_TRUE(Send(client, c, sent.back()));
  }
  // The inbox fills to its bound and stays there.
  const auto deadline = std::chrono::steady_clock::now() + kWaitBound;
  while (server.WaitingMessages(a) < 8 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(2ms);
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(server.WaitingMessages(a), 8u);
  std::vector<std::string> got;
  while (got.size() < sent.size() && std::chrono::steady_clock::now() < deadline) {
    char buffer[net::kMaxMessageBytes];
    std::uint32_t length = sizeof buffer;
    std::uint32_t flags = 0;
    while (server.ProtocolReceive(a, buffer, length, flags) == net::kOk) {
      got.emplace_back(buffer, length);
      length = sizeof buffer;
    }
    EXPECT_LE(server.WaitingMessages(a), 8u);
    std::this_thread::sleep_for(2ms);
  }
  EXPECT_EQ(got, sent);
}

// A connection a listener takes sends its small messages at once: without TCP_NODELAY the second of two
// small answers waited for the peer's delayed acknowledgement (40 ms on loopback).
TEST(NetSocketsTest, AnAcceptedConnectionSendsWithoutDelay) {
  ASSERT_TRUE(net::StartSockets());
  net::Socket listener = net::kBadSocket;
  std::uint16_t port = 0;
  ASSERT_EQ(net::OpenListener("127.0.0.1", 0, 4, listener, port), net::kOk);
  net::Socket client = net::kBadSocket;
  std::thread connecting(
      [&] { net::ConnectAndWaitForAnswer("127.0.0.1", port, kConnectWaitMs, kConnectWaitMs, client); });
  net::Socket accepted = net::kBadSocket;
  const auto deadline = std::chrono::steady_clock::now() + kWaitBound;
  while (accepted == net::kBadSocket && std::chrono::steady_clock::now() < deadline) {
    accepted = net::AcceptOne(listener, 0);
    if (accepted == net::kBadSocket) std::this_thread::sleep_for(1ms);
  }
  ASSERT_NE(accepted, net::kBadSocket);
  int noDelay = 0;
#ifdef _WIN32
  int size = sizeof noDelay;
  getsockopt(static_cast<SOCKET>(accepted), IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<char*>(&noDelay), &size);
#else
  socklen_t size = sizeof noDelay;
  getsockopt(accepted, IPPROTO_TCP, TCP_NODELAY, &noDelay, &size);
#endif
  EXPECT_NE(noDelay, 0);
  const std::uint8_t yes = net::kAcceptByte;
  net::SendSome(accepted, &yes, 1);
  connecting.join();
  net::CloseSocket(client);
  net::CloseSocket(accepted);
  net::CloseSocket(listener);
  net::StopSockets();
}

// A peer that reads late (a small receive buffer, not read while the messages come): messages that restate
// a state take the place of their key's earlier one still waiting, so that 2,000 of them over three keys
// never fill a send budget of 4 KB, and the peer gets the last state of each key.
TEST_F(NetLibraryTest, ARestatedMessageTakesThePlaceOfItsWaitingOne) {
  server.limits.sendQueueBytes = 4096;
  server.limits.systemSendBufferBytes = 4096;
  Listen();
  net::Socket peer = net::kBadSocket;
  net::ConnectOptions small;
  small.receiveBufferBytes = 4096;
  ASSERT_EQ(net::ConnectAndWaitForAnswer("127.0.0.1", port, kConnectWaitMs, kConnectWaitMs, peer, small), net::kOk);
  ASSERT_TRUE(serverSeen.WaitFor([](auto& s) { return Count(s, net::kAcceptComplete) == 1; }));
  const net::Endpoint a = Accepted(serverSeen, 0);
  auto state = [](int key, int i) {
    std::string m = "key " + std::to_string(key) + " state " + std::to_string(i) + " ";
    return m + std::string(200 - m.size(), '.');
  };
  for (int i = 0; i < 2000; ++i) {
    const std::string m = state(i % 3, i);
    ASSERT_EQ(server.SendReplacing(a, static_cast<std::uint64_t>(i % 3), m.data(), static_cast<std::uint32_t>(m.size())),
              static_cast<std::int32_t>(m.size()))
        << i;
  }
  // Plain messages meet the budget as before.
  const std::string plain(800, 'p');
  int taken = 0;
  while (taken < 100 && Send(server, a, plain)) ++taken;
  EXPECT_LT(taken, 100);

  std::vector<std::string> got;
  net::FrameReader reader(net::kMaxMessageBytes);
  const auto deadline = std::chrono::steady_clock::now() + kWaitBound;
  const std::vector<std::string> last = {state(0, 1998), state(1, 1999), state(2, 1997)};
  auto sawLast = [&] {
    for (const std::string& m : last)
      if (std::find(got.begin(), got.end(), m) == got.end()) return false;
    return true;
  };
  while (!sawLast() && std::chrono::steady_clock::now() < deadline) {
    std::uint8_t buffer[4096];
    const int n = net::ReceiveSome(peer, buffer, sizeof buffer);
    if (n == net::kWouldBlock) {
      std::this_thread::sleep_for(1ms);
      continue;
    }
    ASSERT_GT(n, 0);
    std::vector<std::vector<std::uint8_t>> frames;
    reader.Feed(buffer, static_cast<std::size_t>(n), frames);
    for (const auto& f : frames) got.emplace_back(f.begin(), f.end());
  }
  EXPECT_TRUE(sawLast());
  EXPECT_LT(got.size(), 2000u);
  // Each key's states arrive in the order they were sent.
  for (int key = 0; key < 3; ++key) {
    int previous = -1;
    for (const std::string& m : got) {
      if (m.rfind("key " + std::to_string(key) + " ", 0) != 0) continue;
      const int i = std::stoi(m.substr(m.find("state ") + 6));
      EXPECT_GT(i, previous);
      previous = i;
    }
  }
  net::CloseSocket(peer);
}

#ifndef _WIN32
// The process has no descriptor left when a connection comes: the listener refuses it with the "full"
// byte through its reserve descriptor (before, the accept failed on every turn, the thread spun, and the
// peer heard nothing), and it takes connections again once descriptors are free.
TEST_F(NetLibraryTest, WithoutDescriptorsAConnectionIsRefused) {
  Listen();
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &before), 0);
  // The lowest free descriptor is the one the client's socket takes; the accept finds none after it.
  const int lowest = open("/dev/null", O_RDONLY);
  ASSERT_GE(lowest, 0);
  close(lowest);
  rlimit tight = before;
  tight.rlim_cur = static_cast<rlim_t>(lowest) + 1;
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &tight), 0);
  net::Socket refused = net::kBadSocket;
  const net::Error result = net::ConnectAndWaitForAnswer("127.0.0.1", port, kConnectWaitMs, kConnectWaitMs, refused);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &before), 0);
  EXPECT_EQ(result, net::kRejected);
  net::Endpoint c = net::kNoEndpoint;
  EXPECT_EQ(Connect(client, c), net::kOk);
}
#endif

}  // namespace
