// Duplicate deals of a four-player game: the strength of one player against another with the luck of the
// cards taken out. Every deal is played by two tables of pairs, A at seats 0 and 2 against B at 1 and 3
// and the reverse, so that each seat's cards are played once by each player; and by eight tables with one
// player alone against three of the other, at each seat in turn.
//
// SelfPlay is a game's headless table (made from the services, four seat codes and a clock; Ready();
// PlayGame(seed, ruleRow)), Game what PlayGame returns (seatValues[4], breaches, misses).
#pragma once

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "tools/benchlib/bench_report.h"
#include "tools/benchlib/decision_times.h"
#include "tools/benchlib/duplicate_statistics.h"
#include "tools/benchlib/self_play_services.h"

template <class Game>
struct FourPlayerDuplicateDeal {
  static constexpr int kPairTables = 2;
  static constexpr int kAloneTables = 8;
  Game pairs[kPairTables];
  Game alone[kAloneTables];
  // Booked points per seat and game of A over B: over the pair tables, and over the tables of one alone.
  double pairDifference = 0.0;
  double aloneDifference = 0.0;
  int breaches = 0;
  std::int64_t misses = 0;
};

template <class SelfPlay, class Game>
class FourPlayerDuplicateMatch {
 public:
  using Deal = FourPlayerDuplicateDeal<Game>;

  // The services must be installed (InstallServices) before and stay for the whole run.
  FourPlayerDuplicateMatch(SelfPlayServices& services, std::int16_t playerA, std::int16_t playerB,
                           DecisionClock* clock = nullptr) {
    for (int k = 0; k < Deal::kPairTables; ++k) {
      std::int16_t codes[4];
      for (int seat = 0; seat < 4; ++seat) codes[seat] = PairSeatIsA(k, seat) ? playerA : playerB;
      pairs_[k] = std::make_unique<SelfPlay>(services, codes, clock);
    }
    for (int k = 0; k < Deal::kAloneTables; ++k) {
      std::int16_t codes[4];
      for (int seat = 0; seat < 4; ++seat) codes[seat] = AloneSeatIsA(k, seat) ? playerA : playerB;
      alone_[k] = std::make_unique<SelfPlay>(services, codes, clock);
    }
  }

  bool Ready() const {
    for (const auto& table : pairs_)
      if (!table->Ready()) return false;
    for (const auto& table : alone_)
      if (!table->Ready()) return false;
    return true;
  }

  Deal PlayDeal(std::uint32_t seed, int ruleRow) {
    Deal deal;
    double a = 0.0;
    double b = 0.0;
    for (int k = 0; k < Deal::kPairTables; ++k) {
      const Game& game = deal.pairs[k] = pairs_[k]->PlayGame(seed, ruleRow);
      deal.breaches += game.breaches;
      deal.misses += game.misses;
      for (int seat = 0; seat < 4; ++seat) (PairSeatIsA(k, seat) ? a : b) += game.seatValues[seat];
    }
    // Each player holds four seats over the two tables.
    deal.pairDifference = (a - b) / 4.0;
    a = b = 0.0;
    for (int k = 0; k < Deal::kAloneTables; ++k) {
      const Game& game = deal.alone[k] = alone_[k]->PlayGame(seed, ruleRow);
      deal.breaches += game.breaches;
      deal.misses += game.misses;
      for (int seat = 0; seat < 4; ++seat) (AloneSeatIsA(k, seat) ? a : b) += game.seatValues[seat];
    }
    // Over the eight tables each player holds sixteen seats.
    deal.aloneDifference = (a - b) / 16.0;
    return deal;
  }

  // Whether player A holds the seat at a pair table (0: A at 0 and 2) or a table of one alone (0 to 3: A
  // alone at that seat, 4 to 7: B alone at seat k - 4).
  static bool PairSeatIsA(int table, int seat) { return ((seat & 1) == 0) == (table == 0); }
  static bool AloneSeatIsA(int table, int seat) { return (seat == (table & 3)) == (table < 4); }

 private:
  std::unique_ptr<SelfPlay> pairs_[Deal::kPairTables];
  std::unique_ptr<SelfPlay> alone_[Deal::kAloneTables];
};

// Plays the deals of the seeds seed .. seed + deals - 1 (each under the rule row `rowOf` gives) at the
// tables of A against B and prints the figures after the title line, ending with
//   duplicate_alone_mean <x> ci95 <lo> <hi>
//   duplicate_mean <x> ci95 <lo> <hi>
// 1 when the tables could not be set up or a rule was broken, else 0.
template <class SelfPlay, class Game>
int RunFourPlayerDuplicate(const char* program, SelfPlayServices& services, std::int16_t playerA,
                           std::int16_t playerB, std::uint32_t deals, std::uint32_t seed,
                           const std::function<int(std::uint32_t)>& rowOf, const std::string& title) {
  using Deal = FourPlayerDuplicateDeal<Game>;
  constexpr int kShownBreaches = 10;
  FourPlayerDuplicateMatch<SelfPlay, Game> match(services, playerA, playerB);
  if (!match.Ready()) {
    std::fprintf(stderr, "%s: the tables could not be set up\n", program);
    return 1;
  }
  DuplicateStatistics pairs;
  DuplicateStatistics alone;
  std::int64_t breaches = 0;
  std::int64_t misses = 0;
  int shown = 0;
  const std::clock_t cpuStart = std::clock();
  for (std::uint32_t i = 0; i < deals; ++i) {
    const Deal deal = match.PlayDeal(seed + i, rowOf(i));
    pairs.Add(deal.pairDifference);
    alone.Add(deal.aloneDifference);
    breaches += deal.breaches;
    misses += deal.misses;
    for (const Game& game : deal.pairs)
      if (game.breaches > 0 && shown++ < kShownBreaches)
        std::printf("breach seed %" PRIu32 ": %s\n", game.seed, game.firstBreach.c_str());
  }
  const double cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  std::printf("%s\n", title.c_str());
  std::printf("games %" PRId64 " cpu_seconds %.3f\n",
              static_cast<std::int64_t>(deals) * (Deal::kPairTables + Deal::kAloneTables), cpuSeconds);
  PrintAlerts(services);
  std::printf("breaches %" PRId64 "\n", breaches);
  std::printf("misses %" PRId64 "\n", misses);
  auto printMean = [](const char* name, const DuplicateStatistics& d) {
    std::printf("%s %.3f ci95 %.3f %.3f\n", name, d.Mean(), d.Mean() - d.HalfWidth95(), d.Mean() + d.HalfWidth95());
  };
  printMean("duplicate_alone_mean", alone);
  printMean("duplicate_mean", pairs);
  return breaches == 0 ? 0 : 1;
}
