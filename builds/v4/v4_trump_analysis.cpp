// The V4 weighing of trumps and risk: the trump analysis of a seat, the risk of a class for the seat to
// move, whether the trumps still out will fall, and the quality class of a two-rank solo hand.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>

#include "builds/v4/v4_rules.h"
#include "engine/strategy_support.h"
#include "engine/void_likelihood.h"

using namespace strategy;

namespace {

// Copies a two-bit-per-suit mask holds of the suit.
int MaskCopies(int mask, int suit) { return std::popcount(static_cast<unsigned>((mask >> (2 * suit)) & 3)); }

// Kinds with a trump suit below the rank trumps, in the four-player families.
bool HasTrumpSuitKind(std::int32_t kind) {
  // AnalyseTrumps asks this only outside family 0, with the flags already cut down to the
  // four-player kind. A kind missing here gets no walk over the trump suit's own cards, so its
  // estimate rests on the Herz 10s and the rank trumps alone.
  switch (kind) {
    case kKindNormal:
    case kKindPureSuitSolo:
    case kKindSuitSolo:
    case kKindSuitBubenSolo:
    case kKindSuitDamenSolo:
    case kKindHochzeit:
    case kKindSie:
      return true;
    default:
      return false;
  }
}

// The seat's rank mask word (a kMask... index) for a rank index of the trump rank list.
int MaskWordOfRank(std::int16_t rank) {
  // Ranks other than these three give -1, and the walk over the rank trumps then skips them
  // instead of reading a wrong mask word.
  switch (rank) {
    case kRankBube:
      return kMaskBube;
    case kRankDame:
      return kMaskDame;
    case kRankKoenig:
      return kMaskKoenig;
    default:
      return -1;
  }
}

// A split probability as a whole percentage: the nearest whole number.
int Percent(float p) { return static_cast<int>(std::lround(p)); }

}  // namespace

// --- Trump analysis.

