// The club server against peers that encode the protocol themselves, from this machine and from other
// loopback addresses: the database role only from allowed addresses, slots per address, members that close
// at once, guesses and new accounts braked per address, a held member, member numbers past 16 bits, the
// connection counter at its end, and a stop that gives up on the network thread. Each prints the figures it
// stands for (a line "figure: ..."); the time limits are wide, the counts exact.
#include <climits>
#include <cstdio>
#include <limits>
#include <set>

#include "club/net/tests/club_load_fixture.h"

namespace {

using namespace club_load;

double Median(std::vector<double> v) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The database server's place is taken only from this machine (the settings' default): a peer at 127.0.0.2
// with the right password is refused and hears no login, before the real one logged in and in the gap after
// it dropped; the real one comes back. While none is logged in, a member's login is refused at once. The
// start warned of the built-in password, and no box was shown.
TEST_F(ClubLoadTest, TheDatabaseRoleIsTakenOnlyFromAnAllowedAddress) {
  ASSERT_TRUE(server->Start());
  if (!OtherLoopbackAddressesWork(server->Port())) GTEST_SKIP() << "this system connects from 127.0.0.1 only";
  EXPECT_EQ(JournalCount("password is the built-in one"), 1);
  RawClient member;
  EXPECT_EQ(LogIn(member, "A", "pa"), "ffffffff 8");
  EXPECT_EQ(JournalCount("login refused: no database server is logged in"), 1);

  RawClient intruder("127.0.0.2");
  auto tryTheRole = [&] {
    ASSERT_EQ(intruder.Connect(server->Port()), net::kOk);
    ASSERT_TRUE(intruder.Send(Frame(kClubDatabaseLogin, {Text(server->settings.databasePassword)})));
    ASSERT_TRUE(Until([&] {
      intruder.Read();
      return intruder.closed;
    }));
    EXPECT_EQ(server->connections.database, net::kNoEndpoint);
  };
  tryTheRole();
  ASSERT_EQ(database->Connect(server->Port(), server->settings.databasePassword), net::kOk);
  ASSERT_TRUE(Until([&] { return server->connections.database != net::kNoEndpoint; }));
  database->connections.CloseAllConnections();
  ASSERT_TRUE(Until([&] { return server->connections.database == net::kNoEndpoint; }));
  tryTheRole();
  EXPECT_EQ(JournalCount("database server login refused: the settings do not allow its address"), 2);
  ASSERT_EQ(database->Connect(server->Port(), server->settings.databasePassword), net::kOk);
  ASSERT_TRUE(Until([&] { return server->connections.database != net::kNoEndpoint; }));
  RawClient again;
  EXPECT_EQ(LogIn(again, "A", "pa"), "0 3");
  ASSERT_EQ(database->received.size(), 1u);
  EXPECT_EQ(database->received[0].substr(database->received[0].find(' ')), " A pa");
  EXPECT_EQ(intruder.Count(kClubLoginToDatabase), 0);
  EXPECT_TRUE(TestServices().alerts.empty());
}

