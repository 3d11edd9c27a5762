/*
 * Runs the login and new-account dialogs, the network settings and the choice of a table. Both
 * request dialogs take the same path: the fields are checked, the connection is opened with the
 * buttons locked, the request is sent, and Tick then polls until an answer or a timeout ends it.
 * The member requesting_ links these steps: Tick looks for an answer, and Cancel has a request to
 * end, only while it is set.
 */
#include "club/dialogs/club_dialogs.h"

#include "club/game_session.h"
#include "club/net/club_connections.h"
#include "club/net/open_play_transport.h"
#include "club/protocol/club_protocol.h"
#include "club/settings/club_settings.h"
#include "frame/services.h"
#include "frame/session_state.h"
#include "frame/strings.h"

namespace {

constexpr int kLoginLimit = 30;
constexpr int kTooLongList = 192, kTooLongItem = 7;  // "Es dürfen maximal 30 Zeichen ..."
constexpr int kDialogTextList = 1501;
constexpr int kMostCharacters = 185;   // 1785 "Es dürfen maximal ^1 Zeichen ..."
constexpr int kLeastCharacters = 186;  // 1786 "Es müssen mindestens ^1 Zeichen ..."
constexpr int kNoAtSign = 187;         // 1787
constexpr int kPasswordsDiffer = 188;  // 1788
constexpr int kRefusedCharacters = 260;  // 1860: blanks, underscores, umlauts
constexpr int kAnswerList = 1400;
constexpr int kAnswerTexts = 223;  // + the account code 0 to 2: 823 to 825
constexpr std::int32_t kPortMost = 18000;

// The controls locked from the start of a connection until the request fails or is refused.
constexpr int kLoginControls[] = {kOkButton, kCancelButton, kLoginLocalGame, kLoginNewAccount, kLoginSavePassword};
constexpr int kAccountControls[] = {kOkButton, kCancelButton, kAccountMoney, kAccountTerms, kAccountReadTerms};

FieldRefusal Refuse(int list, int index, int focus, std::string argument = {}) {
  FieldRefusal r;
  r.list = list;
  r.index = index;
  r.focus = focus;
  r.argument = std::move(argument);
  return r;
}

}  // namespace

// The cast keeps bytes above 127, such as umlauts, from arriving as negative numbers.
bool HoldsRefusedByte(const std::string& text) {
  for (char c : text)
    if (c == '_' || IsEscapedByte(static_cast<std::uint8_t>(c))) return true;
  return false;
}

// Lengths are checked before characters, and if both fields are too long the name gets the focus.
// There is no lower limit, so empty fields pass. The empty result at the end means that nothing
// was refused.
FieldRefusal CheckLoginFields(const std::string& name, const std::string& password) {
  if (name.size() > kLoginLimit || password.size() > kLoginLimit)
    return Refuse(kTooLongList, kTooLongItem, name.size() > kLoginLimit ? kLoginName : kLoginPassword);
  if (HoldsRefusedByte(name)) return Refuse(kDialogTextList, kRefusedCharacters, kLoginName);
  if (HoldsRefusedByte(password)) return Refuse(kDialogTextList, kRefusedCharacters, kLoginPassword);
  return {};
}

