// Cards and hands of the Skat game record written as text: suit then rank, suits K Karo, H Herz, P Pik,
// X Kreuz; ranks 7 8 9 T (10) B (Bube) D (Dame) K (König) A (As). "XB" is the Kreuz Bube. Blanks and '/'
// separate cards.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "games/skat/skat_game_record.h"

namespace skat_test {

// The card in the trump-game order (7, 8, 9, Dame, König, 10, As, Bube).
std::uint8_t TrumpCard(std::string_view name);
// The card in the natural order (7, 8, 9, 10, Bube, Dame, König, As).
std::uint8_t NaturalCard(std::string_view name);
std::vector<std::uint8_t> TrumpCards(std::string_view text);
std::vector<std::uint8_t> NaturalCards(std::string_view text);
// The name of a natural-order card; of a trump-game-order card ("XB", "HT").
std::string NaturalName(std::uint8_t card);
std::string TrumpName(std::uint8_t card);
// A hand's places 2..11 from up to ten trump-game-order cards, sorted, with its suit and Buben counts.
void SetHand(SkatSeatRecord& hand, std::string_view trumpOrderCards);

}  // namespace skat_test
