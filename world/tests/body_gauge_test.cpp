// The body gauge: paying and eating, the metabolism over faked ticks, the warning, the restaurant offered
// before the third death, death once, and the timer ticks of an open dialog.
#include "world/body_gauge.h"

#include <gtest/gtest.h>

#include "frame/session_state.h"
#include "tests/support/fake_services.h"
#include "world/cemetery.h"
#include "world/tests/recording_world.h"

namespace {

class BodyGaugeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    session.SetDefaults(800);
    session.moneyTenths = 300;
    session.moneyCents = 0;
    session.drinkLevel = 2000;
    session.foodLevel = 3000;
    session.drinkNeed = 2160;
    session.foodNeed = 2160;
    session.animationsOn = 1;
    InstallPubWorld(&world);
    gauge.Init(&session, nullptr);
  }
  void TearDown() override { InstallPubWorld(nullptr); }

  // Metabolises at a tick, starting the clock first when it has not started.
  bool At(std::uint32_t now, int room = 3) {
    bool changed = false;
    gauge.Metabolize(now, changed, room);
    return changed;
  }

  SessionState session;
  RecordingPubWorld world;
  BodyGauge gauge;
};

TEST_F(BodyGaugeTest, EatDrinkPaysTenthsAndCapsTheLevels) {
  struct Case {
    std::int32_t tenths, price;
    bool served;
    std::int32_t left;
  } const cases[] = {
      {45, 450, true, 0},   // exactly the money left
      {44, 450, false, 44},  // one tenth more than there is
      {100, 455, true, 55},  // the odd 5 cents are not charged
      {100, 5, true, 100},   // nor a single price below a tenth
  };
  for (const Case& c : cases) {
    session.moneyTenths = c.tenths;
    EXPECT_EQ(gauge.EatDrink(c.price, 0, 0), c.served) << c.price;
    EXPECT_EQ(session.moneyTenths, c.left) << c.price;
  }
  session.moneyTenths = 1000;
  ASSERT_TRUE(gauge.EatDrink(200, 1500, 4000));
  EXPECT_EQ(gauge.drinkMl, kDrinkCapMl);
  EXPECT_EQ(gauge.foodKcal, kFoodCapKcal);
  EXPECT_EQ(session.drinkLevel, 3000);
  EXPECT_EQ(session.foodLevel, 6000);
}

TEST_F(BodyGaugeTest, LevelsFallByTheDailyNeedAtMostEvery2401Ticks) {
  EXPECT_FALSE(At(5000));  // the first call only stores the time
  EXPECT_EQ(gauge.lastTick, 5000);
  EXPECT_FALSE(At(7400));  // 2400 ticks: nothing yet
  EXPECT_EQ(gauge.drinkMl, 2000.0);
  At(15000);  // 10000 ticks of a day of 2160000 at 2160 ml a day: 10 ml
  EXPECT_DOUBLE_EQ(gauge.drinkMl, 1990.0);
  EXPECT_DOUBLE_EQ(gauge.foodKcal, 2990.0);
  EXPECT_EQ(session.drinkLevel, 1990);
  EXPECT_EQ(gauge.lastTick, 15000);

  // Without films the day is shorter: the same time takes more.
  session.animationsOn = 0;
  At(15000 + 151200);
  EXPECT_DOUBLE_EQ(gauge.drinkMl, 1990.0 - 216.0);
}

TEST_F(BodyGaugeTest, BarsTurnOrangeThenRed) {
  const std::int32_t length = GaugeBarLength(0);
  EXPECT_EQ(length, 82);  // the generated picture, also when the picture is missing
  EXPECT_EQ(GaugeBarLength(110), 96);
  EXPECT_EQ(GaugeBarColour(9, length, kGaugeBlue), kGaugeRed);
  EXPECT_EQ(GaugeBarColour(10, length, kGaugeBlue), kGaugeOrange);
  EXPECT_EQ(GaugeBarColour(19, length, kGaugeGreen), kGaugeOrange);
  EXPECT_EQ(GaugeBarColour(20, length, kGaugeGreen), kGaugeGreen);
  EXPECT_EQ(GaugeBarHeight(1500.0, kDrinkCapMl, length), 41);
}

TEST_F(BodyGaugeTest, LowBarWarnsOutsideTheBetterPubsOnly) {
  session.drinkLevel = 150;  // 4 pixels
  for (int room : {3, 5, 8}) {
    world.warnings.clear();
    gauge.Init(&session, nullptr);
    session.drinkNeed = 2160;
    At(1, room);
    At(100000, room);
    EXPECT_EQ(world.warnings.size(), room < 5 ? 1u : 0u) << room;
    if (room < 5) {
      EXPECT_FALSE(world.warnings[0]) << "thirst, not hunger";
    }
  }
}

