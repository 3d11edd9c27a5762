// A seeded soak of the V4 common levels: four-player deals in which, at every turn, the V4 moves and
// decisions are asked in trial mode before a random legal card is played. After every trial and every card
// the engine must still be sound: a trial changes nothing but the seat's place in the trick and notes a card
// of the seat's hand, no seat is marked void in a class it holds, every derived count lies within its
// class, and the engine's hands are the hands the deal gave minus the cards played.
//
// CTest plays a few hundred deals; V4_SOAK_DEALS sets another number (the long run plays 100,000).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "builds/v4/v4_levels.h"
#include "engine/four_player_engine.h"
#include "engine/tests/engine_fixture.h"
#include "tests/support/fake_services.h"

namespace {

using SoakEngine = V4Levels<FourPlayerEngine>;

// An unset variable, text that atoi reads as 0 and a negative number all fall back to 300 deals.
int SoakDeals() {
  const char* text = std::getenv("V4_SOAK_DEALS");
  return text != nullptr && std::atoi(text) > 0 ? std::atoi(text) : 300;
}

// Gives 0 to n - 1, so n must be above zero. Deck order, strengths, first leader and played cards
// all draw from this one seeded source, which lets a reported deal be repeated.
int Random(int n) { return TestServices().RandomNumber() % n; }

// Plays deals on one engine kept for the whole run. hands_ is a second record of the cards, filled
// from the deck and never from the engine, so that the engine's hands can be held against it.
class Soak {
 public:
  Soak() {
    engine.Init();
    engine.BindRules(rules.Record());
  }

  // Deals a normal game of 48 cards and plays it out; false at the first broken check.
  bool PlayDeal(int deal) {
    deal_ = deal;
    std::vector<std::int16_t> deck;
    // Two copies of the 24 cards that are As or have a rank from kRankNine up make the 48 cards,
    // four hands of 12.
    for (int copy = 0; copy < 2; ++copy)
      for (std::int16_t card = 1; card <= 32; ++card)
        if (RankOf(card) == kRankAce || RankOf(card) >= kRankNine) deck.push_back(card);
    // Shuffles from the back: place 47 swaps with one of 0 to 47, place 46 with one of 0 to 46. A
    // card may stay where it is, otherwise some orders could never come up.
    for (int i = static_cast<int>(deck.size()) - 1; i > 0; --i) std::swap(deck[i], deck[Random(i + 1)]);

    engine.NewGame(false);
    engine.image.gameKind = GameKindRecord{kKaro, kKindNormal};
    engine.image.declarerSeat = -1;
    engine.image.trickLeader = static_cast<std::int16_t>(Random(4));
    engine.image.play.trickNumber = 1;
    for (int seat = 0; seat < kMaxSeats; ++seat) {
      EngineSeatBlock& block = engine.image.seats[seat];
      // Seat 2 gets deck places 24 to 35. The slice is a fixed 12 cards, so it agrees with hands_
      // below only while kHandPlaces is 12.
      for (int p = 0; p < kHandPlaces; ++p) block.hand[p] = static_cast<std::uint8_t>(deck[seat * 12 + p]);
      // Strengths from 1 to 20 let weak and strong seats meet at one table, so rules that depend
      // on strength are asked both ways.
      block.row[kRowStrength] = static_cast<std::int16_t>(1 + Random(20));
      block.row[kRowComputerPlayed] = 1;
      engine.ComputeRankMasks(block);
      engine.SortAndCountHand(block, kHandPlaces, kKaro, kKindNormal, static_cast<std::int16_t>(seat));
      hands_[seat].assign(deck.begin() + seat * 12, deck.begin() + seat * 12 + 12);
    }
    // Twelve tricks of four turns use up all 48 cards. The leader is read from the image again for
    // each trick, after CloseTrick has run for the one before.
    for (int trick = 0; trick < 12; ++trick) {
      std::int16_t seat = engine.image.trickLeader;
      for (int k = 0; k < kMaxSeats; ++k) {
        if (!Turn(seat)) return false;
        seat = engine.NextSeat(seat);
      }
      CloseTrick(engine);
    }
    return true;
  }

