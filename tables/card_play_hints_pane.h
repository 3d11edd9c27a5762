// "Kartenspielhinweise": the player picks a seat and a trick and sees the card that seat played in that
// trick and, as a sentence, why the card-play engine chose it.
#pragma once

#include <cstdint>

#include "tables/pane_base.h"

class CardPlayHintsPane : public PaneBase {
 public:
  static constexpr std::int16_t kPlayerCombo = 201;
  static constexpr std::int16_t kTrickCombo = 203;
  static constexpr int kReasonText = 204;
  static constexpr int kCardButton = 205;

  void Setup(TableController* controller, SessionState* session, WindowHandle dialog);
  void FillTrickList();
  void Command(std::int16_t id) override;
  // The dialog draws its owner-drawn card button through it.
  void Paint(const RectRecord& rect) override;
  void DrawShownCard(const RectRecord& rect);

  std::int16_t playerCombo = kPlayerCombo;
  std::int16_t trickCombo = kTrickCombo;
  std::int16_t shownCard = 0;  // natural order, 0 none
  RectRecord cardRect;
};
