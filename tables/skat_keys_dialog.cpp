#include "tables/skat_keys_dialog.h"

#include <cstring>

#include "frame/settings_records.h"
#include "frame/strings.h"
#include "resources/skat_dialog_ids.h"

namespace {

// Places in the key table.
enum SkatKeyIndex {
  kKeyLeft = 0,
  kKeyRight,
  kKeyUp,
  kKeyDown,
  kKeyPass,
  kKeyHold,
  kKeyHigher,
  kKeyPickUp,
  kKeyLeave,
  kKeyPushAndBegin,
  kKeyBegin,
  kKeyListBack,
  kKeyListForward,
};

// The English interface's own letters for picking up, leaving and pushing.
constexpr char kEnglishPickUp = 'u';
constexpr char kEnglishLeave = 'h';
constexpr char kEnglishPushAndBegin = 'b';

// Commands that the table offers at the same moment: their keys must differ, or one of them could
// never be reached. Card play: the four selection keys; bidding: "Passe" beside "Höher" and beside
// "Habe ich"; the Skat: "Aufnehmen" beside "Liegenlassen"; the declaration: the game-kind list beside
// "Drücken & Beginn" and beside "Beginn".
constexpr int kOfferedTogether[][2] = {
    {kKeyLeft, kKeyRight},        {kKeyLeft, kKeyUp},           {kKeyLeft, kKeyDown},
    {kKeyRight, kKeyUp},          {kKeyRight, kKeyDown},        {kKeyUp, kKeyDown},
    {kKeyPass, kKeyHigher},       {kKeyPass, kKeyHold},         {kKeyPickUp, kKeyLeave},
    {kKeyListBack, kKeyListForward}, {kKeyListBack, kKeyPushAndBegin}, {kKeyListForward, kKeyPushAndBegin},
    {kKeyListBack, kKeyBegin},    {kKeyListForward, kKeyBegin},
};

constexpr int kTooLongList = 192, kTooLongItem = 5;   // "Sie dürfen maximal 1 Zeichen eingeben!"
constexpr int kTwiceList = 192, kTwiceItem = 8;       // "Die Taste '^1' ist doppelt belegt! ..."

}  // namespace

void ShowSkatKeys(DialogForm& form, const SkatKeyTable& keys) {
  for (int i = 0; i < kSkatKeyCount; ++i)
    form.SetText(IDC_KEYS_FIRST + i, keys[i] != '\0' ? std::string(1, keys[i]) : std::string());
}

void ShowSkatDefaultKeys(DialogForm& form, bool english) {
  SkatKeyTable keys;
  CopySkatDefaultKeys(keys);
  if (english) {
    keys[kKeyPickUp] = kEnglishPickUp;
    keys[kKeyLeave] = kEnglishLeave;
    keys[kKeyPushAndBegin] = kEnglishPushAndBegin;
  }
  ShowSkatKeys(form, keys);
}

bool ReadSkatKeys(const DialogForm& form, SkatKeyTable& keys, WindowHandle owner) {
  SkatKeyTable read;
  for (int i = 0; i < kSkatKeyCount; ++i) {
    const std::string text = form.Text(IDC_KEYS_FIRST + i);
    if (text.size() > 1) {
      ShowStopAlertFor(owner, kTooLongList, kTooLongItem);
      return false;
    }
    read[i] = text.empty() ? '\0' : text[0];
  }
  for (const auto& pair : kOfferedTogether) {
    const char key = read[pair[0]];
    if (key != '\0' && key == read[pair[1]]) {
      ShowStopAlertFor(owner, kTwiceList, kTwiceItem, std::string(1, key));
      return false;
    }
  }
  std::memcpy(keys, read, sizeof(read));
  return true;
}
