// The four-player game choice: the kind of the best quality class, ties by the kind table's order, the
// careful styles and the pressure of compulsory solos, the Hochzeit, the full flag, and the hand that fits
// no kind. The evaluators' classes are set by the test, so that only the choice is under test.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "engine/tests/engine_fixture.h"

namespace {

// Stands in for the seven solo evaluators: EvaluateGameKinds still runs the engine's own choice,
// but each rating it asks for comes from the classes map, which a test fills beforehand. The cards
// therefore have no influence on a solo's class here; they matter only for what the engine reads
// from the hand itself, such as the Hochzeit, the poverty and the throw-in.
class ChoiceEngine : public TrickEngine {
 public:
  std::int16_t RateOneRankSolo(std::int16_t, std::int16_t, EngineSeatBlock&, const GameKindRecord& kind, bool full,
                               std::int16_t) override {
    return Rated(kind, full);
  }
  std::int16_t RateTwoRankSolo(std::int16_t, std::int16_t, std::int16_t, std::int16_t, EngineSeatBlock&,
                               const GameKindRecord& kind, bool full, std::int16_t) override {
    return Rated(kind, full);
  }
  std::int16_t RateThreeRankSolo(EngineSeatBlock&, const GameKindRecord& kind, bool full, std::int16_t) override {
    return Rated(kind, full);
  }
  std::int16_t RateSuitSolo(EngineSeatBlock&, const GameKindRecord& kind, bool full, std::int16_t) override {
    return Rated(kind, full);
  }
  std::int16_t RatePureSuitSolo(EngineSeatBlock&, const GameKindRecord& kind, bool full, std::int16_t) override {
    return Rated(kind, full);
  }
  std::int16_t RateRankSuitSolo(std::int16_t, std::int16_t, EngineSeatBlock&, const GameKindRecord& kind, bool full,
                                std::int16_t) override {
    return Rated(kind, full);
  }
  // This evaluator has no full parameter, so it passes false and cannot set fullSeen.
  std::int16_t RateNoTrumpKind(EngineSeatBlock&, const GameKindRecord& kind, std::int16_t, std::int16_t) override {
    return Rated(kind, false);
  }

  // Class by {kind flags, trump suit}; every other kind rates 0.
  std::map<std::pair<std::int32_t, std::int32_t>, std::int16_t> classes;
  // Stays true once any evaluator was asked with the full flag, so a test has to reset it before
  // the call it wants to observe.
  bool fullSeen = false;

