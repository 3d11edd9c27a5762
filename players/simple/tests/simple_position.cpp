/*
 * Builds game records for tests from card text. A static factory starts a Position with its kind
 * of game, and the chained setters then fill in hands, masks and trick in its one public record.
 * The factory also settles whether card text is read in the natural order, so every later setter
 * depends on it. Played, LaidAway and Trick share Mark, which keeps the played masks and jack
 * counters in step with the cards named.
 */
#include "players/simple/tests/simple_position.h"

#include <algorithm>
#include <cstring>

namespace simple_test {

namespace {

// Cards run from 1 to 32, eight to a suit: card 8 gives 0 and card 9 gives 1. An empty place (0)
// also gives 0, so callers must rule it out first.
int Suit(std::uint8_t card) { return (card - 1) / 8; }

}  // namespace

std::string CardName(std::uint8_t card, bool natural) {
  return natural ? skat_test::NaturalName(card) : skat_test::TrumpName(card);
}

void SetHand(SkatSeatRecord& hand, const std::vector<std::uint8_t>& unsorted) {
  std::vector<std::uint8_t> cards = unsorted;
  std::sort(cards.begin(), cards.end());
  // Clears the whole seat record, trump suit and game flags included, so a caller that needs those
  // must save them or set them afterwards.
  std::memset(&hand, 0, sizeof(hand));
  // At most ten cards are stored; with more, the highest after sorting are dropped.
  for (std::size_t i = 0; i < cards.size() && i < 10; ++i) {
    const std::uint8_t card = cards[i];
    const int bit = 1 << Suit(card);
    hand.cards[2 + i] = card;
    ++hand.suitCount[Suit(card)];
    // The low three bits are the rank in the trump-game order. Card 15 is suit 1 with rank 7, so
    // it sets bit 2 of aceMask and raises aceCount.
    switch (card & 7) {
      case 0:
        hand.jackMask = static_cast<std::uint8_t>(hand.jackMask | bit);
        ++hand.jackCount;
        break;
      case 6:
        hand.tenMask = static_cast<std::uint8_t>(hand.tenMask | bit);
        ++hand.tenCount;
        break;
      case 7:
        hand.aceMask = static_cast<std::uint8_t>(hand.aceMask | bit);
        ++hand.aceCount;
        break;
      default:
        break;
    }
  }
}

Position Position::SuitGame(int trumpSuit, int declarer) {
  Position p;
  p.rec.gameClass = kSkatClassSuit;
  p.rec.declarer = static_cast<std::uint8_t>(declarer);
  p.rec.work.trumpSuit = static_cast<std::uint8_t>(trumpSuit);
  p.rec.work.gameFlags = kGameSuit;
  p.rec.trickNumber = 1;
  return p;
}

Position Position::Grand(int declarer) {
  Position p;
  p.rec.gameClass = kSkatClassGrand;
  p.rec.declarer = static_cast<std::uint8_t>(declarer);
  p.rec.work.trumpSuit = kRecordNoTrumpSuit;
  p.rec.work.gameFlags = kGameGrand;
  p.rec.trickNumber = 1;
  return p;
}

Position Position::Null(int declarer, int nullVariant) {
  Position p;
  p.natural_ = true;
  p.rec.gameClass = kSkatClassNull;
  p.rec.declarer = static_cast<std::uint8_t>(declarer);
  p.rec.work.gameFlags = kGameNull | kGameNullPossible;
  p.rec.work.nullVariant = static_cast<std::uint8_t>(nullVariant);
  p.rec.nullLeadSuit = kNoNullLeadSuit;
  p.rec.trickNumber = 1;
  return p;
}

// Writes no declarer, trump suit or flags; these keep the record's initial values.
Position Position::Ramsch() {
  Position p;
  p.rec.gameClass = kSkatClassRamsch;
  p.rec.trickNumber = 1;
  return p;
}

std::vector<std::uint8_t> Position::Cards(std::string_view text) const {
  return natural_ ? skat_test::NaturalCards(text) : skat_test::TrumpCards(text);
}

// Each rank has a byte with one bit per suit: card 15 sets bit 2 in entry 7. Marking a card twice
// leaves the masks unchanged but counts a jack twice, so name each card once per position.
void Position::Mark(std::uint8_t card, bool inTricks) {
  const int bit = 1 << Suit(card);
  rec.playedMaskA[card & 7] = static_cast<std::uint8_t>(rec.playedMaskA[card & 7] | bit);
  const bool jack = !natural_ && (card & 7) == 0;
  if (jack) ++rec.jacksPlayedA;
  if (!inTricks) return;
  rec.playedMaskB[card & 7] = static_cast<std::uint8_t>(rec.playedMaskB[card & 7] | bit);
  if (jack) ++rec.jacksPlayedB;
}

Position& Position::DeclarerHand(std::string_view cards) {
  // SetHand wipes these three, so they are carried across the call.
  const std::uint8_t trump = rec.work.trumpSuit;
  const std::uint8_t flags = rec.work.gameFlags;
  const std::uint8_t variant = rec.work.nullVariant;
  SetHand(rec.work, Cards(cards));
  rec.work.trumpSuit = trump;
  rec.work.gameFlags = flags;
  rec.work.nullVariant = variant;
  // Overrides an earlier SeatToMove, so for a defender's turn call SeatToMove after this.
  rec.seatToMove = rec.declarer;
  return *this;
}

Position& Position::MoverHand(std::string_view cards) {
  SetHand(rec.work2, Cards(cards));
  return *this;
}

Position& Position::SeatToMove(int seat) {
  rec.seatToMove = static_cast<std::uint8_t>(seat);
  return *this;
}

Position& Position::Played(std::string_view cards) {
  for (std::uint8_t card : Cards(cards)) Mark(card, true);
  return *this;
}

Position& Position::LaidAway(std::string_view cards) {
  for (std::uint8_t card : Cards(cards)) Mark(card, false);
  return *this;
}

Position& Position::Trick(int leader, std::string_view cards) {
  rec.leader = static_cast<std::uint8_t>(leader);
  int seat = leader;
  for (std::uint8_t card : Cards(cards)) {
    Mark(card, true);
    if (natural_) {
      // Null keeps the card in both orders: the natural code here, the trump-game code in
      // trickCard.
      rec.trickCardNatural[seat] = card;
      rec.trickCard[seat] = SkatCardFromDisplayOrder(card);
    } else {
      rec.trickCard[seat] = card;
    }
    seat = NextSeatOfThree(static_cast<std::int16_t>(seat));
  }
  return *this;
}

Position& Position::Void(int seat, int bits) {
  rec.voidMask[seat] = static_cast<std::uint8_t>(rec.voidMask[seat] | bits);
  return *this;
}

Position& Position::TrickNumber(int trick) {
  rec.trickNumber = static_cast<std::uint8_t>(trick);
  return *this;
}

Position& Position::Flags(int gameFlags) {
  // Replaces the flags the factory set, so the caller must pass the game kind's flag again.
  rec.work.gameFlags = static_cast<std::uint8_t>(gameFlags);
  return *this;
}

Position& Position::Points(int declarerPoints, int defenderPoints) {
  rec.cardPoints[0] = static_cast<std::uint8_t>(declarerPoints);
  rec.cardPoints[1] = static_cast<std::uint8_t>(defenderPoints);
  return *this;
}

Position& Position::DefendersTookTrick() {
  rec.tookTrick[1] = 1;
  return *this;
}

std::string Describe(const SimpleMove& move, bool natural) {
  return CardName(move.card, natural) + " by " + SimpleReasonName(move.reason);
}

}  // namespace simple_test
