// The Doppelkopf table opened, its states, the questions before the first trick with the computer seats
// answering in turn, the solo choice, the poverty exchange and the keys and mouse buttons of the panel.
#include "tables/doko/doko_table_view.h"

#include <algorithm>

#include "club/game_session_link.h"
#include "engine/four_player_engine.h"
#include "frame/controls_input.h"
#include "frame/drawing_text.h"
#include "frame/frame_values.h"
#include "frame/game_settings.h"
#include "frame/session_state.h"
#include "frame/settings_records.h"
#include "frame/strings.h"
#include "frame/ticks.h"
#include "games/doko/doko_table_controller.h"
#include "games/fourplayer/four_player_score_list.h"
#include "tables/beginner_hints.h"
#include "tables/fourplayer/four_player_questions.h"
#include "tables/panel_controls.h"
#include "tables/table_frame_link.h"
#include "tables/world_panel.h"
#include "world/pub_world.h"

namespace {

constexpr int kThrowInNote = 110;          // "Spieler ^1 schmeißt seine Karten hin. ..."
constexpr int kNobodyTookNote = 118;       // "Niemand wollte die Karten nehmen!"
constexpr int kNobodySoloNote = 126;       // "Niemand will ein Solo spielen!"
constexpr int kTakerReturnedWoman = 113;   // "Frau ^1 hat die Karten aufgenommen und ^2 Trümpfe ..."
constexpr int kTakerReturnedMan = 114;
constexpr int kTakerWoman = 115;           // "Frau ^1 hat die Karten aufgenommen."
constexpr int kTakerMan = 116;
// The same notes when the person at the table threw in or took the cards.
constexpr int kYouTookReturned = 207;  // "Sie haben die Karten aufgenommen und ^1 Trümpfe zurückgegeben."
constexpr int kYouTook = 208;
constexpr int kYouThrowInNote = 210;
constexpr int kFirstDokoResultPictureSmall = 3104;
constexpr int kFirstDokoResultPictureLarge = 3109;
// The questions' texts stand this far above the bottom of their anchor items.
constexpr std::int32_t kDokoQuestionRaise = 4;
constexpr int kHintReservation = 13;
constexpr int kHintDokoCompulsory = 18;
constexpr int kHintSolo = 11;
// The key table's places (the Doppelkopf settings' dokoKeys).
constexpr int kKeyReservation = 4;
constexpr int kKeyHealthy = 5;

// Both values are compared with GameKindRecord::flags as a whole, not tested as single bits, so a
// kind that combined either with another flag would not match.
constexpr std::int32_t kThrownIn = 0x10000;
constexpr std::int32_t kPoverty = 0x8000;

}  // namespace

// Gives back the result pictures that LayoutScene loads, together with the score pad and beer mat
// pictures the view holds.
DokoTableView::~DokoTableView() {
  for (PictureHandle& picture : resultPictures) Release(picture);
  Release(pictureScorePad);
  Release(pictureBeerMat);
}

// ---- Small queries.

std::int16_t DokoTableView::Leader() const {
  // Without a controller or an engine the answer is seat 0, so the loops over the seats still
  // start from a valid seat number.
  const DokoTableController* table = Doko();
  return table != nullptr && table->engine != nullptr ? table->engine->image.trickLeader : 0;
}

// The pause between two seats' answers, shortened for two of the events when sounds are on. The
// division is done in whole numbers before the multiplication: a playPause of 10 gives 60
// normally, 10 / 3 = 3 and so 18 for event 1604, and 10 / 4 = 2 and so 12 for event 1640.
std::int32_t DokoTableView::EventPause(int event) const {
  if (session == nullptr) return 0;
  std::int32_t pause = session->playPause;
  if (session->soundsOn != 0) {
    if (event == 1604) pause /= 3;
    if (event == 1640) pause /= 4;
  }
  return pause * 6;
}

std::int16_t DokoTableView::HumanTrumpCount() const {
  const DokoTableController* table = Doko();
  if (table == nullptr || table->engine == nullptr) return 0;
  // The count comes from the engine's own table for seat 0 and is not recounted from the cards
  // shown, so it is as current as the engine's image.
  return table->engine->image.seats[0].row[kRowClassCounts + kTrumpClass];
}

int DokoTableView::ExchangeCount() const {
  const DokoTableController* table = Doko();
  // The number of trumps in the poverty is clamped to the places available, because callers use
  // the result as a loop bound for exchangeRects.
  return table != nullptr ? std::clamp<int>(table->povertyTrumps, 0, kExchangeSlots) : 0;
}

std::int16_t DokoTableView::ReceivedCard(int index) const {
  const DokoTableController* table = Doko();
  if (table == nullptr || index < 0 || index >= ExchangeCount()) return 0;
  // The index counts from 0 and is checked against ExchangeCount, so a caller past the end gets 0,
  // the value the hand code treats as an empty place.
  return table->povertyCards[index];
}

bool DokoTableView::HumanIsRe() const {
  const DokoTableController* table = Doko();
  return table != nullptr && table->engine != nullptr && table->engine->image.seats[0].row[kRowOwnParty] != 0;
}

// Tells the shared four-player code which Doppelkopf controls play its general roles. The four
// suit boxes are derived by counting up from kDokoKaro, so their ids must stay consecutive and in
// suit order.
FourPlayerPanelIds DokoTableView::PanelIds() const {
  FourPlayerPanelIds ids;
  ids.reservationAnchor = kDokoReservationAnchor;
  ids.reservationButtons[0] = kDokoHealthy;
  ids.reservationButtons[1] = kDokoReservation;
  ids.reservationButtons[2] = kDokoContinue;
  ids.yesNoAnchor = kDokoQuestionAnchor;
  ids.yesNoButtons[0] = kDokoYes;
  ids.yesNoButtons[1] = kDokoNo;
  ids.yesNoButtons[2] = kDokoAnswerContinue;
  ids.choiceAnchor = kDokoChoiceAnchor;
  ids.choiceList = kDokoSoloList;
  ids.choiceDone = kDokoDone;
  for (int i = 0; i < 4; ++i) ids.suitBoxes[i] = kDokoKaro + i;
  ids.continueTrick = kFourContinue;
  ids.deal = kFourDeal;
  return ids;
}

// ---- Opening and settings.

void DokoTableView::Open(TableController* newController, SessionState* newSession, WindowHandle newWindow,
                         PaneBase* newOwner) {
  // A new game passes flag 0 and asks for a reset; OpenSaved passes 1 and no reset. The same pane
  // serves as panel and as owner in both cases.
  OpenDokoTable(newController, newSession, newWindow, newOwner, 0, newOwner, true);
}

void DokoTableView::OpenSaved(TableController* newController, SessionState* newSession, WindowHandle newWindow,
                              PaneBase* newOwner) {
  // No new session: the score list, the Bock games and the play time stay as the file left them.
  KeepRoomOfFile(newController);
  OpenDokoTable(newController, newSession, newWindow, newOwner, 1, newOwner, false);
}

