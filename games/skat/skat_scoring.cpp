// The valuation of a finished Skat game. The contract's value follows the engine's game value exactly
// (matadors, Hand, Schneider and Schwarz announced two levels each, Ouvert), so that what was bid and what
// is booked agree; what the game then made or lost raises the multiplier.
#include "games/skat/skat_scoring.h"

#include <cstdlib>

namespace {

// Natural rank places (code & 7) and the index of a rank in the natural order 7 .. As.
constexpr int kRankIndexSeven = 0, kRankIndexNine = 2, kRankIndexTen = 3, kRankIndexBube = 4,
              kRankIndexDame = 5, kRankIndexKoenig = 6, kRankIndexAs = 7;
constexpr int kRankIndexEight = 1;

// Code of a card from its suit and natural rank index. The Kreuz Bube gives 8 * 3 + 4 + 1 = 29,
// the same code as KreuzBubeCard().
constexpr int CardOf(int suit, int rankIndex) { return 8 * suit + rankIndex + 1; }

bool Holds(const std::uint8_t (&cards)[12], int card) {
  for (std::uint8_t c : cards)
    if (c == card) return true;
  return false;
}

// The Buben from the top (Kreuz) down, and a trump suit's other cards from the As down.
constexpr int kBubenSuitsFromTop[4] = {3, 2, 1, 0};
// CountMatadors stops at the first gap, so this must stay in trump order: the Ten stands second
// although its code lies below the Bube's. The Bube is absent because the four Buben are counted
// before the suit.
constexpr int kTrumpRanksFromTop[7] = {kRankIndexAs,   kRankIndexTen,   kRankIndexKoenig, kRankIndexDame,
                                       kRankIndexNine, kRankIndexEight, kRankIndexSeven};

// Indexed by suit number, Karo 0 to Kreuz 3, the same number that gives the suit's bit in a
// declaration word.
constexpr std::int16_t kSuitBase[4] = {9, 10, 11, 12};

int SchneiderPoints(const SkatScoringRules& rules) { return rules.schneider91 ? 91 : 90; }

std::int16_t ToValue(int v) { return static_cast<std::int16_t>(v); }

}  // namespace

// The order of the tests decides when several bits are set: a word with both a suit bit and the
// Grand bit is a suit game. A word with only the Hand bit names no game and gives None.
SkatGameKind KindOfDeclaration(std::uint16_t word) {
  if ((word & kDeclareAllPassed) != 0) return SkatGameKind::Passed;
  if ((word & kDeclareRamsch) != 0) return SkatGameKind::Ramsch;
  if ((word & kDeclareNullBits) != 0) return SkatGameKind::Null;
  if ((word & kDeclareSuitBits) != 0) return SkatGameKind::Suit;
  if ((word & kDeclareGrand) != 0) return SkatGameKind::Grand;
  return SkatGameKind::None;
}

int TrumpSuitOfDeclaration(std::uint16_t word) {
  if (KindOfDeclaration(word) != SkatGameKind::Suit) return -1;
  for (int suit = 0; suit < 4; ++suit)
    if ((word & (1 << suit)) != 0) return suit;
  return -1;
}

bool IsHandDeclaration(std::uint16_t word) {
  return (word & (kDeclareHand | kDeclareNullHand | kDeclareNullOuvertHand)) != 0;
}

// Code 24 gives (24 - 1) % 8 = 7, the Pik As, and so 11 points. A code outside 1 to 32 counts 0,
// so an empty place in a hand adds nothing.
int NaturalCardPoints(int card) {
  if (card < 1 || card > 32) return 0;
  switch ((card - 1) % 8) {
    case kRankIndexAs:
      return 11;
    case kRankIndexTen:
      return 10;
    case kRankIndexKoenig:
      return 4;
    case kRankIndexDame:
      return 3;
    case kRankIndexBube:
      return 2;
    default:
      return 0;
  }
}

