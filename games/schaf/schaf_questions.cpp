// The questions before the first trick: the seats' answers and game kinds, the first bidder, the called
// As, one step of the question sequence by phase, and the game that the answers settle.
#include <algorithm>

#include "frame/settings_records.h"
#include "frame/strings.h"
#include "games/schaf/schaf_table_controller.h"

namespace {

// "Stock" (answer 3) passes as "Nein" does: the seat does not play.
bool HasPassed(std::int16_t answer) { return answer == kSchafPasses || answer == kSchafNo; }

}  // namespace

// Orders games for the bidding: the lower number wins. The lowest set bit below the Tout picks the
// rank, and a game without Tout gets 30 more. Bit 2 gives 15 as a Tout and 45 without. The weakest
// plain game is 28 + 30 = 58, so it still beats the 60 of no game.
int SchafKindRank(std::int32_t kind) {
  static constexpr int kRankOfBit[15] = {28, 25, 15, 16, 17, 23, 24, 26, 20, 19, 21, 18, 22, 3, 2};
  const std::int32_t plain = kind & ~kKindTout;
  if (plain == 0) return 60;
  int bit = 0;
  while (bit < 31 && ((plain >> bit) & 1) == 0) ++bit;
  // Sie (bit 17) and any bit above the table rank first among the games without the Tout bit: above every
  // plain game, below the Toutes (the game list offers "Sie" only while no Tout was declared).
  const int rank = bit < 15 ? kRankOfBit[bit] : 1;
  return rank + ((kind & kKindTout) != 0 ? 0 : 30);
}

std::int16_t SchafTableController::AnswerOf(std::int16_t seat) { return IsSeat(seat) ? answers[seat] : 0; }

// Stores an answer together with what follows from it: the stake bit, the first bidder, the phase
// of the declaration and the other seats' passes. Writing to answers directly skips all that,
// which some callers here do on purpose to make a seat pass.
void SchafTableController::SetAnswer(std::int16_t seat, std::uint8_t answer) {
  if (engine == nullptr || !IsSeat(seat)) return;
  // "Stock": the seat puts a stake into the pot that a won Rufspiel takes; it goes in, paid by the seat,
  // when the game is booked.
  std::int16_t& stockSeats = Schaf()->state.stockSeats;
  // One bit for each seat, so seat 2 sets 4. Answering again cannot put a second stake in.
  if (answer == kSchafNo) stockSeats = static_cast<std::int16_t>(stockSeats | (1 << seat));
  answers[seat] = answer;
  if (answer == kSchafPasses) return;
  // Only the first seat that says it plays is kept. A later one replaces it through
  // MoveFirstBidder, not here.
  if (firstBidder == -1 && answer == kSchafPlays) firstBidder = seat;
  if (answer != kSchafAnswer4) engine->image.seatDeclarations[seat] = phase;
  // A compulsory solo ends the bidding for the others, whatever they answered before.
  if (answer == kSchafCompulsory)
    for (std::int16_t s = 0; s < kFourSeats; ++s)
      if (s != seat) answers[s] = kSchafPasses;
}

// Does nothing while nobody has bid. The old bidder is made to pass before the new one is set, so
// a seat that already was the first bidder ends up playing again, not passed.
void SchafTableController::MoveFirstBidder(std::int16_t seat) {
  if (firstBidder >= 0 && IsSeat(static_cast<std::int16_t>(firstBidder)))
    answers[firstBidder] = kSchafPasses;
  if (firstBidder >= 0) {
    firstBidder = seat;
    SetAnswer(seat, kSchafPlays);
  }
}

std::int32_t SchafTableController::SeatGameKind(std::int16_t seat) {
  std::int16_t trump = 0;
  return SeatGameKind(seat, trump);
}

