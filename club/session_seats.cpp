// The seat operations of the hosted tables, the session commands, and the notifications of the seats:
// the own seat through its handlers and table view, a remote seat through the transport.
//
// The seat operations come from the own table view and, on the club server, from peers: each one checks
// that the table is in the phase it belongs to and that the seat may do it, and refuses anything else
// without changing the table or telling anybody.
#include <algorithm>
#include <cstring>

#include "club/game_session.h"
#include "frame/blocks.h"
#include "frame/frame_values.h"
#include "frame/session_state.h"
#include "frame/strings.h"
#include "world/pub_world.h"

namespace {

constexpr std::int32_t kTextServerEnded = 278;
constexpr std::int32_t kTextLeftServer = 279;
constexpr int kCupNoPairingEvent = 1510;

}  // namespace

// A number without a participant record counts as not the own one.
bool GameSession::IsOwnParticipant(std::int32_t p) const {
  const int r = FindParticipantRecord(p);
  return r >= 0 && participantList[r].localMark == 1;
}

// ---- Notifications.

namespace {

// Runs one of the two callbacks: own for a record with local mark 1, remote with the record's
// connection for the others. Both run before Tell returns, which is why the callers may capture
// their arguments by reference.
template <class Own, class Remote>
void Tell(const GameSession& session, std::int32_t p, Own own, Remote remote) {
  const int r = session.FindParticipantRecord(p);
  // A participant whose record is already gone is passed over silently, so callers need not check
  // first.
  if (r < 0) return;
  if (session.participantList[r].localMark == 1) {
    own();
    return;
  }
  remote(session.participantList[r].connection);
}

}  // namespace

void GameSession::NotifyMessage(std::int32_t p, std::int16_t kind, std::int32_t data, const std::string& text) {
  Tell(*this, p, [&] { ShowOwnMessage(kind, data, text); },
       [&](std::int32_t c) { transport->NotifyMessage(c, kind, data, text); });
}

void GameSession::NotifySeatLeft(std::int32_t p, std::int32_t leaver, std::int16_t seat) {
  Tell(*this, p, [&] { ShowOwnSeatLeft(leaver, seat); },
       [&](std::int32_t c) { transport->NotifySeatLeft(c, leaver, seat); });
}

void GameSession::NotifyTableState(std::int32_t p, int table, std::int16_t flags) {
  Tell(*this, p, [&] { ShowOwnTableState(table, flags); }, [&](std::int32_t c) { transport->NotifyTableState(c); });
}

void GameSession::NotifyGameResult(std::int32_t p, const SessionGameResult& result) {
  Tell(*this, p, [&] { if (tableView != nullptr) tableView->RelayedGameResult(result); },
       [&](std::int32_t c) { transport->NotifyGameResult(c, result.declarer); });
}

void GameSession::NotifyPairingEnded(std::int32_t p) {
  Tell(*this, p, [&] { if (tableView != nullptr) tableView->RelayedPairingEnd(); },
       [&](std::int32_t c) { transport->NotifyPairingEnded(c); });
}

void GameSession::NotifyTrickWinner(std::int32_t p, std::int16_t seat) {
  Tell(*this, p, [&] { if (tableView != nullptr) tableView->RelayedTrickLead(seat); },
       [&](std::int32_t c) { transport->NotifyTrickWinner(c, seat); });
}

void GameSession::NotifyGiveUp(std::int32_t p, std::int16_t seat, std::int16_t flag) {
  Tell(*this, p, [&] { if (tableView != nullptr) tableView->RelayedGiveUp(seat, flag); },
       [&](std::int32_t c) { transport->NotifyGiveUp(c, seat, flag); });
}

void GameSession::NotifyDeclaration(std::int32_t p, std::int16_t seat, std::int16_t word, std::int16_t card1,
                                    std::int16_t card2) {
  Tell(*this, p, [&] { if (tableView != nullptr) tableView->RelayedDeclaration(seat, word, card1, card2); },
       [&](std::int32_t c) { transport->NotifyDeclaration(c, seat); });
}

void GameSession::NotifyCardPlayed(std::int32_t p, std::int16_t seat, std::int16_t card) {
  Tell(*this, p, [&] { if (tableView != nullptr) tableView->RelayedCard(seat, card); },
       [&](std::int32_t c) { transport->NotifyCardPlayed(c, seat, card); });
}

