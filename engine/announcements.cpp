// Announcements: the deadline of every level by the cards a seat still holds (shifted by the trick in which
// a Hochzeit found its partner, and reopened by the other team's announcements), the list test of a side,
// making an announcement, the level a seat could make next, and the conventions by which the moment of an
// announcement tells the partner about the hand.
#include <algorithm>

#include "engine/announcement_levels.h"
#include "engine/engine_core.h"
#include "frame/ticks.h"

namespace {

// Cards the seat must still hold for a level (on the twelve-card scale); -1 for a level nobody makes.
std::int16_t DeadlineOfLevel(std::int16_t level) {
  switch (level) {
    case kKontra:
    case kRe:
      return 11;
    case 2:
      return 10;
    case 3:
      return 9;
    case 4:
      return 8;
    case kSchwarz:
      return 7;
    case kSupra:
    case kResupra:
      return 12;
    default:
      return -1;
  }
}

// Timing bits 0-1 of an entry: 1 at the deadline card, 2 otherwise.
constexpr std::int16_t kAtDeadline = 1;
constexpr std::int16_t kEarly = 2;

}  // namespace

// A zero place is empty, and places limits how far the hand is scanned. Without nines a full hand
// has ten cards; the two added make it count as 12, so the deadlines need no second table.
std::int16_t EngineCore::CardsLeftInHand(std::int16_t seat, std::int16_t places) {
  if (!IsSeat(seat)) return 0;
  const int n = std::clamp<int>(places, 0, kHandPlaces);
  int cards = 0;
  for (int p = 0; p < n; ++p) cards += image.seats[seat].hand[p] != 0 ? 1 : 0;
  // Counts stay on the twelve-card scale of the deadlines.
  if (GameFamily() == 1 && IsWithoutNines()) cards += 2;
  return static_cast<std::int16_t>(cards);
}

// The result says whether the cards still allow the level, and lastMoment whether waiting longer
// would miss it. The announcement list is consulted only for late replies; whether the level was
// already made is IsAnnouncementOpen's question.
bool EngineCore::CanAnnounceNow(std::int16_t seat, std::int16_t level, bool& lastMoment) {
  lastMoment = false;
  if (!IsSeat(seat)) return false;
  const int c = CardsLeftInHand(seat, 12);
  int s = image.play.hochzeitSettledTrick;
  bool skipLastMoment = false;
  if (s == 0) {
    // An open Hochzeit is decided by the trick now complete when another seat than the Hochzeit player
    // wins it: the deadlines move with it already. Only an open Hochzeit may shift them here: in any other
    // game every complete trick won by another seat than the declarer seat (none in a normal game) would
    // move the deadlines to the current trick, and a Re would stay allowed at every complete trick.
    const std::int16_t last = PreviousSeat(image.trickLeader);
    if (IsHochzeitOpen() && IsSeat(last) && image.play.trickCards[last] != 0 &&
        WinningSeatThrough(last) != image.declarerSeat) {
      // The trick now complete serves as the settling trick before the image records it.
      // lastMoment is skipped and stays false in that case.
      s = image.play.trickNumber;
      skipLastMoment = true;
    } else {
      s = 1;
    }
  }
  if (!skipLastMoment && seat == image.play.seatToMove && image.play.trickCards[seat] == 0 && level >= 0 &&
      level <= kSchwarz) {
    // In a normal game s is 1: Re is at its last moment with 11 cards or fewer, level 2 with
    // exactly 10. A Hochzeit settled in trick 3 moves these to 9 and 8. Only the seat to move that
    // hasn't played yet can be at its last moment.
    lastMoment = level <= kRe ? 12 - s >= c : 13 - level - s == c;
  }
  if (level == kKontra || level == kRe) {
    // Converts the hand back to the scale of a normal game: 9 cards after a Hochzeit settled in
    // trick 3 count as 11, so Re is still free. Below 11 it is allowed only as a reply to the
    // other team.
    const int shifted = c + s - 1;
    if (shifted >= 11) return true;
    return OpponentsAnnouncedAtLeast(seat, static_cast<std::int16_t>(shifted));
  }
  // With s at 1 this needs 10 cards for level 2 and 9 for level 3; each trick of Hochzeit delay
  // lowers the need by one.
  if (level >= kKeine90 && level <= kSchwarz) return c >= 13 - level - s;
  return false;
}

