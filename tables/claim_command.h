// "Restkarten sicher": the player claims that the rest of the game is decided. After a confirmation the
// claim is tested; Skat tests it on its game record (the per-suit tests and the computer's look-aheads),
// the four-player games hand it to their table view. A Skat claim that holds ends the game, one that does
// not lets play go on, and the player is told which.
#pragma once

#include <cstdint>

class PaneBase;
class SkatTableController;

// What the Skat test found: whether the rest is certain, whether the game is Null, and where a claim that
// fails is not safe (list 1503 item count + 1: the suit, or the Buben).
struct SkatClaimVerdict {
  bool certain = false;
  bool nullGame = false;
  std::int16_t count = 0;
};
SkatClaimVerdict JudgeSkatClaim(SkatTableController& table);

struct ClaimCommandTargets {
  PaneBase* view = nullptr;             // the table view in front
  std::int16_t game = -1;               // its game index
  SkatTableController* skat = nullptr;  // the Skat table
  // The four-player view's claim for seat 0.
  void (*claimFourPlayer)(PaneBase* view, std::int16_t seat) = nullptr;
  // The information windows are drawn again.
  void (*redrawWindows)() = nullptr;
};
void ClaimRemainingTricksCommand(const ClaimCommandTargets& targets);
