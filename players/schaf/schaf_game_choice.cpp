// The game choice of a computer seat: every allowed solo kind rated by the shape of its trumps and the
// tricks its plain suits promise, Betteln by the danger of each suit, then the best class the seat's style
// accepts; Sie whenever the hand holds it; otherwise a Rufspiel with a called As, or a pass.
#include <algorithm>

#include "players/schaf/schaf_engine.h"

namespace {

// Counts and masks share one rank order: As, Ten, Dame, Bube, König at offsets 0 to 4. The pure
// suit solo and the guarded tens read offsets 0 and 1 of the masks directly, so a change of this
// order must reach them too.
constexpr int kAsseCount = kRowRankCounts + 0;
constexpr int kZehnenCount = kRowRankCounts + 1;
constexpr int kDamenMask = kRowRankMasks + 2;
constexpr int kBubenMask = kRowRankMasks + 3;
constexpr int kKoenigeMask = kRowRankMasks + 4;
constexpr int kDamenCount = kRowRankCounts + 2;
constexpr int kBubenCount = kRowRankCounts + 3;
constexpr int kKoenigeCount = kRowRankCounts + 4;

// Rank-mask tests: the first copy's bit per suit (Karo 0x01, Herz 0x04, Pik 0x10, Kreuz 0x40).
bool HasKreuz(int mask) { return (mask & 0x40) != 0; }
bool HasPik(int mask) { return (mask & 0x10) != 0; }
bool HasHerz(int mask) { return (mask & 0x04) != 0; }
bool HasKaro(int mask) { return (mask & 0x01) != 0; }
// Comparing with the whole pattern demands both bits: 0x10 for Pik plus 0x40 for Kreuz is 0x50.
// Elsewhere a mask & 0x50 equal to 0 asks the opposite question, whether both are absent; one of
// the two alone satisfies neither test.
bool HasPikKreuz(int mask) { return (mask & 0x50) == 0x50; }
bool HasHerzPikKreuz(int mask) { return (mask & 0x54) == 0x54; }

// KindQualityTable entries.
constexpr int kEntryBuben = 5;
// The entry number is also a priority, because the choice scans upwards from 1 and takes the first
// entry of the best class. Hochzeit at 25 lies beyond the end of that scan, so it is never
// accepted there as a solo.
constexpr int kEntryDamen = 6;
constexpr int kEntryBetteln = 19;
constexpr int kEntryBubenKoenig = 20;
constexpr int kEntryDamenBuben = 21;
constexpr int kEntryBubenDamen = 22;
constexpr int kEntryKoenig = 23;
constexpr int kEntryDamenBubenKoenig = 24;
constexpr int kEntryHochzeit = 25;
// Farbsolo entries by suit (Karo, Herz, Pik, Kreuz): the table lists them Karo, Pik, Kreuz, Herz.
constexpr int kFarbsoloEntry[4] = {1, 4, 2, 3};
// The suit is added to the base, so these kinds fill 7 to 10, 11 to 14 and 15 to 18. The pure suit
// solo in Kreuz is 15 + 3 = 18, directly before Betteln.
constexpr int kBubenFarbeEntry = 7;
constexpr int kDamenFarbeEntry = 11;
constexpr int kPureSuitEntry = 15;

int SuitCards(const EngineSeatBlock& block, int cardClass) { return block.row[kRowClassCounts + cardClass]; }

// Betteln danger of one suit from its cards, weakest first (natural rank positions 0 the 7 .. 7 the As).
int BettelnDanger(const int* cards, int n, bool shortDeck, bool hasLead) {
  // The result packs two things for RateBetteln: a quarter of it is the weight, and the low two
  // bits are a code. So 7 is weight 1 with code 3, 9 is weight 2 with code 1, and 6 is weight 1
  // with code 2. A 12 rules Betteln out altogether.
  constexpr int k7 = 0, k8 = 1, k9 = 2, kBube = 3, kDame = 4, kTen = 6, kAce = 7;
  if (n == 0) return 0;
  const int weakest = cards[0];
  const int second = n > 1 ? cards[1] : -1;
  if (shortDeck) {
    switch (n) {
      case 1:
        return weakest == k9 ? 0 : weakest == kTen ? 7 : weakest == kBube ? 6 : weakest == kDame ? 5 : 12;
      case 2:
        // The second card below the König (10, Bube or Dame) keeps the suit low.
        if (second == kTen || second == kBube || second == kDame) return weakest == k9 ? 0 : weakest == kTen ? 11 : 9;
        return 12;
      case 3:
      case 4:
        return weakest == k9 && (second == kTen || second == kBube) ? 0 : 12;
      case 5:
        return weakest == k9 ? 0 : 12;
      default:
        // This case is reached with six or more cards, which is the complete suit in the short
        // deck. Nobody else can lead it then, so the danger depends on whether the seat itself has
        // the lead.
        return hasLead ? 12 : 0;
    }
  }
  const bool secondEightOrNine = second == k8 || second == k9;
  switch (n) {
    case 1:
      return weakest == k7 ? 0 : weakest == k8 ? 7 : weakest == k9 ? 6 : weakest == kTen ? 5 : 12;
    case 2:
      if (second < 5) return weakest == k7 ? 0 : (weakest == k8 || weakest == k9) ? 11 : 9;
      return 12;
    case 3:
    case 4: {
      if (weakest != k7) return 12;
      const int third = cards[2];
      if (third != kTen && third != kAce) return secondEightOrNine ? 0 : 11;
      // With a Ten or As in third place, a low second card softens the danger. 7, 8, Ten gives 6,
      // and a fourth card turns that into 5: the same weight 1, but a code that RateBetteln counts
      // as low danger.
      return secondEightOrNine ? (n == 3 ? 6 : 5) : 9;
    }
    case 5:
      return weakest == k7 && (secondEightOrNine || second == kBube) ? 0 : 12;
    case 6:
      return weakest == k7 && secondEightOrNine ? 0 : 12;
    case 7:
      return weakest == k7 ? 0 : 12;
    default:
      return hasLead ? 12 : 0;
  }
}

}  // namespace