SkatScoringRules SkatScoringRulesOf(const SettingsImage& session) {
  SkatScoringRules rules;
  rules.grandBase24 = session.skatGrandValue24 != 0;
  rules.grandOuvertValue = session.skatGrandOuvertValue;
  rules.handLostDouble = session.skatHandLostDouble != 0;
  rules.schneider91 = session.skatSchneider91 != 0;
  rules.jungfrauZero = session.skatJungfrauZero != 0;
  rules.pointsAsLoss = session.skatPointsAsLoss != 0;
  rules.bierlachs = session.gameEndMode == kGameEndBierlachs;
  rules.bockFlags = session.bockFlags;
  rules.bockGames = session.bockGames;
  return rules;
}

// Counts how far the row from the Kreuz Bube down stays all held or all missing. Holding the Kreuz
// and Pik Bube but not the Herz gives "with 2"; missing both but holding the Herz gives "without
// 2". For a trump game the count is at least 1, because the Kreuz Bube agrees with itself.
SkatMatadors CountMatadors(const std::uint8_t (&cards)[12], std::uint16_t word) {
  SkatMatadors m;
  const SkatGameKind kind = KindOfDeclaration(word);
  if (kind != SkatGameKind::Suit && kind != SkatGameKind::Grand) return m;
  m.withTopJack = Holds(cards, KreuzBubeCard());
  for (int suit : kBubenSuitsFromTop) {
    // A break among the Buben ends the count here, so the trump suit is looked at only when all
    // four are held or all four are missing. A suit game can therefore reach 4 + 7 = 11.
    if (Holds(cards, CardOf(suit, kRankIndexBube)) != m.withTopJack) return m;
    ++m.count;
  }
  if (kind != SkatGameKind::Suit) return m;
  const int trump = TrumpSuitOfDeclaration(word);
  for (int rank : kTrumpRanksFromTop) {
    if (Holds(cards, CardOf(trump, rank)) != m.withTopJack) break;
    ++m.count;
  }
  return m;
}

// The level starts at matadors plus one for the game, and each declared extra raises it before it
// is multiplied by the base. Herz with 2, Hand and Schneider announced gives 2 + 1 + 1 + 2 = 6
// levels and 6 * 10 = 60. Games other than suit and Grand return all zeros.
SkatDeclaredValue ContractValue(const std::uint8_t (&cards)[12], std::uint16_t word,
                                const SkatScoringRules& rules) {
  SkatDeclaredValue c;
  const SkatGameKind kind = KindOfDeclaration(word);
  if (kind != SkatGameKind::Suit && kind != SkatGameKind::Grand) return c;
  c.matadors = CountMatadors(cards, word);
  int level = c.matadors.count + 1;
  if ((word & kDeclareHand) != 0) level += 1;
  if ((word & kDeclareSchneider) != 0) level += 2;
  if ((word & kDeclareSchwarz) != 0) level += 2;
  const bool ouvert = (word & kDeclareOuvert) != 0;
  if (kind == SkatGameKind::Suit) {
    if (ouvert) level += 1;
    c.base = kSuitBase[TrumpSuitOfDeclaration(word)];
  } else if (ouvert) {
    // Only the lowest Grand Ouvert value pays for the Ouvert with a level; the others by their base.
    if (rules.grandOuvertValue == 24) level += 1;
    // With one matador and no Hand or announcement, a base of 36 gives 2 * 36 = 72, a base of 30
    // gives 60, and a base of 24 with its extra level gives 3 * 24 = 72.
    c.base = rules.grandOuvertValue;
  } else {
    c.base = rules.grandBase24 ? 24 : 20;
  }
  c.multiplier = ToValue(level);
  c.value = ToValue(level * c.base);
  return c;
}

std::int16_t NullValueOfVariant(int variant) {
  static constexpr std::int16_t kValues[4] = {23, 35, 46, 59};
  return kValues[variant & 3];
}

