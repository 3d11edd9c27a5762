/*
 * Runs the part of a table that the game views share: its room and pictures, the window title,
 * idle reminders, films, leaving and stakes. Open binds controller and session before ApplyRoom
 * picks the scene from them. For a saved game KeepRoomOfFile comes before opening and
 * ReturnToRoomOfFile after it. Title, leaving and stake are decided by free functions from fact
 * structs filled here. The idle clocks are shared: a change of table state and the end of the deal
 * films both restart them.
 */
#include "tables/table_view_base.h"

#include <string>

#include "club/game_session_link.h"
#include "frame/frame_values.h"
#include "frame/game_document.h"
#include "frame/rooms.h"
#include "frame/session_state.h"
#include "frame/strings.h"
#include "frame/ticks.h"
#include "games/skat/skat_money.h"
#include "games/table_controller.h"
#include "tables/stakes.h"
#include "tables/table_frame_link.h"
#include "tables/table_title.h"
#include "tables/text_lists.h"
#include "tables/world_panel.h"
#include "world/body_gauge.h"
#include "world/pub_world.h"
#include "world/side_panel_layout.h"

TableViewBase::~TableViewBase() {
  // Both background handles may hold the same picture, so one is cleared first; otherwise it would
  // be released twice.
  if (backgroundPicture2 == backgroundPicture) backgroundPicture2 = nullptr;
  for (PictureHandle* picture :
       {&backgroundPicture, &backgroundPicture2, &picture3040, &picture3041, &statusPicture, &skatPadPicture,
        &timePicture, &infoBoxPicture, &stateValue1, &stateValue2})
    Release(*picture);
  ReleaseScenePictures();
}

void TableViewBase::Release(PictureHandle& picture) {
  if (picture != nullptr) Toolbox().ReleasePicture(picture);
  picture = nullptr;
}

int TableViewBase::ScreenClass() const {
  return session != nullptr ? session->screenClass : int{kScreenSmall};
}

WorldPanel* TableViewBase::SidePanel() const { return dynamic_cast<WorldPanel*>(owner); }

void TableViewBase::Open(TableController* newController, SessionState* newSession, WindowHandle newWindow,
                         PaneBase* newOwner) {
  // Init comes first because ApplyRoom below reads the session. The picture fields are then nulled
  // without a release, so the view must hold no pictures when it is opened.
  Init(newController, newSession, newWindow, newOwner);
  leagueDay = -1;
  statusPicture = nullptr;
  bodyGauge = nullptr;
  skatPadPicture = nullptr;
  stateValue1 = stateValue2 = nullptr;
  lastTimeDrawn = 0;
  markedRectCount = 0;
  pictureFlag = 1;
  openCardsMarks = {};
  compactLayout = controlLock = remoteDriven = 0;
  backgroundPicture = backgroundPicture2 = nullptr;
  scenePictures.fill(nullptr);
  ApplyRoom();
  PaneToolbox& toolbox = Toolbox();
  picture3040 = toolbox.LoadPicture(kInfoMarkPictureA);
  picture3041 = toolbox.LoadPicture(kInfoMarkPictureB);
  timePicture = toolbox.LoadPicture(kTimePicture);
  infoBoxShown = 0;
  infoBoxArea = infoBoxKind = -1;
  statusRect = {};
  autoContinueStart = -1;
  autoContinueMode = 0;
  lastPromptTick = -1;
  if (controller != nullptr) controller->StartClock();
}

void TableViewBase::ApplyRoom() {
  if (session == nullptr || GlobalRoomManager == nullptr) {
    LayoutScene();
    return;
  }
  const std::int16_t roomType = GetRoomType();
  if (roomType == session->sceneChoice) {
    std::int16_t scene = roomType;
    GlobalRoomManager->SelectScene(scene);
    LayoutScene();
    return;
  }
  SetSceneKind(
      static_cast<std::int16_t>(SceneKindOf(GlobalRoomManager->currentSceneInSlot, session->sceneChoice)));
  // The room type is read again because SetSceneKind, which a view may override, can have changed
  // it; outside the story mode the session's choice is used.
  std::int16_t scene = StoryMode ? GetRoomType() : session->sceneChoice;
  GlobalRoomManager->SelectScene(scene);
  LayoutScene();
}

