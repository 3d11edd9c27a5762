/*
 * Paints the pictures of the interface: panels, papers, buttons, signs, marks and small scenes.
 * Each drawing function makes a canvas of the size asked for, fills the ground, paints from back
 * to front and returns the canvas, so the order of the steps decides what stays visible. Places
 * are mostly fractions of the width and height, while rims and frames are fixed pixel counts.
 * Larger pictures reuse smaller ones: the beer glass and the lined paper are drawn on canvases of
 * their own and copied in. The functions share only the colours and fill helpers at the top and
 * need no order of calls.
 */
#include "tools/pictures/interface.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/pictures/bitmap_file.h"
#include "tools/pictures/font.h"
#include "tools/pictures/suits.h"

namespace pictures {

namespace {

// Base colours for several pictures; lighter and darker shades are derived with Scale, so a change
// here moves the lights and shadows along with it.
constexpr Rgb kPaper{247, 240, 218};
constexpr Rgb kBrownInk{64, 44, 24};
constexpr Rgb kBrass{200, 164, 84};
constexpr Rgb kDarkWood{92, 58, 30};
constexpr Rgb kWood{150, 100, 52};
constexpr Rgb kNight{24, 30, 64};
constexpr Rgb kStone{150, 150, 144};
constexpr Rgb kSkin{232, 190, 150};

// The right and lower edges are the width and height themselves, one past the last pixel.
Box Whole(const Canvas& c) { return Box{0, 0, double(c.width()), double(c.height())}; }

// The divisor is kept at 1 or more so that a box without height does not divide by zero.
void VerticalGradient(Canvas& c, const Box& box, Rgb top, Rgb bottom) {
  c.Shade(box,
          [&](double, double y) { return Mix(top, bottom, (y - box.y0) / std::max(1.0, box.y1 - box.y0)); });
}

// A raised panel: a dark border, a lighter top-left and darker bottom-right bevel, and a fill.
void Bevel(Canvas& c, const Box& box, Rgb fill) {
  // Each fill covers part of the one before. For a box from 0 to 20 the dark border keeps columns
  // 0 and 19, the light edge column 1, the shadow column 18, and the plain fill takes 2 to 17.
  const int x0 = int(box.x0), y0 = int(box.y0), x1 = int(box.x1), y1 = int(box.y1);
  c.FillRect(x0, y0, x1, y1, Scale(fill, 0.45));
  c.FillRect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, Scale(fill, 1.25));
  c.FillRect(x0 + 2, y0 + 2, x1 - 1, y1 - 1, Scale(fill, 0.75));
  c.FillRect(x0 + 2, y0 + 2, x1 - 2, y1 - 2, fill);
}

// Fine grain for each pixel plus a slower change of tone. Both depend on the position and a fixed
// number, and the position is that of the canvas, not of the box.
void PaperFill(Canvas& c, const Box& box) {
  c.Shade(box, [&](double x, double y) {
    return Scale(kPaper,
                 1.0 + 0.02 * HashNoise(int(x), int(y), 71) + 0.02 * SmoothNoise(x, y, 30, 72) - 0.01);
  });
}

}  // namespace

// The brightness falls from 1.18 at the top to 0.83 at the bottom, and the sine of x adds faint
// upright streaks about 9 pixels apart.
Canvas DrawNamePlate(int width, int height) {
  Canvas c(width, height);
  c.Shade(Whole(c), [&](double x, double y) {
    const double t = y / height;
    return Scale(kBrass, 1.18 - 0.35 * t + 0.03 * HashNoise(int(x), int(y), 81) + 0.04 * std::sin(x * 0.7));
  });
  c.FrameRect(0, 0, width, height, Scale(kBrass, 0.45));
  c.FrameRect(1, 1, width - 1, height - 1, Scale(kBrass, 1.3));
  // Both screws have 4 whole pixels between their centre's column and the nearer side.
  for (double x : {4.0, width - 5.0}) FillCircle(c, x, height / 2.0, 1.6, Scale(kBrass, 0.5));  // screws
  return c;
}

// The wood covers the whole canvas first and the paper is laid over it, leaving only the rim in
// view.
Canvas DrawPaperPanel(int width, int height, bool withHeader) {
  Canvas c(width, height, kDarkWood);
  const Box frame = Whole(c);
  c.Shade(frame, [&](double x, double y) {
    return Scale(kWood, 0.9 + 0.08 * std::sin(y * 0.9 + SmoothNoise(x, y, 14, 5) * 3));
  });
  // A fortieth of the height, but at least 4 pixels: a height of 400 gives 10, and anything below
  // 200 gives 4.
  const int rim = std::max(4, height / 40);
  c.FrameRect(0, 0, width, height, Scale(kDarkWood, 0.7));
  PaperFill(c, Box{double(rim), double(rim), double(width - rim), double(height - rim)});
  c.FrameRect(rim, rim, width - rim, height - rim, Scale(kWood, 0.6));
  if (withHeader) {
    // The header is a ninth of the height, at least 14 pixels: 44 for a height of 400. It lies
    // inside the rim, with a line of one pixel below it.
    const int band = std::max(14, height / 9);
    c.FillRect(rim, rim, width - rim, rim + band, Scale(kPaper, 0.88));
    c.FillRect(rim, rim + band, width - rim, rim + band + 1, Scale(kWood, 0.8));
  }
  return c;
}

