// Saving and closing the game windows: saving waits for a running wait and never reports a game it could
// not write as saved; closing is refused during a wait, asks before it throws a changed game away, and
// clears every slot of the panel; a restart of the game waits while the pub holds the table.
#include "app/shell/game_windows.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "app/shell/game_menu_state.h"
#include "frame/frame_values.h"
#include "frame/session_state.h"
#include "frame/win32/controls.h"
#include "tables/table_view_base.h"
#include "tables/win32/panel_hooks.h"
#include "tests/support/fake_services.h"

namespace {

class TestView : public TableViewBase {
 public:
  explicit TestView(std::int16_t game, bool state = true) : game_(game), state_(state) {}
  std::int16_t GetGameIndex() override { return game_; }
  bool HasGameState() override { return state_; }

 private:
  std::int16_t game_;
  bool state_;
};

int g_saves = 0;
bool g_saveWorks = true;

class GameWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetPanelHooks();
    g_saves = 0;
    g_saveWorks = true;
    PanelParts.saveGame = [](TableViewBase*, int) {
      ++g_saves;
      return g_saveWorks;
    };
    panel_ = CreateWindowA("STATIC", "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(panel_, nullptr);
  }
  void TearDown() override {
    for (int slot = 0; slot < kGameWindowSlotCount; ++slot) ClearGameWindowSlot(slot);
    if (IsWindow(panel_)) DestroyWindow(panel_);
    ResetPanelHooks();
  }
  void OpenTable(TableViewBase* view) {
    GameWindowSlots.windows[kPanelSlot] = panel_;
    GameWindowSlots.objects[kPanelSlot] = view;
  }
  HWND panel_ = nullptr;
};

}  // namespace

TEST_F(GameWindows, SavingAGameOfNoKnownKindSavesNothingAndSaysSo) {
  EXPECT_FALSE(SaveCurrentGame());  // no table at all
  OpenTable(new TestView(5));
  GameChanged = true;
  EXPECT_FALSE(SaveCurrentGame());
  EXPECT_TRUE(GameChanged) << "the game still waits to be saved";
  ASSERT_EQ(TestServices().alerts.size(), 1u);
  EXPECT_EQ(TestServices().alerts[0].list, 1503);
  EXPECT_EQ(TestServices().alerts[0].index, 55);
  EXPECT_EQ(g_saves, 0);
}

TEST_F(GameWindows, SavingWaitsForTheRunningWaitAndClearsTheChangeOnlyWhenWritten) {
  OpenTable(new TestView(0));
  GameChanged = true;
  NestedWaits = 1;
  EXPECT_FALSE(SaveCurrentGame());
  EXPECT_TRUE(SavePostponed);
  EXPECT_EQ(g_saves, 0);
  NestedWaits = 0;
  g_saveWorks = false;
  EXPECT_FALSE(SaveCurrentGame());
  EXPECT_FALSE(SavePostponed);
  EXPECT_TRUE(GameChanged);
  g_saveWorks = true;
  EXPECT_TRUE(SaveCurrentGame());
  EXPECT_FALSE(GameChanged);
  EXPECT_EQ(g_saves, 2);
}

TEST_F(GameWindows, ClosingIsRefusedDuringAWaitAndAfterCancel) {
  OpenTable(new TestView(0));
  GameOpen = GameChanged = true;
  NestedWaits = 1;
  EXPECT_FALSE(CloseGameWindow(panel_, true));
  NestedWaits = 0;
  TestServices().alertAnswers.push_back(AlertResult::Cancel);
  EXPECT_FALSE(CloseGameWindow(panel_, true));
  EXPECT_EQ(TestServices().alerts.back().index, 251);  // "Soll das aktuelle Spiel gespeichert werden?"
  EXPECT_NE(TableView(), nullptr);
  // Yes, but the save fails: the game stays open.
  g_saveWorks = false;
  TestServices().alertAnswers.push_back(AlertResult::Yes);
  EXPECT_FALSE(CloseGameWindow(panel_, true));
  EXPECT_TRUE(GameOpen);
  // No: the table goes without saving, and every slot is empty.
  TestServices().alertAnswers.push_back(AlertResult::No);
  EXPECT_TRUE(CloseGameWindow(panel_, true));
  EXPECT_FALSE(GameOpen);
  EXPECT_EQ(TableView(), nullptr);
  EXPECT_EQ(GameWindowSlots.windows[kPanelSlot], nullptr);
  EXPECT_FALSE(IsWindow(panel_));
}

TEST_F(GameWindows, ATableWithoutAGameClosesWithoutAsking) {
  OpenTable(new TestView(1, false));
  GameOpen = GameChanged = true;
  EXPECT_TRUE(CloseActiveGameWindow(true));
  EXPECT_TRUE(TestServices().alerts.empty());
  EXPECT_EQ(TableView(), nullptr);
}

TEST_F(GameWindows, OpenCardsMarksFollowTheWindows) {
  auto* view = new TestView(0);
  OpenTable(view);
  MarkOpenCardsShown(2);
  EXPECT_EQ(view->openCardsMarks[1], 1);
  auto* window = new TestView(0);
  GameWindowSlots.objects[kOpenCardsSlot2] = window;
  EXPECT_EQ(ClearOpenCardsMark(window), window);
  EXPECT_EQ(view->openCardsMarks[1], 0);
  MarkOpenCardsShown(4);  // no such seat
  EXPECT_EQ(view->openCardsMarks, (std::array<std::uint8_t, 3>{0, 0, 0}));
}

TEST_F(GameWindows, ARestartAskedWhileThePubHoldsTheTableWaitsForTheHoldsEnd) {
  SessionState session;
  session.SetDefaults(800);
  GlobalSessionState = &session;
  auto* view = new TestView(0, false);  // no game worth a question: closing does not ask
  OpenTable(view);
  {
    TableRestartHold command;
    {
      TableRestartHold tick;  // a timer tick within the command
      ApplyChangedSettings(false, false, false, true);
    }
    EXPECT_EQ(TableView(), view) << "the table stays while the pub's command runs";
  }
  EXPECT_NE(TableView(), view) << "the table was closed and started again after the command";
  // Without a hold the restart runs at once.
  OpenTable(new TestView(0, false));
  ApplyChangedSettings(false, false, false, true);
  EXPECT_EQ(GameWindowSlots.objects[kPanelSlot], nullptr);
  GlobalSessionState = nullptr;
}
