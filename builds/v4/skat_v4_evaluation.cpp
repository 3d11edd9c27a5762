// The V4 Skat branch's rules level: the settings binding, the hand sort, the two evaluators of the game
// choice (the Grand by its own table; the suit game is the main one with the V4 rows of the variant), and
// the Skat levels' operations that stand on the V4 trick level's: the trump analysis, the play primitive
// and the discard suit.
#include "builds/v4/skat_v4_engine.h"
#include "builds/v4/skat_v4_tables.h"

namespace {

constexpr std::int32_t kGrandHand = kSkatGrand | kSkatHand;                                     // 10
constexpr std::int32_t kGrandHandSchneider = kSkatGrand | kSkatHand | kSkatSchneiderAnnounced;  // 26
constexpr std::int32_t kGrandOuvertFlags = 122;

SkatEvaluation Game(std::int16_t quality, std::int32_t flags) { return {quality, flags, false}; }
SkatEvaluation NotPlayable() { return {}; }

}  // namespace

// --- The Grand table.

std::int16_t FirstSuitWithoutAce(const SkatHandFacts& hand, std::int16_t& suit) {
  suit = 0;
  while (suit < 4 && hand.suits[suit].ace) ++suit;
  return suit < 4 ? hand.suits[suit].length : std::int16_t{0};
}

// Adds the probable trump tricks to the sure tricks and lets that sum choose the case; inside a
// case Buben (b), Asse (a), forehand and sf1 decide. The returns are ordered, so a later test may
// rely on the earlier ones having failed.
SkatEvaluation RateGrandV4(const SkatHandFacts& h, const SkatEvaluationSwitches& sw) {
  const int b = h.buben, a = h.asse, pt = h.probableTrumpTricks, st = h.sureTrumpTricks;
  const int sf = h.sureHighTricks;
  const bool fh = h.forehand;
  // The sure tricks won with a 10 or an As, less the long As suits that the opponents may trump.
  int sf1 = sf;
  // The deduction applies only to hands with at most two Buben and one probable trump trick that
  // lack an As. With sf = 6 and two As suits of four cards sf1 becomes 4, so the later tests for 5
  // fail.
  if (sf >= 5 && b <= 2 && pt <= 1 && a != 4) {
    int threeCardAceSuits = 0;
    for (const SkatSuitFacts& suit : h.suits) {
      if (suit.ace && suit.length > 3) --sf1;
      if (suit.ace && suit.length == 3) ++threeCardAceSuits;
    }
    if (threeCardAceSuits >= 2) --sf1;
  }
  std::int16_t noAceSuit = 0;
  const int noAceCards = FirstSuitWithoutAce(h, noAceSuit);
  const int s = pt + h.sureTricks;
  switch (s) {
    case 10:
    case 11:
    case 12:
      if (st >= 2 || (st == 1 && fh && b == 4)) return Game(8, kGrandOuvertFlags);
      if (fh && b == 1) {
        if (sf1 >= 5 || a >= 3) return Game(8, kGrandHand);
        return sw.bidCheck ? Game(32, 0) : NotPlayable();
      }
      // A forehand with one Bube has returned above, so b == 1 here means another seat; without a
      // Bube the hand needs all four Asse to get further.
      if (b <= 1 && a != 4) return b == 1 && a >= 3 ? Game(24, kSkatGrand) : NotPlayable();
      return sf1 < 5 || b == 0 ? Game(16, kGrandHand) : Game(8, kGrandHandSchneider);
    case 9:
      // From here the best result shrinks with s: 9 gives Hand, with Schneider announced under
      // bidCheck, 8 gives Hand alone, and 7 only the Grand.
      if (b >= 3 || (pt >= 2 && fh)) return Game(16, sw.bidCheck ? kGrandHandSchneider : kGrandHand);
      if (pt >= 2 || sf1 >= 5 || a == 4 || (a == 3 && b >= 2 && (fh || h.kreuzBube))) return Game(24, kSkatGrand);
      return NotPlayable();
    case 8:
      if (b >= 3 || (pt == 2 && fh)) return Game(16, kGrandHand);
      if ((pt >= 2 && a >= 3) || sf1 >= 5 || a == 4 || (a == 3 && b >= 2 && (fh || h.kreuzBube)))
        return Game(24, kSkatGrand);
      return NotPlayable();
    case 7:
      if (b >= 3 || (pt == 2 && fh)) return Game(16, kSkatGrand);
      if (sf1 >= 5) return Game(24, kSkatGrand);
      if (a == 4 && (pt >= 2 || (pt == 1 && h.column <= 1))) return Game(24, kSkatGrand);
      if (a == 3 && noAceCards >= 3 && b >= 2) return Game(24, kSkatGrand);
      return NotPlayable();
    case 6:
      // Passes with up to four losers when pt is at least 1 (4 - 2 + 0 = 2), but with only three
      // when pt is 0 (3 - 2 + 1 = 2).
      if (h.twelve && b >= 3 && CountSideSuitLosers(h) - 2 + (pt == 0 ? 1 : 0) <= 2) return Game(24, kSkatGrand);
      if (sf1 >= 5) {
        if (a == 4 || fh || b >= 2) return Game(24, kSkatGrand);
        return h.suitsHeld <= 3 && b >= 1 ? Game(24, kSkatGrand) : NotPlayable();
      }
      if (b <= 2 && !(pt >= 2 && fh)) return NotPlayable();
      if (a == 4) return pt >= 1 && b >= 3 ? Game(24, kSkatGrand) : NotPlayable();
      if (a == 3 && noAceCards >= 3 && pt >= 1 && b >= 3) {
        if (h.column == 0) return Game(24, kSkatGrand);
        // noAceSuit is a valid index here because a == 3 leaves one suit without its As; outside
        // column 0 that suit must bring its König or Dame.
        const SkatSuitFacts& suit = h.suits[noAceSuit];
        return suit.koenig || suit.dame ? Game(24, kSkatGrand) : NotPlayable();
      }
      return NotPlayable();
    case 5:
      // Tests sf itself, not sf1, so the deduction for long As suits has no effect in this case.
      if (sf >= 5) {
        if (a == 4 || fh || b >= 2) return Game(24, kSkatGrand);
        return h.suitsHeld <= 3 && b >= 1 ? Game(24, kSkatGrand) : NotPlayable();
      }
      if (b <= 2 && !(pt >= 2 && fh)) return NotPlayable();
      if ((a == 4 && pt >= 1 && b >= 3) || (a == 3 && noAceCards >= 4 && pt >= 1 && b >= 3))
        return Game(24, kSkatGrand);
      return NotPlayable();
    case 4: {
      if (sf < 4 || b < 3 || h.column > 1) return NotPlayable();
      bool singleton = false;
      for (const SkatSuitFacts& suit : h.suits) singleton = singleton || suit.length == 1;
      if (a == 4 && (singleton || sw.bidCheck)) return Game(24, kSkatGrand);
      if (a == 3 && noAceCards >= 5) return Game(24, kSkatGrand);
      return NotPlayable();
    }
    default:
      return NotPlayable();  // s below 4 or above 12
  }
}

