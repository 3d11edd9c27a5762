#include "club/net/open_play_transport.h"

#include <algorithm>
#include <iterator>

#include "club/game_session.h"
#include "club/settings/club_settings.h"
#include "frame/services.h"
#include "frame/strings.h"

namespace {

constexpr int kTimeoutText = 219;  // 819

constexpr std::int32_t kNoDatabase = -1;
constexpr const char* kNoDatabaseWhy = "login refused: no database server is logged in";

// The yes of session commands 1 and 3 travels as "1".
constexpr const char* kYesText = "1";

bool HoldsEscapedByte(const std::string& text) {
  for (char c : text)
    if (IsEscapedByte(static_cast<std::uint8_t>(c))) return true;
  return false;
}

}  // namespace

OpenPlayTransport::OpenPlayTransport(ClubConnections& connections, ClubSettings& settings)
    : connections_(connections), settings_(settings), guard_(connections.limits) {
  connections_.BindReceiver(this);
}

OpenPlayTransport::~OpenPlayTransport() { connections_.BindReceiver(nullptr); }

void OpenPlayTransport::BindSession(GameSession* session) {
  NetTransport::BindSession(session);
  sessionPort_ = session != nullptr ? std::make_unique<GameSessionPort>(*session) : nullptr;
  port_ = sessionPort_.get();
}

// ---- The client's messages.

std::int16_t OpenPlayTransport::SendToServer(std::uint32_t type, const std::vector<ClubField>& fields) {
  ClubMessage m;
  FormatClubMessage(m, type, fields);
  return static_cast<std::int16_t>(connections_.SendMessage(connections_.ClientEndpoint(), m));
}

std::int16_t OpenPlayTransport::SendNewGame(std::int32_t seat, std::int16_t flag) {
  return SendToServer(kClubNewGame, {Num(seat), Num(flag != 0 ? 1 : 0)});
}

std::int16_t OpenPlayTransport::SendLeave(std::int32_t seat) { return SendToServer(kClubLeave, {Num(seat)}); }

std::int16_t OpenPlayTransport::SendBid(std::int32_t seat, std::int16_t position, std::int16_t value) {
  return SendToServer(kClubBid, {Num(seat), Num(position), Num(value)});
}

std::int16_t OpenPlayTransport::SendJoin(const std::string& nickname, const std::string& password) {
  BeginRequest();
  SendToServer(kClubJoin, {Num(0), Text(nickname), Text(password)});
  return 0;
}

std::int16_t OpenPlayTransport::SendDeclaration(std::int32_t seat, std::int16_t word, std::int16_t card1,
                                                std::int16_t card2) {
  return SendToServer(kClubDeclaration, {Num(seat), Num(word), Num(card1), Num(card2)});
}

std::int16_t OpenPlayTransport::SendCardPlayed(std::int32_t seat, std::int16_t card) {
  return SendToServer(kClubCard, {Num(seat), Num(card)});
}

std::int16_t OpenPlayTransport::SendContinue(std::int32_t seat) { return SendToServer(kClubContinue, {Num(seat)}); }

std::int16_t OpenPlayTransport::SendRedeal(std::int32_t seat) { return SendToServer(kClubRedeal, {Num(seat)}); }

std::int16_t OpenPlayTransport::SendSessionCommand(std::int32_t seat, std::int16_t kind, std::int32_t data,
                                                   const std::string& text) {
  std::string field;
  if (kind == kCommandAnswer || kind == kCommandLeaveTable)
    field = data == 1 ? kYesText : "0";
  else if (kind != kCommandNextGameDay && kind != kCommandKontraRe)
    field = text;
  return SendToServer(kClubSessionCommand, {Num(seat), Num(kind), Text(field)});
}

std::int16_t OpenPlayTransport::Query(std::int16_t, std::int32_t, void*&) { return kTransportNotSupported; }

std::int16_t OpenPlayTransport::SendAccount(const AccountRequest& request) {
  ClubMessage m;
  FormatAccountMessage(m, request);
  BeginRequest();
  return static_cast<std::int16_t>(connections_.SendMessage(connections_.ClientEndpoint(), m));
}

// ---- The request.

void OpenPlayTransport::BeginRequest() {
  requestState_ = kRequestWaiting;
  timedOut_ = false;
  replyCode_ = 0;
  secondReply_ = 0;
  requestTimeMs_ = Services().Milliseconds();
}

void OpenPlayTransport::EndRequest() {
  BeginRequest();
  requestState_ = kRequestIdle;
}

bool OpenPlayTransport::TakeTimeout() {
  const bool was = timedOut_;
  timedOut_ = false;
  return was;
}

