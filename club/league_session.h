// The one game session of the program: a LeagueSession, derived from GameSession through
// LeagueSessionBase. The base adds a participant cursor and a few empty hooks; LeagueSession keeps the
// Doppelkopf and Schafkopf settings records and, with a four-player game kind, seats its pairings at
// tables of four.
#pragma once

#include <cstdint>
#include <memory>

#include "club/game_session.h"

struct DokoSettings;
struct SchafSettings;

class LeagueSessionBase : public GameSession {
 public:
  ~LeagueSessionBase() override;
  bool Init(TableController* skatTable, SessionState* settings, SessionView* tableView) override;
  void Stop() override;
  // 3 moves the cursor one up (while above 0), 4 one down (while below the last human entry).
  void MoveCursor(std::int16_t command);

  std::int32_t participantCursor = 0;

 protected:
  // The cursor moved (the command that moved it), or a table of four opened (1); nothing here.
  virtual void CursorMoved(std::int16_t how) {}
  virtual void LastHook() {}
};

class LeagueSession : public LeagueSessionBase {
 public:
  bool Init(TableController* skatTable, SessionState* settings, DokoSettings* doko, SchafSettings* schaf,
            SessionView* tableView);
  using LeagueSessionBase::Init;
  // 0 Skat (tables of three), 1 Doppelkopf, 2 Schafkopf (tables of four).
  void SetGameKind(std::int32_t kind);

  // ---- The overrides: the four-player game kinds, every other kind the base operation of the slot.
  std::int32_t CountRounds(std::int32_t participants, std::int32_t& pairingCount) override;
  std::int32_t ChooseComputerPlayer(bool noHumans, std::int32_t participant, std::uint32_t mask1,
                                    std::uint32_t mask2, NameListEntry& entry) override;
  void GetAllowedPlayerMasks(std::uint32_t& mask1, std::uint32_t& mask2) override;
  void RankSeats(const std::int32_t* scores, std::int16_t* places) override;
  bool OpenFourPlayerTable(const std::int32_t (&participants)[4], std::uint8_t* freeFlags, std::int32_t row,
                           SessionList<PairingRecord>& list) override;
  bool StepSkatTable(int table) override;
  bool SimulateComputerTables(const std::int32_t (&codes)[4], std::int32_t games, std::int32_t* pointSums,
                              std::int32_t* ratingSums, bool flag) override;
  // After a game day of a league of four changed, the own player sits at its next pairing at once.
  void FinishGameDayChange() override;
  // Plays `games` games at the simulation table of the game kind with computer seats of the four codes and
  // adds its seats' totals to `totals`; false (nothing changed) for a kind other than 1 and 2.
  bool SimulateFourPlayerGames(const std::int32_t (&codes)[4], std::int32_t games, std::int32_t* totals, bool flag);
  // The simulation table of a four-player game kind, none before its first simulation.
  SessionTable* FourPlayerSimulationTable(std::int32_t kind) {
    return kind == 1 || kind == 2 ? fourPlayerSimulation_[kind - 1].get() : nullptr;
  }

  // The end of a series at a table of the game: 0 Skat by the base's rule; 1, 2 by the end rule of the
  // game's settings at the single table, never in another mode.
  bool IsFourPlayerPairingEnded(const void* scoreList, std::int16_t game);
  // In a league of four hosted here: the series at the own table holds the pairing's games.
  bool IsOwnPairingPlayed(const void* scoreList, std::int16_t game);
  // The Doppelkopf reservation round of a hosted table: -2 it waits, -1 every seat answered.
  std::int16_t RunReservationRound(int table);
  void NotifyDecision(std::int32_t participant, std::int16_t seat, std::int16_t code, std::int16_t state);
  // A seat's command at a table of four: 0 to 3 answers, 64 ("@") "Weiter".
  void SeatCommandAtTableOfFour(std::int32_t participant, std::int16_t command);
  // The own seat's command of the Doppelkopf view (0 "Gesund", 1 "Vorbehalt", 64 "Weiter"): as host its
  // seat command, otherwise a beep.
  void ContinueOwnTable(std::int16_t command);

  // The simulation's self-checks that failed: each one shown in the frame's debug box and counted; the
  // simulation goes on.
  std::int64_t selfCheckFaults = 0;

  DokoSettings* dokoSettings = nullptr;
  SchafSettings* schafSettings = nullptr;

 private:
  bool FourPlayers() const { return gameKind == 1 || gameKind == 2; }
  // The sums of a score list of the game given (not necessarily the session's); false without a list.
  bool ReadSumsOfGame(const void* scoreList, std::int16_t game, ScoreSums& sums);
  // The own player's table of four, played at its view: booked once its series holds the pairing's games.
  void StepOwnTableOfFour(OpenTableRecord& table);
  // One simulated game up to its scoring; false when it ends without one.
  bool PlaySimulatedGame(SessionTable& table);
  void SelfCheck(const char* text, long value);
  // One simulation table per four-player kind: a Schafkopf simulation never plays on a Doppelkopf table.
  std::unique_ptr<SessionTable> fourPlayerSimulation_[2];
};
