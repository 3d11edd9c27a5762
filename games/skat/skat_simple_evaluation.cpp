// The simple hand evaluation of the Skat table: how high a seat with a player code below 14 bids and which
// game it would play, which game it declares once it has won the bidding, and the same for the human's
// suggestion. The evaluation reads the counts of the working hand `work` (trumps, aces, tens, Buben, the
// playing style) and decides by the decision rows below; the Null rating looks at each suit's low cards.
// Laying away is in skat_lay_away.cpp.
#include <algorithm>

#include "games/skat/skat_table_controller.h"

namespace {

// Natural rank places of the Null rating: 7, 8, 9, 10, Bube, Dame, König, As.
constexpr int kN7 = 0;
constexpr int kN8 = 1;
constexpr int kN9 = 2;
constexpr int kN10 = 3;
constexpr int kNBube = 4;
constexpr int kNDame = 5;
constexpr int kNKoenig = 6;
constexpr int kNAs = 7;
// A suit whose danger is this high rules Null out.
constexpr int kNoNull = 13;

// These bits are tested against the Buben mask and combine by OR: Kreuz 8 and Pik 4 together make
// 12, so kreuzAndPikBube() compares with the whole value instead of asking for a nonzero result.
constexpr std::uint8_t kKaroBit = 1;
constexpr std::uint8_t kPikBit = 4;
constexpr std::uint8_t kKreuzBit = 8;
constexpr std::uint8_t kKreuzAndPik = kKreuzBit | kPikBit;

// Game bytes the decision rows give.
constexpr std::uint8_t kSuitHand = kGameSuit | kGameHand;                                // 9
// Each higher announcement contains the lower ones: 10 + 16 = 26, 26 + 32 = 58, 58 + 64 = 122. A
// test for one bit therefore also matches the stronger games built on it. The rows write a plain
// suit game as the bare number 1.
constexpr std::uint8_t kGrandHand = kGameGrand | kGameHand;                              // 10
constexpr std::uint8_t kSuitHandSchneider = kSuitHand | kGameSchneiderAnnounced;         // 25
constexpr std::uint8_t kGrandHandSchneider = kGrandHand | kGameSchneiderAnnounced;       // 26
constexpr std::uint8_t kGrandHandSchwarz = kGrandHandSchneider | kGameSchwarzAnnounced;  // 58
constexpr std::uint8_t kGrandOuvert = kGrandHandSchwarz | kGameOuvert;                   // 122

constexpr std::int16_t kMinimumBid = 18;
// CheckNullOuvert compares the bid with these two values to see whether a Null would still cover
// it without being played open.
constexpr std::int16_t kNullPlainValue = 23;
constexpr std::int16_t kNullHandValue = 35;
constexpr std::int16_t kCodesUsingNullSimple = 8;

// Natural rank place of a trump-game-order card.
int NaturalRank(std::uint8_t trumpGameCard) { return ((SkatCardToDisplayOrder(trumpGameCard) & 7) + 7) % 8; }

// Buben are left out because they belong to the trumps whatever their suit; a 0 in the hand is an
// empty slot, not a card.
int PlainCardsOfSuit(const SkatSeatRecord& hand, int suit) {
  int n = 0;
  for (std::uint8_t card : hand.cards)
    if (card != 0 && RecordSuitOf(card) == suit && !IsRecordBube(card)) ++n;
  return n;
}

// The natural ranks of a suit's cards, lowest first.
int NaturalRanksOfSuit(const SkatSeatRecord& hand, int suit, int (&ranks)[8]) {
  // Buben count here, unlike in PlainCardsOfSuit, since in a Null game they are ordinary cards
  // between 10 and Dame. Callers must go by the returned n: unused places stay 0, which is also
  // the place of the 7.
  int n = 0;
  // NaturalRank turns the low three bits by one place, so 1 becomes 0 (the 7) and 0 wraps round to
  // 7 (the As).
  for (std::uint8_t card : hand.cards)
    if (card != 0 && RecordSuitOf(card) == suit && n < 8) ranks[n++] = NaturalRank(card);
  std::sort(ranks, ranks + n);
  return n;
}

// How dangerous a suit is in a Null game, by its lowest cards (0 safe, kNoNull hopeless). The low two bits
// are the danger class, the bits above a weight.
int NullDanger(const int (&c)[8], int n, int style) {
  // The result packs two numbers: 7 is weight 1 with class 3, 11 is weight 2 with class 3, 9 is
  // weight 2 with class 1. Among equal weights the higher class is the milder case, because
  // EvaluateNull accepts a hand more readily when its total is large: a lone 8 gives 7, a lone As
  // gives 5. The ranks must be sorted, and the case for n reads no place beyond n - 1.
  switch (n) {
    case 1: return c[0] == kN7 ? 0 : (c[0] == kN8 ? 7 : 5);
    case 2:
      if (c[0] == kN7) return c[1] == kN8 || c[1] == kN9 ? 0 : (c[1] == kN10 ? 7 : 5);
      if (c[0] == kN8) return c[1] == kN9 ? 11 : (c[1] == kN10 ? (style < 3 ? 11 : 10) : 5);
      return 9;
    case 3:
      if (c[0] == kN7 && (c[1] == kN8 || c[1] == kN9)) {
        if (c[2] <= kNBube) return 0;
        if (c[2] == kNDame) return style == 4 ? 5 : 7;
        return 5;
      }
      // The second card is 10 or higher here, so a Bube in third place means exactly 7, 10, Bube.
      if (c[0] == kN7) return c[2] == kNBube && style < 3 ? 11 : 9;
      if (c[0] == kN8 && c[1] == kN9) return c[2] == kN10 || c[2] == kNBube ? 10 : 5;
      if (c[0] == kN8 && c[1] == kN10) return style == 1 && c[2] == kNBube ? 11 : 9;
      if (c[0] == kN8) return 9;
      // Three cards with nothing below the 9 rule the Null out.
      return kNoNull;
    case 4:
      if (c[0] == kN7 && c[1] == kN8) {
        if (c[2] == kNDame) return c[3] == kNKoenig ? 11 : 9;
        return c[2] >= kNKoenig ? 9 : 0;
      }
      if (c[0] == kN7 && c[1] == kN9) {
        if (c[2] == kN10 || c[2] == kNBube) return c[3] == kNAs ? 7 : 0;
        return c[2] == kNDame ? 6 : 9;
      }
      if (c[0] == kN7 && c[1] == kN10) {
        if (style == 4) return kNoNull;
        if (c[2] == kNBube) return c[3] == kNAs ? 5 : 7;
        return 9;
      }
      if (c[0] == kN7) return kNoNull;
      // Suits with the 7 have returned by now, and the ranks are sorted and distinct, so a 10 in
      // third place can only mean 8, 9, 10 and one higher card.
      if (c[2] == kN10 && style != 4) {
        if (c[3] == kNBube) return 10;
        if (c[3] == kNDame && style < 3) return 7;
        if (c[3] == kNKoenig && style == 1) return 7;
      }
      return kNoNull;
    case 5:
      // A Dame in third place means the suit runs Dame, König, As above its two low cards; the
      // styles above 2 refuse that, the others count it as harmless.
      if (c[0] == kN7 && (c[1] == kN8 || c[1] == kN9)) return c[2] >= kNDame && style > 2 ? kNoNull : 0;
      return kNoNull;
    case 6: return c[0] == kN7 && (c[1] == kN8 || c[1] == kN9) ? 0 : kNoNull;
    case 7: return c[0] == kN7 ? 0 : kNoNull;
    default:  // no card or all eight
      return 0;
  }
}

// The weight a danger value adds to the Null total: class 1 counts once, class 2 four times, class 3
// sixteen times its weight bits.
int NullWeight(int danger) {
  // Danger 11 has weight 11 >> 2 = 2 and class 3, giving 32; danger 9 has the same weight but
  // class 1, giving 2.
  const int weight = danger >> 2;
  switch (danger & 3) {
    case 1: return weight;
    case 2: return weight * 4;
    case 3: return weight * 16;
    default: return 0;
  }
}

// The decision rows read these counts of the working hand.
struct HandFacts {
  // Trumps, aces, tens, Buben and playing style, in this order. They are copies: after a change to
  // the working hand the facts must be taken again with FactsOf, as FiveTrumps and the final step
  // of ChooseTrumpGame do.
  int T, A, Z, J, S;
  std::uint8_t JM, AM, ZM;
  bool noSkat, forehand;
  std::int16_t code;
  bool trumpAce() const { return (AM & kTrumpSuitBit) != 0; }
  bool trumpTen() const { return (ZM & kTrumpSuitBit) != 0; }
  bool kreuzBube() const { return (JM & kKreuzBit) != 0; }
  bool kreuzAndPikBube() const { return (JM & kKreuzAndPik) == kKreuzAndPik; }
};

HandFacts FactsOf(const SkatGameRecord& record, std::int16_t code, std::int16_t seat) {
  const SkatSeatRecord& w = record.work;
  HandFacts f{};
  f.T = w.trumpCount;
  f.A = w.aceCount;
  f.Z = w.tenCount;
  f.J = w.jackCount;
  f.S = w.playStyle;
  f.JM = w.jackMask;
  f.AM = w.aceMask;
  f.ZM = w.tenMask;
  // An empty first slot is read as the Skat not being in the hand; EvaluateNull takes withSkat
  // from the same slot, so the hand has to be sorted before either looks.
  f.noSkat = w.cards[0] == 0;
  f.forehand = seat == record.leader;
  f.code = code;
  return f;
}

// A row's answer: the game byte, and whether the final step still decides (falls through).
struct RowAnswer {
  // With fallThrough set, ChooseTrumpGame hands the game on to RateGrandByAces as the default. In
  // the second pass it does so even for a decided row.
  std::uint8_t game = 0;
  bool fallThrough = false;
};

RowAnswer Decided(std::uint8_t game) { return RowAnswer{game, false}; }
RowAnswer FallThrough(std::uint8_t game) { return RowAnswer{game, true}; }

RowAnswer FiveTrumps(SkatGameRecord& record, std::int16_t code, std::int16_t seat, bool secondPass) {
  SkatSeatRecord& w = record.work;
  // Each round judges the hand with the current trump suit. A round without a result moves to a
  // lower suit, so the suit number falls every time and the loop must end. The facts are taken
  // anew because the trump suit, its count and the marks for trump As and ten have changed.
  for (;;) {
    const HandFacts f = FactsOf(record, code, seat);
    std::uint8_t r = 0;
    if (f.S > 1) {
      if (f.J == 0 && f.noSkat) return FallThrough(r);
      if (f.S != 2) {
        // From style 3 upwards, fewer than two Buben allow a game only with three aces or more.
        if (f.J < 2) return FallThrough(f.A > 2 ? 1 : r);
        if (f.S != 3 && !f.trumpAce()) return FallThrough(r);
      }
    }
    int strongSideSuits = 0;  // side suits of three cards or more headed by their As
    for (int s = 0; s < 4; ++s)
      if (s != w.trumpSuit && PlainCardsOfSuit(w, s) >= 3 && (f.AM & (1 << s)) != 0) ++strongSideSuits;
    if (strongSideSuits > 0) return FallThrough(f.A > 1 ? 1 : r);
    if (f.A >= 3) {
      // The default of 1 comes back when no Grand fits, so with three aces the result is never 0
      // and the search for another suit is not reached.
      r = record.RateGrandByAces(1, secondPass);
    } else if (f.S < 2) {
      r = 1;
    } else if (f.S == 2 || f.S == 3) {
      if (f.J < 3) {
        const bool aces = f.A == 2 || (f.A == 1 && !f.trumpAce());
        // With exactly two Buben, style 3 wants Kreuz and Pik, while style 2 is content with any
        // pair that leaves out Karo.
        const bool buben = (f.S == 3 && f.kreuzAndPikBube()) || (f.S == 2 && (f.JM & kKaroBit) == 0);
        if (aces && f.Z > 1 && f.J == 2 && buben) r = 1;
      } else if (f.S < 3 || f.A > 0) {
        r = 1;
        if (f.noSkat) w.trumpSuit = 0;
      }
    }
    if (r != 0) return Decided(r);

    // As long a lower suit: try it as trumps.
    const int length = f.T - f.J;
    int lower = -1;
    for (int n = static_cast<int>(w.trumpSuit) - 1; n >= 0 && lower < 0; --n)
      if (PlainCardsOfSuit(w, n) == length) lower = n;
    // The trump suit stays at the last one tried; the suit the search began with is not put back.
    if (lower < 0) return FallThrough(0);
    w.trumpSuit = static_cast<std::uint8_t>(lower);
    w.trumpCount = static_cast<std::uint8_t>(f.J + length);
    // The marks for trump As and ten belong to the old suit and are cleared before
    // MarkTrumpAceAndTen runs for the new one.
    w.aceMask = static_cast<std::uint8_t>(w.aceMask & ~kTrumpSuitBit);
    w.tenMask = static_cast<std::uint8_t>(w.tenMask & ~kTrumpSuitBit);
    record.MarkTrumpAceAndTen();
  }
}

RowAnswer SixTrumps(const HandFacts& f, std::int16_t afterDiscard, std::int16_t plainSuits, bool secondPass) {
  const int L = afterDiscard;
  // The trump As is the only ace here. Fewer than two tens then make the hand doubtful, unless two
  // suits with plain cards are counted.
  if ((f.J > 2 || (f.J == 2 && f.S < 2)) && f.trumpAce() && f.A < 2) {
    if (f.Z < 2 && plainSuits != 2) {
      // Style 1, or a hand without the Skat, plays with one ten or all four Buben; otherwise it
      // takes all four Buben. Style 4 passes in both cases.
      const bool bold = f.S == 1 || f.noSkat;
      const bool play = f.S != 4 && (bold ? (f.Z > 0 || f.J == 4) : f.J == 4);
      return Decided(play ? 1 : 0);
    }
    return Decided(1);
  }
  if (f.A < 2) {
    bool play = false;
    if (f.J == 0) {
      play = f.S < 3 && f.A > 0 && (f.S == 1 || f.Z > 0);
    } else if (f.A == 0) {
      play = f.S < 3 && ((f.Z >= 3 && f.kreuzAndPikBube()) || plainSuits == 2 ||
                         (secondPass && f.J > 2 && f.Z > 0 && f.kreuzAndPikBube()));
    } else {
      play = f.Z >= 2 || (f.S != 4 && (f.Z > 0 || f.S == 1));
    }
    return Decided(play ? 1 : 0);
  }
  // Holds when each of the two aces has the ten of its own suit beside it: no bit of the ace mask
  // may be left once the ten mask is taken away.
  const bool acesWithTens = f.A == 2 && (f.AM & ~f.ZM) == 0;
  const bool simpleGrand = f.code >= 9 && f.code <= 11 && f.kreuzBube() && f.J > 2 && f.Z > 1 && L < 4;
  const bool engineGrand = f.code > 13 && (f.J > 2 || (f.kreuzAndPikBube() && f.forehand)) && (!f.noSkat || L < 4);
  if (acesWithTens && (simpleGrand || engineGrand)) return Decided(kGameGrand);
  // The final step can raise this 1 only with three or four aces, since RateGrandByAces gives its
  // default back for any other number.
  return FallThrough(1);
}

RowAnswer SevenTrumps(const HandFacts& f, std::int16_t afterDiscard, bool secondPass) {
  const int L = afterDiscard;
  // A Grand needs a player code of 14 or more and few suits left after the discard: at most two
  // without the Skat, at most three with it. With fewer than three Buben the seat must also lead.
  auto grandTest = [&]() -> std::uint8_t {
    if (f.code < 14) return 1;
    if ((f.noSkat || L > 3) && L > 2) return 1;
    if (f.J < 3 && !f.forehand) return 1;
    return kGameGrand;
  };
  if (f.J < 3 && !f.kreuzAndPikBube()) {
    // Only style 4 can get 0 here, when it has neither the Kreuz Bube nor an ace outside trumps.
    const std::uint8_t r = f.S < 4 || f.kreuzBube() || f.A > (f.trumpAce() ? 1 : 0) ? 1 : 0;
    return f.code > 13 ? FallThrough(r) : Decided(r);
  }
  if (!f.trumpAce()) {
    if (f.A < 3) return Decided(f.A > 0 && f.code >= 9 && f.J >= 3 && L <= 2 ? kGameGrand : 1);
    return Decided(f.S < 3 ? kSuitHandSchneider : kSuitHand);
  }
  if (f.A == 2 && f.trumpTen()) return Decided(kGameGrand);
  if (f.A == 2) {
    if (L < 3 && f.code > 8 && f.J > 2) return Decided(f.kreuzAndPikBube() && (f.Z > 0 || f.A > 1) ? kGameGrand : 1);
    return Decided(grandTest());
  }
  if (f.A < 2) return Decided(grandTest());
  // Three aces in the first pass need the trump ten or the lead for a Grand; otherwise
  // RateGrandByAces decides from the default of 1. Four aces, or the second pass, take the Grand
  // at once.
  if (!secondPass && f.A != 4) {
    if (f.trumpTen() || f.forehand) return Decided(kGameGrand);
    return FallThrough(1);
  }
  return Decided(kGameGrand);
}

RowAnswer EightTrumps(const HandFacts& f, std::int16_t afterDiscard) {
  const int L = afterDiscard;
  if (f.J < 3) {
    // Beyond this line the hand has no more than one Bube and the player code is at least 14.
    if (f.code < 14 || f.J == 2) return Decided(1);
    if (!f.trumpAce()) return Decided(f.forehand && f.kreuzAndPikBube() ? kGameGrand : 1);
    if (f.forehand) {
      if (!f.kreuzBube() && f.A == 0 && f.noSkat) return Decided(L < 3 ? kGameGrand : 1);
      return Decided(kGameGrand);
    }
    return Decided(f.kreuzAndPikBube() && f.code == 14 ? kGameGrand : 1);
  }
  if (!f.trumpAce()) {
    if (!f.trumpTen()) return Decided(1);
    if (f.A == 0) return Decided(f.kreuzBube() && L <= 2 ? kGameGrand : 1);
    return Decided(kGameGrand);
  }
  return Decided(f.A < 3 ? kGameGrand : kGrandHand);
}

RowAnswer NineTrumps(const HandFacts& f) {
  // Used for fewer than three Buben: the Grand Hand is kept for a leading seat with a code of 14
  // or more, the others get the suit Hand game.
  const std::uint8_t shortOfBuben = f.forehand && f.code >= 14 ? kGrandHand : kSuitHand;
  if ((f.JM & kKreuzAndPik) == 0) return Decided(kSuitHand);
  if (f.kreuzAndPikBube()) {
    // A ten outside trumps: with one ten that is the trump ten the test is 1 > 1 and fails, with
    // two it is 2 > 1 and holds.
    const bool otherTen = f.Z > (f.trumpTen() ? 1 : 0);
    if (otherTen) return Decided(f.J < 3 ? shortOfBuben : kGameGrand);
    return Decided(f.trumpAce() && f.J > 2 ? kGrandHandSchneider : kGrandHand);
  }
  return Decided(f.J < 3 ? shortOfBuben : kGameGrand);
}

// The value of the working hand's game as it will be played: a hand marked for Null is valued as the Null.
void ValueWorkGame(SkatTableController& controller, SkatGameRecord& record) {
  // The trump-game bits are hidden only while the value is worked out and then put back, so the
  // game found by ChooseTrumpGame survives being valued as a Null. Callers read the outcome from
  // bidLimit.
  SkatSeatRecord& w = record.work;
  const std::uint8_t flags = w.gameFlags;
  if ((flags & (kGameNull | kGameNullPossible)) != 0)
    w.gameFlags = static_cast<std::uint8_t>(flags & (kGameNull | kGameNullPossible));
  controller.EvaluateGameValue(kEvaluationSlot);
  w.gameFlags = flags;
}

}  // namespace

