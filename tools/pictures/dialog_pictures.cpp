/*
 * Paints small pictures from filled shapes, each function on a canvas of the caller's size that it
 * returns. Paint goes on from back to front: background first, then outlines, then what lies
 * inside them, so swapping two drawing steps hides something. Positions are computed from the
 * width and height, with a few fixed pixel margins. Where cards appear, a suit and a rank are
 * turned into a card code, and the deck passed in decides how that card looks. The functions share
 * no changing state and may be called in any order.
 */
#include "tools/pictures/dialog_pictures.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/pictures/cards.h"
#include "tools/pictures/font.h"
#include "tools/pictures/suits.h"

namespace pictures {

namespace {

constexpr Rgb kKey{236, 236, 230};
constexpr Rgb kKeyEdge{120, 120, 116};
constexpr Rgb kCase{70, 72, 80};

// Card codes in the natural rank order 7, 8, 9, 10, Bube, Dame, König, As within a suit.
int CardCode(int suit, int rank) { return 8 * suit + rank + 1; }
// Ranks count from 0 for the 7, and codes start at 1: the Bube of suit 3 is 8 * 3 + 4 + 1 = 29,
// and the 32 cards take 1 to 32.
constexpr int kTen = 3, kBube = 4, kDame = 5, kKoenig = 6, kAs = 7;

}  // namespace

Canvas DrawAboutEmblem(int width, int height, const DeckStyle& deck) {
  Canvas c(width, height, kWhite);
  FillRoundRect(c, Box{2, 2, width - 2.0, height - 2.0}, 10, kFelt);
  // Three cards fanned over the felt: one for each game.
  const int cardW = width * 3 / 10, cardH = cardW * 3 / 2;
  const int top = (height - cardH) / 2;
  const int codes[] = {CardCode(3, kBube), CardCode(1, kAs), CardCode(0, kDame)};
  for (int i = 0; i < 3; ++i) {
    // Neighbours are two thirds of a card apart, so each card covers a third of the one before. At
    // width 100 the cards are 30 wide and start at 15, 35 and 55.
    const int x = width / 2 - cardW / 2 + (i - 1) * (cardW * 2 / 3);
    // This ink edge must come just before its own card: it separates the card from the one it
    // overlaps. The outer cards sit 4 pixels lower than the middle one.
    c.FillRect(x - 1, top + std::abs(i - 1) * 4 - 1, x + cardW + 1, top + std::abs(i - 1) * 4 + cardH + 1, kInk);
    c.Draw(DrawCard(deck, codes[i], cardW, cardH), x, top + std::abs(i - 1) * 4);
  }
  return c;
}

Canvas DrawSpeaker(int width, int height) {
  Canvas c(width, height, Rgb{212, 208, 200});
  // All shapes scale with the height alone. The outer wave ends near 9 + 9.5 + 0.6 = 19.1 units,
  // so the width must be about 1.2 times the height to show it whole.
  const double cy = height / 2.0, unit = height / 16.0;
  c.FillRect(int(2 * unit), int(cy - 3 * unit), int(6 * unit), int(cy + 3 * unit), kInk);
  FillPolygon(c, {{5 * unit, cy - 3 * unit}, {10 * unit, cy - 7 * unit}, {10 * unit, cy + 7 * unit},
                  {5 * unit, cy + 3 * unit}},
              kInk);
  // Two sound waves.
  for (int wave = 1; wave <= 2; ++wave) {
    const double r = (3.5 + 3.0 * wave) * unit;
    c.FillDistance(Box{0, 0, double(width), double(height)},
                   [&](double x, double y) {
                     const double dx = x - 9 * unit, dy = y - cy;
                     // A positive distance means outside, so this cuts the ring down to a wedge
                     // opening to the right, about 48 degrees up and down.
                     if (dx <= 0 || std::abs(dy) > dx * 1.1) return 1.0;
                     return std::abs(std::hypot(dx, dy) - r) - 0.6 * unit;
                   },
                   kInk);
  }
  return c;
}

Canvas DrawKeyboard(int width, int height, Language language) {
  Canvas c(width, height, kWhite);
  FillRoundRect(c, Box{1, 1, width - 1.0, height - 1.0}, 6, kCase);
  // Four rows of keys, then the space bar: the German keyboard (QWERTZ) or the English one (QWERTY).
  const int rows = 5, margin = 6;
  const double keyH = (height - 2.0 * margin) / rows;
  const char* const germanLetters[] = {"1234567890", "QWERTZUIOP", "ASDFGHJKL", "YXCVBNM-+"};
  const char* const englishLetters[] = {"1234567890", "QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM-+"};
  const char* const* letters = language == Language::German ? germanLetters : englishLetters;
  for (int row = 0; row < 4; ++row) {
    const int count = 10;
    const double keyW = (width - 2.0 * margin) / count;
    const double shift = row * keyW / 4;
    for (int k = 0; k < count; ++k) {
      const double x0 = margin + shift + k * keyW, y0 = margin + row * keyH;
      // Lower rows are shifted right, and their tenth key would cross the margin. At width 212 a
      // key is 20 wide, and row 1's tenth would end at 211, past 206.5. The half pixel keeps
      // rounding from dropping the first row's last key.
      if (x0 + keyW > width - margin + 0.5) break;
      FillRoundRect(c, Box{x0 + 1, y0 + 1, x0 + keyW - 1, y0 + keyH - 1}, 2, kKeyEdge);
      FillRoundRect(c, Box{x0 + 1.5, y0 + 1.5, x0 + keyW - 1.5, y0 + keyH - 2.5}, 2, kKey);
      // The third row has only nine letters, so the length check keeps the index inside the
      // string.
      const char letter = k < static_cast<int>(std::char_traits<char>::length(letters[row])) ? letters[row][k] : ' ';
      if (letter != ' ' && keyH >= 12)
        DrawTextCentred(c, x0 + keyW / 2, y0 + keyH / 2 - 0.5, std::string(1, letter), 1, kInk);
    }
  }
  const double y0 = margin + 4 * keyH;
  FillRoundRect(c, Box{width * 0.25, y0 + 1, width * 0.75, y0 + keyH - 1}, 2, kKeyEdge);
  FillRoundRect(c, Box{width * 0.25 + 0.5, y0 + 1.5, width * 0.75 - 0.5, y0 + keyH - 2.5}, 2, kKey);
  return c;
}

Canvas DrawSortedHand(int which, int width, int height, const DeckStyle& deck) {
  Canvas c(width, height, kWhite);
  // Sorted by suits with the Buben in their suits, or with the Buben together at the left.
  const std::vector<int> bySuits = {CardCode(3, kAs), CardCode(3, kBube), CardCode(2, kTen), CardCode(2, kBube),
                                    CardCode(1, kKoenig), CardCode(1, kDame), CardCode(0, kAs)};
  const std::vector<int> bubenApart = {CardCode(3, kBube), CardCode(2, kBube), CardCode(3, kAs), CardCode(2, kTen),
                                       CardCode(1, kKoenig), CardCode(1, kDame), CardCode(0, kAs)};
  const std::vector<int>& hand = which == 0 ? bySuits : bubenApart;
  const int cardH = height - 2, cardW = std::max(8, cardH * 2 / 3);
  const int n = static_cast<int>(hand.size());
  // The division rounds down, so the last card never passes the right border. At 200 by 50 the
  // cards are 32 wide, the step is 166 / 6 = 27 and the last card ends at 195.
  const int step = n > 1 ? (width - 2 - cardW) / (n - 1) : 0;
  for (int i = 0; i < n; ++i) {
    const int x = 1 + i * step;
    c.FrameRect(x - 1, 0, x + cardW + 1, cardH + 2, kInk);
    c.Draw(DrawCard(deck, hand[static_cast<std::size_t>(i)], cardW, cardH), x, 1);
  }
  return c;
}

}  // namespace pictures

