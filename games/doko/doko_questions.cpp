// The questions before the first trick: each seat's answer and game kind, the steps from the reservation
// question through the compulsory and voluntary solos to the settled kind, the compulsory solos of a
// series, the time limit and the points target, and the poverty with its offers and both exchanges.
#include <algorithm>
#include <cstring>

#include "builds/doko_v4_facade.h"
#include "builds/v4/doko_v4_engine.h"
#include "engine/four_player_engine.h"
#include "frame/frame_values.h"
#include "frame/settings_records.h"
#include "frame/strings.h"
#include "games/doko/doko_table_controller.h"
#include "games/fourplayer/four_player_rule_words.h"
#include "games/fourplayer/four_player_score_list.h"

namespace {

// Bits outside the mask are ignored, so a solo that also carries kKindDecided still counts. Both
// bounds are exclusive: a normal game and a Hochzeit are not solos.
bool IsSoloWord(std::int32_t kind) {
  const std::int32_t masked = kind & kFourPlayerKindMask;
  return masked > kKindNormal && masked < kKindHochzeit;
}

}  // namespace

// Keeps the table's answer and the engine's copy in step; a change to one without the other would
// let the two disagree about the question.
void DokoTableController::SetAnswer(std::int16_t seat, std::uint8_t answer) {
  if (engine == nullptr || !IsSeat(seat)) return;
  answers[seat] = answer;
  engine->image.reservationAnswers[seat] = answer;
  // A computer seat that has answered is marked as evaluated, so SeatGameKind does not evaluate
  // its hand again.
  if (computerFlags[seat] != 0) engine->image.seats[seat].row[kRowReservation] = 1;
  // Remembers in which phase the seat spoke up. SettleGameKind later finds a human soloist by this
  // code, and a no leaves an earlier code in place.
  if (answer != kAnswerNone && answer != kAnswerNo)
    engine->image.seatDeclarations[seat] = static_cast<std::int16_t>(phase & 0xFF);
}

std::int16_t DokoTableController::AnswerOf(std::int16_t seat) {
  // The seat that offers the poverty reads as 0 whatever is stored for it.
  if (!IsSeat(seat) || seat == povertySeat) return 0;
  return answers[seat];
}

std::int16_t DokoTableController::CountAnswers() {
  std::int16_t n = 0;
  // Any nonzero answer counts, whatever it says. SettleGameKind plays a normal game when the
  // result is 0.
  for (std::int16_t answer : answers) n = static_cast<std::int16_t>(n + (answer != 0 ? 1 : 0));
  return n;
}

// Evaluates a seat's hand if that has not been done yet and returns its kind. For a human seat it
// returns a kind derived from the answers until the game is settled, so the result is not always
// what the hand was evaluated as.
std::int32_t DokoTableController::SeatGameKind(std::int16_t seat) {
  if (engine == nullptr || !IsSeat(seat)) return 0;
  EngineSeatBlock& block = engine->image.seats[seat];
  // The reservation word doubles as the mark that the seat is evaluated; SuggestSeatKind clears it
  // again.
  if (block.row[kRowReservation] == 0) {
    SetEngineSeat(Forehand());
    // The seat's engine evaluates its kinds; the other engine takes the block.
    FourPlayerEngine* deciding = EngineOfSeatDecisions(seat);
    if (deciding != engine) {
      // The deciding engine needs the same leader and seat to move, or it would judge the hand for
      // another position at the table.
      deciding->image.trickLeader = engine->image.trickLeader;
      deciding->image.play.seatToMove = engine->image.play.seatToMove;
    }
    deciding->EvaluateGameKinds(seat, deciding->image.seats[seat], false);
    ShareSeatBlock(seat);
  }
  // Here the declaration code decides, not the evaluated hand. A human who made a reservation and
  // then said no to a solo question yields kKindHochzeit; before that no, the same seat yields
  // kKindSuitSolo.
  if (computerFlags[seat] == 0 && kindSettled == 0) {
    switch (engine->image.seatDeclarations[seat]) {
      case kPhaseReservation:
        return (phase == kPhaseCompulsorySolo || phase == kPhaseVoluntarySolo) && answers[seat] == kAnswerNo
                   ? kKindHochzeit
                   : kKindSuitSolo;
      case kPhaseCompulsorySolo:
        return kKindDecided;
      case kPhaseVoluntarySolo:
        return kKindSuitSolo;
      default:
        return 0;
    }
  }
  const std::int32_t kind = block.Kind().flags;
  // A computer seat with anything above a normal game makes its reservation here, as a side effect
  // of being asked for its kind.
  if (computerFlags[seat] != 0 && kind > kKindNormal) {
    answers[seat] = kAnswerReservation;
    engine->image.reservationAnswers[seat] = kAnswerReservation;
    ShareQuestionWords();
  }
  return kind;
}

