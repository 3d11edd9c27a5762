// The frame's services for headless self-play: a seeded generator, a clock that only moves when read, the
// program's own string table, and message boxes that are recorded and counted instead of shown. A fault or
// alert raised while the computer seats play is a finding of the run, never a window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/random.h"
#include "frame/services.h"

class SelfPlayServices : public FrameServices {
 public:
  int RandomNumber() override { return random.Next(); }
  void RandomNumbers(int* numbers, int count) override { random.Fill(numbers, count); }
  void SeedRandom(std::uint32_t seed) override { random.Seed(seed); }
  std::uint32_t Milliseconds() override { return clockMs++; }
  void Beep() override { ++beeps; }
  std::string LoadResourceString(int id) override;
  AlertResult ShowAlert(const AlertRequest& request) override;
  void ReportFault(const std::string& text) override { ++faults; }
  void RequestQuit() override { quitRequested = true; }
  bool IsQuitRequested() override { return quitRequested; }
  void* AllocateMemory(std::size_t bytes) override;
  void* ResizeMemory(void* memory, std::size_t bytes) override;
  void FreeMemory(void* memory) override;
  std::size_t MemorySize(void* memory) override;

  // The texts of the first alerts, for the report; every alert is counted.
  static constexpr std::size_t kKeptAlertTexts = 8;

  RandomGenerator random{1};
  std::uint32_t clockMs = 1000;
  int beeps = 0;
  bool quitRequested = false;
  std::int64_t alerts = 0;
  std::int64_t faults = 0;
  std::vector<std::string> alertTexts;
};
