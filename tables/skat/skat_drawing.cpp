// How the Skat table places its cards and controls per screen class and paints itself: the human's
// hand, the computer seats' hands, the Skat places, the trick, the game line, the status line and the
// information box. The result panel of a finished game is in skat_game_end.cpp.
#include <cstdio>

#include "frame/drawing_ports.h"
#include "frame/drawing_text.h"
#include "frame/frame_values.h"
#include "frame/game_settings.h"
#include "frame/rooms.h"
#include "frame/session_state.h"
#include "frame/strings.h"
#include "frame/ticks.h"
#include "games/skat/skat_score_list.h"
#include "games/skat/skat_table_controller.h"
#include "players/skat/skat_engine.h"
#include "tables/panel_controls.h"
#include "tables/skat/skat_layout.h"
#include "tables/skat/skat_table_view.h"
#include "tables/skat/skat_texts.h"
#include "tables/table_frame_link.h"
#include "world/pub_world.h"

namespace {

// Each small and large pair is chosen by LayoutScene, which takes the large one from screen class
// 2 on.
constexpr int kResultPanelSmall = 1504;
constexpr int kResultPanelLarge = 3054;
constexpr int kScorePictureSmall = 3007;
constexpr int kScorePictureLarge = 3053;
constexpr int kScorePadPicture = 3210;
constexpr int kBeerMatPicture = 3211;
constexpr int kHintText = 19;  // "Was spielen Sie?"
// The first of three texts in a row; DrawStatusPicture adds 0, 1 or 2 to it.
constexpr int kPositionTexts = 74;  // "Ich bin in Vorderhand.", "... Mittelhand.", "... Hinterhand."
constexpr int kGameKindText = 34;   // "Spielart"
constexpr int kTrumpsText = 189;   // "Trümpfe: "
constexpr int kCapitalText = 158;  // "Kapital:"
constexpr int kOwnStakeText = 38;  // "mein Einsatz:"

CardSize SizeOf(const RectRecord& r) { return {Width(r), Height(r)}; }

}  // namespace

// ---- Layout.

SkatLayoutFacts SkatTableView::LayoutFacts() {
  // Collects in one record what the layout functions need, so they can work without the view.
  // Without a session the card sizes and the options keep their defaults. compactLayout must be
  // settled before the call.
  SkatLayoutFacts f;
  f.screenClass = ScreenClass();
  f.tableState = tableState;
  f.compactLayout = compactLayout != 0;
  f.raisedLayout = AreaFacts().raisedLayout;
  GetTableRect(f.table);
  if (backgroundPicture != nullptr) f.background = Toolbox().PictureBounds(backgroundPicture);
  if (session != nullptr) {
    f.fullSizeOwnCards = session->fullSizeOwnCards != 0;
    f.storyTable = session->playMode >= 2;
    f.sortLeft = session->sortLeft != 0;
    RectRecord size;
    session->CardSizeA(size);
    f.smallCard = SizeOf(size);
    session->CardSizeB(size);
    f.handCard = SizeOf(size);
    session->CardSizeC(size);
    f.tableCard = SizeOf(size);
    // The full card size is asked for when the option is on; otherwise fullCard keeps its default.
    if (f.fullSizeOwnCards) {
      session->CardSizeD(size);
      f.fullCard = SizeOf(size);
    }
  }
  return f;
}

double SkatTableView::GetScale() { return SkatLayoutScale(ScreenClass()); }

std::int16_t SkatTableView::GetInfoBoxWidth() { return SkatInfoBoxWidth(ScreenClass()); }

std::int32_t SkatTableView::GetHandCardStep(std::int32_t cardWidth) {
  return HandCardStep(LayoutFacts(), cardWidth);
}

void SkatTableView::GetPlayArea(RectRecord& rect) {
  // Only the small card's size is filled in, and the client rectangle is passed beside it; the
  // other facts stay at their defaults, so the play area does not follow the table state or the
  // compact layout.
  SkatLayoutFacts f;
  f.smallCard = {};
  if (session != nullptr) {
    RectRecord size;
    session->CardSizeA(size);
    f.smallCard = SizeOf(size);
  }
  rect = SkatPlayArea(f, Toolbox().ClientRect(window));
}

void SkatTableView::LayoutOwnHandFull(const RectRecord&) {
  // Places the hand anew for full-size cards and does nothing without that option. The visible
  // parts start uncut; DrawOwnHand trims them to the cards really held.
  if (session == nullptr || session->fullSizeOwnCards == 0) return;
  const std::array<RectRecord, 10> hand = OwnHandPlaces(LayoutFacts());
  for (int i = 0; i < kOwnHandPlaces; ++i) {
    placeRects[static_cast<std::size_t>(i)] = hand[static_cast<std::size_t>(i)];
    visibleRects[static_cast<std::size_t>(i)] = hand[static_cast<std::size_t>(i)];
  }
}

void SkatTableView::LayoutComputerHands() { computerHandRects = ComputerHandPlaces(LayoutFacts()); }

