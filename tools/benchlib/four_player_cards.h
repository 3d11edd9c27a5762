// The cards of the four-player games as the benchmarks' own rule checks see them, apart from the engine:
// card = 8 x suit + rank code, suits 0 Karo, 1 Herz, 2 Pik, 3 Kreuz, rank codes 1 the 7 up to 8 the As.
#pragma once

#include <cstdint>
#include <string>

inline int CheckSuitOf(int card) { return (card - 1) / 8; }
inline int CheckRankOf(int card) { return card - 8 * CheckSuitOf(card); }
// The card points: As 11, 10 10, König 4, Dame 3, Bube 2, the others 0.
int CheckCardPoints(int card);
// Two letters as the tests write cards ("XD" the Kreuz Dame), "--" for no card.
std::string CheckCardName(int card);

// The rank codes that are trumps in every suit in a game kind (the masked kind word, the same bits in both
// games), highest first, 0 ending the list: the Damen and Buben of the normal games, the ranks of the rank
// solos.
void CheckTrumpRanksOfKind(std::int32_t kind, int (&ranks)[4]);
// Whether the kind has a trump suit besides its rank trumps.
bool CheckKindHasTrumpSuit(std::int32_t kind);
