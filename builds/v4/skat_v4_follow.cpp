// The V4 Skat branch's following and trump decisions: the declarer's follow, the defenders' follow of a
// plain lead in a suit game, the follow with the As of a suit without its 10, the trump decisions of a
// leader and of the last tricks, and the follow of a trump lead. Terms: s the seat to move, T its trumps,
// J its Buben, A its Asse, w the card now winning, p s's place in the trick, g the trick's points, n the
// trumps out.
#include <algorithm>

#include "builds/v4/skat_v4_engine.h"

using namespace move_reason;

// --- The declarer follows.

bool SkatV4Engine::FollowAsDeclarer(std::int16_t w) {
  // In the chains and early returns here a true result stops the search and false lets the next
  // attempt run, so their order is the order of preference. The lowest card of the suit is the
  // last resort.
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  const std::int16_t wClass = CardClass(w);
  const std::int16_t ledClass = CardClass(LedOfTrick());
  const std::int16_t p = PositionInTrick(s);
  if (wClass == kTrumpClass && ledClass == kTrumpClass) {
    std::int16_t n = 0;
    bool strong = false;
    if (CanSeatToMoveBeat(w) && FollowTrumpWithTrump(s, n, strong)) return true;
    if (TrumpTake(s, w) || FollowStrategy(s, w)) return true;
    return PlayLowestOfClass(s, wClass);
  }
  if (wClass == kTrumpClass) return PlayLowestOfClass(s, ledClass);
  if (OvertakeInSideSuit(s, p, wClass, w)) return true;
  const std::int16_t n = TrumpsOut();
  // Three trumps held against two out count as ahead; three against three do not, unless the side
  // is strong. Ahead in the third seat, the cheap and sensible takes come before the sure card;
  // otherwise the sure card comes first and the cheap take needs n == 0.
  const bool ahead = n < HeldOfClass(s, kTrumpClass) || StrongSide();
  if (ahead && p == 3) {
    if (n == 0 && Points() == 0 && CountOutstandingOfClass(wClass) > 0 && PlayLowestOfClass(s, wClass)) return true;
    if (OvertakeCheaply(s, w, p) || TakeTrickSensibly(s, w) || TakeWithSureCard(s, wClass, w)) return true;
  } else {
    if (n == 0 && OvertakeCheaply(s, w, p)) return true;
    if (TakeWithSureCard(s, wClass, w) || TakeTrickSensibly(s, w)) return true;
  }
  return PlayLowestOfClass(s, wClass);
}

// Sets n and strong before the first return, so the caller can read them even when no card is
// played. A side that is not strong, or no trumps out, ends it at once.
bool SkatV4Engine::FollowTrumpWithTrump(std::int16_t s, std::int16_t& n, bool& strong) {
  n = TrumpsOut();
  strong = StrongSide();
  if (!IsSeat(s) || !strong || n <= 0) return false;
  const std::int16_t trumps = HeldOfClass(s, kTrumpClass);
  const std::int16_t buben = image.seats[s].row[kRowRankCounts + 3];
  if (n <= 2 && HoldsSureTopCard(kTrumpClass)) return PlayHighestTrump(s);
  if (buben > 1 && (trumps > 4 || n < 7)) {
    // The Karo-Bube is the lowest Bube. Without it the second-highest trump is still a Bube, since
    // at least two are held, so the top one stays in hand.
    if (Holds(s, kKaroBube) ? PlayHighTrumpOnly(s) : PlaySecondHighestOfClass(s, kTrumpClass)) return true;
  }
  if (CountLosingCards(s) > 1 && trumps == 2 && n > 2) return false;
  if (s == Declarer() && IsSkatSuitGame(RunningFlags()) && trumps > 2) return PlayTrumpAboveGap(s);
  return false;
}

// Above counts the higher cards still out, so the difference between two neighbouring own trumps
// is the number of outstanding ones between them. With counts 5 and 3 for the two lowest, two lie
// between and the second is played, provided it is worth at most 4 points. A dearer second card
// ends the search without a look at the next gap.
bool SkatV4Engine::PlayTrumpAboveGap(std::int16_t s) {
  const std::int16_t t1 = TrumpAt(s, 0);
  const std::int16_t t2 = TrumpAt(s, 1);
  const std::int16_t t3 = TrumpAt(s, 2);
  if (!IsCard(t1) || !IsCard(t2)) return false;
  if (Above(s, t1) - Above(s, t2) > 1) return CardPoints(t2) <= 4 && PlayOwnCard(s, t2, kNamedCard);
  if (IsCard(t3) && Above(s, t2) - Above(s, t3) >= 2) return CardPoints(t3) <= 4 && PlayOwnCard(s, t3, kNamedCard);
  return false;
}

