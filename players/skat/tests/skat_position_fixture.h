// Positions for the Skat card-play rules: three hands dealt and the game begun as the table begins it,
// the cards before the position booked trick by trick as the table books a human's card (so the played
// cards, the trick history and what the seats showed are the engine's own), and the seat to move
// prepared as the engine's card choice prepares it. A rule's card is read back from the seat's move log
// as "card reason", or "none".
#pragma once

#include <cstdint>
#include <string>

#include "players/skat/tests/skat_fixture.h"

// The Skat engine whose risk rating of a class and count of losing cards a test can fix (-1 leaves them to
// the core), so that a rule's branch on them is reached directly.
class RuleTestEngine : public TestSkatEngine {
 public:
  bool RateClassRisk(std::int16_t cardClass) override {
    if (cardClass >= 0 && cardClass < kClassCount && risk[cardClass] >= 0) return risk[cardClass] != 0;
    return TestSkatEngine::RateClassRisk(cardClass);
  }
  std::int16_t CountLosingCards(std::int16_t seat) override {
    return losing >= 0 ? static_cast<std::int16_t>(losing) : TestSkatEngine::CountLosingCards(seat);
  }
  // Counts the cards that no rule chose.
  bool PlayLastResortCard(std::int16_t seat) override {
    ++lastResorts;
    return TestSkatEngine::PlayLastResortCard(seat);
  }
  int risk[kClassCount] = {-1, -1, -1, -1, -1};
  int losing = -1;  // the seat's losing cards, -1 the core's count
  int lastResorts = 0;
};

class SkatPositionTest : public ::testing::Test {
 protected:
  SkatPositionTest();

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
  RuleTestEngine engine;

 private:
  std::int16_t logCount_[3] = {};
};
