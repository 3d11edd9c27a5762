// Trick-play tests: the yes-or-no and counting questions the strategies ask about the current trick and the
// seats still to play. They only read the engine; most of them answer for the seat to move s whatever seat
// the caller names. The trump grades, risk and partner-strength ratings are in trick_ratings.cpp, the take
// and follow decisions in take_decisions.cpp.
#include <algorithm>
#include <cstdlib>

#include "engine/trick_engine.h"
#include "engine/void_likelihood.h"

namespace {

// A careful seat "may hold" a class below this void likelihood (the others below kMayHold).
constexpr std::int16_t kMayHoldCareful = 30;

}  // namespace

// --- Defaults of the lower levels.

std::int16_t EngineRoot::CountSeatsMayHold(std::int16_t) { return -1; }
std::int16_t EngineRoot::TrickPoints(bool) { return 0; }

bool EngineCore::ShouldTakeTrick(std::int16_t, bool) { return false; }
bool EngineCore::FollowDecision(std::int16_t) { return false; }
bool EngineCore::HoldsSureTopCard(std::int16_t) { return false; }

// --- Card points (EngineCore).

std::int16_t EngineCore::CardPoints(std::int16_t card) { return CardPointsOf(card & 0xFF); }

// Adds up either all places of the trick or just the cards from the leader up to the seat before
// the mover. A leading mover therefore gets 0 for the part trick.
std::int16_t EngineCore::TrickPoints(bool wholeTrick) {
  int points = 0;
  if (wholeTrick) {
    for (std::int16_t card : image.play.trickCards) points += CardPoints(card);
    return static_cast<std::int16_t>(points);
  }
  const std::int16_t mover = image.play.seatToMove;
  std::int16_t seat = image.trickLeader;
  for (int i = 0; i < SeatCount() && i < kMaxSeats && IsSeat(seat) && seat != mover; ++i) {
    points += CardPoints(image.play.trickCards[seat]);
    seat = NextSeat(seat);
  }
  return static_cast<std::int16_t>(points);
}

// Points of a plain class that are not yet played and, if a valid seat is given, not in that
// seat's hand. Any class outside the four suits gives 0, and an invalid seat skips the deduction.
std::int16_t EngineCore::ClassCardPoints(std::int16_t cardClass, std::int16_t seat) {
  if (cardClass < kKaro || cardClass > kKreuz) return 0;
  std::int16_t ranks[kTrumpRankListSize];
  std::int16_t count = 0;
  CountingTrumpRanks(ranks, count);
  const int copies = HasTwoCopies() ? 2 : 1;
  static constexpr std::int16_t kCountingRanks[] = {kRankBube, kRankDame, kRankKoenig, kRankTen, kRankAce};
  int points = 0;
  for (std::int16_t rank : kCountingRanks) {
    const std::int16_t card = CardOf(cardClass, rank);
    // Cards that currently rank as trumps do not belong to the plain class, so their points must
    // be left out; the Herz 10 needs its own test because its rank alone doesn't make it a trump.
    if (IsRankInList(card, ranks)) continue;
    if (card == kHerzTen && IsHerzTenTrumpNow()) continue;
    // With two copies in the pack and one ace played, (2 - 1) times the ace's points remain.
    points += (copies - PlayedCopies(card)) * CardPoints(card);
  }
  if (IsSeat(seat)) {
    for (std::uint8_t place : image.seats[seat].hand)
      if (IsCard(place) && CardClass(place) == cardClass) points -= CardPoints(place);
  }
  return static_cast<std::int16_t>(points);
}

bool EngineCore::IsVoidInLedClass(std::int16_t seat) { return !CanFollowLedClass(seat); }

// --- Helpers.

std::int16_t TrickEngine::MoverCode() {
  // Yields 0 when there is no valid seat to move, so the strength tests built on it still get a
  // usable code.
  const std::int16_t s = image.play.seatToMove;
  return IsSeat(s) ? image.seats[s].row[kRowStrength] : static_cast<std::int16_t>(0);
}

bool TrickEngine::MoverAbove(float value, std::int16_t t1, std::int16_t t2, std::int16_t t3,
                             std::int16_t t4) {
  return IsAboveStrengthThreshold(MoverCode(), value, t1, t2, t3, t4);
}

