// Drawing ports, shapes and text on real windows and memory contexts.
#include "frame/win32/drawing.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "frame/random.h"
#include "frame/win32/frame_hooks.h"
#include "frame/win32/main_window.h"
#include "frame/win32/message_loop.h"
#include "frame/win32/typed_resources.h"
#include "tests/support/fake_services.h"

namespace {

// Checks which window is the drawing port, how text and shapes come out, and how painting on a
// memory context suspends the choice of port. The fixture starts the drawing state on the first of
// two windows and prepares a bitmap. Tests that need to see pixels call PaintOnMemory, draw
// through the port functions and read the result with Pixel. Drawing state, hooks and fake
// services are global, so the teardown has to undo what a test leaves behind.
HWND g_switchTo = nullptr;  // the port that a kSwitchPort message selects

constexpr UINT kSwitchPort = WM_APP + 7;

// Lets a posted message change the port from inside a message loop, as a window procedure might do
// during a wait. Timer ticks are swallowed.
LRESULT CALLBACK PortWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kSwitchPort) {
    SetDrawingPort(g_switchTo);
    return 0;
  }
  if (message == WM_TIMER) return 0;
  return DefWindowProcA(window, message, wParam, lParam);
}

// Two top-level windows (the first plays the main window) and a 100 x 60 memory bitmap to paint on.
class DrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A window class stays registered for the life of the process, and registering the same name
    // twice fails, so this is done once and tried again only if it failed.
    static bool registered = false;
    if (!registered) {
      WNDCLASSA wc = {};
      wc.lpfnWndProc = PortWindowProc;
      wc.hInstance = GetModuleHandleA(nullptr);
      wc.lpszClassName = "DrawingTestClass";
      registered = RegisterClassA(&wc) != 0;
    }
    main_ = Make();
    other_ = Make();
    ResetTextState();
    brush_ = InitDrawingState(main_);
    screen_ = GetDC(nullptr);
    memory_ = CreateCompatibleDC(screen_);
    // Made compatible with the screen, not with memory_: a new memory context holds a 1 x 1
    // monochrome bitmap, and a bitmap made to match it would lose the colours the tests read back.
    bitmap_ = CreateCompatibleBitmap(screen_, 100, 60);
    oldBitmap_ = SelectObject(memory_, bitmap_);
  }
  void TearDown() override {
    // Several tests end while still painting offscreen. That is ended first, while the memory
    // context still exists.
    if (IsOffscreenDrawing()) EndOffscreenDrawing();
    DisposeDrawingState();
    // A bitmap cannot be deleted while it is selected into a context, so the original goes back in
    // first.
    SelectObject(memory_, oldBitmap_);
    DeleteObject(bitmap_);
    DeleteDC(memory_);
    ReleaseDC(nullptr, screen_);
    DestroyWindow(main_);
    DestroyWindow(other_);
    Hooks = FrameHooks{};
  }
  static HWND Make() {
    return CreateWindowA("DrawingTestClass", "", WS_OVERLAPPEDWINDOW, 0, 0, 200, 150, nullptr, nullptr,
                         GetModuleHandleA(nullptr), nullptr);
  }
  // From here on drawing goes to the bitmap instead of the window, until EndOffscreenDrawing; the
  // teardown makes that call if the test does not.
  void PaintOnMemory() { BeginOffscreenDrawing(memory_); }
  COLORREF Pixel(int x, int y) { return GetPixel(memory_, x, y); }

  HWND main_ = nullptr;
  HWND other_ = nullptr;
  HBRUSH brush_ = nullptr;
  HDC screen_ = nullptr;
  HDC memory_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ oldBitmap_ = nullptr;
};

}  // namespace

