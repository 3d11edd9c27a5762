// The decisions of the four-player tables that need neither a window nor a controller: the keyboard walk
// through the two-row hand, whether the human may play into the trick, and the game menu's items. The
// view gathers the facts and acts on the answers.
#pragma once

#include <cstdint>
#include <vector>

#include "frame/menu_state.h"

// ---- The keyboard walk. `held[p]` tells whether hand position p (1..n) holds a card; `selected` is the
// selected position (GetSelectedPosition), -1 without a selection. The answer is the position to select,
// 0 when the hand holds no card.
std::int16_t PreviousFourHandPosition(std::int16_t selected, bool vertical, const bool (&held)[13], int n);
std::int16_t NextFourHandPosition(std::int16_t selected, bool vertical, const bool (&held)[13], int n);

// The human may play when it led the trick and has not played yet, or when seat 3 (the seat before it)
// has played.
bool HumanMayPlayInto(const std::int16_t (&trick)[4], std::int16_t leader);

// ---- The game menu of the four-player tables (the items both games share).
struct FourPlayerMenuFacts {
  std::int16_t tableState = 0;
  bool trickShown = false;
  bool storyMode = false;
  std::int16_t surchargeBits = 0;
  std::int16_t sessionMode = 1;
  bool noSureCardsDisplay = false;
  std::int16_t roomType = 0;
  bool clientMode = false;
  bool f4Held = false;
};
std::vector<MenuStep> FourPlayerViewMenuSteps(const FourPlayerMenuFacts& facts);
// The "Einstellungen" items of the four-player tables (tables/settings_menu.h) and "mit Regelhinweisen", in
// every table state: each game's menu steps end with them.
void AppendFourPlayerSettingsMenuSteps(std::vector<MenuStep>& steps, const FourPlayerMenuFacts& facts);
// The session's items of the four-player menus by the session mode.
void AppendSessionMenuSteps(std::vector<MenuStep>& steps, std::int16_t sessionMode);

// Menu commands of the four-player menu bars that the views enable.
enum FourPlayerMenuCommand : int {
  kFourMenuSuggest = 1201,
  kFourMenuNewDeal = 1204,
  kFourMenuNextPairing = 1208,
  kFourMenuNextGameDay = 1209,
  kFourMenuGameDayTables = 1408,
  kFourMenuStandings = 1409,
  kFourMenuCup = 1410,
  kFourMenuServer = 1411,
  kFourMenuReplay = 1205,
  kFourMenuClaimRest = 1206,
  kFourMenuGiveUp = 1207,
  kFourMenuRuleHints = 1203,
  kFourMenuLastTrick = 1403,
  kFourMenuPlayedCards = 1404,
  kFourMenuManualDeal = 1406,
  kFourMenuPlayingStyle = 1103,
  kFourMenuCardGames = 1107,
};

// Counts a finished session of a four-player table in the statistics: the place of `playerId` is its index
// in `players` (-1 when absent), booked on the Doppelkopf or the Schafkopf statistics.
void CountFourPlayerGameInStatistics(const std::int16_t (&players)[4], std::int16_t playerId, std::int16_t resultKind,
                                     bool isDoppelkopf);
