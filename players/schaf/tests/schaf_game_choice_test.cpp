// The game choice: the scan over the rated kinds (scripted ratings, so that the scan itself is under test),
// the Farbsolo suit among equal ratings, Tout, Sie and the Rufspiel; and a few evaluators on whole hands.
#include <map>
#include <utility>

#include "players/schaf/tests/schaf_fixture.h"

namespace {

// An engine whose kind ratings come from a script: each evaluator still sorts and counts the hand for its
// kind, as the real ones do, and answers the scripted class (0 when none is given).
class ScriptedChoiceEngine : public SchafEngine {
 public:
  std::map<std::pair<std::int32_t, std::int32_t>, std::int16_t> script;  // (kind, trump suit) -> class

  std::int16_t RateOneRankSolo(std::int16_t, std::int16_t, EngineSeatBlock& b, const GameKindRecord& k, bool,
                               std::int16_t s) override {
    return Scripted(b, k, s);
  }
  std::int16_t RateTwoRankSolo(std::int16_t, std::int16_t, std::int16_t, std::int16_t, EngineSeatBlock& b,
                               const GameKindRecord& k, bool, std::int16_t s) override {
    return Scripted(b, k, s);
  }
  std::int16_t RateThreeRankSolo(EngineSeatBlock& b, const GameKindRecord& k, bool, std::int16_t s) override {
    return Scripted(b, k, s);
  }
  std::int16_t RateSuitSolo(EngineSeatBlock& b, const GameKindRecord& k, bool, std::int16_t s) override {
    return Scripted(b, k, s);
  }
  std::int16_t RatePureSuitSolo(EngineSeatBlock& b, const GameKindRecord& k, bool, std::int16_t s) override {
    return Scripted(b, k, s);
  }
  std::int16_t RateRankSuitSolo(std::int16_t, std::int16_t, EngineSeatBlock& b, const GameKindRecord& k, bool,
                                std::int16_t s) override {
    return Scripted(b, k, s);
  }
  std::int16_t RateBetteln(EngineSeatBlock& b, const GameKindRecord& k, bool, std::int16_t s) override {
    return Scripted(b, k, s);
  }

 private:
  std::int16_t Scripted(EngineSeatBlock& block, const GameKindRecord& kind, std::int16_t seat) {
    SortAndCountHand(block, MaxHandSize(), kind.trumpSuit, kind.flags, seat);
    const auto it = script.find({kind.flags, kind.trumpSuit});
    return it == script.end() ? 0 : it->second;
  }
};

using ScriptedChoiceTest = SchafEngineTest<ScriptedChoiceEngine>;

struct Rated {
  std::int32_t kind;
  std::int32_t trumpSuit;
  std::int16_t quality;
};

std::string KindText(const GameKindRecord& kind) {
  return std::to_string(kind.trumpSuit) + "/" + std::to_string(kind.flags);
}

// A hand that would call: three Damen, Herz trumps, plain cards of every other suit without their As.
constexpr const char* kCallingHand = "XD PD HD K7 P8 X9 H7 HA";

}  // namespace

TEST_F(ScriptedChoiceTest, TheScanTakesTheBestClassTheSeatsStyleAccepts) {
  struct Row {
    const char* what;
    std::vector<Rated> ratings;
    int strength;
    bool forced;
    int planned;
    int played;
    const char* expected;  // trump suit / kind word
  };
  const Row rows[] = {
      {"a Farbsolo before a Buben solo of the same class", {{kKindSuitSolo, kHerz, 16}, {kKindBubenSolo, 4, 16}},
       kNormal, false, -1, 0, "1/4"},
      {"a Buben-Farbe before the Damen-Farbe of its suit",
       {{kKindSuitDamenSolo, kPik, 24}, {kKindSuitBubenSolo, kPik, 24}}, kNormal, false, -1, 0, "2/32"},
      {"the better class first", {{kKindSuitSolo, kHerz, 24}, {kKindKoenigSolo, 4, 16}}, kNormal, false, -1, 0,
       "4/2048"},
      {"a careful seat passes over class 32", {{kKindBubenSolo, 4, 32}, {kKindDamenSolo, 4, 40}}, kCareful, false,
       -1, 0, "4/16"},
      {"and calls when nothing else is left", {{kKindBubenSolo, 4, 32}}, kCareful, false, -1, 0, "1/1"},
      {"late in a planned series it takes the 32", {{kKindBubenSolo, 4, 32}}, kCareful, false, 10, 6, "4/8"},
      {"a very careful seat only in the last quarter", {{kKindBubenSolo, 4, 32}}, kVeryCareful, false, 10, 6,
       "1/1"},
      {"a forced careful seat takes its best class", {{kKindBubenSolo, 4, 32}}, kCareful, true, -1, 0, "4/8"},
      {"a light seat takes class 32", {{kKindBubenSolo, 4, 32}}, 1, false, -1, 0, "4/8"},
      {"a class-8 Farbsolo is played as Tout", {{kKindSuitSolo, kKaro, 8}}, kNormal, false, -1, 0, "0/65540"},
      {"a class-8 Betteln never", {{kKindBetteln, 4, 8}}, kNormal, false, -1, 0, "4/128"},
  };
  rules.soloKinds = 0x1FFE;  // every solo kind allowed
  for (const Row& row : rows) {
    NewDeal();
    engine.script.clear();
    for (const Rated& r : row.ratings) engine.script[{r.kind, r.trumpSuit}] = r.quality;
    engine.image.seriesLength = static_cast<std::int16_t>(row.planned);
    engine.image.gamesPlayed = static_cast<std::int16_t>(row.played);
    Deal(0, kCallingHand, row.strength);
    engine.EvaluateGameKinds(0, engine.image.seats[0], row.forced);
    EXPECT_EQ(KindText(engine.image.seats[0].Kind()), row.expected) << row.what;
    EXPECT_EQ(engine.image.seats[0].row[kRowChoiceMade], 1) << row.what;
  }
  // The ratings stay in the seat's table for the doublings.
  EXPECT_EQ(engine.KindQuality(0, kKaro, kKindSuitSolo), 0);
  EXPECT_EQ(engine.KindQuality(0, 4, kKindBetteln), 8);
  EXPECT_EQ(engine.KindQuality(0, 4, kKindRufspiel), -1);
}

