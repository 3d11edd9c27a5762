// Trick-play ratings of the seat to move: how high a trump is (its grade), whether the own side is strong
// in trumps, how risky a class is to play into, whether a trump lead pays, how many sure winners a seat
// holds in a class, and whether a seat holds more high trumps than its share.
#include <algorithm>
#include <cmath>

#include "engine/trick_engine.h"
#include "engine/void_likelihood.h"
#include "frame/strings.h"

namespace {

// Sorts the game kinds for both grade methods: a kind accepted here, including 0, is graded by the
// fixed ladder at the top of TrumpGrade and TrumpGradeOfKind, while the others go through
// TrumpGrade's switch.
bool IsNormalGradeKind(std::int32_t kind) {
  return kind == 0 || kind == kKindNormal || kind == kKindSuitSolo || kind == kKindHochzeit ||
         kind == kKindSie;
}

// Grades of a one-rank-above-the-suit solo (Farb-Buben, Farb-Damen): the Karo card of the rank 2, the
// others 3; the trump suit's 10 and As 2, its lower cards 1.
std::int16_t SuitRankGrade(std::int16_t card, std::int16_t rank) {
  if (RankOf(card) == rank) return SuitOf(card) == kKaro ? 2 : 3;
  const std::int16_t r = RankOf(card);
  return r == kRankTen || r == kRankAce ? 2 : 1;
}

}  // namespace

// --- Trump grades.

std::int16_t TrickEngine::TrumpGrade(std::int16_t card) {
  // The card constants are compared with the low byte, so higher bits in the argument must be
  // dropped first or no equality test would match.
  card &= 0xFF;
  const std::int32_t kind = image.gameKind.flags & kFourPlayerKindMask;
  if (IsNormalGradeKind(kind)) {
    // The Karo ace gets grade 3 only while a Sau announcer is set; without one it falls through to
    // 1. The Supersau card is looked at only inside this branch, so that announcement has no
    // effect on its own.
    if (sauAnnouncer != -1) {
      if (card == kKaroAce) return 3;
      if (supersauAnnouncer != -1 && card == SupersauCard()) return 3;
    }
    // The Herz 10 needs its own test before the rank ladder, which would otherwise give it 1 like
    // any card that is neither Dame nor Bube.
    if (card == kHerzTen && IsHerzTenTrump(image.gameKind)) return 3;
    if (RankOf(card) == kRankDame) return 3;
    return RankOf(card) == kRankBube ? 2 : 1;
  }
  switch (kind) {
    case kKindPureSuitSolo:
      switch (RankOf(card)) {
        case kRankNine:
        case kRankBube:
          return 1;
        case kRankDame:
        case kRankKoenig:
          return 2;
        default:
          return 3;
      }
    case kKindBubenSolo:
    case kKindDamenSolo:
    case kKindKoenigSolo:
      if (!IsCard(card)) {
        PlayBeep();
        return 0;
      }
      // All trumps of these solos share one rank, so the suit alone decides: Karo 1, Herz and Pik
      // 2, Kreuz 3.
      switch (SuitOf(card)) {
        case kKaro:
          return 1;
        case kKreuz:
          return 3;
        default:
          return 2;
      }
    case kKindSuitBubenSolo:
      return SuitRankGrade(card, kRankBube);
    case kKindSuitDamenSolo:
      return SuitRankGrade(card, kRankDame);
    case kKindBubenKoenigSolo:
    case kKindBubenDamenSolo:
    case kKindDamenBubenSolo: {
      const std::int16_t rank = kind == kKindDamenBubenSolo ? kRankDame : kRankBube;
      if (RankOf(card) == rank) return SuitOf(card) == kKaro ? 2 : 3;
      // Cards outside the leading rank are split by card number, not by rank: card 24 grades 1,
      // card 25 grades 2.
      return card < 25 ? 1 : 2;
    }
    case kKindDameBubeKoenigSolo:
      switch (RankOf(card)) {
        case kRankBube:
          return 2;
        case kRankDame:
          return 3;
        case kRankKoenig:
          return 1;
        default:
          PlayBeep();
          return 0;
      }
    default:
      return 0;
  }
}

