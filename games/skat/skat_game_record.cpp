// The bookkeeping of the Skat game record: playing cards into the trick, the played masks and void suits,
// trick points, the counts of the working hand and the three card orders.
#include "games/skat/skat_game_record.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "frame/strings.h"

namespace {

// A code is suit * 8 plus the place of the rank, so in suit 1 the As is 15 and the 10 is 14. The
// Bube has place 0 because its code is suit * 8 + 8 (8, 16, 24, 32), which makes it sort last in
// its own suit.
constexpr std::uint8_t kRankPlaceBube = 0;  // trump-game order
constexpr std::uint8_t kRankPlaceTen = 6;
constexpr std::uint8_t kRankPlaceAce = 7;
constexpr std::uint8_t kNoPointsCard = 1;  // the Karo 7, put into an empty trick place for a count

// Non-Bube cards of a suit among the twelve places.
int PlainCardsOfSuit(const SkatSeatRecord& hand, int suit) {
  int n = 0;
  for (std::uint8_t card : hand.cards)
    if (card != 0 && RecordSuitOf(card) == suit && !IsRecordBube(card)) ++n;
  return n;
}

// The plain (non-Bube) cards of each suit, read in one pass over the places.
void PlainSuitLengths(const SkatSeatRecord& hand, int (&length)[4]) {
  for (int& n : length) n = 0;
  // The tests for an empty place and for the suit range come before the count, so no byte can
  // index beyond the four lengths.
  for (std::uint8_t card : hand.cards) {
    const int suit = RecordSuitOf(card);
    if (card != 0 && suit < 4 && !IsRecordBube(card)) ++length[suit];
  }
}

// Asking for code 0 finds an empty place, so the caller passes a real card.
bool HoldsCard(const SkatSeatRecord& hand, std::uint8_t card) {
  return std::find(std::begin(hand.cards), std::end(hand.cards), card) != std::end(hand.cards);
}

// Removes the card at a place; the places behind close up and the last becomes empty.
void ClosePlace(SkatSeatRecord& hand, int place) {
  for (int p = place; p < 11; ++p) hand.cards[p] = hand.cards[p + 1];
  hand.cards[11] = 0;
}

}  // namespace

// Expects a code in trump-game order; an As in display order (8) would count as a Bube. An empty
// place also counts 2, since 0 & 7 is the Bube's place, which is why PointsOnTable puts the Karo 7
// in before it sums.
std::int16_t SkatRecordCardPoints(std::uint8_t card) {
  switch (card & 7) {
    case 0: return 2;
    case 4: return 3;
    case 5: return 4;
    case 6: return 10;
    case 7: return 11;
    default: return 0;
  }
}

namespace {

// Display order runs 7, 8, 9, 10, Bube, Dame, König, As as 1 to 8 within a suit. The suit never
// changes, only the rank: 4 (10) becomes 6, 5 (Bube) becomes 8, 8 (As) becomes 7.
constexpr std::uint8_t FromDisplayOrder(std::uint8_t card) {
  if (card == 0) return 0;
  switch (card & 7) {
    case 0: return static_cast<std::uint8_t>(card - 1);  // As
    case 4: return static_cast<std::uint8_t>(card + 2);  // 10
    case 5: return static_cast<std::uint8_t>(card + 3);  // Bube
    case 6:                                              // Dame
    case 7: return static_cast<std::uint8_t>(card - 2);  // König
    default: return card;
  }
}

constexpr std::uint8_t ToDisplayOrder(std::uint8_t card) {
  if (card == 0) return 0;
  switch (card & 7) {
    case 0: return static_cast<std::uint8_t>(card - 3);  // Bube
    case 4:                                              // Dame
    case 5: return static_cast<std::uint8_t>(card + 2);  // König
    case 6: return static_cast<std::uint8_t>(card - 2);  // 10
    case 7: return static_cast<std::uint8_t>(card + 1);  // As
    default: return card;
  }
}

// Whole hands are turned between the orders at every deal, declaration and card: a table read instead of
// a jump on the rank, which the processor cannot foresee from card to card.
struct OrderTables {
  std::uint8_t fromDisplay[256] = {};
  std::uint8_t toDisplay[256] = {};
  // All 256 byte values get an entry, so the lookups need no range check, and 0 stays 0 so that
  // empty places survive a conversion.
  constexpr OrderTables() {
    for (int card = 0; card < 256; ++card) {
      fromDisplay[card] = FromDisplayOrder(static_cast<std::uint8_t>(card));
      toDisplay[card] = ToDisplayOrder(static_cast<std::uint8_t>(card));
    }
  }
};
constexpr OrderTables kOrders;

}  // namespace

