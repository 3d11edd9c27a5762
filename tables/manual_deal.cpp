#include "tables/manual_deal.h"

#include <algorithm>
#include <cstring>

#include "frame/drawing_text.h"
#include "frame/session_state.h"
#include "games/fourplayer/four_player_table_controller.h"
#include "games/skat/skat_table_controller.h"
#include "tables/card_orders.h"
#include "tables/last_trick_pane.h"
#include "tables/layout_helpers.h"

namespace {

constexpr std::int32_t kMargin = 5;
// Skat: the deck one page (a row) from (5, 50), or all four rows from (5, 25), rows 3 pixels apart; the
// hands 27 pixels below it; a seat's name above each row, the Skat's two places beside the middle row.
constexpr std::int32_t kSkatPageTop = 50;
constexpr std::int32_t kSkatLargeDeckTop = 25;
constexpr std::int32_t kSkatRowGap = 3;
constexpr std::int32_t kSkatHandsBelowDeck = 27;
constexpr std::int32_t kSkatNameBand = 14;   // a seat's name above its row
constexpr std::int32_t kSkatBesideRows = 10;  // between the rows' last card and the Skat
// The four-player decks from (5, 27) (Schafkopf from (115, 27), its cards 5 apart), two rows a page; the
// hands 16 pixels below the deck, two columns a seat, the next seat 7 pixels further right.
constexpr std::int32_t kFourDeckTop = 27;
constexpr std::int32_t kFourNameBand = 16;
constexpr std::int32_t kFourSeatGap = 7;
constexpr std::int32_t kSchafDeckLeft = 115;
constexpr std::int32_t kSchafDeckStep = 5;
// The dialog's height beyond its formula (more for Schafkopf's deck), and its frame beside the client area.
constexpr std::int32_t kSkatDokoExtraHeight = 5;
constexpr std::int32_t kSchafExtraHeight = 9;
constexpr std::int32_t kScreenFrame = 20;
// OK, Abbrechen and Reset at the right edge, 35, 65 and 95 pixels below the top.
constexpr std::int32_t kSkatButtonsIn = 30;
constexpr std::int32_t kFourButtonsIn = 40;
constexpr std::int32_t kButtonTops[3] = {35, 65, 95};
constexpr std::int32_t kButtonWidth = 80;
constexpr std::int32_t kButtonGap = 4;
// The row of controls above the deck: the four page buttons, then "1. Ausspieler" and its list.
constexpr std::int32_t kControlTop = 3;
constexpr std::int32_t kControlHeight = 21;
constexpr std::int32_t kPageButtonWidth = 52;
constexpr std::int32_t kPageButtonStep = 56;
constexpr std::int32_t kLabelAfterRow = 8;
constexpr std::int32_t kLabelDown = 4;
constexpr std::int32_t kLabelWidth = 78;
constexpr std::int32_t kLabelHeight = 16;
constexpr std::int32_t kListAfterRow = 88;
constexpr std::int32_t kListWidth = 130;
constexpr std::int32_t kButtonsAfterList = 8;
// The names: Arial 10 bold; the pen stands on the text's base line, the font's height less 3 below its top.
constexpr int kNameTextSize = 10;
constexpr int kBold = 1;
constexpr std::int32_t kBaseLineAboveFontBottom = 3;
constexpr int kCourierTextSize = 12;

RectRecord CardAtPoint(std::int32_t left, std::int32_t top, std::int32_t w, std::int32_t h) {
  return RectRecord{left, top, left + w, top + h};
}

bool IsDeckNumber(int place) { return place >= kFirstDeckPlace && place < kFirstDeckPlace + kDealEditorPlaces; }
bool IsHandNumber(int place) { return place >= kFirstHandPlace && place < kFirstHandPlace + kDealEditorPlaces; }

}  // namespace

ManualDealView::~ManualDealView() {
  // At the small screens the reduced pictures are the session's own reduced set; with the super-small
  // cards the editor took none.
  if (picturesTaken_ && session != nullptr && session->superSmallCards == 0 && session->screenClass != kScreenSmall)
    session->ReloadCardPictures();
}

