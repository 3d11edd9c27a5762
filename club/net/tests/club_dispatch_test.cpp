// What the club transport does with each received message, against a session spy and without sockets:
// game messages act only for the participant of their own connection, the database server's messages
// only from the database server, datagrams and unknown types never, logins take the protocol's path.
#include <gtest/gtest.h>

#include "club/net/tests/club_spies.h"
#include "tests/support/fake_services.h"

namespace {

using B = RecordingConnections;

class ClubDispatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    c.connections.Accept(kPlayer);  // connection 2, confirmed as participant 4
    c.connections.Accept(kStranger);  // connection 3, nobody logged in
    c.connections.PollNetwork();
    c.port.confirmed[2] = 4;
  }
  // The message arrives and is polled; the session calls it caused.
  std::vector<std::string> Arrive(net::Endpoint e, const std::string& bytes, bool client = false,
                                  net::Event event = net::kStreamData) {
    c.port.calls.clear();
    c.connections.sent.clear();
    c.connections.Arrive(e, bytes, client, event);
    c.connections.PollNetwork();
    return c.port.calls;
  }
  static constexpr net::Endpoint kPlayer = 101;
  static constexpr net::Endpoint kStranger = 102;
  static constexpr net::Endpoint kServer = 200;
  SpiedTransport c;
};

TEST_F(ClubDispatchTest, GameMessagesActOnlyForTheirOwnConnectionsParticipant) {
  const struct {
    std::uint32_t type;
    std::vector<ClubField> fields;
    std::string call;
  } cases[] = {
      {kClubNewGame, {Num(4), Num(1)}, "newgame 4 1"},
      {kClubLeave, {Num(4)}, "leave 4"},
      {kClubBid, {Num(4), Num(2), Num(18)}, "bid 4 2 18"},
      {kClubBid, {Num(0x10004), Num(0x10001), Num(0x10011)}, "bid 4 1 17"},  // low 16 bits
      {kClubDeclaration, {Num(4), Num(0x12345), Num(3), Num(0)}, "declare 4 74565 3 0"},  // the word whole
      {kClubCard, {Num(4), Num(17)}, "card 4 17"},
      {kClubContinue, {Num(4)}, "continue 4"},
      {kClubRedeal, {Num(4)}, "redeal 4"},
      {kClubSessionCommand, {Num(4), Num(1), Text("1")}, "command 4 1 1"},
      {kClubSessionCommand, {Num(4), Num(3), Text("0")}, "command 4 3 0"},
      {kClubSessionCommand, {Num(4), Num(4), Text("1")}, "command 4 4 0"},
      {kClubSessionCommand, {Num(4), Num(5), Text("")}, "command 4 5 0"},
      {kClubSessionCommand, {Num(4), Num(6), Text("gut_Blatt")}, "command 4 6 0 'gut Blatt'"},
      {kClubSessionCommand, {Num(4), Num(9), Text("x")}, "command 4 9 0"},
  };
  for (const auto& k : cases) {
    const std::string bytes = B::Bytes(k.type, k.fields);
    EXPECT_EQ(Arrive(kPlayer, bytes), std::vector<std::string>{k.call}) << k.call;
    // The same from a connection without a login, from the server's side of a client, or naming another
    // seat: nothing.
    EXPECT_TRUE(Arrive(kStranger, bytes).empty()) << k.call;
    EXPECT_TRUE(Arrive(kServer, bytes, true).empty()) << k.call;
    std::vector<ClubField> other = k.fields;
    other[0] = Num(5);
    EXPECT_TRUE(Arrive(kPlayer, B::Bytes(k.type, other)).empty()) << k.call;
    // Broken: a field more, or no NUL.
    other = k.fields;
    other.push_back(Num(0));
    EXPECT_TRUE(Arrive(kPlayer, B::Bytes(k.type, other)).empty()) << k.call;
    EXPECT_TRUE(Arrive(kPlayer, bytes.substr(0, bytes.size() - 4)).empty()) << k.call;
    // As a datagram: dropped unread.
    EXPECT_TRUE(Arrive(kPlayer, bytes, false, net::kDatagram).empty()) << k.call;
  }
  EXPECT_TRUE(c.connections.sent.empty());
  // A bidding position outside the table's three is refused.
  for (const std::int32_t position : {-1, 3, 0x7fff})
    EXPECT_TRUE(Arrive(kPlayer, B::Bytes(kClubBid, {Num(4), Num(position), Num(18)})).empty()) << position;
}