void DokoTableView::OpenDokoTable(TableController* newController, SessionState* newSession, WindowHandle newWindow,
                                  PaneBase* newPanel, std::int16_t flag, PaneBase* newOwner, bool resetFlag) {
  // The list id, the text and the cleared result are set before OpenTable, so the shared opening
  // already finds them in place.
  soloListControl = kDokoSoloList;
  sayText = LoadListString(kDokoTextList, kSayText);
  earlyEndResult = 0;
  OpenTable(newController, newSession, newWindow, newPanel, kFourHandPlaces, flag, newOwner, resetFlag);
}

bool DokoTableView::IsSpecialGame() {
  const DokoTableController* table = Doko();
  // Mode 2 of the time limit is what makes a game special here; without a controller or rules the
  // answer is false.
  return table != nullptr && table->rules != nullptr && table->rules->timeLimitMode == 2;
}

void DokoTableView::LayoutScene() {
  // The shared scene is laid out first and the Doppelkopf result pictures are loaded after it. The
  // two numbers are the first picture of the small and of the large set.
  FourPlayerTableView::LayoutScene();
  LoadResultPictures(resultPictures, kFirstDokoResultPictureSmall, kFirstDokoResultPictureLarge);
}

void DokoTableView::Layout(bool flag) {
  // The shared layout has to run first, because the exchange places below are derived from
  // trickRects[1].
  FourPlayerTableView::Layout(flag);
  // The received cards of a poverty lie where the trick will lie, left to right from seat 1's place.
  const RectRecord first = trickRects[1];
  const std::int32_t width = first.right - first.left;
  // Each place is one card width plus a gap of 5 to the right of the one before. With a left edge
  // of 100 and a width of 70, the first runs from 100 to 170 and the second from 175 to 245.
  for (int i = 0; i < kExchangeSlots; ++i) {
    const std::int32_t left = first.left + i * (width + 5);
    exchangeRects[static_cast<std::size_t>(i)] = {left, first.top, left + width, first.bottom};
  }
  // One further place of the same size follows the last slot, again after a gap of 5.
  const RectRecord& last = exchangeRects[kExchangeSlots - 1];
  exchangeRectAfter = {last.right + 5, last.top, last.right + 5 + width, last.bottom};
}

// The distance between neighbouring hand cards, chosen by screen class. Play modes from 2 up are 2
// narrower in each of the classes 0 to 3. Class 1 scales with the card: a width of 71 gives 71 * 4
// / 9 = 31 in whole numbers, then 34 normally or 32 in those modes.
std::int32_t DokoTableView::GetHandCardStep(std::int32_t cardWidth) {
  const bool story = session != nullptr && session->playMode >= 2;
  switch (ScreenClass()) {
    case 0: return story ? 57 : 59;
    case 1: return cardWidth * 4 / 9 + (story ? 1 : 3);
    case 2:
    case 3: return story ? 78 : 80;
    default: return 1;
  }
}

void DokoTableView::GetTrick(std::int16_t (&cards)[4], std::int16_t& leader) {
  FourPlayerTableView::GetTrick(cards, leader);
}

// ---- Panel controls.

void DokoTableView::HidePanelControls(std::int16_t flag) {
  // Hides the controls of all the question phases whichever is showing, then lets the base class
  // hide its own. The Show... methods call this first, so no buttons of an earlier question remain
  // beside the new ones.
  PanelControls& controls = Controls();
  for (int id : {kDokoQuestionAnchor, kDokoReservationAnchor, kDokoChoiceAnchor, kDokoSoloList, kDokoReservation,
                 kDokoHealthy, kDokoYes, kDokoNo, 105, 106, 107, 108, kDokoDone, kDokoContinue, kDokoAnswerContinue})
    controls.Show(window, id, false);
  FourPlayerTableView::HidePanelControls(flag);
}

std::uint32_t DokoTableView::MapControlId(std::int16_t id) {
  // The ids 100 to 112 and the solo list belong to this table and map to themselves; any other id
  // is left to the shared mapping.
  if ((id >= 100 && id <= 112) || id == kDokoSoloList) return static_cast<std::uint32_t>(id);
  return FourPlayerTableView::MapControlId(id);
}

void DokoTableView::ReshowPhaseControls(double) {
  PanelControls& controls = Controls();
  // The visible Healthy button is the sign that the reservation controls are up. Testing it keeps
  // this method from bringing back controls that were hidden in the meantime.
  if (tableState == kStateDeal && Phase() == 1 && controls.IsVisible(window, kDokoHealthy)) {
    ShowReservationControls(true);
  }
}

// The enabled states are set in either case, but the buttons become visible only on request. This
// lets SetTableState prepare them before an animated deal and show them after it.
void DokoTableView::ShowReservationControls(bool show) {
  PanelControls& controls = Controls();
  controls.Enable(window, kDokoReservation, true);
  controls.Enable(window, kDokoHealthy, true);
  controls.Enable(window, kDokoContinue, false);
  if (show)
    for (int id : {kDokoReservation, kDokoHealthy, kDokoContinue}) controls.Show(window, id, true);
}

// Changes no positions: it disables the three buttons, so that each question then enables only the
// answers it allows.
void DokoTableView::PlaceYesNoControls() {
  PanelControls& controls = Controls();
  for (int id : {kDokoYes, kDokoNo, kDokoAnswerContinue}) controls.Enable(window, id, false);
}

// The common ground of all three yes/no questions: everything hidden, the three buttons disabled,
// then the permitted ones enabled and shown. Yes is open only while seat 0 still has a compulsory
// solo to play. The voluntary and poverty versions call this and then correct the enabled states.
void DokoTableView::ShowCompulsorySoloControls() {
  HidePanelControls(0);
  PlaceYesNoControls();
  PanelControls& controls = Controls();
  DokoTableController* table = Doko();
  controls.Enable(window, kDokoYes, table != nullptr && !table->CompulsorySolosDone(0));
  controls.Enable(window, kDokoNo, true);
  for (int id : {kDokoYes, kDokoNo, kDokoAnswerContinue}) controls.Show(window, id, true);
  InvalidateBelowPlayArea();
  InvalidatePlayArea(false);
}

void DokoTableView::ShowVoluntarySoloControls() {
  // The compulsory version sets Yes by the compulsory solos still owed and leaves No open; neither
  // fits here, so both buttons are set again below.
  ShowCompulsorySoloControls();
  PanelControls& controls = Controls();
  controls.Enable(window, kDokoYes, true);
  DokoTableController* table = Doko();
  // A human who reserved without both Kreuz Damen, a throw-in hand or a poverty must play a solo.
  const bool mayDecline = table != nullptr &&
                          (table->HoldsBothClubQueens(0) ||
                           (table->engine != nullptr && table->engine->IsRedealHand(0)) || table->HasTrumpPoverty(0));
  controls.Enable(window, kDokoNo, mayDecline);
}

void DokoTableView::ShowPovertyControls() {
  ShowCompulsorySoloControls();
  // Yes is opened whatever the compulsory solos say; No stays enabled from the call above.
  Controls().Enable(window, kDokoYes, true);
}

// ---- The questions drawn.

void DokoTableView::DrawReservationQuestion() {
  DrawQuestionBox(ControlPlaces().questionBox, kDokoReservationAnchor, kDokoTextList, 12, 0, kDokoQuestionRaise);
}

