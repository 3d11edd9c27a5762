// The club dialogs' decisions on a dialog of plain values: the checks of the login and the new account,
// the network settings, the table choice, and the login and new-account requests against a club server
// and a database server's stand-in over loopback.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "club/dialogs/club_dialogs.h"
#include "club/net/tests/club_peers.h"
#include "club/settings/club_settings.h"
#include "frame/game_settings.h"
#include "frame/session_state.h"
#include "tests/support/fake_services.h"

namespace {

// It stands in for the platform's dialog and keeps its controls as plain maps and sets that a test
// fills and reads directly. Items missing from the sets count as unchecked and enabled, so a fresh
// FakeDialog starts with empty fields, no boxes ticked and every control usable.
class FakeDialog : public ClubDialogControls {
 public:
  // The map's operator[] adds an empty string for an item not yet set, so a field no test filled,
  // such as the fax, reads like a blank edit control.
  std::string Text(int item) override { return texts[item]; }
  void SetText(int item, const std::string& text) override { texts[item] = text; }
  bool Checked(int item) override { return checks.count(item) != 0; }
  void SetChecked(int item, bool on) override {
    if (on)
      checks.insert(item);
    else
      checks.erase(item);
  }
  void Enable(int item, bool on) override {
    if (on)
      disabled.erase(item);
    else
      disabled.insert(item);
  }
  void Focus(int item) override { focus = item; }
  // Only the result is recorded. The other values stay as they were, so a test can still look at
  // them after the flow has closed the dialog.
  void Close(bool ok) override { closed = ok ? 1 : 0; }