void GameSession::NotifyContinue(std::int32_t p) {
  Tell(*this, p, [&] { if (tableView != nullptr) tableView->RelayedContinue(); },
       [&](std::int32_t c) { transport->NotifyContinue(c); });
}

void GameSession::NotifyBid(std::int32_t p, std::int16_t seat, std::int16_t value) {
  Tell(*this, p,
       [&] {
         if (tableView == nullptr) return;
         // RelayedHoldOrPass receives true for kBidHold and false for kBidNext; other values go to
         // RelayedBid.
         if (value == kBidNext || value == kBidHold)
           tableView->RelayedHoldOrPass(seat, value == kBidHold);
         else
           tableView->RelayedBid(seat, value);
       },
       [&](std::int32_t c) { transport->NotifyBid(c, seat, value); });
}

// ---- The own seat's handlers.

void GameSession::ShowOwnMessage(std::int16_t kind, std::int32_t data, const std::string& text) {
  // Only kMessageText goes on below the switch, where data is the number of a text; in the other
  // cases data has a meaning of its own or the message is dropped.
  switch (kind) {
    case kMessageAnswer:
      // Undoes the packing of AnswerClaim: the low three bits hold the answer, the bits from 8 up
      // the relative seat. A yes from relative seat 2 arrives as 513, and 513 & 7 is 1, 513 >> 8
      // is 2.
      if (tableView != nullptr) tableView->RelayedFinishGame((data & 7) == 1, static_cast<std::int16_t>(data >> 8));
      return;
    case kMessageText:
      break;
    case kMessageKontraRe:
      if (tableView != nullptr) tableView->RelayedKontra(static_cast<std::int16_t>(data));
      return;
    default:
      return;
  }
  if (data == kTextCupOver) {
    // The final is the first entry of the schedule: its three finalists by their places.
    void* block = nullptr;
    QuerySchedule(ownSeat, block, 5);
    if (block == nullptr) return;
    const auto* image = static_cast<const std::uint8_t*>(block);
    if (ReadScheduleHeader(image).entries < 1) {
      FreeBlock(block);
      return;
    }
    // The entry is a copy, so the block can be freed at once; image must not be used after that.
    const ScheduleEntry final = ReadScheduleEntry(image + kScheduleHeaderSize);
    FreeBlock(block);
    const bool byRating = PerformanceRating();
    std::int16_t places[3];
    std::string names[3];
    // 255 stays when the own name is not among the three finalists.
    std::int16_t own = 255;
    const std::string ownName = NameOf(ownSeat);
    for (int s = 0; s < 3; ++s) {
      places[s] = byRating ? final.placesByRating[s] : final.placesByPoints[s];
      names[s] = final.names[s];
      // Stored places count upwards to the best, the result counts from the winner: place 2
      // becomes 0 and place 0 becomes 2. A computer seat is never taken for the own player, even
      // with the same name.
      if (final.computerSeats[s] == 0 && names[s] == ownName) own = static_cast<std::int16_t>(2 - places[s]);
    }
    if (tableView != nullptr) {
      tableView->CountFinalPlace(own, true);
      tableView->ShowFinalRanking(places, names, 8);
    }
    return;
  }
  if (data == kTextLeagueOver) {
    std::string names[3];
    std::int16_t own = -1;
    // The position in the standings is the rank, 0 for the leader. The loop runs on past the three
    // named rows to find the own rank, which stays -1 if the own participant has no row. With
    // fewer than three rows the remaining names are empty.
    for (int i = 0; i < standings.Count(); ++i) {
      if (i < 3) names[i] = NameOf(standings[i].participant);
      if (standings[i].participant == ownSeat) own = static_cast<std::int16_t>(i);
    }
    if (tableView != nullptr) {
      tableView->CountFinalPlace(own, false);
      tableView->ShowEndDialog(names, 2);
    }
    return;
  }
  // The event is signalled in addition to the alert, and before it.
  if (data == kTextNoPairing || data == 174) SignalGameEvent(kCupNoPairingEvent, -1);
  ShowStopAlert(kSessionTextList, data);
}

