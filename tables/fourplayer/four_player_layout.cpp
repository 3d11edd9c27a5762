/*
 * Computes card and control rectangles for the four-player tables from plain facts about the
 * screen class, card sizes and client area. The card functions each turn the same layout facts
 * into fixed arrays of places, and the control function builds on the play area and result panel
 * functions to fill a map from control id to rectangle. Nothing is kept between calls, so the
 * functions can be called in any order and equal input gives equal output. Pixel tables indexed by
 * screen class supply most starting points, and the rest is derived from card or button sizes.
 */
#include "tables/fourplayer/four_player_layout.h"

#include <algorithm>

#include "tables/layout_helpers.h"

namespace {


// Shifts both edges of each axis by the same amount, so the size is kept; the card rows and the
// trick are built by chaining such shifts.
RectRecord Moved(const RectRecord& r, std::int32_t dx, std::int32_t dy) {
  return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}


// The room the full-size hand keeps from the body gauge.
constexpr std::int32_t kGaugeGap = 4;

// Makes a screen class usable as an index into the four-entry tables: a value outside 0 to 3, such
// as 7 or -1, picks the entry of class 1.
int ClassIndex(int screenClass) { return screenClass >= 0 && screenClass <= 3 ? screenClass : 1; }

// The controls at their sizes: the smallest table has narrower buttons.
struct ControlSizes {
  // SizesFor fills these by position, so a new field or a changed order has to be matched in all
  // three of its rows.
  std::int32_t button, buttonHeight, list, listHeight, box, boxHeight, text, gap, margin;
};
ControlSizes SizesFor(int screenClass) {
  if (screenClass == 1) return {64, 22, 150, 22, 50, 18, 18, 4, 5};
  if (LargeClass(screenClass)) return {88, 26, 190, 24, 64, 20, 22, 6, 8};
  return {76, 24, 170, 22, 56, 18, 20, 5, 6};
}

}  // namespace

double FourPlayerScale(int screenClass) { return screenClass == 0 ? 1.1683 : 1.0; }

std::int16_t FourPlayerInfoBoxWidth(int screenClass) {
  if (screenClass == 0) return 108;
  if (screenClass == 1) return 0;
  return 120;
}

RectRecord FourPlayerPlayArea(const RectRecord& client, std::int32_t normalCardHeight) {
  RectRecord play = client;
  play.bottom -= 2 * normalCardHeight + 2;
  return play;
}

std::array<RectRecord, kFourHandPlaces> FourPlayerHandPlaces(const FourPlayerLayoutFacts& f) {
  std::array<RectRecord, kFourHandPlaces> places{};
  // Bounds the index into the fixed array; a larger count is cut to the 12 places, and a negative
  // one gives an empty hand.
  const int n = std::clamp(f.cardsPerHand, 0, kFourHandPlaces);
  if (f.fullSizeOwnCards) {
    const bool doko = f.gameIndex == 1;
    std::int32_t x = 5;
    if (f.screenClass == 1) x = doko ? 2 : 3;
    if (LargeClass(f.screenClass)) x = doko ? 2 : 10;
    const FourCardSize c = f.largeCard;
    std::int32_t step = f.handCardStep + 1;
    // More than one card is required because the narrowing divides by n - 1.
    if (f.gaugeWidth > 0 && n > 1) {
      // The gauge stands at the bottom right, as low as the cards: the last card ends before it.
      const std::int32_t end = f.table.right - f.gaugeWidth - kGaugeGap;
      // Only the last card's right edge is tested, since the others lie further left. With x 2, 12
      // cards, a card width of 71 and end 696, the step becomes 623 / 11 = 56 and the last card
      // ends at 2 + 616 + 71 = 689. Rounding down keeps it short of the end, and the minimum of 1
      // keeps the cards in ascending order when there is hardly any room.
      if (x + (n - 1) * step + c.width > end) step = std::max<std::int32_t>(1, (end - x - c.width) / (n - 1));
    }
    for (int i = 0; i < n; ++i)
      places[static_cast<std::size_t>(i)] = At(x + i * step, f.table.bottom - c.height, c.width, c.height);
    return places;
  }
  static const std::int32_t kLeft[4] = {36, 0, 128, 128};
  const FourCardSize c = f.normalCard;
  std::int32_t x = kLeft[ClassIndex(f.screenClass)] + 1;
  // A hand of eight has only four columns, so it starts one card width further right.
  if (n < 9) x += c.width;
  // The -2 and +2 cancel out: the two rows take exactly two card heights and the lower one ends at
  // the table's bottom.
  const std::int32_t y = f.table.bottom - 2 * c.height - 2 + 2;
  const int columns = n / 2;
  // Each pass fills one column, upper card first. With 12 cards, column 0 holds indexes 0 and 6
  // and column 5 holds 5 and 11; with 8 cards, column 0 holds 0 and 4.
  for (int column = 0; column < columns; ++column) {
    const std::int32_t left = x + column * (c.width + 1);
    places[static_cast<std::size_t>(column)] = At(left, y, c.width, c.height);
    places[static_cast<std::size_t>(column + columns)] = At(left, y + c.height, c.width, c.height);
  }
  return places;
}

