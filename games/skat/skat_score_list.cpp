// The Skat score list block and the booking of its sums.
#include "games/skat/skat_score_list.h"

#include <algorithm>

#include "frame/blocks.h"
#include "frame/record_layout.h"
#include "games/skat/skat_declaration_word.h"

namespace {

constexpr int kRatingWon = 50;
constexpr int kRatingLost = 50;
constexpr int kRatingOthersOnLoss = 40;
// Bierlachs rates a lost game 40 below its value and charges a won game 50 above its value to the others.
constexpr int kBierlachsLostRating = 40;
constexpr int kBierlachsWonRating = 50;

// The sums are formed as int; this narrows them back to the 16-bit fields.
std::int16_t ToWord(int v) { return static_cast<std::int16_t>(v); }

// With a count instead of an index this is also the number of bytes that a list of that many
// entries needs, and it is used that way for the size checks.
std::size_t EntryOffset(std::int32_t index) {
  return kSkatScoreHeaderSize + static_cast<std::size_t>(index) * kSkatScoreEntrySize;
}

// A null list has size 0, so the callers' size checks turn it away without a test of their own.
std::size_t BlockSize(const void* list) {
  return list == nullptr ? 0 : GetBlockSize(const_cast<void*>(list));
}

// The entries the block really holds: the header's count, cut to what fits in the block.
std::int32_t StoredEntries(const void* list) {
  const std::size_t size = BlockSize(list);
  if (size < kSkatScoreHeaderSize) return 0;
  const SkatScoreHeader h = ReadSkatScoreHeader(static_cast<const std::uint8_t*>(list));
  const auto fit = static_cast<std::int32_t>((size - kSkatScoreHeaderSize) / kSkatScoreEntrySize);
  // A header that claims 40 entries in a block with room for 36 yields 36, and a negative count
  // yields 0.
  return std::clamp(h.entryCount, 0, fit);
}

bool Passed(const SkatScoreEntry& entry) { return entry.declarationWord == kDeclareAllPassed; }

// Books with sign 1 and takes the same booking back with sign -1. The Bierlachs branch counts a
// lost game whatever the value, so won games must go to BookBierlachsWin: a value of -48 adds -48
// to the sum and -88 to the rated sum.
void BookSeat(SkatScoreHeader& h, std::int16_t seat, int value, const SkatBookingRules& rules, int sign) {
  if (rules.bierlachs) {
    h.lostGames[seat] = ToWord(h.lostGames[seat] + sign);
    h.sums[seat] += sign * value;
    h.ratedSums[seat] += sign * (value - kBierlachsLostRating);
    return;
  }
  h.sums[seat] += sign * value;
  h.ratedSums[seat] += sign * value;
  // A value of 0 counts as a lost game here.
  RatePerformance(h, seat, value > 0, sign);
}

// Bierlachs: a won game costs each of the two other seats its value.
void BookBierlachsWin(SkatScoreHeader& h, SkatScoreEntry* entry, std::int16_t seat, int value, int sign) {
  // The winner's own sums do not move, just the count of won games. A win of 48 takes 48 from the
  // sum of each other seat and 98 from its rated sum. The entry is null when a booking is taken
  // back, since its values are then no longer needed.
  h.wonGames[seat] = ToWord(h.wonGames[seat] + sign);
  for (int k = 1; k < 3; ++k) {
    const int other = (seat + k) % 3;
    h.sums[other] -= sign * value;
    h.ratedSums[other] -= sign * (value + kBierlachsWonRating);
    if (entry != nullptr) entry->values[other] = ToWord(-value);
  }
  // The zero at the winner's seat is what UnbookSkatScoreEntry recognises such an entry by; the
  // value itself survives, negated, at the two other seats.
  if (entry != nullptr) entry->values[seat] = 0;
}

bool ValidSeat(std::int16_t seat) { return seat >= 0 && seat < 3; }

}  // namespace

void WriteSkatScoreHeader(std::uint8_t* image, const SkatScoreHeader& header) {
  LayoutWriter w(image, kSkatScoreHeaderSize);
  VisitSkatScoreHeader(w, header);
}

SkatScoreHeader ReadSkatScoreHeader(const std::uint8_t* image) {
  SkatScoreHeader h;
  LayoutReader r(image, kSkatScoreHeaderSize);
  VisitSkatScoreHeader(r, h);
  return h;
}

