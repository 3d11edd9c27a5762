// The decisions of the Skat table that need neither a window nor a controller: the outcome of a bidding
// step, the human's part by the dealer, the game list and the declaration word, the keys, the hand
// positions, Kontra and Re, the bid suggestion's texts, the ranking at a series' end and the menu items.
// The view gathers the facts and acts on the answers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/menu_state.h"
#include "frame/settings_image.h"

// ---- Bidding.

// The outcome of the bidding by who has passed: -2 running, -1 all passed, else the winner (0, 1, 2).
std::int16_t BiddingOutcomeOf(bool seat0Passed, bool seat1Passed, bool seat2Passed);
// The ladder position of a value among the first `count` entries of the ladder; 0 when it is not there.
int LadderPosition(const std::int16_t* ladder, int count, std::int16_t value);
// The next bid of a computer bidder against a computer answerer in the first round, `steps` steps before
// the bidder's limit: the bids close up evenly, never more than one step above what the answerer holds.
int NextFirstRoundPosition(int position, int bidderPosition, int answererPosition, int steps);

// ---- Declaration.

// The game list: 1 "***", 2-5 the suits, 6 "Grand", 7-10 the Null variants.
constexpr int kGameEntryNone = 1;
constexpr int kGameEntryFirstSuit = 2;
constexpr int kGameEntryGrand = 6;
constexpr int kGameEntryNull = 7;
constexpr int kGameEntryNullHand = 8;
constexpr int kGameEntryNullOuvert = 9;
constexpr int kGameEntryNullOuvertHand = 10;
constexpr int kGameEntryCount = 10;

// The entry that shows a declaration word (ShowDeclaration); 1 for a word of no listed game.
int GameEntryOfDeclaration(std::int16_t word);

struct DeclarationBoxes {
  bool hand = false;
  bool offen = false;
  bool schneider = false;
  bool schwarz = false;
};
// ReadDeclaration: -1 when nothing was chosen, -2 for a selection outside the list (the caller beeps).
// The Null entries are told apart by their text; suit games and Grand take the boxes' additions.
std::int16_t DeclarationOfEntry(std::int32_t selection, const std::string& entryText,
                                const DeclarationBoxes& boxes, const std::string (&nullNames)[3]);

// The Null entries that the bid leaves out, from the end of the list so that positions stay valid.
std::vector<int> NullEntriesBelowBid(std::int16_t bid, bool hand);

// ---- Keys and hand positions.

// The built-in keys that the user's keys stand for: the four arrows (28 left, 29 right, 30 up, 31 down),
// then the command letters and "-" and "+".
constexpr char kSkatBuiltInKeys[] = "4682phnaldb-+";
// The code a key press means: the first user key equal to the code whose built-in key is usable now
// gives that built-in key (an arrow code for the first four); otherwise the code itself.
template <class Usable>
std::int16_t MapSkatKey(const char (&userKeys)[kSkatKeyCount], std::int16_t code, Usable usable) {
  static const std::int16_t kArrowCodes[4] = {28, 29, 30, 31};
  for (int i = 0; i < kSkatKeyCount; ++i) {
    if (static_cast<unsigned char>(userKeys[i]) != static_cast<unsigned>(code)) continue;
    const char builtIn = kSkatBuiltInKeys[i];
    if (!usable(builtIn)) continue;
    return i < 4 ? kArrowCodes[i] : static_cast<std::int16_t>(builtIn);
  }
  return code;
}
// The hand position after or before `position` (1..10, in state 2 also the Skat places 11 and 12) that
// holds a card, stepping over empty places; a jump goes five places, from one row of the hand to the
// other. `held` tells for positions 1..12; 0 when no place holds a card.
std::int16_t NextHandPosition(std::int16_t position, bool jump, const bool (&held)[13], int lastPosition);
std::int16_t PreviousHandPosition(std::int16_t position, bool jump, const bool (&held)[13], int lastPosition);

// ---- Kontra and Re.

struct KontraReFacts {
  bool kontraReRule = false;  // the session's skatKontraRe
  bool kontraAlways = false;  // skatKontraAlways
  std::int16_t tableState = 0;
  std::int16_t trickNumber = 0;
  bool humanDeclares = false;
  bool kontraSaid = false;
  bool reSaid = false;
  std::int16_t humanBid = 0;  // seat 0's bid-limit word
  bool humanDeals = false;
};
bool MayAnnounceKontraRe(const KontraReFacts& facts);

// ---- The bid suggestion (dialog 1911): the value ("Passe" below 18) and the game's text.
struct BidSuggestionText {
  std::string value;
  std::string game;
};
BidSuggestionText BidSuggestionTexts(std::int16_t value, std::int16_t word);

// ---- The menu items of the Skat table (UpdateMenus).
struct SkatMenuFacts {
  std::int16_t tableState = 0;
  bool clientMode = false;
  bool hostFlag = false;
  bool storyMode = false;
  bool gameChanged = false;
  std::int16_t sessionMode = 1;
  std::int16_t roomType = 0;
  bool claimPending = false;
  bool ramschGame = false;
  bool continueArmed = false;
  bool humanLeads = false;  // the record's leader is seat 0
  bool ramschOnly = false;
  bool dealButtonUsable = false;  // 201 visible and enabled
  bool sortByOptions = false;
  std::int16_t surchargeBits = 0;
  bool mayAnnounceKontraRe = false;
  bool sessionStarted = false;  // the game session has started
  bool pairingFinished = false;
  bool openDeclarerSeat1 = false;  // state 3, an open game of the engine's declarer seat 1
  bool openDeclarerSeat2 = false;
  bool f4Held = false;
};
std::vector<MenuStep> SkatViewMenuSteps(const SkatMenuFacts& facts);
