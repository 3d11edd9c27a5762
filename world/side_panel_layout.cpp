/*
 * Works out the rectangles of the pub panel's pictures and controls from plain sizes; it touches
 * no window and keeps nothing between calls. LayOutSidePanel first fills in sizes for missing
 * pictures, then fixes the right column, flows the controls into rows, and last shares the
 * remaining height between anteroom and floor. The order is needed because the rows depend on the
 * width the column leaves, and the pictures' height on how many rows there are.
 */
#include "world/side_panel_layout.h"

#include <algorithm>
#include <cmath>

#include "world/body_gauge.h"

namespace {

constexpr std::int32_t kGap = 4;
constexpr std::int32_t kGeneratedGaugeWidth = 48;

std::int32_t Width(const RectRecord& r) { return r.right - r.left; }
std::int32_t Height(const RectRecord& r) { return r.bottom - r.top; }
bool IsEmpty(const RectRecord& r) { return Width(r) <= 0 || Height(r) <= 0; }

// The controls in rows: each group starts a row of its own and wraps where the next control would leave
// the band; a control wider than the band is narrowed to it.
const std::vector<std::vector<int>>& ControlGroups() {
  // The order here is the order on the panel, not that of the numbers: the meal button (266) comes
  // before the return flight (265). A control whose id is in none of the groups gets no place.
  static const std::vector<std::vector<int>> groups = {
      {257, 258, 259, 260, 261, 262, 263, 264},
      {kMealButton, kReturnFlightButton, kGamesList, kWorldRulesButton},
      {kWorldMoneyItem, kWorldPlayTimeItem},
  };
  return groups;
}

struct Row {
  std::vector<SidePanelItem> items;  // placed relative to the band's top-left corner and the row's top
  std::int32_t height = 0;
};

std::vector<Row> FlowRows(const std::vector<SidePanelItem>& controls, std::int32_t bandWidth) {
  std::vector<Row> rows;
  for (const std::vector<int>& group : ControlGroups()) {
    Row row;
    std::int32_t x = 0;
    for (int id : group) {
      auto found = std::find_if(controls.begin(), controls.end(), [id](const SidePanelItem& c) { return c.id == id; });
      // A control the game panel does not have leaves no hole, because x does not move on.
      if (found == controls.end()) continue;
      const std::int32_t w = std::min(Width(found->rect), bandWidth);
      const std::int32_t h = Height(found->rect);
      // In a band 200 wide, controls of 90 lie at 0 and 94; a third would reach from 188 to 278,
      // so it opens a new row at 0.
      if (!row.items.empty() && x + w > bandWidth) {
        rows.push_back(row);
        row = Row{};
        x = 0;
      }
      row.items.push_back({id, {x, 0, x + w, h}});
      row.height = std::max(row.height, h);
      x += w + kGap;
    }
    // A group without any control adds no row, and so no empty gap either.
    if (!row.items.empty()) rows.push_back(row);
  }
  return rows;
}

std::int32_t Scaled(std::int32_t value, double factor) {
  return static_cast<std::int32_t>(std::lround(value * factor));
}

}  // namespace

int PanelPictureOffset(int screenClass) {
  switch (screenClass) {
    case 0:
      return 20;
    case 2:
      return 40;
    case 3:
      return 60;
    default:
      return 0;
  }
}

RectRecord GeneratedAnteroomSize(int screenClass) {
  switch (screenClass) {
    case 0:
      return {0, 0, 220, 125};
    case 2:
    case 3:
      return {0, 0, 280, 158};
    default:
      return {0, 0, 180, 102};
  }
}

SidePanelLayout LayOutSidePanel(const SidePanelLayoutFacts& f) {
  const RectRecord generated = GeneratedAnteroomSize(f.screenClass);
  const RectRecord anteroom = IsEmpty(f.anteroom) ? generated : f.anteroom;
  const RectRecord side =
      IsEmpty(f.side) ? RectRecord{0, 0, Width(generated) / 3, Height(generated)} : f.side;
  const RectRecord floor =
      IsEmpty(f.floor) ? RectRecord{0, 0, Width(generated), Height(generated) / 4} : f.floor;
  const RectRecord gauge =
      IsEmpty(f.gauge) ? RectRecord{0, 0, kGeneratedGaugeWidth, kGeneratedGaugeHeight} : f.gauge;
  const RectRecord& t = f.table;

  // The column of the sign and the gauge: the sign at the scale that lets anteroom and sign fill the
  // table's width, and never narrower than the gauge.
  const double across = static_cast<double>(Width(t)) / (Width(anteroom) + Width(side));
  // With a table 480 wide, an anteroom of 180 and a sign of 60, the scale is 2 and the column 120;
  // a gauge of 48 would need only 56.
  const std::int32_t column = std::max(Scaled(Width(side), across), Width(gauge) + 2 * kGap);
  // The left part takes what remains instead of being scaled and rounded itself, so the two always
  // add up to the table's width.
  const std::int32_t leftWidth = Width(t) - column;

  // The controls under the floor.
  const std::int32_t bandWidth = leftWidth - 2 * kGap;
  const std::vector<Row> rows = FlowRows(f.controls, bandWidth);
  // One gap above the first row and one below each: two rows of 20 make 4 + 24 + 24 = 52.
  std::int32_t bandHeight = kGap;
  for (const Row& row : rows) bandHeight += row.height + kGap;

  SidePanelLayout out;
  const std::int32_t picturesBottom = t.bottom - bandHeight;
  const double down = static_cast<double>(picturesBottom - t.top) / (Height(anteroom) + Height(floor));
  // Only this edge is rounded. The floor runs from it down to picturesBottom, so no strip stays
  // open between the two pictures.
  const std::int32_t anteroomBottom = t.top + Scaled(Height(anteroom), down);
  out.areas[kAnteroomArea] = {t.left, t.top, t.left + leftWidth, anteroomBottom};
  out.areas[kFloorArea] = {t.left, anteroomBottom, t.left + leftWidth, picturesBottom};
  out.areas[kSideArea] = {t.left + leftWidth, t.top, t.right, anteroomBottom};
  // The gauge reaches down beside the control rows to the table's bottom, not just to the floor's
  // lower edge.
  out.areas[kGaugeArea] = {t.left + leftWidth, anteroomBottom, t.right - kGap, t.bottom - kGap};

  std::int32_t y = picturesBottom + kGap;
  for (const Row& row : rows) {
    for (const SidePanelItem& item : row.items) {
      const std::int32_t x = t.left + kGap + item.rect.left;
      out.controls.push_back({item.id, {x, y, x + Width(item.rect), y + Height(item.rect)}});
    }
    y += row.height + kGap;
  }
  // These two items take their area's rectangle as it is. They come last, and the others stand in
  // row order, so look controls up by id and not by their index in the input.
  out.controls.push_back({kWorldAnteroomItem, out.areas[kAnteroomArea]});
  out.controls.push_back({kWorldGaugeItem, out.areas[kGaugeArea]});
  return out;
}
