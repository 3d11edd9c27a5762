// The two trick ratings of the seat to move s that the position analysis stores for the current trick and
// the strategies read: whether s should go for the trick now held by a card w while a partner still
// plays after it (ShouldTakeTrick), and whether s should play over w (FollowDecision).
#include <algorithm>

#include "engine/trick_engine.h"
#include "engine/void_likelihood.h"

namespace {

constexpr std::int16_t kKaroBubeCard = 4;
constexpr std::int16_t kHerzBubeCard = 12;
constexpr std::int16_t kPikBubeCard = 20;

// Solo kinds in which a strong second seat behind the soloist keeps a sure card back for its partner.
bool IsPlainSoloKind(std::int32_t kind) {
  // The listed kinds matter only to ShouldTakeTrick, where they open a branch for a plain card
  // that nothing outstanding beats; a kind missing here gets false in that branch.
  switch (kind) {
    case kKindPureSuitSolo:
    case kKindSuitSolo:
    case kKindSuitBubenSolo:
    case kKindSuitDamenSolo:
    case kKindBubenKoenigSolo:
    case kKindDamenBubenSolo:
    case kKindBubenDamenSolo:
    case kKindDameBubeKoenigSolo:
      return true;
    default:
      return false;
  }
}

// Base values of the Skat trump suits: Karo 9, Herz 10, Pik 11, Kreuz 12.
constexpr std::int16_t kSkatSuitBase[4] = {9, 10, 11, 12};

}  // namespace

// Divides the bid by the suit's base value and rounds up: with Karo (9) a bid of 18 gives 26 / 9 =
// 2 and a bid of 20 gives 28 / 9 = 3. Without a trump suit, or with no positive bid, the result is
// 0, which keeps both Skat rules below from asking for a trump.
std::int16_t TrickEngine::SkatBidMultiplier() {
  const std::int32_t suit = image.gameKind.trumpSuit;
  if (suit < kKaro || suit > kKreuz) return 0;
  const int b = kSkatSuitBase[suit];
  const int bid = VariantCode();
  return static_cast<std::int16_t>(bid <= 0 ? 0 : (bid + b - 1) / b);
}

// A defender holding one of the two top Buben while the other is still out keeps it for a contract high
// enough to be worth the fight.
bool TrickEngine::SkatBubenRuleApplies(std::int16_t) {
  const std::int16_t s = image.play.seatToMove;
  // A Bube led to the running trick is compared separately, so it counts as no longer out even if
  // IsCardGone does not report it yet.
  const std::int16_t led = IsSeat(image.trickLeader) ? image.play.trickCards[image.trickLeader] : kNoCard;
  const bool pik = HeldCopies(s, kPikBubeCard) > 0;
  const bool kreuz = HeldCopies(s, kKreuzBube) > 0;
  if (SkatBidMultiplier() <= 2) return false;
  // The two tests mirror each other and need exactly one of the two Buben in hand; a seat with
  // both or neither gets false.
  if (pik && !kreuz && !IsCardGone(kKreuzBube, HasTwoCopies()) && led != kKreuzBube) return true;
  return kreuz && !pik && !IsCardGone(kPikBubeCard, HasTwoCopies()) && led != kPikBubeCard;
}

// The partner's Buben already shown and the size of the contract decide whether a Skat defender spends a
// trump on a trick its partner may take.
bool TrickEngine::SkatMultiplierRuleAnswer(std::int16_t h, bool& answer) {
  // Each path sets answer and the result is true, so the caller can return answer at once. A Karo
  // bid of 27 gives m = 3: that is enough once the partner has shown the Kreuz or Pik Bube, but
  // not if it has shown only the Herz Bube, which needs m >= 4.
  const std::int16_t partner = positionAnalysis.partners[0];
  const int m = SkatBidMultiplier();
  const bool highShown = IsSeat(partner) && (FindTrickOfPlayedCard(partner, kKreuzBube, false) ||
                                             FindTrickOfPlayedCard(partner, kPikBubeCard, false));
  if (highShown) {
    answer = m >= 3 && h > 0;
  } else if (!(IsSeat(partner) && FindTrickOfPlayedCard(partner, kHerzBubeCard, false) && m >= 4)) {
    answer = false;
  } else {
    answer = h > 0;
  }
  return true;
}

