// Leagues at tables of four (Doppelkopf and Schafkopf): how many pairings and game days they have, how
// four seats are ranked, the player codes of their computer participants, and the end of a pairing at the
// own table of the three-person game's mode.
#pragma once

#include <cstdint>

// C(n, 4); 0 below 4 participants.
std::int32_t CountFourPlayerCombinations(std::int32_t participants);
// The pairings C(n, 4) and the game days: the pairings divided by n / 4 tables a day, rounded up.
std::int32_t CountFourPlayerRounds(std::int32_t participants, std::int32_t& pairings);

// Places 3 (best) to 0: the greatest remaining score takes the next place, the lower seat on equal scores.
void RankFourSeats(const std::int32_t (&scores)[4], std::int16_t (&places)[4]);

// Orders the scores descending, the tags moved along (the four-player views' order of the end dialog):
// an exchange sort that swaps i and a later j when the score at i is less than the one at j.
void SortScoresDescending(std::int32_t* scores, std::int16_t* tags, int count);

// The four-player game kinds of the session.
enum FourPlayerGameKind : std::int32_t { kKindDoko = 1, kKindSchaf = 2 };

// The session's game kind for the game at the table (0 Skat, 1 Doppelkopf, 2 Schafkopf) and the session
// mode: a league started while Doppelkopf or Schafkopf is the game is a league of that game at tables of
// four; every other session is one of Skat.
std::int32_t SessionGameKindFor(std::int32_t tableGame, std::int32_t sessionMode);
// Whether the session hosts the game at the table in that mode: Skat in every mode, the four-player games
// only in a league (a cup and the plain table of four play without it).
bool SessionHostsTableGame(std::int32_t tableGame, std::int32_t sessionMode);

// Both masks 0: the codes 18, 19, 28, 29 (Doppelkopf: "Vorsichtig" and "Sehr Vorsichtig" of the levels
// "P-langfr." and "Profi") or 18 and 19 (Schafkopf, whose default bits 0x40000 and 0x80000 select nothing).
constexpr std::uint32_t kDefaultDokoMask = 0xc0c000;
constexpr std::uint32_t kDefaultSchafMask = 0xcc000;

struct FourPlayerCodeChoice {
  std::uint32_t bit = 0;
  std::int32_t code = 0;
};
// The code a draw r (0..30) selects and the bit of mask 1 that admits it.
FourPlayerCodeChoice FourPlayerCodeForDraw(int r);
bool FourPlayerMaskAdmitsAny(std::uint32_t mask1);

// Draws r = |random| mod 31 until mask 1 admits the code r selects. Both masks 0 take the default of the
// game; a mask that admits no code of the table draws with the default instead, so the draw always ends.
template <class Random>
std::int32_t DrawFourPlayerCode(std::int32_t kind, std::uint32_t mask1, std::uint32_t mask2, Random&& random) {
  const std::uint32_t fallback = kind == kKindSchaf ? kDefaultSchafMask : kDefaultDokoMask;
  if (mask1 == 0 && mask2 == 0) mask1 = fallback;
  if (!FourPlayerMaskAdmitsAny(mask1)) mask1 = fallback;
  for (;;) {
    int r = random();
    if (r < 0) r = -r;
    const FourPlayerCodeChoice c = FourPlayerCodeForDraw(r % 31);
    if ((mask1 & c.bit) != 0) return c.code;
  }
}

// Without human participants: i = j mod 36 (Doppelkopf) or j mod 16 (Schafkopf), the code i + i / 4 + 1.
std::int32_t FixedFourPlayerCode(std::int32_t kind, std::int32_t j);

// The end of a pairing of four by the settings of its game: rule 1 never, 4 a total at or above the points
// limit, 8 the games at or above the games limit, any other never.
struct FourPlayerEndFacts {
  std::int32_t rule = 1;
  std::int32_t pointsLimit = 0;
  std::int32_t gamesLimit = 0;
  std::int32_t games = 0;
  std::int32_t totals[4] = {};
};
bool FourPlayerPairingEndedByRule(const FourPlayerEndFacts& facts);