TEST_F(ScriptedChoiceTest, ToutFollowsItsSwitchAndTheLeadWordMarksTheSoloistsLead) {
  engine.script[{kKindSuitSolo, kKaro}] = 8;
  rules.withTout = 0;
  Deal(0, kCallingHand);
  engine.EvaluateGameKinds(0, engine.image.seats[0], false);
  EXPECT_EQ(KindText(engine.image.seats[0].Kind()), "0/4");
  engine.image.seats[0].row[kRowLead] = 1;
  engine.EvaluateGameKinds(0, engine.image.seats[0], false);
  EXPECT_EQ(KindText(engine.image.seats[0].Kind()), "0/16388");
}

// Among Karo, Pik and Kreuz of the same class the longest trumps win, and of those the first whose test As
// the hand lacks; the As tested goes by the place in the table: Karo the Karo As, Pik the Herz As, Kreuz
// the Pik As. When every candidate holds its test As, the first one plays.
TEST_F(ScriptedChoiceTest, EqualFarbsoloRatingsGoToTheLongestTrumpsAndASuitWhoseTestAsTheHandLacks) {
  const struct {
    const char* hand;
    int suit;
  } rows[] = {
      {"XD PD K8 K7 PA P7 X7 X8", kKaro},   // no Karo As
      {"XD PD KA K7 P8 P7 X7 X8", kPik},    // the Karo As held, no Herz As
      {"XD PD KA K7 PA P7 X7 X8", kPik},    // Pik's own As changes nothing
      {"XD PD KA K7 P8 P7 X7 HA", kKaro},   // the Karo and the Herz As held: the first suit
      {"XD PD KA K7 P8 X7 X8 H7", kKreuz},  // Karo and Kreuz of four, no Pik As
      {"XD PD KA K7 PA X7 X8 HA", kKaro},   // Karo and Kreuz of four, the Karo and the Pik As held
      {"XD PD KA K7 PA XA X8 X7", kKreuz},  // the longest trumps, whatever the As
  };
  for (const auto& row : rows) {
    NewDeal();
    engine.script = {{{kKindSuitSolo, kKaro}, 16}, {{kKindSuitSolo, kPik}, 16}, {{kKindSuitSolo, kKreuz}, 16}};
    Deal(0, row.hand);
    engine.EvaluateGameKinds(0, engine.image.seats[0], false);
    EXPECT_EQ(KindText(engine.image.seats[0].Kind()), std::to_string(row.suit) + "/4") << row.hand;
  }
}