// After the common guards the answer depends on the seat's position: the second-position block
// returns on every path, third position runs through the rest, and any other position gets false.
// For a plain card the method may call itself with a trump in place of w; that call takes the
// trump path, which does not recurse.
bool TrickEngine::ShouldTakeTrick(std::int16_t card, bool flag) {
  const std::int16_t s = image.play.seatToMove;
  // Only the low byte names the card; higher bits of the argument are dropped before the validity
  // check.
  const std::int16_t w = static_cast<std::int16_t>(card & 0xFF);
  if (!IsSeat(s) || !IsCard(w)) return false;
  const auto declarer = static_cast<std::int16_t>(image.declarerSeat);
  const std::int16_t leader = image.trickLeader;
  if (s == declarer || s == leader || !IsPartnerStillToPlay()) return false;

  const std::int16_t p1 = positionAnalysis.partners[0];
  const std::int16_t p2 = positionAnalysis.partners[1];
  const bool teamsGiven = AreTeamsGiven();
  const int h = CountHigherOutstanding(s, w);
  const std::int16_t k = CardClass(w);
  const bool trumps = k == kTrumpClass;
  // With flag set, an unbeatable w ends the matter early while the teams are still open. The
  // recursive call for a trump already in the trick forces the flag on; the one for the lowest
  // trump passes it along.
  if (flag && IsSeat(p1) && !teamsGiven && h == 0) return false;

  const bool above5 = IsMoverStrengthAbove5();
  const bool above15 = IsMoverStrengthAbove15();
  const bool skat = GameFamily() == 0;
  const std::int32_t skatKind = image.gameKind.flags & kSkatKindMask;
  const bool skatSuitGame = skat && skatKind == kSkatSuitGame;
  const bool skatGrand = skat && skatKind == kSkatGrand;
  const std::int16_t trickNumber = image.play.trickNumber;
  const EngineSeatBlock& block = image.seats[s];
  const bool ownFirst = block.row[kRowOwnParty] != 0;
  const int pos = MoverPosition();

  if (pos == 2) {
    const std::int16_t t = NextSeat(s);
    if (IsSeat(p2) && IsSeat(declarer) && NextSeat(declarer) == s) {
      if (h > 0) {
        if (trickNumber == 2 && trumps) {
          const TrickRecord& first = image.play.tricks[0];
          if (first.leader == declarer && first.winner == declarer && IsTrump(first.cards[declarer]))
            return false;
        }
        // With several higher cards out, or one that a partner may hold, what counts is the chance
        // that both partners are void. Multiplying before dividing keeps the integer result
        // useful: 60 and 30 give 1800 / 100 = 18, which is under the limits 25 and 20 but not
        // under 15.
        if (h > 1 || RanksAbove(HighestOutstandingCard(p1, k), w) ||
            RanksAbove(HighestOutstandingCard(p2, k), w)) {
          if (image.play.trickCards[declarer] == w && leader == declarer && LatePhaseTrick() >= trickNumber &&
              h == 1 && CountOutstandingOfClass(k) > 2 && CardPoints(w) > 9)
            return false;
          const int product = VoidLikelihood(p2, k) * VoidLikelihood(p1, k) / 100;
          return MoverBelow(static_cast<float>(product), 25, 20, 20, 15);
        }
        // Here exactly one higher card is out and neither partner's top card ranks above w, so a
        // partner can help only by trumping: it must be likely void in the class and likely to
        // hold trumps.
        if (MoverAbove(VoidLikelihood(p1, k), 65, 75, 75, 80) &&
            MoverBelow(VoidLikelihood(p1, kTrumpClass), 25, 20, 20, 15))
          return true;
        return MoverAbove(VoidLikelihood(p2, k), 65, 75, 75, 80) &&
               MoverBelow(VoidLikelihood(p2, kTrumpClass), 25, 20, 20, 15);
      }
      // From here nothing outstanding beats w. A strong seat acts only in the listed solos, with
      // at most one card of the class still out and a later seat that may hold a trump.
      if (!trumps && above15 && IsPlainSoloKind(RunningKind())) {
        if (CountOutstandingOfClass(k) > 1) return false;
        return MayHoldClass(t, kTrumpClass) || MayHoldClass(NextSeat(t), kTrumpClass);
      }
      return false;
    }
    // Another seat plays between s and its first partner, so the partner's chance to trump is
    // weighed against what seat t may do first.
    if (p1 != t) {
      const std::int16_t partnerTop = HighestOutstandingCard(p1, kTrumpClass);
      const bool partnerTopHolds =
          IsCard(partnerTop) && BeatsOrEquals(partnerTop, HighestOutstandingCard(t, kTrumpClass));
      if (!trumps) {
        if (MoverAbove(VoidLikelihood(p1, k), 65, 75, 75, 80) &&
            MoverBelow(VoidLikelihood(p1, kTrumpClass), 20, 15, 15, 10)) {
          if (MoverBelow(VoidLikelihood(t, k), 25, 20, 20, 15) &&
              MoverAbove(VoidLikelihood(t, kTrumpClass), 35, 40, 40, 45))
            return true;
          if (partnerTopHolds) return true;
          // The level stays at -1 when no announcement is found for p1, so any other value means
          // that p1 has announced something.
          std::int16_t level = -1;
          std::int16_t weight = -1;
          FindSeatAnnouncement(p1, level, weight);
          if (level != -1) return true;
          const int column = MoverCode() % 5;
          if (column >= 1 && column <= 3 && RunningKind() == kKindHochzeit && ownFirst) return true;
        }
      } else if (h > 0 && MoverBelow(VoidLikelihood(p1, kTrumpClass), 20, 20, 15, 15) && partnerTopHolds) {
        return true;
      }
      return false;
    }
    // The partner plays directly after s. It should be likely to trump the trick, while the seat
    // behind it probably still has to follow suit and so cannot trump over it.
    const std::int16_t behind = NextSeat(p1);
    return MoverBelow(VoidLikelihood(behind, k), 25, 20, 20, 15) &&
           MoverAbove(VoidLikelihood(p1, k), 65, 75, 75, 80) &&
           MoverBelow(VoidLikelihood(p1, kTrumpClass), 25, 20, 20, 15);
  }

  if (pos != 3) return false;

  // s plays in front of the last seat u, its partner.
  const std::int16_t u = PreviousSeat(leader);
  const int n = CountOutstandingOfClass(k);
  const int trumpsOut = CountOutstandingOfClass(kTrumpClass);
  const std::int16_t uTrumpVoid = VoidLikelihood(u, kTrumpClass);
  // In a Grand the last seat trumps only with a trump it is known to hold, or while enough are out.
  auto canTrump = [&]() {
    if (!CanSeatStillTrump(u)) return false;
    return !skatGrand || EstimatedClassCount(u, kTrumpClass) >= 1 || trumpsOut > 2;
  };

  if (trumps) {
    const std::int16_t uDamen =
        IsSeat(u) ? image.seats[u].row[kRowRankMasks + 2] : static_cast<std::int16_t>(0);
    // 0xC0 covers the two bits of suit index 3, so this asks whether u holds a Kreuz Dame.
    if (HasTwoCopies() && above15 && ownFirst && (uDamen & 0xC0) != 0 && w != kHerzTen) {
      if (image.play.hochzeitSettledTrick != 0 || PartnerAnnouncement(s) > 0) return true;
    }
    if (h == 0) return false;
  } else if (h == 0) {
    // When no card of the class is out, u cannot follow suit, so its chance to trump decides. If
    // neither inner test answers, control goes on to the void checks below.
    if (n == 0 && !MoverAbove(uTrumpVoid, 50, 55, 60, 65)) {
      if (!above5) return true;
      if (CanSeatStillTrump(u))
        return skatGrand ? EstimatedClassCount(u, kTrumpClass) >= 1 || trumpsOut > 2 : true;
    }
    // Near the end a lower void likelihood is enough. A value of 60 fails all four early limits
    // (65 to 80) but passes all four late ones (47 to 57).
    const bool late = above5 && CountTricksLeft() <= 3;
    const std::int16_t uVoid = VoidLikelihood(u, k);
    if (late ? MoverBelow(uVoid, 47, 50, 50, 57) : MoverBelow(uVoid, 65, 75, 75, 80)) return false;
    if (MoverAbove(uTrumpVoid, 25, 30, 30, 35)) return false;
  }

  bool take = VoidLikelihood(u, k) < 20;
  if (!take && skat && trumps) {
    // The trumps out against s lie with the declarer and the partner. The fewer tricks are left for them,
    // the surer the partner holds one: every trick but one short of the trumps out, or two short while
    // the partner is not suspected void.
    const int left = CountTricksLeft();
    // With n = 4, up to 5 tricks left are enough; 6 are enough only while u's trump void
    // likelihood is under 43, and 7 are too many.
    take = left <= n + 1 || (left == n + 2 && uTrumpVoid < 43);
  }

  if (!take) {
    if (trumps) return false;
    return canTrump();
  }

  if (!trumps) {
    std::int16_t w2 = kNoCard;
    // Once the trick has been trumped, the plain card w no longer decides it, so the question is
    // asked again for the highest trump lying there.
    if (HighestTrumpInTrick(w2)) {
      if (!ShouldTakeTrick(w2, true)) return false;
      return n == 0 || !MoverBelow(VoidLikelihood(u, k), 30, 25, 25, 20);
    }
    if (n > 0) {
      if (!(teamsGiven && IsSeat(declarer) && image.play.trickCards[declarer] == w)) return true;
      if (h == 1 && n > 2) {
        if (LatePhaseTrick() >= trickNumber && CardPoints(w) > 9) return false;
        if (skat && k >= kKaro && k <= kKreuz && FindTrickOfPlayedCard(declarer, CardOf(k, kRankTen), true))
          return false;
      }
      if (!above5 || s == declarer) return true;
      if (trumpsOut > 0 && (MayHoldClass(declarer, kTrumpClass) || !MayHoldClass(p1, kTrumpClass)))
        return true;
      // trickNumber counts from 1, so this is what remains after the current trick. With ten cards
      // per hand, trick 8 leaves 2, which is under 3 and gives true; trick 7 leaves 3 and gives
      // false outside family 1.
      const int cardsLeft = CardsPerHand() - trickNumber;
      return cardsLeft < (GameFamily() == 1 ? 4 : 3);
    }
    // Nobody else can follow the class any more, so the lowest trump stands in for w; without a
    // valid one the answer is false.
    const std::int16_t lowest = LowestTrumpOfKind(image.gameKind.trumpSuit, image.gameKind.flags);
    return IsCard(lowest) && ShouldTakeTrick(lowest, flag);
  }

  // From here on w is a trump with at least one higher card out, since plain cards and an
  // unbeatable trump have already returned.
  if (uTrumpVoid == kCertainlyVoid) return false;
  const bool uEarly = AnnouncedEarly(u);
  const std::int16_t uTop = HighestOutstandingCard(u, kTrumpClass);
  const bool beatsPartnerTop =
      above5 && EstimatedClassCount(u, kTrumpClass) != -1 && IsCard(uTop) && BeatsOrEquals(w, uTop);
  const int ownTrumps = block.row[kRowClassCounts + kTrumpClass];
  const int ownPlayed = image.playedByClass[s][kTrumpClass];
  std::int16_t atRisk = 0;
  if (TrickPoints(false) >= ScalePointThreshold(14) || HoldsTrumpAceOrTen() || IsSpecialCardAtRisk(atRisk)) {
    // The -1 is subtracted below, so an early announcement by u raises the limit by one: with base
    // 2, h must be at least 4 instead of 3.
    const int f = uEarly ? -1 : 0;
    if (beatsPartnerTop) return false;
    if (!(teamsGiven && leader == declarer && uTrumpVoid == 0)) {
      const int base = GameFamily() == 2 && !teamsGiven && above5 ? 2 : (ownFirst ? 2 : 3);
      return base - f < h;
    }
    if (skat) {
      if (h == 1 && ownTrumps > 2 && CountPlayedTrumps() <= 3) return false;
      if (skatSuitGame && s != declarer && SkatBubenRuleApplies(static_cast<std::int16_t>(h))) return h > 0;
    }
    if (ownTrumps + ownPlayed > 4 && (h < 3 || !above15 || ownPlayed > 2 || CardPoints(w) > 3)) return false;
    return h > 0;
  }

  if (above5 && !teamsGiven) {
    if (beatsPartnerTop) return false;
    // For a cheaper trick the limit runs from 2 to 4: h >= 3 is enough when u announced early and
    // the own party word is set, while h >= 5 is needed when neither holds.
    return 2 + (uEarly ? 0 : 1) + (ownFirst ? 0 : 1) < h;
  }
  if (skatSuitGame && n > 2 && s != declarer && CountHigherOutstanding(s, kKaroBubeCard) > 0) {
    // The declarer drew a full card of ours with the Karo Bube before: he holds the Buben above it.
    const int completed = std::min<int>(trickNumber - 1, kMaxTricks);
    for (int i = 0; i < completed; ++i) {
      const TrickRecord& trick = image.play.tricks[i];
      if (trick.leader == declarer && trick.winner == declarer && trick.cards[declarer] == kKaroBubeCard &&
          CardPoints(trick.cards[s]) > 9)
        return false;
    }
  }
  if (above15) {
    const int left = CountTricksLeft();
    // The middle case covers a seat without trumps that is running out of tricks: with 3 left and
    // h = 3, 2 < 3 holds and the trick is taken.
    if ((h > 2 && n > 2) || (left - 1 < h && ownTrumps == 0) || (skat && left == 3 && h == 1 && n == 2))
      return true;
  }
  if (skatSuitGame && n <= 5 && s != declarer) {
    bool answer = false;
    if (SkatMultiplierRuleAnswer(static_cast<std::int16_t>(h), answer)) return answer;
  }
  return false;
}

