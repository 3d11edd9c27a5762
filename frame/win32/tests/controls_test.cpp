// Controls by number, dialog items, menus and the input recorder on real windows.
#include "frame/win32/controls.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "frame/strings.h"
#include "frame/win32/drawing.h"
#include "frame/win32/window_values.h"
#include "tests/support/fake_services.h"

namespace {

// Runs the control helpers against real Win32 windows. The fixture builds a parent window with
// three children, makes it the drawing port so that calls without a window argument find its
// controls, and puts two windows with scroll bars into the global slot table. A test typically
// changes something through one helper, then checks it through the Win32 API or through a second
// helper. Failures show up as beeps and alerts recorded by TestServices, so many tests also check
// those counts.
constexpr int kCombo = 101;
constexpr int kCheck = 102;
constexpr int kEdit = 103;

// Gives ShowModalDialog a non-null procedure, so that the call in WindowsAndMenus differs from the
// one before it, which passes none.
INT_PTR CALLBACK NoDialogProcedure(HWND, UINT, WPARAM, LPARAM) { return 0; }

// A window with a combo box of three entries, a check box and an edit field, made the drawing port;
// game window slots 0 and 4 are windows with both scroll bars.
class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const HINSTANCE self = GetModuleHandleA(nullptr);
    // The outer size of 300 x 200 is used again in WindowsAndMenus, where the centred position is
    // worked out from it.
    dialog_ =
        CreateWindowA("STATIC", "", WS_OVERLAPPEDWINDOW, 100, 100, 300, 200, nullptr, nullptr, self, nullptr);
    // For a drop-down combo box the height of 100 includes the opened list, not just the closed
    // field.
    combo_ = Child("COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL, kCombo, 10, 10, 120, 100);
    Child("BUTTON", BS_AUTOCHECKBOX, kCheck, 10, 40, 120, 20);
    Child("EDIT", ES_AUTOHSCROLL, kEdit, 10, 70, 120, 20);
    for (const char* entry : {"Karo", "Herz", "Pik"})
      SendMessageA(combo_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
    // SW_SHOWNA shows the window without activating it. IsWindowVisible reports a child as visible
    // only while its parent is shown too.
    ShowWindow(dialog_, SW_SHOWNA);
    ResetTextState();
    InitDrawingState(dialog_);
    // Two separate slots let the scroll bar test notice a value that lands in the wrong window.
    for (int slot : {0, 4})
      GameWindowSlots.windows[static_cast<std::size_t>(slot)] =
          CreateWindowA("STATIC", "", WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VSCROLL, 0, 0, 200, 200, nullptr,
                        nullptr, self, nullptr);
  }
  void TearDown() override {
    DisposeDrawingState();
    // The slot table is global and outlives the fixture, so each entry is set back to null;
    // otherwise the next test would find handles of destroyed windows.
    for (HWND& w : GameWindowSlots.windows) {
      if (w != nullptr) DestroyWindow(w);
      w = nullptr;
    }
    // Destroying the parent destroys its child controls as well, so combo_ needs no call of its
    // own.
    DestroyWindow(dialog_);
  }
  HWND Child(const char* cls, DWORD style, int id, int x, int y, int w, int h) {
    // For a child window the menu argument carries the control's identifier, which is how
    // GetDlgItem finds it later.
    return CreateWindowA(cls, "", WS_CHILD | WS_VISIBLE | style, x, y, w, h, dialog_,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr),
                         nullptr);
  }
  // Needs at least one recorded alert, since back() on an empty list is undefined.
  static const AlertRequest& LastBox() { return TestServices().alerts.back(); }

  HWND dialog_ = nullptr;
  HWND combo_ = nullptr;
};

}  // namespace

TEST_F(ControlsTest, ComboBoxOfTheCurrentPort) {
  EXPECT_EQ(ReadControlValue(kCombo), 1) << "no selection reads as the first entry";
  EXPECT_EQ(SendMessageA(combo_, CB_GETCURSEL, 0, 0), CB_ERR);
  // Control values count from 1 while combo box indexes count from 0: writing 3 selects index 2,
  // "Pik". No selection is index -1, yet it reads as 1 and not as 0.
  WriteControlValue(kCombo, 3);
  EXPECT_EQ(SendMessageA(combo_, CB_GETCURSEL, 0, 0), 2);
  EXPECT_EQ(ReadControlValue(kCombo), 3);
  // The maximum of a combo box is its number of entries: 3 here, and 0 once the list is cleared.
  EXPECT_EQ(ReadControlMaximum(kCombo), 3);
  WriteControlMaximum(kCombo, 10);
  EXPECT_EQ(TestServices().beeps, 1) << "only scroll bars take a maximum";
  ClearComboBox(dialog_, kCombo);
  EXPECT_EQ(ReadControlMaximum(kCombo), 0);
  EXPECT_TRUE(TestServices().alerts.empty());
}

