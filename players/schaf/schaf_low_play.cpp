// Playing to lose tricks: what lies above and below a seat's cards, how well each class lets it stay low,
// the Ramsch player of every seat, the Betteln declarer who must take no trick, and its three defenders who
// try to make it take one.
#include <algorithm>

#include "engine/strategy_support.h"
#include "players/schaf/schaf_engine.h"

using namespace move_reason;
using strategy::CardAt;
using strategy::PlayedOfRank;

namespace {

// The rank number of a card: 1 the 7 .. 7 the 10, 8 the As.
int RankNumber(std::int16_t card) { return ((card - 1) & 7) + 1; }
bool IsLowRank(std::int16_t card) {
  const std::int16_t rank = RankOf(card);
  return rank == kRankSeven || rank == kRankEight || rank == kRankNine;
}
bool IsFull(std::int16_t card) { return RankOf(card) == kRankTen || RankOf(card) == kRankAce; }

// Each rank has one mask with two bits per suit, and only the lower bit of the pair is read here:
// for suit 2 the mask is shifted right by 4 before the test. The caller must pass a real card,
// since rank and suit are used unchecked.
bool IsPlayed(const EngineImage& image, std::int16_t card) {
  return (image.playedMasks[RankOf(card)] >> (2 * SuitOf(card)) & 1) != 0;
}

// Reasons of this file.
constexpr std::int16_t kSecondLowest = kSecondLowestCard;              // 44
constexpr std::int16_t kHandOverLead = kHandOverLeadWithSmallTrump;    // 45
constexpr std::int16_t kAvoidLater = kAvoidLaterTrick;                 // 46
constexpr std::int16_t kGiveAway = kGiveTrickAway;                     // 47
constexpr std::int16_t kKeepsTrick = kHigherWithNoneBetween;           // 48

}  // namespace

// --- Helpers.

bool SchafEngineLevel2::PlayPlaceWithReason(std::int16_t seat, std::int16_t place, std::int16_t reason) {
  // An empty place holds 0, and a class the seat does not hold is rated with place -1; both are
  // refused here before anything is played. The callers chain their attempts with ||, so false has
  // to mean that no card has left the hand.
  if (!IsSeat(seat) || place < 0 || place >= kHandPlaces || image.seats[seat].hand[place] == 0) return false;
  ApplyPlay(seat, place, reason);
  return true;
}

bool SchafEngineLevel2::PlayLowestOfHighestClass(std::int16_t seat) {
  // The hand is sorted with the lowest card of a class at its start, so the first class found
  // gives its lowest card. It fails only when no class has a card, which makes it the last resort
  // of the players below.
  for (std::int16_t c : {kTrumpClass, std::int16_t{kKreuz}, std::int16_t{kPik}, std::int16_t{kHerz}, std::int16_t{kKaro}})
    if (ClassCount(seat, c) > 0) return PlayPlaceWithReason(seat, ClassStartInHand(seat, c), kLowestCard);
  return false;
}

// --- Counting.

std::int16_t SchafEngineLevel2::CountOutstandingAbove(std::int16_t seat, std::int16_t card) {
  if (!IsSeat(seat) || !IsCard(card)) return 0;
  const std::int16_t cardClass = CardClass(card);
  const EngineSeatBlock& block = image.seats[seat];
  int n = 0;
  // Walks down from the top of the class to the card itself, so the card need not be in the seat's
  // hand; PlayCardKeepingTrick asks this about the winning card of the trick. Own cards and played
  // cards do not count.
  for (std::int16_t c = TopCardOfClass(cardClass); IsCard(c) && c != card; c = NextLowerCardOfClass(c))
    if (!IsPlayed(image, c) && !HandHoldsCard(block, c)) ++n;
  return static_cast<std::int16_t>(n);
}

std::int16_t SchafEngineLevel2::CountOutstandingBelow(std::int16_t seat, std::int16_t card) {
  if (!IsSeat(seat) || !IsCard(card)) return 0;
  const EngineSeatBlock& block = image.seats[seat];
  if (!HandHoldsCard(block, card)) return 0;
  const std::int16_t cardClass = CardClass(card);
  // The count ends at the seat's own lowest card of the class, and cards out below that one are
  // left out. With own cards third and sixth from the top and nothing played, the third gets 2 and
  // the sixth gets 0.
  const std::int16_t lowest = CardAt(*this, seat, ClassStartInHand(seat, cardClass));
  int n = 0;
  for (std::int16_t c = card; IsCard(c) && c != lowest; ) {
    c = NextLowerCardOfClass(c);
    if (!IsCard(c) || c == lowest) break;
    if (!IsPlayed(image, c) && !HandHoldsCard(block, c)) ++n;
  }
  return static_cast<std::int16_t>(n);
}

