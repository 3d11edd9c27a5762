#include "tools/pictures/scenes.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace pictures {

namespace {

constexpr Rgb kGrass{70, 128, 52};

SceneStyle Flat(Rgb felt) { return SceneStyle{felt, Rgb{120, 78, 40}, Floor::Frame, {}, {}, true}; }

Rgb Wood(const Rgb& base, double x, double y, double along, int seed) {
  // grain runs along the rim: bands by the distance from the edge, bent by smooth noise
  const double bend = SmoothNoise(x, y, 18, seed) * 2.2;
  const double band = std::sin(along * 1.7 + bend * 3);
  const double fine = HashNoise(static_cast<int>(x), static_cast<int>(y), seed + 1) * 0.04;
  return Scale(base, 0.92 + 0.1 * band + fine);
}

Rgb FloorColour(const SceneStyle& s, double x, double y, int height) {
  const double unit = std::max(8.0, height / 16.0);
  const double grain = HashNoise(static_cast<int>(x), static_cast<int>(y), 11) * 0.05;
  switch (s.floor) {
    case Floor::Planks: {
      const int row = static_cast<int>(std::floor(y / unit));
      const double offset = HashNoise(row, 0, 3) * 200;
      const double along = x + offset;
      const int board = static_cast<int>(std::floor(along / (unit * 6)));
      if (std::fmod(y, unit) < 1.0 || std::fmod(along + 1000 * unit * 6, unit * 6) < 1.0)
        return Scale(s.floorA, 0.55);
      const Rgb base = Mix(s.floorA, s.floorB, 0.5 + 0.5 * HashNoise(board, row, 5));
      return Scale(base, 0.95 + 0.06 * std::sin(along * 0.35 + SmoothNoise(x, y, 9, row) * 4) + grain);
    }
    case Floor::Tiles: {
      const double t = unit * 1.6;
      const double u = std::fmod(x, t), v = std::fmod(y, t);
      if (u < 1.2 || v < 1.2) return Scale(s.floorB, 0.7);
      const bool odd = (static_cast<int>(x / t) + static_cast<int>(y / t)) % 2;
      return Scale(odd ? s.floorA : s.floorB, 1.0 + grain);
    }
    case Floor::Grass: {
      const double n = SmoothNoise(x, y, unit * 1.5, 21) * 0.12 +
                       HashNoise(static_cast<int>(x), static_cast<int>(y), 22) * 0.1;
      return Scale(Mix(s.floorA, s.floorB, 0.5 + 0.5 * SmoothNoise(x, y, unit * 4, 23)), 1.0 + n);
    }
    case Floor::Cobbles: {
      const double t = unit * 0.9;
      const int row = static_cast<int>(std::floor(y / t));
      const double shifted = x + (row % 2) * t / 2;
      const double u = std::fmod(shifted, t) - t / 2, v = std::fmod(y, t) - t / 2;
      const double d = std::max(std::abs(u), std::abs(v));
      if (d > t / 2 - 1.5) return Scale(s.floorB, 0.6);
      const int stone = static_cast<int>(std::floor(shifted / t)) * 7 + row * 13;
      return Scale(Mix(s.floorA, s.floorB, 0.5 + 0.5 * HashNoise(stone, row, 31)), 1.0 - d / t * 0.3 + grain);
    }
    case Floor::Carpet: {
      const double t = unit * 1.2;
      const double u = std::abs(std::fmod(x + 100 * t, t) - t / 2),
                   v = std::abs(std::fmod(y + 100 * t, t) - t / 2);
      const bool motif = u + v < t * 0.22;
      return Scale(motif ? s.floorB : s.floorA, 1.0 + grain * 0.6);
    }
    case Floor::Sand: {
      const double n = SmoothNoise(x, y, unit * 3, 41) * 0.06 +
                       HashNoise(static_cast<int>(x), static_cast<int>(y), 42) * 0.06;
      return Scale(Mix(s.floorA, s.floorB, 0.5 + 0.5 * SmoothNoise(x, y, unit * 6, 43)), 1.0 + n);
    }
    case Floor::Frame:
      return s.wood;
  }
  return s.floorA;
}

Rgb FeltColour(const SceneStyle& s, double x, double y, const Box& felt) {
  const double cx = (felt.x0 + felt.x1) / 2, cy = (felt.y0 + felt.y1) / 2;
  const double nx = (x - cx) / ((felt.x1 - felt.x0) / 2), ny = (y - cy) / ((felt.y1 - felt.y0) / 2);
  const double light = 1.06 - 0.14 * std::min(1.0, nx * nx * 0.6 + ny * ny * 0.8);  // a lamp above the middle
  double factor = light + HashNoise(static_cast<int>(x), static_cast<int>(y), 51) * 0.035 +
                  SmoothNoise(x, y, 40, 52) * 0.02;
  if (s.feltPattern) {
    const double step = std::max(18.0, (felt.y1 - felt.y0) / 9);
    const double u = std::fmod(x - y + 1000 * step, step), v = std::fmod(x + y + 1000 * step, step);
    if (std::min(u, step - u) < 0.9 || std::min(v, step - v) < 0.9) factor *= 1.1;
    const double du = u - step / 2, dv = v - step / 2;
    if (du * du + dv * dv < step * step * 0.012) factor *= 1.08;
  }
  return Scale(s.felt, factor);
}

}  // namespace