Canvas DrawLinedPaper(int width, int height) {
  Canvas c(width, height);
  PaperFill(c, Whole(c));
  // Rules are 14 pixels apart and stop short of the lower frame: a height of 100 gives six, at 14
  // to 84, since 98 is no longer below 98.
  for (int y = 14; y < height - 2; y += 14) c.FillRect(2, y, width - 2, y + 1, Rgb{200, 210, 226});
  // The margin line comes after the rules so that it runs unbroken across them.
  c.FillRect(width / 5, 0, width / 5 + 1, height, Rgb{226, 150, 150});
  c.FrameRect(0, 0, width, height, Scale(kWood, 0.7));
  return c;
}

Canvas DrawStatusBar(int width, int height) {
  Canvas c(width, height);
  VerticalGradient(c, Whole(c), Rgb{236, 232, 218}, Rgb{206, 200, 182});
  // Only the top, bottom and right edges get a line; the left side stays open.
  c.FillRect(0, 0, width, 1, Rgb{150, 140, 120});
  c.FillRect(0, height - 1, width, height, Rgb{120, 110, 92});
  c.FillRect(width - 1, 0, width, height, Rgb{120, 110, 92});
  return c;
}

Canvas DrawTimeFrame(int width, int height) {
  Canvas c(width, height);
  Bevel(c, Whole(c), Rgb{226, 220, 200});
  return c;
}

// The pad is inset by a pixel and has round corners, so the grained felt painted first shows
// around it.
Canvas DrawSkatPad(int width, int height) {
  Canvas c(width, height, kFelt);
  const Box pad{1, 1, width - 1.0, height - 1.0};
  c.Shade(Whole(c),
          [&](double x, double y) { return Scale(kFelt, 0.95 + 0.03 * HashNoise(int(x), int(y), 91)); });
  FillRoundRect(c, pad, height * 0.12, Scale(kFelt, 0.62));
  const Box inner{5, 5, width - 5.0, height - 5.0};
  c.FillDistance(
      inner,
      [&](double x, double y) {
        const double d = RoundRectDistance(x, y, inner, height * 0.1);
        // Taking the absolute distance turns the filled shape into its outline: the value is
        // negative only within half a pixel of the edge. The handle, the purse clasp and the beer
        // mat's ring are made the same way.
        return std::abs(d) - 0.5;
      },
      Scale(kFelt, 1.35));
  return c;
}

Canvas DrawPlainFelt(int width, int height) {
  Canvas c(width, height);
  c.Shade(Whole(c), [&](double x, double y) {
    return Scale(kFelt, 1.0 + 0.03 * HashNoise(int(x), int(y), 95) + 0.02 * SmoothNoise(x, y, 50, 96));
  });
  return c;
}

Canvas DrawSuitPicture(int suit, int size, SuitStyle style) {
  Canvas c(size, size, kWhite);
  // Asking for a size 2 below that of the canvas leaves some room at the edges.
  DrawSuit(c, style, suit, size / 2.0, size / 2.0, size - 2);
  return c;
}

Canvas DrawLetterMark(const std::string& letter, Rgb disc, int size) {
  Canvas c(size, size, kWhite);
  // The darker disc is 1.5 pixels larger in radius than the one above it, which leaves a rim of
  // that width.
  FillCircle(c, size / 2.0, size / 2.0, size / 2.0 - 0.5, Scale(disc, 0.6));
  FillCircle(c, size / 2.0, size / 2.0, size / 2.0 - 2, disc);
  // A size of 24 gives scale 2, a letter of 10 x 14 pixels; below 20 the scale stays at 1.
  DrawTextCentred(c, size / 2.0, size / 2.0, letter, std::max(1, size / 10), kWhite);
  return c;
}

Canvas DrawPositionBadge(int width, int height) {
  Canvas c(width, height);
  VerticalGradient(c, Whole(c), Rgb{250, 246, 230}, Rgb{222, 212, 184});
  c.FrameRect(0, 0, width, height, Scale(kWood, 0.7));
  // Two lines make three fields. Multiplying before dividing keeps the rounding error from
  // doubling: a width of 101 gives 33 and 67, not 33 and 66.
  for (int k = 1; k < 3; ++k) c.FillRect(k * width / 3, 3, k * width / 3 + 1, height - 3, Rgb{190, 176, 150});
  return c;
}