std::uint8_t SkatCardFromDisplayOrder(std::uint8_t card) { return kOrders.fromDisplay[card]; }

std::uint8_t SkatCardToDisplayOrder(std::uint8_t card) { return kOrders.toDisplay[card]; }

std::int16_t NextSeatOfThree(std::int16_t seat) { return static_cast<std::int16_t>(seat >= 2 ? 0 : seat + 1); }

// On equal values the later index wins. The chosen value is overwritten with 11 unless it is 8 or
// 9, so repeated calls walk through the places: {3, 5, 3, 8} gives 2, then 0, then 1, and then 3
// on each further call.
std::int16_t IndexOfSmallestOfFour(std::uint8_t* values) {
  int index = 0;
  for (int i = 1; i < 4; ++i)
    if (values[i] <= values[index]) index = i;
  if (values[index] != 8 && values[index] != 9) values[index] = 11;
  return static_cast<std::int16_t>(index);
}

// ---- SkatSeatRecord.

std::int16_t SkatSeatRecord::CardsUpToSuit(std::int16_t suit) const {
  std::int16_t sum = 0;
  for (int s = 0; s <= suit && s < 4; ++s) sum = static_cast<std::int16_t>(sum + suitCount[s]);
  return sum;
}

std::int16_t SkatSeatRecord::CardsUpToSuitWithoutJack(std::int16_t suit) const {
  const std::int16_t upTo = CardsUpToSuit(suit);
  if (suit < 0 || suit > 3 || suitCount[suit] == 0) return upTo;
  // The suits lie from place 2 on, behind the two front places, and a Bube is the last card of its
  // suit. With 3, 7, 8 in suit 0, upTo is 3, the last place is 4, it holds the Bube 8, and the
  // result is 2. This needs a sorted hand whose suitCount matches its places.
  const int last = 2 + upTo - 1;
  return last >= 0 && last < 12 && IsRecordBube(cards[last]) ? static_cast<std::int16_t>(upTo - 1) : upTo;
}

std::int16_t SkatSeatRecord::CountSuitsAfterDiscard() const {
  int length[4];
  PlainSuitLengths(*this, length);
  // An occupied front place means two cards are still to be laid away. They come from the shortest
  // plain suits first, on the local lengths only: {1, 2, 3, 4} loses the single card and one of
  // the pair, which leaves three suits.
  int toRemove = cards[0] != 0 ? 2 : 0;
  for (int len = 1; len <= 6 && toRemove > 0; ++len) {
    for (int s = 0; s < 4 && toRemove > 0; ++s) {
      if (length[s] != len) continue;
      const int take = toRemove == 1 || len == 1 ? 1 : 2;
      length[s] -= take;
      toRemove -= take;
    }
  }
  std::int16_t suits = 0;
  for (int s = 0; s < 4; ++s)
    if (length[s] > 0) ++suits;
  return suits;
}

// ---- SkatGameRecord: the deal and the trick.

void SkatGameRecord::ClearForDeal() {
  // The wipe covers the seats and working hands too and has to come first, or it would clear the
  // three values set below.
  std::memset(this, 0, sizeof(*this));
  dealMark = 2;
  workOffset = 22;
  work2Offset = 56;
}

// Empties the place and lowers the suit count, but leaves the hand's ace, ten and jack fields
// alone; PlayJackFromHand updates the jack fields itself.
void SkatGameRecord::PlayCardAtPosition(SkatSeatRecord& hand, std::int16_t place) {
  if (place < 0 || place > 11 || seatToMove > 2) return;
  const std::uint8_t card = hand.cards[place];
  // MarkCardPlayed takes its card from argCard, so this must be set before the call.
  argCard = card;
  MarkCardPlayed();
  if (gameClass == kSkatClassNull) {
    // In a Null game the hand is in display order. The trick keeps that code and also the
    // trump-game code, which the point count reads.
    trickCardNatural[seatToMove] = card;
    trickCard[seatToMove] = SkatCardFromDisplayOrder(card);
  } else {
    trickCard[seatToMove] = card;
  }
  if (card != 0 && hand.suitCount[RecordSuitOf(card)] > 0) --hand.suitCount[RecordSuitOf(card)];
  ClosePlace(hand, place);
}

