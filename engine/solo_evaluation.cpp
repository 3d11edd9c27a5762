// Hand evaluation, second layer: the quality class of a hand for each solo kind of the four-player games,
// 8 (best), 16, 24, 32, 40 (only when a solo must be played) or 0 (not playable). Each evaluator reads a
// fixed table over the trump holding, then lets the plain-suit trick estimate confirm the class or move it
// by one rung.
//
// Rank masks hold two bits per suit (Karo bits 0-1, Herz 2-3, Pik 4-5, Kreuz 6-7): the first copy sets the
// lower bit, the second copy both.
#include <bit>

#include "engine/engine_root.h"

namespace {

// Since the first copy sets one bit of a suit and the second sets both, the number of set bits
// equals the number of copies held. The 0xFFFF keeps the sign bits of a widened negative word out
// of the count.
int Bits(int mask, int pattern) { return std::popcount(static_cast<unsigned>(mask & pattern & 0xFFFF)); }
// Copies of the suits Pik and Kreuz (PK), Herz, Pik and Kreuz (HPK), and Kreuz (K).
int PK(int mask) { return Bits(mask, 0xF0); }
int HPK(int mask) { return Bits(mask, 0xFC); }
int K(int mask) { return Bits(mask, 0xC0); }
// The value 3 means both copies; one copy alone leaves 1, so a plain nonzero test would not tell
// them apart.
bool Both(int mask, int suit) { return ((mask >> (2 * suit)) & 3) == 3; }
bool Has(int mask, int suit) { return ((mask >> (2 * suit)) & 3) != 0; }
int Copies(int mask, int suit) { return std::popcount(static_cast<unsigned>((mask >> (2 * suit)) & 3)); }

// The mask words and the count words share one order of ranks from their own base, so Damen sit at
// offset 2 and Buben at offset 3 in both. A change of that order has to be made in both groups.
constexpr int kAsse = kRowRankMasks + 0;
constexpr int kZehnen = kRowRankMasks + 1;
constexpr int kDamen = kRowRankMasks + 2;
constexpr int kBuben = kRowRankMasks + 3;
constexpr int kDamenCount = kRowRankCounts + 2;
constexpr int kBubenCount = kRowRankCounts + 3;
constexpr int kKoenigeCount = kRowRankCounts + 4;

// The light and normal risk columns.
bool IsBoldColumn(const EngineSeatBlock& block) {
  // Strength codes repeat in groups of five, so codes 1, 2, 6, 7, 11 and 12 all land in these
  // columns.
  const int column = block.row[kRowStrength] % 5;
  return column == 1 || column == 2;
}

// The common tail of the evaluators: true with the class final (a playable class under the full flag, or a
// class 0 without the lead); otherwise false with L, the cards the hand is expected to lose.
bool FinalOrLosers(EngineRoot& engine, const EngineSeatBlock& block, std::int16_t quality, bool full,
                   std::int16_t seat, int trumps, int& losers) {
  // Under the full flag a nonzero table class is final, and losers stays as the caller set it. The
  // callers therefore read losers only after a false result.
  if (quality != 0 && full) return true;
  TrickEstimate total;
  engine.SumClassEstimates(total, block);
  int expected;
  if (engine.SeatHasLead(seat)) {
    // With the lead the hand can play its plain winners before they are trumped, so the probable
    // tricks count; without it only the sure ones do. A class 0 hand thus gets past this point
    // only with the lead.
    expected = total.probable;
  } else {
    if (quality == 0) return true;
    expected = total.sure;
  }
  // The trumps are all taken as tricks, so only plain cards can lose. With 12 cards, 9 trumps and
  // 2 expected tricks, one loser is left.
  losers = engine.CardsPerHand() - trumps - expected;
  return false;
}

// The usual confirmation by L: no loser moves the class up a rung, one keeps it, two move it down; with
// more only a class 8 or 16 hand stays playable, as a 32.
std::int16_t ClassByLosers(EngineRoot& engine, std::int16_t quality, int losers) {
  switch (losers) {
    case 0:
      return engine.StepQualityClass(quality, 1);
    case 1:
      return quality;
    case 2:
      return engine.StepQualityClass(quality, -1);
    default:
      // With three losers, for example, 8 and 16 both end as 32, while 24 and 32 become 0.
      return quality == 8 || quality == 16 ? 32 : 0;
  }
}

}  // namespace