std::int16_t SchafEngineLevel2::CountFollowersAfter(std::int16_t seat, std::int16_t cardClass) {
  if (!IsSeat(seat)) return 0;
  // This starts from the cards still out, not from seats, and takes one off for each seat yet to
  // play that is probably void. With 5 cards out and one of two later seats above the limit the
  // result is 4.
  int n = CountOutstandingOfClass(cardClass);
  // The strengths 3 to 5 and 8 to 10 use the limit 30, while 1, 2, 6 and 7 use 35. The lower limit
  // treats a seat as void sooner.
  const int limit = (image.seats[seat].row[kRowStrength] - 1) % 5 > 1 ? 30 : 35;
  const std::int16_t leader = image.trickLeader;
  // If the seat itself leads, the walk covers all the other seats; otherwise it ends before the
  // leader, so seats that have already played are not looked at.
  for (std::int16_t x = NextSeat(seat); x != leader && IsSeat(x) && x != seat; x = NextSeat(x))
    if (VoidLikelihood(x, cardClass) > limit) --n;
  return static_cast<std::int16_t>(n);
}

std::int16_t SchafEngineLevel2::CountLikelyFollowers(std::int16_t seat, std::int16_t cardClass) {
  // CountFollowersAfter counts cards and can exceed the number of seats, so the number of seats
  // that may hold the class caps it. FollowInRamsch compares the result with 3.
  return std::min(CountFollowersAfter(seat, cardClass), CountSeatsMayHold(cardClass));
}

std::int16_t SchafEngineLevel2::CountDuckableCards(std::int16_t seat, std::int16_t cardClass) {
  if (!IsSeat(seat) || CountOutstandingOfClass(cardClass) <= 0) return 0;
  const int first = ClassStartInHand(seat, cardClass);
  int n = 0;
  for (int k = 0; k < ClassCount(seat, cardClass); ++k) {
    // Going up the hand, the number of cards out above can only fall, so the first card with
    // nothing above it ends the count for all higher ones too. With 7, 9 and As in a suit and only
    // the 10 out, the result is 2.
    if (CountOutstandingAbove(seat, CardAt(*this, seat, first + k)) == 0) break;
    ++n;
  }
  return static_cast<std::int16_t>(n);
}

std::int16_t SchafEngineLevel2::CountAllDuckableCards(std::int16_t seat) {
  int n = 0;
  for (std::int16_t c = 0; c < kClassCount; ++c) n += CountDuckableCards(seat, c);
  return static_cast<std::int16_t>(n);
}

void SchafEngineLevel2::RateTrumps(std::int16_t seat, TrumpDuckRecord& record) {
  record = TrumpDuckRecord{};
  if (!IsSeat(seat)) return;
  const int first = ClassStartInHand(seat, kTrumpClass);
  // Index 0 is the lowest trump and the index rises with the card. No more than 12 trumps are
  // entered, and count is capped the same way, so readers of the record must stay below count and
  // not use the class count.
  const int t = std::min<int>(ClassCount(seat, kTrumpClass), 12);
  for (int i = 0; i < t; ++i) {
    const std::int16_t card = CardAt(*this, seat, first + i);
    record.below[i] = CountOutstandingBelow(seat, card);
    record.above[i] = CountOutstandingAbove(seat, card);
  }
  record.count = static_cast<std::int16_t>(t);
  record.lowestPlace = static_cast<std::int16_t>(first);
}