void OpenPlayTransport::Answered(std::int32_t code) {
  requestState_ = kRequestAnswered;
  replyCode_ = code;
}

void OpenPlayTransport::CheckReplyTimeout() {
  if (requestState_ != kRequestWaiting) return;
  const std::uint32_t waited = Services().Milliseconds() - requestTimeMs_;
  if (waited <= static_cast<std::uint32_t>(settings_.replyTimeout) * 1000u) return;
  requestState_ = kRequestIdle;
  timedOut_ = true;
  ShowStopAlert(kNetworkTextList, kTimeoutText);
}

// ---- The server's messages.

std::int32_t OpenPlayTransport::SendLoginAnswer(net::Endpoint endpoint, std::int32_t seat, std::int32_t state) {
  ClubMessage m;
  FormatClubMessage(m, kClubLoginAnswer, {Num(seat), Num(state)});
  return connections_.SendMessage(endpoint, m);
}

std::int32_t OpenPlayTransport::SendAccountAnswer(net::Endpoint endpoint, std::int32_t code) {
  ClubMessage m;
  FormatClubMessage(m, kClubAccountAnswer, {Num(code)});
  return connections_.SendMessage(endpoint, m);
}

std::int32_t OpenPlayTransport::SendMemberOnlineTo(net::Endpoint endpoint, std::int32_t account,
                                                   std::int32_t memberValue, const std::string& nickname) {
  ClubMessage m;
  FormatClubMessage(m, kClubMemberOnline, {Num(account), Num(memberValue), Text(nickname)});
  // It restates who is online: a newer note of the same member takes the place of one still waiting, and a
  // member that reads late is not closed for the comings and goings of others.
  return connections_.SendRestating(endpoint, static_cast<std::uint32_t>(account), m);
}

std::int16_t OpenPlayTransport::SendMemberOnline(std::int32_t connection, std::int32_t account,
                                                 std::int32_t memberValue, const std::string& nickname) {
  const net::Endpoint endpoint = connections_.EndpointOfConnection(connection);
  if (endpoint == net::kNoEndpoint) return kTransportNotCarried;
  // A member the connection was told of already, unchanged, is not told of again while it stays online. What
  // it was told is kept for the members online (SettleMembers drops the others: one who comes back is told
  // again), and only once the note went: one that found no room is sent with the next occasion.
  const auto known = membersTold_.find(connection);
  if (known != membersTold_.end()) {
    const auto at = known->second.find(account);
    if (at != known->second.end() && at->second.memberValue == memberValue && at->second.nickname == nickname)
      return 0;
  }
  const std::int32_t result = SendMemberOnlineTo(endpoint, account, memberValue, nickname);
  if (result == 0) membersTold_[connection][account] = {memberValue, nickname};
  return static_cast<std::int16_t>(result);
}

std::size_t OpenPlayTransport::MembersToldTo(std::int32_t connection) const {
  const auto at = membersTold_.find(connection);
  return at != membersTold_.end() ? at->second.size() : 0;
}

std::size_t OpenPlayTransport::MembersToldInAll() const {
  std::size_t n = 0;
  for (const auto& [connection, told] : membersTold_) n += told.size();
  return n;
}

bool OpenPlayTransport::IsConnectionLive(std::int32_t connection) {
  return connections_.EndpointOfConnection(connection) != net::kNoEndpoint;
}

std::int32_t OpenPlayTransport::SendLoginToDatabase(std::int32_t connection, const std::string& nickname,
                                                    const std::string& password) {
  if (connections_.database == net::kNoEndpoint) return kNoDatabase;
  ClubMessage m;
  FormatClubMessage(m, kClubLoginToDatabase, {Num(connection), Text(nickname), Text(password)}, false);
  return connections_.SendMessage(connections_.database, m);
}

std::int32_t OpenPlayTransport::SendAccountToDatabase(std::int32_t connection, const std::string& accountText) {
  if (connections_.database == net::kNoEndpoint) return kNoDatabase;
  ClubMessage m;
  FormatClubMessage(m, kClubAccountToDatabase, {Num(connection), Text(accountText)}, false);
  return connections_.SendMessage(connections_.database, m);
}

// ---- Received messages.

