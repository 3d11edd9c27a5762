// Whether the rest of a Skat game is already decided for the declarer: the test behind a claim of the
// remaining tricks. Each suit is checked against the cards gone in tricks (`playedMaskB`); where the
// masks cannot tell, the table plays the position out through SkatPlayOut and puts everything back.
#include <algorithm>
#include <vector>

#include "games/skat/skat_game_record.h"

namespace {

// The hand's non-Bube cards of a suit, ascending.
std::vector<std::uint8_t> PlainCards(const SkatSeatRecord& hand, int suit) {
  std::vector<std::uint8_t> cards;
  for (int p = 2; p < 12; ++p) {
    const std::uint8_t card = hand.cards[p];
    if (card != 0 && RecordSuitOf(card) == suit && !IsRecordBube(card)) cards.push_back(card);
  }
  std::sort(cards.begin(), cards.end());
  return cards;
}

// The hand's cards of a suit in natural order (Null), ascending.
std::vector<std::uint8_t> NaturalCards(const SkatSeatRecord& hand, int suit) {
  std::vector<std::uint8_t> cards;
  for (int p = 2; p < 12; ++p) {
    const std::uint8_t card = hand.cards[p];
    if (card != 0 && RecordSuitOf(card) == suit) cards.push_back(card);
  }
  // Natural order: rank place 1 (the 7) lowest, rank place 0 (the As) highest.
  std::sort(cards.begin(), cards.end(), [](std::uint8_t a, std::uint8_t b) { return ((a + 7) & 7) < ((b + 7) & 7); });
  return cards;
}

// An opponent holds more than `lowest` cards of the suit and one above its `lowest` lowest has a rank place
// of at least `rank`.
bool HoldsCardAtOrAboveAfterLowest(const SkatSeatRecord& hand, int rank, int lowest, int suit) {
  const std::vector<std::uint8_t> cards = PlainCards(hand, suit);
  if (static_cast<int>(cards.size()) <= lowest) return false;
  for (std::size_t i = static_cast<std::size_t>(lowest); i < cards.size(); ++i)
    if ((cards[i] & 7) >= rank) return true;
  return false;
}

// An opponent holds more trumps than `count`: its cards of the suit and its Buben, that suit's Bube once.
bool HoldsMoreTrumpsThan(const SkatSeatRecord& hand, int count, int suit) {
  int trumps = hand.suitCount[suit] + hand.jackCount;
  if ((hand.jackMask & RecordSuitBit(suit)) != 0) --trumps;
  return trumps > count;
}

// Without a table every look-ahead goes against the declarer.
class NoTablePlayOut : public SkatPlayOut {
 public:
  bool DeclarerTakesCurrentNullTrick(bool& failed) override {
    failed = true;
    return false;
  }
  bool PlayOutCurrentTrick(SkatGameRecord&) override { return true; }
  bool PlayOutRemainingTricks(SkatGameRecord&) override { return true; }
};

}  // namespace

SkatPlayOut* SkatRecordPlayOut = nullptr;

bool SkatGameRecord::AreRemainingTricksCertain(std::int16_t& count) {
  static NoTablePlayOut noTable;
  return AreRemainingTricksCertain(count, SkatRecordPlayOut != nullptr ? *SkatRecordPlayOut : noTable);
}

