// The side panel's layout at every screen class: everything inside the table, nothing over anything
// else, the anteroom under the idle films' places, and the same places when laid out again.
#include "world/side_panel_layout.h"

#include <gtest/gtest.h>

#include "frame/geometry.h"

namespace {

// The tables of the screen classes 0 to 3.
RectRecord TableSizeFor(int screenClass) {
  // The index is not checked, so only classes 0 to 3 may be asked for. The classes are not in
  // order of size: class 1 is the smallest table, 636 wide, and class 0 comes next with 792.
  static const RectRecord sizes[] = {{0, 0, 792, 556}, {0, 0, 636, 436}, {0, 0, 1016, 724}, {0, 0, 1272, 916}};
  return sizes[screenClass];
}

bool Inside(const RectRecord& inner, const RectRecord& outer) {
  // Shared edges count as inside. The last two conditions refuse an empty or inverted rectangle,
  // so an area left at {0, 0, 0, 0} fails instead of passing as lying within the table.
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom && inner.right > inner.left && inner.bottom > inner.top;
}
bool Overlap(const RectRecord& a, const RectRecord& b) {
  // Only the answer whether they meet is wanted; the common part is dropped.
  RectRecord out;
  return IntersectRects(a, b, out);
}

// The controls at the sizes the game panels give them under Wine's dialog font.
std::vector<SidePanelItem> TemplateControls() {
  // All controls start at the corner 0, 0, on top of each other. Only their sizes mean anything,
  // so a control the layout forgets to move shows up as an overlap.
  std::vector<SidePanelItem> controls;
  for (int id = kFirstRoomButton; id <= kLastRoomButton; ++id) controls.push_back({id, {0, 0, 66, 16}});
  controls.push_back({kReturnFlightButton, {0, 0, 72, 16}});
  controls.push_back({kMealButton, {0, 0, 75, 16}});
  controls.push_back({kWorldRulesButton, {0, 0, 75, 16}});
  controls.push_back({kGamesList, {0, 0, 120, 21}});
  controls.push_back({kWorldMoneyItem, {0, 0, 180, 18}});
  controls.push_back({kWorldPlayTimeItem, {0, 0, 90, 18}});
  return controls;
}

// Without pictures the four picture rectangles keep their default values, and the layout has to
// manage with the table and the controls alone.
SidePanelLayoutFacts FactsFor(int screenClass, bool withPictures) {
  SidePanelLayoutFacts f;
  f.screenClass = screenClass;
  f.table = TableSizeFor(screenClass);
  if (withPictures) {
    f.anteroom = GeneratedAnteroomSize(screenClass);
    // Side and floor are cut from the anteroom's own size, a third of its width and a quarter of
    // its height, so they grow with the screen class. Right and bottom serve as width and height
    // because the picture starts at 0, 0.
    f.side = {0, 0, f.anteroom.right / 3, f.anteroom.bottom};
    f.floor = {0, 0, f.anteroom.right, f.anteroom.bottom / 4};
    f.gauge = {0, 0, 48, 96};
  }
  f.controls = TemplateControls();
  return f;
}

// The idle films' top-left corners (vertical, horizontal) by screen class 1, 0, 2.
PointRecord FilmCorner(int screenClass, int film) {
  // Each point is vertical first, then horizontal, and the rows stand in the order class 1, 0, 2.
  static const PointRecord corners[3][3] = {{{33, 131}, {34, 0}, {34, 93}},
                                            {{25, 183}, {27, 0}, {26, 132}},
                                            {{33, 258}, {36, 0}, {36, 183}}};
  // Class 3 would fall through to the row of class 2, so callers must keep to classes 0 to 2.
  const int row = screenClass == 1 ? 0 : screenClass == 0 ? 1 : 2;
  return corners[row][film];
}

// Every class is tried with and without pictures, since the areas must also hold when no picture
// gives them a size.
TEST(SidePanelLayout, EverythingInsideTheTableAndNothingOverlaps) {
  for (int screenClass : {0, 1, 2, 3}) {
    for (bool pictures : {true, false}) {
      const SidePanelLayoutFacts f = FactsFor(screenClass, pictures);
      const SidePanelLayout layout = LayOutSidePanel(f);
      SCOPED_TRACE("class " + std::to_string(screenClass) + (pictures ? "" : " without pictures"));
      for (int a = 0; a < 4; ++a) {
        EXPECT_TRUE(Inside(layout.areas[a], f.table)) << "area " << a;
        // Starting b at a + 1 takes each pair of areas once and never compares an area with
        // itself.
        for (int b = a + 1; b < 4; ++b) EXPECT_FALSE(Overlap(layout.areas[a], layout.areas[b])) << a << b;
      }
      // The gauge picture, bottom-right in its area.
      const RectRecord& g = layout.areas[kGaugeArea];
      // The area may be larger than its picture of 48 by 96. Controls are tested against the
      // picture only, so they may use the free part of the gauge area; that is why the list of
      // forbidden areas below leaves the gauge out.
      const RectRecord gauge{g.right - 48, g.bottom - 96, g.right, g.bottom};
      EXPECT_TRUE(Inside(gauge, g));
      std::size_t placed = 0;
      for (const SidePanelItem& c : layout.controls) {
        // The layout adds these two items itself. They cover their areas and were not among the
        // controls handed in, so they are neither counted nor tested for overlap.
        if (c.id == kWorldAnteroomItem || c.id == kWorldGaugeItem) continue;
        ++placed;
        EXPECT_TRUE(Inside(c.rect, f.table)) << c.id;
        for (int a : {kFloorArea, kAnteroomArea, kSideArea}) EXPECT_FALSE(Overlap(c.rect, layout.areas[a])) << c.id;
        EXPECT_FALSE(Overlap(c.rect, gauge)) << c.id;
        for (const SidePanelItem& d : layout.controls)
          if (d.id != c.id && d.id != kWorldAnteroomItem && d.id != kWorldGaugeItem) {
            EXPECT_FALSE(Overlap(c.rect, d.rect)) << c.id << " " << d.id;
          }
        // Its size as the panel made it.
        for (const SidePanelItem& t : f.controls)
          if (t.id == c.id) {
            EXPECT_EQ(c.rect.right - c.rect.left, t.rect.right - t.rect.left) << c.id;
          }
      }
      // A control that was dropped would pass all the checks above unseen; only the count reveals
      // it.
      EXPECT_EQ(placed, f.controls.size());
    }
  }
}

TEST(SidePanelLayout, AnteroomFillsTheTableUnderTheIdleFilms) {
  // Class 3 is left out because FilmCorner has no row for it.
  for (int screenClass : {0, 1, 2}) {
    const SidePanelLayout layout = LayOutSidePanel(FactsFor(screenClass, true));
    const RectRecord& room = layout.areas[kAnteroomArea];
    const RectRecord table = TableSizeFor(screenClass);
    EXPECT_EQ(room.left, 0);
    EXPECT_EQ(room.top, 0);
    EXPECT_EQ(layout.areas[kSideArea].right, table.right) << "anteroom and sign span the table";
    EXPECT_GT(room.bottom - room.top, (table.bottom - table.top) / 2);
    for (int film = 0; film < 3; ++film) {
      const PointRecord p = FilmCorner(screenClass, film);
      // The point tested lies 40 pixels inside the film's corner, vertical first: for class 0 and
      // film 0 that is 25 + 40 = 65 down and 183 + 40 = 223 across.
      EXPECT_TRUE(IsPointInRect(p.v + 40, p.h + 40, room)) << screenClass << " film " << film;
    }
  }
}

TEST(SidePanelLayout, LaidOutAgainFromItsOwnPlacesNothingMoves) {
  SidePanelLayoutFacts f = FactsFor(1, true);
  const SidePanelLayout first = LayOutSidePanel(f);
  // The first result becomes the second input, without the two items the layout adds by itself.
  // Any step that built on a control's old place, instead of its size, would make it drift here.
  f.controls.clear();
  for (const SidePanelItem& c : first.controls)
    if (c.id != kWorldAnteroomItem && c.id != kWorldGaugeItem) f.controls.push_back(c);
  const SidePanelLayout second = LayOutSidePanel(f);
  // The loop indexes both lists by i, so unequal lengths have to end the test first.
  ASSERT_EQ(first.controls.size(), second.controls.size());
  for (std::size_t i = 0; i < first.controls.size(); ++i) {
    EXPECT_EQ(first.controls[i].id, second.controls[i].id);
    EXPECT_EQ(first.controls[i].rect, second.controls[i].rect) << first.controls[i].id;
  }
}

// The offset follows the size of the table, not the class number: in the order 1, 0, 2, 3 the
// tables widen and the offset grows by 20 each time.
TEST(SidePanelLayout, PictureOffsetsByScreenClass) {
  EXPECT_EQ(PanelPictureOffset(0), 20);
  EXPECT_EQ(PanelPictureOffset(1), 0);
  EXPECT_EQ(PanelPictureOffset(2), 40);
  EXPECT_EQ(PanelPictureOffset(3), 60);
}

}  // namespace
