// The input recorder: the keyboard and mouse state that the drawing and dragging code asks instead of the
// message parameters. The window procedures of the game panels, the side panel and the information
// windows hand every message to it first (frame/win32/controls.h turns messages into InputEvents).
#pragma once

#include <array>
#include <cstdint>

#include "frame/geometry.h"

// What a message means to the recorder.
enum class InputKind : std::uint8_t {
  KeyDown,
  DialogInit,
  MouseMove,
  LeftDown,  // a press or a double-click
  LeftUp,
  OtherButton,  // right button down, up or double-click
  NonClientMouseMove,
  Other,
};

struct InputEvent {
  InputKind kind = InputKind::Other;
  bool shift = false;
  bool ctrl = false;
  std::array<bool, 10> functionKeys{};  // F1..F10 held (read for key-down messages)
  std::uint16_t x = 0;                  // client coordinates of mouse messages
  std::uint16_t y = 0;
};

// Shift and Control at the last message recorded; F1 to F10 at the last key-down.
extern bool ShiftHeld;
extern bool CtrlHeld;
extern std::array<bool, 10> FunctionKeysHeld;

// Records the event; true for the dialog initialisation and the mouse messages (the caller's message then
// counts as seen), false for key-downs and everything else.
bool RecordInput(const InputEvent& event);
// The recorded left press (release), cleared by taking it.
bool TakeMouseDown();
bool TakeMouseUp();
// The position of the last mouse message: v the recorded y, h the recorded x.
void GetMousePosition(PointRecord& point);
// Everything back to nothing recorded.
void ResetInputRecorder();
