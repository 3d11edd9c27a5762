/*
 * Runs the side panel of the story mode: it lays out pictures and controls, opens the pub's rooms,
 * restaurant and rules, and plays films while the player waits. Init comes first and calls
 * ApplyPlayMode, which creates or drops the body gauge. SetTableView then supplies the table that
 * entering a room needs. A room button leads from Command through the entrance dialog to
 * EnterRoom, which starts the table's game. Tick drives burial, play time and idle films, and
 * stands back from films while a command or film is busy.
 */
#include "tables/world_panel.h"

#include <string>

#include "club/four_player_league.h"
#include "club/game_session_link.h"
#include "frame/frame_values.h"
#include "frame/game_settings.h"
#include "frame/session_state.h"
#include "frame/settings_records.h"
#include "frame/strings.h"
#include "frame/ticks.h"
#include "games/table_controller.h"
#include "tables/beginner_hints.h"
#include "tables/panel_body_gauge.h"
#include "tables/panel_controls.h"
#include "tables/table_frame_link.h"
#include "tables/text_lists.h"
#include "world/cemetery.h"
#include "world/pub_values.h"
#include "world/pub_world.h"
#include "world/restaurant.h"
#include "world/room_requirements.h"

// Index of the game the rooms are entered with. Init takes it from the active game and
// SetTableView from the table; EnterThroughEntrance and EnterRoom rely on it.
std::int16_t PubGameNumber = 0;
// Borrowed, not owned: it points at the gauge held by a WorldPanel and has to be cleared before
// that gauge is destroyed.
BodyGauge* CurrentBodyGauge = nullptr;

namespace {

constexpr int kMoneyLabel = 1;
constexpr int kGameNamesList = 2000;

// The anteroom's films: the talk film a moment after the player came in, then the idle scenes.
constexpr std::int32_t kGreetingDelay = 150;
constexpr std::int32_t kIdleDelay = 900;
constexpr int kTalkFilm = 43;
constexpr int kTalkEvent = 1425;
constexpr int kTalkEventEnglish = 1426;
constexpr std::int32_t kWaitAfterTalk = 600;
constexpr int kLookFilm = 47;
constexpr int kCatFilm = 45;
constexpr int kSkeletonFilm = 46;

// The controls that show and hide together.
constexpr int kWorldControls[] = {257, 258, 259, 260, 261, 262, 263, 264, kMealButton, kReturnFlightButton,
                                  kWorldRulesButton, kGamesList, kWorldMoneyItem};

// Without these settings the money is shown with an empty currency name.
std::string CurrencyName(const SchafSettings* schaf) {
  return schaf != nullptr ? std::string(schaf->currencyName) : std::string();
}

void Journal(const std::string& line) {
  TableFrameLink& frame = FrameLink();
  if (frame.JournalKept()) frame.Journal(line);
}

}  // namespace

WorldPanel::WorldPanel() = default;

WorldPanel::~WorldPanel() {
  for (PictureHandle& picture : pictures) Release(picture);
  // Cleared only if it still points at this panel's gauge, so the gauge of another panel stays
  // registered.
  if (CurrentBodyGauge == gauge_.get()) CurrentBodyGauge = nullptr;
}

BodyGauge* WorldPanel::Gauge() const { return gauge_.get(); }

void WorldPanel::Init(SessionState* newSession, DokoSettings* newDoko, SchafSettings* newSchaf,
                      WindowHandle panel, bool newStart) {
  // Comes before the rest because the lines below work with the session and the window.
  PaneBase::Init(nullptr, newSession, panel, nullptr);
  doko = newDoko;
  schaf = newSchaf;
  PanelControls& controls = Controls();
  controls.ClearCombo(window, kGamesList);
  for (int i = 1; i <= kGamesListEntries; ++i)
    controls.AddComboText(window, kGamesList, LoadListString(kGameNamesList, i));
  if (newStart && session != nullptr) SetStartValues(*session);
  // In both tick fields -1 means that the time has not been noted yet; Tick fills them in.
  nextIdleTick = entryTick = -1;
  idleStarted = busy = deathShown = false;
  HideWorldControls();
  const int active = GetActiveGameIndex(true);
  // An active game beyond the entries of the games list falls back to Skat.
  PubGameNumber = static_cast<std::int16_t>(active < kGamesListEntries ? active : kGameSkat);
  ApplyPlayMode();
}

