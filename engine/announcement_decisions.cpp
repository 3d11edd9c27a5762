// Whether a computer seat makes a Doppelkopf announcement, which level, and at which moment: the entry
// point picks a decider by game kind, party and playing style; the deciders weigh the seat's trumps, its
// Damen and Herz 10s, the points taken, the hand rating and the situation estimate; the final step checks
// the deadline and, for a seat that waits for its moment, steps a level down or keeps it for later.
#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/engine_core.h"
#include "frame/ticks.h"

namespace {

// The levels are ordered numbers and the code counts with them: level - 1 is the next lower one, t
// + 1 the next higher, and -1 stands for no level. Kontra and Re are the base levels of the two
// parties; from keine 90 up both parties share the same numbers.
constexpr std::int16_t kKontraLevel = 0;
constexpr std::int16_t kReLevel = 1;
constexpr std::int16_t kKeine90Level = 2;
constexpr std::int16_t kKeine60Level = 3;
constexpr std::int16_t kKeine30Level = 4;
constexpr std::int16_t kSchwarzLevel = 5;
// AnnouncementConvention codes read here.
constexpr std::int16_t kConventionWaitForPartner = 8;
// With this code the entry point asks for a wait just when the seat itself is to move.
constexpr std::int16_t kConventionLastInTrick = 9;
// A Kontra that comes back with this code or the next one is not announced: the entry point notes
// the convention, may note the seat as the signalling one, and returns false. The partner's
// decider reads those notes later.
constexpr std::int16_t kConventionSilentLead = 12;
constexpr std::int16_t kConventionSilentRequest = 3;
// Travels in the extra output of the opponent decider and marks a Kontra as the answer to a silent
// signal. The entry point then leaves the stored Kontra convention as it is.
constexpr std::int16_t kFollowUpAnswered = 4;
// An announcement made early weighs 2 (Part of the announcement list's weights).
constexpr std::int16_t kEarlyWeight = 2;
// Advanced styles: codes 11 to 15 and 21 and up.
bool IsAdvancedCode(std::int16_t code) { return (code >= 11 && code <= 15) || code >= 21; }

// std::popcount takes unsigned types only, so the word is converted first; a set top bit then
// counts as one plain bit.
int PopCount(std::int16_t value) { return std::popcount(static_cast<std::uint16_t>(value)); }

}  // namespace

// ---- The values every decider reads.

struct EngineCore::AnnouncementFacts {
  // Trumps still in the hand. It shrinks with play, unlike the next field, which adds the played
  // ones back.
  std::int16_t trumpsHeld = 0;  // row word 4
  std::int16_t trumps = 0;      // T: dealt = held + played
  std::int16_t herzTens = 0;    // H
  std::int16_t damen = 0;       // D
  std::int16_t asse = 0;        // A
  std::int16_t buben = 0;       // B
  // Two bits per suit, with Karo in 0x03 and Herz in 0x0C. Masks such as 0xFC or 0xF0 thus leave
  // out whole suits, not single cards.
  std::int16_t damenMask = 0;   // QM
  std::int16_t bubenMask = 0;   // JM
  // Lower is better: the deciders accept a hand when this value stays below a limit.
  double rating = 0;            // R
  std::int16_t situation = 0;   // Sit
  std::int16_t partner = -1;    // Pa
  std::int16_t teamPoints = 0;  // TP
  // Filled by AnalyseTrumps, and here only when the facts are gathered with evaluate set;
  // otherwise they stay 0. The acceptance tests compare probable and count with fourth.
  std::int16_t sure = 0, probable = 0, count = 0, fourth = 0;  // S1, S2, N, X
  std::int16_t sureTricks = 0;      // E
  // Ten times the sureHigh sum, so that it can be added straight to the team's points.
  std::int16_t sureHighTen = 0;     // F10
  std::int16_t probableTricks = 0;  // the probable-trick total
  // Tricks still to come that are not counted as sure. Without evaluation no sure tricks are known
  // and this equals all tricks left, including the running one.
  std::int16_t left = 0;            // L
  // Stays -1 when no level can follow, and each decider gives up at once on that value.
  std::int16_t next = -1;           // the next possible level
  std::int16_t trumpClassSize = 0;  // Z
};

// Collects the inputs of a decider in one pass. A bad seat gives back the defaults, whose next of
// -1 makes the decider stop. The costlier trump analysis and hand evaluation run only with
// evaluate set; without it sure, probable, count, fourth and the trick fields are 0 and must not
// be used.
EngineCore::AnnouncementFacts EngineCore::GatherAnnouncementFacts(std::int16_t seat, bool evaluate) {
  AnnouncementFacts f;
  if (!IsSeat(seat)) return f;
  const std::int16_t* row = image.seats[seat].row;
  f.trumpsHeld = row[kRowClassCounts + kTrumpClass];
  // Adding the played trumps keeps the figure as dealt: 5 held and 3 played give 8 in any trick.
  f.trumps = static_cast<std::int16_t>(f.trumpsHeld + image.playedByClass[seat][kTrumpClass]);
  f.herzTens = static_cast<std::int16_t>(PopCount(static_cast<std::int16_t>(row[kRowRankMasks + 1] & 0x0C)));
  f.damen = row[kRowRankCounts + 2];
  f.asse = row[kRowRankCounts + 0];
  f.buben = row[kRowRankCounts + 3];
  f.damenMask = row[kRowRankMasks + 2];
  f.bubenMask = row[kRowRankMasks + 3];
  // The row holds tenths, so 35 becomes 3.5; dividing by 10.0 rather than 10 keeps the fraction.
  f.rating = row[kRowHandRatingTenths] / 10.0;
  f.situation = RateAnnouncementSituation(seat);
  f.partner = PartnerAnnouncement(seat);
  f.teamPoints = TeamPoints(seat);
  NextPossibleAnnouncement(seat, f.next);
  f.trumpClassSize = ClassSize(kTrumpClass, image.gameKind.trumpSuit, image.gameKind.flags);
  if (evaluate) {
    AnalyseTrumps(seat, f.sure, f.probable, f.count, f.fourth);
    // The evaluation comes before SumClassEstimates because both work on the same seat block and
    // the sum has to follow the current hand.
    EvaluateHand(image.seats[seat], image.gameKind.trumpSuit, image.gameKind.flags, seat, true);
    TrickEstimate total;
    SumClassEstimates(total, image.seats[seat]);
    f.sureTricks = total.sure;
    f.sureHighTen = static_cast<std::int16_t>(10 * total.sureHigh);
    f.probableTricks = total.probable;
  }
  // The trick number starts at 1 and the running trick still counts: with 10 cards per hand in
  // trick 4 there are 10 - 4 + 1 = 7 left. Two sure tricks then make left 5.
  const int tricksLeft = CardsPerHand() - image.play.trickNumber + 1;
  f.left = static_cast<std::int16_t>(tricksLeft - f.sureTricks);
  return f;
}

// True when the opposing team stands at keine 90 or higher. It needs a playing strength above 5
// and known teams, so weaker seats do not react to such an announcement. The simple Re decider and
// the opponent decider raise their demands on it.
bool EngineCore::HasOtherTeamAnnouncedHigh(std::int16_t seat) {
  if (!IsSeat(seat) || image.seats[seat].row[kRowStrength] <= 5 || !AreTeamsKnown()) return false;
  // The argument is true for a seat of the second party, which asks for the first team's level,
  // and the other way round. A plain Re has level 1 and does not count as high.
  return TeamAnnouncementLevel(image.seats[seat].row[kRowOwnParty] == 0) > 1;
}

// ---- The entry point.

bool EngineCore::DecideAnnouncementForSeat(std::int16_t seat, bool& wait) {
  if (!IsSeat(seat)) return false;
  // Cleared before the rule checks below, so that a wish noted at an earlier question does not
  // outlive this one when the method leaves early.
  announcementAsked[seat] = -1;
  if (rules.Announcements() == 0) return false;
  const std::int32_t kind = RunningKind();
  // In a Hochzeit the parties are open until the second place of the first team is filled; before
  // that there is no side to announce for.
  if (kind == kKindHochzeit && image.play.firstTeam[1] == -1) return false;
  const EngineSeatBlock& block = image.seats[seat];
  const std::int16_t code = block.row[kRowStrength];
  const bool firstTeam = block.row[kRowOwnParty] != 0;
  AnnouncementState& state = image.announcementState;
  const std::int16_t mover = image.play.seatToMove;
  const bool moverHasCard = IsSeat(mover) && image.play.trickCards[mover] != kNoCard;
  std::int16_t level = -1;
  bool decided = false;
  // The kinds strictly between normal and Hochzeit have a lone player in firstTeam[0] against the
  // rest. Normal games and a settled Hochzeit go on to the choice by party and style.
  if (kind > kKindNormal && kind < kKindHochzeit) {
    decided = seat == image.play.firstTeam[0] ? DecideSoloistAnnouncement(seat, level)
                                              : DecideSoloDefenderAnnouncement(seat, level);
  } else if (firstTeam) {
    if (!IsAdvancedCode(code)) {
      decided = DecideReSimple(seat, level);
    } else {
      std::int16_t convention = 0;
      std::int16_t extra = 0;
      decided = DecideAnnouncementPartyMember(seat, level, convention, extra);
      if (decided && level == kReLevel) {
        state.reConvention = convention;
        // Two moments count: the seat is to move and has not played, or the turn is back at the
        // leader whose card already lies on the table.
        const bool atItsMoment = (!moverHasCard && mover == seat) || (moverHasCard && mover == image.trickLeader);
        if ((convention == kConventionWaitForPartner && atItsMoment) ||
            (convention == kConventionLastInTrick && mover == seat))
          wait = true;
      } else if (decided && level == kKeine90Level) {
        state.ninetyConvention = extra;
      } else if (!decided && state.reConvention == kConventionWaitForPartner && mover == seat && !moverHasCard &&
                 SeatAnnouncementThisTrick(seat) == 1) {
        // The deciding seat waits while its own Re of this trick asks the partner to answer.
        wait = true;
      }
    }
  } else if (!IsAdvancedCode(code)) {
    decided = DecideKontraSimple(seat, level);
  } else {
    std::int16_t convention = 0;
    std::int16_t extra = 0;
    decided = DecideAnnouncementOpponent(seat, level, convention, extra);
    if (decided && level == kKontraLevel) {
      // An answer keeps the convention of the asking seat in place; overwriting it would lose what
      // the partner had signalled.
      if (extra == kFollowUpAnswered) {
        state.kontraFollowUpCode = kFollowUpAnswered;
      } else {
        state.kontraConvention = convention;
        if (convention == kConventionSilentLead || convention == kConventionSilentRequest) {
          // The silent lead signals only when the seat opens the trick itself, while the silent
          // request needs just that the seat is to move. Whether or not the signal is given, the
          // branch ends without an announcement.
          const bool signal = convention == kConventionSilentLead
                                  ? !moverHasCard && seat == image.trickLeader && seat == mover
                                  : seat == mover;
          if (signal) {
            wait = true;
            lastAnnouncementTicks = static_cast<std::int32_t>(GetTicks());
            lastAnnouncementSeat = seat;
            // The partner's decider looks for this seat number to know that a request is open and
            // that it is not its own.
            state.kontraSignalSeat = seat;
          }
          // The silent Kontra request: no announcement at this question.
          return false;
        }
      }
    } else if (decided && level == kKeine90Level) {
      state.kontraFollowUpCode = extra;
    }
  }
  if (!decided || level < 0) return false;
  // The next possible level of a late reply is the party's Re or Kontra, and a reply's timing 1 asks no
  // deadline: a higher level proposed then would come after its deadline. The deadline decides.
  bool lastMoment = false;
  if (!CanAnnounceNow(seat, level, lastMoment)) return false;
  return MakeAnnouncement(seat, level);
}

