// schafbench: plays seeded Schafkopf deals headless at a table of four and prints figures: games per second
// on one core, the time of one card decision, how the games went, the rule breaches found (must be 0), the
// seats the engine played no card for (misses, must be 0) and the run's signature. The last lines are for
// scripts:
//   games_per_second <x>
//   decision_p50_us <x>
//   decision_p99_us <x>
//   breaches <n>
//   signature <n>
//   misses <n>
//
//   schafbench [--games N] [--seed S] [--codes A,B,C,D] [--rules ROW|all] [--hints] [--reasons]
// plays the games of the seeds S, S+1, ..., S+N-1 (default 10000 games from seed 1, codes 7,6,7,7, the rule
// row "standard"; "all" takes the rows in turn). A code is a player code, `random` (passes unless a rule
// makes it play, never doubles, plays a random allowed card) or, for seat 0, `human` (a scripted human
// answering with the engine's suggestions and playing random allowed cards through the human's entries;
// with --hints it asks for the hint before each card). --reasons lists how often the engine's seats played
// each reason code per game kind.
//
//   schafbench --duplicate A,B [--games N] [--seed S] [--rules ROW|all]
// plays each deal at the tables of SchafDuplicateMatch and ends with the booked points per seat and game of
// A over B and their 95% interval over the deals:
//   duplicate_alone_mean <x> ci95 <lo> <hi>
//   duplicate_mean <x> ci95 <lo> <hi>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <string>

#include "frame/services.h"
#include "tools/benchlib/bench_report.h"
#include "tools/benchlib/four_player_bench.h"
#include "tools/schafbench/schaf_duplicate.h"
#include "tools/schafbench/schaf_rule_rows.h"
#include "tools/schafbench/schaf_self_play.h"

namespace {

constexpr int kShownBreaches = 10;

const FourPlayerBenchGame kSchaf{"schafbench", kSchafRandomPlayer, kSchafScriptedHuman, kSchafRuleRows,
                                 [](int row) { return kSchafRuleTable[row].name; }, FindSchafRuleRow};

// The kind of a game by its kind word (and the rule row for the games everybody passed).
std::string KindName(std::int32_t kind, int ruleRow) {
  if ((kind & 0x8000) != 0) return kSchafRuleTable[ruleRow % kSchafRuleRows].allPassMode == 3 ? "leaster" : "ramsch";
  std::string name;
  switch (kind & 0x23FFF) {
    case 0:
      return "passed";
    case 1:
      name = "rufspiel";
      break;
    case 2:
      name = "reines-farbsolo";
      break;
    case 4:
      name = "farbsolo";
      break;
    case 8:
      name = "wenz";
      break;
    case 16:
      name = "geier";
      break;
    case 32:
      name = "wenz-farbe";
      break;
    case 64:
      name = "geier-farbe";
      break;
    case 128:
      name = "betteln";
      break;
    case 256:
      name = "bube-koenig";
      break;
    case 512:
      name = "dame-bube";
      break;
    case 1024:
      name = "bube-dame";
      break;
    case 2048:
      name = "koenig";
      break;
    case 4096:
      name = "dame-bube-koenig";
      break;
    case 0x2000:
      name = "hochzeit";
      break;
    case 0x20000:
      name = "sie";
      break;
    default:
      name = "kind_" + std::to_string(kind & 0x23FFF);
      break;
  }
  if ((kind & 0x10000) != 0) name += "-tout";
  return name;
}

struct KindFigures {
  std::int64_t games = 0;
  std::int64_t declarerWins = 0;
};

int RunSelfPlay(const FourPlayerBenchOptions& options, SelfPlayServices& services) {
  SteadyDecisionClock clock;
  SchafSelfPlay selfPlay(services, options.codes, &clock);
  if (!selfPlay.Ready()) {
    std::fprintf(stderr, "schafbench: the table could not be set up\n");
    return 1;
  }
  selfPlay.AskHints(options.hints);
  std::map<std::string, KindFigures> kinds;
  // Games that the play turned into another kind (a Rufspiel whose caller held the called As, a Hochzeit
  // without a partner), by the settled and the final kind.
  std::map<std::string, KindFigures> turned;
  std::int64_t breaches = 0;
  std::int64_t misses = 0;
  std::int64_t cards = 0;
  std::int64_t doublings = 0;
  std::int64_t passedDeals = 0;
  std::int64_t stopped = 0;
  int shown = 0;
  // Games per second are counted in the process's own CPU time: one core, whatever else the machine runs.
  const std::clock_t cpuStart = std::clock();
  const auto start = std::chrono::steady_clock::now();
  for (std::uint32_t i = 0; i < options.games; ++i) {
    const SchafSelfPlayGame game = selfPlay.PlayGame(options.seed + i, RuleRowOfGame(kSchaf, options, i));
    KindFigures& figures = kinds[game.stopped ? "stopped" : KindName(game.kind, game.ruleRow)];
    ++figures.games;
    if (game.declarerWon) ++figures.declarerWins;
    if (!game.stopped && game.settledKind != game.kind) {
      KindFigures& change = turned[KindName(game.settledKind, game.ruleRow) + " " + KindName(game.kind, game.ruleRow)];
      ++change.games;
      if (game.declarerWon) ++change.declarerWins;
    }
    cards += game.cards;
    breaches += game.breaches;
    misses += game.misses;
    doublings += game.doublings;
    passedDeals += game.passedDeals;
    stopped += game.stopped ? 1 : 0;
    if (game.breaches > 0 && shown++ < kShownBreaches) PrintBreach(kSchaf, game.seed, game.ruleRow, game.firstBreach);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;

  PrintRunLines(kSchaf, options, cards, selfPlay.Times().Count(), seconds, cpuSeconds);
  for (const auto& [name, figures] : kinds)
    std::printf("kind %s %" PRId64 " declarer_wins %" PRId64 "\n", name.c_str(), figures.games, figures.declarerWins);
  for (const auto& [names, figures] : turned)
    std::printf("turned %s %" PRId64 " declarer_wins %" PRId64 "\n", names.c_str(), figures.games, figures.declarerWins);
  std::printf("passed_deals %" PRId64 " stopped_seeds %" PRId64 "\n", passedDeals, stopped);
  std::printf("doublings %" PRId64 "\n", doublings);
  PrintAlerts(services);
  if (options.reasons) {
    const int row = options.ruleRow == kAllRuleRows ? 1 : options.ruleRow;
    PrintReasons(selfPlay.Reasons(), [row](std::int32_t kind) { return KindName(kind, row); });
  }
  PrintBenchFigures(options.games, cpuSeconds, selfPlay.Times(), breaches, selfPlay.Signature(), misses);
  return breaches == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  return RunFourPlayerBench<SchafSelfPlay, SchafSelfPlayGame>(argc, argv, kSchaf, {.codes = {7, 6, 7, 7}}, RunSelfPlay);
}
