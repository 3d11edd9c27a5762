// The V4 Skat branch's Grand table, a pure function of the counts of a hand as the main tables are
// (players/skat/skat_evaluation.h). Its suit table is the main one with the switch v4Rows set.
#pragma once

#include <cstdint>

#include "players/skat/skat_evaluation.h"

SkatEvaluation RateGrandV4(const SkatHandFacts& hand, const SkatEvaluationSwitches& switches);
// The first suit from Karo up whose As the hand lacks (4 when it holds all four) and that suit's cards.
std::int16_t FirstSuitWithoutAce(const SkatHandFacts& hand, std::int16_t& suit);
