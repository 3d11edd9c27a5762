// Controls by number, the layout arithmetic of dialog items and frames, and the input recorder.
#include <gtest/gtest.h>

#include "frame/controls_input.h"
#include "frame/controls_rules.h"

TEST(ControlNumbers, AddressComboBoxesAndTheScrollBarsOfGameWindows) {
  struct Case {
    std::int32_t number;
    ControlKind kind;
    int item;
  } cases[] = {
      {0, ControlKind::ComboBox, 0},
      {999, ControlKind::ComboBox, 999},
      {0x800, ControlKind::HorizontalScrollBar, 0},  // the game panel
      {0x800 + 17, ControlKind::HorizontalScrollBar, 17},
      {0x400 + 4, ControlKind::VerticalScrollBar, 4},  // open cards of seat 1
      {0x400 + 14, ControlKind::VerticalScrollBar, 14},
      {1000, ControlKind::Unknown, 0},
      {0x800 + 18, ControlKind::Unknown, 0},  // no such window slot
      {0x400 + 18, ControlKind::Unknown, 0},
      {0x800 + 0x400 + 1, ControlKind::Unknown, 0},  // 0x800 first: what is left is no slot
      {0x1000, ControlKind::Unknown, 0},
  };
  for (const Case& c : cases) {
    const DecodedControl d = DecodeControlNumber(c.number);
    EXPECT_EQ(d.kind, c.kind) << c.number;
    EXPECT_EQ(d.item, c.item) << c.number;
  }
}

TEST(ControlNumbers, ComboValuesAreOneBasedAndNoSelectionReadsAsOne) {
  EXPECT_EQ(ComboValueFromSelection(-1), 1);
  EXPECT_EQ(ComboValueFromSelection(0), 1);
  EXPECT_EQ(ComboValueFromSelection(4), 5);
  EXPECT_EQ(ComboSelectionFromValue(5), 4);
  EXPECT_EQ(ComboSelectionFromValue(0), -1);  // selects nothing
}

TEST(MenuCommands, OnlyIdsFrom100AreSwitched) {
  EXPECT_FALSE(IsMenuCommandSwitchable(50));
  EXPECT_FALSE(IsMenuCommandSwitchable(99));
  EXPECT_TRUE(IsMenuCommandSwitchable(100));
  EXPECT_TRUE(IsMenuCommandSwitchable(1203));
}

TEST(WindowLayout, FramesCentringAndItemPositions) {
  FrameMetrics m;
  m.dialogFrameWidth = 3;
  m.dialogFrameHeight = 4;
  m.captionHeight = 19;
  m.menuHeight = 20;
  m.verticalScrollWidth = 17;
  m.horizontalScrollHeight = 16;
  m.sizingFrameWidth = 5;
  m.sizingFrameHeight = 6;
  EXPECT_EQ(DialogFrameWidth(m, false), 6);
  EXPECT_EQ(DialogFrameWidth(m, true), 40);
  EXPECT_EQ(DialogFrameHeight(m, false, false), 27);
  EXPECT_EQ(DialogFrameHeight(m, false, true), 47);
  EXPECT_EQ(DialogFrameHeight(m, true, true), 63);

  const RectRecord centred = CenteredOn(RectRecord{10, 10, 210, 110}, RectRecord{0, 0, 1024, 768});
  EXPECT_EQ(centred.left, 412);
  EXPECT_EQ(centred.top, 334);
  EXPECT_EQ(centred.right - centred.left, 200);
  EXPECT_EQ(centred.bottom - centred.top, 100);

  const RectRecord inFrame = ItemRectInFrame(RectRecord{150, 240, 250, 260}, 100, 200, m);
  EXPECT_EQ(inFrame.left, 45);
  EXPECT_EQ(inFrame.top, 15);
  EXPECT_EQ(inFrame.right, 145);
  EXPECT_EQ(inFrame.bottom, 35);
  const RectRecord inClient = ItemRectInMainClient(RectRecord{150, 240, 250, 260}, 104, 228);
  EXPECT_EQ(inClient.left, 46);
  EXPECT_EQ(inClient.top, 12);
  EXPECT_EQ(inClient.right, 146);
  EXPECT_EQ(inClient.bottom, 32);
}

namespace {

class InputRecorderTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetInputRecorder(); }
  static InputEvent Mouse(InputKind kind, std::uint16_t x, std::uint16_t y) {
    InputEvent e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    return e;
  }
};

}  // namespace

TEST_F(InputRecorderTest, PressesAndReleasesAreTakenOnce) {
  EXPECT_TRUE(RecordInput(Mouse(InputKind::LeftDown, 30, 40)));
  PointRecord p;
  GetMousePosition(p);
  EXPECT_EQ(p.v, 40);
  EXPECT_EQ(p.h, 30);
  EXPECT_TRUE(TakeMouseDown());
  EXPECT_FALSE(TakeMouseDown());

  RecordInput(Mouse(InputKind::LeftDown, 1, 1));
  EXPECT_TRUE(RecordInput(Mouse(InputKind::LeftUp, 5, 6)));
  EXPECT_FALSE(TakeMouseDown()) << "the release cancels the press not yet taken";
  EXPECT_TRUE(TakeMouseUp());
  EXPECT_FALSE(TakeMouseUp());
  RecordInput(Mouse(InputKind::LeftUp, 5, 6));
  RecordInput(Mouse(InputKind::LeftDown, 5, 6));
  EXPECT_FALSE(TakeMouseUp()) << "a new press cancels the release";

  EXPECT_TRUE(RecordInput(Mouse(InputKind::OtherButton, 70, 80)));
  EXPECT_TRUE(RecordInput(Mouse(InputKind::MouseMove, 71, 81)));
  GetMousePosition(p);
  EXPECT_EQ(p.h, 71);
  EXPECT_TRUE(TakeMouseDown()) << "moves and other buttons leave the press";
}

TEST_F(InputRecorderTest, ADialogStartsWithNoPressAndNoPosition) {
  RecordInput(Mouse(InputKind::LeftDown, 30, 40));
  EXPECT_TRUE(RecordInput(Mouse(InputKind::DialogInit, 0, 0)));
  EXPECT_FALSE(TakeMouseDown());
  PointRecord p;
  GetMousePosition(p);
  EXPECT_EQ(p.v + p.h, 0);
  RecordInput(Mouse(InputKind::LeftDown, 3, 4));
  EXPECT_TRUE(TakeMouseDown());
}

TEST_F(InputRecorderTest, KeysAndModifiers) {
  InputEvent key;
  key.kind = InputKind::KeyDown;
  key.shift = true;
  key.functionKeys[4] = true;  // F5
  EXPECT_FALSE(RecordInput(key));
  EXPECT_TRUE(ShiftHeld);
  EXPECT_FALSE(CtrlHeld);
  EXPECT_TRUE(FunctionKeysHeld[4]);

  InputEvent other;
  other.ctrl = true;
  EXPECT_FALSE(RecordInput(other));
  EXPECT_FALSE(ShiftHeld) << "every message stores the modifiers";
  EXPECT_TRUE(CtrlHeld);
  EXPECT_TRUE(FunctionKeysHeld[4]) << "only key-downs store the function keys";
  other.kind = InputKind::NonClientMouseMove;
  EXPECT_TRUE(RecordInput(other));
}
