/*
 * Draws the last trick as a row of cards with each player's name and place in the playing order
 * below. The base class does the layout and painting and asks the derived panes for the cards, the
 * seat order, the leader and the winner. Cards are indexed by seat, while the seat order says
 * which seat stands at each place from the left. GetTableRect and Paint use the same gaps and card
 * sizes, so a change to one needs the matching change in the other.
 */
#include "tables/last_trick_pane.h"

#include "frame/drawing_text.h"
#include "frame/session_state.h"
#include "games/skat/skat_game_record.h"
#include "games/skat/skat_table_controller.h"
#include "tables/card_orders.h"

namespace {

constexpr int kCellGap = 5;
// Room below the cards for the marks and names.
constexpr int kNameRoom = 30;
constexpr int kReducedNameRoom = 21;
constexpr int kNameBaseline = 16;
constexpr int kUnderlined = 4;

RectRecord MovedTo(RectRecord r, std::int32_t left, std::int32_t top) {
  const std::int32_t w = r.right - r.left, h = r.bottom - r.top;
  return {left, top, left + w, top + h};
}

}  // namespace

// Gives an empty name without a controller or for a negative seat, so callers can draw the result
// unchecked.
std::string SeatNameOf(TableController* controller, std::int16_t seat) {
  std::string name;
  if (controller != nullptr && seat >= 0) controller->GetSeatNameText(name, seat);
  return name;
}

RectRecord LastTrickPane::NormalCardBounds() {
  RectRecord r;
  if (session != nullptr) session->CardSizeA(r);
  return MovedTo(r, 0, 0);
}

RectRecord LastTrickPane::ReducedCardBounds() {
  RectRecord r;
  if (session != nullptr) session->CardSizeC(r);
  return MovedTo(r, 0, 0);
}

void LastTrickPane::GetTableRect(RectRecord& rect) {
  const std::int32_t n = GetSeatCount();
  const RectRecord cell = NormalCardBounds();
  const bool superSmall = session != nullptr && session->superSmallCards != 0;
  const std::int32_t height = superSmall ? ReducedCardBounds().bottom + kReducedNameRoom : cell.bottom + kNameRoom;
  // One gap before each card and one after the last: four cards 70 wide need 4 * 70 + 5 * 4 + 5 =
  // 305. The normal card's width counts even when reduced cards are drawn.
  const std::int32_t width = n * cell.right + kCellGap * n + kCellGap;
  PaneToolbox& toolbox = Toolbox();
  rect = {0, 0, width + toolbox.DialogFrameWidth(false), height + toolbox.DialogFrameHeight(false, false)};
}

void LastTrickPane::Paint(const RectRecord&) {
  const std::int16_t leader = GetTrickLeader();
  const std::int16_t winner = GetTrickWinner();
  std::int16_t order[4] = {};
  std::int16_t cards[4] = {};
  GetSeatOrder(order);
  GetTrickCards(cards);
  reducedCards = session != nullptr && session->superSmallCards != 0 ? 1 : 0;

  RectRecord cell = MovedTo(NormalCardBounds(), kCellGap, kCellGap);
  RectRecord small;
  if (reducedCards != 0) {
    small = MovedTo(ReducedCardBounds(), 0, kCellGap);
    // The cell keeps its normal width but ends a gap above the small card's lower edge. With a
    // card 40 high, the names' baseline is at 40 + 16 = 56 in a client height of 40 + 21 = 61.
    cell.bottom = small.bottom - kCellGap;
  }
  SetTextFont(kArialFont);
  SetTextSize(session != nullptr && session->screenClass == 0 ? 10 : 9);
  PaneToolbox& toolbox = Toolbox();
  const std::int16_t n = GetSeatCount();
  for (int i = 0; i < n; ++i) {
    const std::int16_t seat = order[i];
    const std::int32_t cellWidth = cell.right - cell.left;
    if (reducedCards != 0) {
      const std::int32_t smallWidth = small.right - small.left;
      const RectRecord place = MovedTo(small, cell.left + (cellWidth - smallWidth) / 2, small.top);
      DrawCard(cards[seat], place);
    } else {
      DrawCard(cards[seat], cell);
    }
    const std::string name = SeatNameOf(controller, seat);
    const std::int32_t y = cell.bottom + kNameBaseline;
    // A leader of -1 means that no trick is known, and the marks are left out.
    if (leader > -1) toolbox.DrawTextAtPen(PositionMark(seat, leader), cell.left, y);
    if (seat == winner) SetTextStyle(kUnderlined);
    toolbox.DrawTextAtPen(name, cell.left + (cellWidth - toolbox.MeasureText(name)) / 2, y);
    // Back to plain before the next cell, or the following marks and names would be underlined
    // too.
    SetTextStyle(0);
    cell.left += cellWidth + kCellGap;
    cell.right += cellWidth + kCellGap;
  }
}

