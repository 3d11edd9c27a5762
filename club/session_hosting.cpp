// The hosted Skat tables on the timer: each step takes one table a step further through the bidding, the
// declaration, the card play (a trick a step), the game end and the end of its pairing. Computer seats act
// at once; at a human seat's turn the table waits for its seat operation (session_seats.cpp).
#include <algorithm>

#include "club/game_session.h"
#include "frame/frame_values.h"
#include "frame/services.h"
#include "frame/session_state.h"

namespace {

constexpr std::int16_t kBierlachsEnd = 2;
// Limits in minutes for the autosave setting. Tick clamps to them, so a setting of 0 acts as 1 and
// one of 1000 as 600.
constexpr int kAutosaveLeast = 1;
constexpr int kAutosaveMost = 600;

// The bidding's two rounds: the middlehand bids to the forehand, then the dealer to the survivor.
struct BiddingTurn {
  std::int16_t bidder = -1;    // -1: no round left
  std::int16_t answerer = -1;
};

// Seats follow the dealer: with dealer 0, forehand is 1 and middlehand 2. While neither has
// passed, middlehand bids to forehand; once one has, the dealer bids to the other. When the dealer
// or that survivor is out as well, the bidder comes back as -1 and the bidding is over.
BiddingTurn CurrentTurn(const OpenTableRecord& t, std::int16_t dealer) {
  const auto forehand = static_cast<std::int16_t>((dealer + 1) % 3);
  const auto middlehand = static_cast<std::int16_t>((dealer + 2) % 3);
  if (t.passed[middlehand] == 0 && t.passed[forehand] == 0) return {middlehand, forehand};
  const std::int16_t survivor = t.passed[middlehand] != 0 ? forehand : middlehand;
  if (t.passed[dealer] == 0 && t.passed[survivor] == 0 && survivor != dealer) return {dealer, survivor};
  return {};
}

}  // namespace

void GameSession::Tick() {
  if (nameList.Count() == 0) return;
  if (humanCount > 1 || (settings != nullptr && settings->remoteTable != 0)) GameChanged = true;
  const std::int32_t now = static_cast<std::int32_t>(Services().Milliseconds() / 1000);
  if (settings != nullptr && settings->autosaveOn != 0) {
    const int minutes = std::clamp<int>(settings->autosaveMinutes, kAutosaveLeast, kAutosaveMost);
    // The whole minutes must exceed the setting: at a setting of 1, 119 seconds give 1 and do
    // nothing, 120 give 2 and save. The time is noted before the save, so the next attempt waits a
    // full interval however this one turns out.
    if ((now - lastSaveTime) / 60 > minutes) {
      lastSaveTime = now;
      Frame().SaveCurrentGame();
      return;
    }
  }
  // Two turns a call, each stepping or skipping the table at the cursor. With a single open table
  // the cursor wraps and that table gets both turns, unless the first one closes it.
  for (int step = 0; step < 2; ++step) {
    if (stepCursor < 0 || stepCursor >= openTables.Count()) stepCursor = 0;
    if (openTables.Count() == 0) return;
    const int t = stepCursor;
    const bool ownHere = tableView != nullptr && FindTableOfParticipant(ownSeat) == t;
    // tableInHand is set only for the length of a step, so a Tick reached from inside that step
    // passes over the table instead of entering it twice. The table the local player sits at also
    // rests while sounds are playing.
    if (tableInHand == t || (Frame().SoundBusyCount() > 0 && ownHere)) {
      ++stepCursor;
      continue;
    }
    tableInHand = static_cast<std::int16_t>(t);
    const bool mayClose = StepSkatTable(t);
    tableInHand = -1;
    // After a close the cursor stays where it is, because removing a record from a SessionList
    // moves the next one down to the same index.
    if (mayClose)
      CloseTable(t);
    else
      ++stepCursor;
  }
}