// Tells whether a seat is done with the current question. In the solo phases a human needs a yes
// or a no, so a reservation left from the question before still counts as open.
bool DokoTableController::SeatDecided(std::int16_t seat) {
  if (engine == nullptr || !IsSeat(seat)) return false;
  const bool decided = engine->image.seats[seat].row[kRowReservation] != 0;
  switch (phase) {
    case kPhaseCompulsorySolo:
    case kPhaseVoluntarySolo:
      return computerFlags[seat] == 0 ? answers[seat] == kAnswerYes || answers[seat] == kAnswerNo : decided;
    case kPhasePoverty:
      // The poor seat has nothing to answer about its own offer, so it counts as decided.
      return seat == povertySeat || answers[seat] == kAnswerYes || answers[seat] == kAnswerNo;
    default:
      return decided;
  }
}

void DokoTableController::SuggestSeatKind(std::int16_t seat, GameKindRecord& kind) {
  kind = GameKindRecord{};
  if (engine == nullptr || !IsSeat(seat)) return;
  // The returned kind is ignored because for a human it follows the answers; the evaluated one is
  // read from the seat's block below.
  SeatGameKind(seat);
  // With the mark cleared the seat counts as undecided again, and the next SeatGameKind call
  // evaluates it afresh.
  engine->image.seats[seat].row[kRowReservation] = 0;
  kind = engine->image.seats[seat].Kind();
}

void DokoTableController::SetHumanKind(std::int32_t trumpSuit, std::int32_t kind) {
  if (engine == nullptr) return;
  EngineSeatBlock& block = engine->image.seats[0];
  // When the lead word is set for seat 0, its kind is marked as decided, except for a Hochzeit.
  if (block.row[kRowLead] != 0 && kind != kKindHochzeit) kind |= kKindDecided;
  block.SetKind({trumpSuit, kind});
}

bool DokoTableController::HoldsBothClubQueens(std::int16_t seat) {
  // Comparing with the whole mask demands both queens; a test for nonzero would pass with one.
  return engine != nullptr && IsSeat(seat) &&
         (engine->image.seats[seat].row[kRowRankMasks + 2] & kKreuzDameBits) == kKreuzDameBits;
}

// ---- The steps of the questions.

std::int16_t DokoTableController::ReservationStep(std::int16_t seat) {
  // The step itself has many ways out, so the words are shared here, once, after whichever one it
  // took.
  const std::int16_t result = ReservationStepOfMain(seat);
  ShareQuestionWords();
  return result;
}

