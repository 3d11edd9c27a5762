// The Skat table as the player sees and drives it: drawn on the Skat game panel (dialog 1906), whose
// buttons and combo boxes are its controls. The view owns the table's sequence of states and the whole
// bidding dialogue between the three seats; it asks the Skat controller for every rule decision and tells
// it every step. The operations live in one file per topic:
//   skat_table_view.cpp   opening, the table states 0 and 1, the deal, the small answers to the frame
//   skat_bidding.cpp      the bidding dialogue, the bid texts at the seats, the relayed bids
//   skat_declaring.cpp    the human declarer's Skat, laying away and declaration (state 2), state 3
//   skat_card_play.cpp    the tricks, clicks, keys, claims, give-up, Kontra and Re, suggestions, relays
//   skat_drawing.cpp      the layout per screen class and the painting of the table
//   skat_game_end.cpp     the game end with the result panel, leaving a room, the session end, menus
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "games/table_controller.h"
#include "tables/position_badges.h"
#include "tables/skat/skat_layout.h"
#include "tables/skat/skat_panel.h"
#include "tables/table_view_base.h"

class SkatTableController;

// The names the other Skat windows read (score sheet, information windows): the four suit names (twice;
// the second copy for a deck with German suits), then the game-kind names "Grand" to "Alle passen", the
// suits again and "Bockrunde", as the game line indexes them.
constexpr int kSkatNameCount = 23;
extern std::array<std::string, kSkatNameCount> SkatGameNames;
constexpr int kSkatNameGrand = 4;
constexpr int kSkatNameNull = 5;  // 5..8 the Null variants
constexpr int kSkatNamePasse = 9;
constexpr int kSkatNameKontra = 10;
constexpr int kSkatNameRe = 11;
constexpr int kSkatNameHand = 12;
constexpr int kSkatNameSchneider = 13;
constexpr int kSkatNameSchwarz = 14;
constexpr int kSkatNameOffen = 15;
constexpr int kSkatNameRamsch = 16;
constexpr int kSkatNameAllPassed = 17;
constexpr int kSkatNameGermanSuits = 18;  // 18..21
constexpr int kSkatNameBock = 22;

// Places of `placeRects`.
constexpr int kOwnHandPlaces = 10;
constexpr int kSkatPlaceFirst = 10;
constexpr int kBidTextPlaceSeat1 = 12;
constexpr int kBidTextPlaceSeat2 = 13;
constexpr int kSelectedCardPlace = 14;
constexpr int kPlaceCount = 15;
// Hand positions of the Skat places in state 2.
constexpr int kSkatPosition1 = 11;
constexpr int kSkatPosition2 = 12;

// What ContinueBidding and FinishBiddingCheck answer.
enum BiddingOutcome : std::int16_t {
  kBiddingRuns = -2,
  kBiddingAllPassed = -1,
  kBiddingHumanWon = 0,
  kBiddingSeat1Won = 1,
  kBiddingSeat2Won = 2,
};
// ContinueBidding's human actions besides a bid value.
constexpr std::int16_t kHumanPasses = 0;
constexpr std::int16_t kHumanHolds = 1;
constexpr std::int16_t kNoHumanAction = 2;

class SkatTableView : public TableViewBase {
 public:
  SkatTableView() = default;
  ~SkatTableView() override;

