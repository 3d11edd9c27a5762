/*
 * Delivers an input to a transport whose session is a spy and compares the calls the spy recorded
 * with what the message permits. The constructor sets up two connections that live as long as the
 * target. Run resets the spy and the database role, cuts the input into frames and delivers them
 * one at a time, with Check judging the calls after each. ClubFuzzSeeds returns unframed messages,
 * so a caller adds the peer byte and the frame headers.
 */
#include "club/net/tests/club_fuzz.h"

#include "club/net/tests/club_spies.h"
#include "platform/net/net_frames.h"

namespace {

constexpr net::Endpoint kPlayer = 101;    // connection 2, participant 4
constexpr net::Endpoint kStranger = 102;  // connection 3
constexpr net::Endpoint kServer = 200;    // the client endpoint
constexpr std::int32_t kParticipant = 4;

bool IsGameType(std::uint32_t type) {
  // Two ranges, so this leans on the numeric order of the type constants; a seat call made for a
  // type in the gap fails Check.
  return (type >= kClubNewGame && type <= kClubBid) || (type >= kClubDeclaration && type <= kClubSessionCommand);
}

bool Starts(const std::string& call, const char* word) { return call.rfind(word, 0) == 0; }

// The participant a game call names (its first number).
std::int32_t ParticipantOf(const std::string& call) {
  const std::size_t blank = call.find(' ');
  // stoi stops at the next blank, so "x 4 18" gives 4; a call without a blank gives -99, which
  // cannot equal kParticipant.
  return blank == std::string::npos ? -99 : std::stoi(call.substr(blank + 1));
}

}  // namespace

ClubFuzzTarget::ClubFuzzTarget() : c_(std::make_unique<SpiedTransport>()) {
  // The order counts: the player has to become connection 2, which Run confirms as kParticipant.
  c_->connections.Accept(kPlayer);
  c_->connections.Accept(kStranger);
  c_->connections.PollNetwork();
}

ClubFuzzTarget::~ClubFuzzTarget() = default;

bool ClubFuzzTarget::Run(const std::uint8_t* data, std::size_t size) {
  failure.clear();
  if (size == 0) return true;
  // The low two bits choose the peer and the next bit whether logins are taken: 6 gives peer 2
  // with takesLogins true.
  const std::uint8_t peer = data[0] % 4;
  SpyPort& spy = c_->port;
  spy.confirmed = {{2, kParticipant}};
  spy.waiting.clear();
  spy.takesLogins = (data[0] & 4) != 0;
  // The connections outlive an input, and an earlier one may have made another endpoint the
  // database server, so the role is put back here.
  c_->connections.database = SpiedTransport::kDatabase;
  const net::Endpoint from = peer == 0 ? kPlayer : peer == 1 ? kStranger : peer == 2 ? SpiedTransport::kDatabase : kServer;

  // A new reader per input, so a frame cut off at the end cannot run into the next input.
  net::FrameReader reader(kClubMessageBytes);
  std::vector<std::vector<std::uint8_t>> frames;
  reader.Feed(data + 1, size - 1, frames);
  for (const std::vector<std::uint8_t>& message : frames) {
    spy.calls.clear();
    // (A connection that sent the right password in an earlier message is the database server now.)
    const bool fromDatabase = c_->connections.database == from;
    c_->connections.Arrive(from, std::string(message.begin(), message.end()), from == kServer);
    c_->connections.PollNetwork();
    ++messages;
    calls += spy.calls.size();
    if (!Check(peer, fromDatabase, message, spy.calls)) return false;
  }
  return true;
}

bool ClubFuzzTarget::Check(std::uint8_t peer, bool fromDatabase, const std::vector<std::uint8_t>& message,
                           const std::vector<std::string>& made) {
  // Dropping a message breaks no rule, whoever sent it.
  if (made.empty()) return true;
  std::uint32_t type = 0;
  std::string text;
  const bool whole = ReadClubMessage(message.data(), message.size(), type, text);
  const ParsedClubMessage parsed = ParseClubMessage(type, text);
  if (!whole || !parsed.known || !parsed.valid) {
    failure = "a session call for a broken message: " + made.front();
    return false;
  }
  for (const std::string& call : made) {
    // A call counts as a seat call unless its word is listed here, so an unlisted one meets the
    // seat rule.
    const bool gameCall = !Starts(call, "join") && !Starts(call, "confirm") && !Starts(call, "lost") &&
                          !Starts(call, "answer") && !Starts(call, "ended");
    if (gameCall && (!IsGameType(type) || peer != 0 || ParticipantOf(call) != kParticipant)) {
      failure = "a seat call for a foreign seat or connection: " + call;
      return false;
    }
    // Tests the role held before the message arrived, not peer == 2, because a stranger can gain
    // that role within an input.
    if (Starts(call, "confirm") && (!fromDatabase || type != kClubDatabaseAnswer)) {
      failure = "a login confirmed by someone other than the database server: " + call;
      return false;
    }
    if (Starts(call, "join") && (type != kClubJoin || peer == 3)) {
      failure = "a join from the wrong side: " + call;
      return false;
    }
    if (Starts(call, "answer") && (type != kClubLoginAnswer || peer != 3)) {
      failure = "a login answer from someone other than the server: " + call;
      return false;
    }
  }
  return true;
}

std::vector<std::vector<std::uint8_t>> ClubFuzzSeeds() {
  // The game messages name seat 4, which is kParticipant, so they satisfy the seat rule when the
  // player sends them.
  const std::vector<std::pair<std::uint32_t, std::vector<ClubField>>> seeds = {
      {kClubNewGame, {Num(4), Num(1)}},
      {kClubLeave, {Num(4)}},
      {kClubBid, {Num(4), Num(1), Num(18)}},
      {kClubJoin, {Num(0), Text("Anna"), Text("geheim")}},
      {kClubConnectionLost, {}},
      {kClubDeclaration, {Num(4), Num(0x101), Num(3), Num(9)}},
      {kClubCard, {Num(4), Num(17)}},
      {kClubContinue, {Num(4)}},
      {kClubRedeal, {Num(4)}},
      {kClubSessionCommand, {Num(4), Num(6), Text("Hallo_alle")}},
      {kClubSessionCommand, {Num(4), Num(1), Text("1")}},
      {kClubBeep, {}},
      {kClubAccount,
       {Text("Neu"), Num(1), Text("pw"), Text("a@b"), Text("V"), Text("N"), Text("S"), Text("O"), Text("L"),
        Text("1"), Text("")}},
      {kClubLoginAnswer, {Num(-1), Num(5)}},
      {kClubServerBeep, {Text("x")}},
      {kClubAccountAnswer, {Num(1)}},
      {kClubMemberOnline, {Num(11), Num(1234), Text("A")}},
      {kClubMemberNote, {Num(1), Num(2), Text("t")}},
      {kClubMemberPair, {Num(1), Num(2)}},
      {kClubDatabaseLogin, {Text("KolTaf1987")}},
      {kClubDatabaseLogout, {}},
      {kClubDatabaseAnswer, {Num(kDatabaseLoginAnswer), Num(3), Num(77), Text("YP1234")}},
      {kClubDatabaseAnswer, {Num(kDatabaseAccountAnswer), Num(3), Num(0), Text("Y")}},
  };
  std::vector<std::vector<std::uint8_t>> out;
  for (const auto& [type, fields] : seeds) {
    ClubMessage m;
    FormatClubMessage(m, type, fields);
    out.emplace_back(m.bytes, m.bytes + m.length);
  }
  return out;
}
