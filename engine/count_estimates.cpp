// Count estimates built on the seat knowledge: how many cards of a class a seat holds (exactly, at least,
// at most), the chance that a class goes round, and the hand counts used to end a game early.
#include <algorithm>

#include "engine/trick_engine.h"
#include "frame/session_state.h"

namespace {

// For whole numbers this limit matches the "> 34" tests in LikelyMinClassCount and
// LikelyMaxClassCount: at 34 a seat may still hold the class, at 35 it counts as void. Change them
// together, or a seat accepted there would be missing from the holder count.
constexpr std::int16_t kMayHoldBelow = 35;

// A suit takes four words of the row, of which the first or the third is read: offsets 8 and 10
// for suit 2.
std::int16_t TrickEstimateWord(const EngineSeatBlock& block, int suit, bool probable) {
  return block.row[kRowTrickEstimates + 4 * suit + (probable ? 2 : 0)];
}

}  // namespace

bool EngineCore::IsPointsGame() {
  if (GameFamily() == 0) return (image.gameKind.flags & kSkatKindMask) != kSkatNull;
  return RunningKind() != kKindFleischloser;
}

// The mover is left out because its own hand is known. Callers take the result as the number of
// hands over which the outstanding cards can be spread.
std::int16_t TrickEngine::CountSeatsThatMayHold(std::int16_t cardClass) {
  const std::int16_t mover = image.play.seatToMove;
  int k = 0;
  for (std::int16_t s = 0; s < SeatCount() && s < kMaxSeats; ++s)
    if (s != mover && VoidLikelihood(s, cardClass) < kMayHoldBelow) ++k;
  return static_cast<std::int16_t>(k);
}

std::int16_t TrickEngine::EstimatedClassCount(std::int16_t seat, std::int16_t cardClass) {
  // Here -1 means no answer, while the minimum and maximum estimates below return 0 for the same
  // bad arguments. The hint at the end can be -1 too, so test before calculating with the result.
  if (!IsSeat(seat) || cardClass < 0 || cardClass > kTrumpClass) return -1;
  if (seat == image.play.seatToMove) return image.seats[seat].row[kRowClassCounts + cardClass];
  const std::int16_t exact = image.seatPlaces[seat].exactCounts[cardClass];
  if (image.positionReading != 0 && exact != -1) return exact;
  return TimingHint(seat, cardClass);
}

std::int16_t TrickEngine::LikelyMinClassCount(std::int16_t seat, std::int16_t cardClass) {
  if (!IsSeat(seat) || cardClass < 0 || cardClass > kTrumpClass) return 0;
  const std::int16_t mover = image.play.seatToMove;
  if (seat == mover) return image.seats[seat].row[kRowClassCounts + cardClass];
  const std::int16_t hint = TimingHint(seat, cardClass);
  if (image.positionReading != 0) {
    const std::int16_t low = image.seatPlaces[seat].lowCounts[cardClass];
    // One known bound is enough, since -1 lies below any real count: low -1 with hint 2 gives 2.
    if (low != -1 || hint != -1) return std::max(low, hint);
  }
  const int o = CountOutstandingOfClass(cardClass);
  if (VoidLikelihood(seat, cardClass) > 34 || o <= 0) return 0;
  const int k = CountSeatsThatMayHold(cardClass);
  // The seat itself passed the void test above, so it is the one possible holder and must have all
  // that is out.
  if (k == 1) return static_cast<std::int16_t>(o);
  int h;
  float p;
  // The number in the helper's name is not the number of holders: SplitProbability2 goes with
  // three holders, SplitProbability3 with two, here and in the methods below.
  if (k == 3 && SeatCount() == 4) {
    h = o / 3;
    // Fewer cards out than holders leaves no even share, for example 2 cards over three seats. The
    // hint alone decides then, and max turns an unknown -1 into 0.
    if (h < 1) return std::max<std::int16_t>(0, hint);
    p = SplitProbability2(static_cast<std::int16_t>(o), static_cast<std::int16_t>(h));
  } else if (k == 2 || k == 3) {
    h = o / 2;
    if (h < 1) return std::max<std::int16_t>(0, hint);
    p = SplitProbability3(static_cast<std::int16_t>(o), static_cast<std::int16_t>(h));
  } else {
    return 0;
  }
  const std::int16_t code = IsSeat(mover) ? image.seats[mover].row[kRowStrength] : 0;
  // The chance is cut to a whole percent before the comparison, so 34.9 is tested as 34.
  const float percent = static_cast<float>(static_cast<int>(p));
  // With 7 cards out and two holders h is 3: the result is 3 if the test holds, otherwise 2, and a
  // larger hint replaces either.
  const int count = IsBelowStrengthThreshold(code, percent, 35, 30, 30, 25) ? h : std::max(h - 1, 0);
  return static_cast<std::int16_t>(std::max<int>(count, hint));
}

