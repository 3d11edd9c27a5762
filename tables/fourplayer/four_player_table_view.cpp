// The four-player table opened, laid out per screen class and painted in each table state: the scene,
// the status line and play time, the other seats' hands, the own hand, the trick and the result panel.
#include "tables/fourplayer/four_player_table_view.h"

#include <algorithm>

#include "club/four_player_league.h"
#include "club/game_session_link.h"
#include "frame/drawing_ports.h"
#include "frame/drawing_text.h"
#include "frame/frame_values.h"
#include "frame/rooms.h"
#include "frame/session_state.h"
#include "frame/strings.h"
#include "games/doko/doko_table_controller.h"
#include "engine/four_player_engine.h"
#include "tables/card_orders.h"
#include "tables/layout_helpers.h"
#include "tables/panel_body_gauge.h"
#include "tables/panel_controls.h"
#include "tables/table_frame_link.h"
#include "tables/world_panel.h"
#include "world/pub_world.h"

namespace {

constexpr int kResultPanelSmall = 1504;
constexpr int kResultPanelLarge = 3055;
constexpr int kScorePicture = 1506;
constexpr int kTrickMarkPicture = 1507;
constexpr int kPanelPicture2 = 3007;
constexpr int kFirstSeatPicture = 3020;
constexpr int kPlayedCardEvent = 1503;
constexpr int kFourTextList = 1600;  // the texts of the four-player games
constexpr int kBockText = 123;
// The scene areas of the seats (4 + seat) and the hit codes a click on them gives (101 + seat).
constexpr int kFirstSeatArea = 4;
constexpr int kFirstSeatHit = 101;
// Animation option bit 1: the cards are played without their film.
constexpr std::int16_t kNoPlayFilms = 2;

FourCardSize FourCardSizeOf(const RectRecord& r) { return {r.right - r.left, r.bottom - r.top}; }


}  // namespace

// OpenTable and LayoutScene load these pictures and release the old handle before loading again,
// so only the latest set is left to release here.
FourPlayerTableView::~FourPlayerTableView() {
  for (PictureHandle& picture : seatPictures) Release(picture);
  Release(resultPanelPicture);
  Release(scorePicture);
  Release(trickMarkPicture);
  Release(panelPicture2);
}

// Null without a controller or with one of another kind, which is why callers test the answer. A
// Schafkopf controller passes too, as its class derives from the Doppelkopf one.
DokoTableController* FourPlayerTableView::Table() const { return dynamic_cast<DokoTableController*>(controller); }

// Returns a copy of seat 0's cards, so callers may change it without touching the controller's
// hand. Without a controller all places are 0.
SeatCards FourPlayerTableView::OwnCards() const {
  SeatCards cards{};
  if (controller != nullptr) controller->GetSeatCards(cards, 0);
  return cards;
}

bool FourPlayerTableView::IsNetwork(std::int16_t seat) {
  return controller != nullptr && controller->IsNetworkTable(seat);
}

std::int16_t FourPlayerTableView::Phase() const {
  const DokoTableController* table = Table();
  return table != nullptr ? table->phase : 0;
}

bool FourPlayerTableView::IsComputerSeat(std::int16_t seat) const {
  const DokoTableController* table = Table();
  return table != nullptr && seat >= 0 && seat < 4 && table->computerFlags[seat] != 0;
}

bool FourPlayerTableView::GermanDeck() const { return AltSuitNamesFlag; }

// ---- Opening.

void FourPlayerTableView::OpenTable(TableController* newController, SessionState* newSession,
                                    WindowHandle newWindow, PaneBase* newPanel, std::int16_t perHand,
                                    std::int16_t flag, PaneBase* newOwner, bool resetFlag) {
  // The table's clock starts again with the view; a table that goes on where a file left it goes on from
  // the play time the file brought.
  const std::int32_t keptPlayTime = newController != nullptr ? newController->playTime : 0;
  TableViewBase::Open(newController, newSession, newWindow, newOwner);
  if (!resetFlag && controller != nullptr) controller->SetPlayTime(keptPlayTime);
  // This count bounds the loops over the hand places and card arrays below, so a value out of
  // range is brought into it here.
  cardsPerHand = std::clamp<std::int16_t>(perHand, 2, kFourHandPlaces);
  positionBadges = std::make_unique<PositionBadges>();
  positionBadges->Init();
  panel = newPanel;
  trickShown = scaledLayout = gameFlag = 0;
  playEnabled = 1;
  handsVisible = 0;
  gameValue = -1;
  tableState = StoryMode ? kStateEntrance : kStateBeforeDeal;
  seatEventShown = {};
  UpdateTitle();
  OpenGameSpecific();
  PaneToolbox& toolbox = Toolbox();
  Release(scorePicture);
  Release(trickMarkPicture);
  scorePicture = toolbox.LoadPicture(kScorePicture);
  trickMarkPicture = toolbox.LoadPicture(kTrickMarkPicture);
  for (int s = 0; s < 4; ++s) {
    Release(seatPictures[static_cast<std::size_t>(s)]);
    seatPictures[static_cast<std::size_t>(s)] = toolbox.LoadPicture(kFirstSeatPicture + s);
  }
  DrawStatusPicture();
  Layout(scaledLayout == 0 && ScreenClass() == 0);
  // The state is entered last, when the pictures are loaded and the places are laid out.
  SetTableState(tableState, flag);
}

