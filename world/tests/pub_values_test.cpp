// A new player's values, money and prices as the pub writes them, the list of card games, and the
// cemetery's films and death counter.
#include "world/pub_values.h"

#include <gtest/gtest.h>

#include "frame/frame_values.h"
#include "frame/session_state.h"
#include "tests/support/fake_services.h"
#include "world/cemetery.h"

namespace {

TEST(PubValues, StartValuesLieInTheirRanges) {
  SessionState session;
  session.SetDefaults(800);
  for (std::uint32_t seed : {1u, 7u, 12345u}) {
    TestServices().SeedRandom(seed);
    SetStartValues(session);
    EXPECT_GE(session.moneyTenths, 300);
    EXPECT_LE(session.moneyTenths, 499);
    EXPECT_EQ(session.moneyCents, 1);
    EXPECT_GE(session.drinkLevel, 200);
    EXPECT_LE(session.drinkLevel, 299);
    EXPECT_GE(session.foodLevel, 2000);
    EXPECT_LE(session.foodLevel, 2599);
    EXPECT_GE(session.drinkNeed, 2000);
    EXPECT_LE(session.drinkNeed, 2599);
    EXPECT_GE(session.foodNeed, 2000);
    EXPECT_LE(session.foodNeed, 2999);
  }
  // The same seed, the same player.
  TestServices().SeedRandom(7);
  SetStartValues(session);
  const std::int32_t money = session.moneyTenths;
  TestServices().SeedRandom(7);
  SetStartValues(session);
  EXPECT_EQ(session.moneyTenths, money);
}

TEST(PubValues, MoneyAndPrices) {
  EXPECT_EQ(FormatMoney(30.01, "EUR"), "   30.01 EUR");
  EXPECT_EQ(FormatPrice(450, "EUR"), "4.50 EUR");
  EXPECT_EQ(FormatPrice(5, "DM"), "0.05 DM");
  EXPECT_EQ(FormatPrice(2000, ""), "20.00 ");
}

TEST(PubValues, GamesListBothWays) {
  const int entries[] = {8, 3, 7, 1, 0, 4, 6, 2, 5, 9};
  for (int game = 0; game < kGamesListEntries; ++game) {
    EXPECT_EQ(GamesListIndexOfGame(game), entries[game]);
    const int back = GameOfGamesListIndex(entries[game]);
    EXPECT_EQ(back, game == 4 || game == 5 ? -1 : game) << "Black Jack and Poker have no rules";
  }
  EXPECT_EQ(GamesListIndexOfGame(10), -1);
  EXPECT_EQ(GameOfGamesListIndex(10), -1);
}

TEST(Cemetery, FilmsAndDeathCounter) {
  EXPECT_EQ(CemeteryFilmCategory(kCemeteryThrownOut), 50);
  EXPECT_EQ(CemeteryFilmCategory(kCemeteryHunger), 51);
  EXPECT_EQ(CemeteryFilmCategory(kCemeteryEliminated), 52);
  EXPECT_EQ(CemeteryFilmCategory(kCemeteryUnfinished), 53);
  EXPECT_EQ(CemeteryFilmCategory(kCemeteryNoMoney), 54);
  EXPECT_EQ(CemeteryFilmCategory(7), 53);

  SessionState session;
  session.SetDefaults(800);
  session.deaths = 0;
  EXPECT_FALSE(BookCemeteryVisit(session, kCemeteryHunger));
  EXPECT_EQ(session.deaths, 1);
  EXPECT_FALSE(BookCemeteryVisit(session, kCemeteryNoMoney));
  EXPECT_EQ(session.deaths, -1);
  EXPECT_FALSE(BookCemeteryVisit(session, kCemeteryThrownOut));
  EXPECT_EQ(session.deaths, -2) << "not below -2";
  EXPECT_FALSE(BookCemeteryVisit(session, kCemeteryUnfinished));
  EXPECT_EQ(session.deaths, -2);
  session.deaths = 2;
  EXPECT_TRUE(BookCemeteryVisit(session, kCemeteryHunger)) << "the third death asks";
  EXPECT_FALSE(BookCemeteryVisit(session, kCemeteryHunger)) << "the fourth does not";
  EXPECT_EQ(session.deaths, 4);

  // The player who says yes plays on at a plain table: the program does not quit under them (its next
  // start would bring the story back, as the settings are not read back at a start).
  StoryMode = true;
  session.playMode = 2;
  TestServices().quitRequested = false;
  SwitchStoryOff(session);
  EXPECT_EQ(session.playMode, 1);
  EXPECT_FALSE(StoryMode);
  EXPECT_FALSE(TestServices().IsQuitRequested()) << "no quit request";
}

}  // namespace
