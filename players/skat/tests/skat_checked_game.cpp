/*
 * Plays a dealt game from first to last trick with the engine choosing for all three seats, and
 * judges each step by an independent copy of the rules. The small helpers work out trump, class
 * and strength from the card and the game kind alone, without asking the engine. The play loop
 * compares the engine's cards, class counts, trick winners and points with them.
 */
#include "players/skat/tests/skat_checked_game.h"

#include <algorithm>

namespace {

bool IsNull(const GameKindRecord& kind) { return kind.flags == kSkatNull; }

// The Buben are trumps in every game but Null, and so is the trump suit of a suit game.
bool IsTrumpIn(std::int16_t card, const GameKindRecord& kind) {
  if (IsNull(kind)) return false;
  if (RankOf(card) == kRankBube) return true;
  return IsSkatSuitGame(kind.flags) && SuitOf(card) == kind.trumpSuit;
}

// Following is judged by this class, not by the printed suit: in a Herz game the Karo Bube follows
// a trump lead, not a Karo lead.
int ClassIn(std::int16_t card, const GameKindRecord& kind) {
  return IsTrumpIn(card, kind) ? kTrumpClass : SuitOf(card);
}

// The order within a class for the trick winner. Null: 7, 8, 9, 10, Bube, Dame, König, As. Otherwise the
// Buben Kreuz to Karo above the trump suit's As, 10, König, Dame, 9, 8, 7; plain suits As, 10, König,
// Dame, 9, 8, 7.
int Strength(std::int16_t card, const GameKindRecord& kind) {
  // Outside Null the ranges never meet: plain cards give 1 to 7, suit trumps 51 to 57 and Buben
  // 100 and up. The trump 10 is 6 + 50 = 56, below the As at 57. The Bube's 0 in the table is
  // never read, since Buben return earlier.
  if (IsNull(kind)) return NullOrder(card);
  if (RankOf(card) == kRankBube) return 100 + SuitOf(card);
  static constexpr int kOrder[8] = {7, 1, 2, 3, 0, 4, 5, 6};  // by rank index: As .. 10
  return kOrder[RankOf(card)] + (IsTrumpIn(card, kind) ? 50 : 0);
}

int ClassCountSum(const EngineSeatBlock& block) {
  int sum = 0;
  for (int cardClass = 0; cardClass < kClassCount; ++cardClass) sum += block.row[kRowClassCounts + cardClass];
  return sum;
}

}  // namespace

SkatTestDeal ShuffleSkatDeal(std::mt19937& random) {
  std::vector<std::int16_t> deck;
  for (std::int16_t card = 1; card <= 32; ++card) deck.push_back(card);
  std::shuffle(deck.begin(), deck.end(), random);
  SkatTestDeal deal;
  // Seat 1, for example, gets deck places 10 to 19; places 30 and 31 remain for the Skat.
  for (int s = 0; s < 3; ++s) deal.hands[s].assign(deck.begin() + 10 * s, deck.begin() + 10 * s + 10);
  deal.skat = {deck[30], deck[31]};
  return deal;
}

void PlayCheckedSkatGame(TestSkatEngine& engine, const SkatTestDeal& deal, const CheckedSkatGame& game) {
  const GameKindRecord& kind = game.kind;
  const std::string& name = game.name;
  engine.NewGame(false);
  for (std::int16_t s = 0; s < 3; ++s) {
    EngineSeatBlock& block = engine.image.seats[s];
    // The two places beyond the ten cards are set to 0, the empty place.
    for (int p = 0; p < kHandPlaces; ++p) block.hand[p] = p < 10 ? static_cast<std::uint8_t>(deal.hands[s][p]) : 0;
    block.row[kRowStrength] = game.styles[s];
    block.row[kRowComputerPlayed] = 1;
  }
  engine.image.trickLeader = game.leader;
  engine.image.play.trickNumber = 1;
  engine.skat.skatPoints = static_cast<std::int16_t>(CardPointsOf(deal.skat[0]) + CardPointsOf(deal.skat[1]));
  if (game.bid >= 0) engine.skat.currentBid = game.bid;
  engine.BeginSkatGame(kind, game.declarer, deal.skat[0], deal.skat[1]);

  int taken = 0;
  for (int trick = 1; trick <= 10; ++trick) {
    const std::int16_t leader = engine.image.trickLeader;
    std::int16_t seat = leader;
    for (int i = 0; i < 3; ++i, seat = engine.NextSeat(seat)) {
      SCOPED_TRACE(name + " trick " + std::to_string(trick) + " seat " + std::to_string(seat) + " hand " +
                   SkatHandText(engine.image.seats[seat]));
      // Copied before the move, because playing takes the card out of the hand and the checks
      // below need what the seat held.
      std::vector<std::int16_t> before;
      for (std::uint8_t card : engine.image.seats[seat].hand)
        if (card != 0) before.push_back(card);
      ASSERT_EQ(static_cast<int>(before.size()), 11 - trick);
      engine.BeginSeatTurn(seat);
      bool claim = false;
      engine.ChooseAndPlayCard(seat, claim);
      const std::int16_t card = engine.image.play.trickCards[seat];
      ASSERT_TRUE(IsCard(card)) << "no card";
      ASSERT_NE(std::find(before.begin(), before.end(), card), before.end()) << SkatCardName(card) << " not held";
      // Read after the move, so for the leader the led class is that of its own card and the
      // follow check holds.
      const int led = ClassIn(engine.image.play.trickCards[leader], kind);
      const bool canFollow =
          std::any_of(before.begin(), before.end(), [&](std::int16_t held) { return ClassIn(held, kind) == led; });
      ASSERT_TRUE(!canFollow || ClassIn(card, kind) == led) << SkatCardName(card) << " does not follow";
      // The class counts must shrink with the hand: 9 after a seat's first card, 0 after its last.
      ASSERT_EQ(ClassCountSum(engine.image.seats[seat]), 10 - trick);
    }
    // The trick goes to the highest trump, else to the highest card of the led class.
    std::int16_t winner = leader;
    // Seat order serves as well as playing order: the best card starts as the led one, so only its
    // class or a trump can replace it.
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
    // Emptied so that a card of this trick cannot pass for a move in the next.
    for (std::int16_t& card : engine.image.play.trickCards) card = kNoCard;
  }
  const auto& points = engine.image.play.pointsTaken;
  ASSERT_EQ(points[0] + points[1] + points[2], taken) << name;
  // Each suit holds 11 + 10 + 4 + 3 + 2 = 30 points, hence 120 with the Skat.
  ASSERT_EQ(taken + engine.skat.skatPoints, 120) << name;
}
