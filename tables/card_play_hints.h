// What the card-play hints dialog shows: for a seat and a trick, the card the seat played and the reason
// that the card-play engine logged for it, as a sentence (string list 1601, 3000 + the reason code).
#pragma once

#include <cstdint>
#include <string>

class EngineRoot;
struct MoveLog;

constexpr int kReasonTextList = 1601;

// The tricks offered for a seat, 1 to the count: those in which the seat has a card in the engine's trick
// history. The last trick of a hand is never offered (the game is over then), and an engine that deals
// one card per seat offers none.
std::int16_t HintTrickCount(EngineRoot& engine, std::int16_t seat);

// The 0-based entry to select after the trick list was filled again for another seat: the one selected
// before while the new list is long enough, else the second, else the first; -1 for an empty list.
std::int32_t HintTrickSelection(std::int32_t previousIndex, std::int32_t count);

struct TrickReason {
  std::int16_t card = 0;    // natural order, 0 none
  std::int16_t reason = 0;  // 0 none
};
// The seat's card and reason of trick `trick` (1-based) from its move log; none when the seat has not
// logged that many moves.
TrickReason LookUpTrickReason(const MoveLog* log, std::int16_t trick);

// The sentence of a reason code; empty for 0 and for codes without a text.
std::string ReasonText(std::int16_t reason);
