/*
 * Holds the menu tables and rewrites their texts in place for the chosen language.
 * ConvertRestaurantTexts changes the built-in German texts to the Windows character set, and
 * UseEnglishRestaurantTexts overwrites names and recipes with entries of a string list. Both work
 * on the same global records and leave prices and food values alone. The conversion belongs before
 * the English texts: run afterwards, it would also change any loaded byte that equals one of the
 * seven old codes.
 */
#include "world/restaurant.h"

#include <cstddef>
#include <string>

#include "frame/strings.h"

// The texts in the old character set (Ä 0x80, Ö 0x85, Ü 0x86, ä 0x8A, ö 0x9A, ü 0x9F, ß 0xA7), converted
// at start-up.
DrinkRecord RestaurantDrinks[kDrinkCount] = {
    {"***", 0, 0, 0, ""},
    {"Milch", 200, 335, 500, ""},
    {"Kakao", 300, 655, 500, ""},
    {"Bier", 400, 210, 500, ""},
    {"Mineralwasser", 200, 0, 500, ""},
    {"Apfelsaft", 300, 235, 500, ""},
    {"Orangensaft", 300, 235, 500, ""},
    {"Kirschsaft", 300, 235, 500, ""},
    {"Kaffee", 200, 5, 250, ""},
    {"Kaffee mit Milch", 250, 10, 250, ""},
    {"Kaffee mit Zucker", 250, 20, 250, ""},
    {"Kaffee mit Milch & Zucker", 250, 30, 250, ""},
    {"Hagebuttentee", 250, 0, 250, ""},
    {"Fencheltee", 250, 0, 250, ""},
    {"Schwarzen Tee", 250, 0, 250, ""},
    {"Schwarzen Tee mit Milch", 250, 5, 250, ""},
    {"Schwarzen Tee mit Zucker", 250, 20, 250, ""},
    {"Schwarzen Tee, Milch & Zucker", 250, 25, 250, ""},
    {"Milch Flip", 380, 134, 1000, "1 Eigelb, 2 TL Zucker und 1/2 l kalte Milch im Shaker kr\x8A" "ftig sch\x9Ftteln, auf zwei hohe Gl\x8Aser verteilen, mit Milch auff\x9Fllen und mit etwas Muskat bestreuen."},
    {"Havanna-Sommer-Drink", 400, 118, 820, "4 cl wei\xA7" "er Rum, 2 cl Limettensaft und 20 cl Ananassaft mit Eisw\x9Frfeln im Shaker mischen, mit Soda auff\x9Fllen und mit einer Limettenscheibe servieren."},
    {"Evas Liebe", 350, 59, 250, "10 cl Apfelsaft, 2 cl Calvados und 1 cl Grenadine auf Eis r\x9Fhren, mit Sekt auff\x9Fllen und mit einer Apfelspalte am Glasrand servieren."},
    {"Orangenmilchshake", 350, 294, 330, "15 cl Orangensaft, 10 cl kalte Milch, 1 Kugel Vanilleeis und 1 TL Honig im Mixer aufschlagen und sofort servieren."},
    {"Vitaminsto\xA7", 300, 131, 300, "Den Saft von 2 Orangen, 1 Zitrone und 1 Grapefruit mit 1 TL Honig verr\x9Fhren, mit Mineralwasser auff\x9Fllen und eiskalt trinken."},
    {"Sangria", 350, 280, 500, "Rotwein, Orangensaft, etwas Brandy und Zucker mit Orangen- und Zitronenscheiben mischen, zwei Stunden ziehen lassen und mit Eis servieren."},
    {"Erdbeer-Drink", 350, 80, 350, "150 g Erdbeeren mit 10 cl Milch, 5 cl Sahne und 1 EL Zucker p\x9Frieren, durch ein Sieb streichen und mit einer Erdbeere am Glasrand servieren."},
    {"Longdrink Lumumba", 450, 216, 300, "20 cl hei\xA7" "en Kakao in ein hohes Glas geben, 4 cl Weinbrand einr\x9Fhren und mit einer Haube aus geschlagener Sahne servieren."},
};