TEST_F(DrawingTest, StartsOnTheMainWindowWithTheTwoFamiliesFound) {
  EXPECT_EQ(GetDrawingPort(), main_);
  EXPECT_EQ(PortEntryOf(main_), 0);
  EXPECT_NE(GetDrawingDC(), nullptr);
  EXPECT_NE(brush_, nullptr);
  const FontTable& fonts = CurrentTextState().fonts;
  EXPECT_FALSE(fonts.familyNames.empty());
  // Under Wine the two come from metric-compatible fonts registered under these names.
  EXPECT_TRUE(fonts.hasArial);
  EXPECT_TRUE(fonts.hasCourierNew);
  EXPECT_EQ(FaceNameOf(CurrentTextState().current), "Courier New");
  const RectRecord& screen = CurrentDrawingState().screen;
  EXPECT_EQ(screen.right, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(screen.bottom, GetSystemMetrics(SM_CYSCREEN));
}

TEST_F(DrawingTest, StartingClearsTheLibrariesAndSeedsTheGeneratorWithTheClock) {
  DisposeDrawingState();
  // Real module handles make both libraries non-null, so the checks below can tell that starting
  // cleared them.
  SetDeckLibrary(GetModuleHandleA(nullptr));
  SetSceneLibrary(GetModuleHandleA(nullptr));
  TestServices().clockMs = 123456;
  InitDrawingState(main_);
  EXPECT_EQ(DeckLibrary(), nullptr);
  EXPECT_EQ(SceneLibrary(), nullptr);
  // The same seed must give the same first number, so starting may not draw any number after
  // seeding.
  RandomGenerator expected(123456);
  EXPECT_EQ(Services().RandomNumber(), expected.Next());
}

TEST_F(DrawingTest, TextComesInTheChosenFamilyAndSize) {
  SetTextFont(kArialFont);
  SetTextSize(12);
  const HDC dc = GetDrawingDC();
  ApplyTextFont(dc);
  char face[LF_FACESIZE] = {};
  GetTextFaceA(dc, LF_FACESIZE, face);
  EXPECT_STREQ(face, "Arial");
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  // Size 12 gives a cell 16 pixels high, the figure for 12 points at 96 dots per inch: 12 * 96 /
  // 72 = 16.
  EXPECT_EQ(metrics.tmHeight, 16);
  EXPECT_EQ(GetBkMode(dc), TRANSPARENT);

  const int width = MeasureText("Kreuz");
  EXPECT_GT(width, 20);
  // A leading 'p' adds nothing to the measured width.
  EXPECT_EQ(MeasureText("pKreuz"), width);
  SetTextFont(kCourierFont);
  EXPECT_EQ(MeasureText("iiii"), MeasureText("MMMM")) << "Courier New is monospaced";
  ApplyTextFont(dc);
  GetTextFaceA(dc, LF_FACESIZE, face);
  EXPECT_STREQ(face, "Courier New");
}

TEST_F(DrawingTest, TextMovesThePenByItsWidth) {
  PaintOnMemory();
  FillRectWhite(RectRecord{0, 0, 100, 60});
  SetTextFont(kArialFont);
  SetTextSize(12);
  MovePenTo(5, 30);
  const int width = MeasureText("Herz");
  DrawTextAtPen("Herz", false);
  EXPECT_EQ(CurrentDrawingState().penX, 5 + width);
  // With true as the last argument the first byte is a length: 2, so only "As" is drawn and "XYZ"
  // is left out. The literal is split because the A is a hexadecimal digit and would otherwise be
  // read as part of the \x02 escape.
  DrawTextAtPen(
      "\x02"
      "AsXYZ",
      true);
  EXPECT_EQ(CurrentDrawingState().penX, 5 + width + MeasureText("As"));
  const int before = CurrentDrawingState().penX;
  EXPECT_EQ(DrawCharAtPen('K'), MeasureText("K"));
  EXPECT_EQ(CurrentDrawingState().penX, before + MeasureText("K"));
  // The rectangle starts at x = 0, so 70 is both its width and its right edge. It begins at y =
  // 40, below the rows scanned for ink further down.
  EXPECT_EQ(DrawTextInRect("Pik", RectRecord{0, 40, 70, 58}), 70);

  // The line's cell runs from pen y - 16 + 3 = 17 to 33: ink inside it, none above or just below.
  int inside = 0, outside = 0;
  // Scans only the columns of "Herz". The text is dark on white, so a red value below 128 counts
  // as ink, and the conditional picks which counter goes up.
  for (int x = 5; x < 5 + width; ++x)
    for (int y = 0; y < 40; ++y)
      if (GetRValue(Pixel(x, y)) < 128) ++(y >= 17 && y < 33 ? inside : outside);
  EXPECT_GT(inside, 10);
  EXPECT_EQ(outside, 0);
}

TEST_F(DrawingTest, ShapesOnAMemoryContext) {
  PaintOnMemory();
  FillRectWhite(RectRecord{0, 0, 100, 60});
  FillRectBlack(RectRecord{0, 0, 10, 10});
  FillRectBackground(RectRecord{10, 0, 20, 10});
  EXPECT_EQ(Pixel(5, 5), RGB(0, 0, 0));
  EXPECT_EQ(Pixel(15, 5), RGB(239, 239, 239));

  ColorTriple red;
  SetColorTriple(red, 255, 0, 0);
  SetForeColorTriple(red);
  SetPenSize(3, 3);
  MovePenTo(30, 20);
  DrawColorLineTo(90, 20);
  // Sampled halfway along the line, away from the ends of the 3 pixel pen.
  EXPECT_EQ(Pixel(60, 20), RGB(255, 0, 0));
  EXPECT_EQ(CurrentDrawingState().penX, 90);

  // A wide frame is drawn in XOR: twice at the same place leaves everything as it was.
  SetPenSize(2, 2);
  const COLORREF inside = Pixel(50, 40), edge = Pixel(30, 30);
  FrameRectWithPen(RectRecord{30, 30, 70, 50});
  // (50, 40) is the centre of the rectangle, so a wide frame inverts the inside as well as the
  // border.
  EXPECT_NE(Pixel(50, 40), inside);
  FrameRectWithPen(RectRecord{30, 30, 70, 50});
  EXPECT_EQ(Pixel(50, 40), inside);
  EXPECT_EQ(Pixel(30, 30), edge);
  // Width 1: a plain black frame.
  SetPenSize(1, 1);
  FrameRectWithPen(RectRecord{80, 30, 95, 50});
  EXPECT_EQ(Pixel(80, 40), RGB(0, 0, 0));
  // With width 1 the inside stays untouched: (87, 40) is still white from the first fill.
  EXPECT_EQ(Pixel(87, 40), RGB(255, 255, 255));
}

TEST_F(DrawingTest, OffscreenHoldsThePortAndValidatesNothing) {
  ShowWindow(main_, SW_SHOWNA);
  // Carries out the paint that showing the window left pending, so the update region checked below
  // comes from InvalidatePortRect alone.
  UpdateWindow(main_);
  PaintOnMemory();
  EXPECT_EQ(GetDrawingDC(), memory_);
  // Changing the port is ignored while painting offscreen.
  SetDrawingPort(other_);
  EXPECT_EQ(GetDrawingPort(), main_);
  InvalidatePortRect(nullptr, nullptr);
  // The rectangle is far larger than the 200 x 150 window, so a validation that did take effect
  // would leave nothing to update.
  ValidatePortRect(nullptr, RectRecord{0, 0, 1000, 1000});
  EXPECT_TRUE(GetUpdateRect(main_, nullptr, FALSE)) << "no validation while offscreen";
  EndOffscreenDrawing();
  // Ending does not bring the earlier port back: there is none until SetDrawingPort is called
  // again.
  EXPECT_EQ(GetDrawingPort(), nullptr);
  SetDrawingPort(main_);
  ValidatePortRect(nullptr, RectRecord{0, 0, 1000, 1000});
  EXPECT_FALSE(GetUpdateRect(main_, nullptr, FALSE));
}

TEST_F(DrawingTest, ATimerTickDrawsOutsideThePainting) {
  static bool seen;
  // Starts as true so that the test also fails if the hook is never called. The tick has to leave
  // offscreen mode for the hook and restore it, with the same context, afterwards.
  seen = true;
  Hooks.tableViewTick = [](std::uint32_t) { seen = IsOffscreenDrawing(); };
  PaintOnMemory();
  OnTimerTick(0);
  EXPECT_FALSE(seen);
  EXPECT_TRUE(IsOffscreenDrawing());
  EXPECT_EQ(GetDrawingDC(), memory_);
}

TEST_F(DrawingTest, AWaitGivesTheDrawingPortBack) {
  SetDrawingPort(other_);
  g_switchTo = main_;
  // Posted and not sent, so the port changes only when the wait dispatches its messages. After the
  // wait the port must be other_ again.
  PostMessageA(other_, kSwitchPort, 0, 0);
  SetTimer(other_, 1, 10, nullptr);
  TestServices().autoAdvanceMs = 50;
  WaitTicksWithMessages(30);
  KillTimer(other_, 1);
  EXPECT_EQ(GetDrawingPort(), other_);
  EXPECT_EQ(PortEntryOf(main_), 0) << "the message did switch the port meanwhile";
  // Entries are handed out in order of first use: main_ got 0 in the setup and other_ gets 1.
  EXPECT_EQ(PortEntryOf(other_), 1);
}

TEST_F(DrawingTest, AClosedWindowIsNoPort) {
  SetDrawingPort(other_);
  ReleasePortWindow(other_);
  EXPECT_EQ(GetDrawingPort(), nullptr);
  EXPECT_EQ(PortEntryOf(other_), -1);
  const HWND gone = Make();
  DestroyWindow(gone);
  // The handle of a destroyed window gets no entry, so the lookup gives -1.
  SetDrawingPort(gone);
  EXPECT_EQ(PortEntryOf(gone), -1);
}