// Differs from TrumpGrade only for the normal kinds, where the Karo Dame drops from 3 to 2 and low
// Buben from 2 to 1. Other kinds get the same grade from both methods.
std::int16_t TrickEngine::TrumpGradeOfKind(std::int16_t card) {
  card &= 0xFF;
  if (!IsNormalGradeKind(image.gameKind.flags & kFourPlayerKindMask)) return TrumpGrade(card);
  if (sauAnnouncer != -1) {
    if (card == kKaroAce) return 3;
    if (supersauAnnouncer != -1 && card == SupersauCard()) return 3;
  }
  if (card == kHerzTen && IsHerzTenTrump(image.gameKind)) return 3;
  // The low Damen and Buben count one grade less for the kind's own ranking.
  if (RankOf(card) == kRankDame) return SuitOf(card) == kKaro ? 2 : 3;
  // The split is by card number: a Bube numbered 19 or less grades 1, one from 20 up grades 2.
  if (RankOf(card) == kRankBube) return card < 20 ? 1 : 2;
  return 1;
}

// --- The own side's trump strength.

bool TrickEngine::IsPartnerTrumpStrong() {
  // Tries the evidence from strongest to weakest: announcements of the team, then trump estimates
  // for its seats, then the mover's own trump holding. The first one that suffices returns true.
  const std::int16_t s = image.play.seatToMove;
  if (!IsSeat(s)) return false;
  const EngineSeatBlock& block = image.seats[s];
  std::int16_t team[3];
  GetTeamList(block.row[kRowOwnParty] != 0, team);
  for (std::int16_t seat : team) {
    if (!IsSeat(seat)) continue;
    std::int16_t level = -1;
    std::int16_t weight = -1;
    FindSeatAnnouncement(seat, level, weight);
    if (weight == -1) continue;
    if (weight != 10) return true;
    // An announcement of weight 10 counts only early in the hand. With 12 cards per hand the limit
    // is (12 + 4) / 3 = 5, so at least six tricks must be left; with 10 cards it is 4, so at least
    // five.
    if (CountTricksLeft() - (CardsPerHand() + 4) / 3 > 0) return true;
  }

  const std::int16_t own = block.row[kRowClassCounts + kTrumpClass];
  // j becomes the number of seats that may hold trumps, the mover by his real count and the others
  // by likelihood. Returning on zero below protects the divisions d / j further down.
  int j = own > 0 ? 1 : 0;
  for (std::int16_t x = 0; x < SeatCount() && x < kMaxSeats; ++x)
    if (x != s && VoidLikelihood(x, kTrumpClass) < kMayHold) ++j;
  if (j == 0) return false;

  const int m = CountOutstandingOfClass(kTrumpClass);
  const bool above5 = IsMoverStrengthAbove5();
  const bool above15 = IsMoverStrengthAbove15();
  if (above5 && m == 0 && own > 0) return true;
  const bool leads = s == image.trickLeader;
  int c = 2;
  // c is the margin a team seat must have over the average trump length. A sure top trump lowers
  // it from 2 to 1, except that a mover who doesn't lead, with his single trump against one
  // outstanding, gives up here.
  if (above15 && HoldsSureTopCard(kTrumpClass)) {
    if (!leads && own == 1 && m == 1) return false;
    c = 1;
  }

  const int d = own + m;
  // Example with 3 own and 9 outstanding trumps spread over 4 possible holders: 12 / 4 = 3, so a
  // team seat needs an estimate of 5, or 4 when c is 1. The division drops the remainder.
  for (std::int16_t seat : team)
    if (IsSeat(seat) && EstimatedClassCount(seat, kTrumpClass) >= d / j + c) return true;
  int sum = 0;
  for (std::int16_t x = 0; x < SeatCount() && x < kMaxSeats; ++x) sum += LikelyMaxClassCount(x, kTrumpClass);
  // Upper bounds are used as evidence only when they are tight, their sum staying below 1.2 times
  // the trumps left. With 10 trumps a sum of 11 qualifies and 12 does not. The margin is then 3
  // because a maximum says less than an estimate.
  if (sum < d * 1.2) {
    for (std::int16_t seat : team)
      if (IsSeat(seat) && LikelyMaxClassCount(seat, kTrumpClass) >= d / j + 3) return true;
  }

  if (!above5) return false;
  if (m == 1 && own > 1) {
    if (leads) return true;
    return above15 && HoldsSureTopCard(kTrumpClass);
  }
  if (GameFamily() == 2 && RunningKind() == kKindNormal && block.row[kRowOwnParty] != 0 &&
      image.play.firstTeam[0] != s) {
    // Counts the trumps the mover started with, held plus played. With 4 at the start and 2 left
    // the answer is yes only above strength 15; otherwise 3 must be left.
    if (own + image.playedByClass[s][kTrumpClass] < 4) return false;
    return above15 ? own > 1 : own > 2;
  }
  return false;
}

