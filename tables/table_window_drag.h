// The card drag of the table windows: the panel's mouse messages go to the view's click, or while a card
// is dragged to the drag, which moves a card-sized inverting frame with the mouse and, when the button is
// released, plays the card when the frame lies over the human's trick place (any other drop selects it).
// The Skat, Doppelkopf and Schafkopf windows take it over their views and say where the hand's places and
// the trick place lie and how the finished trick is taken away.
#pragma once

#include <cstdint>

#include "frame/controls_input.h"
#include "frame/geometry.h"
#include "frame/ticks.h"
#include "tables/pane_toolbox.h"

// Mouse messages as the panel hands them over.
constexpr unsigned kMouseMove = 0x200;
constexpr unsigned kLeftButtonDown = 0x201;
constexpr unsigned kLeftButtonUp = 0x202;

template <class View>
class TableWindowDrag : public View {
 public:
  // The panel's mouse messages (move, left down, left up) at a point of the client area.
  virtual void MouseEntry(const PointRecord& point, int flags, unsigned message) {
    Toolbox().SetDrawingPort(this->window);
    if (dragging != 0) {
      Drag(point, dragPosition);
      return;
    }
    if (message == kLeftButtonDown) this->Click(point.v, point.h, flags != 0);
  }

  virtual void Drag(const PointRecord& point, std::int16_t position) {
    if (!DragInCardPlay()) {
      DragSelect(point, position);
      return;
    }
    if (!DragPositionValid(position) && dragging == 0) return;
    if (TakeMouseDown()) {
      if (DragTrickWaits()) {
        // The finished trick goes first when the human leads the next one; otherwise nothing starts.
        if (!DragHumanLeadsNext()) return;
        DragTakeTrick();
      }
      // A release recorded before this press belongs to an earlier click.
      TakeMouseUp();
      dragging = 1;
      dragStart = dragLast = point;
      dragPosition = position;
      this->OnOwnPort([this](PaneToolbox& t) { t.InvertFrame(DragFrame(dragStart)); });
    } else if (dragging != 0) {
      this->OnOwnPort([&](PaneToolbox& t) {
        t.InvertFrame(DragFrame(dragLast));
        t.InvertFrame(DragFrame(point));
      });
      dragLast = point;
    }
    if (dragging == 0) return;
    if (TakeMouseUp()) {
      const RectRecord last = DragFrame(dragLast);
      this->OnOwnPort([&](PaneToolbox& t) { t.InvertFrame(last); });
      dragging = 0;
      RectRecord overlap;
      DragDrop(point, dragPosition, IntersectRects(last, DragTrickPlace(), overlap));
      return;
    }
    WaitTicks(kDragPause);
  }

  // ---- Fields, in order.
  std::uint8_t dragging = 0;
  PointRecord dragStart;
  PointRecord dragLast;
  std::int16_t dragPosition = 0;

 protected:
  // While a card is dragged the window takes a breath between two messages.
  static constexpr std::uint32_t kDragPause = 30;

  // What the window's game says about the drag.
  virtual bool DragInCardPlay() = 0;
  virtual bool DragPositionValid(std::int16_t position) = 0;
  virtual RectRecord DragHandPlace(std::int16_t position) const = 0;
  virtual RectRecord DragTrickPlace() = 0;
  virtual bool DragTrickWaits() = 0;
  virtual bool DragHumanLeadsNext() = 0;
  virtual void DragTakeTrick() = 0;
  // Outside the card play the position only goes to the view's play operation (which selects).
  virtual void DragSelect(const PointRecord& point, std::int16_t position) = 0;
  // The released card: played when dropped over the trick place, else selected.
  virtual void DragDrop(const PointRecord& point, std::int16_t position, bool dropped) = 0;

  RectRecord DragFrame(const PointRecord& at) const {
    const RectRecord place = DragHandPlace(dragPosition);
    const std::int32_t dx = at.h - dragStart.h, dy = at.v - dragStart.v;
    return {place.left + dx, place.top + dy, place.right + dx, place.bottom + dy};
  }
};
