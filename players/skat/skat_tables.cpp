// The decision tables of the Skat bidding. The rows are tested in the order written and are exclusive;
// "minimum" means: not playable by itself, but the seat may bid up to 18 on a Karo game.
#include "players/skat/skat_evaluation.h"
#include "players/skat/skat_types.h"

namespace {

// Turns the counted facts of a hand into a bid: a quality number, the game flags and a mark for
// hands worth only a minimum bid. RateSuitGame picks a table by the number of trumps, while
// RateGrand picks its row by the sum of probable trump tricks and sure tricks. Both work only from
// the facts and switches passed in and keep no state, so the facts must be complete before the
// call. Lower quality numbers go with the stronger rows: ten trumps give 8, five give 32.
constexpr std::int32_t kHandGame = kSkatSuitGame | kSkatHand;                                 // 9
constexpr std::int32_t kHandSchneider = kSkatSuitGame | kSkatHand | kSkatSchneiderAnnounced;  // 25
constexpr std::int32_t kGrandHand = kSkatGrand | kSkatHand;                                   // 10
constexpr std::int32_t kGrandHandSchneider = kSkatGrand | kSkatHand | kSkatSchneiderAnnounced;  // 26

SkatEvaluation Game(std::int16_t quality, std::int32_t flags) { return {quality, flags, false}; }
// Flags and quality stay 0 here; RateSuitGame fills them in once the table has answered, so inside
// the tables only minimumOnly marks such a hand.
SkatEvaluation Minimum() { return {0, 0, true}; }
SkatEvaluation NotPlayable() { return {}; }
// Quality is not looked at: no flags and no minimum mark together mean not playable. The tables
// start from a default evaluation and rely on it counting as undecided.
bool Decided(const SkatEvaluation& e) { return e.flags != 0 || e.minimumOnly; }

// Empty side suits count too. With side suits of 3, 1 and 0 cards and a limit of 1 the result is
// 2.
std::int16_t SideSuitsUpTo(const SkatHandFacts& h, int maxLength) {
  std::int16_t n = 0;
  for (int s = 0; s < 4; ++s)
    if (s != h.trumpSuit && h.suits[s].length <= maxLength) ++n;
  return n;
}

bool AnySideSuitLongerThan(const SkatHandFacts& h, int length) {
  for (int s = 0; s < 4; ++s)
    if (s != h.trumpSuit && h.suits[s].length > length) return true;
  return false;
}

// The best answer here is a minimum. Two Asse and two Zehnen reach the needed 4 together with a
// Bube; three Asse without a Zehn make only 3 and fail.
SkatEvaluation ThreeTrumps(const SkatHandFacts& h, const SkatEvaluationSwitches& sw) {
  if (sw.ramschOn && h.above15 && h.asse >= 2 && h.asse + h.zehnen >= 4 && h.buben >= 1) return Minimum();
  return NotPlayable();
}

SkatEvaluation FourTrumps(const SkatHandFacts& h, const SkatEvaluationSwitches& sw) {
  const int a = h.asse, z = h.zehnen, b = h.buben;
  if (!sw.ramschOn) {
    // With Ramsch off, a hand gets past this line only if above15 is set and the v4 rows are off.
    if (!h.above15 || sw.v4Rows) return NotPlayable();
    if (h.column == 0 && a >= 3 && z >= 2) return Minimum();
    if ((h.column == 1 || h.column == 2) && a >= 3 && z >= 2 && b >= 1) return Minimum();
    return NotPlayable();
  }
  // Two Asse and one Zehn give 3*2 + 2*1 = 8 and pass the sum, but then still need a sure trump
  // trick; one As and two Zehnen give 7 and fail.
  const bool strong = 3 * a + 2 * z > 7 && b >= 2 && (h.sureTrumpTricks >= 1 || a >= 3 || (a >= 2 && z >= 2));
  if (!h.above15) return strong && !h.twelve ? Minimum() : NotPlayable();
  if (strong) return Minimum();
  if (h.above10) {
    if (a >= 3 && z >= 1) return Minimum();
    // One As, two Zehnen, a Dame and a König qualify with the Kreuz or Pik Bube: 1 + 2 + 1 = 4 and
    // 1 + 2 = 3.
    if ((h.kreuzBube || h.pikBube) && h.damen + z + h.koenige >= 4 && (a >= 2 || a + z >= 3)) return Minimum();
  }
  return NotPlayable();
}

SkatEvaluation FiveTrumps(const SkatHandFacts& h, const SkatEvaluationSwitches& sw) {
  const int a = h.asse, z = h.zehnen, b = h.buben;
  if (h.sureTrumpTricks >= 2 || b >= 3 || a >= 3) {
    // Three Buben without an As and with at most one Zehn are held down to a minimum, and one side
    // suit of three or more cards spoils even that.
    if (!h.twelve && b >= 3 && a == 0 && z <= 1) return AnySideSuitLongerThan(h, 2) ? NotPlayable() : Minimum();
    return Game(32, kSkatSuitGame);
  }
  if (a == 2) return Game(32, kSkatSuitGame);
  // a <= 1 from here.
  SkatEvaluation e;
  if (h.above15 && b <= 1) {
    const int n = SideSuitsUpTo(h, 1);
    if (h.column <= 1 && h.kreuzBube && n == 2) {
      e = Minimum();
    } else if (sw.ramschOn) {
      // As a is at most 1 here, the test means exactly one As and at least two Zehnen.
      if ((h.kreuzBube || h.pikBube) && n >= 1 && a >= 1 && a + z >= 3) e = Minimum();
    } else if (sw.bidCheck && !sw.v4Rows) {
      if (h.kreuzBube && !h.pikBube && h.trumpSuit == kKaro && a >= 1) e = Minimum();
    }
  } else if (h.above15 && b == 2 && h.sureTricks <= 1) {
    if ((h.sureTricks == 1 && h.sureTrumpTricks >= 1 && a >= 1 && a + z >= 3) ||
        (h.sureTrumpTricks == 1 && sw.ramschOn && a >= 1 && z + h.damen + h.koenige >= 4))
      e = Minimum();
  } else if (h.above15 && b == 2 && (h.kreuzBube || !(h.pikBube && h.herzBube))) {
    // Reached only with two or more sure tricks, because the branch before takes the rest. A sum
    // below 3 leaves the hand undecided for the above10 test.
    if (a + z == 3) e = Minimum();
    if (a + z >= 4) e = Game(32, kSkatSuitGame);
  }
  // Second chance for whatever the branches above left open. One As and three Zehnen need a Bube,
  // while one As and all four Zehnen do without.
  if (!Decided(e) && h.above10) {
    if ((a >= 1 && z == 4) || (a + z >= 4 && b >= 1)) e = Minimum();
  }
  return e;
}

SkatEvaluation SixTrumps(const SkatHandFacts& h, const SkatEvaluationSwitches& sw) {
  const int a = h.asse, z = h.zehnen, b = h.buben, ss = h.sureTricks, st = h.sureTrumpTricks;
  if (h.trumpAce && ss >= 2 && (h.suitsHeld == 2 || h.twelve) && (b >= 3 || (b == 2 && h.column == 0)))
    return Game(16, kSkatSuitGame);

  SkatEvaluation e;
  if (ss >= 2) {
    // Playing from the hand asks for a third sure trick and for either two Buben or one of the two
    // black ones.
    const bool hand = ss >= 3 && h.above15 && (b >= 2 || h.pikBube || h.kreuzBube);
    e = Game(24, hand ? kHandGame : kSkatSuitGame);
  } else if (b == 0) {
    // Without Buben, column 1 needs an As and a Zehn. If the Zehn is lacking, the hand stays
    // undecided, and the last rescue cannot help because it wants three Buben.
    if (h.column >= 2 || a == 0) {
      e = NotPlayable();
    } else if (h.column == 0 || z >= 1) {
      e = Game(32, kSkatSuitGame);
    }
  } else if (ss == 0 && !h.trumpAce && !h.trumpTen && (st == 0 || b == 1)) {
    if (h.column <= 1) {
      if (z >= 3 && st >= 2) {
        e = Game(24, kSkatSuitGame);
      } else if (h.suitsHeld == 2) {
        if (sw.bidCheck) {
          e = Game(24, kSkatSuitGame);
        } else if (!h.twelve && b == 1 && a == 0 && z <= 1) {
          e = Minimum();
        } else {
          e = Game(24, kSkatSuitGame);
        }
      }
    }
  } else if (z <= 1 && b <= 1) {
    // The number of Buben is exactly 1 in this branch, since 0 was dealt with above. Column 0 goes
    // straight to the game; columns 1 and 2 without a Zehn need two Asse for a minimum.
    if (h.column == 3) {
      e = NotPlayable();
    } else if (z == 0 && (h.column == 1 || h.column == 2)) {
      if (a >= 2) e = Minimum();
    } else {
      e = Game(24, kSkatSuitGame);
    }
  } else {
    const bool hand = h.above15 && ss >= 1 && st >= 2 && h.trumpAce && h.trumpTen;
    e = Game(24, hand ? kHandGame : kSkatSuitGame);
  }
  // Catches hands with three or four Buben that the branch without sure tricks left open, for
  // example because they stand in a column above 1.
  if (!Decided(e) && b >= 3) e = Minimum();
  return e;
}

SkatEvaluation SevenTrumps(const SkatHandFacts& h, const SkatEvaluationSwitches& sw) {
  const int a = h.asse, b = h.buben, ss = h.sureTricks, st = h.sureTrumpTricks, ns = h.suitsHeld;
  std::int32_t flags = 0;
  // The only branch that can leave flags at 0, and so the only way to a not playable seven-trump
  // hand: column above 2, no Kreuz Bube and no sure trick.
  if (b <= 2 && st <= 1) {
    if (ss >= 2 && h.above15) {
      flags = kHandGame;
    } else if (h.column <= 2 || h.kreuzBube || ss >= 1) {
      flags = kSkatSuitGame;
    }
  } else if (!h.trumpAce) {
    if (a >= 3) {
      // Without the trump As, three Asse are all the side Asse, which is why this row may play
      // from the hand.
      flags = h.column <= 1 ? kHandSchneider : kHandGame;
    } else if (a >= 1 && h.trumpTen && b >= 3 && ns <= 2) {
      flags = kSkatGrand;
    } else if (b == 4 && a >= 1 && h.trumpTen && h.trumpKoenig) {
      flags = kSkatGrand;
    } else {
      flags = kSkatSuitGame;
    }
  } else if (a >= 3) {
    flags = kSkatGrand;
    // Takes the Grand back for a seat that is not forehand and has three Asse but no trump 10,
    // unless above15, the trump König and exactly three Buben support it. With bidCheck on, the
    // Grand stands.
    if (!sw.bidCheck && !h.trumpTen && !h.forehand && a == 3)
      flags = h.above15 && h.trumpKoenig && b == 3 ? kSkatGrand : kSkatSuitGame;
  } else if (a == 2 && h.trumpTen) {
    flags = b <= 2 && !sw.bidCheck && !h.forehand ? kSkatSuitGame : kSkatGrand;
  } else if (a == 2) {
    if (b >= 3 && (ns <= 1 || (h.twelve && ns == 2))) {
      flags = st >= 2 && h.zehnen >= 1 ? kSkatGrand : kSkatSuitGame;
    } else if (ns >= 3 && (!h.twelve || ns >= 4)) {
      flags = kSkatSuitGame;
    } else if (b <= 2 && !h.forehand) {
      flags = kSkatSuitGame;
    } else {
      // Example: twelve set, three suits held and three Buben. The first test wants at most two
      // suits, the second four, the third at most two Buben, so the hand ends here as a Grand.
      flags = kSkatGrand;
    }
  } else {  // the trump As is the only As
    if (h.trumpTen && (ns <= 2 || (h.twelve && ns <= 3))) {
      flags = b <= 2 && !h.forehand ? kSkatSuitGame : kSkatGrand;
    } else {
      flags = kSkatSuitGame;
    }
  }
  return flags == 0 ? NotPlayable() : Game(16, flags);
}

SkatEvaluation EightTrumps(const SkatHandFacts& h) {
  const int a = h.asse, b = h.buben, ss = h.sureTricks, st = h.sureTrumpTricks, ns = h.suitsHeld;
  // Left without a value on purpose of the branches: each path below must assign it, and a new
  // branch that forgets to would return an undefined game.
  std::int32_t flags;
  if (b <= 2 && !h.trumpAce) {
    flags = h.forehand && h.trumpTen && a >= 1 && st >= 2 ? kSkatGrand : kSkatSuitGame;
  } else if (b <= 2 && h.forehand) {
    flags = kSkatGrand;
    // The trump As is held here, so a <= 1 means it is the only As; without a sure trump trick the
    // Grand then needs two Buben and a short or twelve-card evaluation.
    if (st == 0 && a <= 1) flags = b == 2 && (ns <= 1 || h.twelve) ? kSkatGrand : kSkatSuitGame;
  } else if (b <= 2) {
    flags = st >= 2 && h.column == 0 ? kSkatGrand : kSkatSuitGame;
  } else if (h.trumpAce) {
    flags = a <= 1 ? kSkatGrand : kGrandHand;
  } else if (h.trumpTen) {
    if (a >= 1) {
      flags = kSkatGrand;
    } else {
      flags = h.kreuzBube && h.trumpKoenig && ns <= 2 ? kSkatGrand : kSkatSuitGame;
    }
  } else if (ss >= 2) {
    flags = kGrandHand;
  } else if (ss == 0) {
    flags = kSkatSuitGame;
  } else if (b == 4) {
    // Exactly one sure trick is left at this point, as 0 and 2 or more were decided above.
    flags = kSkatGrand;
  } else if (b == 3 && h.forehand && h.kreuzBube && h.sureHighTricks == 1) {
    flags = h.column <= 1 ? kSkatGrand : kSkatSuitGame;
  } else {
    flags = kSkatSuitGame;
  }
  return Game(16, flags);
}

SkatEvaluation NineTrumps(const SkatHandFacts& h) {
  const int b = h.buben, st = h.sureTrumpTricks;
  // With few Buben and at most one sure trump trick, only a forehand seat that has that one trick
  // plays the Grand; otherwise it is a suit game from the hand.
  if (st <= 1 && b <= 2) return Game(16, st == 1 && h.forehand ? kGrandHand : kHandGame);
  if (!h.trumpAce) return Game(16, b <= 2 ? kHandGame : kSkatGrand);
  if (h.forehand) return Game(16, b <= 3 && h.trumpTen ? kGrandHandSchneider : kGrandHand);
  return Game(16, kGrandHand);
}

}  // namespace