void ManualDealView::InitDeal(TableController* table, SessionState* state, WindowHandle dialog, DealGame g,
                              std::int16_t count, std::int32_t screenHeight, std::int32_t screenWidth) {
  Init(table, state, dialog, nullptr);
  picturesLoaded = false;
  RectRecord card{0, 0, kDealFallbackCardWidth, kDealFallbackCardHeight};
  if (session != nullptr && session->LoadCardPictures()) {
    picturesTaken_ = true;
    bool complete = true;
    for (int i = 0; i < kCardPictureCount && complete; ++i) complete = session->CardPictureC(i) != nullptr;
    if (complete) {
      RectRecord bounds{};
      session->CardSizeC(bounds);
      if (bounds.right > bounds.left && bounds.bottom > bounds.top) {
        card = bounds;
        picturesLoaded = true;
      }
    }
  }
  InitDeal(g, count, card.right - card.left, card.bottom - card.top, screenHeight, screenWidth);
}

void ManualDealView::InitDeal(DealGame g, std::int16_t count, std::int32_t cardWidth, std::int32_t cardHeight,
                              std::int32_t screenHeight, std::int32_t screenWidth) {
  game = g;
  cardCount = std::clamp<std::int16_t>(count, 4, kDealEditorPlaces);
  playerCount = game == DealGame::Skat ? 3 : 4;
  cardRect = RectRecord{0, 0, cardWidth, cardHeight};
  // Skat: ten cards a row and the Skat beside them in 10w + 20; where the screen is narrower, the dialog
  // takes the screen's width (less its frame) and the rows close up further.
  skatWidth = std::min(10 * cardWidth + 20, screenWidth - kScreenFrame);
  const std::int32_t rowRoom = SkatLeft() - kSkatBesideRows - kMargin - cardWidth;
  handStep = std::clamp<std::int32_t>(rowRoom / 9, cardWidth / 3, cardWidth + 1);
  PointRecord small, large;
  GetDialogSizes(small, large);
  largeLayout = game == DealGame::Skat && large.v < screenHeight - 30;
  deckPage = 0;
  FillDeck();
  LayoutDeck();
  LayoutHands();
}

void ManualDealView::ClearDeck() { std::fill(deckPlaces, deckPlaces + cardCount, 0); }

void ManualDealView::FullDeck(std::uint8_t (&cards)[kDealEditorPlaces]) const {
  std::fill(std::begin(cards), std::end(cards), 0);
  switch (game) {
    case DealGame::Skat:
      for (int p = 0; p < 32; ++p) cards[p] = static_cast<std::uint8_t>(p + 1);
      break;
    case DealGame::Doppelkopf: {
      // A page per suit: its ranks from the 9 (the Bube without nines) to the As in the first row, the
      // second copies in the second row.
      const int perPage = cardCount / kDealPages;
      const int lowest = perPage == 12 ? 3 : 4;
      for (int s = 0; s < kDealPages; ++s)
        for (int r = lowest, k = 0; r <= 8; ++r, ++k) {
          cards[s * perPage + k] = static_cast<std::uint8_t>(8 * s + r);
          cards[s * perPage + perPage / 2 + k] = static_cast<std::uint8_t>(8 * s + r);
        }
      break;
    }
    case DealGame::Schafkopf: {
      const int perPage = cardCount / kDealPages;
      for (int s = 0; s < kDealPages; ++s)
        for (int r = 9 - perPage, k = 0; r <= 8; ++r, ++k) cards[s * perPage + k] = static_cast<std::uint8_t>(8 * s + r);
      break;
    }
  }
}

void ManualDealView::FillDeck() {
  FullDeck(deckPlaces);
  std::fill(std::begin(handPlaces), std::end(handPlaces), 0);
}

