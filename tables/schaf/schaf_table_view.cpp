// The Schafkopf table opened, its states, the questions before the first trick with the computer seats
// answering in turn (the play question, the compulsory solos, the declarations, the called As and the
// continue question) and the keys and mouse buttons of the panel.
#include "tables/schaf/schaf_table_view.h"

#include <algorithm>

#include "engine/four_player_engine.h"
#include "frame/controls_input.h"
#include "frame/drawing_text.h"
#include "frame/frame_values.h"
#include "frame/rooms.h"
#include "frame/session_state.h"
#include "frame/settings_records.h"
#include "frame/strings.h"
#include "games/fourplayer/four_player_score_list.h"
#include "games/schaf/schaf_table_controller.h"
#include "tables/beginner_hints.h"
#include "tables/fourplayer/four_player_questions.h"
#include "tables/panel_controls.h"
#include "tables/table_frame_link.h"
#include "tables/text_lists.h"
#include "tables/world_panel.h"
#include "world/pub_world.h"

namespace {

constexpr int kCompulsoryQuestion = 13;  // list 1600: "Spielen Sie ein Pflichtsolo?"
constexpr int kChoiceQuestion = 19;      // list 1600: "Was spielen Sie?"
constexpr int kPlayQuestion = 3;         // list 1700: "Wollen Sie spielen ?"
constexpr int kSoloQuestion = 101;       // "Ein Solo spielen?"
constexpr int kContinueQuestion = 65;    // "Kann es weitergehen?"
constexpr int kCallQuestion = 66;        // "Ich rufe folgendes As:"
constexpr int kFirstSchafResultPictureSmall = 3204;
constexpr int kFirstSchafResultPictureLarge = 3207;
// The questions' texts stand this far above the bottom of their anchor items.
constexpr std::int32_t kSchafQuestionRaise = 3;
// Hint numbers for ShowBeginnerHint. SetTableState passes one of them as each question comes up:
// the play question, the compulsory solos and the declarations.
constexpr int kHintPlay = 12;
constexpr int kHintSchafCompulsory = 16;
constexpr int kHintDeclare = 11;
// The key table's places (the Schafkopf settings' schafKeys).
constexpr int kKeyPlay = 4;
// Both values are places in the table that GameKeys returns, not key codes. Key passes them to
// PressButtonByKey, so a change here has to match the layout of schafKeys.
constexpr int kKeyGood = 5;

}  // namespace

SchafTableView::~SchafTableView() {
  for (PictureHandle& picture : resultPictures) Release(picture);
  for (PictureHandle& picture : markerPictures) Release(picture);
}

// ---- Small queries.

SchafTableController* SchafTableView::Schaf() const { return dynamic_cast<SchafTableController*>(controller); }

// Null without a Schafkopf controller, so callers need a fallback. ReadSoloChoice then takes
// partnership mode 2 and trump suit 1, while the button code treats the optional rules as switched
// off.
const SchafSettings* SchafTableView::Rules() const {
  const SchafTableController* table = Schaf();
  return table != nullptr ? table->schafRules : nullptr;
}

// Seat 0 is the human. Without a table the answer is 0 as well, so the loops that let computer
// seats speak from the leader up to the human have nobody to run through.
std::int16_t SchafTableView::Leader() const {
  const SchafTableController* table = Schaf();
  return table != nullptr ? table->Forehand() : 0;
}

// Pauses scale with the session's play pause: with playPause 5, factor 6 waits 30 units and factor
// 10 waits 50. Without a session there is no pause.
std::int32_t SchafTableView::PlayPause(int factor) const {
  return session != nullptr ? session->playPause * factor : 0;
}

// -1 means that there is no controller or no game to ask. Otherwise the value comes straight from
// the current call.
std::int16_t SchafTableView::CalledSuit() const {
  const SchafTableController* table = Schaf();
  return table != nullptr && table->Schaf() != nullptr ? table->Schaf()->state.currentCall.suit : -1;
}

// Gives the kind flags of the strongest game declared before the human's turn, or 0 if there is
// none. A smaller SchafKindRank is stronger, and the start value 60 means that only kinds ranked
// below 60 count. With leader 2 the loop looks at seats 2 and 3; with leader 0 it looks at nobody.
std::int32_t SchafTableView::BestDeclaredKind() const {
  const SchafTableController* table = Schaf();
  if (table == nullptr || table->engine == nullptr) return 0;
  std::int32_t best = 0;
  int rank = 60;
  // The seats that declared before the human, from the leader.
  for (std::int16_t s = Leader(); s != 0; s = static_cast<std::int16_t>((s + 1) & 3)) {
    const std::int16_t a = table->answers[s];
    // The human's own declaration is not one it must outrank.
    if (a < kSchafPlays || a == kSchafGood || a == kSchafAnswer4 || table->computerFlags[s] == 0) continue;
    const std::int32_t kind = table->engine->image.seats[s].Kind().flags;
    // A seat whose kind has neither a game bit nor the Sie bit has nothing to outrank.
    if ((kind & kFourPlayerKindMask) == 0 && (kind & kKindSie) == 0) continue;
    // The strict comparison keeps the earlier seat's game when two declarations have the same
    // rank.
    if (SchafKindRank(kind) < rank) {
      rank = SchafKindRank(kind);
      best = kind;
    }
  }
  return best;
}

