// Draws the program's icon (a fan of three cards on green felt) into a .ico file with 16x16 and 32x32
// images, so that no binary picture has to be kept in the repository.
//   iconmaker <out.ico>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <vector>

namespace {

// Alpha takes two values here: 0 for a pixel outside the drawing, which Image also marks in the
// mask, and 255 for a painted one.
struct Rgba {
  std::uint8_t r, g, b, a;
};

// Low byte first, as the .ico format wants it: 0x0128 goes out as 28 01. Bits above the lowest 16
// are dropped.
void Put16(std::vector<std::uint8_t>& out, unsigned v) {
  out.push_back(v & 0xff);
  out.push_back((v >> 8) & 0xff);
}
void Put32(std::vector<std::uint8_t>& out, unsigned v) {
  Put16(out, v & 0xffff);
  Put16(out, v >> 16);
}

// Returns the pixels row by row from the top. Later shapes paint over earlier ones, so each card
// hides part of the one to its left.
std::vector<Rgba> Draw(int n) {
  std::vector<Rgba> px(n * n, Rgba{0, 0, 0, 0});
  auto at = [&](int x, int y) -> Rgba& { return px[y * n + x]; };
  // felt disc
  const double c = (n - 1) / 2.0;
  // For n = 16 the centre is 7.5 and the limit 56.75: the edge pixel (0,7) at 56.5 is felt, the
  // corner at 112.5 stays transparent.
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      if ((x - c) * (x - c) + (y - c) * (y - c) <= c * c + 0.5) at(x, y) = {20, 110, 50, 255};
  // three cards, offset to the right, each white with a dark border and a suit mark
  const Rgba suits[3] = {{200, 30, 30, 255}, {20, 20, 20, 255}, {200, 30, 30, 255}};
  const int w = n * 5 / 16, h = n * 7 / 16;
  for (int k = 0; k < 3; ++k) {
    // For n = 16 the cards are 5 by 7 and start at x = 2, 5 and 8; the middle one sits one pixel
    // higher, at y = 3 instead of 4.
    const int x0 = n / 8 + k * n * 3 / 16, y0 = n / 4 + (k == 1 ? -n / 16 : 0);
    for (int y = y0; y < y0 + h && y < n; ++y)
      for (int x = x0; x < x0 + w && x < n; ++x) {
        const bool border = x == x0 || y == y0 || x == x0 + w - 1 || y == y0 + h - 1;
        at(x, y) = border ? Rgba{40, 40, 40, 255} : Rgba{250, 250, 245, 255};
      }
    const int mx = x0 + w / 2, my = y0 + h / 2, r = n >= 32 ? 2 : 1;
    for (int y = my - r; y <= my + r; ++y)
      for (int x = mx - r; x <= mx + r; ++x) at(x, y) = suits[k];
  }
  return px;
}

std::vector<std::uint8_t> Image(int n) {
  std::vector<std::uint8_t> out;
  Put32(out, 40);
  Put32(out, n);
  Put32(out, n * 2);  // colour and mask
  Put16(out, 1);
  Put16(out, 32);
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, 0);
  const auto px = Draw(n);
  // The bitmap stores its bottom row first and each pixel as blue, green, red, alpha.
  for (int y = n - 1; y >= 0; --y)
    for (int x = 0; x < n; ++x) {
      const Rgba p = px[y * n + x];
      out.push_back(p.b);
      out.push_back(p.g);
      out.push_back(p.r);
      out.push_back(p.a);
    }
  // Mask rows are padded to whole 32-bit words: 16 pixels need 2 bytes but take 4.
  const int maskRow = ((n + 31) / 32) * 4;
  for (int y = n - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(maskRow, 0);
    // A set bit means transparent, the leftmost pixel in the highest bit: x = 9 sets 0x40 in byte
    // 1.
    for (int x = 0; x < n; ++x)
      if (px[y * n + x].a == 0) row[x / 8] |= 0x80 >> (x % 8);
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: iconmaker <out.ico>\n";
    return 2;
  }
  const int sizes[2] = {16, 32};
  std::vector<std::vector<std::uint8_t>> images;
  for (int s : sizes) images.push_back(Image(s));
  std::vector<std::uint8_t> out;
  Put16(out, 0);
  Put16(out, 1);
  Put16(out, 2);
  // The image data follows the 6-byte header and two 16-byte entries, so the first image starts at
  // 38. It has 40 + 1024 + 64 = 1128 bytes, which puts the second at 1166.
  unsigned offset = 6 + 16 * 2;
  for (int i = 0; i < 2; ++i) {
    out.push_back(static_cast<std::uint8_t>(sizes[i]));
    out.push_back(static_cast<std::uint8_t>(sizes[i]));
    out.push_back(0);
    out.push_back(0);
    Put16(out, 1);
    Put16(out, 32);
    Put32(out, static_cast<unsigned>(images[i].size()));
    Put32(out, offset);
    offset += static_cast<unsigned>(images[i].size());
  }
  for (const auto& img : images) out.insert(out.end(), img.begin(), img.end());
  std::ofstream f(argv[1], std::ios::binary);
  f.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  return f ? 0 : 1;
}
