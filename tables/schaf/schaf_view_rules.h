// The decisions of the Schafkopf table that need neither a window nor a controller: the game list and
// what an entry of it declares, the suit boxes of an entry, the names of the kinds of game, the refusal
// texts of the human's card, the score rows of the result panel, the game events and the game menu. The
// view gathers the facts and acts on the answers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/menu_state.h"
#include "tables/fourplayer/four_player_rules.h"

constexpr int kSchafTextList = 1700;
constexpr int kGameChoiceList = 2750;
constexpr int kGermanGameChoiceOffset = 30;
constexpr int kGermanKindOffset = 28;

// ---- The game list (control 139). Game numbers: 1 "***", 2 "Rufspiel (mit Partner)", 3 "Sie", 4-14 the
// Tout games, 15-25 the same games without Tout, 26 "Betteln".
constexpr std::int16_t kGameNone = 1;
constexpr std::int16_t kGamePartner = 2;
constexpr std::int16_t kGameSie = 3;
constexpr std::int16_t kGameSuitSolo = 15;
constexpr std::int16_t kGameBetteln = 26;

struct GameChoiceFacts {
  std::int16_t partnershipMode = 2;
  std::int32_t best = 0;  // the kind word of the best game declared so far, 0 for none
  std::int32_t firstBidder = -1;
  bool humanMayCall = false;    // ListCallableSuits(0) answered true
  bool humanCompulsory = false;  // the human's answer is 128 (it plays a compulsory solo)
  bool withTout = false;
  std::int32_t soloKinds = 0;
  bool germanDeck = false;
};
struct GameChoiceEntry {
  std::int16_t game = kGameNone;  // the choiceMap entry: -1 for "***"
  int textIndex = 1;              // item of list 2750
};
std::vector<GameChoiceEntry> GameChoiceEntries(const GameChoiceFacts& facts);

// What an entry declares (ReadSoloChoice): the kind word and the suit (4 none). False for "***", for no
// entry in the calling game, and for a suit kind without a suit box on (-1 none).
struct SchafChoice {
  std::int32_t kind = 0;
  std::int32_t suit = 4;
};
bool ReadGameChoiceOf(std::int16_t game, int suitBox, std::int16_t partnershipMode, std::int16_t trumpSuit,
                      SchafChoice& choice);
// The entries whose game needs a suit: the Farbsolo, the suit Buben and Damen solos and the reines
// Farbsolo, with and without Tout.
bool GameNeedsSuit(std::int16_t game);

// ---- Names of the kinds of game (list 1700).
struct SchafKindText {
  int item = 0;  // 0: no name (the caller beeps)
  bool needsSuit = false;
};
SchafKindText SchafKindTextIndex(std::uint32_t kindWord, std::int16_t partnershipMode, std::int16_t allPassMode,
                                 bool germanDeck);
// "Herz-Solo", "reines Eichel-Solo", "Wenz-Solo", "Rufspiel" followed by the called suit's name, "Ramsch".
// `calledSuitName` is empty without a called As.
std::string FormatSchafKindName(std::uint32_t kindWord, std::int16_t partnershipMode, std::int16_t allPassMode,
                                bool germanDeck, const std::string& suitName, const std::string& calledSuitName);

// ---- The human's card refused: the item of list 1700 for the controller's answers 2 to 5, 0 otherwise.
int RefusedCardText(std::int16_t answer);

// ---- The result panel's score rows: list 1700 item 69 + item; the Bock rounds "Bockrunden" with "2 *".
struct SchafScoreRow {
  int list = kSchafTextList;
  int item = 0;
  std::string value;
  bool inParentheses = false;  // the "(Stock)" row's value
};
SchafScoreRow SchafScoreRowOf(int kind, int value);

// ---- Game events.
int SchafAnnouncementEvent(int level);
// A declared kind of a computer seat (SignalGameKindOf); 0 for none.
int SchafKindEvent(std::uint32_t kindWord, int suit, int calledSuit, bool germanDeck);

// ---- The Schafkopf game menu.
struct SchafMenuFacts {
  FourPlayerMenuFacts base;
  bool kontraRe = false;
  bool supResup = false;
  bool humanMayAnnounce = false;  // card play and MayAnnounceNow(0)
  bool humanIsDeclarerParty = false;
  int announcementCount = 0;
  bool humanPlaysBetteln = false;  // a Betteln whose declarer is the human
  bool declarerGame = false;       // a declarer game with partnershipMode other than 2
};
std::vector<MenuStep> SchafViewMenuSteps(const SchafMenuFacts& facts);

enum SchafMenuCommand : int {
  kSchafMenuSuggest = 401,
  kSchafMenuNewDeal = 406,
  kSchafMenuReplay = 407,
  kSchafMenuSureCards = 408,
  kSchafMenuGiveUp = 409,
  kSchafMenuStatistics = 502,
  kSchafMenuLastTrick = 503,
  kSchafMenuPlayedCards = 504,
  kSchafMenuScoreSheet = 505,
  kSchafMenuManualSort = 506,
  kSchafMenuHints = 508,
  kSchafMenuKontra = 301,
  kSchafMenuRe = 302,
  kSchafMenuSupra = 303,
  kSchafMenuResupra = 304,
  kSchafMenuPlayingStyle = 1103,
  kSchafMenuManualDeal = 1406,
};
