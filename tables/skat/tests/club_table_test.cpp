// Two players logged in at a club server over loopback play a whole Skat game at the server's table by
// messages alone: the server's session seats them (no message asks for a table), they pass, the computer
// seat declares, and each card and continue comes from the client whose seat it is. The clients are told
// nothing (the protocol has no messages for it): the test reads whose turn it is and the legal cards from
// the server's table.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "club/net/tests/club_peers.h"
#include "frame/frame_values.h"
#include "frame/game_settings.h"
#include "frame/session_state.h"
#include "tables/skat/skat_session_table.h"
#include "tests/support/fake_services.h"

namespace {

class ClubTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CreateSessionAndSettings(1024));
    HostFlag = true;
    server = std::make_unique<ServerPeer>();
    server->session.BindGames(&games);
    database = std::make_unique<DatabasePeer>();
    database->accounts = {{"A", {"pa", 11, "P1"}}, {"B", {"pb", 12, "P2"}}};
    a = std::make_unique<ClientPeer>();
    b = std::make_unique<ClientPeer>();
    ASSERT_TRUE(server->Start());
    ASSERT_EQ(database->Connect(server->Port(), server->settings.databasePassword), net::kOk);
    ASSERT_TRUE(Until([&] { return server->connections.database != net::kNoEndpoint; }));
    LogIn(*a, "A");
    LogIn(*b, "B");
  }
  void TearDown() override {
    a.reset();
    b.reset();
    database.reset();
    server.reset();
    DestroySessionAndSettings();
  }
  bool Until(const std::function<bool()>& done) {
    return PollUntil({&server->connections, &database->connections, &a->connections, &b->connections}, done);
  }
  void LogIn(ClientPeer& c, const std::string& name) {
    ASSERT_EQ(c.Connect(server->Port()), net::kOk);
    c.session.SendJoin(name, name == "A" ? "pa" : "pb");
    ASSERT_TRUE(Until([&] { return c.transport->RequestStateNow() == kRequestAnswered; }));
    ASSERT_EQ(c.transport->ReplyCode(), kClubLoggedIn);
  }
  OpenTableRecord& Table() { return server->session.openTables[0]; }
  SessionTable& Skat() { return *Table().controller; }
  ClientPeer& Client(int seat) { return seat == 0 ? *a : *b; }
  // The server's timer: steps until the table waits for a player or its phase changes.
  void Step() {
    const std::uint8_t phase = Table().phase;
    for (int i = 0; i < 20 && Table().waiting == 0 && Table().phase == phase; ++i) server->session.StepSkatTable(0);
  }
  // The client's message went and the table took it.
  void Taken() { ASSERT_TRUE(Until([&] { return Table().waiting == 0; })); }
  std::int16_t SeatToPlay() {
    std::int16_t seat = Skat().Leader();
    for (int i = 0; i < 3; ++i, seat = static_cast<std::int16_t>((seat + 1) % 3))
      if (Skat().TrickCard(seat) == 0) return seat;
    return -1;
  }
  std::int16_t LegalCard(std::int16_t seat) {
    for (std::int16_t card = 1; card <= 32; ++card)
      if (Skat().MayPlayCard(seat, card)) return card;
    return 0;
  }

  TableSessionGames games;
  // What the server journalled, where a test listens: it lives as long as the server, whose stop writes the
  // peers' minute.
  std::vector<std::string> journal;
  std::unique_ptr<ServerPeer> server;
  std::unique_ptr<DatabasePeer> database;
  std::unique_ptr<ClientPeer> a;
  std::unique_ptr<ClientPeer> b;
};

