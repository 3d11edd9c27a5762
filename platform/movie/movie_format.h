// The film container of our movie layer (".sor" files): a header, a palette of 256 colours and the frames,
// each run-length coded as (count, colour index) pairs that cover the picture row by row. One colour index
// is transparent: there the film shows what lay under it when it started. The generator writes the files
// with this code and the layer reads them with it.
//
//   offset  size  field
//   0       4     magic "TSOR"
//   4       2     version (1)
//   6       2     width, 1 to 1024 pixels
//   8       2     height, 1 to 1024 pixels
//   10      2     frame count, 1 to 1000
//   12      2     frame length in movie units (600 a second), 1 to 6000
//   14      1     transparent colour index
//   15      1     reserved (0)
//   16      768   palette: 256 x (red, green, blue)
//   784     ...   frames: each a 4-byte length, then that many bytes of (count 1-255, index) pairs
// Numbers are little-endian.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace movie {

constexpr std::uint16_t kFilmVersion = 1;
constexpr std::size_t kFilmHeaderSize = 16;
constexpr std::size_t kFilmPaletteSize = 768;
constexpr int kMaxFilmSide = 1024;
constexpr int kMaxFilmFrames = 1000;
constexpr int kMaxFrameLength = 6000;
// Movie time: units a second.
constexpr std::int32_t kMovieUnitsPerSecond = 600;

struct FilmHeader {
  std::uint8_t magic[4] = {'T', 'S', 'O', 'R'};
  std::uint16_t version = kFilmVersion;
  std::uint16_t width = 0;
  std::uint16_t height = 0;
  std::uint16_t frameCount = 0;
  std::uint16_t frameLength = 0;
  std::uint8_t transparent = 0;
  std::uint8_t reserved = 0;
};

template <class Layout, class Header>
void VisitFilmHeader(Layout& l, Header& h) {
  l.Field(0, h.magic);
  l.Field(4, h.version);
  l.Field(6, h.width);
  l.Field(8, h.height);
  l.Field(10, h.frameCount);
  l.Field(12, h.frameLength);
  l.Field(14, h.transparent);
  l.Field(15, h.reserved);
}

struct FilmColour {
  std::uint8_t red = 0, green = 0, blue = 0;
};

// A film read from its file: the header, the palette and each frame still coded.
struct Film {
  FilmHeader header;
  std::array<FilmColour, 256> palette{};
  std::vector<std::vector<std::uint8_t>> frames;
  std::int32_t Duration() const { return static_cast<std::int32_t>(header.frameCount) * header.frameLength; }
};

enum class FilmError : std::uint8_t {
  None,
  TooShort,  // the file ends inside the header, the palette or a frame
  NotAFilm,  // wrong magic or version
  BadSize,   // width, height, frame count or frame length out of bounds
  BadFrame,  // a frame's runs do not cover its picture exactly
};

// Reads a film. Every claim of the header is checked against the bytes before anything is allocated.
FilmError ReadFilm(const std::uint8_t* bytes, std::size_t size, Film& film);
// The colour indexes of one frame (width x height, row by row); false when the frame does not decode.
bool DecodeFrame(const Film& film, int frame, std::vector<std::uint8_t>& pixels);
// A film file from its pictures (each width x height colour indexes).
std::vector<std::uint8_t> WriteFilm(const FilmHeader& header, const std::array<FilmColour, 256>& palette,
                                    const std::vector<std::vector<std::uint8_t>>& pictures);

}  // namespace movie