void SkatGameRecord::PlayJackFromHand(SkatSeatRecord& hand, bool fromHighEnd) {
  int found = -1;
  if (fromHighEnd) {
    for (int p = 11; p >= 2 && found < 0; --p)
      if (IsRecordBube(hand.cards[p])) found = p;
  } else {
    for (int p = 2; p <= 11 && found < 0; ++p)
      if (IsRecordBube(hand.cards[p])) found = p;
  }
  if (found < 0) return;
  // The jack fields are updated before the card is played, because afterwards the places have
  // closed up and cards[found] is another card.
  if (hand.jackCount > 0) --hand.jackCount;
  hand.jackMask = static_cast<std::uint8_t>(hand.jackMask & ~RecordSuitBit(RecordSuitOf(hand.cards[found])));
  PlayCardAtPosition(hand, static_cast<std::int16_t>(found));
}

// Card 15 is the As of suit 1, so place 7 of both masks gets that suit's bit. The result 0 stands
// for place 0 as well as for a rejected code.
std::int16_t SkatGameRecord::MarkCardPlayed() {
  const std::uint8_t card = argCard;
  if (card == 0 || card > 32) return 0;
  const int rank = card & 7;
  const std::uint8_t bit = RecordSuitBit(RecordSuitOf(card));
  playedMaskA[rank] |= bit;
  playedMaskB[rank] |= bit;
  if (rank == kRankPlaceBube) {
    ++jacksPlayedA;
    ++jacksPlayedB;
  }
  return static_cast<std::int16_t>(rank);
}

// Call it once the card lies in the trick and while seatToMove still names the seat that played
// it. The leader's own card tells nothing about a void suit.
void SkatGameRecord::NoteVoidAfterCard() {
  const int seat = seatToMove;
  if (seat > 2 || leader > 2 || seat == leader) return;
  const std::uint8_t led = trickCard[leader] != 0 ? trickCard[leader] : trickCardNatural[leader];
  const std::uint8_t played = trickCard[seat] != 0 ? trickCard[seat] : trickCardNatural[seat];
  if (led == 0 || played == 0) return;
  const int a = RecordSuitOf(led);
  const int b = RecordSuitOf(played);
  if (gameClass == kSkatClassNull) {
    if (b != a) voidMask[seat] |= RecordSuitBit(a);
    return;
  }
  // Only a suit game makes a suit trump; in Grand and Ramsch the Buben alone are.
  const bool suitGame = gameClass == kSkatClassSuit && work.trumpSuit < 4;
  const bool ledTrump = (suitGame && a == work.trumpSuit) || IsRecordBube(led);
  const bool playedTrump = (suitGame && b == work.trumpSuit) || IsRecordBube(played);
  // A Bube counts as trump, not as its printed suit. If suit 2 is trump, the Bube of suit 0 is led
  // and a plain card of suit 0 follows, the seat is marked void in suit 2.
  if (ledTrump && !playedTrump) {
    voidMask[seat] |= suitGame ? RecordSuitBit(work.trumpSuit) : kGrandTrumpVoidBit;
  } else if (!ledTrump && (playedTrump || b != a)) {
    // For a plain suit the mark means no plain cards of it; the seat may still hold that suit's
    // Bube.
    voidMask[seat] |= RecordSuitBit(a);
  }
}

void SkatGameRecord::BookTrickPoints() {
  int sum = 0;
  // argCount is the index of the last place to add, not a number of cards: 2 adds all three.
  for (int p = 0; p <= argCount && p < 3; ++p) sum += SkatRecordCardPoints(trickCard[p]);
  const int side = argSide <= 1 ? argSide : 2;
  cardPoints[side] = static_cast<std::uint8_t>(cardPoints[side] + sum);
  tookTrick[side] = 1;
}

// Borrows BookTrickPoints with side 0 as scratch space, so each field it touches is saved first
// and put back, and the record is unchanged afterwards.
std::int16_t SkatGameRecord::PointsOnTable() {
  if (seatToMove > 2) return 0;
  const std::uint8_t savedPoints = cardPoints[0];
  const std::uint8_t savedTook = tookTrick[0];
  const std::uint8_t savedSide = argSide;
  const std::uint8_t savedCount = argCount;
  const std::uint8_t savedPlace = trickCard[seatToMove];
  cardPoints[0] = 0;
  trickCard[seatToMove] = kNoPointsCard;
  argCount = 2;
  argSide = 0;
  BookTrickPoints();
  const std::int16_t sum = cardPoints[0];
  cardPoints[0] = savedPoints;
  tookTrick[0] = savedTook;
  argSide = savedSide;
  argCount = savedCount;
  trickCard[seatToMove] = savedPlace;
  return sum;
}