// Tells the shared four-player code which control ids this panel uses for its common slots. The
// order within each array matters, as the base knows the buttons by their index alone.
FourPlayerPanelIds SchafTableView::PanelIds() const {
  FourPlayerPanelIds ids;
  ids.reservationAnchor = kSchafPlayAnchor;
  ids.reservationButtons[0] = kSchafPlay;
  ids.reservationButtons[1] = kSchafPass;
  ids.reservationButtons[2] = kSchafStock;
  ids.reservationButtons[3] = kSchafContinue;
  ids.yesNoAnchor = kSchafSoloAnchor;
  ids.yesNoButtons[0] = kSchafYes;
  ids.yesNoButtons[1] = kSchafNoButton;
  ids.yesNoButtons[2] = kSchafSoloContinue;
  ids.choiceAnchor = kSchafChoiceAnchor;
  ids.choiceList = kSchafGameList;
  ids.choiceDone = kSchafDone;
  // The suit boxes have consecutive ids in suit order, so suit 2 is box kSchafKaro + 2.
  // ShowCallAceControls and Key count on the same order.
  for (int i = 0; i < 4; ++i) ids.suitBoxes[i] = kSchafKaro + i;
  ids.choiceExtras[0] = kSchafGoodButton;
  ids.choiceExtras[1] = kSchafSilentSolo;
  ids.choiceExtras[2] = kSchafMarriage;
  ids.continueTrick = kFourContinue;
  ids.deal = kFourDeal;
  return ids;
}

// ---- Opening and settings.

void SchafTableView::Open(TableController* newController, SessionState* newSession, WindowHandle newWindow,
                          PaneBase* newOwner) {
  // A fresh table passes flag 0 and asks for the reset; OpenSaved passes 1 and declines it. The
  // same pane serves as panel and as owner in both cases.
  OpenSchafTable(newController, newSession, newWindow, newOwner, 0, newOwner, true);
}

void SchafTableView::OpenSaved(TableController* newController, SessionState* newSession, WindowHandle newWindow,
                               PaneBase* newOwner) {
  // No new session: the score list, the Bock games and the play time stay as the file left them.
  KeepRoomOfFile(newController);
  OpenSchafTable(newController, newSession, newWindow, newOwner, 1, newOwner, false);
}

void SchafTableView::OpenSchafTable(TableController* newController, SessionState* newSession, WindowHandle newWindow,
                                    PaneBase* newPanel, std::int16_t flag, PaneBase* newOwner, bool resetFlag) {
  // These fields are set before OpenTable, so whatever the base does while opening already finds
  // the list control, the say text and the empty markers in place. OpenGameSpecific runs last, on
  // a table that is already open.
  soloListControl = kSchafGameList;
  sayText = LoadListString(kGeneralList, kSayText);
  markerPictures = {};
  earlyEndResult = 0;
  OpenTable(newController, newSession, newWindow, newPanel, 8, flag, newOwner, resetFlag);
  OpenGameSpecific();
}

// True for time limit mode 2 alone; a table without rules counts as an ordinary game.
bool SchafTableView::IsSpecialGame() {
  const SchafSettings* rules = Rules();
  return rules != nullptr && rules->timeLimitMode == 2;
}

void SchafTableView::LayoutScene() {
  FourPlayerTableView::LayoutScene();
  LoadResultPictures(resultPictures, kFirstSchafResultPictureSmall, kFirstSchafResultPictureLarge);
}

// Distance from one hand card to the next. Class 0 uses a fixed 90 whatever the card width. Class
// 1 overlaps the cards: a width of 71 gives 71 * 16 / 23 = 49 in whole numbers, plus 1 makes 50.
// Classes 2 and 3 lay the cards edge to edge.
std::int32_t SchafTableView::GetHandCardStep(std::int32_t cardWidth) {
  switch (ScreenClass()) {
    case 0: return 90;
    case 1: return cardWidth * 16 / 23 + 1;
    case 2:
    case 3: return cardWidth;
    default: return 1;
  }
}

// ---- Panel controls.

void SchafTableView::HidePanelControls(std::int16_t flag) {
  // Hides the Schafkopf controls first and then lets the base hide its own. A control added to
  // this panel must join the list, or it stays visible when ShowSchafSoloChoice or
  // ShowCallAceControls clears the panel for the next question.
  PanelControls& controls = Controls();
  for (int id : {kSchafPlayAnchor, kSchafSoloAnchor, kSchafChoiceAnchor, kSchafGameList, kSchafPlay, kSchafPass,
                 kSchafStock, kSchafYes, kSchafNoButton, 135, 136, 137, 138, kSchafDone, kSchafContinue, kSchafSoloContinue,
                 kSchafGoodButton, kSchafSilentSolo, kSchafMarriage})
    controls.Show(window, id, false);
  FourPlayerTableView::HidePanelControls(flag);
}

std::uint32_t SchafTableView::MapControlId(std::int16_t id) {
  // Translates control numbers to the ids used on this panel: 105 to 108 become the suit boxes 135
  // to 138, so 106 turns into 136. Ids that already belong to the panel pass unchanged, and the
  // rest are left to the base.
  if (id >= 105 && id <= 108) return static_cast<std::uint32_t>(id + 30);
  if (id == 110) return kSchafSoloContinue;
  if (id == kSchafPlay || id == kSchafPass || id == kSchafGoodButton || (id >= 135 && id <= 147))
    return static_cast<std::uint32_t>(id);
  return FourPlayerTableView::MapControlId(id);
}

void SchafTableView::ReshowPhaseControls(double) {
  // Brings back the controls of the question that is open. Passing true to the Show methods leaves
  // the enabled states as the running question set them, whereas ShowSchafSoloChoice and
  // ShowCallAceControls start their question afresh and clear the ticked suit boxes.
  if (tableState == kStateCardPlay) return;  // the base's continue button stays
  if (tableState != kStateDeal && tableState != kStateAfterBidding) return;
  switch (Phase()) {
    case kSchafPhasePlay: ShowPlayControls(true); break;
    case kSchafPhaseCompulsory: ShowCompulsorySoloControls(true); break;
    case kSchafPhaseCallAce: ShowCallAceControls(); break;
    case kSchafPhaseContinue: ShowContinueControls(true); break;
    case kSchafPhaseDone: break;
    default: ShowSchafSoloChoice(); break;
  }
}

