// The Doppelkopf table's deal and card play: the shuffle, the cards each seat holds, the human's card with
// either copy, a refused card, the computer seat's last-resort card, and a whole game played through the
// table's interface as the view plays it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "builds/doko_v4_facade.h"
#include "builds/v4/doko_v4_engine.h"
#include "engine/move_reasons.h"
#include "engine/tests/engine_fixture.h"
#include "frame/services.h"
#include "games/doko/tests/doko_table_fixture.h"
#include "games/fourplayer/four_player_score_list.h"
#include "tests/support/fake_services.h"

namespace {

// Every card twice: seat 0 holds six pairs, seat 1 the other Pik and Herz; seats 2 and 3 the Kreuz and the
// other trumps.
constexpr const char* kPairsDeal =
    "PA PA PK PK HA HA HK HK XD XD KA KA / PT PT P9 P9 H9 H9 HT HT PD PD KK KK / "
    "XA XT XK X9 HD HD XB XB PB PB KT K9 / XA XT XK X9 HB HB KB KB KD KD KT K9";

using DokoDeal = DokoTableTest;

TEST_F(DokoDeal, TheShuffleNeverMovesAnEmptyPlaceAndDealsEveryCardTwice) {
  for (const bool withoutNines : {false, true}) {
    for (std::uint32_t seed : {1u, 77u, 4242u}) {
      rules.withoutNines = withoutNines ? 1 : 0;
      TestServices().SeedRandom(seed);
      table.StartNewGame(false);
      int copies[34] = {};
      for (int p = 0; p < kDealPlaces; ++p) {
        const int card = table.savedDeck[p];
        // Without nines the sixth place of every six holds no card, before the shuffle and after.
        EXPECT_EQ(card == 0, withoutNines && p % 6 == 5) << "place " << p << " seed " << seed;
        ++copies[std::min(card, 33)];
      }
      for (int card = 1; card <= 32; ++card) {
        const bool inDeck = RankOf(card) == kRankAce || RankOf(card) >= (withoutNines ? kRankBube : kRankNine);
        EXPECT_EQ(copies[card], inDeck ? 2 : 0) << CardName(static_cast<std::int16_t>(card));
      }
      std::int16_t left[4];
      table.GetCardsLeft(left);
      for (std::int16_t seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(Cards(DealPlaces(seat)).size(), withoutNines ? 10u : 12u);
        EXPECT_EQ(left[seat], withoutNines ? 10 : 12);
      }
    }
  }
}

// Seat 0 holds Kreuz, Pik and Herz beside its trumps, dealt in no order.
constexpr const char* kMixedDeal =
    "XA X9 PA P9 HA H9 XD KA HT PB KB K9 / X9 XB XB XD XK XK XT XT XA PD PD PK / "
    "PK PT PT PA P9 PB H9 HB HB HD HD HK / HK HT HA K9 KB KD KD KK KK KT KT KA";

// The player's hand as the display settings lay it out: sorted in the game, the plain suits from Karo on
// (alternating colours, or "Folge: Kreuz, Pik,..." read from the trumps) on the side "Karo" names, the
// trumps on the side "Sortierung" names; without "mit Kartensortierung" as dealt. Changing a setting and
// sorting again (as the view does after the display dialog) lays the hand out anew, and an unsorted hand
// stays as it lies.
TEST_F(DokoDeal, TheHandLiesAsTheDisplaySettingsAsk) {
  struct Case {
    int sortLeft, diamondsLeft, clubsFirst, sortCards;
    const char* hand;
  } cases[] = {
      {0, 1, 0, 1, "P9 PA H9 HA X9 XA K9 KA KB PB XD HT"},
      {0, 0, 0, 1, "X9 XA H9 HA P9 PA K9 KA KB PB XD HT"},
      {1, 1, 0, 1, "HT XD PB KB KA K9 PA P9 HA H9 XA X9"},
      {1, 0, 0, 1, "HT XD PB KB KA K9 XA X9 HA H9 PA P9"},
      {0, 1, 1, 1, "H9 HA P9 PA X9 XA K9 KA KB PB XD HT"},
      {0, 1, 0, 0, "XA X9 PA P9 HA H9 XD KA HT PB KB K9"},
      {1, 0, 0, 0, "XA X9 PA P9 HA H9 XD KA HT PB KB K9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sortLeft << c.diamondsLeft << c.clubsFirst << c.sortCards);
    session.sortLeft = static_cast<std::int16_t>(c.sortLeft);
    session.diamondsLeft = static_cast<std::int16_t>(c.diamondsLeft);
    session.suitOrderClubsFirst = c.clubsFirst;
    session.sortCards = static_cast<std::int16_t>(c.sortCards);
    Deal(kMixedDeal);
    EXPECT_EQ(DealPlaces(0), c.hand);
    // The others' hands are sorted whatever the player's switch says.
    EXPECT_EQ(DealPlaces(3), c.sortLeft == 0 ? "HK HA K9 KK KK KT KT KA KB KD KD HT"
                                             : "HT KD KD KB KA KT KT KK KK K9 HA HK");
    table.HandToEngine(0);
    EXPECT_EQ(DealPlaces(0), c.hand);
  }
  // Sorting switched on at the table sorts the hand, off again leaves it as it lies.
  session.sortCards = 1;
  table.HandToEngine(0);
  EXPECT_EQ(DealPlaces(0), "HT XD PB KB KA K9 XA X9 HA H9 PA P9");
  session.sortCards = 0;
  session.sortLeft = 0;
  table.HandToEngine(0);
  EXPECT_EQ(DealPlaces(0), "HT XD PB KB KA K9 XA X9 HA H9 PA P9");
}

// Without nines an unsorted hand closes up into the places the sorted one takes: the deck's empty places
// leave no gap in it.
TEST_F(DokoDeal, AnUnsortedHandWithoutNinesLiesWhereTheSortedOneWould) {
  rules.withoutNines = 1;
  session.sortCards = 0;
  for (int sortLeft : {0, 1}) {
    SCOPED_TRACE(sortLeft);
    session.sortLeft = static_cast<std::int16_t>(sortLeft);
    TestServices().SeedRandom(5);
    table.StartNewGame(false);
    const std::uint8_t* places = table.deck;
    std::string dealt;
    for (int p = 0; p < kPlacesPerSeat; ++p)
      if (table.savedDeck[p] != 0) dealt += (dealt.empty() ? "" : " ") + CardName(table.savedDeck[p]);
    EXPECT_EQ(DealPlaces(0), dealt);
    for (int p = 0; p < kPlacesPerSeat; ++p)
      EXPECT_EQ(places[p] != 0, sortLeft == 0 ? p < 10 : p >= 2) << "place " << p;
  }
}

// The generator's numbers with some negated and some beyond 0..32767, each keeping its size's remainder by
// the 48 places.
class WideNumbers : public FakeServices {
 public:
  void RandomNumbers(int* numbers, int count) override {
    FakeServices::RandomNumbers(numbers, count);
    for (int i = 0; i < count; ++i) {
      if (i % 3 == 0) numbers[i] = -numbers[i];
      if (i % 3 == 1) numbers[i] += kDealPlaces * 700;
    }
  }
};

TEST_F(DokoDeal, TheShuffleTakesEachNumbersSizeAlsoOutsideTheGeneratorsRange) {
  table.StartNewGame(false);
  std::uint8_t start[kDealPlaces];
  std::memcpy(start, table.deck, sizeof start);
  TestServices().SeedRandom(99);
  table.Shuffle();
  std::uint8_t usual[kDealPlaces];
  std::memcpy(usual, table.deck, sizeof usual);
  EXPECT_NE(std::memcmp(usual, start, sizeof usual), 0);

  WideNumbers wide;
  wide.SeedRandom(99);
  InstallServices(&wide);
  std::memcpy(table.deck, start, sizeof start);
  table.Shuffle();
  InstallServices(&TestServices());
  EXPECT_EQ(std::memcmp(table.deck, usual, sizeof usual), 0);
}

TEST_F(DokoDeal, TheGameIsDecidedAfterTheLastTrick) {
  for (const bool withoutNines : {false, true}) {
    rules.withoutNines = withoutNines ? 1 : 0;
    table.StartNewGame(false);
    const std::int16_t last = withoutNines ? 10 : 12;
    Engine().image.play.trickNumber = last;
    EXPECT_FALSE(table.IsGameDecided());
    Engine().image.play.trickNumber = static_cast<std::int16_t>(last + 1);
    EXPECT_TRUE(table.IsGameDecided());
  }
}

TEST_F(DokoDeal, TheHumanTakesEitherCopyOfACardHeldTwice) {
  for (const bool secondCopy : {false, true}) {
    StartNormalGame(kPairsDeal);
    const std::uint8_t* places = table.deck;
    const auto first = std::find(places, places + kPlacesPerSeat, Card("KA")) - places;
    const auto second = std::find(places + first + 1, places + kPlacesPerSeat, Card("KA")) - places;
    ASSERT_LT(second, kPlacesPerSeat);
    EXPECT_EQ(table.HumanCard(Card("KA"), 0, secondCopy), 1);
    EXPECT_EQ(places[secondCopy ? first : second], Card("KA")) << "the other copy stays";
    EXPECT_EQ(places[secondCopy ? second : first], 0);
    EXPECT_EQ(Engine().image.play.trickCards[0], Card("KA"));
  }
}

TEST_F(DokoDeal, TheNextComputerSeatWithTheHumanLeadingChangesNothing) {
  StartNormalGame(kPairsDeal);  // seat 0 is forehand
  const std::string hand = SeatHand(Engine(), 1);
  bool announced = true;
  bool changed = true;
  std::int16_t claimSeat = 2;
  EXPECT_TRUE(table.PlayNextComputerSeat(announced, changed, claimSeat));
  EXPECT_EQ(claimSeat, -1);
  for (std::int16_t card : Engine().image.play.trickCards) EXPECT_EQ(card, 0);
  EXPECT_EQ(SeatHand(Engine(), 1), hand);
}

// Seat 2 leads a trump and seat 3 follows: the human must follow too, with a card it holds, and a card
// the V4 build does not hold is refused as well (seat 3 plays with the build, so that it follows the game).
// A refused card changes nothing anywhere.
TEST_F(DokoDeal, ARefusedCardIsBookedNowhere) {
  rules.playerCodes[3] = 36;
  StartNormalGame(kPairsDeal, 1);
  ASSERT_TRUE(table.BookChosenCard(2, Card("HD")));
  ASSERT_TRUE(table.BookChosenCard(3, Card("HB")));
  const std::string engineHand = SeatHand(Engine(), 0);
  const std::string dealPlaces = DealPlaces(0);
  struct Case {
    const char* card;
    const char* why;
  };
  for (const Case& c : {Case{"PA", "does not follow the trump"}, Case{"XA", "is not held"}}) {
    EXPECT_EQ(table.HumanCard(Card(c.card), 0, false), 0) << c.card << " " << c.why;
    EXPECT_EQ(Engine().image.play.trickCards[0], 0);
    EXPECT_EQ(SeatHand(Engine(), 0), engineHand);
    EXPECT_EQ(DealPlaces(0), dealPlaces);
  }
  // The build lost track of the Kreuz Dame: the table refuses it rather than book it into one engine.
  std::uint8_t* build = table.Alternative()->Engine()->image.seats[0].hand;
  std::replace(build, build + kPlacesPerSeat, static_cast<std::uint8_t>(Card("XD")), std::uint8_t{0});
  EXPECT_EQ(table.HumanCard(Card("XD"), 0, false), 0);
  EXPECT_EQ(SeatHand(Engine(), 0), engineHand);
  EXPECT_EQ(table.HumanCard(Card("KA"), 0, false), 1);
  EXPECT_EQ(table.Alternative()->Engine()->image.play.trickCards[0], Card("KA"));
}

// A computer seat for which the engine plays nothing gets its lowest card of the led class, else of the
// first class it holds in the order trumps, Kreuz, Pik, Herz, Karo; the card is booked as one the engine
// did not choose and counted as a miss.
TEST_F(DokoDeal, TheLastResortCardOfASeatTheEnginePlaysNothingFor) {
  struct Case {
    const char* lead;  // seat 2's card, none when seat 3 is asked to lead
    std::int16_t seat;
    const char* card;
  };
  const Case cases[] = {
      {"XK", 3, "X9"},  // follows with its lowest Kreuz
      {"HD", 3, "K9"},  // follows the trump with its lowest trump
      {"XK", 0, "KA"},  // holds no Kreuz: its lowest trump
      {"PB", 1, "KK"},  // follows the trump with its lowest, the Karo König
  };
  for (const Case& c : cases) {
    StartNormalGame(kPairsDeal, 1);
    ASSERT_TRUE(table.BookChosenCard(2, Card(c.lead)));
    EXPECT_EQ(CardName(table.LastResortCard(c.seat)), c.card) << "after " << c.lead;
  }
  // Only a thrown-in game reaches card play with a kind no chooser plays: the seat plays all the same (seat
  // 3 plays with the V4 build, which takes the card too).
  rules.playerCodes[3] = 36;
  StartNormalGame(kPairsDeal, 1);
  Engine().image.gameKind.flags = kKindThrownIn;
  const std::int64_t misses = table.MissCount();
  bool announced = false;
  bool changed = false;
  bool claim = false;
  ASSERT_TRUE(table.ComputerCard(2, announced, changed, claim));
  const std::int16_t played = Engine().image.play.trickCards[2];
  EXPECT_EQ(CardName(played), "K9") << "the leader plays its lowest trump";
  EXPECT_EQ(table.MissCount(), misses + 1);
  const MoveLog* log = Engine().SeatMoveLog(2);
  ASSERT_NE(log, nullptr);
  EXPECT_EQ(log->entries[log->count - 1].reason, move_reason::kBookedCard);
  EXPECT_EQ(table.Alternative()->Engine()->image.play.trickCards[2], played) << "the build took it too";
}

// A seat of the V4 build (code above 30) gets its card from the build's engine: the main engine books it
// as a card it did not choose (reason 32), the build's log keeps the build's reason, and the hints read the
// log of the engine that chose the seat's cards.
TEST_F(DokoDeal, AV4SeatsCardComesFromTheBuild) {
  rules.playerCodes[2] = 37;
  StartNormalGame(kPairsDeal, 1);
  const std::int64_t misses = table.MissCount();
  bool announced = false;
  bool changed = false;
  bool claim = true;
  ASSERT_TRUE(table.ComputerCard(2, announced, changed, claim));
  EXPECT_FALSE(claim) << "the V4 build claims nothing";
  const std::int16_t played = Engine().image.play.trickCards[2];
  ASSERT_NE(played, 0);
  EXPECT_EQ(table.MissCount(), misses);
  const MoveLog* mainLog = Engine().SeatMoveLog(2);
  const MoveLog* buildLog = table.Alternative()->Engine()->SeatMoveLog(2);
  ASSERT_TRUE(mainLog != nullptr && buildLog != nullptr);
  EXPECT_EQ(mainLog->entries[mainLog->count - 1].reason, move_reason::kBookedCard);
  EXPECT_EQ(buildLog->entries[buildLog->count - 1].card, played);
  EXPECT_NE(buildLog->entries[buildLog->count - 1].reason, move_reason::kBookedCard);
  EXPECT_EQ(table.EngineOfSeat(2), static_cast<EngineRoot*>(table.Alternative()->Engine()));
  EXPECT_EQ(table.EngineOfSeat(1), table.MainEngine());
}

}  // namespace

namespace {

// With a V4 seat both engines follow the game: an early end counts the game as played out in both, and
// taking the game back clears the Sau, the Supersau and the announcement conventions in both.
TEST_F(DokoDeal, TheEarlyEndAndTheUndoReachBothEngines) {
  rules.playerCodes[2] = 37;
  StartNormalGame(kPairsDeal, 1);
  ASSERT_NE(table.Alternative()->Engine(), nullptr);
  FourPlayerEngine* engines[2] = {&Engine(), table.Alternative()->Engine()};
  for (FourPlayerEngine* e : engines) {
    e->SetSauAnnouncer(2);
    e->SetSupersauAnnouncer(3);
    e->image.announcementState.reConvention = 4;
    e->image.announcementState.kontraFollowUpCode = 5;
  }
  ASSERT_TRUE(table.EndGameEarly(1));
  for (FourPlayerEngine* e : engines) EXPECT_EQ(e->image.play.trickNumber, kPlacesPerSeat);
  table.UndoGameEnd(0, false);
  for (FourPlayerEngine* e : engines) {
    EXPECT_EQ(e->sauAnnouncer, -1);
    EXPECT_EQ(e->supersauAnnouncer, -1);
    EXPECT_EQ(e->image.announcementState.reConvention, -1);
    EXPECT_EQ(e->image.announcementState.kontraFollowUpCode, -1);
  }
}

}  // namespace

namespace {

// Seat 1 leads the first trick from a weak Kontra hand (no As, four low trumps): the table that plays
// without waiting leads its lowest plain card up to the König by that rule; otherwise the same Herz 9
// comes as the lowest of its selection. The next deal waits again.
constexpr const char* kWeakLeaderDeal =
    "XD PD HD KD XB PB KA KT XA PA HA HT / P9 P9 PK X9 XK XK H9 HK K9 KK KB HB / "
    "XD PD HD KD XB PB KA KT XA PA HA HT / XT XT X9 PT PT PK H9 HK K9 KK HB KB";

TEST_F(DokoDeal, ATableThatPlaysWithoutWaitingLeadsByTheNoWaitingRule) {
  struct Case {
    bool withoutWaiting;
    std::int16_t reason;
  };
  for (const Case c : {Case{true, move_reason::kLowestNineToKoenig}, Case{false, move_reason::kLowestOfSelection}}) {
    SCOPED_TRACE(c.withoutWaiting);
    StartNormalGame(kWeakLeaderDeal, 0);
    EXPECT_EQ(Engine().image.noWaitingMode, 0) << "every deal starts waiting";
    if (c.withoutWaiting) table.PlayWithoutWaiting();
    bool announced = false;
    bool changed = false;
    bool claim = false;
    ASSERT_EQ(Engine().image.trickLeader, 1);
    ASSERT_TRUE(table.ComputerCard(1, announced, changed, claim));
    const MoveLog* log = Engine().SeatMoveLog(1);
    ASSERT_TRUE(log != nullptr && log->count > 0);
    EXPECT_EQ(CardName(log->entries[log->count - 1].card), "H9");
    EXPECT_EQ(log->entries[log->count - 1].reason, c.reason);
  }
}

}  // namespace
