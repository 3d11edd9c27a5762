// The club server under load and against hostile peers, over loopback (127.0.0.1 only): floods, a held main
// thread, a peer that never reads, slow and silent connections, more connections than select could watch,
// login cycles, a second database server, guessing, malformed logins and unusable database passwords. Every
// loop is bounded in count and every wait in it in time. The figures are limits with wide margins (a slow machine must not fail
// them by chance); what they measure on a fast one, clubload tells.
#include <fstream>

#include "club/net/tests/club_load_fixture.h"

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

using namespace club_load;

// Floods the server with continue messages from a connection that never logged in, until told to stop or
// the server closes it; then, with `again`, it connects anew. A connect that was not answered is tried again.
void Flood(std::uint16_t port, const std::atomic<bool>& stop, bool again, std::atomic<int>& closedByServer) {
  const std::vector<std::uint8_t> one = Frame(kClubContinue, {Num(0)});
  std::vector<std::uint8_t> batch;
  while (batch.size() < 32 * 1024) batch.insert(batch.end(), one.begin(), one.end());
  const auto deadline = Clock::now() + 60s;
  bool flooded = false;
  while ((again || !flooded) && !stop && Clock::now() < deadline) {
    net::Socket s = net::kBadSocket;
    if (net::ConnectAndWaitForAnswer("127.0.0.1", port, kLoopbackWaitMs, kLoopbackWaitMs, s) != net::kOk) {
      std::this_thread::sleep_for(5ms);
      continue;
    }
    flooded = true;
    std::size_t at = 0;
    std::uint8_t sink[256];
    while (!stop && Clock::now() < deadline) {
      const int n = net::SendSome(s, batch.data() + at, batch.size() - at);
      const int got = net::ReceiveSome(s, sink, sizeof sink);
      if (n < 0 || got == 0 || got == -1) {
        ++closedByServer;
        break;
      }
      at = (at + static_cast<std::size_t>(n)) % batch.size();
      if (n == 0) std::this_thread::sleep_for(1ms);
    }
    net::CloseSocket(s);
  }
}

// The process's resident memory, 0 where the system does not tell it.
std::int64_t ResidentBytes() {
#ifdef __linux__
  std::ifstream statm("/proc/self/statm");
  std::int64_t pages = 0;
  std::int64_t resident = 0;
  if (statm >> pages >> resident) return resident * sysconf(_SC_PAGESIZE);
#endif
  return 0;
}

// One client floods (connecting again each time the server closes it); twenty logins, each on a new
// connection, get their accept byte and their answer while it floods, and the flooder was closed for its
// flood. How fast they come is clubload's to measure: here only that they come at all (each wait is bounded).
TEST_F(ClubLoadTest, ALoginIsAnsweredWhileAnotherClientFloods) {
  // (The logins of one address a minute are not what this measures: they come as fast as they are answered.)
  server->connections.limits.loginsPerAddress = std::numeric_limits<int>::max();
  Serve();
  std::atomic<int> closedByServer{0};
  threads.emplace_back(Flood, server->Port(), std::cref(stop), true, std::ref(closedByServer));
  ASSERT_TRUE(Until([&] { return JournalCount("more messages than its queue holds") > 0; }));
  for (int i = 0; i < 20; ++i) {
    RawClient c;
    ASSERT_EQ(ConnectPolling(c), net::kOk) << "the accept byte of login " << i;
    ASSERT_TRUE(c.Send(Frame(kClubJoin, {Num(0), Text("A"), Text("pa")})));
    ASSERT_TRUE(Answer(c, kClubLoginAnswer)) << "the answer to login " << i;
    EXPECT_EQ(c.messages.back().second.substr(c.messages.back().second.find(' ')), " 3");
    c.Close();
    ASSERT_TRUE(Until([&] { return server->session.participantList.Count() == 0; }));
  }
  stop = true;
  EXPECT_GT(closedByServer.load(), 0);
}

