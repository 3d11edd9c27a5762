/*
 * Compares two players by replaying one deal at a fixed set of tables that differ in which seats
 * each player holds. The constructor fixes the seating of each table, and PlayDeal scores with the
 * same seat predicates, so seating and scoring must stay in step. Both differences are A minus B
 * per seat held, positive when A's seats total more.
 */
#include "tools/dokobench/doko_duplicate.h"

DokoDuplicateMatch::DokoDuplicateMatch(SelfPlayServices& services, std::int16_t playerA, std::int16_t playerB,
                                       DecisionClock* clock) {
  for (int k = 0; k < DokoDuplicateDeal::kPairTables; ++k) {
    std::int16_t codes[4];
    for (int seat = 0; seat < 4; ++seat) codes[seat] = PairSeatIsA(k, seat) ? playerA : playerB;
    pairs_[k] = std::make_unique<DokoSelfPlay>(services, codes, clock);
  }
  for (int k = 0; k < DokoDuplicateDeal::kAloneTables; ++k) {
    std::int16_t codes[4];
    for (int seat = 0; seat < 4; ++seat) codes[seat] = AloneSeatIsA(k, seat) ? playerA : playerB;
    alone_[k] = std::make_unique<DokoSelfPlay>(services, codes, clock);
  }
}

DokoDuplicateMatch::~DokoDuplicateMatch() = default;

bool DokoDuplicateMatch::Ready() const {
  for (const auto& table : pairs_)
    if (!table->Ready()) return false;
  for (const auto& table : alone_)
    if (!table->Ready()) return false;
  return true;
}

DokoDuplicateDeal DokoDuplicateMatch::PlayDeal(std::uint32_t seed, int ruleRow) {
  DokoDuplicateDeal deal;
  double a = 0.0;
  double b = 0.0;
  for (int k = 0; k < DokoDuplicateDeal::kPairTables; ++k) {
    // The reference binds to the element stored in deal, not to the returned temporary, so it
    // stays valid below.
    const DokoSelfPlayGame& game = deal.pairs[k] = pairs_[k]->PlayGame(seed, ruleRow);
    deal.breaches += game.breaches;
    deal.misses += game.misses;
    // The conditional yields an lvalue, so += updates the chosen total. Totals of 6 and -2 give (6
    // + 2) / 4 = 2.
    for (int seat = 0; seat < 4; ++seat) (PairSeatIsA(k, seat) ? a : b) += game.seatValues[seat];
  }
  // Each player holds four seats over the two tables.
  deal.pairDifference = (a - b) / 4.0;
  // Clears the pair totals before the alone tables; breaches and misses keep accumulating across
  // both sets.
  a = b = 0.0;
  for (int k = 0; k < DokoDuplicateDeal::kAloneTables; ++k) {
    const DokoSelfPlayGame& game = deal.alone[k] = alone_[k]->PlayGame(seed, ruleRow);
    deal.breaches += game.breaches;
    deal.misses += game.misses;
    for (int seat = 0; seat < 4; ++seat) (AloneSeatIsA(k, seat) ? a : b) += game.seatValues[seat];
  }
  // Over the eight tables each player holds sixteen seats.
  deal.aloneDifference = (a - b) / 16.0;
  return deal;
}
