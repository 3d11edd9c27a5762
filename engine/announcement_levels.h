// The announcement levels of the four-player games, as the announcements and their observers count them:
// 0 Kontra, 1 Re, 2 keine 90, 3 keine 60, 4 keine 30, 5 Schwarz, 8 Supra, 9 Resupra.
#pragma once

#include <cstdint>

inline constexpr std::int16_t kKontra = 0;
inline constexpr std::int16_t kRe = 1;
inline constexpr std::int16_t kKeine90 = 2;
inline constexpr std::int16_t kSchwarz = 5;
inline constexpr std::int16_t kSupra = 8;
inline constexpr std::int16_t kResupra = 9;
