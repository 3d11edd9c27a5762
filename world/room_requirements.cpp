/*
 * Adjusts the session and the card games' settings to what a pub room asks, reports whether its
 * rules hold, and copies the settings so that they can be put back. The changes go straight into
 * the caller's records; the Doppelkopf and Schafkopf records come as pointers, and a null one
 * means that game's part is skipped. CaptureSettings has to run before the functions that change
 * settings, because RestoreSettings can only return what was copied. RequestedPubSession outlives
 * the calls: accepted rules write it, and a room's entrance can ask for it by game number.
 */
#include "world/room_requirements.h"

#include "frame/frame_values.h"
#include "frame/session_state.h"
#include "world/entrance_rules.h"

namespace {

constexpr std::int32_t kEndAfterGames = 8;  // the series ends after a number of games

// The new code is not the limit itself: with limit 16 and target 22, a code of 15 becomes 22,
// while 16 to 21 stay as they are. The two overloads exist because the settings hold codes in two
// widths and a reference cannot bind to the other one.
void RaiseBelow(std::int32_t& code, std::int32_t limit, std::int32_t to) {
  if (code < limit) code = to;
}
void RaiseBelow(std::int16_t& code, std::int32_t limit, std::int16_t to) {
  if (code < limit) code = to;
}

}  // namespace

// Both ends are included: 18 to 25 sets eight bits, 0x03FC0000. Codes must lie in 0 to 31, since a
// wider shift is undefined; a last code below the first gives an empty mask.
std::int32_t PlayerCodeMask(int first, int last) {
  std::uint32_t mask = 0;
  for (int code = first; code <= last; ++code) mask |= 1u << code;
  return static_cast<std::int32_t>(mask);
}

PubSessionRequest RequestedPubSession;

// There is room for one request only, so a league or cup for one game replaces that of another.
// Any other mode cancels just the request of its own game: single-table rules for Skat leave a
// Schafkopf cup waiting.
void NotePubRulesChoice(int game, std::int16_t sessionMode) {
  if (sessionMode == kLeague || sessionMode == kCup) {
    RequestedPubSession = {static_cast<std::int16_t>(game), sessionMode};
  } else if (RequestedPubSession.game == game) {
    RequestedPubSession = {};
  }
}

std::int16_t RequestedPubSessionMode(int game) {
  return RequestedPubSession.game == game ? RequestedPubSession.mode : static_cast<std::int16_t>(0);
}

void SetPubSessionMode(SessionState& session, std::int16_t mode) {
  session.sessionMode = mode;
  session.serverMode = 0;
  HostFlag = false;
}

void ApplyRoomRequirements(int roomType, int game, SessionState& s, DokoSettings* doko, SchafSettings* schaf) {
  if (roomType < 2 || roomType > 8) return;
  if (s.sessionMode == kLearningMode) s.sessionMode = kPlainTable;
  if (roomType < 5) return;
  const bool top = roomType >= 7;
  // Written whatever the game is: rooms 5 and 6 allow the codes 10 to 25, rooms 7 and 8 only 18 to
  // 25.
  s.leagueStyleMask = s.cupStyleMask = top ? PlayerCodeMask(18, 25) : PlayerCodeMask(10, 25);
  switch (game) {
    case kPubSkat:
      // The simple player's codes give way to the main engine (20), in the top rooms to its style 25.
      for (int seat : {1, 2}) RaiseBelow(s.skatPlayerCodes[seat], top ? 24 : 20, top ? 25 : 20);
      break;
    case kPubDoko:
      if (doko == nullptr) break;
      // Entry 0 is left alone. In room 5 a level of 5 becomes 12 but 8 stays; in room 7 the same 8
      // lies below 16 and becomes 22.
      RaiseBelow(doko->playerCodes[1], top ? 16 : 6, top ? 22 : 12);
      RaiseBelow(doko->playerCodes[2], top ? 16 : 6, top ? 22 : 12);
      RaiseBelow(doko->playerCodes[3], top ? 16 : 6, top ? 23 : 11);
      break;
    case kPubSchaf:
      if (schaf == nullptr) break;
      RaiseBelow(schaf->playerCodes[1], top ? 11 : 6, top ? 12 : 7);
      RaiseBelow(schaf->playerCodes[2], top ? 11 : 6, top ? 12 : 7);
      RaiseBelow(schaf->playerCodes[3], top ? 11 : 6, top ? 13 : 8);
      break;
    default:
      break;
  }
}