// Chooses the state to enter from the one stored in the file. A state not listed below leaves the
// view in the state it already has, and the journal line is still written for it.
void FourPlayerTableView::ResumeSaved(std::int16_t viewState) {
  if (controller == nullptr) return;
  // Asked before the switch in every case, because the answer decides the state before the deal
  // and also goes into the journal line.
  const bool inRoom = ReturnToRoomOfFile();
  switch (viewState) {
    case kStateBeforeDeal:
      // A room's table before its deal: the room, not the anteroom.
      if (inRoom) SetTableState(kStateBeforeDeal, 1);
      break;
    case kStateDeal:
    case kStateAfterBidding:
    case kStatePushingCards:
      // The questions before the first trick are partly the view's own: the same cards are dealt again by
      // the same dealer, and the questions start afresh.
      SetTableState(kStateDeal, 1);
      break;
    case kStateCardPlay:
    case kStateGameEnd:
    case kStateSessionEnd:
      // The hands, the trick and the result are the controller's: the view shows them as they are.
      SetTableState(viewState, 1);
      InvalidateWindow();
      break;
    default:
      break;
  }
  TableFrameLink& frame = FrameLink();
  if (frame.JournalKept())
    frame.Journal(JournalPrefix() + " opened from file in state " + std::to_string(tableState) + " trick " +
                  std::to_string(controller->TrickNumber()) +
                  (inRoom ? " room " + std::to_string(GetRoomType()) : std::string()));
  if (tableState == kStateCardPlay) JournalHand();
}

void FourPlayerTableView::StartHostedPairing(const std::string (&names)[4]) {
  if (controller == nullptr) return;
  for (int s = 0; s < 4; ++s) controller->hostedSeatNames[static_cast<std::size_t>(s)] = names[s];
  // The table before its first deal, whatever the last pairing left: a new series with "Neuausteilen".
  if (StoryMode || tableState == kStateCemetery) {
    InvalidateWindow();
    return;
  }
  SetTableState(kStateBeforeDeal, 0);
  PanelControls& controls = Controls();
  controls.Show(window, kFourDeal, true);
  controls.Enable(window, kFourDeal, true);
  UpdateTitle();
  InvalidateWindow();
  FrameLink().RedrawGameWindows(true, false);
}

void FourPlayerTableView::ApplySettings() {
  if (DokoTableController* table = Table()) table->AfterNewSession();
  const FourPlayerPanelIds ids = PanelIds();
  for (int suit = 0; suit < 4; ++suit) {
    std::string name;
    GetSuitName(suit, name);
    Toolbox().SetItemText(window, ids.suitBoxes[suit], name);
  }
  World().StopAllFilms();
  ApplyRoom();
  if (WorldPanel* side = SidePanel()) side->ApplyPlayMode();
  if (tableState != kStateBeforeDeal) {
    ToggleSort(false);
  } else {
    InvalidatePlayArea(false);
    FrameLink().RedrawGameWindows(false, false);
  }
  OpenGameSpecific();
}

// Without a four-player table there is nothing to settle and the answer is true. Only the low byte
// of the state is passed on: 260 arrives as 4, and -1 as 255.
bool FourPlayerTableView::SettleRoomGameEnd(std::int16_t state, std::int32_t amount) {
  DokoTableController* table = Table();
  if (table == nullptr) return true;
  return table->SettleRoomGameEnd(0, static_cast<std::int16_t>(static_cast<std::uint8_t>(state)),
                                  GetRoomType(), amount);
}

double FourPlayerTableView::GetScale() { return FourPlayerScale(ScreenClass()); }

std::int16_t FourPlayerTableView::GetInfoBoxWidth() { return FourPlayerInfoBoxWidth(ScreenClass()); }

std::int16_t FourPlayerTableView::GetRoomType() {
  DokoTableController* table = Table();
  return table != nullptr ? table->roomType : 0;
}

// The room type is kept in the controller, where GetRoomType reads it, so it is stored before the
// scene is laid out anew.
void FourPlayerTableView::SetSceneKind(std::int16_t kind) {
  if (DokoTableController* table = Table()) table->roomType = kind;
  LayoutScene();
}

bool FourPlayerTableView::PlaysForNothing() { return controller != nullptr && controller->IsMoneyGame(); }

bool FourPlayerTableView::PlaysPerPoint(std::int16_t roomType) {
  return controller != nullptr && controller->IsMoneyGame() && roomType != 2 && roomType != 8;
}

// ---- Layout.

