// Position reading: the class layout of a seat's hand read from the places of its sorted hand from which
// it has played. Hands are sorted by class (trumps last) and within a class from the lowest card up, so
// the unplayed places between two played cards of one class hold that class.
#include <algorithm>

#include "engine/trick_engine.h"

namespace {

constexpr int kOpen = -1;

}  // namespace

// Never in the engine: the core level has no place records to read.
void EngineCore::DeriveAllPlaceCounts() {}

int TrickEngine::LastPlaceClass() { return RunningKind() == kKindFleischloser && GameFamily() != 0 ? 3 : 4; }

int TrickEngine::FirstPlaceClass() { return image.gameKind.trumpSuit == kKaro && HasTrumpSuitNow() ? 1 : 0; }

void TrickEngine::ReadPlaceClasses(std::int16_t seat, std::int16_t* classes, int& n) {
  n = std::min<int>(CardsPerHand(), kHandPlaces);
  const std::uint8_t* places = image.seatPlaces[seat].places;
  for (int j = 0; j < n; ++j)
    classes[j] = places[j] != 0 ? CardClass(places[j]) : static_cast<std::int16_t>(kOpen);
}

void TrickEngine::DeriveExactClassCounts(std::int16_t seat) {
  if (!IsSeat(seat)) return;
  std::int16_t classes[kHandPlaces];
  int n = 0;
  ReadPlaceClasses(seat, classes, n);
  const int first = FirstPlaceClass();
  const int last = LastPlaceClass();
  // A class the seat cannot hold: the trump suit's plain cards are trumps, and a certain void.
  auto possibleClass = [&](int c) {
    if (c == image.gameKind.trumpSuit && c != kTrumpClass && HasTrumpSuitNow()) return false;
    return VoidLikelihood(seat, static_cast<std::int16_t>(c)) != 100;
  };
  // Asked for every open place: worked out once per class.
  bool possibleOf[kClassCount];
  for (int c = 0; c < kClassCount; ++c) possibleOf[c] = possibleClass(c);
  auto possible = [&](int c) { return c >= 0 && c < kClassCount ? possibleOf[c] : possibleClass(c); };
  // The class of the next played place above each place (the last class above the last one).
  int aboveOf[kHandPlaces];
  for (int j = n - 1, above = last; j >= 0; --j) {
    aboveOf[j] = above;
    if (classes[j] != kOpen) above = classes[j];
  }
  int pinned[kClassCount] = {};
  bool open[kClassCount] = {};
  int below = first;
  for (int j = 0; j < n; ++j) {
    if (classes[j] != kOpen) {
      below = classes[j];
      continue;
    }
    const int above = aboveOf[j];
    int candidates = 0;
    int only = -1;
    for (int c = below; c <= above; ++c) {
      if (!possible(c)) continue;
      ++candidates;
      only = c;
    }
    if (candidates == 1) {
      ++pinned[only];
    } else {
      for (int c = below; c <= above; ++c)
        if (possible(c)) open[c] = true;
    }
  }
  std::int16_t* exact = image.seatPlaces[seat].exactCounts;
  for (int c = 0; c < kClassCount; ++c)
    exact[c] = open[c] ? static_cast<std::int16_t>(kOpen) : static_cast<std::int16_t>(pinned[c]);
}

void TrickEngine::DeriveLowClassCounts(std::int16_t seat) {
  if (!IsSeat(seat)) return;
  std::int16_t classes[kHandPlaces];
  int n = 0;
  ReadPlaceClasses(seat, classes, n);
  std::int16_t* low = image.seatPlaces[seat].lowCounts;
  const int last = LastPlaceClass();
  const bool strong = IsMoverStrengthAbove15();
  const bool two = HasTwoCopies();
  int current = -1;
  int enclosed = 0;
  int pending = 0;
  bool closed = false;
  auto close = [&](int c, int count) {
    if (c >= 0 && c < kClassCount) low[c] = static_cast<std::int16_t>(count);
  };
  for (int j = 0; j < n; ++j) {
    const int c = classes[j];
    if (c == kOpen) {
      ++pending;
      continue;
    }
    if (c == current) {
      if (!closed) enclosed += pending;
    } else if (c > current) {
      if (current >= 0 && !closed) {
        bool skippedVoid = true;
        for (int skipped = current + 1; skipped < c; ++skipped)
          if (skipped != image.gameKind.trumpSuit &&
              VoidLikelihood(seat, static_cast<std::int16_t>(skipped)) < 60)
            skippedVoid = false;
        if (c == current + 1 || skippedVoid) close(current, enclosed);
      }
      current = c;
      enclosed = 0;
      closed = false;
    }
    pending = 0;
    const std::int16_t card = image.seatPlaces[seat].places[j];
    // Nothing of a class lies above its As.
    if (strong && c != kTrumpClass && RankOf(card) == kRankAce && (!two || IsCardGone(card, true)) &&
        !closed) {
      close(c, enclosed);
      closed = true;
    }
  }
  if (current == last && !closed) close(current, enclosed + pending);
}

