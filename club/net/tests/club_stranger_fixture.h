// What the club server's tests against strangers share: strangers who encode the protocol themselves (the
// ghost, the hit-and-run, the guesser), a database server of raw bytes that answers in bursts, reads slowly or
// not at all, connections that never log in and talk every second, and the fixture whose club's clock the
// test moves. The club's clock is the test's: a flood "of 20 s" is 200 steps of 100 ms of it, whatever the
// machine's speed, and a login answered before the clock moved waited for no brake.
#pragma once

#include <cstdlib>
#include <map>
#include <set>

#include "club/net/tests/club_load_fixture.h"

namespace club_strangers {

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
inline std::string LoginAnswerOf(const RawClient& c) {
  for (const auto& m : c.messages)
    if (m.first == kClubLoginAnswer) return m.second;
  return {};
}

// A message of a raw peer, as it goes on the wire.
inline std::vector<std::uint8_t> Joined(const std::vector<std::vector<std::uint8_t>>& frames) {
  std::vector<std::uint8_t> out;
  for (const auto& f : frames) out.insert(out.end(), f.begin(), f.end());
  return out;
}

// The logins of the database server's messages that name the nickname.
inline std::size_t AskedFor(const std::vector<std::string>& received, const std::string& nickname) {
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
  // A member a second: for `seconds` seconds of the club's clock and one more, each second the clock moves on and
  // the server looks at it, `before` lets the strangers act, and from the second second on (once the strangers'
  // connections may give way) a member logs in from `from(s)` as "M<s - 2>" with the password "pm"; then `after`.
  // Gives how many were let in, and in `full` the seconds at which one was not; stops at a fatal failure.
  int MembersEverySecond(int seconds, const std::function<std::string(int)>& from,
                         const std::function<void(int)>& before, const std::function<void(int)>& after,
                         std::string& full) {
    int in = 0;
    for (int s = 1; s <= seconds + 1 && !HasFatalFailure(); ++s) {
      Advance(1000);
      PollAFewTimes(3);
      before(s);
      if (HasFatalFailure()) break;
      if (s >= 2) {
        if (LetIn(HonestLogIn(nullptr, from(s), "M" + std::to_string(s - 2), "pm")))
          ++in;
        else
          full += " " + std::to_string(s);
      }
      after(s);
    }
    return in;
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

}  // namespace club_strangers
