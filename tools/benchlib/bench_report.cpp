/*
 * Prints a benchmark's closing figures to standard output, each line starting with a fixed word by
 * which a script can find it.
 */
#include "tools/benchlib/bench_report.h"

#include <cinttypes>
#include <cstdio>

void PrintAlerts(const SelfPlayServices& services) {
  std::printf("alerts %" PRId64 "\n", services.alerts);
  for (const std::string& text : services.alertTexts) std::printf("alert %s\n", text.c_str());
}

void PrintBenchFigures(std::uint32_t games, double cpuSeconds, const DecisionTimes& times, std::int64_t breaches,
                       std::uint64_t signature, std::int64_t misses) {
  // A run too short for the clock to measure has zero CPU seconds and prints 0 instead of dividing
  // by it.
  std::printf("games_per_second %.0f\n", cpuSeconds > 0 ? games / cpuSeconds : 0.0);
  std::printf("decision_p50_us %.2f\n", times.PercentileMicroseconds(0.5));
  std::printf("decision_p99_us %.2f\n", times.PercentileMicroseconds(0.99));
  std::printf("breaches %" PRId64 "\n", breaches);
  std::printf("signature %" PRIu64 "\n", signature);
  std::printf("misses %" PRId64 "\n", misses);
}
