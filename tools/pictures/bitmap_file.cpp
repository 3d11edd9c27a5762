/*
 * Turns a Canvas into the bytes of an 8-bit bitmap file and back again. Encoding runs in three
 * steps: the colours are counted and reduced to a table of at most 256, unless the caller brings a
 * table; each pixel becomes an index into that table; and Encode writes headers, table and rows,
 * plain or run-length coded. The order of the table is fixed before the indexing, because the
 * indexes are positions in it. Decoding checks the header first, since its fields decide how the
 * rows are read, and then looks the indexes up in the stored table.
 */
#include "tools/pictures/bitmap_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <unordered_map>

namespace pictures {

namespace {

// Appends the low byte first, as bitmap files store their numbers: 0x1234 goes out as 34 12. Put32
// builds on this with the low half first.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(v & 0xff);
  out.push_back((v >> 8) & 0xff);
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xffff);
  Put16(out, v >> 16);
}
// Needs four bytes from `at` on and does not check that itself. The top byte is widened to
// unsigned before the shift, because as a plain int a value of 128 or more would move into the
// sign bit.
std::uint32_t Get32(const std::vector<std::uint8_t>& in, std::size_t at) {
  return in[at] | (in[at + 1] << 8) | (in[at + 2] << 16) | (static_cast<std::uint32_t>(in[at + 3]) << 24);
}
std::uint16_t Get16(const std::vector<std::uint8_t>& in, std::size_t at) {
  return in[at] | (in[at + 1] << 8);
}

// Packs a colour into 24 bits with red on top, so the highest key is 0xFFFFFF; MedianCut takes the
// channels apart again by the same shifts.
std::uint32_t Key(Rgb c) { return (c.r << 16) | (c.g << 8) | c.b; }

