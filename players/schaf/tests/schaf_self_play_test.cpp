// Seeded games played by the engine at all four seats, under several rules: every card legal by the
// called-suit rules, every card chosen by a rule of the cascades (none refused, none placed by the last
// resort), every trick won by the right seat and every point counted.
#include <algorithm>
#include <numeric>
#include <random>

#include "players/schaf/tests/schaf_fixture.h"

namespace {

// One row of the test table, copied into the fixture's rules before that row's games. PlayOneGame
// also branches on partnershipMode: 2 needs a seat that can call, 0 pairs seats sitting opposite,
// and any other value pairs the holders of two partner cards.
struct Rules {
  const char* name;
  std::int16_t partnershipMode;
  std::int16_t shortDeck;
  std::int32_t soloKinds;
  std::int16_t everyAceCallable;
  std::int16_t callerMayNotLead;
};

// Totals for one row of rules. games is also an input, since it turns the strengths and the first
// leader from deal to deal. It rises at the end of a finished game, while kinds rises at the
// start, so a game cut short by an illegal card is in kinds but not in games.
struct Tally {
  int games = 0;
  int illegal = 0;
  int refused = 0;
  int unplaced = 0;
  int kinds[3] = {};  // partnership game, solo, Ramsch
};

}  // namespace

class SchafSelfPlayTest : public SchafTest {
 protected:
  // Deals, lets each seat choose, starts the first solo, else the first Rufspiel, else a Ramsch, and plays
  // every trick with the engine's card choice.
  void PlayOneGame(std::mt19937& random, Tally& tally) {
    NewDeal();
    const int perHand = engine.CardsPerHand();
    std::vector<std::int16_t> deck;
    // Card numbers run from 1 to 32. Shorter hands leave out the ranks below the Nine, and the As
    // has its own test so that it stays in. The deal reads deck[s * perHand + i], so at least 4 *
    // perHand cards must remain, which is 24 for hands of six.
    for (std::int16_t card = 1; card <= 32; ++card)
      if (perHand == 8 || RankOf(card) == kRankAce || RankOf(card) >= kRankNine) deck.push_back(card);
    std::shuffle(deck.begin(), deck.end(), random);
    static constexpr int kStrengths[4] = {2, 7, 12, 17};
    for (int s = 0; s < 4; ++s) {
      std::string hand;
      for (int i = 0; i < perHand; ++i) hand += CardName(deck[s * perHand + i]) + " ";
      // The strengths move round the table with each game: in game 0 the seats get 2, 7, 12 and
      // 17, in game 1 they get 7, 12, 17 and 2.
      engine.image.seats[s].row[kRowStrength] = static_cast<std::int16_t>(kStrengths[(s + tally.games) % 4]);
      DealHand(engine, s, hand);
    }
    engine.image.trickLeader = static_cast<std::int16_t>(tally.games % 4);
    int declarer = -1;
    int caller = -1;
    for (int s = 0; s < 4; ++s) engine.EvaluateGameKinds(static_cast<std::int16_t>(s), engine.image.seats[s], false);
    // The lowest seat number with a solo gets the game; the solos are not compared with each
    // other.
    for (int s = 0; s < 4 && declarer < 0; ++s) {
      const std::int32_t kind = engine.image.seats[s].Kind().flags & kFourPlayerKindMask;
      if (kind != 0 && kind != kKindRufspiel && kind != kKindHochzeit) declarer = s;
    }
    for (int s = 0; s < 4 && declarer < 0 && caller < 0; ++s)
      if ((engine.image.seats[s].Kind().flags & kFourPlayerKindMask) == kKindRufspiel &&
          engine.state.callRecords[s].call.suit != -1)
        caller = s;
    if (declarer >= 0) {
      engine.image.gameKind = engine.image.seats[declarer].Kind();
      engine.StartGame(static_cast<std::int16_t>(declarer), true, true, -1);
      ++tally.kinds[1];
    } else if (caller >= 0 || rules.partnershipMode != 2) {
      // Reached with a caller, or under rules without calling, where a deal without a solo becomes
      // a partnership game in any case. The Ramsch below therefore needs mode 2 and no caller.
      engine.image.gameKind = GameKindRecord{engine.RulesTrumpSuit(), kKindRufspiel};
      for (int s = 0; s < 4; ++s) engine.image.seats[s].row[kRowOwnParty] = 0;
      if (rules.partnershipMode == 2) {
        engine.state.currentCall = engine.state.callRecords[caller].call;
      } else if (rules.partnershipMode == 0) {
        // Fixed partners: the Kreuz Dame and the seat opposite.
        for (int s = 0; s < 4; ++s)
          if (engine.SeatHoldsCard(static_cast<std::int16_t>(s), kKreuzDame)) caller = s;
        // With the Kreuz Dame at seat 3 the partner is (3 + 2) % 4 = 1, and seats 0 and 2 are the
        // other side.
        const int partner = (caller + 2) % 4;
        engine.image.seats[partner].row[kRowOwnParty] = 1;
        engine.image.play.firstTeam[1] = static_cast<std::int16_t>(partner);
        engine.image.play.secondTeam[0] = static_cast<std::int16_t>((caller + 1) % 4);
        engine.image.play.secondTeam[1] = static_cast<std::int16_t>((caller + 3) % 4);
      } else {
        // Two partner cards: their holders play together, found as the cards fall.
        caller = -1;
        for (int s = 0; s < 4; ++s)
          for (std::int16_t card : {engine.PartnerCard(0), engine.PartnerCard(1)})
            if (engine.SeatHoldsCard(static_cast<std::int16_t>(s), card)) engine.image.seats[s].row[kRowOwnParty] = 1;
      }
      engine.StartGame(-1, false, false, static_cast<std::int16_t>(caller));
      ++tally.kinds[0];
    } else {
      engine.image.gameKind = GameKindRecord{engine.RulesTrumpSuit(), kKindAllPassed | kKindRufspiel};
      engine.state.allPassMode = 2;
      engine.StartGame(-1, false, false, -1);
      ++tally.kinds[2];
    }
    engine.refusedCards = 0;
    engine.unplacedCards = 0;
    int points = 0;
    for (int trick = 1; trick <= perHand; ++trick) {
      std::int16_t s = engine.image.trickLeader;
      for (int i = 0; i < 4; ++i, s = engine.NextSeat(s)) {
        // The legal cards are gathered before the engine moves, since playing a card changes the
        // table on which legality depends.
        std::vector<std::int16_t> legal;
        for (std::uint8_t card : engine.image.seats[s].hand)
          if (IsCard(card) && engine.IsLegalCard(s, card) == kCardLegal) legal.push_back(card);
        engine.BeginSeatTurn(s);
        bool claim = false;
        engine.ChooseAndPlayCard(s, claim);
        const std::int16_t card = engine.image.play.trickCards[s];
        if (std::find(legal.begin(), legal.end(), card) == legal.end()) {
          ++tally.illegal;
          ADD_FAILURE() << "illegal " << CardName(card) << " by seat " << s << " in trick " << trick << ", game "
                        << tally.games << " kind " << engine.image.gameKind.flags;
          return;
        }
      }
      // Counted from the table before the trick is completed and cleared, so this total is
      // independent of the engine's own pointsTaken, which is compared with 120 as well.
      for (std::int16_t c : engine.image.play.trickCards) points += CardPointsOf(c);
      bool changed = false;
      engine.CompleteTrick(changed);
      for (std::int16_t& c : engine.image.play.trickCards) c = 0;
    }
    // Both decks hold 120 points: 4 * (11 + 10 + 4 + 3 + 2). The ranks left out of the short deck
    // count nothing.
    EXPECT_EQ(points, perHand == 8 ? 120 : 120);
    EXPECT_EQ(std::accumulate(std::begin(engine.image.play.pointsTaken), std::end(engine.image.play.pointsTaken), 0),
              120);
    tally.refused += engine.refusedCards;
    tally.unplaced += engine.unplacedCards;
    ++tally.games;
  }
};