void ManualDealView::SetHands(const std::uint8_t (&cards)[kDealEditorPlaces]) {
  std::uint8_t hands[kDealEditorPlaces] = {};
  const bool packed = game == DealGame::Schafkopf || (game == DealGame::Doppelkopf && cardCount < kDealEditorPlaces);
  int n = 0;
  for (int p = 0; p < kDealEditorPlaces && n < cardCount; ++p) {
    if (packed && cards[p] == 0) continue;
    hands[n++] = cards[p];
  }
  // Only a deal of exactly this deck is taken.
  std::uint8_t full[kDealEditorPlaces];
  FullDeck(full);
  std::uint8_t a[kDealEditorPlaces], b[kDealEditorPlaces];
  std::copy(std::begin(hands), std::end(hands), a);
  std::copy(std::begin(full), std::end(full), b);
  std::sort(a, a + cardCount);
  std::sort(b, b + cardCount);
  if (n != cardCount || !std::equal(a, a + cardCount, b)) {
    FillDeck();
    return;
  }
  std::fill(std::begin(deckPlaces), std::end(deckPlaces), 0);
  std::copy(std::begin(hands), std::end(hands), handPlaces);
}

bool ManualDealView::IsDealComplete() const {
  return std::all_of(handPlaces, handPlaces + cardCount, [](std::uint8_t c) { return c != 0; });
}

void ManualDealView::GetDialogSizes(PointRecord& small, PointRecord& large) const {
  const std::int32_t w = W(), h = H();
  switch (game) {
    case DealGame::Skat:
      small = PointRecord{4 * h + 111 + kSkatDokoExtraHeight, skatWidth};
      large = PointRecord{small.v + 3 * h - 15, small.h};
      break;
    case DealGame::Doppelkopf:
    case DealGame::Schafkopf: {
      // 8 cards a seat across; 8h + 46 high for Doppelkopf, 6h + 46 for Schafkopf, whichever the deck (the
      // shorter decks leave room below the hands).
      const bool schaf = game == DealGame::Schafkopf;
      const std::int32_t extra = schaf ? kSchafExtraHeight : kSkatDokoExtraHeight;
      small = PointRecord{(schaf ? 6 : 8) * h + 46 + extra, 8 * w + 35};
      large = small;
      large.v += 3000;  // the whole deck is never shown at once
      break;
    }
  }
}

std::int32_t ManualDealView::DeckRight() const {
  const std::int32_t w = W();
  if (game == DealGame::Skat) return kMargin + 8 * (w + 1);
  const std::int32_t perRow = cardCount / kDealPages / 2;
  return game == DealGame::Schafkopf ? kSchafDeckLeft + perRow * (w + kSchafDeckStep)
                                     : kMargin + perRow * (w + 1);
}

void ManualDealView::GetDeckArea(RectRecord& area) const {
  const std::int32_t h = H();
  area.left = 0;
  area.right = DeckRight() + kMargin;
  if (game != DealGame::Skat) {
    area.top = kFourDeckTop;
    area.bottom = kFourDeckTop + 2 * (h + 1);
  } else if (largeLayout) {
    area.top = kSkatLargeDeckTop - 2;
    area.bottom = 4 * h + 32;
  } else {
    area.top = kSkatPageTop - 2;
    area.bottom = h + 51;
  }
}

void ManualDealView::LayoutDeck() {
  const std::int32_t w = W(), h = H();
  std::fill(std::begin(deckRects), std::end(deckRects), RectRecord{});
  const int perPage = cardCount / kDealPages;
  for (int i = 0; i < cardCount; ++i) {
    const int page = i / perPage, k = i % perPage;
    if (game == DealGame::Skat) {
      // A page is a row: the pages share it, or each has its own in the large layout.
      const std::int32_t top = largeLayout ? kSkatLargeDeckTop + page * (h + kSkatRowGap) : kSkatPageTop;
      deckRects[i] = CardAtPoint(kMargin + k * (w + 1), top, w, h);
    } else {
      const int perRow = perPage / 2;
      const std::int32_t step = game == DealGame::Schafkopf ? w + kSchafDeckStep : w + 1;
      const std::int32_t left = game == DealGame::Schafkopf ? kSchafDeckLeft : kMargin;
      deckRects[i] = CardAtPoint(left + (k % perRow) * step, kFourDeckTop + (k / perRow) * (h + 1), w, h);
    }
  }
}

std::int32_t ManualDealView::HandsTop() const {
  RectRecord area;
  GetDeckArea(area);
  return game == DealGame::Skat ? area.bottom + kSkatHandsBelowDeck : area.bottom + kFourNameBand;
}

