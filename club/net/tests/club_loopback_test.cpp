// A club server (its session in club-server mode), a database server's stand-in and three clients, all
// over loopback: the database server's login, logins and their refusals, the members online, the reply
// time-out, a new account, the connection limit, the order of messages, a broken frame, the server's stop.
#include <gtest/gtest.h>

#include <memory>

#include "club/net/tests/club_peers.h"
#include "club/net/tests/club_spies.h"
#include "frame/frame_values.h"
#include "frame/game_settings.h"
#include "tests/support/fake_services.h"

namespace {

class ClubLoopbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CreateSessionAndSettings(1024));
    HostFlag = true;
    server = std::make_unique<ServerPeer>();
    database = std::make_unique<DatabasePeer>();
    database->accounts = {{"A", {"pa", 11, "P1234"}}, {"B", {"pb", 12, "x5"}}, {"C", {"pc", 13, "7"}}};
    for (auto& c : clients) c = std::make_unique<ClientPeer>();
    ASSERT_TRUE(server->Start());
  }
  void TearDown() override {
    for (auto& c : clients) c.reset();
    database.reset();
    server.reset();
    DestroySessionAndSettings();
  }
  std::vector<ClubConnections*> All() {
    std::vector<ClubConnections*> all = {&server->connections, &database->connections};
    for (auto& c : clients) all.push_back(&c->connections);
    return all;
  }
  bool Until(const std::function<bool()>& done) { return PollUntil(All(), done); }
  // The client logs in and the answer comes (or the request times out).
  void LogIn(ClientPeer& c, const std::string& nickname, const std::string& password) {
    ASSERT_EQ(c.Connect(server->Port()), net::kOk);
    ASSERT_EQ(c.session.SendJoin(nickname, password), 3);
    ASSERT_TRUE(Until([&] { return c.transport->RequestStateNow() != kRequestWaiting; }));
  }
  std::vector<int> AlertIndexes() {
    std::vector<int> out;
    for (const AlertRequest& a : TestServices().alerts) out.push_back(a.index);
    return out;
  }

  SpyPort spy;  // outlives the server that may be bound to it
  std::unique_ptr<ServerPeer> server;
  std::unique_ptr<DatabasePeer> database;
  std::unique_ptr<ClientPeer> clients[3];
};

TEST_F(ClubLoopbackTest, LoginsThroughTheDatabaseServer) {
  ClientPeer& a = *clients[0];
  ClientPeer& b = *clients[1];
  ClientPeer& c = *clients[2];
  // A wrong database password: the connection is closed (the journal says why; no box holds the server).
  ASSERT_EQ(database->Connect(server->Port(), "falsch"), net::kOk);
  ASSERT_TRUE(Until([&] { return database->lost; }));
  EXPECT_TRUE(AlertIndexes().empty());
  EXPECT_EQ(server->connections.database, net::kNoEndpoint);
  ASSERT_EQ(database->Connect(server->Port(), server->settings.databasePassword), net::kOk);
  ASSERT_TRUE(Until([&] { return server->connections.database != net::kNoEndpoint; }));

  // A logs in: the database server hears name and password, A gets its seat.
  LogIn(a, "A", "pa");
  EXPECT_EQ(a.transport->ReplyCode(), kClubLoggedIn);
  EXPECT_EQ(a.session.ownSeat, 0);
  ASSERT_EQ(database->received.size(), 1u);
  EXPECT_EQ(database->received[0].substr(1), " A pa");
  ASSERT_EQ(server->session.participantList.Count(), 1);
  EXPECT_EQ(server->session.participantList[0].memberValue, 1234);
  EXPECT_EQ(server->session.participantList[0].flags & kAccountAnsweredP, kAccountAnsweredP);
  // B logs in: each hears of the other.
  LogIn(b, "B", "pb");
  EXPECT_EQ(b.session.ownSeat, 1);
  ASSERT_TRUE(Until([&] { return a.transport->Count(kClubMemberOnline) == 1 && b.transport->Count(kClubMemberOnline) == 1; }));
  // (B hears of A before its own answer: the server tells the newcomer while it confirms it.)
  EXPECT_TRUE(a.transport->Saw(kClubMemberOnline, "c 5 B"));
  EXPECT_TRUE(b.transport->Saw(kClubMemberOnline, "b 4d2 A"));
  // C with a wrong password, then as A with A's password while A is on: A's member logged in again (its
  // old connection may have died without a word), so the new login takes A's place and seat and the old
  // connection is closed. Nobody else hears of it: A did not change.
  LogIn(c, "C", "falsch");
  EXPECT_EQ(c.transport->ReplyCode(), kClubWrongPassword);
  const int notesOfB = b.transport->Count(kClubMemberOnline);
  const int ofA = server->session.FindParticipantRecord(0);
  ASSERT_GE(ofA, 0);
  const std::int32_t oldConnection = server->session.participantList[ofA].connection;
  LogIn(c, "A", "pa");
  EXPECT_EQ(c.transport->ReplyCode(), kClubLoggedIn);
  EXPECT_EQ(c.session.ownSeat, 0);
  EXPECT_EQ(server->connections.RecordOf(oldConnection), nullptr);
  const int ofNewA = server->session.FindParticipantRecord(0);
  ASSERT_GE(ofNewA, 0);
  EXPECT_NE(server->session.participantList[ofNewA].connection, oldConnection);
  EXPECT_EQ(AlertIndexes(), (std::vector<int>{227}));
  EXPECT_EQ(server->session.humanCount, 2);
  EXPECT_EQ(server->session.participantList.Count(), 2);
  EXPECT_EQ(server->session.onlineList.Count(), 2);
  PollAWhile(All());
  EXPECT_EQ(b.transport->Count(kClubMemberOnline), notesOfB);

  // Without a database server: the login is answered at once, "not registered" (830 on the client).
  TestServices().alerts.clear();
  database->connections.CloseAllConnections();
  ASSERT_TRUE(Until([&] { return server->connections.database == net::kNoEndpoint; }));
  LogIn(c, "C", "pc");
  EXPECT_EQ(c.transport->ReplyCode(), kClubNotRegistered);
  EXPECT_FALSE(c.transport->TakeTimeout());
  EXPECT_EQ(AlertIndexes(), std::vector<int>{230});
  // (C's new connection ended the one it was A on: B is left.)
  EXPECT_EQ(server->session.participantList.Count(), 1);

  // A new account: the database server gets the client's text behind the connection's number; 513 code 1.
  ASSERT_EQ(database->Connect(server->Port(), server->settings.databasePassword), net::kOk);
  ASSERT_TRUE(Until([&] { return server->connections.database != net::kNoEndpoint; }));
  ASSERT_EQ(c.Connect(server->Port()), net::kOk);
  c.transport->SendAccount({"Neu", true, "geheim", "n@x.de", "Vor", "Nach", "Weg_1", "12345_Ort", "DE", "", ""});
  ASSERT_TRUE(Until([&] { return c.transport->RequestStateNow() == kRequestAnswered; }));
  EXPECT_EQ(c.transport->ReplyCode(), kAccountAccepted);
  EXPECT_EQ(database->received.back().substr(database->received.back().find(' ')),
            " Neu 1 geheim n@x.de Vor Nach Weg_1 12345_Ort DE &&& &&&");
}

