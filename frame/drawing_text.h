// The text state of the drawing toolbox: the current font description (in the system's 60-byte font
// layout), the two font families the program draws with, and the rules for sizes, styles and where a
// line of text sits relative to the pen. The Windows side (frame/win32/drawing.h) creates the fonts and
// draws; everything it decides comes from here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A font description laid out as the system's LOGFONT of 8-bit characters: copied whole, 60 bytes.
struct FontDescription {
  std::int32_t height = 0;
  std::int32_t width = 0;
  std::int32_t escapement = 0;
  std::int32_t orientation = 0;
  std::int32_t weight = 0;
  std::uint8_t italic = 0;
  std::uint8_t underline = 0;
  std::uint8_t strikeOut = 0;
  std::uint8_t charSet = 0;
  std::uint8_t outPrecision = 0;
  std::uint8_t clipPrecision = 0;
  std::uint8_t quality = 0;
  std::uint8_t pitchAndFamily = 0;
  char faceName[32] = {};
};
static_assert(sizeof(FontDescription) == 60, "the system's font description is 60 bytes");

void CopyLogFont(FontDescription& destination, const FontDescription& source);
std::string FaceNameOf(const FontDescription& font);

// Font numbers of the earlier platform: the only two the program uses.
constexpr int kCourierFont = 0;
constexpr int kArialFont = 3;

constexpr char kCourierFamily[] = "Courier New";
constexpr char kArialFamily[] = "Arial";

// The installed font families, counted and named when the main window is created, and the stored
// descriptions of the two families the font numbers select.
struct FontTable {
  std::vector<std::string> familyNames;
  FontDescription courierNew;
  FontDescription arial;
  bool hasCourierNew = false;
  bool hasArial = false;
};

// Offers one enumerated family to the table: its name is kept, and the descriptions of the families named
// exactly "Courier New" and "Arial" are stored. A family can be offered once per character set; the
// Western one wins, else the first.
void CollectFontFamily(FontTable& table, const FontDescription& family);

// The text state of the whole program (main thread only).
struct TextState {
  FontDescription current;
  bool fontDirty = true;  // the font must be created again before the next text output
  FontTable fonts;
};
TextState& CurrentTextState();
// Back to the start: no families, an empty description, the font to be made.
void ResetTextState();

// 0: the stored "Courier New" description, 3: the stored "Arial" one; height, width, weight, italic,
// underline and strike-out stay. Any other number shows the debug box "Font ist unbekannt! " and keeps
// the family.
void SetTextFont(int fontNumber);
// Height := size + 4, or size + 5 below 10; width automatic.
void SetTextSize(int size);
// Bit 1 bold, 2 italic, 4 underline, 8 strike-out; 0 clears all.
void SetTextStyle(int styleBits);
// The earlier platform's transfer mode: not used, but a new font is made all the same.
void SetTextMode(int mode);
std::int16_t GetFontHeight();
// True once after the font was marked dirty (the caller then makes the font).
bool TakeFontDirty();
void MarkFontDirty();

// The top of a line of text drawn at the pen: pen y - font height + 3.
int TextTopForPen(int penY, int fontHeight);
// The part of a text that MeasureText measures: a text beginning with 'p' without that 'p'.
std::string_view MeasuredPart(std::string_view text);
