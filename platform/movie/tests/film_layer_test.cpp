// Our movie layer over a fake screen and the frame's faked clock: a film plays its frames by its time,
// shows what lay under it where it is transparent, keeps to its clip, stands still when stopped, ends,
// runs its window's timer while it plays, and stops drawing once its window is gone.
#include "platform/movie/film_layer.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "tests/support/fake_services.h"

namespace movie {
namespace {

// No window stands behind this value: the fake only uses it as a key, so it need only be non-null
// and stay the same.
WindowHandle const kWindow = reinterpret_cast<WindowHandle>(0x42);

// Stands in for files, windows and drawing with plain containers. Tests change `files` and
// `windows` to set the scene, then read `draws`, `captures` and `timers` to see what the layer
// asked for.
class FakeScreen : public MovieScreen {
 public:
  bool ReadFile(const std::string& path, std::vector<std::uint8_t>& bytes) override {
    const auto found = files.find(path);
    if (found == files.end()) return false;
    bytes = found->second;
    return true;
  }
  bool FileExists(const std::string& path) override { return files.count(path) != 0; }
  bool WindowExists(WindowHandle window) override { return windows.count(window) != 0; }
  void Capture(WindowHandle, const RectRecord& box, std::vector<std::uint32_t>& pixels) override {
    ++captures;
    // One value for every pixel of the box, so a transparent pixel in a later draw is recognised
    // by kUnder.
    pixels.assign(static_cast<std::size_t>((box.right - box.left) * (box.bottom - box.top)), kUnder);
  }
  void Draw(WindowHandle window, const RectRecord& box, const std::vector<RectRecord>& clip,
            const std::vector<std::uint32_t>& pixels) override {
    draws.push_back({box, clip, pixels});
  }
  // Keeps only the last request for each window; a repeated "on" leaves no trace.
  void RunTimer(WindowHandle window, bool on) override { timers[window] = on; }

  struct Drawn {
    RectRecord box;
    std::vector<RectRecord> clip;
    std::vector<std::uint32_t> pixels;
  };
  static constexpr std::uint32_t kUnder = 0x123456;
  std::map<std::string, std::vector<std::uint8_t>> files;
  std::set<WindowHandle> windows{kWindow};
  std::vector<Drawn> draws;
  std::map<WindowHandle, bool> timers;
  int captures = 0;
};

// Gives each test a fresh screen and layer with two files: a good film of two pixels by one, and
// one that cannot be read as a film.
class FilmLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FilmHeader h;
    h.width = 2;
    h.height = 1;
    h.frameLength = 60;  // a tenth of a second: six ticks
    h.transparent = 0;
    std::array<FilmColour, 256> palette{};
    palette[1] = {255, 0, 0};
    palette[2] = {0, 0, 255};
    // Three frames of 60 units make 180 in all. Index 0 is transparent, so the frames are red and
    // under, under and blue, then blue twice. The frame count is left to the writer, which has the
    // pictures.
    screen.files["film\\a.sor"] = WriteFilm(h, palette, {{1, 0}, {0, 2}, {2, 2}});
    // The right magic but nothing behind it, so the file ends inside its header.
    screen.files["film\\bad.sor"] = {'T', 'S', 'O', 'R'};
    // The clock must move only through Advance, or the exact movie times below would drift.
    TestServices().autoAdvanceMs = 0;
  }
  // Moves the frame's clock on by ticks of 1/60 second.
  void Advance(int ticks) { TestServices().clockMs += static_cast<std::uint32_t>(ticks * 50 / 3 + 1); }

  // Goes the whole way from path to movie and answers null when the file does not open or holds no
  // film. The file is closed before the movie is used, so a movie has to live without it.
  Movie Open(const std::string& path) {
    FileLocation location;
    EXPECT_TRUE(layer.MakeFileLocation(path, location));
    std::int16_t ref = 0;
    if (layer.OpenMovieFile(location, ref) != kNoError) return nullptr;
    Movie movie = layer.NewMovieFromFile(ref, kWindow);
    layer.CloseMovieFile(ref);
    return movie;
  }

  FakeScreen screen;
  // Built from the screen, so it has to be declared after it.
  FilmLayer layer{screen};
};