bool EngineCore::OpponentsAnnouncedAtLeast(std::int16_t seat, std::int16_t code) {
  if (!IsSeat(seat)) return false;
  // The comparison with 0 picks the team opposite to the seat's own party.
  const std::int16_t t = TeamAnnouncementLevel(image.seats[seat].row[kRowOwnParty] == 0);
  if (t == -1) return false;
  switch (code) {
    case 10:
    case 11:
    case 12:
      return true;
    case 9:
      // code is a shifted card count. From 10 up any opposing announcement permits a reply; below
      // that each missing card demands one level more. Against level 2 a reply is possible at 9
      // but not at 8.
      return t > 1;
    case 8:
      return t > 2;
    case 7:
      return t > 3;
    case 6:
      return t == 5;
    default:
      return false;
  }
}

// A side's Kontra or Re can be made once and must come before its higher levels. After that a
// level is open only while the side has nothing equal or higher, so levels may be skipped but not
// made up later.
bool EngineCore::IsAnnouncementOpen(bool firstTeam, std::int16_t level) {
  const EnginePlayState& play = image.play;
  const std::int16_t base = firstTeam ? kRe : kKontra;
  const AnnouncementList& list = image.announcements;
  const int entries = std::min<int>(list.count, kMaxAnnouncements);
  bool baseMade = false;
  for (int i = 0; i < entries; ++i) {
    const AnnouncementEntry& entry = list.entries[i];
    const bool ofSide =
        firstTeam ? IsSeatInList(play.firstTeam, 2, entry.seat) : IsSeatInList(play.secondTeam, 3, entry.seat);
    if (entry.level == base && ofSide) baseMade = true;
  }
  if (level == base) return !baseMade;
  if (!baseMade) return false;
  for (int i = 0; i < entries; ++i) {
    const AnnouncementEntry& entry = list.entries[i];
    if (entry.level < level) continue;
    const bool firstListed = IsSeatInList(play.firstTeam, 2, entry.seat);
    // A seat missing from firstTeam counts for the second side here, even when secondTeam doesn't
    // list it either.
    if (firstTeam == firstListed) return false;
  }
  return true;
}

bool EngineCore::AnnouncementsSwitchedOff() {
  // Without bound rules announcements stay on; the switch affects only game family 1.
  return GameFamily() == 1 && rules.IsBound() && rules.Announcements() == 0;
}