TEST_F(ControlsTest, ScrollBarsOfGameWindowsBySlot) {
  const HWND panel = GameWindowSlots.windows[0];
  const HWND openCards1 = GameWindowSlots.windows[4];
  // The number carries both bar and slot: 0x800 + slot is the horizontal bar, 0x400 + slot the
  // vertical one. So 0x400 + 4 = 1028 is the vertical bar of slot 4. The maximum is set first
  // because Windows clamps a scroll position to the range in force.
  WriteControlMaximum(0x800 + 0, 50);
  WriteControlValue(0x800 + 0, 20);
  EXPECT_EQ(GetScrollPos(panel, SB_HORZ), 20);
  EXPECT_EQ(ReadControlValue(0x800 + 0), 20);
  EXPECT_EQ(ReadControlMaximum(0x800 + 0), 50);
  WriteControlMaximum(0x400 + 4, 80);
  WriteControlValue(0x400 + 4, 70);
  EXPECT_EQ(GetScrollPos(openCards1, SB_VERT), 70);
  EXPECT_EQ(ReadControlValue(0x400 + 4), 70);
  // The bars that were not addressed must still stand at 0, which would fail if a write mixed up
  // the axis or the slot.
  EXPECT_EQ(GetScrollPos(openCards1, SB_HORZ), 0);
  EXPECT_EQ(GetScrollPos(panel, SB_VERT), 0);
  EXPECT_TRUE(TestServices().alerts.empty());
  EXPECT_EQ(TestServices().beeps, 0);
}

TEST_F(ControlsTest, NumbersThatAddressNothing) {
  // 1000 lies below 0x400 = 1024, so it is no scroll bar number, and no child of the port has it
  // as its identifier. A failed read returns -1 and raises one alert.
  EXPECT_EQ(ReadControlValue(1000), -1);
  ASSERT_EQ(TestServices().alerts.size(), 1u);
  EXPECT_EQ(LastBox().title, "Test ausgabe");
  EXPECT_EQ(LastBox().text, "wrong ctl: 1000");
  // 0x800 + 20 asks for slot 20, where this fixture has put no window. The maximum has its own
  // alert text.
  EXPECT_EQ(ReadControlMaximum(0x800 + 20), -1);
  EXPECT_EQ(LastBox().text, "wrong max ctl: " + std::to_string(0x800 + 20));
  WriteControlValue(1000, 5);
  EXPECT_EQ(TestServices().alerts.size(), 2u) << "writing to nothing is quiet";
  WriteControlMaximum(1000, 5);
  // One beep in total: it comes from WriteControlMaximum, so the WriteControlValue call before it
  // neither beeped nor raised an alert.
  EXPECT_EQ(TestServices().beeps, 1);
}

TEST_F(ControlsTest, DialogItems) {
  CheckDlgItem(dialog_, kCheck, true);
  EXPECT_TRUE(IsDlgItemChecked(dialog_, kCheck));
  SetDialogCheck(dialog_, kCheck, false);
  EXPECT_FALSE(IsDialogCheckOn(dialog_, kCheck));

  // Active means both enabled and visible. The steps take away one condition at a time: disabled
  // first, then enabled again but hidden, then shown.
  EXPECT_TRUE(IsDlgItemActive(dialog_, kCheck));
  DisableDialogItem(dialog_, kCheck);
  EXPECT_FALSE(IsDlgItemEnabled(dialog_, kCheck));
  EXPECT_FALSE(IsDlgItemUsable(dialog_, kCheck));
  EnableDialogItemIf(dialog_, kCheck, true);
  HideDlgItem(dialog_, kCheck);
  EXPECT_TRUE(IsDlgItemEnabled(dialog_, kCheck));
  EXPECT_FALSE(IsDlgItemActive(dialog_, kCheck)) << "hidden";
  ShowDlgItem(dialog_, kCheck);
  EXPECT_TRUE(IsDlgItemActive(dialog_, kCheck));

  SetDialogItemText(dialog_, "Spielername", kEdit);
  char buffer[300];
  EXPECT_STREQ(GetDialogItemText(dialog_, buffer, kEdit), "Spielername");
  // A limit of 0 raises the edit field's own limit to its largest value, so the cut from 280 to
  // 254 characters below comes from the text helpers and not from the control.
  SendDlgItemMessageA(dialog_, kEdit, EM_LIMITTEXT, 0, 0);
  SetDialogItemText(dialog_, std::string(280, 'x').c_str(), kEdit);
  EXPECT_EQ(std::string(GetDialogItemText(dialog_, buffer, kEdit)).size(), 254u);
  SetDlgItemListString(dialog_, kEdit, 192, 4);
  EXPECT_EQ(std::string(GetDialogItemText(dialog_, buffer, kEdit)), LoadListString(192, 4));
}