bool SkatV4Engine::OvertakeCheaply(std::int16_t s, std::int16_t w, std::int16_t p) {
  const std::int16_t wClass = CardClass(w);
  if (!IsSeat(s) || wClass < 0) return false;
  const std::int16_t held = HeldOfClass(s, wClass);
  // The third seat with two cards takes at once with the upper one if something higher is still
  // out, because that card could be beaten later. An upper card that is already master goes
  // through the rules below.
  if (p == 3 && held == 2) {
    const std::int16_t upper = CardFromTop(s, wClass, 0);
    if (!BeatsOrEquals(w, upper) && Above(s, upper) > 0) return PlayOwnCard(s, upper, kTakeSensibly);
  }
  if (wClass == kTrumpClass) return false;
  int k = -1;
  for (int i = 0; i < held && k < 0; ++i)
    if (CardFromBottom(s, wClass, i) > w) k = i;
  if (k < 0) return false;
  const std::int16_t card = CardFromBottom(s, wClass, k);
  const std::int16_t above = Above(s, card);
  // k is the lowest held card that beats w. If nothing higher than it is out, the held cards above
  // it are masters too, so the top one wins just as surely.
  if (above == 0) return PlayOwnCard(s, CardFromTop(s, wClass, 0), kTakeSensibly);
  if (IsOpponentStillToPlay() || k == held - 1) return PlayOwnCard(s, card, kTakeSensibly);
  // Climbs while the count of higher cards out stays the same: counts 2, 2, 0 from k on choose the
  // middle card. The two cards with 2 are equally strong, and the higher is laid.
  int last = k;
  while (last + 1 < held && Above(s, CardFromBottom(s, wClass, last + 1)) == above) ++last;
  return PlayOwnCard(s, CardFromBottom(s, wClass, last), kTakeSensibly);
}

// --- A defender follows a plain lead in a suit game.

bool SkatV4Engine::FollowPlainSuit(std::int16_t c, std::int16_t w) {
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  // A trump lead is handed to the state chooser. For a plain lead the two trump groups in the
  // trick are asked in turn, and the second question is reached only when the first finds none.
  if (IsTrump(c)) return ChooseFollowCardByState();
  const std::int16_t cls = CardClass(c);
  const bool takeFlag = positionAnalysis.takeFlag != 0;
  const bool sureFlag = positionAnalysis.followFlag != 0;
  const bool ownFirst = image.seats[s].row[kRowOwnParty] != 0;
  std::int16_t card = kNoCard;
  if (HighestTrumpOfGroupInTrick(!ownFirst, card)) return takeFlag ? PlayHighestOfClass(s, cls) : PlayLowestOfClass(s, cls);
  if (HighestTrumpOfGroupInTrick(ownFirst, card)) {
    if (sureFlag) return PlayLowestOfClass(s, cls);
  } else if (IsTrump(w)) {
    return PlayLowestOfClass(s, cls);
  } else if (CanSeatToMoveBeat(w)) {
    const std::int16_t p = PositionInTrick(s);
    if (p == 3) return OvertakeInSideSuit(s, 3, cls, w) || PlayHighestOfClass(s, cls);
    const std::int16_t g = Points();
    if (!sureFlag || Risk(cls)) {
      if (IsPartnerStillToPlay() && OvertakeInSideSuit(s, p, cls, w)) return true;
    } else {
      if (OvertakeInSideSuit(s, p, cls, w)) return true;
      const std::int16_t x = CardFromTop(s, cls, 0);
      // A top card of 4 points on a trick of 4 makes 8 and is played; one of 10 or 11 never
      // passes. With at most 4 points lying, the second card is tried instead if it is worth less
      // than 10, which saves the top card.
      if (CardPoints(x) + g < 10) return PlayHighestOfClass(s, cls);
      if (g <= 4 && HeldOfClass(s, cls) > 1 && CardPoints(CardFromTop(s, cls, 1)) < 10)
        return PlaySecondHighestOfClass(s, cls);
    }
    if (CountPlayedOfClass(cls) < p && HoldsSureTopCard(cls) && !sureFlag) return PlayHighestOfClass(s, cls);
  }
  return FollowPlainSuitFallback(c);
}

