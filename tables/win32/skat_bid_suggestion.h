// The Skat table's bid suggestion (dialog 1911 "Reizvorschlag"): the highest value to bid and the game.
#pragma once

#include <windows.h>

#include <cstdint>

void ShowSkatBidSuggestion(HWND owner, std::int16_t value, std::int16_t word);