Canvas DrawDot(int width, int height, Rgb colour) {
  Canvas c(width, height, kWhite);
  // Radii half a pixel short keep the rim of the dot inside the canvas.
  FillEllipse(c, width / 2.0, height / 2.0, width / 2.0 - 0.5, height / 2.0 - 0.5, colour);
  return c;
}

Canvas DrawStar(int size) {
  Canvas c(size, size, kWhite);
  std::vector<std::pair<double, double>> star;
  for (int i = 0; i < 10; ++i) {
    // Ten corners, 36 degrees apart and starting at the top, alternate between the full radius and
    // 0.42 of it, which makes five points.
    const double a = i * 3.14159265358979 / 5, r = (i % 2 ? 0.42 : 1.0) * (size / 2.0 - 0.5);
    // The lower points reach less far from the centre than the top one, so the star is moved down
    // half a pixel: at size 20 it spans about 1 to 18.2.
    star.emplace_back(size / 2.0 + r * std::sin(a), size / 2.0 - r * std::cos(a) + 0.5);
  }
  FillPolygon(c, star, Rgb{222, 160, 20});
  return c;
}

Canvas DrawPaletteSwatch() {
  const auto palette = ProgramPalette();
  Canvas c(16, 16);
  // Sixteen entries to a row, a pixel each: entry 35 lands in column 3 of row 2. The palette must
  // hold 256 entries.
  for (int i = 0; i < 256; ++i) c.at(i % 16, i / 16) = palette[static_cast<std::size_t>(i)];
  return c;
}

Canvas DrawPushButton(int width, int height, bool pressed, bool enabled, bool strong) {
  Canvas c(width, height, Rgb{212, 208, 200});
  const Rgb face = enabled ? Rgb{226, 222, 210} : Rgb{200, 198, 194};
  // Pressed, the dark edge lies at the top and left, so the face looks sunken.
  if (pressed) {
    c.FillRect(0, 0, width, height, Rgb{90, 90, 90});
    c.FillRect(1, 1, width, height, Rgb{160, 156, 148});
    c.FillRect(2, 2, width - 1, height - 1, Scale(face, 0.92));
  } else {
    Bevel(c, Whole(c), face);
    // The gradient covers just the area that Bevel filled last, so the border and the bevel edges
    // remain.
    VerticalGradient(c, Box{2, 2, width - 2.0, height - 2.0}, Scale(face, 1.08), Scale(face, 0.94));
  }
  // Drawn last, so the outermost pixel is dark in either state.
  if (strong) c.FrameRect(0, 0, width, height, Rgb{30, 30, 30});
  return c;
}

Canvas DrawCheckButton(int width, int height, bool checked, bool enabled) {
  Canvas c(width, height, Rgb{212, 208, 200});
  // The box is a square with 3 pixels free above and below: a height of 20 gives a side of 14. The
  // space to its right stays empty.
  const int box = height - 6;
  const int x0 = 10, y0 = 3;
  c.FillRect(x0, y0, x0 + box, y0 + box, Rgb{110, 110, 110});
  c.FillRect(x0 + 1, y0 + 1, x0 + box - 1, y0 + box - 1, enabled ? kWhite : Rgb{220, 218, 214});
  if (checked) {
    const Rgb tick = enabled ? Rgb{20, 110, 40} : Rgb{150, 150, 150};
    // The two strokes share their lower end. With a height of 20 they run from (13, 10.7) to
    // (15.9, 13) and up to (21, 6).
    DrawLine(c, x0 + 3, y0 + box * 0.55, x0 + box * 0.42, y0 + box - 4, 2.2, tick);
    DrawLine(c, x0 + box * 0.42, y0 + box - 4, x0 + box - 3, y0 + 3, 2.2, tick);
  }
  return c;
}

Canvas DrawPlate(int width, int height) {
  Canvas c(width, height, kPaper);
  // The cutlery stands 1.3 radii from the centre, which is 0.468 of the smaller side, so it still
  // fits on a square canvas.
  const double cx = width / 2.0, cy = height / 2.0, r = std::min(width, height) * 0.36;
  FillCircle(c, cx + 1, cy + 2, r, Scale(kPaper, 0.8));
  FillCircle(c, cx, cy, r, kWhite);
  FillCircle(c, cx, cy, r * 0.7, Rgb{236, 236, 232});
  FillCircle(c, cx - r * 0.15, cy + r * 0.05, r * 0.3, Rgb{200, 120, 60});                       // a roast
  FillCircle(c, cx + r * 0.3, cy - r * 0.2, r * 0.16, Rgb{120, 170, 60});                        // peas
  DrawLine(c, cx - r * 1.3, cy - r * 0.8, cx - r * 1.3, cy + r * 0.9, 2.5, Rgb{150, 150, 160});  // fork
  DrawLine(c, cx + r * 1.3, cy - r * 0.8, cx + r * 1.3, cy + r * 0.9, 3, Rgb{150, 150, 160});    // knife
  return c;
}