// ---- The final step.

bool EngineCore::ResolveAnnouncementConvention(std::int16_t seat, std::int16_t& level, bool allowDowngrade) {
  // The level is changed in place and true means announce it now. On false the level may be -1 or
  // already lowered to the base level, so callers have to go by the result and not by the level.
  // allowDowngrade carries the decider's confidence and lets a base level go out before its
  // deadline.
  bool lastMoment = false;
  if (!CanAnnounceNow(seat, level, lastMoment)) {
    level = -1;
    return false;
  }
  // At the deadline there is nothing to wait for, so the proposed level goes out unchanged and
  // none of the steps below apply.
  if (lastMoment) return true;
  // Keeps the level the seat had in mind, even if the steps below lower it or hold it back.
  announcementAsked[seat] = level;
  const bool firstTeam = image.seats[seat].row[kRowOwnParty] != 0;
  const std::int16_t base = firstTeam ? kReLevel : kKontraLevel;
  if (seat != image.declarerSeat) {
    std::int16_t mates[2];
    GetTeamMates(mates, seat);
    std::int16_t mateLevel = -1;
    std::int16_t mateWeight = -1;
    // With no known mate the level stays -1, which the next test treats like a mate who has said
    // nothing.
    if (IsSeat(mates[0])) FindSeatAnnouncement(mates[0], mateLevel, mateWeight);
    std::int16_t own = -1;
    std::int16_t ownWeight = -1;
    FindSeatAnnouncement(seat, own, ownWeight);
    // The first word between the two partners is the base level and not a higher one. A confident
    // seat that proposed keine 60 thus says Re or Kontra now; a less confident one keeps silent.
    if (own == -1 && level != -1 && mateLevel == -1) {
      if (allowDowngrade) {
        level = base;
        return true;
      }
      level = -1;
      return false;
    }
    // The seat's own early Re or Kontra already told the partner about the hand, so a further
    // level waits until its deadline, where the earlier exit lets it through.
    if ((own == kKontraLevel || own == kReLevel) && ownWeight == kEarlyWeight) {
      level = -1;
      return false;
    }
  }
  const bool teamSilent = TeamAnnouncementLevel(firstTeam) == -1;
  auto atLastMoment = [&](std::int16_t candidate) {
    bool last = false;
    return CanAnnounceNow(seat, candidate, last) && last;
  };
  switch (level) {
    case kKontraLevel:
    case kReLevel:
      return allowDowngrade;
    case kKeine90Level:
      // A silent team has to give its base level before keine 90, and does so only when the base
      // level itself is at its last moment.
      if (teamSilent) {
        level = base;
        return atLastMoment(base);
      }
      return allowDowngrade;
    case kKeine60Level:
    case kKeine30Level:
    case kSchwarzLevel:
      // Looks for the highest lower level whose deadline is now. From keine 30 it tries keine 60,
      // then keine 90, and after the loop the base level if the team is still silent. If none is
      // due, the seat waits.
      for (std::int16_t lower = static_cast<std::int16_t>(level - 1); lower >= kKeine90Level; --lower) {
        if (atLastMoment(lower)) {
          level = lower;
          return true;
        }
      }
      if (teamSilent && atLastMoment(base)) {
        level = base;
        return true;
      }
      level = -1;
      return false;
    default:
      return false;
  }
}

// ---- Simple styles.

bool EngineCore::ShouldBackPartner(std::int16_t seat, std::int16_t extraPoints, std::int16_t trumpCount,
                                   bool& strong) {
  // Tells whether a seat may support a partner who said Re or Kontra; the caller then proposes
  // keine 90. strong becomes true only for an early announcement, and the caller then skips its
  // own trump test.
  strong = false;
  std::int16_t mates[2];
  GetTeamMates(mates, seat);
  if (!IsSeat(mates[0]) || IsSeatInTeamLists(seat)) return false;
  std::int16_t level = -1;
  std::int16_t weight = -1;
  FindSeatAnnouncement(mates[0], level, weight);
  if (level != kKontraLevel && level != kReLevel) return false;
  const int tp = TeamPoints(seat);
  const bool firstTeam = image.seats[seat].row[kRowOwnParty] != 0;
  // After a partner's announcement without the early weight both conditions must hold: more than 5
  // trumps, and at least 80 expected points in the first party or 70 in the second. For example 50
  // points taken plus 30 expected are enough for Re with 6 trumps.
  if (weight != kEarlyWeight)
    return firstTeam ? trumpCount > 5 && extraPoints + tp > 79 : extraPoints + tp > 69 && trumpCount > 5;
  const std::int16_t* mateRow = image.seats[mates[0]].row;
  if (mateRow[kRowComputerPlayed] == 0) return false;
  // Here one good value is enough, since the refusal needs both to be low. Behind an advanced
  // partner's Re, 69 points with 6 trumps fail, while 70 points or a seventh trump pass. In the
  // other cases the limits are 45 points and 5 trumps.
  if (IsAdvancedCode(mateRow[kRowStrength]) && level == kReLevel) {
    if (tp + extraPoints < 70 && trumpCount < 7) return false;
  } else if (tp + extraPoints < 45 && trumpCount < 5) {
    return false;
  }
  strong = true;
  return true;
}