// --- The shared tail: the plain tricks confirm the class or move it by one rung.

namespace {

// The defaults leave both exceptions off, which is how the three-rank solo and the rank-and-suit
// solos use the tail.
struct TailRule {
  bool forcedSixteen = false;  // a forced class 8 comes out as 16
  bool suitSolo = false;       // k = 2 keeps only 8 and 16 (one rung worse)
};

}  // namespace

// Classes run from 8, the best, in steps of 8 to 40, and 0 means no solo. The tail counts the
// cards that neither trumps nor estimated plain tricks cover: eight cards, six trumps and one
// plain trick leave k = 1, so an 8 becomes 16 and other classes stay. A forced choice with a class
// of its own skips this count.
static std::int16_t CommonTail(SchafEngineRules& engine, const EngineSeatBlock& block, std::int16_t c, int trumps,
                               bool forced, std::int16_t seat, TailRule rule) {
  if (forced && c != 0) return rule.forcedSixteen && c == 8 ? 16 : c;
  const bool lead = engine.SeatHasLead(seat);
  // Without the lead a hand that earned no class stops here. With the lead it goes on, since
  // enough plain tricks may still lift it.
  if (!lead && c == 0) return 0;
  TrickEstimate total;
  engine.SumClassEstimates(total, block);
  const int estimate = lead ? total.probable : total.sure;
  const int k = engine.CardsPerHand() - trumps - estimate;
  switch (k) {
    case 0:
      // The classes count the eight cards of the long deck: with six cards a hand without a class of its
      // own would take a solo on two plain tricks.
      if (c == 0 && engine.IsShortDeck()) return 0;
      return c == 16 ? c : engine.StepQualityClass(c, 1);
    case 1:
      return c == 8 ? 16 : c;
    case 2:
      if (rule.suitSolo) return c == 8 || c == 16 ? engine.StepQualityClass(c, -1) : 0;
      return engine.StepQualityClass(c, -1);
    default:
      return 0;
  }
}

// --- The six evaluators.

std::int16_t SchafEngineRules::RateOneRankSolo(std::int16_t rankMask, std::int16_t rankCount, EngineSeatBlock& block,
                                               const GameKindRecord& kind, bool forced, std::int16_t seat) {
  // Sorting for this kind has to come first, because the class counts and the trick estimates
  // depend on what is trump. Every evaluator starts this way and so overwrites the order left by
  // the one before.
  SortAndCountHand(block, MaxHandSize(), kind.trumpSuit, kind.flags, seat);
  const int m = rankCount;
  const int strength = block.row[kRowStrength];
  const int t = StyleColumn(block.row[kRowStrength]);
  const bool lead = SeatHasLead(seat);
  if (m <= 1) return 0;
  int e;
  if (HasKreuz(rankMask)) {
    if (m == 2) {
      // From strength 6 on, Kreuz and Pik together count as two tricks just when the seat leads
      // the trick or holds at least three Asse. Otherwise the pair is worth one.
      if (strength >= 6)
        e = HasPik(rankMask) && (seat == image.trickLeader || block.row[kAsseCount] >= 3) ? 2 : 1;
      else
        e = HasPik(rankMask) ? 2 : 1;
    } else {
      e = lead || HasPik(rankMask) || t == 1 || t == 2 ? m : m - 1;
    }
  } else {
    if (m == 2) return 0;
    e = m - 1;
  }
  TrickEstimate total;
  SumClassEstimates(total, block);
  if (lead) {
    // With the lead the probable plain tricks are added to the trump tricks e. Kreuz and Pik rated
    // e = 2 plus four probable tricks make x = 6, hence 24. At x = 5 a class needs e of at least 3
    // with a willing style, or a forced choice, which gives 40.
    const int x = total.probable + e;
    if (x == 6) return e >= 2 ? 24 : 32;
    if (x == 7) return 16;
    if (x >= 8) return 8;
    if (x == 5 && e >= 3 && (t == 1 || (t == 2 && block.row[kZehnenCount] >= 2))) return 32;
    if (x >= 5 && e >= 2 && forced) return 40;
    return 0;
  }
  // Without the lead the sure tricks count instead of the probable ones. Two cards of the rank are
  // also rated one rung lower than three: a sum of 7 gives 24 rather than 16.
  const int y = total.sure + e;
  if (y == 6) {
    if (m >= 3) return 24;
    bool longSuit = false;
    for (int s = kKaro; s <= kKreuz; ++s) longSuit = longSuit || SuitCards(block, s) >= 4;
    if (IsSeatStrongerThan5(seat) && longSuit) return t <= 2 ? 32 : (forced ? 40 : 0);
    return 32;
  }
  if (y == 7) return m >= 3 ? 16 : 24;
  if (y >= 8) return m >= 3 ? 8 : 16;
  if (y == 5 && e >= 3 && t == 1) return 32;
  return 0;
}