// Median cut over the histogram: boxes are split at the weighted median of their widest channel until
// there are `limit` boxes; each box gives its weighted mean colour.
std::vector<Rgb> MedianCut(const std::unordered_map<std::uint32_t, std::uint32_t>& histogram,
                           std::size_t limit) {
  struct Entry {
    Rgb c;
    std::uint32_t n;
  };
  std::vector<Entry> entries;
  entries.reserve(histogram.size());
  for (const auto& [key, n] : histogram)
    entries.push_back({Rgb{static_cast<std::uint8_t>(key >> 16), static_cast<std::uint8_t>(key >> 8),
                           static_cast<std::uint8_t>(key)},
                       n});
  // The iteration order of an unordered map is unspecified, so the entries are put in an order
  // that depends on the colours alone before the splitting starts.
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return Key(a.c) < Key(b.c); });
  // A half-open stretch of `entries`. The boxes together cover the whole vector without
  // overlapping, and a split divides one stretch in two.
  struct Range {
    std::size_t begin, end;
  };
  auto channel = [](const Rgb& c, int ch) { return ch == 0 ? c.r : ch == 1 ? c.g : c.b; };
  // Returns the largest channel range in the box and stores that channel in `widest`. The strict
  // comparison lets red win over green and green over blue when they are equal.
  auto spread = [&](const Range& r, int& widest) {
    int best = -1;
    for (int ch = 0; ch < 3; ++ch) {
      int lo = 255, hi = 0;
      for (std::size_t i = r.begin; i < r.end; ++i) {
        lo = std::min<int>(lo, channel(entries[i].c, ch));
        hi = std::max<int>(hi, channel(entries[i].c, ch));
      }
      if (hi - lo > best) {
        best = hi - lo;
        widest = ch;
      }
    }
    return best;
  };
  struct Scored {
    Range range;
    double score;
    int channel;
  };
  // The score is the widest range times the square root of the pixel count: a range of 100 over
  // 400 pixels scores 2000 and beats a range of 200 over 64 pixels with 1600. A box with a single
  // colour keeps score 0, which marks it as finished.
  auto score = [&](const Range& r) {
    Scored s{r, 0, 0};
    if (r.end - r.begin < 2) return s;
    double weight = 0;
    for (std::size_t i = r.begin; i < r.end; ++i) weight += entries[i].n;
    s.score = spread(r, s.channel) * std::sqrt(weight);
    return s;
  };
  std::vector<Scored> boxes{score({0, entries.size()})};
  while (boxes.size() < limit) {
    // split the box whose spread, weighted by its pixels, is largest
    std::size_t bestBox = 0;
    for (std::size_t b = 1; b < boxes.size(); ++b)
      if (boxes[b].score > boxes[bestBox].score) bestBox = b;
    // The colours in `entries` are distinct, so a box of two or more has a score above 0. Stopping
    // here thus means that each box holds one colour, which is how a picture with few colours
    // keeps them exactly.
    if (boxes[bestBox].score <= 0) break;
    const Range r = boxes[bestBox].range;
    const int ch = boxes[bestBox].channel;
    // Sorts inside this box's stretch alone, so the ranges of the other boxes stay valid.
    std::sort(entries.begin() + r.begin, entries.begin() + r.end,
              [&](const Entry& a, const Entry& b) { return channel(a.c, ch) < channel(b.c, ch); });
    double total = 0;
    for (std::size_t i = r.begin; i < r.end; ++i) total += entries[i].n;
    double run = 0;
    std::size_t cut = r.begin + 1;
    // Ends one entry early so that both halves get at least one colour. With counts 1, 1, 5 the
    // running sum reaches just 2 of the needed 3.5, and the cut falls before the last entry; with
    // 5, 1, 1 it falls after the first.
    for (std::size_t i = r.begin; i < r.end - 1; ++i) {
      run += entries[i].n;
      cut = i + 1;
      if (run >= total / 2) break;
    }
    boxes[bestBox] = score({r.begin, cut});
    boxes.push_back(score({cut, r.end}));
  }
  std::vector<Rgb> palette;
  for (const Scored& box : boxes) {
    const Range& r = box.range;
    // The means are weighted by pixel count, so frequent colours pull the result towards them. For
    // a box of one colour the mean is that colour itself.
    double sr = 0, sg = 0, sb = 0, n = 0;
    for (std::size_t i = r.begin; i < r.end; ++i) {
      sr += entries[i].c.r * double(entries[i].n);
      sg += entries[i].c.g * double(entries[i].n);
      sb += entries[i].c.b * double(entries[i].n);
      n += entries[i].n;
    }
    palette.push_back(Rgb{static_cast<std::uint8_t>(std::lround(sr / n)),
                          static_cast<std::uint8_t>(std::lround(sg / n)),
                          static_cast<std::uint8_t>(std::lround(sb / n))});
  }
  return palette;
}

// Finds the palette entry closest to a colour and remembers the answer, since the search goes
// through the whole palette. It keeps a reference to the palette, which must therefore outlive it
// and stay unchanged while the cache is in use.
class NearestColour {
 public:
  explicit NearestColour(const std::vector<Rgb>& palette) : palette_(palette) {}
  int operator()(int r, int g, int b) {
    // Dithering adds carried errors to a colour and can push it outside 0 to 255. Clamping comes
    // before the key is built, because a negative or larger value would spill into the bits of its
    // neighbours.
    r = std::clamp(r, 0, 255);
    g = std::clamp(g, 0, 255);
    b = std::clamp(b, 0, 255);
    const std::uint32_t key = (r << 16) | (g << 8) | b;
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    int best = 0;
    long bestDistance = -1;
    for (std::size_t i = 0; i < palette_.size(); ++i) {
      const long dr = r - palette_[i].r, dg = g - palette_[i].g, db = b - palette_[i].b;
      // Squared distance with green weighted most and blue least: a difference of 10 costs 400 in
      // green, 300 in red and 200 in blue. At equal distance the lower index stays.
      const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
      if (bestDistance < 0 || d < bestDistance) {
        bestDistance = d;
        best = static_cast<int>(i);
      }
    }
    cache_[key] = best;
    return best;
  }

 private:
  const std::vector<Rgb>& palette_;
  std::unordered_map<std::uint32_t, int> cache_;
};

