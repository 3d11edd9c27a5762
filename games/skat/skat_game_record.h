// The state of one Skat game in the form that the table controller, the simple Skat player, the simple hand
// evaluation, the claim test and the hint and play-out windows work on: three hands, the trick in progress,
// the cards known to be played, the suits each seat has shown void in, the card points of each side and
// the declared game. A plain record of bytes, copied whole (Assign) before any look-ahead experiments.
//
// Cards are 1..32, 0 none; suit = (card - 1) / 8 (0 Karo, 1 Herz, 2 Pik, 3 Kreuz) and card & 7 is the rank
// place. Three orders of the eight ranks are in use (rank place 1, 2, 3, 4, 5, 6, 7, 0):
//   natural order     7, 8, 9, 10, Bube, Dame, König, As  (deck, display, the hands during a Null game)
//   trump-game order  7, 8, 9, Dame, König, 10, As, Bube  (the hands in suit games, Grand and Ramsch)
//   engine order      7, 8, 9, Bube, Dame, König, 10, As  (every card-play engine)
// In each a higher code within a suit is the higher card of that order.
//
// Some operations take their arguments in the parameter bytes `argCard`, `argCount`, `argSide` and
// `argSuitBit`, set by the caller right before the call.
#pragma once

#include <cstdint>

// The record's game classes.
constexpr std::uint8_t kSkatClassNull = 0;
constexpr std::uint8_t kSkatClassGrand = 1;
constexpr std::uint8_t kSkatClassSuit = 2;
constexpr std::uint8_t kSkatClassRamsch = 3;
constexpr std::uint8_t kSkatClassNone = 255;

// Bits of a hand's game byte (`gameFlags`).
constexpr std::uint8_t kGameSuit = 1;
constexpr std::uint8_t kGameGrand = 2;
constexpr std::uint8_t kGameNullPossible = 4;
constexpr std::uint8_t kGameHand = 8;
constexpr std::uint8_t kGameSchneiderAnnounced = 16;
constexpr std::uint8_t kGameSchwarzAnnounced = 32;
constexpr std::uint8_t kGameOuvert = 64;
constexpr std::uint8_t kGameNull = 128;
// Null variants (`nullVariant`): bit 0 Hand, bit 1 Ouvert.
constexpr std::uint8_t kNullVariantHand = 1;
constexpr std::uint8_t kNullVariantOuvert = 2;

// A hand's trump suit in a Grand: none of the four.
constexpr std::uint8_t kRecordNoTrumpSuit = 5;
// `handGame` when the simple evaluation found no game to play.
constexpr std::uint8_t kHandGameNoGame = 7;
// The check value of `argCount` while a working hand goes back from the natural order.
constexpr std::uint8_t kFromDisplayOrderCheck = 22;
// Bit of `aceMask` and `tenMask` set when the trump suit's As (10) is held.
constexpr std::uint8_t kTrumpSuitBit = 16;
// Void bit of the trumps of a Grand.
constexpr std::uint8_t kGrandTrumpVoidBit = 32;
// Out count of the claim test when the Buben of a Grand are not safe.
constexpr std::int16_t kBubenNotSafe = 28;
// `nullLeadSuit` before the first Null lead is known.
constexpr std::uint8_t kNoNullLeadSuit = 7;
// `simpleLeadMark` from the declaration on.
constexpr std::uint8_t kSimpleLeadMarkDeclared = 255;
// How deep the simple player lets the claim test nest.
constexpr std::uint8_t kCertaintyDepthLimit = 4;

// Card points of the whole deck.
inline constexpr int kAllCardPoints = 120;

// A record card's suit (in every order), the bit of a suit in the suit masks, and whether a trump-game-order
// card is a Bube.
inline int RecordSuitOf(std::uint8_t card) { return (card - 1) / 8; }
inline std::uint8_t RecordSuitBit(int suit) { return static_cast<std::uint8_t>(1 << suit); }
inline bool IsRecordBube(std::uint8_t card) { return card != 0 && (card & 7) == 0; }

// The record's game class of a game byte.
inline std::uint8_t GameClassOfFlags(std::uint8_t flags) {
  if ((flags & kGameNull) != 0) return kSkatClassNull;
  if ((flags & kGameGrand) != 0) return kSkatClassGrand;
  if ((flags & kGameSuit) != 0) return kSkatClassSuit;
  if ((flags & kGameNullPossible) != 0) return kSkatClassNull;
  return kSkatClassRamsch;
}

