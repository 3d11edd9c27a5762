// The rule-program interpreter on small rule tables built here: matching a dealt hand (exact cards, suit
// runs, trump runs), the byte-code program with its conditions and selections, the strategy of a strong
// seat's lead, the process-wide tables, and tables that claim more than they hold.
#include <cstring>
#include <vector>

#include "engine/rule_table.h"
#include "engine/tests/strategy_fixture.h"
#include "frame/blocks.h"
#include "tests/support/fake_services.h"

namespace {

struct Rule {
  std::vector<std::uint8_t> pattern;
  std::vector<std::uint8_t> groups;
  std::vector<std::uint8_t> program;
};

std::uint8_t C(const char* name) { return static_cast<std::uint8_t>(Card(name)); }

// The bytes of a table of the rules; the header claims `claimed` rules (their number by default).
std::vector<std::uint8_t> BuildTable(const std::vector<Rule>& rules, int claimed = -1) {
  const int count = claimed < 0 ? static_cast<int>(rules.size()) : claimed;
  std::vector<std::uint8_t> bytes(kRuleTableHeaderBytes + kRuleBytes * rules.size(), 0);
  bytes[0] = static_cast<std::uint8_t>((count >> 8) & 0xFF);
  bytes[1] = static_cast<std::uint8_t>(count & 0xFF);
  for (std::size_t i = 0; i < rules.size(); ++i) {
    std::uint8_t* rule = bytes.data() + kRuleTableHeaderBytes + kRuleBytes * i;
    std::copy(rules[i].pattern.begin(), rules[i].pattern.end(), rule);
    std::copy(rules[i].groups.begin(), rules[i].groups.end(), rule + kRuleGroupOffset);
    std::copy(rules[i].program.begin(), rules[i].program.end(), rule + kRuleProgramOffset);
  }
  return bytes;
}

RuleTable View(const std::vector<std::uint8_t>& bytes) { return RuleTable{bytes.data(), bytes.size()}; }

// The tables the test hands to the engines as their 'LIB ' resources.
const std::vector<std::uint8_t>* g_everyGame = nullptr;
const std::vector<std::uint8_t>* g_hochzeit = nullptr;

void* TestSource(std::int16_t id) {
  const std::vector<std::uint8_t>* table = id == kRuleTableEveryGame  ? g_everyGame
                                           : id == kRuleTableHochzeit ? g_hochzeit
                                                                      : nullptr;
  if (table == nullptr) return nullptr;
  void* block = AllocBlock(table->size());
  if (block != nullptr) std::memcpy(block, table->data(), table->size());
  return block;
}

class RuleInterpreterTest : public StrategyTest {
 protected:
  void SetUp() override {
    StrategyTest::SetUp();
    InstallRuleTableSource(&TestSource);
    // Seat 0 plays the strongest style and leads the first trick.
    SetStrength(0, kNormalAbove15);
  }
  void TearDown() override {
    engine.FreeRuleTables();
    InstallRuleTableSource(nullptr);
    g_everyGame = g_hochzeit = nullptr;
  }
  // Loads the table as 'LIB ' 2000 and deals seat 0 its hand.
  void Load(const std::vector<std::uint8_t>& table, const char* hand) {
    engine.FreeRuleTables();
    g_everyGame = &table;
    engine.LoadRuleTables();
    Deal(0, hand, kNormalAbove15);
  }
  std::int16_t Match(const std::vector<std::uint8_t>& table, std::int16_t* binding = nullptr) {
    const RuleTable view = View(table);
    std::int16_t index = -2;
    std::int16_t words[kRuleBindingWords];
    return engine.MatchRule(0, &view, index, binding != nullptr ? binding : words) ? index : -1;
  }
  std::string LastAlert() {
    const auto& alerts = TestServices().alerts;
    return alerts.empty() ? "" : alerts.back().text;
  }
};

const std::vector<std::uint8_t> kAnyHand = {};

TEST_F(RuleInterpreterTest, WithoutTablesNoRuleIsEverFollowed) {
  engine.LoadRuleTables();  // nothing serves 'LIB ' resources
  Deal(0, "PA P9 / XD XD", kNormalAbove15);
  EXPECT_EQ(engine.SelectRuleTable(0), nullptr);
  EXPECT_EQ(engine.ApplyRuleStrategy(0), 0);
  Trick(2);
  EXPECT_EQ(engine.ApplyRuleStrategy(0), 0);
}

TEST_F(RuleInterpreterTest, MatchingExactCardsAndTheFirstRuleThatFits) {
  const auto table = BuildTable({
      {{C("XD"), C("XD")}, {0, 0}, {}},  // both Kreuz Damen
      {{}, {}, {}},                      // an empty pattern fits any hand
  });
  Deal(0, "PA P9 / XD KD");
  EXPECT_EQ(Match(table), 1);
  Deal(0, "PA P9 / XD XD");
  EXPECT_EQ(Match(table), 0);
  const auto onlyTheDamen = BuildTable({{{C("XD"), C("XD")}, {0, 0}, {}}});
  Deal(0, "PA P9 / XD KD");
  EXPECT_EQ(Match(onlyTheDamen), -1);
}

TEST_F(RuleInterpreterTest, SuitAndTrumpRunsCompareRanksAndBindTheirClass) {
  // A suit of exactly three cards headed by As and König, and the two lowest trumps: a Dame over anything.
  // The walk moves on one position at a time, also inside a run, and each position starts a run of what is
  // left of it: after the three cards it asks for a suit of two headed by a König and a suit of one, and
  // after the two trumps for the lowest trump alone.
  const auto table = BuildTable({{{C("PA"), C("PK"), kPatternWildcard, C("XD"), kPatternWildcard},
                                  {1, 1, 1, kGroupTrumps, kGroupTrumps},
                                  {}}});
  constexpr std::int16_t T = kTrumpClass;
  struct Case {
    const char* hand;
    std::int16_t index;
    std::int16_t binding[kRuleBindingWords];
  } cases[] = {
      {"HK H9 / PA PK P9 / XA / K9 KD XD", 0, {kPik, kHerz, kKreuz, T, T}},
      // Only the rank counts: the first suit of three cards is Herz.
      {"HA HK H9 / PK P9 / XA / K9 KD XD", 0, {kHerz, kPik, kKreuz, T, T}},
      {"HA HK H9 / PA PK P9 / XK X9 / KA K9 KD XD", -1, {-1, -1, -1, -1, -1}},  // no plain suit of one
      // The two-card rest of the run finds Herz headed by its As.
      {"HA H9 / PA PK P9 / XA / K9 KD XD", -1, {-1, -1, -1, -1, -1}},
      {"HK H9 / PA PK P9 / K9 KD XD", -1, {-1, -1, -1, -1, -1}},  // no suit of one card
      {"HK H9 / PA PT P9 / XA / K9 KD XD", -1, {-1, -1, -1, -1, -1}},
      {"HK H9 / PA PK P9 / XA / K9 KK XD", -1, {-1, -1, -1, -1, -1}},
      {"HK H9 / PA PK P9 / XA / K9", -1, {-1, -1, -1, -1, -1}},  // fewer trumps than the run describes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    Deal(0, c.hand);
    std::int16_t binding[kRuleBindingWords];
    EXPECT_EQ(Match(table, binding), c.index);
    for (int k = 0; k < kRuleBindingWords; ++k) EXPECT_EQ(binding[k], c.binding[k]) << k;
  }
}

TEST_F(RuleInterpreterTest, TableClaimingMoreThanItHoldsIsRefused) {
  const std::vector<Rule> one = {{{}, {}, {C("PA")}}};
  Deal(0, "PA P9 / XD KD");
  EXPECT_EQ(Match(BuildTable(one)), 0);
  EXPECT_EQ(Match(BuildTable(one, 2)), -1);
  EXPECT_EQ(Match(BuildTable(one, 0x7FFF)), -1);
  EXPECT_EQ(Match(BuildTable(one, -1 & 0xFFFF)), -1);  // a negative count: no rule
  const std::vector<std::uint8_t> header = {0, 1};
  EXPECT_EQ(Match(header), -1);

  // Loaded as the resource it is refused as well.
  const auto table = BuildTable(one, 3);
  Load(table, "PA P9 / XD KD");
  EXPECT_EQ(engine.ApplyRuleStrategy(0), 0);
}

TEST_F(RuleInterpreterTest, StrategyLeadsTheCardOfTheMatchedRule) {
  const auto table = BuildTable({{{}, {}, {C("PA"), kProgramEnd}}});
  Load(table, "PA P9 / XD KD");
  EXPECT_EQ(engine.ApplyRuleStrategy(0), Card("PA"));
  EXPECT_EQ(engine.image.seats[0].row[kRowRuleIndex], 0);

  // A weaker seat follows no rule; a seat that does not lead gets its rule but no card yet.
  Deal(1, "PA P9 / XD KD", kNormalAbove10);
  EXPECT_EQ(engine.ApplyRuleStrategy(1), 0);
  EXPECT_EQ(engine.image.seats[1].row[kRowRuleIndex], -1);
  Deal(2, "PA P9 / XD KD", kNormalAbove15);
  EXPECT_EQ(engine.ApplyRuleStrategy(2), 0);
  EXPECT_EQ(engine.image.seats[2].row[kRowRuleIndex], 0);

  // Once the seat has led the card, the program goes on to its end: no card.
  Trick(2);
  engine.image.play.tricks[0].cards[0] = Card("PA");
  EXPECT_EQ(engine.ApplyRuleStrategy(0), 0);

  // In a solo the teams are given: no rule.
  Fresh(kKindBubenSolo, kTrumpClass);
  Deal(0, "PA P9 / XB KB", kNormalAbove15);
  EXPECT_EQ(engine.ApplyRuleStrategy(0), 0);
}

TEST_F(RuleInterpreterTest, ProgramStatements) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> program;
    const char* played;  // cards the seat led in the first trick
    const char* expected;
  } cases[] = {
      {"a card still held", {C("PA"), kProgramEnd}, "", "PA"},
      {"a card already played ends with 0", {C("PA"), kProgramEnd}, "PA", "--"},
      {"a played card goes on to the next", {C("PA"), C("P9"), kProgramEnd}, "PA", "P9"},
      {"the lowest Pik card", {kProgramSelect, 3}, "", "P9"},
      {"the lowest trump", {kProgramSelect, kSelectLowestTrump}, "", "K9"},
      {"the trump suit's best card", {kProgramSelect, kSelectTopValueTrump}, "", "KT"},
      {"continue, then a card", {kProgramContinue, C("XD")}, "", "XD"},
      {"end keeping the result", {C("PA"), C("P9"), kProgramKeep}, "PA", "P9"},
      {"stop clears the result", {C("PA"), kProgramStop}, "PA", "--"},
      {"If 'B': three cards in the bound suit",
       {kProgramIf, kConditionSuitCount, 1, kCompareEqual, 3, kProgramThen, C("PK")},
       "",
       "PK"},
      {"If 'B' not holding: the else branch",
       {kProgramIf, kConditionSuitCount, 1, kCompareGreater, 3, kProgramElse, C("P9")},
       "",
       "P9"},
      {"If 'A' with the prefix: the card is gone",
       {kProgramIf, kProgramIfPrefix, kConditionCardGone, 8, 2, kProgramThen, C("PK")},
       "",
       "PK"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    // A rule for a suit of three cards, whatever they are (Pik, bound to group 1); its rest asks for a suit
    // of two and one of one.
    const auto table =
        BuildTable({{{kPatternWildcard, kPatternWildcard, kPatternWildcard}, {1, 1, 1}, c.program}});
    Load(table, "PA PK P9 / HK H9 / XA / XD KT K9");
    MarkPlayed("HA");             // the Herz As is gone
    engine.ApplyRuleStrategy(0);  // the first trick matches the rule
    Trick(2);
    for (std::int16_t card : Cards(c.played)) engine.image.play.tricks[0].cards[0] = card;
    EXPECT_EQ(CardName(engine.ApplyRuleStrategy(0)), c.expected);
  }
}

