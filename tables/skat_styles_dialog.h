// The playing styles of the computer players of a league or cup (dialog 1910 "Welche Spielarten
// verwendet?"): a style mask with one bit per style of the five levels (bit 0x40 shifted by the label)
// and a table-type word with one bit per style of the two "Dreier 6" builds.
#pragma once

#include <cstdint>

#include "frame/services.h"
#include "tables/dialog_form.h"

struct SkatStyleChoice {
  std::int32_t styleMask = 0;
  std::int32_t tableType = 0;
};

// The boxes as the mask and the word say; in the story mode's better pubs the weakest levels are off
// limits (their boxes disabled).
DialogForm ShowSkatStyles(const SkatStyleChoice& choice, bool storyMode, int pubKind);
// OK: at least three styles of the five levels, else the stop alert and false with `choice` unchanged.
// The mask and the word are made again from the boxes alone.
bool AcceptSkatStyles(const DialogForm& form, SkatStyleChoice& choice, WindowHandle owner = nullptr);
