// Watching the human around announcements: the hesitation after an announcement read as a convention
// (the timed check, run at every card and while the human is to move), and the learning counters of the
// human seat's behaviour model moved by what it announced and played. The engine learns from them which
// conventions the human uses.
#include <algorithm>

#include "engine/announcement_levels.h"
#include "engine/trick_engine.h"
#include "frame/ticks.h"

namespace {

// The trick position part of an announcement's timing word: 4 with no card in the trick, 8 with one ..
int TimingPosition(const AnnouncementEntry& entry) { return entry.timing & ~3; }

}  // namespace

// Turns the time since the pending announcement into the two trick flags, timed and waiting, and
// into the convention codes in announcementState. A pending announcement is described by
// lastAnnouncementSeat, lastAnnouncementTicks and choiceTick together. ObserveNormalGame reads the
// flags later, so this check has to run before the card is evaluated. An invalid seat, given teams
// or an open Hochzeit leave everything untouched.
void EngineCore::CheckAnnouncementTiming(std::int16_t seat) {
  if (!IsSeat(seat) || AreTeamsGiven() || IsHochzeitOpen()) return;
  const std::int32_t m = rules.AnnouncementDelay();
  AnnouncementState& state = image.announcementState;
  // References into the engine's own flags: what is written here outlasts the call.
  std::uint8_t& timed = trickFlagA;
  std::uint8_t& waiting = trickFlagB;
  // A pending announcement of another seat is dropped, not judged, and both flags go with it; -1
  // means nothing is pending.
  if (lastAnnouncementSeat != -1 && lastAnnouncementSeat != seat) {
    lastAnnouncementTicks = 0;
    choiceTick = 0;
    lastAnnouncementSeat = -1;
    timed = waiting = 0;
    return;
  }
  const EngineSeatBlock& block = image.seats[seat];
  const bool firstParty = block.row[kRowOwnParty] != 0;
  // For a computer seat no clock is read: the flags follow from the convention code already
  // chosen. Once timed is set, it is kept.
  if (block.row[kRowComputerPlayed] != 0) {
    if (timed != 0) return;
    if (firstParty) {
      timed = (state.reConvention == 8 || state.reConvention == 9 || state.reConvention == 11) ? 1 : 0;
      waiting = state.reConvention == 8 ? 1 : 0;
    } else {
      timed = (state.kontraConvention == 3 || state.kontraConvention == 12) ? 1 : 0;
    }
    return;
  }

  bool lastMoment = false;
  // Past trick 4, with the own side at keine 90 or higher, or when Re can no longer be announced,
  // flags and codes stay as they are.
  if (image.play.trickNumber > 4 || TeamAnnouncementLevel(firstParty) >= 2 ||
      !CanAnnounceNow(seat, kRe, lastMoment))
    return;
  // Tenths of a second since the announcement; the window is 0.9 to 3 times the waiting setting.
  const std::int64_t t = (static_cast<std::int64_t>(GetTicks()) - lastAnnouncementTicks) / 6;
  // With m = 10 the window takes t from 9 to 29 tenths; 30 is already outside.
  const bool inWindow = t >= 9 * m / 10 && t < 3 * m;
  // Needs the old value of timed, so it must come before the next line overwrites it: a mark that
  // has run out of its window puts the convention back to 2.
  if (timed != 0 && !inWindow) state.reConvention = 2;
  timed = inWindow ? 1 : 0;
  const bool leads = seat == image.trickLeader;
  if (inWindow) {
    if (firstParty) {
      if (lastAnnouncementSeat != seat) return;
      if (PositionInTrick(seat) == 2) {
        // The time between the choice and the announcement, in tenths. With m = 10 a hesitation of
        // 8 to 49 counts as waiting; the seat's switch 120 gives the same result without any
        // hesitation.
        const std::int64_t hesitation = (static_cast<std::int64_t>(lastAnnouncementTicks) - choiceTick) / 6;
        waiting = (IsSeatSwitchOn120(seat) || (hesitation >= 8 * m / 10 && hesitation < 5 * m)) ? 1 : 0;
        if (waiting != 0) {
          UpdateOpeningState(seat);
        } else {
          state.reConvention = 8;
        }
      } else {
        waiting = 0;
        // Set before the test for 2 below, so that a leader with switch 118 keeps 11 and the
        // opening state is not worked out again.
        if (IsSeatSwitchOn118(seat) && leads) state.reConvention = 11;
        if (state.reConvention == 2) UpdateOpeningState(seat);
      }
    } else if (TeamAnnouncementLevel(true) <= kRe) {
      // The second party's sign depends on the position: 12 when the seat leads, 3 when it does
      // not. These are the two codes the computer branch above treats as timed.
      if (IsSeatSwitchOn118(seat) && leads) {
        state.kontraSignalSeat = seat;
        state.kontraConvention = 12;
      } else if (IsSeatSwitchOn120(seat) && !leads) {
        state.kontraSignalSeat = seat;
        state.kontraConvention = 3;
      }
    }
    // The announcement is used up here, so a later call does not judge it a second time.
    lastAnnouncementTicks = 0;
    choiceTick = 0;
    lastAnnouncementSeat = -1;
    return;
  }
  if (leads && image.play.trickCards[seat] == kHerzTen && IsSeatSwitchOn118(seat) && IsSeatSwitchOn135(seat))
    state.kontraConvention = firstParty ? 11 : 12;
}

