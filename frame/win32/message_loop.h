// The main loop with the accelerator table of the active game, and the waits that keep the program
// responsive.
#pragma once

#include <windows.h>

#include <cstdint>

// Takes messages until the quit message and returns its code. Each message is offered to the accelerator
// table of the table view's game, else translated and dispatched; the network poll follows every message.
int RunMainLoop();
// The accelerator table of that resource number (100, 101 or 102).
HACCEL AcceleratorTableById(int id);
// Waits the given number of ticks. Waits of half a second or more run a nested message loop (NestedWaits
// counts them); shorter ones, and all of a club-server client, hold the program without messages.
void WaitTicksWithMessages(std::int32_t ticks);
// A modeless dialog whose keys the dialog manager takes: Enter and Esc answer its buttons before the game's
// accelerators see them (Esc is one of them), the other keys go to the accelerators first. The dialog is
// taken off again as it closes.
void AddModelessDialog(HWND dialog);
void RemoveModelessDialog(HWND dialog);
// One message of a loop that runs inside another (the modal film loop): taken, handed on as the main loop
// hands it on, then the network polled. False on the quit message, which is posted again.
bool HandleOneMessage();

// The message that wakes the network poll: the network thread posts it to the main window when something
// came. The main window polls on it and on its timer, so that the loop of a modal box or dialog (which
// dispatches them as well) keeps the club server's connections served: no box stops the server.
constexpr UINT kNetworkPollMessage = WM_APP + 16;
// The network poll (the frame hook), unless two run already: a poll may show a box (a client's refusal)
// whose loop polls once more beneath it, never deeper.
void PollNetworkNow();
