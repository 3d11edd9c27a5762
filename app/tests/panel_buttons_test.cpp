// The Skat panel draws its own buttons with the program's pictures: a push button its picture with a
// black frame and its caption, a pressed one the pressed picture, a disabled one greyed; a check button
// its checked or unchecked picture with the caption beside the box. The panel is shown with the buttons
// up, kept as a screenshot (skat_panel_buttons.bmp beside this program) and looked at.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "app/shell/game_panels.h"
#include "app/shell/game_windows.h"
#include "app/tests/program_driver.h"
#include "frame/win32/controls.h"
#include "frame/win32/drawing.h"
#include "resources/resource_ids.h"
#include "tables/table_view_base.h"
#include "tests/support/fake_services.h"

namespace {

// The client area of a window as 24-bit pixels.
struct Screenshot : ClientScreenshot {
  // The pixels of an item's rectangle (in the panel's client coordinates).
  std::vector<COLORREF> Pixels(const RECT& r) const {
    std::vector<COLORREF> out;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) out.push_back(At(x, y));
    return out;
  }
};

RECT ItemRect(HWND panel, int item) {
  RECT r{};
  GetWindowRect(GetDlgItem(panel, item), &r);
  MapWindowPoints(nullptr, panel, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

int Count(const std::vector<COLORREF>& pixels, COLORREF colour) {
  int n = 0;
  for (COLORREF c : pixels) n += c == colour;
  return n;
}

}  // namespace

TEST(SkatPanel, ButtonsDrawTheirPicturesFramesAndCaptions) {
  const HWND host = CreateWindowA("STATIC", "Skat", WS_OVERLAPPEDWINDOW, 0, 0, 700, 500, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(host, nullptr);
  ResetTextState();
  InitDrawingState(host);
  const HWND panel =
      CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_SKAT_PANEL), host, SkatPanelProc, 0);
  ASSERT_NE(panel, nullptr);
  PrepareSkatPanelDialog(panel);
  // The panel takes its messages for a table view.
  GameWindowSlots.windows[kPanelSlot] = panel;
  GameWindowSlots.objects[kPanelSlot] = new TableViewBase;
  for (int item :
       {IDC_SKAT_DEAL, IDC_SKAT_PASS, IDC_SKAT_HOLD, IDC_SKAT_HAND, IDC_SKAT_OPEN, IDC_SKAT_SCHWARZ})
    ShowWindow(GetDlgItem(panel, item), SW_SHOW);
  EnableWindow(GetDlgItem(panel, IDC_SKAT_HOLD), FALSE);
  EnableWindow(GetDlgItem(panel, IDC_SKAT_SCHWARZ), FALSE);
  CheckDlgItem(panel, IDC_SKAT_HAND, true);
  EnableWindow(panel, TRUE);
  ShowWindow(panel, SW_SHOW);
  ShowWindow(host, SW_SHOW);
  RedrawWindow(host, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);

  Screenshot shot;
  ASSERT_TRUE(shot.Take(panel));
  EXPECT_TRUE(shot.Save(ProgramFolder() + "skat_panel_buttons.bmp"));
  const COLORREF white = RGB(255, 255, 255), black = RGB(0, 0, 0);

  // A push button: its picture, a black frame and the caption in it.
  const RECT deal = ItemRect(panel, IDC_SKAT_DEAL);
  EXPECT_EQ(shot.At(deal.left, deal.top), black);
  EXPECT_EQ(shot.At(deal.right - 1, deal.bottom - 1), black);
  const std::vector<COLORREF> dealPixels = shot.Pixels(deal);
  EXPECT_LT(Count(dealPixels, white), static_cast<int>(dealPixels.size()) / 2) << "no button picture";
  EXPECT_NE(shot.Pixels(deal), shot.Pixels(ItemRect(panel, IDC_SKAT_PASS))) << "the captions differ";
  // A disabled push button is greyed, not blank: its picture with a grey frame and its caption etched;
  // nothing of it black.
  const RECT holdRect = ItemRect(panel, IDC_SKAT_HOLD);
  const std::vector<COLORREF> hold = shot.Pixels(holdRect);
  EXPECT_EQ(Count(hold, black), 0);
  EXPECT_LT(Count(hold, white), static_cast<int>(hold.size()) / 2) << "a blank box";
  const COLORREF frame = shot.At(holdRect.left, holdRect.top);
  EXPECT_TRUE(frame == shot.At(holdRect.right - 1, holdRect.bottom - 1) && frame != white &&
              GetRValue(frame) == GetGValue(frame) && GetGValue(frame) == GetBValue(frame))
      << "a grey frame";
  EXPECT_NE(hold, shot.Pixels(ItemRect(panel, IDC_SKAT_PASS)));
  // The check buttons: checked, unchecked and disabled look different from each other.
  const std::vector<COLORREF> hand = shot.Pixels(ItemRect(panel, IDC_SKAT_HAND));
  const std::vector<COLORREF> open = shot.Pixels(ItemRect(panel, IDC_SKAT_OPEN));
  const std::vector<COLORREF> schwarz = shot.Pixels(ItemRect(panel, IDC_SKAT_SCHWARZ));
  EXPECT_NE(hand, open);
  EXPECT_NE(open, schwarz);
  EXPECT_LT(Count(hand, white), static_cast<int>(hand.size()) / 2);

  ClearGameWindowSlot(kPanelSlot);
  DestroyWindow(panel);
  DisposeDrawingState();
  DestroyWindow(host);
  for (const AlertRequest& box : TestServices().alerts) ADD_FAILURE() << box.title << ": " << box.text;
}
