// Duplicate deals of Doppelkopf: the strength of one player against another with the luck of the cards
// taken out. Every deal is played by two tables of pairs, A at seats 0 and 2 against B at 1 and 3 and the
// reverse, so that each seat's cards are played once by each player; and by eight tables with one player
// alone against three of the other, at each seat in turn.
#pragma once

#include <cstdint>
#include <memory>

#include "tools/benchlib/duplicate_statistics.h"
#include "tools/dokobench/doko_self_play.h"

struct DokoDuplicateDeal {
  static constexpr int kPairTables = 2;
  static constexpr int kAloneTables = 8;
  DokoSelfPlayGame pairs[kPairTables];
  DokoSelfPlayGame alone[kAloneTables];
  // Booked points per seat and game of A over B: over the pair tables, and over the tables of one alone.
  double pairDifference = 0.0;
  double aloneDifference = 0.0;
  int breaches = 0;
  std::int64_t misses = 0;
};

class DokoDuplicateMatch {
 public:
  // The services must be installed (InstallServices) before and stay for the whole run.
  DokoDuplicateMatch(SelfPlayServices& services, std::int16_t playerA, std::int16_t playerB,
                     DecisionClock* clock = nullptr);
  ~DokoDuplicateMatch();

  bool Ready() const;
  DokoDuplicateDeal PlayDeal(std::uint32_t seed, int ruleRow);

  // Whether player A holds the seat at a pair table (0: A at 0 and 2) or a table of one alone (0 to 3: A
  // alone at that seat, 4 to 7: B alone at seat k - 4).
  static bool PairSeatIsA(int table, int seat) { return ((seat & 1) == 0) == (table == 0); }
  static bool AloneSeatIsA(int table, int seat) { return (seat == (table & 3)) == (table < 4); }

 private:
  std::unique_ptr<DokoSelfPlay> pairs_[DokoDuplicateDeal::kPairTables];
  std::unique_ptr<DokoSelfPlay> alone_[DokoDuplicateDeal::kAloneTables];
};
