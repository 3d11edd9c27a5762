// The program's game files: the saved-game document made at start-up with the system's file dialogs and
// the game session's block, the panel's saving and closing of the document, and the command that opens a
// game file ("Öffnen...", 1002).
#pragma once

// Makes the document (before the controllers, which bind to it) and sets the panel's document entries.
bool CreateGameDocument();
// Opens a game file in place of the running table: the save question first, then the open dialog; a file
// that cannot be read is refused with a message and the running table stays as it was.
void OpenGameFileCommand();
// A new game at the table of a pub's room: the document names no file any more, so that its first save asks
// for a name, and the title shows the table's name instead of the file's.
void NewGameDocument();