// The first rule broken is the one reported, in the order maximum lengths, minimum lengths, at
// sign, equal passwords, refused characters. The limits count bytes, and the one exceeded is
// passed along to fill the ^1 of the message.
FieldRefusal CheckAccountFields(ClubDialogControls& d) {
  const struct {
    int item;
    std::size_t most;
  } longest[] = {{kAccountNickname, 30}, {kAccountPassword, 20}, {kAccountRepeat, 20}, {kAccountEmail, 40},
                 {kAccountFirstName, 30}, {kAccountLastName, 30}, {kAccountStreet, 30}, {kAccountTown, 30},
                 {kAccountCountry, 30}, {kAccountPhone, 20}, {kAccountFax, 20}};
  for (const auto& f : longest)
    if (d.Text(f.item).size() > f.most)
      return Refuse(kDialogTextList, kMostCharacters, f.item, std::to_string(f.most));
  struct Least {
    int item;
    std::size_t least;
  };
  const Least always[] = {{kAccountNickname, 5}, {kAccountPassword, 5}, {kAccountRepeat, 5}, {kAccountEmail, 5}};
  // Name and address are required only for a money account; phone and fax have a maximum but no
  // minimum.
  const Least withMoney[] = {{kAccountFirstName, 3}, {kAccountLastName, 5}, {kAccountStreet, 5}, {kAccountTown, 5},
                             {kAccountCountry, 5}};
  for (const Least& f : always)
    if (d.Text(f.item).size() < f.least)
      return Refuse(kDialogTextList, kLeastCharacters, f.item, std::to_string(f.least));
  if (d.Checked(kAccountMoney))
    for (const Least& f : withMoney)
      if (d.Text(f.item).size() < f.least)
        return Refuse(kDialogTextList, kLeastCharacters, f.item, std::to_string(f.least));
  if (d.Text(kAccountEmail).find('@') == std::string::npos)
    return Refuse(kDialogTextList, kNoAtSign, kAccountEmail);
  if (d.Text(kAccountPassword) != d.Text(kAccountRepeat)) {
    FieldRefusal r = Refuse(kDialogTextList, kPasswordsDiffer, kAccountPassword);
    // Tells the caller to empty both password fields, so that they are typed again together.
    r.clearPasswords = true;
    return r;
  }
  if (HoldsRefusedByte(d.Text(kAccountNickname)))
    return Refuse(kDialogTextList, kRefusedCharacters, kAccountNickname);
  if (HoldsRefusedByte(d.Text(kAccountPassword))) {
    FieldRefusal r = Refuse(kDialogTextList, kRefusedCharacters, kAccountPassword);
    r.clearPasswords = true;
    return r;
  }
  return {};
}

bool ReadPort(const std::string& text, std::int32_t& port) {
  // Read as an unsigned decimal number: its leading digits (blanks before them allowed), 0 without any.
  std::size_t at = text.find_first_not_of(" \t");
  std::int64_t value = 0;
  for (; at != std::string::npos && at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    value = value * 10 + (text[at] - '0');
    // Stopping at the first value above the limit keeps a long row of digits from overflowing.
    // Text after the digits is ignored: "80x" reads as 80.
    if (value > kPortMost) break;
  }
  // On refusal the caller's port keeps its old value.
  if (value == 0 || value > kPortMost) return false;
  port = static_cast<std::int32_t>(value);
  return true;
}

int IntervalButton(std::int16_t days) {
  switch (days) {
    case 1:
      return kNetworkDaily;
    case 3:
      return kNetworkDaily + 1;
    case 7:
      return kNetworkDaily + 2;
    case 28:
      return kNetworkEvery28Days;
    default:
      // Any other number of days shows as the 14-day button, so a stored 5 becomes 14 once the
      // dialog is accepted.
      return kNetworkDaily + 3;
  }
}

std::int16_t IntervalDays(int button) {
  switch (button) {
    case kNetworkDaily:
      return 1;
    case kNetworkDaily + 1:
      return 3;
    case kNetworkDaily + 2:
      return 7;
    case kNetworkDaily + 3:
      return 14;
    default:
      return 28;
  }
}

// ---- The requests of the login and the new account.

bool ClubRequestFlow::ConnectToServer() {
  // The controls are locked before connecting and stay locked on success, since the request
  // follows; Tick releases them. A failed connection releases them at once for another try.
  EnableControls(false);
  c_.connections.ResetConnectionCounters();
  const net::Error result = c_.connections.ConnectToServer(c_.settings.serverAddress, std::to_string(c_.settings.port));
  if (ReportNetworkError(result)) return true;
  EnableControls(true);
  return false;
}

