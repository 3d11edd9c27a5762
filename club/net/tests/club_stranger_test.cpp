// The club server against strangers who encode the protocol themselves: logins that try to slip past their
// address's brake (a database server's login and a member's in one write; a login whose connection ends
// before its answer), a database server that answers in bursts or reads slowly while eight addresses flood,
// one whose answers pile up while the main thread is held, one that stops answering and gives up its place,
// the operator's connection limit, the sockets of a held main thread, and logins with fields the protocol
// cannot carry. The club's clock is the test's: a flood "of 20 s" is 200 steps of 100 ms of it, whatever the
// machine's speed, and a login answered before the clock moved waited for no brake. Each test prints the
// figures it stands for ("figure: ..."); every wait is bounded.
#include <cstdlib>
#include <map>
#include <set>

#include "club/net/tests/club_load_fixture.h"

namespace {

using namespace club_load;

#ifdef _WIN32
// Under Wine each connection waits for the system's timer of 15 ms: the floods last 8 s of the club's clock,
// with the same bound per second, and the talking strangers' runs 20 s and 60 s (a member a second).
constexpr int kFloodSeconds = 8;
constexpr int kTalkSeconds = 20;
constexpr int kLeaveAndTalkSeconds = 60;
#else
constexpr int kFloodSeconds = 20;
constexpr int kTalkSeconds = 60;
constexpr int kLeaveAndTalkSeconds = 130;
#endif
constexpr int kStepsPerSecond = 10;  // of 100 ms
// What one address may have asked of the database server after a flood of that many seconds: the ten logins of
// the minute and one a second.
constexpr std::size_t kMostAsked = kLoginsPerAddress + kFloodSeconds;

// The login answer a raw client got (notes of members online may have followed it).
std::string LoginAnswerOf(const RawClient& c) {
  for (const auto& m : c.messages)
    if (m.first == kClubLoginAnswer) return m.second;
  return {};
}

// A message of a raw peer, as it goes on the wire.
std::vector<std::uint8_t> Joined(const std::vector<std::vector<std::uint8_t>>& frames) {
  std::vector<std::uint8_t> out;
  for (const auto& f : frames) out.insert(out.end(), f.begin(), f.end());
  return out;
}

// The logins of the database server's messages that name the nickname.
std::size_t AskedFor(const std::vector<std::string>& received, const std::string& nickname) {
  std::size_t n = 0;
  for (const std::string& r : received) {
    const std::size_t blank = r.find(' ');
    n += blank != std::string::npos && r.compare(blank + 1, nickname.size() + 1, nickname + " ") == 0;
  }
  return n;
}

// A stranger at one address: again and again, a database server's login with a wrong password and a member's
// login in one write (the ghost, which stays until the server closes it), then a member's login and a close
// before the answer (the hit-and-run); each connects anew. Or the guesser that ends each of its logins
// itself: a member's login with a guessed password and message 5 (its own connection lost) in one write, over
// and over on one connection until the server closes it, then on a new one. Counts its tries; stops when
// told to.
class Stranger {
 public:
  enum class Manner { kGhostAndHit, kGuessAndEnd };
  Stranger(std::uint16_t port, std::string from, std::string nickname, Manner manner = Manner::kGhostAndHit)
      : port_(port), from_(std::move(from)), manner_(manner) {
    ghost_ = Joined({Frame(kClubDatabaseLogin, {Text("geraten")}), Frame(kClubJoin, {Num(0), Text(nickname), Text("falsch")})});
    hit_ = Frame(kClubJoin, {Num(0), Text(nickname), Text("falsch")});
    guess_ = Joined({hit_, Frame(kClubConnectionLost, {})});
    thread_ = std::thread([this] { Run(); });
  }
  ~Stranger() { Stop(); }
  void Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }
  std::atomic<int> tries{0};

