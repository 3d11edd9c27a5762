/*
 * Draws shapes onto a grid of RGB pixels and supplies the distances and noise that pictures are
 * built from. A shape fill first clips its box to the canvas, then works out for each pixel how
 * much of it the shape covers, and passes that share to Blend. Blend mixes the colour in and
 * records the coverage if the canvas tracks it. Round shapes and lines get their share from a
 * signed distance, polygons from counted sample points. Later drawing lies over earlier drawing,
 * so the order of calls shapes the picture.
 */
#include "tools/pictures/canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pictures {

namespace {

// Rounded half away from zero, as lround does, without its cost.
std::uint8_t Clamp8(double v) {
  // Written as a negation so that NaN ends here too; it fails every comparison, and converting it
  // to an int would be undefined.
  if (!(v > 0)) return 0;
  if (v >= 255) return 255;
  return static_cast<std::uint8_t>(static_cast<int>(v + 0.5));
}

// The integer pixel range that a box touches, clipped to the canvas.
void PixelRange(const Box& box, int width, int height, int& x0, int& y0, int& x1, int& y1) {
  // Rounds outwards: a box from 2.3 to 5.1 gives columns 2 to 5, with x1 = 6 as the exclusive end.
  // A box off the canvas gives a start at or past the end, and the callers' loops do not run.
  x0 = std::max(0, static_cast<int>(std::floor(box.x0)));
  y0 = std::max(0, static_cast<int>(std::floor(box.y0)));
  x1 = std::min(width, static_cast<int>(std::ceil(box.x1)));
  y1 = std::min(height, static_cast<int>(std::ceil(box.y1)));
}

}  // namespace

// `t` is not limited here; outside 0 to 1 the channels run on past the two colours until Clamp8
// stops them at 0 or 255.
Rgb Mix(Rgb a, Rgb b, double t) {
  return {Clamp8(a.r + (b.r - a.r) * t), Clamp8(a.g + (b.g - a.g) * t), Clamp8(a.b + (b.b - a.b) * t)};
}

Rgb Scale(Rgb c, double factor) {
  if (factor <= 1.0) return {Clamp8(c.r * factor), Clamp8(c.g * factor), Clamp8(c.b * factor)};
  // A factor of 1.5 goes halfway to white, so a channel of 100 becomes 178. From 2 upwards the
  // result is white.
  const double t = factor - 1.0;  // towards white
  return Mix(c, Rgb{255, 255, 255}, std::min(1.0, t));
}

Canvas::Canvas(int width, int height, Rgb fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

// Ignores pixels off the canvas, so shape code may pass any position. An alpha of 1 or more
// replaces the colour. Coverage adds up over what is still open: two blends of 0.5 give 0.75.
void Canvas::Blend(int x, int y, Rgb c, double alpha) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || alpha <= 0) return;
  Rgb& p = at(x, y);
  p = alpha >= 1 ? c : Mix(p, c, alpha);
  Cover(x, y, static_cast<float>(std::min(alpha, 1.0)));
}

void Canvas::FillRect(int x0, int y0, int x1, int y1, Rgb c) {
  for (int y = std::max(0, y0); y < std::min(height_, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(width_, x1); ++x) {
      at(x, y) = c;
      Cover(x, y, 1.0f);
    }
}

// The four bars lie inside the rectangle. They overlap at the corners, which does not show because
// FillRect paints opaquely.
void Canvas::FrameRect(int x0, int y0, int x1, int y1, Rgb c, int thickness) {
  FillRect(x0, y0, x1, y0 + thickness, c);
  FillRect(x0, y1 - thickness, x1, y1, c);
  FillRect(x0, y0, x0 + thickness, y1, c);
  FillRect(x1 - thickness, y0, x1, y1, c);
}

void Canvas::Shade(const Box& box, const Paint& paint) {
  int x0, y0, x1, y1;
  PixelRange(box, width_, height_, x0, y0, x1, y1);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      // No edge smoothing: a pixel that the box merely touches is painted whole.
      at(x, y) = paint(x + 0.5, y + 0.5);
      Cover(x, y, 1.0f);
    }
}

void Canvas::FillShape(const Box& box, const Inside& inside, Rgb c) {
  FillShape(box, inside, [c](double, double) { return c; });
}

void Canvas::FillShape(const Box& box, const Inside& inside, const Paint& paint) {
  int x0, y0, x1, y1;
  PixelRange(box, width_, height_, x0, y0, x1, y1);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      // The samples sit at 0.125, 0.375, 0.625 and 0.875 in both directions. Eight hits of sixteen
      // blend the paint at 0.5; without a hit the paint is not called.
      int hits = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx)
          if (inside(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4)) ++hits;
      if (hits) Blend(x, y, paint(x + 0.5, y + 0.5), hits / 16.0);
    }
}

