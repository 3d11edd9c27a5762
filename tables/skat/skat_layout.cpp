/*
 * Works out, in pixels, where the cards, the pad, the hint, the result panel and the controls go,
 * from a record of facts. The functions keep no state and build on one another so that dependent
 * pieces move together: the hand's step uses the hand's margin, the pad uses the Skat places, and
 * the control places use the hand, the Skat, the pad and the result panel. The choices turn mainly
 * on screenClass, refined by tableState and the layout flags. Positions on the left are counted
 * from x 0, not from table.left.
 */
#include "tables/skat/skat_layout.h"

#include <algorithm>
#include <cmath>

#include "tables/layout_helpers.h"
#include "tables/skat/skat_panel.h"

namespace {



// The panel's controls at their sizes in pixels: the owner-drawn buttons take their pictures' sizes.
constexpr std::int32_t kPushWidth = 96;
constexpr std::int32_t kPushHeight = 24;
constexpr std::int32_t kCheckWidth = 140;
constexpr std::int32_t kCheckHeight = 20;
constexpr std::int32_t kBidListWidth = 70;
constexpr std::int32_t kGameListWidth = 140;
constexpr std::int32_t kComboHeight = 22;
// The declaration group from its top-left: the game list, then the four boxes below it.
constexpr std::int32_t kGroupGap = 4;
// The game list and the boxes are both 140 wide, so one width serves to keep the group inside the
// table; if either grows, this must become the greater of the two.
constexpr std::int32_t kGroupWidth = kCheckWidth;
// 22 + 6 + 4 * 24 = 124. The gap after the last box is counted too, so the boxes really end 4
// pixels earlier.
constexpr std::int32_t kGroupHeight = kComboHeight + 6 + 4 * (kCheckHeight + kGroupGap);

}  // namespace

double SkatLayoutScale(int screenClass) { return screenClass == 0 ? 1.1683 : 1.0; }

std::int16_t SkatInfoBoxWidth(int screenClass) {
  if (screenClass == 0) return 114;
  if (screenClass == 1) return 0;
  return 124;
}

// The pixels HandCardStep takes off the row's width before it divides by ten, so a larger margin
// pushes the full-size cards closer together. The default branch serves classes 2 and 3.
std::int32_t FullHandMargin(const SkatLayoutFacts& f) {
  if (!f.fullSizeOwnCards) return 0;
  const int state = f.tableState;
  switch (f.screenClass) {
    case 0:
      if (state == 1) return 195;
      if (state == 2) return 310;
      return f.storyTable ? 90 : 60;
    case 1:
      if (state == 1 || state == 2) return 0;
      return f.storyTable ? 80 : 60;
    default:
      if (state == 1) return 175;
      if (state == 2) return 280;
      return f.storyTable ? 60 : 30;
  }
}

// The step does not depend on the card's width, so cards wider than the step overlap. Example:
// class 0 in state 1 with full-size cards gives (792 - 195) / 10 = 59, and in state 0 without a
// story table (792 - 60) / 10 = 73.
std::int32_t HandCardStep(const SkatLayoutFacts& f, std::int32_t) {
  const std::int32_t m = FullHandMargin(f);
  switch (f.screenClass) {
    case 0: return (792 - m) / 10;
    case 2:
    case 3: return (1016 - m) / 10;
    // In states 1 and 2 the margin is 0 for this class, so the tighter step has to be given
    // outright.
    case 1: return f.tableState == 1 || f.tableState == 2 ? 44 : (636 - m) / 10;
    default: return 1;
  }
}

RectRecord SkatPlayArea(const SkatLayoutFacts& f, const RectRecord& client) {
  RectRecord area = client;
  // ComputerHandPlaces and SkatControlPlaces subtract the same 2 * height + 2 from the table's
  // bottom; a change here must be made there as well.
  area.bottom -= 2 * f.smallCard.height + 2;
  return area;
}

std::array<RectRecord, 10> OwnHandPlaces(const SkatLayoutFacts& f) {
  std::array<RectRecord, 10> places{};
  if (f.fullSizeOwnCards) {
    const CardSize c = f.fullCard;
    // One pixel is added to the step: a step of 59 puts the cards at x 3, 63, 123 and so on up to
    // 543.
    const std::int32_t step = HandCardStep(f, c.width) + 1;
    const std::int32_t top = f.table.bottom + 1 - c.height;
    for (int i = 0; i < 10; ++i)
      places[static_cast<std::size_t>(i)] = At(3 + i * step, top, c.width, c.height);
    return places;
  }
  const CardSize c = f.smallCard;
  const std::int32_t left = f.screenClass == 0 ? 25 : f.screenClass == 1 ? 1 : 131;
  // Entries 0 to 4 are the upper row and 5 to 9 the lower one. The extra pixel between the rows
  // lets the lower row end one pixel below table.bottom, as the full-size cards do.
  const std::int32_t top = f.table.bottom - 2 * c.height;
  for (int i = 0; i < 5; ++i) {
    const std::int32_t x = left + i * (c.width + 1);
    places[static_cast<std::size_t>(i)] = At(x, top, c.width, c.height);
    places[static_cast<std::size_t>(i + 5)] = At(x, top + c.height + 1, c.width, c.height);
  }
  return places;
}