// Works in three steps: the number of tricks not yet sure gives a proposal, the trump analysis
// accepts or rejects it, and ResolveAnnouncementConvention settles the moment. If nothing is
// accepted, a very strong trump hand still gets a Re at the deadline.
bool EngineCore::DecideReSimple(std::int16_t seat, std::int16_t& level) {
  level = -1;
  const AnnouncementFacts f = GatherAnnouncementFacts(seat, true);
  if (f.next == -1) return false;
  const bool poverty = (image.gameKind.flags & kKindPoverty) != 0;
  bool strong = !poverty;
  // The bonus raises the point limits and extra the trump limits of the opening judgement below.
  // Poverty asks for 25 points and 3 trumps more, a high announcement of the other team for 20 and
  // 2.
  int bonus = poverty ? 25 : 0;
  int extra = poverty ? 3 : 0;
  if (!poverty && HasOtherTeamAnnouncedHigh(seat)) {
    bonus = 20;
    extra = 2;
  }
  // Integer division: a class of 26 trumps asks for a count of at least 6.
  const bool enoughTrumps = f.count >= f.trumpClassSize / 4;
  std::int16_t proposal = -1;
  switch (f.left) {
    case 0:
      if (enoughTrumps) proposal = f.teamPoints >= 86 ? kKeine30Level : kKeine60Level;
      break;
    case 1:
      if (enoughTrumps) proposal = f.teamPoints >= 68 ? kKeine60Level : kKeine90Level;
      break;
    case 2:
    case 3:
      if (enoughTrumps) proposal = f.teamPoints >= 46 ? kKeine90Level : kReLevel;
      break;
    case 4:
      if (enoughTrumps) proposal = kReLevel;
      break;
    // Reached with five or more open tricks, which is the usual case early in a game. Support for
    // the partner is tried first, then the hand is judged by itself.
    default: {
      bool backing = false;
      if (ShouldBackPartner(seat, f.sureHighTen, f.count, backing)) {
        strong = backing;
        proposal = kKeine90Level;
        break;
      }
      const int e = f.teamPoints + f.sureHighTen;
      // Only a hand short in both points and trumps is dropped here. Without a bonus that means
      // fewer than 70 points together with fewer than 8 trumps.
      if (e < bonus + 70 && f.count < extra + 8) break;
      if (e >= bonus + 100 || (f.count > 9 && f.probable >= extra + 4)) {
        strong = true;
        proposal = kReLevel;
        break;
      }
      strong = false;
      // Nine trumps fill the gap between the strong hands above and the doubtful ones below. Six
      // Damen with 70 points make them strong; otherwise three high trumps, the lead or more than
      // 21 points give an ordinary Re.
      if (f.count == 9) {
        const std::int16_t q = f.damen;
        if (q >= 6 && e >= 70) {
          strong = true;
          proposal = kReLevel;
        } else if (f.herzTens + q > 2 || seat == image.trickLeader || e > 21) {
          proposal = kReLevel;
        }
      } else if (f.count != 8 || e > bonus + 50) {
        // A count below 8 comes here only with at least bonus + 70 points, because the first test
        // stopped the others.
        proposal = kReLevel;
      } else {
        // What is left is exactly 8 trumps with at most 50 points, and bonus and extra are 0: with
        // a raised trump limit 8 trumps would have needed more points to get this far. Now the
        // quality of the trumps decides.
        const bool herzTenTrump = IsHerzTenTrump(image.gameKind);
        const std::int16_t* row = image.seats[seat].row;
        std::int16_t marks[4];
        for (int c = 0; c < 4; ++c) marks[c] = row[kRowClassCounts + c];
        const bool openVoid =
            CountOpenSeats(marks, static_cast<std::int16_t>(image.gameKind.trumpSuit), 0, seat) != 0;
        const int karoDamen = PopCount(static_cast<std::int16_t>(f.damenMask & 0x03));
        const int highBuben = PopCount(static_cast<std::int16_t>(f.bubenMask & 0xF0));
        // A Herz 10 that is trump is enough, and so are five Damen. Exactly four Damen are enough
        // against a mover of lower strength; otherwise they need an open void, or at most one Karo
        // Dame along with three Buben of the upper two suits.
        if ((herzTenTrump && f.herzTens > 0) ||
            (f.damen > 3 && (!IsMoverStrengthAbove15() || f.damen != 4 || openVoid || (karoDamen <= 1 && highBuben > 2))))
          proposal = kReLevel;
      }
      break;
    }
  }
  if (proposal != -1) {
    bool accepted = false;
    // The higher the level, the stricter the test. With fourth at 7, Re needs probable 3 or count
    // 5, keine 90 needs probable 3 and count 6, keine 60 needs probable 7 and keine 30 needs 8.
    // strong skips the test for Re and keine 90 but not for the two higher ones.
    switch (proposal) {
      case kKeine90Level:
        accepted = strong || (f.probable >= f.fourth / 2 && f.count >= f.fourth - 1);
        break;
      case kKeine60Level:
        accepted = f.probable >= f.fourth;
        break;
      case kKeine30Level:
        accepted = f.probable > f.fourth;
        break;
      default:
        accepted = strong || f.probable >= f.fourth / 2 || f.count >= f.fourth - 2;
        break;
    }
    if (accepted) {
      // A level of -1 after this call means that the proposal cannot follow what has been
      // announced, and the attempt ends.
      StoreIndexOrNone(level, f.next, proposal);
      if (level == -1) return false;
      return ResolveAnnouncementConvention(seat, level, strong);
    }
  }
  // Second chance for a hand the tests above turned down: both Herz 10s, a Dame of the top suit
  // pair and either 8 trumps in hand or 9 trumps and Asse together. It is taken only at the last
  // moment for Re.
  const std::int16_t* row = image.seats[seat].row;
  if (row[kRowStrength] > 5 && (f.trumpsHeld > 7 || f.trumpsHeld + f.asse > 8) && IsHerzTenTrump(image.gameKind) &&
      (f.damenMask & 0xC0) != 0 && f.herzTens == 2) {
    bool last = false;
    if (CanAnnounceNow(seat, kReLevel, last) && last) {
      StoreIndexOrNone(level, f.next, kReLevel);
      if (level == -1) return false;
      return ResolveAnnouncementConvention(seat, level, false);
    }
  }
  return false;
}

// Follows the same three steps as the simple Re decider, but without the extra demands for poverty
// or a high announcement of the other team, and without a second chance at the deadline.
bool EngineCore::DecideKontraSimple(std::int16_t seat, std::int16_t& level) {
  level = -1;
  const AnnouncementFacts f = GatherAnnouncementFacts(seat, true);
  if (f.next == -1) return false;
  // Stays true for up to four open tricks, so Kontra and keine 90 pass there without the trump
  // test, and only keine 60 and keine 30 still need more probable trumps than fourth.
  bool strong = true;
  const bool enoughTrumps = f.count >= f.trumpClassSize / 4;
  std::int16_t proposal = -1;
  switch (f.left) {
    case 0:
      if (enoughTrumps) proposal = f.teamPoints >= 91 ? kKeine30Level : kKeine60Level;
      break;
    case 1:
      if (enoughTrumps) proposal = f.teamPoints >= 68 ? kKeine60Level : kKeine90Level;
      break;
    case 2:
    case 3:
      if (enoughTrumps) proposal = f.teamPoints >= 46 ? kKeine90Level : kKontraLevel;
      break;
    case 4:
      if (enoughTrumps) proposal = kKontraLevel;
      break;
    default: {
      bool backing = false;
      if (ShouldBackPartner(seat, f.sureHighTen, f.count, backing)) {
        strong = backing;
        proposal = kKeine90Level;
        break;
      }
      const int q = f.damen + (IsHerzTenTrump(image.gameKind) ? f.herzTens : 0);
      const int e = f.teamPoints + f.sureHighTen;
      // Needs 80 points, or 9 trumps with four high ones. A hand that just gets in is not strong
      // and must still pass the trump test below; 110 points or a clearly longer trump holding
      // make it strong.
      if (e > 79 || (f.count > 8 && q > 3)) {
        strong = e > 109 || (f.count > 9 && f.probable > 3) || (f.count == 9 && q > 5 && e > 79);
        proposal = kKontraLevel;
      }
      break;
    }
  }
  if (proposal == -1) return false;
  bool accepted = false;
  switch (proposal) {
    case kKeine90Level:
      accepted = strong || (f.probable >= f.fourth / 2 && f.count >= f.fourth - 1);
      break;
    case kKeine60Level:
    case kKeine30Level:
      accepted = f.probable > f.fourth;
      break;
    default:
      accepted = strong || f.probable >= f.fourth / 2 || f.count >= f.fourth - 2;
      break;
  }
  if (!accepted) return false;
  StoreIndexOrNone(level, f.next, proposal);
  if (level == -1) return false;
  return ResolveAnnouncementConvention(seat, level, strong);
}

// ---- Solos.

bool EngineCore::DecideSoloistAnnouncement(std::int16_t seat, std::int16_t& level) {
  level = -1;
  const AnnouncementFacts f = GatherAnnouncementFacts(seat, true);
  if (f.next == -1) return false;
  const bool leads = seat == image.trickLeader;
  // On lead the soloist may count the probable tricks, since it chooses the suit; otherwise only
  // the sure ones count.
  const int expected = leads ? f.probableTricks : f.sureTricks;
  // Marks a hand with trumps but no sure one among them. Fleischloser is left out of this test.
  // The flag blocks the levels above Re when one or two tricks are open.
  const bool risk = RunningKind() != kKindFleischloser && f.sure == 0 &&
                    f.fourth >= f.trumpsHeld - (leads ? 0 : 1);
  const int tricksLeft = CardsPerHand() - image.play.trickNumber + 1;
  const int l = tricksLeft - expected;
  // The points the defenders have or are about to get. They are counted only when at most 3 tricks
  // are open, because the branch for 4 does not look at them.
  int x = 0;
  if (l <= 3) {
    const std::int16_t mover = image.play.seatToMove;
    if (IsSeat(mover) && mover != image.trickLeader) {
      x = TrickPoints(false);
      const std::int16_t led = image.play.trickCards[image.trickLeader];
      // If the seat to move cannot beat the led card, 10 points are added for it and each seat
      // still behind it: in second position 10 * (5 - 2) = 30, in last position 10.
      if (!CanSeatToMoveBeat(led)) x += 10 * (5 - PositionInTrick(mover));
    }
    // The seat after the soloist is a defender, so its team points are those of the whole defence.
    x += TeamPoints(NextSeat(seat));
  }
  const bool hochzeitHand = image.seats[seat].row[kRowEvaluation + 25] == 32;
  const int t = image.play.trickNumber;
  std::int16_t proposal = -1;
  switch (l) {
    case 0:
      // With no open trick the defenders' points alone set the level: up to 29 allow keine 30, up
      // to 59 keine 60, and more still allow keine 90.
      proposal = x <= 29 ? kKeine30Level : (x <= 59 ? kKeine60Level : kKeine90Level);
      break;
    case 1:
      if ((hochzeitHand && t <= 3) || TeamPoints(NextSeat(seat)) > 14 || f.sure > 0) {
        if (x > 40) return false;
        proposal = kKeine90Level;
      } else {
        if (risk) return false;
        proposal = x < 30 ? kKeine60Level : kKeine90Level;
      }
      break;
    case 2:
      if (hochzeitHand && t <= 2) {
        proposal = kReLevel;
      } else {
        if (risk || x > 29) return false;
        proposal = kKeine90Level;
      }
      break;
    case 3:
      if (hochzeitHand && t <= 1) return false;
      if (x <= 29) proposal = kReLevel;
      break;
    case 4:
      // Four open tricks allow a Re only if at least two trumps are not yet among the probable
      // ones.
      if (f.count - f.probable < 2 || (hochzeitHand && t <= 1)) return false;
      proposal = kReLevel;
      break;
    default:
      return false;
  }
  if (proposal == -1) return false;
  StoreIndexOrNone(level, f.next, proposal);
  if (level == -1) return false;
  return ResolveAnnouncementConvention(seat, level, false);
}