void SkatTableView::Layout(bool flag) {
  // Settled before LayoutFacts is called below, which copies it into the facts that all the later
  // places are worked out from.
  compactLayout = 0;
  bool twoD = false;
  if (session != nullptr && session->biggerTableCards != 0 && GlobalRoomManager != nullptr &&
      GlobalRoomManager->IsCurrentRoomFlatTable(twoD))
    compactLayout = 1;
  const SkatLayoutFacts f = LayoutFacts();
  const std::array<RectRecord, 10> hand = OwnHandPlaces(f);
  for (int i = 0; i < kOwnHandPlaces; ++i) {
    placeRects[static_cast<std::size_t>(i)] = hand[static_cast<std::size_t>(i)];
    visibleRects[static_cast<std::size_t>(i)] = hand[static_cast<std::size_t>(i)];
  }
  // placeRects holds more than the hand: the two Skat places and the bid texts of the computer
  // seats have their own indexes in it.
  const std::array<RectRecord, 2> skat = SkatPlaces(f);
  placeRects[kSkatPlaceFirst] = skat[0];
  placeRects[kSkatPlaceFirst + 1] = skat[1];
  RectRecord area;
  // The area numbers follow positions at the table and not seats: offset 1 belongs to seat 1, but
  // offset 3 to seat 2. DrawInfoBox has the same 1 and 3 in infoBoxKind.
  GetAreaRect(kBidTextStyle + 1, area);
  placeRects[kBidTextPlaceSeat1] = area;
  GetAreaRect(kBidTextStyle + 3, area);
  placeRects[kBidTextPlaceSeat2] = area;
  trickRects = TrickPlaces(f);

  SkatControlFacts controlFacts;
  controlFacts.layout = f;
  // The panel is sized to the table (one pixel taller) once it is open; it may not be yet.
  controlFacts.client = {f.table.left, f.table.top, f.table.right, f.table.bottom + 1};
  // Without a loaded picture the result panel's rectangle keeps its default, so LayoutScene should
  // have run for its real size to count.
  if (resultPanelPicture != nullptr) controlFacts.resultPanel = Toolbox().PictureBounds(resultPanelPicture);
  RectRecord status;
  GetStatusRect(status);
  controlFacts.statusHeight = Height(status);
  controlFacts.reduceByTaskbar = session != nullptr && session->reduceByTaskbar != 0;
  PanelControls& controls = Controls();
  for (const auto& [id, rect] : SkatControlPlaces(controlFacts)) controls.PlaceItem(window, id, rect);

  if (flag) {
    // A scale of exactly 1.0 counts as not large; the limit of 1.01 leaves room for rounding.
    largeScale = GetScale() >= 1.01 ? 1 : 0;
    if (session != nullptr && session->sceneBackground == 0)
      for (int id = 1; id <= kSkatBegin; ++id)
        if (id != 13 && id != kSkatContinue)
          itemRects[static_cast<std::size_t>(id)] = controls.ItemRect(window, id);
  }
  LayoutComputerHands();
}

void SkatTableView::GetAreaRect(int area, RectRecord& rect) {
  TableViewBase::GetAreaRect(area, rect);
  const SceneAreaFacts facts = AreaFacts();
  const bool compact = compactLayout != 0;
  // These shifts are added to what the base class has just worked out, and they apply to the
  // compact as well as the raised layout.
  if (compact || facts.raisedLayout) {
    if (area == 1) rect = Moved(rect, -40, -50);
    if (area == 3) rect = Moved(rect, 95, 0);
    if (area == 8) {
      // The Skat pad in the middle of the table.
      RectRecord background =
          backgroundPicture != nullptr ? Toolbox().PictureBounds(backgroundPicture) : RectRecord{};
      // With a background 640 wide and 480 high, left is (640 - 35) / 2 = 302 and top is 240, so
      // the pad runs from 302 to 337 and from 240 to 265. Without a picture the width and height
      // are those of an empty rectangle.
      const std::int32_t left = (Width(background) - 35) / 2;
      const std::int32_t top = Height(background) / 2;
      rect = {left, top, left + 35, top + 25};
    }
  }
  if (!facts.raisedLayout) return;
  const bool large = facts.screenClass >= 2;
  // The second shift depends on the compact layout: 0 without it, -55 with it on a large screen
  // and -25 on a smaller one. Areas 33 and 37 get 70 as the first shift in each case.
  if (area == 33 || area == 37) rect = Moved(rect, 70, !compact ? 0 : large ? -55 : -25);
  if (area == 35 || area == 39)
    rect = Moved(rect, !compact ? -70 : large ? -95 : -70, !compact ? 0 : large ? -55 : -25);
}

void SkatTableView::LayoutScene() {
  TableViewBase::LayoutScene();
  // The screen class may have changed since the last call, so the old pictures are given back
  // before their pointers are overwritten.
  Release(resultPanelPicture);
  Release(scorePicture);
  const bool large = ScreenClass() >= 2;
  PaneToolbox& toolbox = Toolbox();
  resultPanelPicture = toolbox.LoadPicture(large ? kResultPanelLarge : kResultPanelSmall);
  scorePicture = toolbox.LoadPicture(large ? kScorePictureLarge : kScorePictureSmall);
}

void SkatTableView::GetSkatPadRect(RectRecord& rect) {
  // itemRects may still be empty when Layout has not filled it, so a height of 24 stands in for
  // the button's.
  rect = SkatPadRect(LayoutFacts(), Height(itemRects[kSkatPush]) > 0 ? Height(itemRects[kSkatPush]) : 24);
}

void SkatTableView::GetTrickPlaceRect(RectRecord& rect, std::int16_t seat) {
  // trickRects keeps seat 1, seat 0, seat 2.
  static const int kIndex[3] = {1, 0, 2};
  // Seat 0 reads trickRects[1] and seat 1 reads trickRects[0]. A number outside 0 to 2 gives an
  // empty rectangle instead of reading past the array.
  rect = seat >= 0 && seat < 3 ? trickRects[static_cast<std::size_t>(kIndex[seat])] : RectRecord{};
}