// The beer begins at 0.18 of the glass height and the foam ends at 0.24; painting the foam second
// hides the beer's upper edge and leaves no gap.
Canvas DrawBeerGlass(int width, int height, Rgb ground) {
  Canvas c(width, height, ground);
  const double w = std::min(width, height) * 0.42, h = height * 0.7;
  const double x0 = (width - w) / 2, y0 = (height - h) / 2 + 2;
  FillRoundRect(c, Box{x0, y0 + h * 0.18, x0 + w, y0 + h}, 3, Rgb{232, 168, 30});  // beer
  FillRoundRect(c, Box{x0, y0, x0 + w, y0 + h * 0.24}, 4, Rgb{252, 250, 240});     // foam
  // The box starts just inside the right wall of the glass, so only the outer half of the ring is
  // painted and no loop crosses the beer.
  c.FillDistance(
      Box{x0 + w - 2, y0 + h * 0.3, x0 + w + w * 0.35, y0 + h * 0.75},
      [&](double x, double y) {
        return std::abs(EllipseDistance(x, y, x0 + w, y0 + h * 0.52, w * 0.3, h * 0.2)) - 1.5;
      },
      Rgb{200, 200, 190});  // handle
  DrawLine(c, x0 + w * 0.25, y0 + h * 0.35, x0 + w * 0.25, y0 + h * 0.9, 2, Rgb{250, 210, 100});
  return c;
}

Canvas DrawDrinks(int width, int height) {
  Canvas c(width, height, kPaper);
  // The glass is centred in a canvas of half the width, which puts it in the left half here and
  // keeps the right half for the wine.
  c.Draw(DrawBeerGlass(width / 2, height), 0, 0);
  // a wine glass
  const double cx = width * 0.72, top = height * 0.2, r = height * 0.17;
  c.FillDistance(
      Box{cx - r, top, cx + r, top + 2 * r},
      [&](double x, double y) {
        // The larger of the two distances keeps only what lies in both shapes: a circle cut off
        // level at half a radius below top. Its lowest point, at 1.6 radii, is where the stem
        // begins.
        return std::max(CircleDistance(x, y, cx, top + r * 0.6, r), top + r * 0.5 - y);
      },
      Rgb{150, 20, 40});
  DrawLine(c, cx, top + r * 1.6, cx, height * 0.82, 2, Rgb{190, 190, 190});
  DrawLine(c, cx - r * 0.7, height * 0.82, cx + r * 0.7, height * 0.82, 2, Rgb{190, 190, 190});
  return c;
}

Canvas DrawMenuCard(int width, int height) {
  Canvas c(width, height, Rgb{200, 190, 170});
  const Box card{width * 0.2, height * 0.1, width * 0.8, height * 0.9};
  PaperFill(c, card);
  c.FrameRect(int(card.x0), int(card.y0), int(card.x1), int(card.y1), kBrownInk);
  for (int i = 0; i < 5; ++i) {
    // A height of 100 gives a card from 10 to 90 and a step of int(68 / 5) = 13, so the lines
    // start at 18, 31, 44, 57 and 70. Odd ones are 6 pixels shorter, like text.
    const int y = int(card.y0) + 8 + i * int((card.y1 - card.y0 - 12) / 5);
    c.FillRect(int(card.x0) + 5, y, int(card.x1) - 5 - (i % 2) * 6, y + 2, Scale(kBrownInk, 1.5));
  }
  return c;
}

// Painted from the wall forward, with every place a fraction of the size. The counter runs 0.08 of
// the height below the top of the floor, so it stands on the boards and not against the wall's
// edge.
Canvas DrawAnteroom(int width, int height) {
  Canvas c(width, height);
  const double floorTop = height * 0.72;
  c.Shade(Box{0, 0, double(width), floorTop}, [&](double x, double y) {
    // panelled wall: wood below, warm plaster above
    if (y > height * 0.42)
      return Scale(kWood, 0.85 + 0.08 * std::sin(x * 0.5 + SmoothNoise(x, y, 10, 3) * 2));
    return Scale(Rgb{222, 196, 150}, 0.96 + 0.03 * HashNoise(int(x), int(y), 101));
  });
  // Covers the seam between plaster and wood.
  c.FillRect(0, int(height * 0.42), width, int(height * 0.42) + 2, kDarkWood);
  c.Shade(Box{0, floorTop, double(width), double(height)}, [&](double x, double y) {
    return Scale(Rgb{120, 80, 44}, 0.9 + 0.1 * std::sin(y * 1.3) + 0.03 * HashNoise(int(x), int(y), 102));
  });
  // the bar counter and a lamp
  c.FillRect(int(width * 0.08), int(height * 0.5), int(width * 0.62), int(floorTop + height * 0.08),
             kDarkWood);
  c.FillRect(int(width * 0.06), int(height * 0.47), int(width * 0.64), int(height * 0.52), Scale(kWood, 1.2));
  for (int i = 0; i < 4; ++i)
    FillRoundRect(c, Box{width * (0.12 + i * 0.12), height * 0.3, width * (0.16 + i * 0.12), height * 0.45},
                  2, i % 2 ? Rgb{60, 110, 60} : Rgb{120, 50, 30});  // bottles on the shelf
  c.FillRect(int(width * 0.08), int(height * 0.45), int(width * 0.62), int(height * 0.46), kDarkWood);
  // a door on the right
  FillRoundRect(c, Box{width * 0.72, height * 0.18, width * 0.92, floorTop}, 3, kDarkWood);
  // The lighter leaf is smaller than the dark shape below it, which remains as the door frame.
  FillRoundRect(c, Box{width * 0.74, height * 0.21, width * 0.9, floorTop - 2}, 2, Scale(kWood, 0.95));
  FillCircle(c, width * 0.76, height * 0.5, 2, kBrass);
  // The cord ends at 0.14 of the height, while the lamp reaches up to 0.12 and, painted after it,
  // hides the end.
  DrawLine(c, width * 0.35, 0, width * 0.35, height * 0.14, 1.5, Rgb{40, 40, 40});
  FillEllipse(c, width * 0.35, height * 0.16, width * 0.06, height * 0.04, Rgb{250, 226, 150});
  return c;
}