// Checks the list and the rules but not whether the deadline has passed, so callers have to settle
// that first, for instance with CanAnnounceNow. On false nothing has been changed.
bool EngineCore::MakeAnnouncement(std::int16_t seat, std::int16_t level) {
  const std::int16_t deadline = DeadlineOfLevel(level);
  if (!IsSeat(seat) || deadline < 0) return false;
  // Every Doppelkopf announcement passes here, whoever decided it (the announcement decisions, the
  // openings, a claim's Schwarz, the human): with "mit Kontra/Re" off none is made.
  if (AnnouncementsSwitchedOff() && level <= kSchwarz) return false;
  EngineSeatBlock& block = image.seats[seat];
  const bool firstParty = block.row[kRowOwnParty] != 0;
  const std::int16_t c = CardsLeftInHand(seat, 12);
  // This is the last refusal. Everything after it writes to the shared image, beginning with the
  // team lists this test reads.
  if (!IsAnnouncementOpen(firstParty, level)) return false;

  EnginePlayState& play = image.play;
  AnnouncementEntry entry;
  entry.level = level;
  entry.seat = seat;
  // Compares the hand with what it holds after the seat's card to this trick. In trick 1 that is
  // 11: with 12 cards the announcement came before the own card, with 11 after it.
  entry.beforeOwnCard = 12 - play.trickNumber != c ? 1 : 0;
  entry.trick = play.trickNumber;

  // Speaking reveals the party. The Re and Kontra levels name the side themselves; for the others
  // the seat's own party flag decides.
  const bool toFirst =
      level == kRe || level == kResupra || (level != kKontra && level != kSupra && firstParty);
  AssignSeatToTeam(seat, toFirst);

  const int s = std::max<int>(play.hochzeitSettledTrick, 1);
  // For Re with s at 1 the limit is 11, so 12 cards are early and 11 are at the deadline. A seat
  // that isn't to move counts as early however few cards it holds.
  const bool early = c > deadline - s + 1 || seat != play.seatToMove;
  int cardsInTrick = 0;
  std::int16_t x = image.trickLeader;
  for (int i = 0; i < SeatCount() && i < kMaxSeats && IsSeat(x); ++i, x = NextSeat(x))
    cardsInTrick += play.trickCards[x] != 0 ? 1 : 0;
  static constexpr std::int16_t kPositionBits[] = {4, 8, 12, 16, 32};
  // The low two bits keep the moment and the rest the number of cards on the table: an early
  // announcement after two cards is 2 + 12 = 14.
  entry.timing = static_cast<std::int16_t>((early ? kEarly : kAtDeadline) + kPositionBits[cardsInTrick]);

  AnnouncementList& list = image.announcements;
  if (list.count < kMaxAnnouncements) AnnouncementEntry::Assign(list.entries[list.count++], entry);

  lastAnnouncementTicks = static_cast<std::int32_t>(GetTicks());
  lastAnnouncementSeat = seat;

  AnnouncementState& state = image.announcementState;
  const std::int16_t convention = early ? 2 : 1;
  // A seat without the advanced strategy code sets its side's convention directly from the moment
  // it chose.
  if (!IsAdvancedStrategyCode(seat)) {
    if (level == kKontra) state.kontraConvention = convention;
    if (level == kRe) state.reConvention = convention;
  }
  ObserveAnnouncement(seat, level);

  if (block.row[kRowComputerPlayed] == 0) {
    // The human's habit: announcing early only counts when the model says it does so deliberately.
    const bool earlyHabit = block.row[115] != 0;
    // An announcement at the deadline is always taken over as the human's convention, an early one
    // only when word 115 is set.
    if (level == kRe && (!early || earlyHabit)) state.reConvention = convention;
    if (level == kKontra && (!early || earlyHabit)) state.kontraConvention = convention;
    if (level == kKeine90 && firstParty && seat != play.seatToMove) {
      if (!early) {
        state.ninetyConvention = 3;
      } else {
        const std::int16_t first = play.firstTeam[0];
        // Code 1 means that the announcer is first in the firstTeam list or that this first seat
        // is to move; otherwise 2 is stored.
        state.ninetyConvention = first == seat || first == play.seatToMove ? 1 : 2;
      }
    }
  }
  return true;
}