FourPlayerLayoutFacts FourPlayerTableView::LayoutFacts() {
  // The facts are gathered afresh on each call, so the layout functions work from the current
  // session, room and gauge. compactLayout is read as it stands and must be up to date before the
  // call.
  FourPlayerLayoutFacts f;
  f.screenClass = ScreenClass();
  f.gameIndex = GetGameIndex();
  f.cardsPerHand = cardsPerHand;
  f.compactLayout = compactLayout != 0;
  f.raisedLayout = AreaFacts().raisedLayout;
  GetTableRect(f.table);
  // Without a session the options and card sizes keep the defaults of the struct.
  if (session != nullptr) {
    f.fullSizeOwnCards = session->fullSizeOwnCards != 0;
    f.biggerTableCards = session->biggerTableCards != 0;
    f.reduceByTaskbar = session->reduceByTaskbar != 0;
    RectRecord size;
    session->CardSizeA(size);
    f.normalCard = FourCardSizeOf(size);
    session->CardSizeB(size);
    f.smallCard = FourCardSizeOf(size);
    session->CardSizeC(size);
    f.reducedCard = FourCardSizeOf(size);
    // The large size is fetched only when one of the two options needs it; otherwise the card step
    // below is worked out from the struct's default width.
    if (f.fullSizeOwnCards || f.biggerTableCards) {
      session->CardSizeD(size);
      f.largeCard = FourCardSizeOf(size);
    }
  }
  f.handCardStep = GetHandCardStep(f.largeCard.width);
  if (auto* gauge = dynamic_cast<PanelBodyGauge*>(bodyGauge); gauge != nullptr && gauge->picture != nullptr)
    f.gaugeWidth = Toolbox().PictureBounds(gauge->picture).right;
  return f;
}

// Collects the sizes the placing function needs. A picture that is not loaded leaves its sizes at
// the struct's defaults, so the places can be worked out before all the pictures are there.
FourPlayerControlPlaces FourPlayerTableView::ControlPlaces() {
  FourPlayerControlFacts c;
  c.layout = LayoutFacts();
  // The panel is sized to the table (one pixel taller) once it is open; it may not be yet.
  c.client = {c.layout.table.left, c.layout.table.top, c.layout.table.right, c.layout.table.bottom + 1};
  if (resultPanelPicture != nullptr) c.resultPanel = Toolbox().PictureBounds(resultPanelPicture);
  if (statusPicture != nullptr) {
    const RectRecord status = Toolbox().PictureBounds(statusPicture);
    c.statusHeight = status.bottom;
    c.statusWidth = status.right;
  }
  return PlaceFourPlayerControls(c, PanelIds());
}

void FourPlayerTableView::SetBodyGauge(BodyGauge* gauge) {
  // Compared before the base class is given the new gauge. The width of the gauge's picture goes
  // into the layout facts, so a different gauge means new hand places, but only once there is a
  // window.
  const bool changed = gauge != bodyGauge;
  TableViewBase::SetBodyGauge(gauge);
  if (changed && window != nullptr) LayoutHand();
}

void FourPlayerTableView::LayoutHand() {
  const FourPlayerLayoutFacts f = LayoutFacts();
  handRects = FourPlayerHandPlaces(f);
  // The whole place counts as visible until DrawOwnHand narrows it to the strip that is not
  // covered.
  handVisibleRects = handRects;
}

void FourPlayerTableView::Layout(bool flag) {
  // Settled before LayoutFacts is called, because the facts carry this flag into each of the place
  // functions below.
  compactLayout = 0;
  bool twoD = false;
  if (session != nullptr && session->biggerTableCards != 0 && GlobalRoomManager != nullptr &&
      GlobalRoomManager->IsCurrentRoomFlatTable(twoD))
    compactLayout = 1;
  const FourPlayerLayoutFacts f = LayoutFacts();
  handRects = FourPlayerHandPlaces(f);
  handVisibleRects = handRects;
  trickRects = FourPlayerTrickPlaces(f);
  otherHandRects = FourPlayerOtherHands(f);
  const FourPlayerControlPlaces places = ControlPlaces();
  PanelControls& controls = Controls();
  // An entry with id 0 stands for no control and is passed over.
  for (const auto& [id, rect] : places.controls)
    if (id != 0) controls.PlaceItem(window, id, rect);
  if (flag) {
    const double scale = GetScale();
    ReshowPhaseControls(scale);
    // The margin keeps rounding in the scale from counting as scaling: 1.0 gives 0, 1.25 gives 1.
    scaledLayout = scale >= 1.01 ? 1 : 0;
  }
}

// Runs again when SetSceneKind changes the room, so the old pictures are released before the new
// ones are loaded. From screen class 2 on the large result panel is taken.
void FourPlayerTableView::LayoutScene() {
  TableViewBase::LayoutScene();
  Release(resultPanelPicture);
  Release(panelPicture2);
  PaneToolbox& toolbox = Toolbox();
  resultPanelPicture = toolbox.LoadPicture(ScreenClass() >= 2 ? kResultPanelLarge : kResultPanelSmall);
  panelPicture2 = toolbox.LoadPicture(kPanelPicture2);
}

// Moves the base class's area without changing its size, since both edges get the same offset.
// With neither the compact nor the raised layout the area stays where it is.
void FourPlayerTableView::GetAreaRect(int area, RectRecord& rect) {
  TableViewBase::GetAreaRect(area, rect);
  const SceneAreaFacts facts = AreaFacts();
  if (compactLayout == 0 && !facts.raisedLayout) return;
  const PointRecord move =
      FourPlayerAreaOffset(area, facts.screenClass, tableState, compactLayout != 0, facts.raisedLayout);
  rect = {rect.left + move.h, rect.top + move.v, rect.right + move.h, rect.bottom + move.v};
}

void FourPlayerTableView::GetPlayArea(RectRecord& rect) {
  RectRecord size{};
  if (session != nullptr) session->CardSizeA(size);
  rect = FourPlayerPlayArea(Toolbox().ClientRect(window), size.bottom - size.top);
}

