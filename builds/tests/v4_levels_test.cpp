// The V4 build's common levels on four-player positions: the edge cases of each operation, the faults the
// V4 operations close (a move for a class the seat does not hold, a substituted card taken from the wrong
// place, counts outside the class), and trials that change nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "builds/tests/v4_fixture.h"
#include "engine/tests/table_fixture.h"

namespace {

using namespace v4test;

class V4LevelsTest : public EngineTableTest<TestV4Engine> {
 protected:
  void SetUp() override {
    EngineTableTest::SetUp();
    Start(engine);
  }
  std::string TryMove(int seat, const std::function<bool()>& move) { return v4test::Try(engine, seat, move); }
};

// --- The play primitive.

TEST_F(V4LevelsTest, SubstitutedCardLeavesTheHandFromItsOwnPlace) {
  struct Case {
    const char* name;
    bool first;              // the first hook substitutes, else the second
    const char* substitute;  // the card the hook names
    const char* trick;       // the seat's card in the trick
    const char* hand;        // the hand afterwards
  } cases[] = {
      // The second hook's card lies right after the chosen one: the usual case.
      {"next place", false, "PK", "PK", "P9 PA"},
      // It lies further up: the card recorded and the card removed are the same.
      {"two places up", false, "PA", "PA", "P9 PK"},
      {"first hook", true, "PA", "PA", "P9 PK"},
      // A card the seat does not hold is no substitute.
      {"not held", false, "XA", "P9", "PK PA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(engine);
    Deal(engine, 1, "P9 PK PA");
    LayTrick(0, "P7");
    const std::int16_t substitute = Card(c.substitute);
    engine.stubs.before = [&](std::int16_t, std::int16_t, std::int16_t&) -> std::int16_t {
      return c.first ? substitute : -1;
    };
    engine.stubs.after = [&](std::int16_t, std::int16_t, std::int16_t) -> std::int16_t {
      return c.first ? -1 : substitute;
    };
    engine.ApplyPlay(1, 0, move_reason::kLowestCard);
    EXPECT_EQ(CardName(engine.image.play.trickCards[1]), c.trick);
    EXPECT_EQ(SeatHand(engine, 1), c.hand);
    EXPECT_EQ(Played(1), std::string(c.trick) + " 9");
  }
}

TEST_F(V4LevelsTest, BookedCardIsNeitherSubstitutedNorAnnounced) {
  rules.settings.withSau = 1;
  Deal(engine, 0, "KA KA HT / P9");
  engine.stubs.after = [](std::int16_t, std::int16_t, std::int16_t) -> std::int16_t { return Card("HT"); };
  engine.PlayCard(0, kKaroAce, kReasonHumanCard);
  EXPECT_EQ(CardName(engine.image.play.trickCards[0]), "KA");
  EXPECT_EQ(Played(0), "KA 32");
  EXPECT_EQ(SeatHand(engine, 0), "P9 KA HT");
  EXPECT_EQ(engine.sauAnnouncer, -1);
}

// A trial changes nothing of the engine's image but the seat's card in the trick, and no move log.
TEST_F(V4LevelsTest, TrialChangesNothingButTheTrickPlace) {
  Deal(engine, 1, "KA KT XD HT / PA PK P9 / XA", 7);
  Deal(engine, 2, "K9 KK XB / HA H9", 7);
  LayTrick(0, "P9");
  Presume({}, {0, 2, 3});
  const EngineImage before = engine.image;
  const MoveLog logBefore = *engine.SeatMoveLog(1);
  auto same = [&] {
    return std::memcmp(&before, &engine.image, sizeof(EngineImage)) == 0 &&
           std::memcmp(&logBefore, engine.SeatMoveLog(1), sizeof(MoveLog)) == 0;
  };
  const std::function<bool()> moves[] = {
      [&] { return engine.PlayLowestOfClass(1, kTrumpClass); },
      [&] { return engine.TrumpTrick(1, Card("P9"), false); },
      [&] { return engine.ChooseFollowCard(1, Card("P9")); },
      [&] { return engine.TakeTrickSensibly(1, Card("P9")); },
      [&] { return engine.PlayTopValueTrump(1, true); },
  };
  for (const auto& move : moves) {
    engine.BeginTrial();
    move();
    const std::int16_t noted = engine.image.play.trickCards[1];
    engine.EndTrial(1);
    EXPECT_TRUE(IsCard(noted));
    EXPECT_TRUE(same());
  }
}

// The follow choice looks at the cheapest trump in trial mode before it plays: only the final card
// leaves the hand.
TEST_F(V4LevelsTest, FollowChoiceTrialPlaysNoCard) {
  Deal(engine, 3, "K9 KT HT / PA", 7);
  LayTrick(0, "HA H9 HK");
  MarkPlayed("H9 H9 HK HK HA");
  EXPECT_EQ(TryMove(3, [&] { return engine.ChooseFollowCard(3, Card("HA")); }), "K9 3");
  EXPECT_EQ(SeatHand(engine, 3), "PA KT HT");
  EXPECT_EQ(engine.SeatMoveLog(3)->count, 1);
}

// --- Knowledge and counting.

TEST_F(V4LevelsTest, SupersauCardIsTheHighestTrumpOutAgainstItsAnnouncer) {
  rules.settings.superSauRank = kRankKoenig;
  engine.sauAnnouncer = 2;
  engine.supersauAnnouncer = 1;
  MarkPlayed("KK");
  EXPECT_EQ(CardName(engine.HighestOutstandingCard(1, kTrumpClass)), "KK");
  MarkPlayed("KK");
  EXPECT_EQ(CardName(engine.HighestOutstandingCard(1, kTrumpClass)), "HT");
}

TEST_F(V4LevelsTest, LosingCardsTheSameWhetherOrNotTheSeatLeads) {
  Deal(engine, 0, "HT XD XD PD PD / PA PK P9 XA X9 HA H9");
  std::int16_t* row = engine.image.seats[0].row;
  for (int w = 0; w < 16; ++w) row[kRowTrickEstimates + w] = 0;
  row[kRowTrickEstimates + 4 * kPik] = 1;
  row[kRowTrickEstimates + 4 * kPik + 2] = 2;
  for (int leader : {0, 1}) {
    engine.image.trickLeader = static_cast<std::int16_t>(leader);
    EXPECT_EQ(engine.CountLosingCards(0), 6) << "leader " << leader;
  }
}

// Counts derived from the other seats never leave the class.
TEST_F(V4LevelsTest, LastSeatCountStaysWithinTheClass) {
  Places(engine, 1, "H9 -- HA P9");  // one more Herz, while every Herz is gone
  Places(engine, 2, "HK P9");
  Places(engine, 3, "H9 PK");
  MarkPlayed("H9 H9 HA HA HK HK");
  engine.DeriveAllPlaceCounts();
  for (int seat = 0; seat < kMaxSeats; ++seat)
    for (int c = 0; c < kClassCount; ++c) {
      const int count = engine.image.seatPlaces[seat].exactCounts[c];
      const int size = engine.ClassSize(static_cast<std::int16_t>(c), kKaro, kKindNormal);
      EXPECT_TRUE(count == -1 || (count >= 0 && count <= size)) << "seat " << seat << " class " << c;
    }
  EXPECT_EQ(engine.image.seatPlaces[0].exactCounts[kHerz], -1);
}

// --- Trump analysis and solos.

TEST_F(V4LevelsTest, SeatWithoutTrumpsAndNoneOutGetsNothing) {
  Deal(engine, 0, "PA PK P9 XA X9 HA H9");
  MarkPlayed(TrumpsBut(""));
  std::int16_t sure = -1, expected = -1, count = -1, draw = -1;
  engine.AnalyseTrumps(0, sure, expected, count, draw);
  EXPECT_EQ(sure, 0);
  EXPECT_EQ(expected, 0);
  EXPECT_EQ(count, 0);
}

TEST_F(V4LevelsTest, TwoRankSoloByCardsOfTheRanks) {
  struct Case {
    std::int16_t n1, n2;
    std::int16_t expected;
  } cases[] = {{3, 2, 0}, {5, 0, 0}, {6, 4, 16}, {7, 4, 8}, {8, 4, 8}};
  Deal(engine, 0, "XB XB PB PB XD PD HD / HA HA PA KA KA");
  for (const Case& c : cases) {
    EngineSeatBlock block = engine.image.seats[0];
    // Every mask set: the class follows from the count alone.
    EXPECT_EQ(engine.RateTwoRankSolo(0xFF, c.n1, 0xFF, c.n2, block, GameKindRecord{4, kKindBubenDamenSolo}, false, 0),
              c.expected)
        << c.n1 + c.n2 << " cards";
  }
}

// --- Moves.

TEST_F(V4LevelsTest, MovesForAClassTheSeatDoesNotHold) {
  Deal(engine, 0, "HT XD / PA PK");
  EXPECT_EQ(TryMove(0, [&] { return engine.PlayHighestOfClass(0, kHerz); }), "none");
  EXPECT_EQ(TryMove(0, [&] { return engine.PlayLowestOfClass(0, kKreuz); }), "none");
  // The suit most likely to come through is one the seat does not hold.
  engine.stubs.goRound[kHerz] = 90.0f;
  EXPECT_EQ(TryMove(0, [&] { return engine.LeadSuitLikelyToGoRound(); }), "none");
}

TEST_F(V4LevelsTest, LowestTrumpOfANormalGame) {
  struct Case {
    const char* hand;
    bool fox;
    const char* expected;
  } cases[] = {
      {"K9 KB HT / PA", false, "K9 3"},
      // The Herz 10 lowest with at most four trumps and a side not strong in trumps.
      {"HT HT / PA PK", false, "HT 5"},
      // The Fuchs stays back: the lowest other trump that is not sure.
      {"KA HD XD / PA", true, "HD 33"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    Start(engine, kKindNormal, kKaro, 5);
    rules.settings.specialPoints[0] = c.fox ? 1 : 0;
    Deal(engine, 0, c.hand);
    EXPECT_EQ(TryMove(0, [&] { return engine.PlayLowestOfClass(0, kTrumpClass); }), c.expected);
  }
}

TEST_F(V4LevelsTest, TakeByPointsStillNeeded) {
  struct Case {
    int gap;
    const char* expected;
  } cases[] = {{0, "none"}, {12, "none"}, {3, "PA 19"}, {7, "PT 17"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gap);
    Start(engine);
    Deal(engine, 0, "PA PT P9 / HA");
    engine.image.seats[0].row[kRowTrickEstimates + 4 * kPik] = 1;
    engine.stubs.pointsNeeded = c.gap;
    EXPECT_EQ(TryMove(0, [&] { return engine.TryToTakeTrick(0, kPik, Card("P9")); }), c.expected);
  }
}

TEST_F(V4LevelsTest, LastTrickPlaysTheLowestTrump) {
  Start(engine, kKindNormal, kKaro, 12);
  Deal(engine, 0, "HT");
  EXPECT_EQ(TryMove(0, [&] { return engine.PlayLastTrumps(0); }), "HT 5");
}

// --- Decisions.

TEST_F(V4LevelsTest, DecisionsByPlaceInTheTrick) {
  Deal(engine, 0, "HT XD / PA", 7);
  Presume({2}, {1, 3});
  // The leader: never advised to take, always to go over.
  EXPECT_FALSE(engine.ShouldTakeTrick(Card("PA"), false));
  EXPECT_TRUE(engine.FollowDecision(Card("PA")));
  // The last seat never goes over.
  LayTrick(1, "P9 PK PT");
  EXPECT_FALSE(engine.FollowDecision(Card("PT")));
  // The declarer is never advised to take.
  LayTrick(2, "PK");
  engine.image.declarerSeat = 3;
  EXPECT_FALSE(engine.ShouldTakeTrick(Card("PK"), false));
}

// The thresholds follow the column of the seat to move: a light and a very careful seat behind the
// partner answer differently for the same knowledge.
TEST_F(V4LevelsTest, ThresholdColumnOfTheSeatToMove) {
  Deal(engine, 1, "PA P9 / XD", 1);
  LayTrick(0, "PK");
  Presume({2}, {0, 3});
  Likelihood(2, kPik) = 72;
  Likelihood(2, kTrumpClass) = 10;
  Likelihood(3, kPik) = 10;
  SetStrength(1, 1);
  EXPECT_TRUE(engine.ShouldTakeTrick(Card("PK"), false));
  SetStrength(1, 4);
  EXPECT_FALSE(engine.ShouldTakeTrick(Card("PK"), false));
}

// --- Discards and the safest suit.

TEST_F(V4LevelsTest, Discards) {
  struct Case {
    const char* name;
    const char* hand;
    std::function<bool(TestV4Engine&)> move;
    const char* expected;
  } cases[] = {
      {"a single As stays", "PA / HK HA HA / XT XA", [](auto& e) { return e.LeadFromSingletonSuit(0, true); },
       "none"},
      {"single cards, the lowest", "P9 / HK / XT XA", [](auto& e) { return e.LeadFromSingletonSuit(0, false); },
       "P9 11"},
      {"no suit with a 10 or As", "PT P9 / H9 HA / XK X9", [](auto& e) { return e.DiscardLowestCard(0); }, "X9 21"},
      {"no low suit at all", "PT P9 / HA H9", [](auto& e) { return e.DiscardLowestCard(0); }, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(engine);
    Deal(engine, 0, c.hand);
    EXPECT_EQ(TryMove(0, [&] { return c.move(engine); }), c.expected);
  }
}

TEST_F(V4LevelsTest, FourPointsShortGivesAKoenigElseATenOrAce) {
  engine.stubs.pointsNeeded = 14;
  Deal(engine, 3, "PK PA / XT", 1);
  LayTrick(0, "P9 P9 HT");
  Presume({1}, {0, 2});
  EXPECT_EQ(TryMove(3, [&] { return engine.DiscardPointsToReachTarget(3); }), "PK 25");
  Start(engine);
  engine.stubs.pointsNeeded = 14;
  Deal(engine, 3, "PA PT / XT", 1);
  LayTrick(0, "P9 P9 HT");
  Presume({1}, {0, 2});
  EXPECT_EQ(TryMove(3, [&] { return engine.DiscardPointsToReachTarget(3); }), "XT 26");
}

// Karo 70.9 and Herz 70.2: the best chance is held as a whole 70, which the Herz then passes.
TEST_F(V4LevelsTest, SafestSuitHeldAsAWholeNumber) {
  struct Case {
    int strength;
    const char* expected;
  } cases[] = {{1, "HA 1"}, {2, "HA 1"}, {3, "HA 1"}, {4, "none"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.strength);
    Start(engine, kKindBubenSolo, 4);
    Deal(engine, 0, "KA K9 / HA H9 / XB", c.strength);
    engine.stubs.goRound[kKaro] = 70.9f;
    engine.stubs.goRound[kHerz] = 70.2f;
    EXPECT_EQ(TryMove(0, [&] { return engine.LeadSuitLikelyToGoRound(); }), c.expected);
  }
  Start(engine, kKindBubenSolo, 4);
  Deal(engine, 0, "KA K9 / HA H9 / XB", 1);
  for (int w = 0; w < 16; ++w) engine.image.seats[0].row[kRowTrickEstimates + w] = 0;
  EXPECT_EQ(TryMove(0, [&] { return engine.LeadSuitLikelyToGoRound(); }), "none") << "no suit above 0";
}

}  // namespace
