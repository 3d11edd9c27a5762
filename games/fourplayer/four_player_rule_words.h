// Words of the Doppelkopf and Schafkopf rules records (frame/settings_records.h) that both tables read
// alike: the game end, the time limit and the Bock triggers the two games share.
#pragma once

#include <cstdint>

// `gameEndMode`.
inline constexpr std::int32_t kGameEndNever = 1;
inline constexpr std::int32_t kGameEndByPoints = 4;
inline constexpr std::int32_t kGameEndAfterGames = 8;
// `timeLimitMode`.
inline constexpr std::int32_t kNoTimeLimit = 1;
// Bock triggers (bits of the rules' Bock flags).
inline constexpr std::int32_t kBockOnSchwarz = 2;
inline constexpr std::int32_t kBockOnLostSolo = 4;
inline constexpr std::int32_t kBockOnKontraWon = 8;
