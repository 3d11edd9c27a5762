// Our movie layer: plays the films of our own container (movie_format.h) into windows. A movie's time runs
// from the frame's ticks while it plays; its task draws the frame of that time when it changed, over what
// the window showed under the box when the movie first drew (the transparent colour shows that), inside
// the display clip. The screen below it (reading files, capturing and drawing pixels, a short timer per
// window while one of its movies plays) is the platform's; tests fake it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/movie/movie_calls.h"
#include "platform/movie/movie_format.h"

namespace movie {

class MovieScreen {
 public:
  virtual ~MovieScreen() = default;
  // The whole file at a Windows-1252 path; false when it cannot be read.
  virtual bool ReadFile(const std::string& path, std::vector<std::uint8_t>& bytes) = 0;
  virtual bool FileExists(const std::string& path) = 0;
  virtual bool WindowExists(WindowHandle window) = 0;
  // The window's pixels in the box (0x00RRGGBB, row by row).
  virtual void Capture(WindowHandle window, const RectRecord& box, std::vector<std::uint32_t>& pixels) = 0;
  // Pixels of the box's size, drawn at the box, only inside the clip rectangles (none: the whole box).
  virtual void Draw(WindowHandle window, const RectRecord& box, const std::vector<RectRecord>& clip,
                    const std::vector<std::uint32_t>& pixels) = 0;
  // A short timer on the window that calls FilmLayer::TaskAll while it runs.
  virtual void RunTimer(WindowHandle window, bool on) = 0;
};

class FilmLayer : public MovieCalls {
 public:
  explicit FilmLayer(MovieScreen& screen);
  ~FilmLayer() override;

  bool CanOpenForReading(const std::string& path) override;
  bool MakeFileLocation(const std::string& path, FileLocation& location) override;
  MovieError OpenMovieFile(const FileLocation& location, std::int16_t& fileRef) override;
  Movie NewMovieFromFile(std::int16_t fileRef, WindowHandle window) override;
  void CloseMovieFile(std::int16_t fileRef) override;
  RectRecord GetMovieBox(Movie movie) override;
  void SetMovieBox(Movie movie, const RectRecord& box) override;
  void SetMovieRate(Movie movie, std::int32_t rate) override;
  void SetMovieDisplayClip(Movie movie, const std::vector<RectRecord>& region) override;
  void StopMovie(Movie movie) override;
  void GoToBeginningOfMovie(Movie movie) override;
  void StartMovie(Movie movie) override;
  void MoviesTask(Movie movie) override;
  bool IsMovieDone(Movie movie) override;
  std::int32_t GetMovieTime(Movie movie) override;
  std::int32_t GetMovieDuration(Movie movie) override;
  void DisposeMovie(Movie movie) override;
  void CreatePortAssociation(WindowHandle window) override;
  void DestroyPortAssociation(WindowHandle window) override;

  // The task of every playing movie (the short timer's tick).
  void TaskAll();
  WindowHandle AssociatedPort() const { return port_; }

 private:
  void UpdateTimer(WindowHandle window);

  MovieScreen& screen_;
  std::map<std::int16_t, std::vector<std::uint8_t>> openFiles_;
  std::int16_t nextFileRef_ = 1;
  std::set<Movie> movies_;
  WindowHandle port_ = nullptr;
};

}  // namespace movie
