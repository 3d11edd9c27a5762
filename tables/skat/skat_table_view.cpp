/*
 * Opens the Skat table view, moves it from one table state to the next and runs the deal up to the
 * start of the bidding. SetTableState is the hub: it stores the new state first and then runs the
 * step belonging to it, and that step may itself enter a further state. The deal step takes the
 * cards from the controller, shows them and ends in ContinueBidding, or goes straight to the card
 * play when only Ramsch is played. The controller holds the cards, the score list and the Bock
 * games, while the view holds pictures, bidding flags and what is shown.
 */
#include "tables/skat/skat_table_view.h"

#include <cstring>

#include "club/game_session_link.h"
#include "frame/frame_values.h"
#include "frame/session_state.h"
#include "frame/strings.h"
#include "frame/ticks.h"
#include "games/skat/skat_score_list.h"
#include "games/skat/skat_table_controller.h"
#include "players/skat/skat_engine.h"
#include "tables/panel_controls.h"
#include "tables/skat/skat_texts.h"
#include "tables/table_frame_link.h"
#include "tables/world_panel.h"
#include "world/body_gauge.h"
#include "world/pub_world.h"

// One table shared by the Skat windows, not a copy per view; its strings stay empty until texts
// are loaded into it.
std::array<std::string, kSkatNameCount> SkatGameNames;

namespace {

constexpr int kSkatPlacePicture = 1508;
// The first of four consecutive pictures: the suits 0 to 3 load 3020 to 3023.
constexpr int kFirstSuitPicture = 3020;
constexpr int kGreetingEvent = 1500;

// The controls that HidePanelControls hides, in its order.
constexpr int kPanelControls[] = {
    kSkatBidList,    kSkatGameList, kSkatOpenOnce,  kSkatOpenTwice, kSkatPass,    kSkatHigher,
    kSkatDeal,       kSkatContinue, kSkatPush,      kSkatHandBox,   kSkatOpenBox, kSkatSchneiderBox,
    kSkatSchwarzBox, kSkatTakeSkat, kSkatLeaveSkat, kSkatHold,      kSkatBegin};

}  // namespace

// The pictures are plain handles that do not free themselves, so a picture field added to the view
// needs its own release here.
SkatTableView::~SkatTableView() {
  for (PictureHandle& picture : suitPictures) Release(picture);
  Release(resultPanelPicture);
  Release(scorePicture);
  Release(skatPlacePicture);
  positionBadges.reset();
}

// Null without a controller and also when the controller is of another game, which is why the
// callers test the result before using it.
SkatTableController* SkatTableView::Skat() const { return dynamic_cast<SkatTableController*>(controller); }

bool SkatTableView::IsNetwork(std::int16_t seat) {
  return controller != nullptr && controller->IsNetworkTable(seat);
}

void SkatTableView::Open(TableController* newController, SessionState* newSession, WindowHandle newWindow,
                         PaneBase* newOwner) {
  // The two flags say that no series goes on, which clears the Bock games left, and that the
  // earlier play time is not put back.
  OpenTable(newController, newSession, newWindow, newOwner, 0, false, true);
}

void SkatTableView::OpenSaved(TableController* newController, SessionState* newSession, WindowHandle newWindow,
                              PaneBase* newOwner) {
  // The series goes on: no new session, and the Bock games and the play time as the file left them.
  KeepRoomOfFile(newController);
  OpenTable(newController, newSession, newWindow, newOwner, 0, true, false);
}

