#include "tools/pictures/title_pictures.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/pictures/cards.h"
#include "tools/pictures/font.h"

namespace pictures {

namespace {

constexpr Rgb kTitleGold{244, 204, 96};
constexpr Rgb kTitleShadow{38, 20, 8};
constexpr Rgb kCream{250, 236, 200};
constexpr Rgb kPlaster{196, 150, 96};
constexpr Rgb kPanel{104, 62, 30};
constexpr Rgb kBoard{122, 74, 36};
constexpr Rgb kRim{86, 48, 22};
constexpr Rgb kTitleFelt{30, 112, 60};

// Card codes: suit 0 Karo/Schellen, 1 Herz, 2 Pik/Grün, 3 Kreuz/Eichel; ranks 7, 8, 9, 10, Bube/Unter,
// Dame/Ober, König, As.
int TitleCard(int suit, int rank) { return 8 * suit + rank + 1; }
constexpr int kTitleTen = 3, kTitleBube = 4, kTitleDame = 5, kTitleAs = 7;

// The card with its upper left corner turned by `angle` (radians, clockwise) about the middle of its bottom
// edge, which lands on (px, py); edges smoothed by 3 x 3 samples a pixel, with a soft shadow below.
void DrawTurnedCard(Canvas& canvas, const Canvas& card, double px, double py, double angle) {
  const double w = card.width(), h = card.height();
  const double s = std::sin(angle), c = std::cos(angle);
  // card coordinates (u across, v down from the top) of a canvas point
  auto toCard = [&](double x, double y, double& u, double& v) {
    const double dx = x - px, dy = y - py;
    u = c * dx + s * dy + w / 2;
    v = -s * dx + c * dy + h;
  };
  const double reach = std::hypot(w, h) + 6;
  const int x0 = std::max(0, int(px - reach)), x1 = std::min(canvas.width(), int(px + reach) + 1);
  const int y0 = std::max(0, int(py - reach)), y1 = std::min(canvas.height(), int(py + 6) + 1);
  // the shadow: the card's outline moved down and right, blurred by its distance
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      double u, v;
      toCard(x + 0.5 - 3, y + 0.5 - 4, u, v);
      const double d = std::max({-u, u - w, -v, v - h});
      const double alpha = std::clamp(0.5 - d / 5, 0.0, 1.0) * 0.45;
      if (alpha > 0) canvas.Blend(x, y, Rgb{0, 0, 0}, alpha);
    }
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      double r = 0, g = 0, b = 0;
      int hits = 0;
      for (int sy = 0; sy < 3; ++sy)
        for (int sx = 0; sx < 3; ++sx) {
          double u, v;
          toCard(x + (sx + 0.5) / 3, y + (sy + 0.5) / 3, u, v);
          if (u < 0 || v < 0 || u >= w || v >= h) continue;
          const Rgb p = card.at(int(u), int(v));
          r += p.r;
          g += p.g;
          b += p.b;
          ++hits;
        }
      if (hits == 0) continue;
      const Rgb mean{std::uint8_t(std::lround(r / hits)), std::uint8_t(std::lround(g / hits)),
                     std::uint8_t(std::lround(b / hits))};
      canvas.Blend(x, y, mean, hits / 9.0);
    }
}

// A fan of cards held from below at (cx, bottom).
void DrawFan(Canvas& canvas, const DeckStyle& deck, const std::vector<int>& cards, double cx, double bottom,
             int cardW, int cardH) {
  const int n = static_cast<int>(cards.size());
  const double spread = 0.27;  // radians between two cards
  for (int i = 0; i < n; ++i) {
    const double angle = (i - (n - 1) / 2.0) * spread;
    const Canvas face = DrawCard(deck, cards[static_cast<std::size_t>(i)], cardW, cardH);
    // the cards turn about a point below the hand, so that their lower corners overlap like a held fan
    const double pivot = cardH * 0.8;
    DrawTurnedCard(canvas, face, cx + pivot * std::sin(angle), bottom + pivot * (1 - std::cos(angle)), angle);
  }
}

// A title in smooth letters with a shadow, centred on cx with its top at y.
void DrawTitleText(Canvas& canvas, double cx, double y, const std::string& text, double cell, Rgb colour,
                   Rgb shadow) {
  const double x = cx - SmoothTextWidth(text, cell) / 2;
  const double offset = std::max(1.0, cell * 0.35);
  DrawSmoothText(canvas, x + offset, y + offset, text, cell, shadow);
  DrawSmoothText(canvas, x, y, text, cell, colour);
}