// One seat's hand and what the evaluation found for it (all bytes).
struct SkatSeatRecord {
  // Places 0 and 1 hold the Skat while this hand holds it, else 0; places 2..11 the hand, ascending by
  // code, closed up, empty places 0 at the end.
  std::uint8_t cards[12];
  std::uint8_t suitCount[4];  // a Bube counts in its own suit
  std::uint8_t aceMask;       // suit bits (1 Karo .. 8 Kreuz); kTrumpSuitBit for the trump suit's As
  std::uint8_t tenMask;
  std::uint8_t jackMask;  // 8 Kreuz Bube, 4 Pik, 2 Herz, 1 Karo
  std::uint8_t aceCount;
  std::uint8_t tenCount;
  std::uint8_t jackCount;
  std::uint8_t trumpSuit;  // 0..3, kRecordNoTrumpSuit in a Grand
  std::uint8_t trumpCount;
  std::uint8_t playStyle;  // 1 the boldest .. 4 the most careful
  std::uint8_t gameFlags;
  std::uint8_t nullVariant;
  std::uint8_t suitDiscardPlan[4];  // low two bits danger class 1..3 (0 safe), the bits above a weight
  std::uint8_t bidLimit;            // a bid byte; after a game-value evaluation the game value
  std::uint8_t gameLevel;           // the multiplier of the evaluated game

  // Sum of the suit counts 0..suit (0 for a negative suit): the index, counted from place 2, just after
  // that suit's cards.
  std::int16_t CardsUpToSuit(std::int16_t suit) const;
  // The same, one less when the last card of that suit is its Bube.
  std::int16_t CardsUpToSuitWithoutJack(std::int16_t suit) const;
  // Suits still holding non-Bube cards once two cards are laid away from the shortest suits (when the
  // Skat is still in places 0 and 1).
  std::int16_t CountSuitsAfterDiscard() const;
};

// Index of a card among the twelve places of a hand, -1 when it holds none.
inline int RecordPlaceOf(const SkatSeatRecord& hand, std::uint8_t card) {
  for (int p = 0; p < 12; ++p)
    if (card != 0 && hand.cards[p] == card) return p;
  return -1;
}

class SkatPlayOut;
class SkatTableController;

struct SkatGameRecord {
  std::uint8_t argSuitBit;
  std::uint8_t argCard;
  std::uint8_t argCount;
  std::uint8_t argSide;
  std::uint8_t firstCardPlace;  // 0 with the Skat in the working hand, else 2; after the game: target reached
  std::uint8_t gameClass;
  std::uint8_t handGame;  // 1 Hand; kHandGameNoGame
  std::uint8_t trickNumber;
  std::uint8_t highestBid;
  std::uint8_t dealMark;  // 2 from the deal on; read by nothing
  SkatSeatRecord work;    // the declarer's working copy
  SkatSeatRecord work2;   // the defenders' working copy
  std::uint8_t leader;
  std::uint8_t declarer;
  std::uint8_t tookTrick[3];   // per side (per seat in Ramsch)
  std::uint8_t cardPoints[3];  // side 0 is the declarer's, the laid-away Skat included
  std::uint8_t playedMaskA[8];
  std::uint8_t playedMaskB[8];  // cleared again at the declaration
  std::uint8_t trickCard[3];    // trump-game order
  std::uint8_t voidMask[3];
  std::uint8_t trickCardNatural[3];  // Null: the trick cards in natural order
  std::uint8_t jacksPlayedA;
  std::uint8_t jacksPlayedB;
  std::uint8_t simpleLeadMark;
  std::uint8_t seatToMove;
  std::uint8_t simpleFlag;
  std::uint8_t nullLeadSuit;
  std::uint8_t workOffset;   // 22 from the deal on; read by nothing
  std::uint8_t work2Offset;  // 56 from the deal on; read by nothing
  std::uint8_t withTopJack;
  std::uint8_t schneider;
  std::uint8_t schwarz;
  std::uint8_t matadors;
  std::uint8_t grandBase24;
  std::uint8_t certaintyDepth;
  SkatSeatRecord seats[3];

  void Assign(const SkatGameRecord& source) { *this = source; }
  // Everything zero, then the marks of a fresh deal.
  void ClearForDeal();

  // ---- Playing cards from a hand into the trick (for `seatToMove`).
  void PlayCardAtPosition(SkatSeatRecord& hand, std::int16_t place);
  void PlayHandCard(SkatSeatRecord& hand, std::int16_t index) { PlayCardAtPosition(hand, index + 2); }
  void PlayJackFromHand(SkatSeatRecord& hand, bool fromHighEnd);
  // Marks `argCard` in both played masks (a Bube also in both Buben counts); returns its rank place.
  std::int16_t MarkCardPlayed();
  void NoteVoidAfterCard();
  // Adds the points of trick places 0..argCount to cardPoints[argSide] and marks the side as having taken
  // a trick.
  void BookTrickPoints();
  // Card points lying in the trick, nothing changed.
  std::int16_t PointsOnTable();
  std::int16_t CountPlayedOfSuit(bool maskA, std::int16_t suit) const;
  std::int16_t CountPlayedNonJacksOfSuit(bool maskA, std::int16_t suit) const;

