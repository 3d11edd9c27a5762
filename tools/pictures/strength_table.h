// The table of the strength comparison: how much one computer player wins per game against another,
// measured by the benchmarks' duplicate deals (scripts/strength-comparison.sh writes it; the picture
// generator draws it, and the comparison page of the manual shows it).
//
// A line is a keyword and its words; '#' starts a comment:
//   commit <commit the engines were built from>
//   date <YYYY-MM-DD>
//   row <game> <player A>:<code> <player B>:<code> <tables> <deals> <first seed> <mean> <low> <high>
// game: skat, doko or schaf; player: simple, main, v4, b or random; tables: three (the six seatings of a
// Skat deal), pairs or alone (the tables of a four-player deal); mean, low and high: what A won per seat
// and game more than B, and its 95% interval.
#pragma once

#include <string>
#include <vector>

#include "tools/pictures/interface.h"

namespace pictures {

enum class StrengthGame { Skat, Doppelkopf, Schafkopf };

struct StrengthRow {
  StrengthGame game = StrengthGame::Skat;
  std::string playerA, playerB;  // simple, main, v4, b, random
  int codeA = 0, codeB = 0;
  std::string tables;  // three, pairs, alone
  long deals = 0;
  long firstSeed = 0;
  double mean = 0, low = 0, high = 0;
};

struct StrengthTable {
  std::string commit;
  std::string date;
  std::vector<StrengthRow> rows;

  std::vector<StrengthRow> RowsOf(StrengthGame game) const;
};

// False with the line and what is wrong with it in `error`.
bool ParseStrengthTable(const std::string& text, StrengthTable& table, std::string& error);
bool ReadStrengthTable(const std::string& path, StrengthTable& table, std::string& error);

// Names as a person reads them.
std::string StrengthGameName(StrengthGame game);
std::string StrengthPlayerName(const std::string& player, Language language);
std::string StrengthTablesName(const StrengthRow& row, Language language);
// What the figures of a game count ("Punkte pro Spiel", ...).
std::string StrengthUnit(StrengthGame game, Language language);
// A signed figure with the language's decimal mark and the given number of decimals ("+3,25", "-0.40").
std::string FormatStrength(double value, int decimals, Language language);

// The rows of the manual's comparison page: one HTML table per game, in the table's order.
std::string StrengthHtml(const StrengthTable& table, Language language);
// Fills a page: "@STRENGTH_TABLE@" becomes StrengthHtml, "@STRENGTH_COMMIT@" and "@STRENGTH_DATE@" the
// table's commit and date. False when the page has no "@STRENGTH_TABLE@".
bool FillStrengthPage(const std::string& page, const StrengthTable& table, Language language,
                      std::string& out);

}  // namespace pictures
