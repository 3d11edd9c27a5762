// The benchmarks' signatures: FNV-1a over the eight bytes of each folded value, lowest byte first.
#pragma once

#include <array>
#include <cstdint>

constexpr std::uint64_t kSignatureOffset = 14695981039346656037ull;
constexpr std::uint64_t kSignaturePrime = 1099511628211ull;

// Folds the value's eight bytes into the signature. Most values are small: the zero bytes above the highest
// one that is set only multiply, so they are taken at once by a power of the prime.
inline void FoldSignature(std::uint64_t& signature, std::uint64_t value) {
  constexpr std::array<std::uint64_t, 9> kPowers = [] {
    std::array<std::uint64_t, 9> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * kSignaturePrime;
    return powers;
  }();
  std::uint64_t s = signature;
  int bytes = 0;
  for (; value != 0; value >>= 8, ++bytes) {
    s ^= value & 0xFF;
    s *= kSignaturePrime;
  }
  signature = s * kPowers[8 - bytes];
}
