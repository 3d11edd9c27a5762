// The slots of the club server against strangers who hold connections without logging in: idle connections of
// many addresses, an account that logs in and leaves again and again, eight members behind one address beside a
// stranger's connections, connections that talk every second and connect again when closed, and a login that
// waits at the database server. Each test prints the figures it stands for ("figure: ..."); every wait is
// bounded.
#include "club/net/tests/club_stranger_fixture.h"

namespace {

using namespace club_load;
using namespace club_strangers;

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
  std::string full;
  const int in = MembersEverySecond(
      t.seconds, [](int) { return std::string("127.0.0.100"); }, [](int) {}, [&](int) { second(); }, full);
  if (HasFatalFailure()) return;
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

// A login or a new account at the database server (which does not answer here) keeps its connection's place
// whatever it sends meanwhile, for the reply time-out at most; a login that waits for its turn (its address's
// logins go one every 5 s) keeps it against its own address's newcomers. The newer connections of their address
// take the places of the others, the oldest first, and once only those are left, a newcomer hears "full". Past
// the reply time-out the login is answered "not registered", the client has given up on its new account, and
// both give way; the login whose turn came meanwhile is at the database server and keeps its place.
TEST_F(ClubStrangerTest, ALoginAtTheDatabaseServerKeepsItsPlace) {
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
  // The oldest logs in and waits at the database server, the second's login waits for its turn in 5 s, the third
  // asks for a new account.
  ClubMessage account;
  FormatAccountMessage(account, {"Neu", false, "geheim", "n@x.de", "Vor", "Nach", "", "", "", "", ""});
  std::vector<std::uint8_t> asking;
  net::AppendFrame(asking, account.bytes, account.length);
  for (std::size_t i = 0; i < 2; ++i)
    ASSERT_TRUE(stranger.At(i).Send(Frame(kClubJoin, {Num(0), Text("W" + std::to_string(i)), Text("pw")})));
  ASSERT_TRUE(stranger.At(2).Send(asking));
  ASSERT_TRUE(Until([&] {
    return server->transport->Count(kClubJoin) == 2 && server->transport->Count(kClubAccount) == 1;
  }));
  for (int s = 0; s < 3; ++s) {
    Advance(1000);
    PollAFewTimes(3);
    ASSERT_TRUE(stranger.Second());
  }
  PollAFewTimes(3);
  constexpr std::size_t kKept = 3;
  std::vector<std::unique_ptr<RawClient>> newer;
  int refused = 0;
  ConnectFrom("127.0.0.2", kUnloggedPerAddress - static_cast<int>(kKept) + 1, newer, refused);
  if (HasFatalFailure()) return;
  ASSERT_EQ(newer.size(), static_cast<std::size_t>(kUnloggedPerAddress) - kKept);
  EXPECT_EQ(refused, 1);
  for (std::size_t i = 0; i < static_cast<std::size_t>(kUnloggedPerAddress); ++i) {
    RawClient& c = stranger.At(i);
    if (i < kKept) {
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
  // Past the reply time-out (15 s after the login and the new account were asked) the first two give way to
  // newcomers of their address; the one whose login was asked when its turn came keeps its place.
  ASSERT_TRUE(UntilLinked());
  Advance(static_cast<std::uint32_t>(server->settings.replyTimeout) * 1000u - 3000u + kTimeoutCheckMs);
  PollAFewTimes(3);
  ASSERT_TRUE(Answer(stranger.At(0), kClubLoginAnswer));
  EXPECT_EQ(LoginAnswerOf(stranger.At(0)), "ffffffff 8");
  int refusedLater = 0;
  ConnectFrom("127.0.0.2", 2, newer, refusedLater);
  if (HasFatalFailure()) return;
  EXPECT_EQ(refusedLater, 0);
  for (const std::size_t i : {std::size_t{0}, std::size_t{2}}) {
    RawClient& c = stranger.At(i);
    EXPECT_TRUE(Until([&] {
      c.Read();
      return c.closed;
    })) << i;
  }
  PollAFewTimes(3);
  stranger.At(1).Read();
  EXPECT_FALSE(stranger.At(1).closed);
  Figure("a login at the database server, one waiting its turn and a new account, 3 s after they came: all kept "
         "their places; newer connections of their address let in in the places of the others: " +
         std::to_string(kUnloggedPerAddress - static_cast<int>(kKept)) +
         "; past the reply time-out the login and the new account gave way, the login asked at its turn stayed");
}

// Strangers at four addresses, two connections each at the default limit, brake their addresses (five wrong
// logins each), queue logins 8 s deep, and then each second, on one connection of each address, send message 5
// (which drops that connection's waiting login before its turn) and a new login: every connection of theirs keeps
// a login waiting for a turn that never comes, and nothing more reaches the database server (before: such a
// connection kept its place until its login time-out, and a member of another address heard "full" each time). A
// login that waits for its turn keeps no place against another address's newcomer: every member that comes, one a
// second for 60 s of the club's clock (20 s under Wine), gets in.
TEST_F(ClubStrangerTest, LoginsWaitingForTheirTurnsKeepNoOtherAddressOut) {
  for (int i = 0; i < kTalkSeconds; ++i) database->accounts["M" + std::to_string(i)] = {"pm", 2000 + i, "1"};
  Serve();
  if (!OtherLoopbackAddressesWork(server->Port())) GTEST_SKIP() << "this system connects from 127.0.0.1 only";
  const std::vector<std::string> addresses = {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"};
  constexpr std::size_t kEach = kLeastSlotsPerAddress;  // the share of an address at the default limit
  const std::vector<std::uint8_t> wrong = Frame(kClubJoin, {Num(0), Text("A"), Text("falsch")});
  const std::vector<std::uint8_t> renew = Joined({Frame(kClubConnectionLost, {}), wrong});
  // Each address brakes itself: five wrong logins, one after the other (the third closes its connection).
  for (const std::string& from : addresses) {
    for (int refused = 0; refused < kFreeRefusalsPerAddress;) {
      RawClient c(from);
      ASSERT_EQ(ConnectPolling(c), net::kOk) << from;
      for (int k = 0; k < kRefusalsPerConnection && refused < kFreeRefusalsPerAddress; ++k, ++refused) {
        ASSERT_TRUE(c.Send(wrong));
        ASSERT_TRUE(Answer(c, kClubLoginAnswer)) << from << " " << refused;
        c.messages.clear();
      }
    }
    ASSERT_TRUE(Until([&] { return server->connections.SlotsOf(from) == 0; })) << from;
  }
  const std::size_t askedWhileBraking = AskedFor(database->received, "A");
  // Their logins queue 8 s deep: the first connection of each address takes the turns of the next 7 s (each login
  // but the last ended by message 5 at once), the second the turn 8 s ahead.
  std::vector<std::unique_ptr<RawClient>> strangers;
  std::vector<std::uint8_t> queue;
  for (int k = 0; k < 6; ++k) queue = Joined({queue, wrong, Frame(kClubConnectionLost, {})});
  queue = Joined({queue, wrong});
  int joins = server->transport->Count(kClubJoin);
  for (const std::string& from : addresses)
    for (std::size_t i = 0; i < kEach; ++i) {
      strangers.push_back(std::make_unique<RawClient>(from));
      ASSERT_EQ(strangers.back()->Connect(server->Port()), net::kOk) << from << " " << i;
      ASSERT_TRUE(strangers.back()->Send(i == 0 ? queue : wrong));
      joins += i == 0 ? 7 : 1;
    }
  ASSERT_TRUE(UntilLinked());
  ASSERT_TRUE(Until([&] { return server->transport->Count(kClubJoin) == joins; }));
  int reconnected = 0;
  // One connection of each address renews its login.
  const auto renewing = [&](int s) {
    const int ended = server->transport->Count(kClubConnectionLost);
    std::vector<RawClient*> renewed;
    for (std::size_t a = 0; a < addresses.size(); ++a) {
      RawClient& c = *strangers[a * kEach + static_cast<std::size_t>(s) % kEach];
      c.Read();
      if (c.Open() && !c.closed && c.Send(renew)) renewed.push_back(&c);
    }
    // Each renewal is read, unless its connection gave way to a newcomer before the server read it (the client
    // then reads the close).
    ASSERT_TRUE(Until([&] {
      int closed = 0;
      for (RawClient* c : renewed) {
        c->Read();
        closed += c->closed ? 1 : 0;
      }
      return server->transport->Count(kClubConnectionLost) + closed >= ended + static_cast<int>(renewed.size());
    })) << s;
  };
  // A stranger's connection that gave way connects again at once (its login waits for its next second).
  const auto again = [&](int s) {
    for (auto& c : strangers) {
      if (c->Open()) c->Read();
      if (c->Open() && !c->closed) continue;
      const net::Error result = c->Connect(server->Port());
      ASSERT_TRUE(result == net::kOk || result == net::kRejected) << s << ": " << result;
      reconnected += result == net::kOk;
      if (result != net::kOk) c->Close();
    }
    ASSERT_TRUE(UntilLinked());
  };
  std::string full;
  const int in = MembersEverySecond(
      kTalkSeconds, [](int s) { return "127.0.0." + std::to_string(100 + s % 10); }, renewing, again, full);
  if (HasFatalFailure()) return;
  EXPECT_EQ(in, kTalkSeconds) << "not let in at the seconds" << full;
  const std::size_t askedLater = AskedFor(database->received, "A") - askedWhileBraking;
  Figure("strangers at four addresses keeping logins waiting for their turns (message 5 and a new login a second) "
         "at the default limit: " + std::to_string(askedLater) + " of their logins reached the database server "
         "after the brake, " + std::to_string(reconnected) + " of their connections came again after giving way; "
         "members of other addresses let in over " + std::to_string(kTalkSeconds) + " s: " + std::to_string(in) +
         " of " + std::to_string(kTalkSeconds));
}

// A stranger at the members' address keeps one connection there and opens a new one as soon as the old one is 2 s
// old, while talking connections of four other addresses hold the rest of the server (the default limit): the new
// one takes the old one's place, which passes nothing to another address and so marks nothing (before: it marked
// the address again and again, and the address's members heard "full" each time). A member of that address who
// comes every second of the club's clock, for 60 s (20 s under Wine), gets in.
TEST_F(ClubStrangerTest, AConnectionRenewedAtTheMembersAddressKeepsThemOutNoLonger) {
  for (int i = 0; i < kTalkSeconds; ++i) database->accounts["M" + std::to_string(i)] = {"pm", 2000 + i, "1"};
  // (A member a second from one address: the logins of an address a minute are not what this measures.)
  server->connections.limits.loginsPerAddress = std::numeric_limits<int>::max();
  Serve();
  if (!OtherLoopbackAddressesWork(server->Port())) GTEST_SKIP() << "this system connects from 127.0.0.1 only";
  const std::string members = "127.0.0.100";
  auto renewed = std::make_unique<RawClient>(members);
  ASSERT_EQ(renewed->Connect(server->Port()), net::kOk);
  Talkers talkers(server->Port(), {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"}, kLeastSlotsPerAddress);
  const auto second = [&] {
    ASSERT_TRUE(talkers.Second());
    ASSERT_TRUE(UntilLinked());
  };
  second();
  if (HasFatalFailure()) return;
  int renewals = 0;
  // The stranger's connection is 2 s old every other second: a new one takes its place.
  const auto renewing = [&](int s) {
    if (s % 2 != 0) return;
    auto next = std::make_unique<RawClient>(members);
    ASSERT_EQ(next->Connect(server->Port()), net::kOk) << s;
    renewed = std::move(next);
    ++renewals;
    ASSERT_TRUE(UntilLinked());
  };
  std::string full;
  const int in = MembersEverySecond(
      kTalkSeconds, [&](int) { return members; }, renewing, [&](int) { second(); }, full);
  if (HasFatalFailure()) return;
  EXPECT_EQ(in, kTalkSeconds) << "not let in at the seconds" << full;
  Figure("one connection at the members' address renewed every 2 s beside talking connections of four addresses, "
         "at the default limit: " + std::to_string(renewals) + " renewals; members of that address let in over " +
         std::to_string(kTalkSeconds) + " s: " + std::to_string(in) + " of " + std::to_string(kTalkSeconds));
}

// Members behind one address connect at once at a limit of 200, and each one that hears "full", or any answer
// but its login, tries again 2 s of the club's clock later: eight connections of the address may wait for their
// logins at a time, ten logins of it a minute go at once and the others one a second. A login that waits for its
// turn keeps its place against the next members of its address, so that none is pushed out after it took its
// turn: 20 members are all in within 30 s (the last after 12 s), and 30 too (the last after 22 s; were the
// waiting ones to give way to their own address's newcomers, 12 of 30, with 114 logins answered "not registered").
// No member's connection gives way.
TEST_F(ClubStrangerTest, MembersOfOneAddressConnectingAtOnceAllGetIn) {
  constexpr std::uint32_t kStepMs = 250;
  constexpr std::uint32_t kAgainMs = 2000;
  constexpr std::uint32_t kMostMs = 30000;
  const struct {
    const char* from;
    int members;
  } cases[] = {{"127.0.0.2", 20}, {"127.0.0.3", 30}};
  int accounts = 0;
  for (const auto& k : cases)
    for (int i = 0; i < k.members; ++i, ++accounts)
      database->accounts["H" + std::to_string(accounts)] = {"ph", 3000 + accounts, "1"};
  Serve(200);
  if (!OtherLoopbackAddressesWork(server->Port())) GTEST_SKIP() << "this system connects from 127.0.0.1 only";
  struct Member {
    std::unique_ptr<RawClient> client;
    bool asked = false;
    bool in = false;
    std::uint32_t againMs = 0;
  };
  int firstAccount = 0;
  int logins = server->transport->Count(kClubJoin);
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.members) + " members");
    std::vector<Member> members(static_cast<std::size_t>(k.members));
    int fulls = 0;
    int refusals = 0;
    std::uint32_t lastInMs = 0;
    const auto allIn = [&] {
      return std::all_of(members.begin(), members.end(), [](const Member& m) { return m.in; });
    };
    for (std::uint32_t ms = 0; ms <= kMostMs && !allIn(); ms += kStepMs) {
      for (std::size_t i = 0; i < members.size(); ++i) {
        Member& m = members[i];
        if (m.in || m.asked || ms < m.againMs) continue;
        m.client = std::make_unique<RawClient>(k.from);
        const net::Error result = m.client->Connect(server->Port());
        ASSERT_TRUE(result == net::kOk || result == net::kRejected) << i << ": " << result;
        if (result != net::kOk) {
          ++fulls;
          m.againMs = ms + kAgainMs;
          continue;
        }
        const std::string nickname = "H" + std::to_string(firstAccount + static_cast<int>(i));
        ASSERT_TRUE(m.client->Send(Frame(kClubJoin, {Num(0), Text(nickname), Text("ph")})));
        m.asked = true;
        ++logins;
      }
      ASSERT_TRUE(UntilLinked());
      ASSERT_TRUE(Until([&] { return server->transport->Count(kClubJoin) == logins; }));
      PollAFewTimes(3);
      for (Member& m : members) {
        if (!m.asked) continue;
        m.client->Read();
        const std::string answer = LoginAnswerOf(*m.client);
        if (LetIn(answer)) {
          m.in = true;
          lastInMs = ms;
        } else if (!answer.empty() || m.client->closed) {
          ++refusals;
          m.client.reset();
          m.againMs = ms + kAgainMs;
        } else {
          continue;
        }
        m.asked = false;
      }
      if (allIn()) break;
      Advance(kStepMs);
      PollAFewTimes(3);
    }
    const auto in = std::count_if(members.begin(), members.end(), [](const Member& m) { return m.in; });
    EXPECT_EQ(in, k.members) << "in 30 s of the club's clock";
    EXPECT_EQ(refusals, 0);
    char line[200];
    std::snprintf(line, sizeof line,
                  "%d members of one address connecting at once at a limit of 200, each again 2 s after a \"full\": "
                  "%d let in, the last after %.2f s; %d times full, %d other answers",
                  k.members, static_cast<int>(in), lastInMs / 1000.0, fulls, refusals);
    Figure(line);
    firstAccount += k.members;
  }
  EXPECT_EQ(JournalCount("a newer connection took its place"), 0);
}

}  // namespace
