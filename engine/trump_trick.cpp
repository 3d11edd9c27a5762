// Taking a trick with a trump chosen by what the trick is worth and where the seat sits, and playing the
// trump suit's card with the most card points. The trick take has two roads: while an opponent still
// plays after the seat and trumps are at risk, a trump high enough to hold (road A); otherwise the
// cheapest trump that wins when the trick is worth it (road B).
#include "engine/trick_engine.h"
#include "engine/trump_run.h"

using namespace move_reason;

namespace {

// Rank indices from the As down to the 7: the trump suit's cards by their card points.
constexpr std::int16_t kRanksFromAce[] = {kRankAce,  kRankTen,  kRankKoenig, kRankDame,
                                          kRankBube, kRankNine, kRankEight,  kRankSeven};
constexpr std::int16_t kKaroDameCard = 5;

bool HasTrumpSuitField(std::int32_t trumpSuit) { return trumpSuit >= kKaro && trumpSuit <= kKreuz; }

// 7, 8, 9, Bube or Dame by rank, or a Herz 10 that is a trump: the trumps that hold a trick cheaply.
bool IsCheapHolder(TrickEngine& engine, std::int16_t trump) {
  const std::int16_t rank = RankOf(trump);
  if (rank >= kRankSeven && rank <= kRankDame) return true;
  return trump == kHerzTen && engine.IsHerzTenTrump(engine.image.gameKind);
}

}  // namespace

// The root level knows no trick to play a trump into.
bool EngineRoot::PlayTopValueTrump(std::int16_t, bool) { return false; }

bool TrickEngine::TrumpTrick(std::int16_t seat, std::int16_t card, bool pointRace) {
  if (!IsSeat(seat) || !CanSeatToMoveBeat(card)) return false;
  const TrumpRun trumps = TrumpsOf(*this, seat);
  const std::int16_t mover = image.play.seatToMove;
  const std::int16_t leader = image.trickLeader;
  const std::int16_t ledClass = IsSeat(leader) ? CardClass(image.play.trickCards[leader]) : kTrumpClass;
  std::int16_t special = 0;
  const bool specialTrick = TrickSpecialValue(special);
  const int points = TrickPoints(false);

  if (IsOpponentStillToPlay() && RateClassRisk(kTrumpClass)) {
    // Road A: an opponent behind may overtrump.
    const bool ledSafe = ledClass == kTrumpClass || !RateClassRisk(ledClass);
    if (specialTrick && ledSafe) {
      if (HoldsSureTopCard(kTrumpClass)) {
        if (TakeWithSureCard(seat, kTrumpClass, card)) return true;
      } else if (IsMoverStrengthAbove5() && IsTrickContested(0, 0) && PlayHighestOfClass(seat, kTrumpClass)) {
        return true;
      }
    }

    int choice = -1;
    std::int16_t remembered = kNoCard;
    for (int k = 0; k < trumps.count && choice < 0; ++k) {
      const std::int16_t trump = trumps.Card(k);
      if (!TrumpBeats(*this, trump, card) || !IsCheapHolder(*this, trump)) continue;
      if (IsSpecialPointCard(trump)) {
        remembered = trump;
      } else {
        choice = k;
      }
    }
    if (choice < 0) return false;
    const std::int16_t chosen = trumps.Card(choice);

    // Nothing in the trick yet: the special card goes while enough trumps stay behind it.
    if (remembered != kNoCard && points == 0 &&
        (trumps.count > 2 || (trumps.count == 2 && IsCardGone(chosen, false))))
      return PlayCard(seat, remembered, kTryToTake);

    if (IsMoverStrengthAbove5() && !AreTeamsGiven() && points >= ScalePointThreshold(10) &&
        (!RateClassRisk(ledClass) || CountPlayedOfClass(ledClass) > 2 || !IsMoverStrengthAbove15())) {
      // A trick with points is held with a high trump, by the seat's place in the trick.
      const int over = CountTrumpsOver(seat, kKaroDameCard);
      const bool twoCopies = HasTwoCopies();
      const std::int16_t position = PositionInTrick(seat);
      const std::int16_t partner = positionAnalysis.partners[0];
      if (position == 2) {
        if (IsSeatInTeamLists(seat) && (!IsSeat(partner) || partner == leader)) {
          if (twoCopies) {
            if (over >= 3 && PlayHighTrumpKeepingTen(mover, card)) return true;
          } else {
            if (over >= 2 && PlayHighTrumpKeepingTen(mover, card)) return true;
            if (points > 9 && HoldsSureTopCard(kTrumpClass) && PlayHighestOfClass(mover, kTrumpClass)) return true;
          }
        }
      } else if (position == 3) {
        if (twoCopies && over >= 3) {
          if (points > 14 && PlayHighTrumpKeepingTen(mover, card)) return true;
          if (PlayHighGradeTrump(seat, card, true)) return true;
        }
        if (!twoCopies) {
          if (over >= 2) {
            if (points > 7 && PlayHighTrumpKeepingTen(mover, card)) return true;
            if (PlayHighGradeTrump(seat, card, true)) return true;
          }
          if (points > 9 && HoldsSureTopCard(kTrumpClass) && PlayHighestOfClass(mover, kTrumpClass)) return true;
        }
      }
    }

    // A lone Herz 10 that the second one would beat is no holder: the special card goes instead.
    if (chosen == kHerzTen && IsHerzTenTrump(image.gameKind) && SecondHerzTenBeatsFirst() &&
        !IsCardGone(kHerzTen, false) && remembered != kNoCard)
      return PlayCard(seat, remembered, kTryToTake);
    return trumps.Play(*this, seat, choice, kTryToTake);
  }

  // Road B: nobody behind can overtrump, or trumps are safe.
  const bool sau = CanAnnounceSau(seat) || sauAnnouncer == seat;
  const std::int32_t trumpSuit = image.gameKind.trumpSuit;
  if (HasTrumpSuitField(trumpSuit) && RunningKind() != kKindPureSuitSolo) {
    std::int16_t ranks[kTrumpRankListSize];
    std::int16_t rankCount = 0;
    TrumpRankList(image.gameKind.flags, ranks, rankCount);
    // The trump suit's card with the most points that still wins; the Sau keeps its Karo As back.
    for (std::int16_t rank : kRanksFromAce) {
      if (sau && rank == kRankAce) continue;
      if (rank != kRankAce && rank < LowestRankCode()) break;
      const std::int16_t candidate = CardOf(trumpSuit, rank);
      if (IsTrump(card) && BeatsOrEquals(card, candidate)) break;
      if (IsRankInList(candidate, ranks) || (candidate == kHerzTen && IsHerzTenTrump(image.gameKind))) continue;
      if (IsMoverStrengthAbove15() && CountHigherOutstanding(seat, candidate) == 0) continue;
      if (PlayCard(seat, candidate, kTopValueTrump)) return true;
    }
  }

  bool worth = specialTrick || points >= ScalePointThreshold(9) || pointRace;
  if (!worth && positionAnalysis.takeFlag == 0 && IsMoverStrengthAbove5()) {
    if (PositionInTrick(seat) != SeatCount()) {
      worth = IsPartnerTrumpStrong();
    } else if (points > 5 &&
               (CountHigherOutstanding(seat, card) > 2 || points > 8 || HasOwnTeamAnnouncedBeyondRe(seat))) {
      worth = IsPartnerTrumpStrong();
    }
  }
  const bool given = AreTeamsGiven();
  bool keepAce = false;
  for (int k = 0; k < trumps.count; ++k) {
    const std::int16_t trump = trumps.Card(k);
    if (!TrumpBeats(*this, trump, card)) continue;
    if (trump == kKaroAce && sau) {
      keepAce = true;
      continue;
    }
    // The Kreuz Dame and a sure trump are kept for later, unless the seat has few trumps or sure ones
    // to spare.
    if (worth || given || (trump != kKreuzDame && CountHigherOutstanding(seat, trump) != 0) || trumps.count < 3 ||
        CountSureWinners(seat, kTrumpClass) > 1)
      return trumps.Play(*this, seat, k, kTryToTake);
  }
  return keepAce && PlayCard(seat, kKaroAce, kTryToTake);
}

