// The arrangement of a seat's hand in its display row of `deck` under the session's sorting options: by
// plain suits, or for a trump game with the Buben and the trump suit grouped. Both work on the record's
// working copy and put it back; the rows hold natural-order cards.
#include <algorithm>
#include <array>
#include <vector>

#include "frame/session_state.h"
#include "games/skat/skat_table_controller.h"

namespace {

constexpr int kSuitKaro = 0;
constexpr int kSuitHerz = 1;
constexpr int kSuitPik = 2;
constexpr int kSuitKreuz = 3;
constexpr int kRowPlaces = 10;
constexpr std::uint8_t kPlainEmptyPlace = 0;
// The Bube's rank place in the natural order.
constexpr int kNaturalBubePlace = 5;
// A suit block is exchanged only when the seat holds that suit but not all of it.
constexpr int kMostCardsForExchange = 7;

using Cards = std::vector<std::uint8_t>;

bool IsNaturalBube(std::uint8_t card) { return (card & 7) == kNaturalBubePlace; }

int CountSuit(const Cards& cards, int suit) {
  return static_cast<int>(
      std::count_if(cards.begin(), cards.end(), [&](std::uint8_t c) { return RecordSuitOf(c) == suit; }));
}

// The cards as runs of one suit each, in their order.
std::vector<Cards> Blocks(const Cards& cards) {
  std::vector<Cards> blocks;
  for (std::uint8_t card : cards) {
    if (blocks.empty() || RecordSuitOf(blocks.back().front()) != RecordSuitOf(card)) blocks.emplace_back();
    blocks.back().push_back(card);
  }
  return blocks;
}

Cards Join(const std::vector<Cards>& blocks) {
  Cards cards;
  for (const Cards& block : blocks) cards.insert(cards.end(), block.begin(), block.end());
  return cards;
}

// The suits' cards in the order given, each suit keeping its inner order.
Cards InSuitOrder(const Cards& cards, const std::array<int, 4>& order) {
  Cards result;
  for (int suit : order)
    for (std::uint8_t card : cards)
      if (RecordSuitOf(card) == suit) result.push_back(card);
  return result;
}

// Karo, Pik, Herz, Kreuz: the colours alternate.
void ExchangeHerzAndPik(Cards& cards) {
  const int herz = CountSuit(cards, kSuitHerz);
  const int pik = CountSuit(cards, kSuitPik);
  if (herz < 1 || herz > kMostCardsForExchange || pik < 1 || pik > kMostCardsForExchange) return;
  cards = InSuitOrder(cards, {kSuitKaro, kSuitPik, kSuitHerz, kSuitKreuz});
}

Cards ReversedBlocks(const Cards& cards) {
  std::vector<Cards> blocks = Blocks(cards);
  std::reverse(blocks.begin(), blocks.end());
  return Join(blocks);
}

// The display row: the cards, and the empty places behind them (in front of them once the row is reversed).
void WriteRow(std::uint8_t* row, const Cards& cards, bool emptyInFront, std::uint8_t empty) {
  const int empties = kRowPlaces - static_cast<int>(cards.size());
  int p = 0;
  if (emptyInFront)
    for (int i = 0; i < empties; ++i) row[p++] = empty;
  for (std::uint8_t card : cards) row[p++] = card;
  while (p < kRowPlaces) row[p++] = empty;
}

}  // namespace

void SkatTableController::ArrangeHandPlain(std::int16_t seat) {
  if (record == nullptr || session == nullptr || !IsSeat(seat)) return;
  if (seat == 0 && session->sortCards == 0) return;
  SkatGameRecord& r = *record;
  const SkatSeatRecord savedWork = r.work;
  r.work = r.seats[seat];
  // During a Null game the hands are already in the natural order.
  if (!(gameUnderWay != 0 && r.gameClass == kSkatClassNull)) {
    r.WorkHandToDisplayOrder();
    r.SortWorkHand();
  }
  Cards cards;
  for (int p = 2; p < 12; ++p)
    if (r.work.cards[p] != 0 && r.work.cards[p] <= 32) cards.push_back(r.work.cards[p]);
  r.work = savedWork;

  if (session->suitOrderClubsFirst == 0) ExchangeHerzAndPik(cards);
  const bool sortLeft = session->sortLeft != 0;
  if (sortLeft) std::reverse(cards.begin(), cards.end());
  if ((session->diamondsLeft != 0) == sortLeft) cards = ReversedBlocks(cards);
  WriteRow(deck + 10 * seat, cards, sortLeft, kPlainEmptyPlace);
}