// Sorts the follow by two questions: is the trick safe for the partner, and does an opponent still
// play. The winning card is read afresh from the trick, because only the led card is passed in.
bool SkatV4Engine::FollowPlainSuitFallback(std::int16_t c) {
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  const std::int16_t cls = CardClass(c);
  const std::int16_t w = WinningCardOfTrick();
  const std::int16_t wClass = CardClass(w);
  const bool takeFlag = positionAnalysis.takeFlag != 0;
  const bool safe = IsTrickSafeForPartner();
  const bool opponentBehind = IsOpponentStillToPlay();
  const bool sureTop = HoldsSureTopCard(cls);
  if (!safe && !opponentBehind) {
    if (!IsPartnerWinningTrick()) {
      if (cls == wClass && CanSeatToMoveBeat(w)) {
        if (TryToTakeTrick(s, cls, w)) return true;
        if (Above(s, TopTrump(s)) > 1 ? PlayHighestOfClass(s, cls) : TakeTrickSensibly(s, w)) return true;
      } else if (takeFlag) {
        return PlayHighestOfClass(s, cls);
      } else if (PlaySecondHighestInLongSuit(s, cls)) {
        return true;
      }
      return PlayLowestOfClass(s, cls);
    }
    if (sureTop && IsClassWorthLeading(cls)) return PlaySecondHighestOfClass(s, cls);
    return PlayHighestOfClass(s, cls);
  }
  if (!safe) {
    if (cls == wClass && sureTop) {
      if (TakeWithSureCard(s, cls, c) || TakeTrickSensibly(s, w)) return true;
    }
    if (PlaySecondHighestInLongSuit(s, cls)) return true;
    if (takeFlag) return PlayHighestOfClass(s, cls);
    if (PositionInTrick(s) == 2 && HeldOfClass(s, cls) > 1 && IsCardOfRank(CardFromBottom(s, cls, 1), kRankNine))
      return PlayOwnCard(s, CardFromBottom(s, cls, 1), kLowestPlainCard);
    return PlayLowestOfClass(s, cls);
  }
  if (sureTop) return IsClassWorthLeading(cls) ? PlaySecondHighestOfClass(s, cls) : PlayHighestOfClass(s, cls);
  if (!opponentBehind) return PlayHighestOfClass(s, cls);
  if (!Risk(cls) && Risk(kTrumpClass)) return PlayLowestOfClass(s, cls);
  const std::int16_t x = CardFromTop(s, cls, 0);
  if (CountPlayedOfClass(cls) == 1 && HeldOfClass(s, cls) < 3 && CardPoints(x) < 5) return PlayHighestOfClass(s, cls);
  std::int16_t count = 0;
  std::int16_t first = -1;
  std::int16_t second = -1;
  FindLikelyRunningSuits(s, count, first, second);
  if (cls == first || cls == second) return Points() < 10 ? PlayHighestOfClass(s, cls) : PlayLowestOfClass(s, cls);
  return PlayHighestOfClass(s, cls);
}

// --- The As of a suit without its 10.

bool SkatV4Engine::OvertakeInSideSuit(std::int16_t s, std::int16_t q, std::int16_t wClass, std::int16_t w) {
  if (!IsSeat(s) || wClass < kKaro || wClass > kKreuz) return false;
  const std::int16_t ace = CardOf(wClass, kRankAce);
  const std::int16_t ten = CardOf(wClass, kRankTen);
  if (HeldOfClass(s, wClass) < 2 || !Holds(s, ace) || Holds(s, ten) || IsPlayed(ten)) return false;
  // m counts the side suits an opponent may still hold, k those of them in which the seat has the
  // sure top card. So k == m means that none of these suits is open, and it also holds when both
  // are 0.
  int m = 0;
  int k = 0;
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (!IsSideSuit(suit) || !OpponentsMayHoldClass(suit, 55)) continue;
    ++m;
    if (HeldOfClass(s, suit) > 0 && HoldsSureTopCard(suit)) ++k;
  }
  const std::int16_t trumps = HeldOfClass(s, kTrumpClass);
  const std::int16_t n = TrumpsOut();
  bool r = OpponentsMayHoldClass(kTrumpClass, 55);
  // One outstanding trump is disregarded in the third seat with three or more trumps and at most
  // one losing card, so the hand is handled as if the opponents had no trumps.
  if (q == 3 && trumps > 2 && n == 1 && CountLosingCards(s) < 2) r = false;
  const bool isDeclarer = s == Declarer();
  const bool partnerWins = IsPartnerWinningTrick();
  // The two plays: the second card when it takes the trick, else the lowest card for the partner's trick.
  auto twoPlays = [&]() {
    // Winning with the second card keeps the As in hand. Ducking is allowed only when the partner
    // already wins and k == m; a false result leaves the choice to the steps after the call.
    if (!BeatsOrEquals(w, CardFromTop(s, wClass, 1))) return PlaySecondHighestOfClass(s, wClass);
    if (partnerWins && k == m) return PlayLowestOfClass(s, wClass);
    return false;
  };
  auto testOfSecond = [&]() {
    return (isDeclarer && !OpponentsMayHoldClass(wClass, 55)) || (!isDeclarer && FirstOpponent() == PreviousSeat(s));
  };
  bool test = false;
  if (!r) {
    if (q == 2) {
      test = testOfSecond();
      if (test && twoPlays()) return true;
    } else if (q == 3) {
      if (twoPlays()) return true;
      test = true;
    }
    // Without trump danger a hand that has trumps ducks and keeps its As; only a hand without
    // trumps can go on to the point test at the end.
    if (trumps > 0) return PlayLowestOfClass(s, wClass);
  } else {
    bool late = true;  // a strong side or more trumps than out: the third seat's limit does not apply
    const std::int16_t o = CountOutstandingOfClass(wClass);
    const std::int16_t partner = PresumedPartner();
    const std::int16_t declarer = Declarer();
    if (trumps <= n && !StrongSide()) {
      if (isDeclarer || o == 0 || MayHoldClass(partner, wClass)) {
        const std::int16_t held = HeldOfClass(s, wClass);
        if (held == 3 && n < 2 && o > 2) {
          if (TeamPoints(s) > 45) return false;
        } else if (held > 2) {
          return false;
        }
        if (isDeclarer || !IsMoverStrengthAbove15() || EstimatedClassCount(declarer, wClass) < 1) {
          late = false;
          const int declarerPoints = IsSeat(declarer) ? image.play.pointsTaken[declarer] : 0;
          // Waiting is considered only in the third seat from trick 5 with two cards of the suit
          // out. One As held and 41 points taken by the declarer give 11 + 41 = 52 and wait; at 42
          // the highest card is played, since o < q (2 < 3).
          const bool waits = o == 2 && q == 3 && TrickNumber() >= 5 &&
                             11 * image.seats[s].row[kRowRankCounts + 0] + declarerPoints <= 52;
          if (o < q && !waits) return PlayHighestOfClass(s, wClass);
        } else {
          late = true;
        }
      } else if ((IsMoverStrengthAbove15() && EstimatedClassCount(declarer, wClass) >= 1) || o >= 2) {
        late = true;
      } else {
        late = MayHoldClass(partner, kTrumpClass);
      }
    }
    const std::int16_t played = CountPlayedOfClass(wClass);
    if (q == 2) {
      test = testOfSecond();
      if (test) {
        if (played == 3 && LikelyMinClassCount(s, wClass) < 2) return false;
        if (played >= 4) return false;
        if (twoPlays()) return true;
      }
    } else if (q == 3) {
      if (!late && played > 3) return false;
      if (image.trickLeader == partner && played < 4 && IsSeat(partner) && CountTricksLedBy(partner) == 0)
        return PlayHighestOfClass(s, wClass);
      if (twoPlays()) return true;
      test = true;
    }
  }
  if (!test) return false;
  const std::int16_t g = Points();
  const int teamPoints = TeamPoints(s);
  if (isDeclarer) return g > 6 && PlayHighestOfClass(s, wClass);
  const bool takeFlag = positionAnalysis.takeFlag != 0;
  // Past 59 points the defenders have their 60, so the lowest card suffices; the points of the
  // trick are counted in only when the partner is winning or takeFlag is set. Below that the Asse
  // decide: one As, 4 points lying and 45 taken give 60 and bring the highest card, while 44 taken
  // give 59 and do not.
  if ((!partnerWins && !takeFlag && teamPoints > 59) || ((partnerWins || takeFlag) && g + teamPoints > 59))
    return PlayLowestOfClass(s, wClass);
  if (11 * image.seats[s].row[kRowRankCounts + 0] + g + teamPoints > 59) return PlayHighestOfClass(s, wClass);
  return false;
}

