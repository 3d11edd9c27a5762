// The Doppelkopf table window that the frame creates for a running Doppelkopf game: the Doppelkopf view in
// the four-player window (tables/fourplayer/four_player_table_window.h).
#pragma once

#include <span>

#include "tables/doko/doko_table_view.h"
#include "tables/fourplayer/four_player_table_window.h"

class DokoTableWindow : public FourPlayerTableWindow<DokoTableView> {
 protected:
  std::span<const int> RedrawnControls() const override;
};
