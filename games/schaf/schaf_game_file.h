// The Schafkopf block of a game file after its tag: the four-player blocks (score list, blocks A and B, the
// main engine), the Doppelkopf table's V4 snapshot (which the file keeps in both four-player games), the
// rules record (912 bytes), the Schafkopf controller's 12 bytes (the first bidder and the human's game) and
// the Schafkopf level's 356 bytes. Read and checked into a copy, then taken by a table.
#pragma once

#include <cstddef>
#include <cstdint>

#include "frame/game_document.h"
#include "games/doko/doko_game_file.h"
#include "games/schaf/schaf_table_controller.h"
#include "players/schaf/schaf_engine.h"

constexpr std::size_t kSchafTableBytes = 12;

template <class Layout, class Table>
void VisitSchafTableBytes(Layout& l, Table& t) {
  l.Field(0, t.firstBidder);
  l.Field(4, t.humanKind.trumpSuit);
  l.Field(8, t.humanKind.flags);
}

struct SchafBlockRead {
  SchafBlockRead() = default;
  ~SchafBlockRead();
  SchafBlockRead(const SchafBlockRead&) = delete;
  SchafBlockRead& operator=(const SchafBlockRead&) = delete;

  FourPlayerBlocksRead table;
  void* doppelkopfSnapshot = nullptr;  // checked, not taken: it is the Doppelkopf table's
  SchafSettings rules{};
  std::uint8_t schafTable[kSchafTableBytes] = {};
  std::uint8_t level[kSchafLevelStateBytes] = {};
};

// `doppelkopfTable`: the table whose build's snapshot the file keeps (none writes an absent block).
void WriteSchafBlock(GameFileWriter& out, SchafTableController& table, DokoTableController* doppelkopfTable);
bool ReadSchafBlock(GameFileReader& in, SchafBlockRead& read);
// The table takes the block; its rules record takes the file's (the person's keys, sounds and statistics
// stay). The Doppelkopf snapshot stays with the Doppelkopf table.
void TakeSchafBlock(SchafBlockRead& read, SchafTableController& table);