// ---- The decision rows.

std::uint8_t SkatGameRecord::RateGrandByAces(std::uint8_t defaultGame, bool secondPass) {
  const SkatSeatRecord& w = work;
  const int A = w.aceCount, Z = w.tenCount, J = w.jackCount, S = w.playStyle, T = w.trumpCount;
  const bool kreuz = (w.jackMask & kKreuzBit) != 0;
  const bool kreuzAndPik = (w.jackMask & kKreuzAndPik) == kKreuzAndPik;
  // Only three or four aces can change the answer. The rows call this with 0, 1 or their own game
  // as the default, and that default comes back when the tens and Buben are too weak.
  if (A == 3) {
    if (J < 2) return Z > 2 && (S < 3 || J == 1) ? kGameGrand : defaultGame;
    if (Z == 2 || (Z == 1 && J > 2)) return kGameGrand;
    if (Z >= 3) {
      int noAce = 0;
      while (noAce < 3 && (w.aceMask & (1 << noAce)) != 0) ++noAce;
      // Tells whether the tens back the aces. With aces in suits 0, 1 and 3 the search stops at
      // suit 2; if the ten of suit 2 is missing, the three tens lie beside the three aces and the
      // hand is rated higher.
      const bool tenMissing = (w.tenMask & (1 << noAce)) == 0;
      if (J == 4) return tenMissing ? kGrandOuvert : (S == 1 ? kGrandHandSchneider : kGrandHand);
      if (J == 3) return tenMissing ? kGrandHand : kGameGrand;
      return kGameGrand;
    }
    // What is left here is no ten, or a single ten with at most two Buben.
    if (S < 3 && (J == 4 || (secondPass && Z > 0 && T > 6))) return kGameGrand;
    return defaultGame;
  }
  if (A == 4) {
    if (Z == 2) return J == 4 ? kGrandOuvert : (J == 3 ? (kreuz ? kGrandHandSchneider : kGrandHand) : kGameGrand);
    if (Z == 1) return S == 1 || J > 0 ? kGameGrand : defaultGame;
    if (Z == 0) return defaultGame;
    if (J < 2) return kGameGrand;
    if (J == 2) return kreuzAndPik ? kGrandHandSchneider : kGrandHand;
    if (!kreuz) return kGrandHandSchneider;
    return S == 4 ? kGrandHandSchwarz : kGrandOuvert;
  }
  return defaultGame;
}