// Eight clients flood while the main thread does not poll for 3 s (a message box holds it): the queues
// keep their bound, every flooder is closed and journalled once, and the resident memory grows by less
// than 64 MB.
TEST_F(ClubLoadTest, MemoryStaysBoundedWhileTheMainThreadIsHeld) {
  Serve(16);
  const std::int64_t before = ResidentBytes();
  std::atomic<int> closedByServer{0};
  for (int i = 0; i < 8; ++i)
    threads.emplace_back(Flood, server->Port(), std::cref(stop), false, std::ref(closedByServer));
  std::this_thread::sleep_for(3s);
  const std::int64_t held = ResidentBytes();
  ASSERT_TRUE(Until([&] { return JournalCount("more messages than its queue holds") == 8; }));
  EXPECT_LT(held - before, 64 << 20) << "resident bytes before " << before << ", while held " << held;
  EXPECT_LT(ResidentBytes() - before, 64 << 20);
  stop = true;
  for (auto& t : threads) t.join();
  threads.clear();
  EXPECT_EQ(closedByServer.load(), 8);
  ASSERT_TRUE(Until([&] { return server->connections.LiveCount() == 1; }));  // the database server's
  PollAWhile({&server->connections, &database->connections});
  EXPECT_EQ(JournalCount("more messages than its queue holds"), 8);
  // The server serves on.
  RawClient c;
  EXPECT_EQ(LogIn(c, "B", "pb"), "0 3");
}

// A member that logs in and then never reads what it is sent, while it keeps asking: the server's send
// budget (and the systems' buffers behind it, some MB on loopback) fills, the connection is closed and
// journalled once, and no box holds the server. (The queue's bound is lifted here: this peer asks faster
// than any client.)
TEST_F(ClubLoadTest, APeerThatNeverReadsIsClosedWithoutAnAlert) {
  server->connections.limits.queueMessages = 1 << 20;
  server->connections.limits.queueBytes = std::int64_t{1} << 30;
  Serve();
  RawClient c;
  ASSERT_EQ(LogIn(c, "A", "pa"), "0 3");
  // From here on it only sends: a login while logged in is answered "already logged in" each time.
  const std::vector<std::uint8_t> one = Frame(kClubJoin, {Num(0), Text("A"), Text("pa")});
  std::vector<std::uint8_t> batch;
  while (batch.size() < 32 * 1024) batch.insert(batch.end(), one.begin(), one.end());
  const int perBatch = static_cast<int>(batch.size() / one.size());
  // Bounded by the batches (far more than the budget and the buffers hold) and each wait: no deadline over
  // all of them, which a busy machine would reach before the budget filled.
  int sent = 1;
  for (int i = 0; i < 2000 && JournalCount("did not take a message") == 0; ++i) {
    if (!c.Send(batch)) break;
    sent += perBatch;
    ASSERT_TRUE(Until([&] {
      return server->transport->Count(kClubJoin) >= sent || JournalCount("did not take a message") > 0;
    }));
  }
  ASSERT_TRUE(Until([&] { return JournalCount("did not take a message") == 1; }));
  ASSERT_TRUE(Until([&] { return server->connections.LiveCount() == 1; }));
  PollAWhile({&server->connections, &database->connections});
  EXPECT_TRUE(TestServices().alerts.empty());
  EXPECT_EQ(JournalCount("did not take a message"), 1);
  EXPECT_EQ(server->session.participantList.Count(), 0);
}