// False greys the buttons out until the computer seats before the human have spoken;
// RunPlayAnswers then enables them. True does not enable anything, it only leaves the present
// states alone.
void SchafTableView::ShowPlayControls(bool enable) {
  PanelControls& controls = Controls();
  const SchafSettings* rules = Rules();
  const bool stock = rules != nullptr && rules->withStock != 0;
  if (!enable)
    for (int id : {kSchafPlay, kSchafPass, kSchafStock, kSchafContinue}) controls.Enable(window, id, false);
  controls.Show(window, kSchafPlay, true);
  controls.Show(window, kSchafPass, true);
  controls.Show(window, kSchafStock, stock);
  controls.Show(window, kSchafContinue, true);
  // Kind 0 is also what BestDeclaredKind returns when nobody has declared, so the list is filled
  // as if no game had to be outranked.
  FillGameChoice(0);
}

void SchafTableView::ShowCompulsorySoloControls(bool enable) {
  PanelControls& controls = Controls();
  SchafTableController* table = Schaf();
  if (!enable) {
    // Yes and No can be pressed only if the human still owes a compulsory solo and has not passed.
    // Continue stays off here; RunCompulsorySoloAnswers or FinishCompulsorySoloAnswers switches it
    // on later.
    const bool owes = table != nullptr && !table->CompulsorySolosDone(0) && table->answers[0] != kSchafPasses;
    controls.Enable(window, kSchafYes, owes);
    controls.Enable(window, kSchafNoButton, owes);
    controls.Enable(window, kSchafSoloContinue, false);
  }
  for (int id : {kSchafYes, kSchafNoButton, kSchafSoloContinue}) controls.Show(window, id, true);
  InvalidateBelowPlayArea();
}

// Clears the panel and sets up the solo choice with nothing ticked. The game list starts disabled,
// and RunDeclarations opens it in partnership mode 2 after the seats before the human have
// declared.
void SchafTableView::ShowSchafSoloChoice() {
  HidePanelControls(0);
  PanelControls& controls = Controls();
  for (int id : {kSchafGameList, kSchafDone, 135, 136, 137, 138}) controls.Show(window, id, true);
  controls.Enable(window, kSchafGameList, false);
  controls.Enable(window, kSchafDone, true);
  for (int id = 135; id <= 138; ++id) controls.Check(window, id, false);
  controls.Enable(window, kSchafGoodButton, false);
  controls.SetComboValue(window, kSchafGameList, 1);
  UpdateSuitBoxes(SelectedGame());
  const SchafSettings* rules = Rules();
  if (rules != nullptr && rules->partnershipMode == 2) {
    // In mode 2 the suit boxes start disabled. Picking a game in the list reaches UpdateSuitBoxes
    // through HandleCommand, which enables them if that game needs a suit. In the other modes the
    // suit is the whole choice, so the boxes are open at once.
    for (int id = 135; id <= 138; ++id) controls.Enable(window, id, false);
    controls.Show(window, kSchafGoodButton, true);
  } else {
    controls.SetComboValue(window, kSchafGameList, 1);  // the one entry: the Farbsolo
    for (int id = 135; id <= 138; ++id) controls.Enable(window, id, true);
    controls.Show(window, kSchafGoodButton, false);
  }
  InvalidatePlayArea(false);
}

void SchafTableView::ShowCallAceControls() {
  HidePanelControls(0);
  PanelControls& controls = Controls();
  SchafTableController* table = Schaf();
  for (int id : {kSchafDone, 135, 136, 137, 138}) controls.Show(window, id, true);
  for (int id = 135; id <= 138; ++id) controls.Check(window, id, false);
  // An entry that stays -1 marks a suit that cannot be called. Without a table all four stay -1,
  // and so all four boxes end up disabled.
  std::int16_t suits[4] = {-1, -1, -1, -1};
  std::int16_t flag = 0;
  if (table != nullptr) table->ListCallableSuits(0, suits, flag);
  const SchafSettings* rules = Rules();
  const bool twoCards = rules != nullptr && rules->partnershipMode == 1;
  controls.Show(window, kSchafSilentSolo, twoCards);
  controls.Enable(window, kSchafSilentSolo, twoCards);
  // Marriage is offered in mode 1 if the rules allow it or if ListCallableSuits left the flag at
  // 0. With withHochzeit 0 and flag 1 the button is hidden; in other modes it is hidden regardless
  // of both.
  const bool marriage = twoCards && (rules->withHochzeit != 0 || flag == 0);
  controls.Show(window, kSchafMarriage, marriage);
  controls.Enable(window, kSchafMarriage, marriage);
  controls.Enable(window, kSchafDone, true);
  for (int suit = 0; suit < 4; ++suit) controls.Enable(window, kSchafKaro + suit, suits[suit] >= 0);
  InvalidatePlayArea(false);
}

void SchafTableView::ShowContinueControls(bool enable) {
  PanelControls& controls = Controls();
  if (!enable) controls.Enable(window, kSchafContinue, false);
  controls.Show(window, kSchafContinue, true);
  InvalidateBelowPlayArea();
  signalDeclarations = 1;
  declarationGuard = 0;
}

void SchafTableView::UpdateSuitBoxes(std::int16_t game) { EnableSuitBoxes(GameNeedsSuit(game)); }

// ---- The questions drawn.

void SchafTableView::DrawPlayQuestion() {
  // Partnership mode 2 asks whether the player wants to play at all. The other modes, and a table
  // without rules, ask for a solo instead.
  const SchafSettings* rules = Rules();
  DrawQuestionBox(ControlPlaces().questionBox, kSchafPlayAnchor, kSchafTextList,
                  rules != nullptr && rules->partnershipMode == 2 ? kPlayQuestion : kSoloQuestion, 0,
                  kSchafQuestionRaise);
}

void SchafTableView::DrawCompulsorySoloQuestion() {
  DrawQuestionBox(ControlPlaces().questionBox, kSchafSoloAnchor, kGeneralList, kCompulsoryQuestion, 0,
                  kSchafQuestionRaise);
}

