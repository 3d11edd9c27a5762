// The Skat follow rules of a seat that holds the led suit: when to put the As on a suit without its 10
// (or the 10 once the As is gone), how to take a trick with the cheapest card that does it, and how to
// give a trick back with the highest card that stays below.
#include <algorithm>

#include "players/skat/skat_engine.h"

bool SkatEngineRules::FollowWithAceWithoutTen(std::int16_t seat, std::int16_t position, std::int16_t suit,
                                              std::int16_t winningCard) {
  if (!IsSeat(seat) || !IsSideSuit(suit) || HeldOfClass(seat, suit) < 2) return false;
  const EngineSeatBlock& block = image.seats[seat];
  if (!HoldsCard(block, CardOf(suit, kRankAce)) || HoldsCard(block, CardOf(suit, kRankTen))) return false;
  const std::int16_t declarer = Declarer();
  bool tenTest = true;
  if (seat == declarer) {
    bool bothVoid = true;
    for (std::int16_t s = 0; s < 3; ++s)
      if (s != declarer && !IsCertainlyVoid(s, suit)) bothVoid = false;
    if (bothVoid) return false;
  } else {
    if (IsCertainlyVoid(declarer, suit)) return false;
    // The declarer shows no other side suit and has fewer trumps than tricks to come: the 10 is no longer
    // the danger, the trumps are.
    bool voidElsewhere = true;
    for (std::int16_t other = kKaro; other <= kKreuz; ++other)
      if (other != suit && IsSideSuit(other) && !IsCertainlyVoid(declarer, other)) voidElsewhere = false;
    if (voidElsewhere && CountOutstandingOfClass(kTrumpClass) < CountTricksLeft()) tenTest = false;
  }
  if (tenTest && IsPlayed(CardOf(suit, kRankTen))) return false;
  return FollowWithHighCard(seat, position, suit, winningCard, true);
}

bool SkatEngineRules::FollowWithTenAfterAce(std::int16_t seat, std::int16_t position, std::int16_t suit,
                                            std::int16_t winningCard) {
  if (!IsSeat(seat) || !IsMoverStrengthAbove15() || TrickNumber() < 4 || !IsSideSuit(suit)) return false;
  const EngineSeatBlock& block = image.seats[seat];
  if (HeldOfClass(seat, suit) != 2 || !IsPlayed(CardOf(suit, kRankAce)) || IsPlayed(CardOf(suit, kRankTen)))
    return false;
  if (!HoldsCard(block, CardOf(suit, kRankTen)) || HoldsCard(block, CardOf(suit, kRankKoenig))) return false;
  return FollowWithHighCard(seat, position, suit, winningCard, false);
}

