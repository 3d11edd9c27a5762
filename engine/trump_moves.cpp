// Trump moves of a seat that wants the trick and may trump: a high-grade trump that wins, the run of
// high trumps from the top, a middle or small trump, the trump with the most card points, a trump whose
// points reach what the side still needs, and the moves with the last two or few sure trumps. Each plays
// one trump through the play primitive with its own reason, or plays nothing.
#include "engine/trick_engine.h"
#include "engine/trump_run.h"

using namespace move_reason;

namespace {
constexpr std::int16_t kHerzDame = 13;
constexpr int kHigh = 3;
constexpr int kMiddle = 2;
constexpr int kLow = 1;
}  // namespace

bool TrickEngine::PlayHighGradeTrump(std::int16_t seat, std::int16_t card, bool allowSure) {
  const TrumpRun trumps = TrumpsOf(*this, seat);
  int k = 0;
  for (; k < trumps.count; ++k) {
    const std::int16_t trump = trumps.Card(k);
    if (TrumpGrade(trump) != kHigh || !TrumpBeats(*this, trump, card)) continue;
    if (trump == kHerzTen && !MayPlayHerzTen(seat, kHerzTen)) continue;
    break;
  }
  if (k == trumps.count) return false;
  // A careful seat keeps its lowest high trumps back: with many above the one found it gives the next one.
  if (!AreTeamsGiven() && IsMoverStrengthAbove5() && k + 1 < trumps.count) {
    const int above = trumps.count - k;
    if ((above >= 5 && above <= 8) || (above >= 2 && above <= 4 && trumps.Card(k + 1) == kHerzDame)) ++k;
  }
  if (!allowSure && CountHigherOutstanding(seat, trumps.Card(k)) == 0) return false;
  return trumps.Play(*this, seat, k, kHighGradeTrump);
}

bool TrickEngine::PlayHighGradeTrumpOver(std::int16_t seat, std::int16_t card, bool equalRun) {
  const TrumpRun trumps = TrumpsOf(*this, seat);
  const bool herzTenAllowed = MayPlayHerzTen(seat, kHerzTen);
  if (trumps.count < 2 || (equalRun && !herzTenAllowed)) return PlayHighTrumpKeepingTen(seat, card);

  // Down from the top trump while the trumps are high, beat the card and are as sure as the first; the
  // walk ends with the last trump of that run.
  const bool ownParty = IsSeat(seat) && image.seats[seat].row[kRowOwnParty] != 0;
  int chosen = -1;
  bool metHigh = false;
  bool referenceSet = false;
  std::int16_t reference = 0;
  for (int i = 0; i < trumps.count && chosen < 0; ++i) {
    const int k = trumps.count - 1 - i;
    const int above = i == 0 ? k : k + 1;
    const std::int16_t trump = trumps.Card(k);
    if (TrumpGrade(trump) != kHigh || !TrumpBeats(*this, trump, card)) {
      chosen = above;
      break;
    }
    metHigh = true;
    const std::int16_t higher = CountHigherOutstanding(seat, trump);
    if (equalRun) {
      if (!referenceSet) {
        referenceSet = true;
        reference = higher;
        if (higher != 0) chosen = above;
      } else if (higher != reference) {
        chosen = above;
      }
    } else if (!ownParty) {
      chosen = k;
    } else if (trump == kHerzTen || trump == kKreuzDame) {
      referenceSet = true;
      reference = CountHigherOutstanding(seat, kKreuzDame);
    } else if (!referenceSet || higher != reference) {
      chosen = above;
    }
  }
  if (chosen < 0 || !metHigh) return false;
  if (!herzTenAllowed && trumps.Card(chosen) == kHerzTen) return PlayHighTrumpKeepingTen(seat, card);
  return trumps.Play(*this, seat, chosen, kHighGradeTrump);
}

bool TrickEngine::PlayHighTrumpKeepingTen(std::int16_t seat, std::int16_t card) {
  const TrumpRun trumps = TrumpsOf(*this, seat);
  if (trumps.count == 0) return false;
  int k = trumps.count - 1;
  if (TrumpGrade(trumps.Card(k)) != kHigh) return false;
  if (trumps.Card(k) == kHerzTen && !MayPlayHerzTen(seat, kHerzTen)) {
    do {
      --k;
    } while (k >= 0 && TrumpGrade(trumps.Card(k)) != kHigh);
    if (k < 0) return false;
  }
  if (IsTrump(card) && BeatsOrEquals(card, trumps.Card(k))) return false;
  return trumps.Play(*this, seat, k, kHighGradeTrump);
}

bool TrickEngine::PlayMiddleTrump(std::int16_t seat, std::int16_t card) {
  if (HasMoreHighTrumps(seat) && PlayHighGradeTrump(seat, card, true)) return true;
  const TrumpRun trumps = TrumpsOf(*this, seat);
  for (int k = 0; k < trumps.count; ++k)
    if (TrumpGrade(trumps.Card(k)) == kMiddle && TrumpBeats(*this, trumps.Card(k), card))
      return trumps.Play(*this, seat, k, kMiddleTrump);
  return false;
}

bool TrickEngine::PlaySmallTrump(std::int16_t seat, bool anyPoints) {
  const TrumpRun trumps = TrumpsOf(*this, image.play.seatToMove);
  for (int k = 0; k < trumps.count; ++k) {
    const std::int16_t trump = trumps.Card(k);
    if (TrumpGrade(trump) != kLow) return false;
    if (IsSpecialPointCard(trump) || (!anyPoints && CardPointsOf(trump) >= 10)) continue;
    return PlayCard(seat, trump, kSmallTrump);
  }
  return false;
}

