/*
 * Draws suit symbols by testing points against formulas instead of using stored pictures. DrawSuit
 * wraps the canvas, position and size in a Unit, which converts canvas points to coordinates from
 * -1 to 1 and fills wherever a predicate holds. French symbols are one fill with one predicate;
 * German ones are layered fills in several colours, where a later layer covers an earlier one, so
 * the order of the Fill calls is part of the drawing.
 */
#include "tools/pictures/suits.h"

#include <cmath>
#include <utility>
#include <vector>

namespace pictures {

namespace {

constexpr Rgb kFrenchRed{204, 18, 32};
constexpr Rgb kFrenchBlack{22, 22, 26};
constexpr Rgb kBellGold{236, 178, 36};
constexpr Rgb kBellRim{150, 100, 20};
constexpr Rgb kBellBand{196, 40, 28};
constexpr Rgb kGermanRed{208, 28, 40};
constexpr Rgb kGermanRedRim{128, 12, 20};
constexpr Rgb kLeafGreen{46, 140, 48};
constexpr Rgb kLeafDark{24, 84, 28};
constexpr Rgb kAcornNut{190, 140, 58};
constexpr Rgb kAcornCup{104, 70, 28};

// Drawing in the unit square of a symbol: u, v in [-1, 1], v downwards.
class Unit {
 public:
  // Keeps a reference to the canvas, so a Unit must not outlive it.
  Unit(Canvas& canvas, double cx, double cy, double size, bool upsideDown)
      : canvas_(canvas), cx_(cx), cy_(cy), half_(size / 2), flip_(upsideDown ? -1 : 1) {}

  template <typename F>
  void Fill(F inside, Rgb c) {
    canvas_.FillShape(
        Box{cx_ - half_, cy_ - half_, cx_ + half_, cy_ + half_},
        [&](double x, double y) {
          // The flip negates both axes, which is a half turn and not a mirror image. With cx_ 50
          // and size 20, x = 55 gives u = 0.5 upright and -0.5 upside down.
          const double u = flip_ * (x - cx_) / half_, v = flip_ * (y - cy_) / half_;
          return inside(u, v);
        },
        c);
  }

