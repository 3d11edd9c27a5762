// The simple Skat player: each entry point chooses the card of the record's seat to move from the record's
// working copy (the declarer copy `work` for the declarer routines, the defender copy `work2` for the
// others) and plays it into that seat's trick place of the record. It keeps nothing of its own between
// calls: what carries over lives in the record.
//
// The answer names the card and the rule that chose it; callers that only drive the table read the card
// from the record and may ignore it. One defender rule asks whether the rest of the game is decided, which
// plays the position out on the table: it uses the play-out given, else that of the table that registered
// itself (SkatRecordPlayOut), and without either it does not ask.
#pragma once

#include <cstdint>

#include "players/simple/simple_reason.h"

struct SkatGameRecord;
class SkatPlayOut;

// The card played (in the order of the working hand, so natural order in Null) and the rule that chose it.
struct SimpleMove {
  std::uint8_t card = 0;
  SimpleReason reason = SimpleReason::None;
};

SimpleMove ChooseSimpleDeclarerGrandCard(SkatGameRecord& record, SkatPlayOut* playOut = nullptr);
SimpleMove ChooseSimpleDefenderGrandCard(SkatGameRecord& record, SkatPlayOut* playOut = nullptr);
SimpleMove ChooseSimpleDeclarerSuitCard(SkatGameRecord& record, SkatPlayOut* playOut = nullptr);
SimpleMove ChooseSimpleDefenderSuitCard(SkatGameRecord& record, SkatPlayOut* playOut = nullptr);
SimpleMove ChooseSimpleDeclarerNullCard(SkatGameRecord& record, SkatPlayOut* playOut = nullptr);
SimpleMove ChooseSimpleDefenderNullCard(SkatGameRecord& record, SkatPlayOut* playOut = nullptr);
SimpleMove ChooseSimpleRamschCard(SkatGameRecord& record, SkatPlayOut* playOut = nullptr);
