// A true-colour drawing surface for the picture generator, with smooth (supersampled) shape filling.
// Coordinates are pixels; (0, 0) is the top-left corner and pixel (x, y) covers [x, x+1) x [y, y+1).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace pictures {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Colours that several pictures share: white, the tables' felt, and the dark ink of the club and dialog
// pictures.
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kFelt{28, 110, 56};
inline constexpr Rgb kInk{40, 40, 48};

// Mixes a and b: t = 0 gives a, t = 1 gives b.
Rgb Mix(Rgb a, Rgb b, double t);
// Brightens (factor above 1) or darkens (below 1) a colour.
Rgb Scale(Rgb c, double factor);

struct Box {
  double x0, y0, x1, y1;
};

// A shape given by its inside test (x, y in pixels).
using Inside = std::function<bool(double, double)>;
// A shape given by its signed distance in pixels (negative inside).
using Distance = std::function<double(double, double)>;
// A colour per pixel centre.
using Paint = std::function<Rgb(double, double)>;

class Canvas {
 public:
  Canvas(int width, int height, Rgb fill = {255, 255, 255});

  int width() const { return width_; }
  int height() const { return height_; }
  Rgb& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  const Rgb& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

  void Blend(int x, int y, Rgb c, double alpha);
  // From now on the canvas keeps how much of each pixel its drawing covered (0 to 1), as a picture with
  // transparent parts needs it: blended shapes cover in part, rectangles and copies whole.
  void TrackCoverage() { coverage_.assign(pixels_.size(), 0.0f); }
  float CoverageAt(int x, int y) const {
    return coverage_.empty() ? 1.0f : coverage_[static_cast<std::size_t>(y) * width_ + x];
  }
  void FillRect(int x0, int y0, int x1, int y1, Rgb c);  // [x0, x1) x [y0, y1), clipped
  void FrameRect(int x0, int y0, int x1, int y1, Rgb c, int thickness = 1);
  // Every pixel of the box gets the colour of the paint at its centre (no smoothing needed for fills
  // whose edges are given by other shapes).
  void Shade(const Box& box, const Paint& paint);
  // Fills the part of the box where the shape holds, 4 x 4 samples per pixel.
  void FillShape(const Box& box, const Inside& inside, Rgb c);
  void FillShape(const Box& box, const Inside& inside, const Paint& paint);
  // Fills where the distance is negative, smoothing the one-pixel edge.
  void FillDistance(const Box& box, const Distance& distance, Rgb c);
  void FillDistance(const Box& box, const Distance& distance, const Paint& paint);
  // Copies another canvas with its top-left corner at (x, y), clipped.
  void Draw(const Canvas& other, int x, int y);
  Canvas Rotated180() const;

 private:
  void Cover(int x, int y, float alpha) {
    if (coverage_.empty()) return;
    float& a = coverage_[static_cast<std::size_t>(y) * width_ + x];
    a += (1.0f - a) * alpha;
  }

  int width_, height_;
  std::vector<Rgb> pixels_;
  std::vector<float> coverage_;
};

// Signed distances of common shapes.
double RoundRectDistance(double x, double y, const Box& box, double radius);
double CircleDistance(double x, double y, double cx, double cy, double radius);
double EllipseDistance(double x, double y, double cx, double cy, double rx, double ry);  // approximate
double SegmentDistance(double x, double y, double ax, double ay, double bx, double by, double halfWidth);

// Shorthands.
void FillRoundRect(Canvas& canvas, const Box& box, double radius, Rgb c);
void FillCircle(Canvas& canvas, double cx, double cy, double radius, Rgb c);
void FillEllipse(Canvas& canvas, double cx, double cy, double rx, double ry, Rgb c);
void DrawLine(Canvas& canvas, double ax, double ay, double bx, double by, double width, Rgb c);
// Fills a convex or concave polygon (even-odd rule).
void FillPolygon(Canvas& canvas, const std::vector<std::pair<double, double>>& points, Rgb c);
bool InsidePolygon(const std::vector<std::pair<double, double>>& points, double x, double y);

// Deterministic noise in [-1, 1]: per pixel (grain) and smooth over a cell size (clouds).
double HashNoise(int x, int y, int seed);
double SmoothNoise(double x, double y, double cell, int seed);

}  // namespace pictures