// Tests the trumps first and evaluates the whole hand only when they are good enough. It then goes
// by the open tricks, the points and whether the soloist has announced.
bool EngineCore::DecideSoloDefenderAnnouncement(std::int16_t seat, std::int16_t& level) {
  level = -1;
  AnnouncementFacts f = GatherAnnouncementFacts(seat, false);
  if (f.next == -1) return false;
  AnalyseTrumps(seat, f.sure, f.probable, f.count, f.fourth);
  const std::int16_t n = f.count;
  const std::int16_t x = f.fourth;
  const std::int16_t s2 = f.probable;
  // With fourth at 6, a count of 7 goes on, a count of 6 goes on with at least 5 probable, and a
  // count of 5 stops here.
  if (n < x || (n == x && s2 < x - 1) || (n == x - 1 && s2 != n)) return false;
  const std::int16_t soloist = image.play.firstTeam[0];
  // With a single trump and none probable, a seat facing the soloist's lead waits until it sees a
  // card that is not trump.
  if (IsMoverStrengthAbove15() && soloist == image.trickLeader && s2 == 0 && n == 1) {
    const std::int16_t led = IsSeat(soloist) ? image.play.trickCards[soloist] : kNoCard;
    if (led == kNoCard || IsTrump(led)) return false;
  }
  f = GatherAnnouncementFacts(seat, true);
  // Gathering the facts again overwrites these three, so the values the early test was based on
  // are put back.
  f.count = n;
  f.fourth = x;
  f.probable = s2;
  const bool fleischloser = RunningKind() == kKindFleischloser;
  const std::int16_t soloistLevel = TeamAnnouncementLevel(true);
  std::int16_t proposal = -1;
  switch (f.left) {
    case 0:
      proposal = f.teamPoints > 85 ? kKeine30Level : kKeine60Level;
      break;
    case 1:
      // Keine 90 up to 67 points, keine 60 beyond them with the trumps for it; beyond them without the
      // trumps nothing.
      if (f.teamPoints <= 67) {
        proposal = kKeine90Level;
      } else if (s2 >= x) {
        // More than 67 points without enough probable trumps leave the proposal empty, and the
        // seat then says nothing at all rather than keine 90.
        proposal = kKeine60Level;
      }
      break;
    case 2:
    case 3:
      proposal = f.teamPoints > 45 ? kKeine90Level : kKontraLevel;
      break;
    case 4:
    case 5:
      // With trumps in the game a silent soloist is enough for Kontra. After a Re it takes exactly
      // 4 open tricks and more than 70 points. Fleischloser drops through to the plain point test
      // instead.
      if (!fleischloser) {
        if (soloistLevel == -1) {
          proposal = kKontraLevel;
        } else if (f.left == 4 && soloistLevel == 1 && f.teamPoints + f.sureHighTen > 70) {
          proposal = kKontraLevel;
        }
        break;
      }
      [[fallthrough]];
    default:
      if (f.teamPoints + f.sureHighTen > 70) proposal = kKontraLevel;
      break;
  }
  if (proposal == -1) return false;
  bool accepted = false;
  switch (proposal) {
    case kKontraLevel:
    case kReLevel:
      accepted = s2 >= x / 2 || n >= x - 3;
      break;
    case kKeine90Level:
      accepted = s2 >= x / 2 && n >= x - 2;
      break;
    case kKeine60Level:
      accepted = s2 >= x;
      break;
    default:
      accepted = s2 > x;
      break;
  }
  if (!accepted) return false;
  StoreIndexOrNone(level, f.next, proposal);
  if (level == -1) return false;
  return ResolveAnnouncementConvention(seat, level, false);
}

// ---- Advanced styles.

bool EngineCore::DecideAnnouncementPartyMember(std::int16_t seat, std::int16_t& level, std::int16_t& convention,
                                               std::int16_t& extra) {
  level = -1;
  convention = 0;
  const AnnouncementFacts f = GatherAnnouncementFacts(seat, false);
  if (f.next == -1) return false;
  EngineSeatBlock& block = image.seats[seat];
  bool lastMoment = false;
  std::int16_t& planned = block.row[kRowPlannedAnnouncement];
  // A plan comes from ChooseFollowUpAnnouncement, which stores a level whose deadline was not yet
  // reached. It is carried out here at the last moment and ahead of all other considerations.
  if (planned != -1) {
    StoreIndexOrNone(level, f.next, planned);
    if (level != -1 && CanAnnounceNow(seat, level, lastMoment) && lastMoment) {
      planned = -1;
      std::int16_t mates[2];
      GetTeamMates(mates, seat);
      // The mate's plan goes too, so that the two partners do not announce one after the other
      // from the same situation.
      if (IsSeat(mates[0])) image.seats[mates[0]].row[kRowPlannedAnnouncement] = -1;
      return true;
    }
    // The plan is not due yet; without this reset its level would leak into the decisions below.
    level = -1;
  }
  const std::int16_t t = TeamAnnouncementLevel(true);
  // Used where the seat wants to keep the level back as long as possible. If the deadline is not
  // now, the level is cleared again, because a caller must not see a level along with false.
  auto proposeAtLastMoment = [&](std::int16_t proposal) {
    StoreIndexOrNone(level, f.next, proposal);
    if (level == -1) return false;
    bool last = false;
    if (!CanAnnounceNow(seat, level, last) || !last) {
      level = -1;
      return false;
    }
    return true;
  };
  if (t == kReLevel) {
    std::int16_t mates[2];
    GetTeamMates(mates, seat);
    // A partner below strength 11 plays a simple style, and its early Re is answered directly. The
    // answer fails only when both values are low: 4 trumps with 4 probable tricks are refused (40
    // is under 45), 5 trumps are accepted whatever the estimate.
    if (IsSeat(mates[0]) && image.seats[mates[0]].row[kRowStrength] < 11) {
      std::int16_t mateLevel = -1;
      std::int16_t mateWeight = -1;
      FindSeatAnnouncement(mates[0], mateLevel, mateWeight);
      if (mateLevel == kReLevel && mateWeight == kEarlyWeight) {
        TrickEstimate total;
        SumClassEstimates(total, block);
        if (!(f.trumps < 5 && 10 * total.probable < 45)) {
          StoreIndexOrNone(level, f.next, kKeine90Level);
          return level != -1;
        }
      }
    }
    std::int16_t timing = 0;
    // The reply decider chooses a timing and MayAnnounceNow tells whether that timing is met. Both
    // must agree before keine 90 is proposed.
    if (DecideNinetyReply(seat, timing, image.announcementState.reConvention) &&
        MayAnnounceNow(seat, kKeine90Level, timing)) {
      StoreIndexOrNone(level, f.next, kKeine90Level);
      if (level == -1) return false;
      // Without an announcement found for the partner the seat speaks only at the deadline, which
      // leaves the partner time to say something first.
      if (f.partner != -1) return true;
      return proposeAtLastMoment(kKeine90Level);
    }
    return false;
  }
  if (t >= kKeine90Level && t <= kKeine30Level) {
    std::int16_t d = DecideFurtherLevel(seat, t);
    if (image.noWaitingMode != 0) d = d == kSchwarzLevel ? kKeine60Level : -1;
    // The team climbs one step at a time. If it stands at keine 90 and the judgement says Schwarz,
    // keine 60 is proposed, and the next question can go further.
    if (d >= kKeine60Level && d <= kSchwarzLevel) return proposeAtLastMoment(d == t + 1 ? d : static_cast<std::int16_t>(t + 1));
    return false;
  }
  if (t != -1) return false;

  // Its team has announced nothing.
  const std::int16_t sit = f.situation;
  const double r = f.rating;
  const std::int16_t trumps = f.trumps;
  const bool usesConventions = block.row[kRowUsesConventions] != 0;
  const std::int16_t h = f.herzTens;
  auto proposeRe = [&]() {
    StoreIndexOrNone(level, f.next, kReLevel);
    return level != -1;
  };
  auto conventionOne = [&]() {
    // A seat that uses conventions has to wait for the moment that belongs to convention 1; one
    // that does not may speak at once.
    if (!IsConventionMoment(seat, 1) && usesConventions) return false;
    extra = 1;
    return proposeRe();
  };
  if (image.noWaitingMode != 0) {
    if (trumps < 11) return false;
    // Besides 11 trumps this asks for 7 Damen, or 6 with a Herz 10, or 5 with both.
    if (!(f.damen > 6 || (f.damen > 5 && h > 0) || (f.damen > 4 && h == 2))) return false;
    if (!IsConventionMoment(seat, 1) && usesConventions) return false;
    extra = 1;
    return proposeRe();
  }
  // A rating of 3.5 or less is good enough without the trump counts that follow. This branch
  // returns in either case, so such a hand does not fall back on the weaker reasons below.
  if (r <= 3.5) {
    convention = ChooseReConventionFolded(seat, r, false);
    if (IsConventionMoment(seat, convention) || !usesConventions) {
      if (!proposeRe()) return false;
      if (sit < 75 || announcementVariant.strongFoldMarksSeat) announcementAsked[seat] = 1;
      return true;
    }
    return false;
  }
  // A good situation estimate still has to pass a few checks for thin trump hands. With 7 trumps,
  // an estimate of 82 and one high trump outside Karo the seat keeps silent; from 85 on it goes
  // ahead.
  if (sit >= 75) {
    const int otherDamen = PopCount(static_cast<std::int16_t>(f.damenMask & 0xFC));
    const int u = h + otherDamen;
    if (sit < 80 && trumps <= 6 && f.damen + h < 2) return false;
    // 0x54 takes one bit from each of the upper three suit pairs, so a suit adds at most one even
    // if both bits of its pair are set.
    const int asse = PopCount(static_cast<std::int16_t>(block.row[kRowRankMasks + 0] & 0x54));
    if (trumps == 6 && f.damen + h <= 3 && asse < 2) return false;
    if (trumps == 7 && sit < 85 && u <= 1) return false;
    // Once the other team has announced, four high trumps are needed, or three together with three
    // Buben.
    if (TeamAnnouncementLevel(false) != -1 && (f.damen + h < 3 || (f.damen + h == 3 && f.buben < 3))) return false;
    StoreIndexOrNone(level, f.next, kReLevel);
    if (level == -1) return false;
    bool last = false;
    if (!CanAnnounceNow(seat, level, last)) {
      level = -1;
      return false;
    }
    const std::int16_t leader = image.trickLeader;
    const std::int16_t led = IsSeat(leader) ? image.play.trickCards[leader] : kNoCard;
    const bool bothHerzTensGone = IsCardGone(kHerzTen, true);
    const std::int16_t asseMask = block.row[kRowRankMasks + 0];
    // Special opening case in the first trick: trump is led, the seat holds a Herz 10 while one
    // copy may still be out, has four high trumps and an As in both upper suits. It then speaks at
    // the moment of convention 2.
    if (image.play.trickNumber == 1 && h > 0 && led != kNoCard && IsTrump(led) && !bothHerzTensGone && u > 3 &&
        (asseMask & 0x30) != 0 && (asseMask & 0xC0) != 0) {
      extra = 2;
      if (IsConventionMoment(seat, 2) || !usesConventions) return true;
      level = -1;
      return false;
    }
    extra = 1;
    // The wish is noted even when the seat keeps silent below, so that the note remains after a
    // false result.
    if (!last) announcementAsked[seat] = 1;
    if (last || !usesConventions) return true;
    level = -1;
    return false;
  }
  // The opening signals of the partner: a Dame or a Herz 10 led in a completed trick.
  auto ledInCompletedTrick = [&](std::int16_t card) {
    // The running trick is not complete and is left out; the limit keeps the index within the
    // stored tricks.
    const int completed = std::min<int>(image.play.trickNumber - 1, kMaxTricks);
    for (int k = 0; k < completed; ++k) {
      const TrickRecord& trick = image.play.tricks[k];
      // The cards of a trick are indexed by seat, so the leader's seat number finds the led card.
      // The seat check has to come first, since an empty record may have no valid leader.
      if (IsSeat(trick.leader) && trick.cards[trick.leader] == card) return true;
    }
    return false;
  };
  auto answerSignal = [&]() {
    // Answering takes more than 65 in the estimate or 7 trumps. Even then the Re goes out only at
    // the deadline; before that just the wish is noted.
    if (!(sit > 65 || trumps > 6)) return false;
    StoreIndexOrNone(level, f.next, kReLevel);
    if (level == -1) return false;
    bool last = false;
    if (!CanAnnounceNow(seat, level, last)) {
      level = -1;
      return false;
    }
    if (last) {
      extra = 1;
      return true;
    }
    announcementAsked[seat] = 1;
    level = -1;
    return false;
  };
  if (IsSeatSwitchOn132(seat) && (ledInCompletedTrick(kPikDame) || ledInCompletedTrick(kKreuzDame)))
    return answerSignal();
  if (image.play.hochzeitSettledTrick == 0 && IsSeatSwitchOn135(seat) && ledInCompletedTrick(kHerzTen))
    return answerSignal();

  // The trump count that makes a hand worth a Re: 7 with fewer than 10 cards per hand, otherwise
  // 8. The steps v, v + 1 and v + 2 below ask for less and less quality.
  const int v = CardsPerHand() < 10 ? 7 : 8;
  if (trumps > v || (trumps == v && sit > 25)) {
    const std::int16_t c = IsHerzTenTrump(image.gameKind) ? h : std::int16_t{0};
    if (trumps == v) {
      const bool fourDamenFall = announcementVariant.fourDamenNeedHighCards && f.damen == 4 &&
                                 (f.damenMask < 80 || (f.buben <= 2 && f.bubenMask < 80));
      // At exactly v trumps and without a Herz 10 that is trump, four Damen are the minimum. The
      // variant may turn down four as well: a mask below 80 means that the top bit is clear and
      // bit 6, if set, is not joined by bit 4 or 5.
      if (c == 0 && (f.damen < 4 || fourDamenFall)) return false;
      if (c == 1 && f.damen <= 1) {
        const std::int16_t first = image.play.firstTeam[0];
        const std::int16_t asseMask = block.row[kRowRankMasks + 0];
        const int highAsse = PopCount(static_cast<std::int16_t>(asseMask & 0x54));
        // One Herz 10 with at most one Dame is thin. It is enough only when the seat plays last,
        // the first seat of the party is winning the trick and there are high Asse in two suits.
        if (!(IsSeat(first) && PositionInTrick(seat) == 4 && WinningSeatThrough(seat) == first && highAsse >= 2))
          return false;
        return conventionOne();
      }
    }
    if (trumps == v + 1 && c == 0 && f.damen <= 2 && f.damenMask < 80) return false;
    // Very long trumps may use convention 2. If its moment has not come, control drops to
    // convention 1 rather than giving up.
    if (trumps > v + 2 || (trumps == v + 2 && (c > 0 || f.damen > 2))) {
      if (IsConventionMoment(seat, 2) || !usesConventions) {
        extra = 2;
        return proposeRe();
      }
    }
    return conventionOne();
  }
  const std::int16_t w = IsHerzTenTrump(image.gameKind) ? h : std::int16_t{0};
  const int tp = f.teamPoints;
  // From here on the trumps alone are not enough and the points already taken have to help.
  if ((sit > 65 && tp > 34) || tp > 55) {
    if (w > 0 && conventionOne()) return true;
    if (tp < 61) return false;
    return conventionOne();
  }
  // With 8 trumps this is reached only in hands of 10 cards or more and with an estimate of at
  // most 25, since the block for long trumps has returned for the rest. High trumps must make up
  // for the poor estimate.
  if (trumps > 7) {
    const int otherDamen = PopCount(static_cast<std::int16_t>(f.damenMask & 0xFC));
    if (w + f.damen < 6 && w + otherDamen < 5) return false;
    return conventionOne();
  }
  if (!(trumps == 7 && w == 2 && sit > 59 && f.damen > 1)) return false;
  const std::int16_t asseMask = block.row[kRowRankMasks + 0];
  // 0xF3 leaves out the Herz pair, so an As of Herz does not help here.
  if ((asseMask & 0xF3) == 0) return false;
  return conventionOne();
}

