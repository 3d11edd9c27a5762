// A headless league of computer participants: the pairings are built, the session started, and the game
// days changed one after another by the session command for the next game day, as a participant would
// ask for it. Every pairing of a day is simulated with the computer players; the run is folded into a
// signature of its standings and rows.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/benchlib/self_play_services.h"

struct LeagueBenchOptions {
  std::int32_t game = 0;  // 0 Skat, 1 Doppelkopf, 2 Schafkopf
  std::int32_t players = 50;
  std::int32_t days = 1;          // game days changed (at most the league's)
  std::int16_t games = 15;        // games per pairing
  std::uint32_t seed = 1;
  std::vector<std::int16_t> codes;  // the computer participants' codes in turn; empty: drawn by the masks
};

struct LeagueBenchResult {
  double buildMs = 0;             // building the rows and starting the session
  std::int32_t rows = 0;
  std::int32_t leagueDays = 0;
  std::vector<double> dayMs;      // each game-day change
  std::int64_t games = 0;         // games simulated
  double gameSeconds = 0;         // CPU time of the day changes
  std::int64_t misses = 0;        // seats whose player gave no card
  std::int64_t alerts = 0;
  std::int64_t faults = 0;
  std::int64_t selfCheckFaults = 0;  // games of four that broke a rule of their game
  std::uint64_t signature = 0;
  bool ok = false;
};

// The services must be installed before and stay for the whole run.
LeagueBenchResult RunLeagueBench(const LeagueBenchOptions& options, SelfPlayServices& services);