std::int16_t SchafEngineRules::RateTwoRankSolo(std::int16_t upperMask, std::int16_t upperCount, std::int16_t lowerMask,
                                               std::int16_t lowerCount, EngineSeatBlock& block,
                                               const GameKindRecord& kind, bool forced, std::int16_t seat) {
  SortAndCountHand(block, MaxHandSize(), kind.trumpSuit, kind.flags, seat);
  const int u = upperCount;
  const int s = upperCount + lowerCount;
  const int t = StyleColumn(block.row[kRowStrength]);
  // Two readings of the lead are kept apart. The narrow one comes from the seat's row or the rule
  // that soloists always lead; the wide one also accepts the seat that leads the current trick.
  // The gradings for six and seven trumps use the narrow one, those for three and five the wide
  // one.
  const bool leadWord = block.row[kRowLead] != 0 || SoloistAlwaysLeads() != 0;
  const bool leadsFirst = leadWord || seat == image.trickLeader;
  const bool kreuz = HasKreuz(upperMask);
  const bool pikKreuz = HasPikKreuz(upperMask);
  std::int16_t c = 0;
  // The total of both ranks picks the case and the count of the upper rank grades it. Combinations
  // without a line keep c = 0, for example four trumps with fewer than two of the upper rank.
  // Eight trumps return at once, since no plain card is left for the tail to judge.
  switch (s) {
    case 0:
    case 1:
    case 2:
      c = 0;
      break;
    case 3:
      if (leadsFirst && pikKreuz) c = t <= 2 || HasHerz(upperMask) ? 32 : 0;
      break;
    case 4:
      if (u == 2) c = kreuz && (HasPik(lowerMask) || HasKreuz(lowerMask)) ? 32 : 0;
      if (u == 3) c = kreuz ? 24 : 32;
      if (u == 4) c = 24;
      break;
    case 5:
      if (u == 1) c = kreuz ? 24 : 32;
      // Two upper cards fall into three groups: Pik and Kreuz together give 16, neither of them
      // gives 32, and exactly one of them gives 24.
      if (u == 2) c = pikKreuz ? 16 : ((upperMask & 0x50) == 0 ? 32 : 24);
      if (u == 3) c = pikKreuz ? 16 : 24;
      if (u == 4) c = leadsFirst ? 8 : 16;
      break;
    case 6:
      if (u == 1 || u == 2) c = kreuz ? 16 : 24;
      if (u == 3) c = pikKreuz ? (leadWord ? 8 : 16) : (kreuz ? 16 : 24);
      if (u == 4) c = 8;
      break;
    case 7:
      c = kreuz && leadWord ? 8 : 16;
      break;
    default:
      return 8;
  }
  TailRule rule;
  rule.forcedSixteen = true;
  return CommonTail(*this, block, c, s, forced, seat, rule);
}

std::int16_t SchafEngineRules::RateThreeRankSolo(EngineSeatBlock& block, const GameKindRecord& kind, bool forced,
                                                 std::int16_t seat) {
  SortAndCountHand(block, MaxHandSize(), kind.trumpSuit, kind.flags, seat);
  const int n = SuitCards(block, kTrumpClass);
  const int d = block.row[kDamenCount];
  const int b = block.row[kBubenCount];
  const int damen = block.row[kDamenMask];
  const int buben = block.row[kBubenMask];
  std::int16_t c = 0;
  // A hand of eight trumps has no plain suits to estimate, so the Damen alone set the class and
  // the tail is skipped.
  if (n >= 8) {
    switch (d) {
      case 1:
        return HasKreuz(damen) ? 16 : (HasHerz(damen) || HasPik(damen)) ? 24 : 32;
      case 2:
        return 16;
      case 3:
        return HasHerzPikKreuz(damen) ? 8 : 16;
      case 4:
        return 8;
      default:
        return 32;
    }
  }
  // Below five trumps no branch applies and c stays 0, yet the hand still passes through the tail,
  // where a seat with the lead can be lifted by its plain tricks.
  if (n == 5 || n == 6) {
    if (d == 1) c = HasKreuz(damen) && b >= 3 ? 32 : 0;
    if (d == 2) c = HasPikKreuz(damen) ? (b >= 3 ? 24 : b == 2 ? 32 : 0) : 0;
    if (d == 3) c = HasHerzPikKreuz(damen) ? 16 : 24;
    if (d == 4) c = 8;
  } else if (n == 7) {
    if (d == 1) c = HasKreuz(damen) && b >= 3 ? 24 : 0;
    if (d == 2) {
      if (HasPikKreuz(damen))
        c = b >= 3 ? 16 : b == 2 ? 24 : 32;
      else if (HasKreuz(damen))
        c = b < 3 && !HasPikKreuz(buben) ? 32 : 24;
      else
        c = b >= 3 || HasPikKreuz(buben) ? 32 : 0;
    }
    if (d == 3) c = HasHerzPikKreuz(damen) ? 8 : 16;
    if (d == 4) c = 8;
  }
  return CommonTail(*this, block, c, n, forced, seat, TailRule{});
}

