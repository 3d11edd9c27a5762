// The Schafkopf table as the player sees and drives it, drawn on the Schafkopf game panel (dialog 1807):
// the questions before the first trick (who wants to play, the compulsory solos, the declarations with the
// game list, the called As, "Kann es weitergehen?") with the computer seats answering in turn, the tricks
// with the computer seats' cards and doublings, the human's card under the called-suit rules, claims and
// giving up, and the texts, panels and menus of the game. The operations live in one file per topic:
//   schaf_table_view.cpp   opening, the table states, the questions, the keys and mouse buttons
//   schaf_card_play.cpp    the tricks, the human's card and doublings, claims, giving up, relays
//   schaf_drawing.cpp      answers, status line, information box, result panel, menus, suggestion, events
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/records.h"
#include "players/schaf/schaf_engine.h"
#include "tables/fourplayer/four_player_table_view.h"
#include "tables/schaf/schaf_view_rules.h"

class SchafTableController;
struct SchafSettings;

// The controls of the Schafkopf panel (dialog 1807).
constexpr int kSchafPlay = 130;       // "Ich spiele"
constexpr int kSchafPass = 131;       // "Nein"
constexpr int kSchafGoodButton = 133;       // "Gut"
constexpr int kSchafKaro = 135;       // 135..138 the suit boxes
constexpr int kSchafGameList = 139;
constexpr int kSchafDone = 140;       // "Fertig"
constexpr int kSchafContinue = 141;   // "Weiter" of the play question, the declarations, the continue question
constexpr int kSchafSoloContinue = 142;  // "Weiter" of the compulsory-solo question
constexpr int kSchafYes = 143;
constexpr int kSchafNoButton = 144;
constexpr int kSchafStock = 145;
constexpr int kSchafSilentSolo = 146;
constexpr int kSchafMarriage = 147;
constexpr int kSchafPlayAnchor = 148;
constexpr int kSchafChoiceAnchor = 149;
constexpr int kSchafSoloAnchor = 150;

class SchafTableView : public FourPlayerTableView {
 public:
  SchafTableView() = default;
  ~SchafTableView() override;

  // ---- Overrides of the bases.
  std::int16_t GetGameIndex() override { return 2; }
  void Open(TableController* controller, SessionState* session, WindowHandle window, PaneBase* owner) override;
  // A game file's table: the series goes on where the file left it (FourPlayerTableView::ResumeSaved).
  void OpenSaved(TableController* controller, SessionState* session, WindowHandle window, PaneBase* owner) override;
  bool ComesBackFromFile() const override { return true; }
  void LayoutScene() override;
  void Paint(const RectRecord& rect) override;
  void RightClick(const PointRecord& point) override;
  void Key(std::int16_t code) override;
  void SetTableState(std::int16_t state, std::int16_t again) override;
  void UpdateMenus() override;
  void HidePanelControls(std::int16_t flag) override;
  void DrawInfoBox(RectRecord& rect) override;
  void Suggest() override;
  bool IsSpecialGame() override;
  void RelayAnswer(std::int16_t seat, std::int16_t answer, std::int16_t phase) override;
  std::int32_t GetHandCardStep(std::int32_t cardWidth) override;
  void ReshowPhaseControls(double scale) override;
  void AnnounceFromMenu(std::int16_t kind) override;
  void SignalGameKind() override;
  void ResetTrickDisplay() override;
  void RedrawAnswers() override;
  void DrawAnnouncements(std::int16_t a, std::int16_t b) override;
  void DrawResultPanel(const RectRecord& rect) override;
  std::uint32_t MapControlId(std::int16_t id) override;
  void HandleCommand(std::int16_t id) override;
  bool PlayCard(std::int16_t card, bool& placed, bool secondCopy) override;
  FourPlayerPanelIds PanelIds() const override;
  const char* GameKeys() const override;
  bool AcceptedClaimEndsAsGivenUp() const override;
  std::string JournalPrefix() const override { return "schaf"; }

  // ---- Operations of the Schafkopf view, in table order.
  virtual void OpenSchafTable(TableController* controller, SessionState* session, WindowHandle window,
                              PaneBase* panel, std::int16_t flag, PaneBase* owner, bool resetFlag);
  // The game list (filled by the window) with the games that outrank `best`; the game of the selected entry.
  virtual void FillGameChoice(std::int32_t best) {}
  virtual std::int16_t SelectedGame() { return kGameSuitSolo; }
  virtual void UpdateSuitBoxes(std::int16_t game);
  virtual void SignalPlayAnswer(std::int16_t seat);
  virtual void SignalCompulsorySoloAnswer(std::int16_t seat);
  virtual void SignalNewAnnouncements(std::int16_t count);
  virtual void SignalDeclaration(std::int16_t seat, std::int16_t answer);
  virtual void SignalGameKindOf(std::int16_t seat, std::int16_t suit, std::int32_t kindWord);
  virtual void RunPlayAnswers(bool showTexts);
  virtual void FinishPlayAnswers();
  virtual void ShowPlayControls(bool enable);
  virtual void DrawPlayQuestion();
  virtual void RunCompulsorySoloAnswers(bool showTexts);
  virtual void FinishCompulsorySoloAnswers();
  virtual void ShowCompulsorySoloControls(bool enable);
  virtual void DrawCompulsorySoloQuestion();
  virtual void RunDeclarations(bool showTexts);
  virtual void FinishDeclarations(bool disable);
  virtual void ShowSchafSoloChoice();
  virtual void DrawSoloQuestion();
  virtual void ShowCallAceControls();
  virtual void DrawCallAceQuestion();
  virtual void ShowContinueControls(bool enable);
  virtual void DrawContinueQuestion();
  virtual SchafKindText GetGameKindTextIndex(std::uint32_t kindWord);
  virtual void FormatGameKindName(std::string& text, std::uint32_t kindWord, std::int16_t suit);
  virtual void DrawSeatAnswer(std::int16_t seat);
  virtual bool ReadSoloChoice(GameKindRecord& kind);
  virtual bool ReadCalledAce(SchafBidEntry& call);

  // ---- Helpers of the flow.
  SchafTableController* Schaf() const;
  const SchafSettings* Rules() const;
  std::int16_t Leader() const;
  std::int32_t PlayPause(int factor) const;
  // "Weiter" (141 and 142): the next step of the questions.
  void ContinueQuestions();
  void AnswerPlay(std::int16_t answer);
  void AnswerCompulsory(bool yes);
  void AnswerGood();
  void DeclarationDone();
  void CallAceDone();
  // The best kind the seats before the human declared (0 none), for the game list.
  std::int32_t BestDeclaredKind() const;
  std::int16_t CalledSuit() const;
  // A computer's part of a trick; false when a claim ended the game.
  bool RunComputerSeats(bool afterHuman);
  void ShowNewAnnouncements(std::int16_t& noted);

  // ---- Fields, in order.
  std::int32_t soloListControl = kSchafGameList;
  std::array<PictureHandle, 3> resultPictures{};
  std::string sayText;
  std::array<PictureHandle, 2> markerPictures{};
  std::uint8_t signalDeclarations = 0;
  std::int16_t declarationGuard = 0;
  std::int16_t notedSecondParty = -1;
  std::int32_t turnStartTick = 0;
};
