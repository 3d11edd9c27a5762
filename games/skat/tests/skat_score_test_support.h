// Test helpers for the Skat scoring: cards written as text in the natural order, and the road of one
// finished game from its valuation through the doublings into a fresh score list and the money.
//
// Cards are two letters, suit then rank: suits K Karo, H Herz, P Pik, X Kreuz; ranks 7 8 9 T (10)
// B (Bube) D (Dame) K (König) A (As). "XB" is the Kreuz Bube. Blanks and '/' separate.
#pragma once

#include <cstdint>
#include <string_view>

#include "games/skat/skat_money.h"
#include "games/skat/skat_score_list.h"
#include "games/skat/skat_scoring.h"

std::uint8_t NaturalCard(std::string_view name);
// Twelve cards (the declarer's ten and the Skat); fewer leave the last places empty.
void NaturalCards(std::string_view text, std::uint8_t (&cards)[12]);

// The doublings of a game as the table knew them when it was recorded.
struct SkatDoublings {
  bool kontra = false;
  std::int16_t kontraSeat = -1;
  bool re = false;
  bool bock = false;
};

// One game booked into a new list.
struct SkatBookedGame {
  SkatGameScore score;
  SkatScoreHeader header;
  SkatScoreEntry entry;
  std::int16_t append = 0;  // the append's result
};

// Values the finished game, records every booking with its doublings and books it as the table does:
// the first into a new entry, further seats into the same entry.
SkatBookedGame BookFinishedGame(void*& list, const SkatFinishedGame& game, const SkatScoringRules& rules,
                                const SkatDoublings& doublings = {});
