// The string lists the Skat table reads its texts from, and the texts it loads when it opens.
#pragma once

#include <cstdint>
#include <string>

#include "tables/text_lists.h"

class SkatTableView;

// The styles of the texts at the seats (the first of the areas a row of seats uses).
constexpr int kBidTextStyle = 32;
constexpr int kAnnouncementStyle = 36;

// The view's own texts ("Skat", the bid texts, the claim texts) and the program-wide names of the suits
// and game kinds (SkatGameNames).
void LoadSkatViewTexts(SkatTableView& view);

// A bid as the table writes it after "Reizwert: ": the value, or "---" while it is no bid (below 18: no
// bid said yet, or a seat that will not bid).
std::string BidValueText(std::int32_t bid);
