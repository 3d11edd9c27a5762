// The table of the four-player games (Doppelkopf and Schafkopf): the four seats, the human's hand of up to
// twelve cards at the bottom, the trick in the middle and the hands of the other seats, drawn per screen
// class and table state; the play of a card by click, double click, drag and arrow keys; the panel's
// trick and deal buttons, the table states, the timer, leaving a room and the game menu. The game views
// (tables/doko/, tables/schaf/) derive from it and bring the game's own questions, texts and card play.
//   four_player_table_view.cpp   opening, the layout per screen class and the painting of the table
//   four_player_input.cpp        hit test, clicks, keys, commands, table states, timer, room exit, menus
//   four_player_drawing.cpp      the questions' boxes, the result boxes, the status line, the suggestion
//   four_player_card_play.cpp    the computer seats' steps, the human's turn, a wrong card, announcements
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "games/table_controller.h"
#include "tables/fourplayer/four_player_layout.h"
#include "tables/fourplayer/four_player_rules.h"
#include "tables/position_badges.h"
#include "tables/table_view_base.h"

class DokoTableController;

// The panel's controls shared by the two games.
constexpr int kFourGameBegin = 114;   // "Spielbegin", never shown
constexpr int kFourContinue = 115;    // "Weglegen": the finished trick is taken away
constexpr int kFourDeal = 116;        // "Neu austeilen": the first deal and the next game
// Any other control as the view's command table maps it.
constexpr std::uint32_t kUnmappedControl = 0x20202020;

// The result panel's three boxes, in the order of the game views' result pictures.
constexpr int kResultBoxes = 3;
constexpr int kSpecialPointsBox = 0;
constexpr int kPlayerBox = 1;
constexpr int kScoreBox = 2;

// Commands of clicks on the table's fixed areas (HitTest answers 101..109).
constexpr int kFourInfoBoxCommand = 124;     // 124..127: the information box of areas 4..7
constexpr int kFourLastTrickCommand = 120;   // 120..123

// The lines of a seat's information box, one below the other from the box's top.
// The label of a seat's playing style ("Normal(E)"); empty for a code that names no style of the game.
std::string SeatStyleLabel(int code, bool schafkopf);

struct FourPlayerInfoLines {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t step = 0;
  void Add(const std::string& text);
};

class FourPlayerTableView : public TableViewBase {
 public:
  FourPlayerTableView() = default;
  // Releases the seat, result and score pictures; the badges go with their owner.
  ~FourPlayerTableView() override;

  // ---- Overrides of the bases.
  void Layout(bool flag) override;
  // The hand is laid out again: its row of full-size cards ends left of the gauge.
  void SetBodyGauge(BodyGauge* gauge) override;
  void SetSelection(std::int16_t n) override;
  void Paint(const RectRecord& rect) override;
  void DrawCard(std::int16_t code, const RectRecord& rect) override;
  void RightClick(const PointRecord& point) override;
  void Click(std::int32_t v, std::int32_t h, bool isDouble) override;
  void Key(std::int16_t code) override;
  void Command(std::int16_t controlId) override;
  void SetTableState(std::int16_t state, std::int16_t flag) override;
  void UpdateMenus() override;
  // The settings taken: the suit boxes' names, the room and its pictures, the hands sorted again.
  void ApplySettings() override;
  std::int16_t GetTableKind() override { return 1; }
  void GiveUp(std::int16_t seat, bool wrongCard, std::int16_t noQuestion) override;
  void ToggleSort(bool flag) override;
  void SetControllerValue(std::int32_t value) override;
  void HidePanelControls(std::int16_t flag) override;
  void DrawStatusLine() override { TableViewBase::DrawStatusLine(); }
  std::int16_t GetInfoBoxWidth() override;
  std::int16_t GetRoomType() override;
  std::int16_t HitTest(std::int32_t v, std::int32_t h) override;
  bool HasGameState() override { return tableState != 0; }
  void GetPlayArea(RectRecord& rect) override;
  void GetHandArea(RectRecord& rect) override;
  std::int16_t GetSeatCount() override { return 4; }
  void SetSceneKind(std::int16_t kind) override;
  void LayoutScene() override;
  void GetAreaRect(int area, RectRecord& rect) override;
  // The series is over: the places by the score list, the statistics and the end dialog.
  void OnSessionEnd() override;
  void CollectTrick() override;
  void ReplayGame(bool ask) override;
  void SetStateByte(std::int16_t state) override { tableState = static_cast<std::uint8_t>(state); }
  // A game file's table goes where the game stood; the game views open it without a new session
  // (OpenSaved).
  void ResumeSaved(std::int16_t viewState) override;
  // A pairing of a league of four begins here: its names at the seats, the series from its first deal.
  void StartHostedPairing(const std::string (&names)[4]) override;
  std::int16_t StateByte() override { return tableState; }
  void Tick(std::uint32_t now, bool flag) override;
  void LeaveRoom() override;
  bool PlaysForNothing() override;
  bool PlaysPerPoint(std::int16_t roomType) override;