  std::map<int, std::string> texts;
  std::set<int> checks;
  std::set<int> disabled;
  int focus = 0;
  int closed = -1;  // -1 open, 1 OK, 0 Cancel
};

// The indexes come in the order the alerts were shown, without their list numbers. Tests compare
// the whole vector, so an extra alert fails them just as a missing one does.
std::vector<int> AlertIndexes() {
  std::vector<int> out;
  for (const AlertRequest& a : TestServices().alerts) out.push_back(a.index);
  return out;
}

// A filled new-account dialog that passes every check.
FakeDialog AccountDialog() {
  FakeDialog d;
  // Phone and fax are left out and the money box is unticked, so the optional fields are empty
  // here. The first name "Max" has exactly the 3 characters that the money account asks for.
  d.texts = {{kAccountNickname, "Skatfan"}, {kAccountPassword, "geheim"}, {kAccountRepeat, "geheim"},
             {kAccountEmail, "fan@skat.de"}, {kAccountFirstName, "Max"}, {kAccountLastName, "Muster"},
             {kAccountStreet, "Weg 12"}, {kAccountTown, "12345 Ort"}, {kAccountCountry, "Deutschland"}};
  d.checks = {kAccountTerms};
  return d;
}

TEST(ClubDialogChecks, Login) {
  // Thirty characters is the last accepted length. The FieldRefusal converts to false because its
  // list is 0, and the 31 characters below are the first refused.
  EXPECT_FALSE(CheckLoginFields(std::string(30, 'n'), std::string(30, 'p')));
  const FieldRefusal longName = CheckLoginFields(std::string(31, 'n'), "p");
  EXPECT_EQ(longName.list, 192);
  EXPECT_EQ(longName.index, 7);  // 907
  EXPECT_EQ(CheckLoginFields("n", std::string(31, 'p')).focus, kLoginPassword);
  // Each text holds one byte the protocol cannot carry: a blank, an underscore, a byte from 0x80
  // and a tab. The loop tries each as the name and then as the password beside a valid partner, so
  // the refusal can only come from that field.
  for (const char* refused : {"a b", "a_b", "K\xf6nig", "a\tb"}) {
    EXPECT_EQ(CheckLoginFields(refused, "pw").index, 260) << refused;
    EXPECT_EQ(CheckLoginFields("name", refused).focus, kLoginPassword) << refused;
  }
}

TEST(ClubDialogChecks, NewAccountInTheOrderOfItsChecks) {
  // Each case changes one field of a form that otherwise passes, and index 0 means the change is
  // accepted. The lengths sit just past a limit: a nickname of 31 exceeds 30, while "Skat" with 4
  // falls short of 5. The argument is the limit that replaces ^1 in the alert.
  const struct {
    int item;
    std::string text;
    bool money;
    int index;  // of list 1501
    std::string argument;
  } cases[] = {
      {kAccountNickname, std::string(31, 'n'), false, 185, "30"},
      {kAccountPassword, std::string(21, 'p'), false, 185, "20"},
      {kAccountEmail, std::string(41, '@'), false, 185, "40"},
      {kAccountCountry, std::string(31, 'l'), false, 185, "30"},
      {kAccountFax, std::string(21, '1'), false, 185, "20"},
      {kAccountNickname, "Skat", false, 186, "5"},
      {kAccountEmail, "a@b", false, 186, "5"},
      {kAccountFirstName, "Mo", true, 186, "3"},  // with the money account the address is needed
      {kAccountFirstName, "Mo", false, 0, ""},
      {kAccountCountry, "", true, 186, "5"},
      {kAccountEmail, "fan.skat.de", false, 187, ""},  // after every length check
      {kAccountNickname, "Skat_fan", false, 260, ""},
      {kAccountNickname, "Sk\xe4tfan", false, 260, ""},
  };
  for (const auto& c : cases) {
    FakeDialog d = AccountDialog();
    d.texts[c.item] = c.text;
    if (c.money) d.checks.insert(kAccountMoney);
    const FieldRefusal r = CheckAccountFields(d);
    EXPECT_EQ(r.index, c.index) << c.item << " '" << c.text << "'";
    // An accepted form has no alert, argument or focus to compare, so the remaining checks apply
    // to refusals only.
    if (c.index == 0) continue;
    EXPECT_EQ(r.list, 1501);
    EXPECT_EQ(r.argument, c.argument);
    EXPECT_EQ(r.focus, c.item);
  }
  // Passwords that differ are both emptied, the focus on the first.
  FakeDialog d = AccountDialog();
  // Six characters against eight: both lengths are within the limits, so only the comparison of
  // the two passwords can refuse the form.
  d.texts[kAccountRepeat] = "geheimer";
  const FieldRefusal r = CheckAccountFields(d);
  EXPECT_EQ(r.index, 188);
  EXPECT_TRUE(r.clearPasswords);
  EXPECT_EQ(r.focus, kAccountPassword);
}

TEST(ClubDialogChecks, NetworkSettings) {
  std::int32_t port = 0;
  EXPECT_TRUE(ReadPort("18000", port));
  EXPECT_EQ(port, 18000);
  // These are one above the range, one below it, nothing, no digits, and a number too large for 32
  // bits. The last must be refused rather than wrapped into a valid port.
  for (const char* refused : {"18001", "0", "", "abc", "99999999999"}) EXPECT_FALSE(ReadPort(refused, port)) << refused;
  EXPECT_TRUE(ReadPort("7821", port));
  for (std::int16_t days : {1, 3, 7, 14, 28}) EXPECT_EQ(IntervalDays(IntervalButton(days)), days);
  // Five days has no button of its own. It falls to 206, the fourth from 203, which stands for 14
  // days.
  EXPECT_EQ(IntervalButton(5), 206);

  // The session state is global, so it has to be destroyed at the end. The checks after this line
  // are EXPECTs, which let the test run on to that call even when one fails.
  ASSERT_TRUE(CreateSessionAndSettings(1024));
  SessionState& state = *GlobalSessionState;
  ClubSettings settings;
  FakeDialog d;
  OpenNetworkSettings(d, settings, state);
  EXPECT_EQ(d.texts[kNetworkPort], "7821");
  EXPECT_TRUE(d.Checked(204));  // 3 days by default, the check off and its buttons disabled
  EXPECT_TRUE(d.disabled.count(203));
  d.SetChecked(kNetworkUpdateCheck, true);
  UpdateCheckChanged(d);
  EXPECT_FALSE(d.disabled.count(203));
  // The fake has no radio groups: ticking 207 does not untick 204. The test clears the old
  // interval itself so that exactly one button is set.
  d.checks.erase(204);
  d.SetChecked(207, true);
  d.texts[kNetworkPort] = "18001";
  // The beep counter is shared by the test services, so the test measures the difference and not
  // the absolute number.
  const int beeps = TestServices().beeps;
  EXPECT_FALSE(AcceptNetworkSettings(d, settings, state));
  EXPECT_EQ(TestServices().beeps, beeps + 1);
  // A refused port leaves the stored one untouched; 18001 must not reach the settings.
  EXPECT_EQ(settings.port, 7821);
  d.texts[kNetworkPort] = "18000";
  d.texts[kNetworkAddress] = "club.example";
  EXPECT_TRUE(AcceptNetworkSettings(d, settings, state));
  EXPECT_EQ(settings.port, 18000);
  EXPECT_EQ(settings.serverAddress, "club.example");
  // The ticked box arrives as 1, and button 207 arrives as its 28 days, not as its item number.
  EXPECT_EQ(state.netOptionA, 1);
  EXPECT_EQ(state.netOptionB, 28);
  DestroySessionAndSettings();
}

TEST(ClubSettingsTest, DefaultsAndTheDatabasePasswordFromTheEnvironment) {
  ClubSettings s;
  EXPECT_EQ(s.port, 7821);
  EXPECT_EQ(s.replyTimeout, 15);
  EXPECT_EQ(s.maximumConnections, 10);
  EXPECT_EQ(s.savePassword, 1);
  EXPECT_EQ(s.databasePassword, "KolTaf1987");
  // A null pointer, which getenv returns for an unset variable, keeps the default.
  TakeDatabasePassword(s, nullptr);
  EXPECT_EQ(s.databasePassword, "KolTaf1987");
  // Kept whole: the server refuses it when it starts, rather than take a shorter one nobody sends.
  TakeDatabasePassword(s, std::string(40, 'x').c_str());
  EXPECT_EQ(s.databasePassword, std::string(40, 'x'));
}

// Ticks are added and not removed, so each step also shows which choice wins: the private table
// goes before a player table, and a player table before the cup. Item 252 is the last entry of
// kPlayerTables.
TEST(ClubDialogChecks, TableChoice) {
  FakeDialog d;
  EXPECT_EQ(ChooseTable(d), TableChoice::Nothing);
  d.checks = {kTableCup};
  EXPECT_EQ(ChooseTable(d), TableChoice::NotInThisVersion);
  d.checks.insert(252);
  EXPECT_EQ(ChooseTable(d), TableChoice::PlayerTable);
  d.checks.insert(kTablePrivate);
  EXPECT_EQ(ChooseTable(d), TableChoice::PrivateTable);
}

// It runs a club server, a database server and a client over loopback and gives the flows the
// client's parts. A test starts with the database already registered at the server and the
// client's settings pointing to it, but with the client not yet connected.
class ClubDialogFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CreateSessionAndSettings(1024));
    server = std::make_unique<ServerPeer>();
    database = std::make_unique<DatabasePeer>();
    database->accounts = {{"Anna", {"geheim", 11, "P1"}}};
    client = std::make_unique<ClientPeer>();
    // The server has to listen first, as the database and the client both take their port from it.
    ASSERT_TRUE(server->Start());
    ASSERT_EQ(database->Connect(server->Port(), server->settings.databasePassword), net::kOk);
    // A successful Connect does not yet mean that the server has registered the database. Without
    // this wait a login could reach the server too early and be refused for want of a database.
    ASSERT_TRUE(PollUntil(All(), [&] { return server->connections.database != net::kNoEndpoint; }));
    client->settings.serverAddress = "127.0.0.1";
    client->settings.port = server->Port();
  }
  void TearDown() override {
    // The peers go before the session and settings that were created ahead of them, the reverse of
    // SetUp.
    client.reset();
    database.reset();
    server.reset();
    DestroySessionAndSettings();
  }
  std::vector<ClubConnections*> All() { return {&server->connections, &database->connections, &client->connections}; }
  // The result refers to the client peer's own members, so a flow built from it must not outlive
  // the fixture's client.
  ClubClient Client() { return {client->connections, *client->transport, client->session, client->settings}; }
  // The dialog's timer until it closes or its controls come back.
  template <class Flow>
  void TickUntilSettled(Flow& flow, FakeDialog& d) {
    // Each poll calls Tick in place of the 200 ms timer. The request counts as settled when the
    // dialog has closed or OK is usable again, so this belongs after a Connect or Create that
    // disabled the controls. A failed ASSERT leaves only this helper; the test goes on with its
    // own checks.
    ASSERT_TRUE(PollUntil(All(), [&] {
      flow.Tick();
      return d.closed != -1 || !d.disabled.count(kOkButton);
    }));
  }

  std::unique_ptr<ServerPeer> server;
  std::unique_ptr<DatabasePeer> database;
  std::unique_ptr<ClientPeer> client;
};