void OpenPlayTransport::Receive(const ClubSource& from, const std::uint8_t* bytes, std::size_t size) {
  std::uint32_t type = 0;
  std::string text;
  const bool whole = ReadClubMessage(bytes, size, type, text);
  const ParsedClubMessage m = ParseClubMessage(type, text);
  const bool serverSide = from.connection > 0;
  // The database server said something: it is not silent.
  if (from.fromDatabase) databaseOwes_ = false;
  // A login that the protocol cannot take is answered all the same: its client would wait for nothing.
  if (type == kClubJoin && serverSide && (!whole || !m.valid)) {
    RefuseMalformedJoin(from);
    return;
  }
  if (type == kClubAccount && serverSide && whole && !m.valid) {
    SendAccountAnswer(from.endpoint, kAccountOther);
    return;
  }
  if (!whole || !m.known || !m.valid) return;
  const ClubFields& f = m.fields;
  switch (type) {
    case kClubNewGame:
    case kClubLeave:
    case kClubBid:
    case kClubDeclaration:
    case kClubCard:
    case kClubContinue:
    case kClubRedeal:
    case kClubSessionCommand:
      ReceiveGameMessage(from, m);
      return;
    case kClubJoin:
      if (serverSide) ReceiveJoin(from, f);
      return;
    case kClubConnectionLost:
      if (serverSide) ReceiveConnectionLost(from);
      return;
    case kClubBeep:
    case kClubServerBeep:
      // A client's server may make it beep; nothing a server's peer does makes a sound there.
      if (from.fromServer) Services().Beep();
      return;
    case kClubAccount:
      if (serverSide) ReceiveAccount(from, text);
      return;
    case kClubLoginAnswer:
      if (!from.fromServer) return;
      Answered(static_cast<std::int32_t>(f.numbers[1]));
      if (port_ != nullptr)
        port_->OnLoginAnswer(static_cast<std::int16_t>(f.numbers[0]), static_cast<std::int16_t>(f.numbers[1]));
      return;
    case kClubAccountAnswer:
      if (from.fromServer) Answered(static_cast<std::int32_t>(f.numbers[0]));
      return;
    case kClubDatabaseLogin:
      if (serverSide) ReceiveDatabaseLogin(from, f.texts[0]);
      return;
    case kClubDatabaseLogout:
      if (!from.fromDatabase) return;
      connections_.database = net::kNoEndpoint;
      DatabaseLost();
      connections_.CloseConnection(from.endpoint, true, "the database server logged out");
      return;
    case kClubDatabaseAnswer:
      if (from.fromDatabase) ReceiveDatabaseAnswer(f);
      return;
    default:
      return;  // the member notes (515 to 517) are read and dropped
  }
}

void OpenPlayTransport::ReceiveGameMessage(const ClubSource& from, const ParsedClubMessage& m) {
  if (port_ == nullptr || from.connection <= 0) return;
  const std::int32_t p = port_->ConfirmedParticipant(from.connection);
  const std::vector<std::uint32_t>& n = m.fields.numbers;
  if (p < 0) return;
  // A message acts for the participant of its own connection, never for another seat.
  if (static_cast<std::int16_t>(n[0]) != static_cast<std::int16_t>(p)) {
    connections_.JournalOnce(from.connection, kNoteOutside, "message refused: it named a seat not its own");
    return;
  }
  auto low = [&](int i) { return static_cast<std::int16_t>(n[i]); };
  switch (m.type) {
    case kClubNewGame:
      port_->NewGame(p, n[1] != 0);
      return;
    case kClubLeave:
      port_->RemoveParticipant(p);
      membersChanged_ = true;
      return;
    case kClubBid:
      // The bidding position is relative to the bidder's seat at a table of three: 0 its own, 1 the next, 2
      // the one before.
      if (low(1) < 0 || low(1) > 2) {
        connections_.JournalOnce(from.connection, kNoteOutside,
                                 "message refused: it named a bidding position outside its table");
        return;
      }
      port_->Bid(p, low(1), low(2));
      return;
    case kClubDeclaration:
      port_->Declare(p, static_cast<std::int32_t>(n[1]), low(2), low(3));
      return;
    case kClubCard:
      port_->PlayCard(p, low(1));
      return;
    case kClubContinue:
      port_->Continue(p);
      return;
    case kClubRedeal:
      port_->Redeal(p);
      return;
    case kClubSessionCommand: {
      const std::int16_t kind = low(1);
      const std::string& data = m.fields.texts[0];
      if (kind == kCommandAnswer || kind == kCommandLeaveTable)
        port_->SessionCommand(p, kind, data == kYesText ? 1 : 0, {});
      else if (kind >= kCommandAnswer && kind <= kCommandText && kind != kCommandNextGameDay)
        port_->SessionCommand(p, kind, 0, data);
      else
        port_->SessionCommand(p, kind, 0, {});
      return;
    }
    default:
      return;
  }
}