void SchafTableView::DrawSoloQuestion() {
  DrawQuestionBox(ControlPlaces().choiceBox, kSchafChoiceAnchor, kGeneralList, kChoiceQuestion, 0,
                  kSchafQuestionRaise);
}

void SchafTableView::DrawCallAceQuestion() {
  DrawQuestionBox(ControlPlaces().choiceBox, kSchafChoiceAnchor, kSchafTextList, kCallQuestion, 0,
                  kSchafQuestionRaise);
}

void SchafTableView::DrawContinueQuestion() {
  DrawQuestionBox(ControlPlaces().questionBox, kSchafPlayAnchor, kSchafTextList, kContinueQuestion, 0,
                  kSchafQuestionRaise);
}

// ---- Table states.

void SchafTableView::SetTableState(std::int16_t state, std::int16_t again) {
  SchafTableController* table = Schaf();
  PanelControls& controls = Controls();
  // Each case prepares the Schafkopf controls, lets the base make the state change and then runs
  // the question. The answer runs can end in ContinueQuestions, which calls this method again, so
  // code after such a run must not assume that state and phase are unchanged.
  Toolbox().SetDrawingPort(window);
  if (table == nullptr) {
    FourPlayerTableView::SetTableState(state, again);
    return;
  }
  switch (state) {
    case kStateDeal: {
      // The old state has to be read before the base changes it. It shows whether a repeated deal
      // follows a finished game.
      const std::uint8_t previous = tableState;
      earlyEndResult = 0;
      notedSecondParty = -1;
      controller->StartNewGame(again != 0);
      // A finished game has already been booked by BookGameEnd. Repeating its deal takes that
      // entry out again, so the same deal does not count twice.
      if (again != 0 && previous == kStateGameEnd) table->RemoveLastScoreEntry();
      JournalDeal();
      // CompulsorySoloDue names the seat that must play a solo now, and the play question is then
      // skipped. For the human the phase is set to declare and the solo choice opens; for another
      // seat ContinueQuestions takes the next step.
      std::int16_t forced = -1;
      if (table->CompulsorySoloDue(forced)) {
        FourPlayerTableView::SetTableState(kStateDeal, again);
        std::string name;
        controller->GetSeatNameText(name, forced);
        ShowNoteAlert(kGeneralList, kForcedSoloNote, name);
        // The alert comes between two drawing steps, so this window's port is made current again
        // before anything else is drawn.
        Toolbox().SetDrawingPort(window);
        if (forced != 0) {
          ContinueQuestions();
        } else {
          table->phase = kSchafPhaseDeclare;
          SetTableState(kStateAfterBidding, 0);
        }
        return;
      }
      controls.SetComboValue(window, kSchafGameList, 1);
      // The play question's buttons come with its box, once the cards are dealt: during the deal and its
      // films neither stands on the table.
      if (Phase() == kSchafPhasePlay)
        for (int id : {kSchafPlay, kSchafPass, kSchafStock, kSchafContinue}) controls.Show(window, id, false);
      FourPlayerTableView::SetTableState(kStateDeal, again);
      if (tableState == kStateDeal && Phase() == kSchafPhasePlay) ShowPlayControls(false);
      ShowBeginnerHint(kHintPlay, -1, controller, this, false);
      // The base call or the hint may have moved the table on to another state. The play question
      // must then not be drawn over it.
      if (tableState != kStateDeal) return;
      if (Phase() == kSchafPhasePlay) {
        OnOwnPort([this](PaneToolbox&) { DrawPlayQuestion(); });
        // The answers are signalled only on a first deal. When a deal is repeated they are drawn
        // but not announced again.
        RunPlayAnswers(again == 0);
      } else if (Phase() == kSchafPhaseFixedPartners || Phase() == kSchafPhasePartnerCards) {
        // These two phases have no play question, so the table goes straight on to the next
        // bidding step.
        ContinueQuestions();
      }
      return;
    }
    case kStateAfterBidding: {
      // The phase is read once and used by both switches. The first sets up the controls and the
      // second runs the question, so both deal with the same one even if the phase changes during
      // the base call.
      const std::int16_t phase = Phase();
      bool autoCall = false;
      std::int16_t onlySuit = -1;
      switch (phase) {
        case kSchafPhaseCompulsory: ShowCompulsorySoloControls(false); break;
        case kSchafPhaseCallAce: {
          std::int16_t suits[4] = {-1, -1, -1, -1};
          std::int16_t flag = 0;
          table->ListCallableSuits(0, suits, flag);
          int callable = 0;
          for (std::int16_t suit = 0; suit < 4; ++suit)
            if (suits[suit] >= 0) {
              ++callable;
              onlySuit = suit;
            }
          const SchafSettings* rules = Rules();
          // With exactly one callable suit there is nothing to ask, and the call is made for the
          // human below. If only index 2 is 0 or more, callable is 1 and onlySuit is 2. Mode 1
          // still asks, because the silent solo and the marriage remain as alternatives.
          autoCall = callable == 1 && (rules == nullptr || rules->partnershipMode != 1);
          if (!autoCall) ShowCallAceControls();
          break;
        }
        case kSchafPhaseDeclare: ShowSchafSoloChoice(); break;
        case kSchafPhaseContinue: HidePanelControls(0); ShowContinueControls(false); break;
        default:
          // On a repeat the play answers are drawn once more, without signals, before the
          // declarations start.
          if (again != 0) {
            FillGameChoice(0);
            RunPlayAnswers(false);
          }
          ShowSchafSoloChoice();
          break;
      }
      FourPlayerTableView::SetTableState(kStateAfterBidding, again);
      RedrawAnswers();
      switch (phase) {
        case kSchafPhaseCompulsory:
          ShowBeginnerHint(kHintSchafCompulsory, -1, controller, this, false);
          RunCompulsorySoloAnswers(again == 0);
          // A human who owes nothing is not asked, so the seats after him answer at once. State
          // and phase are tested again because a computer seat may have taken its solo in the run
          // above and moved the table on.
          if (table->CompulsorySolosDone(0) && tableState == kStateAfterBidding && Phase() == kSchafPhaseCompulsory)
            FinishCompulsorySoloAnswers();
          break;
        case kSchafPhaseCallAce:
          if (autoCall) {
            // Takes the same steps as CallAceDone, only without a ticked box: the call is stored
            // first, then the bidding goes on.
            table->SetCall(0, SchafBidEntry{onlySuit, 0, kCalledRankAce});
            if (table->engine != nullptr) table->engine->image.play.firstTeam[0] = 0;
            ContinueQuestions();
          } else {
            JournalAsk("call");
          }
          break;
        case kSchafPhaseContinue:
          OnOwnPort([this](PaneToolbox&) { RedrawAnswers(); });
          JournalAsk("continue");
          break;
        default:
          ShowBeginnerHint(kHintDeclare, -1, controller, this, false);
          RunDeclarations(again == 0);
          break;
      }
      return;
    }
    case kStateCardPlay: {
      // When card play is entered again, the first place of the current trick tells whether a card
      // is already lying there.
      if (again != 0 && table->engine != nullptr) trickShown = table->engine->image.play.trickCards[0] != 0 ? 1 : 0;
      FourPlayerTableView::SetTableState(kStateCardPlay, again);
      return;
    }
    case kStateGameEnd:
    case kStateSessionEnd: {
      // Booking happens once, on first entry, and may send the table to a different state than the
      // one requested. A repeat keeps the requested state and books nothing.
      const std::int16_t target = again == 0 ? BookGameEnd(state) : state;
      ArmAutoContinue();
      InvalidatePlayArea(session == nullptr || session->soundsOn == 0);
      FrameLink().RedrawGameWindows(true, false);
      FrameLink().CloseEmptyOpenCardsWindows();
      FourPlayerTableView::SetTableState(target, again);
      // The result is signalled for a newly booked local game only: not on a repeat, not in a
      // network game and not when booking led to the cemetery state.
      if (again == 0 && !IsNetwork(1) && target != kStateCemetery) SignalGameResult();
      return;
    }
    default:
      FourPlayerTableView::SetTableState(state, again);
      return;
  }
}