// Connections that hold a slot without logging in: ten sending a header a byte at a time, one announcing
// a message of 0xffffffff bytes, one that sends nothing, one that sends messages but never logs in. Each
// is closed within its time-out (shortened here), a member logged in meanwhile stays, and the slots are
// free again for the others.
TEST_F(ClubLoadTest, SlowAndSilentConnectionsAreClosedWithinTheTimeouts) {
  server->connections.Library().timing.partialMessageMs = 300;
  server->connections.limits.idleWithoutLoginMs = 1000;
  server->connections.limits.loginMs = 2000;
  Serve(14);
  RawClient member;
  ASSERT_EQ(LogIn(member, "A", "pa"), "0 3");

  std::vector<std::unique_ptr<RawClient>> slow(10);
  for (auto& c : slow) {
    c = std::make_unique<RawClient>();
    ASSERT_EQ(c->Connect(server->Port()), net::kOk);
  }
  RawClient endless;
  ASSERT_EQ(endless.Connect(server->Port()), net::kOk);
  ASSERT_TRUE(endless.Send({0xff, 0xff, 0xff, 0xff, 0, 0, 0, 7}));
  ASSERT_TRUE(Until([&] { return JournalCount("longer than any") == 1; }));
  // The slow ones: one byte of a header each, then another, then nothing more.
  for (int b = 0; b < 2; ++b)
    for (auto& c : slow) ASSERT_TRUE(c->Send({0}));
  ASSERT_TRUE(Until([&] { return JournalCount("did not come whole in time") == 10; }));

  RawClient silent;
  ASSERT_EQ(silent.Connect(server->Port()), net::kOk);
  RawClient chatty;
  ASSERT_EQ(chatty.Connect(server->Port()), net::kOk);
  ASSERT_TRUE(Until([&] { return server->connections.LiveCount() == 4; }));  // database, member and these
  for (int step = 0; step < 5; ++step) {
    // The server's clock moves on only once it has the chatty one's message (until it closed that one).
    const int continues = server->transport->Count(kClubContinue);
    ASSERT_TRUE(chatty.Send(Frame(kClubContinue, {Num(0)})));
    ASSERT_TRUE(Until([&] {
      return server->transport->Count(kClubContinue) > continues || JournalCount("did not log in in time") > 0;
    })) << "the chatty one's message " << step;
    PollAWhile({&server->connections, &database->connections}, 5);
    Advance(600);
    PollAWhile({&server->connections, &database->connections}, 5);
  }
  ASSERT_TRUE(Until([&] { return server->connections.LiveCount() == 2; }));
  EXPECT_EQ(JournalCount("sent nothing and did not log in"), 1);
  EXPECT_EQ(JournalCount("did not log in in time"), 1);
  // The member and the database server are still in; a new client gets a slot and logs in.
  RawClient late;
  EXPECT_EQ(LogIn(late, "B", "pb"), "1 3");
  member.Read();
  EXPECT_FALSE(member.closed);
  EXPECT_EQ(server->session.participantList.Count(), 2);
}

// 1,100 connections at a cap of 2,000 (400 in the Windows build, where each costs the system's timer): past
// what select could watch (1,024 sockets natively, 256 in the Windows build), each gets its accept byte. Each
// connect waits a bounded time and the first that fails ends the loop: no deadline over all of them, which a
// busy machine would reach with the connections still coming.
TEST_F(ClubLoadTest, EveryConnectionGetsItsAcceptByteBeyondTheSelectLimit) {
#ifdef __linux__
  // Both ends of every connection live in this process.
  rlimit files{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &files), 0);
  if (files.rlim_cur < 2400 && files.rlim_max >= 2400) {
    files.rlim_cur = 2400;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &files), 0);
  }
  ASSERT_GE(files.rlim_cur, 2400u) << "this system allows too few open files";
#endif
  Serve(2000);
#ifdef _WIN32
  constexpr int kConnections = 400;
#else
  constexpr int kConnections = 1100;