bool SkatEngineRules::FollowWithHighCard(std::int16_t seat, std::int16_t position, std::int16_t suit,
                                         std::int16_t winningCard, bool ace) {
  const EngineSeatBlock& block = image.seats[seat];
  const std::int16_t declarer = Declarer();
  const std::int16_t partner = PresumedPartner();
  const bool isDeclarer = seat == declarer;
  const bool strong = IsMoverStrengthAbove15();
  const std::int16_t held = HeldOfClass(seat, suit);
  const std::int16_t second = CardFromTop(seat, suit, 1);
  const std::int16_t trumps = HeldOfClass(seat, kTrumpClass);
  const bool declarerLeads = image.trickLeader == declarer;
  const bool partnerWins = IsPartnerWinningTrick();
  const bool partnerMayHoldTrumps = IsSeat(partner) && MayHoldClass(partner, kTrumpClass);

  // 1. The side suits the opponents may still hold, and those of them this seat commands.
  int n = 0;
  int k = 0;
  for (std::int16_t other = kKaro; other <= kKreuz; ++other) {
    if (!IsSideSuit(other) || !OpponentsMayHoldClass(other, 55)) continue;
    ++n;
    if (HeldOfClass(seat, other) > 0 && HoldsSureTopCard(other)) ++k;
  }
  bool trumpDanger = OpponentsMayHoldClass(kTrumpClass, 55);
  const std::int16_t out = CountOutstandingOfClass(kTrumpClass);
  if (position == 3 && trumps > 2 && out == 1 && CountLosingCards(seat) < 2) trumpDanger = false;

  // Second in the trick the seat goes on only where the card cannot be trumped behind it: the declarer
  // with both opponents out of the suit, a defender with its opponent already in the trick.
  const bool goesOn = position == 3 || (isDeclarer ? !OpponentsMayHoldClass(suit, 55)
                                                   : IsSeat(FirstOpponent()) && FirstOpponent() == PreviousSeat(seat));
  const std::int16_t o = CountOutstandingOfClass(suit);
  const std::int16_t tricksLeft = CountTricksLeft();
  auto cashForPartner = [&](int spare) {
    const bool partnerMayHoldSuit = IsSeat(partner) && MayHoldClass(partner, suit);
    return strong && n == 1 && declarerLeads && ((o == 1 && !partnerMayHoldSuit) || o > 1) && !partnerMayHoldTrumps &&
           tricksLeft >= out + spare;
  };

  if (!trumpDanger) {
    if (position == 2 && !goesOn) return false;
    if (BeatsOrEquals(second, winningCard)) return PlaySecondHighestOfClass(seat, suit);
    if (partnerWins && n == k) return PlayLowestOfClass(seat, suit);
    if (trumps > 0) return PlayLowestOfClass(seat, suit);
  } else {
    // 3. Trumps may fall on the suit.
    if (!ace && position == 2) return false;
    bool cash = false;
    bool keep = false;
    if (trumps <= out && !IsPartnerTrumpStrong()) {
      const bool partnerMayHoldSuit = IsSeat(partner) && MayHoldClass(partner, suit);
      if (isDeclarer || o == 0 || partnerMayHoldSuit) {
        if (ace) {
          if (held == 3 && out < 2 && o > 2) {
            if (TeamPoints(seat) > 45) return false;
          } else if (held > 2) {
            if (!(strong && n == 1 && declarerLeads && o >= 1)) return false;
            cash = true;
          }
        }
        if (!isDeclarer && strong && EstimatedClassCount(declarer, suit) >= 1) {
          keep = true;
        } else {
          const int declarerPoints = IsSeat(declarer) ? image.play.pointsTaken[declarer] : 0;
          const bool lateAndRich = o == 2 && position == 3 && TrickNumber() >= 5 &&
                                   block.row[kRowRankCounts + 0] * 11 + declarerPoints <= 52;
          if (ace && o < position && !cash && !lateAndRich) return PlayHighestOfClass(seat, suit);
          if (!ace) return false;
        }
      } else {
        keep = (strong && EstimatedClassCount(declarer, suit) >= 1) || o >= 2 || (o <= 1 && partnerMayHoldTrumps);
      }
    }

    // 4. By the seat's place in the trick.
    const std::int16_t played = CountPlayedOfClass(suit);
    if (position == 2) {
      if (!goesOn) return false;
      if (!cash) {
        if (played == 3 && LikelyMinClassCount(image.play.seatToMove, suit) < 2) return false;
        if (played > 3) return false;
      }
      if (BeatsOrEquals(second, winningCard)) return PlaySecondHighestOfClass(seat, suit);
      if (partnerWins && n == k) return PlayLowestOfClass(seat, suit);
      if (cashForPartner(2)) return PlayLowestOfClass(seat, suit);
      if (declarerLeads && TrickNumber() < 6 && played <= 1 && IsSkatGrand(RunningFlags()) && held == 2 &&
          CountHigherOutstanding(seat, winningCard) > 1)
        return PlaySecondHighestOfClass(seat, suit);
    } else {
      if (ace ? played > 3 && !keep : played < 4 || !keep) return false;
      if (ace && IsSeat(partner) && image.trickLeader == partner && played < 4 && CountTricksLedBy(partner) == 0)
        return PlayHighestOfClass(seat, suit);
      if (CountHigherOutstanding(seat, second) == 0) return PlayHighestOfClass(seat, suit);
      if (BeatsOrEquals(second, winningCard)) return PlaySecondHighestOfClass(seat, suit);
      if (partnerWins) {
        if (!ace) return false;
        if (n == k && n > 0) return PlayLowestOfClass(seat, suit);
      }
      if (cashForPartner(2)) return PlayLowestOfClass(seat, suit);
    }
  }

  // 5. The points decide.
  if (position != 3 && !goesOn) return false;
  const int sidePoints = TeamPoints(seat);
  const int trickPoints = TrickPoints(false);
  if (isDeclarer) {
    if (trickPoints > 6) return PlayHighestOfClass(seat, suit);
  } else {
    const bool take = positionAnalysis.takeFlag != 0;
    if ((!partnerWins && !take && sidePoints > 59) || ((partnerWins || take) && sidePoints + trickPoints > 59))
      return PlayLowestOfClass(seat, suit);
    if (block.row[kRowRankCounts + 0] * 11 + sidePoints + trickPoints > 59) return PlayHighestOfClass(seat, suit);
  }
  if (!trumpDanger && trumps > 0) return PlayLowestOfClass(seat, suit);
  return false;
}

bool SkatEngineRules::TakeTrickCheaply(std::int16_t seat, std::int16_t winningCard, std::int16_t position) {
  if (!IsSeat(seat) || !IsCard(winningCard)) return false;
  const std::int16_t cardClass = CardClass(winningCard);
  const std::int16_t held = HeldOfClass(seat, cardClass);
  if (held == 0) return false;
  const std::int16_t top = CardFromTop(seat, cardClass, 0);
  if (position == 3 && held == 2 && Outranks(top, winningCard) && CountHigherOutstanding(seat, top) > 0)
    return PlayOwnCard(seat, top, move_reason::kTakeSensibly);
  if (cardClass == kTrumpClass) return false;

  // The first card above the winning card, and how many cards out still beat it.
  int i = 0;
  while (i < held && !Outranks(CardFromBottom(seat, cardClass, i), winningCard)) ++i;
  if (i == held) return false;
  const std::int16_t first = CardFromBottom(seat, cardClass, i);
  const std::int16_t h = CountHigherOutstanding(seat, first);
  if (h == 0) return PlayOwnCard(seat, top, move_reason::kTakeSensibly);
  if (IsOpponentStillToPlay() || i == held - 1) return PlayOwnCard(seat, first, move_reason::kTakeSensibly);
  // Cards of the same standing are worth the same here: the highest of the run goes.
  while (i + 1 < held && CountHigherOutstanding(seat, CardFromBottom(seat, cardClass, i + 1)) == h) ++i;
  return PlayOwnCard(seat, CardFromBottom(seat, cardClass, i), move_reason::kTakeSensibly);
}

bool SkatEngineRules::GiveTrickBack(std::int16_t seat, std::int16_t winningCard) {
  if (!IsSeat(seat) || !IsCard(winningCard)) return false;
  const std::int16_t cardClass = CardClass(winningCard);
  for (int k = 0; k < HeldOfClass(seat, cardClass); ++k) {
    const std::int16_t card = CardFromTop(seat, cardClass, k);
    if (!Outranks(card, winningCard)) return PlayOwnCard(seat, card, move_reason::kGiveTrickAway);
  }
  return false;
}