// Turns the trump holding into a trick count t, adds the plain-suit tricks and reads the class
// from the sum. Unlike the other solo evaluators with trumps it has no table class to confirm, so
// it does not use FinalOrLosers; the full flag only opens the class 40.
std::int16_t EngineRoot::RateOneRankSolo(std::int16_t rankMask, std::int16_t rankCount,
                                         EngineSeatBlock& block, const GameKindRecord& kind, bool full,
                                         std::int16_t seat) {
  // Must come before the estimate and any read of the class counts, since both depend on which
  // cards are trumps in this kind.
  SortAndCountHand(block, kHandPlaces, kind.trumpSuit, kind.flags, seat);
  const int n = rankCount;
  const int m = rankMask;
  if (n <= 2) return 0;
  const std::int16_t code = block.row[kRowStrength];
  // Only asked where the other trumps are out (n below 8).
  auto split = [&]() { return SplitProbability2(static_cast<std::int16_t>(8 - n), 2); };
  int t;
  // Both copies of the highest trump. With a Pik behind them, five or more trumps all count as
  // tricks, but three or four count as 3. Without a Pik the holding is at most six cards and t
  // stays at 2 or 3, depending on how the missing trumps are likely to split.
  if (Both(m, kKreuz)) {
    if (Has(m, kPik)) {
      t = n <= 4 ? 3 : n;
    } else {
      t = n == 3 ? 0 : (IsAboveStrengthThreshold(code, split(), 70, 75, 75, 80) ? 3 : 2);
    }
  } else if (!Has(m, kKreuz)) {
    // Without a Kreuz the opponents hold both highest trumps, so the trumps add nothing to the
    // sum.
    t = 0;
  } else if (n == 3) {
    // Exactly one Kreuz here, so both Pik complete the three cards; any weaker pair beside the
    // Kreuz counts as 0.
    t = Both(m, kPik) ? (IsAboveStrengthThreshold(code, split(), 60, 65, 65, 70) ? 2 : 1) : 0;
  } else {
    // One Kreuz is missing, so at least one trick is taken off: both Pik give n - 1, no Pik gives
    // n - 2, and four trumps with fewer than two Pik are marked down further.
    if (Both(m, kPik)) {
      t = n - 1;
    } else if (Has(m, kPik)) {
      t = n == 4 ? 2 : n - 1;
    } else {
      t = n == 4 ? 1 : n - 2;
    }
    // A bad outlook for the split cuts t to 2 whatever the length: seven trumps with both Pik drop
    // from 6 to 2. As one Kreuz is out, n is at most 7 and the split is asked for at least one
    // card.
    if (Has(m, kPik) && !IsAboveStrengthThreshold(code, split(), 75, 80, 80, 85)) t = 2;
  }

  TrickEstimate total;
  SumClassEstimates(total, block);
  const bool lead = SeatHasLead(seat);
  int sum = t + (lead ? total.probable : total.sure);
  // A hand without Neunen has ten cards instead of twelve. The two extra points let both sizes use
  // the same ladder: eight expected tricks of ten rate like ten of twelve.
  if (IsWithoutNines()) sum += 2;
  switch (sum) {
    case 9:
      return 24;
    case 10:
      return 16;
    case 11:
    case 12:
      return 8;
    default:
      break;
  }
  const bool bold = IsBoldColumn(block);
  // One trick short of the ladder. With the lead, a hand that fails the test for 32 is not
  // finished: it goes on to the last check below, where the full flag may still give 40. Without
  // the lead every case is settled here.
  if (sum == 8) {
    if (lead) {
      if (t >= 3 && bold) return 32;
    } else {
      if (t < 3) return 0;
      if (t >= 4 && bold) return 32;
      return full ? 40 : 0;
    }
  }
  // The compulsory class: with the lead, 7 expected tricks including at least 2 from trumps are
  // enough, but only under the full flag.
  if (lead) return sum >= 7 && t >= 2 && full ? 40 : 0;
  return 0;
}