// Can be called again after a change of mode. In story mode an existing gauge is kept, while
// pictures, list selection and money line are brought up to date. Without story mode or a session
// the gauge is dropped.
void WorldPanel::ApplyPlayMode() {
  if (!StoryMode || session == nullptr) {
    // At the plain table nobody eats or drinks: the tables let go of the gauge, which goes (the levels stay
    // in the settings).
    if (tableView != nullptr) tableView->SetBodyGauge(nullptr);
    // The table, the frame and the global pointer let go of the gauge before the reset destroys
    // it; in another order they would be left with a dangling pointer.
    SetBodyGauge(nullptr);
    CurrentBodyGauge = nullptr;
    gauge_.reset();
    return;
  }
  if (gauge_ == nullptr) {
    gauge_ = std::make_unique<PanelBodyGauge>();
    gauge_->Load(session, window);
  }
  CurrentBodyGauge = gauge_.get();
  SetBodyGauge(gauge_.get());
  LoadPictures();
  const int entry = GamesListIndexOfGame(PubGameNumber);
  // List indexes start at 0 and combo values at 1, so index 0 selects value 1. A game that is not
  // in the list leaves the selection as it was.
  if (entry >= 0) Controls().SetComboValue(window, kGamesList, entry + 1);
  UpdateMoneyLine();
  // The restaurant's own tables are German; the English interface reads its names from the string list.
  if (EnglishInterface) UseEnglishRestaurantTexts();
}

// Null only detaches the table; the game number and the list selection then stay as they were.
void WorldPanel::SetTableView(TableViewBase* view) {
  tableView = view;
  if (view == nullptr) return;
  view->HidePanelControls(0);
  PubGameNumber = view->GetGameIndex();
  const int entry = GamesListIndexOfGame(PubGameNumber);
  if (entry >= 0) Controls().SetComboValue(window, kGamesList, entry + 1);
}

// With false, Tick waits the greeting delay again and then plays the talk film. With true it goes
// straight on to the idle films.
void WorldPanel::SetGreetingDone(bool done) {
  idleStarted = done;
  entryTick = -1;
}

void WorldPanel::LoadPictures() {
  PaneToolbox& toolbox = Toolbox();
  const int screenClass = ScreenClass();
  const int bases[3] = {kAnteroomFloorPicture, kAnteroomPicture, kSidePicture};
  for (int i = 0; i < 3; ++i) {
    // Pictures of an earlier call are released first, as this runs again whenever the play mode is
    // applied.
    Release(pictures[static_cast<std::size_t>(i)]);
    // The largest screen class has no pictures of its own: it stretches those of the large one.
    const int offset = PanelPictureOffset(screenClass);
    pictures[static_cast<std::size_t>(i)] =
        screenClass == 3 ? LoadFirstPicture({bases[i] + offset, bases[i] + PanelPictureOffset(2)})
                         : toolbox.LoadPicture(bases[i] + offset);
  }
  // Has to follow the loading, because the layout is worked out from the sizes of the pictures.
  LayOutControls();
}

// Collects the sizes of the table, pictures, gauge and controls, lets LayOutSidePanel compute the
// places, and stores the four areas that painting uses later.
void WorldPanel::LayOutControls() {
  PaneToolbox& toolbox = Toolbox();
  PanelControls& controls = Controls();
  SidePanelLayoutFacts facts;
  GetTableRect(facts.table);
  facts.screenClass = ScreenClass();
  // A picture that failed to load counts as an empty rectangle.
  auto bounds = [&toolbox](PictureHandle picture) {
    return picture != nullptr ? toolbox.PictureBounds(picture) : RectRecord{};
  };
  facts.floor = bounds(pictures[kFloorArea]);
  facts.anteroom = bounds(pictures[kAnteroomArea]);
  facts.side = bounds(pictures[kSideArea]);
  if (gauge_ != nullptr) facts.gauge = bounds(gauge_->picture);
  for (int id : kWorldControls) facts.controls.push_back({id, controls.ItemRect(window, id)});
  // The play time is laid out with the others but is not in kWorldControls, so showing and hiding
  // them passes it by.
  facts.controls.push_back({kWorldPlayTimeItem, controls.ItemRect(window, kWorldPlayTimeItem)});
  const SidePanelLayout layout = LayOutSidePanel(facts);
  for (int i = 0; i < 4; ++i) areas[static_cast<std::size_t>(i)] = layout.areas[i];
  // Placed where they belong, whatever place they had: laying out again moves nothing.
  for (const SidePanelItem& item : layout.controls) controls.PlaceItem(window, item.id, item.rect);
}