// Learns from a Kontra or Re made in trick 1 before the leader has played a card, by a seat that
// is not the leader. Higher levels are ignored. Computer seats are left out from strength 11
// upwards; weaker ones are still observed.
void EngineCore::ObserveAnnouncement(std::int16_t seat, std::int16_t level) {
  if (!IsSeat(seat) || level > kRe) return;
  std::int16_t* row = image.seats[seat].row;
  if (row[kRowComputerPlayed] != 0 && row[kRowStrength] >= 11) return;
  const std::int16_t leader = image.trickLeader;
  if (row[122] == 0 || image.play.trickNumber != 1 || seat == leader || !IsSeat(leader) ||
      image.play.trickCards[leader] != kNoCard)
    return;
  const int herzTens = HeldCopies(seat, kHerzTen);
  // Confirmed by both Herz tens in hand, or by a single one when the seat is second in the trick;
  // any other holding is passed as a contradiction.
  StepCounter(row[123], herzTens == 2 || (herzTens == 1 && PositionInTrick(seat) == 2));
  if (row[123] > 2) RecordObservedConvention(seat, 10);
}

// Picks the observer for the running game. The observers read the seat's card from the current
// trick, so the card must already lie there.
void EngineCore::EvaluateTrickAfterCard(std::int16_t seat) {
  if (!IsSeat(seat)) return;
  switch (RunningKind()) {
    case kKindNormal:
      ObserveNormalGame(seat);
      ObserveLeadSignals(seat);
      break;
    case kKindFleischloser:
      ObserveFleischloser(seat);
      break;
    case kKindHochzeit:
      // Once the Hochzeit is settled it is learned from like a normal game, but without the lead
      // signals.
      if (image.play.hochzeitSettledTrick != 0) {
        ObserveNormalGame(seat);
      } else {
        ObserveHochzeit(seat);
      }
      break;
    default:
      break;
  }
}

// Looks at leads in the first two tricks. Unlike the other card observers it has no test for
// computer seats.
void EngineCore::ObserveLeadSignals(std::int16_t seat) {
  if (image.play.trickNumber > 2 || seat != image.trickLeader) return;
  std::int16_t* row = image.seats[seat].row;
  const std::int16_t card = image.play.trickCards[seat];
  // Starting at -1 keeps the comparisons with kRe false unless an announcement is filled in.
  std::int16_t level = -1;
  std::int16_t weight = -1;
  FindSeatAnnouncement(seat, level, weight);
  if (row[132] != 0 && row[kRowOwnParty] != 0 && (card == kPikDame || card == kKreuzDame)) {
    // Confirmed when both Herz tens are accounted for from the seat's view, for example one played
    // and one in its own hand.
    StepCounter(row[133], PlayedCopies(kHerzTen) + HeldCopies(seat, kHerzTen) == 2);
    if (row[133] > 2 && level == kRe) RecordObservedConvention(seat, 5);
  }
  if (row[135] != 0 && card == kHerzTen) {
    // The lead of a Herz ten is confirmed by belonging to the first party; the convention is
    // recorded only if the seat also stands at Re.
    StepCounter(row[136], row[kRowOwnParty] != 0);
    if (row[136] >= 3 && level == kRe) RecordObservedConvention(seat, 4);
  }
}

