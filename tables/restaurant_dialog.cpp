/*
 * Fills the restaurant form from the menu tables and carries out an order. ShowRestaurant builds
 * the form, the two update functions refresh it, OrderFromRestaurant serves the selection through
 * the body gauge, and RestaurantClosesAfter turns the result into closing or staying. A list index
 * is also the record index, and entry 0 means nothing chosen. Ordering changes only the
 * selections, so the caller has to refresh the texts if the dialog stays.
 */
#include "tables/restaurant_dialog.h"

#include <cstdio>

#include "frame/session_state.h"
#include "frame/strings.h"
#include "resources/pub_dialog_ids.h"
#include "tables/text_lists.h"
#include "world/body_gauge.h"
#include "world/pub_values.h"
#include "world/restaurant.h"

namespace {

constexpr int kUnpaidOrderNote = 240;  // "Ihr Kapital reicht nicht für alles, was Sie bestellt haben."

// Reads the 16 bits as unsigned, so a stored -25536 is shown as 40000.
std::string Unsigned(std::int16_t value) { return std::to_string(static_cast<std::uint16_t>(value)); }

std::string Level(std::int16_t level, std::int16_t need, const char* unit) {
  char text[48];
  std::snprintf(text, sizeof text, "%hd (%hd %s)", static_cast<short>(level), static_cast<short>(need), unit);
  return text;
}

template <class Record>
void ShowDetails(DialogForm& form, int selection, const Record* records, int count, int& shown, int priceItem,
                 const std::string& currency) {
  // An invalid selection empties the three texts, and shown = -1 makes the next valid one count as
  // a change. The items for price, kcal and ml must have consecutive numbers from priceItem on.
  if (selection < 0 || selection >= count) {
    for (int item = priceItem; item < priceItem + 3; ++item) form.SetText(item, {});
    shown = -1;
    return;
  }
  if (selection == shown) return;
  shown = selection;
  const Record& r = records[selection];
  form.SetText(priceItem, FormatPrice(r.price, currency));
  form.SetText(priceItem + 1, Unsigned(r.kcal));
  form.SetText(priceItem + 2, Unsigned(r.ml));
}

}  // namespace

DialogForm ShowRestaurant(const SessionState& s, const std::string& currency, RestaurantShown& shown) {
  DialogForm form;
  std::vector<std::string>& drinks = form.entries[IDC_REST_DRINKS];
  for (const DrinkRecord& d : RestaurantDrinks) drinks.push_back(d.name);
  std::vector<std::string>& meals = form.entries[IDC_REST_MEALS];
  for (const MealRecord& m : RestaurantMeals) meals.push_back(m.name);
  form.Select(IDC_REST_DRINKS, 0);
  form.Select(IDC_REST_MEALS, 0);
  UpdateRestaurantStatus(form, s, currency);
  // Resetting to -1 makes the call below fill in the details of entry 0, which would otherwise
  // pass for already shown.
  shown = {};
  UpdateRestaurantDetails(form, currency, shown);
  return form;
}

void UpdateRestaurantStatus(DialogForm& form, const SessionState& s, const std::string& currency) {
  form.SetText(IDC_REST_CAPITAL, FormatMoney(s.GetMoney(), currency));
  form.SetText(IDC_REST_FOOD, Level(s.foodLevel, s.foodNeed, "kcal"));
  form.SetText(IDC_REST_LIQUID, Level(s.drinkLevel, s.drinkNeed, "ml"));
}

void UpdateRestaurantDetails(DialogForm& form, const std::string& currency, RestaurantShown& shown) {
  const int drink = form.Selection(IDC_REST_DRINKS);
  ShowDetails(form, drink, RestaurantDrinks, kDrinkCount, shown.drink, IDC_REST_DRINK_PRICE, currency);
  // Without a valid drink the recipe of record 0 is used, which keeps the index inside the table.
  form.SetText(IDC_REST_RECIPE, RestaurantDrinks[drink >= 0 && drink < kDrinkCount ? drink : 0].recipe);
  ShowDetails(form, form.Selection(IDC_REST_MEALS), RestaurantMeals, kMealCount, shown.meal, IDC_REST_MEAL_PRICE,
              currency);
}

namespace {

// The record chosen in a list, paid and served: the list goes back to "***"; false when the money did not
// pay it (nothing chosen serves nothing and is paid).
template <class Record>
bool Serve(DialogForm& form, int list, const Record* records, int count, BodyGauge& gauge, bool& served) {
  const int chosen = form.Selection(list);
  // Nothing chosen counts as paid, so it never holds the dialog open; served keeps its false.
  if (chosen <= 0 || chosen >= count) return true;
  const Record& r = records[chosen];
  served = gauge.EatDrink(r.price, r.ml, r.kcal);
  // An unpaid choice stays selected, so the player sees what was not served.
  if (served) form.Select(list, 0);
  return served;
}

}  // namespace

RestaurantOrder OrderFromRestaurant(DialogForm& form, BodyGauge* gauge) {
  RestaurantOrder order;
  if (gauge == nullptr) return order;
  const bool drinkPaid = Serve(form, IDC_REST_DRINKS, RestaurantDrinks, kDrinkCount, *gauge, order.drinkServed);
  // Tried even when the drink was not paid: a cheaper meal may still be affordable. The drink goes
  // first and so has the first claim on the money.
  const bool mealPaid = Serve(form, IDC_REST_MEALS, RestaurantMeals, kMealCount, *gauge, order.mealServed);
  order.unpaid = !drinkPaid || !mealPaid;
  return order;
}

bool RestaurantClosesAfter(const RestaurantOrder& order, WindowHandle owner) {
  // An order without a gauge is never unpaid, so the dialog closes then as well.
  if (!order.unpaid) return true;
  ShowNoteAlertFor(owner, kWorldList, kUnpaidOrderNote);
  return false;
}
