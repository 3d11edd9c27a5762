/*
 * Shows the hand of one seat in a window, as two rows or as one overlapped row. GetTableRect and
 * Paint both take the layout from CardBounds, so the window's size and the drawn cells agree.
 * ShowsAnyCard and Paint have the controller's cards arranged first and then fetch them; derived
 * classes supply the arranging, the meaning of a place and the card code conversion.
 */
#include "tables/open_cards_pane.h"

#include "frame/session_state.h"
#include "games/skat/skat_table_controller.h"
#include "games/table_controller.h"
#include "tables/card_orders.h"

bool (*SkatViewSortsHands)(PaneBase* view) = nullptr;

namespace {

// In the overlapped row a card shows 8/18 of its width.
std::int32_t OverlapStep(std::int32_t width) { return 8 * width / 18; }

}  // namespace

void OpenCardsPane::Setup(TableController* newController, std::int16_t newSeat, SessionState* newSession,
                          PaneBase* newTableView, std::int16_t newCardsPerHand) {
  Init(newController, newSession, nullptr, nullptr);
  seat = newSeat;
  tableView = newTableView;
  cardsPerHand = newCardsPerHand;
  // Comes last because the arranging reads the controller, seat and table view set above.
  ArrangeSeatCards();
}

// Also refreshes largeCards and reducedCards from the session, which DrawCard reads to choose its
// picture; a paint therefore calls this before it draws.
RectRecord OpenCardsPane::CardBounds(bool& overlapped) {
  largeCards = session != nullptr && session->fullSizeOwnCards != 0 ? 1 : 0;
  reducedCards = session != nullptr && session->superSmallCards != 0 ? 1 : 0;
  overlapped = largeCards != 0 && reducedCards == 0;
  RectRecord r;
  if (session == nullptr) return r;
  // The reduced size wins over the full size when both are set.
  if (reducedCards != 0 || (largeCards == 0 && session->screenClass == 0)) {
    session->CardSizeC(r);
  } else if (largeCards != 0) {
    session->CardSizeD(r);
  } else {
    session->CardSizeA(r);
  }
  return {0, 0, r.right - r.left, r.bottom - r.top};
}

void OpenCardsPane::GetTableRect(RectRecord& rect) {
  bool overlapped = false;
  const RectRecord card = CardBounds(overlapped);
  const std::int32_t w = card.right, h = card.bottom, n = cardsPerHand, half = cardsPerHand / 2;
  std::int32_t width = 0, height = 0;
  if (overlapped) {
    // Equals n - 1 steps of OverlapStep + 1, one whole card and a pixel at either end. With w = 72
    // and n = 10 the step is 32, giving 72 + 288 + 11 = 371.
    width = w + (n - 1) * OverlapStep(w) + n + 1;
    height = h + 2;
  } else {
    width = half * (w + 1) + 1;
    height = 2 * h + 3;
  }
  PaneToolbox& toolbox = Toolbox();
  rect = {0, 0, width + toolbox.DialogFrameWidth(false) + 2, height + toolbox.DialogFrameHeight(false, false) + 2};
}

bool OpenCardsPane::ShowsAnyCard() {
  ArrangeSeatCards();
  SeatCards cards{};
  if (controller != nullptr) controller->GetSeatCards(cards, seat);
  const int places = std::min<int>(cardsPerHand, static_cast<int>(cards.size()));
  for (int i = 0; i < places; ++i) {
    // Only codes 1 to 32 count as a card, so a row of empty places gives false.
    const std::int16_t shown = ShownPlace(cards[static_cast<std::size_t>(i)]);
    if (shown >= 1 && shown <= 32) return true;
  }
  return false;
}

void OpenCardsPane::Paint(const RectRecord&) {
  ArrangeSeatCards();
  SeatCards cards{};
  if (controller != nullptr) controller->GetSeatCards(cards, seat);
  bool overlapped = false;
  const RectRecord card = CardBounds(overlapped);
  const std::int32_t w = card.right, h = card.bottom;
  const int places = std::min<int>(cardsPerHand, static_cast<int>(cards.size()));
  std::int16_t shown[12] = {};
  for (int i = 0; i < places; ++i) shown[i] = ShownPlace(cards[i]);
  if (!overlapped) {
    const int half = cardsPerHand / 2;
    RectRecord cell{1, 1, 1 + w, 1 + h};
    // Place i stands above place i + half: with ten cards, place 0 is over place 5. Empty places
    // keep their cell here.
    for (int i = 0; i < half && i + half < places; ++i) {
      DrawCard(shown[i], cell);
      DrawCard(shown[i + half], {cell.left, cell.top + h + 1, cell.right, cell.bottom + h + 1});
      cell.left += w + 1;
      cell.right += w + 1;
    }
    return;
  }
  RectRecord cell{1, 1, 1 + w, 1 + h};
  RectRecord last{};
  bool drawn = false;
  for (int i = 0; i < places; ++i) {
    // An empty place does not advance the cell, so the remaining cards close up.
    if (shown[i] == 0) continue;
    DrawCard(shown[i], cell);
    last = cell;
    drawn = true;
    cell.left += OverlapStep(w) + 1;
    cell.right += OverlapStep(w) + 1;
  }
  // A card just played leaves its picture at the row's end: the place beyond the last card is cleared.
  const std::int32_t from = drawn ? last.right : 1;
  // With w = 72, nine cards end at 337 while a tenth had reached 370; the strip from 337 to 409
  // covers that rest.
  Toolbox().FillRectWhite({from, 1, from + w, 1 + h});
}

void SkatOpenCardsPane::ArrangeSeatCards() {
  auto* skat = static_cast<SkatTableController*>(controller);
  // The cast above relies on the controller being a Skat one; without a record there is no hand to
  // arrange.
  if (skat == nullptr || skat->record == nullptr) return;
  const bool sorted = SkatViewSortsHands == nullptr || SkatViewSortsHands(tableView);
  if (sorted) {
    skat->ArrangeHandBySortOptions(seat);
  } else {
    skat->ArrangeHandPlain(seat);
  }
}

std::int16_t SkatOpenCardsPane::ShownPlace(std::int16_t place) { return place == kEmptyDeckPlace ? 0 : place; }

void FourPlayerOpenCardsBase::ArrangeSeatCards() {
  if (controller != nullptr) controller->ArrangeSeatForDisplay(seat);
}

void FourPlayerOpenCardsBase::DrawCard(std::int16_t code, const RectRecord& rect) {
  // The qualified call reaches the base drawing instead of this override again. Conversion happens
  // only here, so Paint and ShowsAnyCard work with unconverted codes.
  PaneBase::DrawCard(CardToNaturalOrder(code), rect);
}