// Rely on level only when the result is true: several branches set it before their condition
// fails. Whether the level was already made isn't fully tested here, but MakeAnnouncement refuses
// a repeat.
bool EngineCore::NextPossibleAnnouncement(std::int16_t seat, std::int16_t& level) {
  level = -1;
  if (!IsSeat(seat)) return false;
  const EnginePlayState& play = image.play;
  int c = CardsLeftInHand(seat, 12);
  bool wonHochzeit = false;
  if (RunningKind() == kKindHochzeit) {
    const int s = play.hochzeitSettledTrick;
    if (s != 0) {
      // Shifts the count to the scale of a normal game, as CanAnnounceNow does: settled in trick
      // 3, a hand of 9 cards counts as 11.
      c += s - 1;
    } else {
      const std::int16_t last = PreviousSeat(image.trickLeader);
      // While the Hochzeit is open nothing can be announced until the trick is complete and a seat
      // other than the declarer's has won it.
      if (!IsSeat(last) || play.trickCards[last] == 0) return false;
      const std::int16_t winner = WinningSeatThrough(last);
      if (winner == image.declarerSeat) return false;
      c += play.trickNumber - 1;
      // Under this variant the winner is offered Re at once, even if its party flag doesn't yet
      // place it with the first team.
      wonHochzeit = announcementVariant.hochzeitWinnerSaysRe && winner == seat;
    }
  }
  const bool firstParty = image.seats[seat].row[kRowOwnParty] != 0;
  const std::int16_t base = firstParty ? kRe : kKontra;
  const std::int16_t t = TeamAnnouncementLevel(firstParty);
  // Fallback when the regular level is out of reach: if the other team's announcement reopened the
  // deadline, level is overwritten with the side's own Kontra or Re.
  auto reply = [&]() {
    if (!OpponentsAnnouncedAtLeast(seat, static_cast<std::int16_t>(c))) return false;
    level = base;
    return true;
  };
  switch (c) {
    case 11:
    case 12:
      level = firstParty || wonHochzeit ? kRe : kKontra;
      return true;
    case 10:
      level = kKeine90;
      // At 10 cards the team's Kontra or Re is enough for keine 90. From 9 cards down the level
      // one step lower must have been made, so a team with only Re at 9 cards can at most reply.
      return t >= 2 || t == base || reply();
    case 9:
      level = 3;
      return t >= 2 || reply();
    case 8:
      level = 4;
      return t >= 3 || reply();
    case 7:
      level = kSchwarz;
      return t >= 4 || reply();
    case 6:
      return reply();
    default:
      return false;
  }
}

std::int16_t EngineCore::SeatAnnouncementThisTrick(std::int16_t seat) {
  const AnnouncementList& list = image.announcements;
  for (int i = std::min<int>(list.count, kMaxAnnouncements) - 1; i >= 0; --i) {
    if (list.entries[i].seat != seat) continue;
    // Only the seat's newest entry is examined; if it belongs to another trick, the answer is -1
    // without looking at older ones.
    return list.entries[i].trick == image.play.trickNumber ? list.entries[i].level
                                                           : static_cast<std::int16_t>(-1);
  }
  return -1;
}

// --- Conventions.

void EngineCore::UpdateOpeningState(std::int16_t seat) {
  AnnouncementState& state = image.announcementState;
  // Only convention 2 is refined here; any other code stays untouched.
  if (state.reConvention != 2 || !IsSeat(seat)) return;
  const std::int16_t leader = image.trickLeader;
  const std::int16_t led = IsSeat(leader) ? image.play.trickCards[leader] : kNoCard;
  const AnnouncementList& list = image.announcements;
  const int entries = std::min<int>(list.count, kMaxAnnouncements);
  // The seat must have made the newest entry of the whole list; a later announcement by anyone
  // else rules out code 9.
  const bool ownLastBeforeCard =
      entries > 0 && list.entries[entries - 1].seat == seat && list.entries[entries - 1].beforeOwnCard != 0;
  if (seat != leader && !IsTrump(led) && ownLastBeforeCard && IsSeatSwitchOn124(seat)) {
    state.reConvention = 9;
  } else if (IsSeatSwitchGroupOn126(seat)) {
    state.reConvention = 8;
  }
}

