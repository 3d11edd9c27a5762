// The questions before the first trick: each seat's answer and game kind, and the kind of game settled
// from them.
#include "builds/doko_v4_facade.h"
#include "engine/four_player_engine.h"
#include "games/doko/doko_table_controller.h"

void DokoTableController::SetAnswer(std::int16_t seat, std::uint8_t answer) {
  if (engine == nullptr || !IsSeat(seat)) return;
  answers[seat] = answer;
  engine->image.reservationAnswers[seat] = answer;
  if (computerFlags[seat] != 0) engine->image.seats[seat].row[kRowReservation] = 1;
  if (answer != kAnswerNone && answer != kAnswerNo)
    engine->image.seatDeclarations[seat] = static_cast<std::int16_t>(phase & 0xFF);
}

std::int16_t DokoTableController::AnswerOf(std::int16_t seat) {
  if (!IsSeat(seat) || seat == povertySeat) return 0;
  return answers[seat];
}

std::int16_t DokoTableController::CountAnswers() {
  std::int16_t n = 0;
  for (std::int16_t answer : answers) n = static_cast<std::int16_t>(n + (answer != 0 ? 1 : 0));
  return n;
}

std::int32_t DokoTableController::SeatGameKind(std::int16_t seat) {
  if (engine == nullptr || !IsSeat(seat)) return 0;
  EngineSeatBlock& block = engine->image.seats[seat];
  if (block.row[kRowReservation] == 0) {
    SetEngineSeat(Forehand());
    engine->EvaluateGameKinds(seat, block, false);
  }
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
  if (computerFlags[seat] != 0 && kind > kKindNormal) {
    answers[seat] = kAnswerReservation;
    engine->image.reservationAnswers[seat] = kAnswerReservation;
  }
  return kind;
}

void DokoTableController::SettleGameKind() {
  if (engine == nullptr) return;
  kindSettled = 1;
  const std::int16_t phaseAtEntry = phase;
  const std::int16_t declarer = -1;
  if (CountAnswers() == 0) {
    phase = kPhaseSettled;
    engine->SetUpGame(-1, false, false);
  }
  HandToEngine(0);
  if (alternative != nullptr) alternative->SetUpParties(this, declarer, phaseAtEntry);
}

void DokoTableController::PollComputerAnnouncements(bool& changed, std::int16_t) { changed = false; }
void DokoTableController::SetSauSeat(std::int16_t) {}
void DokoTableController::SetSupersauSeat(std::int16_t) {}
