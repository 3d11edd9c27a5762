// The movie toolbox as the program sees it: started at start-up (initialisation, then entering it) and
// stopped at exit (leaving, then terminating). The toolbox the films were made for is not to be had: our
// own layer starts and stops without error, and its calls for the film player are in movie_calls.h (our
// film layer, film_layer.h, answers them). The frame still treats a start that reports an error as "no
// movie toolbox".
#pragma once

#include <cstdint>

namespace movie {

using MovieError = std::int16_t;
constexpr MovieError kNoError = 0;
constexpr MovieError kNotInitialized = -1;  // Enter before Initialize
constexpr MovieError kFileNotFound = -43;   // a movie file that cannot be read

class MovieToolbox {
 public:
  static MovieError Initialize();
  static MovieError Enter();
  static void Leave();
  static void Terminate();
  // Between a successful Enter and Leave.
  static bool IsEntered();
};

}  // namespace movie