bool TrickEngine::MoverBelow(float value, std::int16_t t1, std::int16_t t2, std::int16_t t3,
                             std::int16_t t4) {
  return IsBelowStrengthThreshold(MoverCode(), value, t1, t2, t3, t4);
}

bool TrickEngine::IsMoverCareful() {
  // The strength code is read in groups of five, and the last two of each group are careful: 13 %
  // 5 = 3 is careful, 12 % 5 = 2 is not.
  const int column = MoverCode() % 5;
  return column == 3 || column == 4;
}

// Walks from the seat after the mover up to the leader. The mover himself is not included, and
// when he leads, every other seat is. The step limit ends the walk even if the leader is not a
// valid seat.
bool TrickEngine::IsStillToPlay(std::int16_t seat) {
  const std::int16_t s = image.play.seatToMove;
  const std::int16_t leader = image.trickLeader;
  if (!IsSeat(seat) || !IsSeat(s)) return false;
  std::int16_t x = NextSeat(s);
  for (int i = 0; i < SeatCount() && i < kMaxSeats && x != leader; ++i) {
    if (x == seat) return true;
    x = NextSeat(x);
  }
  return false;
}

// A seat can be on neither the partner nor the opponent list, so a false answer here does not make
// it an opponent. Callers that care have to test both.
bool TrickEngine::IsPresumedPartner(std::int16_t seat) {
  return IsSeat(seat) && (positionAnalysis.partners[0] == seat || positionAnalysis.partners[1] == seat);
}

bool TrickEngine::IsPresumedOpponent(std::int16_t seat) {
  if (!IsSeat(seat)) return false;
  for (std::int16_t opponent : positionAnalysis.opponents)
    if (opponent == seat) return true;
  return false;
}

bool TrickEngine::AnnouncedEarly(std::int16_t seat) {
  std::int16_t level = -1;
  std::int16_t weight = -1;
  FindSeatAnnouncement(seat, level, weight);
  // The weight stays -1 if no announcement is found. Weight 10 is excluded here, just as
  // IsPartnerTrumpStrong accepts it only under an extra condition.
  return weight != -1 && weight != 10;
}

std::int16_t TrickEngine::MoverPosition() {
  std::int16_t pos = PositionInTrick(image.play.seatToMove);
  // With three seats the positions 2 and 3 become 3 and 4, so that 4 means the last seat at every
  // table size and position 2 does not occur there.
  if (SeatCount() == 3 && pos > 1) ++pos;
  return pos;
}

bool TrickEngine::RanksAbove(std::int16_t card, std::int16_t w) {
  // Asking whether w beats or equals the card and negating it makes the test strict; an equal card
  // does not rank above.
  return IsCard(card) && card != w && !BeatsOrEquals(w, card);
}

std::int16_t TrickEngine::HighestHeldOfClass(std::int16_t seat, std::int16_t cardClass) {
  if (!IsSeat(seat) || cardClass < 0 || cardClass > kTrumpClass) return kNoCard;
  if (image.seats[seat].row[kRowClassCounts + cardClass] <= 0) return kNoCard;
  // The cards of a class lie together in ascending order, so its last place holds the highest. The
  // count is tested first because an empty class has no such place.
  const std::int16_t last = ClassEndInHand(seat, cardClass);
  return last >= 0 && last < kHandPlaces ? image.seats[seat].hand[last] : kNoCard;
}

// --- Tests of the operation table.

std::int16_t TrickEngine::CountSeatsMayHold(std::int16_t cardClass) {
  // A careful mover uses his own limit of 30 for what counts as a possible holder. The loop does
  // not leave out the mover's own seat.
  const std::int16_t limit = IsMoverCareful() ? kMayHoldCareful : kMayHold;
  int count = 0;
  for (std::int16_t x = 0; x < SeatCount() && x < kMaxSeats; ++x)
    if (VoidLikelihood(x, cardClass) < limit) ++count;
  return static_cast<std::int16_t>(count);
}