// Rates solos with two trump ranks, the upper one beating the lower. The table is entered by the
// total n, then by the upper count u; U shows which suits the upper cards have and w counts the
// Pik and Kreuz copies of the lower rank. Ten or more trumps return at once, fewer than six are
// refused, and the rest go through the loser check.
std::int16_t EngineRoot::RateTwoRankSolo(std::int16_t upperMask, std::int16_t upperCount,
                                         std::int16_t lowerMask, std::int16_t lowerCount,
                                         EngineSeatBlock& block, const GameKindRecord& kind, bool full,
                                         std::int16_t seat) {
  SortAndCountHand(block, kHandPlaces, kind.trumpSuit, kind.flags, seat);
  const int u = upperCount;
  const int n = u + lowerCount;
  const int U = upperMask;
  const int w = PK(lowerMask);
  // The four highest trumps together: both Kreuz and both Pik of the upper rank.
  const bool allFour = (U & 0xF0) == 0xF0;
  const bool lead = SeatHasLead(seat);
  std::int16_t q = 0;
  switch (n) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
      return 0;
    case 6:
      // Six trumps are rated only with the lead and all four top cards. A column that is not bold
      // also needs a Herz of the upper rank.
      if (lead && allFour) q = IsBoldColumn(block) || Has(U, kHerz) ? 32 : 0;
      break;
    case 7:
      // Taken first, so the branches by u below deal with hands that lack at least one of the four
      // top cards.
      if (allFour) {
        q = 24;
      } else if (u == 4) {
        q = lead && Has(U, kKreuz) && !Has(U, kKaro) && Has(lowerMask, kKreuz) ? 32 : 0;
      } else if (u == 5) {
        q = Has(U, kPik) && Both(U, kKreuz) && w >= 1 ? 24 : 0;
      } else if (u == 6) {
        q = Both(U, kKreuz) ? 24 : 0;
      } else if (u == 7) {
        q = Has(U, kKreuz) ? 24 : 0;
      }
      break;
    case 8:
      if (u == 4) {
        // With four upper cards the other four trumps are of the lower rank, and at least two of
        // them must be Pik or Kreuz before the upper cards are looked at.
        if (w < 2) {
          q = 0;
        } else if (allFour) {
          q = 24;
        } else if (Both(U, kPik) && Has(U, kKreuz)) {
          q = 32;
        } else if (Has(U, kPik) && Both(U, kKreuz)) {
          q = 24;
        }
      } else if (u == 5) {
        if (Both(U, kPik) && Has(U, kKreuz) && w >= 1) {
          q = 32;
        } else if (Has(U, kPik) && Both(U, kKreuz) && w >= 1) {
          q = 24;
        } else if ((Both(U, kHerz) && Both(U, kPik) && w >= 2) ||
                   (Has(U, kPik) && Has(U, kKreuz) && Has(U, kHerz))) {
          q = 32;
        }
      } else if (u == 6) {
        if (Both(U, kPik) && Has(U, kKreuz)) {
          q = 32;
        } else if (Has(U, kPik) && Both(U, kKreuz)) {
          q = 24;
        } else if (w >= 1) {
          q = 32;
        }
      } else if (u == 7 || u == 8) {
        q = 16;
      }
      break;
    case 9:
      if (u == 3 || u == 4) {
        // With three upper cards both Kreuz are required, backed by a Pik or by three black lower
        // cards. With four, three of the top four cards are enough, though the holding with a
        // single Kreuz also needs the three black lower cards.
        const bool strong =
            u == 3 ? (Has(U, kPik) && Both(U, kKreuz)) || (Both(U, kKreuz) && w >= 3)
                   : (Both(U, kPik) && Has(U, kKreuz) && w >= 3) || (Has(U, kPik) && Both(U, kKreuz));
        if (strong) {
          q = 24;
        } else if (w >= 3 && (Has(U, kKreuz) || (Has(U, kHerz) && Both(U, kPik)))) {
          q = 32;
        }
      } else if (u == 5) {
        if (Both(U, kPik) && Has(U, kKreuz) && w >= 1) {
          q = 32;
        } else if (Has(U, kPik) && Both(U, kKreuz) && w >= 1) {
          q = 24;
        } else if (Both(U, kHerz) && Both(U, kPik)) {
          q = 32;
        }
      } else if (u == 6) {
        // Six upper cards out of nine trumps are playable in any mix of suits; the suits only
        // decide between 24 and 32.
        q = Has(U, kPik) && Has(U, kKreuz) ? 24 : 32;
      } else if (u >= 7 && u <= 9) {
        q = 16;
      }
      break;
    case 10:
      return 16;
    default:
      return 8;
  }

  int losers = 0;
  // A hand with the lead comes through even with class 0. The check after it counts with 0x55, the
  // first-copy bit of each suit, so two Asse of the same suit count as one suit.
  if (FinalOrLosers(*this, block, q, full, seat, n, losers)) return q;
  // A hand without Asse in three suits is no solo whatever its trumps.
  if (q == 0 && BitCount(block.row[kAsse], 0x55) <= 2) return 0;
  // One loser more is allowed on each rung than in ClassByLosers: two keep the class, three move
  // it down, and with four only 8 or 16 survives as 32.
  switch (losers) {
    case 0:
    case 1:
      return StepQualityClass(q, 1);
    case 2:
      return q;
    case 3:
      return StepQualityClass(q, -1);
    case 4:
      return q == 8 || q == 16 ? 32 : 0;
    default:
      return 0;
  }
}

