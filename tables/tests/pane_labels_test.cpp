// The labels of player codes, the suit names and the game-kind symbols that every pane shows.
#include "tables/pane_labels.h"

#include <gtest/gtest.h>

#include "frame/charset.h"
#include "frame/frame_values.h"
#include "frame/strings.h"

TEST(StrengthLabels, EveryCodeHasItsLabelOrNone) {
  struct Case {
    int code;
    const char* label;
  } cases[] = {
      {1, "Leicht.(Anf)"},
      {4, "Sehr V.(Anf)"},
      {6, "Optim."},
      {7, "Jack"},
      {9, "Leicht.(Heim)"},
      {12, "Sehr V.(Heim)"},
      {14, "Leicht.(Fort)"},
      {17, "Sehr V.(Fort)"},
      {19, "Leicht.(E)"},
      {22, "Sehr V.(E)"},
      {24, "Leicht.(P-S)"},
      {26, "Vors.(P-S)"},
      {29, "Leicht.(P)"},
      {32, "Sehr V.(P)"},
      // The alternative builds: the main engine's label after the mark V5 or V6.
      {34, "V5 Leicht.(P-S)"},
      {36, "V5 Vors.(P-S)"},
      {39, "V5 Leicht.(P)"},
      {42, "V5 Sehr V.(P)"},
      {44, "V6 Leicht.(P-S)"},
      {46, "V6 Vors.(P-S)"},
      {52, "V6 Sehr V.(P)"},
      // Codes between the runs have none.
      {0, ""},
      {-3, ""},
      {5, ""},
      {8, ""},
      {13, ""},
      {18, ""},
      {23, ""},
      {28, ""},
      {33, ""},
      {38, ""},
      {43, ""},
      {48, ""},
      {53, ""},
      {99, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(StrengthLabel(c.code), c.label) << c.code;
  // The English program's labels write the style out where the narrow columns allow it.
  EnglishInterface = true;
  EXPECT_EQ(StrengthLabel(21), "Cautious(E)");
  EXPECT_EQ(StrengthLabel(40), "V5 Normal(P)");
}

TEST(SuitNames, FollowTheDeckOrTheOwnChoiceOfEachSuit) {
  struct Case {
    std::int16_t choice[5];
    bool germanDeck;
    const char* names[4];
  } cases[] = {
      {{0, 0, 0, 0, 0}, false, {"Karo", "Herz", "Pik", "Kreuz"}},
      {{0, 3, 3, 3, 3}, true, {"Schellen", "Rot", "Grün", "Eicheln"}},  // the deck decides
      {{1, 2, 2, 2, 2}, false, {"Schellen", "Coeur", "Gras", "Treff"}},
      {{1, 1, 3, 3, 3}, true, {"Karo", "Rot", "Grün", "Eicheln"}},
      {{1, 0, 0, 4, 0}, false, {"Karo", "Herz", "Laub", "Kreuz"}},
      {{1, 4, 4, 1, 4}, false, {"Karo", "Herz", "Pik", "Kreuz"}},  // a choice a suit does not have
  };
  for (const Case& c : cases) {
    for (int suit = 0; suit < 4; ++suit) {
      const std::int16_t index = SuitNameIndex(suit, c.choice, c.germanDeck);
      EXPECT_EQ(Cp1252ToUtf8(LoadListString(kSuitNameList, index)), c.names[suit]) << suit;
    }
  }
  const std::int16_t none[5] = {};
  EXPECT_EQ(SuitNameIndex(4, none, false), 0);
  EXPECT_EQ(SuitNameIndex(-1, none, true), 0);
}

TEST(GameKindSymbols, NullVariantsFirstThenSuitsGrandRamschPassed) {
  struct Case {
    std::uint32_t word;
    bool german;
    int index;
  } cases[] = {
      {0x200, false, 5},       {0x400, false, 6},      {0x800, false, 7},   {0x1000, false, 8},
      {0x200 | 0x1, false, 5},  // a Null bit wins over a suit bit
      {0x1, false, 0},         {0x2, false, 1},        {0x4, false, 2},     {0x8, false, 3},
      {0x1, true, 18},         {0x8 | 0x20, true, 21},  // Hand does not change the symbol
      {0x10, false, 4},        {0x10, true, 4},        {0x4000, false, 16}, {0x2000, false, 17},
      {0x20, false, -1},       {0, false, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(GameKindSymbolIndex(c.word, c.german), c.index) << std::hex << c.word;
}