void V4Rules::AnalyseTrumps(EngineCore& e, std::int16_t seat, std::int16_t& sureOut, std::int16_t& expectedOut,
                            std::int16_t& countOut, std::int16_t& drawOut) {
  // The results are cleared first, so a number that is no seat leaves them all at zero. After that
  // the method counts the trumps still out, finds the rounds needed to draw them, and walks the
  // seat's trumps from the highest down to tell sure winners from expected ones.
  sureOut = expectedOut = countOut = drawOut = 0;
  if (!e.IsSeat(seat)) return;
  const EngineSeatBlock& block = e.image.seats[seat];
  const std::int16_t code = block.row[kRowStrength];
  const GameKindRecord kind = e.image.gameKind;
  const int count = e.CountTrumpsForKind(block, 0, kind.flags);
  const int classSize = e.ClassSize(kTrumpClass, kind.trumpSuit, kind.flags);
  // Trumps neither played nor held by the seat. With a class of 26, 8 played and 7 held, 11 are
  // out; the floor of zero keeps a miscount from turning negative.
  int out = std::max(classSize - e.CountPlayedTrumps() - count, 0);
  countOut = static_cast<std::int16_t>(count);
  if (out == 0 && count == 0) return;
  // A partner who has announced is credited with two of the trumps out, so 11 become 9. With five
  // or fewer out, or with the teams given, nothing is taken off.
  if (out > 5 && e.IsMoverStrengthAbove15() && !e.AreTeamsGiven() && e.PartnerAnnouncement(seat) != -1) out -= 2;

  // The rounds needed to draw the trumps out against the seat.
  int draw = out / 3;
  // A trump class below eight cards per mask bit, 16 with two bits per suit, is measured against
  // limits 8 to 10 points lower, so a less certain split already ends the search.
  const bool small = classSize < 8 * e.MaskBitsPerSuit();
  // The search starts at an even split over three seats and adds a round until the split is likely
  // enough for the seat's strength. With 7 out it tries 2, 3 and so on; if no split up to 7
  // passes, draw ends at 8. One or two trumps out give a start of 0, which becomes 1 without
  // asking for a probability.
  while (draw <= out) {
    if (draw == 0) {
      if (out != 0) draw = 1;
      break;
    }
    const float p = e.SplitProbability2(static_cast<std::int16_t>(out), static_cast<std::int16_t>(draw));
    const bool passes = small ? e.IsAboveStrengthThreshold(code, p, 62, 67, 70, 75)
                              : e.IsAboveStrengthThreshold(code, p, 70, 75, 80, 85);
    if (passes) break;
    ++draw;
  }

  int sure = 0;
  int expected = 0;
  int counted = 0;
  if (out == 0) {
    sure = count;
  } else {
    // Set once a trump above the next ones is neither held nor seen. From then on held trumps
    // still raise expected but no longer sure. The variable counted holds how many of the seat's
    // trumps the walk has passed.
    bool broken = false;
    const bool twoCopies = e.HasTwoCopies();
    const int copies = twoCopies ? 2 : 1;
    const std::int16_t ownParty = block.row[kRowOwnParty];
    auto otherParty = [&](std::int16_t announcer) {
      return e.IsSeat(announcer) && e.image.seats[announcer].row[kRowOwnParty] != ownParty;
    };
    const bool suitField = kind.trumpSuit >= kKaro && kind.trumpSuit <= kKreuz;
    // The other party's announced Sau and Supersau: a trump above the seat's that is not yet seen.
    if (suitField && otherParty(e.sauAnnouncer) && e.PlayedCopies(CardOf(kind.trumpSuit, kRankAce)) == 1) {
      // The walk starts already broken here, so no trump of the seat can raise sure, and expected
      // begins at -1, or at -2 when the Supersau counts as well.
      broken = true;
      --expected;
      if (otherParty(e.supersauAnnouncer) && e.PlayedCopies(e.SupersauCard()) == 1) --expected;
    }
    // The Herz 10s.
    if (e.IsHerzTenTrump(kind) && e.GameFamily() != 0) {
      // The bits 0x04 and 0x08 are the two Herz copies in the two-bit-per-suit mask.
      const int tens = block.row[kRowRankMasks + kMaskTen];
      const int played = e.image.playedMasks[kRankTen];
      int test = 0x04;
      for (int bit : {0x04, 0x08}) {
        if ((tens & bit) != 0) {
          if (!broken) ++sure;
          ++expected;
          ++counted;
        } else if ((played & test) == 0) {
          broken = true;
          test = 0x08;
          // Which result an unseen Herz 10 lowers depends on the rule. With one held and none
          // played, sure and expected both stand at 1; if the second beats the first, sure drops
          // to 0, otherwise expected does.
          if (e.SecondHerzTenBeatsFirst()) {
            --sure;
          } else {
            --expected;
          }
        }
      }
    }
    // The rank trumps, in their trump order, each from Kreuz down to Karo.
    std::int16_t ranks[kTrumpRankListSize];
    std::int16_t rankCount = 0;
    e.TrumpRankList(kind.flags, ranks, rankCount);
    // Both loops stop once as many held trumps are counted as there are rounds to draw. A pair
    // adds two at once, so counted can end one above draw.
    for (int r = 0; r < rankCount && counted < draw; ++r) {
      const int word = MaskWordOfRank(ranks[r]);
      if (word < 0) continue;
      const int held = block.row[kRowRankMasks + word];
      int playedMask = e.image.playedMasks[ranks[r]];
      // Without this bit a seat with one Kreuz Dame would take the branch for an unseen twin
      // below, which breaks the run of sure trumps although the twin is on its own side.
      if (ranks[r] == kRankDame && !e.AreTeamsGiven() && MaskCopies(held, kKreuz) > 0 &&
          MaskCopies(playedMask, kKreuz) == 0)
        playedMask |= 1 << (2 * kKreuz);  // the partner's Kreuz Dame counts as seen
      for (int suit = kKreuz; suit >= kKaro && counted < draw; --suit) {
        const int own = MaskCopies(held, suit);
        const int played = MaskCopies(playedMask, suit);
        if (own == 1) {
          if (!broken) ++sure;
          ++expected;
          ++counted;
          // The twin is still out and can contest this card. For the first sure trump, or after a
          // break, expected loses the one just added; from the second sure trump on it keeps it.
          // Either way the run ends here.
          if (twoCopies && played == 0) {
            if (sure < 2 || broken) --expected;
            broken = true;
          }
        } else if (own >= 2) {
          if (!broken) sure += 2;
          expected += 2;
          counted += 2;
        } else if (played < copies) {
          // The seat lacks this trump and a copy is still out. With two copies expected falls by 2
          // when none is seen and by 1 when one is; with a single copy it falls by 1.
          broken = true;
          expected += played + (twoCopies ? 0 : 1) - 2;
        }
      }
    }
    // The trump suit's own cards from the As down.
    const std::int32_t flags = kind.flags;
    const bool suitKind = e.GameFamily() == 0 ? (flags & kSkatKindMask) == kSkatSuitGame
                                              : HasTrumpSuitKind(flags & kFourPlayerKindMask);
    if (suitKind && suitField) {
      static constexpr std::int16_t kDown[] = {kRankAce,  kRankTen,  kRankKoenig, kRankDame,
                                               kRankBube, kRankNine, kRankEight,  kRankSeven};
      for (std::int16_t rank : kDown) {
        // Unlike the walk over the rank trumps, this one goes on while counted equals draw, so it
        // may take in one trump more.
        if (counted > draw) break;
        const std::int16_t card = CardOf(kind.trumpSuit, rank);
        // Ranks that are trumps of their own, and a Herz 10 that is the top trump, were counted
        // above and would otherwise count twice.
        if (e.IsRankInList(card, ranks) || (card == kHerzTen && e.IsHerzTenTrump(kind))) continue;
        // The As is exempt from the comparison, so it stays in whatever its code; other ranks
        // below the deck's lowest are passed over.
        if (rank != kRankAce && rank < e.LowestRankCode()) continue;
        const int own = e.HeldCopies(seat, card);
        const int played = e.PlayedCopies(card);
        // The copies are taken in the order held, played, still out. With one held and one played,
        // the second copy changes nothing; with one held and none played, it counts as out and
        // breaks the run.
        for (int k = 0; k < copies && counted <= draw; ++k) {
          if (k < own) {
            ++expected;
            ++counted;
            if (!broken) ++sure;
          } else if (k >= own + played) {
            if (sure < 2 || broken) --expected;
            broken = true;
          }
        }
      }
    }
  }

  if (sure < draw) {
    // When both estimates fall well short of the rounds needed, part of the gap is added back, by
    // an amount that depends on the strength code. With sure and expected at 3, draw at 7 and the
    // teams not given, codes of remainder 1 or 2 by five get 4 / 2 + 3 = 5, the others 4 / 3 + 3 =
    // 4.
    if (sure > 2 && draw - sure > 1 && draw - expected > 1) {
      const int diff = draw - sure;
      const bool fixed = e.AreTeamsGiven();
      const int base = diff / (fixed ? 4 : 3) + expected;
      if (expected == sure) {
        switch (code % 5) {
          case 1:
            expected = diff / 2 + expected;
            break;
          case 2:
            expected = diff / (fixed ? 3 : 2) + expected;
            break;
          default:
            expected = base;
            break;
        }
      } else if (sure == expected + 1) {
        expected = base;
      }
    }
    // Expected never ends below sure. If the walk stopped before the seat's last trump, those
    // beyond the drawing rounds are added: 9 held, 4 rounds and 3 expected give 3 + 5 = 8.
    expected = std::max(expected, sure);
    if (counted < count) expected += count - draw;
  } else {
    // The sure trumps alone last for all drawing rounds, so each trump held is expected to win.
    expected = count;
  }
  sureOut = static_cast<std::int16_t>(sure);
  expectedOut = static_cast<std::int16_t>(expected);
  drawOut = static_cast<std::int16_t>(draw);
}

