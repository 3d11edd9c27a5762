// The session commands of the Skat menu: "Nächste Paarung..." (709) asks whether a new pairing is wanted
// at once or later and tells the session; "Nächster Spieltag..." (710) is confirmed first.
#pragma once

class TableViewBase;

// The question "Wollen Sie sofort eine neue Paarung (ja) oder wollen Sie noch warten (Nein)?": false for
// Cancel, else `yes` holds the answer.
bool AskForNewPairing(bool& yes);
// Command 709: in the story mode the answer is yes without asking. The table (when there is one) starts a
// fresh score list; then the session hears the answer (kind 3: 1 now, 0 later).
void RequestNextPairingCommand(TableViewBase* view);
// Command 710's question: "Soll der Spieltag wirklich gewechselt werden?".
bool ConfirmGameDayChange();
