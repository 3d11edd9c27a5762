// The Skat table's records in a game file: the game record with its three seat records (250 bytes) and the
// controller's state (160 bytes), laid out field by field, and the checks a file read back must pass before
// any of it reaches a table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "games/skat/skat_game_record.h"
#include "games/skat/skat_scoring.h"
#include "games/skat/skat_table_controller.h"

class SkatTableController;

constexpr std::size_t kSkatRecordImageSize = 250;
constexpr std::size_t kSkatTableImageSize = 160;
constexpr char kSkatGameTag[8] = "1Skat  ";

// A flag kept in a byte of the image.
template <class Layout, class Flag>
void FlagField(Layout& l, std::size_t at, Flag& flag) {
  std::uint8_t byte = flag ? 1 : 0;
  l.Field(at, byte);
  if constexpr (!std::is_const_v<Flag>) flag = byte != 0;
}

template <class Layout, class Seat>
void VisitSkatSeatRecord(Layout& l, std::size_t at, Seat& s) {
  l.Field(at + 0, s.cards);
  l.Field(at + 12, s.suitCount);
  l.Field(at + 16, s.aceMask);
  l.Field(at + 17, s.tenMask);
  l.Field(at + 18, s.jackMask);
  l.Field(at + 19, s.aceCount);
  l.Field(at + 20, s.tenCount);
  l.Field(at + 21, s.jackCount);
  l.Field(at + 22, s.trumpSuit);
  l.Field(at + 23, s.trumpCount);
  l.Field(at + 24, s.playStyle);
  l.Field(at + 25, s.gameFlags);
  l.Field(at + 26, s.nullVariant);
  l.Field(at + 27, s.suitDiscardPlan);
  l.Field(at + 31, s.bidLimit);
  l.Field(at + 32, s.gameLevel);
}
constexpr std::size_t kSkatSeatImageSize = 33;

// The game record: its bytes in their order, the seat records behind, 28 reserved bytes at the end.
template <class Layout, class Record>
void VisitSkatRecordImage(Layout& l, Record& r) {
  l.Field(0, r.argSuitBit);
  l.Field(1, r.argCard);
  l.Field(2, r.argCount);
  l.Field(3, r.argSide);
  l.Field(4, r.firstCardPlace);
  l.Field(5, r.gameClass);
  l.Field(6, r.handGame);
  l.Field(7, r.trickNumber);
  l.Field(8, r.highestBid);
  l.Field(9, r.dealMark);
  VisitSkatSeatRecord(l, 10, r.work);
  VisitSkatSeatRecord(l, 43, r.work2);
  l.Field(76, r.leader);
  l.Field(77, r.declarer);
  l.Field(78, r.tookTrick);
  l.Field(81, r.cardPoints);
  l.Field(84, r.playedMaskA);
  l.Field(92, r.playedMaskB);
  l.Field(100, r.trickCard);
  l.Field(103, r.voidMask);
  l.Field(106, r.trickCardNatural);
  l.Field(109, r.jacksPlayedA);
  l.Field(110, r.jacksPlayedB);
  l.Field(111, r.simpleLeadMark);
  l.Field(112, r.seatToMove);
  l.Field(113, r.simpleFlag);
  l.Field(114, r.nullLeadSuit);
  l.Field(115, r.workOffset);
  l.Field(116, r.work2Offset);
  l.Field(117, r.withTopJack);
  l.Field(118, r.schneider);
  l.Field(119, r.schwarz);
  l.Field(120, r.matadors);
  l.Field(121, r.grandBase24);
  l.Field(122, r.certaintyDepth);
  for (int s = 0; s < 3; ++s) VisitSkatSeatRecord(l, 123 + kSkatSeatImageSize * s, r.seats[s]);
  std::uint8_t reserved[28] = {};
  l.Field(222, reserved);
}

// The controller's fields that a restored table needs, by the names the controller gives them (its
// SkatTableState and the rest below): the controller itself and the copy a file is checked in both go
// through the one layout.
struct SkatTableFields : SkatTableState {
  std::uint8_t computerSeat[3] = {};
  std::uint8_t playerCode[3] = {};
  std::uint8_t growScoreList = 0;
  std::uint8_t endedEarly = 0;
  std::uint8_t gaveUp = 0;
  std::uint8_t statisticsOn = 0;
  std::uint8_t gameScored = 0;
  std::int16_t lastRecordedValue = 0;
  std::int32_t playTime = 0;
  std::int32_t scoreEntryOfGame = -1;
  std::int16_t trickPointsBefore = 0;
  SkatTrumpResult trumpResult;
};

template <class Layout, class Table>
void VisitSkatTableImage(Layout& l, Table& t) {
  l.Field(0, t.storedDeck);
  l.Field(32, t.deck);
  l.Field(64, t.dealer);
  l.Field(66, t.bidLimits);
  l.Field(72, t.currentBid);
  l.Field(74, t.kontraSaid);
  l.Field(76, t.reSaid);
  l.Field(78, t.lastTrick);
  l.Field(84, t.putAwayCards);
  l.Field(86, t.styleClass);
  l.Field(92, t.gameUnderWay);
  l.Field(94, t.declarationWord);
  l.Field(96, t.gamesDealt);
  l.Field(98, t.nextLeader);
  l.Field(100, t.lastLeader);
  l.Field(102, t.bockGamesLeft);
  l.Field(104, t.claimPending);
  l.Field(106, t.claimSeat);
  l.Field(108, t.claimOtherPoints);
  l.Field(110, t.claimDeclarerPoints);
  l.Field(112, t.claimSavedFlags);
  l.Field(113, t.claimSavedNullVariant);
  l.Field(114, t.kontraSeat);
  l.Field(116, t.sceneKind);
  l.Field(118, t.overbidSteps);
  l.Field(120, t.resultMark);
  l.Field(122, t.computerSeat);
  l.Field(125, t.playerCode);
  l.Field(128, t.growScoreList);
  l.Field(129, t.endedEarly);
  l.Field(130, t.gaveUp);
  l.Field(131, t.statisticsOn);
  l.Field(132, t.gameScored);
  std::uint8_t reserved = 0;
  l.Field(133, reserved);
  l.Field(134, t.lastRecordedValue);
  l.Field(136, t.playTime);
  l.Field(140, t.scoreEntryOfGame);
  l.Field(144, t.trickPointsBefore);
  auto& result = t.trumpResult;
  l.Field(146, result.contract.base);
  l.Field(148, result.contract.multiplier);
  l.Field(150, result.contract.value);
  l.Field(152, result.contract.matadors.count);
  FlagField(l, 154, result.contract.matadors.withTopJack);
  FlagField(l, 155, result.won);
  l.Field(156, result.multiplier);
  l.Field(158, result.value);
}

// The checks of what a file holds; `why` names the first fault.
bool SkatScoreListSound(const void* list, std::string& why);
// The same for a list's bytes (a session row keeps its list in memory of its own).
bool SkatScoreBytesSound(const std::uint8_t* list, std::size_t size, std::string& why);
bool SkatRecordSound(const SkatGameRecord& record, std::string& why);
bool SkatTableFieldsSound(const SkatTableFields& table, std::string& why);
// The hands of the engine (engine order) are the record's hands, seat by seat.
bool SkatHandsAgree(const SkatGameRecord& record, const std::uint8_t (&engineHands)[3][12], std::string& why);
