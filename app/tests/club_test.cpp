// The club server and the club dialogs in the program, as a new user meets them, with xdotool: the network
// settings (port 18000 is taken, 18001 and 0 are refused), "Clubserver starten" on a port in use (named in
// words), then with this test as the database server and as a player logging in to the program,
// "Clubserver beenden"; a login answered by the program's server while a box of the program is open; the
// login dialog against a club server of this test (a wrong password, 31 characters, then the login that
// opens the table choice); the new-account dialog's checks. Screenshots club_dialog_<number>.png and
// club_menu_server.png beside this program. Only loopback addresses are used.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/program_driver.h"
#include "app/tests/table_person.h"
#include "club/net/tests/club_peers.h"
#include "frame/game_settings.h"
#include "resources/resource_ids.h"
#include "tests/support/fake_services.h"

namespace {

constexpr DWORD kTimeoutMs = 30000;
constexpr DWORD kPollMs = 20;
constexpr char kDatabasePassword[] = "Pruefung42";  // given to the program by TISCHRUND_DB_PASSWORD
// The club's dialogs.
constexpr int kLoginDialog = 1021, kTableChoiceDialog = 1022, kNewAccountDialog = 1023, kNetworkDialog = 1024;
constexpr int kPrivateTableDialog = 1025, kAboutDialog = 1900;
// The notes the test expects, by their strings: a wrong password (827), a nickname too long at the login
// (907), at most and at least ^1 characters (1785, 1786), no "@" in the address (1787), the passwords differ
// (1788), a space, underscore or umlaut (1860).
constexpr int kWrongPassword = 827, kLoginTooLong = 907, kAtMost = 1785, kAtLeast = 1786;
constexpr int kNoAt = 1787, kPasswordsDiffer = 1788, kForbiddenCharacters = 1860;

UnixDesktop desktop("club_done_", kTimeoutMs, kPollMs);

std::string TextOf(HWND window) { return AskedTextOf(window, SMTO_NORMAL, kTimeoutMs); }

// A port of ours up to 18000 (what the network settings take) that nobody listens on now, among the 500 from
// `from` on. The search starts at a place of this run's own: runs of this test beside each other (another
// clone's, another build's) seldom probe the same port at the same moment.
std::uint16_t FreePort(std::uint16_t from) {
  constexpr int kPorts = 500;
  LARGE_INTEGER now{};
  QueryPerformanceCounter(&now);
  const int start = static_cast<int>(now.QuadPart % kPorts);
  for (int i = 0; i < kPorts; ++i) {
    const auto port = static_cast<std::uint16_t>(from + (start + i) % kPorts);
    net::Library library;
    net::Config config{"Inet", "Skat", "probe", "127.0.0.1", port};
    net::Endpoint e = net::kNoEndpoint;
    if (library.ProtocolOpenEndpoint(&config, [](net::Library&, net::Endpoint, void*, net::Event, net::Error, void*) {},
                                     nullptr, e, false) == net::kOk)
      return port;
  }
  return 0;
}

class ClubProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CreateSessionAndSettings(1024));
    ASSERT_TRUE(StartProgramWithJournal(info_, journalPath_, {{"TISCHRUND_DB_PASSWORD", kDatabasePassword}}));
    main_ = person_.Main();
    ASSERT_NE(main_, nullptr);
    // The program starts in the pub: the person waits until it is quiet and sits down at the plain table.
    person_.Settle();
    SetForegroundWindow(main_);
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == main_; }, kTimeoutMs, kPollMs));
    ASSERT_TRUE(person_.ChoosePlainTable());
    person_.Settle();
  }
  void TearDown() override {
    EndProgram(info_);
    peers_.clear();
    client_.reset();
    database_.reset();
    server_.reset();
    DestroySessionAndSettings();
  }

  // Waits while the peers of this test keep working.
  template <class Condition>
  ::testing::AssertionResult Until(const std::string& state, Condition condition) {
    return WaitForState(state, [&] {
      for (ClubConnections* p : peers_) p->PollNetwork();
      return condition();
    }, kTimeoutMs, kPollMs);
  }
  HWND Dialog(const std::string& title) {
    HWND found = nullptr;
    Until("the window \"" + title + "\"", [&] {
      for (HWND d : LookAtWindows(info_.dwProcessId).dialogs)
        if (TextOf(d) == title && IsWindowEnabled(d)) found = d;
      return found != nullptr;
    });
    return found;
  }
  // A condition asked while the peers of this test keep working (a click's sign that it took).
  template <class Condition>
  std::function<bool()> Polled(Condition condition) {
    return [this, condition] {
      for (ClubConnections* p : peers_) p->PollNetwork();
      return condition();
    };
  }
  // A stop box of the program: its text, and it is closed as a person closes it.
  std::string StopBox() {
    const HWND box = Dialog("Stop");
    if (box == nullptr) return {};
    const std::string text = StaticTextOf(box, TextOf);
    EXPECT_TRUE(desktop.Close(box, IDOK)) << text;
    return text;
  }
  bool StopBoxShown() {
    for (HWND d : LookAtWindows(info_.dwProcessId).dialogs)
      if (TextOf(d) == "Stop") return true;
    return false;
  }
  // A button of a dialog that the dialog answers with a Stop box (a field it refuses): the box's text.
  std::string StopBoxAfter(HWND dialog, int item) {
    EXPECT_TRUE(desktop.ClickUntil(GetDlgItem(dialog, item), "a Stop box", Polled([this] { return StopBoxShown(); })));
    return StopBox();
  }
  bool JournalHas(const std::string& prefix) { return !LastStartingWith(JournalLines(journalPath_), prefix).empty(); }
  int JournalCount(const std::string& prefix) {
    int n = 0;
    for (const std::string& line : JournalLines(journalPath_)) n += line.rfind(prefix, 0) == 0;
    return n;
  }
  bool JournalMentions(const std::string& part) {
    for (const std::string& line : JournalLines(journalPath_))
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
  // The "Einstellungen" menu opened, then `keys`: the arrow keys where an item's letter is not its own.
  void Settings(const std::string& keys) {
    ASSERT_TRUE(desktop.ClickOnCaption(main_));
    ASSERT_TRUE(desktop.Xdo("key " + MenuKeysOf(CMD_NETWORK_SETTINGS).menu));
    ASSERT_TRUE(Until("the menu open", [] { return ShownMenu() != nullptr; }));
    ASSERT_TRUE(desktop.Xdo("key " + keys));
  }
  // A menu item of "Einstellungen" by its letter.
  void Settings(int command) {
    const std::string letter = MenuKeysOf(command).item;
    ASSERT_FALSE(letter.empty()) << command;
    Settings(letter);
  }
  // Puts the text into the edit as a person does: click into it, select what it holds, type.
  void Type(HWND dialog, int item, const std::string& text) {
    const HWND edit = GetDlgItem(dialog, item);
    ASSERT_NE(edit, nullptr) << item;
    ASSERT_TRUE(
        desktop.ClickUntil(edit, "the keyboard in " + std::to_string(item), [&] { return FocusOf(edit) == edit; }));
    ASSERT_TRUE(desktop.Xdo("key End shift+Home BackSpace"));
    if (!text.empty()) {
      ASSERT_TRUE(desktop.Xdo("type --delay 5 '" + text + "'"));
    }
    // A password field does not tell its text to another program.
    if ((GetWindowLongA(edit, GWL_STYLE) & ES_PASSWORD) != 0) return;
    ASSERT_TRUE(Until("the text of " + std::to_string(item), [&] { return TextOf(edit) == text; }));
  }
  // A check box clicked until it shows the other mark.
  void Toggle(HWND dialog, int item) {
    ASSERT_TRUE(desktop.ClickUntilChecked(GetDlgItem(dialog, item), !IsChecked(dialog, item)));
  }
  void Close(HWND dialog, int item) { ASSERT_TRUE(desktop.Close(dialog, item)); }
  bool Enabled(HWND dialog, int item) { return IsWindowEnabled(GetDlgItem(dialog, item)) != FALSE; }
  bool IsChecked(HWND dialog, int item) {
    DWORD_PTR state = 0;
    SendMessageTimeoutA(GetDlgItem(dialog, item), BM_GETCHECK, 0, 0, SMTO_NORMAL, kTimeoutMs, &state);
    return state == BST_CHECKED;
  }
  int FocusedItem() {
    GUITHREADINFO gui{};
    gui.cbSize = sizeof gui;
    if (!GetGUIThreadInfo(info_.dwThreadId, &gui) || gui.hwndFocus == nullptr) return 0;
    return GetDlgCtrlID(gui.hwndFocus);
  }
  void Screenshot(HWND window, const std::string& name) {
    const std::string file = ProgramFolder() + name + ".png";
    EXPECT_TRUE(desktop.ShootWindow(window, file)) << file;
  }
  // The program's network settings: address and port, OK; true when the dialog took them.
  bool SetServer(const std::string& address, const std::string& port, bool screenshot = false) {
    Settings(CMD_NETWORK_SETTINGS);
    const HWND dialog = Dialog(DialogTitle(kNetworkDialog));
    if (dialog == nullptr) return false;
    if (screenshot) Screenshot(dialog, "club_dialog_1024");
    Type(dialog, 200, address);
    Type(dialog, 201, port);
    const bool taken = desktop.Close(dialog, IDOK);
    if (!taken) desktop.Close(dialog, IDCANCEL);
    return taken;
  }
  // "Clubserver starten" on the port (free), with the program's network settings pointing at it.
  void StartServerOfProgram(std::uint16_t port) {
    ASSERT_TRUE(SetServer("127.0.0.1", std::to_string(port)));
    Settings("Home Down Down Down Down Down Down Return");
    ASSERT_TRUE(Until("the server running", [&] { return JournalHas("club server running port " + std::to_string(port)); }));
  }
  // A club server of this test with a database server's stand-in that knows Anna.
  void ServeClub() {
    server_ = std::make_unique<ServerPeer>();
    database_ = std::make_unique<DatabasePeer>();
    database_->accounts = {{"Anna", {"geheim", 11, "P7"}}};
    bool started = false;
    for (std::uint16_t port = 17300; port < 17800 && !started; ++port) {
      server_->settings.port = port;
      started = server_->Start();
    }
    ASSERT_TRUE(started);
    TestServices().alerts.clear();
    peers_ = {&server_->connections, &database_->connections};
    ASSERT_EQ(database_->Connect(server_->Port(), server_->settings.databasePassword), net::kOk);
    ASSERT_TRUE(Until("the database server", [&] { return server_->connections.database != net::kNoEndpoint; }));
  }
  // "Login...": the private-table dialog first, then the login.
  HWND OpenLogin() {
    Settings(CMD_LOGIN);
    const HWND privateTable = Dialog(DialogTitle(kPrivateTableDialog));
    if (privateTable == nullptr) return nullptr;
    EXPECT_TRUE(desktop.Close(privateTable, IDOK));
    return Dialog(DialogTitle(kLoginDialog));
  }

  PROCESS_INFORMATION info_ = {};
  std::string journalPath_ = ProgramFolder() + "club_journal.txt";
  TablePerson person_{info_, journalPath_, desktop};
  HWND main_ = nullptr;
  std::vector<ClubConnections*> peers_;
  std::unique_ptr<ServerPeer> server_;
  std::unique_ptr<DatabasePeer> database_;
  std::unique_ptr<ClientPeer> client_;
};

