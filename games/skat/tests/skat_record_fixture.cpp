/*
 * Turns card names into the record's card numbers and back, and builds hands from them. The two
 * card orders share all the code and differ only in the rank string handed down. A card is its
 * suit times 8 plus a rank from 1 to 8, and 0 means no card.
 */
#include "games/skat/tests/skat_record_fixture.h"

#include <algorithm>
#include <cstring>

namespace skat_test {
namespace {
constexpr char kSuits[] = "KHPX";
constexpr char kTrumpRanks[] = "B789DKTA";    // by rank place 0..7
constexpr char kNaturalRanks[] = "A789TBDK";  // by rank place 0..7

// Rank place 0 counts as 8, so XB is 32 in trump-game order and 29 in natural order. The tests for
// a zero character are needed because strchr also finds the end of the string.
std::uint8_t CardIn(std::string_view name, const char* ranks) {
  if (name.size() != 2) return 0;
  const char* suit = std::strchr(kSuits, name[0]);
  const char* rank = std::strchr(ranks, name[1]);
  if (suit == nullptr || rank == nullptr || name[0] == 0 || name[1] == 0) return 0;
  const int place = static_cast<int>(rank - ranks);
  return static_cast<std::uint8_t>((suit - kSuits) * 8 + (place == 0 ? 8 : place));
}

// A pair that cannot be read stays in the list as 0.
std::vector<std::uint8_t> CardsIn(std::string_view text, const char* ranks) {
  std::vector<std::uint8_t> cards;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == ' ' || text[i] == '/') {
      ++i;
      continue;
    }
    cards.push_back(CardIn(text.substr(i, 2), ranks));
    i += 2;
  }
  return cards;
}
}  // namespace

std::uint8_t TrumpCard(std::string_view name) { return CardIn(name, kTrumpRanks); }
std::uint8_t NaturalCard(std::string_view name) { return CardIn(name, kNaturalRanks); }
std::vector<std::uint8_t> TrumpCards(std::string_view text) { return CardsIn(text, kTrumpRanks); }
std::vector<std::uint8_t> NaturalCards(std::string_view text) { return CardsIn(text, kNaturalRanks); }

std::string NaturalName(std::uint8_t card) {
  if (card == 0) return "--";
  return std::string{kSuits[(card - 1) / 8], kNaturalRanks[card & 7]};
}

std::string TrumpName(std::uint8_t card) {
  if (card == 0) return "--";
  return NaturalName(SkatCardToDisplayOrder(card));
}

// Places 0 and 1 are cleared too, and cards after the tenth are dropped.
void SetHand(SkatSeatRecord& hand, std::string_view trumpOrderCards) {
  std::vector<std::uint8_t> cards = TrumpCards(trumpOrderCards);
  std::sort(cards.begin(), cards.end());
  std::memset(hand.cards, 0, sizeof(hand.cards));
  std::memset(hand.suitCount, 0, sizeof(hand.suitCount));
  hand.jackMask = hand.jackCount = 0;
  for (std::size_t i = 0; i < cards.size() && i < 10; ++i) {
    hand.cards[2 + i] = cards[i];
    ++hand.suitCount[(cards[i] - 1) / 8];
    // In trump-game order a Bube is a multiple of 8. HB and XB set bits 1 and 3, giving mask 10
    // and count 2.
    if ((cards[i] & 7) == 0) {
      hand.jackMask |= static_cast<std::uint8_t>(1 << ((cards[i] - 1) / 8));
      ++hand.jackCount;
    }
  }
}

}  // namespace skat_test