  std::string failure;
  // Shows that the trials did something: a run in which no move ever chose a card would pass all
  // the other checks.
  long notedCards = 0;  // trials that chose a card

 private:
  bool Fail(const std::string& what) {
    failure = "deal " + std::to_string(deal_) + ": " + what;
    return false;
  }

  // One turn: analyse the position, ask every move as a trial and compare the engine with its
  // state before, then play a random legal card for real and check the hands and counts.
  bool Turn(std::int16_t seat) {
    engine.image.play.seatToMove = seat;
    // The analysis runs before the copy of the image is taken, so what it writes does not count as
    // a change made by a trial.
    engine.AnalysePosition(seat);
    const std::int16_t w = engine.WinningCardOfTrick();
    const std::int16_t wClass = IsCard(w) ? engine.CardClass(w) : kTrumpClass;
    const std::int16_t s = seat;
    std::vector<std::function<bool()>> asks = {
        [&] { return engine.PlayTrumpLead(s); },
        [&] { return engine.PlayEarlyHighTrump(s); },
        [&] { return engine.PlayTopValueTrump(s, true); },
        [&] { return engine.PlayTopValueTrump(s, false); },
        [&] { return engine.PlayLastTrumps(s); },
        [&] { return engine.LeadFromSingletonSuit(s, true); },
        [&] { return engine.LeadFromSingletonSuit(s, false); },
        [&] { return engine.DiscardLowestCard(s); },
        [&] { return engine.ChooseDiscardSuit(s, true); },
        [&] { return engine.ChooseDiscardSuit(s, false); },
        [&] { return engine.DiscardPointsToReachTarget(s); },
        [&] { return engine.LeadSuitLikelyToGoRound(); },
    };
    for (std::int16_t c = 0; c < kClassCount; ++c) {
      // c is captured by value because the asks run after this loop has ended; the other captures
      // are locals of Turn, which outlive them.
      asks.push_back([&, c] { return engine.PlayHighestOfClass(s, c); });
      asks.push_back([&, c] { return engine.PlayLowestOfClass(s, c); });
    }
    for (std::int16_t rank : {kRankBube, kRankDame, kRankKoenig, kRankTen, kRankAce})
      for (bool flag : {false, true}) asks.push_back([&, rank, flag] { return engine.DiscardCardOfRank(s, rank, flag); });
    if (IsCard(w)) {
      asks.push_back([&] { return engine.TakeTrickSensibly(s, w); });
      asks.push_back([&] { return engine.TryToTakeTrick(s, wClass, w); });
      asks.push_back([&] { return engine.TrumpTrick(s, w, false); });
      asks.push_back([&] { return engine.TrumpTrick(s, w, true); });
      asks.push_back([&] { return engine.TakeWithTrumpOverSmallTrumps(s, w); });
      asks.push_back([&] { return engine.ChooseFollowCard(s, w); });
      // These are decisions, not moves. The call still runs in full, and its answer is dropped;
      // only its effect on the engine is of interest.
      asks.push_back([&] { return engine.ShouldTakeTrick(w, false) && false; });
      asks.push_back([&] { return engine.ShouldTakeTrick(w, true) && false; });
      asks.push_back([&] { return engine.FollowDecision(w) && false; });
    }

    // The copy is taken once and serves all trials of the turn, since each of them has to leave
    // the image exactly as it was.
    static EngineImage before;
    before = engine.image;
    const MoveLog logBefore = *engine.SeatMoveLog(seat);
    for (std::size_t i = 0; i < asks.size(); ++i) {
      engine.BeginTrial();
      asks[i]();
      // Read before EndTrial, because afterwards the seat's place in the trick must be empty again
      // for the comparison below to hold.
      const std::int16_t noted = engine.image.play.trickCards[seat];
      engine.EndTrial(seat);
      notedCards += noted != 0 ? 1 : 0;
      if (noted != 0 && std::find(hands_[seat].begin(), hands_[seat].end(), noted) == hands_[seat].end())
        return Fail("trial " + std::to_string(i) + " noted " + CardName(noted) + ", not held by seat " +
                    std::to_string(seat));
      if (std::memcmp(&before, &engine.image, sizeof(EngineImage)) != 0 ||
          std::memcmp(&logBefore, engine.SeatMoveLog(seat), sizeof(MoveLog)) != 0)
        return Fail("trial " + std::to_string(i) + " changed the engine");
    }

    // A random legal card, booked as a card the engine did not choose.
    std::vector<std::int16_t> legal;
    // A card held twice is entered once, so both copies together have the same chance as a single
    // card.
    for (std::int16_t card : hands_[seat])
      if (engine.IsLegalCard(seat, card) == 1 && std::find(legal.begin(), legal.end(), card) == legal.end())
        legal.push_back(card);
    // Must come before the draw: Random(0) would divide by zero.
    if (legal.empty()) return Fail("no legal card for seat " + std::to_string(seat));
    const std::int16_t card = legal[Random(static_cast<int>(legal.size()))];
    engine.PlayCard(seat, card, kReasonHumanCard);
    // Removes one copy only; a second copy of the same card stays in the hand.
    hands_[seat].erase(std::find(hands_[seat].begin(), hands_[seat].end(), card));
    return Check();
  }