// ---- Cards.

void SkatTableView::DrawCard(std::int16_t code, const RectRecord& rect) {
  PaneToolbox& toolbox = Toolbox();
  // The shape of the rectangle decides, not a flag: 60 by 84 is not large, because 84 is not above
  // 60 + 24, while 60 by 85 is.
  const bool large = Height(rect) > Width(rect) + 24;
  const bool sortLeft = session != nullptr && session->sortLeft != 0;
  if (large) {
    // Looks for the visible part that belongs to this card by the edge that is not cut. With
    // sortLeft the cards are cut on the left, so the right edges are compared; otherwise the left
    // edges are. A card without a match is drawn unclipped.
    for (const RectRecord& visible : visibleRects)
      if ((sortLeft ? visible.right == rect.right : visible.left == rect.left) && Width(visible) > 0) {
        toolbox.ClipToRect(visible);
        break;
      }
  }
  PaneBase::DrawCard(code, rect);
  RectRecord playArea;
  GetPlayArea(playArea);
  // The selected card may also lie in the trick. Unless the declaration is being chosen, it is
  // framed only below the play area, that is in the hand.
  if (code > 0 && code == selection && (rect.top >= playArea.bottom || tableState == kStateAfterBidding)) {
    // A 3-pixel frame in the inverting mix that leaves the card's face as it is.
    for (std::int32_t inset = 0; inset < 3; ++inset)
      toolbox.InvertFrame({rect.left + inset, rect.top + inset, rect.right - inset, rect.bottom - inset});
  }
  // An empty slot in pushedCards holds 0, so without the test for code > 0 empty places would
  // count as laid away.
  const bool laidAway = code > 0 && (code == pushedCards[0] || code == pushedCards[1]);
  if (tableState == kStateAfterBidding && laidAway && controller != nullptr && !controller->IsHandGame()) {
    SetTextFont(kArialFont);
    SetTextSize(10);
    // 29 is taken as the width of the label: on a card 71 wide it starts (71 - 29) / 2 = 21 pixels
    // in. The white ground behind it uses the measured width.
    const std::int32_t x = rect.left + (Width(rect) - 29) / 2;
    const std::int32_t y = rect.top + 25;
    toolbox.FillRectWhite({x - 1, y - 10, x + toolbox.MeasureText(skatLabel) + 1, y + 2});
    toolbox.DrawTextAtPen(skatLabel, x, y);
    SetPenSize(2, 2);
    toolbox.DrawLine(rect.left, rect.top, rect.right - 2, rect.bottom - 2);
    toolbox.DrawLine(rect.right - 2, rect.top + 2, rect.left, rect.bottom - 2);
    // The pen goes back to one pixel, or later lines would come out as thick as the cross.
    SetPenSize(1, 1);
  }
  if (large) {
    RectRecord table;
    GetTableRect(table);
    // Without opening the clip again, everything drawn afterwards would be cut to this card's
    // visible part.
    toolbox.ClipToRect(toolbox.ClientRect(window));
  }
}

RectRecord SkatTableView::VisibleHandPlace(int place) {
  const auto p = static_cast<std::size_t>(place);
  // Gives the visible part as if all ten places were filled. DrawOwnHand works out its own parts,
  // which also allow for cards already played.
  RectRecord visible = placeRects[p];
  if (session == nullptr || session->fullSizeOwnCards == 0) return visible;
  // Each card is cut at the edge of the one drawn over it: from the right with sortLeft, else the left.
  const bool sortLeft = session->sortLeft != 0;
  // The card on top is place 0 with sortLeft and the last place otherwise. It is covered by none,
  // so it is returned whole.
  const bool top = sortLeft ? place == 0 : place == kOwnHandPlaces - 1;
  if (top) return visible;
  const std::int32_t step = GetHandCardStep(0) + 1;
  if (sortLeft) {
    visible.left = std::max(visible.left, placeRects[p].right - step);
  } else {
    // For a card from 100 to 171 and a step of 30 plus 1, the right edge becomes min(171, 131) =
    // 131. The min keeps a wide step from reaching beyond the card itself.
    visible.right = std::min(visible.right, placeRects[p].left + step);
  }
  return visible;
}