// The word is tested from the highest variant down, so when several Null bits are set the dearest
// one counts.
std::int16_t NullValueOfDeclaration(std::uint16_t word) {
  if ((word & kDeclareNullOuvertHand) != 0) return NullValueOfVariant(3);
  if ((word & kDeclareNullOuvert) != 0) return NullValueOfVariant(2);
  if ((word & kDeclareNullHand) != 0) return NullValueOfVariant(1);
  return NullValueOfVariant(0);
}

// True for either side: the declarer is Schneider at 30 or less, the defenders when the declarer
// reaches the limit. Under the 91 rule a declarer with 90 leaves the defenders 30 and that is not
// Schneider.
bool IsSchneider(std::int16_t declarerPoints, const SkatScoringRules& rules) {
  return declarerPoints <= 30 || declarerPoints >= SchneiderPoints(rules);
}

// Adds the levels earned in play to the contract's multiplier. A declarer with 31 to 60 points
// loses without an extra level; winning takes at least 61. A Herz contract of multiplier 3 that
// ends with 95 points, nothing announced and a trick for the defenders becomes 4 levels, value 40.
SkatTrumpResult FinalTrumpGameValue(const SkatDeclaredValue& contract, std::uint16_t word,
                                    const SkatTrumpPlay& play, const SkatScoringRules& rules) {
  SkatTrumpResult r;
  r.contract = contract;
  int m = contract.multiplier;
  const bool schneiderAnnounced = (word & kDeclareSchneider) != 0;
  const bool schwarzAnnounced = (word & kDeclareSchwarz) != 0;
  const bool schneiderReached = play.declarerPoints >= SchneiderPoints(rules);
  if (!play.declarerTookTrick) {
    m += 2;  // Schneider and Schwarz suffered
  } else if (play.declarerPoints <= 30) {
    m += 1;  // Schneider suffered
  } else if (play.declarerPoints > 60) {
    r.won = true;
    // An announced Schneider or Schwarz already has its two levels in the contract, so reaching it
    // adds nothing here; otherwise it would be counted twice.
    if (schneiderReached && !schneiderAnnounced) m += 1;
    if (!play.defendersTookTrick && !schwarzAnnounced) m += 1;
  }
  // An announcement that was not reached loses a game won in points.
  if (r.won && ((schwarzAnnounced && play.defendersTookTrick) || (schneiderAnnounced && !schneiderReached)))
    r.won = false;
  r.multiplier = ToValue(m);
  r.value = ToValue(contract.base * m);
  return r;
}

// The bid is checked before the result, so a game won in points is still lost when its value is
// below the bid. Scores of lost games are returned already doubled, and RecordedValue relies on
// that when it halves a Hand game.
SkatDeclarerScore DeclarerScore(const SkatTrumpResult& result, std::int16_t bid, std::uint16_t word,
                                const SkatScoringRules& rules) {
  SkatDeclarerScore s;
  const int value = result.value;
  if (bid > value) {
    // Value divided by final multiplier gives back the base, the size of one raise. The test for
    // zero keeps an empty contract from dividing by zero.
    const int step = result.multiplier > 0 ? value / result.multiplier : 0;
    if (step > 0 && (result.won || bid >= 2 * value || (word & kDeclareHand) != 0)) {
      // Rounds the shortfall up to whole steps. A Herz game won at 20 against a bid of 24 needs
      // (24 - 20 + 9) / 10 = 1 step, so the score is -2 * 30 = -60.
      const int steps = (bid - value + step - 1) / step;
      s.score = ToValue(-2 * (value + steps * step));
      s.overbidSteps = ToValue(steps);
    } else {
      s.score = ToValue(-2 * value);
    }
  } else if (result.won) {
    s.score = ToValue(value);
  } else if ((word & kDeclareOuvert) != 0 && (word & kDeclareGrand) != 0 &&
             KindOfDeclaration(word) == SkatGameKind::Grand) {
    s.score = ToValue(-2 * rules.grandOuvertValue * result.multiplier);
  } else {
    s.score = ToValue(-2 * value);
  }
  return s;
}

