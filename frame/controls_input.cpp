/*
 * Keeps the latest keyboard and mouse state in globals. RecordInput writes it from each event, and
 * the drawing and dragging code reads it later. A press or release stays pending until it is taken
 * once or a later event replaces it.
 */
#include "frame/controls_input.h"

bool ShiftHeld = false;
bool CtrlHeld = false;
std::array<bool, 10> FunctionKeysHeld{};

namespace {

bool g_leftDown = false;
bool g_leftUp = false;
std::uint16_t g_mouseX = 0;
std::uint16_t g_mouseY = 0;

void StorePosition(const InputEvent& event) {
  g_mouseX = event.x;
  g_mouseY = event.y;
}

}  // namespace

bool RecordInput(const InputEvent& event) {
  // The modifiers are taken from every event, even one of kind Other, before the kind is looked
  // at.
  ShiftHeld = event.shift;
  CtrlHeld = event.ctrl;
  switch (event.kind) {
    case InputKind::KeyDown:
      FunctionKeysHeld = event.functionKeys;
      return false;
    case InputKind::DialogInit:
      // A press that opened the dialog is not a press inside it.
      g_leftDown = false;
      g_mouseX = 0;
      g_mouseY = 0;
      return true;
    case InputKind::MouseMove:
    case InputKind::OtherButton:
      StorePosition(event);
      return true;
    case InputKind::LeftDown:
      StorePosition(event);
      g_leftDown = true;
      // Press and release clear each other, so the two are never pending together and a release
      // left from an earlier click cannot end a new drag.
      g_leftUp = false;
      return true;
    case InputKind::LeftUp:
      StorePosition(event);
      g_leftDown = false;
      g_leftUp = true;
      return true;
    case InputKind::NonClientMouseMove:
      // Counts as seen, but the stored client position stays.
      return true;
    case InputKind::Other:
      break;
  }
  return false;
}

bool TakeMouseDown() {
  const bool down = g_leftDown;
  g_leftDown = false;
  return down;
}

bool TakeMouseUp() {
  const bool up = g_leftUp;
  g_leftUp = false;
  return up;
}

void GetMousePosition(PointRecord& point) {
  point.v = g_mouseY;
  point.h = g_mouseX;
}

void ResetInputRecorder() {
  ShiftHeld = CtrlHeld = false;
  FunctionKeysHeld = {};
  g_leftDown = g_leftUp = false;
  g_mouseX = g_mouseY = 0;
}