TEST_F(RuleInterpreterTest, NoStatementBeyondThe24thByte) {
  std::vector<std::uint8_t> program(kRuleProgramBytes, kProgramContinue);
  const auto table = BuildTable({{{}, {}, program}, {{}, {}, {C("PA")}}});
  Load(table, "PA P9 / XD KD");
  EXPECT_EQ(engine.ApplyRuleStrategy(0), 0);

  // A condition that would reach past the program's end ends it instead.
  std::vector<std::uint8_t> late(kRuleProgramBytes, kProgramContinue);
  late[22] = kProgramIf;
  late[23] = kConditionSuitCount;
  const auto lateTable = BuildTable({{{}, {}, late}, {{}, {}, {C("PA")}}});
  Fresh();
  SetStrength(0, kNormalAbove15);
  Load(lateTable, "PA P9 / XD KD");
  EXPECT_EQ(engine.ApplyRuleStrategy(0), 0);
}

TEST_F(RuleInterpreterTest, MalformedProgramsEndWithADiagnostic) {
  struct Case {
    std::vector<std::uint8_t> program;
    const char* alert;
  } cases[] = {
      {{99}, " wrong interpretationscode : 99"},
      {{kProgramSelect, 9}, " code fehlt : 9"},
      {{kProgramIf, 70, 1, kProgramThen}, " wrong interpretationsbedingung : 70"},
      {{kProgramIf, kConditionSuitCount, 1, 80, 3, kProgramElse}, " wrong vergleich : 3"},
      {{kProgramIf, kConditionSuitCount, 1, kCompareEqual, 9, kProgramThen, C("PA")},
       " wrong else code fehlt : 61"},
      {{kProgramIf, kConditionCardGone, 8, 7, kProgramElse, C("PA")}, " wrong Farbe bei If : 8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alert);
    Fresh();
    SetStrength(0, kNormalAbove15);
    const auto table = BuildTable({{{}, {}, c.program}});
    Load(table, "PA P9 / XD KD");
    engine.ApplyRuleStrategy(0);
    EXPECT_EQ(LastAlert(), c.alert);
  }
}

TEST_F(RuleInterpreterTest, TablesAreSharedByEveryEngineUntilOneFreesThem) {
  const auto every = BuildTable({{{}, {}, {C("PA")}}});
  const auto hochzeit = BuildTable({{{}, {}, {C("P9")}}});
  g_everyGame = &every;
  g_hochzeit = &hochzeit;
  {
    TestRules otherRules;
    TrickEngine other;
    other.Init();
    other.BindRules(otherRules.Record());
    other.LoadRuleTables();
    Deal(0, "PA P9 / XD KD", kNormalAbove15);
    ASSERT_NE(engine.SelectRuleTable(0), nullptr);
    EXPECT_EQ(engine.ApplyRuleStrategy(0), Card("PA"));
    // A Hochzeit whose partner is open plays by the second table.
    Fresh(kKindHochzeit, kKaro);
    Deal(0, "PA P9 / XD KD", kNormalAbove15);
    EXPECT_EQ(engine.ApplyRuleStrategy(0), Card("P9"));
  }
  // The other engine's end freed them for every engine.
  EXPECT_EQ(engine.SelectRuleTable(0), nullptr);
  EXPECT_EQ(engine.ApplyRuleStrategy(0), 0);
}

}  // namespace
