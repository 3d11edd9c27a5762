// The short texts that every pane shows beside the cards: the label of a computer player's code, the name
// of a suit (after the player's suit-name choice and the deck), and where a Skat game kind's name stands
// in the game-name table of the Skat view and the score sheet.
#pragma once

#include <cstdint>
#include <string>

// String list 1503 index of a player code's label, and whether the label carries the mark of the
// alternative engine builds (the letter V and the digit 5 or 6); index -1: the code has no label.
struct StrengthLabelSource {
  int index = -1;
  char markDigit = 0;  // 0: no mark
};
StrengthLabelSource StrengthLabelSourceOf(int playerCode);
// The label of a player code ("Normal(Anf)"); empty for a code without one. A mark is written over the
// second and third characters of the text, so its first letter stays.
std::string StrengthLabel(int playerCode);

constexpr int kSuitNameList = 1501;
constexpr int kSuitNameChoiceCount = 5;
// String list 1501 index of a suit's name (0 Karo .. 3 Kreuz): the first choice entry 0 follows the deck
// (German suits on a German-suited deck), otherwise each suit follows its own entry; 0 for any other suit.
std::int16_t SuitNameIndex(int suit, const std::int16_t (&choice)[kSuitNameChoiceCount], bool germanDeck);

// Index of a Skat game kind's name in the Skat view's game-name table; -1 for none of the kinds.
int GameKindSymbolIndex(std::uint32_t gameKindWord, bool germanDeck);
