// The restaurant's menu: the rows the pub is known for, the ranges of the others, and the conversion of
// its texts.
#include "world/restaurant.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Checks the global drink and meal tables in three states: with their built-in texts, after the
// conversion to Windows characters, and with the English texts. The tests share these tables, and
// the conversion is not undone, so the order matters: the first test compares a name that still
// holds an unconverted character and must run before the second. The third saves both tables and
// puts them back at its end.
TEST(RestaurantMenu, KnownRowsAndRanges) {
  struct Row {
    int index;
    const char* name;
    std::int16_t price, kcal, ml;
  } const drinks[] = {{0, "***", 0, 0, 0},        {1, "Milch", 200, 335, 500},
                      {3, "Bier", 400, 210, 500}, {18, "Milch Flip", 380, 134, 1000},
                      {25, "Longdrink Lumumba", 450, 216, 300}};
  for (const Row& r : drinks) {
    const DrinkRecord& d = RestaurantDrinks[r.index];
    EXPECT_STREQ(d.name, r.name);
    EXPECT_EQ(d.price, r.price) << r.name;
    EXPECT_EQ(d.kcal, r.kcal) << r.name;
    EXPECT_EQ(d.ml, r.ml) << r.name;
  }
  // Starts at 0 because the placeholder row must have no recipe either; the mixed drinks fill the
  // table from row 18 to its end.
  for (int i = 0; i < kDrinkCount; ++i)
    EXPECT_EQ(RestaurantDrinks[i].recipe[0] != '\0', i >= 18) << "recipes only for the mixed drinks: " << i;

  const Row meals[] = {{0, "***", 0, 0, 0},
                       {1, "2 Hamburger", 450, 480, 40},
                       {6, "Deftige Erbseneintopf", 800, 1100, 250},
                       {15, "Lachs mit Kaviarsauce", 2000, 1615, 200},
                       {36, "Lebergulasch", 1000, 250, 150},
                       {42, "Chiligulasch", 750, 573, 230},
                       {48, "Eierkuchen mit F\x9F" "llung", 500, 418, 80}};
  // Prices are in hundredths, so 450 is 4.50. Row 48 is compared with \x9F in its name, which the
  // conversion turns into \xFC; this loop would fail on converted tables.
  for (const Row& r : meals) {
    const MealRecord& m = RestaurantMeals[r.index];
    EXPECT_STREQ(m.name, r.name);
    EXPECT_EQ(m.price, r.price) << r.name;
    EXPECT_EQ(m.kcal, r.kcal) << r.name;
    EXPECT_EQ(m.ml, r.ml) << r.name;
  }
  EXPECT_EQ(RestaurantMeals[18].kcal, 1252);
  // Row 0 is the "***" placeholder with zero values and would break each lower bound.
  for (int i = 1; i < kMealCount; ++i) {
    const MealRecord& m = RestaurantMeals[i];
    EXPECT_GE(m.price, 200) << m.name;
    EXPECT_LE(m.price, 2000) << m.name;
    EXPECT_GE(m.kcal, 170) << m.name;
    EXPECT_LE(m.kcal, 1615) << m.name;
    EXPECT_GE(m.ml, 40) << m.name;
    EXPECT_LE(m.ml, 300) << m.name;
    // The range above admits 200; this stricter check lets no meal but row 8 cost that little. Row
    // 15 is left out in the same way below, as it holds both upper limits, 2000 and 1615.
    if (i != 8) {
      EXPECT_GT(m.price, 200) << "2 Käsebrötchen are the cheapest: " << m.name;
    }
    if (i != 15) {
      EXPECT_LT(m.price, 2000) << "the salmon is the dearest: " << m.name;
    }
    if (i != 15) {
      EXPECT_LT(m.kcal, 1615) << "and the richest: " << m.name;
    }
  }
}