// Moves the phase on by one step after a seat's answer. A nonzero result comes from PovertyStep
// alone; the other ways out return 0 and leave their outcome in phase and seatDeclarations.
std::int16_t DokoTableController::ReservationStepOfMain(std::int16_t seat) {
  if (engine == nullptr || !IsSeat(seat)) return 0;
  if (phase == kPhasePoverty) {
    if (computerFlags[seat] != 0 || answers[seat] == kAnswerYes || answers[seat] == kAnswerNo) return PovertyStep();
  }
  const std::int16_t forehand = Forehand();
  // The mask wraps round the table: with forehand 3 and k 2 the seat is 1.
  auto fromForehand = [&](int k) { return static_cast<std::int16_t>((forehand + k) & 3); };
  auto evaluated = [&](std::int16_t s) { return engine->image.seats[s].Kind().flags; };
  // A silent human or a computer seat: the computers' hands decide. Three passes rank them, with a
  // decided solo before a free one and both before Hochzeit, poverty and throw-in.
  if (answers[seat] == kAnswerNone || computerFlags[seat] != 0) {
    // Settled is the outcome unless the last pass finds a poverty or a throw-in.
    phase = kPhaseSettled;
    for (int k = 0; k < kFourSeats; ++k) {
      const std::int16_t s = fromForehand(k);
      if (computerFlags[s] != 0 && (evaluated(s) & kKindDecided) != 0) {
        engine->image.seatDeclarations[s] = kPhaseCompulsorySolo;
        return 0;
      }
    }
    // A pass of its own, so rank beats position. With forehand 1, a decided solo at seat 0, the
    // last in turn, goes before a free solo at seat 1.
    for (int k = 0; k < kFourSeats; ++k) {
      const std::int16_t s = fromForehand(k);
      if (computerFlags[s] != 0 && IsSoloWord(evaluated(s))) {
        engine->image.seatDeclarations[s] = kPhaseVoluntarySolo;
        return 0;
      }
    }
    // Within this pass position decides: the first seat from forehand with one of the three kinds
    // wins.
    for (int k = 0; k < kFourSeats; ++k) {
      const std::int16_t s = fromForehand(k);
      if (computerFlags[s] == 0) continue;
      const std::int32_t kind = evaluated(s);
      if ((kind & kFourPlayerKindMask) == kKindHochzeit) {
        engine->image.seatDeclarations[s] = 8;
        return 0;
      }
      if ((kind & kKindPoverty) != 0) {
        phase = kPhasePoverty;
        povertySeat = s;
        // The count and the cards are kept for the offer to the other seats and for
        // ReturnPovertyCards.
        povertyTrumps = engine->CopyTopTrumps(s, povertyCards);
        engine->image.seatDeclarations[s] = kPhasePoverty;
        // From here on the answers mean taking the poverty or not, so those to the reservation
        // question must go.
        for (std::int16_t& a : answers) a = kAnswerNone;
        for (std::int16_t& a : engine->image.reservationAnswers) a = kAnswerNone;
        engine->image.gameKind = {kKaro, kKindNormal};
        // A human hand evaluated as something other than normal is sorted again for the normal
        // game in Karo now in force.
        if (computerFlags[0] == 0 && evaluated(0) != kKindNormal)
          engine->SortAndCountHand(engine->image.seats[0], kPlacesPerSeat, kKaro, kKindNormal, 0);
        return 0;
      }
      if ((kind & kKindThrownIn) != 0) {
        phase = kPhaseThrownIn;
        throwInSeat = s;
        engine->image.seatDeclarations[s] = kPhaseThrownIn;
        return 0;
      }
    }
    return 0;
  }
  if (answers[seat] == kAnswerYes) {
    // Added rather than assigned, so the phase still tells which question got the yes.
    phase = static_cast<std::int16_t>(phase + kPhaseHumanSolo);
    return 0;
  }
  switch (phase) {
    case kPhaseComputerSolo:
      phase = kPhaseReservation;
      return 0;
    case kPhaseReservation: {
      int reserved = 0;
      for (std::int16_t a : answers) reserved += a == kAnswerReservation ? 1 : 0;
      // With a single reservation there is nothing to rank. If it is this seat's own, the human
      // may choose at once; if it is another's, the game is settled.
      if (reserved < 2) {
        phase = answers[seat] == kAnswerReservation ? kPhaseHumanSolo : kPhaseSettled;
      } else {
        phase = rules != nullptr && (rules->compulsorySolos & 0xFF) != 0 ? kPhaseCompulsorySolo : kPhaseVoluntarySolo;
      }
      return 0;
    }
    case kPhaseCompulsorySolo: {
      bool computerForced = false;
      // A computer's decided solo outranks anything the human could still reserve, so the
      // questions end there.
      for (std::int16_t s = 0; s < kFourSeats; ++s)
        computerForced = computerForced || (computerFlags[s] != 0 && (evaluated(s) & kKindDecided) != 0);
      if (!computerForced) {
        // The no was about the compulsory solo alone. Turning it back into a reservation leaves
        // the voluntary question open for this seat.
        answers[seat] = kAnswerReservation;
        phase = kPhaseVoluntarySolo;
      } else {
        phase = kPhaseSettled;
      }
      return 0;
    }
    case kPhaseVoluntarySolo:
      return VoluntarySoloStep(seat);
    default:
      // A phase without a step here stays unchanged.
      PlayBeep();
      return 0;
  }
}

