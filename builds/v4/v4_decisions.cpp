// The V4 take and follow decisions of the seat to move m: whether m should take or trump the trick now held
// by a card a while a partner still plays after it (ShouldTakeTrick), and whether m should still go over
// (ShouldFollowHigh). The position analysis keeps both answers as its two flags.
//
// Each decision asks itself once more for a trump in the trick; the second asking answers without asking
// again, so that the trumps' own case cannot ask for ever.
#include <algorithm>

#include "builds/v4/v4_rules.h"
#include "engine/strategy_support.h"
#include "engine/void_likelihood.h"

using namespace strategy;

namespace {

constexpr std::int16_t kKaroBubeCard = 4;

// Solo kinds in which a strong second seat behind the soloist keeps a sure card back for its partner.
bool IsPlainSoloKind(std::int32_t kind) {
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

// The seat announced with a weight other than 10 (before its deadline).
bool AnnouncedEarly(EngineCore& e, std::int16_t seat) {
  // The weight stays at -1 when no announcement is found, and that counts as not early.
  std::int16_t level = -1;
  std::int16_t weight = -1;
  e.FindSeatAnnouncement(seat, level, weight);
  return weight != -1 && weight != 10;
}

}  // namespace

// Answers for the card a that holds the trick. Seats that cannot use the answer drop out first;
// then the position key picks one of two separate sets of rules, and a key other than 2 or 3 gives
// false. depth is 0 for a caller's question and 1 for the one repeat with a trump.
bool V4Rules::ShouldTakeTrickAt(TrickEngine& e, std::int16_t card, bool flag, int depth) {
  const std::int16_t m = e.image.play.seatToMove;
  const std::int16_t a = static_cast<std::int16_t>(card & 0xFF);
  if (!e.IsSeat(m) || !IsCard(a)) return false;
  const auto declarer = static_cast<std::int16_t>(e.image.declarerSeat);
  const std::int16_t leader = e.image.trickLeader;
  if (m == declarer || m == leader || !e.IsPartnerStillToPlay()) return false;
  const PositionAnalysis& analysis = e.positionAnalysis;
  const std::int16_t p1 = analysis.partners[0];
  const std::int16_t p2 = analysis.partners[1];
  const bool fixed = e.AreTeamsGiven();
  // n counts the cards still out, from m's view, that beat a. At 0 nothing more of that kind can
  // go over a, which is why several branches treat it apart.
  const int n = e.CountHigherOutstanding(m, a);
  if (flag && e.IsSeat(p1) && !fixed && n == 0) return false;

  const std::int16_t cls = e.CardClass(a);
  const bool trumps = cls == kTrumpClass;
  const bool above5 = e.IsMoverStrengthAbove5();
  const bool above15 = e.IsMoverStrengthAbove15();
  const bool skat = e.GameFamily() == 0;
  const std::int32_t skatKind = e.image.gameKind.flags & kSkatKindMask;
  const bool skatSuitGame = skat && skatKind == kSkatSuitGame;
  const bool skatGrand = skat && skatKind == kSkatGrand;
  const std::int16_t trickNumber = e.image.play.trickNumber;
  const bool ownFirst = e.image.seats[m].row[kRowOwnParty] != 0;
  // The likelihood runs up to 100 and tells how probably the seat has none of the class. A low
  // value therefore means that it can probably follow, or for the trump class that it probably
  // still has trumps.
  auto k = [&](std::int16_t seat, std::int16_t c) { return static_cast<float>(e.VoidLikelihood(seat, c)); };
  auto below = [&](float v, int t1, int t2, int t3, int t4) {
    return e.MoverBelow(v, static_cast<std::int16_t>(t1), static_cast<std::int16_t>(t2),
                        static_cast<std::int16_t>(t3), static_cast<std::int16_t>(t4));
  };
  auto above = [&](float v, int t1, int t2, int t3, int t4) {
    return e.MoverAbove(v, static_cast<std::int16_t>(t1), static_cast<std::int16_t>(t2),
                        static_cast<std::int16_t>(t3), static_cast<std::int16_t>(t4));
  };
  auto hoc = [&](std::int16_t seat, std::int16_t c) { return e.HighestOutstandingCard(seat, c); };
  const int key = e.MoverPosition();
  // The decision for a trump in the trick, asked once.
  auto takeWith = [&](std::int16_t trump, bool withFlag) {
    // On the repeat depth is 1, so this answers false without going deeper; it does the same when
    // there is no trump to ask about.
    return depth == 0 && IsCard(trump) && ShouldTakeTrickAt(e, trump, withFlag, depth + 1);
  };

  if (key == 2) {
    // Here the declarer has just played before m and two partners are known, so either of them may
    // be the one to take the trick.
    if (e.IsSeat(p2) && e.IsSeat(declarer) && e.NextSeat(declarer) == m) {
      if (n > 0) {
        // If the declarer opened with a trump and won with it, m does not take his trump trick in
        // the second round.
        if (trickNumber == 2 && trumps) {
          const TrickRecord& first = e.image.play.tricks[0];
          if (first.leader == declarer && first.winner == declarer && e.IsTrump(first.cards[declarer])) return false;
        }
        if (n > 1 || e.RanksAbove(hoc(p1, cls), a) || e.RanksAbove(hoc(p2, cls), a)) {
          // Exception for a 10 or As led by the declarer himself with a single higher card out:
          // while more than two cards of the class are missing and the late phase is not past, the
          // answer is no.
          if (e.image.play.trickCards[declarer] == a && leader == declarer && trickNumber <= e.LatePhaseTrick() &&
              n == 1 && e.CountOutstandingOfClass(cls) > 2 && e.CardPoints(a) > 9)
            return false;
          // The product stands for both partners being void at once: 40 and 40 give 16, which is
          // under a limit of 20 but not under 15.
          return below(k(p2, cls) * k(p1, cls) / 100.0f, 25, 20, 20, 15);
        }
        // With one higher card out and neither partner seen above a, a partner helps only by
        // trumping. He must probably be void in the class and probably still have a trump; the
        // first partner is tried before the second.
        if (above(k(p1, cls), 65, 75, 75, 80) && below(k(p1, kTrumpClass), 25, 20, 20, 15)) return true;
        return above(k(p2, cls), 65, 75, 75, 80) && below(k(p2, kTrumpClass), 25, 20, 20, 15);
      }
      // No higher card is out here, so only a trump can beat the plain card. A yes needs one of
      // the listed solo kinds, at most one card of the class out and a possible trump in one of
      // the two seats after m.
      if (!trumps && above15) {
        if (!IsPlainSoloKind(e.image.gameKind.flags & kFourPlayerKindMask)) return false;
        if (e.CountOutstandingOfClass(cls) > 1) return false;
        const std::int16_t next = e.NextSeat(m);
        return e.MayHoldClass(next, kTrumpClass) || e.MayHoldClass(e.NextSeat(next), kTrumpClass);
      }
      return false;
    }
    // The partner plays next and one seat follows him. The answer is yes only if that seat
    // probably follows suit while the partner is probably void and has trumps.
    if (e.IsSeat(p1) && p1 == e.NextSeat(m)) {
      return below(k(e.NextSeat(p1), cls), 25, 20, 20, 15) && above(k(p1, cls), 65, 75, 75, 80) &&
             below(k(p1, kTrumpClass), 25, 20, 20, 15);
    }
    const std::int16_t v = e.NextSeat(m);
    const std::int16_t p1Top = hoc(p1, kTrumpClass);
    // An opponent v plays between m and the partner, so the partner's highest possible trump must
    // at least equal the highest v can have.
    const bool p1TopHolds = IsCard(p1Top) && e.BeatsOrEquals(p1Top, hoc(v, kTrumpClass));
    if (!trumps) {
      if (above(k(p1, cls), 65, 75, 75, 80) && below(k(p1, kTrumpClass), 20, 15, 15, 10)) {
        // v probably has to follow suit and is fairly likely to be without trumps, so he hardly
        // endangers the partner's trump.
        if (below(k(v, cls), 25, 20, 20, 15) && above(k(v, kTrumpClass), 35, 40, 40, 45)) return true;
        if (p1TopHolds) return true;
        std::int16_t level = -1;
        std::int16_t weight = -1;
        e.FindSeatAnnouncement(p1, level, weight);
        // An announcement by the partner at whatever level is enough here, even if his trumps
        // might be beaten by v.
        if (level != -1) return true;
        const int column = e.MoverCode() % 5;
        if (column >= 1 && column <= 3 && (e.image.gameKind.flags & kKindHochzeit) != 0 && ownFirst) return true;
      }
      return false;
    }
    return n > 0 && below(k(p1, kTrumpClass), 20, 20, 15, 15) && p1TopHolds;
  }

  if (key != 3) return false;

  const std::int16_t g = e.NextSeat(m);
  const int h = e.CountOutstandingOfClass(cls);
  const int trumpsOut = e.CountOutstandingOfClass(kTrumpClass);
  const float tg = k(g, kTrumpClass);
  // In a Grand the seat behind trumps only with a trump it is known to hold, or while enough are out.
  auto gTrumps = [&]() {
    if (skatGrand) return e.EstimatedClassCount(g, kTrumpClass) >= 1 || trumpsOut > 2;
    return true;
  };

  if (trumps) {
    // This case has to stand before the test for n == 0: it says yes even to a trump that no
    // outstanding card beats.
    const std::int16_t gDamen = e.image.seats[g].row[kRowRankMasks + kMaskDame];
    if (e.HasTwoCopies() && above15 && ownFirst && (gDamen & 0xC0) != 0 && a != kHerzTen &&
        (e.image.play.hochzeitSettledTrick != 0 || e.PartnerAnnouncement(m) > 0))
      return true;
    if (n == 0) return false;
  } else if (n == 0) {
    // With no card of the suit left outside, g can beat a only by trumping. When g is not probably
    // out of trumps, a seat of low strength takes this as a yes, a stronger one first checks that
    // g can still trump.
    if (h == 0 && !above(tg, 50, 55, 60, 65)) {
      if (!above5) return true;
      if (e.CanSeatStillTrump(g)) return gTrumps();
    }
    // In the last three tricks a smaller likelihood of g being void is enough. With 60 for the
    // suit and 20 for trumps the rules go on here, while earlier in the game 60 is below even the
    // lowest limit and gives false.
    if (above5 && e.CountTricksLeft() <= 3) {
      if (below(k(g, cls), 47, 50, 50, 57) || above(tg, 25, 30, 30, 35)) return false;
    } else if (below(k(g, cls), 65, 75, 75, 80) || above(tg, 25, 30, 30, 35)) {
      return false;
    }
  }

  const std::int16_t kw = e.VoidLikelihood(g, cls);
  // Below 20 g almost surely follows suit and cannot trump. Each path inside the block returns, so
  // the rules after it deal only with a g that may well be void.
  const bool take = kw < 20 || (trumps && skat && e.CountTricksLeft() >= h);
  if (take) {
    if (trumps) return takeWith(e.LowestTrumpOfKind(e.image.gameKind.trumpSuit, e.image.gameKind.flags), false);
    std::int16_t t = kNoCard;
    // The plain card may already have been trumped. Then the same question is put for that trump,
    // and a yes still fails if suit cards are out and g is rather likely to follow.
    if (e.HighestTrumpInTrick(t)) {
      if (!takeWith(t, true)) return false;
      return h == 0 || !below(static_cast<float>(kw), 30, 25, 25, 20);
    }
    if (h > 0) {
      if (!(fixed && e.IsSeat(declarer) && e.image.play.trickCards[declarer] == a)) return true;
      if (n == 1 && trickNumber <= e.LatePhaseTrick() && h > 2 && e.CardPoints(a) > 9) return false;
      if (!above5 || m == declarer) return true;
      if (trumpsOut > 0 && (e.MayHoldClass(declarer, kTrumpClass) || !e.MayHoldClass(p1, kTrumpClass))) return true;
      // These are the cards left after the current trick. With ten per hand, trick 8 leaves 2 and
      // gives a yes under the limit of 3, trick 7 leaves 3 and does not.
      const int cardsLeft = e.CardsPerHand() - trickNumber;
      return cardsLeft < (e.GameFamily() == 1 ? 4 : 3);
    }
    return false;
  }

  // A g known to be void cannot go over a trump, but can take a plain trick as long as it has a
  // trump to use.
  if (kw == kCertainlyVoid) {
    if (trumps) return false;
    return e.CanSeatStillTrump(g) && gTrumps();
  }

  const int gEarly = AnnouncedEarly(e, g) ? 1 : 0;
  const std::int16_t gTop = hoc(g, kTrumpClass);
  // If a already beats or equals the highest trump g can have, g brings nothing against it, and
  // both uses below answer false.
  const bool beatsGTop = above5 && e.EstimatedClassCount(g, kTrumpClass) != -1 && IsCard(gTop) && e.BeatsOrEquals(a, gTop);
  const int ownTrumps = e.image.seats[m].row[kRowClassCounts + kTrumpClass];
  const int ownPlayed = e.image.playedByClass[m][kTrumpClass];
  std::int16_t atRisk = 0;
  if (e.TrickPoints(false) >= 14 || e.HoldsTrumpAceOrTen() || e.IsSpecialCardAtRisk(atRisk)) {
    if (beatsGTop) return false;
    // The base is more than 2 higher cards out. An early announcement by g and a seat outside its
    // own party each add one, so with both at least 5 must be out.
    if (!fixed || leader != declarer || kw != 0) return n > 2 + gEarly + (ownFirst ? 0 : 1);
    if (skat) {
      if (n == 1 && ownTrumps > 2 && e.CountPlayedTrumps() <= 3) return false;
      if (skatSuitGame && m != declarer && e.SkatBubenRuleApplies(static_cast<std::int16_t>(n))) return n > 0;
      if (ownTrumps + ownPlayed > 4) return false;
    }
    return n > 0;
  }
  if (above5 && !fixed) {
    if (beatsGTop) return false;
    // In this cheaper trick an early announcement lowers the bar, whereas in the valuable trick
    // above it raises it: without one and outside the own party, n must be above 4.
    return n > 2 + (gEarly != 0 ? 0 : 1) + (ownFirst ? 0 : 1);
  }
  if (skatSuitGame && h > 2 && m != declarer && e.CountHigherOutstanding(m, kKaroBubeCard) > 0) {
    // The declarer drew a full card of this seat with the Karo Bube before: he holds the Buben above it.
    const int completed = std::min<int>(trickNumber - 1, kMaxTricks);
    for (int i = 0; i < completed; ++i) {
      const TrickRecord& trick = e.image.play.tricks[i];
      if (trick.leader == declarer && trick.winner == declarer && trick.cards[declarer] == kKaroBubeCard &&
          e.CardPoints(trick.cards[m]) > 9)
        return false;
    }
  }
  if (above15) {
    const int left = e.CountTricksLeft();
    if ((n > 2 && h > 2) || (left - 1 < n && !ownFirst) || (skat && left == 3 && n == 1 && h == 2 && trumps))
      return true;
  }
  if (!skatSuitGame || h > 5 || m == declarer) return false;
  // The preset false stands unless the multiplier rule writes another answer.
  bool answer = false;
  e.SkatMultiplierRuleAnswer(static_cast<std::int16_t>(n), answer);
  return answer;
}

// Decides whether m should still go over a. Once the special seats are settled, key 2 looks for
// opponents behind m who could trump, and the rules after it weigh the one seat that plays next. A
// plain trick may put the question once more for a trump.
bool V4Rules::ShouldFollowHighAt(TrickEngine& e, std::int16_t card, int depth) {
  const std::int16_t m = e.image.play.seatToMove;
  if (!e.IsSeat(m)) return false;
  const auto declarer = static_cast<std::int16_t>(e.image.declarerSeat);
  const std::int16_t leader = e.image.trickLeader;
  // This stands before the leader's yes, so the declarer of an open Hochzeit gets a no even when
  // leading.
  if (m == declarer && e.IsHochzeitOpen()) return false;
  if (m == leader) return true;
  std::int16_t a = static_cast<std::int16_t>(card & 0xFF);
  if (!IsCard(a)) return false;
  const bool pw = e.IsPartnerWinningTrick();
  std::int16_t cls = e.CardClass(a);
  // The last seat has nobody behind it to guard against.
  if (e.PositionInTrick(m) >= e.SeatCount()) return false;
  const int key = e.MoverPosition();
  if (key == 1) return true;
  const bool above15 = e.IsMoverStrengthAbove15();
  const PositionAnalysis& analysis = e.positionAnalysis;
  const std::int16_t p1 = analysis.partners[0];
  const std::int16_t p2 = analysis.partners[1];

  if (key == 2) {
    if (e.IsSeat(p2) && above15 && e.IsSeat(declarer) && e.NextSeat(declarer) == m) return false;
    if (cls != kTrumpClass && pw && e.IsTrickSafeForPartner()) {
      // Walks from the seat after m round to the leader, which covers just the seats still to
      // play. The count stops the walk if the leader is never met.
      auto someOpponentAfter = [&](auto test) {
        std::int16_t x = e.NextSeat(m);
        for (int i = 0; x != leader && i < kMaxSeats; x = e.NextSeat(x), ++i)
          if (e.IsPresumedOpponent(x) && test(x)) return true;
        return false;
      };
      // An opponent with 40 for the suit and 50 for trumps passes: he may be void and may have a
      // trump, so the partner's trick is in danger.
      if (someOpponentAfter([&](std::int16_t x) {
            return e.VoidLikelihood(x, cls) > 30 && e.VoidLikelihood(x, kTrumpClass) < 75;
          }))
        return true;
      if (e.CountOutstandingOfClass(cls) > 0) return false;
      if (!above15 && e.SeatCount() == 4) return false;
      return someOpponentAfter([&](std::int16_t x) { return e.VoidLikelihood(x, kTrumpClass) < 35; });
    }
    if (p1 != e.NextSeat(m)) return true;
    const std::int16_t behind = e.NextSeat(p1);
    // The answer is no only if all three hold: the seat behind the partner probably follows, and
    // the partner is probably void and has trumps, so he can take the trick himself.
    return !(e.MoverBelow(e.VoidLikelihood(behind, cls), 25, 20, 20, 15) &&
             e.MoverAbove(e.VoidLikelihood(p1, cls), 70, 80, 80, 85) &&
             e.MoverBelow(e.VoidLikelihood(p1, kTrumpClass), 25, 20, 20, 15));
  }

  if (e.IsPartnerStillToPlay()) return false;
  const std::int16_t v = e.NextSeat(m);
  const std::int16_t led = e.IsSeat(leader) ? e.image.play.trickCards[leader] : kNoCard;
  // A partner who trumped a plain lead holds the trick: what counts is the led card.
  if (cls == kTrumpClass && pw && IsCard(led) && e.CardClass(led) != kTrumpClass) {
    a = led;
    cls = e.CardClass(led);
  }
  // Counted only now, because the led card may just have taken the place of the partner's trump.
  const int n = e.CountHigherOutstanding(m, a);
  if (n == 0 && !pw) return true;
  // v may well be void. On a trump that means no danger; on a plain card the question becomes
  // whether he can still trump it.
  if (e.VoidLikelihood(v, cls) > 20) {
    if (e.IsTrump(a)) return false;
    if (e.GameFamily() == 0 && (e.image.gameKind.flags & kSkatKindMask) == kSkatSuitGame) {
      if (e.image.playedByClass[v][kTrumpClass] < 4 && e.VoidLikelihood(v, kTrumpClass) < 95) return true;
      if (above15 && e.EstimatedClassCount(v, kTrumpClass) > 0) return true;
    }
    return e.CanSeatStillTrump(v);
  }
  if (cls == kTrumpClass) {
    // Below 14 points the trick is gone over without further conditions. From 14 on, enough higher
    // trumps must be out: more than 2 in the own party or more than 1 outside it, one more if v
    // announced early.
    if (e.TrickPoints(false) < 14) return true;
    const int f = AnnouncedEarly(e, v) ? 1 : 0;
    return e.image.seats[m].row[kRowOwnParty] != 0 ? n > f + 2 : n > f + 1;
  }
  // The partner already has the trick. If a higher card is out he needs help; if none is, m goes
  // over only with fewer than two cards of the suit left outside.
  if (pw) return n < 1 ? e.CountOutstandingOfClass(cls) < 2 : true;
  if (depth > 0) return false;
  std::int16_t t = kNoCard;
  if (e.HighestTrumpInTrick(t)) return ShouldFollowHighAt(e, t, depth + 1);
  if (e.CountOutstandingOfClass(cls) > 0) return true;
  // No trump lies in the trick and no suit card is left outside, so the lowest trump of the game
  // stands in for what v might put on it.
  const std::int16_t r = e.LowestTrumpOfKind(e.image.gameKind.trumpSuit, e.image.gameKind.flags);
  return IsCard(r) && ShouldFollowHighAt(e, r, depth + 1);
}

// Starting at depth 0 is what permits the single repeat with a trump.
bool V4Rules::ShouldTakeTrick(TrickEngine& e, std::int16_t card, bool flag) { return ShouldTakeTrickAt(e, card, flag, 0); }

bool V4Rules::ShouldFollowHigh(TrickEngine& e, std::int16_t card) { return ShouldFollowHighAt(e, card, 0); }