void ClubRequestFlow::Cancel() {
  // A running request is ended and its connection closed before the dialog goes, so that no answer
  // is awaited for a closed dialog.
  if (requesting_) {
    requesting_ = false;
    c_.transport.EndRequest();
    c_.connections.CloseClientConnection();
  }
  dialog_.Close(false);
}

// ---- The login dialog.

void LoginFlow::Open() {
  succeeded_ = false;
  const bool save = c_.settings.savePassword == 1;
  dialog_.SetChecked(kLoginSavePassword, save);
  // The password is filled in only if saving is on; the nickname is filled in either way.
  if (save) dialog_.SetText(kLoginPassword, c_.settings.password);
  dialog_.SetText(kLoginName, c_.settings.nickname);
}

void LoginFlow::EnableControls(bool enabled) {
  for (int item : kLoginControls) dialog_.Enable(item, enabled);
}

void LoginFlow::Connect() {
  const std::string name = dialog_.Text(kLoginName);
  const std::string password = dialog_.Text(kLoginPassword);
  if (const FieldRefusal r = CheckLoginFields(name, password)) {
    ShowStopAlert(r.list, r.index, r.argument);
    dialog_.Focus(r.focus);
    return;
  }
  // Stored before the connection is tried, so the entries are kept even when the server cannot be
  // reached.
  if (dialog_.Checked(kLoginSavePassword)) {
    SetClubText(c_.settings.nickname, name, kLoginNicknameChars);
    SetClubText(c_.settings.password, password, kLoginPasswordChars);
  }
  if (!ConnectToServer()) return;
  requesting_ = true;
  c_.session.SendJoin(name, password);
}

void LoginFlow::Tick() {
  c_.connections.PollNetwork();
  // The network is polled on each tick, but answers matter only while a request runs.
  if (!requesting_) return;
  if (c_.transport.RequestStateNow() == kRequestAnswered) {
    requesting_ = false;
    c_.connections.CloseClientConnection();
    // The code is read before EndRequest gives the request up.
    const auto code = static_cast<std::int16_t>(c_.transport.ReplyCode());
    c_.transport.EndRequest();
    // Just this code closes the dialog as a success; with any other it stays open for another try.
    if (code == kClubLoggedIn) {
      succeeded_ = true;
      dialog_.Close(true);
      return;
    }
    // The club state's text was shown when the answer came.
    EnableControls(true);
  } else if (c_.transport.TakeTimeout()) {
    requesting_ = false;
    c_.connections.CloseClientConnection();
    EnableControls(true);
  }
}

// ---- The new-account dialog.

void AccountFlow::Open() {
  // OK stays locked until the terms are ticked.
  dialog_.Enable(kOkButton, false);
  // The sample texts of the name fields are empty.
  for (int item : {kAccountNickname, kAccountFirstName, kAccountLastName}) dialog_.SetText(item, {});
}

void AccountFlow::TermsChanged() { dialog_.Enable(kOkButton, dialog_.Checked(kAccountTerms)); }

void AccountFlow::EnableControls(bool enabled) {
  for (int item : kAccountControls) dialog_.Enable(item, enabled);
  // Unlocking everything would also free OK, so the rule of the terms is applied again.
  if (enabled) TermsChanged();
}

void AccountFlow::Create() {
  if (const FieldRefusal r = CheckAccountFields(dialog_)) {
    ShowStopAlert(r.list, r.index, r.argument);
    if (r.clearPasswords) {
      dialog_.SetText(kAccountPassword, {});
      dialog_.SetText(kAccountRepeat, {});
    }
    dialog_.Focus(r.focus);
    return;
  }
  if (!ConnectToServer()) return;
  AccountRequest r;
  r.nickname = dialog_.Text(kAccountNickname);
  r.moneyAccount = dialog_.Checked(kAccountMoney);
  r.password = dialog_.Text(kAccountPassword);
  r.email = dialog_.Text(kAccountEmail);
  r.firstName = dialog_.Text(kAccountFirstName);
  r.lastName = dialog_.Text(kAccountLastName);
  r.street = dialog_.Text(kAccountStreet);
  r.town = dialog_.Text(kAccountTown);
  r.country = dialog_.Text(kAccountCountry);
  r.phone = dialog_.Text(kAccountPhone);
  r.fax = dialog_.Text(kAccountFax);
  requesting_ = true;
  c_.transport.SendAccount(r);
}

