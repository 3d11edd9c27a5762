// Program-wide values of the frame that portable code reads (main thread only).
#pragma once

#include <cstdint>
#include <string>

#include "frame/app_folders.h"

extern bool EnglishInterface;  // the English interface is active (data resource 999 present)
extern bool StoryMode;         // games are played in the pub rather than at a plain table
extern bool HostFlag;          // this program hosts the game session
extern std::int16_t CurrentGameKind;  // 0 Skat, 1 Doppelkopf, 2 Schafkopf
extern std::int32_t NestedWaits;      // running nested message loops
extern bool SavePostponed;            // a save asked for during a wait, done by the next tick
extern bool QuitPostponed;            // Quit asked for during a wait, done by the main loop once it ended
extern bool QuitRequested;            // an orderly end was asked for (RequestQuit)
extern bool Quitting;                 // the Quit command was started by a quit request
extern bool ClientMode;               // the program plays as a club-server client
extern bool GameOpen;                 // a game document is open (a game was started, its panel not closed)
extern bool GameChanged;              // the running game changed since it was last saved
extern bool NetworkTableActive;       // a club-server table is being played
extern bool RestartRequested;         // a rules dialog changed the session mode: the game starts again
extern bool MovieToolboxReady;        // the movie toolbox was started
extern bool FilmLoopRunning;          // a modal film loop runs: the table views refuse card play
extern std::string ProgramPath;       // full path of the program file
extern std::string InstallFolder;     // the program file's folder, with a trailing backslash
extern std::string DataFolder;        // where the data is looked for first: the install folder
// The program's CD ("X:\\", FindProgramCd at start-up), where sounds and films are looked for last and the
// film installation copies from; empty, and CdFound false, when none was found.
extern std::string CdFolder;
extern bool CdFound;
extern PlatformFlags Platform;        // from the system's version at start-up

// Game indexes.
enum GameIndex : std::int16_t { kGameSkat = 0, kGameDoko = 1, kGameSchaf = 2, kNoGame = 255 };
