// Position analysis: before a seat chooses a card, who it takes for partners and opponents, the two party
// groups, the place counts of every seat, the ratings of the current trick, every seat's announcement
// level and how safe the presumed partner's signalled card is.
#include <algorithm>

#include "engine/trick_engine.h"
#include "frame/ticks.h"

// Fills positionAnalysis for one seat. The party lists come first, because the take and follow
// decisions and the partner's card rank are worked out after them, the last reading partners
// directly.
void EngineCore::AnalysePosition(std::int16_t seat) {
  if (!IsSeat(seat)) return;
  PositionAnalysis& result = positionAnalysis;
  const std::int16_t mover = image.play.seatToMove;
  // The list helpers answer for the seat to move, so the analysed seat stands in for it until the
  // lists are done; the real mover is put back below.
  image.play.seatToMove = seat;
  GetPartnersOfSeatToMove(result.partners);
  result.opponentCount = GetOpponentsOfSeatToMove(result.opponents);
  GetTeamList(true, result.firstGroup);
  GetTeamList(false, result.secondGroup);

  // The strongest players stop guessing late in a game without a declarer: they play with the parties
  // as they are, from trick 7, 8 or 9 on.
  if (image.seats[seat].row[kRowStrength] > 25 && image.declarerSeat == -1) {
    const int from = RandomNumber() % 3 + 7;
    if (image.play.trickNumber >= from) {
      const std::int16_t own = image.seats[seat].row[kRowOwnParty];
      const int seats = std::min<int>(SeatCount(), kMaxSeats);
      int partners = 0;
      int opponents = 0;
      int first = 0;
      int second = 0;
      // The lists are refilled from the front, so unused entries must read -1 and not keep a seat
      // from the guessed lists.
      result.partners[0] = result.partners[1] = -1;
      for (std::int16_t& w : result.opponents) w = -1;
      for (std::int16_t& w : result.firstGroup) w = -1;
      for (std::int16_t& w : result.secondGroup) w = -1;
      for (std::int16_t s = 0; s < seats; ++s) {
        const std::int16_t party = image.seats[s].row[kRowOwnParty];
        if (s != seat) {
          // Parties are compared as zero or nonzero, the seat itself left out. The two groups
          // below do include it. The limits of 2 and 3 keep the writes inside the arrays.
          if ((party != 0) == (own != 0)) {
            if (partners < 2) result.partners[partners++] = s;
          } else if (opponents < 3) {
            result.opponents[opponents++] = s;
          }
        }
        if (party != 0) {
          if (first < 2) result.firstGroup[first++] = s;
        } else if (second < 3) {
          result.secondGroup[second++] = s;
        }
      }
      result.opponentCount = static_cast<std::int16_t>(opponents);
    }
  }

  image.play.seatToMove = mover;
  DeriveAllPlaceCounts();

  const std::int16_t leader = image.trickLeader;
  const std::int16_t led = IsSeat(leader) ? image.play.trickCards[leader] : kNoCard;
  const std::int16_t winning = WinningCardOfTrick();
  // The classes differ when a trump lies on a plain lead. The decisions are then asked about the
  // led card, with the flag telling ShouldTakeTrick so; otherwise they are asked about the winning
  // card, or kNoCard in an empty trick.
  if (winning != kNoCard && CardClass(winning) != CardClass(led)) {
    result.takeFlag = ShouldTakeTrick(led, true) ? 1 : 0;
    result.followFlag = FollowDecision(led) ? 1 : 0;
  } else {
    result.takeFlag = ShouldTakeTrick(winning, false) ? 1 : 0;
    result.followFlag = FollowDecision(winning) ? 1 : 0;
  }

  for (std::int16_t s = 0; s < kMaxSeats; ++s) {
    // Preset to -1, so no value from the previous seat carries over. Only the level is kept; the
    // weight is dropped.
    std::int16_t level = -1;
    std::int16_t weight = -1;
    FindSeatAnnouncement(s, level, weight);
    image.positionWords[s] = level;
  }

  result.partnerCardRank = PartnerCardRank(seat);
}

