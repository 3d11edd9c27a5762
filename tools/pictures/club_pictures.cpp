#include "tools/pictures/club_pictures.h"

#include <cmath>

#include "tools/pictures/cards.h"

namespace pictures {

namespace {

constexpr Rgb kWall{236, 232, 220};
constexpr Rgb kClubWood{120, 76, 40};
constexpr Rgb kLine{50, 90, 170};
constexpr Rgb kScreen{200, 220, 240};

// A round table seen from above at an angle, with three chairs.
void DrawTable(Canvas& c, double cx, double cy, double rx, double ry) {
  for (int k = 0; k < 3; ++k) {
    const double a = 3.14159 / 2 + k * 2 * 3.14159 / 3;
    FillEllipse(c, cx + 1.25 * rx * std::cos(a), cy + 1.3 * ry * std::sin(a), rx * 0.28, ry * 0.32, kClubWood);
  }
  FillEllipse(c, cx, cy + ry * 0.12, rx + 2, ry + 2, kInk);
  FillEllipse(c, cx, cy, rx, ry, kFelt);
}

}  // namespace

Canvas DrawClubLogin(int width, int height, const DeckStyle& deck) {
  Canvas c(width, height, kWall);
  // The server: a screen on a stand at the top right, with lines to the table.
  const int sx = width * 3 / 4, sy = height / 5;
  c.FillRect(sx - 14, sy - 10, sx + 14, sy + 10, kInk);
  c.FillRect(sx - 12, sy - 8, sx + 12, sy + 8, kScreen);
  c.FillRect(sx - 3, sy + 10, sx + 3, sy + 15, kInk);
  const double cx = width * 0.42, cy = height * 0.66;
  for (int k = -1; k <= 1; ++k) DrawLine(c, sx, sy + 15, cx + k * width * 0.18, cy - height * 0.12, 1.2, kLine);
  DrawTable(c, cx, cy, width * 0.28, height * 0.16);
  // Three cards on the felt.
  const int cardW = width / 10, cardH = cardW * 3 / 2;
  for (int i = 0; i < 3; ++i) c.Draw(DrawCard(deck, 8 * i + 5, cardW, cardH), int(cx) - cardW * 3 / 2 + i * cardW, int(cy) - cardH / 2);
  c.FrameRect(0, 0, width, height, kInk);
  return c;
}

Canvas DrawClubTable(int width, int height) {
  Canvas c(width, height, {255, 255, 255});
  DrawTable(c, width / 2.0, height / 2.0, width * 0.3, height * 0.26);
  return c;
}

}  // namespace pictures
