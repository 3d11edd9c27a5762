// dokobench: plays seeded Doppelkopf deals headless at a table of four and prints figures: games per second
// on one core, the time of one card decision, how the games went, the rule breaches found (must be 0), the
// seats the engine played no card for (misses, must be 0) and the run's signature. The last lines are for
// scripts:
//   games_per_second <x>
//   decision_p50_us <x>
//   decision_p99_us <x>
//   poll_p99_us <x>       (one poll of the computer seats' announcements)
//   breaches <n>
//   signature <n>
//   misses <n>
//
//   dokobench [--games N] [--seed S] [--codes A,B,C,D] [--rules ROW|all] [--hints] [--reasons]
// plays the deals of the seeds S, S+1, ..., S+N-1 (default 10000 deals from seed 1, codes 22,22,21,22,
// the rule row "standard"; "all" takes the rows in turn). A code is a player code, `random` (a random legal
// card) or, for seat 0, `human` (a scripted human playing random legal cards through the human's entry;
// with --hints it asks for the hint before each card). --reasons lists how often the engine's seats played
// each reason code per game kind.
//
//   dokobench --duplicate A,B [--games N] [--seed S] [--rules ROW|all]
// plays each deal at the tables of DokoDuplicateMatch and ends with the booked points per seat and game of
// A over B and their 95% interval over the deals (pairs of A at seats 0 and 2, then 1 and 3):
//   duplicate_alone_mean <x> ci95 <lo> <hi>
//   duplicate_mean <x> ci95 <lo> <hi>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <string>

#include "frame/services.h"
#include "players/doko/doko_engine.h"
#include "tools/benchlib/bench_report.h"
#include "tools/benchlib/four_player_bench.h"
#include "tools/dokobench/doko_duplicate.h"
#include "tools/dokobench/doko_rule_rows.h"
#include "tools/dokobench/doko_self_play.h"

namespace {

constexpr int kShownBreaches = 10;

const FourPlayerBenchGame kDoko{"dokobench", kRandomPlayer, kScriptedHuman, kDokoRuleRows,
                                [](int row) { return kDokoRuleTable[row].name; }, FindDokoRuleRow};

std::string KindName(std::int32_t kind) {
  // The kind without the soloist's lead (0x4000) and the poverty mark (0x8000).
  if ((kind & 0x10000) != 0) return "geschmissen";
  if ((kind & 0x3FFF) == 0) return (kind & 0x8000) != 0 ? "ungespielt" : "kind_" + std::to_string(kind);
  switch (kind & 0x3FFF) {
    case 1:
      return "normal";
    case 2:
      return "reines_farbsolo";
    case 4:
      return "farbsolo";
    case 8:
      return "bubensolo";
    case 16:
      return "damensolo";
    case 32:
      return "farb_bubensolo";
    case 64:
      return "farb_damensolo";
    case 128:
      return "fleischlos";
    case 256:
      return "buben_koenig_solo";
    case 512:
      return "damen_buben_solo";
    case 1024:
      return "buben_damen_solo";
    case 2048:
      return "koenigsolo";
    case 4096:
      return "dame_bube_koenig_solo";
    case 0x2000:
      return "hochzeit";
    default:
      return "kind_" + std::to_string(kind);
  }
}

int RunSelfPlay(const FourPlayerBenchOptions& options, SelfPlayServices& services) {
  SteadyDecisionClock clock;
  DokoSelfPlay selfPlay(services, options.codes, &clock);
  if (!selfPlay.Ready()) {
    std::fprintf(stderr, "dokobench: the table could not be set up\n");
    return 1;
  }
  selfPlay.AskHints(options.hints);
  std::map<std::string, std::int64_t> kinds;
  std::int64_t perLevel[8] = {};
  std::int64_t reWins = 0;
  std::int64_t breaches = 0;
  std::int64_t misses = 0;
  std::int64_t cards = 0;
  std::int64_t announcements = 0;
  int shown = 0;
  // Games per second are counted in the process's own CPU time: one core, whatever else the machine runs.
  const std::clock_t cpuStart = std::clock();
  const auto start = std::chrono::steady_clock::now();
  for (std::uint32_t i = 0; i < options.games; ++i) {
    const DokoSelfPlayGame game = selfPlay.PlayGame(options.seed + i, RuleRowOfGame(kDoko, options, i));
    ++kinds[std::string(game.reservation) + " " + KindName(game.kind)];
    for (int level = 0; level < 8; ++level) perLevel[level] += game.announcementsPerLevel[level];
    if (game.reWon) ++reWins;
    cards += game.cards;
    breaches += game.breaches;
    misses += game.misses;
    announcements += game.announcements;
    if (game.breaches > 0 && shown++ < kShownBreaches) PrintBreach(kDoko, game.seed, game.ruleRow, game.firstBreach);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;

  PrintRunLines(kDoko, options, cards, selfPlay.Times().Count(), seconds, cpuSeconds);
  // The kinds played, by how the questions ended.
  for (const auto& [name, count] : kinds) std::printf("reservation %s %" PRId64 "\n", name.c_str(), count);
  std::printf("re_wins %" PRId64 "\n", reWins);
  std::printf("announcements %" PRId64 "\n", announcements);
  static const char* const kLevelNames[8] = {"kontra", "re", "keine90", "keine60", "keine30", "schwarz", "sau",
                                             "supersau"};
  for (int level = 0; level < 8; ++level)
    std::printf("announced %s %" PRId64 "\n", kLevelNames[level], perLevel[level]);
  PrintAlerts(services);
  if (options.reasons) PrintReasons(selfPlay.Reasons(), KindName);
  if (const auto* engine = dynamic_cast<const DokoEngine*>(selfPlay.Table().Engine()))
    std::printf("refused %" PRId64 "\n", engine->refusedCards);
  std::printf("polls %" PRId64 "\n", selfPlay.PollTimes().Count());
  std::printf("poll_p99_us %.2f\n", selfPlay.PollTimes().PercentileMicroseconds(0.99));
  PrintBenchFigures(options.games, cpuSeconds, selfPlay.Times(), breaches, selfPlay.Signature(), misses);
  return breaches == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  return RunFourPlayerBench<DokoSelfPlay, DokoSelfPlayGame>(argc, argv, kDoko, {.codes = {22, 22, 21, 22}},
                                                            RunSelfPlay);
}
