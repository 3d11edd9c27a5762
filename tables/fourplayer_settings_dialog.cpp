#include "tables/fourplayer_settings_dialog.h"

#include <cstring>

#include "frame/frame_values.h"
#include "tables/skat_keys_dialog.h"

// The edits of the key table's places: the four directions, the answers, "Fertig" (place 8, the key the
// tables finish a choice with), "Weiter", the four suit boxes, "Neue Karten" (place 14) and the two steps
// through the solo list. Each edit stands beside the caption of its command.
const int kFourPlayerKeyEdits[kFourPlayerKeyCount] = {201, 202, 203, 204, 205, 206, 207, 208, 211,
                                                      210, 214, 215, 216, 217, 209, 212, 213};

namespace {

constexpr int kSuitCaptions[4] = {332, 333, 334, 335};
constexpr const char* kGermanSuitCaptions[4] = {"- Schelle:", "- Rot:", "- Gr\xFCn:", "- Eicheln:"};

DisplayDialogIds MakeIds(int game) {
  DisplayDialogIds d;
  d.small = 250, d.medium = 251, d.large = 252, d.seniors = 254, d.taskbar = 256, d.animation = 257;
  d.noShuffleFilm = 258, d.noPlayFilm = 259, d.currency = 261, d.decks = 208, d.scenes = 270, d.fullSize = 211;
  d.biggerCards = 263, d.superSmall = 215, d.sort = 216, d.clubsFirst = 217, d.sortLeft = 219, d.sortRight = 220;
  d.karoLeft = 224, d.karoRight = 225, d.karoLabel = 300, d.playPause = 228, d.collectPauseOn = 227;
  d.collectPause = 231, d.ownStatistics = 234, d.oneClick = 301, d.doubleClick = 302, d.story = 260, d.table = 262;
  d.game = game;
  return d;
}

}  // namespace

const DisplayDialogIds& FourPlayerDisplayIds(int game) {
  static const DisplayDialogIds doko = MakeIds(kGameDoko), schaf = MakeIds(kGameSchaf);
  return game == kGameSchaf ? schaf : doko;
}

void ShowFourPlayerKeys(DialogForm& form, const char (&keys)[kFourPlayerKeyCount]) {
  ShowKeyTable(form, kFourPlayerKeyEdits, kFourPlayerKeyCount, keys);
}

void ShowFourPlayerDefaultKeys(DialogForm& form, int game, bool english) {
  char keys[kFourPlayerKeyCount];
  if (game == kGameSchaf)
    CopySchafDefaultKeys(keys, english);
  else
    CopyDokoDefaultKeys(keys, english);
  ShowFourPlayerKeys(form, keys);
}

bool ReadFourPlayerKeys(const DialogForm& form, char (&keys)[kFourPlayerKeyCount], char* skatKeys,
                        WindowHandle owner) {
  if (!ReadKeyTable(form, kFourPlayerKeyEdits, kFourPlayerKeyCount, keys, nullptr, 0, owner)) return false;
  if (skatKeys != nullptr) std::memcpy(skatKeys, keys, 4);
  return true;
}

void ShowGermanSuitCaptions(DialogForm& form) {
  for (int i = 0; i < 4; ++i) form.SetText(kSuitCaptions[i], kGermanSuitCaptions[i]);
}
