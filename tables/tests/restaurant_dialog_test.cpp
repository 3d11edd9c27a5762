// The restaurant's dialog: the menu and the player's state as it opens, the details of a choice, and
// what OK serves: the drink first, nothing that the money cannot pay, nothing without a gauge.
#include "tables/restaurant_dialog.h"

#include <gtest/gtest.h>

#include "frame/session_state.h"
#include "resources/pub_dialog_ids.h"
#include "tests/support/fake_services.h"
#include "world/body_gauge.h"
#include "world/restaurant.h"

namespace {

// Runs the restaurant dialog's logic on a DialogForm: ShowRestaurant fills the form from the
// session, a test selects entries, and UpdateRestaurantDetails or OrderFromRestaurant then works
// on that form. An order changes money and levels through the gauge, which is bound to the
// fixture's session, so the tests read the results there.
class RestaurantTest : public ::testing::Test {
 protected:
  RestaurantTest() {
    session.SetDefaults(800);
    // Money is held in tenths of a unit, so 100 tenths and 0 cents show as 10.00 EUR.
    session.moneyTenths = 100;
    session.moneyCents = 0;
    session.foodLevel = 2150;
    session.foodNeed = 2400;
    session.drinkLevel = 300;
    session.drinkNeed = 2100;
    gauge.Init(&session, nullptr);
  }
  // Declared before the gauge, which receives its address, so it is also destroyed after the
  // gauge.
  SessionState session;
  BodyGauge gauge;
  RestaurantShown shown;
};

TEST_F(RestaurantTest, OpensWithTheMenuAndThePlayersState) {
  const DialogForm form = ShowRestaurant(session, "EUR", shown);
  ASSERT_EQ(form.entries.at(IDC_REST_DRINKS).size(), 26u);
  ASSERT_EQ(form.entries.at(IDC_REST_MEALS).size(), 49u);
  // Entry 0 is a placeholder; both lists open on it, which is why the drink price starts at 0.00.
  EXPECT_EQ(form.entries.at(IDC_REST_DRINKS)[0], "***");
  EXPECT_EQ(form.Selection(IDC_REST_DRINKS), 0);
  EXPECT_EQ(form.Selection(IDC_REST_MEALS), 0);
  EXPECT_EQ(form.Text(IDC_REST_CAPITAL), "   10.00 EUR");
  EXPECT_EQ(form.Text(IDC_REST_FOOD), "2150 (2400 kcal)");
  EXPECT_EQ(form.Text(IDC_REST_LIQUID), "300 (2100 ml)");
  EXPECT_EQ(form.Text(IDC_REST_DRINK_PRICE), "0.00 EUR");
}

TEST_F(RestaurantTest, DetailsOfTheChoice) {
  DialogForm form = ShowRestaurant(session, "EUR", shown);
  form.Select(IDC_REST_MEALS, 1);
  // Index 25 is the last of the 26 drink entries. The list and RestaurantDrinks share their
  // indexes.
  form.Select(IDC_REST_DRINKS, 25);
  UpdateRestaurantDetails(form, "EUR", shown);
  EXPECT_EQ(form.Text(IDC_REST_MEAL_PRICE), "4.50 EUR");
  EXPECT_EQ(form.Text(IDC_REST_MEAL_KCAL), "480");
  EXPECT_EQ(form.Text(IDC_REST_MEAL_ML), "40");
  EXPECT_EQ(form.Text(IDC_REST_DRINK_PRICE), "4.50 EUR");
  EXPECT_EQ(form.Text(IDC_REST_RECIPE), RestaurantDrinks[25].recipe);
  // With -1 no entry is selected, and the fields become empty instead of showing the 0.00 of entry
  // 0.
  form.Select(IDC_REST_DRINKS, -1);
  UpdateRestaurantDetails(form, "EUR", shown);
  EXPECT_EQ(form.Text(IDC_REST_DRINK_PRICE), "");
  EXPECT_EQ(form.Text(IDC_REST_RECIPE), "");
}

TEST_F(RestaurantTest, TheDrinkIsPaidFirstAndWhatTheMoneyCannotPayIsNotServed) {
  DialogForm form = ShowRestaurant(session, "EUR", shown);
  form.Select(IDC_REST_DRINKS, 3);  // Bier, 4.00
  form.Select(IDC_REST_MEALS, 15);  // Lachs, 20.00
  // The drink takes 4.00 of the 10.00, and the 6.00 left cannot pay the meal's 20.00.
  const RestaurantOrder order = OrderFromRestaurant(form, &gauge);
  EXPECT_TRUE(order.drinkServed);
  EXPECT_FALSE(order.mealServed);
  EXPECT_TRUE(order.unpaid);
  EXPECT_EQ(session.moneyTenths, 60);
  EXPECT_EQ(session.drinkLevel, 800);
  // The drink alone adds 210 to the food level, as no meal was served.
  EXPECT_EQ(session.foodLevel, 2150 + 210);
  EXPECT_EQ(form.Selection(IDC_REST_DRINKS), 0) << "served: not again";
  EXPECT_EQ(form.Selection(IDC_REST_MEALS), 15);
  // The player is told, and the dialog stays for another choice.
  TestServices().alerts.clear();
  EXPECT_FALSE(RestaurantClosesAfter(order, nullptr));
  ASSERT_EQ(TestServices().alerts.size(), 1u);
  EXPECT_EQ(TestServices().alerts[0].list, 1400);
  EXPECT_EQ(TestServices().alerts[0].index, 240);

  form.Select(IDC_REST_MEALS, 8);  // 2 Käsebrötchen, 2.00
  const RestaurantOrder second = OrderFromRestaurant(form, &gauge);
  EXPECT_TRUE(second.mealServed);
  EXPECT_FALSE(second.unpaid);
  // 60 less 20 for the meal; charging the drink a second time would have left 0.
  EXPECT_EQ(session.moneyTenths, 40);
  EXPECT_TRUE(RestaurantClosesAfter(second, nullptr));
  EXPECT_EQ(TestServices().alerts.size(), 1u) << "no second note";
}

TEST_F(RestaurantTest, WithoutAGaugeNothingIsServed) {
  DialogForm form = ShowRestaurant(session, "EUR", shown);
  form.Select(IDC_REST_DRINKS, 3);
  // The 10.00 would cover this drink, so only the null gauge stops it, and the order does not
  // count as unpaid.
  const RestaurantOrder order = OrderFromRestaurant(form, nullptr);
  EXPECT_FALSE(order.drinkServed);
  EXPECT_FALSE(order.unpaid);
  EXPECT_EQ(session.moneyTenths, 100);
}

}  // namespace