void OpenPlayTransport::RefuseMalformedJoin(const ClubSource& from) {
  if (port_ == nullptr || connections_.RecordOf(from.connection) == nullptr || port_->LoginWaiting(from.connection))
    return;
  if (port_->ConfirmedParticipant(from.connection) >= 0) {
    SendLoginAnswer(from.endpoint, -1, kClubAlreadyLoggedIn);
    return;
  }
  SendLoginAnswer(from.endpoint, -1, kClubNotFound);
  CountRefusal(from.connection);
}

void OpenPlayTransport::ReceiveJoin(const ClubSource& from, const ClubFields& f) {
  // A login from a connection the server is closing (it refused it, or it flooded) or that has gone is
  // dropped: nobody would hear its answer.
  if (port_ == nullptr || connections_.RecordOf(from.connection) == nullptr) return;
  // A client always sends the number 0; another number would mark the participant as this program's own.
  if (f.numbers[0] != 0) {
    RefuseMalformedJoin(from);
    return;
  }
  const std::string& nickname = f.texts[0];
  const std::string& password = f.texts[1];
  // One login per connection: a second one while the first waits is dropped, one after it refused.
  if (port_->LoginWaiting(from.connection)) return;
  if (port_->ConfirmedParticipant(from.connection) >= 0) {
    SendLoginAnswer(from.endpoint, -1, kClubAlreadyLoggedIn);
    return;
  }
  // The database server's answers name the connection alone: while a login of the connection is still
  // asked there (one its peer ended with message 5, or one answered late), another would take its answer.
  if (HasAskedLogin(from.connection)) {
    RefuseUnregistered(from.connection, kNoteAskedTwice,
                       "login refused: an earlier login of the connection is still at the database server");
    CountRefusal(from.connection);
    return;
  }
  // Without the club path a join would take the name alone, with no password asked.
  if (!port_->TakesLogins()) {
    SendLoginAnswer(from.endpoint, -1, kClubNotRegistered);
    return;
  }
  // A blank (an underscore or a letter outside 7-bit ASCII on the way) would split the fields of the
  // database server's message, and an empty field ("&&&" on the way) would drop out of it: no such account
  // exists.
  if (nickname.empty() || password.empty() || HoldsEscapedByte(nickname) || HoldsEscapedByte(password)) {
    RefuseMalformedJoin(from);
    return;
  }
  // Without a database server nobody can be let in: the client hears so at once, not after its time-out.
  if (connections_.database == net::kNoEndpoint) {
    RefuseUnregistered(from.connection, kNoteNoDatabase, kNoDatabaseWhy);
    return;
  }
  const Turn turn = TakeTurn(from.connection, false, nickname, password);
  if (turn == Turn::kRefused) {
    RefuseUnregistered(from.connection, kNoteBraked,
                       "login refused: its address's logins wait their turns (refused often, or many this minute), "
                       "and its turn would come too late");
    CountRefusal(from.connection);
    return;
  }
  port_->Join(nickname, from.connection);
  if (turn == Turn::kNow) AskDatabase(from.connection, nickname, password);
}

void OpenPlayTransport::RefuseUnregistered(std::int32_t connection, JournalNote note, const std::string& why) {
  const net::Endpoint endpoint = connections_.EndpointOfConnection(connection);
  if (endpoint == net::kNoEndpoint) return;
  if (port_ != nullptr && port_->LoginWaiting(connection)) port_->DropLogin(connection);
  SendLoginAnswer(endpoint, -1, kClubNotRegistered);
  connections_.JournalOnce(connection, note, why);
  SettleRequest(connection);
}

Asked OpenPlayTransport::AskedOf(std::int32_t connection) {
  // At the database server: asked, not ended by its peer, and within the reply time-out (past it, its client was
  // told that it is not registered, or has given up on its new account).
  for (const AskedLogin& a : loginsAsked_)
    if (a.connection == connection && !a.ended && !a.clientAnswered) return Asked::kDatabase;
  const auto account = accountsAsked_.find(connection);
  if (account != accountsAsked_.end() && !account->second.late) return Asked::kDatabase;
  for (const WaitingLogin& w : waitingLogins_)
    if (w.connection == connection) return Asked::kTurn;
  return Asked::kNothing;
}

void OpenPlayTransport::SettleRequest(std::int32_t connection) {
  connections_.MarkRequest(connection, AskedOf(connection));
}