// --- Class risk.

bool TrickEngine::RateClassRisk(std::int16_t cardClass) {
  // Works in two passes. Void likelihoods of the seats still to play give a first answer, which is
  // final for movers not above strength 5; for the others, card counts and team knowledge can
  // still overturn it.
  const std::int16_t s = image.play.seatToMove;
  if (!IsSeat(s) || cardClass < 0 || cardClass > kTrumpClass) return false;
  const std::int16_t leader = image.trickLeader;
  const bool leads = s == leader;
  const bool teamsGiven = AreTeamsGiven();
  const bool above15 = IsMoverStrengthAbove15();

  bool risk = false;
  bool opponentSeen = false;
  int after = 0;
  if (cardClass == kTrumpClass) {
    // r is the void likelihood below which a seat counts as holding trumps. A trick worth more
    // than 10 points adds 8 and a special value adds 10, so it can reach 33 and more seats count
    // as a threat.
    int r = 15;
    if (!leads && !teamsGiven) {
      if (TrickPoints(false) > 10) r += 8;
      std::int16_t special = 0;
      if (TrickSpecialValue(special)) r += 10;
    }
    int certainlyVoid = 0;
    // The loop header also counts the seats still to play in after, which the card counts below
    // need. For a leading mover it runs round to himself and covers all other seats.
    for (std::int16_t x = NextSeat(s); x != leader && after < kMaxSeats; x = NextSeat(x), ++after)
      if (above15 && VoidLikelihood(x, kTrumpClass) == kCertainlyVoid) ++certainlyVoid;
    // With all but two seats certainly void, one of the two being the mover, the limit r is
    // dropped: any remaining seat that isn't certainly void counts.
    const bool lastTwo = SeatCount() - certainlyVoid == 2 && VoidLikelihood(s, kTrumpClass) != kCertainlyVoid;
    int i = 0;
    for (std::int16_t x = NextSeat(s); x != leader && i < kMaxSeats; x = NextSeat(x), ++i) {
      const bool opponent = IsPresumedOpponent(x);
      // A seat on neither list is treated as a threat in trumps, whereas the plain classes below
      // look at presumed opponents alone.
      if (!opponent && IsPresumedPartner(x)) continue;
      const std::int16_t v = VoidLikelihood(x, kTrumpClass);
      if (lastTwo ? v < kCertainlyVoid : v < r) {
        risk = true;
        opponentSeen = opponentSeen || opponent;
      }
    }
  } else {
    risk = true;
    for (std::int16_t x = NextSeat(s); x != leader && after < kMaxSeats; x = NextSeat(x), ++after) {
      if (!IsPresumedOpponent(x)) continue;
      opponentSeen = true;
      // For a plain class the result stays true only if every presumed opponent still to play is
      // likely to follow; a single one with void likelihood 15 or more clears it.
      if (VoidLikelihood(x, cardClass) >= 15) risk = false;
    }
    risk = risk && opponentSeen;
  }
  if (!risk) return false;
  if (!IsMoverStrengthAbove5()) return true;

  const int n = CountOutstandingOfClass(cardClass);
  if (n < 1) return false;
  const int r = after;
  const bool plain = cardClass != kTrumpClass;
  if (plain || GameFamily() == 1 || image.seats[s].row[kRowOwnParty] != 0) {
    if (GameFamily() != 0) {
      // Since n is at least 1 here, this is a lead against a single outstanding card. It stays
      // true only above strength 15, with two or more trumps and a sure top trump in hand.
      if (leads && n <= 1) {
        if (above15 && n == 1 && image.seats[s].row[kRowClassCounts + kTrumpClass] > 1)
          return HoldsSureTopCard(kTrumpClass);
        return false;
      }
      // With as many seats still to play as cards outstanding, or more, the class is not expected
      // to go round: three seats and three cards already give false.
      if (plain && r >= n) return false;
    } else {
      const std::int32_t kind = image.gameKind.flags & kSkatKindMask;
      if (kind == kSkatGrand || kind == kSkatRamsch) {
        const auto declarer = static_cast<std::int16_t>(image.declarerSeat);
        const bool declarerShort =
            !IsSeat(declarer) || image.seats[declarer].row[kRowClassCounts + cardClass] < 2;
        if (!(leads && !plain) && (s == declarer || declarerShort)) {
          const std::int16_t partner = positionAnalysis.partners[0];
          // If the partner can't hold the class, two or more outstanding cards settle the answer
          // as true; otherwise the cards are weighed against the seats still to play.
          if (partner == -1 || MayHoldClass(partner, cardClass)) {
            if (r >= n) return false;
          } else if (n > 1) {
            return true;
          }
        }
      } else {
        if (plain && r == n) {
          // Own trumps must exceed half the outstanding ones, rounded up. With 5 out the half is
          // 3, so 3 own trumps return true, while 4 pass on to the next test, which returns false
          // because r equals n.
          const int trumpsOut = CountOutstandingOfClass(kTrumpClass);
          if (image.seats[s].row[kRowClassCounts + kTrumpClass] - (trumpsOut + 1) / 2 <= 0) return true;
        }
        if (r >= n) return false;
      }
    }
  }

  if (AreTeamsKnown()) {
    if (!opponentSeen) return false;
    int total = 0;
    int remaining = 0;
    for (std::int16_t opponent : positionAnalysis.opponents) {
      if (!IsSeat(opponent) || HasPlayedInTrick(opponent)) continue;
      ++remaining;
      // The sum equals remaining only if every opponent still to play is estimated to have none of
      // the class. One holder among two gives 1 - 1 = 0 against 2, hence true; no opponent left
      // gives 0 against 0, hence false.
      total += EstimatedClassCount(opponent, cardClass) == 0 ? 1 : -1;
    }
    return total != remaining;
  }
  return risk;
}