SkatEvaluation RateSuitGame(const SkatHandFacts& hand, const SkatEvaluationSwitches& switches) {
  SkatEvaluation e;
  switch (hand.trumps) {
    case 3:
      e = ThreeTrumps(hand, switches);
      break;
    case 4:
      e = FourTrumps(hand, switches);
      break;
    case 5:
      e = FiveTrumps(hand, switches);
      break;
    case 6:
      e = SixTrumps(hand, switches);
      break;
    case 7:
      e = SevenTrumps(hand, switches);
      break;
    case 8:
      e = EightTrumps(hand);
      break;
    case 9:
      e = NineTrumps(hand);
      break;
    case 10:
    case 11:
      // Grand ouvert needs the Kreuz Bube, the trump As and forehand together; if one is lacking,
      // the hand is still rated as a Grand from the hand with Schneider announced.
      e = Game(8, hand.kreuzBube && hand.trumpAce && hand.forehand ? kSkatGrandOuvert : kGrandHandSchneider);
      break;
    default:
      break;
  }
  // A minimum-only hand bids on a suit game; the game choice makes it a Karo game when the Skat is not
  // taken.
  if (e.minimumOnly) {
    // Quality and flags now equal those of a real five-trump game. minimumOnly stays set and is
    // all that tells the two apart, so callers must keep looking at it.
    e.quality = 32;
    e.flags = kSkatSuitGame;
  }
  return e;
}

