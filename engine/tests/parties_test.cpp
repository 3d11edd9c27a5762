// Party beliefs, team lists and the reading of party signals from the cards, in a Doppelkopf normal game
// where seats 0 and 2 are the Re party.
#include "engine/tests/knowledge_fixture.h"

namespace {

// Seats 0 and 2 are Re, so seats 1 and 3 are the other party. The tests mix two ways of setting a
// belief: through the engine's methods, which limit the value and draw conclusions about further
// seats, and through the raw word, which does neither.
class PartiesTest : public ReTeamTest {
 protected:
  // Returns a reference into the viewer's row, so a test can write a start value directly.
  // Positive values lean toward partner and negative ones toward opponent, with 100 and -100
  // standing for certainty.
  std::int16_t& BeliefWord(int viewer, int seat) {
    return engine.image.seats[viewer].row[kRowPartyBeliefs + seat];
  }
};

TEST_F(PartiesTest, BeliefsStayWithinNinetyFiveUntilTheyAreCertain) {
  // 90 + 10 would reach 100 and read as certain, so the adjustment stops at 95. On the other side,
  // -90 - 200 stops at -95.
  BeliefWord(1, 2) = 90;
  engine.AdjustPartyBelief(1, 2, 10);
  EXPECT_EQ(Belief(1, 2), 95);
  BeliefWord(1, 3) = -90;
  engine.AdjustPartyBelief(1, 3, -200);
  EXPECT_EQ(Belief(1, 3), -95);
  // A certain belief is final: neither adding 150 nor setting a target of 50 moves it from -100.
  BeliefWord(1, 0) = -100;
  engine.AdjustPartyBelief(1, 0, 150);
  engine.SetPartyBelief(1, 0, 50);
  EXPECT_EQ(Belief(1, 0), -100);

  struct Case {
    int before, target, after;
  };
  // A target beyond the present belief replaces it, as 20 toward 50 gives 50. A belief already at
  // or past the target goes 10 further the same way, so -50 toward -30 gives -60 and 20 toward 10
  // gives 30. Zero toward zero counts as the positive side and gives 10.
  for (const Case& c : {Case{0, -30, -30}, {-50, -30, -60}, {20, 50, 50}, {20, 10, 30}, {0, 0, 10}}) {
    BeliefWord(3, 1) = static_cast<std::int16_t>(c.before);
    engine.SetPartyBelief(3, 1, static_cast<std::int16_t>(c.target));
    EXPECT_EQ(Belief(3, 1), c.after) << c.before << " toward " << c.target;
  }
}

TEST_F(PartiesTest, TwoCertainPartnersOrOpponentsSettleTheRest) {
  // With two seats to a party, one certain partner makes both other seats opponents at once. One
  // certain opponent settles nothing, so seat 1's belief about seat 3 stays 0 until seat 2 is an
  // opponent as well.
  engine.SetPartyBelief(0, 2, 100);
  EXPECT_EQ(Belief(0, 1), -100);
  EXPECT_EQ(Belief(0, 3), -100);
  engine.SetPartyBelief(1, 0, -100);
  EXPECT_EQ(Belief(1, 3), 0);
  engine.SetPartyBelief(1, 2, -100);
  EXPECT_EQ(Belief(1, 3), 100);
}

TEST_F(PartiesTest, AssigningSeatsFillsBothListsAndEveryViewersBelief) {
  EXPECT_FALSE(engine.AssignSeatToTeam(0, true));
  EXPECT_EQ(engine.image.play.firstTeam[0], 0);
  EXPECT_EQ(Belief(2, 0), 100);
  EXPECT_EQ(Belief(2, 1), -100);  // its partner known, the others are opponents
  EXPECT_EQ(Belief(1, 0), -100);
  EXPECT_FALSE(engine.AreTeamsKnown());

  // The second Re seat completes the first list. The two seats left over then form the second list
  // in seat order, ended by -1, and the return value turns true because both parties are known.
  EXPECT_TRUE(engine.AssignSeatToTeam(2, true));
  // A reference, not a copy, so the checks below see each later change, including the emptied
  // lists after NewGame.
  const EnginePlayState& play = engine.image.play;
  EXPECT_EQ(play.firstTeam[1], 2);
  EXPECT_EQ(play.secondTeam[0], 1);
  EXPECT_EQ(play.secondTeam[1], 3);
  EXPECT_EQ(play.secondTeam[2], -1);
  EXPECT_TRUE(engine.AreTeamsKnown());
  EXPECT_TRUE(engine.AssignSeatToTeam(3, true));  // known lists change no more
  EXPECT_EQ(play.firstTeam[0], 0);

  // From the second list: the two remaining seats form the first.
  engine.NewGame(false);
  EXPECT_TRUE(engine.AssignSeatToTeam(3, false) == false);
  EXPECT_TRUE(engine.AssignSeatToTeam(1, false));
  EXPECT_EQ(play.firstTeam[0], 0);
  EXPECT_EQ(play.firstTeam[1], 2);
}

TEST_F(PartiesTest, ListsAreCompletedFromTheBeliefsOfTheSeatToMove) {
  // The lists are completed from the view of the seat to move, so this has to be set before
  // GetTeamList and the partner and opponent queries.
  engine.image.play.seatToMove = 1;
  SetStrength(1, 2);
  BeliefWord(1, 3) = 80;
  BeliefWord(1, 0) = -80;
  std::int16_t second[3];
  engine.GetTeamList(false, second);
  EXPECT_EQ(second[0], 1);  // the seat to move knows its own party
  EXPECT_EQ(second[1], 3);
  std::int16_t first[3];
  engine.GetTeamList(true, first);
  EXPECT_EQ(first[0], 0);
  EXPECT_EQ(first[1], 2);  // the seats outside the completed other list
  std::int16_t partners[2];
  // The seat to move is left out of its own partners, so only seat 3 is returned although the
  // second list holds seats 1 and 3.
  EXPECT_EQ(engine.GetPartnersOfSeatToMove(partners), 1);
  EXPECT_EQ(partners[0], 3);
  std::int16_t opponents[3];
  EXPECT_EQ(engine.GetOpponentsOfSeatToMove(opponents), 2);

  // A weaker belief does not pass the threshold of the style.
  BeliefWord(1, 3) = 60;
  // For strength 2 a belief of 80 is enough to list seat 3, while 60 is not. Its place then holds
  // -1.
  engine.GetTeamList(false, second);
  EXPECT_EQ(second[1], -1);
}

TEST_F(PartiesTest, ASeatAsLikelyAsAListedOneComesAfterTheOthers) {
  engine.image.play.seatToMove = 1;
  SetStrength(1, 2);
  BeliefWord(1, 0) = -80;
  BeliefWord(1, 2) = -80;
  BeliefWord(1, 3) = -70;
  std::int16_t first[3];
  engine.GetTeamList(true, first);
  EXPECT_EQ(first[0], 0);
  EXPECT_EQ(first[1], 2);
  EXPECT_EQ(first[2], -1);  // a weaker one stays out
  BeliefWord(1, 3) = -80;
  engine.GetTeamList(true, first);
  EXPECT_EQ(first[0], 0);
  EXPECT_EQ(first[1], 2);
  EXPECT_EQ(first[2], 3);
  // Seat 3 replaces seat 0 in the first place and seat 2 keeps the second, so the list goes back
  // to two seats. The checks pin this order, not only the membership.
  BeliefWord(1, 3) = -90;  // a stronger one takes the first place with a lower score
  engine.GetTeamList(true, first);
  EXPECT_EQ(first[0], 3);
  EXPECT_EQ(first[1], 2);
  EXPECT_EQ(first[2], -1);
}

TEST_F(PartiesTest, PointsToTheNextTargetByAnnouncements) {
  SetLists();
  engine.image.play.seatToMove = 0;
  engine.AnalysePosition(0);
  engine.image.play.pointsTaken[0] = 60;
  engine.image.play.pointsTaken[2] = 10;
  engine.image.play.pointsTaken[1] = 30;
  struct Case {
    std::int16_t announcer, level, seat;
    int expected;
  };
  // Each expected value is a target minus the points of the whole party: 60 + 10 = 70 for seats 0
  // and 2, and 30 for seats 1 and 3. With level 2 from seat 0, that seat still needs 91 - 70 = 21
  // and seat 1 needs 90 - 30 = 60. The last two cases have no target left and give 0.
  const Case cases[] = {
      {-1, -1, 0, 121 - 70}, {-1, -1, 1, 120 - 30}, {0, 2, 0, 91 - 70}, {0, 2, 1, 90 - 30},
      {1, 0, 1, 121 - 30},   {0, 1, 1, 120 - 30},   {1, 2, 0, 90 - 70}, {1, 3, 1, 60 - 30},
      {1, 5, 1, 0},          {0, 4, 0, 0},
  };
  for (const Case& c : cases) {
    // The list is emptied for each case, or the announcements of earlier cases would still count.
    engine.image.announcements = AnnouncementList{};
    if (c.announcer >= 0) {
      // Levels from 2 up follow the party's basic announcement, which is level 1 for seat 0 and
      // level 0 for seat 1.
      if (c.level >= 2) Announce(c.announcer, c.announcer == 0 ? 1 : 0);
      Announce(c.announcer, c.level);
    }
    EXPECT_EQ(engine.PointsToNextTarget(c.seat), c.expected)
        << c.announcer << " " << c.level << " " << c.seat;
  }
}

TEST_F(PartiesTest, TheKreuzDameListsItsSeatAndTheSecondOneMakesASilentSolo) {
  DealHand(engine, 0, "XD XD H9 PA");
  DealHand(engine, 1, "HA H9 P9 X9");
  DealHand(engine, 2, "HK HK PK XK");
  DealHand(engine, 3, "HA P9 PA XA");
  engine.image.trickLeader = 0;
  PlayTrick("XD H9 HK HA");
  EXPECT_EQ(engine.image.play.firstTeam[0], 0);
  EXPECT_EQ(Belief(2, 0), 100);
  EXPECT_EQ(Belief(3, 0), -100);
  CloseTrick(engine);
  engine.image.trickLeader = 0;
  // The same seat shows the second Kreuz Dame, so it can have no partner. The normal game turns
  // into a Karo suit solo with seat 0 as declarer, and the other three seats fill the second list.
  PlayTrick("XD HA HK P9");
  EXPECT_EQ(engine.image.declarerSeat, 0);
  EXPECT_EQ(engine.image.gameKind.flags, kKindSuitSolo);
  EXPECT_EQ(engine.image.gameKind.trumpSuit, kKaro);
  EXPECT_EQ(engine.image.play.secondTeam[0], 1);
  EXPECT_EQ(engine.image.play.secondTeam[2], 3);
  EXPECT_TRUE(engine.AreTeamsGiven());
}

TEST_F(PartiesTest, AFoxGivenToASafeTrickRaisesOnlyTheWinnersBelief) {
  rules.settings.specialPoints[0] = 1;  // "Fuchs fangen"
  // With one Herz 10 already gone, the one seat 0 leads cannot be beaten, so seat 1 gives its Karo
  // As to a trick whose winner is settled.
  MarkPlayed("HT");
  DealHand(engine, 0, "HT H9");
  DealHand(engine, 1, "KA H9");
  DealHand(engine, 2, "K9 HK");
  DealHand(engine, 3, "XD HA");
  engine.image.trickLeader = 0;
  PlayTrick("HT KA");
  EXPECT_EQ(Belief(0, 1), 75);
  EXPECT_EQ(Belief(2, 1), -45);
  EXPECT_EQ(Belief(3, 1), -45);
}

TEST_F(PartiesTest, FullCardsGivenToAnotherSeatsTrick) {
  DealHand(engine, 0, "HA X9");
  DealHand(engine, 1, "H9 X9");
  DealHand(engine, 2, "PA X9");
  DealHand(engine, 3, "HK XK");
  engine.image.trickLeader = 0;
  // Seat 2 holds no Herz and is free to choose, so its Pik As is a gift of 11 points to seat 0,
  // who is winning the trick. Seat 0 sees a likely partner in it, the two other viewers a likely
  // opponent.
  PlayTrick("HA H9 PA");
  EXPECT_EQ(Belief(0, 2), 7 + 45);  // two seats still to play against four Herz out
  EXPECT_EQ(Belief(1, 2), -37);
  EXPECT_EQ(Belief(3, 2), -37);

  // A listed seat's cards say nothing more.
  SetLists();
  // Read after SetLists, so that the comparison covers only the effect of the card played next.
  const std::int16_t before = Belief(0, 3);
  engine.image.play.seatToMove = 3;
  ASSERT_TRUE(engine.PlayCard(3, Card("HK"), kReasonHumanCard));
  EXPECT_EQ(Belief(0, 3), before);
}

}  // namespace
