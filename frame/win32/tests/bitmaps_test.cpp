// Bitmaps made from resource bytes, drawn, and the program palette.
#include "frame/win32/bitmaps.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "frame/blocks.h"
#include "tests/support/fake_services.h"

namespace {

// A bottom-up bitmap resource: an info header, the colour table and the rows.
std::vector<std::uint8_t> Dib(int width, int height, int bits, const std::vector<RGBQUAD>& table,
                              const std::vector<std::uint8_t>& rows, DWORD used = 0) {
  BITMAPINFOHEADER h{};
  h.biSize = sizeof h;
  h.biWidth = width;
  h.biHeight = height;
  h.biPlanes = 1;
  h.biBitCount = static_cast<WORD>(bits);
  h.biClrUsed = used;
  // The caller passes the rows already padded to a multiple of four bytes, as the format demands;
  // they are appended unchanged.
  std::vector<std::uint8_t> bytes(sizeof h + table.size() * 4);
  std::memcpy(bytes.data(), &h, sizeof h);
  std::memcpy(bytes.data() + sizeof h, table.data(), table.size() * 4);
  bytes.insert(bytes.end(), rows.begin(), rows.end());
  return bytes;
}

// An 8-bit 4 x 2 bitmap with the full 256-colour table of a used-colour count of 0: entry i is a grey
// of i, except entries 1 (red) and 2 (blue). Bottom row 1 1 2 2, top row 0 0 255 255.
std::vector<std::uint8_t> EightBit() {
  std::vector<RGBQUAD> table(256);
  for (int i = 0; i < 256; ++i)
    table[static_cast<std::size_t>(i)] =
        RGBQUAD{static_cast<BYTE>(i), static_cast<BYTE>(i), static_cast<BYTE>(i), 0};
  // RGBQUAD lists blue, green, red, so 255 in third place is red and in first place blue.
  table[1] = RGBQUAD{0, 0, 255, 0};
  table[2] = RGBQUAD{255, 0, 0, 0};
  // At 8 bits a width of 4 fills each row's four bytes exactly, so no padding is needed. The
  // bottom row comes first.
  return Dib(4, 2, 8, table, {1, 1, 2, 2, 0, 0, 255, 255});
}

// Gives each test a 40 x 30 memory bitmap filled with white, so that a pixel still white where the
// picture has another colour shows that nothing was drawn there.
class BitmapsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen_ = GetDC(nullptr);
    memory_ = CreateCompatibleDC(screen_);
    target_ = CreateCompatibleBitmap(screen_, 40, 30);
    old_ = SelectObject(memory_, target_);
    const RECT all{0, 0, 40, 30};
    FillRect(memory_, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  }
  void TearDown() override {
    // The palette belongs to the whole program, not to the fixture: left in place it would reach
    // the next test.
    DeleteAppPalette();
    // The old bitmap goes back first, since a bitmap still selected into a device context cannot
    // be deleted properly.
    SelectObject(memory_, old_);
    DeleteObject(target_);
    DeleteDC(memory_);
    ReleaseDC(nullptr, screen_);
  }
  HDC screen_ = nullptr, memory_ = nullptr;
  HBITMAP target_ = nullptr;
  HGDIOBJ old_ = nullptr;
};

}  // namespace

TEST_F(BitmapsTest, EightBitPicturesAreDrawnWithTheirColourTable) {
  const auto dib = EightBit();
  const HBITMAP picture = MakeBitmapFromResource(screen_, dib.data(), dib.size(), true);
  ASSERT_NE(picture, nullptr);
  RectRecord bounds;
  GetBitmapBounds(picture, bounds);
  EXPECT_EQ(bounds.right, 4);
  EXPECT_EQ(bounds.bottom, 2);
  EXPECT_EQ(bounds.left + bounds.top, 0);

  DrawBitmapAt(memory_, picture, 10, 5);
  EXPECT_EQ(GetPixel(memory_, 10, 5), RGB(0, 0, 0));  // the top row is the last in the resource
  EXPECT_EQ(GetPixel(memory_, 13, 5), RGB(255, 255, 255));
  // Drawn at 10, 5, the picture has its bottom row at y = 6. That row is 1 1 2 2, so x = 10 shows
  // entry 1 (red) and x = 13 entry 2 (blue).
  EXPECT_EQ(GetPixel(memory_, 10, 6), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(memory_, 13, 6), RGB(0, 0, 255));
  EXPECT_EQ(GetPixel(memory_, 14, 6), RGB(255, 255, 255)) << "nothing beyond the picture's own size";
  // DrawBitmapAt leaves this mode set on the caller's device context.
  EXPECT_EQ(GetStretchBltMode(memory_), COLORONCOLOR);
  DeleteObject(picture);
}