std::array<RectRecord, 2> SkatPlaces(const SkatLayoutFacts& f) {
  const double scale = SkatLayoutScale(f.screenClass);
  const CardSize c = f.smallCard;
  const std::int32_t bottom = f.background.bottom - 93;
  // Rounded, not cut off: class 0 gives 1.1683 * 215 = 251, the other classes 215. The space
  // between the two cards is scaled likewise, to 82 or 70 pixels, while the card sizes themselves
  // are not scaled.
  const auto left = static_cast<std::int32_t>(std::lround(scale * 215));
  const RectRecord first = At(left, bottom - c.height, c.width, c.height);
  const RectRecord second = Moved(first, c.width + static_cast<std::int32_t>(std::lround(scale * 70)), 0);
  return {first, second};
}

std::array<RectRecord, 3> TrickPlaces(const SkatLayoutFacts& f) {
  if (f.compactLayout) {
    // Centred under the table: seat 1 first, seat 0 a step right and down, seat 2 another step right and
    // back up.
    CardSize c = LargeClass(f.screenClass) ? f.fullCard : f.smallCard;
    std::int32_t top = 0, across = 0, down = 0;
    if (f.screenClass == 0) {
      const std::int32_t q = c.height / 4;
      // The offsets cancel out so that seat 0's card, the lowest, ends 15 pixels above the table's
      // bottom: top + down + height = bottom - 15. The next branch leaves 10 pixels in the same
      // way and the last one 30.
      top = f.table.bottom - 2 * c.height - q - 15;
      across = (c.width + 1) / 2 + 25;
      down = c.height + q;
    } else if (f.screenClass == 1) {
      const std::int32_t q = c.height / 16;
      top = f.table.bottom - 2 * c.height - q - 10;
      across = c.width / 2 + 15;
      down = c.height + q;
    } else {
      top = f.table.bottom - 2 * c.height;
      // The cards stand a full width and 25 pixels apart here, so seat 0's card may begin 30
      // pixels above the lower edge of its neighbours without covering them.
      across = c.width + 25;
      down = c.height - 30;
    }
    const std::int32_t left = (Width(f.table) - c.width - 2 * across) / 2;
    return {At(left, top, c.width, c.height), At(left + across, top + down, c.width, c.height),
            At(left + 2 * across, top, c.width, c.height)};
  }
  const CardSize c = f.tableCard;
  static const std::int32_t kX[4] = {236, 222, 340, 340};
  static const std::int32_t kY[4] = {144, 129, 280, 170};
  // A class outside 0 to 3 takes the places of class 1, which keeps the index inside the two
  // tables.
  const int k = f.screenClass >= 0 && f.screenClass <= 3 ? f.screenClass : 1;
  const RectRecord seat1 = At(kX[k], kY[k], c.width, c.height);
  // A card 72 wide gives 72 - 12 + 10 = 70. Seat 2 goes back up by the same d that seat 0 went
  // down, so seats 1 and 2 share one height.
  const std::int32_t stepAcross = c.width - c.width / 6 + 10;
  const std::int32_t d = kY[k] / 8 + c.height;
  const RectRecord seat0 = Moved(seat1, stepAcross, d);
  const RectRecord seat2 = Moved(seat0, stepAcross + (f.screenClass == 2 ? 7 : 0), -d);
  std::array<RectRecord, 3> places = {seat1, seat0, seat2};
  if (f.raisedLayout) {
    static const std::int32_t kShift[3][3][2] = {
        {{10, 0}, {13, 0}, {18, 0}}, {{-4, -6}, {6, 0}, {16, -6}}, {{-5, -15}, {23, -5}, {54, -15}}};
    // The shifts are listed in the order of places: seat 1, seat 0, seat 2. Class 3 has no row and
    // keeps its places unshifted.
    const int row = f.screenClass == 0 ? 0 : f.screenClass == 1 ? 1 : f.screenClass == 2 ? 2 : -1;
    if (row >= 0)
      for (int i = 0; i < 3; ++i)
        places[static_cast<std::size_t>(i)] =
            Moved(places[static_cast<std::size_t>(i)], kShift[row][i][0], kShift[row][i][1]);
  }
  return places;
}