// The row number is the key to the English name, so a row inserted in the middle would shift all
// the later names: row 3 takes item 111. Some literals are split after an escape because a hex
// escape swallows every hex digit that follows; in "gro\xA7" "en" the e would otherwise become
// part of the number. A name may have 29 characters at most, as the closing zero needs the last
// place.
MealRecord RestaurantMeals[kMealCount] = {
    {"***", 0, 0, 0},
    {"2 Hamburger", 450, 480, 40},
    {"2 Cheeseburger", 500, 560, 40},
    {"Wienerschnitzel", 1250, 780, 120},
    {"J\x8Agerschnitzel", 1300, 850, 150},
    {"Zigeunerschnitzel", 1300, 830, 150},
    {"Deftige Erbseneintopf", 800, 1100, 250},
    {"Linseneintopf", 750, 950, 250},
    {"2 K\x8Asebr\x9Atchen", 200, 350, 40},
    {"1 Bauerplatte", 1400, 1350, 100},
    {"1 Pizza Tonno", 900, 920, 60},
    {"1 Pizza Hawai", 900, 880, 70},
    {"kleine Salat", 450, 170, 120},
    {"gro\xA7" "en Salat", 750, 320, 200},
    {"Geschnetzelte Rindsleber", 1150, 540, 130},
    {"Lachs mit Kaviarsauce", 2000, 1615, 200},
    {"Matjeshering mit Zwiebeln", 950, 620, 80},
    {"Fischertopf", 1200, 700, 280},
    {"\x86" "berbackene Fischpfanne", 1450, 1252, 300},
    {"Pikanter Fischsalat", 850, 430, 110},
    {"Pizza frutti di mare", 1050, 960, 60},
    {"Schweinefilet Piccata", 1500, 820, 120},
    {"Schweinebraten", 1350, 1050, 160},
    {"Kasseler Florentine", 1400, 900, 140},
    {"Schweinesteak auf Toast", 1100, 760, 60},
    {"Mexikanische Rouladen", 1350, 880, 180},
    {"Schnitzel, indische Art", 1300, 810, 150},
    {"Roastbeef", 1600, 690, 90},
    {"Porterhouse-Steak", 1950, 1180, 110},
    {"Rindfleisch mit Zwiebelgem\x9Fse", 1250, 740, 190},
    {"Bratwurst mit Beilagen", 850, 980, 120},
    {"Rindfleisch, chinesisch", 1200, 650, 210},
    {"Chinakohlrouladen", 950, 520, 220},
    {"Sauerbraten", 1450, 930, 170},
    {"Leber-Apfel-Spie\xA7" "e", 1050, 480, 110},
    {"Kasserolle mit Gem\x9Fse", 900, 390, 240},
    {"Lebergulasch", 1000, 250, 150},
    {"Cordon bleu", 1500, 1020, 100},
    {"Schnitzel a la Holstein", 1550, 1090, 110},
    {"Kalbs geschnetzeltes", 1600, 760, 170},
    {"Thunfischsalat", 800, 410, 130},
    {"Wurstgulasch", 700, 690, 200},
    {"Chiligulasch", 750, 573, 230},
    {"Hacksteak mit Spiegelei", 950, 840, 70},
    {"\x86" "berbackener Reistopf", 850, 720, 180},
    {"Bauernfr\x9Fhst\x9F" "ck", 800, 1020, 60},
    {"Gebackene H\x8Ahnchenbrust", 1150, 610, 90},
    {"Orangen-Pie", 550, 450, 80},
    {"Eierkuchen mit F\x9Fllung", 500, 418, 80},
};

// None of the seven results is itself one of the seven old codes, which is why converting a text
// twice gives the same as once. For example 0x8A becomes 0xE4, and 0xE4 falls through to the
// default.
char ConvertPubCharacter(char c) {
  // Where char is signed, 0x80 and above would be negative and match no case without this cast.
  switch (static_cast<unsigned char>(c)) {
    case 0x80:
      return '\xC4';
    case 0x85:
      return '\xD6';
    case 0x86:
      return '\xDC';
    case 0x8A:
      return '\xE4';
    case 0x9A:
      return '\xF6';
    case 0x9F:
      return '\xFC';
    case 0xA7:
      return '\xDF';
    default:
      return c;
  }
}

namespace {

// Runs over the whole field, including the closing zero and the bytes behind it; zeros come back
// unchanged, so the text keeps its length.
template <std::size_t N>
void ConvertText(char (&text)[N]) {
  for (char& c : text) c = ConvertPubCharacter(c);
}

// The text, cut to the record's field with its closing zero.
template <std::size_t N>
void CopyText(char (&field)[N], const std::string& text) {
  // One place is held back for the zero: in a name field of 30, a text of 35 characters is cut to
  // 29 and the zero goes to index 29. An empty text gives an empty field. Bytes behind the new
  // zero keep their old values.
  const std::size_t length = text.size() < N - 1 ? text.size() : N - 1;
  text.copy(field, length);
  field[length] = '\0';
}

}  // namespace

void ConvertRestaurantTexts() {
  for (MealRecord& meal : RestaurantMeals) ConvertText(meal.name);
  for (DrinkRecord& drink : RestaurantDrinks) {
    ConvertText(drink.name);
    ConvertText(drink.recipe);
  }
}

void UseEnglishRestaurantTexts() {
  // Starting at 1 leaves the "***" records untouched. Drink 1 reads items 59 and 60 and drink 25
  // reads 107 and 108; the meals follow with 109 to 156, so the two ranges meet without
  // overlapping. A change to kDrinkCount would therefore need new item bases too.
  for (int i = 1; i < kDrinkCount; ++i) {
    CopyText(RestaurantDrinks[i].name, LoadListString(kRestaurantTextList, kEnglishDrinkItemBase + 2 * i));
    CopyText(RestaurantDrinks[i].recipe, LoadListString(kRestaurantTextList, kEnglishDrinkItemBase + 1 + 2 * i));
  }
  for (int i = 1; i < kMealCount; ++i)
    CopyText(RestaurantMeals[i].name, LoadListString(kRestaurantTextList, kEnglishMealItemBase + i));
}