// Maps every pixel to a palette index; with dithering the error is spread (Floyd-Steinberg).
std::vector<std::uint8_t> Indexes(const Canvas& canvas, const std::vector<Rgb>& palette, bool dither) {
  const int w = canvas.width(), h = canvas.height();
  std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * h);
  NearestColour nearest(palette);
  if (!dither) {
    // Each colour is looked up once per run of it.
    std::uint32_t lastKey = 0xFFFFFFFF;
    // The starting value of `lastKey` lies above any 24-bit key, so the first pixel is always
    // looked up and this 0 is not used for it.
    std::uint8_t last = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const Rgb p = canvas.at(x, y);
        const std::uint32_t key = Key(p);
        if (key != lastKey) {
          last = static_cast<std::uint8_t>(nearest(p.r, p.g, p.b));
          lastKey = key;
        }
        out[static_cast<std::size_t>(y) * w + x] = last;
      }
    return out;
  }
  // Two rows of carried error, used in turn. Column x is kept at x + 1, so the shares for the left
  // neighbour of the first pixel and the right neighbour of the last one land in spare cells and
  // need no bounds check.
  std::vector<std::array<double, 3>> error(static_cast<std::size_t>(w + 2) * 2, {0, 0, 0});
  for (int y = 0; y < h; ++y) {
    auto* current = &error[static_cast<std::size_t>(y % 2) * (w + 2)];
    auto* next = &error[static_cast<std::size_t>((y + 1) % 2) * (w + 2)];
    // This buffer still holds the errors of the row before, which have been used up; without
    // clearing they would be added a second time.
    for (int x = 0; x < w + 2; ++x) next[x] = {0, 0, 0};
    for (int x = 0; x < w; ++x) {
      const Rgb p = canvas.at(x, y);
      const double want[3] = {p.r + current[x + 1][0], p.g + current[x + 1][1], p.b + current[x + 1][2]};
      const int i = nearest(static_cast<int>(std::lround(want[0])), static_cast<int>(std::lround(want[1])),
                            static_cast<int>(std::lround(want[2])));
      out[static_cast<std::size_t>(y) * w + x] = static_cast<std::uint8_t>(i);
      if (!dither) continue;
      const double got[3] = {double(palette[i].r), double(palette[i].g), double(palette[i].b)};
      for (int ch = 0; ch < 3; ++ch) {
        // Limits what one pixel can pass on, so that a colour far from the whole palette does not
        // build up an ever larger error along the row.
        const double e = std::clamp(want[ch] - got[ch], -64.0, 64.0);
        // The four shares add up to 16/16. An error of 16 gives 7 to the right, 3 below left, 5
        // below and 1 below right, all pixels still to come in this left-to-right, top-down scan.
        current[x + 2][ch] += e * 7 / 16;
        next[x][ch] += e * 3 / 16;
        next[x + 1][ch] += e * 5 / 16;
        next[x + 2][ch] += e * 1 / 16;
      }
    }
  }
  return out;
}

constexpr std::uint32_t kRle8 = 1;