// Builds the smallest rectangle around all hand places that have a width. The first such place
// starts it, because joining with the empty rectangle would stretch the area to the corner at 0,0.
// Places from 100 to 140 and from 300 to 340 give 100 to 340.
void FourPlayerTableView::GetHandArea(RectRecord& rect) {
  rect = {};
  for (int p = 0; p < cardsPerHand; ++p) {
    const RectRecord& r = handRects[static_cast<std::size_t>(p)];
    if (r.right <= r.left) continue;
    if (rect.right <= rect.left) {
      rect = r;
    } else {
      rect = {std::min(rect.left, r.left), std::min(rect.top, r.top), std::max(rect.right, r.right),
              std::max(rect.bottom, r.bottom)};
    }
  }
}

void FourPlayerTableView::GetSeatRect(RectRecord& rect, std::int16_t seat) {
  rect = seat >= 0 && seat < 4 ? trickRects[static_cast<std::size_t>(seat)] : RectRecord{};
}

// Without an engine the cards are 0 and the leader is -1; DrawTrick then starts with seat 0.
void FourPlayerTableView::GetTrick(std::int16_t (&cards)[4], std::int16_t& leader) {
  for (std::int16_t& c : cards) c = 0;
  leader = -1;
  DokoTableController* table = Table();
  if (table == nullptr || table->engine == nullptr) return;
  const EnginePlayState& play = table->engine->image.play;
  for (int s = 0; s < 4; ++s) cards[s] = play.trickCards[s];
  leader = table->engine->image.trickLeader;
}

// The base class's areas win over the cards. A card is answered with its place counted from 1, and
// 0 means no hit. The test uses the visible strips that DrawOwnHand left, so a covered part of a
// card belongs to the card lying on it.
std::int16_t FourPlayerTableView::HitTest(std::int32_t v, std::int32_t h) {
  const std::int16_t base = TableViewBase::HitTest(v, h);
  if (base != 0) return base;
  if (tableState != kStateCardPlay && tableState != kStatePushingCards) return 0;
  const SeatCards cards = OwnCards();
  const bool sortLeft = session != nullptr && session->sortLeft != 0;
  // The full-size cards overlap: the card drawn last lies on top, so it is tested first.
  for (int i = 0; i < cardsPerHand; ++i) {
    // This is DrawOwnHand's order turned round. With 12 places the test starts at index 11, or at
    // index 0 when the hand is sorted from the left.
    const int p = sortLeft ? i : cardsPerHand - 1 - i;
    if (cards[static_cast<std::size_t>(p)] == 0) continue;
    if (Inside(handVisibleRects[static_cast<std::size_t>(p)], v, h)) return static_cast<std::int16_t>(p + 1);
  }
  return 0;
}

// ---- Drawing.

std::int16_t FourPlayerTableView::SeatPose(std::int16_t seat) {
  DokoTableController* table = Table();
  if (table == nullptr) return 3;
  std::int16_t counts[4] = {};
  table->GetCardsLeft(counts);
  // Three or more cards give pose 3, fewer give their own number: 7 cards give 3, 1 card gives 1.
  // The cap matters because ShowPlayedCard uses the pose as an index into a table of four.
  return std::min<std::int16_t>(counts[seat & 3], 3);
}

void FourPlayerTableView::Paint(const RectRecord& rect) {
  // In these two states the table is not on screen; the owner paints in its place.
  if (tableState == kStateEntrance || tableState == kStateCemetery) {
    if (owner != nullptr) owner->Paint(rect);
    return;
  }
  PaneToolbox& toolbox = Toolbox();
  const RectRecord client = toolbox.ClientRect(window);
  if (backgroundPicture != nullptr) {
    const RectRecord scene = toolbox.PictureBounds(backgroundPicture);
    // Below and beside the scene the table is bare: the panel does not erase its background.
    if (client.bottom > scene.bottom) toolbox.FillRectWhite({client.left, scene.bottom, client.right, client.bottom});
    // Ends at the scene's bottom because the strip below was already filled over the full width.
    if (client.right > scene.right) toolbox.FillRectWhite({scene.right, client.top, client.right, scene.bottom});
    std::int16_t poses[4] = {3, 3, 3, 3};
    for (std::int16_t s = 0; s < 4; ++s) poses[s] = SeatPose(s);
    DrawScene(scene, 0, tableState, poses);
  } else {
    toolbox.FillRectWhite(client);
  }
  DrawExtraPictures();
  SetTextFont(kCourierFont);
  SetTextSize(12);
  TableViewBase::Paint(rect);
  DrawStatusPicture();
  if (controller != nullptr) DrawElapsedTime(controller->playTime, timeRect);
  DrawOtherHands();
  SeatCards cards = OwnCards();
  RectRecord box;
  DrawInfoBox(box);
  // Drawn once more after the information box, so these hands lie on top of whatever it painted.
  DrawOtherHands();
  switch (tableState) {
    case kStateBeforeDeal:
      DrawStatusLine();
      DrawOwnHand(cards);
      break;
    case kStateDeal:
    case kStateAfterBidding:
      DrawBockLine();
      RedrawAnswers();
      // Only the local copy is emptied. DrawOwnHand then clears the places instead of showing the
      // cards.
      if (handsVisible == 0) cards.fill(0);
      DrawOwnHand(cards);
      break;
    case kStateCardPlay:
      // The declarer's sign and the doublings' labels where they are still shown; the status line draws the
      // sign itself when none is.
      RedrawMarkedTexts();
      DrawAnnouncements(0, 0);
      DrawTrick();
      DrawOwnHand(cards);
      break;
    case kStateGameEnd:
    case kStateSessionEnd: {
      RectRecord panelRect;
      DrawResultPanel(panelRect);
      break;
    }
    case kStatePushingCards:
      DrawBockLine();
      DrawOwnHand(cards);
      DrawExchangeCards();
      break;
    case kStateNothing:
      // Leaves before AfterPaint, unlike the other states in this switch.
      return;
    default:
      DrawOwnHand(cards);
      break;
  }
  AfterPaint();
}