std::int16_t SchafEngineRules::RateSuitSolo(EngineSeatBlock& block, const GameKindRecord& kind, bool forced,
                                            std::int16_t seat) {
  SortAndCountHand(block, MaxHandSize(), kind.trumpSuit, kind.flags, seat);
  const int n = SuitCards(block, kTrumpClass);
  const int d = block.row[kDamenCount];
  const int damen = block.row[kDamenMask];
  const int buben = block.row[kBubenMask];
  std::int16_t c = 0;
  if (n >= 8) return d == 4 ? 8 : d == 3 ? (HasHerzPikKreuz(damen) ? 8 : 16) : 32;
  if (n == 5) {
    // Five trumps without all four Damen end here and do not reach the tail, so plain tricks
    // cannot rescue them.
    if (d != 4) return 0;
    c = 24;
  } else if (n == 6) {
    if (d == 4) c = 8;
    if (d == 3) c = HasHerzPikKreuz(damen) ? 16 : HasPikKreuz(damen) ? 24 : 32;
    // Two Damen in six trumps need support from the Buben: either Pik and Kreuz Dame with at least
    // one Bube, or two Damen without the Karo one together with the Buben of Pik and Kreuz.
    if (d == 2)
      c = (HasPikKreuz(damen) && block.row[kBubenCount] > 0) || (!HasKaro(damen) && HasPikKreuz(buben)) ? 32 : 0;
  } else if (n == 7) {
    if (d == 4) c = 8;
    if (d == 3) c = HasHerzPikKreuz(damen) ? 16 : 24;
    if (d == 2) c = HasKaro(damen) ? 0 : 32;
  }
  TailRule rule;
  rule.suitSolo = true;
  return CommonTail(*this, block, c, n, forced, seat, rule);
}

std::int16_t SchafEngineRules::RatePureSuitSolo(EngineSeatBlock& block, const GameKindRecord& kind, bool,
                                                std::int16_t seat) {
  SortAndCountHand(block, MaxHandSize(), kind.trumpSuit, kind.flags, seat);
  const int n = SuitCards(block, kTrumpClass);
  const int suit = kind.trumpSuit;
  // The first copy of a suit sits at bit 2 * suit, so Kreuz (3) is read at bit 6, the 0x40 of the
  // mask tests. The range check comes first and keeps a kind without a trump suit from shifting by
  // a meaningless amount.
  const bool ace = suit >= kKaro && suit <= kKreuz && (block.row[kRowRankMasks + 0] >> (2 * suit) & 1) != 0;
  const bool ten = suit >= kKaro && suit <= kKreuz && (block.row[kRowRankMasks + 1] >> (2 * suit) & 1) != 0;
  std::int16_t c = 0;
  if (n >= 8) return 8;
  if (n == 7) return 16;
  if (n == 4) c = ace && ten ? 16 : 32;
  if (n == 5) c = ace && ten ? 16 : (ace || ten) ? 24 : 32;
  if (n == 6) c = ace ? 16 : 24;
  const bool lead = SeatHasLead(seat);
  if (!lead && c == 0) return 0;
  TrickEstimate total;
  SumClassEstimates(total, block);
  // Guarded Tens are added as further plain tricks, which CommonTail does not do. This is one
  // reason the pure suit solo carries its own tail.
  const int sum = (lead ? total.probable : total.sure) + CountGuardedTens(block, kind);
  int voids = 0;
  for (int s = kKaro; s <= kKreuz; ++s) voids += s != suit && SuitCards(block, s) == 0 ? 1 : 0;
  // Eight cards with five trumps and a sum of 2 leave one open card, and the class stays. With
  // none open the class improves, except that 16 is not raised and four trumps or fewer with a
  // void suit keep theirs. Three open cards are tolerated, one rung worse, just with two or more
  // void suits.
  switch (CardsPerHand() - n - sum) {
    case 0:
      if (c == 16 || (n < 5 && voids > 0)) return c;
      return StepQualityClass(c, 1);
    case 1:
      return c == 8 ? 16 : c;
    case 2:
      return StepQualityClass(c, -1);
    case 3:
      return voids > 1 ? StepQualityClass(c, -1) : 0;
    default:
      return 0;
  }
}

