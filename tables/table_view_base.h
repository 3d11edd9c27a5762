// The common table view: the part of every game's table (and of the side panel) that opens the table in
// the room chosen for it, loads the room's scene pictures, lays out the fixed areas per screen class,
// draws the scene, the status picture, the play time and the information box, hit-tests the fixed
// areas, keeps the window title, runs the idle reminders and the auto-continue clock, lets the body
// gauge metabolise on the timer, and turns a game value into money under the stake settings. The game
// views derive from it; the frame creates the table windows and talks to them through these operations.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "tables/pane_base.h"
#include "tables/scene_layout.h"
#include "tables/scene_pictures.h"

class BodyGauge;
class WorldPanel;

// Table states as the drawing code treats them (each game view keeps its own state byte).
enum TableState : std::int16_t {
  kStateBeforeDeal = 0,
  kStateDeal = 1,
  kStateAfterBidding = 2,
  kStateCardPlay = 3,
  kStateGameEnd = 4,
  kStateGameEndNoPanel = 5,
  kStatePushingCards = 6,
  kStateEntrance = 7,  // story-mode scenes drawn by the side panel
  kStateNothing = 8,
  kStateCemetery = 9,
  kStateSessionEnd = 10,
};
// Whether a table that enters the state has a game that changed since it was saved: the story's scenes
// (the anteroom, nothing, the cemetery) hold no game.
constexpr bool StateChangesTheGame(std::int16_t state) {
  return state != kStateEntrance && state != kStateNothing && state != kStateCemetery;
}

// Whether leaving the table (closing it, opening a game file, a new game, quitting) would lose a game that
// the player is asked to save first: a table view holds a game (`viewHoldsGame`: it was dealt) in a state
// that is a game (not the anteroom, nothing or the cemetery, which hold no game and make no file), and the
// game changed since it was opened or saved.
struct LeavingTableFacts {
  bool gameOpen = false;
  bool gameChanged = false;
  bool tableView = false;
  bool viewHoldsGame = false;
  std::int16_t tableState = kStateBeforeDeal;
};
constexpr bool TableHoldsAGame(const LeavingTableFacts& f) {
  return f.tableView && f.viewHoldsGame && StateChangesTheGame(f.tableState);
}
constexpr bool LeavingLosesAGame(const LeavingTableFacts& f) {
  return f.gameOpen && f.gameChanged && TableHoldsAGame(f);
}

// Four characters as one number, the first in the highest byte ('basi', 'skat').
constexpr std::uint32_t FourCharacters(const char (&text)[5]) {
  return (static_cast<std::uint32_t>(static_cast<unsigned char>(text[0])) << 24) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(text[1])) << 16) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(text[2])) << 8) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(text[3]));
}

constexpr int kMarkedRectSlots = 10;
// The reminder events of the idle clocks.
constexpr int kIdleReminderEvent = 1599;
constexpr int kRandomIdleEvent = 1430;

class TableViewBase : public PaneBase {
 public:
  TableViewBase() = default;
  // Releases the pictures.
  ~TableViewBase() override;

  std::int16_t GetGameIndex() override { return 0; }
  // The body gauge, then the whole client area counts as painted.
  void Paint(const RectRecord& rect) override;
  void UpdateTitle() override;
  void SetTableState(std::int16_t state, std::int16_t flag) override;

