// Frame services for tests: a seeded generator, a clock that the test moves (and that moves a little by
// itself on every reading, so busy waits end), the real string table (the English one while
// EnglishInterface is set), recorded message boxes with scripted answers, and memory that can be made to
// fail.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "frame/random.h"
#include "frame/services.h"

class FakeServices : public FrameServices {
 public:
  int RandomNumber() override { return random.Next(); }
  void SeedRandom(std::uint32_t seed) override { random.Seed(seed); }
  std::uint32_t Milliseconds() override {
    const std::uint32_t now = clockMs;
    clockMs += autoAdvanceMs;
    return now;
  }
  void Beep() override { ++beeps; }
  std::string LoadResourceString(int id) override;
  AlertResult ShowAlert(const AlertRequest& request) override;
  void ReportFault(const std::string& text) override { faults.push_back(text); }
  void RequestQuit() override { quitRequested = true; }
  bool IsQuitRequested() override { return quitRequested; }
  void* AllocateMemory(std::size_t bytes) override;
  void* ResizeMemory(void* memory, std::size_t bytes) override;
  void FreeMemory(void* memory) override;
  std::size_t MemorySize(void* memory) override;

  // Puts everything back as a new fake has it (called before every test).
  void Reset();

  RandomGenerator random{1};
  std::uint32_t clockMs = 1000;
  std::uint32_t autoAdvanceMs = 1;
  int beeps = 0;
  bool quitRequested = false;
  std::vector<AlertRequest> alerts;        // every box shown, in order
  std::vector<std::string> faults;         // every fault reported, in order
  std::deque<AlertResult> alertAnswers;    // answers for the next boxes; Ok (or Yes) when empty
  int failAllocationsAfter = -1;           // >= 0: that many allocations succeed, then all fail
  int liveAllocations = 0;
};

// The fake installed for every test (tests/test_main.cpp).
FakeServices& TestServices();
