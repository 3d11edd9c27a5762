// Steps that the four-player views' game-file tests share: a game block written into a file and read back,
// the human's cards played through the view, a score list's bytes, the play time through a file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "frame/blocks.h"
#include "frame/game_document.h"
#include "games/table_controller.h"
#include "tables/fourplayer/four_player_table_view.h"
#include "tests/support/fake_services.h"
#include "tests/support/temporary_game_file.h"

namespace saved_table_steps {

// A game file of its own in the temporary folder, removed with the object.
using TemporaryFile = TemporaryGameFile;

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

// The play time through a game file: the table's clock at 6:44 when the game is saved and a minute further
// before the file is opened again; the table opened from the file shows 6:44 and its clock goes on from
// there, and a table opened anew starts at 0.
inline void ExpectThePlayTimeComesBack(TableController& table, FakeServices& services, const std::function<void()>& save,
                                       const std::function<void()>& reopen, const std::function<void()>& openNew) {
  // From a whole second, so that the clock's readings on the way stay within their seconds.
  services.clockMs = (services.clockMs / 1000 + 10) * 1000;
  table.StartClock();
  services.clockMs += 404'000;
  save();
  EXPECT_EQ(table.playTime, 404) << "the writer brings the play time up to date";
  services.clockMs += 60'000;
  table.AddElapsedTime(table.playTime);
  reopen();
  EXPECT_EQ(table.playTime, 404) << "the file's play time";
  services.clockMs += 5'000;
  table.AddElapsedTime(table.playTime);
  EXPECT_EQ(table.playTime, 409) << "the clock goes on from the file's play time";
  openNew();
  EXPECT_EQ(table.playTime, 0) << "a new table";
}

}  // namespace saved_table_steps
