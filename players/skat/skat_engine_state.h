// The whole play state of the main Skat engine, saved before a look-ahead plays on the real game and put
// back byte for byte afterwards (the further builds' engines too); also the copy of one table's engine into
// another's.
#pragma once

#include <cstddef>

class SkatEngine;
struct SkatEngineState;

// A saved state in a fixed block; none when the memory could not be had.
SkatEngineState* SaveSkatEngineState(const SkatEngine& engine);
// The bytes of a saved state's block.
std::size_t SkatEngineStateBytes();
// Puts the state back into the engine and frees the block.
void RestoreSkatEngineState(SkatEngine& engine, SkatEngineState* state);
// Every state field of `from` into `to`; each engine keeps its own move-log blocks and bindings.
void CopySkatEngineState(const SkatEngine& from, SkatEngine& to);
