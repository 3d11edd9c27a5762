// The rules of one self-played Skat game, kept apart from every player and from the table's own
// bookkeeping: the check keeps its own copy of the deal, the hands and the tricks (all in the natural order
// of the deck) and compares the table with it at every step. A breach is anything the rules forbid or the
// table and its engines disagree on.
#pragma once

#include <cstdint>
#include <string>

class SkatTableController;

class SkatGameCheck {
 public:
  // After the deal: the deck's three rows and the Skat.
  void Dealt(const SkatTableController& table);
  // After a declaration: the game, the declarer, and its hand after taking and laying away the Skat.
  void Declared(const SkatTableController& table);
  // After a seat placed its card into the trick; returns the card (natural order, 0 when none).
  int CardPlayed(const SkatTableController& table, int seat);
  // After the table completed the trick.
  void TrickCompleted(const SkatTableController& table);
  // After the game ended: decided, points adding up, scored once and entered in the score list.
  void Finished(const SkatTableController& table, std::int32_t scoreEntriesBefore, bool played);

  // A seat claimed every trick still to play for its side (for itself in Ramsch; not counted in Null, where
  // a defender's claim says that the declarer must take one); the tricks played on show whether its side
  // takes them. A seat that claims again is counted once.
  void Claimed(const SkatTableController& table, int seat);
  int Claims() const { return claims_; }
  int RefutedClaims() const { return refutedClaims_; }

  void Breach(const std::string& what);
  int Breaches() const { return breaches_; }
  const std::string& FirstBreach() const { return firstBreach_; }
  int CardsPlayed() const { return cardsPlayed_; }

 private:
  enum class Game : std::uint8_t { None, Null, Grand, Suit, Ramsch };
  int ClassOf(int card) const;
  // The cards of each class in this game, into classCards_.
  void SortCardsIntoClasses();
  int Strength(int card, int led) const;
  bool Holds(int seat, int card) const { return (hands_[seat] >> card & 1u) != 0; }
  void CheckEngineHands(const SkatTableController& table);
  void CheckSeatRecords(const SkatTableController& table);

  std::uint64_t hands_[3] = {};
  std::uint64_t dealtHands_[3] = {};
  std::uint64_t skat_ = 0;
  std::uint64_t played_ = 0;
  std::uint64_t classCards_[5] = {};  // the cards of each class (the four suits, the trumps) in this game
  Game game_ = Game::None;
  int trumpSuit_ = -1;
  int declarer_ = -1;
  bool ouvert_ = false;
  bool skatBooked_ = false;  // the laid-away Skat counts in the declarer's card points
  bool restBooked_ = false;  // a Hand game ended early: the points nobody took went to the declarer
  int leader_ = -1;
  int trick_[3] = {};
  int inTrick_ = 0;
  int tricks_ = 0;
  int points_[3] = {};
  int cardsPlayed_ = 0;
  int claimant_ = -1;  // the seat whose claim still stands
  int claims_ = 0;
  int refutedClaims_ = 0;
  int breaches_ = 0;
  std::string firstBreach_;
};
