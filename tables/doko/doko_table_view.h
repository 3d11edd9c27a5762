// The Doppelkopf table as the player sees and drives it, drawn on the Doppelkopf game panel (dialog 1706):
// the questions before the first trick (reservations, compulsory and voluntary solos, the marriage, the
// poverty with its exchange, the throw-in and the solo choice) with the computer seats answering in turn,
// the tricks with the computer seats' cards and announcements, the human's card, announcements, claims and
// giving up, and the texts, panels and menus of the game. The operations live in one file per topic:
//   doko_table_view.cpp   opening, the table states, the questions before the first trick, the keys
//   doko_card_play.cpp    the tricks, the human's card and announcements, claims, giving up, relays
//   doko_drawing.cpp      answers, status line, information box, result panel, menus, suggestion, events
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tables/doko/doko_view_rules.h"
#include "tables/fourplayer/four_player_table_view.h"

struct GameKindRecord;

// The controls of the Doppelkopf panel (dialog 1706).
constexpr int kDokoContinue = 100;  // "Weiter" after the reservation question
constexpr int kDokoHealthy = 101;  // "Gesund"
constexpr int kDokoReservation = 102;  // "Vorbehalt"
constexpr int kDokoReservationAnchor = 103;  // "Existieren Vorbehalte?"
constexpr int kDokoChoiceAnchor = 104;  // "Was spielen Sie?"
constexpr int kDokoKaro = 105;  // 105..108 the suit boxes
constexpr int kDokoDone = 109;  // "Fertig"
constexpr int kDokoAnswerContinue = 110;  // "Weiter" after a yes/no question and the exchange
constexpr int kDokoNo = 111;
constexpr int kDokoYes = 112;
constexpr int kDokoQuestionAnchor = 113;
constexpr int kDokoSoloList = 117;

// The events of the poverty: declared, the cards taken, declined.
inline constexpr int kEventPovertyDeclared = 1648;
inline constexpr int kEventTakes = 1640;
inline constexpr int kEventDeclines = 1641;

constexpr int kExchangeSlots = 4;

class DokoTableView : public FourPlayerTableView {
 public:
  DokoTableView() = default;
  ~DokoTableView() override;

  // ---- Overrides of the bases.
  std::int16_t GetGameIndex() override { return 1; }
  void Open(TableController* controller, SessionState* session, WindowHandle window, PaneBase* owner) override;
  // A game file's table: the series goes on where the file left it (FourPlayerTableView::ResumeSaved).
  void OpenSaved(TableController* controller, SessionState* session, WindowHandle window, PaneBase* owner) override;
  bool ComesBackFromFile() const override { return true; }
  void Layout(bool flag) override;
  void LayoutScene() override;
  void RightClick(const PointRecord& point) override;
  void MiddleClick(const PointRecord& point) override;
  void Key(std::int16_t code) override;
  void SetTableState(std::int16_t state, std::int16_t again) override;
  void UpdateMenus() override;
  void HidePanelControls(std::int16_t flag) override;
  void DrawInfoBox(RectRecord& rect) override;
  std::int16_t HitTest(std::int32_t v, std::int32_t h) override;
  void Suggest() override;
  bool IsSpecialGame() override;
  void RelayAnswer(std::int16_t seat, std::int16_t answer, std::int16_t phase) override;
  // A decision of the hosted table's reservation round, as the session tells the own seat (codes in
  // doko_view_rules.h, kSeatDecision...).
  void ShowSeatDecision(std::int16_t seat, std::int16_t code, std::int16_t state) override;
  std::int32_t GetHandCardStep(std::int32_t cardWidth) override;
  void ReshowPhaseControls(double scale) override;
  void GetTrick(std::int16_t (&cards)[4], std::int16_t& leader) override;
  void AnnounceFromMenu(std::int16_t kind) override;
  void PreviewSoloSort(std::int16_t command) override;
  void ShowSoloChoice(bool withMarriage) override;
  void SignalGameKind() override;
  void ResetTrickDisplay() override;
  void RedrawAnswers() override;
  void DrawAnnouncements(std::int16_t a, std::int16_t b) override;
  void DrawExchangeCards() override;
  void ShowLastAnnouncement() override;
  void DrawResultPanel(const RectRecord& rect) override;
  void DrawExtraPictures() override;
  std::uint32_t MapControlId(std::int16_t id) override;
  void HandleCommand(std::int16_t id) override;
  void PlayCardAt(std::int32_t v, std::int32_t h, std::int16_t position, bool animate) override;
  bool CheckAutoPlay() override;
  bool PlayCard(std::int16_t card, bool& placed, bool secondCopy) override;
  FourPlayerPanelIds PanelIds() const override;
  const char* GameKeys() const override;
  bool ClaimTakenWithoutQuestion() const override;
  std::string JournalPrefix() const override { return "doko"; }