// A connection the server dropped leaves the session: its name may log in again.
TEST_F(ClubLoopbackTest, ALostClientLeavesTheSession) {
  ASSERT_EQ(database->Connect(server->Port(), server->settings.databasePassword), net::kOk);
  ASSERT_TRUE(Until([&] { return server->connections.database != net::kNoEndpoint; }));
  LogIn(*clients[0], "A", "pa");
  ASSERT_EQ(server->session.participantList.Count(), 1);
  const int beeps = TestServices().beeps;
  clients[0]->connections.CloseAllConnections();
  ASSERT_TRUE(Until([&] { return server->session.participantList.Count() == 0; }));
  EXPECT_EQ(TestServices().beeps, beeps);  // what peers do makes no sound at the server
  EXPECT_EQ(server->session.onlineList.Count(), 0);
  LogIn(*clients[1], "A", "pa");
  EXPECT_EQ(clients[1]->transport->ReplyCode(), kClubLoggedIn);
}

// Limit 2: the third connection is refused; the server's stop returns once every close completed.
TEST_F(ClubLoopbackTest, TheLimitAndTheStop) {
  server->role.Stop();
  ASSERT_TRUE(server->Start(2));
  ASSERT_EQ(clients[0]->Connect(server->Port()), net::kOk);
  ASSERT_EQ(clients[1]->Connect(server->Port()), net::kOk);
  ASSERT_TRUE(Until([&] { return server->connections.LiveCount() == 2; }));
  EXPECT_EQ(clients[2]->Connect(server->Port()), net::kRejected);
  EXPECT_EQ(server->connections.Connections().size(), 2u);
  EXPECT_EQ(server->role.Stop(), 0);
  EXPECT_FALSE(server->role.IsRunning());
  EXPECT_FALSE(server->connections.IsListening());
  EXPECT_TRUE(server->connections.Connections().empty());
  EXPECT_EQ(server->connections.Library().OpenEndpointCount(), 0u);
  EXPECT_EQ(server->session.mode, kSessionPlainTable);
}

// A second server on the port the first one holds says in words that the port is taken, and which one.
TEST_F(ClubLoopbackTest, APortInUseIsNamed) {
  ServerPeer second;
  second.settings.port = server->Port();
  TestServices().alerts.clear();
  EXPECT_FALSE(second.Start());
  EXPECT_FALSE(second.role.IsRunning());
  EXPECT_EQ(second.role.LastStartError(), net::kPortInUse);
  ASSERT_EQ(TestServices().alerts.size(), 1u);
  const AlertRequest& alert = TestServices().alerts[0];
  EXPECT_EQ(alert.list * 1000 + alert.index, 1400231);
  EXPECT_NE(alert.text.find("Port " + std::to_string(server->Port()) + " "), std::string::npos) << alert.text;
  EXPECT_EQ(alert.text.find("OpenPlay"), std::string::npos) << alert.text;
}

// Messages arrive in the order they were sent; a broken frame between them is dropped alone.
TEST_F(ClubLoopbackTest, MessagesKeepTheirOrderAndABrokenOneIsDropped) {
  server->transport->BindPort(&spy);
  ClientPeer& a = *clients[0];
  ASSERT_EQ(a.Connect(server->Port()), net::kOk);
  ASSERT_TRUE(Until([&] { return server->connections.LiveCount() == 1; }));
  spy.confirmed[1] = 0;
  a.transport->SendContinue(0);
  const std::string broken("\0\0\0\x07" "0 5", 7);  // no NUL
  a.connections.Library().ProtocolSend(a.connections.ClientEndpoint(), broken.data(),
                                       static_cast<std::uint32_t>(broken.size()), 0);
  a.transport->SendRedeal(0);
  a.transport->SendCardPlayed(0, 7);
  ASSERT_TRUE(Until([&] { return spy.calls.size() == 3; }));
  EXPECT_EQ(spy.calls, (std::vector<std::string>{"continue 0", "redeal 0", "card 0 7"}));
  PollAWhile(All());
  EXPECT_EQ(spy.calls.size(), 3u);
}

}  // namespace