// A leaver of -1 stands for the server itself: the client drops its network state, closes the
// window and returns to a plain table. Any other number is a participant whose departure closes
// the own table window too.
void GameSession::ShowOwnSeatLeft(std::int32_t leaver, std::int16_t seat) {
  if (tableView == nullptr || !tableView->HasTableWindow()) return;
  if (leaver == -1) {
    // The host is the server, so the end of the server is no news to it.
    if (HostFlag) return;
    ShowStopAlert(kSessionTextList, kTextServerEnded);
    ClientMode = false;
    NetworkTableActive = false;
    tableView->CloseTableWindow();
    mode = kPlainTable;
    return;
  }
  // The seat's name is asked of the table view while its window is still open.
  ShowNoteAlert(kSessionTextList, kTextLeftServer, tableView->SeatName(seat));
  // The host stays host and only gives up its own participant number; a client leaves client mode
  // altogether.
  if (HostFlag) {
    ownSeat = -1;
  } else {
    ClientMode = false;
    NetworkTableActive = false;
  }
  tableView->CloseTableWindow();
}

// Turns the table so that the own participant sits at place 0 of the view. Nothing is shown if the
// own participant does not sit at this table or the table has no controller.
void GameSession::ShowOwnTableState(int index, std::int16_t flags) {
  if (tableView == nullptr || index < 0 || index >= openTables.Count()) return;
  const OpenTableRecord& t = openTables[index];
  const std::int16_t own = SeatOfParticipant(ownSeat, t);
  if (own < 0 || t.controller == nullptr) return;
  SessionTableState state;
  state.flags = flags;
  if (SeatsPerRow() == 4) {
    // A table of four is played at the own view itself: it learns who sits at it, from its own seat on.
    state.seats = 4;
    // With the own seat at 2 the names come from seats 2, 3, 0 and 1.
    for (int s = 0; s < 4; ++s) state.names[s] = NameOf(t.participants[(own + s) % 4]);
    tableView->ShowTableState(state);
    Frame().RefreshResultWindows();
    return;
  }
  std::uint8_t deck[32];
  t.controller->Deal(deck);
  // The deck holds ten cards for each seat in turn, then two more. With the own seat at 1, cards
  // 10 to 19 move to the front, 20 to 29 follow, and 0 to 9 come last.
  for (int s = 0; s < 3; ++s) {
    const int from = (own + s) % 3;
    std::memcpy(state.deck + 10 * s, deck + 10 * from, 10);
  }
  // The last two cards belong to no seat and keep their places.
  state.deck[30] = deck[30];
  state.deck[31] = deck[31];
  for (int s = 0; s < 3; ++s) state.names[s] = NameOf(t.participants[(own + s) % 3]);
  state.dealer = RelativeSeat(t.controller->Dealer(), own);
  state.bidValue = t.controller->CurrentBid();
  tableView->ShowTableState(state);
  Frame().RefreshResultWindows();
}

// Puts the table's record back to the start of the bidding and then tells each human seat. The
// reset comes first because the own seat's handler runs inside NotifyTableState and reads this
// record. newDeal only sets a flag for the receivers; no cards are dealt here.
void GameSession::UpdateTable(int index, bool newDeal) {
  if (index < 0 || index >= openTables.Count()) return;
  OpenTableRecord& t = openTables[index];
  const bool skat = gameKind == 0;
  for (int s = 0; s < kMaxSessionSeats; ++s) {
    t.ready[s] = 0;
    t.passed[s] = 0;
    // Outside Skat the seats start as having continued, so none of them is waited for.
    t.continued[s] = skat ? 0 : 1;
  }
  t.allPassed = 0;
  t.gameDeclared = 0;
  t.waiting = 0;
  t.phase = kPhaseBidding;
  t.declarerMark = -1;
  t.spare1 = t.spare2 = 0;
  const std::int16_t dealer = t.controller != nullptr ? t.controller->Dealer() : 0;
  for (int s = 0; s < SeatsPerRow(); ++s) {
    if (t.computerSeats[s] != 0) continue;
    // With the dealer at seat 1, a Skat table gives the turn bit to seats 0 and 2, a table of four
    // only to seat 2.
    std::int16_t flags = 0;
    // At a Skat table the turn is the forehand's and the middlehand's, who open the bidding: their
    // tables follow the relayed bids and ask their humans in turn; the dealer waits for the second round
    // and opens its own controls then. At a table of four the seat after the dealer opens the round.
    if (skat ? s != dealer : s == (dealer + 1) % 4) flags |= kStateTurnBit;
    if (hoffnungslaufRunning != 0) flags |= kStateHoffnungslaufBit;
    if (newDeal) flags |= kStateNewDealBit;
    NotifyTableState(t.participants[s], index, flags);
  }
}

