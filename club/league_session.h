// The one game session of the program: a LeagueSession, derived from GameSession through
// LeagueSessionBase. The base adds a participant cursor and a few empty hooks; LeagueSession keeps the
// Doppelkopf and Schafkopf settings records and, with a four-player game kind, seats its pairings at
// tables of four.
#pragma once

#include <cstdint>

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
  virtual void CursorMoved() {}
  virtual void LastHook() {}
};

class LeagueSession : public LeagueSessionBase {
 public:
  bool Init(TableController* skatTable, SessionState* settings, DokoSettings* doko, SchafSettings* schaf,
            SessionView* tableView);
  using LeagueSessionBase::Init;
  // 0 Skat (tables of three), 1 Doppelkopf, 2 Schafkopf (tables of four).
  void SetGameKind(std::int32_t kind);

  DokoSettings* dokoSettings = nullptr;
  SchafSettings* schafSettings = nullptr;
};
