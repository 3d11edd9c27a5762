// "Offene Karten:": the hand of one computer seat, opened on request. In two rows, or overlapped in one
// row when the player's own cards are shown at full size; the window takes the size of the layout.
#pragma once

#include <cstdint>

#include "tables/pane_base.h"

class OpenCardsPane : public PaneBase {
 public:
  void Setup(TableController* controller, std::int16_t seat, SessionState* session, PaneBase* tableView,
             std::int16_t cardsPerHand);
  // Sorts the seat's cards for display as the table shows hands.
  virtual void ArrangeSeatCards() = 0;
  // What a place of the seat's row shows (0 nothing).
  virtual std::int16_t ShownPlace(std::int16_t place) { return place; }
  // Whether the window would show a card of the seat now (its cards arranged as a paint arranges them).
  bool ShowsAnyCard();

  void GetTableRect(RectRecord& rect) override;
  void Paint(const RectRecord& rect) override;

  std::int16_t seat = 0;
  PaneBase* tableView = nullptr;  // the Skat table view; none for the four-player games
  std::int16_t cardsPerHand = 10;

 private:
  // The card bounds of the layout (moved to 0, 0) and whether the cards overlap in one row.
  RectRecord CardBounds(bool& overlapped);
};

class SkatOpenCardsPane : public OpenCardsPane {
 public:
  void ArrangeSeatCards() override;
  // The Skat table marks the places of cards already played with the back's code: an opened hand shows
  // them empty.
  std::int16_t ShownPlace(std::int16_t place) override;
};

class FourPlayerOpenCardsBase : public OpenCardsPane {
 public:
  void ArrangeSeatCards() override;
  // The four-player controllers keep the cards in the engines' order.
  void DrawCard(std::int16_t code, const RectRecord& rect) override;
};

class FourPlayerOpenCardsPane : public FourPlayerOpenCardsBase {};

// Whether the Skat table view sorts hands by the sort options (its sort switch); the Skat view installs
// its answer. Without one the hands are sorted.
extern bool (*SkatViewSortsHands)(PaneBase* view);
