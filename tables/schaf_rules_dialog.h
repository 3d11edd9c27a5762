// The Schafkopf rules (dialog 1804 "Regeleinstellungen", menu "Spielweise..."), its extra settings (1803,
// "Mehr...") and its tariffs (1806, "Tarif..."): what each shows of the Schafkopf settings and the session,
// what a click changes, and what OK stores. The rules dialog works on a copy of the settings taken when it
// opens, into which the presets of the official rules and of the partnership go; OK copies it back before
// it stores the controls. What the two sub-dialogs store goes into the settings and into the copy, so that
// it stays after OK as after Cancel. OK checks every typed value before it stores anything.
#pragma once

#include "frame/services.h"
#include "frame/settings_ranges.h"
#include "frame/settings_records.h"
#include "tables/dialog_form.h"
#include "tables/fourplayer_rules_dialog.h"

class SessionState;

// The partner-card lists (entries 0..13: the four Damen, the four Buben, As, 10, K, 9, 8, 7 of trumps) are
// PartnerCardOfEntry and PartnerEntryOfCard of frame/settings_ranges.h, which a game file's cards are
// checked against too.

struct SchafRulesForm {
  DialogForm form;
  SchafSettings copy{};
};

// ---- 1804.
SchafRulesForm ShowSchafRules(const SchafSettings& schaf, const SessionState& session, bool germanSuits);
void SchafRulesCommand(SchafRulesForm& rules, int id);
bool AcceptSchafRules(SchafRulesForm& rules, SchafSettings& schaf, SessionState& session,
                      const FourPlayerRulesFacts& facts, WindowHandle owner = nullptr);
// After a sub-dialog stored its values into the settings: the copy takes them too.
void KeepExtrasInCopy(SchafRulesForm& rules, const SchafSettings& schaf);
void KeepTariffsInCopy(SchafRulesForm& rules, const SchafSettings& schaf);

// ---- 1803.
DialogForm ShowSchafExtras(const SchafSettings& schaf, bool germanSuits);
void SchafExtrasCommand(DialogForm& form, int id);
bool AcceptSchafExtras(const DialogForm& form, SchafSettings& schaf, WindowHandle owner = nullptr);

// ---- 1806.
DialogForm ShowSchafTariffs(const SchafSettings& schaf);
void SchafTariffsCommand(DialogForm& form, int id, const SchafSettings& schaf);
bool AcceptSchafTariffs(const DialogForm& form, SchafSettings& schaf, WindowHandle owner = nullptr);