// Builds the trick as a chain from one start point: seat 2, then 1 from 2, 0 from 1 and 3 from 0.
// A change to an early link therefore moves every seat after it. With a 71 by 96 card, dx is 111
// and dy 63, so without correction the seats 2, 1, 0 and 3 lie at (111, 0), (20, 63), (111, 126)
// and (202, 63) from the start.
std::array<RectRecord, 4> FourPlayerTrickPlaces(const FourPlayerLayoutFacts& f) {
  const int k = ClassIndex(f.screenClass);
  const bool flat = f.compactLayout;
  FourCardSize size = f.reducedCard;
  PointRecord start;
  std::int32_t correction = 0;
  if (flat) {
    size = LargeClass(f.screenClass) ? f.largeCard : f.normalCard;
    static const std::int32_t kLeft[4] = {168, 122, 265, 340}, kTop[4] = {104, 70, 100, 170};
    static const std::int32_t kCorrection[4] = {0, -16, -10, 0};
    // PointRecord takes the vertical coordinate first, hence top before left.
    start = {kTop[k], kLeft[k]};
    correction = kCorrection[k];
  } else {
    static const std::int32_t kLeft[4] = {188, 192, 285, 340}, kTop[4] = {144, 129, 280, 170};
    static const std::int32_t kCorrection[4] = {-2, 0, 0, 0};
    start = {kTop[k], kLeft[k]};
    correction = kCorrection[k];
  }
  const std::int32_t dx = size.width * 3 / 2 + 5;
  const std::int32_t dy = (size.height + 30) / 2;
  // Only the reference for the chain; no seat gets this rectangle itself.
  const RectRecord first = At(start.h, start.v, size.width, size.height);
  const RectRecord seat2 = Moved(first, dx, 0);
  // The correction is vertical on a flat table and horizontal otherwise. Seats 0 and 3 inherit it
  // through the chain, while seat 2 stays: in class 1 on a flat table the other three move up by
  // 16.
  const RectRecord seat1 =
      flat ? Moved(seat2, -(dx - 20), dy + correction) : Moved(seat2, -(dx - 20) + correction, dy);
  RectRecord seat0 = Moved(seat1, dx - 20, dy);
  const RectRecord seat3 = Moved(seat0, dx - 20, -dy);
  // Has to follow the derivation of seat 3, which would otherwise rise by 14 as well.
  if (flat && f.reduceByTaskbar && f.screenClass == 2) seat0 = Moved(seat0, 0, -14);
  return {seat0, seat1, seat2, seat3};
}

std::array<std::array<RectRecord, kFourHandPlaces>, 3> FourPlayerOtherHands(const FourPlayerLayoutFacts& f) {
  std::array<std::array<RectRecord, kFourHandPlaces>, 3> hands{};
  // The lower bound is 1, not 0, because n divides all the steps below; a count of 0 still yields
  // one place per seat.
  const int n = std::clamp(f.cardsPerHand, 1, kFourHandPlaces);
  const FourCardSize s = f.smallCard;
  const std::int32_t tableWidth = f.table.right - f.table.left;
  // The height at which two rows of normal cards and 2 pixels begin, measured from the table's
  // bottom; the lowest cards of the side hands end 50 pixels above it.
  const std::int32_t c = f.table.bottom - 2 * f.normalCard.height - 2;
  // Seats 1 and 3 climb from the lower corners towards the top.
  const RectRecord left = At(10, c - 50 - s.height, s.width, s.height);
  // Keeps a side hand within about a sixth of the table's width: at 800 pixels, a card width of 35
  // and 12 cards, the step is (133 - 10 - 35) / 12 = 7.
  const std::int32_t stepH = (tableWidth / 6 - 10 - s.width) / n;
  // Spreads the climb so that the last card stays below the top margin of 25 or 50. From a top of
  // 325 in the compact layout, 12 cards step by 25 and the last one lies at 50.
  const std::int32_t stepV = ((f.compactLayout ? left.top - 25 : left.top - 50)) / n;
  const RectRecord right = At(f.table.right - 10 - s.width, c - 50 - s.height, s.width, s.height);
  static const std::int32_t kTopLeft[4] = {135, 120, 165, 165};
  const std::int32_t topX = kTopLeft[ClassIndex(f.screenClass)];
  const RectRecord top = At(topX, f.compactLayout ? 10 : 30, s.width, s.height);
  const std::int32_t topStep = (tableWidth - 2 * topX - s.width / 2) / n;
  for (int i = 0; i < n; ++i) {
    // Seats 1 and 3 use the same steps with opposite horizontal sign, so both lean towards the
    // middle as they climb.
    hands[0][static_cast<std::size_t>(i)] = Moved(left, i * stepH, -i * stepV);
    hands[1][static_cast<std::size_t>(i)] = Moved(top, i * topStep, 0);
    hands[2][static_cast<std::size_t>(i)] = Moved(right, -i * stepH, -i * stepV);
  }
  return hands;
}