void SkatGameRecord::ChooseTrumpGame(bool secondPass, bool ramschRule, bool& bid18Only, std::int16_t code,
                                     std::int16_t seat) {
  bid18Only = false;
  SkatSeatRecord& w = work;
  const HandFacts f = FactsOf(*this, code, seat);
  const std::int16_t afterDiscard = w.CountSuitsAfterDiscard();
  RowAnswer row = FallThrough(0);
  switch (f.T) {
    // The weight 3 * aces + 2 * tens must pass 7: two aces and a ten give 8, one ace and two tens
    // only 7. A Buben mask above 6 means the Kreuz Bube (8 or more) or the three others together
    // (7).
    case 4:
      // With Ramsch looming, a hand with high cards bids the minimum to keep the game away from Ramsch.
      if (ramschRule && f.noSkat && 3 * f.A + 2 * f.Z > 7 && f.J > 1 && f.JM > 6) {
        w.trumpSuit = 0;
        bid18Only = true;
        row = FallThrough(1);
      }
      break;
    case 5: row = FiveTrumps(*this, code, seat, secondPass); break;
    case 6: row = SixTrumps(f, afterDiscard, CountSuitsWithPlainCards(), secondPass); break;
    case 7: row = SevenTrumps(f, afterDiscard, secondPass); break;
    case 8: row = EightTrumps(f, afterDiscard); break;
    case 9: row = NineTrumps(f); break;
    case 10:
    case 11: row = Decided(f.kreuzBube() && f.trumpAce() ? kGrandOuvert : kGrandHandSchneider); break;
    // Fewer than four trumps leave the answer at 0, and only the final step can still find a game.
    default: break;
  }

  std::uint8_t r = row.game;
  if (row.fallThrough || secondPass) {
    // FiveTrumps may have moved to another trump suit, so the facts taken at the start can be out
    // of date.
    const HandFacts now = FactsOf(*this, code, seat);
    if (now.T == 4 && now.S < 3 && now.A > 2 && now.Z > 1) {
      bool emptySuit = false;
      for (std::uint8_t n : w.suitCount) emptySuit = emptySuit || n == 0;
      // The row's own answer remains the default only for a hand without Buben that has trump As,
      // trump ten and no empty suit; the others get at least a suit game.
      if (!now.trumpAce() || !now.trumpTen() || now.J > 0 || emptySuit) {
        if (now.kreuzBube() && now.noSkat) w.trumpSuit = 0;
        r = RateGrandByAces(1, secondPass);
      } else {
        r = RateGrandByAces(r, secondPass);
      }
    } else {
      r = RateGrandByAces(r, secondPass);
    }
  }
  // This overwrites the whole byte, Null bits included, so EvaluateNull has to run after this
  // method, never before it.
  w.gameFlags = r;
}