  // ---- Operations added by the four-player view, in table order.
  virtual void OpenTable(TableController* controller, SessionState* session, WindowHandle window,
                         PaneBase* panel, std::int16_t cardsPerHand, std::int16_t flag, PaneBase* owner,
                         bool resetFlag);
  // The end of a game reached at the table: a network table's host books it; otherwise the game is scored,
  // booked and its money settled. The state to go to: `state`, or the cemetery when the money ran out.
  std::int16_t BookGameEnd(std::int16_t state);
  // The controller's settlement of a room game that ends (end type 0).
  virtual bool SettleRoomGameEnd(std::int16_t state, std::int32_t amount);
  // The horizontal step between the full-size hand cards; 0 here.
  virtual std::int32_t GetHandCardStep(std::int32_t cardWidth) { return 0; }
  virtual void LayoutHand();
  virtual void ReshowPhaseControls(double scale) {}
  virtual void OpenGameSpecific() {}
  virtual double GetScale();
  // The cards of the current trick by seat (0 none) and its leader; none here.
  virtual void GetTrick(std::int16_t (&cards)[4], std::int16_t& leader);
  virtual void GetSeatRect(RectRecord& rect, std::int16_t seat);
  virtual void AnnounceFromMenu(std::int16_t kind) {}
  virtual void PreviewSoloSort(std::int16_t command) {}
  virtual void ShowSoloChoice(bool withMarriage) {}
  virtual void SignalGameKind() {}
  virtual void ResetTrickDisplay();
  virtual void RedrawAnswers() {}
  // "Bockrunde" at the status line while Bock games are left.
  virtual void DrawBockLine();
  virtual void DrawAnnouncements(std::int16_t a, std::int16_t b) {}
  // The game count line: "12. Spiel", with " von 24" in league and cup or for kind 8.
  virtual void DrawGameCount(std::int16_t kind, std::int32_t total, std::int32_t ignored1, std::int32_t ignored2,
                             std::int16_t gameNumber);
  virtual void DrawExchangeCards() {}
  virtual void ShowPlayedCard(std::int16_t seat, std::int16_t card, bool wait, bool animate);
  virtual void ShowLastAnnouncement() {}
  virtual void RedrawGameKindLine();
  virtual void ResetContinueButton();
  virtual void DrawTrick();
  virtual void DrawSeatHand(std::int16_t seat);
  virtual void DrawOtherHands();
  virtual void DrawOwnHand(const SeatCards& cards);
  virtual void DrawResultPanel(const RectRecord& rect);
  virtual void DrawExtraPictures() {}
  virtual std::uint32_t MapControlId(std::int16_t id);
  virtual void HandleCommand(std::int16_t id);
  virtual void PlayCardAt(std::int32_t v, std::int32_t h, std::int16_t position, bool animate);
  virtual void DragCard(std::int32_t v, std::int32_t h, std::int16_t position);
  virtual std::int16_t GetSelectedPosition();
  virtual std::int16_t PreviousPosition(bool vertical);
  virtual std::int16_t NextPosition(bool vertical);
  virtual bool CheckAutoPlay() { return false; }
  // Hands the card to the game and its controller; whether it was played.
  virtual bool PlayCard(std::int16_t card, bool& placed, bool secondCopy) { return false; }
  virtual void EndOfGameHook();
  // The claim of all remaining tricks by a seat.
  virtual void ClaimRemainingTricks(std::int16_t seat);
  // A computer seat's claim of the remaining tricks during the card play: the note, or the question to the
  // human whether they give up; true when the game ended.
  bool HandleClaim(std::int16_t claimant);
  // The claim is noted without asking, also with humans among the other party.
  virtual bool ClaimTakenWithoutQuestion() const { return false; }
  // A claim the human accepts ends the game as the claimant's giving up rather than the human's.
  virtual bool AcceptedClaimEndsAsGivenUp() const { return false; }
  // The panel's keys: a button pressed, a box toggled or the list stepped when `key` is the game's key at
  // `keyIndex` of its keys dialog (a button also with keyIndex -1: any key, as Enter); whether it was.
  virtual bool PressButtonByKey(std::int16_t key, int keyIndex, int control);
  virtual bool ToggleBoxByKey(std::int16_t key, int keyIndex, int control);
  virtual bool StepComboByKey(std::int16_t key, int keyIndex, int control, bool up);