TEST_F(ClubDialogFlowTest, ALoginThatSucceedsClosesTheDialog) {
  client->settings.nickname = "Anna";
  client->settings.password = "geheim";
  FakeDialog d;
  LoginFlow flow(Client(), d);
  flow.Open();
  // Open fills the fields from the settings. The save box is ticked because savePassword is 1 by
  // default.
  EXPECT_EQ(d.texts[kLoginPassword], "geheim");
  EXPECT_TRUE(d.Checked(kLoginSavePassword));
  flow.Connect();
  EXPECT_TRUE(d.disabled.count(kLoginNewAccount));
  TickUntilSettled(flow, d);
  EXPECT_EQ(d.closed, 1);
  EXPECT_TRUE(flow.Succeeded());
  // Seat 0 is a valid seat, and the connection has already been closed again when the dialog ends.
  EXPECT_EQ(client->session.ownSeat, 0);
  EXPECT_FALSE(client->connections.IsClientConnected());
  EXPECT_TRUE(TestServices().alerts.empty());
}

TEST_F(ClubDialogFlowTest, AWrongPasswordKeepsTheDialogOpen) {
  FakeDialog d;
  LoginFlow flow(Client(), d);
  flow.Open();
  d.texts[kLoginName] = "Anna";
  d.texts[kLoginPassword] = "falsch";
  d.checks.clear();  // without storing them
  flow.Connect();
  TickUntilSettled(flow, d);
  EXPECT_EQ(d.closed, -1);
  EXPECT_TRUE(d.disabled.empty());
  EXPECT_EQ(AlertIndexes(), std::vector<int>{227});
  EXPECT_FALSE(client->connections.IsClientConnected());
  EXPECT_EQ(client->settings.password, "7mk3z");
  // 31 characters: 907, and nobody is asked.
  d.texts[kLoginName] = std::string(31, 'A');
  // The length check comes before connecting, so the alert follows at once without a tick and the
  // controls stay enabled.
  flow.Connect();
  EXPECT_FALSE(client->connections.IsClientConnected());
  EXPECT_EQ(AlertIndexes(), (std::vector<int>{227, 7}));
  EXPECT_TRUE(d.disabled.empty());
}

