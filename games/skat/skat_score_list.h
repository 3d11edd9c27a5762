// The Skat score list: one memory block with a 40-byte header (entry count, running sums, won and lost
// games, rated sums) and a 22-byte entry per game, little-endian. The score sheet, the game file and the
// game session of league and club play read the same bytes, so the layout is a file format; one field list
// per record writes, reads and tests it.
//
// The sums are booked here too, so that sums, counts and entries always agree: an entry that cannot be
// stored books nothing, and taking the last entry back undoes exactly what it booked.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr std::size_t kSkatScoreHeaderSize = 40;
constexpr std::size_t kSkatScoreEntrySize = 22;
// A new list: the header and room for the first entry.
constexpr std::size_t kNewSkatScoreListSize = 64;

struct SkatScoreHeader {
  std::int32_t entryCount = 0;
  std::int32_t sums[3] = {};       // running score of seats 0, 1, 2
  std::int16_t wonGames[3] = {};   // performance rating: games won per seat
  std::int16_t lostGames[3] = {};  // and lost
  std::int32_t ratedSums[3] = {};  // running score including the performance rating
};

// Marks of an entry: who said Kontra, Re, and whether the game was a Bock game.
enum SkatScoreMark : std::uint16_t {
  kMarkKontraSeat0 = 1,
  kMarkKontraSeat1 = 2,
  kMarkKontraSeat2 = 4,
  kMarkKontraBits = 7,
  kMarkRe = 8,
  kMarkBock = 16,
};

struct SkatScoreEntry {
  std::uint16_t declarationWord = 0;  // 8192 all passed
  std::uint8_t playerCodes[3] = {};
  std::uint8_t styleClasses[3] = {};
  std::int16_t values[3] = {};  // only the scored seat's is nonzero, except in Ramsch and Bierlachs
  std::int16_t won = 0;         // 1 when the scored value is above 0
  std::int16_t scoredSeat = 0;
  std::int16_t dealer = 0;
  std::uint16_t marks = 0;
};

template <class Layout, class Header>
void VisitSkatScoreHeader(Layout& l, Header& h) {
  l.Field(0, h.entryCount);
  l.Field(4, h.sums);
  l.Field(16, h.wonGames);
  l.Field(22, h.lostGames);
  l.Field(28, h.ratedSums);
}

template <class Layout, class Entry>
void VisitSkatScoreEntry(Layout& l, Entry& e) {
  l.Field(0, e.declarationWord);
  l.Field(2, e.playerCodes);
  l.Field(5, e.styleClasses);
  l.Field(8, e.values);
  l.Field(14, e.won);
  l.Field(16, e.scoredSeat);
  l.Field(18, e.dealer);
  l.Field(20, e.marks);
}

// Byte images of the two records.
void WriteSkatScoreHeader(std::uint8_t* image, const SkatScoreHeader& header);
SkatScoreHeader ReadSkatScoreHeader(const std::uint8_t* image);
void WriteSkatScoreEntry(std::uint8_t* image, const SkatScoreEntry& entry);
SkatScoreEntry ReadSkatScoreEntry(const std::uint8_t* image);

// How the sums are kept: under Bierlachs a won game is charged to the other two seats.
struct SkatBookingRules {
  bool bierlachs = false;
};

// The performance rating: a won game +50 to the seat; a lost one -50 to it and +40 to each other seat.
// `sign` -1 takes a rating back.
void RatePerformance(SkatScoreHeader& header, std::int16_t seat, bool won, int sign = 1);

// Books one value of a game into the sums and counts and into its entry: the scored seat's value
// (`further` false) or a further seat of the same game. An all-passed game books nothing.
void BookSkatScore(SkatScoreHeader& header, SkatScoreEntry& entry, std::int16_t seat, std::int16_t value,
                   bool further, const SkatBookingRules& rules);
// Takes back everything that the entry's values booked.
void UnbookSkatScoreEntry(SkatScoreHeader& header, const SkatScoreEntry& entry,
                          const SkatBookingRules& rules);

// The list as a memory block (frame/blocks.h). Every operation accepts a null list and a block too short
// for what its header claims, and then answers as for an empty list.
std::int32_t SkatScoreEntryCount(const void* list);
bool GetSkatScoreHeader(const void* list, SkatScoreHeader& header);
void PutSkatScoreHeader(void* list, const SkatScoreHeader& header);
bool GetSkatScoreEntry(const void* list, std::int32_t index, SkatScoreEntry& entry);
void PutSkatScoreEntry(void* list, std::int32_t index, const SkatScoreEntry& entry);

// A new list: a zeroed 64-byte block (the existing one resized). Null when no memory is left.
void* NewSkatScoreList(void* list);
// Appends an entry with the scored seat's value booked; `index` receives the entry's index. 0, or -207
// when the block cannot grow: then neither the entry nor its value is booked, and `index` is -1.
std::int16_t AppendSkatScore(void*& list, const SkatScoreEntry& entry, const SkatBookingRules& rules,
                             std::int32_t& index);
// Books a further seat of the same game into its entry `index`, which must still be the last one: a game
// whose entry could not be stored books no further seat into the game before it. False when nothing
// was booked.
bool AppendSkatScoreForFurtherSeat(void* list, std::int32_t index, std::int16_t seat, std::int16_t value,
                                   const SkatBookingRules& rules);
// Takes the last entry off and undoes what it booked. False without an entry.
bool RemoveLastSkatScore(void*& list, const SkatBookingRules& rules);

// The first nonzero value of the last entry (seat 0, 1, 2 in order), 0 without one; under Bierlachs at a
// plain table a negative one is given as the points the winner won.
std::int16_t SkatLastEntryResult(const void* list, bool bierlachsAtPlainTable);
bool SkatLastEntryWon(const void* list);