  // ---- Helpers, not in the table.
  DokoTableController* Table() const;
  SeatCards OwnCards() const;
  bool IsNetwork(std::int16_t seat = -1);
  // The facts the layout is a function of.
  FourPlayerLayoutFacts LayoutFacts();
  // The game's keys of its keys dialog (kFourPlayerKeyCount of them); none without rules.
  virtual const char* GameKeys() const { return nullptr; }
  bool IsGameKey(std::int16_t key, int keyIndex) const;
  // The facts of the game menu that both games share.
  FourPlayerMenuFacts MenuFacts();
  void ApplyMenuSteps(const std::vector<MenuStep>& steps);
  // The ids of the game's panel controls that the layout places.
  virtual FourPlayerPanelIds PanelIds() const { return {}; }
  // The places of the panel's controls now.
  FourPlayerControlPlaces ControlPlaces();
  // The test journal: the states reached, the deals, and the human's cards when a card is asked for.
  void JournalState();
  virtual void JournalHand();
  std::string JournalPrefix() const override { return "four"; }
  // Is the card at the hand place playable now (the journal's hint for the test)?
  virtual bool IsCardLegal(std::int16_t position);
  // The journal's note that the table now waits for the human's answer (a question's name), for those who
  // drive the table from outside; and the cards of a new deal by seat.
  void JournalAsk(const char* question);
  void JournalDeal();
  // The declared game's name at the scene area of a computer seat that plays it (36 + seat), framed as a
  // marked text, when no marked text is shown; the journal names the seat, the area's rectangle and the text.
  void DrawDeclarerSign(std::int16_t seat, const std::string& name);
  // The suggested card framed in the human's hand (its first place when the hand holds it twice).
  void MarkSuggestedCard(std::int16_t card);
  // The seat's number of cards when the trick opens (its pose).
  std::int16_t SeatPose(std::int16_t seat);
  // The controller's question phase (0 without a table).
  std::int16_t Phase() const;
  bool IsComputerSeat(std::int16_t seat) const;
  bool GermanDeck() const;
  // A wait of `ticks` with the message loop running; the drawing port is the window again afterwards.
  void Wait(std::int32_t ticks);
  // An answer button pressed while a wait runs: the note, and the answer is not taken.
  bool RefuseWhileWaiting();
  // The tick of the table's state (the entrance and the cemetery: the owner's tick), between the play clock's
  // count and its drawing.
  void TickTable(std::uint32_t now, bool flag);

