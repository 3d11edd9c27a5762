/*
 * Keeps two body levels that fall with the ticks and rise with paid meals, and acts when they run
 * low or out. Init must come first, as it takes the levels from the session; after that EatDrink
 * and Metabolize change the exact doubles and copy them, cut to whole units, into the session.
 * Metabolize warns by the bar heights and ends in the burial, which TakeBurial then reports to one
 * caller.
 */
#include "world/body_gauge.h"

#include <algorithm>

#include "frame/session_state.h"
#include "frame/strings.h"
#include "world/cemetery.h"
#include "world/pub_world.h"

namespace {

constexpr int kPubList = 1400;
constexpr int kRestaurantQuestion = 206;
constexpr int kHungerDeathCount = 3;  // the death counter at which the gauge offers the restaurant

bool IsBetterPub(int roomType) { return roomType >= 5 && roomType <= 8; }

}  // namespace

std::int32_t GaugeBarLength(std::int32_t pictureHeight) {
  return (pictureHeight > 0 ? pictureHeight : kGeneratedGaugeHeight) - kGaugeBarAllowance;
}

std::int32_t GaugeBarHeight(double level, double cap, std::int32_t barLength) {
  return static_cast<std::int32_t>(level / cap * barLength);
}

// With the generated picture's length of 82 (96 - 14), heights up to 9 are red (82 / 8 = 10) and
// 10 to 19 orange (82 / 4 = 20).
GaugeColour GaugeBarColour(std::int32_t height, std::int32_t barLength, const GaugeColour& full) {
  if (height < barLength / 8) return kGaugeRed;
  if (height < barLength / 4) return kGaugeOrange;
  return full;
}

// With both bars low and nothing warned this gives hunger; once that bit is set, the next call
// gives thirst, then none.
WarningCause DueWarning(bool drinkLow, bool foodLow, std::uint8_t warnedCauses) {
  if (foodLow && (warnedCauses & kHungerWarning) == 0) return kHungerWarning;
  if (drinkLow && (warnedCauses & kThirstWarning) == 0) return kThirstWarning;
  return kNoWarning;
}

void BodyGauge::Init(SessionState* newSettings, WindowHandle newWindow) {
  settings = newSettings;
  window = newWindow;
  drinkMl = settings != nullptr ? settings->drinkLevel : 0.0;
  foodKcal = settings != nullptr ? settings->foodLevel : 0.0;
  // With 0 the first Metabolize only notes the time, so ticks before that call cost nothing.
  lastTick = 0;
  warnedRoom = -1;
  warnedCauses = kNoWarning;
  dead = buried = false;
  burialTaken_ = false;
}

bool BodyGauge::EatDrink(std::int32_t priceCents, std::int32_t ml, std::int32_t kcal) {
  if (settings == nullptr) return false;
  // The capital is kept in tenths: 259 cents cost 25 of them, and the odd 9 cents are dropped.
  const std::int32_t tenths = priceCents / 10;
  if (settings->moneyTenths - tenths < 0) return false;
  settings->moneyTenths -= tenths;
  drinkMl = std::min(drinkMl + ml, kDrinkCapMl);
  settings->drinkLevel = static_cast<std::int16_t>(drinkMl);
  foodKcal = std::min(foodKcal + kcal, kFoodCapKcal);
  settings->foodLevel = static_cast<std::int16_t>(foodKcal);
  return true;
}

void BodyGauge::Metabolize(std::uint32_t nowTicks, bool& changed, int roomType) {
  changed = false;
  if (metabolizing_ || settings == nullptr) return;
  const auto now = static_cast<std::int32_t>(nowTicks);
  if (lastTick == 0) {
    lastTick = now;
    return;
  }
  if (now - lastTick <= kMetabolismInterval) return;
  const std::int32_t elapsed = now - lastTick;
  // The time first: the dialogs below run timer ticks of their own, which must not take it again.
  lastTick = now;
  // Each path from here must reach the reset at the end; a return in between would stop the gauge
  // for good.
  metabolizing_ = true;

  const double length = BarLength();
  const auto oldDrink = static_cast<std::int32_t>(drinkMl / kDrinkCapMl * length);
  const auto oldFood = static_cast<std::int32_t>(foodKcal / kFoodCapKcal * length);
  // Of the daily need, 21600 ticks take a hundredth with films and a seventieth without.
  const double day = settings->animationsOn != 0 ? kGaugeDayWithFilms : kGaugeDayWithoutFilms;
  drinkMl = std::max(0.0, drinkMl - elapsed * static_cast<double>(settings->drinkNeed) / day);
  const double drinkHeight = drinkMl / kDrinkCapMl * length;
  changed = drinkHeight != oldDrink;
  settings->drinkLevel = static_cast<std::int16_t>(drinkMl);
  foodKcal = std::max(0.0, foodKcal - elapsed * static_cast<double>(settings->foodNeed) / day);
  const double foodHeight = foodKcal / kFoodCapKcal * length;
  if (!changed) changed = foodHeight != oldFood;
  settings->foodLevel = static_cast<std::int16_t>(foodKcal);

  PubWorld& world = World();
  const bool drinkLow = drinkHeight <= kWarningBarHeight;
  const bool foodLow = foodHeight <= kWarningBarHeight;
  const bool usedUp = foodKcal <= kUsedUpLevel || drinkMl <= kUsedUpLevel;
  // A bar that rose above the mark (the player ate or drank) may warn again when it runs low once more.
  warnedCauses &= static_cast<std::uint8_t>((drinkLow ? kThirstWarning : 0) | (foodLow ? kHungerWarning : 0));
  if (changed && (drinkLow || foodLow)) {
    if (roomType != warnedRoom) {
      warnedRoom = static_cast<std::int16_t>(roomType);
      warnedCauses = kNoWarning;
    }
    // The better pubs do not warn.
    if (!dead && !IsBetterPub(roomType)) {
      const WarningCause due = DueWarning(drinkLow, foodLow, warnedCauses);
      if (due != kNoWarning) {
        warnedCauses = static_cast<std::uint8_t>(warnedCauses | due);
        world.ShowBodyAndSoulDialog(roomType, due == kHungerWarning);
      }
      // The last chance before the third death: the restaurant is offered.
      if (usedUp && settings->deaths == kHungerDeathCount && AskOkCancel(kPubList, kRestaurantQuestion))
        world.ShowRestaurantDialog(settings);
    }
  }
  // Reads the levels afresh instead of using usedUp, so that a level raised while a dialog was
  // open counts. It stands outside the warning's conditions, so the player can die in the better
  // pubs too.
  if ((foodKcal <= kUsedUpLevel || drinkMl <= kUsedUpLevel) && !dead) {
    dead = true;
    world.StopAllFilms();
    world.CloseSecondaryWindows();
    world.ShowCemeteryDialog(roomType, kCemeteryHunger);
    // Set only after the cemetery dialog has returned, so TakeBurial cannot report the burial
    // while it is still open.
    buried = true;
  }
  metabolizing_ = false;
}

bool BodyGauge::TakeBurial() {
  if (!buried || burialTaken_) return false;
  burialTaken_ = true;
  return true;
}