bool EngineCore::IsStrongHand(std::int16_t seat, int scoreAbove, float ratingAtMost) {
  return RateAnnouncementSituation(seat) > scoreAbove || SeatParameterRatio(seat) <= ratingAtMost;
}

// Compares the human's announcement in this trick with the strength of its hand and moves the
// matching convention counters. Announcements made in time and those that were not go through
// separate branches; the last part handles the inviting Re alone.
void EngineCore::ObserveNormalGame(std::int16_t seat) {
  std::int16_t* row = image.seats[seat].row;
  if (row[kRowComputerPlayed] != 0 || rules.Announcements() == 0) return;
  const int trick = image.play.trickNumber;
  // The first trick that counts: 1 without a settled Hochzeit, 3 if it was settled in trick 2.
  const int firstAfterShift = std::max<int>(image.play.hochzeitSettledTrick + 1, 1);
  const std::int16_t leader = image.trickLeader;
  const bool leads = seat == leader;
  const bool firstParty = row[kRowOwnParty] != 0;
  const bool trumpLead = IsSeat(leader) && IsTrump(image.play.trickCards[leader]);
  const float rating = SeatParameterRatio(seat);
  const bool timed = trickFlagA != 0;
  const bool waiting = trickFlagB != 0;
  // The counter of the inviting Re by lead kind, or of the second trick.
  const int inviteCounter = trick == 2 ? 129 : (trumpLead ? 128 : 127);

  // The seat's own Re or Kontra made in this trick before its card.
  const AnnouncementEntry* own = nullptr;
  const AnnouncementList& list = image.announcements;
  // There is no break, so the last matching entry wins. The count is capped at the array size.
  for (int i = 0; i < std::min<int>(list.count, kMaxAnnouncements); ++i) {
    const AnnouncementEntry& entry = list.entries[i];
    if (entry.seat == seat && entry.level <= kRe && entry.trick == trick && entry.beforeOwnCard != 0)
      own = &entry;
  }

  if (own != nullptr && !timed) {
    if (row[116] != 0 && trick == firstAfterShift && TimingPosition(*own) == 4) {
      StepCounter(row[117], IsStrongHand(seat, 74, 3.5f));
      if (row[117] > 2) RecordObservedConvention(seat, 2);
    }
    // Asks which convention the engine itself would choose for this hand. If that is 9 or 8 but
    // the announcement was not timed, the human evidently did not follow it, and the counter is
    // stepped with false.
    if (firstParty && !leads) {
      const std::int16_t code = ChooseReConventionFolded(seat, rating, true);
      if (row[124] != 0 && code == 9) StepCounter(row[125], false);
      if (row[126] != 0 && code == 8) StepCounter(row[inviteCounter], false);
    }
  }

  if (own != nullptr && timed && !leads) {
    const bool ledPlain = IsSeat(leader) && !trumpLead;
    const bool trumped = ledPlain && IsTrump(WinningCardOfTrick());
    // Trumping a plain lead counts as renouncing too, since trump is a class of its own.
    const bool renounced =
        ledPlain && CardClass(image.play.trickCards[seat]) != CardClass(image.play.trickCards[leader]);
    const std::int16_t signalled = WinningSeatThrough(seat);
    if (!firstParty && row[120] != 0 && (trumped || renounced)) {
      StepCounter(row[121], IsStrongHand(seat, 59, 4.0f));
      if (row[121] > 2) RecordObservedConvention(seat, 3);
      // The seat returned by WinningSeatThrough is credited as well if it is the first entry of
      // the second team and strong enough itself.
      if (IsSeat(signalled) && signalled != seat && signalled == image.play.secondTeam[0] &&
          IsStrongHand(signalled, 59, 4.0f))
        StepCounter(image.seats[signalled].row[121], true);
    } else if (firstParty && row[124] != 0 && trick == firstAfterShift && (trumped || renounced)) {
      // The first party needs a stronger hand here than the second party above: a score over 79 or
      // a ratio up to 3.5, against 59 and 4.0.
      StepCounter(row[125], IsStrongHand(seat, 79, 3.5f));
      if (row[125] > 2) RecordObservedConvention(seat, 9);
    }
  }

  if (row[126] == 0) return;
  const bool second = PositionInTrick(seat) == 2;
  // The seat's own Re of this trick made with one card in the trick (the inviting moment).
  auto reWithOneCard = [&](std::int16_t who) {
    for (int i = 0; i < std::min<int>(list.count, kMaxAnnouncements); ++i) {
      const AnnouncementEntry& entry = list.entries[i];
      if (entry.seat == who && entry.level == kRe && entry.trick == trick && TimingPosition(entry) == 8)
        return true;
    }
    return false;
  };
  // Splits two questions. The block judges an invitation that was made; the code after it judges a
  // seat that was second in the first counting trick, was not marked as waiting and may have let
  // the chance pass.
  if (!second || trick != firstAfterShift || waiting) {
    // In a Hochzeit the hand is judged even without such a Re.
    if (!reWithOneCard(seat) && RunningKind() != kKindHochzeit) return;
    StepCounter(row[inviteCounter], IsStrongHand(seat, 74, 3.5f));
    if (row[inviteCounter] > 2) RecordObservedConvention(seat, 8);
    bool ninetyByOther = false;
    for (int i = 0; i < std::min<int>(list.count, kMaxAnnouncements); ++i) {
      const AnnouncementEntry& entry = list.entries[i];
      if (entry.seat != seat && entry.level == 2 && IsSeat(entry.seat) &&
          image.seats[entry.seat].row[kRowOwnParty] != 0)
        ninetyByOther = true;
    }
    if (ninetyByOther) return;
    // At most one other first-party seat is charged, the first in seat order that is strong
    // enough, because of the break. A keine 90 from another first-party seat has already ended the
    // method.
    for (std::int16_t other = 0; other < SeatCount() && other < kMaxSeats; ++other) {
      std::int16_t* otherRow = image.seats[other].row;
      if (other == seat || otherRow[kRowOwnParty] == 0 || otherRow[126] == 0) continue;
      if (!(RateAnnouncementSituation(other) >= 60 || SeatParameterRatio(other) <= 4.0f)) continue;
      StepCounter(otherRow[inviteCounter], false);
      break;
    }
    return;
  }
  bool otherInvite = false;
  for (std::int16_t other = 0; other < SeatCount() && other < kMaxSeats; ++other)
    if (other != seat && reWithOneCard(other)) otherInvite = true;
  // A strong hand counts against the convention only if no other seat has already invited in this
  // trick.
  if (!otherInvite && (RateAnnouncementSituation(seat) >= 75 || rating <= 3.5f))
    StepCounter(row[trumpLead ? 128 : 127], false);
}