// --- The trump decision of a leader.

bool SkatV4Engine::ChooseTrumpPlay(std::int16_t s, std::int16_t& n, bool& strong) {
  n = TrumpsOut();
  strong = StrongSide();
  if (!IsSeat(s)) return false;
  const bool isDeclarer = s == Declarer();
  // A defender who sees no trump risk treats the trumps out as 0. The caller receives this 0
  // through n, and the n == 0 rules near the end then apply.
  if (n > 0 && !isDeclarer && !Risk(kTrumpClass)) n = 0;
  const std::int16_t trumps = HeldOfClass(s, kTrumpClass);
  const std::int16_t buben = image.seats[s].row[kRowRankCounts + 3];
  const std::int16_t aces = image.seats[s].row[kRowRankCounts + 0];
  const std::int16_t t = TrickNumber();
  const bool suitGame = IsSkatSuitGame(RunningFlags());

  if (!strong && trumps > 2) {
    // The declarer, or a seat with two or more Buben, may have as many trumps out as it holds;
    // other seats need fewer out. With three held and three out the declarer goes on and a
    // defender with one Bube does not.
    if (isDeclarer || buben > 1 ? n <= trumps : n < trumps) {
      if (trumps > 3 || n == 1) return PlayLowestTrump(s);
      const std::int16_t x = TopTrump(s);
      if (Above(s, x) < 2) {
        // One of the two trumps out beats the top trump. The loop looks from the second highest
        // down for a card with the same single trump above it, which is as strong as the top card,
        // and lays it if it is worth under 10 points. Index 0 is left out since the lowest trump
        // follows anyway.
        if (n == 2 && Above(s, x) == 1) {
          for (int k = trumps - 2; k >= 1; --k) {
            const std::int16_t y = TrumpAt(s, k);
            if (Above(s, y) != 1) continue;
            if (CardPoints(y) < 10 && PlayOwnCard(s, y, kNamedCard)) return true;
            break;
          }
        }
        return PlayLowestTrump(s);
      }
    }
    const std::int16_t losing = CountLosingCards(s);
    if (losing > 2 && isDeclarer) return PlayLowestTrump(s);
    if (losing == 0 && t > 5 && trumps == n) {
      const std::int16_t o1 = positionAnalysis.opponents[0];
      const std::int16_t o2 = positionAnalysis.opponents[1];
      if (IsSeat(o1) && IsSeat(o2) && MayHoldClass(o1, kTrumpClass) && MayHoldClass(o2, kTrumpClass))
        return PlayLowestTrump(s);
    }
  } else if (strong && n > 0) {
    const bool sure = HoldsSureTopCard(kTrumpClass);
    if (IsMoverStrengthAbove15()) {
      if (!isDeclarer && n < 3 && aces < 2) return false;
      if (n < 3 && sure) return PlayHighestTrump(s);
      if (n == 2 && buben > 0) {
        const std::int16_t x = TopTrump(s);
        if (Above(s, x) == 0) return PlayHighestTrump(s);
        if (Above(s, x) == 1) {
          std::int16_t chosen = x;
          for (int k = 1; k < trumps; ++k) {
            const std::int16_t y = CardFromTop(s, kTrumpClass, k);
            if (Above(s, y) != 1) break;
            if (CardPoints(y) < CardPoints(x)) {
              chosen = y;
              break;
            }
          }
          return PlayOwnCard(s, chosen, kNamedCard);
        }
      }
      if (sure && isDeclarer && suitGame && n == 3 && trumps > 2) {
        const std::int16_t ace = CardOf(image.gameKind.trumpSuit, kRankAce);
        const std::int16_t ten = CardOf(image.gameKind.trumpSuit, kRankTen);
        const int gone = (Holds(s, ace) || IsPlayed(ace) ? 1 : 0) + (Holds(s, ten) || IsPlayed(ten) ? 1 : 0);
        if (gone < 2) return PlayHighestTrump(s);
        const std::int16_t o1 = positionAnalysis.opponents[0];
        const std::int16_t o2 = positionAnalysis.opponents[1];
        if ((IsSeat(o1) && !MayHoldClass(o1, kTrumpClass)) || (IsSeat(o2) && !MayHoldClass(o2, kTrumpClass)))
          if (PlayTrumpAboveGap(s)) return true;
      }
    }
    bool go = isDeclarer;
    if (!isDeclarer) {
      const std::int16_t partner = PresumedPartner();
      if (IsSeat(partner) && !MayHoldClass(partner, kTrumpClass)) {
        go = n < trumps;
      } else {
        // One of the trumps out is conceded to a partner who may hold some: four against four
        // passes as 3 < 4, but before trick 4 with fewer than five trumps such a tie also needs
        // two Asse. A partner without trumps gets no such allowance.
        go = n - 1 < trumps && !(t < 4 && trumps < 5 && n == trumps && aces < 2);
      }
    }
    if (go) {
      if (buben > 1 && (trumps > 4 || n < 7)) {
        if (Holds(s, kKaroBube) ? PlayHighTrumpOnly(s) : PlaySecondHighestOfClass(s, kTrumpClass)) return true;
      }
      if (n == 1 && !sure && buben > 0) {
        // The last trump out beats the seat's own. The trial finds which card the lowest-trump
        // play would lay without laying it; worth under 3 points, it is given up to that trump,
        // otherwise a high trump is tried.
        const Trial low = skat_play::RunTrial(*this, s, [&] { return PlayLowestTrump(s); });
        if (low.found && CardPoints(low.card) < 3) return skat_play::PlayTrialCard(*this, s, low);
        if (PlayHighTrumpOnly(s)) return true;
      }
      if (CountLosingCards(s) > 1 && trumps == 2 && n > 2) return false;
      if (isDeclarer && suitGame && trumps > 2 && PlayTrumpAboveGap(s)) return true;
      return PlayLowestTrump(s);
    }
  }
  // Every case not yet decided, by the trumps out.
  if (n == 0) {
    if (trumps > 2 && !NextSeatRefusedTrump(s) && PlayLowestTrump(s)) return true;
    const std::int16_t losing = CountLosingCards(s);
    if (losing < 2) return (trumps > 1 || t > 7) && PlayLowestTrump(s);
    if (HasNearMasterSideSuit(s, losing)) return PlayLowestTrump(s);
    return losing > 2 && trumps > 0 && LeadBesideAceSuits(s, true);
  }
  if (n == 1 && trumps > 1 && CountLosingCards(s) < 2) return PlayLowestTrump(s);
  return false;
}