Canvas DrawFloorStrip(int width, int height) {
  Canvas c(width, height);
  c.Shade(Whole(c), [&](double x, double y) {
    // Boards are 8 pixels high with a dark joint in the first row. The board number gives each one
    // a single shade and shifts its grain, so neighbours do not line up.
    const double board = std::floor(y / 8);
    if (std::fmod(y, 8) < 1) return Scale(Rgb{120, 80, 44}, 0.6);
    return Scale(Rgb{120, 80, 44},
                 0.92 + 0.06 * HashNoise(int(board), 0, 7) + 0.05 * std::sin(x * 0.3 + board));
  });
  return c;
}

Canvas DrawSideSign(int width, int height, Language language) {
  Canvas c(width, height, Rgb{222, 196, 150});
  const Box board{width * 0.12, height * 0.06, width * 0.88, height * 0.94};
  FillRoundRect(c, board, 4, kDarkWood);
  FillRoundRect(c, Box{board.x0 + 3, board.y0 + 3, board.x1 - 3, board.y1 - 3}, 3, Rgb{40, 70, 44});
  const std::string word = language == Language::German ? "KNEIPE" : "PUB";
  const double room = board.y1 - board.y0 - 10;
  // A letter may take half the board's width, and each gets 8.5 font pixels of height, 7 for
  // itself and the rest as space. On a 60 x 200 canvas the limits are 4 and, for the six letters
  // of KNEIPE, 3, so the scale is 3.
  const int scale = std::max(1, std::min(static_cast<int>((board.x1 - board.x0) * 0.5 / 5),
                                         static_cast<int>(room / (word.size() * 8.5))));
  // Letters stand at most 9 font pixels apart, so a short word stays together in the middle and is
  // not spread over the board.
  const double step = std::min(room / word.size(), 9.0 * scale);
  const double top = (height - step * word.size()) / 2;
  for (std::size_t i = 0; i < word.size(); ++i)
    DrawTextCentred(c, width / 2.0, top + step * (i + 0.5), std::string(1, word[i]), scale,
                    Rgb{240, 214, 120});
  return c;
}

// An outline figure: each part is filled in the line colour and again in white, 2 pixels smaller.
// The body begins 3 pixels below the head, and the legs start inside its lower edge so that they
// join it.
Canvas DrawFigure(int width, int height) {
  Canvas c(width, height, kWhite);
  const double cx = width / 2.0, head = width * 0.18;
  const Rgb line{90, 90, 110};
  FillCircle(c, cx, head + 2, head, line);
  FillCircle(c, cx, head + 2, head - 2, kWhite);
  const Box body{cx - width * 0.3, head * 2 + 5, cx + width * 0.3, height * 0.66};
  FillRoundRect(c, body, width * 0.12, line);
  FillRoundRect(c, Box{body.x0 + 2, body.y0 + 2, body.x1 - 2, body.y1 - 2}, width * 0.1, kWhite);
  DrawLine(c, cx - width * 0.15, body.y1 - 2, cx - width * 0.16, height - 3, 3, line);
  DrawLine(c, cx + width * 0.15, body.y1 - 2, cx + width * 0.16, height - 3, 3, line);
  return c;
}

