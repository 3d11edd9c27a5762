// Building the application: the main window class, the menu bars, the main window with its timer, the
// folders, the movie toolbox and the objects of the run.
#pragma once

#include <string>

// Class, menus, main window, timer 0, folders and platform flags, movie toolbox, then StartApplication.
// False when any of it failed or a quit was requested during start-up.
bool InitializeApp(const std::string& title);
// Creates the objects of the run, in order, and starts the first game (called by InitializeApp).
void StartApplication();
// Leaves and terminates the movie toolbox when it was started.
void StopMovieToolbox();
