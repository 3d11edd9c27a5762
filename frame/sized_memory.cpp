/*
 * Puts a header with the byte count in front of each block and hands out the address just behind
 * the count; the other functions step back from that address to find the header again. A pointer
 * from elsewhere, malloc included, must not be passed in.
 */
#include "frame/sized_memory.h"

#include <cstdlib>
#include <cstring>

namespace {

// Each allocation carries its size in front of it.
struct Header {
  std::size_t size;
  std::max_align_t align;
};

Header* HeaderOf(void* memory) {
  return reinterpret_cast<Header*>(static_cast<char*>(memory) - offsetof(Header, align));
}

}  // namespace

void* AllocateSizedMemory(std::size_t bytes) {
  auto* h = static_cast<Header*>(std::calloc(1, sizeof(Header) + bytes));
  if (h == nullptr) return nullptr;
  h->size = bytes;
  return &h->align;
}

void* ResizeSizedMemory(void* memory, std::size_t bytes) {
  if (memory == nullptr) return AllocateSizedMemory(bytes);
  Header* old = HeaderOf(memory);
  // Read before realloc, which may free the old block.
  const std::size_t oldSize = old->size;
  auto* h = static_cast<Header*>(std::realloc(old, sizeof(Header) + bytes));
  if (h == nullptr) return nullptr;
  // realloc leaves added bytes undefined: growing from 10 to 16 clears bytes 10 to 15.
  if (bytes > oldSize) std::memset(reinterpret_cast<char*>(&h->align) + oldSize, 0, bytes - oldSize);
  h->size = bytes;
  return &h->align;
}

void FreeSizedMemory(void* memory) {
  if (memory != nullptr) std::free(HeaderOf(memory));
}

std::size_t SizedMemorySize(void* memory) { return memory == nullptr ? 0 : HeaderOf(memory)->size; }
