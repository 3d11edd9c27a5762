/*
 * Reads the steady clock and keeps decision times as a histogram, so the memory stays fixed
 * however many are added.
 */
#include "tools/benchlib/decision_times.h"

#include <chrono>

std::uint64_t SteadyDecisionClock::Nanoseconds() {
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count());
}

void DecisionTimes::Add(std::uint64_t nanoseconds) {
  const std::uint64_t bucket = nanoseconds / kBucketNanoseconds;
  // 1234 ns lands in bucket 123; 1,000,000 ns and more share the extra last slot.
  ++buckets_[bucket < kBuckets ? bucket : kBuckets];
  ++count_;
}

double DecisionTimes::PercentileMicroseconds(double share) const {
  if (count_ == 0) return 0.0;
  // A rank counted from 0: with four times and share 0.5 it is 1, so the walk stops at the bucket
  // of the second smallest and returns its middle, 1.235 for bucket 123.
  const std::int64_t wanted = static_cast<std::int64_t>(share * static_cast<double>(count_ - 1));
  std::int64_t seen = 0;
  for (int b = 0; b <= kBuckets; ++b) {
    seen += buckets_[b];
    if (seen > wanted) return static_cast<double>(b * kBucketNanoseconds + kBucketNanoseconds / 2) / 1000.0;
  }
  return static_cast<double>(kBuckets * kBucketNanoseconds) / 1000.0;
}