bool EngineCore::DecideAnnouncementOpponent(std::int16_t seat, std::int16_t& level, std::int16_t& convention,
                                            std::int16_t& extra) {
  convention = 0;
  extra = 0;
  level = -1;
  const AnnouncementFacts f = GatherAnnouncementFacts(seat, false);
  if (f.next == -1) return false;
  EngineSeatBlock& block = image.seats[seat];
  const AnnouncementState& state = image.announcementState;
  const std::int16_t t = TeamAnnouncementLevel(false);
  const std::int16_t mover = image.play.seatToMove;
  const std::int16_t leader = image.trickLeader;
  const std::int16_t led = IsSeat(leader) ? image.play.trickCards[leader] : kNoCard;
  if (t == kKontraLevel) {
    std::int16_t mates[2];
    GetTeamMates(mates, seat);
    if (IsSeat(mates[0]) && image.seats[mates[0]].row[kRowStrength] < 11) {
      std::int16_t mateLevel = -1;
      std::int16_t mateWeight = -1;
      FindSeatAnnouncement(mates[0], mateLevel, mateWeight);
      if (mateLevel == kKontraLevel && mateWeight == kEarlyWeight) {
        TrickEstimate total;
        SumClassEstimates(total, block);
        // The counterpart of the answer to an early Re, with a slightly different limit: with
        // fewer than 5 trumps the estimate has to exceed 45 and not just reach it.
        if (f.trumps > 4 || 10 * total.probable > 45) {
          StoreIndexOrNone(level, f.next, kKeine90Level);
          return level != -1;
        }
      }
    }
    std::int16_t timing = 0;
    if (DecideNinetyReply(seat, timing, state.kontraConvention) && MayAnnounceNow(seat, kKeine90Level, timing)) {
      StoreIndexOrNone(level, f.next, kKeine90Level);
      if (level == -1) return false;
      if (f.partner != -1) return true;
      bool last = false;
      if (CanAnnounceNow(seat, level, last) && last) return true;
      level = -1;
    }
    return false;
  }
  if (t >= kKeine90Level && t <= kSchwarzLevel) {
    std::int16_t s1 = 0, s2 = 0, n = 0, x = 0;
    AnalyseTrumps(seat, s1, s2, n, x);
    const bool poverty = (image.gameKind.flags & kKindPoverty) != 0;
    const int bonus = poverty ? 25 : (HasOtherTeamAnnouncedHigh(seat) ? 20 : 0);
    const std::int16_t sit = f.situation;
    // The bonus raises only the entry limit, not the steps after it. An estimate of 145 gives
    // keine 60 with or without poverty, while 120 is enough for keine 90 without poverty but not
    // with it, where 135 are needed.
    if (sit < bonus + 110) return false;
    const std::int16_t proposal = sit >= 171 ? kKeine30Level : (sit >= 141 ? kKeine60Level : kKeine90Level);
    // Keine 90 needs half of fourth as probable trumps and a count at most one short of it. The
    // higher levels need more probable trumps than fourth.
    const bool accepted = proposal == kKeine90Level ? s2 >= x / 2 && n >= x - 1 : s2 > x;
    if (!accepted) return false;
    StoreIndexOrNone(level, f.next, proposal);
    if (level == -1) return false;
    return ResolveAnnouncementConvention(seat, level, false);
  }
  if (t != -1) return false;

  // An answer to the partner's silent request.
  const std::int16_t requester = state.kontraSignalSeat;
  if (IsSeat(requester) && requester != seat) {
    if (state.kontraConvention == kConventionSilentRequest && IsSeatSwitchOn120(seat)) {
      bool answers = false;
      if (image.play.trickCards[seat] != kNoCard) {
        // The seat before the leader plays last, so this asks who wins the trick as a whole. A
        // seat that has already played answers only if that is itself.
        answers = WinningSeatThrough(PreviousSeat(leader)) == seat;
      } else {
        const std::int16_t winning = WinningCardOfTrick();
        if (winning != kNoCard && CanSeatToMoveBeat(winning)) {
          const std::int16_t ledClass = CardClass(led);
          // The led card may have no class, and a negative index would read outside the class
          // counts.
          const std::int16_t held = ledClass >= 0 ? block.row[kRowClassCounts + ledClass] : 0;
          const bool secondDolle = SecondHerzTenBeatsFirst() && ledClass == kTrumpClass;
          // Void in the led class but holding trump, the seat can trump in.
          if (held == 0 && block.row[kRowClassCounts + kTrumpClass] > 0) {
            answers = true;
          } else if (held > 0) {
            std::int16_t top = kNoCard;
            // The loop keeps the last match, so top is the highest card of the class only as long
            // as the hand is sorted upwards.
            for (std::uint8_t card : block.hand)
              if (IsCard(card) && CardClass(card) == ledClass) top = card;
            const bool nothingHigher = top != kNoCard && CountHigherOutstanding(seat, top) == 0;
            if (secondDolle) {
              // When a second Herz 10 beats the first, a high trump can still be beaten from
              // behind, so only the seat in last position answers.
              answers = PositionInTrick(seat) == 4;
            } else if (nothingHigher && seat == NextSeat(mover)) {
              answers = true;
            } else if (held > 1 && (top == kHerzTen || HeldCopies(seat, top) == 2)) {
              answers = true;
            }
          }
        }
      }
      if (answers) {
        StoreIndexOrNone(level, f.next, kKontraLevel);
        if (level == -1) return false;
        convention = kConventionSilentRequest;
        extra = kFollowUpAnswered;
        return true;
      }
    } else if (state.kontraConvention == kConventionSilentLead && f.herzTens > 0) {
      StoreIndexOrNone(level, f.next, kKontraLevel);
      if (level == -1) return false;
      convention = kConventionSilentLead;
      extra = kFollowUpAnswered;
      return true;
    }
  }
  // Without an open request the seat speaks when it is its turn or before a card has been led.
  if (seat != mover && led != kNoCard) return false;
  const std::int16_t trumps = f.trumps;
  if (trumps < 7 || (trumps == 7 && f.asse < 5)) return false;
  const std::int16_t sit = f.situation;
  const std::int16_t h = f.herzTens;
  // The mask 0x3C takes the Damen of the two middle suits, so neither the Karo pair nor the top
  // pair adds to q.
  const int q = h + PopCount(static_cast<std::int16_t>(f.damenMask & 0x3C));
  std::int16_t s = 0;
  std::int16_t a = 0;
  if (announcementVariant.overridableSuitCount) {
    CountSuitsAndAces(seat, s, a);
  } else {
    // The qualified name fixes the call to EngineCore's own version, while the call without it can
    // reach an override in a derived class.
    EngineCore::CountSuitsAndAces(seat, s, a);
  }
  const std::int16_t d = f.damen;
  const bool leads = seat == leader;
  bool yes = false;
  bool forced = false;
  // Takes a Kontra back if the other team has said Re or keine 90 and one weak point shows: 40
  // points already with its first seat, no Herz 10, or too few Damen. The estimate of 85 and hands
  // of 10 or more trumps do not go through this check.
  auto withdraw = [&](int minimumDamen) {
    const std::int16_t otherLevel = TeamAnnouncementLevel(true);
    if (otherLevel != 1 && otherLevel != 2) return false;
    const std::int16_t first = image.play.firstTeam[0];
    return (IsSeat(first) && image.play.pointsTaken[first] > 39) || h == 0 || d < minimumDamen;
  };
  if (sit >= 85) {
    yes = d + h > 2;
  } else if (trumps == 7 || trumps == 8) {
    // On lead or void in the led class the seat can use its Asse or trump in, so the ace count a
    // sets the demand. Otherwise the suit count s alone decides, in the branches below.
    if (leads || (led != kNoCard && IsVoidInLedClass(seat))) {
      switch (a) {
        case 0:
          yes = s < 2 ? h > 0 && d > 1 : s == 2 && h > 0 && q > 2;
          break;
        case 1:
          yes = s < 2 ? h > 0 && d > 1 : h > 0 && d > 3;
          break;
        case 2:
          yes = h == 2 || d >= 4 || (h >= 1 && d >= 2);
          break;
        case 3:
          yes = h == 2 || d >= 3 || (h >= 1 && d >= 1);
          break;
        default:
          break;
      }
    } else if (trumps == 7) {
      yes = s == 1 ? h == 2 || d >= 3 || (h >= 1 && d >= 1) : s == 2 && ((h == 2 && d >= 4) || (h >= 1 && d >= 5));
    } else {
      switch (s) {
        case 1:
          yes = h == 2 || d >= 3 || (h >= 1 && d >= 1);
          break;
        case 2:
          yes = (h == 2 && d >= 2) || (h >= 1 && d >= 3);
          break;
        case 3:
          yes = (h == 2 && q >= 5) || (h >= 1 && d >= 4);
          break;
        default:
          break;
      }
    }
    // The shorter trump holding needs five Damen to stand up to the other team's announcement, the
    // longer one four.
    if (yes && withdraw(trumps == 7 ? 5 : 4)) yes = false;
  } else if (trumps == 9) {
    if (s < 2) {
      yes = q >= 4 || (q == 3 && h >= 1) || (q == 3 && h == 0 && leads && sit >= 50);
    } else if (leads && a > 0 && d + h > 1) {
      yes = true;
    } else if (h < 1 || q < 3) {
      int plainSuits = 0;
      // Counts the suits other than trump that the seat was dealt, held or already played. With
      // two of them a seat not on lead needs 2 + 2 = 4 high trumps, on lead it needs 5.
      for (int c = kKaro; c <= kKreuz; ++c)
        plainSuits += c != image.gameKind.trumpSuit &&
                              (block.row[kRowClassCounts + c] > 0 || image.playedByClass[seat][c] > 0)
                          ? 1
                          : 0;
      yes = d + h >= 5 || (!leads && d + h >= 2 + plainSuits);
    } else {
      yes = true;
    }
    if (yes && withdraw(4)) yes = false;
  } else if (trumps == 10) {
    if (s < 2) {
      // After any announcement at the table the demand rises from two high trumps to four.
      yes = image.announcements.count == 0 ? q > 1 : q > 3;
    } else if (leads && a > 0) {
      yes = true;
    } else if (h < 1 || d < 1) {
      yes = d > 3;
    } else {
      yes = true;
    }
  } else if (trumps >= 11) {
    yes = true;
    // With 11 trumps the seat does not hold back for convention 1; the test near the end skips the
    // wait.
    forced = true;
  }
  if (!yes) return false;
  StoreIndexOrNone(level, f.next, kKontraLevel);
  if (level == -1) return false;
  bool last = false;
  if (!CanAnnounceNow(seat, level, last)) {
    level = -1;
    return false;
  }
  convention = ConventionForSeat(seat, 1);
  if (!last && !forced && convention == 1) {
    // Before the deadline, convention 1 means waiting. A seat that does not use conventions
    // announces at once, and the others withdraw the level and are asked again later.
    if (block.row[kRowUsesConventions] == 0) return true;
    level = -1;
    return false;
  }
  announcementAsked[seat] = 0;
  return true;
}