std::int32_t ManualDealView::SkatLeft() const { return skatWidth - kMargin - (2 * W() + 1); }

std::int32_t ManualDealView::SkatRowTop(int row) const { return HandsTop() + row * (H() + kSkatNameBand); }

void ManualDealView::LayoutHands() {
  const std::int32_t w = W(), h = H();
  std::fill(std::begin(handRects), std::end(handRects), RectRecord{});
  const std::int32_t top = HandsTop();
  const int perSeat = PlacesPerSeat();
  for (int i = 0; i < cardCount; ++i) {
    if (game == DealGame::Skat) {
      // Three rows of ten; the Skat's two places beside the middle row, under "Skat".
      if (i >= 30) {
        handRects[i] = CardAtPoint(SkatLeft() + (i - 30) * (w + 1), SkatRowTop(1), w, h);
        continue;
      }
      const int row = i / 10, k = i % 10;
      handRects[i] = CardAtPoint(kMargin + k * handStep, SkatRowTop(row), w, h);
      continue;
    }
    // Two columns a seat: the first half downwards, the second half upwards beside it.
    const int seat = i / perSeat, k = i % perSeat, half = perSeat / 2;
    const std::int32_t left = seat * (2 * w + 1 + kFourSeatGap) + kMargin;
    handRects[i] = k < half ? CardAtPoint(left, top + k * (h + 1), w, h)
                            : CardAtPoint(left + w + 1, top + (perSeat - 1 - k) * (h + 1), w, h);
  }
}

PointRecord ManualDealView::SeatNamePoint(int seat) const {
  const std::int32_t w = W();
  if (game == DealGame::Skat) return PointRecord{SkatRowTop(seat) - kSkatNameBand, kMargin};
  return PointRecord{HandsTop() - kFourNameBand + 1, seat * (2 * w + 1 + kFourSeatGap) + kMargin};
}

PointRecord ManualDealView::SkatLabelPoint() const { return PointRecord{SkatRowTop(1) - kSkatNameBand, SkatLeft()}; }

PointRecord ManualDealView::ClientSize() const {
  PointRecord small, large;
  GetDialogSizes(small, large);
  return largeLayout ? large : small;
}

std::int32_t ManualDealView::ControlRowEnd() const {
  return largeLayout ? kMargin : kMargin + kDealPages * kPageButtonStep;
}

RectRecord ManualDealView::ButtonRect(int index) const {
  const std::int32_t width = ClientSize().h;
  if (game == DealGame::Skat && !largeLayout) {
    // The paged view: after the first player's list in the row above the deck.
    const std::int32_t first = ControlRowEnd() + kListAfterRow + kListWidth + kButtonsAfterList;
    if (first + 3 * kButtonWidth + 2 * kButtonGap <= width - kMargin) {
      const std::int32_t left = first + index * (kButtonWidth + kButtonGap);
      return RectRecord{left, kControlTop, left + kButtonWidth, kControlTop + kControlHeight};
    }
    // A row too short for them: beside the deck's page, one under the other.
    const std::int32_t left = DeckRight() + kMargin;
    const std::int32_t right = std::max(left + 1, std::min(left + kButtonWidth, width - kMargin));
    return RectRecord{left, kButtonTops[index], right, kButtonTops[index] + kControlHeight};
  }
  const std::int32_t right = width - (game == DealGame::Skat ? kSkatButtonsIn : kFourButtonsIn);
  // Beside the deck: never over its cards.
  const std::int32_t left = std::max(right - kButtonWidth, DeckRight() + kMargin);
  return RectRecord{left, kButtonTops[index], std::max(right, left + 1), kButtonTops[index] + kControlHeight};
}

RectRecord ManualDealView::ControlRect(int control) const {
  const std::int32_t row = ControlRowEnd();
  switch (control) {
    case kDealOk:
      return ButtonRect(0);
    case kDealCancel:
      return ButtonRect(1);
    case kDealReset:
      return ButtonRect(2);
    case kDealFirstPlayerLabel:
      return RectRecord{row + kLabelAfterRow, kControlTop + kLabelDown, row + kLabelAfterRow + kLabelWidth,
                        kControlTop + kLabelDown + kLabelHeight};
    case kDealFirstPlayer:
      return RectRecord{row + kListAfterRow, kControlTop, row + kListAfterRow + kListWidth,
                        kControlTop + kControlHeight};
    default:
      break;
  }
  if (control < kDealPageKaro || control >= kDealPageKaro + kDealPages || largeLayout) return RectRecord{};
  const std::int32_t left = kMargin + (control - kDealPageKaro) * kPageButtonStep;
  return RectRecord{left, kControlTop, left + kPageButtonWidth, kControlTop + kControlHeight};
}