void SkatTableView::DrawOwnHand(const SeatCards& cards) {
  // Set for the length of this method and reset at its end, so that cards drawn elsewhere are not
  // taken for hand cards of full size.
  largeCards = session != nullptr && session->fullSizeOwnCards != 0 ? 1 : 0;
  const bool sortLeft = session != nullptr && session->sortLeft != 0;
  const bool full = largeCards != 0;
  PaneToolbox& toolbox = Toolbox();
  auto shown = [&](std::size_t place) {
    std::int16_t card = cards[place];
    // Before the first deal the places are empty (the deck's empty place).
    if (card == kCardBack) card = 0;
    // The selected card already lies in the trick while continueArmed is set, so its place in the
    // hand counts as empty although the deck still lists it.
    if (tableState == kStateCardPlay && continueArmed != 0 && card == selection) card = 0;
    return card;
  };
  // A card played from overlapping cards uncovers its neighbour, which is drawn whole again: each card is
  // cut only at the nearest card lying over it, and empty places are erased before any card is drawn.
  const std::int32_t step = GetHandCardStep(0) + 1;
  // The direction in which the covering cards lie: lower places with sortLeft, higher places
  // without it.
  const int over = sortLeft ? -1 : 1;
  for (int p = 0; p < kOwnHandPlaces; ++p) {
    const auto place = static_cast<std::size_t>(p);
    RectRecord visible = placeRects[place];
    // k counts the steps to the nearest card that is really there. With a step of 31, place 4 is
    // cut to 31 pixels when place 5 is filled, and to 62 when 5 is empty and 6 is filled. If no
    // card follows, or the cards are not full size, it stays whole.
    for (int q = p + over, k = 1; full && q >= 0 && q < kOwnHandPlaces; q += over, ++k) {
      if (shown(static_cast<std::size_t>(q)) == 0) continue;
      if (sortLeft) {
        visible.left = std::max(visible.left, placeRects[place].right - k * step);
      } else {
        visible.right = std::min(visible.right, placeRects[place].left + k * step);
      }
      break;
    }
    visibleRects[place] = visible;
    if (full && shown(place) == 0) toolbox.FillRectWhite(visible);
  }
  // Drawn from the bottom card to the top one: places 9 down to 0 with sortLeft, 0 up to 9
  // otherwise. This must agree with the side on which the visible parts were cut.
  for (int k = 0; k < kOwnHandPlaces; ++k) {
    const auto place = static_cast<std::size_t>(sortLeft ? kOwnHandPlaces - 1 - k : k);
    const std::int16_t card = shown(place);
    // Empty full-size places were painted white in the loop above. In the smaller size DrawCard
    // gets the 0 and draws the empty place itself.
    if (card == 0 && full) continue;
    DrawCard(card, placeRects[place]);
  }
  largeCards = 0;
}

bool SkatTableView::IsSeatHandOpen(std::int16_t seat) {
  SkatTableController* table = Skat();
  if (table != nullptr && table->record != nullptr && tableState == kStateCardPlay) {
    const bool open =
        (table->declarationWord & (kDeclareOuvert | kDeclareNullOuvert | kDeclareNullOuvertHand)) != 0;
    // In an open game the declarer's hand alone is open, and the open cards window is not asked.
    // In other games that window decides.
    if (open && table->record->declarer != 0 && table->record->gameClass != kSkatClassRamsch)
      return seat == table->record->declarer;
  }
  return FrameLink().IsOpenCardsWindowShown(seat);
}

void SkatTableView::DrawSeatHand(std::int16_t seat) {
  // The hands are drawn on the table in the raised layout, and for seats 1 and 2; seat 0 has
  // DrawOwnHand.
  if (!AreaFacts().raisedLayout || controller == nullptr || (seat != 1 && seat != 2)) return;
  SeatCards held{};
  controller->GetSeatCards(held, seat);
  SkatTableController* table = Skat();
  // The deck keeps a computer seat's cards as dealt: the engine's hand tells which are still held.
  auto stillHeld = [table, seat](std::uint8_t card) {
    // Until the game is under way the engine's hand is not consulted, and each card of the deck
    // counts as held.
    if (table == nullptr || table->engine == nullptr || table->gameUnderWay == 0) return true;
    // The deck and the engine number the cards differently, so the code is converted before the
    // two are compared.
    const std::uint8_t engineCard = SkatTableController::ToEngineOrder(SkatCardFromDisplayOrder(card));
    for (std::uint8_t c : table->engine->image.seats[seat].hand)
      if (c == engineCard) return true;
    return false;
  };
  std::int16_t cards[10] = {};
  int count = 0;
  for (int p = 0; p < 10; ++p) {
    // An arranged row marks its empty places with 0 or with the back (33): neither is a card.
    const std::uint8_t card = held[static_cast<std::size_t>(p)];
    // Held cards are moved up to the front of the row, so the places in use are 0 to count - 1 and
    // the gaps lie together at the end.
    if (card >= 1 && card <= 32 && stillHeld(card)) cards[count++] = card;
  }
  // computerHandRects holds the ten places of seat 1 followed by the ten of seat 2.
  const std::size_t first = seat == 1 ? 0 : 10;
  PaneToolbox& toolbox = Toolbox();
  // One place is restored per call, the one just behind the last card: with seven cards left it is
  // index 7. Places further back were restored when the earlier cards went.
  if (count < 10 && backgroundPicture2 != nullptr) {
    // The place of a card played since is covered by the table again.
    toolbox.ClipToRect(computerHandRects[first + static_cast<std::size_t>(count)]);
    toolbox.DrawPicture(tableState == kStateBeforeDeal ? backgroundPicture : backgroundPicture2, 0, 0);
    toolbox.ClipToRect(toolbox.ClientRect(window));
  }
  smallCards = 1;
  const bool open = IsSeatHandOpen(seat);
  // Drawn from the last place to the first, so that where places overlap the lower one lies on
  // top.
  for (int i = 9; i >= 0; --i) {
    const RectRecord& place = computerHandRects[first + static_cast<std::size_t>(i)];
    if (i >= count) {
      // Before the deal there are no cards yet, and the missing ones are drawn as backs to fill
      // the row.
      if (tableState == kStateBeforeDeal) DrawCard(kCardBack, place);
      continue;
    }
    DrawCard(open ? cards[i] : kCardBack, place);
  }
  smallCards = 0;
}

void SkatTableView::DrawComputerHands() {
  // The information box comes last because the hands have just been painted over it.
  OnOwnPort([this](PaneToolbox&) {
    DrawSeatHand(1);
    DrawSeatHand(2);
    DrawInfoBoxOverHands();
  });
}