void WriteSkatScoreEntry(std::uint8_t* image, const SkatScoreEntry& entry) {
  LayoutWriter w(image, kSkatScoreEntrySize);
  VisitSkatScoreEntry(w, entry);
}

SkatScoreEntry ReadSkatScoreEntry(const std::uint8_t* image) {
  SkatScoreEntry e;
  LayoutReader r(image, kSkatScoreEntrySize);
  VisitSkatScoreEntry(r, e);
  return e;
}

// Won: 50 more for the seat. Lost: 50 less for the seat and 40 more for each of the others. With
// sign -1 both the counts and the rated sums go back by the same amounts.
void RatePerformance(SkatScoreHeader& h, std::int16_t seat, bool won, int sign) {
  if (won) {
    h.wonGames[seat] = ToWord(h.wonGames[seat] + sign);
    h.ratedSums[seat] += sign * kRatingWon;
    return;
  }
  h.lostGames[seat] = ToWord(h.lostGames[seat] + sign);
  h.ratedSums[seat] -= sign * kRatingLost;
  for (int k = 1; k < 3; ++k) h.ratedSums[(seat + k) % 3] += sign * kRatingOthersOnLoss;
}

void BookSkatScore(SkatScoreHeader& h, SkatScoreEntry& entry, std::int16_t seat, std::int16_t value,
                   bool further, const SkatBookingRules& rules) {
  if (!ValidSeat(seat)) return;
  // Stored before the test for a passed deal, so the entry keeps the value even though no sum
  // changes.
  entry.values[seat] = value;
  if (Passed(entry)) return;  // a passed deal is nobody's game
  // A further seat with 0 is not booked at all, whereas 0 at the scored seat counts as lost.
  if (further && value == 0) return;
  if (rules.bierlachs && value > 0) {
    BookBierlachsWin(h, &entry, seat, value, 1);
    return;
  }
  BookSeat(h, seat, value, rules, 1);
}

void UnbookSkatScoreEntry(SkatScoreHeader& h, const SkatScoreEntry& e, const SkatBookingRules& rules) {
  if (Passed(e) || !ValidSeat(e.scoredSeat)) return;
  const std::int16_t scored = e.scoredSeat;
  // The three conditions together identify an entry written by BookBierlachsWin. Its value is read
  // back from the next seat: -48 there means a win of 48.
  if (rules.bierlachs && e.won != 0 && e.values[scored] == 0) {
    BookBierlachsWin(h, nullptr, scored, -e.values[(scored + 1) % 3], -1);
    return;
  }
  BookSeat(h, scored, e.values[scored], rules, -1);
  for (int k = 1; k < 3; ++k) {
    const auto seat = static_cast<std::int16_t>((scored + k) % 3);
    // Further seats with 0 were never booked, so they are passed over here as well; otherwise a
    // lost game too many would be taken off.
    if (e.values[seat] != 0) BookSeat(h, seat, e.values[seat], rules, -1);
  }
}

std::int32_t SkatScoreEntryCount(const void* list) { return StoredEntries(list); }

bool GetSkatScoreHeader(const void* list, SkatScoreHeader& header) {
  if (BlockSize(list) < kSkatScoreHeaderSize) return false;
  header = ReadSkatScoreHeader(static_cast<const std::uint8_t*>(list));
  return true;
}

void PutSkatScoreHeader(void* list, const SkatScoreHeader& header) {
  if (BlockSize(list) >= kSkatScoreHeaderSize) WriteSkatScoreHeader(static_cast<std::uint8_t*>(list), header);
}

// The limit is the number of stored entries, so index -1, which callers get from an empty list,
// fails too. The output entry is then left unchanged.
bool GetSkatScoreEntry(const void* list, std::int32_t index, SkatScoreEntry& entry) {
  if (index < 0 || index >= StoredEntries(list)) return false;
  entry = ReadSkatScoreEntry(static_cast<const std::uint8_t*>(list) + EntryOffset(index));
  return true;
}

void PutSkatScoreEntry(void* list, std::int32_t index, const SkatScoreEntry& entry) {
  // Checked against the room in the block, not the entry count: AppendSkatScore writes the new
  // entry before the header counts it.
  if (index < 0 || EntryOffset(index + 1) > BlockSize(list)) return;
  WriteSkatScoreEntry(static_cast<std::uint8_t*>(list) + EntryOffset(index), entry);
}