void DokoTableView::DrawCompulsorySoloQuestion() {
  DrawQuestionBox(ControlPlaces().questionBox, kDokoQuestionAnchor, kDokoTextList, 13, 0, kDokoQuestionRaise);
}

void DokoTableView::DrawVoluntarySoloQuestion() {
  DrawQuestionBox(ControlPlaces().questionBox, kDokoQuestionAnchor, kDokoTextList, 14, 0, kDokoQuestionRaise);
}

void DokoTableView::DrawPovertyQuestion() {
  DrawQuestionBox(ControlPlaces().questionBox, kDokoQuestionAnchor, kDokoTextList, 109, 2, kDokoQuestionRaise);
}

void DokoTableView::DrawSoloQuestion() {
  DrawQuestionBox(ControlPlaces().choiceBox, kDokoChoiceAnchor, kDokoTextList, 19, 0, kDokoQuestionRaise);
}

// ---- Table states.

void DokoTableView::SetTableState(std::int16_t state, std::int16_t again) {
  DokoTableController* table = Doko();
  PanelControls& controls = Controls();
  Toolbox().SetDrawingPort(window);
  // Without a Doppelkopf controller there are no phases to act on, so the shared handling takes
  // over the whole change of state.
  if (table == nullptr) {
    FourPlayerTableView::SetTableState(state, again);
    return;
  }
  switch (state) {
    case kStateDeal: {
      // Dealing the same game again after it has ended takes its entry off the score list first,
      // otherwise the game would count twice. The test relies on tableState still naming the state
      // being left, so it must come before the base class is told of the new one.
      if (again != 0 && tableState == kStateGameEnd) table->RemoveLastScoreEntry();
      earlyEndResult = 0;
      deferredCount = -1;
      controller->StartNewGame(again != 0);
      // The computer seats at the view announce when they decide to, without waiting for a convention's
      // moment.
      table->PlayWithoutWaiting();
      JournalDeal();
      std::int16_t forced = -1;
      // A forced solo skips the reservation question. The note names the seat that must play; a
      // computer seat then goes on through the Continue command, while seat 0 moves to
      // kStateAfterBidding.
      if (table->CompulsorySoloDue(forced)) {
        table->phase = forced == 0 ? kPhaseHumanSolo : kPhaseComputerSolo;
        FourPlayerTableView::SetTableState(kStateDeal, again);
        std::string name;
        controller->GetSeatNameText(name, forced);
        ShowNoteAlert(kDokoTextList, kForcedSoloNote, name);
        Toolbox().SetDrawingPort(window);
        if (forced != 0) {
          HandleCommand(kDokoContinue);
        } else {
          SetTableState(kStateAfterBidding, 0);
        }
        return;
      }
      controls.SetComboValue(window, kDokoSoloList, 1);
      // With animations on, the buttons are enabled now but stay hidden until the base class has
      // carried out the deal; without them they are shown at once.
      const bool animations = session != nullptr && session->animationsOn != 0;
      if (Phase() == kPhaseReservation) ShowReservationControls(!animations);
      FourPlayerTableView::SetTableState(kStateDeal, again);
      if (animations && Phase() == kPhaseReservation)
        for (int id : {kDokoReservation, kDokoHealthy, kDokoContinue}) controls.Show(window, id, true);
      ShowBeginnerHint(kHintReservation, -1, controller, this, false);
      // State and phase are tested again after the deal and the hint, so the question is drawn and
      // the seats answer only if the table still stands at the reservation.
      if (Phase() == kPhaseReservation && tableState == kStateDeal) {
        OnOwnPort([this](PaneToolbox&) { DrawReservationQuestion(); });
        // On a repeated deal the seats' answers are drawn but not signalled.
        RunReservationAnswers(again == 0);
      }
      return;
    }
    case kStateAfterBidding: {
      // The phase is read once and used by both switches, so the controls shown and the answers
      // run afterwards belong to the same question even if the calls between them change it.
      const std::int16_t phase = Phase();
      switch (phase) {
        case kPhaseCompulsorySolo: ShowCompulsorySoloControls(); break;
        case kPhaseVoluntarySolo: ShowVoluntarySoloControls(); break;
        case 8: break;
        case kPhasePoverty: ShowPovertyControls(); break;
        default:
          // The marriage is offered in the list only to a person who made a reservation and holds
          // both club queens.
          ShowSoloChoice(table->AnswerOf(0) == kAnswerReservation && table->HoldsBothClubQueens(0));
          break;
      }
      FourPlayerTableView::SetTableState(kStateAfterBidding, again);
      RedrawAnswers();
      // The answers run last because a computer seat's decision can issue the Continue command and
      // so enter another state from inside this call. Code placed after this switch would then act
      // on a table that has already moved on.
      switch (phase) {
        case kPhaseCompulsorySolo:
          ShowBeginnerHint(kHintDokoCompulsory, -1, controller, this, false);
          RunCompulsorySoloAnswers(again == 0);
          break;
        case kPhaseVoluntarySolo: RunVoluntarySoloAnswers(again == 0); break;
        case 8: break;
        case kPhasePoverty: RunPovertyAnswers(again == 0); break;
        default:
          ShowBeginnerHint(kHintSolo, -1, controller, this, false);
          JournalAsk("solo");
          break;
      }
      return;
    }
    case kStateCardPlay: {
      // When card play is entered again, as opposed to started, the first card of the trick tells
      // whether a trick is under way: a card code of 0 there means none is shown.
      if (again != 0 && table->engine != nullptr) trickShown = table->engine->image.play.trickCards[0] != 0 ? 1 : 0;
      FourPlayerTableView::SetTableState(kStateCardPlay, again);
      // If the teams are already known when play starts, the area below the cards is redrawn.
      if (again == 0 && table->engine != nullptr && table->engine->AreTeamsKnown()) InvalidateBelowPlayArea();
      return;
    }
    case kStateGameEnd:
    case kStateSessionEnd: {
      // The game is booked only on the first entry, so showing the end again does not book it
      // twice. Booking may also choose a different state from the one asked for, which is why the
      // code below works with target.
      const std::int16_t target = again == 0 ? BookGameEnd(state) : state;
      ArmAutoContinue();
      InvalidatePlayArea(true);
      FrameLink().RedrawGameWindows(true, false);
      FrameLink().CloseEmptyOpenCardsWindows();
      if (target != kStateCemetery) {
        RectRecord hand;
        GetHandArea(hand);
        OnOwnPort([&](PaneToolbox& t) { t.FillRectWhite(hand); });
      }
      FourPlayerTableView::SetTableState(target, again);
      // The result is signalled only for a game that was played here and ends now: not on a
      // repeated entry, not in a network game, not for the cemetery and not for thrown-in cards.
      const bool thrownIn = table->engine != nullptr && table->engine->image.gameKind.flags == kThrownIn;
      if (again == 0 && !IsNetwork(1) && target != kStateCemetery && !thrownIn) SignalGameResult();
      return;
    }
    case kStatePushingCards: {
      // An entry of -1 is a free slot; other entries hold a card's place counted from 0.
      exchangeSelection.fill(-1);
      HidePanelControls(0);
      PlaceYesNoControls();
      controls.Show(window, kDokoAnswerContinue, true);
      // With no cards to give back the person can go on at once. Otherwise the button stays
      // disabled until PlayCardAt has recorded the full number of picks.
      controls.Enable(window, kDokoAnswerContinue, ExchangeCount() == 0);
      FourPlayerTableView::SetTableState(kStatePushingCards, again);
      JournalAsk("exchange");
      JournalExchange();
      return;
    }
    default:
      FourPlayerTableView::SetTableState(state, again);
      return;
  }
}

