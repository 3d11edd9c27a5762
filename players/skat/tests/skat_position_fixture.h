// Positions for the Skat card-play rules (of the main engine or one built over it): three hands dealt and the game begun as the table begins it,
// the cards before the position booked trick by trick as the table books a human's card (so the played
// cards, the trick history and what the seats showed are the engine's own), and the seat to move
// prepared as the engine's card choice prepares it. A rule's card is read back from the seat's move log
// as "card reason", or "none".
#pragma once

#include <cstdint>
#include <string>

#include "players/skat/tests/skat_fixture.h"

// A Skat engine whose risk rating of a class and count of losing cards a test can fix (-1 leaves them to
// the core), so that a rule's branch on them is reached directly. Base is the main Skat engine (or one
// built over it).
template <class Base>
class RiskFixedEngine : public Base {
 public:
  bool RateClassRisk(std::int16_t cardClass) override {
    if (cardClass >= 0 && cardClass < kClassCount && risk[cardClass] >= 0) return risk[cardClass] != 0;
    return Base::RateClassRisk(cardClass);
  }
  std::int16_t CountLosingCards(std::int16_t seat) override {
    return losing >= 0 ? static_cast<std::int16_t>(losing) : Base::CountLosingCards(seat);
  }
  // Counts the cards that no rule chose.
  bool PlayLastResortCard(std::int16_t seat) override {
    ++lastResorts;
    return Base::PlayLastResortCard(seat);
  }
  int risk[kClassCount] = {-1, -1, -1, -1, -1};
  int losing = -1;  // the seat's losing cards, -1 the core's count
  int lastResorts = 0;
};
using RuleTestEngine = RiskFixedEngine<TestSkatEngine>;

template <class Engine>
class SkatPositionFixture : public ::testing::Test {
 protected:
  SkatPositionFixture();

  // Seat 0 leads the first trick. Hands may be short: only the cards a test needs.
  void Start(GameKindRecord kind, std::int16_t declarer, const char* hand0, const char* hand1, const char* hand2,
             const char* skat = "");
  // Books the cards in playing order from the trick leader on; the third card of a trick completes it.
  void Book(const char* cards);
  // The seat becomes the seat to move with its strength code; its hand is evaluated and the position
  // analysed, as before a card choice.
  void ToMove(std::int16_t seat, std::int16_t code = 2);
  // The card the seat played since it became the seat to move, with its reason.
  std::string Played(std::int16_t seat);
  void Void(std::int16_t seat, std::int16_t cardClass, std::int16_t likelihood = 100) {
    engine.image.knowledge[seat].voidLikelihood[cardClass] = likelihood;
  }
  std::int16_t Winning() { return engine.WinningCardOfTrick(); }
  // Cards gone in earlier tricks, in the played-card masks only.
  void Gone(const char* cards) { MarkSkatCardsGone(engine, cards); }

  SettingsImage settings{};
  Engine engine;

 private:
  std::int16_t logCount_[3] = {};
};

using SkatPositionTest = SkatPositionFixture<RuleTestEngine>;

template <class Engine>
SkatPositionFixture<Engine>::SkatPositionFixture() {
  settings.skatGrandValue24 = 1;
  settings.skatRamsch = 1;
  engine.BindSettings(&settings);
}

template <class Engine>
void SkatPositionFixture<Engine>::Start(GameKindRecord kind, std::int16_t declarer, const char* hand0,
                                        const char* hand1, const char* hand2, const char* skat) {
  engine.NewGame(false);
  const char* hands[3] = {hand0, hand1, hand2};
  PlaceSkatHands(engine, hands);
  engine.image.trickLeader = 0;
  engine.image.play.trickNumber = 1;
  const auto skatCards = SkatCards(skat);
  const std::int16_t first = skatCards.size() > 0 ? skatCards[0] : kNoCard;
  const std::int16_t second = skatCards.size() > 1 ? skatCards[1] : kNoCard;
  engine.skat.skatPoints = static_cast<std::int16_t>(CardPointsOf(first) + CardPointsOf(second));
  engine.skat.currentBid = 18;
  engine.BeginSkatGame(kind, declarer, first, second);
  // A short hand is sorted over its own places (the sort puts empty places first).
  for (std::int16_t s = 0; s < 3; ++s) {
    EngineSeatBlock& block = engine.image.seats[s];
    std::uint8_t cards[kHandPlaces] = {};
    std::int16_t n = 0;
    for (std::uint8_t card : block.hand)
      if (card != 0) cards[n++] = card;
    for (int p = 0; p < kHandPlaces; ++p) block.hand[p] = cards[p];
    if (n > 0) engine.SortAndCountHand(block, n, kind.trumpSuit, kind.flags, s);
  }
}

template <class Engine>
void SkatPositionFixture<Engine>::Book(const char* cards) {
  for (std::int16_t card : SkatCards(cards)) {
    std::int16_t seat = engine.image.trickLeader;
    while (engine.image.play.trickCards[seat] != kNoCard) seat = engine.NextSeat(seat);
    engine.BeginSeatTurn(seat);
    ASSERT_TRUE(engine.PlayCard(seat, card, kReasonHumanCard)) << SkatCardName(card) << " seat " << seat;
    if (engine.image.play.trickCards[engine.NextSeat(seat)] != kNoCard) {
      bool ignored = false;
      engine.CompleteTrick(ignored);
      for (std::int16_t& c : engine.image.play.trickCards) c = kNoCard;
    }
  }
}

template <class Engine>
void SkatPositionFixture<Engine>::ToMove(std::int16_t seat, std::int16_t code) {
  EngineSeatBlock& block = engine.image.seats[seat];
  block.row[kRowStrength] = code;
  engine.BeginSeatTurn(seat);
  const GameKindRecord kind = engine.image.gameKind;
  engine.EvaluateHand(block, kind.trumpSuit, kind.flags, seat, true);
  engine.AnalysePosition(seat);
  for (std::int16_t s = 0; s < 3; ++s) {
    const MoveLog* log = engine.SeatMoveLog(s);
    logCount_[s] = log == nullptr ? 0 : log->count;
  }
}

template <class Engine>
std::string SkatPositionFixture<Engine>::Played(std::int16_t seat) {
  const MoveLog* log = engine.SeatMoveLog(seat);
  if (log == nullptr || log->count == logCount_[seat]) return "none";
  const MoveLogEntry& entry = log->entries[log->count - 1];
  return SkatCardName(entry.card) + " " + std::to_string(entry.reason);
}
