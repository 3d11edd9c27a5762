/*
 * Turns text into pixels with a fixed table of 5 x 7 letters, either as hard squares or as smooth
 * strokes. Measuring and drawing both start from Codes, which folds case, encodings and umlauts
 * into one list of glyph codes, so a width counts what is drawn and not the bytes of the text.
 * Drawing then asks PixelSet about the 35 cells of a code and moves a pen 6 cells on for the next.
 * Nothing is kept between calls, so they may come in any order.
 */
#include "tools/pictures/font.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>
#include <vector>

namespace pictures {

namespace {

// The rows run from top to bottom, and each needs its 5 characters, because PixelSet indexes them
// without a check. A code need not be printable: the umlauts sit at 1, 2 and 3.
struct Glyph {
  char code;
  const char* rows[7];
};

// '#' marks a set pixel.
constexpr Glyph kGlyphs[] = {
    {'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "}},
    {'1', {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
    {'3', {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "}},
    {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "}},
    {'5', {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "}},
    {'6', {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "}},
    {'7', {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "}},
    {'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "}},
    {'9', {" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "}},
    {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
    {'C', {" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "}},
    {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
    {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
    {'F', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "}},
    {'G', {" ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ####"}},
    {'H', {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'I', {" ### ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'J', {"  ###", "   # ", "   # ", "   # ", "   # ", "#  # ", " ##  "}},
    {'K', {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"}},
    {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
    {'M', {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"}},
    {'N', {"#   #", "#   #", "##  #", "# # #", "#  ##", "#   #", "#   #"}},
    {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
    {'Q', {" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"}},
    {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
    {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'U', {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'V', {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "}},
    {'W', {"#   #", "#   #", "#   #", "# # #", "# # #", "# # #", " # # "}},
    {'X', {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"}},
    {'Y', {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'Z', {"#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"}},
    {'!', {"  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "     ", "  #  "}},
    {'?', {" ### ", "#   #", "    #", "   # ", "  #  ", "     ", "  #  "}},
    {'.', {"     ", "     ", "     ", "     ", "     ", " ##  ", " ##  "}},
    {',', {"     ", "     ", "     ", "     ", " ##  ", "  #  ", " #   "}},
    {':', {"     ", " ##  ", " ##  ", "     ", " ##  ", " ##  ", "     "}},
    {'-', {"     ", "     ", "     ", "#####", "     ", "     ", "     "}},
    {'+', {"     ", "  #  ", "  #  ", "#####", "  #  ", "  #  ", "     "}},
    {'/', {"    #", "    #", "   # ", "  #  ", " #   ", "#    ", "#    "}},
    {'(', {"   # ", "  #  ", " #   ", " #   ", " #   ", "  #  ", "   # "}},
    {')', {" #   ", "  #  ", "   # ", "   # ", "   # ", "  #  ", " #   "}},
    {'\'', {"  #  ", "  #  ", " #   ", "     ", "     ", "     ", "     "}},
    {'&', {" ##  ", "#  # ", "# #  ", " #   ", "# # #", "#  # ", " ## #"}},
    {'%', {"##   ", "##  #", "   # ", "  #  ", " #   ", "#  ##", "   ##"}},
    {'\1', {" # # ", "     ", " ### ", "#   #", "#####", "#   #", "#   #"}},  // Ä
    {'\2', {" # # ", "     ", " ### ", "#   #", "#   #", "#   #", " ### "}},  // Ö
    {'\3', {" # # ", "     ", "#   #", "#   #", "#   #", "#   #", " ### "}},  // Ü
};

// A code without an entry, such as the space, gives nullptr, which PixelSet turns into empty
// cells.
const Glyph* Find(char c) {
  for (const Glyph& g : kGlyphs)
    if (g.code == c) return &g;
  return nullptr;
}

// Splits a text into glyph codes: capitals, with 'Ä' 'Ö' 'Ü' as the codes 1, 2, 3 and 'ß' as "SS".
std::vector<int> Codes(const std::string& text) {
  std::vector<int> out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // 0xC3 with a byte after it is taken as a UTF-8 pair and uses up both. As the last byte of the
    // text it stays alone and ends as a blank in the default case.
    if (c == 0xC3 && i + 1 < text.size()) {  // UTF-8 two-byte Latin-1 letters
      // The low 6 bits of the second byte plus 0xC0 give the Latin-1 code: 'Ä' is C3 84, so 0x04 +
      // 0xC0 = 0xC4, the value a Latin-1 text holds directly.
      c = static_cast<unsigned char>(0x40 + (static_cast<unsigned char>(text[++i]) & 0x3F) + 0x80);
    }
    switch (c) {
      case 0xC4:
      case 0xE4:
        out.push_back(1);
        break;
      case 0xD6:
      case 0xF6:
        out.push_back(2);
        break;
      case 0xDC:
      case 0xFC:
        out.push_back(3);
        break;
      case 0xDF:
        out.push_back('S');
        out.push_back('S');
        break;
      default:
        // Each remaining byte from 0x80 up becomes a blank of its own, so a UTF-8 dash of three
        // bytes (E2 80 93) leaves three blanks.
        out.push_back(c < 0x80 ? std::toupper(c) : ' ');
    }
  }
  return out;
}

// Only the glyph is checked; the caller keeps col within 0 to 4 and row within 0 to 6.
bool PixelSet(int code, int col, int row) {
  const Glyph* g = Find(static_cast<char>(code));
  return g && g->rows[row][col] == '#';
}

}  // namespace

int TextWidth(const std::string& text, int scale) {
  const auto codes = Codes(text);
  // The formula below would give -scale for an empty text.
  if (codes.empty()) return 0;
  // The last letter has no gap after it: 4 letters at scale 2 are 4 * 12 - 2 = 46 pixels wide. An
  // 'ß' counts as two letters.
  return static_cast<int>(codes.size()) * 6 * scale - scale;
}

void DrawText(Canvas& canvas, int x, int y, const std::string& text, int scale, Rgb colour) {
  int pen = x;
  for (int code : Codes(text)) {
    for (int row = 0; row < 7; ++row)
      for (int col = 0; col < 5; ++col)
        if (PixelSet(code, col, row))
          canvas.FillRect(pen + col * scale, y + row * scale, pen + (col + 1) * scale, y + (row + 1) * scale,
                          colour);
    // The pen also moves for a code without a glyph, which is what makes a blank as wide as a
    // letter.
    pen += 6 * scale;
  }
}

void DrawTextCentred(Canvas& canvas, double cx, double cy, const std::string& text, int scale, Rgb colour) {
  DrawText(canvas, static_cast<int>(std::lround(cx - TextWidth(text, scale) / 2.0)),
           static_cast<int>(std::lround(cy - TextHeight(scale) / 2.0)), text, scale, colour);
}

double SmoothTextWidth(const std::string& text, double cell) {
  const auto codes = Codes(text);
  return codes.empty() ? 0.0 : (static_cast<double>(codes.size()) * 6 - 1) * cell;
}

// Collects the strokes of one letter between the centres of its set cells, then fills them as a
// single shape.
void DrawSmoothText(Canvas& canvas, double x, double y, const std::string& text, double cell, Rgb colour,
                    double weight) {
  struct Stroke {
    double ax, ay, bx, by;
  };
  // Half the stroke width. At a weight of 0.8 it is 0.4 cells, less than the 0.5 cells from a
  // centre to the cell's edge, so the ink stays within the measured width.
  const double half = weight * cell / 2;
  double pen = x;
  for (int code : Codes(text)) {
    auto set = [&](int col, int row) {
      return col >= 0 && col < 5 && row >= 0 && row < 7 && PixelSet(code, col, row);
    };
    auto centre = [&](int col, int row) { return std::pair{pen + (col + 0.5) * cell, y + (row + 0.5) * cell}; };
    std::vector<Stroke> strokes;
    for (int row = 0; row < 7; ++row)
      for (int col = 0; col < 5; ++col) {
        if (!set(col, row)) continue;
        const auto [ax, ay] = centre(col, row);
        // A stroke of no length is the round dot; it keeps a cell without neighbours, like the
        // dots of an umlaut, visible.
        strokes.push_back({ax, ay, ax, ay});
        // Joined to the right and below, and diagonally where no straight neighbour joins the two already.
        const int joins[4][2] = {{1, 0}, {0, 1}, {1, 1}, {-1, 1}};
        for (const auto& j : joins) {
          const int c = col + j[0], r = row + j[1];
          if (!set(c, r)) continue;
          // In the corner of 'L' the cell above the corner and the one right of it already meet
          // through the corner cell, so no diagonal cuts across. In the slope of 'N' both cells
          // between are empty, and the diagonal is drawn.
          if (j[0] != 0 && j[1] != 0 && (set(c, row) || set(col, r))) continue;
          const auto [bx, by] = centre(c, r);
          strokes.push_back({ax, ay, bx, by});
        }
      }
    if (!strokes.empty())
      canvas.FillDistance(Box{pen - half, y - half, pen + 5 * cell + half, y + 7 * cell + half},
                          [&](double px, double py) {
                            double d = 1e9;
                            // The smallest distance to any stroke describes the union of all of
                            // them.
                            for (const Stroke& s : strokes)
                              d = std::min(d, SegmentDistance(px, py, s.ax, s.ay, s.bx, s.by, half));
                            return d;
                          },
                          colour);
    pen += 6 * cell;
  }
}

}  // namespace pictures