TEST_F(ClubDispatchTest, UnknownAndNoteTypesChangeNothing) {
  for (std::uint32_t type : {0u, 500u, 510u, 514u, 518u, 2500u, 2501u, 70000u, 515u, 516u, 517u}) {
    EXPECT_TRUE(Arrive(kPlayer, B::Bytes(type, {Num(1), Num(2), Text("x")})).empty()) << type;
    EXPECT_TRUE(Arrive(kServer, B::Bytes(type, {Num(1), Num(2), Text("x")}), true).empty()) << type;
    EXPECT_TRUE(c.connections.sent.empty());
  }
  // The server makes its client beep; nothing a server's peer sends makes a sound there.
  const int beeps = TestServices().beeps;
  Arrive(kPlayer, B::Bytes(kClubBeep, {}));
  Arrive(SpiedTransport::kDatabase, B::Bytes(kClubBeep, {}));
  EXPECT_EQ(TestServices().beeps, beeps);
  Arrive(kServer, B::Bytes(kClubServerBeep, {Text("any"), Num(3)}), true);
  EXPECT_EQ(TestServices().beeps, beeps + 1);
  EXPECT_TRUE(TestServices().alerts.empty());
}

TEST_F(ClubDispatchTest, DatabaseMessagesCountOnlyFromTheDatabaseServer) {
  const std::string answer = B::Bytes(kClubDatabaseAnswer, {Num(kDatabaseLoginAnswer), Num(3), Num(77), Text("YP12")});
  Arrive(kStranger, B::Bytes(kClubJoin, {Num(0), Text("A"), Text("pa")}));
  EXPECT_TRUE(Arrive(kPlayer, answer).empty());
  EXPECT_TRUE(Arrive(kServer, answer, true).empty());
  EXPECT_TRUE(Arrive(kPlayer, B::Bytes(kClubDatabaseLogout, {})).empty());
  EXPECT_EQ(c.connections.database, SpiedTransport::kDatabase);
  // From the database server: the login on connection 3 is confirmed and answered there.
  EXPECT_EQ(Arrive(SpiedTransport::kDatabase, answer), std::vector<std::string>{"confirm 3 3 77 1 12 'A'"});
  ASSERT_EQ(c.connections.sent.size(), 1u);
  EXPECT_EQ(c.connections.sent[0].endpoint, kStranger);
  EXPECT_EQ(c.connections.sent[0].type, kClubLoginAnswer);
  EXPECT_EQ(c.connections.sent[0].text, "4 3");
  // For a connection that is not the server's: dropped.
  EXPECT_TRUE(Arrive(SpiedTransport::kDatabase,
                     B::Bytes(kClubDatabaseAnswer, {Num(kDatabaseLoginAnswer), Num(9), Num(1), Text("Y")}))
                  .empty());
  EXPECT_TRUE(c.connections.sent.empty());
  Arrive(SpiedTransport::kDatabase, B::Bytes(kClubDatabaseLogout, {}));
  EXPECT_EQ(c.connections.database, net::kNoEndpoint);
}

// The database server's answer names the connection alone: it confirms the login it was asked about, under
// the name it was asked about, and no other. A peer that ends its own login (message 5) and logs in under
// another name on the same connection gets no answer meant for the first; an answer for a login that ended,
// or a second answer, lets nobody in, tells nobody anything and is journalled.
TEST_F(ClubDispatchTest, AnAnswerConfirmsOnlyTheLoginItAnswers) {
  std::vector<std::string> journal;
  c.connections.journal = [&](const std::string& line) { journal.push_back(line); };
  const auto yes = B::Bytes(kClubDatabaseAnswer, {Num(kDatabaseLoginAnswer), Num(3), Num(1007), Text("Y")});
  const std::string own = B::Bytes(kClubJoin, {Num(0), Text("Mallory"), Text("pm")});
  EXPECT_EQ(Arrive(kStranger, own), std::vector<std::string>{"join 3 'Mallory'"});
  EXPECT_EQ(Arrive(kStranger, B::Bytes(kClubConnectionLost, {})), std::vector<std::string>{"lost 3"});
  // Its first login is still at the database server: the second is refused, not asked.
  EXPECT_TRUE(Arrive(kStranger, B::Bytes(kClubJoin, {Num(0), Text("A"), Text("x")})).empty());
  ASSERT_EQ(c.connections.sent.size(), 1u);
  EXPECT_EQ(c.connections.sent[0].endpoint, kStranger);
  EXPECT_EQ(c.connections.sent[0].text, "ffffffff 8");
  EXPECT_TRUE(Arrive(SpiedTransport::kDatabase, yes).empty());
  EXPECT_TRUE(c.connections.sent.empty());
  // Asked anew, it is confirmed under the name asked; the same answer once more is dropped.
  EXPECT_EQ(Arrive(kStranger, own), std::vector<std::string>{"join 3 'Mallory'"});
  EXPECT_EQ(Arrive(SpiedTransport::kDatabase, yes), std::vector<std::string>{"confirm 3 3 1007 0 0 'Mallory'"});
  ASSERT_EQ(c.connections.sent.size(), 1u);
  EXPECT_EQ(c.connections.sent[0].text, "4 3");
  EXPECT_TRUE(Arrive(SpiedTransport::kDatabase, yes).empty());
  EXPECT_TRUE(c.connections.sent.empty());
  EXPECT_EQ(journal, (std::vector<std::string>{
                         "club connection 3 from 127.0.0.1 login refused: an earlier login of the connection is "
                         "still at the database server",
                         "club connection 3 from 127.0.0.1 login answer dropped: the login had ended before it",
                         "club connection 1 from 127.0.0.1 answered a login it was not asked about, or answered "
                         "one twice: dropped"}));
}