// A human's turn is held by waiting: the phase sets it and returns, and later steps return at once
// until it is cleared. Only the finished phase looks past it and checks who has left. True comes
// back only when no human is left at a finished pairing, and Tick then closes the table.
bool GameSession::StepSkatTable(int index) {
  if (index < 0 || index >= openTables.Count()) return false;
  OpenTableRecord& t = openTables[index];
  if (t.controller == nullptr) return false;
  SessionTable& table = *t.controller;
  auto human = [&t](int s) { return t.computerSeats[s] == 0; };
  // Every seat but the one given that is a human is told.
  auto tellOthers = [&](std::int16_t about, auto&& tell) {
    for (int s = 0; s < 3; ++s)
      if (s != about && human(s)) tell(t.participants[s], RelativeSeat(about, static_cast<std::int16_t>(s)));
  };
  auto everyoneContinued = [&] {
    // Computer seats are not asked, so a table without humans always counts as continued.
    for (int s = 0; s < 3; ++s)
      if (human(s) && t.continued[s] == 0) return false;
    return true;
  };

  switch (t.phase) {
    case kPhaseBidding: {
      if (t.waiting != 0) return false;
      const std::int16_t dealer = table.Dealer();
      const BiddingTurn turn = CurrentTurn(t, dealer);
      if (turn.bidder >= 0) {
        const std::int16_t b = turn.bidder;
        const std::int16_t a = turn.answerer;
        if (human(b)) {
          t.waiting = 1;  // the bidder's seat bids or passes
          return false;
        }
        const std::int16_t next = table.NextBidValue(table.CurrentBid());
        // A computer bidder goes only as far as its own BidValue: with a limit of 20 and 22 as the
        // next value it passes. A next value of 0 makes it pass too.
        if (next == 0 || next > table.BidValue(b)) {
          t.passed[b] = 1;
          tellOthers(b, [&](std::int32_t p, std::int16_t rel) { NotifyBid(p, rel, kBidPass); });
          return false;
        }
        table.SetCurrentBid(next);
        tellOthers(b, [&](std::int32_t p, std::int16_t rel) { NotifyBid(p, rel, next); });
        if (human(a)) {
          t.waiting = 1;  // the answerer holds (asks for the next value) or passes
          return false;
        }
        const bool holds = table.BidValue(a) >= next;
        if (!holds) t.passed[a] = 1;
        tellOthers(a, [&](std::int32_t p, std::int16_t rel) { NotifyBid(p, rel, holds ? kBidNext : kBidHold); });
        return false;
      }
      // The rounds are over: the seat left over plays, or nobody does.
      std::int16_t left = -1;
      for (int s = 0; s < 3; ++s)
        if (t.passed[s] == 0) left = static_cast<std::int16_t>(s);
      // The bid is still below kFirstBid when the other two passed without naming a value. The
      // seat left over must then take the game at the first value or pass as well, which leaves
      // nobody to play.
      if (left >= 0 && table.CurrentBid() < kFirstBid) {
        if (human(left)) {
          t.waiting = 1;  // it takes the Skat at 18 or passes
          return false;
        }
        if (table.BidValue(left) >= kFirstBid) {
          table.SetCurrentBid(kFirstBid);
          tellOthers(left, [&](std::int32_t p, std::int16_t rel) { NotifyBid(p, rel, kFirstBid); });
        } else {
          t.passed[left] = 1;
          tellOthers(left, [&](std::int32_t p, std::int16_t rel) { NotifyBid(p, rel, kBidPass); });
          left = -1;
        }
      }
      table.BeginGameRecord(left >= 0 ? left : 255, false);
      t.phase = kPhaseDeclaration;
      return false;
    }

    case kPhaseDeclaration: {
      if (t.waiting != 0) return false;
      const bool allPassed = table.CurrentBid() < kFirstBid;
      // When all have passed, the game record was begun with 255 instead of a seat, so 0 serves as
      // an index in range until the declarer is read again after Declare.
      std::int16_t declarer = allPassed ? 0 : table.Declarer();
      if (!allPassed && human(declarer)) {
        t.waiting = 1;  // the human declares through its seat operation
        return false;
      }
      const bool ramsch = settings != nullptr && settings->skatRamsch != 0;
      if (allPassed && !ramsch) {
        t.allPassed = 1;
        t.phase = kPhaseGameEnd;
        return false;
      }
      if (!table.Declare(-1, 0, 0)) {
        // The computer declarer finds no game for its bid: it gives the game up.
        NewGame(t.participants[declarer], false);
        t.gameDeclared = 1;
        // One number carries two facts: the seat is added to kGivenUpMark, and the game end
        // recognizes a given-up game by a mark of at least kGivenUpMark.
        t.declarerMark = static_cast<std::int16_t>(kGivenUpMark + declarer);
        t.phase = kPhaseGameEnd;
        return false;
      }
      std::int16_t laid1 = 0;
      std::int16_t laid2 = 0;
      table.LaidAwayCards(laid1, laid2);
      const std::int16_t word = table.DeclarationWord();
      declarer = table.Declarer();
      // A Ramsch has no declarer: every human seat hears of it.
      for (int s = 0; s < 3; ++s)
        if (human(s) && (allPassed || s != declarer))
          NotifyDeclaration(t.participants[s], RelativeSeat(declarer, static_cast<std::int16_t>(s)), word, laid1,
                            laid2);
      t.phase = kPhaseCardPlay;
      // The first trick has no earlier one to confirm, so it starts without waiting. Each
      // completed trick sets these back to 0, and the next step then waits for the humans.
      std::fill(std::begin(t.continued), std::end(t.continued), 1);
      table.StartTrick();
      return false;
    }

    case kPhaseCardPlay: {
      if (t.waiting != 0) return false;
      const bool ownHere = SeatOfParticipant(ownSeat, t) >= 0;
      if (ownHere && Frame().SoundBusyCount() > 0) return false;
      if (!everyoneContinued()) return false;
      std::int16_t seat = table.Leader();
      for (int i = 0; i < 3; ++i, seat = static_cast<std::int16_t>((seat + 1) % 3)) {
        // Seats whose card already lies are skipped, so a trick can be taken up again after a
        // human's card. With leader 2 the order is 2, 0, 1: if only seat 0 is human, one step
        // plays 2 and stops, and a later one goes on with 1.
        if (table.TrickCard(seat) != 0) continue;
        if (human(seat)) {
          t.waiting = 1;
          return false;
        }
        std::int16_t card = table.PlayComputerSeat(seat);
        if (card == 0) {
          // The seat's player gave no card: its first legal card keeps the trick whole.
          ++simulationMisses;
          for (std::int16_t c = 1; c <= 32 && card == 0; ++c)
            if (table.PlaySeatCard(seat, c)) card = c;
        }
        tellOthers(seat, [&](std::int32_t p, std::int16_t rel) { NotifyCardPlayed(p, rel, card); });
      }
      const std::int16_t winner = table.CompleteTrick();
      std::fill(std::begin(t.continued), std::end(t.continued), 0);
      for (int s = 0; s < 3; ++s)
        if (human(s)) NotifyTrickWinner(t.participants[s], RelativeSeat(winner, static_cast<std::int16_t>(s)));
      if (table.IsGameDecided()) {
        t.phase = kPhaseGameEnd;
        bool anyHuman = false;
        for (int s = 0; s < 3; ++s) anyHuman = anyHuman || human(s);
        // At a table of computers nobody would clear the wait, so the game end must go on by
        // itself.
        t.waiting = anyHuman ? 1 : 0;
      } else {
        table.StartTrick();
      }
      return false;
    }

    case kPhaseGameEnd: {
      if (t.waiting != 0) return false;
      if (t.allPassed != 0 && !table.GameScored()) {
        table.AllPassed();
        // A deal that everyone passed has no trick or result to confirm, so all seats count as
        // ready and nothing is waited for.
        for (int s = 0; s < 3; ++s) t.ready[s] = t.continued[s] = 1;
      }
      if (!everyoneContinued()) return false;
      // This phase is stepped again for as long as a human is not ready; without the test the same
      // game would be scored at each of those steps.
      if (!table.GameScored()) {
        table.ScoreGame(t.declarerMark >= kGivenUpMark);
        SessionGameResult result;
        if (table.LastGameResult(result)) {
          // Only the local copy that the seats are told changes sign: a value of 20 is told as
          // -20.
          if (settings != nullptr && settings->gameEndMode == kBierlachsEnd) result.value = static_cast<std::int16_t>(-result.value);
          for (int s = 0; s < 3; ++s) {
            if (!human(s)) continue;
            SessionGameResult told = result;
            told.declarer = RelativeSeat(result.declarer, static_cast<std::int16_t>(s));
            NotifyGameResult(t.participants[s], told);
          }
        }
      }
      for (int s = 0; s < 3; ++s)
        if (human(s) && t.ready[s] == 0) return false;
      bool ended = false;
      // Any other mode leaves ended false, and the table deals on.
      if (mode == kPlainTable)
        ended = IsPairingEnded(table.ScoreList());
      else if (mode == kLeague || mode == kCup)
        ended = table.ScoreListGames() >= gamesPerPairing;
      if (!ended) {
        table.NewDeal();
        UpdateTable(index, true);
        return false;
      }
      t.phase = kPhasePairingFinished;
      t.waiting = 1;
      // Booking can hand the score list over to the pairing row and leave the table without one,
      // so it must come after the end test above, which reads that list.
      BookFinishedTable(t);
      for (int s = 0; s < 3; ++s)
        if (human(s)) NotifyPairingEnded(t.participants[s]);
      if (SeatOfParticipant(ownSeat, t) < 0) Frame().RefreshResultWindows();
      return false;
    }

    case kPhasePairingFinished:
      for (int s = 0; s < 3; ++s)
        if (human(s) && t.left[s] == 0) {
          t.waiting = 1;
          return false;
        }
      return true;

    default:
      return false;
  }
}
