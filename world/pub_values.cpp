#include "world/pub_values.h"

#include <cstdio>

#include "frame/session_state.h"
#include "frame/ticks.h"

void SetStartValues(SessionState& s) {
  s.moneyTenths = RandomNumber() % 200 + 300;
  s.moneyCents = 1;
  s.drinkLevel = static_cast<std::int16_t>(RandomNumber() % 100 + 200);
  s.foodLevel = static_cast<std::int16_t>(RandomNumber() % 600 + 2000);
  s.drinkNeed = static_cast<std::int16_t>(RandomNumber() % 600 + 2000);
  s.foodNeed = static_cast<std::int16_t>(RandomNumber() % 1000 + 2000);
}

std::string FormatMoney(double money, const std::string& currency) {
  char text[64];
  std::snprintf(text, sizeof text, "%8.2f ", money);
  return text + currency;
}

std::string FormatPrice(std::int16_t cents, const std::string& currency) {
  char text[32];
  std::snprintf(text, sizeof text, "%hd.%.2hd ", static_cast<short>(cents / 100), static_cast<short>(cents % 100));
  return text + currency;
}

namespace {

// Game number -> entry: Skat, Doppelkopf, Schafkopf, Bridge, Black Jack, Poker, Romme, Canasta, MauMau,
// the Skat of two.
constexpr int kEntryOfGame[kGamesListEntries] = {8, 3, 7, 1, 0, 4, 6, 2, 5, 9};

}  // namespace

int GamesListIndexOfGame(int game) {
  return game >= 0 && game < kGamesListEntries ? kEntryOfGame[game] : -1;
}

int GameOfGamesListIndex(int index) {
  // Black Jack and Poker have no rules to show.
  if (index == 0 || index == 4) return -1;
  for (int game = 0; game < kGamesListEntries; ++game)
    if (kEntryOfGame[game] == index) return game;
  return -1;
}
