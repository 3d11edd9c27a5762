// The game-level events during play: the human's and the computer seats' announcements (Re, Kontra, keine
// 90 .. Schwarz), the Sau and the Supersau with the hint's advice, and the early end of a game by a claim
// of the remaining tricks or by giving up.
#include <algorithm>

#include "builds/doko_v4_facade.h"
#include "builds/v4/doko_v4_engine.h"
#include "engine/four_player_engine.h"
#include "frame/frame_values.h"
#include "frame/settings_records.h"
#include "games/doko/doko_table_controller.h"

namespace {

constexpr std::int16_t kSauLevel = 6;
constexpr std::int16_t kSupersauLevel = 7;
constexpr std::int16_t kAllPoints = 240;
// A poll ends when no computer seat adds an announcement; it never asks more rounds than announcements can
// be made.
constexpr int kMostPollRounds = kMaxAnnouncements;

}  // namespace

bool DokoTableController::HumanAnnounces(std::int16_t level) {
  if (engine == nullptr) return false;
  if (level == kSauLevel) {
    SetSauSeat(0);
    return true;
  }
  if (level == kSupersauLevel) {
    SetSupersauSeat(0);
    return true;
  }
  // The engine of seat 0 tests and records it; the other records it as well.
  FourPlayerEngine* deciding = EngineOfSeatDecisions(0);
  bool lastMoment = false;
  if (!deciding->CanAnnounceNow(0, level, lastMoment)) return false;
  const std::int16_t before = deciding->image.announcements.count;
  if (!deciding->MakeAnnouncement(0, level)) return false;
  ShareAnnouncement(*deciding, before);
  return true;
}

void DokoTableController::ShareAnnouncement(const FourPlayerEngine& from, std::int16_t before) {
  FourPlayerEngine* other = &from == engine ? AlternativeEngine() : engine;
  if (other == nullptr) return;
  const AnnouncementList& list = from.image.announcements;
  for (int i = before; i < list.count && i < kMaxAnnouncements; ++i)
    other->MakeAnnouncement(list.entries[i].seat, list.entries[i].level);
  other->image.announcementState = from.image.announcementState;
}

void DokoTableController::PollComputerAnnouncements(bool& changed, std::int16_t exceptSeat) {
  changed = false;
  if (engine == nullptr || GameIndex() != kGameDoko) return;
  std::int16_t except = exceptSeat;
  for (int round = 0; round < kMostPollRounds; ++round) {
    std::int16_t announcer = -1;
    std::int16_t s = EngineLeader();
    for (int k = 0; k < kFourSeats && announcer < 0; ++k, s = NextSeatOf(s)) {
      if (computerFlags[s] == 0 || s == except) continue;
      // The seat's engine decides; what it announced goes into the other.
      FourPlayerEngine* deciding = EngineOfSeatDecisions(s);
      const std::int16_t before = deciding->image.announcements.count;
      if (deciding->DecideAnnouncementForSeat(s, changed)) announcer = s;
      ShareAnnouncement(*deciding, before);
    }
    if (announcer < 0 || changed) return;
    except = announcer;
  }
}

bool DokoTableController::RunTimedCheckForHumanTurn(bool& changed) {
  changed = false;
  if (engine == nullptr) return false;
  const std::int16_t seat = engine->image.play.seatToMove;
  if (!IsSeat(seat) || computerFlags[seat] != 0 || engine->image.play.trickCards[seat] != kNoCard) return false;
  if (engine->trickFlagB == 0) engine->CheckAnnouncementTiming(seat);
  if (engine->trickFlagB == 0) return false;
  const std::int16_t count = engine->image.announcements.count;
  bool pollChanged = false;
  PollComputerAnnouncements(pollChanged, seat);
  changed = engine->image.announcements.count != count;
  return engine->trickFlagB != 0;
}

bool DokoTableController::LastTwoEntriesSameParty() {
  if (engine == nullptr) return false;
  const AnnouncementList& list = engine->image.announcements;
  const int n = std::min<int>(list.count, kMaxAnnouncements);
  if (n < 2) return false;
  const AnnouncementEntry& a = list.entries[n - 1];
  const AnnouncementEntry& b = list.entries[n - 2];
  if (a.trick != b.trick || !IsSeat(a.seat) || !IsSeat(b.seat)) return false;
  return engine->image.seats[a.seat].row[kRowOwnParty] == engine->image.seats[b.seat].row[kRowOwnParty];
}

bool DokoTableController::AnnouncedThisTrick(std::int16_t seat) {
  if (engine == nullptr) return false;
  const AnnouncementList& list = engine->image.announcements;
  for (int i = std::min<int>(list.count, kMaxAnnouncements) - 1; i >= 0; --i) {
    if (list.entries[i].trick != engine->image.play.trickNumber) break;
    if (list.entries[i].seat == seat) return true;
  }
  return false;
}

// ---- Sau and Supersau.

void DokoTableController::SetSauSeat(std::int16_t seat) {
  sauSeat = seat;
  if (engine == nullptr) return;
  engine->SetSauAnnouncer(seat);
  if (alternative != nullptr) alternative->SetAnnouncers(sauSeat, supersauSeat);
  // The Karo As ranks above every trump now: the hands are sorted again.
  for (std::int16_t s = 0; s < kFourSeats; ++s) HandToEngine(s);
}

