// The club dialogs' decisions: the login dialog (1021) and the new-account dialog (1023), which connect
// to the club server, send one request and wait for its answer on a 200 ms timer that polls the network;
// the network settings (1024); the table choice (1022). The platform side shows the dialogs and hands their
// controls over as ClubDialogControls; everything they decide is here, so that tests run it headless.
#pragma once

#include <cstdint>
#include <string>

class ClubConnections;
class GameSession;
class OpenPlayTransport;
class SessionState;
struct ClubSettings;

// Dialogs and pictures.
enum ClubDialogId : int {
  kLoginDialog = 1021,
  kTableChoiceDialog = 1022,
  kAccountDialog = 1023,
  kNetworkSettingsDialog = 1024,
  kPrivateTableDialog = 1025,
  kPrivateTablePlayersDialog = 1026,
  kTableChoicePicture = 1498,
  kLoginPicture = 1499,
};

constexpr int kOkButton = 1;
constexpr int kCancelButton = 2;

enum LoginItem : int {
  kLoginLocalGame = 200,
  kLoginNewAccount = 201,
  kLoginName = 202,
  kLoginPassword = 203,
  kLoginSavePassword = 204,
  kLoginPictureItem = 205,
};

enum AccountItem : int {
  kAccountNickname = 201,
  kAccountPassword = 202,
  kAccountRepeat = 203,
  kAccountEmail = 204,
  kAccountMoney = 205,
  kAccountTerms = 206,
  kAccountReadTerms = 207,
  kAccountFirstName = 208,
  kAccountLastName = 209,
  kAccountStreet = 210,
  kAccountTown = 211,
  kAccountCountry = 212,
  kAccountPhone = 213,
  kAccountFax = 214,
};

enum NetworkItem : int {
  kNetworkAddress = 200,
  kNetworkPort = 201,
  kNetworkUpdateCheck = 202,
  kNetworkDaily = 203,  // to 207: 1, 3, 7, 14, 28 days
  kNetworkEvery28Days = 207,
  kNetworkCheckNow = 208,
};

enum TableChoiceItem : int {
  kTableTournament = 213,
  kTablePrivate = 217,
  kTableCup = 220,
  kTablePictureFirst = 275,  // to 291: the tables' pictures
  kTablePictureLast = 291,
};
// The fourteen tables of points, money and computers, in the order of their pictures 275 on.
constexpr int kPlayerTables[] = {224, 227, 230, 233, 240, 243, 246, 249, 256, 259, 262, 265, 236, 252};

// The dialog as its decisions need it.
class ClubDialogControls {
 public:
  virtual ~ClubDialogControls() = default;
  virtual std::string Text(int item) = 0;
  virtual void SetText(int item, const std::string& text) = 0;
  virtual bool Checked(int item) = 0;
  virtual void SetChecked(int item, bool checked) = 0;
  virtual void Enable(int item, bool enabled) = 0;
  virtual void Focus(int item) = 0;
  // Ends the dialog (its timer and picture go with it).
  virtual void Close(bool ok) = 0;
};

// A refused entry: the alert (list and index, with ^1) and where the focus goes; none when list is 0.
struct FieldRefusal {
  int list = 0;
  int index = 0;
  std::string argument;
  int focus = 0;
  bool clearPasswords = false;
  explicit operator bool() const { return list != 0; }
};

// Name and password of the login: 30 characters each at most, and nothing the club protocol would turn
// into a blank (a blank, "_", a control byte, a byte from 0x80: such an account could never log in).
FieldRefusal CheckLoginFields(const std::string& name, const std::string& password);
// The new-account dialog's fields in its order of checks.
FieldRefusal CheckAccountFields(ClubDialogControls& dialog);
bool HoldsRefusedByte(const std::string& text);

// The port as typed: an unsigned decimal number from 1 to 18000; false (a beep) otherwise.
bool ReadPort(const std::string& text, std::int32_t& port);
// The update interval's radio button for a number of days, and back.
int IntervalButton(std::int16_t days);
std::int16_t IntervalDays(int button);

// What the program's club client works with.
struct ClubClient {
  ClubConnections& connections;
  OpenPlayTransport& transport;
  GameSession& session;
  ClubSettings& settings;
};

// A dialog that connects to the club server, sends one request and waits for its answer on its timer.
class ClubRequestFlow {
 public:
  ClubRequestFlow(const ClubClient& client, ClubDialogControls& dialog) : c_(client), dialog_(dialog) {}
  virtual ~ClubRequestFlow() = default;
  // "Abbrechen": a request still waiting ends with the dialog.
  void Cancel();

 protected:
  // Connects to the settings' server (a failure is shown and gives the controls back); true when the
  // request may go.
  bool ConnectToServer();
  virtual void EnableControls(bool enabled) = 0;
  ClubClient c_;
  ClubDialogControls& dialog_;
  bool requesting_ = false;
};

class LoginFlow : public ClubRequestFlow {
 public:
  using ClubRequestFlow::ClubRequestFlow;
  void Open();
  // "Verbinden".
  void Connect();
  // The 200 ms timer.
  void Tick();
  bool Succeeded() const { return succeeded_; }

 private:
  void EnableControls(bool enabled) override;
  bool succeeded_ = false;
};

class AccountFlow : public ClubRequestFlow {
 public:
  using ClubRequestFlow::ClubRequestFlow;
  void Open();
  // The terms box was clicked: "Einrichten" follows it.
  void TermsChanged();
  // "Einrichten".
  void Create();
  void Tick();

 private:
  void EnableControls(bool enabled) override;
};

// The network settings: filled from the settings, and taken back on "OK" (false: the port was refused and
// the dialog stays, after a beep).
void OpenNetworkSettings(ClubDialogControls& dialog, const ClubSettings& settings, const SessionState& state);
void UpdateCheckChanged(ClubDialogControls& dialog);
bool AcceptNetworkSettings(ClubDialogControls& dialog, ClubSettings& settings, SessionState& state);

// "Zuweisen" of the table choice.
enum class TableChoice { PrivateTable, PlayerTable, NotInThisVersion, Nothing };
TableChoice ChooseTable(ClubDialogControls& dialog);
