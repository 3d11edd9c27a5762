// The game session of the program: made at start-up (a LeagueSession), bound to the frame, the games and
// the table views, installed as the link the frame and the tables reach it through, and bound to every
// table controller.
#pragma once

class LeagueSession;

// The start-up step; false only when no memory is left.
bool CreateGameSession();
// The session of the run, none before the start-up step.
LeagueSession* TheLeagueSession();
