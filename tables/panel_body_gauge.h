// The body gauge as the side panel and the tables draw it: its picture ('PICT' 1405) with the food bar
// (green) and the drink bar (blue) standing in it, bottom-right in a rectangle of the gauge's window.
#pragma once

#include <string>

#include "tables/pane_toolbox.h"
#include "world/body_gauge.h"

class PanelBodyGauge : public BodyGauge {
 public:
  PanelBodyGauge() = default;
  ~PanelBodyGauge() override;
  PanelBodyGauge(const PanelBodyGauge&) = delete;
  PanelBodyGauge& operator=(const PanelBodyGauge&) = delete;

  // Init, and the picture.
  void Load(SessionState* settings, WindowHandle window);
  void DrawLevels(const RectRecord& rect) override;
  void DrawPicture(const RectRecord& rect) override;
  std::int32_t BarLength() override;

  // Where the picture stands in a rectangle: its bottom-right corner on the rectangle's.
  RectRecord PicturePlace(const RectRecord& rect);

  PictureHandle picture = nullptr;  // owned

 private:
  // For the test that drives the program: where the gauge was drawn and how high its bars stood, each time
  // that changed ("pub gauge drawn at <left>,<top>,<right>,<bottom> food <pixels> drink <pixels>", the picture's
  // place in the window).
  void JournalDrawn(const RectRecord& place);
  std::string journaled_;
};
