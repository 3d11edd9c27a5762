// The arithmetic of a pub room's entrance: the stakes a room allows per game and kind of stake, the
// gain raises it offers, the typed stake, the gain shown in groups of digits, the size of a cup, the
// smallest number of games a room accepts, and the random choice of the card deck ("Zufallsszene").
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/settings_ranges.h"

struct StakeBounds {
  double min = 0.0;
  double max = 0.0;
};

// The allowed stake of a room type (2 to 8; others 0 and 0) for a game (0 Skat, 1 Doppelkopf,
// 2 Schafkopf): per game point, or as a lump sum. False for a per-point stake of another game, which has
// no range (the caller beeps); the bounds are then 0 and 0.
bool StakeRange(int roomType, int game, bool perPoint, StakeBounds& bounds);

// The gain raises ("zusätzliche Gewinnsteigerung") of a room type, in percent, by entrance option:
// "verworfen -> verloren", "falscher Ansagezeitpunkt", "Vorschlag nicht möglich", "nach den Hausregeln",
// "den Standardblättern", "dem Kartenset A", "dem Kartenset B".
constexpr int kGainRaiseCount = 7;
struct GainRaises {
  std::int16_t percent[kGainRaiseCount];
};
GainRaises GainRaisesOfRoom(int roomType);

// The stake as typed: digits with at most one decimal separator ("," or ".") and at most two decimals,
// blanks around them allowed. False for anything else (an empty text, a sign, an exponent, "nan", a second separator).
bool ReadStake(const std::string& text, double& stake);

// The gain in groups of three digits: "999", "1 000", "1 000 000".
std::string FormatGain(std::int32_t gain);

double IntPower(double base, int exponent);
// The participants of a cup of that many game days: three times two to the days less one.
std::int32_t CupParticipants(int gameDays);
// A cup lasts 2 to 10 game days.
constexpr std::int32_t kFewestCupDays = kCupDaysRange.lowest;
constexpr std::int32_t kMostCupDays = kCupDaysRange.highest;
// The game days the entrance proposes for a cup: the session's rounds when a cup can last that long (the
// same field holds a league's rounds, 28 by default), else a cup of four days (24 participants).
constexpr std::int32_t kProposedCupDays = 4;
std::int32_t ProposedCupDays(std::int32_t rounds);

// The games a room expects at least when the series ends after a number of games; 0 outside the rooms
// 2 to 8 or the games 0 to 2.
std::int32_t MinimumGames(int roomType, int game);

// The decks the random choice may take (1-based): deck 1, and with option 0x10 every further deck of
// neither rotation group, with 0x20 those of group A, with 0x40 those of group B. The entrance draws only
// among three or more; with fewer it clears the three options.
constexpr std::int16_t kRandomSceneBits = 0x70;
constexpr std::size_t kFewestRandomDecks = 3;
std::vector<int> RandomSceneCandidates(std::int16_t optionBits, int deckCount, const std::int16_t* deckKinds);