std::int16_t SchafEngineRules::RateRankSuitSolo(std::int16_t rankMask, std::int16_t rankCount, EngineSeatBlock& block,
                                                const GameKindRecord& kind, bool forced, std::int16_t seat) {
  SortAndCountHand(block, MaxHandSize(), kind.trumpSuit, kind.flags, seat);
  const int n = SuitCards(block, kTrumpClass);
  const int m = rankCount;
  const bool kreuz = HasKreuz(rankMask);
  const bool pikKreuz = HasPikKreuz(rankMask);
  const bool herzPikKreuz = HasHerzPikKreuz(rankMask);
  if (n >= 8) {
    switch (m) {
      case 0:
        return 32;
      case 1:
        return kreuz ? 16 : 24;
      case 2:
        return 16;
      case 3:
        return herzPikKreuz ? 8 : 16;
      default:
        return 8;
    }
  }
  // Without a card of the rank, five to seven trumps are refused before the tail. Eight trumps
  // were already accepted above with 32.
  if (m == 0 && n >= 5) return 0;
  std::int16_t c = 0;
  if (n == 5 || n == 6) {
    if (m == 1) c = kreuz ? 32 : 0;
    if (m == 2) c = pikKreuz ? 24 : 32;
    if (m == 3) c = herzPikKreuz ? 16 : 24;
    if (m == 4) c = 8;
  } else if (n == 7) {
    if (m == 1) c = kreuz ? 24 : 0;
    if (m == 2) c = pikKreuz ? 16 : ((rankMask & 0x50) == 0 ? 32 : 24);
    if (m == 3) c = herzPikKreuz ? 8 : 16;
    if (m == 4) c = 8;
  }
  return CommonTail(*this, block, c, n, forced, seat, TailRule{});
}

std::int16_t SchafEngineRules::CountGuardedTens(const EngineSeatBlock& block, const GameKindRecord& kind) {
  int n = 0;
  for (int s = kKaro; s <= kKreuz; ++s) {
    if (s == kind.trumpSuit) continue;
    const bool ten = (block.row[kRowRankMasks + 1] >> (2 * s) & 1) != 0;
    const bool ace = (block.row[kRowRankMasks + 0] >> (2 * s) & 1) != 0;
    // The Ten counts when the As is missing and at least one more card of the suit protects it:
    // Ten and 7 count, a bare Ten does not. A suit with its As is left out.
    if (ten && !ace && SuitCards(block, s) > 1) ++n;
  }
  return static_cast<std::int16_t>(n);
}

std::int16_t SchafEngineRules::RateBetteln(EngineSeatBlock& block, const GameKindRecord& kind, bool, std::int16_t seat) {
  SortAndCountHand(block, MaxHandSize(), kind.trumpSuit, kind.flags, seat);
  const int t = StyleColumn(block.row[kRowStrength]);
  const bool lead = SeatHasLead(seat);
  int sum = 0;
  int lowDanger = 0;
  int start = 0;
  for (int s = kKaro; s <= kKreuz; ++s) {
    const int n = std::clamp(SuitCards(block, s), 0, 8);
    int cards[8];
    for (int i = 0; i < n; ++i) {
      // The hand lies suit after suit from Karo to Kreuz, so start moves on by the count of each
      // suit and must advance even if the suit is empty. The low three bits of card - 1 are the
      // natural rank position that BettelnDanger expects.
      const int card = start + i < kHandPlaces ? block.hand[start + i] : 0;
      cards[i] = IsCard(card) ? (card - 1) & 7 : 0;
    }
    start += n;
    const int danger = BettelnDanger(cards, n, IsShortDeck(), lead);
    if (danger == 12) return 0;
    // Styles 1 and 2 overlook dangers with code 3. Take suits rated 7 and 5: at style 3 the sum is
    // 1 + 1 = 2 with one low danger, which gives 0. At style 1 the 7 is dropped, so the sum is 1
    // and the class is 24.
    if (!((t == 1 || t == 2) && (danger & 3) == 3)) sum += danger / 4;
    if ((danger & 3) == 1) ++lowDanger;
  }
  switch (sum) {
    case 0:
      return 8;
    case 1:
      return lowDanger != 0 ? 24 : 16;
    case 2:
      return lowDanger != 0 ? 0 : (t >= 3 ? 32 : 24);
    case 3:
      return lowDanger == 0 ? 32 : 0;
    default:
      return 0;
  }
}