std::array<RectRecord, 20> ComputerHandPlaces(const SkatLayoutFacts& f) {
  std::array<RectRecord, 20> places{};
  const CardSize c = f.handCard;
  const std::int32_t q = Width(f.table) / 4;
  const std::int32_t playBottom = f.table.bottom - (2 * f.smallCard.height + 2);
  std::int32_t d = 50;
  if (f.compactLayout) d = f.screenClass == 0 ? 80 : f.screenClass == 1 ? 60 : 100;
  const std::int32_t top0 = playBottom - c.height - d;
  const RectRecord first1 = At(10, top0, c.width, c.height);
  // A tenth of the way up to y 5 or 15. The last card is nine steps up, so it stops short of that
  // line: top0 = 415 without the compact layout gives -40, and the last card lies at 55.
  const std::int32_t dy = f.compactLayout ? -((top0 - 5) / 10) : -((top0 - 15) / 10);
  // The row spreads towards the first quarter of the table's width. With q = 200 and a first card
  // ending at 60 the step is 14, and the last card ends at 186. Seat 2 mirrors the same step from
  // the right edge.
  const std::int32_t dx = (q - first1.right) / 10;
  const RectRecord first2 = At(f.table.right - 10 - c.width, top0, c.width, c.height);
  for (int i = 0; i < 10; ++i) {
    places[static_cast<std::size_t>(i)] = Moved(first1, i * dx, i * dy);
    places[static_cast<std::size_t>(10 + i)] = Moved(first2, -i * dx, i * dy);
  }
  return places;
}

RectRecord SkatPadRect(const SkatLayoutFacts& f, std::int32_t buttonHeight) {
  const std::array<RectRecord, 2> skat = SkatPlaces(f);
  constexpr std::int32_t kMargin = 10;
  // The button starts 8 pixels below the cards and leaves 13 below itself. SkatControlPlaces
  // counts back from the pad's bottom with the same 13, so the two must change together.
  return {skat[0].left - kMargin, skat[0].top - kMargin, skat[1].right + kMargin,
          skat[0].bottom + 8 + buttonHeight + 13};
}

bool IsCompactDeclaration(const SkatLayoutFacts& f) { return f.screenClass == 0 || f.screenClass == 1; }

PointRecord DeclarationHintPlace(const SkatLayoutFacts& f, const RectRecord& gameList) {
  // The hint's pen position (its base line): above the game list, or above the Skat where the list lies
  // under it.
  if (IsCompactDeclaration(f)) {
    const std::array<RectRecord, 2> skat = SkatPlaces(f);
    // The vertical value comes first in this record and the horizontal one second, here and in the
    // return below.
    return {skat[0].top - 8, skat[0].left};
  }
  return {gameList.top - 27 + 12, gameList.left - 2};
}

RectRecord ResultPanelPlace(const RectRecord& client, const RectRecord& picture) {
  const std::int32_t w = Width(picture), h = Height(picture);
  // Of the picture's rectangle just the size counts. A client 800 wide and a picture 300 wide give
  // left = 250.
  const std::int32_t left = client.left + (Width(client) - w) / 2;
  const std::int32_t bottom = client.bottom - 6;
  return {left, bottom - h, left + w, bottom};
}