void WorldPanel::HideWorldControls() {
  PanelControls& controls = Controls();
  for (int id : kWorldControls) controls.Show(window, id, false);
}

void WorldPanel::ShowWorldControls() {
  PanelControls& controls = Controls();
  // Laid out before being shown, so that the controls do not appear in an old place first.
  LayOutControls();
  for (int id : kWorldControls) controls.Show(window, id, true);
  // Starts at 259, so 257 and 258 keep the enabled state they have.
  for (int id = 259; id <= kLastRoomButton; ++id) controls.Enable(window, id, true);
  UpdateMoneyLine();
}

void WorldPanel::RefreshWorldControls() {
  PanelControls& controls = Controls();
  // The first room button stands for the whole group: if it is not usable, all of them are laid
  // out and shown again.
  if (!controls.IsUsable(window, kFirstRoomButton)) ShowWorldControls();
  for (int id : kWorldControls)
    if (id != kWorldMoneyItem) controls.RedrawItem(window, id);
}

// The next idle tick then only notes its time, so the wait for a film starts over.
void WorldPanel::RestartIdleTimer() { nextIdleTick = -1; }

void WorldPanel::UpdateMoneyLine() {
  if (session == nullptr) return;
  const std::string line =
      LoadListString(kWorldList, kMoneyLabel) + " " + FormatMoney(session->GetMoney(), CurrencyName(schaf));
  Toolbox().SetItemText(window, kWorldMoneyItem, line);
  const std::string values = "pub money " + std::to_string(session->moneyTenths) + "." +
                             std::to_string(session->moneyCents) + " drink " + std::to_string(session->drinkLevel) +
                             " food " + std::to_string(session->foodLevel);
  // This runs at every paint, so the values go to the journal only if they differ from the last
  // ones.
  if (values != journaledValues_) Journal(values);
  journaledValues_ = values;
}

void WorldPanel::DrawPlayTime() {
  if (tableView == nullptr || tableView->controller == nullptr) return;
  // Remembered so that Tick redraws the time only once the controller's play time has passed it.
  timeDrawn = tableView->controller->playTime;
  const RectRecord rect = Controls().ItemRect(window, kWorldPlayTimeItem);
  OnOwnPort([&](PaneToolbox&) { DrawElapsedTime(timeDrawn, rect); });
}

void WorldPanel::RedrawAnteroom() {
  if (pictures[kAnteroomArea] != nullptr)
    Toolbox().DrawPictureInRect(pictures[kAnteroomArea], areas[kAnteroomArea]);
}

// Fills the white areas first, then the pictures, and redraws the controls after them so that the
// pictures do not cover them. The base class paints last.
void WorldPanel::Paint(const RectRecord& rect) {
  PaneToolbox& toolbox = Toolbox();
  const RectRecord client = toolbox.ClientRect(window);
  // White under the controls and the gauge; the pictures cover the rest.
  toolbox.FillRectWhite({client.left, areas[kFloorArea].bottom, client.right, client.bottom});
  toolbox.FillRectWhite(areas[kGaugeArea]);
  for (int area : {kFloorArea, kAnteroomArea, kSideArea}) {
    if (pictures[static_cast<std::size_t>(area)] != nullptr)
      toolbox.DrawPictureInRect(pictures[static_cast<std::size_t>(area)], areas[static_cast<std::size_t>(area)]);
  }
  if (StoryMode) RefreshWorldControls();
  UpdateMoneyLine();
  DrawPlayTime();
  TableViewBase::Paint(rect);
}

void WorldPanel::DrawBodyGauge() {
  if (gauge_ != nullptr) gauge_->DrawLevels(areas[kGaugeArea]);
}

