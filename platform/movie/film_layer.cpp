#include "platform/movie/film_layer.h"

#include <algorithm>

#include "frame/ticks.h"

namespace movie {

// Movie time in units of 1/600 second, from the frame's ticks of 1/60 second.
constexpr std::int32_t kUnitsPerTick = kMovieUnitsPerSecond / 60;

struct MovieRecord {
  Film film;
  WindowHandle window = nullptr;
  RectRecord box{};
  std::vector<RectRecord> clip;
  bool playing = false;
  std::int32_t rate = 0;
  std::uint32_t startTick = 0;  // while it plays: the tick its time 0 lies at
  std::int32_t time = 0;        // while it stands
  // -1 equals no frame number, so the next MoviesTask draws whatever frame is due.
  int drawnFrame = -1;
  bool gone = false;  // its window was closed
  // One pixel for each pixel of the film; empty until the first draw and again after the box was
  // set.
  std::vector<std::uint32_t> background;
};

namespace {

// IsMovieDone answers true here, so a caller that waits for the end of a movie does not wait
// forever.
class NoMovies : public MovieCalls {
 public:
  bool CanOpenForReading(const std::string&) override { return false; }
  bool MakeFileLocation(const std::string&, FileLocation&) override { return false; }
  MovieError OpenMovieFile(const FileLocation&, std::int16_t&) override { return kNotInitialized; }
  Movie NewMovieFromFile(std::int16_t, WindowHandle) override { return nullptr; }
  void CloseMovieFile(std::int16_t) override {}
  RectRecord GetMovieBox(Movie) override { return {}; }
  void SetMovieBox(Movie, const RectRecord&) override {}
  void SetMovieRate(Movie, std::int32_t) override {}
  void SetMovieDisplayClip(Movie, const std::vector<RectRecord>&) override {}
  void StopMovie(Movie) override {}
  void GoToBeginningOfMovie(Movie) override {}
  void StartMovie(Movie) override {}
  void MoviesTask(Movie) override {}
  bool IsMovieDone(Movie) override { return true; }
  std::int32_t GetMovieTime(Movie) override { return 0; }
  std::int32_t GetMovieDuration(Movie) override { return 0; }
  void DisposeMovie(Movie) override {}
  void CreatePortAssociation(WindowHandle) override {}
  void DestroyPortAssociation(WindowHandle) override {}
};

NoMovies g_noMovies;
MovieCalls* g_movies = &g_noMovies;

}  // namespace

MovieCalls& Movies() { return *g_movies; }
// Only the pointer is kept: the object must outlive its use here. Null brings back g_noMovies, so
// Movies() always has an object to return.
void InstallMovies(MovieCalls* calls) { g_movies = calls != nullptr ? calls : &g_noMovies; }

FilmLayer::FilmLayer(MovieScreen& screen) : screen_(screen) {}

FilmLayer::~FilmLayer() {
  for (Movie movie : movies_) delete movie;
}

bool FilmLayer::CanOpenForReading(const std::string& path) { return screen_.FileExists(path); }

bool FilmLayer::MakeFileLocation(const std::string& path, FileLocation& location) {
  if (path.empty()) return false;
  location.path = path;
  return true;
}

MovieError FilmLayer::OpenMovieFile(const FileLocation& location, std::int16_t& fileRef) {
  std::vector<std::uint8_t> bytes;
  if (!screen_.ReadFile(location.path, bytes)) return kFileNotFound;
  fileRef = nextFileRef_++;
  // After 32767 the increment wraps to a negative number; numbering then starts again at 1, so
  // references stay positive.
  if (nextFileRef_ <= 0) nextFileRef_ = 1;
  openFiles_[fileRef] = std::move(bytes);
  return kNoError;
}

// The record gets its own copy of the frames, so the file may be closed right afterwards. The
// movie stands at time 0 with rate 0 until it is started.
Movie FilmLayer::NewMovieFromFile(std::int16_t fileRef, WindowHandle window) {
  const auto file = openFiles_.find(fileRef);
  if (file == openFiles_.end() || window == nullptr) return nullptr;
  auto movie = std::make_unique<MovieRecord>();
  if (ReadFilm(file->second.data(), file->second.size(), movie->film) != FilmError::None) return nullptr;
  movie->window = window;
  movie->box = {0, 0, movie->film.header.width, movie->film.header.height};
  Movie made = movie.release();
  movies_.insert(made);
  return made;
}

void FilmLayer::CloseMovieFile(std::int16_t fileRef) { openFiles_.erase(fileRef); }

RectRecord FilmLayer::GetMovieBox(Movie movie) { return movies_.count(movie) ? movie->box : RectRecord{}; }

void FilmLayer::SetMovieBox(Movie movie, const RectRecord& box) {
  if (movies_.count(movie) == 0) return;
  // The film keeps its own size: the box only places it.
  movie->box = {box.left, box.top, box.left + movie->film.header.width, box.top + movie->film.header.height};
  // The old background belongs to the old place. Without both resets the next task would mix in
  // the wrong pixels, or skip the draw because the frame number is unchanged.
  movie->background.clear();
  movie->drawnFrame = -1;
}

// Only zero or not zero matters for the running time: GetMovieTime does not multiply by the rate.
void FilmLayer::SetMovieRate(Movie movie, std::int32_t rate) {
  if (movies_.count(movie) == 0) return;
  movie->rate = rate;
  if (rate == 0) {
    StopMovie(movie);
  } else {
    StartMovie(movie);
  }
}

void FilmLayer::SetMovieDisplayClip(Movie movie, const std::vector<RectRecord>& region) {
  if (movies_.count(movie) != 0) movie->clip = region;
}

void FilmLayer::StopMovie(Movie movie) {
  if (movies_.count(movie) == 0 || !movie->playing) return;
  // The time must be taken while playing is still true; afterwards GetMovieTime would return the
  // old stored time.
  movie->time = GetMovieTime(movie);
  movie->playing = false;
  UpdateTimer(movie->window);
}

void FilmLayer::GoToBeginningOfMovie(Movie movie) {
  if (movies_.count(movie) == 0) return;
  // Both clocks are reset, time for a standing movie and startTick for a playing one, so a playing
  // movie runs on from its beginning.
  movie->time = 0;
  movie->startTick = GetTicks();
  movie->drawnFrame = -1;
}

void FilmLayer::StartMovie(Movie movie) {
  if (movies_.count(movie) == 0 || movie->playing) return;
  if (movie->rate == 0) movie->rate = 1;
  // Puts the start back by the time already played: at 1200 units and 10 units a tick it lies 120
  // ticks ago, and GetMovieTime goes on from 1200.
  movie->startTick = GetTicks() - static_cast<std::uint32_t>(movie->time / kUnitsPerTick);
  movie->playing = true;
  UpdateTimer(movie->window);
}

std::int32_t FilmLayer::GetMovieTime(Movie movie) {
  if (movies_.count(movie) == 0) return 0;
  if (!movie->playing) return movie->time;
  // The unsigned difference stays right when the tick counter wraps past zero.
  const std::uint32_t ticks = GetTicks() - movie->startTick;
  // Multiplied in 64 bits, since a long-running movie would overflow 32; then held to the
  // duration, so 45 ticks of a 300-unit film give 300, not 450.
  const std::int64_t time = static_cast<std::int64_t>(ticks) * kUnitsPerTick;
  return static_cast<std::int32_t>(std::min<std::int64_t>(time, movie->film.Duration()));
}

std::int32_t FilmLayer::GetMovieDuration(Movie movie) { return movies_.count(movie) != 0 ? movie->film.Duration() : 0; }

bool FilmLayer::IsMovieDone(Movie movie) {
  if (movies_.count(movie) == 0) return true;
  return movie->gone || GetMovieTime(movie) >= movie->film.Duration();
}

void FilmLayer::MoviesTask(Movie movie) {
  if (movies_.count(movie) == 0 || movie->gone) return;
  if (!screen_.WindowExists(movie->window)) {
    // The record stays until DisposeMovie, but it counts as done and no longer draws.
    movie->gone = true;
    movie->playing = false;
    UpdateTimer(movie->window);
    return;
  }
  const FilmHeader& header = movie->film.header;
  // At the end the division can give one frame too many: time 600 with frame length 60 gives 10,
  // held to 9 in a film of ten frames. ReadFilm refuses a frame length of 0.
  const int frame = std::min<int>(GetMovieTime(movie) / header.frameLength, header.frameCount - 1);
  if (frame == movie->drawnFrame) return;
  std::vector<std::uint8_t> indexes;
  if (!DecodeFrame(movie->film, frame, indexes)) return;
  const std::size_t count = indexes.size();
  // Captured only before the first draw at a place; a later capture would take in the film's own
  // pixels.
  if (movie->background.size() != count) {
    screen_.Capture(movie->window, movie->box, movie->background);
    // Whatever the capture delivered, the background now has an entry for each pixel the loop
    // reads.
    movie->background.resize(count, 0);
  }
  std::vector<std::uint32_t> pixels(count);
  for (std::size_t i = 0; i < count; ++i) {
    if (indexes[i] == header.transparent) {
      pixels[i] = movie->background[i];
    } else {
      const FilmColour& c = movie->film.palette[indexes[i]];
      pixels[i] = static_cast<std::uint32_t>(c.red) << 16 | static_cast<std::uint32_t>(c.green) << 8 | c.blue;
    }
  }
  screen_.Draw(movie->window, movie->box, movie->clip, pixels);
  movie->drawnFrame = frame;
}

void FilmLayer::DisposeMovie(Movie movie) {
  if (movies_.erase(movie) == 0) return;
  // The window is copied before the record is deleted, and the movie has already left movies_, so
  // UpdateTimer does not touch the freed record.
  const WindowHandle window = movie->window;
  delete movie;
  UpdateTimer(window);
}

void FilmLayer::CreatePortAssociation(WindowHandle window) { port_ = window; }

void FilmLayer::DestroyPortAssociation(WindowHandle window) {
  if (port_ == window) port_ = nullptr;
}

void FilmLayer::TaskAll() {
  // Walks a copy and looks each movie up again, so one disposed during another's task neither
  // breaks the loop nor is read after its deletion.
  const std::vector<Movie> playing(movies_.begin(), movies_.end());
  for (Movie movie : playing)
    if (movies_.count(movie) != 0 && movie->playing) MoviesTask(movie);
}

// The movies of a window share its timer: stopping one leaves it running while another still plays
// there.
void FilmLayer::UpdateTimer(WindowHandle window) {
  const bool any = std::any_of(movies_.begin(), movies_.end(),
                               [window](Movie m) { return m->window == window && m->playing && !m->gone; });
  screen_.RunTimer(window, any);
}

}  // namespace movie