void SkatTableView::DrawInfoBoxOverHands() {
  // A seat's information box lies over the computer seats' hands, as the whole table paints them.
  if (infoBoxShown == 0) return;
  RectRecord box;
  DrawInfoBox(box);
}

void SkatTableView::DrawTableScene(std::int16_t flag) {
  SkatTableController* table = Skat();
  if (backgroundPicture == nullptr) return;
  // The four values stay -1 when there is no controller to fill them in.
  std::int16_t poses[4] = {-1, -1, -1, -1};
  if (table != nullptr) table->GetCardsLeft(poses);
  const RectRecord background = Toolbox().PictureBounds(backgroundPicture);
  DrawScene(background, flag, tableState, poses);
}

void SkatTableView::DrawBodyGauge() {
  // In the other states the gauge is left out, and at the end of a game also on screen class 1.
  if (tableState == kStateBeforeDeal || tableState == kStateCardPlay ||
      (tableState == kStateGameEnd && ScreenClass() != 1))
    TableViewBase::DrawBodyGauge();
}

// ---- The status line, the game line and the information box.

void SkatTableView::DrawStatusPicture() {
  TableViewBase::DrawStatusPicture();
  SkatTableController* table = Skat();
  // The play time goes back into its frame at once: the timer draws it only when a new second has come,
  // and not at all while the table pauses between the bids.
  if (table != nullptr && timePicture != nullptr) DrawElapsedTime(table->playTime, timeRect);
  if (table == nullptr || session == nullptr) return;
  PaneToolbox& toolbox = Toolbox();
  RectRecord status;
  GetStatusRect(status);
  if (Width(status) <= 0) return;
  // The font has to be set before MeasureText, whose widths place both texts of the line.
  SetStatusFont();
  const std::int32_t base = status.bottom - GetStatusTextGap() - 4;
  // -1 tells GameCountText that no number of games is fixed. In a league or cup the games per
  // pairing replace a limit set by the mode above.
  std::int32_t n = -1;
  if (session->gameEndMode == 8) n = session->endAfterGames;
  if (session->sessionMode == kLeague || session->sessionMode == kCup) n = session->gamesPerPairing;
  const std::string count = GameCountText(table->gamesDealt, n);
  // The count ends 5 pixels before the information box: with the status line ending at 640 and a
  // box 100 wide, a text of 60 pixels runs from 475 to 535.
  const std::int32_t right = status.right - GetInfoBoxWidth() - 5;
  toolbox.DrawTextAtPen(count, right - toolbox.MeasureText(count), base);
  const std::int16_t room = GetRoomType();
  if (StoryMode && room >= 6 && room <= 8) return;
  if (tableState != kStateDeal && tableState != kStateAfterBidding) return;
  // Gives the human's position from the dealer's seat. Dealer 0 is the human, who sits in
  // Hinterhand (+2); with dealer 1, seat 2 leads and the human is in Mittelhand (+1); with dealer
  // 2 the human leads (+0).
  static const int kByDealer[3] = {kPositionTexts + 2, kPositionTexts + 1, kPositionTexts};
  const std::string position = LoadListString(kNotesList, kByDealer[table->dealer % 3]);
  const std::int32_t width = Width(status) - GetInfoBoxWidth();
  // Bock games move the text from the middle to the first third: in a width of 600 its centre goes
  // from 300 to 200.
  const std::int32_t centre = table->bockGamesLeft > 0 ? status.left + width / 3 : status.left + width / 2;
  toolbox.DrawTextAtPen(position, centre - toolbox.MeasureText(position) / 2, base);
}

