// The test toolbox of the information windows: the fake toolbox with lines, the text style of every text,
// dialog items, combo boxes and scroll bars recorded.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "frame/drawing_text.h"
#include "tables/tests/fake_toolbox.h"

// Stands in for the real drawing and dialog calls by keeping their effects in public members,
// which a test reads after a pane has painted or fills before it sends a command. Control numbers
// below 1000 act as combo boxes with choices counted from 1, those from 1000 on as scroll bars
// starting at 0. Texts and lines pile up over several paints until the test clears them.
class InfoToolbox : public FakeToolbox {
 public:
  struct Text {
    std::string text;
    std::int32_t x, y;
    int style;  // 1 bold, 2 italic, 4 underlined, 8 struck out
  };
  struct Line {
    std::int32_t x1, y1, x2, y2;
  };

  void DrawTextAtPen(const std::string& text, std::int32_t x, std::int32_t y) override {
    const FontDescription& f = CurrentTextState().current;
    // The flags add up, so bold underlined text gives 1 + 4 = 5.
    const int style = (f.weight >= 700 ? 1 : 0) | (f.italic ? 2 : 0) | (f.underline ? 4 : 0) | (f.strikeOut ? 8 : 0);
    texts.push_back({text, x, y, style});
    FakeToolbox::DrawTextAtPen(text, x, y);
  }
  void DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override {
    lines.push_back({x1, y1, x2, y2});
  }
  std::int32_t ReadControlValue(std::int32_t control) override {
    auto it = values.find(control);
    // A combo box without a stored choice reads as 1, even while its list is empty.
    if (control < 1000) return it != values.end() ? it->second : 1;
    return it != values.end() ? it->second : 0;
  }
  void WriteControlValue(std::int32_t control, std::int32_t value) override {
    // A choice outside the list drops the stored one: writing 3 with two entries makes the next
    // read give 1.
    if (control < 1000 && (value < 1 || value > static_cast<std::int32_t>(combos[control].size()))) {
      values.erase(control);
      return;
    }
    // Without a maximum set first, the limit is 0 and any position ends up as 0.
    if (control >= 1000) value = std::max(0, std::min(value, maxima[control]));
    values[control] = value;
  }
  std::int32_t ReadControlMaximum(std::int32_t control) override {
    return control < 1000 ? static_cast<std::int32_t>(combos[control].size()) : maxima[control];
  }
  void WriteControlMaximum(std::int32_t control, std::int32_t maximum) override { maxima[control] = maximum; }
  void SetItemText(WindowHandle, int item, const std::string& text) override { items[item] = text; }
  void ClearComboBox(WindowHandle, int item) override {
    combos[item].clear();
    // The old choice must go too, or it would carry over to the refilled list.
    values.erase(item);
  }
  void AddComboText(WindowHandle, int item, const std::string& text) override { combos[item].push_back(text); }
  RectRecord ItemRect(WindowHandle, int item) override { return itemRect; }
  std::int32_t DialogFrameWidth(bool) override { return 8; }
  std::int32_t DialogFrameHeight(bool, bool) override { return 27; }

  // The texts drawn, in order.
  std::vector<std::string> TextsDrawn() const {
    std::vector<std::string> out;
    for (const Text& t : texts) out.push_back(t.text);
    return out;
  }
  const Text* Find(const std::string& text) const {
    // The earliest match wins; the pointer is good only until texts changes.
    for (const Text& t : texts)
      if (t.text == text) return &t;
    return nullptr;
  }

  std::vector<Text> texts;
  std::vector<Line> lines;
  std::map<int, std::int32_t> values;
  std::map<int, std::int32_t> maxima;
  std::map<int, std::string> items;
  std::map<int, std::vector<std::string>> combos;
  RectRecord itemRect{10, 40, 130, 140};
};