void WorldPanel::Command(std::int16_t controlId) {
  // While comments are being spoken, commands are dropped, not kept for later.
  if (World().SpokenCommentCount() > 0) return;
  // Ids below 100 are the dialog's own (OK, Cancel): none of them is an action of the panel.
  if (controlId < 100) return;
  Toolbox().SetDrawingPort(window);
  HandleCommand(controlId);
}

// Answers false only for ids outside the panel's range. An id within it counts as handled even if
// it matches none of the branches.
bool WorldPanel::HandleCommand(std::int16_t id) {
  if (id < kFirstRoomButton || id > kWorldRulesButton) return false;
  // A film that was stopped may leave its last picture on the panel, so everything is painted
  // over.
  if (World().StopAllFilms()) Paint(Toolbox().ClientRect(window));
  // Keeps Tick from starting films while a dialog opened below is running. A command also ends the
  // wait for the greeting, so the talk film no longer comes.
  busy = true;
  idleStarted = true;
  if (id <= kLastRoomButton) {
    // The room type is the button's distance from 256: button 259 opens room 3.
    EnterThroughEntrance(static_cast<std::int16_t>(id - 256));
  } else if (id == kMealButton) {
    // Noted before the dialog so that a changed amount can be recognised afterwards, whatever the
    // dialog answers.
    const double money = session != nullptr ? session->GetMoney() : 0.0;
    if (World().ShowRestaurantDialog(session)) {
      Toolbox().InvalidateRect(&areas[kGaugeArea]);
      UpdateMoneyLine();
    }
    // What the player paid is kept by a game file.
    if (session != nullptr && session->GetMoney() != money) GameChanged = true;
  } else if (id == kWorldRulesButton) {
    // Combo value 1 is list index 0. An entry without a game gives a negative number and only a
    // beep.
    const int game = GameOfGamesListIndex(Controls().ComboValue(window, kGamesList) - 1);
    if (game < 0) {
      PlayBeep();
    } else {
      FrameLink().ShowRulesDialog(window, game, -1);
    }
  }
  busy = false;
  return true;
}

// Prepares the session for the room and asks at the entrance. Result 1 enters the room, -1 throws
// the player out to the cemetery, and other results just put the settings back.
void WorldPanel::EnterThroughEntrance(std::int16_t roomType) {
  if (session == nullptr || tableView == nullptr) return;
  // Whatever the room and its entrance write is put back when the player does not sit down.
  const PubSettingsSnapshot before = CaptureSettings(*session, doko, schaf);
  // Set to a plain table before the room's requirements are applied, so that the mode of an
  // earlier league or cup does not carry over.
  SetPubSessionMode(*session, kPlainTable);
  TheGameSession().SetModeWord(kSessionPlainTable);
  ApplyRoomRequirements(roomType, PubGameNumber, *session, doko, schaf);
  const std::int16_t result = FrameLink().ShowEntranceDialog(roomType, tableView);
  Journal("pub entrance " + std::to_string(roomType) + " result " + std::to_string(result));
  if (result == 1) {
    EnterRoom(roomType);
    return;
  }
  // Also runs before the cemetery scene: a player who is thrown out gets the former settings back
  // too.
  RestoreSettings(before, *session, doko, schaf);
  if (result == -1) {
    World().ShowCemeteryDialog(roomType, kCemeteryThrownOut);
    tableView->HidePanelControls(0);
    tableView->SetTableState(kStateCemetery, 0);
    InvalidateWindow();
  }
}

