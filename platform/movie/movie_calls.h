// The calls of the movie toolbox that the film player makes: a file location from a path, a movie
// opened from its file into a window, its box, rate and display clip, start, stop, the task that draws
// it, whether it is done and its time (600 units a second), and the port association of a window. The
// program installs our film layer (film_layer.h); tests install a fake.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/geometry.h"
#include "frame/services.h"
#include "platform/movie/movie_toolbox.h"

namespace movie {

struct MovieRecord;
using Movie = MovieRecord*;

struct FileLocation {
  std::string path;  // Windows-1252
};

class MovieCalls {
 public:
  virtual ~MovieCalls() = default;
  // The file that the path names can be opened for reading.
  virtual bool CanOpenForReading(const std::string& path) = 0;
  // False when the path cannot name a file.
  virtual bool MakeFileLocation(const std::string& path, FileLocation& location) = 0;
  virtual MovieError OpenMovieFile(const FileLocation& location, std::int16_t& fileRef) = 0;
  // The movie of an open file, active, drawing into the window; null when the file holds none.
  virtual Movie NewMovieFromFile(std::int16_t fileRef, WindowHandle window) = 0;
  virtual void CloseMovieFile(std::int16_t fileRef) = 0;
  virtual RectRecord GetMovieBox(Movie movie) = 0;
  virtual void SetMovieBox(Movie movie, const RectRecord& box) = 0;
  // 0 stands still, 1 plays at its own speed.
  virtual void SetMovieRate(Movie movie, std::int32_t rate) = 0;
  // The movie shows only inside these rectangles of the window; none: its whole box.
  virtual void SetMovieDisplayClip(Movie movie, const std::vector<RectRecord>& region) = 0;
  virtual void StopMovie(Movie movie) = 0;
  virtual void GoToBeginningOfMovie(Movie movie) = 0;
  virtual void StartMovie(Movie movie) = 0;
  // Draws the movie's current frame when it changed.
  virtual void MoviesTask(Movie movie) = 0;
  virtual bool IsMovieDone(Movie movie) = 0;
  virtual std::int32_t GetMovieTime(Movie movie) = 0;
  virtual std::int32_t GetMovieDuration(Movie movie) = 0;
  virtual void DisposeMovie(Movie movie) = 0;
  virtual void CreatePortAssociation(WindowHandle window) = 0;
  virtual void DestroyPortAssociation(WindowHandle window) = 0;
};

// The toolbox in force; until one is installed, a toolbox that opens no file.
MovieCalls& Movies();
void InstallMovies(MovieCalls* calls);

}  // namespace movie
