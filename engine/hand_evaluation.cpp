// Hand evaluation, first layer: the trick estimate of every plain suit of a hand (sure and probable tricks,
// and how many of them an As or a 10 makes), counted from the As down against the cards still out and
// corrected by the split probabilities in the seat's risk style, and with the full evaluation the trump
// entry from the trump analysis. Everything is written into the seat block's rows 27..46.
#include "engine/engine_root.h"

namespace {

// Natural position of a card within its suit: 0 for the 7 .. 6 for the 10, 7 for the As.
int NaturalPosition(int card) { return (card - 1) & 7; }
int CardAtPosition(int suit, int position) { return suit * 8 + position + 1; }

void StoreEstimate(EngineSeatBlock& block, int cardClass, const TrickEstimate& estimate) {
  std::int16_t* words = &block.row[kRowTrickEstimates + 4 * cardClass];
  words[0] = estimate.sure;
  words[1] = estimate.sureHigh;
  words[2] = estimate.probable;
  words[3] = estimate.probableHigh;
}

}  // namespace

std::int16_t EngineRoot::EvaluateHand(EngineSeatBlock& block, std::int32_t trumpSuit, std::int32_t kindFlags,
                                      std::int16_t seat, bool full) {
  int start = 0;
  for (int c = kKaro; c <= kKreuz; ++c) {
    const std::int16_t count = block.row[kRowClassCounts + c];
    TrickEstimate estimate;
    const int first = start < kHandPlaces ? start : kHandPlaces;
    const auto n = static_cast<std::int16_t>(
        count < 0 ? 0 : (first + count > kHandPlaces ? kHandPlaces - first : count));
    EstimateClassTricks(&block.hand[first], n, image.playedMasks, estimate, block, trumpSuit, kindFlags,
                        seat);
    StoreEstimate(block, c, estimate);
    start += count > 0 ? count : 0;
  }
  std::int16_t* trumpEntry = &block.row[kRowTrumpAnalysis];
  for (int k = 0; k < 4; ++k) trumpEntry[k] = 0;
  if (!full) return 0;
  // The root level's trump analysis leaves its out-values alone: they start at nothing.
  std::int16_t sure = 0;
  std::int16_t probable = 0;
  std::int16_t trumps = 0;
  std::int16_t rounds = 0;
  AnalyseTrumps(seat, sure, probable, trumps, rounds);
  trumpEntry[0] = sure;
  trumpEntry[2] = probable;
  const std::int16_t value = KindValue(probable, block.row[kRowClassCounts + kTrumpClass], rounds, seat);
  trumpEntry[1] = trumpEntry[3] = value;
  return value;
}

std::int16_t EngineRoot::CountPlayedInMasks(std::int16_t cardClass, const std::int16_t* playedMasks,
                                            std::int32_t trumpSuit, std::int32_t kindFlags) {
  if (cardClass < kKaro || cardClass > kKreuz) return 0;
  std::int16_t ranks[kTrumpRankListSize];
  std::int16_t count = 0;
  TrumpRankList(kindFlags, ranks, count);
  const bool herzTenTrump = IsHerzTenTrump(GameKindRecord{trumpSuit, kindFlags});
  int played = 0;
  for (int rank = 0; rank < 8; ++rank) {
    const std::int16_t card = CardOf(cardClass, rank);
    if (IsRankInList(card, ranks)) continue;
    if (card == kHerzTen && herzTenTrump) continue;
    const int bits = (static_cast<std::uint16_t>(playedMasks[rank]) >> (2 * cardClass)) & 3;
    played += (bits & 1) + (bits >> 1);
  }
  return static_cast<std::int16_t>(played);
}

