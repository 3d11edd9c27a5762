// The four-player tables' records in a game file: the score list, block A of the four-player controller
// (204 bytes; two of its reserved bytes carry whether the game ended early and was booked), block B of the
// Doppelkopf controller (164 bytes), and the checks a file read back must pass before any of it reaches a
// table.
#pragma once

#include <cstdint>
#include <string>

#include "engine/engine_game_file.h"
#include "frame/game_document.h"
#include "games/doko/doko_table_controller.h"

// Block A as a file holds it: the controller's fields and the play time; the controller and the copy a file
// is checked in both go through FourPlayerTableController::VisitBlockA.
struct BlockAFields : FourPlayerBlockA {
  std::int32_t playTime = 0;
};

// Block A of a table with the ended-early and booked marks in its reserved bytes, and back.
void WriteTableBlockA(const FourPlayerTableController& table, std::uint8_t (&bytes)[kBlockABytes]);
void ReadTableBlockA(const std::uint8_t (&bytes)[kBlockABytes], FourPlayerTableController& table);

bool FourPlayerScoreListSound(const void* list, std::string& why);
// Block A: the deal holds each card at most `copies` times, the seats and switches are in range.
bool BlockASound(const std::uint8_t (&bytes)[kBlockABytes], int copies, std::string& why);
// Block B: the phase, the answers and the score record in range.
bool BlockBSound(const std::uint8_t (&bytes)[kBlockBBytes], std::string& why);

// A four-player table's part of a game file read and checked, kept as its bytes until it is taken.
struct FourPlayerBlocksRead {
  FourPlayerBlocksRead() = default;
  ~FourPlayerBlocksRead();
  FourPlayerBlocksRead(const FourPlayerBlocksRead&) = delete;
  FourPlayerBlocksRead& operator=(const FourPlayerBlocksRead&) = delete;

  void* scoreList = nullptr;
  DokoSettings rules{};  // the Doppelkopf table's rules record (its file only)
  std::uint8_t blockA[kBlockABytes] = {};
  std::uint8_t blockB[kBlockBBytes] = {};
  EngineBlockRead engine;
};

// The score list, then (with `rules`) the Doppelkopf rules record, then, with the play time brought up to
// date, blocks A and B, then the main engine's image and move logs.
void WriteFourPlayerBlocks(GameFileWriter& out, DokoTableController& table, const DokoSettings* rules);
// The same read and checked: `withRules` reads the rules record; every card at most `copies` times.
bool ReadFourPlayerBlocks(GameFileReader& in, FourPlayerBlocksRead& read, bool withRules, int copies);
// The table takes the blocks: score list, blocks A and B, the engine; `rules` takes the record read (the
// person's keys, sounds and statistics stay).
void TakeFourPlayerBlocks(FourPlayerBlocksRead& read, DokoTableController& table, DokoSettings* rules);
// The V4 Doppelkopf build's snapshot of a table as a sized block; absent when it cannot be made.
void WriteAlternativeSnapshot(GameFileWriter& out, DokoTableController& table);
// Such a block read and checked (absent or 4650 bytes); none when absent.
bool ReadAlternativeSnapshot(GameFileReader& in, void*& snapshot);

// The Doppelkopf block after its tag: the four-player blocks with the rules record, then the V4 build's
// snapshot; read and checked into a copy; taken by a table (the build's engine from the snapshot).
struct DokoBlockRead {
  DokoBlockRead() = default;
  ~DokoBlockRead();
  DokoBlockRead(const DokoBlockRead&) = delete;
  DokoBlockRead& operator=(const DokoBlockRead&) = delete;

  FourPlayerBlocksRead table;
  void* snapshot = nullptr;
};
void WriteDokoBlock(GameFileWriter& out, DokoTableController& table);
bool ReadDokoBlock(GameFileReader& in, DokoBlockRead& read);
void TakeDokoBlock(DokoBlockRead& read, DokoTableController& table);
