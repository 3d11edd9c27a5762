#include "app/tests/film_watch.h"

#include "app/tests/program_driver.h"

namespace {
constexpr DWORD kIntoTheFilmMs = 400;
}  // namespace

FilmWatch::FilmWatch(std::string journalPath, std::string prefix)
    : journalPath_(std::move(journalPath)), prefix_(std::move(prefix)), thread_([this] { Watch(); }) {}

FilmWatch::~FilmWatch() { Stop(); }

void FilmWatch::Stop() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  Look();
  const std::lock_guard<std::mutex> lock(mutex_);
  shots = shot_;
}

void FilmWatch::Watch() {
  while (!stop_) {
    Look();
    Sleep(20);
  }
}

// Reads the journal's new lines; a film's first start and first end of each category are shot at once.
void FilmWatch::Look() {
  const std::vector<std::string> lines = JournalLines(journalPath_);
  for (; linesRead_ < lines.size(); ++linesRead_) {
    const std::vector<std::string> words = Words(lines[linesRead_]);
    if (words.size() < 3 || words[0] != "film" || (words[1] != "start" && words[1] != "end")) {
      const std::lock_guard<std::mutex> lock(mutex_);
      linesCounted_ = linesRead_ + 1;
      continue;
    }
    const int category = std::stoi(words[2]);
    const bool start = words[1] == "start";
    std::string name;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      ++(start ? started_ : ended_)[category];
      linesCounted_ = linesRead_ + 1;
      name = prefix_ + "_film" + std::to_string(category) + (start ? "_during" : "_after") + ".png";
      if (stop_ || !shot_.insert(name).second) continue;
    }
    // Into the film a little: its first frames may show little. A desktop of its own: the test's desktop
    // is used by the test's thread.
    if (start) Sleep(kIntoTheFilmMs);
    UnixDesktop("film_watch_done_", 10000, 20).ShootScreen(ProgramFolder() + name);
  }
}

std::map<int, int> FilmWatch::Started() {
  const std::lock_guard<std::mutex> lock(mutex_);
  return started_;
}

std::map<int, int> FilmWatch::Ended() {
  const std::lock_guard<std::mutex> lock(mutex_);
  return ended_;
}

std::set<int> FilmWatch::StillRunning() {
  const std::lock_guard<std::mutex> lock(mutex_);
  std::set<int> running;
  for (const auto& [category, count] : started_)
    if (ended_[category] != count) running.insert(category);
  return running;
}

bool FilmWatch::Quiet() {
  // The journal's lines now: a film that started before this call but that the watcher has not read yet
  // keeps it from being quiet.
  const std::size_t lines = JournalLines(journalPath_).size();
  if (stop_) return false;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (linesCounted_ < lines) return false;
  }
  return StillRunning().empty();
}