// Gives the game a seat has at this point of the questions. For the human it follows from the
// answer and the phase; for a computer seat it comes from the engine's evaluation. Asking a
// computer seat in the play phase also records its answer, so the call has an effect and the order
// of the seats matters.
std::int32_t SchafTableController::SeatGameKind(std::int16_t seat, std::int16_t& trump) {
  trump = 0;
  if (engine == nullptr || !IsSeat(seat)) return 0;
  EngineSeatBlock& block = engine->image.seats[seat];
  // The hand is evaluated only while the seat has made no choice. Clearing this word, as
  // SuggestSeatKind does, forces a new evaluation.
  if (block.row[kRowChoiceMade] == 0) {
    SetEngineSeat(Forehand());
    engine->EvaluateGameKinds(seat, block, false);
  }
  // Once SettleGame has set kindSettled, the human's kind is read from the engine block like any
  // other seat's.
  if (IsHumanSeat(seat) && kindSettled == 0) {
    switch (phase) {
      case kSchafPhasePlay:
        // The human has said only that it plays, not what, so the word returned here is an answer
        // constant and not a game.
        return answers[seat] == kSchafPlays ? kSchafAnswer4 : 0;
      case kSchafPhaseCompulsory:
        return answers[seat] == kSchafAnswer4 ? kSchafAnswer4 : kKindSoloistLeads | kKindSuitSolo;
      case kSchafPhaseDeclare:
      case kSchafPhaseSettled:
        trump = static_cast<std::int16_t>(humanKind.trumpSuit);
        return answers[seat] == kSchafDeclared ? humanKind.flags : 0;
      default:
        return 0;
    }
  }
  const GameKindRecord kind = block.Kind();
  // A computer seat is answered for once, while it has not been asked. A Rufspiel is bid only if
  // nobody bid before it; a weaker solo or no game passes unless the Sie bit is set. If seat 1 bid
  // first, seat 2 passes with a Rufspiel but still plays a pure suit solo.
  if (phase == kSchafPhasePlay && answers[seat] == kSchafNotAsked && !IsHumanSeat(seat)) {
    const std::int32_t masked = kind.flags & kFourPlayerKindMask;
    std::uint8_t answer = kSchafPlays;
    if (masked == kKindRufspiel)
      answer = firstBidder == -1 ? kSchafPlays : kSchafPasses;
    else if (masked < kKindPureSuitSolo && (kind.flags & kKindSie) == 0)
      answer = kSchafPasses;
    SetAnswer(seat, answer);
  }
  trump = static_cast<std::int16_t>(kind.trumpSuit);
  return kind.flags;
}

void SchafTableController::SuggestSeatKind(std::int16_t seat, GameKindRecord& kind, SchafBidEntry& call) {
  kind = GameKindRecord{};
  call = SchafBidEntry{};
  if (engine == nullptr || !IsSeat(seat)) return;
  EngineSeatBlock& block = engine->image.seats[seat];
  const std::uint8_t computer = computerFlags[seat];
  // Asked as a computer seat would be, without recording an answer.
  const std::int16_t answer = answers[seat];
  // The seat is marked as a computer's and its choice cleared, so that SeatGameKind evaluates the
  // hand instead of reading the human's answer.
  computerFlags[seat] = 1;
  block.row[kRowChoiceMade] = 0;
  std::int16_t trump = 0;
  SeatGameKind(seat, trump);
  // The choice is cleared again so that the hint does not count as the seat's decision. The kind
  // itself stays in the block and is read from there just below.
  block.row[kRowChoiceMade] = 0;
  computerFlags[seat] = computer;
  answers[seat] = answer;
  kind = block.Kind();
  call = Schaf()->state.callRecords[seat].call;
}

