/*
 * Fills the panel's game list for a Schafkopf declaration and turns the chosen entry back into a
 * game number. FillGameChoice gathers the rules and the table's facts, GameChoiceEntries picks the
 * games, and each game is stored in choiceMap at its place in the list. SelectedGame later reads
 * the list's value and looks it up there, so list and map must be refilled together.
 */
#include "tables/schaf/schaf_table_window.h"

#include "engine/four_player_engine.h"
#include "frame/frame_values.h"
#include "frame/rooms.h"
#include "frame/settings_records.h"
#include "frame/strings.h"
#include "games/schaf/schaf_table_controller.h"
#include "tables/panel_controls.h"
#include "tables/table_frame_link.h"

namespace {

// The controls drawn again after the table is painted, in this order.
constexpr int kSchafRedrawnControls[] = {141, 131, 130, 145, 135, 136, 137, 138, 146, 147,
                                    133, 140, 142, 144, 143, 114, 115, 116, 139};

}  // namespace

std::span<const int> SchafTableWindow::RedrawnControls() const { return kSchafRedrawnControls; }

void SchafTableWindow::FillGameChoice(std::int32_t best) {
  SchafTableController* table = Schaf();
  const SchafSettings* rules = Rules();
  GameChoiceFacts f;
  f.best = best;
  f.germanDeck = GermanDeck();
  if (rules != nullptr) {
    f.partnershipMode = rules->partnershipMode;
    f.withTout = rules->withTout != 0;
    f.soloKinds = rules->soloKinds;
  }
  if (table != nullptr) {
    f.firstBidder = table->firstBidder;
    std::int16_t suits[4] = {-1, -1, -1, -1};
    std::int16_t flag = 0;
    f.humanMayCall = table->ListCallableSuits(0, suits, flag);
    f.humanCompulsory = table->answers[0] == kSchafCompulsory;
  }
  PanelControls& controls = Controls();
  controls.ClearCombo(window, kSchafGameList);
  choiceMap.fill(-1);
  std::size_t i = 0;
  // At most 26 entries arise (no game, partner, Sie, eleven Tout, eleven plain, Betteln), so the
  // 28 places hold them all.
  for (const GameChoiceEntry& entry : GameChoiceEntries(f)) {
    if (i >= choiceMap.size()) break;
    controls.AddComboText(window, kSchafGameList, LoadListString(kGameChoiceList, entry.textIndex));
    choiceMap[i++] = entry.game;
  }
  controls.SetComboValue(window, kSchafGameList, 1);
}

std::int16_t SchafTableWindow::SelectGameChoice(std::int32_t index) const {
  // The list counts from 1, so value 3 reads choiceMap[2]; unused places hold -1 like "***".
  if (index < 1 || index > static_cast<std::int32_t>(choiceMap.size())) return -1;
  return choiceMap[static_cast<std::size_t>(index - 1)];
}

std::int16_t SchafTableWindow::SelectedGame() {
  return SelectGameChoice(Controls().ComboValue(window, kSchafGameList));
}
