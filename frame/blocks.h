// Memory blocks: variable-size data (score lists, name lists, snapshots, session data) lives in
// zero-filled blocks kept in a table of 500 slots. A block stays locked from allocation to freeing;
// callers hold only its pointer and always pass it back.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kBlockSlots = 500;
constexpr std::int16_t kOutOfMemory = -207;

void* AllocBlock(std::size_t bytes);
void* AllocFixedBlock(std::size_t bytes);
void* ResizeBlock(void* block, std::size_t bytes);
std::size_t GetBlockSize(void* block);
void FreeBlock(void* block);
void FreeFixedBlock(void* block);
inline void LockBlock(void*) {}
inline void UnlockBlock(void*) {}
int FindBlockIndex(void* block);
std::int16_t GetLastMemoryError();
// Replaces the pointer by a copy of its block; -1 when done or when the old block is empty, the memory
// error (-207) when the copy cannot be made. The old block stays allocated.
std::int16_t DuplicateBlock(void*& block);
void CopyBytes(const void* source, void* destination, std::size_t bytes);

// Slots in use: the highest used slot + 1 (it never shrinks).
int BlockSlotsInUse();
// Frees every block and empties the table (tests and shut-down).
void ResetBlockTable();
