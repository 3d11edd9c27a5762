// A journal of lines in a file of bounded size: a line that would take the file past its limit starts it
// anew (emptied), and the new file says so in its first line. A peer of the club server can cause a line a
// moment; the journal costs at most the limit on the disk, however long the program runs. Each line is
// written through at once, so that a reader sees it whole.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// The journal's size before it starts anew.
constexpr std::int64_t kJournalMostBytes = 10 * 1024 * 1024;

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
  // The bytes in the file now.
  std::int64_t Size() const { return size_; }

 private:
  void Write(const std::string& line);

  std::FILE* file_ = nullptr;
  std::string path_;
  std::int64_t mostBytes_ = kJournalMostBytes;
  std::int64_t size_ = 0;
};
