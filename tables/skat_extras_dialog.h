// The extra Skat settings (dialog 1903 "zusätzliche Einstellungen", "&Mehr..." of the rules): Bock
// rounds and what starts them, the end of a series (never, Bierlachs, first to reach the points, after a
// number of games), a time limit and compulsory solos. The end of a series belongs to a plain table or
// the learning mode: the rules dialog hands over the session kind chosen at that moment.
#pragma once

#include "frame/services.h"
#include "tables/dialog_form.h"

class SessionState;

DialogForm ShowSkatExtras(const SessionState& session, int sessionKind);
void SkatExtrasCommand(DialogForm& form, int id);
// "&Default": the numbers of a new installation; nothing is stored before OK.
void ShowSkatExtrasDefaults(DialogForm& form);

// With `off` the Bock triggers and the number of Bock games are disabled and the triggers unchecked.
void EnableBockChoices(DialogForm& form, bool off);
// The whole end group; within it the minutes follow the time limit and the compulsory solos the end
// after a number of games.
void EnableGameEndChoices(DialogForm& form, bool off);
void EnableCompulsorySoloChoice(DialogForm& form);

// OK: every number is checked first (a text that is no number of its field beeps, a number out of its
// range shows its stop alert); only then is everything stored. False keeps the dialog open.
bool AcceptSkatExtras(const DialogForm& form, SessionState& session, WindowHandle owner = nullptr);