void SkatTableView::DrawGameLine(std::int32_t x, std::int32_t y) {
  SkatTableController* table = Skat();
  if (table == nullptr || table->record == nullptr || table->record->gameClass > 10) return;
  const SkatGameRecord& r = *table->record;
  PaneToolbox& toolbox = Toolbox();
  // The method is called from places that may be drawing elsewhere, so the port found here is put
  // back at the end.
  const WindowHandle kept = toolbox.GetDrawingPort();
  toolbox.SetDrawingPort(window);
  SetStatusFont();
  const int gap = ScreenClass() == 0 ? 6 : ScreenClass() == 1 ? 4 : 8;
  // Keeps the index inside the three seats when the declarer field holds a larger number.
  const SkatSeatRecord& w = r.seats[r.declarer < 3 ? r.declarer : 0];
  std::uint8_t flags = w.gameFlags;
  std::uint8_t nullVariant = w.nullVariant;
  // While a claim is pending the announcements come from the copies saved for it, so the line does
  // not follow what the record holds in the meantime.
  if (table->claimPending != 0) {
    flags = table->claimSavedFlags;
    nullVariant = table->claimSavedNullVariant;
  }
  RectRecord status;
  GetStatusRect(status);
  // x = 0 means the status line, and y is then ignored. Any other x puts the text 7 pixels to its
  // right at height y.
  std::int32_t penX = x == 0 ? status.left + 7 : x + 7;
  const std::int32_t penY = x == 0 ? status.bottom - gap : y;
  auto write = [&](const std::string& text) {
    toolbox.DrawTextAtPen(text, penX, penY);
    penX += toolbox.MeasureText(text);
  };
  write(LoadListString(kTableList, kGameKindText) + ": ");
  std::string game;
  const bool germanSuits = AltSuitNamesFlag;
  switch (r.gameClass) {
    case kSkatClassNull:
      // The mask keeps the index within the four Null names.
      game = SkatGameNames[static_cast<std::size_t>(kSkatNameNull + (nullVariant & 3))];
      break;
    case kSkatClassGrand: game = SkatGameNames[kSkatNameGrand]; break;
    case kSkatClassSuit:
      game = SkatGameNames[static_cast<std::size_t>((germanSuits ? kSkatNameGermanSuits : 0) +
                                                    (w.trumpSuit & 3))];
      break;
    default: game = SkatGameNames[kSkatNameRamsch]; break;
  }
  write(game);
  // After the game the line ends with the name of the game; declarer, announcements and claim are
  // left out.
  if (tableState != kStateGameEnd) {
    if (r.gameClass == kSkatClassSuit && !germanSuits) {
      const PictureHandle suit = suitPictures[static_cast<std::size_t>(w.trumpSuit & 3)];
      if (suit != nullptr) {
        toolbox.DrawPicture(suit, penX + 3, status.top + 6 - gap / 2);
        penX += Width(toolbox.PictureBounds(suit)) + 6;
      }
    }
    if (r.gameClass != kSkatClassRamsch) {
      std::string name;
      controller->GetSeatNameText(name, r.declarer);
      write(" (" + name + ")");
    }
    auto addition = [&](const std::string& name) { write(", " + name); };
    if (r.gameClass != kSkatClassNull && (flags & kGameHand) != 0) {
      addition(SkatGameNames[kSkatNameHand]);
      if ((flags & kGameSchneiderAnnounced) != 0) addition(SkatGameNames[kSkatNameSchneider]);
      if ((flags & kGameSchwarzAnnounced) != 0) addition(SkatGameNames[kSkatNameSchwarz]);
      if ((flags & kGameOuvert) != 0) addition(SkatGameNames[kSkatNameOffen]);
    }
    if (table->reSaid != 0) addition(SkatGameNames[kSkatNameRe]);
    if (table->kontraSaid != 0) {
      addition(SkatGameNames[kSkatNameKontra]);
      // The seat that said Kontra is named until Re is said; from then on Re and Kontra stand
      // without a name.
      if (table->kontraSeat >= 0 && table->reSaid == 0) {
        std::string name;
        controller->GetSeatNameText(name, table->kontraSeat);
        write("(" + name + ")");
      }
    }
    if (table->bockGamesLeft > 0) addition(SkatGameNames[kSkatNameBock]);
    if (table->claimPending != 0) addition(claimTexts[table->claimSeat == 0 ? 0 : 1]);
  }
  // The announcements at the seats while the declaration is fresh.
  if (markedRectCount == 0 && table->gameUnderWay != 0 && r.trickNumber <= 1 && r.trickCard[0] == 0 &&
      r.trickCard[1] == 0 && r.trickCard[2] == 0) {
    // These texts are shown before the first card falls, as long as markedRectCount is 0. The
    // human's own game gets no text at the seat, while Kontra and Re do.
    if (r.declarer != 0 && r.gameClass != kSkatClassRamsch) {
      std::string text = game;
      if (r.gameClass != kSkatClassNull && (flags & kGameHand) != 0) {
        text += " " + SkatGameNames[kSkatNameHand];
        // One addition is shown here, the highest: Offen before Schwarz before Schneider. The game
        // line above lists each of them.
        if ((flags & kGameOuvert) != 0) {
          text += " " + SkatGameNames[kSkatNameOffen];
        } else if ((flags & kGameSchwarzAnnounced) != 0) {
          text += " " + SkatGameNames[kSkatNameSchwarz];
        } else if ((flags & kGameSchneiderAnnounced) != 0) {
          text += " " + SkatGameNames[kSkatNameSchneider];
        }
      }
      ShowSeatText(r.declarer, kAnnouncementStyle, text, true);
    }
    if (table->kontraSaid != 0 && table->kontraSeat >= 0)
      ShowSeatText(table->kontraSeat, kAnnouncementStyle, SkatGameNames[kSkatNameKontra], true);
    if (table->reSaid != 0) {
      // A short wait so that Kontra can be seen before Re appears.
      WaitTicks(20);
      ShowSeatText(r.declarer, kAnnouncementStyle, SkatGameNames[kSkatNameRe], true);
    }
  }
  toolbox.SetDrawingPort(kept);
}

