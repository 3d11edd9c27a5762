// The game choice of a computer seat on whole hands: the chosen game, its class and the bid limit, the
// five-trump rule, the bidding's eligible suits, the 18 of a hand without a game, the retry with lighter
// styles after the Skat, and the top-trump steps and trick estimate behind them.
#include "players/skat/tests/skat_fixture.h"

namespace {

class SkatGameChoiceTest : public SkatEngineTest {
 protected:
  struct Choice {
    std::int16_t flags;
    std::int32_t trumpSuit;
    std::int16_t minimumOnly;
    std::int16_t bidLimit;
    std::int16_t quality;  // the class the chosen game was found with
  };
  // Seat 1 (middlehand, seat 0 leads) evaluates the hand as the table asks it when the cards are dealt
  // (no bid check, bid 17) or during the bidding.
  Choice Choose(std::string_view cards, std::int16_t code, bool bidCheck = false, std::int16_t bid = 17,
                bool allowRetry = true) {
    Game(kSkatSuitGame, kKaro);
    Deal(1, cards);
    Block(1).row[kRowStrength] = code;
    engine.image.trickLeader = 0;
    std::int16_t minimum = -1;
    const std::int16_t flags =
        engine.ChooseGame(1, Block(1), false, bidCheck, settings.skatRamsch != 0, minimum, bid, allowRetry);
    const std::int32_t trumpSuit = Block(1).Kind().trumpSuit;
    const std::int16_t quality = flags == 0 ? 0 : Block(1).row[kSkatRowResults + (IsSkatGrand(flags) ? 4 : trumpSuit)];
    return {flags, trumpSuit, minimum, engine.BidLimit(1, flags, minimum != 0), quality};
  }
};

struct ChoiceCase {
  const char* name;
  const char* cards;
  std::int16_t code;
  std::int16_t flags;
  std::int32_t trumpSuit;
  std::int16_t minimumOnly;
  std::int16_t bidLimit;
  std::int16_t quality;
};

TEST_F(SkatGameChoiceTest, HandsToGameAndBidLimit) {
  // The suit-game tables on their own: no plain-suit tricks are counted, so no Grand competes.
  engine.fixedPlainSuits = true;
  const ChoiceCase cases[] = {
      {"Kreuz with eight trumps", "XB HB XA XT XK X9 X8 X7 HA K7", 2, kSkatSuitGame, kKreuz, 0, 24, 16},
      // The weaker suit's class was cleared by the tie rule; the five-trump rule takes it all the same.
      {"two suits of five trumps, normal: the cheaper one", "XB XA XT XK X9 KA KT KK K9 HA", 2, kSkatSuitGame,
       kKaro, 0, 18, 0},
      {"two suits of five trumps, light: the better one", "XB XA XT XK X9 KA KT KK K9 HA", 1, kSkatSuitGame,
       kKreuz, 0, 24, 32},
      {"Karo with seven trumps, very careful seat", "PB KA KT KK KD K9 K8 H7 P7 X7", 4, 0, kKaro, 0, 0, 0},
      {"Karo with seven trumps, careful seat", "PB KA KT KK KD K9 K8 H7 P7 X7", 3, kSkatSuitGame, kKaro, 0, 18,
       16},
      {"Karo with seven trumps and the Kreuz Bube, very careful seat", "XB KA KT KK KD K9 K8 H7 P7 X7", 4,
       kSkatSuitGame, kKaro, 0, 18, 16},
  };
  for (const ChoiceCase& c : cases) {
    const Choice got = Choose(c.cards, c.code);
    EXPECT_EQ(got.flags, c.flags) << c.name;
    if (c.flags != 0) {
      EXPECT_EQ(got.trumpSuit, c.trumpSuit) << c.name;
    }
    EXPECT_EQ(got.minimumOnly, c.minimumOnly) << c.name;
    EXPECT_EQ(got.bidLimit, c.bidLimit) << c.name;
    EXPECT_EQ(got.quality, c.quality) << c.name;
  }
  // The choice leaves its mark and the five classes it found.
  Choose("XB HB XA XT XK X9 X8 X7 HA K7", 2);
  EXPECT_EQ(Block(1).row[kSkatRowEvaluated], 1);
  EXPECT_EQ(Block(1).row[kSkatRowDeclarer], 0);
  EXPECT_EQ(Block(1).row[kSkatRowResults + kKreuz], 16);
  EXPECT_EQ(Block(1).row[kSkatRowResults + 4], 0);
  EXPECT_EQ(SkatHandText(Block(1)), "K7 HA X7 X8 X9 XK XT XA HB XB");
}

TEST_F(SkatGameChoiceTest, AGrandOfAGoodClassComesFirst) {
  engine.fixed = true;
  engine.estimates.probableTrumps = 2;
  engine.estimates.sure[0] = 2;
  engine.estimates.sure[1] = 2;
  engine.estimates.sure[2] = 1;
  const Choice got = Choose("XB PB HB KA KT K9 HA HT PA X7", 2);
  EXPECT_EQ(got.flags, kSkatGrand);
  EXPECT_EQ(got.trumpSuit, kNoTrumpSuit);
  EXPECT_EQ(got.bidLimit, 96);  // Grand with 3
  EXPECT_EQ(Block(1).row[kSkatRowResults + kKaro], 24);
  EXPECT_EQ(SkatHandText(Block(1)), "K9 KT KA HT HA PA X7 HB PB XB");
}

// An engine whose Grand evaluation answers class 32.
class WeakGrandEngine : public TestSkatEngine {
 public:
  std::int16_t EvaluateGrand(std::int16_t, EngineSeatBlock& hand, bool, bool, std::int16_t& minimumOnly) override {
    minimumOnly = 0;
    hand.SetKind({kNoTrumpSuit, kSkatGrand});
    return 32;
  }
};

TEST_F(SkatGameChoiceTest, AGrandOfClass32IsNeverChosen) {
  WeakGrandEngine weak;
  weak.BindSettings(&settings);
  weak.NewGame(false);
  EngineSeatBlock& block = weak.image.seats[1];
  const auto cards = SkatCards("XB KA KT KK KD K9 K8 H7 P7 X7");
  for (int p = 0; p < 10; ++p) block.hand[p] = static_cast<std::uint8_t>(cards[p]);
  weak.ComputeRankMasks(block);
  block.row[kRowStrength] = 2;
  std::int16_t minimum = 0;
  EXPECT_EQ(weak.ChooseGame(1, block, false, false, true, minimum, 17, true), kSkatSuitGame);
  EXPECT_EQ(block.Kind().trumpSuit, kKaro);
  for (int p = 0; p < 10; ++p) block.hand[p + 1] = 0;
  block.hand[0] = static_cast<std::uint8_t>(SkatCard("X7"));
  EXPECT_EQ(weak.ChooseGame(1, block, false, false, true, minimum, 17, true), 0);
}

TEST_F(SkatGameChoiceTest, TheBidLimitsTheSuitsThatCanStillReachIt) {
  // Karo with 1 (m = 2) is the only game of the hand.
  const char* hand = "XB KA KT KK KD K9 K8 H7 P7 X7";
  const struct {
    std::int16_t bid;
    std::int16_t flags;
  } cases[] = {{18, kSkatSuitGame}, {20, 0}, {24, 0}, {25, kSkatSuitGame}};
  for (const auto& c : cases) EXPECT_EQ(Choose(hand, 2, true, c.bid).flags, c.flags) << "bid " << c.bid;
}

TEST_F(SkatGameChoiceTest, AMinimumOnlySuitBidsOnKaro) {
  // Four trumps in every suit and a strong hand: with Ramsch on each suit is worth bidding to 18; the tie
  // rule keeps the Kreuz, and without the Skat the game to bid on is Karo.
  engine.fixedPlainSuits = true;
  const Choice got = Choose("XB PB KA KT HA HT PA P7 X7 X8", 2);
  EXPECT_EQ(got.flags, kSkatSuitGame);
  EXPECT_EQ(got.trumpSuit, kKaro);
  EXPECT_EQ(got.minimumOnly, 1);
  EXPECT_EQ(got.bidLimit, 18);
  EXPECT_EQ(Block(1).row[kSkatRowResults + kKreuz], 32);
  EXPECT_EQ(Block(1).row[kSkatRowResults + kPik], 0);
}

TEST_F(SkatGameChoiceTest, AStrongHandWithoutAGameBids18OnKaro) {
  settings.skatRamsch = 0;
  Choice got = Choose("XB PB KA KT H7 H8 P7 P8 X7 X8", 2);
  EXPECT_EQ(got.flags, 0);
  EXPECT_EQ(got.trumpSuit, kKaro);
  EXPECT_EQ(Block(1).Kind().flags, kSkatSuitGame);
  EXPECT_EQ(got.minimumOnly, 1);
  EXPECT_EQ(got.bidLimit, 18);

  got = Choose("XB PB K9 KT H7 H8 P7 P8 X7 X8", 2);  // no As-10 doubleton: 2.5 tricks
  EXPECT_EQ(got.flags, 0);
  EXPECT_EQ(got.minimumOnly, 0);
  EXPECT_EQ(got.bidLimit, 0);
}

TEST_F(SkatGameChoiceTest, WithTheSkatACarefulSeatRetriesLighterStyles) {
  // Six Herz without Bube, an As and no 10: only the light column plays it.
  const char* twelve = "H7 H8 H9 HD HK HA K7 K8 P7 P8 X7 X8";
  Choice got = Choose(twelve, 4);
  EXPECT_EQ(got.flags, kSkatSuitGame);
  EXPECT_EQ(got.trumpSuit, kHerz);
  EXPECT_EQ(Block(1).row[kRowStrength], 4);
  got = Choose(twelve, 4, false, 17, false);
  EXPECT_EQ(got.flags, 0);
  EXPECT_EQ(Block(1).row[kRowStrength], 4);
  EXPECT_EQ(got.minimumOnly, 0);  // with the Skat no 18 is offered
}

TEST_F(SkatGameChoiceTest, TopTrumpStepsAndTrickEstimate) {
  const struct {
    const char* cards;
    std::int16_t steps;
    float tricks;
  } cases[] = {
      {"XB PB HB KB HA HT HK P9 P8 X7", 5, 5.0f + 2.5f},
      {"H7 H8 H9 HA K7 K8 P7 P8 X7 X8", 5, 1.0f},  // without four; an As over 7, 8, 9 brings one
      {"XB PB KB HA HK H9 PT KA KT X7", 3, 3.6f + 1.1f + 0.5f + 2.0f},
      {"PB HB KA KT KK KD HA PT PD PK", 2, 2.0f + 2.5f + 1.0f + 1.0f},
      {"XB HA HT HK HD H9 K7 P7 X7 X8", 2, 1.0f + 2.5f},
  };
  for (const auto& c : cases) {
    Game(kSkatGrand);
    Deal(0, c.cards);
    EXPECT_EQ(engine.CountTopTrumpSteps(Block(0)), c.steps) << c.cards;
    EXPECT_FLOAT_EQ(engine.EstimateTricks(Block(0)), c.tricks) << c.cards;
  }
}

}  // namespace
