// The lines the benchmarks end with, for scripts: the alerts, the speed, the decision times, the breaches,
// the signature and the misses.
#pragma once

#include <cstdint>

#include "tools/benchlib/decision_times.h"
#include "tools/benchlib/self_play_services.h"

// "alerts <n>" and one "alert <text>" line per kept text.
void PrintAlerts(const SelfPlayServices& services);
// games_per_second, decision_p50_us, decision_p99_us, breaches, signature, misses.
void PrintBenchFigures(std::uint32_t games, double cpuSeconds, const DecisionTimes& times, std::int64_t breaches,
                       std::uint64_t signature, std::int64_t misses);
