// The value of a Skat contract: matadors with or without plus one for the game, plus Hand, Schneider,
// Schwarz and Ouvert, times the base value of the suit or the Grand; the four fixed Null values. While
// bidding, a hand without the top Buben counts its matadors cautiously.
#include "players/skat/skat_engine.h"

namespace {

// Any suit outside the four gets 17, the same number the value methods below return when no game
// kind is marked. ValueOfKind passes -1 here for a seat that does not exist, so the default branch
// is reachable.
std::int16_t SuitBase(std::int32_t trumpSuit) {
  switch (trumpSuit) {
    case kKaro:
      return 9;
    case kHerz:
      return 10;
    case kPik:
      return 11;
    case kKreuz:
      return 12;
    default:
      return 17;
  }
}

// Each variant has its own flag and the first one set decides, so Hand is tested before Ouvert and
// Ouvert before the combined flag. Plain Null is what remains.
std::int16_t NullValue(std::int32_t flags) {
  if ((flags & kSkatNullHand) != 0) return 35;
  if ((flags & kSkatNullOuvert) != 0) return 46;
  if ((flags & kSkatNullOuvertHand) != 0) return 59;
  return 23;
}

void Store(std::int16_t* place, std::int16_t value) {
  if (place != nullptr) *place = value;
}

// The trump-suit cards from the top down, the Bube left out.
constexpr std::int16_t kSuitRanksFromTop[7] = {kRankAce,  kRankTen,   kRankKoenig, kRankDame,
                                               kRankNine, kRankEight, kRankSeven};

}  // namespace

// Returns 0 for a bad seat or a contract that is neither suit game nor Grand. Otherwise the result
// is at least 2, because the top Bube always matches itself. Holding the top two Buben but not the
// third gives count 2 and level 3.
std::int16_t SkatEngineRules::CountMatadorLevel(std::int16_t seat) {
  if (!IsSeat(seat)) return 0;
  const EngineSeatBlock& hand = image.seats[seat];
  const GameKindRecord kind = hand.Kind();
  const bool suitGame = (kind.flags & kSkatSuitGame) != 0;
  if (!suitGame && (kind.flags & kSkatGrand) == 0) return 0;

  const bool with = HoldsCard(hand, kSkatBuben[0]);
  std::int16_t count = 0;
  for (std::int16_t bube : kSkatBuben) {
    if (HoldsCard(hand, bube) != with) break;
    ++count;
  }
  // The run goes on into the trump suit only when all four Buben are held or all four are missing.
  // A Grand stops at four, so its level is at most 5, while a suit game can reach 4 + 7 + 1 = 12.
  if (suitGame && count == 4 && kind.trumpSuit >= kKaro && kind.trumpSuit <= kKreuz) {
    for (std::int16_t rank : kSuitRanksFromTop) {
      if (HoldsCard(hand, CardOf(kind.trumpSuit, rank)) != with) break;
      ++count;
    }
  }
  return static_cast<std::int16_t>(count + 1);
}

// Expects the level from CountMatadorLevel and only changes it for a suit game with fewer than two
// Buben and a nonzero style column.
std::int16_t SkatEngineRules::CautiousMatadorLevel(std::int16_t seat, std::int16_t level) {
  if (!IsSeat(seat)) return level;
  const EngineSeatBlock& hand = image.seats[seat];
  const std::int16_t code = hand.row[kRowStrength];
  const std::int16_t column = StyleColumn(code);
  const GameKindRecord kind = hand.Kind();
  int buben = 0;
  bool upperBube = false;  // any Bube above the Karo Bube
  for (std::int16_t bube : kSkatBuben) {
    if (!HoldsCard(hand, bube)) continue;
    ++buben;
    upperBube = upperBube || bube != kKaroBube;
  }
  if (HoldsTwelveCards(hand) || column == 0 || buben >= 2 || (kind.flags & kSkatSuitGame) == 0) return level;

  // The Bube already counted is not counted again in the loop, but an As or 10 of the trump suit
  // adds to both its own tally and the trumps.
  int trumps = buben, asse = 0, zehnen = 0;
  for (std::uint8_t card : hand.hand) {
    if (!IsCard(card) || RankOf(card) == kRankBube) continue;
    if (SuitOf(card) == kind.trumpSuit) ++trumps;
    if (RankOf(card) == kRankAce) ++asse;
    if (RankOf(card) == kRankTen) ++zehnen;
  }
  if (trumps < 5) return 2;
  // Past this line the hand has no Bube or only the Karo Bube, so the incoming level is at least
  // 4. Taking off at most 2 therefore never goes below 2.
  if (upperBube || trumps >= 7) return level;
  int lower = 0;
  if (code <= 10) {
    lower = column == 3 ? 2 : 1;
  } else if (column == 3) {
    lower = 1;
  } else if (column == 1 || column == 2) {
    lower = buben >= 1 && asse >= 3 && zehnen >= 1 ? 0 : 1;
  }
  return static_cast<std::int16_t>(level - lower);
}

