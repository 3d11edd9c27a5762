// Parties: what every seat believes about the others' parties, the two team lists and their completion
// from those beliefs, and what each side still needs.
#include <algorithm>
#include <cstdlib>

#include "engine/trick_engine.h"

namespace {

// Beliefs run from -100 to 100: positive means partner, negative means opponent, and the two ends
// are treated as settled knowledge.
constexpr std::int16_t kCertain = 100;

}  // namespace

// The root level knows no solos; the core level's test replaces this.
bool EngineRoot::IsSoloKind(std::int32_t, std::int32_t) { return false; }

// The range test relies on the order of the kind constants: everything strictly between normal and
// Hochzeit is a solo. A thrown-in game counts as one too, whatever its kind.
bool EngineCore::IsSoloKind(std::int32_t, std::int32_t kindFlags) {
  const std::int32_t kind = kindFlags & kFourPlayerKindMask;
  return (kindFlags & kKindThrownIn) != 0 || (kind > kKindNormal && kind < kKindHochzeit);
}

bool EngineCore::AreTeamsGiven() { return IsSoloKind(0, image.gameKind.flags); }

bool EngineCore::IsHochzeitOpen() {
  return RunningKind() == kKindHochzeit && image.play.hochzeitSettledTrick == 0;
}

// Places fill from the front and -1 marks an empty one, so a filled second place means at least
// two seats are listed. Solo kinds need no lists.
bool EngineCore::AreTeamsKnown() {
  return AreTeamsGiven() || (image.play.firstTeam[1] != -1 && image.play.secondTeam[1] != -1);
}

bool EngineCore::IsSeatInTeamLists(std::int16_t seat) {
  // Without this test -1 would match an empty place and count as a listed seat.
  if (seat < 0) return false;
  return IsSeatInList(image.play.firstTeam, 2, seat) || IsSeatInList(image.play.secondTeam, 3, seat);
}

// --- Beliefs.

void EngineCore::AdjustPartyBelief(std::int16_t viewer, std::int16_t seat, std::int16_t delta) {
  if (!IsSeat(viewer) || !IsSeat(seat)) return;
  std::int16_t& belief = image.seats[viewer].row[kRowPartyBeliefs + seat];
  // A certain belief must leave here, or the clamp below would pull it back: 100 + 10 would end at
  // 95.
  if (belief == kCertain || belief == -kCertain) return;
  // Only a list or a certain card makes a belief final; inference alone stays within +-95.
  belief = static_cast<std::int16_t>(std::clamp(belief + delta, -95, 95));
}

// Moves a belief towards the target but never weakens one that already points the same way more
// strongly; such a belief gets a further push of 10 instead. With a target of 30, a belief of 10
// becomes 30, 40 becomes 50 and -50 jumps to 30. A target of 0 takes the positive branch.
void EngineCore::SetPartyBelief(std::int16_t viewer, std::int16_t seat, std::int16_t target) {
  if (!IsSeat(viewer) || !IsSeat(seat)) return;
  std::int16_t* beliefs = &image.seats[viewer].row[kRowPartyBeliefs];
  if (beliefs[seat] != kCertain && beliefs[seat] != -kCertain) {
    if (target < 0) {
      if (target < beliefs[seat]) {
        beliefs[seat] = target;
      } else {
        AdjustPartyBelief(viewer, seat, -10);
      }
    } else if (target > beliefs[seat]) {
      beliefs[seat] = target;
    } else {
      AdjustPartyBelief(viewer, seat, 10);
    }
  }
  // Two certain partners (the viewer itself and one more) leave the others certain opponents, and two
  // certain opponents leave the others certain partners.
  const int seats = std::min<int>(SeatCount(), kMaxSeats);
  // The count runs even if the belief was already certain. It includes the viewer's own entry,
  // which AssignSeatToTeam sets to 100 when the viewer itself is assigned.
  int partners = 0;
  int opponents = 0;
  for (int s = 0; s < seats; ++s) {
    partners += beliefs[s] == kCertain ? 1 : 0;
    opponents += beliefs[s] == -kCertain ? 1 : 0;
  }
  // For example 100, 100, 20, -30 becomes 100, 100, -100, -100. This writes past the +-95 bound on
  // purpose, because the conclusion follows from certain entries only.
  if (partners == 2) {
    for (int s = 0; s < seats; ++s)
      if (beliefs[s] != kCertain) beliefs[s] = -kCertain;
  } else if (opponents == 2) {
    for (int s = 0; s < seats; ++s)
      if (beliefs[s] != -kCertain) beliefs[s] = kCertain;
  }
}

