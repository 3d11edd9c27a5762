// The tricks: the computer seats before and after the human, the human's and the relayed cards tested and
// booked, the completion after the view's display delay, and the end of the game.
#include <cstring>

#include "builds/skat_b_facade.h"
#include "builds/skat_v4_facade.h"
#include "frame/strings.h"
#include "games/skat/skat_table_controller.h"
#include "players/skat/skat_engine.h"

void SkatTableController::PrepareCardPlay(bool clearTrick) {
  if (record == nullptr) return;
  record->certaintyDepth = 0;
  if (IsNullGame() && record->trickNumber == 1) record->nullLeadSuit = kNoNullLeadSuit;
  if (clearTrick) ClearTrick();
  v4Facade->NewTrick(record->leader);
  bFacade->NewTrick(record->leader);
  // What the computer would play in every seat, counted for the human's statistics; the trick must be
  // empty for it, so it runs after the trick is cleared.
  ReplayTrickForStatistics();
}

bool SkatTableController::StartCardPlay(std::int16_t& flag, std::int16_t& claimSeat) {
  flag = 0;
  claimSeat = -1;
  if (record == nullptr) return true;
  PrepareCardPlay(true);
  if (IsNetworkTable(0)) return true;
  // A seat that claims in Null names the declarer, who then takes no more tricks.
  auto claimant = [this](std::int16_t seat) {
    return IsNullGame() ? static_cast<std::int16_t>(engine->image.declarerSeat) : seat;
  };
  const std::int16_t leader = record->leader;
  if (leader == 0) return true;
  bool claim = false;
  if (leader == 1) {
    if (!PlayComputerSeat(1, claim)) return true;
    if (claim) claimSeat = claimant(1);
  }
  if (PlayComputerSeat(2, claim) && claim) claimSeat = claimant(2);
  return true;
}

bool SkatTableController::IsLegalForSeat(std::int16_t seat, std::uint8_t displayCard) {
  if (!IsSeat(seat) || !MayPlaceCard(seat) || displayCard < 1 || displayCard > 32) return false;
  const SkatGameRecord& r = *record;
  // In turn: every seat from the leader up to this one has played.
  for (std::int16_t s = r.leader; s != seat; s = NextSeatOfThree(s)) {
    if (!IsSeat(s) || r.trickCard[s] == 0) return false;
  }
  const std::uint8_t handCard = IsNullGame() ? displayCard : SkatCardFromDisplayOrder(displayCard);
  if (RecordPlaceOf(r.seats[seat], handCard) < 2) return false;
  return engine->IsLegalCard(seat, ToEngineOrder(SkatCardFromDisplayOrder(displayCard))) == 1;
}

bool SkatTableController::BookSeatCard(std::int16_t seat, std::uint8_t displayCard, const char* engineTag) {
  if (!IsLegalForSeat(seat, displayCard)) return false;
  SkatGameRecord& r = *record;
  const bool null = IsNullGame();
  const std::uint8_t trumpCard = SkatCardFromDisplayOrder(displayCard);
  r.trickCard[seat] = trumpCard;
  r.trickCardNatural[seat] = displayCard;
  r.seatToMove = static_cast<std::uint8_t>(seat);
  r.NoteVoidAfterCard();

  // The card leaves the seat's hand in the declarer's working copy; for another seat the declarer's copy is
  // kept aside meanwhile.
  const bool isDeclarer = seat == r.declarer;
  const SkatSeatRecord savedWork = r.work;
  r.work = r.seats[seat];
  const std::uint8_t handCard = null ? displayCard : trumpCard;
  if (!null) CorrectCountsForCard(r.work, r.seats[seat], handCard);
  const int place = RecordPlaceOf(r.work, handCard);
  if (place >= 0) {
    r.argCard = static_cast<std::uint8_t>(place);
    r.argSide = static_cast<std::uint8_t>(RecordSuitOf(handCard));
    r.RemoveBufferCard();
  }
  r.argCard = handCard;
  r.MarkCardPlayed();
  NoteNullLeadSuit(r, displayCard);
  r.seats[seat] = r.work;
  if (!isDeclarer) r.work = savedWork;

  for (int p = 0; p < 10; ++p)
    if (deck[p] == displayCard) deck[p] = 0;

  const std::uint8_t engineCard = ToEngineOrder(trumpCard);
  engine->BeginSeatTurn(seat);
  engine->AnalysePosition(seat);
  engine->trialMode = 0;
  if (!engine->PlayCard(seat, engineCard, kReasonHumanCard)) ReportProgramFault(engineTag);
  if (!BuildsTakeCard(engineCard, seat)) ReportProgramFault("Human-LIB card OOP");
  return true;
}

bool SkatTableController::HumanCard(std::int16_t card, std::int16_t& claimSeat) {
  claimSeat = -1;
  if (record == nullptr || card < 1 || card > 32) return false;
  if (!BookSeatCard(0, static_cast<std::uint8_t>(card), "Human card OOP")) return false;
  if (IsNetworkTable(0)) return true;
  bool claim = false;
  switch (record->leader) {
    case 0:
      if (PlayComputerSeat(1, claim) && claim) claimSeat = 1;
      if (computerSeat[1] != 0 && PlayComputerSeat(2, claim) && claim) claimSeat = 2;
      break;
    case 2:
      if (PlayComputerSeat(1, claim) && claim) claimSeat = 1;
      break;
    default: break;  // led by seat 1: the trick is full
  }
  return true;
}

