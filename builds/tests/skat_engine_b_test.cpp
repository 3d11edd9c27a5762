// Build B against the main Skat engine: in each position both engines are asked the same rule, and the card
// and reason (or the answer) of each is read back, so a test shows the one place where build B plays
// otherwise. Seat 0 declares unless a case says otherwise.
#include <cstdlib>
#include <random>
#include <string>
#include <utility>

#include "builds/b/skat_engine_b.h"
#include "players/skat/tests/skat_position_fixture.h"

namespace {


using BEngine = RiskFixedEngine<SkatEngineB>;

// A position for one engine; a test builds it twice, on the main engine and on build B.
template <class Engine>
class Position : public SkatPositionFixture<Engine> {
  using Base = SkatPositionFixture<Engine>;

 public:
  void TestBody() override {}
  using Base::Book;
  using Base::engine;
  using Base::Gone;
  using Base::Played;
  using Base::Start;
  using Base::ToMove;
  using Base::Void;
};

// The scenario's answer on the main engine, then on build B.
template <class Scenario>
std::pair<std::string, std::string> MainAndB(Scenario scenario) {
  Position<RuleTestEngine> main;
  Position<BEngine> b;
  return {scenario(main), scenario(b)};
}

std::pair<std::string, std::string> Both(const char* main, const char* b) { return {main, b}; }

TEST(SkatEngineB, ClaimsOnlyAsTheLeaderWithTwoTricksOrMoreToPlay) {
  auto claim = [](auto& p, std::int16_t seat) { return p.engine.ClaimsRemainingTricks(seat) ? "claims" : "no"; };
  // Second in the trick, holding nothing but the three top trumps.
  EXPECT_EQ(MainAndB([&](auto& p) {
              p.Start(kGrand, 0, "H7 H8 H9", "XB PB HB", "HA HT HK");
              p.Gone("KB");
              p.engine.image.play.trickNumber = 8;
              p.Book("H7");
              p.ToMove(1);
              return claim(p, 1);
            }),
            Both("claims", "no"));
  // Leading the last trick with the top trump.
  EXPECT_EQ(MainAndB([&](auto& p) {
              p.Start(kGrand, 0, "XB", "H7", "H8");
              p.engine.image.play.trickNumber = 10;
              p.ToMove(0);
              return claim(p, 0);
            }),
            Both("claims", "no"));
  // Leading two tricks with the two top trumps, the other Buben gone: both claim.
  EXPECT_EQ(MainAndB([&](auto& p) {
              p.Start(kGrand, 0, "XB PB", "H7 H8", "H9 HK");
              p.Gone("HB KB");
              p.engine.image.play.trickNumber = 9;
              p.ToMove(0);
              return claim(p, 0);
            }),
            Both("claims", "claims"));
}

TEST(SkatEngineB, ADefenderDiscardsThe7OfA7And8) {
  EXPECT_EQ(MainAndB([](auto& p) {
              p.Start(kGrand, 0, "K7 K8", "H7 H8 PA", "K9 KK");
              p.Book("K7");
              p.ToMove(1);
              p.engine.DiscardLowestCard(1);
              return p.Played(1);
            }),
            Both("H8 21", "H7 21"));
}

TEST(SkatEngineB, TheTrumpLeadPlaysNoBubeBeforeTheFullTrump) {
  // Two Buben and the trump As left as the declarer's trumps, more than two losers: the main engine saves
  // the As behind a Bube (reason 39); build B leads its lowest trump.
  EXPECT_EQ(MainAndB([](auto& p) {
              p.Start(kKreuzGame, 0, "XB PB XA H7 P7 K7", "HA HT", "PA PT");
              p.engine.losing = 3;
              p.ToMove(0);
              std::int16_t out = 0;
              bool strong = false;
              p.engine.TryTrumpLead(0, out, strong);
              return p.Played(0);
            }),
            Both("PB 39", "XA 9"));
}

TEST(SkatEngineB, TheEndPhaseLeadsTheTopTrumpWithoutTheRiskTest) {
  // Two trumps out, the declarer holding the top one, the trump risk rated 0.
  EXPECT_EQ(MainAndB([](auto& p) {
              p.Start(kKreuzGame, 0, "XB PB HB XA XT H7", "KB HA", "X7 PA");
              p.Gone("XK XD X9 X8");
              p.engine.risk[kTrumpClass] = 0;
              p.ToMove(0);
              std::int16_t out = 0;
              bool strong = false;
              p.engine.OvertrumpAsDeclarer(0, out, strong);
              return p.Played(0);
            }),
            Both("none", "XB 1"));
}

TEST(SkatEngineB, ThirdInTheTrickBehindThePartnersWinnerTheLowestTrumpGoes) {
  // Seat 2 cannot follow Pik and need not trump: the main engine gives its first card, build B its lowest
  // trump.
  EXPECT_EQ(MainAndB([](auto& p) {
              p.Start(kGrand, 0, "PK H9 K9", "PA HT KT", "H7 KB XB");
              p.engine.image.play.trickNumber = 8;
              p.Book("PK PA");
              p.ToMove(2);
              p.engine.PlayLastTwoTricks(2, SkatCard("PA"), false);
              return p.Played(2);
            }),
            Both("H7 35", "KB 35"));
}

TEST(SkatEngineB, TheGrandRiskSumCountsAVoidSuit) {
  // Forehand with three Buben, a void Karo and a probable trick in every suit it holds: s = 9.
  SkatHandFacts f;
  f.trumpSuit = kNoTrumpSuit;
  f.forehand = true;
  f.buben = 3;
  f.probableTrumpTricks = 2;
  f.sureTricks = 7;
  const std::int16_t lengths[4] = {0, 3, 2, 2};
  for (int s = 0; s < 4; ++s) {
    f.suits[s].length = lengths[s];
    f.suits[s].ace = lengths[s] > 0;
    f.suits[s].probableTricks = lengths[s] > 0 ? 1 : 0;
  }
  f.suitsHeld = 3;
  f.asse = 3;
  EXPECT_EQ(PointsAtRisk(f), 0);
  EXPECT_EQ(SuitGapsRisk(f), 10);
  // The main engine recommends the Hand Grand with Schneider; build B without.
  EXPECT_EQ(RateGrand(f, {}).flags, kSkatGrand | kSkatHand | kSkatSchneiderAnnounced);
  SkatEvaluationSwitches b;
  b.suitGapsRisk = true;
  EXPECT_EQ(RateGrand(f, b).flags, kSkatGrand | kSkatHand);
}

}  // namespace