// The flags come as an argument so that a doubly marked contract can be valued one kind at a time,
// but the matadors and the trump suit are still read from the seat's stored kind. For Null the
// output places are left untouched.
std::int16_t SkatEngineRules::ValueOfKind(std::int16_t seat, std::int16_t* matadorLevel, std::int16_t* totalLevel,
                                          std::int32_t flags, std::int16_t& level, std::int16_t* matadorPart,
                                          bool cautious) {
  const bool suitGame = (flags & kSkatSuitGame) != 0;
  if (suitGame || (flags & kSkatGrand) != 0) {
    if (suitGame && (flags & kSkatOuvert) != 0) ++level;
    std::int16_t matadors = CountMatadorLevel(seat);
    if (cautious) matadors = CautiousMatadorLevel(seat, matadors);
    level = static_cast<std::int16_t>(level + matadors);
    Store(matadorPart, matadors);
    Store(matadorLevel, matadors);
    Store(totalLevel, level);
    if (suitGame) {
      const std::int32_t trumpSuit = IsSeat(seat) ? image.seats[seat].Kind().trumpSuit : -1;
      // With two matadors and Hand at Pik the level is 1 + 3 = 4, and the value 4 * 11 = 44.
      return static_cast<std::int16_t>(level * SuitBase(trumpSuit));
    }
    const SkatRuleSettings rules = Rules();
    if ((flags & kSkatOuvert) != 0) {
      const std::int16_t perLevel = rules.GrandOuvertValue();
      // At 24 a level, Ouvert counts as a level of its own as in a suit game.
      if (perLevel == 24) {
        ++level;
        // The level rose after the first store, so it is written again to keep total and value in
        // step. Level 5 becomes 6 and gives 144.
        Store(totalLevel, level);
      }
      return static_cast<std::int16_t>(level * perLevel);
    }
    return static_cast<std::int16_t>(level * rules.GrandBase());
  }
  if ((flags & kSkatNull) != 0) return NullValue(flags);
  return 17;
}

// This is more than a query: when the seat is marked for both kinds, the losing one is removed
// from its stored record.
std::int16_t SkatEngineRules::GameValueOfContract(std::int16_t seat, std::int16_t* matadorLevel,
                                                  std::int16_t* totalLevel, bool cautious) {
  Store(matadorLevel, 0);
  Store(totalLevel, 0);
  if (!IsSeat(seat)) return 17;
  EngineSeatBlock& hand = image.seats[seat];
  GameKindRecord kind = hand.Kind();
  const std::int32_t flags = kind.flags;

  std::int16_t level = 0;
  if ((flags & kSkatHand) != 0) level += 1;
  // An announcement counts two levels, one for the stage and one for announcing it. Hand with both
  // announcements starts at 5.
  if ((flags & kSkatSchneiderAnnounced) != 0) level += 2;
  if ((flags & kSkatSchwarzAnnounced) != 0) level += 2;

  const std::int32_t trumpBit = flags & (kSkatSuitGame | kSkatGrand);
  if (trumpBit != 0 && (flags & kSkatNull) != 0) {
    // Marked for both a trump game and Null: the seat keeps the more valuable, a tie the trump game.
    std::int16_t nullLevel = level;
    const std::int16_t nullValue = ValueOfKind(seat, nullptr, nullptr, flags & ~trumpBit, nullLevel, nullptr, cautious);
    std::int16_t trumpLevel = level;
    std::int16_t part = 0;
    const std::int16_t trumpValue =
        ValueOfKind(seat, matadorLevel, totalLevel, flags & ~kSkatNull, trumpLevel, &part, cautious);
    if (nullValue > trumpValue) {
      kind.flags &= ~trumpBit;
      hand.SetKind(kind);
      // The trump valuation has already filled these places, and a Null has no levels to report.
      Store(matadorLevel, 0);
      Store(totalLevel, 0);
      return nullValue;
    }
    kind.flags &= ~(kSkatNull | kSkatNullVariants);
    hand.SetKind(kind);
    return trumpValue;
  }
  if ((flags & (kSkatSuitGame | kSkatGrand | kSkatNull)) != 0) {
    std::int16_t part = 0;
    return ValueOfKind(seat, matadorLevel, totalLevel, flags, level, &part, cautious);
  }
  return 17;
}

SkatContractValue SkatEngineRules::EvaluateContract(std::int16_t seat, bool cautious) {
  SkatContractValue result;
  result.value = GameValueOfContract(seat, &result.matadorLevel, &result.multiplier, cautious);
  return result;
}

// Zero chosen flags mean no bid unless only the minimum is asked. Other flags are not evaluated:
// the limit comes from the seat's stored kind, counted cautiously.
std::int16_t SkatEngineRules::BidLimit(std::int16_t seat, std::int16_t chosenFlags, bool minimumOnly) {
  if (!IsSeat(seat)) return 0;
  const bool null = (image.seats[seat].Kind().flags & kSkatNull) != 0;
  if (minimumOnly && !null) return 18;
  if (chosenFlags == 0) return 0;
  return GameValueOfContract(seat, nullptr, nullptr, true);
}
