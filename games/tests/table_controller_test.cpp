/*
 * Checks the base controller alone, on a real session state and the fake services. The fixture
 * gives each place its own text, Name0 to Name5, so a name read back shows which place was used.
 * CurrentGameKind and HostFlag live outside the fixture, so they are set back after use to keep
 * one test from affecting the next.
 */
#include "games/table_controller.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "frame/frame_values.h"
#include "frame/session_state.h"
#include "tests/support/fake_services.h"

namespace {

// Overrides the club flag only; the host question still goes to the base class and so to HostFlag,
// which the network test relies on while this link is bound.
class ClubTable : public TableSessionLink {
 public:
  bool IsClubTableJoined() override { return joined; }
  bool joined = false;
};

class TableControllerTest : public ::testing::Test {
 protected:
  TableControllerTest() {
    session.SetDefaults(800);
    for (int place = 0; place < kSeatNamePlaces; ++place) {
      const std::string name = "Name" + std::to_string(place);
      std::strcpy(session.playerNames[place], name.c_str());
    }
    controller.Init(&session);
  }
  // Resetting in the destructor also works when an assertion ends a test early.
  ~TableControllerTest() override { CurrentGameKind = kGameSkat; }

  std::string NameText(std::int16_t seat) {
    std::string text;
    controller.GetSeatNameText(text, seat);
    return text;
  }

  SessionState session;
  TableController controller;
};

TEST_F(TableControllerTest, SkatExchangesTheNamePlacesOfSeatsTwoAndThree) {
  struct Case {
    std::int16_t game;
    std::int16_t seat;
    const char* name;
  };
  // Under Skat, seat 2 reads place 5 - 2 = 3 and seat 3 reads place 2, while seats 0, 1 and 5 read
  // their own. The other two games read every seat straight.
  const Case cases[] = {
      {kGameSkat, 0, "Name0"}, {kGameSkat, 1, "Name1"}, {kGameSkat, 2, "Name3"}, {kGameSkat, 3, "Name2"},
      {kGameSkat, 5, "Name5"}, {kGameDoko, 2, "Name2"}, {kGameDoko, 3, "Name3"}, {kGameSchaf, 2, "Name2"},
  };
  for (const Case& c : cases) {
    CurrentGameKind = c.game;
    EXPECT_EQ(NameText(c.seat), c.name) << "game " << c.game << " seat " << c.seat;
    CountedName counted{};
    controller.GetSeatName(counted, c.seat);
    // Byte 0 is the length and the text starts at byte 1, so both getters are held to the same
    // name.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(counted.data() + 1), counted[0]), c.name);
  }
}

TEST_F(TableControllerTest, AnEmptyOwnNameIsShownAsIch) {
  // A zero in the first byte is enough to make the name empty, as reading stops there.
  session.playerNames[0][0] = '\0';
  EXPECT_EQ(NameText(0), "Ich");
  CountedName counted{};
  controller.GetSeatName(counted, 0);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(counted.data() + 1), counted[0]), "Ich");
  session.playerNames[1][0] = '\0';  // a computer seat's empty name stays empty
  EXPECT_EQ(NameText(1), "");
}

TEST_F(TableControllerTest, SettersWriteThePlaceNamedWithoutTheExchange) {
  CurrentGameKind = kGameSkat;
  controller.SetSeatNameText("Zweiter", 2);
  EXPECT_STREQ(session.playerNames[2], "Zweiter");
  // The text written to place 2 appears at seat 3, because only reading applies the exchange.
  EXPECT_EQ(NameText(3), "Zweiter");

  CountedName counted{};
  const char text[] = "Dritte";
  // sizeof counts the closing zero, so the six letters give 7 - 1 = 6.
  counted[0] = sizeof(text) - 1;
  std::memcpy(counted.data() + 1, text, counted[0]);
  controller.SetSeatName(counted, 3);
  EXPECT_STREQ(session.playerNames[3], "Dritte");
}

