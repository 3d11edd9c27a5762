// Draws the 33 card pictures of the default deck (the first the program names) into a window through
// the drawing toolbox, as the tables draw them while painting, takes a screenshot of the window into
// card_pictures.bmp beside this program, and checks what is on the screen.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "app/tests/program_driver.h"
#include "frame/resource_routes.h"
#include "frame/session_state.h"
#include "frame/settings_image.h"
#include "frame/strings.h"
#include "frame/win32/bitmaps.h"
#include "frame/win32/drawing.h"
#include "frame/win32/typed_resources.h"
#include "tests/support/fake_services.h"

namespace {

constexpr int kMargin = 8;
constexpr int kColumns = 9;  // the eight ranks of a suit, and the back beside the first row
constexpr int kRows = 4;     // the suits
constexpr COLORREF kFelt = RGB(22, 96, 52);

struct Table {
  HBITMAP cards[kCardPictureCount] = {};
  int width = 0, height = 0;  // of one card
  RectRecord Place(int picture) const {
    const int column = picture == 0 ? kColumns - 1 : (picture - 1) % 8;
    const int row = picture == 0 ? 0 : (picture - 1) / 8;
    const int left = kMargin + column * (width + kMargin), top = kMargin + row * (height + kMargin);
    return RectRecord{left, top, left + width, top + height};
  }
  int ClientWidth() const { return kMargin + kColumns * (width + kMargin); }
  int ClientHeight() const { return kMargin + kRows * (height + kMargin); }
};
Table g_table;

LRESULT CALLBACK TableProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT) return DefWindowProcA(window, message, wParam, lParam);
  PAINTSTRUCT paint;
  BeginPaint(window, &paint);
  BeginOffscreenDrawing(paint.hdc);
  RECT client;
  GetClientRect(window, &client);
  const HBRUSH felt = CreateSolidBrush(kFelt);
  FillRect(paint.hdc, &client, felt);
  DeleteObject(felt);
  for (int i = 0; i < kCardPictureCount; ++i) DrawPictureAt(g_table.cards[i], g_table.Place(i));
  EndOffscreenDrawing();
  EndPaint(window, &paint);
  return 0;
}

// The client area as 24-bit rows, top down.
struct Screenshot : ClientScreenshot {
  std::vector<COLORREF> Pixels(const RectRecord& r) const {
    std::vector<COLORREF> out;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) out.push_back(At(x, y));
    return out;
  }
};

bool IsLight(COLORREF c) { return GetRValue(c) > 200 && GetGValue(c) > 200 && GetBValue(c) > 200; }

class CardScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = TableProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = "CardTableTest";
    RegisterClassA(&wc);
    window_ = CreateWindowA("CardTableTest", "Karten", WS_OVERLAPPED | WS_CAPTION, 0, 0, 100, 100, nullptr,
                            nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(window_, nullptr);
    ResetTextState();
    InitDrawingState(window_);
    deck_ = LoadLibraryExA((ProgramFolder() + LoadListString(2600, 0)).c_str(), nullptr,
                           LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(deck_, nullptr) << "the default deck " << LoadListString(2600, 0);
    SetDeckLibrary(deck_);
    // The full upright cards of the large screens.
    const int base = CardPictureIdsFor(kScreenLarge).d;
    for (int i = 0; i < kCardPictureCount; ++i)
      g_table.cards[i] = LoadTypedResource(kTypePict, static_cast<std::int16_t>(base + i)).picture;
    RectRecord size;
    GetBitmapBounds(g_table.cards[0], size);
    g_table.width = size.right;
    g_table.height = size.bottom;
    ASSERT_GT(g_table.width, 0);
  }
  void TearDown() override {
    for (HBITMAP& card : g_table.cards) {
      if (card != nullptr) DeleteObject(card);
      card = nullptr;
    }
    SetDeckLibrary(nullptr);
    if (deck_ != nullptr) FreeLibrary(deck_);
    DisposeDrawingState();
    DestroyWindow(window_);
  }
  HWND window_ = nullptr;
  HMODULE deck_ = nullptr;
};

}  // namespace

TEST_F(CardScreenshot, TheThirtyThreeCardsOfTheDefaultDeckLookLikeCards) {
  for (int i = 0; i < kCardPictureCount; ++i) ASSERT_NE(g_table.cards[i], nullptr) << "picture " << i;
  RECT frame{0, 0, g_table.ClientWidth(), g_table.ClientHeight()};
  AdjustWindowRect(&frame, WS_OVERLAPPED | WS_CAPTION, FALSE);
  SetWindowPos(window_, HWND_TOP, 0, 0, frame.right - frame.left, frame.bottom - frame.top, SWP_SHOWWINDOW);
  UpdateWindow(window_);
  MSG m;
  while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
  RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);

  Screenshot shot;
  ASSERT_TRUE(shot.Take(window_));
  ASSERT_EQ(shot.width, g_table.ClientWidth());
  const std::string file = ProgramFolder() + "card_pictures.bmp";
  EXPECT_TRUE(shot.Save(file)) << file;

  std::vector<std::vector<COLORREF>> seen;
  for (int i = 0; i < kCardPictureCount; ++i) {
    const RectRecord place = g_table.Place(i);
    const std::vector<COLORREF> pixels = shot.Pixels(place);
    std::size_t felt = 0, light = 0;
    for (COLORREF c : pixels) {
      felt += c == kFelt;
      light += IsLight(c);
    }
    // Only the rounded corners may let the table through.
    EXPECT_LT(felt, pixels.size() / 50) << "picture " << i << " is not on the table";
    if (i > 0) {
      // A face: white paper (a third at least, where a court card's panel covers the rest) with marks.
      EXPECT_GT(light, pixels.size() / 3) << "face " << i;
      EXPECT_GT(pixels.size() - light, pixels.size() / 50) << "face " << i << " has no marks";
    }
    for (std::size_t j = 0; j < seen.size(); ++j)
      EXPECT_NE(seen[j], pixels) << "pictures " << j << " and " << i << " look the same";
    seen.push_back(pixels);
    // Just beside each card the table shows: nothing is drawn past a picture's own size.
    EXPECT_EQ(shot.At(place.right + kMargin / 2, place.top + 5), kFelt) << i;
    EXPECT_EQ(shot.At(place.left + 5, place.bottom + kMargin / 2), kFelt) << i;
  }
  for (const AlertRequest& box : TestServices().alerts) ADD_FAILURE() << box.title << ": " << box.text;
}
