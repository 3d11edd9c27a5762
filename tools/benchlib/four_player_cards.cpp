/*
 * Splits a card number into suit and rank code to find its points and its two-letter name, and
 * maps a game kind to its trump ranks and trump suit. Nothing is kept between calls.
 */
#include "tools/benchlib/four_player_cards.h"

#include <algorithm>

int CheckCardPoints(int card) {
  static constexpr int kPoints[9] = {0, 0, 0, 0, 2, 3, 4, 10, 11};
  const int rank = CheckRankOf(card);
  // Card 0 has rank 0 and card -1 rank -1; the range check gives both 0 points and keeps the index
  // inside the table.
  return rank >= 1 && rank <= 8 ? kPoints[rank] : 0;
}

std::string CheckCardName(int card) {
  static const char kSuits[] = "KHPX";
  static const char kRanks[] = "??789BDKTA";
  if (card < 1 || card > 32) return "--";
  // Card 29 has suit 3 and rank code 5, so index 6 gives "XD".
  return std::string{kSuits[CheckSuitOf(card)], kRanks[CheckRankOf(card) + 1]};
}

void CheckTrumpRanksOfKind(std::int32_t kind, int (&ranks)[4]) {
  constexpr int kBube = 4;
  constexpr int kDame = 5;
  constexpr int kKoenig = 6;
  // Kind 2 and unknown kinds set no rank, so they leave an empty list.
  std::fill(std::begin(ranks), std::end(ranks), 0);
  switch (kind) {
    case 0:
    case 1:
    case 4:
    case 512:
    case 0x2000:
    case 0x20000:
      ranks[0] = kDame;
      ranks[1] = kBube;
      break;
    case 8:
    case 32:
      ranks[0] = kBube;
      break;
    case 16:
    case 64:
      ranks[0] = kDame;
      break;
    case 256:
      ranks[0] = kBube;
      ranks[1] = kKoenig;
      break;
    case 1024:
      ranks[0] = kBube;
      ranks[1] = kDame;
      break;
    case 2048:
      ranks[0] = kKoenig;
      break;
    case 4096:
      ranks[0] = kDame;
      ranks[1] = kBube;
      ranks[2] = kKoenig;
      break;
    default:
      break;
  }
}

bool CheckKindHasTrumpSuit(std::int32_t kind) {
  return kind == 0 || kind == 1 || kind == 2 || kind == 4 || kind == 32 || kind == 64 || kind == 0x2000 ||
         kind == 0x20000;
}
