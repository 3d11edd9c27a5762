// A computer seat's announcement decisions: the entry point (announcements off, the open Hochzeit, the
// silent Kontra request and its answer, the wait byte of a Re seat that waits for its partner), the levels
// the simple Re seat, the soloist and the solo defender propose, the further level stepped down in the
// final step, and the reply conventions that never reply.
//
// The hand's trump analysis, trick estimates, team points and situation are set by the test, so that a
// case names exactly the figures its rule reads.
#include <gtest/gtest.h>

#include <optional>

#include "engine/tests/table_fixture.h"
#include "tests/support/fake_services.h"

namespace {

class DecisionEngine : public TrickEngine {
 public:
  void AnalyseTrumps(std::int16_t, std::int16_t& sureTricks, std::int16_t& probableTricks, std::int16_t& trumpCount,
                     std::int16_t& rounds) override {
    sureTricks = s1;
    probableTricks = s2;
    trumpCount = n;
    rounds = x;
  }
  void SumClassEstimates(TrickEstimate& total, const EngineSeatBlock&) override { total = estimate; }
  std::int16_t TeamPoints(std::int16_t seat) override { return teamPoints[seat]; }
  std::int16_t RateAnnouncementSituation(std::int16_t) override { return situation; }
  bool ResolveAnnouncementConvention(std::int16_t seat, std::int16_t& level, bool allowDowngrade) override {
    if (!recordProposals) return TrickEngine::ResolveAnnouncementConvention(seat, level, allowDowngrade);
    proposed = level;
    return true;
  }
  bool DecideAnnouncementPartyMember(std::int16_t seat, std::int16_t& level, std::int16_t& convention,
                                     std::int16_t& extra) override {
    if (!partyMemberSaysNothing) return TrickEngine::DecideAnnouncementPartyMember(seat, level, convention, extra);
    level = -1;
    return false;
  }
  bool DecideAnnouncementOpponent(std::int16_t seat, std::int16_t& level, std::int16_t& convention,
                                  std::int16_t& extra) override {
    if (!opponentConvention) return TrickEngine::DecideAnnouncementOpponent(seat, level, convention, extra);
    level = 0;
    convention = *opponentConvention;
    extra = 0;
    return true;
  }