// A negative start means from the first table on.
void GameSession::UpdateTables(int from) {
  for (int t = std::max(from, 0); t < openTables.Count(); ++t) UpdateTable(t, true);
}

// ---- Seat operations.

void GameSession::NewGame(std::int32_t p, bool flag) {
  const int index = FindTableOfParticipant(p);
  if (index < 0) return;
  OpenTableRecord& t = openTables[index];
  const std::int16_t seat = SeatOfParticipant(p, t);
  if (seat < 0 || t.controller == nullptr || t.phase == kPhasePairingFinished) return;
  SessionTable& table = *t.controller;
  // The order of the tests matters: a game without a record gets one, a decided game only gets its
  // mark, and only a game still running is ended, early or by a claim depending on the flag.
  if (!table.GameRecordBegun()) {
    table.BeginGameRecord(seat, false);
  } else if (table.IsGameDecided()) {
    t.declarerMark = seat;
  } else if (flag) {
    table.EndGameEarly(seat);
  } else if (table.EndGameByClaim(seat)) {
    // The offset keeps a claimed end apart from the plain seat number set for a decided game. The
    // mark is left as it was if the table refuses the claim.
    t.declarerMark = static_cast<std::int16_t>(kGivenUpMark + seat);
  }
  t.phase = kPhaseGameEnd;
  t.waiting = 0;
  t.continued[seat] = 1;
  // The other humans are marked as having continued, so the table does not wait for them, and each
  // hears the seat as counted from its own.
  for (int s = 0; s < 3; ++s) {
    if (s == seat || t.computerSeats[s] != 0) continue;
    t.continued[s] = 1;
    NotifyGiveUp(t.participants[s], RelativeSeat(seat, static_cast<std::int16_t>(s)), flag ? 1 : 0);
  }
}

// Before the session starts, or without a table, only the participant's record goes. Otherwise the
// running game is ended, the table booked and closed, and the record removed last.
void GameSession::RemoveParticipant(std::int32_t p) {
  const int index = FindTableOfParticipant(p);
  if (started != 0 && index >= 0) {
    OpenTableRecord& t = openTables[index];
    const std::int16_t seat = SeatOfParticipant(p, t);
    // A game still undecided in card play is ended by a claim for the leaver's seat before anybody
    // is told.
    if (t.controller != nullptr && t.phase == kPhaseCardPlay && !t.controller->IsGameDecided())
      t.controller->EndGameByClaim(seat);
    if (t.phase != kPhasePairingFinished) {
      for (int s = 0; s < SeatsPerRow(); ++s) {
        if (s == seat || t.computerSeats[s] != 0) continue;
        // The notification needs the other's record, so it must come before the record is removed.
        const std::int32_t other = t.participants[s];
        NotifySeatLeft(other, p, static_cast<std::int16_t>(s));
        // Kept as the table has always done it: the other humans of the table leave the session too.
        RemoveParticipantRecord(other);
      }
      // Booking needs the open table and therefore precedes CloseTable.
      if (mode == kPlainTable) BookFinishedTable(openTables[index]);
    }
    CloseTable(index);
  }
  RemoveParticipantRecord(p);
}

