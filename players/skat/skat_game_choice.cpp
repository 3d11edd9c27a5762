// The game choice of a computer seat: the four suit games and the Grand evaluated in turn, the best class
// taken with a few tie rules, and the bidding's limit on the suits that can still reach the bid.
#include "players/skat/skat_engine.h"

namespace {

// The ranks of one suit that a hand holds, without the Bube.
struct SuitHolding {
  int length = 0;
  bool ace = false, ten = false, koenig = false, dame = false;
  int lowestRank = -1;  // rank index of the lowest card
};

SuitHolding HoldingOf(const EngineSeatBlock& hand, int suit) {
  SuitHolding h;
  int lowestOrder = 99;
  for (std::uint8_t card : hand.hand) {
    if (!IsCard(card) || SuitOf(card) != suit || RankOf(card) == kRankBube) continue;
    ++h.length;
    const int rank = RankOf(card);
    h.ace = h.ace || rank == kRankAce;
    h.ten = h.ten || rank == kRankTen;
    h.koenig = h.koenig || rank == kRankKoenig;
    h.dame = h.dame || rank == kRankDame;
    // In code order the As (rank index 0) is the highest card.
    const int order = rank == kRankAce ? 8 : rank;
    if (order < lowestOrder) {
      lowestOrder = order;
      h.lowestRank = rank;
    }
  }
  return h;
}

float BubenPart(bool kreuz, bool pik, bool herz, bool karo) {
  const int n = kreuz + pik + herz + karo;
  if (n == 4) return 5.0f;
  if (kreuz && pik && herz) return 4.0f;
  if (kreuz && pik && karo) return 3.6f;
  if (kreuz && pik && n == 2) return 2.5f;
  if (n == 2) return 2.0f;
  return n * 0.5f + (kreuz ? 0.5f : 0.0f);
}

float SuitPart(const SuitHolding& h) {
  switch (h.length) {
    case 0:
      return 0.0f;
    case 1:
      return h.ace ? 1.0f : (h.ten ? 0.5f : 0.0f);
    case 2:
      return h.ace && h.ten ? 2.0f : 0.0f;
    case 3:
    case 4:
      if (h.ace) {
        if (h.ten && h.koenig) return 2.5f;
        if (h.length == 3 && h.koenig && h.lowestRank == kRankNine) return 1.1f;
        if (h.dame && h.koenig) return 1.5f;
        return 1.0f;
      }
      if (h.ten) return h.dame && h.koenig ? 1.0f : 0.5f;
      return 0.0f;
    default:
      return h.ace ? 2.5f : 0.0f;
  }
}

}  // namespace

float SkatEngineRules::EstimateTricks(const EngineSeatBlock& hand) {
  float tricks = BubenPart(HoldsCard(hand, kSkatBuben[0]), HoldsCard(hand, kSkatBuben[1]),
                           HoldsCard(hand, kSkatBuben[2]), HoldsCard(hand, kSkatBuben[3]));
  for (int suit = kKaro; suit <= kKreuz; ++suit) tricks += SuitPart(HoldingOf(hand, suit));
  return tricks;
}

std::int16_t SkatEngineRules::CountTopTrumpSteps(const EngineSeatBlock& hand) {
  const bool with = HoldsCard(hand, kSkatBuben[0]);
  std::int16_t steps = 1;
  for (std::int16_t bube : kSkatBuben) {
    if (HoldsCard(hand, bube) != with) break;
    ++steps;
  }
  return steps;
}

void SkatEngineRules::PreferOneWeakSuit(std::int16_t seat, EngineSeatBlock& hand, std::int16_t lowestSuit) {
  std::int16_t* results = &hand.row[kSkatRowResults];
  int weakSuits = 0;
  for (int suit = kKreuz; suit >= lowestSuit; --suit)
    if (results[suit] == 32) ++weakSuits;
  if (weakSuits < 2) return;

  // Counted as for a Grand, each suit's length is its side-suit length without the Buben.
  GameKindRecord kind = hand.Kind();
  kind.flags = kSkatGrand;
  hand.SetKind(kind);
  image.gameKind = kind;
  SortAndCountHand(hand, kHandPlaces, kind.trumpSuit, kind.flags, seat);

  int maxLength = 0;
  for (int suit = kKreuz; suit >= lowestSuit; --suit)
    if (results[suit] == 32 && hand.row[kRowClassCounts + suit] > maxLength) maxLength = hand.row[kRowClassCounts + suit];

  int a = -1, b = -1, c = -1;
  auto offer = [](int& slot, int suit) {
    if (slot < 0) slot = suit;
  };
  for (int suit = kKreuz; suit >= lowestSuit; --suit) {
    if (results[suit] != 32) continue;
    const int length = hand.row[kRowClassCounts + suit];
    const bool ace = HoldsCard(hand, CardOf(suit, kRankAce));
    const bool ten = HoldsCard(hand, CardOf(suit, kRankTen));
    if (length < 4 && length == maxLength) {
      offer(ten && !ace ? a : (!ace ? b : c), suit);
    } else if (length == 4 && maxLength == 4) {
      offer(ten && !ace ? a : (ace ? b : c), suit);
    } else if (length >= 5) {
      offer(ace && ten ? a : (ace ? b : c), suit);
    }
  }
  const int preferred = a >= 0 ? a : (b >= 0 ? b : c);
  if (preferred < 0) return;
  for (int suit = kKreuz; suit >= lowestSuit; --suit)
    if (results[suit] == 32 && suit != preferred) results[suit] = 0;
}