// ---- Null.

void SkatGameRecord::EvaluateNull(std::int16_t dealer, std::int16_t seat) {
  SkatSeatRecord& w = work;
  // Plan and variant are cleared first because a hopeless suit ends the method early; the Null bit
  // is then not set, though suits already rated keep their plan.
  for (std::uint8_t& plan : w.suitDiscardPlan) plan = 0;
  w.nullVariant = 0;
  // The cards in natural sequence (still trump-game codes), as the laying away for Null expects them.
  ConvertWorkHandToDisplayOrder(true);
  SortWorkHand();
  argCount = kFromDisplayOrderCheck;
  WorkHandFromDisplayOrder();

  const int S = w.playStyle;
  const bool withSkat = w.cards[0] != 0;
  int risk = 0;
  int total = 0;
  for (int suit = 0; suit < 4; ++suit) {
    int ranks[8] = {};
    const int n = NaturalRanksOfSuit(w, suit, ranks);
    const int danger = NullDanger(ranks, n, S);
    if (danger >= kNoNull) return;
    w.suitDiscardPlan[suit] = static_cast<std::uint8_t>(danger);
    // Risk adds the plain weights, total the weights scaled by class. Two lone 8s give risk 2 and
    // total 32, which is accepted; two lone aces give risk 2 and total 2, which without the Skat
    // only style 1 accepts.
    risk += danger >> 2;
    total += NullWeight(danger);
  }
  auto anySuitWithPlan = [&](int plan, bool singleCardOnly) {
    for (int s = 0; s < 4; ++s)
      if (w.suitDiscardPlan[s] == plan && (!singleCardOnly || w.suitCount[s] == 1)) return true;
    return false;
  };
  const bool forehand = seat == NextSeatOfThree(dealer);
  const std::uint8_t openWithSkat = withSkat ? kNullVariantOuvert : 0;

  bool possible = false;
  std::uint8_t variant = 0;
  // Risk chooses the branch and total decides within it. A risk above 4 leaves possible false, so
  // no Null is offered.
  switch (risk) {
    case 0:
      possible = true;
      variant = kNullVariantHand | kNullVariantOuvert;
      break;
    case 1:
      possible = true;
      // With risk 1 a single suit is rated 5, 6 or 7 and the total is 1, 4 or 16; below 4 means
      // the rating 5.
      variant = total < 4 && S == 4 && !withSkat ? 0 : kNullVariantOuvert;
      break;
    case 2:
      if (total >= 32) {
        possible = true;
        variant = withSkat ? kNullVariantOuvert : kNullVariantHand;
      } else if (total >= 16 || (S < 3 && (S == 1 || total > 3))) {
        possible = true;
        variant = openWithSkat;
      } else {
        possible = withSkat;
        variant = openWithSkat;
      }
      break;
    case 3:
      if (!withSkat && S == 4) break;
      // A suit that gets this far weighs at most 2, so risk 3 reaches 48 only when every suit that
      // counts is of class 3, such as 7 and 11: 16 + 32.
      if (total >= 48) {
        possible = true;
        if (S == 1) variant = kNullVariantHand;
        // Assigned, not added: a fitting single card replaces the Hand variant set just before for
        // style 1.
        if (S < 3 && anySuitWithPlan(7, true)) variant = kNullVariantOuvert;
      } else if (total >= 32) {
        possible = true;
        if (forehand && anySuitWithPlan(11, false)) variant = kNullVariantOuvert;
      } else {
        possible = (S == 1 && total >= 16) || (withSkat && total > 3);
      }
      break;
    case 4:
      if (!withSkat && S == 4) break;
      if (S == 4 || !withSkat || total < 8) {
        possible = anySuitWithPlan(11, false) && total > 47;
      } else {
        possible = total > 31 || S == 1;
      }
      break;
    default: break;
  }
  if (!possible) return;
  // The bit is added beside the trump game already found; EvaluateSkatHandSimple turns it into a
  // Null proper after valuing the hand.
  w.gameFlags |= kGameNullPossible;
  w.nullVariant = variant;
}