// The Skat panel's check buttons draw themselves: they keep their mark in their user word, and the check
// operations read and write it there.
TEST_F(ControlsTest, OwnerDrawnCheckButtonsKeepTheirMark) {
  constexpr int kOwnerDrawn = 207;
  Child("BUTTON", BS_OWNERDRAW, kOwnerDrawn, 10, 100, 120, 20);
  // Windows keeps no check state for a BS_OWNERDRAW button. The user word of a new window is zero,
  // so the mark starts as off.
  EXPECT_FALSE(IsDlgItemChecked(dialog_, kOwnerDrawn));
  CheckDlgItem(dialog_, kOwnerDrawn, true);
  EXPECT_TRUE(IsDlgItemChecked(dialog_, kOwnerDrawn));
  EXPECT_TRUE(GetDlgItemCheck(dialog_, kOwnerDrawn));
  SetDlgItemCheck(dialog_, kOwnerDrawn, false);
  EXPECT_FALSE(IsDialogCheckOn(dialog_, kOwnerDrawn));
  // A check box the system draws keeps its own state as before.
  CheckDlgItem(dialog_, kCheck, true);
  // Asks the system directly, so the check fails if the mark of an ordinary check box had gone to
  // its user word alone.
  EXPECT_EQ(IsDlgButtonChecked(dialog_, kCheck), static_cast<UINT>(BST_CHECKED));
}

TEST_F(ControlsTest, MovingItemsAndTheirRectangles) {
  MoveDlgItemTo(dialog_, kCheck, 50, 60);
  RECT r{};
  // GetWindowRect answers in screen coordinates, so the corner has to be converted before it can
  // be compared with the client position asked for.
  GetWindowRect(GetDlgItem(dialog_, kCheck), &r);
  POINT p{r.left, r.top};
  ScreenToClient(dialog_, &p);
  EXPECT_EQ(p.x, 50);
  EXPECT_EQ(p.y, 60);
  EXPECT_EQ(r.right - r.left, 120) << "the size stays";

  // The callers' way to place an item at a client position: the wanted position less the screen one.
  RectRecord onScreen;
  GetDlgItemWindowRect(dialog_, kCheck, onScreen);
  // The distance is added to the item's screen position, and the sum is taken as a client
  // position. With the item at screen x = s, s + (20 - s) = 20. Added to the old client x of 50
  // instead, it would miss the target.
  MoveDlgItemBy(dialog_, kCheck, 20 - onScreen.left, 25 - onScreen.top);
  GetWindowRect(GetDlgItem(dialog_, kCheck), &r);
  p = POINT{r.left, r.top};
  ScreenToClient(dialog_, &p);
  EXPECT_EQ(p.x, 20);
  EXPECT_EQ(p.y, 25);

  // Places the recorded origin 7 pixels left of the item and 9 above it, so the rectangle relative
  // to that origin must start at (7, 9).
  MainClientOrigin.x = static_cast<std::uint16_t>(r.left - 7);
  MainClientOrigin.y = static_cast<std::uint16_t>(r.top - 9);
  RectRecord inMain;
  EXPECT_TRUE(GetDlgItemRectInMainClient(dialog_, kCheck, inMain));
  EXPECT_EQ(inMain.left, 7);
  EXPECT_EQ(inMain.top, 9);
  // The origin is global, so it is reset for the tests that follow.
  MainClientOrigin = ClientOrigin{};

  EXPECT_EQ(TestServices().beeps, 0);
  // No child has the number 999. The first three helpers beep once each for a missing item, while
  // ShiftDialogItem stays quiet and leaves the count at 3.
  MoveDlgItemTo(dialog_, 999, 1, 1);
  MoveDlgItemBy(dialog_, 999, 1, 1);
  GetDlgItemWindowRect(dialog_, 999, onScreen);
  EXPECT_EQ(TestServices().beeps, 3);
  ShiftDialogItem(dialog_, 999, 1, 1);
  EXPECT_EQ(TestServices().beeps, 3);
}

