// The pictures that introduce the program and compare its players: the intro of the story mode (the
// suite's name, its three games with their cards, the pub's table) and the three bar charts of the strength
// comparison, one per game, drawn from the comparison's table. Both carry words: German or English.
#pragma once

#include "tools/pictures/canvas.h"
#include "tools/pictures/interface.h"
#include "tools/pictures/strength_table.h"

namespace pictures {

Canvas DrawIntro(int width, int height, Language language);
// The game's rows of the table as horizontal bars (A's gain over B per game) with their 95% intervals.
Canvas DrawStrengthChart(const StrengthTable& table, StrengthGame game, int width, int height, Language language);

}  // namespace pictures
