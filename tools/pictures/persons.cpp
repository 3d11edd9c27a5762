#include "tools/pictures/persons.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "tools/pictures/scene_catalog.h"

namespace pictures {

namespace {

constexpr double kTurn = 3.14159265358979;
constexpr Rgb kMatLeather{62, 50, 42};
constexpr Rgb kMatSeam{120, 100, 78};
constexpr Rgb kBackRed{150, 30, 40};
constexpr Rgb kBackLight{214, 150, 150};
constexpr Rgb kPersonOutline{48, 36, 30};
constexpr Rgb kBoneWhite{232, 226, 208};

// The regulars: what stays with them from room to room.
struct Regular {
  Rgb skin, hair;
  bool woman;
};
constexpr Regular kRegulars[4] = {
    {{232, 184, 150}, {90, 70, 60}, false},    // the human (the films show the hands)
    {{240, 196, 164}, {214, 170, 80}, true},   // seat 1: blonde
    {{206, 150, 112}, {60, 36, 26}, true},     // seat 2: dark hair
    {{226, 176, 140}, {150, 150, 156}, false}  // seat 3: grey hair
};

// Their clothes in each room (by the background's place: learning, leisure, lounge, adventure, club,
// death), with the trim of collar and cuffs.
struct Clothes {
  Rgb clothes, trim;
};
constexpr Clothes kClothes[6][4] = {
    {{{90, 90, 96}, {230, 230, 230}}, {{128, 96, 70}, {220, 210, 180}}, {{30, 50, 110}, {240, 240, 240}},
     {{70, 80, 60}, {236, 232, 220}}},
    {{{60, 130, 180}, {250, 250, 250}}, {{230, 120, 60}, {250, 230, 200}}, {{240, 200, 60}, {255, 255, 255}},
     {{120, 170, 200}, {250, 250, 250}}},
    {{{60, 60, 90}, {200, 200, 220}}, {{120, 40, 120}, {220, 190, 230}}, {{40, 110, 110}, {200, 230, 230}},
     {{80, 60, 50}, {210, 190, 170}}},
    {{{150, 130, 80}, {230, 220, 180}}, {{110, 120, 60}, {220, 220, 180}}, {{160, 80, 40}, {240, 220, 190}},
     {{120, 100, 70}, {236, 226, 200}}},
    {{{30, 30, 40}, {245, 245, 245}}, {{120, 20, 40}, {245, 235, 235}}, {{20, 40, 90}, {245, 245, 250}},
     {{34, 34, 38}, {250, 250, 250}}},
    {{{50, 50, 56}, {170, 170, 176}}, {{40, 40, 44}, {120, 120, 126}}, {{20, 18, 22}, {40, 38, 44}},
     {{46, 46, 50}, {180, 180, 186}}},
};

// Turns the point (u, w) of a seat's own frame (u into the table, w to its left as seen from the seat)
// into the picture.
struct Frame {
  double x, y, dx, dy, s;
  std::pair<double, double> At(double u, double w) const { return {x + s * (u * dx - w * dy), y + s * (u * dy + w * dx)}; }
};

Frame FrameOf(const SeatPlace& p) { return Frame{p.x, p.y, p.dx, p.dy, p.scale}; }

}  // namespace

PersonLook LookOf(int seat, int backgroundDigit) {
  seat = std::clamp(seat, 0, 3);
  const int place = std::max(0, BackgroundPlace(backgroundDigit));
  const Regular& r = kRegulars[seat];
  const Clothes& c = kClothes[place][seat];
  PersonLook look{r.skin, r.hair, c.clothes, c.trim, r.woman, false};
  if (place == 0 && seat == 1) {  // the teacher: grey hair in a bun, a tweed jacket
    look.hair = {170, 170, 176};
    look.skin = {236, 200, 176};
  } else if (place == 0 && seat == 2) {  // the pupil: red hair
    look.hair = {196, 84, 40};
    look.skin = {246, 214, 190};
  } else if (place == 5 && seat == 2) {  // Death
    look = PersonLook{kBoneWhite, {14, 12, 16}, {16, 14, 18}, {36, 34, 40}, false, true};
  }
  return look;
}

SeatPlace SeatPlaceOf(int seat, int width, int height) {
  // The larger tables are the 640 table scaled, with the room they have to spare above and below it.
  const double s = std::min(width / 636.0, height / 260.0);
  const double spare = std::max(0.0, (height - 260 * s) / 2);
  SeatPlace p{};
  if (seat == 1) {
    p = SeatPlace{0, height * 0.5, 1, 0, s, {}, {}};
  } else if (seat == 2) {
    p = SeatPlace{width * 0.45, spare, 0, 1, s, {}, {}};
  } else if (seat == 3) {
    p = SeatPlace{static_cast<double>(width), height * 0.5, -1, 0, s, {}, {}};
  } else {  // the human, at the bottom edge
    p = SeatPlace{width * 0.5, height - spare, 0, -1, s, {}, {}};
  }
  // The mat: from 52 to 112 into the table, 62 wide (in the 640 table's pixels).
  const Frame f = FrameOf(p);
  const auto a = f.At(52, -31), b = f.At(112, 31);
  p.mat = Box{std::min(a.first, b.first), std::min(a.second, b.second), std::max(a.first, b.first),
              std::max(a.second, b.second)};
  const double inset = std::max(3.0, 3 * s);
  p.pose = Box{std::round(p.mat.x0 + inset), std::round(p.mat.y0 + inset), std::round(p.mat.x1 - inset),
               std::round(p.mat.y1 - inset)};
  return p;
}

void DrawSleeve(Canvas& c, double ax, double ay, double bx, double by, double width, const PersonLook& look) {
  DrawLine(c, ax, ay, bx, by, width + 2, kPersonOutline);
  DrawLine(c, ax, ay, bx, by, width, look.clothes);
  // the cuff at the wrist's end
  const double len = std::hypot(bx - ax, by - ay);
  if (len <= 0) return;
  const double t = std::max(0.0, 1 - width * 0.5 / len);
  DrawLine(c, ax + (bx - ax) * t, ay + (by - ay) * t, bx, by, width, look.trim);
}

void DrawHand(Canvas& c, double x, double y, double size, double angle, const PersonLook& look) {
  const double ux = std::cos(angle), uy = std::sin(angle);
  const Rgb skin = look.death ? kBoneWhite : look.skin;
  const Rgb outline = look.death ? Rgb{90, 86, 80} : kPersonOutline;
  const double finger = size * (look.death ? 0.16 : 0.22);
  // four fingers fanning out forwards, the thumb to the side
  for (int k = 0; k < 4; ++k) {
    const double a = angle + (k - 1.5) * 0.22;
    const double ex = x + std::cos(a) * size * 0.95, ey = y + std::sin(a) * size * 0.95;
    DrawLine(c, x, y, ex, ey, finger + 1.4, outline);
  }
  DrawLine(c, x, y, x - uy * size * 0.7 + ux * size * 0.2, y + ux * size * 0.7 + uy * size * 0.2, finger + 1.4, outline);
  FillCircle(c, x - ux * size * 0.1, y - uy * size * 0.1, size * 0.48 + 0.8, outline);
  for (int k = 0; k < 4; ++k) {
    const double a = angle + (k - 1.5) * 0.22;
    DrawLine(c, x, y, x + std::cos(a) * size * 0.95, y + std::sin(a) * size * 0.95, finger, skin);
  }
  DrawLine(c, x, y, x - uy * size * 0.7 + ux * size * 0.2, y + ux * size * 0.7 + uy * size * 0.2, finger, skin);
  FillCircle(c, x - ux * size * 0.1, y - uy * size * 0.1, size * (look.death ? 0.36 : 0.48), skin);
}

void DrawCardBackAt(Canvas& c, double cx, double cy, double w, double h, double angle) {
  const double ux = std::cos(angle), uy = std::sin(angle);
  // a turned rectangle by its distance: the point turned back into the card's own axes
  auto card = [&](double hw, double hh, Rgb colour) {
    const double reach = std::hypot(hw, hh) + 1;
    c.FillDistance(
        Box{cx - reach, cy - reach, cx + reach, cy + reach},
        [&](double x, double y) {
          const double a = (x - cx) * ux + (y - cy) * uy, b = -(x - cx) * uy + (y - cy) * ux;
          return std::max(std::abs(a) - hw, std::abs(b) - hh);
        },
        colour);
  };
  card(w / 2 + 0.6, h / 2 + 0.6, Rgb{60, 60, 66});
  card(w / 2, h / 2, kWhite);
  card(w / 2 - std::max(1.0, w * 0.12), h / 2 - std::max(1.0, w * 0.12), kBackRed);
  if (w > 8) card(w * 0.12, h * 0.12, kBackLight);
}

void DrawHeadFromAbove(Canvas& c, double cx, double cy, double r, double dx, double dy, const PersonLook& look) {
  FillCircle(c, cx, cy, r + 1.2, kPersonOutline);
  if (look.death) {  // the hood, open towards the table, and the skull in its shadow
    FillCircle(c, cx, cy, r, look.clothes);
    FillCircle(c, cx + dx * r * 0.35, cy + dy * r * 0.35, r * 0.55, Rgb{40, 38, 44});
    const double sx = cx + dx * r * 0.45, sy = cy + dy * r * 0.45;
    FillCircle(c, sx, sy, r * 0.4, kBoneWhite);
    // the skull's eye sockets, side by side across the way it looks
    for (const double side : {-1.0, 1.0})
      FillCircle(c, sx + dx * r * 0.1 - dy * side * r * 0.16, sy + dy * r * 0.1 + dx * side * r * 0.16, r * 0.1,
                 Rgb{30, 28, 34});
    return;
  }
  // the face's front shows at the side towards the table, the hair covers the rest
  FillCircle(c, cx, cy, r, look.skin);
  FillCircle(c, cx - dx * r * 0.22, cy - dy * r * 0.22, r * 0.88, look.hair);
  // the nose's tip
  FillCircle(c, cx + dx * r * 0.92, cy + dy * r * 0.92, r * 0.16, look.skin);
  if (look.woman) {  // a bun at the back of the head
    FillCircle(c, cx - dx * r * 0.9, cy - dy * r * 0.9, r * 0.42 + 1, kPersonOutline);
    FillCircle(c, cx - dx * r * 0.9, cy - dy * r * 0.9, r * 0.42, look.hair);
  } else {  // a parting
    DrawLine(c, cx - dx * r * 0.7 - dy * r * 0.3, cy - dy * r * 0.7 + dx * r * 0.3, cx + dx * r * 0.3 - dy * r * 0.3,
             cy + dy * r * 0.3 + dx * r * 0.3, std::max(1.0, r * 0.08), Scale(look.hair, 0.7));
  }
}

void DrawPersonBody(Canvas& c, const SeatPlace& place, const PersonLook& look) {
  const Frame f = FrameOf(place);
  const double s = place.scale;
  // the shoulders: a rounded band across the seat's edge, the collar in the middle
  const auto sc = f.At(20, 0);
  const bool across = std::abs(place.dx) > 0.5;  // a seat at the left or right edge
  const double rx = across ? 17 * s : 40 * s, ry = across ? 40 * s : 17 * s;
  FillEllipse(c, sc.first, sc.second, rx + 1.5, ry + 1.5, kPersonOutline);
  FillEllipse(c, sc.first, sc.second, rx, ry, look.clothes);
  const auto collar = f.At(27, 0);
  FillEllipse(c, collar.first, collar.second, (across ? 7 : 11) * s, (across ? 11 : 7) * s, look.trim);
  // the upper arms from the shoulders to the elbows at the mat's near edge, the forearms onto the mat
  // (the sleeves end at the mat's edge: on the mat the hands are the same in every room)
  for (const double side : {-1.0, 1.0}) {
    const auto shoulder = f.At(22, side * 32), elbow = f.At(40, side * 28), cuff = f.At(47, side * 21);
    DrawLine(c, shoulder.first, shoulder.second, elbow.first, elbow.second, 15 * s, kPersonOutline);
    DrawLine(c, shoulder.first, shoulder.second, elbow.first, elbow.second, 13 * s, look.clothes);
    DrawSleeve(c, elbow.first, elbow.second, cuff.first, cuff.second, 11 * s, look);
  }
  const auto head = f.At(15, 0);
  DrawHeadFromAbove(c, head.first, head.second, 18 * s, place.dx, place.dy, look);
}

void DrawCardMat(Canvas& c, const SeatPlace& place) {
  const Box& m = place.mat;
  FillRoundRect(c, Box{m.x0 + 2 * place.scale, m.y0 + 2 * place.scale, m.x1 + 2 * place.scale, m.y1 + 2 * place.scale},
                3 * place.scale, Rgb{20, 20, 20});
  FillRoundRect(c, m, 3 * place.scale, kMatLeather);
  // the seam runs outside the part the pose pictures cover (rounded alike wherever the mat is drawn)
  const double in = 1.5 * place.scale;
  auto at = [](double v) { return static_cast<int>(std::floor(v + 0.5)); };
  c.FrameRect(at(m.x0 + in), at(m.y0 + in), at(m.x1 - in), at(m.y1 - in), kMatSeam);
}

std::pair<double, double> SeatPointAt(const SeatPlace& place, double u, double w) { return FrameOf(place).At(u, w); }

SeatPlace Shifted(SeatPlace p, double dx, double dy) {
  p.x += dx;
  p.y += dy;
  p.mat = Box{p.mat.x0 + dx, p.mat.y0 + dy, p.mat.x1 + dx, p.mat.y1 + dy};
  p.pose = Box{p.pose.x0 + dx, p.pose.y0 + dy, p.pose.x1 + dx, p.pose.y1 + dy};
  return p;
}

Box PersonBox(const SeatPlace& place) {
  const Frame f = FrameOf(place);
  const auto a = f.At(-4, -46), b = f.At(116, 46);
  return Box{std::min(a.first, b.first), std::min(a.second, b.second), std::max(a.first, b.first),
             std::max(a.second, b.second)};
}

void DrawPersonHands(Canvas& c, const SeatPlace& place, const PersonLook& look, int cards, bool rightHand) {
  const Frame f = FrameOf(place);
  const double s = place.scale;
  const double angle = std::atan2(place.dy, place.dx);
  // the cards fan out from the hands towards the table, as the person holds them
  const int shown = std::clamp(cards, 0, 9);
  const auto pivot = f.At(68, 0);
  for (int k = 0; k < shown; ++k) {
    const double spread = shown > 1 ? (k - (shown - 1) / 2.0) * (shown > 4 ? 0.17 : 0.26) : 0.0;
    const double a = angle + spread;
    const double along = 20 * s;
    DrawCardBackAt(c, pivot.first + std::cos(a) * along, pivot.second + std::sin(a) * along, 16 * s, 24 * s,
                   a + kTurn / 2);
  }
  // the left hand holds the fan, the right one rests beside it (or both rest on an empty mat); the
  // wrists come from the sleeves at the mat's edge
  const auto left = f.At(66, 12), right = f.At(shown > 0 ? 72 : 66, shown > 0 ? -19 : -12);
  const Rgb skin = look.death ? kBoneWhite : look.skin;
  for (const auto& [hand, side] : {std::pair{left, 1.0}, std::pair{right, -1.0}}) {
    if (side < 0 && !rightHand) continue;
    const auto wrist = f.At(48, side * 20);
    DrawLine(c, wrist.first, wrist.second, hand.first, hand.second, (look.death ? 4.5 : 7.5) * s + 1.4, kPersonOutline);
    DrawLine(c, wrist.first, wrist.second, hand.first, hand.second, (look.death ? 4.5 : 7.5) * s, skin);
  }
  DrawHand(c, left.first, left.second, 11 * s, angle - 0.25, look);
  if (rightHand) DrawHand(c, right.first, right.second, 11 * s, angle + 0.3, look);
}

}  // namespace pictures