TEST_F(ClubProgram, NetworkSettingsAndTheServerRole) {
  // Port 18001 and 0 are refused (a beep; the dialog stays), 18000 is taken.
  Settings(CMD_NETWORK_SETTINGS);
  HWND dialog = Dialog(DialogTitle(kNetworkDialog));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(TextOf(GetDlgItem(dialog, 201)), "7821");
  EXPECT_FALSE(Enabled(dialog, 203));  // the update interval waits for its switch
  Toggle(dialog, 202);
  ASSERT_TRUE(Until("the interval usable", [&] { return Enabled(dialog, 203); }));
  Screenshot(dialog, "club_dialog_1024");
  // Each refusal is a line of its own (the program keeps its journal open: it cannot be cleared meanwhile).
  int refusals = 0;
  for (const char* refused : {"18001", "0"}) {
    Type(dialog, 201, refused);
    ++refusals;
    ASSERT_TRUE(desktop.ClickUntil(GetDlgItem(dialog, IDOK), "refusal " + std::to_string(refusals) + " of a port", [&] {
      return JournalCount("club network settings refused") == refusals;
    })) << refused;
    EXPECT_TRUE(IsWindow(dialog)) << refused;
  }
  Type(dialog, 201, "18000");
  Close(dialog, IDOK);
  EXPECT_TRUE(JournalHas("club network settings port 18000"));

  // The server on a port that this test holds: it says in words that the port is in use, and which one;
  // the network layer's number goes to the journal.
  const std::uint16_t port = FreePort(17100);
  ASSERT_NE(port, 0);
  {
    net::Library holder;
    net::Config config{"Inet", "Skat", "holder", "", port};
    net::Endpoint held = net::kNoEndpoint;
    ASSERT_EQ(holder.ProtocolOpenEndpoint(
                  &config, [](net::Library&, net::Endpoint, void*, net::Event, net::Error, void*) {}, nullptr, held,
                  false),
              net::kOk);
    ASSERT_TRUE(SetServer("127.0.0.1", std::to_string(port)));
    Settings("Home Down Down Down Down Down Down Return");
    const std::string taken = StopBox();
    EXPECT_NE(taken.find(ProgramString(831, {std::to_string(port)})), std::string::npos) << taken;
    EXPECT_EQ(taken.find("OpenPlay"), std::string::npos) << taken;
    ASSERT_TRUE(Until("the refusal journalled", [&] {
      return JournalHas("club server not started error " + std::to_string(net::kPortInUse) + " port " +
                        std::to_string(port));
    }));
  }

  // The server on a free port: the item is checked while it runs (the screenshot shows the menu).
  Settings("Home Down Down Down Down Down Down Return");
  ASSERT_TRUE(Until("the server running", [&] { return JournalHas("club server running port " + std::to_string(port)); }));
  EXPECT_FALSE(JournalMentions("password is the built-in one"));  // it has its own, from the environment
  ASSERT_TRUE(desktop.Xdo("key " + MenuKeysOf(CMD_START_CLUB_SERVER).menu));
  ASSERT_TRUE(Until("the menu open", [] { return ShownMenu() != nullptr; }));
  Sleep(300);  // the menu finishes drawing
  ASSERT_TRUE(desktop.ShootScreen(ProgramFolder() + "club_menu_server.png"));
  ASSERT_TRUE(desktop.Xdo("key Escape Escape"));

  // This test as the database server (with the password the program took from its environment) and as a
  // player: the program's server asks the database server and gives the player its seat.
  database_ = std::make_unique<DatabasePeer>();
  database_->accounts = {{"Anna", {"geheim", 11, "P7"}}};
  client_ = std::make_unique<ClientPeer>();
  peers_ = {&database_->connections, &client_->connections};
  // A wrong password costs the connection; the journal says so, no box holds the server.
  ASSERT_EQ(database_->Connect(port, "falsch"), net::kOk);
  ASSERT_TRUE(Until("the refusal journalled", [&] { return JournalMentions("database server login refused: wrong password"); }));
  EXPECT_TRUE(Until("the connection closed", [&] { return database_->lost; }));
  ASSERT_EQ(database_->Connect(port, kDatabasePassword), net::kOk);
  ASSERT_EQ(client_->Connect(port), net::kOk);
  // (The database server's login goes first: it is on the program's queue before the player's.)
  ASSERT_EQ(client_->session.SendJoin("Anna", "geheim"), 3);
  ASSERT_TRUE(Until("the login's answer", [&] { return client_->transport->RequestStateNow() == kRequestAnswered; }));
  EXPECT_EQ(client_->transport->ReplyCode(), kClubLoggedIn);
  EXPECT_EQ(client_->session.ownSeat, 0);
  ASSERT_EQ(database_->received.size(), 1u);
  EXPECT_EQ(database_->received[0], "3 Anna geheim");  // after the two database servers' connections

  // "Clubserver beenden": every connection closes.
  Settings(CMD_STOP_CLUB_SERVER);
  ASSERT_TRUE(Until("the server stopped", [&] { return JournalHas("club server stopped"); }));
  EXPECT_TRUE(Until("the database server's end", [&] { return database_->lost; }));
}

