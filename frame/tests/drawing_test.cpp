// The drawing toolbox's bookkeeping: ports with their kept contexts and remembered fonts, offscreen
// painting, and the text state.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "frame/drawing_ports.h"
#include "frame/drawing_text.h"
#include "tests/support/fake_services.h"

namespace {

// Windows are small numbers; a context is handed out as a new number every time and must come back.
class FakePlatform : public DrawingPlatform {
 public:
  bool IsActiveWindow(WindowHandle window) override { return window == active; }
  void ActivateWindow(WindowHandle window) override { active = window; }
  DeviceContextHandle GetWindowContext(WindowHandle window) override {
    auto* context = reinterpret_cast<DeviceContextHandle>(static_cast<std::intptr_t>(++nextContext));
    open[context] = window;
    return context;
  }
  void ReleaseWindowContext(WindowHandle window, DeviceContextHandle context) override {
    auto it = open.find(context);
    ASSERT_NE(it, open.end()) << "released twice or never got";
    EXPECT_EQ(it->second, window);
    open.erase(it);
  }

  WindowHandle active = nullptr;
  int nextContext = 0;
  std::map<DeviceContextHandle, WindowHandle> open;
};

WindowHandle Window(int n) { return reinterpret_cast<WindowHandle>(static_cast<std::intptr_t>(n)); }

FontDescription Family(const char* name, std::uint8_t charSet, std::int32_t height = 36) {
  FontDescription f;
  f.height = height;
  f.charSet = charSet;
  f.pitchAndFamily = 0x22;
  std::snprintf(f.faceName, sizeof f.faceName, "%s", name);
  return f;
}

class DrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDrawingState();
    ResetTextState();
    CollectFontFamily(CurrentTextState().fonts, Family("Courier New", 0));
    CollectFontFamily(CurrentTextState().fonts, Family("Arial", 0));
  }
  DrawingState& state() { return CurrentDrawingState(); }
  FakePlatform platform;
};

}  // namespace

TEST(FontDescription, HasTheSystemLayout) {
  EXPECT_EQ(sizeof(FontDescription), 60u);
  EXPECT_EQ(offsetof(FontDescription, height), 0u);
  EXPECT_EQ(offsetof(FontDescription, weight), 16u);
  EXPECT_EQ(offsetof(FontDescription, italic), 20u);
  EXPECT_EQ(offsetof(FontDescription, charSet), 23u);
  EXPECT_EQ(offsetof(FontDescription, pitchAndFamily), 27u);
  EXPECT_EQ(offsetof(FontDescription, faceName), 28u);
}

TEST_F(DrawingTest, FontsAreRememberedPerPortExceptForTheMainWindow) {
  SelectDrawingPort(platform, Window(1));  // the main window: entry 0
  SetTextSize(20);
  SelectDrawingPort(platform, Window(2));
  EXPECT_EQ(PortEntryOf(Window(2)), 1);
  EXPECT_EQ(GetFontHeight(), 24);  // a new port takes the current font along
  SetTextSize(12);
  SelectDrawingPort(platform, Window(3));
  SetTextSize(30);
  SelectDrawingPort(platform, Window(2));
  EXPECT_EQ(GetFontHeight(), 16) << "window 2's font comes back";
  EXPECT_TRUE(TakeFontDirty());
  SelectDrawingPort(platform, Window(1));
  EXPECT_EQ(GetFontHeight(), 16) << "the main window restores nothing";
  SetTextSize(8);
  SelectDrawingPort(platform, Window(3));
  EXPECT_EQ(GetFontHeight(), 34);
  SelectDrawingPort(platform, Window(1));
  EXPECT_EQ(GetFontHeight(), 34) << "and saves nothing";

  // Each window kept one context, and drawing uses the one of the current port.
  EXPECT_EQ(platform.open.size(), 3u);
  EXPECT_EQ(state().currentPort, Window(1));
  EXPECT_EQ(platform.open.at(state().currentContext), Window(1));
}

TEST_F(DrawingTest, TheSamePortAgainRenewsItsContextOnlyWhenItWasNotActive) {
  SelectDrawingPort(platform, Window(1));
  const DeviceContextHandle first = state().currentContext;
  TakeFontDirty();
  SelectDrawingPort(platform, Window(1));
  EXPECT_EQ(state().currentContext, first);
  EXPECT_FALSE(TakeFontDirty());

  platform.active = Window(9);  // another window came to the front meanwhile
  SelectDrawingPort(platform, Window(1));
  EXPECT_EQ(platform.active, Window(1));
  EXPECT_NE(state().currentContext, first);
  EXPECT_EQ(platform.open.count(first), 0u) << "the old context went back";
  EXPECT_TRUE(TakeFontDirty());
}

TEST_F(DrawingTest, FreedEntriesAreReusedAndAFullTableBeepsTwiceWithoutKeeping) {
  for (int w = 1; w <= kPortTableSize; ++w) SelectDrawingPort(platform, Window(w));
  EXPECT_EQ(state().ports.used, kPortTableSize);
  EXPECT_EQ(TestServices().beeps, 0);

  SelectDrawingPort(platform, Window(41));
  EXPECT_EQ(TestServices().beeps, 2);
  EXPECT_EQ(PortEntryOf(Window(41)), -1);
  ASSERT_NE(state().currentContext, nullptr);
  EXPECT_EQ(platform.open.at(state().currentContext), Window(41));
  // The context that was not kept goes back as soon as drawing moves on.
  SelectDrawingPort(platform, Window(5));
  EXPECT_EQ(platform.open.size(), static_cast<std::size_t>(kPortTableSize));

  ReleaseDrawingPort(platform, Window(7));
  EXPECT_EQ(PortEntryOf(Window(7)), -1);
  SelectDrawingPort(platform, Window(42));
  EXPECT_EQ(PortEntryOf(Window(42)), 6) << "the freed entry is taken first";
  EXPECT_EQ(state().ports.used, kPortTableSize);
  EXPECT_EQ(TestServices().beeps, 2);

  ReleaseAllDrawingPorts(platform);
  EXPECT_TRUE(platform.open.empty());
}