// The lines peers cause are 20 a minute of one address and 183 of all; at the minute's end the logins refused
// of each address, and how many lines were left out, are said within the 200 lines of all peers. The operator's
// own lines are never held back: strangers cannot push them out of the journal.
TEST_F(ClubDispatchTest, PeersLinesAreRateLimited) {
  std::vector<std::string> journal;
  c.connections.journal = [&](const std::string& line) { journal.push_back(line); };
  const std::uint32_t autoAdvance = TestServices().autoAdvanceMs;
  TestServices().autoAdvanceMs = 0;
  const auto count = [&](const std::string& part) {
    int n = 0;
    for (const std::string& line : journal) n += line.find(part) != std::string::npos;
    return n;
  };
  constexpr int kOfAll = kJournalLinesOfPeers - kJournalSummaryLines;
  for (int i = 0; i < 50; ++i) c.connections.JournalPeer("10.0.0.2", "from 10.0.0.2 " + std::to_string(i));
  c.connections.Journal("the operator's line");
  EXPECT_EQ(count("from 10.0.0.2 "), kJournalLinesPerAddress);
  EXPECT_EQ(count("the operator's line"), 1);
  // Other addresses have lines of their own, until all peers together reach theirs.
  for (int a = 3; a < 30; ++a)
    for (int i = 0; i < kJournalLinesPerAddress; ++i)
      c.connections.JournalPeer("10.0.0." + std::to_string(a), "peer line");
  EXPECT_EQ(count("peer line"), kOfAll - kJournalLinesPerAddress);
  // A refused address is named at the minute's end, whatever the others cost.
  for (int i = 0; i < 3; ++i) c.connections.NoteRefusedLogin("10.0.0.99");
  c.connections.NoteRefusedLogin("10.0.0.2");
  const std::size_t lines = journal.size();
  c.connections.PollNetwork();
  EXPECT_EQ(journal.size(), lines);  // not before it ends
  TestServices().clockMs += kJournalWindowMs;
  c.connections.PollNetwork();
  const int leftOut =
      (50 - kJournalLinesPerAddress) + 27 * kJournalLinesPerAddress - (kOfAll - kJournalLinesPerAddress);
  EXPECT_EQ(std::vector<std::string>(journal.begin() + static_cast<std::ptrdiff_t>(lines), journal.end()),
            (std::vector<std::string>{
                "club logins refused in the last minute: 10.0.0.99 3, 10.0.0.2 1",
                "club journal: " + std::to_string(leftOut) +
                    " lines of peers were left out in the last minute (more than 20 of one address or 183 of all)"}));
  // The next minute the address is heard again.
  c.connections.JournalPeer("10.0.0.2", "from 10.0.0.2 again");
  EXPECT_EQ(journal.back(), "from 10.0.0.2 again");
  TestServices().autoAdvanceMs = autoAdvance;
}

