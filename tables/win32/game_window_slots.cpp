/*
 * Reads and empties the slots of GameWindowSlots, where a window and its pane stand under the same
 * number, and carries window rectangles to and from the session state, which is indexed by those
 * numbers too. The table view found through slot 0 holds the open-cards marks, so marking does
 * nothing while no table is open.
 */
#include "tables/win32/game_window_slots.h"

#include "frame/frame_values.h"
#include "frame/session_state.h"
#include "frame/win32/controls.h"
#include "frame/win32/drawing.h"
#include "frame/window_placement.h"
#include "tables/table_view_base.h"
#include "tables/world_panel.h"

namespace {

HWND& SlotWindow(int slot) { return GameWindowSlots.windows[static_cast<std::size_t>(slot)]; }
PaneBase*& SlotObject(int slot) { return GameWindowSlots.objects[static_cast<std::size_t>(slot)]; }

}  // namespace

TableViewBase* TableView() { return dynamic_cast<TableViewBase*>(SlotObject(kPanelSlot)); }
WorldPanel* SidePanelObject() { return dynamic_cast<WorldPanel*>(SlotObject(kSidePanelSlot)); }
HWND GamePanel() { return SlotWindow(kPanelSlot); }

void ClearGameWindowSlot(int slot) {
  PaneBase* object = SlotObject(slot);
  // The slot is emptied before the delete, so code that looks it up while the pane is being
  // destroyed finds nothing instead of a dying object.
  SlotObject(slot) = nullptr;
  SlotWindow(slot) = nullptr;
  delete object;
}

void PlaceWindowFromSettings(HWND window, int slot) {
  if (window == nullptr || GlobalSessionState == nullptr || slot < 0 || slot >= kWindowRectSlots) return;
  const WindowPlacement place =
      PlacementFromSettings(GlobalSessionState->windowRects[slot], CurrentDrawingState().screen);
  if (!place.move) return;
  // The outer size as it was kept (SaveWindowPlacement keeps GetWindowRect): the client area is smaller by the
  // frame and the caption, and given as the outer size it would cut a dialog's bottom row off.
  RECT outer{};
  GetWindowRect(window, &outer);
  // A kept side of zero leaves that side as it is: a place 0 wide and 300 high turns a window of
  // 400 by 200 into 400 by 300.
  const int width = place.width > 0 ? place.width : outer.right - outer.left;
  const int height = place.height > 0 ? place.height : outer.bottom - outer.top;
  MoveWindow(window, place.x, place.y, width, height, FALSE);
}

void SaveWindowPlacement(HWND window, int slot) {
  if (window == nullptr || GlobalSessionState == nullptr || slot < 0 || slot >= kWindowRectSlots) return;
  RECT r{};
  if (!GetWindowRect(window, &r)) return;
  GlobalSessionState->windowRects[slot] = PlacementToSave(ToRectRecord(r), slot);
}

void MarkOpenCardsShown(int seat) {
  TableViewBase* view = TableView();
  if (view != nullptr && seat >= 1 && seat <= 3) view->openCardsMarks[static_cast<std::size_t>(seat - 1)] = 1;
}

PaneBase* ClearOpenCardsMark(PaneBase* object) {
  TableViewBase* view = TableView();
  if (view == nullptr || object == nullptr) return object;
  const int slots[] = {kOpenCardsSlot1, kOpenCardsSlot2, kOpenCardsSlot3};
  // The pane is known by its pointer, so its mark is cleared only while the slot still holds it.
  for (int seat = 0; seat < 3; ++seat)
    if (SlotObject(slots[seat]) == object) view->openCardsMarks[static_cast<std::size_t>(seat)] = 0;
  return object;
}