// Rates solos with Damen, Buben and Koenige as trumps. The Koenige enter only through the total n;
// the table looks at the number and suits of Damen and Buben. Nine to eleven trumps mostly go on
// to the loser check, while twelve or more are decided by the table alone.
std::int16_t EngineRoot::RateThreeRankSolo(EngineSeatBlock& block, const GameKindRecord& kind, bool full,
                                           std::int16_t seat) {
  SortAndCountHand(block, kHandPlaces, kind.trumpSuit, kind.flags, seat);
  const std::int16_t* row = block.row;
  const int dm = row[kDamen];
  const int bm = row[kBuben];
  const int d = row[kDamenCount];
  const int b = row[kBubenCount];
  const int n = d + b + row[kKoenigeCount];
  // The same demand on both ranks: three black cards of each, or four of each that are not Karo.
  // It serves the hands with four Damen.
  const bool s = (PK(dm) >= 3 && PK(bm) >= 3) || (HPK(dm) >= 4 && HPK(bm) >= 4);
  // The class for exactly three Damen, read only in the branch for ten or eleven trumps. With d at
  // 3, a PK count of 3 means all three are black and an HPK count of 3 means none is Karo.
  const std::int16_t w = PK(dm) >= 3 && (HPK(bm) >= 4 || b >= 5) ? 24 : (HPK(dm) >= 3 && b >= 5 ? 32 : 0);
  std::int16_t q = 0;
  if (n <= 8) return 0;
  if (n == 9) {
    switch (d) {
      case 4:
        q = s ? 32 : 0;
        break;
      case 5:
        q = PK(dm) >= 3 && PK(bm) >= 3 ? 24 : (HPK(dm) >= 5 && b >= 4 ? 32 : 0);
        break;
      case 6:
        q = 16;
        break;
      case 7:
      case 8:
        q = 8;
        break;
      default:
        return 0;
    }
  } else if (n == 10 || n == 11) {
    // This bound also leaves the default below with only seven or eight Damen.
    if (d < 3 || d > 8) return 0;
    switch (d) {
      case 3:
        q = w;
        break;
      case 4:
        q = s ? 24 : 0;
        break;
      case 5:
        if (n == 10) {
          // A Kreuz Bube alone is enough for 24, even when the five Damen miss the demand for
          // three black ones. With eleven trumps the stronger pairing of black Damen and Buben is
          // lifted to 16.
          q = (PK(dm) >= 3 && PK(bm) >= 2) || K(bm) >= 1 ? 24 : (HPK(bm) >= 3 || b >= 4 ? 32 : 0);
        } else if (PK(dm) >= 3 && PK(bm) >= 2) {
          q = 16;
        } else {
          q = K(bm) >= 1 ? 24 : (HPK(bm) >= 3 || b >= 4 ? 32 : 0);
        }
        break;
      case 6:
        q = 16;
        break;
      default:
        // Eleven trumps are final here, while ten only set the class and may still be moved by the
        // losers.
        if (n == 11) return 8;
        q = 8;
    }
  } else {
    // Every case returns, because a hand of twelve trumps has no plain card left for the loser
    // check to weigh.
    switch (d) {
      case 3:
        if ((PK(dm) >= 3 && (PK(bm) >= 2 || b >= 5)) || (K(dm) >= 2 && b >= 6)) return 24;
        return b >= 7 || (HPK(dm) >= 3 && HPK(bm) >= 5) ? 32 : 0;
      case 4:
        if (PK(dm) >= 3 && PK(bm) >= 3) return 16;
        if ((PK(dm) >= 3 && b >= 3) || (PK(dm) >= 2 && HPK(bm) >= 4) || (PK(dm) >= 1 && HPK(bm) >= 5) ||
            PK(bm) >= 3)
          return 24;
        return b >= 3 ? 32 : 0;
      case 5:
        return Has(dm, kKreuz) ? 8 : 16;
      case 6:
      case 7:
      case 8:
        return 8;
      default:
        return 0;
    }
  }

  int losers = 0;
  if (FinalOrLosers(*this, block, q, full, seat, n, losers)) return q;
  return ClassByLosers(*this, q, losers);
}