// --- Trump leads.

bool TrickEngine::IsTrumpLeadWorthwhile(bool flag, std::int16_t cardClass) {
  if (cardClass != kTrumpClass) return false;
  const std::int16_t s = image.play.seatToMove;
  if (!IsSeat(s)) return false;
  const EngineSeatBlock& block = image.seats[s];
  const std::int16_t partner = positionAnalysis.partners[0];
  const bool above5 = IsMoverStrengthAbove5();
  std::int16_t r = block.row[kRowTrumpAnalysis];
  // A listed partner is brought in only in the later part of the hand: with 12 cards 12 / 2 = 6,
  // so from trick 7 on.
  if (above5 && IsSeat(partner) && CardsPerHand() / 2 < image.play.trickNumber) {
    std::int16_t partnerSure = 0;
    CountSureTrumps(s, partner, r, partnerSure);
  }
  const int listed = positionAnalysis.opponentCount;
  if (r > 0) {
    const int o = CountOutstandingOfClass(kTrumpClass);
    if (r > o) return true;
    if (listed > 0 && GameFamily() == 0 && s == image.declarerSeat &&
        (VoidLikelihood(PreviousSeat(s), kTrumpClass) == kCertainlyVoid ||
         VoidLikelihood(NextSeat(s), kTrumpClass) == kCertainlyVoid) &&
        r < o)
      return false;
    // i counts the other seats that may hold trumps, q the listed opponents among them. When both
    // agree no partner or unknown seat shares the trumps, and the final comparison uses thresholds
    // 10 higher.
    int i = 0;
    for (std::int16_t x = 0; x < SeatCount() && x < kMaxSeats; ++x)
      if (x != s && VoidLikelihood(x, kTrumpClass) < kMayHold) ++i;
    int q = 0;
    for (std::int16_t opponent : positionAnalysis.opponents)
      if (IsSeat(opponent) && VoidLikelihood(opponent, kTrumpClass) < kMayHold) ++q;
    const std::int16_t own = block.row[kRowClassCounts + kTrumpClass];
    int f;
    switch (i) {
      case 1:
        if (q > 0 && ((AreTeamsGiven() && s != image.declarerSeat) || q == 1) && o != r) {
          f = 0;
        } else if (q > 0 && r < o && own != r) {
          f = 0;
        } else {
          f = 100;
        }
        break;
      case 2:
        f = static_cast<int>(SplitProbability3(static_cast<std::int16_t>(o), r));
        break;
      case 3:
        f = static_cast<int>(SplitProbability2(static_cast<std::int16_t>(o), r));
        break;
      // Reached with no other possible holder or with more than three; both score the full 100 and
      // pass every threshold.
      default:
        f = 100;
    }
    if (r > 1 && block.row[kRowTrumpAnalysis + 2] >= r + 2) f += 15;
    return i == q ? MoverAbove(static_cast<float>(f), 65, 70, 70, 75)
                  : MoverAbove(static_cast<float>(f), 55, 60, 60, 65);
  }
  if (flag && above5 && listed > 0) {
    int p = 0;
    for (std::int16_t mate : positionAnalysis.partners) {
      if (!IsSeat(mate)) continue;
      const int estimated = EstimatedClassCount(mate, kTrumpClass);
      const int low = LikelyMinClassCount(mate, kTrumpClass);
      // Takes the lower bound plus a third of the span: between 1 and 7 trumps that is 1 + 6 / 3 =
      // 3. The larger of this and the estimate counts, and p keeps the longest partner.
      const int likely = low + (LikelyMaxClassCount(mate, kTrumpClass) - low) / 3;
      p = std::max(p, std::max(estimated, likely));
    }
    // Compares the partner's length with the average of the opponents. With 8 outstanding, p = 3
    // and two opponents, 5 / 2 = 2 is below 3 and the lead pays. The test listed > 0 above keeps
    // the divisor from being zero.
    return (CountOutstandingOfClass(kTrumpClass) - p) / listed < p;
  }
  return false;
}

