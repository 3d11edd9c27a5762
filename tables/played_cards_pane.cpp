/*
 * Paints a grid of the deck and writes into each card's cell the number of the trick it fell in.
 * Paint draws the frame through DrawHeader, then walks seats and tricks, asking the virtual
 * GetTrickCard and GetTrickLeader for the data and DrawTrickNumber for the cell, so a game changes
 * its source, card order or grid by overriding those. Card 0 stands for no card throughout.
 * Without a controller only the empty grid is drawn.
 */
#include "tables/played_cards_pane.h"

#include "engine/engine_root.h"
#include "frame/drawing_text.h"
#include "frame/frame_values.h"
#include "frame/rooms.h"
#include "frame/strings.h"
#include "frame/game_document.h"
#include "games/skat/skat_game_record.h"
#include "games/skat/skat_recording_controller.h"
#include "games/skat/skat_table_controller.h"
#include "games/table_controller.h"

namespace {

constexpr int kRowHeight = 20;
constexpr int kRowLineOffset = 12;
constexpr int kRowBaseline = 28;
constexpr int kHeadingBaseline = 10;
// The first grid line. Headings start at 65 and numbers at 62 (59 in Doppelkopf), so both stay
// right of their column's line.
constexpr int kGridLeft = 55;
// The suit names left of the grid.
constexpr int kRowLabelLeft = 5;
constexpr int kRowLabelSize = 10;
// The shrinking in DrawRowLabels ends here; a name still too wide at this size is drawn all the
// same.
constexpr int kSmallestRowLabelSize = 7;
constexpr int kRowLabelRoom = kGridLeft - kRowLabelLeft - 2;
// Moves the second copy of a card right inside its 40 wide Doppelkopf cell, so that both numbers
// can be read.
constexpr int kSecondCopyShift = 17;
constexpr int kBold = 1;
// A bit that no seat style uses, so it can be added to each of them: seat 2 (5) leading a trick
// gives 7.
constexpr int kItalic = 2;
// The text style of each seat's numbers.
constexpr int kSeatStyles[4] = {0, 4, 5, 8};

// The rank headings: French deck, German deck, English interface.
struct Heading {
  const char* french;
  const char* german;
  const char* english;
};
constexpr Heading kBube{" B", " U", " J"};
constexpr Heading kDame{" D", " O", " Q"};
constexpr Heading kAs{"As", "As", "Ace"};
constexpr Heading kSeven{" 7", " 7", " 7"};
constexpr Heading kEight{" 8", " 8", " 8"};
constexpr Heading kNine{" 9", " 9", " 9"};
constexpr Heading kTen{"10", "10", "10"};
constexpr Heading kKoenig{" K", " K", " K"};
// The English interface labels the rows with the suit names of list 1501 items 11 to 14.
constexpr int kEnglishSuitList = 1501;
constexpr int kEnglishSuitFirstIndex = 11;

// The jack comes first because the Skat pane takes card & 7 as the column: the jack is the eighth
// card of its suit and gives 0, the seven gives 1.
const Heading kSkatTrumpColumns[8] = {kBube, kSeven, kEight, kNine, kDame, kKoenig, kTen, kAs};
const Heading kSkatNullColumns[8] = {kAs, kSeven, kEight, kNine, kTen, kBube, kDame, kKoenig};
const Heading kSchafColumns[8] = {kSeven, kEight, kNine, kBube, kDame, kKoenig, kTen, kAs};
const Heading kDokoColumns[6] = {kNine, kBube, kDame, kKoenig, kTen, kAs};

std::string HeadingText(const Heading& h) {
  if (EnglishInterface) return h.english;
  return AltSuitNamesFlag ? h.german : h.french;
}

// The cast is unchecked: the Skat pane may only be set up with a SkatTableController. Null stays
// null.
SkatTableController* SkatOf(TableController* controller) { return static_cast<SkatTableController*>(controller); }

// The game header of the document the Skat table records into; none for a table that records nothing.
const GameFileHeader* RecordedHeader(TableController* controller) {
  // The dynamic cast tells a recording table from a plain one and yields null for a null
  // controller too. The header returned lies inside the document and lives no longer than it.
  auto* recorder = dynamic_cast<SkatRecordingController*>(controller);
  return recorder != nullptr && recorder->document != nullptr ? &recorder->document->header : nullptr;
}

}  // namespace