// An overbid Null is lost even without a trick, and at twice the bid instead of twice the value: a
// plain Null on a bid of 24 gives -48, while one lost by a trick gives -46.
std::int16_t NullGameScore(std::uint16_t word, std::int16_t bid, bool declarerTookTrick) {
  const int value = NullValueOfDeclaration(word);
  if (bid > value) return ToValue(-2 * bid);
  if (declarerTookTrick) return ToValue(-2 * value);
  return ToValue(value);
}

// Works on places, not seats: 0 is the declarer, 1 and 2 are the defenders. Points change only in
// a Hand game that does not yet add up to 120.
void CompleteHandGamePoints(SkatPointsFacts& f) {
  const int taken = f.cardPoints[0] + f.cardPoints[1] + f.cardPoints[2];
  if (!f.handGame || taken >= kSkatCardPointsTotal) return;
  if (!f.givenUp || f.declarerClaimed) {
    // The declarer gets all that the defenders did not take: with 40 and 10 on their side the
    // declarer ends at 70.
    f.cardPoints[0] = ToValue(kSkatCardPointsTotal - f.cardPoints[1] - f.cardPoints[2]);
  } else if (f.computerDeclarer) {
    // Only the Skat is added here, so the three places may still add up to less than 120 when
    // unplayed cards remain.
    f.cardPoints[0] = ToValue(f.cardPoints[0] + f.skatPoints);
  } else {
    f.cardPoints[1] = ToValue(f.cardPoints[1] + kSkatCardPointsTotal - taken);
  }
}

SkatDeclaredValue GiveUpContract(const std::uint8_t (&cards)[12], bool handGame,
                                 const SkatScoringRules& rules) {
  // The evaluation's trump suit: the suit with most cards besides its Bube, the later suit on a tie.
  int longest = 0, bestCount = -1;
  for (int suit = 0; suit < 4; ++suit) {
    int n = 0;
    // Buben are left out because they are trump whichever suit is chosen; codes outside 1 to 32
    // are skipped.
    for (std::uint8_t c : cards)
      if (c >= 1 && c <= 32 && (c - 1) / 8 == suit && (c - 1) % 8 != kRankIndexBube) ++n;
    if (n >= bestCount) {
      bestCount = n;
      longest = suit;
    }
  }
  // The suit number becomes its declaration bit, which lets ContractValue count matadors and Hand
  // as for a real suit game.
  const auto word = static_cast<std::uint16_t>((1 << longest) | (handGame ? kDeclareHand : 0));
  return ContractValue(cards, word, rules);
}

// Prices the suit games and the Grand at one common multiplier, takes the first that reaches the
// bid and lets a Null value replace a dearer one. With multiplier 3 and a bid of 18 the first hit
// is 27, Null at 23 is cheaper, and the score is -46.
std::int16_t GiveUpScore(const std::uint8_t (&cards)[12], bool handGame, std::int16_t bid,
                         const SkatScoringRules& rules) {
  constexpr int kNoGameReachesBid = 400;
  const int m = GiveUpContract(cards, handGame, rules).multiplier;
  const int grandBase = rules.grandBase24 ? 24 : 20;
  // Must stay in ascending order, since the loop below takes the first value that covers the bid
  // as the cheapest.
  const int cheapest[5] = {m * 9, m * 10, m * 11, m * 12, m * grandBase};
  int value = kNoGameReachesBid;
  for (int v : cheapest) {
    if (v >= bid) {
      value = v;
      break;
    }
  }
  if (handGame) {
    if (bid < 35 && value > 35) {
      value = 35;
    } else if (bid < 59 && value >= 60) {
      value = 59;
    }
  } else if (bid < 23 && value > 23) {
    value = 23;
  } else if (bid < 46 && value > 46) {
    value = 46;
  }
  // When no game reaches the bid, the bid itself is charged double: multiplier 2 and a bid of 50
  // without Hand exceeds the Grand's 48 and gives -100.
  return ToValue(value >= kNoGameReachesBid ? -2 * bid : -2 * value);
}

