// What the four-player benchmarks (dokobench, schafbench) share around their games: the program's command
// line and its runs, the lines that say what a run played, and the reasons per kind.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "tools/benchlib/four_player_duplicate.h"
#include "tools/benchlib/self_play_services.h"

// The game a benchmark plays, as its command line and its lines name it.
struct FourPlayerBenchGame {
  const char* program = "";
  // The seat players that are no engine code.
  std::int16_t randomPlayer = -1;
  std::int16_t scriptedHuman = -2;
  // The rule rows: how many, the name of one, the row of a name (-1 for none).
  int ruleRows = 1;
  std::function<const char*(int row)> rowName;
  std::function<int(const char* name)> findRow;
};

// --rules all: the rows in turn.
constexpr int kAllRuleRows = -1;

struct FourPlayerBenchOptions {
  std::uint32_t games = 10000;
  std::uint32_t seed = 1;
  std::int16_t codes[4] = {};
  int ruleRow = 0;
  bool hints = false;
  bool reasons = false;
  bool duplicate = false;
  std::int16_t duplicateCodes[2] = {};
};

//   [--games N] [--seed S] [--codes A,B,C,D] [--rules ROW|all] [--hints] [--reasons] [--duplicate A,B]
// False for any other word, a missing or bad value, or no games.
bool ParseFourPlayerBenchOptions(int argc, char** argv, const FourPlayerBenchGame& game,
                                 FourPlayerBenchOptions& options);
// The rule row of the run's game i.
int RuleRowOfGame(const FourPlayerBenchGame& game, const FourPlayerBenchOptions& options, std::uint32_t i);
// "all" or the row's name.
std::string RulesText(const FourPlayerBenchGame& game, const FourPlayerBenchOptions& options);
// A seat player as the command line gives it: the code, "random" or "human".
std::string SeatPlayerText(const FourPlayerBenchGame& game, std::int16_t code);

// A game's breach: "breach seed <seed> rules <row>: <what>".
void PrintBreach(const FourPlayerBenchGame& game, std::uint32_t seed, int ruleRow, const std::string& breach);
// The run's first lines: "games ... seeds ... codes ... rules ...[ hints]" and "cards ... decisions ...
// seconds ... cpu_seconds ...".
void PrintRunLines(const FourPlayerBenchGame& game, const FourPlayerBenchOptions& options, std::int64_t cards,
                   std::int64_t decisions, double seconds, double cpuSeconds);
// How often the engine's seats played each reason code, one line per kind word: "reasons <kind>: r=n ...".
void PrintReasons(const std::map<std::int32_t, std::array<std::int64_t, 256>>& reasons,
                  const std::function<std::string(std::int32_t kind)>& kindName);
// The two lines of the usage on the error stream.
void PrintFourPlayerBenchUsage(const FourPlayerBenchGame& game);
// "duplicate deals N seeds a..b A <a> B <b> rules <rows>".
std::string DuplicateTitle(const FourPlayerBenchGame& game, const FourPlayerBenchOptions& options);

// A four-player benchmark's program: the command line read over the game's default options (the usage and
// 2 when it is wrong), the self-play's services installed, then the duplicate deals of SelfPlay's tables
// (Game what they play) or the game's own self-play run.
template <class SelfPlay, class Game>
int RunFourPlayerBench(int argc, char** argv, const FourPlayerBenchGame& game, FourPlayerBenchOptions options,
                       int (*runSelfPlay)(const FourPlayerBenchOptions& options, SelfPlayServices& services)) {
  if (!ParseFourPlayerBenchOptions(argc, argv, game, options)) {
    PrintFourPlayerBenchUsage(game);
    return 2;
  }
  SelfPlayServices services;
  InstallServices(&services);
  if (!options.duplicate) return runSelfPlay(options, services);
  return RunFourPlayerDuplicate<SelfPlay, Game>(
      game.program, services, options.duplicateCodes[0], options.duplicateCodes[1], options.games, options.seed,
      [&](std::uint32_t i) { return RuleRowOfGame(game, options, i); }, DuplicateTitle(game, options));
}