// A computer seat has decided when the engine marked its choice. For the human the answer that
// counts depends on the phase, and outside the phases listed the engine's mark is used for it as
// well.
bool SchafTableController::SeatDecided(std::int16_t seat) {
  if (engine == nullptr || !IsSeat(seat)) return false;
  const bool flag = engine->image.seats[seat].row[kRowChoiceMade] != 0;
  switch (phase) {
    case kSchafPhaseCompulsory:
      return IsHumanSeat(seat) ? answers[seat] == kSchafCompulsory || answers[seat] == kSchafAnswer4 : flag;
    case kSchafPhaseDeclare:
    case kSchafPhaseSettled:
      return IsHumanSeat(seat) ? answers[seat] == kSchafPlays || answers[seat] == kSchafGood : flag;
    default:
      return flag;
  }
}

// Walks from the seat to move and returns the first one whose bid still stands. Seats not asked,
// passed, content with another's game or on answer 4 are skipped. With seat 3 to move, 3 passed, 0
// good and 1 playing, the result is 1; without any bid it is -1.
std::int16_t SchafTableController::FindDeclarer() {
  if (engine == nullptr) return -1;
  const std::int16_t from = engine->image.play.seatToMove;
  for (int k = 0; k < kFourSeats; ++k) {
    const auto seat = static_cast<std::int16_t>((from + k) & 3);
    const std::int16_t a = answers[seat];
    if (a != kSchafNotAsked && !HasPassed(a) && a != kSchafAnswer4 && a != kSchafGood) return seat;
  }
  return -1;
}

// At least two seats must still be in, and a seat not yet asked counts as in. Besides the first
// bidder, a seat may go on only against a game above the Rufspiel. Without an engine FindDeclarer
// gives -1, so the engine is not read in the last line.
bool SchafTableController::MayStillBid(std::int16_t seat) {
  int bidding = 0;
  for (std::int16_t a : answers) bidding += HasPassed(a) ? 0 : 1;
  if (bidding <= 1) return false;
  if (seat == firstBidder) return true;
  const std::int16_t declarer = FindDeclarer();
  return IsSeat(declarer) && (engine->image.seats[declarer].Kind().flags & kFourPlayerKindMask) > kKindRufspiel;
}

// The Stock is offered only to the seat that speaks last, the one before the seat to move, and
// only if nobody has bid and it has no game itself.
bool SchafTableController::StockApplies(std::int16_t seat) {
  if (engine == nullptr || !IsSeat(seat) || firstBidder != -1 || Rule(&SchafSettings::withStock) == 0) return false;
  if (seat != engine->PreviousSeat(engine->image.play.seatToMove)) return false;
  return (engine->image.seats[seat].Kind().flags & kFourPlayerKindMask) == 0;
}

bool SchafTableController::ListCallableSuits(std::int16_t seat, std::int16_t* suits, std::int16_t& flag) {
  flag = 0;
  if (Schaf() == nullptr || !IsSeat(seat)) return false;
  EngineSeatBlock& block = engine->image.seats[seat];
  // The human's hand may still be sorted for the kind the engine found. It is sorted for the
  // chosen game first, so that the suits are listed with that game's trumps.
  if (seat == 0 && IsHumanSeat(0) && humanKind.flags != block.Kind().flags)
    engine->SortAndCountHand(block, engine->MaxHandSize(), humanKind.trumpSuit, humanKind.flags, seat);
  return Schaf()->ListCallableSuits(block, suits, flag);
}

bool SchafTableController::ChooseCalledSuit(std::int16_t seat, SchafBidEntry& call) {
  if (Schaf() == nullptr || !IsSeat(seat)) return false;
  return Schaf()->ChooseCalledSuit(engine->image.seats[seat], call);
}

// The caller becomes the first bidder if there was a bid at all. The call stays in the seat's own
// record until TakeCallOf makes it the current one.
void SchafTableController::SetCall(std::int16_t seat, const SchafBidEntry& call) {
  if (Schaf() == nullptr || !IsSeat(seat)) return;
  MoveFirstBidder(seat);
  SchafBidEntry::Assign(Schaf()->state.callRecords[seat].call, call);
}

