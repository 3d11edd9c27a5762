// Controls by number and dialog items.
#include "frame/win32/controls.h"

#include "frame/strings.h"
#include "frame/win32/drawing.h"
#include "frame/win32/window_values.h"

// The windows whose scroll bars are reached by control number, indexed by slot.
GameWindowSlotTable GameWindowSlots;

namespace {

constexpr int kItemTextRoom = 255;  // 254 characters and the terminating zero

// Combo boxes are looked up in the current drawing port, so the dialog must be the port when a
// control number is used.
HWND ComboBoxOf(int item) { return GetDlgItem(GetDrawingPort(), item); }

// The slot is used as an index as it comes, so it must lie within the table.
HWND SlotWindow(int slot) { return GameWindowSlots.windows[static_cast<std::size_t>(slot)]; }

// Anything but the horizontal kind gives the vertical bar, so callers ask IsScrollBar first.
int ScrollBarOf(ControlKind kind) { return kind == ControlKind::HorizontalScrollBar ? SB_HORZ : SB_VERT; }

bool IsScrollBar(ControlKind kind) {
  return kind == ControlKind::HorizontalScrollBar || kind == ControlKind::VerticalScrollBar;
}

// For a missing item r stays untouched. Callers start it at zero, so those that ignore the result
// go on with an empty rectangle.
bool ScreenRectOf(HWND dialog, int item, RECT& r) {
  const HWND control = GetDlgItem(dialog, item);
  return control != nullptr && GetWindowRect(control, &r) != 0;
}

bool MoveItem(HWND dialog, int item, int x, int y) {
  RECT r{};
  if (!ScreenRectOf(dialog, item, r)) return false;
  return MoveWindow(GetDlgItem(dialog, item), x, y, r.right - r.left, r.bottom - r.top, TRUE) != 0;
}

bool MoveItemBy(HWND dialog, int item, int dx, int dy) {
  RECT r{};
  if (!ScreenRectOf(dialog, item, r)) return false;
  return MoveItem(dialog, item, r.left + dx, r.top + dy);
}

}  // namespace

// The decoded item means two things: a dialog item for a combo box, a window slot for a scroll
// bar. Selections pass through ComboValueFromSelection, the counterpart of ComboSelectionFromValue
// in WriteControlValue. Any other kind shows a debug alert and gives -1.
std::int32_t ReadControlValue(std::int32_t controlNumber) {
  const DecodedControl c = DecodeControlNumber(controlNumber);
  if (c.kind == ControlKind::ComboBox)
    return ComboValueFromSelection(static_cast<int>(SendMessageA(ComboBoxOf(c.item), CB_GETCURSEL, 0, 0)));
  if (IsScrollBar(c.kind)) return GetScrollPos(SlotWindow(c.item), ScrollBarOf(c.kind));
  ShowDebugValue("wrong ctl:", controlNumber);
  return -1;
}

// Unlike reading, writing to any other kind of control does nothing and reports nothing.
void WriteControlValue(std::int32_t controlNumber, std::int32_t value) {
  const DecodedControl c = DecodeControlNumber(controlNumber);
  if (c.kind == ControlKind::ComboBox)
    SendMessageA(ComboBoxOf(c.item), CB_SETCURSEL, static_cast<WPARAM>(ComboSelectionFromValue(value)), 0);
  else if (IsScrollBar(c.kind))
    SetScrollPos(SlotWindow(c.item), ScrollBarOf(c.kind), value, TRUE);
}

// For a combo box the maximum is its number of entries; for a scroll bar it is the upper end of
// its range.
std::int32_t ReadControlMaximum(std::int32_t controlNumber) {
  const DecodedControl c = DecodeControlNumber(controlNumber);
  if (c.kind == ControlKind::ComboBox)
    return static_cast<std::int32_t>(SendMessageA(ComboBoxOf(c.item), CB_GETCOUNT, 0, 0));
  if (IsScrollBar(c.kind)) {
    int minimum = 0, maximum = 0;
    GetScrollRange(SlotWindow(c.item), ScrollBarOf(c.kind), &minimum, &maximum);
    return maximum;
  }
  ShowDebugValue("wrong max ctl:", controlNumber);
  return -1;
}

