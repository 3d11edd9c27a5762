// Why a player lands on the pub's cemetery, the film of each occasion and the death counter: deaths of
// hunger or thirst count up, every other visit counts down by two (not below -2), and the third death in
// a row asks whether the story should be switched off.
#pragma once

#include <cstdint>

class SessionState;

enum CemeteryKind : int {
  kCemeteryThrownOut = 1,   // the entrance threw the player out
  kCemeteryHunger = 2,      // died of hunger or thirst
  kCemeteryEliminated = 3,  // out of a cup
  kCemeteryUnfinished = 4,  // left a room with the game unfinished
  kCemeteryNoMoney = 5,     // the money is gone
};

// The film category of an occasion (the pub films 50 to 54).
int CemeteryFilmCategory(int kind);

// The counter after a visit of that kind; true when this death of hunger is the third (the counter is
// now exactly 3), which offers to switch the story off.
bool BookCemeteryVisit(SessionState& session, int kind);

// Back to the plain table: the story setting and flag off.
void SwitchStoryOff(SessionState& session);