// Turns a hand rating, where lower is stronger, into the code that IsConventionMoment later tests;
// 0 means no announcement. Very strong trump hands are settled before the rating is looked at.
std::int16_t EngineCore::ChooseReConvention(std::int16_t seat, double score, bool flag) {
  if (!IsSeat(seat)) return 0;
  const EngineSeatBlock& block = image.seats[seat];
  const std::int16_t* row = block.row;
  const std::int16_t leader = image.trickLeader;
  const std::int16_t led = IsSeat(leader) ? image.play.trickCards[leader] : kNoCard;
  const bool trickEmpty = std::all_of(std::begin(image.play.trickCards), std::end(image.play.trickCards),
                                      [](std::int16_t card) { return card == 0; });
  const int trumps = row[kRowClassCounts + kTrumpClass];
  const int herzTens =
      (row[kRowRankMasks + 1] & 0x0C) == 0x0C ? 2 : ((row[kRowRankMasks + 1] & 0x04) != 0 ? 1 : 0);
  if (trickEmpty && trumps >= 8) {
    // Before any card lies on the table, eight trumps with both Herz tens give 10, whatever the
    // score.
    if (herzTens == 2) return 10;
    if (seat == leader && herzTens == 1 && !IsCardGone(kHerzTen, false)) return 11;
  }
  double g = score;
  if (g > 3.5) return 0;
  const int column = row[kRowStrength] % 5;
  // A margin by strength column shifts the limits: a score of 3.45 becomes 3.55 in columns 3 and 4
  // and yields code 1, but 3.35 in columns 1 and 2 and yields code 2.
  const double t = column == 1 || column == 2 ? -0.1 : (column == 3 || column == 4 ? 0.1 : 0.0);
  if (g + t > 3.5) return 1;
  if (g + t > 3.0) return 2;

  bool toStepSix = false;
  if (seat == image.play.seatToMove && seat != leader) {
    if (g - t > 2.5) {
      // A middling score goes straight to the final test on the led card, unless ten trumps make
      // up for it by lowering the score by a whole point.
      if (trumps < 10) {
        toStepSix = true;
      } else {
        g -= 1.0;
      }
    }
    if (!toStepSix) {
      const std::int16_t ledClass = CardClass(led);
      if (ledClass >= 0 && row[kRowClassCounts + ledClass] > 0) {
        // The seat can follow the led class. A strong rating gives 8 on a trump lead and 9 on a
        // plain one; a weaker one falls back to 2.
        if (g + t <= 2.5) return ledClass == kTrumpClass ? 8 : 9;
        return 2;
      }
      const int damen = row[kRowRankCounts + 2];
      const int damenMask = row[kRowRankMasks + 2];
      const int bubenMask = row[kRowRankMasks + 3];
      const bool strongDamen = herzTens > 0 ? damen > 3 || (damen == 3 && damenMask > 76 && bubenMask > 48)
                                            : damen > 4 || (damen == 4 && damenMask > 112);
      // The queen test above matters only in a Hochzeit; any other game returns here.
      if (RunningKind() != kKindHochzeit) return 9;
      if (strongDamen) return 8;
      return g - t <= 3.0 ? 8 : 2;
    }
  } else if (g - t > 3.0) {
    // Here the margin is subtracted, so a score of 2.95 in column 1 or 2 counts as 3.05 and stops
    // at code 2, although it passed the test against 3.0 above.
    return 2;
  }

  // With nothing led, a computer seat that isn't the leader gets no convention yet, while the
  // leader or a human seat gets 8.
  if (led == kNoCard) return row[kRowComputerPlayed] != 0 && seat != leader ? 0 : 8;
  const std::int16_t ledClass = CardClass(led);
  // Code 8 needs a lead the seat can't follow, or the caller's flag; a seat able to follow gets 2.
  return ledClass < 0 || row[kRowClassCounts + ledClass] == 0 || flag ? 8 : 2;
}

std::int16_t EngineCore::ChooseReConventionFolded(std::int16_t seat, double score, bool flag) {
  const std::int16_t code = ChooseReConvention(seat, score, flag);
  // In this mode the codes 8 to 11 collapse into the plain early code 2, while 0, 1 and 2 pass
  // through unchanged.
  if (image.noWaitingMode != 0 && code >= 8 && code <= 11) return 2;
  return code;
}

