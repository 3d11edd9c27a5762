/*
 * Makes the table controllers of the three games together, publishes them through global pointers
 * and binds them to the session, the settings and the document. The pointers stay null until all
 * three allocations have succeeded, so ControllerOfGame can return null even for a valid game
 * index.
 */
#include "app/shell/game_controllers.h"

#include <new>

#include "frame/game_document.h"
#include "frame/game_settings.h"
#include "frame/main_loop_rules.h"
#include "games/doko/doko_recording_controller.h"
#include "games/schaf/schaf_recording_controller.h"
#include "games/skat/skat_recording_controller.h"
#include "games/table_controller.h"

TableController* SkatController = nullptr;
TableController* DokoController = nullptr;
TableController* SchafController = nullptr;

bool CreateTableControllers(SessionState* session) {
  auto* skat = new (std::nothrow) SkatRecordingController;
  auto* doko = new (std::nothrow) DokoRecordingController;
  auto* schaf = new (std::nothrow) SchafRecordingController;
  if (skat == nullptr || doko == nullptr || schaf == nullptr) {
    delete skat;
    delete doko;
    delete schaf;
    RequestQuit();
    return false;
  }
  SkatController = skat;
  DokoController = doko;
  SchafController = schaf;
  // The document records the games of the tables that bind to it.
  if (GlobalDocument != nullptr) GlobalDocument->Bind(skat, doko, schaf, session);
  // The chain stops at the first bind that fails and returns false; the pointers above stay set
  // even then. Doko is bound before schaf, which receives it as an argument.
  return skat->BindDocument(session, GlobalDocument, 0) &&
         doko->BindDocument(session, GlobalDokoSettings, GlobalDocument) &&
         schaf->BindDocument(session, GlobalSchafSettings, GlobalDokoSettings, GlobalDocument, doko);
}

TableController* ControllerOfGame(int game) {
  switch (game) {
    case 0:
      return SkatController;
    case 1:
      return DokoController;
    case 2:
      return SchafController;
    default:
      return nullptr;
  }
}
