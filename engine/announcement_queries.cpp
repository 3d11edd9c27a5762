// Questions the knowledge, the party inference and the observers ask of the announcement list and of the
// seats' behaviour switches: who announced what, and the learning counters of the human's conventions.
#include <algorithm>

#include "engine/engine_core.h"

namespace {

// Levels 0 and 1 weigh 2 when made early and 10 at the deadline; keine 90 4 and 6; the rest 1.
std::int16_t AnnouncementWeight(const AnnouncementEntry& entry) {
  // MakeAnnouncement adds position bits from 4 upwards to the same word, so they are masked off
  // first: 5 (1 + 4) still counts as the deadline.
  const bool atDeadline = (entry.timing & 3) == 1;
  switch (entry.level) {
    case 0:
    case 1:
      return atDeadline ? 10 : 2;
    case 2:
      return atDeadline ? 6 : 4;
    default:
      return 1;
  }
}

}  // namespace

// Saturates at both ends: a step up at 5 or down at 0 leaves the counter as it is.
void StepCounter(std::int16_t& counter, bool up) {
  if (up) {
    if (counter < 5) ++counter;
  } else if (counter > 0) {
    --counter;
  }
}

void EngineCore::FindSeatAnnouncement(std::int16_t seat, std::int16_t& level, std::int16_t& weight) {
  level = weight = -1;
  const AnnouncementList& list = image.announcements;
  // Entries are appended in the order they are made, so scanning from the end finds the seat's
  // latest one. Without an entry both outputs stay -1.
  for (int i = std::min<int>(list.count, kMaxAnnouncements) - 1; i >= 0; --i) {
    if (list.entries[i].seat != seat) continue;
    level = list.entries[i].level;
    weight = AnnouncementWeight(list.entries[i]);
    return;
  }
}

std::int16_t EngineCore::PartnerAnnouncement(std::int16_t seat) {
  if (!IsSeat(seat)) return -1;
  const EnginePlayState& play = image.play;
  std::int16_t mate = -1;
  if (image.seats[seat].row[kRowOwnParty] != 0) {
    mate = play.firstTeam[0] == seat ? play.firstTeam[1] : play.firstTeam[0];
  } else {
    // Although secondTeam has three places, only the first two are consulted: the seat in place 0
    // gets place 1, any other seat gets place 0.
    mate = play.secondTeam[0] == seat ? play.secondTeam[1] : play.secondTeam[0];
  }
  if (!IsSeat(mate)) return -1;
  std::int16_t level = -1;
  std::int16_t weight = -1;
  FindSeatAnnouncement(mate, level, weight);
  return level;
}

std::int16_t EngineCore::TeamAnnouncementLevel(bool firstTeam) {
  const EnginePlayState& play = image.play;
  const std::int16_t* seats = firstTeam ? play.firstTeam : play.secondTeam;
  const int places = firstTeam ? 2 : 3;
  std::int16_t highest = -1;
  for (int i = 0; i < places; ++i) {
    // A place not yet filled with a valid seat is skipped, so the result covers only the members
    // known so far and is -1 when none of them has announced.
    if (!IsSeat(seats[i])) continue;
    std::int16_t level = -1;
    std::int16_t weight = -1;
    FindSeatAnnouncement(seats[i], level, weight);
    highest = std::max(highest, level);
  }
  return highest;
}

void EngineCore::RecordObservedConvention(std::int16_t seat, std::int16_t code) {
  if (!IsSeat(seat) || image.seats[seat].row[kRowComputerPlayed] != 0) return;
  AnnouncementState& state = image.announcementState;
  if (image.seats[seat].row[kRowOwnParty] != 0) {
    state.reConvention = code;
    return;
  }
  state.kontraConvention = code;
  // Codes 8 and 12 have both low bits clear, so they change the convention but leave the
  // remembered signal seats alone; 1, 2, 3, 9, 10 and 11 set both.
  if ((code & 3) != 0) state.kontraSignalSeat = state.kontraSignalSeatForInference = seat;
}

bool EngineCore::IsSeatSwitchOn124(std::int16_t seat) { return IsSeatSwitchOn(seat, 124); }

bool EngineCore::IsSeatSwitchGroupOn126(std::int16_t seat) {
  if (!IsSeat(seat)) return false;
  const std::int16_t* row = image.seats[seat].row;
  // Word 126 is the master switch; on its own it is not enough, one of the three words after it
  // must also have reached 3.
  return row[126] != 0 && (row[127] > 2 || row[128] > 2 || row[129] >= 3);
}