// 1,100 addresses within a minute, each with a connection that has a login the protocol cannot take refused and
// then breaks its frames, and at the end a guesser with 18 refusals: the journal holds at most the 200 lines of
// peers of the minute, its summary among them, and the summary names the guesser first and 1,024 addresses in
// all (before: 9,079 lines, 958 KB in 64 s, the table of addresses cleared past 1,024 and each address's "left
// out" line beyond the bound).
TEST_F(ClubDispatchTest, AThousandAddressesStayWithinTheMinutesLines) {
  std::vector<std::string> journal;
  c.connections.journal = [&](const std::string& line) { journal.push_back(line); };
  const std::uint32_t autoAdvance = TestServices().autoAdvanceMs;
  TestServices().autoAdvanceMs = 0;
  constexpr int kAddresses = 1100;
  const std::string malformed = B::Bytes(kClubJoin, {Num(0), Text(""), Text("pw")});
  net::Endpoint next = 1000;
  const auto address = [](int i) { return "10." + std::to_string(1 + i / 250) + "." + std::to_string(i % 250) + ".1"; };
  for (int i = 0; i < kAddresses; ++i) {
    const net::Endpoint e = next++;
    c.connections.Accept(e, address(i));
    c.connections.PollNetwork();
    Arrive(e, malformed);
    c.connections.Die(e, net::kOversized);
    c.connections.PollNetwork();
  }
  // The guesser: six connections, three refusals each.
  for (int k = 0; k < 6; ++k) {
    const net::Endpoint e = next++;
    c.connections.Accept(e, "10.200.0.1");
    c.connections.PollNetwork();
    for (int i = 0; i < 3; ++i) Arrive(e, malformed);
  }
  std::size_t bytes = 0;
  for (const std::string& line : journal) bytes += line.size() + 1;
  const std::size_t during = journal.size();
  EXPECT_EQ(during, static_cast<std::size_t>(kJournalLinesOfPeers - kJournalSummaryLines));
  TestServices().clockMs += kJournalWindowMs;
  c.connections.PollNetwork();
  const std::vector<std::string> summary(journal.begin() + static_cast<std::ptrdiff_t>(during), journal.end());
  for (std::size_t i = during; i < journal.size(); ++i) bytes += journal[i].size() + 1;
  EXPECT_LE(journal.size(), static_cast<std::size_t>(kJournalLinesOfPeers));
  ASSERT_EQ(summary.size(), static_cast<std::size_t>(kJournalRefusalLines + 1));
  EXPECT_EQ(summary.front().rfind("club logins refused in the last minute: 10.200.0.1 18, ", 0), 0u) << summary.front();
  int named = 0;
  for (int i = 0; i < kJournalRefusalLines; ++i)
    named += static_cast<int>(std::count(summary[i].begin(), summary[i].end(), ',')) + 1;
  EXPECT_EQ(named, static_cast<int>(kAddressesRemembered));
  // Those the table had no room for are counted together: of 1,101 addresses, the 77 it had to forget.
  EXPECT_NE(summary[kJournalRefusalLines - 1].find("; 77 of addresses not named"), std::string::npos)
      << summary[kJournalRefusalLines - 1];
  EXPECT_EQ(summary.back().rfind("club journal: ", 0), 0u);
  // The whole journal of peers, 10 MB and its previous 10 MB, takes strangers this long to fill at that rate.
  const double hours = 2.0 * 10 * 1024 * 1024 / static_cast<double>(bytes) / 60.0;
  char line[200];
  std::snprintf(line, sizeof line,
                "journal of %d addresses in a minute: %zu lines, %zu bytes; both journal files full after %.1f hours",
                kAddresses + 1, journal.size(), bytes, hours);
  std::printf("figure: %s\n", line);
  TestServices().autoAdvanceMs = autoAdvance;
}