// Brings the view to the state the file names, after OpenSaved has set the table up. Without a
// Skat controller nothing happens, and a state not listed in the switch leaves the table as the
// opening put it.
void SkatTableView::ResumeSaved(std::int16_t viewState) {
  SkatTableController* table = Skat();
  if (table == nullptr) return;
  // The rows of the deck show the hands as they were, the gaps of the cards played included: entering
  // the state again would arrange them anew.
  std::uint8_t rows[kDeckPlaces];
  std::memcpy(rows, table->deck, kDeckPlaces);
  const bool inRoom = ReturnToRoomOfFile();
  switch (viewState) {
    case kStateBeforeDeal:
      // A room's table before its deal: the room, not the anteroom.
      if (inRoom) SetTableState(kStateBeforeDeal, 1);
      break;
    case kStateDeal:
    case kStateAfterBidding:
      // The bidding and the Skat pick-up are partly the view's own: the same cards are dealt again.
      SetTableState(kStateDeal, 1);
      break;
    case kStateCardPlay:
    case kStateGameEnd:
    case kStateSessionEnd:
      // A game of the series lies on the table: no pairing has ended, whatever a table that opens before
      // its first deal assumes.
      pictureFlag = 0;
      SetTableState(viewState, 1);
      std::memcpy(table->deck, rows, kDeckPlaces);
      // The cards in the trick were shown as they were played: they lie there now, without their films.
      trickCardFresh = {};
      // Asked for only after the rows and the trick flags are put back, so that the next paint
      // shows the restored cards.
      InvalidateWindow();
      break;
    default:
      break;
  }
  TableFrameLink& frame = FrameLink();
  if (frame.JournalKept())
    frame.Journal("skat opened from file in state " + std::to_string(tableState) + " entries " +
                  std::to_string(SkatScoreEntryCount(table->scoreList)) +
                  (inRoom ? " room " + std::to_string(GetRoomType()) : std::string()));
  // The person's hand as the table asks it of a turn.
  if (tableState == kStateCardPlay) JournalHand();
}

// Common path of a new and a resumed table: base class first, then the view's flags, control
// places, pictures and texts, and at the end the first table state.
void SkatTableView::OpenTable(TableController* newController, SessionState* newSession,
                              WindowHandle newWindow, PaneBase* newOwner, std::int32_t, bool continueSeries,
                              bool resetPlayTime) {
  // The table's clock starts again with the view; a table that goes on where a file left it goes on from
  // the play time the file brought.
  const std::int32_t keptPlayTime = newController != nullptr ? newController->playTime : 0;
  TableViewBase::Open(newController, newSession, newWindow, newOwner);
  SkatTableController* table = Skat();
  if (table != nullptr) {
    if (!resetPlayTime) table->SetPlayTime(keptPlayTime);
    if (!continueSeries) table->bockGamesLeft = 0;
  }
  positionBadges = std::make_unique<PositionBadges>();
  positionBadges->Init();
  ramschOnly = 0;
  largeScale = 0;
  showBidTexts = 1;
  sortByOptions = 1;
  playEnabled = 1;
  bockRound = 0;
  UpdateTitle();
  PanelControls& controls = Controls();
  // Runs over consecutive control ids and uses the id itself as index, so the ids from kSkatDeal
  // to kSkatBegin must stay without gaps and below kSkatItemRectCount.
  for (int id = kSkatDeal; id <= kSkatBegin; ++id)
    itemRects[static_cast<std::size_t>(id)] = controls.ItemRect(window, id);
  PaneToolbox& toolbox = Toolbox();
  // The view may be opened more than once; releasing first keeps the handle of the earlier opening
  // from being lost.
  Release(skatPlacePicture);
  skatPlacePicture = toolbox.LoadPicture(kSkatPlacePicture);
  for (int s = 0; s < 4; ++s) {
    Release(suitPictures[static_cast<std::size_t>(s)]);
    suitPictures[static_cast<std::size_t>(s)] = toolbox.LoadPicture(kFirstSuitPicture + s);
  }
  FillBidList();
  ladderCount = SkatBidLadderCount;
  bidComboNumber = kSkatBidList;
  gameComboNumber = kSkatGameList;
  LoadSkatViewTexts(*this);
  DrawStatusPicture();
  Layout(largeScale == 0 && ScreenClass() == 0);
  // The 1 for a series that goes on keeps the state before the deal from sending the greeting and
  // calling NewSession.
  SetTableState(StoryMode ? kStateEntrance : kStateBeforeDeal, continueSeries ? 1 : 0);
}