void OpenPlayTransport::SettleMembers() {
  if (port_ == nullptr) return;
  // (The clock is read only while members are online, or were at the last look.)
  if (!membersChanged_) {
    if (accountsSeen_.empty() && membersTold_.empty()) return;
    const std::uint32_t now = Services().Milliseconds();
    if (now - membersLookedAtMs_ < kTimeoutCheckMs) return;
    membersLookedAtMs_ = now;
  }
  membersChanged_ = false;
  std::vector<std::pair<std::int32_t, std::int32_t>> online;
  port_->MembersOnline(online);
  std::vector<std::int32_t> connections;
  std::vector<std::int32_t> accounts;
  for (const auto& [connection, account] : online) {
    connections.push_back(connection);
    accounts.push_back(account);
  }
  std::sort(connections.begin(), connections.end());
  std::sort(accounts.begin(), accounts.end());
  accounts.erase(std::unique(accounts.begin(), accounts.end()), accounts.end());
  const auto in = [](const std::vector<std::int32_t>& sorted, std::int32_t n) {
    return std::binary_search(sorted.begin(), sorted.end(), n);
  };
  // A connection whose participant ended without the connection ending has not logged in (again).
  std::vector<std::int32_t> left;
  for (const auto& r : connections_.Connections())
    if (r->loggedIn && !r->closing && !r->dead && r->endpoint != connections_.database && !in(connections, r->number))
      left.push_back(r->number);
  for (const std::int32_t connection : left) connections_.MarkLoggedOut(connection);
  // What a connection was told: of the members online, and only while it is a member itself. The members
  // gone since the last look are dropped from each (a connection told of more than are online is looked
  // through whole).
  std::vector<std::int32_t> gone;
  std::set_difference(accountsSeen_.begin(), accountsSeen_.end(), accounts.begin(), accounts.end(),
                      std::back_inserter(gone));
  for (auto it = membersTold_.begin(); it != membersTold_.end();) {
    if (!in(connections, it->first)) {
      it = membersTold_.erase(it);
      continue;
    }
    for (const std::int32_t account : gone) it->second.erase(account);
    if (it->second.size() > accounts.size())
      for (auto m = it->second.begin(); m != it->second.end();)
        m = in(accounts, m->first) ? std::next(m) : it->second.erase(m);
    ++it;
  }
  accountsSeen_ = std::move(accounts);
}

void OpenPlayTransport::AskDatabase(std::int32_t connection, const std::string& nickname,
                                    const std::string& password) {
  // A login whose connection is closing or gone by its turn is dropped, not asked.
  const ConnectionRecord* r = connections_.RecordOf(connection);
  if (r == nullptr) return;
  const std::string address = r->address;
  const std::uint32_t now = Services().Milliseconds();
  if (connections_.database != net::kNoEndpoint) NoteAsked(now);
  if (SendLoginToDatabase(connection, nickname, password) != 0) {
    RefuseUnregistered(connection, kNoteNoDatabase,
                       connections_.database == net::kNoEndpoint ? kNoDatabaseWhy
                                                                 : "login refused: the database server took no request");
    return;
  }
  // It counts for its address for a minute, also when its connection goes: a guesser's many connections
  // wait their turns past the free logins, not after the first answers, and one that closes or ends its login
  // before the answer gains nothing by it.
  loginsAsked_.push_back({connection, address, nickname, now, false, false});
  guard_.Asking(address, now);
}

bool OpenPlayTransport::HasAskedLogin(std::int32_t connection) const {
  return std::any_of(loginsAsked_.begin(), loginsAsked_.end(),
                     [&](const AskedLogin& a) { return a.connection == connection; });
}

bool OpenPlayTransport::TakeAskedLogin(std::int32_t connection, AskedLogin& asked) {
  const auto at = std::find_if(loginsAsked_.begin(), loginsAsked_.end(),
                               [&](const AskedLogin& a) { return a.connection == connection; });
  if (at == loginsAsked_.end()) return false;
  asked = *at;
  loginsAsked_.erase(at);
  return true;
}

void OpenPlayTransport::NoteAsked(std::uint32_t now) {
  if (databaseOwes_) return;
  databaseOwes_ = true;
  databaseOwesSinceMs_ = now;
}

bool OpenPlayTransport::DatabaseSilent(std::uint32_t now) const {
  return connections_.database != net::kNoEndpoint && databaseOwes_ &&
         now - databaseOwesSinceMs_ >= connections_.limits.databaseSilenceMs;
}

std::int32_t OpenPlayTransport::DatabaseConnection() const {
  for (const auto& r : connections_.Connections())
    if (r->endpoint == connections_.database) return r->number;
  return 0;
}

std::uint32_t OpenPlayTransport::ReplyMs() const {
  return static_cast<std::uint32_t>(std::max<std::int32_t>(settings_.replyTimeout, 1)) * 1000u;
}

