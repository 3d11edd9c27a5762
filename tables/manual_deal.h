// The manual deal editor (dialog 1611 "Manuelle Kartenverteilung"): the player lays the cards of the next
// game into the seats' hands by hand and chooses the first player; OK hands the deal to the table, which
// replays it. This is the editor's pane: the deck and hand places, their rectangles, where the dialog's
// controls stand, the moves, the hit test, the drawing and the hand-over. The dialog
// (tables/win32/manual_deal_dialog.cpp) paints it, feeds it the mouse and tells it of the activation.
#pragma once

#include <cstdint>

#include "frame/geometry.h"
#include "tables/pane_base.h"

class SkatTableController;
class FourPlayerTableController;
class TableController;
class SessionState;

enum class DealGame : std::uint8_t { Skat, Doppelkopf, Schafkopf };

constexpr int kDealEditorPlaces = 48;
constexpr int kFirstDeckPlace = 1;    // deck places 1..48
constexpr int kFirstHandPlace = 101;  // hand places 101..148
constexpr int kDealPages = 4;         // one page per suit

// The dialog's controls.
enum ManualDealControl : int {
  kDealFirstPlayerLabel = 100,
  kDealPageKaro = 200,  // 200..203 the pages
  kDealReset = 204,
  kDealOk = 205,
  kDealCancel = 206,
  kDealFirstPlayer = 207,
};
constexpr int kManualDealDialog = 1611;
constexpr int kDealTextList = 1503;
constexpr int kDealIncompleteItem = 23;

// The size of a card when the deck has no reduced pictures: the dialog still works, nothing is drawn.
constexpr std::int32_t kDealFallbackCardWidth = 76;
constexpr std::int32_t kDealFallbackCardHeight = 60;

class ManualDealView : public PaneBase {
 public:
  // Gives back the reduced card pictures the editor took (below).
  ~ManualDealView() override;

  // The editor in its dialog: the session's reduced card pictures are taken for it (its card-picture load
  // for the editor) and give the card size; without them the editor keeps the size of the generated
  // decks' reduced cards and draws nothing. Then the layout below.
  void InitDeal(TableController* table, SessionState* state, WindowHandle dialog, DealGame game,
                std::int16_t cardCount, std::int32_t screenHeight, std::int32_t screenWidth);
  // The layout alone, for a card size and a screen. cardCount: Skat 32; Doppelkopf 48 or 40; Schafkopf 32
  // or 24. Card codes are the game's own (Skat 1..32 in picture order, the four-player games in the
  // engines' order). The dialog must fit the screen: hand cards close up (overlap) where a row would be
  // wider.
  void InitDeal(DealGame game, std::int16_t cardCount, std::int32_t cardWidth, std::int32_t cardHeight,
                std::int32_t screenHeight, std::int32_t screenWidth = 4096);

  // With the card pictures: the shown deck places, the seats' names and their hands; without them nothing.
  void Paint(const RectRecord& rect) override;
  void DrawDeck();
  void DrawHands();
  // The application became active (or inactive) again while the editor is open: what another program
  // drew over the dialog is painted over again.
  void ActivateApp(bool active);

  void ClearDeck();
  // The full deck in the deck places, the hands empty.
  void FillDeck();
  // A deal into the hands: Skat and Doppelkopf with nines take the first cardCount bytes, Doppelkopf
  // without nines and Schafkopf the non-zero bytes of the 48 places in order. A deal that is not the whole
  // deck (before the first game) leaves the cards in the deck instead.
  void SetHands(const std::uint8_t (&cards)[kDealEditorPlaces]);
  bool IsDealComplete() const;

  // Client sizes of the dialog, small (one deck page) and large (the whole deck: Skat only).
  void GetDialogSizes(PointRecord& small, PointRecord& large) const;
  void GetDeckArea(RectRecord& area) const;
  void LayoutDeck();
  void LayoutHands();