TEST_F(ControlsTest, WindowsAndMenus) {
  CenterWindowOnScreen(dialog_);
  RECT r{};
  GetWindowRect(dialog_, &r);
  // Centring uses the full screen and the outer window size: on a screen 1920 wide, left is (1920
  // - 300) / 2 = 810.
  EXPECT_EQ(r.left, (GetSystemMetrics(SM_CXSCREEN) - 300) / 2);
  EXPECT_EQ(r.top, (GetSystemMetrics(SM_CYSCREEN) - 200) / 2);
  ResizeWindowTo(dialog_, 320, 240);
  RECT sized{};
  GetWindowRect(dialog_, &sized);
  EXPECT_EQ(sized.left, r.left);
  EXPECT_EQ(sized.right - sized.left, 320);
  EXPECT_EQ(GetDialogFrameWidth(true),
            2 * GetSystemMetrics(SM_CXDLGFRAME) + 2 * GetSystemMetrics(SM_CXVSCROLL));

  SetWindowTitle(dialog_, "Skat");
  char title[300];
  EXPECT_EQ(GetWindowTitle(dialog_, title), 4);
  EXPECT_STREQ(title, "Skat");

  const HMENU menu = CreatePopupMenu();
  AppendMenuA(menu, MF_STRING, 50, "Panel");
  AppendMenuA(menu, MF_STRING, 1203, "Regeln");
  EXPECT_EQ(CountMenuEntries(menu), 2);
  // Command 50 stays enabled although the call asks for it to be grayed; 1203 follows the same
  // request.
  EnableMenuCommand(menu, 50, false);
  EnableMenuCommand(menu, 1203, false);
  EXPECT_EQ(GetMenuState(menu, 50, MF_BYCOMMAND) & MF_GRAYED, 0u);
  EXPECT_NE(GetMenuState(menu, 1203, MF_BYCOMMAND) & MF_GRAYED, 0u);
  CheckMenuCommand(menu, 1203, true);
  EXPECT_NE(GetMenuState(menu, 1203, MF_BYCOMMAND) & MF_CHECKED, 0u);
  DestroyMenu(menu);

  EXPECT_EQ(ShowModalDialog(dialog_, 1906, nullptr, 0), -1);
  EXPECT_EQ(ShowModalDialog(nullptr, 1906, NoDialogProcedure, 0), -1);
}

TEST_F(ControlsTest, TheRecorderSeesMessagesAsTheWindowProceduresGetThem) {
  ResetInputRecorder();
  EXPECT_TRUE(RecordInputMessage(dialog_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 30)));
  // The message that starts a dialog drops the press recorded just before it, so a click that
  // opened the dialog is not taken as a click inside it.
  EXPECT_TRUE(RecordInputMessage(dialog_, WM_INITDIALOG, 0, 0));
  EXPECT_FALSE(TakeMouseDown()) << "a new dialog has seen no press";
  // A double click counts as a press and updates the position.
  EXPECT_TRUE(RecordInputMessage(dialog_, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(41, 31)));
  PointRecord p;
  GetMousePosition(p);
  EXPECT_EQ(p.h, 41);
  EXPECT_EQ(p.v, 31);
  EXPECT_TRUE(TakeMouseDown());
  EXPECT_TRUE(RecordInputMessage(dialog_, WM_RBUTTONUP, 0, MAKELPARAM(1, 2)));
  EXPECT_TRUE(RecordInputMessage(dialog_, WM_NCMOUSEMOVE, 0, 0));
  // Keyboard and paint messages return false, unlike the mouse messages and WM_INITDIALOG above.
  EXPECT_FALSE(RecordInputMessage(dialog_, WM_KEYDOWN, VK_F5, 0));
  EXPECT_FALSE(RecordInputMessage(dialog_, WM_PAINT, 0, 0));
  EXPECT_FALSE(IsMouseStillDown()) << "nobody holds the button";
}