// 1,100 addresses have two logins refused each, and then a guesser six: the summary names the guesser first, at
// the minute's end and when the server stops before it (before: the first 1,024 addresses kept the table's places
// in the order they came, and the guesser was counted among "158 of addresses not named"). What the table forgot
// is counted with those not named, so that every refusal is told once.
TEST_F(ClubDispatchTest, AGuesserRefusedMoreThanTheCrowdIsNamedFirst) {
  TestServices().autoAdvanceMs = 0;
  std::vector<std::string> journal;
  c.connections.journal = [&](const std::string& line) { journal.push_back(line); };
  constexpr int kAddresses = 1100;
  constexpr int kCrowdRefusals = 2;
  constexpr int kGuesserRefusals = 6;
  for (const bool stop : {false, true}) {
    SCOPED_TRACE(stop ? "the server stops" : "the minute ends");
    journal.clear();
    for (int i = 0; i < kAddresses; ++i) {
      const std::string address = "10." + std::to_string(1 + i / 250) + "." + std::to_string(i % 250) + ".1";
      for (int k = 0; k < kCrowdRefusals; ++k) c.connections.NoteRefusedLogin(address);
    }
    for (int k = 0; k < kGuesserRefusals; ++k) c.connections.NoteRefusedLogin("10.200.0.1");
    if (stop) {
      c.connections.EndJournalMinute();
    } else {
      TestServices().clockMs += kJournalWindowMs;
      c.connections.PollNetwork();
    }
    ASSERT_EQ(journal.size(), static_cast<std::size_t>(kJournalRefusalLines));
    EXPECT_EQ(journal.front().rfind("club logins refused in the last minute: 10.200.0.1 6, ", 0), 0u)
        << journal.front();
    int named = 0;
    for (const std::string& line : journal) named += static_cast<int>(std::count(line.begin(), line.end(), ',')) + 1;
    EXPECT_EQ(named, static_cast<int>(kAddressesRemembered));
    // The crowd's refusals beyond those of the 1,023 addresses named beside the guesser.
    const int notNamed = (kAddresses - (static_cast<int>(kAddressesRemembered) - 1)) * kCrowdRefusals;
    EXPECT_NE(journal.back().find("; " + std::to_string(notNamed) + " of addresses not named"), std::string::npos)
        << journal.back();
  }
}

// A note of a member online is remembered as told only once it went: one that found no room (its peer does not
// read) is sent with the next occasion, and one that went is not repeated. What a connection remembers is the
// members online: a member that went is forgotten, and so is everything once the connection's own member went.
TEST_F(ClubDispatchTest, ANoteIsToldOnlyWhenItWent) {
  c.port.confirmed[3] = 77;
  c.connections.refuseSends = true;
  EXPECT_NE(c.transport.SendMemberOnline(2, 77, 5, "X"), 0);
  EXPECT_EQ(c.transport.MembersToldTo(2), 0u);
  EXPECT_NE(c.connections.RecordOf(2), nullptr);  // not closed for what others do
  c.connections.refuseSends = false;
  EXPECT_EQ(c.transport.SendMemberOnline(2, 77, 5, "X"), 0);
  EXPECT_EQ(c.transport.SendMemberOnline(2, 77, 5, "X"), 0);
  ASSERT_EQ(c.connections.sent.size(), 1u);
  EXPECT_EQ(c.connections.sent[0].text, "4d 5 X");
  EXPECT_EQ(c.transport.MembersToldTo(2), 1u);
  const auto look = [&] {
    TestServices().clockMs += kTimeoutCheckMs;
    c.connections.PollNetwork();
  };
  look();
  EXPECT_EQ(c.transport.MembersToldTo(2), 1u);
  c.port.confirmed.erase(3);
  look();
  EXPECT_EQ(c.transport.MembersToldTo(2), 0u);
  EXPECT_EQ(c.transport.SendMemberOnline(2, 4, 0, "Y"), 0);
  c.port.confirmed.erase(2);
  look();
  EXPECT_EQ(c.transport.MembersToldInAll(), 0u);
}

// While a database server is logged in nobody takes its place, with the right password or a wrong one;
// without one, a wrong password or an address the settings do not allow costs the connection, said in the
// journal and in no box.
TEST_F(ClubDispatchTest, TheDatabaseServersPlaceIsTakenOnce) {
  std::vector<std::string> journal;
  c.connections.journal = [&](const std::string& line) { journal.push_back(line); };
  Arrive(kStranger, B::Bytes(kClubDatabaseLogin, {Text(c.settings.databasePassword)}));
  Arrive(kPlayer, B::Bytes(kClubDatabaseLogin, {Text("koltaf1987")}));
  EXPECT_EQ(c.connections.database, SpiedTransport::kDatabase);
  EXPECT_TRUE(TestServices().alerts.empty());
  for (const auto& r : c.connections.Connections())
    EXPECT_EQ(r->closing, r->endpoint == kStranger || r->endpoint == kPlayer) << r->number;
  EXPECT_EQ(journal, (std::vector<std::string>{
                         "club connection 3 from 127.0.0.1 closed: a database server is logged in already",
                         "club connection 2 from 127.0.0.1 closed: database server login refused: wrong password"}));

  SpiedTransport fresh(false);
  journal.clear();
  fresh.connections.journal = c.connections.journal;
  fresh.connections.Accept(kPlayer);
  fresh.connections.Accept(kStranger, "127.0.0.2");
  fresh.connections.PollNetwork();
  fresh.connections.Arrive(kPlayer, B::Bytes(kClubDatabaseLogin, {Text("KolTaf1986")}));
  fresh.connections.Arrive(kStranger, B::Bytes(kClubDatabaseLogin, {Text(fresh.settings.databasePassword)}));
  fresh.connections.PollNetwork();
  EXPECT_EQ(fresh.connections.database, net::kNoEndpoint);  // none before, none after
  EXPECT_TRUE(TestServices().alerts.empty());
  for (const auto& r : fresh.connections.Connections()) EXPECT_TRUE(r->closing) << r->number;
  EXPECT_EQ(journal,
            (std::vector<std::string>{
                "club connection 1 from 127.0.0.1 closed: database server login refused: wrong password",
                "club connection 2 from 127.0.0.2 closed: database server login refused: the settings do not allow "
                "its address"}));
  // The operator names the other machine: from there it logs in.
  fresh.settings.databaseAddresses = "127.0.0.1, 127.0.0.2";
  fresh.connections.Accept(kServer, "127.0.0.2");
  fresh.connections.Arrive(kServer, B::Bytes(kClubDatabaseLogin, {Text(fresh.settings.databasePassword)}));
  fresh.connections.PollNetwork();
  EXPECT_EQ(fresh.connections.database, kServer);
}