SkatRamschResult RamschScore(const SkatRamschFacts& f, const SkatScoringRules& rules) {
  SkatRamschResult r;
  const std::int16_t* p = f.points;
  const int rest = kSkatCardPointsTotal - p[0] - p[1] - p[2];  // the Skat
  int n = 0;
  // Counts the seats that are not Jungfrau, by card points or by tricks as the rule says. Three
  // means no Jungfrau, two means one.
  for (int s = 0; s < kSkatSeats; ++s)
    n += rules.jungfrauZero ? (p[s] > 0 ? 1 : 0) : (f.tookTrick[s] ? 1 : 0);

  // The seat with most points loses; on a tie with seat 2 the one that took the last trick, and a tie of
  // seats 0 and 1 above seat 2 goes against seat 1.
  if (p[0] > p[1]) {
    if (p[0] > p[2]) {
      r.loser = 0;
    } else if (p[0] == p[2]) {
      r.loser = f.lastTrickWinner == 0 ? 0 : 2;
    } else {
      r.loser = 2;
    }
  } else if (p[1] > p[2]) {
    r.loser = 1;
  } else if (p[1] == p[2]) {
    r.loser = f.lastTrickWinner == 1 ? 1 : 2;
  } else {
    r.loser = 2;
  }

  // Each path below books a seat at most once, so the three places in `bookings` are enough.
  auto book = [&r](int seat, int value) {
    r.bookings[r.bookingCount].seat = static_cast<std::int16_t>(seat);
    r.bookings[r.bookingCount].value = ToValue(value);
    ++r.bookingCount;
  };

  // With exactly one seat counted this rule steps aside, so that a Durchmarsch can still be found
  // below.
  if (rules.pointsAsLoss && n != 1) {
    r.everySeatCharged = true;
    for (int k = 0; k < kSkatSeats; ++k) {
      // Starts at the loser, whose booking must come first because the first booking is the scored
      // seat. The Skat is not charged here: 70, 40 and 0 points with one Jungfrau give -140 and
      // -80.
      const int seat = (r.loser + k) % kSkatSeats;
      const int value = n == 2 ? -2 * p[seat] : -p[seat];
      // A seat without points is charged nothing and loses no game.
      if (k == 0 || value != 0) book(seat, value);
    }
    return r;
  }

  // Durchmarsch: the seat that took every trick wins 120. With Jungfrau counted by points a seat can be
  // alone in points without having taken every trick; that is no Durchmarsch.
  const bool othersTookNoTrick = !f.tookTrick[(r.loser + 1) % 3] && !f.tookTrick[(r.loser + 2) % 3];
  if (n == 1 && !f.noDeclarerAdjust && othersTookNoTrick) {
    r.durchmarsch = true;
    book(r.loser, kSkatCardPointsTotal);
    return r;
  }
  // The loser pays its own points and the Skat, doubled once if there is a Jungfrau: 70 points and
  // 6 in the Skat give -76, or -152 with one.
  int score = -(p[r.loser] + rest);
  if (n != 3) score *= 2;
  book(r.loser, score);
  for (int k = 1; k < kSkatSeats; ++k) {
    const int seat = (r.loser + k) % kSkatSeats;
    // A seat level with the loser is charged the same score, Skat included. At 45, 45 and 20 with
    // 10 in the Skat, seats 1 and 0 both get -55.
    if (p[seat] == p[r.loser]) book(seat, score);
  }
  return r;
}

std::int16_t RecordedValue(std::int16_t value, std::uint16_t word, bool kontra, bool re, bool bockGame,
                           const SkatScoringRules& rules) {
  int v = value;
  // Lost values arrive doubled, so halving gives the single game value: a lost Null Hand comes in
  // as -70 and is recorded as -35. This happens before the doublings, so Kontra makes it -70
  // again.
  if (v < 0 && IsHandDeclaration(word) && !rules.handLostDouble) v /= 2;
  if (kontra) v *= 2;
  if (re) v *= 2;
  if (bockGame) v *= 2;
  return ToValue(v);
}