  // Runs after every real card, for all four seats and not just the one that played, because a
  // card can also change what is derived about the others.
  bool Check() {
    for (int seat = 0; seat < kMaxSeats; ++seat) {
      const EngineSeatBlock& block = engine.image.seats[seat];
      std::vector<std::int16_t> held;
      for (std::uint8_t place : block.hand)
        if (place != 0) held.push_back(place);
      // Both lists are sorted copies, so the order of the engine's hand does not matter, while a
      // missing or doubled card does.
      std::vector<std::int16_t> dealt = hands_[seat];
      std::sort(held.begin(), held.end());
      std::sort(dealt.begin(), dealt.end());
      if (held != dealt) return Fail("the engine's hand of seat " + std::to_string(seat) + " is not the deal's");
      for (int c = 0; c < kClassCount; ++c) {
        // Only 100, a certain void, contradicts a held card; a likelihood of 99 would pass.
        if (engine.image.knowledge[seat].voidLikelihood[c] == 100 && block.row[kRowClassCounts + c] > 0)
          return Fail("seat " + std::to_string(seat) + " marked void in class " + std::to_string(c) + " it holds");
        const SeatPlaceRecord& record = engine.image.seatPlaces[seat];
        const int size = engine.ClassSize(static_cast<std::int16_t>(c), kKaro, kKindNormal);
        // -1 is allowed as the mark of a count that is not known; otherwise a count runs from 0 to
        // the size of the class.
        for (std::int16_t count : {record.exactCounts[c], record.lowCounts[c], record.highCounts[c]})
          if (count < -1 || count > size)
            return Fail("seat " + std::to_string(seat) + " count " + std::to_string(count) + " of class " +
                        std::to_string(c));
      }
    }
    return true;
  }

  TestRules rules;
  SoakEngine engine;
  std::array<std::vector<std::int16_t>, kMaxSeats> hands_;
  int deal_ = 0;
};

TEST(V4Soak, RandomDealsKeepTheEngineSound) {
  // Seeded before the first draw, so each run with the same number of deals plays the same ones.
  TestServices().SeedRandom(4);
  Soak soak;
  const int deals = SoakDeals();
  for (int deal = 0; deal < deals; ++deal)
    ASSERT_TRUE(soak.PlayDeal(deal)) << soak.failure;
  // Asks for more than one chosen card per deal on average: 300 deals need at least 301.
  EXPECT_GT(soak.notedCards, deals) << "the trials chose hardly a card";
}

}  // namespace