// ---- Skat.

SkatTableController* SkatLastTrickPane::Skat() { return static_cast<SkatTableController*>(controller); }

void SkatLastTrickPane::GetTrickCards(std::int16_t (&cards)[4]) {
  // GetLastTrick fills three cards in Skat, so the fourth is cleared here.
  cards[3] = 0;
  if (controller == nullptr) {
    cards[0] = cards[1] = cards[2] = 0;
    return;
  }
  Skat()->GetLastTrick(cards[0], cards[1], cards[2]);
}

void SkatLastTrickPane::GetSeatOrder(std::int16_t (&seats)[4]) {
  seats[0] = 1;
  seats[1] = 0;
  seats[2] = 2;
  seats[3] = 3;
}

std::int16_t SkatLastTrickPane::GetTrickLeader() {
  return controller != nullptr ? controller->GetLastTrickLeader() : -1;
}
std::int16_t SkatLastTrickPane::GetTrickWinner() {
  return controller != nullptr ? controller->GetLastTrickWinner() : -1;
}

std::string SkatLastTrickPane::PositionMark(std::int16_t seat, std::int16_t leader) {
  if (seat == leader) return "1.";
  // A seat whose next seat is the leader played last; the one seat left over was second.
  return leader == NextSeatOfThree(seat) ? "3." : "2.";
}

// ---- Doppelkopf and Schafkopf.

void FourPlayerLastTrickBase::GetTrickCards(std::int16_t (&cards)[4]) {
  // Cleared first, so that without a controller the caller still gets four defined values. Cards
  // that are fetched are then converted in place to the natural order for drawing.
  for (std::int16_t& card : cards) card = 0;
  if (controller == nullptr) return;
  controller->GetLastTrick(cards[0], cards[1], cards[2], cards[3]);
  for (std::int16_t& card : cards) card = CardToNaturalOrder(card);
}

// From left to right the seats run against the playing order, so with seat 2 leading the marks
// read 1., 4., 3., 2.
void FourPlayerLastTrickBase::GetSeatOrder(std::int16_t (&seats)[4]) {
  seats[0] = 2;
  seats[1] = 1;
  seats[2] = 0;
  seats[3] = 3;
}

std::int16_t FourPlayerLastTrickBase::GetTrickLeader() {
  return controller != nullptr ? controller->GetLastTrickLeader() : -1;
}
std::int16_t FourPlayerLastTrickBase::GetTrickWinner() {
  return controller != nullptr ? controller->GetLastTrickWinner() : -1;
}

std::string FourPlayerLastTrickBase::PositionMark(std::int16_t seat, std::int16_t leader) {
  if (seat == leader) return "1.";
  // Play goes up through the seats and wraps at 4. With leader 2, seat 1 is just before it and
  // played fourth, seat 3 gives (3 + 3) % 4 = 2 and played second, and seat 0 is left as third.
  if (leader == (seat + 1) % 4) return "4.";
  if (leader == (seat + 3) % 4) return "2.";
  return "3.";
}
