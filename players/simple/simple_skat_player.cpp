// Until the simple player's rules are built its entry points play no card.
#include "players/simple/simple_skat_player.h"

void ChooseSimpleDeclarerGrandCard(SkatGameRecord&) {}
void ChooseSimpleDefenderGrandCard(SkatGameRecord&) {}
void ChooseSimpleDeclarerSuitCard(SkatGameRecord&) {}
void ChooseSimpleDefenderSuitCard(SkatGameRecord&) {}
void ChooseSimpleDeclarerNullCard(SkatGameRecord&) {}
void ChooseSimpleDefenderNullCard(SkatGameRecord&) {}
void ChooseSimpleRamschCard(SkatGameRecord&) {}