bool SkatTableController::NetworkSeatCard(std::int16_t card, std::int16_t seat) {
  if (record == nullptr || card < 1 || card > 32 ||
      !BookSeatCard(seat, static_cast<std::uint8_t>(card), "Human card OOP Netz")) {
    // A peer's card that the rules refuse goes into no engine; the game session hears of it.
    ReportProgramFault("Richtige Karte");
    return false;
  }
  record->simpleLeadMark = kSimpleLeadMarkDeclared;
  return true;
}

void SkatTableController::CompleteTrick() {
  if (record == nullptr || engine == nullptr) return;
  SkatGameRecord& r = *record;
  for (int s = 0; s < 3; ++s)
    lastTrick[s] = IsNullGame() ? r.trickCardNatural[s] : SkatCardToDisplayOrder(r.trickCard[s]);
  lastLeader = r.leader;
  NoteTrickStatisticsStart();

  bool ignored = false;
  engine->CompleteTrick(ignored);
  v4Facade->EndTrick();
  bFacade->EndTrick();

  const std::int16_t winner = engine->image.trickLeader;
  engine->image.play.seatToMove = winner;
  r.leader = static_cast<std::uint8_t>(winner);
  r.argCount = 2;
  if (r.gameClass == kSkatClassRamsch) {
    r.argSide = static_cast<std::uint8_t>(winner);
  } else {
    r.argSide = winner == engine->image.declarerSeat ? 0 : 1;
  }
  r.BookTrickPoints();
  const bool network = IsNetworkTable(0);
  if (!network) nextLeader = winner;
  const bool tricksLeft = r.trickNumber <= 10;  // the trick just completed was one of the ten
  ++r.trickNumber;
  CountTrickInStatistics(winner);

  // A claim that play went on after ends as soon as the claimant does not take a trick, the last one too.
  if (claimPending != 0 && r.gameClass != kSkatClassNull && winner != claimSeat && tricksLeft) {
    r.trickNumber = 11;
    const std::int16_t declarer = engine->image.declarerSeat;
    if (r.gameClass == kSkatClassRamsch) {
      if (IsSeat(claimSeat)) {
        r.cardPoints[claimSeat] = static_cast<std::uint8_t>(r.cardPoints[claimSeat] + claimOtherPoints);
        r.tookTrick[claimSeat] = 1;
      }
    } else if (claimSeat != declarer && winner == declarer) {
      // A defender's claim fails when the declarer takes a trick: the rest is the declarer's.
      const int declarerPoints = claimDeclarerPoints + claimOtherPoints;
      r.cardPoints[0] = static_cast<std::uint8_t>(declarerPoints);
      r.cardPoints[1] = static_cast<std::uint8_t>(kAllCardPoints - declarerPoints);
      r.tookTrick[0] = 1;
    } else {
      // The declarer's claim failed, or a defender's partner took the trick and the claim stands: the
      // declarer keeps what he had at the claim and the rest is the defenders'.
      r.cardPoints[0] = static_cast<std::uint8_t>(claimDeclarerPoints);
      r.cardPoints[1] = static_cast<std::uint8_t>(kAllCardPoints - claimDeclarerPoints);
      r.tookTrick[1] = 1;
    }
  }
  // At a network table the host's result books the game (the view's relayed result).
  if (!network && IsGameDecided()) ScoreFinishedGame(0, endedEarly);
}

void SkatTableController::CompleteTrickAndLead(std::int16_t leader) {
  CompleteTrick();
  if (record == nullptr || !IsSeat(leader)) return;
  record->leader = static_cast<std::uint8_t>(leader);
  nextLeader = leader;
  // The engine leads from the same seat as the record.
  engine->image.trickLeader = leader;
  engine->image.play.seatToMove = leader;
}

bool SkatTableController::IsGameDecided() {
  if (record == nullptr || gameUnderWay == 0) return false;
  const SkatGameRecord& r = *record;
  if (r.trickNumber > 10) return true;
  if (r.gameClass == kSkatClassNull && r.tookTrick[0] != 0) return true;
  return (declarationWord & kDeclareOuvert) != 0 && r.cardPoints[1] > 0;
}

void SkatTableController::ClearTrick() {
  if (record != nullptr) {
    std::memset(record->trickCard, 0, sizeof(record->trickCard));
    std::memset(record->trickCardNatural, 0, sizeof(record->trickCardNatural));
  }
  if (engine != nullptr)
    for (int s = 0; s < 3; ++s) engine->image.play.trickCards[s] = 0;
}

void SkatTableController::NoteNullLeadSuit(SkatGameRecord& gameRecord, std::int16_t card) {
  if (gameRecord.gameClass != kSkatClassNull || card < 1 || card > 32) return;
  if (gameRecord.leader == 0 && gameRecord.declarer != 0 && gameRecord.nullLeadSuit == kNoNullLeadSuit)
    gameRecord.nullLeadSuit = static_cast<std::uint8_t>((card - 1) / 8);
}

void SkatTableController::ScoreFinishedGame(std::int16_t givenUp, std::int16_t noDeclarerAdjust) {
  if (gameScored != 0) return;
  GameEndScoring(givenUp, noDeclarerAdjust);
  gameScored = 1;
}
