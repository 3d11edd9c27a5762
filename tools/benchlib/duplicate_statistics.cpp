/*
 * Keeps a running mean and sum of squares, so no value has to be stored for the interval.
 */
#include "tools/benchlib/duplicate_statistics.h"

#include <cmath>

namespace {
constexpr double kZ95 = 1.959963984540054;
}  // namespace

void DuplicateStatistics::Add(double value) {
  ++count_;
  const double delta = value - mean_;
  mean_ += delta / static_cast<double>(count_);
  // Uses the old and the new mean: 2 then 4 gives mean 3 and squares 2, hence variance 2 and a
  // half width of 1.96.
  squares_ += delta * (value - mean_);
}

double DuplicateStatistics::HalfWidth95() const {
  if (count_ < 2) return 0.0;
  const double variance = squares_ / static_cast<double>(count_ - 1);
  return kZ95 * std::sqrt(variance / static_cast<double>(count_));
}