TEST(RestaurantMenu, TextsConvertOnceToWindowsCharacters) {
  EXPECT_EQ(ConvertPubCharacter('\x80'), '\xC4');
  EXPECT_EQ(ConvertPubCharacter('\x85'), '\xD6');
  EXPECT_EQ(ConvertPubCharacter('\x86'), '\xDC');
  EXPECT_EQ(ConvertPubCharacter('\x8A'), '\xE4');
  EXPECT_EQ(ConvertPubCharacter('\x9A'), '\xF6');
  EXPECT_EQ(ConvertPubCharacter('\x9F'), '\xFC');
  EXPECT_EQ(ConvertPubCharacter('\xA7'), '\xDF');
  EXPECT_EQ(ConvertPubCharacter('a'), 'a');
  // A character that is already converted stays as it is. None of the seven results above is
  // itself a code to be converted, so a second pass finds nothing to change.
  EXPECT_EQ(ConvertPubCharacter('\xE4'), '\xE4');

  ConvertRestaurantTexts();
  EXPECT_STREQ(RestaurantMeals[4].name, "J\xE4gerschnitzel");
  // The literal is split because b is a hexadecimal digit and would otherwise be read as part of
  // the escape.
  EXPECT_STREQ(RestaurantMeals[18].name, "\xDC" "berbackene Fischpfanne");
  EXPECT_STREQ(RestaurantDrinks[22].name, "Vitaminsto\xDF");
  EXPECT_NE(std::string(RestaurantDrinks[25].recipe).find("hei\xDF"), std::string::npos);
  ConvertRestaurantTexts();
  EXPECT_STREQ(RestaurantMeals[4].name, "J\xE4gerschnitzel");
}

// The English interface takes the names and recipes from string list 1400; prices and values stay.
TEST(RestaurantMenu, TheEnglishInterfaceReadsItsNamesFromTheStringList) {
  DrinkRecord drinks[kDrinkCount];
  MealRecord meals[kMealCount];
  // Copies the whole tables, since the call below overwrites the global ones in place.
  std::memcpy(drinks, RestaurantDrinks, sizeof(drinks));
  std::memcpy(meals, RestaurantMeals, sizeof(meals));
  UseEnglishRestaurantTexts();
  EXPECT_STREQ(RestaurantDrinks[0].name, "***");
  EXPECT_STREQ(RestaurantDrinks[1].name, "Milk");
  EXPECT_STREQ(RestaurantDrinks[17].name, "Black tea, milk & sugar");
  EXPECT_STREQ(RestaurantDrinks[17].recipe, "");
  EXPECT_STREQ(RestaurantDrinks[18].name, "Milk flip");
  // Searching backwards from position 0 can match only at the start, so this tests the beginning
  // of the recipe and not its full text.
  EXPECT_EQ(std::string(RestaurantDrinks[18].recipe).rfind("Shake 1 egg yolk", 0), 0u);
  EXPECT_STREQ(RestaurantDrinks[25].name, "Long drink Lumumba");
  EXPECT_STREQ(RestaurantMeals[0].name, "***");
  EXPECT_STREQ(RestaurantMeals[1].name, "2 hamburgers");
  EXPECT_STREQ(RestaurantMeals[48].name, "Filled pancakes");
  for (int i = 1; i < kDrinkCount; ++i) {
    EXPECT_NE(RestaurantDrinks[i].name[0], '\0') << i;
    EXPECT_EQ(RestaurantDrinks[i].recipe[0] != '\0', i >= 18) << i;
    EXPECT_EQ(RestaurantDrinks[i].price, drinks[i].price) << i;
  }
  for (int i = 1; i < kMealCount; ++i) {
    EXPECT_NE(RestaurantMeals[i].name[0], '\0') << i;
    EXPECT_EQ(RestaurantMeals[i].kcal, meals[i].kcal) << i;
  }
  // Later tests would otherwise see English names. The checks above are EXPECTs, so a failing one
  // does not return early and skip this.
  std::memcpy(RestaurantDrinks, drinks, sizeof(drinks));
  std::memcpy(RestaurantMeals, meals, sizeof(meals));
}

}  // namespace
