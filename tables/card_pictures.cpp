#include "tables/card_pictures.h"

CardPictureChoice ChooseTableCardPicture(int code, const RectRecord& place, const CardPictureSwitches& s,
                                         int screenClass) {
  const int w = place.right - place.left;
  const int h = place.bottom - place.top;
  CardPictureChoice choice;
  if (code >= 1 && code <= 32) {
    choice.index = code;
    if (w < h) {
      choice.set = CardPictureSet::Large;
    } else if (s.smallCards) {
      choice.set = CardPictureSet::Small;
    } else if (s.reducedCards || w < 100 || (w < 112 && screenClass != 1)) {
      choice.set = CardPictureSet::Reduced;
    } else if (s.largeCards) {
      choice.set = CardPictureSet::Large;
    } else {
      choice.set = CardPictureSet::Normal;
    }
    return choice;
  }
  if (code < 1) {
    choice.fillWhite = true;
  } else if (code == kCardBack) {
    // The back follows the switches alone, whatever the size of its place.
    choice.set = s.smallCards     ? CardPictureSet::Small
                 : s.reducedCards ? CardPictureSet::Reduced
                 : s.largeCards   ? CardPictureSet::Large
                                  : CardPictureSet::Normal;
    choice.index = 0;
  } else if (code >= 35 && code <= 37) {
    choice.set = CardPictureSet::Extra;
    choice.index = code - 35;
  }
  // Places that are not a face get a frame unless they are clearly taller than wide.
  choice.frame = w + 30 > h;
  return choice;
}

EditorCardChoice ChooseEditorCardPicture(std::uint8_t code, std::int16_t selection) {
  EditorCardChoice choice;
  if (code == 0) {
    choice.picture.fillWhite = true;
  } else if (code <= 32) {
    choice.picture = {CardPictureSet::Reduced, code, false, false};
  } else if (code == kCardBack) {
    choice.picture = {CardPictureSet::Reduced, 0, false, false};
  }
  choice.selectedFrame = code == selection;
  // An empty place or a back is framed; the selected one already has its thick frame, and an inverting
  // frame drawn twice would take itself away again.
  choice.picture.frame = (code == 0 || code > 32) && !choice.selectedFrame;
  return choice;
}