// Rates a suit solo by an adjusted trump count t and by tt, the Damen and Herz 10s together.
// Strength codes from 11 on use their own, mostly stricter tables. Twelve or more by t are decided
// outright; 9 to 11 set a class that the losers then confirm or move.
std::int16_t EngineRoot::RateSuitSolo(EngineSeatBlock& block, const GameKindRecord& kind, bool full,
                                      std::int16_t seat) {
  SortAndCountHand(block, kHandPlaces, kind.trumpSuit, kind.flags, seat);
  const std::int16_t* row = block.row;
  const int zm = row[kZehnen];
  const int dm = row[kDamen];
  const int bm = row[kBuben];
  const int b = row[kBubenCount];
  const int h = Bits(zm, 0x0C);
  const bool withoutNines = IsWithoutNines();
  int t = row[kRowClassCounts + kTrumpClass];
  // Herz 10s as extra trumps make 26 trumps in the full pack. Without them, or with Herz as the
  // trump suit, which contains them already, there are 24, so the same number in hand is worth one
  // more.
  if (!IsHerzTenTrump(kind) || kind.trumpSuit == kHerz) ++t;
  // Leaving out the Neunen takes two trumps from the game and shortens the hand, so t goes up by
  // one here as well.
  if (withoutNines) ++t;
  const int tt = row[kDamenCount] + h;
  auto hd = [&](int pattern) {
    return TrumpBitCount(static_cast<std::int16_t>(zm), static_cast<std::int16_t>(dm),
                         static_cast<std::int16_t>(pattern));
  };
  const bool advanced = row[kRowStrength] >= 11;
  if (t <= 8 || t >= 15) return 0;

  if (t >= 12) {
    switch (tt) {
      case 4:
        return hd(0xC0) >= 4 ? 24 : 0;
      case 5:
        if (hd(0xC0) >= 4) return 24;
        if (PK(bm) < 2) return 0;
        if (hd(0xF0) >= 5) return 32;
        // The milder way to 32 is open only to codes below 11; advanced seats stop at the stricter
        // test before it.
        return !advanced && (hd(0xF0) >= 4 || hd(0xFC) >= 5) ? 32 : 0;
      case 6:
        if (hd(0xF0) >= 5 && PK(bm) >= 2) return 24;
        if (!advanced) return hd(0xFC) >= 6 && K(bm) >= 1 ? 24 : (HPK(bm) >= 3 ? 32 : 0);
        return hd(0xFC) >= 6 && K(bm) >= 1 ? 24 : 0;
      case 7:
        return hd(0xC0) < 3 ? 24 : 16;
      case 8:
      case 9:
      case 10:
        return 16;
      default:
        return 0;
    }
  }

  std::int16_t q = 0;
  if (t == 9) {
    // Nine trumps never get more than 32 from the table, and this branch comes before the general
    // rule for tt from 8 to 10.
    q = hd(0xFC) >= 6 && PK(bm) >= 2 ? 32 : 0;
  } else if (tt >= 8 && tt <= 10) {
    q = 16;
  } else if (t == 10 && advanced) {
    if (tt == 6) {
      if (hd(0xF0) == 6) {
        // Even with all six high trumps in the black suits, a hand without a Buben stays one class
        // lower.
        q = b == 0 ? 32 : 24;
      } else if (hd(0xF0) < 5) {
        q = 0;
      } else if (Both(dm, kPik)) {
        q = PK(bm) >= 3 ? 24 : 0;
      } else {
        q = b < 4 ? 32 : 24;
      }
    } else if (tt == 7) {
      q = b >= 1 && (hd(0xFC) >= 7 || hd(0xC0) >= 3) ? 24 : (PK(bm) >= 2 ? 32 : 0);
    }
  } else if (t == 10) {
    if (tt == 5) {
      q = hd(0xF0) >= 5 && PK(bm) >= 3 ? 32 : 0;
    } else if (tt == 6) {
      if (hd(0xF0) == 6) {
        q = b >= 1 ? 24 : 32;
      } else if (hd(0xF0) == 5 && !Both(dm, kPik)) {
        q = b >= 2 ? 24 : 32;
      } else if (hd(0xF0) == 5 && PK(bm) >= 2) {
        q = 24;
      } else if (hd(0xFC) < 6 || (PK(bm) < 2 && b < 3)) {
        // Hands that missed the stronger patterns above need both a good HPK pattern and enough
        // Buben, two black ones or three of any suit. What passes is then split by whether both
        // Herz 10s are held.
        q = 0;
      } else {
        q = Both(zm, kHerz) ? 24 : 32;
      }
    } else if (tt == 7) {
      if (hd(0xFC) >= 7 && b >= 1) {
        q = 16;
      } else if (hd(0xC0) >= 3 && b >= 1) {
        q = 24;
      } else {
        q = PK(bm) >= 2 ? 32 : 0;
      }
    }
  } else if (!advanced) {  // t = 11
    if (tt == 5) {
      q = hd(0xF0) >= 4 && PK(bm) >= 2 ? 32 : 0;
    } else if (tt == 6) {
      if ((hd(0xF0) >= 5 && PK(bm) >= 2) || (hd(0xFC) >= 6 && PK(bm) >= 3)) {
        q = 24;
      } else {
        q = HPK(bm) >= 4 ? 32 : 0;
      }
    } else if (tt == 7) {
      if (hd(0xFC) >= 7) {
        q = 16;
      } else {
        q = hd(0xC0) >= 3 || (hd(0xC0) == 2 && b >= 1) ? 24 : 32;
      }
    }
  } else {  // t = 11, advanced: the compulsory solos lower the bar
    const bool pressed = ShouldPlaySoloNow(block, seat);
    if (tt == 5) {
      if (hd(0xF0) >= 5 && PK(bm) >= 3) {
        q = 32;
      } else if (pressed && HPK(dm) >= 3) {
        // With tt at 5, two Herz 10s mean three Damen, and the outer test has already made sure
        // that none of these is Karo. A single Herz 10 needs further support from the Damen or
        // Buben.
        if (h == 2 || (h == 1 && (HPK(dm) >= 5 || PK(dm) >= 3 || (Has(dm, kKaro) && HPK(bm) >= 3)))) q = 32;
      }
    } else if (tt == 6) {
      q = PK(bm) >= 3 && (hd(0xF0) >= 5 || hd(0xFC) >= 6) ? 24 : (HPK(bm) >= 5 ? 32 : 0);
      // Pressure to play only rescues a hand the table refused, and only to 32. Without a Herz 10
      // it stays refused.
      if (q == 0 && pressed && (h == 2 || (h == 1 && PK(dm) >= 2))) q = 32;
    } else if (tt == 7) {
      q = hd(0xFC) >= 7 || hd(0xC0) >= 3 ? 24 : (hd(0xC0) == 2 && b >= 3 ? 32 : 0);
      if (q == 0 && pressed) q = 32;
    }
  }
  // Unlike the rank solos, a refused hand ends here even with the lead; plain tricks cannot make
  // up for weak trumps.
  if (q == 0) return 0;

  int losers = 0;
  // The step added for a game without Neunen is no card in the hand, so it is taken off before the
  // losers are counted.
  if (FinalOrLosers(*this, block, q, full, seat, t - (withoutNines ? 1 : 0), losers)) return q;
  // ClassByLosers would send -1 to its default and refuse or lower the hand, so one trick more
  // than needed counts as no loser.
  return ClassByLosers(*this, q, losers == -1 ? 0 : losers);
}

