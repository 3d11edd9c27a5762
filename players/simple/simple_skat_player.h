// The simple Skat player: each entry point chooses the card of the record's seat to move from the record's
// working copy (the declarer copy `work` for the declarer routines, the defender copy `work2` for the
// others) and plays it into that seat's trick place of the record.
#pragma once

struct SkatGameRecord;

void ChooseSimpleDeclarerGrandCard(SkatGameRecord& record);
void ChooseSimpleDefenderGrandCard(SkatGameRecord& record);
void ChooseSimpleDeclarerSuitCard(SkatGameRecord& record);
void ChooseSimpleDefenderSuitCard(SkatGameRecord& record);
void ChooseSimpleDeclarerNullCard(SkatGameRecord& record);
void ChooseSimpleDefenderNullCard(SkatGameRecord& record);
void ChooseSimpleRamschCard(SkatGameRecord& record);