  virtual void Open(TableController* controller, SessionState* session, WindowHandle window, PaneBase* owner);
  // Opens the table as a game file left it: the controller already holds the game. A view that cannot
  // show a saved game opens as Open does.
  virtual void OpenSaved(TableController* controller, SessionState* session, WindowHandle window, PaneBase* owner) {
    Open(controller, session, window, owner);
  }
  // Once the table's windows stand: the view goes to `viewState`, the state it had when the file was saved.
  virtual void ResumeSaved(std::int16_t viewState) {}
  // The view's table-state byte, as a game file keeps it.
  virtual std::int16_t StateByte() { return kStateBeforeDeal; }
  // Whether OpenSaved and ResumeSaved bring this view back where a file left it: only then is its table
  // saved, for a file that opened into a fresh deal would lose the game.
  virtual bool ComesBackFromFile() const { return false; }
  // 0 here; the four-player views 1.
  virtual std::int16_t GetTableKind() { return 0; }
  virtual void HidePanelControls(std::int16_t flag) {}
  // The characters' remark on the game result.
  virtual void SignalGameResult();
  // Sets the status font; the game views draw their status texts themselves.
  virtual void DrawStatusLine();
  virtual void DrawStatusPicture();
  virtual void InvalidateStatusRect();
  virtual std::int16_t GetInfoBoxWidth() { return 0; }
  // The background, and in the states with persons the persons of seats 1 to 3 in their poses.
  virtual void DrawScene(const RectRecord& rect, std::int16_t flag, std::int16_t state,
                         const std::int16_t (&poses)[4]);
  virtual void DrawInfoBox(RectRecord& rect);
  virtual std::int16_t GetRoomType() { return 0; }
  virtual std::int16_t HitTest(std::int32_t v, std::int32_t h);
  virtual void ArmAutoContinue();
  virtual void CancelAutoContinue();
  virtual std::uint32_t GetClassTag() { return FourCharacters("basi"); }
  virtual bool HasGameState() { return false; }
  virtual void GetPlayArea(RectRecord& rect) { rect = {}; }
  virtual void GetHandArea(RectRecord& rect) { rect = {}; }
  virtual std::int16_t GetSeatCount() { return 3; }
  virtual std::int16_t GetBackgroundPictureId(std::int16_t flag);
  virtual void SetSceneKind(std::int16_t kind) {}
  // The room manager's scene objects whose places are always empty: nothing to select or restore.
  virtual void SelectScenePictures() {}
  virtual void RestoreScenePictures() {}
  virtual void SelectScenePictures2() {}
  virtual void RestoreScenePictures2() {}
  virtual void SelectSharedScenePictures() {}
  virtual void RestoreSharedScenePictures() {}
  virtual bool HasSharedScenePictures() { return false; }
  // Reloads the room's pictures for the current screen class and scene.
  virtual void LayoutScene();
  virtual void GetAreaRect(int area, RectRecord& rect);
  virtual void InvalidateBelowPlayArea();
  virtual void InvalidatePlayArea(bool all);
  virtual void OnSessionEnd() {}
  virtual void CollectTrick() {}
  // Brings the window to the front and makes it the drawing port, unless it already is.
  virtual void Suggest();
  virtual void ToggleSort(bool flag) {}
  virtual void ToggleRamschOnly() {}
  virtual void ReplayGame(bool flag) {}
  virtual void SayKontraRe() {}
  virtual void SetStateByte(std::int16_t state) {}
  virtual void AfterPaint() {}
  virtual void DrawBodyGauge();
  virtual bool IsSpecialGame() { return false; }
  virtual void ResetIdleClocks();
  virtual void SetIdleClock(std::int32_t tick) { lastPromptTick = tick; }
  virtual void IdlePrompt(std::int32_t now, std::int32_t interval, int n);
  // The body gauge's metabolism on the timer.
  virtual void Tick(std::uint32_t now, bool flag);
  virtual void LeaveRoom() {}
  virtual bool PlaysForNothing() { return false; }
  // The table would play for money per game point in a room of that type (the pub's entrance asks).
  virtual bool PlaysPerPoint(std::int16_t roomType) { return false; }
  virtual void SetControllerValue(std::int32_t value) {}
  // The steps of other seats at a network table, handed over by the game session.
  // The host's result of the game: its declarer, value and the facts the result panel shows.
  virtual void RelayedGameResult(std::int16_t declarer, std::int16_t value, bool withTopJack, bool schneider,
                                 bool schwarz, std::int16_t matadors, bool grandBase24, std::int16_t bockGames) {}
  virtual void RelayedTrickLead(std::int16_t seat) {}
  virtual void RelayedCard(std::int16_t card, std::int16_t seat) {}
  virtual void RelayedContinue() {}
  virtual void RelayedPairingEnd() {}
  virtual void RelayedBid(std::int16_t seat, std::int16_t value) {}
  virtual void RelayedHoldOrPass(std::int16_t seat, bool pass) {}
  virtual void RelayedDeclaration(std::int16_t card1, std::int16_t card2, std::int16_t word,
                                  std::int16_t seat) {}
  virtual void RelayedKontra(std::int16_t seat) {}
  virtual void RelayAnswer(std::int16_t seat, std::int16_t answer, std::int16_t phase) {}
  // A seat's decision in the reservation round of a session's Doppelkopf table (the Doppelkopf view).
  virtual void ShowSeatDecision(std::int16_t seat, std::int16_t code, std::int16_t state) {}
  // A pairing of a league of four begins at this table (the four-player views): its participants' names from
  // the own seat on.
  virtual void StartHostedPairing(const std::string (&names)[4]) {}