bool ManualDealView::IsDeckPlaceShown(int index) const {
  if (index < 0 || index >= cardCount) return false;
  return largeLayout || index / (cardCount / kDealPages) == deckPage;
}

std::uint8_t ManualDealView::CardAt(int place) const {
  if (IsDeckNumber(place) && place - kFirstDeckPlace < cardCount) return deckPlaces[place - kFirstDeckPlace];
  if (IsHandNumber(place) && place - kFirstHandPlace < cardCount) return handPlaces[place - kFirstHandPlace];
  return 0;
}

RectRecord ManualDealView::RectOf(int place) const {
  if (IsDeckNumber(place) && place - kFirstDeckPlace < cardCount) return deckRects[place - kFirstDeckPlace];
  if (IsHandNumber(place) && place - kFirstHandPlace < cardCount) return handRects[place - kFirstHandPlace];
  return RectRecord{};
}

std::int16_t ManualDealView::PictureOf(std::uint8_t card) const {
  return game == DealGame::Skat ? card : CardToNaturalOrder(card);
}

int ManualDealView::HitTestPlace(std::int32_t v, std::int32_t h, bool occupiedOnly) const {
  for (int i = 0; i < cardCount; ++i) {
    if (!IsDeckPlaceShown(i) || !Inside(deckRects[i], v, h)) continue;
    return occupiedOnly && deckPlaces[i] == 0 ? 0 : kFirstDeckPlace + i;
  }
  // Hand cards that close up overlap: the later one lies on top.
  for (int i = cardCount - 1; i >= 0; --i)
    if (Inside(handRects[i], v, h)) return (handPlaces[i] != 0) == occupiedOnly ? kFirstHandPlace + i : 0;
  return 0;
}

bool ManualDealView::MoveCard(int from, int to, bool quick) {
  std::uint8_t* source = nullptr;
  if (IsDeckNumber(from) && from - kFirstDeckPlace < cardCount) source = &deckPlaces[from - kFirstDeckPlace];
  if (IsHandNumber(from) && from - kFirstHandPlace < cardCount) source = &handPlaces[from - kFirstHandPlace];
  if (source == nullptr || *source == 0) return false;
  std::uint8_t* target = nullptr;
  if (quick) {
    // To the first free place on the other side.
    std::uint8_t* side = IsDeckNumber(from) ? handPlaces : deckPlaces;
    std::uint8_t* free = std::find(side, side + cardCount, 0);
    if (free != side + cardCount) target = free;
  } else if (IsDeckNumber(to) && to - kFirstDeckPlace < cardCount) {
    // A hand card dropped on the deck goes to the first free deck place from there on, round the deck.
    if (IsHandNumber(from)) {
      for (int n = 0; n < cardCount && target == nullptr; ++n) {
        std::uint8_t& place = deckPlaces[(to - kFirstDeckPlace + n) % cardCount];
        if (place == 0) target = &place;
      }
    }
  } else if (IsHandNumber(to) && to - kFirstHandPlace < cardCount && handPlaces[to - kFirstHandPlace] == 0) {
    target = &handPlaces[to - kFirstHandPlace];
  }
  if (target == nullptr) return false;
  *target = *source;
  *source = 0;
  return true;
}

void ManualDealView::DrawPlace(int place) {
  const std::uint8_t card = CardAt(place);
  DrawCardCode(card != 0 ? PictureOf(card) : 0, RectOf(place));
}

void ManualDealView::DrawDeck() {
  for (int i = 0; i < cardCount; ++i)
    if (IsDeckPlaceShown(i)) DrawPlace(kFirstDeckPlace + i);
}