// --- The trump play of the last tricks.

bool SkatV4Engine::PlayTrumpsDecision(std::int16_t s, std::int16_t w, bool f) {
  if (!IsSeat(s)) return false;
  const std::int16_t trumps = HeldOfClass(s, kTrumpClass);
  if (trumps == 0) return GivePointsOnTrumpLead(s, w, f);
  if (f) {
    if (!IsTrump(LedOfTrick())) return false;
    if (trumps == 1) return PlayLowestTrump(s);
  }
  std::int16_t sure = 0;
  std::int16_t spare = 0;
  CountSureTrumps(s, PresumedPartner(), sure, spare);
  const std::int16_t left = CountTricksLeft();
  const std::int16_t lowPlace = ClassStartInHand(s, kTrumpClass);
  const std::int16_t lower = TrumpAt(s, 0);
  const std::int16_t upper = TrumpAt(s, 1);
  // The seat's two reference cards: its first two hand places (its whole hand in the last two tricks).
  const std::int16_t r1 = image.seats[s].hand[0];
  const std::int16_t r2 = image.seats[s].hand[1];
  const bool canBeat = CanSeatToMoveBeat(w);
  const std::int16_t p = PositionInTrick(s);
  const bool isDeclarer = s == Declarer();
  auto beats = [&](std::int16_t card) { return IsCard(card) && !BeatsOrEquals(w, card); };
  auto noLosers = [&]() { return CountLosingCards(s) == 0 && TrumpsOut() == 0; };

  if (p == 2 && sure < 1) {
    if (spare < 1 || trumps != 2) {
      if (f || !canBeat) return false;
      if (trumps == 1) return Above(s, r2) >= 1 && PlayHighestTrump(s);
      if (trumps == 2 && !IsPartnerStillToPlay() && !Risk(kTrumpClass) && beats(lower)) {
        const std::int16_t place = CardPoints(r1) < CardPoints(r2) ? lowPlace + 1 : lowPlace;
        ApplyPlay(s, place, kNamedCard);
        return true;
      }
      return false;
    }
    if (!IsPartnerStillToPlay() && !IsPartnerWinningTrick()) {
      // If the higher trump is worth less, it goes and the points stay in hand: with a 10 below a
      // Bube, the Bube (2) is laid and the 10 kept.
      if (CardPoints(upper) < CardPoints(lower)) return PlayOwnCard(s, upper, kSacrificeHighTrump);
      if (canBeat && CardPoints(upper) < 4 && TrumpTake(s, w)) return true;
      return PlayOwnCard(s, lower, kSacrificeHighTrump);
    }
    return false;
  }
  if (p == 2) {
    if (!canBeat) return CanPartnerTakeFullCard(s, w) && PlayOwnCard(s, TopTrump(s), kSacrificeHighTrump);
    if (spare < 1) {
      if (!IsPartnerStillToPlay()) {
        if (isDeclarer && noLosers()) return PlayLowestTrump(s);
        return DecideTakeByPointsOut(s, w, f) || PlayLowestTrump(s);
      }
      if (CardPoints(LedOfTrick()) > 0) {
        if (trumps == 2 && beats(lower)) return PlayLowestTrump(s);
        return PlayHighestTrump(s);
      }
      if (left == 2 && !f) return PlayOwnCard(s, r1, kDiscardLowest);
      return false;
    }
    if (trumps == 2 && IsPartnerStillToPlay() && beats(CardFromTop(s, kTrumpClass, 1))) return PlayLowestTrump(s);
    return PlayHighestTrump(s);
  }
  if (p == 3 && sure < 1) {
    if (PartnerHoldsTopTrump()) {
      if (canBeat) return TrumpTake(s, w);
      return trumps == 2 && (left == 2 || f) && PlayLowestTrump(s);
    }
    if (trumps != 2) return false;
    if (!canBeat) {
      if (!f) return false;
      // The seat must follow without winning, so the choice is which trump to lose. The lower goes
      // when it costs no more points or more than three tricks remain. Later, a lower trump with
      // more points is saved by giving the upper, unless the strength test holds, spare is 0, the
      // lower is worth under 10 and fewer than three trumps out beat the upper.
      if (CardPoints(lower) <= CardPoints(upper) || left > 3) return PlayNamedCard(s, lower);
      if (!IsMoverStrengthAbove15()) return PlayNamedCard(s, upper);
      if (spare == 0 && CardPoints(lower) < 10 && Above(s, upper) < 3) return PlayNamedCard(s, lower);
      return PlayNamedCard(s, upper);
    }
    if (spare > 0) return TrumpTake(s, w);
    if (left == 2 && beats(lower)) return PlayNamedCard(s, CardPoints(lower) <= CardPoints(upper) ? upper : lower);
    return false;
  }
  if (p == 3) {
    if (!canBeat) {
      if (CanPartnerTakeFullCard(s, w)) {
        // With two or more trumps the second lowest is given, found one place above the start of
        // the trumps; this relies on the trumps standing together in ascending order.
        ApplyPlay(s, static_cast<std::int16_t>(trumps == 1 ? lowPlace : lowPlace + 1), kSacrificeHighTrump);
        return true;
      }
      if (!f && (trumps == 1 || left != trumps)) return false;
      return PlayLowestTrump(s);
    }
    if (spare > 0) return beats(lower) ? PlayOwnCard(s, lower, kNamedCard) : PlayHighestTrump(s);
    if (sure != 1) return PlayHighestTrump(s);
    if (isDeclarer && noLosers()) return PlayLowestTrump(s);
    return DecideTakeByPointsOut(s, w, f);
  }
  return false;
}

