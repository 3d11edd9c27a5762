// The films as the generator draws them, one at a time: the same inputs give the same film, and a table
// film stands where its seat sits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/movie/movie_format.h"
#include "tools/pictures/films.h"

namespace {

TEST(FilmDrawing, TheSameInputsDrawTheSameFilm) {
  for (const int category : {0, 7, 21, 38, 43, 50})
    EXPECT_EQ(pictures::DrawFilm(category, 5, 1), pictures::DrawFilm(category, 5, 1)) << category;
}

TEST(FilmDrawing, ATableFilmStandsWhereItsSeatSits) {
  // The left seat's shuffle starts at the table's left edge and the right seat's reaches its right edge;
  // the opposite seat's card comes down from the top: where the film's people are drawn.
  auto covered = [](const std::vector<std::uint8_t>& bytes, int frame, int& x0, int& x1, int& y0, int& y1) {
    movie::Film film;
    EXPECT_EQ(movie::ReadFilm(bytes.data(), bytes.size(), film), movie::FilmError::None);
    std::vector<std::uint8_t> pixels;
    EXPECT_TRUE(movie::DecodeFrame(film, frame, pixels));
    const int w = film.header.width, h = film.header.height;
    x0 = w, x1 = -1, y0 = h, y1 = -1;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (pixels[static_cast<std::size_t>(y) * w + x] != film.header.transparent) {
          x0 = std::min(x0, x);
          x1 = std::max(x1, x);
          y0 = std::min(y0, y);
          y1 = std::max(y1, y);
        }
    return std::make_pair(w, h);
  };
  int x0, x1, y0, y1;
  covered(pictures::DrawFilm(0, 0, 1), 0, x0, x1, y0, y1);  // the left seat (area 9 at 11, 20)
  EXPECT_EQ(x0, 0);
  const auto [w2, h2] = covered(pictures::DrawFilm(2, 0, 1), 0, x0, x1, y0, y1);  // the right seat (from 312)
  EXPECT_GE(x1, w2 - 4);
  EXPECT_GT(x0, w2 / 2);
  int first0, first1, last0, last1;
  covered(pictures::DrawFilm(25, 0, 1), 0, x0, x1, first0, first1);  // the opposite seat's card
  covered(pictures::DrawFilm(25, 0, 1), 6, x0, x1, last0, last1);
  EXPECT_GT(last1, first1);  // the card has come down towards the trick
}

}  // namespace
