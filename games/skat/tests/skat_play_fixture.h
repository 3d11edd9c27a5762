// A Skat table for tests: a session with its defaults, the controller set up on it, deals laid out card by
// card (the shuffle is scripted so that it produces the deck asked for), the rules of following suit
// written out independently of the engines, and the engines' views of the played cards for in-step checks.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <set>
#include <string_view>
#include <vector>

#include "builds/skat_b_facade.h"
#include "builds/skat_v4_facade.h"
#include "frame/session_state.h"
#include "games/skat/skat_table_controller.h"
#include "games/skat/tests/skat_record_fixture.h"
#include "players/skat/skat_engine.h"
#include "tests/support/fake_services.h"

namespace skat_test {

// A deal in which seat 0 holds seven Herz: the deal the card-play tests lay out most.
inline constexpr char kHerzDeal[] =
    "HA HT HK HD H9 H8 H7 KA KT PA / XB HB KB XA XT XK XD X9 X8 KK / PT PK PD P9 P8 P7 KD K9 K8 K7 / PB X7";

// The fake services with random numbers taken from a script first, then from the seeded generator.
class ScriptedRandomServices : public FakeServices {
 public:
  int RandomNumber() override;
  std::deque<int> script;
};

// The controller with the scoring's entry counted; with `scores` the game is also scored and booked.
class CountingSkatController : public SkatTableController {
 public:
  void GameEndScoring(std::int16_t givenUp, std::int16_t noDeclarerAdjust) override {
    ++scorings;
    lastGivenUp = givenUp;
    if (scores) SkatTableController::GameEndScoring(givenUp, noDeclarerAdjust);
  }
  void RecordGameResult(std::int16_t seat, std::int16_t value, std::int16_t flag) override {
    ++recordings;
    lastRecordedValue = value;
    if (scores) SkatTableController::RecordGameResult(seat, value, flag);
  }
  int scorings = 0;
  int recordings = 0;
  std::int16_t lastGivenUp = -1;
  bool scores = false;
};

// How a test build misses its card: it gives none, one it does not hold, or one that does not follow suit.
enum class BuildMiss { kNone, kNoCard, kNotHeld, kIllegal };

// A build that plays: it bids a Grand when asked and always plays its lowest card that follows suit, or
// misses its card as a test asks.
class ChoosingFacade : public SkatV4Facade {
 public:
  bool ChoosesForSeats() const override { return true; }
  std::uint8_t ChooseGame(GameKindRecord& contract, bool, std::int16_t, std::int16_t, std::int16_t, bool& lowBid,
                          std::int16_t, bool) override {
    lowBid = false;
    contract = bids ? GameKindRecord{kNoTrumpSuit, kSkatGrand} : GameKindRecord{};
    return bids ? static_cast<std::uint8_t>(kSkatGrand) : 0;
  }
  std::int16_t ChooseCardGrand(std::int16_t, std::int16_t seat, bool, bool& claim) override {
    claim = false;
    return Lowest(seat);
  }
  std::int16_t ChooseCardSuit(std::int16_t, std::int16_t seat, bool, bool& claim) override {
    claim = false;
    return Lowest(seat);
  }
  std::int16_t ChooseCardRamsch(std::int16_t, std::int16_t seat, bool, bool& claim) override {
    claim = false;
    return Lowest(seat);
  }
  bool bids = true;
  BuildMiss miss = BuildMiss::kNone;

 private:
  int ClassOf(std::uint8_t card) {
    const GameKindRecord& game = Engine()->image.gameKind;
    if ((card & 7) == kRankBube) return 4;
    if ((game.flags & kSkatSuitGame) != 0 && (card - 1) / 8 == game.trumpSuit) return 4;
    return (card - 1) / 8;
  }
  std::int16_t Lowest(std::int16_t seat) {
    const EngineImage& e = Engine()->image;
    const std::uint8_t led = static_cast<std::uint8_t>(e.play.trickCards[e.trickLeader]);
    std::int16_t any = 0, follow = 0, other = 0;
    bool held[33] = {};
    for (std::uint8_t card : e.seats[seat].hand) {
      if (card == 0) continue;
      held[card] = true;
      if (any == 0) any = card;
      if (follow == 0 && led != 0 && ClassOf(card) == ClassOf(led)) follow = card;
      if (other == 0 && led != 0 && ClassOf(card) != ClassOf(led)) other = card;
    }
    switch (miss) {
      case BuildMiss::kNone: break;
      case BuildMiss::kNoCard: return 0;
      case BuildMiss::kNotHeld:
        for (std::int16_t card = 1; card <= 32; ++card)
          if (!held[card]) return card;
        break;
      case BuildMiss::kIllegal:
        if (follow != 0 && other != 0) return other;
        break;
    }
    return follow != 0 ? follow : any;
  }
};

// The game a test plays, for the independent follow-suit rule.
struct TestGame {
  std::uint8_t gameClass = kSkatClassGrand;
  int trumpSuit = -1;  // the suit game's trump suit
};

// Cards (natural order) of `hand` that may follow `led` (0: any card).
std::vector<std::uint8_t> LegalCards(const std::vector<std::uint8_t>& hand, std::uint8_t led, const TestGame& game);

class SkatPlayTest : public ::testing::Test {
 protected:
  SkatPlayTest();
  ~SkatPlayTest() override;

  // The random numbers of a shuffle that produces the deck given (32 natural-order cards).
  void ScriptShuffle(std::string_view deckText);
  // Deals the deck given as 32 natural-order cards (seat 0's ten, seat 1's, seat 2's, the Skat); `dealer` is
  // the dealer before the deal moves it on.
  void Deal(std::string_view deckText, std::int16_t dealerBefore = 2);
  // The seat's hand in natural order, from its record.
  std::vector<std::uint8_t> HandOf(std::int16_t seat) const;
  // Cards played in tricks as the record, the main engine and each build know them (natural order).
  std::set<std::uint8_t> PlayedByRecord() const;
  std::set<std::uint8_t> PlayedByEngine() const;
  std::set<std::uint8_t> PlayedByBuild(const SkatEngine* build) const;
  // Everything the engines and the record hold, to compare before and after a refused step.
  struct TableImage {
    std::vector<std::uint8_t> bytes;  // the record, the engine's image, both builds' engines, as they lie
  };
  TableImage Image() const;
  static bool Same(const TableImage& a, const TableImage& b);

  // The card of the trick's leader and of a seat (display order), 0 none.
  std::uint8_t LedCard() const;
  std::uint8_t TrickCardOf(std::int16_t seat);
  // The record, the main engine and both builds agree on the cards gone and the points taken.
  void ExpectEnginesInStep(const char* when);
  // One game of computer seats from the deal to its scoring, bid as a view would (the highest bid limit
  // declares at 18; nobody bidding plays Ramsch); every card is checked against the rules written out here
  // and the engines are compared after every trick.
  void PlayComputerGame();

  TestGame game;

  ScriptedRandomServices services;
  SessionState session;
  CountingSkatController table;
};

}  // namespace skat_test