std::map<int, RectRecord> SkatControlPlaces(const SkatControlFacts& facts) {
  const SkatLayoutFacts& f = facts.layout;
  std::map<int, RectRecord> places;
  const std::array<RectRecord, 10> hand = OwnHandPlaces(f);
  const std::int32_t handTop = hand[0].top;
  const std::int32_t right = f.table.right - 10;

  // The bid set at the right edge, from the bottom up: "Passe", "Höher" and "Habe ich" on one spot, the
  // bid list; "Aufnehmen" and "Liegenlassen" from the hand's top down.
  std::int32_t bottomGap = 5;
  if (facts.reduceByTaskbar) bottomGap = f.screenClass <= 1 ? 15 : 25;
  const std::int32_t pushLeft = right - kPushWidth;
  std::int32_t gap = 4;
  const std::int32_t columnTop = handTop + 8;
  const std::int32_t columnBottom = f.table.bottom - bottomGap;
  const std::int32_t needed = 2 * kPushHeight + 2 * kPushHeight + kComboHeight;
  // The column holds five controls, 4 * 24 + 22 = 118 pixels, and four gaps. Under 134 pixels the
  // gap shrinks to 2, and under 126 even that does not fit, which the test on leave.bottom below
  // finds.
  if (columnBottom - columnTop < needed + 4 * gap) gap = 2;
  const RectRecord pass = At(pushLeft, columnBottom - kPushHeight, kPushWidth, kPushHeight);
  const RectRecord higher = Moved(pass, 0, -(kPushHeight + gap));
  const RectRecord bidList =
      At(right - kBidListWidth, higher.top - gap - kComboHeight, kBidListWidth, kComboHeight);
  places[kSkatPass] = pass;
  places[kSkatHigher] = higher;
  places[kSkatHold] = higher;
  places[kSkatBidList] = bidList;
  RectRecord take = At(pushLeft, columnTop, kPushWidth, kPushHeight);
  RectRecord leave = Moved(take, 0, kPushHeight + gap);
  if (leave.bottom + gap > bidList.top) {
    // No room between the hand's top and the bid list: the two go above the hand.
    leave = At(pushLeft, handTop - 4 - kPushHeight, kPushWidth, kPushHeight);
    // Built upwards from the lower button, so that the order on the screen stays the same as in
    // the column.
    take = Moved(leave, 0, -(kPushHeight + gap));
  }
  places[kSkatTakeSkat] = take;
  places[kSkatLeaveSkat] = leave;

  // "Weiter" at the right edge above the hand.
  std::int32_t continueTop = f.table.bottom - (2 * f.smallCard.height + 4);
  if (f.screenClass == 0) continueTop -= 1;
  if (f.screenClass == 1) continueTop -= facts.statusHeight;
  places[kSkatContinue] = At(f.table.right - 3 - kPushWidth, continueTop, kPushWidth, kPushHeight);

  // "Neuausteilen" on the result panel's place.
  const RectRecord panel = ResultPanelPlace(facts.client, facts.resultPanel);
  places[kSkatDeal] = At(panel.left + (Width(panel) - kPushWidth) / 2, panel.bottom - 12 - kPushHeight,
                         kPushWidth, kPushHeight);

  // The declaration. On the larger tables "Drücken" and "Beginn" lie under the Skat on its pad and the game
  // list with the four boxes beside the pad; on the smaller ones the computer seats' cards take the sides,
  // so the list, the button and the boxes (two by two) go under the Skat.
  const std::int32_t playBottom = f.table.bottom - (2 * f.smallCard.height + 2);
  const std::int32_t statusTop = playBottom - facts.statusHeight;
  if (IsCompactDeclaration(f)) {
    const std::array<RectRecord, 2> skat = SkatPlaces(f);
    const std::int32_t width = 2 * kCheckWidth + kGroupGap;
    const std::int32_t left = (skat[0].left + skat[1].right) / 2 - width / 2;
    // The block is 22 + 2 * 20 + 2 * 4 = 70 high. It hangs 6 pixels below the Skat unless that
    // would bring it closer than 4 pixels to the status line, which then decides.
    const std::int32_t top =
        std::min(skat[0].bottom + 6, statusTop - 4 - (kComboHeight + 2 * kCheckHeight + 2 * kGroupGap));
    places[kSkatGameList] = At(left, top, kGameListWidth, kComboHeight);
    // The button is 2 pixels higher than the list beside it, so it starts one pixel earlier to sit
    // level with it.
    const RectRecord push = At(left + kCheckWidth + kGroupGap, top - 1, kPushWidth, kPushHeight);
    places[kSkatPush] = push;
    places[kSkatBegin] = push;
    const std::int32_t row = top + kComboHeight + kGroupGap;
    places[kSkatHandBox] = At(left, row, kCheckWidth, kCheckHeight);
    places[kSkatOpenBox] = At(left + kCheckWidth + kGroupGap, row, kCheckWidth, kCheckHeight);
    places[kSkatSchneiderBox] = At(left, row + kCheckHeight + kGroupGap, kCheckWidth, kCheckHeight);
    places[kSkatSchwarzBox] =
        At(left + kCheckWidth + kGroupGap, row + kCheckHeight + kGroupGap, kCheckWidth, kCheckHeight);
    return places;
  }
  const RectRecord pad = SkatPadRect(f, kPushHeight);
  const RectRecord push =
      At(pad.left + (Width(pad) - kPushWidth) / 2, pad.bottom - 13 - kPushHeight, kPushWidth, kPushHeight);
  places[kSkatPush] = push;
  places[kSkatBegin] = push;
  std::int32_t groupLeft = pad.right + (f.screenClass == 0 ? 4 : 18);
  // Beside the pad, but pulled back to the left where the group would come within 6 pixels of the
  // table's right edge.
  groupLeft = std::min(groupLeft, f.table.right - kGroupWidth - 6);
  // Above the status line, which lies at the bottom of the play area.
  const std::int32_t groupTop = std::min(pad.top + 64, statusTop - 4 - kGroupHeight);
  places[kSkatGameList] = At(groupLeft, groupTop, kGameListWidth, kComboHeight);
  std::int32_t y = groupTop + kComboHeight + 6;
  for (int id : {kSkatHandBox, kSkatOpenBox, kSkatSchneiderBox, kSkatSchwarzBox}) {
    places[id] = At(groupLeft, y, kCheckWidth, kCheckHeight);
    y += kCheckHeight + kGroupGap;
  }
  return places;
}