 private:
  void Run() {
    const auto deadline = Clock::now() + 120s;
    if (manner_ == Manner::kGuessAndEnd) {
      while (!stop_ && Clock::now() < deadline) {
        RawClient c(from_);
        if (c.Connect(port_) != net::kOk) {
          std::this_thread::sleep_for(1ms);
          continue;
        }
        while (!stop_ && !c.closed && Clock::now() < deadline && c.Send(guess_)) {
          ++tries;
          std::this_thread::sleep_for(200us);
          c.Read();
        }
      }
      return;
    }
    for (bool ghost = true; !stop_ && Clock::now() < deadline; ghost = !ghost) {
      RawClient c(from_);
      if (c.Connect(port_) != net::kOk) {
        std::this_thread::sleep_for(1ms);
        continue;
      }
      if (!c.Send(ghost ? ghost_ : hit_)) continue;
      ++tries;
      // The ghost waits for its end (the server closes it for the database login it refused).
      const auto until = Clock::now() + 2s;
      while (ghost && !c.closed && !stop_ && Clock::now() < until) {
        c.Read();
        std::this_thread::sleep_for(200us);
      }
    }
  }

  std::uint16_t port_;
  std::string from_;
  std::vector<std::uint8_t> ghost_;
  std::vector<std::uint8_t> hit_;
  std::vector<std::uint8_t> guess_;
  Manner manner_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// A database server of raw bytes from 127.0.0.1, stepped by the test: it reads the logins it is asked and
// answers them by its accounts ("W" for a wrong password, "N" for a nickname it does not know), at once, in
// bursts (what gathered since the last burst, in one write), as a slow reader (a small receive buffer, 64
// bytes a step), or never (deaf: it reads nothing and answers nothing).
class RawDatabase {
 public:
  enum class Manner { kAtOnce, kBursts, kSlowReader, kDeaf };
  RawDatabase(Manner manner, std::map<std::string, DatabasePeer::Account> accounts)
      : manner_(manner), accounts_(std::move(accounts)) {
    if (manner == Manner::kSlowReader) client_.options.receiveBufferBytes = 2048;
  }
  net::Error LogIn(std::uint16_t port, const std::string& password) {
    const net::Error result = client_.Connect(port);
    if (result == net::kOk && !client_.Send(Frame(kClubDatabaseLogin, {Text(password)}))) return net::kNoAnswer;
    return result;
  }
  // Reads what it reads in its manner and answers; a burst goes out when `burst` is set.
  void Step(bool burst = true) {
    if (manner_ == Manner::kDeaf) return;
    std::size_t seen = client_.messages.size();
    if (manner_ == Manner::kSlowReader)
      client_.Read(64);
    else
      client_.Read();
    for (; seen < client_.messages.size(); ++seen) {
      const auto& [type, text] = client_.messages[seen];
      if (type != kClubLoginToDatabase) continue;
      received.push_back(text);
      const std::size_t a = text.find(' ');
      const std::size_t b = text.find(' ', a + 1);
      const std::string nickname = text.substr(a + 1, b - a - 1);
      const auto it = accounts_.find(nickname);
      std::string answer = "N";
      std::int32_t id = 0;
      if (it != accounts_.end()) {
        id = it->second.id;
        answer = it->second.password == text.substr(b + 1) ? "Y" + it->second.answer : "W";
      }
      const auto connection = static_cast<std::int32_t>(std::stoul(text.substr(0, a), nullptr, 16));
      const auto frame =
          Frame(kClubDatabaseAnswer, {Num(kDatabaseLoginAnswer), Num(connection), Num(id), Text(answer)});
      gathered_.insert(gathered_.end(), frame.begin(), frame.end());
    }
    if (gathered_.empty() || (manner_ == Manner::kBursts && !burst)) return;
    if (client_.Send(gathered_)) ++bursts;
    gathered_.clear();
  }
  bool Send(const std::vector<std::uint8_t>& bytes) { return client_.Send(bytes); }
  // Whether the server has closed it (read to the end of what it was sent).
  bool Closed() {
    client_.Read();
    return client_.closed;
  }

  std::vector<std::string> received;  // the logins asked, as they came
  int bursts = 0;