#endif
  std::vector<net::Socket> sockets;
  int refused = 0;
  for (int i = 0; i < kConnections; ++i) {
    net::Socket s = net::kBadSocket;
    const net::Error result =
        net::ConnectAndWaitForAnswer("127.0.0.1", server->Port(), kLoopbackWaitMs, kLoopbackWaitMs, s);
    ASSERT_TRUE(result == net::kOk || result == net::kRejected) << "connection " << i << ": " << result;
    refused += result == net::kRejected;
    if (result == net::kOk) sockets.push_back(s);
    if (i % 64 == 0) server->connections.PollNetwork();
  }
  EXPECT_EQ(sockets.size(), static_cast<std::size_t>(kConnections));
  EXPECT_EQ(refused, 0);
  EXPECT_TRUE(Until([&] { return server->connections.LiveCount() == kConnections + 1; }));
  // The newest of them is served like the first: it logs in.
  RawClient last;
  EXPECT_EQ(LogIn(last, "A", "pa"), "0 3");
  for (net::Socket s : sockets) net::CloseSocket(s);
  EXPECT_TRUE(Until([&] { return server->connections.LiveCount() == 2; }));
}

// 2,000 logins of one member (500 on Windows), each on a connection of its own that closes after the
// answer: the name list, the participants and the members online stay at their size.
TEST_F(ClubLoadTest, LoginCyclesLeaveTheListsAtTheirSize) {
  // (The logins of one address a minute are not what this measures: they come as fast as they are answered.)
  server->connections.limits.loginsPerAddress = std::numeric_limits<int>::max();
  Serve();
  GameSession& s = server->session;
#ifdef _WIN32
  constexpr int kCycles = 500;  // under Wine each cycle waits for the system's timer of 15 ms twice
#else
  constexpr int kCycles = 2000;
#endif
  for (int i = 0; i < kCycles; ++i) {
    RawClient c;
    ASSERT_EQ(LogIn(c, "A", "pa"), "0 3") << i;
    ASSERT_EQ(s.onlineList.Count(), 1) << i;
    c.Close();
    ASSERT_TRUE(Until([&] { return s.participantList.Count() == 0; })) << i;
  }
  EXPECT_EQ(s.humanCount, 1);
  EXPECT_EQ(s.nameList.Count(), 1);
  EXPECT_EQ(s.onlineList.Count(), 0);
}

