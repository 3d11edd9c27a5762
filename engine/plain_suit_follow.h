// The plain-suit follow cascade that the engines share: a seat that holds the led plain suit follows by
// whether its partner holds the trick safely, whether an opponent still plays after it, its sure top card
// of the suit and the take verdict of the position analysis. It reads and plays through the trick level's
// operations only, so any engine's levels run it on their own state.
#pragma once

#include <cstdint>

#include "engine/trick_engine.h"

// True when it played a card of the seat to move; the led card gives the suit.
bool FollowPlainSuitCascade(TrickEngine& engine, std::int16_t ledCard);