// Any one enabled trigger is enough. Most of them look at trump games only; the Kontra won and
// Kontra with Re triggers also cover Null, and a Ramsch or passed deal starts nothing.
bool StartsBockRound(const SkatBockFacts& f, const SkatScoringRules& rules) {
  if (rules.bockFlags == 0) return false;
  const SkatGameKind kind = KindOfDeclaration(f.word);
  const bool trumpGame = kind == SkatGameKind::Suit || kind == SkatGameKind::Grand;
  const bool grand = kind == SkatGameKind::Grand;
  auto on = [&rules](std::int32_t bit) { return (rules.bockFlags & bit) != 0; };
  if (trumpGame) {
    // The value already includes the doublings, so a Grand won at 72 qualifies with Kontra, at
    // 144.
    if (on(kBockGrand120) && grand && f.recordedValue >= 120) return true;
    if (on(kBockSixty) && f.declarerPoints == 60) return true;
    if (on(kBockGrandHand) && grand && (f.word & kDeclareHand) != 0 && f.recordedValue >= 0) return true;
    if (on(kBockDeclarerSchneidered) && f.declarerPoints <= 30) return true;
    if (on(kBockDeclarerSchneider) && f.declarerPoints >= 90) return true;
    if (on(kBockKontraLost) && f.kontra && f.recordedValue < 0) return true;
  }
  if (trumpGame || kind == SkatGameKind::Null) {
    if (on(kBockKontraWon) && f.kontra && f.recordedValue >= 0) return true;
    if (on(kBockKontraRe) && f.kontra && f.re) return true;
  }
  return false;
}

// Works on a copy of the points, so the game handed in stays as it was. With `noAdjust`, points
// and result flags are passed on as the record holds them.
SkatTrumpOutcome TrumpGameOutcome(const SkatFinishedGame& game, bool givenUp, bool noAdjust,
                                  const SkatScoringRules& rules) {
  SkatTrumpOutcome o;
  SkatPointsFacts points = game.points;
  points.givenUp = givenUp;
  o.schneider = game.schneider;
  o.schwarz = game.schwarz;
  if (givenUp && !game.claimPending) {
    o.schneider = false;
    o.schwarz = false;
  } else if (!noAdjust) {
    CompleteHandGamePoints(points);
    // Counting the declarer as having a trick keeps FinalTrumpGameValue from adding the two levels
    // for a declarer without one, and leaves Schwarz to depend on the defenders' tricks alone.
    if ((game.word & (kDeclareSchwarz | kDeclareOuvert)) != 0) points.tookTrick[0] = true;
    o.schneider = IsSchneider(points.cardPoints[0], rules);
    o.schwarz = !points.tookTrick[0] || !(points.tookTrick[1] || points.tookTrick[2]);
  }
  // Copied before a game given up gets its 59 or 62 points below, so the outcome keeps the points
  // really taken.
  for (int i = 0; i < 3; ++i) {
    o.cardPoints[i] = points.cardPoints[i];
    o.tookTrick[i] = points.tookTrick[i];
  }

  SkatTrumpPlay play;
  play.declarerPoints = points.cardPoints[0];
  play.declarerTookTrick = points.tookTrick[0];
  play.defendersTookTrick = points.tookTrick[1] || points.tookTrick[2];
  if (givenUp) {
    // A game given up counts as just won or just lost by the points taken so far.
    play.declarerPoints = points.cardPoints[0] > 60 ? 62 : 59;
    // Together with 59 or 62 points this rules out the levels for Schneider or Schwarz suffered. A
    // Herz contract of 3 levels given up at 45 points stays at 30 and is lost.
    play.declarerTookTrick = true;
  }
  o.result = FinalTrumpGameValue(ContractValue(game.declarerCards, game.word, rules), game.word, play, rules);
  return o;
}