// Draws one card and, for a large card of the own hand, cuts it to the strip that is visible. A
// single card can therefore be redrawn without painting over the neighbours that lie on it.
void FourPlayerTableView::DrawCard(std::int16_t code, const RectRecord& rect) {
  PaneToolbox& toolbox = Toolbox();
  // Codes 1 to 32 are turned into the picture order; other values, such as the card back, are used
  // as they are.
  const std::int16_t picture = code > 0 && code <= 32 ? CardToNaturalOrder(code) : code;
  // Judged by the shape of the rectangle: 80 by 130 is 50 higher than wide and counts as large, 70
  // by 100 does not. This overwrites the value DrawOwnHand set.
  largeCards = rect.bottom - rect.top > rect.right - rect.left + 40 ? 1 : 0;
  const bool sortLeft = session != nullptr && session->sortLeft != 0;
  if (largeCards != 0) {
    for (int p = 0; p < cardsPerHand; ++p) {
      const RectRecord& visible = handVisibleRects[static_cast<std::size_t>(p)];
      if (visible.right <= visible.left) continue;
      // The strip is found by the edge it shares with the full card: the right one when sorted
      // from the left, otherwise the left one. DrawOwnHand cuts its strips so that this edge
      // stays.
      if (sortLeft ? visible.right == rect.right : visible.left == rect.left) {
        toolbox.ClipToRect(visible);
        break;
      }
    }
  }
  PaneBase::DrawCard(picture, rect);
  RectRecord play;
  GetPlayArea(play);
  // The selected card is framed only in the rectangle stored for it and only below the play area,
  // so the same code lying in the trick gets no frame.
  if (code > 0 && code <= 32 && code == selection && rect == selectionRect && rect.top >= play.bottom) {
    // A 3-pixel frame in the inverting mix that leaves the card's face as it is.
    for (std::int32_t inset = 0; inset < 3; ++inset)
      toolbox.InvertFrame({rect.left + inset, rect.top + inset, rect.right - inset, rect.bottom - inset});
  }
  // The clipping is opened to the whole window again, or later drawing would be cut to this card's
  // strip.
  if (largeCards != 0) toolbox.ClipToRect(toolbox.ClientRect(window));
}

void FourPlayerTableView::MarkSuggestedCard(std::int16_t card) {
  const SeatCards cards = OwnCards();
  for (int p = 0; p < cardsPerHand; ++p) {
    if (cards[static_cast<std::size_t>(p)] != card) continue;
    SetSelection(card);
    // SetSelection empties the rectangle, so it is stored after that call. DrawCard needs both the
    // code and the rectangle to match before it draws the frame.
    selectionRect = handRects[static_cast<std::size_t>(p)];
    OnOwnPort([&](PaneToolbox&) { DrawCard(card, handRects[static_cast<std::size_t>(p)]); });
    break;
  }
}

// Redraws the card selected so far without its frame, then stores the new selection. The rectangle
// is left empty, so no card is framed until the caller sets it, as MarkSuggestedCard does.
void FourPlayerTableView::SetSelection(std::int16_t n) {
  const std::int16_t previous = selection;
  const RectRecord last = selectionRect;
  // Cleared before the redraw, because DrawCard would otherwise frame the old card again.
  selection = -1;
  if (previous > 0 && last.right > last.left) OnOwnPort([&](PaneToolbox&) { DrawCard(previous, last); });
  selectionRect = {};
  selection = n;
}