// --- The Grand table.

std::int16_t CountCardsWithoutAce(const SkatHandFacts& hand) {
  std::int16_t n = 0;
  for (const SkatSuitFacts& suit : hand.suits)
    if (!suit.ace) n = static_cast<std::int16_t>(n + suit.length);
  return n;
}

std::int16_t CountFourCardSuitsWithoutKing(const SkatHandFacts& hand) {
  std::int16_t n = 0;
  // Exactly four cards are meant: a suit of five without the König does not count.
  for (int s = 0; s < 4; ++s)
    if (s != hand.trumpSuit && hand.suits[s].length == 4 && !hand.suits[s].koenig) ++n;
  return n;
}

// As with two or three small cards counts 2, or 1 with the König; As with one or with four and
// more small cards counts 1. A suit without its As counts every card, even when it holds the 10.
std::int16_t CountSideSuitLosers(const SkatHandFacts& hand) {
  std::int16_t n = 0;
  for (const SkatSuitFacts& suit : hand.suits) {
    const int length = suit.length;
    if (!suit.ace) {
      n = static_cast<std::int16_t>(n + length);
    } else if (suit.ten || length <= 1) {
      // As alone, or As and 10 on top: no loser counted.
    } else if (length == 2 || length >= 5) {
      ++n;
    } else {
      n = static_cast<std::int16_t>(n + (suit.koenig ? 1 : 2));
    }
  }
  return n;
}