void* NewSkatScoreList(void* list) {
  void* fresh =
      list != nullptr ? ResizeBlock(list, kNewSkatScoreListSize) : AllocBlock(kNewSkatScoreListSize);
  if (fresh == nullptr) return nullptr;
  // Zeros make the header count no entries, so a reused block loses its old games.
  std::fill_n(static_cast<std::uint8_t*>(fresh), kNewSkatScoreListSize, std::uint8_t{0});
  return fresh;
}

std::int16_t AppendSkatScore(void*& list, const SkatScoreEntry& entry, const SkatBookingRules& rules,
                             std::int32_t& index) {
  index = -1;
  // A missing or too short list and an invalid seat give the same code as a failed allocation.
  if (BlockSize(list) < kSkatScoreHeaderSize || !ValidSeat(entry.scoredSeat)) return kOutOfMemory;
  const std::int32_t count = StoredEntries(list);
  const std::size_t size = BlockSize(list);
  const std::size_t needed = EntryOffset(count + 1);
  if (size < needed) {
    // The list grows by one entry at a time and keeps the spare room that a new list starts with.
    void* grown = ResizeBlock(list, std::max(size + kSkatScoreEntrySize, needed));
    if (grown == nullptr) return kOutOfMemory;
    // The block may have moved, so the caller's pointer is updated before anything else is read
    // from it.
    list = grown;
  }
  SkatScoreHeader h = ReadSkatScoreHeader(static_cast<const std::uint8_t*>(list));
  SkatScoreEntry e = entry;
  const std::int16_t value = e.values[e.scoredSeat];
  // Must be settled before booking, because a Bierlachs win overwrites the scored seat's value
  // with 0.
  e.won = value > 0 ? 1 : 0;
  BookSkatScore(h, e, e.scoredSeat, value, false, rules);
  h.entryCount = count + 1;
  PutSkatScoreEntry(list, count, e);
  PutSkatScoreHeader(list, h);
  index = count;
  return 0;
}

bool AppendSkatScoreForFurtherSeat(void* list, std::int32_t index, std::int16_t seat, std::int16_t value,
                                   const SkatBookingRules& rules) {
  const std::int32_t count = StoredEntries(list);
  SkatScoreEntry e;
  // Just the newest entry can take a further seat; an older index is refused and nothing changes.
  if (index < 0 || index != count - 1 || !ValidSeat(seat) || !GetSkatScoreEntry(list, index, e)) return false;
  SkatScoreHeader h = ReadSkatScoreHeader(static_cast<const std::uint8_t*>(list));
  BookSkatScore(h, e, seat, value, true, rules);
  PutSkatScoreEntry(list, count - 1, e);
  PutSkatScoreHeader(list, h);
  return true;
}

bool RemoveLastSkatScore(void*& list, const SkatBookingRules& rules) {
  const std::int32_t count = StoredEntries(list);
  SkatScoreEntry e;
  if (count == 0 || !GetSkatScoreEntry(list, count - 1, e)) return false;
  SkatScoreHeader h = ReadSkatScoreHeader(static_cast<const std::uint8_t*>(list));
  UnbookSkatScoreEntry(h, e, rules);
  h.entryCount = count - 1;
  PutSkatScoreHeader(list, h);
  const std::size_t size = BlockSize(list);
  // Gives back one entry's room, but goes neither below what the remaining entries need nor below
  // the size of a new list. The subtraction cannot wrap, since a count of at least 1 means that
  // the block holds a header and an entry.
  const std::size_t smaller =
      std::max({size - kSkatScoreEntrySize, EntryOffset(count - 1), kNewSkatScoreListSize});
  if (smaller < size) {
    // Shrinking cannot lose anything that is still needed; a block that will not shrink stays as it is.
    if (void* shrunk = ResizeBlock(list, smaller)) list = shrunk;
  }
  return true;
}

std::int16_t SkatLastEntryResult(const void* list, bool bierlachsAtPlainTable) {
  SkatScoreEntry e;
  if (!GetSkatScoreEntry(list, StoredEntries(list) - 1, e)) return 0;
  // Takes the first value that is not 0 in seat order, whichever seat was scored. A Bierlachs win
  // of seat 0 is stored as 0, -48, -48 and is reported as 48 when the flag is set, as -48 when it
  // is not.
  for (std::int16_t v : e.values) {
    if (v == 0) continue;
    return v < 0 && bierlachsAtPlainTable ? ToWord(-v) : v;
  }
  return 0;
}

bool SkatLastEntryWon(const void* list) {
  SkatScoreEntry e;
  return GetSkatScoreEntry(list, StoredEntries(list) - 1, e) && e.won != 0;
}
