// The end-game trump play shared by declarer and defenders: the last two tricks, three or more tricks
// left, the take by the points still out and a trumpless defender under a trump lead.
#include "players/skat/tests/skat_play_fixture.h"

namespace {

using SkatEndgameTrumpsTest = SkatPlayTest;

TEST_F(SkatEndgameTrumpsTest, LastTwoTricksFollowingATrumpLead) {
  // Its one trump follows; a plain lead is left to the other rules.
  Game(kSkatSuitGame, kKreuz, 0, 9);
  Hand(1, "X7 HA");
  Trick(0, "XT");
  Move(1);
  EXPECT_TRUE(engine.PlayLastTwoTricks(1, Winning(), true));
  EXPECT_EQ(Played(1), "X7 9");

  Game(kSkatSuitGame, kKreuz, 0, 9);
  Hand(1, "X7 HA");
  Trick(0, "PT");
  Move(1);
  EXPECT_FALSE(engine.PlayLastTwoTricks(1, Winning(), true));
}

TEST_F(SkatEndgameTrumpsTest, LastTwoTricksInSecondPlace) {
  struct Case {
    const char* name;
    const char* hand;
    const char* gone;
    const char* led;
    std::array<std::int16_t, 2> sure;
    bool partnerAfter;
    const char* played;
  };
  const Case cases[] = {
      // Only the partner's trump is sure and no partner follows: the cheaper of its two trumps goes.
      {"the upper trump is the cheaper one", "XT PB", "", "H7", {0, 1}, false, "PB 42"},
      {"the lower trump is the cheaper one", "XD XK", "", "H7", {0, 1}, false, "XD 42"},
      // Its own sure trump, nothing more out, no partner after: the lowest trump (the cheaper of equals).
      {"own sure trump, all drawn", "XA XB", "PB HB KB XT XK XD X9 X8 X7", "HT", {1, 0}, false, "XB 9"},
      // A partner after it and nothing in the trick: the first card goes.
      {"a trick without points in front of the partner", "H8 XB", "", "P7", {1, 0}, true, "H8 21"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game(kSkatSuitGame, kKreuz, 0, 9);
    Hand(1, c.hand);
    Gone(c.gone);
    Trick(0, c.led);
    Move(1);
    engine.sureTrumps = c.sure;
    engine.partnerStillToPlay = c.partnerAfter;
    engine.partnerWinning = false;
    engine.losing = 0;
    EXPECT_TRUE(engine.PlayLastTwoTricks(1, Winning(), false));
    EXPECT_EQ(Played(1), c.played);
  }
}

TEST_F(SkatEndgameTrumpsTest, LastTwoTricksLastInTheTrick) {
  // Behind its partner's sure trump it takes what it can.
  Game(kSkatSuitGame, kKreuz, 0, 9);
  Hand(2, "XK XD");
  Trick(0, "X8 X7");
  Move(2);
  engine.sureTrumps = std::array<std::int16_t, 2>{0, 0};
  engine.partnerHoldsTopTrump = true;
  EXPECT_TRUE(engine.PlayLastTwoTricks(2, Winning(), true));
  EXPECT_EQ(Played(2), "XK 29");
  EXPECT_EQ(engine.calls.front(), "TrumpTrickPlain");

  // Two trumps that cannot beat the declarer's: the cheaper goes.
  Game(kSkatSuitGame, kKreuz, 0, 9);
  Hand(2, "X7 XK");
  Trick(0, "XB X8");
  Move(2);
  engine.sureTrumps = std::array<std::int16_t, 2>{0, 0};
  engine.partnerHoldsTopTrump = false;
  EXPECT_TRUE(engine.PlayLastTwoTricks(2, Winning(), true));
  EXPECT_EQ(Played(2), "X7 35");

  // A sure trump of its own while the partner wins: its first card goes to the partner.
  Game(kSkatSuitGame, kKreuz, 0, 9);
  Hand(2, "HA XB");
  Trick(0, "P7 PA");
  Move(2);
  engine.sureTrumps = std::array<std::int16_t, 2>{1, 0};
  EXPECT_TRUE(engine.PlayLastTwoTricks(2, Winning(), false));
  EXPECT_EQ(Played(2), "HA 35");
}

TEST_F(SkatEndgameTrumpsTest, EndgameTrumpWithThreeTricksLeft) {
  // Its partner wins last in the trick: nothing here.
  Game(kSkatSuitGame, kKreuz, 0, 8);
  Hand(2, "XB X7 HA");
  Trick(0, "P7 PA");
  Move(2);
  EXPECT_FALSE(engine.PlayEndgameTrump(2, Winning(), false));

  // The declarer, last, with sure trumps for every trick left: it draws with a high trump.
  Game(kSkatSuitGame, kKreuz, 0, 8);
  Hand(0, "XB PB HB");
  Trick(1, "H7 H8");
  Move(0);
  engine.sureTrumps = std::array<std::int16_t, 2>{3, 0};
  engine.plays["DrawTrumpsWithHighTrump"] = SkatCard("HB");
  EXPECT_TRUE(engine.PlayEndgameTrump(0, Winning(), false));
  EXPECT_EQ(Played(0), "HB 99");

  // A trump it cannot beat with: nothing.
  Game(kSkatSuitGame, kKreuz, 0, 8);
  Hand(0, "X7 X8 HA");
  Trick(1, "H7 XB");
  Move(0);
  EXPECT_FALSE(engine.PlayEndgameTrump(0, Winning(), false));
}

TEST_F(SkatEndgameTrumpsTest, AStrongTrumplessDefenderGivesPointsWhenTheDeclarerLeadsTwoTrumpsOut) {
  Game(kSkatSuitGame, kKreuz, 0, 8);
  Hand(1, "HA HT K7", 17);
  Gone("XB PB HB KB XA XT XK XD X9");  // two trumps out
  Trick(0, "PK");
  Move(1);
  engine.refused = {"DiscardPointsToReachTarget"};
  engine.plays["RateCardChoice force"] = SkatCard("HT");
  EXPECT_TRUE(engine.PlayEndgameTrump(1, Winning(), false));
  EXPECT_EQ(Played(1), "HT 99");
  EXPECT_EQ(Calls(), "DiscardPointsToReachTarget, RateCardChoice force");
}

TEST_F(SkatEndgameTrumpsTest, TakeByThePointsStillOut) {
  // The defenders have their 60 with this trick: the trump takes it.
  Game(kSkatSuitGame, kKreuz, 0, 9);
  Hand(1, "H7 XK");
  engine.image.play.pointsTaken[1] = 50;
  Trick(0, "PT");
  Move(1);
  EXPECT_TRUE(engine.DecideTakeByPointsOut(1, Winning(), false));
  EXPECT_EQ(engine.calls.front(), "TrumpTrickPlain");
  EXPECT_EQ(Played(1), "XK 29");

  // The declarer with a trick worth less than the points still to come keeps its trump.
  Game(kSkatSuitGame, kKreuz, 0, 9);
  Hand(0, "H7 XK");
  engine.image.play.pointsTaken[0] = 30;
  engine.image.play.pointsTaken[1] = 30;
  Trick(1, "P7 P8");
  Move(0);
  EXPECT_TRUE(engine.DecideTakeByPointsOut(0, Winning(), false));
  EXPECT_EQ(Played(0), "H7 14");

  // A trick worth as much as what is left beside it and the Skat: trump in.
  Game(kSkatSuitGame, kKreuz, 0, 9);
  Hand(0, "H7 XK");
  engine.image.play.pointsTaken[0] = 50;
  engine.image.play.pointsTaken[1] = 30;
  engine.skat.skatPoints = 0;
  Trick(1, "PA PT");
  Move(0);
  EXPECT_TRUE(engine.DecideTakeByPointsOut(0, Winning(), false));
  EXPECT_EQ(Played(0), "XK 29");
}

TEST_F(SkatEndgameTrumpsTest, ATrumplessDefenderUnderATrumpLead) {
  struct Case {
    const char* name;
    std::int16_t leader;
    const char* trick;
    std::int16_t partnerSure;
    const char* calls;
  };
  const Case cases[] = {
      {"the declarer leads, the partner can go over", 0, "XK", 1, "RateCardChoice force"},
      {"the declarer leads a sure trump", 0, "XB", 1, "PlayMostPointsOfSuit"},
      {"the partner holds no sure trump", 0, "XK", 0, ""},
      {"the partner leads a trump that can be beaten", 1, "XK", 1, "PlayMostPointsOfSuit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game(kSkatSuitGame, kKreuz, 0, 9);
    const std::int16_t seat = engine.NextSeat(c.leader);
    Hand(seat, "HA H7");
    Trick(c.leader, c.trick);
    Move(seat);
    engine.sureTrumps = std::array<std::int16_t, 2>{0, c.partnerSure};
    engine.refused = {"RateCardChoice force", "PlayMostPointsOfSuit"};
    EXPECT_FALSE(engine.DefenderAnswersTrumpLead(seat, Winning(), false));
    EXPECT_EQ(Calls().substr(0, std::string(c.calls).size()), c.calls);
    if (c.calls[0] == 0) { EXPECT_EQ(Calls(), ""); }
  }
  // Never for a seat that follows, nor for the declarer.
  EXPECT_FALSE(engine.DefenderAnswersTrumpLead(0, Winning(), false));
}

}  // namespace
