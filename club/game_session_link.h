// What the frame and the table views use of the game session (game days, league, cup, club play) and of
// the network layer. The game session installs itself at start-up; until it is built no session exists:
// every table is a plain local table, nothing is polled, sent or refreshed.
#pragma once

#include <cstdint>

class TableController;
class TableViewBase;

// The session mode word.
enum GameSessionMode : std::int16_t {
  kSessionPlainTable = 1,
  kSessionLeague = 2,
  kSessionCup = 8,
  kSessionClubServer = 16,
};

class GameSessionLink {
 public:
  virtual ~GameSessionLink() = default;

  // The game session object was made.
  virtual bool Exists() { return false; }
  virtual std::int16_t ModeWord() { return kSessionPlainTable; }
  virtual void SetModeWord(std::int16_t mode) {}
  // A league or a cup can be played at the player's own table in the pub: until it can, the pub's
  // entrance offers only the single table.
  virtual bool PlaysSessionAtPlayersTable() { return false; }
  virtual bool Repechage() { return false; }
  virtual std::int16_t CurrentGameDay() { return 1; }
  virtual std::int16_t NumberOfGameDays() { return 1; }
  // The own seat at a session table; -1 none.
  virtual std::int16_t OwnSeat() { return -1; }
  // A club-server table is played.
  virtual bool IsClubServerTable() { return false; }
  // The cup's final is the pairing that ended last: one table, no Hoffnungslauf.
  virtual bool IsCupFinal() { return false; }
  // The session hosts a league of this game (1 Doppelkopf, 2 Schafkopf) and has no table for the own
  // player now: its table of four waits for the next pairing.
  virtual bool AwaitsOwnPairing(std::int16_t game) { return false; }
  // A message of the session to the own seat (kind 2: a text; code 133 the cup is over, 134 the league).
  virtual void HandleMessage(std::int16_t kind, std::int32_t code) {}

  virtual void SetTableView(TableViewBase* view, bool force) {}
  virtual void ClearNameList() {}
  // Game day 1, the session values from the settings.
  virtual void Reset() {}
  virtual void Leave() {}
  virtual void SetTableValues(std::int16_t a, std::int16_t b) {}
  virtual void Start(bool flag) {}
  // Kind 4: change the game day.
  virtual void SendSessionCommand(std::int16_t kind, std::int32_t data) {}
  // A fresh session-information block (the caller frees it), or none.
  virtual void* GetSessionInfo() { return nullptr; }
  // The timer's step: autosave and the computer-only tables.
  virtual void Tick() {}
  // The room-end test on the table's game record: the game is finished for the own seat.
  virtual bool IsRoomGameFinished(const TableController* table, std::int16_t gameIndex) { return false; }

  // The session's blocks for the result windows (each a block the caller frees), or none: the score list
  // of the own table, the results of a game day, the standings, the participants and the schedule.
  virtual void* GetTableScoreList() { return nullptr; }
  virtual void* GetGameDayResults(std::int16_t day) { return nullptr; }
  virtual void* GetStandings() { return nullptr; }
  virtual void* GetParticipantList() { return nullptr; }
  virtual void* GetSchedule(std::int16_t limit) { return nullptr; }

  // The own seat's steps at a club table, sent to the other players (Skat: bids, holds and passes, the
  // declaration, cards, the continue after a trick, a new game and a new deal).
  virtual void SendBid(std::int16_t seat, std::int16_t value) {}
  virtual void SendRaiseBid(std::int16_t seat) {}
  virtual void SendHoldOrPass(std::int16_t seat, std::int16_t pass) {}
  virtual void SendRedeal() {}
  virtual void SendDeclaration(std::int16_t word, std::int16_t card1, std::int16_t card2) {}
  virtual void SendCardPlayed(std::int16_t card) {}
  virtual void SendContinue() {}
  virtual void SendNewGame(std::int16_t kind) {}
  // The own seat's command at a Doppelkopf table of the session: 0 "Gesund", 1 "Vorbehalt", 64 "Weiter".
  virtual void ContinueOwnTable(std::int16_t command) {}

  // The network layer: the poll after every message, and the club server.
  virtual void PollNetwork() {}
  virtual bool IsClubServerRunning() { return false; }
  virtual void StopClubServer() {}
};

// Set by the table views and the claim of the remaining tricks when the player plays; the game session's
// tick reads it.
extern std::uint8_t PlayActivity;

GameSessionLink& TheGameSession();
// None puts the neutral link (no session) back.
void InstallGameSessionLink(GameSessionLink* link);