float SchafEngineLevel2::RateClassForLowPlay(std::int16_t seat, std::int16_t cardClass, std::int16_t& place,
                                            const TrumpDuckRecord& record) {
  place = -1;
  if (!IsSeat(seat)) return 0;
  if (cardClass == kTrumpClass) {
    if (record.count == 0) return 0;
    // A trump counts when fewer cards are out above it than below it. The lowest trump has 0 below
    // by the way CountOutstandingBelow counts, so it is never among them.
    auto ducks = [&](int i) { return record.above[i] < record.below[i]; };
    int i = 0;
    for (int k = 0; k < record.count; ++k) i += ducks(k) ? 1 : 0;
    float value = static_cast<float>(i);
    place = record.lowestPlace;
    // More than one counted trump means at least two in the hand, so the next place is still a
    // trump. The value then loses 1 for each neighbouring pair with a wide gap: 1 and 4 cards
    // below cost a point, 1 and 3 do not.
    if (i > 1) {
      ++place;
      for (int j = 0; j + 1 < record.count; ++j)
        if (ducks(j) && ducks(j + 1) && record.below[j] < record.below[j + 1] - 2) value -= 1.0f;
    }
    return value;
  }
  const int n = ClassCount(seat, cardClass);
  if (n == 0) return 0;
  const int first = ClassStartInHand(seat, cardClass);
  const std::int16_t low = CardAt(*this, seat, first);
  const std::int16_t next = n > 1 ? CardAt(*this, seat, first + 1) : kNoCard;
  place = static_cast<std::int16_t>(first);
  float value = 0;
  // Suits are rated by length and then by their lowest or second lowest card; 2 is the best a suit
  // can reach. A lone 8 gives 1 and a lone As -1, 7 with König gives 2, 7 with As gives 1, and 8,
  // 9, As gives 2 because the middle card is low.
  switch (n) {
    case 1:
      value = IsLowRank(low) ? 1.0f : -1.0f;
      break;
    case 2:
      if (RankOf(low) == kRankSeven || RankOf(low) == kRankEight) {
        place = static_cast<std::int16_t>(first + 1);
        value = IsFull(next) ? 1.0f : 2.0f;
      } else if (RankOf(low) == kRankNine || RankOf(low) == kRankKoenig) {
        value = IsFull(next) ? 1.0f : 2.0f;
      }
      break;
    case 3:
      value = IsLowRank(next) ? 2.0f : IsFull(next) ? 0.0f : 1.0f;
      break;
    case 4:
      value = RankOf(low) == kRankSeven || RankOf(low) == kRankEight ? 1.0f : 0.0f;
      break;
    case 5:
      value = RankOf(low) == kRankSeven ? 1.0f : 0.0f;
      break;
    case 6:
      value = 0;
      break;
    default:
      value = -1.0f;
      break;
  }
  // The second card of a pair, chosen above for a 7 or 8 at the bottom, stands only while at most
  // two cards of the suit are out. With three or more out the lowest card is named instead.
  if (CountOutstandingOfClass(cardClass) > 2) place = static_cast<std::int16_t>(first);
  return value;
}

float SchafEngineLevel2::RateAllClassesForLowPlay(std::int16_t seat, TrumpDuckRecord& record, float* values,
                                                  std::int16_t* places) {
  // The trump record must be filled first, because the rating of the trump class reads it. The
  // arrays of the caller need kClassCount entries; a class without cards gets value 0 and place
  // -1, and negative values lower the sum.
  RateTrumps(seat, record);
  float sum = 0;
  for (std::int16_t c = 0; c < kClassCount; ++c) {
    values[c] = RateClassForLowPlay(seat, c, places[c], record);
    sum += values[c];
  }
  return sum;
}

// --- Leads that give the lead away.

bool SchafEngineLevel2::LeadTopTrump(std::int16_t seat, bool secondHighest, const TrumpDuckRecord& record) {
  const int t = record.count;
  if (!IsSeat(seat) || t == 0) return false;
  const int first = record.lowestPlace;
  const std::int16_t highest = CardAt(*this, seat, first + t - 1);
  // The plain form needs a trump that nothing out can beat. The other form needs exactly one card
  // out above the highest trump, and a second highest that does not have the same single card
  // above it, for then the two would be worth the same.
  const std::int16_t above = CountHigherOutstanding(seat, highest);
  if (!secondHighest && above != 0) return false;
  if (secondHighest &&
      (above != 1 || (t >= 2 && CountHigherOutstanding(seat, CardAt(*this, seat, first + t - 2)) == 1)))
    return false;
  const std::int16_t trumpSuit = RulesTrumpSuit();
  const EngineSeatBlock& block = image.seats[seat];
  // IsTrump keeps this check out of games in which the As or 10 of the suit is no trump.
  auto out = [&](std::int16_t rank) {
    const std::int16_t card = CardOf(trumpSuit, rank);
    return IsTrump(card) && !IsPlayed(image, card) && !HandHoldsCard(block, card);
  };
  // While the trump As or 10 is out in another hand, the lead is given up if the seat holds more
  // than a third of the trumps out, in whole numbers: 8 out give 2, so three own trumps stop it,
  // while 9 out give 3 and let it through.
  if ((out(kRankAce) || out(kRankTen)) && CountOutstandingOfClass(kTrumpClass) / 3 < t) return false;
  return secondHighest ? PlaySecondHighestOfClass(seat, kTrumpClass) : PlayHighestOfClass(seat, kTrumpClass);
}