std::int16_t TrickEngine::LikelyMaxClassCount(std::int16_t seat, std::int16_t cardClass) {
  if (!IsSeat(seat) || cardClass < 0 || cardClass > kTrumpClass) return 0;
  const std::int16_t mover = image.play.seatToMove;
  if (seat == mover) return image.seats[seat].row[kRowClassCounts + cardClass];
  const std::int16_t high = image.seatPlaces[seat].highCounts[cardClass];
  // A count read from the play replaces the split calculation entirely. Unlike the minimum, this
  // estimate does not consult the timing hint.
  if (image.positionReading != 0 && high != -1) return high;
  const int o = CountOutstandingOfClass(cardClass);
  if (VoidLikelihood(seat, cardClass) > 34 || o <= 0) return 0;
  const int k = CountSeatsThatMayHold(cardClass);
  int m;
  float p;
  if (k == 1) return static_cast<std::int16_t>(o);
  if (k == 2) {
    // One more than the even share: 5 cards over two holders give m = 3, and the tests below
    // settle on 3 or 4.
    m = o / 2 + 1;
    p = SplitProbability3(static_cast<std::int16_t>(o), static_cast<std::int16_t>(m));
  } else if (k == 3) {
    m = o / 3 + 1;
    p = SplitProbability2(static_cast<std::int16_t>(o), static_cast<std::int16_t>(m));
  } else {
    return 0;
  }
  const std::int16_t code = IsSeat(mover) ? image.seats[mover].row[kRowStrength] : 0;
  const float percent = static_cast<float>(static_cast<int>(p));
  if (IsAboveStrengthThreshold(code, percent, 65, 70, 70, 75)) return static_cast<std::int16_t>(m);
  // A seat cannot hold more than a full hand, so m + 1 would be too many here.
  if (IsMoverStrengthAbove15() && m == CardsPerHand()) return static_cast<std::int16_t>(m);
  return static_cast<std::int16_t>(m + 1);
}

float TrickEngine::ProbabilityClassGoesRound(std::int16_t cardClass) {
  const std::int16_t mover = image.play.seatToMove;
  if (!IsSeat(mover) || cardClass < 0 || cardClass >= kTrumpClass) return 0.0f;
  const EngineSeatBlock& block = image.seats[mover];
  // Once the kind is decided the probable word is used, before that the sure one. The result of
  // this method is a percentage from 0 to 100.
  const int a = TrickEstimateWord(block, cardClass, (image.gameKind.flags & kKindDecided) != 0);
  if (a <= 0) return 0.0f;
  const int o = CountOutstandingOfClass(cardClass);
  if (a >= o) return 100.0f;
  switch (CountSeatsThatMayHold(cardClass)) {
    case 1:
      // A single holder has all the outstanding cards, and more of them than a. The class counts
      // as going round only if the estimate covers each card the mover has in it.
      return a == block.row[kRowClassCounts + cardClass] ? 100.0f : 0.0f;
    case 2:
      return SplitProbability3(static_cast<std::int16_t>(o), static_cast<std::int16_t>(a));
    case 3:
      return SplitProbability2(static_cast<std::int16_t>(o), static_cast<std::int16_t>(a));
    default:
      // This also takes the case of no possible holder, where nobody is left to disturb the class.
      return 100.0f;
  }
}

// --- Ending a game early.

// Counted against the cards the seat still holds: counted against the cards dealt, no seat could claim
// the rest of a game once a trick has been played.
std::int16_t TrickEngine::CountLosingCards(std::int16_t seat) {
  if (!IsSeat(seat)) return 0;
  const EngineSeatBlock& block = image.seats[seat];
  // The seat that leads is credited with the probable estimate, any other seat with the sure one.
  const bool leads = seat == image.trickLeader;
  int held = 0;
  int winners = 0;
  for (int c = 0; c < kClassCount; ++c) held += block.row[kRowClassCounts + c];
  for (int suit = kKaro; suit <= kKreuz; ++suit) winners += TrickEstimateWord(block, suit, leads);
  // Trumps are not counted as losers: 8 cards with 3 trumps and 4 estimated winners leave 1.
  return static_cast<std::int16_t>(held - block.row[kRowClassCounts + kTrumpClass] - winners);
}

std::int16_t TrickEngine::FirstSuitWithLosers(std::int16_t seat) {
  if (!IsSeat(seat)) return -1;
  const EngineSeatBlock& block = image.seats[seat];
  for (int suit = kKaro; suit <= kKreuz; ++suit)
    if (TrickEstimateWord(block, suit, false) != block.row[kRowClassCounts + suit])
      return static_cast<std::int16_t>(suit);
  return -1;
}