bool TrickEngine::TrumpTrickPlain(std::int16_t seat, std::int16_t card) { return TrumpTrick(seat, card, false); }

bool TrickEngine::PlayTopValueTrump(std::int16_t seat, bool fromAce) {
  if (!IsSeat(seat)) return false;
  const std::int32_t trumpSuit = image.gameKind.trumpSuit;
  if (HasTrumpSuitField(trumpSuit)) {
    const TrumpRun trumps = TrumpsOf(*this, seat);
    if (RunningKind() == kKindPureSuitSolo && trumps.count > 0) {
      const int sure = CountSureWinners(seat, kTrumpClass);
      if (sure == 1 && trumps.count == 2 && PlayTopTrumpBeforeTwin(seat)) return true;
      if (sure > 1) return PlayLowestOfClass(seat, kTrumpClass);
      if (CardPointsOf(trumps.Card(trumps.count - 1)) < 10 || trumps.count > 2)
        return PlayLowestOfClass(seat, kTrumpClass);
    }
    const std::int16_t partner = positionAnalysis.partners[0];
    const bool partnerSupersau = IsSeat(partner) && supersauAnnouncer == partner;
    const bool fromTen = CanAnnounceSau(seat) || !fromAce || partnerSupersau;
    const bool partnerSau = IsPartnerSauPlayedHere(seat);
    std::int16_t ranks[kTrumpRankListSize];
    std::int16_t rankCount = 0;
    TrumpRankList(image.gameKind.flags, ranks, rankCount);
    for (std::int16_t rank : kRanksFromAce) {
      if (fromTen && rank == kRankAce) continue;
      if (rank != kRankAce && rank < LowestRankCode()) break;
      const std::int16_t candidate = CardOf(trumpSuit, rank);
      if (IsRankInList(candidate, ranks) || (candidate == kHerzTen && IsHerzTenTrump(image.gameKind))) continue;
      if (partnerSau && rank == rules.SupersauRank()) continue;
      if (PlayCard(seat, candidate, kTopValueTrump)) return true;
    }
    if (partnerSau && LeadMiddleTrump(seat, true, true)) return true;
  }
  return PlayHerzTenOfTwoTrumps(seat) || PlayLowestOfClass(seat, kTrumpClass);
}