// The kind is written before anything is judged, so it names a Rufspiel even when the answer is
// false; the caller has to clear it then. Trump length and Damen decide the clear hands, and the
// rest get a provisional class r that the plain suits must confirm.
bool SchafEngineRules::RateRufspiel(EngineSeatBlock& block, SchafBidEntry& call, GameKindRecord& kind,
                                    std::int16_t seat) {
  kind = GameKindRecord{RulesTrumpSuit(), kKindRufspiel};
  SortAndCountHand(block, MaxHandSize(), kind.trumpSuit, kind.flags, seat);
  const int n = SuitCards(block, kTrumpClass);
  const int d = block.row[kDamenCount];
  const int b = block.row[kBubenCount];
  const int strength = block.row[kRowStrength];
  const int t = StyleColumn(block.row[kRowStrength]);
  std::int16_t suits = 0;
  std::int16_t aces = 0;
  // Three trumps are enough for strengths above 10 alone, and then just with two to four Damen,
  // three suits and two Asse. Everyone else needs four trumps and a suit that can be called.
  if (strength > 10 && n == 3) {
    if (!ChooseCalledSuit(block, call)) return false;
    CountSuitsAndAcesOfRecord(block, kind, suits, aces);
    return d >= 2 && d <= 4 && suits == 3 && aces == 2;
  }
  if (n < 4 || !ChooseCalledSuit(block, call)) return false;
  CountSuitsAndAcesOfRecord(block, kind, suits, aces);
  if (d == 2) return !(strength > 5 && n < 5 && suits == 3 && aces == 0);
  if (d >= 3) return true;
  std::int16_t r = 0;
  if (n == 4) {
    if (d == 0) r = b < 2 ? (t == 1 ? 32 : 0) : b == 2 ? (t <= 2 ? 32 : 0) : 24;
    else r = b < 2 ? (t == 1 ? 24 : 32) : 24;
  } else if (n == 5) {
    // 0x05 covers Karo and Herz. From style 4 on, a single Dame of one of these gives 32, while
    // Pik or Kreuz gives 24.
    if (d == 0) r = b < 2 ? (t <= 2 ? 32 : 0) : 24;
    else r = t < 4 ? 24 : ((block.row[kDamenMask] & 0x05) != 0 ? 32 : 24);
  } else if (n == 6) {
    if (d == 1 || b >= 2 || t <= 2) return true;
    r = 16;
  } else {
    return true;
  }
  if (strength > 5 && (suits < 2 || (r != 0 && suits == 2))) return true;
  if (r == 0) return false;
  TrickEstimate total;
  SumClassEstimates(total, block);
  const int estimate = SeatHasLead(seat) ? total.probable : total.sure;
  // Without an estimated trick the provisional class must survive one step down.
  if (estimate == 0) return StepQualityClass(r, -1) != 0;
  return estimate <= 2;
}

// --- The choice.

