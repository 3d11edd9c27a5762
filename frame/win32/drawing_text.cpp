// Fonts and text of the drawing toolbox.
#include <cstring>
#include <string>

#include "frame/win32/drawing.h"

namespace {

// The font made last, shared by all ports and owned here; null until ApplyTextFont first makes
// one.
HFONT g_currentFont = nullptr;

// Checks the size only. AsLogFont reads the description in place, so the fields must also keep the
// system's order and types.
static_assert(sizeof(LOGFONTA) == sizeof(FontDescription), "a font description is the system's LOGFONT");

HDC Context() { return GetDrawingDC(); }

const LOGFONTA* AsLogFont(const FontDescription& font) { return reinterpret_cast<const LOGFONTA*>(&font); }

// Measures with the font selected in the context, so callers run ApplyTextFont first. Empty text
// and a failed measurement both give 0.
int Width(HDC dc, const char* text, std::size_t length) {
  SIZE size{};
  if (length == 0) return 0;
  if (!GetTextExtentPoint32A(dc, text, static_cast<int>(length), &size)) return 0;
  return static_cast<int>(size.cx);
}

void AdvancePen(int width) {
  DrawingState& s = CurrentDrawingState();
  s.penX = static_cast<std::int16_t>(s.penX + width);
}

// The pen moves by the rectangle and not by the text: with left 10 and right 110 it goes from x 20
// to 120, even if there was nothing to draw. DT_NOPREFIX keeps an ampersand as a character instead
// of underlining the next one.
int DrawInRect(const char* text, const RectRecord& rect, UINT format) {
  const HDC dc = Context();
  if (dc != nullptr && text != nullptr) {
    ApplyTextFont(dc);
    RECT r = ToRect(rect);
    DrawTextA(dc, text, -1, &r, format | DT_NOPREFIX);
  }
  const int width = static_cast<std::int16_t>(rect.right - rect.left);
  AdvancePen(width);
  return width;
}

}  // namespace

int CALLBACK CountFontFamiliesProc(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM count) {
  ++*reinterpret_cast<int*>(count);
  // A result other than zero keeps the enumeration going.
  return 1;
}

int CALLBACK CollectFontFamilyProc(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM table) {
  FontDescription family;
  // Copied because the system's record is only certain to last for the duration of the callback.
  std::memcpy(static_cast<void*>(&family), font, sizeof family);
  CollectFontFamily(*reinterpret_cast<FontTable*>(table), family);
  return 1;
}

// Enumerates twice: the first pass counts, so that room for the names can be reserved, and the
// second fills the table. Only then can Courier New be taken from it as the current font.
void CollectInstalledFonts(HDC context) {
  const HDC dc = context != nullptr ? context : GetDC(nullptr);
  int count = 0;
  EnumFontFamiliesA(dc, nullptr, reinterpret_cast<FONTENUMPROCA>(CountFontFamiliesProc),
                    reinterpret_cast<LPARAM>(&count));
  TextState& text = CurrentTextState();
  text.fonts = FontTable{};
  text.fonts.familyNames.reserve(static_cast<std::size_t>(count));
  EnumFontFamiliesA(dc, nullptr, reinterpret_cast<FONTENUMPROCA>(CollectFontFamilyProc),
                    reinterpret_cast<LPARAM>(&text.fonts));
  // Only the screen context borrowed above is given back; one passed in stays with the caller.
  if (context == nullptr) ReleaseDC(nullptr, dc);
  CopyLogFont(text.current, text.fonts.courierNew);
  MarkFontDirty();
}

void DisposeTextFont() {
  if (g_currentFont != nullptr) DeleteObject(g_currentFont);
  g_currentFont = nullptr;
  // Makes the next ApplyTextFont create a font again instead of relying on the deleted one.
  MarkFontDirty();
}

void ApplyTextFont(HDC context) {
  if (context == nullptr) return;
  if (TakeFontDirty()) {
    const HFONT font = CreateFontIndirectA(AsLogFont(CurrentTextState().current));
    // The new font goes in before the old one is deleted, so that the old one is no longer
    // selected in this context.
    SelectObject(context, font);
    // A font still selected into another port's context is deleted by the system once it leaves it.
    if (g_currentFont != nullptr) DeleteObject(g_currentFont);
    g_currentFont = font;
  }
  SetBkMode(context, TRANSPARENT);
  SetBkColor(context, RGB(239, 239, 239));
}

int MeasureText(const char* text) {
  const HDC dc = Context();
  if (dc == nullptr || text == nullptr) return 0;
  ApplyTextFont(dc);
  const std::string_view part = MeasuredPart(text);
  return Width(dc, part.data(), part.size());
}

void DrawTextAtPen(const char* text, bool lengthPrefixed) {
  const HDC dc = Context();
  if (dc == nullptr || text == nullptr) return;
  ApplyTextFont(dc);
  std::size_t length = 0;
  if (lengthPrefixed) {
    // Read as unsigned, so lengths of 128 to 255 do not turn negative. The bytes 3, 'a', 'b', 'c'
    // draw "abc".
    length = static_cast<unsigned char>(text[0]);
    ++text;
  } else {
    length = std::strlen(text);
  }
  const DrawingState& s = CurrentDrawingState();
  // With the pen at y 100 and a font height of 16, the top of the text is at 87.
  TextOutA(dc, s.penX, TextTopForPen(s.penY, GetFontHeight()), text, static_cast<int>(length));
  AdvancePen(Width(dc, text, length));
}

int DrawCharAtPen(char character) {
  const HDC dc = Context();
  if (dc == nullptr) return 0;
  ApplyTextFont(dc);
  const DrawingState& s = CurrentDrawingState();
  const int width = Width(dc, &character, 1);
  const int top = TextTopForPen(s.penY, GetFontHeight());
  RECT box{s.penX, top, s.penX + width, top + GetFontHeight()};
  // DT_NOCLIP lets parts of a letter that overhang its measured width be drawn in full.
  DrawTextA(dc, &character, 1, &box, DT_SINGLELINE | DT_BOTTOM | DT_NOPREFIX | DT_NOCLIP);
  AdvancePen(width);
  return width;
}

int DrawTextInRect(const char* text, const RectRecord& rect) {
  // DT_BOTTOM takes effect only together with DT_SINGLELINE.
  return DrawInRect(text, rect, DT_SINGLELINE | DT_BOTTOM);
}

int DrawWrappedText(const char* text, const RectRecord& rect) { return DrawInRect(text, rect, DT_WORDBREAK); }