// Each suit adds 10 at most once. A suit without cards is not skipped as it is in PointsAtRisk, so
// it adds 10 too when it has no probable trick.
std::int16_t SuitGapsRisk(const SkatHandFacts& hand) {
  std::int16_t sum = 0;
  for (const SkatSuitFacts& suit : hand.suits)
    if (suit.probableTricks == 0 && !suit.ten) sum = static_cast<std::int16_t>(sum + 10);
  return sum;
}

std::int16_t PointsAtRisk(const SkatHandFacts& hand) {
  std::int16_t points = 0;
  // Only the highest of 10, König and Dame counts for a suit. Two suits headed by a König give 8
  // and stay under the limit of 10 in RateGrand; a third headed by a Dame makes 11.
  for (const SkatSuitFacts& suit : hand.suits) {
    if (suit.length == 0 || suit.probableTricks != 0) continue;
    if (suit.ten) {
      points = static_cast<std::int16_t>(points + 10);
    } else if (suit.koenig) {
      points = static_cast<std::int16_t>(points + 4);
    } else if (suit.dame) {
      points = static_cast<std::int16_t>(points + 3);
    }
  }
  return points;
}

namespace {

// The sure tricks with 10 or As, corrected for long As suits and As-10 triplets that a weak trump hand
// may not bring home.
int AdjustedSureHighTricks(const SkatHandFacts& h) {
  int sf = h.sureHighTricks;
  if (sf < 5 || h.buben > 2 || h.probableTrumpTricks > 1 || h.asse == 4) return sf;
  int aceTenTriplets = 0;
  for (const SkatSuitFacts& suit : h.suits) {
    if (suit.length > 3 && suit.ace) --sf;
    if (suit.length == 3 && suit.ace && suit.ten) ++aceTenTriplets;
  }
  // Compares the uncorrected count. With 6 such tricks, three Asse, three Zehnen, one As suit of
  // four and two As-10 triplets, the result is 6 - 1 - 1 = 4, below the 5 that RateGrand asks for.
  if (h.sureHighTricks >= h.asse + h.zehnen && aceTenTriplets >= 2) --sf;
  return sf;
}

bool AnySuitOfOneCard(const SkatHandFacts& h) {
  for (const SkatSuitFacts& suit : h.suits)
    if (suit.length == 1) return true;
  return false;
}

// The one suit without its As holds its König or Dame (asked with three Asse).
bool AcelessSuitHasPicture(const SkatHandFacts& h) {
  // The first suit without an As settles the answer, so the order of suits matters unless exactly
  // one lacks it. With four Asse the result is false.
  for (const SkatSuitFacts& suit : h.suits)
    if (!suit.ace) return suit.koenig || suit.dame;
  return false;
}

}  // namespace