// A peer at 127.0.0.2 keeps reopening idle connections: it holds a quarter of the slots (3 of 12), and a
// member at 127.0.0.3 logs in twenty times meanwhile (the club's clock stands still: none of the peer's
// connections idles long enough to give way to a newer one). A closed connection gives its slot back at once,
// while what it sent still waits for the server's poll. The others never take the last slot: it is kept for
// the database server's addresses.
TEST_F(ClubLoadTest, OneAddressHoldsAQuarterOfTheSlots) {
  // (The logins of one address a minute are not what this measures: they come as fast as they are answered.)
  server->connections.limits.loginsPerAddress = std::numeric_limits<int>::max();
  Serve(12);
  if (!OtherLoopbackAddressesWork(server->Port())) GTEST_SKIP() << "this system connects from 127.0.0.1 only";
  std::atomic<int> mostHeld{0};
  threads.emplace_back([&] {
    std::vector<std::unique_ptr<RawClient>> held;
    const auto deadline = Clock::now() + 60s;
    for (int i = 0; !stop && Clock::now() < deadline; ++i) {
      auto c = std::make_unique<RawClient>("127.0.0.2");
      if (c->Connect(server->Port()) == net::kOk) held.push_back(std::move(c));
      mostHeld = std::max<int>(mostHeld, static_cast<int>(held.size()));
      if (held.size() > 2 && i % 20 == 0) held.erase(held.begin());  // now and then one goes, and comes again
      std::this_thread::sleep_for(1ms);
    }
  });
  database->accounts["M"] = {"pm", 21, "1"};
  // The member logs in while the peer holds its quarter (the peer's thread may come to it late on a busy
  // machine), and the peer goes on reopening meanwhile.
  ASSERT_TRUE(WaitFor("127.0.0.2 to hold 3 slots", [&] { return mostHeld >= 3; }));
  int answered = 0;
  for (int i = 0; i < 20; ++i) {
    RawClient m("127.0.0.3");
    answered += LetIn(LogIn(m, "M", "pm"));
    m.Close();
    ASSERT_TRUE(Until([&] { return server->session.participantList.Count() == 0; })) << i;
  }
  stop = true;
  threads.back().join();
  threads.pop_back();
  EXPECT_EQ(answered, 20);
  EXPECT_EQ(mostHeld.load(), 3);
  Figure("slots held by one address reopening connections: " + std::to_string(mostHeld.load()) +
         " of 12; logins of another address answered: " + std::to_string(answered) + " of 20");

  // Three of 127.0.0.2: the fourth is refused; one of them closes with a message unread by the server (it
  // does not poll), and its slot is free for the next at once.
  ASSERT_TRUE(Until([&] { return server->connections.SlotsOf("127.0.0.2") == 0; }));
  std::vector<std::unique_ptr<RawClient>> hog;
  for (int i = 0; i < 4; ++i) {
    hog.push_back(std::make_unique<RawClient>("127.0.0.2"));
    EXPECT_EQ(hog.back()->Connect(server->Port()), i < 3 ? net::kOk : net::kRejected) << i;
  }
  ASSERT_TRUE(hog[0]->Send(Frame(kClubContinue, {Num(0)})));
  hog[0]->Close();
  ASSERT_TRUE(WaitFor("the closed connection's slot given back",
                      [&] { return server->connections.SlotsOf("127.0.0.2") == 2; }));
  EXPECT_EQ(hog[3]->Connect(server->Port()), net::kOk);
  // The others fill all but the last slot (the database server holds one): 127.0.0.1 still gets it.
  std::vector<std::unique_ptr<RawClient>> others;
  for (const char* from : {"127.0.0.3", "127.0.0.3", "127.0.0.3", "127.0.0.4", "127.0.0.4", "127.0.0.4", "127.0.0.5"}) {
    others.push_back(std::make_unique<RawClient>(from));
    ASSERT_EQ(others.back()->Connect(server->Port()), net::kOk) << from;
  }
  RawClient last("127.0.0.5");
  EXPECT_EQ(last.Connect(server->Port()), net::kRejected);
  RawClient local;
  EXPECT_EQ(local.Connect(server->Port()), net::kOk);
  EXPECT_EQ(server->connections.SlotsTaken(), 12);
}