// Needs two things: no higher card of the class outstanding and, if others have already played, a
// top card that holds against the highest one on the table. A leader needs just the first.
bool TrickEngine::HoldsSureTopCard(std::int16_t cardClass) {
  const std::int16_t s = image.play.seatToMove;
  const std::int16_t top = HighestHeldOfClass(s, cardClass);
  if (!IsCard(top) || CountHigherOutstanding(s, top) != 0) return false;
  if (s == image.trickLeader) return true;
  const std::int16_t highest = HighestLedClassCard();
  if (!IsCard(highest)) return true;
  if (cardClass == kTrumpClass) return BeatsOrEquals(top, highest);
  // Plain cards are compared by number, and only within the same class; an equal card on the table
  // is not enough, whereas BeatsOrEquals accepts it in trumps.
  if (cardClass == CardClass(highest)) return top > highest;
  return true;
}

bool TrickEngine::MayPlayHerzTen(std::int16_t seat, std::int16_t card) {
  // Only a trump Herz 10 can be overtaken by the second one.
  if ((card & 0xFF) != kHerzTen || !SecondHerzTenBeatsFirst() || !IsHerzTenTrump(image.gameKind)) return true;
  // No twin can follow if one copy is already played, if the seat holds both, or if it plays last.
  if (PlayedCopies(kHerzTen) > 0 || PositionInTrick(seat) == 4 || HeldCopies(seat, kHerzTen) == 2)
    return true;
  const std::int16_t leader = image.trickLeader;
  std::int16_t x = NextSeat(seat);
  for (int i = 0; i < SeatCount() && i < kMaxSeats && x != leader; ++i, x = NextSeat(x)) {
    if (IsPresumedPartner(x)) continue;
    const std::int16_t highest = HighestOutstandingCard(x, kTrumpClass);
    // Each seat still to play that is not a presumed partner must have a known highest trump other
    // than the Herz 10. A seat with no known card counts as a danger.
    if (highest == kHerzTen || !IsCard(highest)) return false;
  }
  return true;
}

// --- Further tests.

std::int16_t TrickEngine::CountSpendableTrumps() {
  // Trumps left after setting aside those that could be lost for extra points: with 6 trumps,
  // among them one trump ace and one Kreuz Bube, and both rules in force, 4 remain. Once the teams
  // are given by the game kind nothing is set aside.
  const std::int16_t s = image.play.seatToMove;
  if (!IsSeat(s)) return 0;
  int trumps = image.seats[s].row[kRowClassCounts + kTrumpClass];
  if (!AreTeamsGiven()) {
    const std::int32_t suit = image.gameKind.trumpSuit;
    if (ScoresFoxCaught() && suit >= kKaro && suit <= kKreuz) trumps -= HeldCopies(s, CardOf(suit, kRankAce));
    if (ScoresClubJackCaught()) trumps -= HeldCopies(s, kKreuzBube);
  }
  return static_cast<std::int16_t>(trumps);
}

std::int16_t TrickEngine::CountTrumpsOver(std::int16_t seat, std::int16_t card) {
  card &= 0xFF;
  // Tells a card that is no trump (-1) from a trump that no card of the hand beats (0); callers
  // must not treat both alike.
  if (!IsTrump(card)) return -1;
  if (!IsSeat(seat)) return 0;
  const std::int16_t first = ClassStartInHand(seat, kTrumpClass);
  const std::int16_t n = image.seats[seat].row[kRowClassCounts + kTrumpClass];
  for (int i = 0; i < n && first + i < kHandPlaces; ++i)
    if (!BeatsOrEquals(card, image.seats[seat].hand[first + i])) return static_cast<std::int16_t>(n - i);
  return 0;
}

// Judges by seating relative to the mover and does not look at the trick leader or at who has
// already played.
bool TrickEngine::AreOpponentsBehind() {
  const std::int16_t s = image.play.seatToMove;
  if (!IsSeat(s)) return false;
  const bool firstTeam = image.seats[s].row[kRowOwnParty] != 0;
  if (AreTeamsGiven()) {
    // With given teams the first party gets no; the other side asks whether the declarer sits in
    // one of the next two seats, or in the next seat when three play.
    if (firstTeam) return false;
    const auto declarer = static_cast<std::int16_t>(image.declarerSeat);
    if (SeatCount() == 3) return NextSeat(s) == declarer;
    return NextSeat(s) == declarer || NextSeat(NextSeat(s)) == declarer;
  }
  std::int16_t other[3];
  GetTeamList(!firstTeam, other);
  // Both opposing seats must be known. The answer is then yes if neither of them sits directly
  // before the mover.
  if (other[0] == -1 || other[1] == -1) return false;
  const std::int16_t before = PreviousSeat(s);
  return other[0] != before && other[1] != before;
}

