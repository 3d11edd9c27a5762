// The mean of per-deal figures of a duplicate match with its 95% confidence interval (normal approximation
// over the deals).
#pragma once

#include <cstdint>

class DuplicateStatistics {
 public:
  void Add(double value);
  std::int64_t Count() const { return count_; }
  double Mean() const { return mean_; }
  // Half the width of the 95% interval around the mean; 0 with fewer than two values.
  double HalfWidth95() const;

 private:
  std::int64_t count_ = 0;
  double mean_ = 0.0;
  double squares_ = 0.0;  // sum of squared distances from the running mean
};