std::int16_t SkatGameRecord::CountPlayedOfSuit(bool maskA, std::int16_t suit) const {
  if (suit < 0 || suit > 3) return 0;
  const std::uint8_t* mask = maskA ? playedMaskA : playedMaskB;
  std::int16_t n = 0;
  for (int r = 0; r < 8; ++r)
    if ((mask[r] & RecordSuitBit(suit)) != 0) ++n;
  return n;
}

std::int16_t SkatGameRecord::CountPlayedNonJacksOfSuit(bool maskA, std::int16_t suit) const {
  if (suit < 0 || suit > 3) return 0;
  const std::uint8_t* mask = maskA ? playedMaskA : playedMaskB;
  const std::int16_t n = CountPlayedOfSuit(maskA, suit);
  return (mask[kRankPlaceBube] & RecordSuitBit(suit)) != 0 ? static_cast<std::int16_t>(n - 1) : n;
}

// ---- The working hand.

void SkatGameRecord::SortWorkHand() {
  // With an empty first place the two front places are left out and the cards start at place 2,
  // where the suit index methods expect them.
  const int from = work.cards[0] != 0 ? 0 : 2;
  // Ascending by code, the empty places behind the cards. The cards of a hand are set as bits of one word
  // and read back in order; a hand that holds a code twice or one beyond the word is sorted the long way.
  std::uint64_t cards = 0;
  bool asBits = true;
  for (int p = from; p < 12; ++p) {
    const std::uint8_t card = work.cards[p];
    if (card == 0) continue;
    const std::uint64_t bit = std::uint64_t{1} << (card & 63);
    asBits = asBits && card < 64 && (cards & bit) == 0;
    cards |= bit;
  }
  if (!asBits) {
    std::sort(work.cards + from, work.cards + 12, [](std::uint8_t a, std::uint8_t b) {
      // Two empty places compare as equal, which keeps the strict ordering std::sort requires.
      if (a == 0 || b == 0) return a != 0 && b == 0;
      return a < b;
    });
    return;
  }
  int p = from;
  // Each round writes the lowest set bit's number as a card and then clears that bit, so codes
  // come out ascending.
  for (; cards != 0; cards &= cards - 1) work.cards[p++] = static_cast<std::uint8_t>(std::countr_zero(cards));
  for (; p < 12; ++p) work.cards[p] = 0;
}

// The suit counts include the Buben. Both masks are rebuilt from zero, so MarkTrumpAceAndTen has
// to run after this or its bits are lost.
void SkatGameRecord::CountAcesAndTens() {
  for (std::uint8_t& n : work.suitCount) n = 0;
  work.aceMask = work.tenMask = work.aceCount = work.tenCount = 0;
  for (std::uint8_t card : work.cards) {
    if (card == 0) continue;
    const int suit = RecordSuitOf(card);
    ++work.suitCount[suit];
    if ((card & 7) == kRankPlaceAce) {
      work.aceMask |= RecordSuitBit(suit);
      ++work.aceCount;
    } else if ((card & 7) == kRankPlaceTen) {
      work.tenMask |= RecordSuitBit(suit);
      ++work.tenCount;
    }
  }
}

void SkatGameRecord::CountJacks() {
  work.jackMask = work.jackCount = 0;
  for (std::uint8_t card : work.cards) {
    if (!IsRecordBube(card)) continue;
    work.jackMask |= RecordSuitBit(RecordSuitOf(card));
    ++work.jackCount;
  }
}

void SkatGameRecord::ChooseLongestSuit() {
  int lengths[4];
  PlainSuitLengths(work, lengths);
  int best = 0;
  int bestLength = -1;
  for (int s = 0; s < 4; ++s) {
    // On equal length the higher suit wins. Lengths {3, 1, 3, 2} with two Buben choose suit 2 and
    // a trump count of 5. CountJacks must have run before, as jackCount goes into that sum.
    if (lengths[s] >= bestLength) {
      best = s;
      bestLength = lengths[s];
    }
  }
  work.trumpSuit = static_cast<std::uint8_t>(best);
  work.trumpCount = static_cast<std::uint8_t>(work.jackCount + bestLength);
}

void SkatGameRecord::MarkTrumpAceAndTen() {
  if (work.trumpSuit > 3) return;
  const int base = work.trumpSuit * 8;
  if (HoldsCard(work, static_cast<std::uint8_t>(base + kRankPlaceAce))) work.aceMask |= kTrumpSuitBit;
  if (HoldsCard(work, static_cast<std::uint8_t>(base + kRankPlaceTen))) work.tenMask |= kTrumpSuitBit;
}

