/*
 * Fills a player list and a trick list and shows the card and reason for the chosen pair. Setup
 * fills both lists once and then runs the same path as a click: a new player refills the tricks
 * and falls through to the trick lookup. The lookup leaves its card in shownCard, from which later
 * paints draw without reading the log again.
 */
#include "tables/card_play_hints_pane.h"

#include "engine/engine_root.h"
#include "frame/session_state.h"
#include "frame/strings.h"
#include "games/table_controller.h"
#include "tables/card_play_hints.h"

namespace {

constexpr int kSeatsListed = 4;

}  // namespace

void CardPlayHintsPane::Setup(TableController* newController, SessionState* newSession, WindowHandle dialog) {
  Init(newController, newSession, dialog, nullptr);
  trickCombo = kTrickCombo;
  playerCombo = kPlayerCombo;
  PaneToolbox& toolbox = Toolbox();
  toolbox.ClearComboBox(window, playerCombo);
  // The four seats' names as the table shows them (the four-player games read the places 0 to 3).
  for (std::int16_t seat = 0; seat < kSeatsListed; ++seat) {
    std::string name;
    if (controller != nullptr) controller->GetSeatNameText(name, seat);
    toolbox.AddComboText(window, playerCombo, name);
  }
  // List values count from 1, seats from 0, so value 1 is seat 0. It is written before
  // FillTrickList reads it.
  OnOwnPort([this](PaneToolbox& t) { t.WriteControlValue(playerCombo, 1); });
  cardRect = toolbox.ItemRect(window, kCardButton);
  FillTrickList();
  Command(trickCombo);
}

void CardPlayHintsPane::FillTrickList() {
  OnOwnPort([this](PaneToolbox& toolbox) {
    const auto seat = static_cast<std::int16_t>(toolbox.ReadControlValue(playerCombo) - 1);
    // Read before the list is cleared, or the old selection would be lost. Value 3 gives index 2,
    // which stays selected if the new seat has at least three tricks.
    const std::int32_t previous = toolbox.ReadControlValue(trickCombo) - 1;
    toolbox.ClearComboBox(window, trickCombo);
    EngineRoot* engine = controller != nullptr ? controller->EngineOfSeat(seat) : nullptr;
    const std::int16_t count = engine != nullptr ? HintTrickCount(*engine, seat) : 0;
    for (std::int16_t t = 1; t <= count; ++t) toolbox.AddComboText(window, trickCombo, NumberToText(t));
    const std::int32_t selected = HintTrickSelection(previous, count);
    if (selected >= 0) toolbox.WriteControlValue(trickCombo, selected + 1);
  });
}

void CardPlayHintsPane::Command(std::int16_t id) {
  if (id == playerCombo) {
    FillTrickList();
    id = trickCombo;
  }
  if (id != trickCombo) return;
  std::string text;
  OnOwnPort([&](PaneToolbox& toolbox) {
    const auto seat = static_cast<std::int16_t>(toolbox.ReadControlValue(playerCombo) - 1);
    const auto trick = static_cast<std::int16_t>(toolbox.ReadControlValue(trickCombo));
    // The reasons stand in the log of the engine that chose the seat's cards.
    EngineRoot* engine = controller != nullptr ? controller->EngineOfSeat(seat) : nullptr;
    // Without an engine, or with trick value 0, the lookup returns an empty result: no card and an
    // empty sentence replace what was shown before.
    const TrickReason found = LookUpTrickReason(engine != nullptr ? engine->SeatMoveLog(seat) : nullptr, trick);
    shownCard = found.card;
    text = ReasonText(found.reason);
  });
  Toolbox().SetItemText(window, kReasonText, text);
  DrawShownCard(cardRect);
}

void CardPlayHintsPane::Paint(const RectRecord&) { DrawShownCard(cardRect); }

void CardPlayHintsPane::DrawShownCard(const RectRecord& rect) {
  OnOwnPort([&](PaneToolbox&) {
    RectRecord card;
    if (session != nullptr) session->CardSizeA(card);
    const std::int32_t w = card.right - card.left, h = card.bottom - card.top;
    // Centres the card vertically only: a place 100 high and a card 80 high give a margin of 10
    // above; the left edge stays.
    const std::int32_t top = rect.top + ((rect.bottom - rect.top) - h) / 2;
    DrawCard(shownCard, {rect.left, top, rect.left + w, top + h});
  });
}