// --- Class risk.

bool V4Rules::RateClassRisk(TrickEngine& e, std::int16_t cardClass) {
  // A coarse answer comes first, from the void likelihoods of the seats still to play. A mover of
  // low strength stops there; a stronger one refines it with the cards out, the party and, once
  // the teams are known, the opponents' estimated counts.
  const std::int16_t s = e.image.play.seatToMove;
  if (!e.IsSeat(s) || cardClass < 0 || cardClass > kTrumpClass) return false;
  const std::int16_t leader = e.image.trickLeader;
  const bool leads = s == leader;
  const bool teamsGiven = e.AreTeamsGiven();

  bool flag = false;
  bool opponentToPlay = false;
  if (cardClass == kTrumpClass) {
    // A later seat counts while its likelihood lies within this distance of zero. A trick above 10
    // points or of special value widens it from 15 to as much as 33, so more seats count.
    int t = 15;
    if (!leads && !teamsGiven) {
      if (e.TrickPoints(false) > 10) t += 8;
      std::int16_t value = 0;
      if (e.TrickSpecialValue(value)) t += 10;
    }
    int i = 0;
    // Walks the seats that play after the mover, up to the leader; if the mover leads, that is
    // everyone else. The counter ends the loop should the leader's number never come up.
    for (std::int16_t x = e.NextSeat(s); x != leader && i < kMaxSeats; x = e.NextSeat(x), ++i) {
      const bool opponent = e.IsPresumedOpponent(x);
      opponentToPlay = opponentToPlay || opponent;
      if (!opponent && e.IsPresumedPartner(x)) continue;
      if (std::abs(e.VoidLikelihood(x, kTrumpClass)) < t) flag = true;
    }
  } else {
    // The plain classes work the other way round: one opponent at 15 or more is enough to cancel
    // the answer, while for trumps one seat within the limit is enough to give it.
    flag = true;
    int i = 0;
    for (std::int16_t x = e.NextSeat(s); x != leader && i < kMaxSeats; x = e.NextSeat(x), ++i) {
      if (!e.IsPresumedOpponent(x)) continue;
      opponentToPlay = true;
      if (std::abs(e.VoidLikelihood(x, cardClass)) >= 15) flag = false;
    }
    flag = flag && opponentToPlay;
  }
  if (!flag) return false;
  if (!e.IsMoverStrengthAbove5()) return true;

  const int out = e.CountOutstandingOfClass(cardClass);
  if (out < 1) return false;
  const int behind = e.SeatCount() - e.PositionInTrick(s);
  const bool plain = cardClass != kTrumpClass;
  const bool ownSide = plain || e.GameFamily() == 1 || e.image.seats[s].row[kRowOwnParty] != 0;
  if (ownSide) {
    if (e.GameFamily() != 0) {
      if (behind >= out) return false;
    } else {
      const std::int32_t kind = e.image.gameKind.flags & kSkatKindMask;
      if (kind == kSkatGrand || kind == kSkatRamsch) {
        const auto declarer = static_cast<std::int16_t>(e.image.declarerSeat);
        // Without a valid declarer seat the declarer counts as short, so the partner checks below
        // still apply.
        const bool declarerShort = !e.IsSeat(declarer) || e.EstimatedClassCount(declarer, cardClass) < 2;
        if ((!leads || plain) && (s == declarer || declarerShort)) {
          const std::int16_t partner = e.positionAnalysis.partners[0];
          if (partner == -1) {
            if (behind >= out) return false;
          } else if (!e.MayHoldClass(partner, cardClass)) {
            if (out >= 2) return true;
          } else if (behind >= out) {
            return false;
          }
        }
      } else {
        if (plain && behind == out) {
          const int trumpsOut = e.CountOutstandingOfClass(kTrumpClass);
          // As many cards are out as behind counts. With 5 trumps out the limit is (5 + 1) / 2 =
          // 3: a mover with three trumps or fewer answers true, one with four falls through to
          // false.
          if (e.image.seats[s].row[kRowClassCounts + kTrumpClass] <= (trumpsOut + 1) / 2) return true;
        }
        if (behind >= out) return false;
      }
    }
  }
  if (e.AreTeamsKnown()) {
    if (!opponentToPlay) return false;
    // Once the teams are known, opponents who have already played to the trick no longer matter;
    // one other with a nonzero estimate settles the answer.
    for (std::int16_t opponent : e.positionAnalysis.opponents) {
      if (!e.IsSeat(opponent) || e.HasPlayedInTrick(opponent)) continue;
      if (e.EstimatedClassCount(opponent, cardClass) != 0) return true;
    }
    return false;
  }
  if (!ownSide && behind >= out) return false;
  return flag;
}

