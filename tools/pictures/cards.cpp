/*
 * Draws playing cards pixel by pixel: faces, backs and three table pictures built on them. A face
 * starts as a white canvas, gets its corner marks, and fills the area they leave free with pips,
 * one large suit symbol or a court panel; the edge frame goes on last. Suit, rank and the deck's
 * letters and colours come from the card index and a DeckStyle, and an index outside the faces
 * leads to the back. Height greater than width selects the upright arrangement throughout, so one
 * set of routines serves both card shapes. Nothing is kept between calls except the constant pip
 * tables.
 */
#include "tools/pictures/cards.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "tools/pictures/font.h"

namespace pictures {

namespace {

constexpr Rgb kEdge{70, 70, 76};

// Panel colours of the court cards: Bube/Unter, Dame/Ober, König.
constexpr Rgb kCourt[3] = {{44, 84, 160}, {172, 38, 58}, {198, 148, 34}};

struct Point {
  double a, b;  // a along the long side, b along the short side, both 0..1
};

// Takes ranks 0 to 3 only, since the rank indexes the table directly; the caller sends higher
// ranks elsewhere. Each list holds rank + 7 points. Middle pips lie between neighbours of the
// outer rows: 1/6 is halfway between 0 and 1/3, 5/6 halfway between 2/3 and 1.
const std::vector<Point>& PipLayout(int rank) {
  static const std::vector<Point> layouts[4] = {
      {{0, 0}, {0.5, 0}, {1, 0}, {0, 1}, {0.5, 1}, {1, 1}, {0.25, 0.5}},
      {{0, 0}, {0.5, 0}, {1, 0}, {0, 1}, {0.5, 1}, {1, 1}, {0.25, 0.5}, {0.75, 0.5}},
      {{0, 0}, {1 / 3.0, 0}, {2 / 3.0, 0}, {1, 0}, {0, 1}, {1 / 3.0, 1}, {2 / 3.0, 1}, {1, 1}, {0.5, 0.5}},
      {{0, 0},
       {1 / 3.0, 0},
       {2 / 3.0, 0},
       {1, 0},
       {0, 1},
       {1 / 3.0, 1},
       {2 / 3.0, 1},
       {1, 1},
       {1 / 6.0, 0.5},
       {5 / 6.0, 0.5}},
  };
  return layouts[rank];
}

// The corner mark: rank and suit, beside each other on cards laid out in rows, above each other on
// upright cards.
Canvas IndexMark(const DeckStyle& style, int suit, int rank, bool upright, int scale) {
  const std::string mark = style.ranks[rank];
  const int textW = TextWidth(mark, scale), textH = TextHeight(scale);
  // The suit symbol is as tall as the text, so the mark's size follows from the text alone. With
  // text 10 wide and 14 high, an upright mark is 14 by 30 and a row mark 26 by 14, the 2 being the
  // gap between the parts.
  const int symbol = textH;
  const int w = upright ? std::max(textW, symbol) : textW + 2 + symbol;
  const int h = upright ? textH + 2 + symbol : textH;
  Canvas index(w, h, kWhite);
  const Rgb colour = SuitColour(style.suits, suit);
  if (upright) {
    DrawText(index, (w - textW) / 2, 0, mark, scale, colour);
    DrawSuit(index, style.suits, suit, w / 2.0, textH + 2 + symbol / 2.0, symbol);
  } else {
    DrawText(index, 0, 0, mark, scale, colour);
    DrawSuit(index, style.suits, suit, textW + 2 + symbol / 2.0, textH / 2.0, symbol);
  }
  return index;
}

// Expects rank 4, 5 or 6, because the colour lookup subtracts 4. The letter and the suit symbol
// share the panel along its longer side, whose direction is judged from the panel itself and not
// from the card.
void DrawCourtPanel(Canvas& card, const DeckStyle& style, int suit, int rank, const Box& area) {
  const double w = area.x1 - area.x0, h = area.y1 - area.y0;
  const Rgb panel = kCourt[rank - 4];
  FillRoundRect(card, area, std::min(w, h) * 0.12, Scale(panel, 0.6));
  // Two pixels smaller on each side than the dark shape already painted, which stays visible as a
  // rim.
  const Box inner{area.x0 + 2, area.y0 + 2, area.x1 - 2, area.y1 - 2};
  card.FillDistance(
      inner, [&](double x, double y) { return RoundRectDistance(x, y, inner, std::min(w, h) * 0.1); },
      [&](double, double y) {
        return Mix(Scale(panel, 1.25), panel, (y - inner.y0) / (inner.y1 - inner.y0));
      });
  const std::string letter = style.ranks[rank];
  const bool upright = h > w;
  const double shortSide = std::min(w, h);
  // The letter grows in whole steps with the short side and never falls below 2: a short side of
  // 60 gives 4.28, cut to 4.
  const int scale = std::max(2, static_cast<int>(shortSide * 0.5 / 7));
  // a light disc behind the suit symbol so that dark symbols stand out on the panel
  const double symbol = shortSide * (upright ? 0.42 : 0.46);
  double lx, ly, sx, sy;
  if (upright) {
    lx = (area.x0 + area.x1) / 2;
    ly = area.y0 + h * 0.33;
    sx = lx;
    sy = area.y0 + h * 0.72;
  } else {
    lx = area.x0 + w * 0.3;
    ly = (area.y0 + area.y1) / 2;
    sx = area.x0 + w * 0.7;
    sy = ly;
  }
  if (rank == 6) {  // a crown above the king's letter
    const double cw = TextWidth(letter, scale) * 1.1, ch = scale * 3.0;
    const double top = ly - TextHeight(scale) / 2.0 - ch - scale;
    // Without room between the letter and the panel's upper rim the crown is left out and only the
    // letter shows.
    if (top > area.y0 + 2) {
      std::vector<std::pair<double, double>> crown = {
          {lx - cw / 2, top + ch},        {lx - cw / 2, top}, {lx - cw / 4, top + ch * 0.55}, {lx, top},
          {lx + cw / 4, top + ch * 0.55}, {lx + cw / 2, top}, {lx + cw / 2, top + ch}};
      FillPolygon(card, crown, Rgb{252, 220, 90});
    }
  }
  // The dark copy, one pixel down and right, has to come before the white letter to act as its
  // shadow.
  DrawTextCentred(card, lx + 1, ly + 1, letter, scale, Scale(panel, 0.45));
  DrawTextCentred(card, lx, ly, letter, scale, kWhite);
  FillCircle(card, sx, sy, symbol * 0.62, Rgb{250, 248, 240});
  DrawSuit(card, style.suits, suit, sx, sy, symbol);
}

}  // namespace

DeckStyle FrenchDeck() {
  return DeckStyle{
      SuitStyle::French, {"7", "8", "9", "10", "B", "D", "K", "A"}, {28, 52, 128}, {86, 116, 190}};
}

DeckStyle EnglishDeck() {
  return DeckStyle{
      SuitStyle::French, {"7", "8", "9", "10", "J", "Q", "K", "A"}, {22, 92, 60}, {96, 166, 120}};
}

DeckStyle GermanDeck() {
  return DeckStyle{
      SuitStyle::German, {"7", "8", "9", "10", "U", "O", "K", "A"}, {128, 28, 36}, {196, 86, 80}};
}

Canvas DrawCard(const DeckStyle& style, int index, int width, int height) {
  if (index <= 0 || index > 32) return DrawCardBack(style, width, height);
  // Shifting by one makes room for the back at 0. Index 13 gives suit 12 / 8 = 1 and rank 12 % 8 =
  // 4, the Bube of Herz.
  const int suit = (index - 1) / 8, rank = (index - 1) % 8;
  Canvas card(width, height, kWhite);
  const bool upright = height > width;
  const int shortSide = std::min(width, height), longSide = std::max(width, height);
  const int scale = shortSide >= 40 ? 2 : 1;
  const bool twoMarks = shortSide >= 70;  // the smallest cards show one mark only

  // corner marks
  const Canvas mark = IndexMark(style, suit, rank, upright, scale);
  const int margin = scale + 2;
  card.Draw(mark, margin, margin);
  // Placed by the mark's own size, so it mirrors the first one through the card's centre.
  if (twoMarks) card.Draw(mark.Rotated180(), width - margin - mark.width(), height - margin - mark.height());

  // the area for pips, aces and court panels
  Box area;
  // Upright cards give up a column on both sides even when only one mark is drawn, which keeps the
  // area centred. Row cards give up a strip at the top, and one at the bottom only if the second
  // mark is there.
  if (upright) {
    area = Box{margin + mark.width() + 3.0, margin + 2.0, width - margin - mark.width() - 3.0,
               height - margin - 2.0};
  } else {
    area = Box{margin + 1.0, margin + mark.height() + 2.0, width - margin - 1.0,
               height - (twoMarks ? margin + mark.height() + 2.0 : margin + 1.0)};
  }
  const double areaW = area.x1 - area.x0, areaH = area.y1 - area.y0;
  const double areaLong = upright ? areaH : areaW, areaShort = upright ? areaW : areaH;

  if (rank <= 3) {
    // rows of three (7, 8) or four (9, 10) pips along the long side, two rows and a middle line across
    const double pip = std::min(areaLong / (rank <= 1 ? 3.3 : 4.2), areaShort / 3.0);
    // Spans run between the centres of the outermost pips, so positions 0 and 1 keep a whole pip
    // inside the area. With a short side of 66 and pips of 22 the span is 44, and the centres lie
    // at 11, 33 and 55.
    const double spanLong = areaLong - pip, spanShort = areaShort - pip;
    for (const Point& p : PipLayout(rank)) {
      double x, y;
      if (upright) {
        x = area.x0 + pip / 2 + p.b * spanShort;
        y = area.y0 + pip / 2 + p.a * spanLong;
      } else {
        x = area.x0 + pip / 2 + p.a * spanLong;
        y = area.y0 + pip / 2 + p.b * spanShort;
      }
      // Only upright cards set the last argument, and only for pips past the middle; one at
      // exactly 0.5 is treated like the first half.
      DrawSuit(card, style.suits, suit, x, y, pip, upright && p.a > 0.5);
    }
  } else if (rank == 7) {
    const double size = std::min(areaShort * 0.95, areaLong * 0.7);
    DrawSuit(card, style.suits, suit, (area.x0 + area.x1) / 2, (area.y0 + area.y1) / 2, size);
  } else {
    const double inset = upright ? 1.0 : longSide * 0.06;
    Box panel = upright ? Box{area.x0 - 1, area.y0 + 2, area.x1 + 1, area.y1 - 2}
                        : Box{area.x0 + inset, area.y0, area.x1 - inset, area.y1};
    DrawCourtPanel(card, style, suit, rank, panel);
  }
  card.FrameRect(0, 0, width, height, kEdge);
  return card;
}

Canvas DrawCardBack(const DeckStyle& style, int width, int height) {
  Canvas back(width, height, kWhite);
  const double shortSide = std::min(width, height);
  const double margin = std::max(3.0, std::round(shortSide * 0.06));
  const Box inner{margin, margin, width - margin, height - margin};
  const double step = std::max(5.0, std::round(shortSide / 9));
  back.FillDistance(
      inner, [&](double x, double y) { return RoundRectDistance(x, y, inner, 2); },
      [&](double x, double y) {
        // a diagonal lattice with small dots in its cells
        const double u = std::fmod(x + y + 1000 * step, step), v = std::fmod(x - y + 1000 * step, step);
        // The smaller of u and step - u is the distance to the nearest lattice line, so both edges
        // of a cell count: with step 10, u = 9.5 is 0.5 away and takes the line colour.
        if (std::min(u, step - u) < 0.8 || std::min(v, step - v) < 0.8) return style.backLight;
        const double du = u - step / 2, dv = v - step / 2;
        if (du * du + dv * dv < 1.6) return Mix(style.back, style.backLight, 0.6);
        return style.back;
      });
  // medallion
  const double cx = width / 2.0, cy = height / 2.0;
  const double rx = (width - 2 * margin) * 0.28, ry = (height - 2 * margin) * 0.28;
  // Taking the smaller radius keeps the medallion round on either card shape.
  const double r = std::min(rx, ry);
  FillEllipse(back, cx, cy, r + 2, r + 2, kWhite);
  FillEllipse(back, cx, cy, r, r, style.back);
  std::vector<std::pair<double, double>> star;
  for (int i = 0; i < 16; ++i) {
    const double angle = i * 3.14159265358979 / 8;
    // Even corners lie far out and odd ones near the centre, so 16 corners make eight points. The
    // first is at the top, as angle 0 gives sine 0 and cosine 1.
    const double radius = (i % 2 ? 0.42 : 0.85) * r;
    star.emplace_back(cx + radius * std::sin(angle), cy - radius * std::cos(angle));
  }
  FillPolygon(back, star, style.backLight);
  FillCircle(back, cx, cy, r * 0.2, kWhite);
  back.FrameRect(0, 0, width, height, kEdge);
  return back;
}

Canvas DrawExtraTablePicture(int which, int width, int height) {
  Canvas picture(width, height, kFelt);
  picture.Shade(Box{0, 0, double(width), double(height)},
                [&](double x, double y) { return Scale(kFelt, 1.0 + 0.05 * HashNoise(int(x), int(y), 7)); });
  const DeckStyle style = FrenchDeck();
  // The card size depends on the height alone: a picture of 118 by 94 holds a card of 56 by 77 at
  // (31, 8).
  const int cw = static_cast<int>(height * 0.6), ch = static_cast<int>(height * 0.82);
  const int cx = (width - cw) / 2, cy = (height - ch) / 2;
  if (which == 0) {  // a covered deck: a few backs, each a little up and to the left
    const Canvas back = DrawCardBack(style, cw, ch);
    // Counts down so that the back furthest down and right is painted last and lies uncovered on
    // top.
    for (int i = 3; i >= 0; --i) picture.Draw(back, cx - i * 2 + 3, cy - i * 2 + 3);
  } else if (which == 1) {  // the Skat: two backs side by side, overlapping
    const Canvas back = DrawCardBack(style, cw, ch);
    // The second back starts 8 pixels before the first one ends: at width 118 the first covers 7
    // to 62 and the second begins at 55.
    picture.Draw(back, width / 2 - cw + 4, cy);
    picture.Draw(back, width / 2 - 4, cy + 2);
  } else {  // an empty place: a dashed outline on the felt
    const Rgb line{150, 200, 160};
    for (int x = cx; x < cx + cw; ++x)
      if ((x / 4) % 2 == 0) {
        picture.at(x, cy) = line;
        picture.at(x, cy + ch - 1) = line;
      }
    for (int y = cy; y < cy + ch; ++y)
      if ((y / 4) % 2 == 0) {
        picture.at(cx, y) = line;
        picture.at(cx + cw - 1, y) = line;
      }
  }
  return picture;
}

}  // namespace pictures