std::int16_t SkatEngineRules::ChooseGame(std::int16_t seat, EngineSeatBlock& hand, bool passThrough, bool bidCheck,
                                         bool ramschOn, std::int16_t& minimumOnly, std::int16_t bid,
                                         bool allowRetry) {
  image.play.seatToMove = -1;
  minimumOnly = 0;
  const bool twelve = HoldsTwelveCards(hand);

  GameKindRecord games[5];
  std::int16_t trumps[5] = {};
  std::int16_t minimum[5] = {};
  std::int16_t* results = &hand.row[kSkatRowResults];
  for (int suit = kKaro; suit <= kKreuz; ++suit) {
    hand.SetKind({suit, kSkatSuitGame});
    results[suit] = EvaluateSuitGame(seat, hand, bidCheck, ramschOn, minimum[suit]);
    games[suit] = hand.Kind();
    trumps[suit] = hand.row[kRowClassCounts + kTrumpClass];
  }
  constexpr int kGrandSlot = 4;
  hand.SetKind({kNoTrumpSuit, kSkatGrand});
  results[kGrandSlot] = EvaluateGrand(seat, hand, bidCheck, ramschOn, minimum[kGrandSlot]);
  games[kGrandSlot] = hand.Kind();

  hand.row[kSkatRowDeclarer] = 0;
  hand.row[kSkatRowEvaluated] = 1;

  auto take = [&](int slot) {
    SortAndCountHand(hand, kHandPlaces, games[slot].trumpSuit, games[slot].flags, seat);
    hand.SetKind(games[slot]);
    minimumOnly = minimum[slot];
    return static_cast<std::int16_t>(games[slot].flags);
  };

  // A Grand of the weakest playable class is left to the suit games.
  if (results[kGrandSlot] != 0 && results[kGrandSlot] != 32) return take(kGrandSlot);

  // In the bidding only the suits whose value can still reach the bid with the Buben's matadors count.
  std::int16_t lowestSuit = kKaro;
  if (bidCheck) {
    const int m = CountTopTrumpSteps(hand);
    if (bid <= 9 * m) {
      lowestSuit = kKaro;
    } else if (bid <= 10 * m) {
      lowestSuit = kHerz;
    } else if (bid <= 11 * m) {
      lowestSuit = kPik;
    } else if (bid <= 12 * m) {
      lowestSuit = kKreuz;
    }
  }

  const std::int16_t column = StyleColumn(hand.row[kRowStrength]);
  for (std::int16_t quality : kQualityClasses) {
    if (quality == 32) PreferOneWeakSuit(seat, hand, lowestSuit);
    for (int suit = kKreuz; suit >= lowestSuit; --suit) {
      if (results[suit] != quality) continue;
      int chosen = suit;
      // With five trumps a careful player bids the cheapest suit that has them too.
      if (trumps[suit] == 5 && column != 0 && !twelve) {
        for (int lower = kKaro; lower < suit; ++lower) {
          if (trumps[lower] == 5) {
            chosen = lower;
            break;
          }
        }
      }
      return take(chosen);
    }
  }

  if (!twelve) {
    // No game, but a hand strong enough to bid 18 on a Karo game.
    if (EstimateTricks(hand) >= 4.5f) {
      hand.SetKind({kKaro, kSkatSuitGame});
      minimumOnly = 1;
    }
    return 0;
  }
  if (!allowRetry) return 0;

  // With the Skat taken a careful player tries again with a lighter style before giving up.
  std::int16_t& code = hand.row[kRowStrength];
  const std::int16_t savedCode = code;
  std::int16_t result = 0;
  while (result == 0 && code > 1 && StyleColumn(code) > 0) {
    --code;
    result = ChooseGame(seat, hand, passThrough, bidCheck, ramschOn, minimumOnly, bid, false);
  }
  code = savedCode;
  return result;
}
