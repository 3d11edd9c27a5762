// The playing styles that the Skat rules dialogs offer for the computer players and for the suggestions
// to the human, with the player codes behind them, and the characters (persons) of the seats.
//
// Label L (0..35): the four styles "Leichtsinnig", "Normal", "Vorsichtig", "Sehr Vorsichtig" for each of
// five levels (L 0..19), then the four styles of each of two strengths of the "Dreier 6" build (L 20..27)
// and of the "Dreier 6 Gold" build (L 28..35). A seat plays label L with player code 9 + L + L / 4, the
// suggestions use 6 + L + L / 4: every fifth code of a level has no label.
#pragma once

#include <string>

constexpr int kSkatStyleLabelCount = 36;
constexpr int kSkatMainStyleLabels = 20;  // the labels of the five levels
constexpr int kSkatPersonCount = 6;

// The label the style lists begin with: in the story mode the better pubs (kinds 5 and 6, 7 and 8) leave
// out the weakest levels.
int SkatStyleListStart(bool storyMode, int pubKind);

std::string SkatStyleLabel(int label);
int SeatCodeOfStyleLabel(int label);
int SuggestionCodeOfStyleLabel(int label);
// The label of a code, 0..35; a code without a label of its own shows a neighbouring label.
int StyleLabelOfSeatCode(int code);
int StyleLabelOfSuggestionCode(int code);

// Persons: "1.Frau", "2.Frau", "3.Frau", "1.Mann", "2.Mann", "3.Mann" with the codes 1, 2, 3, 5, 6, 7.
std::string SkatPersonLabel(int position);
int PersonCodeOfPosition(int position);
int PersonPositionOfCode(int code);  // 0 for a code without a person
