#include "players/simple/simple_turn.h"

#include "frame/strings.h"

namespace simple {

namespace {

// The class of the trumps (Buben, and the trump suit of a suit game).
constexpr int kTrumpClass = 4;

}  // namespace

SimpleTurn::SimpleTurn(SkatGameRecord& record, SkatSeatRecord& workingHand, SkatPlayOut* out)
    : rec(record),
      hand(workingHand),
      playOut(out != nullptr ? out : SkatRecordPlayOut),
      me(record.seatToMove) {}

int SimpleTurn::CardCount() const {
  int n = 0;
  for (int s = kKaro; s <= kKreuz; ++s) n += hand.suitCount[s];
  return n;
}

int SimpleTurn::PositionOf(int card) const {
  for (int p = kFirstHandPlace; p <= kLastHandPlace; ++p)
    if (hand.cards[p] == card) return p;
  return -1;
}

int SimpleTurn::CardClass(int card) const {
  if (rec.gameClass == kSkatClassNull) return SuitOf(card);
  if (IsBube(card)) return kTrumpClass;
  if (rec.gameClass == kSkatClassSuit && SuitOf(card) == TrumpSuit()) return kTrumpClass;
  return SuitOf(card);
}

// The rules follow suit by construction; this is the table's rule, asked once more before a card leaves the
// hand, so that no fault in a cascade can put an illegal card into the engines.
bool SimpleTurn::MayPlay(int card) const {
  if (card == 0) return false;
  if (me == rec.leader) return true;
  const int led =
      rec.gameClass == kSkatClassNull ? rec.trickCardNatural[rec.leader] : rec.trickCard[rec.leader];
  if (led == 0) return true;
  const int ledClass = CardClass(led);
  if (CardClass(card) == ledClass) return true;
  for (int p = kFirstHandPlace; p <= kLastHandPlace; ++p)
    if (hand.cards[p] != 0 && CardClass(hand.cards[p]) == ledClass) return false;
  return true;
}

int SimpleTurn::FirstLegalPosition() const {
  for (int p = kFirstHandPlace; p <= kLastHandPlace; ++p)
    if (MayPlay(hand.cards[p])) return p;
  return kFirstHandPlace;
}

int SimpleTurn::CheckedPosition(int position) {
  if (position >= kFirstHandPlace && position <= kLastHandPlace && MayPlay(hand.cards[position]))
    return position;
  ReportProgramFault("Simple card");
  move.reason = SimpleReason::LegalCardInstead;
  return FirstLegalPosition();
}

// A seat without cards has nothing to play: the caller asked out of turn.
bool SimpleTurn::HoldsNoCard() {
  if (CardCount() > 0) return false;
  ReportProgramFault("Simple card");
  move = {};
  return true;
}

void SimpleTurn::Play(int position, SimpleReason reason) {
  if (HoldsNoCard()) return;
  move.reason = reason;
  position = CheckedPosition(position);
  move.card = hand.cards[position];
  rec.PlayCardAtPosition(hand, static_cast<std::int16_t>(position));
}

void SimpleTurn::PlayBube(bool highest, SimpleReason reason) {
  if (HoldsNoCard()) return;
  int position = -1;
  if (highest) {
    for (int p = kLastHandPlace; p >= kFirstHandPlace && position < 0; --p)
      if (IsBube(hand.cards[p])) position = p;
  } else {
    for (int p = kFirstHandPlace; p <= kLastHandPlace && position < 0; ++p)
      if (IsBube(hand.cards[p])) position = p;
  }
  if (position < 0 || !MayPlay(hand.cards[position])) {
    Play(position, reason);
    return;
  }
  move.reason = reason;
  move.card = hand.cards[position];
  rec.PlayJackFromHand(hand, highest);
}

void SimpleTurn::PlayNullDeclarer(int position, SimpleReason reason) {
  if (HoldsNoCard()) return;
  move.reason = reason;
  position = CheckedPosition(position);
  const std::uint8_t card = hand.cards[position];
  move.card = card;
  const int seat = rec.declarer;
  // Both trick places get the natural-order card; the table converts the trump-game place afterwards.
  rec.trickCardNatural[seat] = card;
  rec.trickCard[seat] = card;
  rec.argCard = card;
  rec.MarkCardPlayed();
  rec.argCard = static_cast<std::uint8_t>(position);
  rec.argSide = static_cast<std::uint8_t>(SuitOf(card));
  rec.RemoveBufferCard();
}

}  // namespace simple