// Draws the hand place by place and records in handVisibleRects what can be seen of each card;
// HitTest, DrawCard and JournalHand rely on these strips. Full-size cards overlap, so the drawing
// order decides which card lies on top.
void FourPlayerTableView::DrawOwnHand(const SeatCards& cards) {
  largeCards = session != nullptr && session->fullSizeOwnCards != 0 ? 1 : 0;
  // Kept in a local variable because DrawCard sets largeCards again for each card it draws.
  const bool full = largeCards != 0;
  const bool sortLeft = session != nullptr && session->sortLeft != 0;
  PaneToolbox& toolbox = Toolbox();
  DokoTableController* table = Table();
  const bool withoutNines = table != nullptr && table->engine != nullptr && table->engine->IsWithoutNines();
  // A face-down hand without nines leaves out the first and the last place in game 1, so 12 places
  // show 10 backs.
  const bool skipEnds = cards[0] == kCardBack && withoutNines && GetGameIndex() == 1;
  const int n = cardsPerHand;
  const std::int32_t step = GetHandCardStep(handRects[0].right - handRects[0].left) + 1;
  RectRecord previousStrip{};
  for (int i = 0; i < n; ++i) {
    // Sorted from the left, the hand is drawn from the last place to the first, so that place 0
    // ends on top.
    const int p = sortLeft ? n - 1 - i : i;
    const auto place = static_cast<std::size_t>(p);
    RectRecord r = handRects[place];
    if (r.right <= r.left) continue;
    if (skipEnds && (p == 0 || p == n - 1)) {
      toolbox.FillRectWhite(r);
      handVisibleRects[place] = {};
      continue;
    }
    const std::int16_t card = cards[place];
    if (!full) {
      handVisibleRects[place] = r;
      if (card == 0) {
        toolbox.FillRectWhite(r);
      } else {
        DrawCard(card, r);
      }
      continue;
    }
    // The card drawn after this one (the next in drawing order) covers all but a strip of it.
    const int nextIndex = i + 1;
    const int next = sortLeft ? n - 1 - nextIndex : nextIndex;
    // An empty next place covers nothing, so the card before a gap stays visible over its full
    // width.
    const bool covered = nextIndex < n && next >= 0 && cards[static_cast<std::size_t>(next)] != 0;
    RectRecord strip = r;
    if (covered) {
      if (sortLeft) {
        strip.left = std::max(r.left, r.right - step);
      } else {
        // With a card from 100 to 180 and a step of 21, the strip runs from 100 to 121.
        strip.right = std::min(r.right, r.left + step);
      }
    }
    // An empty place gets an empty strip, which DrawCard passes over when it looks for a strip to
    // clip to.
    handVisibleRects[place] = card != 0 ? strip : RectRecord{};
    if (card == 0) {
      // An empty place is erased up to the strip drawn before it.
      RectRecord erase = r;
      // Erasing the whole place would wipe out part of the card drawn before it. With that card
      // from 100 to 180 and an empty place from 120 to 200, only 180 to 200 is cleared.
      // previousStrip stays unchanged over several empty places, so the last card is kept clear of
      // all of them.
      if (previousStrip.right > previousStrip.left) {
        if (sortLeft) {
          erase.right = std::min(erase.right, previousStrip.left);
        } else {
          erase.left = std::max(erase.left, previousStrip.right);
        }
      }
      if (erase.right > erase.left) toolbox.FillRectWhite(erase);
      continue;
    }
    DrawCard(card, r);
    previousStrip = strip;
  }
  toolbox.ClipToRect(toolbox.ClientRect(window));
}

// Draws the hand of seat 1, 2 or 3 and does so only in the raised layout; seat 0 has its own
// method. The checks come before smallCards is set, so an early return does not leave it on.
void FourPlayerTableView::DrawSeatHand(std::int16_t seat) {
  if (seat < 1 || seat > 3 || !AreaFacts().raisedLayout || controller == nullptr) return;
  smallCards = 1;
  SeatCards cards{};
  controller->GetSeatCards(cards, seat);
  const auto& places = otherHandRects[static_cast<std::size_t>(seat - 1)];
  const bool open = FrameLink().IsOpenCardsWindowShown(seat);
  PaneToolbox& toolbox = Toolbox();
  int held = 0;
  for (int p = 0; p < cardsPerHand; ++p) held += cards[static_cast<std::size_t>(p)] != 0 ? 1 : 0;
  if (held < cardsPerHand && backgroundPicture != nullptr && tableState != kStateBeforeDeal) {
    // The place just beyond the last card shows the scene again.
    const RectRecord beyond = places[static_cast<std::size_t>(std::min(held, cardsPerHand - 1))];
    toolbox.ClipToRect(beyond);
    toolbox.DrawPicture(backgroundPicture2 != nullptr ? backgroundPicture2 : backgroundPicture, 0, 0);
    toolbox.ClipToRect(toolbox.ClientRect(window));
  }
  // Drawn from the last place down, so the card at place 0 lies on top where the places overlap.
  for (int p = cardsPerHand - 1; p >= 0; --p) {
    const std::int16_t card = cards[static_cast<std::size_t>(p)];
    // Before the deal the empty places are drawn as card backs, so the other seats show a full
    // hand.
    if (card == 0 && tableState != kStateBeforeDeal) continue;
    DrawCard(open && card != kCardBack && card != 0 ? card : kCardBack, places[static_cast<std::size_t>(p)]);
  }
  smallCards = 0;
}

void FourPlayerTableView::DrawOtherHands() {
  for (std::int16_t seat = 1; seat <= 3; ++seat) DrawSeatHand(seat);
}

void FourPlayerTableView::DrawTrick() {
  // Nothing is drawn while a nested wait runs, and below also when the table does not show its
  // tricks.
  if (NestedWaits > 0 || controller == nullptr) return;
  DokoTableController* table = Table();
  if (table != nullptr && table->showTricks == 0) return;
  SetTextFont(kArialFont);
  SetTextSize(9);
  std::int16_t cards[4] = {}, leader = 0;
  GetTrick(cards, leader);
  if (table != nullptr) {
    static const int kMarkerArea[4] = {0, 1, 2, 3};
    for (std::int16_t s = 0; s < 4; ++s) {
      if (table->SeatTookTrick(s) <= 0) continue;
      RectRecord drawn;
      DrawAreaPicture(kMarkerArea[s], drawn);
    }
  }
  if (leader < 0) leader = 0;
  for (int i = 0; i < 4; ++i) {
    // Goes round from the leader, so a later card lies over an earlier one: leader 2 gives the
    // seats 2, 3, 0, 1.
    const auto seat = static_cast<std::int16_t>((leader + i) & 3);
    // Without animation no film is played. This also ends the recursion, since ShowPlayedCard
    // calls DrawTrick after a film. Seats that have not played hold 0 and are passed over there.
    ShowPlayedCard(seat, cards[seat], false, false);
  }
  // Back to the font Paint chose, which the drawing after the trick expects.
  SetTextFont(kCourierFont);
  SetTextSize(12);
}