// --- Whether the trumps out will fall.

bool V4Rules::TrumpSplitFavourable(TrickEngine& e, bool flag, std::int16_t cardClass) {
  // The seat's own sure trumps decide if there are any. Otherwise, and only with the flag set and
  // a mover of sufficient strength, the length estimated for a mate does.
  if (cardClass != kTrumpClass) return false;
  const std::int16_t s = e.image.play.seatToMove;
  if (!e.IsSeat(s)) return false;
  const EngineSeatBlock& block = e.image.seats[s];
  const PositionAnalysis& analysis = e.positionAnalysis;
  const std::int16_t partner = analysis.partners[0];
  const bool above5 = e.IsMoverStrengthAbove5();
  std::int16_t sure = block.row[kRowTrumpAnalysis];
  // In the second half of the hand, from trick 7 with twelve cards, the partner is weighed in: the
  // call may change sure through its reference, and its spare count is dropped.
  if (above5 && e.IsSeat(partner) && e.image.play.trickNumber > e.CardsPerHand() / 2) {
    std::int16_t spare = 0;
    e.CountSureTrumps(s, partner, sure, spare);
  }
  const int opponents = analysis.opponentCount;
  if (sure > 0) {
    const int out = e.CountOutstandingOfClass(kTrumpClass);
    if (out < sure) return true;
    if (opponents <= 0) return false;
    int holders = 0;
    for (std::int16_t x = 0; x < e.SeatCount() && x < kMaxSeats; ++x)
      if (x != s && e.VoidLikelihood(x, kTrumpClass) < kMayHold) ++holders;
    int opp = 0;
    for (std::int16_t opponent : analysis.opponents)
      if (e.IsSeat(opponent) && e.VoidLikelihood(opponent, kTrumpClass) < kMayHold) ++opp;
    int g;
    switch (holders) {
      case 1:
        // All trumps out sit in one hand. Fewer than sure has already returned true, so against an
        // opponent they fall only when their number equals sure.
        g = opp > 0 && out != sure ? 0 : 100;
        break;
      case 2:
        g = Percent(e.SplitProbability3(static_cast<std::int16_t>(out), sure));
        break;
      case 3:
        g = Percent(e.SplitProbability2(static_cast<std::int16_t>(out), sure));
        break;
      default:
        g = 100;
    }
    // Trump length beyond the sure ones adds 15, so with sure at 3 and the stored word at 5 a
    // chance of 55 becomes 70.
    if (sure > 1 && block.row[kRowTrumpAnalysis + 2] >= sure + 2) g += 15;
    // The limits are ten points lower when at least one opponent is taken to hold no trump.
    return opp == opponents ? e.MoverAbove(static_cast<float>(g), 65, 70, 70, 75)
                            : e.MoverAbove(static_cast<float>(g), 55, 60, 60, 65);
  }
  if (flag && above5 && opponents > 0) {
    int m = 0;
    for (std::int16_t mate : analysis.partners) {
      if (!e.IsSeat(mate)) continue;
      const int estimated = e.EstimatedClassCount(mate, kTrumpClass);
      const int low = e.LikelyMinClassCount(mate, kTrumpClass);
      // A third of the way from the likely minimum to the maximum: 2 and 8 give 4. It is used only
      // when the plain estimate does not already raise m.
      const int likely = low + (e.LikelyMaxClassCount(mate, kTrumpClass) - low) / 3;
      if (estimated > m) {
        m = estimated;
      } else if (likely > m) {
        m = likely;
      }
    }
    // The trumps not with the mate are spread over the opponents. With 9 out, 4 with the mate and
    // two opponents, 5 / 2 = 2 is below 4, so the answer is true; without a mate holding trumps it
    // is false.
    return (e.CountOutstandingOfClass(kTrumpClass) - m) / opponents < m;
  }
  return false;
}

