// The controls of the Skat game panel (dialog 1906) that the Skat table drives, and the menu commands of
// the Skat menu bar that the table enables. The numbers are the dialog's item ids and the commands'.
#pragma once

#include <cstdint>

constexpr int kSkatDeal = 201;          // "Neuausteilen": deal (state 0) and the next game (game end)
constexpr int kSkatHigher = 202;        // "Höher": the next value of the ladder
constexpr int kSkatPass = 203;          // "Passe"
constexpr int kSkatBidList = 204;       // entry 1 "***", then the ladder's values from the second on
constexpr int kSkatContinue = 205;      // "Weiter": the finished trick is taken away
constexpr int kSkatPush = 206;          // "Drücken": the two chosen cards are laid away, the game declared
constexpr int kSkatHandBox = 207;       // "Handspiel"
constexpr int kSkatOpenBox = 208;       // "Offen"
constexpr int kSkatSchneiderBox = 209;  // "Schneider"
constexpr int kSkatSchwarzBox = 210;    // "Schwarz"
constexpr int kSkatGameList = 211;      // the game kinds
constexpr int kSkatTakeSkat = 212;      // "Aufnehmen"
constexpr int kSkatLeaveSkat = 213;     // "Liegenlassen": a Hand game
constexpr int kSkatHold = 214;          // "Habe ich"
constexpr int kSkatBegin = 215;         // "Beginn": a Hand game is declared
constexpr int kSkatOpenOnce = 216;      // "Einmal offen", never shown
constexpr int kSkatOpenTwice = 217;     // "Zweimal offen", never shown
constexpr int kSkatItemRectCount = 216;

// The commands that clicks on the table's fixed areas give (Click).
constexpr int kCommandBeep = 128;
constexpr int kCommandInfoBoxSeat0 = 124;
constexpr int kCommandInfoBoxSeat1 = 125;
constexpr int kCommandInfoBoxSeat2 = 126;
constexpr int kCommandLastTrick1 = 120;
constexpr int kCommandLastTrick2 = 121;
constexpr int kCommandLastTrick3 = 122;

// Menu commands of the Skat menu bar.
enum SkatMenuCommand : int {
  kMenuSuggest = 701,
  kMenuSort = 702,
  kMenuNewDeal = 703,
  kMenuKontraRe = 704,
  kMenuReplay = 705,
  kMenuClaimRest = 706,
  kMenuGiveUp = 707,
  kMenuUnused708 = 708,
  kMenuNextPairing = 709,
  kMenuNextGameDay = 710,
  kMenuReception = 712,
  kMenuRestaurant = 713,
  kMenuRamschOnly = 714,
  kMenuStatistics = 802,
  kMenuLastTrick = 803,
  kMenuPlayedCards = 804,
  kMenuResults = 805,
  kMenuManualDealAlt = 806,
  kMenuManualDeal = 807,
  kMenuGameDayTables = 808,
  kMenuStandings = 809,
  kMenuCup = 810,
  kMenuServer = 811,
  kMenuOpenCards1 = 814,
  kMenuOpenCards2 = 815,
  kMenuUnused817 = 817,
  kMenuSave = 1004,
  kMenuSaveAs = 1005,
  kMenuPlayingStyle = 1103,
  kMenuNetwork = 1105,
  kMenuCardGames = 1107,
};