void SetHouseRules(int game, SessionState& s, DokoSettings* doko, SchafSettings* schaf) {
  switch (game) {
    case kPubSkat:
      s.performanceRating = 1;
      break;
    case kPubDoko:
      if (doko != nullptr) doko->withSau = doko->withSuperSau = doko->secondDolleBeats = doko->trumpPoverty = 0;
      break;
    case kPubSchaf:
      if (schaf != nullptr) schaf->withStock = 0;
      break;
    default:
      break;
  }
}

// Tests the same fields that SetHouseRules writes, so the two must change together. A null record
// or another game counts as not in force.
bool HouseRulesInForce(int game, const SessionState& s, const DokoSettings* doko, const SchafSettings* schaf) {
  switch (game) {
    case kPubSkat:
      return s.performanceRating != 0;
    case kPubDoko:
      return doko != nullptr && doko->withSau == 0 && doko->withSuperSau == 0 && doko->secondDolleBeats == 0 &&
             doko->trumpPoverty == 0;
    case kPubSchaf:
      return schaf != nullptr && schaf->withStock == 0;
    default:
      return false;
  }
}

void SetDiscardedLost(int game, bool on, SessionState& s, DokoSettings* doko, SchafSettings* schaf) {
  const std::int16_t value = on ? 1 : 0;
  if (game == kPubSkat) s.skatDiscardedLost = value;
  if (game == kPubDoko && doko != nullptr) doko->discardedLost = value;
  if (game == kPubSchaf && schaf != nullptr) schaf->discardedLost = value;
}

MinimumGamesResult EnforceMinimumGames(int roomType, int game, SessionState& s, DokoSettings* doko,
                                       SchafSettings* schaf, std::int32_t& minimum) {
  minimum = 0;
  // The games keep their end mode and count in different records; the two pointers pick the pair,
  // so that one check below serves all three.
  std::int32_t* mode = nullptr;
  std::int32_t* count = nullptr;
  if (game == kPubSkat) {
    mode = &s.gameEndMode;
    count = &s.endAfterGames;
  } else if (game == kPubDoko && doko != nullptr) {
    mode = &doko->gameEndMode;
    count = &doko->endAfterGames;
  } else if (game == kPubSchaf && schaf != nullptr) {
    mode = &schaf->gameEndMode;
    count = &schaf->endAfterGames;
  } else {
    return MinimumGamesResult::NoRule;
  }
  // Tested before the room type, so a series that ends in another way is Unchanged in any room,
  // and `minimum` stays 0.
  if (*mode != kEndAfterGames) return MinimumGamesResult::Unchanged;
  if (roomType < 2 || roomType > 8) return MinimumGamesResult::NoRule;
  minimum = MinimumGames(roomType, game);
  if (*count >= minimum) return MinimumGamesResult::Unchanged;
  *count = minimum;
  return MinimumGamesResult::Raised;
}

PubSettingsSnapshot CaptureSettings(const SessionState& session, const DokoSettings* doko,
                                    const SchafSettings* schaf) {
  PubSettingsSnapshot snapshot{session.Image(), std::nullopt, std::nullopt};
  if (doko != nullptr) snapshot.doko = *doko;
  if (schaf != nullptr) snapshot.schaf = *schaf;
  return snapshot;
}

void RestoreSettings(const PubSettingsSnapshot& snapshot, SessionState& session, DokoSettings* doko,
                     SchafSettings* schaf) {
  session.Image() = snapshot.session;
  // A record goes back only if it was there at the capture and is passed again now; otherwise it
  // is left untouched.
  if (doko != nullptr && snapshot.doko) *doko = *snapshot.doko;
  if (schaf != nullptr && snapshot.schaf) *schaf = *snapshot.schaf;
}