// Settles whether a computer seat outbids the seats before it. If not, it answers "good", which
// takes it out of FindDeclarer's search.
void SchafTableController::DeclareComputerSeat(std::int16_t seat) {
  if (engine == nullptr || !IsSeat(seat) || IsHumanSeat(seat) || answers[seat] < kSchafPlays) return;
  // The best rank declared before it, from the leader.
  int best = 60;
  // Goes from the leader up to this seat and keeps the lowest rank, leaving out seats that passed
  // or gave way. The human's game is taken from humanKind because its block need not hold it.
  for (std::int16_t s = Forehand(); s != seat; s = NextSeatOf(s)) {
    if (answers[s] < kSchafPlays || answers[s] == kSchafGood) continue;
    const std::int32_t kind = IsHumanSeat(s) ? humanKind.flags : engine->image.seats[s].Kind().flags;
    best = std::min(best, SchafKindRank(kind));
  }
  // An equal rank does not win, so the earlier seat keeps the game. Against a 45 another 45 gives
  // way, while a 15 takes over.
  if (SchafKindRank(engine->image.seats[seat].Kind().flags) < best) {
    if (firstBidder != seat) MoveFirstBidder(seat);
  } else {
    SetAnswer(seat, kSchafGood);
  }
}

void SchafTableController::TakeCallOf(std::int16_t seat) {
  if (Schaf() == nullptr || !IsSeat(seat)) return;
  Schaf()->state.currentCall = Schaf()->state.callRecords[seat].call;
}

// Also true when the rule is off or the seat is invalid: nothing is owed then.
bool SchafTableController::CompulsorySolosDone(std::int16_t seat) {
  if ((Rule(&SchafSettings::compulsorySolos) & 0xFF) == 0 || !IsSeat(seat)) return true;
  return solosPlayed[seat] >= Rule(&SchafSettings::compulsorySoloCount);
}

// Forces a compulsory solo when the remaining games are just enough for those still owed. On true,
// `seat` is the soloist, the others have passed and compulsorySoloGame is set, which BiddingStep
// reads; on false `seat` is -1.
bool SchafTableController::CompulsorySoloDue(std::int16_t& seat) {
  compulsorySoloGame = 0;
  seat = -1;
  if (engine == nullptr || schafRules == nullptr || (Rule(&SchafSettings::compulsorySolos) & 0xFF) == 0 ||
      schafRules->gameEndMode != 8)
    return false;
  const int c = Rule(&SchafSettings::compulsorySoloCount);
  if (c < 1) return false;
  int played = 0;
  for (std::int16_t n : solosPlayed) played += std::min<int>(n, c);
  // Fewer games left than solos owed: the next seat that owes one plays it now.
  if (schafRules->endAfterGames > c * 4 + engine->image.gamesPlayed - played - 1) return false;
  // The first seat from the leader that still owes a solo gets it, so the debts are worked off one
  // game at a time.
  for (int k = 0; k < kFourSeats; ++k) {
    const auto s = static_cast<std::int16_t>((Forehand() + k) & 3);
    if (solosPlayed[s] >= c) continue;
    engine->image.seatDeclarations[s] = kSchafPhaseCompulsory;
    for (int j = 1; j < kFourSeats; ++j) answers[(s + j) & 3] = kSchafPasses;
    answers[s] = kSchafPasses;
    SetAnswer(s, kSchafPlays);
    // A computer seat is given a solo at once, while the human still has to name one in the later
    // phases.
    if (!IsHumanSeat(s)) engine->ForceSolo(s);
    compulsorySoloGame = 1;
    seat = s;
    return true;
  }
  return false;
}