 private:
  Canvas& canvas_;
  double cx_, cy_, half_;
  int flip_;
};

bool InCircle(double u, double v, double cu, double cv, double r) {
  return (u - cu) * (u - cu) + (v - cv) * (v - cv) <= r * r;
}

bool InEllipse(double u, double v, double cu, double cv, double ru, double rv) {
  const double a = (u - cu) / ru, b = (v - cv) / rv;
  return a * a + b * b <= 1;
}

// The classic heart curve, y up, tip at (0, -1), lobes up to y = 1.2, x within +-1.14.
bool HeartCurve(double x, double y) {
  const double a = x * x + y * y - 1;
  return a * a * a - x * x * y * y * y <= 0;
}

// Maps the unit square onto the curve's extent: v = 1 gives y = -1, the tip, v = -1 gives y = 1.2,
// the top of the lobes, and u = 1 gives x = 1.14.
bool Heart(double u, double v) { return HeartCurve(u * 1.14, -v * 1.1 + 0.1); }

// Here v keeps its sign, so the heart stands on its head: the tip is at v = -1 and the lobes end
// near v = 0.44, leaving room for the stem.
bool SpadeBody(double u, double v) { return HeartCurve(u * 1.45, v * 1.528 + 0.528); }

bool Stem(double u, double v, double top, double halfBase) {
  if (v < top || v > 1) return false;
  // t runs from 0 at the top, where the width is zero, to 1 at the foot, where it reaches
  // halfBase; halfway down it is 0.35 of halfBase.
  const double t = (v - top) / (1 - top);
  // slightly concave flanks
  return std::abs(u) <= halfBase * t * t * 0.6 + halfBase * t * 0.4;
}

// The stem starts at 0.15, well inside the body, so no gap shows between them.
bool Spade(double u, double v) { return SpadeBody(u, v) || Stem(u, v, 0.15, 0.32); }

bool Club(double u, double v) {
  // The small fourth circle closes the hole between the three lobes and covers the start of the
  // stem.
  return InCircle(u, v, 0, -0.62, 0.36) || InCircle(u, v, -0.49, 0.02, 0.36) ||
         InCircle(u, v, 0.49, 0.02, 0.36) || InCircle(u, v, 0, -0.1, 0.22) || Stem(u, v, -0.05, 0.3);
}

bool Diamond(double u, double v) { return std::abs(u) / 0.74 + std::abs(v) <= 1; }

bool NearSegment(double u, double v, double au, double av, double bu, double bv, double halfWidth) {
  return SegmentDistance(u, v, au, av, bu, bv, halfWidth) <= 0;
}

void DrawBell(Unit& unit) {
  unit.Fill(
      [](double u, double v) { return InCircle(u, v, 0, -0.8, 0.17) && !InCircle(u, v, 0, -0.8, 0.08); },
      kBellRim);
  unit.Fill([](double u, double v) { return InCircle(u, v, 0, 0.1, 0.82); }, kBellRim);
  // The smaller gold disc leaves a rim 0.1 wide; the band below repeats its circle test so that it
  // doesn't run over that rim.
  unit.Fill([](double u, double v) { return InCircle(u, v, 0, 0.1, 0.72); }, kBellGold);
  unit.Fill([](double u, double v) { return InCircle(u, v, 0, 0.1, 0.72) && v > -0.16 && v < 0.02; },
            kBellBand);
  unit.Fill(
      [](double u, double v) {
        return InCircle(u, v, 0, 0.5, 0.14) || NearSegment(u, v, -0.4, 0.5, 0.4, 0.5, 0.05);
      },
      Rgb{70, 40, 10});
  unit.Fill([](double u, double v) { return InCircle(u, v, -0.28, -0.28, 0.1); }, Rgb{250, 226, 150});
}

// The German heart: rimmed and with a gleam like the bell, so that it is told from the French one.
void DrawGermanHeart(Unit& unit) {
  unit.Fill(Heart, kGermanRedRim);
  // Scaling the coordinates by 1.14 shrinks the heart to about 0.88 of its size, and the small
  // shift sets it within the rim: its tip lies near v = 0.89 instead of 1.
  unit.Fill([](double u, double v) { return Heart(u * 1.14, v * 1.14 - 0.02); }, kGermanRed);
  unit.Fill([](double u, double v) { return InCircle(u, v, -0.42, -0.36, 0.13); }, Rgb{248, 160, 160});
}

void DrawLeaf(Unit& unit) {
  // The stalk comes first so that the blade covers its upper end.
  unit.Fill([](double u, double v) { return NearSegment(u, v, 0, 0.2, 0.06, 0.98, 0.07); }, kLeafDark);
  unit.Fill([](double u, double v) { return SpadeBody(u * 0.92, v * 1.05 + 0.05); }, kLeafGreen);
  unit.Fill([](double u, double v) { return NearSegment(u, v, 0, -0.78, 0, 0.45, 0.035); }, kLeafDark);
  for (int side : {-1, 1})
    for (double at : {-0.35, 0.0, 0.3})
      unit.Fill([&](double u, double v) { return NearSegment(u, v, 0, at, side * 0.38, at - 0.22, 0.028); },
                kLeafDark);
}

void DrawAcorn(Unit& unit) {
  unit.Fill([](double u, double v) { return NearSegment(u, v, 0, -0.45, 0.1, -0.96, 0.08); }, kAcornCup);
  unit.Fill(
      [](double u, double v) { return InEllipse(u, v, 0, 0.3, 0.5, 0.64) || InCircle(u, v, 0, 0.94, 0.07); },
      kAcornNut);
  unit.Fill([](double u, double v) { return InEllipse(u, v, -0.2, 0.3, 0.1, 0.32); }, Rgb{222, 184, 110});
  // Painted after the nut to hide its top; the limit on v cuts the ellipse to a straight lower
  // edge.
  unit.Fill([](double u, double v) { return InEllipse(u, v, 0, -0.22, 0.64, 0.4) && v < 0.04; }, kAcornCup);
  unit.Fill(
      [](double u, double v) {
        if (!InEllipse(u, v, 0, -0.22, 0.56, 0.32) || v > 0.0) return false;
        // Repeats a dot every 0.2 across and 0.16 down, with one centred at (0.1, -0.16). Adding 2
        // keeps the fmod operands positive, as a negative one would give a negative remainder and
        // break the grid left of and above the centre.
        const double gu = std::fmod(u + 2.0, 0.2) - 0.1, gv = std::fmod(v + 2.0, 0.16) - 0.08;
        return gu * gu + gv * gv < 0.0022;
      },
      Rgb{70, 46, 16});
}

}  // namespace

// Gives one representative colour per suit. DrawSuit uses it for the French symbols, while the
// German drawings choose their own layers, so changing a case below doesn't recolour them.
Rgb SuitColour(SuitStyle style, int suit) {
  if (style == SuitStyle::French) return suit == 0 || suit == 1 ? kFrenchRed : kFrenchBlack;
  switch (suit) {
    case 0:
      return kBellRim;
    case 1:
      return kGermanRed;
    case 2:
      return kLeafDark;
    default:
      return kAcornCup;
  }
}

void DrawSuit(Canvas& canvas, SuitStyle style, int suit, double cx, double cy, double size, bool upsideDown) {
  Unit unit(canvas, cx, cy, size, upsideDown);
  if (style == SuitStyle::French) {
    const Rgb c = SuitColour(style, suit);
    switch (suit) {
      case 0:
        unit.Fill(Diamond, c);
        break;
      case 1:
        unit.Fill(Heart, c);
        break;
      case 2:
        unit.Fill(Spade, c);
        break;
      // Suits outside 0 to 2 end here or in the acorn case, matching the fallbacks in SuitColour.
      default:
        unit.Fill(Club, c);
        break;
    }
    return;
  }
  switch (suit) {
    case 0:
      DrawBell(unit);
      break;
    case 1:
      DrawGermanHeart(unit);
      break;
    case 2:
      DrawLeaf(unit);
      break;
    default:
      DrawAcorn(unit);
      break;
  }
}

}  // namespace pictures