// --- Team lists.

bool EngineCore::AssignSeatToTeam(std::int16_t seat, bool firstTeam) {
  // Complete teams are final: later calls change neither lists nor beliefs and still report
  // success.
  if (AreTeamsKnown()) return true;
  if (!IsSeat(seat)) return false;
  EnginePlayState& play = image.play;
  const int seats = std::min<int>(SeatCount(), kMaxSeats);
  if (firstTeam) {
    // A seat already listed must not be entered again, since a second copy would fill the list and
    // make it look complete.
    if (!IsSeatInList(play.firstTeam, 2, seat)) {
      for (std::int16_t& place : play.firstTeam) {
        if (place == -1) {
          place = seat;
          break;
        }
      }
    }
    // Two seats on the first side settle the second side as well. With four seats and a first list
    // of 2 and 0, the second becomes 1 and 3; its third place is left alone.
    if (play.firstTeam[1] != -1) {
      int next = 0;
      for (int s = 0; s < seats && next < 2; ++s)
        if (!IsSeatInList(play.firstTeam, 2, static_cast<std::int16_t>(s)))
          play.secondTeam[next++] = static_cast<std::int16_t>(s);
    }
  } else {
    if (!IsSeatInList(play.secondTeam, 2, seat)) {
      for (int i = 0; i < 2; ++i) {
        if (play.secondTeam[i] == -1) {
          play.secondTeam[i] = seat;
          break;
        }
      }
    }
    // The same conclusion in the other direction: two seats listed here leave the remaining ones
    // to the first list.
    if (play.secondTeam[1] != -1) {
      int next = 0;
      for (int s = 0; s < seats && next < 2; ++s)
        if (!IsSeatInList(play.secondTeam, 2, static_cast<std::int16_t>(s)))
          play.firstTeam[next++] = static_cast<std::int16_t>(s);
    }
  }
  // Every viewer learns this seat's side, judged against the viewer's own party, so two seats of
  // the second side also become certain partners. Only this seat is passed on; beliefs about the
  // others follow from the counting in SetPartyBelief.
  for (int viewer = 0; viewer < seats; ++viewer) {
    const bool viewerFirst = image.seats[viewer].row[kRowOwnParty] != 0;
    SetPartyBelief(static_cast<std::int16_t>(viewer), seat, viewerFirst == firstTeam ? kCertain : -kCertain);
  }
  return firstTeam ? play.firstTeam[1] != -1 : play.secondTeam[1] != -1;
}

// The caller's array needs three places. Completion changes only that copy, so guesses never reach
// the recorded lists.
void EngineCore::GetTeamList(bool firstTeam, std::int16_t* seats) {
  const EnginePlayState& play = image.play;
  if (firstTeam) {
    seats[0] = play.firstTeam[0];
    seats[1] = play.firstTeam[1];
    seats[2] = -1;
  } else {
    for (int i = 0; i < 3; ++i) seats[i] = play.secondTeam[i];
  }
  CompleteTeamList(firstTeam, seats);
}