// Handles one step of the bidding between the bidder and the seat it addresses. A computer seat
// answers at once from its own limit; a human gets the value relayed and answers with a Bid of its
// own. The third seat, if human, hears the bid and then the computer's answer. A bid addressed to
// the own seat changes the record but is told to nobody.
void GameSession::Bid(std::int32_t p, std::int16_t position, std::int16_t value) {
  if (value < kBidNext) return;
  const int index = FindTableOfParticipant(p);
  // The bidding of three seats: a position is 0 (the bidder's own seat), 1 (the next) or 2 (the one before).
  if (index < 0 || position < 0 || position > 2 || SeatsPerRow() != 3) return;
  OpenTableRecord& t = openTables[index];
  if (t.phase != kPhaseBidding || t.controller == nullptr) return;
  SessionTable& table = *t.controller;
  const std::int16_t seat = SeatOfParticipant(p, t);
  // A seat marked as left can no longer bid.
  if (seat < 0 || seat > 2 || t.left[seat] != 0) return;
  // Both codes count as a pass on this side.
  const bool pass = value == kBidHold || value == kBidPass;
  // A named value must be a ladder value above the current bid; kBidNext and a pass need no such
  // test.
  if (value != kBidNext && !pass && !table.IsLadderValueAbove(value)) return;
  // A second pass of the same seat is refused, so it is not relayed twice.
  if (pass && t.passed[seat] != 0) return;
  // Seat 2 with position 1 addresses seat (2 + 1) % 3 = 0, and the third seat is 3 - 2 - 0 = 1.
  const auto addressed = static_cast<std::int16_t>((seat + position) % 3);
  // The seat neither bidding nor addressed; none when the bidder addresses its own seat.
  const auto third = static_cast<std::int16_t>(addressed != seat ? 3 - seat - addressed : seat);

  t.waiting = 0;
  // The previous table in hand is put back at the end. There is no return in between, and an added
  // one would have to restore it too.
  const std::int16_t held = tableInHand;
  tableInHand = static_cast<std::int16_t>(index);
  std::int16_t answer = 0;
  if (addressed != seat && t.computerSeats[addressed] != 0) {
    // The computer's own bid value serves as the highest bid it goes along with.
    const std::int16_t limit = table.BidValue(addressed);
    // The bidder asks the computer for the next value. With a current bid of 18, a next value of
    // 20 and a limit of 22, the computer answers 20, which becomes the current bid, and the table
    // waits for the bidder. With a limit of 18 it passes and the bid stays at 18.
    if (value == kBidNext) {
      const std::int16_t next = table.NextBidValue(table.CurrentBid());
      if (next != 0 && next <= limit && t.passed[addressed] == 0) {
        table.SetCurrentBid(next);
        table.SetBidValue(seat, next);
        answer = next;
        t.waiting = 1;
      } else {
        answer = kBidPass;
        t.passed[addressed] = 1;
        table.SetBidValue(seat, table.CurrentBid());
      }
      NotifyBid(p, RelativeSeat(addressed, seat), answer);
    } else if (pass) {
      t.passed[seat] = 1;
    } else {
      // The bidder names a value. A limit of 20 goes along with 20 and answers kBidNext; at 22 the
      // computer answers kBidHold and is marked as passed.
      if (limit < value) {
        // If the computer had passed before, answer stays 0 and neither the bidder nor the third
        // seat hears of it again.
        if (t.passed[addressed] == 0) {
          answer = kBidHold;
          NotifyBid(p, RelativeSeat(addressed, seat), answer);
        }
        t.passed[addressed] = 1;
      } else {
        answer = kBidNext;
        NotifyBid(p, RelativeSeat(addressed, seat), answer);
      }
      table.SetBidValue(seat, value);
    }
  } else {
    if (pass) t.passed[seat] = 1;
    if (addressed != seat) NotifyBid(t.participants[addressed], RelativeSeat(seat, addressed), value);
  }
  // Only values from kFirstBid up become the current bid.
  if (value >= kFirstBid) table.SetCurrentBid(value);
  if (t.computerSeats[third] == 0 && third != seat) {
    NotifyBid(t.participants[third], RelativeSeat(seat, third), value);
    // Sent after the bid, so the third seat sees the two in the order they were made.
    if (answer != 0) NotifyBid(t.participants[third], RelativeSeat(addressed, third), answer);
  }
  tableInHand = held;
}

