// Bitmap resources as the libraries hold them: where colour table and pixels lie, and the palette made
// from the colour table.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "frame/bitmaps_dib.h"

namespace {

void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
  // Lowest byte first, as bitmap headers store numbers: 40 becomes 28 00 00 00 in hex.
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// An info header, `colors` table entries (entry i is blue i, green 2i, red 3i) and the pixel rows.
std::vector<std::uint8_t> Dib(std::int32_t width, std::int32_t height, std::uint16_t bits, std::uint32_t used,
                              std::uint32_t colors) {
  // Rows are padded to whole 32-bit words: 5 pixels of 8 bits are 40 bits, (40 + 31) / 32 * 4 = 8
  // bytes; 3 pixels of 24 bits give 12.
  const std::size_t stride = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
  // A negative height means rows stored from the top down, so its amount sets the size.
  std::vector<std::uint8_t> b(40 + colors * 4 +
                              stride * static_cast<std::size_t>(height < 0 ? -height : height));
  Put32(b, 0, 40);
  Put32(b, 4, static_cast<std::uint32_t>(width));
  Put32(b, 8, static_cast<std::uint32_t>(height));
  b[12] = 1;
  b[14] = static_cast<std::uint8_t>(bits);
  Put32(b, 32, used);
  for (std::uint32_t i = 0; i < colors; ++i) {
    b[40 + 4 * i] = static_cast<std::uint8_t>(i);
    b[41 + 4 * i] = static_cast<std::uint8_t>(2 * i);
    b[42 + 4 * i] = static_cast<std::uint8_t>(3 * i);
  }
  return b;
}

}  // namespace

TEST(DibLayout, ColourTablesByBitsPerPixel) {
  // A used count of 0 stands for the full table at up to 8 bits, 2 to the power of the bits; at 24
  // and 32 bits there is no table unless a count names one, as in the last case.
  struct Case {
    std::uint16_t bits;
    std::uint32_t used, count;
  } cases[] = {{1, 0, 2}, {4, 0, 16}, {8, 0, 256}, {8, 17, 17}, {24, 0, 0}, {32, 0, 0}, {24, 5, 5}};
  for (const Case& c : cases) EXPECT_EQ(DibColorCount(c.bits, c.used), c.count) << c.bits << "/" << c.used;
}

TEST(DibLayout, PartsOfEightAndTwentyFourBitBitmaps) {
  const auto eight = Dib(5, 3, 8, 0, 256);
  DibLayout layout;
  ASSERT_TRUE(ReadDibLayout(eight.data(), eight.size(), layout));
  EXPECT_EQ(layout.colorCount, 256u);
  EXPECT_EQ(layout.bitsOffset, 40u + 1024u);
  EXPECT_EQ(layout.bitsSize, 3u * 8u);  // rows of 5 bytes padded to 8

  const auto rgb = Dib(3, -2, 24, 0, 0);
  ASSERT_TRUE(ReadDibLayout(rgb.data(), rgb.size(), layout));
  EXPECT_EQ(layout.colorCount, 0u);
  EXPECT_EQ(layout.bitsOffset, 40u);
  // The height comes back with its sign, yet the pixel size counts 2 rows of 12 bytes.
  EXPECT_EQ(layout.height, -2);
  EXPECT_EQ(layout.bitsSize, 2u * 12u);
}

TEST(DibLayout, DataThatEndsTooEarlyIsNoBitmap) {
  const auto eight = Dib(5, 3, 8, 0, 256);
  DibLayout layout;
  EXPECT_FALSE(ReadDibLayout(eight.data(), eight.size() - 1, layout)) << "a pixel row cut short";
  // The table of 256 entries ends at 40 + 1024 = 1064, so 1040 bytes break off inside it.
  EXPECT_FALSE(ReadDibLayout(eight.data(), 40 + 1000, layout)) << "a colour table cut short";
  EXPECT_FALSE(ReadDibLayout(eight.data(), 39, layout));
  EXPECT_FALSE(ReadDibLayout(nullptr, 0, layout));
  auto huge = eight;
  Put32(huge, 32, 0xFFFFFFFFu);  // a used-colour count no resource bitmap has
  // Four bytes per entry wrap in 32-bit arithmetic: 40 + 4 * 0xFFFFFFFF comes out as 36, which
  // would seem to fit.
  EXPECT_FALSE(ReadDibLayout(huge.data(), huge.size(), layout));
  auto wide = eight;
  // Likewise 0x40000000 pixels of 8 bits are 2^33 bits, which wraps to 0 in 32 bits and would pass
  // as an empty row.
  Put32(wide, 4, 0x40000000u);
  EXPECT_FALSE(ReadDibLayout(wide.data(), wide.size(), layout));
}

TEST(ProgramPalette, TakesRedGreenAndBlueFromTheColourTable) {
  const auto dib = Dib(2, 2, 8, 0, 256);
  const std::vector<PaletteColor> palette = PaletteFromDib(dib.data(), dib.size());
  ASSERT_EQ(palette.size(), 256u);
  // Table entries hold blue, green, red in that order; three different values show a mix-up.
  EXPECT_EQ(palette[10].red, 30);
  EXPECT_EQ(palette[10].green, 20);
  EXPECT_EQ(palette[10].blue, 10);
  for (const PaletteColor& c : palette) EXPECT_EQ(c.flags, kPaletteReserved);

  const auto few = Dib(2, 2, 8, 4, 4);
  EXPECT_EQ(PaletteFromDib(few.data(), few.size()).size(), 4u);
  const auto rgb = Dib(2, 2, 24, 0, 0);
  EXPECT_TRUE(PaletteFromDib(rgb.data(), rgb.size()).empty()) << "true colour has no palette";
}