void EngineCore::CompleteTeamList(bool firstTeam, std::int16_t* seats) {
  // In a solo the lists stand as they are, and in a Hochzeit nobody may be guessed into the first
  // list before its second seat is recorded.
  if (AreTeamsGiven()) return;
  if (RunningKind() == kKindHochzeit && image.play.firstTeam[1] == -1) return;
  int known = 0;
  while (known < 2 && seats[known] != -1) ++known;
  if (known >= 2) return;

  // The completion is made through the eyes of the seat to move, so the same list can come out
  // differently from one mover to the next.
  const std::int16_t mover = image.play.seatToMove;
  if (!IsSeat(mover)) return;
  const int seatCount = std::min<int>(SeatCount(), kMaxSeats);
  // Entries that come from the lists or the seat to move's own knowledge are certain; those taken from
  // beliefs carry the belief's size and may be displaced by a stronger one.
  constexpr int kSure = 1000;
  // Beliefs score at most 100, so an entry with 1000 can never be displaced by one.
  int scores[2] = {kSure, kSure};
  auto listed = [&](std::int16_t seat) { return IsSeatInList(seats, 3, seat); };
  auto add = [&](std::int16_t seat, int score) {
    if (known < 2) {
      seats[known] = seat;
      scores[known] = score;
      ++known;
    }
  };

  const AnnouncementState& state = image.announcementState;
  // The signalling seat joins the second side only if the mover's own switch for the convention in
  // use is on; otherwise the signal is ignored.
  if (!firstTeam && state.kontraSignalSeat != -1 && !listed(state.kontraSignalSeat) &&
      ((state.kontraConvention == 3 && IsSeatSwitchOn120(mover)) ||
       (state.kontraConvention == 12 && IsSeatSwitchOn118(mover))))
    add(state.kontraSignalSeat, kSure);

  const bool moverMatches = (image.seats[mover].row[kRowOwnParty] != 0) == firstTeam;
  if (known == 0) {
    if (moverMatches) add(mover, kSure);
  } else if (known == 1) {
    // The mover belongs to the other side here. If that side can be completed to two seats, the
    // first seat in neither list is this side's missing one.
    if (!moverMatches) {
      std::int16_t other[3];
      // The flag keeps the nested call from reaching the fallback at the end and calling back. It
      // is restored, not cleared, because this code may itself run inside that fallback's guarded
      // call.
      const std::int16_t guard = coreWord;
      coreWord = 1;
      GetTeamList(!firstTeam, other);
      coreWord = guard;
      if (other[1] != -1) {
        for (int s = 0; s < seatCount; ++s) {
          const auto candidate = static_cast<std::int16_t>(s);
          if (IsSeatInList(other, 3, candidate) || candidate == seats[0]) continue;
          add(candidate, kSure);
          break;
        }
      }
    } else if (seats[0] != mover) {
      add(mover, kSure);
    }
  }

  // Beliefs of the seat to move, lowered thresholds as the game goes on for stronger players.
  const std::int16_t code = image.seats[mover].row[kRowStrength];
  // The product is cut to a whole number: in trick 7 it is 17, so the bounds 60, 64, 70 and 78
  // drop to 43, 47, 53 and 61.
  const int lower = IsMoverStrengthAbove5() ? static_cast<int>(2.5 * image.play.trickNumber) : 0;
  for (int b = 0; b < seatCount; ++b) {
    const auto candidate = static_cast<std::int16_t>(b);
    if (candidate == mover || listed(candidate)) continue;
    const std::int16_t belief = image.seats[mover].row[kRowPartyBeliefs + b];
    // For the side the mover is not on, distrust is the evidence: a belief of -80 counts as 80.
    const int w = moverMatches ? belief : -belief;
    if (!IsAboveStrengthThreshold(code, static_cast<float>(w), static_cast<std::int16_t>(60 - lower),
                                  static_cast<std::int16_t>(64 - lower),
                                  static_cast<std::int16_t>(70 - lower),
                                  static_cast<std::int16_t>(78 - lower)))
      continue;
    const int score = std::abs(belief);
    if (known < 2) {
      add(candidate, score);
      continue;
    }
    bool replaced = false;
    // With scores 1000 and 65, a candidate at 80 takes the second place and the sure entry stays.
    for (int i = 0; i < 2 && !replaced; ++i) {
      if (scores[i] < score) {
        seats[i] = candidate;
        scores[i] = score;
        replaced = true;
      }
    }
    // A seat as likely as a listed one is not dropped: it comes after the others.
    if (!replaced && (scores[0] == score || scores[1] == score) && seats[2] == -1) seats[2] = candidate;
  }

  // Last resort of the outermost call: if the other side comes to two seats, everyone else belongs
  // here. The list is then rewritten from its first place. Testing the flag stops the two sides
  // from completing each other without end.
  if (known < 2 && coreWord == 0) {
    std::int16_t other[3];
    coreWord = 1;
    GetTeamList(!firstTeam, other);
    coreWord = 0;
    if (other[1] != -1) {
      int place = 0;
      for (int s = 0; s < seatCount && place < 3; ++s)
        if (!IsSeatInList(other, 3, static_cast<std::int16_t>(s))) seats[place++] = static_cast<std::int16_t>(s);
    }
  }
}

std::int16_t EngineCore::GetPartnersOfSeatToMove(std::int16_t* seats) {
  seats[0] = seats[1] = -1;
  const std::int16_t mover = image.play.seatToMove;
  if (!IsSeat(mover)) return 0;
  std::int16_t list[3];
  // The list usually contains the mover itself, which the loop below leaves out.
  GetTeamList(image.seats[mover].row[kRowOwnParty] != 0, list);
  std::int16_t found = 0;
  for (std::int16_t seat : list)
    if (seat != -1 && seat != mover && found < 2) seats[found++] = seat;
  return found;
}

