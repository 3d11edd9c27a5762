#include "tables/skat_keys_dialog.h"

#include <cstring>
#include <iterator>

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

void ShowKeyTable(DialogForm& form, const int* edits, int count, const char* keys) {
  for (int i = 0; i < count; ++i) form.SetText(edits[i], keys[i] != '\0' ? std::string(1, keys[i]) : std::string());
}

void ShowSkatKeys(DialogForm& form, const SkatKeyTable& keys) {
  int edits[kSkatKeyCount];
  for (int i = 0; i < kSkatKeyCount; ++i) edits[i] = IDC_KEYS_FIRST + i;
  ShowKeyTable(form, edits, kSkatKeyCount, keys);
}

void ShowSkatDefaultKeys(DialogForm& form, bool english) {
  SkatKeyTable keys;
  CopySkatDefaultKeys(keys, english);
  ShowSkatKeys(form, keys);
}

bool ReadKeyTable(const DialogForm& form, const int* edits, int count, char* keys, const int (*together)[2],
                  int pairCount, WindowHandle owner) {
  std::string read(static_cast<std::size_t>(count), '\0');
  for (int i = 0; i < count; ++i) {
    const std::string text = form.Text(edits[i]);
    if (text.size() > 1) {
      ShowStopAlertFor(owner, kTooLongList, kTooLongItem);
      return false;
    }
    read[static_cast<std::size_t>(i)] = text.empty() ? '\0' : text[0];
  }
  for (int p = 0; p < pairCount; ++p) {
    const char key = read[static_cast<std::size_t>(together[p][0])];
    if (key != '\0' && key == read[static_cast<std::size_t>(together[p][1])]) {
      ShowStopAlertFor(owner, kTwiceList, kTwiceItem, std::string(1, key));
      return false;
    }
  }
  std::memcpy(keys, read.data(), read.size());
  return true;
}

bool ReadSkatKeys(const DialogForm& form, SkatKeyTable& keys, WindowHandle owner) {
  int edits[kSkatKeyCount];
  for (int i = 0; i < kSkatKeyCount; ++i) edits[i] = IDC_KEYS_FIRST + i;
  return ReadKeyTable(form, edits, kSkatKeyCount, keys, kOfferedTogether,
                      static_cast<int>(std::size(kOfferedTogether)), owner);
}
