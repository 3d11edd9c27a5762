/*
 * Turns the text of a strength comparison into checked rows and those rows into HTML.
 * ReadStrengthTable loads a file and hands its text to ParseStrengthTable, which sends row lines
 * through ParseRow and stops at the first line it can't accept. StrengthHtml then regroups the
 * rows by game and words them in the wanted language, and FillStrengthPage puts the result into a
 * page template. Nothing is shared between calls: the table travels as an argument, so it has to
 * be parsed successfully before it is drawn.
 */
#include "tools/pictures/strength_table.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

namespace pictures {

namespace {

bool ParseGame(const std::string& word, StrengthGame& game) {
  if (word == "skat") {
    game = StrengthGame::Skat;
  } else if (word == "doko") {
    game = StrengthGame::Doppelkopf;
  } else if (word == "schaf") {
    game = StrengthGame::Schafkopf;
  } else {
    return false;
  }
  return true;
}

bool KnownPlayer(const std::string& name) {
  return name == "simple" || name == "main" || name == "v4" || name == "b" || name == "random";
}

// "main:20": the player's name and its player code (1 to 255; 0 for random play).
bool ParsePlayer(const std::string& word, std::string& name, int& code) {
  // The first colon splits the word, so a second one would land in the number and fail the length
  // check below.
  const std::size_t colon = word.find(':');
  if (colon == std::string::npos) return false;
  name = word.substr(0, colon);
  std::size_t used = 0;
  try {
    // std::stoi throws when there is no number or it doesn't fit an int; the catch turns both into
    // an ordinary refusal.
    code = std::stoi(word.substr(colon + 1), &used);
  } catch (...) {
    return false;
  }
  // Comparing `used` with the length after the colon refuses trailing characters: in "main:20"
  // both are 2, in "main:20x" stoi uses 2 of 3.
  return KnownPlayer(name) && used == word.size() - colon - 1 && code >= 0 && code <= 255;
}

// Fills `row` as it reads, so after a false return the row may be half filled and must be dropped,
// as ParseStrengthTable does.
bool ParseRow(std::istringstream& words, StrengthRow& row) {
  std::string game, a, b;
  if (!(words >> game >> a >> b >> row.tables >> row.deals >> row.firstSeed >> row.mean >> row.low >> row.high))
    return false;
  // A further word after the interval makes the row invalid, which catches lines with a column too
  // many.
  std::string rest;
  if (words >> rest) return false;
  if (!ParseGame(game, row.game) || !ParsePlayer(a, row.playerA, row.codeA) || !ParsePlayer(b, row.playerB, row.codeB))
    return false;
  const bool skat = row.game == StrengthGame::Skat;
  // The conditional binds more loosely than &&, so this reads: Skat needs "three", the other two
  // games need "pairs" or "alone".
  if (skat ? row.tables != "three" : row.tables != "pairs" && row.tables != "alone") return false;
  // The mean has to lie inside its own interval, and infinite or NaN figures are refused, so the
  // formatting later meets finite numbers.
  return row.deals > 1 && row.firstSeed >= 0 && std::isfinite(row.mean) && row.low <= row.mean &&
         row.mean <= row.high && std::isfinite(row.low) && std::isfinite(row.high);
}

bool German(Language language) { return language == Language::German; }

// What a person may read in a page: the names come from the table, so they are escaped all the same.
std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '&':
        out += "&amp;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// The search resumes behind the inserted text, so a replacement that contains `what` can't cause
// an endless loop. `what` must not be empty.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

}  // namespace

std::vector<StrengthRow> StrengthTable::RowsOf(StrengthGame game) const {
  std::vector<StrengthRow> out;
  for (const StrengthRow& row : rows)
    if (row.game == game) out.push_back(row);
  return out;
}

// Clears `table` first, so nothing survives from an earlier parse; after a failure it may hold the
// lines read up to the bad one. `error` is written only on failure.
bool ParseStrengthTable(const std::string& text, StrengthTable& table, std::string& error) {
  table = StrengthTable{};
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    const std::size_t hash = line.find('#');
    // The comment goes before the keyword is read, so a line with nothing but a comment counts as
    // blank, though it still advances the line number. The error text shows the line without its
    // comment.
    if (hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string keyword;
    if (!(words >> keyword)) continue;
    bool good = true;
    if (keyword == "commit") {
      good = static_cast<bool>(words >> table.commit);
    } else if (keyword == "date") {
      good = static_cast<bool>(words >> table.date);
    } else if (keyword == "row") {
      StrengthRow row;
      good = ParseRow(words, row);
      if (good) table.rows.push_back(row);
    } else {
      good = false;
    }
    if (!good) {
      error = "line " + std::to_string(number) + ": " + line;
      return false;
    }
  }
  if (table.commit.empty() || table.date.empty() || table.rows.empty()) {
    error = "the table needs its commit, its date and at least one row";
    return false;
  }
  return true;
}

bool ReadStrengthTable(const std::string& path, StrengthTable& table, std::string& error) {
  // Binary mode may leave a carriage return at the end of a line; the parser's word-wise reading
  // skips it as white space.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!ParseStrengthTable(text, table, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

std::string StrengthGameName(StrengthGame game) {
  switch (game) {
    case StrengthGame::Skat:
      return "Skat";
    case StrengthGame::Doppelkopf:
      return "Doppelkopf";
    case StrengthGame::Schafkopf:
      return "Schafkopf";
  }
  return "";
}

// Standard, V4 and B read the same in both languages. An unknown name comes back unchanged, which
// is why StrengthHtml escapes the result.
std::string StrengthPlayerName(const std::string& player, Language language) {
  const bool de = German(language);
  if (player == "simple") return de ? "Einfach" : "Simple";
  if (player == "main") return "Standard";
  if (player == "v4") return "V4";
  if (player == "b") return "B";
  if (player == "random") return de ? "Zufall" : "Random";
  return player;
}

// The last return serves "three", the one other value that ParseRow lets through.
std::string StrengthTablesName(const StrengthRow& row, Language language) {
  const bool de = German(language);
  if (row.tables == "pairs") return de ? "zwei gegen zwei" : "two against two";
  if (row.tables == "alone") return de ? "einer gegen drei" : "one against three";
  return de ? "einer gegen zwei" : "one against two";
}

std::string StrengthUnit(StrengthGame game, Language language) {
  const bool de = German(language);
  if (game == StrengthGame::Schafkopf) return de ? "Cent pro Spiel" : "cents per game";
  return de ? "Punkte pro Spiel" : "points per game";
}

std::string FormatStrength(double value, int decimals, Language language) {
  char text[64];
  // Rounding here rather than in snprintf takes halves away from zero (0.125 becomes +0.13) and
  // makes a vanishing value visible as zero before the sign is printed: -0.004 with two decimals
  // rounds to negative zero, which the next line replaces, giving "+0.00" instead of "-0.00".
  const double rounded = std::round(value * std::pow(10.0, decimals)) / std::pow(10.0, decimals);
  std::snprintf(text, sizeof text, "%+.*f", decimals, rounded == 0 ? 0.0 : rounded);
  std::string out = text;
  if (German(language)) ReplaceAll(out, ".", ",");
  return out;
}

std::string StrengthHtml(const StrengthTable& table, Language language) {
  const bool de = German(language);
  std::ostringstream out;
  for (StrengthGame game : {StrengthGame::Skat, StrengthGame::Doppelkopf, StrengthGame::Schafkopf}) {
    const std::vector<StrengthRow> rows = table.RowsOf(game);
    // A game without rows gets neither heading nor table.
    if (rows.empty()) continue;
    out << "<h3>" << StrengthGameName(game) << "</h3>\n";
    out << "<table class=\"strength\">\n<tr><th>" << (de ? "Spieler A" : "Player A") << "</th><th>"
        << (de ? "Spieler B" : "Player B") << "</th><th>" << (de ? "Tische" : "Tables") << "</th><th>"
        << (de ? "Blätter" : "Deals") << "</th><th>" << (de ? "A gewinnt mehr als B" : "A wins more than B")
        << " (" << StrengthUnit(game, language) << ")</th><th>" << (de ? "95 %-Intervall" : "95% interval")
        << "</th></tr>\n";
    for (const StrengthRow& row : rows) {
      out << "<tr><td>" << Escaped(StrengthPlayerName(row.playerA, language)) << "</td><td>"
          << Escaped(StrengthPlayerName(row.playerB, language)) << "</td><td>" << StrengthTablesName(row, language)
          << "</td><td class=\"number\">" << row.deals << "</td><td class=\"number\">"
          << FormatStrength(row.mean, 2, language) << "</td><td class=\"number\">"
          << FormatStrength(row.low, 2, language) << (de ? " bis " : " to ") << FormatStrength(row.high, 2, language)
          << "</td></tr>\n";
    }
    out << "</table>\n";
  }
  return out.str();
}

bool FillStrengthPage(const std::string& page, const StrengthTable& table, Language language,
                      std::string& out) {
  // Checked before `out` is touched, so a refused page leaves the caller's string as it was. The
  // commit and date marks are optional.
  if (page.find("@STRENGTH_TABLE@") == std::string::npos) return false;
  out = page;
  ReplaceAll(out, "@STRENGTH_TABLE@", StrengthHtml(table, language));
  ReplaceAll(out, "@STRENGTH_COMMIT@", Escaped(table.commit));
  ReplaceAll(out, "@STRENGTH_DATE@", Escaped(table.date));
  return true;
}

}  // namespace pictures