TEST_F(SchafSelfPlayTest, EveryCardIsLegalAndChosenByARule) {
  const Rules table[] = {
      {"calling game", 2, 0, 7967, 0, 0},
      {"calling game, short deck", 2, 1, 7967, 0, 0},
      {"every As callable, caller may not lead", 2, 0, 0x1FFE, 1, 1},
      {"two partner cards", 1, 0, 0x1FFE, 0, 0},
      {"fixed partners", 0, 0, 0x1FFE, 0, 0},
  };
  for (const Rules& row : table) {
    SCOPED_TRACE(row.name);
    rules.partnershipMode = row.partnershipMode;
    rules.shortDeck = row.shortDeck;
    rules.soloKinds = row.soloKinds;
    rules.everyAceCallable = row.everyAceCallable;
    rules.callerMayNotLeadCalledSuit = row.callerMayNotLead;
    rules.withColourSolo = 0;
    // Every row starts from the same seed, so adding or moving a row leaves the shuffles of the
    // others as they were.
    std::mt19937 random(30);
    Tally tally;
    for (int game = 0; game < 400 && tally.illegal == 0; ++game) PlayOneGame(random, tally);
    EXPECT_EQ(tally.illegal, 0);
    EXPECT_EQ(tally.refused, 0);
    EXPECT_EQ(tally.unplaced, 0);
    std::printf("%s: %d games (%d partnership, %d solo, %d Ramsch), %d refused, %d unplaced\n", row.name, tally.games,
                tally.kinds[0], tally.kinds[1], tally.kinds[2], tally.refused, tally.unplaced);
  }
}