void GameSession::Declare(std::int32_t p, std::int16_t word, std::int16_t card1, std::int16_t card2) {
  const int index = FindTableOfParticipant(p);
  if (index < 0) return;
  OpenTableRecord& t = openTables[index];
  if (t.phase != kPhaseDeclaration || t.controller == nullptr) return;
  SessionTable& table = *t.controller;
  const std::int16_t seat = SeatOfParticipant(p, t);
  // Only the seat that the table holds as declarer may declare.
  if (seat < 0 || seat != table.Declarer() || word < 0) return;
  // Tested before the game record is begun, so that a declaration refused here leaves no record
  // behind.
  if (!table.TakesDeclaration(seat, word, card1, card2)) return;
  table.BeginGameRecord(seat, card1 == 0);
  if (!table.Declare(word, card1, card2)) return;
  std::int16_t laid1 = 0;
  std::int16_t laid2 = 0;
  // The cards passed on are the ones the table reports as laid away, not the arguments of the
  // call.
  table.LaidAwayCards(laid1, laid2);
  for (int s = 0; s < 3; ++s)
    if (s != seat && t.computerSeats[s] == 0)
      NotifyDeclaration(t.participants[s], RelativeSeat(seat, static_cast<std::int16_t>(s)), word, laid1, laid2);
  t.waiting = 0;
  t.phase = kPhaseCardPlay;
  t.gameDeclared = 0;
  // All seats count as having continued, so the first trick is not held up.
  std::fill(std::begin(t.continued), std::end(t.continued), 1);
  // Comes last, when the phase is set and the other humans know the declaration.
  table.StartTrick();
}

void GameSession::PlayCard(std::int32_t p, std::int16_t card) {
  const int index = FindTableOfParticipant(p);
  if (index < 0) return;
  OpenTableRecord& t = openTables[index];
  if (t.phase != kPhaseCardPlay || t.controller == nullptr) return;
  const std::int16_t seat = SeatOfParticipant(p, t);
  // The table itself judges the card; a refused one is not relayed and leaves the table waiting as
  // before.
  if (seat < 0 || !t.controller->PlaySeatCard(seat, card)) return;
  t.waiting = 0;
  // The next seat is told first: after a card from seat 1 the order is seat 2, then seat 0.
  for (int k = 1; k < 3; ++k) {
    const auto other = static_cast<std::int16_t>((seat + k) % 3);
    if (t.computerSeats[other] == 0) NotifyCardPlayed(t.participants[other], RelativeSeat(seat, other), card);
  }
}

// Collects the agreement of the human seats. The last one to agree releases all of them, the
// sender included; computer seats are not waited for. The marks stay set afterwards.
void GameSession::Continue(std::int32_t p) {
  const int index = FindTableOfParticipant(p);
  if (index < 0) return;
  OpenTableRecord& t = openTables[index];
  const std::int16_t seat = SeatOfParticipant(p, t);
  if (seat < 0) return;
  t.waiting = 0;
  t.continued[seat] = 1;
  for (int s = 0; s < 3; ++s)
    if (t.computerSeats[s] == 0 && t.continued[s] == 0) return;
  for (int s = 0; s < 3; ++s)
    if (t.computerSeats[s] == 0) NotifyContinue(t.participants[s]);
}

// Only marks the seat as ready, and only at the end of a game; the cards are not dealt here.
void GameSession::Redeal(std::int32_t p) {
  const int index = FindTableOfParticipant(p);
  if (index < 0) return;
  OpenTableRecord& t = openTables[index];
  const std::int16_t seat = SeatOfParticipant(p, t);
  if (seat < 0 || t.phase != kPhaseGameEnd) return;
  t.waiting = 0;
  t.ready[seat] = 1;
}

void GameSession::SayKontraOrRe(std::int32_t p, int index) {
  // SessionCommand passes a negative index for a participant without a table, which ends here.
  if (index < 0 || index >= openTables.Count()) return;
  OpenTableRecord& t = openTables[index];
  const std::int16_t seat = SeatOfParticipant(p, t);
  if (seat < 0 || t.phase != kPhaseCardPlay || t.controller == nullptr) return;
  t.controller->SayKontraOrRe(seat);
  for (int s = 0; s < 3; ++s)
    if (s != seat && t.computerSeats[s] == 0)
      NotifyMessage(t.participants[s], kMessageKontraRe, RelativeSeat(seat, static_cast<std::int16_t>(s)), {});
}