bool SchafEngineLevel2::LeadSafeSingleton(std::int16_t seat, const float* values) {
  for (std::int16_t c = 0; c < kClassCount; ++c) {
    // RateClassForLowPlay gives a single suit card 1 or -1 and a single trump 0, so the test for
    // exactly 0 picks the lone trump. At least three more cards of the class must be out.
    if (ClassCount(seat, c) != 1 || values[c] != 0.0f || CountOutstandingOfClass(c) < 3) continue;
    return PlayPlaceWithReason(seat, ClassStartInHand(seat, c), kAvoidLater);
  }
  return false;
}

bool SchafEngineLevel2::LeadByLowPlayValue(std::int16_t seat, const float* values, const std::int16_t* places) {
  auto first = [&](auto fits) {
    for (int c = 0; c < kClassCount; ++c)
      if (fits(values[c]) && places[c] >= 0) return c;
    return -1;
  };
  // Exactly 2 goes first, then more than 2, which only trumps can reach, then exactly 1; 0 and
  // less are never led. Comparing floats for equality works because the values are whole numbers.
  // Values of 1, 0, 2, -1, 3 lead the class at index 2, and equal values go to the lower index.
  int c = first([](float v) { return v == 2.0f; });
  if (c < 0) c = first([](float v) { return v > 2.0f; });
  if (c < 0) c = first([](float v) { return v == 1.0f; });
  return c >= 0 && PlayPlaceWithReason(seat, places[c], kGiveAway);
}

bool SchafEngineLevel2::PlayHighestOfShortSuit(std::int16_t seat, std::int16_t cardClass, std::int16_t card) {
  if (!IsSeat(seat)) return false;
  TrumpDuckRecord record;
  float values[kClassCount];
  std::int16_t places[kClassCount];
  RateAllClassesForLowPlay(seat, record, values, places);
  // The difference is the length of the suit less its value. 7 with As gives 2 - 1 = 1 and is
  // taken in the first pass, a lone As gives 1 + 1 = 2 and waits for the second, and a lone 7
  // gives 0 and fits no pass.
  auto fits = [&](int pass, float difference) {
    return pass == 0 ? difference == 1.0f : pass == 1 ? difference == 2.0f : difference > 2.0f;
  };
  for (int pass = 0; pass < 3; ++pass) {
    // Within a pass the highest top card goes first, by rank number and not by its strength in the
    // game; between equal ranks the lower suit index wins.
    for (int r = 8; r >= LowestRankCode(); --r) {
      for (std::int16_t c = kKaro; c <= kKreuz; ++c) {
        const int n = ClassCount(seat, c);
        if (n == 0 || !fits(pass, static_cast<float>(n) - values[c])) continue;
        const std::int16_t place = ClassEndInHand(seat, c);
        if (RankNumber(CardAt(*this, seat, place)) == r) return PlayPlaceWithReason(seat, place, kHighestCard);
      }
    }
  }
  if (cardClass >= kKaro && cardClass <= kKreuz && ClassCount(seat, cardClass) > 0)
    return DuckUnder(seat, cardClass, card);
  return false;
}

bool SchafEngineLevel2::DuckUnder(std::int16_t seat, std::int16_t cardClass, std::int16_t card) {
  if (!IsSeat(seat) || cardClass < 0 || cardClass > kTrumpClass) return false;
  const int n = ClassCount(seat, cardClass);
  if (n == 0) return false;
  const int first = ClassStartInHand(seat, cardClass);
  for (int k = 0; k < n; ++k) {
    // Looks for the first own card that the given card does not beat and plays the one before it,
    // the highest that stays under. If the third card is the first too high, the second is played.
    // If even the lowest is too high, max keeps the place at the lowest; if none is, the last card
    // goes.
    if (BeatsOrEquals(card, CardAt(*this, seat, first + k))) continue;
    return PlayPlaceWithReason(seat, static_cast<std::int16_t>(first + std::max(k - 1, 0)), kLowestCard);
  }
  return PlayPlaceWithReason(seat, static_cast<std::int16_t>(first + n - 1), kLowestCard);
}

// --- Ramsch.

bool SchafEngineLevel2::PlayRamschCard() {
  // Leading, following and being void are three separate decisions. The led card may be read only
  // after the leader case is gone, since a leader has no card in the trick yet.
  const std::int16_t s = image.play.seatToMove;
  if (!IsSeat(s)) return false;
  if (s == image.trickLeader) return LeadInRamsch(s);
  const std::int16_t led = image.play.trickCards[image.trickLeader];
  if (CanFollowLedClass(s)) return FollowInRamsch(s, led);
  return PlayVoidInRamsch(s, WinningCardOfTrick());
}

