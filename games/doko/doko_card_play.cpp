// The tricks: the computer seats before and after the human, the human's card, the last-resort card of a
// computer seat, the learning from thinking time and the completion of a trick.
#include <algorithm>

#include "builds/doko_v4_facade.h"
#include "builds/v4/doko_v4_engine.h"
#include "engine/four_player_engine.h"
#include "engine/move_reasons.h"
#include "frame/blocks.h"
#include "frame/session_state.h"
#include "frame/strings.h"
#include "games/doko/doko_table_controller.h"

namespace {

// Announcement-state words that show a question pending for the human.
constexpr std::int16_t kReConventionQuestionA = 9;
constexpr std::int16_t kReConventionQuestionB = 8;
constexpr std::int16_t kKontraSignalQuestion = 3;
constexpr std::int16_t kSchwarzLevel = 5;
// The thinking time a computer seat's card is learned with: quick where its seat is thought void.
constexpr std::int32_t kQuickComputerMs = 1000;
constexpr std::int32_t kSlowComputerMs = 3000;

}  // namespace

void DokoTableController::BeginTurnInEngines(std::int16_t seat) {
  if (engine != nullptr) engine->BeginSeatTurn(seat);
  if (FourPlayerEngine* other = AlternativeEngine()) other->BeginSeatTurn(seat);
}

bool DokoTableController::ReplayIntoAlternative(std::int16_t seat, std::int16_t card) {
  return alternative == nullptr || alternative->CardPlayed(seat, card);
}

bool DokoTableController::AlternativeCard(std::int16_t seat) {
  FourPlayerEngine* build = AlternativeEngine();
  if (build == nullptr || engine == nullptr) return false;
  // The build's engine as it stood, for a miss (the block is kept for the next card).
  std::int32_t size = 0;
  if (alternative->SaveSnapshot(GameIndex(), missSnapshot, size, rules) != 0) return false;
  // The seat's turn began in both engines before the announcements were polled, as it does for a seat of
  // the main engine; it begins again only where the polls left an engine elsewhere.
  if (build->image.play.seatToMove != seat || build->trialMode != 0) build->BeginSeatTurn(seat);
  bool ignored = false;
  build->ChooseAndPlayCard(seat, ignored);
  const std::int16_t card = build->image.play.trickCards[seat];
  // The rules first: the main engine holds the same hand and trick.
  bool legal = IsCard(card) && engine->IsLegalCard(seat, card) == 1;
  if (legal) {
    if (engine->image.play.seatToMove != seat) engine->BeginSeatTurn(seat);
    engine->trialMode = 0;
    legal = engine->PlayCard(seat, card, move_reason::kBookedCard);
  }
  if (!legal) alternative->RestoreSnapshot(GameIndex(), missSnapshot);
  return legal;
}

std::int16_t DokoTableController::LastResortCard(std::int16_t seat) {
  if (engine == nullptr || !IsSeat(seat)) return kNoCard;
  const EngineSeatBlock& block = engine->image.seats[seat];
  auto lowestOf = [&](std::int16_t cardClass) -> std::int16_t {
    const std::int16_t start = engine->ClassStartInHand(seat, cardClass);
    const std::int16_t count = block.row[kRowClassCounts + cardClass];
    if (count <= 0 || start < 0 || start >= kHandPlaces) return kNoCard;
    return block.hand[start];
  };
  const std::int16_t leaderSeat = EngineLeader();
  if (leaderSeat != seat && IsSeat(leaderSeat)) {
    const std::int16_t led = engine->image.play.trickCards[leaderSeat];
    if (led != kNoCard) {
      const std::int16_t card = lowestOf(engine->CardClass(led));
      if (card != kNoCard) return card;
    }
  }
  for (std::int16_t cardClass : {kTrumpClass, std::int16_t{kKreuz}, std::int16_t{kPik}, std::int16_t{kHerz},
                                 std::int16_t{kKaro}}) {
    const std::int16_t card = lowestOf(cardClass);
    if (card != kNoCard) return card;
  }
  return kNoCard;
}

