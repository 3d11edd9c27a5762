#include "tools/pictures/films.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <tuple>

#include "frame/charset.h"
#include "platform/movie/movie_format.h"
#include "tables/scene_layout.h"
#include "tools/pictures/canvas.h"
#include "tools/pictures/catalog.h"
#include "tools/pictures/font.h"
#include "tools/pictures/persons.h"
#include "tools/pictures/suits.h"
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

// Draws each frame over black, keeping how much of each pixel the drawing covered: a pixel less than half
// covered stays transparent, the others get their colour without the black that shows through.
std::vector<std::uint8_t> Render(const FilmPlan& plan) {
  const auto palette = FilmPalette();
  std::vector<std::vector<std::uint8_t>> pictures;
  for (int i = 0; i < plan.frames; ++i) {
    const double t = plan.frames > 1 ? static_cast<double>(i) / (plan.frames - 1) : 0.0;
    Canvas frame(plan.width, plan.height, {0, 0, 0});
    frame.TrackCoverage();
    plan.scene(frame, t);
    std::vector<std::uint8_t> picture(static_cast<std::size_t>(plan.width) * plan.height, kTransparent);
    for (int y = 0; y < plan.height; ++y) {
      for (int x = 0; x < plan.width; ++x) {
        const double alpha = frame.CoverageAt(x, y);
        if (alpha < 0.5) continue;
        const Rgb b = frame.at(x, y);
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
const Rgb kRed{200, 30, 30};
const Rgb kBone{240, 235, 220};

// The pub's own people (the anteroom, the entrance): their sleeves and hair.
Rgb Sleeve(int person) {
  const Rgb sleeves[] = {{60, 90, 160}, {140, 40, 40}, {40, 120, 60}, {120, 90, 40}};
  return sleeves[std::clamp(person, 0, 3)];
}

void Bubble(Canvas& c, double cx, double cy, double rx, double ry, double tipX, double tipY, const std::string& text,
            int scale, Rgb border = kOutline) {
  if (rx < 2 || ry < 2) return;
  FillPolygon(c, {{cx - rx * 0.3, cy + ry * 0.5}, {cx + rx * 0.1, cy + ry * 0.6}, {tipX, tipY}}, border);
  FillEllipse(c, cx, cy, rx + 1.5, ry + 1.5, border);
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

// ---- the table films: the people of the room at their seats ----

// Where a table film stands and whom it shows: the table of the screen class, the room (its background
// digit gives the people's clothes) and the film's corner in the table (the area the player puts it at).
struct TableFilm {
  int width, height;  // the table picture of the screen class
  int digit;          // the room's background digit
  Rgb shadow;         // a shadow on the room's felt
  double ax, ay;      // the film's top-left corner in the table
  double s;           // the scale of the table
  int Seat(int seat) const { return seat; }
  SeatPlace Place(int seat) const { return Shifted(SeatPlaceOf(seat, width, height), -ax, -ay); }
  PersonLook Look(int seat) const { return LookOf(seat, digit); }
  // A point of the table in the film.
  std::pair<double, double> At(double x, double y) const { return {x - ax, y - ay}; }
  // The film's size that reaches to (x, y) of the table, at least a little and at most the given size.
  std::pair<int, int> SizeTo(double x, double y, double maxW, double maxH) const {
    return {static_cast<int>(std::clamp(x - ax, 8.0, maxW * s)), static_cast<int>(std::clamp(y - ay, 8.0, maxH * s))};
  }
};

TableFilm TableFilmOf(int category, int roomCode, int screenClass) {
  const int sizeClass = std::min(screenClass, 2);
  TableFilm f{};
  for (const SceneSize& size : SceneSizes())
    if (size.screenClass == sizeClass) {
      f.width = size.width;
      f.height = size.height;
    }
  f.digit = BackgroundDigitOfVariant(roomCode >= 0 && roomCode <= 5 ? roomCode : 0);
  f.shadow = Scale(RoomFeltOf(f.digit), 0.55);
  FilmName name;
  BuildFilmName(category, roomCode, sizeClass, false, name);
  const RectRecord area = SceneAreaTableRect(name.area, sizeClass);
  f.ax = area.left;
  f.ay = area.top;
  f.s = std::min(f.width / 636.0, f.height / 260.0);
  return f;
}

// Where the cards of a seat go: its mat, and for the human the middle of the table's near edge.
std::pair<double, double> SeatTarget(const TableFilm& f, int seat) {
  if (seat == 0) return f.At(f.width / 2.0, f.height - 30 * f.s);
  const SeatPlace p = SeatPlaceOf(seat, f.width, f.height);
  return f.At((p.mat.x0 + p.mat.x1) / 2, (p.mat.y0 + p.mat.y1) / 2);
}

// Where a seat's card lands in the trick: the middle of the table, towards the seat.
std::pair<double, double> TrickPlace(const TableFilm& f, int seat) {
  if (seat == 1) return f.At(f.width * 0.42, f.height * 0.5);
  if (seat == 2) return f.At(f.width * 0.5, f.height * 0.42);
  return f.At(f.width * 0.64, f.height * 0.5);
}

// The human's hands reach in from the bottom edge.
void HumanArms(Canvas& c, const TableFilm& f, double lx, double ly, double rx, double ry) {
  const PersonLook look = f.Look(0);
  const auto [bx, by] = f.At(f.width / 2.0, f.height + 40 * f.s);
  for (const auto& [hx, hy, side] : {std::tuple{lx, ly, -1.0}, std::tuple{rx, ry, 1.0}}) {
    const double sx = bx + side * 40 * f.s;
    const double ex = sx + (hx - sx) * 0.8, ey = by + (hy - by) * 0.8;
    DrawSleeve(c, sx, by, ex, ey, 13 * f.s, look);
    DrawHand(c, hx, hy, 11 * f.s, std::atan2(hy - ey, hx - ex), look);
  }
}

// A face-up card with a big suit symbol and no letters: the same in both languages.
void CardFaceAt(Canvas& c, double cx, double cy, double w, double h, int suit) {
  FillRoundRect(c, {cx - w / 2 - 0.7, cy - h / 2 - 0.7, cx + w / 2 + 0.7, cy + h / 2 + 0.7}, 0.12 * w, Rgb{60, 60, 66});
  FillRoundRect(c, {cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2}, 0.12 * w, kWhite);
  DrawSuit(c, SuitStyle::French, suit, cx, cy, std::min(w, h) * 0.62);
}

// The shuffle: the deck in two packets, riffled together on the seat's mat (or in the human's hands).
FilmPlan Shuffle(const TableFilm& f, int seat, bool bigDeck) {
  const SeatPlace p = SeatPlaceOf(seat, f.width, f.height);
  const Box box = PersonBox(p);
  const auto [w, h] = f.SizeTo(box.x1, box.y1, 420, 220);
  const int layers = bigDeck ? 5 : 3;
  return {w, h, 8,
          [=](Canvas& c, double t) {
            const SeatPlace place = f.Place(seat);
            const PersonLook look = f.Look(seat);
            DrawPersonBody(c, place, look);
            const double apart = std::sin(kPi * t) * 16;
            for (const double side : {-1.0, 1.0}) {
              for (int i = 0; i < layers; ++i) {
                const auto [x, y] = SeatPointAt(place, 80 - i * 0.8, side * (10 + apart) - i * 0.8);
                DrawCardBackAt(c, x, y, 16 * f.s, 24 * f.s, std::atan2(place.dy, place.dx) + kPi / 2 + side * 0.15);
              }
              const auto [hx, hy] = SeatPointAt(place, 84, side * (22 + apart));
              const auto [wx, wy] = SeatPointAt(place, 48, side * 20);
              DrawLine(c, wx, wy, hx, hy, 7.5 * f.s, look.death ? kBone : look.skin);
              DrawHand(c, hx, hy, 11 * f.s, std::atan2(place.dy, place.dx) - side * 0.9, look);
            }
          },
          true};
}

// The deal: the dealer holds the deck on the mat and throws a card to each other seat in turn.
FilmPlan Deal(const TableFilm& f, int dealer, std::vector<int> others) {
  const bool human = dealer == 0;
  Box box = human ? Box{f.width / 2.0 - 110 * f.s, f.height - 90 * f.s, f.width / 2.0 + 110 * f.s, f.height + 30 * f.s}
                  : PersonBox(SeatPlaceOf(dealer, f.width, f.height));
  for (const int o : others) {
    const auto [x, y] = SeatTarget(f, o);
    box.x1 = std::max(box.x1, x + f.ax + 20 * f.s);
    box.y1 = std::max(box.y1, y + f.ay + 20 * f.s);
  }
  const auto [w, h] = f.SizeTo(box.x1, box.y1, 460, 250);
  return {w, h, 8,
          [=](Canvas& c, double t) {
            std::pair<double, double> from;
            double throwAngle = 0;
            if (human) {
              from = f.At(f.width / 2.0, f.height - 40 * f.s);
              const auto [lx, ly] = from;
              HumanArms(c, f, lx - 16 * f.s, ly + 6 * f.s, lx + 18 * f.s, ly - 4 * f.s);
              DrawCardBackAt(c, lx - 10 * f.s, ly - 8 * f.s, 16 * f.s, 24 * f.s, 0.1);
            } else {
              const SeatPlace place = f.Place(dealer);
              const PersonLook look = f.Look(dealer);
              DrawPersonBody(c, place, look);
              from = SeatPointAt(place, 82, 0);
              throwAngle = std::atan2(place.dy, place.dx);
              // the deck in the left hand
              const auto [dx, dy] = SeatPointAt(place, 78, 10);
              for (int i = 0; i < 3; ++i)
                DrawCardBackAt(c, dx - i * 0.6, dy - i * 0.6, 16 * f.s, 24 * f.s, throwAngle + kPi / 2);
              DrawPersonHands(c, place, look, 0, false);
              const auto [rx, ry] = SeatPointAt(place, 72 + 10 * std::sin(3 * kPi * t), -16);
              DrawHand(c, rx, ry, 11 * f.s, throwAngle + 0.3, look);
            }
            // one card after the other, each flying to its seat and landing there
            const int n = static_cast<int>(others.size()) * 2;
            for (int k = 0; k < n; ++k) {
              const double start = static_cast<double>(k) / (n + 1), flight = 1.6 / (n + 1);
              const double u = (t - start) / flight;
              if (u <= 0) continue;
              const auto [tx, ty] = SeatTarget(f, others[static_cast<std::size_t>(k) % others.size()]);
              const double v = std::min(1.0, u);
              const double x = from.first + (tx - from.first) * v, y = from.second + (ty - from.second) * v;
              // the card's shadow falls on the room's felt below it, nearer as it lands
              const double lift = (1 - v) * std::sin(kPi * v) * 8 * f.s + 2 * f.s;
              FillEllipse(c, x + lift, y + lift, 9 * f.s, 9 * f.s, f.shadow);
              DrawCardBackAt(c, x, y, 16 * f.s, 24 * f.s, throwAngle + v * 2.2 + k);
            }
          },
          true};
}

// The pick-up: the dealt cards lie on the mat and the hands gather them into a fan.
FilmPlan PickUp(const TableFilm& f, int seat, bool fourPlayers) {
  const int pile = fourPlayers ? 6 : 5, fan = fourPlayers ? 9 : 8;
  const bool human = seat == 0;
  const Box box = human ? Box{f.width / 2.0 - 100 * f.s, f.height - 80 * f.s, f.width / 2.0 + 100 * f.s, f.height + 40 * f.s}
                        : PersonBox(SeatPlaceOf(seat, f.width, f.height));
  const auto [w, h] = f.SizeTo(box.x1, box.y1, 300, 200);
  return {w, h, 8,
          [=](Canvas& c, double t) {
            if (human) {
              const auto [cx, cy] = f.At(f.width / 2.0, f.height - 34 * f.s);
              for (int k = 0; k < pile; ++k) {
                const double at = k - (pile - 1) / 2.0, spread = at * 0.2 * t;
                DrawCardBackAt(c, cx + at * 9 * f.s * (1 - t) + std::sin(spread) * 20 * f.s,
                               cy - std::cos(spread) * 12 * f.s * t, 16 * f.s, 24 * f.s, spread);
              }
              HumanArms(c, f, cx - 24 * f.s, cy + 10 * f.s, cx + 24 * f.s, cy + 10 * f.s);
              return;
            }
            const SeatPlace place = f.Place(seat);
            const PersonLook look = f.Look(seat);
            DrawPersonBody(c, place, look);
            if (t < 0.3) {  // the cards still lie in a row on the mat, the hands reach for them
              const double angle = std::atan2(place.dy, place.dx);
              for (int k = 0; k < pile; ++k) {
                const auto [x, y] = SeatPointAt(place, 86, (k - (pile - 1) / 2.0) * 8.0);
                DrawCardBackAt(c, x, y, 16 * f.s, 24 * f.s, angle + kPi / 2);
              }
              DrawPersonHands(c, place, look, 0);
            } else {
              DrawPersonHands(c, place, look, 1 + static_cast<int>((t - 0.3) / 0.7 * (fan - 0.5)));
            }
          },
          true};
}

// Words that read the same to a German and an English player, by room and seat.
const char* TalkWords(int digit, int seat) {
  static const char* words[6][3] = {{"AHA!", "OH!", "HM..."},   {"HA HA!", "OK!", "WOW!"},     {"ZZZ...", "PSST!", "PAH!"},
                                    {"OHO!", "UFF!", "HOPP!"},  {"BRAVO!", "AH!", "SO SO."}, {"HU HU!", "...", "OH NO!"}};
  return words[std::max(0, BackgroundPlace(digit))][std::clamp(seat, 1, 3) - 1];
}

// A seat's remark: a speech bubble at the seat's talk place whose tip points at the person's head. The
// bubble is no wider than the room between that place and the seats' answer labels on its right (the labels
// show while it talks), and its words take the largest scale the bubble holds.
FilmPlan Talk(const TableFilm& f, int seat) {
  const int w = static_cast<int>(56 * f.s), h = static_cast<int>(50 * f.s);
  const SeatPlace p = f.Place(seat);
  const auto [hx, hy] = SeatPointAt(p, 15, 0);
  const std::string words = TalkWords(f.digit, seat);
  const double rx = w / 2.0 - 4;
  int scale = std::max(1, static_cast<int>(f.s * 1.4));
  while (scale > 1 && TextWidth(words, scale) > 2 * rx - 4) --scale;
  return {w, h, 8,
          [=](Canvas& c, double t) {
            const double grow = std::min(1.0, t * 3);
            const double tipX = std::clamp(hx, 4.0, w - 4.0), tipY = std::clamp(hy, 4.0, h - 2.0);
            const std::string text = t < 0.35 ? "" : words.substr(0, static_cast<std::size_t>(1 + 12 * (t - 0.35)));
            // the bubble's rim in the colour of the speaker's clothes, so that one sees who speaks
            Bubble(c, w / 2.0, h * 0.42, rx * grow, (h * 0.36) * grow, tipX, tipY, text, scale,
                   f.Look(seat).clothes);
          },
          false};
}

// A seat's nod: the head bowing towards the table and back. The film is only as large as the shoulders and
// the head it draws, so that the seat's answer label beside the person stays readable while it nods.
FilmPlan Nod(const TableFilm& f, int seat) {
  constexpr double kShoulders = 20, kHead = 15, kBow = 3;  // along the seat's way to the table
  const SeatPlace table = SeatPlaceOf(seat, f.width, f.height);
  const bool across = std::abs(table.dx) > 0.5;
  const double rx = (across ? 17 : 40) * f.s, ry = (across ? 40 : 17) * f.s, head = 18 * f.s;
  const auto [bx, by] = SeatPointAt(table, kShoulders, 0);
  const auto [hx, hy] = SeatPointAt(table, kHead + kBow, 0);
  const auto [w, h] = f.SizeTo(std::max(bx + rx, hx + head + 2) + 3, std::max(by + ry, hy + head + 2) + 3, 400, 200);
  return {w, h, 8,
          [=](Canvas& c, double t) {
            const SeatPlace place = f.Place(seat);
            const PersonLook look = f.Look(seat);
            const double bow = std::sin(4 * kPi * t) * kBow;
            const auto [sx, sy] = SeatPointAt(place, kShoulders, 0);
            FillEllipse(c, sx, sy, rx + 1.5, ry + 1.5, Rgb{48, 36, 30});
            FillEllipse(c, sx, sy, rx, ry, look.clothes);
            const auto [x, y] = SeatPointAt(place, kHead + bow, 0);
            DrawHeadFromAbove(c, x, y, head, place.dx, place.dy, look);
          },
          false};
}

// A card played: the seat's right hand carries it from the fan into the trick; the left hand keeps the
// cards the seat has left (none, one, two or a fan); the right seat's won tricks may lie beside it.
FilmPlan CardToTable(const TableFilm& f, int category) {
  const int kind = (category - 23) % 5, poseIndex = (category - 23) / 5;
  const int seat = kind <= 1 ? 1 : kind == 2 ? 2 : 3;
  const int left = std::array<int, 4>{0, 1, 2, 5}[static_cast<std::size_t>(poseIndex)];
  const bool withTricks = kind == 4;
  const SeatPlace p = SeatPlaceOf(seat, f.width, f.height);
  const auto [tx, ty] = TrickPlace(f, seat);
  Box box = PersonBox(p);
  box.x1 = std::max(box.x1, tx + f.ax + 16 * f.s);
  box.y1 = std::max(box.y1, ty + f.ay + 20 * f.s);
  const auto [w, h] = f.SizeTo(box.x1, box.y1, 460, 250);
  const int suit = (category + f.digit / 2) % 4;
  return {w, h, 8,
          [=](Canvas& c, double t) {
            const SeatPlace place = f.Place(seat);
            const PersonLook look = f.Look(seat);
            if (withTricks)
              for (int i = 0; i < 3; ++i) {
                const auto [px, py] = SeatPointAt(place, 100 - i, -44 - i);
                DrawCardBackAt(c, px, py, 16 * f.s, 24 * f.s, std::atan2(place.dy, place.dx) + 0.2 * i);
              }
            DrawPersonHands(c, place, look, left, false);
            // the right hand carries the card to the mat's far edge and lets it glide into the trick,
            // then goes back
            const auto [sx, sy] = SeatPointAt(place, 72, -19);
            const auto [rx, ry] = SeatPointAt(place, 104, -8);
            const double v = std::min(1.0, t * 1.25);
            const double x = sx + (tx - sx) * v, y = sy + (ty - sy) * v;
            const double reach = t < 0.3 ? t / 0.3 : std::max(0.0, 1 - (t - 0.3) / 0.5);
            const double hx = sx + (rx - sx) * reach, hy = sy + (ry - sy) * reach;
            // the forearm in the room's sleeve stretches with the hand
            const auto [ex, ey] = SeatPointAt(place, 40, -28);
            const double len = std::max(1.0, std::hypot(hx - ex, hy - ey));
            const double cx = hx - (hx - ex) / len * 12 * f.s, cy = hy - (hy - ey) / len * 12 * f.s;
            const double angle = std::atan2(place.dy, place.dx);
            DrawSleeve(c, ex, ey, cx, cy, 11 * f.s, look);
            DrawLine(c, cx, cy, hx, hy, 7.5 * f.s + 1.4, Rgb{48, 36, 30});
            DrawLine(c, cx, cy, hx, hy, 7.5 * f.s, look.death ? kBone : look.skin);
            DrawHand(c, hx, hy, 11 * f.s, angle + 0.3, look);
            FillRoundRect(c, {x - 11 * f.s + 3 * f.s, y - 16 * f.s + 4 * f.s, x + 11 * f.s + 3 * f.s, y + 16 * f.s + 4 * f.s},
                          2.6 * f.s, f.shadow);  // the card's shadow on the room's felt
            CardFaceAt(c, x, y, 22 * f.s, 32 * f.s, suit);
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
              Bubble(c, w * 0.42, h * 0.3, w * 0.28, h * 0.22, 28 * s, h - 40 * s, "HI!", scale);
            } else {  // two glasses raised to each other: cheers in any language
              Bubble(c, w * 0.58, h * 0.3, w * 0.28, h * 0.22, w - 28 * s, h - 40 * s, "", scale);
              const double tilt = std::sin(kPi * std::min(1.0, (t - 0.5) * 4)) * 3 * s;
              for (const double side : {-1.0, 1.0}) {
                const double gx = w * 0.58 + side * (9 * s - tilt), gy = h * 0.3;
                FillRoundRect(c, {gx - 6 * s, gy - 8 * s, gx + 6 * s, gy + 9 * s}, 1.5 * s, kOutline);
                FillRoundRect(c, {gx - 5 * s, gy - 7 * s, gx + 5 * s, gy + 8 * s}, 1 * s, Rgb{240, 180, 40});
                FillRoundRect(c, {gx - 5 * s, gy - 7 * s, gx + 5 * s, gy - 3 * s}, 1 * s, kWhite);
              }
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

FilmPlan PlanOf(int category, int roomCode, int screenClass, bool english) {
  if (category < kFirstAnteroomFilm) {
    const TableFilm f = TableFilmOf(category, roomCode, screenClass);
    switch (category) {
      case 0:
      case 3:
        return Shuffle(f, 1, category == 0);
      case 1:
        return Shuffle(f, 2, true);
      case 2:
        return Shuffle(f, 3, false);
      case 4:
        return Deal(f, 0, {1, 2, 3});
      case 5:
        return Deal(f, 1, {2, 3, 0});
      case 6:
        return Deal(f, 2, {3, 0, 1});
      case 7:
        return Deal(f, 3, {0, 1, 2});
      case 8:
        return Deal(f, 0, {1, 3});
      case 9:
        return Deal(f, 1, {3, 0});
      case 10:
        return Deal(f, 3, {0, 1});
      case 11:
      case 15:
        return PickUp(f, 0, category == 11);
      case 12:
      case 16:
        return PickUp(f, 1, category == 12);
      case 13:
        return PickUp(f, 2, true);
      case 14:
        return PickUp(f, 3, true);
      case 17:
      case 18:
      case 19:
        return Talk(f, category - 16);
      case 20:
      case 21:
      case 22:
        return Nod(f, category - 19);
      default:
        return CardToTable(f, category);
    }
  }
  const double s = ScaleOf(screenClass);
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
  std::set<std::string> paths;
  for (const int screenClass : {0, 1, 2}) {
    for (int category = 0; category < kFirstPubFilm; ++category) {
      for (int room = 0; room < (category < kFirstAnteroomFilm ? 6 : 1); ++room) {
        FilmName film;
        BuildFilmName(category, room, screenClass, false, film);
        const std::string path = UnixPath(film.name);
        // the films of one room only (the human's) are drawn in the first room
        if (paths.insert(path).second) set.push_back({path, category, room, screenClass});
      }
    }
  }
  for (int category = kFirstPubFilm; category < kFilmCategoryCount; ++category) {
    FilmName film;
    BuildFilmName(category, 0, 1, false, film);
    set.push_back({UnixPath(film.name), category, 0, 1});
  }
  for (int category = kFirstCemeteryFilm; category < kFilmCategoryCount; ++category) {
    FilmName film;
    BuildFilmName(category, 0, 1, true, film);
    set.push_back({UnixPath(film.name), category, 0, 1, true});
  }
  return set;
}

std::vector<std::uint8_t> DrawFilm(int category, int roomCode, int screenClass, bool english) {
  return Render(PlanOf(category, roomCode, screenClass, english));
}

bool WriteFilmSet(const std::string& folder, std::string& error) {
  namespace fs = std::filesystem;
  for (const FilmFile& film : FilmSet()) {
    const std::vector<std::uint8_t> bytes = DrawFilm(film.category, film.room, film.screenClass, film.english);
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
