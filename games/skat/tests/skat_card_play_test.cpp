#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "builds/skat_b_facade.h"
#include "builds/skat_v4_facade.h"
#include "engine/rules_record.h"
#include "frame/game_settings.h"
#include "games/skat/skat_score_list.h"
#include "games/skat/skat_table_controller.h"
#include "games/skat/tests/skat_play_fixture.h"
#include "players/skat/skat_engine.h"

using namespace skat_test;

namespace {

// Seat 0: seven Herz and three high side cards; the Pik Bube and the Kreuz 7 in the Skat. Seat 1 holds the
// other Buben and most of Kreuz, seat 2 six Pik and four Karo.
class SkatCardPlay : public SkatPlayTest {
 protected:
  // Seat 0 declares a Herz Hand at 18; seats 1 and 2 are relayed (no computer seat) unless asked.
  void DeclareHerzHand(bool computerDefenders = false) {
    table.SetComputerSeats(false, computerDefenders, computerDefenders);
    Deal(kHerzDeal, 2);
    table.currentBid = 18;
    table.BeginGameRecord(0, 1);
    ASSERT_TRUE(table.DeclareGame(NaturalCard("PB"), NaturalCard("X7"), kDeclareHerz | kDeclareHand));
    game = TestGame{kSkatClassSuit, 1};
  }
  // Plays the tricks left, every seat its lowest legal card, the relayed seats through the game session's
  // entry; `afterTrick` looks at the table after each trick.
  void PlayLowestCards(const std::function<void(int trick)>& afterTrick = {}) {
    for (int trick = table.TrickNumber(); trick <= 10; ++trick) {
      ASSERT_FALSE(table.IsGameDecided()) << trick;
      std::int16_t flag = 0, claimSeat = 0;
      ASSERT_TRUE(table.StartCardPlay(flag, claimSeat));
      std::int16_t seat = table.record->leader;
      for (int i = 0; i < 3; ++i, seat = NextSeatOfThree(seat)) {
        const std::vector<std::uint8_t> legal = LegalCards(HandOf(seat), LedCard(), game);
        ASSERT_FALSE(legal.empty());
        const std::uint8_t card = *std::min_element(legal.begin(), legal.end());
        if (seat == 0) {
          ASSERT_TRUE(table.HumanCard(card, claimSeat)) << trick;
        } else {
          ASSERT_TRUE(table.NetworkSeatCard(card, seat)) << trick << " seat " << seat;
        }
        EXPECT_EQ(TrickCardOf(seat), card);
      }
      table.CompleteTrick();
      if (afterTrick) afterTrick(trick);
    }
  }
};

TEST_F(SkatCardPlay, ACardThatDoesNotFollowIsRefusedWithNothingBooked) {
  DeclareHerzHand();
  std::int16_t flag = 0, claimSeat = 0;
  ASSERT_TRUE(table.StartCardPlay(flag, claimSeat));
  EXPECT_EQ(claimSeat, -1);
  // Seat 1 leads the Karo König.
  ASSERT_TRUE(table.NetworkSeatCard(NaturalCard("KK"), 1));
  // Seat 2 holds Karo: a Pik is refused, and nothing of the table changes.
  TableImage before = Image();
  EXPECT_FALSE(table.NetworkSeatCard(NaturalCard("P7"), 2));
  EXPECT_TRUE(Same(before, Image()));
  ASSERT_TRUE(table.NetworkSeatCard(NaturalCard("K7"), 2));
  // The human holds the Karo As: a trump is refused.
  before = Image();
  EXPECT_FALSE(table.HumanCard(NaturalCard("HA"), claimSeat));
  EXPECT_TRUE(Same(before, Image()));
  EXPECT_TRUE(table.HumanCard(NaturalCard("KA"), claimSeat));
  EXPECT_EQ(TrickCardOf(0), NaturalCard("KA"));
  // A played card leaves the human's row.
  SeatCards row{};
  table.GetSeatCards(row, 0);
  EXPECT_EQ(std::find(row.begin(), row.end(), NaturalCard("KA")), row.end());
}

TEST_F(SkatCardPlay, ARelayedCardOutOfTurnOrNotHeldIsRefused) {
  DeclareHerzHand();
  std::int16_t flag = 0, claimSeat = 0;
  table.StartCardPlay(flag, claimSeat);
  const TableImage before = Image();
  const std::size_t alerts = services.alerts.size();
  EXPECT_FALSE(table.NetworkSeatCard(NaturalCard("K7"), 2));  // seat 1 leads first
  EXPECT_FALSE(table.NetworkSeatCard(NaturalCard("HA"), 1));  // the human's card
  EXPECT_FALSE(table.NetworkSeatCard(0, 1));
  EXPECT_FALSE(table.NetworkSeatCard(NaturalCard("KK"), 5));
  EXPECT_TRUE(Same(before, Image()));
  // Each refusal is reported (the game session decides what happens to the peer).
  EXPECT_EQ(services.alerts.size(), alerts + 4);
  ASSERT_TRUE(table.NetworkSeatCard(NaturalCard("KK"), 1));
  EXPECT_FALSE(table.NetworkSeatCard(NaturalCard("KK"), 1));    // a seat plays once a trick
  EXPECT_FALSE(table.HumanCard(NaturalCard("KA"), claimSeat));  // seat 2 is next
}

TEST_F(SkatCardPlay, AWholeGameWithEveryEngineInStepAndItsValueAfterwards) {
  table.scores = true;
  DeclareHerzHand();
  PlayLowestCards([this](int trick) {
    ExpectEnginesInStep(("trick " + std::to_string(trick)).c_str());
    EXPECT_EQ(table.record->leader, table.engine->image.trickLeader);
  });
  EXPECT_TRUE(table.IsGameDecided());
  EXPECT_EQ(table.TrickNumber(), 11);
  EXPECT_EQ(table.scorings, 1);
  EXPECT_EQ(PlayedByRecord().size(), 30u);
  EXPECT_EQ(table.record->cardPoints[0] + table.record->cardPoints[1], 120);
  SeatCards row{};
  table.GetSeatCards(row, 0);
  for (int p = 0; p < 10; ++p) EXPECT_EQ(row[p], 0);

  // Valued over the ten cards dealt and the Skat: without one (the Pik Bube is in the Skat), game 2, Hand 3.
  table.LoadDeclarerCardsAsDealt();
  EXPECT_EQ(table.EvaluateGameValue(0), 30);
  EXPECT_EQ(table.record->matadors, 2);
  EXPECT_EQ(table.record->work.gameLevel, 3);
  // The engine's own hands are empty now and stay so.
  for (std::uint8_t card : table.engine->image.seats[0].hand) EXPECT_EQ(card, 0);

  // Scored at the last trick: the declarer took 103 (the Skat of a Hand game is his): Schneider. Herz Hand
  // without 1: game 2 + Hand 1 + Schneider 1 = 4 x 10 = 40, booked for seat 0 in the table's score list.
  ASSERT_EQ(SkatScoreEntryCount(table.scoreList), 1);
  SkatScoreEntry entry;
  ASSERT_TRUE(GetSkatScoreEntry(table.scoreList, 0, entry));
  EXPECT_EQ(table.record->cardPoints[0], 103);
  EXPECT_EQ(table.record->schneider, 1);
  EXPECT_EQ(entry.declarationWord, kDeclareHerz | kDeclareHand);
  EXPECT_EQ(entry.scoredSeat, 0);
  EXPECT_EQ(entry.values[0], 40);
  EXPECT_EQ(entry.won, 1);
  EXPECT_EQ(table.LastEntryResult(), 40);
  SkatScoreHeader sums;
  ASSERT_TRUE(GetSkatScoreHeader(table.scoreList, sums));
  EXPECT_EQ(sums.sums[0], 40);
  EXPECT_EQ(sums.ratedSums[0], 90);
  EXPECT_EQ(sums.wonGames[0], 1);
}

// At a network table the host's result books the game (the view hands it to GiveUp): the last trick books
// nothing there. A game is booked once: a second booking of it is refused, at any table.
TEST_F(SkatCardPlay, AGameIsBookedOnceAndAtANetworkTableByTheHostsResult) {
  table.scores = true;
  session.serverMode = 1;
  DeclareHerzHand();
  PlayLowestCards();
  EXPECT_TRUE(table.IsGameDecided());
  EXPECT_EQ(SkatScoreEntryCount(table.scoreList), 0);
  table.GiveUp(0, 40);
  table.GiveUp(0, 40);
  SkatScoreHeader sums;
  ASSERT_TRUE(GetSkatScoreHeader(table.scoreList, sums));
  EXPECT_EQ(SkatScoreEntryCount(table.scoreList), 1);
  EXPECT_EQ(sums.sums[0], 40);

  session.serverMode = 0;
  DeclareHerzHand();
  PlayLowestCards();
  ASSERT_EQ(SkatScoreEntryCount(table.scoreList), 2);
  table.GiveUp(0, 40);
  EXPECT_EQ(SkatScoreEntryCount(table.scoreList), 2);
}

// A claim that play went on after ends the play at the first trick the claimant does not take, the tenth
// included. A declarer's failed claim leaves him the points he had at the claim. A defender's claim fails
// only when the declarer takes the trick, and then the rest is the declarer's; when the claimant's partner
// takes it, the claim stands and the rest is the defenders'.
TEST_F(SkatCardPlay, AClaimThatPlayWentOnAfterEndsWhenTheClaimantLosesATrick) {
  struct Case {
    const char* name;
    std::int16_t claimant;
    std::uint8_t trickNumber;            // at the claim
    int declarerPoints, defenderPoints;  // at the claim
    std::vector<std::vector<const char*>> tricks;  // the cards of each trick from its leader on
    int declarerAfter, defendersAfter;
    bool won;
  };
  const Case cases[] = {
      {"the declarer claims and loses the tenth trick", 0, 9, 58, 34,
       {{"KK", "K7", "KA"}, {"HA", "XB", "P7"}}, 58, 62, false},
      {"a defender claims and the declarer takes the trick", 1, 5, 30, 20, {{"KK", "K7", "KA"}}, 100, 20, true},
      {"a defender claims and his partner takes the trick", 2, 5, 30, 20, {{"XB", "P7", "H7"}}, 30, 90, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    table.scores = true;
    table.scorings = 0;
    DeclareHerzHand();
    SkatGameRecord& r = *table.record;
    r.trickNumber = c.trickNumber;
    r.cardPoints[0] = static_cast<std::uint8_t>(c.declarerPoints);
    r.cardPoints[1] = static_cast<std::uint8_t>(c.defenderPoints);
    r.tookTrick[0] = r.tookTrick[1] = 1;
    table.RegisterClaim(1, c.claimant);
    for (const std::vector<const char*>& cards : c.tricks) {
      ASSERT_FALSE(table.IsGameDecided());
      std::int16_t flag = 0, claimSeat = 0;
      table.StartCardPlay(flag, claimSeat);
      std::int16_t seat = r.leader;
      for (const char* card : cards) {
        if (seat == 0) {
          ASSERT_TRUE(table.HumanCard(NaturalCard(card), claimSeat)) << card;
        } else {
          ASSERT_TRUE(table.NetworkSeatCard(NaturalCard(card), seat)) << card;
        }
        seat = NextSeatOfThree(seat);
      }
      table.CompleteTrick();
    }
    EXPECT_EQ(table.TrickNumber(), 11);
    EXPECT_TRUE(table.IsGameDecided());
    EXPECT_EQ(int{r.cardPoints[0]}, c.declarerAfter);
    EXPECT_EQ(int{r.cardPoints[1]}, c.defendersAfter);
    EXPECT_EQ(table.scorings, 1);
    EXPECT_EQ(table.LastEntryWon(), c.won);
  }
}

TEST_F(SkatCardPlay, AClaimantWhoTakesTheTrickPlaysOn) {
  DeclareHerzHand();
  table.claimPending = 1;
  table.claimSeat = 0;
  std::int16_t flag = 0, claimSeat = 0;
  table.StartCardPlay(flag, claimSeat);
  ASSERT_TRUE(table.NetworkSeatCard(NaturalCard("KK"), 1));
  ASSERT_TRUE(table.NetworkSeatCard(NaturalCard("K7"), 2));
  ASSERT_TRUE(table.HumanCard(NaturalCard("KA"), claimSeat));
  table.CompleteTrick();
  EXPECT_EQ(table.TrickNumber(), 2);
  EXPECT_FALSE(table.IsGameDecided());
  EXPECT_EQ(table.scorings, 0);
  std::int16_t c1 = 0, c2 = 0, c3 = 0;
  table.GetLastTrick(c1, c2, c3);
  EXPECT_EQ(c1, NaturalCard("KA"));
  EXPECT_EQ(c2, NaturalCard("KK"));
  EXPECT_EQ(c3, NaturalCard("K7"));
  EXPECT_EQ(table.lastLeader, 1);
  EXPECT_EQ(table.nextLeader, 0);
}

TEST_F(SkatCardPlay, TheClaimTestsLookAheadsPutEverythingBack) {
  DeclareHerzHand(true);
  table.SetSeatPlayer(20, 1);
  table.SetSeatPlayer(20, 2);
  std::int16_t flag = 0, claimSeat = 0;
  table.SetComputerSeats(false, false, false);
  table.StartCardPlay(flag, claimSeat);
  ASSERT_TRUE(table.NetworkSeatCard(NaturalCard("KK"), 1));
  const TableImage before = Image();
  std::int16_t count = -1;
  table.AreRemainingTricksCertain(count);
  EXPECT_TRUE(Same(before, Image()));
  EXPECT_EQ(table.computerSeat[0] + table.computerSeat[1] + table.computerSeat[2], 0);
  EXPECT_EQ(table.playerCode[1], 20);
  EXPECT_EQ(table.record->certaintyDepth, 0);
  // The simple player's entry to the same test reaches this table.
  EXPECT_EQ(SkatRecordPlayOut != nullptr, true);
  table.record->AreRemainingTricksCertain(count);
  EXPECT_TRUE(Same(before, Image()));
}

class ComputerTable : public SkatCardPlay {
 protected:
  ComputerTable() {
    delete table.v4Facade;
    facade = new ChoosingFacade;
    table.v4Facade = facade;
    for (std::int16_t seat = 0; seat < 3; ++seat) table.SetSeatPlayer(34, seat);
    table.SetComputerSeats(true, true, true);
    table.scores = true;
  }

  ChoosingFacade* facade = nullptr;
};

TEST_F(ComputerTable, ThreeComputerSeatsPlayFromTheDealToTheScoring) {
  for (std::uint32_t seed : {1u, 7u, 42u, 4711u}) {
    services.random.Seed(seed);
    PlayComputerGame();
    if (HasFatalFailure()) return;
  }
  EXPECT_EQ(table.gamesDealt, 4);
}

// A build's card that is missing, not held or not allowed is a miss: the simple player's card goes for the
// seat, the game is played to its end with every card by the rules and every engine in step.
TEST_F(ComputerTable, ABuildsMissedCardIsTheSimplePlayersAndCounted) {
  for (BuildMiss miss : {BuildMiss::kNoCard, BuildMiss::kNotHeld, BuildMiss::kIllegal}) {
    facade->miss = miss;
    const std::int32_t before = table.buildMisses;
    for (std::uint32_t seed : {5u, 6u}) {
      services.random.Seed(seed);
      PlayComputerGame();
      if (HasFatalFailure()) return;
    }
    EXPECT_GT(table.buildMisses, before) << static_cast<int>(miss);
  }
  EXPECT_TRUE(services.alerts.empty());
}

// A build whose engine cannot be made: the memory alert shows once and its seats play as on a miss.
class NoMemoryFacade : public SkatV4Facade {
 protected:
  SkatEngine* CreateEngine() override { return nullptr; }
};

TEST_F(SkatCardPlay, ABuildWithoutItsEngineShowsTheMemoryAlertOnceAndItsSeatsStillPlay) {
  delete table.v4Facade;
  table.v4Facade = new NoMemoryFacade;
  for (std::int16_t seat = 0; seat < 3; ++seat) table.SetSeatPlayer(40, seat);
  table.SetComputerSeats(true, true, true);
  for (std::uint32_t seed : {1u, 2u}) {
    services.random.Seed(seed);
    PlayComputerGame();
    if (HasFatalFailure()) return;
  }
  EXPECT_EQ(table.v4Facade->Engine(), nullptr);
  EXPECT_GT(table.buildMisses, 0);
  ASSERT_EQ(services.alerts.size(), 1u);
  EXPECT_EQ(services.alerts[0].list, 1501);
  EXPECT_EQ(services.alerts[0].index, 270);
}

TEST_F(ComputerTable, NobodyBidsAndThreeComputerSeatsPlayRamsch) {
  facade->bids = false;
  services.random.Seed(3);
  PlayComputerGame();
}

TEST_F(ComputerTable, TheComputerSeatsBeforeTheHumanPlayAtOnce) {
  table.SetComputerSeats(false, true, true);
  Deal(kHerzDeal, 2);  // forehand is seat 1
  table.currentBid = 18;
  table.BeginGameRecord(0, 1);
  ASSERT_TRUE(table.DeclareGame(NaturalCard("PB"), NaturalCard("X7"), kDeclareHerz | kDeclareHand));
  game = TestGame{kSkatClassSuit, 1};
  std::int16_t flag = 0, claimSeat = 0;
  ASSERT_TRUE(table.StartCardPlay(flag, claimSeat));
  EXPECT_NE(TrickCardOf(1), 0);
  EXPECT_NE(TrickCardOf(2), 0);
  EXPECT_EQ(TrickCardOf(0), 0);
  const std::vector<std::uint8_t> legal = LegalCards(HandOf(0), LedCard(), game);
  ASSERT_TRUE(table.HumanCard(legal.front(), claimSeat));
  table.CompleteTrick();
  ExpectEnginesInStep("after the first trick");
  // The winner leads the next trick; the computer seats after the human follow it at once.
  ASSERT_TRUE(table.StartCardPlay(flag, claimSeat));
  if (table.record->leader == 0) {
    const std::vector<std::uint8_t> lead = LegalCards(HandOf(0), 0, game);
    ASSERT_TRUE(table.HumanCard(lead.front(), claimSeat));
    EXPECT_NE(TrickCardOf(1), 0);
    EXPECT_NE(TrickCardOf(2), 0);
  }
}

// Engines that refuse every card while `refusing` is set, though the rules allow it: a program fault.
template <class Facade>
class RefusingFacade : public Facade {
 public:
  bool CardPlayed(std::int16_t card, std::int16_t seat) override {
    return !refusing && Facade::CardPlayed(card, seat);
  }
  bool refusing = false;
};

class RefusingEngine : public SkatEngine {
 public:
  bool PlayCard(std::int16_t seat, std::int16_t card, std::int16_t reason) override {
    return !refusing && SkatEngine::PlayCard(seat, card, reason);
  }
  bool refusing = false;
};

class RefusingEngines : public SkatCardPlay {
 protected:
  RefusingEngines() {
    delete table.engine;
    table.engine = engine = new RefusingEngine;
    engine->BindSettings(&session);
    engine->BindRules(DokoRulesView(GlobalDokoSettings));
    delete table.v4Facade;
    table.v4Facade = v4 = new RefusingFacade<SkatV4Facade>;
    delete table.bFacade;
    table.bFacade = b = new RefusingFacade<SkatEngineBFacade>;
    v4->StartGame(table.computerSeat, &session, GlobalDokoSettings);
    b->StartGame(table.computerSeat, &session, GlobalDokoSettings);
    table.v4Engine = v4->Engine();
    table.bEngine = b->Engine();
    for (std::int16_t seat = 1; seat < 3; ++seat) table.SetSeatPlayer(10, seat);
    // The statistics' look-ahead plays the trick through the engines too; only the table's own cards count.
    table.statisticsOn = 0;
  }

  RefusingEngine* engine = nullptr;
  RefusingFacade<SkatV4Facade>* v4 = nullptr;
  RefusingFacade<SkatEngineBFacade>* b = nullptr;
};

// An engine that, following a card, chooses one that does not follow suit whenever it holds one.
class IllegalChoiceEngine : public SkatEngine {
 public:
  void ChooseAndPlayCard(std::int16_t seat, bool& claim) override {
    claim = false;
    if (seat != image.trickLeader && CanFollowLedClass(seat)) {
      for (std::uint8_t card : image.seats[seat].hand) {
        if (card != 0 && IsLegalCard(seat, card) == 0) {
          chosen = card;
          PlayCard(seat, card, 25);
          return;
        }
      }
    }
    SkatEngine::ChooseAndPlayCard(seat, claim);
  }
  std::int16_t chosen = 0;
};

// The main engine's card is tested like every other: an illegal one is never booked; it is reported as the
// program's fault and the seat's lowest legal card is played in its place as a booked card (reason 32).
TEST_F(SkatCardPlay, AnIllegalCardOfTheMainEngineIsReplacedByTheLowestLegalCard) {
  delete table.engine;
  auto* engine = new IllegalChoiceEngine;
  table.engine = engine;
  engine->BindSettings(&session);
  engine->BindRules(DokoRulesView(GlobalDokoSettings));
  table.statisticsOn = 0;
  DeclareHerzHand();
  table.SetComputerSeats(false, false, true);
  table.SetSeatPlayer(20, 2);
  std::int16_t flag = 0, claimSeat = 0;
  table.StartCardPlay(flag, claimSeat);
  ASSERT_TRUE(table.NetworkSeatCard(NaturalCard("KK"), 1));
  const std::size_t alerts = services.alerts.size();
  bool claim = false;
  ASSERT_TRUE(table.PlayComputerSeat(2, claim));
  // Seat 2 holds Pik and Karo: the engine chose a Pik, the Karo 7 is played.
  ASSERT_NE(engine->chosen, 0);
  EXPECT_EQ(SuitOf(engine->chosen), kPik);
  EXPECT_EQ(TrickCardOf(2), NaturalCard("K7"));
  const MoveLog* log = engine->SeatMoveLog(2);
  ASSERT_GT(log->count, 0);
  EXPECT_EQ(log->entries[log->count - 1].card,
            SkatTableController::ToEngineOrder(SkatCardFromDisplayOrder(NaturalCard("K7"))));
  EXPECT_EQ(log->entries[log->count - 1].reason, 32);
  ASSERT_EQ(services.alerts.size(), alerts + 1);
  EXPECT_NE(services.alerts.back().text.find("Richtige Karte"), std::string::npos) << services.alerts.back().text;
  EXPECT_EQ(engine->illegalChoice, 0);  // taken by the table
  ASSERT_TRUE(table.HumanCard(NaturalCard("KA"), claimSeat));
  table.CompleteTrick();
  ExpectEnginesInStep("after the trick");
}

// A card that passed the rules and that one engine still refuses goes into every other engine, so that they
// stay in step with the table; the refusal is reported as the program fault of the road the card came by.
TEST_F(RefusingEngines, ALegalCardOneEngineRefusesIsBookedIntoTheOthersAndReported) {
  enum Refuser { kMain, kV4, kB };
  struct Case {
    Refuser refuser;
    bool computerSeats;  // else seat 1's card is relayed
    const char* fault;
  };
  const Case cases[] = {
      {kMain, false, "Human card OOP Netz"}, {kV4, false, "Human-LIB card OOP"}, {kB, false, "Human-LIB card OOP"},
      {kMain, true, "Human card"},           {kV4, true, "Mit-LIB card OOP"},    {kB, true, "Mit-LIB card OOP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault + std::string(c.computerSeats ? ", computer seats" : ", relayed"));
    engine->refusing = v4->refusing = b->refusing = false;
    DeclareHerzHand(c.computerSeats);
    std::int16_t flag = 0, claimSeat = 0;
    auto refuse = [&] {
      engine->refusing = c.refuser == kMain;
      v4->refusing = c.refuser == kV4;
      b->refusing = c.refuser == kB;
    };
    std::size_t alerts = services.alerts.size();
    if (c.computerSeats) {
      refuse();
      ASSERT_TRUE(table.StartCardPlay(flag, claimSeat));
    } else {
      ASSERT_TRUE(table.StartCardPlay(flag, claimSeat));
      alerts = services.alerts.size();
      refuse();
      EXPECT_TRUE(table.NetworkSeatCard(NaturalCard("KK"), 1));
    }

    // Seat 1 leads, seat 2 follows at once when both are computer seats.
    const std::set<std::uint8_t> byRecord = PlayedByRecord();
    ASSERT_EQ(byRecord.size(), c.computerSeats ? 2u : 1u);
    const std::set<std::uint8_t> none;
    EXPECT_EQ(PlayedByEngine(), c.refuser == kMain ? none : byRecord);
    EXPECT_EQ(PlayedByBuild(v4->Engine()), c.refuser == kV4 ? none : byRecord);
    EXPECT_EQ(PlayedByBuild(b->Engine()), c.refuser == kB ? none : byRecord);
    ASSERT_EQ(services.alerts.size(), alerts + byRecord.size());
    EXPECT_NE(services.alerts.back().text.find(c.fault), std::string::npos) << services.alerts.back().text;
  }
}

}  // namespace