 private:
  Manner manner_;
  std::map<std::string, DatabasePeer::Account> accounts_;
  RawClient client_;
  std::vector<std::uint8_t> gathered_;
};

// Strangers that keep connections without a login, `each` at each of their addresses: every second of the club's
// clock (Second) each connection sends a message the server drops (a continue: no participant is logged in on
// it), and one the server closed connects again at once, again and again while its new connection takes the
// place of another of theirs; one the server refused ("full") tries again the next second. As leavers, each
// connection also logs in with an account of its own every 50 s, each on a cycle of its own, and leaves
// (message 2) the second after, when its answer has come: its time-outs begin anew each time.
class Talkers {
 public:
  static constexpr int kLoginCycleSeconds = 50;
  Talkers(std::uint16_t port, const std::vector<std::string>& addresses, int each, bool leavers = false)
      : port_(port), leavers_(leavers) {
    for (const std::string& a : addresses)
      for (int i = 0; i < each; ++i) clients_.push_back(std::make_unique<RawClient>(a));
    asked_.assign(clients_.size(), false);
  }
  // The accounts of leavers: nickname and password of the i-th connection.
  static std::string Nickname(std::size_t i) { return std::string("L").append(std::to_string(i)); }
  static std::string Password() { return "pl"; }
  // False when a connection was neither taken nor refused.
  bool Second() {
    std::vector<bool> refusedNow(clients_.size(), false);
    for (bool again = true; again;) {
      again = false;
      for (std::size_t i = 0; i < clients_.size(); ++i) {
        RawClient& c = *clients_[i];
        if (c.Open()) c.Read();
        if ((c.Open() && !c.closed) || refusedNow[i]) continue;
        const net::Error result = c.Connect(port_);
        if (result != net::kOk && result != net::kRejected) return false;
        if (result == net::kOk) {
          ++connections;
          again = true;
        } else {
          ++refused;
          refusedNow[i] = true;
          c.Close();
        }
      }
    }
    for (std::size_t i = 0; i < clients_.size(); ++i) {
      RawClient& c = *clients_[i];
      if (!c.Open() || c.closed) continue;
      const int cycle = static_cast<int>((second_ + i * 6) % kLoginCycleSeconds);
      const std::string answer = leavers_ && cycle == 1 ? LoginAnswerOf(c) : std::string();
      if (LetIn(answer)) {
        ++letIn;
        c.Send(Frame(kClubLeave, {Num(static_cast<std::int64_t>(std::stoul(answer, nullptr, 16)))}));
      }
      c.messages.clear();
      c.Send(message_);
      asked_[i] = leavers_ && cycle == 0 && c.Send(Frame(kClubJoin, {Num(0), Text(Nickname(i)), Text(Password())}));
      logins += asked_[i];
    }
    ++second_;
    return true;
  }
  // Each login sent this second has its answer (or its connection ended).
  bool Answered() {
    for (std::size_t i = 0; i < clients_.size(); ++i) {
      if (!asked_[i]) continue;
      RawClient& c = *clients_[i];
      c.Read();
      if (LoginAnswerOf(c).empty() && !c.closed) return false;
    }
    return true;
  }
  RawClient& At(std::size_t i) { return *clients_[i]; }
  int Holding() {
    int n = 0;
    for (auto& c : clients_) {
      if (c->Open()) c->Read();
      n += c->Open() && !c->closed;
    }
    return n;
  }
  int connections = 0;
  int refused = 0;
  int logins = 0;
  int letIn = 0;

