/*
 * Turns a card string into a ready working hand: the record is cleared and filled, then its own
 * sort and count steps run, so a test starts with derived values as well as cards.
 */
#include "games/skat/tests/skat_table_fixture.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace skat_test {

SkatTableTest::SkatTableTest() {
  session.SetDefaults(800);
  EXPECT_TRUE(table.Setup(&session, false));
}

void SkatTableTest::SetWork(std::string_view trumpOrderCards, std::uint8_t style) {
  std::vector<std::uint8_t> cards = TrumpCards(trumpOrderCards);
  std::sort(cards.begin(), cards.end());
  SkatSeatRecord& w = Work();
  std::memset(&w, 0, sizeof(w));
  // Up to ten cards start at place 2, more at place 0; whatever would pass place 11 is dropped.
  const int from = cards.size() > 10 ? 0 : 2;
  for (std::size_t i = 0; i < cards.size() && from + i < 12; ++i) w.cards[from + i] = cards[i];
  // Must follow the memset, which would wipe the style again.
  w.playStyle = style;
  Record().firstCardPlace = static_cast<std::uint8_t>(from);
  Record().SortWorkHand();
  Record().CountAcesAndTens();
  Record().CountJacks();
  Record().ChooseLongestSuit();
  Record().MarkTrumpAceAndTen();
}

std::vector<std::string> SkatTableTest::WorkCards(int from) const {
  std::vector<std::string> names;
  for (int p = from; p < 12; ++p) names.push_back(TrumpName(table.record->work.cards[p]));
  return names;
}

std::vector<std::string> SkatTableTest::WorkCardsNatural(int from) const {
  std::vector<std::string> names;
  for (int p = from; p < 12; ++p) names.push_back(NaturalName(table.record->work.cards[p]));
  return names;
}

}  // namespace skat_test