TEST_F(ClubTableTest, TwoClientsPlayAGameByMessagesAlone) {
  GameSession& session = server->session;
  ASSERT_EQ(session.humanCount, 2);
  SessionState& settings = *GlobalSessionState;
  settings.sessionMode = kPlainTable;
  settings.skatRamsch = 0;
  // A three-person game of A, B and a computer seat, dealt until the computer seat can bid.
  for (std::uint32_t seed = 1;; ++seed) {
    ASSERT_LT(seed, 60u);
    TestServices().SeedRandom(seed);
    session.ClearOpenTables();
    session.ResetSession();
    session.Start(true);
    ASSERT_EQ(session.openTables.Count(), 1);
    if (Skat().BidValue(2) >= 18) break;
  }
  ASSERT_EQ(Table().participants[0], 0);
  ASSERT_EQ(Table().participants[1], 1);
  ASSERT_NE(Table().computerSeats[2], 0);

  // Both players pass when the table waits for them.
  for (int i = 0; i < 20 && Table().phase == kPhaseBidding; ++i) {
    Step();
    if (Table().waiting == 0 || Table().phase != kPhaseBidding) continue;
    for (int s = 0; s < 2; ++s)
      if (Table().passed[s] == 0) Client(s).transport->SendBid(s, 1, 17);
    Taken();
  }
  ASSERT_EQ(Table().phase, kPhaseDeclaration);
  Step();
  ASSERT_EQ(Table().phase, kPhaseCardPlay);
  EXPECT_EQ(Skat().Declarer(), 2);

  bool triedForeignSeat = false;
  int cards = 0;
  for (int i = 0; i < 300 && Table().phase == kPhaseCardPlay; ++i) {
    Step();
    if (Table().phase != kPhaseCardPlay) break;
    if (Table().continued[0] == 0 || Table().continued[1] == 0) {
      // A trick was taken away: each player presses "Weiter".
      for (int s = 0; s < 2; ++s)
        if (Table().continued[s] == 0) Client(s).transport->SendContinue(s);
      ASSERT_TRUE(Until([&] { return Table().continued[0] != 0 && Table().continued[1] != 0; }));
      continue;
    }
    ASSERT_NE(Table().waiting, 0);
    const std::int16_t seat = SeatToPlay();
    ASSERT_TRUE(seat == 0 || seat == 1);
    const std::int16_t card = LegalCard(seat);
    if (!triedForeignSeat && seat == 0) {
      // B plays a card for A's seat: nothing changes.
      triedForeignSeat = true;
      b->transport->SendCardPlayed(0, card);
      PollAWhile({&server->connections, &b->connections});
      EXPECT_EQ(Skat().TrickCard(0), 0);
      EXPECT_NE(Table().waiting, 0);
    }
    Client(seat).transport->SendCardPlayed(seat, card);
    Taken();
    EXPECT_EQ(Skat().TrickCard(seat) != 0 || Table().continued[0] == 0, true);
    ++cards;
  }
  ASSERT_EQ(Table().phase, kPhaseGameEnd);
  EXPECT_TRUE(triedForeignSeat);
  EXPECT_GE(cards, 2);
  // The game's end: both continue, the table scores it.
  for (int s = 0; s < 2; ++s) Client(s).transport->SendContinue(s);
  ASSERT_TRUE(Until([&] { return Table().continued[0] != 0 && Table().continued[1] != 0; }));
  Step();
  server->session.StepSkatTable(0);
  EXPECT_TRUE(Skat().GameScored());
  EXPECT_EQ(Skat().ScoreListGames(), 1);
  // The clients heard their login answers and the members online, nothing else.
  for (ClientPeer* c : {a.get(), b.get()})
    for (const auto& [type, text] : c->transport->received)
      EXPECT_TRUE(type == kClubLoginAnswer || type == kClubMemberOnline) << type;
  EXPECT_EQ(session.simulationMisses, 0);
}

// A leaves the started table by message: the table closes, and B, who sat there as well, leaves the session
// with it while its connection stays. Once both connections are gone, nobody is left online.
TEST_F(ClubTableTest, NoMemberStaysOnlineAfterBothLeft) {
  GameSession& session = server->session;
  GlobalSessionState->sessionMode = kPlainTable;
  session.ResetSession();
  session.Start(true);
  ASSERT_EQ(session.openTables.Count(), 1);
  ASSERT_EQ(session.onlineList.Count(), 2);
  a->transport->SendLeave(0);
  ASSERT_TRUE(Until([&] { return session.openTables.Count() == 0; }));
  EXPECT_EQ(session.participantList.Count(), 0);
  a->connections.CloseAllConnections();
  b->connections.CloseAllConnections();
  ASSERT_TRUE(Until([&] { return server->connections.LiveCount() == 1; }));  // the database server's
  EXPECT_EQ(session.participantList.Count(), 0);
  EXPECT_EQ(session.onlineList.Count(), 0);
}

// Three players at the table; the one at seat 2 bids for bidding position 0 (its own seat), and for
// positions no table has: nothing is read outside the table (before, the session read the seat before the
// first, which the sanitizer build stops at), a position outside 0 to 2 is refused and journalled once, and
// the table bids on.
TEST_F(ClubTableTest, ABidNamingAPositionOutsideTheTableIsRefused) {
  server->connections.journal = [&](const std::string& line) { journal.push_back(line); };
  database->accounts["C"] = {"pb", 13, "P3"};
  ClientPeer c;
  ASSERT_EQ(c.Connect(server->Port()), net::kOk);
  c.session.SendJoin("C", "pb");
  const std::vector<ClubConnections*> all = {&server->connections, &database->connections, &a->connections,
                                             &b->connections, &c.connections};
  ASSERT_TRUE(PollUntil(all, [&] { return c.transport->RequestStateNow() == kRequestAnswered; }));
  ASSERT_EQ(c.transport->ReplyCode(), kClubLoggedIn);
  GameSession& session = server->session;
  GlobalSessionState->sessionMode = kPlainTable;
  session.ResetSession();
  session.Start(true);
  ASSERT_EQ(session.openTables.Count(), 1);
  ClientPeer* at[3] = {};
  for (int s = 0; s < 3; ++s) {
    const std::int32_t p = Table().participants[s];
    ASSERT_EQ(Table().computerSeats[s], 0) << s;
    at[s] = p == 0 ? a.get() : p == 1 ? b.get() : &c;
  }
  const std::int32_t last = Table().participants[2];
  ASSERT_EQ(Table().phase, kPhaseBidding);
  const std::int16_t bid = Skat().CurrentBid();
  for (const std::int16_t position : {0, 0, 3, -1, 0x7fff})
    at[2]->transport->SendBid(last, position, 18);
  at[2]->transport->SendBid(last, 3, 20);
  PollAWhile(all);
  int refused = 0;
  for (const std::string& line : journal) refused += line.find("a bidding position outside its table") != std::string::npos;
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(Skat().CurrentBid(), std::max<std::int16_t>(bid, 18));  // position 0: its own seat
  EXPECT_EQ(Table().phase, kPhaseBidding);
  EXPECT_TRUE(TestServices().alerts.empty());
}

}  // namespace
