// Raw memory that knows its size, as the system's memory objects do, for services that run without the
// system's heap (headless self-play, the tests' fake). Zero-filled, growth too.
#pragma once

#include <cstddef>

// Null when there is no memory.
void* AllocateSizedMemory(std::size_t bytes);
// A null block is allocated afresh; null on failure, the old block then unchanged.
void* ResizeSizedMemory(void* memory, std::size_t bytes);
void FreeSizedMemory(void* memory);
// 0 for a null block.
std::size_t SizedMemorySize(void* memory);
