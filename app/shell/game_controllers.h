// The table controllers of the three games, made once at start-up and kept to the end of the run. Skat and
// Doppelkopf have their controllers; Schafkopf has the controllers' common base until its own controller
// is built, so its table opens, keeps its clock and scores nothing.
#pragma once

class SessionState;
class TableController;

extern TableController* SkatController;
extern TableController* DokoController;
extern TableController* SchafController;

// Makes and binds the three controllers; false (with the quit request) when memory runs out.
bool CreateTableControllers(SessionState* session);
// The controller of a game index (0, 1, 2); none for any other.
TableController* ControllerOfGame(int game);
