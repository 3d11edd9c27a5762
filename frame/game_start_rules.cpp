/*
 * Works out the settings and the hosting state at the start of a game or after changed settings.
 * The hosting functions work on a copy, so the caller must store the returned state.
 */
#include "frame/game_start_rules.h"

#include "frame/session_state.h"
#include "frame/settings_records.h"

bool ApplyNewGameDefaults(SessionState& session, DokoSettings& doko) {
  bool waitingTimeSet = false;
  // Announcements with information need time to be read.
  if (doko.conventions[kInformationConvention] != 0 && doko.conventionWait == 0) {
    doko.conventionWait = 20;
    waitingTimeSet = true;
  }
  if (session.timeLimitMode == 0) session.timeLimitMode = 1;
  if (session.timeLimitMinutes == 0) session.timeLimitMinutes = 100;
  return waitingTimeSet;
}

HostingState HostingForNewGame(HostingState state, bool storyMode) {
  const bool leagueOrCup = state.sessionMode == 2 || state.sessionMode == 8;
  if (leagueOrCup && storyMode) {
    state.sessionMode = 1;
    state.serverMode = 0;
    state.hostFlag = false;
  } else if (leagueOrCup) {
    // Mode 2 with server mode 0 becomes mode 1 without hosting; with any other server mode the
    // state is returned unchanged.
    if (state.serverMode == 0) {
      state.hostFlag = false;
      state.sessionMode = 1;
    }
  } else if (storyMode) {
    state.serverMode = 0;
    state.hostFlag = false;
  }
  return state;
}

bool HostFlagAfterSettings(std::int16_t sessionMode, std::int16_t serverMode) {
  // Only the low byte of the server mode counts: 0x0100 gives false in mode 1.
  return sessionMode == 2 || sessionMode == 8 || (serverMode & 0xff) != 0;
}

HostingState HostingForSavedGame(HostingState state, bool storyMode) {
  if (storyMode) state.serverMode = 0;
  state.hostFlag = HostFlagAfterSettings(state.sessionMode, state.serverMode);
  return state;
}
