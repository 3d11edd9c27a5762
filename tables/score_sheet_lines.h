// The score sheets read the table's score list block: the Skat list (40-byte header, 22-byte entries) and
// the four-player list (36-byte header, 188-byte entries). This turns the bytes into what a line of the
// sheet shows: the game's name with its additions, the points, the player-code labels, and the scroll
// ranges over the lines. Every reader accepts a null list and a block shorter than its header claims.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// ---- Skat.

// The names of the Skat game kinds as the table shows them (the Skat view fills the same table): 0..3 the
// suits, 4..17 "Grand" to "Alle passen", 18..21 the suits again for a German-suited deck.
constexpr int kSkatGameNameCount = 22;
struct SkatGameNames {
  std::array<std::string, kSkatGameNameCount> kinds;
  std::string bockrunde;
};
// From the suit names given (after the player's suit-name choice) and string lists 1501 and 1600.
SkatGameNames LoadSkatGameNames(const std::array<std::string, 4>& suitNames);

// A line's text of the game: the kind's name, then for Hand games ", Hand" and the announcements, then
// Re, Kontra and the Bock game.
std::string SkatSheetGameText(std::uint16_t kindWord, std::uint16_t marks, const SkatGameNames& names, bool germanDeck);

// The player-code label of a computer seat stands on the first line and wherever the seat's code changed
// from the line before.
bool SkatSheetShowsLabel(const void* list, std::int32_t entry, int seat);

// The marker after a seat's name in the head: " (E)" for codes 19 to 22, " (P)" for 29 to 32.
std::string SkatSheetNameMarker(std::uint8_t playerCode);

// ---- Four-player games.

struct FourPlayerSheetEntry {
  std::int16_t suit = 0;
  std::uint32_t kindFlags = 0;
  std::int16_t star = 0;  // the winners are starred
  std::int16_t bock = 0;  // a Bock game
  std::array<std::int16_t, 4> points{};
  std::array<std::int16_t, 3> starred{};    // the winning seats, -1 none
  std::array<std::int16_t, 4> bracketed{};  // the card points taken, shown in brackets
  std::int16_t extraFlag = 0;
  std::int16_t extraSeat = 0;  // -1: every seat
  std::int16_t extraValue = 0;
};
constexpr std::size_t kFourPlayerScoreHeaderSize = 36;
constexpr std::size_t kFourPlayerScoreEntrySize = 188;

std::int32_t FourPlayerSheetEntryCount(const void* list);
bool ReadFourPlayerSheetEntry(const void* list, std::int32_t index, FourPlayerSheetEntry& entry);
std::int32_t FourPlayerSheetTotal(const void* list, int seat);
// The seat's bracket: "(" + "*, " for a starred winner + the card points + ")".
std::string FourPlayerSheetBracket(const FourPlayerSheetEntry& entry, int seat);
// Whether the seat's line shows the extra value in brackets.
bool FourPlayerSheetShowsExtra(const FourPlayerSheetEntry& entry, int seat);

// ---- Scrolling: a line is 15 pixels; the head takes two lines' room, the foot its own height.

constexpr int kSheetLineHeight = 15;
constexpr int kSheetHeadBaseline = 13;
constexpr int kSheetFirstBaseline = 30;
constexpr int kSheetHorizontalStep = 4;
constexpr int kMinimumSheetHeight = 60;

std::int32_t SheetHorizontalMaximum(std::int32_t contentWidth, std::int32_t clientWidth);
// The last lines are in view at this value.
std::int32_t SheetVerticalMaximum(std::int32_t entries, std::int32_t clientBottom, std::int32_t footer);
// The stored range no longer lets the newest line come into view (a game was added), or an emptied list
// still scrolls.
bool SheetRangeOutdated(std::int32_t verticalMaximum, std::int32_t entries, std::int32_t clientBottom,
                        std::int32_t footer);