// Rates a solo whose trumps are one suit only. Length n chooses the row, and the copies of As and
// 10 in the trump suit refine it; n may be raised for the table, while d keeps the real number of
// trumps.
std::int16_t EngineRoot::RatePureSuitSolo(EngineSeatBlock& block, const GameKindRecord& kind, bool full,
                                          std::int16_t seat) {
  SortAndCountHand(block, kHandPlaces, kind.trumpSuit, kind.flags, seat);
  const std::int16_t* row = block.row;
  const int d = row[kRowClassCounts + kTrumpClass];
  const bool withoutNines = IsWithoutNines();
  int n = withoutNines ? d + 1 : d;
  const int suit = kind.trumpSuit;
  // Guards the shifts in Copies: a trump suit word outside the four suits gives no Asse and no
  // Zehnen instead of reading stray bits.
  const bool suitKnown = suit >= kKaro && suit <= kKreuz;
  const int a = suitKnown ? Copies(row[kAsse], suit) : 0;
  const int z = suitKnown ? Copies(row[kZehnen], suit) : 0;
  if (n <= 4) return 0;
  if (n == 5) {
    if (withoutNines) return 0;
    // Five real trumps are rated in the row for six, but d stays 5, so the missing trump still
    // shows as a possible loser below.
    n = 6;
  }
  std::int16_t q;
  switch (n) {
    case 6:
      // Under the full flag the class is final at once, so two Asse are given 16 even without a
      // 10; otherwise that hand starts at 24 and the losers can still raise it.
      q = a == 2 ? (full || z >= 1 ? 16 : 24) : (a == 1 && z >= 1 ? 24 : 32);
      break;
    case 7:
      q = a == 2 ? (z >= 1 ? 8 : 16) : (a == 1 && z >= 1 ? 24 : 32);
      break;
    case 8:
    case 9:
      q = a == 0 ? 24 : 16;
      break;
    case 10:
      return 16;
    default:
      return 8;
  }

  int losers = 0;
  // From here q is never 0, so the full flag always ends the rating at this line.
  if (FinalOrLosers(*this, block, q, full, seat, d, losers)) return q;
  switch (losers) {
    case -1:
    case 0:
      return StepQualityClass(q, 1);
    case 1:
      return q;
    case 2:
      return StepQualityClass(q, -1);
    case 3:
      return q == 0 || q == 32 ? 0 : 16;
    default:
      return 0;
  }
}