// ---- The reply to the partner's announcement.

bool EngineCore::DecideNinetyReply(std::int16_t seat, std::int16_t& timing, std::int16_t partnerConvention) {
  // On true, timing holds 1, 2 or 3, which the callers hand to MayAnnounceNow; 0 means no reply.
  // The partner's convention code picks one of the lambdas or a rule of its own.
  timing = 0;
  if (!IsSeat(seat)) return false;
  const AnnouncementFacts f = GatherAnnouncementFacts(seat, false);
  const EngineSeatBlock& block = image.seats[seat];
  const bool firstTeam = block.row[kRowOwnParty] != 0;
  const double r = f.rating;
  const std::int16_t pa = f.partner;
  std::int16_t trumps = f.trumps;
  const std::int16_t h = f.herzTens;
  const std::int16_t d = f.damen;
  const int dk = PopCount(static_cast<std::int16_t>(f.damenMask & 0xFC));
  const std::int16_t sit = f.situation;

  // Used where the seat does not have a convention switched on. It reads the partner's code as
  // convention 2 if the first seat of the party announced early, otherwise as 1; an unknown first
  // seat gives 1.
  auto byFirstSeatWeight = [&](auto&& asConvention) {
    std::int16_t level = -1;
    std::int16_t weight = -1;
    const std::int16_t first = image.play.firstTeam[0];
    if (IsSeat(first)) FindSeatAnnouncement(first, level, weight);
    return asConvention(weight == kEarlyWeight ? std::int16_t{2} : std::int16_t{1});
  };

  // Conventions 1 and 2 (the latter while the seat's switch 116 is off).
  auto conventionOne = [&]() -> bool {
    if (image.noWaitingMode != 0 && !firstTeam) return false;
    if (r <= 2.0 && pa != -1) {
      timing = 1;
      return true;
    }
    int others = 0;
    for (std::int16_t s = 0; s < kMaxSeats; ++s)
      if (s != seat) others += image.play.pointsTaken[s];
    const bool otherTeamSilent = TeamAnnouncementLevel(!firstTeam) == -1;
    // While the other team is silent, a rating up to 3.5 is enough if the partner has spoken,
    // fewer than 45 points are out or the rating is below 2.1. Once it has announced, the limit
    // falls to 2.0.
    if (otherTeamSilent ? (r <= 3.5 && (pa != -1 || others < 45 || r < 2.1)) : (r <= 2.0 && (pa != -1 || others < 45))) {
      timing = 3;
      return true;
    }
    // Has to run before the opponents are read below, because it fills positionAnalysis for this
    // seat.
    AnalysePosition(seat);
    if (pa != -1) {
      if (!firstTeam) {
        const std::int16_t opponent = positionAnalysis.opponents[0];
        const int points = (IsSeat(opponent) ? TeamPoints(opponent) : 0) + TrickPoints(false);
        if (points >= 61) {
          // Points already lost are charged as missing trumps. With 9 trumps and 65 points against
          // it a seat counts as having 7 and then needs 6 high trumps, where 9 would have passed
          // at once.
          trumps = static_cast<std::int16_t>(trumps - 2);
        } else if (points > 40) {
          trumps = static_cast<std::int16_t>(trumps - 1);
        }
      }
      const int y = h + d;
      if (trumps > 8 || (trumps == 8 && y > 2)) {
        timing = 3;
        return true;
      }
      if (trumps < 6 || y < 6) return false;
      timing = 3;
      return true;
    }
    int y = dk + h;
    const int herzTensAccounted = h + PlayedCopies(kHerzTen);
    if (RunningKind() == kKindHochzeit && herzTensAccounted == 2) y = d + (trumps > 10 ? 1 : 0) + (h == 2 ? 1 : 0);
    if (trumps > 9 && y > 2) {
      timing = 3;
      return true;
    }
    int o = 0;
    const std::int16_t second = image.play.secondTeam[0];
    const std::int16_t opponent = positionAnalysis.opponents[0];
    if (IsSeat(second)) {
      o = TeamPoints(second);
    } else if (IsSeat(opponent)) {
      o = TeamPoints(opponent);
    } else {
      // With no opponent known, all points outside the seat's own count against it. A trick that
      // may still be lost adds 22 unless the seat leads it or trump was led.
      o = TotalPointsTaken() - image.play.pointsTaken[seat];
      const std::int16_t led = IsSeat(image.trickLeader) ? image.play.trickCards[image.trickLeader] : kNoCard;
      if (seat != image.trickLeader && (led == kNoCard || !IsTrump(led))) o += 22;
    }
    // Each full 22 points of the opponents ask for one more high trump: with 50 points it is 50 /
    // 22 + 4 = 6.
    if (trumps > 7 && o < 58 && o / 22 + 4 <= y) {
      timing = 3;
      return true;
    }
    return false;
  };

  auto conventionTwo = [&]() -> bool {
    if (pa == -1) {
      if (r > 2.5 && trumps < 8) {
        if (r > 3.5 && sit < 96) return false;
        timing = 3;
        return true;
      }
      if (h == 0) {
        if (r >= 3.5 && r < 1000) return false;
        if (d < 7 && r > 2.0 && dk < 5) return false;
        timing = 3;
        return true;
      }
      if (d + h > 5 || r <= 1.5) {
        timing = 3;
        return true;
      }
      if (r > 2.5 || trumps < 11) return false;
      timing = 3;
      return true;
    }
    if (r <= 2.5 || trumps > 7) {
      if (h == 0) {
        if (d >= 5) {
          timing = 1;
        } else if (trumps >= 9 || dk >= 3 || (trumps == 8 && d > 2)) {
          timing = 3;
        } else {
          return false;
        }
        return true;
      }
      // More high trumps mean an earlier timing: five or more give 1, exactly four give 2, fewer
      // give 3.
      timing = d + h >= 5 ? 1 : (d + h < 4 ? 3 : 2);
      return true;
    }
    if (r > 3.5 && (trumps < 7 || f.asse < 3)) {
      if (r <= 4.0 || sit > 75) {
        timing = 3;
        return true;
      }
      if (IsHerzTenTrump(image.gameKind) && h > 0 && trumps > 6) {
        timing = 3;
        return true;
      }
      if (trumps < 6 || h + d < 6) return false;
      timing = 3;
      return true;
    }
    // Left over are hands with at most 7 trumps and either a rating above 2.5 up to 3.5, or a
    // worse rating with exactly 7 trumps and 3 Asse.
    timing = 2;
    return true;
  };

  auto asConvention = [&](std::int16_t c) { return c == 2 ? (IsSeatSwitchOn(seat, 116) ? conventionTwo() : conventionOne()) : conventionOne(); };
  std::int16_t firstLevel = -1;
  std::int16_t firstWeight = -1;
  const std::int16_t first = image.play.firstTeam[0];
  if (IsSeat(first)) FindSeatAnnouncement(first, firstLevel, firstWeight);
  std::int16_t ownLevel = -1;
  std::int16_t ownWeight = -1;
  FindSeatAnnouncement(seat, ownLevel, ownWeight);

  switch (partnerConvention) {
    case 1:
      return conventionOne();
    case 2:
      return IsSeatSwitchOn(seat, 116) ? conventionTwo() : conventionOne();
    case 4:
      if (!IsSeatSwitchOn135(seat)) return byFirstSeatWeight(asConvention);
      if (first == seat) {
        if (ownWeight == kEarlyWeight) timing = 3;
      } else if (firstWeight == kEarlyWeight) {
        // With a Herz 10 four trumps are enough for the earliest timing. Without one that timing
        // is not given, and fewer than 6 trumps put the reply at 3.
        timing = h == 0 ? (trumps < 6 ? 3 : 2) : (trumps < 4 ? 2 : 1);
      } else if (r <= 3.5 || sit > 75 || (h > 0 && trumps > 6)) {
        timing = 3;
      }
      return timing != 0;
    case 5:
      if (!IsSeatSwitchOn132(seat)) return byFirstSeatWeight(asConvention);
      if (first == seat) {
        if (ownWeight == kEarlyWeight) timing = 3;
      } else if (firstWeight == kEarlyWeight) {
        // A weak hand has fewer than 6 trumps, no Dame of the upper two suits and fewer than 3
        // Damen in all. It still replies late if it holds a Dame or two Asse; otherwise timing
        // stays 0 and there is no reply.
        if (trumps < 6 && f.damenMask < 16 && d < 3) {
          if (d != 0 || f.asse > 1) timing = 3;
        } else {
          timing = trumps < 6 ? 2 : 1;
        }
      } else if (r <= 3.5 || sit > 75 || trumps > 6) {
        timing = 3;
      }
      return timing != 0;
    case 8:
      if (!IsSeatSwitchGroupOn126(seat)) return byFirstSeatWeight(asConvention);
      if (pa != 1) return conventionOne();
      if (r <= 2.5 || trumps > 7) {
        timing = 1;
      } else if (r <= 3.5 || (trumps > 6 && f.asse > 1)) {
        timing = 2;
      } else if (r <= 4.0 || sit > 65 || trumps > 6) {
        timing = 3;
      } else if (IsHerzTenTrump(image.gameKind) && h > 0 && trumps > 5) {
        timing = 3;
      } else {
        return false;
      }
      return true;
    case 9: {
      if (pa != 1) return false;
      if (!IsSeatSwitchOn124(seat)) return byFirstSeatWeight(asConvention);
      if (!firstTeam) return false;
      const std::int16_t mover = image.play.seatToMove;
      const std::int16_t leader = image.trickLeader;
      // The trick is under way and the seat's own card is winning so far, which is reason enough
      // for a reply.
      if (mover != leader && IsSeat(mover) && WinningSeatThrough(mover) == seat) {
        timing = 2;
        return true;
      }
      if (image.play.trickCards[seat] == kNoCard) {
        const std::int16_t winning = WinningCardOfTrick();
        const std::int16_t led = IsSeat(leader) ? image.play.trickCards[leader] : kNoCard;
        // Holds while nobody has won the trick with a card of another class, so the led class is
        // still the one to beat.
        if (winning != kNoCard && led != kNoCard && CardClass(winning) == CardClass(led)) {
          const std::int16_t ledClass = CardClass(led);
          const std::int16_t held = image.seats[seat].row[kRowClassCounts + ledClass];
          if (held == 0 && f.trumpsHeld > 0) {
            timing = 2;
            return true;
          }
          std::int16_t partners[2];
          GetPartnersOfSeatToMove(partners);
          std::int16_t highestTrump = kNoCard;
          // As with the led class elsewhere, the last trump found counts as the highest, which
          // relies on a hand sorted upwards.
          for (std::uint8_t card : image.seats[seat].hand)
            if (IsCard(card) && IsTrump(card)) highestTrump = card;
          if (IsSeat(partners[0]) && seat == NextSeat(partners[0]) && held > 0 && CanSeatToMoveBeat(winning) &&
              highestTrump != kNoCard && CountHigherOutstanding(seat, highestTrump) == 0) {
            timing = 2;
            return true;
          }
        }
      }
      if (trumps > 6 && seat == mover) {
        timing = 1;
        return true;
      }
      if (trumps > 5) {
        timing = 3;
        return true;
      }
      return false;
    }
    case 10:
      return IsSeatSwitchOn(seat, 122) ? conventionTwo() : byFirstSeatWeight(asConvention);
    case 11:
      if (IsSeatSwitchOn118(seat) && IsSeat(first) && first != seat && ownLevel == -1 && h == 1) {
        timing = 1;
        return true;
      }
      // The nested call clears timing and goes through the rules of code 4, which do not lead back
      // here, so it is one level deep.
      return DecideNinetyReply(seat, timing, 4);
    case 12: {
      const std::int16_t second = image.play.secondTeam[0];
      const std::int16_t signal = image.announcementState.kontraSignalSeat;
      // The seat that signalled must not answer itself, and neither does the first seat of the
      // second party.
      if (!IsSeatSwitchOn118(seat) || second == seat || signal == seat) return false;
      if (ownLevel == -1 && h == 1 && trumps > 2) {
        timing = 1;
        return true;
      }
      return conventionOne();
    }
    default:
      // Conventions 3, 6 and 7 (and any other code) are never replied to.
      return false;
  }
}

