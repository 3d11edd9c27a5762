/*
 * Stands the gauge picture in the bottom-right corner of a rectangle and draws the food and drink
 * bars over it. Load must have obtained the picture first, since both drawing methods do nothing
 * without it. DrawLevels takes the bar heights from the base class and ends by journaling what it
 * drew.
 */
#include "tables/panel_body_gauge.h"

#include "tables/table_frame_link.h"

PanelBodyGauge::~PanelBodyGauge() {
  if (picture != nullptr) Toolbox().ReleasePicture(picture);
}

void PanelBodyGauge::Load(SessionState* newSettings, WindowHandle newWindow) {
  Init(newSettings, newWindow);
  // A repeated Load renews the settings and window but keeps the picture already owned; after a
  // failed load the next call tries again.
  if (picture == nullptr) picture = Toolbox().LoadPicture(kGaugePicture);
}

std::int32_t PanelBodyGauge::BarLength() {
  return GaugeBarLength(picture != nullptr ? Toolbox().PictureBounds(picture).bottom : 0);
}

RectRecord PanelBodyGauge::PicturePlace(const RectRecord& rect) {
  // Expects a loaded picture, which both callers check. A 40 by 100 picture in a rectangle ending
  // at (200, 300) stands at 160, 200, 200, 300.
  const RectRecord size = Toolbox().PictureBounds(picture);
  return {rect.right - size.right, rect.bottom - size.bottom, rect.right, rect.bottom};
}

void PanelBodyGauge::DrawPicture(const RectRecord& rect) {
  if (picture == nullptr) return;
  const RectRecord place = PicturePlace(rect);
  // Draws on whatever port is current, unlike DrawLevels, which selects the gauge's window itself.
  Toolbox().DrawPicture(picture, place.left, place.top);
}

void PanelBodyGauge::DrawLevels(const RectRecord& rect) {
  if (picture == nullptr) return;
  PaneToolbox& toolbox = Toolbox();
  const WindowHandle kept = toolbox.GetDrawingPort();
  toolbox.SetDrawingPort(window);
  const RectRecord place = PicturePlace(rect);
  toolbox.DrawPicture(picture, place.left, place.top);
  const std::int32_t length = BarLength();
  const std::int32_t base = place.bottom - kGaugeBarBottomGap;
  auto bar = [&](const GaugeColumns& columns, std::int32_t height, const GaugeColour& full) {
    if (height <= 0) return;
    const GaugeColour colour = GaugeBarColour(height, length, full);
    // Bars grow upwards from the base. The last column is inclusive, hence the + 1: columns 3 to 7
    // fill five pixels.
    toolbox.FillRectColour({place.left + columns.first, base - height, place.left + columns.last + 1, base},
                           static_cast<std::uint8_t>(colour.red), static_cast<std::uint8_t>(colour.green),
                           static_cast<std::uint8_t>(colour.blue));
  };
  bar(kFoodColumns, FoodBarHeight(), kGaugeGreen);
  bar(kDrinkColumns, DrinkBarHeight(), kGaugeBlue);
  toolbox.SetDrawingPort(kept);
  JournalDrawn(place);
}

void PanelBodyGauge::JournalDrawn(const RectRecord& place) {
  TableFrameLink& frame = FrameLink();
  if (!frame.JournalKept()) return;
  const std::string line = "pub gauge drawn at " + std::to_string(place.left) + "," + std::to_string(place.top) +
                           "," + std::to_string(place.right) + "," + std::to_string(place.bottom) + " food " +
                           std::to_string(FoodBarHeight()) + " drink " + std::to_string(DrinkBarHeight());
  // Repaints with the same place and heights add no line. The remembered line changes only while a
  // journal is kept.
  if (line == journaled_) return;
  journaled_ = line;
  frame.Journal(line);
}