// Reached only after the entrance was passed, with the room's settings in the session. The stake
// is paid and the table gets its scene and state; a league or cup is started after that.
void WorldPanel::EnterRoom(std::int16_t roomType) {
  if (session == nullptr || tableView == nullptr) return;
  // A room's table is a new game, whatever file the table came from or was saved in before.
  FrameLink().StartNewDocument();
  session->SubtractMoney(session->entranceValue);
  // The table may have no gauge since a plain game, where ApplyPlayMode took it away.
  tableView->SetBodyGauge(gauge_.get());
  OnOwnPort([this](PaneToolbox& toolbox) {
    const RectRecord client = toolbox.ClientRect(window);
    EraseRect(client);
    toolbox.InvalidateRect(nullptr);
  });
  // The rooms play without the beginner hints: their window closes, and their switch goes off.
  switch (PubGameNumber) {
    case kGameSkat:
      break;
    case kGameDoko:
      ShowBeginnerHint(0, 1, nullptr, nullptr, false);
      if (doko != nullptr) doko->ruleHints = 0;
      break;
    case kGameSchaf:
      ShowBeginnerHint(0, 1, nullptr, nullptr, false);
      if (schaf != nullptr) schaf->ruleHints = 0;
      break;
    default:
      PlayBeep();
      break;
  }
  // The league or cup the rules asked for is played now.
  RequestedPubSession = {};
  // A league or cup the table can play with the session (a table of four plays a league only).
  const bool session2or8 = (session->sessionMode == kLeague || session->sessionMode == kCup) &&
                           SessionHostsTableGame(PubGameNumber, session->sessionMode);
  if (session2or8) HostFlag = true;
  Journal("pub room " + std::to_string(roomType) + " stake " + std::to_string(session->entranceValue));
  UpdateMoneyLine();
  tableView->SetSceneKind(roomType);
  tableView->SetTableState(kStateBeforeDeal, 0);
  // A plain table is ready at this point; the rest only starts a league or cup.
  if (!session2or8) return;
  GameSessionLink& gameSession = TheGameSession();
  gameSession.SetTableValues(0, 3);
  // The link is reset before it gets the table and is started, so nothing of an earlier session is
  // left when play begins.
  gameSession.Reset();
  if (gameSession.OwnSeat() >= 0) tableView->UpdateTitle();
  gameSession.SetTableView(tableView, true);
  gameSession.Start(true);
}

// Each stage can end the tick: a burial stops all that follows, a busy panel stops the films, and
// the greeting has to be over before idle films are considered.
void WorldPanel::Tick(std::uint32_t now, bool flag) {
  TableViewBase::Tick(now, flag);
  if (gauge_ != nullptr && gauge_->buried && tableView != nullptr) {
    // The table may have gone to the cemetery on its own tick already.
    if (!deathShown && gauge_->TakeBurial()) {
      tableView->HidePanelControls(0);
      tableView->SetTableState(kStateCemetery, 0);
      InvalidateWindow();
    }
    // Set even if the table took the burial itself, so the scene is not started a second time. As
    // long as the gauge is buried, later ticks end here too.
    deathShown = true;
    return;
  }
  if (tableView != nullptr && tableView->controller != nullptr && tableView->controller->playTime > timeDrawn)
    DrawPlayTime();
  if (busy) return;
  const auto time = static_cast<std::int32_t>(now);
  if (!idleStarted) {
    // The first tick only notes the arrival. Noted at 1000, the talk film comes at the first tick
    // after 1150.
    if (entryTick == -1) {
      entryTick = time;
    } else if (time - entryTick > kGreetingDelay) {
      idleStarted = true;
      PlayIdleFilm(kTalkFilm, EnglishInterface ? kTalkEventEnglish : kTalkEvent, kWaitAfterTalk);
    }
    return;
  }
  if (nextIdleTick == -1) {
    nextIdleTick = time;
    return;
  }
  // nextIdleTick is the start of the wait, not its end. PlayIdleFilm sets it ahead by its own
  // wait, so both add up: after the talk film 600 + 900 ticks have to pass, after an idle film 900
  // + 900.
  if (time - nextIdleTick <= kIdleDelay) return;
  // The remainder runs from 0 to 10: 0 to 5 choose the look film (6 of 11), 6 to 9 the cat (4 of
  // 11) and 10 the skeleton (1 of 11).
  const int r = TickRandomNumber() % 11;  // on the clock: never shifts the deals
  PlayIdleFilm(r <= 5 ? kLookFilm : r <= 9 ? kCatFilm : kSkeletonFilm, -1, kIdleDelay);
}

// busy holds off further films should a tick arrive during the call. The clock is read after the
// call returns, so the wait counts from there and not from the start of the film.
void WorldPanel::PlayIdleFilm(int category, int event, std::int32_t wait) {
  busy = true;
  World().PlayEventFilm(window, category, -1, event, -1, true, false);
  busy = false;
  nextIdleTick = static_cast<std::int32_t>(GetTicks()) + wait;
}