// ---- Further levels.

bool EngineCore::ChooseFollowUpAnnouncement(std::int16_t seat, bool flag) {
  // Judges a further level by the losers in the hand and the points of the second list. At the
  // deadline it announces directly; before that it stores the level as the seat's plan, and the
  // party member decider carries it out later. True covers both outcomes.
  if (!IsSeat(seat)) return false;
  std::int16_t next = -1;
  NextPossibleAnnouncement(seat, next);
  if (next == -1) return false;
  const EnginePlayState& play = image.play;
  // The points of the second list's known seats; a place still empty counts nothing.
  int q = 0;
  for (std::int16_t member : play.secondTeam)
    if (IsSeat(member)) q += play.pointsTaken[member];
  std::int16_t plain = 0;
  const std::int16_t losers = CountPlainLosers(seat, plain);
  std::int16_t proposal = -1;
  if (losers == 0) {
    const std::int16_t mover = play.seatToMove;
    // Without a valid seat to move the outstanding trumps cannot be counted. 99 makes the first
    // half of the test below fail, so the seat's own trumps have to decide.
    const int trumpsOut = IsSeat(mover) ? CountOutstandingOfClass(kTrumpClass) : 99;
    std::int16_t highest = kNoCard;
    for (std::uint8_t card : image.seats[seat].hand)
      if (IsCard(card) && IsTrump(card)) highest = card;
    const bool ok = trumpsOut < 9 ||
                    (image.seats[seat].row[kRowClassCounts + kTrumpClass] > 1 && highest != kNoCard &&
                     CountHigherOutstanding(seat, highest) <= 3);
    if (ok) {
      // An empty place in the list counts as a seat without tricks.
      const bool noneWon = (!IsSeat(play.secondTeam[0]) || play.tricksWon[play.secondTeam[0]] == 0) &&
                           (!IsSeat(play.secondTeam[1]) || play.tricksWon[play.secondTeam[1]] == 0);
      if (noneWon) {
        // With the flag set and plain above 0 the seat stops one level short of Schwarz.
        proposal = plain > 0 && flag ? kKeine30Level : kSchwarzLevel;
      } else if (q < 30) {
        proposal = kKeine30Level;
      }
    }
  } else if (losers == 1 && q <= 29) {
    proposal = kKeine60Level;
  }
  if (proposal == -1) return false;
  std::int16_t level = -1;
  StoreIndexOrNone(level, next, proposal);
  if (level == -1) return false;
  bool last = false;
  if (!CanAnnounceNow(seat, level, last)) return false;
  if (last) return MakeAnnouncement(seat, level);
  image.seats[seat].row[kRowPlannedAnnouncement] = level;
  return true;
}