// Moves `phase` on by one step and returns; the caller puts the question of the new phase and
// calls again. Kinds, answers and calls stored on the way are what SettleGame later reads. The
// result is always 0, so progress shows only in `phase`.
std::int16_t SchafTableController::BiddingStep(std::int16_t) {
  if (engine == nullptr) return 0;
  SchafEngine& e = *Schaf();
  const std::int16_t trumpSuit = static_cast<std::int16_t>(Rule(&SchafSettings::trumpHearts) & 0xFF);
  const bool human0Played = answers[0] == kSchafPlays || answers[0] == kSchafDeclared;
  int playing = 0;
  bool allPassed = true;
  for (std::int16_t a : answers) {
    // Only a plain "plays" counts here; declared and compulsory answers do not.
    playing += a == kSchafPlays ? 1 : 0;
    allPassed = allPassed && HasPassed(a);
  }
  const bool network = IsNetworkTable(-1);
  const std::int16_t mode = Rule(&SchafSettings::partnershipMode);
  switch (phase) {
    case 0:
      phase = kSchafPhasePlay;
      break;
    case kSchafPhasePlay:
      // At a network table a deal everybody passed leaves the phase unchanged.
      if (allPassed && network) break;
      if (allPassed && mode == 1) {
        phase = kSchafPhasePartnerCards;
        // The partner cards need no question first, so their step runs at once. That case sets
        // another phase and does not call back, so the recursion goes one level deep.
        return BiddingStep(0);
      }
      if (allPassed) {
        phase = kSchafPhaseDone;
        if (Rule(&SchafSettings::allPassMode) == 1) {
          // Mußspiel: the seat holding the Kreuz Dame must play a Rufspiel.
          std::int16_t seat = -1;
          for (int k = 0; k < kFourSeats && seat < 0; ++k) {
            const auto s = static_cast<std::int16_t>((Forehand() + k) & 3);
            if (e.SeatHoldsCard(s, kKreuzDame)) seat = s;
          }
          // Without a holder of the Kreuz Dame the phase stays at done and no game is set.
          if (seat < 0) break;
          // The kind is stored for the game, for the seat and, if it is the human's, in humanKind,
          // because SettleGame reads the human's game from there and a computer's from its block.
          e.image.gameKind = GameKindRecord{trumpSuit, kKindRufspiel};
          e.image.seats[seat].SetKind(GameKindRecord{trumpSuit, kKindRufspiel});
          if (IsHumanSeat(seat)) humanKind = GameKindRecord{trumpSuit, kKindRufspiel};
          e.image.seats[seat].row[kRowOwnParty] = 1;
          e.image.play.firstTeam[0] = seat;
          // Everybody had passed, so this answer makes the seat the one FindDeclarer returns when
          // the game is settled.
          SetAnswer(seat, kSchafPlays);
          SchafBidEntry call;
          if (!ChooseCalledSuit(seat, call)) {
            // Without an As to call it calls Karo; under Karo trumps, where Karo is the trump suit and
            // cannot be called, the first suit after it that is not trumps: Herz.
            call = SchafBidEntry{FallbackCallSuit(kKaro), 1, kCalledRankAce};
          } else if (IsHumanSeat(seat)) {
            // Only a human with a real choice is asked for the suit. The suit the engine chose is
            // stored below all the same.
            phase = kSchafPhaseCallAce;
          }
          SchafBidEntry::Assign(e.state.callRecords[seat].call, call);
        }
        break;
      }
      // With fewer than two players there is nothing to outbid. A human who plays goes on to name
      // the game, otherwise the questions are finished.
      if (playing < 2) {
        if (compulsorySoloGame != 0 || mode == 1) e.image.declarerSeat = FindDeclarer();
        phase = human0Played && IsHumanSeat(0) ? kSchafPhaseSettled : kSchafPhaseDone;
      } else if ((Rule(&SchafSettings::compulsorySolos) & 0xFF) == 0) {
        // Several want to play: if the human is among them it takes part in the declaring,
        // otherwise the computer seats settle it in the continue phase.
        phase = human0Played && IsHumanSeat(0) ? kSchafPhaseDeclare : kSchafPhaseContinue;
      } else {
        // With compulsory solos in the rules the seats are first asked whether one of them claims
        // such a solo, since that beats the ordinary bids.
        phase = kSchafPhaseCompulsory;
      }
      break;
    case kSchafPhaseCompulsory: {
      std::int16_t first = -1;
      bool any128 = false;
      int notPassed = 0;
      for (int k = 0; k < kFourSeats; ++k) {
        const auto s = static_cast<std::int16_t>((Forehand() + k) & 3);
        if (!HasPassed(answers[s]) && first < 0) first = s;
        any128 = any128 || answers[s] == kSchafCompulsory;
        notPassed += HasPassed(answers[s]) ? 0 : 1;
      }
      // True when the human has no more part in the bidding, because it passed or seat 0 is played
      // by the computer.
      const bool human1 = HasPassed(answers[0]) || !IsHumanSeat(0);
      // A compulsory solo of the human as first seat leads to naming it, and any other compulsory
      // solo ends the questions. Without one the number of bidders decides: human seat 0 and seat
      // 2 still in gives the declare phase, seats 1 and 2 alone the continue phase.
      if (IsSeat(first) && IsHumanSeat(first) && answers[first] == kSchafCompulsory)
        phase = kSchafPhaseSettled;
      else if (!any128)
        phase = notPassed < 2 ? (human1 ? kSchafPhaseDone : kSchafPhaseSettled)
                              : (human1 ? kSchafPhaseContinue : kSchafPhaseDeclare);
      else
        phase = kSchafPhaseDone;
      break;
    }
    case kSchafPhaseDeclare: {
      const std::int16_t declarer = FindDeclarer();
      if (mode == 1) e.image.declarerSeat = declarer;
      // Only a human declarer without a solo has an As to call.
      phase = declarer == 0 && IsHumanSeat(0) && !e.IsSoloKind(0, humanKind.flags) ? kSchafPhaseCallAce
                                                                                  : kSchafPhaseDone;
      break;
    }
    case kSchafPhaseContinue:
      // The computer seats declared among themselves: with two partner cards the game is its soloist's.
      if (mode == 1) e.image.declarerSeat = FindDeclarer();
      phase = kSchafPhaseDone;
      break;
    case kSchafPhaseSettled:
      phase = (humanKind.flags & kFourPlayerKindMask) == kKindRufspiel && IsHumanSeat(0) ? kSchafPhaseCallAce
                                                                                      : kSchafPhaseDone;
      break;
    // Two fixed cards make the partners. If two seats hold them, the Rufspiel set below stands as
    // it is; if one seat holds both, it needs a Hochzeit or a called As to find a partner.
    case kSchafPhasePartnerCards: {
      const std::int16_t cardA = e.PartnerCard(0);
      const std::int16_t cardB = e.PartnerCard(1);
      std::int16_t holderA = -1;
      std::int16_t holderB = -1;
      for (std::int16_t s = 0; s < kFourSeats; ++s) {
        if (e.SeatHoldsCard(s, cardA)) holderA = s;
        if (e.SeatHoldsCard(s, cardB)) holderB = s;
        // Called only so that the engine evaluates the seat; the result is dropped. No answer is
        // recorded, as the phase is not the play phase.
        SeatGameKind(s);
      }
      e.image.gameKind = GameKindRecord{trumpSuit, kKindRufspiel};
      phase = kSchafPhaseDone;
      if (IsSeat(holderA) && holderA == holderB) {
        const std::int16_t seat = holderA;
        // A computer seat that would rather pass declares nothing, and the plain Rufspiel remains.
        if (IsHumanSeat(seat) || !e.WouldPass(seat)) {
          std::int16_t suits[4];
          std::int16_t flag = 0;
          const bool callable = ListCallableSuits(seat, suits, flag);
          // A Hochzeit is open when no suit can be called or the rules allow it anyway. The human
          // is asked; a computer seat takes it at once and becomes the declarer seat that
          // SettleGame looks for.
          if (!callable || Rule(&SchafSettings::withHochzeit) != 0) {
            if (IsHumanSeat(seat)) {
              phase = kSchafPhaseCallAce;
            } else {
              SetAnswer(seat, kSchafPlays);
              e.image.gameKind = GameKindRecord{trumpSuit, kKindHochzeit};
              e.image.declarerSeat = seat;
            }
          } else {
            // firstTeam[0] is how SettleGame finds the caller in this mode, since declarerSeat is
            // not set here.
            e.image.play.firstTeam[0] = seat;
            SetAnswer(seat, kSchafPlays);
            SchafBidEntry call;
            if (!ChooseCalledSuit(seat, call))
              call = SchafBidEntry{FallbackCallSuit(kHerz + 1), 1, kCalledRankAce};
            else if (IsHumanSeat(seat))
              phase = kSchafPhaseCallAce;
            SchafBidEntry::Assign(e.state.callRecords[seat].call, call);
          }
        }
      }
      // The parties follow the cards alone, whatever was called above. A seat with both cards is
      // the only one marked.
      for (std::int16_t s = 0; s < kFourSeats; ++s)
        e.image.seats[s].row[kRowOwnParty] = s == holderA || s == holderB ? 1 : 0;
      break;
    }
    default:
      phase = kSchafPhaseDone;
      break;
  }
  return 0;
}

