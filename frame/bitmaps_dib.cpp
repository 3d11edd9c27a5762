/*
 * Finds the colour table and the pixel rows of a bitmap held in memory as header, optional masks,
 * table and rows, and reads its palette. ReadDibLayout checks the header's figures against the
 * byte count; PaletteFromDib reads the table only after that check has passed, so its entries lie
 * inside the data.
 */
#include "frame/bitmaps_dib.h"

namespace {

constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kBitFields = 3;

// Joining single bytes, lowest first, works at unaligned addresses too.
std::uint32_t Read32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t Read16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

}  // namespace

std::uint32_t DibColorCount(std::uint16_t bitCount, std::uint32_t colorsUsed) {
  if (colorsUsed != 0) return colorsUsed;
  switch (bitCount) {
    case 1:
      return 2;
    case 4:
      return 16;
    case 8:
      return 256;
    default:
      return 0;
  }
}

bool ReadDibLayout(const void* data, std::size_t size, DibLayout& layout) {
  // A false result can leave the layout partly filled, so callers use it only after true.
  layout = DibLayout{};
  if (data == nullptr || size < kInfoHeaderSize) return false;
  const auto* p = static_cast<const std::uint8_t*>(data);
  layout.headerSize = Read32(p);
  if (layout.headerSize < kInfoHeaderSize || layout.headerSize > size) return false;
  layout.width = static_cast<std::int32_t>(Read32(p + 4));
  layout.height = static_cast<std::int32_t>(Read32(p + 8));
  layout.bitCount = Read16(p + 14);
  layout.compression = Read32(p + 16);
  const std::uint32_t imageSize = Read32(p + 20);
  const std::uint32_t colorsUsed = Read32(p + 32);
  if (layout.width <= 0 || layout.height == 0 || layout.bitCount == 0 || layout.bitCount > 32) return false;
  // A table longer than 8 bits per pixel can index is no colour table of a resource bitmap.
  if (colorsUsed > 256) return false;
  layout.colorCount = DibColorCount(layout.bitCount, colorsUsed);
  // With the plain info header, bit-field bitmaps keep their three colour masks before the table.
  const std::size_t masks = layout.headerSize == kInfoHeaderSize && layout.compression == kBitFields ? 12 : 0;
  layout.colorTableOffset = layout.headerSize + masks;
  // Table entries take 4 bytes: 8 bits per pixel with colorsUsed 0 and a 40-byte header puts the
  // rows at 40 + 256 * 4 = 1064.
  layout.bitsOffset = layout.colorTableOffset + static_cast<std::size_t>(layout.colorCount) * 4;
  if (layout.compression == kRgb || layout.compression == kBitFields) {
    // Rows are padded to 4 bytes: 10 pixels of 24 bits are 240 bits, giving 271 / 32 * 4 = 32
    // bytes.
    const std::uint64_t stride = (static_cast<std::uint64_t>(layout.width) * layout.bitCount + 31) / 32 * 4;
    // A negative height marks rows stored top-down; widening before the minus keeps the lowest
    // 32-bit value from overflowing.
    const std::uint64_t rows = layout.height < 0 ? -static_cast<std::int64_t>(layout.height) : layout.height;
    const std::uint64_t bytes = stride * rows;
    if (bytes > size) return false;
    layout.bitsSize = static_cast<std::size_t>(bytes);
  } else {
    layout.bitsSize = imageSize;  // compressed rows: the header says how many bytes follow
  }
  // The offset is compared first, because the unsigned subtraction would wrap if it exceeded the
  // size.
  return layout.bitsOffset <= size && layout.bitsSize <= size - layout.bitsOffset;
}

std::vector<PaletteColor> PaletteFromDib(const void* data, std::size_t size) {
  std::vector<PaletteColor> colors;
  DibLayout layout;
  if (!ReadDibLayout(data, size, layout) || layout.colorCount == 0) return colors;
  const auto* table = static_cast<const std::uint8_t*>(data) + layout.colorTableOffset;
  colors.reserve(layout.colorCount);
  // The colour table's entries are blue, green, red and a reserved byte.
  for (std::uint32_t i = 0; i < layout.colorCount; ++i)
    colors.push_back(PaletteColor{table[4 * i + 2], table[4 * i + 1], table[4 * i], kPaletteReserved});
  return colors;
}
