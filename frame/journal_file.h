// A journal of lines in a file of bounded size: a line that would take the file past its limit moves the file
// to the previous one (its name with ".1" appended, in place of an older previous one) and begins a new file,
// whose first line says so. What the journal said before its limit is kept, as logging tools keep theirs; the
// journal costs at most twice the limit on the disk, however long the program runs. Where the file cannot be
// moved (the previous one cannot be replaced), nothing is lost: the journal goes on in its file past the limit,
// says so once, and tries again each time it has grown by another limit. Each line is written through at
// once, so that a reader sees it whole.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// The journal's size before it moves to the previous one.
constexpr std::int64_t kJournalMostBytes = 10 * 1024 * 1024;
// What the previous journal's name has after the journal's.
inline constexpr char kPreviousJournalSuffix[] = ".1";

class JournalFile {
 public:
  JournalFile() = default;
  ~JournalFile() { Close(); }
  JournalFile(const JournalFile&) = delete;
  JournalFile& operator=(const JournalFile&) = delete;

  // Appends to the file at `path` (made when missing), counting what it holds already; false when it cannot
  // be opened.
  bool Open(const std::string& path, std::int64_t mostBytes = kJournalMostBytes);
  void Close();
  bool IsOpen() const { return file_ != nullptr; }
  // Writes the line and its line end; nothing while the journal is not open.
  void Line(const std::string& line);
  // The file the journal moves to at its limit.
  std::string PreviousPath() const { return path_ + kPreviousJournalSuffix; }
  // Where an older previous journal waits while the journal takes its place.
  std::string AsidePath() const { return PreviousPath() + "~"; }
  // The bytes in the file now.
  std::int64_t Size() const { return size_; }

 private:
  void Write(const std::string& line);
  // Moves the full journal to the previous one and begins a new file; false (the journal open as it was)
  // when it cannot be moved.
  bool MoveToPrevious();

  std::FILE* file_ = nullptr;
  std::string path_;
  std::int64_t mostBytes_ = kJournalMostBytes;
  std::int64_t size_ = 0;
  // After a move that failed: the size at which it is tried again, and that the journal said so.
  std::int64_t retryAtBytes_ = 0;
  bool toldStuck_ = false;
};