void OpenPlayTransport::WatchDatabase() {
  // (The clock is read only while the database server owes something.)
  const bool accountsOwed = std::any_of(accountsAsked_.begin(), accountsAsked_.end(),
                                        [](const auto& a) { return !a.second.late; });
  if (loginsAsked_.empty() && !databaseOwes_ && !accountsOwed) return;
  const std::uint32_t now = Services().Milliseconds();
  // A login left unanswered for the clients' reply time-out: its client would give up waiting, so it hears
  // now that it is not registered; the database server's answer, should it come, is dropped. A new account left
  // unanswered as long: its client has given up (it hears nothing; the answer, should it come, still goes).
  // Either way its connection keeps its place no longer.
  const std::uint32_t replyMs = ReplyMs();
  std::vector<std::int32_t> late;
  for (AskedLogin& a : loginsAsked_) {
    if (a.clientAnswered || now - a.askedMs <= replyMs) continue;
    a.clientAnswered = true;
    late.push_back(a.connection);
  }
  for (auto& [connection, account] : accountsAsked_) {
    if (account.late || now - account.askedMs <= replyMs) continue;
    account.late = true;
    late.push_back(connection);
  }
  for (const std::int32_t connection : late) {
    if (connections_.RecordOf(connection) == nullptr) continue;
    if (port_ != nullptr && port_->LoginWaiting(connection))
      RefuseUnregistered(connection, kNoteUnanswered, "login refused: the database server did not answer in time");
    else
      SettleRequest(connection);
  }
  // A login is waited for no longer than the silence that ends the database server's place.
  while (!loginsAsked_.empty() && now - loginsAsked_.front().askedMs > connections_.limits.databaseSilenceMs)
    loginsAsked_.pop_front();
  if (DatabaseSilent(now))
    connections_.JournalOnce(DatabaseConnection(), kNoteSilent,
                             "the database server has not answered for " +
                                 std::to_string(connections_.limits.databaseSilenceMs / 1000) +
                                 " s; a database server from an allowed address may log in in its place");
}

void OpenPlayTransport::DatabaseLost() {
  // What the database server had not answered it never will: the logins hear so now, the new accounts run
  // into their clients' time-out (as without a database server), and their connections may ask again (and keep
  // their places no longer).
  std::vector<std::int32_t> accounts;
  for (const auto& [connection, account] : accountsAsked_) accounts.push_back(connection);
  accountsAsked_.clear();
  loginsAsked_.clear();
  databaseOwes_ = false;
  for (const std::int32_t connection : accounts) SettleRequest(connection);
  if (port_ == nullptr) return;
  std::vector<std::int32_t> waiting;
  for (const auto& r : connections_.Connections())
    if (!r->closing && !r->dead && port_->LoginWaiting(r->number)) waiting.push_back(r->number);
  for (const std::int32_t connection : waiting) {
    waitingLogins_.erase(std::remove_if(waitingLogins_.begin(), waitingLogins_.end(),
                                        [&](const WaitingLogin& w) { return w.connection == connection; }),
                         waitingLogins_.end());
    RefuseUnregistered(connection, kNoteNoDatabase, "login refused: the database server left before it answered");
  }
}

OpenPlayTransport::Turn OpenPlayTransport::TakeTurn(std::int32_t connection, bool database,
                                                    const std::string& nickname, const std::string& password) {
  const ConnectionRecord* r = connections_.RecordOf(connection);
  if (r == nullptr) return Turn::kRefused;  // (its callers drop what comes from a connection that closes)
  const LoginTurn turn = guard_.TurnFor(r->address, Services().Milliseconds());
  if (turn.refused) return Turn::kRefused;
  if (turn.now) return Turn::kNow;
  waitingLogins_.push_back({connection, database, nickname, password, turn.dueMs});
  return Turn::kLater;
}

void OpenPlayTransport::ServeWaitingLogins() {
  WatchDatabase();
  SettleMembers();
  if (waitingLogins_.empty()) return;
  const std::uint32_t now = Services().Milliseconds();
  std::vector<WaitingLogin> due;
  for (auto it = waitingLogins_.begin(); it != waitingLogins_.end();) {
    if (static_cast<std::int32_t>(now - it->dueMs) >= 0) {
      due.push_back(std::move(*it));
      it = waitingLogins_.erase(it);
    } else {
      ++it;
    }
  }
  for (const WaitingLogin& w : due) {
    if (connections_.EndpointOfConnection(w.connection) == net::kNoEndpoint) continue;
    if (w.database)
      CheckDatabasePassword(w.connection, w.password);
    else
      AskDatabase(w.connection, w.nickname, w.password);
    // Its turn has come: asked, it keeps its place until answered; refused, no longer.
    SettleRequest(w.connection);
  }
}

