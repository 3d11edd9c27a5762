// The room manager's libraries on Windows: picture-and-text libraries loaded as data modules (their code
// never runs), their strings and data resources, and the toolbox's picture sources.
#pragma once

#include "frame/rooms.h"

// The one instance of the program.
LibraryFiles& Win32LibraryFiles();