bool SchafEngineLevel2::LeadInRamsch(std::int16_t seat) {
  TrumpDuckRecord record;
  float values[kClassCount];
  std::int16_t places[kClassCount];
  const float sum = RateAllClassesForLowPlay(seat, record, values, places);
  const std::int16_t duckable = CountAllDuckableCards(seat);
  // Each attempt plays its card as soon as it succeeds, so the order is the strategy and nothing
  // may be tried after a true. A trump that nothing out can beat is led before the ratings are
  // used.
  if (LeadTopTrump(seat, false, record)) return true;
  auto smallTrump = [&]() {
    // Index 1 is the second lowest trump, which is why two trumps are needed; it is led only with
    // at most three cards out between it and the lowest.
    return record.count > 1 && record.below[1] <= 3 &&
           PlayPlaceWithReason(seat, static_cast<std::int16_t>(record.lowestPlace + 1), kHandOverLead);
  };
  auto byValue = [&]() { return LeadByLowPlayValue(seat, values, places); };
  auto singleton = [&]() { return LeadSafeSingleton(seat, values); };
  bool played;
  // The single trump comes first only with one duckable card, or with none and a sum of at most 1.
  // In the other cases the second lowest trump and the rated classes are tried before it.
  if (duckable == 0 && sum > 1.0f)
    played = smallTrump() || byValue() || singleton();
  else if (duckable <= 1)
    played = singleton() || smallTrump() || byValue();
  else
    played = smallTrump() || byValue() || singleton();
  if (played) return true;
  if (record.count > 1 && LeadTopTrump(seat, true, record)) return true;
  return PlayLowestOfHighestClass(seat);
}

bool SchafEngineLevel2::FollowInRamsch(std::int16_t seat, std::int16_t ledCard) {
  const std::int16_t c = CardClass(ledCard);
  const std::int16_t w = WinningCardOfTrick();
  const std::int16_t position = PositionInTrick(seat);
  const int trickPoints = TrickPoints(false);
  if (c == kTrumpClass) {
    const std::int16_t duckable = CountAllDuckableCards(seat);
    if (position <= 3) {
      // With nothing to duck in any class, or without exactly three likely followers, the seat
      // stays under the winning card if it can. Otherwise the highest trump is played only once
      // the trump As or 10 is gone and fewer than 6 points lie in the trick.
      if (duckable <= 0 || CountLikelyFollowers(seat, kTrumpClass) != 3) return DuckUnder(seat, kTrumpClass, w);
      const std::int16_t trumpSuit = RulesTrumpSuit();
      const bool fullPlayed = IsPlayed(image, CardOf(trumpSuit, kRankAce)) || IsPlayed(image, CardOf(trumpSuit, kRankTen));
      if (!fullPlayed) return DuckUnder(seat, kTrumpClass, w) || PlayHighestOfClass(seat, kTrumpClass);
      return trickPoints < 6 ? PlayHighestOfClass(seat, kTrumpClass) : DuckUnder(seat, kTrumpClass, w);
    }
    // As last player the seat knows what the trick costs. With nothing to duck it plays its
    // highest trump below 10 points, with something to duck below 11; a seat with several trumps,
    // none of them duckable, plays the highest at any count.
    if (duckable <= 0)
      return trickPoints >= 10 ? DuckUnder(seat, kTrumpClass, w) : PlayHighestOfClass(seat, kTrumpClass);
    if (CountDuckableCards(seat, kTrumpClass) == 0 && ClassCount(seat, kTrumpClass) > 1) return PlayHighestOfClass(seat, kTrumpClass);
    return trickPoints >= 11 ? DuckUnder(seat, kTrumpClass, w) : PlayHighestOfClass(seat, kTrumpClass);
  }
  // The suit trick has been trumped, so no card of the suit can win it and the highest can go
  // without taking the trick.
  if (IsTrump(w)) return PlayHighestOfClass(seat, c);
  const int n = ClassCount(seat, c);
  // Past this point there are at least two cards, which keeps the second lowest place inside the
  // class.
  if (n <= 1) return PlayLowestOfClass(seat, c);
  const std::int16_t place = static_cast<std::int16_t>(ClassStartInHand(seat, c) + 1);
  const std::int16_t second = CardAt(*this, seat, place);
  const std::int16_t f = CountLikelyFollowers(seat, c);
  const std::int16_t g = CountFollowersAfter(seat, c);
  if (g == 0)
    return CountOutstandingAbove(seat, second) == 0 ? PlayPlaceWithReason(seat, place, kSecondLowest)
                                                    : DuckUnder(seat, c, w);
  if (g == 1) return trickPoints < 10 ? PlayPlaceWithReason(seat, place, kSecondLowest) : DuckUnder(seat, c, w);
  // The second lowest goes if nothing higher is out, if it stays under the winning card, or if the
  // risk is small: at most 14 points, other than three likely followers and at most one card out
  // above it. Otherwise the lowest is played.
  if (CountHigherOutstanding(seat, second) == 0 || BeatsOrEquals(w, second) ||
      (trickPoints <= 14 && f != 3 && CountOutstandingAbove(seat, second) <= 1))
    return PlayPlaceWithReason(seat, place, kSecondLowest);
  return PlayPlaceWithReason(seat, ClassStartInHand(seat, c), kLowestCard);
}