void SkatTableView::DrawInfoBox(RectRecord& rect) {
  TableViewBase::DrawInfoBox(rect);
  SkatTableController* table = Skat();
  if (infoBoxShown == 0 || Width(rect) <= 0 || table == nullptr || table->record == nullptr) return;
  // Boxes of kind 0, 1 and 3 belong to seats 0, 1 and 2. For another kind the base class's drawing
  // is left as it is.
  const std::int16_t seat = infoBoxKind == 0 ? 0 : infoBoxKind == 1 ? 1 : infoBoxKind == 3 ? 2 : -1;
  if (seat < 0) return;
  PaneToolbox& toolbox = Toolbox();
  SetStatusFont();
  SetTextStyle(0);
  const std::int32_t left = rect.left + 14;
  const std::int32_t step = ScreenClass() >= 2 ? 20 : 15;
  std::int32_t y = rect.top + 20;
  const std::int16_t room = GetRoomType();
  // In story mode the room types 6 to 8 show dashes for the bid, and the types 4 to 8 show them
  // for points and trumps.
  const bool hideBid = StoryMode && room >= 6 && room <= 8;
  const bool hidePoints = StoryMode && room >= 4 && room <= 8;
  auto line = [&](const std::string& text) {
    toolbox.DrawTextAtPen(text, left, y);
    y += step;
  };
  std::string name;
  controller->GetSeatNameText(name, seat);
  line(name);
  line(bidTexts[4] + (hideBid ? std::string("---") : BidValueText(table->bidLimits[seat])));
  const SkatEngine* engine = table->engine;
  // Without an engine the declarer is -1, which matches no seat, and the points below are 0.
  const std::int16_t engineDeclarer =
      engine != nullptr ? static_cast<std::int16_t>(engine->image.declarerSeat) : -1;
  std::int32_t points = engine != nullptr ? engine->image.play.pointsTaken[seat] : 0;
  // The Skat's points are added for the human declarer alone: 40 taken and 11 in the Skat show as
  // 51. A computer declarer's box leaves them out.
  if (seat == 0 && engineDeclarer == 0 && engine != nullptr) points += engine->skat.skatPoints;
  line(LoadListString(kGeneralList, 185) + (hidePoints ? std::string("---") : NumberToText(points)));
  const std::uint8_t gameClass = table->record->gameClass;
  if ((gameClass == kSkatClassGrand || gameClass == kSkatClassSuit) && seat != engineDeclarer &&
      engine != nullptr) {
    // The partner is the seat that is neither this one nor the declarer: for seat 1 against
    // declarer 0 the loop stops at nothing but seat 2.
    std::int32_t partner = 0;
    for (int s = 0; s < 3; ++s)
      if (s != seat && s != engineDeclarer) partner = engine->image.play.pointsTaken[s];
    line(LoadListString(kGeneralList, 188) + (hidePoints ? std::string("---") : NumberToText(partner)));
  }
  SkatScoreHeader header;
  GetSkatScoreHeader(table->scoreList, header);
  const bool rated = session != nullptr && session->performanceRating != 0;
  line(LoadListString(kGeneralList, 186) + NumberToText(rated ? header.ratedSums[seat] : header.sums[seat]));
  std::string strength;
  GetStrengthLabel(strength, table->playerCode[seat]);
  line(LoadListString(kGeneralList, 187) + strength);
  if (tableState == kStateCardPlay) {
    if (seat == table->record->declarer && (table->declarationWord & kDeclareRamsch) == 0)
      line(EnglishInterface ? "*S*" : "ESP");
    // The trumps gone of all the trumps of the game.
    SkatEngine* trumps = table->engine;
    // Played trumps are shown against the size of the trump class, such as 4/11 in a suit game.
    // Without an engine, or with a class of 0 cards, the line is left out.
    const std::int16_t count =
        trumps != nullptr
            ? trumps->ClassSize(kTrumpClass, trumps->image.gameKind.trumpSuit, trumps->image.gameKind.flags)
            : 0;
    if (count > 0) {
      char gone[32];
      std::snprintf(gone, sizeof(gone), "  %hd/%hd", trumps->CountPlayedOfClass(kTrumpClass), count);
      line(LoadListString(kGeneralList, kTrumpsText) + (hidePoints ? std::string("---") : std::string(gone)));
    }
  }
  if (seat == 0 && StoryMode && session != nullptr) {
    y += 4;
    const char* currency = GlobalSchafSettings != nullptr ? GlobalSchafSettings->currencyName : "";
    char money[32];
    std::snprintf(money, sizeof(money), "%8.2f ", session->GetMoney());
    line(LoadListString(kWorldList, kCapitalText) + money + currency);
    char stake[32];
    // entranceValue is divided by 100 for the display: 250 is printed as 2.50.
    std::snprintf(stake, sizeof(stake), "%8.2f", session->entranceValue / 100.0);
    line(LoadListString(kWorldList, kOwnStakeText) + stake);
  }
  // One of two pictures marks the dealer and the seat after the dealer, 7 pixels in from the lower
  // right corner; the third seat has none.
  if (seat == table->dealer && picture3041 != nullptr) {
    const RectRecord size = toolbox.PictureBounds(picture3041);
    toolbox.DrawPicture(picture3041, rect.right - 7 - Width(size), rect.bottom - 7 - Height(size));
  } else if (seat == NextSeatOfThree(table->dealer) && picture3040 != nullptr) {
    const RectRecord size = toolbox.PictureBounds(picture3040);
    toolbox.DrawPicture(picture3040, rect.right - 7 - Width(size), rect.bottom - 7 - Height(size));
  }
}

// ---- The Skat places, the side pictures and the whole table.

void SkatTableView::DrawSkatPlaces() {
  SkatTableController* table = Skat();
  OnOwnPort([&](PaneToolbox& toolbox) {
    // On screen class 1 the pad's picture is centred in its rectangle first, because the two Skat
    // cards are drawn after it.
    if (ScreenClass() == 1 && skatPlacePicture != nullptr) {
      RectRecord pad;
      GetSkatPadRect(pad);
      const RectRecord size = toolbox.PictureBounds(skatPlacePicture);
      toolbox.DrawPicture(skatPlacePicture, pad.left + (Width(pad) - Width(size)) / 2,
                          pad.top + (Height(pad) - Height(size)) / 2);
    }
    const PointRecord hint = DeclarationHintPlace(LayoutFacts(), Controls().ItemRect(window, kSkatGameList));
    SetTextFont(kCourierFont);
    SetTextSize(12);
    toolbox.DrawTextAtPen(LoadListString(kGeneralList, kHintText), hint.h, hint.v);
    // After a Hand game was chosen the Skat stays unseen, so its cards are not drawn.
    if (controller != nullptr && !controller->IsHandGame() && table != nullptr) {
      std::int16_t skat1 = 0, skat2 = 0;
      table->GetSkatCards(skat1, skat2);
      DrawCard(skat1, placeRects[kSkatPlaceFirst]);
      DrawCard(skat2, placeRects[kSkatPlaceFirst + 1]);
    }
  });
  DrawCurrentBid();
}