  // ---- Not part of the operation table.

  // The room this table stands in: the scene of the room type, or the session's scene.
  void ApplyRoom();
  // The room chosen for this game (the frame calls it after creating a table).
  void ApplyChosenRoom();
  // The area's picture at its own size at the area's top-left corner; the rectangle drawn (empty when the
  // area has no picture).
  void DrawAreaPicture(int area, RectRecord& rect);
  // A text centred on an area's picture; with `mark` the rectangle is remembered for invalidation, and the
  // text with it: it stays shown until the table moves on and invalidates it (RedrawMarkedTexts).
  void DrawAreaText(int area, const std::string& text, bool mark);
  void MarkRect(const RectRecord& rect);
  // The same, marked, with a frame drawn around it (and again with it).
  void DrawFramedAreaText(int area, const std::string& text, const RectRecord& frame);
  // The marked texts, in the order they were drawn (with their frames): a paint of a table that still shows
  // them draws them again over the scene it draws, or a box that closed over one would leave the bare scene.
  void RedrawMarkedTexts();
  void ShowInfoBox(int area);
  void HideInfoBox();
  void GetStatusRect(RectRecord& rect);
  void CenterAtBottom(PictureHandle picture, RectRecord& rect);
  void SetStatusFont();
  void SetAreaFont();
  std::int16_t GetStatusTextGap();
  // The status line's game count: the number followed by ". Spiel" (list 1600 item 131), and with a total
  // (not below 0) " von " (item 132) and the total. The English text puts its word first: "Game 12 of 40".
  static std::string GameCountText(std::int32_t number, std::int32_t total);
  void DrawElapsedTime(std::int32_t seconds, const RectRecord& rect);
  // Whether the player may leave the room now (asks when the rules of the room want it).
  bool AskLeaveRoom(std::int16_t state);
  std::int32_t ComputeStake(std::int32_t gameValue) { return ComputeStake(gameValue, GetRoomType()); }
  // The same for the room of that type (the entrance asks for the room the player is about to enter).
  std::int32_t ComputeStake(std::int32_t gameValue, std::int16_t roomType);
  // The shuffle and deal films of a new game; the answer of the last film.
  bool PlayDealFilms(std::int16_t dealer);
  int GetRoomFilmVariant() { return FilmVariantOfRoom(GetRoomType()); }
  static int FilmVariantOfRoomType(int roomType) { return FilmVariantOfRoom(roomType); }
  // The player's gauge, drawn at the table's bottom right in the story mode (null: none).
  virtual void SetBodyGauge(BodyGauge* gauge) { bodyGauge = gauge; }
  // Before a game file's table opens: the room it was saved in, which opening replaces by the scene chosen.
  void KeepRoomOfFile(TableController* fileController);
  // Once it stands: a file saved at a room's table of the pub brings the table back into that room, with its
  // cloth, the body gauge and the stake per point. False when the file was not saved in a room of the pub,
  // or the pub is not played now.
  bool ReturnToRoomOfFile();
  void SetRemoteDriven(bool flag) { remoteDriven = flag ? 1 : 0; }
  void ReleaseScenePictures();
  // Journals the scene just laid out: its library place and scene, its background, and how many of the
  // persons' pictures the scene asked for it has.
  void JournalScene(int background, const ScenePictureFacts& facts);
  // Fills the client area below the status picture with white.
  void EraseBelowTable();
  // Draws a text of a result panel at the pen's place (x, y) where it must stand inside `room` from left to
  // right; a text wider than its room is journalled ("drawn text leaves its box: <text>"), as the program
  // tests look for labels too long for their place in either language.
  void DrawTextWithin(const std::string& text, std::int32_t x, std::int32_t y, const RectRecord& room);
  // The side panel that owns the table, when it is one.
  WorldPanel* SidePanel() const;
  // The table's name in the journal ("skat", "doko", "schaf").
  virtual std::string JournalPrefix() const { return "table"; }
  // Whether a hit code names a card of the person's hand (or the Skat): positions 1 to 99; the table's areas
  // lie above.
  static bool IsCardHit(std::int16_t hit) { return hit >= 1 && hit <= 99; }
  // A card clicked that the table cannot take now (a film or a wait holds the input, a character speaks): a
  // beep, and the journal says why. A click on a card is never let go without a sign.
  void RefuseCard(const char* why);
  // What decides the areas' rectangles now.
  SceneAreaFacts AreaFacts() const;