// A beer mug standing on the table, its foot at (cx, bottom).
void DrawMug(Canvas& canvas, double cx, double bottom, double height) {
  const double w = height * 0.58;
  const Box glass{cx - w / 2, bottom - height, cx + w / 2, bottom};
  // the handle behind the glass's right side
  canvas.FillDistance(Box{glass.x1 - 4, glass.y0 + height * 0.2, glass.x1 + w * 0.45, glass.y0 + height * 0.75},
                      [&](double x, double y) {
                        return std::abs(EllipseDistance(x, y, glass.x1, glass.y0 + height * 0.47, w * 0.34,
                                                        height * 0.22)) -
                               height * 0.045;
                      },
                      Rgb{214, 206, 178});
  canvas.FillDistance(glass, [&](double x, double y) { return RoundRectDistance(x, y, glass, 4); },
                      [&](double x, double y) {
                        const double across = (x - glass.x0) / w;
                        Rgb beer = Mix(Rgb{246, 184, 48}, Rgb{196, 120, 20}, (y - glass.y0) / height);
                        if (across > 0.15 && across < 0.27) beer = Mix(beer, kWhite, 0.35);  // the glass's shine
                        return beer;
                      });
  // the foam over the rim
  for (int k = 0; k < 4; ++k)
    FillCircle(canvas, glass.x0 + w * (0.12 + k * 0.25), glass.y0 + 2, w * 0.2, Rgb{252, 248, 236});
  canvas.FillRect(int(glass.x0), int(glass.y0), int(glass.x1), int(glass.y0 + height * 0.14), Rgb{252, 248, 236});
}

// The pub's wall with its panelling and two lamps, the hanging sign with the suite's name, and the table.
void DrawPubRoom(Canvas& c, double tableTop) {
  const double w = c.width(), h = c.height();
  const double panelTop = tableTop - h * 0.28;
  c.Shade(Box{0, 0, w, tableTop + 4}, [&](double x, double y) {
    if (y >= panelTop) {
      // vertical boards, each a little different, with dark joints
      const double board = std::floor(x / 32);
      if (std::fmod(x, 32) < 1.5) return Scale(kPanel, 0.55);
      return Scale(kPanel, 0.9 + 0.08 * HashNoise(int(board), 0, 11) + 0.05 * SmoothNoise(x, y * 0.2, 6, 12));
    }
    return Scale(kPlaster, 0.92 + 0.04 * SmoothNoise(x, y, 18, 13) + 0.02 * HashNoise(int(x), int(y), 14));
  });
  c.FillRect(0, int(panelTop) - 3, int(w), int(panelTop) + 1, Scale(kPanel, 0.7));
  // warm light from the two wall lamps
  for (double lx : {w * 0.07, w * 0.93}) {
    const double ly = h * 0.3;
    for (int y = 0; y < int(tableTop); ++y)
      for (int x = 0; x < int(w); ++x) {
        const double d = std::hypot(x - lx, (y - ly) * 1.3);
        const double glow = std::max(0.0, 1 - d / (w * 0.28));
        if (glow > 0) c.Blend(x, y, Rgb{255, 226, 150}, glow * glow * 0.55);
      }
    c.FillRect(int(lx - 1), int(ly), int(lx + 2), int(ly + h * 0.1), Rgb{60, 44, 30});
    FillPolygon(c, {{lx - 12, ly + 2}, {lx + 12, ly + 2}, {lx + 7, ly - 14}, {lx - 7, ly - 14}}, Rgb{236, 200, 120});
    FillEllipse(c, lx, ly + 3, 9, 3, Rgb{255, 246, 210});
  }
  // the table: a wooden rim and its felt, lit from above
  const double cx = w / 2, cy = h + h * 0.1, rx = w * 0.74, ry = h - tableTop + h * 0.1;
  FillEllipse(c, cx, cy, rx + 10, ry + 10, kRim);
  c.FillDistance(Box{cx - rx, cy - ry, cx + rx, cy + ry},
                 [&](double x, double y) { return EllipseDistance(x, y, cx, cy, rx, ry); },
                 [&](double x, double y) {
                   const double light = 1.12 - 0.35 * std::hypot((x - cx) / rx, (y - (cy - ry * 0.6)) / ry);
                   return Scale(kTitleFelt, light + 0.04 * HashNoise(int(x), int(y), 15));
                 });
}

