/*
 * Turns the raw bytes of a score list block into the texts, numbers and scroll limits the score
 * sheets draw. Skat lines go through GetSkatScoreEntry, while four-player lines are read here from
 * fixed offsets. For these the entry count is cut to what the block can hold, and the entry reader
 * checks its index against it before reading.
 */
#include "tables/score_sheet_lines.h"

#include <algorithm>
#include <cstring>

#include "frame/blocks.h"
#include "frame/strings.h"
#include "games/skat/skat_score_list.h"
#include "tables/pane_labels.h"
#include "tables/text_lists.h"

namespace {

constexpr int kFirstGameNameItem = 15;  // "Grand" .. "Alle passen": items 15 to 28
constexpr int kBockrundeItem = 57;

// Indices of the additions in the game-name table.
constexpr int kNameKontra = 10;
constexpr int kNameRe = 11;
constexpr int kNameHand = 12;
constexpr int kNameSchneider = 13;
constexpr int kNameSchwarz = 14;
constexpr int kNameOffen = 15;
constexpr int kFirstGermanSuitName = 18;

constexpr std::uint16_t kKindHand = 0x20;
constexpr std::uint16_t kKindSchneider = 0x40;
constexpr std::uint16_t kKindSchwarz = 0x80;
constexpr std::uint16_t kKindOuvert = 0x100;

// A null list counts as size 0, so the size checks of the four-player readers refuse it.
std::size_t BlockSize(const void* list) { return list == nullptr ? 0 : GetBlockSize(const_cast<void*>(list)); }

// Does no bounds check: the caller must have made sure that offset plus sizeof(T) lies within the
// block.
template <class T>
T ReadAt(const void* list, std::size_t offset) {
  T value{};
  std::memcpy(&value, static_cast<const std::uint8_t*>(list) + offset, sizeof(T));
  return value;
}

}  // namespace

SkatGameNames LoadSkatGameNames(const std::array<std::string, 4>& suitNames) {
  SkatGameNames names;
  for (int suit = 0; suit < 4; ++suit) {
    names.kinds[suit] = suitNames[suit];
    names.kinds[kFirstGermanSuitName + suit] = suitNames[suit];
  }
  for (int i = 4; i < kFirstGermanSuitName; ++i)
    names.kinds[i] = LoadListString(kTableList, kFirstGameNameItem + i - 4);
  names.bockrunde = LoadListString(kGeneralList, kBockrundeItem);
  return names;
}

std::string SkatSheetGameText(std::uint16_t kindWord, std::uint16_t marks, const SkatGameNames& names,
                              bool germanDeck) {
  std::string text;
  const int index = GameKindSymbolIndex(kindWord, germanDeck);
  if (index >= 0 && index < kSkatGameNameCount) text = names.kinds[index];
  auto add = [&text](const std::string& part) { text += ", " + part; };
  // The announcements count only along with the Hand bit: 0x60 adds Hand and Schneider, while 0x40
  // alone adds nothing.
  if ((kindWord & kKindHand) != 0) {
    add(names.kinds[kNameHand]);
    if ((kindWord & kKindSchneider) != 0) add(names.kinds[kNameSchneider]);
    if ((kindWord & kKindSchwarz) != 0) add(names.kinds[kNameSchwarz]);
    if ((kindWord & kKindOuvert) != 0) add(names.kinds[kNameOffen]);
  }
  if ((marks & kMarkRe) != 0) add(names.kinds[kNameRe]);
  if ((marks & kMarkKontraBits) != 0) add(names.kinds[kNameKontra]);
  if ((marks & kMarkBock) != 0) add(names.bockrunde);
  return text;
}

bool SkatSheetShowsLabel(const void* list, std::int32_t entry, int seat) {
  if (seat < 0 || seat > 2) return false;
  SkatScoreEntry line;
  if (!GetSkatScoreEntry(list, entry, line)) return false;
  if (entry == 0) return true;
  SkatScoreEntry before;
  // Without a readable line before it there is nothing to compare with, so the label is shown.
  if (!GetSkatScoreEntry(list, entry - 1, before)) return true;
  return before.playerCodes[seat] != line.playerCodes[seat];
}

std::string SkatSheetNameMarker(std::uint8_t playerCode) {
  if (playerCode >= 19 && playerCode <= 22) return " (E)";
  if (playerCode >= 29 && playerCode <= 32) return " (P)";
  return {};
}

