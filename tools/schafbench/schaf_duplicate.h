// Duplicate deals of Schafkopf (tools/benchlib/four_player_duplicate.h) at SchafSelfPlay tables.
#pragma once

#include "tools/benchlib/duplicate_statistics.h"
#include "tools/benchlib/four_player_duplicate.h"
#include "tools/schafbench/schaf_self_play.h"

using SchafDuplicateDeal = FourPlayerDuplicateDeal<SchafSelfPlayGame>;
using SchafDuplicateMatch = FourPlayerDuplicateMatch<SchafSelfPlay, SchafSelfPlayGame>;