bool OpenPlayTransport::CountAddressRefusal(std::int32_t connection, const std::string& address) {
  connections_.NoteRefusedLogin(address);
  if (connection == 0) {
    guard_.RefusedAddress(address, Services().Milliseconds());
    return false;
  }
  return guard_.Refused(connection, address, Services().Milliseconds());
}

void OpenPlayTransport::CountRefusal(std::int32_t connection) {
  const ConnectionRecord* r = connections_.RecordOf(connection);
  if (r == nullptr) return;
  if (CountAddressRefusal(connection, r->address))
    connections_.CloseConnection(
        r->endpoint, true,
        "its logins were refused " + std::to_string(connections_.limits.refusalsPerConnection) + " times");
}

void OpenPlayTransport::ReceiveAccount(const ClubSource& from, const std::string& text) {
  // Without a database server nothing is asked: the client runs into its reply time-out.
  const ConnectionRecord* r = connections_.RecordOf(from.connection);
  if (connections_.database == net::kNoEndpoint || r == nullptr) return;
  // One new account at a time per connection (more would only queue at the database server), and a few of
  // one address a minute: the others are answered at once.
  if (accountsAsked_.count(from.connection) != 0) {
    SendAccountAnswer(from.endpoint, kAccountOther);
    return;
  }
  if (!guard_.TakeAccount(r->address, Services().Milliseconds())) {
    connections_.JournalOnce(from.connection, kNoteAccounts, "new account refused: its address asked for too many");
    SendAccountAnswer(from.endpoint, kAccountOther);
    return;
  }
  // Checked field by field above; the database server gets the text as the client sent it.
  const std::uint32_t now = Services().Milliseconds();
  NoteAsked(now);
  if (SendAccountToDatabase(from.connection, text) == 0) accountsAsked_[from.connection] = AskedAccount{now, false};
}

void OpenPlayTransport::ReceiveDatabaseLogin(const ClubSource& from, const std::string& password) {
  if (connections_.RecordOf(from.connection) == nullptr) return;
  for (const WaitingLogin& w : waitingLogins_)
    if (w.connection == from.connection) return;
  if (connections_.database != net::kNoEndpoint) {
    CheckDatabasePassword(from.connection, password);
    return;
  }
  switch (TakeTurn(from.connection, true, {}, password)) {
    case Turn::kNow:
      CheckDatabasePassword(from.connection, password);
      return;
    case Turn::kLater:
      return;
    case Turn::kRefused:
      RefuseDatabaseLogin(from.connection,
                          "database server login refused: its address's logins wait their turns, and its turn would "
                          "come too late");
      return;
  }
}

void OpenPlayTransport::RefuseDatabaseLogin(std::int32_t connection, const std::string& why) {
  const ConnectionRecord* r = connections_.RecordOf(connection);
  if (r == nullptr) return;
  CountAddressRefusal(connection, r->address);
  connections_.CloseConnection(r->endpoint, true, why);
}

void OpenPlayTransport::CheckDatabasePassword(std::int32_t connection, const std::string& password) {
  const net::Endpoint endpoint = connections_.EndpointOfConnection(connection);
  if (endpoint == net::kNoEndpoint || endpoint == connections_.database) return;
  // The database server hears every login with its password and decides who gets in: it logs in only from an
  // address the operator allowed, and with its password. Every refusal costs the connection and counts
  // against its address; the journal says which it was.
  const ConnectionRecord* r = connections_.RecordOf(connection);
  if (r == nullptr || !IsDatabaseAddress(settings_, r->address)) {
    RefuseDatabaseLogin(connection, "database server login refused: the settings do not allow its address");
    return;
  }
  if (password != settings_.databasePassword) {
    RefuseDatabaseLogin(connection, "database server login refused: wrong password");
    return;
  }
  // While one is logged in, nobody takes its place, unless it has stopped answering.
  if (connections_.database != net::kNoEndpoint) {
    if (!DatabaseSilent(Services().Milliseconds())) {
      RefuseDatabaseLogin(connection, "a database server is logged in already");
      return;
    }
    const net::Endpoint silent = connections_.database;
    connections_.database = net::kNoEndpoint;
    DatabaseLost();
    connections_.CloseConnection(silent, true,
                                 "the database server did not answer for " +
                                     std::to_string(connections_.limits.databaseSilenceMs / 1000) +
                                     " s, and another database server logged in in its place");
  }
  connections_.database = endpoint;
  connections_.MarkLoggedIn(connection);
}