// The hanging board with the suite's name.
void DrawSign(Canvas& c, const std::string& title, double top) {
  const double w = c.width();
  const double cell = 5.5;
  const double textW = SmoothTextWidth(title, cell);
  const Box board{w / 2 - textW / 2 - 22, top, w / 2 + textW / 2 + 22, top + 7 * cell + 26};
  // two chains from the ceiling
  for (double x : {board.x0 + 26, board.x1 - 26})
    for (double y = 0; y < top; y += 5) FillEllipse(c, x, y + 2, 1.6, 2.6, Rgb{70, 64, 56});
  FillRoundRect(c, Box{board.x0 + 3, board.y0 + 4, board.x1 + 3, board.y1 + 4}, 6, Rgb{60, 40, 20});
  c.FillDistance(board, [&](double x, double y) { return RoundRectDistance(x, y, board, 6); },
                 [&](double x, double y) {
                   const double grain = std::sin(y * 0.9 + SmoothNoise(x, y, 9, 16) * 3);
                   return Scale(kBoard, 0.92 + 0.08 * grain + 0.03 * HashNoise(int(x), int(y), 17));
                 });
  const Box inner{board.x0 + 5, board.y0 + 5, board.x1 - 5, board.y1 - 5};
  c.FillDistance(board, [&](double x, double y) { return std::abs(RoundRectDistance(x, y, inner, 4)) - 1.0; },
                 Rgb{216, 170, 80});
  DrawTitleText(c, w / 2, board.y0 + 13, title, cell, kTitleGold, kTitleShadow);
}

// The scale of a chart: the figures' range widened to hold 0 and a margin.
struct ChartScale {
  double low, high;
  double left, right;  // pixels
  double X(double value) const { return left + (value - low) / (high - low) * (right - left); }
};

std::string Upper(const std::string& text) {
  std::string out;
  for (char ch : text) out += (ch >= 'a' && ch <= 'z') ? char(ch - 'a' + 'A') : ch;
  return out;
}

Rgb GameColour(StrengthGame game) {
  switch (game) {
    case StrengthGame::Skat:
      return Rgb{44, 92, 168};
    case StrengthGame::Doppelkopf:
      return Rgb{176, 56, 56};
    case StrengthGame::Schafkopf:
      return Rgb{44, 128, 72};
  }
  return kInk;
}

}  // namespace

Canvas DrawIntro(int width, int height, Language language) {
  const bool german = language == Language::German;
  Canvas c(width, height, kPlaster);
  const double w = width, h = height;
  const double tableTop = h * 0.56;
  DrawPubRoom(c, tableTop);
  DrawSign(c, "TISCHRUND", h * 0.05);
  // what the suite is, under the sign
  const std::string what = german ? "DREI KARTENSPIELE IN DER KNEIPE" : "THREE CARD GAMES AT THE PUB";
  DrawTitleText(c, w / 2, h * 0.34, what, 2.0, kCream, kTitleShadow);

  // the three games' hands on the felt, with their names below
  // the French suits: with the German letters in the German program, the English deck's in the English;
  // Schafkopf's four Ober in the German program, in the English one the English deck's four Queens
  const DeckStyle french = german ? FrenchDeck() : EnglishDeck();
  const DeckStyle schafDeck = german ? GermanDeck() : EnglishDeck();
  const int cardW = int(w * 0.094), cardH = int(cardW * 1.42);
  const double fanBottom = h * 0.8;
  struct Hand {
    double x;
    const DeckStyle* deck;
    std::vector<int> cards;
    const char* name;
  } hands[] = {
      {w * 0.2, &french,
       {TitleCard(3, kTitleBube), TitleCard(2, kTitleBube), TitleCard(1, kTitleBube), TitleCard(0, kTitleBube)},
       "SKAT"},
      {w * 0.5, &french,
       {TitleCard(1, kTitleTen), TitleCard(3, kTitleDame), TitleCard(2, kTitleDame), TitleCard(0, kTitleAs)},
       "DOPPELKOPF"},
      {w * 0.8, &schafDeck,
       {TitleCard(3, kTitleDame), TitleCard(2, kTitleDame), TitleCard(1, kTitleDame), TitleCard(0, kTitleDame)},
       "SCHAFKOPF"},
  };
  for (const Hand& hand : hands) {
    DrawFan(c, *hand.deck, hand.cards, hand.x, fanBottom, cardW, cardH);
    DrawTitleText(c, hand.x, fanBottom + h * 0.05, hand.name, 1.6, kCream, Rgb{10, 40, 20});
  }
  DrawMug(c, w * 0.955, h * 0.74, h * 0.2);
  DrawMug(c, w * 0.04, h * 0.76, h * 0.18);

  // what to do: a dark band at the bottom
  const double band = h * 0.075;
  for (int y = int(h - band); y < height; ++y)
    for (int x = 0; x < width; ++x) c.Blend(x, y, Rgb{12, 10, 8}, 0.62);
  const std::string prompt = german ? "EIN KLICK, UND SIE TRETEN EIN" : "CLICK TO STEP INSIDE";
  DrawTitleText(c, w / 2, h - band + (band - 7 * 1.6) / 2, prompt, 1.6, kCream, Rgb{0, 0, 0});

  // a soft darkening towards the corners
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const double d = std::hypot((x - w / 2) / (w / 2), (y - h / 2) / (h / 2));
      if (d > 0.85) c.Blend(x, y, Rgb{0, 0, 0}, std::min(0.5, (d - 0.85) * 0.9));
    }
  return c;
}

