// What a pub room asks of the settings before the player sits down: the session mode, the computer
// players it allows and the strength it expects at the table, its house rules and the smallest number
// of games; and the copy of every setting that lets a player who turns back leave them as they were.
#pragma once

#include <cstdint>
#include <optional>

#include "frame/settings_image.h"
#include "frame/settings_records.h"

class SessionState;

// The game number of the pub: 0 Skat, 1 Doppelkopf, 2 Schafkopf (3 to 9 other card games).
constexpr int kPubSkat = 0;
constexpr int kPubDoko = 1;
constexpr int kPubSchaf = 2;

// Bits first..last: the player codes a mask allows.
std::int32_t PlayerCodeMask(int first, int last);

// The session mode with the club-server mode and the host flag off.
void SetPubSessionMode(SessionState& session, std::int16_t mode);

// The kind of play the rules dialog asked for in the pub (a league or a cup), and for which game: in the
// pub a league or cup is played in a room, so the next entrance of that game's rooms proposes it. Rules that
// ask for a single table, and entering a room, end the request.
struct PubSessionRequest {
  std::int16_t game = -1;  // none
  std::int16_t mode = 0;
};
extern PubSessionRequest RequestedPubSession;
// The rules of `game` were accepted with that session mode.
void NotePubRulesChoice(int game, std::int16_t sessionMode);
// The league or cup asked for `game`; 0 when none was.
std::int16_t RequestedPubSessionMode(int game);

// Rooms 2 to 8 leave the learning mode; rooms 5 to 8 also allow only stronger computer players and raise
// the seats' codes (Skat) or levels (Doppelkopf, Schafkopf) below the room's strength.
void ApplyRoomRequirements(int roomType, int game, SessionState& session, DokoSettings* doko,
                           SchafSettings* schaf);

// The house rules: Skat with the performance rating; Doppelkopf without Sau and Supersau, with the first
// Herz 10 beating the second, without trump poverty; Schafkopf without the Stock.
void SetHouseRules(int game, SessionState& session, DokoSettings* doko, SchafSettings* schaf);
bool HouseRulesInForce(int game, const SessionState& session, const DokoSettings* doko,
                       const SchafSettings* schaf);

// The game's rule "verworfen -> verloren".
void SetDiscardedLost(int game, bool on, SessionState& session, DokoSettings* doko, SchafSettings* schaf);

// The room's smallest number of games when the game's series ends after a number of games: a smaller
// number is raised to it.
enum class MinimumGamesResult : std::uint8_t { Unchanged, Raised, NoRule };
MinimumGamesResult EnforceMinimumGames(int roomType, int game, SessionState& session, DokoSettings* doko,
                                       SchafSettings* schaf, std::int32_t& minimum);

// Every setting a room's entrance may write, to be put back when the player turns back or is thrown out.
struct PubSettingsSnapshot {
  SettingsImage session;
  std::optional<DokoSettings> doko;
  std::optional<SchafSettings> schaf;
};
PubSettingsSnapshot CaptureSettings(const SessionState& session, const DokoSettings* doko,
                                    const SchafSettings* schaf);
void RestoreSettings(const PubSettingsSnapshot& snapshot, SessionState& session, DokoSettings* doko,
                     SchafSettings* schaf);
