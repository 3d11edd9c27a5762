/*
 * Sets up a club server, clients and a database peer inside one test process and moves their
 * traffic by polling. Every peer runs ShortWaits before it connects or listens. The server and
 * client sessions each own a transport that records a readable message before handling it, so a
 * test can check what arrived; the database peer receives its messages itself and replies from its
 * accounts table. A test starts the server, connects the others to its port, then lets PollUntil
 * or PollAWhile poll the listed peers.
 */
#include "club/net/tests/club_peers.h"

#include <chrono>
#include <memory>

#include "frame/session_state.h"

namespace {

// The linger of an orderly close stays short in tests (the peers of a test seldom close their end). The waits
// for a connection and its accept byte are bounds only: a connect is answered at once on loopback, but a busy
// machine may hold the listener's thread for seconds, and a run that passes never waits them out.
void ShortWaits(ClubConnections& c) {
  c.Library().timing.connectWaitMs = kLoopbackWaitMs;
  c.Library().timing.answerWaitMs = kLoopbackWaitMs;
  c.Library().timing.lingerMs = 100;
  c.listenAddress = "127.0.0.1";
}

// Splits at single spaces into at most `most` words, the last one taking the rest with its spaces:
// "1f M0 a b" with 3 gives "1f", "M0", "a b", so a password may contain spaces. The result has at
// least one word, which is empty for an empty text.
std::vector<std::string> Words(const std::string& text, std::size_t most) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (words.size() + 1 < most) {
    const std::size_t end = text.find(' ', at);
    if (end == std::string::npos) break;
    words.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  words.push_back(text.substr(at));
  return words;
}

}  // namespace

void TappedTransport::Receive(const ClubSource& from, const std::uint8_t* bytes, std::size_t size) {
  std::uint32_t type = 0;
  std::string text;
  // A message that cannot be read is not noted, but still goes on to the base class.
  if (ReadClubMessage(bytes, size, type, text)) received.emplace_back(type, text);
  OpenPlayTransport::Receive(from, bytes, size);
}

int TappedTransport::Count(std::uint32_t type) const {
  int n = 0;
  for (const auto& r : received) n += r.first == type;
  return n;
}

bool TappedTransport::Saw(std::uint32_t type, const std::string& text) const {
  for (const auto& r : received)
    if (r.first == type && r.second == text) return true;
  return false;
}

ServerPeer::ServerPeer() {
  ShortWaits(connections);
  settings.port = 0;
  auto t = std::make_unique<TappedTransport>(connections, settings);
  // The raw pointer is taken before the move, which leaves t empty; the session owns the transport
  // from then on.
  transport = t.get();
  session.SetTransport(std::move(t));
  session.Init(nullptr, GlobalSessionState, nullptr);
  role.BindSession(&session);
}

ServerPeer::~ServerPeer() { role.Stop(); }

bool ServerPeer::Start(std::int32_t maximumConnections) {
  settings.maximumConnections = maximumConnections;
  return role.Start();
}

ClientPeer::ClientPeer() {
  ShortWaits(connections);
  auto t = std::make_unique<TappedTransport>(connections, settings);
  transport = t.get();
  session.SetTransport(std::move(t));
  session.Init(nullptr, GlobalSessionState, nullptr);
}

ClientPeer::~ClientPeer() { connections.CloseAllConnections(); }

net::Error ClientPeer::Connect(std::uint16_t port) {
  connections.ResetConnectionCounters();
  return connections.ConnectToServer("127.0.0.1", std::to_string(port));
}

DatabasePeer::DatabasePeer() {
  ShortWaits(connections);
  connections.BindReceiver(this);
}

DatabasePeer::~DatabasePeer() {
  connections.CloseAllConnections();
  // accounts and received are destroyed before connections, so the receiver is unbound while this
  // object is still whole.
  connections.BindReceiver(nullptr);
}

net::Error DatabasePeer::Connect(std::uint16_t port, const std::string& password) {
  lost = false;
  const net::Error result = connections.ConnectToServer("127.0.0.1", std::to_string(port));
  if (result != net::kOk) return result;
  ClubMessage m;
  // kOk only says that the connection stands: the login is sent here, and its outcome is not
  // awaited.
  FormatClubMessage(m, kClubDatabaseLogin, {Text(password)});
  connections.SendMessage(connections.ClientEndpoint(), m);
  return result;
}

void DatabasePeer::Receive(const ClubSource& from, const std::uint8_t* bytes, std::size_t size) {
  std::uint32_t type = 0;
  std::string text;
  if (!from.fromServer || !ReadClubMessage(bytes, size, type, text)) return;
  ClubMessage m;
  if (type == kClubLoginToDatabase) {
    received.push_back(text);
    const std::vector<std::string> w = Words(text, 3);
    // The text is already in received, so a login with too few words can still be checked though
    // it gets no answer.
    if (w.size() != 3) return;
    const auto it = accounts.find(w[1]);
    std::string answer = "N";
    std::int32_t id = 0;
    if (it != accounts.end()) {
      id = it->second.id;
      // With "M0" stored as {"pm", 2000, "1"}, "1f M0 pm" is answered with 31, 2000 and "Y1"; a
      // wrong password gives "W" with the same 2000, an unknown nickname "N" with 0.
      answer = it->second.password == w[2] ? "Y" + it->second.answer : "W";
    }
    FormatClubMessage(m, kClubDatabaseAnswer,
                      {Num(kDatabaseLoginAnswer), Num(std::stoul(w[0], nullptr, 16)), Num(id), Text(answer)});
  } else if (type == kClubAccountToDatabase) {
    received.push_back(text);
    const std::vector<std::string> w = Words(text, 2);
    // Only the leading hexadecimal number matters here: it goes back in the answer, as for a
    // login.
    FormatClubMessage(m, kClubDatabaseAnswer,
                      {Num(kDatabaseAccountAnswer), Num(std::stoul(w[0], nullptr, 16)), Num(0), Text("Y")});
  } else {
    return;
  }
  connections.SendMessage(connections.ClientEndpoint(), m);
}

bool PollUntil(const std::vector<ClubConnections*>& peers, const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPollUntilMs);
  // The condition is tested before the first poll and up to twice a round, so it must bear
  // repeated calls.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    for (ClubConnections* p : peers) p->PollNetwork();
    if (done()) return true;
    // Only the first peer is waited on, so the list must not be empty.
    peers.front()->WaitForNodes(2);
  }
  return true;
}

void PollAWhile(const std::vector<ClubConnections*>& peers, int polls) {
  // There is no early exit: the caller checks afterwards that nothing has changed.
  for (int i = 0; i < polls; ++i) {
    for (ClubConnections* p : peers) p->PollNetwork();
    peers.front()->WaitForNodes(2);
  }
}