std::int16_t EngineCore::GetOpponentsOfSeatToMove(std::int16_t* seats) {
  const std::int16_t mover = image.play.seatToMove;
  for (int i = 0; i < 3; ++i) seats[i] = -1;
  if (!IsSeat(mover)) return 0;
  // The comparison with 0 asks for the side the mover is not on. The array was preset to -1, so an
  // invalid mover leaves an empty list.
  GetTeamList(image.seats[mover].row[kRowOwnParty] == 0, seats);
  std::int16_t known = 0;
  for (int i = 0; i < 3; ++i) known += seats[i] != -1 ? 1 : 0;
  return known;
}

// Reads the recorded lists only, without beliefs, so an unknown mate comes back as -1. In a second
// list of 1, 2, 3, seat 2 gets 1 and 3.
void EngineCore::GetTeamMates(std::int16_t* seats, std::int16_t seat) {
  seats[0] = seats[1] = -1;
  if (!IsSeat(seat)) return;
  const EnginePlayState& play = image.play;
  if (image.seats[seat].row[kRowOwnParty] != 0) {
    seats[0] = play.firstTeam[0] == seat ? play.firstTeam[1] : play.firstTeam[0];
    return;
  }
  int next = 0;
  for (std::int16_t member : play.secondTeam)
    if (member != seat && next < 2) seats[next++] = member;
}

std::int16_t EngineCore::TeamPoints(std::int16_t seat) {
  if (!IsSeat(seat)) return 0;
  std::int16_t list[3];
  // The list may be completed from the mover's beliefs, so the sum is the mover's view of the
  // side, and a member still unknown adds nothing.
  GetTeamList(image.seats[seat].row[kRowOwnParty] != 0, list);
  int points = 0;
  for (std::int16_t member : list)
    if (IsSeat(member)) points += image.play.pointsTaken[member];
  return static_cast<std::int16_t>(points);
}

std::int16_t EngineCore::TotalPointsTaken() {
  int points = 0;
  for (std::int16_t taken : image.play.pointsTaken) points += taken;
  return static_cast<std::int16_t>(points);
}

bool EngineCore::IsSeatInSecondGroup(std::int16_t seat) {
  return seat >= 0 && IsSeatInList(positionAnalysis.secondGroup, 3, seat);
}

bool TrickEngine::IsSeatInFirstGroup(std::int16_t seat) {
  return seat >= 0 && IsSeatInList(positionAnalysis.firstGroup, 2, seat);
}

// --- What a side still needs.

std::int16_t TrickEngine::PointsToNextTarget(std::int16_t seat) {
  // The result is the distance from these points to the target chosen below, so it also depends on
  // how the mover sees the teams.
  const int taken = TeamPoints(seat);
  const std::int16_t a = TeamAnnouncementLevel(true);
  const std::int16_t b = TeamAnnouncementLevel(false);
  // Keine 90, keine 60, keine 30, Schwarz: the announcing side must reach more than the opponents'
  // limit; the other side needs the limit itself to break the announcement.
  int target;
  if (IsSeatInFirstGroup(seat)) {
    // The side's own announcement is looked at before the opponents'. Level 2 gives 91, so with 70
    // points taken 21 are still needed.
    if (a >= 2 && a <= 5) {
      static constexpr int kAnnounced[] = {91, 61, 31, 1};
      target = kAnnounced[a - 2];
    } else if (b >= 2 && b <= 5) {
      static constexpr int kAgainst[] = {90, 60, 30, 0};
      target = kAgainst[b - 2];
    } else {
      // Without such an announcement the first side needs more than half of the 240 points; the
      // second side is normally content with 120.
      target = 121;
    }
  } else if (b == 0) {
    target = a == -1 ? 121 : 120;
  } else if (b >= 2 && b <= 4) {
    static constexpr int kAnnounced[] = {90, 60, 30};
    target = kAnnounced[b - 2];
  } else if (b == 5) {
    target = 1;
  } else if (a >= 2 && a <= 5) {
    static constexpr int kAgainst[] = {90, 60, 30, 0};
    target = kAgainst[a - 2];
  } else {
    target = 120;
  }
  // A side already past its target needs 0, never a negative number: 130 points against 121 give
  // 0.
  return static_cast<std::int16_t>(std::max(target - taken, 0));
}

// Uses the recorded lists without completing them, so an announcement by a seat not yet listed
// does not count. The result is -1 while no valid seat is listed.
std::int16_t TrickEngine::TeamListTopAnnouncement(bool firstTeam) {
  const std::int16_t* seats = firstTeam ? image.play.firstTeam : image.play.secondTeam;
  const int places = firstTeam ? 2 : 3;
  std::int16_t highest = -1;
  for (int i = 0; i < places; ++i)
    if (IsSeat(seats[i])) highest = std::max(highest, image.positionWords[seats[i]]);
  return highest;
}
