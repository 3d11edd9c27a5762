// The Schafkopf table window that the frame creates for a running Schafkopf game: the Schafkopf view in the
// four-player window (tables/fourplayer/four_player_table_window.h) with the game list of the panel.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "tables/fourplayer/four_player_table_window.h"
#include "tables/schaf/schaf_table_view.h"

class SchafTableWindow : public FourPlayerTableWindow<SchafTableView> {
 public:
  SchafTableWindow() { choiceMap.fill(-1); }

  // The game list: the games the human may still declare after `best` (0 none).
  void FillGameChoice(std::int32_t best) override;
  // The game of the list's entry `index` (1 the first), -1 for "***".
  std::int16_t SelectGameChoice(std::int32_t index) const;
  std::int16_t SelectedGame() override;

  // ---- Fields, in order.
  std::array<std::int16_t, 28> choiceMap{};

 protected:
  std::span<const int> RedrawnControls() const override;
};
