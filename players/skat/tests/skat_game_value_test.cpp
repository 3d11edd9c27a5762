// The value of a contract: matadors with and without, Hand, Schneider and Schwarz announced, Ouvert, the
// Grand and Grand Ouvert settings, the Null values, a hand marked for Null and a trump game, and the
// cautious matador count of the bidding.
#include "players/skat/tests/skat_fixture.h"

namespace {

class SkatGameValueTest : public SkatEngineTest {
 protected:
  SkatContractValue Value(std::string_view cards, std::int32_t trumpSuit, std::int32_t flags,
                          bool cautious = false) {
    Game(kSkatGrand);
    Deal(0, cards);
    Contract(0, trumpSuit, flags);
    return engine.EvaluateContract(0, cautious);
  }
};

struct ValueCase {
  const char* name;
  const char* cards;
  std::int32_t trumpSuit;
  std::int32_t flags;
  std::int16_t value, matadorLevel, multiplier;
};

TEST_F(SkatGameValueTest, ContractsWorkedOutFromTheRules) {
  constexpr std::int32_t kSuit = kSkatSuitGame;
  constexpr std::int32_t kHand = kSkatHand;
  constexpr std::int32_t kSchneider = kSkatSchneiderAnnounced;
  constexpr std::int32_t kSchwarz = kSkatSchwarzAnnounced;
  const ValueCase cases[] = {
      {"Kreuz with 2", "XB PB XA XT X9 HA HT PA K7 K8", kKreuz, kSuit, 36, 3, 3},
      {"Kreuz with 2, Hand", "XB PB XA XT X9 HA HT PA K7 K8", kKreuz, kSuit | kHand, 48, 3, 4},
      {"Herz without 11", "XA XT XK PA PT PK KA KT KK K9", kHerz, kSuit, 120, 12, 12},
      {"Karo without 1", "PB KA KT K9 K8 HA HT PA X7 X8", kKaro, kSuit, 18, 2, 2},
      {"Kreuz with 6, Hand", "XB PB HB KB XA XT X7 HA PA KA", kKreuz, kSuit | kHand, 96, 7, 8},
      {"Herz with 5, Hand, Schneider announced", "XB PB HB KB HA HK H7 PA PT X7", kHerz,
       kSuit | kHand | kSchneider, 90, 6, 9},
      {"Karo with 1, Schwarz announced", "XB KA KT K9 HA HT PA PT XA XT", kKaro,
       kSuit | kHand | kSchneider | kSchwarz, 63, 2, 7},
      {"Pik with 1, Ouvert", "XB PA PT PK PD P9 HA KA XA XT", kPik,
       kSuit | kHand | kSchneider | kSchwarz | kSkatOuvert, 88, 2, 8},
      {"Pik without 4 and the Pik As held", "PA PT PK PD P9 HA KA XA XT X7", kPik, kSuit, 55, 5, 5},
      {"Grand without 4", "XA XT XK PA PT PK KA KT KK K9", kNoTrumpSuit, kSkatGrand, 120, 5, 5},
      {"Grand with 2, Hand", "XB PB XA XT PA PT HA HT KA K7", kNoTrumpSuit, kSkatGrand | kHand, 96, 3, 4},
      {"Grand without 1, Hand, Schneider announced", "PB HB KB XA XT PA PT HA HT KA", kNoTrumpSuit,
       kSkatGrand | kHand | kSchneider, 120, 2, 5},
      {"Null", "K7 K8 H7 H9 P7 P8 X7 X8 X9 XT", kNoTrumpSuit, kSkatNull, 23, 0, 0},
      {"Null Hand", "K7 K8 H7 H9 P7 P8 X7 X8 X9 XT", kNoTrumpSuit, kSkatNull | kSkatNullHand, 35, 0, 0},
      {"Null Ouvert", "K7 K8 H7 H9 P7 P8 X7 X8 X9 XT", kNoTrumpSuit, kSkatNull | kSkatNullOuvert, 46, 0, 0},
      {"Null Ouvert Hand", "K7 K8 H7 H9 P7 P8 X7 X8 X9 XT", kNoTrumpSuit, kSkatNull | kSkatNullOuvertHand, 59,
       0, 0},
      {"Ramsch", "K7 K8 H7 H9 P7 P8 X7 X8 X9 XT", kNoTrumpSuit, kSkatRamsch, 17, 0, 0},
  };
  for (const ValueCase& c : cases) {
    const SkatContractValue v = Value(c.cards, c.trumpSuit, c.flags);
    EXPECT_EQ(v.value, c.value) << c.name;
    EXPECT_EQ(v.matadorLevel, c.matadorLevel) << c.name;
    EXPECT_EQ(v.multiplier, c.multiplier) << c.name;
  }
}

TEST_F(SkatGameValueTest, GrandValueSettings) {
  const char* withoutFour = "XA XT XK PA PT PK KA KT KK K9";
  settings.skatGrandValue24 = 0;
  EXPECT_EQ(Value(withoutFour, kNoTrumpSuit, kSkatGrand).value, 100);

  // Grand Ouvert with the Kreuz Bube only: 2 + Hand, Schneider and Schwarz = 7; at 24 a level Ouvert is
  // one more.
  const char* ouvert = "XB XA XT XK PA PT PK KA KT KK";
  const struct {
    std::int16_t perLevel, value, multiplier;
  } cases[] = {{24, 192, 8}, {30, 210, 7}, {36, 252, 7}};
  for (const auto& c : cases) {
    settings.skatGrandOuvertValue = c.perLevel;
    const SkatContractValue v = Value(ouvert, kNoTrumpSuit, kSkatGrandOuvert);
    EXPECT_EQ(v.value, c.value) << c.perLevel;
    EXPECT_EQ(v.multiplier, c.multiplier) << c.perLevel;
    EXPECT_EQ(v.matadorLevel, 2);
  }
}

TEST_F(SkatGameValueTest, NullAgainstATrumpGameKeepsTheMoreValuable) {
  // Karo without 1 is worth 18: Null (23) wins and the suit bit goes.
  SkatContractValue v = Value("PB KA KT K9 K8 HA HT PA X7 X8", kKaro, kSkatSuitGame | kSkatNull);
  EXPECT_EQ(v.value, 23);
  EXPECT_EQ(v.multiplier, 0);
  EXPECT_EQ(Block(0).Kind().flags, kSkatNull);

  // Karo with 2 is worth 27: the Null bits go.
  v = Value("XB PB KA KT K9 HA HT PA X7 X8", kKaro, kSkatSuitGame | kSkatNull);
  EXPECT_EQ(v.value, 27);
  EXPECT_EQ(v.multiplier, 3);
  EXPECT_EQ(Block(0).Kind().flags, kSkatSuitGame);

  // The same for a Grand: with 1 (48) below Null Ouvert Hand (59), with 2 (72) above it.
  v = Value("XB XA XT PA PT HA HT KA K7 K8", kNoTrumpSuit, kSkatGrand | kSkatNull | kSkatNullOuvertHand);
  EXPECT_EQ(v.value, 59);
  EXPECT_EQ(Block(0).Kind().flags, kSkatNull | kSkatNullOuvertHand);
  v = Value("XB PB XA XT PA PT HA HT KA K7", kNoTrumpSuit, kSkatGrand | kSkatNull | kSkatNullOuvertHand);
  EXPECT_EQ(v.value, 72);
  EXPECT_EQ(Block(0).Kind().flags, kSkatGrand);
}

TEST_F(SkatGameValueTest, CautiousMatadorsWhileBidding) {
  // Karo without 3 (the Karo Bube only) with five trumps: level 4.
  const char* karoWithout3 = "KB KA KT K9 K8 HA HT PA X7 X8";
  const struct {
    std::int16_t code;
    std::int16_t value;
  } cases[] = {
      {4, 18},   // very careful, simple style: two levels less
      {2, 27},   // normal: one less
      {5, 27},   // the fifth column: one less
      {1, 36},   // light: unchanged
      {14, 27},  // very careful, strong style: one less
      {15, 36},  // the fifth column of a strong style: unchanged
  };
  for (const auto& c : cases) {
    Block(0).row[kRowStrength] = c.code;
    EXPECT_EQ(Value(karoWithout3, kKaro, kSkatSuitGame, true).value, c.value) << "code " << c.code;
  }

  Block(0).row[kRowStrength] = 4;
  // Fewer than five trumps: level 2.
  EXPECT_EQ(Value("KB KA KT K9 HA HT PA X7 X8 X9", kKaro, kSkatSuitGame, true).value, 18);
  // A Bube above the Karo Bube keeps the count.
  EXPECT_EQ(Value("HB KA KT K9 K8 HA HT PA X7 X8", kKaro, kSkatSuitGame, true).value, 27);
  // With the Skat in hand nothing is guessed any more.
  EXPECT_EQ(Value("KB KA KT K9 K8 HA HT PA X7 X8 P7 P8", kKaro, kSkatSuitGame, true).value, 36);
  // Without the cautious flag the exact count.
  EXPECT_EQ(Value(karoWithout3, kKaro, kSkatSuitGame, false).value, 36);
  // A strong normal seat with a Bube, three Asse and a 10 trusts its count.
  Block(0).row[kRowStrength] = 12;
  EXPECT_EQ(Value("KB KA KT K9 K8 HA HT PA X7 X8", kKaro, kSkatSuitGame, true).value, 36);
}

TEST_F(SkatGameValueTest, OutPlacesAreOptional) {
  Game(kSkatGrand);
  Deal(1, "XB PB XA XT PA PT HA HT KA K7");
  Contract(1, kNoTrumpSuit, kSkatGrand);
  EXPECT_EQ(engine.GameValueOfContract(1, nullptr, nullptr, false), 72);
  std::int16_t matadors = -5, total = -5;
  Contract(1, kNoTrumpSuit, kSkatRamsch);
  EXPECT_EQ(engine.GameValueOfContract(1, &matadors, &total, false), 17);
  EXPECT_EQ(matadors, 0);
  EXPECT_EQ(total, 0);
}

}  // namespace
