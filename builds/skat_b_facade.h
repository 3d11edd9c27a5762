// Build B's Skat player as the Skat table reaches it: seats with player codes 44 to 52 ("Dreier 6 Gold") bid,
// declare and play suit games, Grand and Ramsch with SkatEngineB (builds/b/skat_engine_b.h), and its claims
// go to the table as the main engine's do; Null stays the simple player's game. The table asks the V4
// build, not this one, for the value of a contract.
#pragma once

#include "builds/skat_build_facades.h"

class SkatEngineBFacade : public SkatBuildFacade {
 public:
  bool ChoosesForSeats() const override { return true; }
  // Also gives the engine's fourth seat block the strategy type 2.
  void StartGame(const std::uint8_t* computerSeat, const SessionState* session, const DokoSettings* settings) override;

 protected:
  SkatEngine* CreateEngine() override;
};