void TrickEngine::DeriveHighClassCounts(std::int16_t seat) {
  if (!IsSeat(seat)) return;
  std::int16_t classes[kHandPlaces];
  int n = 0;
  ReadPlaceClasses(seat, classes, n);
  std::int16_t* high = image.seatPlaces[seat].highCounts;
  const std::int16_t* exact = image.seatPlaces[seat].exactCounts;
  const int first = FirstPlaceClass();
  const int last = LastPlaceClass();
  // A class can hold every unplayed place between the last played card of a lower class and the first
  // played card of a higher one. A place between two classes counts for both: the hand's order does not
  // tell which of them it holds, and a maximum must not fall below what the seat may hold.
  for (int c = first; c <= last; ++c) {
    int start = 0;
    int end = n;
    for (int j = 0; j < n; ++j) {
      if (classes[j] == kOpen) continue;
      if (classes[j] < c) start = j + 1;
      if (classes[j] > c) {
        end = j;
        break;
      }
    }
    int count = 0;
    for (int j = start; j < end; ++j) count += classes[j] == kOpen ? 1 : 0;
    if (exact[c] != kOpen) count = std::min<int>(count, exact[c]);
    high[c] = static_cast<std::int16_t>(count);
  }
}

void TrickEngine::DerivePlaceCounts(std::int16_t seat) {
  if (!IsSeat(seat)) return;
  SeatPlaceRecord& record = image.seatPlaces[seat];
  PlaceCountsMemo& memo = placeCountsMemo_[seat];
  const bool strongMover = IsMoverStrengthAbove15();
  const std::int16_t handSize = CardsPerHand();
  const std::int16_t* voids = image.knowledge[seat].voidLikelihood;
  const bool same = memo.valid && memo.strongMover == strongMover && memo.handSize == handSize &&
                    memo.acesPlayed == image.playedMasks[kRankAce] && memo.kind.flags == image.gameKind.flags &&
                    memo.kind.trumpSuit == image.gameKind.trumpSuit &&
                    std::equal(std::begin(memo.places), std::end(memo.places), record.places) &&
                    std::equal(std::begin(memo.voidLikelihood), std::end(memo.voidLikelihood), voids);
  if (same) {
    std::copy(std::begin(memo.low), std::end(memo.low), record.lowCounts);
    std::copy(std::begin(memo.high), std::end(memo.high), record.highCounts);
    std::copy(std::begin(memo.exact), std::end(memo.exact), record.exactCounts);
    return;
  }
  DerivePlaceCountsAnew(seat);
  memo.valid = true;
  memo.strongMover = strongMover;
  memo.handSize = handSize;
  memo.acesPlayed = image.playedMasks[kRankAce];
  memo.kind = image.gameKind;
  std::copy(std::begin(record.places), std::end(record.places), memo.places);
  std::copy(voids, voids + kClassCount, memo.voidLikelihood);
  std::copy(std::begin(record.lowCounts), std::end(record.lowCounts), memo.low);
  std::copy(std::begin(record.highCounts), std::end(record.highCounts), memo.high);
  std::copy(std::begin(record.exactCounts), std::end(record.exactCounts), memo.exact);
}

void TrickEngine::DerivePlaceCountsAnew(std::int16_t seat) {
  DeriveExactClassCounts(seat);
  SeatPlaceRecord& record = image.seatPlaces[seat];
  if (IsMoverStrengthAbove15()) {
    int sum = 0;
    bool known = true;
    for (int c = 0; c < kClassCount; ++c) {
      if (record.exactCounts[c] == kOpen) known = false;
      sum += record.exactCounts[c];
    }
    int held = std::min<int>(CardsPerHand(), kHandPlaces);
    for (std::uint8_t place : record.places) held -= place != 0 ? 1 : 0;
    if (known && sum == held) {
      for (int c = 0; c < kClassCount; ++c)
        record.lowCounts[c] = record.highCounts[c] = std::max<std::int16_t>(record.exactCounts[c], 0);
      return;
    }
  }
  DeriveLowClassCounts(seat);
  DeriveHighClassCounts(seat);
}

void TrickEngine::DeriveAllPlaceCounts() {
  const int seats = std::min<int>(SeatCount(), kMaxSeats);
  for (std::int16_t s = 0; s < seats; ++s) DerivePlaceCounts(s);
  // The cards of the Skat lie with nobody, so the last seat of a Skat table cannot be worked out.
  if (!IsMoverStrengthAbove15() || GameFamily() == 0) return;
  const std::int16_t mover = image.play.seatToMove;
  for (int c = 0; c < kClassCount; ++c) {
    int openSeat = -1;
    int openCount = 0;
    int others = 0;
    for (std::int16_t s = 0; s < seats; ++s) {
      const std::int16_t count =
          s == mover ? image.seats[s].row[kRowClassCounts + c] : image.seatPlaces[s].exactCounts[c];
      if (count == kOpen) {
        openSeat = s;
        ++openCount;
      } else {
        others += count;
      }
    }
    if (openCount != 1) continue;
    const int rest = ClassSize(static_cast<std::int16_t>(c), image.gameKind.trumpSuit, image.gameKind.flags) -
                     CountPlayedOfClass(static_cast<std::int16_t>(c)) - others;
    if (rest >= 0) image.seatPlaces[openSeat].exactCounts[c] = static_cast<std::int16_t>(rest);
  }
}

std::int16_t TrickEngine::CountUnplayedAboveHighTrumps(std::int16_t seat) {
  if (!IsSeat(seat)) return 0;
  const std::uint8_t* places = image.seatPlaces[seat].places;
  const int n = std::min<int>(CardsPerHand(), kHandPlaces);
  int count = 0;
  bool passedHigh = false;
  for (int j = n - 1; j >= 0; --j) {
    const std::int16_t card = places[j];
    if (card == 0) {
      ++count;
      continue;
    }
    if (!IsTrump(card)) return static_cast<std::int16_t>(passedHigh ? count : 0);
    if (TrumpGrade(card) != 3) return static_cast<std::int16_t>(count);
    passedHigh = true;
  }
  return static_cast<std::int16_t>(count);
}