// 100 members online while 4,096 accounts log in and leave one after another (a login, its answer and message 2
// on one connection): each member's connection remembers the notes of the members online and of nobody else,
// 99 entries at most (before: up to 4,096 entries a member, also of those who had left, 378 KB a member of
// the server's memory).
TEST_F(ClubLoadTest, WhatAMemberWasToldHoldsTheMembersOnlineOnly) {
#ifdef _WIN32
  constexpr int kMembers = 30;  // under Wine each cycle waits for the system's timer
  constexpr int kAccounts = 512;
#else
  constexpr int kMembers = 100;
  constexpr int kAccounts = 4096;
#endif
  // (The logins of one address a minute are not what this measures: the clock stands still.)
  server->connections.limits.loginsPerAddress = std::numeric_limits<int>::max();
  WakeOnEitherPeer();
  Serve(kMembers + 16);
  for (int i = 0; i < kMembers; ++i) database->accounts["M" + std::to_string(i)] = {"pm", 10000 + i, "1"};
  for (int k = 0; k < kAccounts; ++k) database->accounts["C" + std::to_string(k)] = {"pc", 20000 + k, "1"};
  std::vector<std::unique_ptr<RawClient>> members;
  for (int i = 0; i < kMembers; ++i) {
    members.push_back(std::make_unique<RawClient>());
    ASSERT_TRUE(LetIn(LogIn(*members.back(), "M" + std::to_string(i), "pm"))) << i;
  }
  GameSession& s = server->session;
  const auto mostTold = [&] {
    std::size_t most = 0;
    for (int r = 0; r < s.participantList.Count(); ++r)
      most = std::max(most, server->transport->MembersToldTo(s.participantList[r].connection));
    return most;
  };
  std::size_t mostEver = 0;
  RawClient cycler;
  ASSERT_EQ(cycler.Connect(server->Port()), net::kOk);
  for (int k = 0; k < kAccounts; ++k) {
    ASSERT_TRUE(cycler.Send(Frame(kClubJoin, {Num(0), Text("C" + std::to_string(k)), Text("pc")})));
    std::string answer;
    ASSERT_TRUE(UntilWoken([&] {
      cycler.Read();
      for (const auto& m : cycler.messages)
        if (m.first == kClubLoginAnswer) answer = m.second;
      return !answer.empty();
    })) << k;
    cycler.messages.clear();
    ASSERT_TRUE(LetIn(answer)) << k << ": " << answer;
    mostEver = std::max(mostEver, mostTold());
    const auto seat = static_cast<std::int32_t>(std::stoul(answer.substr(0, answer.find(' ')), nullptr, 16));
    ASSERT_TRUE(cycler.Send(Frame(kClubLeave, {Num(seat)})));
    ASSERT_TRUE(UntilWoken([&] { return s.participantList.Count() == kMembers; })) << k;
    // The members read what they are told now and then.
    if (k % 256 == 255)
      for (auto& m : members) {
        m->Read();
        m->messages.clear();
      }
  }
  EXPECT_LE(mostEver, static_cast<std::size_t>(kMembers));  // the others and the account logged in then
  EXPECT_EQ(mostTold(), static_cast<std::size_t>(kMembers - 1));
  EXPECT_EQ(server->transport->MembersToldInAll(), static_cast<std::size_t>(kMembers) * (kMembers - 1));
  EXPECT_EQ(s.onlineList.Count(), kMembers);
  for (auto& m : members) {
    m->Read();
    EXPECT_FALSE(m->closed);
  }
  Figure("notes remembered per member with " + std::to_string(kMembers) + " members online after " +
         std::to_string(kAccounts) + " accounts logged in and left: at most " + std::to_string(mostEver) + " (" +
         std::to_string(server->transport->MembersToldInAll()) + " in all)");
}

// While a database server is logged in, a second one with the right password is refused and hears no
// login; once the first has gone, it may take the place.
TEST_F(ClubLoadTest, ASecondDatabaseServerIsRefusedWhileTheFirstLives) {
  Serve();
  DatabasePeer second;
  second.accounts = database->accounts;
  ASSERT_EQ(second.Connect(server->Port(), server->settings.databasePassword), net::kOk);
  ASSERT_TRUE(PollUntil({&server->connections, &database->connections, &second.connections}, [&] { return second.lost; }));
  EXPECT_EQ(JournalCount("a database server is logged in already"), 1);
  EXPECT_TRUE(TestServices().alerts.empty());
  RawClient c;
  EXPECT_EQ(LogIn(c, "A", "pa"), "0 3");
  EXPECT_EQ(database->received.size(), 1u);
  EXPECT_TRUE(second.received.empty());

  database->connections.CloseAllConnections();
  ASSERT_TRUE(Until([&] { return server->connections.database == net::kNoEndpoint; }));
  ASSERT_EQ(second.Connect(server->Port(), server->settings.databasePassword), net::kOk);
  ASSERT_TRUE(PollUntil({&server->connections, &second.connections},
                        [&] { return server->connections.database != net::kNoEndpoint; }));
}

