/*
 * Stands in for the window and drawing calls by writing them into public lists that a test reads
 * afterwards. A picture handle is just its number cast to a pointer, so sizes, reference counts
 * and records are all keyed by that number. Text calls also read the current text state, so its
 * font must be set before measuring or drawing.
 */
#include "tables/tests/fake_toolbox.h"

#include "frame/drawing_ports.h"
#include "frame/drawing_text.h"

namespace {
PictureHandle Handle(int id) { return reinterpret_cast<PictureHandle>(static_cast<std::intptr_t>(id)); }
}  // namespace

std::vector<int> FakeToolbox::PicturesDrawn() const {
  std::vector<int> ids;
  for (const Drawn& d : drawn)
    if (d.what == "picture") ids.push_back(d.id);
  return ids;
}

PictureHandle FakeToolbox::FindPicture(int id) {
  if (sizes.count(id) == 0) return nullptr;
  // Counted only for a picture that exists; LoadPicture comes through here too, so either call
  // needs one ReleasePicture to bring the count back to zero.
  ++live[id];
  return Handle(id);
}

PictureHandle FakeToolbox::LoadPicture(int id) {
  loaded.push_back(id);
  PictureHandle picture = FindPicture(id);
  if (picture == nullptr) missing.push_back(id);
  return picture;
}

void FakeToolbox::ReleasePicture(PictureHandle picture) { --live[IdOf(picture)]; }

RectRecord FakeToolbox::PictureBounds(PictureHandle picture) {
  const auto found = sizes.find(IdOf(picture));
  return found != sizes.end() ? found->second : RectRecord{};
}

void FakeToolbox::DrawPicture(PictureHandle picture, std::int32_t x, std::int32_t y) {
  const RectRecord size = PictureBounds(picture);
  // Sizes start at 0,0, so right and bottom serve as width and height: 10 by 10 at (5, 7) is
  // recorded as 5, 7, 15, 17.
  drawn.push_back({"picture", IdOf(picture), {x, y, x + size.right, y + size.bottom}, {}});
}

void FakeToolbox::FrameRect(const RectRecord& rect) {
  drawn.push_back({"frame", CurrentDrawingState().penWidth, rect, {}});
}

void FakeToolbox::InvalidateRect(const RectRecord* rect) {
  invalidated.push_back(rect != nullptr ? *rect : RectRecord{});
}

std::int32_t FakeToolbox::MeasureText(const std::string& text) {
  const auto characters = static_cast<std::int32_t>(text.size());
  if (widthFollowsTextSize) return characters * charWidth * CurrentTextState().current.height / 16;
  return characters * charWidth;
}

void FakeToolbox::DrawTextAtPen(const std::string& text, std::int32_t x, std::int32_t y) {
  const FontDescription& font = CurrentTextState().current;
  // Bits add up: weight 700 with italic gives 3.
  const int style = (font.weight >= 700 ? 1 : 0) | (font.italic != 0 ? 2 : 0) | (font.underline != 0 ? 4 : 0) |
                    (font.strikeOut != 0 ? 8 : 0);
  drawn.push_back({"text", 0, {x, y, x + MeasureText(text), y}, text, style});
}

ClipRegionHandle FakeToolbox::SaveClipRegion(std::int32_t& state) {
  clipCalls.push_back("save");
  state = clipAnswer;
  return Handle(99);
}

std::int32_t FakeToolbox::SelectClipRegion(ClipRegionHandle) {
  clipCalls.push_back("select");
  return 1;
}