Canvas DrawCemetery(int width, int height) {
  Canvas c(width, height);
  VerticalGradient(c, Whole(c), kNight, Rgb{70, 70, 110});
  for (int i = 0; i < 40; ++i) {
    // The noise is brought from -1 to 1 onto 0 to 1 and then onto the width and the upper half of
    // the sky. It depends only on the star's number, so the sky is the same at each drawing.
    const int x = static_cast<int>((HashNoise(i, 1, 3) + 1) / 2 * width),
              y = static_cast<int>((HashNoise(i, 2, 3) + 1) / 2 * height * 0.5);
    c.Blend(x, y, kWhite, 0.8);
  }
  FillCircle(c, width * 0.82, height * 0.16, height * 0.07, Rgb{246, 240, 200});
  c.Shade(Box{0, height * 0.62, double(width), double(height)}, [&](double x, double y) {
    return Scale(Rgb{40, 70, 40}, 0.9 + 0.1 * SmoothNoise(x, y, 12, 9));
  });
  // the big stone carries the inscription (the program puts it at about (227, 136), or (195, 135) in English)
  const double sx0 = width * 0.43, sx1 = width * 0.88, sy0 = height * 0.3, sy1 = height * 0.82;
  // Half the stone's width serves as the radius of the round top, so the circle meets the straight
  // sides. The stone must be taller than this radius: at 400 x 300 it is 90 of a height of 156.
  const double arch = (sx1 - sx0) / 2;
  auto stone = [&](double x, double y, double shift) {
    const Box lower{sx0 + shift, sy0 + arch + shift, sx1 + shift, sy1 + shift};
    // The smaller distance joins the block and the circle into one shape; shift moves both, so the
    // shadow has the same outline.
    return std::min(RoundRectDistance(x, y, lower, 2),
                    CircleDistance(x, y, (sx0 + sx1) / 2 + shift, sy0 + arch + shift, arch));
  };
  // The shadow goes first, 4 pixels to the right and down; the stone then covers all of it but a
  // strip. The box is widened by 5 to take in that strip.
  c.FillDistance(
      Box{sx0, sy0, sx1 + 5, sy1 + 5}, [&](double x, double y) { return stone(x, y, 4); }, Rgb{28, 40, 30});
  c.FillDistance(
      Box{sx0, sy0, sx1, sy1}, [&](double x, double y) { return stone(x, y, 0); },
      [&](double x, double y) { return Scale(kStone, 0.95 + 0.05 * HashNoise(int(x), int(y), 111)); });
  FillRoundRect(c, Box{width * 0.12, height * 0.5, width * 0.3, height * 0.78}, 6, Scale(kStone, 0.8));
  DrawLine(c, width * 0.4, height * 0.45, width * 0.4, height * 0.75, 5, Scale(kStone, 0.7));
  DrawLine(c, width * 0.36, height * 0.52, width * 0.44, height * 0.52, 5, Scale(kStone, 0.7));
  return c;
}

Canvas DrawInscription(int width, int height, Language language) {
  Canvas c(width, height);
  // Colour and grain are those of the big stone in DrawCemetery; change both together, or the
  // plate will stand out from it.
  c.Shade(Whole(c),
          [&](double x, double y) { return Scale(kStone, 0.95 + 0.05 * HashNoise(int(x), int(y), 111)); });
  // A height of 48 gives scale 2: the lines are 14 pixels high and their centres 15.8 apart, so
  // they stay clear of each other.
  const int scale = std::max(1, height / 24);
  if (language == Language::German) {
    DrawTextCentred(c, width / 2.0, height * 0.35, "RUHE", scale, Rgb{60, 60, 56});
    DrawTextCentred(c, width / 2.0, height * 0.68, "SANFT", scale, Rgb{60, 60, 56});
  } else {
    DrawTextCentred(c, width / 2.0, height * 0.35, "REST IN", scale, Rgb{60, 60, 56});
    DrawTextCentred(c, width / 2.0, height * 0.68, "PEACE", scale, Rgb{60, 60, 56});
  }
  return c;
}

Canvas DrawEntranceDoor(int width, int height) {
  Canvas c(width, height);
  c.Shade(Whole(c), [&](double x, double y) {
    const double row = std::floor(y / 10);
    // Odd rows are shifted by half a brick, 11 of 22 pixels. At y = 15, row 1, the point x = 15
    // falls in brick (15 + 11) / 22 = 1. The same shift has to be in the test for mortar below, or
    // joints and shades would part.
    const double brick = std::floor((x + (static_cast<int>(row) % 2) * 11) / 22);
    if (std::fmod(y, 10) < 1.2 || std::fmod(x + (static_cast<int>(row) % 2) * 11, 22) < 1.2)
      return Rgb{180, 170, 160};
    return Scale(Rgb{150, 70, 50}, 0.9 + 0.1 * HashNoise(int(brick), int(row), 121));
  });
  const Box door{width * 0.3, height * 0.22, width * 0.7, double(height)};
  // The surround runs 5 pixels past the lower edge of the picture, as the door goes down to the
  // ground.
  FillRoundRect(c, Box{door.x0 - 5, door.y0 - 5, door.x1 + 5, door.y1 + 5}, 6, Rgb{200, 190, 170});
  c.Shade(door, [&](double x, double y) {
    return Scale(kWood, 0.85 + 0.1 * std::sin(x * 0.8 + SmoothNoise(x, y, 10, 4) * 3));
  });
  c.FrameRect(int(door.x0) + 6, int(door.y0) + 8, int(door.x1) - 6, int(door.y0 + (door.y1 - door.y0) * 0.45),
              kDarkWood, 2);
  FillCircle(c, door.x1 - 10, (door.y0 + door.y1) / 2 + 6, 3, kBrass);
  const Box sign{width * 0.2, height * 0.04, width * 0.8, height * 0.17};
  FillRoundRect(c, sign, 4, Rgb{40, 70, 44});
  for (int s = 0; s < 4; ++s)
    DrawSuit(c, SuitStyle::French, s, sign.x0 + (s + 0.5) * (sign.x1 - sign.x0) / 4, (sign.y0 + sign.y1) / 2,
             (sign.y1 - sign.y0) * 0.7);
  return c;
}

