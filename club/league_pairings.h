// The rows of a league: every set of three (or four) participants once, placed on game days so that, as
// far as possible, everyone plays at most once a day and every day has the same number of tables. The
// rows come from a pairing table of the pairing library when it has one for the league's size, else they
// are generated.
#pragma once

#include <cstddef>
#include <cstdint>

#include "club/session_list.h"
#include "club/session_records.h"

// The rows of every set of `playersPerTable` (3 or 4) of the participants 0..n-1, in lexicographic
// order, placed on no day yet; a table of three has -1 in its fourth place. `rows` must hold exactly
// C(n, playersPerTable) rows.
void GeneratePairingRows(SessionList<PairingRecord>& rows, int participants, int playersPerTable);

// Places the rows on the days 1..days: each day first takes, in list order, every unplaced row whose
// participants are all still free that day (a day stops once it holds its tables); then each day short of
// its tables is filled from the end of the list with unplaced rows, even when a participant then plays
// twice that day. Last the rows are ordered by day, keeping the list order within a day.
void PlaceGameDays(SessionList<PairingRecord>& rows, int days, int tablesPerRound);

// A pairing table of the pairing library: after a header (10 bytes in the newer library, 8 in the older)
// one row of five signed 16-bit values (little-endian) per pairing: the day, then the seats. The table
// must hold every row, each with a day 1..days and distinct seats 0..n-1 (the fifth value is not read at
// tables of three); otherwise it is refused (false) and `rows` is left as it was.
bool ReadPairingTable(const std::uint8_t* bytes, std::size_t size, bool newerLayout, int participants,
                      int playersPerTable, int days, SessionList<PairingRecord>& rows);
