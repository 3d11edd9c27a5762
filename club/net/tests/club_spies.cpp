/*
 * Stands in for the network and the session, so a test can drive the club transport by hand.
 * Accepts, arrivals and deaths become nodes pushed onto the queue, which take effect once the
 * connections are polled. What the transport then sends or calls on the port ends up in `sent` and
 * `calls`.
 */
#include "club/net/tests/club_spies.h"

std::int16_t SpyPort::Join(const std::string& nickname, std::int32_t connection) {
  Call("join", {connection}, nickname);
  waiting[connection] = true;
  return 0;
}

std::int32_t SpyPort::ConfirmLogin(std::int16_t& state, std::int32_t connection, std::int32_t account, bool pFlag,
                                   std::int32_t memberValue, const std::string& nickname) {
  Call("confirm", {state, connection, account, pFlag, memberValue}, nickname);
  // The login stops waiting whatever the state; only state 3 also gives the connection a
  // participant.
  waiting.erase(connection);
  if (state != 3) return -1;
  // Two connections confirmed without changing confirmSeat in between share one participant.
  confirmed[connection] = confirmSeat;
  return confirmSeat;
}

void SpyPort::Call(const std::string& what, std::initializer_list<long> values, const std::string& text) {
  std::string line = what;
  // Flags print as 0 or 1: state 3, connection 7, account 12, true, 0 and nickname A give "confirm
  // 3 7 12 1 0 'A'".
  for (long v : values) line += " " + std::to_string(v);
  if (!text.empty()) line += " '" + text + "'";
  calls.push_back(line);
}

void RecordingConnections::Accept(net::Endpoint endpoint, const std::string& address) {
  auto node = std::make_unique<NetMessageNode>();
  node->endpoint = endpoint;
  node->record = new ConnectionRecord;
  node->record->address = address;
  node->event = net::kAcceptComplete;
  // Later server-side nodes for this endpoint carry this same record, so Accept must come before
  // them; without it they carry null.
  records_[endpoint] = node->record;
  Push(std::move(node));
}

void RecordingConnections::Arrive(net::Endpoint endpoint, const std::string& bytes, bool client, net::Event event) {
  auto node = std::make_unique<NetMessageNode>();
  node->endpoint = endpoint;
  node->client = client;
  node->record = client ? nullptr : records_[endpoint];
  node->event = event;
  node->bytes.assign(bytes.begin(), bytes.end());
  Push(std::move(node));
}

void RecordingConnections::Die(net::Endpoint endpoint, bool client) { Arrive(endpoint, {}, client, net::kEndpointDied); }

void RecordingConnections::Die(net::Endpoint endpoint, net::Error why) {
  auto node = std::make_unique<NetMessageNode>();
  node->endpoint = endpoint;
  node->record = records_[endpoint];
  node->event = net::kEndpointDied;
  node->result = why;
  Push(std::move(node));
}

std::string RecordingConnections::Bytes(std::uint32_t type, const std::vector<ClubField>& fields, bool escape) {
  ClubMessage m;
  FormatClubMessage(m, type, fields, escape);
  return std::string(reinterpret_cast<const char*>(m.bytes), m.length);
}

std::int32_t RecordingConnections::Transmit(net::Endpoint endpoint, const std::uint8_t* bytes, std::uint16_t length,
                                           const std::uint64_t*) {
  // A refused send returns 0 and leaves no entry in `sent`.
  if (refuseSends || endedPeers.count(endpoint) != 0) return 0;
  std::uint32_t type = 0;
  std::string text;
  ReadClubMessage(bytes, length, type, text);
  sent.push_back({endpoint, type, text});
  return length;
}

SpiedTransport::SpiedTransport(bool withDatabase) {
  transport.BindPort(&port);
  if (!withDatabase) return;
  // The accept is queued ahead of the login, so one poll takes both in order.
  connections.Accept(kDatabase);
  connections.Arrive(kDatabase, RecordingConnections::Bytes(kClubDatabaseLogin, {Text(settings.databasePassword)}));
  connections.PollNetwork();
}