void ManualDealView::DrawHands() {
  PaneToolbox& toolbox = Toolbox();
  const std::int32_t baseLine = GetFontHeight() - kBaseLineAboveFontBottom;
  for (int seat = 0; seat < playerCount; ++seat) {
    const PointRecord at = SeatNamePoint(seat);
    toolbox.DrawTextAtPen(SeatNameOf(controller, static_cast<std::int16_t>(seat)), at.h, at.v + baseLine);
  }
  if (game == DealGame::Skat) {
    const PointRecord at = SkatLabelPoint();
    toolbox.DrawTextAtPen("Skat", at.h, at.v + baseLine);
  }
  // In place order: where the cards of a row close up, the later one lies on the one before.
  for (int i = 0; i < cardCount; ++i) DrawPlace(kFirstHandPlace + i);
}

void ManualDealView::Paint(const RectRecord&) {
  if (!picturesLoaded) return;
  SetTextFont(kArialFont);
  SetTextSize(kNameTextSize);
  SetTextStyle(kBold);
  DrawDeck();
  DrawHands();
  SetTextFont(kCourierFont);
  SetTextSize(kCourierTextSize);
  SetTextStyle(0);
}

void ManualDealView::ActivateApp(bool active) {
  if (active) InvalidateWindow();
}

void CurrentDealOf(const SkatTableController& table, std::uint8_t (&cards)[kDealEditorPlaces]) {
  std::fill(std::begin(cards), std::end(cards), 0);
  std::copy(std::begin(table.storedDeck), std::end(table.storedDeck), cards);
}

void CurrentDealOf(const FourPlayerTableController& table, std::uint8_t (&cards)[kDealEditorPlaces]) {
  std::copy(std::begin(table.savedDeck), std::end(table.savedDeck), cards);
}

std::int16_t FirstPlayerOf(const SkatTableController& table) { return NextSeatOfThree(table.dealer); }
std::int16_t FirstPlayerOf(const FourPlayerTableController& table) { return table.Forehand(); }

bool HandOverDeal(const ManualDealView& editor, SkatTableController& table, std::int16_t firstPlayer) {
  if (editor.game != DealGame::Skat || !editor.IsDealComplete() || firstPlayer < 0 || firstPlayer > 2) return false;
  // The replay deals from the stored deck; the first player goes into the game record, and the dealer is
  // the seat before it.
  std::copy(editor.handPlaces, editor.handPlaces + kDeckPlaces, table.storedDeck);
  if (table.record != nullptr) table.record->leader = static_cast<std::uint8_t>(firstPlayer);
  table.dealer = static_cast<std::int16_t>((firstPlayer + 2) % 3);
  return true;
}

bool HandOverDeal(const ManualDealView& editor, FourPlayerTableController& table, std::int16_t firstPlayer) {
  if (editor.game == DealGame::Skat || !editor.IsDealComplete() || !FourPlayerTableController::IsSeat(firstPlayer))
    return false;
  // The replay deals from the saved deck: without nines and in Schafkopf its empty places stay where they
  // are, so that each seat keeps its count of cards.
  if (editor.cardCount == kDealPlaces && editor.game == DealGame::Doppelkopf) {
    std::copy(editor.handPlaces, editor.handPlaces + kDealPlaces, table.savedDeck);
  } else {
    // Every non-empty place of the saved deck takes the next card; a deck whose places do not match the
    // editor's count (never dealt) is laid out as the controller lays out a fresh deck.
    int filled = 0;
    for (std::uint8_t c : table.savedDeck) filled += c != 0 && c != kNoDealCard ? 1 : 0;
    if (filled != editor.cardCount) {
      const int perSeat = editor.PlacesPerSeat();
      std::fill(std::begin(table.savedDeck), std::end(table.savedDeck), 0);
      for (int i = 0; i < editor.cardCount; ++i)
        table.savedDeck[kPlacesPerSeat * (i / perSeat) + i % perSeat] = editor.handPlaces[i];
    } else {
      int n = 0;
      for (std::uint8_t& c : table.savedDeck)
        if (c != 0) c = editor.handPlaces[n++];
    }
  }
  table.dealer = static_cast<std::int16_t>((firstPlayer + 3) % 4);
  return true;
}