// The controller is set first so that a view's GetRoomType can take the room from it. Open does
// not touch roomOfFile, so the value lasts until ReturnToRoomOfFile.
void TableViewBase::KeepRoomOfFile(TableController* fileController) {
  controller = fileController;
  roomOfFile = GetRoomType();
}

bool TableViewBase::ReturnToRoomOfFile() {
  WorldPanel* panel = SidePanel();
  const bool pubFile = GlobalDocument != nullptr && GlobalDocument->fileFromStory;
  // Room types are the room buttons' numbers less 256. Nothing has been changed yet when this
  // returns false.
  if (!StoryMode || panel == nullptr || !pubFile || roomOfFile < kFirstRoomButton - 256 || roomOfFile > kLastRoomButton - 256) return false;
  SetSceneKind(roomOfFile);
  SetBodyGauge(panel->Gauge());
  // A room that does not play per point sets the stake to 0, so that none from an earlier room
  // carries over.
  StakePerPoint = session != nullptr && PlaysPerPoint(roomOfFile) ? session->entranceValue : 0;
  return true;
}

void TableViewBase::ApplyChosenRoom() {
  if (session == nullptr) return;
  const int game = GetGameIndex();
  if (game < 0 || game >= kSceneChoiceGames) return;
  // 0 means no room was chosen for this game: table kinds 2 and 3 then take rooms 19 and 20, while
  // other kinds go on with 0.
  std::int16_t room = session->sceneChoicePerGame[game];
  if (room == 0) {
    const std::int16_t kind = GetTableKind();
    if (kind == 2) room = 19;
    if (kind == 3) room = 20;
  }
  if (room == session->sceneChoice) return;
  session->sceneChoice = room;
  ApplyRoom();
}

void TableViewBase::DrawTextWithin(const std::string& text, std::int32_t x, std::int32_t y, const RectRecord& room) {
  PaneToolbox& toolbox = Toolbox();
  if (x < room.left || x + toolbox.MeasureText(text) > room.right)
    FrameLink().Journal("drawn text leaves its box: " + text);
  toolbox.DrawTextAtPen(text, x, y);
}

void TableViewBase::Paint(const RectRecord&) {
  DrawBodyGauge();
  PaneToolbox& toolbox = Toolbox();
  toolbox.ValidateRect(toolbox.ClientRect(window));
}

void TableViewBase::RefuseCard(const char* why) {
  TableFrameLink& frame = FrameLink();
  if (frame.JournalKept()) frame.Journal(JournalPrefix() + " card refused: " + why);
  PlayBeep();
}

void TableViewBase::DrawBodyGauge() {
  if (bodyGauge != nullptr) bodyGauge->DrawLevels(Toolbox().ClientRect(window));
}

void TableViewBase::UpdateTitle() {
  GameSessionLink& gameSession = TheGameSession();
  TableTitleFacts facts;
  PaneToolbox& toolbox = Toolbox();
  facts.programTitle = toolbox.ProgramTitle();
  facts.gameIndex = GetGameIndex();
  // The session's mode only while the session runs this table (a cup is the Skat table's, and a table that
  // left its league is a table of its own).
  TableModeFacts mode;
  mode.sessionExists = gameSession.Exists();
  if (mode.sessionExists) {
    mode.modeWord = gameSession.ModeWord();
    mode.clubTable = gameSession.IsClubServerTable();
  }
  mode.sessionRounds = session != nullptr && (session->serverMode != 0 || (StoryMode && HostFlag));
  if (session != nullptr) mode.settingsMode = session->sessionMode;
  mode.gameIndex = facts.gameIndex;
  facts.sessionKind = TableSessionKind(mode);
  // The cup kind only comes back for an existing session, so Repechage is not asked of a missing
  // one.
  facts.repechage = facts.sessionKind == kSessionCup && gameSession.Repechage();
  facts.leagueDay = leagueDay;
  if (controller != nullptr) controller->GetTableTitle(facts.tableTitle);
  const std::string title = TableTitle(facts);
  if (title != toolbox.MainWindowTitle()) toolbox.SetMainWindowTitle(title);
}