// Learns from plain-suit cards of a human: its leads against the soloist and its discards on the
// soloist's lead.
void EngineCore::ObserveFleischloser(std::int16_t seat) {
  std::int16_t* row = image.seats[seat].row;
  if (row[kRowComputerPlayed] != 0 || row[101] == 0) return;
  const std::int16_t leader = image.trickLeader;
  const std::int16_t soloist = static_cast<std::int16_t>(image.declarerSeat);
  const std::int16_t card = image.play.trickCards[seat];
  const std::int16_t cardClass = CardClass(card);
  if (cardClass < 0 || cardClass >= kTrumpClass) return;
  if (seat == leader) {
    // Leads count in the first third of the hand, so with 12 cards in tricks 1 to 4.
    if (seat == soloist || image.play.trickNumber > CardsPerHand() / 3) return;
    // The led suit was the longest before the card left the hand.
    bool longest = true;
    // The card has already left the hand, hence the + 1. If 2 cards of the led suit remain it had
    // 3, so another suit with 3 ties and still passes, while one with 4 does not.
    for (int c = 0; c < kTrumpClass; ++c)
      if (c != cardClass && row[kRowClassCounts + c] > row[kRowClassCounts + cardClass] + 1) longest = false;
    StepCounter(row[113], longest);
    return;
  }
  if (leader != soloist || !IsSeat(leader) || cardClass == CardClass(image.play.trickCards[leader])) return;
  // A discard on the soloist's lead marks the suit the seat gives up; the same suit again confirms it.
  std::int16_t& mark = row[kRowObservations + cardClass];
  std::int16_t& value = row[107 + cardClass];
  ++mark;
  value = static_cast<std::int16_t>(mark == 1 ? 50 : mark == 2 ? 100 : 200);
  // The class is stored plus one, so 0 can mean that nothing was discarded yet. The first discard
  // therefore steps no counter.
  const std::int16_t previous = row[111];
  if (previous != 0) StepCounter(row[102], previous == cardClass + 1);
  row[111] = static_cast<std::int16_t>(cardClass + 1);
  ++row[112];
}

