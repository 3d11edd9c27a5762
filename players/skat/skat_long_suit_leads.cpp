// The Skat long-suit leads: a strong seat's lead beside its As suits, and the long suit opened for a
// partner who plays last in the trick.
#include "players/skat/skat_engine.h"

// Chooses a side-suit card to lead and plays it at once, so false leaves the lead open.
// TryLongSuitLead sorts the suits in one pass, then decides by risk, role and trumps.
// LeadLongOrShortSuit first looks for a suit whose As is gone or whose top is sure, and otherwise
// calls LeadLongSuitForPartner with falling length demands. The seat passed in must be the seat to
// move: helpers such as HoldsSureTopCard take no seat, and in Null that one reads the mover from
// image.
bool SkatEngineRules::TryLongSuitLead(std::int16_t seat, bool flag) {
  if (!IsSeat(seat) || TrickNumber() >= 7 || !IsMoverStrengthAbove15()) return false;
  const EngineSeatBlock& block = image.seats[seat];
  if (block.row[kRowRankCounts + 0] == 0) return false;
  const std::int16_t declarer = Declarer();
  const bool isDeclarer = seat == declarer;

  // Sort the side suits: the As suits are cashed later, the candidate is opened now.
  std::int16_t candidate = -1;
  std::int16_t threeAce = -1;
  int aceSuits = 0;
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    const std::int16_t held = HeldOfClass(seat, suit);
    if (!IsSideSuit(suit) || held == 0) continue;
    const bool ace = HoldsCard(block, CardOf(suit, kRankAce));
    const bool ten = HoldsCard(block, CardOf(suit, kRankTen));
    // The 10 is neither in this hand nor played. As and 10 together therefore make a two-card suit
    // a candidate, not an As suit.
    const bool aceAlone = ace && !ten && !IsPlayed(CardOf(suit, kRankTen));
    if (held == 1) {
      // A low singleton replaces an earlier candidate, while the two- and three-card branches only
      // fill an empty place.
      if (!ace && !ten) candidate = suit;
    } else if (held == 2) {
      if (aceAlone) {
        ++aceSuits;
      } else if (candidate < 0) {
        candidate = suit;
      }
    } else if (held == 3) {
      if (flag && aceAlone) {
        ++aceSuits;
        threeAce = suit;
      } else if (candidate < 0) {
        candidate = suit;
      }
    } else if (!ace) {
      if (candidate < 0) candidate = suit;
    } else if (NextSeat(seat) == declarer || (isDeclarer && CountOutstandingOfClass(suit) > 1)) {
      candidate = suit;
    }
  }
  // threeAce is set together with a count in aceSuits, so this fallback passes the next test.
  if (candidate < 0) candidate = threeAce;
  if (aceSuits == 0 || candidate < 0) return false;

  const bool candidateAce = HoldsCard(block, CardOf(candidate, kRankAce));
  const std::int16_t trumps = HeldOfClass(seat, kTrumpClass);
  const std::int16_t trumpsOut = CountOutstandingOfClass(kTrumpClass);
  if (RateClassRisk(candidate)) {
    if (!candidateAce) return PlayLowestOfClass(seat, candidate);
    const bool grandOpening = isDeclarer && IsSkatGrand(RunningFlags()) && TrickNumber() < 5 && trumpsOut == 0 &&
                              CountLosingCards(seat) > 2;
    return grandOpening ? PlayLowestOfClass(seat, candidate) : PlayHighestOfClass(seat, candidate);
  }

  const std::int16_t held = HeldOfClass(seat, candidate);
  if (isDeclarer) {
    // The declarer holds back a suit not rated as a risk while trumps are still out.
    if (trumpsOut != 0) return false;
    int defenderPoints = 0;
    for (std::int16_t s = 0; s < 3; ++s)
      if (s != declarer) defenderPoints += image.play.pointsTaken[s];
    const bool sure = HoldsSureTopCard(candidate);
    // threeAce was noted with its 10 still out, so As and König stand around that 10; the low card
    // goes first and keeps both.
    if (trumps == 1 && flag && threeAce >= 0 && !IsPlayed(CardOf(threeAce, kRankAce)) &&
        HoldsCard(block, CardOf(threeAce, kRankKoenig)) && sure && CountPlayedOfClass(threeAce) < 2 &&
        defenderPoints < 46)
      return PlayLowestOfClass(seat, threeAce);
    if (CountOutstandingOfClass(candidate) < 3 && sure && held > 3) return PlayHighestOfClass(seat, candidate);
    if (held > 2 && !sure) {
      // The lowest card that only one card out can beat.
      for (int k = 0; k < held; ++k) {
        // With König, Dame and 7 held and only 10 and 8 out, the 7 has two cards above it and the
        // Dame one, so the Dame is led.
        const std::int16_t card = CardFromBottom(seat, candidate, k);
        if (CountHigherOutstanding(seat, card) == 1) return PlayOwnCard(seat, card, move_reason::kLongSuitPartnerLast);
      }
    }
    return PlayLowestOfClass(seat, candidate);
  }

  if (trumps == 0 || (trumps == 1 && aceSuits >= 2)) return PlayLowestOfClass(seat, candidate);
  const int declarerPoints = IsSeat(declarer) ? image.play.pointsTaken[declarer] : 0;
  // An As counts 11. With the declarer above 30, two As suits and 38 team points give 22 + 38 =
  // 60, enough to beat the declarer, so the long suit stays closed.
  if (declarerPoints > 30 && 11 * aceSuits + TeamPoints(seat) > 59) return false;
  return NextSeat(seat) == declarer && PlayLowestOfClass(seat, candidate);
}