// Wrong passwords: the third on a connection closes it; beyond five from one address, a login waits a
// second (of the frame's clock) before the database server is asked.
TEST_F(ClubLoadTest, AGuessingConnectionIsClosedAndItsAddressSlowed) {
  Serve();
  const std::vector<std::uint8_t> guess = Frame(kClubJoin, {Num(0), Text("A"), Text("falsch")});
  RawClient c;
  ASSERT_EQ(c.Connect(server->Port()), net::kOk);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(c.Send(guess));
    ASSERT_TRUE(Answer(c, kClubLoginAnswer)) << i;
    c.messages.clear();
  }
  ASSERT_TRUE(Until([&] {
    c.Read();
    return c.closed;
  }));
  EXPECT_EQ(JournalCount("its logins were refused 3 times"), 1);
  // Two more refusals from this address are free, then the next login waits.
  ASSERT_EQ(c.Connect(server->Port()), net::kOk);
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(c.Send(guess));
    ASSERT_TRUE(Answer(c, kClubLoginAnswer)) << i;
    EXPECT_TRUE(c.Got(kClubLoginAnswer, "ffffffff 5"));
    c.messages.clear();
  }
  RawClient right;
  ASSERT_EQ(right.Connect(server->Port()), net::kOk);
  ASSERT_TRUE(right.Send(Frame(kClubJoin, {Num(0), Text("A"), Text("pa")})));
  PollAWhile({&server->connections, &database->connections}, 50);
  right.Read();
  EXPECT_TRUE(right.messages.empty());
  EXPECT_EQ(database->received.size(), 5u);
  Advance(1000);
  ASSERT_TRUE(Answer(right, kClubLoginAnswer));
  EXPECT_TRUE(right.Got(kClubLoginAnswer, "0 3"));
}

// Logins the protocol cannot take are answered "not found" at once: a byte outside 0x21 to 0x7e, a
// nickname or password too long, a number other than 0, no NUL, a field too many.
TEST_F(ClubLoadTest, ABadLoginIsAnsweredAtOnce) {
  Serve();
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"a control byte", Frame(kClubJoin, {Num(0), Text("A\x01" "b"), Text("pa")}, false)},
      {"a byte from 0x80", Frame(kClubJoin, {Num(0), Text("A\xe4"), Text("pa")}, false)},
      {"a nickname of 66", Frame(kClubJoin, {Num(0), Text(std::string(66, 'n')), Text("pa")})},
      {"a password of 36", Frame(kClubJoin, {Num(0), Text("A"), Text(std::string(36, 'p'))})},
      {"the number 1", Frame(kClubJoin, {Num(1), Text("A"), Text("pa")})},
      {"no NUL", RawFrame(std::string("\0\0\0\x04" "0 A pa", 10))},
      {"a field too many", Frame(kClubJoin, {Num(0), Text("A"), Text("pa"), Text("x")})},
  };
  for (const auto& k : cases) {
    RawClient c;
    ASSERT_EQ(c.Connect(server->Port()), net::kOk) << k.what;
    ASSERT_TRUE(c.Send(k.bytes)) << k.what;
    ASSERT_TRUE(Answer(c, kClubLoginAnswer)) << k.what;  // the club's clock stands still: no brake, no wait
    EXPECT_TRUE(c.Got(kClubLoginAnswer, "ffffffff 6")) << k.what;
  }
  EXPECT_TRUE(database->received.empty());
}

// A database password no database server can send keeps the server stopped, with the alert that says
// why; a usable one starts it.
TEST_F(ClubLoadTest, EachUnusableDatabasePasswordKeepsTheServerStopped) {
  for (const std::string& password :
       {std::string(), std::string("&&&"), std::string("Kol_Taf"), std::string("Kol Taf"), std::string("Kol\xe4"),
        std::string("Kol\tTaf"), std::string(36, 'k')}) {
    TestServices().alerts.clear();
    server->settings.databasePassword = password;
    EXPECT_FALSE(server->Start()) << password;
    EXPECT_FALSE(server->role.IsRunning()) << password;
    EXPECT_FALSE(server->connections.IsListening()) << password;
    ASSERT_EQ(TestServices().alerts.size(), 1u) << password;
    EXPECT_EQ(TestServices().alerts[0].index, 232) << password;
  }
  for (const std::string& password : {std::string(35, 'k'), std::string("!~&&")}) {
    server->settings.databasePassword = password;
    EXPECT_TRUE(server->Start()) << password;
    server->role.Stop();
  }
}

}  // namespace