// Starts a game of one against three; `declarer` must be a valid seat. The solo is counted here at
// the start, and UndoGameEnd takes the count back.
void SchafTableController::StartAlone(std::int16_t declarer, const GameKindRecord& kind) {
  SchafEngine& e = *Schaf();
  e.image.gameKind = kind;
  e.image.play.firstTeam[0] = declarer;
  e.image.play.firstTeam[1] = -1;
  if (IsSchafSoloWord(kind.flags)) ++solosPlayed[declarer];
  e.StartGame(declarer, true, IsHumanSeat(declarer), -1);
}

// Turns the answers into the game and starts it. True means that cards can be played; false means
// that no game came about, as after a deal everybody passed with allPassMode 0. partnershipMode
// chooses how the parties are found.
bool SchafTableController::SettleGame() {
  if (engine == nullptr) return false;
  SchafEngine& e = *Schaf();
  // Set first, because from now on SeatGameKind must read the human's kind from the engine instead
  // of from the answers.
  kindSettled = 1;
  const std::int16_t trumpSuit = static_cast<std::int16_t>(Rule(&SchafSettings::trumpHearts) & 0xFF);
  const std::int16_t mode = Rule(&SchafSettings::partnershipMode);
  bool allPassed = true;
  for (std::int16_t a : answers) allPassed = allPassed && HasPassed(a);
  if (allPassed && mode == 2) {
    switch (Rule(&SchafSettings::allPassMode)) {
      case 0:
        e.image.gameKind = GameKindRecord{0xFF, kKindAllPassed};
        return false;
      case 2:
      case 3:
        // There is no declarer and the trump suit is the Rufspiel's. The all-passed bit is what
        // sets this game apart when it is claimed or scored.
        e.image.gameKind = GameKindRecord{trumpSuit, kKindAllPassed | kKindRufspiel};
        e.StartGame(-1, false, false, -1);
        HandToEngine(0);
        return true;
      default:
        break;  // the Mußspiel: the seat of the Kreuz Dame plays below
    }
  }
  // The hands of the settled game are sorted for it again, the human's too.
  switch (mode) {
    case 0: {
      phase = kSchafPhaseSettled;
      for (int k = 0; k < kFourSeats; ++k) {
        const auto s = static_cast<std::int16_t>((Forehand() + k) & 3);
        // Nobody bids in this mode, so the hands are evaluated here before the game kind is set.
        e.EvaluateGameKinds(s, e.image.seats[s], false);
      }
      e.image.gameKind = GameKindRecord{trumpSuit, kKindRufspiel};
      std::int16_t first = -1;
      for (int k = 0; k < kFourSeats && first < 0; ++k) {
        const auto s = static_cast<std::int16_t>((Forehand() + k) & 3);
        if (e.SeatHoldsCard(s, kKreuzDame)) first = s;
      }
      if (first < 0) return false;
      // The partner sits opposite: if seat 1 holds the Kreuz Dame, 1 and 3 play against 2 and 0.
      const auto partner = static_cast<std::int16_t>((first + 2) & 3);
      EnginePlayState& play = e.image.play;
      play.firstTeam[0] = first;
      play.firstTeam[1] = partner;
      play.secondTeam[0] = static_cast<std::int16_t>((first + 1) & 3);
      play.secondTeam[1] = static_cast<std::int16_t>((first + 3) & 3);
      play.secondTeam[2] = -1;
      for (std::int16_t s = 0; s < kFourSeats; ++s)
        e.image.seats[s].row[kRowOwnParty] = s == first || s == partner ? 1 : 0;
      e.StartGame(-1, false, false, first);
      HandToEngine(0);
      return true;
    }
    case 1: {
      phase = kSchafPhaseSettled;
      const auto soloist = static_cast<std::int16_t>(e.image.declarerSeat);
      // The Hochzeit keeps its kind from the partner-card step and only gets its trump suit here.
      // It is started with its holder as declarer.
      if ((e.image.gameKind.flags & kFourPlayerKindMask) == kKindHochzeit && IsSeat(soloist)) {
        e.image.gameKind.trumpSuit = trumpSuit;
        e.image.play.firstTeam[0] = soloist;
        e.StartGame(soloist, true, IsHumanSeat(soloist), -1);
      } else if (!IsSeat(soloist)) {
        // Without a declarer seat, firstTeam[0] tells whether a holder of both cards called an As.
        // Its call must be current before the game starts.
        const std::int16_t first = e.image.play.firstTeam[0];
        if (!IsSeat(first)) {
          e.StartGame(-1, false, false, -1);
        } else {
          TakeCallOf(first);
          e.StartGame(-1, false, false, first);
        }
      } else {
        TakeCallOf(soloist);
        StartAlone(soloist, IsHumanSeat(soloist) ? humanKind : e.image.seats[soloist].Kind());
      }
      HandToEngine(0);
      return true;
    }
    case 2: {
      const std::int16_t declarer = FindDeclarer();
      if (!IsSeat(declarer)) return false;
      e.image.play.firstTeam[0] = declarer;
      // The call is made current before CalledSuit is asked below, which would otherwise not see
      // this declarer's choice.
      TakeCallOf(declarer);
      GameKindRecord kind = IsHumanSeat(declarer) ? humanKind : e.image.seats[declarer].Kind();
      // A declarer without a game of its own plays the Mußspiel's Rufspiel.
      if ((kind.flags & kFourPlayerKindMask) == 0) kind = GameKindRecord{trumpSuit, kKindRufspiel};
      if (!e.IsSoloKind(0, kind.flags)) {
        phase = kSchafPhaseSettled;
        // The Tout bit is taken off because a game with a partner is played without it. The kind
        // is in place before CalledSuit is asked.
        e.image.gameKind = GameKindRecord{trumpSuit, kind.flags & ~kKindTout};
        if (e.CalledSuit() == -1) {
          // A caller without a callable As calls the first suit that is not trumps.
          e.state.currentCall = SchafBidEntry{FallbackCallSuit(kKaro), 1, kCalledRankAce};
        }
        e.StartGame(-1, false, false, declarer);
      } else {
        // A solo keeps its kind as declared, including the Tout bit and its own trump suit.
        StartAlone(declarer, kind);
      }
      HandToEngine(0);
      return true;
    }
    default:
      return false;
  }
}