// Estimates how many cards still stand above the partner's believed card, leaving out those the
// seat holds itself; -1 means no estimate. It reads partners[0], so the lists must be filled
// before.
std::int16_t EngineCore::PartnerCardRank(std::int16_t seat) {
  const PositionAnalysis& result = positionAnalysis;
  const EngineSeatBlock& block = image.seats[seat];
  const bool ownFirst = block.row[kRowOwnParty] != 0;
  std::int16_t rank = -1;
  if (IsMoverStrengthAbove15() && HasTwoCopies() && IsSeat(result.partners[0]) && !AreTeamsGiven() &&
      ownFirst) {
    // The card the partner is believed to hold, and whether it holds the second copy too.
    const SeatObservationRecord& observed = image.observations[result.partners[0]];
    const std::int16_t g = observed.tail[1];
    if (IsCard(g)) {
      int k;
      // With one copy known to be used or a second one held, counting starts from the next lower
      // card, or from the card itself when there is none lower.
      if (observed.tail[2] == 1 || PlayedCopies(g) > 0) {
        const std::int16_t lower = NextLowerCardOfClass(g);
        k = CountHigherOutstanding(seat, IsCard(lower) ? lower : g);
      } else {
        k = CountHigherOutstanding(seat, g) + 1;
      }
      if (IsHerzTenTrumpNow()) k -= HeldCopies(seat, kHerzTen);
      const std::int16_t kreuz = kKreuzDame;
      const std::int16_t pik = kPikDame;
      const std::int16_t herz = CardOf(kHerz, kRankDame);
      // The seat's own higher Damen are no threat to the partner's card. For a Herz Dame with k at
      // 5, one Pik Dame and one Kreuz Dame in hand bring it to 3.
      if (g == pik) k -= HeldCopies(seat, kreuz);
      if (g == herz) k -= HeldCopies(seat, pik) + HeldCopies(seat, kreuz);
      if (g == CardOf(kKaro, kRankDame))
        k -= HeldCopies(seat, herz) + HeldCopies(seat, pik) + HeldCopies(seat, kreuz);
      rank = static_cast<std::int16_t>(k);
    }
  }
  // Fallback for a Hochzeit: once both Herz 10s are played or in the seat's own hand, a seat other
  // than the first of firstTeam gets a fixed rank of 2.
  if (rank == -1 && RunningKind() == kKindHochzeit && IsMoverStrengthAbove15() && ownFirst &&
      seat != image.play.firstTeam[0] && PlayedCopies(kHerzTen) + HeldCopies(seat, kHerzTen) == 2)
    rank = 2;
  return rank;
}

// The index counts within the group where the seat was found and does not tell which group that
// was. Negative seats are refused first, since they would match the -1 of an unused entry.
bool EngineCore::FindSeatInPartyGroups(std::int16_t seat, std::int16_t& index) {
  index = -1;
  if (seat < 0) return false;
  for (int i = 0; i < 2; ++i) {
    if (positionAnalysis.firstGroup[i] == seat) {
      index = static_cast<std::int16_t>(i);
      return true;
    }
  }
  for (int i = 0; i < 3; ++i) {
    if (positionAnalysis.secondGroup[i] == seat) {
      index = static_cast<std::int16_t>(i);
      return true;
    }
  }
  return false;
}

// The row word holds tenths, so 37 gives 3.7.
float EngineCore::SeatParameterRatio(std::int16_t seat) {
  if (!IsSeat(seat)) return 0.0f;
  return static_cast<float>(image.seats[seat].row[kRowHandRatingTenths]) / 10.0f;
}

// Gives the extra worth of trumping a plain lead, 0 where there is none. It uses takeFlag and the
// partner list, so AnalysePosition must have run for the current position.
std::int16_t TrickEngine::TrumpTakeIncentive(std::int16_t seat, bool flag) {
  const std::int16_t leader = image.trickLeader;
  if (!IsSeat(seat) || !IsSeat(leader)) return 0;
  const std::int16_t ledClass = CardClass(image.play.trickCards[leader]);
  if (ledClass < 0 || ledClass == kTrumpClass) return 0;
  const bool third = PositionInTrick(seat) == 3;
  // The class points count when the suit is at risk, or, with the flag, when a strong enough mover
  // sits third and the seat after it is less than 80 likely to be void.
  if (RateClassRisk(ledClass) ||
      (flag && IsMoverStrengthAbove5() && third && VoidLikelihood(NextSeat(seat), ledClass) < 80))
    return ClassCardPoints(ledClass, seat);
  if (flag) return 0;
  // The winner is taken up to the previous seat, so the seat's own card has no part in it. A seat
  // from the team lists that is not the first presumed partner makes the trick worth 10.
  const std::int16_t before = WinningSeatThrough(PreviousSeat(seat));
  if (positionAnalysis.takeFlag == 0 && IsOpponentStillToPlay() && third && IsSeatInTeamLists(before) &&
      before != positionAnalysis.partners[0])
    return 10;
  return 0;
}
