/*
 * Paints the table pictures of a scene from its SceneStyle: the whole table, the table with
 * people, the small pose pictures and the small pictures of the piles. Colour functions give floor
 * and felt for a single point, ShapeOf gives the outlines, and the drawing functions combine them
 * on a Canvas. Mats, bodies and hands are placed by SeatPlaceOf, which keeps the full table and
 * the pose pictures aligned. Apart from the smoothed edges, shading moves in a few fixed steps.
 */
#include "tools/pictures/scenes.h"

#include <algorithm>
#include <cmath>

#include "tools/pictures/persons.h"

namespace pictures {

namespace {

// A value made into one of `steps` levels: shading in bands keeps long runs of one colour.
double Banded(double v, int steps) { return std::floor(std::clamp(v, 0.0, 0.999) * steps) / (steps - 1); }

// Per-element colours come from a hash of the element's number, never of the pixel.
double ElementShade(int a, int b, int seed) { return 0.5 + 0.5 * HashNoise(a, b, seed); }

// Returns the floor at one point, with its pattern measured in units of a sixteenth of the height
// but at least 8 pixels: 16.25 for a height of 260. Where a multiple of the period such as 1000 *
// unit is added, it keeps the value positive, because fmod returns negative results for negative
// input.
Rgb FloorColour(const SceneStyle& s, double x, double y, int height) {
  const double unit = std::max(8.0, height / 16.0);
  switch (s.floor) {
    case Floor::Planks: {
      const int row = static_cast<int>(std::floor(y / unit));
      const double along = x + HashNoise(row, 0, 3) * 200 + 1000 * unit;
      const int board = static_cast<int>(std::floor(along / (unit * 6)));
      if (std::fmod(y, unit) < 1.0 || std::fmod(along, unit * 6) < 1.0) return Scale(s.floorA, 0.6);
      // Three bands give the weights 0, 0.5 and 1, so a board has one of three colours, the same
      // over its whole length.
      return Mix(s.floorA, s.floorB, Banded(ElementShade(board, row, 5), 3));
    }
    case Floor::Tiles: {
      const double t = unit * 1.6;
      const double u = std::fmod(x, t), v = std::fmod(y, t);
      if (u < 1.2 || v < 1.2) return Scale(s.floorB, 0.72);
      const bool odd = (static_cast<int>(x / t) + static_cast<int>(y / t)) % 2;
      return odd ? s.floorA : s.floorB;
    }
    case Floor::Grass: {
      // a mown lawn: broad stripes, and a tuft here and there
      const double stripe = std::fmod(x + y * 0.3 + 1000 * unit, unit * 4);
      const Rgb base = stripe < unit * 2 ? s.floorA : s.floorB;
      const int cx = static_cast<int>(std::floor(x / unit)), cy = static_cast<int>(std::floor(y / unit));
      // The hash is taken per cell, so a tuft is drawn whole or not at all.
      if (HashNoise(cx, cy, 21) > 0.6) {
        const double tx = std::fmod(x, unit) - unit / 2, ty = std::fmod(y, unit) - unit / 2;
        if (std::abs(tx) < unit * 0.08 && ty > -unit * 0.3 && ty < unit * 0.1) return Scale(base, 0.72);
      }
      return base;
    }
    case Floor::Cobbles: {
      const double t = unit * 0.9;
      const int row = static_cast<int>(std::floor(y / t));
      const double shifted = x + (row % 2) * t / 2;
      const double u = std::fmod(shifted, t) - t / 2, v = std::fmod(y, t) - t / 2;
      // u and v count from the stone's middle, so this is the joint: 1.5 pixels on each side of
      // the stone.
      if (std::max(std::abs(u), std::abs(v)) > t / 2 - 1.5) return Scale(s.floorB, 0.62);
      const int stone = static_cast<int>(std::floor(shifted / t)) * 7 + row * 13;
      return Mix(s.floorA, s.floorB, Banded(ElementShade(stone, row, 31), 3));
    }
    case Floor::Carpet: {
      const double t = unit * 1.2;
      const double u = std::abs(std::fmod(x + 100 * t, t) - t / 2), v = std::abs(std::fmod(y + 100 * t, t) - t / 2);
      // The sum of both distances from the cell's middle is constant along a diamond, which makes
      // the figure.
      return u + v < t * 0.22 ? s.floorB : s.floorA;
    }
    case Floor::Sand: {
      // ripples the wind drew
      const double ripple = std::fmod(y + 6 * std::sin(x / (unit * 2.5)) + 1000 * unit, unit * 1.5);
      return ripple < unit * 0.25 ? s.floorB : s.floorA;
    }
    case Floor::Frame:
      return s.wood;
  }
  return s.floorA;
}

// Lights the cloth by the distance from its middle, scaled to the felt's half width and half
// height. The five bands give the factors 1.08, 1.04, 1.00, 0.96 and 0.92; in the corners the sum
// is 1.4 and is clamped to the darkest. A pattern then only multiplies the factor, so it keeps the
// cloth's hue.
Rgb FeltColour(const SceneStyle& s, double x, double y, const Box& felt) {
  const double cx = (felt.x0 + felt.x1) / 2, cy = (felt.y0 + felt.y1) / 2;
  const double nx = (x - cx) / ((felt.x1 - felt.x0) / 2), ny = (y - cy) / ((felt.y1 - felt.y0) / 2);
  // a lamp above the middle, in five rings of light
  double factor = 1.08 - 0.16 * Banded(nx * nx * 0.6 + ny * ny * 0.8, 5);
  const double step = std::max(18.0, (felt.y1 - felt.y0) / 9);
  if (s.pattern == FeltPattern::Lattice) {
    const double u = std::fmod(x - y + 1000 * step, step), v = std::fmod(x + y + 1000 * step, step);
    // Lines run where either diagonal coordinate is near a multiple of step; both sides are tested
    // because u and v wrap from step back to 0.
    if (std::min(u, step - u) < 0.9 || std::min(v, step - v) < 0.9) factor *= 1.1;
    const double du = u - step / 2, dv = v - step / 2;
    if (du * du + dv * dv < step * step * 0.012) factor *= 1.08;
  } else if (s.pattern == FeltPattern::Stripes) {
    if (std::fmod(x + 1000 * step, step * 2) < step) factor *= 1.06;
  }
  return Scale(s.felt, factor);
}

struct TableShape {
  Box table, felt;
  double radius, feltRadius, rim;
};

// At height 260 a room table with corner 0.2 has margin 11, radius 52, rim 13 and felt radius 39.
// A flat one has margin 0, radius 7.8 and rim 9, so the felt radius would be negative without the
// lower limit of 2.
TableShape ShapeOf(const SceneStyle& style, int width, int height) {
  const double w = width, h = height;
  const bool flat = style.floor == Floor::Frame;
  const double margin = flat ? 0 : std::round(h * 0.035) + 2;
  TableShape t;
  t.table = Box{margin, margin, w - margin, h - margin};
  t.radius = flat ? h * 0.03 : h * style.corner;
  t.rim = std::max(6.0, std::round(h * (flat ? 0.035 : 0.05)));
  t.felt = Box{t.table.x0 + t.rim, t.table.y0 + t.rim, t.table.x1 - t.rim, t.table.y1 - t.rim};
  t.feltRadius = std::max(2.0, t.radius - t.rim);
  return t;
}

}  // namespace

Canvas DrawTableBackground(const SceneStyle& style, int width, int height, int players) {
  Canvas canvas(width, height);
  const bool flat = style.floor == Floor::Frame;
  const Box all{0, 0, double(width), double(height)};
  const TableShape t = ShapeOf(style, width, height);
  // One pass: the floor with the table's shadow, the rim (a dark outer edge, the wood, a light lip towards
  // the felt) over it and the felt (with the rim's shadow) over that, each smoothed at its edge.
  const Box shadow{t.table.x0 + 3, t.table.y0 + 5, t.table.x1 + 3, t.table.y1 + 5};
  canvas.Shade(all, [&](double x, double y) {
    const double dt = RoundRectDistance(x, y, t.table, t.radius);
    const double df = RoundRectDistance(x, y, t.felt, t.feltRadius);
    // Distances are negative inside, so coverage is 1 from half a pixel within the edge, 0.5 on it
    // and 0 from half a pixel outside.
    const double onTable = std::clamp(0.5 - dt, 0.0, 1.0), onFelt = std::clamp(0.5 - df, 0.0, 1.0);
    Rgb c{};
    if (onTable < 1) {
      const Rgb floor = FloorColour(style, x, y, height);
      c = !flat && RoundRectDistance(x, y, shadow, t.radius) < 0 ? Scale(floor, 0.6) : floor;
    }
    if (onTable > 0 && onFelt < 1) {
      const double d = -dt;
      // Counted inwards from the table's edge: two dark pixels, darker wood to 45 percent of the
      // rim, plain wood, then a light lip in the last three pixels.
      const Rgb rim = d < 2 ? Scale(style.wood, 0.7)
                      : d > t.rim - 3 ? Scale(style.wood, 1.18)
                                      : Scale(style.wood, d < t.rim * 0.45 ? 0.92 : 1.0);
      c = onTable >= 1 ? rim : Mix(c, rim, onTable);
    }
    if (onFelt > 0) {
      const double d = -df;
      Rgb felt = FeltColour(style, x, y, t.felt);
      if (d < 2) {
        felt = Scale(felt, 0.78);  // the rim's shadow on the cloth
      } else if (d < 4) {
        felt = Scale(felt, 0.88);
      }
      c = onFelt >= 1 ? felt : Mix(c, felt, onFelt);
    }
    return c;
  });
  // Seat 2 gets a mat only with four players, the same rule by which DrawTableWithPersons seats
  // people; fewer than three players gives a bare table.
  if (players >= 3)
    for (int seat = 1; seat <= 3; ++seat)
      if (seat != 2 || players == 4) DrawCardMat(canvas, SeatPlaceOf(seat, width, height));
  return canvas;
}

// Works on a copy, so one background can serve several pictures. It should come from
// DrawTableBackground with the same number of players, as the mats are not drawn here. Hands come
// after the body so that they lie over it.
Canvas DrawTableWithPersons(const Canvas& background, int players, int backgroundDigit) {
  Canvas canvas = background;
  for (int seat = 1; seat <= 3; ++seat) {
    if (seat == 2 && players != 4) continue;
    const SeatPlace place = SeatPlaceOf(seat, canvas.width(), canvas.height());
    const PersonLook look = LookOf(seat, backgroundDigit);
    DrawPersonBody(canvas, place, look);
    DrawPersonHands(canvas, place, look, 7);
  }
  return canvas;
}

// Cuts the mat and hands out of the full table by shifting the seat, not by copying pixels. Width
// and height are therefore the whole table's, and the seat's position in the scene library is
// where the result's corner belongs.
Canvas DrawPosePicture(int seat, int width, int height, int backgroundDigit, int cards) {
  SeatPlace place = SeatPlaceOf(seat, width, height);
  const Box pose = place.pose;
  // the same mat and hands, drawn with the pose picture's corner at (0, 0)
  place.x -= pose.x0;
  place.y -= pose.y0;
  place.mat = Box{place.mat.x0 - pose.x0, place.mat.y0 - pose.y0, place.mat.x1 - pose.x0, place.mat.y1 - pose.y0};
  Canvas canvas(static_cast<int>(pose.x1 - pose.x0), static_cast<int>(pose.y1 - pose.y0));
  DrawCardMat(canvas, place);
  DrawPersonHands(canvas, place, LookOf(seat, backgroundDigit), cards);
  return canvas;
}

Canvas DrawSceneSmallPicture(const SceneStyle& style, int which, int width, int height) {
  Canvas canvas(width, height);
  const Box felt{-10, -10, width + 10.0, height + 10.0};
  // The felt box reaches 10 pixels beyond the picture on every side, which keeps the darkest ring
  // out of most of it.
  canvas.Shade(Box{0, 0, double(width), double(height)},
               [&](double x, double y) { return Scale(FeltColour(style, x, y, felt), 0.97); });
  if (which == 5) {  // the pad under the Skat: a darker cloth with a stitched seam
    const Box pad{1, 1, width - 1.0, height - 1.0};
    FillRoundRect(canvas, pad, height * 0.2, Scale(style.felt, 0.7));
    for (int x = 3; x < width - 3; x += 3) {
      canvas.Blend(x, 3, Scale(style.felt, 1.4), 0.8);
      canvas.Blend(x, height - 4, Scale(style.felt, 1.4), 0.8);
    }
    return canvas;
  }
  // a trick pile: a few face-down cards lying a little askew
  const double cw = width * 0.52, ch = height * 0.8;
  // Later cards cover earlier ones, each further right and one pixel higher. A higher number in
  // which moves the whole pile right by half a pixel.
  for (int i = 0; i < 3; ++i) {
    const double ox = width * 0.12 + i * width * 0.11 + (which - 1) * 0.5, oy = height * 0.08 + (2 - i) * 1.0;
    const Box card{ox, oy, ox + cw, oy + ch};
    FillRoundRect(canvas, Box{card.x0 + 1, card.y0 + 1, card.x1 + 1, card.y1 + 1}, 1.5, Scale(style.felt, 0.6));
    FillRoundRect(canvas, card, 1.5, Rgb{250, 250, 250});
    FillRoundRect(canvas, Box{card.x0 + 1.5, card.y0 + 1.5, card.x1 - 1.5, card.y1 - 1.5}, 1, Rgb{40, 60, 130});
  }
  return canvas;
}

}  // namespace pictures
