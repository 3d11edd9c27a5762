/*
 * Puts SkatEngineB behind the shared Skat facade and, once the base class has started the game,
 * adjusts the seat block outside its three-seat loop.
 */
#include "builds/skat_b_facade.h"

#include <new>

#include "builds/b/skat_engine_b.h"

SkatEngine* SkatEngineBFacade::CreateEngine() { return new (std::nothrow) SkatEngineB; }

void SkatEngineBFacade::StartGame(const std::uint8_t* computerSeat, const SessionState* session,
                                  const DokoSettings* settings) {
  SkatBuildFacade::StartGame(computerSeat, session, settings);
  if (SkatEngine* e = Engine()) e->image.seats[3].row[kRowStrength] = 2;
}