void Canvas::FillDistance(const Box& box, const Distance& distance, Rgb c) {
  FillDistance(box, distance, [c](double, double) { return c; });
}

void Canvas::FillDistance(const Box& box, const Distance& distance, const Paint& paint) {
  int x0, y0, x1, y1;
  // The smoothed edge reaches half a pixel beyond the shape, so the box is widened; a tight box
  // would cut that edge off.
  PixelRange(Box{box.x0 - 1, box.y0 - 1, box.x1 + 1, box.y1 + 1}, width_, height_, x0, y0, x1, y1);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const double d = distance(x + 0.5, y + 0.5);
      // Turns distance into coverage across one pixel: 0.5 inside gives 1, on the edge 0.5, and
      // 0.5 outside gives 0.
      const double cover = std::clamp(0.5 - d, 0.0, 1.0);
      if (cover > 0) Blend(x, y, paint(x + 0.5, y + 0.5), cover);
    }
}

void Canvas::Draw(const Canvas& other, int x, int y) {
  for (int j = 0; j < other.height(); ++j)
    for (int i = 0; i < other.width(); ++i) {
      const int tx = x + i, ty = y + j;
      if (tx >= 0 && ty >= 0 && tx < width_ && ty < height_) {
        // Copies opaquely, whatever coverage the other canvas recorded for the pixel.
        at(tx, ty) = other.at(i, j);
        Cover(tx, ty, 1.0f);
      }
    }
}

Canvas Canvas::Rotated180() const {
  // The new canvas does not track coverage, so its CoverageAt gives 1 everywhere.
  Canvas out(width_, height_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) out.at(width_ - 1 - x, height_ - 1 - y) = at(x, y);
  return out;
}

double RoundRectDistance(double x, double y, const Box& box, double radius) {
  const double cx = (box.x0 + box.x1) / 2, cy = (box.y0 + box.y1) / 2;
  // Half the size of the box shrunk by the radius; the rounded shape is all points within the
  // radius of this inner box. For a box from 0 to 10 with radius 2 it is 3, and the point (10, 5)
  // gets 2 - 2 = 0, on the edge.
  const double hx = (box.x1 - box.x0) / 2 - radius, hy = (box.y1 - box.y0) / 2 - radius;
  const double qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
  const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
  const double outside = std::sqrt(ox * ox + oy * oy);
  // The middle term counts inside the inner box, where `outside` is 0, and makes the distance fall
  // further towards the centre.
  return outside + std::min(std::max(qx, qy), 0.0) - radius;
}

double CircleDistance(double x, double y, double cx, double cy, double radius) {
  return std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) - radius;
}

double EllipseDistance(double x, double y, double cx, double cy, double rx, double ry) {
  // Scaled circle distance, corrected by the local stretch: exact enough for one-pixel smoothing.
  const double nx = (x - cx) / rx, ny = (y - cy) / ry;
  const double k = std::sqrt(nx * nx + ny * ny);
  // At the centre the gradient below would be 0 / 0, so the shorter radius is returned directly.
  if (k == 0) return -std::min(rx, ry);
  const double gx = nx / rx, gy = ny / ry;
  const double gradient = std::sqrt(gx * gx + gy * gy) / k;
  // `k` is 1 on the edge, and dividing by the gradient turns the rest into pixels. With rx = 10, a
  // point 12 to the right of the centre has k = 1.2 and gradient 0.1, giving 2.
  return (k - 1) / gradient;
}

double SegmentDistance(double x, double y, double ax, double ay, double bx, double by, double halfWidth) {
  const double dx = bx - ax, dy = by - ay;
  const double len2 = dx * dx + dy * dy;
  // Clamping the position to the segment gives the line round ends. A segment of length zero uses
  // t = 0 and becomes a dot.
  const double t = len2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / len2, 0.0, 1.0) : 0.0;
  const double ex = x - (ax + t * dx), ey = y - (ay + t * dy);
  return std::sqrt(ex * ex + ey * ey) - halfWidth;
}

void FillRoundRect(Canvas& canvas, const Box& box, double radius, Rgb c) {
  canvas.FillDistance(
      box, [&](double x, double y) { return RoundRectDistance(x, y, box, radius); }, c);
}

