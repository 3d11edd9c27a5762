/*
 * Reads, unpacks and writes the film container: a header, a palette of three bytes a colour, then
 * for each frame a four-byte length and its runs, pairs of a count and a colour index. ReadFilm
 * checks the whole file and keeps the frames packed; DecodeFrame unpacks one when it is to be
 * drawn. WriteFilm builds the same layout from unpacked pictures.
 */
#include "platform/movie/movie_format.h"

#include <cstring>

#include "frame/record_layout.h"

namespace movie {

namespace {

// Lowest byte first, whatever the machine's own order: 44, 1, 0, 0 is 44 + 256 = 300.
std::uint32_t ReadLength(const std::uint8_t* at) {
  return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
         static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

void PutLength(std::vector<std::uint8_t>& out, std::uint32_t length) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(length >> (8 * i)));
}

// The pixels that a frame's runs cover; -1 when a run is empty or the pairs are cut.
long CoveredPixels(const std::uint8_t* runs, std::size_t size) {
  if (size % 2 != 0) return -1;
  long covered = 0;
  for (std::size_t i = 0; i < size; i += 2) {
    if (runs[i] == 0) return -1;
    // Only the counts add up: the pairs 3 7 and 2 0 cover 5 pixels.
    covered += runs[i];
  }
  return covered;
}

}  // namespace

// The film is filled only after every check has passed, so on an error the caller's film is
// unchanged.
FilmError ReadFilm(const std::uint8_t* bytes, std::size_t size, Film& film) {
  if (bytes == nullptr || size < kFilmHeaderSize + kFilmPaletteSize) return FilmError::TooShort;
  FilmHeader header;
  LayoutReader reader(bytes, kFilmHeaderSize);
  VisitFilmHeader(reader, header);
  if (std::memcmp(header.magic, "TSOR", 4) != 0 || header.version != kFilmVersion) return FilmError::NotAFilm;
  // Players rely on these lower bounds: the time is divided by frameLength, and frameCount - 1 is
  // taken as the last frame.
  if (header.width < 1 || header.width > kMaxFilmSide || header.height < 1 || header.height > kMaxFilmSide ||
      header.frameCount < 1 || header.frameCount > kMaxFilmFrames || header.frameLength < 1 ||
      header.frameLength > kMaxFrameLength)
    return FilmError::BadSize;
  // Every frame must lie within the file and cover its picture exactly, before any frame is kept.
  const long pixels = static_cast<long>(header.width) * header.height;
  std::size_t at = kFilmHeaderSize + kFilmPaletteSize;
  for (int frame = 0; frame < header.frameCount; ++frame) {
    // at never passes size, so the subtraction cannot wrap; adding a huge length to at instead
    // could overflow where size_t has 32 bits.
    if (size - at < 4) return FilmError::TooShort;
    const std::uint32_t length = ReadLength(bytes + at);
    at += 4;
    if (size - at < length) return FilmError::TooShort;
    if (CoveredPixels(bytes + at, length) != pixels) return FilmError::BadFrame;
    at += length;
  }

  film.header = header;
  for (std::size_t i = 0; i < film.palette.size(); ++i) {
    const std::uint8_t* c = bytes + kFilmHeaderSize + 3 * i;
    film.palette[i] = {c[0], c[1], c[2]};
  }
  // The second pass needs no bounds checks, since the first has walked the same lengths.
  film.frames.assign(header.frameCount, {});
  at = kFilmHeaderSize + kFilmPaletteSize;
  for (auto& frame : film.frames) {
    const std::uint32_t length = ReadLength(bytes + at);
    frame.assign(bytes + at + 4, bytes + at + 4 + length);
    at += 4 + length;
  }
  return FilmError::None;
}

bool DecodeFrame(const Film& film, int frame, std::vector<std::uint8_t>& pixels) {
  if (frame < 0 || frame >= static_cast<int>(film.frames.size())) return false;
  const std::vector<std::uint8_t>& runs = film.frames[static_cast<std::size_t>(frame)];
  const std::size_t total = static_cast<std::size_t>(film.header.width) * film.header.height;
  // Checked again because a Film can also be filled without ReadFilm; on success pixels holds
  // exactly width times height indexes, on failure it is left as it was.
  if (CoveredPixels(runs.data(), runs.size()) != static_cast<long>(total)) return false;
  pixels.clear();
  pixels.reserve(total);
  for (std::size_t i = 0; i < runs.size(); i += 2) pixels.insert(pixels.end(), runs[i], runs[i + 1]);
  return true;
}

// Each picture must hold width times height indexes: that is not checked here, and ReadFilm
// answers BadFrame to any other size.
std::vector<std::uint8_t> WriteFilm(const FilmHeader& header, const std::array<FilmColour, 256>& palette,
                                    const std::vector<std::vector<std::uint8_t>>& pictures) {
  std::vector<std::uint8_t> out(kFilmHeaderSize);
  FilmHeader written = header;
  // The count comes from the pictures; the one in the caller's header is ignored.
  written.frameCount = static_cast<std::uint16_t>(pictures.size());
  LayoutWriter writer(out.data(), out.size());
  VisitFilmHeader(writer, written);
  for (const FilmColour& c : palette) out.insert(out.end(), {c.red, c.green, c.blue});
  for (const std::vector<std::uint8_t>& picture : pictures) {
    std::vector<std::uint8_t> runs;
    for (std::size_t i = 0; i < picture.size();) {
      // A run starts at one pixel, so none is empty, and ends at 255, the most its count byte
      // holds: 600 equal pixels become runs of 255, 255 and 90.
      std::size_t n = 1;
      while (i + n < picture.size() && n < 255 && picture[i + n] == picture[i]) ++n;
      runs.push_back(static_cast<std::uint8_t>(n));
      runs.push_back(picture[i]);
      i += n;
    }
    PutLength(out, static_cast<std::uint32_t>(runs.size()));
    out.insert(out.end(), runs.begin(), runs.end());
  }
  return out;
}

}  // namespace movie
