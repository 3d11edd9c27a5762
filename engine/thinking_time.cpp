// Learning from the human's thinking time: how long the seat takes when it no longer holds the led class
// and when it still does. Once both habits are known and differ enough, a hesitation tells the other
// seats something about the seat's hand (its TimingHint per class).
//
// The statistics live in the settings record (23 words per seat), so they outlive games: a telling flag,
// ten times of plays after which the seat held no card of the led class with their reference time, and
// ten times of plays after which it still held the class with theirs; -1 marks free slots and unset
// references. Times are milliseconds; a stored time is kept within a 16-bit word, all sums and
// comparisons are worked out in wider integers.
#include <algorithm>
#include <cstdint>

#include "engine/trick_engine.h"

namespace {

constexpr int kRing = 10;
constexpr int kFlagWord = 0;
constexpr int kVoidRing = 1;
constexpr int kVoidReference = kVoidRing + kRing;
constexpr int kHoldRing = kVoidReference + 1;
constexpr int kHoldReference = kHoldRing + kRing;
constexpr std::int32_t kLongestStored = 32767;

std::int16_t Stored(std::int64_t ms) {
  return static_cast<std::int16_t>(std::clamp<std::int64_t>(ms, -1, kLongestStored));
}

// One ring of times in the settings record.
struct Ring {
  DokoRulesView& rules;
  int seat;
  int first;

  std::int32_t At(int i) const { return rules.ThinkingTimeWord(seat, first + i); }
  int Held() const {
    int held = 0;
    while (held < kRing && At(held) != -1) ++held;
    return held;
  }
  // The oldest time drops out once the ring is full.
  void Add(std::int64_t ms) {
    int held = Held();
    if (held == kRing) {
      for (int i = 1; i < kRing; ++i)
        rules.SetThinkingTimeWord(seat, first + i - 1, rules.ThinkingTimeWord(seat, first + i));
      held = kRing - 1;
    }
    rules.SetThinkingTimeWord(seat, first + held, Stored(ms));
  }
  std::int64_t Largest() const {
    std::int64_t largest = -1;
    const int held = Held();
    for (int i = 0; i < held; ++i) largest = std::max<std::int64_t>(largest, At(i));
    return largest;
  }
  std::int64_t Smallest() const {
    const int held = Held();
    if (held == 0) return -1;
    std::int64_t smallest = At(0);
    for (int i = 1; i < held; ++i) smallest = std::min<std::int64_t>(smallest, At(i));
    return smallest;
  }
  std::int64_t Sum() const {
    std::int64_t sum = 0;
    const int held = Held();
    for (int i = 0; i < held; ++i) sum += At(i);
    return sum;
  }
};

}  // namespace

void TrickEngine::LearnFromThinkingTime(std::int16_t seat, std::int32_t ms, std::int16_t ledClass) {
  if (thinkingTimeSkipSeat == seat) return;
  thinkingTimeSkipSeat = -1;
  if (!IsSeat(seat) || !rules.IsBound() || !IsSeat(image.trickLeader)) return;
  if (ledClass < 0 || ledClass > kTrumpClass ||
      ledClass != CardClass(image.play.trickCards[image.trickLeader]))
    return;
  const std::int64_t time = ms;
  Ring voidRing{rules, seat, kVoidRing};
  Ring holdRing{rules, seat, kHoldRing};

  if (image.seats[seat].row[kRowClassCounts + ledClass] == 0) {
    std::int64_t reference = rules.ThinkingTimeWord(seat, kVoidReference);
    if (reference == -1 && time < 2000) reference = time;
    if (reference != -1 && time * 100 <= reference * 115) {
      voidRing.Add(time);
      reference = voidRing.Largest();
      if (voidRing.Held() == kRing)
        reference = std::min<std::int64_t>(reference, voidRing.Sum() * 115 / 1000);
    }
    rules.SetThinkingTimeWord(seat, kVoidReference, Stored(reference));
  } else {
    std::int64_t reference = rules.ThinkingTimeWord(seat, kHoldReference);
    if (reference == -1) {
      if (time <= 1000) return;
      reference = time;
      rules.SetThinkingTimeWord(seat, kHoldReference, Stored(reference));
    }
    const bool full = holdRing.Held() == kRing;
    if (time < 9000 && !(full && time * 115 < reference * 100)) {
      holdRing.Add(time);
      reference = holdRing.Held() == kRing ? holdRing.Smallest() : -1;
      if (holdRing.Held() == kRing) {
        std::int64_t sum = 0;
        std::int64_t count = 0;
        for (int i = 0; i < kRing; ++i) {
          if (holdRing.At(i) < 3500) {
            sum += holdRing.At(i);
            ++count;
          }
        }
        // Without quick plays the smallest time stands alone.
        if (count > 0) reference = std::max<std::int64_t>(reference, sum * 100 / (135 * count));
      }
      rules.SetThinkingTimeWord(seat, kHoldReference, Stored(reference));
    }
  }

  const std::int64_t voidReference = rules.ThinkingTimeWord(seat, kVoidReference);
  const std::int64_t holdReference = rules.ThinkingTimeWord(seat, kHoldReference);
  if (voidRing.Held() == kRing && holdRing.Held() == kRing)
    rules.SetThinkingTimeWord(seat, kFlagWord, holdReference * 10 >= voidReference * 11 ? 1 : 0);
  if (rules.ThinkingTimeWord(seat, kFlagWord) == 0) return;
  std::int16_t& hint = image.timingHints[seat][ledClass];
  if (time <= voidReference) {
    hint = 0;
  } else if (time >= 9000) {
    hint = -1;
  } else if (time >= holdReference) {
    hint = 1;
  }
}

std::int16_t TrickEngine::TimingHint(std::int16_t seat, std::int16_t cardClass) {
  if (!IsSeat(seat) || cardClass < 0 || cardClass > kTrumpClass || !rules.IsBound()) return -1;
  const std::int16_t mover = image.play.seatToMove;
  if (rules.ThinkingTimeWord(seat, kFlagWord) == 0 || !IsSeat(mover) ||
      image.seats[mover].row[kRowStrength] <= 25)
    return -1;
  return image.timingHints[seat][cardClass];
}