// The database server hears the login and never answers (its program is held): the client's time-out.
TEST_F(ClubDialogFlowTest, ALoginNobodyAnswersTimesOut) {
  client->settings.replyTimeout = 1;
  FakeDialog d;
  LoginFlow flow(Client(), d);
  flow.Open();
  flow.Connect();
  const std::vector<ClubConnections*> withoutDatabase = {&server->connections, &client->connections};
  // The clock may only jump once the request is under way: the server has its participant, and the
  // database's messages have left the queue.
  ASSERT_TRUE(PollUntil(withoutDatabase, [&] {
    flow.Tick();
    return server->connections.Library().WaitingMessages(server->connections.database) == 0 &&
           server->session.participantList.Count() == 1;
  }));
  // Moving the test clock by 2000 ms passes the reply limit of 1 without really waiting.
  TestServices().clockMs += 2000;
  ASSERT_TRUE(PollUntil(withoutDatabase, [&] {
    flow.Tick();
    return !d.disabled.count(kOkButton);
  }));
  EXPECT_EQ(d.closed, -1);
  EXPECT_EQ(AlertIndexes(), std::vector<int>{219});
  EXPECT_FALSE(client->connections.IsClientConnected());
}

// Without a database server the server says at once that the login cannot be registered (830).
TEST_F(ClubDialogFlowTest, ALoginWithoutADatabaseServerIsRefusedAtOnce) {
  database->connections.CloseAllConnections();
  // The server must have noticed the loss first; otherwise it could still pass the login on to the
  // closed connection.
  ASSERT_TRUE(PollUntil(All(), [&] { return server->connections.database == net::kNoEndpoint; }));
  FakeDialog d;
  LoginFlow flow(Client(), d);
  flow.Open();
  flow.Connect();
  TickUntilSettled(flow, d);
  EXPECT_EQ(d.closed, -1);
  EXPECT_EQ(AlertIndexes(), std::vector<int>{230});
  EXPECT_FALSE(client->connections.IsClientConnected());
}

TEST_F(ClubDialogFlowTest, ANewAccountIsAccepted) {
  FakeDialog d = AccountDialog();
  AccountFlow flow(Client(), d);
  flow.Open();
  EXPECT_TRUE(d.disabled.count(kOkButton));
  EXPECT_EQ(d.texts[kAccountNickname], "");
  // Open emptied the fields, so the form is filled again. Assigning to the same object keeps the
  // flow's reference to it valid.
  d = AccountDialog();
  flow.TermsChanged();
  EXPECT_FALSE(d.disabled.count(kOkButton));
  flow.Create();
  EXPECT_TRUE(d.disabled.count(kAccountReadTerms));
  TickUntilSettled(flow, d);
  EXPECT_EQ(d.closed, 1);
  EXPECT_EQ(AlertIndexes(), std::vector<int>{224});
  ASSERT_EQ(database->received.size(), 1u);
  // The comparison starts at the first blank and so leaves out the leading word. Blanks inside a
  // field travel as underscores, "Weg 12" becoming "Weg_12", and the empty phone and fax are sent
  // as "&&&" so that the number of words stays the same.
  EXPECT_EQ(database->received[0].substr(database->received[0].find(' ')),
            " Skatfan 0 geheim fan@skat.de Max Muster Weg_12 12345_Ort Deutschland &&& &&&");
  EXPECT_FALSE(client->connections.IsClientConnected());
  EXPECT_TRUE(server->connections.IsListening());
}

}  // namespace