 private:
  std::uint16_t port_;
  bool leavers_;
  std::size_t second_ = 0;
  std::vector<std::unique_ptr<RawClient>> clients_;
  std::vector<bool> asked_;  // its login went this second
  std::vector<std::uint8_t> message_ = Frame(kClubContinue, {Num(0)});
};

class ClubStrangerTest : public ClubLoadTest {
 protected:
  // Polls the server (and the fixture's database server) until `done`, stepping the raw database server
  // too; 5 s at most.
  bool UntilWith(RawDatabase& db, const std::function<bool()>& done) {
    return Until([&] {
      db.Step();
      return done();
    });
  }
  // A member logs in on a connection of its own while the club's clock stands still: its answer, or empty.
  std::string HonestLogIn(RawDatabase* db, const std::string& from, const std::string& nickname,
                          const std::string& password) {
    RawClient c(from);
    if (c.Connect(server->Port()) != net::kOk) return "full";
    if (!c.Send(Frame(kClubJoin, {Num(0), Text(nickname), Text(password)}))) return {};
    const auto answered = [&] {
      if (db != nullptr) db->Step();
      c.Read();
      return c.Count(kClubLoginAnswer) > 0 || c.closed;
    };
    if (!Until(answered) || c.Count(kClubLoginAnswer) == 0) return {};
    for (const auto& m : c.messages)
      if (m.first == kClubLoginAnswer) return m.second;
    return {};
  }
  // Steps the club's clock by 100 ms once the strangers tried at least once more each (the flood keeps up
  // with the clock, however slow the machine), polling the server a few times.
  void FloodStep(const std::vector<std::unique_ptr<Stranger>>& strangers, RawDatabase* db, int& triesBefore) {
    const auto tried = [&] {
      int n = 0;
      for (const auto& s : strangers) n += s->tries;
      return n;
    };
    const auto deadline = Clock::now() + 5s;
    while (tried() < triesBefore + static_cast<int>(strangers.size()) && Clock::now() < deadline) {
      server->connections.PollNetwork();
      database->connections.PollNetwork();
      if (db != nullptr) db->Step(false);
      server->connections.WaitForNodes(1);
    }
    ASSERT_GE(tried(), triesBefore + static_cast<int>(strangers.size())) << "the strangers stopped trying";
    triesBefore = tried();
    PollAFewTimes(3);
    if (db != nullptr) db->Step();
    Advance(100);
  }
  // Polls until the server has linked every connection its network thread took (their time-outs and the 2 s
  // after which they may give way run from the club's clock now).
  bool UntilLinked() {
    return Until([&] {
      return server->connections.RecordsHeld() == static_cast<std::int32_t>(server->connections.Connections().size());
    });
  }
  // `count` connections from `from`, without a word: those the server takes join `kept`, those it refuses
  // with the "full" byte count in `refused`.
  void ConnectFrom(const char* from, int count, std::vector<std::unique_ptr<RawClient>>& kept, int& refused) {
    for (int i = 0; i < count; ++i) {
      auto c = std::make_unique<RawClient>(from);
      const net::Error result = c->Connect(server->Port());
      ASSERT_TRUE(result == net::kOk || result == net::kRejected) << from << " " << i << ": " << result;
      if (result == net::kOk) kept.push_back(std::move(c));
      refused += result == net::kRejected;
    }
  }
  // One stranger at 127.0.0.2 logs in as "A" in its manner for the flood's time of the club's clock; gives
  // how often "A" reached the database server, and counts its tries.
  std::size_t FloodFromOneAddress(Stranger::Manner manner, int& tries) {
    std::vector<std::unique_ptr<Stranger>> strangers;
    strangers.push_back(std::make_unique<Stranger>(server->Port(), "127.0.0.2", "A", manner));
    for (int step = 0; step < kFloodSeconds * kStepsPerSecond; ++step) {
      FloodStep(strangers, nullptr, tries);
      if (HasFatalFailure()) return 0;
    }
    strangers.front()->Stop();
    PollAFewTimes();
    return AskedFor(database->received, "A");
  }
};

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

// At a limit of 200, four addresses that try to hold 50 idle connections each hold 8 each (connections that
// have not logged in are 8 per address, whatever the limit, and the club's clock stands still: none of them
// idles long enough to give way to a newer one); 19 members behind one other address all log in (before the
// bound: none of them could connect).
TEST_F(ClubStrangerTest, IdleConnectionsOfFourAddressesLeaveRoomForMembers) {
  for (int i = 0; i < 19; ++i) database->accounts["M" + std::to_string(i)] = {"pm", 2000 + i, "1"};
  server->connections.limits.loginsPerAddress = std::numeric_limits<int>::max();  // (not what this measures)
  Serve(200);
  if (!OtherLoopbackAddressesWork(server->Port())) GTEST_SKIP() << "this system connects from 127.0.0.1 only";
  std::vector<std::unique_ptr<RawClient>> idle;
  int refused = 0;
  for (const char* from : {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"}) {
    ConnectFrom(from, 50, idle, refused);
    if (HasFatalFailure()) return;
    EXPECT_EQ(server->connections.UnloggedOf(from), kUnloggedPerAddress) << from;
  }
  EXPECT_EQ(idle.size(), 4u * kUnloggedPerAddress);
  EXPECT_EQ(refused, 200 - 4 * kUnloggedPerAddress);
  std::vector<std::unique_ptr<RawClient>> members;
  for (int i = 0; i < 19; ++i) {
    members.push_back(std::make_unique<RawClient>("127.0.0.6"));
    EXPECT_TRUE(LetIn(LogIn(*members.back(), "M" + std::to_string(i), "pm"))) << i;
  }
  EXPECT_EQ(server->connections.UnloggedOf("127.0.0.6"), 0);
  Figure("idle connections of four addresses at a limit of 200: " + std::to_string(idle.size()) + " held, " +
         std::to_string(refused) + " refused; members let in: 19 of 19");
}

// One account from four addresses at a limit of 200 logs in, leaves (message 2) and keeps each connection,
// again and again, a round of the four every 2.25 s of the club's clock (before: 198 connections held in
// 0.2 s, and every member of another address heard "full" for as long as it liked). A connection whose
// participant left counts as one that has not logged in: each address holds 8 of them at most, each new one
// taking the place of the oldest, and the account one logged-in connection; members of other addresses get in
// meanwhile, and once the time-outs have passed the account holds nothing.
TEST_F(ClubStrangerTest, AnAccountThatLogsInAndLeavesHoldsNoSlot) {
  database->accounts["L"] = {"pl", 77, "1"};
  for (int i = 0; i < 8; ++i) database->accounts["M" + std::to_string(i)] = {"pm", 2000 + i, "1"};
  // (The logins of one address a minute are not what this measures: the clock stands still.)
  server->connections.limits.loginsPerAddress = std::numeric_limits<int>::max();
  Serve(200);
  if (!OtherLoopbackAddressesWork(server->Port())) GTEST_SKIP() << "this system connects from 127.0.0.1 only";
  const std::vector<std::string> addresses = {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"};
  std::vector<std::unique_ptr<RawClient>> kept;
  int tries = 0;
  int letIn = 0;
  int mostHeld = 0;
  const auto held = [&] {
    int n = 0;
    for (const std::string& a : addresses) n += server->connections.SlotsOf(a);
    return n;
  };
  for (int round = 0; round < 25; ++round) {
    for (const std::string& from : addresses) {
      auto c = std::make_unique<RawClient>(from);
      const std::string answer = LogIn(*c, "L", "pl");
      ++tries;
      ASSERT_TRUE(LetIn(answer)) << round << " " << from << ": " << answer;
      ++letIn;
      const std::int32_t seat = static_cast<std::int32_t>(std::stoul(answer.substr(0, answer.find(' ')), nullptr, 16));
      ASSERT_TRUE(c->Send(Frame(kClubLeave, {Num(seat)})));
      ASSERT_TRUE(Until([&] { return server->session.participantList.Count() == 0; })) << round;
      kept.push_back(std::move(c));
      for (const std::string& a : addresses) {
        ASSERT_LE(server->connections.UnloggedOf(a), kUnloggedPerAddress) << round << " " << a;
        ASSERT_LE(server->connections.SlotsOf(a), kUnloggedPerAddress + 1) << round << " " << a;
      }
      mostHeld = std::max(mostHeld, held());
    }
    // The connections that left have idled long enough to give way to the next round's.
    Advance(kGiveWayAfterMs + kTimeoutCheckMs);
    PollAFewTimes(3);
    // The account is in on one connection at most.
    int ofL = 0;
    for (int r = 0; r < server->session.participantList.Count(); ++r)
      ofL += server->session.participantList[r].account == 77;
    ASSERT_LE(ofL, 1);
  }
  EXPECT_LE(mostHeld, 4 * kUnloggedPerAddress);
  // Members of another address get in, eight at once.
  std::vector<std::unique_ptr<RawClient>> members;
  for (int i = 0; i < 8; ++i) {
    members.push_back(std::make_unique<RawClient>("127.0.0.6"));
    ASSERT_EQ(members.back()->Connect(server->Port()), net::kOk) << i;
  }
  for (int i = 0; i < 8; ++i)
    ASSERT_TRUE(members[i]->Send(Frame(kClubJoin, {Num(0), Text("M" + std::to_string(i)), Text("pm")})));
  int membersIn = 0;
  for (auto& m : members) {
    ASSERT_TRUE(Answer(*m, kClubLoginAnswer));
    membersIn += LetIn(LoginAnswerOf(*m));
  }
  EXPECT_EQ(membersIn, 8);
  // Once the time-outs have passed, what the account kept is closed.
  Advance(kIdleWithoutLoginMs + kTimeoutCheckMs + 1);
  ASSERT_TRUE(Until([&] { return held() == 0; })) << held() << " held";
  Figure("one account from four addresses logging in, leaving and keeping the connection at a limit of 200: " +
         std::to_string(tries) + " tries, " + std::to_string(letIn) + " let in, at most " + std::to_string(mostHeld) +
         " connections held, " + std::to_string(held()) + " after the time-outs; members of another address let "
         "in: " + std::to_string(membersIn) + " of 8");
}

// Eight members behind one address connect at once and all get in, also while a stranger at their address
// holds all the connections without a login the address may have, 2 s of the club's clock after they came,
// silent or sending a message every second and connecting again when closed (before: 4 of 8 got in, and with
// the stranger's silent connections none, 20 of 20 times; with its talking ones none, 36 of 36): each member's
// connection takes the place of one of the stranger's, and the talking stranger has its 8 back once the
// members are in.
TEST_F(ClubStrangerTest, EightMembersOfOneAddressGetInAtOnce) {
  enum class Stranger { kNone, kSilent, kTalking };
  for (int i = 0; i < 24; ++i) database->accounts["H" + std::to_string(i)] = {"ph", 3000 + i, "1"};
  Serve(200);
  if (!OtherLoopbackAddressesWork(server->Port())) GTEST_SKIP() << "this system connects from 127.0.0.1 only";
  int first = 0;
  for (const Stranger stranger : {Stranger::kNone, Stranger::kSilent, Stranger::kTalking}) {
    const std::string from = "127.0.0." + std::to_string(2 + static_cast<int>(stranger));
    const std::string name = stranger == Stranger::kNone     ? "no stranger"
                             : stranger == Stranger::kSilent ? "a stranger's 8 silent connections there"
                                                             : "a stranger's 8 talking connections there";
    std::vector<std::unique_ptr<RawClient>> silent;
    Talkers talking(server->Port(), {from}, stranger == Stranger::kTalking ? kUnloggedPerAddress : 0);
    int refused = 0;
    // A second of the talking stranger: what it sent is read before the clock moves on.
    const auto talk = [&] {
      const int continues = server->transport->Count(kClubContinue);
      ASSERT_TRUE(talking.Second());
      ASSERT_TRUE(Until([&] { return server->transport->Count(kClubContinue) == continues + talking.Holding(); }));
    };
    if (stranger == Stranger::kSilent) ConnectFrom(from.c_str(), kUnloggedPerAddress, silent, refused);
    if (HasFatalFailure()) return;
    if (stranger != Stranger::kNone) {
      talk();
      if (HasFatalFailure()) return;
      ASSERT_EQ(server->connections.UnloggedOf(from), kUnloggedPerAddress) << name;
      ASSERT_TRUE(UntilLinked());
      // Fresh, they keep their places; 2 s after they came, they give way, whatever they sent meanwhile.
      RawClient early(from);
      EXPECT_EQ(early.Connect(server->Port()), net::kRejected) << name;
      for (const std::uint32_t ms : {1000u, 1000u + kTimeoutCheckMs}) {
        Advance(ms);
        PollAFewTimes(3);
        talk();
        if (HasFatalFailure()) return;
      }
    }
    std::vector<std::unique_ptr<RawClient>> members;
    for (int i = 0; i < 8; ++i) {
      members.push_back(std::make_unique<RawClient>(from));
      ASSERT_EQ(members.back()->Connect(server->Port()), net::kOk) << name << " " << i;
    }
    for (int i = 0; i < 8; ++i)
      ASSERT_TRUE(members[i]->Send(Frame(kClubJoin, {Num(0), Text("H" + std::to_string(first + i)), Text("ph")})));
    first += 8;
    int in = 0;
    for (auto& m : members) {
      ASSERT_TRUE(Answer(*m, kClubLoginAnswer)) << name;
      in += LetIn(LoginAnswerOf(*m));
    }
    EXPECT_EQ(in, 8) << name;
    EXPECT_EQ(refused, 0);
    // The stranger's connections gave way, the oldest first.
    int strangersClosed = 0;
    for (auto& c : silent) {
      ASSERT_TRUE(Until([&] {
        c->Read();
        return c->closed;
      })) << "a stranger's connection";
      ++strangersClosed;
    }
    for (std::size_t i = 0; stranger == Stranger::kTalking && i < static_cast<std::size_t>(kUnloggedPerAddress); ++i) {
      RawClient& c = talking.At(i);
      ASSERT_TRUE(Until([&] {
        c.Read();
        return c.closed;
      })) << "a stranger's talking connection";
      ++strangersClosed;
    }
    // The talking stranger connects again: the members are in, and its address has room for its 8 again.
    if (stranger == Stranger::kTalking) {
      ASSERT_TRUE(talking.Second());
      EXPECT_EQ(talking.Holding(), kUnloggedPerAddress);
    }
    Figure("members of one address connecting at once, " + name + ": " + std::to_string(in) + " of 8 let in" +
           (stranger != Stranger::kNone ? ", " + std::to_string(strangersClosed) + " of the stranger's connections "
                                                                                   "gave way"
                                        : ""));
  }
  EXPECT_TRUE(
      Until([&] { return JournalCount("closed: a newer connection took its place") == 2 * kUnloggedPerAddress; }));
}

// Strangers keep connections without a login that send a message every second of the club's clock and connect
// again at once when the server closed them: at a limit of 200, 25 addresses with 8 each; at the default limit
// of 10, four addresses with 2 each, which also log in and leave every 50 s (each on a cycle of its own), so
// that their time-outs begin anew (for 60 s and 130 s of the club's clock; under Wine 20 s and 60 s). A connection without a login gives way 2 s after it came, or after its
// participant ended, whatever it sent meanwhile: a member of another address who comes every second logs in
// each time (before: "full" each time). A stranger whose connection gave way takes no other address's place for
// 2 s: it does not pass its loss on from address to address until every connection of the server has just come
// (without that, a member who came after such a round heard "full").
struct TalkCase {
  const char* name;
  std::int32_t limit;
  int addresses;
  int each;
  bool leavers;
  int seconds;
};

void PrintTo(const TalkCase& t, std::ostream* out) { *out << t.name; }

class ClubTalkersTest : public ClubStrangerTest, public ::testing::WithParamInterface<TalkCase> {};

TEST_P(ClubTalkersTest, ConnectionsThatTalkGiveWayToMembers) {
  const TalkCase& t = GetParam();
  for (int i = 0; i < t.seconds; ++i) database->accounts["M" + std::to_string(i)] = {"pm", 2000 + i, "1"};
  for (int i = 0; i < t.addresses * t.each; ++i)
    database->accounts[Talkers::Nickname(static_cast<std::size_t>(i))] = {Talkers::Password(), 3000 + i, "1"};
  // (A member a second from one address: the logins of an address a minute are not what this measures.)
  server->connections.limits.loginsPerAddress = std::numeric_limits<int>::max();
  Serve(t.limit);
  if (!OtherLoopbackAddressesWork(server->Port())) GTEST_SKIP() << "this system connects from 127.0.0.1 only";
  std::vector<std::string> addresses;
  for (int a = 0; a < t.addresses; ++a) addresses.push_back("127.0.0." + std::to_string(2 + a));
  Talkers talkers(server->Port(), addresses, t.each, t.leavers);
  const auto second = [&] {
    ASSERT_TRUE(talkers.Second());
    ASSERT_TRUE(UntilLinked());
    ASSERT_TRUE(Until([&] { return talkers.Answered(); }));
  };
  second();
  if (HasFatalFailure()) return;
  const int held = talkers.Holding();
  int in = 0;
  std::string full;
  for (int s = 1; s <= t.seconds + 1; ++s) {
    Advance(1000);
    PollAFewTimes(3);
    if (s >= 2) {
      if (LetIn(HonestLogIn(nullptr, "127.0.0.100", "M" + std::to_string(s - 2), "pm")))
        ++in;
      else
        full += " " + std::to_string(s);
    }
    second();
    if (HasFatalFailure()) return;
  }
  EXPECT_EQ(in, t.seconds) << "not let in at the seconds" << full;
  if (t.leavers) {
    EXPECT_GE(talkers.letIn, t.addresses * t.each * (t.seconds / Talkers::kLoginCycleSeconds));
  }
  Figure(std::string(t.name) + ": the strangers held " + std::to_string(held) + " connections, connected " +
         std::to_string(talkers.connections) + " times (" + std::to_string(talkers.refused) + " refused" +
         (t.leavers ? ", " + std::to_string(talkers.letIn) + " logins let in" : std::string()) +
         "); members of another address let in over " + std::to_string(t.seconds) + " s: " + std::to_string(in) +
         " of " + std::to_string(t.seconds));
}

INSTANTIATE_TEST_SUITE_P(
    Strangers, ClubTalkersTest,
    ::testing::Values(TalkCase{"25 addresses with 8 talking connections each at a limit of 200", 200, 25, 8, false,
                               kTalkSeconds},
                      TalkCase{"4 addresses with 2 talking connections each, logging in and leaving every 50 s, at "
                               "the default limit of 10",
                               10, 4, 2, true, kLeaveAndTalkSeconds}));

// A connection whose login waits at the database server (which does not answer here), or for its turn there (its
// address's logins go one every 5 s), keeps its place whatever it sends meanwhile; the newer connections of its
// address take the places of the others, the oldest first, and once only those that wait are left, a newcomer
// hears "full".
TEST_F(ClubStrangerTest, ALoginThatWaitsKeepsItsPlace) {
  database->accounts["W0"] = {"pw", 4000, "1"};
  database->accounts["W1"] = {"pw", 4001, "1"};
  server->connections.limits.loginsPerAddress = 1;
  server->connections.limits.refusalSpacingMs = 5000;
  ASSERT_TRUE(server->Start(200));
  if (!OtherLoopbackAddressesWork(server->Port())) GTEST_SKIP() << "this system connects from 127.0.0.1 only";
  RawDatabase deaf(RawDatabase::Manner::kDeaf, database->accounts);
  ASSERT_EQ(deaf.LogIn(server->Port(), server->settings.databasePassword), net::kOk);
  ASSERT_TRUE(Until([&] { return server->connections.database != net::kNoEndpoint; }));
  Talkers stranger(server->Port(), {"127.0.0.2"}, kUnloggedPerAddress);
  ASSERT_TRUE(stranger.Second());
  ASSERT_TRUE(UntilLinked());
  // The two oldest log in: the first waits at the database server, the second for its turn in 5 s.
  for (std::size_t i = 0; i < 2; ++i)
    ASSERT_TRUE(stranger.At(i).Send(Frame(kClubJoin, {Num(0), Text("W" + std::to_string(i)), Text("pw")})));
  ASSERT_TRUE(Until([&] { return server->transport->Count(kClubJoin) == 2; }));
  for (int s = 0; s < 3; ++s) {
    Advance(1000);
    PollAFewTimes(3);
    ASSERT_TRUE(stranger.Second());
  }
  PollAFewTimes(3);
  std::vector<std::unique_ptr<RawClient>> newer;
  int refused = 0;
  ConnectFrom("127.0.0.2", kUnloggedPerAddress - 1, newer, refused);
  if (HasFatalFailure()) return;
  ASSERT_EQ(newer.size(), static_cast<std::size_t>(kUnloggedPerAddress - 2));
  EXPECT_EQ(refused, 1);
  for (std::size_t i = 0; i < static_cast<std::size_t>(kUnloggedPerAddress); ++i) {
    RawClient& c = stranger.At(i);
    if (i < 2) {
      PollAFewTimes(3);
      c.Read();
      EXPECT_FALSE(c.closed) << i;
    } else {
      EXPECT_TRUE(Until([&] {
        c.Read();
        return c.closed;
      })) << i;
    }
  }
  Figure("a connection whose login waits at the database server and one whose login waits its turn, 3 s after "
         "they came: both kept their places; newer connections of their address let in: " +
         std::to_string(newer.size()) + " in the places of the others, then " + std::to_string(refused) + " full");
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