  std::int16_t s1 = 0, s2 = 6, n = 8, x = 6;
  TrickEstimate estimate{};
  std::int16_t teamPoints[4] = {};
  std::int16_t situation = 0;
  // The final step records the proposal and accepts it, so that the decider's own level shows.
  bool recordProposals = false;
  std::int16_t proposed = -1;
  bool partyMemberSaysNothing = false;
  std::optional<std::int16_t> opponentConvention;
};

class AnnouncementDecisions : public EngineTableTest<DecisionEngine> {
 protected:
  void SetUp() override {
    EngineTableTest::SetUp();
    rules.settings.kontraRe = 1;
    engine.image.declarerSeat = -1;
    Kind(kKindNormal, kKaro);
    SetLists({0, 2}, {1, 3});
    for (int s = 0; s < 4; ++s) {
      SetStrength(s, kNormal);
      HoldCards(s, 12);
    }
    Trick(1);
    engine.image.trickLeader = 0;
    ToMove(0);
  }
  void Kind(std::int32_t flags, std::int32_t trumpSuit) { engine.image.gameKind = {trumpSuit, flags}; }
  // The seat holds the first n of twelve cards.
  void HoldCards(int seat, int n) {
    static constexpr const char* kCards[] = {"XA", "PA", "HA", "KA", "KT", "HB", "PB", "XB", "KD", "HD", "PD", "XD"};
    std::string hand;
    for (int i = 0; i < n; ++i) hand += std::string(kCards[i]) + " ";
    DealHand(engine, seat, hand);
  }
  // The decider's proposal for the seat, -1 when it proposes nothing.
  template <class Decide>
  std::int16_t Proposal(int seat, Decide decide) {
    engine.recordProposals = true;
    engine.proposed = -1;
    std::int16_t level = -1;
    const bool decided = (engine.*decide)(static_cast<std::int16_t>(seat), level);
    engine.recordProposals = false;
    return decided ? engine.proposed : std::int16_t{-1};
  }
  // Sure tricks so that the tricks left minus them make L (at trick 1, 12 tricks left).
  void Left(int left) { engine.estimate.sure = engine.estimate.probable = static_cast<std::int16_t>(12 - left); }
};

TEST_F(AnnouncementDecisions, NobodyAnnouncesWithTheSwitchOffNorInAnOpenHochzeit) {
  struct Case {
    const char* name;
    std::int16_t switchWord;
    std::int32_t kind;
    std::int16_t hochzeitPartner;  // the first list's second place
    bool announces;
  };
  const Case cases[] = {
      {"a strong Re seat announces", 1, kKindNormal, 2, true},
      {"not with the announcements off", 0, kKindNormal, 2, false},
      {"not in a Hochzeit before its partner is found", 1, kKindHochzeit, -1, false},
      {"in a Hochzeit once the partner is found", 1, kKindHochzeit, 2, true},
  };
  engine.teamPoints[0] = 68;
  Left(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine.image.announcements = AnnouncementList{};
    rules.settings.kontraRe = c.switchWord;
    Kind(c.kind, kKaro);
    engine.image.play.firstTeam[1] = c.hochzeitPartner;
    engine.image.play.hochzeitSettledTrick = c.kind == kKindHochzeit && c.hochzeitPartner != -1 ? 1 : 0;
    bool wait = false;
    EXPECT_EQ(engine.DecideAnnouncementForSeat(0, wait), c.announces);
    EXPECT_EQ(engine.image.announcements.count, c.announces ? 1 : 0);
    if (c.announces) {
      EXPECT_EQ(engine.image.announcements.entries[0].level, 1) << "early: the Re, not keine 60";
    }
  }
}

TEST_F(AnnouncementDecisions, TheSimpleReSeatRaisesItsLevelWithItsTeamsPoints) {
  struct Case {
    const char* name;
    int left;  // L: tricks left minus sure tricks
    std::int16_t teamPoints;
    std::int16_t s2;
    std::int16_t n;
    std::int16_t proposal;
  };
  const Case cases[] = {
      {"L 1, TP 68: keine 60", 1, 68, 6, 8, 3},
      {"L 1, TP 67: keine 90", 1, 67, 6, 8, 2},
      {"L 1, TP 68 but fewer probable trump tricks than X: nothing", 1, 68, 5, 8, -1},
      {"L 1 with fewer than a quarter of the trumps: nothing", 1, 68, 6, 5, -1},
      {"L 0, TP 86: keine 30", 0, 86, 7, 8, 4},
      {"L 0, TP 85: keine 60", 0, 85, 7, 8, 3},
      {"L 2, TP 46: keine 90", 2, 46, 6, 8, 2},
      {"L 3, TP 45: Re", 3, 45, 6, 8, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Left(c.left);
    engine.teamPoints[0] = c.teamPoints;
    engine.s2 = c.s2;
    engine.n = c.n;
    EXPECT_EQ(Proposal(0, &EngineCore::DecideReSimple), c.proposal);
  }
}

TEST_F(AnnouncementDecisions, TheSoloistCountsTheDefendersPointsForKeine30Keine60OrKeine90) {
  Kind(kKindSuitSolo, kKaro);
  SetLists({1}, {2, 3, 0});
  engine.image.declarerSeat = 1;
  engine.image.trickLeader = 1;
  ToMove(1);
  engine.estimate.probable = 12;  // L' = 0: the soloist leads and expects every trick
  engine.s1 = 1;
  struct Case {
    std::int16_t defenders;  // the team points of the seat after the soloist
    std::int16_t proposal;
  };
  for (const Case& c : {Case{0, 4}, Case{29, 4}, Case{30, 3}, Case{59, 3}, Case{60, 2}}) {
    SCOPED_TRACE(c.defenders);
    engine.teamPoints[2] = c.defenders;
    EXPECT_EQ(Proposal(1, &EngineCore::DecideSoloistAnnouncement), c.proposal);
  }
}

TEST_F(AnnouncementDecisions, TheSoloDefenderNeedsTheTrumpsForKeine60) {
  Kind(kKindSuitSolo, kKaro);
  SetLists({1}, {2, 3, 0});
  engine.image.declarerSeat = 1;
  engine.n = 6;
  engine.x = 6;
  struct Case {
    const char* name;
    int left;
    std::int16_t teamPoints;
    std::int16_t s2;
    std::int16_t proposal;
  };
  const Case cases[] = {
      {"L 1, TP 67: keine 90", 1, 67, 6, 2},
      {"L 1, TP 68 with S2 at X: keine 60", 1, 68, 6, 3},
      // Many points but too few trump tricks for keine 60: nothing.
      {"L 1, TP 68 with S2 below X: nothing", 1, 68, 5, -1},
      {"L 0, TP 86: keine 30 needs S2 above X", 0, 86, 6, -1},
      {"L 0, TP 85: keine 60", 0, 85, 6, 3},
      {"L 2, TP 45: Kontra", 2, 45, 6, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Left(c.left);
    engine.teamPoints[2] = c.teamPoints;
    engine.s2 = c.s2;
    EXPECT_EQ(Proposal(2, &EngineCore::DecideSoloDefenderAnnouncement), c.proposal);
  }
}

TEST_F(AnnouncementDecisions, AFurtherLevelNotYetAtItsLastCardStepsDownOrIsDropped) {
  struct Case {
    const char* name;
    int cards;              // cards the seat holds
    std::int16_t asked;     // the level proposed
    bool soloist;           // the seat is the declarer (it announced nothing yet)
    bool made;              // the answer
    std::int16_t level;     // the level after the step
  };
  const Case cases[] = {
      {"keine 30 with 10 cards steps down to keine 90", 10, 4, false, true, 2},
      {"Schwarz with 9 cards steps down to keine 60", 9, 5, false, true, 3},
      {"keine 60 at its last card is made", 9, 3, false, true, 3},
      {"keine 30 with 12 cards is dropped", 12, 4, false, false, -1},
      {"a soloist who said nothing falls back to the Re at its last card", 11, 4, true, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine.image.announcements = AnnouncementList{};
    engine.image.declarerSeat = c.soloist ? 0 : -1;
    if (c.soloist) {
      Kind(kKindSuitSolo, kKaro);
      SetLists({0}, {1, 2, 3});
    } else {
      Kind(kKindNormal, kKaro);
      SetLists({0, 2}, {1, 3});
      Announce(0, 1, 1);  // its own Re, made at its deadline
    }
    HoldCards(0, c.cards);
    Trick(13 - c.cards);
    std::int16_t level = c.asked;
    EXPECT_EQ(engine.ResolveAnnouncementConvention(0, level, false), c.made);
    EXPECT_EQ(level, c.level);
  }
}

TEST_F(AnnouncementDecisions, ConventionsThreeSixAndSevenNeverReply) {
  engine.image.seats[0].row[kRowHandRatingTenths] = 10;  // R = 1.0: a hand that replies at once
  Announce(2, 1);                                        // the partner's Re
  for (std::int16_t convention : {3, 6, 7, 1}) {
    SCOPED_TRACE(convention);
    std::int16_t timing = 0;
    const bool replies = engine.DecideNinetyReply(0, timing, convention);
    EXPECT_EQ(replies, convention == 1);
    EXPECT_EQ(timing, convention == 1 ? 1 : 0);
  }
}

TEST_F(AnnouncementDecisions, TheSilentKontraRequestIsAnsweredAtOnce) {
  SetStrength(1, 12);
  SetStrength(3, 12);
  HoldCards(1, 11);
  LayTrick(0, "K9 PD");  // seat 1 takes the trick so far
  engine.image.announcementState.kontraSignalSeat = 3;
  engine.image.announcementState.kontraConvention = 3;
  for (bool switchOn : {false, true}) {
    SCOPED_TRACE(switchOn ? "switch 120 on" : "switch 120 off");
    engine.image.announcements = AnnouncementList{};
    engine.image.seats[1].row[120] = switchOn ? 1 : 0;
    engine.image.seats[1].row[121] = 3;
    engine.image.announcementState.kontraFollowUpCode = 0;
    bool wait = false;
    EXPECT_EQ(engine.DecideAnnouncementForSeat(1, wait), switchOn);
    EXPECT_EQ(engine.image.announcements.count, switchOn ? 1 : 0);
    if (switchOn) {
      EXPECT_EQ(engine.image.announcements.entries[0].level, 0);
    }
    EXPECT_EQ(engine.image.announcementState.kontraFollowUpCode, switchOn ? 4 : 0);
  }
}

TEST_F(AnnouncementDecisions, ASilentKontraConventionAnnouncesNothingButMaySignal) {
  SetStrength(1, 12);
  struct Case {
    const char* name;
    std::int16_t convention;
    int leader;
    int toMove;
    bool announces;
    bool signals;
  };
  const Case cases[] = {
      {"12: the seat leads and is to move", 12, 1, 1, false, true},
      {"12: the seat is to move but does not lead", 12, 0, 1, false, false},
      {"3: the seat is to move", 3, 0, 1, false, true},
      {"3: another seat is to move", 3, 0, 2, false, false},
      {"1: an ordinary Kontra", 1, 0, 1, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine.image.announcements = AnnouncementList{};
    engine.image.announcementState.kontraSignalSeat = -1;
    engine.lastAnnouncementSeat = -1;
    for (std::int16_t& card : engine.image.play.trickCards) card = 0;
    engine.image.trickLeader = static_cast<std::int16_t>(c.leader);
    ToMove(c.toMove);
    engine.opponentConvention = c.convention;
    bool wait = false;
    EXPECT_EQ(engine.DecideAnnouncementForSeat(1, wait), c.announces);
    EXPECT_EQ(engine.image.announcements.count, c.announces ? 1 : 0);
    EXPECT_EQ(engine.image.announcementState.kontraConvention, c.convention);
    EXPECT_EQ(wait, c.signals);
    EXPECT_EQ(engine.image.announcementState.kontraSignalSeat, c.signals ? 1 : -1);
    EXPECT_EQ(engine.lastAnnouncementSeat, c.signals || c.announces ? 1 : -1);
  }
}

// A Re seat of convention 8 that decides nothing waits before its card while its own Re of this trick
// asks the partner to answer: the test is about the deciding seat, whichever seat that is.
TEST_F(AnnouncementDecisions, AReSeatWaitsForItsPartnerAfterItsOwnReOfThisTrick) {
  SetLists({1, 2}, {0, 3});
  engine.partyMemberSaysNothing = true;
  engine.image.announcementState.reConvention = 8;
  struct Case {
    const char* name;
    int seat;       // the deciding seat, to move with no card in the trick
    int announcer;  // the seat whose Re is in the list
    int trick;      // the trick the Re was made in
    bool waits;
  };
  const Case cases[] = {
      {"seat 1 after its own Re", 1, 1, 3, true},
      {"seat 2 after its own Re", 2, 2, 3, true},
      {"seat 2 after seat 1's Re", 2, 1, 3, false},
      {"seat 1 after its own Re of an earlier trick", 1, 1, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetStrength(c.seat, 12);
    engine.image.announcements = AnnouncementList{};
    Trick(c.trick);
    Announce(static_cast<std::int16_t>(c.announcer), 1);
    Trick(3);
    for (std::int16_t& card : engine.image.play.trickCards) card = 0;
    ToMove(c.seat);
    bool wait = false;
    EXPECT_FALSE(engine.DecideAnnouncementForSeat(static_cast<std::int16_t>(c.seat), wait));
    EXPECT_EQ(wait, c.waits);
  }
}

}  // namespace

namespace {

// A Kontra seat that replies to its partner's late Kontra with keine 90 at once does so only while keine 90
// is still in time: the late reply lets the party say Kontra, not a higher level.
TEST_F(AnnouncementDecisions, AReplyOfKeine90KeepsItsDeadline) {
  for (int seat : {1, 3}) SetStrength(seat, 12);
  engine.image.seats[3].row[kRowHandRatingTenths] = 10;  // R = 1.0: replies at once
  engine.image.announcementState.kontraConvention = 1;
  struct Case {
    int cards;  // seat 3's cards, before its card of the trick
    bool made;
  };
  for (const Case& c : {Case{10, true}, Case{9, false}}) {
    SCOPED_TRACE(c.cards);
    engine.image.announcements = AnnouncementList{};
    Trick(13 - c.cards);
    Announce(0, 1);
    Announce(0, 2);
    Announce(1, 0);
    for (int s = 0; s < 4; ++s) HoldCards(s, c.cards);
    for (std::int16_t& card : engine.image.play.trickCards) card = 0;
    engine.image.trickLeader = 3;
    ToMove(3);
    bool wait = false;
    EXPECT_EQ(engine.DecideAnnouncementForSeat(3, wait), c.made);
    EXPECT_EQ(engine.image.announcements.count, c.made ? 4 : 3);
  }
}

}  // namespace
