// The four-player score list: one memory block with a 36-byte header (entry count, running totals, wins and
// losses per seat) and a 188-byte entry per game, little-endian. The score sheets, the game file and the
// game session read the same bytes, so the layout is a file format; one field list per record writes,
// reads and tests it.
//
// The block always has room for one entry more than it holds: a new list is the header and one entry, and
// every booked game grows it by one entry.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/game_score_record.h"
#include "engine/types.h"

constexpr std::size_t kFourPlayerListHeaderBytes = 36;
constexpr std::size_t kFourPlayerListEntryBytes = 188;
constexpr std::size_t kNewFourPlayerListBytes = kFourPlayerListHeaderBytes + kFourPlayerListEntryBytes;
constexpr std::size_t kSpecialPointsBytes = 58;

struct FourPlayerScoreHeader {
  std::int32_t entryCount = 0;
  std::int32_t totals[4] = {};
  std::int16_t wins[4] = {};
  std::int16_t losses[4] = {};
};

struct FourPlayerScoreEntry {
  GameKindRecord kind;
  std::uint8_t seatCodes[4] = {};
  std::int16_t winnerPoints = 0;
  std::int16_t wonByAnnouncements = 0;
  std::int16_t bockGame = 0;
  std::int16_t seatValues[4] = {};
  std::int16_t winners[3] = {-1, -1, -1};
  std::int16_t dealer = 0;
  std::int16_t cardPoints[4] = {};
  std::uint8_t specialPoints[kSpecialPointsBytes] = {};  // the engine's special tricks, copied whole
  std::int16_t stockFlag = 0;
  std::int16_t stockSeat = -2;
  std::int16_t stockAmount = 0;
  std::int16_t itemCount = 0;
  ScoreItem items[kMaxScoreItems] = {};
};

template <class Layout, class Header>
void VisitFourPlayerScoreHeader(Layout& l, Header& h) {
  l.Field(0, h.entryCount);
  l.Field(4, h.totals);
  l.Field(20, h.wins);
  l.Field(28, h.losses);
}

template <class Layout, class Entry>
void VisitFourPlayerScoreEntry(Layout& l, Entry& e) {
  l.Field(0, e.kind.trumpSuit);
  l.Field(4, e.kind.flags);
  l.Field(8, e.seatCodes);
  l.Field(12, e.winnerPoints);
  l.Field(14, e.wonByAnnouncements);
  l.Field(16, e.bockGame);
  l.Field(18, e.seatValues);
  l.Field(26, e.winners);
  l.Field(32, e.dealer);
  l.Field(34, e.cardPoints);
  l.Field(42, e.specialPoints);
  l.Field(100, e.stockFlag);
  l.Field(102, e.stockSeat);
  l.Field(104, e.stockAmount);
  l.Field(106, e.itemCount);
  for (int i = 0; i < kMaxScoreItems; ++i) {
    l.Field(108 + 4 * static_cast<std::size_t>(i), e.items[i].kind);
    l.Field(110 + 4 * static_cast<std::size_t>(i), e.items[i].value);
  }
}

void WriteFourPlayerScoreHeader(std::uint8_t* image, const FourPlayerScoreHeader& header);
FourPlayerScoreHeader ReadFourPlayerScoreHeader(const std::uint8_t* image);
void WriteFourPlayerScoreEntry(std::uint8_t* image, const FourPlayerScoreEntry& entry);
FourPlayerScoreEntry ReadFourPlayerScoreEntry(const std::uint8_t* image);

// The list's header (zeros for no list or a block shorter than a header).
FourPlayerScoreHeader ScoreListHeader(const void* list);
void StoreScoreListHeader(void* list, const FourPlayerScoreHeader& header);
// The entries the block really holds: the header's count, cut to what fits in the block.
std::int32_t ScoreListEntries(const void* list);
// Entry `index` (0 first); false when the block does not hold it.
bool ReadScoreListEntry(const void* list, std::int32_t index, FourPlayerScoreEntry& entry);
bool StoreScoreListEntry(void* list, std::int32_t index, const FourPlayerScoreEntry& entry);

// Books the entry's seat values into the header: each seat's total, and a win for the entry's winners
// and a loss for every other seat; `sign` -1 takes a booking back.
void BookScoreEntry(FourPlayerScoreHeader& header, const FourPlayerScoreEntry& entry, int sign);

// The seat values of a game of value `value` won by the given seats: every winner gets the value, every
// other seat loses it; in a solo the soloist's value counts three times (won or lost), so that the four
// values sum to 0.
void ComputeSeatValues(FourPlayerScoreEntry& entry, const std::int16_t (&winners)[3], std::int16_t value, bool solo,
                       std::int16_t soloist);