// ---- The play question.

void SchafTableView::RunPlayAnswers(bool showTexts) {
  // Lets the computer seats from the leader up to the human answer, then hands over to the human.
  // With leader 2, seats 2 and 3 speak here and seat 1 follows in FinishPlayAnswers. The count of
  // four ends the loop even if no human seat turns up.
  SchafTableController* table = Schaf();
  if (table == nullptr || IsNetwork(1)) return;
  Wait(PlayPause(6));
  const SchafSettings* rules = Rules();
  std::int16_t seat = Leader();
  for (int k = 0; k < 4 && IsComputerSeat(seat); ++k) {
    table->SeatGameKind(seat);
    OnOwnPort([&](PaneToolbox&) { DrawSeatAnswer(seat); });
    if (showTexts) SignalPlayAnswer(seat);
    // In mode 1 the first seat that plays settles the question. Later seats are not asked, the
    // human included, so the buttons stay disabled.
    if (rules != nullptr && rules->partnershipMode == 1 && table->answers[seat] == kSchafPlays) {
      Wait(PlayPause(10));
      ContinueQuestions();
      return;
    }
    const auto next = static_cast<std::int16_t>((seat + 1) & 3);
    if (IsComputerSeat(next)) Wait(PlayPause(6));
    seat = next;
  }
  PanelControls& controls = Controls();
  controls.Enable(window, kSchafPass, true);
  controls.Enable(window, kSchafPlay, true);
  // The stock button needs both the rule and a deal for which the table says it applies to seat 0.
  controls.Enable(window, kSchafStock, rules != nullptr && rules->withStock != 0 && table->StockApplies(0));
  JournalAsk("play");
}

void SchafTableView::FinishPlayAnswers() {
  SchafTableController* table = Schaf();
  if (table == nullptr) return;
  const SchafSettings* rules = Rules();
  const std::int16_t leader = Leader();
  // Covers the seats after the human and before the leader. Leader 3 leaves seats 1 and 2, leader
  // 1 leaves none, and leader 0 leaves all three, since seat never becomes 0.
  for (std::int16_t seat = 1; seat < 4 && seat != leader; ++seat) {
    if (!IsComputerSeat(seat)) continue;
    table->SeatGameKind(seat);
    OnOwnPort([&](PaneToolbox&) { DrawSeatAnswer(seat); });
    SignalPlayAnswer(seat);
    if (rules != nullptr && rules->partnershipMode == 1 && table->answers[seat] == kSchafPlays) break;
    // Pauses only if another seat is still to speak; after seat 2 with leader 3 there is no wait.
    if (seat + 1 < 4 && seat + 1 != leader) Wait(PlayPause(6));
  }
  PanelControls& controls = Controls();
  for (int id : {kSchafPass, kSchafPlay, kSchafStock}) controls.Enable(window, id, false);
  std::int16_t dealer = 0;
  controller->GetDealer(dealer);
  // Goes straight on only if the human is the dealer and the play phase is still open. In the
  // other cases the answers stay on the table until continue is pressed.
  if (dealer != 0 || Phase() != kSchafPhasePlay) {
    controls.Enable(window, kSchafContinue, true);
    JournalAsk("continue");
  } else {
    ContinueQuestions();
  }
  ArmAutoContinue();
}