// Rates solos where one rank stands above a trump suit. The total n selects the row; rankCount and
// rankMask then tell how many of the high rank are held and in which suits.
std::int16_t EngineRoot::RateRankSuitSolo(std::int16_t rankMask, std::int16_t rankCount,
                                          EngineSeatBlock& block, const GameKindRecord& kind, bool full,
                                          std::int16_t seat) {
  SortAndCountHand(block, kHandPlaces, kind.trumpSuit, kind.flags, seat);
  const int n = block.row[kRowClassCounts + kTrumpClass] + (IsWithoutNines() ? 1 : 0);
  const int m = rankMask;
  const int r = rankCount;
  std::int16_t q = 0;
  switch (n) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
      return 0;
    case 7:
      if (r < 4 || r > 8) return 0;
      // Short trumps need length in the high rank: six of any suits, or at least three black ones.
      q = r >= 6 || PK(m) >= 3 ? 32 : 0;
      break;
    case 8:
      if (r < 3 || r > 8) return 0;
      q = r >= 6 ? 24 : (PK(m) >= 3 ? 32 : 0);
      break;
    case 9:
      if (r < 3 || r > 8) return 0;
      if (r >= 5) {
        q = 24;
      } else {
        q = K(m) >= 2 || PK(m) >= 3 ? 24 : (HPK(m) >= 3 ? 32 : 0);
      }
      break;
    case 10:
      if (r < 2 || r > 8) return 0;
      // The fewer high cards there are, the purer they must be: two must both be black and three
      // must include no Karo, while five or more are accepted in any suits.
      if (r == 2) {
        q = PK(m) >= 2 ? 32 : 0;
      } else if (r == 3) {
        q = HPK(m) >= 3 ? 32 : 0;
      } else if (r == 4) {
        q = HPK(m) >= 3 ? 24 : 0;
      } else {
        q = 24;
      }
      break;
    case 11:
      // Tested from strong to weak, and every path returns, so eleven trumps skip the loser check.
      // One Kreuz of the high rank is enough for 8.
      if (HPK(m) >= 4 || K(m) >= 1) return 8;
      if (HPK(m) >= 3) return 16;
      return r < 3 ? 32 : 24;
    default:
      if (HPK(m) >= 4) return 8;
      return r < 5 ? 24 : 16;
  }

  int losers = 0;
  if (FinalOrLosers(*this, block, q, full, seat, n, losers)) return q;
  return ClassByLosers(*this, q, losers);
}

