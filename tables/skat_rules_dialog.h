// The Skat rules (dialog 1904 "Regeleinstellungen", menu "Spielweise..."): the rules of the game, the
// kind of session (plain table, learning mode, league, cup) with its sizes, and the players: the own name,
// the two computer players' names, persons and playing styles, and the style of the suggestions.
// Nothing is stored before OK, and OK stores only when every typed number is in range.
#pragma once

#include <array>

#include "frame/services.h"
#include "tables/dialog_form.h"
#include "tables/skat_styles_dialog.h"

class SessionState;

struct SkatRulesFacts {
  bool storyMode = false;
  int pubKind = 0;  // the story mode's pub room kind
  // The current room's figure kind per seat place (1 woman, 2 man); Skat seat 1 sits at place 0, seat 2
  // at place 2.
  std::array<int, 3> seatFigureKinds{1, 1, 2};
};

DialogForm ShowSkatRules(const SessionState& session, const SkatRulesFacts& facts);
// A click: the official rules, Ramsch, Kontra/Re and the session kinds.
void SkatRulesCommand(DialogForm& form, int id);

// With `on` the official rules of 1998 or of 1999 are shown and their block locked ("verworfen ->
// verloren" stays free); without it the block is free again with the values it shows.
void ApplyOfficialRules(DialogForm& form, bool on, bool from1999);
// The names and players of a table, or the sizes of a league or cup, by the chosen session kind.
void EnableModeControls(DialogForm& form, int modeButton);
// The session kind of the checked button: 2 league, 1 plain table, 8 cup, else 4 learning mode.
int SessionKindOfForm(const DialogForm& form);

// OK. False keeps the dialog open with what it shows (a beep or a stop alert owned by `owner` said why);
// true when everything was stored. `switched` is set when the change of session kind switched the server
// mode (the game must then be started again).
bool AcceptSkatRules(const DialogForm& form, SessionState& session, const SkatRulesFacts& facts, bool& switched,
                     WindowHandle owner = nullptr);

// The new session kind and what it means for the server mode: a league or cup is run as the server outside
// the story mode, the learning mode never is. `switched` tells whether the server mode changed.
void ApplySessionMode(SessionState& session, bool& switched, int mode, WindowHandle owner = nullptr);

// The current room's figure kind (1 woman, 2 man) at a seat place 0..2; 0 without a room.
int GetSeatFigureKind(int index);

// What "Typ..." hands to the style dialog: the league's styles when "Liga" is checked, else the cup's; and
// where the answer goes back.
SkatStyleChoice StylesForForm(const DialogForm& form, const SessionState& session);
void StoreStylesForForm(const DialogForm& form, SessionState& session, const SkatStyleChoice& choice);
