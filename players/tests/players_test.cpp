// The per-game engine levels answer their games' constants, and each most derived engine runs through
// the core life cycle.
#include <gtest/gtest.h>

#include <memory>

#include "engine/rules_record.h"
#include "players/doko/doko_engine.h"
#include "players/schaf/schaf_engine.h"
#include "players/skat/skat_engine.h"

namespace {

// Filled by position, both in Read and in the brace lists of the tests. Seven neighbouring fields
// share one type, so two swapped values still compile; a new field needs the same place in all of
// them.
struct Constants {
  std::int16_t maxHand, cardsPerHand, lowestRank, latePhase, family, seats, trumpBound;
  bool twoCopies;
  std::int16_t scaled14;
};

Constants Read(TrickEngine& e) {
  return {e.MaxHandSize(),          e.CardsPerHand(), e.LowestRankCode(),
          e.LatePhaseTrick(),       e.GameFamily(),   e.SeatCount(),
          e.LargeTrumpClassBound(), e.HasTwoCopies(), e.ScalePointThreshold(14)};
}

// Reads the engine once, at the call, so a setting under test has to change before it. Comparing
// field by field lets a failure name the constant, and the remaining fields are still checked.
void ExpectConstants(TrickEngine& e, const Constants& x) {
  const Constants c = Read(e);
  EXPECT_EQ(c.maxHand, x.maxHand);
  EXPECT_EQ(c.cardsPerHand, x.cardsPerHand);
  EXPECT_EQ(c.lowestRank, x.lowestRank);
  EXPECT_EQ(c.latePhase, x.latePhase);
  EXPECT_EQ(c.family, x.family);
  EXPECT_EQ(c.seats, x.seats);
  EXPECT_EQ(c.trumpBound, x.trumpBound);
  EXPECT_EQ(c.twoCopies, x.twoCopies);
  EXPECT_EQ(c.scaled14, x.scaled14);
}

TEST(PlayersTest, ConstantsOfEachGame) {
  DokoSettings doko{};
  SchafSettings schaf{};

  DokoEngine dokoEngine;
  dokoEngine.BindRules(DokoRulesView(&doko));
  SCOPED_TRACE("Doppelkopf");
  ExpectConstants(dokoEngine, {12, 12, kRankNine, 9, 1, 4, 20, true, 14});

  SkatEngine skatEngine;
  skatEngine.BindRules(DokoRulesView(&doko));
  // Set only after the Doppelkopf check, since both engines are bound to this one record; Skat
  // must still report the seven as its lowest rank.
  doko.withoutNines = 1;  // a Doppelkopf rule only
  ExpectConstants(skatEngine, {12, 10, kRankSeven, 8, 0, 3, 9, false, 14});
  // With three seats the order wraps: 2 is followed by 0, and 0 is preceded by 2.
  EXPECT_EQ(skatEngine.NextSeat(2), 0);
  EXPECT_EQ(skatEngine.PreviousSeat(0), 2);
  EXPECT_FALSE(skatEngine.IsWithoutNines());

  SchafEngine schafEngine;
  schafEngine.BindSchafRules(&schaf);
  schafEngine.BindRules(DokoRulesView(&doko));
  ExpectConstants(schafEngine, {8, 8, kRankSeven, 5, 2, 4, 9, false, 8});
  // Changed after binding: the engine reads the bound settings at each query, so the record must
  // outlive it. The hand drops from 8 to 6 cards while the maximum stays 8.
  schaf.shortDeck = 1;
  ExpectConstants(schafEngine, {8, 6, kRankNine, 5, 2, 4, 9, false, 8});
  EXPECT_TRUE(schafEngine.IsWithoutNines());
  EXPECT_EQ(schafEngine.ScalePointThreshold(15), 8);
}

TEST(PlayersTest, EveryEngineRunsThroughTheCoreLifeCycle) {
  DokoSettings doko{};
  std::unique_ptr<TrickEngine> engines[] = {std::make_unique<DokoEngine>(), std::make_unique<SkatEngine>(),
                                            std::make_unique<SchafEngine>()};
  for (auto& engine : engines) {
    EXPECT_TRUE(engine->Init());
    // The Schafkopf engine gets no BindSchafRules here, so NewGame has to work without it.
    engine->BindRules(DokoRulesView(&doko));
    engine->NewGame(false);
    EXPECT_EQ(engine->image.formatWord, 104);
    // A Schafkopf deal starts without a game until the bidding sets one.
    const bool schaf = dynamic_cast<SchafEngine*>(engine.get()) != nullptr;
    EXPECT_EQ(engine->image.gameKind.flags, schaf ? 0 : kKindNormal);
  }
}

}  // namespace