  // ---- Fields, in order.
  std::int16_t roomOfFile = 0;     // KeepRoomOfFile
  BodyGauge* bodyGauge = nullptr;  // not owned
  PictureHandle infoBoxPicture = nullptr;
  std::uint8_t infoBoxShown = 0;
  RectRecord infoBoxRect;
  std::int16_t infoBoxKind = -1;
  std::int16_t infoBoxArea = -1;
  PictureHandle skatPadPicture = nullptr;
  PictureHandle backgroundPicture = nullptr;
  PictureHandle backgroundPicture2 = nullptr;
  PictureHandle picture3040 = nullptr;
  PictureHandle picture3041 = nullptr;
  PictureHandle stateValue1 = nullptr;
  PictureHandle stateValue2 = nullptr;
  PictureHandle statusPicture = nullptr;
  PictureHandle timePicture = nullptr;
  RectRecord statusRect;
  RectRecord timeRect;
  std::int32_t lastTimeDrawn = 0;
  std::array<PictureHandle, kSceneAreaCount> scenePictures{};
  std::int16_t leagueDay = -1;
  std::int32_t autoContinueStart = -1;
  std::int16_t autoContinueMode = 0;
  std::int32_t lastPromptTick = -1;
  std::int32_t lastRandomEventTick = 0;
  std::int16_t reminderCount = 0;
  std::array<std::uint8_t, 3> openCardsMarks{};
  std::uint8_t compactLayout = 0;
  std::uint8_t controlLock = 0;
  std::uint8_t remoteDriven = 0;
  std::uint8_t pictureFlag = 1;
  std::int16_t markedRectCount = 0;
  std::array<RectRecord, kMarkedRectSlots> markedRects{};
  // What the marked rectangles show, by the same index: the first markedRectCount are in force.
  struct MarkedText {
    int area = -1;  // as DrawAreaText was given it; -1 a rectangle marked without a text
    std::string text;
    bool framed = false;
    RectRecord frame;
  };
  std::array<MarkedText, kMarkedRectSlots> markedTexts{};

 protected:
  void DrawAreaTextWith(int area, const std::string& text, bool mark, const RectRecord* frame);
  // Loads the first picture of the list that exists: the last one through the toolbox's report.
  static PictureHandle LoadFirstPicture(const std::vector<int>& ids);
  void Release(PictureHandle& picture);
  int ScreenClass() const;
  // The background of the room (LayoutScene steps 4 to 6); the number found.
  int LoadBackground();
};
