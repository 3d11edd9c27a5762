/*
 * Reads a four-player benchmark's command line into options and prints the lines that describe its
 * run. The game description supplies the rule rows and the codes of the seats without an engine,
 * so parsing and printing name them alike. The chosen row stays in the options, where kAllRuleRows
 * means no single row; RuleRowOfGame turns it into an actual row for a game's index.
 */
#include "tools/benchlib/four_player_bench.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "tools/benchlib/bench_options.h"

// Options are written as they are read, so a refusal at a later word leaves the earlier ones
// changed; RunFourPlayerBench stops with the usage then. An option given twice keeps its last
// value.
bool ParseFourPlayerBenchOptions(int argc, char** argv, const FourPlayerBenchGame& game,
                                 FourPlayerBenchOptions& options) {
  for (int i = 1; i < argc; ++i) {
    // A value option that stands last matches no branch and ends in the final refusal, so argv is
    // not read past its words.
    const bool hasValue = i + 1 < argc;
    if (std::strcmp(argv[i], "--games") == 0 && hasValue) {
      if (!ParseBenchNumber(argv[++i], options.games) || options.games == 0) return false;
    } else if (std::strcmp(argv[i], "--seed") == 0 && hasValue) {
      if (!ParseBenchNumber(argv[++i], options.seed)) return false;
    } else if (std::strcmp(argv[i], "--codes") == 0 && hasValue) {
      if (!ParseSeatCodes(argv[++i], options.codes, 4, true, game.randomPlayer, game.scriptedHuman)) return false;
    } else if (std::strcmp(argv[i], "--duplicate") == 0 && hasValue) {
      // Both codes stand for engine or random players; `human` is refused here, unlike at the
      // first seat of --codes.
      if (!ParseSeatCodes(argv[++i], options.duplicateCodes, 2, false, game.randomPlayer, game.scriptedHuman))
        return false;
      options.duplicate = true;
    } else if (std::strcmp(argv[i], "--rules") == 0 && hasValue) {
      const char* row = argv[++i];
      const bool all = std::strcmp(row, "all") == 0;
      options.ruleRow = all ? kAllRuleRows : game.findRow(row);
      // findRow gives -1 for an unknown name, the same value as kAllRuleRows, so only the word
      // itself tells whether -1 is accepted.
      if (options.ruleRow == -1 && !all) return false;
    } else if (std::strcmp(argv[i], "--hints") == 0) {
      options.hints = true;
    } else if (std::strcmp(argv[i], "--reasons") == 0) {
      options.reasons = true;
    } else {
      return false;
    }
  }
  return true;
}

int RuleRowOfGame(const FourPlayerBenchGame& game, const FourPlayerBenchOptions& options, std::uint32_t i) {
  // With 3 rows, game 4 plays row 1. The remainder is taken unsigned, so an index beyond the int
  // range still gives a valid row; ruleRows must not be 0.
  return options.ruleRow == kAllRuleRows ? static_cast<int>(i % static_cast<std::uint32_t>(game.ruleRows))
                                         : options.ruleRow;
}

std::string RulesText(const FourPlayerBenchGame& game, const FourPlayerBenchOptions& options) {
  // rowName is asked only for a single row, since kAllRuleRows is -1 and no index.
  return options.ruleRow == kAllRuleRows ? "all" : game.rowName(options.ruleRow);
}

std::string SeatPlayerText(const FourPlayerBenchGame& game, std::int16_t code) {
  // The two special codes are tested before the number is written, so they come out as the words
  // ParseSeatCodes reads.
  if (code == game.randomPlayer) return "random";
  if (code == game.scriptedHuman) return "human";
  return std::to_string(code);
}

void PrintBreach(const FourPlayerBenchGame& game, std::uint32_t seed, int ruleRow, const std::string& breach) {
  std::printf("breach seed %" PRIu32 " rules %s: %s\n", seed, game.rowName(ruleRow), breach.c_str());
}

void PrintRunLines(const FourPlayerBenchGame& game, const FourPlayerBenchOptions& options, std::int64_t cards,
                   std::int64_t decisions, double seconds, double cpuSeconds) {
  // The last seed is inclusive: seed 5 with 3 games prints 5..7. It is computed in 32 bits and
  // wraps beyond their range.
  std::printf("games %" PRIu32 " seeds %" PRIu32 "..%" PRIu32 " codes %s,%s,%s,%s rules %s%s\n", options.games,
              options.seed, options.seed + options.games - 1, SeatPlayerText(game, options.codes[0]).c_str(),
              SeatPlayerText(game, options.codes[1]).c_str(), SeatPlayerText(game, options.codes[2]).c_str(),
              SeatPlayerText(game, options.codes[3]).c_str(), RulesText(game, options).c_str(),
              options.hints ? " hints" : "");
  std::printf("cards %" PRId64 " decisions %" PRId64 " seconds %.3f cpu_seconds %.3f\n", cards, decisions, seconds,
              cpuSeconds);
}

void PrintReasons(const std::map<std::int32_t, std::array<std::int64_t, 256>>& reasons,
                  const std::function<std::string(std::int32_t kind)>& kindName) {
  // The map runs through its kinds in ascending order, so the lines of two runs can be compared;
  // reasons that did not occur are left out.
  for (const auto& [kind, counts] : reasons) {
    std::printf("reasons %s:", kindName(kind).c_str());
    for (int reason = 0; reason < 256; ++reason)
      if (counts[reason] != 0) std::printf(" %d=%" PRId64, reason, counts[reason]);
    std::printf("\n");
  }
}

std::string DuplicateTitle(const FourPlayerBenchGame& game, const FourPlayerBenchOptions& options) {
  return "duplicate deals " + std::to_string(options.games) + " seeds " + std::to_string(options.seed) + ".." +
         std::to_string(options.seed + options.games - 1) + " A " + SeatPlayerText(game, options.duplicateCodes[0]) +
         " B " + SeatPlayerText(game, options.duplicateCodes[1]) + " rules " + RulesText(game, options);
}

void PrintFourPlayerBenchUsage(const FourPlayerBenchGame& game) {
  std::fprintf(stderr,
               "usage: %s [--games N] [--seed S] [--codes A,B,C,D] [--rules ROW|all] [--hints] [--reasons]\n"
               "       %s --duplicate A,B [--games N] [--seed S] [--rules ROW|all]\n",
               game.program, game.program);
}
