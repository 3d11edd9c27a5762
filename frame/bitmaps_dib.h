// Reading a device-independent bitmap as the resources hold it (an info header, the colour table, the
// bits), and the program palette made from a colour table. The Windows side (frame/win32/bitmaps.h)
// turns what this finds into bitmaps and palettes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Where the parts of a bitmap resource lie, read from its info header (little-endian).
struct DibLayout {
  std::uint32_t headerSize = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;  // negative: the rows run top down
  std::uint16_t bitCount = 0;
  std::uint32_t compression = 0;
  std::uint32_t colorCount = 0;      // entries of the colour table
  std::size_t colorTableOffset = 0;  // = the header's size
  std::size_t bitsOffset = 0;        // after the header, the colour masks and the colour table
  std::size_t bitsSize = 0;          // bytes of pixel data the bitmap needs
};

// The colour table's length: the header's used-colour count, or, when that is 0, 2 for 1 bit per pixel,
// 16 for 4 and 256 for 8; no table for more bits per pixel.
std::uint32_t DibColorCount(std::uint16_t bitCount, std::uint32_t colorsUsed);

// Reads the layout; false when the bytes are no info header, or the colour table or the pixels would lie
// beyond the resource's size.
bool ReadDibLayout(const void* data, std::size_t size, DibLayout& layout);

// One entry of the program palette.
constexpr std::uint8_t kPaletteReserved = 0x01;  // the system's PC_RESERVED
struct PaletteColor {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t flags = 0;
};
// The palette entries for the bitmap's colour table (red, green, blue and PC_RESERVED each); empty for a
// bitmap without one.
std::vector<PaletteColor> PaletteFromDib(const void* data, std::size_t size);