// The rows bottom-up as runs of one colour (count, index) and, where colours change from pixel to pixel,
// literal stretches (0, n, n indexes, padded to an even length); each row ends with (0, 0), the picture
// with (0, 1).
std::vector<std::uint8_t> RunLengthRows(const std::vector<std::uint8_t>& indexes, int w, int h) {
  // A row 5 5 5 5 1 2 3 becomes 4 5 for the run, then 0 3 1 2 3 0 for the literal stretch with its
  // padding byte, then the end mark.
  std::vector<std::uint8_t> out;
  for (int y = h - 1; y >= 0; --y) {
    const std::uint8_t* row = &indexes[static_cast<std::size_t>(y) * w];
    int x = 0;
    // The length of the run at a position, stopped at 255 because the count is one byte, and at
    // the end of the row because runs do not continue into the next.
    auto runAt = [&](int at) {
      int n = 1;
      while (at + n < w && n < 255 && row[at + n] == row[at]) ++n;
      return n;
    };
    while (x < w) {
      const int run = runAt(x);
      // With fewer than three pixels left a literal stretch is impossible, so even a run of one or
      // two is written as a pair.
      if (run >= 3 || w - x < 3) {
        out.push_back(static_cast<std::uint8_t>(run));
        out.push_back(row[x]);
        x += run;
        continue;
      }
      // a literal stretch up to the next run of three
      int end = x;
      while (end < w && end - x < 255 && (runAt(end) < 3)) end += runAt(end);
      // The loop adds whole runs of one or two and can overshoot: 254 pixels plus a run of two
      // make 256. The stretch is cut to 255 and the remaining pixel starts the next round.
      end = std::min(end, x + 255);
      const int n = end - x;
      // After a zero byte the values 0, 1 and 2 are commands (end of row, end of picture, skip),
      // so one or two literal pixels are written as runs of length 1 instead.
      if (n < 3) {
        for (int i = 0; i < n; ++i) {
          out.push_back(1);
          out.push_back(row[x + i]);
        }
      } else {
        out.push_back(0);
        out.push_back(static_cast<std::uint8_t>(n));
        out.insert(out.end(), row + x, row + end);
        if (n % 2) out.push_back(0);
      }
      x = end;
    }
    out.push_back(0);
    // The last stored row is the top one, y = 0; it ends with the end-of-picture mark in place of
    // an end-of-row mark.
    out.push_back(y == 0 ? 1 : 0);
  }
  return out;
}

std::vector<std::uint8_t> Encode(const Canvas& canvas, const std::vector<Rgb>& palette,
                                 const std::vector<std::uint8_t>& indexes, std::uint32_t coloursUsed,
                                 bool runLength = false) {
  const int w = canvas.width(), h = canvas.height();
  // Plain rows are rounded up to a multiple of four bytes: a width of 5 gives 8, a width of 8
  // stays 8.
  const std::uint32_t stride = (static_cast<std::uint32_t>(w) + 3) & ~3u;
  const std::uint32_t tableBytes = static_cast<std::uint32_t>(palette.size()) * 4;
  const std::uint32_t offset = 14 + 40 + tableBytes;
  // The runs are made before the header, because the header states the size of the file and of the
  // image data.
  const std::vector<std::uint8_t> runs = runLength ? RunLengthRows(indexes, w, h) : std::vector<std::uint8_t>{};
  const std::uint32_t imageBytes =
      runLength ? static_cast<std::uint32_t>(runs.size()) : stride * static_cast<std::uint32_t>(h);
  std::vector<std::uint8_t> out;
  out.reserve(offset + imageBytes);
  out.push_back('B');
  out.push_back('M');
  Put32(out, offset + imageBytes);
  Put32(out, 0);
  Put32(out, offset);
  Put32(out, 40);
  Put32(out, static_cast<std::uint32_t>(w));
  Put32(out, static_cast<std::uint32_t>(h));  // positive: rows bottom-up
  Put16(out, 1);
  Put16(out, 8);
  Put32(out, runLength ? kRle8 : 0);  // BI_RLE8 or BI_RGB
  Put32(out, imageBytes);
  Put32(out, 2835);  // 72 dpi
  Put32(out, 2835);
  Put32(out, coloursUsed);
  Put32(out, 0);
  // Table entries are four bytes in the order blue, green, red, zero; DecodeBitmap turns the order
  // round again.
  for (const Rgb& c : palette) {
    out.push_back(c.b);
    out.push_back(c.g);
    out.push_back(c.r);
    out.push_back(0);
  }
  if (runLength) {
    out.insert(out.end(), runs.begin(), runs.end());
    return out;
  }
  for (int y = h - 1; y >= 0; --y) {
    for (int x = 0; x < w; ++x) out.push_back(indexes[static_cast<std::size_t>(y) * w + x]);
    for (std::uint32_t pad = w; pad < stride; ++pad) out.push_back(0);
  }
  return out;
}

