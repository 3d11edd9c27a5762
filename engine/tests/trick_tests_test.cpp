// Trick-play tests: trump grades by game kind, the seats that may hold a class, points in the trick and
// of a class, sure top cards and sure winners, the Herz 10 under the second-Dolle rule, trick safety, the
// class risk, the partner's trump strength, and the take and follow decisions by position.
#include "engine/tests/judgement_fixture.h"
#include "tests/support/fake_services.h"

namespace {

using TrickTestsTest = JudgementTest;

struct GradeCase {
  std::int32_t kind;
  std::int32_t trumpSuit;
  const char* card;
  std::int16_t grade;
  std::int16_t gradeOfKind;
};

TEST_F(TrickTestsTest, TrumpGradesByGameKind) {
  const GradeCase cases[] = {
      {kKindNormal, kKaro, "XD", 3, 3},         {kKindNormal, kKaro, "KD", 3, 2},
      {kKindNormal, kKaro, "HB", 2, 1},         {kKindNormal, kKaro, "PB", 2, 2},
      {kKindNormal, kKaro, "K9", 1, 1},         {kKindNormal, kKaro, "HT", 3, 3},
      {kKindNormal, kKaro, "KA", 1, 1},         {kKindPureSuitSolo, kHerz, "H9", 1, 1},
      {kKindPureSuitSolo, kHerz, "HB", 1, 1},   {kKindPureSuitSolo, kHerz, "HK", 2, 2},
      {kKindPureSuitSolo, kHerz, "HA", 3, 3},   {kKindDamenSolo, 4, "KD", 1, 1},
      {kKindDamenSolo, 4, "PD", 2, 2},          {kKindDamenSolo, 4, "XD", 3, 3},
      {kKindSuitBubenSolo, kHerz, "KB", 2, 2},  {kKindSuitBubenSolo, kHerz, "XB", 3, 3},
      {kKindSuitBubenSolo, kHerz, "HK", 1, 1},  {kKindSuitBubenSolo, kHerz, "HT", 2, 2},
      {kKindBubenKoenigSolo, 4, "KB", 2, 2},    {kKindBubenKoenigSolo, 4, "KK", 1, 1},
      {kKindBubenKoenigSolo, 4, "XK", 2, 2},    {kKindDamenBubenSolo, 4, "XD", 3, 3},
      {kKindDamenBubenSolo, 4, "PB", 1, 1},     {kKindDameBubeKoenigSolo, 4, "PB", 2, 2},
      {kKindDameBubeKoenigSolo, 4, "HD", 3, 3}, {kKindDameBubeKoenigSolo, 4, "KK", 1, 1},
      {kKindFleischloser, 4, "XA", 0, 0},
  };
  for (const GradeCase& c : cases) {
    Kind(c.kind, c.trumpSuit);
    EXPECT_EQ(engine.TrumpGrade(Card(c.card)), c.grade) << c.kind << " " << c.card;
    EXPECT_EQ(engine.TrumpGradeOfKind(Card(c.card)), c.gradeOfKind) << c.kind << " " << c.card;
  }

  // A card the kind does not rank sounds the warning beep.
  Kind(kKindDameBubeKoenigSolo, 4);
  const int beeps = TestServices().beeps;
  EXPECT_EQ(engine.TrumpGrade(Card("XA")), 0);
  EXPECT_EQ(TestServices().beeps, beeps + 1);

  // After "Sau" the Karo As is a top trump; after "Supersau" (Karo 10 in these rules) so is its card.
  Kind(kKindNormal, kKaro);
  rules.settings.superSauRank = kRankTen;
  engine.sauAnnouncer = 1;
  EXPECT_EQ(engine.TrumpGrade(Card("KA")), 3);
  EXPECT_EQ(engine.TrumpGradeOfKind(Card("KA")), 3);
  EXPECT_EQ(engine.TrumpGrade(Card("KT")), 1);
  engine.supersauAnnouncer = 2;
  EXPECT_EQ(engine.TrumpGrade(Card("KT")), 3);
}

TEST_F(TrickTestsTest, SeatsThatMayHoldAClassCountTheSeatToMove) {
  engine.image.play.seatToMove = 0;
  Likelihood(1, kPik) = 100;
  Likelihood(2, kPik) = 32;
  EXPECT_EQ(engine.CountSeatsMayHold(kPik), 3);  // seats 0, 2 and 3
  SetStrength(0, kCareful);                      // a careful seat doubts seat 2
  EXPECT_EQ(engine.CountSeatsMayHold(kPik), 2);
  Likelihood(0, kPik) = 40;
  EXPECT_EQ(engine.CountSeatsMayHold(kPik), 1);
}

TEST_F(TrickTestsTest, PointsInTheTrickAndOfAClass) {
  LayTrick(1, "PA PT XD");
  EXPECT_EQ(engine.image.play.seatToMove, 0);
  EXPECT_EQ(engine.TrickPoints(false), 24);
  engine.image.play.trickCards[0] = Card("PK");  // a trial card of the seat to move
  EXPECT_EQ(engine.TrickPoints(false), 24);
  EXPECT_EQ(engine.TrickPoints(true), 28);

  // Pik plain cards: Könige, 10s and Asse (Buben and Damen are trumps); the As and 10 of the trick are
  // out of play, the König is held.
  DealHand(engine, 0, "PK XD");
  EXPECT_EQ(engine.ClassCardPoints(kPik, 0), 2 * (4 + 10 + 11) - 11 - 10 - 4);
  EXPECT_EQ(engine.ClassCardPoints(kHerz, 1), 2 * (4 + 11));  // the Herz 10s are trumps
  EXPECT_EQ(engine.ClassCardPoints(kTrumpClass, 1), 0);
}

TEST_F(TrickTestsTest, SureTopCardOfAClass) {
  DealHand(engine, 1, "PT XK XA");
  MarkPlayed("XA");
  LayTrick(0, "X9");
  EXPECT_TRUE(engine.HoldsSureTopCard(kKreuz));
  EXPECT_FALSE(engine.HoldsSureTopCard(kPik));  // both Pik Asse are out
  EXPECT_FALSE(engine.HoldsSureTopCard(kHerz));
  EXPECT_FALSE(engine.HoldsSureTopCard(kTrumpClass));

  // A trump is sure when nothing out beats it and it holds against the trick's highest trump.
  DealHand(engine, 1, "HT HT PA PA");
  LayTrick(0, "XD");
  EXPECT_TRUE(engine.HoldsSureTopCard(kTrumpClass));
  EXPECT_TRUE(engine.HoldsSureTopCard(kPik));  // a plain class other than the led one
}

TEST_F(TrickTestsTest, SmallCountingTests) {
  engine.image.play.seatToMove = 0;
  DealHand(engine, 0, "K9 HB XD HT PA XT");
  EXPECT_EQ(engine.CountTrumpsOver(0, Card("PD")), 2);  // XD and HT
  EXPECT_EQ(engine.CountTrumpsOver(0, Card("HT")), 0);
  EXPECT_EQ(engine.CountTrumpsOver(0, Card("PA")), -1);
  EXPECT_FALSE(engine.HasTrumpsForAllTricks());
  EXPECT_TRUE(engine.HoldsOnlyFullPlainCards(0));
  DealHand(engine, 0, "PK XD");
  EXPECT_FALSE(engine.HoldsOnlyFullPlainCards(0));

  // In trick 1 of a twelve-card deal every one of the twelve must be a trump.
  DealHand(engine, 0, "K9 K9 KK KK KT KT KA KA KB KB HB HB");
  EXPECT_TRUE(engine.HasTrumpsForAllTricks());
  DealHand(engine, 0, "K9 K9 KK KK KT KT KA KA KB KB HB PA");
  EXPECT_FALSE(engine.HasTrumpsForAllTricks());

  // Spendable trumps leave out the Fuchs and the Kreuz Buben under the caught rules.
  DealHand(engine, 0, "KA XB XD K9");
  EXPECT_EQ(engine.CountSpendableTrumps(), 4);
  rules.settings.specialPoints[0] = 1;  // Fuchs fangen
  rules.settings.specialPoints[3] = 1;  // Kreuz Buben abfangen
  EXPECT_EQ(engine.CountSpendableTrumps(), 2);
  Kind(kKindSuitSolo, kKaro);  // the soloist's trumps are all his to spend
  EXPECT_EQ(engine.CountSpendableTrumps(), 4);
}

TEST_F(TrickTestsTest, HighTrumpsAndRenounces) {
  SetStrength(0, kNormalAbove5);
  DealHand(engine, 0, "XD XD HT PD");
  DealHand(engine, 1, "HT PD HD");
  DealHand(engine, 2, "HD KD KD");
  EXPECT_TRUE(engine.HasMoreHighTrumps(0));  // 4 of grade 3 against 6 elsewhere
  DealHand(engine, 0, "XD HB");
  EXPECT_FALSE(engine.HasMoreHighTrumps(0));
  SetStrength(0, 1);  // below the strong styles nobody counts
  DealHand(engine, 0, "XD XD HT PD");
  EXPECT_FALSE(engine.HasMoreHighTrumps(0));

  engine.image.play.tricks[0] = TrickRecord{{Card("PA"), Card("P9"), Card("XD"), Card("PK")}, 0, 2};
  engine.image.play.trickNumber = 2;
  EXPECT_TRUE(engine.HasSeatRenounced(2));
  EXPECT_FALSE(engine.HasSeatRenounced(1));
  EXPECT_FALSE(engine.HasSeatRenounced(0));
}

TEST_F(TrickTestsTest, SureWinnersCountTheUnbeatenTopOfAClass) {
  DealHand(engine, 0, "HT HT XD PD");
  EXPECT_EQ(engine.CountSureWinners(0, kTrumpClass), 3);  // the other Kreuz Dame is out above the Pik
  DealHand(engine, 0, "HT XD XD PD");
  EXPECT_EQ(engine.CountSureWinners(0, kTrumpClass), 1);  // the other Herz 10 is out
  MarkPlayed("HT");
  EXPECT_EQ(engine.CountSureWinners(0, kTrumpClass), 4);

  // Under the second-Dolle rule a Herz 10 wins only when the other one is accounted for.
  rules.settings.secondDolleBeats = 1;
  ClearPlayed();
  MarkPlayed("XD XD");
  DealHand(engine, 0, "HT HT PD");
  EXPECT_EQ(engine.CountSureWinners(0, kTrumpClass), 3);
  DealHand(engine, 0, "HT PD");
  EXPECT_EQ(engine.CountSureWinners(0, kTrumpClass), 0);
  MarkPlayed("HT");
  EXPECT_EQ(engine.CountSureWinners(0, kTrumpClass), 2);

  // The Sau announcer's Karo Asse are top trumps.
  engine.sauAnnouncer = 0;
  DealHand(engine, 0, "KA KA H9");
  EXPECT_EQ(engine.CountSureWinners(0, kTrumpClass), 2);
}

TEST_F(TrickTestsTest, HerzTenUnderTheSecondDolleRule) {
  DealHand(engine, 0, "HT XD");
  engine.image.play.seatToMove = 0;
  engine.image.trickLeader = 0;
  Presume({}, {1, 2, 3});
  EXPECT_TRUE(engine.MayPlayHerzTen(0, Card("HT")));  // rule off
  rules.settings.secondDolleBeats = 1;
  EXPECT_FALSE(engine.MayPlayHerzTen(0, Card("HT")));  // the other Herz 10 may come behind
  EXPECT_TRUE(engine.MayPlayHerzTen(0, Card("XD")));

  // Seats behind whose best trump is known to be lower let it go.
  Presume({1, 2}, {3});
  engine.image.knowledge[3].capCards[kTrumpClass] = Card("XD");
  EXPECT_TRUE(engine.MayPlayHerzTen(0, Card("HT")));
  engine.image.knowledge[3].capCards[kTrumpClass] = 0;
  MarkPlayed("HT");  // the other one is gone
  EXPECT_TRUE(engine.MayPlayHerzTen(0, Card("HT")));
  // In a Damensolo the Herz 10 is a plain card.
  engine.image.playedMasks[kRankTen] = 0;
  Kind(kKindDamenSolo, 4);
  EXPECT_TRUE(engine.MayPlayHerzTen(0, Card("HT")));
}

TEST_F(TrickTestsTest, TrickSafeWithThePartner) {
  // The partner's Herz 10 holds, unless the second one may come and beats it.
  DealHand(engine, 2, "HT K9");
  LayTrick(0, "HT XD");
  Presume({0}, {1, 3});
  EXPECT_TRUE(engine.IsTrickSafeForPartner());
  rules.settings.secondDolleBeats = 1;
  EXPECT_FALSE(engine.IsTrickSafeForPartner());
  // Last in the trick nothing can come any more.
  LayTrick(1, "K9 HT XD");
  Presume({2}, {1, 3});
  EXPECT_EQ(engine.image.play.seatToMove, 0);
  EXPECT_TRUE(engine.IsTrickSafeForPartner());
  // An opponent's card is never safe; the own-side test also trusts the third seat of the second group.
  Presume({1}, {2, 3});
  EXPECT_FALSE(engine.IsTrickSafeForPartner());
  engine.positionAnalysis.secondGroup[2] = 2;
  EXPECT_TRUE(engine.IsTrickSafeForOwnSide());
}

TEST_F(TrickTestsTest, SeatsStillToPlayAndBehind) {
  LayTrick(0, "PA PK PK");
  Presume({}, {});
  EXPECT_FALSE(engine.IsOpponentStillToPlay());  // the seat to move plays last
  LayTrick(0, "PA");
  EXPECT_TRUE(engine.IsOpponentStillToPlay());  // nobody is known
  Presume({2}, {0, 3});
  EXPECT_TRUE(engine.IsOpponentStillToPlay());
  EXPECT_TRUE(engine.IsPartnerStillToPlay());
  Presume({3, 2}, {0});
  EXPECT_FALSE(engine.IsOpponentStillToPlay());

  // A soloist two seats on, or next, sits behind the seat to move; behind the soloist nobody does.
  Kind(kKindDamenSolo, 4);
  engine.image.declarerSeat = 2;
  SetParty(2, true);
  for (int s : {0, 1, 3}) {
    engine.image.play.seatToMove = static_cast<std::int16_t>(s);
    EXPECT_EQ(engine.AreOpponentsBehind(), s != 3) << s;
  }
  engine.image.play.seatToMove = 2;
  EXPECT_FALSE(engine.AreOpponentsBehind());
}

TEST_F(TrickTestsTest, ClassRisk) {
  DealHand(engine, 0, "PK PT XD XD");
  engine.image.trickLeader = 0;
  engine.image.play.seatToMove = 0;
  Presume({2}, {1, 3});
  // Below the stronger styles the risk is every opponent behind holding the class.
  EXPECT_TRUE(engine.RateClassRisk(kPik));
  Likelihood(1, kPik) = 20;
  EXPECT_FALSE(engine.RateClassRisk(kPik));
  Likelihood(1, kPik) = 0;

  // Stronger: with open parties the risk stands unless few cards are out; with known parties it asks
  // whether the opponents behind still hold the class.
  SetStrength(0, kNormalAbove5);
  EXPECT_TRUE(engine.RateClassRisk(kPik));
  MarkPlayed("P9 P9 PK PA");  // two Pik cards out now
  EXPECT_FALSE(engine.RateClassRisk(kPik));
  engine.image.playedMasks[kRankNine] = engine.image.playedMasks[kRankKoenig] = 0;
  engine.image.playedMasks[kRankAce] = 0;
  SetLists({0, 2}, {1, 3});
  engine.image.positionReading = 1;
  engine.image.seatPlaces[1].exactCounts[kPik] = 0;
  engine.image.seatPlaces[3].exactCounts[kPik] = 0;
  EXPECT_FALSE(engine.RateClassRisk(kPik));
  engine.image.seatPlaces[3].exactCounts[kPik] = 2;
  EXPECT_TRUE(engine.RateClassRisk(kPik));

  // Trumps: a seat behind that may still trump is the risk.
  engine.image.positionReading = 0;
  SetStrength(0, kNormal);
  EXPECT_TRUE(engine.RateClassRisk(kTrumpClass));
  Likelihood(1, kTrumpClass) = Likelihood(3, kTrumpClass) = 20;
  EXPECT_FALSE(engine.RateClassRisk(kTrumpClass));
}

TEST_F(TrickTestsTest, PartnerTrumpStrength) {
  SetLists({0, 2}, {1, 3});
  DealHand(engine, 0, "PA PK");
  engine.image.play.seatToMove = 0;
  Announce(2, 1, 2);  // the partner said Re early
  EXPECT_TRUE(engine.IsPartnerTrumpStrong());
  engine.image.announcements = AnnouncementList{};
  Announce(2, 1, 1);  // at the deadline it tells of strength only early in the game
  EXPECT_TRUE(engine.IsPartnerTrumpStrong());
  engine.image.play.trickNumber = 9;
  for (int s : {1, 2, 3}) Likelihood(s, kTrumpClass) = 100;
  EXPECT_FALSE(engine.IsPartnerTrumpStrong());  // nobody left who holds a trump
}

TEST_F(TrickTestsTest, ClassWorthLeadingAgain) {
  engine.image.play.seatToMove = 0;
  engine.image.trickLeader = 0;
  Presume({2}, {1, 3});
  DealHand(engine, 0, "PK PT PA XD");
  Likelihood(1, kTrumpClass) = Likelihood(3, kTrumpClass) = 80;
  EXPECT_TRUE(engine.IsClassWorthLeading(kPik));  // the opponents are likely out of trumps
  DealHand(engine, 0, "PK PA PA XD");
  EXPECT_FALSE(engine.IsClassWorthLeading(kPik));  // the second card down is sure anyway
  DealHand(engine, 0, "PA XD");
  EXPECT_FALSE(engine.IsClassWorthLeading(kPik));
  // Early in a normal game nobody is known as an opponent yet: what holds for every opponent of an empty
  // list holds, though many Pik are out.
  Presume({}, {});
  DealHand(engine, 0, "PK PT PA XD");
  for (int s : {1, 2, 3}) Likelihood(s, kTrumpClass) = 0;
  EXPECT_TRUE(engine.IsClassWorthLeading(kPik));
}

TEST_F(TrickTestsTest, TrumpLeadWorthwhile) {
  engine.image.play.seatToMove = 0;
  DealHand(engine, 0, "HT HT XD XD PD PD HD HD KD KD");
  MarkPlayed("KB KB HB HB PB PB XB XB KA KA KT KT K9");
  engine.image.seats[0].row[kRowTrumpAnalysis] = 4;  // sure trump tricks against three trumps out
  EXPECT_TRUE(engine.IsTrumpLeadWorthwhile(false, kTrumpClass));
  EXPECT_FALSE(engine.IsTrumpLeadWorthwhile(false, kPik));
  engine.image.seats[0].row[kRowTrumpAnalysis] = 0;
  EXPECT_FALSE(engine.IsTrumpLeadWorthwhile(false, kTrumpClass));
}

// --- The take decision.

TEST_F(TrickTestsTest, TakeIsNeverAskedOfTheLeaderOrTheDeclarer) {
  Presume({2}, {1, 3});
  LayTrick(0, "");
  engine.image.play.seatToMove = 0;
  EXPECT_FALSE(engine.ShouldTakeTrick(Card("PA"), false));
  EXPECT_TRUE(engine.FollowDecision(Card("PA")));
  LayTrick(0, "PK");
  engine.image.declarerSeat = 1;
  EXPECT_FALSE(engine.ShouldTakeTrick(Card("PK"), false));
  // The last seat never plays over anything on this rating.
  engine.image.declarerSeat = -1;
  LayTrick(0, "PK P9 P9");
  EXPECT_FALSE(engine.FollowDecision(Card("PK")));
}

TEST_F(TrickTestsTest, TakeSecondBehindTheSoloist) {
  Kind(kKindDamenSolo, 4);
  engine.image.declarerSeat = 0;
  SetParty(0, true);
  SetStrength(1, kNormalAbove5);
  LayTrick(0, "PK");
  Presume({2, 3}, {0});
  DealHand(engine, 1, "H9 HK");
  // Four higher Pik cards are out: s goes for it when both partners likely follow.
  EXPECT_TRUE(engine.ShouldTakeTrick(Card("PK"), false));
  Likelihood(2, kPik) = 100;
  Likelihood(3, kPik) = 50;
  EXPECT_FALSE(engine.ShouldTakeTrick(Card("PK"), false));

  // The soloist's sure As: a strong seat in a Farbsolo hopes for a partner's trump only with one card out.
  Kind(kKindSuitSolo, kKaro);
  SetStrength(1, kNormalAbove15);
  ClearPlayed();
  LayTrick(0, "PA");
  MarkPlayed("P9 P9 PK PK PT");
  EXPECT_FALSE(engine.ShouldTakeTrick(Card("PA"), false));  // two Pik cards still out
  MarkPlayed("PT");
  EXPECT_TRUE(engine.ShouldTakeTrick(Card("PA"), false));
  Kind(kKindDamenSolo, 4);  // not one of the kinds for this
  EXPECT_FALSE(engine.ShouldTakeTrick(Card("PA"), false));
}

TEST_F(TrickTestsTest, TakeThirdWithThePartnerLast) {
  SetStrength(2, kNormalAbove5);
  Presume({3}, {0, 1});
  DealHand(engine, 2, "P9 XD");
  LayTrick(0, "PA P9");
  MarkPlayed("PA");
  // The As is sure: with the partner holding Pik there is nothing to take.
  EXPECT_FALSE(engine.ShouldTakeTrick(Card("PA"), false));
  // The partner void in Pik and likely holding trumps: it may trump.
  Likelihood(3, kPik) = 100;
  EXPECT_TRUE(engine.ShouldTakeTrick(Card("PA"), false));
  Likelihood(3, kTrumpClass) = 40;
  EXPECT_FALSE(engine.ShouldTakeTrick(Card("PA"), false));

  // No Pik left out: a partner who may still trump decides.
  Likelihood(3, kTrumpClass) = 0;
  MarkPlayed("P9 PK PK PT PT");
  DealHand(engine, 2, "XD");
  EXPECT_TRUE(engine.ShouldTakeTrick(Card("PA"), false));

  // A 10 with the Asse out: the partner behind likely follows and the trick goes to the partner side.
  ClearPlayed();
  Likelihood(3, kPik) = 10;
  DealHand(engine, 2, "P9 XD");
  LayTrick(0, "PK PT");
  EXPECT_TRUE(engine.ShouldTakeTrick(Card("PT"), false));
  // In a solo with the soloist's card on top the decision waits for the soloist's trumps.
  Kind(kKindDamenSolo, 4);
  engine.image.declarerSeat = 1;
  SetParty(1, true);
  DealHand(engine, 2, "P9 XD");
  Likelihood(1, kTrumpClass) = 100;
  EXPECT_FALSE(engine.ShouldTakeTrick(Card("PT"), false));
  Likelihood(1, kTrumpClass) = 0;
  EXPECT_TRUE(engine.ShouldTakeTrick(Card("PT"), false));
}

TEST_F(TrickTestsTest, TakeThirdInTrumps) {
  SetStrength(2, kNormalAbove5);
  SetParty(2, true);
  Presume({3}, {0, 1});
  DealHand(engine, 2, "K9 HB");
  LayTrick(0, "KK KB");
  Likelihood(3, kPik) = 0;
  // A poor trump trick: only many higher trumps out make it worth the fight (2 + 1 < h).
  EXPECT_TRUE(engine.ShouldTakeTrick(Card("KB"), false));
  // The partner void in trumps cannot help; with the trick's points the count of higher trumps decides.
  Likelihood(3, kTrumpClass) = 100;
  EXPECT_FALSE(engine.ShouldTakeTrick(Card("KB"), false));
  Likelihood(3, kTrumpClass) = 0;
  LayTrick(0, "KA HT");
  EXPECT_FALSE(engine.ShouldTakeTrick(Card("HT"), false));  // nothing beats the Herz 10 but the other
}

// --- The follow decision.

TEST_F(TrickTestsTest, FollowSecond) {
  SetStrength(1, kNormalAbove5);
  DealHand(engine, 1, "P9 PA XD");
  LayTrick(0, "PK");
  Presume({3}, {0, 2});
  EXPECT_TRUE(engine.FollowDecision(Card("PK")));  // the partner is not next
  Presume({2}, {0, 3});
  Likelihood(3, kPik) = 0;
  Likelihood(2, kPik) = 100;
  EXPECT_FALSE(engine.FollowDecision(Card("PK")));  // the partner next is void and holds trumps
  Likelihood(2, kTrumpClass) = 50;
  EXPECT_TRUE(engine.FollowDecision(Card("PK")));

  // The partner led the As and holds the trick safely: s plays over only to keep a Pik trump out.
  LayTrick(0, "PA");
  Presume({0}, {2, 3});
  Likelihood(2, kPik) = 50;
  Likelihood(2, kTrumpClass) = 0;
  EXPECT_TRUE(engine.FollowDecision(Card("PA")));
  Likelihood(2, kPik) = 0;
  EXPECT_FALSE(engine.FollowDecision(Card("PA")));  // more Pik cards are out
}

TEST_F(TrickTestsTest, FollowThird) {
  DealHand(engine, 2, "P9 XD");
  LayTrick(0, "PK PT");
  Presume({0}, {1, 3});
  // Both Asse are out and the last seat likely holds Pik: worth playing over.
  EXPECT_TRUE(engine.FollowDecision(Card("PT")));
  Likelihood(3, kPik) = 100;  // the last seat is void: it may trump
  EXPECT_TRUE(engine.FollowDecision(Card("PT")));
  Likelihood(3, kTrumpClass) = 100;  // and cannot: the trick goes to whoever beats the 10
  EXPECT_FALSE(engine.FollowDecision(Card("PT")));
  MarkPlayed("PA PA");
  EXPECT_TRUE(engine.FollowDecision(Card("PT")));  // nothing out beats it

  // Trumps: a poor trick is followed; a rich one only with enough trumps above the winning card.
  Likelihood(3, kTrumpClass) = 0;
  SetParty(2, true);
  ClearPlayed();
  LayTrick(0, "K9 PD");
  EXPECT_TRUE(engine.FollowDecision(Card("PD")));
  ClearPlayed();
  LayTrick(0, "KA PD");
  EXPECT_TRUE(engine.FollowDecision(Card("PD")));  // two Herz 10s and a Kreuz Dame above: 2 < 3
  Presume({3}, {0, 1});
  EXPECT_FALSE(engine.FollowDecision(Card("PD")));  // a partner behind decides for the seat
  Presume({0}, {1, 3});
  DealHand(engine, 2, "HT XD");
  EXPECT_FALSE(engine.FollowDecision(Card("PD")));  // only two above now
}

}  // namespace