void AccountFlow::Tick() {
  c_.connections.PollNetwork();
  if (!requesting_) return;
  if (c_.transport.RequestStateNow() == kRequestAnswered) {
    requesting_ = false;
    const std::int32_t code = c_.transport.ReplyCode();
    c_.transport.EndRequest();
    // The dialog stays open with its entries, so that another nickname can be tried.
    if (code == kAccountNicknameTaken) {
      ShowStopAlert(kAnswerList, kAnswerTexts + code);
      EnableControls(true);
      return;
    }
    // The two accepting codes bring a note; any other code closes the dialog without one.
    if (code == kAccountAccepted || code == kAccountAcceptedByMail)
      ShowNoteAlert(kAnswerList, kAnswerTexts + code);
    else
      EnableControls(true);
    // Only this dialog's connection: a club server this program runs keeps its own.
    c_.connections.CloseClientConnection();
    dialog_.Close(true);
  } else if (c_.transport.TakeTimeout()) {
    // Unlike the login, a timeout here closes the dialog.
    requesting_ = false;
    c_.connections.CloseClientConnection();
    EnableControls(true);
    dialog_.Close(true);
  }
}

// ---- The network settings.

void OpenNetworkSettings(ClubDialogControls& d, const ClubSettings& settings, const SessionState& state) {
  d.SetText(kNetworkAddress, settings.serverAddress);
  d.SetText(kNetworkPort, std::to_string(settings.port));
  const int chosen = IntervalButton(state.netOptionB);
  // The loops over the interval buttons rely on their numbers being consecutive, from daily to
  // every 28 days.
  for (int b = kNetworkDaily; b <= kNetworkEvery28Days; ++b) d.SetChecked(b, b == chosen);
  d.SetChecked(kNetworkUpdateCheck, state.netOptionA != 0);
  UpdateCheckChanged(d);
}

void UpdateCheckChanged(ClubDialogControls& d) {
  const bool on = d.Checked(kNetworkUpdateCheck);
  for (int b = kNetworkDaily; b <= kNetworkEvery28Days; ++b) d.Enable(b, on);
}

bool AcceptNetworkSettings(ClubDialogControls& d, ClubSettings& settings, SessionState& state) {
  std::int32_t port = 0;
  // The port is checked before anything is written, so a refusal leaves settings and state as they
  // were.
  if (!ReadPort(d.Text(kNetworkPort), port)) {
    Services().Beep();
    return false;
  }
  settings.port = port;
  SetClubText(settings.serverAddress, d.Text(kNetworkAddress), kServerAddressChars);
  state.netOptionA = d.Checked(kNetworkUpdateCheck) ? 1 : 0;
  // Stands when no interval button is checked.
  int chosen = kNetworkEvery28Days;
  for (int b = kNetworkDaily; b <= kNetworkEvery28Days; ++b)
    if (d.Checked(b)) {
      chosen = b;
      break;
    }
  state.netOptionB = IntervalDays(chosen);
  return true;
}

TableChoice ChooseTable(ClubDialogControls& d) {
  // The order decides if several are checked: a private table first, then the player tables, then
  // tournament and cup.
  if (d.Checked(kTablePrivate)) return TableChoice::PrivateTable;
  for (int item : kPlayerTables)
    if (d.Checked(item)) return TableChoice::PlayerTable;
  if (d.Checked(kTableTournament) || d.Checked(kTableCup)) return TableChoice::NotInThisVersion;
  return TableChoice::Nothing;
}