bool TrickEngine::IsPartnerStillToPlay() {
  return IsStillToPlay(positionAnalysis.partners[0]) || IsStillToPlay(positionAnalysis.partners[1]);
}

bool TrickEngine::CanSeatStillTrump(std::int16_t seat) {
  if (!IsPointsGame()) return false;
  if (VoidLikelihood(seat, kTrumpClass) > 50) return false;
  // A single outstanding trump is not enough, even for a seat whose void likelihood is low.
  return CountOutstandingOfClass(kTrumpClass) > 1;
}

bool TrickEngine::HighestTrumpInTrick(std::int16_t& card) { return HighestTrumpOfGroup(nullptr, 0, card); }

bool TrickEngine::HighestTrumpOfGroupInTrick(bool firstTeam, std::int16_t& card) {
  return firstTeam ? HighestTrumpOfGroup(image.play.firstTeam, 2, card)
                   : HighestTrumpOfGroup(image.play.secondTeam, 3, card);
}

// Searches the cards from the leader up to the seat before the mover; a null group admits every
// seat, otherwise the seat must be in its first places entries.
bool TrickEngine::HighestTrumpOfGroup(const std::int16_t* group, int places, std::int16_t& card) {
  const std::int16_t mover = image.play.seatToMove;
  std::int16_t best = kNoCard;
  std::int16_t seat = image.trickLeader;
  for (int i = 0; i < SeatCount() && i < kMaxSeats && IsSeat(seat) && seat != mover;
       ++i, seat = NextSeat(seat)) {
    const std::int16_t c = image.play.trickCards[seat];
    if (!IsTrump(c)) continue;
    if (group != nullptr && std::find(group, group + places, seat) == group + places) continue;
    best = best == kNoCard ? c : HigherCard(best, c);
  }
  if (best != kNoCard) {
    card = best;
    return true;
  }
  // Without a trump from the group the card that currently wins the trick is handed out instead,
  // whoever played it. The return value tells the two cases apart.
  card = WinningCardOfTrick();
  return false;
}

bool TrickEngine::IsOpponentStillToPlay() {
  const std::int16_t s = image.play.seatToMove;
  if (!IsSeat(s) || NextSeat(s) == image.trickLeader) return false;
  const std::int16_t* opponents = positionAnalysis.opponents;
  // With no opponent known, any seat behind the mover is taken as a possible one.
  if (opponents[0] == -1) return true;
  for (std::int16_t opponent : positionAnalysis.opponents)
    if (IsStillToPlay(opponent)) return true;
  bool allPartners = true;
  const std::int16_t leader = image.trickLeader;
  std::int16_t x = NextSeat(s);
  for (int i = 0; i < SeatCount() && i < kMaxSeats && x != leader; ++i, x = NextSeat(x))
    if (!IsPresumedPartner(x)) allPartners = false;
  if (allPartners) return false;
  // Reached when a seat of unknown side is still to play. It counts as an opponent if the mover is
  // second or if just one opponent is listed, so that another may still be missing.
  return PositionInTrick(s) == 2 || opponents[1] == -1;
}