namespace pictures {

// The end of a series, a league or a cup: a winners' podium with the places 2, 1 and 3 and a cup on top.
Canvas DrawPodium(int width, int height) {
  Canvas c(width, height, kWhite);
  const int step = width / 3;
  const int base = height - 4;
  const struct {
    int column, height;
    Rgb colour;
  } blocks[] = {{1, height * 45 / 100, Rgb{212, 170, 40}},
                {0, height * 32 / 100, Rgb{170, 172, 180}},
                {2, height * 22 / 100, Rgb{176, 110, 60}}};
  for (const auto& b : blocks) {
    const int x0 = b.column * step + 2;
    c.FillRect(x0, base - b.height, x0 + step - 4, base, b.colour);
    c.FrameRect(x0, base - b.height, x0 + step - 4, base, kInk, 2);
  }
  // The cup on the middle block.
  const double cx = width / 2.0;
  // The 45 repeats the middle block's height and must change with it. At height 200 the block's
  // top is at 106 and the cup's rim at 26; the rim stays inside the picture from height 27 up.
  const double top = base - height * 45 / 100.0 - height * 0.4;
  const double unit = height / 40.0;
  const Rgb gold{232, 190, 50};
  FillPolygon(c, {{cx - 7 * unit, top}, {cx + 7 * unit, top}, {cx + 4 * unit, top + 9 * unit},
                  {cx - 4 * unit, top + 9 * unit}},
              gold);
  c.FillRect(int(cx - unit), int(top + 9 * unit), int(cx + unit), int(top + 13 * unit), gold);
  c.FillRect(int(cx - 4 * unit), int(top + 13 * unit), int(cx + 4 * unit), int(top + 15 * unit), gold);
  return c;
}

}  // namespace pictures
