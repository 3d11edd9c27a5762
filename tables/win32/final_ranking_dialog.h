// Dialog 1557 "Das Ende ...": the final ranking of a series, a league or a cup, owned by the game panel.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

// The three names in their order (first in the middle, second left, third right).
void ShowEndDialog(HWND owner, const std::string (&names)[3], int kind);
// The three names put in order by their places first.
void ShowFinalRanking(HWND owner, const std::int16_t (&places)[3], const std::string (&names)[3], int kind);
