/*
 * Two process-wide flags hold the state: Enter copies the initialised flag into the entered one,
 * so it succeeds only after Initialize, and Terminate clears both.
 */
#include "platform/movie/movie_toolbox.h"

namespace movie {

namespace {
bool g_initialized = false;
bool g_entered = false;
}  // namespace

MovieError MovieToolbox::Initialize() {
  g_initialized = true;
  return kNoError;
}

MovieError MovieToolbox::Enter() {
  g_entered = g_initialized;
  return g_initialized ? kNoError : kNotInitialized;
}

void MovieToolbox::Leave() { g_entered = false; }

void MovieToolbox::Terminate() {
  g_entered = false;
  g_initialized = false;
}

bool MovieToolbox::IsEntered() { return g_entered; }

}  // namespace movie