// A box of the program stays open (the "About" box; every modal box runs such a loop) while a player logs in
// to the program's club server: the login is answered while it is open. Before, only the main loop polled
// the network, and any box held every connection of the server.
TEST_F(ClubProgram, ALoginIsAnsweredWhileABoxIsOpen) {
  const std::uint16_t port = FreePort(17200);
  ASSERT_NE(port, 0);
  StartServerOfProgram(port);
  database_ = std::make_unique<DatabasePeer>();
  database_->accounts = {{"Anna", {"geheim", 11, "P7"}}, {"Bert", {"sicher", 12, "P9"}}};
  client_ = std::make_unique<ClientPeer>();
  peers_ = {&database_->connections, &client_->connections};
  ASSERT_EQ(database_->Connect(port, kDatabasePassword), net::kOk);
  // A first login, without a box, shows that the database server is in.
  ASSERT_EQ(client_->Connect(port), net::kOk);
  ASSERT_EQ(client_->session.SendJoin("Anna", "geheim"), 3);
  ASSERT_TRUE(Until("the first login's answer", [&] { return client_->transport->RequestStateNow() == kRequestAnswered; }));
  ASSERT_EQ(client_->transport->ReplyCode(), kClubLoggedIn);
  client_->connections.CloseClientConnection();

  PostMessageA(main_, WM_COMMAND, CMD_ABOUT, 0);
  const HWND box = Dialog(DialogTitle(kAboutDialog));
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(client_->Connect(port), net::kOk);
  const DWORD sent = GetTickCount();
  ASSERT_EQ(client_->session.SendJoin("Bert", "sicher"), 3);
  ASSERT_TRUE(Until("the login's answer while the box is open",
                    [&] { return client_->transport->RequestStateNow() == kRequestAnswered; }));
  const DWORD waited = GetTickCount() - sent;
  EXPECT_TRUE(IsWindow(box) && IsWindowVisible(box));
  EXPECT_EQ(client_->transport->ReplyCode(), kClubLoggedIn);
  std::printf("figure: a login answered while a box of the program is open: %lu ms\n", static_cast<unsigned long>(waited));
  Close(box, IDOK);
}

