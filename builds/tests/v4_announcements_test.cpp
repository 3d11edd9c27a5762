// The V4 build's announcement decisions on Doppelkopf tables set by hand: the lowest level a seat may still
// announce, the solo defender's level by the cards left over its sure tricks, the party member's and the
// other party's deciders; where the V4 build parts from the main engine, both are asked in the same
// position. The hand's trump analysis, trick estimates, team points and situation are set by the test.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "builds/v4/v4_levels.h"
#include "engine/tests/table_fixture.h"

namespace {

template <class Base>
class DecisionEngine : public Base {
 public:
  void AnalyseTrumps(std::int16_t, std::int16_t& sure, std::int16_t& expected, std::int16_t& count,
                     std::int16_t& draw) override {
    sure = s1;
    expected = s2;
    count = n;
    draw = x;
  }
  void SumClassEstimates(TrickEstimate& total, const EngineSeatBlock&) override { total = estimate; }
  std::int16_t TeamPoints(std::int16_t seat) override { return teamPoints[seat]; }
  std::int16_t RateAnnouncementSituation(std::int16_t) override { return situation; }
  // The final step accepts the decider's level as it stands.
  bool ResolveAnnouncementConvention(std::int16_t, std::int16_t&, bool) override { return true; }

  std::int16_t s1 = 0, s2 = 6, n = 8, x = 6;
  TrickEstimate estimate{};
  std::int16_t teamPoints[4] = {};
  std::int16_t situation = 0;
};

using MainDecision = DecisionEngine<TrickEngine>;
using V4Decision = DecisionEngine<V4CoreLevels<TrickEngine>>;

// A normal game at trick 1: seats 0 and 2 the Re party, seat 0 to lead and to move, every seat of normal
// strength holding twelve cards.
template <class Engine>
class Table : public EngineTableTest<Engine> {
  using Base = EngineTableTest<Engine>;

 public:
  Table() {
    Base::SetUp();
    this->rules.settings.kontraRe = 1;
    engine.image.declarerSeat = -1;
    Kind(kKindNormal);
    this->SetLists({0, 2}, {1, 3});
    for (int s = 0; s < 4; ++s) {
      this->SetStrength(s, Base::kNormalAbove15);
      Hold(s, "XA PA HA KA KT HB PB XB KD HD PD XD");
    }
    this->Trick(1);
    engine.image.trickLeader = 0;
    this->ToMove(0);
    for (std::int16_t& asked : engine.announcementAsked) asked = -1;
  }
  void TestBody() override {}
  void Kind(std::int32_t flags) { engine.image.gameKind = {kKaro, flags}; }
  void Hold(int seat, const char* cards) { DealHand(engine, seat, cards); }
  // The seat's lowest open level as "answer level".
  std::string Lowest(int seat) {
    std::int16_t level = -1;
    const bool wants = engine.NextPossibleAnnouncement(static_cast<std::int16_t>(seat), level);
    return std::string(wants ? "yes " : "no ") + std::to_string(level);
  }
  // A decider's level, -1 when it announces nothing.
  std::int16_t SoloDefender(int seat) {
    std::int16_t level = -1;
    return engine.DecideSoloDefenderAnnouncement(static_cast<std::int16_t>(seat), level) ? level : std::int16_t{-1};
  }
  std::string PartyMember(int seat) {
    std::int16_t level = -1, convention = 0, extra = 0;
    const bool decided = engine.DecideAnnouncementPartyMember(static_cast<std::int16_t>(seat), level, convention, extra);
    return decided ? std::to_string(level) : "none";
  }
  std::string Opponent(int seat) {
    std::int16_t level = -1, convention = 0, extra = 0;
    const bool decided = engine.DecideAnnouncementOpponent(static_cast<std::int16_t>(seat), level, convention, extra);
    return decided ? std::to_string(level) + " convention " + std::to_string(convention) + " code " +
                         std::to_string(extra)
                   : "none";
  }