bool SchafEngineLevel2::DiscardRankToOpponents(std::int16_t seat, std::int16_t rank) {
  if (!IsSeat(seat)) return false;
  for (std::int16_t c = kKaro; c <= kKreuz; ++c) {
    if (c == image.gameKind.trumpSuit) continue;
    bool opponentMayHold = false;
    // The opponents come from positionAnalysis, which has to fit the current position; entries
    // that are no seat are passed over. A suit qualifies when at least one opponent is less than
    // 35 likely to be void in it.
    for (std::int16_t opponent : positionAnalysis.opponents)
      opponentMayHold = opponentMayHold || (IsSeat(opponent) && VoidLikelihood(opponent, c) < 35);
    if (!opponentMayHold) continue;
    const int first = ClassStartInHand(seat, c);
    for (int k = 0; k < ClassCount(seat, c); ++k) {
      const std::int16_t card = CardAt(*this, seat, first + k);
      if (RankOf(card) != rank || (rank == kRankAce && !WasCardPlayedBy(seat, card))) continue;
      return PlayPlaceWithReason(seat, static_cast<std::int16_t>(first + k), kDiscardOfRank);
    }
  }
  return false;
}

bool SchafEngineLevel2::PlayVoidInRamsch(std::int16_t seat, std::int16_t winningCard) {
  if (PlaySingleAceEarly(seat, false)) return true;
  TrumpDuckRecord record;
  float values[kClassCount];
  std::int16_t places[kClassCount];
  const float sum = RateAllClassesForLowPlay(seat, record, values, places);
  const int t = record.count;
  // Trumping in is considered only while the trick belongs to a suit card. The rules below differ
  // by position, because fewer unknown cards follow later; when none applies, the seat goes on to
  // discard.
  if (!IsTrump(winningCard) && t > 0 && sum != 0.0f) {
    const std::int16_t position = PositionInTrick(seat);
    const std::int16_t led = CardClass(image.play.trickCards[image.trickLeader]);
    const int trickPoints = TrickPoints(false);
    const int out = CountOutstandingOfClass(kTrumpClass);
    const float spare = static_cast<float>(t) - values[kTrumpClass];
    auto highPoints = [&](std::int16_t x) { return CardPoints(HighestOutstandingCard(x, led)); };
    bool high = false;
    if (position == 2) {
      // The trick is counted at its likely worst, with the highest card out for both later seats.
      // 4 points lying and 4 from each of them make 12 and still allow the trump; 13 do not.
      high = RateClassRisk(led) && highPoints(NextSeat(seat)) + highPoints(NextSeat(NextSeat(seat))) + trickPoints < 13;
    } else if (position == 3) {
      const bool keep = (out / 3 >= t && spare <= 2.0f) || trickPoints > 12 || (!RateClassRisk(led) && trickPoints > 6) ||
                        (RateClassRisk(led) && highPoints(NextSeat(seat)) + trickPoints > 12);
      high = !keep;
    } else if (position == 4) {
      // No card follows, so only the points lying there matter. The seat must also hold more than
      // a third of the trumps out or more than two trumps beyond their value: with 7 out, 7 / 3 is
      // 2 and three trumps are enough.
      high = (out / 3 < t || spare > 2.0f) && trickPoints < 13;
    }
    if (high && PlayHighestOfClass(seat, kTrumpClass)) return true;
  }
  if (PlayHighestOfShortSuit(seat, CardClass(winningCard), winningCard)) return true;
  const bool betteln = IsBetteln();
  constexpr std::int16_t kNone = -1;
  // The Betteln declarer comes here too, and there the 10 ranks below the Bube, so it is thrown
  // later. Ramsch has fewer entries, and its places filled with -1 are skipped. A hand that
  // matches no rank ends in the lowest card of its highest class.
  const std::int16_t ranks[] = {kRankAce,
                                betteln ? kRankKoenig : kRankTen,
                                betteln ? kRankDame : kRankKoenig,
                                betteln ? kRankBube : kRankNine,
                                betteln ? kRankTen : kRankEight,
                                betteln ? static_cast<std::int16_t>(kRankNine) : kNone,
                                betteln ? static_cast<std::int16_t>(kRankEight) : kNone};
  for (std::int16_t rank : ranks)
    if (rank >= 0 && DiscardRankToOpponents(seat, rank)) return true;
  return PlayLowestOfHighestClass(seat);
}

