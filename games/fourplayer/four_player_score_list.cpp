/*
 * Keeps a score list as raw bytes in one memory block and turns its header and entries into
 * structs and back. Each access takes the block's real size from GetBlockSize and refuses what
 * would run past it, so a wrong count in the header cannot lead a reader outside. Storing an entry
 * neither raises the count nor books it: the count belongs to the header, and BookScoreEntry
 * changes only a header struct, which the caller then stores.
 */
#include "games/fourplayer/four_player_score_list.h"

#include <algorithm>

#include "frame/blocks.h"
#include "frame/record_layout.h"

namespace {

std::size_t EntryOffset(std::int32_t index) {
  return kFourPlayerListHeaderBytes + static_cast<std::size_t>(index) * kFourPlayerListEntryBytes;
}

std::size_t BlockSize(const void* list) { return list == nullptr ? 0 : GetBlockSize(const_cast<void*>(list)); }

// Unused winner slots hold -1, which matches no seat.
bool IsWinner(const std::int16_t (&winners)[3], int seat) {
  return std::find(std::begin(winners), std::end(winners), seat) != std::end(winners);
}

}  // namespace

void WriteFourPlayerScoreHeader(std::uint8_t* image, const FourPlayerScoreHeader& header) {
  LayoutWriter w(image, kFourPlayerListHeaderBytes);
  VisitFourPlayerScoreHeader(w, header);
}

FourPlayerScoreHeader ReadFourPlayerScoreHeader(const std::uint8_t* image) {
  FourPlayerScoreHeader h;
  LayoutReader r(image, kFourPlayerListHeaderBytes);
  VisitFourPlayerScoreHeader(r, h);
  return h;
}

void WriteFourPlayerScoreEntry(std::uint8_t* image, const FourPlayerScoreEntry& entry) {
  LayoutWriter w(image, kFourPlayerListEntryBytes);
  VisitFourPlayerScoreEntry(w, entry);
}

FourPlayerScoreEntry ReadFourPlayerScoreEntry(const std::uint8_t* image) {
  FourPlayerScoreEntry e;
  LayoutReader r(image, kFourPlayerListEntryBytes);
  VisitFourPlayerScoreEntry(r, e);
  return e;
}

FourPlayerScoreHeader ScoreListHeader(const void* list) {
  if (BlockSize(list) < kFourPlayerListHeaderBytes) return {};
  return ReadFourPlayerScoreHeader(static_cast<const std::uint8_t*>(list));
}

void StoreScoreListHeader(void* list, const FourPlayerScoreHeader& header) {
  if (BlockSize(list) < kFourPlayerListHeaderBytes) return;
  WriteFourPlayerScoreHeader(static_cast<std::uint8_t*>(list), header);
}

std::int32_t ScoreListEntries(const void* list) {
  const std::size_t size = BlockSize(list);
  if (size < kFourPlayerListHeaderBytes) return 0;
  // A new list of 224 bytes gives (224 - 36) / 188 = 1, so at most one entry is reported whatever
  // the header says.
  const auto fit = static_cast<std::int32_t>((size - kFourPlayerListHeaderBytes) / kFourPlayerListEntryBytes);
  return std::clamp(ScoreListHeader(list).entryCount, 0, fit);
}

bool ReadScoreListEntry(const void* list, std::int32_t index, FourPlayerScoreEntry& entry) {
  // The limit is the block, not the entry count: the spare entry behind the last counted one
  // passes too. The sign is tested first because a negative index would turn into a huge offset.
  if (index < 0 || EntryOffset(index) + kFourPlayerListEntryBytes > BlockSize(list)) return false;
  entry = ReadFourPlayerScoreEntry(static_cast<const std::uint8_t*>(list) + EntryOffset(index));
  return true;
}

bool StoreScoreListEntry(void* list, std::int32_t index, const FourPlayerScoreEntry& entry) {
  if (index < 0 || EntryOffset(index) + kFourPlayerListEntryBytes > BlockSize(list)) return false;
  WriteFourPlayerScoreEntry(static_cast<std::uint8_t*>(list) + EntryOffset(index), entry);
  return true;
}

void BookScoreEntry(FourPlayerScoreHeader& header, const FourPlayerScoreEntry& entry, int sign) {
  for (int seat = 0; seat < 4; ++seat) {
    header.totals[seat] += sign * entry.seatValues[seat];
    std::int16_t& count = IsWinner(entry.winners, seat) ? header.wins[seat] : header.losses[seat];
    count = static_cast<std::int16_t>(count + sign);
  }
}

void ComputeSeatValues(FourPlayerScoreEntry& entry, const std::int16_t (&winners)[3], std::int16_t value, bool solo,
                       std::int16_t soloist) {
  const bool soloistWon = solo && winners[0] == soloist;
  for (int seat = 0; seat < 4; ++seat) {
    // The soloist is the seat on his own side, so he is found by comparing results. With value 5
    // and soloist 0 winning, the seats get 15, -5, -5, -5; when he loses to winners 1, 2, 3 they
    // get -15, 5, 5, 5. This needs a winning soloist to stand in winners[0].
    const int factor = (solo && (IsWinner(winners, seat) == soloistWon)) ? 3 : 1;
    entry.seatValues[seat] = static_cast<std::int16_t>((IsWinner(winners, seat) ? 1 : -1) * factor * value);
  }
}
