// Steps that the four-player views' game-file tests share: a game block written into a file and read back,
// the human's cards played through the view, a score list's bytes.
#pragma once

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "frame/blocks.h"
#include "frame/game_document.h"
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

}  // namespace saved_table_steps
