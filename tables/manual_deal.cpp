#include "tables/manual_deal.h"

#include <algorithm>
#include <cstring>

#include "games/fourplayer/four_player_table_controller.h"
#include "games/skat/skat_table_controller.h"
#include "tables/card_orders.h"
#include "tables/layout_helpers.h"

namespace {

constexpr std::int32_t kMargin = 5;
constexpr std::int32_t kTopBand = 27;       // below the page buttons and the first-player box
constexpr std::int32_t kLabelHeight = 16;   // a seat's name above its cards
constexpr std::int32_t kSkatRowGap = 3;
constexpr std::int32_t kFourSeatGap = 6;    // between the second column of a seat and the next seat
constexpr std::int32_t kSchafDeckLeft = 115;
constexpr std::int32_t kSchafDeckStep = 5;
constexpr std::int32_t kScreenFrame = 20;  // the dialog's frame beside its client area


RectRecord CardAtPoint(std::int32_t left, std::int32_t top, std::int32_t w, std::int32_t h) {
  return RectRecord{left, top, left + w, top + h};
}

bool IsDeckNumber(int place) { return place >= kFirstDeckPlace && place < kFirstDeckPlace + kDealEditorPlaces; }
bool IsHandNumber(int place) { return place >= kFirstHandPlace && place < kFirstHandPlace + kDealEditorPlaces; }

}  // namespace

void ManualDealView::InitDeal(DealGame g, std::int16_t count, std::int32_t cardWidth, std::int32_t cardHeight,
                              std::int32_t screenHeight, std::int32_t screenWidth) {
  game = g;
  cardCount = std::clamp<std::int16_t>(count, 4, kDealEditorPlaces);
  playerCount = game == DealGame::Skat ? 3 : 4;
  cardRect = RectRecord{0, 0, cardWidth, cardHeight};
  // Ten cards in a row, as far apart as the screen allows (the window's frame taken off).
  const std::int32_t room = screenWidth - kScreenFrame - 2 * kMargin - cardWidth;
  handStep = std::clamp<std::int32_t>(room / 9, cardWidth / 3, cardWidth + 1);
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
    case DealGame::Skat: {
      // Three rows of ten cards and the Skat's row below them; the deck one page (a row) or four rows.
      const std::int32_t rows = 4 * (kLabelHeight + h + kSkatRowGap);
      small.h = std::max(2 * kMargin + 9 * handStep + w, DeckRight() + kMargin);
      small.v = kTopBand + h + 1 + 8 + kLabelHeight + rows;
      large.h = small.h;
      large.v = kTopBand + 4 * (h + kSkatRowGap) + 8 + kLabelHeight + rows;
      break;
    }
    case DealGame::Doppelkopf:
    case DealGame::Schafkopf: {
      const std::int32_t rows = PlacesPerSeat() / 2;
      small.h = std::max(4 * (2 * w + 2 + kFourSeatGap) + kMargin, DeckRight() + kMargin);
      small.v = HandsTop() + rows * (h + 1) + kMargin;
      large = small;
      large.v += 3000;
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
    area.top = kTopBand;
    area.bottom = kTopBand + 2 * (h + 1);
  } else if (largeLayout) {
    area.top = kTopBand;
    area.bottom = kTopBand + 4 * (h + kSkatRowGap);
  } else {
    area.top = kTopBand;
    area.bottom = area.top + h + 1;
  }
}

void ManualDealView::LayoutDeck() {
  const std::int32_t w = W(), h = H();
  std::fill(std::begin(deckRects), std::end(deckRects), RectRecord{});
  RectRecord area;
  GetDeckArea(area);
  const int perPage = cardCount / kDealPages;
  for (int i = 0; i < cardCount; ++i) {
    const int page = i / perPage, k = i % perPage;
    if (game == DealGame::Skat) {
      const std::int32_t row = largeLayout ? page : 0;
      deckRects[i] = CardAtPoint(kMargin + k * (w + 1), area.top + row * (h + kSkatRowGap), w, h);
    } else {
      const int perRow = perPage / 2;
      const std::int32_t step = game == DealGame::Schafkopf ? w + kSchafDeckStep : w + 1;
      const std::int32_t left = game == DealGame::Schafkopf ? kSchafDeckLeft : kMargin;
      deckRects[i] = CardAtPoint(left + (k % perRow) * step, area.top + (k / perRow) * (h + 1), w, h);
    }
  }
}

std::int32_t ManualDealView::HandsTop() const {
  RectRecord area;
  GetDeckArea(area);
  return area.bottom + 8 + kLabelHeight;
}

void ManualDealView::LayoutHands() {
  const std::int32_t w = W(), h = H();
  std::fill(std::begin(handRects), std::end(handRects), RectRecord{});
  const std::int32_t top = HandsTop();
  const int perSeat = PlacesPerSeat();
  for (int i = 0; i < cardCount; ++i) {
    if (game == DealGame::Skat) {
      // The Skat is the fourth row.
      const int row = i / 10, k = i % 10;
      handRects[i] = CardAtPoint(kMargin + k * handStep, top + row * (kLabelHeight + h + kSkatRowGap), w, h);
      continue;
    }
    // Two columns a seat: the first half downwards, the second half upwards beside it.
    const int seat = i / perSeat, k = i % perSeat, half = perSeat / 2;
    const std::int32_t left = seat * (2 * w + 2 + kFourSeatGap) + kMargin;
    handRects[i] = k < half ? CardAtPoint(left, top + k * (h + 1), w, h)
                            : CardAtPoint(left + w + 1, top + (perSeat - 1 - k) * (h + 1), w, h);
  }
}

PointRecord ManualDealView::SeatNamePoint(int seat) const {
  const std::int32_t w = W(), h = H(), top = HandsTop();
  if (game == DealGame::Skat) return PointRecord{top + seat * (kLabelHeight + h + kSkatRowGap) - kLabelHeight, kMargin};
  return PointRecord{top - kLabelHeight, seat * (2 * w + 2 + kFourSeatGap) + kMargin};
}

PointRecord ManualDealView::SkatLabelPoint() const { return SeatNamePoint(3); }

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
  // The replay deals from the stored deck.
  std::copy(editor.handPlaces, editor.handPlaces + kDeckPlaces, table.storedDeck);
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
