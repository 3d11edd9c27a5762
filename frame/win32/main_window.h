// The main window (class "DokoClass"): it routes menu commands, keys, menu opening and activation, forwards
// timer 0 to the running table and the game session, and turns a quit request into the Quit command.
#pragma once

#include <windows.h>

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// One tick of timer 0 (every 400 ms).
void OnTimerTick(WPARAM timer);
// The command handler of the main window: the frame's own commands here, every other id to the panel
// procedure of the active game. Always 1, unless a panel procedure answers otherwise.
LRESULT DispatchMenuCommand(HWND window, WPARAM wParam, LPARAM lParam);
// Closing the main window: true when it may be destroyed.
bool ExitApplication(HWND window);
// The Quit command (1008): destroys the main window when closing is allowed or a quit request forces it.
// Asked for while a wait runs or a character speaks (the game windows refuse to close then), it is kept
// (QuitPostponed), and so is closing the window.
void QuitCommand(HWND window);
// The kept Quit command, carried out by the main loop between its messages once no wait runs, nobody speaks
// and no box or dialog holds the main window.
void TakePostponedQuit();
// The boxes and windows that the main window owns stay above it: when one of them lies below it (as Wine
// leaves them after raising the main window for a click on its menu, or after a modal dialog over them
// closed), they are brought to the front again, in their order, without taking the input, and the screen
// shows them there. Each timer tick looks.
void KeepOwnedWindowsAbove(HWND main);

// The boss key (1505, Esc): every shown window of the program is hidden and the main window minimised;
// they come back as they were when the main window is restored. Esc right after it closed a menu closes
// nothing more (BossKeyGuard), and a window that Esc answers is answered instead.
void HideProgram(HWND main);
// A window that stands beside the table without taking its keys, which Esc answers (its Cancel) while it is
// shown, before Esc is the boss key (the body gauge's warning); none to take it off again.
void SetEscapeAnsweredWindow(HWND window);
// A key or click outside a menu, for the boss key (BossKeyGuard).
void NoteInputForBossKey(const MSG& message);
// Whether a menu of the main window is open (its loop runs). `action` runs once no menu is open any more: at
// once when none is, else after the menu's loop ended.
bool MenuIsOpen();
void RunWhenNoMenuIsOpen(void (*action)());
// A menu opened with the mouse while one of them was active raises the main window on the screen above
// them, though they stay above it in the windows' order: the screen shows the table there until their
// places in the order change. Before a menu opens each takes its place again (brought to the front, which
// the screen follows), in their order, without taking the input; none of them is made top-most.
void RestackOwnedWindows(HWND main);