// Writes the exchange as one journal line: the picks made and needed, then for each card its
// position, code, centre point and whether it can be picked now. Card 7 at position 3 in a
// rectangle from 100,400 to 170,500 becomes "3:7:135,450:1" if it is allowed. Nothing is written
// when no journal is kept.
void DokoTableView::JournalExchange() {
  TableFrameLink& frame = FrameLink();
  DokoTableController* table = Doko();
  if (!frame.JournalKept() || table == nullptr || table->engine == nullptr) return;
  int made = 0;
  for (std::int16_t entry : exchangeSelection) made += entry >= 0 ? 1 : 0;
  const int count = ExchangeCount();
  const std::int16_t bound = ExchangeHandSize(table->engine->IsWithoutNines());
  std::string line = "doko exchange picked " + std::to_string(made) + " of " + std::to_string(count);
  auto place = [&](int position, std::int16_t card, const RectRecord& r, bool trump) {
    // Positions in the journal count from 1 but the selection stores places from 0, hence the
    // position - 1.
    const bool picked = std::find(exchangeSelection.begin(), exchangeSelection.end(), position - 1) != exchangeSelection.end();
    // This must agree with the checks in PlayCardAt, or the journal would announce picks that a
    // click then refuses. A card already picked is reported as 0, although a click on it takes the
    // pick back.
    const bool allowed = !picked && made < count && ExchangePickAllowed(made, bound, HumanTrumpCount(), trump);
    line += " " + std::to_string(position) + ":" + std::to_string(card) + ":" + std::to_string((r.left + r.right) / 2) +
            "," + std::to_string((r.top + r.bottom) / 2) + ":" + (allowed ? "1" : "0");
  };
  const SeatCards hand = OwnCards();
  for (int p = 0; p < cardsPerHand; ++p) {
    const std::int16_t card = hand[static_cast<std::size_t>(p)];
    // A code of 0 is an empty place in the hand and is left out, but the positions of the cards
    // after it do not move up.
    if (card == 0) continue;
    place(p + 1, card, handVisibleRects[static_cast<std::size_t>(p)], table->engine->IsTrump(card));
  }
  // The received cards are numbered on from the hand's places and count as trumps without asking
  // the engine, as they do in PlayCardAt.
  for (int i = 0; i < count; ++i) place(kFourHandPlaces + 1 + i, ReceivedCard(i), exchangeRects[static_cast<std::size_t>(i)], true);
  frame.Journal(line);
}

// ---- The reservation question.

void DokoTableView::RunReservationAnswers(bool showTexts) {
  // In a network game the session supplies the other seats' answers, so none are produced here.
  if (IsNetwork(1)) return;
  Wait(session != nullptr ? session->playPause * 6 : 0);
  std::int16_t seat = Leader();
  // Starts at the leader and stops at the first seat that is not a computer's. With leader 2 and
  // the person at seat 0, seats 2 and 3 answer now and seat 1 follows in FinishReservationAnswers.
  // The limit of 4 ends the loop even if no seat has to be waited for.
  for (int k = 0; k < 4 && IsComputerSeat(seat); ++k) {
    OnOwnPort([&](PaneToolbox&) { DrawSeatAnswer(seat); });
    if (showTexts) SignalReservationAnswer(seat);
    const auto next = static_cast<std::int16_t>((seat + 1) & 3);
    // The pause separates two computer answers, so it is left out when the next seat is not a
    // computer's.
    if (IsComputerSeat(next)) Wait(EventPause(1604));
    seat = next;
  }
  JournalAsk("reservation");
}

void DokoTableView::FinishReservationAnswers() {
  PanelControls& controls = Controls();
  const std::int16_t leader = Leader();
  // Completes the round after seat 0 has answered. Leader 2 leaves only seat 1; leader 1 leaves
  // nobody, because seats 1 to 3 spoke before the person; leader 0 leaves all three.
  for (std::int16_t seat = 1; seat < 4 && seat != leader; ++seat) {
    OnOwnPort([&](PaneToolbox&) { DrawSeatAnswer(seat); });
    SignalReservationAnswer(seat);
    if (seat + 1 < 4 && ((seat + 1) & 3) != leader) Wait(EventPause(1604));
  }
  controls.Enable(window, kDokoReservation, false);
  controls.Enable(window, kDokoHealthy, false);
  std::int16_t dealer = 0;
  controller->GetDealer(dealer);
  // Where another seat deals, the person confirms with the Continue button. If seat 0 is the
  // dealer, the next step follows at once.
  if (dealer != 0) {
    controls.Enable(window, kDokoContinue, true);
    JournalAsk("continue");
  } else {
    HandleCommand(kDokoContinue);
  }
  ArmAutoContinue();
}

void DokoTableView::AnswerReservation(bool reserved) {
  DokoTableController* table = Doko();
  // The refusal comes before any change, so a press during a running pause leaves both the
  // recorded answer and the buttons as they were.
  if (table == nullptr || RefuseWhileWaiting()) return;
  PanelControls& controls = Controls();
  controls.Enable(window, kDokoReservation, false);
  controls.Enable(window, kDokoHealthy, false);
  table->SetAnswer(0, reserved ? kAnswerReservation : kAnswerNone);
  if (IsNetwork(1)) {
    // The session's table asks the other seats and tells this one their answers and when to go on.
    TheGameSession().ContinueOwnTable(reserved ? kOwnTableReservation : kOwnTableHealthy);
    OnOwnPort([this](PaneToolbox&) { DrawSeatAnswer(0); });
    return;
  }
  OnOwnPort([this](PaneToolbox&) { DrawSeatAnswer(0); });
  FinishReservationAnswers();
}

// ---- The yes/no questions.

void DokoTableView::RunCompulsorySoloAnswers(bool showTexts) {
  DokoTableController* table = Doko();
  if (table == nullptr || IsNetwork(1)) return;
  OnOwnPort([this](PaneToolbox&) { DrawCompulsorySoloQuestion(); });
  Wait(session != nullptr ? session->playPause * 6 : 0);
  std::int16_t seat = Leader();
  for (int k = 0; k < 4 && IsComputerSeat(seat); ++k) {
    // The seat is asked for its kind once, and that value decides both the pause and whether the
    // questions end here.
    const std::int32_t a = table->SeatGameKind(seat);
    OnOwnPort([&](PaneToolbox&) { DrawSeatAnswer(seat); });
    if (showTexts) SignalCompulsorySoloAnswer(seat);
    const auto next = static_cast<std::int16_t>((seat + 1) & 3);
    if (a > 1 && IsComputerSeat(next)) Wait(EventPause(1640));
    // The first seat with the decided bit set ends the round. The return is needed because the
    // Continue command may already have put the table into another state, where asking for a yes
    // or no would be wrong.
    if ((a & kKindDecided) != 0) {
      HandleCommand(kDokoContinue);
      return;
    }
    seat = next;
  }
  JournalAsk("yes-no");
}

