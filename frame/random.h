// The pseudo-random generator of the program: the linear congruence of the Windows C library's rand(),
// written out so that a seed gives the same numbers (and the same deals) in every build.
#pragma once

#include <cstdint>

class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint32_t seed = 1) : state_(seed) {}
  void Seed(std::uint32_t seed) { state_ = seed; }
  // 0..32767
  int Next() {
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int>((state_ >> 16) & 0x7fffu);
  }
  // The next `count` numbers, as Next would give them one by one.
  void Fill(int* numbers, int count) {
    std::uint32_t state = state_;
    for (int i = 0; i < count; ++i) {
      state = state * 214013u + 2531011u;
      numbers[i] = static_cast<int>((state >> 16) & 0x7fffu);
    }
    state_ = state;
  }

 private:
  std::uint32_t state_;
};