TEST_F(ClubDispatchTest, LoginsTakeTheClubPath) {
  // A join outside club-server mode would take the name alone: answered "no longer registered".
  c.port.takesLogins = false;
  EXPECT_TRUE(Arrive(kStranger, B::Bytes(kClubJoin, {Num(0), Text("Anna"), Text("pw")})).empty());
  ASSERT_EQ(c.connections.sent.size(), 1u);
  EXPECT_EQ(c.connections.sent[0].text, "ffffffff 8");
  c.port.takesLogins = true;
  // A blank in a field (an underscore on the way) never reaches the database server.
  EXPECT_TRUE(Arrive(kStranger, B::Bytes(kClubJoin, {Num(0), Text("An_na"), Text("pw")})).empty());
  ASSERT_EQ(c.connections.sent.size(), 1u);
  EXPECT_EQ(c.connections.sent[0].text, "ffffffff 6");
  // A number other than 0 would make the participant this program's own: refused the same way.
  EXPECT_TRUE(Arrive(kStranger, B::Bytes(kClubJoin, {Num(1), Text("Anna"), Text("pw")})).empty());
  ASSERT_EQ(c.connections.sent.size(), 1u);
  EXPECT_EQ(c.connections.sent[0].text, "ffffffff 6");
  // The login goes to the database server, unescaped, with the connection's number.
  EXPECT_EQ(Arrive(kStranger, B::Bytes(kClubJoin, {Num(0), Text("Anna"), Text("pw")})),
            std::vector<std::string>{"join 3 'Anna'"});
  ASSERT_EQ(c.connections.sent.size(), 1u);
  EXPECT_EQ(c.connections.sent[0].endpoint, SpiedTransport::kDatabase);
  EXPECT_EQ(c.connections.sent[0].type, kClubLoginToDatabase);
  EXPECT_EQ(c.connections.sent[0].text, "3 Anna pw");
  // While it waits a second login is dropped; a participant already in is told 7.
  EXPECT_TRUE(Arrive(kStranger, B::Bytes(kClubJoin, {Num(0), Text("Bert"), Text("pw")})).empty());
  EXPECT_TRUE(c.connections.sent.empty());
  EXPECT_TRUE(Arrive(kPlayer, B::Bytes(kClubJoin, {Num(0), Text("Bert"), Text("pw")})).empty());
  EXPECT_EQ(c.connections.sent[0].text, "ffffffff 7");
  // A new account goes on as the client wrote it; a malformed one is answered with the code that has no
  // text.
  const std::string account = "abc 1 abc abc abc abc abc abc abc abc abc";
  AccountRequest r{"abc", true, "abc", "abc", "abc", "abc", "abc", "abc", "abc", "abc", "abc"};
  ClubMessage m;
  FormatAccountMessage(m, r);
  Arrive(kStranger, std::string(reinterpret_cast<const char*>(m.bytes), m.length));
  ASSERT_EQ(c.connections.sent.size(), 1u);
  EXPECT_EQ(c.connections.sent[0].type, kClubAccountToDatabase);
  EXPECT_EQ(c.connections.sent[0].text, "3 " + account);
  Arrive(kStranger, B::Bytes(kClubAccount, {Text("abc"), Num(1), Text("abc")}));
  ASSERT_EQ(c.connections.sent.size(), 1u);
  EXPECT_EQ(c.connections.sent[0].type, kClubAccountAnswer);
  EXPECT_EQ(c.connections.sent[0].text, "3e8");
  EXPECT_TRUE(TestServices().alerts.empty());
}