void DokoTableView::RunVoluntarySoloAnswers(bool showTexts) {
  DokoTableController* table = Doko();
  if (table == nullptr || IsNetwork(1)) return;
  OnOwnPort([this](PaneToolbox&) { DrawVoluntarySoloQuestion(); });
  Wait(session != nullptr ? session->playPause * 6 : 0);
  std::int16_t seat = Leader();
  for (int k = 0; k < 4 && IsComputerSeat(seat); ++k) {
    const std::int32_t a = table->SeatGameKind(seat);
    OnOwnPort([&](PaneToolbox&) { DrawSeatAnswer(seat); });
    if (showTexts) SignalVoluntarySoloAnswer(seat);
    const auto next = static_cast<std::int16_t>((seat + 1) & 3);
    if (a > 1 && IsComputerSeat(next)) Wait(EventPause(1640));
    // Only kinds from 2 to 0x1FFF end the voluntary round; 1 or 0x8000, for example, lets the next
    // seat speak. This differs from the compulsory question, which tests a single bit, and
    // FinishVoluntarySoloAnswers has to use the same range.
    if (a > 1 && a < 0x2000) {
      HandleCommand(kDokoContinue);
      return;
    }
    seat = next;
  }
  JournalAsk("yes-no");
}

void DokoTableView::RunPovertyAnswers(bool showTexts) {
  DokoTableController* table = Doko();
  if (table == nullptr || IsNetwork(1)) return;
  PanelControls& controls = Controls();
  OnOwnPort([this](PaneToolbox&) { DrawPovertyQuestion(); });
  Wait(session != nullptr ? session->playPause * 6 : 0);
  std::int16_t seat = Leader();
  int asked = 0;
  bool taken = false;
  // The seat with the poverty only declares it; the other computer seats are asked in turn until
  // one takes the cards. The counter also advances for the taker: if the first seat declares and
  // the second takes, asked ends at 2.
  for (; asked < 4 && IsComputerSeat(seat) && !taken; ++asked) {
    if (seat == table->povertySeat) {
      OnOwnPort([&](PaneToolbox&) { DrawSeatAnswer(seat); });
      if (showTexts) SignalGameEvent(kEventPovertyDeclared, seat);
    } else {
      taken = table->AskPovertyTaker(seat, table->povertyTrumps);
      if (taken) {
        table->SetPovertyTaker(seat);
        // Once a computer seat has taken the cards the person is no longer asked, so both answers
        // are closed.
        controls.Enable(window, kDokoYes, false);
        controls.Enable(window, kDokoNo, false);
      }
      OnOwnPort([&](PaneToolbox&) { DrawSeatAnswer(seat); });
      if (showTexts) SignalGameEvent(taken ? kEventTakes : kEventDeclines, seat);
      const auto next = static_cast<std::int16_t>((seat + 1) & 3);
      if (IsComputerSeat(next)) Wait(session != nullptr ? session->playPause * 6 : 0);
    }
    seat = static_cast<std::int16_t>((seat + 1) & 3);
  }
  // A taker found before the person's turn ends the question. Depending on the settings the table
  // then goes on by itself after a pause, or waits for the Continue button.
  if (taken && asked < 4) {
    if (session != nullptr && session->collectPauseOn != 0) {
      Wait(session->collectPause * 3);
      // The table can reach card play while the pause runs; the test keeps a second Continue from
      // being issued on top of it.
      if (tableState != kStateCardPlay) HandleCommand(kDokoContinue);
    } else {
      controls.Enable(window, kDokoAnswerContinue, true);
      JournalAsk("continue");
    }
    return;
  }
  JournalAsk("yes-no");
}

namespace {

// The seats after the human up to the one before the leader answer as the seats before it did.
template <class Answer>
void FinishAnswers(DokoTableView& view, Answer answer) {
  // The callback gets a seat and whether another seat answers after it: with leader 3, seat 1 gets
  // true and seat 2 false. It returns true when it has already moved the table on, and then the
  // buttons are left alone, since they belong to a question that is over. If nobody decides, only
  // Continue remains open.
  const std::int16_t leader = view.Leader();
  for (std::int16_t seat = 1; seat < 4 && seat != leader; ++seat) {
    const auto next = static_cast<std::int16_t>(seat + 1);
    if (answer(seat, next < 4 && next != leader)) return;
  }
  PanelControls& controls = Controls();
  controls.Enable(view.window, kDokoYes, false);
  controls.Enable(view.window, kDokoNo, false);
  controls.Enable(view.window, kDokoAnswerContinue, true);
  view.JournalAsk("continue");
}

}  // namespace

void DokoTableView::FinishCompulsorySoloAnswers() {
  DokoTableController* table = Doko();
  if (table == nullptr) return;
  FinishAnswers(*this, [&](std::int16_t seat, bool another) {
    const std::int32_t a = table->SeatGameKind(seat);
    OnOwnPort([&](PaneToolbox&) { DrawSeatAnswer(seat); });
    SignalCompulsorySoloAnswer(seat);
    if (a > 1 && another) Wait(EventPause(1640));
    // The same end condition as in RunCompulsorySoloAnswers; the two must change together, or a
    // seat's answer would count differently before and after the person.
    if ((a & kKindDecided) != 0) {
      HandleCommand(kDokoContinue);
      return true;
    }
    return false;
  });
}

void DokoTableView::FinishVoluntarySoloAnswers() {
  DokoTableController* table = Doko();
  if (table == nullptr) return;
  FinishAnswers(*this, [&](std::int16_t seat, bool another) {
    const std::int32_t a = table->SeatGameKind(seat);
    OnOwnPort([&](PaneToolbox&) { DrawSeatAnswer(seat); });
    SignalVoluntarySoloAnswer(seat);
    if (a > 1 && another) Wait(EventPause(1640));
    // Matches the range in RunVoluntarySoloAnswers, so it makes no difference whether a seat
    // speaks before or after the person.
    if (a > 1 && a < 0x2000) {
      HandleCommand(kDokoContinue);
      return true;
    }
    return false;
  });
}

void DokoTableView::FinishPovertyAnswers() {
  DokoTableController* table = Doko();
  if (table == nullptr) return;
  FinishAnswers(*this, [&](std::int16_t seat, bool another) {
    // The seat in poverty cannot take its own cards. It only declares, and false lets the round go
    // on to the next seat.
    if (seat == table->povertySeat) {
      OnOwnPort([&](PaneToolbox&) { DrawSeatAnswer(seat); });
      SignalGameEvent(kEventPovertyDeclared, seat);
      return false;
    }
    const bool taken = table->AskPovertyTaker(seat, table->povertyTrumps);
    if (taken) table->SetPovertyTaker(seat);
    OnOwnPort([&](PaneToolbox&) { DrawSeatAnswer(seat); });
    SignalGameEvent(taken ? kEventTakes : kEventDeclines, seat);
    if (another && !taken) Wait(session != nullptr ? session->playPause * 6 : 0);
    // A taker found here leads straight to the next step, without the pause or the Continue button
    // that RunPovertyAnswers uses.
    if (taken) {
      HandleCommand(kDokoContinue);
      return true;
    }
    return false;
  });
}

