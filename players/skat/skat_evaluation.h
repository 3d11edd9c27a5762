// The two decision tables of the Skat bidding: how good a hand is for a suit game with a given trump suit
// and for a Grand. They are pure functions of counts of the hand, so the engine gathers the counts once
// (skat_evaluation.cpp) and the tables can be read and tested on their own.
#pragma once

#include <cstdint>

// What the tables know about one plain suit of the hand, counted for the game under evaluation (so a
// suit game's trump suit and the Buben are not in it).
struct SkatSuitFacts {
  std::int16_t length = 0;
  bool ace = false;
  bool ten = false;
  bool koenig = false;
  bool dame = false;
  std::int16_t probableTricks = 0;  // the hand evaluation's probable tricks of the suit
};

// The counts of a hand that the two tables decide by.
struct SkatHandFacts {
  std::int16_t trumps = 0;  // T
  std::int16_t buben = 0;   // B
  std::int16_t asse = 0;    // A (over the whole hand)
  std::int16_t zehnen = 0;  // Z
  std::int16_t damen = 0;   // D
  std::int16_t koenige = 0;  // K
  std::int16_t column = 1;   // playing-style column: 0 light, 1 normal, 2 careful, 3 very careful
  bool above10 = false;      // S10: the PlayingStyle code is above 10
  bool above15 = false;      // S15
  std::int16_t sureTrumpTricks = 0;      // ST
  std::int16_t probableTrumpTricks = 0;  // PT
  std::int16_t sureTricks = 0;           // SS
  std::int16_t sureHighTricks = 0;       // SF: sure tricks won with a 10 or an As
  std::int16_t suitsHeld = 0;            // NS
  bool forehand = false;                 // FH
  bool twelve = false;                   // the Skat has been taken
  std::int32_t trumpSuit = 0;            // the suit game's trump suit (4 for the Grand)
  bool trumpAce = false;
  bool trumpTen = false;
  bool trumpKoenig = false;
  bool kreuzBube = false;
  bool pikBube = false;
  bool herzBube = false;
  bool karoBube = false;
  SkatSuitFacts suits[4];  // Karo, Herz, Pik, Kreuz
};

// The switches the game choice passes to both tables.
struct SkatEvaluationSwitches {
  bool bidCheck = false;  // asked during the bidding whether the seat holds the bid
  bool ramschOn = false;  // Ramsch is played when all pass
  // The V4 build's suit table: without the minimum-only rules of four trumps (Ramsch off) and of the
  // bidding check with five.
  bool v4Rows = false;
  // Build B's Grand table: its risk sum counts the suits without a trick and without 10 (SuitGapsRisk) in
  // place of the points at risk.
  bool suitGapsRisk = false;
};

// The answer of a table: quality class (8 best .. 32, 0 not playable), the game-kind flags it recommends
// and the minimum-only mark (bid no more than 18).
struct SkatEvaluation {
  std::int16_t quality = 0;
  std::int32_t flags = 0;
  bool minimumOnly = false;
};

SkatEvaluation RateSuitGame(const SkatHandFacts& hand, const SkatEvaluationSwitches& switches);
SkatEvaluation RateGrand(const SkatHandFacts& hand, const SkatEvaluationSwitches& switches);

// Counts of the Grand table, over the four suits of a hand counted for the Grand.
std::int16_t CountCardsWithoutAce(const SkatHandFacts& hand);
// Suits other than the game's trump suit with exactly four cards and no König.
std::int16_t CountFourCardSuitsWithoutKing(const SkatHandFacts& hand);
std::int16_t CountSideSuitLosers(const SkatHandFacts& hand);
std::int16_t PointsAtRisk(const SkatHandFacts& hand);
// 10 for every suit (held or not) without a probable trick and without its 10.
std::int16_t SuitGapsRisk(const SkatHandFacts& hand);