// Takes the first suit from Karo upwards that passes the tests; strict lets it pass over suits
// that would otherwise be opened with a lower card.
bool SkatEngineRules::LeadLongSuitForPartner(std::int16_t seat, bool flag, std::int16_t minimumTotal,
                                             std::int16_t minimumHeld, bool strict) {
  if (!IsSeat(seat)) return false;
  const EngineSeatBlock& block = image.seats[seat];
  const std::int16_t previous = PreviousSeat(seat);
  const std::int16_t partner = PresumedPartner();
  const bool partnerVoidInTrumps = IsSeat(partner) && IsCertainlyVoid(partner, kTrumpClass);
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    const std::int16_t held = HeldOfClass(seat, suit);
    // The total includes cards this seat has already played: for 5 and 4, four held plus one
    // played passes, four held alone does not.
    if (!IsSideSuit(suit) || held < minimumHeld || held + image.playedByClass[seat][suit] < minimumTotal) continue;
    const std::int16_t ace = CardOf(suit, kRankAce);
    const std::int16_t ten = CardOf(suit, kRankTen);
    // The last card out is the 10 when the seat's own As drew everything else: the previous seat cannot
    // hold it then.
    const bool onlyTenLeft = TrickNumber() > 1 && IsPlayed(ace) && !IsPlayed(ten) && !HoldsCard(block, ten) &&
                             CountOutstandingOfClass(suit) == 1 && FindTrickOfPlayedCard(seat, ace, true);
    const bool previousMayHold = !onlyTenLeft && MayHoldClass(previous, suit);
    // Without flag the previous seat must still be a possible holder, so the branch for
    // !previousMayHold below is reached only with flag set.
    if (!flag && !(previousMayHold && !RateClassRisk(suit))) continue;

    const std::int16_t top = CardFromTop(seat, suit, 0);
    if (!IsCardOfRank(top, kRankTen) || IsPlayed(ace)) return PlayOwnCard(seat, top, move_reason::kLongSuitPartnerLast);
    // From here the top card is the 10 and the As has not been played.
    if (!previousMayHold) {
      if (!partnerVoidInTrumps) return PlayOwnCard(seat, top, move_reason::kLongSuitPartnerLast);
      if (!strict) return PlayLowestOfClass(seat, suit);
      continue;
    }
    // A lone 10 ends the whole search, later suits included. It also guarantees the two cards that
    // PlaySecondHighestOfClass needs below.
    if (held == 1) return false;
    if (held == 4 && IsCardOfRank(CardFromTop(seat, suit, 2), kRankDame))
      return PlayOwnCard(seat, CardFromTop(seat, suit, 2), move_reason::kLongSuitPartnerLast);
    // From 10, König and 8 this leads the König and keeps the 10 back.
    if (!(IsMoverStrengthAbove15() && partnerVoidInTrumps && strict)) return PlaySecondHighestOfClass(seat, suit);
  }
  return false;
}

// Runs one pass over suits whose As is held or played, and tries the length table only if that
// pass finds nothing.
bool SkatEngineRules::LeadLongOrShortSuit(std::int16_t seat, bool flag, bool strict) {
  if (!IsSeat(seat)) return false;
  const EngineSeatBlock& block = image.seats[seat];
  std::int16_t candidate = -1;
  int candidateCount = 0;
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (!IsSideSuit(suit) || HeldOfClass(seat, suit) == 0) continue;
    const bool acePlayed = IsPlayed(CardOf(suit, kRankAce));
    if (!HoldsCard(block, CardOf(suit, kRankAce)) && !acePlayed) continue;
    const int count = HeldOfClass(seat, suit) + image.playedByClass[seat][suit];
    // A short suit whose As is gone brings its 10 home at once.
    if ((count < 3 || (flag && !RateClassRisk(suit))) && acePlayed && CountPlayedOfClass(suit) <= 2 &&
        HoldsCard(block, CardOf(suit, kRankTen)))
      return PlayOwnCard(seat, CardFromTop(seat, suit, 0), move_reason::kLongSuitPartnerLast);
    // Length counts held and played cards, and on equal length the earlier suit stays.
    if ((acePlayed || HoldsSureTopCard(suit)) && (candidate < 0 || count > candidateCount)) {
      candidate = suit;
      candidateCount = count;
    }
  }
  if (candidate >= 0) return PlayOwnCard(seat, CardFromTop(seat, candidate, 0), move_reason::kLongSuitPartnerLast);
  // Pairs of minimum total and minimum held. Each pair is tried on all suits before the next, so a
  // single card left from three is considered last.
  constexpr std::int16_t kLengths[4][2] = {{5, 4}, {4, 3}, {3, 2}, {3, 1}};
  for (const auto& length : kLengths)
    if (LeadLongSuitForPartner(seat, flag, length[0], length[1], strict)) return true;
  return false;
}
