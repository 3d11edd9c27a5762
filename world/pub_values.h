// Small values of the pub: a new player's money and body, how money and prices are written, and the
// list of card games beside the room buttons.
#pragma once

#include <cstdint>
#include <string>

class SessionState;

// A new player: 30.0 to 49.9 of capital (and one cent), 200 to 299 ml to drink and 2000 to 2599 kcal of
// food in the body, a daily need of 2000 to 2599 ml and 2000 to 2999 kcal.
void SetStartValues(SessionState& session);

// Money as the pub writes it: "%8.2f" and the currency name.
std::string FormatMoney(double money, const std::string& currency);
// A price in cents: units, a point, two digits of cents and the currency name ("4.50 EUR").
std::string FormatPrice(std::int16_t cents, const std::string& currency);

// The list of card games (string list 2000 items 1 to 10): the entry of a game number, and the game
// number whose rules an entry opens (-1 for the games without rules, which beep).
constexpr int kGamesListEntries = 10;
int GamesListIndexOfGame(int game);
int GameOfGamesListIndex(int index);