bool EngineCore::IsConventionMoment(std::int16_t seat, std::int16_t code) {
  if (!IsSeat(seat)) return false;
  const EnginePlayState& play = image.play;
  const std::int16_t leader = image.trickLeader;
  const bool noCard = play.trickCards[seat] == 0;
  switch (code) {
    case 1: {
      bool last = false;
      const std::int16_t base = image.seats[seat].row[kRowOwnParty] != 0 ? kRe : kKontra;
      // Code 1 is the deadline convention: permission alone isn't enough, it must also be the last
      // moment for the side's own Kontra or Re.
      return CanAnnounceNow(seat, base, last) && last;
    }
    case 2:
    case 3:
    case 9:
      return seat == play.seatToMove && noCard;
    case 8:
      if (seat == leader) return noCard;
      // For a seat other than the leader the moment begins with the led card and doesn't depend on
      // whose turn it is.
      return IsSeat(leader) && play.trickCards[leader] != 0;
    case 10:
      return seat == leader && noCard;
    case 11:
    case 12:
      // Any seat that hasn't played to the trick qualifies, even out of turn.
      return noCard;
    default:
      return false;
  }
}

std::int16_t EngineCore::ConventionForSeat(std::int16_t seat, std::int16_t defaultCode) {
  if (!IsSeat(seat) || image.play.trickCards[seat] != 0) return defaultCode;
  // Switch 118 is tested first, so a leader with both switches on gets 12 and not 3. Once the seat
  // has played, neither applies.
  if (IsSeatSwitchOn118(seat) && seat == image.trickLeader) return 12;
  if (IsSeatSwitchOn120(seat) && seat == image.play.seatToMove) return 3;
  return defaultCode;
}

bool EngineCore::MayAnnounceNow(std::int16_t seat, std::int16_t level, std::int16_t timing) {
  if (!IsSeat(seat)) return false;
  const EnginePlayState& play = image.play;
  bool last = false;
  switch (timing) {
    case 1:
      // Timing 1 is granted without asking CanAnnounceNow, so the caller answers for the deadline.
      return true;
    case 2: {
      if (!CanAnnounceNow(seat, level, last)) return false;
      const std::int16_t mover = play.seatToMove;
      if (image.seats[seat].row[kRowOwnParty] != 0) {
        const std::int16_t first = play.firstTeam[0];
        if (IsSeat(first) && first != seat) {
          // The first listed team member is about to play, so the announcement is made now and
          // reaches it before it chooses a card.
          if (first == mover && play.trickCards[first] == 0) return true;
          // A seat in position 4 of the trick need not wait for the last moment either; the second
          // team has no such exception.
          if (seat == mover && PositionInTrick(seat) == 4) return true;
        }
      } else {
        const std::int16_t first = play.secondTeam[0];
        if (IsSeat(first) && first != seat && first == mover && play.trickCards[first] == 0) return true;
      }
      break;
    }
    case 3:
      if (!CanAnnounceNow(seat, level, last)) return false;
      break;
    default:
      return false;
  }
  // Waiting for the last moment.
  if (!last) announcementAsked[seat] = 1;
  // Reached when the level is allowed but no reason to speak at once was found. Before the last
  // moment the seat is marked in announcementAsked and the answer is false, so the question has to
  // be put again later.
  return last;
}

// --- Small helpers of the announcement decisions.

std::int16_t TakeHighestCountedCard(std::int16_t& aces, std::int16_t& tens, std::int16_t& koenige) {
  // Uses up the caller's counters, so repeated calls credit each card once: with one ace and one
  // ten they return 11, 10 and then 2. The 2 is the fallback and lowers no counter.
  if (aces > 0) {
    --aces;
    return 11;
  }
  if (tens > 0) {
    --tens;
    return 10;
  }
  if (koenige > 0) {
    --koenige;
    return 4;
  }
  return 2;
}

std::int16_t StoreIndexOrNone(std::int16_t& word, std::int16_t lowerBound, std::int16_t value) {
  // The bound itself is still accepted: with a lowerBound of 0, a value of 0 is kept and -3 is
  // stored as -1. The stored word is also returned for direct use.
  word = value < lowerBound ? static_cast<std::int16_t>(-1) : value;
  return word;
}
