// The rules of one self-played Schafkopf game, kept apart from every player and from the table's own
// bookkeeping: the check keeps its own copy of the deal, the hands and the tricks, its own model of the
// trumps and card orders of every kind, of the called-suit rules and of who takes a trick, and compares
// the table and its engine with it at every step. A breach is anything the rules forbid or the table and
// its engine disagree on.
#pragma once

#include <cstdint>
#include <string>

class SchafTableController;

class SchafGameCheck {
 public:
  // After the deal: 48 places holding 32 (24) cards, each once, 8 (6) to each seat, and the engine holding
  // the deal buffer's hands.
  void Dealt(const SchafTableController& table);
  // After the game was settled: its trumps, the call, the declarer's side and the Laufende.
  void Settled(const SchafTableController& table);
  // The check's own legality test: 0 illegal, 1 legal, 2 to 5 refused by the called-suit rules.
  int LegalCode(int seat, int card) const;
  // The cards of the seat whose legality code is 1, one bit per card as Hand gives them.
  std::uint32_t LegalCards(int seat) const;
  // After a seat placed its card into the trick; returns the card (0 when none).
  int CardPlayed(const SchafTableController& table, int seat);
  // After a card or a question: the doublings the table recorded since the last call.
  void Doublings(const SchafTableController& table);
  // After the table completed the trick.
  void TrickCompleted(const SchafTableController& table);
  // Whether the game may end after the tricks played so far (all of them, or an allowed early end).
  bool MayEndNow() const;
  // After the game was scored. `booked` tells whether the game books an entry.
  void Scored(const SchafTableController& table, std::int32_t entriesBefore, const std::int32_t (&totalsBefore)[4],
              bool booked);

  void Breach(const std::string& what);
  int Breaches() const { return breaches_; }
  const std::string& FirstBreach() const { return firstBreach_; }
  int CardsPlayed() const { return cardsPlayed_; }
  int Tricks() const { return tricks_; }
  int Doublings() const { return doublings_; }

  bool Holds(int seat, int card) const {
    return seat >= 0 && seat < 4 && card >= 1 && card <= 32 && (hands_[seat] & Bit(card)) != 0;
  }
  // The cards the seat holds, one bit per card (card c at bit c - 1).
  std::uint32_t Hand(int seat) const { return seat >= 0 && seat < 4 ? hands_[seat] : 0; }
  bool IsTrump(int card) const { return card >= 1 && card <= 32 && trumpRank_[card] > 0; }
  // The class of a card: 0 to 3 its suit, 4 a trump.
  int ClassOf(int card) const { return IsTrump(card) ? 4 : (card - 1) / 8; }
  // Whether `later`, played after `best`, takes the trick from it.
  bool Beats(int later, int best) const;
  bool Dealt(int seat, int card) const { return (dealt_[seat] & Bit(card)) != 0; }
  // The leader of the current trick.
  int Leader() const { return leader_; }

 private:
  void CheckHands(const SchafTableController& table, const char* when);
  // The card orders of the running kind, and each class's cards.
  void RankCards();
  void RankByKind();
  static std::uint32_t Bit(int card) { return std::uint32_t{1} << (card - 1); }
  bool HoldsClass(int seat, int cardClass) const {
    return cardClass >= 0 && cardClass <= 4 && (hands_[seat] & classCards_[cardClass]) != 0;
  }
  int CountOfSuit(int seat, int suit) const;

  // The Laufende of a side by the check's own count (negative for the other side's run).
  int CountLaufende() const;

  std::uint32_t hands_[4] = {};
  std::uint32_t dealt_[4] = {};
  std::uint32_t classCards_[5] = {};  // the cards of each class in the running kind
  bool played_[33] = {};
  int cardsPerSeat_ = 8;
  int lowestRank_ = 1;
  std::int32_t kindWord_ = 0;
  std::int32_t kind_ = 0;  // the masked kind
  bool allPassed_ = false;
  int trumpSuit_ = 1;
  int trumpRank_[33] = {};
  int plainRank_[33] = {};
  // The called suit and card, the caller and the holder of the called card (-1 none).
  int calledSuit_ = -1;
  int calledCard_ = 0;
  int caller_ = -1;
  int partner_ = -1;
  int mode_ = 2;
  bool callerMayNotLead_ = false;
  // The declarer's side as the cards say: the caller and its partner, the fixed partners, the soloist.
  bool declarerSide_[4] = {};
  int declarer_ = -1;
  bool hochzeit_ = false;
  int partnerCards_[2] = {};
  int ledSuits_ = 0;  // plain suits led in the tricks before the current one (bits)
  int leader_ = -1;
  int trick_[4] = {};
  int inTrick_ = 0;
  int tricks_ = 0;
  int points_[4] = {};
  bool tookTrick_[4] = {};
  int seatCards_[4] = {};
  int potMoneyAtDeal_ = 0;  // the money of the engine's pot when the cards were dealt
  int doublingsSeen_ = 0;
  int doublings_ = 0;
  int cardsPlayed_ = 0;
  int breaches_ = 0;
  std::string firstBreach_;
};