void TableViewBase::SetTableState(std::int16_t state, std::int16_t flag) {
  WorldPanel* panel = SidePanel();
  if (state == kStateEntrance && panel != nullptr) panel->RestartIdleTimer();
  if (state == kStateCemetery && panel != nullptr) panel->RefreshWorldControls();
  // The clock restarts only in a view that has a game state, but the new score list is started
  // either way. A flag other than 0 leaves both alone.
  if (state == kStateBeforeDeal && flag == 0 && controller != nullptr) {
    if (HasGameState()) controller->StartClock();
    controller->NewScoreList();
  }
  ResetIdleClocks();
}

std::int16_t TableViewBase::HitTest(std::int32_t v, std::int32_t h) {
  return static_cast<std::int16_t>(SceneHitCode(v, h, AreaFacts()));
}

// A start of 0 marks the clock as armed, against the -1 of CancelAutoContinue. The mode is 44 when
// animations are off or there is no session.
void TableViewBase::ArmAutoContinue() {
  autoContinueStart = 0;
  autoContinueMode = session != nullptr && session->animationsOn != 0 ? 0 : 44;
}

void TableViewBase::CancelAutoContinue() {
  autoContinueStart = -1;
  autoContinueMode = 0;
}

void TableViewBase::Suggest() {
  PaneToolbox& toolbox = Toolbox();
  if (toolbox.GetDrawingPort() == window) return;
  toolbox.BringWindowFront(window);
  toolbox.SetDrawingPort(window);
}

void TableViewBase::ResetIdleClocks() {
  const auto now = static_cast<std::int32_t>(GetTicks());
  lastPromptTick = lastRandomEventTick = now;
  reminderCount = 0;
}

void TableViewBase::IdlePrompt(std::int32_t now, std::int32_t interval, int n) {
  if (now <= 0) return;
  if (lastPromptTick == -1) lastPromptTick = lastRandomEventTick = now;
  // Nobody is reminded while working in another window: the clocks follow the time.
  if (!Toolbox().IsMainWindowActive()) lastPromptTick = lastRandomEventTick = now;
  // The wait grows with the reminders: with an interval of 600 it is 600 for counts 0 and 1, 1200
  // for 2 and 6000 for 10. The count of 11 that follows goes back to 0 here, and the wait to 600.
  if (reminderCount > 10) reminderCount = 0;
  // The chances here are the ticks' own: however long a player thinks, the deals stay those of the seed.
  const std::int32_t limit = reminderCount >= 2 ? interval * reminderCount : interval;
  if (now - lastPromptTick > limit) {
    lastPromptTick = lastRandomEventTick = now;
    ++reminderCount;
    // With n = 4 the picks 0 to 3 become 1, 2, 3 and 3; an n of 0 or less gives 1 without a
    // division by zero.
    const int pick = n > 0 ? TickRandomNumber() % n : 0;
    SignalGameEvent(kIdleReminderEvent, pick == 0 ? 1 : pick == 1 ? 2 : 3);
    return;
  }
  if (now - lastRandomEventTick > TickRandomNumber() % 70 + (2 * interval) / 3) {
    // The clock restarts even while a film's sound is busy, so the event is dropped then and not
    // made up for later.
    lastRandomEventTick = now;
    if (World().FilmSoundBusy() == 0) SignalGameEvent(kRandomIdleEvent, -1);
  }
}

void TableViewBase::Tick(std::uint32_t now, bool) {
  if (bodyGauge == nullptr || !StoryMode) return;
  bool redraw = false;
  const std::int32_t before = bodyGauge->lastTick;
  bodyGauge->Metabolize(now, redraw, GetRoomType());
  // Each step of the metabolism, for the test that drives the program.
  TableFrameLink& frame = FrameLink();
  // A changed lastTick shows that Metabolize took a step; a step from 0 is not journalled.
  if (bodyGauge->lastTick != before && before != 0 && frame.JournalKept())
    frame.Journal("pub metabolism drink " + std::to_string(static_cast<long>(bodyGauge->drinkMl)) + " food " +
                  std::to_string(static_cast<long>(bodyGauge->foodKcal)));
  if (redraw) DrawBodyGauge();
}

