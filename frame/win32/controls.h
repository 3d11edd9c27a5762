// Controls by number, dialog items, window and menu operations, the modal-dialog runner and the input
// recorder, in the shape the rest of the program expects. The decisions are portable
// (frame/controls_rules.h, frame/controls_input.h); these are the thin calls of the system.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <string>

#include "frame/controls_input.h"
#include "frame/controls_rules.h"
#include "frame/geometry.h"

class PaneBase;

// The game windows by slot (0 the game panel, 1 last trick, ... 16 the side panel): the window handles and
// the panes that draw in them (slot 0 the table view, slot 16 the side panel, both on the game panel). At
// most one window per slot; the panes are owned here and deleted when their slot is cleared.
struct GameWindowSlotTable {
  std::array<HWND, kGameWindowSlotCount> windows{};
  std::array<PaneBase*, kGameWindowSlotCount> objects{};
};
extern GameWindowSlotTable GameWindowSlots;

// Combo box: the 1-based selection (1 when none); scroll bar: its position; any other number: the debug
// box "wrong ctl:" and -1.
std::int32_t ReadControlValue(std::int32_t controlNumber);
// Combo box: selects entry value - 1; scroll bar: sets the position and redraws; others: nothing.
void WriteControlValue(std::int32_t controlNumber, std::int32_t value);
// Combo box: the number of entries; scroll bar: the range maximum; others: "wrong max ctl:" and -1.
std::int32_t ReadControlMaximum(std::int32_t controlNumber);
// Scroll bars only: range 0..maximum, not redrawn; any other number beeps.
void WriteControlMaximum(std::int32_t controlNumber, std::int32_t maximum);

// Dialog items by dialog and item id.
void SetDlgItemListString(HWND dialog, int item, int list, int index);
bool IsDlgItemChecked(HWND dialog, int item);
bool GetDlgItemCheck(HWND dialog, int item);
bool IsDialogCheckOn(HWND dialog, int item);
void CheckDlgItem(HWND dialog, int item, bool checked);
void SetDlgItemCheck(HWND dialog, int item, bool checked);
void SetDialogCheck(HWND dialog, int item, bool checked);
void EnableDlgItem(HWND dialog, int item, bool enabled);
void SetDlgItemEnabled(HWND dialog, int item, bool enabled);
void EnableDialogItemIf(HWND dialog, int item, bool enabled);
void EnableDialogItem(HWND dialog, int item);
void EnableDialogControl(HWND dialog, int item);
void DisableDialogItem(HWND dialog, int item);
void DisableDialogControl(HWND dialog, int item);
bool IsDlgItemEnabled(HWND dialog, int item);
// Visible and enabled.
bool IsDlgItemActive(HWND dialog, int item);
bool IsDlgItemUsable(HWND dialog, int item);
void HideDlgItem(HWND dialog, int item);
void ShowDlgItem(HWND dialog, int item);
// The item's screen rectangle; the second beeps when it cannot be read.
void GetDlgItemRect(HWND dialog, int item, RectRecord& rect);
void GetDlgItemWindowRect(HWND dialog, int item, RectRecord& rect);
// The item's position in the main window's client area (the game panel's): its screen rectangle moved by
// minus MainClientOrigin.
bool GetDlgItemRectInMainClient(HWND dialog, int item, RectRecord& rect);
// Relative to the window's screen top-left, less the sizing frame and the caption.
bool GetDlgItemRectInFrame(HWND window, int item, RectRecord& rect);
// To (x, y) of the dialog's client area at its size, repainted; beeps when the move fails.
void MoveDlgItemTo(HWND dialog, int item, int x, int y);
// To (its screen left + dx, its screen top + dy) taken as a client position; callers pass the wanted
// client position minus the item's screen position. Beeps when the move fails.
void MoveDlgItemBy(HWND dialog, int item, int dx, int dy);
// The same without the beep.
void ShiftDialogItem(HWND dialog, int item, int dx, int dy);
void RedrawDlgItem(HWND dialog, int item);
void InvalidateDialogItem(HWND dialog, int item);
void FocusDialogItem(HWND dialog, int item, int ignored1 = 0, int ignored2 = 0);
// Note the order: the text before the item id.
void SetDialogItemText(HWND dialog, const char* text, int item);
// At most 254 characters.
char* GetDialogItemText(HWND dialog, char* buffer, int item);
void ClearComboBox(HWND dialog, int item);
// The earlier platform's control hit test: never a control.
inline int HitTestControlStub(void*, int, int, void*) { return 0; }

// Windows and menus.
// The modal dialog of that id from the owner's module; -1 without module or procedure. It is owned by
// ModalOwner (owner).
INT_PTR ShowModalDialog(HWND owner, int dialogId, DLGPROC procedure, LPARAM parameter);
// The window that a box or dialog opening now belongs to: the wanted owner while its top-level window takes
// input. While a modal box or dialog holds that window (has disabled it), the box that takes the input
// instead, so that the new one stacks above it: closed, it gives the input back to that box rather than
// enabling the window under it (which would slip in front of the box and leave it unreachable).
HWND ModalOwner(HWND wanted);
// `owner` is in the window's chain of owners.
bool IsOwnedBy(HWND window, HWND owner);
// What a box or dialog that just closed uncovered of the main window and its game windows is painted at
// once, from the tables' state now: the code that opened the box goes on drawing over a table that shows
// what it holds, and a later "all painted" of that code cannot leave the box's picture behind.
void RepaintUncovered();
void CenterWindowOnScreen(HWND window);
// A white dialog whose texts stand on it transparent: the answer to its WM_CTLCOLORDLG and WM_CTLCOLORSTATIC.
INT_PTR WhiteDialogColour(WPARAM context);
int GetDialogFrameWidth(bool withScroll);
int GetDialogFrameHeight(bool withScroll, bool withMenu);
void ResizeWindowTo(HWND window, int width, int height);
void BringWindowFront(HWND window);
// A window behind an open modal box or dialog of the program: its top-level window is disabled (a modal
// window disables its owners), or the active window is a modal one that it does not belong to. Nothing
// brings such a window forward.
bool IsBehindModalWindow(HWND window);
// At most 254 characters; the length.
int GetWindowTitle(HWND window, char* buffer);
void SetWindowTitle(HWND window, const char* text);
bool GetClientRectOrBeep(HWND window, RectRecord& rect);
RectRecord CopyClientRect(HWND window, RectRecord& rect);
int CountMenuEntries(HMENU menu);
// Ids below 100 are left alone.
void EnableMenuCommand(HMENU menu, int commandId, bool enable);
void CheckMenuCommand(HMENU menu, int commandId, bool checked);

// The input recorder: called first by the window procedures of the game panels, the side panel and the
// information windows. True for the dialog initialisation and mouse messages.
bool RecordInputMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// What a message means to the recorder (modifiers and function keys as the system says they are now).
InputEvent InputEventOf(UINT message, WPARAM wParam, LPARAM lParam);
// The left button's live state.
bool IsMouseStillDown();