// --- Two-rank solos.

std::int16_t V4Rules::RateTwoRankSolo(EngineRoot& e, std::int16_t upperMask, std::int16_t upperCount,
                                      std::int16_t lowerMask, std::int16_t lowerCount, EngineSeatBlock& block,
                                      const GameKindRecord& kind, bool quick, std::int16_t seat) {
  // Each mask byte has two bits per suit, Karo lowest and Kreuz in 0xC0. The value g counts the
  // lower rank's cards in the two highest suits.
  const int m1 = upperMask & 0xFF;
  const int m2 = lowerMask & 0xFF;
  const int n1 = upperCount;
  const int g = std::popcount(static_cast<unsigned>(m2 & 0xF0));
  // This rewrites the seat's block for the kind being tried, even if the hand is then rejected. It
  // has to come before the class estimates and the ace test, which read the block.
  e.SortAndCountHand(block, kHandPlaces, kind.trumpSuit, kind.flags, seat);
  auto all = [&](int bits) { return (m1 & bits) == bits; };
  const bool a = !all(0x50);
  // The patterns on the upper rank: f2 is both Pik and one Kreuz, f3 both Kreuz and one Pik, f4
  // both Pik and both Herz, m both Kreuz.
  const bool f2 = all(0x70);
  const bool f3 = all(0xD0);
  const bool f4 = all(0x3C);
  const bool m = all(0xC0);
  const bool l = g < 1;
  const bool disclosed = e.SeatHasLead(seat);
  // The playing-style column: 0 light, 1 normal, 2 careful, 3 very careful.
  const int column = ((block.row[kRowStrength] - 1) % 5 + 5) % 5;
  // The classes run from 8, given for eleven or twelve cards of the two ranks, to 32 for the
  // thinnest holdings; 0 means the solo is not worth playing.
  std::int16_t q = 0;
  switch (n1 + lowerCount) {
    case 6:
      q = disclosed && all(0xF0) && (column == 1 || column == 2 || (m1 & 0x04) != 0) ? 32 : 0;
      break;
    case 7:
      switch (n1) {
        case 4:
          q = disclosed && (m1 & 0xC0) != 0 && (m1 & 0x03) == 0 && (m2 & 0xC0) != 0 ? 32 : 0;
          break;
        case 5:
          q = f3 && (m2 & 0xF0) != 0 ? 24 : 0;
          break;
        case 6:
          q = m ? 24 : 0;
          break;
        case 7:
          q = (m1 & 0x40) != 0 ? 24 : 0;
          break;
        default:
          break;
      }
      break;
    case 8:
      switch (n1) {
        case 4:
          q = g > 1 ? (f2 ? 32 : f3 ? 24 : 0) : 0;
          break;
        case 5:
          if (f2 && !l) {
            q = 32;
          } else if (f3 && !l) {
            q = 24;
          } else if ((f4 && g >= 2) || (!a && (m1 & 0x0C) != 0)) {
            q = 32;
          }
          break;
        case 6:
          q = f2 ? 32 : f3 ? 24 : l ? 0 : 32;
          break;
        case 7:
        case 8:
          q = 16;
          break;
        default:
          break;
      }
      break;
    case 9: {
      const bool b = (m1 & 0x34) == 0x34;
      const bool r = g < 3;
      switch (n1) {
        case 3:
          q = f3 || (m && !r) ? 24 : !r && ((m1 & 0x40) != 0 || b) ? 32 : 0;
          break;
        case 4:
          q = (f2 && !r) || f3 ? 24 : !r && ((m1 & 0x40) != 0 || b) ? 32 : 0;
          break;
        case 5:
          q = f2 && !l ? 32 : f3 && !l ? 24 : f4 ? 32 : 0;
          break;
        case 6:
          q = a ? 32 : 24;
          break;
        case 7:
        case 8:
        case 9:
          q = 16;
          break;
        default:
          break;
      }
      break;
    }
    case 10:
      return 16;
    case 11:
    case 12:
      return 8;
    default:
      return 0;  // five or fewer cards of the two ranks, or more than twelve
  }
  // A quick rating trusts the pattern alone. A pattern that gave 0 still goes on to the estimate,
  // which can yet rescue a hand that has the lead.
  if (quick && q != 0) return q;
  TrickEstimate total;
  e.SumClassEstimates(total, block);
  int o;
  // With the lead the probable side tricks count, without it just the sure ones, and then a
  // pattern of 0 is final.
  if (disclosed) {
    o = total.probable;
  } else {
    if (q == 0) return 0;
    o = total.sure;
  }
  // The bits 0x55 take one copy per suit, so a hand without a pattern needs aces in at least three
  // suits to go on.
  if (q == 0 && std::popcount(static_cast<unsigned>(block.row[kRowRankMasks + kMaskAce] & 0x55)) <= 2) return 0;
  // Cards that are neither of the two ranks nor counted as side tricks. With 12 cards, 5 upper, 3
  // lower and 2 tricks, 2 losers remain and the class stays as it is; one more steps it by -1, and
  // at four a class of 16 becomes 32.
  const int losers = e.CardsPerHand() - n1 - lowerCount - o;
  if (losers <= 1) return e.StepQualityClass(q, 1);
  switch (losers) {
    case 2:
      return q;
    case 3:
      return e.StepQualityClass(q, -1);
    case 4:
      return q == 8 || q == 16 ? 32 : 0;
    default:
      return 0;
  }
}