std::int32_t PlayedCardsPane::GetColumnX(int column) { return 65 + GetColumnWidth() * (column - 1); }

void PlayedCardsPane::Setup(TableController* newController, WindowHandle dialog, SessionState* newSession) {
  Init(newController, newSession, dialog, nullptr);
  lastPaintWasNull = 0;
  // Asked for after Init, since GetTrickSource reads the controller member and not the parameter.
  // The call is virtual, so each game stores its own source.
  document = GetTrickSource();
}

const void* PlayedCardsPane::GetTrickSource() { return controller != nullptr ? controller->MainEngine() : nullptr; }

std::int16_t PlayedCardsPane::GetTrickCard(int trick, int seat) {
  EngineRoot* engine = controller != nullptr ? controller->MainEngine() : nullptr;
  // Out-of-range tricks and seats read as "no card", so callers may loop without checking what the
  // engine holds.
  if (engine == nullptr || trick < 0 || trick >= kMaxTricks || seat < 0 || seat >= kMaxSeats) return 0;
  return engine->image.play.tricks[trick].cards[seat];
}

std::int16_t PlayedCardsPane::GetTrickLeader(int trick) {
  EngineRoot* engine = controller != nullptr ? controller->MainEngine() : nullptr;
  if (engine == nullptr || trick < 0 || trick >= kMaxTricks) return -1;
  const TrickRecord& record = engine->image.play.tricks[trick];
  // The leader counts only once some card lies in the trick; otherwise the leader field of an
  // empty record would be taken for a seat.
  for (std::int16_t card : record.cards)
    if (card != 0) return record.leader;
  return -1;
}

bool PlayedCardsPane::TrickDataShown() { return controller != nullptr && controller->CardPlayStarted(); }

std::string PlayedCardsPane::Heading(int column) { return {}; }

// Cards count from 1, eight to a suit. Card 12 gives suit 1 and column 3, so its number goes to
// left + 152, top + 48.
void PlayedCardsPane::DrawTrickNumber(std::int16_t card, int number, const RectRecord& origin) {
  if (card < 1) return;
  const int suit = (card - 1) / 8;
  Toolbox().DrawTextAtPen(NumberToText(number), origin.left + 62 + 30 * ((card - 1) & 7),
                          origin.top + kRowBaseline + kRowHeight * suit);
}

void PlayedCardsPane::DrawRowLabels(const RectRecord& origin) {
  SetTextFont(kArialFont);
  SetTextSize(kRowLabelSize);
  PaneToolbox& toolbox = Toolbox();
  // Each row is measured from size 10 downwards until the name fits the 48 units left of the grid.
  for (int row = 0; row < 4; ++row) {
    const std::int32_t y = origin.top + kRowLineOffset + kRowHeight * row;
    toolbox.DrawLine(origin.left, y, origin.right - 1, y);
    std::string name;
    if (EnglishInterface)
      name = LoadListString(kEnglishSuitList, kEnglishSuitFirstIndex + row);
    else
      GetSuitName(row, name);
    // A longer name ("Diamonds") is drawn smaller, so that it stays left of the grid.
    int size = kRowLabelSize;
    while (size > kSmallestRowLabelSize && toolbox.MeasureText(name) > kRowLabelRoom) SetTextSize(--size);
    toolbox.DrawTextAtPen(name, origin.left + kRowLabelLeft, origin.top + kRowBaseline + kRowHeight * row);
    // Back to full size, or the next row and the column headings would inherit the smaller one.
    if (size != kRowLabelSize) SetTextSize(kRowLabelSize);
  }
}

void PlayedCardsPane::DrawHeader(const RectRecord& origin) {
  // Has to come first: it sets the font and size that the headings below are drawn with.
  DrawRowLabels(origin);
  PaneToolbox& toolbox = Toolbox();
  const int columns = ColumnCount();
  for (int k = 1; k <= columns; ++k)
    toolbox.DrawTextAtPen(Heading(k), origin.left + GetColumnX(k), origin.top + kHeadingBaseline);
  for (int i = 0; i < columns; ++i) {
    const std::int32_t x = origin.left + kGridLeft + GetColumnWidth() * i;
    toolbox.DrawLine(x, origin.top, x, origin.bottom - 1);
  }
}