// Sums two independent parts: a table for areas 0 to 3, used when either flag is set, and further
// moves for some areas from 33 to 39, used only when raised. Any other area gets a zero offset, as
// does every area when both flags are off.
PointRecord FourPlayerAreaOffset(int area, int screenClass, int tableState, bool compact, bool raised) {
  std::int32_t dx = 0, dy = 0;
  const bool large = LargeClass(screenClass);
  if (compact || raised) {
    struct Offset {
      std::int32_t dx, dy;
    };
    // (dx, dy) for classes 0, 1 and the larger ones.
    static const Offset kMoves[4][3] = {
        {{20, 0}, {0, 0}, {0, 0}},
        {{-40, -45}, {-40, -35}, {-40, -35}},
        {{20, -115}, {10, -85}, {10, -185}},
        {{120, 40}, {100, 25}, {120, 0}},
    };
    if (area >= 0 && area <= 3) {
      // The columns are not in class order beyond 1: all large classes share the third, and
      // whatever is neither large nor 1 takes the first.
      const Offset o = kMoves[area][large ? 2 : screenClass == 1 ? 1 : 0];
      dx += o.dx;
      dy += o.dy;
    }
  }
  if (raised) {
    const bool cardPlay = tableState == 3;
    // Areas four apart are moved alike: 33 with 37, 34 with 38, 35 with 39. Of these, 34 and 38
    // move only when the layout is compact too.
    if (area == 33 || area == 37) {
      if (!compact) {
        dx += 70;
      } else if (screenClass == 1 && cardPlay) {
        dx += 30, dy += 25;
      } else {
        dx += 30, dy += large ? 80 : 50;
      }
    } else if ((area == 34 || area == 38) && compact) {
      if (screenClass == 1 && cardPlay) {
        dx += 55, dy += 50;
      } else if (large) {
        dx += -70, dy += 35;
      } else {
        dx += -30, dy += 50;
      }
    } else if (area == 35 || area == 39) {
      if (!compact) {
        dx += -70;
      } else if (large) {
        dx += -95, dy += 55;
      } else {
        dx += -40, dy += 25;
      }
    }
  }
  // Vertical part first, as PointRecord expects.
  return {dy, dx};
}

// Takes only the size from the picture, not its position. A 400 by 300 picture in an 800 by 600
// client at the origin gets left 200, top 294, right 600 and bottom 594.
RectRecord FourPlayerResultPanelPlace(const RectRecord& client, const RectRecord& picture) {
  const std::int32_t width = picture.right - picture.left, height = picture.bottom - picture.top;
  const std::int32_t left = (client.right - client.left - width) / 2;
  const std::int32_t bottom = client.bottom - 6;
  return {left, bottom - height, left + width, bottom};
}

