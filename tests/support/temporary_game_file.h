// Game files for tests: what a test writes with the game file's writer into a file, read back with its
// reader; and a game file of its own in the temporary folder, removed with the object.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <string>

#include "frame/game_document.h"
#include "frame/stream.h"

// Writes what `write` writes into the file at `path`; false when the writer failed.
inline bool WriteGameFileWith(const std::string& path, const std::function<void(GameFileWriter&)>& write) {
  Stream stream;
  stream.Open(path.c_str(), kGenericWrite);
  GameFileWriter out(stream);
  write(out);
  stream.Close();
  return out.ok;
}

// Reads the file at `path` with `read`; the reader's fault when it fails (false without a fault when the
// file cannot be opened).
inline bool ReadGameFileWith(const std::string& path, const std::function<bool(GameFileReader&)>& read,
                             std::string& fault) {
  Stream stream;
  stream.OpenFile(path.c_str(), kOpenExistingOnly, kGenericRead);
  if (!stream.isOpen) return false;
  const std::int32_t size = stream.Seek(SeekMethod::End, 0);
  stream.Seek(SeekMethod::Begin, 0);
  GameFileReader in(stream, size);
  const bool sound = read(in);
  stream.Close();
  fault = in.fault;
  return sound;
}

class TemporaryGameFile {
 public:
  TemporaryGameFile()
      : path_((std::filesystem::temp_directory_path() / ("tisch-table-file-" + std::to_string(std::random_device{}())))
                  .string()) {}
  ~TemporaryGameFile() {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
  TemporaryGameFile(const TemporaryGameFile&) = delete;
  TemporaryGameFile& operator=(const TemporaryGameFile&) = delete;

  bool Write(const std::function<void(GameFileWriter&)>& write) const { return WriteGameFileWith(path_, write); }
  bool Read(const std::function<bool(GameFileReader&)>& read, std::string& fault) const {
    return ReadGameFileWith(path_, read, fault);
  }

 private:
  std::string path_;
};
