/*
 * Lets the table views drive a panel's dialog items by panel handle and item id, without seeing
 * window handles. An item is looked up at each call, and one that does not exist is skipped or
 * answered with a neutral value. Combo entries are numbered from 1 on the portable side and from 0
 * in Windows, and the methods convert between the two.
 */
#include "tables/win32/win32_panel_controls.h"

#include <windows.h>

#include <string>

#include "tables/panel_controls.h"

namespace {

// A combo box's rectangle as a view places it is its closed field; the dropped list gets this much more.
constexpr int kDroppedListHeight = 240;

// Null if the panel has no such item; the callers test for it.
HWND Item(WindowHandle panel, int item) { return GetDlgItem(static_cast<HWND>(panel), item); }

// The buffer is larger than the name sought, so a longer class name that gets cut still cannot
// match.
bool IsComboBox(HWND control) {
  char name[16] = {};
  GetClassNameA(control, name, sizeof(name));
  return lstrcmpiA(name, "ComboBox") == 0;
}

class Win32PanelControls : public PanelControls {
 public:
  void Show(WindowHandle panel, int item, bool show) override {
    // SW_SHOWNA shows the control without activating it.
    if (HWND c = Item(panel, item)) ShowWindow(c, show ? SW_SHOWNA : SW_HIDE);
  }
  void Enable(WindowHandle panel, int item, bool enable) override {
    if (HWND c = Item(panel, item)) EnableWindow(c, enable ? TRUE : FALSE);
  }
  bool IsVisible(WindowHandle panel, int item) override {
    HWND c = Item(panel, item);
    // Reads the control's own style bit, so an item counts as visible even while its panel is
    // hidden. IsWindowVisible, as used in RedrawItem, also requires the parents to be visible.
    return c != nullptr && (GetWindowLongPtrA(c, GWL_STYLE) & WS_VISIBLE) != 0;
  }
  bool IsEnabled(WindowHandle panel, int item) override {
    HWND c = Item(panel, item);
    return c != nullptr && IsWindowEnabled(c) != 0;
  }
  void Check(WindowHandle panel, int item, bool checked) override {
    CheckDlgButton(static_cast<HWND>(panel), item, checked ? BST_CHECKED : BST_UNCHECKED);
    if (HWND c = Item(panel, item)) InvalidateRect(c, nullptr, FALSE);
  }
  bool IsChecked(WindowHandle panel, int item) override {
    return IsDlgButtonChecked(static_cast<HWND>(panel), item) == BST_CHECKED;
  }

  // Selected index 0 gives value 1. With nothing selected, CB_GETCURSEL answers -1 and the result
  // is 1 too, so callers cannot tell this from the first entry.
  std::int32_t ComboValue(WindowHandle panel, int item) override {
    const LRESULT index = SendDlgItemMessageA(static_cast<HWND>(panel), item, CB_GETCURSEL, 0, 0);
    return index < 0 ? 1 : static_cast<std::int32_t>(index) + 1;
  }
  void SetComboValue(WindowHandle panel, int item, std::int32_t value) override {
    // Value 1 selects index 0; value 0 becomes -1, which clears the selection.
    SendDlgItemMessageA(static_cast<HWND>(panel), item, CB_SETCURSEL, static_cast<WPARAM>(value - 1), 0);
  }
  std::int32_t ComboCount(WindowHandle panel, int item) override {
    const LRESULT count = SendDlgItemMessageA(static_cast<HWND>(panel), item, CB_GETCOUNT, 0, 0);
    // A negative answer is an error and counts as an empty list.
    return count < 0 ? 0 : static_cast<std::int32_t>(count);
  }
  std::string ComboText(WindowHandle panel, int item, std::int32_t value) override {
    const auto index = static_cast<WPARAM>(value - 1);
    const LRESULT length = SendDlgItemMessageA(static_cast<HWND>(panel), item, CB_GETLBTEXTLEN, index, 0);
    // Value 0 would turn into a huge unsigned index, so values below 1 get an empty text, as do
    // entries the box does not have.
    if (value < 1 || length < 0) return {};
    // The control writes a terminating null as well: a text of 5 characters needs a buffer of 6
    // and is then cut back to 5.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    SendDlgItemMessageA(static_cast<HWND>(panel), item, CB_GETLBTEXT, index,
                        reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
  }
  void ClearCombo(WindowHandle panel, int item) override {
    SendDlgItemMessageA(static_cast<HWND>(panel), item, CB_RESETCONTENT, 0, 0);
  }
  void AddComboText(WindowHandle panel, int item, const std::string& text) override {
    SendDlgItemMessageA(static_cast<HWND>(panel), item, CB_ADDSTRING, 0,
                        reinterpret_cast<LPARAM>(text.c_str()));
  }
  // The entries behind the deleted one move up, so their values drop by one. A caller deleting
  // several entries should go from the last to the first.
  void DeleteComboEntry(WindowHandle panel, int item, std::int32_t value) override {
    if (value >= 1)
      SendDlgItemMessageA(static_cast<HWND>(panel), item, CB_DELETESTRING, static_cast<WPARAM>(value - 1), 0);
  }

  RectRecord ItemRect(WindowHandle panel, int item) override {
    HWND c = Item(panel, item);
    RECT r{};
    if (c == nullptr || !GetWindowRect(c, &r)) return {};
    MapWindowPoints(nullptr, static_cast<HWND>(panel), reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right, r.bottom};
  }
  void PlaceItem(WindowHandle panel, int item, const RectRecord& rect) override {
    HWND c = Item(panel, item);
    if (c == nullptr) return;
    int height = rect.bottom - rect.top;
    // For a combo box the window height includes the dropped list: a field 24 high is given 264.
    // With the field height alone the list would have no room to open.
    if (IsComboBox(c)) height += kDroppedListHeight;
    SetWindowPos(c, nullptr, rect.left, rect.top, rect.right - rect.left, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // Repaints at once through UpdateWindow, while InvalidateItem leaves the painting to the next
  // paint message.
  void RedrawItem(WindowHandle panel, int item) override {
    HWND c = Item(panel, item);
    if (c == nullptr || !IsWindowVisible(c)) return;
    InvalidateRect(c, nullptr, TRUE);
    UpdateWindow(c);
  }
  void InvalidateItem(WindowHandle panel, int item) override {
    if (HWND c = Item(panel, item)) InvalidateRect(c, nullptr, TRUE);
  }
};

}  // namespace

void InstallWin32PanelControls() {
  static Win32PanelControls controls;
  InstallPanelControls(&controls);
}
