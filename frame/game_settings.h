// The settings records of the run, made once at start-up beside the session state, the choice of the
// active game, and the switch of menu bar and accelerator table that follows the game.
#pragma once

#include <cstdint>

#include "frame/settings_records.h"

class SessionState;

// Ties the session state and the settings records together: one record place per game title (title 1
// the Doppelkopf settings, title 2 the Schafkopf settings, the others empty).
struct GameSettingsSet {
  SessionState* session = nullptr;
  std::uint8_t sessionPresent = 0;
  GameChoiceRecord* choice = nullptr;
  std::uint8_t choicePresent = 0;
  void* records[kGameTitleCount] = {};
  std::uint8_t available[kGameTitleCount] = {};
};

// The objects of the run (owned by the frame until the program ends).
extern GameSettingsSet GlobalGameSettings;
extern GameChoiceRecord* GlobalGameChoice;
extern DokoSettings* GlobalDokoSettings;
extern SchafSettings* GlobalSchafSettings;

// Fills the set for the session, allocates the three records as zero-filled memory blocks and gives them
// their defaults; false as soon as an allocation fails.
bool AllocateGameSettings(GameSettingsSet& set, SessionState* session);
// AllocateGameSettings, then the global record pointers; the session's startGameIndex (when it names a
// game) becomes the only flag of both rows of the choice record. False when the records cannot be made.
bool WireGameSettings(GameSettingsSet& set, SessionState* session);

// Start-up: creates the session state with its defaults for a screen of that width and wires the
// settings records (GlobalSessionState and the pointers above); called once. False when memory runs out.
bool CreateSessionAndSettings(std::int32_t screenWidth);
// Frees what CreateSessionAndSettings made and clears the pointers (tests, before the block table is
// emptied; the program keeps them to the end).
void DestroySessionAndSettings();

// The game that is played (fromChoiceRow true: the chosenGame row, where an index above 2 falls back to
// Skat) or that receives input (false: the inputGame row); 255 without a choice record or when not
// exactly one flag of the row is set.
int GetActiveGameIndex(bool fromChoiceRow);

// What the Windows frame does for ActivateGameMenu: the menu bars are the ones it loaded per game index
// (0 Skat, 1 Doppelkopf, 2 Schafkopf), the accelerator tables are resource ids.
class GameMenuHost {
 public:
  virtual ~GameMenuHost() = default;
  virtual bool MenuBarExists(int menuBar) = 0;
  // Sets the bar on the main window; false when the system refuses.
  virtual bool SetMainMenuBar(int menuBar) = 0;
  virtual void SetCurrentMenuBar(int menuBar) = 0;
  virtual void SetCurrentAcceleratorTable(int tableId) = 0;
};
void InstallGameMenuHost(GameMenuHost* host);

struct GameMenuChoice {
  bool change = false;  // false: the game index has no menu and nothing changes
  int menuBar = 0;
  int acceleratorTable = 0;
};
// 1 Doppelkopf (table 101), 2 Schafkopf (102), 0 and 3..9 Skat (100), anything else no change.
GameMenuChoice ChooseGameMenu(int gameIndex);
// Puts the game's menu bar on the main window (a beep when that fails) and makes it and the game's
// accelerator table current. Skat's choice needs the Skat bar to exist.
void ActivateGameMenu(int gameIndex);