// The parameter is not used: 0 and 1 give the same result. The deal button is hidden with the
// others and then shown again before the first deal, so tableState must already hold the new state
// when this is called.
void SkatTableView::HidePanelControls(std::int16_t) {
  PanelControls& controls = Controls();
  for (int id : kPanelControls) controls.Show(window, id, false);
  ClearSelection();
  // Before the first deal "Neuausteilen" is the table's way to start: it stays on the table.
  if (tableState == kStateBeforeDeal) controls.Show(window, kSkatDeal, true);
}

// Only league and cup keep the codes of the other players; seat 0 is left out of the loop.
void SkatTableView::StoreSessionProgress() {
  SkatTableController* table = Skat();
  if (session == nullptr || table == nullptr) return;
  if (session->sessionMode != kLeague && session->sessionMode != kCup) return;
  for (int seat = 1; seat < 3; ++seat) session->skatPlayerCodes[seat] = table->playerCode[seat];
}

// Clears what the last game left in the view, so that nobody counts as having passed. The deal
// step relies on this before it marks the dealer in firstRound.
void SkatTableView::ResetBidding() {
  pictureFlag = 0;
  StopSound();
  OnOwnPort([this](PaneToolbox& toolbox) { toolbox.ClipToRect(toolbox.ClientRect(window)); });
  // In learning mode an open-cards window that is on the screen must survive the new deal, so the
  // result windows are then not closed.
  const bool learningWithOpenCards =
      session != nullptr && session->sessionMode == kLearningMode &&
      (FrameLink().IsOpenCardsWindowShown(1) || FrameLink().IsOpenCardsWindowShown(2));
  if (!learningWithOpenCards) FrameLink().CloseResultWindows();
  HidePanelControls(0);
  passed = {};
  firstRound = {};
  if (SkatTableController* table = Skat()) table->bidLimits[0] = 0;
  bidModeShown = answerModeShown = 1;
  gameEndedEarly = 0;
  controlLock = 0;
}

// Each way out must put the earlier drawing port back, since the caller may be drawing elsewhere.
void SkatTableView::SetTableState(std::int16_t state, std::int16_t continued) {
  PaneToolbox& toolbox = Toolbox();
  const WindowHandle kept = toolbox.GetDrawingPort();
  toolbox.SetDrawingPort(window);
  // While club users are awaited only the state before the deal can be entered; another request
  // shows the note and leaves tableState unchanged.
  if (FrameLink().WaitingForClubUsers()) {
    ShowNoteAlert(kTableList, 85);
    if (state != kStateBeforeDeal) {
      toolbox.SetDrawingPort(kept);
      return;
    }
  }
  RectRecord playArea;
  GetPlayArea(playArea);
  const std::uint8_t previous = tableState;
  // Set before the base class and the steps run, because HidePanelControls reads it; the old value
  // goes to the deal step, which acts differently after a game end.
  tableState = static_cast<std::uint8_t>(state);
  if (StateChangesTheGame(state)) GameChanged = true;
  WorldPanel* panel = SidePanel();
  const bool storyTable = panel != nullptr && session != nullptr && session->playMode == 2;
  // The side panel's body gauge goes to the table with the pub world, which is not built yet.
  if (continued != 0 && storyTable) panel->HideWorldControls();
  if (session != nullptr && session->fullSizeOwnCards != 0 && state != kStateEntrance)
    LayoutOwnHandFull(playArea);
  TableViewBase::SetTableState(state, continued);
  switch (state) {
    case kStateBeforeDeal: {
      Controls().Enable(window, kSkatDeal, true);
      if (continued == 0) {
        SignalGameEvent(kGreetingEvent, -1);
        if (controller != nullptr) controller->NewSession();
      }
      HidePanelControls(0);  // which leaves the deal button on the table
      if (storyTable) panel->HideWorldControls();
      break;
    }
    case kStateDeal: EnterDealState(previous, continued != 0); break;
    case kStateAfterBidding: EnterDeclarerState(continued != 0); break;
    case kStateCardPlay: EnterCardPlayState(continued != 0); break;
    case kStateGameEnd:
    case kStateSessionEnd: EnterGameEndState(continued != 0); break;
    case kStateEntrance:
      HidePanelControls(1);
      if (panel != nullptr) panel->ShowWorldControls();
      break;
    default: break;
  }
  if (tableState != kStateEntrance &&
      (session == nullptr || session->fullSizeOwnCards != 0 || ScreenClass() != 1)) {
    RectRecord table;
    GetTableRect(table);
    const RectRecord& place = placeRects[4];
    toolbox.SetDrawingPort(window);
    // A strip over the full width of the table at the height of the fifth own hand place, one line
    // deeper than the place itself.
    const RectRecord strip{table.left, place.top, table.right, place.bottom + 1};
    toolbox.InvalidateRect(&strip);
  }
  toolbox.SetDrawingPort(kept);
  // A step may have moved on to another state, whose own call has then written its line. With
  // Ramsch only, for example, the call for the deal finds the card play in tableState and writes
  // nothing.
  if (tableState == state) JournalState();
}