// Members who log in and close at once, as the login dialog does, 500 times from four programs at once (half
// of them before their answer came), while another member is online: the notes of who is online then often
// go to a member that has just closed, which is no fault, so there is no alert and nothing is journalled
// against them (before, the first such send showed alert 217 and held the server's poll), and the lists keep
// their size. First, one at a time: a login's answer with another member online.
TEST_F(ClubLoadTest, MembersWhoLogInAndCloseAtOnceRaiseNoAlert) {
  // The club's clock runs far faster than the real one here (below): a client thread that waits a while for a
  // processor between its connect and its login must not meet the time-outs of connections that never log
  // in, which other tests check.
  server->connections.limits.idleWithoutLoginMs = std::numeric_limits<std::uint32_t>::max();
  server->connections.limits.loginMs = std::numeric_limits<std::uint32_t>::max();
  // (The logins of one address a minute are not what this measures: they come as fast as they are answered.)
  server->connections.limits.loginsPerAddress = std::numeric_limits<int>::max();
  Serve(16);
  RawClient other;
  ASSERT_EQ(LogIn(other, "B", "pb"), "0 3");
  for (int t = 0; t < 4; ++t) database->accounts["C" + std::to_string(t)] = {"pc", 30 + t, "1"};
  GameSession& s = server->session;
  std::vector<double> answers;
  for (int i = 0; i < 50; ++i) {
    RawClient c;
    ASSERT_EQ(c.Connect(server->Port()), net::kOk) << i;
    const auto sent = Clock::now();
    ASSERT_TRUE(c.Send(Frame(kClubJoin, {Num(0), Text("A"), Text("pa")}))) << i;
    ASSERT_TRUE(Answer(c, kClubLoginAnswer)) << i;
    answers.push_back(MsSince(sent));
    c.Close();
    ASSERT_TRUE(Until([&] { return s.participantList.Count() == 1; })) << i;
  }
#ifdef _WIN32
  constexpr int kCycles = 50;  // under Wine each cycle waits for the system's timer of 15 ms twice
#else
  constexpr int kCycles = 125;
#endif
  std::atomic<int> done{0};
  std::atomic<int> unanswered{0};
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      const std::vector<std::uint8_t> login = Frame(kClubJoin, {Num(0), Text("C" + std::to_string(t)), Text("pc")});
      for (int i = 0; i < kCycles && !stop; ++i) {
        RawClient c;
        if (c.Connect(server->Port()) != net::kOk || !c.Send(login)) {
          ++unanswered;
          continue;
        }
        const auto deadline = Clock::now() + std::chrono::milliseconds(kPollUntilMs);
        while (i % 2 == 0 && c.Count(kClubLoginAnswer) == 0 && !c.closed && Clock::now() < deadline) {
          c.Read();
          std::this_thread::sleep_for(100us);
        }
        if (i % 2 == 0 && c.Count(kClubLoginAnswer) == 0) ++unanswered;
      }
      ++done;
    });
  }
  // The club's clock runs meanwhile: a login closed before its answer counts for its address until the
  // answer comes, and while five are at the database server the next one waits for its turn.
  const auto allDone = [&] {
    Advance(200);
    return done == 4;
  };
  ASSERT_TRUE(PollUntil({&server->connections, &database->connections}, allDone) || Until(allDone));
  ASSERT_TRUE(Until([&] { return s.participantList.Count() == 1 && server->connections.LiveCount() == 2; }));
  PollAFewTimes();
  other.Read();
  EXPECT_FALSE(other.closed);
  EXPECT_EQ(unanswered.load(), 0);
  EXPECT_TRUE(TestServices().alerts.empty());
  EXPECT_EQ(JournalCount("closed:"), 0);
  EXPECT_EQ(s.onlineList.Count(), 1);
  EXPECT_EQ(s.nameList.Count(), 6);
  char line[200];
  std::snprintf(line, sizeof line,
                "alerts after %d logins of four programs closed at once: %zu; a login's answer with another member "
                "online: p50 %.2f ms",
                4 * kCycles, TestServices().alerts.size(), Median(answers));
  Figure(line);
}