void EngineRoot::EstimateClassTricks(const std::uint8_t* classCards, std::int16_t count,
                                     const std::int16_t* playedMasks, TrickEstimate& out,
                                     const EngineSeatBlock& block, std::int32_t trumpSuit,
                                     std::int32_t kindFlags, std::int16_t) {
  out = TrickEstimate{};
  const int n = count;
  if (n <= 0 || !IsCard(classCards[0]) || SuitOf(classCards[0]) == trumpSuit) return;
  const int suit = SuitOf(classCards[0]);
  const bool two = HasTwoCopies();
  std::int16_t ranks[kTrumpRankListSize];
  std::int16_t rankCount = 0;
  TrumpRankList(kindFlags, ranks, rankCount);
  const int suitMask = (two ? 3 : 1) << (2 * suit);
  auto allPlayed = [&](int card) { return (playedMasks[RankOf(card)] & suitMask) == suitMask; };
  auto isAceOrTen = [](int position) { return position >= 6; };

  // Walk down from the highest card against the natural order As, 10, König, ... .
  int i = n - 1;
  int p = 7;
  bool broken = false;
  while (i >= 0 && p >= 0 && !broken) {
    const int card = classCards[i];
    if (!IsCard(card) || IsRankInList(static_cast<std::int16_t>(card), ranks)) {
      --i;
      continue;
    }
    const int expected = CardAtPosition(suit, p);
    if (IsRankInList(static_cast<std::int16_t>(expected), ranks)) {
      --p;
      continue;
    }
    const int position = NaturalPosition(card);
    if (position == p) {
      const int high = isAceOrTen(p) ? 1 : 0;
      if (two && i > 0 && classCards[i - 1] == card) {
        out.sure = static_cast<std::int16_t>(out.sure + 2);
        out.probable = static_cast<std::int16_t>(out.probable + 2);
        out.sureHigh = static_cast<std::int16_t>(out.sureHigh + 2 * high);
        out.probableHigh = static_cast<std::int16_t>(out.probableHigh + 2 * high);
        i -= 2;
      } else {
        out.probable = static_cast<std::int16_t>(out.probable + 1);
        out.probableHigh = static_cast<std::int16_t>(out.probableHigh + high);
        // With two copies the lowest card of a suit is sure only below two sure tricks.
        if (!(two && i == 0 && out.sure < 2)) {
          out.sure = static_cast<std::int16_t>(out.sure + 1);
          out.sureHigh = static_cast<std::int16_t>(out.sureHigh + high);
        }
        if (two && (playedMasks[RankOf(card)] & (3 << (2 * suit))) == 0) broken = true;
        --i;
      }
      --p;
    } else if (position < p) {
      if (allPlayed(expected)) {
        --p;
      } else {
        broken = true;
      }
    } else {
      // A card above the expected position was passed already: the hand is not sorted for this kind.
      --i;
    }
  }

  if (broken && out.sure > 0) {
    const int tenBits = (static_cast<std::uint16_t>(playedMasks[kRankTen]) & suitMask) >> (2 * suit);
    const int tensPlayed = tenBits == (suitMask >> (2 * suit)) ? 2 : (tenBits != 0 ? 1 : 0);
    const auto cardsOut = static_cast<std::int16_t>(
        ClassSize(static_cast<std::int16_t>(suit), trumpSuit, kindFlags) -
        CountPlayedInMasks(static_cast<std::int16_t>(suit), playedMasks, trumpSuit, kindFlags) - n);
    const std::int16_t sure = AdjustTrickEstimate(out.sure, cardsOut, static_cast<std::int16_t>(n), block,
                                                  static_cast<std::int16_t>(suit));
    if (tensPlayed + out.sureHigh == 3 && out.sureHigh < sure) ++out.sureHigh;
    out.sure = sure;
    const std::int16_t probable = AdjustTrickEstimate(out.probable, cardsOut, static_cast<std::int16_t>(n),
                                                      block, static_cast<std::int16_t>(suit));
    if (tensPlayed + out.probableHigh == 3 && out.probableHigh < probable) ++out.probableHigh;
    out.probable = probable;
  }
  if (SoloistAlwaysLeads() != 0) {
    out.sure = out.probable;
    out.sureHigh = out.probableHigh;
  }
}

