#include "club/league_session.h"

LeagueSessionBase::~LeagueSessionBase() { LastHook(); }

bool LeagueSessionBase::Init(TableController* skatTable, SessionState* settings, SessionView* tableView) {
  participantCursor = 0;
  return GameSession::Init(skatTable, settings, tableView);
}

void LeagueSessionBase::Stop() {
  GameSession::Stop();
  started = 0;
}

void LeagueSessionBase::MoveCursor(std::int16_t command) {
  if (command == 3 && participantCursor > 0) {
    --participantCursor;
  } else if (command == 4 && participantCursor < humanCount - 1) {
    ++participantCursor;
  } else {
    return;
  }
  CursorMoved();
}

bool LeagueSession::Init(TableController* skatTable, SessionState* settings, DokoSettings* doko,
                         SchafSettings* schaf, SessionView* tableView) {
  dokoSettings = doko;
  schafSettings = schaf;
  gameKind = -1;
  return LeagueSessionBase::Init(skatTable, settings, tableView);
}

void LeagueSession::SetGameKind(std::int32_t kind) {
  gameKind = kind;
  playersPerTable = kind == 0 ? 3 : 4;
}