void DokoTableView::AnswerYesNo(bool yes) {
  DokoTableController* table = Doko();
  if (table == nullptr || RefuseWhileWaiting()) return;
  PanelControls& controls = Controls();
  controls.Enable(window, kDokoYes, false);
  controls.Enable(window, kDokoNo, false);
  // Yes ends the question at once: the remaining seats are not asked, and the Continue command
  // evaluates the recorded answer. No is drawn, and the seats after the person then answer
  // according to the phase.
  if (yes) {
    table->SetAnswer(0, kAnswerYes);
    ArmAutoContinue();
    HandleCommand(kDokoContinue);
    return;
  }
  table->SetAnswer(0, kAnswerNo);
  OnOwnPort([this](PaneToolbox&) { DrawSeatAnswer(0); });
  switch (Phase()) {
    case kPhaseCompulsorySolo: FinishCompulsorySoloAnswers(); break;
    case kPhaseVoluntarySolo: FinishVoluntarySoloAnswers(); break;
    case kPhasePoverty: FinishPovertyAnswers(); break;
    default: break;
  }
  ArmAutoContinue();
}

// ---- "Weiter": the next step of the questions.

void DokoTableView::StartCardPlay() {
  DokoTableController* table = Doko();
  // The kind of game is settled before the state changes, so that card play starts with its final
  // kind.
  if (table != nullptr) table->SettleGameKind();
  InvalidateWindow();
  ResetContinueButton();
  SetTableState(kStateCardPlay, 0);
}

// Chooses between six texts: whether the person at the table or another seat took the cards,
// whether trumps were given back, and for other seats the wording for a man or a woman. A person
// code above 3 selects the man's wording. A negative taker means nobody took the cards, and no
// note appears.
void DokoTableView::ShowPovertyTakerNote(std::int16_t taker, std::int16_t returned) {
  DokoTableController* table = Doko();
  if (table == nullptr || taker < 0) return;
  std::string name;
  controller->GetSeatNameText(name, taker);
  const bool man = session != nullptr && taker >= 0 && taker < 4 && session->personCodes[taker] > 3;
  if (taker == 0) {
    // The person at the table took the cards.
    if (returned > 0)
      ShowNoteAlert(kDokoTextList, kYouTookReturned, NumberToText(returned));
    else
      ShowNoteAlert(kDokoTextList, kYouTook);
  } else if (returned > 0) {
    ShowNoteAlert2(kDokoTextList, man ? kTakerReturnedMan : kTakerReturnedWoman, name, NumberToText(returned));
  } else {
    ShowNoteAlert(kDokoTextList, man ? kTakerMan : kTakerWoman, name);
  }
  Toolbox().SetDrawingPort(window);
}

// Turns the picked places into card codes and hands them back for seat 0. Places below
// kFourHandPlaces index the hand and those from there on the received cards, so the place equal to
// kFourHandPlaces is received card 0. Unused entries of the four stay 0.
void DokoTableView::ExchangeDone() {
  DokoTableController* table = Doko();
  if (table == nullptr) return;
  const SeatCards hand = OwnCards();
  std::uint8_t cards[4] = {};
  int n = 0;
  for (std::int16_t pick : exchangeSelection) {
    if (pick < 0 || n >= 4) continue;
    cards[n++] = static_cast<std::uint8_t>(pick < kFourHandPlaces ? hand[static_cast<std::size_t>(pick)]
                                                                  : ReceivedCard(pick - kFourHandPlaces));
  }
  table->ReturnPovertyCards(0, cards);
  StartCardPlay();
}

// Advances the questions by one step and opens the state that follows. The phase is read only
// after ReservationStep, so the switch acts on the phase that step leaves behind.
void DokoTableView::ContinueQuestions() {
  DokoTableController* table = Doko();
  if (table == nullptr) return;
  const std::int16_t r = table->ReservationStep(0);
  switch (table->phase) {
    case kPhaseThrownIn: {
      std::int16_t reserved = 0;
      // More than one answer with the value 1 means several seats had a reservation and still no
      // solo came about, which the first note tells. With a single one only the throw-in itself is
      // reported.
      for (std::int16_t answer : table->answers) reserved = static_cast<std::int16_t>(reserved + (answer == 1 ? 1 : 0));
      if (reserved > 1) ShowNoteAlert(kDokoTextList, kNobodySoloNote);
      if (session != nullptr && session->animationsOn != 0) {
        std::string name;
        controller->GetSeatNameText(name, table->throwInSeat);
        if (table->throwInSeat == 0)
          ShowNoteAlert(kDokoTextList, kYouThrowInNote);
        else
          ShowNoteAlert(kDokoTextList, kThrowInNote, name);
      }
      // The kind has to be settled before the change of state, because SetTableState looks for the
      // thrown-in kind to leave out the result signal.
      table->SettleGameKind();
      SetTableState(kStateGameEnd, 0);
      return;
    }
    case kPhasePoverty:
      // Within the poverty the step's result decides: 0 asks the question, 1 lets the person
      // choose the cards to return, 2 carries out the exchange without the person choosing, and 3
      // means nobody took the cards.
      switch (r) {
        case 0: SetTableState(kStateAfterBidding, 0); return;
        case 1: SetTableState(kStatePushingCards, 0); return;
        case 2: {
          std::int16_t returned = 0, taker = -1;
          table->ExchangePovertyCards(returned, taker);
          // This path shows the note only if trumps went back, while ChooseSolo shows it in either
          // case.
          if (returned > 0) ShowPovertyTakerNote(taker, returned);
          StartCardPlay();
          return;
        }
        case 3:
          // When nobody takes the poverty, the rules decide whether the cards are played all the
          // same or the game ends here.
          if (table->rules != nullptr && table->rules->nobodyTakesPlayOn == 1) {
            StartCardPlay();
          } else {
            SetTableState(kStateGameEnd, 0);
          }
          return;
        default: return;
      }
    case kPhaseSettled:
      StartCardPlay();
      return;
    default:
      // Any other phase is a further question; kStateAfterBidding picks its controls from the
      // phase.
      SetTableState(kStateAfterBidding, 0);
      return;
  }
}

// ---- The solo choice.

void DokoTableView::FillSoloList(bool withMarriage) {
  // Gathers what decides the permitted entries and fills the list from it. With no controller the
  // facts keep their defaults apart from the deck.
  DokoTableController* table = Doko();
  PanelControls& controls = Controls();
  SoloListFacts f;
  f.germanDeck = GermanDeck();
  if (table != nullptr) {
    f.withMarriage = withMarriage && table->HoldsBothClubQueens(0);
    f.soloKinds = table->rules != nullptr ? table->rules->soloKinds : 0;
    f.forcedSolo = table->compulsorySoloGame != 0;
    f.throwInHand = table->engine != nullptr && table->engine->IsRedealHand(0);
    f.povertyAllowed = table->HasTrumpPoverty(0);
  }
  // The combo box and soloListCodes are cleared and filled side by side, as entry n of the box is
  // looked up as code n - 1. An entry added to only one of them would make the person choose a
  // different game from the one shown.
  controls.ClearCombo(window, kDokoSoloList);
  soloListCodes.clear();
  for (const SoloListEntry& entry : SoloListEntries(f)) {
    controls.AddComboText(window, kDokoSoloList, LoadListString(kSoloTextList, entry.textIndex));
    soloListCodes.push_back(entry.code);
  }
}

