// Steps that the four-player views' game-file tests share: a game block written into a file and read back,
// the human's cards played through the view, a score list's bytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "frame/blocks.h"
#include "frame/game_document.h"
#include "tables/fourplayer/four_player_table_view.h"
#include "tests/support/fake_services.h"

namespace saved_table_steps {

// A file of its own in the temporary folder, removed with the object.
class TemporaryFile {
 public:
  TemporaryFile()
      : path_((std::filesystem::temp_directory_path() / ("tisch-table-file-" + std::to_string(std::random_device{}())))
                  .string()) {}
  ~TemporaryFile() {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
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

inline std::string ListBytes(void* list) {
  return list == nullptr ? std::string() : std::string(static_cast<const char*>(list), GetBlockSize(list));
}

// Plays the human's cards through the view (from the left until the table takes one, each finished trick
// taken away) until `humanCards` were taken.
inline void PlayHumanCards(FourPlayerTableView& view, FakeServices& services, int humanCards) {
  for (int played = 0, step = 0; played < humanCards && step < 60 && view.tableState == kStateCardPlay; ++step) {
    if (view.trickShown != 0) {
      view.Command(kFourContinue);
      continue;
    }
    for (std::int16_t position = 1; position <= kFourHandPlaces; ++position) {
      if (view.OwnCards()[static_cast<std::size_t>(position - 1)] == 0) continue;
      const std::size_t before = services.alerts.size();
      view.PlayCardAt(0, 0, position, true);
      if (services.alerts.size() == before && view.OwnCards()[static_cast<std::size_t>(position - 1)] == 0) {
        ++played;
        break;
      }
    }
  }
}

}  // namespace saved_table_steps
