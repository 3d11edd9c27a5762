// The Doppelkopf engine: six levels over the four-player base. None of them adds fields, and the
// Doppelkopf constants are the root level's own, so a Doppelkopf engine is exactly the core engine object.
// The levels fill in the Doppelkopf card choice, game set-up, trick completion and scoring.
#pragma once

#include "engine/four_player_engine.h"

class DokoEngineLevel1 : public FourPlayerEngine {};
class DokoEngineLevel2 : public DokoEngineLevel1 {};
class DokoEngineLevel3 : public DokoEngineLevel2 {};
class DokoEngineLevel4 : public DokoEngineLevel3 {};
class DokoEngineLevel5 : public DokoEngineLevel4 {};
class DokoEngine : public DokoEngineLevel5 {};
