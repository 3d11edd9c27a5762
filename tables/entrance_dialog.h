// The entrance of a pub room (dialog 1601 "Eintritt"): what it shows and what the player's clicks write
// into the settings: the kind of play (a single table; league and cup once they can be played at the
// player's table), the stake within the room's range, per point or as a lump sum, the gain raises and the
// soul bet, and the possible gain. "Eintritt" checks the numbers and the money: a player who cannot pay
// the smallest stake is turned away twice and thrown out the third time; one who can sits down with the
// stake as the entry fee. The Windows dialog (tables/win32/) copies the form to the controls and plays
// the films and pictures of a refusal.
#pragma once

#include <cstdint>
#include <string>

#include "frame/services.h"
#include "frame/settings_records.h"
#include "tables/dialog_form.h"
#include "world/entrance_rules.h"

class RoomSet;
class SessionState;
class TableViewBase;

struct EntranceContext {
  SessionState* session = nullptr;
  DokoSettings* doko = nullptr;
  SchafSettings* schaf = nullptr;
  RoomSet* rooms = nullptr;      // the decks of the random choice; none: no choice is made
  TableViewBase* view = nullptr;  // asked whether it plays per point and what a stake gains
  int game = 0;                   // PubGameNumber
  int roomType = 2;
  bool sessionsPlayable = false;  // a league or a cup can be played at the player's table
  std::int16_t requestedMode = 0;  // the league or cup the rules asked for in the pub (0 none)
  std::string currency;
  WindowHandle owner = nullptr;  // of the messages: the dialog (none: the main window)
};

enum class EntranceStep : std::uint8_t {
  Stay,       // a number was wrong: the player was told, the dialog stays
  Refused,    // not enough money: the head shakes, the dialog stays
  ThrownOut,  // the third time without enough money: the result is -1
  Entered,    // the result is 1
};

class EntranceDialog {
 public:
  explicit EntranceDialog(const EntranceContext& context) : c_(context) {}

  // The dialog as it opens; writes the room's gain raises and the boxes' choices into the settings.
  DialogForm Open();
  // A click on a box or text typed into 132, 134 or 136.
  void Command(DialogForm& form, int id);
  // After the rules dialog (130) has returned: what it may have changed is shown.
  void AfterRules(DialogForm& form);
  // "Eintritt".
  EntranceStep Enter(DialogForm& form);

  // The window that owns the dialog's messages.
  void SetMessageOwner(WindowHandle owner) { c_.owner = owner; }
  // The capital reaches the room's smallest stake (the money picture 1483, else 1482).
  bool MoneyReachesMinimum() const;

  int refusals = 0;
  std::int16_t result = 0;
  bool perPoint = false;
  StakeBounds bounds;

 private:
  void StoreFromBoxes(const DialogForm& form);
  void UpdatePerPoint(DialogForm& form);
  void UpdateLeagueFields(DialogForm& form);
  void UpdateStakeTexts(DialogForm& form);
  void UpdatePossibleGain(DialogForm& form);
  void PreselectSingleTable(DialogForm& form);
  void CheckKindOfPlay(DialogForm& form, std::int16_t mode);
  struct SessionSizes {
    std::int32_t gamesPerPairing = 0, participants = 0, rounds = 0;
  };
  bool SizesOfFields(const DialogForm& form, SessionSizes& sizes, int& message) const;
  void TakeTypedSize(const DialogForm& form);
  bool ReadLeagueFields(const DialogForm& form);
  void ChooseRandomDeck();

  EntranceContext c_;
};