TEST_F(FilmLayerTest, AFilmPlaysItsFramesByItsTimeOverWhatLayUnderIt) {
  Movie movie = Open("film\\a.sor");
  ASSERT_NE(movie, nullptr);
  EXPECT_EQ(layer.GetMovieBox(movie), (RectRecord{0, 0, 2, 1}));
  // Only the corner counts here: the empty box at (100, 50) comes back with the film's own size, 2
  // by 1.
  layer.SetMovieBox(movie, {100, 50, 0, 0});
  EXPECT_EQ(layer.GetMovieBox(movie), (RectRecord{100, 50, 102, 51}));
  // The clip covers only the left pixel. The layer still hands over both pixels and passes the
  // clip on for the screen to apply.
  layer.SetMovieDisplayClip(movie, {{100, 50, 101, 51}});
  layer.GoToBeginningOfMovie(movie);
  layer.StartMovie(movie);
  EXPECT_TRUE(screen.timers[kWindow]);

  layer.MoviesTask(movie);
  layer.MoviesTask(movie);  // the same frame is drawn once
  Advance(6);
  layer.MoviesTask(movie);
  Advance(6);
  layer.MoviesTask(movie);
  ASSERT_EQ(screen.draws.size(), 3u);
  EXPECT_EQ(screen.captures, 1);
  EXPECT_EQ(screen.draws[0].pixels, (std::vector<std::uint32_t>{0xFF0000, FakeScreen::kUnder}));
  EXPECT_EQ(screen.draws[1].pixels, (std::vector<std::uint32_t>{FakeScreen::kUnder, 0x0000FF}));
  // The last frame has no transparent pixel, so nothing of the captured background remains.
  EXPECT_EQ(screen.draws[2].pixels, (std::vector<std::uint32_t>{0x0000FF, 0x0000FF}));
  EXPECT_EQ(screen.draws[2].box, (RectRecord{100, 50, 102, 51}));
  EXPECT_EQ(screen.draws[2].clip, (std::vector<RectRecord>{{100, 50, 101, 51}}));

  EXPECT_FALSE(layer.IsMovieDone(movie));
  // Two advances make 202 ms, which is 12 whole ticks of ten units each; the odd milliseconds do
  // not count.
  EXPECT_EQ(layer.GetMovieTime(movie), 120);
  Advance(60);
  EXPECT_TRUE(layer.IsMovieDone(movie));
  EXPECT_EQ(layer.GetMovieTime(movie), 180);  // its duration, not more
  layer.DisposeMovie(movie);
  EXPECT_FALSE(screen.timers[kWindow]);
}

// Here the film is started through its rate instead of StartMovie. Time that passes between stop
// and start must not be added to the movie's time, and standing still must not count as done.
TEST_F(FilmLayerTest, AStoppedFilmStandsStillAndStartsAgainWhereItStood) {
  Movie movie = Open("film\\a.sor");
  ASSERT_NE(movie, nullptr);
  layer.SetMovieRate(movie, 1);
  Advance(6);
  layer.StopMovie(movie);
  EXPECT_FALSE(screen.timers[kWindow]);
  const std::int32_t stood = layer.GetMovieTime(movie);
  Advance(60);
  EXPECT_EQ(layer.GetMovieTime(movie), stood);
  EXPECT_FALSE(layer.IsMovieDone(movie));
  layer.StartMovie(movie);
  EXPECT_EQ(layer.GetMovieTime(movie), stood);
  layer.GoToBeginningOfMovie(movie);
  EXPECT_EQ(layer.GetMovieTime(movie), 0);
  layer.DisposeMovie(movie);
}

// The window vanishes after the start, so the next task call has to notice it, end the film and
// turn the timer off before anything is drawn.
TEST_F(FilmLayerTest, AFilmWhoseWindowIsGoneEndsWithoutDrawing) {
  Movie movie = Open("film\\a.sor");
  ASSERT_NE(movie, nullptr);
  layer.StartMovie(movie);
  screen.windows.clear();
  layer.MoviesTask(movie);
  EXPECT_TRUE(screen.draws.empty());
  EXPECT_TRUE(layer.IsMovieDone(movie));
  EXPECT_FALSE(screen.timers[kWindow]);
  layer.DisposeMovie(movie);
}

// A location can be made for a file that does not exist, but not for an empty path; a missing file
// fails later, on the way to the movie.
TEST_F(FilmLayerTest, MissingAndBrokenFilesGiveNoMovie) {
  FileLocation location;
  EXPECT_FALSE(layer.MakeFileLocation("", location));
  EXPECT_FALSE(layer.CanOpenForReading("film\\none.sor"));
  EXPECT_TRUE(layer.CanOpenForReading("film\\a.sor"));
  EXPECT_EQ(Open("film\\none.sor"), nullptr);
  EXPECT_EQ(Open("film\\bad.sor"), nullptr);
  // A movie the layer does not know is never drawn and counts as done.
  Movie stranger = reinterpret_cast<Movie>(0x99);
  layer.MoviesTask(stranger);
  EXPECT_TRUE(layer.IsMovieDone(stranger));
  EXPECT_TRUE(screen.draws.empty());
}

// Both films share one window and so one timer: it may stop only when the last of them is gone.
TEST_F(FilmLayerTest, TheTimerTicksEveryPlayingFilm) {
  Movie a = Open("film\\a.sor");
  Movie b = Open("film\\a.sor");
  layer.StartMovie(a);
  layer.StartMovie(b);
  layer.TaskAll();
  EXPECT_EQ(screen.draws.size(), 2u);
  layer.DisposeMovie(a);
  EXPECT_TRUE(screen.timers[kWindow]);  // b plays on
  layer.DisposeMovie(b);
  EXPECT_FALSE(screen.timers[kWindow]);
}

}  // namespace
}  // namespace movie
