#include "frame/journal_file.h"

#include <filesystem>
#include <system_error>

bool JournalFile::Open(const std::string& path, std::int64_t mostBytes) {
  Close();
  file_ = std::fopen(path.c_str(), "a");
  if (file_ == nullptr) return false;
  path_ = path;
  mostBytes_ = mostBytes;
  retryAtBytes_ = 0;
  toldStuck_ = false;
  size_ = std::fseek(file_, 0, SEEK_END) == 0 ? static_cast<std::int64_t>(std::ftell(file_)) : 0;
  if (size_ < 0) size_ = 0;
  return true;
}

void JournalFile::Close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
}

void JournalFile::Write(const std::string& line) {
  std::fputs(line.c_str(), file_);
  std::fputc('\n', file_);
  std::fflush(file_);
  // What the file holds now (a line end may take two bytes in a text file).
  const long at = std::ftell(file_);
  size_ = at >= 0 ? static_cast<std::int64_t>(at) : size_ + static_cast<std::int64_t>(line.size()) + 1;
}

bool JournalFile::MoveToPrevious() {
  namespace fs = std::filesystem;
  std::fclose(file_);
  file_ = nullptr;
  const fs::path journal(path_);
  const fs::path previous(PreviousPath());
  // A system that does not replace a file by renaming another onto it gets the older previous one put aside
  // first, and back when the journal cannot take its place: no line is lost either way.
  std::error_code error;
  fs::rename(journal, previous, error);
  if (error) {
    const fs::path aside(AsidePath());
    std::error_code asideError;
    fs::rename(previous, aside, asideError);
    error.clear();
    fs::rename(journal, previous, error);
    std::error_code ignored;
    if (!error)
      fs::remove(aside, ignored);
    else if (!asideError)
      fs::rename(aside, previous, ignored);
  }
  file_ = std::fopen(path_.c_str(), error ? "a" : "w");
  if (file_ == nullptr) return false;
  if (error) return false;
  size_ = 0;
  return true;
}

void JournalFile::Line(const std::string& line) {
  if (file_ == nullptr) return;
  if (size_ > 0 && size_ + static_cast<std::int64_t>(line.size()) + 1 > mostBytes_ && size_ >= retryAtBytes_) {
    if (MoveToPrevious()) {
      retryAtBytes_ = 0;
      toldStuck_ = false;
      Write("journal continued: it reached its limit of " + std::to_string(mostBytes_) +
            " bytes, the lines before are in " + PreviousPath());
    } else {
      if (file_ == nullptr) return;
      // It goes on here rather than lose what it holds, and tries again once it has grown by another limit.
      if (!toldStuck_)
        Write("journal past its limit of " + std::to_string(mostBytes_) + " bytes: it could not be moved to " +
              PreviousPath() + ", so it goes on in this file");
      toldStuck_ = true;
      retryAtBytes_ = size_ + mostBytes_;
    }
  }
  Write(line);
}
