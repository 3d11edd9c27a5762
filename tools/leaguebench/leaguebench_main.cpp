// leaguebench: builds a league of computer participants and changes its game days headless, printing
// how long the build and each day took and a signature of the standings and rows. The last lines are for
// scripts:
//   build_ms <x>
//   game_day_ms_p50 <x>
//   game_day_ms_max <x>
//   games_per_second <x>
//   self_check_faults <n>
//   misses <n>
//   signature <n>
//
//   leaguebench [--game skat|doko|schaf] [--players N] [--days D] [--games G] [--seed S] [--codes A,B,...]
#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "frame/services.h"
#include "tools/benchlib/bench_report.h"
#include "tools/leaguebench/league_bench.h"

namespace {

// Accepts the text only if all of it is a number from low to high: "15x" and an empty text fail.
// On failure value keeps what it had.
bool ParseNumber(const char* text, long low, long high, long& value) {
  char* end = nullptr;
  const long n = std::strtol(text, &end, 10);
  if (end == text || *end != 0 || n < low || n > high) return false;
  value = n;
  return true;
}

// Reads "22,7" as 22 and 7 by going on where strtol stopped. A code outside 1 to 255 ends the
// reading, with the codes before it left in the vector; an empty list also counts as failure.
bool ParseCodes(const char* text, std::vector<std::int16_t>& codes) {
  codes.clear();
  const char* p = text;
  while (*p != '\0') {
    char* end = nullptr;
    const long code = std::strtol(p, &end, 10);
    if (end == p || code < 1 || code > 255) return false;
    codes.push_back(static_cast<std::int16_t>(code));
    p = end;
    if (*p == ',') ++p;
  }
  return !codes.empty();
}

// Options come in pairs of name and value, so a name at the end without a value fails. When an
// option is given twice, the later value wins.
bool ParseOptions(int argc, char** argv, LeagueBenchOptions& o) {
  for (int i = 1; i < argc; ++i) {
    if (i + 1 >= argc) return false;
    const char* option = argv[i];
    const char* value = argv[++i];
    long n = 0;
    if (std::strcmp(option, "--game") == 0 && (std::strcmp(value, "skat") == 0 || std::strcmp(value, "doko") == 0 ||
                                               std::strcmp(value, "schaf") == 0)) {
      // The first letter tells doko from the others, the second schaf from skat: "sc" gives 2,
      // "sk" gives 0.
      o.game = value[0] == 'd' ? 1 : value[0] == 's' && value[1] == 'c' ? 2 : 0;
    } else if (std::strcmp(option, "--players") == 0 && ParseNumber(value, 3, 50, n)) {
      o.players = static_cast<std::int32_t>(n);
    } else if (std::strcmp(option, "--days") == 0 && ParseNumber(value, 0, 100000, n)) {
      o.days = static_cast<std::int32_t>(n);
    } else if (std::strcmp(option, "--games") == 0 && ParseNumber(value, 1, 1000, n)) {
      // The limit of 1000 checked above keeps the value within 16 bits.
      o.games = static_cast<std::int16_t>(n);
    } else if (std::strcmp(option, "--seed") == 0 && ParseNumber(value, 0, 0x7FFFFFFF, n)) {
      o.seed = static_cast<std::uint32_t>(n);
    } else if (std::strcmp(option, "--codes") != 0 || !ParseCodes(value, o.codes)) {
      // Reached by an unknown option and also by a known one with a bad value, since each
      // condition tests both. Valid codes need no branch of their own: ParseCodes has already
      // stored them while the condition was evaluated.
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  LeagueBenchOptions options;
  if (!ParseOptions(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: leaguebench [--game skat|doko|schaf] [--players N] [--days D] [--games G] [--seed S] "
                 "[--codes A,B,...]\n");
    return 2;
  }
  SelfPlayServices services;
  InstallServices(&services);
  const LeagueBenchResult r = RunLeagueBench(options, services);
  if (!r.ok) {
    std::fprintf(stderr, "leaguebench: the league could not be made\n");
    return 1;
  }
  // Sorted as a copy, so the result keeps its times in the order of the days.
  std::vector<double> days = r.dayMs;
  std::sort(days.begin(), days.end());
  // Takes the lower middle value when the count is even: of four days the one at index 1, of five
  // the one at index 2. Without days both figures are 0.
  const double p50 = days.empty() ? 0.0 : days[(days.size() - 1) / 2];
  const double max = days.empty() ? 0.0 : days.back();
  std::printf("participants %d\nrows %d\nleague_days %d\ndays_changed %zu\ngames %" PRId64 "\n", options.players,
              r.rows, r.leagueDays, r.dayMs.size(), r.games);
  PrintAlerts(services);
  std::printf("faults %" PRId64 "\n", r.faults);
  std::printf("build_ms %.1f\n", r.buildMs);
  std::printf("game_day_ms_p50 %.1f\n", p50);
  std::printf("game_day_ms_max %.1f\n", max);
  // With --days 0 no time is measured, and the test avoids a division by zero.
  std::printf("games_per_second %.0f\n", r.gameSeconds > 0 ? static_cast<double>(r.games) / r.gameSeconds : 0.0);
  std::printf("self_check_faults %" PRId64 "\n", r.selfCheckFaults);
  std::printf("misses %" PRId64 "\n", r.misses);
  std::printf("signature %" PRIu64 "\n", r.signature);
  // The exit code tells only that the league ran; scripts have to read faults and misses from the
  // printed lines.
  return 0;
}