  // from/to are place numbers; quick (a double click, from == to) sends a deck card to the first free hand
  // place and a hand card back to the first free deck place. False when nothing could move (a beep).
  bool MoveCard(int from, int to, bool quick);
  // The shown deck places first, then the hand places; 0 for none. With occupiedOnly a place must hold a
  // card (a hand place then answers only when occupied); without it a hand place must be empty.
  int HitTestPlace(std::int32_t v, std::int32_t h, bool occupiedOnly) const;
  // The places a page button shows (all of them in the large layout).
  bool IsDeckPlaceShown(int index) const;
  void SetPage(std::int16_t page) { deckPage = page < 0 || page >= kDealPages ? 0 : page; }

  // The card at a place number, and the rectangle it is drawn in; 0 and an empty rectangle for none.
  std::uint8_t CardAt(int place) const;
  RectRecord RectOf(int place) const;
  // The picture index of a card (the natural order 7, 8, 9, 10, Bube, Dame, König, As).
  std::int16_t PictureOf(std::uint8_t card) const;
  // Where the seat's name and the "Skat" label stand (the text's left and its top).
  PointRecord SeatNamePoint(int seat) const;
  PointRecord SkatLabelPoint() const;
  // The dialog's client size in its layout.
  PointRecord ClientSize() const;
  // Where a control of the dialog stands (client coordinates; a combo box without its list); an empty
  // rectangle for one that is hidden (the page buttons while the whole deck is shown). The pages and the
  // first player stand in a row above the deck. OK, Abbrechen and Reset stand at the right edge (30 pixels
  // in, 40 in the four-player editors), 35, 65 and 95 pixels below the top, when the Skat editor shows the
  // whole deck and in the four-player editors; in the Skat editor's paged view they follow the first player
  // in the row above the deck (beside the deck where that row is too short for them).
  RectRecord ControlRect(int control) const;
  std::int16_t PlacesPerSeat() const { return static_cast<std::int16_t>(cardCount / playerCount); }

  DealGame game = DealGame::Skat;
  std::uint8_t deckPlaces[kDealEditorPlaces] = {};
  std::uint8_t handPlaces[kDealEditorPlaces] = {};
  bool largeLayout = false;
  std::int16_t deckPage = 0;
  bool picturesLoaded = false;  // the reduced card pictures are there to draw with
  RectRecord cardRect{};
  RectRecord deckRects[kDealEditorPlaces] = {};
  RectRecord handRects[kDealEditorPlaces] = {};
  std::int16_t cardCount = 32;
  std::int16_t playerCount = 3;
  std::int32_t handStep = 0;    // Skat: from one hand card to the next
  std::int32_t skatWidth = 0;   // Skat: the dialog's width (10w + 20, or the screen's)

 private:
  std::int32_t W() const { return cardRect.right - cardRect.left; }
  std::int32_t H() const { return cardRect.bottom - cardRect.top; }
  std::int32_t HandsTop() const;
  // Skat: the left of the Skat's places, and the top of a row of the hands.
  std::int32_t SkatLeft() const;
  std::int32_t SkatRowTop(int row) const;
  std::int32_t DeckRight() const;
  std::int32_t ControlRowEnd() const;
  RectRecord ButtonRect(int index) const;
  void FullDeck(std::uint8_t (&cards)[kDealEditorPlaces]) const;
  void DrawPlace(int place);
  // The reduced pictures were taken from the session and are given back when the editor goes.
  bool picturesTaken_ = false;
};

// The deal the editor starts from: the last deal of the table as it was dealt (complete once a game was
// dealt, also while it is played: at the Skat table its stored deck, not the hands as they lie now).
void CurrentDealOf(const SkatTableController& table, std::uint8_t (&cards)[kDealEditorPlaces]);
void CurrentDealOf(const FourPlayerTableController& table, std::uint8_t (&cards)[kDealEditorPlaces]);
// The first player the editor offers: forehand of the last deal.
std::int16_t FirstPlayerOf(const SkatTableController& table);
std::int16_t FirstPlayerOf(const FourPlayerTableController& table);

// OK: the deal goes where the table's replay reads it, and the dealer becomes the seat before the first
// player (at the Skat table the first player also goes into the game record). False (nothing changed)
// while the deal is incomplete. The caller then replays the game.
bool HandOverDeal(const ManualDealView& editor, SkatTableController& table, std::int16_t firstPlayer);
bool HandOverDeal(const ManualDealView& editor, FourPlayerTableController& table, std::int16_t firstPlayer);
