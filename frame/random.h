// The pseudo-random generator of the program: the linear congruence of the Windows C library's rand(),
// written out so that a seed gives the same numbers (and the same deals) in every build.
#pragma once

#include <cstdint>

namespace random_detail {

constexpr std::uint32_t kMultiplier = 214013u;
constexpr std::uint32_t kIncrement = 2531011u;

// Some steps taken as one: state * multiplier + increment.
struct Jump {
  std::uint32_t multiplier;
  std::uint32_t increment;
};

constexpr Jump JumpOf(int steps) {
  Jump jump{1u, 0u};
  for (int k = 0; k < steps; ++k) jump = {jump.multiplier * kMultiplier, jump.increment * kMultiplier + kIncrement};
  return jump;
}

}  // namespace random_detail

class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint32_t seed = 1) : state_(seed) {}
  void Seed(std::uint32_t seed) { state_ = seed; }
  // 0..32767
  int Next() {
    state_ = Step(state_);
    return Output(state_);
  }
  // The next `count` numbers, as Next would give them one by one. The shuffle asks for 1,300 at a time: one
  // chain of multiplications would wait on itself at every number, so each block of kBlock numbers is worked
  // out from the state before it, every number by its own jump, and only the block's last state carries on.
  void Fill(int* numbers, int count) {
    std::uint32_t state = state_;
    int i = 0;
    for (; count - i >= kBlock; i += kBlock) {
      for (int j = 0; j < kBlock; ++j)
        numbers[i + j] = Output(state * kJumps.steps[j].multiplier + kJumps.steps[j].increment);
      state = state * kJumps.steps[kBlock - 1].multiplier + kJumps.steps[kBlock - 1].increment;
    }
    for (; i < count; ++i) numbers[i] = Output(state = Step(state));
    state_ = state;
  }

 private:
  static constexpr int kBlock = 16;
  // The jumps of 1 to kBlock steps.
  struct Jumps {
    random_detail::Jump steps[kBlock];
  };
  static constexpr Jumps kJumps = [] {
    Jumps jumps{};
    for (int j = 0; j < kBlock; ++j) jumps.steps[j] = random_detail::JumpOf(j + 1);
    return jumps;
  }();
  static std::uint32_t Step(std::uint32_t state) {
    return state * random_detail::kMultiplier + random_detail::kIncrement;
  }
  static int Output(std::uint32_t state) { return static_cast<int>((state >> 16) & 0x7fffu); }

  std::uint32_t state_;
};
