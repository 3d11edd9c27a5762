// The decisions behind controls by number, dialog items and window placement that do not need the
// platform: what a control number addresses, how a combo box's selection reads as a value, which menu
// commands may be greyed, and the arithmetic of frames, centring and item positions. The Windows side
// (frame/win32/controls.h) asks these and calls the system.
#pragma once

#include <cstdint>

#include "frame/geometry.h"

// The number of entries of GameWindowSlots (window slots 0..17).
constexpr int kGameWindowSlotCount = 18;

// A control number: below 1000 a combo box of the current port's dialog; 0x800 + slot the horizontal,
// 0x400 + slot the vertical scroll bar of that slot's game window (0x800 is tested first).
constexpr std::int32_t kHorizontalScrollControl = 0x800;
constexpr std::int32_t kVerticalScrollControl = 0x400;
enum class ControlKind : std::uint8_t { ComboBox, HorizontalScrollBar, VerticalScrollBar, Unknown };
struct DecodedControl {
  ControlKind kind = ControlKind::Unknown;
  int item = 0;  // the combo box's item id, or the window slot of a scroll bar
};
DecodedControl DecodeControlNumber(std::int32_t controlNumber);

// The value of a combo box: the 1-based index of its selection, 1 when nothing is selected (a negative
// selection index).
std::int32_t ComboValueFromSelection(int selectionIndex);
// The selection index that value selects.
int ComboSelectionFromValue(std::int32_t value);

// Menu commands below 100 (panel commands that share the menu's numbers) are never greyed or enabled.
bool IsMenuCommandSwitchable(int commandId);

// The system measures that the frame sizes of dialogs are made of, in pixels.
struct FrameMetrics {
  int dialogFrameWidth = 0;   // one side
  int dialogFrameHeight = 0;  // one side
  int captionHeight = 0;
  int menuHeight = 0;
  int verticalScrollWidth = 0;
  int horizontalScrollHeight = 0;
  int sizingFrameWidth = 0;
  int sizingFrameHeight = 0;
};
// Twice the dialog frame, plus twice the vertical scroll bar when asked.
int DialogFrameWidth(const FrameMetrics& m, bool withScroll);
// Twice the dialog frame and the caption, plus the menu and the horizontal scroll bar when asked.
int DialogFrameHeight(const FrameMetrics& m, bool withScroll, bool withMenu);

// The window rectangle moved, at its size, so that it is centred on the screen rectangle.
RectRecord CenteredOn(const RectRecord& window, const RectRecord& screen);
// An item's screen rectangle relative to its window's screen top-left, less the sizing frame
// horizontally and the sizing frame and the caption vertically.
RectRecord ItemRectInFrame(const RectRecord& itemOnScreen, std::int32_t windowLeft, std::int32_t windowTop,
                           const FrameMetrics& m);
// An item's screen rectangle moved by minus the main window's client origin.
RectRecord ItemRectInMainClient(const RectRecord& itemOnScreen, std::int32_t originX, std::int32_t originY);

// Result of the last modal settings dialog: its procedure sets it true on OK and false on Cancel.
extern bool DialogAccepted;