const std::vector<std::string>& SceneLibraries() {
  static const std::vector<std::string> names = {"kulisse4A5", "kulisse3A1", "kulisse3A2", "kulisse3A3"};
  return names;
}

std::vector<SceneStyle> SceneStylesOf(const std::string& library) {
  static const std::map<std::string, std::vector<SceneStyle>> styles = {
      // flat tables with patterned felt: green, ochre, turquoise, dark red, dark blue, pink
      {"kulisse4A5",
       {Flat({26, 112, 58}), Flat({176, 134, 52}), Flat({24, 138, 144}), Flat({118, 26, 36}),
        Flat({28, 44, 112}), Flat({212, 138, 160})}},
      // the inn
      {"kulisse3A1",
       {{{28, 108, 56}, {150, 100, 50}, Floor::Planks, {124, 84, 48}, {104, 68, 38}, false},
        {{22, 96, 60}, {104, 64, 36}, Floor::Tiles, {172, 92, 62}, {150, 80, 54}, false},
        {{20, 82, 46}, {122, 46, 30}, Floor::Carpet, {118, 30, 32}, {160, 120, 60}, false},
        {{112, 28, 40}, {84, 54, 30}, Floor::Cobbles, {116, 114, 106}, {88, 86, 80}, false},
        {{24, 100, 96}, {182, 132, 72}, Floor::Planks, {176, 136, 92}, {156, 116, 76}, false},
        {{30, 60, 122}, {56, 44, 38}, Floor::Carpet, {32, 64, 44}, {90, 120, 70}, false}}},
      // the garden
      {"kulisse3A2",
       {{{28, 110, 58}, {196, 160, 100}, Floor::Grass, kGrass, {96, 150, 60}, false},
        {{26, 104, 56}, {150, 96, 50}, Floor::Tiles, {204, 184, 144}, {186, 166, 126}, false},
        {{34, 120, 64}, {222, 220, 208}, Floor::Grass, {56, 108, 44}, {84, 134, 52}, false},
        {{28, 110, 72}, {150, 140, 120}, Floor::Sand, {222, 202, 152}, {200, 180, 132}, false},
        {{30, 116, 60}, {232, 230, 224}, Floor::Tiles, {226, 226, 220}, {180, 184, 186}, false},
        {{26, 104, 54}, {142, 94, 48}, Floor::Cobbles, {150, 146, 136}, {118, 114, 108}, false}}},
      // the hotel
      {"kulisse3A3",
       {{{20, 90, 50}, {92, 58, 34}, Floor::Carpet, {100, 24, 36}, {170, 130, 60}, false},
        {{32, 108, 100}, {150, 62, 40}, Floor::Planks, {168, 120, 70}, {146, 100, 58}, false},
        {{42, 84, 40}, {118, 50, 32}, Floor::Carpet, {30, 40, 90}, {120, 110, 60}, false},
        {{18, 128, 60}, {36, 28, 28}, Floor::Carpet, {140, 24, 28}, {196, 160, 60}, false},
        {{26, 46, 92}, {160, 110, 60}, Floor::Planks, {176, 146, 104}, {156, 126, 86}, false},
        {{40, 110, 60}, {192, 152, 92}, Floor::Cobbles, {140, 136, 130}, {110, 106, 100}, false}}},
  };
  auto it = styles.find(library);
  return it == styles.end() ? std::vector<SceneStyle>{} : it->second;
}