bool SkatV4Engine::CheckTrumpLead(std::int16_t s, std::int16_t w, bool f) {
  if (!IsSeat(s)) return false;
  const std::int16_t trumps = HeldOfClass(s, kTrumpClass);
  const std::int16_t p = PositionInTrick(s);
  if (trumps == 0 || (p == 3 && IsPartnerWinningTrick())) return false;
  std::int16_t sure = 0;
  std::int16_t spare = 0;
  CountSureTrumps(s, PresumedPartner(), sure, spare);
  const std::int16_t left = CountTricksLeft();
  if (!CanSeatToMoveBeat(w)) return false;
  if (!IsPartnerStillToPlay()) {
    if (sure < 1) {
      if (p == 2 && !f && trumps == 3 && TrumpsOut() > 3) {
        const std::int16_t second = TrumpAt(s, 1);
        const std::int16_t h = Above(s, second);
        if (CardPoints(second) > 9 && h > 1) {
          const std::int16_t wClass = CardClass(w);
          if (!Risk(wClass) && VoidLikelihood(NextSeat(s), wClass) > 60) return false;
          const std::int16_t third = TrumpAt(s, 2);
          return PlayNamedCard(s, Above(s, third) <= h ? second : third);
        }
      }
      // In third place a trump is spent now when at least as many higher trumps are out as the
      // seat holds altogether: two held with two above the top one qualify, three held with two
      // above do not.
      if (p == 3 && !f && trumps <= Above(s, TopTrump(s))) return TakeWithHighTrumpIfSafe(s, true);
      return false;
    }
    if (!f) {
      if (left <= sure + spare) return DrawTrumpsWithHighTrump(s, false, true);
      const std::int16_t ace = CardOf(image.gameKind.trumpSuit, kRankAce);
      const std::int16_t ten = CardOf(image.gameKind.trumpSuit, kRankTen);
      if (IsSkatSuitGame(RunningFlags()) && p == 3 && trumps == 2 && !IsPartnerWinningTrick() && !IsTrump(w) &&
          Points() > 0 && IsPlayed(ace) && IsPlayed(ten) && Above(s, TrumpAt(s, 0)) > 1)
        return PlayLowestTrump(s);
      return false;
    }
    if (sure < spare && left < sure + spare) return DrawTrumpsWithHighTrump(s, false, true);
    return false;
  }
  if (IsTrickSafeForPartner()) return false;
  if (left < sure + spare && sure > 0) {
    if (f && !IsTrump(LedOfTrick())) return false;
    return DrawTrumpsWithHighTrump(s, false, true);
  }
  return false;
}