  // ---- The working hand `work`.
  void SortWorkHand();
  void CountAcesAndTens();
  void CountJacks();
  void ChooseLongestSuit();
  void MarkTrumpAceAndTen();
  void MoveCardToFront();   // 1-based place in argCard
  void RemoveBufferCard();  // 0-based place in argCard, its suit in argSide
  void WorkHandToDisplayOrder();
  void WorkHandFromDisplayOrder();
  void ConvertWorkHandToDisplayOrder(bool workHand);
  void SetSuitBitFromArg();
  std::int16_t FindSuitWithPlan(std::uint8_t value) const;
  std::int16_t BufferIndexAfterSuit(std::int16_t suit, std::int16_t start) const;
  std::int16_t SecondBufferIndexAfterSuit(std::int16_t suit) const;
  std::int16_t CountSuitsWithPlainCards() const;

  // ---- The simple hand evaluation (skat_simple_evaluation.cpp) and laying away (skat_lay_away.cpp).
  // The suit or Grand decision for `work`; the game byte goes into work.gameFlags.
  void ChooseTrumpGame(bool secondPass, bool ramschRule, bool& bid18Only, std::int16_t code, std::int16_t seat);
  std::uint8_t RateGrandByAces(std::uint8_t defaultGame, bool secondPass);
  // Rates `work` for Null: its discard plans, Null variant and the Null-possible bit.
  void EvaluateNull(std::int16_t dealer, std::int16_t seat);
  // Drops the Ouvert of an evaluated Null that the bid does not need.
  void CheckNullOuvert(SkatTableController& controller, std::int16_t bid);
  // Each lays two cards of `work` away into places 0 and 1.
  void DiscardForSuitGame(std::int16_t code);
  void DiscardForGrand(std::int16_t code);
  void DiscardForNullByPlan();
  void DiscardForNullSimple();
  // Lays away the suit's card of that rank place (trump-game order), with `laidSoFar` cards already in
  // front; false when the hand holds no such card.
  bool DiscardCardOfSuit(std::int16_t suit, std::uint8_t rankPlace, std::int16_t laidSoFar);
  // A Null Hand as evaluated before the Skat is declared as it stands, the Skat left lying; false (and
  // nothing changed) for any other evaluation.
  bool DeclareEvaluatedNullHand();
  // The two cards laid away into places 0 and 1 of `work` are booked as played and count for the
  // declarer.
  void BookLaidAwayCards();

  // ---- Whether the rest of the game is decided for the declarer (the claim test). `count` receives the
  // suit that is not safe, kBubenNotSafe, or the led suit when the trick in progress is lost. The
  // play-out steps run on the table through `playOut`.
  bool AreRemainingTricksCertain(std::int16_t& count, SkatPlayOut& playOut);
  // The same through the play-outs of the table that registered itself (SkatRecordPlayOut); without one
  // every look-ahead answers against the declarer.
  bool AreRemainingTricksCertain(std::int16_t& count);
  bool IsPlainSuitCertain(std::int16_t suit);
  bool AreTrumpsCertain(bool jacksOnly, std::int16_t suit);
  bool IsNullSuitSafe(std::int16_t suit, SkatPlayOut& playOut);
  bool NullSuitDangerFromSeat(std::int16_t seat, std::int16_t suit, std::int16_t lowCards, std::int16_t keptRank,
                              SkatPlayOut& playOut);
};

// The look-aheads that the claim test lets the table run: each plays on the real game and puts everything
// back before it answers.
class SkatPlayOut {
 public:
  virtual ~SkatPlayOut() = default;
  // Null with a card in the leader's trick place: the computer completes the trick; true when the declarer
  // took it. `failed` when the engine state could not be saved.
  virtual bool DeclarerTakesCurrentNullTrick(bool& failed) = 0;
  // The trick in progress, completed by the computer, goes to a seat other than the declarer.
  virtual bool PlayOutCurrentTrick(SkatGameRecord& record) = 0;
  // Null: the declarer's side takes at least one trick when the computer plays the game to its end.
  virtual bool PlayOutRemainingTricks(SkatGameRecord& record) = 0;
};

// The play-outs of the Skat table whose record the simple player works on; none until a table is set up.
extern SkatPlayOut* SkatRecordPlayOut;

// The next seat of three (2 gives 0).
std::int16_t NextSeatOfThree(std::int16_t seat);
// Index of the smallest of four bytes (the later index on ties); that byte then becomes 11 unless it holds 8
// or 9.
std::int16_t IndexOfSmallestOfFour(std::uint8_t* values);
// Natural order to trump-game order and back; 0 stays 0.
std::uint8_t SkatCardFromDisplayOrder(std::uint8_t card);
std::uint8_t SkatCardToDisplayOrder(std::uint8_t card);
// Buben held from the Kreuz Bube down, played ones passed over, the first missing one ending the count.
std::int16_t CountTopJacks(const SkatSeatRecord& hand, const std::uint8_t* playedMask);
// The hand's top cards of a suit from the As down, played ranks passed over; `missingRank` receives the
// rank place where the run stopped.
std::int16_t CountTopCardsOfSuit(const SkatSeatRecord& hand, const std::uint8_t* playedMask, std::int16_t suit,
                                 std::int16_t& missingRank);
// Card points of a trump-game-order card (an empty place counts as a Bube).
std::int16_t SkatRecordCardPoints(std::uint8_t card);