// Without a database server a login is answered at once that it is not registered (the journal says why,
// once per connection); a login the database server left unanswered is told the same when it goes.
TEST_F(ClubDispatchTest, WithoutADatabaseServerALoginIsRefusedAtOnce) {
  std::vector<std::string> journal;
  c.connections.journal = [&](const std::string& line) { journal.push_back(line); };
  EXPECT_TRUE(Arrive(kStranger, B::Bytes(kClubJoin, {Num(0), Text("Anna"), Text("pw")})).size() == 1);
  EXPECT_EQ(c.connections.sent[0].type, kClubLoginToDatabase);
  EXPECT_EQ(Arrive(SpiedTransport::kDatabase, B::Bytes(kClubDatabaseLogout, {})), std::vector<std::string>{"drop 3"});
  ASSERT_EQ(c.connections.sent.size(), 1u);
  EXPECT_EQ(c.connections.sent[0].endpoint, kStranger);
  EXPECT_EQ(c.connections.sent[0].text, "ffffffff 8");
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(Arrive(kStranger, B::Bytes(kClubJoin, {Num(0), Text("Anna"), Text("pw")})).empty());
    ASSERT_EQ(c.connections.sent.size(), 1u);
    EXPECT_EQ(c.connections.sent[0].text, "ffffffff 8");
  }
  EXPECT_EQ(journal, (std::vector<std::string>{
                         "club connection 3 from 127.0.0.1 login refused: the database server left before it answered",
                         "club connection 1 from 127.0.0.1 closed: the database server logged out"}));
  EXPECT_TRUE(TestServices().alerts.empty());
  // No database server, no new account either (the client runs into its time-out).
  Arrive(kStranger, B::Bytes(kClubAccount, {Text("a"), Num(0), Text("b"), Text("c"), Text("d"), Text("e"),
                                            Text("f"), Text("g"), Text("h"), Text("i"), Text("j")}));
  EXPECT_TRUE(c.connections.sent.empty());
  // Once one logs in (its logout closed the connection it had), logins go to it again.
  c.connections.Accept(kServer);
  Arrive(kServer, B::Bytes(kClubDatabaseLogin, {Text(c.settings.databasePassword)}));
  EXPECT_EQ(c.connections.database, kServer);
  EXPECT_EQ(Arrive(kStranger, B::Bytes(kClubJoin, {Num(0), Text("Anna"), Text("pw")})),
            std::vector<std::string>{"join 3 'Anna'"});
  EXPECT_EQ(c.connections.sent[0].type, kClubLoginToDatabase);
}

// A server-side connection that takes no message is closed and journalled, one that has closed is let go;
// neither is shown in a box. The client's own sends alert each time (a person made each of them).
TEST_F(ClubDispatchTest, ConnectionsThatTakeNoMessageAreClosedWithoutAnAlert) {
  std::vector<std::string> journal;
  c.connections.journal = [&](const std::string& line) { journal.push_back(line); };
  c.connections.endedPeers.insert(kStranger);
  Arrive(kStranger, B::Bytes(kClubJoin, {Num(0), Text("A_b"), Text("pa")}));  // answered "not found"
  c.connections.refuseSends = true;
  Arrive(kPlayer, B::Bytes(kClubJoin, {Num(0), Text("A"), Text("pa")}));  // answered "already in"
  Arrive(kPlayer, B::Bytes(kClubJoin, {Num(0), Text("A"), Text("pa")}));
  EXPECT_TRUE(TestServices().alerts.empty());
  for (const auto& r : c.connections.Connections())
    EXPECT_EQ(r->closing, r->endpoint == kPlayer) << r->number;
  EXPECT_EQ(journal, std::vector<std::string>{"club connection 2 from 127.0.0.1 closed: it did not take a message sent to it"});
  c.transport.SendContinue(0);
  c.transport.SendContinue(0);
  EXPECT_EQ(TestServices().alerts.size(), 2u);
}