Canvas DrawTableBackground(const SceneStyle& style, int width, int height) {
  Canvas canvas(width, height);
  const double w = width, h = height;
  const bool flat = style.floor == Floor::Frame;
  const Box all{0, 0, w, h};
  canvas.Shade(all, [&](double x, double y) { return FloorColour(style, x, y, height); });

  const double margin = flat ? 0 : std::round(h * 0.035) + 2;
  const Box table{margin, margin, w - margin, h - margin};
  const double radius = flat ? h * 0.03 : h * 0.2;
  const double rim = std::max(6.0, std::round(h * (flat ? 0.035 : 0.05)));
  if (!flat) {  // a soft shadow under the table
    const Box shadow{table.x0 + 3, table.y0 + 5, table.x1 + 3, table.y1 + 5};
    canvas.Shade(all, [&](double x, double y) {
      const double d = RoundRectDistance(x, y, shadow, radius);
      const Rgb floor = canvas.at(static_cast<int>(x), static_cast<int>(y));
      return d < 6 ? Scale(floor, 0.55 + 0.45 * std::clamp(d / 6, 0.0, 1.0)) : floor;
    });
  }
  canvas.FillDistance(
      table, [&](double x, double y) { return RoundRectDistance(x, y, table, radius); },
      [&](double x, double y) {
        const double d = -RoundRectDistance(x, y, table, radius);  // depth into the rim
        Rgb c = Wood(style.wood, x, y, d, 61);
        if (d < 2) c = Scale(c, 0.75);                   // outer edge
        if (d > rim - 3 && d < rim) c = Scale(c, 1.18);  // rounded inner lip catches the light
        return c;
      });
  const Box felt{table.x0 + rim, table.y0 + rim, table.x1 - rim, table.y1 - rim};
  const double feltRadius = std::max(2.0, radius - rim);
  canvas.FillDistance(
      felt, [&](double x, double y) { return RoundRectDistance(x, y, felt, feltRadius); },
      [&](double x, double y) {
        Rgb c = FeltColour(style, x, y, felt);
        const double d = -RoundRectDistance(x, y, felt, feltRadius);
        if (d < 4) c = Scale(c, 0.8 + 0.05 * d);  // the rim's shadow on the cloth
        return c;
      });
  return canvas;
}

Canvas DrawSceneSmallPicture(const SceneStyle& style, int which, int width, int height) {
  Canvas canvas(width, height);
  const Box felt{-10, -10, width + 10.0, height + 10.0};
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
  for (int i = 0; i < 3; ++i) {
    const double ox = width * 0.12 + i * width * 0.11 + (which - 1) * 0.5, oy = height * 0.08 + (2 - i) * 1.0;
    const Box card{ox, oy, ox + cw, oy + ch};
    FillRoundRect(canvas, Box{card.x0 + 1, card.y0 + 1, card.x1 + 1, card.y1 + 1}, 1.5,
                  Scale(style.felt, 0.6));
    FillRoundRect(canvas, card, 1.5, Rgb{250, 250, 250});
    FillRoundRect(canvas, Box{card.x0 + 1.5, card.y0 + 1.5, card.x1 - 1.5, card.y1 - 1.5}, 1,
                  Rgb{40, 60, 130});
  }
  return canvas;
}

}  // namespace pictures