// Phase 4 after the human's answer: a computer solo settles the game; a throw-in before any human lets the
// other seats be asked as if the human had said nothing; otherwise the first human chooses.
std::int16_t DokoTableController::VoluntarySoloStep(std::int16_t seat) {
  const std::int16_t forehand = Forehand();
  auto evaluated = [&](std::int16_t s) { return engine->image.seats[s].Kind().flags; };
  // With its answer blank, the seat takes the branch of ReservationStep that looks at the computer
  // hands. Its real answer is put back afterwards.
  auto asIfSilent = [&]() {
    const std::int16_t saved = answers[seat];
    answers[seat] = kAnswerNone;
    const std::int16_t result = ReservationStep(seat);
    answers[seat] = saved;
    return result;
  };
  bool humanPassed = false;
  // First pass, from forehand: looks for a computer solo or throw-in ahead of a human whose
  // reservation still stands.
  for (int k = 0; k < kFourSeats; ++k) {
    const auto s = static_cast<std::int16_t>((forehand + k) & 3);
    if (computerFlags[s] == 0) {
      if (answers[s] == kAnswerReservation) break;
      if (answers[s] == kAnswerNo) humanPassed = true;
      continue;
    }
    const std::int32_t kind = evaluated(s);
    // The throw-in is compared exactly, so the kind with further bits set does not count as one
    // here.
    if (kind != kKindThrownIn && !IsSoloWord(kind)) continue;
    if (kind == kKindThrownIn) {
      // A human who said no sits ahead of the throw-in and still has a reservation to name, so the
      // second pass decides.
      if (humanPassed) break;
      return asIfSilent();
    }
    phase = kPhaseSettled;
    return 0;
  }
  for (int k = 0; k < kFourSeats; ++k) {
    const auto s = static_cast<std::int16_t>((forehand + k) & 3);
    // A human seat that said "Gesund" has nothing to choose.
    if (computerFlags[s] == 0 && answers[s] == kAnswerNone) continue;
    if (computerFlags[s] == 0) {
      // Leaves the chosen human's answer as the sole one, so the last search in SettleGameKind
      // cannot land on another seat by an old answer.
      for (std::int16_t& a : answers) a = kAnswerNone;
      answers[s] = kAnswerReservation;
      phase = kPhaseHumanSolo;
      return 0;
    }
    const std::int32_t kind = evaluated(s);
    // This computer seat comes before the first human with a reservation, so its own kind takes
    // precedence over the human's choice.
    if ((kind & kFourPlayerKindMask) == kKindHochzeit || (kind & (kKindPoverty | kKindThrownIn)) != 0)
      return asIfSilent();
  }
  return 0;
}

// Ends the offer. Returns 1 when a human takes the poverty, 2 when a computer does, and 3 when
// nobody does; the first yes from forehand wins.
std::int16_t DokoTableController::PovertyStep() {
  const std::int16_t forehand = Forehand();
  for (int k = 0; k < kFourSeats; ++k) {
    const auto s = static_cast<std::int16_t>((forehand + k) & 3);
    if (s != povertySeat && answers[s] == kAnswerYes) {
      povertyTaker = s;
      return computerFlags[s] == 0 ? 1 : 2;
    }
  }
  if (rules != nullptr && rules->nobodyTakesPlayOn == 1) {
    // Played as a normal game whose parties are the holders of the Kreuz Damen.
    for (std::int16_t& a : answers) a = kAnswerNone;
    // Without a poor seat and with blank answers, SettleGameKind arrives at a normal game.
    povertySeat = -1;
  } else {
    // The deal ends unplayed: the engine scores a poverty nobody took as nothing.
    engine->image.gameKind = {kKaro, kKindPoverty};
  }
  return 3;
}