TEST_F(BitmapsTest, TrueColourPicturesAndDataThatIsNoPicture) {
  // One pixel as blue 0x10, green 0x80, red 0xF0; the fourth byte pads the row to four.
  const auto dib = Dib(1, 1, 24, {}, {0x10, 0x80, 0xF0, 0});
  const HBITMAP picture = MakeBitmapFromResource(nullptr, dib.data(), dib.size(), false);
  ASSERT_NE(picture, nullptr) << "without a drawing context the picture is made for the screen";
  DrawBitmapAt(memory_, picture, 0, 0);
  EXPECT_EQ(GetPixel(memory_, 0, 0), RGB(0xF0, 0x80, 0x10));
  DeleteObject(picture);

  EXPECT_EQ(MakeBitmapFromResource(screen_, nullptr, 0, true), nullptr);
  const auto eight = EightBit();
  // The whole resource is 40 bytes of header, 1024 of colour table and 8 of rows, 1072 in all.
  // With 1071 the last row is incomplete and no bitmap is made.
  EXPECT_EQ(MakeBitmapFromResource(screen_, eight.data(), eight.size() - 1, true), nullptr);
  EXPECT_EQ(LoadDibFromResource(screen_, 4711, true), nullptr);
  EXPECT_TRUE(TestServices().alerts.empty()) << "missing pictures are reported by the typed resources";
}

TEST_F(BitmapsTest, ItemsGetThePictureAtTheirCornerUnclipped) {
  const auto dib = EightBit();
  const HBITMAP picture = MakeBitmapFromResource(screen_, dib.data(), dib.size(), false);
  DRAWITEMSTRUCT item{};
  item.hDC = memory_;
  // The rectangle is 2 x 1 but the picture 4 x 2, so both pixels checked below lie outside it: one
  // under its bottom edge, the other also past its right edge.
  item.rcItem = RECT{20, 20, 22, 21};
  DrawBitmapInItem(nullptr, picture, &item);
  EXPECT_EQ(GetPixel(memory_, 20, 21), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(memory_, 23, 21), RGB(0, 0, 255)) << "past the item's rectangle";
  DeleteObject(picture);
}

TEST_F(BitmapsTest, TheProgramPaletteComesFromAColourTable) {
  // The test display has true colour: no palette there, and nothing to build.
  ASSERT_EQ(GetDeviceCaps(screen_, RASTERCAPS) & RC_PALETTE, 0);
  // Having nothing to build counts as success, so the result alone does not tell that a palette
  // exists.
  EXPECT_TRUE(BuildAppPalette(1050, screen_));
  EXPECT_EQ(AppPalette(), nullptr);

  const auto dib = EightBit();
  // Made straight from the bytes, this palette does not depend on the display, so the colour
  // conversion can be checked here too.
  CreatePaletteFromDib(dib.data(), dib.size());
  ASSERT_NE(AppPalette(), nullptr);
  PALETTEENTRY entries[256] = {};
  // The header's used-colour count is 0, which for 8 bits stands for all 256 entries.
  EXPECT_EQ(GetPaletteEntries(AppPalette(), 0, 256, entries), 256u);
  EXPECT_EQ(entries[1].peRed, 255);
  EXPECT_EQ(entries[1].peBlue, 0);
  EXPECT_EQ(entries[2].peBlue, 255);
  EXPECT_EQ(entries[200].peGreen, 200);
  EXPECT_EQ(entries[200].peFlags, PC_RESERVED);
  void* block = AllocBlock(4);
  // The new block can have index 0 only if no earlier block still occupies it.
  EXPECT_EQ(FindBlockIndex(block), 0) << "the palette record went back to the block table";
  FreeBlock(block);

  const auto rgb = Dib(1, 1, 24, {}, {0, 0, 0, 0});
  CreatePaletteFromDib(rgb.data(), rgb.size());
  // The palette from the 8-bit bitmap was in force until this call, so the null also shows that
  // the old one is dropped and not kept when the new data has no table.
  EXPECT_EQ(AppPalette(), nullptr) << "a bitmap without colour table makes no palette";
  // Drawing with and without a palette gives the same picture on a true-colour display.
  const HBITMAP picture = MakeBitmapFromResource(screen_, dib.data(), dib.size(), true);
  DrawBitmapAt(memory_, picture, 0, 0);
  EXPECT_EQ(GetPixel(memory_, 0, 1), RGB(255, 0, 0));
  DeleteObject(picture);
}
