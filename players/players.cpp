// The per-game engine levels live in their headers until their card choice and scoring arrive.
#include "players/doko/doko_engine.h"
#include "players/schaf/schaf_engine.h"
#include "players/skat/skat_engine.h"