// Rates a game without trumps from tricks and covered suits alone. It does not sort the hand
// itself, so the block must already be counted for this kind; the estimate and the suit lengths
// are read as they stand.
std::int16_t EngineRoot::RateNoTrumpKind(EngineSeatBlock& block, const GameKindRecord&, std::int16_t,
                                         std::int16_t seat) {
  TrickEstimate total;
  SumClassEstimates(total, block);
  const int am = block.row[kAsse];
  int covered = 0;
  int gap = -1;
  for (int suit = kKaro; suit <= kKreuz; ++suit) {
    // A suit is covered by both Asse, or by one As with at least one more card. A bare single As
    // does not count.
    const bool ok = Both(am, suit) || (Has(am, suit) && block.row[kRowClassCounts + suit] >= 2);
    if (ok) {
      ++covered;
    } else {
      // Holds the last uncovered suit, which is the only one when covered is 3, the case where it
      // is read.
      gap = suit;
    }
  }
  // Fewer tricks must be backed by more high ones: 7 tricks need 8 and 8 tricks need 7, while from
  // 9 on the high count no longer matters.
  auto byTricks = [](int tricks, int high) -> std::int16_t {
    switch (tricks) {
      case 7:
        return high >= 8 ? 32 : 0;
      case 8:
        return high >= 7 ? 24 : 0;
      case 9:
        return 16;
      case 10:
      case 11:
      case 12:
        return 8;
      default:
        return 0;
    }
  };
  if (SeatHasLead(seat)) {
    if (covered != 4) {
      for (int suit = kKaro; suit <= kKreuz; ++suit) {
        // The first suit of six or more cards without both Asse decides the rating and caps it at
        // 32. With three suits covered, nine probable tricks and such a suit, the result is 32,
        // where byTricks would have given 16.
        if (block.row[kRowClassCounts + suit] <= 5 || Both(am, suit)) continue;
        const bool enough = total.probable > 8 || (total.probable == 8 && total.probableHigh > 6);
        return covered >= 3 && enough ? 32 : 0;
      }
    }
    return byTricks(total.probable, total.probableHigh);
  }
  // Without the lead one open suit is accepted only with at least ten sure tricks and two cards in
  // that suit, so that a single lead does not strip the hand of it.
  if (covered == 3 && total.sure > 9 && gap >= 0 && block.row[kRowClassCounts + gap] > 1) return 24;
  // Otherwise all four suits must be covered, since the opponents choose the first lead, and only
  // sure tricks enter the ladder.
  if (covered == 4) return byTricks(total.sure, total.sureHigh);
  return 0;
}
