// A Doppelkopf table for the tests of the lead, follow and discard strategies: the real trick level with
// every test and move it asks, hands dealt from text, trick estimates and knowledge set by hand, cards
// laid into the current trick or marked as played, and each strategy run as card and reason.
#pragma once

#include <string>
#include <string_view>

#include "engine/tests/table_fixture.h"

// The real trick level; a test may set the game family, the deck's copies and its lowest rank to see the
// rules that differ for Skat (one copy of each card, sevens and eights) and Schafkopf.
class StrategyEngine : public TrickEngine {
 public:
  std::int16_t GameFamily() override { return family; }
  bool HasTwoCopies() override { return twoCopies; }
  std::int16_t LowestRankCode() override { return lowestRank; }

  std::int16_t family = 1;
  bool twoCopies = true;
  std::int16_t lowestRank = kRankNine;
};

class StrategyTest : public EngineTableTest<StrategyEngine> {
 protected:
  void SetUp() override {
    EngineTableTest::SetUp();
    Fresh();
  }

  // A new normal game in its first trick, seat 0 to lead, nothing known about the other seats.
  void Fresh(std::int32_t flags = kKindNormal, std::int32_t trumpSuit = kKaro) {
    engine.family = 1;
    engine.twoCopies = true;
    engine.lowestRank = kRankNine;
    engine.NewGame(false);
    engine.image.gameKind = {trumpSuit, flags};
    engine.image.play.trickNumber = 1;
    engine.image.declarerSeat = -1;
    engine.image.trickLeader = 0;
    engine.image.play.seatToMove = 0;
    engine.sauAnnouncer = engine.supersauAnnouncer = -1;
    Presume({}, {});
    engine.positionAnalysis.takeFlag = engine.positionAnalysis.followFlag = 0;
    engine.positionAnalysis.partnerCardRank = -1;
    for (int s = 0; s < kMaxSeats; ++s) SetStrength(s, kNormal);
  }

  // Deals the seat's hand sorted for the running game; its trick estimates start at 0 in every suit.
  void Deal(int seat, std::string_view cards, int strength = kNormal) {
    DealHand(engine, seat, cards);
    SetStrength(seat, strength);
    for (int word = 0; word < 16; ++word) engine.image.seats[seat].row[kRowTrickEstimates + word] = 0;
  }
  // The seat's trick estimate of a plain suit: sure tricks (of which by As or 10), probable tricks.
  void Estimate(int seat, int suit, int sure, int probable, int sureHigh = 0) {
    std::int16_t* words = &engine.image.seats[seat].row[kRowTrickEstimates + 4 * suit];
    words[0] = static_cast<std::int16_t>(sure);
    words[1] = static_cast<std::int16_t>(sureHigh);
    words[2] = static_cast<std::int16_t>(probable);
  }
  void SetBelief(int viewer, int seat, int belief) {
    engine.image.seats[viewer].row[kRowPartyBeliefs + seat] = static_cast<std::int16_t>(belief);
  }
  // The seat is certainly void in the class (likelihood 100 and its void bit).
  void Void(int seat, int cardClass) {
    Likelihood(seat, cardClass) = 100;
    engine.image.knowledge[seat].voidBits = static_cast<std::int16_t>(
        engine.image.knowledge[seat].voidBits | (cardClass == kTrumpClass ? 0x20 : 1 << cardClass));
  }
  // Every trump of a normal game but the given ones, marked as played.
  void MarkTrumpsPlayedExcept(std::string_view kept) {
    static constexpr const char* kAllTrumps =
        "HT HT XD XD PD PD HD HD KD KD XB XB PB PB HB HB KB KB KA KA KT KT KK KK K9 K9";
    std::string rest(kept);
    std::string played;
    for (std::int16_t card : Cards(kAllTrumps)) {
      const std::string name = CardName(card);
      const std::size_t at = rest.find(name);
      if (at != std::string::npos) {
        rest.erase(at, 2);
        continue;
      }
      played += name + " ";
    }
    MarkPlayed(played);
  }
};