void OpenPlayTransport::ReceiveDatabaseAnswer(const ClubFields& f) {
  const std::uint32_t kind = f.numbers[0];
  const auto connection = static_cast<std::int32_t>(f.numbers[1]);
  const auto account = static_cast<std::int32_t>(f.numbers[2]);
  const std::string& answer = f.texts[0];
  const net::Endpoint endpoint = connection > 0 ? connections_.EndpointOfConnection(connection) : net::kNoEndpoint;
  if (kind == kDatabaseLoginAnswer) {
    AskedLogin asked{};
    // An answer belongs to the login it answers: one for no login asked (a second answer to one, or a
    // connection never asked about) lets nobody in and tells nobody anything.
    if (!TakeAskedLogin(connection, asked)) {
      connections_.JournalOnce(DatabaseConnection(), kNoteStrayAnswer,
                               "answered a login it was not asked about, or answered one twice: dropped");
      return;
    }
    const LoginVerdict verdict = ReadLoginVerdict(answer);
    const bool refused = verdict.state == kClubWrongPassword || verdict.state == kClubNotFound;
    // Nobody hears it (its connection has gone or ended the login with message 5, or its client was told it
    // is not registered): a wrong password or an unknown nickname still counts against the address it came
    // from, as a login of a live connection would.
    if (endpoint == net::kNoEndpoint || asked.clientAnswered || asked.ended) {
      if (asked.ended || endpoint == net::kNoEndpoint)
        connections_.JournalPeer(asked.address, "club connection " + std::to_string(connection) + " from " +
                                                    asked.address +
                                                    " login answer dropped: the login had ended before it");
      if (refused) {
        if (endpoint != net::kNoEndpoint)
          CountRefusal(connection);
        else
          CountAddressRefusal(0, asked.address);
      }
      return;
    }
    std::int16_t state = verdict.state;
    // A member whose old connection died without a word logs in again: the new login with the right
    // password takes the place of the old connection, which is closed.
    if (state == kClubLoggedIn && port_ != nullptr && port_->TakesLogins()) {
      const std::int32_t old = port_->ConnectionOfAccount(account, connection);
      if (old != 0) GiveUpConnection(old, connection);
    }
    const std::int32_t seat =
        port_ != nullptr ? port_->ConfirmLogin(state, connection, account, verdict.pFlag, verdict.memberValue,
                                               asked.nickname)
                         : -1;
    if (seat >= 0) connections_.MarkLoggedIn(connection);
    membersChanged_ = true;
    SendLoginAnswer(endpoint, seat, state);
    if (refused) CountRefusal(connection);
    SettleRequest(connection);
  } else if (kind == kDatabaseAccountAnswer && endpoint != net::kNoEndpoint) {
    accountsAsked_.erase(connection);
    SendAccountAnswer(endpoint, ReadAccountCode(answer));
    SettleRequest(connection);
  }
}

void OpenPlayTransport::ReceiveConnectionLost(const ClubSource& from) {
  // A peer that says its own connection was lost ends what it asked as a closed connection would: its logins
  // at the database server count on for its address until they are answered, and their answers are
  // dropped; its refusals stay counted, and a participant it had leaves. The connection itself stays, as one
  // that has not logged in.
  for (AskedLogin& a : loginsAsked_)
    if (a.connection == from.connection) a.ended = true;
  waitingLogins_.erase(std::remove_if(waitingLogins_.begin(), waitingLogins_.end(),
                                      [&](const WaitingLogin& w) { return w.connection == from.connection; }),
                       waitingLogins_.end());
  if (port_ != nullptr) port_->ConnectionLost(from.connection);
  membersChanged_ = true;
  connections_.MarkLoggedOut(from.connection);
  SettleRequest(from.connection);
}

void OpenPlayTransport::GiveUpConnection(std::int32_t old, std::int32_t replacing) {
  const net::Endpoint endpoint = connections_.EndpointOfConnection(old);
  if (endpoint != net::kNoEndpoint)
    connections_.CloseConnection(endpoint, false,
                                 "its member logged in again on connection " + std::to_string(replacing) +
                                     ": this one was given up");
  // Its participant goes now, before the new login takes the member's entry.
  ConnectionLost(old);
}

void OpenPlayTransport::ConnectionLost(std::int32_t connection) {
  // Its login at the database server (if any) counts on for its address until the answer comes.
  guard_.Forget(connection);
  membersTold_.erase(connection);
  membersChanged_ = true;
  accountsAsked_.erase(connection);
  waitingLogins_.erase(std::remove_if(waitingLogins_.begin(), waitingLogins_.end(),
                                      [&](const WaitingLogin& w) { return w.connection == connection; }),
                       waitingLogins_.end());
  if (port_ != nullptr) port_->ConnectionLost(connection);
}

void OpenPlayTransport::ServerLost() {
  if (port_ != nullptr) port_->ServerEnded();
}
