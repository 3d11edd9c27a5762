// The games' side of a headless session with tables of four: the Skat tables of the program's own side,
// and Doppelkopf and Schafkopf tables whose computer-only games are played by the benches' self-play, which
// checks every game by the rules (a breach is reported as a fault of the simulation's self-checks).
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "tables/skat/skat_session_table.h"
#include "tools/benchlib/self_play_services.h"

class BenchSessionGames : public TableSessionGames {
 public:
  explicit BenchSessionGames(SelfPlayServices& services) : services_(services) {}
  std::unique_ptr<SessionTable> MakeTable(std::int32_t gameKind, SessionState* settings) override;

 private:
  SelfPlayServices& services_;
};