// The colour table of a picture: its own colours when there are at most 256, else a median cut.
std::vector<Rgb> PaletteOf(const Canvas& canvas, bool& exact) {
  // Counts how many pixels have each colour; those counts are the weights in MedianCut.
  std::unordered_map<std::uint32_t, std::uint32_t> histogram;
  for (int y = 0; y < canvas.height(); ++y) {
    // runs of one colour are counted at once
    int x = 0;
    while (x < canvas.width()) {
      const std::uint32_t key = Key(canvas.at(x, y));
      int n = 1;
      while (x + n < canvas.width() && Key(canvas.at(x + n, y)) == key) ++n;
      histogram[key] += static_cast<std::uint32_t>(n);
      x += n;
    }
  }
  // Up to 256 colours MedianCut splits down to single colours, so the table holds each of them
  // unchanged and the nearest entry is the pixel's own colour. EncodeBitmap dithers when this is
  // false.
  exact = histogram.size() <= 256;
  return MedianCut(histogram, 256);
}

}  // namespace

std::vector<std::uint8_t> EncodeBitmap(const Canvas& canvas) {
  bool exact = false;
  const std::vector<Rgb> palette = PaletteOf(canvas, exact);
  const auto indexes = Indexes(canvas, palette, !exact);
  return Encode(canvas, palette, indexes, static_cast<std::uint32_t>(palette.size()));
}

std::vector<std::uint8_t> EncodeBitmapRunLength(const Canvas& canvas) {
  bool exact = false;
  const std::vector<Rgb> palette = PaletteOf(canvas, exact);
  // Dithering would alternate the indexes of neighbouring pixels and break up the runs that this
  // form depends on.
  const auto indexes = Indexes(canvas, palette, false);
  return Encode(canvas, palette, indexes, static_cast<std::uint32_t>(palette.size()), true);
}

// The count of 0 in the header tells readers to expect 256 entries, so a shorter palette would
// make DecodeBitmap refuse the file. A longer one would not fit the one-byte indexes.
std::vector<std::uint8_t> EncodeBitmapWithPalette(const Canvas& canvas, const std::vector<Rgb>& palette) {
  return Encode(canvas, palette, Indexes(canvas, palette, false), 0);
}

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  // Binary mode matters on Windows, where text mode would put an extra byte before each byte of
  // value 10.
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// The 54 bytes are the file header of 14 and the info header of 40, and all fields read here lie
// inside them. On false, `info` is left as it was. Height is passed on with its sign; DecodeBitmap
// accepts positive heights alone.
bool ReadBitmapInfo(const std::vector<std::uint8_t>& file, BitmapInfo& info) {
  if (file.size() < 54 || file[0] != 'B' || file[1] != 'M' || Get32(file, 14) != 40) return false;
  info.width = static_cast<std::int32_t>(Get32(file, 18));
  info.height = static_cast<std::int32_t>(Get32(file, 22));
  info.bitsPerPixel = Get16(file, 28);
  info.compression = Get32(file, 30);
  info.coloursUsed = Get32(file, 46);
  return true;
}

namespace {

// The indexes of a run-length picture, rows top-down; false when the runs do not fit the picture.
bool ReadRuns(const std::vector<std::uint8_t>& file, std::size_t at, int w, int h, std::vector<std::uint8_t>& out) {
  // Starting from index 0 means that pixels which the runs leave out, such as the rest of a row
  // ended early, take the first colour of the table.
  out.assign(static_cast<std::size_t>(w) * h, 0);
  int x = 0, y = h - 1;
  // Writes one pixel and moves right. It does not wrap: a pixel beyond the row's width, or after
  // the top row has been ended, makes the whole read fail.
  auto put = [&](std::uint8_t i) {
    if (x >= w || y < 0) return false;
    out[static_cast<std::size_t>(y) * w + x++] = i;
    return true;
  };
  while (at + 1 < file.size()) {
    const std::uint8_t count = file[at], value = file[at + 1];
    at += 2;
    if (count > 0) {
      for (int i = 0; i < count; ++i)
        if (!put(value)) return false;
    } else if (value == 0) {
      x = 0;
      --y;
    } else if (value == 1) {
      return true;
    } else if (value == 2) {
      return false;  // the writer never skips pixels
    } else {
      if (at + value > file.size()) return false;
      for (int i = 0; i < value; ++i)
        if (!put(file[at + i])) return false;
      // Skips the padding byte of an odd stretch: 3 indexes take 4 bytes. Without this the next
      // pair would be read one byte off.
      at += value + value % 2;
    }
  }
  // Data that runs out before the end-of-picture mark counts as a failure, even if all rows were
  // filled.
  return false;
}

}  // namespace