// The two kinds of class are judged differently: in trumps one possible holder who is not a
// presumed partner is enough, in a plain class every listed opponent must be below the limit.
// Above strength 5 a yes must also agree with the estimated counts.
bool TrickEngine::OpponentsMayHoldClass(std::int16_t cardClass, std::int16_t limit) {
  if (cardClass < 0 || cardClass > kTrumpClass) return false;
  const std::int16_t s = image.play.seatToMove;
  const PositionAnalysis& analysis = positionAnalysis;
  bool bits;
  if (cardClass == kTrumpClass) {
    bits = false;
    for (std::int16_t x = 0; x < SeatCount() && x < kMaxSeats; ++x) {
      if (x == s || !(IsPresumedOpponent(x) || !IsPresumedPartner(x))) continue;
      // The sign of the likelihood is ignored, so -60 is compared as 60.
      if (std::abs(VoidLikelihood(x, kTrumpClass)) < limit) bits = true;
    }
  } else {
    bits = true;
    for (std::int16_t opponent : analysis.opponents)
      if (IsSeat(opponent) && std::abs(VoidLikelihood(opponent, cardClass)) >= limit) bits = false;
  }
  if (!IsMoverStrengthAbove5()) return bits;
  if (!bits) return false;
  if (cardClass == kTrumpClass) {
    int total = 0;
    int listed = 0;
    for (std::int16_t opponent : analysis.opponents) {
      if (!IsSeat(opponent)) continue;
      ++listed;
      total += EstimatedClassCount(opponent, kTrumpClass) == 0 ? 1 : -1;
    }
    // False if all listed opponents are estimated to have no trumps, and also if none is listed,
    // since both sides are then 0.
    return total != listed;
  }
  for (std::int16_t opponent : analysis.opponents)
    if (IsSeat(opponent) && EstimatedClassCount(opponent, cardClass) == 0) return false;
  return true;
}

// Returns whether every listed opponent may hold the class, which is also true for an empty list;
// someOpponent tells whether there is one at all.
bool TrickEngine::CountPossibleHolders(std::int16_t& count, bool& someOpponent, std::int16_t cardClass) {
  const std::int16_t s = image.play.seatToMove;
  count = IsSeat(s) && cardClass >= 0 && cardClass <= kTrumpClass &&
                  image.seats[s].row[kRowClassCounts + cardClass] > 0
              ? 1
              : 0;
  for (std::int16_t x = 0; x < SeatCount() && x < kMaxSeats; ++x)
    if (x != s && VoidLikelihood(x, cardClass) < kMayHold) ++count;
  // Replaces the finished count, so callers have to expect -1 whenever the teams are not known.
  if (!AreTeamsKnown()) count = -1;
  someOpponent = false;
  bool every = true;
  for (std::int16_t opponent : positionAnalysis.opponents) {
    if (!IsSeat(opponent)) continue;
    if (VoidLikelihood(opponent, cardClass) < kMayHold) {
      someOpponent = true;
    } else {
      every = false;
    }
  }
  return every;
}

bool TrickEngine::IsTrickSafe(bool ownSide) {
  const std::int16_t s = image.play.seatToMove;
  if (!IsSeat(s)) return false;
  // For the declarer of an open Hochzeit the trick counts as safe before any card is looked at.
  if (s == image.declarerSeat && IsHochzeitOpen()) return true;
  const std::int16_t w = WinningCardOfTrick();
  if (!IsCard(w)) return false;
  const std::int16_t third = positionAnalysis.secondGroup[2];
  const bool lastSeat = PositionInTrick(s) == 4 || NextSeat(s) == image.trickLeader;
  // Numbers the copies of the winning card in playing order, because with two equal cards the
  // order decides which one takes the trick.
  int equal = 0;
  std::int16_t seat = image.trickLeader;
  for (int i = 0; i < SeatCount() && i < kMaxSeats && IsSeat(seat) && seat != s; ++i, seat = NextSeat(seat)) {
    if (image.play.trickCards[seat] != w) continue;
    ++equal;
    // The third entry of the second group counts as own side only when the caller asks for it;
    // this is the sole difference between the two public variants.
    const bool ours = IsPresumedPartner(seat) || (ownSide && IsSeat(third) && third == seat && seat != s);
    if (!ours) continue;
    if (lastSeat) return equal == 1;
    if (CountHigherOutstanding(s, w) != 0) continue;
    // If the second Herz 10 beats the first, the first copy is not safe and the second is; without
    // that rule it is the reverse.
    if (w == kHerzTen && IsHerzTenTrump(image.gameKind))
      return equal == 1 ? !SecondHerzTenBeatsFirst() : SecondHerzTenBeatsFirst();
    if (equal == 1) return true;
  }
  return false;
}

bool TrickEngine::IsTrickSafeForOwnSide() { return IsTrickSafe(true); }
bool TrickEngine::IsTrickSafeForPartner() { return IsTrickSafe(false); }

