// What the information windows read of the Skat table beyond the Skat operations they call directly.
#include "frame/blocks.h"
#include "games/skat/skat_table_controller.h"
#include "players/skat/skat_engine.h"

EngineRoot* SkatTableController::MainEngine() { return engine; }

void SkatTableController::SetScoreList(void* list) {
  if (list == scoreList) return;
  if (scoreList != nullptr) FreeBlock(scoreList);
  scoreList = list;
  scoreEntryOfGame = -1;
}
