/*
 * Converts between list labels, player codes and person codes by arithmetic, with the texts taken
 * from one string list. Each code series has a gap after every four labels, so the way back has to
 * take the gaps out again.
 */
#include "tables/skat_play_styles.h"

#include <algorithm>

#include "frame/strings.h"

namespace {

constexpr int kLabelList = 3500;
constexpr int kFirstStyleItem = 135;
constexpr int kFirstPersonItem = 115;
constexpr int kStylesPerLevel = 4;
constexpr int kFirstSeatCode = 9;
constexpr int kFirstSuggestionCode = 6;
constexpr int kCodesPerLevel = 5;

int ClampLabel(int label) { return std::clamp(label, 0, kSkatStyleLabelCount - 1); }

}  // namespace

// Starts fall on level boundaries: 4 leaves out one level of four styles, 12 leaves out three.
int SkatStyleListStart(bool storyMode, int pubKind) {
  if (!storyMode) return 0;
  if (pubKind == 5 || pubKind == 6) return 4;
  if (pubKind == 7 || pubKind == 8) return 12;
  return 0;
}

std::string SkatStyleLabel(int label) { return LoadListString(kLabelList, kFirstStyleItem + ClampLabel(label)); }

int SeatCodeOfStyleLabel(int label) { return kFirstSeatCode + label + label / kStylesPerLevel; }

int SuggestionCodeOfStyleLabel(int label) { return kFirstSuggestionCode + label + label / kStylesPerLevel; }

// Code 14 is step 5, and 5 - 5 / 5 gives label 4. The gap code 13 also gives 4, the label after
// it.
int StyleLabelOfSeatCode(int code) {
  const int step = code - kFirstSeatCode;
  return ClampLabel(step - step / kCodesPerLevel);
}

// Here a gap shows the label before it: codes 9 and 10 both give label 3, code 11 gives 4.
int StyleLabelOfSuggestionCode(int code) {
  return ClampLabel((code - kFirstSuggestionCode) - (code - kFirstSuggestionCode + 1) / kCodesPerLevel);
}

std::string SkatPersonLabel(int position) {
  return LoadListString(kLabelList, kFirstPersonItem + std::clamp(position, 0, kSkatPersonCount - 1));
}

// Positions 0 to 2 give codes 1 to 3, positions 3 to 5 give 5 to 7.
int PersonCodeOfPosition(int position) {
  const int code = std::clamp(position, 0, kSkatPersonCount - 1) + 1;
  return code > 3 ? code + 1 : code;  // code 4 is no person
}

int PersonPositionOfCode(int code) {
  if (code >= 1 && code <= 3) return code - 1;
  if (code >= 5 && code <= 7) return code - 2;
  return 0;
}