bool DokoTableController::ComputerCard(std::int16_t seat, bool& announced, bool& changed, bool& claim) {
  announced = changed = claim = false;
  if (engine == nullptr || !IsSeat(seat)) return false;
  EnginePlayState& play = engine->image.play;
  const std::int16_t noted = engine->image.announcements.count;
  if (announcementPause == 0) {
    BeginTurnInEngines(seat);
    bool pollChanged = false;
    PollComputerAnnouncements(pollChanged, -1);
    announced = engine->image.announcements.count != noted;
  }
  bool anyHuman = false;
  for (std::uint8_t flag : computerFlags) anyHuman = anyHuman || flag == 0;
  const AnnouncementState& state = engine->image.announcementState;
  if (announced && computerFlags[seat] != 0 && anyHuman &&
      (state.reConvention == kReConventionQuestionA || state.reConvention == kReConventionQuestionB ||
       state.kontraConvention == kKontraSignalQuestion)) {
    announcementPause = 1;
    return false;
  }
  if (play.seatToMove != seat) BeginTurnInEngines(seat);

  const auto soloistBefore = static_cast<std::int16_t>(engine->image.declarerSeat);
  const bool byBuild = ChoosesByAlternativeEngine(seat);
  if (byBuild) {
    // The V4 build chooses; it claims nothing. A card it misses is the last-resort card below.
    if (!AlternativeCard(seat)) ++misses;
  } else {
    engine->ChooseAndPlayCard(seat, claim);
  }
  if (play.trickCards[seat] == kNoCard) {
    // The engine played nothing: the seat must not stall. Its lowest card of the led class, else of the
    // first class it holds, booked as a card the engine did not choose.
    if (!byBuild) ++misses;
    engine->BeginSeatTurn(seat);
    engine->PlayCard(seat, LastResortCard(seat), move_reason::kBookedCard);
    if (play.trickCards[seat] == kNoCard) return false;
  }
  const std::int16_t card = play.trickCards[seat];
  const auto soloistNow = static_cast<std::int16_t>(engine->image.declarerSeat);
  if (soloistBefore == -1 && IsSeat(soloistNow)) ++solosPlayed[soloistNow];
  if (!ReplayIntoAlternative(seat, card)) {
    ReportProgramFault(byBuild ? "Simu card OOP V4" : "Simu card OOP");
    // The build takes the seat's hand as the main engine has it, so that neither is a card ahead.
    if (alternative != nullptr) alternative->SetHand(playerCodes[seat], seat, engine->image.seats[seat].hand);
  }

  std::int16_t level = -1;
  bool lastMoment = false;
  if (claim && engine->NextPossibleAnnouncement(seat, level) && engine->CanAnnounceNow(seat, kSchwarzLevel, lastMoment)) {
    const std::int16_t before = engine->image.announcements.count;
    engine->MakeAnnouncement(seat, kSchwarzLevel);
    ShareAnnouncement(*engine, before);
  }
  if (engine->IsAdvancedStrategyCode(seat)) {
    const std::int16_t count = engine->image.announcements.count;
    const std::int16_t except =
        count == noted || count <= 0 ? std::int16_t{-1} : engine->image.announcements.entries[count - 1].seat;
    PollComputerAnnouncements(changed, except);
  }
  // A Sau or Supersau the seat's engine announced with its card: both engines and the table know it.
  const FourPlayerEngine* decider = byBuild ? AlternativeEngine() : engine;
  if (decider->sauAnnouncer != sauSeat) SetSauSeat(decider->sauAnnouncer);
  if (decider->supersauAnnouncer != supersauSeat) SetSupersauSeat(decider->supersauAnnouncer);
  announcementPause = 0;
  return true;
}

void DokoTableController::AfterComputerCard(std::int16_t seat, bool claim, std::int16_t& seatClaiming) {
  if (claim && (computerFlags[seat] == 0 || seat == EngineLeader())) seatClaiming = seat;
  RemoveCardFromDeal(seat);
  AfterCard(seat, -1);
}

bool DokoTableController::PlayNextComputerSeat(bool& announced, bool& changed, std::int16_t& seatClaiming) {
  seatClaiming = -1;
  if (trickPending != 0) {
    TrickShown(true);
    if (IsNetworkTable(-1)) return true;
  }
  trickPending = 0;
  announced = changed = false;
  if (engine == nullptr) return true;
  const std::int16_t s = EngineLeader();
  if (s == 0 || !IsSeat(s)) return true;
  std::int16_t candidate = -1;
  for (std::int16_t k = s; k < kFourSeats && candidate < 0; ++k)
    if (engine->image.play.trickCards[k] == kNoCard) candidate = k;
  if (candidate < 0) return true;
  bool claim = false;
  if (PlayComputerSeat(candidate, announced, changed, claim)) AfterComputerCard(candidate, claim, seatClaiming);
  return false;
}

bool DokoTableController::PlayComputersAfterHuman(bool& announced, bool& changed, std::int16_t& seatClaiming) {
  seatClaiming = -1;
  if (IsNetworkTable(-1)) return true;
  announced = changed = false;
  if (engine == nullptr) return true;
  EnginePlayState& play = engine->image.play;
  if (announcementPause == 0) play.seatToMove = NextSeatOf(play.seatToMove);
  const std::int16_t seat = play.seatToMove;
  if (seat == EngineLeader()) return true;
  bool claim = false;
  if (PlayComputerSeat(seat, announced, changed, claim)) AfterComputerCard(seat, claim, seatClaiming);
  return false;
}