  using Base::Announce;
  using Base::engine;
  using Base::LayTrick;
  using Base::SetLists;
  using Base::SetParty;
  using Base::ToMove;
  using Base::Trick;
};

template <class Scenario>
std::pair<std::string, std::string> MainAndV4(Scenario scenario) {
  Table<MainDecision> main;
  Table<V4Decision> v4;
  return {scenario(main), scenario(v4)};
}

TEST(V4Announcements, TheLowestOpenLevel) {
  struct Case {
    const char* name;
    int trick;
    const char* hand;
    int seat;
    const char* expected;
  };
  const Case cases[] = {
      {"12 cards, Re party", 1, "XA PA HA KA KT HB PB XB KD HD PD XD", 0, "yes 1"},
      {"12 cards, the other party", 1, "XA PA HA KA KT HB PB XB KD HD PD XD", 1, "yes 0"},
      {"11 cards, Re party", 2, "XA PA HA KA KT HB PB XB KD HD PD", 2, "yes 1"},
      {"11 cards, the other party", 2, "XA PA HA KA KT HB PB XB KD HD PD", 3, "yes 0"},
      {"5 cards, nobody announced", 8, "XA PA HA KA KT", 0, "no -1"},
  };
  for (const Case& c : cases) {
    Table<V4Decision> t;
    t.Trick(c.trick);
    t.Hold(c.seat, c.hand);
    EXPECT_EQ(t.Lowest(c.seat), c.expected) << c.name;
  }
  // An open Hochzeit while the seat before the leader has not played: nothing.
  Table<V4Decision> t;
  t.Kind(kKindHochzeit);
  t.engine.image.declarerSeat = 0;
  EXPECT_EQ(t.Lowest(1), "no -1");
}

TEST(V4Announcements, TheWinnerOfAHochzeitsClarifyingTrickGetsNoEarlyRe) {
  // The Hochzeit of seat 0 is still open; seat 1 of the other party takes the first trick.
  EXPECT_EQ(MainAndV4([](auto& t) {
              t.Kind(kKindHochzeit);
              t.engine.image.declarerSeat = 0;
              t.SetLists({0}, {1, 2, 3});
              t.Hold(1, "XA PA HA KA KT HB PB XB KD HD PD");
              t.LayTrick(0, "P9 PA PK PK");
              return t.Lowest(1);
            }),
            std::make_pair(std::string("yes 1"), std::string("yes 0")));
}

TEST(V4Announcements, TheSoloDefendersLevelByTheCardsLeftOverItsSureTricks) {
  struct Case {
    const char* name;
    std::int32_t kind;
    std::int16_t sure;  // twelve cards at trick 1: x = 12 - sure
    std::int16_t sureHigh;
    std::int16_t teamPoints;
    std::int16_t expected, count, draw;
    std::int16_t level;
  };
  const Case cases[] = {
      {"fewer trumps than it must draw", kKindDamenSolo, 12, 0, 50, 6, 5, 6, -1},
      {"x = 0 with few points: keine 90", kKindDamenSolo, 12, 0, 50, 6, 8, 6, 2},
      {"x = 0 with many points and the trumps: keine 60", kKindDamenSolo, 12, 0, 70, 6, 8, 6, 3},
      {"x = 0 with many points short of the trumps: nothing", kKindDamenSolo, 12, 0, 70, 5, 6, 6, -1},
      {"x = -1 above 85 points: keine 30", kKindDamenSolo, 13, 0, 90, 7, 8, 6, 4},
      {"x = 3: Kontra", kKindDamenSolo, 9, 0, 20, 3, 8, 6, 0},
      {"x = 3 in a Fleischloser, 70 points not reached: nothing", kKindFleischloser, 9, 2, 40, 3, 8, 6, -1},
      {"x = 3 in a Fleischloser beyond 70 points: Kontra", kKindFleischloser, 9, 4, 40, 3, 8, 6, 0},
  };
  for (const Case& c : cases) {
    Table<V4Decision> t;
    t.Kind(c.kind);
    t.SetLists({0}, {1, 2, 3});
    t.engine.estimate.sure = c.sure;
    t.engine.estimate.sureHigh = c.sureHigh;
    t.engine.teamPoints[1] = c.teamPoints;
    t.engine.s2 = c.expected;
    t.engine.n = c.count;
    t.engine.x = c.draw;
    t.ToMove(1);
    EXPECT_EQ(t.SoloDefender(1), c.level) << c.name;
  }
  // The main engine counts the same hand one step higher: keine 60 where V4 says keine 90.
  EXPECT_EQ(MainAndV4([](auto& t) {
              t.Kind(kKindDamenSolo);
              t.SetLists({0}, {1, 2, 3});
              t.engine.estimate.sure = 12;
              t.engine.teamPoints[1] = 50;
              t.engine.s2 = 6;
              t.ToMove(1);
              return std::to_string(t.SoloDefender(1));
            }),
            std::make_pair(std::string("3"), std::string("2")));
}

TEST(V4Announcements, ThePartyMemberWithoutTheMainEnginesFourDamenRuleAndFoldMark) {
  // Eight trumps with four low Damen and no Herz 10: the main engine wants the high Damen or Buben.
  auto fourDamen = [](auto& t) {
    t.Hold(0, "KD KD HD HD KA KT KK K9 PA PK XA XK");
    t.engine.image.seats[0].row[kRowHandRatingTenths] = 40;
    t.engine.image.seats[0].row[kRowUsesConventions] = 0;
    t.engine.situation = 30;
    return t.PartyMember(0);
  };
  EXPECT_EQ(MainAndV4(fourDamen), std::make_pair(std::string("none"), std::string("1")));
  // A strong situation with a folded hand rating: both say Re; only the main engine marks the seat asked.
  auto folded = [](auto& t) {
    t.engine.image.seats[0].row[kRowHandRatingTenths] = 30;
    t.engine.image.seats[0].row[kRowUsesConventions] = 0;
    t.engine.situation = 80;
    const std::string decided = t.PartyMember(0);
    return decided + " asked " + std::to_string(t.engine.announcementAsked[0]);
  };
  EXPECT_EQ(MainAndV4(folded), std::make_pair(std::string("1 asked 1"), std::string("1 asked -1")));
}

TEST(V4Announcements, TheOtherParty) {
  // Held and played trumps of 11: Kontra whenever it may be made, the seat's convention word cleared.
  {
    Table<V4Decision> t;
    t.Hold(1, "KD KD HD HD KA KT KK K9 HB PB XB XA");
    t.ToMove(1);
    t.engine.image.trickLeader = 1;
    t.engine.situation = 50;
    EXPECT_EQ(t.Opponent(1), "0 convention 1 code 0");
    EXPECT_EQ(t.engine.announcementAsked[1], 0);
  }
  // Seven trumps and fewer than five Asse: nothing of its own hand...
  auto seven = [](Table<V4Decision>& t) {
    t.Hold(1, "KD HD KA KT KK HB PB PA XA HA PK XK");
    t.ToMove(1);
    t.engine.image.trickLeader = 1;
    t.engine.situation = 50;
  };
  {
    Table<V4Decision> t;
    seven(t);
    EXPECT_EQ(t.Opponent(1), "none");
  }
  // ... but it follows a partner's noted silent lead while it holds a Herz 10.
  {
    Table<V4Decision> t;
    seven(t);
    t.Hold(1, "KD HD KA KT HT HB PB PA XA HA PK XK");
    t.engine.image.announcementState.kontraSignalSeat = 3;
    t.engine.image.announcementState.kontraConvention = 12;
    EXPECT_EQ(t.Opponent(1), "0 convention 12 code 4");
  }
  // Its team beyond Kontra: nothing below a situation of 110.
  {
    Table<V4Decision> t;
    t.Hold(1, "KD KD HD HD KA KT KK K9 HB PB XB XA");
    t.ToMove(1);
    t.Announce(3, 0);
    t.Announce(3, 2);
    t.engine.situation = 105;
    EXPECT_EQ(t.Opponent(1), "none");
  }
}

}  // namespace