// Only scroll bars can be given a maximum; a combo box's follows from its entries, so it beeps
// like an unknown kind. The bar is not redrawn here, but WriteControlValue redraws it when it sets
// the position.
void WriteControlMaximum(std::int32_t controlNumber, std::int32_t maximum) {
  const DecodedControl c = DecodeControlNumber(controlNumber);
  if (IsScrollBar(c.kind))
    SetScrollRange(SlotWindow(c.item), ScrollBarOf(c.kind), 0, maximum, FALSE);
  else
    PlayBeep();
}

void SetDlgItemListString(HWND dialog, int item, int list, int index) {
  // A string that does not exist loads as empty and so clears the item's text.
  SetDlgItemTextA(dialog, item, LoadListString(list, index).c_str());
}

namespace {

// An owner-drawn button that stands for a check box keeps its mark in its user word: the system keeps none
// for buttons it does not draw.
bool IsOwnerDrawnButton(HWND control) {
  // A missing control counts as not owner-drawn, which sends the callers on to the system's own
  // check functions.
  if (control == nullptr) return false;
  char name[16] = {};
  GetClassNameA(control, name, sizeof(name));
  // The button type is a number in the low style bits, not a set of flags, so the masked value is
  // compared as a whole. Testing single bits would also match other button types.
  return lstrcmpiA(name, "Button") == 0 && (GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK) == BS_OWNERDRAW;
}

}  // namespace

bool IsDlgItemChecked(HWND dialog, int item) {
  const HWND control = GetDlgItem(dialog, item);
  if (IsOwnerDrawnButton(control)) return GetWindowLongPtrA(control, GWLP_USERDATA) != 0;
  // The third, undetermined state of a check box counts as not checked.
  return IsDlgButtonChecked(dialog, item) == BST_CHECKED;
}
bool GetDlgItemCheck(HWND dialog, int item) { return IsDlgItemChecked(dialog, item); }
bool IsDialogCheckOn(HWND dialog, int item) { return IsDlgItemChecked(dialog, item); }

void CheckDlgItem(HWND dialog, int item, bool checked) {
  const HWND control = GetDlgItem(dialog, item);
  if (IsOwnerDrawnButton(control)) {
    // The user word of these buttons is taken by the mark, so nothing else may be stored there.
    // The system sees no change in it, hence the request to repaint.
    SetWindowLongPtrA(control, GWLP_USERDATA, checked ? 1 : 0);
    InvalidateRect(control, nullptr, FALSE);
    return;
  }
  CheckDlgButton(dialog, item, checked ? BST_CHECKED : BST_UNCHECKED);
}
void SetDlgItemCheck(HWND dialog, int item, bool checked) { CheckDlgItem(dialog, item, checked); }
void SetDialogCheck(HWND dialog, int item, bool checked) { CheckDlgItem(dialog, item, checked); }

// The enabling and disabling variants below all end here, so a change to this line reaches every
// one of them.
void EnableDlgItem(HWND dialog, int item, bool enabled) { EnableWindow(GetDlgItem(dialog, item), enabled); }
void SetDlgItemEnabled(HWND dialog, int item, bool enabled) { EnableDlgItem(dialog, item, enabled); }
void EnableDialogItemIf(HWND dialog, int item, bool enabled) { EnableDlgItem(dialog, item, enabled); }
void EnableDialogItem(HWND dialog, int item) { EnableDlgItem(dialog, item, true); }
void EnableDialogControl(HWND dialog, int item) { EnableDlgItem(dialog, item, true); }
void DisableDialogItem(HWND dialog, int item) { EnableDlgItem(dialog, item, false); }
void DisableDialogControl(HWND dialog, int item) { EnableDlgItem(dialog, item, false); }

bool IsDlgItemEnabled(HWND dialog, int item) {
  const HWND control = GetDlgItem(dialog, item);
  // The null test makes a missing item count as disabled.
  return control != nullptr && IsWindowEnabled(control);
}

// Stricter than IsDlgItemEnabled: the item must be visible too. IsWindowVisible also looks at the
// parents, so items of a hidden dialog are not active.
bool IsDlgItemActive(HWND dialog, int item) {
  const HWND control = GetDlgItem(dialog, item);
  return control != nullptr && IsWindowVisible(control) && IsWindowEnabled(control);
}
bool IsDlgItemUsable(HWND dialog, int item) { return IsDlgItemActive(dialog, item); }