Canvas DrawStrengthChart(const StrengthTable& table, StrengthGame game, int width, int height, Language language) {
  const bool german = language == Language::German;
  Canvas c(width, height, kWhite);
  const double w = width, h = height;
  const Rgb colour = GameColour(game);
  // the game's name and what the figures count
  DrawTitleText(c, w / 2, 5, Upper(StrengthGameName(game)), 2.0, colour, Rgb{200, 200, 210});
  DrawTextCentred(c, w / 2, 26, Upper(StrengthUnit(game, language)), 1, Rgb{96, 96, 104});
  const std::vector<StrengthRow> rows = table.RowsOf(game);
  if (rows.empty()) {
    DrawTextCentred(c, w / 2, h / 2, german ? "NICHT GEMESSEN" : "NOT MEASURED", 1, kInk);
    return c;
  }
  ChartScale scale{0, 0, 8, w - 8};
  for (const StrengthRow& row : rows) {
    scale.low = std::min(scale.low, row.low);
    scale.high = std::max(scale.high, row.high);
  }
  const double span = std::max(scale.high - scale.low, 0.1);
  scale.low -= span * 0.08;
  scale.high += span * 0.08;
  // room for the figure beside the bar's end
  scale.left += scale.low < 0 ? 26 : 0;
  scale.right -= scale.high > 0 ? 26 : 0;

  const double top = 38, bottom = h - 22;
  const double rowH = (bottom - top) / static_cast<double>(rows.size());
  const double zero = scale.X(0);
  for (double y = top - 2; y < bottom + 2; y += 4) c.FillRect(int(zero), int(y), int(zero) + 1, int(y + 2), Rgb{150, 150, 156});
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const StrengthRow& row = rows[i];
    const double y0 = top + rowH * static_cast<double>(i);
    std::string label = StrengthPlayerName(row.playerA, language) + (german ? " GEGEN " : " VS ") +
                        StrengthPlayerName(row.playerB, language);
    if (row.tables != "three") label += row.tables == "pairs" ? " 2:2" : " 1:3";
    DrawText(c, 4, int(y0 + 2), Upper(label), 1, kInk);
    const double barTop = y0 + 12, barBottom = std::min(y0 + rowH - 3, barTop + 10);
    const double mid = (barTop + barBottom) / 2;
    // a bar whose interval holds 0 is pale: the difference is not certain
    const bool certain = row.low > 0 || row.high < 0;
    const Rgb bar = certain ? colour : Mix(colour, kWhite, 0.55);
    const double a = std::min(zero, scale.X(row.mean)), b = std::max(zero, scale.X(row.mean));
    FillRoundRect(c, Box{a, barTop, std::max(b, a + 1), barBottom}, 1.5, bar);
    // the 95% interval
    const double lo = scale.X(row.low), hi = scale.X(row.high);
    DrawLine(c, lo, mid, hi, mid, 1.2, kInk);
    DrawLine(c, lo, barTop - 1, lo, barBottom + 1, 1.2, kInk);
    DrawLine(c, hi, barTop - 1, hi, barBottom + 1, 1.2, kInk);
    const std::string figure = FormatStrength(row.mean, std::abs(row.mean) >= 10 ? 1 : 2, language);
    const int figureW = TextWidth(figure, 1);
    const double fx = row.mean >= 0 ? hi + 3 : lo - 3 - figureW;
    DrawText(c, int(std::clamp(fx, 1.0, w - figureW - 1)), int(mid - 3), figure, 1, kInk);
  }
  // below: the zero line's mark and what the whiskers are
  DrawTextCentred(c, zero, bottom + 6, "0", 1, Rgb{96, 96, 104});
  DrawTextCentred(c, w / 2, h - 6, german ? "STRICHE: 95 %-INTERVALL" : "WHISKERS: 95 % INTERVAL", 1,
                  Rgb{96, 96, 104});
  return c;
}

}  // namespace pictures