TEST_F(ClubProgram, TheLoginDialogAgainstAClubServer) {
  ServeClub();
  ASSERT_TRUE(SetServer("127.0.0.1", std::to_string(server_->Port())));
  HWND login = OpenLogin();
  ASSERT_NE(login, nullptr);
  EXPECT_EQ(TextOf(GetDlgItem(login, 202)), InLanguage("Gast", "Guest"));
  Screenshot(login, "club_dialog_1021");
  // A wrong password: 827, the connection closed, the controls back.
  Type(login, 202, "Anna");
  Type(login, 203, "falsch");
  Toggle(login, 204);  // not kept
  // The login asks the server, its controls disabled meanwhile, and answers with a Stop box.
  ASSERT_TRUE(desktop.ClickUntil(GetDlgItem(login, IDOK), "the login's answer",
                                 Polled([&] { return StopBoxShown() || !Enabled(login, IDOK); })));
  EXPECT_EQ(StopBox(), ProgramString(kWrongPassword));
  ASSERT_TRUE(Until("the controls back", [&] { return Enabled(login, IDOK) && Enabled(login, 201) && Enabled(login, 204); }));
  ASSERT_TRUE(Until("the program's connection closed", [&] { return server_->connections.LiveCount() == 1; }));
  // 31 characters: 907, and no connection is made.
  Type(login, 202, std::string(31, 'a'));
  EXPECT_EQ(StopBoxAfter(login, IDOK), ProgramString(kLoginTooLong));
  EXPECT_EQ(server_->connections.LiveCount(), 1);
  // The login that succeeds: the table choice follows.
  Type(login, 202, "Anna");
  Type(login, 203, "geheim");
  const auto answered = Polled([&] {
    for (HWND d : LookAtWindows(info_.dwProcessId).dialogs)
      if (TextOf(d) == DialogTitle(kTableChoiceDialog)) return true;
    return !Enabled(login, IDOK);
  });
  ASSERT_TRUE(desktop.ClickUntil(GetDlgItem(login, IDOK), "the table choice", answered));
  const HWND tables = Dialog(DialogTitle(kTableChoiceDialog));
  ASSERT_NE(tables, nullptr);
  EXPECT_TRUE(JournalHas("club login succeeded seat 0"));
  EXPECT_EQ(server_->session.humanCount, 1);
  Screenshot(tables, "club_dialog_1022");
  Close(tables, IDCANCEL);
}

