// Device-independent bitmap files: pictures are stored with 8 bits per pixel and a colour table of
// their own (at most 256 colours, chosen by median cut; pictures with more colours are dithered), so
// that the libraries stay small and every picture keeps its colours on a true-colour display.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/pictures/canvas.h"

namespace pictures {

// The header fields that readers of the libraries rely on.
struct BitmapInfo {
  std::int32_t width = 0, height = 0;
  int bitsPerPixel = 0;
  std::uint32_t coloursUsed = 0;  // 0: the full table for the bit depth
  std::uint32_t compression = 0;
};

// The file image (BITMAPFILEHEADER, BITMAPINFOHEADER, colour table, rows bottom-up, 4-byte aligned).
std::vector<std::uint8_t> EncodeBitmap(const Canvas& canvas);
// The same without dithering and with its rows run-length coded (BI_RLE8): for pictures drawn in areas of
// one colour, such as the table scenes, whose runs make the file a fraction of its plain size.
std::vector<std::uint8_t> EncodeBitmapRunLength(const Canvas& canvas);
// With a given colour table of 256 entries (written with a used-colour count of 0), nearest colours.
std::vector<std::uint8_t> EncodeBitmapWithPalette(const Canvas& canvas, const std::vector<Rgb>& palette);
bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

// Reads the header of a bitmap file image; false when it is not one.
bool ReadBitmapInfo(const std::vector<std::uint8_t>& file, BitmapInfo& info);
// Decodes an 8-bit file image, plain or run-length coded, back to colours (for tests and previews); false
// when it is neither.
bool DecodeBitmap(const std::vector<std::uint8_t>& file, Canvas& out);

// The program palette: a colour cube with extra shades of felt, wood and grey.
std::vector<Rgb> ProgramPalette();

}  // namespace pictures
