/*
 * Hands out memory blocks and records each pointer in one static table. Resizing, measuring and
 * freeing look the pointer up there first and refuse, with a beep, one the table does not hold.
 * The memory itself comes from Services(); the table adds the slots and the error code that
 * allocation and resizing set. After a resize callers must go on with the returned pointer, since
 * that is the one the slot then holds.
 */
#include "frame/blocks.h"

#include <array>
#include <cstring>

#include "frame/services.h"
#include "frame/strings.h"

namespace {

struct BlockTable {
  std::array<void*, kBlockSlots> slots{};
  int used = 0;  // highest used slot + 1
  std::int16_t lastError = 0;
};

BlockTable& Table() {
  static BlockTable table;
  return table;
}

// Freed slots are reused before the table grows: with slots 0 to 4 taken and 2 freed, the next
// block gets 2. A full table gives -1.
int FreeSlot() {
  BlockTable& t = Table();
  for (int i = 0; i < t.used; ++i)
    if (t.slots[i] == nullptr) return i;
  return t.used < kBlockSlots ? t.used : -1;
}

}  // namespace

void* AllocBlock(std::size_t bytes) {
  BlockTable& t = Table();
  // The slot is found before memory is requested, so a full table cannot leave behind a block that
  // no slot records.
  const int slot = FreeSlot();
  void* memory = slot >= 0 ? Services().AllocateMemory(bytes) : nullptr;
  if (memory == nullptr) {
    t.lastError = kOutOfMemory;
    return nullptr;
  }
  t.slots[slot] = memory;
  if (slot == t.used) ++t.used;
  t.lastError = 0;
  return memory;
}

void* AllocFixedBlock(std::size_t bytes) { return AllocBlock(bytes); }

int FindBlockIndex(void* block) {
  BlockTable& t = Table();
  for (int i = t.used - 1; i >= 0; --i)
    if (block != nullptr && t.slots[i] == block) return i;
  PlayBeep();
  return -1;
}

void* ResizeBlock(void* block, std::size_t bytes) {
  const int slot = FindBlockIndex(block);
  if (slot < 0) return nullptr;
  BlockTable& t = Table();
  void* resized = Services().ResizeMemory(block, bytes);
  if (resized == nullptr) {
    PlayBeep();
    t.lastError = kOutOfMemory;
    return nullptr;
  }
  t.slots[slot] = resized;
  t.lastError = 0;
  return resized;
}

std::size_t GetBlockSize(void* block) {
  if (FindBlockIndex(block) < 0) return 0;
  return Services().MemorySize(block);
}

void FreeBlock(void* block) {
  const int slot = FindBlockIndex(block);
  if (slot < 0) return;
  Table().slots[slot] = nullptr;
  Services().FreeMemory(block);
}

void FreeFixedBlock(void* block) { FreeBlock(block); }

std::int16_t GetLastMemoryError() { return Table().lastError; }

std::int16_t DuplicateBlock(void*& block) {
  const std::size_t size = GetBlockSize(block);
  if (size == 0) return -1;
  void* copy = AllocBlock(size);
  if (copy == nullptr) return GetLastMemoryError();
  std::memcpy(copy, block, size);
  // The caller's variable now names the copy; whoever still needs the old block, if only to free
  // it, must have kept its pointer.
  block = copy;
  return -1;
}

void CopyBytes(const void* source, void* destination, std::size_t bytes) {
  std::memmove(destination, source, bytes);
}

int BlockSlotsInUse() { return Table().used; }

void ResetBlockTable() {
  BlockTable& t = Table();
  for (int i = 0; i < t.used; ++i)
    if (t.slots[i] != nullptr) Services().FreeMemory(t.slots[i]);
  t = BlockTable{};
}
