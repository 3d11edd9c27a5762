// The club server against strangers who encode the protocol themselves: logins that try to slip past their
// address's brake (a database server's login and a member's in one write; a login whose connection ends
// before its answer), a database server that answers in bursts or reads slowly while eight addresses flood,
// one whose answers pile up while the main thread is held, one that stops answering and gives up its place,
// the operator's connection limit, the sockets of a held main thread, and logins with fields the protocol
// cannot carry. Each test prints the figures it stands for ("figure: ..."); every wait is bounded.
#include "club/net/tests/club_stranger_fixture.h"

namespace {

using namespace club_load;
using namespace club_strangers;

// One address tries the ghost and the hit-and-run for 20 s of the club's clock: every login it sent counts for
// its address for a minute, whatever became of its connection, and a wrong password counts against the address
// even when nobody hears it. The database server was asked at most the ten logins of the minute and one a
// second (before: every one of them), nothing of it made a beep, and a member at another address logs in
// afterwards.
TEST_F(ClubStrangerTest, GhostAndHitAndRunLoginsOfOneAddressReachTheDatabaseServerOnceASecond) {
  Serve();
  if (!OtherLoopbackAddressesWork(server->Port())) GTEST_SKIP() << "this system connects from 127.0.0.1 only";
  int tries = 0;
  const std::size_t asked = FloodFromOneAddress(Stranger::Manner::kGhostAndHit, tries);
  if (HasFatalFailure()) return;
  EXPECT_LE(asked, kMostAsked);
  EXPECT_EQ(TestServices().beeps, 0);
  EXPECT_TRUE(TestServices().alerts.empty());
  EXPECT_NE(server->connections.database, net::kNoEndpoint);
  EXPECT_TRUE(LetIn(HonestLogIn(nullptr, "127.0.0.3", "B", "pb")));
  Figure("ghost and hit-and-run logins of one address, " + std::to_string(kFloodSeconds) + " s: " +
         std::to_string(tries) + " tried, " + std::to_string(asked) + " reached the database server");
}

// One address guesses a member's password for 20 s of the club's clock, ending each login itself with message
// 5 before its answer: the ended logins count for the address for a minute, and a wrong password counts as a
// refusal though nobody hears it, so the database server is asked at most the ten logins of the minute and
// one a second (before: 35,826 times in 20 s, and the journal said nothing). The journal tells the refusals; a
// member at another address logs in afterwards.
TEST_F(ClubStrangerTest, GuessesEndedByTheirOwnConnectionLostReachTheDatabaseServerOnceASecond) {
  Serve();
  if (!OtherLoopbackAddressesWork(server->Port())) GTEST_SKIP() << "this system connects from 127.0.0.1 only";
  int tries = 0;
  const std::size_t asked = FloodFromOneAddress(Stranger::Manner::kGuessAndEnd, tries);
  if (HasFatalFailure()) return;
  EXPECT_LE(asked, kMostAsked);
  EXPECT_GE(asked, 1u);
  EXPECT_GT(JournalCount("from 127.0.0.2 login answer dropped: the login had ended before it"), 0);
  EXPECT_GT(JournalCount("from 127.0.0.2 closed: its logins were refused"), 0);
  EXPECT_EQ(TestServices().beeps, 0);
  EXPECT_TRUE(TestServices().alerts.empty());
  EXPECT_TRUE(LetIn(HonestLogIn(nullptr, "127.0.0.3", "B", "pb")));
  Figure("guesses ended by message 5 from one address, " + std::to_string(kFloodSeconds) + " s: " +
         std::to_string(tries) + " tried, " + std::to_string(asked) + " reached the database server");
}

// One address logs in with the right password, ten times a second for 20 s of the club's clock, each login on a
// connection of its own and ended by message 5 in the same write, before its answer: every login that reaches
// the database server counts for its address for a minute, so the database server is asked the ten of the
// minute and then one a second at most (before: 870 times a second, none of them refused). A person at another
// address logging in a few times a minute never waits: each of its logins is answered while the club's clock
// stands still.
TEST_F(ClubStrangerTest, RightPasswordLoginsOfOneAddressReachTheDatabaseServerOnceASecond) {
  Serve(40);
  if (!OtherLoopbackAddressesWork(server->Port())) GTEST_SKIP() << "this system connects from 127.0.0.1 only";
  const std::vector<std::uint8_t> loginAndEnd =
      Joined({Frame(kClubJoin, {Num(0), Text("A"), Text("pa")}), Frame(kClubConnectionLost, {})});
  constexpr int kSteps = kFloodSeconds * kStepsPerSecond;
  for (int step = 0; step < kSteps; ++step) {
    RawClient c("127.0.0.2");
    ASSERT_EQ(c.Connect(server->Port()), net::kOk) << step;
    const int read = server->transport->Count(kClubConnectionLost);
    ASSERT_TRUE(c.Send(loginAndEnd));
    ASSERT_TRUE(Until([&] { return server->transport->Count(kClubConnectionLost) > read; })) << step;
    c.Close();
    PollAFewTimes(3);
    Advance(1000 / kStepsPerSecond);
  }
  PollAFewTimes();
  const std::size_t asked = AskedFor(database->received, "A");
  EXPECT_LE(asked, static_cast<std::size_t>(kLoginsPerAddress + kFloodSeconds + 1));
  EXPECT_GE(asked, static_cast<std::size_t>(kLoginsPerAddress));
  for (int i = 0; i < kLoginsPerAddress - 1; ++i) {
    RawClient person("127.0.0.3");
    EXPECT_TRUE(LetIn(LogIn(person, "B", "pb"))) << i;
    person.Close();
    ASSERT_TRUE(Until([&] { return server->session.participantList.Count() == 0; })) << i;
  }
  EXPECT_TRUE(TestServices().alerts.empty());
  Figure("right-password logins ended by message 5 from one address, " + std::to_string(kFloodSeconds) + " s: " +
         std::to_string(kSteps) + " tried, " + std::to_string(asked) + " reached the database server");
}

// Ten addresses spend the lines of all peers of a minute (each closed twenty times for a message longer than
// any), and a guesser at an eleventh has eighteen logins refused: the summary of the minute names the guesser
// with its count (before: no line with its address, only "lines of all peers are left out"), at the minute's
// end, or when the server stops before it, a second after the guesses (before: no line named it then).
TEST_F(ClubStrangerTest, AGuessersRefusalsAreNamedWhateverOthersCost) {
  for (const bool stop : {false, true}) {
    SCOPED_TRACE(stop ? "the server stops" : "the minute ends");
    if (stop) {
      // A server of its own: the first one's brakes remember the guesser.
      server->role.Stop();
      journal.clear();
      const auto accounts = database->accounts;
      database = std::make_unique<DatabasePeer>();
      database->accounts = accounts;
      server = std::make_unique<ServerPeer>();
      server->connections.journal = [this](const std::string& line) { journal.push_back(line); };
    }
    Serve(200);
    if (!OtherLoopbackAddressesWork(server->Port())) GTEST_SKIP() << "this system connects from 127.0.0.1 only";
    const std::vector<std::uint8_t> oversized = {0xff, 0xff, 0xff, 0xff, 0, 0, 0, 7};
    for (int a = 2; a <= 11; ++a) {
      const std::string from = "127.0.0." + std::to_string(a);
      for (int i = 0; i < kJournalLinesPerAddress; ++i) {
        RawClient c(from);
        ASSERT_EQ(c.Connect(server->Port()), net::kOk) << from << " " << i;
        ASSERT_TRUE(c.Send(oversized));
        ASSERT_TRUE(Until([&] {
          c.Read();
          return c.closed;
        })) << from << " " << i;
      }
    }
    ASSERT_TRUE(
        Until([&] { return JournalCount("longer than any") == kJournalLinesOfPeers - kJournalSummaryLines; }));
    const int spent = JournalCount("longer than any");
    // The guesser: three refusals a connection, its logins a second apart once its address is braked.
    int refusals = 0;
    while (refusals < 18) {
      RawClient guesser("127.0.0.12");
      ASSERT_EQ(guesser.Connect(server->Port()), net::kOk);
      for (int i = 0; i < kRefusalsPerConnection; ++i, ++refusals) {
        ASSERT_TRUE(guesser.Send(Frame(kClubJoin, {Num(0), Text("A"), Text("falsch" + std::to_string(refusals))})));
        ASSERT_TRUE(Until([&] {
          guesser.Read();
          return guesser.Count(kClubLoginAnswer) > i;
        })) << refusals;
        EXPECT_EQ(guesser.messages.back().second, "ffffffff 5") << refusals;
        Advance(kRefusalSpacingMs);
      }
    }
    EXPECT_EQ(JournalCount("127.0.0.12"), 0);  // the minute's lines are spent
    if (stop) {
      server->role.Stop();
    } else {
      Advance(kJournalWindowMs);
      PollAFewTimes();
    }
    EXPECT_EQ(JournalCount("club logins refused in the last minute: 127.0.0.12 18"), 1);
    EXPECT_EQ(JournalCount("lines of peers were left out in the last minute"), 1);
    Figure(std::string("lines of ten addresses in a minute: ") + std::to_string(spent) + "; the guesser's 18 " +
           "refusals, " + (stop ? "the server stopped a second after them" : "at the minute's end") + ": " +
           std::to_string(JournalCount("127.0.0.12 18")) + " line naming it");
  }
}

// A member's login with its own account, message 5 about its own connection and a login as "A" with any
// password, in one write: the database server's "yes" for the first login is the first login's, which its
// peer ended, so it lets nobody in; the second is refused while the first is still asked. A stays the only
// participant named "A" (before: account 1007 appeared as a second "A", 20 of 20 tries), and neither A nor
// the bystander B hears anything of it. A member who logs in and ends its login again and again is told of
// to the others at each login, and forgotten by them when it goes.
TEST_F(ClubStrangerTest, NoLoginTakesTheNameOfAnother) {
  database->accounts["M"] = {"pm", 1007, "1"};
  Serve(40);
  RawClient a;
  RawClient b;
  ASSERT_EQ(LogIn(a, "A", "pa"), "0 3");
  ASSERT_EQ(LogIn(b, "B", "pb"), "1 3");
  ASSERT_TRUE(Answer(a, kClubMemberOnline));
  const auto heard = [&] {
    PollAFewTimes();
    a.Read();
    b.Read();
    return std::make_pair(a.messages.size(), b.messages.size());
  };
  const auto before = heard();
  const std::vector<std::uint8_t> spoof = Joined({Frame(kClubJoin, {Num(0), Text("M"), Text("pm")}),
                                                  Frame(kClubConnectionLost, {}),
                                                  Frame(kClubJoin, {Num(0), Text("A"), Text("geraten")})});
  for (int i = 0; i < 20; ++i) {
    // Each try meets no brake of its address: the refusals of the tries before are forgotten.
    Advance(kRefusalMemoryMs + 1000);
    RawClient m;
    ASSERT_EQ(ConnectPolling(m), net::kOk);
    const std::size_t asked = database->received.size();
    ASSERT_TRUE(m.Send(spoof));
    ASSERT_TRUE(Answer(m, kClubLoginAnswer)) << i;
    ASSERT_TRUE(Until([&] { return database->received.size() == asked + 1; })) << i;
    // The database server's answer to the ended login has come and was dropped.
    ASSERT_TRUE(Until([&] { return JournalCount("login answer dropped: the login had ended before it") == i + 1; }))
        << i;
    PollAFewTimes();
    m.Read();
    EXPECT_EQ(m.messages, (std::vector<std::pair<std::uint32_t, std::string>>{{kClubLoginAnswer, "ffffffff 8"}})) << i;
    int namedA = 0;
    for (int r = 0; r < server->session.participantList.Count(); ++r) {
      const ParticipantRecord& p = server->session.participantList[r];
      namedA += std::string(p.name) == "A";
      EXPECT_NE(p.account, 1007) << i;
    }
    EXPECT_EQ(namedA, 1) << i;
    EXPECT_EQ(server->session.participantList.Count(), 2) << i;
  }
  EXPECT_EQ(AskedFor(database->received, "A"), 1u);  // A's own login; the spoofed ones never reached it
  EXPECT_EQ(heard(), before);
  EXPECT_EQ(JournalCount("login answer dropped: the login had ended before it"), 20);

  // M logs in and ends its login with message 5, twenty times on one connection: B hears of M at each login,
  // and what B's connection remembers of the members it was told of is the members online (before: every
  // member that was ever online, 4,096 of them a connection).
  server->connections.limits.loginsPerAddress = std::numeric_limits<int>::max();  // (not what this measures)
  const std::int32_t ofB = server->session.participantList[server->session.FindParticipantRecord(1)].connection;
  RawClient m;
  ASSERT_EQ(ConnectPolling(m), net::kOk);
  for (int i = 0; i < 20; ++i) {
    const int answers = m.Count(kClubLoginAnswer);
    ASSERT_TRUE(m.Send(Frame(kClubJoin, {Num(0), Text("M"), Text("pm")})));
    ASSERT_TRUE(Until([&] {
      m.Read();
      return m.Count(kClubLoginAnswer) > answers;
    }));
    EXPECT_EQ(m.messages.back().second, "2 3") << i;
    EXPECT_EQ(server->transport->MembersToldTo(ofB), 2u) << i;  // A and M
    ASSERT_TRUE(m.Send(Frame(kClubConnectionLost, {})));
    ASSERT_TRUE(Until([&] { return server->session.participantList.Count() == 2; }));
    EXPECT_EQ(server->transport->MembersToldTo(ofB), 1u) << i;  // A
  }
  heard();
  int notesOfM = 0;
  for (const auto& [type, text] : b.messages) notesOfM += type == kClubMemberOnline && text == "3ef 0 M";
  EXPECT_EQ(notesOfM, 20);
  EXPECT_EQ(TestServices().beeps, 0);
  EXPECT_TRUE(TestServices().alerts.empty());
}

// A member whose connection died without a word (its old connection is still open at the server, and says
// nothing) logs in again from its new address at once: the new login with the right password takes the
// member's place and seat, and the old connection is closed. A wrong password takes nothing.
TEST_F(ClubStrangerTest, AMemberWhoseConnectionDiedLogsInAgain) {
  Serve(40);
  if (!OtherLoopbackAddressesWork(server->Port())) GTEST_SKIP() << "this system connects from 127.0.0.1 only";
  RawClient old("127.0.0.2");
  RawClient bystander("127.0.0.4");
  ASSERT_EQ(LogIn(old, "A", "pa"), "0 3");
  ASSERT_EQ(LogIn(bystander, "B", "pb"), "1 3");
  RawClient guesser("127.0.0.3");
  EXPECT_EQ(LogIn(guesser, "A", "falsch"), "ffffffff 5");
  const int ofA = server->session.FindParticipantRecord(0);
  ASSERT_GE(ofA, 0);
  const std::int32_t oldConnection = server->session.participantList[ofA].connection;
  PollAFewTimes();
  old.Read();
  EXPECT_FALSE(old.closed);
  RawClient again("127.0.0.3");
  EXPECT_EQ(LogIn(again, "A", "pa"), "0 3");
  ASSERT_TRUE(Until([&] {
    old.Read();
    return old.closed;
  }));
  EXPECT_EQ(server->session.participantList.Count(), 2);
  EXPECT_EQ(server->session.humanCount, 2);
  EXPECT_EQ(JournalCount("from 127.0.0.2 closed: its member logged in again on connection"), 1);
  // The member plays on on its new connection.
  const int ofNewA = server->session.FindParticipantRecord(0);
  ASSERT_GE(ofNewA, 0);
  EXPECT_NE(server->session.participantList[ofNewA].connection, oldConnection);
  EXPECT_EQ(server->connections.RecordOf(oldConnection), nullptr);
  EXPECT_TRUE(TestServices().alerts.empty());
}

// A login while the session has started (it takes no logins) is answered 8, "not registered", as the
// session's join finds no login waiting for it; a second login on a connection that is logged in is answered
// 7, "already logged in".
TEST_F(ClubStrangerTest, ALoginWhileTheSessionHasStartedIsNotRegistered) {
  Serve();
  RawClient a;
  ASSERT_EQ(LogIn(a, "A", "pa"), "0 3");
  ASSERT_TRUE(a.Send(Frame(kClubJoin, {Num(0), Text("A"), Text("pa")})));
  ASSERT_TRUE(Until([&] {
    a.Read();
    return a.Count(kClubLoginAnswer) == 2;
  }));
  EXPECT_EQ(a.messages.back().second, "ffffffff 7");
  server->session.started = 1;
  RawClient again;
  EXPECT_EQ(LogIn(again, "A", "pa"), "ffffffff 8");
  RawClient b;
  EXPECT_EQ(LogIn(b, "B", "pb"), "ffffffff 8");
  EXPECT_EQ(server->session.participantList.Count(), 1);
  server->session.started = 0;
}

// A database server that sends one answer twice: the member hears "logged in" once, and nothing after it
// (before: "logged in", then "ffffffff 8").
TEST_F(ClubStrangerTest, ADoubleAnswerReachesTheMemberOnce) {
  ASSERT_TRUE(server->Start());
  RawDatabase db(RawDatabase::Manner::kAtOnce, database->accounts);
  ASSERT_EQ(db.LogIn(server->Port(), server->settings.databasePassword), net::kOk);
  ASSERT_TRUE(UntilWith(db, [&] { return server->connections.database != net::kNoEndpoint; }));
  RawClient member;
  ASSERT_EQ(member.Connect(server->Port()), net::kOk);
  ASSERT_TRUE(member.Send(Frame(kClubJoin, {Num(0), Text("A"), Text("pa")})));
  ASSERT_TRUE(UntilWith(db, [&] {
    member.Read();
    return member.Count(kClubLoginAnswer) == 1;
  }));
  EXPECT_TRUE(member.Got(kClubLoginAnswer, "0 3"));
  const std::string asked = db.received.back();
  const auto connection = static_cast<std::int32_t>(std::stoul(asked.substr(0, asked.find(' ')), nullptr, 16));
  const int answers = server->transport->Count(kClubDatabaseAnswer);
  ASSERT_TRUE(db.Send(Frame(kClubDatabaseAnswer, {Num(kDatabaseLoginAnswer), Num(connection), Num(11), Text("Y1")})));
  ASSERT_TRUE(Until([&] { return server->transport->Count(kClubDatabaseAnswer) == answers + 1; }));
  PollAFewTimes();
  member.Read();
  EXPECT_EQ(member.Count(kClubLoginAnswer), 1);
  EXPECT_FALSE(member.closed);
  EXPECT_EQ(server->session.participantList.Count(), 1);
  EXPECT_EQ(JournalCount("answered a login it was not asked about, or answered one twice: dropped"), 1);
}

// Eight addresses try the ghost and the hit-and-run for 20 s of the club's clock, and the main thread is held
// for half a second (real) in the middle, while the database server answers in bursts, or reads slowly: it
// stays logged in, each address asks it at most once a second after its ten, and a member at another
// address is let in every 2 s of the club's clock without the clock moving (no brake held it).
TEST_F(ClubStrangerTest, TheDatabaseServerStaysWhileEightAddressesFlood) {
  ASSERT_TRUE(server->Start(40));
  if (!OtherLoopbackAddressesWork(server->Port())) GTEST_SKIP() << "this system connects from 127.0.0.1 only";
  for (const auto manner : {RawDatabase::Manner::kBursts, RawDatabase::Manner::kSlowReader}) {
    const char* name = manner == RawDatabase::Manner::kBursts ? "in bursts" : "reading slowly";
    std::map<std::string, DatabasePeer::Account> accounts = database->accounts;
    for (int k = 2; k <= 9; ++k) accounts["G" + std::to_string(k)] = {"pg", 40 + k, "1"};
    RawDatabase db(manner, accounts);
    ASSERT_EQ(db.LogIn(server->Port(), server->settings.databasePassword), net::kOk) << name;
    ASSERT_TRUE(UntilWith(db, [&] { return server->connections.database != net::kNoEndpoint; })) << name;
    const net::Endpoint role = server->connections.database;
    std::string roleName;
    for (const auto& r : server->connections.Connections())
      if (r->endpoint == role) roleName = "club connection " + std::to_string(r->number) + " from";
    std::vector<std::unique_ptr<Stranger>> strangers;
    for (int k = 2; k <= 9; ++k)
      strangers.push_back(
          std::make_unique<Stranger>(server->Port(), "127.0.0." + std::to_string(k), "G" + std::to_string(k)));
    int tries = 0;
    int honest = 0;
    std::vector<double> honestMs;
    for (int step = 0; step < kFloodSeconds * kStepsPerSecond; ++step) {
      FloodStep(strangers, &db, tries);
      if (HasFatalFailure()) return;
      if (step == kFloodSeconds * kStepsPerSecond / 2) std::this_thread::sleep_for(500ms);  // a box holds it
      if (step % 20 == 10) {
        const auto begin = Clock::now();
        const std::string answer = HonestLogIn(&db, "127.0.0.10", "B", "pb");
        EXPECT_TRUE(LetIn(answer)) << name << " at step " << step << ": " << answer;
        honest += LetIn(answer);
        honestMs.push_back(MsSince(begin));
        ASSERT_TRUE(Until([&] { return server->session.participantList.Count() == 0; })) << name;
      }
    }
    for (auto& s : strangers) s->Stop();
    PollAFewTimes();
    EXPECT_EQ(server->connections.database, role) << name;
    EXPECT_FALSE(db.Closed()) << name;
    std::size_t most = 0;
    for (int k = 2; k <= 9; ++k) most = std::max(most, AskedFor(db.received, "G" + std::to_string(k)));
    EXPECT_LE(most, kMostAsked) << name;
    EXPECT_EQ(JournalCount(roleName), 0) << name;  // nothing of the database server's
    EXPECT_EQ(TestServices().beeps, 0) << name;
    std::sort(honestMs.begin(), honestMs.end());
    char line[240];
    std::snprintf(line, sizeof line,
                  "database server %s while 8 addresses flood %d s: %d tries, at most %zu logins of one address "
                  "asked, %zu in all, %d bursts; a member let in %d of %zu times, longest wait %.1f ms",
                  name, kFloodSeconds, tries, most, db.received.size(), db.bursts, honest, honestMs.size(),
                  honestMs.empty() ? 0.0 : honestMs.back());
    Figure(line);
    // The next manner starts with a server that forgot these addresses' refusals.
    db.Send(Frame(kClubDatabaseLogout, {}));
    ASSERT_TRUE(UntilWith(db, [&] { return server->connections.database == net::kNoEndpoint && db.Closed(); }))
        << name;
    Advance(kRefusalMemoryMs + 1000);
  }
}

// The database server's answers are read whatever their number: 1,500 in one write (for connections long
// gone) while the main thread does not poll fill its share of the queue and the network layer's inbox, and
// the rest waits in the systems' buffers (before, it was closed as a flooder); once the main thread polls,
// every answer is taken, and the database server answers the next login.
TEST_F(ClubStrangerTest, TheDatabaseServersAnswersAreAllReadWhileTheMainThreadIsHeld) {
  ASSERT_TRUE(server->Start());
  RawDatabase db(RawDatabase::Manner::kAtOnce, database->accounts);
  ASSERT_EQ(db.LogIn(server->Port(), server->settings.databasePassword), net::kOk);
  ASSERT_TRUE(UntilWith(db, [&] { return server->connections.database != net::kNoEndpoint; }));
  const net::Endpoint role = server->connections.database;
  constexpr int kAnswers = 1500;
  std::vector<std::uint8_t> burst;
  for (int i = 0; i < kAnswers; ++i) {
    const auto one = Frame(kClubDatabaseAnswer, {Num(kDatabaseLoginAnswer), Num(100000 + i), Num(7), Text("W")});
    burst.insert(burst.end(), one.begin(), one.end());
  }
  const int before = server->transport->Count(kClubDatabaseAnswer);
  ASSERT_TRUE(db.Send(burst));
  // The network thread fills the queue and then the layer's inbox, and stops reading the rest.
  const ConnectionRecord* record = nullptr;
  for (const auto& r : server->connections.Connections())
    if (r->endpoint == role) record = r.get();
  ASSERT_NE(record, nullptr);
  const auto full = [&] {
    return record->queued.messages == server->connections.limits.queueMessages &&
           server->connections.Library().WaitingMessages(role) == net::kInboxMessages;
  };
  const auto deadline = Clock::now() + 5s;
  while (!full() && Clock::now() < deadline) std::this_thread::sleep_for(1ms);
  ASSERT_TRUE(full()) << "queued " << record->queued.messages << ", in the layer's inbox "
                      << server->connections.Library().WaitingMessages(role);
  ASSERT_TRUE(UntilWith(db, [&] { return server->transport->Count(kClubDatabaseAnswer) - before == kAnswers; }));
  EXPECT_EQ(server->connections.database, role);
  EXPECT_EQ(JournalCount("closed:"), 0);
  EXPECT_TRUE(LetIn(HonestLogIn(&db, "127.0.0.1", "A", "pa")));
}

// A database server that stops answering (its process stopped, not closed): the logins it leaves unanswered
// for the clients' reply time-out (15 s) are refused with "not registered"; after a minute of its silence
// with logins waiting, the journal says so and a database server from an allowed address logs in in its
// place (before: refused as long as the silent one held its connection). A database server's logout closes
// its connection.
TEST_F(ClubStrangerTest, ADatabaseServerThatStopsAnsweringGivesUpItsPlace) {
  ASSERT_TRUE(server->Start());
  RawDatabase deaf(RawDatabase::Manner::kDeaf, database->accounts);
  ASSERT_EQ(deaf.LogIn(server->Port(), server->settings.databasePassword), net::kOk);
  ASSERT_TRUE(Until([&] { return server->connections.database != net::kNoEndpoint; }));
  RawClient first("127.0.0.1");
  ASSERT_EQ(first.Connect(server->Port()), net::kOk);
  ASSERT_TRUE(first.Send(Frame(kClubJoin, {Num(0), Text("A"), Text("pa")})));
  // The clock moves only once the server has read the login (and asked the silent one about it).
  ASSERT_TRUE(Until([&] { return server->transport->Count(kClubJoin) == 1; }));
  Advance(15000);
  PollAFewTimes();
  first.Read();
  EXPECT_EQ(first.Count(kClubLoginAnswer), 0);  // the reply time-out has not passed yet
  Advance(100);
  ASSERT_TRUE(Answer(first, kClubLoginAnswer));
  EXPECT_TRUE(first.Got(kClubLoginAnswer, "ffffffff 8"));
  EXPECT_EQ(JournalCount("login refused: the database server did not answer in time"), 1);

  // Half a minute in, the silent one still holds its place.
  Advance(15000);
  DatabasePeer next;
  next.accounts = database->accounts;
  const std::vector<ClubConnections*> all = {&server->connections, &next.connections};
  ASSERT_EQ(next.Connect(server->Port(), server->settings.databasePassword), net::kOk);
  ASSERT_TRUE(PollUntil(all, [&] { return next.lost; }));
  EXPECT_EQ(JournalCount("a database server is logged in already"), 1);

  // A minute after the login it left unanswered, its place is free for another.
  Advance(30000);
  PollAFewTimes();
  EXPECT_EQ(JournalCount("the database server has not answered for 60 s"), 1);
  ASSERT_EQ(next.Connect(server->Port(), server->settings.databasePassword), net::kOk);
  ASSERT_TRUE(PollUntil(all, [&] { return deaf.Closed(); }));
  EXPECT_FALSE(next.lost);
  EXPECT_NE(server->connections.database, net::kNoEndpoint);
  EXPECT_EQ(JournalCount("another database server logged in in its place"), 1);
  RawClient second("127.0.0.1");
  ASSERT_EQ(second.Connect(server->Port()), net::kOk);
  ASSERT_TRUE(second.Send(Frame(kClubJoin, {Num(0), Text("A"), Text("pa")})));
  ASSERT_TRUE(PollUntil(all, [&] {
    second.Read();
    return second.Count(kClubLoginAnswer) > 0;
  }));
  EXPECT_TRUE(second.Got(kClubLoginAnswer, "0 3"));

  // Its logout closes its connection; the next login hears at once that nobody can let it in.
  ClubMessage logout;
  FormatClubMessage(logout, kClubDatabaseLogout, {});
  next.connections.SendMessage(next.connections.ClientEndpoint(), logout);
  ASSERT_TRUE(PollUntil(all, [&] { return next.lost && server->connections.database == net::kNoEndpoint; }));
  EXPECT_EQ(JournalCount("the database server logged out"), 1);
  RawClient third("127.0.0.1");
  EXPECT_EQ(LogIn(third, "B", "pb"), "ffffffff 8");
  EXPECT_TRUE(TestServices().alerts.empty());
}

// The connection limit is the operator's: TISCHRUND_MAX_CONNECTIONS read at start-up, 10 unless it names a
// number from 1 to 32,767. At 40, four addresses hold ten slots each but the last, kept for the database
// server's addresses, which takes it; the 41st is refused (the club's clock stands still: none of the
// connections idles long enough to give way to a newer one).
TEST_F(ClubStrangerTest, TheOperatorSetsTheConnectionLimit) {
  const auto take = [](const char* value) {
#ifdef _WIN32
    _putenv_s("TISCHRUND_MAX_CONNECTIONS", value != nullptr ? value : "");
#else
    if (value != nullptr)
      setenv("TISCHRUND_MAX_CONNECTIONS", value, 1);
    else
      unsetenv("TISCHRUND_MAX_CONNECTIONS");
#endif
    CreateClubSettings();
    return TheClubSettings().maximumConnections;
  };
  for (const char* refused : {"", "0", "-3", "abc", "40x", " 40", "32768", "99999999999"})
    EXPECT_EQ(take(refused), 10) << refused;
  EXPECT_EQ(take("32767"), 32767);
  const std::int32_t limit = take("40");
  take(nullptr);
  EXPECT_EQ(TheClubSettings().maximumConnections, 10);
  ASSERT_EQ(limit, 40);

  // (The share of an address is what this measures: its connections may stay unlogged up to it.)
  server->connections.limits.unloggedPerAddress = limit;
  ASSERT_TRUE(server->Start(limit));
  if (!OtherLoopbackAddressesWork(server->Port())) GTEST_SKIP() << "this system connects from 127.0.0.1 only";
  PollAFewTimes();  // the probe's connection has gone
  ASSERT_TRUE(Until([&] { return server->connections.SlotsTaken() == 0; }));
  std::vector<std::unique_ptr<RawClient>> in;
  int refused = 0;
  for (const char* from : {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"}) {
    ConnectFrom(from, 11, in, refused);
    if (HasFatalFailure()) return;
  }
  EXPECT_EQ(in.size(), 39u);
  EXPECT_EQ(refused, 5);  // the eleventh of each address, and the tenth of the last one
  RawClient kept("127.0.0.1");
  EXPECT_EQ(kept.Connect(server->Port()), net::kOk);
  RawClient over("127.0.0.1");
  EXPECT_EQ(over.Connect(server->Port()), net::kRejected);
  ASSERT_TRUE(Until([&] { return server->connections.LiveCount() == 40; }));
  Figure("connections let in at TISCHRUND_MAX_CONNECTIONS=40: " + std::to_string(server->connections.LiveCount()));
}

// A limit the server cannot use is said when it starts, in the journal (and on the standard error), not
// taken silently: a value of TISCHRUND_MAX_CONNECTIONS that names no limit, and a limit above what the
// process's descriptors allow, which is cut to them less those the program keeps for itself.
TEST_F(ClubStrangerTest, TheStartSaysWhichLimitItTook) {
  for (const char* value : {"0", "-5", "abc", "99999"}) {
    TakeMaximumConnections(server->settings, value);
    journal.clear();
    ASSERT_TRUE(server->role.Start());
    EXPECT_EQ(server->connections.MaximumConnections(), 10);
    EXPECT_EQ(JournalCount(std::string("TISCHRUND_MAX_CONNECTIONS=\"") + value + "\" is no number from 1 to 32767; "
                                                                               "the limit is 10"),
              1)
        << value;
    server->role.Stop();
  }
  TakeMaximumConnections(server->settings, "4000");
  server->role.PretendDescriptorLimit(1024);
  journal.clear();
  ASSERT_TRUE(server->role.Start());
  EXPECT_EQ(server->connections.MaximumConnections(), 1024 - kDescriptorsKeptForProgram);
  EXPECT_EQ(JournalCount("the connection limit 4000 is more than the process's 1024 descriptors allow"), 1);
  EXPECT_EQ(JournalCount("TISCHRUND_MAX_CONNECTIONS"), 0);
  server->role.Stop();
  // Cut below the database server's slot and four members, the server would only answer "full": it does not
  // start, and says why (before: 65 descriptors made the limit 1, and every member heard "full").
  for (const std::int64_t descriptors : {std::int64_t{0}, std::int64_t{65}, kDescriptorsKeptForProgram + 4}) {
    TakeMaximumConnections(server->settings, "10");
    server->role.PretendDescriptorLimit(descriptors);
    journal.clear();
    EXPECT_FALSE(server->role.Start()) << descriptors;
    EXPECT_FALSE(server->role.IsRunning()) << descriptors;
    EXPECT_FALSE(server->connections.IsListening()) << descriptors;
    EXPECT_NE(server->session.mode, kSessionClubServer) << descriptors;
    EXPECT_EQ(JournalCount("fewer than the 5 the database server and a few members need; the club server does "
                           "not start"),
              1)
        << descriptors;
  }
  server->role.PretendDescriptorLimit(kDescriptorsKeptForProgram + 5);
  journal.clear();
  ASSERT_TRUE(server->role.Start());
  EXPECT_EQ(server->connections.MaximumConnections(), 5);
  EXPECT_EQ(JournalCount("the limit is 5"), 1);
  server->role.Stop();
  server->role.PretendDescriptorLimit(1024);
  // Within the descriptors nothing is said.
  TakeMaximumConnections(server->settings, "200");
  journal.clear();
  ASSERT_TRUE(server->role.Start());
  EXPECT_EQ(server->connections.MaximumConnections(), 200);
  EXPECT_EQ(JournalCount("limit"), 0);
}

// While the main thread is held, peers connecting and closing again and again from two addresses: the
// network thread closes each ended connection's socket at once, holds no more sockets than the limit, and
// takes a bounded number of connections of each address before the main thread has let go of the ended ones
// (before, it went on until the process ran out of descriptors), while a third address still gets in. Once
// it polls, a member logs in.
TEST_F(ClubStrangerTest, AHeldMainThreadHoldsNoMoreSocketsThanTheLimit) {
  Serve();
  if (!OtherLoopbackAddressesWork(server->Port())) GTEST_SKIP() << "this system connects from 127.0.0.1 only";
  std::size_t mostOpen = 0;
  int accepted = 0;
  int refused = 0;
  for (int i = 0; i < 300; ++i) {
    RawClient c(i % 2 == 0 ? "127.0.0.2" : "127.0.0.3");
    const net::Error result = c.Connect(server->Port());
    ASSERT_TRUE(result == net::kOk || result == net::kRejected) << i << ": " << result;
    accepted += result == net::kOk;
    refused += result == net::kRejected;
    c.Close();
    mostOpen = std::max(mostOpen, server->connections.Library().OpenEndpointCount());
  }
  // The listener and the limit's sockets.
  EXPECT_LE(mostOpen, 1u + 10u);
  // Each address holds its two slots and eight ended connections besides each; another address still gets in.
  EXPECT_LE(accepted, 2 * 2 * (1 + kEndedConnectionsPerSlot));
  EXPECT_GT(refused, 0);
  RawClient other("127.0.0.4");
  EXPECT_EQ(other.Connect(server->Port()), net::kOk);
  other.Close();
  ASSERT_TRUE(Until([&] { return server->connections.LiveCount() == 1 && server->connections.RecordsHeld() == 1; }));
  RawClient member("127.0.0.3");
  EXPECT_EQ(LogIn(member, "A", "pa"), "0 3");
  EXPECT_EQ(TestServices().beeps, 0);
  Figure("connections of a held main thread: " + std::to_string(accepted) + " taken, " + std::to_string(refused) +
         " refused, at most " + std::to_string(mostOpen) + " endpoints open (the listener's among them)");
}

// Fields the protocol cannot carry: an empty nickname or password travels as "&&&" and would reach the
// database server as an empty field, shifting the others. Such a login is refused "not found" at once, as
// one with a blank is, and the database server hears nothing of it.
TEST_F(ClubStrangerTest, ALoginWithAnEmptyFieldIsRefused) {
  Serve();
  for (const auto& [nickname, password] : std::vector<std::pair<std::string, std::string>>{
           {"", "pa"}, {"A", ""}, {"", ""}}) {
    RawClient c;
    EXPECT_EQ(LogIn(c, nickname, password), "ffffffff 6") << "'" << nickname << "' '" << password << "'";
  }
  EXPECT_TRUE(database->received.empty());
}

}  // namespace