// 200 connections of one address guess passwords for 20 s of the server's clock (50 for 8 s under Wine), each
// guessing again as soon as it is answered and connecting again when it is closed: after the ten logins of the
// minute, the database server is asked about once a second over all of them (before the brake: 25 a second),
// and a member at another address logs in at once meanwhile.
TEST_F(ClubLoadTest, GuessesOfOneAddressAreServedOneASecondOverAllItsConnections) {
  Serve(1000);
  if (!OtherLoopbackAddressesWork(server->Port())) GTEST_SKIP() << "this system connects from 127.0.0.1 only";
#ifdef _WIN32
  // Under Wine each connection costs the system's timer of 15 ms: fewer connections, and 8 s of the club's
  // clock (on a loaded machine 20 s took longer than the test program may run), with the same bound a second.
  constexpr int kGuessers = 50;
  constexpr int kSteps = 80;  // of 100 ms
#else
  constexpr int kGuessers = 200;
  constexpr int kSteps = 200;  // of 100 ms
#endif
  struct Guesser {
    RawClient client{"127.0.0.2"};
    std::size_t seen = 0;
    bool waiting = false;
  };
  std::vector<std::unique_ptr<Guesser>> guessers;
  for (int i = 0; i < kGuessers; ++i) guessers.push_back(std::make_unique<Guesser>());
  const std::vector<std::uint8_t> guess = Frame(kClubJoin, {Num(0), Text("A"), Text("falsch")});
  int wrong = 0;
  int braked = 0;
  bool memberIn = false;
  for (int step = 0; step < kSteps; ++step) {
    for (auto& g : guessers) {
      if (!g->client.Open() || g->client.closed) {
        if (g->client.Connect(server->Port()) != net::kOk) continue;
        g->seen = 0;
        g->waiting = false;
      }
      g->client.Read();
      for (; g->seen < g->client.messages.size(); ++g->seen) {
        const std::string& answer = g->client.messages[g->seen].second;
        wrong += answer == "ffffffff 5";
        braked += answer == "ffffffff 8";
        g->waiting = false;
      }
      if (!g->waiting && !g->client.closed && g->client.Send(guess)) g->waiting = true;
    }
    PollAFewTimes(3);
    if (step == kSteps / 2) {
      RawClient member("127.0.0.3");
      memberIn = LetIn(LogIn(member, "B", "pb"));
    }
    Advance(100);
  }
  // The clock stands still from here: the logins whose turns came may still be on their way to the database
  // server (its network thread may wait for a processor), and no other turn comes.
  const auto askedNow = [&] {
    std::size_t n = 0;
    for (const std::string& r : database->received) n += r.find(" A falsch") != std::string::npos;
    return n;
  };
  // (A turn that finds no login waiting is taken by the next one when it comes, at the next step of the clock:
  // the turns drift by a step now and then.)
  constexpr std::size_t kFree = kLoginsPerAddress;
  EXPECT_TRUE(Until([&] { return askedNow() >= kFree + kSteps / 10 - 4; }));
  PollAFewTimes();
  const std::size_t asked = askedNow();
  EXPECT_LE(asked, kFree + kSteps / 10 + 2);
  EXPECT_GE(asked, kFree + kSteps / 10 - 4);
  EXPECT_TRUE(memberIn);
  EXPECT_TRUE(TestServices().alerts.empty());
  char line[200];
  std::snprintf(line, sizeof line,
                "%d connections of one address, %d s: %zu guesses asked (%.2f a second after the first ten), %d "
                "answered wrong, %d refused unasked",
                kGuessers, kSteps / 10, asked, (static_cast<double>(asked) - kFree) / (kSteps / 10.0), wrong, braked);
  Figure(line);
}