// The client's side: its answers count only from its server, and a dead server is told once.
TEST_F(ClubDispatchTest, AClientTakesItsAnswersFromItsServer) {
  c.transport.BeginRequest();
  EXPECT_TRUE(Arrive(kPlayer, B::Bytes(kClubLoginAnswer, {Num(1), Num(3)})).empty());
  EXPECT_EQ(c.transport.RequestStateNow(), kRequestWaiting);
  EXPECT_EQ(Arrive(kServer, B::Bytes(kClubLoginAnswer, {Num(1), Num(5)}), true),
            std::vector<std::string>{"answer 1 5"});
  EXPECT_EQ(c.transport.RequestStateNow(), kRequestAnswered);
  EXPECT_EQ(c.transport.ReplyCode(), 5);
  c.transport.BeginRequest();
  Arrive(kPlayer, B::Bytes(kClubAccountAnswer, {Num(1)}));
  EXPECT_EQ(c.transport.RequestStateNow(), kRequestWaiting);
  Arrive(kServer, B::Bytes(kClubAccountAnswer, {Num(2)}), true);
  EXPECT_EQ(c.transport.ReplyCode(), 2);
  c.port.calls.clear();
  c.connections.Die(kServer, true);
  c.connections.PollNetwork();
  EXPECT_EQ(c.port.calls, std::vector<std::string>{"ended"});
}

// The reply time-out: 16 seconds without an answer (15 allowed) give the alert once and leave the
// request idle with the timed-out flag set.
TEST_F(ClubDispatchTest, AnUnansweredRequestTimesOutOnce) {
  TestServices().autoAdvanceMs = 0;
  c.transport.BeginRequest();
  TestServices().clockMs += 15000;
  c.connections.PollNetwork();
  EXPECT_EQ(c.transport.RequestStateNow(), kRequestWaiting);
  TestServices().clockMs += 1000;
  c.connections.PollNetwork();
  c.connections.PollNetwork();
  EXPECT_EQ(c.transport.RequestStateNow(), kRequestIdle);
  ASSERT_EQ(TestServices().alerts.size(), 1u);
  EXPECT_EQ(TestServices().alerts[0].index, 219);
  EXPECT_TRUE(c.transport.TakeTimeout());
  EXPECT_FALSE(c.transport.TakeTimeout());
}

// A dead server-side connection is told to the session once, also when this side closed it.
TEST_F(ClubDispatchTest, LostConnectionsReachTheSession) {
  EXPECT_EQ(Arrive(kPlayer, {}, false, net::kEndpointDied), std::vector<std::string>{"lost 2"});
  EXPECT_EQ(c.connections.LiveCount(), 2);
  EXPECT_TRUE(Arrive(kPlayer, {}, false, net::kCloseComplete).empty());
  EXPECT_EQ(Arrive(kStranger, {}, false, net::kCloseComplete), std::vector<std::string>{"lost 3"});
  EXPECT_EQ(c.connections.LiveCount(), 1);
  EXPECT_EQ(c.connections.Connections().size(), 1u);
  EXPECT_EQ(Arrive(SpiedTransport::kDatabase, B::Bytes(kClubConnectionLost, {})),
            std::vector<std::string>{"lost 1"});
}

TEST(ClubConfigTest, ConfigEntriesAndNetworkErrors) {
  std::string text = "type=Inet\tIPaddr=\tIPport=0 tail";
  EXPECT_EQ(SetConfigEntry(text, "IPport", "7821"), net::kOk);
  EXPECT_EQ(SetConfigEntry(text, "IPaddr", std::string(255, 'h')), net::kOk);
  EXPECT_EQ(text, "type=Inet\tIPaddr=" + std::string(255, 'h') + "\tIPport=7821 tail");
  std::string without = "type=Inet\tIPaddr=1.2.3.4";
  EXPECT_EQ(SetConfigEntry(without, "IPport", "1"), net::kConfigKeyMissing);
  EXPECT_TRUE(ReportNetworkError(0));
  EXPECT_TRUE(TestServices().alerts.empty());
  const struct {
    std::int32_t code;
    int index;
    std::string argument;
  } codes[] = {{-4994, 218, ""}, {-4993, 220, ""}, {-4981, 222, ""}, {-1007, 216, ""}, {-4996, 217, "-4996"}, {1, 217, "1"}};
  for (const auto& k : codes) {
    TestServices().alerts.clear();
    EXPECT_FALSE(ReportNetworkError(k.code));
    ASSERT_EQ(TestServices().alerts.size(), 1u);
    EXPECT_EQ(TestServices().alerts[0].list, 1400);
    EXPECT_EQ(TestServices().alerts[0].index, k.index);
    if (!k.argument.empty()) {
      EXPECT_NE(TestServices().alerts[0].text.find(k.argument), std::string::npos);
    }
  }
}

}  // namespace