std::int16_t EngineRoot::AdjustTrickEstimate(std::int16_t estimate, std::int16_t cardsOut,
                                             std::int16_t ownCards, const EngineSeatBlock& block,
                                             std::int16_t cardClass) {
  const int v = estimate;
  const int out = cardsOut;
  const int c = ownCards;
  if (v >= out || v >= c) return ownCards;
  if (image.gameKind.flags != 0) {
    const std::int16_t m = CountSeatsMayHold(cardClass);
    if (m == 1) return ownCards;
    if (m == 2) return estimate;
  }
  const std::int16_t code = block.row[kRowStrength];
  auto split = [&](int k) {
    return SeatCount() == 4 ? SplitProbability2(static_cast<std::int16_t>(out), static_cast<std::int16_t>(k))
                            : SplitProbability3(static_cast<std::int16_t>(out), static_cast<std::int16_t>(k));
  };
  if (v >= 2) {
    if (IsAboveStrengthThreshold(code, split(v), 60, 65, 70, 75)) return ownCards;
    if (IsAboveStrengthThreshold(
            code, SplitProbability2Sum(static_cast<std::int16_t>(out), static_cast<std::int16_t>(v)), 75, 80,
            85, 90))
      return ownCards;
    return estimate;
  }
  if (v <= 0) return 0;
  const int shift = 2 * (cardClass & 3);
  const int tens = (static_cast<std::uint16_t>(block.row[kRowRankMasks + 1]) >> shift) & 3;
  if (out >= SeatCount() && tens == 0) return 1;
  if (IsAboveStrengthThreshold(code, split(1), 57, 60, 65, 70)) return ownCards;
  const int allTens = HasTwoCopies() ? 3 : 1;
  if (tens == allTens && c >= 5) return 2;
  return 1;
}

void EngineRoot::SumClassEstimates(TrickEstimate& total, const EngineSeatBlock& block) {
  // The sums run in int and are narrowed once at the end: the same words as narrowing after every addition,
  // since the narrowing wraps alike. Kept in 16-bit accumulators, this loop meets a fault of GCC 12's loop
  // vectoriser once it is inlined into a caller: the vector sum hands on lanes of the last iteration in
  // place of the finished sum, and the Karo and Pik half of the classes goes missing from the total. The
  // configure step tells whether the compiler in use has the fault (cmake/short_sum_check.cmake).
  int sure = 0, sureHigh = 0, probable = 0, probableHigh = 0;
  const std::int16_t* row = block.row;
  for (int c = 0; c < 4; ++c) {
    const std::int16_t* e = &row[kRowTrickEstimates + 4 * c];
    sure += e[0];
    sureHigh += e[1];
    probable += e[2];
    probableHigh += e[3];
  }
  const std::int16_t* t = &row[kRowTrumpAnalysis];
  sure += t[0];
  sureHigh += t[1] / 10;
  probable += t[2];
  probableHigh += t[3] / 10;
  total.sure = static_cast<std::int16_t>(sure);
  total.sureHigh = static_cast<std::int16_t>(sureHigh);
  total.probable = static_cast<std::int16_t>(probable);
  total.probableHigh = static_cast<std::int16_t>(probableHigh);
}

std::int16_t EngineRoot::StepQualityClass(std::int16_t quality, std::int16_t step) {
  if (step > 0) {
    switch (quality) {
      case 8:
      case 16:
        return 8;
      case 24:
        return 16;
      case 32:
        return 24;
      default:
        return 32;
    }
  }
  if (step < 0) {
    switch (quality) {
      case 8:
        return 16;
      case 16:
        return 24;
      case 24:
        return 32;
      default:
        return 0;
    }
  }
  return quality;
}

bool EngineRoot::ShouldPlaySoloNow(const EngineSeatBlock& block, std::int16_t seat) {
  if (!IsSeat(seat) || block.row[kRowStrength] < 16) return false;
  const int played = image.solosPlayed[seat];
  const int required = CompulsorySoloCount();
  if (played >= required || !HasCompulsorySolos()) return false;
  const int series = image.seriesLength;
  if (series == -1) return false;
  if (block.row[kRowLead] == 0 && SoloistAlwaysLeads() == 0) return false;
  const int left = series - image.gamesPlayed;
  const int remaining = required - played;
  if (remaining > 1 && left < 12 * remaining) return true;
  // A series of no games has no share left to weigh.
  if (series <= 0) return false;
  return static_cast<double>(left) / static_cast<double>(series) <= 0.49;
}
