// The time of one decision of a computer seat, as the benchmarks measure it: a clock (a real one in the
// benchmark programs, none in tests) and the distribution of the times.
#pragma once

#include <cstdint>
#include <memory>

// Times one decision; the benchmark gives a real clock, tests give none (no time is taken then).
class DecisionClock {
 public:
  virtual ~DecisionClock() = default;
  virtual std::uint64_t Nanoseconds() = 0;
};

// The process's steady clock.
class SteadyDecisionClock : public DecisionClock {
 public:
  std::uint64_t Nanoseconds() override;
};

// The decision times in 10-nanosecond steps up to one millisecond; slower decisions are counted apart.
class DecisionTimes {
 public:
  void Add(std::uint64_t nanoseconds);
  std::int64_t Count() const { return count_; }
  // The time below which the given share (0..1) of the decisions fall, in microseconds.
  double PercentileMicroseconds(double share) const;
  // Decisions of a millisecond or more.
  std::int64_t SlowCount() const { return buckets_[kBuckets]; }

 private:
  static constexpr int kBuckets = 100000;
  static constexpr std::uint64_t kBucketNanoseconds = 10;
  std::unique_ptr<std::int64_t[]> buckets_{new std::int64_t[kBuckets + 1]()};
  std::int64_t count_ = 0;
};
