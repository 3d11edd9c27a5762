/*
 * Answers the frame's calls for text, message boxes and memory from state that a test sets and
 * reads. Scripted answers and the allocation countdown steer the results; the recorded alerts and
 * the live count show what happened.
 */
#include "tests/support/fake_services.h"

#include "frame/charset.h"
#include "frame/frame_values.h"
#include "frame/sized_memory.h"
#include "resources/string_table.h"

// The text of the interface in force: the English program's table when EnglishInterface is set.
std::string FakeServices::LoadResourceString(int id) {
  return Utf8ToCp1252(StringTableText(id, EnglishInterface));
}

AlertResult FakeServices::ShowAlert(const AlertRequest& request) {
  alerts.push_back(request);
  if (!alertAnswers.empty()) {
    const AlertResult r = alertAnswers.front();
    alertAnswers.pop_front();
    return r;
  }
  return request.buttons == AlertButtons::YesNoCancel ? AlertResult::Yes : AlertResult::Ok;
}

void* FakeServices::AllocateMemory(std::size_t bytes) {
  if (failAllocationsAfter == 0) return nullptr;
  // Only a positive count runs down: with 2, two allocations pass and the third finds 0 and gets
  // null, while -1 stays as it is and sets no limit.
  if (failAllocationsAfter > 0) --failAllocationsAfter;
  void* memory = AllocateSizedMemory(bytes);
  if (memory != nullptr) ++liveAllocations;
  return memory;
}

void* FakeServices::ResizeMemory(void* memory, std::size_t bytes) {
  if (failAllocationsAfter == 0) return nullptr;
  // A null block counts as a new allocation; resizing an existing one touches neither the
  // countdown nor liveAllocations.
  if (memory == nullptr) return AllocateMemory(bytes);
  return ResizeSizedMemory(memory, bytes);
}

void FakeServices::FreeMemory(void* memory) {
  if (memory == nullptr) return;
  --liveAllocations;
  FreeSizedMemory(memory);
}

std::size_t FakeServices::MemorySize(void* memory) { return SizedMemorySize(memory); }

void FakeServices::Reset() {
  random.Seed(1);
  clockMs = 1000;
  autoAdvanceMs = 1;
  beeps = 0;
  quitRequested = false;
  alerts.clear();
  faults.clear();
  alertAnswers.clear();
  failAllocationsAfter = -1;
}