// --- Keeping the trick as it stands.

bool SchafEngineLevel3::PlayCardKeepingTrick(std::int16_t seat, std::int16_t card) {
  const std::int16_t c = CardClass(card);
  if (!IsSeat(seat) || c < 0 || ClassCount(seat, c) == 0) return false;
  const int first = ClassStartInHand(seat, c);
  const int n = ClassCount(seat, c);
  // Only a partner's winning card is kept: an own card with nothing out between it and that card changes
  // nothing for the declarer, and the low cards stay for later.
  std::int16_t last = image.trickLeader;
  // Finds the last seat that has played by walking from the leader to the first empty place, so
  // the winner is judged only over cards on the table.
  for (std::int16_t x = NextSeat(last); x != image.trickLeader && image.play.trickCards[x] != kNoCard; x = NextSeat(x))
    last = x;
  const std::int16_t winner = WinningSeatThrough(last);
  const bool partners = IsSeat(winner) && winner != image.declarerSeat && winner != seat;
  if (partners && n > 1) {
    const std::int16_t above = CountOutstandingAbove(seat, card);
    for (int k = 1; k < n; ++k) {
      const std::int16_t own = CardAt(*this, seat, first + k);
      // The same number of cards out above both means that none is out between them, and the own
      // card must still lose to the winning one. The search starts at the second card because the
      // lowest is the fallback anyway. With any card of the class in hand this method plays one,
      // so a caller's alternative runs only without that class.
      if (CountOutstandingAbove(seat, own) == above && BeatsOrEquals(card, own))
        return PlayPlaceWithReason(seat, static_cast<std::int16_t>(first + k), kKeepsTrick);
    }
  }
  return PlayPlaceWithReason(seat, static_cast<std::int16_t>(first), kLowestCard);
}

// --- Betteln.

bool SchafEngine::PlayBettelnAsDeclarer() {
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  if (s == image.trickLeader) return LeadBettelnAsDeclarer();
  const std::int16_t w = WinningCardOfTrick();
  return CanFollowLedClass(s) ? FollowBettelnAsDeclarer(w) : VoidBettelnAsDeclarer(w);
}

bool SchafEngine::LeadBettelnAsDeclarer() {
  const std::int16_t s = Mover();
  TrumpDuckRecord record;
  float values[kClassCount];
  std::int16_t places[kClassCount];
  RateAllClassesForLowPlay(s, record, values, places);
  // If no class is rated 1 or more, the card at the first place of the hand is led.
  return LeadByLowPlayValue(s, values, places) || PlayNamedCard(s, CardAt(*this, s, 0));
}

bool SchafEngine::FollowBettelnAsDeclarer(std::int16_t winningCard) {
  const std::int16_t s = Mover();
  // The class comes from the winning card and not from the led one; both helpers fail without
  // playing when the seat has no card of it.
  const std::int16_t c = CardClass(winningCard);
  return DuckUnder(s, c, winningCard) || PlayLowestOfClass(s, c);
}

bool SchafEngine::VoidBettelnAsDeclarer(std::int16_t winningCard) { return PlayVoidInRamsch(Mover(), winningCard); }

bool SchafEngine::PlayBettelnAsDefender() {
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  if (s == image.trickLeader) return LeadBettelnAsDefender();
  if (CanFollowLedClass(s)) return FollowBettelnAsDefender(LedCard());
  return VoidBettelnAsDefender(WinningCardOfTrick());
}

bool SchafEngine::LeadBettelnAsDefender() {
  const std::int16_t s = Mover();
  const std::int16_t declarer = static_cast<std::int16_t>(image.declarerSeat);
  TrumpDuckRecord record;
  float values[kClassCount];
  std::int16_t places[kClassCount];
  RateAllClassesForLowPlay(s, record, values, places);
  for (std::int16_t c = kKaro; c <= kKreuz; ++c) {
    // The first suit that fits decides: its rated card if the declarer probably has more than one
    // card there, else its lowest. The later loops drop the conditions step by step, and none of
    // them leads a trump.
    if (ClassCount(s, c) == 0 || values[c] <= 0 || CountOutstandingOfClass(c) == 0 || !RateClassRisk(c)) continue;
    if (IsSeat(declarer) && LikelyMaxClassCount(declarer, c) > 1 && PlayPlaceWithReason(s, places[c], kGiveAway))
      return true;
    return PlayLowestOfClass(s, c);
  }
  for (std::int16_t c = kKaro; c <= kKreuz; ++c)
    if (ClassCount(s, c) > 0 && values[c] > 0) return PlayLowestOfClass(s, c);
  for (std::int16_t c = kKaro; c <= kKreuz; ++c)
    if (ClassCount(s, c) > 0) return PlayLowestOfClass(s, c);
  return false;
}