void DokoTableView::ShowSoloChoice(bool withMarriage) {
  // The list is filled before entry 1 is selected, and UpdateSuitBoxes needs the codes that
  // FillSoloList stores.
  FillSoloList(withMarriage);
  HidePanelControls(0);
  PanelControls& controls = Controls();
  for (int id : {kDokoSoloList, kDokoDone, 105, 106, 107, 108}) controls.Show(window, id, true);
  controls.Enable(window, kDokoSoloList, true);
  controls.Enable(window, kDokoDone, true);
  for (int id = 105; id <= 108; ++id) controls.Check(window, id, false);
  controls.SetComboValue(window, kDokoSoloList, 1);
  UpdateSuitBoxes(1);
  InvalidatePlayArea(false);
}

void DokoTableView::UpdateSuitBoxes(std::int32_t listIndex) {
  // The list counts from 1 and the codes from 0, so entry 3 reads code 2. A value below 1 is
  // treated as the first entry, and one past the end gives kSoloNone.
  const std::size_t i = listIndex >= 1 ? static_cast<std::size_t>(listIndex - 1) : 0;
  const std::int16_t code = i < soloListCodes.size() ? soloListCodes[i] : kSoloNone;
  EnableSuitBoxes(SoloCodeNeedsSuit(code));
}

bool DokoTableView::ReadSoloChoice(GameKindRecord& kind) {
  PanelControls& controls = Controls();
  const std::int32_t value = controls.ComboValue(window, kDokoSoloList);
  const std::size_t i = value >= 1 ? static_cast<std::size_t>(value - 1) : 0;
  const std::int16_t code = i < soloListCodes.size() ? soloListCodes[i] : kSoloNone;
  SoloChoice choice;
  // A choice that cannot be read, with the code and the checked suit taken together, only beeps.
  // The record is left untouched, and ChooseSolo stops with the controls still open.
  if (!ReadSoloChoiceOf(code, CheckedSuitBox(), choice)) {
    PlayBeep();
    return false;
  }
  kind.trumpSuit = choice.suit;
  kind.flags = choice.kind;
  return true;
}

void DokoTableView::ChooseSolo() {
  DokoTableController* table = Doko();
  if (table == nullptr || RefuseWhileWaiting()) return;
  GameKindRecord kind;
  if (!ReadSoloChoice(kind)) return;
  table->SetHumanKind(kind.trumpSuit, kind.flags);
  FourPlayerEngine* engine = table->engine;
  // Thrown-in cards are not played: the seat and phase are recorded, the kind is settled and the
  // game goes directly to its end.
  if (kind.flags == kThrownIn) {
    if (engine != nullptr) engine->image.gameKind = kind;
    table->phase = kPhaseThrownIn;
    table->throwInSeat = 0;
    table->SettleGameKind();
    SetTableState(kStateGameEnd, 0);
    return;
  }
  if (kind.flags == kPoverty) {
    // The poverty seat and its trump count are recorded before a taker is looked for, so the
    // search works on this hand.
    table->povertySeat = 0;
    table->povertyTrumps = HumanTrumpCount();
    std::int16_t taker = -1;
    table->FindPovertyTaker(taker);
    if (taker < 0) {
      ShowNoteAlert(kDokoTextList, kNobodyTookNote);
      Toolbox().SetDrawingPort(window);
      // Without a taker the game ends as a poverty unless the rules say to play on; in that case
      // the code carries on to StartCardPlay below.
      if (table->rules == nullptr || table->rules->nobodyTakesPlayOn != 1) {
        table->phase = kPhasePoverty;
        if (engine != nullptr) engine->image.gameKind = {0, kPoverty};
        SetTableState(kStateGameEnd, 0);
        return;
      }
      table->phase = kPhasePoverty;
    } else {
      // With a taker the game becomes a normal one before the cards change hands, and the note
      // then tells who took them and how many trumps came back.
      if (engine != nullptr) engine->image.gameKind = {0, kKindNormal};
      std::int16_t returned = 0, exchangeTaker = -1;
      table->ExchangePovertyCards(returned, exchangeTaker);
      ShowPovertyTakerNote(exchangeTaker, returned);
      table->phase = kPhasePoverty;
    }
  }
  // Reached by a chosen solo, by a poverty that found a taker and by one that is played without a
  // taker.
  StartCardPlay();
}

// ---- The poverty exchange.

std::int16_t DokoTableView::HitTest(std::int32_t v, std::int32_t h) {
  // The received cards lie over the trick's area, so they are tested before the shared hit test.
  // Right and bottom edges are outside, so a point belongs to one card at most. The result counts
  // on from the hand, with 13 for the first received card.
  if (tableState == kStatePushingCards) {
    for (int i = 0; i < ExchangeCount(); ++i) {
      const RectRecord& r = exchangeRects[static_cast<std::size_t>(i)];
      if (h >= r.left && h < r.right && v >= r.top && v < r.bottom) return static_cast<std::int16_t>(13 + i);
    }
  }
  return FourPlayerTableView::HitTest(v, h);
}

void DokoTableView::PlayCardAt(std::int32_t v, std::int32_t h, std::int16_t position, bool animate) {
  if (tableState != kStatePushingCards) {
    FourPlayerTableView::PlayCardAt(v, h, position, animate);
    return;
  }
  // Clicks are ignored while a pause is running, and a position below 1 names no card.
  if (NestedWaits > 0 || position < 1) return;
  const int count = ExchangeCount();
  const bool received = position > kFourHandPlaces;
  const std::int16_t pick = static_cast<std::int16_t>(position - 1);
  if (received && position - kFourHandPlaces > count) return;
  const SeatCards hand = OwnCards();
  if (!received && (position > cardsPerHand || hand[static_cast<std::size_t>(pick)] == 0)) return;
  PanelControls& controls = Controls();
  PaneToolbox& toolbox = Toolbox();
  // Hand cards are found by their place from 0, received cards by subtracting 13: position 14 is
  // exchangeRects[1]. The 13 must remain kFourHandPlaces + 1, the number HitTest and the journal
  // count from.
  const RectRecord place = received ? exchangeRects[static_cast<std::size_t>(position - 13)] : handRects[static_cast<std::size_t>(pick)];
  // A second click on a picked card takes the pick back. One card is then missing from the
  // required number, so Continue is closed again.
  for (std::int16_t& entry : exchangeSelection) {
    if (entry != pick) continue;
    entry = -1;
    controls.Enable(window, kDokoAnswerContinue, false);
    toolbox.InvalidateRect(&place);
    JournalExchange();
    return;
  }
  int made = 0;
  for (std::int16_t entry : exchangeSelection) made += entry >= 0 ? 1 : 0;
  // With the full number picked, further cards are ignored without a beep; one has to be taken
  // back first.
  if (made >= count) return;
  DokoTableController* table = Doko();
  const bool trump = received || (table != nullptr && table->engine != nullptr &&
                                  table->engine->IsTrump(hand[static_cast<std::size_t>(pick)]));
  const bool withoutNines = table != nullptr && table->engine != nullptr && table->engine->IsWithoutNines();
  // Whether a card may go back depends on the picks so far, the hand size for this deck, the
  // person's trumps and whether this card is a trump. A refused card beeps and leaves the
  // selection unchanged.
  if (!ExchangePickAllowed(made, ExchangeHandSize(withoutNines), HumanTrumpCount(), trump)) {
    PlayBeep();
    return;
  }
  // The pick goes into the first free slot, which need not be the one after the last pick. If
  // places 5 and 7 were picked and 5 was taken back, the next pick fills the first slot again.
  for (std::int16_t& entry : exchangeSelection)
    if (entry < 0) {
      entry = pick;
      break;
    }
  if (made + 1 == count) controls.Enable(window, kDokoAnswerContinue, true);
  toolbox.InvalidateRect(&place);
  JournalExchange();
}

