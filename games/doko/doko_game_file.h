// The four-player tables' records in a game file: the score list, block A of the four-player controller
// (204 bytes; two of its reserved bytes carry whether the game ended early and was booked), block B of the
// Doppelkopf controller (164 bytes), and the checks a file read back must pass before any of it reaches a
// table.
#pragma once

#include <cstdint>
#include <string>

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
