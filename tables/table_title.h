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
// What decides the mode a table is in, for its title.
struct TableModeFacts {
  bool sessionExists = false;
  std::int16_t modeWord = 1;      // the mode the game session last ran in
  bool clubTable = false;         // a club-server table: the session runs it
  bool sessionRounds = false;     // the frame starts the session's rounds: the server mode on, or the pub hosts
  std::int16_t settingsMode = 1;  // the session mode the settings ask for (1 table, 2 league, 8 cup, 4 learning)
  int gameIndex = 0;
};
// The session kind of the table's title: the session's mode word while the session runs the table (a club
// table, or its rounds started for a mode whose session hosts the table's game, as a new table starts
// them), else a plain table: a session's mode word outlives its league when the table leaves it (a single
// table chosen in the rules, a game switched to with the server mode off).
int TableSessionKind(const TableModeFacts& facts);
// The name of a game index from list 1400 ("Skat", "Doppelkopf", ...); empty for an unknown index.
std::string GameNameOf(int gameIndex);
std::string TableTitle(const TableTitleFacts& facts);
