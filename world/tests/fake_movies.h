// A movie toolbox for the film player's tests: films of a given size and duration whose time runs with
// the frame's (faked) ticks, files that exist unless a test says otherwise, and a record of the calls.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "frame/ticks.h"
#include "platform/movie/movie_calls.h"

struct FakeMovie {
  std::string path;
  WindowHandle window = nullptr;
  RectRecord box{0, 0, 40, 30};
  std::vector<RectRecord> clip;
  bool playing = false;
  // Film time counts from this tick, so a film that was never rewound measures from tick 0 of the
  // clock.
  std::uint32_t startTick = 0;
  std::int32_t duration = 1200;  // two seconds
  bool endless = false;          // never done
  bool disposed = false;
  int tasks = 0;
};

// The handles given out are the addresses of the FakeMovie objects. Holding these by unique_ptr
// keeps the handles valid when the list grows.
class FakeMovies : public movie::MovieCalls {
 public:
  bool CanOpenForReading(const std::string& path) override { return missing.count(path) == 0; }
  // A missing file still gets a location; its absence shows when it is opened.
  bool MakeFileLocation(const std::string& path, movie::FileLocation& location) override {
    location.path = path;
    return !path.empty();
  }
  movie::MovieError OpenMovieFile(const movie::FileLocation& location, std::int16_t& ref) override {
    if (missing.count(location.path) != 0) return movie::kFileNotFound;
    opened.push_back(location.path);
    // The reference is the position in the list of opened files, counted from 1; NewMovieFromFile
    // subtracts the 1 again to find the path. Entries are not removed on closing, so no reference
    // is reused.
    ref = static_cast<std::int16_t>(opened.size());
    return movie::kNoError;
  }
  movie::Movie NewMovieFromFile(std::int16_t ref, WindowHandle window) override {
    auto m = std::make_unique<FakeMovie>();
    m->path = opened[static_cast<std::size_t>(ref - 1)];
    m->window = window;
    // Copied at creation: a test must set these values before the film is made, and they stay in
    // force for later films.
    m->duration = nextDuration;
    m->endless = nextEndless;
    movies.push_back(std::move(m));
    return As(movies.back().get());
  }
  void CloseMovieFile(std::int16_t) override {}
  RectRecord GetMovieBox(movie::Movie m) override { return Of(m).box; }
  void SetMovieBox(movie::Movie m, const RectRecord& box) override { Of(m).box = box; }
  // The size of the rate has no effect on the film's time.
  void SetMovieRate(movie::Movie m, std::int32_t rate) override {
    if (rate != 0) StartMovie(m);
  }
  void SetMovieDisplayClip(movie::Movie m, const std::vector<RectRecord>& region) override { Of(m).clip = region; }
  void StopMovie(movie::Movie m) override { Of(m).playing = false; }
  void GoToBeginningOfMovie(movie::Movie m) override { Of(m).startTick = GetTicks(); }
  void StartMovie(movie::Movie m) override { Of(m).playing = true; }
  void MoviesTask(movie::Movie m) override {
    ++Of(m).tasks;
    // The count is raised first, so the callback already sees the current call included.
    if (onTask) onTask(Of(m));
  }
  bool IsMovieDone(movie::Movie m) override { return !Of(m).endless && GetMovieTime(m) >= Of(m).duration; }
  std::int32_t GetMovieTime(movie::Movie m) override {
    // Ten units a tick: 119 ticks after the rewind give 1190, not yet done, and 120 give 1200, the
    // default duration. Time follows the clock whether or not the film is playing.
    return static_cast<std::int32_t>(GetTicks() - Of(m).startTick) * 10;
  }
  std::int32_t GetMovieDuration(movie::Movie m) override { return Of(m).duration; }
  // Only marks the film; the object stays in the list, so a test can still inspect it.
  void DisposeMovie(movie::Movie m) override { Of(m).disposed = true; }
  void CreatePortAssociation(WindowHandle w) override { ports.push_back("attach"); }
  void DestroyPortAssociation(WindowHandle w) override { ports.push_back("detach"); }

  static FakeMovie& Of(movie::Movie m) { return *reinterpret_cast<FakeMovie*>(m); }
  static movie::Movie As(FakeMovie* m) { return reinterpret_cast<movie::Movie>(m); }
  // After a test, 0 means that every film created was also disposed of.
  int Live() const {
    int live = 0;
    for (const auto& m : movies) live += m->disposed ? 0 : 1;
    return live;
  }

  std::set<std::string> missing;
  std::vector<std::string> opened;
  std::vector<std::unique_ptr<FakeMovie>> movies;
  std::vector<std::string> ports;
  std::function<void(FakeMovie&)> onTask;
  std::int32_t nextDuration = 1200;
  bool nextEndless = false;
};