// Judges the end of the game when the partners' sure trumps may cover the tricks left. The result
// is a level or -1, and nothing is announced or stored here.
std::int16_t EngineCore::DecideLastTrumpsAnnouncement(std::int16_t seat, std::int16_t teamLevel) {
  if (!IsSeat(seat)) return -1;
  std::int16_t partners[2];
  GetPartnersOfSeatToMove(partners);
  std::int16_t a = 0;
  std::int16_t b = 0;
  CountSureTrumps(seat, partners[0], a, b);
  if (!(a > 1 && b > 0)) return -1;
  const EnginePlayState& play = image.play;
  // The points and tricks of the second list's first two seats, known seats only.
  int q = 0;
  int h = 0;
  for (int i = 0; i < 2; ++i) {
    if (!IsSeat(play.secondTeam[i])) continue;
    q += play.pointsTaken[play.secondTeam[i]];
    h += play.tricksWon[play.secondTeam[i]];
  }
  const int tricksLeft = CardsPerHand() - play.trickNumber + 1;
  const int trumpsHeld = image.seats[seat].row[kRowClassCounts + kTrumpClass];
  std::int16_t s1 = 0, s2 = 0, n = 0, x = 0;
  // As many trumps as tricks left means that the hand holds nothing else, so no plain card can
  // lose a trick.
  if (trumpsHeld == tricksLeft) {
    AnalyseTrumps(seat, s1, s2, n, x);
    if (a + b < x) return -1;
    // Below keine 60 the team takes that step first, and 30 points on the other side rule out more
    // anyway. Beyond that, one trick won by the others means keine 30 and none means Schwarz.
    if (teamLevel < 3 || q > 29) return kKeine60Level;
    return h > 0 ? kKeine30Level : kSchwarzLevel;
  }
  const std::int16_t partner = partners[0];
  const std::int16_t led = IsSeat(partner) && partner == image.trickLeader ? play.trickCards[partner] : kNoCard;
  // One card besides trumps is tolerated if the partner has led an As and at most 3 cards of its
  // class have been played: the seat can then get rid of that card or follow under the As.
  if (led != kNoCard && RankOf(led) == kRankAce && trumpsHeld + 1 == tricksLeft &&
      CountPlayedOfClass(CardClass(led)) <= 3) {
    AnalyseTrumps(seat, s1, s2, n, x);
    if (a + b + 1 < x || (a + b < x && s2 < x)) return -1;
    if (teamLevel < 3 && q < 17) return kKeine60Level;
  }
  return -1;
}

// Gives the level the hand is good for, or -1. Strong play first tries the count of sure trumps
// together with the partner; if that gives nothing, the rating and the points of the other side
// decide. The caller limits the result to one step above the team's level.
std::int16_t EngineCore::DecideFurtherLevel(std::int16_t seat, std::int16_t teamLevel) {
  if (!IsSeat(seat)) return -1;
  const std::int16_t pa = PartnerAnnouncement(seat);
  std::int16_t& planned = image.seats[seat].row[kRowPlannedAnnouncement];
  if (IsMoverStrengthAbove15()) {
    AnalysePosition(seat);
    std::int16_t own = -1;
    std::int16_t ownWeight = -1;
    FindSeatAnnouncement(seat, own, ownWeight);
    if (own != -1) {
      const std::int16_t pp = positionAnalysis.partners[0];
      if (IsSeat(pp) && pp == image.trickLeader) {
        if (pa == -1) {
          const std::int16_t d = DecideLastTrumpsAnnouncement(seat, teamLevel);
          if (d != -1) return d;
        } else {
          std::int16_t a = 0;
          std::int16_t b = 0;
          CountSureTrumps(seat, pp, a, b);
          // If the partner's share is the smaller one, the sum is compared with x from the trump
          // analysis: a sum below x drops or renews the plan only above keine 90, a sum of at
          // least x looks for a follow-up at any level.
          if (b < a) {
            std::int16_t s1 = 0, s2 = 0, n = 0, x = 0;
            AnalyseTrumps(seat, s1, s2, n, x);
            if (a + b < x && teamLevel > 2) {
              if (a == 1) {
                planned = -1;
              } else {
                ChooseFollowUpAnnouncement(seat, n <= x);
              }
            } else if (a + b >= x) {
              ChooseFollowUpAnnouncement(seat, false);
            }
          } else if (teamLevel == 3) {
            if (a == 1) {
              if ((image.seats[seat].row[kRowRankMasks + 2] & 0xC0) == 0) {
                ChooseFollowUpAnnouncement(seat, true);
              } else {
                planned = -1;
              }
            } else if (a >= 2) {
              ChooseFollowUpAnnouncement(seat, true);
            }
          }
          // ChooseFollowUpAnnouncement leaves its choice in the plan and not in its result, so the
          // plan is read back here.
          if (planned != -1) return planned;
        }
      } else if (IsSeat(pp) && pp != image.trickLeader && IsDeclarerPartySeat(pp) &&
                 seat == image.play.seatToMove) {
        const std::int16_t d = DecideLastTrumpsAnnouncement(seat, teamLevel);
        if (d != -1) return d;
      }
    }
  }
  const double r = RateHandForAnnouncement(seat, true);
  if (r > 3.0) return -1;
  // The points of the other side: the second list, or the opponents of the seat to move.
  const EnginePlayState& play = image.play;
  std::int16_t opponents[3] = {play.secondTeam[0], play.secondTeam[1], play.secondTeam[2]};
  if (!IsSeat(opponents[0])) {
    for (int i = 0; i < 3; ++i) opponents[i] = positionAnalysis.opponents[i];
    if (!IsSeat(opponents[2]) && AreTeamsGiven()) return -1;
  }
  // With an opponent unknown its points are unknown too: no further level on a guess.
  if (!IsSeat(opponents[0]) || !IsSeat(opponents[1])) return -1;
  int q = 0;
  for (std::int16_t s : opponents)
    if (IsSeat(s)) q += play.pointsTaken[s];
  // Without an announcement by the partner just one case remains: keine 60 with a rating of 0.5 or
  // better and fewer than 25 points on the other side.
  if (pa == -1) return r <= 0.5 && q < 25 ? kKeine60Level : -1;
  const std::int16_t ninety = image.announcementState.ninetyConvention;
  std::int16_t result = -1;
  switch (teamLevel) {
    case 2:
      // From 45 points on the other side keine 60 is not considered, whatever convention came with
      // the keine 90.
      if (q > 44) break;
      switch (ninety) {
        case 0:
          if (r <= 0.2 && q < 25) result = kKeine60Level;
          break;
        case 1:
          if (!(q > 29 && r > 0.2)) result = kKeine60Level;
          break;
        case 2: {
          const int tricksLeft = CardsPerHand() - play.trickNumber + 1;
          const int trumpsHeld = image.seats[seat].row[kRowClassCounts + kTrumpClass];
          // A rating up to 1.5 is enough under 30 points. Up to just below 2.1 it takes fewer than
          // 10 points and at most one card besides trumps: 5 tricks left with 4 trumps pass, with
          // 3 they do not.
          if ((r <= 1.5 && q < 30) || (q < 10 && r < 2.1 && tricksLeft - trumpsHeld < 2)) result = kKeine60Level;
          break;
        }
        case 3:
          if (r <= 0.5 && q < 30) result = kKeine60Level;
          break;
        default:
          break;
      }
      break;
    case 3:
      if (q < 30 && (r <= 0.2 || (ninety != 1 && ninety != 2 && play.hochzeitSettledTrick == 0)))
        result = kKeine30Level;
      break;
    case 4:
      // Schwarz needs a near perfect rating, and neither of the first two opponents may have won a
      // trick.
      if (r < 0.1 && play.tricksWon[opponents[0]] == 0 && play.tricksWon[opponents[1]] == 0) result = kSchwarzLevel;
      break;
    default:
      break;
  }
  // A plan from an earlier question is dropped when the present position no longer supports a
  // further level; otherwise it would be announced at its deadline.
  if (result == -1) planned = -1;
  return result;
}