// The other humans hear the answer either way. A yes changes nothing more here; a no ends the game
// at once by a claim for the next seat.
void GameSession::AnswerClaim(std::int32_t p, int index, bool yes) {
  if (index < 0 || index >= openTables.Count()) return;
  OpenTableRecord& t = openTables[index];
  const std::int16_t seat = SeatOfParticipant(p, t);
  if (seat < 0 || t.controller == nullptr || t.phase != kPhaseCardPlay) return;
  t.controller->AnswerClaim(yes, seat);
  for (int s = 0; s < 3; ++s)
    if (s != seat && t.computerSeats[s] == 0)
      NotifyMessage(t.participants[s], kMessageAnswer,
                    (yes ? 1 : 0) + 256 * RelativeSeat(seat, static_cast<std::int16_t>(s)), {});
  if (yes) return;
  // After a no from seat 2 the claim goes to seat (2 + 1) % 3 = 0.
  const auto next = static_cast<std::int16_t>((seat + 1) % 3);
  t.declarerMark = next;
  t.controller->EndGameByClaim(next);
  t.phase = kPhaseGameEnd;
  t.waiting = 0;
  std::fill(std::begin(t.continued), std::end(t.continued), 1);
}

// Hands out a copy that the caller owns, turned by the asking seat, and returns the number of
// turns. The result is -1 without a table, and 0 with a null block when there is no list or no
// memory.
std::int16_t GameSession::QueryTableScoreList(std::int32_t p, void*& block) {
  block = nullptr;
  const int index = FindTableOfParticipant(p);
  if (index < 0) return -1;
  const OpenTableRecord& t = openTables[index];
  const std::int16_t seat = SeatOfParticipant(p, t);
  void* list = t.controller != nullptr ? t.controller->ScoreList() : nullptr;
  if (list != nullptr) {
    block = list;
    // DuplicateBlock replaces the pointer by that of the copy and reports success as -1. On
    // failure the pointer is cleared, as the caller would otherwise free the table's own list.
    if (DuplicateBlock(block) != -1) block = nullptr;
  } else if (t.pairingRow >= 0 && t.pairingRow < pairingList.Count() && pairingList[t.pairingRow].scoreList) {
    // Without a list at the controller, the one kept in the pairing row serves.
    const std::uint8_t* rowList = pairingList[t.pairingRow].scoreList;
    const std::size_t size = ScoreListSize(rowList);
    block = AllocBlock(size);
    if (block != nullptr) std::memcpy(block, rowList, size);
  }
  if (block == nullptr) return 0;
  const int turns = seat > 0 ? seat : 0;
  // Turns the copy only, so the list kept by the table or the row stays in its own order.
  if (turns > 0) Games().TurnScoreList(gameKind, block, turns);
  return static_cast<std::int16_t>(turns);
}

// The table is looked up once for all commands and may be negative; each case has to cope with
// that.
void GameSession::SessionCommand(std::int32_t p, std::int16_t kind, std::int32_t data, bool fromNetwork,
                                 const std::string& text) {
  const int table = FindTableOfParticipant(p);
  switch (kind) {
    case kCommandAnswer:
      AnswerClaim(p, table, data == 1);
      break;
    case kCommandLeaveTable:
      if (table >= 0) {
        // The leaving seat will give no more answers, so the wait is ended before it is marked as
        // left.
        openTables[table].waiting = 0;
        MarkSeatLeft(table, p);
      }
      // Data 1 asks to go on after leaving. A plain table is closed if it may be, and the session
      // starts anew only once no table is open.
      if (started != 0 && data == 1) {
        if (mode == kPlainTable) {
          if (openTables.Count() > 0 && TableMayClose(0)) CloseTable(0);
          if (openTables.Count() == 0) {
            ResetSession();
            Start(true);
          }
        } else {
          // Only tables added by AssignTables get a new deal: with two before and three after,
          // just index 2 is updated. This relies on new tables being appended.
          const int before = openTables.Count();
          AssignTables(p);
          for (int t = before; t < openTables.Count(); ++t) UpdateTable(t, true);
        }
      }
      break;
    case kCommandNextGameDay:
      NextGameDayCommand(p);
      break;
    case kCommandKontraRe:
      SayKontraOrRe(p, table);
      break;
    case kCommandText:
      // A participant at a table reaches the humans of that table, itself included. One without a
      // table reaches all human participants, numbered from 0 to humanCount - 1.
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