// Shows one played card: for seats 1 to 3 the player's picture or film, then the card, then the
// shortened hand. The event of a played card is signalled here at most once per seat while
// seatEventShown is set, however often the trick is repainted.
void FourPlayerTableView::ShowPlayedCard(std::int16_t seat, std::int16_t card, bool wait, bool animate) {
  if (card == 0 || seat < 0 || seat > 3) return;
  const bool playFilms =
      session != nullptr && session->animationsOn != 0 && (session->animationOptions & kNoPlayFilms) == 0;
  // With films switched on, the card is not shown at all during a nested wait.
  if (playFilms && NestedWaits > 0) return;
  PaneToolbox& toolbox = Toolbox();
  toolbox.SetDrawingPort(window);
  bool filmPlayed = false;
  if (seat != 0) {
    const std::int16_t pose = SeatPose(seat);
    RectRecord drawn;
    // Each pose has three areas, one per seat: pose 0 gives 40 to 42, pose 3 gives 49 to 51.
    DrawAreaPicture(39 + 3 * pose + seat, drawn);
    if (animate && playFilms) {
      static const int kBase[4] = {23, 28, 33, 38};
      int category = seat + kBase[pose];
      DokoTableController* table = Table();
      // Seat 3 has a film category of its own once it has taken a trick: with pose 3 it is 42
      // instead of 41.
      if (seat == 3 && table != nullptr && table->SeatTookTrick(3) != 0) category = kBase[pose] + 4;
      ResetIdleClocks();
      filmPlayed = World().PlayEventFilm(window, category, GetRoomFilmVariant(), kPlayedCardEvent, seat, true, true);
      ResetIdleClocks();
      // The film may leave another drawing port set, and the trick, the card and the hand are
      // drawn next.
      toolbox.SetDrawingPort(window);
      // The film played over the trick piles and the cards on the table: the trick is drawn again as the
      // game holds it.
      if (filmPlayed) DrawTrick();
      if (!filmPlayed) {
        SignalGameEvent(kPlayedCardEvent, seat);
        // Marked here so that the check after the card is drawn does not signal the same event
        // again.
        seatEventShown[static_cast<std::size_t>(seat)] = 1;
      }
    }
  }
  DrawCard(card, trickRects[static_cast<std::size_t>(seat)]);
  DrawSeatHand(seat);
  // This branch serves seat 0 and play without films. While a comment is being spoken nothing is
  // signalled and the mark stays off, so a later drawing can still do it.
  if (seatEventShown[static_cast<std::size_t>(seat)] == 0 && (!playFilms || seat == 0) &&
      World().SpokenCommentCount() == 0) {
    SignalGameEvent(kPlayedCardEvent, seat);
    seatEventShown[static_cast<std::size_t>(seat)] = 1;
  }
  // No pause follows a film, which has taken its own time. Seat 3 has none either: (3 + 1) & 3 is
  // 0, so the next seat is the person at the view.
  if (wait && !(animate && filmPlayed) && ((seat + 1) & 3) != 0 && session != nullptr) {
    FrameLink().WaitWithMessages(session->PauseForItem(kPlayedCardEvent) * 6);
    // Messages handled during the wait can draw elsewhere, so the port is set again for the
    // caller.
    toolbox.SetDrawingPort(window);
  }
}

void FourPlayerTableView::DrawResultPanel(const RectRecord&) {
  if (resultPanelPicture == nullptr) return;
  RectRecord place;
  CenterAtBottom(resultPanelPicture, place);
  Toolbox().DrawPicture(resultPanelPicture, place.left, place.top);
}

void FourPlayerTableView::DrawGameCount(std::int16_t kind, std::int32_t total, std::int32_t, std::int32_t,
                                        std::int16_t gameNumber) {
  SetStatusFont();
  GameSessionLink& gameSession = TheGameSession();
  const std::int16_t mode = gameSession.Exists() ? gameSession.ModeWord() : std::int16_t{kSessionPlainTable};
  // At a league's table of four the game counts among the pairing's games; a cup is the Skat table's.
  const bool pairing = (mode == kSessionLeague || mode == kSessionCup) && SessionHostsTableGame(GetGameIndex(), mode);
  // In a pairing the total given by the caller is replaced by the number of games the session sets
  // for a pairing.
  if (pairing && session != nullptr) total = session->gamesPerPairing;
  const bool withTotal = pairing || kind == 8;
  const std::string text = GameCountText(gameNumber, withTotal ? total : -1);
  PaneToolbox& toolbox = Toolbox();
  RectRecord status;
  GetStatusRect(status);
  // The text ends 5 pixels left of the information box. With a status width of 800 and a box of
  // 200 it ends at 595, and a text 120 wide starts at 475.
  const std::int32_t right = status.right - GetInfoBoxWidth() - 5;
  toolbox.DrawTextAtPen(text, right - toolbox.MeasureText(text), status.bottom - (GetStatusTextGap() + 4));
}