TEST(BodyGaugeWarning, HungerFirstThenThirstEachOnce) {
  struct Case {
    bool drinkLow, foodLow;
    std::uint8_t warned;
    WarningCause due;
  } const cases[] = {
      {false, false, kNoWarning, kNoWarning},
      {true, false, kNoWarning, kThirstWarning},
      {false, true, kNoWarning, kHungerWarning},
      {true, true, kNoWarning, kHungerWarning},
      {true, true, kHungerWarning, kThirstWarning},
      {true, true, kHungerWarning | kThirstWarning, kNoWarning},
      {true, false, kThirstWarning, kNoWarning},
      {true, false, kHungerWarning, kThirstWarning},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DueWarning(c.drinkLow, c.foodLow, c.warned), c.due) << c.drinkLow << c.foodLow << int(c.warned);
}

TEST_F(BodyGaugeTest, ALowBarWarnsOncePerCauseNotAtEveryStep) {
  session.drinkLevel = 150;  // 4 pixels: thirsty
  gauge.Init(&session, nullptr);
  At(1);
  // Every step of the metabolism lowers the drink bar; the thirst was told once.
  for (std::uint32_t t = 10000; t <= 60000; t += 2500) At(t);
  EXPECT_EQ(world.warnings, std::vector<bool>{false});
  // Food running low is a cause of its own.
  gauge.foodKcal = 300.0;  // 4 pixels
  At(70000);
  At(80000);
  EXPECT_EQ(world.warnings, (std::vector<bool>{false, true}));
  // The player drinks: the drink bar rises above the mark; when it runs low again, thirst is told again.
  ASSERT_TRUE(gauge.EatDrink(100, 500, 0));
  At(90000);
  EXPECT_EQ(world.warnings.size(), 2u);
  gauge.drinkMl = 150.0;
  At(100000);
  At(110000);
  EXPECT_EQ(world.warnings, (std::vector<bool>{false, true, false}));
  // Another room tells what is still low once more, hunger first.
  At(120000, 4);
  At(130000, 4);
  EXPECT_EQ(world.warnings, (std::vector<bool>{false, true, false, true, false}));
  EXPECT_FALSE(gauge.dead);
}

TEST_F(BodyGaugeTest, UsedUpLevelBuriesThePlayerOnce) {
  session.drinkLevel = 5;
  gauge.Init(&session, nullptr);
  At(1, 6);
  At(10000, 6);
  EXPECT_TRUE(gauge.dead);
  EXPECT_TRUE(gauge.buried);
  EXPECT_EQ(world.cemeteries, std::vector<int>{kCemeteryHunger});
  EXPECT_EQ(world.windowClosings, 1);
  EXPECT_TRUE(world.warnings.empty()) << "room 6 does not warn, but the player dies there too";
  At(30000, 6);
  EXPECT_EQ(world.cemeteries.size(), 1u);
  EXPECT_TRUE(gauge.TakeBurial());
  EXPECT_FALSE(gauge.TakeBurial()) << "only one caller moves the table to the cemetery";
}

TEST_F(BodyGaugeTest, TheThirdDeathIsPreventedByTheRestaurantWhenThePlayerAgrees) {
  session.deaths = 3;
  session.drinkLevel = 5;
  gauge.Init(&session, nullptr);
  world.duringRestaurant = [&] { gauge.EatDrink(200, 500, 0); };
  At(1);
  At(10000);
  EXPECT_EQ(world.restaurants, 1);
  ASSERT_EQ(TestServices().alerts.size(), 1u);
  EXPECT_EQ(TestServices().alerts[0].index, 206);
  EXPECT_FALSE(gauge.dead);
  EXPECT_TRUE(world.cemeteries.empty());
}

TEST_F(BodyGaugeTest, TicksWhileTheWarningIsOpenDrainNothing) {
  session.drinkLevel = 150;
  gauge.Init(&session, nullptr);
  int nested = 0;
  world.duringWarning = [&] {
    // The dialog's own timer ticks reach the gauge again, later and later.
    for (std::uint32_t t = 20000; t <= 200000; t += 20000) {
      EXPECT_FALSE(At(t));
      ++nested;
    }
  };
  At(1);
  At(10000);
  const double afterOneInterval = gauge.drinkMl;
  EXPECT_EQ(nested, 10);
  EXPECT_DOUBLE_EQ(afterOneInterval, 150.0 - 9999 * 2160.0 / 2160000);
  EXPECT_EQ(gauge.lastTick, 10000);
  EXPECT_EQ(world.warnings.size(), 1u);
}

}  // namespace