// Runs while the Hochzeit is still unsettled. Each block depends on its own row entry being
// non-zero and moves its own counter, so one card can count for several.
void EngineCore::ObserveHochzeit(std::int16_t seat) {
  std::int16_t* row = image.seats[seat].row;
  if (row[kRowComputerPlayed] != 0) return;
  const std::int16_t leader = image.trickLeader;
  const auto player = static_cast<std::int16_t>(image.declarerSeat);
  if (!IsSeat(leader) || !IsSeat(player)) return;
  const std::int16_t card = image.play.trickCards[seat];
  const std::int16_t led = image.play.trickCards[leader];
  const std::int16_t karoTen = CardOf(kKaro, kRankTen);
  const bool karoFull = card == karoTen || card == kKaroAce;
  if (row[138] != 0) {
    if (seat == leader && seat != player && karoFull) image.observations[seat].tail[1] = card;
    // On a trump lead by the Hochzeit player, a Karo ten or ace from another seat confirms; any
    // other card counts against.
    if (seat != player && leader == player && IsTrump(led)) StepCounter(row[140], karoFull);
  }
  if (row[141] != 0 && seat == leader) {
    if (card == kPikDame) image.observations[seat].tail[1] = card;
    if (card == CardOf(kHerz, kRankDame)) {
      // From the seat's view both Herz tens and both Pik Damen must be played or in its own hand;
      // otherwise the Herz Dame lead is not counted at all, not even as a contradiction.
      const bool accounted = PlayedCopies(kHerzTen) + HeldCopies(seat, kHerzTen) == 2 &&
                             PlayedCopies(kPikDame) + HeldCopies(seat, kPikDame) == 2;
      if (accounted) StepCounter(row[142], true);
    }
  }
  // A discard on the player's plain lead counts if it emptied its suit and the seat began with at
  // least 8 trumps, played and held together, for example 3 played and 5 held.
  if (row[143] != 0 && seat != player && leader == player && !IsTrump(led) && !IsTrump(card) &&
      CardClass(card) != CardClass(led) &&
      image.playedByClass[seat][kTrumpClass] + row[kRowClassCounts + kTrumpClass] > 7 &&
      row[kRowClassCounts + CardClass(card)] == 0)
    StepCounter(row[144], true);
  bool ledHerzTen = false;
  // Covers finished tricks only: in trick 3 these are indexes 0 and 1, so a Herz ten led just now
  // does not count as the earlier lead.
  for (int t = 0; t < std::min<int>(image.play.trickNumber - 1, kMaxTricks); ++t)
    if (image.play.tricks[t].leader == seat && image.play.tricks[t].cards[seat] == kHerzTen)
      ledHerzTen = true;
  if (row[145] != 0 && seat == player && seat == leader && IsTrump(card) && ledHerzTen &&
      image.playedByClass[seat][kTrumpClass] + row[kRowClassCounts + kTrumpClass] > 7)
    StepCounter(row[146], true);
}