bool SkatGameRecord::AreRemainingTricksCertain(std::int16_t& count, SkatPlayOut& playOut) {
  ++certaintyDepth;
  bool certain = true;
  count = 0;
  const std::uint8_t ledCard = leader <= 2 ? trickCard[leader] : 0;

  if (gameClass == kSkatClassNull) {
    const bool trickStarted = leader <= 2 && (trickCardNatural[leader] != 0 || ledCard != 0);
    if (trickStarted) {
      bool failed = false;
      const bool declarerTook = playOut.DeclarerTakesCurrentNullTrick(failed);
      if (declarerTook || failed) certain = false;
    }
  } else if (playOut.PlayOutCurrentTrick(*this)) {
    certain = false;
    count = ledCard != 0 ? static_cast<std::int16_t>(RecordSuitOf(ledCard)) : 0;
  }

  for (std::int16_t suit = 0; suit < 4 && certain; ++suit) {
    bool safe;
    if (gameClass == kSkatClassNull) {
      safe = IsNullSuitSafe(suit, playOut);
    } else if (gameClass == kSkatClassSuit && suit == work.trumpSuit) {
      safe = AreTrumpsCertain(false, suit);
    } else {
      safe = IsPlainSuitCertain(suit);
    }
    if (!safe) {
      certain = false;
      count = suit;
    }
  }
  if (certain && (gameClass == kSkatClassGrand || gameClass == kSkatClassRamsch) &&
      !AreTrumpsCertain(true, kRecordNoTrumpSuit)) {
    certain = false;
    count = kBubenNotSafe;
  }
  --certaintyDepth;
  return certain;
}

bool SkatGameRecord::IsPlainSuitCertain(std::int16_t suit) {
  const int held = static_cast<int>(PlainCards(work, suit).size());
  if (held == 0) return true;
  std::int16_t missing = 0;
  const int top = CountTopCardsOfSuit(work, playedMaskB, suit, missing);
  if (top >= held) return true;
  const std::int16_t first = NextSeatOfThree(declarer);
  for (std::int16_t opponent : {first, NextSeatOfThree(first)})
    if (HoldsCardAtOrAboveAfterLowest(seats[opponent], missing, top, suit)) return false;
  return true;
}

bool SkatGameRecord::AreTrumpsCertain(bool jacksOnly, std::int16_t suit) {
  int top = CountTopJacks(work, playedMaskB);
  if (jacksOnly) return top >= 4 - jacksPlayedB - work.jackCount;
  if (suit < 0 || suit > 3) return true;
  if (jacksPlayedB + top == 4) {
    std::int16_t missing = 0;
    top += CountTopCardsOfSuit(work, playedMaskB, suit, missing);
  }
  const std::int16_t first = NextSeatOfThree(declarer);
  for (std::int16_t opponent : {first, NextSeatOfThree(first)})
    if (HoldsMoreTrumpsThan(seats[opponent], top, suit)) return false;
  return true;
}

bool SkatGameRecord::IsNullSuitSafe(std::int16_t suit, SkatPlayOut& playOut) {
  const std::vector<std::uint8_t> held = NaturalCards(work, suit);
  if (held.empty()) return true;
  std::size_t next = 0;
  int lowCards = 0;
  int allowance = 0;
  int keptRank = 0;
  for (int rank = 0; rank < 8 && next < held.size(); ++rank) {
    const int place = (rank + 1) & 7;  // the natural rank's place in the code
    if ((held[next] & 7) == place) {
      ++lowCards;
      ++allowance;
      ++next;
    } else if ((playedMaskB[place] & RecordSuitBit(suit)) == 0) {
      if (allowance == 0) {
        keptRank = rank + 1;
        break;
      }
      --allowance;
    }
  }
  if (static_cast<int>(held.size()) <= lowCards) return true;
  const std::int16_t first = NextSeatOfThree(declarer);
  for (std::int16_t opponent : {first, NextSeatOfThree(first)})
    if (NullSuitDangerFromSeat(opponent, suit, static_cast<std::int16_t>(lowCards), static_cast<std::int16_t>(keptRank),
                               playOut))
      return false;
  return true;
}

bool SkatGameRecord::NullSuitDangerFromSeat(std::int16_t seat, std::int16_t suit, std::int16_t lowCards,
                                            std::int16_t keptRank, SkatPlayOut& playOut) {
  if (seat < 0 || seat > 2) return false;
  const std::vector<std::uint8_t> cards = NaturalCards(seats[seat], suit);
  if (static_cast<int>(cards.size()) <= lowCards) return false;
  if ((cards.front() & 7) > keptRank) return false;
  return playOut.PlayOutRemainingTricks(*this);
}