void FillCircle(Canvas& canvas, double cx, double cy, double radius, Rgb c) {
  canvas.FillDistance(
      Box{cx - radius, cy - radius, cx + radius, cy + radius},
      [&](double x, double y) { return CircleDistance(x, y, cx, cy, radius); }, c);
}

void FillEllipse(Canvas& canvas, double cx, double cy, double rx, double ry, Rgb c) {
  canvas.FillDistance(
      Box{cx - rx, cy - ry, cx + rx, cy + ry},
      [&](double x, double y) { return EllipseDistance(x, y, cx, cy, rx, ry); }, c);
}

void DrawLine(Canvas& canvas, double ax, double ay, double bx, double by, double width, Rgb c) {
  // Row by row only the stretch that the line can reach: the part of the segment within the line's
  // reach of the row, widened by that reach.
  const double h = width / 2, reach = h + 1.5;
  const int y0 = std::max(0, static_cast<int>(std::floor(std::min(ay, by) - reach)));
  const int y1 = std::min(canvas.height(), static_cast<int>(std::ceil(std::max(ay, by) + reach)));
  const double dx = bx - ax, dy = by - ay;
  for (int y = y0; y < y1; ++y) {
    const double yc = y + 0.5;
    double t0 = 0, t1 = 1;
    // A nearly level line would divide by almost zero, so it keeps its whole length and rows out
    // of its reach are skipped below.
    if (std::abs(dy) > 1e-9) {
      t0 = (yc - reach - ay) / dy;
      t1 = (yc + reach - ay) / dy;
      // A line drawn upwards gives the two limits in reverse order, which would make the test
      // below skip its rows.
      if (t0 > t1) std::swap(t0, t1);
      t0 = std::max(t0, 0.0);
      t1 = std::min(t1, 1.0);
      if (t0 > t1) continue;
    } else if (std::abs(yc - ay) > reach) {
      continue;
    }
    // For a line from (0, 0) to (10, 10) of width 1 the reach is 2; row 5 gets t from 0.35 to
    // 0.75, so x from 3.5 to 7.5, and widened columns 1 to 9.
    const double xa = ax + t0 * dx, xb = ax + t1 * dx;
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min(xa, xb) - reach)));
    const int x1 = std::min(canvas.width(), static_cast<int>(std::ceil(std::max(xa, xb) + reach)));
    for (int x = x0; x < x1; ++x) {
      const double cover = std::clamp(0.5 - SegmentDistance(x + 0.5, yc, ax, ay, bx, by, h), 0.0, 1.0);
      if (cover > 0) canvas.Blend(x, y, c, cover);
    }
  }
}

bool InsidePolygon(const std::vector<std::pair<double, double>>& points, double x, double y) {
  bool inside = false;
  for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const auto [xi, yi] = points[i];
    const auto [xj, yj] = points[j];
    // Counts the edges crossed to the right of the point; an odd number means inside. The first
    // test is false for level edges, so the division is never by zero, and it counts a corner
    // shared by two edges consistently.
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

void FillPolygon(Canvas& canvas, const std::vector<std::pair<double, double>>& points, Rgb c) {
  // Starts inside out so that the first point sets all four sides. Without points it stays that
  // way, and nothing is drawn.
  Box box{1e9, 1e9, -1e9, -1e9};
  for (const auto& [x, y] : points) {
    box.x0 = std::min(box.x0, x);
    box.y0 = std::min(box.y0, y);
    box.x1 = std::max(box.x1, x);
    box.y1 = std::max(box.y1, y);
  }
  canvas.FillShape(
      box, [&](double x, double y) { return InsidePolygon(points, x, y); }, c);
}

double HashNoise(int x, int y, int seed) {
  // Unsigned arithmetic wraps by definition, also for negative coordinates, so the same position
  // and seed give the same value on each run.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // The low 16 bits, 0 to 65535, are spread over -1 to 1.
  return (h & 0xffff) / 32767.5 - 1.0;
}

double SmoothNoise(double x, double y, double cell, int seed) {
  const double fx = x / cell, fy = y / cell;
  // Floor rather than truncation keeps the position within the cell at 0 or more for negative
  // coordinates as well, so the pattern runs on across zero.
  const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
  const double tx = fx - ix, ty = fy - iy;
  // Eases the position so that the slope is 0 at the cell borders and no grid lines show: 0.25
  // becomes about 0.156, while 0.5 stays.
  const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
  const double a = HashNoise(ix, iy, seed), b = HashNoise(ix + 1, iy, seed);
  const double c = HashNoise(ix, iy + 1, seed), d = HashNoise(ix + 1, iy + 1, seed);
  return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

}  // namespace pictures