void SchafTableView::AnswerPlay(std::int16_t answer) {
  SchafTableController* table = Schaf();
  if (table == nullptr || RefuseWhileWaiting()) return;
  PanelControls& controls = Controls();
  // The buttons go off before the other seats answer with their pauses, so the human cannot answer
  // a second time meanwhile.
  for (int id : {kSchafPass, kSchafPlay, kSchafStock}) controls.Enable(window, id, false);
  if (answer == kSchafNo) {
    // The stock answer is stored in two steps, first as a pass and then as kSchafNo. HandleCommand
    // keeps the same order when the stock button is pressed during the declarations.
    table->SetAnswer(0, kSchafPasses);
    table->SetAnswer(0, kSchafNo);
  } else {
    table->SetAnswer(0, static_cast<std::uint8_t>(answer));
  }
  OnOwnPort([this](PaneToolbox&) { DrawSeatAnswer(0); });
  const SchafSettings* rules = Rules();
  if (answer == kSchafPlays && rules != nullptr && rules->partnershipMode == 1) {
    ContinueQuestions();
    return;
  }
  FinishPlayAnswers();
}

// ---- The compulsory-solo question.

void SchafTableView::RunCompulsorySoloAnswers(bool showTexts) {
  // Works like RunPlayAnswers, but seats that have passed are skipped. The first computer seat
  // whose kind carries kKindSoloistLeads takes its compulsory solo, which ends the question for
  // everybody after it.
  SchafTableController* table = Schaf();
  if (table == nullptr || IsNetwork(1)) return;
  OnOwnPort([this](PaneToolbox&) { DrawCompulsorySoloQuestion(); });
  Wait(PlayPause(6));
  std::int16_t seat = Leader();
  for (int k = 0; k < 4 && IsComputerSeat(seat); ++k) {
    if (table->answers[seat] == kSchafPasses) {
      seat = static_cast<std::int16_t>((seat + 1) & 3);
      continue;
    }
    const std::int32_t a = table->SeatGameKind(seat);
    OnOwnPort([&](PaneToolbox&) { DrawSeatAnswer(seat); });
    if (showTexts) SignalCompulsorySoloAnswer(seat);
    const auto next = static_cast<std::int16_t>((seat + 1) & 3);
    // Waits only after an answer above 1 and only if the next seat is a computer that will speak,
    // so silent seats cost no time.
    if (a > 1 && IsComputerSeat(next) && table->answers[next] != kSchafPasses) Wait(PlayPause(6));
    if ((a & kKindSoloistLeads) != 0) {
      table->SetAnswer(seat, kSchafCompulsory);
      ContinueQuestions();
      return;
    }
    seat = next;
  }
  const bool owes = !table->CompulsorySolosDone(0) && table->answers[0] != kSchafPasses;
  // Continue is the counterpart of Yes and No: it is enabled exactly when the human has no
  // compulsory solo to answer for.
  Controls().Enable(window, kSchafSoloContinue, !owes);
  JournalAsk("yes-no");
}

void SchafTableView::FinishCompulsorySoloAnswers() {
  SchafTableController* table = Schaf();
  if (table == nullptr) return;
  const std::int16_t leader = Leader();
  // The seats after the human, up to the leader, get their turn. If one of them takes its solo,
  // the method returns before the continue button is enabled.
  for (std::int16_t seat = 1; seat < 4 && seat != leader; ++seat) {
    if (!IsComputerSeat(seat) || table->answers[seat] == kSchafPasses) continue;
    const std::int32_t a = table->SeatGameKind(seat);
    OnOwnPort([&](PaneToolbox&) { DrawSeatAnswer(seat); });
    SignalCompulsorySoloAnswer(seat);
    if ((a & kKindSoloistLeads) != 0) {
      table->SetAnswer(seat, kSchafCompulsory);
      ContinueQuestions();
      return;
    }
    if (a > 1 && seat + 1 < 4 && seat + 1 != leader) Wait(PlayPause(6));
  }
  PanelControls& controls = Controls();
  controls.Enable(window, kSchafYes, false);
  controls.Enable(window, kSchafNoButton, false);
  controls.Enable(window, kSchafSoloContinue, true);
  JournalAsk("continue");
}

void SchafTableView::AnswerCompulsory(bool yes) {
  SchafTableController* table = Schaf();
  if (table == nullptr || RefuseWhileWaiting()) return;
  PanelControls& controls = Controls();
  controls.Enable(window, kSchafYes, false);
  controls.Enable(window, kSchafNoButton, false);
  // A yes ends the question at once. After a no the seats behind the human may still take a
  // compulsory solo, so they are asked before the bidding moves on.
  if (yes) {
    table->SetAnswer(0, kSchafCompulsory);
    ContinueQuestions();
    return;
  }
  table->SetAnswer(0, kSchafAnswer4);
  OnOwnPort([this](PaneToolbox&) { DrawSeatAnswer(0); });
  FinishCompulsorySoloAnswers();
}

// ---- The declarations.

void SchafTableView::RunDeclarations(bool showTexts) {
  // Shows answers that are already stored in the table; unlike the play question it asks no seat
  // for its game. Seats before the human are shown here, those after him in FinishDeclarations.
  SchafTableController* table = Schaf();
  if (table == nullptr || IsNetwork(1)) return;
  Wait(PlayPause(6));
  std::int16_t seat = Leader();
  for (int k = 0; k < 4 && IsComputerSeat(seat); ++k) {
    OnOwnPort([&](PaneToolbox&) { DrawSeatAnswer(seat); });
    const std::int16_t answer = table->answers[seat];
    if (answer != kSchafGood && answer != kSchafPasses) {
      // The game list is refilled after each declared game with the strongest kind so far, the
      // same measure that DeclarationDone applies to the human's choice.
      FillGameChoice(BestDeclaredKind());
      if (showTexts) SignalDeclaration(seat, answer);
    }
    const auto next = static_cast<std::int16_t>((seat + 1) & 3);
    // The pause is kept for a next seat that has something to announce; passes and a plain good
    // follow without delay.
    if (IsComputerSeat(next) && table->answers[next] >= kSchafPlays && table->answers[next] != kSchafGood)
      Wait(PlayPause(6));
    seat = next;
  }
  PanelControls& controls = Controls();
  const SchafSettings* rules = Rules();
  controls.Enable(window, kSchafPass, true);
  // With leader 1 the order is 1, 2, 3, 0, so the human speaks last. Only then is the stock button
  // offered during the declarations.
  controls.Enable(window, kSchafStock, rules != nullptr && rules->withStock != 0 && Leader() == 1);
  controls.Enable(window, kSchafGoodButton, table->MayStillBid(0));
  if (rules != nullptr && rules->partnershipMode == 2) controls.Enable(window, kSchafGameList, true);
  JournalAsk("declare");
}