Canvas DrawDoorman(int width, int height) {
  Canvas c(width, height);
  VerticalGradient(c, Whole(c), Rgb{222, 196, 150}, Rgb{190, 160, 120});
  const double cx = width / 2.0;
  // The body goes on 10 pixels below the picture, so that its edge cuts through the figure.
  FillRoundRect(c, Box{cx - width * 0.3, height * 0.42, cx + width * 0.3, double(height) + 10}, width * 0.12,
                Rgb{30, 30, 36});
  // Head and glasses are both sized by the height, so they keep fitting each other when the width
  // changes. The head comes after the body and overlaps its top slightly.
  FillCircle(c, cx, height * 0.28, height * 0.15, kSkin);
  c.FillRect(int(cx - height * 0.13), int(height * 0.22), int(cx + height * 0.13), int(height * 0.27),
             Rgb{20, 20, 20});                                                                    // glasses
  c.FillRect(int(cx - 3), int(height * 0.44), int(cx + 3), int(height * 0.6), Rgb{200, 30, 30});  // tie
  return c;
}

Canvas DrawMoney(int width, int height, bool enough) {
  Canvas c(width, height, kPaper);
  if (enough) {
    FillRoundRect(c, Box{width * 0.08, height * 0.15, width * 0.7, height * 0.6}, 3, Rgb{120, 170, 130});
    c.FrameRect(int(width * 0.08) + 3, int(height * 0.15) + 3, int(width * 0.7) - 3, int(height * 0.6) - 3,
                Rgb{60, 110, 70});
    DrawTextCentred(c, width * 0.39, height * 0.375, "100", std::max(1, height / 30), Rgb{40, 80, 50});
    // The coins are stacked from the bottom up, each a dark ellipse with a bright one slightly
    // higher, so that every new coin covers part of the last and leaves its rim in view.
    for (int i = 0; i < 4; ++i) {
      FillEllipse(c, width * 0.72, height * (0.82 - i * 0.08), width * 0.16, height * 0.08,
                  Rgb{150, 110, 20});
      FillEllipse(c, width * 0.72, height * (0.8 - i * 0.08), width * 0.16, height * 0.08, Rgb{232, 190, 60});
    }
  } else {  // an empty purse
    FillRoundRect(c, Box{width * 0.25, height * 0.3, width * 0.75, height * 0.85}, height * 0.15,
                  Rgb{120, 70, 40});
    // The clasp is a ring 4 pixels thick. Its box ends at 0.4 of the height, before the ring's
    // lowest part at 0.45, so it stays open towards the purse.
    c.FillDistance(
        Box{width * 0.35, height * 0.1, width * 0.65, height * 0.4},
        [&](double x, double y) {
          return std::abs(CircleDistance(x, y, width * 0.5, height * 0.3, height * 0.15)) - 2;
        },
        Rgb{180, 150, 60});
    DrawLine(c, width * 0.3, height * 0.42, width * 0.7, height * 0.42, 2, Rgb{80, 44, 20});
  }
  return c;
}

// Two dark shapes make the outline and two smaller white ones the inside. The white tail has to
// come last: it starts 6 pixels above the bubble's lower edge and wipes out the outline there, so
// tail and bubble become one.
Canvas DrawSpeechBubble(int width, int height) {
  Canvas c(width, height, Rgb{222, 196, 150});
  const Box bubble{2, 2, width - 2.0, height * 0.78};
  FillPolygon(c, {{width * 0.25, bubble.y1 - 4}, {width * 0.45, bubble.y1 - 4}, {width * 0.18, height - 2.0}},
              kBrownInk);
  FillRoundRect(c, bubble, height * 0.25, kBrownInk);
  FillRoundRect(c, Box{bubble.x0 + 2, bubble.y0 + 2, bubble.x1 - 2, bubble.y1 - 2}, height * 0.22, kWhite);
  FillPolygon(c, {{width * 0.27, bubble.y1 - 6}, {width * 0.42, bubble.y1 - 6}, {width * 0.22, height - 6.0}},
              kWhite);
  return c;
}