bool SkatV4Engine::DecideTakeByPointsOut(std::int16_t s, std::int16_t w, bool f) {
  if (!IsSeat(s)) return false;
  const std::int16_t c1 = image.seats[s].hand[0];
  const std::int16_t c2 = image.seats[s].hand[1];
  const int g = Points();
  const bool defender = image.seats[s].row[kSkatRowDeclarer] == 0;
  // A defender who is not following takes if the target is within reach: 12 points missing less 4
  // in the trick leaves 8, which a c2 worth 11 covers.
  if (!f && defender && PointsToNextTarget(s) - g <= CardPoints(c2) && TrumpTake(s, w)) return true;
  int x = 0;
  if (!defender) {
    x = skat.skatPoints;
  } else if (skat.skatPoints <= 9) {
    x = skat.skatPoints / 2;
  } else {
    // Full cards that neither this seat nor its partner can hold lie in the Skat.
    const std::int16_t partner = PresumedPartner();
    for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
      if (!IsSideSuit(suit) || MayHoldClass(partner, suit)) continue;
      for (const auto& [rank, points] : {std::pair{kRankTen, 10}, std::pair{kRankAce, 11}}) {
        const std::int16_t card = CardOf(suit, rank);
        if (!IsPlayed(card) && !Holds(s, card)) x += points;
      }
    }
    x = std::min(x, 11);
  }
  // Of the 120 points in the game, rest is what the tricks taken, the two cards, this trick and
  // the Skat estimate do not explain. With 90 taken, cards of 11 and 2, 10 in the trick and x = 4,
  // rest is 3; as 3 <= 10, the trick is worth taking if c2 beats w.
  const int rest = 120 - TotalPointsTaken() - CardPoints(c1) - CardPoints(c2) - g - x;
  if (rest <= g && IsCard(c2) && !BeatsOrEquals(w, c2)) return TrumpTake(s, w);
  if (!f && PlayLowestPlainCard(s)) return true;
  return PlayNamedCard(s, TrumpAt(s, 0));
}

// Reached from PlayTrumpsDecision when the seat has no trumps. It acts only for a defender in
// second place on a trump lead with f false; the spare count then chooses between a ten or As and
// the most points of a suit.
bool SkatV4Engine::GivePointsOnTrumpLead(std::int16_t s, std::int16_t, bool f) {
  if (!IsSeat(s) || f || s == Declarer()) return false;
  if (PositionInTrick(s) != 2 || !IsTrump(LedOfTrick())) return false;
  std::int16_t sure = 0;
  std::int16_t spare = 0;
  CountSureTrumps(s, PresumedPartner(), sure, spare);
  return spare >= 1 ? DiscardTenOrAce(s) : PlayMostPointsOfSuit(s);
}

// --- The follow of a trump lead.