// Turns the outcome of the questions into a game: finds the declarer, sets up the main engine, and
// hands the same facts to the second one. Hands and answers must be final by now.
void DokoTableController::SettleGameKind() {
  if (engine == nullptr) return;
  kindSettled = 1;
  // The branches below overwrite the phase, but the second engine and the poverty mark at the end
  // need the one the questions ended in.
  const std::int16_t phaseAtEntry = phase;
  std::int16_t declarer = -1;
  auto settleNormal = [&]() {
    phase = kPhaseSettled;
    engine->SetUpGame(-1, false, false);
  };
  // Clearing the answers makes the count below 0, which leads into the normal game.
  if (phase == kPhasePoverty && povertyTaker == -1) {
    // A poverty nobody took, played on: a normal game.
    for (std::int16_t& a : answers) a = kAnswerNone;
    povertySeat = -1;
  }
  if (CountAnswers() == 0) {
    settleNormal();
  } else if (phase == kPhaseThrownIn) {
    engine->image.gameKind.flags = kKindThrownIn;
    if (alternative != nullptr) {
      DokoPartySetUp setUp;
      setUp.outcome = phase;
      setUp.anyReservation = true;
      alternative->SetUpParties(setUp);
    }
    // A thrown-in deal is not played, so the set-up and the hand transfer below are skipped.
    return;
  } else if (phase == kPhasePoverty) {
    phase = kPhaseSettled;
    engine->SetUpGame(-1, false, false);
    // The flag is added to the kind that SetUpGame has left, so it has to follow that call.
    engine->image.gameKind.flags |= kKindPoverty;
    EnginePlayState& play = engine->image.play;
    play.firstTeam[0] = povertySeat;
    play.firstTeam[1] = povertyTaker;
    std::int16_t next = 0;
    // The other two seats fill the second team in seat order. With seat 1 poor and seat 3 taking,
    // the first team is 1 and 3, and the second is 0 and 2, closed by -1.
    for (std::int16_t s = 0; s < kFourSeats; ++s) {
      const bool pair = s == povertySeat || s == povertyTaker;
      engine->image.seats[s].row[kRowOwnParty] = pair ? 1 : 0;
      if (!pair) play.secondTeam[next++] = s;
    }
    play.secondTeam[2] = -1;
    engine->SetVoidKnowledge(povertySeat, 100, kTrumpClass);
    for (std::int16_t c = kKaro; c <= kKreuz; ++c) engine->SetVoidKnowledge(povertyTaker, 23, c);
    // The deck takes over these two hands from the engine before HandToEngine runs for them.
    for (std::int16_t s : {povertySeat, povertyTaker}) {
      std::memcpy(deck + kPlacesPerSeat * s, engine->image.seats[s].hand, kPlacesPerSeat);
      HandToEngine(s);
    }
  } else {
    const std::int16_t leaderSeat = EngineLeader();
    auto from = [&](int k) { return static_cast<std::int16_t>((leaderSeat + k) & 3); };
    auto code = [&](std::int16_t s) { return engine->image.seatDeclarations[s]; };
    auto evaluated = [&](std::int16_t s) { return engine->image.seats[s].Kind().flags; };
    // Four searches from the leader, each run only while no declarer is found: a human's declared
    // solo, a computer's decided solo, a computer's free solo, and last any seat with an answer.
    for (int k = 0; k < kFourSeats && declarer < 0; ++k) {
      const std::int16_t s = from(k);
      if (computerFlags[s] == 0 && (code(s) == kPhaseCompulsorySolo || code(s) == kPhaseVoluntarySolo)) declarer = s;
    }
    for (int k = 0; k < kFourSeats && declarer < 0; ++k) {
      const std::int16_t s = from(k);
      if (computerFlags[s] != 0 && (evaluated(s) & kKindDecided) != 0) {
        declarer = s;
        // A computer's solo is counted as soon as it is chosen; a human's is counted further down.
        ++solosPlayed[s];
      }
    }
    for (int k = 0; k < kFourSeats && declarer < 0; ++k) {
      const std::int16_t s = from(k);
      if (computerFlags[s] != 0 && IsSoloWord(evaluated(s))) {
        declarer = s;
        ++solosPlayed[s];
      }
    }
    for (int k = 0; k < kFourSeats && declarer < 0; ++k) {
      const std::int16_t s = from(k);
      if (answers[s] != kAnswerNone) declarer = s;
    }
    if (declarer < 0) {
      // Nobody to play what was reserved: the fault is reported and a normal game is played.
      ReportProgramFault("Solo Err");
      for (std::int16_t& a : answers) a = kAnswerNone;
      settleNormal();
    } else {
      // The human's kind has to be set before this point, since the word in the block decides
      // whether the game counts as a solo. The computer test keeps a solo already counted above
      // from counting twice.
      if (computerFlags[declarer] == 0 && IsSoloWord(evaluated(declarer))) ++solosPlayed[declarer];
      // The declarer's block as the engine that decided it has it (a human's from the main engine), before
      // the game is set up: the set-up sorts the hand for the game and puts the soloist into its party.
      ShareSeatBlock(declarer);
      engine->SetUpGame(declarer, true, true);
      // The soloist leads where the game kind or the rules say so: the trick starts there.
      engine->image.play.seatToMove = engine->image.trickLeader;
    }
  }
  HandToEngine(0);
  if (alternative != nullptr) {
    ShareQuestionWords();
    DokoPartySetUp setUp;
    setUp.declarer = declarer;
    // The phase itself may read as settled by now, so the one noted at entry is passed.
    setUp.outcome = phaseAtEntry;
    setUp.anyReservation = CountAnswers() != 0;
    setUp.declarerIsHuman = IsSeat(declarer) && computerFlags[declarer] == 0;
    setUp.poorSeat = povertySeat;
    setUp.takerSeat = povertyTaker;
    setUp.main = engine;
    alternative->SetUpParties(setUp);
  }
  // A poverty taken and exchanged: both engines know they play a poverty game.
  if (phaseAtEntry == kPhasePoverty && IsSeat(povertyTaker)) {
    engine->image.povertyGame = 1;
    if (FourPlayerEngine* other = AlternativeEngine()) other->image.povertyGame = 1;
  }
}