// --- Sure winners.

std::int16_t TrickEngine::CountSureWinners(std::int16_t seat, std::int16_t cardClass) {
  if (!IsSeat(seat) || cardClass < 0 || cardClass > kTrumpClass) return 0;
  const EngineSeatBlock& block = image.seats[seat];
  // Number of higher outstanding cards a winner may tolerate; a negative rank is raised to 0,
  // which demands that none is out.
  const int f = std::max<int>(positionAnalysis.partnerCardRank, 0);
  const bool trumps = cardClass == kTrumpClass;
  const bool herzTenRisk = SecondHerzTenBeatsFirst() && PositionInTrick(seat) != 4 &&
                           IsHerzTenTrump(image.gameKind) &&
                           PlayedCopies(kHerzTen) + HeldCopies(seat, kHerzTen) < 2;
  const std::int16_t partner = positionAnalysis.partners[0];
  const std::int16_t first = ClassStartInHand(seat, cardClass);
  const std::int16_t n = block.row[kRowClassCounts + cardClass];
  int winners = 0;
  // Goes from the highest card of the class downwards and ends at the first card that can't be
  // counted, so the result is an unbroken run from the top. It relies on the hand being sorted by
  // class and strength.
  for (int i = n - 1; i >= 0; --i) {
    if (first + i < 0 || first + i >= kHandPlaces) break;
    const std::int16_t card = block.hand[first + i];
    const bool herzTenCase = trumps && card == kHerzTen && herzTenRisk;
    // A Herz 10 that its twin could still beat is not accepted on the count of higher cards,
    // because the twin is not higher; it has to pass the opponent check below.
    if (!herzTenCase && CountHigherOutstanding(seat, card) <= f) {
      ++winners;
      continue;
    }
    if (positionAnalysis.opponentCount == 0 || positionAnalysis.opponents[0] == -1 ||
        seat == image.declarerSeat)
      break;
    bool stopped = false;
    for (std::int16_t opponent : positionAnalysis.opponents) {
      if (!IsSeat(opponent)) continue;
      const std::int16_t most = LikelyMaxClassCount(opponent, cardClass);
      // An unknown maximum stops the count, while a maximum of 0 means that opponent can't
      // interfere in this class.
      if (most == -1) {
        stopped = true;
        break;
      }
      if (most == 0) continue;
      const std::int16_t highest = HighestOutstandingCard(opponent, cardClass);
      if (trumps) {
        // In trumps an equal card of an opponent also stops the run; in a plain class only a
        // higher card number does.
        if ((IsCard(highest) && BeatsOrEquals(highest, card)) || (herzTenCase && highest == kHerzTen)) {
          stopped = true;
          break;
        }
      } else if (highest > card) {
        stopped = true;
        break;
      }
    }
    if (stopped) break;
    // Opponents without a better card are not enough: the first partner must possibly hold the
    // class, or, with no partner listed, the teams must be known.
    const bool counts = partner == -1 ? AreTeamsKnown() : LikelyMaxClassCount(partner, cardClass) >= 1;
    if (!counts) break;
    ++winners;
  }
  // Sau and Supersau cards are added only when the walk found nothing, so a card already counted
  // there can't be counted twice.
  if (winners == 0) {
    if (supersauAnnouncer == seat) winners += HeldCopies(seat, SupersauCard());
    if (sauAnnouncer == seat && (supersauAnnouncer == -1 || supersauAnnouncer == seat))
      winners += HeldCopies(seat, kKaroAce);
  }
  return static_cast<std::int16_t>(winners);
}

// --- High trumps.

bool TrickEngine::HasMoreHighTrumps(std::int16_t seat) {
  // Counts the grade 3 trumps in all hands and compares the seat's number with a third of the
  // rest. Strength below 6, given teams or fewer than two such trumps mean no.
  if (!IsSeat(seat) || image.seats[seat].row[kRowStrength] < 6 || AreTeamsGiven()) return false;
  int own = 0;
  int others = 0;
  for (std::int16_t x = 0; x < SeatCount() && x < kMaxSeats; ++x) {
    for (std::uint8_t place : image.seats[x].hand) {
      if (!IsCard(place) || !IsTrump(place) || TrumpGrade(place) != 3) continue;
      (x == seat ? own : others) += 1;
    }
  }
  if (own <= 1) return false;
  // A careful mover needs more than the share, others need only reach it. With 6 elsewhere the
  // share is 2, so 2 own high trumps satisfy the others but not the careful one.
  return IsMoverCareful() ? others / 3 < own : own >= others / 3;
}