void DokoTableController::SetSupersauSeat(std::int16_t seat) {
  supersauSeat = seat;
  if (engine == nullptr) return;
  engine->SetSupersauAnnouncer(seat);
  if (alternative != nullptr) alternative->SetAnnouncers(sauSeat, supersauSeat);
  for (std::int16_t s = 0; s < kFourSeats; ++s) HandToEngine(s);
}

bool DokoTableController::SauAnnounce(std::int16_t seat, std::int16_t card) {
  if (engine == nullptr || rules == nullptr || rules->withSau == 0 || !engine->CanAnnounceSau(seat)) return false;
  if (engine->ShouldAnnounceSau(seat)) return true;
  return card == kKaroAce;
}

bool DokoTableController::SupersauAnnounce(std::int16_t seat, std::int16_t card, bool& sauFirst) {
  sauFirst = false;
  if (engine == nullptr || rules == nullptr) return false;
  if (rules->withSau != 0 && engine->CanAnnounceSau(seat) && card == engine->SupersauCard()) {
    // Asked for the Supersau card while the Sau is still open: the Sau comes first, when the Supersau
    // would then be possible.
    sauFirst = true;
    const std::int16_t announcer = engine->sauAnnouncer;
    engine->sauAnnouncer = seat;
    const bool possible = engine->CanAnnounceSupersau(seat);
    engine->sauAnnouncer = announcer;
    return possible;
  }
  if (rules->withSuperSau == 0 || !engine->CanAnnounceSupersau(seat)) return false;
  if (engine->ShouldAnnounceSupersau(seat)) return true;
  return card == engine->SupersauCard();
}

// ---- Claims and giving up.

bool DokoTableController::EndGameByClaim(std::int16_t seat, std::int16_t giveUp, std::int16_t) {
  if (engine == nullptr || !IsSeat(seat)) return true;
  EnginePlayState& play = engine->image.play;
  auto party = [&](std::int16_t s) { return engine->image.seats[s].row[kRowOwnParty]; };
  auto soloOf = [&](std::int16_t soloist, std::int32_t trumpSuit) {
    engine->image.gameKind = {trumpSuit, kKindSuitSolo};
    engine->image.declarerSeat = soloist;
    for (std::int16_t s = 0; s < kFourSeats; ++s) engine->image.seats[s].row[kRowOwnParty] = s == soloist ? 1 : 0;
  };
  if (giveUp == 0) {
    int taken = 0;
    for (std::int16_t p : play.pointsTaken) taken += p;
    const auto rest = static_cast<std::int16_t>(kAllPoints - taken);
    auto credit = [&](std::int16_t to) {
      if (!IsSeat(to)) return;
      if (play.tricksWon[to] == 0) play.tricksWon[to] = 1;
      play.pointsTaken[to] = static_cast<std::int16_t>(play.pointsTaken[to] + rest);
    };
    if (engine->image.gameKind.flags == kKindHochzeit && !engine->AreTeamsKnown()) {
      // The marriage found no partner: the Hochzeit seat's solo.
      const auto announcer = static_cast<std::int16_t>(engine->image.declarerSeat);
      if (IsSeat(announcer)) {
        soloOf(announcer, engine->image.gameKind.trumpSuit);
        ++solosPlayed[announcer];
        credit(seat == announcer ? NextSeatOf(announcer) : announcer);
      }
      return true;
    }
    // A silent solo, where the kind leaves the parties open, the first party has no second seat and the
    // game is no poverty: the seat that was dealt both Kreuz Damen, played or still held.
    if (!engine->AreTeamsGiven() && !IsSeat(play.firstTeam[1]) && engine->image.povertyGame == 0) {
      for (std::int16_t s = 0; s < kFourSeats; ++s) {
        int copies = 0;
        for (std::uint8_t card : engine->image.seats[s].hand) copies += card == kKreuzDame ? 1 : 0;
        for (const TrickRecord& trick : play.tricks) copies += trick.cards[s] == kKreuzDame ? 1 : 0;
        if (copies == 2) {
          soloOf(s, kKaro);
          ++solosPlayed[s];
          play.firstTeam[0] = s;
          break;
        }
      }
    }
    std::int16_t other = -1;
    for (std::int16_t s = 0; s < kFourSeats && other < 0; ++s)
      if (party(s) != party(seat)) other = s;
    credit(other);
  } else {
    soloOf(seat, kKreuz);
    for (std::int16_t s = 0; s < kFourSeats; ++s) {
      play.tricksWon[s] = 0;
      play.pointsTaken[s] = 0;
    }
  }
  // Both lists from the party words: the first party in seat order, the others in the second list.
  std::int16_t first = 0;
  std::int16_t second = 0;
  play.firstTeam[0] = play.firstTeam[1] = -1;
  for (std::int16_t& s : play.secondTeam) s = -1;
  for (std::int16_t s = 0; s < kFourSeats; ++s) {
    if (party(s) != 0 && first < 2) {
      play.firstTeam[first++] = s;
    } else if (party(s) == 0 && second < 3) {
      play.secondTeam[second++] = s;
    }
  }
  return true;
}

bool DokoTableController::EndGameEarly(std::int16_t seat) {
  // Both engines count the game as played out.
  for (FourPlayerEngine* e : {engine, AlternativeEngine()})
    if (e != nullptr) e->image.play.trickNumber = kPlacesPerSeat;
  endedEarly = 1;
  return EndGameByClaim(seat, 0, -1);
}