std::int32_t FourPlayerSheetEntryCount(const void* list) {
  const std::size_t size = BlockSize(list);
  if (size < kFourPlayerScoreHeaderSize) return 0;
  // A block of 412 bytes has room for (412 - 36) / 188 = 2 entries, so a header that claims 5
  // yields 2 and a negative claim yields 0.
  const auto fit = static_cast<std::int32_t>((size - kFourPlayerScoreHeaderSize) / kFourPlayerScoreEntrySize);
  return std::clamp(ReadAt<std::int32_t>(list, 0), 0, fit);
}

bool ReadFourPlayerSheetEntry(const void* list, std::int32_t index, FourPlayerSheetEntry& entry) {
  // An index below the count means that the whole 188-byte entry lies in the block. On false the
  // caller's entry stays as it was.
  if (index < 0 || index >= FourPlayerSheetEntryCount(list)) return false;
  const std::size_t at = kFourPlayerScoreHeaderSize + static_cast<std::size_t>(index) * kFourPlayerScoreEntrySize;
  entry.suit = ReadAt<std::int16_t>(list, at + 0);
  entry.kindFlags = ReadAt<std::uint32_t>(list, at + 4);
  entry.star = ReadAt<std::int16_t>(list, at + 14);
  entry.bock = ReadAt<std::int16_t>(list, at + 16);
  for (int s = 0; s < 4; ++s) {
    entry.points[s] = ReadAt<std::int16_t>(list, at + 18 + 2 * s);
    entry.bracketed[s] = ReadAt<std::int16_t>(list, at + 34 + 2 * s);
  }
  for (int w = 0; w < 3; ++w) entry.starred[w] = ReadAt<std::int16_t>(list, at + 26 + 2 * w);
  entry.extraFlag = ReadAt<std::int16_t>(list, at + 100);
  entry.extraSeat = ReadAt<std::int16_t>(list, at + 102);
  entry.extraValue = ReadAt<std::int16_t>(list, at + 104);
  return true;
}

std::int32_t FourPlayerSheetTotal(const void* list, int seat) {
  if (seat < 0 || seat > 3 || BlockSize(list) < kFourPlayerScoreHeaderSize) return 0;
  return ReadAt<std::int32_t>(list, 4 + 4 * static_cast<std::size_t>(seat));
}

std::string FourPlayerSheetBracket(const FourPlayerSheetEntry& entry, int seat) {
  // The star needs both the entry's flag and the seat among the winners; an unused slot of -1
  // matches no seat.
  const bool starred =
      entry.star != 0 && std::find(entry.starred.begin(), entry.starred.end(), seat) != entry.starred.end();
  return std::string("(") + (starred ? "*, " : "") + NumberToText(entry.bracketed[seat]) + ")";
}

bool FourPlayerSheetShowsExtra(const FourPlayerSheetEntry& entry, int seat) {
  return entry.extraFlag != 0 && (entry.extraSeat == -1 || entry.extraSeat == seat);
}

std::int32_t SheetHorizontalMaximum(std::int32_t contentWidth, std::int32_t clientWidth) {
  // 570 pixels of content in a client 400 wide give 170 / 4 = 42 steps; a client wider than the
  // content gives 0.
  return std::max(0, contentWidth - clientWidth) / kSheetHorizontalStep;
}

std::int32_t SheetVerticalMaximum(std::int32_t entries, std::int32_t clientBottom, std::int32_t footer) {
  // With 300 pixels above the foot, 20 line heights less 2 for the head leave 18 lines. 50 entries
  // then give 32, the index of the first line drawn when the newest is in view.
  return std::max(0, entries - ((clientBottom - footer) / kSheetLineHeight - 2));
}

bool SheetRangeOutdated(std::int32_t verticalMaximum, std::int32_t entries, std::int32_t clientBottom,
                        std::int32_t footer) {
  // Allows one line more than SheetVerticalMaximum does: with 20 line heights, a maximum of 32 set
  // for 50 entries still serves 51 and is outdated at 52.
  if (verticalMaximum < entries + 1 - (clientBottom - footer) / kSheetLineHeight) return true;
  return entries < 1 && verticalMaximum > 1;
}
