// Program-wide values of the frame that portable code reads (main thread only).
#pragma once

#include <cstdint>

extern bool EnglishInterface;  // the English interface is active (data resource 999 present)
extern bool StoryMode;         // games are played in the pub rather than at a plain table
extern bool HostFlag;          // this program hosts the game session
extern std::int16_t CurrentGameKind;  // 0 Skat, 1 Doppelkopf, 2 Schafkopf
extern std::int32_t NestedWaits;      // running nested message loops
extern bool SavePostponed;            // a save asked for during a wait, done by the next tick

// Game indexes.
enum GameIndex : std::int16_t { kGameSkat = 0, kGameDoko = 1, kGameSchaf = 2, kNoGame = 255 };