// The Hochzeit is never the chosen game, but it keeps the seat that holds both partner cards from passing:
// the table then offers it.
TEST_F(ScriptedChoiceTest, TheTwoCardModeRatesItsHochzeitButNeverPlaysIt) {
  rules.partnershipMode = 1;
  NewDeal();
  Deal(0, kCallingHand);
  engine.EvaluateGameKinds(0, engine.image.seats[0], false);
  EXPECT_EQ(engine.image.seats[0].row[kRowKindQuality + 25], 32);
  // With Farbsolo in the two-card mode a seat without a solo passes instead of calling.
  EXPECT_EQ(KindText(engine.image.seats[0].Kind()), "0/0");
  EXPECT_FALSE(engine.WouldPass(0)) << "its Hochzeit";
  // Partner cards of the Buben are found however the last kind rated sorted the hand.
  rules.partnerKindA = 28;
  rules.partnerKindB = 20;
  rules.soloKinds = 0x1FFE;
  Deal(1, "XB PB HK K9 PT X8 H9 KA");
  engine.EvaluateGameKinds(1, engine.image.seats[1], false);
  EXPECT_EQ(engine.image.seats[1].row[kRowKindQuality + 25], 32);
  Deal(2, "KB HB KD K8 P9 X7 H8 PK");
  engine.EvaluateGameKinds(2, engine.image.seats[2], false);
  EXPECT_EQ(engine.image.seats[2].row[kRowKindQuality + 25], 0);
  EXPECT_TRUE(engine.WouldPass(2)) << "no partner card, no game";
  rules.partnerKindA = 29;
  rules.partnerKindB = 21;
  rules.soloKinds = 0;
  rules.withColourSolo = 0;
  engine.EvaluateGameKinds(0, engine.image.seats[0], false);
  EXPECT_EQ(KindText(engine.image.seats[0].Kind()), "1/1");
}

TEST_F(SchafTest, SieIsPlayedWheneverTheHandHoldsIt) {
  rules.soloKinds = 0;
  Deal(2, "XD PD HD KD XB PB HB KB");
  engine.EvaluateGameKinds(2, engine.image.seats[2], false);
  EXPECT_EQ(KindText(engine.image.seats[2].Kind()), "0/131072");
  EXPECT_EQ(engine.image.seats[2].row[kRowOwnParty], 1);
}

TEST_F(SchafTest, TheCallIsStoredWithTheRufspiel) {
  rules.soloKinds = 0;
  Deal(1, kCallingHand);
  engine.EvaluateGameKinds(1, engine.image.seats[1], false);
  EXPECT_EQ(KindText(engine.image.seats[1].Kind()), "1/1");
  // Three singletons without their As: the first of them.
  EXPECT_EQ(engine.state.callRecords[1].call.suit, kKaro);
  EXPECT_EQ(engine.state.callRecords[1].call.rank, kCalledRankAce);
}

TEST_F(SchafTest, EvaluatorsOnWholeHands) {
  const GameKindRecord damenBuben{4, kKindDamenBubenSolo};
  Deal(0, "XD PD HD KD XB PB KA KT");
  const std::int16_t damen = engine.image.seats[0].row[kRowRankMasks + 2];
  const std::int16_t buben = engine.image.seats[0].row[kRowRankMasks + 3];
  auto twoRank = [&](bool forced) {
    return engine.RateTwoRankSolo(damen, 4, buben, 2, engine.image.seats[0], damenBuben, forced, 0);
  };
  EXPECT_EQ(twoRank(false), 8);
  EXPECT_EQ(twoRank(true), 16);

  const GameKindRecord betteln{4, kKindBetteln};
  const struct {
    const char* hand;
    int seat;
    int expected;
  } bettelnRows[] = {
      {"K7 K8 H7 H9 P7 P8 X7 X9", 1, 8},  // every suit from its 7 up
      {"K7 K8 K9 H7 H8 H9 P7 XD", 1, 0},  // a lone Dame
      {"H7 H8 H9 HB HD HK HT HA", 0, 0},  // eight of one suit with the lead
      {"H7 H8 H9 HB HD HK HT HA", 1, 8},  // and without it
  };
  for (const auto& row : bettelnRows) {
    Deal(row.seat, row.hand);
    EXPECT_EQ(engine.RateBetteln(engine.image.seats[row.seat], betteln, false, static_cast<std::int16_t>(row.seat)),
              row.expected)
        << row.hand << " seat " << row.seat;
  }

  // Three trumps call only for a very strong seat with every plain suit and two side Asse.
  for (int strength : {kNormal, 12}) {
    Deal(0, "XD PD H7 KA K7 PA P7 X7", strength);
    SchafBidEntry call;
    GameKindRecord kind;
    EXPECT_EQ(engine.RateRufspiel(engine.image.seats[0], call, kind, 0), strength > 10) << strength;
  }
}

// A hand without a class of its own for a Farbsolo is lifted by the plain tricks around few trumps when its
// seat leads; with six cards two plain tricks would do it, so the short deck lifts no such hand.
TEST_F(SchafTest, PlainTricksLiftNoShortHandIntoASolo) {
  const GameKindRecord herz{kHerz, kKindSuitSolo};
  Deal(0, "HK H9 H8 H7 XA PA KA XT");
  engine.image.trickLeader = 0;
  EXPECT_EQ(engine.RateSuitSolo(engine.image.seats[0], herz, false, 0), 32);

  rules.shortDeck = 1;
  NewDeal();
  Deal(0, "HK H9 XA PA KA XT");
  engine.image.trickLeader = 0;
  EXPECT_EQ(engine.RateSuitSolo(engine.image.seats[0], herz, false, 0), 0);
}