void SkatTableController::ArrangeHandBySortOptions(std::int16_t seat) {
  if (record == nullptr || session == nullptr || !IsSeat(seat)) return;
  if (seat == 0 && session->sortCards == 0) return;
  SkatGameRecord& r = *record;
  const SkatSeatRecord savedWork = r.work;
  r.work = r.seats[seat];
  const bool nullUnderWay = gameUnderWay != 0 && r.gameClass == kSkatClassNull;
  // Within a suit the ranks stand as a trump game ranks them: 7, 8, 9, Dame, König, 10, As, Bube.
  if (!nullUnderWay) r.SortWorkHand();
  Cards cards;
  for (int p = 2; p < 12; ++p) {
    const std::uint8_t card = r.work.cards[p];
    if (card == 0 || card > 32) continue;
    cards.push_back(nullUnderWay ? card : SkatCardToDisplayOrder(card));
  }
  r.work = savedWork;
  if (session->skatSortVariant == 0) {
    WriteRow(deck + 10 * seat, cards, false, kEmptyDeckPlace);
    return;
  }

  const int suitBits = declarationWord & (kDeclareKaro | kDeclareHerz | kDeclarePik | kDeclareKreuz);
  const bool suitGame = suitBits != 0;
  int trump = kSuitKaro;
  while (suitGame && (suitBits & (1 << trump)) == 0) ++trump;
  const bool trumpsApart = suitGame && session->skatTrumpsInline == 0;

  Cards buben;
  if (session->skatJacksInline == 0) {
    // The Buben go to the right end, Karo to Kreuz Bube.
    for (std::uint8_t card : cards)
      if (IsNaturalBube(card)) buben.push_back(card);
    std::sort(buben.begin(), buben.end());
    cards.erase(std::remove_if(cards.begin(), cards.end(), IsNaturalBube), cards.end());
  }
  bool arrangedByTable = false;
  if (session->suitOrderClubsFirst == 0) {
    if (trumpsApart) {
      // Alternating colours with the trump suit last, beside the Buben.
      static constexpr std::array<int, 4> kOrderForTrump[4] = {
          {kSuitPik, kSuitHerz, kSuitKreuz, kSuitKaro},  // Karo
          {kSuitPik, kSuitKaro, kSuitKreuz, kSuitHerz},  // Herz
          {kSuitKaro, kSuitKreuz, kSuitHerz, kSuitPik},  // Pik
          {kSuitKaro, kSuitPik, kSuitHerz, kSuitKreuz},  // Kreuz
      };
      cards = InSuitOrder(cards, kOrderForTrump[trump]);
      arrangedByTable = true;
    } else {
      ExchangeHerzAndPik(cards);
    }
  }
  if (trumpsApart && !arrangedByTable && trump != kSuitKreuz) {
    Cards others;
    Cards trumps;
    for (std::uint8_t card : cards) (RecordSuitOf(card) == trump ? trumps : others).push_back(card);
    others.insert(others.end(), trumps.begin(), trumps.end());
    cards = others;
  }

  // What stays at its end when the plain suits change order: the Buben and a trump block beside them.
  const std::size_t trumpBlock = trumpsApart ? static_cast<std::size_t>(CountSuit(cards, trump)) : 0;
  Cards fixed(cards.end() - static_cast<std::ptrdiff_t>(trumpBlock), cards.end());
  fixed.insert(fixed.end(), buben.begin(), buben.end());
  Cards plain(cards.begin(), cards.end() - static_cast<std::ptrdiff_t>(trumpBlock));

  const bool sortLeft = session->sortLeft != 0;
  if (sortLeft) {
    std::reverse(plain.begin(), plain.end());
    std::reverse(fixed.begin(), fixed.end());
  }
  if ((session->diamondsLeft != 0) == sortLeft) plain = ReversedBlocks(plain);
  Cards row = sortLeft ? fixed : plain;
  const Cards& tail = sortLeft ? plain : fixed;
  row.insert(row.end(), tail.begin(), tail.end());
  WriteRow(deck + 10 * seat, row, sortLeft, kEmptyDeckPlace);
}
