/*
 * Pure arithmetic and number decoding for controls, dialog frames and window positions. The
 * functions get every measure as a parameter and keep no state; only the flag DialogAccepted is
 * shared, and none of them touches it.
 */
#include "frame/controls_rules.h"

bool DialogAccepted = false;

DecodedControl DecodeControlNumber(std::int32_t controlNumber) {
  if (controlNumber < 1000) return {ControlKind::ComboBox, static_cast<int>(controlNumber)};
  // A slot is what is left beside the flag; a number that leaves no window slot addresses nothing.
  const auto slotBeside = [&](std::int32_t flag) { return static_cast<int>(controlNumber - flag); };
  // 0x803 is the horizontal bar of slot 3 and 0x411 the vertical bar of slot 17. 0x412 would be
  // slot 18 and is Unknown. 0xC02 has both flags; the first is taken off, 0x402 remains, and that
  // is no slot either.
  if ((controlNumber & kHorizontalScrollControl) != 0) {
    const int slot = slotBeside(kHorizontalScrollControl);
    if (slot >= 0 && slot < kGameWindowSlotCount) return {ControlKind::HorizontalScrollBar, slot};
  } else if ((controlNumber & kVerticalScrollControl) != 0) {
    const int slot = slotBeside(kVerticalScrollControl);
    if (slot >= 0 && slot < kGameWindowSlotCount) return {ControlKind::VerticalScrollBar, slot};
  }
  return {ControlKind::Unknown, 0};
}

std::int32_t ComboValueFromSelection(int selectionIndex) {
  return selectionIndex < 0 ? 1 : selectionIndex + 1;
}

// Not a full inverse: no selection (-1) reads as value 1, and value 1 selects index 0, the first
// entry.
int ComboSelectionFromValue(std::int32_t value) { return static_cast<int>(value - 1); }

bool IsMenuCommandSwitchable(int commandId) { return commandId >= 100; }

// With a frame of 3 and a scroll bar of 16 the width is 6, or 38 with scrolling.
int DialogFrameWidth(const FrameMetrics& m, bool withScroll) {
  return 2 * m.dialogFrameWidth + (withScroll ? 2 * m.verticalScrollWidth : 0);
}

int DialogFrameHeight(const FrameMetrics& m, bool withScroll, bool withMenu) {
  return 2 * m.dialogFrameHeight + m.captionHeight + (withMenu ? m.menuHeight : 0) +
         (withScroll ? m.horizontalScrollHeight : 0);
}

RectRecord CenteredOn(const RectRecord& window, const RectRecord& screen) {
  const std::int32_t width = window.right - window.left;
  const std::int32_t height = window.bottom - window.top;
  // A window 300 wide on a screen from 0 to 1024 starts at 362. One wider than the screen sticks
  // out on both sides: at 1200 it starts at -88.
  const std::int32_t left = screen.left + (screen.right - screen.left - width) / 2;
  const std::int32_t top = screen.top + (screen.bottom - screen.top - height) / 2;
  return RectRecord{left, top, left + width, top + height};
}

RectRecord ItemRectInFrame(const RectRecord& itemOnScreen, std::int32_t windowLeft, std::int32_t windowTop,
                           const FrameMetrics& m) {
  // With the window at 100, a sizing frame of 4 and a caption of 20, an item at 120, 150 on the
  // screen lands at 16, 26.
  const std::int32_t dx = windowLeft + m.sizingFrameWidth;
  const std::int32_t dy = windowTop + m.sizingFrameHeight + m.captionHeight;
  return RectRecord{itemOnScreen.left - dx, itemOnScreen.top - dy, itemOnScreen.right - dx,
                    itemOnScreen.bottom - dy};
}

RectRecord ItemRectInMainClient(const RectRecord& itemOnScreen, std::int32_t originX, std::int32_t originY) {
  return RectRecord{itemOnScreen.left - originX, itemOnScreen.top - originY, itemOnScreen.right - originX,
                    itemOnScreen.bottom - originY};
}