void SkatTableView::JournalState() {
  TableFrameLink& frame = FrameLink();
  if (!frame.JournalKept()) return;
  frame.Journal("skat state " + std::to_string(tableState));
}

// Writes one line such as "skat deal dealer 1 seat0 7 12 ... skat 3 9"; a 0 among a seat's cards
// is an empty place and is skipped.
void SkatTableView::JournalDeal() {
  TableFrameLink& frame = FrameLink();
  SkatTableController* table = Skat();
  if (!frame.JournalKept() || table == nullptr) return;
  std::string line = "skat deal dealer " + std::to_string(table->dealer);
  for (std::int16_t seat = 0; seat < 3; ++seat) {
    SeatCards cards{};
    controller->GetSeatCards(cards, seat);
    line += " seat" + std::to_string(seat);
    for (const std::uint8_t card : cards)
      if (card != 0) line += " " + std::to_string(card);
  }
  std::int16_t skat1 = 0, skat2 = 0;
  table->GetSkatCards(skat1, skat2);
  frame.Journal(line + " skat " + std::to_string(skat1) + " " + std::to_string(skat2));
}

// Writes the human's cards as position:card:x,y:playable, with x,y the middle of the visible part.
// Place index 2 with card 17 in a rectangle from 100 to 140 across and 400 to 460 down gives
// "3:17:120,430:1". The turn counter rises only when a line is written.
void SkatTableView::JournalHand() {
  TableFrameLink& frame = FrameLink();
  SkatTableController* table = Skat();
  if (!frame.JournalKept() || table == nullptr || table->record == nullptr) return;
  SeatCards cards{};
  controller->GetSeatCards(cards, 0);
  std::string line = "skat turn " + std::to_string(++journalTurns) + " state " + std::to_string(tableState) +
                     " trick " + std::to_string(table->record->trickNumber);
  auto place = [&line](int position, int card, const RectRecord& r, bool legal) {
    line += " " + std::to_string(position) + ":" + std::to_string(card) + ":" +
            std::to_string((r.left + r.right) / 2) + "," + std::to_string((r.top + r.bottom) / 2) + ":" +
            (legal ? "1" : "0");
  };
  for (int p = 0; p < kOwnHandPlaces; ++p) {
    const int card = cards[static_cast<std::size_t>(p)];
    // Empty places are skipped but still counted, so the cards behind a gap keep their positions.
    if (card < 1 || card > 32) continue;
    // After the bidding each hand card counts as allowed; in the card play the engine decides, and
    // it needs the card turned from display order into its own order first.
    bool legal = tableState == kStateAfterBidding;
    if (tableState == kStateCardPlay && table->engine != nullptr)
      legal = table->engine->IsLegalCard(0, SkatTableController::ToEngineOrder(SkatCardFromDisplayOrder(
                                                static_cast<std::uint8_t>(card)))) == 1;
    place(p + 1, card, VisibleHandPlace(p), legal);
  }
  // Unless a hand game is played, the two Skat cards follow as positions 11 and 12, drawn at the
  // places with index 10 and 11.
  if (tableState == kStateAfterBidding && !controller->IsHandGame()) {
    std::int16_t skat1 = 0, skat2 = 0;
    table->GetSkatCards(skat1, skat2);
    place(kSkatPosition1, skat1, placeRects[kSkatPlaceFirst], true);
    place(kSkatPosition2, skat2, placeRects[kSkatPlaceFirst + 1], true);
  }
  frame.Journal(line);
}

