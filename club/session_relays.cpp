// The relays of the own seat: with the host flag the session's own operation, otherwise the transport,
// whose club-server implementation sends the message of the club protocol. The query relays hand out a
// block the caller frees.
#include "club/game_session.h"
#include "frame/frame_values.h"
#include "frame/session_state.h"

namespace {

// The transport's query codes.
enum QueryCode : std::int16_t {
  // These numbers go to the transport's Query as they stand, so both sides must agree on them.
  kQueryInfo = 1,
  kQueryScoreList = 2,
  kQueryStandings = 3,
  kQueryDayResults = 4,
  kQuerySchedule = 5,
  kQueryParticipants = 6,
};

}  // namespace

// The flag matters to the host only for a begun, undecided game: true ends it early, false ends it
// by a claim.
void GameSession::SendNewGame(bool flag) {
  if (HostFlag)
    NewGame(ownSeat, flag);
  else
    transport->SendNewGame(ownSeat, flag ? 1 : 0);
}

// A nonzero serverMode also removes the participant directly, without the host flag. Otherwise the
// own settings are restored before the transport is told.
void GameSession::SendLeave() {
  if (HostFlag || (settings != nullptr && settings->serverMode != 0)) {
    RemoveParticipant(ownSeat);
    return;
  }
  RestoreOwnSettings();
  transport->SendLeave(ownSeat);
}

// The position counts from the own seat: 0 is the seat itself, 1 the next, 2 the one before.
void GameSession::SendBid(std::int16_t position, std::int16_t value) {
  if (HostFlag)
    Bid(ownSeat, position, value);
  else
    transport->SendBid(ownSeat, position, value);
}

// No value is named; a computer seat that is asked works out the next one itself in Bid.
void GameSession::SendRaiseBid(std::int16_t position) { SendBid(position, kBidNext); }

void GameSession::SendHoldOrPass(std::int16_t position, std::int16_t hold) {
  SendBid(position, hold != 0 ? kBidHold : kBidPass);
}

void GameSession::SendDeclaration(std::int16_t word, std::int16_t card1, std::int16_t card2) {
  if (HostFlag)
    Declare(ownSeat, word, card1, card2);
  else
    transport->SendDeclaration(ownSeat, word, card1, card2);
}

void GameSession::SendCardPlayed(std::int16_t card) {
  if (HostFlag)
    PlayCard(ownSeat, card);
  else
    transport->SendCardPlayed(ownSeat, card);
}

void GameSession::SendContinue() {
  if (HostFlag)
    Continue(ownSeat);
  else
    transport->SendContinue(ownSeat);
}

void GameSession::SendRedeal() {
  if (HostFlag)
    Redeal(ownSeat);
  else
    transport->SendRedeal(ownSeat);
}

// The false tells SessionCommand that the command does not come from the network.
void GameSession::SendSessionCommand(std::int16_t kind, std::int32_t data, const std::string& text) {
  if (HostFlag)
    SessionCommand(ownSeat, kind, data, false, text);
  else
    transport->SendSessionCommand(ownSeat, kind, data, text);
}

namespace {

// The host callback carries its own argument; code and argument serve only the transport. The
// block comes back through a reference in both cases.
template <class HostQuery>
void* Relay(GameSession& session, std::int16_t code, std::int32_t argument, HostQuery host) {
  // Stays null when the program is neither host nor client, so callers must expect null.
  void* block = nullptr;
  // The host flag is tested first and wins if both flags are set.
  if (HostFlag) {
    host(block);
  } else if (ClientMode) {
    session.Transport().Query(code, argument, block);
  }
  return block;
}

}  // namespace

void* GameSession::GetParticipantList() {
  return Relay(*this, kQueryParticipants, 0, [this](void*& b) { QueryParticipants(ownSeat, b); });
}
// The number of turns that QueryTableScoreList returns is dropped, because the block is already
// turned for the own seat.
void* GameSession::GetTableScoreList() {
  return Relay(*this, kQueryScoreList, 0, [this](void*& b) { QueryTableScoreList(ownSeat, b); });
}
void* GameSession::GetStandings() {
  return Relay(*this, kQueryStandings, 0, [this](void*& b) { QueryStandings(ownSeat, b); });
}
// The limit is given twice: as the transport's argument and inside the host's callback.
void* GameSession::GetSchedule(std::int32_t limit) {
  return Relay(*this, kQuerySchedule, limit, [this, limit](void*& b) { QuerySchedule(ownSeat, b, limit); });
}
void* GameSession::GetGameDayResults(std::int32_t day) {
  return Relay(*this, kQueryDayResults, day, [this, day](void*& b) { QueryGameDayResults(ownSeat, b, day); });
}
void* GameSession::GetSessionInfo() {
  return Relay(*this, kQueryInfo, 0, [this](void*& b) { QuerySessionInfo(ownSeat, b); });
}
