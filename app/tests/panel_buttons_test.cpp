// The Skat panel draws its own buttons with the program's pictures: a push button its picture with a
// black frame and its caption, a pressed one the pressed picture, a disabled one nothing; a check button
// its checked or unchecked picture with the caption beside the box. The panel is shown with the buttons
// up, kept as a screenshot (skat_panel_buttons.bmp beside this program) and looked at.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "frame/win32/controls.h"
#include "frame/win32/drawing.h"
#include "frame/win32/game_panels.h"
#include "frame/win32/game_windows.h"
#include "resources/resource_ids.h"
#include "tables/table_view_base.h"
#include "tests/support/fake_services.h"

namespace {

std::string ProgramFolder() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string s(path);
  return s.substr(0, s.rfind('\\') + 1);
}

// The client area of a window as 24-bit pixels.
struct Screenshot {
  int width = 0, height = 0, stride = 0;
  std::vector<std::uint8_t> bits;
  COLORREF At(int x, int y) const {
    const std::uint8_t* p = &bits[static_cast<std::size_t>(y * stride + 3 * x)];
    return RGB(p[2], p[1], p[0]);
  }
  bool Take(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    width = client.right;
    height = client.bottom;
    stride = (3 * width + 3) / 4 * 4;
    BITMAPINFO info{};
    info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), width, -height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    void* pixels = nullptr;
    const HDC screen = GetDC(window);
    const HBITMAP shot = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    const HDC memory = CreateCompatibleDC(screen);
    const HGDIOBJ old = SelectObject(memory, shot);
    const bool copied = BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY) != 0;
    GdiFlush();
    bits.assign(static_cast<const std::uint8_t*>(pixels),
                static_cast<const std::uint8_t*>(pixels) + static_cast<std::size_t>(stride) * height);
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(shot);
    ReleaseDC(window, screen);
    return copied;
  }
  bool Save(const std::string& path) const {
    BITMAPINFOHEADER header{sizeof(BITMAPINFOHEADER), width, height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    header.biSizeImage = static_cast<DWORD>(stride * height);
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;  // "BM"
    file.bfOffBits = sizeof file + sizeof header;
    file.bfSize = file.bfOffBits + header.biSizeImage;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    for (int y = height - 1; y >= 0; --y)
      out.write(reinterpret_cast<const char*>(&bits[static_cast<std::size_t>(y * stride)]), stride);
    return out.good();
  }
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
  // A disabled push button draws nothing: no picture, no frame, no caption on the button's face.
  const std::vector<COLORREF> hold = shot.Pixels(ItemRect(panel, IDC_SKAT_HOLD));
  EXPECT_EQ(Count(hold, black), 0);
  EXPECT_EQ(Count(hold, hold.front()), static_cast<int>(hold.size())) << "one plain colour";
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