namespace {

// The first trump of the seat, from the lowest, with each card-point value in turn that holds against
// the card; reason 20.
bool TakeWithFatTrump(TrickEngine& engine, std::int16_t seat, std::int16_t card, const int* values, int n) {
  const TrumpRun trumps = TrumpsOf(engine, seat);
  for (int v = 0; v < n; ++v)
    for (int k = 0; k < trumps.count; ++k)
      if (CardPointsOf(trumps.Card(k)) == values[v] && engine.BeatsOrEquals(trumps.Card(k), card))
        return trumps.Play(engine, seat, k, kTakeSensibly);
  return false;
}

}  // namespace

bool TrickEngine::TakeTrickWithFatTrump(std::int16_t seat, std::int16_t card) {
  static constexpr int kOrder[] = {11, 10, 4, 0, 2, 3};
  return TakeWithFatTrump(*this, seat, card, kOrder, 6);
}

bool TrickEngine::TakeTrickWithFatTrumpNoBlank(std::int16_t seat, std::int16_t card) {
  static constexpr int kOrder[] = {11, 10, 4, 3, 2};
  return TakeWithFatTrump(*this, seat, card, kOrder, 5);
}

bool TrickEngine::TakeBecauseWeWin(std::int16_t seat, std::int16_t card) {
  const TrumpRun trumps = TrumpsOf(*this, seat);
  const std::int16_t need = PointsToNextTarget(seat);
  const bool richTrick = TrickPoints(false) >= ScalePointThreshold(15);
  for (int k = 0; k < trumps.count; ++k) {
    const std::int16_t trump = trumps.Card(k);
    if (!TrumpBeats(*this, trump, card)) continue;
    if (CardPointsOf(trump) >= need) return trumps.Play(*this, seat, k, kTakeBecauseWeWin);
    // A rich trick with a trump that is not one of a closed run from the top.
    if (richTrick && trumps.count - k != CountHigherOutstanding(seat, trump) + 1)
      return trumps.Play(*this, seat, k, kTakeBecauseWeWin);
  }
  return false;
}

bool TrickEngine::PlayHerzTenOfTwoTrumps(std::int16_t seat) {
  const TrumpRun trumps = TrumpsOf(*this, seat);
  if (trumps.count != 2 || !SecondHerzTenBeatsFirst() || !IsHerzTenTrump(image.gameKind) ||
      !trumps.Holds(kHerzTen) || IsCardGone(kHerzTen, false))
    return false;
  // The second Herz 10 would beat it: only the last seats play it, the third while trumps are safe.
  const std::int16_t position = PositionInTrick(seat);
  if (position == SeatCount()) return PlayHighestOfClass(seat, kTrumpClass);
  if (position == 3 && !RateClassRisk(kTrumpClass)) return PlayHighestOfClass(seat, kTrumpClass);
  return false;
}

bool TrickEngine::PlayCheaperOfLastTwoTrumps(std::int16_t seat, std::int16_t) {
  const TrumpRun trumps = TrumpsOf(*this, seat);
  if (trumps.count != 2 || CountOutstandingOfClass(kTrumpClass) != 0) return false;
  if (CardPointsOf(trumps.Card(1)) < CardPointsOf(trumps.Card(0))) return PlayHighestOfClass(seat, kTrumpClass);
  return PlayLowestOfClass(seat, kTrumpClass);
}

bool TrickEngine::PlayTopValueTrumpThird(std::int16_t seat, std::int16_t) {
  const TrumpRun trumps = TrumpsOf(*this, seat);
  if (!IsMoverStrengthAbove15() || positionAnalysis.takeFlag != 0 || image.play.trickNumber < 5 ||
      !IsSeat(positionAnalysis.partners[0]) || trumps.count < 1 || trumps.count > 4 || PositionInTrick(seat) != 3 ||
      IsPartnerTrumpStrong())
    return false;
  const std::int16_t top = trumps.Card(trumps.count - 1);
  const int g = CountHigherOutstanding(seat, top) + (IsCardGone(top, false) ? 0 : 1);
  if (g < trumps.count) return false;
  return PlayTopValueTrump(seat, true);
}

bool TrickEngine::PlayTopTrumpBeforeTwin(std::int16_t seat) {
  const TrumpRun trumps = TrumpsOf(*this, seat);
  if (!HasTwoCopies() || trumps.count == 0) return false;
  const std::int16_t top = trumps.Card(trumps.count - 1);
  if (top == kHerzTen && IsHerzTenTrump(image.gameKind) && SecondHerzTenBeatsFirst()) return false;
  if (IsCardGone(top, false)) return false;
  return PlayHighestOfClass(seat, kTrumpClass);
}

bool TrickEngine::TakeWithSureTrumps(std::int16_t seat, std::int16_t card) {
  const TrumpRun trumps = TrumpsOf(*this, seat);
  // Without a trump there is nothing to take with.
  if (trumps.count == 0 || trumps.count >= 4 || !CanSeatToMoveBeat(card)) return false;
  const int sure = CountSureWinners(seat, kTrumpClass);
  const int held = trumps.count;
  if (IsPartnerWinningTrick()) {
    if (!IsOpponentStillToPlay() || !(held - sure == 1 || sure >= held) || IsTrickSafeForPartner()) return false;
  } else if (sure < held) {
    return held == 2 && sure == 1 ? PlayTopTrumpBeforeTwin(seat) : false;
  }
  return PlayHighestOfClass(seat, kTrumpClass);
}