void HideDlgItem(HWND dialog, int item) { ShowWindow(GetDlgItem(dialog, item), SW_HIDE); }
void ShowDlgItem(HWND dialog, int item) { ShowWindow(GetDlgItem(dialog, item), SW_SHOW); }

// In screen coordinates; a missing item silently gives 0, 0, 0, 0.
void GetDlgItemRect(HWND dialog, int item, RectRecord& rect) {
  RECT r{};
  ScreenRectOf(dialog, item, r);
  rect = ToRectRecord(r);
}

void GetDlgItemWindowRect(HWND dialog, int item, RectRecord& rect) {
  RECT r{};
  // The beep is the only difference from GetDlgItemRect; the rectangle is still written, as zeros.
  if (!ScreenRectOf(dialog, item, r)) PlayBeep();
  rect = ToRectRecord(r);
}

bool GetDlgItemRectInMainClient(HWND dialog, int item, RectRecord& rect) {
  RECT r{};
  ScreenRectOf(dialog, item, r);
  // The item's screen rectangle is converted with the stored origin of the main client area, so
  // MainClientOrigin has to be up to date. The result is true even for a missing item.
  rect = ItemRectInMainClient(ToRectRecord(r), MainClientOrigin.x, MainClientOrigin.y);
  return true;
}

bool GetDlgItemRectInFrame(HWND window, int item, RectRecord& rect) {
  RECT r{}, frame{};
  ScreenRectOf(window, item, r);
  GetWindowRect(window, &frame);
  FrameMetrics m;
  // The frame and caption sizes are asked for on each call, so a changed system setting takes
  // effect at once.
  m.sizingFrameWidth = GetSystemMetrics(SM_CXFRAME);
  m.sizingFrameHeight = GetSystemMetrics(SM_CYFRAME);
  m.captionHeight = GetSystemMetrics(SM_CYCAPTION);
  rect = ItemRectInFrame(ToRectRecord(r), frame.left, frame.top, m);
  return true;
}

void MoveDlgItemTo(HWND dialog, int item, int x, int y) {
  if (!MoveItem(dialog, item, x, y)) PlayBeep();
}

void MoveDlgItemBy(HWND dialog, int item, int dx, int dy) {
  if (!MoveItemBy(dialog, item, dx, dy)) PlayBeep();
}

// Does the same as MoveDlgItemBy but stays silent when the move fails.
void ShiftDialogItem(HWND dialog, int item, int dx, int dy) { MoveItemBy(dialog, item, dx, dy); }

void RedrawDlgItem(HWND dialog, int item) {
  const HWND control = GetDlgItem(dialog, item);
  // For a missing or hidden item the dialog is left alone altogether.
  if (control == nullptr || !IsWindowVisible(control)) return;
  InvalidateRect(dialog, nullptr, FALSE);
  UpdateWindow(control);
}

void InvalidateDialogItem(HWND dialog, int item) {
  const HWND control = GetDlgItem(dialog, item);
  // The null test matters: InvalidateRect without a window would repaint every window on the
  // screen.
  if (control != nullptr) InvalidateRect(control, nullptr, FALSE);
}

void FocusDialogItem(HWND dialog, int item, int, int) {
  const HWND control = GetDlgItem(dialog, item);
  // TRUE says that the first parameter is a control handle. Going through the dialog rather than
  // SetFocus keeps its default button in step, and posting lets the current message finish first.
  // The two unnamed parameters have no effect.
  if (control != nullptr) PostMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
}

void SetDialogItemText(HWND dialog, const char* text, int item) { SetDlgItemTextA(dialog, item, text); }

// The buffer must have room for 255 bytes. It is emptied first, so a missing item gives an empty
// text; longer texts are cut to 254 characters. A null buffer comes straight back.
char* GetDialogItemText(HWND dialog, char* buffer, int item) {
  if (buffer == nullptr) return buffer;
  buffer[0] = '\0';
  GetDlgItemTextA(dialog, item, buffer, kItemTextRoom);
  return buffer;
}

// Removes the entries and also the text in the edit field, if the box has one.
void ClearComboBox(HWND dialog, int item) { SendDlgItemMessageA(dialog, item, CB_RESETCONTENT, 0, 0); }
