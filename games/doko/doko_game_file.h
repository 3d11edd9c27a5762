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

// The fields of block A by the names the controller gives them: the controller and the copy a file is
// checked in both go through FourPlayerTableController::VisitBlockA.
struct BlockAFields {
  std::uint8_t savedDeck[kDealPlaces] = {};
  std::uint8_t deck[kDealPlaces] = {};
  std::int32_t playTime = 0;
  std::int16_t playerCodes[kFourSeats] = {};
  std::int16_t dealer = 0;
  std::int16_t kindSettled = 0;
  std::int16_t gameCounter = 0;
  std::int16_t trickPending = 0;
  std::int16_t leader = -1;
  std::int16_t previousLeader = -1;
  std::int16_t solosPlayed[kFourSeats] = {};
  std::int16_t bockGamesLeft = 0;
  std::int16_t claimFlag = 0;
  std::int16_t claimSeat = -1;
  std::int16_t pointsOutAtClaim = 0;
  std::int16_t reservedA[2] = {};
  std::int16_t compulsorySoloGame = 0;
  std::int16_t povertySeat = -1;
  std::int16_t povertyTrumps = 0;
  std::uint8_t povertyCards[4] = {};
  std::int16_t povertyTaker = -1;
  std::int16_t throwInSeat = -1;
  std::int16_t sauSeat = -1;
  std::int16_t supersauSeat = -1;
  std::int16_t announcementPause = 0;
  std::int16_t roomType = 0;
  std::int16_t resultMark = -1;
  std::int16_t reservedB[kBlockAReservedWords] = {};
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