// ---- Poverty.

bool DokoTableController::HasTrumpPoverty(std::int16_t seat) {
  return engine != nullptr && engine->HasTrumpPoverty(seat);
}

bool DokoTableController::AskPovertyTaker(std::int16_t seat, std::int16_t offeredTrumps) {
  if (engine == nullptr || !IsSeat(seat)) return false;
  const bool takes = engine->WantsToTakePoverty(seat, offeredTrumps);
  // The decision is stored as the seat's answer at once, where SeatDecided and PovertyStep look
  // for it.
  SetAnswer(seat, takes ? kAnswerYes : kAnswerNo);
  return takes;
}

// Offers the poverty to the computer seats in turn from the leader and stops at the first that
// takes it. Human seats are passed over, and seat stays -1 if no computer wants it.
void DokoTableController::FindPovertyTaker(std::int16_t& seat) {
  seat = -1;
  if (engine == nullptr) return;
  std::int16_t s = EngineLeader();
  for (int k = 0; k < kFourSeats; ++k, s = NextSeatOf(s)) {
    if (s == povertySeat || computerFlags[s] == 0) continue;
    if (AskPovertyTaker(s, povertyTrumps)) {
      SetPovertyTaker(s);
      seat = s;
      return;
    }
  }
}

void DokoTableController::SetPovertyTaker(std::int16_t seat) {
  povertyTaker = seat;
  // When another seat takes the poverty, seat 0 gets a no, which closes its question in
  // SeatDecided.
  if (seat != 0) SetAnswer(0, kAnswerNo);
  SetAnswer(seat, kAnswerYes);
}

void DokoTableController::ExchangePovertyCards(std::int16_t& returnedTrumps, std::int16_t& taker) {
  returnedTrumps = 0;
  // Set before the checks, so the caller gets -1 here when nobody has taken the poverty.
  taker = povertyTaker;
  if (engine == nullptr || !IsSeat(povertySeat) || !IsSeat(povertyTaker)) return;
  engine->ChoosePovertyCards(povertySeat, povertyTaker, returnedTrumps);
  // Both hands have changed in the main engine. The deck is copied from it first, then the second
  // engine gets the same cards, so the three stay in agreement.
  for (std::int16_t s : {povertySeat, povertyTaker}) {
    std::memcpy(deck + kPlacesPerSeat * s, engine->image.seats[s].hand, kPlacesPerSeat);
    HandToEngine(s);
    if (alternative != nullptr) alternative->SetHand(playerCodes[s], s, engine->image.seats[s].hand);
  }
}

bool DokoTableController::ReturnPovertyCards(std::int16_t, const std::uint8_t (&cards)[4]) {
  if (engine == nullptr || !IsSeat(povertySeat) || !IsSeat(povertyTaker)) return false;
  // A refused exchange returns before the deck or the second engine is touched.
  if (!engine->ExchangeCards(povertySeat, povertyCards, povertyTrumps, povertyTaker, cards)) return false;
  for (std::int16_t s : {povertySeat, povertyTaker}) {
    std::memcpy(deck + kPlacesPerSeat * s, engine->image.seats[s].hand, kPlacesPerSeat);
    HandToEngine(s);
    if (alternative != nullptr) alternative->SetHand(playerCodes[s], s, engine->image.seats[s].hand);
  }
  return true;
}