bool TrickEngine::IsClassWorthLeading(std::int16_t cardClass) {
  const std::int16_t s = image.play.seatToMove;
  if (!IsSeat(s) || cardClass < 0 || cardClass > kTrumpClass) return false;
  const std::int16_t held = image.seats[s].row[kRowClassCounts + cardClass];
  if (held <= 1) return false;
  // If even the second-highest card has nothing higher outstanding, the class is rejected.
  const std::int16_t second = ClassEndInHand(s, cardClass) - 1;
  if (second >= 0 && second < kHandPlaces && CountHigherOutstanding(s, image.seats[s].hand[second]) == 0)
    return false;
  if (CountOutstandingOfClass(kTrumpClass) <= 0) return true;
  // What must hold for every opponent of the list holds for an empty list too (nobody known yet).
  bool allTrumpVoid = true;
  bool allStayInClass = true;
  for (std::int16_t opponent : positionAnalysis.opponents) {
    if (!IsSeat(opponent)) continue;
    const std::int16_t trumpVoid = VoidLikelihood(opponent, kTrumpClass);
    if (!MoverAbove(trumpVoid, 40, 50, 60, 70)) allTrumpVoid = false;
    // The flag survives only if each listed opponent is probably void in this class and, with a
    // trump likelihood below 20, probably able to trump it; that rules the lead out below.
    if (!(MoverAbove(VoidLikelihood(opponent, cardClass), 40, 50, 60, 70) && trumpVoid < 20))
      allStayInClass = false;
  }
  if (allTrumpVoid) return true;
  // At position 1 at least 8 cards of the class must be outstanding: 8 + 1 - 4 = 5 passes, 7 gives
  // 4 and fails.
  if (allStayInClass || CountOutstandingOfClass(cardClass) + PositionInTrick(s) - 4 <= 4)
    return false;
  return true;
}

bool TrickEngine::HasTrumpsForAllTricks() {
  const std::int16_t s = image.play.seatToMove;
  if (!IsSeat(s)) return false;
  // Counts the current trick among those left: with 12 cards in trick 10 that is 12 - 10 + 1 = 3
  // trumps.
  return image.seats[s].row[kRowClassCounts + kTrumpClass] >= CardsPerHand() - image.play.trickNumber + 1;
}

bool TrickEngine::OpponentsMayOvertake(std::int16_t card, std::int16_t count) {
  int higher = -1;
  for (std::int16_t opponent : positionAnalysis.opponents) {
    if (!IsSeat(opponent) || LikelyMaxClassCount(opponent, kTrumpClass) <= count) continue;
    // Depends only on the mover and the card, so it is worked out once, when the first opponent
    // with more than count trumps is found.
    if (higher < 0) higher = CountHigherOutstanding(image.play.seatToMove, card);
    // With count 2, three higher trumps give false and four give true. With count 0, one higher
    // trump is enough, as any number below 3 passes.
    if (count < higher) return higher < 3 || higher > count + 1;
  }
  return false;
}

bool TrickEngine::HasSureCardAbove(std::int16_t cardClass, std::int16_t card) {
  const std::int16_t s = image.play.seatToMove;
  if (!IsSeat(s) || cardClass < 0 || cardClass > kTrumpClass) return false;
  card &= 0xFF;
  const std::int16_t first = ClassStartInHand(s, cardClass);
  const std::int16_t n = image.seats[s].row[kRowClassCounts + cardClass];
  for (int i = 0; i < n && first + i < kHandPlaces; ++i) {
    const std::int16_t own = image.seats[s].hand[first + i];
    const bool beats = cardClass == kTrumpClass ? !BeatsOrEquals(card, own) : own > card;
    // The lowest own card that beats the given one decides alone; stronger cards behind it are not
    // tried.
    if (beats) return CountHigherOutstanding(s, own) == 0;
  }
  return false;
}