bool SkatV4Engine::FollowTrumpLead(std::int16_t c) {
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  const std::int16_t trumps = HeldOfClass(s, kTrumpClass);
  const std::int16_t sw = CountSureWinners(s, kTrumpClass);
  const std::int16_t declarer = Declarer();
  const std::int16_t partner = PresumedPartner();
  const std::int16_t g = Points();
  const std::int16_t n = TrumpsOut();
  const bool canBeat = CanSeatToMoveBeat(c);
  if (positionAnalysis.takeFlag != 0) {
    if (canBeat) {
      const std::int16_t declarerCard = IsSeat(declarer) ? image.play.trickCards[declarer] : kNoCard;
      if (IsCard(declarerCard) && Above(s, declarerCard) == 1 && sw == 0 && trumps == 2 && PlayHighestTrump(s))
        return true;
      if (trumps == 3 && image.playedByClass[s][kTrumpClass] == 0 && IsCardOfRank(c, kRankBube) &&
          IsSkatSuitGame(RunningFlags()) && Holds(s, CardOf(image.gameKind.trumpSuit, kRankAce)) && TrumpTake(s, c))
        return true;
    }
    return TakeWithHighTrumpIfSafe(s, true);
  }
  if (!canBeat) return PlayLowestTrump(s);
  bool rest = true;  // step 3 still to come
  const bool strong = StrongSide();
  if (strong && trumps == 3 && sw == 1) {
    const std::int16_t second = TrumpAt(s, 1);
    int trumpPoints = 0;
    for (int k = 0; k < trumps; ++k) trumpPoints += CardPoints(TrumpAt(s, k));
    if ((EstimatedClassCount(declarer, kTrumpClass) == 2 || n == 2) && BeatsOrEquals(c, second) && g < 7 &&
        trumpPoints > 9 && Above(s, second) > 1 && PlayLowestTrump(s))
      return true;
    const std::int16_t partnerCard = IsSeat(partner) ? image.play.trickCards[partner] : kNoCard;
    // The take is passed over only when the partner's card is a Bube and the trick holds at most 4
    // points; the steps below then decide. A take that was tried and refused clears rest and leads
    // straight to the lowest trump.
    if (g > 4 || !IsCardOfRank(partnerCard, kRankBube)) {
      if (TrumpTake(s, c)) return true;
      rest = false;
    }
  } else if (strong) {
    if (TrumpTake(s, c)) return true;
    rest = false;
  }
  if (rest) {
    if (TakeBecauseWeWin(s, c)) return true;
    if (g >= 10) {
      if (TrumpTake(s, c)) return true;
    } else {
      if (HasSureCardAbove(kTrumpClass, c)) {
        // A trick under 4 points is let go with the lowest trump when the partner is out of trumps
        // and at least two more trumps are out than held, so the card that could win stays for
        // later.
        if (g < 4 && trumps > 1 && sw < 2 && n - trumps > 1 && !MayHoldClass(partner, kTrumpClass)) {
          if (PlayLowestTrump(s)) return true;
        } else if (FollowStrategyGuarded(s, c, true)) {
          return true;
        }
      }
      if (!AreOpponentsBehind()) {
        const std::int16_t top = TopTrump(s);
        const std::int16_t second = CardFromTop(s, kTrumpClass, 1);
        const std::int16_t p = PositionInTrick(s);
        if (trumps > 1) {
          if (Above(s, second) == Above(s, top) && PlayHighestTrump(s)) return true;
          if (p == 2 && trumps == 2 && Above(s, top) == 1 && CardPoints(second) < 10 && Above(s, c) < 2 &&
              TrumpTrick(s, c, true))
            return true;
          if (p == 3 && Above(s, top) > 2 && TrumpTrick(s, c, true)) return true;
        }
        // The trial shows which card FollowStrategy would choose without laying it. A choice worth
        // 10 or more is not laid when the seat has three or more trumps and can beat that very
        // card; TrumpTake is then asked to play against it instead.
        const Trial follow = skat_play::RunTrial(*this, s, [&] { return FollowStrategy(s, c); });
        if (follow.found) {
          if (CardPoints(follow.card) < 10 || !CanSeatToMoveBeat(follow.card) || trumps < 3) {
            if (skat_play::PlayTrialCard(*this, s, follow)) return true;
          } else if (TrumpTake(s, follow.card)) {
            return true;
          }
        }
      } else if (TrumpTake(s, c)) {
        return true;
      }
    }
  }
  // The lowest trump is laid only if the seat's place in the trick is still empty, so a step that
  // laid a card and yet returned false does not lead to a second one.
  return image.play.trickCards[s] == kNoCard && PlayLowestTrump(s);
}

bool SkatV4Engine::TryTrumpSplitRule(std::int16_t, bool flag) {
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  // A strong side without the flag tries PlayLastTrumps first; both paths end in the high-trump
  // take, and the card parameter plays no part.
  if (!StrongSide() || flag) return TakeWithHighTrumpIfSafe(s, true);
  return PlayLastTrumps(s) || TakeWithHighTrumpIfSafe(s, true);
}