// ---- Compulsory solos, the time limit and the points target.

bool DokoTableController::CompulsorySoloDue(std::int16_t& seat) {
  compulsorySoloGame = 0;
  seat = -1;
  if (engine == nullptr || rules == nullptr || (rules->compulsorySolos & 0xFF) == 0 ||
      rules->gameEndMode != kGameEndAfterGames || rules->compulsorySoloCount < 1)
    return false;
  const int c = rules->compulsorySoloCount;
  int played = 0;
  // Each seat counts for at most c, so extra solos of one seat do not cover another's. With c at 1
  // and solos of 2, 0, 1 and 0, played is 2 and two are still owed.
  for (std::int16_t n : solosPlayed) played += std::min<int>(n, c);
  // With 20 games, c at 1 and 2 solos played, gamesPlayed 18 gives 4 + 18 - 2 - 1 = 19, and 20 is
  // more, so nothing is due. At 19 the sum is 20 and the solo is forced.
  if (rules->endAfterGames > c * kFourSeats + engine->image.gamesPlayed - played - 1) return false;
  std::int16_t s = Forehand();
  for (int k = 0; k < kFourSeats; ++k, s = NextSeatOf(s)) {
    if (solosPlayed[s] >= c) continue;
    engine->image.seatDeclarations[s] = kPhaseCompulsorySolo;
    answers[s] = kAnswerReservation;
    engine->image.reservationAnswers[s] = kAnswerReservation;
    ShareQuestionWords();
    if (computerFlags[s] != 0) {
      // The solo is chosen by the engine that decides for this seat, and its block is then shared
      // so that both work with the same kind.
      EngineOfSeatDecisions(s)->ForceSolo(s);
      ShareSeatBlock(s);
    }
    compulsorySoloGame = 1;
    seat = s;
    return true;
  }
  return false;
}

bool DokoTableController::CompulsorySolosDone(std::int16_t seat) {
  // Without the rule nothing is owed, so the answer is true even for an invalid seat.
  if (rules == nullptr || (rules->compulsorySolos & 0xFF) == 0) return true;
  return IsSeat(seat) && solosPlayed[seat] >= rules->compulsorySoloCount;
}

bool DokoTableController::IsGameEndByPoints() {
  if (rules == nullptr || rules->gameEndMode != kGameEndByPoints) return false;
  const FourPlayerScoreHeader header = ScoreListHeader(scoreList);
  for (std::int32_t total : header.totals)
    if (total >= rules->targetPoints) return true;
  return false;
}

bool DokoTableController::CheckTimeLimit(bool& compulsoryPending) {
  compulsorySoloGame = 0;
  compulsoryPending = false;
  if (rules == nullptr || rules->timeLimitMode == kNoTimeLimit) return false;
  // The running time has to be added first, or the limit would be tested against an old value.
  AddElapsedTime(playTime);
  // The division drops the remainder, so the limit itself still passes. At 30 minutes, a playTime
  // of 1859 gives 30 and play goes on; 1860 gives 31 and the limit is reached.
  if (playTime / 60 <= rules->timeLimitMinutes) return false;
  if ((rules->compulsorySolos & 0xFF) == 0) return true;
  const int c = rules->compulsorySoloCount;
  int played = 0;
  for (std::int16_t n : solosPlayed) played += std::min<int>(n, c);
  // Skips the ordinary games left but keeps room for the solos owed. With 40 games, c at 1, 1 solo
  // played and gamesPlayed at 20, 22 is below 40, so the counter jumps to 37 and three games
  // remain for three solos.
  if (engine != nullptr && engine->image.gamesPlayed + 4 * c - played - 1 < rules->endAfterGames) {
    gameCounter = static_cast<std::int16_t>(rules->endAfterGames - 4 * c + played);
    engine->image.gamesPlayed = gameCounter;
  }
  // The limit is still reported as reached; compulsoryPending tells the caller that solos are
  // owed.
  if (played != 4 * c) {
    compulsorySoloGame = 1;
    compulsoryPending = true;
  }
  return true;
}
