// The pseudo-random generator of the program: the linear congruence of the Windows C library's rand(),
// written out so that a seed gives the same numbers (and the same deals) in every build.
#pragma once

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
#if defined(__SSE2__)
      // Four numbers at a time. The vector multiplication gives 64-bit products of the even lanes only, so
      // the odd lanes' jumps are kept apart, in even places; the low halves of the products are the states.
      const __m128i from = _mm_set1_epi32(static_cast<int>(state));
      const __m128i outputMask = _mm_set1_epi32(0x7fff);
      for (int j = 0; j < kBlock; j += 4) {
        const __m128i even = _mm_mul_epu32(from, _mm_load_si128(reinterpret_cast<const __m128i*>(kLanes.even + j)));
        const __m128i odd = _mm_mul_epu32(from, _mm_load_si128(reinterpret_cast<const __m128i*>(kLanes.odd + j)));
        const __m128i products = _mm_unpacklo_epi32(_mm_shuffle_epi32(even, _MM_SHUFFLE(0, 0, 2, 0)),
                                                    _mm_shuffle_epi32(odd, _MM_SHUFFLE(0, 0, 2, 0)));
        const __m128i states =
            _mm_add_epi32(products, _mm_load_si128(reinterpret_cast<const __m128i*>(kLanes.increment + j)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(numbers + i + j),
                         _mm_and_si128(_mm_srli_epi32(states, 16), outputMask));
      }
#else
      for (int j = 0; j < kBlock; ++j)
        numbers[i + j] = Output(state * kJumps.steps[j].multiplier + kJumps.steps[j].increment);
#endif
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
#if defined(__SSE2__)
  // The jumps laid out for four lanes: the multipliers of lanes 0 and 2 of each four in `even`, those of
  // lanes 1 and 3 in `odd` (both in places 0 and 2, where the vector multiplication reads them).
  struct alignas(16) Lanes {
    std::uint32_t even[kBlock];
    std::uint32_t odd[kBlock];
    std::uint32_t increment[kBlock];
  };
  static constexpr Lanes kLanes = [] {
    Lanes lanes{};
    for (int j = 0; j < kBlock; j += 4) {
      lanes.even[j] = kJumps.steps[j].multiplier;
      lanes.even[j + 2] = kJumps.steps[j + 2].multiplier;
      lanes.odd[j] = kJumps.steps[j + 1].multiplier;
      lanes.odd[j + 2] = kJumps.steps[j + 3].multiplier;
    }
    for (int j = 0; j < kBlock; ++j) lanes.increment[j] = kJumps.steps[j].increment;
    return lanes;
  }();
#endif
  static std::uint32_t Step(std::uint32_t state) {
    return state * random_detail::kMultiplier + random_detail::kIncrement;
  }
  static int Output(std::uint32_t state) { return static_cast<int>((state >> 16) & 0x7fffu); }

  std::uint32_t state_;
};