Canvas DrawFist(int width, int height, Language language) {
  Canvas c(width, height, Rgb{222, 196, 150});
  const Box fist{width * 0.2, height * 0.15, width * 0.8, height * 0.62};
  FillRoundRect(c, fist, width * 0.12, Scale(kSkin, 0.7));
  FillRoundRect(c, Box{fist.x0 + 2, fist.y0 + 2, fist.x1 - 2, fist.y1 - 2}, width * 0.1, kSkin);
  // Three lines over the upper part of the fist divide it into four fingers.
  for (int k = 1; k < 4; ++k) {
    const double x = fist.x0 + k * (fist.x1 - fist.x0) / 4;
    DrawLine(c, x, fist.y0 + 3, x, fist.y0 + (fist.y1 - fist.y0) * 0.45, 1.5, Scale(kSkin, 0.65));
  }
  const std::string word = language == Language::German ? "RAUS!" : "OUT!";
  // The word must fit both ways: each letter needs 6 font pixels, with 2 to spare. RAUS! on a
  // width of 100 allows 100 / 32 = 3, a text 87 pixels wide.
  const int scale = std::max(1, std::min(height / 24, width / (6 * static_cast<int>(word.size()) + 2)));
  DrawTextCentred(c, width / 2.0, height * 0.82, word, scale, Rgb{180, 20, 20});
  return c;
}

// Values of which from 0 to 3 choose a suit on a light disc; from 4 up the sign shows the beer
// glass.
Canvas DrawRoomSign(int width, int height, int which) {
  Canvas c(width, height, kDarkWood);
  FillRoundRect(c, Box{2, 2, width - 2.0, height - 2.0}, 4, Rgb{40, 70, 44});
  if (which < 4) {
    FillCircle(c, width / 2.0, height / 2.0, height * 0.34, Rgb{250, 248, 240});
    DrawSuit(c, SuitStyle::French, which, width / 2.0, height / 2.0, height * 0.48);
  } else {
    // The glass gets the sign's green as its ground, so its square canvas does not show. On a 120
    // x 40 sign it is 32 wide and starts at 44, the middle.
    c.Draw(DrawBeerGlass(height - 8, height - 8, Rgb{40, 70, 44}), (width - height + 8) / 2, 4);
  }
  return c;
}

Canvas DrawWelcomeSign(int width, int height, Language language) {
  Canvas c(width, height, kDarkWood);
  FillRoundRect(c, Box{3, 3, width - 3.0, height - 3.0}, 4, Rgb{40, 70, 44});
  const std::string word = language == Language::German ? "WILLKOMMEN" : "WELCOME";
  // Starts from the largest scale for the height and goes down until 6 pixels stay free on either
  // side, ending at 1 even if the word is still too wide. WILLKOMMEN on 200 x 40 goes from 4 (236
  // pixels) to 3 (177).
  int scale = std::max(1, (height - 12) / 7);
  while (scale > 1 && TextWidth(word, scale) > width - 12) --scale;
  DrawTextCentred(c, width / 2.0, height / 2.0, word, scale, Rgb{240, 214, 120});
  return c;
}

Canvas DrawScorePad(int width, int height) {
  Canvas c(width, height, kWhite);
  const Box pad{width * 0.08, height * 0.08, width * 0.62, height * 0.92};
  // The paper is drawn at the pad's own size, so its rules keep their distance of 14 pixels
  // whatever the size of the picture.
  c.Draw(DrawLinedPaper(int(pad.x1 - pad.x0), int(pad.y1 - pad.y0)), int(pad.x0), int(pad.y0));
  DrawLine(c, width * 0.68, height * 0.85, width * 0.9, height * 0.15, 4, Rgb{226, 180, 40});  // a pencil
  DrawLine(c, width * 0.9, height * 0.15, width * 0.93, height * 0.07, 4, Rgb{240, 160, 160});
  // The dark tip continues the pencil's line below its lower end.
  DrawLine(c, width * 0.665, height * 0.86, width * 0.655, height * 0.9, 2, Rgb{40, 40, 40});
  return c;
}

Canvas DrawBeerMat(int width, int height) {
  Canvas c(width, height, kWhite);
  const double cx = width / 2.0, cy = height / 2.0, r = std::min(width, height) / 2.0 - 1;
  FillCircle(c, cx, cy, r, Rgb{236, 226, 200});
  c.FillDistance(
      Box{cx - r, cy - r, cx + r, cy + r},
      [&](double x, double y) { return std::abs(CircleDistance(x, y, cx, cy, r - 3)) - 0.8; },
      Rgb{170, 40, 40});
  // A square of 1.2 radii set back by 0.6 is centred on the mat and has its colour as ground. Its
  // corners reach 0.85 radii out, so they stay inside the red ring from a radius of about 26.
  c.Draw(DrawBeerGlass(int(r * 1.2), int(r * 1.2), Rgb{236, 226, 200}), int(cx - r * 0.6), int(cy - r * 0.6));
  return c;
}

}  // namespace pictures
