// The restaurant (dialog 1600): one drink and one meal per visit from the menu (world/restaurant.h), with
// their price, food and liquid values and the recipe of a mixed drink, beside the player's money and
// body. OK pays the drink first, then the meal, and raises the body gauge; what the money cannot pay is
// not served, and the player is told.
#pragma once

#include <string>

#include "frame/services.h"
#include "tables/dialog_form.h"

class BodyGauge;
class SessionState;

// The records whose details the form shows (-1 none yet).
struct RestaurantShown {
  int drink = -1;
  int meal = -1;
};

DialogForm ShowRestaurant(const SessionState& session, const std::string& currency, RestaurantShown& shown);
// The player's money and body under "Ihr aktueller Zustand (Tagesbedarf):".
void UpdateRestaurantStatus(DialogForm& form, const SessionState& session, const std::string& currency);
// The details of the selected drink and meal, where they changed.
void UpdateRestaurantDetails(DialogForm& form, const std::string& currency, RestaurantShown& shown);

struct RestaurantOrder {
  bool drinkServed = false;
  bool mealServed = false;
  bool unpaid = false;  // something was chosen that the money did not pay
};
// Pays and serves the selected drink, then the selected meal, on the gauge; without a gauge (a plain
// table) nothing is served. What was served is selected back to "***".
RestaurantOrder OrderFromRestaurant(DialogForm& form, BodyGauge* gauge);
// After OK: true when the dialog closes. What the money could not pay is told in a note owned by `owner`,
// and the dialog stays for another choice, so that nobody leaves believing the meal was served.
bool RestaurantClosesAfter(const RestaurantOrder& order, WindowHandle owner);
