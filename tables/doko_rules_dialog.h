// The Doppelkopf rules (dialog 1704 "Regeleinstellungen", menu "Spielweise..."), its extra settings (1703,
// "Mehr...") and its play conventions (1710, "Strategie..."): what each shows of the Doppelkopf settings and
// the session, what a click changes, and what OK stores. OK checks every typed value before it stores
// anything; a refusal keeps the dialog open with the old values stored.
#pragma once

#include "frame/services.h"
#include "tables/dialog_form.h"
#include "tables/fourplayer_rules_dialog.h"

class SessionState;
struct DokoSettings;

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
