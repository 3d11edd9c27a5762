#include "tables/pane_labels.h"

#include "frame/strings.h"

namespace {

constexpr int kLabelList = 1503;

// Codes in runs of four share the shape of their labels: the first code of the run and the index of its
// first label.
struct LabelRun {
  int firstCode, lastCode, firstIndex;
};
constexpr LabelRun kLabelRuns[] = {
    {1, 4, 32},    // beginners' styles
    {6, 6, 36},    // "Optim."
    {7, 7, 37},    // "Jack"
    {9, 12, 38},   // "(Heim)"
    {14, 17, 42},  // "(Fort)"
    {19, 22, 60},  // "(E)"
    {24, 27, 64},  // "(P-S)"
    {29, 32, 68},  // "(P)"
    // The alternative builds reuse the main engine's labels with their mark.
    {34, 37, 64},
    {39, 42, 68},
    {44, 47, 64},
    {49, 52, 68},
};

}  // namespace

StrengthLabelSource StrengthLabelSourceOf(int playerCode) {
  for (const LabelRun& run : kLabelRuns) {
    if (playerCode < run.firstCode || playerCode > run.lastCode) continue;
    StrengthLabelSource source;
    source.index = run.firstIndex + (playerCode - run.firstCode);
    if (playerCode >= 34 && playerCode <= 42) source.markDigit = '5';
    if (playerCode >= 44 && playerCode <= 52) source.markDigit = '6';
    return source;
  }
  return {};
}

std::string StrengthLabel(int playerCode) {
  const StrengthLabelSource source = StrengthLabelSourceOf(playerCode);
  if (source.index < 0) return {};
  const std::string text = LoadListString(kLabelList, source.index);
  // The build's mark stands before the label, which it leaves whole ("V5 Normal(P)").
  if (source.markDigit != 0) return std::string{'V', source.markDigit, ' '} + text;
  return text;
}

std::int16_t SuitNameIndex(int suit, const std::int16_t (&choice)[kSuitNameChoiceCount], bool germanDeck) {
  if (suit < 0 || suit > 3) return 0;
  if (choice[0] == 0) return static_cast<std::int16_t>(germanDeck ? 161 + suit : 11 + suit);
  const std::int16_t own = choice[suit + 1];
  switch (suit) {
    case 0:
      return own == 2 ? 161 : 11;  // Schellen, Karo
    case 1:
      return own == 2 ? 181 : own == 3 ? 162 : 12;  // Coeur, Rot, Herz
    case 2:
      return own == 2 ? 182 : own == 3 ? 163 : own == 4 ? 183 : 13;  // Gras, Grün, Laub, Pik
    default:
      return own == 2 ? 184 : own == 3 ? 164 : 14;  // Treff, Eicheln, Kreuz
  }
}

int GameKindSymbolIndex(std::uint32_t word, bool germanDeck) {
  // The Null variants first: their words may carry the Hand and Ouvert bits of the suit games as well.
  if (word & 0x200) return 5;
  if (word & 0x400) return 6;
  if (word & 0x800) return 7;
  if (word & 0x1000) return 8;
  const int suitBase = germanDeck ? 18 : 0;
  if (word & 0x1) return suitBase + 0;
  if (word & 0x2) return suitBase + 1;
  if (word & 0x4) return suitBase + 2;
  if (word & 0x8) return suitBase + 3;
  if (word & 0x10) return 4;
  if (word & 0x4000) return 16;
  if (word & 0x2000) return 17;
  return -1;
}
