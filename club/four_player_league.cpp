/*
 * Supplies the arithmetic for leagues at tables of four: the size of the schedule, seat places,
 * computer player codes, the end of a pairing and the games a session takes. No function keeps
 * state between calls; the shared data is the constant table kDraws. DrawFourPlayerCode relies on
 * both functions that read it: the mask test replaces a mask no draw could meet, then the lookup
 * repeats until a draw fits.
 */
#include "club/four_player_league.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "frame/settings_image.h"

std::int32_t CountFourPlayerCombinations(std::int32_t n) {
  if (n < 4) return 0;
  // Dividing the whole 64-bit product last keeps the result exact: n = 8 gives 1680 / 24 = 70.
  const std::int64_t c = static_cast<std::int64_t>(n) * (n - 1) * (n - 2) * (n - 3) / 24;
  return static_cast<std::int32_t>(std::min<std::int64_t>(c, std::numeric_limits<std::int32_t>::max()));
}

std::int32_t CountFourPlayerRounds(std::int32_t n, std::int32_t& pairings) {
  pairings = CountFourPlayerCombinations(n);
  // Returns before n / 4 could become a zero divisor; pairings is already 0.
  if (n < 4) return 0;
  const std::int32_t perDay = n / 4;
  // For 13 participants, 715 pairings at 3 tables a day give (715 + 2) / 3 = 239 days.
  return (pairings + perDay - 1) / perDay;
}

void RankFourSeats(const std::int32_t (&scores)[4], std::int16_t (&places)[4]) {
  bool taken[4] = {};
  // Scores 10, 30, 30, 5 give the places 1, 3, 2, 0.
  for (std::int16_t place = 3; place >= 0; --place) {
    int best = -1;
    for (int s = 0; s < 4; ++s)
      if (!taken[s] && (best < 0 || scores[s] > scores[best])) best = s;
    taken[best] = true;
    places[best] = place;
  }
}

// Equal scores may lose their order: 5, 5, 9 with tags 0, 1, 2 end with tags 2, 1, 0.
void SortScoresDescending(std::int32_t* scores, std::int16_t* tags, int count) {
  for (int i = 0; i + 1 < count; ++i)
    for (int j = i + 1; j < count; ++j)
      if (scores[i] < scores[j]) {
        std::swap(scores[i], scores[j]);
        std::swap(tags[i], tags[j]);
      }
}

namespace {

// r = 0..30: the bit of mask 1 and the code. Bit n admits the n-th playing style of the rules dialogs'
// lists, player code n + 1 + n / 4 (the lists pass over the codes 5, 10, 15, ...): so the league's
// computer participants play styles a rules dialog offers and their labels name.
constexpr FourPlayerCodeChoice kDraws[31] = {
    {0x1, 1},        {0x1, 1},        {0x2, 2},        {0x2, 2},        {0x4, 3},       {0x4, 3},
    {0x8, 4},        {0x2, 2},        {0x2, 2},        {0x2, 2},        {0x2, 2},       {0x2, 2},
    {0x1, 1},        {0x20000, 22},   {0x10000, 21},   {0x10000, 21},   {0x8000, 19},   {0x8000, 19},
    {0x8000, 19},    {0x4000, 18},    {0x4000, 18},    {0x4000, 18},    {0x2000000, 32}, {0x1000000, 31},
    {0x1000000, 31}, {0x800000, 29},  {0x800000, 29},  {0x800000, 29},  {0x400000, 28}, {0x400000, 28},
    {0x400000, 28},
};

}  // namespace

FourPlayerCodeChoice FourPlayerCodeForDraw(int r) { return r >= 0 && r < 31 ? kDraws[r] : FourPlayerCodeChoice{}; }

// A nonzero mask can still fail: 0x40000 alone meets no entry of kDraws.
bool FourPlayerMaskAdmitsAny(std::uint32_t mask1) {
  return std::any_of(std::begin(kDraws), std::end(kDraws), [mask1](const FourPlayerCodeChoice& c) {
    return (mask1 & c.bit) != 0;
  });
}

std::int32_t FixedFourPlayerCode(std::int32_t kind, std::int32_t j) {
  if (j < 0) j = -j;
  const std::int32_t i = j % (kind == kKindSchaf ? 16 : 36);
  // Doppelkopf with j = 40 has i = 4 and code 4 + 1 + 1 = 6, passing over 5.
  return i + i / 4 + 1;
}

bool FourPlayerPairingEndedByRule(const FourPlayerEndFacts& f) {
  switch (f.rule) {
    case 4:
      return std::any_of(f.totals, f.totals + 4, [&f](std::int32_t t) { return t >= f.pointsLimit; });
    case 8:
      return f.games >= f.gamesLimit;
    default:
      return false;
  }
}

std::int32_t SessionGameKindFor(std::int32_t tableGame, std::int32_t sessionMode) {
  return sessionMode == kLeague && (tableGame == kKindDoko || tableGame == kKindSchaf) ? tableGame : 0;
}

bool SessionHostsTableGame(std::int32_t tableGame, std::int32_t sessionMode) {
  return tableGame == 0 || SessionGameKindFor(tableGame, sessionMode) != 0;
}