// Here argCard is a place counted from 1: 5 moves place 4 to the front and shifts places 0 to 3
// back by one. The card leaves its suit count, because the counts describe the cards behind the
// front places.
void SkatGameRecord::MoveCardToFront() {
  const int place = argCard - 1;
  if (place < 0 || place > 11) return;
  const std::uint8_t card = work.cards[place];
  for (int p = place; p > 0; --p) work.cards[p] = work.cards[p - 1];
  work.cards[0] = card;
  if (card != 0 && work.suitCount[RecordSuitOf(card)] > 0) --work.suitCount[RecordSuitOf(card)];
}

// Here argCard is a place counted from 0 and argSide the suit of its card. The suit is not read
// from the card, so the caller must pass a matching pair.
void SkatGameRecord::RemoveBufferCard() {
  if (argCard > 11) return;
  if (argSide < 4 && work.suitCount[argSide] > 0) --work.suitCount[argSide];
  ClosePlace(work, argCard);
}

void SkatGameRecord::WorkHandToDisplayOrder() { ConvertWorkHandToDisplayOrder(true); }

void SkatGameRecord::WorkHandFromDisplayOrder() {
  // A wrong argCount only beeps; the hand is converted all the same. Converting twice spoils the
  // codes (8 becomes 7, then 5), and the places are not sorted again.
  if (argCount != kFromDisplayOrderCheck) PlayBeep();
  for (std::uint8_t& card : work.cards) card = SkatCardFromDisplayOrder(card);
}

void SkatGameRecord::ConvertWorkHandToDisplayOrder(bool workHand) {
  SkatSeatRecord& hand = workHand ? work : work2;
  for (std::uint8_t& card : hand.cards) card = SkatCardToDisplayOrder(card);
}

void SkatGameRecord::SetSuitBitFromArg() { argSuitBit = static_cast<std::uint8_t>(1 << (argSide & 7)); }

std::int16_t SkatGameRecord::FindSuitWithPlan(std::uint8_t value) const {
  for (int s = 0; s < 4; ++s)
    if (work.suitDiscardPlan[s] == value) return static_cast<std::int16_t>(s);
  return -1;
}

// Gives the first place behind the suit: from start 2 with counts {3, 2, ...}, suit 1 ends before
// place 7.
std::int16_t SkatGameRecord::BufferIndexAfterSuit(std::int16_t suit, std::int16_t start) const {
  return static_cast<std::int16_t>(start + work.CardsUpToSuit(suit));
}

std::int16_t SkatGameRecord::SecondBufferIndexAfterSuit(std::int16_t suit) const {
  return static_cast<std::int16_t>(2 + work2.CardsUpToSuit(suit));
}

std::int16_t SkatGameRecord::CountSuitsWithPlainCards() const {
  std::int16_t n = 0;
  for (int s = 0; s < 4; ++s)
    if (PlainCardsOfSuit(work, s) > 0) ++n;
  return n;
}

// ---- Counting from the top.

std::int16_t CountTopJacks(const SkatSeatRecord& hand, const std::uint8_t* playedMask) {
  std::int16_t count = 0;
  for (int suit = 3; suit >= 0; --suit) {
    if ((hand.jackMask & RecordSuitBit(suit)) != 0) {
      ++count;
    } else if ((playedMask[kRankPlaceBube] & RecordSuitBit(suit)) == 0) {
      break;
    }
  }
  return count;
}

std::int16_t CountTopCardsOfSuit(const SkatSeatRecord& hand, const std::uint8_t* playedMask, std::int16_t suit,
                                 std::int16_t& missingRank) {
  missingRank = 0;
  if (suit < 0 || suit > 3) return 0;
  // Starts at the suit's last place and steps over its Bube. The walk down relies on a sorted hand
  // in trump-game order with suitCount matching the places.
  int position = 2 + hand.CardsUpToSuit(suit) - 1;
  int left = hand.suitCount[suit];
  if ((hand.jackMask & RecordSuitBit(suit)) != 0) {
    --position;
    --left;
  }
  if (left < 1) return 0;
  std::int16_t count = 0;
  // With 3, 5, 7 of suit 0 in hand and the 10 (6) played, 7 and 5 count, and the Dame (4), still
  // out, ends the walk: the result is 2 and missingRank 4. It stays 0 if no such gap is met.
  for (int rank = kRankPlaceAce; rank >= 1 && left > 0 && position >= 0; --rank) {
    if ((hand.cards[position] & 7) == rank) {
      ++count;
      --position;
      --left;
    } else if ((playedMask[rank] & RecordSuitBit(suit)) == 0) {
      missingRank = static_cast<std::int16_t>(rank);
      break;
    }
  }
  return count;
}
