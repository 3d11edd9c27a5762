// What the information windows read of the Skat table beyond the Skat operations they call directly.
#include "builds/skat_v4_facade.h"
#include "frame/blocks.h"
#include "games/skat/skat_table_controller.h"
#include "players/skat/skat_engine.h"

EngineRoot* SkatTableController::MainEngine() { return engine; }

EngineRoot* SkatTableController::EngineOfSeat(std::int16_t seat) {
  if (!IsSeat(seat) || computerSeat[seat] == 0) return engine;
  SkatBuildFacade* facade = BuildFacadeOf(playerCode[seat]);
  if (facade == nullptr || !facade->ChoosesForSeats() || facade->Engine() == nullptr) return engine;
  return facade->Engine();
}

void SkatTableController::SetScoreList(void* list) {
  if (list == scoreList) return;
  if (scoreList != nullptr) FreeBlock(scoreList);
  scoreList = list;
  scoreEntryOfGame = -1;
}