void SkatGameRecord::CheckNullOuvert(SkatTableController& controller, std::int16_t bid) {
  SkatSeatRecord& w = work;
  if ((w.gameFlags & kGameNull) == 0 || (w.nullVariant & kNullVariantOuvert) == 0) return;
  // The game without Ouvert must still be worth the bid.
  const bool hand = (w.nullVariant & kNullVariantHand) != 0;
  // A bid above this value needs the Ouvert, so the variant is left as it is.
  if (bid > (hand ? kNullHandValue : kNullPlainValue)) return;
  for (int suit = 0; suit < 4; ++suit) {
    int ranks[8] = {};
    const int n = NaturalRanksOfSuit(w, suit, ranks);
    if ((n == 4 || n == 5) && ranks[0] != kN7) {
      // A long suit without its 7 is an easy target once the cards lie open.
      w.nullVariant = static_cast<std::uint8_t>(w.nullVariant & ~kNullVariantOuvert);
      ValueWorkGame(controller, *this);
      return;
    }
  }
}

// ---- Bidding and declaration.

void EvaluateSkatHandSimple(SkatTableController& controller, SkatGameRecord& record, bool ramschRule, std::int16_t code,
                            std::int16_t seat) {
  SkatSeatRecord& w = record.work;
  // The order matters: the counts come before the choice of the longest suit, the trump marks
  // after it, and ChooseTrumpGame reads them all. EvaluateNull then adds its bit to the flags that
  // ChooseTrumpGame has written.
  record.SortWorkHand();
  record.CountAcesAndTens();
  record.CountJacks();
  record.ChooseLongestSuit();
  record.MarkTrumpAceAndTen();
  bool bid18Only = false;
  record.ChooseTrumpGame(false, ramschRule, bid18Only, code, seat);
  record.EvaluateNull(controller.dealer, seat);
  ValueWorkGame(controller, record);
  if ((w.gameFlags & kGameNullPossible) != 0) w.gameFlags |= kGameNull;
  // A hand that bids only to avoid Ramsch gets the minimum in place of its computed value, unless
  // it has become a Null.
  if (bid18Only && (w.gameFlags & kGameNull) == 0) w.bidLimit = kMinimumBid;
}