// Eight connections of one address ask for new accounts as fast as they are answered: five a minute reach
// the database server (before: thousands a second), every other request is answered at once with the code
// that has no text, and a minute later the address may ask again.
TEST_F(ClubLoadTest, NewAccountsOfOneAddressAreFiveAMinute) {
  Serve(40);
  ClubMessage m;
  FormatAccountMessage(m, {"Neu", false, "geheim", "n@x.de", "Vor", "Nach", "", "", "", "", ""});
  std::vector<std::uint8_t> ask;
  net::AppendFrame(ask, m.bytes, m.length);
  std::vector<std::unique_ptr<RawClient>> askers;
  for (int i = 0; i < 8; ++i) {
    askers.push_back(std::make_unique<RawClient>());
    ASSERT_EQ(askers.back()->Connect(server->Port()), net::kOk);
  }
  auto answers = [&] {
    int n = 0;
    for (auto& a : askers) n += a->Count(kClubAccountAnswer);
    return n;
  };
  for (int round = 1; round <= 25; ++round) {
    for (auto& a : askers) ASSERT_TRUE(a->Send(ask));
    ASSERT_TRUE(Until([&] {
      for (auto& a : askers) a->Read();
      return answers() == 8 * round;
    })) << round;
  }
  int accepted = 0;
  for (auto& a : askers) accepted += static_cast<int>(std::count(a->messages.begin(), a->messages.end(),
                                                                 std::make_pair(std::uint32_t{kClubAccountAnswer}, std::string("1"))));
  EXPECT_EQ(database->received.size(), 5u);
  EXPECT_EQ(accepted, 5);
  EXPECT_EQ(JournalCount("new account refused: its address asked for too many"), 8);
  Figure("new accounts asked for by 8 connections of one address within a minute: " + std::to_string(answers()) +
         " answered, " + std::to_string(database->received.size()) + " reached the database server");
  // A minute later the address may ask again.
  for (auto& a : askers) a->Close();
  ASSERT_TRUE(Until([&] { return server->connections.LiveCount() == 1; }));
  Advance(60 * 1000);
  RawClient later;
  ASSERT_EQ(later.Connect(server->Port()), net::kOk);
  ASSERT_TRUE(later.Send(ask));
  ASSERT_TRUE(Answer(later, kClubAccountAnswer));
  EXPECT_TRUE(later.Got(kClubAccountAnswer, "1"));
  EXPECT_EQ(database->received.size(), 6u);
}

// A member whose program is held (its main thread polls nothing) while 30 other accounts log in and out 540
// times: the notes of who is online replace the one of the same member still waiting, and the member keeps
// its connection (before, 512 of them filled its queue and it was closed for them).
TEST_F(ClubLoadTest, AHeldMemberKeepsItsConnectionWhileOthersComeAndGo) {
  // (The logins of one address a minute are not what this measures: they come as fast as they are answered.)
  server->connections.limits.loginsPerAddress = std::numeric_limits<int>::max();
  Serve();
  for (int k = 0; k < 30; ++k) database->accounts["X" + std::to_string(k)] = {"px", 100 + k, "1"};
  ClientPeer member;
  ASSERT_EQ(member.Connect(server->Port()), net::kOk);
  member.session.SendJoin("A", "pa");
  const std::vector<ClubConnections*> all = {&server->connections, &database->connections, &member.connections};
  ASSERT_TRUE(PollUntil(all, [&] { return member.transport->RequestStateNow() == kRequestAnswered; }));
  ASSERT_EQ(member.transport->ReplyCode(), kClubLoggedIn);
  GameSession& s = server->session;
  for (int round = 0; round < 18; ++round) {
    for (int k = 0; k < 30; ++k) {
      RawClient c;
      ASSERT_TRUE(LetIn(LogIn(c, "X" + std::to_string(k), "px"))) << round << " " << k;
      c.Close();
      ASSERT_TRUE(Until([&] { return s.participantList.Count() == 1; })) << round << " " << k;
    }
  }
  // The member's program goes on.
  const int before = member.transport->Count(kClubMemberOnline);
  ASSERT_TRUE(PollUntil(all, [&] { return member.transport->Count(kClubMemberOnline) > before; }));
  PollAWhile(all);
  EXPECT_TRUE(member.connections.IsClientConnected());
  EXPECT_EQ(s.participantList.Count(), 1);
  EXPECT_EQ(s.onlineList.Count(), 1);
  // Of each of the 30 accounts at most one note waits, and at most one more was already on its way when a
  // newer one took the waiting one's place (31 came on a busy machine); before, 512 filled the queue.
  const int notes = member.transport->Count(kClubMemberOnline) - before;
  EXPECT_LE(notes, 2 * 30);
  Figure("notes of who is online queued for a held member while 30 accounts came and went 540 times: " +
         std::to_string(notes));
}