  // ---- Operations of PaneBase and TableViewBase, in their table order.
  void Layout(bool flag) override;
  void SetSelection(std::int16_t n) override;
  void Paint(const RectRecord& rect) override;
  void DrawCard(std::int16_t code, const RectRecord& rect) override;
  void RightClick(const PointRecord& point) override;
  void MiddleClick(const PointRecord& point) override;
  void Click(std::int32_t v, std::int32_t h, bool isDouble) override;
  void Key(std::int16_t code) override;
  void Command(std::int16_t controlId) override;
  void FinishGame(std::uint8_t flag, std::int16_t seat) override;
  void GiveUp(std::int16_t seat, bool confirmed, std::int16_t kind) override;
  void SetTableState(std::int16_t state, std::int16_t continued) override;
  void UpdateMenus() override;
  void ApplySettings() override;
  void StoreSessionProgress() override;
  void HidePanelControls(std::int16_t flag) override;
  void DrawStatusPicture() override;
  std::int16_t GetInfoBoxWidth() override;
  void DrawInfoBox(RectRecord& rect) override;
  std::int16_t GetRoomType() override;
  std::int16_t HitTest(std::int32_t v, std::int32_t h) override;
  std::uint32_t GetClassTag() override { return FourCharacters("skat"); }
  bool HasGameState() override { return tableState != 0; }
  void GetPlayArea(RectRecord& rect) override;
  void SetSceneKind(std::int16_t kind) override;
  void LayoutScene() override;
  void GetAreaRect(int area, RectRecord& rect) override;
  void OnSessionEnd() override;
  void CollectTrick() override;
  void Suggest() override;
  void ToggleSort(bool flag) override;
  void ToggleRamschOnly() override { ramschOnly = ramschOnly != 0 ? 0 : 1; }
  void ReplayGame(bool ask) override;
  void SayKontraRe() override;
  void SetStateByte(std::int16_t state) override { tableState = static_cast<std::uint8_t>(state); }
  void DrawBodyGauge() override;
  bool IsSpecialGame() override;
  void Tick(std::uint32_t now, bool flag) override;
  void LeaveRoom() override;
  bool PlaysForNothing() override;
  bool PlaysPerPoint(std::int16_t roomType) override;
  void SetControllerValue(std::int32_t value) override;
  void RelayedGameResult(std::int16_t declarer, std::int16_t value, bool withTopJack, bool schneider,
                         bool schwarz, std::int16_t matadors, bool grandBase24,
                         std::int16_t bockGames) override;
  void RelayedTrickLead(std::int16_t seat) override;
  void RelayedCard(std::int16_t card, std::int16_t seat) override;
  void RelayedContinue() override;
  void RelayedPairingEnd() override;
  void RelayedBid(std::int16_t seat, std::int16_t value) override;
  void RelayedHoldOrPass(std::int16_t seat, bool pass) override;
  void RelayedDeclaration(std::int16_t card1, std::int16_t card2, std::int16_t word,
                          std::int16_t seat) override;
  void RelayedKontra(std::int16_t seat) override;

  // The frame opens every table through Open: the Skat table opens as a new series.
  void Open(TableController* controller, SessionState* session, WindowHandle window,
            PaneBase* owner) override;
  // A saved game comes back where it stood: between deals, in the card play or at its result; a game
  // saved during the bidding or the Skat pick-up is dealt again with the same cards.
  void OpenSaved(TableController* controller, SessionState* session, WindowHandle window, PaneBase* owner) override;
  void ResumeSaved(std::int16_t viewState) override;
  std::int16_t StateByte() override { return tableState; }
  bool ComesBackFromFile() const override { return true; }

  // ---- New operations of SkatTableView, in table order.
  virtual void OpenTable(TableController* controller, SessionState* session, WindowHandle window,
                         PaneBase* owner, std::int32_t value, bool continueSeries, bool resetPlayTime);
  // Empty here: the Skat window fills the bid list.
  virtual void FillBidList() {}
  virtual void LayoutOwnHandFull(const RectRecord& rect);
  virtual void LayoutComputerHands();
  virtual std::int32_t GetHandCardStep(std::int32_t cardWidth);
  virtual double GetScale();
  virtual void FillGameList();
  virtual void ResetBidding();
  virtual std::int16_t ContinueBidding(std::int16_t humanAction);
  virtual void DrawSeatBidText(const RectRecord& rect, std::int16_t seat);
  virtual void ClearPushedCards(bool redraw);
  virtual void ShowDeclaration(std::int16_t word);
  virtual std::int16_t ReadDeclaration();
  virtual void StartTrick(bool show);
  virtual bool PlayHumanCard(std::int16_t card, bool& done);
  virtual void PushCard(std::int16_t card, const RectRecord& rect);
  virtual void PlayCardAt(std::int32_t v, std::int32_t h, std::int16_t position, bool play);
  virtual void DragCard(std::int32_t v, std::int32_t h, std::int16_t position);
  virtual void ShowTrickCards(bool animate);
  virtual void DrawTableScene(std::int16_t flag);
  virtual bool IsSeatHandOpen(std::int16_t seat);
  virtual void DrawSeatHand(std::int16_t seat);
  virtual void DrawComputerHands();
  // The information box shown, drawn again after a hand was drawn over it.
  void DrawInfoBoxOverHands();
  virtual void ResetSortToPlain() { ToggleSort(false); }

  // ---- Bidding helpers.
  void ShowSeatBid(std::int16_t value, std::int16_t seat);
  void ShowSeatPasses(std::int16_t seat);
  void ShowSeatHolds(std::int16_t seat);
  void ShowSeatText(std::int16_t seat, int style, const std::string& text, bool mark);
  void DrawCurrentBid();
  void RedrawBidTexts();
  void SetBidControlsEnabled(bool disable);
  void UpdateBidControls();
  void ShowBidMode();
  void ShowAnswerMode();
  void ComputerBidding(std::int16_t bidder, std::int16_t answerer);
  void ComputerRaise(std::int16_t seat);
  void AnswerBid(std::int16_t seat, std::int16_t value);
  std::int16_t FinishBiddingCheck();
  void SignalBidValue(std::int16_t value, std::int16_t seat);