// The order matters: the view is reset, the controller deals, the cards are shown, and only then
// are the controls opened and the bidding started. With continued set the same cards are dealt
// again, without films.
void SkatTableView::EnterDealState(std::uint8_t previous, bool continued) {
  SkatTableController* table = Skat();
  PanelControls& controls = Controls();
  PaneToolbox& toolbox = Toolbox();
  markedRectCount = 0;
  drawBidTexts = 0;
  controls.Show(window, kSkatDeal, false);
  controls.SetComboValue(window, kSkatBidList, 1);
  ResetBidding();
  bockRound = table != nullptr && table->bockGamesLeft > 0 ? 1 : 0;
  RectRecord playArea;
  GetPlayArea(playArea);
  const RectRecord client = toolbox.ClientRect(window);
  if (!continued) {
    if (bodyGauge != nullptr) bodyGauge->DrawPicture(client);
  } else {
    toolbox.FillRectWhite({client.left, playArea.bottom + 1, client.right, client.bottom});
  }
  if (controller != nullptr) controller->StartNewGame(continued);
  JournalDeal();
  // The table has no game state while it is painted and the films run; the deal state and the bid
  // texts are switched on afterwards.
  tableState = kStateNothing;
  if (previous != kStateBeforeDeal) Paint(playArea);
  const bool dealFilm = !continued && table != nullptr ? PlayDealFilms(table->dealer) : false;
  toolbox.SetDrawingPort(window);
  tableState = kStateDeal;
  drawBidTexts = 1;
  // Dealing again from a game end replays that game, so its score entry is taken off first;
  // otherwise the game would stand in the list twice. A table resumed from a file does not come
  // from a game end and keeps its list.
  if (continued && previous == kStateGameEnd && table != nullptr) table->RemoveLastScoreEntry();
  if (table != nullptr) {
    table->bidLimits[0] = 0;
    firstRound[static_cast<std::size_t>(table->dealer)] = 1;
  }
  sortByOptions = 0;
  ToggleSort(true);
  toolbox.ValidateRect(playArea);
  // Ramsch has no bidding: the record begins with declarer -1, and the return skips the bidding
  // controls below.
  if (ramschOnly != 0) {
    if (controller != nullptr) controller->BeginGameRecord(-1, 0);
    SetTableState(kStateCardPlay, 0);
    return;
  }
  // Both Skat buttons are visible during the bidding but cannot be pressed yet.
  controls.Show(window, kSkatTakeSkat, true);
  controls.Enable(window, kSkatTakeSkat, false);
  controls.Show(window, kSkatLeaveSkat, true);
  controls.Enable(window, kSkatLeaveSkat, false);
  controls.Enable(window, kSkatBidList, true);
  controls.Enable(window, kSkatPass, true);
  controls.Enable(window, kSkatHigher, true);
  controls.Enable(window, kSkatHold, true);
  // After the films only the own hand is drawn anew; without them the whole play area is painted.
  if (dealFilm && controller != nullptr) {
    SeatCards cards{};
    controller->GetSeatCards(cards, 0);
    DrawOwnHand(cards);
    AfterPaint();
  } else {
    Paint(playArea);
  }
  toolbox.ValidateRect(client);
  // With animations off a text at the dealer's seat tells who dealt. If sounds are off too, the
  // table waits so that it can be read, except when seat 1 dealt: an item pause of 10 gives 10 * 6
  // + 30 = 90.
  if (session != nullptr && session->animationsOn == 0 && table != nullptr) {
    ShowSeatText(table->dealer, kBidTextStyle, LoadListString(kNotesList, 72), false);
    if (session->soundsOn == 0 && table->dealer != 1)
      FrameLink().WaitWithMessages(session->PauseForItem(kNotesList) * 6 + 30);
  }
  // Bid texts are held back while the computer seats open the bidding and allowed again once it
  // returns.
  showBidTexts = 0;
  ContinueBidding(kNoHumanAction);
  showBidTexts = 1;
}