// Uses the strength of the given seat instead of the mover's. The count returned covers listed
// opponents likely to be void, while opponentCount is the full number, so the caller can compare
// the two.
std::int16_t TrickEngine::CountOpponentsAboveThreshold(std::int16_t seat, std::int16_t cardClass,
                                                       std::int16_t& opponentCount) {
  opponentCount = positionAnalysis.opponentCount;
  const std::int16_t code = IsSeat(seat) ? image.seats[seat].row[kRowStrength] : static_cast<std::int16_t>(0);
  int count = 0;
  for (std::int16_t opponent : positionAnalysis.opponents)
    if (IsSeat(opponent) &&
        IsAboveStrengthThreshold(code, VoidLikelihood(opponent, cardClass), 45, 50, 55, 65))
      ++count;
  return static_cast<std::int16_t>(count);
}

bool TrickEngine::IsPartnerWinningTrick() {
  const std::int16_t s = image.play.seatToMove;
  if (!IsSeat(s)) return false;
  if (s == image.declarerSeat && IsHochzeitOpen()) return true;
  // A leader has no card on the table to judge. For the others the winner is taken among the cards
  // up to the seat before the mover.
  if (s == image.trickLeader) return false;
  return IsPresumedPartner(WinningSeatThrough(PreviousSeat(s)));
}

bool TrickEngine::HoldsTrumpAceOrTen() {
  const std::int16_t s = image.play.seatToMove;
  const std::int32_t suit = image.gameKind.trumpSuit;
  if (!IsSeat(s) || suit < kKaro || suit > kKreuz) return false;
  // A trump suit may be set although the kind does not use it for trumps, so the kind has to be
  // checked before the suit's ace and ten are looked up.
  bool kindWithSuit;
  if (GameFamily() == 0) {
    kindWithSuit = (image.gameKind.flags & kSkatKindMask) == kSkatSuitGame;
  } else {
    switch (RunningKind()) {
      case kKindNormal:
      case kKindPureSuitSolo:
      case kKindSuitSolo:
      case kKindSuitBubenSolo:
      case kKindSuitDamenSolo:
      case kKindHochzeit:
      case kKindSie:
        kindWithSuit = true;
        break;
      default:
        kindWithSuit = false;
    }
  }
  if (!kindWithSuit) return false;
  return HeldCopies(s, CardOf(suit, kRankAce)) > 0 || HeldCopies(s, CardOf(suit, kRankTen)) > 0;
}

bool TrickEngine::MayHoldClass(std::int16_t seat, std::int16_t cardClass) {
  // Only movers above strength 10 notice that the class is exhausted; weaker ones rely on the void
  // likelihood alone.
  if (IsMoverStrengthAbove10() && CountOutstandingOfClass(cardClass) <= 0) return false;
  return VoidLikelihood(seat, cardClass) < kMayHold;
}

bool TrickEngine::HasSeatRenounced(std::int16_t seat) {
  if (!IsSeat(seat)) return false;
  // The running trick is left out, so in trick 1 nothing is examined; the cap keeps the index
  // inside the stored tricks.
  const int completed = std::min<int>(image.play.trickNumber - 1, kMaxTricks);
  for (int t = 0; t < completed; ++t) {
    const TrickRecord& trick = image.play.tricks[t];
    if (!IsSeat(trick.leader) || trick.leader == seat) continue;
    const std::int16_t own = trick.cards[seat];
    const std::int16_t led = trick.cards[trick.leader];
    // Trumps form a class of their own, so trumping a plain lead counts as well as discarding.
    // Tricks the seat led itself prove nothing and are skipped above.
    if (IsCard(own) && IsCard(led) && CardClass(own) != CardClass(led)) return true;
  }
  return false;
}

// Trumps are ignored, and a hand without plain cards gives false rather than counting as
// fulfilled.
bool TrickEngine::HoldsOnlyFullPlainCards(std::int16_t seat) {
  if (!IsSeat(seat) || AreTeamsGiven()) return false;
  bool any = false;
  for (std::uint8_t place : image.seats[seat].hand) {
    if (!IsCard(place) || IsTrump(place)) continue;
    if (CardPoints(place) < 10) return false;
    any = true;
  }
  return any;
}

bool TrickEngine::HasOwnTeamAnnouncedBeyondRe(std::int16_t seat) {
  if (!IsMoverStrengthAbove15() || !IsSeat(seat)) return false;
  const std::int16_t level = TeamAnnouncementLevel(image.seats[seat].row[kRowOwnParty] != 0);
  return level >= 2 && level <= 5;
}
