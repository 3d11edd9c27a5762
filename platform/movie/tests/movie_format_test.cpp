// The film container: written and read back, and every file that claims more than it holds refused
// before anything is kept.
#include "platform/movie/movie_format.h"

#include <gtest/gtest.h>

#include "frame/record_layout.h"

namespace movie {
namespace {

// Leaves the frame count at 0; magic and version come from the defaults of FilmHeader.
FilmHeader Header(int width, int height, int frameLength, int transparent) {
  FilmHeader h;
  h.width = static_cast<std::uint16_t>(width);
  h.height = static_cast<std::uint16_t>(height);
  h.frameLength = static_cast<std::uint16_t>(frameLength);
  h.transparent = static_cast<std::uint8_t>(transparent);
  return h;
}

// Red rises while blue falls, so a shifted entry or swapped channels would show: entry 200 is
// (200, 0, 55).
std::array<FilmColour, 256> Palette() {
  std::array<FilmColour, 256> palette{};
  for (int i = 0; i < 256; ++i) palette[i] = {static_cast<std::uint8_t>(i), 0, static_cast<std::uint8_t>(255 - i)};
  return palette;
}

// Three by two pixels, two frames; the second has a run longer than a row.
const std::vector<std::vector<std::uint8_t>> kPictures = {{1, 1, 2, 0, 0, 0}, {7, 7, 7, 7, 7, 9}};

// The first picture is coded as the runs (2, 1), (1, 2), (3, 0), six bytes; the refusal cases
// below patch these bytes.
std::vector<std::uint8_t> SmallFilm() { return WriteFilm(Header(3, 2, 120, 0), Palette(), kPictures); }

// Visits the fields with a layout that only records which bytes they take. A first fault at 16,
// the header's end, means that no byte before it is at fault.
TEST(MovieFormat, TheHeaderTilesItsSixteenBytes) {
  FilmHeader h;
  LayoutCoverage coverage(kFilmHeaderSize);
  VisitFilmHeader(coverage, h);
  EXPECT_FALSE(coverage.overflow);
  EXPECT_EQ(coverage.FirstFault(), kFilmHeaderSize);
}

// The header was passed with a frame count of 0, so the 2 read back comes from the number of
// pictures; 2 frames of 120 units last 240.
TEST(MovieFormat, AFilmReadsBackAsItWasWritten) {
  const std::vector<std::uint8_t> bytes = SmallFilm();
  ASSERT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "TSOR");
  Film film;
  ASSERT_EQ(ReadFilm(bytes.data(), bytes.size(), film), FilmError::None);
  EXPECT_EQ(film.header.width, 3);
  EXPECT_EQ(film.header.height, 2);
  EXPECT_EQ(film.header.frameCount, 2);
  EXPECT_EQ(film.Duration(), 240);
  EXPECT_EQ(film.palette[200].red, 200);
  EXPECT_EQ(film.palette[200].blue, 55);
  for (int frame = 0; frame < 2; ++frame) {
    std::vector<std::uint8_t> pixels;
    ASSERT_TRUE(DecodeFrame(film, frame, pixels));
    EXPECT_EQ(pixels, kPictures[static_cast<std::size_t>(frame)]);
  }
  // Index 2 is one past the last frame and has to be refused, not read.
  std::vector<std::uint8_t> pixels;
  EXPECT_FALSE(DecodeFrame(film, 2, pixels));
}

// A count is one byte, so 30 x 20 = 600 equal pixels need three pairs of two bytes.
TEST(MovieFormat, LongRunsAreSplitAtTwoHundredFiftyFive) {
  const std::vector<std::vector<std::uint8_t>> big = {std::vector<std::uint8_t>(600, 5)};
  const std::vector<std::uint8_t> bytes = WriteFilm(Header(30, 20, 60, 0), Palette(), big);
  Film film;
  ASSERT_EQ(ReadFilm(bytes.data(), bytes.size(), film), FilmError::None);
  EXPECT_EQ(film.frames[0].size(), 6u);  // 255 + 255 + 90
  std::vector<std::uint8_t> pixels;
  ASSERT_TRUE(DecodeFrame(film, 0, pixels));
  EXPECT_EQ(pixels, big[0]);
}

// Each case spoils one thing in a good film and names the error expected for it. The frames must
// stay empty even when the fault lies behind the header.
TEST(MovieFormat, TruncatedAndLyingFilesAreRefusedBeforeAnythingIsKept) {
  const std::vector<std::uint8_t> good = SmallFilm();
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    FilmError error;
  };
  // Changes a single byte of a copy, so the other cases still start from the good film.
  auto with = [&](std::size_t at, std::uint8_t value) {
    std::vector<std::uint8_t> b = good;
    b[at] = value;
    return b;
  };
  auto cut = [&](std::size_t size) { return std::vector<std::uint8_t>(good.begin(), good.begin() + size); };
  // The first frame's length starts here and its first count four bytes on. A 0x10 in the second
  // length byte turns 6 into 4102, more than the file holds; a first count of 3 instead of 2 makes
  // the runs cover 7 of 6 pixels. In the header, 0x40 at offset 9 makes the height 16386.
  const std::size_t firstFrame = kFilmHeaderSize + kFilmPaletteSize;
  const Case cases[] = {
      {"empty", {}, FilmError::TooShort},
      {"header only", cut(kFilmHeaderSize), FilmError::TooShort},
      {"inside the first frame's length", cut(firstFrame + 2), FilmError::TooShort},
      {"inside the last frame", cut(good.size() - 1), FilmError::TooShort},
      {"another magic", with(0, 'X'), FilmError::NotAFilm},
      {"another version", with(4, 2), FilmError::NotAFilm},
      {"no width", with(6, 0), FilmError::BadSize},
      {"a huge height", with(9, 0x40), FilmError::BadSize},
      {"more frames than it holds", with(10, 3), FilmError::TooShort},
      {"no frame length", with(12, 0), FilmError::BadSize},
      {"a frame longer than the file", with(firstFrame + 1, 0x10), FilmError::TooShort},
      {"a run covering too much", with(firstFrame + 4, 3), FilmError::BadFrame},
      {"an empty run", with(firstFrame + 4, 0), FilmError::BadFrame},
  };
  for (const Case& c : cases) {
    Film film;
    // For the empty case data() may be null, so the size has to be checked before a byte is read.
    EXPECT_EQ(ReadFilm(c.bytes.data(), c.bytes.size(), film), c.error) << c.what;
    EXPECT_TRUE(film.frames.empty()) << c.what;
  }
}

}  // namespace
}  // namespace movie
