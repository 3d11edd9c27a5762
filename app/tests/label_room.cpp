/*
 * Measures a caption by having DrawTextA compute its rectangle without drawing, then compares that
 * with the room estimated from the control's window class and style. The screen's device context
 * is borrowed for this, and its former font is put back before release, so the caller's font stays
 * free to be deleted. Width is tested first; height counts only for wrapping statics whose width
 * fits.
 */
#include "app/tests/label_room.h"

namespace {

// The room a caption has in its control.
int CaptionRoom(LONG style, bool button, int width) {
  if (!button) return width;
  switch (style & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
    case BS_3STATE:
    case BS_AUTO3STATE:
      return width - GetSystemMetrics(SM_CXMENUCHECK) - 4;
    case BS_GROUPBOX:
      return width - 16;
    default:
      return width - 6;
  }
}

}  // namespace

std::string LabelLack(HWND control, const std::string& text, HFONT font) {
  char className[32] = {};
  GetClassNameA(control, className, sizeof className);
  const std::string cls = className;
  const bool button = cls == "Button";
  if ((!button && cls != "Static") || text.empty()) return {};
  const LONG style = GetWindowLongA(control, GWL_STYLE);
  if (button && (style & BS_TYPEMASK) == BS_OWNERDRAW) return {};
  // SS_LEFT, SS_CENTER and SS_RIGHT are 0 to 2, so a higher type other than SS_LEFTNOWORDWRAP is
  // left unmeasured.
  if (!button && (style & SS_TYPEMASK) > SS_RIGHT && (style & SS_TYPEMASK) != SS_LEFTNOWORDWRAP) return {};
  RECT client{};
  GetClientRect(control, &client);
  const HDC context = GetDC(nullptr);
  const HGDIOBJ kept = SelectObject(context, font);
  const UINT prefix = !button && (style & SS_NOPREFIX) != 0 ? DT_NOPREFIX : 0;
  const int room = CaptionRoom(style, button, client.right);
  TEXTMETRICA metrics{};
  GetTextMetricsA(context, &metrics);
  // With a tmHeight of 13, a static wraps from 26 pixels of height on.
  const bool wraps = !button && (style & SS_TYPEMASK) != SS_LEFTNOWORDWRAP && client.bottom >= 2 * metrics.tmHeight;
  RECT needed{0, 0, room, 0};
  // With DT_WORDBREAK the rectangle still widens for a single word longer than the room, so the
  // width test below also works for wrapped text.
  DrawTextA(context, text.c_str(), -1, &needed,
            DT_CALCRECT | DT_EXPANDTABS | prefix | (wraps ? DT_WORDBREAK : DT_SINGLELINE));
  SelectObject(context, kept);
  ReleaseDC(nullptr, context);
  std::string lack;
  if (needed.right > room)
    lack = "needs " + std::to_string(needed.right) + " pixels of width, has " + std::to_string(room);
  else if (wraps && needed.bottom > client.bottom)
    lack = "needs " + std::to_string(needed.bottom) + " pixels of height, has " + std::to_string(client.bottom);
  return lack.empty() ? lack : "\"" + text + "\" " + lack;
}

HFONT MakeDialogFont() {
  const HDC screen = GetDC(nullptr);
  // A negative height asks for character height without internal leading: at 96 dpi, 8 * 96 / 72
  // rounds to 11, giving -11.
  const HFONT font = CreateFontA(-MulDiv(8, GetDeviceCaps(screen, LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                                 FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                 DEFAULT_PITCH, "MS Shell Dlg");
  ReleaseDC(nullptr, screen);
  return font;
}
