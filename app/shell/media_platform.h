// The sounds and films on Windows: the multimedia control interface's "waveaudio" device and the sound
// library module behind the sound manager, our movie layer behind the film player, the film installation's
// file copies, and the media link through which the pub world's sounds and
// films reach the frame's waits, the test journal and the table view of game-window slot 0.
#pragma once

// Installs the media link (once, at start-up, with the frame hooks).
void InstallProgramMediaLink();
// Makes the sound manager over the device and the sound library: after the session state exists.
void CreateProgramSoundManager();
// Our movie layer becomes the movie toolbox (when the toolbox starts).
void InstallProgramMovies();
// The film player over the movie toolbox, and the film installation's file copies: before the rooms.
void CreateProgramFilmPlayer();
