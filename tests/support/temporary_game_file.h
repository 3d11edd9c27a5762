// A game file of its own in the temporary folder, removed with the object: what a test writes into it with
// the game file's writer, read back with its reader.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <string>

#include "frame/game_document.h"
#include "frame/stream.h"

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

  bool Write(const std::function<void(GameFileWriter&)>& write) const {
    Stream stream;
    stream.Open(path_.c_str(), kGenericWrite);
    GameFileWriter out(stream);
    write(out);
    stream.Close();
    return out.ok;
  }
  // Reads the file with `read`; the reader's fault when it fails.
  bool Read(const std::function<bool(GameFileReader&)>& read, std::string& fault) const {
    Stream stream;
    stream.OpenFile(path_.c_str(), kOpenExistingOnly, kGenericRead);
    const std::int32_t size = stream.Seek(SeekMethod::End, 0);
    stream.Seek(SeekMethod::Begin, 0);
    GameFileReader in(stream, size);
    const bool sound = read(in);
    stream.Close();
    fault = in.fault;
    return sound;
  }

 private:
  std::string path_;
};