bool DokoTableController::BookChosenCard(std::int16_t seat, std::int16_t card) {
  if (engine == nullptr || !IsSeat(seat)) return false;
  // Booked as the human's card is: the seat is to move, and nothing is decided for it.
  engine->image.play.seatToMove = seat;
  if (engine->IsLegalCard(seat, card) != 1 || (alternative != nullptr && !alternative->TakesCard(seat, card)))
    return false;
  const auto soloistBefore = static_cast<std::int16_t>(engine->image.declarerSeat);
  engine->trialMode = 0;
  if (!engine->PlayCard(seat, card, kReasonHumanCard)) return false;
  ReplayIntoAlternative(seat, card);
  const auto soloistNow = static_cast<std::int16_t>(engine->image.declarerSeat);
  if (soloistBefore == -1 && IsSeat(soloistNow)) ++solosPlayed[soloistNow];
  RemoveCardFromDeal(seat);
  AfterCard(seat, -1);
  return true;
}

std::int16_t DokoTableController::HumanCard(std::int16_t card, std::int16_t seat, bool secondCopy) {
  if (engine == nullptr || !IsSeat(seat)) return 0;
  EnginePlayState& play = engine->image.play;
  play.seatToMove = seat;
  // Both engines must take the card before either books it.
  std::int16_t answer = engine->IsLegalCard(seat, card);
  if (answer == 1 && alternative != nullptr && !alternative->TakesCard(seat, card)) answer = 0;
  if (answer != 1) {
    play.trickCards[seat] = kNoCard;
    return answer;
  }
  const auto soloistBefore = static_cast<std::int16_t>(engine->image.declarerSeat);
  engine->trialMode = 0;
  if (play.trickNumber == 1) engine->ApplyRuleStrategy(seat);
  engine->AnalysePosition(seat);
  if (!engine->PlayCard(seat, card, kReasonHumanCard)) {
    ReportProgramFault("Human card");
    return 0;
  }
  if (!ReplayIntoAlternative(seat, card)) ReportProgramFault("Human card V3");
  const auto soloistNow = static_cast<std::int16_t>(engine->image.declarerSeat);
  if (soloistBefore == -1 && IsSeat(soloistNow)) ++solosPlayed[soloistNow];
  std::uint8_t* places = deck + kPlacesPerSeat * seat;
  int first = -1;
  int chosen = -1;
  for (int p = 0; p < kPlacesPerSeat && chosen < 0; ++p) {
    if (places[p] != card) continue;
    if (first < 0) {
      first = p;
      if (!secondCopy) chosen = p;
    } else {
      chosen = p;
    }
  }
  if (chosen < 0) chosen = first;
  if (chosen >= 0) places[chosen] = 0;
  return 1;
}

void DokoTableController::AfterCard(std::int16_t seat, std::int32_t milliseconds) {
  if (engine == nullptr || !IsSeat(seat)) return;
  if (seat == EngineLeader() || engine->image.play.trickNumber <= 1) return;
  const std::int16_t cardClass = engine->CardClass(engine->image.play.trickCards[seat]);
  if (cardClass < 0) return;
  std::int32_t ms = milliseconds;
  if (ms < 0)
    ms = engine->image.knowledge[seat].voidLikelihood[cardClass] == 0 ? kQuickComputerMs : kSlowComputerMs;
  engine->LearnFromThinkingTime(seat, ms, cardClass);
}

void DokoTableController::CompleteTrick(bool& partiesChanged) {
  partiesChanged = false;
  if (engine == nullptr) return;
  trickPending = 1;
  previousLeader = EngineLeader();
  engine->CompleteTrick(partiesChanged);
  if (partiesChanged && engine->image.gameKind.flags == kKindSuitSolo && IsSeat(engine->image.declarerSeat))
    ++solosPlayed[engine->image.declarerSeat];
  leader = EngineLeader();
  engine->UpdateSeatSignalsAfterTrick(previousLeader, leader);
  engine->NoteTrumpOvertakeAfterTrick(previousLeader, leader);
  if (alternative != nullptr) alternative->EndTrick(previousLeader);
  if (leader == 0 && StatisticsKept()) CountHumanTrick();
}

void DokoTableController::CompleteTrickAndLead(std::int16_t seat) {
  bool partiesChanged = false;
  CompleteTrick(partiesChanged);
  SetEngineSeat(seat);
  leader = seat;
}

bool DokoTableController::CanSeatClaimRemainingTricks(std::int16_t seat, bool flag) {
  if (engine == nullptr || !IsSeat(seat)) return false;
  engine->BeginSeatTurn(seat);
  const GameKindRecord& kind = engine->image.gameKind;
  engine->EvaluateHand(engine->image.seats[seat], kind.trumpSuit, kind.flags, seat, true);
  engine->AnalysePosition(seat);
  return engine->CanClaimRemainingTricks(seat, flag);
}
