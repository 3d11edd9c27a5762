// The main window's title while a table is open: the program's title, the kind of table, the game and
// the league day or the table's own title ("Halvik`s Kartenspiele 1.08  -  Spieltisch - Skat (...)").
#pragma once

#include <cstdint>
#include <string>

struct TableTitleFacts {
  std::string programTitle;
  int sessionKind = 1;     // the game session's mode: 2 league, 8 cup
  bool repechage = false;  // the cup's repechage round
  int gameIndex = 0;
  std::int16_t leagueDay = -1;  // -1: none shown
  std::string tableTitle;       // the controller's ("..." or the saved game's name)
};
// The name of a game index from list 1400 ("Skat", "Doppelkopf", ...); empty for an unknown index.
std::string GameNameOf(int gameIndex);
std::string TableTitle(const TableTitleFacts& facts);
