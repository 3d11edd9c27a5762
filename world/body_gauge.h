// The player's food-and-drink gauge of the story mode: the drink level (ml) and the food level (kcal)
// fall with the playing time by the player's daily needs, the restaurant raises them against money, a
// bar that runs low brings the warning "Leib und Seele" (once for each cause: thirst, hunger), and a
// used-up level sends the player to the cemetery. The
// side panel makes one gauge per table and hands it to the table view, whose tick lets it metabolise.
// The arithmetic lives here; drawing the picture and the bars is the side panel's (tables/).
#pragma once

#include <cstdint>

#include "frame/geometry.h"
#include "frame/services.h"

class SessionState;

// A colour as red, green and blue.
struct GaugeColour {
  std::uint16_t red = 0;
  std::uint16_t green = 0;
  std::uint16_t blue = 0;
  friend bool operator==(const GaugeColour&, const GaugeColour&) = default;
};
inline constexpr GaugeColour kGaugeGreen{0, 250, 0};
inline constexpr GaugeColour kGaugeBlue{0, 0, 250};
inline constexpr GaugeColour kGaugeOrange{252, 194, 14};
inline constexpr GaugeColour kGaugeRed{252, 0, 0};

constexpr double kDrinkCapMl = 3000.0;
constexpr double kFoodCapKcal = 6000.0;
// A level at or below this is used up: the player dies.
constexpr double kUsedUpLevel = 0.7;
// A bar at or below this many pixels brings the warning.
constexpr double kWarningBarHeight = 5.0;
// The levels change at most once in this many ticks (and then by the whole time since the last change).
constexpr std::int32_t kMetabolismInterval = 2400;
// One day of the daily needs, in ticks: shorter without films, which would otherwise fill the time.
constexpr std::int32_t kGaugeDayWithFilms = 2160000;
constexpr std::int32_t kGaugeDayWithoutFilms = 1512000;

// The gauge picture: 'PICT' 1405; its bars leave 14 pixels of its height, stand 7 pixels above its bottom
// and fill the columns 6 to 10 (food) and 14 to 18 (drink).
constexpr int kGaugePicture = 1405;
constexpr std::int32_t kGeneratedGaugeHeight = 96;  // the height the picture generator gives it
constexpr std::int32_t kGaugeBarAllowance = 14;
constexpr std::int32_t kGaugeBarBottomGap = 7;
struct GaugeColumns {
  std::int32_t first, last;
};
inline constexpr GaugeColumns kFoodColumns{6, 10};
inline constexpr GaugeColumns kDrinkColumns{14, 18};

// The bar length of a gauge picture that high; without a picture (0) that of the generated one, so that
// the bars keep a length to compare against.
std::int32_t GaugeBarLength(std::int32_t pictureHeight);
// A level's bar in pixels: level / cap of the length, truncated.
std::int32_t GaugeBarHeight(double level, double cap, std::int32_t barLength);
// Red below an eighth of the length, orange below a quarter, else the bar's own colour (green for food,
// blue for drink).
GaugeColour GaugeBarColour(std::int32_t height, std::int32_t barLength, const GaugeColour& full);

// The causes of the warning "Leib und Seele", as bits.
enum WarningCause : std::uint8_t { kNoWarning = 0, kThirstWarning = 1, kHungerWarning = 2 };
// Which warning a metabolism step brings: the bars that are low now and the causes warned before (those
// whose bar rose above the mark since count as not warned). Hunger goes first; the other comes with a
// later step.
WarningCause DueWarning(bool drinkLow, bool foodLow, std::uint8_t warnedCauses);

class BodyGauge : public RootObject {
 public:
  ~BodyGauge() override = default;

  // The levels from the session state; nothing started, nothing warned.
  void Init(SessionState* settings, WindowHandle window);
  // Pays the price (in cents; a single cent is not charged) from the capital and raises the levels up to
  // their caps; false and nothing changed when the money does not suffice.
  bool EatDrink(std::int32_t priceCents, std::int32_t ml, std::int32_t kcal);
  // Lowers the levels at most every 2401 ticks; `changed` when a bar's height changed. Warns when a bar
  // runs low (not in the rooms 5 to 8): once for thirst and once for hunger, again only after that bar
  // rose above the mark and ran low once more, or in another room; a bar that stays low warns no further
  // (the gauge's red bar shows it). Offers the restaurant before the third death, and sends a player
  // whose level is used up to the cemetery, once. The time is stored before any dialog opens, and a call
  // from the timer ticks of that dialog returns at once.
  void Metabolize(std::uint32_t now, bool& changed, int roomType);

  // Drawing in the gauge's window, bottom-right aligned in the rectangle (the side panel's gauge does it).
  virtual void DrawLevels(const RectRecord& rect) {}
  virtual void DrawPicture(const RectRecord& rect) {}
  // The bar length of the gauge's picture.
  virtual std::int32_t BarLength() { return GaugeBarLength(0); }

  std::int32_t FoodBarHeight() { return GaugeBarHeight(foodKcal, kFoodCapKcal, BarLength()); }
  std::int32_t DrinkBarHeight() { return GaugeBarHeight(drinkMl, kDrinkCapMl, BarLength()); }
  // True once, when the player was buried: the one who takes it moves the table to the cemetery.
  bool TakeBurial();

  double drinkMl = 0.0;
  double foodKcal = 0.0;
  std::int32_t lastTick = 0;  // 0: not started
  std::int16_t warnedRoom = -1;
  std::uint8_t warnedCauses = 0;  // the WarningCause bits warned in warnedRoom whose bar is still low
  bool dead = false;
  bool buried = false;
  SessionState* settings = nullptr;  // not owned
  WindowHandle window = nullptr;

 private:
  bool metabolizing_ = false;
  bool burialTaken_ = false;
};