// ---- Panel commands.

void DokoTableView::HandleCommand(std::int16_t id) {
  PanelControls& controls = Controls();
  switch (id) {
    case kDokoContinue:
    case kDokoAnswerContinue: {
      // The automatic Continue is cancelled first, so that it cannot follow a press by hand and
      // skip the next step.
      CancelAutoContinue();
      // In a network game the table does not advance itself: the pressed button is closed and the
      // session is told to go on.
      if (IsNetwork(1)) {
        controls.Enable(window, id, false);
        TheGameSession().ContinueOwnTable(kOwnTableContinue);
        return;
      }
      // During the exchange the same button hands over the picked cards; in other states it
      // advances the questions.
      if (tableState == kStatePushingCards) {
        ExchangeDone();
        return;
      }
      ContinueQuestions();
      return;
    }
    case kDokoHealthy:
      AnswerReservation(false);
      return;
    case kDokoReservation:
      AnswerReservation(true);
      return;
    case kDokoYes:
      AnswerYesNo(true);
      return;
    case kDokoNo:
      AnswerYesNo(false);
      return;
    case kDokoDone:
      ChooseSolo();
      return;
    case kDokoSoloList:
      // A new entry in the solo list may or may not need a suit, so the suit boxes are enabled or
      // disabled to match it.
      UpdateSuitBoxes(controls.ComboValue(window, kDokoSoloList));
      return;
    case 105:
    case 106:
    case 107:
    case 108:
      CheckOnlySuitBox(id);
      return;
    default:
      FourPlayerTableView::HandleCommand(id);
      return;
  }
}

// ---- Keys and mouse buttons.

const char* DokoTableView::GameKeys() const {
  const DokoTableController* table = Doko();
  return table != nullptr && table->rules != nullptr ? table->rules->dokoKeys : nullptr;
}

// Offers the key to the controls of the current state first and passes it to the shared keys if
// none of them uses it. Enter stands in for Continue or Done, where the -1 means that no place in
// the key table is consulted.
void DokoTableView::Key(std::int16_t code) {
  const std::int16_t phase = Phase();
  if (tableState == kStateDeal && phase == kPhaseReservation) {
    if (PressButtonByKey(code, kKeyReservation, kDokoReservation) || PressButtonByKey(code, kKeyHealthy, kDokoHealthy) ||
        PressButtonByKey(code, kKeyContinue, kDokoContinue) || (IsEnter(code) && PressButtonByKey(code, -1, kDokoContinue)))
      return;
  } else if (tableState == kStateAfterBidding && (phase == 2 || phase == 4 || phase == 32)) {
    if (PressButtonByKey(code, kKeyYes, kDokoYes) || PressButtonByKey(code, kKeyNo, kDokoNo) ||
        PressButtonByKey(code, kKeyContinue, kDokoAnswerContinue) ||
        (IsEnter(code) && PressButtonByKey(code, -1, kDokoAnswerContinue)))
      return;
  } else if (tableState == kStateAfterBidding && phase != 8) {
    for (int i = 0; i < 4; ++i)
      if (ToggleBoxByKey(code, kKeyFirstSuit + i, 105 + i)) return;
    if (PressButtonByKey(code, kKeyDone, kDokoDone) || (IsEnter(code) && PressButtonByKey(code, -1, kDokoDone)) ||
        StepComboByKey(code, kKeyNext, kDokoSoloList, true) || StepComboByKey(code, kKeyPrevious, kDokoSoloList, false))
      return;
  } else if (tableState == kStateCardPlay && FunctionKeysHeld[4]) {
    // An announcement is made only if the rules allow Kontra and Re and seat 0 still has one open.
    // The level follows from the person's party and what that team has announced so far; a
    // negative result announces nothing. The key counts as used in either case and does not reach
    // the shared handling.
    DokoTableController* table = Doko();
    std::int16_t level = -1;
    if (table != nullptr && table->rules != nullptr && table->rules->kontraRe != 0 &&
        table->NextPossibleAnnouncement(0, level) && table->engine != nullptr) {
      const int announcement = F5Announcement(HumanIsRe(), table->engine->TeamAnnouncementLevel(HumanIsRe()));
      if (announcement >= 0) AnnounceFromMenu(static_cast<std::int16_t>(announcement));
    }
    return;
  } else if (tableState == kStatePushingCards) {
    if (PressButtonByKey(code, kKeyContinue, kDokoAnswerContinue) ||
        (IsEnter(code) && PressButtonByKey(code, -1, kDokoAnswerContinue)))
      return;
  }
  FourPlayerTableView::Key(code);
}

void DokoTableView::RightClick(const PointRecord& point) {
  PanelControls& controls = Controls();
  const std::int16_t phase = Phase();
  // The right button presses whichever button leads on and is usable, one per click. At the
  // reservation that is Reservation while it is open and Continue afterwards.
  switch (tableState) {
    case kStateDeal:
      if (phase != kPhaseReservation) return;
      if (controls.IsUsable(window, kDokoReservation)) {
        Command(kDokoReservation);
      } else if (controls.IsUsable(window, kDokoContinue)) {
        Command(kDokoContinue);
      }
      return;
    case kStateAfterBidding:
      if (phase == 8) return;
      if (phase == 2 || phase == 4 || phase == 32) {
        // A yes/no question is not answered by the right button; it only continues once the
        // answers are in. No has the middle button.
        if (controls.IsUsable(window, kDokoAnswerContinue)) Command(kDokoAnswerContinue);
      } else if (controls.IsUsable(window, kDokoDone)) {
        Command(kDokoDone);
      }
      return;
    case kStatePushingCards:
      if (controls.IsUsable(window, kDokoAnswerContinue)) Command(kDokoAnswerContinue);
      return;
    default:
      FourPlayerTableView::RightClick(point);
      return;
  }
}

void DokoTableView::MiddleClick(const PointRecord&) {
  const std::int16_t phase = Phase();
  // Works only at the yes/no phases, and only while No is enabled, so a person who must play a
  // solo cannot decline this way.
  if (tableState == kStateAfterBidding && (phase == 2 || phase == 4 || phase == 32) &&
      Controls().IsUsable(window, kDokoNo))
    Command(kDokoNo);
}
