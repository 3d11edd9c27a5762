// The Skat engine levels above the rules level: the game start with the declarer's own played-card masks,
// the turn and trick hooks, the Null trick winner and the card choice routed by phase, role and game kind.
#include "frame/strings.h"
#include "players/skat/skat_engine.h"

// --- The Null road (every seat takes it, the declarer too).

std::int16_t SkatEngineLevel5::LedCard() const {
  const std::int16_t leader = image.trickLeader;
  return IsSeat(leader) ? image.play.trickCards[leader] : kNoCard;
}

bool SkatEngineLevel5::ChooseOpeningCard(std::int16_t seat) {
  if (seat == image.trickLeader) return LeadCard();
  const std::int16_t winning = WinningCardOfTrick();
  return CanFollowLedClass(seat) ? FollowAsDefender(LedCard(), winning) : PlayWhenVoid(winning);
}

bool SkatEngineLevel5::ChooseMiddleCard(std::int16_t seat) {
  if (seat == image.trickLeader) return LeadCard();
  const std::int16_t winning = WinningCardOfTrick();
  return CanFollowLedClass(seat) ? FollowInNullMiddle(LedCard(), winning) : PlayWhenVoid(winning);
}

bool SkatEngineLevel5::ChooseEndCard(std::int16_t seat) {
  if (seat == image.trickLeader) return LeadCardLate();
  const std::int16_t winning = WinningCardOfTrick();
  return CanFollowLedClass(seat) ? FollowAsDefenderLate(LedCard(), winning) : PlayVoidAsDefenderLate(winning);
}

// --- The game start and the hooks of a turn and a trick.

void SkatEngine::BeginSkatGame(const GameKindRecord& kind, std::int16_t declarer, std::int16_t skatCard1,
                               std::int16_t skatCard2) {
  GameKindRecord::Assign(image.gameKind, kind);
  image.play.firstTeam[0] = declarer;
  image.declarerSeat = declarer;
  for (int s = 0; s < kMaxSeats; ++s) image.seatDeclarations[s] = static_cast<std::int16_t>(s == declarer ? 4 : 0);
  image.announcements.count = 0;
  image.play.seatToMove = -1;
  // The defenders' lead record counts the leads of this game only.
  for (std::int16_t& count : skat.singletonLeads) count = 0;

  // The declarer knows the two cards it put away: for its own counting they are gone from the start. In
  // Null the declarer plays with the public masks.
  for (std::int16_t& mask : skat.declarerMasks) mask = 0;
  if ((kind.flags & (kSkatNull | kSkatNullHand | kSkatNullOuvertHand)) == 0) {
    for (std::int16_t card : {skatCard1, skatCard2}) {
      MarkCard(skat.declarerMasks, card);
      MarkCard(skat.savedMasks, card);
    }
  }

  int defender = 0;
  for (std::int16_t s = 0; s < 3; ++s) {
    EngineSeatBlock& block = image.seats[s];
    ComputeRankMasks(block);
    block.row[kSkatRowDeclarer] = s == declarer ? 1 : 0;
    if (s != declarer && defender < 2) image.play.secondTeam[defender++] = s;
    SortAndCountHand(block, kHandPlaces, kind.trumpSuit, kind.flags, s);
  }
  for (std::int16_t s = 0; s < 3; ++s) ResetSeatCardRanges(s);
}

void SkatEngine::BeginSeatTurn(std::int16_t seat) {
  image.play.seatToMove = seat;
  trialMode = 0;
  sauAnnouncer = -1;
  supersauAnnouncer = -1;
  image.positionReading = static_cast<std::int16_t>(IsSeat(seat) && image.seats[seat].row[kRowStrength] >= 6);
}

void SkatEngine::ChooseAndPlayCard(std::int16_t seat, bool& claim) {
  claim = false;
  if (!IsSeat(seat)) return;
  const bool declarer = UseDeclarerMasks(seat);
  EvaluateHand(image.seats[seat], image.gameKind.trumpSuit, image.gameKind.flags, seat, true);
  AnalysePosition(seat);
  claim = ClaimsRemainingTricks(seat);

  const std::int16_t trick = image.play.trickNumber;
  if (trick <= 3) {
    // The rule program picks its rule for a seat that does not lead; its card is not taken here.
    if (seat != image.trickLeader) ApplyRuleStrategy(seat);
    ChooseOpeningCard(seat);
  } else if (trick < LatePhaseTrick()) {
    ChooseMiddleCard(seat);
  } else {
    ChooseEndCard(seat);
  }
  // A trial left running only noted a card: it was not played.
  if (trialMode != 0) EndTrial(seat);
  // A cascade whose rules all passed must not leave the table waiting for the seat's card.
  if (image.play.trickCards[seat] == kNoCard && IsRoutedKind(RunningFlags())) PlayLastResortCard(seat);

  RestorePublicMasks(declarer);
}

bool SkatEngine::IsRoutedKind(std::int32_t flags) {
  const std::int32_t kind = SkatKindPart(flags);
  return flags == kSkatRamsch || kind == kSkatSuitGame || kind == kSkatGrand || kind == kSkatNull;
}

bool SkatEngine::PlayLastResortCard(std::int16_t seat) {
  if (!IsSeat(seat) || HeldOfClass(seat, 0) + HeldOfClass(seat, 1) + HeldOfClass(seat, 2) + HeldOfClass(seat, 3) +
                               HeldOfClass(seat, kTrumpClass) ==
                           0)
    return false;
  if (seat != image.trickLeader && CanFollowLedClass(seat)) return PlayLowestOfClass(seat, CardClass(LedCard()));
  return PlayLowestPlainCard(seat) || PlayLowestOfClass(seat, kTrumpClass) ||
         PlayLowestOfClass(seat, CardClass(image.seats[seat].hand[0]));
}