// --- The engine.

bool SkatV4Engine::BindSettings(const SettingsImage* sessionSettings) { return SkatEngine::BindSettings(sessionSettings); }

void SkatV4Engine::SortHand(std::uint8_t* places, std::int16_t placeCount, std::int32_t trumpSuit,
                            std::int32_t kindFlags, bool plainSuitOrder, bool compact) {
  if (placeCount <= 0 || placeCount > kHandPlaces) return;
  sauAnnouncer = supersauAnnouncer = -1;
  // The trump suit's cards stand with the trumps in every kind; Null has neither.
  EngineRoot::SortHand(places, placeCount, trumpSuit, kindFlags & kSkatKindMask, plainSuitOrder, true);
  // Empty places are 0. When places[1] is 0 the first two are dropped: of 12 places, 2 to 11 move
  // to 0 to 9 and the last two are cleared. The copy must run upwards because source and target
  // overlap.
  if (compact && placeCount >= 2 && places[1] == 0) {
    for (int p = 0; p + 2 < placeCount; ++p) places[p] = places[p + 2];
    places[placeCount - 2] = places[placeCount - 1] = 0;
  }
}

std::int16_t SkatV4Engine::EvaluateGrand(std::int16_t seat, EngineSeatBlock& hand, bool bidCheck, bool ramschOn,
                                         std::int16_t& minimumOnly) {
  // The hand is prepared first, as its facts are gathered from it afterwards. The flags go to
  // RecommendGame even when the result is not playable, and minimumOnly stays 0.
  PrepareHandForGame(seat, hand);
  minimumOnly = 0;
  const SkatEvaluation e = RateGrandV4(GatherHandFacts(seat, hand), {bidCheck, ramschOn, true});
  RecommendGame(hand, e.flags);
  return e.quality;
}


std::int16_t SkatV4Engine::FirstSuitWithoutAce(const SkatHandFacts& hand, std::int16_t& suit) {
  // The leading :: selects the free function; without it the static member would call itself
  // without end.
  return ::FirstSuitWithoutAce(hand, suit);
}

void SkatV4Engine::AnalyseTrumps(std::int16_t seat, std::int16_t& sure, std::int16_t& expected, std::int16_t& count,
                                 std::int16_t& draw) {
  V4Rules::AnalyseTrumps(*this, seat, sure, expected, count, draw);
  AdjustTrumpAnalysis(seat, sure);
}

void SkatV4Engine::ApplyPlay(std::int16_t seat, std::int16_t place, std::int16_t reason) {
  V4Rules::ApplyPlay(*this, seat, place, reason);
  MarkPlayedForDeclarer(seat);
}

// The short-suit discard runs only when the defender's choice returns false, and doubledTop
// reaches that second step alone.
bool SkatV4Engine::ChooseDiscardSuit(std::int16_t seat, bool doubledTop) {
  return ChooseDefenderDiscardSuit(seat) || V4Rules::DiscardFromShortSuit(*this, seat, doubledTop);
}