bool SchafEngine::FollowBettelnAsDefender(std::int16_t ledCard) {
  const std::int16_t s = Mover();
  const std::int16_t c = CardClass(ledCard);
  const std::int16_t d = static_cast<std::int16_t>(image.declarerSeat);
  const std::int16_t w = WinningCardOfTrick();
  const std::int16_t position = PositionInTrick(s);
  const std::int16_t lowest = CardAt(*this, s, ClassStartInHand(s, c));
  const std::int16_t declarerCard = IsSeat(d) ? image.play.trickCards[d] : kNoCard;
  // If even the lowest card beats the declarer's, the seat cannot leave the trick with him by
  // playing low, so it gets rid of its highest card instead. Before the declarer has played this
  // is false.
  const bool lowestBeatsDeclarer = IsCard(declarerCard) && !BeatsOrEquals(declarerCard, lowest);
  auto partnerMayHold = [&](std::int16_t partner) { return IsSeat(partner) && MayHoldClass(partner, c); };
  if (position == 2) {
    if (d == image.trickLeader) {
      if (lowestBeatsDeclarer) return PlayHighestOfClass(s, c);
      if (positionAnalysis.takeFlag != 0 &&
          (partnerMayHold(positionAnalysis.partners[0]) || partnerMayHold(positionAnalysis.partners[1])))
        return PlayHighestOfClass(s, c);
      return PlayLowestOfClass(s, c);
    }
    std::int16_t f = positionAnalysis.partners[0];
    // In second position one partner has led, so the other entry is the partner who still has to
    // play.
    if (f == PreviousSeat(s)) f = positionAnalysis.partners[1];
    if (PlayCardKeepingTrick(s, w)) return true;
    return partnerMayHold(f) ? PlayLowestOfClass(s, c) : PlayHighestOfClass(s, c);
  }
  if (position == 3) {
    if (!IsCard(declarerCard)) return PlayCardKeepingTrick(s, w) || PlayHighestOfClass(s, c);
    if (IsPartnerWinningTrick() || lowestBeatsDeclarer) return PlayHighestOfClass(s, c);
    if (MayHoldClass(NextSeat(s), c)) return PlayHighestOfClass(s, c);
    return PlayCardKeepingTrick(s, w) || PlayLowestOfClass(s, c);
  }
  // In last place without a partner winning, the declarer is ahead; a lowest card under his leaves
  // him the trick. In every other case the highest card goes, since holding it back gains nothing
  // in this trick.
  if (!IsPartnerWinningTrick() && IsCard(declarerCard) && BeatsOrEquals(declarerCard, lowest))
    return PlayLowestOfClass(s, c);
  return PlayHighestOfClass(s, c);
}

bool SchafEngine::VoidBettelnAsDefender(std::int16_t winningCard) {
  const std::int16_t s = Mover();
  if (PlaySingleAceEarly(s, false)) return true;
  TrumpDuckRecord record;
  float values[kClassCount];
  std::int16_t places[kClassCount];
  RateAllClassesForLowPlay(s, record, values, places);
  // Only the four suits are added here, whereas the sum returned by RateAllClassesForLowPlay
  // includes the trumps.
  const float sum = values[0] + values[1] + values[2] + values[3];
  const std::int16_t led = CardClass(LedCard());
  if (sum > 0 && PositionInTrick(s) == 2 && RateClassRisk(led)) {
    const int points = CardPoints(HighestOutstandingCard(NextSeat(s), led)) +
                       CardPoints(HighestOutstandingCard(NextSeat(NextSeat(s)), led)) + TrickPoints(false);
    if (points < 13 && PlayHighestOfClass(s, kTrumpClass)) return true;
  }
  // The attempts run from left to right and stop at the first that plays a card, so the low ranks
  // go only after the short suits and the full cards have been tried.
  return PlayHighestOfShortSuit(s, CardClass(winningCard), winningCard) || DiscardTenOrAce(s) ||
         DiscardCardOfRank(s, kRankKoenig, false) || DiscardCardOfRank(s, kRankNine, false) ||
         DiscardCardOfRank(s, kRankEight, false) || PlayLowestOfHighestClass(s);
}
