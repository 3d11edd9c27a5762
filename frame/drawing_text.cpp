/*
 * Keeps one program-wide font description that the family, size and style setters change piece by
 * piece, each marking it dirty. Families have to be collected through CollectFontFamily before
 * SetTextFont can copy one in. TakeFontDirty hands the mark to the caller once and clears it, so a
 * setter that left it unset would let text go on in the old font.
 */
#include "frame/drawing_text.h"

#include <cstring>

#include "frame/strings.h"

namespace {

constexpr std::uint8_t kWesternCharSet = 0;  // the character set of the Windows-1252 texts

TextState g_text;

// The first offer is stored whatever its character set; later a Western one may replace a
// non-Western one. Offers with the sets 128, 0, 0 store the first, then the second, and skip the
// third.
void TakeFamily(FontDescription& stored, bool& has, const FontDescription& family) {
  if (has && (stored.charSet == kWesternCharSet || family.charSet != kWesternCharSet)) return;
  CopyLogFont(stored, family);
  has = true;
}

}  // namespace

void CopyLogFont(FontDescription& destination, const FontDescription& source) {
  std::memcpy(&destination, &source, sizeof(FontDescription));
}

std::string FaceNameOf(const FontDescription& font) {
  // The bounded length keeps a name that fills all 32 characters without a zero within the array.
  return std::string(font.faceName, strnlen(font.faceName, sizeof(font.faceName)));
}

void CollectFontFamily(FontTable& table, const FontDescription& family) {
  const std::string name = FaceNameOf(family);
  table.familyNames.push_back(name);
  if (name == kCourierFamily) TakeFamily(table.courierNew, table.hasCourierNew, family);
  if (name == kArialFamily) TakeFamily(table.arial, table.hasArial, family);
}

TextState& CurrentTextState() { return g_text; }

void ResetTextState() { g_text = TextState{}; }

void SetTextFont(int fontNumber) {
  const FontDescription* family = nullptr;
  if (fontNumber == kCourierFont) family = &g_text.fonts.courierNew;
  if (fontNumber == kArialFont) family = &g_text.fonts.arial;
  if (family == nullptr) {
    ShowDebugValue("Font ist unbekannt! ", fontNumber);
  } else {
    // The family comes with the stored description; the size and style set so far stay.
    const FontDescription kept = g_text.current;
    CopyLogFont(g_text.current, *family);
    g_text.current.height = kept.height;
    g_text.current.width = kept.width;
    g_text.current.weight = kept.weight;
    g_text.current.italic = kept.italic;
    g_text.current.underline = kept.underline;
    g_text.current.strikeOut = kept.strikeOut;
  }
  g_text.fontDirty = true;
}

void SetTextSize(int size) {
  // The offset changes at 10, so sizes 9 and 10 both give height 14.
  g_text.current.height = size < 10 ? size + 5 : size + 4;
  g_text.current.width = 0;
  g_text.fontDirty = true;
}

void SetTextStyle(int styleBits) {
  g_text.current.weight = (styleBits & 1) != 0 ? 700 : 0;
  g_text.current.italic = (styleBits & 2) != 0 ? 1 : 0;
  g_text.current.underline = (styleBits & 4) != 0 ? 1 : 0;
  g_text.current.strikeOut = (styleBits & 8) != 0 ? 1 : 0;
  g_text.fontDirty = true;
}

void SetTextMode(int) { g_text.fontDirty = true; }

std::int16_t GetFontHeight() { return static_cast<std::int16_t>(g_text.current.height); }

bool TakeFontDirty() {
  const bool dirty = g_text.fontDirty;
  g_text.fontDirty = false;
  return dirty;
}

void MarkFontDirty() { g_text.fontDirty = true; }

// Pen y 100 and height 16 give the top 87.
int TextTopForPen(int penY, int fontHeight) { return penY - fontHeight + 3; }

std::string_view MeasuredPart(std::string_view text) {
  if (!text.empty() && text.front() == 'p') text.remove_prefix(1);
  return text;
}