  // ---- Operations of the Doppelkopf view, in table order.
  virtual void OpenDokoTable(TableController* controller, SessionState* session, WindowHandle window,
                             PaneBase* panel, std::int16_t flag, PaneBase* owner, bool resetFlag);
  virtual void UpdateSuitBoxes(std::int32_t listIndex);
  virtual void RunReservationAnswers(bool showTexts);
  virtual void FinishReservationAnswers();
  virtual void ShowReservationControls(bool show);
  virtual void DrawReservationQuestion();
  virtual void RunCompulsorySoloAnswers(bool showTexts);
  virtual void FinishCompulsorySoloAnswers();
  virtual void PlaceYesNoControls();
  virtual void ShowCompulsorySoloControls();
  virtual void DrawCompulsorySoloQuestion();
  virtual void RunVoluntarySoloAnswers(bool showTexts);
  virtual void FinishVoluntarySoloAnswers();
  virtual void ShowVoluntarySoloControls();
  virtual void DrawVoluntarySoloQuestion();
  virtual void FillSoloList(bool withMarriage);
  virtual void DrawSoloQuestion();
  virtual void RunPovertyAnswers(bool showTexts);
  virtual void FinishPovertyAnswers();
  virtual void ShowPovertyControls();
  virtual void DrawPovertyQuestion();
  virtual void DrawSeatAnswer(std::int16_t seat);
  virtual void SignalReservationAnswer(std::int16_t seat);
  virtual void SignalCompulsorySoloAnswer(std::int16_t seat);
  virtual void SignalVoluntarySoloAnswer(std::int16_t seat);
  virtual void SignalNewAnnouncements(std::int16_t count);
  virtual KindTextIndex GetGameKindTextIndex(std::uint32_t kindWord);
  virtual void FormatGameKindName(std::string& text, std::uint32_t kindWord, std::int16_t suit);
  virtual void DrawAnnouncementLabels(std::int16_t seat, std::int16_t ignored, std::int16_t count);
  // The solo list and the suit boxes as a kind record; false (with a beep) for no choice.
  virtual bool ReadSoloChoice(GameKindRecord& kind);

  // ---- Helpers of the flow.
  DokoTableController* Doko() const { return Table(); }
  std::int16_t Leader() const;
  std::int32_t EventPause(int event) const;
  // The questions closed and card play starts.
  void StartCardPlay();
  // The poverty's note about the taker ("Frau ^1 hat die Karten aufgenommen ...").
  void ShowPovertyTakerNote(std::int16_t taker, std::int16_t returnedTrumps);
  // A computer's part of a trick (the loop of the trick start and after the human's card); false when a
  // claim ended the game.
  bool RunComputerSeats(bool afterHuman);
  void ShowNewAnnouncements(std::int16_t& noted);
  void ContinueQuestions();
  void ExchangeDone();
  void ChooseSolo();
  void AnswerYesNo(bool yes);
  void AnswerReservation(bool reserved);
  // The received cards of the poverty exchange (up to four).
  int ExchangeCount() const;
  std::int16_t ReceivedCard(int index) const;
  std::int16_t HumanTrumpCount() const;
  bool HumanIsRe() const;
  // The journal's view of the poverty exchange: the picks made of the count, and each hand and received card
  // with its place and whether it may be given back now.
  void JournalExchange();

  // ---- Fields, in order.
  std::int32_t soloListControl = kDokoSoloList;
  std::array<PictureHandle, 3> resultPictures{};
  std::array<std::int16_t, kExchangeSlots> exchangeSelection{-1, -1, -1, -1};
  std::array<RectRecord, kExchangeSlots> exchangeRects{};
  RectRecord exchangeRectAfter;
  std::string sayText;
  std::vector<std::int16_t> soloListCodes{-1};
  std::int32_t turnStartTick = 0;
  std::int16_t notedSauSeat = -1;
  std::int16_t notedSupersauSeat = -1;
  std::int16_t deferredCount = -1;
  PictureHandle pictureScorePad = nullptr;
  PictureHandle pictureBeerMat = nullptr;
};

// Gives the game views' names of the kinds of game to the score sheet (installed at start-up).
void InstallFourPlayerKindNames();
