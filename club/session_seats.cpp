// The seat operations of the hosted tables, the session commands and the notifications of the seats:
// the own seat through its table view, a remote seat through the transport.
#include <algorithm>

#include "club/game_session.h"
#include "frame/frame_values.h"
#include "frame/session_state.h"
#include "frame/strings.h"

namespace {

constexpr int kTextList = 1501;
constexpr std::int16_t kTurnBit = 128;
constexpr std::int16_t kHoffnungslaufBit = 0x40;
constexpr std::int16_t kNewDealBit = 0x20;

}  // namespace

// ---- Notifications.

void GameSession::NotifyMessage(std::int32_t p, std::int16_t kind, std::int32_t data, const std::string& text) {
  const int r = FindParticipantRecord(p);
  if (r < 0) return;
  if (participantList[r].localMark == 1) {
    ShowOwnMessage(kind, data, text);
    return;
  }
  if (transport != nullptr) transport->NotifyMessage(participantList[r].connection, kind, data, text);
}

void GameSession::ShowOwnMessage(std::int16_t kind, std::int32_t data, const std::string& text) {
  if (kind == kMessageText) ShowStopAlert(kTextList, data);
}

void GameSession::NotifySeatLeft(std::int32_t p, std::int32_t leaver, std::int16_t seat) {
  const int r = FindParticipantRecord(p);
  if (r < 0 || participantList[r].localMark == 1) return;
  if (transport != nullptr) transport->NotifySeatLeft(participantList[r].connection, leaver, seat);
}

void GameSession::NotifyTableState(std::int32_t p, int table, std::int16_t flags) {
  const int r = FindParticipantRecord(p);
  if (r < 0 || participantList[r].localMark == 1) return;
  if (transport != nullptr) transport->NotifyTableState(participantList[r].connection);
}

void GameSession::UpdateTable(int index, bool newDeal) {
  if (index < 0 || index >= openTables.Count()) return;
  OpenTableRecord& t = openTables[index];
  const bool skat = gameKind == 0;
  for (int s = 0; s < kMaxSessionSeats; ++s) {
    t.ready[s] = 0;
    t.passed[s] = 0;
    t.continued[s] = skat ? 0 : 1;
  }
  t.allPassed = 0;
  t.gameDeclared = 0;
  t.waiting = 0;
  t.phase = kPhaseBidding;
  t.declarerMark = -1;
  const std::int16_t dealer = t.controller != nullptr ? t.controller->Dealer() : 0;
  // The bidding opens with the middlehand, two seats after the dealer.
  const std::int16_t turn = static_cast<std::int16_t>((dealer + 2) % 3);
  for (int s = 0; s < SeatsPerRow(); ++s) {
    if (t.computerSeats[s] != 0) continue;
    std::int16_t flags = 0;
    if (s == turn) flags |= kTurnBit;
    if (hoffnungslaufRunning != 0) flags |= kHoffnungslaufBit;
    if (newDeal) flags |= kNewDealBit;
    NotifyTableState(t.participants[s], index, flags);
  }
}

void GameSession::UpdateTables(int from) {
  for (int t = std::max(from, 0); t < openTables.Count(); ++t) UpdateTable(t, true);
}

// ---- Seat operations.

void GameSession::RemoveParticipant(std::int32_t p) {
  const int index = FindTableOfParticipant(p);
  if (started != 0 && index >= 0) {
    OpenTableRecord& t = openTables[index];
    const std::int16_t seat = SeatOfParticipant(p, t);
    if (t.controller != nullptr && !t.controller->IsGameDecided() && t.phase == kPhaseCardPlay)
      t.controller->EndGameByClaim(seat);
    if (t.phase != kPhasePairingFinished) {
      for (int s = 0; s < SeatsPerRow(); ++s) {
        if (s == seat || t.computerSeats[s] != 0) continue;
        const std::int32_t other = t.participants[s];
        NotifySeatLeft(other, p, static_cast<std::int16_t>(s));
        // Kept as the table has always done it: the other humans of the table leave the session too.
        RemoveParticipantRecord(other);
      }
      if (mode == kPlainTable) BookFinishedTable(openTables[index]);
    }
    CloseTable(index);
  }
  RemoveParticipantRecord(p);
}

void GameSession::SessionCommand(std::int32_t p, std::int16_t kind, std::int32_t data, bool fromNetwork,
                                 const std::string& text) {
  const int table = FindTableOfParticipant(p);
  switch (kind) {
    case kCommandLeaveTable:
      if (table >= 0) {
        openTables[table].waiting = 0;
        MarkSeatLeft(table, p);
      }
      if (started != 0 && data == 1) {
        if (mode == kPlainTable) {
          if (openTables.Count() > 0 && TableMayClose(0)) CloseTable(0);
          if (openTables.Count() == 0) {
            ResetSession();
            Start(true);
          }
        } else {
          const int before = openTables.Count();
          AssignTables(p);
          for (int t = before; t < openTables.Count(); ++t) UpdateTable(t, true);
        }
      }
      break;
    case kCommandNextGameDay:
      NextGameDayCommand(p);
      break;
    case kCommandText:
      if (table >= 0) {
        const OpenTableRecord& t = openTables[table];
        for (int s = 0; s < SeatsPerRow(); ++s)
          if (t.computerSeats[s] == 0) NotifyMessage(t.participants[s], kMessageChat, 0, text);
      } else {
        for (std::int32_t h = 0; h < humanCount; ++h) NotifyMessage(h, kMessageChat, 0, text);
      }
      break;
    default:
      break;
  }
}

// ---- Relays of the own seat.

void GameSession::SendSessionCommand(std::int16_t kind, std::int32_t data, const std::string& text) {
  if (HostFlag) {
    SessionCommand(ownSeat, kind, data, false, text);
    return;
  }
  if (transport != nullptr) transport->SendSessionCommand(ownSeat, kind, data);
}

void GameSession::SendLeave() {
  if (HostFlag || (settings != nullptr && settings->serverMode != 0)) {
    RemoveParticipant(ownSeat);
    return;
  }
  RestoreOwnSettings();
  if (transport != nullptr) transport->SendLeave(ownSeat);
}