void SchafTableView::FinishDeclarations(bool disable) {
  SchafTableController* table = Schaf();
  if (table == nullptr) return;
  PanelControls& controls = Controls();
  if (disable)
    for (int id : {135, 136, 137, 138, kSchafGoodButton, kSchafDone, kSchafGameList}) controls.Enable(window, id, false);
  // A network game gets its buttons disabled but shows no computer answers from here.
  if (IsNetwork(1)) return;
  const std::int16_t leader = Leader();
  for (std::int16_t seat = 1; seat < 4 && seat != leader; ++seat) {
    if (!IsComputerSeat(seat)) continue;
    OnOwnPort([&](PaneToolbox&) { DrawSeatAnswer(seat); });
    SignalDeclaration(seat, table->answers[seat]);
    // Once the phase is settled no further declaration is awaited, so the pause falls away.
    if (Phase() != kSchafPhaseSettled) Wait(PlayPause(6));
  }
}

void SchafTableView::AnswerGood() {
  SchafTableController* table = Schaf();
  if (table == nullptr || RefuseWhileWaiting()) return;
  Controls().Enable(window, kSchafGoodButton, false);
  table->SetAnswer(0, kSchafGood);
  OnOwnPort([this](PaneToolbox&) { DrawSeatAnswer(0); });
  FinishDeclarations(true);
  ContinueQuestions();
}

bool SchafTableView::ReadSoloChoice(GameKindRecord& kind) {
  const int suitBox = CheckedSuitBox();
  const SchafSettings* rules = Rules();
  // The fallbacks for missing rules are mode 2 and trump suit 1. Only the low byte of trumpHearts
  // is the suit, so 0x0103 would give 3.
  const std::int16_t mode = rules != nullptr ? rules->partnershipMode : 2;
  const std::int16_t trump = rules != nullptr ? static_cast<std::int16_t>(rules->trumpHearts & 0xFF) : 1;
  SchafChoice choice;
  // An incomplete choice beeps and leaves the caller's record untouched. DeclarationDone then
  // returns with the question still open.
  if (!ReadGameChoiceOf(SelectedGame(), suitBox, mode, trump, choice)) {
    PlayBeep();
    return false;
  }
  kind.trumpSuit = choice.suit;
  kind.flags = choice.kind;
  return true;
}

void SchafTableView::DeclarationDone() {
  SchafTableController* table = Schaf();
  if (table == nullptr || RefuseWhileWaiting()) return;
  // After a good answer there is no choice left to read, so Done simply carries on with the
  // bidding.
  if (table->answers[0] == kSchafGood) {
    ContinueQuestions();
    return;
  }
  GameKindRecord kind;
  if (!ReadSoloChoice(kind)) return;
  // A game that does not outrank the best one declared before cannot take it over.
  if (!SchafKindOutranks(kind.flags, BestDeclaredKind())) {
    PlayBeep();
    return;
  }
  // The human becomes first bidder and his kind is stored before the declared answer is set.
  // Whatever reacts to that answer then finds the new game and not the previous one.
  table->MoveFirstBidder(0);
  table->humanKind = kind;
  table->SetAnswer(0, kSchafDeclared);
  OnOwnPort([this](PaneToolbox&) { DrawSeatAnswer(0); });
  FinishDeclarations(true);
  ContinueQuestions();
}

// ---- The called As.

bool SchafTableView::ReadCalledAce(SchafBidEntry& call) {
  const int suit = CheckedSuitBox();
  // Without a ticked suit the call is left unchanged and the question stays open after a beep.
  if (suit >= 0) {
    call = SchafBidEntry{static_cast<std::int16_t>(suit), 0, kCalledRankAce};
    return true;
  }
  PlayBeep();
  return false;
}

void SchafTableView::CallAceDone() {
  SchafTableController* table = Schaf();
  if (table == nullptr || RefuseWhileWaiting()) return;
  SchafBidEntry call;
  if (!ReadCalledAce(call)) return;
  table->SetCall(0, call);
  // A called As sets the first team entry to 0, while the silent solo button sets it to -1. It is
  // written before ContinueQuestions because that may settle the game at once.
  if (table->engine != nullptr) table->engine->image.play.firstTeam[0] = 0;
  ContinueQuestions();
}

// ---- "Weiter": the next step of the questions.

void SchafTableView::ContinueQuestions() {
  SchafTableController* table = Schaf();
  if (table == nullptr) return;
  // A result other than 0 stops here and leaves the table as it is. On 0 the phase decides: an
  // unfinished one opens its question through SetTableState, which may come back to this method
  // when no human answer is needed.
  if (table->BiddingStep(0) != 0) return;
  if (table->phase != kSchafPhaseDone) {
    SetTableState(kStateAfterBidding, 0);
    return;
  }
  // Settling decides whether there are tricks to play. If not, the table goes directly to the game
  // end without passing through card play.
  if (table->SettleGame()) {
    InvalidateWindow();
    ResetContinueButton();
    SetTableState(kStateCardPlay, 0);
  } else {
    SetTableState(kStateGameEnd, 0);
  }
}

