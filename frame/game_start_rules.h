// The settings a new game starts from, and who hosts the game session afterwards: the decisions of
// starting a game and of applying changed settings.
#pragma once

#include <cstdint>

class SessionState;
struct DokoSettings;

// The defaults a new game needs: the announcement waiting time of the Doppelkopf convention with
// information (20 tenths when it was 0; the answer is then true, and the player is told), the time limit
// mode and its minutes.
bool ApplyNewGameDefaults(SessionState& session, DokoSettings& doko);

// A new game leaves a league or cup that this program does not host; in the story mode it never hosts.
struct HostingState {
  std::int16_t sessionMode = 1;
  std::int16_t serverMode = 0;
  bool hostFlag = false;
  friend bool operator==(const HostingState&, const HostingState&) = default;
};
HostingState HostingForNewGame(HostingState state, bool storyMode);

// After settings: a league or cup is always hosted here, otherwise the server mode decides.
bool HostFlagAfterSettings(std::int16_t sessionMode, std::int16_t serverMode);

// A game file taken: its session mode (in `state`, with the server mode and host flag of now) rules until the
// player changes it. A single table or the learning mode hosts no session, a league or cup is hosted here;
// in the story mode the server mode is off, as for any new game there.
HostingState HostingForSavedGame(HostingState state, bool storyMode);

// The convention of announcements with information: its word in the Doppelkopf settings' conventions.
constexpr int kInformationConvention = 2;