// Lays out the controls of all questions at once, including ones that share the same space, so the
// caller has to show only those of the current question. The map is keyed by id, and a later entry
// replaces an earlier one with the same id.
FourPlayerControlPlaces PlaceFourPlayerControls(const FourPlayerControlFacts& facts, const FourPlayerPanelIds& ids) {
  const FourPlayerLayoutFacts& f = facts.layout;
  const ControlSizes z = SizesFor(f.screenClass);
  FourPlayerControlPlaces out;
  const RectRecord play = FourPlayerPlayArea(facts.client, f.normalCard.height);

  // The question box: three buttons side by side under the question's text, at the right of the play
  // area's bottom, beside the status line (which lies at its bottom left).
  const int rowButtons = ids.reservationButtons[3] != 0 ? 4 : 3;
  // Buttons with gaps only between them: in class 1, three give 3 * 64 + 2 * 4 = 200, and the
  // margins make the box 210 wide.
  const std::int32_t rowWidth = rowButtons * z.button + (rowButtons - 1) * z.gap;
  const std::int32_t boxWidth = rowWidth + 2 * z.margin;
  const std::int32_t boxHeight = z.margin + z.text + z.gap + z.buttonHeight + z.margin;
  std::int32_t right = play.right - 4;
  std::int32_t bottom = play.bottom - 3;
  // Above the status line where the box would reach over it.
  if (right - boxWidth < facts.statusWidth) bottom = play.bottom - facts.statusHeight - 3;
  out.questionBox = {right - boxWidth, bottom - boxHeight, right, bottom};
  const std::int32_t textTop = out.questionBox.top + z.margin;
  const std::int32_t rowTop = textTop + z.text + z.gap;
  const RectRecord text = {out.questionBox.left + z.margin, textTop, right - z.margin, textTop + z.text};
  out.controls[ids.reservationAnchor] = text;
  out.controls[ids.yesNoAnchor] = text;
  for (int i = 0; i < rowButtons; ++i) {
    const RectRecord button = At(out.questionBox.left + z.margin + i * (z.button + z.gap), rowTop, z.button, z.buttonHeight);
    out.controls[ids.reservationButtons[i]] = button;
    // The yes/no buttons take the first three places of the reservation row, so with a fourth
    // reservation button the box is wider than they need.
    if (i < 3) out.controls[ids.yesNoButtons[i]] = button;
  }

  // The game choice: the question's text, the list with "Fertig" beside it, the four suit boxes below.
  const std::int32_t suitsWidth = 4 * z.box + 3 * z.gap;
  // The first extra id decides whether the row exists at all; a 0 among the later ones only leaves
  // its place in the row empty.
  const int extras = ids.choiceExtras[0] != 0 ? 3 : 0;
  const std::int32_t extrasWidth = extras * z.button + (extras > 0 ? (extras - 1) * z.gap : 0);
  // The widest row sets the width. In class 1 the list row needs 150 + 4 + 64 = 218 against 212
  // for the suit boxes and 200 for the extras, so the box is 228 wide.
  const std::int32_t choiceWidth = std::max({z.list + z.gap + z.button, suitsWidth, extrasWidth}) + 2 * z.margin;
  const std::int32_t choiceHeight = z.margin + z.text + z.gap + z.buttonHeight + z.gap + z.boxHeight +
                                    (extras > 0 ? z.gap + z.buttonHeight : 0) + z.margin;
  std::int32_t choiceBottom = play.bottom - 3;
  // Tested again with this box's own width, as it can reach the status line where the question box
  // does not.
  if (right - choiceWidth < facts.statusWidth) choiceBottom = play.bottom - facts.statusHeight - 3;
  out.choiceBox = {right - choiceWidth, choiceBottom - choiceHeight, right, choiceBottom};
  const std::int32_t choiceLeft = out.choiceBox.left + z.margin;
  const std::int32_t choiceText = out.choiceBox.top + z.margin;
  out.controls[ids.choiceAnchor] = {choiceLeft, choiceText, right - z.margin, choiceText + z.text};
  const std::int32_t listTop = choiceText + z.text + z.gap;
  // A combo box's rectangle holds its dropped list.
  out.controls[ids.choiceList] = At(choiceLeft, listTop, z.list, z.listHeight + 200);
  out.controls[ids.choiceDone] = At(choiceLeft + z.list + z.gap, listTop, z.button, z.buttonHeight);
  // Steps by the button's height, which is at least the closed list's in every size row; the 200
  // pixels for the dropped list do not push the suit boxes down.
  const std::int32_t boxTop = listTop + z.buttonHeight + z.gap;
  for (int i = 0; i < 4; ++i)
    out.controls[ids.suitBoxes[i]] = At(choiceLeft + i * (z.box + z.gap), boxTop, z.box, z.boxHeight);
  for (int i = 0; i < extras; ++i)
    if (ids.choiceExtras[i] != 0)
      out.controls[ids.choiceExtras[i]] =
          At(choiceLeft + i * (z.button + z.gap), boxTop + z.boxHeight + z.gap, z.button, z.buttonHeight);

  // "Weglegen" with its right edge 3 pixels inside the play area and its bottom 2 above it (higher by the
  // status line in the smallest class).
  std::int32_t continueBottom = play.bottom - 2;
  if (f.screenClass == 1) continueBottom -= facts.statusHeight;
  out.controls[ids.continueTrick] = At(play.right - 3 - z.button, continueBottom - z.buttonHeight, z.button, z.buttonHeight);

  // "Neu austeilen" centred over the result panel, 12 pixels above its bottom.
  const RectRecord panel = FourPlayerResultPanelPlace(facts.client, facts.resultPanel);
  out.controls[ids.deal] = At(panel.left + (panel.right - panel.left - z.button) / 2,
                              panel.bottom - 12 - z.buttonHeight, z.button, z.buttonHeight);
  return out;
}
