// Watches the program's journal while a test runs, on a thread of its own: at the start of each film (a
// "film start <category> <file>" line) and after its end it takes a screenshot (the first of each
// category, <prefix>_film<category>_during.png and _after.png beside the test program), and it keeps which
// films started and which ended, so that a test can check that every film it expects played and that no
// film was left running.
#pragma once

#include <windows.h>

#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>

class FilmWatch {
 public:
  FilmWatch(std::string journalPath, std::string prefix);
  ~FilmWatch();
  // Stops watching (the last lines are read first).
  void Stop();

  // Films started and ended, by category (a film may play many times).
  std::map<int, int> Started();
  std::map<int, int> Ended();
  // Films of a category that started but did not end, of the lines read so far.
  std::set<int> StillRunning();
  // The watcher has read every line the journal holds now, and every film it saw start has ended. False
  // once stopped.
  bool Quiet();
  std::set<std::string> shots;  // the screenshots taken, after Stop

 private:
  void Watch();
  void Look();

  std::string journalPath_, prefix_;
  std::size_t linesRead_ = 0;
  std::size_t linesCounted_ = 0;  // of linesRead_, under the mutex
  std::map<int, int> started_, ended_;
  std::set<std::string> shot_;
  std::mutex mutex_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};