bool SkatEngine::ChooseCardOfPhase(std::int16_t seat, Phase phase) {
  const std::int32_t flags = RunningFlags();
  if (flags == kSkatRamsch) return PlayRamschCard(seat);
  const bool late = phase == Phase::kEnd;
  const bool declarer = seat == image.play.firstTeam[0];
  switch (SkatKindPart(flags)) {
    case kSkatSuitGame:
      if (declarer) return late ? PlayDeclarerEndCard() : PlayDeclarerSuitCard();
      return late ? PlayDefenderEndCard() : PlayDefenderSuitCard();
    case kSkatGrand:
      if (declarer) return late ? PlayDeclarerEndCard() : PlayDeclarerGrandCard();
      return PlayDefenderGrandCard();
    case kSkatNull:
      if (phase == Phase::kOpening) return SkatEngineLevel5::ChooseOpeningCard(seat);
      if (phase == Phase::kMiddle) return SkatEngineLevel5::ChooseMiddleCard(seat);
      return SkatEngineLevel5::ChooseEndCard(seat);
    default:
      // No road for this game kind.
      PlayBeep();
      return false;
  }
}

bool SkatEngine::ChooseOpeningCard(std::int16_t seat) { return ChooseCardOfPhase(seat, Phase::kOpening); }
bool SkatEngine::ChooseMiddleCard(std::int16_t seat) { return ChooseCardOfPhase(seat, Phase::kMiddle); }
bool SkatEngine::ChooseEndCard(std::int16_t seat) { return ChooseCardOfPhase(seat, Phase::kEnd); }

// Each route has one shape: the leader leads, a seat holding the led class follows, any other plays void.
bool SkatEngine::PlayDeclarerSuitCard() {
  const std::int16_t seat = image.play.seatToMove;
  if (seat == image.trickLeader) return LeadAsDeclarer();
  const std::int16_t winning = WinningCardOfTrick();
  return CanFollowLedClass(seat) ? FollowAsDeclarer(winning) : PlayVoidAsDeclarer(winning);
}

bool SkatEngine::PlayDeclarerGrandCard() {
  const std::int16_t seat = image.play.seatToMove;
  if (seat == image.trickLeader) return LeadAsDeclarerInGrand();
  const std::int16_t winning = WinningCardOfTrick();
  return CanFollowLedClass(seat) ? FollowAsDeclarer(winning) : PlayVoidAsDeclarer(winning);
}

bool SkatEngine::PlayDeclarerEndCard() {
  const std::int16_t seat = image.play.seatToMove;
  if (seat == image.trickLeader) return LeadAsDeclarerLate();
  const std::int16_t winning = WinningCardOfTrick();
  return CanFollowLedClass(seat) ? FollowAsDeclarerLate(winning) : PlayVoidAsDeclarerLate(winning);
}

bool SkatEngine::PlayDefenderSuitCard() {
  const std::int16_t seat = image.play.seatToMove;
  if (seat == image.trickLeader) return LeadCard();
  const std::int16_t winning = WinningCardOfTrick();
  return CanFollowLedClass(seat) ? FollowAsDefender(LedCard(), winning) : PlayWhenVoid(winning);
}

bool SkatEngine::PlayDefenderGrandCard() {
  const std::int16_t seat = image.play.seatToMove;
  if (seat == image.trickLeader) return LeadCardInGrand();
  const std::int16_t winning = WinningCardOfTrick();
  return CanFollowLedClass(seat) ? FollowCardInGrand(LedCard(), winning) : PlayWhenVoid(winning);
}

bool SkatEngine::PlayDefenderEndCard() {
  const std::int16_t seat = image.play.seatToMove;
  if (seat == image.trickLeader) return LeadCardLate();
  const std::int16_t winning = WinningCardOfTrick();
  return CanFollowLedClass(seat) ? FollowAsDefenderLate(LedCard(), winning) : PlayVoidAsDefenderLate(winning);
}

std::int16_t SkatEngine::WinningSeatThrough(std::int16_t seat) {
  const std::int16_t leader = image.trickLeader;
  if (seat == leader || !IsSeat(leader)) return leader;
  if ((RunningFlags() & (kSkatNull | kSkatNullVariants)) == 0) return SkatEngineLevel5::WinningSeatThrough(seat);
  // Null: the highest card of the led suit in the Null order; no card of another suit wins.
  std::int16_t best = image.play.trickCards[leader];
  std::int16_t winner = leader;
  std::int16_t s = leader;
  for (int i = 1; i < 3; ++i) {
    s = NextSeat(s);
    const std::int16_t card = image.play.trickCards[s];
    if (IsCard(card) && IsCard(best) && SuitOf(card) == SuitOf(best) && NullOrder(card) > NullOrder(best)) {
      best = card;
      winner = s;
    }
    if (s == seat) break;
  }
  return winner;
}

void SkatEngine::CompleteTrick(bool&) {
  const std::int16_t leader = image.trickLeader;
  if (!IsSeat(leader)) return;
  const std::int16_t winner = WinningSeatThrough(PreviousSeat(leader));
  if (!IsSeat(winner)) return;
  std::int16_t points = 0;
  for (std::int16_t s = 0; s < 3; ++s) points = static_cast<std::int16_t>(points + SkatCardPoints(image.play.trickCards[s]));
  EnginePlayState& play = image.play;
  ++play.tricksWon[winner];
  play.pointsTaken[winner] = static_cast<std::int16_t>(play.pointsTaken[winner] + points);
  if (play.trickNumber >= 1 && play.trickNumber <= kMaxTricks) play.tricks[play.trickNumber - 1].winner = winner;
  image.trickLeader = winner;
  ++play.trickNumber;
}
