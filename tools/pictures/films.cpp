#include "tools/pictures/films.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <tuple>

#include "frame/charset.h"
#include "platform/movie/movie_format.h"
#include "tools/pictures/canvas.h"
#include "tools/pictures/font.h"
#include "world/film_names.h"

namespace pictures {

namespace {

constexpr double kPi = 3.14159265358979;
// Movie units a frame: 0.15 s.
constexpr std::uint16_t kFrameLength = 90;
constexpr std::uint8_t kTransparent = 0;

// The palette: 0 transparent, 1 to 216 a 6 x 6 x 6 colour cube, 217 to 255 greys.
constexpr int kCubeFirst = 1;
constexpr int kGreyFirst = 217;
constexpr int kGreys = 39;

std::array<movie::FilmColour, 256> FilmPalette() {
  std::array<movie::FilmColour, 256> palette{};
  palette[kTransparent] = {255, 0, 255};
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b)
        palette[static_cast<std::size_t>(kCubeFirst + 36 * r + 6 * g + b)] = {
            static_cast<std::uint8_t>(51 * r), static_cast<std::uint8_t>(51 * g), static_cast<std::uint8_t>(51 * b)};
  for (int i = 0; i < kGreys; ++i) {
    const auto v = static_cast<std::uint8_t>(i * 255 / (kGreys - 1));
    palette[static_cast<std::size_t>(kGreyFirst + i)] = {v, v, v};
  }
  return palette;
}

int ColourDistance(const Rgb& a, const movie::FilmColour& b) {
  const int dr = a.r - b.red, dg = a.g - b.green, db = a.b - b.blue;
  return dr * dr + dg * dg + db * db;
}

// The nearest colour of the palette: the cube's or a grey's.
std::uint8_t IndexOf(const Rgb& c, const std::array<movie::FilmColour, 256>& palette) {
  auto level = [](int v) { return std::clamp((v + 25) / 51, 0, 5); };
  const int cube = kCubeFirst + 36 * level(c.r) + 6 * level(c.g) + level(c.b);
  const int grey = kGreyFirst + std::clamp(((c.r + c.g + c.b) / 3 * (kGreys - 1) + 127) / 255, 0, kGreys - 1);
  return static_cast<std::uint8_t>(ColourDistance(c, palette[static_cast<std::size_t>(cube)]) <=
                                           ColourDistance(c, palette[static_cast<std::size_t>(grey)])
                                       ? cube
                                       : grey);
}

// A scene draws one frame at time t (0 at the first frame, 1 at the last) into a canvas of the film's size.
using Scene = std::function<void(Canvas&, double)>;

struct FilmPlan {
  int width, height, frames;
  Scene scene;
  bool endsEmpty;  // a last frame of nothing: what the film covered shows again
};

// Draws each frame over white and over black: where both agree the pixel is covered, where they differ
// the shape did not reach it, and a pixel less than half covered stays transparent.
std::vector<std::uint8_t> Render(const FilmPlan& plan) {
  const auto palette = FilmPalette();
  std::vector<std::vector<std::uint8_t>> pictures;
  for (int i = 0; i < plan.frames; ++i) {
    const double t = plan.frames > 1 ? static_cast<double>(i) / (plan.frames - 1) : 0.0;
    Canvas white(plan.width, plan.height, {255, 255, 255});
    Canvas black(plan.width, plan.height, {0, 0, 0});
    plan.scene(white, t);
    plan.scene(black, t);
    std::vector<std::uint8_t> picture(static_cast<std::size_t>(plan.width) * plan.height, kTransparent);
    for (int y = 0; y < plan.height; ++y) {
      for (int x = 0; x < plan.width; ++x) {
        const Rgb w = white.at(x, y), b = black.at(x, y);
        const double alpha = 1.0 - ((w.r - b.r) + (w.g - b.g) + (w.b - b.b)) / (3.0 * 255.0);
        if (alpha < 0.5) continue;
        auto unmix = [alpha](int v) { return static_cast<std::uint8_t>(std::clamp(v / alpha, 0.0, 255.0)); };
        picture[static_cast<std::size_t>(y) * plan.width + x] = IndexOf({unmix(b.r), unmix(b.g), unmix(b.b)}, palette);
      }
    }
    pictures.push_back(std::move(picture));
  }
  if (plan.endsEmpty)
    pictures.push_back(std::vector<std::uint8_t>(static_cast<std::size_t>(plan.width) * plan.height, kTransparent));
  movie::FilmHeader header;
  header.width = static_cast<std::uint16_t>(plan.width);
  header.height = static_cast<std::uint16_t>(plan.height);
  header.frameLength = kFrameLength;
  header.transparent = kTransparent;
  return movie::WriteFilm(header, palette, pictures);
}

// ---- the things in the films ----
const Rgb kFilmSkin{236, 188, 150};
const Rgb kOutline{60, 40, 30};
const Rgb kBlack{0, 0, 0};
const Rgb kCardBlue{40, 70, 160};
const Rgb kRed{200, 30, 30};
const Rgb kBone{240, 235, 220};

Rgb Sleeve(int person) {
  const Rgb sleeves[] = {{60, 90, 160}, {140, 40, 40}, {40, 120, 60}, {120, 90, 40}};
  return sleeves[std::clamp(person, 0, 3)];
}

void Hand(Canvas& c, double x, double y, double r, Rgb sleeve) {
  FillRoundRect(c, {x - 1.6 * r, y - 0.5 * r, x - 0.5 * r, y + 0.5 * r}, 0.2 * r, sleeve);
  FillEllipse(c, x, y, r * 0.75 + 1, r * 0.6 + 1, kOutline);
  FillEllipse(c, x, y, r * 0.75, r * 0.6, kFilmSkin);
  DrawLine(c, x + 0.2 * r, y - 0.35 * r, x + 0.75 * r, y - 0.45 * r, 0.25 * r, kFilmSkin);  // the thumb
}

void CardBack(Canvas& c, double x, double y, double w, double h) {
  FillRoundRect(c, {x, y, x + w, y + h}, 0.12 * w, kBlack);
  FillRoundRect(c, {x + 1, y + 1, x + w - 1, y + h - 1}, 0.12 * w, kWhite);
  FillRoundRect(c, {x + 0.12 * w, y + 0.1 * h, x + 0.88 * w, y + 0.9 * h}, 0.08 * w, kCardBlue);
  FillPolygon(
      c, {{x + w / 2, y + 0.25 * h}, {x + 0.75 * w, y + h / 2}, {x + w / 2, y + 0.75 * h}, {x + 0.25 * w, y + h / 2}},
      {90, 130, 220});
}

void CardFace(Canvas& c, double x, double y, double w, double h, const std::string& mark, bool red) {
  FillRoundRect(c, {x, y, x + w, y + h}, 0.12 * w, kBlack);
  FillRoundRect(c, {x + 1, y + 1, x + w - 1, y + h - 1}, 0.12 * w, kWhite);
  const int scale = std::max(1, static_cast<int>(w / 12));
  DrawTextCentred(c, x + w / 2, y + h / 2, mark, scale, red ? kRed : kBlack);
}

void Bubble(Canvas& c, double cx, double cy, double rx, double ry, double tipX, double tipY, const std::string& text,
            int scale) {
  if (rx < 2 || ry < 2) return;
  FillPolygon(c, {{cx - rx * 0.3, cy + ry * 0.5}, {cx + rx * 0.1, cy + ry * 0.6}, {tipX, tipY}}, kOutline);
  FillEllipse(c, cx, cy, rx + 1.5, ry + 1.5, kOutline);
  FillEllipse(c, cx, cy, rx, ry, kWhite);
  FillPolygon(c, {{cx - rx * 0.25, cy + ry * 0.45}, {cx + rx * 0.05, cy + ry * 0.55}, {tipX + 1, tipY - 2}}, kWhite);
  if (!text.empty()) DrawTextCentred(c, cx, cy, text, scale, kBlack);
}

// A face; look moves the eyes (-1 left, 1 right), smile > 0 a smile, < 0 a frown.
void Face(Canvas& c, double cx, double cy, double r, double look, double smile, Rgb hair) {
  FillCircle(c, cx, cy, r + 1.5, kOutline);
  FillCircle(c, cx, cy, r, kFilmSkin);
  c.FillShape(
      {cx - r, cy - r - 2, cx + r, cy - 0.3 * r},
      [&](double x, double y) { return CircleDistance(x, y, cx, cy, r + 1) < 0 && y < cy - 0.45 * r; }, hair);
  for (const double side : {-1.0, 1.0}) {
    FillCircle(c, cx + side * 0.38 * r, cy - 0.1 * r, 0.2 * r, kWhite);
    FillCircle(c, cx + side * 0.38 * r + look * 0.09 * r, cy - 0.1 * r, 0.1 * r, kBlack);
  }
  const double my = cy + 0.45 * r;
  DrawLine(c, cx - 0.35 * r, my - smile * 0.12 * r, cx, my + smile * 0.12 * r, std::max(1.5, 0.1 * r), kOutline);
  DrawLine(c, cx, my + smile * 0.12 * r, cx + 0.35 * r, my - smile * 0.12 * r, std::max(1.5, 0.1 * r), kOutline);
}

// ---- the films by category ----
FilmPlan Shuffle(double s) {
  const int w = static_cast<int>(90 * s), h = static_cast<int>(60 * s);
  return {w, h, 10,
          [=](Canvas& c, double t) {
            const double cw = 18 * s, ch = 26 * s, cy = h / 2.0 - ch / 2;
            const double apart = std::sin(kPi * t) * 20 * s;
            const double cx = w / 2.0 - cw / 2;
            for (int i = 0; i < 3; ++i) {
              CardBack(c, cx - apart - i * s, cy - i * s, cw, ch);
              CardBack(c, cx + apart + i * s, cy - i * s, cw, ch);
            }
            Hand(c, cx - apart - 4 * s, h / 2.0 + 6 * s, 9 * s, Sleeve(0));
            Hand(c, cx + cw + apart + 4 * s, h / 2.0 + 6 * s, 9 * s, Sleeve(0));
          },
          true};
}

FilmPlan Deal(double s, int category) {
  const int w = static_cast<int>(110 * s), h = static_cast<int>(70 * s);
  const bool rightwards = category % 2 == 0;
  return {w, h, 8,
          [=](Canvas& c, double t) {
            const double cw = 18 * s, ch = 26 * s;
            const double from = rightwards ? 8 * s : w - 8 * s - cw, to = rightwards ? w - 8 * s - cw : 8 * s;
            const double x = from + (to - from) * t, y = h / 2.0 - ch / 2 - std::sin(kPi * t) * 10 * s;
            CardBack(c, x, y, cw, ch);
            Hand(c, from + (rightwards ? cw : 0), h / 2.0 + 12 * s, 9 * s, Sleeve(category % 4));
          },
          true};
}

// A seat's comment: a speech bubble at the seat's talk place. The bubble is no wider than the room
// between that place and the seats' answer labels on its right (the labels show while it talks), and its
// words take the largest scale the bubble holds.
FilmPlan Talk(double s, int category) {
  const int w = static_cast<int>(56 * s), h = static_cast<int>(50 * s);
  const char* words[] = {"BLABLA", "NA JA", "HM HM"};
  const std::string word = words[category % 3];
  const double rx = w / 2.0 - 4;
  int scale = std::max(1, static_cast<int>(s * 1.4));
  while (scale > 1 && TextWidth(word, scale) > 2 * rx - 4) --scale;
  return {w, h, 8,
          [=](Canvas& c, double t) {
            const double grow = std::min(1.0, t * 3);
            const std::string text = t < 0.35 ? "" : word.substr(0, static_cast<std::size_t>(2 + 8 * (t - 0.35)));
            Bubble(c, w / 2.0, h * 0.42, rx * grow, (h * 0.38) * grow, w * 0.2, h - 2.0, text, scale);
          },
          false};
}

FilmPlan Nod(double s, int category) {
  const int w = static_cast<int>(50 * s), h = static_cast<int>(50 * s);
  return {w, h, 8,
          [=](Canvas& c, double t) {
            Face(c, w / 2.0, h / 2.0 + std::sin(4 * kPi * t) * 3 * s, 18 * s, 0, 1, Sleeve(category % 4));
          },
          false};
}

FilmPlan CardToTable(double s, int category) {
  const int kind = (category - 23) % 5, person = (category - 23) / 5;
  const bool down = kind == 2, rightwards = kind <= 1;
  const int w = static_cast<int>((down ? 80 : 120) * s), h = static_cast<int>((down ? 110 : 80) * s);
  const std::string mark = kind == 4 ? "A" : kind == 0 ? "K" : kind == 1 ? "D" : kind == 2 ? "B" : "10";
  return {w, h, 8,
          [=](Canvas& c, double t) {
            const double cw = 22 * s, ch = 32 * s;
            double x, y;
            if (down) {
              x = w / 2.0 - cw / 2;
              y = 4 * s + (h - ch - 10 * s) * t;
            } else {
              const double from = rightwards ? 4 * s : w - cw - 4 * s, to = rightwards ? w - cw - 12 * s : 12 * s;
              x = from + (to - from) * t;
              y = h / 2.0 - ch / 2 + 8 * s * t;
            }
            CardFace(c, x, y, cw, ch, mark, kind % 2 == 0);
            if (t < 0.95) Hand(c, x + (rightwards || down ? 0 : cw), y + ch * 0.8, 8 * s, Sleeve(person));
          },
          false};
}

FilmPlan AnteroomTalk(double s, bool ending) {
  const int w = static_cast<int>(170 * s), h = static_cast<int>(80 * s);
  return {w, h, 10,
          [=](Canvas& c, double t) {
            Face(c, 20 * s, h - 22 * s, 16 * s, 1, 1, Sleeve(1));
            Face(c, w - 20 * s, h - 22 * s, 16 * s, -1, 1, Sleeve(2));
            const int scale = std::max(1, static_cast<int>(s * 1.4));
            if (ending) {
              const double shrink = 1 - t;
              Bubble(c, w * 0.5, h * 0.3, w * 0.3 * shrink, h * 0.22 * shrink, 30 * s, h - 40 * s, "", scale);
            } else if (t < 0.5) {
              Bubble(c, w * 0.42, h * 0.3, w * 0.28, h * 0.22, 28 * s, h - 40 * s, "HALLO!", scale);
            } else {
              Bubble(c, w * 0.58, h * 0.3, w * 0.28, h * 0.22, w - 28 * s, h - 40 * s, "PROST!", scale);
            }
          },
          false};
}

FilmPlan Cat(double s) {
  const int w = static_cast<int>(260 * s), h = static_cast<int>(70 * s);
  return {w, h, 14,
          [=](Canvas& c, double t) {
            const double x = -50 * s + (w + 60 * s) * t, y = h - 28 * s;
            const Rgb fur{70, 60, 55};
            FillEllipse(c, x, y, 24 * s, 12 * s, fur);
            FillCircle(c, x + 26 * s, y - 10 * s, 10 * s, fur);
            FillPolygon(c, {{x + 19 * s, y - 16 * s}, {x + 22 * s, y - 26 * s}, {x + 27 * s, y - 18 * s}}, fur);
            FillPolygon(c, {{x + 27 * s, y - 18 * s}, {x + 33 * s, y - 26 * s}, {x + 34 * s, y - 15 * s}}, fur);
            FillCircle(c, x + 30 * s, y - 12 * s, 2 * s, {220, 200, 40});
            DrawLine(c, x - 22 * s, y - 4 * s, x - 34 * s, y - 22 * s + 6 * s * std::sin(6 * kPi * t), 3 * s, fur);
            for (int leg = 0; leg < 4; ++leg) {
              const double lx = x - 14 * s + leg * 9 * s, swing = std::sin(8 * kPi * t + leg * kPi / 2) * 4 * s;
              DrawLine(c, lx, y + 6 * s, lx + swing, y + 20 * s, 3 * s, fur);
            }
          },
          true};
}

FilmPlan Skeleton(double s) {
  const int w = static_cast<int>(90 * s), h = static_cast<int>(120 * s);
  return {w, h, 12,
          [=](Canvas& c, double t) {
            const double cx = w / 2.0, rise = (1 - std::min(1.0, t * 2.5)) * 60 * s;
            const double top = 12 * s + rise;
            FillCircle(c, cx, top + 10 * s, 11 * s, kBone);
            FillCircle(c, cx - 4 * s, top + 8 * s, 2.5 * s, kBlack);
            FillCircle(c, cx + 4 * s, top + 8 * s, 2.5 * s, kBlack);
            DrawLine(c, cx, top + 21 * s, cx, top + 65 * s, 3 * s, kBone);
            for (int rib = 0; rib < 4; ++rib)
              DrawLine(c, cx - 10 * s, top + (28 + 6 * rib) * s, cx + 10 * s, top + (28 + 6 * rib) * s, 2 * s, kBone);
            const double wave = std::sin(6 * kPi * t) * 12 * s;
            DrawLine(c, cx, top + 26 * s, cx - 20 * s, top + 45 * s, 2.5 * s, kBone);
            DrawLine(c, cx, top + 26 * s, cx + 22 * s, top + 8 * s + wave, 2.5 * s, kBone);
            DrawLine(c, cx, top + 65 * s, cx - 12 * s, top + 100 * s, 2.5 * s, kBone);
            DrawLine(c, cx, top + 65 * s, cx + 12 * s, top + 100 * s, 2.5 * s, kBone);
          },
          true};
}

FilmPlan Onlooker(double s) {
  const int w = static_cast<int>(70 * s), h = static_cast<int>(70 * s);
  return {w, h, 12,
          [=](Canvas& c, double t) { Face(c, w / 2.0, h / 2.0, 26 * s, std::sin(2 * kPi * t), 0.3, Sleeve(3)); }, true};
}

FilmPlan Fist() {
  return {70, 60, 9,
          [](Canvas& c, double t) {
            const double y = 8 + std::abs(std::sin(3 * kPi * t)) * 22;
            FillRoundRect(c, {16, y - 1, 54, y + 27}, 9, kOutline);
            FillRoundRect(c, {17, y, 53, y + 26}, 8, kFilmSkin);
            for (int k = 1; k < 4; ++k) DrawLine(c, 17 + 9 * k, y + 2, 17 + 9 * k, y + 12, 1.5, kOutline);
            FillRoundRect(c, {26, y + 26, 44, y + 40}, 3, Sleeve(1));
          },
          true};
}

FilmPlan HeadShaking() {
  return {80, 80, 12,
          [](Canvas& c, double t) {
            const double shake = std::sin(6 * kPi * t);
            Face(c, 40 + shake * 8, 40, 28, -shake, -1, Sleeve(0));
          },
          true};
}

FilmPlan Cemetery(int category, bool english) {
  const char* captions[] = {"RAUSGEWORFEN", "VERDURSTET", "AUSGESCHIEDEN", "FEIGLING", "PLEITE"};
  const char* englishCaptions[] = {"THROWN OUT", "DIED OF THIRST", "ELIMINATED", "COWARD", "BROKE"};
  const std::string caption = (english ? englishCaptions : captions)[category - kFirstCemeteryFilm];
  return {210, 130, 16,
          [caption](Canvas& c, double t) {
            const Rgb stone{150, 150, 155};
            FillRoundRect(c, {70, 40, 140, 125}, 30, {90, 90, 95});
            FillRoundRect(c, {72, 42, 138, 125}, 28, stone);
            DrawLine(c, 105, 52, 105, 88, 4, {70, 70, 75});
            DrawLine(c, 93, 63, 117, 63, 4, {70, 70, 75});
            DrawTextCentred(c, 105, 104, "R.I.P.", 1, kBlack);
            // The ghost rises from the grave and floats away.
            const double gy = 110 - 90 * t, gx = 40 + 30 * std::sin(2 * kPi * t);
            if (t > 0.05) {
              FillCircle(c, gx, gy, 13, {235, 240, 250});
              FillRoundRect(c, {gx - 13, gy, gx + 13, gy + 20}, 4, {235, 240, 250});
              FillCircle(c, gx - 5, gy - 2, 2.5, kBlack);
              FillCircle(c, gx + 5, gy - 2, 2.5, kBlack);
            }
            DrawTextCentred(c, 105, 12, caption, 2, kRed);
          },
          false};
}

double ScaleOf(int screenClass) { return screenClass == 1 ? 1.0 : screenClass == 0 ? 1.25 : 1.6; }

FilmPlan PlanOf(int category, int screenClass, bool english) {
  const double s = ScaleOf(screenClass);
  if (category <= 3) return Shuffle(s);
  if (category <= 16) return Deal(s, category);
  if (category <= 19) return Talk(s, category);
  if (category <= 22) return Nod(s, category);
  if (category <= 42) return CardToTable(s, category);
  switch (category) {
    case 43:
      return AnteroomTalk(s, false);
    case 44:
      return AnteroomTalk(s, true);
    case 45:
      return Cat(s);
    case 46:
      return Skeleton(s);
    case 47:
      return Onlooker(s);
    case kFistFilm:
      return Fist();
    case kHeadShakingFilm:
      return HeadShaking();
    default:
      return Cemetery(category, english);
  }
}

std::string UnixPath(const std::string& name) {
  std::string path = Cp1252ToUtf8(FilmPathOf(name));
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

}  // namespace

std::vector<FilmFile> FilmSet() {
  std::vector<FilmFile> set;
  for (const int screenClass : {0, 1, 2}) {
    for (int category = 0; category < kFirstPubFilm; ++category) {
      for (int room = 0; room < (category < kFirstAnteroomFilm ? 6 : 1); ++room) {
        FilmName film;
        BuildFilmName(category, room, screenClass, false, film);
        const std::string path = UnixPath(film.name);
        if (std::none_of(set.begin(), set.end(), [&](const FilmFile& f) { return f.path == path; }))
          set.push_back({path, category, screenClass});
      }
    }
  }
  for (int category = kFirstPubFilm; category < kFilmCategoryCount; ++category) {
    FilmName film;
    BuildFilmName(category, 0, 1, false, film);
    set.push_back({UnixPath(film.name), category, 1});
  }
  for (int category = kFirstCemeteryFilm; category < kFilmCategoryCount; ++category) {
    FilmName film;
    BuildFilmName(category, 0, 1, true, film);
    set.push_back({UnixPath(film.name), category, 1, true});
  }
  return set;
}

std::vector<std::uint8_t> DrawFilm(int category, int screenClass, bool english) {
  return Render(PlanOf(category, screenClass, english));
}

bool WriteFilmSet(const std::string& folder, std::string& error) {
  namespace fs = std::filesystem;
  std::map<std::tuple<int, int, bool>, std::vector<std::uint8_t>> drawn;
  for (const FilmFile& film : FilmSet()) {
    auto& bytes = drawn[{film.category, film.screenClass, film.english}];
    if (bytes.empty()) bytes = DrawFilm(film.category, film.screenClass, film.english);
    const fs::path path = fs::path(folder) / "film" / fs::u8path(film.path);
    std::error_code made;
    fs::create_directories(path.parent_path(), made);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      error = "cannot write " + path.string();
      return false;
    }
  }
  return true;
}

}  // namespace pictures
