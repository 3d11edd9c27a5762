/*
 * Creates the session state and the settings records for the run, releases them, and answers which
 * game is active and which menu goes with it. CreateSessionAndSettings leads through
 * WireGameSettings to AllocateGameSettings; the global record pointers are set only once all three
 * allocations have succeeded. They alias records owned through GlobalGameSettings, so
 * DestroySessionAndSettings frees through the set and then clears everything. GetActiveGameIndex
 * reads the choice record's flag rows, while ActivateGameMenu works from the index it is given and
 * from the installed host.
 */
#include "frame/game_settings.h"

#include <new>

#include "frame/blocks.h"
#include "frame/frame_values.h"
#include "frame/session_state.h"
#include "frame/strings.h"

GameSettingsSet GlobalGameSettings;
GameChoiceRecord* GlobalGameChoice = nullptr;
DokoSettings* GlobalDokoSettings = nullptr;
SchafSettings* GlobalSchafSettings = nullptr;

namespace {

// Borrowed, not owned: nothing here deletes the host, and while it is null ActivateGameMenu does
// nothing.
GameMenuHost* g_menuHost = nullptr;

constexpr int kDokoTitle = 1;
constexpr int kSchafTitle = 2;

// A record in a zero-filled memory block; null when the memory runs out.
template <class Record>
Record* NewRecordBlock() {
  void* block = AllocBlock(sizeof(Record));
  return block == nullptr ? nullptr : new (block) Record();
}

// The index of the only set flag of a row; -1 when none or several are set.
int SingleFlag(const std::int16_t (&row)[kGameTitleCount]) {
  int found = -1;
  for (int i = 0; i < kGameTitleCount; ++i) {
    if (row[i] == 0) continue;
    if (found >= 0) return -1;
    found = i;
  }
  return found;
}

}  // namespace

bool AllocateGameSettings(GameSettingsSet& set, SessionState* session) {
  // The old contents are dropped without being freed, so the set must not own records when this is
  // called.
  set = GameSettingsSet{};
  set.session = session;
  set.sessionPresent = 1;
  set.choicePresent = 1;
  auto* choice = NewRecordBlock<GameChoiceRecord>();
  auto* doko = NewRecordBlock<DokoSettings>();
  auto* schaf = NewRecordBlock<SchafSettings>();
  if (choice == nullptr || doko == nullptr || schaf == nullptr) {
    // All three or none: the records made before the failure go back.
    for (void* made : {static_cast<void*>(choice), static_cast<void*>(doko), static_cast<void*>(schaf)})
      if (made != nullptr) FreeBlock(made);
    return false;
  }
  set.choice = choice;
  set.records[kDokoTitle] = doko;
  set.records[kSchafTitle] = schaf;
  set.available[kDokoTitle] = 1;
  set.available[kSchafTitle] = 1;
  SetChoiceDefaults(*set.choice);
  SetDokoDefaults(*doko);
  SetSchafDefaults(*schaf);
  return true;
}

bool WireGameSettings(GameSettingsSet& set, SessionState* session) {
  if (!AllocateGameSettings(set, session)) return false;
  GlobalGameChoice = set.choice;
  GlobalDokoSettings = static_cast<DokoSettings*>(set.records[kDokoTitle]);
  GlobalSchafSettings = static_cast<SchafSettings*>(set.records[kSchafTitle]);
  // A game switched to in the last run starts again; an index outside the rows keeps Skat.
  const int start = session != nullptr ? session->startGameIndex : -1;
  // Runs after AllocateGameSettings has written the defaults, which would otherwise overwrite this
  // choice. With a start of 2, flag 2 is the only one left in both rows.
  if (start >= 0 && start < kGameTitleCount) {
    for (int i = 0; i < kGameTitleCount; ++i) {
      GlobalGameChoice->chosenGame[i] = i == start ? 1 : 0;
      GlobalGameChoice->inputGame[i] = i == start ? 1 : 0;
    }
  }
  return true;
}

bool CreateSessionAndSettings(std::int32_t screenWidth) {
  GlobalSessionState = new (std::nothrow) SessionState();
  if (GlobalSessionState == nullptr) return false;
  GlobalSessionState->SetDefaults(screenWidth);
  // On failure the session state stays allocated; DestroySessionAndSettings can still release it,
  // since it skips null records.
  return WireGameSettings(GlobalGameSettings, GlobalSessionState);
}

void DestroySessionAndSettings() {
  for (void* record : {static_cast<void*>(GlobalGameSettings.choice), GlobalGameSettings.records[kDokoTitle],
                       GlobalGameSettings.records[kSchafTitle]}) {
    if (record != nullptr) FreeBlock(record);
  }
  delete GlobalSessionState;
  GlobalSessionState = nullptr;
  GlobalGameSettings = GameSettingsSet{};
  GlobalGameChoice = nullptr;
  GlobalDokoSettings = nullptr;
  GlobalSchafSettings = nullptr;
}

// Reading the chosen row can also change it: with only flag 5 set, flag 5 is cleared, Skat's flag
// is set and Skat is returned. The input row is only read, never corrected.
int GetActiveGameIndex(bool fromChoiceRow) {
  if (GlobalGameChoice == nullptr) return kNoGame;
  if (!fromChoiceRow) {
    const int index = SingleFlag(GlobalGameChoice->inputGame);
    return index < 0 ? kNoGame : index;
  }
  const int index = SingleFlag(GlobalGameChoice->chosenGame);
  if (index < 0) return kNoGame;
  if (index <= kGameSchaf) return index;
  // Only the three card games can be played: any other choice becomes Skat.
  GlobalGameChoice->chosenGame[index] = 0;
  GlobalGameChoice->chosenGame[kGameSkat] = 1;
  return kGameSkat;
}

void InstallGameMenuHost(GameMenuHost* host) { g_menuHost = host; }

GameMenuChoice ChooseGameMenu(int gameIndex) {
  if (gameIndex == kGameDoko) return {true, kGameDoko, 101};
  if (gameIndex == kGameSchaf) return {true, kGameSchaf, 102};
  if (gameIndex == kGameSkat || (gameIndex >= 3 && gameIndex <= 9)) return {true, kGameSkat, 100};
  // kNoGame ends here: 255 lies outside 3 to 9, so the menu stays as it is.
  return {};
}

void ActivateGameMenu(int gameIndex) {
  const GameMenuChoice choice = ChooseGameMenu(gameIndex);
  if (!choice.change || g_menuHost == nullptr) return;
  if (choice.menuBar == kGameSkat && !g_menuHost->MenuBarExists(kGameSkat)) return;
  // A refusal only beeps: the bar and its accelerator table become current all the same.
  if (!g_menuHost->SetMainMenuBar(choice.menuBar)) PlayBeep();
  g_menuHost->SetCurrentMenuBar(choice.menuBar);
  g_menuHost->SetCurrentAcceleratorTable(choice.acceleratorTable);
}
