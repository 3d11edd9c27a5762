// The common base of the Doppelkopf and Schafkopf engines; it adds nothing to the trick level.
#pragma once

#include "engine/trick_engine.h"

class FourPlayerEngine : public TrickEngine {
 public:
  FourPlayerEngine() = default;
};
