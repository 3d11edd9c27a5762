// The Doppelkopf rules (dialog 1704 "Regeleinstellungen", menu "Spielweise..."), its extra settings (1703,
// "Mehr...") and its play conventions (1710, "Strategie..."): what each shows of the Doppelkopf settings and
// the session, what a click changes, and what OK stores. OK checks every typed value before it stores
// anything; a refusal keeps the dialog open with the old values stored.
#pragma once

#include <array>

#include "frame/services.h"
#include "tables/dialog_form.h"

class SessionState;
struct DokoSettings;

// The four-player player codes in the style lists: entry s is code s + 1 + s / 4 (no code 5, 10, ...).
int FourPlayerCodeOfEntry(int entry);
int FourPlayerEntryOfCode(int code);
// The character lists: entry e is character code e + 1, one more above 3 (codes 1, 2, 3, 5, 6, 7).
int CharacterCodeOfEntry(int entry);
int CharacterEntryOfCode(int code);

struct FourPlayerRulesFacts {
  bool storyMode = false;
  // The current scene's seat codes of the seat places 1..3 (1 a woman's voice, 2 a man's), 0 without.
  std::array<int, 3> seatVoices{};
};

// ---- 1704.
DialogForm ShowDokoRules(const DokoSettings& doko, const SessionState& session);
// A click; "offizielle Doko-Regeln" checked also sets its presets in the settings at once.
void DokoRulesCommand(DialogForm& form, int id, DokoSettings& doko);
// OK: false keeps the dialog open (a number out of range is corrected in the form with a beep, a
// negative one refused with an alert) and stores nothing.
bool AcceptDokoRules(DialogForm& form, DokoSettings& doko, SessionState& session, const FourPlayerRulesFacts& facts,
                     WindowHandle owner = nullptr);

// ---- 1703.
DialogForm ShowDokoExtras(const DokoSettings& doko, bool germanSuits);
void DokoExtrasCommand(DialogForm& form, int id);
bool AcceptDokoExtras(const DialogForm& form, DokoSettings& doko, WindowHandle owner = nullptr);

// ---- 1710.
struct ConventionsForm {
  DialogForm form;
  bool adapted = false;  // "Realität anpassen" was pressed
};
ConventionsForm ShowDokoConventions(const DokoSettings& doko);
void DokoConventionsCommand(ConventionsForm& form, int id);
// False (with the alert, the waiting time shown again as stored) for a waiting time outside 0..100.
bool AcceptDokoConventions(ConventionsForm& form, DokoSettings& doko, WindowHandle owner = nullptr);