TEST_F(DrawingTest, ReleasingTheCurrentPortLeavesNoContextToDrawWith) {
  SelectDrawingPort(platform, Window(1));
  SelectDrawingPort(platform, Window(2));
  ReleaseDrawingPort(platform, Window(2));
  EXPECT_EQ(state().currentPort, nullptr);
  EXPECT_EQ(state().currentContext, nullptr);
  SelectDrawingPort(platform, Window(2));
  EXPECT_EQ(PortEntryOf(Window(2)), 1);
}

TEST_F(DrawingTest, OffscreenPaintingHoldsThePort) {
  SelectDrawingPort(platform, Window(1));
  auto* paint = reinterpret_cast<DeviceContextHandle>(0x7000);
  BeginOffscreen(paint);
  SelectDrawingPort(platform, Window(2));
  EXPECT_EQ(state().currentPort, Window(1));
  EXPECT_EQ(state().currentContext, paint);
  EXPECT_EQ(PortEntryOf(Window(2)), -1);
  EXPECT_EQ(TestServices().beeps, 0);

  auto* second = reinterpret_cast<DeviceContextHandle>(0x7001);
  BeginOffscreen(second);
  EXPECT_EQ(TestServices().beeps, 1);
  EXPECT_EQ(state().currentContext, second);

  EndOffscreen(platform);
  EXPECT_FALSE(state().offscreen);
  EXPECT_EQ(state().currentPort, nullptr);
  EXPECT_EQ(state().currentContext, nullptr);
  SelectDrawingPort(platform, Window(1));
  EXPECT_EQ(platform.open.at(state().currentContext), Window(1));
}

TEST_F(DrawingTest, TextSizesStylesAndFamilies) {
  struct Size {
    int size, height;
  } sizes[] = {{9, 14}, {10, 14}, {12, 16}, {0, 5}, {24, 28}};
  for (const Size& s : sizes) {
    SetTextSize(s.size);
    EXPECT_EQ(GetFontHeight(), s.height) << s.size;
  }

  SetTextStyle(1 | 4);
  SetTextFont(kArialFont);
  FontDescription& f = CurrentTextState().current;
  EXPECT_EQ(FaceNameOf(f), "Arial");
  EXPECT_EQ(f.height, 28) << "the size stays with a new family";
  EXPECT_EQ(f.weight, 700);
  EXPECT_EQ(f.underline, 1);
  EXPECT_EQ(f.italic, 0);
  EXPECT_EQ(f.pitchAndFamily, 0x22) << "the family brings its own pitch";
  SetTextStyle(2 | 8);
  EXPECT_EQ(f.weight, 0);
  EXPECT_EQ(f.italic, 1);
  EXPECT_EQ(f.underline, 0);
  EXPECT_EQ(f.strikeOut, 1);
  SetTextStyle(0);
  EXPECT_EQ(f.italic + f.underline + f.strikeOut + f.weight, 0);

  TakeFontDirty();
  SetTextFont(1);
  EXPECT_EQ(FaceNameOf(f), "Arial") << "an unknown number keeps the family";
  ASSERT_EQ(TestServices().alerts.size(), 1u);
  EXPECT_EQ(TestServices().alerts[0].title, "Test ausgabe");
  EXPECT_EQ(TestServices().alerts[0].text, "Font ist unbekannt!  1");
  EXPECT_TRUE(TakeFontDirty());
  SetTextFont(kCourierFont);
  EXPECT_EQ(FaceNameOf(f), "Courier New");
  SetTextMode(3);
  EXPECT_TRUE(TakeFontDirty());
}

TEST(FontTable, KeepsEveryNameAndTheWesternDescriptionOfTheTwoFamilies) {
  FontTable table;
  CollectFontFamily(table, Family("Arial", 238, 10));
  CollectFontFamily(table, Family("Arial", 0, 11));
  CollectFontFamily(table, Family("Arial", 204, 12));
  CollectFontFamily(table, Family("Courier New Baltic", 0));
  CollectFontFamily(table, Family("courier new", 0));
  EXPECT_EQ(table.familyNames.size(), 5u);
  EXPECT_TRUE(table.hasArial);
  EXPECT_EQ(table.arial.height, 11);
  EXPECT_FALSE(table.hasCourierNew) << "only the exact name counts";
}

TEST(TextPlacement, TopOfALineAndTheMeasuredPart) {
  EXPECT_EQ(TextTopForPen(100, 16), 87);
  EXPECT_EQ(MeasuredPart("pik"), "ik");
  EXPECT_EQ(MeasuredPart("Pik"), "Pik");
  EXPECT_EQ(MeasuredPart("p"), "");
  EXPECT_EQ(MeasuredPart(""), "");
}

TEST_F(DrawingTest, PenAndColours) {
  EXPECT_EQ(state().penWidth, 1);
  SetPenSize(3, 9);
  EXPECT_EQ(state().penWidth, 3);
  ColorTriple c;
  SetColorTriple(c, 0x1234, 0x00FF, 0x0100);
  SetForeColorTriple(c);
  ColorTriple out;
  GetForeColorTriple(nullptr, out);
  EXPECT_EQ(out.red, 0x34);
  EXPECT_EQ(out.green, 0xFF);
  EXPECT_EQ(out.blue, 0x00);
}
