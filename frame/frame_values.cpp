/*
 * Defines the frame's program-wide values once and gives them their start state: the switches off,
 * the numbers zero and the paths empty, until other code sets them.
 */
#include "frame/frame_values.h"

bool EnglishInterface = false;
bool StoryMode = false;
bool HostFlag = false;
std::int16_t CurrentGameKind = 0;
std::int32_t NestedWaits = 0;
bool SavePostponed = false;
bool QuitPostponed = false;
bool QuitRequested = false;
bool Quitting = false;
bool ClientMode = false;
bool GameOpen = false;
bool GameChanged = false;
bool NetworkTableActive = false;
bool RestartRequested = false;
bool MovieToolboxReady = false;
bool FilmLoopRunning = false;
std::string ProgramPath;
std::string InstallFolder;
std::string DataFolder;
std::string CdFolder;
bool CdFound = false;
PlatformFlags Platform;