void SkatTableView::DrawTablePictures() {
  if (session == nullptr) return;
  PaneToolbox& toolbox = Toolbox();
  const RectRecord& first = placeRects[0];
  const RectRecord& last = placeRects[4];
  RectRecord table;
  GetTableRect(table);
  // The free area begins right of place 4 here, but right of place 9 when the cards have full
  // size, as the next branch has it.
  const RectRecord rightOfHand{last.right + 1, first.top, table.right, table.bottom + 1};
  if (session->fullSizeOwnCards != 0) {
    toolbox.FillRectWhite({placeRects[9].right + 1, first.top, table.right, table.bottom + 1});
    return;
  }
  // Loads a picture when it is first needed and keeps it in the field given, so repaints do not
  // load it again. If loading fails the field stays null and the caller draws nothing.
  auto load = [&toolbox](PictureHandle& picture, int id) {
    if (picture == nullptr) picture = toolbox.LoadPicture(id);
    return picture;
  };
  const int screenClass = ScreenClass();
  if (screenClass >= 2) {
    // While the declaration is chosen this area is wiped instead of getting a picture, which
    // clears what an earlier state left there.
    if (tableState == kStateAfterBidding) {
      toolbox.FillRectWhite(rightOfHand);
    } else if (tableState == kStateCardPlay) {
      if (PictureHandle mat = load(stateValue2, kBeerMatPicture))
        toolbox.DrawPicture(mat, last.right + 45, first.top + 30);
    } else if (PictureHandle pad = load(stateValue1, kScorePadPicture)) {
      toolbox.DrawPicture(pad, last.right + 45, first.top + 30);
    }
  } else if (screenClass == 0) {
    if (tableState == kStateCardPlay)
      if (PictureHandle mat = load(stateValue2, kBeerMatPicture))
        toolbox.DrawPicture(mat, last.right + 45, first.top + 30);
  } else if (tableState == kStateCardPlay || tableState == kStateBeforeDeal) {
    if (PictureHandle mat = load(stateValue2, kBeerMatPicture))
      toolbox.DrawPicture(mat, last.right + 5, first.top + 10);
  } else if (tableState == kStateDeal) {
    toolbox.FillRectWhite(rightOfHand);
  }
}

void SkatTableView::Paint(const RectRecord& rect) {
  // In these two states the window belongs to the scene of the owner, and nothing of the table is
  // painted.
  if (tableState == kStateEntrance || tableState == kStateCemetery) {
    if (owner != nullptr) owner->Paint(rect);
    return;
  }
  PaneToolbox& toolbox = Toolbox();
  // The panel's background is white; the scene covers the table above the hand.
  toolbox.FillRectWhite(toolbox.ClientRect(window));
  DrawTableScene(0);
  SetTextFont(kArialFont);
  SetTextSize(10);
  TableViewBase::Paint(rect);
  DrawStatusPicture();
  SkatTableController* table = Skat();
  if (table != nullptr) DrawElapsedTime(table->playTime, timeRect);
  SeatCards cards{};
  if (controller != nullptr) controller->GetSeatCards(cards, 0);
  DrawComputerHands();
  if (infoBoxShown == 0) {
    RectRecord box;
    DrawInfoBox(box);  // nothing to draw: the rectangle is emptied
  }
  // The hand's row: the side pictures and the human's hand, and the gauge, which stands over the row that
  // the hand has just drawn or erased.
  auto drawHandRow = [&] {
    DrawTablePictures();
    // Uses the cards fetched before the lambda, so both drawings of the row in one paint show the
    // same hand.
    DrawOwnHand(cards);
    DrawBodyGauge();
  };
  // The trick shows the computer seats' fresh cards with their films and pauses, which let the screen show
  // what is drawn so far: the hand is on the table before them (and is drawn again after the trick, which
  // may reach into its row).
  if (tableState == kStateCardPlay) drawHandRow();
  switch (tableState) {
    case kStateBeforeDeal: DrawStatusLine(); break;
    case kStateDeal: RedrawBidTexts(); break;
    case kStateAfterBidding: DrawSkatPlaces(); break;
    case kStateCardPlay: {
      if (positionBadges != nullptr) {
        RectRecord seat1, seat2;
        GetTrickPlaceRect(seat1, 1);
        GetTrickPlaceRect(seat2, 2);
        // Centres the badges, taken as 89 wide, between the trick cards of the two computer seats:
        // with edges at 200 and 400 they start at 200 + (200 - 89) / 2 = 255.
        positionBadges->Draw(seat1.right + (seat2.left - seat1.right - 89) / 2, 0);
      }
      DrawGameLine(0, 0);
      ShowTrickCards(false);
      break;
    }
    case kStateGameEnd:
    case kStateSessionEnd:
      // The result panel is drawn in place of the hand's row, so this case returns before
      // drawHandRow.
      DrawResultPanel();
      AfterPaint();
      return;
    case kStateNothing: return;
    default: break;
  }
  // In the card play this is the second drawing of the row, after the trick; in the states that
  // reach this point otherwise it is the first.
  drawHandRow();
  AfterPaint();
}