 private:
  // The lookup needs both the exact flags word and the trump suit to match. A kind rated under
  // another suit word is simply not found and counts as 0, which is no solo.
  std::int16_t Rated(const GameKindRecord& kind, bool full) {
    fullSeen = fullSeen || full;
    const auto found = classes.find({kind.flags, kind.trumpSuit});
    return found == classes.end() ? std::int16_t{0} : found->second;
  }
};

// Neither Kreuz Dame, four trumps in the normal game (no poverty, no throw-in).
constexpr const char* kPlainHand = "XA XA XT XK PA PA PT HA KA KT PD HB";
// Differs from kPlainHand only in the last two cards, so the normal game still has four trumps:
// Karo As, Karo 10 and the two Kreuz Damen.
constexpr const char* kBothKreuzDamen = "XA XA XT XK PA PA PT HA KA KT XD XD";
// The trump suit word of the solos without a trump suit. It is part of the map key, so Rate must
// be given it for those kinds.
constexpr std::int32_t kNoSuit = 4;

class GameChoice : public StartedEngineTest<ChoiceEngine> {
 protected:
  void SetUp() override {
    StartedEngineTest::SetUp();
    rules.settings.soloKinds = 0x1FFE;  // every solo kind
  }
  // Puts seat 1 back to a plain normal game before the evaluation, so a returned kKindNormal means
  // that no solo was taken and not that an earlier result was left over. The rules, the rated
  // classes, the series words and the lead word are not reset and carry over between calls within
  // a test.
  GameKindRecord Choose(const char* hand, int strength, bool full = false) {
    DealHand(engine, 1, hand);
    EngineSeatBlock& block = engine.image.seats[1];
    block.row[kRowStrength] = static_cast<std::int16_t>(strength);
    block.SetKind({kKaro, kKindNormal});
    engine.EvaluateGameKinds(1, block, full);
    return block.Kind();
  }
  void Rate(std::int32_t flags, std::int32_t trumpSuit, std::int16_t quality) {
    engine.classes[{flags, trumpSuit}] = quality;
  }
  static constexpr int kLight = 1;
  static constexpr int kNormalStyle = 2;
  static constexpr int kCarefulStyle = 3;
  static constexpr int kVeryCareful = 4;
};

// A lower class number is the better one: 16 beats 24 even where the kind rated 24 stands earlier
// in the table. Only equal classes fall back to the table's order.
TEST_F(GameChoice, TheBestClassWinsAndTiesGoByTheTablesOrder) {
  struct Case {
    const char* name;
    std::vector<std::tuple<std::int32_t, std::int32_t, std::int16_t>> rated;  // flags, trump suit, class
    GameKindRecord chosen;
  };
  const Case cases[] = {
      {"Farbsolo Karo before Pik, Kreuz and Herz",
       {{kKindSuitSolo, kHerz, 16}, {kKindSuitSolo, kKreuz, 16}, {kKindSuitSolo, kPik, 16}, {kKindSuitSolo, kKaro, 16}},
       {kKaro, kKindSuitSolo}},
      {"Pik before Kreuz before Herz",
       {{kKindSuitSolo, kHerz, 16}, {kKindSuitSolo, kKreuz, 16}, {kKindSuitSolo, kPik, 16}},
       {kPik, kKindSuitSolo}},
      {"Buben before Damen", {{kKindDamenSolo, kNoSuit, 24}, {kKindBubenSolo, kNoSuit, 24}}, {kNoSuit, kKindBubenSolo}},
      {"Farb-Buben before Farb-Damen before reines Farbsolo",
       {{kKindPureSuitSolo, kKaro, 8}, {kKindSuitDamenSolo, kKaro, 8}, {kKindSuitBubenSolo, kHerz, 8}},
       {kHerz, kKindSuitBubenSolo}},
      {"a better class wins over the table's order",
       {{kKindSuitSolo, kKaro, 24}, {kKindDameBubeKoenigSolo, kNoSuit, 16}}, {kNoSuit, kKindDameBubeKoenigSolo}},
      {"the low bits of a quality word do not count", {{kKindSuitSolo, kKaro, 24 + 3}, {kKindKoenigSolo, kNoSuit, 16 + 7}},
       {kNoSuit, kKindKoenigSolo}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this a row would inherit ratings: the Karo Farbsolo of the first row would also win
    // the second, where Pik is expected.
    engine.classes.clear();
    // The order of rating has no effect, since the map sorts by key; a tie is settled by the
    // engine alone.
    for (const auto& [flags, suit, quality] : c.rated) Rate(flags, suit, quality);
    const GameKindRecord kind = Choose(kPlainHand, kNormalStyle);
    EXPECT_EQ(kind.flags, c.chosen.flags);
    EXPECT_EQ(kind.trumpSuit, c.chosen.trumpSuit);
  }
}

// The one permitted kind has the worst class of the three, 16 against 8, so it can win only when
// the other two are excluded by the rules.
TEST_F(GameChoice, KindsTheRulesDoNotAllowAreNotChosen) {
  Rate(kKindBubenSolo, kNoSuit, 8);
  Rate(kKindSuitSolo, kKaro, 8);
  Rate(kKindDamenSolo, kNoSuit, 16);
  rules.settings.soloKinds = kKindDamenSolo;
  EXPECT_EQ(Choose(kPlainHand, kNormalStyle).flags, kKindDamenSolo) << "the Karo Farbsolo is rated, then dropped";
}

TEST_F(GameChoice, CarefulStylesLeaveClass32UnlessCompulsorySolosPress) {
  struct Case {
    const char* name;
    int strength;
    std::int16_t quality;
    std::int16_t compulsory;
    std::int16_t seriesLength;
    // The games left are seriesLength less this: 24 - 12 = 12 is exactly half and is enough for
    // the careful style, 24 - 11 = 13 is not. The very careful style is still unmoved at 12 left
    // and gives way at 24 - 18 = 6, a quarter.
    std::int16_t gamesPlayed;
    // Goes into the seat's lead word. In these rows a solo taken with 1 also carries kKindDecided,
    // and one taken with 0 does not.
    std::int16_t lead;
    std::int32_t chosen;  // the kind flags after the choice
  };
  const Case cases[] = {
      {"normal style takes class 32", kNormalStyle, 32, 0, 0, 0, 0, kKindBubenSolo},
      {"light style takes class 32", kLight, 32, 0, 0, 0, 0, kKindBubenSolo},
      {"careful style leaves class 32", kCarefulStyle, 32, 0, 0, 0, 0, kKindNormal},
      {"careful style takes class 24", kCarefulStyle, 24, 0, 0, 0, 0, kKindBubenSolo},
      {"careful, half the series left, lead word set", kCarefulStyle, 32, 1, 24, 12, 1, kKindBubenSolo | kKindDecided},
      {"careful, more than half left", kCarefulStyle, 32, 1, 24, 11, 1, kKindNormal},
      {"careful, half left but no lead word", kCarefulStyle, 32, 1, 24, 12, 0, kKindNormal},
      {"careful, half left without compulsory solos", kCarefulStyle, 32, 0, 24, 12, 1, kKindNormal},
      {"very careful, half left", kVeryCareful, 32, 1, 24, 12, 1, kKindNormal},
      {"very careful, a quarter left", kVeryCareful, 32, 1, 24, 18, 1, kKindBubenSolo | kKindDecided},
      {"a series without a count", kCarefulStyle, 32, 1, -1, 23, 1, kKindNormal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine.classes.clear();
    // Only this solo has a class, so each row ends either in the Bubensolo or in the normal game.
    Rate(kKindBubenSolo, kNoSuit, c.quality);
    rules.settings.compulsorySolos = c.compulsory;
    engine.image.seriesLength = c.seriesLength;
    engine.image.gamesPlayed = c.gamesPlayed;
    // Written before Choose deals the hand, so the rows rely on the deal leaving the lead word
    // alone.
    engine.image.seats[1].row[kRowLead] = c.lead;
    EXPECT_EQ(Choose(kPlainHand, c.strength).flags, c.chosen);
  }
}

TEST_F(GameChoice, BothKreuzDamenMakeAHochzeitForEveryStyleUnlessASoloIsBetter) {
  for (int strength : {kNormalStyle, kCarefulStyle, kVeryCareful}) {
    SCOPED_TRACE(strength);
    engine.classes.clear();
    engine.image.seats[1].row[kRowLead] = 1;
    const GameKindRecord kind = Choose(kBothKreuzDamen, strength);
    EXPECT_EQ(kind.flags, kKindHochzeit) << "no decided mark for the Hochzeit";
    // The Hochzeit is entered with class 32, yet the careful styles take it, although they leave a
    // solo of that class.
    EXPECT_EQ(engine.image.seats[1].row[kRowEvaluation + 25], 32);
    EXPECT_EQ(engine.image.seats[1].row[kRowOwnParty], 1);
  }
  // Class 24 beats the Hochzeit's 32. The lead word is still 1 from the loop, hence the decided
  // mark on the solo.
  Rate(kKindSuitSolo, kKreuz, 24);
  EXPECT_EQ(Choose(kBothKreuzDamen, kCarefulStyle).flags, kKindSuitSolo | kKindDecided);
  engine.classes.clear();
  Rate(kKindSuitSolo, kKreuz, 32);
  EXPECT_EQ(Choose(kBothKreuzDamen, kNormalStyle).flags, kKindSuitSolo | kKindDecided)
      << "a class-32 Farbsolo comes before the Hochzeit in the table";
  EXPECT_EQ(Choose(kBothKreuzDamen, kCarefulStyle).flags, kKindHochzeit) << "but not for a careful seat";
}

TEST_F(GameChoice, TheFullFlagTakesEvenClass40) {
  Rate(kKindDamenSolo, kNoSuit, 40);
  EXPECT_EQ(Choose(kPlainHand, kVeryCareful).flags, kKindDamenSolo) << "class 40 is taken in every style";
  // Cleared so that the check below speaks only for the next call, which passes the full flag.
  engine.fullSeen = false;
  EXPECT_EQ(Choose(kPlainHand, kVeryCareful, true).flags, kKindDamenSolo);
  EXPECT_TRUE(engine.fullSeen) << "the evaluators are asked with the full flag";
  engine.classes.clear();
  Rate(kKindDamenSolo, kNoSuit, 32);
  EXPECT_EQ(Choose(kPlainHand, kVeryCareful, true).flags, kKindDamenSolo) << "the full flag lifts the careful rule";
}

// Calls the evaluation directly instead of through Choose, because the record the seat starts with
// is itself under test. No solo is rated at first, so nothing can be chosen.
TEST_F(GameChoice, AHandThatFitsNoKindKeepsItsRecordWithThePovertyAndThrowInMarks) {
  rules.settings.trumpPoverty = 1;
  // The hand's two trumps are within this limit of three, which gives the poverty mark.
  rules.settings.trumpPovertyMax = 3;
  rules.settings.throwIn = 1;
  // The four Könige reach this number; the single nine is far from the five needed, so the
  // throw-in mark comes from the Könige.
  rules.settings.throwInKings = 4;
  rules.settings.throwInNines = 5;
  // Two trumps (Karo As, Pik Dame) and four Könige.
  DealHand(engine, 1, "XA XK XK PA PK PK HA H9 KA PD XT XT");
  EngineSeatBlock& block = engine.image.seats[1];
  block.row[kRowStrength] = kNormalStyle;
  // Herz instead of the usual Karo makes an overwritten record visible in the trump suit.
  block.SetKind({kHerz, kKindNormal});
  engine.EvaluateGameKinds(1, block, false);
  EXPECT_EQ(block.Kind().flags, kKindNormal | kKindPoverty | kKindThrownIn);
  EXPECT_EQ(block.Kind().trumpSuit, kHerz) << "the earlier record stays";
  EXPECT_EQ(block.row[kRowReservation], 1);
  EXPECT_EQ(block.row[kRowOwnParty], 0);
  EXPECT_EQ(block.row[kRowClassCounts + kTrumpClass], 2) << "sorted with the normal game's trumps";
  EXPECT_EQ(engine.image.play.seatToMove, -1);
  // A kind taken drops the marks: the entry is copied.
  Rate(kKindBubenSolo, kNoSuit, 16);
  block.SetKind({kKaro, kKindNormal});
  engine.EvaluateGameKinds(1, block, false);
  EXPECT_EQ(block.Kind().flags, kKindBubenSolo);
}

}  // namespace

// The plain suits and their Asse are counted for the normal game and the Damen, Buben-König and
// Damen-Buben-König solos, by the whole kind word: a poverty game or a compulsory solo counts nothing.
TEST_F(GameChoice, SuitsAndAsseAreCountedByTheWholeKindWord) {
  DealHand(engine, 1, kPlainHand);  // the normal game: Kreuz, Pik and Herz held, each with an As
  struct Case {
    const char* name;
    std::int32_t kind;
    std::int16_t suits;
    // Counts suits that hold an As, not the Asse: the hand has five outside the trumps (two Kreuz,
    // two Pik, one Herz), but the result is 3.
    std::int16_t aces;
  };
  const Case cases[] = {
      {"the normal game", kKindNormal, 3, 3},
      {"a poverty game", kKindNormal | kKindPoverty, -1, -1},
      {"a Farbsolo", kKindSuitSolo, -1, -1},
      {"a compulsory Damen solo", kKindDamenSolo | kKindDecided, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the running kind changes between the rows; the hand stays as it was dealt before the
    // loop.
    engine.image.gameKind = {kKaro, c.kind};
    // Starting from 0 shows that the call itself writes -1 for a kind it does not count.
    std::int16_t suits = 0;
    std::int16_t aces = 0;
    engine.CountSuitsAndAces(1, suits, aces);
    EXPECT_EQ(suits, c.suits);
    EXPECT_EQ(aces, c.aces);
  }
}
