/*
 * Carries a DialogForm's values into the controls of a Win32 dialog and back, matching the two by
 * control id. Lists have to be filled before the form is written, since refilling a combo box
 * drops its selection. Ids without a control in the dialog are skipped in both directions.
 */
#include "tables/win32/dialog_form_win32.h"

#include <string>

#include "frame/controls_rules.h"

namespace {

std::string ItemText(HWND item) {
  const int length = GetWindowTextLengthA(item);
  // One char more for the terminator: "abc" gives length 3, a buffer of 4 and, after the copy, a
  // text cut back to 3.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  const int read = GetWindowTextA(item, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(read > 0 ? read : 0));
  return text;
}

}  // namespace

void FillFormLists(HWND dialog, const DialogForm& form) {
  for (const auto& [id, entries] : form.entries) {
    const HWND list = GetDlgItem(dialog, id);
    if (list == nullptr) continue;
    SendMessageA(list, CB_RESETCONTENT, 0, 0);
    for (const std::string& entry : entries)
      SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
  }
}

// Touches just the items that differ from the form, so an unchanged edit field keeps its caret and
// sends no EN_CHANGE.
void WriteForm(HWND dialog, const DialogForm& form) {
  for (const auto& [id, on] : form.checks) {
    const HWND item = GetDlgItem(dialog, id);
    if (item == nullptr) continue;
    const bool checked = SendMessageA(item, BM_GETCHECK, 0, 0) == BST_CHECKED;
    if (checked != on) SendMessageA(item, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
  }
  for (const auto& [id, text] : form.texts) {
    const HWND item = GetDlgItem(dialog, id);
    if (item != nullptr && ItemText(item) != text) SetWindowTextA(item, text.c_str());
  }
  for (const auto& [id, position] : form.selections) {
    const HWND item = GetDlgItem(dialog, id);
    if (item != nullptr && SendMessageA(item, CB_GETCURSEL, 0, 0) != position)
      SendMessageA(item, CB_SETCURSEL, static_cast<WPARAM>(position), 0);
  }
  for (const auto& [id, on] : form.enabled) {
    const HWND item = GetDlgItem(dialog, id);
    if (item != nullptr && (IsWindowEnabled(item) != FALSE) != on) EnableWindow(item, on ? TRUE : FALSE);
  }
  // The item's own mark, not IsWindowVisible: while a dialog opens it is not shown yet, and every item would
  // count as hidden already.
  for (const auto& [id, on] : form.visible) {
    const HWND item = GetDlgItem(dialog, id);
    const bool shown = item != nullptr && (GetWindowLongA(item, GWL_STYLE) & WS_VISIBLE) != 0;
    if (item != nullptr && shown != on) ShowWindow(item, on ? SW_SHOW : SW_HIDE);
  }
}

// The form's own keys decide what is read; enabled and visible states are not taken back.
void ReadForm(HWND dialog, DialogForm& form) {
  for (auto& [id, on] : form.checks) {
    const HWND item = GetDlgItem(dialog, id);
    if (item != nullptr) on = SendMessageA(item, BM_GETCHECK, 0, 0) == BST_CHECKED;
  }
  for (auto& [id, text] : form.texts) {
    const HWND item = GetDlgItem(dialog, id);
    if (item != nullptr) text = ItemText(item);
  }
  for (auto& [id, position] : form.selections) {
    const HWND item = GetDlgItem(dialog, id);
    // CB_GETCURSEL gives -1 when nothing is selected, and the form then holds that -1.
    if (item != nullptr) position = static_cast<int>(SendMessageA(item, CB_GETCURSEL, 0, 0));
  }
}

// Typing in an edit field (EN_CHANGE) does not count.
bool IsChangeNotification(WPARAM wParam) {
  const int code = HIWORD(wParam);
  return code == BN_CLICKED || code == CBN_SELCHANGE;
}

void EndSettingsDialog(HWND dialog, bool accepted) {
  DialogAccepted = accepted;
  EndDialog(dialog, accepted ? 1 : 0);
}
