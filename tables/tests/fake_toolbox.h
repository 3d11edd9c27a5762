// A pane toolbox for tests: pictures are their numbers (only those the test makes available exist, with
// the sizes it gives), and everything drawn, filled, framed and invalidated is recorded in order.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tables/pane_toolbox.h"

class FakeToolbox : public PaneToolbox {
 public:
  struct Drawn {
    std::string what;  // "picture", "stretched", "colour", "white", "background", "frame", "text"
    int id = 0;        // picture number; the pen width of a frame
    RectRecord rect;   // where (for a picture: its top-left and size)
    std::string text;
    int style = 0;  // a text's style bits in force (SetTextStyle: 1 bold, 2 italic, 4 underline, 8 strike-out)
  };

  // Makes picture `id` exist with that size.
  void Add(int id, std::int32_t width = 10, std::int32_t height = 10) { sizes[id] = {0, 0, width, height}; }
  static int IdOf(PictureHandle picture) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(picture));
  }
  // The pictures drawn, by number, in order.
  std::vector<int> PicturesDrawn() const;

  PictureHandle LoadPicture(int id) override;
  PictureHandle FindPicture(int id) override;
  void ReleasePicture(PictureHandle picture) override;
  RectRecord PictureBounds(PictureHandle picture) override;
  WindowHandle GetDrawingPort() override { return port; }
  void SetDrawingPort(WindowHandle window) override { port = window; }
  void BringWindowFront(WindowHandle window) override { front = window; }
  RectRecord ClientRect(WindowHandle) override { return client; }
  void DrawPicture(PictureHandle picture, std::int32_t x, std::int32_t y) override;
  // Recorded as "stretched" with the picture's number and the rectangle.
  void DrawPictureInRect(PictureHandle picture, const RectRecord& rect) override {
    drawn.push_back({"stretched", IdOf(picture), rect, {}});
  }
  // Recorded as "colour" with the colour as 0xRRGGBB in the id.
  void FillRectColour(const RectRecord& rect, std::uint8_t red, std::uint8_t green, std::uint8_t blue) override {
    drawn.push_back({"colour", (red << 16) | (green << 8) | blue, rect, {}});
  }
  void FillRectWhite(const RectRecord& rect) override { drawn.push_back({"white", 0, rect, {}}); }
  void FillRectBackground(const RectRecord& rect) override { drawn.push_back({"background", 0, rect, {}}); }
  void FrameRect(const RectRecord& rect) override;
  void InvertFrame(const RectRecord& rect) override { drawn.push_back({"invert", 0, rect, {}}); }
  void InvalidateRect(const RectRecord* rect) override;
  void ValidateRect(const RectRecord& rect) override { validated.push_back(rect); }
  std::int32_t MeasureText(const std::string& text) override;
  void DrawTextAtPen(const std::string& text, std::int32_t x, std::int32_t y) override;
  ClipRegionHandle SaveClipRegion(std::int32_t& state) override;
  void ExcludeClientFromClip(WindowHandle window) override { clipCalls.push_back("exclude"); }
  std::int32_t SelectClipRegion(ClipRegionHandle region) override;
  void ClipToRect(const RectRecord& rect) override { clipCalls.push_back("rect"); }
  void DeleteClipRegion(ClipRegionHandle region) override { clipCalls.push_back("delete"); }
  DesktopMeasures Desktop() override { return desktop; }
  void ShowStartTopWindow(bool show) override { topWindowShown.push_back(show); }
  std::string ProgramTitle() override { return programTitle; }
  std::string MainWindowTitle() override { return mainTitle; }
  void SetMainWindowTitle(const std::string& title) override {
    mainTitle = title;
    ++titleChanges;
  }
  bool IsMainWindowActive() override { return mainActive; }

  std::map<int, RectRecord> sizes;
  std::vector<int> loaded;   // through LoadPicture (the toolbox's report when missing)
  std::vector<int> missing;  // asked for through LoadPicture and not there
  std::map<int, int> live;   // loads minus releases, by number
  std::vector<Drawn> drawn;
  std::vector<RectRecord> invalidated;  // the whole client area as an empty rectangle
  std::vector<RectRecord> validated;
  std::vector<std::string> clipCalls;
  std::int32_t clipAnswer = 0;
  std::vector<bool> topWindowShown;
  WindowHandle port = nullptr;
  WindowHandle front = nullptr;
  RectRecord client{0, 0, 792, 556};
  DesktopMeasures desktop{1024, 768, 1024, 30, true};
  std::string programTitle = "Halvik`s Kartenspiele 1.08";
  std::string mainTitle;
  int titleChanges = 0;
  bool mainActive = true;
  std::int32_t charWidth = 7;  // every character measures this
  // Characters measure with the current text size instead: `charWidth` at the height of size 12 (16),
  // narrower or wider in proportion.
  bool widthFollowsTextSize = false;
};
