// The restaurant's menu: 26 drinks (with the recipes of the mixed ones) and 49 meals, each with its price
// in cents, its food value in kcal and its liquid value in ml; record 0 of each is "***", nothing. The
// texts are kept in the pub's old character set and converted to the Windows one once at start-up.
#pragma once

#include <cstdint>

constexpr int kDrinkCount = 26;
constexpr int kMealCount = 49;
constexpr int kRestaurantNameSize = 30;
constexpr int kRecipeSize = 196;

struct DrinkRecord {
  char name[kRestaurantNameSize];
  std::int16_t price;  // cents
  std::int16_t kcal;
  std::int16_t ml;
  char recipe[kRecipeSize];  // empty for the simple drinks
};

struct MealRecord {
  char name[kRestaurantNameSize];
  std::int16_t price;
  std::int16_t kcal;
  std::int16_t ml;
};

extern DrinkRecord RestaurantDrinks[kDrinkCount];
extern MealRecord RestaurantMeals[kMealCount];

// The umlauts and the sharp s of the old character set to Windows-1252, in place; every other byte stays.
char ConvertPubCharacter(char c);
// Converts the meal names and the drink names and recipes (once at start-up; a second run changes
// nothing).
void ConvertRestaurantTexts();

// The English interface's names and recipes, from string list 1400: drink i takes its name from item
// 57 + 2i and its recipe from item 58 + 2i, meal i its name from item 108 + i. Record 0 stays "***".
constexpr int kRestaurantTextList = 1400;
constexpr int kEnglishDrinkItemBase = 57;
constexpr int kEnglishMealItemBase = 108;
void UseEnglishRestaurantTexts();
