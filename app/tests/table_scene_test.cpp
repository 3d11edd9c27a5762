// The Skat table's scene drawn by the table view in each scene size (screen classes 1, 0 and 2) with the
// pictures the build generated: the room's background from the scene library, the status bar and the
// play time, the name plates with names on them, the Skat pad and the information box. Each is kept as a
// screenshot (table_scene_<class>.bmp beside this program) and looked at pixel by pixel.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "app/tests/program_driver.h"
#include "frame/frame_values.h"
#include "frame/game_settings.h"
#include "frame/main_loop_rules.h"
#include "frame/rooms.h"
#include "frame/session_state.h"
#include "frame/win32/bitmaps.h"
#include "frame/win32/drawing.h"
#include "frame/win32/library_files.h"
#include "frame/win32/typed_resources.h"
#include "games/table_controller.h"
#include "tables/game_table_view.h"
#include "tables/win32/win32_pane_toolbox.h"
#include "tables/world_panel.h"
#include "tests/support/fake_services.h"

namespace {

TableViewBase* g_view = nullptr;

// What the Skat table shows before the first deal, and the pictures of the bidding around it.
void PaintTable(TableViewBase& view) {
  view.Paint(RectRecord{});
  view.DrawAreaText(32, "Ich", false);
  view.DrawAreaText(33, "Becker", false);
  view.DrawAreaText(34, "Hoffmann", false);
  RectRecord pad;
  view.GetAreaRect(8, pad);
  Toolbox().DrawPicture(view.skatPadPicture, pad.left, pad.top);
  view.infoBoxShown = 0;
  view.ShowInfoBox(7);
}

LRESULT CALLBACK SceneProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT || g_view == nullptr) return DefWindowProcA(window, message, wParam, lParam);
  PAINTSTRUCT paint;
  BeginPaint(window, &paint);
  SelectAppPalette(paint.hdc);
  BeginOffscreenDrawing(paint.hdc);
  PaintTable(*g_view);
  EndOffscreenDrawing();
  EndPaint(window, &paint);
  return 0;
}

// The client area as 24-bit rows, top down.
struct Screenshot : ClientScreenshot {
  // How many pixels of the rectangle are light (paper, plates) and how many dark (text, lines).
  void Count(const RectRecord& r, int& light, int& dark) const {
    light = dark = 0;
    for (int y = r.top; y < r.bottom && y < height; ++y)
      for (int x = r.left; x < r.right && x < width; ++x) {
        const COLORREF c = At(x, y);
        const int sum = GetRValue(c) + GetGValue(c) + GetBValue(c);
        light += sum > 3 * 170;
        dark += sum < 3 * 80;
      }
  }
};

bool IsWhite(COLORREF c) { return c == RGB(255, 255, 255); }

class TableScene : public ::testing::Test {
 protected:
  void SetUp() override {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = SceneProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = "TableSceneTest";
    RegisterClassA(&wc);
    port_ = CreateWindowA("STATIC", "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                          GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(port_, nullptr);
    ResetTextState();
    InitDrawingState(port_);
    DataFolder = InstallFolder = ProgramFolder();
    StoryMode = false;
    ASSERT_TRUE(CreateSessionAndSettings(1024));
    CreateRoomManager(Win32LibraryFiles());
    ASSERT_FALSE(IsQuitRequested()) << "no decks or scenes beside the program";
    InstallWin32PaneToolbox();
    controller_.Init(GlobalSessionState);
  }
  void TearDown() override {
    InstallPaneToolbox(nullptr);
    DestroyRoomManager();
    DestroySessionAndSettings();
    SetDeckLibrary(nullptr);
    SetSceneLibrary(nullptr);
    DisposeDrawingState();
    DestroyWindow(port_);
  }
  HWND port_ = nullptr;
  TableController controller_;
  WorldPanel panel_;
};

}  // namespace

TEST_F(TableScene, SkatTableInEveryScreenClassWithTheGeneratedPictures) {
  for (std::int16_t screenClass : {kScreenSmall, kScreenMedium, kScreenLarge}) {
    SCOPED_TRACE(screenClass);
    GlobalSessionState->screenClass = screenClass;
    GlobalSessionState->Apply();
    const RectRecord table = TableRectFor(screenClass, 0, DesktopMeasures{});
    RECT frame{0, 0, table.right, table.bottom};
    AdjustWindowRect(&frame, WS_OVERLAPPED | WS_CAPTION, FALSE);
    const HWND window =
        CreateWindowA("TableSceneTest", "Skat", WS_OVERLAPPED | WS_CAPTION, 0, 0, frame.right - frame.left,
                      frame.bottom - frame.top, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    std::unique_ptr<TableViewBase> view(MakeTableWindow(0));
    view->Open(&controller_, GlobalSessionState, window, &panel_);
    ASSERT_NE(view->backgroundPicture, nullptr) << "the room has no background";
    ASSERT_NE(view->skatPadPicture, nullptr);
    g_view = view.get();
    ShowWindow(window, SW_SHOW);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);

    Screenshot shot;
    ASSERT_TRUE(shot.Take(window));
    EXPECT_EQ(shot.width, table.right);
    EXPECT_EQ(shot.height, table.bottom);
    EXPECT_TRUE(shot.Save(ProgramFolder() + "table_scene_" + std::to_string(screenClass) + ".bmp"));

    RectRecord background;
    GetBitmapBounds(static_cast<HBITMAP>(view->backgroundPicture), background);
    EXPECT_EQ(background.right, table.right) << "the background spans the table";
    EXPECT_FALSE(IsWhite(shot.At(shot.width / 2, background.bottom / 2))) << "no background";
    EXPECT_FALSE(IsWhite(shot.At(4, view->statusRect.bottom - 4))) << "no status bar";
    EXPECT_FALSE(IsWhite(shot.At(view->timeRect.right - 3, 3))) << "no play-time frame";
    // Each name plate carries its name: dark letters, which the felt has none of.
    // The felt is sampled in the middle of the empty table.
    int light = 0, dark = 0;
    const RectRecord felt{table.right / 2 - 40, background.bottom / 2 - 8, table.right / 2 + 40,
                          background.bottom / 2 + 8};
    shot.Count(felt, light, dark);
    EXPECT_EQ(dark, 0) << "the felt";
    for (int area : {32, 33, 34}) {
      RectRecord plate;
      view->GetAreaRect(screenClass >= 2 ? area + 4 : area, plate);
      shot.Count(plate, light, dark);
      EXPECT_GT(dark, 10) << "no name on plate " << area;
    }
    shot.Count(view->infoBoxRect, light, dark);
    EXPECT_GT(light, (view->infoBoxRect.right - view->infoBoxRect.left) * 4) << "no information box";

    g_view = nullptr;
    view.reset();
    DestroyWindow(window);
  }
  for (const AlertRequest& box : TestServices().alerts) ADD_FAILURE() << box.title << ": " << box.text;
}
