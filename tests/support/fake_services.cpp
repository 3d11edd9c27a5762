#include "tests/support/fake_services.h"

#include <cstdlib>
#include <cstring>

#include "frame/charset.h"
#include "resources/string_table.h"

namespace {
// Each allocation carries its size in front of it, as the system's memory objects do.
struct Header {
  std::size_t size;
  std::max_align_t align;
};
Header* HeaderOf(void* memory) {
  return reinterpret_cast<Header*>(static_cast<char*>(memory) - offsetof(Header, align));
}
}  // namespace

std::string FakeServices::LoadResourceString(int id) {
  for (int i = 0; i < kStringTableSize; ++i)
    if (kStringTable[i].id == id) return Utf8ToCp1252(kStringTable[i].text);
  return {};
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
  if (failAllocationsAfter > 0) --failAllocationsAfter;
  auto* h = static_cast<Header*>(std::calloc(1, sizeof(Header) + bytes));
  if (h == nullptr) return nullptr;
  h->size = bytes;
  ++liveAllocations;
  return &h->align;
}

void* FakeServices::ResizeMemory(void* memory, std::size_t bytes) {
  if (failAllocationsAfter == 0) return nullptr;
  Header* old = HeaderOf(memory);
  const std::size_t oldSize = old->size;
  auto* h = static_cast<Header*>(std::realloc(old, sizeof(Header) + bytes));
  if (h == nullptr) return nullptr;
  if (bytes > oldSize) std::memset(reinterpret_cast<char*>(&h->align) + oldSize, 0, bytes - oldSize);
  h->size = bytes;
  return &h->align;
}

void FakeServices::FreeMemory(void* memory) {
  if (memory == nullptr) return;
  --liveAllocations;
  std::free(HeaderOf(memory));
}

std::size_t FakeServices::MemorySize(void* memory) { return HeaderOf(memory)->size; }

void FakeServices::Reset() {
  random.Seed(1);
  clockMs = 1000;
  autoAdvanceMs = 1;
  beeps = 0;
  quitRequested = false;
  alerts.clear();
  alertAnswers.clear();
  failAllocationsAfter = -1;
}