void FourPlayerTableView::DrawBockLine() {
  DokoTableController* table = Table();
  SetStatusFont();
  if (table == nullptr || table->bockGamesLeft <= 0) return;
  RectRecord status;
  GetStatusRect(status);
  Toolbox().DrawTextAtPen(LoadListString(kFourTextList, kBockText), status.left + 7, StatusBaseline(status));
}

void FourPlayerTableView::RedrawGameKindLine() {
  DrawStatusPicture();
  DrawAnnouncements(0, 0);
}

// Seat 0 gets no sign, and none is drawn while another marked text is on the table. The areas 37
// to 39 belong to the seats 1 to 3.
void FourPlayerTableView::DrawDeclarerSign(std::int16_t seat, const std::string& name) {
  if (markedRectCount != 0 || seat <= 0 || seat > 3 || name.empty()) return;
  DrawAreaText(36 + seat, name, true);
  TableFrameLink& frame = FrameLink();
  // The place is written only when the sign is the single marked text, because then the first
  // rectangle is the sign's own.
  if (!frame.JournalKept() || markedRectCount != 1) return;
  const RectRecord& r = markedRects[0];
  frame.Journal(JournalPrefix() + " sign seat " + std::to_string(seat) + " at " + std::to_string(r.left) + " " +
                std::to_string(r.top) + " " + std::to_string(r.right) + " " + std::to_string(r.bottom) + " " + name);
}

void FourPlayerTableView::ResetContinueButton() { Controls().Check(window, kFourContinue, false); }

void FourPlayerTableView::JournalState() {
  TableFrameLink& frame = FrameLink();
  if (!frame.JournalKept()) return;
  frame.Journal(JournalPrefix() + " state " + std::to_string(tableState) + (infoBoxShown != 0 ? " info-box 1" : ""));
}

// Writes one entry per card as place, card code, a point on the card and whether it may be played,
// such as 3:17:110,600:1. The point is the middle of the visible strip, so that HitTest finds this
// card there and not its neighbour.
void FourPlayerTableView::JournalHand() {
  TableFrameLink& frame = FrameLink();
  if (!frame.JournalKept() || controller == nullptr) return;
  const SeatCards cards = OwnCards();
  std::string line = JournalPrefix() + " turn " + std::to_string(++journalTurns) + " state " +
                     std::to_string(tableState) + " trick " + std::to_string(controller->TrickNumber());
  for (int p = 0; p < cardsPerHand; ++p) {
    const int card = cards[static_cast<std::size_t>(p)];
    // Empty places and card backs are left out.
    if (card < 1 || card > 32) continue;
    const RectRecord& r = handVisibleRects[static_cast<std::size_t>(p)];
    line += " " + std::to_string(p + 1) + ":" + std::to_string(card) + ":" + std::to_string((r.left + r.right) / 2) +
            "," + std::to_string((r.top + r.bottom) / 2) + ":" + (IsCardLegal(static_cast<std::int16_t>(p + 1)) ? "1" : "0");
  }
  frame.Journal(line);
}

void FourPlayerTableView::JournalAsk(const char* question) {
  TableFrameLink& frame = FrameLink();
  if (frame.JournalKept())
    frame.Journal(JournalPrefix() + " asks " + question + " phase " + std::to_string(Phase()));
}

// Writes the dealer and the cards of all four seats, then a point for each computer seat whose
// area the hit test finds.
void FourPlayerTableView::JournalDeal() {
  TableFrameLink& frame = FrameLink();
  DokoTableController* table = Table();
  if (!frame.JournalKept() || table == nullptr) return;
  std::string line = JournalPrefix() + " deal dealer " + std::to_string(table->dealer);
  for (std::int16_t seat = 0; seat < 4; ++seat) {
    SeatCards cards{};
    controller->GetSeatCards(cards, seat);
    line += " seat" + std::to_string(seat);
    for (const std::uint8_t card : cards)
      if (card != 0) line += " " + std::to_string(card);
  }
  frame.Journal(line);
  // Where a click opens each computer seat's information box: the first point of its area, on a grid of 8
  // pixels, that the table's hit test gives to the seat, outside the score picture (bottom right of the play
  // area), where a click during the questions does nothing.
  std::string places = JournalPrefix() + " seat-places";
  RectRecord score{};
  if (scorePicture != nullptr) {
    RectRecord play;
    GetPlayArea(play);
    const RectRecord size = Toolbox().PictureBounds(scorePicture);
    // The picture fills the bottom right corner: a play area ending at 800,500 and a picture of 60
    // by 40 give 740,460 to 800,500.
    score = {play.right - size.right, play.bottom - size.bottom, play.right, play.bottom};
  }
  for (int seat = 1; seat < 4; ++seat) {
    RectRecord area;
    GetAreaRect(kFirstSeatArea + seat, area);
    bool found = false;
    // The points lie 4 pixels inside the area and 8 apart: a top of 100 gives 104, 112 and so on.
    // The first hit ends both loops, and a seat without one gets no entry.
    for (std::int32_t v = area.top + 4; v < area.bottom && !found; v += 8)
      for (std::int32_t h = area.left + 4; h < area.right && !found; h += 8)
        if (HitTest(v, h) == kFirstSeatHit + seat && !Inside(score, v, h)) {
          places += " " + std::to_string(seat) + ":" + std::to_string(h) + "," + std::to_string(v);
          found = true;
        }
  }
  frame.Journal(places);
}