void TableViewBase::SignalGameResult() {
  Paint(RectRecord{});
  if (controller == nullptr) return;
  // LastEntryWon speaks for the declarer, so it is turned round when a seat other than the own
  // seat 0 declared; after that `won` stands for the own side.
  const bool declarerIsOther = controller->DeclarerSeat() != 0;
  bool won = controller->LastEntryWon();
  if (declarerIsOther) won = !won;
  int event;
  if (won) {
    // The random number is drawn only when another seat declared; drawing it in every case would
    // shift the numbers that later choices get. If that declarer lost, a draw of 4000 signals 1512
    // and one of 6000 signals 1505.
    event = declarerIsOther && RandomNumber() <= 4999 ? 1512 : 1505;
  } else {
    event = declarerIsOther && RandomNumber() >= 15001 ? 1511 : 1504;
  }
  SignalGameEvent(event, -1);
}

bool TableViewBase::PlayDealFilms(std::int16_t dealer) {
  const int variant = GetRoomFilmVariant();
  const bool fourPlayers = GetSeatCount() == 4;
  PubWorld& world = World();
  const bool withShuffleFilm =
      session != nullptr && session->animationsOn != 0 && (session->animationOptions & 1) == 0;
  // With three players and dealer 2 the shuffle film is 2 and the deal films are 10, 15, 16 and
  // 14. Dealer 0 gets no shuffle film, only the event.
  if (dealer != 0 && withShuffleFilm) {
    const int category = fourPlayers ? dealer - 1 : dealer == 2 ? 2 : 3;
    world.PlayEventFilm(window, category, variant, 1501, -1, true, true);
  } else {
    SignalGameEvent(1501, -1);
  }
  const std::vector<int> deal =
      fourPlayers ? std::vector<int>{dealer + 4, 11, 12, 13, 14} : std::vector<int>{dealer + 8, 15, 16, 14};
  bool answer = false;
  for (std::size_t i = 0; i < deal.size(); ++i) {
    // The first and last films are flagged as the edges of the run; the answers of those before
    // the last are overwritten.
    const bool edge = i == 0 || i + 1 == deal.size();
    answer = world.PlayEventFilm(window, deal[i], variant, -1, -1, true, edge);
  }
  ResetIdleClocks();
  return answer;
}

std::string TableViewBase::GameCountText(std::int32_t number, std::int32_t total) {
  constexpr int kGameCountText = 131;  // ". Spiel", English "Game"
  constexpr int kOfText = 132;         // " von "
  // Before the first deal the English count stays away: "Game 0" means nothing to a player.
  if (EnglishInterface && number < 1) return {};
  std::string text = NumberedText(number, LoadListString(kGeneralList, kGameCountText));
  if (total >= 0) text += LoadListString(kGeneralList, kOfText) + NumberToText(total);
  return text;
}

bool TableViewBase::AskLeaveRoom(std::int16_t state) {
  StopSound();
  LeaveRoomFacts facts;
  facts.roomType = GetRoomType();
  facts.tableState = state;
  facts.playsForNothing = PlaysForNothing();
  // Only room types 7 and 8 look up whether their game is finished; for others the fact keeps its
  // default.
  if (facts.roomType == 7 || facts.roomType == 8)
    facts.roomGameFinished = TheGameSession().IsRoomGameFinished(controller, GetGameIndex());
  const LeaveRoomQuestion question = LeaveRoomDecision(facts);
  if (!question.ask) return question.answerWithoutAsking;
  return AskOkCancel(1400, question.index);
}

std::int32_t TableViewBase::ComputeStake(std::int32_t gameValue, std::int16_t roomType) {
  StakeFacts facts;
  facts.playsForNothing = PlaysForNothing();
  facts.roomType = roomType;
  if (session != nullptr) {
    facts.sessionMode = session->sessionMode;
    facts.leagueParticipants = session->leagueParticipants;
    facts.leagueRounds = session->leagueRounds;
    facts.gameEndMode = session->gameEndMode;
    facts.stakeTimesFive = session->stakeTimesFive;
    facts.surchargeBits = session->surchargeBits;
    for (int i = 0; i < 7; ++i) facts.surchargePercent[i] = session->surchargePercent[i];
  }
  // The :: is needed: inside the class the bare name finds only the member functions, which take
  // no facts.
  return ::ComputeStake(gameValue, facts);
}