void PlayedCardsPane::Paint(const RectRecord& rect) {
  const bool shown = TrickDataShown();
  // Only a grid without data is erased; during play the numbers are drawn over what is already
  // there.
  if (!shown) Toolbox().FillRectWhite(rect);
  DrawHeader(rect);
  if (shown) {
    for (int s = 0; s < SeatCount(); ++s) {
      for (int t = 0; t < TrickCount(); ++t) {
        SetTextStyle(kSeatStyles[s] | (GetTrickLeader(t) == s ? kItalic : 0));
        DrawTrickNumber(GetTrickCard(t, s), t + 1, rect);
      }
    }
  }
  // Plain style again, so that the last seat's style does not carry over into later text, such as
  // the headings of the next paint.
  SetTextStyle(0);
}

// ---- Skat: the tricks as the saved-game document recorded them (the main engine's trick history for a
// table that records nothing), in the order of the Skat record.

const void* SkatPlayedCardsPane::GetTrickSource() {
  if (const GameFileHeader* header = RecordedHeader(controller)) return header;
  return PlayedCardsPane::GetTrickSource();
}

std::int16_t SkatPlayedCardsPane::GetTrickCard(int trick, int seat) {
  if (seat > 2 || trick < 0 || trick >= kMaxTricks) return 0;
  if (const GameFileHeader* header = RecordedHeader(controller)) return header->trickCards[trick][seat];
  const std::int16_t card = PlayedCardsPane::GetTrickCard(trick, seat);
  // The engine numbers its cards differently, so they are converted to the Skat order that
  // DrawTrickNumber expects. Zero is kept out of the conversion because it marks an empty place.
  return card != 0 ? SkatTableController::FromEngineOrder(static_cast<std::uint8_t>(card)) : 0;
}

// The leader of a trick is the winner of the one before; the first trick has none.
std::int16_t SkatPlayedCardsPane::GetTrickLeader(int trick) {
  if (trick < 0 || trick >= kMaxTricks) return -1;
  if (const GameFileHeader* header = RecordedHeader(controller)) return trick == 0 ? -1 : header->trickWinners[trick];
  EngineRoot* engine = controller != nullptr ? controller->MainEngine() : nullptr;
  if (engine == nullptr || trick < 1) return -1;
  const TrickRecord& before = engine->image.play.tricks[trick - 1];
  // A winner is reported only when the trick before holds a card; -1 matches no seat, so nothing
  // turns italic.
  return before.cards[0] != 0 || before.cards[1] != 0 || before.cards[2] != 0 ? before.winner : -1;
}

// The recorded cards are in engine order and get converted, while the controller's own pair is
// returned as it stands.
std::int16_t SkatPlayedCardsPane::GetSkatCard(int place) {
  if (controller == nullptr || place < 0 || place > 1) return 0;
  if (const GameFileHeader* header = RecordedHeader(controller))
    return SkatTableController::FromEngineOrder(header->putAwayCards[place]);
  return SkatOf(controller)->putAwayCards[place];
}

bool SkatPlayedCardsPane::TrickDataShown() { return controller != nullptr && SkatOf(controller)->gameUnderWay != 0; }

bool SkatPlayedCardsPane::NullLayout() {
  const SkatTableController* skat = SkatOf(controller);
  return skat != nullptr && skat->gameUnderWay != 0 && skat->record != nullptr &&
         skat->record->gameClass == kSkatClassNull;
}

std::string SkatPlayedCardsPane::Heading(int column) {
  if (column < 1 || column > 8) return {};
  return HeadingText(NullLayout() ? kSkatNullColumns[column - 1] : kSkatTrumpColumns[column - 1]);
}

void SkatPlayedCardsPane::DrawTrickNumber(std::int16_t card, int number, const RectRecord& origin) {
  if (card < 1) return;
  // Null ranks the cards differently, so only the column comes from the display order; the suit
  // below still uses the original number. In a trump game card 8 goes to column 0 and card 1 to
  // column 1, both in row 0.
  const std::int16_t c = NullLayout() ? SkatCardToDisplayOrder(static_cast<std::uint8_t>(card)) : card;
  const int suit = (card - 1) / 8;
  Toolbox().DrawTextAtPen(NumberToText(number), origin.left + 62 + 30 * (c & 7),
                          origin.top + kRowBaseline + kRowHeight * suit);
}