// Every row returns by itself except the last, so a hand is judged only by the row of its sum, and
// sums below 4 are not playable. The minimum mark is never set here.
SkatEvaluation RateGrand(const SkatHandFacts& h, const SkatEvaluationSwitches& sw) {
  const int a = h.asse, b = h.buben, pt = h.probableTrumpTricks, ss = h.sureTricks, st = h.sureTrumpTricks;
  const int sf = h.sureHighTricks;
  const int sfAdjusted = AdjustedSureHighTricks(h);
  const bool fh = h.forehand;
  const int s = pt + ss;

  if (s >= 10) {
    if (st >= 2 || (fh && ((st == 1 && b >= 3) || (ss >= 8 && b >= 2)))) {
      if (!fh && a != 4 && b <= 2) return Game(8, kGrandHand);
      const int n = CountFourCardSuitsWithoutKing(h);
      // One four-card suit without the König still allows Schneider to be announced, two or more
      // do not; bidCheck skips the test.
      if (n >= 1 && !sw.bidCheck) return Game(8, n >= 2 ? kGrandHand : kGrandHandSchneider);
      return Game(8, b == 2 ? kGrandHandSchneider : kSkatGrandOuvert);
    }
    if (fh && b == 1) return sfAdjusted >= 5 || a >= 3 ? Game(8, kGrandHand) : NotPlayable();
    if (b <= 1 && a != 4) return b == 1 && a >= 3 ? Game(24, kSkatGrand) : NotPlayable();
    if (sfAdjusted < 5 || b == 0) return Game(16, kGrandHand);
    return Game(8, kGrandHandSchneider);
  }

  if (s == 9) {
    if (fh && (pt >= 2 || (ss >= 8 && b >= 2))) {
      if (sw.bidCheck) return Game(16, kGrandHandSchneider);
      if (CountFourCardSuitsWithoutKing(h) >= 1 || b == 2) return Game(16, kGrandHand);
      // The switch selects which measure is compared with the limit of 10. By suit gaps a single
      // gap reaches it; by points it takes a bare 10 or several pictures.
      const std::int16_t risk = sw.suitGapsRisk ? SuitGapsRisk(h) : PointsAtRisk(h);
      return Game(16, risk >= 10 ? kGrandHand : kGrandHandSchneider);
    }
    if (b >= 3) {
      if (pt == 0) return Game(16, kGrandHand);
      return Game(16, CountFourCardSuitsWithoutKing(h) >= 1 && !sw.bidCheck ? kGrandHand : kGrandHandSchneider);
    }
    if (pt >= 2 || sfAdjusted >= 5 || a == 4) return Game(24, kSkatGrand);
    if (a == 3 && b == 2 && (fh || h.kreuzBube)) return Game(24, kSkatGrand);
    return NotPlayable();
  }

  if (s == 8) {
    if (fh && ss >= 8 && b >= 2)
      return Game(16, sw.bidCheck || CountFourCardSuitsWithoutKing(h) == 0 ? kGrandHand : kSkatGrand);
    if (b >= 3 || (pt == 2 && fh)) return Game(16, kGrandHand);
    if ((pt >= 2 && a >= 3) || sfAdjusted >= 5 || a == 4) return Game(24, kSkatGrand);
    if (a == 3 && b == 2 && (fh || h.kreuzBube)) return Game(24, kSkatGrand);
    return NotPlayable();
  }

  if (s == 7) {
    if (b >= 3 || (pt == 2 && fh)) return Game(16, kSkatGrand);
    bool grand = sfAdjusted >= 5;
    if (a == 4) grand = grand || pt >= 2 || (pt == 1 && h.column <= 1);
    // Three or more Buben have already returned, so this asks for exactly two.
    if (a == 3) grand = grand || (CountCardsWithoutAce(h) >= 3 && b >= 2);
    return grand ? Game(24, kSkatGrand) : NotPlayable();
  }

  if (s == 6) {
    if (h.twelve && b >= 3) {
      // Four counted losers become 4 - 2 = 2 and allow the Grand; without a probable trump trick
      // they become 3 and do not.
      const int losers = CountSideSuitLosers(h) - 2 + (pt == 0 ? 1 : 0);
      return losers <= 2 ? Game(24, kSkatGrand) : NotPlayable();
    }
    if (sfAdjusted >= 5) {
      if (a == 4 || fh || b >= 2) return Game(24, kSkatGrand);
      if (h.suitsHeld <= 3 && b >= 1) return Game(24, kSkatGrand);
      if (sf < a + h.zehnen && pt == 1) return Game(24, kSkatGrand);
      return NotPlayable();
    }
    if (b <= 2 && !(pt >= 2 && fh)) return NotPlayable();
    if (a == 4 && pt >= 1 && b >= 3) return Game(24, kSkatGrand);
    if (a == 3 && CountCardsWithoutAce(h) >= 3 && pt >= 1 && b >= 3) {
      if (h.column == 0 || AcelessSuitHasPicture(h)) return Game(24, kSkatGrand);
      return NotPlayable();
    }
    if (h.above15 && a == 2 && b == 4 && CountCardsWithoutAce(h) <= (h.twelve ? 2 : 0))
      return Game(24, kSkatGrand);
    return NotPlayable();
  }

  if (s == 5) {
    // This row tests the uncorrected count, unlike the rows above, so long As suits are not marked
    // down here.
    if (sf >= 5) {
      if (a == 4 || fh || b >= 2) return Game(24, kSkatGrand);
      if (h.suitsHeld <= 3 && b >= 1) return Game(24, kSkatGrand);
      if (a == 3 && h.zehnen >= 3 && b >= 1) return Game(24, kSkatGrand);
      return NotPlayable();
    }
    if (b <= 2 && !(pt >= 2 && fh)) return NotPlayable();
    if (a == 4 && pt >= 1 && b >= 3) return Game(24, kSkatGrand);
    if (a == 3 && CountCardsWithoutAce(h) >= 4 && pt >= 1 && b >= 3) return Game(24, kSkatGrand);
    return NotPlayable();
  }

  if (s == 4 && sf >= 4 && b >= 3 && h.column <= 1) {
    // With four Asse a suit of exactly one card is required unless bidCheck is on; an empty suit
    // does not serve.
    if (a == 4 && (AnySuitOfOneCard(h) || sw.bidCheck)) return Game(24, kSkatGrand);
    if (a == 3 && CountCardsWithoutAce(h) >= 5) return Game(24, kSkatGrand);
  }
  return NotPlayable();
}