std::int16_t TrickEngine::CountMissingTopCards(std::int16_t seat) {
  if (!IsSeat(seat)) return 0;
  const EngineSeatBlock& block = image.seats[seat];
  const int copies = HasTwoCopies() ? 2 : 1;
  // The plain ranks from the top down.
  static constexpr std::int16_t kRanksDown[] = {kRankAce,  kRankTen,  kRankKoenig, kRankDame,
                                                kRankBube, kRankNine, kRankEight,  kRankSeven};
  int missing = 0;
  for (int suit = kKaro; suit <= kKreuz; ++suit) {
    if (suit == image.gameKind.trumpSuit) continue;
    const int own = block.row[kRowClassCounts + suit];
    const int out =
        ClassSize(static_cast<std::int16_t>(suit), image.gameKind.trumpSuit, image.gameKind.flags) -
        CountPlayedOfClass(static_cast<std::int16_t>(suit)) - own;
    // A suit the seat does not hold, or that nobody else holds, cannot miss a top card.
    if (own <= 0 || out <= 0) continue;
    int used = 0;
    // Own cards are matched from the top until the hand's or the others' cards are used up.
    // Holding As and König with only the 10 out, the As uses up that one card and nothing is
    // missing. With the 10 and 9 out, the walk passes the 10 before it reaches the König and
    // counts 1.
    for (std::int16_t rank : kRanksDown) {
      const std::int16_t card = CardOf(suit, rank);
      if (IsTrump(card)) continue;
      const int held = HeldCopies(seat, card);
      const int played = PlayedCopies(card);
      for (int copy = 0; copy < copies && used < own && used < out; ++copy) {
        if (copy < held) {
          ++used;
        } else if (copy >= held + played) {
          ++missing;
        }
      }
      if (used >= own || used >= out) break;
    }
  }
  return static_cast<std::int16_t>(missing);
}

bool TrickEngine::CanClaimRemainingTricks(std::int16_t seat, bool flag) {
  if (!IsSeat(seat)) return false;
  if (GlobalSessionState != nullptr && GlobalSessionState->noSureCardsDisplay != 0) return false;
  const std::int16_t ownCard = image.play.trickCards[seat];
  const bool hasCard = ownCard != kNoCard;
  // A trick to which the seat has already played needs no further card: 3 tricks left with its
  // card on the table make t = 2.
  const int t = CountTricksLeft() - (hasCard ? 1 : 0);
  if (image.seats[seat].row[kRowComputerPlayed] != 0 && !flag && t <= 2) return false;
  // Without the lead the seat cannot choose the suit, so only sure trumps count, one for each
  // trick.
  if (seat != image.trickLeader) return CountSureWinners(seat, kTrumpClass) == t;
  const int o = CountOutstandingOfClass(kTrumpClass);
  if (o > 0) {
    if (GameFamily() == 0 && (image.gameKind.flags & kSkatKindMask) == kSkatRamsch) return false;
    const int sure = CountSureWinners(seat, kTrumpClass) + (hasCard && IsTrump(ownCard) ? 1 : 0);
    if (sure >= t) return true;
    // Each sure trump led is relied on to draw just one of those out, so 3 sure trumps against 4
    // outstanding are too few. With 3 against 3 the plain suits decide.
    if (sure < o) return false;
  }
  // The losers are counted from the hand, which no longer holds a card already in the trick.
  return CountLosingCards(seat) == 0 && CountMissingTopCards(seat) == 0;
}

bool TrickEngine::DeclarerHoldsAllTricks() {
  const std::int16_t mover = image.play.seatToMove;
  const std::int32_t declarerWord = image.declarerSeat;
  if (mover != image.trickLeader || declarerWord < 0 || declarerWord >= kMaxSeats || mover == declarerWord)
    return false;
  const auto declarer = static_cast<std::int16_t>(declarerWord);
  EngineSeatBlock& block = image.seats[declarer];
  // The suit loop reads the class counts from this block, so the evaluation has to stay ahead of
  // it.
  EvaluateHand(block, image.gameKind.trumpSuit, image.gameKind.flags, declarer, false);
  AnalysePosition(declarer);
  // The Null order of a suit from the bottom: every card of the declarer needs a lower one out to duck.
  static constexpr std::int16_t kRanksUp[] = {kRankSeven, kRankEight, kRankNine,   kRankTen,
                                              kRankBube,  kRankDame,  kRankKoenig, kRankAce};
  for (int suit = kKaro; suit <= kKreuz; ++suit) {
    const int own = block.row[kRowClassCounts + suit];
    const int out =
        ClassSize(static_cast<std::int16_t>(suit), image.gameKind.trumpSuit, image.gameKind.flags) -
        CountPlayedOfClass(static_cast<std::int16_t>(suit)) - own;
    if (own <= 0 || out <= 0) continue;
    int balance = 0;
    int used = 0;
    for (std::int16_t rank : kRanksUp) {
      const std::int16_t card = CardOf(suit, rank);
      const int held = HeldCopies(declarer, card);
      if (held > 0) {
        balance += held;
        used += held;
      } else if (PlayedCopies(card) == 0) {
        // An outside card with no unused lower card of the declarer beneath it breaks the suit.
        // Holding 7 and 9 against 8 and 10, the 7 answers the 8 and the 9 ends the walk. Holding
        // just the 8 with the 7 out fails at once.
        if (balance == 0) return false;
        --balance;
      }
      if (used >= own || balance >= out) break;
    }
  }
  return true;
}
