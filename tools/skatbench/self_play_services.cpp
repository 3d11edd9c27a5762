/*
 * Answers service calls without a user: strings come from a table, alerts are counted and answered
 * at once, and memory blocks sit on the C heap behind a header that records their size.
 */
#include "tools/skatbench/self_play_services.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "frame/charset.h"
#include "resources/string_table.h"

namespace {

// Each allocation carries its size in front of it, as the system's memory objects do.
struct Header {
  std::size_t size;
  // The caller's bytes start at this member, which keeps them aligned for any standard scalar
  // type.
  std::max_align_t align;
};

Header* HeaderOf(void* memory) {
  return reinterpret_cast<Header*>(static_cast<char*>(memory) - offsetof(Header, align));
}

}  // namespace

std::string SelfPlayServices::LoadResourceString(int id) {
  for (int i = 0; i < kStringTableSize; ++i)
    if (kStringTable[i].id == id) return Utf8ToCp1252(kStringTable[i].text);
  return {};
}

AlertResult SelfPlayServices::ShowAlert(const AlertRequest& request) {
  ++alerts;
  // Later alerts still raise the count, but their texts are dropped once the limit is reached.
  if (alertTexts.size() < kKeptAlertTexts) alertTexts.push_back(request.title + ": " + request.text);
  return request.buttons == AlertButtons::YesNoCancel ? AlertResult::Yes : AlertResult::Ok;
}

void* SelfPlayServices::AllocateMemory(std::size_t bytes) {
  auto* h = static_cast<Header*>(std::calloc(1, sizeof(Header) + bytes));
  if (h == nullptr) return nullptr;
  h->size = bytes;
  return &h->align;
}

void* SelfPlayServices::ResizeMemory(void* memory, std::size_t bytes) {
  if (memory == nullptr) return AllocateMemory(bytes);
  Header* old = HeaderOf(memory);
  // Read before realloc, which may release the old header; growing from 10 to 16 bytes then zeroes
  // bytes 10 to 15.
  const std::size_t oldSize = old->size;
  auto* h = static_cast<Header*>(std::realloc(old, sizeof(Header) + bytes));
  // The old block stays valid and keeps its recorded size.
  if (h == nullptr) return nullptr;
  if (bytes > oldSize) std::memset(reinterpret_cast<char*>(&h->align) + oldSize, 0, bytes - oldSize);
  h->size = bytes;
  return &h->align;
}

void SelfPlayServices::FreeMemory(void* memory) {
  if (memory != nullptr) std::free(HeaderOf(memory));
}

std::size_t SelfPlayServices::MemorySize(void* memory) {
  return memory == nullptr ? 0 : HeaderOf(memory)->size;
}