void DeclareSkatGameSimple(SkatTableController& controller, SkatGameRecord& record, bool ramschRule, std::int16_t code,
                           std::int16_t seat) {
  SkatSeatRecord& w = record.work;
  record.handGame = 0;
  if (record.DeclareEvaluatedNullHand()) return;
  const bool evaluatedNull = (w.gameFlags & kGameNull) != 0;
  // A Hand game is declared from the flags of the bidding, before the evaluation below replaces
  // them, and returns without laying any cards away.
  if (!evaluatedNull && (w.gameFlags & kGameHand) != 0 && (w.gameFlags & (kGameSuit | kGameGrand)) != 0) {
    record.handGame = 1;
    record.gameClass = (w.gameFlags & kGameGrand) != 0 ? kSkatClassGrand : kSkatClassSuit;
    return;
  }

  // The evaluations below overwrite these fields; the fallbacks need the state from the bidding.
  const std::uint8_t rememberedFlags = w.gameFlags;
  const std::uint8_t rememberedSuit = w.trumpSuit;
  const std::uint8_t rememberedStyle = w.playStyle;
  const std::uint8_t rememberedLimit = w.bidLimit;
  const std::int16_t bid = controller.DecodeBidByte(record.highestBid);
  auto belowBid = [&] { return controller.DecodeBidByte(w.bidLimit) < bid; };
  // The Skat is taken: the game can no longer be a Hand game.
  auto dropHand = [&] {
    if ((w.gameFlags & kGameNull) != 0) {
      w.nullVariant = static_cast<std::uint8_t>(w.nullVariant & ~kNullVariantHand);
    } else {
      // Hand, announcements and Ouvert go together here: a Grand Ouvert of 122 becomes a plain
      // Grand, 2.
      w.gameFlags = static_cast<std::uint8_t>(w.gameFlags & (kGameSuit | kGameGrand | kGameNullPossible));
    }
  };
  auto noGame = [&] {
    record.gameClass = kSkatClassNone;
    record.handGame = kHandGameNoGame;
  };

  EvaluateSkatHandSimple(controller, record, ramschRule, code, seat);
  record.CheckNullOuvert(controller, bid);
  dropHand();
  ValueWorkGame(controller, record);

  // The second pass lets RateGrandByAces review every row. It also rewrites the flags, so a Null
  // found just before gives way to the trump game.
  if (belowBid()) {
    bool bid18Only = false;
    record.ChooseTrumpGame(true, ramschRule, bid18Only, code, seat);
    dropHand();
    ValueWorkGame(controller, record);
  }
  if (belowBid()) {
    // An announcement is worth as much as playing Hand (and open).
    std::uint8_t flags = w.gameFlags;
    if ((flags & kGameSchwarzAnnounced) != 0) {
      flags = static_cast<std::uint8_t>((flags | kGameHand | kGameOuvert) &
                                        ~(kGameSchwarzAnnounced | kGameNull | kGameNullPossible));
    } else if ((flags & kGameSchneiderAnnounced) != 0) {
      flags =
          static_cast<std::uint8_t>((flags | kGameHand) & ~(kGameSchneiderAnnounced | kGameNull | kGameNullPossible));
    }
    if (flags != w.gameFlags) {
      w.gameFlags = flags;
      ValueWorkGame(controller, record);
    }
  }

  bool plainNull = false;
  if (belowBid()) {
    // A Null from the bidding is kept as a plain one, neither Hand nor open, if its 23 covers the
    // bid and the style is 1 or 2.
    if ((rememberedFlags & kGameNull) != 0 && bid <= kNullPlainValue && rememberedStyle <= 2) {
      plainNull = true;
      w.gameFlags = rememberedFlags;
      w.nullVariant = 0;
    } else if (controller.DecodeBidByte(rememberedLimit) <= kMinimumBid) {
      noGame();
      return;
    } else {
      // A bolder style may still find a game worth the bid.
      bool reached = false;
      // Style 3 tries 2 and then 1, each with a complete evaluation, and stops at the first game
      // that covers the bid. The style is restored afterwards in either case, while the game found
      // stays.
      for (std::uint8_t style = rememberedStyle; !reached && style > 1;) {
        --style;
        w.playStyle = style;
        EvaluateSkatHandSimple(controller, record, ramschRule, code, seat);
        dropHand();
        ValueWorkGame(controller, record);
        reached = !belowBid();
      }
      w.playStyle = rememberedStyle;
      if (!reached) {
        w.gameFlags = rememberedFlags;
        w.trumpSuit = rememberedSuit;
        record.CountAcesAndTens();
        record.CountJacks();
        record.ChooseLongestSuit();
        // The remembered suit's plain cards plus the Buben give its trump count with the present
        // hand. The longest suit just chosen replaces it only for a remembered suit game, when the
        // last value was no bid and that suit has more trumps.
        const int u = (rememberedSuit <= 3 ? PlainCardsOfSuit(w, rememberedSuit) : 0) + w.jackCount;
        const bool suitGame = (rememberedFlags & kGameSuit) != 0 && (rememberedFlags & kGameNull) == 0;
        if (!(suitGame && w.bidLimit == kNoBid && w.trumpCount > u)) {
          w.trumpSuit = rememberedSuit;
          w.trumpCount = static_cast<std::uint8_t>(u);
        }
        dropHand();
        record.MarkTrumpAceAndTen();
        ValueWorkGame(controller, record);
        // The last chance: if the remembered game does not cover the bid either, no game is
        // declared and no cards are laid away.
        if (belowBid()) {
          noGame();
          return;
        }
      }
    }
  }

  record.gameClass = plainNull ? kSkatClassNull : GameClassOfFlags(w.gameFlags);
  switch (record.gameClass) {
    case kSkatClassNull:
      // For a Null the hand is put into display order and sorted again before either discard
      // method sees it; the trump games take it as it stands.
      record.WorkHandToDisplayOrder();
      record.SortWorkHand();
      if (code <= kCodesUsingNullSimple) {
        record.DiscardForNullSimple();
      } else {
        record.DiscardForNullByPlan();
      }
      break;
    case kSkatClassSuit: record.DiscardForSuitGame(code); break;
    case kSkatClassGrand: record.DiscardForGrand(code); break;
    default:
      noGame();  // neither a trump game nor a Null: nothing to declare
      return;
  }

  // Reached only after one of the discard methods has run; Hand games and the exits without a game
  // have returned earlier.
  record.BookLaidAwayCards();
}