void SchafEngineRules::EvaluateGameKinds(std::int16_t seat, EngineSeatBlock& block, bool forced) {
  if (!IsSeat(seat)) return;
  const bool twoCardFarbsolo = PartnershipMode() == 1 && WithColourSolo();
  const std::int16_t mover = image.play.seatToMove;
  // No seat is to move while the kinds are rated. The three ways out below all go through finish,
  // which puts the mover back; a new early return has to do the same.
  image.play.seatToMove = -1;
  const std::int32_t allowed = AllowedKinds();
  std::int16_t* quality = &block.row[kRowKindQuality];
  GameKindRecord records[kKindQualityEntries];
  for (int e = 0; e < kKindQualityEntries; ++e) {
    records[e] = GameKindRecord{4, 0};
    quality[e] = 0;
  }
  auto rate = [&](int entry, std::int32_t suit, std::int32_t kind, bool allowedHere, auto evaluator) {
    records[entry] = GameKindRecord{suit, kind};
    // The evaluator sorts the hand for its own kind, so the class counts are copied straight
    // afterwards, before the next rating overwrites them. The tie-break between Farbsolo suits
    // reads these copies.
    quality[entry] = allowedHere ? evaluator(records[entry]) : 0;
    for (int c = 0; c < kClassCount; ++c) choiceClassCounts[entry][c] = block.row[kRowClassCounts + c];
  };
  auto isAllowed = [&](std::int32_t kind) { return (allowed & kind) != 0; };
  const std::int16_t* row = block.row;
  rate(kEntryDamen, 4, kKindDamenSolo, isAllowed(kKindDamenSolo), [&](const GameKindRecord& k) {
    return RateOneRankSolo(row[kDamenMask], row[kDamenCount], block, k, forced, seat);
  });
  rate(kEntryBuben, 4, kKindBubenSolo, isAllowed(kKindBubenSolo), [&](const GameKindRecord& k) {
    return RateOneRankSolo(row[kBubenMask], row[kBubenCount], block, k, forced, seat);
  });
  rate(kEntryKoenig, 4, kKindKoenigSolo, isAllowed(kKindKoenigSolo), [&](const GameKindRecord& k) {
    return RateOneRankSolo(row[kKoenigeMask], row[kKoenigeCount], block, k, forced, seat);
  });
  rate(kEntryBubenKoenig, 4, kKindBubenKoenigSolo, isAllowed(kKindBubenKoenigSolo), [&](const GameKindRecord& k) {
    return RateTwoRankSolo(row[kBubenMask], row[kBubenCount], row[kKoenigeMask], row[kKoenigeCount], block, k,
                           forced, seat);
  });
  rate(kEntryDamenBuben, 4, kKindDamenBubenSolo, isAllowed(kKindDamenBubenSolo), [&](const GameKindRecord& k) {
    return RateTwoRankSolo(row[kDamenMask], row[kDamenCount], row[kBubenMask], row[kBubenCount], block, k, forced,
                           seat);
  });
  rate(kEntryBubenDamen, 4, kKindBubenDamenSolo, isAllowed(kKindBubenDamenSolo), [&](const GameKindRecord& k) {
    return RateTwoRankSolo(row[kBubenMask], row[kBubenCount], row[kDamenMask], row[kDamenCount], block, k, forced,
                           seat);
  });
  rate(kEntryDamenBubenKoenig, 4, kKindDameBubeKoenigSolo, isAllowed(kKindDameBubeKoenigSolo),
       [&](const GameKindRecord& k) { return RateThreeRankSolo(block, k, forced, seat); });
  rate(kEntryBetteln, 4, kKindBetteln, isAllowed(kKindBetteln),
       [&](const GameKindRecord& k) { return RateBetteln(block, k, forced, seat); });
  for (std::int32_t suit = kKaro; suit <= kKreuz; ++suit) {
    rate(kPureSuitEntry + suit, suit, kKindPureSuitSolo, isAllowed(kKindPureSuitSolo),
         [&](const GameKindRecord& k) { return RatePureSuitSolo(block, k, forced, seat); });
    rate(kFarbsoloEntry[suit], suit, kKindSuitSolo, isAllowed(kKindSuitSolo) || twoCardFarbsolo,
         [&](const GameKindRecord& k) { return RateSuitSolo(block, k, forced, seat); });
    rate(kBubenFarbeEntry + suit, suit, kKindSuitBubenSolo, isAllowed(kKindSuitBubenSolo),
         [&](const GameKindRecord& k) {
           return RateRankSuitSolo(row[kBubenMask], row[kBubenCount], block, k, forced, seat);
         });
    rate(kDamenFarbeEntry + suit, suit, kKindSuitDamenSolo, isAllowed(kKindSuitDamenSolo),
         [&](const GameKindRecord& k) {
           return RateRankSuitSolo(row[kDamenMask], row[kDamenCount], block, k, forced, seat);
         });
  }

  const std::int32_t leadFlag = block.row[kRowLead] != 0 ? kKindSoloistLeads : 0;
  // The ratings leave the hand sorted for some other kind, so it is sorted once more for the
  // chosen one before that is stored in the block.
  auto finish = [&](GameKindRecord record) {
    SortAndCountHand(block, MaxHandSize(), record.trumpSuit, record.flags, seat);
    block.SetKind(record);
    image.play.seatToMove = mover;
  };
  auto holds = [&](std::int16_t card) {
    for (int p = 0; p < kHandPlaces; ++p)
      if (block.hand[p] == card) return true;
    return false;
  };
  block.row[kRowChoiceMade] = 1;
  block.row[kRowOwnParty] = holds(kKreuzDame) ? 1 : 0;
  // Sie is settled before the classes are compared, so it wins over every solo, and the Hochzeit
  // entry keeps its 0.
  if (HoldsSie(block)) {
    GameKindRecord sie{0, kKindSie};
    SortAndCountHand(block, MaxHandSize(), sie.trumpSuit, sie.flags, seat);
    sie.flags |= leadFlag;
    finish(sie);
    return;
  }
  // The Hochzeit is offered by the hand that holds both partner cards, however the last kind rated sorted
  // it (the partner cards are trumps of the partner game, not of every solo).
  quality[kEntryHochzeit] = PartnershipMode() == 1 && holds(PartnerCard(0)) && holds(PartnerCard(1)) ? 32 : 0;

  const std::int16_t t = StyleColumn(block.row[kRowStrength]);
  int accepted = -1;
  int acceptedClass = 0;
  // The classes are walked from the best, 8, to the weakest, 40, and within a class from the
  // lowest entry. If Damen (entry 6) and a pure suit (entry 15) both have 16, Damen is taken. The
  // low three bits are masked off so that classes compare as multiples of 8.
  for (int c = 8; c <= 40 && accepted < 0; c += 8) {
    for (int e = 1; e <= kEntryDamenBubenKoenig && accepted < 0; ++e) {
      if ((quality[e] & ~7) != c) continue;
      bool take = forced || t == 1 || t == 2 || c != 32;
      if (!take) {
        const int planned = image.seriesLength;
        // More cautious styles take a class 32 solo just with the lead and late in a series. Of 20
        // planned games, style 3 accepts once 10 are played (share 0.5), later styles once 15 are
        // (0.25). The check for a positive length also prevents a division by zero.
        if (planned > 0 && SeatHasLead(seat)) {
          const double share = static_cast<double>(planned - image.gamesPlayed) / planned;
          take = share <= (t == 3 ? 0.5 : 0.25);
        }
      }
      if (take) {
        accepted = e;
        acceptedClass = c;
      }
    }
  }

  if (accepted == kFarbsoloEntry[kKaro]) {
    // Among the Farbsolo suits Karo, Pik and Kreuz of the same class the longest trumps win, and of those
    // the first whose test As the hand does not hold. The As tested goes by the candidate's place in the
    // table, not by its suit: Karo's the Karo As, Pik's the Herz As, Kreuz's the Pik As.
    constexpr int kCandidates[3] = {kFarbsoloEntry[kKaro], kFarbsoloEntry[kPik], kFarbsoloEntry[kKreuz]};
    constexpr int kSuitOf[3] = {kKaro, kHerz, kPik};
    int longest = -1;
    for (int e : kCandidates)
      if (quality[e] == quality[accepted]) longest = std::max<int>(longest, choiceClassCounts[e][kTrumpClass]);
    // The first of the longest candidates is remembered as a fallback, for the hand that holds the
    // test As of all of them.
    int first = -1;
    int chosen = -1;
    for (int i = 0; i < 3 && chosen < 0; ++i) {
      const int e = kCandidates[i];
      if (quality[e] != quality[accepted] || choiceClassCounts[e][kTrumpClass] != longest) continue;
      if (first < 0) first = e;
      if (!holds(CardOf(kSuitOf[i], kRankAce))) chosen = e;
    }
    accepted = chosen >= 0 ? chosen : first;
  }

  if (accepted >= 0) {
    GameKindRecord record = records[accepted];
    SortAndCountHand(block, MaxHandSize(), record.trumpSuit, record.flags, seat);
    // Tout is announced for the best class alone, and Betteln is left out of it even at class 8.
    if (acceptedClass == 8 && accepted != kEntryBetteln && WithTout()) record.flags |= kKindTout;
    record.flags |= leadFlag;
    finish(record);
    return;
  }

  GameKindRecord record{0, kKindRufspiel};
  SortAndCountHand(block, MaxHandSize(), record.trumpSuit, record.flags, seat);
  SchafBidEntry call;
  if (!twoCardFarbsolo && RateRufspiel(block, call, record, seat)) {
    SchafBidEntry::Assign(state.callRecords[seat].call, call);
  } else {
    // RateRufspiel has already set the kind by the time it refuses, so the flags are cleared here.
    // WouldPass reads the empty kind as a pass, and the stored call is left untouched.
    record.flags = 0;
  }
  finish(record);
}