// Guards come first, and the leader gets true before the card is even checked. Second position is
// then settled in its own block; later seats are judged by the next seat q, and only when no
// partner is still to play.
bool TrickEngine::FollowDecision(std::int16_t card) {
  const std::int16_t s = image.play.seatToMove;
  if (!IsSeat(s)) return false;
  const auto declarer = static_cast<std::int16_t>(image.declarerSeat);
  const std::int16_t leader = image.trickLeader;
  if (s == declarer && IsHochzeitOpen()) return false;
  if (s == leader) return true;
  std::int16_t w = static_cast<std::int16_t>(card & 0xFF);
  if (!IsCard(w)) return false;

  const bool pw = IsPartnerWinningTrick();
  std::int16_t k = CardClass(w);
  if (PositionInTrick(s) >= SeatCount()) return false;
  const int pos = MoverPosition();
  if (pos == 1) return true;
  const bool above15 = IsMoverStrengthAbove15();
  const std::int16_t p1 = positionAnalysis.partners[0];
  const std::int16_t p2 = positionAnalysis.partners[1];

  if (pos == 2) {
    if (IsSeat(p2) && above15 && IsSeat(declarer) && NextSeat(declarer) == s) return false;
    if (k == kTrumpClass) {
      if (pw && CountHigherOutstanding(s, w) == 0) return false;
    } else if (pw && IsTrickSafeForPartner()) {
      auto someOpponentAfter = [&](auto test) {
        // The walk covers the seats still to play after s and stops at the leader; the counter
        // ends it even if the leader is never reached.
        for (std::int16_t x = NextSeat(s), i = 0; x != leader && i < kMaxSeats; x = NextSeat(x), ++i)
          if (IsPresumedOpponent(x) && test(x)) return true;
        return false;
      };
      if (someOpponentAfter([&](std::int16_t x) {
            return VoidLikelihood(x, k) > 30 && VoidLikelihood(x, kTrumpClass) < 75;
          }))
        return true;
      if (CountOutstandingOfClass(k) > 0) return false;
      if (!above15 && SeatCount() != 3) return false;
      return someOpponentAfter([&](std::int16_t x) { return VoidLikelihood(x, kTrumpClass) < 35; });
    }
    if (p1 != NextSeat(s)) return true;
    const std::int16_t behind = NextSeat(p1);
    // This reverses the closing second-position test of ShouldTakeTrick, but with limits for p1's
    // void five points higher, so the two answers are not exact opposites: for a value between the
    // limits both can be true.
    return !(MoverBelow(VoidLikelihood(behind, k), 25, 20, 20, 15) &&
             MoverAbove(VoidLikelihood(p1, k), 70, 80, 80, 85) &&
             MoverBelow(VoidLikelihood(p1, kTrumpClass), 25, 20, 20, 15));
  }

  if (IsPartnerStillToPlay()) return false;
  const std::int16_t q = NextSeat(s);
  const std::int16_t led = IsSeat(leader) ? image.play.trickCards[leader] : kNoCard;
  // A partner who trumped a plain lead holds the trick: what counts is the led card.
  if (pw && IsTrump(w) && IsCard(led) && CardClass(led) != kTrumpClass) {
    w = led;
    k = CardClass(led);
  }
  const int u = CountHigherOutstanding(s, w);
  if (u == 0 && !pw) return true;
  // Above 20, q is treated as a seat that may not have to follow. Over a trump s then holds back;
  // over a plain card the answer depends on whether q may still trump.
  if (VoidLikelihood(q, k) > 20) {
    if (IsTrump(w)) return false;
    if (GameFamily() == 0 && (image.gameKind.flags & kSkatKindMask) == kSkatSuitGame) {
      if ((image.playedByClass[q][kTrumpClass] < 4 && VoidLikelihood(q, kTrumpClass) < 95) ||
          (above15 && EstimatedClassCount(q, kTrumpClass) >= 1))
        return true;
    }
    return CanSeatStillTrump(q);
  }
  if (k == kTrumpClass) {
    if (TrickPoints(false) < ScalePointThreshold(14)) return true;
    // In a rich trick more higher trumps must be out. With the own party word set, u must be at
    // least 3, or 4 if q announced early; without it, 2 or 3.
    const int f = AnnouncedEarly(q) ? 1 : 0;
    return image.seats[s].row[kRowOwnParty] != 0 ? f + 2 < u : f + 1 < u;
  }
  if (pw) return u < 1 ? CountOutstandingOfClass(k) < 2 : true;
  std::int16_t w2 = kNoCard;
  // The recursion ends after one step: pw is false here, so the second call does not swap its
  // trump for the led card, and its trump branches return before this point.
  if (HighestTrumpInTrick(w2)) return FollowDecision(w2);
  if (CountOutstandingOfClass(k) > 0) return true;
  const std::int16_t lowest = LowestTrumpOfKind(image.gameKind.trumpSuit, image.gameKind.flags);
  return IsCard(lowest) && FollowDecision(lowest);
}