  // ---- Helpers of the declaration and the card play.
  void AnnounceDeclaration();
  bool MayAnnounceKontraRe();
  // The place of `selection` among seat 0's cards (1..10, 11 when not there), -1 outside states 2 and 3.
  std::int16_t SelectedHandPosition();
  std::int16_t NextHandPosition(std::int16_t position, bool jump);
  std::int16_t PreviousHandPosition(std::int16_t position, bool jump);
  bool IsKeyUsable(char builtIn);
  // The trick places' rectangle of a seat (`trickRects` keeps seat 1, seat 0, seat 2).
  void GetTrickPlaceRect(RectRecord& rect, std::int16_t seat);
  void GetSkatPadRect(RectRecord& rect);

  // ---- Drawing steps.
  void DrawOwnHand(const SeatCards& cards);
  // The part of an own hand place that shows its card (full-size own cards overlap).
  RectRecord VisibleHandPlace(int place);
  void DrawSkatPlaces();
  void DrawGameLine(std::int32_t x, std::int32_t y);
  void DrawTablePictures();
  void DrawResultPanel();
  void DrawPairingEndLine();
  void DrawSeatMark(std::int16_t seat, const std::string& text);

  // The test journal: the state reached, every deal (the dealer, the three hands and the Skat), and the
  // human's cards with their places (and whether the rules let each be played now) when the human is to act.
  void JournalState();
  void JournalDeal();
  void JournalHand();
  // The human's turn comes (the journal shows the hand): at once, or, while cards that the seats before the
  // human played still wait for their films and pauses (the first trick shows them with the table's paint),
  // once they are on the table. Until then the films hold the input, and a card clicked would not be taken.
  void AnnounceTurn();
  bool TrickCardsAwaitShowing();
  std::string JournalPrefix() const override { return "skat"; }
  // What the layout of the table depends on now.
  SkatLayoutFacts LayoutFacts();
  SkatTableController* Skat() const;
  bool IsNetwork(std::int16_t seat = -1);

  // ---- The steps of the states and commands, one per topic file.
  void EnterDealState(std::uint8_t previous, bool continued);
  void EnterDeclarerState(bool continued);
  void EnterCardPlayState(bool continued);
  void EnterGameEndState(bool continued);
  void BiddingCommand(std::int16_t id);
  void DealCommand();
  void DeclareCommand();
  void ContinueCommand();

  // ---- Fields, in order.
  PictureHandle resultPanelPicture = nullptr;
  std::uint8_t tableState = 0;
  std::array<RectRecord, kPlaceCount> placeRects{};
  std::uint8_t sortByOptions = 1;
  std::uint8_t gameEndedEarly = 0;
  std::array<std::string, 5> bidTexts;  // "Ich sage:", "Ich höre:", "Ich passe!", "Habe ich!", "Reizwert: "
  std::array<std::uint8_t, 3> passed{};
  std::array<std::uint8_t, 3> firstRound{};
  std::uint8_t bidModeShown = 0;
  std::uint8_t answerModeShown = 0;
  std::array<std::int16_t, 2> pushedCards{};
  std::array<RectRecord, 2> pushedRects{};
  std::string skatLabel;
  std::array<RectRecord, 3> trickRects{};  // seat 1, seat 0, seat 2
  std::uint8_t continueArmed = 0;
  std::int32_t bidComboNumber = kSkatBidList;
  std::int32_t gameComboNumber = kSkatGameList;
  std::int16_t ladderCount = 0;
  std::array<std::uint8_t, 3> trickCardFresh{};
  std::uint8_t turnAwaitsCards = 0;  // the human's turn is announced once the trick's fresh cards are shown
  std::uint8_t largeScale = 0;
  std::uint8_t playEnabled = 1;
  std::uint8_t drawBidTexts = 0;
  std::uint8_t showBidTexts = 1;
  std::unique_ptr<PositionBadges> positionBadges;
  PictureHandle scorePicture = nullptr;
  std::array<PictureHandle, 4> suitPictures{};
  PictureHandle skatPlacePicture = nullptr;
  std::array<RectRecord, 20> computerHandRects{};
  std::array<std::uint8_t, 3> trickEventSent{};
  std::uint8_t bockRound = 0;
  std::array<std::string, 2> claimTexts;
  std::array<RectRecord, kSkatItemRectCount> itemRects{};
  std::uint8_t ramschOnly = 0;
  // The visible part of each own hand place when full-size own cards overlap.
  std::array<RectRecord, kOwnHandPlaces> visibleRects{};
  std::int32_t journalTurns = 0;
};
