// Duplicate deals of Doppelkopf (tools/benchlib/four_player_duplicate.h) at DokoSelfPlay tables.
#pragma once

#include "tools/benchlib/duplicate_statistics.h"
#include "tools/benchlib/four_player_duplicate.h"
#include "tools/dokobench/doko_self_play.h"

using DokoDuplicateDeal = FourPlayerDuplicateDeal<DokoSelfPlayGame>;
using DokoDuplicateMatch = FourPlayerDuplicateMatch<DokoSelfPlay, DokoSelfPlayGame>;
