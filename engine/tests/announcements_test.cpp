// Announcements: the deadline table by cards left with the Hochzeit shift and the late reply, the list
// test of a side, making an announcement (entry, timing, teams, conventions), the next possible level,
// the conventions and their moments, the hand rating and the situation estimate.
#include "engine/tests/judgement_fixture.h"
#include "tests/support/fake_services.h"

namespace {

class AnnouncementsTest : public JudgementTest {
 protected:
  void SetUp() override {
    JudgementTest::SetUp();
    rules.settings.kontraRe = 1;
    SetLists({0, 2}, {1, 3});
    engine.image.play.seatToMove = 0;
  }
  // Twelve Doppelkopf cards; the first n are dealt.
  void HoldCards(int seat, int n) {
    static constexpr const char* kCards[] = {"K9", "KK", "KT", "KA", "KB", "HB",
                                             "PB", "XB", "KD", "HD", "PD", "XD"};
    std::string hand;
    for (int i = 0; i < n; ++i) hand += std::string(kCards[i]) + " ";
    DealHand(engine, seat, hand);
  }
};

struct DeadlineCase {
  const char* name;
  int cards;      // cards seat 0 still holds
  int level;      // the level asked for
  int otherTeam;  // the level the second team announced, -1 none
  int shift;      // the trick in which a Hochzeit found its partner, 0 none
  bool allowed;
  bool lastMoment;
};

TEST_F(AnnouncementsTest, DeadlineTable) {
  const DeadlineCase cases[] = {
      {"Re with 12 cards", 12, 1, -1, 0, true, false},
      {"Re with 11 cards is the last moment", 11, 1, -1, 0, true, true},
      {"Re with 10 cards is refused", 10, 1, -1, 0, false, true},
      {"Re with 10 cards after any announcement of the others", 10, 1, 0, 0, true, true},
      {"Re with 9 cards after their Kontra is refused", 9, 1, 0, 0, false, true},
      {"Re with 9 cards after their keine 90", 9, 1, 2, 0, true, true},
      {"Re with 8 cards after their keine 60", 8, 1, 3, 0, true, true},
      {"Re with 7 cards after their keine 30", 7, 1, 4, 0, true, true},
      {"Re with 6 cards after their keine 30 is refused", 6, 1, 4, 0, false, true},
      {"Re with 6 cards after their Schwarz", 6, 1, 5, 0, true, true},
      {"keine 90 with 10 cards is the last moment", 10, 2, -1, 0, true, true},
      {"keine 90 with 9 cards is refused", 9, 2, -1, 0, false, false},
      {"keine 60 with 9 cards", 9, 3, -1, 0, true, true},
      {"Schwarz with 7 cards", 7, 5, -1, 0, true, true},
      {"Schwarz with 6 cards is refused", 6, 5, -1, 0, false, false},
      {"Hochzeit partner found in trick 3: Re with 9 cards", 9, 1, -1, 3, true, true},
      {"Hochzeit partner found in trick 3: Re with 8 cards is refused", 8, 1, -1, 3, false, true},
      {"Hochzeit partner found in trick 3: keine 90 with 8 cards", 8, 2, -1, 3, true, true},
      {"Supra is no level of the deadline rule", 12, 8, -1, 0, false, false},
  };
  for (const DeadlineCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine.image.announcements = AnnouncementList{};
    if (c.otherTeam >= 0) Announce(1, static_cast<std::int16_t>(c.otherTeam));
    engine.image.play.hochzeitSettledTrick = static_cast<std::int16_t>(c.shift);
    HoldCards(0, c.cards);
    bool last = false;
    EXPECT_EQ(engine.CanAnnounceNow(0, static_cast<std::int16_t>(c.level), last), c.allowed);
    EXPECT_EQ(last, c.lastMoment);
  }

  // Only the seat to move before its own card learns that this is its last moment.
  HoldCards(0, 11);
  engine.image.play.seatToMove = 1;
  bool last = true;
  EXPECT_TRUE(engine.CanAnnounceNow(0, 1, last));
  EXPECT_FALSE(last);
}

TEST_F(AnnouncementsTest, TheTrickThatDecidesAHochzeitShiftsTheDeadlinesAtOnce) {
  Kind(kKindHochzeit, kKaro);
  engine.image.declarerSeat = 0;
  engine.image.play.trickNumber = 3;
  for (int s = 0; s < 4; ++s) HoldCards(s, 10);
  LayTrick(0, "K9 XD PB HB");  // seat 1 wins against the Hochzeit player
  bool last = true;
  EXPECT_TRUE(engine.CanAnnounceNow(1, 1, last));
  EXPECT_FALSE(last);
  // A complete trick in a normal game shifts nothing.
  Kind(kKindNormal, kKaro);
  engine.image.declarerSeat = -1;
  EXPECT_FALSE(engine.CanAnnounceNow(1, 1, last));
}

TEST_F(AnnouncementsTest, ListTestOfASide) {
  EXPECT_TRUE(engine.IsAnnouncementOpen(true, 1));
  EXPECT_FALSE(engine.IsAnnouncementOpen(true, 2));  // nothing announced: no keine 90
  EXPECT_TRUE(engine.MakeAnnouncement(0, 1));
  EXPECT_FALSE(engine.IsAnnouncementOpen(true, 1));  // a second Re of the same team
  EXPECT_TRUE(engine.IsAnnouncementOpen(true, 3));   // keine 60 before keine 90: the deadline decides
  EXPECT_TRUE(engine.IsAnnouncementOpen(false, 0));
  EXPECT_FALSE(engine.IsAnnouncementOpen(false, 2));
  EXPECT_TRUE(engine.MakeAnnouncement(0, 3));
  EXPECT_FALSE(engine.IsAnnouncementOpen(true, 2));  // keine 60 stands: keine 90 is no more
  EXPECT_TRUE(engine.IsAnnouncementOpen(true, 4));
  EXPECT_FALSE(engine.MakeAnnouncement(2, 1));
  EXPECT_FALSE(engine.MakeAnnouncement(1, 2));  // the other team said no Kontra yet
  EXPECT_TRUE(engine.MakeAnnouncement(1, 0));
  EXPECT_TRUE(engine.MakeAnnouncement(3, 2));
}

// With "mit Kontra/Re" off no Doppelkopf announcement is made, whoever asks for it.
TEST_F(AnnouncementsTest, TheSwitchOffRefusesEveryLevel) {
  rules.settings.kontraRe = 0;
  HoldCards(0, 12);
  for (std::int16_t level : {1, 2, 5}) EXPECT_FALSE(engine.MakeAnnouncement(0, level)) << level;
  EXPECT_FALSE(engine.MakeAnnouncement(1, 0));
  EXPECT_EQ(engine.image.announcements.count, 0);
  rules.settings.kontraRe = 1;
  EXPECT_TRUE(engine.MakeAnnouncement(0, 1));
}

TEST_F(AnnouncementsTest, MakingAnAnnouncementRecordsItsEntryAndMoment) {
  TestServices().clockMs = 50000;
  SetStrength(0, 2);
  HoldCards(0, 12);
  engine.image.seats[0].row[kRowComputerPlayed] = 1;
  engine.image.play.firstTeam[0] = engine.image.play.firstTeam[1] = -1;
  ASSERT_TRUE(engine.MakeAnnouncement(0, 1));
  const AnnouncementEntry& entry = engine.image.announcements.entries[0];
  EXPECT_EQ(engine.image.announcements.count, 1);
  EXPECT_EQ(entry.level, 1);
  EXPECT_EQ(entry.seat, 0);
  EXPECT_EQ(entry.beforeOwnCard, 1);
  EXPECT_EQ(entry.timing, 4 + 2);  // early, no card in the trick
  EXPECT_EQ(entry.trick, 1);
  EXPECT_EQ(engine.image.play.firstTeam[0], 0);  // the Re lists the seat
  EXPECT_EQ(engine.lastAnnouncementSeat, 0);
  EXPECT_EQ(engine.lastAnnouncementTicks, static_cast<std::int32_t>(50000 / 50 * 3));
  EXPECT_EQ(engine.image.announcementState.reConvention, 2);  // a simple style's early Re

  // At the deadline card, with all four cards lying: timing 1 + 32.
  HoldCards(1, 11);
  LayTrick(1, "K9 KK KT KA");
  engine.image.play.seatToMove = 1;
  ASSERT_TRUE(engine.MakeAnnouncement(1, 0));
  EXPECT_EQ(engine.image.announcements.entries[1].timing, 1 + 32);
  EXPECT_EQ(engine.image.announcements.entries[1].beforeOwnCard, 0);
  EXPECT_EQ(engine.image.announcementState.kontraConvention, 1);

  // Levels nobody makes change nothing.
  const AnnouncementList before = engine.image.announcements;
  for (std::int16_t level : {6, 7, -1, 10}) EXPECT_FALSE(engine.MakeAnnouncement(2, level));
  EXPECT_EQ(engine.image.announcements.count, before.count);

  // A thirteenth announcement is made but not recorded.
  engine.image.announcements.count = kMaxAnnouncements;
  engine.image.announcements.entries[0] = AnnouncementEntry{1, 0, 1, 6, 1};
  ASSERT_TRUE(engine.MakeAnnouncement(0, 2));
  EXPECT_EQ(engine.image.announcements.count, kMaxAnnouncements);
  EXPECT_EQ(engine.lastAnnouncementSeat, 0);
}

TEST_F(AnnouncementsTest, TheHumansKeine90TellsHowItWasMeant) {
  HoldCards(2, 10);
  engine.image.seats[2].row[kRowComputerPlayed] = 0;
  Announce(0, 1);
  engine.image.play.seatToMove = 3;
  ASSERT_TRUE(engine.MakeAnnouncement(2, 2));
  EXPECT_EQ(engine.image.announcementState.ninetyConvention, 2);  // early, partner not first
  engine.image.announcements = AnnouncementList{};
  Announce(0, 1);
  engine.image.play.seatToMove = 0;
  ASSERT_TRUE(engine.MakeAnnouncement(2, 2));
  EXPECT_EQ(engine.image.announcementState.ninetyConvention, 1);  // the first Re seat is to move
}

TEST_F(AnnouncementsTest, NextPossibleLevel) {
  std::int16_t level = -1;
  HoldCards(0, 12);
  EXPECT_TRUE(engine.NextPossibleAnnouncement(0, level));
  EXPECT_EQ(level, 1);
  HoldCards(1, 11);
  EXPECT_TRUE(engine.NextPossibleAnnouncement(1, level));
  EXPECT_EQ(level, 0);
  HoldCards(0, 10);
  EXPECT_FALSE(engine.NextPossibleAnnouncement(0, level));  // Re is past, keine 90 needs the Re
  Announce(0, 1);
  EXPECT_TRUE(engine.NextPossibleAnnouncement(0, level));
  EXPECT_EQ(level, 2);
  HoldCards(1, 10);  // the late reply: a Kontra after the others' Re
  EXPECT_TRUE(engine.NextPossibleAnnouncement(1, level));
  EXPECT_EQ(level, 0);
  HoldCards(1, 9);
  EXPECT_FALSE(engine.NextPossibleAnnouncement(1, level));
  HoldCards(1, 5);
  EXPECT_FALSE(engine.NextPossibleAnnouncement(1, level));

  // An open Hochzeit: nobody announces before the partner is found.
  Kind(kKindHochzeit, kKaro);
  engine.image.declarerSeat = 0;
  HoldCards(1, 12);
  EXPECT_FALSE(engine.NextPossibleAnnouncement(1, level));
  engine.image.play.hochzeitSettledTrick = 3;
  HoldCards(1, 9);
  EXPECT_TRUE(engine.NextPossibleAnnouncement(1, level));
  EXPECT_EQ(level, 0);
}

TEST_F(AnnouncementsTest, ChoosingAConvention) {
  HoldCards(0, 12);
  DealHand(engine, 0, "HT HT XD XD PD PD HD KD KA KK HA PA");
  engine.image.trickLeader = 0;
  EXPECT_EQ(engine.ChooseReConvention(0, 2.0, false), 10);  // both Herz 10s
  DealHand(engine, 0, "HT XD XD PD PD HD KD KA KK K9 HA PA");
  EXPECT_EQ(engine.ChooseReConvention(0, 2.0, false), 11);  // the leader's one Herz 10
  MarkPlayed("HT");
  engine.image.seats[0].row[kRowComputerPlayed] = 1;
  EXPECT_EQ(engine.ChooseReConvention(0, 2.0, false), 8);
  ClearPlayed();

  // Scores around the bounds: above 3.5 nothing; a careful seat's 3.5 is the last moment.
  DealHand(engine, 0, "XD PD HD KA K9 HA PA PK");
  EXPECT_EQ(engine.ChooseReConvention(0, 3.6, false), 0);
  EXPECT_EQ(engine.ChooseReConvention(0, 3.5, false), 2);
  SetStrength(0, kCareful);
  EXPECT_EQ(engine.ChooseReConvention(0, 3.5, false), 1);
  SetStrength(0, kNormal);

  // The second seat after a plain lead it can follow: forcing; after a trump lead: inviting.
  DealHand(engine, 1, "XD PD HD KA K9 HA PK P9");
  LayTrick(0, "PA");
  EXPECT_EQ(engine.ChooseReConvention(1, 2.0, false), 9);
  EXPECT_EQ(engine.ChooseReConvention(1, 2.7, false), 2);  // weaker: without waiting
  EXPECT_EQ(engine.ChooseReConvention(1, 2.7, true), 8);
  LayTrick(0, "K9");
  EXPECT_EQ(engine.ChooseReConvention(1, 2.0, false), 8);
  DealHand(engine, 1, "XD PD HD KA K9 HA HK H9");
  LayTrick(0, "PA");
  EXPECT_EQ(engine.ChooseReConvention(1, 2.0, false), 9);  // void in the led suit
  engine.image.noWaitingMode = 1;
  EXPECT_EQ(engine.ChooseReConventionFolded(1, 2.0, false), 2);
}

TEST_F(AnnouncementsTest, MomentsOfTheConventions) {
  HoldCards(0, 11);
  LayTrick(0, "");
  EXPECT_TRUE(engine.IsConventionMoment(0, 1));  // the last card for the Re
  EXPECT_TRUE(engine.IsConventionMoment(0, 2));
  EXPECT_TRUE(engine.IsConventionMoment(0, 8));
  EXPECT_TRUE(engine.IsConventionMoment(0, 10));
  EXPECT_FALSE(engine.IsConventionMoment(1, 8));  // the others wait for the leader's card
  EXPECT_FALSE(engine.IsConventionMoment(0, 4));
  LayTrick(0, "K9");
  EXPECT_TRUE(engine.IsConventionMoment(1, 8));
  EXPECT_TRUE(engine.IsConventionMoment(1, 9));
  EXPECT_FALSE(engine.IsConventionMoment(0, 10));
  EXPECT_TRUE(engine.IsConventionMoment(2, 11));
  EXPECT_FALSE(engine.IsConventionMoment(2, 9));

  // Behaviour switches choose the silent request of a seat.
  std::int16_t* row = engine.image.seats[1].row;
  EXPECT_EQ(engine.ConventionForSeat(1, 2), 2);
  row[120] = 1;
  row[121] = 5;
  EXPECT_EQ(engine.ConventionForSeat(1, 2), 3);
  LayTrick(1, "");
  row[118] = 1;
  row[119] = 5;
  EXPECT_EQ(engine.ConventionForSeat(1, 2), 12);
  LayTrick(1, "K9");
  EXPECT_EQ(engine.ConventionForSeat(1, 2), 2);

  // Waiting for the last moment marks the seat as waiting.
  LayTrick(0, "");
  HoldCards(0, 12);
  engine.announcementAsked[0] = -1;
  EXPECT_FALSE(engine.MayAnnounceNow(0, 1, 3));
  EXPECT_EQ(engine.announcementAsked[0], 1);
  HoldCards(0, 11);
  EXPECT_TRUE(engine.MayAnnounceNow(0, 1, 3));
  EXPECT_TRUE(engine.MayAnnounceNow(0, 1, 1));
  EXPECT_FALSE(engine.MayAnnounceNow(0, 1, 4));
  // Timing 2: the partner first in the Re list is to move and has not played.
  HoldCards(2, 12);
  engine.image.play.firstTeam[0] = 0;
  engine.image.play.firstTeam[1] = 2;
  EXPECT_TRUE(engine.MayAnnounceNow(2, 1, 2));
}

TEST_F(AnnouncementsTest, OpeningStateRefinesAnEarlyRe) {
  engine.image.announcementState.reConvention = 2;
  LayTrick(0, "PA");
  Announce(1, 1);
  std::int16_t* row = engine.image.seats[1].row;
  row[124] = 1;
  row[125] = 3;
  engine.UpdateOpeningState(1);
  EXPECT_EQ(engine.image.announcementState.reConvention, 9);
  engine.image.announcementState.reConvention = 2;
  row[124] = 0;
  row[126] = 1;
  row[129] = 3;
  engine.UpdateOpeningState(1);
  EXPECT_EQ(engine.image.announcementState.reConvention, 8);
  engine.UpdateOpeningState(1);  // only an early Re is refined
  EXPECT_EQ(engine.image.announcementState.reConvention, 8);
}

TEST_F(AnnouncementsTest, HandRating) {
  DealHand(engine, 0, "HT XD XD PD HD KD KA KT KK K9 HA PK");
  EXPECT_DOUBLE_EQ(engine.RateHandForAnnouncement(0, false), 2.0);
  SetParty(0, false);
  EXPECT_DOUBLE_EQ(engine.RateHandForAnnouncement(0, false), 2.5);  // a Pik Dame is out
  // Seven trumps: no announcement whatever else.
  DealHand(engine, 0, "HT XD XD PD HD KD KA HA HA PA PA XA");
  EXPECT_DOUBLE_EQ(engine.RateHandForAnnouncement(0, false), 1000.0);
  // In the first trick a Herz 10 asks for three good Damen.
  DealHand(engine, 0, "HT HD KD KD KA KT KK K9 KB HB HA PK");
  EXPECT_DOUBLE_EQ(engine.RateHandForAnnouncement(0, false), 1000.0);
  EXPECT_LT(engine.RateHandForAnnouncement(0, true), 1000.0);

  // The seat behind a led As of a suit it holds.
  SetParty(1, false);
  DealHand(engine, 1, "HT XD XD PD HD KD KA KT KK K9 HA PK");
  LayTrick(0, "PA");
  EXPECT_DOUBLE_EQ(engine.RateHandForAnnouncement(1, false), 3.0);
}

TEST_F(AnnouncementsTest, SituationEstimate) {
  DealHand(engine, 0, "HT XD PD KA KT KK K9 HD HB PA PA XA");
  engine.image.trickLeader = 0;
  // Trumps 25 + 17, the Herz ruff with the trump As (11 + 15) x 0.9, both Pik Asse
  // (28 x 3 / 6 + 11) x 0.75, the Kreuz As the leader can take (39 x 3 / 7 + 11) x 0.9.
  EXPECT_EQ(engine.RateAnnouncementSituation(0), 25 + 17 + 23 + 18 + 24);
  SetStrength(0, kCareful);
  EXPECT_EQ(engine.RateAnnouncementSituation(0), 107 * 95 / 100);
  SetStrength(0, 4);
  EXPECT_EQ(engine.RateAnnouncementSituation(0), 107 * 90 / 100);
  // Few trumps: the points taken only.
  engine.image.play.pointsTaken[2] = 30;
  DealHand(engine, 0, "HT XD PD KA PA PA XA XK");
  EXPECT_EQ(engine.RateAnnouncementSituation(0), 30);
  EXPECT_EQ(engine.image.play.seatToMove, 0);
}

TEST_F(AnnouncementsTest, SituationEstimateCountsTheSuitOutAgainstTheSeatToMove) {
  // Seat 2 is rated while seat 1 is to move: the Pik still out are those neither played nor held by
  // seat 1 (8 - 3 = 5), so both Pik Asse add (28 x 3 / 5 + 11) x 0.75 = 20, not (28 x 3 / 6 + 11) x 0.75.
  DealHand(engine, 2, "PA PA XD XD PD PD HD HD");
  DealHand(engine, 1, "P9 PK PT HA HA");
  engine.image.trickLeader = 2;
  ToMove(1);
  EXPECT_EQ(engine.RateAnnouncementSituation(2), 76);
  EXPECT_EQ(engine.image.play.seatToMove, 1);
}

TEST_F(AnnouncementsTest, PlainLosersAndObservedWords) {
  DealHand(engine, 0, "PA PA PT PT P9 XA XK XD");
  std::int16_t plain = 0;
  // Pik: five cards, five sure; Kreuz: two cards, one sure (the As, its twin out).
  EXPECT_EQ(engine.CountPlainLosers(0, plain), 0 + 1);
  EXPECT_EQ(plain, 7);

  for (int s : {1, 2, 3}) {
    std::int16_t* row = engine.image.seats[s].row;
    row[101] = 1;
    row[102] = 3;
    row[103] = static_cast<std::int16_t>(10 * s);
    row[107] = 100;
  }
  engine.image.seats[3].row[107] = 99;  // not observed often enough
  EXPECT_EQ(engine.SumObservedWords(0, 0), 10 + 20);
  EXPECT_EQ(engine.SumObservedWords(1, 0), 20);
}

TEST_F(AnnouncementsTest, SmallHelpers) {
  std::int16_t aces = 1, tens = 1, koenige = 0;
  EXPECT_EQ(TakeHighestCountedCard(aces, tens, koenige), 11);
  EXPECT_EQ(TakeHighestCountedCard(aces, tens, koenige), 10);
  EXPECT_EQ(TakeHighestCountedCard(aces, tens, koenige), 2);
  std::int16_t word = 0;
  EXPECT_EQ(StoreIndexOrNone(word, 2, 5), 5);
  EXPECT_EQ(StoreIndexOrNone(word, 2, 1), -1);
  EXPECT_EQ(word, -1);

  Announce(1, 0);
  EXPECT_EQ(engine.SeatAnnouncementThisTrick(1), 0);
  engine.image.play.trickNumber = 2;
  EXPECT_EQ(engine.SeatAnnouncementThisTrick(1), -1);
  EXPECT_EQ(engine.SeatAnnouncementThisTrick(0), -1);
  HoldCards(0, 10);
  rules.settings.withoutNines = 1;
  EXPECT_EQ(engine.CardsLeftInHand(0, 12), 12);  // without nines on the twelve-card scale
}

}  // namespace
