// The V4 build's Skat player as the Skat table reaches it: seats with player codes 34 to 43 bid, declare and
// play suit games, Grand and Ramsch with SkatV4Engine (builds/v4/skat_v4_engine.h); Null stays the simple
// player's game. The table also asks it for the value of a contract of every build seat.
#pragma once

#include "builds/skat_build_facades.h"

class SkatV4Facade : public SkatBuildFacade {
 public:
  bool ChoosesForSeats() const override { return true; }
  const SkatSnapshotShape& SnapshotShape() const override { return kSkatV4Snapshot; }
  // The value of the seat's contract by the V4 engine; the contract stands in `contract`. Out: the matador
  // level and the multiplier.
  std::int16_t ComputeGameValue(std::int16_t seat, std::int16_t& level, std::int16_t& multiplier, bool cautious,
                                GameKindRecord& contract);

 protected:
  SkatEngine* CreateEngine() override;
};