TEST_F(ClubProgram, TheNewAccountDialogChecksItsFields) {
  ServeClub();
  ASSERT_TRUE(SetServer("127.0.0.1", std::to_string(server_->Port())));
  HWND login = OpenLogin();
  ASSERT_NE(login, nullptr);
  ASSERT_TRUE(desktop.ClickUntil(GetDlgItem(login, 201), "the new account", [&] {
    for (HWND d : LookAtWindows(info_.dwProcessId).dialogs)
      if (TextOf(d) == DialogTitle(kNewAccountDialog)) return true;
    return false;
  }));
  const HWND account = Dialog(DialogTitle(kNewAccountDialog));
  ASSERT_NE(account, nullptr);
  EXPECT_FALSE(Enabled(account, IDOK));
  Toggle(account, 206);
  ASSERT_TRUE(Until("Einrichten usable", [&] { return Enabled(account, IDOK); }));
  Type(account, 201, std::string(31, 'n'));
  Type(account, 202, "geheim");
  Type(account, 203, "geheim");
  Type(account, 204, "fan@skat.de");
  Screenshot(account, "club_dialog_1023");
  const struct {
    int item;
    std::string text;
    std::string alert;
    int focus;
  } steps[] = {
      {201, std::string(31, 'n'), ProgramString(kAtMost, {"30"}), 201},
      {201, "Skatfan", ProgramString(kAtLeast, {"3"}), 208},
      {208, "Max", ProgramString(kAtLeast, {"5"}), 209},
      {209, "Muster", "", 0},
      {210, "Weg 12", "", 0},
      {211, "12345 Ort", "", 0},
      {212, "Deutschland", "", 0},
      {204, "fan.skat.de", ProgramString(kNoAt), 204},
      {204, "fan@skat.de", "", 0},
      {203, "geheimer", ProgramString(kPasswordsDiffer), 202},
      {201, "Skat_fan", "", 0},
  };
  Toggle(account, 205);  // the money account: the address is needed
  for (const auto& s : steps) {
    SCOPED_TRACE(s.item);
    Type(account, s.item, s.text);
    if (s.alert.empty()) continue;
    EXPECT_EQ(StopBoxAfter(account, IDOK), s.alert);
    EXPECT_TRUE(Until("the focus on " + std::to_string(s.focus), [&] { return FocusedItem() == s.focus; }));
  }
  // Differing passwords were both emptied; typed again, the underscore of the nickname is refused.
  EXPECT_EQ(TextOf(GetDlgItem(account, 202)), "");
  Type(account, 202, "geheim");
  Type(account, 203, "geheim");
  EXPECT_NE(StopBoxAfter(account, IDOK).find(FirstWords(ProgramString(kForbiddenCharacters))), std::string::npos);
  EXPECT_EQ(FocusedItem(), 201);
  EXPECT_TRUE(database_->received.empty());
  Close(account, IDCANCEL);
  Close(login, IDCANCEL);
}

}  // namespace