TEST_F(TableControllerTest, ASeatOutsideTheSixPlacesIsAProgramFaultWithoutAName) {
  for (std::int16_t seat : {6, -1}) {
    // Cleared on each pass, so that a size of 1 proves exactly one report for each bad seat.
    TestServices().alerts.clear();
    EXPECT_EQ(NameText(seat), "");
    ASSERT_EQ(TestServices().alerts.size(), 1u);
    EXPECT_EQ(TestServices().alerts[0].title, "Stop");
    EXPECT_NE(TestServices().alerts[0].text.find("Play 1"), std::string::npos);
  }
  // A setter with such a seat writes nothing.
  controller.SetSeatNameText("X", 6);
  controller.SetSeatNameText("X", -1);
  EXPECT_STREQ(session.playerNames[5], "Name5");
}

TEST_F(TableControllerTest, TheBaseAnswersNeutrally) {
  EXPECT_EQ(controller.GameIndex(), 255);
  // The starting values differ from the neutral answers: 7 must become 0, while 9 must survive
  // because the base does not touch the second argument.
  std::int16_t seatToShow = 7, waiting = 9;
  EXPECT_TRUE(controller.StartCardPlay(seatToShow, waiting));
  EXPECT_EQ(seatToShow, 0);
  EXPECT_EQ(waiting, 9);
  EXPECT_EQ(controller.TrickNumber(), -1);
  bool claim = true;
  EXPECT_EQ(controller.HintCard(claim), -1);
  EXPECT_EQ(controller.LastEntryResult(), -1);
  EXPECT_EQ(controller.GameValueOfRecord(), -1);
  EXPECT_FALSE(controller.HumanCard(5, waiting));
  EXPECT_FALSE(controller.NetworkSeatCard(5, 1));
  EXPECT_FALSE(controller.Declare(1, 2, 3));
  EXPECT_FALSE(controller.PlayComputerSeat(1, claim));
  std::string title;
  controller.GetTableTitle(title);
  EXPECT_EQ(title, "...");
}

TEST_F(TableControllerTest, MoneyGameOnlyAtATableThatEndsByMoney) {
  struct Case {
    std::int32_t gameEndMode;
    std::int16_t sessionMode;
    bool money;
  };
  // Mode 1 counts only outside league and cup; modes 0 and 2 fail even at a plain table.
  const Case cases[] = {
      {1, kPlainTable, true}, {1, kLeague, false}, {1, kCup, false}, {0, kPlainTable, false}, {2, kPlainTable, false}};
  for (const Case& c : cases) {
    session.gameEndMode = c.gameEndMode;
    session.sessionMode = c.sessionMode;
    EXPECT_EQ(controller.IsMoneyGame(), c.money) << c.gameEndMode << " " << c.sessionMode;
  }
}

TEST_F(TableControllerTest, ANetworkTableIsAClubTableAServerOrAHostedSession) {
  ClubTable club;
  controller.BindSessionLink(&club);
  // Each of the three conditions is then switched on alone and off again, so each true answer has
  // a single cause.
  EXPECT_FALSE(controller.IsNetworkTable(0));
  club.joined = true;
  EXPECT_TRUE(controller.IsNetworkTable(0));
  club.joined = false;
  session.serverMode = 1;
  EXPECT_TRUE(controller.IsNetworkTable(2));
  session.serverMode = 0;
  HostFlag = true;
  EXPECT_TRUE(controller.IsNetworkTable(1));
  HostFlag = false;
  // Unbinding returns to the local link before `club` goes out of scope; with HostFlag already
  // cleared the answer is no again.
  controller.BindSessionLink(nullptr);
  EXPECT_FALSE(controller.IsNetworkTable(0));
}

TEST_F(TableControllerTest, ThePlayClockAddsTheSecondsSinceItsLastReading) {
  // Without automatic advance the fake clock stands at the value set, so exact seconds can be
  // expected.
  TestServices().autoAdvanceMs = 0;
  TestServices().clockMs = 10'000;
  controller.StartClock();
  EXPECT_EQ(controller.clockStart, 10u);
  // 25,500 ms reads as 25 whole seconds, which adds 25 - 10 = 15 to the 100.
  TestServices().clockMs = 25'500;
  std::int32_t total = 100;
  controller.AddElapsedTime(total);
  EXPECT_EQ(total, 115);
  // Only half a second has passed, but the reading goes from 25 to 26 and adds 1. Dropped
  // fractions do not pile up, since both readings come from the same clock.
  TestServices().clockMs = 26'000;
  controller.AddElapsedTime(total);
  EXPECT_EQ(total, 116);
}

}  // namespace
