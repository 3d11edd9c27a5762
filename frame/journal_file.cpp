#include "frame/journal_file.h"

#include <filesystem>
#include <system_error>

bool JournalFile::Open(const std::string& path, std::int64_t mostBytes) {
  Close();
  file_ = std::fopen(path.c_str(), "a");
  if (file_ == nullptr) return false;
  path_ = path;
  mostBytes_ = mostBytes;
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

void JournalFile::Line(const std::string& line) {
  if (file_ == nullptr) return;
  if (size_ > 0 && size_ + static_cast<std::int64_t>(line.size()) + 1 > mostBytes_) {
    std::fclose(file_);
    // The full journal becomes the previous one (an older previous one goes); when it cannot be moved it is
    // begun anew rather than grow past its limit, and the new file says which.
    std::error_code error;
    const std::filesystem::path previous = std::filesystem::path(PreviousPath());
    std::filesystem::remove(previous, error);
    std::filesystem::rename(std::filesystem::path(path_), previous, error);
    const bool kept = !error;
    file_ = std::fopen(path_.c_str(), "w");
    if (file_ == nullptr) return;
    size_ = 0;
    Write(kept ? "journal continued: it reached its limit of " + std::to_string(mostBytes_) +
                     " bytes, the lines before are in " + PreviousPath()
               : "journal started anew: it reached its limit of " + std::to_string(mostBytes_) +
                     " bytes and could not be moved to " + PreviousPath());
  }
  Write(line);
}
