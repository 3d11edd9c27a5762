// What every rule of the simple Skat player works with: the record, the working hand of the seat to move,
// the geometry of that hand (where a suit's cards stand), the played-card masks, and the one place where a
// chosen card is played. Internal to the player.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "games/skat/skat_game_record.h"
#include "players/simple/simple_skat_player.h"

namespace simple {

// Rank places (card & 7) in the trump-game order of suit games, Grand and Ramsch.
inline constexpr int kPlaceBube = 0;
inline constexpr int kPlace7 = 1;
inline constexpr int kPlace8 = 2;
inline constexpr int kPlace9 = 3;
inline constexpr int kPlaceDame = 4;
inline constexpr int kPlaceKoenig = 5;
inline constexpr int kPlace10 = 6;
inline constexpr int kPlaceAs = 7;

// Rank places in the natural order of Null games.
inline constexpr int kNaturalAs = 0;
inline constexpr int kNatural7 = 1;
inline constexpr int kNatural8 = 2;
inline constexpr int kNatural9 = 3;
inline constexpr int kNatural10 = 4;
inline constexpr int kNaturalBube = 5;
inline constexpr int kNaturalDame = 6;
inline constexpr int kNaturalKoenig = 7;

// The first of the ten hand places; places 0 and 1 hold the Skat only while the declarer has it.
inline constexpr int kFirstHandPlace = 2;
inline constexpr int kLastHandPlace = 11;
inline constexpr int kCardsPerSuit = 8;
// The Bube row of the played masks (rank place 0 in the trump-game order).
inline constexpr int kBubeRow = 0;
inline constexpr int kAllBubenBits = 15;
inline constexpr int kKreuzBubeBit = 8;
inline constexpr int kPikBubeBit = 4;
inline constexpr int kHerzBubeBit = 2;
inline constexpr int kKaroBubeBit = 1;
// Trumps of a suit game and a Grand together: eleven in a suit game.
inline constexpr int kSuitGameTrumps = 11;
inline constexpr int kBuben = 4;
inline constexpr int kKaro = 0;
inline constexpr int kHerz = 1;
inline constexpr int kPik = 2;
inline constexpr int kKreuz = 3;
// `declarationFlags` (gameFlags) bits that the rules read.
inline constexpr int kSchwarzAnnouncedFlag = 32;
inline constexpr int kOuvertFlag = 64;
// `nullVariant` bit: the declarer's cards lie open.
inline constexpr int kNullOpenBit = 2;

inline int SuitOf(int card) { return (card - 1) >> 3; }
inline int PlaceOf(int card) { return card & 7; }
// 0 for the lowest rank of the order in use up to 7 for the highest (the Bube in the trump-game order, the As
// in the natural order).
inline int StepOf(int card) { return (card - 1) & 7; }
// The card of a suit at a step of the order in use.
inline int CardAtStep(int suit, int step) { return suit * kCardsPerSuit + step + 1; }
inline int Bit(int suit) { return 1 << suit; }
// Trump-game order.
inline bool IsBube(int card) { return card != 0 && PlaceOf(card) == kPlaceBube; }
inline bool IsTenOrAs(int card) { return PlaceOf(card) == kPlace10 || PlaceOf(card) == kPlaceAs; }
inline bool IsBelowTen(int card) {
  return card != 0 && PlaceOf(card) >= kPlace7 && PlaceOf(card) <= kPlaceKoenig;
}
inline int BubeOf(int suit) { return suit * kCardsPerSuit + kCardsPerSuit; }
// A card marked in a played mask (rank place rows, suit bits).
inline bool Marked(const std::uint8_t* mask, int card) { return (mask[card & 7] & Bit(SuitOf(card))) != 0; }
inline int MarkedRankOfSuit(const std::uint8_t* mask, int suit, int place) {
  return (mask[place] >> suit) & 1;
}

class SimpleTurn {
 public:
  SimpleTurn(SkatGameRecord& record, SkatSeatRecord& hand, SkatPlayOut* playOut);

  SkatGameRecord& rec;
  SkatSeatRecord& hand;
  SkatPlayOut* playOut;
  int me;  // the seat to move
  SimpleMove move;

  static int Next(int seat) { return seat >= 2 ? 0 : seat + 1; }
  bool Leads() const { return me == rec.leader; }
  // Plays last in the trick: the seat after it led.
  bool PlaysLast() const { return Next(me) == rec.leader; }
  int LedCard() const { return rec.trickCard[rec.leader]; }
  // The card of the seat before this one (the second hand's card when this seat plays last).
  int CardBefore() const { return rec.trickCard[Next(Next(me))]; }
  int Partner() const { return 3 - rec.declarer - me; }

  // The game's trump suit, kept in the declarer's working copy (5 in a Grand).
  int TrumpSuit() const { return rec.work.trumpSuit; }
  int GameFlags() const { return rec.work.gameFlags; }
  bool IsVoid(int seat, int bit) const { return (rec.voidMask[seat] & bit) != 0; }
  void MarkOwnVoid(int bit) { rec.voidMask[me] = static_cast<std::uint8_t>(rec.voidMask[me] | bit); }

  // Where a suit's cards stand in the hand: positions First .. End - 1, ascending.
  int Count(int suit) const { return hand.suitCount[suit]; }
  bool HoldsBube(int suit) const { return (hand.jackMask & Bit(suit)) != 0; }
  int PlainCount(int suit) const { return Count(suit) - (HoldsBube(suit) ? 1 : 0); }
  int First(int suit) const {
    return kFirstHandPlace + hand.CardsUpToSuit(static_cast<std::int16_t>(suit - 1));
  }
  int End(int suit) const { return kFirstHandPlace + hand.CardsUpToSuit(static_cast<std::int16_t>(suit)); }
  int Last(int suit) const { return End(suit) - 1; }
  // The suit's highest plain card: its last card, the one before when the last is its Bube.
  int TopPlain(int suit) const {
    return kFirstHandPlace + hand.CardsUpToSuitWithoutJack(static_cast<std::int16_t>(suit)) - 1;
  }
  int Card(int position) const {
    return position >= 0 && position <= kLastHandPlace ? hand.cards[position] : 0;
  }
  int CardCount() const;
  int LastPosition() const { return kFirstHandPlace + CardCount() - 1; }
  // The first hand position holding this card, -1 when the hand lacks it.
  int PositionOf(int card) const;
  bool Holds(int card) const { return PositionOf(card) >= 0; }

  // The one road into the record: plays the card at a hand position (Bube counts untouched).
  void Play(int position, SimpleReason reason);
  // Plays the highest or lowest Bube held, lowering the Bube count and mask.
  void PlayBube(bool highest, SimpleReason reason);
  // The Null declarer's play: the card stays in natural order in both trick places.
  void PlayNullDeclarer(int position, SimpleReason reason);

 private:
  bool MayPlay(int card) const;
  int CardClass(int card) const;
  int FirstLegalPosition() const;
  int CheckedPosition(int position);
  bool HoldsNoCard();
};

}  // namespace simple