void SkatTableView::Command(std::int16_t id) {
  // Every step draws on the panel; a paint since the last one left no drawing port.
  Toolbox().SetDrawingPort(window);
  switch (id) {
    case kSkatHigher:
    case kSkatBidList:
    case kSkatHold:
    case kSkatPass:
    case kSkatTakeSkat:
    case kSkatLeaveSkat: BiddingCommand(id); return;
    case kSkatDeal: DealCommand(); return;
    case kSkatPush:
    case kSkatBegin: DeclareCommand(); return;
    case kSkatContinue: ContinueCommand(); return;
    case kCommandBeep: PlayBeep(); return;
    case kCommandInfoBoxSeat0: ShowInfoBox(4); return;
    case kCommandInfoBoxSeat1: ShowInfoBox(5); return;
    case kCommandInfoBoxSeat2: ShowInfoBox(7); return;
    case kCommandLastTrick1:
    case kCommandLastTrick2:
    case kCommandLastTrick3: FrameLink().ShowLastTrickWindow(); return;
    default: return;
  }
}

// Does nothing while a nested wait runs, since a new deal would change the table underneath the
// waiting step.
void SkatTableView::DealCommand() {
  if (NestedWaits > 0) return;
  if (RandomNumber() > 10000 && tableState != kStateBeforeDeal) SignalGameEvent(1507, -1);
  PanelControls& controls = Controls();
  // A network table at its game end does not deal by itself: it disables the button, so that the
  // request goes out once, and sends a redeal through the session.
  if (!IsNetwork() || tableState != kStateGameEnd) {
    SkatTableController* table = Skat();
    const bool seriesOver =
        table != nullptr && table->SessionLink().IsSeriesOver(table->scoreList, kGameSkat);
    // A finished series gets no further deal: the session end is handled first, then the room is
    // left. Without a Skat controller the series counts as not over.
    if (!seriesOver) {
      if (tableState == kStateGameEnd) {
        RectRecord playArea;
        GetPlayArea(playArea);
        OnOwnPort([&](PaneToolbox& toolbox) {
          const RectRecord client = toolbox.ClientRect(window);
          toolbox.FillRectWhite({client.left, playArea.bottom, client.right, client.bottom});
        });
      }
      SetTableState(kStateDeal, 0);
    } else {
      controls.Enable(window, kSkatDeal, false);
      OnSessionEnd();
      LeaveRoom();
    }
    return;
  }
  controls.Enable(window, kSkatDeal, false);
  TheGameSession().SendRedeal();
}

std::int16_t SkatTableView::GetRoomType() {
  SkatTableController* table = Skat();
  return table != nullptr ? table->sceneKind : 0;
}

// The scene is laid out again even when no Skat controller is there to keep the kind.
void SkatTableView::SetSceneKind(std::int16_t kind) {
  if (SkatTableController* table = Skat()) table->sceneKind = kind;
  LayoutScene();
}

bool SkatTableView::IsSpecialGame() { return session != nullptr && session->timeLimitMode == 2; }

bool SkatTableView::PlaysForNothing() { return controller != nullptr && controller->IsMoneyGame(); }

// True only for a money game outside the room types 2 and 8: type 3 gives true, type 2 false.
bool SkatTableView::PlaysPerPoint(std::int16_t roomType) {
  return controller != nullptr && controller->IsMoneyGame() && roomType != 2 && roomType != 8;
}

// The value is narrowed to 16 bits, so callers must stay within -32768 to 32767.
void SkatTableView::SetControllerValue(std::int32_t value) {
  if (SkatTableController* table = Skat()) table->SetResultMark(static_cast<std::int16_t>(value));
}
