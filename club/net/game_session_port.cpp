/*
 * Translates between the transport, which knows its peers by connection, and the session, whose
 * game calls take participant numbers. The port keeps no state beyond the session reference, so
 * its answers reflect the participant list at that moment. An entry with a connection but numbered
 * kNoParticipant is a login still waiting; with a number it is confirmed.
 */
#include "club/game_session.h"
#include "club/net/club_session_port.h"
#include "frame/frame_values.h"

std::int32_t GameSessionPort::ConfirmedParticipant(std::int32_t connection) {
  if (connection == 0) return kNoParticipant;
  const int r = session_.FindParticipantByConnection(connection);
  // A waiting login also gives kNoParticipant; LoginWaiting tells it from a connection with no
  // entry.
  return r >= 0 ? session_.participantList[r].number : kNoParticipant;
}

bool GameSessionPort::LoginWaiting(std::int32_t connection) {
  const int r = connection != 0 ? session_.FindParticipantByConnection(connection) : -1;
  return r >= 0 && session_.participantList[r].number == kNoParticipant;
}

bool GameSessionPort::TakesLogins() { return session_.mode == kSessionClubServer && session_.started == 0; }

std::int16_t GameSessionPort::Join(const std::string& nickname, std::int32_t connection) {
  std::int32_t participant = kNoParticipant;
  // `participant` is local, so the caller gets only the result of the join and asks
  // ConfirmedParticipant for the number later.
  return session_.Join(0, nickname, participant, 0, connection, false);
}

std::int32_t GameSessionPort::ConfirmLogin(std::int16_t& state, std::int32_t connection, std::int32_t account,
                                           bool pFlag, std::int32_t memberValue, const std::string& nickname) {
  return session_.ConfirmLogin(state, connection, account, pFlag, memberValue, nickname);
}

std::int32_t GameSessionPort::ConnectionOfAccount(std::int32_t account, std::int32_t except) {
  for (int i = 0; i < session_.participantList.Count(); ++i) {
    const ParticipantRecord& r = session_.participantList[i];
    // `except` keeps a new login from being taken for the old one it replaces: with account 7
    // confirmed on connection 3 alone, `except` 5 gives 3 and `except` 3 gives 0.
    if (r.number != kNoParticipant && r.account == account && r.connection != 0 && r.connection != except)
      return r.connection;
  }
  return 0;
}

void GameSessionPort::DropLogin(std::int32_t connection) {
  const int r = connection != 0 ? session_.FindParticipantByConnection(connection) : -1;
  // A confirmed participant is left in the list, so a late refusal cannot remove a player.
  if (r >= 0 && session_.participantList[r].number == kNoParticipant) session_.participantList.RemoveAt(r);
}

void GameSessionPort::MembersOnline(std::vector<std::pair<std::int32_t, std::int32_t>>& members) {
  members.clear();
  for (int i = 0; i < session_.participantList.Count(); ++i) {
    const ParticipantRecord& r = session_.participantList[i];
    // Waiting logins have no confirmed account yet, and connection 0 has no peer to tell.
    if (r.number != kNoParticipant && r.connection != 0) members.emplace_back(r.connection, r.account);
  }
}

void GameSessionPort::ConnectionLost(std::int32_t connection) { session_.ConnectionLost(connection); }

void GameSessionPort::OnLoginAnswer(std::int16_t seat, std::int16_t state) { session_.OnLoginAnswer(seat, state); }

void GameSessionPort::ServerEnded() {
  // Only a client that plays at a table of the server has something to end; the login dialogs close
  // their connections themselves.
  if (ClientMode || NetworkTableActive) session_.ShowOwnSeatLeft(-1, 0);
}

void GameSessionPort::NewGame(std::int32_t p, bool flag) { session_.NewGame(p, flag); }
void GameSessionPort::RemoveParticipant(std::int32_t p) { session_.RemoveParticipant(p); }
void GameSessionPort::Bid(std::int32_t p, std::int16_t position, std::int16_t value) {
  session_.Bid(p, position, value);
}
void GameSessionPort::Declare(std::int32_t p, std::int32_t word, std::int16_t card1, std::int16_t card2) {
  // The session takes only the low 16 bits of the word: 65537 arrives as 1.
  session_.Declare(p, static_cast<std::int16_t>(word), card1, card2);
}
void GameSessionPort::PlayCard(std::int32_t p, std::int16_t card) { session_.PlayCard(p, card); }
void GameSessionPort::Continue(std::int32_t p) { session_.Continue(p); }
void GameSessionPort::Redeal(std::int32_t p) { session_.Redeal(p); }
void GameSessionPort::SessionCommand(std::int32_t p, std::int16_t kind, std::int32_t data, const std::string& text) {
  session_.SessionCommand(p, kind, data, true, text);
}