bool DecodeBitmap(const std::vector<std::uint8_t>& file, Canvas& out) {
  BitmapInfo info;
  if (!ReadBitmapInfo(file, info) || info.bitsPerPixel != 8 || info.height <= 0) return false;
  // A count of 0 stands for the full table of an 8-bit picture, as EncodeBitmapWithPalette writes
  // it.
  const std::uint32_t colours = info.coloursUsed ? info.coloursUsed : 256;
  if (info.compression == kRle8) {
    std::vector<std::uint8_t> indexes;
    const std::uint32_t start = Get32(file, 10);
    if (start < 54 + colours * 4 || !ReadRuns(file, start, info.width, info.height, indexes)) return false;
    out = Canvas(info.width, info.height);
    for (int y = 0; y < info.height; ++y)
      for (int x = 0; x < info.width; ++x) {
        const std::uint8_t i = indexes[static_cast<std::size_t>(y) * info.width + x];
        // An index without a table entry fails the decoding. By then `out` has already been
        // replaced and partly filled, so callers should not use it after a false result.
        if (i >= colours) return false;
        const std::size_t t = 54 + static_cast<std::size_t>(i) * 4;
        out.at(x, y) = Rgb{file[t + 2], file[t + 1], file[t]};
      }
    return true;
  }
  if (info.compression != 0) return false;
  const std::uint32_t offset = Get32(file, 10);
  const std::uint32_t stride = (static_cast<std::uint32_t>(info.width) + 3) & ~3u;
  // The plain rows must fit in the file and begin after the colour table.
  if (file.size() < offset + stride * static_cast<std::uint32_t>(info.height) || offset < 54 + colours * 4)
    return false;
  out = Canvas(info.width, info.height);
  for (int y = 0; y < info.height; ++y)
    for (int x = 0; x < info.width; ++x) {
      // Stored rows run from the bottom up: in a picture 3 high, y = 0 reads stored row 2.
      const std::uint8_t i = file[offset + static_cast<std::size_t>(info.height - 1 - y) * stride + x];
      if (i >= colours) return false;
      const std::size_t t = 54 + static_cast<std::size_t>(i) * 4;
      out.at(x, y) = Rgb{file[t + 2], file[t + 1], file[t]};
    }
  return true;
}

// Gives exactly 256 entries, 216 + 14 + 14 + 12, the full table that EncodeBitmapWithPalette
// needs. A change to one group has to be balanced in another, and a change of order moves the
// indexes.
std::vector<Rgb> ProgramPalette() {
  std::vector<Rgb> palette;
  // 6 x 6 x 6 colour cube
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b)
        palette.push_back(Rgb{static_cast<std::uint8_t>(r * 51), static_cast<std::uint8_t>(g * 51),
                              static_cast<std::uint8_t>(b * 51)});
  // felt greens, wood browns and greys for the tables
  for (int i = 0; i < 14; ++i) palette.push_back(Mix(Rgb{10, 60, 30}, Rgb{60, 160, 90}, i / 13.0));
  for (int i = 0; i < 14; ++i) palette.push_back(Mix(Rgb{60, 30, 12}, Rgb{200, 140, 80}, i / 13.0));
  for (int i = 0; i < 12; ++i) {
    // Greys from 20 to 240 in steps of 20; black and white are already corners of the cube, whose
    // steps of 51 run from 0 to 255.
    const auto v = static_cast<std::uint8_t>(20 + i * 20);
    palette.push_back(Rgb{v, v, v});
  }
  return palette;
}

}  // namespace pictures