bool SchafEngineRules::WouldPass(std::int16_t seat) {
  if (!IsSeat(seat)) return true;
  const EngineSeatBlock& block = image.seats[seat];
  const std::int32_t kind = block.Kind().flags & (kFourPlayerKindMask | kKindSie);
  // This reads what EvaluateGameKinds stored, so that has to run first. A hand with a Hochzeit may
  // have an empty kind, which is why its quality entry is asked as well.
  return kind == 0 && block.row[kRowKindQuality + kEntryHochzeit] == 0;
}

// A 0 means the kind was rated and refused or is not allowed, while -1 means there is no such
// entry: an invalid seat, an unlisted kind, or a suit kind without a suit from Karo to Kreuz.
std::int16_t SchafEngineRules::KindQuality(std::int16_t seat, std::int32_t trumpSuit, std::int32_t kind) {
  if (!IsSeat(seat)) return -1;
  const bool suited = trumpSuit >= kKaro && trumpSuit <= kKreuz;
  int entry;
  switch (kind & kFourPlayerKindMask) {
    case kKindSuitSolo:
      entry = suited ? kFarbsoloEntry[trumpSuit] : -1;
      break;
    case kKindPureSuitSolo:
      entry = suited ? kPureSuitEntry + trumpSuit : -1;
      break;
    case kKindSuitBubenSolo:
      entry = suited ? kBubenFarbeEntry + trumpSuit : -1;
      break;
    case kKindSuitDamenSolo:
      entry = suited ? kDamenFarbeEntry + trumpSuit : -1;
      break;
    case kKindBubenSolo:
      entry = kEntryBuben;
      break;
    case kKindDamenSolo:
      entry = kEntryDamen;
      break;
    case kKindBetteln:
      entry = kEntryBetteln;
      break;
    case kKindBubenKoenigSolo:
      entry = kEntryBubenKoenig;
      break;
    case kKindDamenBubenSolo:
      entry = kEntryDamenBuben;
      break;
    case kKindBubenDamenSolo:
      entry = kEntryBubenDamen;
      break;
    case kKindKoenigSolo:
      entry = kEntryKoenig;
      break;
    case kKindDameBubeKoenigSolo:
      entry = kEntryDamenBubenKoenig;
      break;
    default:
      entry = -1;
      break;
  }
  return entry < 0 ? -1 : image.seats[seat].row[kRowKindQuality + entry];
}