void SkatPlayedCardsPane::Paint(const RectRecord& rect) {
  const bool nullLayout = NullLayout();
  const bool shown = TrickDataShown();
  // The Null grid has other columns: the old one is erased once when the layout changes.
  if (shown && nullLayout && lastPaintWasNull == 0) Toolbox().FillRectWhite(rect);
  // Remembered only while a game is shown. Further paints of the same Null game find 1 here and do
  // not erase again.
  if (shown) lastPaintWasNull = nullLayout ? 1 : 0;
  if (!shown) Toolbox().FillRectWhite(rect);
  DrawHeader(rect);
  if (shown) {
    const SkatTableController* skat = SkatOf(controller);
    // Only when seat 0 is the declarer are the two put-away cards entered, as a bold 0, since they
    // belong to no trick.
    if (skat->record != nullptr && skat->record->declarer == 0) {
      SetTextStyle(kBold);
      for (int place = 0; place < 2; ++place) {
        const std::int16_t card = GetSkatCard(place);
        if (card != 0) DrawTrickNumber(card, 0, rect);
      }
    }
    for (int s = 0; s < SeatCount(); ++s) {
      for (int t = 0; t < TrickCount(); ++t) {
        SetTextStyle(kSeatStyles[s] | (GetTrickLeader(t) == s ? kItalic : 0));
        DrawTrickNumber(GetTrickCard(t, s), t + 1, rect);
      }
    }
  }
  SetTextStyle(0);
}

// ---- Schafkopf: the engine's trick history and order.

std::string SchafPlayedCardsPane::Heading(int column) {
  return column >= 1 && column <= 8 ? HeadingText(kSchafColumns[column - 1]) : std::string();
}

// Goes past the Skat version it inherits, because Schafkopf cards stay in engine order, where the
// seven is column 0.
void SchafPlayedCardsPane::DrawTrickNumber(std::int16_t card, int number, const RectRecord& origin) {
  PlayedCardsPane::DrawTrickNumber(card, number, origin);
}

void SchafPlayedCardsPane::Paint(const RectRecord& rect) {
  PaneToolbox& toolbox = Toolbox();
  const WindowHandle kept = toolbox.GetDrawingPort();
  // The grid is drawn into the pane's own window, and the caller's port is put back afterwards.
  // The base Paint is called directly, which skips the Null and put-away steps of the Skat
  // version.
  toolbox.SetDrawingPort(window);
  PlayedCardsPane::Paint(rect);
  toolbox.SetDrawingPort(kept);
}

// ---- Doppelkopf: six ranks, every card twice.

std::int32_t DokoPlayedCardsPane::GetColumnX(int column) { return 65 + 40 * (column - 1); }

std::string DokoPlayedCardsPane::Heading(int column) {
  return column >= 1 && column <= 6 ? HeadingText(kDokoColumns[column - 1]) : std::string();
}

void DokoPlayedCardsPane::DrawTrickNumber(std::int16_t card, int number, const RectRecord& origin) {
  if (card < 1) return;
  const int suit = (card - 1) / 8;
  // The nine is the third card of its suit and takes column 0, the ace, the eighth, column 5. Card
  // 11 gives suit 1, column 0 and x = left + 59; its second copy lands at left + 76.
  const int column = (card - 3) & 7;
  std::int32_t x = origin.left + 59 + 40 * column;
  // Keeps a card number above 32 from indexing past the four suits of usedCells.
  if (column < 8 && suit < 4) {
    if (usedCells[column][suit]) x += kSecondCopyShift;
    usedCells[column][suit] = true;
  }
  Toolbox().DrawTextAtPen(NumberToText(number), x, origin.top + kRowBaseline + kRowHeight * suit);
}

void DokoPlayedCardsPane::Paint(const RectRecord& rect) {
  // Cleared for every paint; with marks left from the last one, even the first copy of a card
  // would be shifted. Paint goes seat by seat, so the left number belongs to the lower seat, not
  // necessarily to the earlier trick.
  for (auto& column : usedCells)
    for (bool& cell : column) cell = false;
  PaneToolbox& toolbox = Toolbox();
  const WindowHandle kept = toolbox.GetDrawingPort();
  toolbox.SetDrawingPort(window);
  PlayedCardsPane::Paint(rect);
  toolbox.SetDrawingPort(kept);
}