// Picks the valuation by the kind of game and collects the bookings, the scored seat first.
// Kontra, Re, Bock and the halving of Hand games are left to RecordedValue. A game neither given
// up nor declared has no bookings.
SkatGameScore ValueFinishedGame(const SkatFinishedGame& game, const SkatScoringRules& rules) {
  SkatGameScore s;
  s.word = game.word;
  s.kind = KindOfDeclaration(game.word);
  s.declarer = game.declarer;
  auto book = [&s](int seat, int value) {
    s.bookings[s.bookingCount].seat = static_cast<std::int16_t>(seat);
    s.bookings[s.bookingCount].value = ToValue(value);
    ++s.bookingCount;
  };
  auto bookTrumpGame = [&](bool givenUp) {
    s.trumpGame = true;
    s.trump = TrumpGameOutcome(game, givenUp, game.noDeclarerAdjust, rules);
    const SkatDeclarerScore d = DeclarerScore(s.trump.result, game.bid, game.word, rules);
    s.overbidSteps = d.overbidSteps;
    book(game.declarer, d.score);
  };
  const bool trump = s.kind == SkatGameKind::Suit || s.kind == SkatGameKind::Grand;

  // Must come before the tests by kind: a game given up before its declaration has no kind yet and
  // would otherwise book nothing.
  if (game.points.givenUp) {
    if (!game.noDeclarerAdjust && !game.declared) {
      // The word was still empty; with the Hand bit set, IsHandDeclaration recognises the booked
      // game as a Hand game.
      if (game.points.handGame) s.word = kDeclareHand;
      book(game.declarer, GiveUpScore(game.declarerCards, game.points.handGame, game.bid, rules));
    } else if (s.kind == SkatGameKind::Null) {
      book(game.declarer, -2 * NullValueOfDeclaration(game.word));
    } else if (trump) {
      bookTrumpGame(true);
    } else {
      book(game.declarer,
           -2 * (kSkatCardPointsTotal - game.points.cardPoints[1] - game.points.cardPoints[2]));
    }
    return s;
  }

  if (s.kind == SkatGameKind::Passed) {
    book(0, 0);  // the passed deal keeps its line on the score sheet
  } else if (s.kind == SkatGameKind::Null) {
    book(game.declarer, NullGameScore(game.word, game.bid, game.points.tookTrick[0]));
  } else if (trump) {
    bookTrumpGame(false);
  } else if (s.kind == SkatGameKind::Ramsch) {
    SkatRamschFacts r;
    for (int i = 0; i < 3; ++i) {
      r.points[i] = game.points.cardPoints[i];
      r.tookTrick[i] = game.points.tookTrick[i];
    }
    r.lastTrickWinner = game.lastTrickWinner;
    r.noDeclarerAdjust = game.noDeclarerAdjust;
    const SkatRamschResult result = RamschScore(r, rules);
    for (int i = 0; i < result.bookingCount; ++i) book(result.bookings[i].seat, result.bookings[i].value);
    // A Ramsch has no declarer of its own, so the loser takes that place unless every seat was
    // charged.
    s.declarer = result.everySeatCharged ? kNoDeclarer : result.loser;
    s.durchmarsch = result.durchmarsch;
  }
  return s;
}

// A sum of 100 against 20 and -40 gives 200 - 20 + 40 = 220, a lead of 110, and so class 1. The
// limits belong to the band below them: a lead of exactly 70 gives class 2, a deficit of exactly
// 250 class 1. The 64-bit type keeps doubled sums from overflowing.
std::int16_t AdaptedStyleClass(std::int32_t ownSum, std::int32_t otherA, std::int32_t otherB) {
  // Twice the distance from the others' average, so that the average needs no rounding.
  const std::int64_t e2 = 2 * static_cast<std::int64_t>(ownSum) - otherA - otherB;
  if (e2 > 2 * 250) return 2;
  if (e2 > 2 * 70) return 1;
  if (e2 > 2 * -120) return 2;
  if (e2 > 2 * -250) return 3;
  return 1;
}
