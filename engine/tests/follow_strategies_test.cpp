// The follow and take strategies of the trick level on small Doppelkopf positions, each checked as card
// and reason: following with trumps, the follow strategy and its guard, the take moves, the 10 or As,
// showing the Re party, the last trumps and the tests of the partner's top trump.
#include "engine/tests/strategy_fixture.h"

namespace {

using FollowTest = StrategyTest;

TEST_F(FollowTest, FollowCardNeedsTrumps) {
  Deal(1, "PA P9 / XK");
  LayTrick(0, "HA");
  EXPECT_EQ(Try(1, [&] { return engine.ChooseFollowCard(1, Card("HA")); }), "none");
}

TEST_F(FollowTest, FollowCardOfAnOldSuitTakesTheCheapestSuitableTrump) {
  // Four Pik cards gone, four out for the two seats behind: the seat trumps low.
  for (const char* hand : {"HA H9 / K9 XB", "HA H9 / KT XB"}) {
    SCOPED_TRACE(hand);
    Fresh();
    Deal(1, hand);
    MarkPlayed("PK PK PT");
    LayTrick(0, "P9");
    EXPECT_EQ(Try(1, [&] { return engine.ChooseFollowCard(1, Card("P9")); }),
              std::string(hand).find("KT") == std::string::npos ? "K9 3" : "KT 5");
  }
}

TEST_F(FollowTest, FollowCardOfAYoungSuitGivesTheTrumpSuitsBestCard) {
  Deal(1, "HA H9 / KA K9 XB");
  LayTrick(0, "P9");
  EXPECT_EQ(Try(1, [&] { return engine.ChooseFollowCard(1, Card("P9")); }), "KA 29");
}

TEST_F(FollowTest, FollowCardOnATrumpLeadTakesWithTheTrumpTrick) {
  // Opponents behind may still trump: the cheapest Bube or Dame that beats the led card.
  Deal(1, "KK XB / PA");
  LayTrick(0, "K9");
  EXPECT_EQ(Try(1, [&] { return engine.ChooseFollowCard(1, Card("K9")); }), "XB 30");
}

TEST_F(FollowTest, FollowStrategyTakesWithBubenWhenFewDamen) {
  // One Dame, three high Buben: the Herz Bube led is taken by the trump trick.
  Deal(1, "PB XB XB XD / HA");
  LayTrick(0, "HB");
  EXPECT_EQ(Try(1, [&] { return engine.FollowStrategy(1, Card("HB")); }), "PB 30");
}

TEST_F(FollowTest, FollowStrategyUnderAPartnerWhoseTopTrumpIsMatched) {
  // The next seat, an opponent, may hold the same top trump as the partner: the seat keeps its trumps.
  Deal(1, "KK XB / PA", kNormalAbove5);
  LayTrick(0, "K9");
  Presume({3}, {0, 2});
  engine.positionAnalysis.takeFlag = 1;
  EXPECT_EQ(Try(1, [&] { return engine.FollowStrategy(1, Card("K9")); }), "KK 3");

  // In a solo the teams are given: the lowest trump.
  Fresh(kKindBubenSolo, kTrumpClass);
  Deal(1, "KB XB / PA");
  LayTrick(0, "HB");
  EXPECT_EQ(Try(1, [&] { return engine.FollowStrategy(1, Card("HB")); }), "KB 9");
}

TEST_F(FollowTest, GuardedFollowGivesTheHigherOfTwoTrumps) {
  Deal(1, "XB XD / PA");
  LayTrick(0, "K9");
  EXPECT_EQ(Try(1, [&] { return engine.FollowStrategyGuarded(1, Card("K9"), true); }), "XD 1");
}

TEST_F(FollowTest, RuffRiskySuitNotOnATrumpLeadNorWithoutTheFollowFlag) {
  Deal(1, "XB XD / PA");
  LayTrick(0, "K9");
  engine.positionAnalysis.followFlag = 1;
  EXPECT_EQ(Try(1, [&] { return engine.RuffRiskySuit(1, Card("K9")); }), "none");
  Fresh();
  Deal(1, "XB XD / HA");
  LayTrick(0, "P9");
  EXPECT_EQ(Try(1, [&] { return engine.RuffRiskySuit(1, Card("P9")); }), "none");
}

TEST_F(FollowTest, TakeTrickForAcesWithTheTopTrumpOrTheLowestDame) {
  struct Case {
    const char* name;
    const char* hand;
    int strength;
    const char* expected;
  } cases[] = {
      {"two single aces and a sure trump: the top trump", "HA / XA / HT XD KB", kNormal, "HT 40"},
      {"one single As for a light style: the lowest Dame", "HA / X9 / HT XD KB", 1, "XD 40"},
      {"one single As for a normal style", "HA / X9 / HT XD KB", kNormal, "XD 40"},
      {"one single As for a careful style is not enough", "HA / X9 / HT XD KB", 3, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Deal(1, c.hand, c.strength);
    LayTrick(0, "P9");
    engine.positionAnalysis.followFlag = 1;
    Presume({}, {2, 3});
    Likelihood(2, kPik) = Likelihood(3, kPik) = 100;  // no risk in Pik
    EXPECT_EQ(Try(1, [&] { return engine.TakeTrickForAces(1, Card("P9")); }), c.expected);
  }
}

TEST_F(FollowTest, EarlyTrickForAcesWithTheSureTopTrumpOrAHighOne) {
  // Two single aces whose suits the opponent behind still follows.
  Deal(1, "HA H9 / XA X9 / HT XD KB", kNormalAbove5);
  LayTrick(0, "K9");
  Presume({}, {0, 2});
  EXPECT_EQ(Try(1, [&] { return engine.TakeEarlyTrickForAces(1, Card("K9")); }), "HT 1");
  Fresh();
  Deal(1, "HA H9 / XA X9 / XD XD KB", kNormalAbove5);
  LayTrick(0, "K9");
  Presume({}, {0, 2});
  EXPECT_EQ(Try(1, [&] { return engine.TakeEarlyTrickForAces(1, Card("K9")); }), "XD 39");
}

TEST_F(FollowTest, LateTrickWithAMiddleTrumpWhileThePartnerHasTrumpsLeft) {
  Trick(7);
  Deal(1, "KK PB XD / PA", kNormalAbove5);
  LayTrick(0, "K9");
  Presume({3}, {0, 2});
  engine.image.positionReading = 1;
  engine.image.seatPlaces[3].exactCounts[kTrumpClass] = 3;
  EXPECT_EQ(Try(1, [&] { return engine.TakeTrickWithTrumpLate(0, Card("K9")); }), "PB 41");
}

TEST_F(FollowTest, JointSureTrumpsTakeWhileTheFuchsIsOut) {
  rules.settings.specialPoints[0] = 1;  // "Fuchs fangen"
  Deal(1, "HT HT XD / PA", kNormalAbove5);
  MarkPlayed("XD");
  LayTrick(0, "K9");
  Presume({}, {0, 2});
  engine.positionAnalysis.followFlag = 1;
  EXPECT_EQ(Try(1, [&] { return engine.TakeWithJointSureTrumps(1, kTrumpClass, Card("K9")); }), "XD 30");
  // With every Fuchs accounted for there is nothing to catch.
  Fresh();
  Deal(1, "HT HT XD / PA", kNormalAbove5);
  MarkPlayed("XD KA KA");
  LayTrick(0, "K9");
  Presume({}, {0, 2});
  engine.positionAnalysis.followFlag = 1;
  EXPECT_EQ(Try(1, [&] { return engine.TakeWithJointSureTrumps(1, kTrumpClass, Card("K9")); }), "none");
}

TEST_F(FollowTest, TryToTakeTrickByThePointsStillNeeded) {
  // Three points to the target: last in the trick the fattest trump that takes it.
  SetLists({1, 3}, {0, 2});
  engine.positionAnalysis.firstGroup[0] = 1;
  engine.positionAnalysis.firstGroup[1] = 3;
  engine.image.play.pointsTaken[1] = 114;
  Deal(3, "KA XB / PA");
  LayTrick(0, "H9 H9 HK");
  EXPECT_EQ(Try(3, [&] { return engine.TryToTakeTrick(3, kHerz, Card("HK")); }), "KA 20");
}

TEST_F(FollowTest, LoneSmallTrumpTakesAPlainTrick) {
  Deal(1, "KK / HA H9", kNormalAbove15);
  LayTrick(0, "P9");
  EXPECT_EQ(Try(1, [&] { return engine.TakeWithTrumpOverSmallTrumps(1, Card("P9")); }), "KK 56");
  // Not below strength 16.
  SetStrength(1, kNormalAbove10);
  EXPECT_EQ(Try(1, [&] { return engine.TakeWithTrumpOverSmallTrumps(1, Card("P9")); }), "none");
}

TEST_F(FollowTest, TakeWithSureCardOfAPlainSuit) {
  Deal(2, "PA PT P9 / XB");
  LayTrick(0, "P9 PK");
  Estimate(2, kPik, 1, 1);
  EXPECT_EQ(Try(2, [&] { return engine.TakeWithSureCard(2, kPik, Card("PK")); }), "PA 19");
  Fresh();
  Deal(2, "PA PT P9 / XB");
  LayTrick(0, "P9 PK");
  Estimate(2, kPik, 0, 1);
  EXPECT_EQ(Try(2, [&] { return engine.TakeWithSureCard(2, kPik, Card("PK")); }), "none");
}

TEST_F(FollowTest, TakeTrickSensibly) {
  struct Case {
    const char* name;
    int seat;
    const char* hand;
    const char* trick;
    const char* expected;
  } cases[] = {
      {"an opponent behind: the cheapest card above", 1, "PK PA / XB", "P9", "PK 20"},
      {"last, the cheapest winner sure: the card above it", 3, "PT PA PA / XB", "P9 PK P9", "PA 20"},
      {"last, the cheapest winner not sure: that card", 3, "PT PA / XB", "P9 PK P9", "PT 20"},
      {"last, the cheapest winner the highest", 3, "PT PK / XB", "P9 P9 PK", "PT 20"},
      {"nothing above the card", 1, "P9 / XB", "PA", "none"},
      {"trumps: the lowest that beats the card", 1, "KK XB / PA", "K9", "KK 20"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Deal(c.seat, c.hand);
    LayTrick(0, c.trick);
    const std::int16_t winning = engine.WinningCardOfTrick();
    EXPECT_EQ(Try(c.seat, [&] { return engine.TakeTrickSensibly(c.seat, winning); }), c.expected);
  }
}

TEST_F(FollowTest, TenOrAceByGame) {
  Deal(1, "PT PA P9 / XB");
  EXPECT_EQ(Try(1, [&] { return engine.PlayTenOrAce(1, kPik, 0); }), "PT 17");
  Deal(1, "PK P9 / XB");
  EXPECT_EQ(Try(1, [&] { return engine.PlayTenOrAce(1, kPik, 0); }), "none");
  // Skat and Schafkopf keep the 10 behind the As.
  engine.family = 0;
  Deal(1, "PT PA P9 / XB");
  EXPECT_EQ(Try(1, [&] { return engine.PlayTenOrAce(1, kPik, 0); }), "PA 18");
}

TEST_F(FollowTest, SecondHighestOfALongSuitWithoutPartner) {
  Deal(1, "PA PK P9 / XB", kNormalAbove5);
  LayTrick(0, "P9");
  EXPECT_EQ(Try(1, [&] { return engine.PlaySecondHighestInLongSuit(1, kPik); }), "PK 2");
  Fresh();
  Deal(1, "PA PK P9 / XB", kNormalAbove5);
  LayTrick(0, "P9");
  Presume({3}, {0, 2});
  EXPECT_EQ(Try(1, [&] { return engine.PlaySecondHighestInLongSuit(1, kPik); }), "none");
}

TEST_F(FollowTest, ShowReWhenTrumpWeak) {
  struct Case {
    const char* name;
    int seat;
    const char* hand;
    const char* kept;  // the trumps not yet played besides the seat's
    const char* expected;
  } cases[] = {
      // Two trumps against eight out: a quarter, the weak branch shows the Dame.
      {"a quarter of the trumps out", 1, "XD KK / PA", "XD KK KD KD KB KB KA KA KT KT", "XD 34"},
      {"three of eight with an opponent behind", 1, "XD PD KK / PA", "XD PD KK KD KD KB KB KA KA KT KT",
       "none"},
      // No trump out: the seat's trumps are as strong as can be; last in the trick it shows the party.
      {"no trump out, last in the trick", 3, "XD PD / PA", "XD PD", "XD 34"},
      {"no trump out and only one high card", 3, "XD KK / PA", "XD KK", "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Deal(c.seat, c.hand);
    MarkTrumpsPlayedExcept(c.kept);
    engine.image.trickLeader = 0;
    ToMove(c.seat);
    EXPECT_EQ(Try(c.seat, [&] { return engine.ShowReWhenTrumpWeak(c.seat, Card("K9")); }), c.expected);
  }
}

TEST_F(FollowTest, LastTrumpOnAPlainTrick) {
  Trick(9);
  Deal(1, "XD / PA");
  LayTrick(0, "H9");
  EXPECT_EQ(Try(1, [&] { return engine.PlayLastTrump(1, Card("H9")); }), "XD 34");
  Fresh();
  Trick(9);
  Deal(1, "KK / PA");
  LayTrick(0, "H9");
  EXPECT_EQ(Try(1, [&] { return engine.PlayLastTrump(1, Card("H9")); }), "none");
  Fresh();
  Trick(8);
  Deal(1, "XD / PA");
  LayTrick(0, "H9");
  EXPECT_EQ(Try(1, [&] { return engine.PlayLastTrump(1, Card("H9")); }), "none");
}

TEST_F(FollowTest, LastTrumpsOfTheLastThreeTricks) {
  struct Case {
    const char* name;
    int trick;
    const char* hand;
    const char* played;
    const char* expected;
  } cases[] = {
      {"the last trick", 12, "KK", "", "KK 3"},
      {"two left, the higher not sure: the lower", 11, "K9 XD", "", "K9 3"},
      {"two left, the higher sure and its twin out: the higher", 11, "K9 XD", "HT HT", "XD 1"},
      {"three left, nothing sure and no partner: the second-highest", 10, "K9 KK XD", "", "KK 2"},
      {"more than three left", 9, "K9 KK XD XD", "", "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Trick(c.trick);
    Deal(1, c.hand);
    MarkPlayed(c.played);
    LayTrick(0, "P9");
    EXPECT_EQ(Try(1, [&] { return engine.PlayLastTrumps(1); }), c.expected);
  }
}

TEST_F(FollowTest, PartnerHoldsTopTrumpOnlyWithAKnownPartner) {
  SetLists({0, 2}, {1, 3});
  engine.image.positionReading = 1;
  Deal(0, "HA / XB KD");
  engine.image.seatPlaces[2].topCards[kTrumpClass] = kHerzTen;
  for (int opponent : {1, 3}) engine.image.seatPlaces[opponent].topCards[kTrumpClass] = kKreuzDame;
  Presume({2}, {1, 3});
  EXPECT_TRUE(engine.PartnerHoldsTopTrump());
  // An opponent who may hold the top trump as well.
  engine.image.seatPlaces[3].topCards[kTrumpClass] = kHerzTen;
  EXPECT_FALSE(engine.PartnerHoldsTopTrump());
  // Without a known partner nothing is said about the top trump.
  engine.image.seatPlaces[3].topCards[kTrumpClass] = kKreuzDame;
  Presume({}, {1, 3});
  EXPECT_FALSE(engine.PartnerHoldsTopTrump());
}

TEST_F(FollowTest, PartnerTakesAFullCardWithItsSureTrumps) {
  SetLists({0, 2}, {1, 3});
  engine.image.positionReading = 1;
  engine.image.seatPlaces[2].topCards[kTrumpClass] = kHerzTen;
  for (int opponent : {1, 3}) engine.image.seatPlaces[opponent].topCards[kTrumpClass] = kKreuzDame;
  Presume({2}, {1, 3});
  engine.positionAnalysis.partnerCardRank = 1;
  Deal(0, "HA / XB XD");
  MarkPlayed("HA");
  EXPECT_TRUE(engine.CanPartnerTakeFullCard(0, Card("HA")));
  // A first card of less than ten points is no full card.
  Deal(0, "HK / XB XD");
  EXPECT_FALSE(engine.CanPartnerTakeFullCard(0, Card("HK")));
}

}  // namespace