// Member numbers past 16 bits: with 65,536 accounts known, the 65,537th logs in as number 65536 and leaves;
// the member numbered 0 (65536 in 16 bits) keeps its participant and its place online.
TEST_F(ClubLoadTest, NumbersPast16BitsNameTheirOwnMember) {
  Serve();
  RawClient a;
  ASSERT_EQ(LogIn(a, "A", "pa"), "0 3");
  GameSession& s = server->session;
  // The accounts that logged in since, as the name list keeps them.
  ASSERT_TRUE(s.nameList.Resize(65536));
  for (int i = 1; i < 65536; ++i) {
    NameListEntry& e = s.nameList[i];
    e.number = i;
    e.account = 100000 + i;
    e.playerCode = kHumanPlayerCode;
    CopyName(e.name, kNameBytes, ("M" + std::to_string(i)).c_str());
  }
  s.humanCount = 65536;
  database->accounts["N"] = {"pn", 99, "1"};
  RawClient n;
  ASSERT_EQ(LogIn(n, "N", "pn"), "10000 3");
  n.Close();
  ASSERT_TRUE(Until([&] { return s.participantList.Count() == 1; }));
  PollAFewTimes();
  EXPECT_EQ(s.participantList[0].account, 11);
  ASSERT_EQ(s.onlineList.Count(), 1);
  EXPECT_EQ(s.onlineList[0].account, 11);
  a.Read();
  EXPECT_FALSE(a.closed);
}

// The connection counter at the end of its range: after 2^31 - 1 comes 1 again, passing the numbers still
// live (the database server's is 1), and every login is answered.
TEST_F(ClubLoadTest, ConnectionNumbersWrapPastTheLiveOnes) {
  Serve();
  server->connections.SetNextConnectionNumber(INT_MAX - 1);
  RawClient first;
  RawClient second;
  RawClient third;
  EXPECT_EQ(LogIn(first, "A", "pa"), "0 3");
  EXPECT_EQ(LogIn(second, "B", "pb"), "1 3");
  second.Close();
  ASSERT_TRUE(Until([&] { return server->session.participantList.Count() == 1; }));
  EXPECT_EQ(LogIn(third, "B", "pb"), "1 3");
  EXPECT_EQ(database->received, (std::vector<std::string>{"7ffffffe A pa", "7fffffff B pb", "2 B pb"}));
}

// The server stops while its network thread is held past the stop's deadline: the records of the
// connections whose close did not complete are kept until their last event, which the poll then takes
// (before, they were freed while the thread still named them; the sanitizer build shows it).
TEST_F(ClubLoadTest, AStopThatGivesUpFreesNoRecordAnEventStillNames) {
  Serve();
  RawClient c;
  ASSERT_EQ(LogIn(c, "A", "pa"), "0 3");
  std::atomic<bool> hold{true};
  std::atomic<bool> letGo{false};
  std::atomic<bool> released{false};
  // The thread is held until the stop has given up, however long the stop takes on a busy machine (bounded, so
  // that a test that failed before cannot hang).
  server->connections.wake = [&] {
    if (!hold.exchange(false)) return;
    const auto deadline = Clock::now() + std::chrono::milliseconds(2 * kPollUntilMs);
    while (!letGo && Clock::now() < deadline) std::this_thread::sleep_for(1ms);
    released = true;
  };
  struct LetGo {
    std::atomic<bool>& flag;
    ~LetGo() { flag = true; }
  } letGoAtTheEnd{letGo};
  c.Close();  // its end wakes the poll, on the network thread, which is held there
  ASSERT_TRUE(WaitFor("the network thread held in its wake", [&] { return !hold; }));
  server->role.Stop();
  EXPECT_FALSE(released);  // the stop gave up while the thread was held
  letGo = true;
  ASSERT_TRUE(Until([&] {
    return released && server->connections.Library().OpenEndpointCount() == 0 &&
           server->connections.Connections().empty();
  }));
  PollAFewTimes();
  server->connections.wake = nullptr;
}

}  // namespace
