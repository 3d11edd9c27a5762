// Whole suit games and Grands with the main engine at every seat, from seeded deals and every playing
// style: each call of the card choice plays exactly one card, the seat held it and the Skat rules allow
// it (checked here by the rules, not by the engine), and the trick points add up to the cards taken.
#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "players/skat/tests/skat_fixture.h"

namespace {

// The Skat rules for the check: the Buben are trumps in suit game and Grand, and the trump suit's cards
// in a suit game.
bool IsTrumpIn(std::int16_t card, const GameKindRecord& kind) {
  if (RankOf(card) == kRankBube) return true;
  return IsSkatSuitGame(kind.flags) && SuitOf(card) == kind.trumpSuit;
}
int ClassIn(std::int16_t card, const GameKindRecord& kind) {
  return IsTrumpIn(card, kind) ? kTrumpClass : SuitOf(card);
}

// Skat's order within a class for the trick winner: Buben Kreuz to Karo above the trump suit's As, 10,
// König, Dame, 9, 8, 7; plain suits As, 10, König, Dame, 9, 8, 7.
int Strength(std::int16_t card, const GameKindRecord& kind) {
  if (RankOf(card) == kRankBube) return 100 + SuitOf(card);
  static constexpr int kOrder[8] = {7, 1, 2, 3, 0, 4, 5, 6};  // by rank index: As .. 10
  return kOrder[RankOf(card)] + (IsTrumpIn(card, kind) ? 50 : 0);
}

struct Deal {
  std::array<std::vector<std::int16_t>, 3> hands;
  std::array<std::int16_t, 2> skat{};
};

Deal Shuffle(std::mt19937& random) {
  std::vector<std::int16_t> deck;
  for (std::int16_t card = 1; card <= 32; ++card) deck.push_back(card);
  std::shuffle(deck.begin(), deck.end(), random);
  Deal deal;
  for (int s = 0; s < 3; ++s) deal.hands[s].assign(deck.begin() + 10 * s, deck.begin() + 10 * s + 10);
  deal.skat = {deck[30], deck[31]};
  return deal;
}

class SkatRolePlayGamesTest : public ::testing::Test {
 protected:
  SkatRolePlayGamesTest() {
    settings.skatGrandValue24 = 1;
    engine.BindSettings(&settings);
  }

  // Plays a whole game; a failure names the deal, the trick and the seat.
  void PlayGame(const Deal& deal, GameKindRecord kind, std::int16_t declarer, std::array<std::int16_t, 3> styles,
                const std::string& name) {
    engine.NewGame(false);
    for (std::int16_t s = 0; s < 3; ++s) {
      EngineSeatBlock& block = engine.image.seats[s];
      for (int p = 0; p < kHandPlaces; ++p) block.hand[p] = p < 10 ? static_cast<std::uint8_t>(deal.hands[s][p]) : 0;
      block.row[kRowStrength] = styles[s];
      block.row[kRowComputerPlayed] = 1;
    }
    engine.image.trickLeader = 0;
    engine.image.play.trickNumber = 1;
    engine.skat.skatPoints = static_cast<std::int16_t>(CardPointsOf(deal.skat[0]) + CardPointsOf(deal.skat[1]));
    engine.skat.currentBid = 18;
    engine.BeginSkatGame(kind, declarer, deal.skat[0], deal.skat[1]);

    int taken = 0;
    for (int trick = 1; trick <= 10; ++trick) {
      const std::int16_t leader = engine.image.trickLeader;
      std::int16_t ledClass = -1;
      std::int16_t seat = leader;
      for (int i = 0; i < 3; ++i, seat = engine.NextSeat(seat)) {
        SCOPED_TRACE(name + " trick " + std::to_string(trick) + " seat " + std::to_string(seat) + " hand " +
                     SkatHandText(engine.image.seats[seat]));
        std::vector<std::int16_t> before;
        for (std::uint8_t card : engine.image.seats[seat].hand)
          if (card != 0) before.push_back(card);
        engine.BeginSeatTurn(seat);
        bool claim = false;
        engine.ChooseAndPlayCard(seat, claim);
        const std::int16_t card = engine.image.play.trickCards[seat];
        ASSERT_TRUE(IsCard(card)) << "no card";
        ASSERT_NE(std::find(before.begin(), before.end(), card), before.end()) << SkatCardName(card) << " not held";
        if (i == 0) {
          ledClass = static_cast<std::int16_t>(ClassIn(card, kind));
        } else {
          const bool canFollow = std::any_of(before.begin(), before.end(),
                                             [&](std::int16_t held) { return ClassIn(held, kind) == ledClass; });
          ASSERT_TRUE(!canFollow || ClassIn(card, kind) == ledClass) << SkatCardName(card) << " does not follow";
        }
        ASSERT_EQ(engine.image.seats[seat].row[kRowClassCounts + kTrumpClass] +
                      engine.image.seats[seat].row[kRowClassCounts + kKaro] +
                      engine.image.seats[seat].row[kRowClassCounts + kHerz] +
                      engine.image.seats[seat].row[kRowClassCounts + kPik] +
                      engine.image.seats[seat].row[kRowClassCounts + kKreuz],
                  10 - trick);
      }
      // The trick goes to the highest trump, else to the highest card of the led suit.
      std::int16_t winner = leader;
      for (std::int16_t s = 0; s < 3; ++s) {
        const std::int16_t card = engine.image.play.trickCards[s];
        const std::int16_t best = engine.image.play.trickCards[winner];
        const int cardClass = ClassIn(card, kind);
        const bool beats =
            cardClass == ClassIn(best, kind) ? Strength(card, kind) > Strength(best, kind) : cardClass == kTrumpClass;
        if (s != winner && beats) winner = s;
      }
      for (std::int16_t card : engine.image.play.trickCards) taken += CardPointsOf(card);
      bool ignored = false;
      engine.CompleteTrick(ignored);
      ASSERT_EQ(engine.image.trickLeader, winner) << name << " trick " << trick;
      for (std::int16_t& card : engine.image.play.trickCards) card = kNoCard;
    }
    const auto& points = engine.image.play.pointsTaken;
    EXPECT_EQ(points[0] + points[1] + points[2], taken) << name;
    EXPECT_EQ(taken + engine.skat.skatPoints, 120) << name;
  }

  SettingsImage settings{};
  TestSkatEngine engine;
};

TEST_F(SkatRolePlayGamesTest, EverySeatPlaysOneLegalCardInSeededSuitGamesAndGrands) {
  std::mt19937 random(16);
  // The playing styles reach the rules for seats above 5, 10 and 15 (code 20 of the table plays 12).
  const std::array<std::int16_t, 3> styleSets[] = {{12, 12, 12}, {2, 7, 17}, {17, 22, 12}, {20, 16, 6}};
  for (int game = 0; game < 400; ++game) {
    const Deal deal = Shuffle(random);
    const auto declarer = static_cast<std::int16_t>(game % 3);
    const int kindIndex = (game / 3) % 5;
    const GameKindRecord kind =
        kindIndex == 4 ? GameKindRecord{kNoTrumpSuit, kSkatGrand} : GameKindRecord{kindIndex, kSkatSuitGame};
    PlayGame(deal, kind, declarer, styleSets[game % 4], "game " + std::to_string(game));
    if (HasFatalFailure()) return;
  }
}

}  // namespace
