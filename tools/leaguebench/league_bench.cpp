/*
 * Sets up a league in the global session settings, plays its game days and condenses the outcome
 * into figures and one signature. The settings and the random seed are in place before the session
 * builds its pairings and starts. Participant codes are overwritten after the start and before the
 * first day change, so the simulated games use them. Afterwards the finished rows and then the
 * standings are folded, so two runs can be compared by a single number.
 */
#include "tools/leaguebench/league_bench.h"

#include <ctime>

#include "club/league_session.h"
#include "frame/game_settings.h"
#include "frame/session_state.h"
#include "games/fourplayer/four_player_score_list.h"
#include "games/skat/skat_score_list.h"
#include "tables/skat/skat_session_table.h"
#include "tools/benchlib/bench_signature.h"

namespace {

class Signature {
 public:
  // Negative points wrap to unsigned, -1 to the largest 64-bit value, so the sign still counts in
  // the signature.
  void Fold(std::int64_t value) { FoldSignature(value_, static_cast<std::uint64_t>(value)); }
  std::uint64_t Value() const { return value_; }

 private:
  std::uint64_t value_ = kSignatureOffset;
};

double MillisecondsSince(std::clock_t start) {
  return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

}  // namespace

LeagueBenchResult RunLeagueBench(const LeagueBenchOptions& o, SelfPlayServices& services) {
  LeagueBenchResult result;
  // An existing session is used again; if none can be made, the result goes back with ok still
  // false.
  if (GlobalSessionState == nullptr && !CreateSessionAndSettings(1024)) return result;
  SessionState& settings = *GlobalSessionState;
  settings.sessionMode = kLeague;
  settings.leagueParticipants = static_cast<std::int16_t>(o.players);
  settings.gamesPerPairing = o.games;
  settings.leagueStyleMask = 0;
  settings.leagueTableType = 0;
  settings.skatRamsch = 1;
  services.SeedRandom(o.seed);

  // Declared before the session and so destroyed after it: the pointer bound below stays valid for
  // the session's whole life.
  TableSessionGames games;
  LeagueSession session;
  session.BindGames(&games);
  session.Init(nullptr, &settings, GlobalDokoSettings, GlobalSchafSettings, nullptr);
  session.SetGameKind(o.game);
  const std::clock_t buildStart = std::clock();
  session.ResetSession();
  session.Start(true);
  result.buildMs = MillisecondsSince(buildStart);
  result.rows = session.pairingList.Count();
  result.leagueDays = session.rounds;
  // The codes go round: with three codes, the participant at index 4 gets the one at index 1.
  if (!o.codes.empty())
    for (int i = 0; i < session.nameList.Count(); ++i)
      session.nameList[i].playerCode = o.codes[static_cast<std::size_t>(i) % o.codes.size()];

  // Taken after the build, so the differences below cover only the day changes.
  const std::int64_t alertsBefore = services.alerts;
  const std::int64_t faultsBefore = services.faults;
  // Ends after the days asked for or once the current day has passed the league's last round,
  // whichever comes first.
  for (std::int32_t day = 0; day < o.days && session.currentGameDay <= session.rounds; ++day) {
    const std::clock_t start = std::clock();
    session.SessionCommand(-1, kCommandNextGameDay, 0, false);
    const double ms = MillisecondsSince(start);
    result.dayMs.push_back(ms);
    result.gameSeconds += ms / 1000.0;
  }
  Signature signature;
  for (const PairingRecord& row : session.pairingList) {
    if (row.done == 0) continue;
    result.games += session.gamesPerPairing;
    signature.Fold(row.gameDay);
    const int seats = o.game == 0 ? 3 : 4;
    for (int s = 0; s < seats; ++s) {
      signature.Fold(row.participants[s]);
      signature.Fold(row.placesByPoints[s]);
    }
    ScoreSums sums;
    // A row without a readable score list still adds its day, participants and places to the
    // signature. Ratings are folded for Skat alone.
    if (row.scoreList != nullptr &&
        games.ReadScoreSums(o.game, row.scoreList, o.game == 0 ? kSkatScoreHeaderSize : kFourPlayerListHeaderBytes, sums)) {
      for (int s = 0; s < seats; ++s) {
        signature.Fold(sums.points[s]);
        if (o.game == 0) signature.Fold(sums.ratings[s]);
      }
    }
  }
  for (const StandingsRow& row : session.standings) {
    signature.Fold(row.participant);
    signature.Fold(row.place);
    signature.Fold(row.gamePointsByPoints);
    signature.Fold(row.points);
  }
  result.signature = signature.Value();
  result.misses = session.simulationMisses;
  result.selfCheckFaults = session.selfCheckFaults;
  result.alerts = services.alerts - alertsBefore;
  result.faults = services.faults - faultsBefore;
  result.ok = true;
  return result;
}
