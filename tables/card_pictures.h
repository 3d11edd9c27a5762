// Which card picture a pane draws into a place: the session holds four sets of 33 pictures (the back and
// the 32 faces) and three extra pictures, and a place takes the set that fits its size, the screen class
// and the pane's three switches. Places that are taller than wide take the full upright card.
#pragma once

#include <cstdint>

#include "frame/geometry.h"

// The session's picture sets: normal (cardPicturesA), small (B), reduced (C), large (D), the extras.
enum class CardPictureSet : std::uint8_t { None, Normal, Small, Reduced, Large, Extra };

struct CardPictureSwitches {
  bool reducedCards = false;
  bool smallCards = false;
  bool largeCards = false;
};

struct CardPictureChoice {
  CardPictureSet set = CardPictureSet::None;
  int index = 0;           // within the set (0 the back, 1..32 the faces; 0..2 for the extras)
  bool fillWhite = false;  // the place is emptied first
  bool frame = false;      // a one-pixel frame (or of the current pen width) around the place
};

constexpr int kCardBack = 33;

// DrawCard: for tables and windows.
CardPictureChoice ChooseTableCardPicture(int code, const RectRecord& place, const CardPictureSwitches& s,
                                         int screenClass);

// DrawCardCode: for the deal editor, whose places take the reduced pictures.
struct EditorCardChoice {
  CardPictureChoice picture;
  bool selectedFrame = false;  // the selected card: a frame of pen width 3
};
EditorCardChoice ChooseEditorCardPicture(std::uint8_t code, std::int16_t selection);