void SchafTableView::HandleCommand(std::int16_t id) {
  SchafTableController* table = Schaf();
  switch (id) {
    case kSchafPlay: AnswerPlay(kSchafPlays); return;
    case kSchafPass:
      // The same button serves two questions. During the play question it goes through AnswerPlay;
      // later it counts as a pass in the declarations, and the remaining seats are shown before
      // the bidding continues.
      if (Phase() == kSchafPhasePlay) {
        AnswerPlay(kSchafPasses);
      } else if (table != nullptr && !RefuseWhileWaiting()) {
        table->SetAnswer(0, kSchafPasses);
        OnOwnPort([this](PaneToolbox&) { DrawSeatAnswer(0); });
        FinishDeclarations(true);
        ContinueQuestions();
      }
      return;
    case kSchafStock:
      if (Phase() == kSchafPhasePlay) {
        AnswerPlay(kSchafNo);
      } else if (table != nullptr && !RefuseWhileWaiting()) {
        table->SetAnswer(0, kSchafPasses);
        table->SetAnswer(0, kSchafNo);
        FinishDeclarations(true);
        ContinueQuestions();
      }
      return;
    case kSchafGoodButton: AnswerGood(); return;
    case kSchafDone:
      if (Phase() == kSchafPhaseCallAce) {
        CallAceDone();
      } else {
        DeclarationDone();
      }
      return;
    case kSchafContinue:
    case kSchafSoloContinue:
      if (RefuseWhileWaiting()) return;
      // A pending automatic continue is cancelled first, or it could fire after this click and
      // skip the next question.
      CancelAutoContinue();
      ContinueQuestions();
      return;
    case kSchafYes: AnswerCompulsory(true); return;
    case kSchafNoButton: AnswerCompulsory(false); return;
    case kSchafSilentSolo:
      if (table != nullptr && table->engine != nullptr) table->engine->image.play.firstTeam[0] = -1;
      ContinueQuestions();
      return;
    case kSchafMarriage:
      if (table != nullptr && table->engine != nullptr) {
        const SchafSettings* rules = Rules();
        // The marriage is entered directly in the engine, with seat 0 as declarer and the low byte
        // of trumpHearts as trump suit, or 1 without rules. This must stand before the bidding
        // takes its next step.
        table->engine->image.gameKind = {rules != nullptr ? rules->trumpHearts & 0xFF : 1, kKindHochzeit};
        table->engine->image.declarerSeat = 0;
      }
      ContinueQuestions();
      return;
    case kSchafGameList: UpdateSuitBoxes(SelectedGame()); return;
    case 135:
    case 136:
    case 137:
    case 138:
      // One suit at most can be chosen, so ticking a box has to clear the others. CheckedSuitBox
      // relies on this when it returns a single suit.
      CheckOnlySuitBox(id);
      return;
    default: FourPlayerTableView::HandleCommand(id); return;
  }
}

// ---- Keys and mouse buttons.

const char* SchafTableView::GameKeys() const {
  const SchafSettings* rules = Rules();
  return rules != nullptr ? rules->schafKeys : nullptr;
}

void SchafTableView::Key(std::int16_t code) {
  // Each phase offers just the keys of its own visible buttons, and an unused key goes on to the
  // base. Enter has no place in the key table, so it is tested with IsEnter and passed on as -1.
  const std::int16_t phase = Phase();
  if (tableState == kStateDeal && phase == kSchafPhasePlay) {
    if (PressButtonByKey(code, kKeyPlay, kSchafPlay) || PressButtonByKey(code, kKeyNo, kSchafPass) ||
        PressButtonByKey(code, kKeyContinue, kSchafContinue) || (IsEnter(code) && PressButtonByKey(code, -1, kSchafContinue)))
      return;
  } else if (tableState == kStateAfterBidding && phase == kSchafPhaseCompulsory) {
    if (PressButtonByKey(code, kKeyYes, kSchafYes) || PressButtonByKey(code, kKeyNo, kSchafNoButton) ||
        PressButtonByKey(code, kKeyContinue, kSchafSoloContinue) ||
        (IsEnter(code) && PressButtonByKey(code, -1, kSchafSoloContinue)))
      return;
  } else if (tableState == kStateAfterBidding && phase == kSchafPhaseContinue) {
    if (IsEnter(code) && PressButtonByKey(code, -1, kSchafContinue)) return;
  } else if (tableState == kStateAfterBidding) {
    if ((phase == kSchafPhaseDeclare || phase == kSchafPhaseSettled) && PressButtonByKey(code, kKeyGood, kSchafGoodButton))
      return;
    for (int i = 0; i < 4; ++i)
      if (ToggleBoxByKey(code, kKeyFirstSuit + i, kSchafKaro + i)) return;
    if (PressButtonByKey(code, kKeyDone, kSchafDone) || (IsEnter(code) && PressButtonByKey(code, -1, kSchafDone)))
      return;
    // The call question does not show the game list, so the keys that step through it are left out
    // there.
    if (phase != kSchafPhaseCallAce && (StepComboByKey(code, kKeyNext, kSchafGameList, true) ||
                                        StepComboByKey(code, kKeyPrevious, kSchafGameList, false)))
      return;
  }
  FourPlayerTableView::Key(code);
}

void SchafTableView::RightClick(const PointRecord& point) {
  PanelControls& controls = Controls();
  const std::int16_t phase = Phase();
  switch (tableState) {
    case kStateDeal:
      if (phase != kSchafPhasePlay) return;
      // The first usable button wins, so the order is the rule: a right click plays while the
      // human is being asked, and continues once his answer has disabled the other two.
      for (int id : {kSchafPlay, kSchafPass, kSchafContinue})
        if (controls.IsUsable(window, id)) {
          Command(static_cast<std::int16_t>(id));
          return;
        }
      return;
    case kStateAfterBidding:
      if (phase == kSchafPhaseCompulsory) {
        // Yes comes before continue here, so a right click accepts the compulsory solo as long as
        // the human owes one.
        for (int id : {kSchafYes, kSchafSoloContinue})
          if (controls.IsUsable(window, id)) {
            Command(static_cast<std::int16_t>(id));
            return;
          }
      } else if (controls.IsUsable(window, kSchafDone)) {
        Command(kSchafDone);
      }
      return;
    default:
      FourPlayerTableView::RightClick(point);
      return;
  }
}
