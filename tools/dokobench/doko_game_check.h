// The rules of one self-played Doppelkopf game, kept apart from every player and from the table's own
// bookkeeping: the check keeps its own copy of the deal, the hands and the tricks, its own model of the
// trumps and of who takes a trick, and compares the table and both engines with it at every step. A breach
// is anything the rules forbid or the table and its engines disagree on.
#pragma once

#include <cstdint>
#include <string>

class DokoTableController;

class DokoGameCheck {
 public:
  // After the deal: 48 places (40 cards and 8 empty places without nines), every card twice, 12 (10) to
  // each seat, and the engines holding the deal buffer's hands.
  void Dealt(const DokoTableController& table);
  // After a poverty exchange: the two hands hold together what they held before, `count` cards moved each
  // way (at most the rules' limit), and the engines hold the new hands.
  void Exchanged(const DokoTableController& table, int giver, int taker, int count);
  // A seat threw its cards in: its hand as dealt meets the rules' counts of Könige and nines.
  void ThrownIn(const DokoTableController& table, int seat);
  // After the kind was settled: the trumps of the game from here on, and the parties by the rules: the
  // holders of the Kreuz Damen, a declared soloist alone, the Hochzeit player (its partner comes with the
  // first trick another seat takes), the poverty pair.
  void Settled(const DokoTableController& table);
  // After each card: every new announcement was made by a seat of the party entitled to it, above its
  // party's level so far, and before its deadline (counted from the cards left, as with nines, and the
  // Hochzeit's shift).
  void CheckAnnouncements(const DokoTableController& table);
  // After a seat placed its card into the trick; returns the card (0 when none).
  int CardPlayed(const DokoTableController& table, int seat);
  // After the table completed the trick.
  void TrickCompleted(const DokoTableController& table);
  // After the game was scored: every trick played, 240 points, one entry whose values sum to 0 and whose
  // booking the header shows, at most 20 items.
  // The score is recomputed by the check's own rules (the game value from the parties' points, levels and
  // special tricks; a solo three times; Bock doubles), and the teams compared with the engine's lists.
  void Scored(const DokoTableController& table, std::int32_t entriesBefore, const std::int32_t (&totalsBefore)[4],
              std::int16_t bockGamesBefore);

  void Breach(const std::string& what);
  int Breaches() const { return breaches_; }
  const std::string& FirstBreach() const { return firstBreach_; }
  int CardsPlayed() const { return cardsPlayed_; }

  // The model of the trumps: whether a card is a trump in the game, and its rank among the trumps (higher
  // is stronger).
  bool IsTrump(int card) const { return card >= 1 && card <= 32 && rank_[card] > 0; }
  int TrumpRank(int card) const { return card >= 1 && card <= 32 ? rank_[card] : 0; }
  // The class of a card: 0 to 3 its suit, 4 a trump.
  int ClassOf(int card) const { return IsTrump(card) ? 4 : (card - 1) / 8; }
  // Whether `later`, played after `best`, takes the trick from it.
  bool Beats(int later, int best) const;

 private:
  void CheckHands(const DokoTableController& table, const char* when);
  // The trump ranks of the game's kind, into rank_.
  void RankTrumps();
  bool HoldsClass(int seat, int cardClass) const;
  bool IsSolo() const;
  // The party of a seat by the check's model: 1 the first party (Re, the soloist), 0 the other, -1 while
  // it is not known (an open Hochzeit).
  int PartyOf(int seat) const { return party_[seat]; }
  // The value of the finished game and its winners by the check's rules; false when they cannot be told.
  bool ExpectedScore(const DokoTableController& table, int& value, int (&winners)[3]) const;

  std::uint8_t hands_[4][33] = {};
  std::uint8_t dealt_[4][33] = {};
  int party_[4] = {-1, -1, -1, -1};
  int soloist_ = -1;
  int hochzeit_ = -1;  // the Hochzeit player while its partner is open
  int hochzeitTrick_ = 0;  // the trick that decided the Hochzeit (its deadline shift)
  int announcementsSeen_ = 0;
  int levels_[2] = {-1, -1};
  bool sau_ = false;
  bool supersau_ = false;
  int supersauCard_ = 0;  // the highest level of each party so far (index 1 the first party)
  int trickPoints_[12] = {};
  int trickWinner_[12] = {};
  int trickCards_[12][4] = {};
  int trickLeader_[12] = {};
  // The same hands as packed counts: two bits per card (card c at bit 2 (c - 1)).
  std::uint64_t packed_[4] = {};
  std::uint8_t played_[33] = {};
  std::int32_t kind_ = 1;
  int rank_[33] = {};
  int trumpSuit_ = 0;
  bool secondHerzTenBeats_ = false;
  int cardsPerSeat_ = 12;
  int leader_ = -1;
  int trick_[4] = {};
  int inTrick_ = 0;
  int tricks_ = 0;
  int points_[4] = {};
  int cardsPlayed_ = 0;
  int breaches_ = 0;
  std::string firstBreach_;
};
