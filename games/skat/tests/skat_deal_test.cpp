/*
 * Runs whole deals and checks that the table, its record, the engine and the builds all hold the
 * same cards, and that dealer, counters and bid limits come out right. The fixture's Deal and
 * ScriptShuffle fix the cards, while other tests seed the generator and let the shuffle run. A
 * deck has ten places for each seat in turn and then two for the Skat. Each holder numbers or
 * sorts the cards in its own way, so hands are compared sorted or as sets. A new deal moves the
 * dealer on by one seat before the cards go out, and a replay does not.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "frame/random.h"
#include "games/skat/skat_table_controller.h"
#include "games/skat/tests/skat_play_fixture.h"
#include "players/skat/skat_engine.h"

using namespace skat_test;

namespace {

using SkatDeal = SkatPlayTest;

// Seat 0 holds seven Herz without a Bube; the Pik Bube lies in the Skat.
TEST_F(SkatDeal, TheDealPutsTenCardsToEachSeatAndTwoInTheSkat) {
  // The 2 is the dealer before the deal; the deal moves it on to (2 + 1) % 3 = 0, which makes seat
  // 1 forehand.
  Deal(kHerzDeal, 2);
  EXPECT_EQ(table.dealer, 0);
  EXPECT_EQ(table.gamesDealt, 1);
  EXPECT_EQ(table.currentBid, 17);
  EXPECT_EQ(table.gameUnderWay, 0);
  EXPECT_EQ(table.record->leader, 1);  // forehand
  EXPECT_EQ(table.nextLeader, -1);
  const auto deck = NaturalCards(kHerzDeal);
  for (std::int16_t seat = 0; seat < 3; ++seat) {
    SeatCards row{};
    table.GetSeatCards(row, seat);
    EXPECT_EQ(0, std::memcmp(row.data(), deck.data() + 10 * seat, 10)) << seat;
    // The record holds the same ten cards (trump-game order, sorted), the engine too.
    std::vector<std::uint8_t> held = HandOf(seat);
    std::vector<std::uint8_t> dealt(deck.begin() + 10 * seat, deck.begin() + 10 * seat + 10);
    std::sort(held.begin(), held.end());
    std::sort(dealt.begin(), dealt.end());
    EXPECT_EQ(held, dealt) << seat;
    int engineCards = 0;
    for (std::uint8_t card : table.engine->image.seats[seat].hand) engineCards += card != 0;
    EXPECT_EQ(engineCards, 10) << seat;
    // A hand has twelve places, two more than the ten cards dealt. The first two stay 0 as long as
    // the seat has not been given the Skat.
    EXPECT_EQ(table.record->seats[seat].cards[0], 0);
    EXPECT_EQ(table.record->seats[seat].cards[1], 0);
    // The builds got the same cards.
    std::multiset<std::uint8_t> inEngine, inBuild;
    // Empty places hold 0 and are skipped. Multisets leave the order of the places open but would
    // still show a card held twice.
    for (int p = 0; p < 12; ++p) {
      if (table.engine->image.seats[seat].hand[p] != 0) inEngine.insert(table.engine->image.seats[seat].hand[p]);
      const std::uint8_t built = table.v4Facade->Engine()->image.seats[seat].hand[p];
      if (built != 0) inBuild.insert(built);
    }
    EXPECT_EQ(inEngine, inBuild) << seat;
  }
  std::int16_t skat1 = 0, skat2 = 0;
  table.GetSkatCards(skat1, skat2);
  EXPECT_EQ(skat1, NaturalCard("PB"));
  EXPECT_EQ(skat2, NaturalCard("X7"));
  std::int16_t counts[4];
  table.GetCardsLeft(counts);
  EXPECT_EQ(counts[0], 10);
  EXPECT_EQ(counts[1], 10);
  EXPECT_EQ(counts[2], 12);
  EXPECT_EQ(counts[3], 10);
}

TEST_F(SkatDeal, AReplayDealsTheSameCardsWithTheSameDealer) {
  Deal(kHerzDeal, 1);
  const std::int16_t dealer = table.dealer;
  std::uint8_t first[32];
  std::memcpy(first, table.deck, 32);
  table.StartNewGame(true);
  EXPECT_EQ(table.dealer, dealer);
  EXPECT_EQ(0, std::memcmp(first, table.deck, 32));
  EXPECT_EQ(table.gamesDealt, 1);  // a replay counts only at a network table
  session.serverMode = 1;
  table.StartNewGame(true);
  EXPECT_EQ(table.gamesDealt, 2);
  EXPECT_EQ(0, std::memcmp(first, table.deck, 32));
}

TEST_F(SkatDeal, TheShuffleMakesSixHundredExchangesFromTheGenerator) {
  table.SetComputerSeats(false, false, false);
  services.random.Seed(4711);
  // A second generator with the same seed repeats the draws. Each exchange takes two numbers,
  // first i and then j, and their low five bits give a place from 0 to 31. Another order or number
  // of draws would give another deck.
  RandomGenerator expected(4711);
  std::uint8_t deck[32];
  for (int p = 0; p < 32; ++p) deck[p] = static_cast<std::uint8_t>(p + 1);
  for (int n = 0; n < 600; ++n) {
    const int i = expected.Next() & 31;
    const int j = expected.Next() & 31;
    std::swap(deck[i], deck[j]);
  }
  table.StartNewGame(false);
  EXPECT_EQ(0, std::memcmp(table.storedDeck, deck, 32));
  // A table without computer seats is never dealt again: no further number was drawn.
  EXPECT_EQ(services.random.Next(), expected.Next());
}

TEST_F(SkatDeal, ARedealIsDealtByTheSameDealerAndCountsOnce) {
  // Whatever the seats bid, a deal leaves the dealer one seat on and one more game dealt.
  for (std::uint32_t seed : {1u, 2u, 3u, 99u, 1234u}) {
    services.random.Seed(seed);
    const std::int16_t dealer = table.dealer;
    const std::int16_t dealt = table.gamesDealt;
    table.StartNewGame(false);
    EXPECT_EQ(table.dealer, (dealer + 1) % 3) << seed;
    EXPECT_EQ(table.gamesDealt, dealt + 1) << seed;
    // What is dealt is always what was shuffled last.
    EXPECT_EQ(0, std::memcmp(table.deck, table.storedDeck, 30)) << seed;
  }
}

TEST_F(SkatDeal, ADealNobodyBidsOnIsDealtAgainByTheSameDealer) {
  // Seats of a build that never bids: nobody would bid on any deal.
  delete table.v4Facade;
  // Code 34 belongs to a build, so with this facade in place all three seats get their bidding
  // from one that declines every hand.
  auto* facade = new ChoosingFacade;
  facade->bids = false;
  table.v4Facade = facade;
  for (std::int16_t seat = 0; seat < 3; ++seat) table.SetSeatPlayer(34, seat);
  // Every hand holds a suit of three or more from the Dame up: no Null either.
  constexpr char kFirstDeal[] =
      "XA XK XD K7 K8 H7 H8 P7 P8 KB / HA HK HD HT H9 HB PB XB X7 X8 / PA PK PD PT P9 KA KK KD KT K9 / XT X9";
  // The same three hands, each moved on to another seat, with the same Skat. Nobody bids on this
  // deal either, yet the deck differs from the first, so the stored deck tells which of the two
  // was kept.
  constexpr char kSecondDeal[] =
      "HA HK HD HT H9 HB PB XB X7 X8 / PA PK PD PT P9 KA KK KD KT K9 / XA XK XD K7 K8 H7 H8 P7 P8 KB / XT X9";
  struct Case {
    bool ramsch;
    int byte;
    bool redealt;
  };
  for (const Case& c : {Case{true, 94, true}, Case{true, 93, false}, Case{false, 135, false}, Case{false, 136, true}}) {
    session.skatRamsch = c.ramsch ? 1 : 0;
    services.script.clear();
    ScriptShuffle(kFirstDeal);
    // The script follows the order of the draws: the first shuffle, the byte that decides on a
    // redeal, the second shuffle, and a 0 that refuses a further redeal. Without a redeal the rest
    // stays unused, and the next case clears it.
    services.script.push_back(c.byte);
    ScriptShuffle(kSecondDeal);
    services.script.push_back(0);
    // Set anew for each case, so the dealer must come out as 2 whether the cards were dealt once
    // or twice.
    table.dealer = 1;
    const std::int16_t dealt = table.gamesDealt;
    table.StartNewGame(false);
    EXPECT_EQ(table.dealer, 2) << c.byte;
    EXPECT_EQ(table.gamesDealt, dealt + 1) << c.byte;
    EXPECT_EQ(0, std::memcmp(table.storedDeck, NaturalCards(c.redealt ? kSecondDeal : kFirstDeal).data(), 32))
        << c.ramsch << " " << c.byte;
    for (std::int16_t seat = 0; seat < 3; ++seat) EXPECT_EQ(table.bidLimits[seat], 17);
  }
  // A table without computer seats is never dealt again.
  table.SetComputerSeats(false, false, false);
  services.script.clear();
  ScriptShuffle(kFirstDeal);
  // 255 would bring a redeal under either rule if the byte were asked for.
  services.script.push_back(255);
  ScriptShuffle(kSecondDeal);
  table.StartNewGame(false);
  EXPECT_EQ(0, std::memcmp(table.storedDeck, NaturalCards(kFirstDeal).data(), 32));
}

TEST_F(SkatDeal, TheEnginesBidLimitIsTheEnginesOwnAnswer) {
  // Seat 1: all four Buben and six Kreuz; the engine bids it as the engine itself values it.
  table.SetSeatPlayer(20, 1);
  table.SetSeatPlayer(9, 2);
  Deal("HA HT HK HD H9 H8 H7 KA KT PA / XB PB HB KB XA XT XK XD X9 X8 / PT PK PD P9 P8 P7 KD K9 K8 K7 / KK X7", 2);

  // Rebuilds by hand what the table does for a bidding seat. The hand and the strength must be in
  // the block before the masks are computed and ChooseGame is asked, and BidLimit needs the flags
  // and minimumOnly that ChooseGame gives back.
  SkatEngine reference;
  ASSERT_TRUE(reference.BindSettings(&session));
  reference.NewGame(false);
  reference.image.trickLeader = 1;  // seat 1 is forehand: the dealer is seat 0
  EngineSeatBlock& block = reference.image.seats[1];
  const auto cards = NaturalCards("XB PB HB KB XA XT XK XD X9 X8");
  for (std::size_t i = 0; i < cards.size(); ++i)
    block.hand[i] = SkatTableController::ToEngineOrder(SkatCardFromDisplayOrder(cards[i]));
  block.row[kRowStrength] = SkatTableController::StrategyForCode(20);
  reference.ComputeRankMasks(block);
  std::int16_t minimumOnly = 0;
  const std::int16_t flags = reference.ChooseGame(1, block, false, false, true, minimumOnly, 17, true);
  // If the engine chose no game, the comparison of the limits would prove nothing.
  ASSERT_NE(flags, 0);
  const std::int16_t limit = reference.BidLimit(1, flags, minimumOnly != 0);
  EXPECT_GT(limit, 17);
  EXPECT_EQ(table.bidLimits[1], limit);
  // The record keeps only the low seven bits of the engine's flags.
  EXPECT_EQ(table.record->seats[1].gameFlags, flags & 0x7F);
}

// Even if the bidding looks at the Skat, the two cards must not stay in the seat's hand: places 10
// to 19 of the deck are still its ten cards, and its first place is empty.
TEST_F(SkatDeal, ASeatThatBidsWithTheSkatStillKeepsItsOwnTenCards) {
  table.SetSeatPlayer(7, 1);
  Deal(kHerzDeal, 2);
  const auto deck = NaturalCards(kHerzDeal);
  std::vector<std::uint8_t> held = HandOf(1);
  std::vector<std::uint8_t> dealt(deck.begin() + 10, deck.begin() + 20);
  std::sort(held.begin(), held.end());
  std::sort(dealt.begin(), dealt.end());
  EXPECT_EQ(held, dealt);
  EXPECT_EQ(table.record->seats[1].cards[0], 0);
}

// 19 and 1000 are not on the ladder, and 18 is on it but no longer above the bid of 20. A refused
// value leaves the current bid alone, and so does a pass. 360 is the top value of the fixture's
// ladder.
TEST_F(SkatDeal, ARelayedBidMustBeAHigherValueOfTheLadder) {
  EXPECT_TRUE(table.AcceptRelayedBid(0));  // a pass
  EXPECT_EQ(table.currentBid, 17);
  EXPECT_FALSE(table.AcceptRelayedBid(19));
  EXPECT_FALSE(table.AcceptRelayedBid(1000));
  EXPECT_EQ(table.currentBid, 17);
  EXPECT_TRUE(table.AcceptRelayedBid(20));
  EXPECT_EQ(table.currentBid, 20);
  EXPECT_FALSE(table.AcceptRelayedBid(18));
  EXPECT_TRUE(table.AcceptRelayedBid(360));
}

TEST_F(SkatDeal, AllPassedRecordsANoughtForSeatZeroOnce) {
  Deal(kHerzDeal, 2);
  table.AllPassed();
  EXPECT_EQ(table.declarationWord, kDeclareAllPassed);
  EXPECT_EQ(table.recordings, 1);
  EXPECT_EQ(table.lastRecordedValue, 0);
  // The passed deal is already recorded, so scoring it afterwards must do nothing.
  table.ScoreFinishedGame(0, 0);
  EXPECT_EQ(table.scorings, 0);
}

TEST_F(SkatDeal, NewSessionEmptiesTheTableAndDrawsTheDealer) {
  Deal(kHerzDeal, 2);
  table.claimPending = 1;
  table.claimSeat = 2;
  table.overbidSteps = 3;
  // The one scripted number picks the dealer: 5 leaves 2 when divided by 3. The deal before ended
  // with dealer 0, so the 2 cannot be left over from it.
  services.script.assign({5});
  table.NewSession();
  EXPECT_EQ(table.dealer, 2);
  EXPECT_EQ(table.claimPending, 0);
  EXPECT_EQ(table.claimSeat, -1);
  EXPECT_EQ(table.overbidSteps, 0);
  for (std::uint8_t place : table.deck) EXPECT_EQ(place, kEmptyDeckPlace);
}

}  // namespace