  // ---- What the two game views do alike, with their own controls, texts and numbers.
  // A seat's name, empty for no seat.
  std::string SeatName(std::int16_t seat) const;
  // A seat as a sentence of the table names it: the person at the table is "Sie"/"you", the others by name.
  std::string SeatInSentence(std::int16_t seat) const;
  // "Verloren hat X"/"Lost by X" (`won` false) or "Gewonnen hat X"/"Won by X": the person at the table
  // as "Verloren haben Sie"/"Lost by you".
  std::string OutcomeOfSeat(bool won, std::int16_t seat) const;
  // "Gewonnen haben X und Y"/"Won by X and Y", the person at the table as "Sie"/"you".
  std::string WinnersOfSeats(std::int16_t first, std::int16_t second) const;
  // A question's box framed on white and its text at the question's anchor item (bold Arial), `indent`
  // right of the anchor's left and `raise` above its bottom.
  void DrawQuestionBox(const RectRecord& box, int anchor, int list, int item, std::int32_t indent,
                       std::int32_t raise);
  // The suit boxes of the panel (PanelIds): the first checked one's suit (-1 none); only `checked` on;
  // enabled when the game needs a suit, and unchecked where it needs none or where the suit is trumps.
  int CheckedSuitBox();
  void CheckOnlySuitBox(int checked);
  void EnableSuitBoxes(bool needsSuit);
  // The three pictures of the result panel from `firstSmall` (screen classes 0, 1) or `firstLarge`, the
  // previous ones released.
  void LoadResultPictures(std::array<PictureHandle, kResultBoxes>& pictures, int firstSmall, int firstLarge);
  // A box of the result panel drawn at its place: the score box at the bottom right, the special points' box
  // at the bottom left, the player box at the left level with the score box. False without its picture.
  bool DrawResultBox(const std::array<PictureHandle, kResultBoxes>& pictures, int box, const RectRecord& panel,
                     RectRecord& r);
  // A result box's heading line, 14 + s below its top: `left` at its left, `right` ending `rightMargin` from
  // its right. The heading's baseline.
  std::int32_t DrawResultBoxHeading(const RectRecord& box, std::int32_t s, const std::string& left,
                                    const std::string& right, std::int32_t rightMargin);
  // A text of a result box, which must stand inside the box's frame (DrawTextWithin).
  void DrawInBox(const std::string& text, std::int32_t x, std::int32_t y, const RectRecord& box);
  // The baseline of the status line's texts.
  std::int32_t StatusBaseline(const RectRecord& status);
  // The status line's "Spielart:" drawn at its left; where the text after it starts.
  std::int32_t DrawGameKindLabel(const RectRecord& status, std::int32_t y);
  // The rest of the status line from `x`, cut short of the game counter at its right end.
  void DrawStatusRest(std::string rest, std::int32_t x, std::int32_t y, const RectRecord& status);
  // A seat's information box in the status font: its name, solos, points, its partners' points, its total,
  // its playing style, the trumps gone, the person's money in the story, its party and the dealer's mark;
  // `lastLine` (when not empty) after the party. Both games draw the same lines; Schafkopf names the
  // styles of its own list.
  void DrawSeatInfo(const RectRecord& rect, std::int16_t seat, bool schafkopf, const std::string& lastLine = {});
  // The suggested kind of game in its box ("Spielart: ...").
  void ShowSuggestedKind(const std::string& kindText);
  // The fault of a suggestion that found no card; false then.
  bool CheckSuggestedCard(std::int16_t card);
  // The events of the last `count` announcements, each by `eventOf` its level (0: none).
  void SignalAnnouncementEvents(std::int16_t count, int (*eventOf)(int level));
  // One step of the computer seats' part of a trick: whether their part is done; otherwise the seat that
  // played in it (-1 none), whether it announced and the seat that claims the remaining tricks (-1 none).
  bool PlayComputerStep(bool afterHuman, std::int16_t& seat, bool& announced, std::int16_t& claimSeat);
  // The human's card is on the trick and the computer seats have played after it: the card goes to the
  // network table, or the trick waits for "Weglegen".
  void FinishHumanTurn(std::int16_t card);
  // A card that does not follow suit, where such a card loses: the game ends with the rest to the others,
  // after the note `noteItem` (list 1501).
  void EndGameByWrongCard(int noteItem);
  // Whether a card that does not follow suit loses the game (the rules' `discardedLost`, or the story's
  // surcharge).
  bool WrongCardLoses(bool discardedLost) const;

  // ---- Fields, in order.
  std::int16_t cardsPerHand = kFourHandPlaces;
  PictureHandle resultPanelPicture = nullptr;
  PictureHandle scorePicture = nullptr;
  PictureHandle trickMarkPicture = nullptr;
  PaneBase* panel = nullptr;  // not owned
  std::uint8_t tableState = 0;
  std::array<RectRecord, kFourHandPlaces> handRects{};
  std::array<RectRecord, kFourHandPlaces> handVisibleRects{};
  std::array<std::array<RectRecord, kFourHandPlaces>, 3> otherHandRects{};
  RectRecord selectionRect;
  std::array<RectRecord, 4> trickRects{};  // by seat
  std::uint8_t trickShown = 0;
  std::uint8_t scaledLayout = 0;
  std::uint8_t gameFlag = 0;
  std::uint8_t playEnabled = 1;
  std::uint8_t handsVisible = 1;
  std::unique_ptr<PositionBadges> positionBadges;
  PictureHandle panelPicture2 = nullptr;
  std::array<PictureHandle, 4> seatPictures{};
  std::array<std::uint8_t, 4> seatEventShown{};
  std::int16_t gameValue = -1;
  std::int32_t journalTurns = 0;
  std::int16_t earlyEndResult = 0;
  std::uint8_t networkEnd = 0;
};
