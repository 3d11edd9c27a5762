// The card play at the Doppelkopf table: the computer seats' cards and announcements at the start of each
// trick and after the human's card, the human's card with the Sau question, the human's announcements by
// menu and F5, claims of the remaining tricks, giving up, and the answers relayed at a network table.
#include <algorithm>

#include "builds/doko_v4_facade.h"
#include "builds/v4/doko_v4_engine.h"
#include "club/game_session_link.h"
#include "engine/four_player_engine.h"
#include "frame/frame_values.h"
#include "frame/services.h"
#include "frame/session_state.h"
#include "frame/settings_records.h"
#include "frame/strings.h"
#include "frame/ticks.h"
#include "games/doko/doko_table_controller.h"
#include "tables/beginner_hints.h"
#include "tables/doko/doko_table_view.h"
#include "tables/panel_controls.h"
#include "tables/table_frame_link.h"
#include "tables/text_lists.h"
#include "world/pub_world.h"

namespace {

constexpr int kRefusedCardAlert = 31;   // "Diese Karte kann nicht ausgespielt werden. Sie müssen bedienen!"
constexpr int kWrongCardNote = 75;      // "Weil Sie nicht bedient haben, ..."
constexpr int kWrongTimeAlert = 159;    // "Ihre Ansage haben Sie zum falschen Zeitpunkt getan. ..."
constexpr int kRefusedAnnouncement = 60;  // "Tut mir leid. Dies können Sie nicht ansagen!"
constexpr int kSauQuestion = 134;
constexpr int kSupersauQuestion = 135;
constexpr int kSauEvent = 1650;
constexpr int kSupersauEvent = 1651;
// The next two are situation numbers of the beginner hints: 4 when the human is to play, 0 when a
// seat has just announced.
constexpr int kHintTrick = 4;
constexpr int kHintAfterCard = 0;
constexpr std::int16_t kKaroAs = 8;
constexpr std::int32_t kDeferredWait = 50;
constexpr std::int32_t kSecondAnnouncementWait = 30;

}  // namespace

// ---- Announcements shown.

void DokoTableView::ShowNewAnnouncements(std::int16_t& noted) {
  DokoTableController* table = Doko();
  if (table == nullptr || table->engine == nullptr) return;
  const AnnouncementList& list = table->engine->image.announcements;
  // `noted` is the caller's count of announcements already shown. With noted 2 and a list of 4,
  // two are signalled, but only the labels of the newest entry's seat are drawn.
  if (list.count == noted) return;
  OnOwnPort([&](PaneToolbox&) {
    RedrawGameKindLine();
    SignalNewAnnouncements(static_cast<std::int16_t>(list.count - noted));
    if (list.count > 0) DrawAnnouncementLabels(list.entries[list.count - 1].seat, -1, 1);
  });
  // Moving the caller's count along makes another call without new entries do nothing;
  // RunComputerSeats relies on this when it calls several times in one step.
  noted = list.count;
}

// Lets the computer seats act step by step until PlayComputerStep reports the end, showing each
// step's announcements, Sau changes and card before the next one. False means that HandleClaim
// took over after a claim, and the callers then skip the rest of the human's turn; a missing
// engine counts as true.
bool DokoTableView::RunComputerSeats(bool afterHuman) {
  DokoTableController* table = Doko();
  if (table == nullptr || table->engine == nullptr) return true;
  FourPlayerEngine& engine = *table->engine;
  std::int16_t noted = engine.image.announcements.count;
  // The unit of most pauses below; without rules it is 0.
  const std::int32_t p = table->rules != nullptr ? table->rules->conventionWait : 0;
  // The bound ends the loop even if no step ever reports the end.
  for (int guard = 0; guard < 16; ++guard) {
    std::int16_t seat = -1, claimSeat = -1;
    bool announced = false;
    if (PlayComputerStep(afterHuman, seat, announced, claimSeat)) break;
    AnnouncementList& list = engine.image.announcements;
    if (list.count != noted) {
      if (table->announcementPause != 0) {
        // The announcement waits for its answer: it is shown when the seat plays on.
        deferredCount = list.count;
        // Only the count is set back; the entry stays in the array behind it. With noted 2 and a
        // list of 3, deferredCount becomes 3 and the count 2, so the announcement is out of the
        // list until the count is raised again below.
        list.count = noted;
      } else {
        const std::int16_t last = list.count > 0 ? list.entries[list.count - 1].seat : -1;
        const AnnouncementState& style = engine.image.announcementState;
        // The seat right after the leader, wrapping at four: for leader 3 it is (3 + 1) & 3 = 0.
        const bool second = ((engine.image.trickLeader + 1) & 3) == last;
        const bool considered =
            (style.reConvention == 8 && second) ||
            (!afterHuman && last == style.kontraSignalSeat && (style.kontraConvention == 12 || style.kontraConvention == 3));
        // A pause before the announcement appears, only in the convention cases tested above. With
        // p = 10 it is 60 at the trick start and 40 after the human's card.
        if (announced && considered) Wait(p * (afterHuman ? 4 : 6));
        bool heldBack = false;
        // Two entries of the same party in a row are shown one after the other: the newer is
        // hidden by shortening the count, and shown after the wait. With noted 1 and a list of 3,
        // the first call shows one entry and the second call the other.
        if (announced && table->LastTwoEntriesSameParty()) {
          --list.count;
          heldBack = true;
        }
        ShowNewAnnouncements(noted);
        if (announced) {
          Wait(afterHuman ? p * 6 : kSecondAnnouncementWait);
          if (heldBack) {
            ++list.count;
            ShowNewAnnouncements(noted);
          }
          // The other computer seats may react to what was just shown; as `noted` is up to date,
          // the next call shows only their reactions.
          bool polled = false;
          table->PollComputerAnnouncements(polled, -1);
          ShowNewAnnouncements(noted);
          Wait(p * 2);
        }
      }
    } else if (announced) {
      Wait(p * 8);
    }
    // The noted seats are the last ones signalled. Comparing and then updating them signals each
    // change once, even though the loop comes by here after each step.
    if (table->sauSeat != notedSauSeat || table->supersauSeat != notedSupersauSeat) {
      if (table->sauSeat != notedSauSeat) SignalGameEvent(kSauEvent, table->sauSeat);
      if (table->supersauSeat != notedSupersauSeat) SignalGameEvent(kSupersauEvent, table->supersauSeat);
      notedSauSeat = table->sauSeat;
      notedSupersauSeat = table->supersauSeat;
      OnOwnPort([this](PaneToolbox&) {
        DrawOwnHand(OwnCards());
        RedrawGameKindLine();
      });
    }
    if (seat >= 0) ShowPlayedCard(seat, engine.image.play.trickCards[seat], true, true);
    // Runs after the card is shown, so the card appears before the held-back announcement.
    // deferredCount is a member and outlasts this call, so a later run can still release it.
    if (deferredCount > 0 && table->announcementPause == 0) {
      Wait(kDeferredWait);
      // The maximum keeps entries that were added while the announcement was held back and never
      // shortens the list.
      list.count = std::max(list.count, deferredCount);
      deferredCount = -1;
      ShowNewAnnouncements(noted);
    }
    if (seat >= 0 && table->AnnouncedThisTrick(seat)) OnOwnPort([&](PaneToolbox&) { DrawAnnouncementLabels(seat, -1, 1); });
    // Checked last, so that the step's card and announcements are already on the table when the
    // claim is handled.
    if (claimSeat != -1 && table->claimFlag == 0 && HandleClaim(claimSeat)) return false;
  }
  return true;
}

// With the Sau rule a claim is noted without asking anybody.
bool DokoTableView::ClaimTakenWithoutQuestion() const {
  const DokoTableController* table = Doko();
  // Without a table or rules the answer is false, so the claim is not taken silently.
  return table != nullptr && table->rules != nullptr && table->rules->withSau != 0;
}

// ---- The trick start.

void DokoTableView::ResetTrickDisplay() {
  DokoTableController* table = Doko();
  // Taken before the computer seats act, so that RunComputerSeats signals only a Sau or Supersau
  // that changes during its run.
  notedSauSeat = table != nullptr ? table->sauSeat : -1;
  notedSupersauSeat = table != nullptr ? table->supersauSeat : -1;
  FourPlayerTableView::ResetTrickDisplay();
  if (table == nullptr || table->engine == nullptr) return;
  // After a handled claim nothing for the human's turn is prepared: no hint, no clock, no journal
  // entry.
  if (!RunComputerSeats(false)) return;
  // The run may have left card play, in which case there is no human turn to begin either.
  if (tableState != kStateCardPlay) return;
  FourPlayerEngine& engine = *table->engine;
  engine.BeginSeatTurn(0);
  // The human leads and may still announce: the V4 build prepares seat 0 as well, and the computer seats
  // may announce before the human's card.
  std::int16_t level = -1;
  if (engine.image.trickLeader == 0 && engine.NextPossibleAnnouncement(0, level) && table->computerFlags[0] == 0) {
    if (table->Alternative() != nullptr) table->Alternative()->PrepareSeat(0);
    // Counted before the poll, so that ShowNewAnnouncements presents only what the poll adds.
    std::int16_t noted = engine.image.announcements.count;
    bool changed = false;
    table->PollComputerAnnouncements(changed, 0);
    ShowNewAnnouncements(noted);
  }
  ShowBeginnerHint(kHintTrick, -1, controller, this, engine.image.announcements.count > 0);
  // PlayCard measures the human's thinking time from here, so it is set after the computer seats
  // and their pauses.
  turnStartTick = static_cast<std::int32_t>(GetTicks());
  ResetIdleClocks();
  JournalHand();
}

// ---- The human's card.

bool DokoTableView::PlayCard(std::int16_t card, bool& placed, bool secondCopy) {
  DokoTableController* table = Doko();
  // Starts as true and is cleared only where the card is refused, so the caller must look at it
  // together with the return value.
  placed = true;
  GameChanged = true;
  if (table == nullptr || table->engine == nullptr) return false;
  FourPlayerEngine& engine = *table->engine;
  // Asked before the card goes to the table, and only while no seat has the Sau and the engine
  // allows it. Declining leaves the Sau open but still plays the card.
  if (card == kKaroAs && table->sauSeat < 0 && engine.CanAnnounceSau(0)) {
    if (AskOkCancel(kDokoTextList, kSauQuestion)) {
      table->SetSauSeat(0);
      InvalidateStatusRect();
    }
    Toolbox().SetDrawingPort(window);
  }
  if (table->rules != nullptr && table->rules->withSuperSau != 0 && card == engine.SupersauCard() &&
      table->supersauSeat < 0 && engine.CanAnnounceSupersau(0)) {
    if (AskOkCancel(kDokoTextList, kSupersauQuestion)) {
      table->SetSupersauSeat(0);
      InvalidateStatusRect();
    }
    Toolbox().SetDrawingPort(window);
  }
  // Must be read before HumanCard, since the card itself can settle the kind; the area below is
  // redrawn only if the kind was open here and the flag is clear afterwards.
  const bool kindOpen = table->kindSettled == 0 || (engine.image.gameKind.flags & 0x2000) != 0;
  if (table->HumanCard(card, 0, secondCopy) == 1) {
    // Converts ticks to milliseconds at 16.66 each: 60 ticks give 999 after truncation.
    const auto ms = static_cast<std::int32_t>((static_cast<std::int32_t>(GetTicks()) - turnStartTick) * 16.66);
    table->AfterCard(0, ms);
    if (kindOpen && (engine.image.gameKind.flags & 0x2000) == 0) InvalidateBelowPlayArea();
    if (session != nullptr && session->fullSizeOwnCards != 0) OnOwnPort([this](PaneToolbox&) { DrawOwnHand(OwnCards()); });
    ShowPlayedCard(0, card, true, true);
    // A Sau or Supersau the human just confirmed is marked as noted here; otherwise the following
    // run would signal it as a change made by a computer step.
    notedSauSeat = table->sauSeat;
    notedSupersauSeat = table->supersauSeat;
    const std::int16_t before = engine.image.announcements.count;
    // The card has been played even if a claim then took over, so the result is still true; only
    // the hint and FinishHumanTurn are left out.
    if (!RunComputerSeats(true)) return true;
    if (engine.image.announcements.count != before) ShowBeginnerHint(kHintAfterCard, -1, controller, this, true);
    FinishHumanTurn(card);
    return true;
  }
  // The table did not take the card. Either the game ends by the wrong card or an alert refuses
  // it; both ways clear `placed` and return false.
  if (WrongCardLoses(table->rules != nullptr && table->rules->discardedLost != 0)) {
    EndGameByWrongCard(kWrongCardNote);
    placed = false;
    return false;
  }
  ShowStopAlert(kTableList, kRefusedCardAlert);
  Toolbox().SetDrawingPort(window);
  placed = false;
  return false;
}

// ---- Announcements by the human.

void DokoTableView::AnnounceFromMenu(std::int16_t kind) {
  DokoTableController* table = Doko();
  if (table == nullptr || table->engine == nullptr || tableState != kStateCardPlay) return;
  FourPlayerEngine& engine = *table->engine;
  // In story mode with this surcharge bit set, a badly timed announcement costs the game: after
  // the alert the human gives up. The test precedes HumanAnnounces, so nothing has been announced
  // by then.
  if (StoryMode && session != nullptr && (session->surchargeBits & 2) != 0) {
    std::int16_t level = -1;
    bool possible = false;
    if (kind == kAnnouncementSau) {
      possible = engine.CanAnnounceSau(0);
    } else if (kind == kAnnouncementSupersau) {
      possible = engine.CanAnnounceSupersau(0);
    } else {
      possible = table->NextPossibleAnnouncement(0, level);
    }
    if (!possible) {
      ShowStopAlert(kWorldList, kWrongTimeAlert);
      GiveUp(0, false, 1);
      return;
    }
  }
  if (!table->HumanAnnounces(kind)) {
    ShowStopAlert(kDokoTextList, kRefusedAnnouncement);
    return;
  }
  // Sau and Supersau are tied to a card, so the announcement plays that card at once through
  // PlayCard.
  if (kind == kAnnouncementSau || kind == kAnnouncementSupersau) {
    const std::int16_t special = kind == kAnnouncementSau ? kKaroAs : engine.SupersauCard();
    const SeatCards cards = OwnCards();
    for (int p = 0; p < cardsPerHand; ++p) {
      if (cards[static_cast<std::size_t>(p)] != special) continue;
      // The card's place in the hand is blanked first, so the card does not show in the hand and
      // on the table together.
      OnOwnPort([&](PaneToolbox& t) { t.FillRectWhite(handVisibleRects[static_cast<std::size_t>(p)]); });
      bool placed = false;
      PlayCard(special, placed, false);
      // Doppelkopf has each card twice; without leaving the loop a second copy in the hand would
      // be played as well.
      break;
    }
    InvalidateWindow();
    return;
  }
  // One less than the count, so the human's own announcement still counts as unshown. If the list
  // now holds 3 and a computer seat answers, noted 2 against 4 signals both.
  std::int16_t noted = static_cast<std::int16_t>(engine.image.announcements.count - 1);
  bool changed = false;
  table->PollComputerAnnouncements(changed, -1);
  ShowNewAnnouncements(noted);
  InvalidateStatusRect();
  FrameLink().RedrawGameWindows(false, false);
}

// ---- The hooks of card play.

bool DokoTableView::CheckAutoPlay() {
  DokoTableController* table = Doko();
  if (table == nullptr || table->engine == nullptr) return false;
  bool changed = false;
  // Reports through `changed` whether the timed check altered anything; only then is the newest
  // announcement shown, and the caller gets the same answer.
  table->RunTimedCheckForHumanTurn(changed);
  if (changed) ShowLastAnnouncement();
  return changed;
}

void DokoTableView::ShowLastAnnouncement() {
  DokoTableController* table = Doko();
  if (table == nullptr || table->engine == nullptr) return;
  const AnnouncementList& list = table->engine->image.announcements;
  OnOwnPort([&](PaneToolbox&) {
    RedrawGameKindLine();
    // Signals exactly one announcement without comparing counts, so it suits callers that know
    // something was just added.
    SignalNewAnnouncements(1);
    if (list.count > 0) DrawAnnouncementLabels(list.entries[list.count - 1].seat, -1, 1);
  });
}

void DokoTableView::PreviewSoloSort(std::int16_t command) {
  DokoTableController* table = Doko();
  if (table == nullptr || table->engine == nullptr) return;
  const SoloChoice preview = SortPreviewKind(command);
  if (preview.kind == 0) return;
  FourPlayerEngine& engine = *table->engine;
  // The preview kind is set only while HandToEngine sorts seat 0's hand and is put back right
  // after; otherwise the game would go on under the previewed solo. The repaint then shows the new
  // order.
  const GameKindRecord kept = engine.image.gameKind;
  engine.image.gameKind = {preview.suit, preview.kind};
  table->HandToEngine(0);
  engine.image.gameKind = kept;
  InvalidateWindow();
}

// ---- Relays of a network table.

void DokoTableView::RelayAnswer(std::int16_t seat, std::int16_t answer, std::int16_t phase) {
  DokoTableController* table = Doko();
  if (table == nullptr) return;
  // An answer for a question the table is not asking now would change the questions out of turn: it is
  // refused and nothing is recorded.
  if (!RelayedAnswerAccepted(phase, table->phase)) {
    TableFrameLink& frame = FrameLink();
    if (frame.JournalKept())
      frame.Journal("doko relayed answer refused seat " + std::to_string(seat) + " phase " + std::to_string(phase) +
                    " table phase " + std::to_string(table->phase));
    return;
  }
  PanelControls& controls = Controls();
  // Keeps the seat number and drops the marker bit: 0x8002 becomes seat 2.
  const std::int16_t s = static_cast<std::int16_t>(seat & 3);
  if (phase == kPhaseReservation) {
    // With the marker bit, 'A' only enables the continue button and stores no answer. This has to
    // come before the comparison below, where 'A' (65) would count as a reservation.
    if ((seat & 0x8000) != 0 && answer == 'A') {
      controls.Enable(window, kDokoContinue, true);
      return;
    }
    table->SetAnswer(s, answer > 1 ? kAnswerReservation : kAnswerNone);
    OnOwnPort([&](PaneToolbox&) { DrawSeatAnswer(s); });
    return;
  }
  if (phase == kPhaseCompulsorySolo || phase == kPhaseVoluntarySolo) {
    if (answer == 'A') {
      controls.Enable(window, phase == kPhaseCompulsorySolo ? kDokoAnswerContinue : kDokoContinue, true);
      return;
    }
    // Here only 2 means yes and anything else no, unlike the reservation, where each value above 1
    // counts.
    table->SetAnswer(s, answer == 2 ? kAnswerYes : kAnswerNo);
    OnOwnPort([&](PaneToolbox&) { DrawSeatAnswer(s); });
  }
}

// ---- The reservation round of a hosted table of four.

void DokoTableView::ShowSeatDecision(std::int16_t seat, std::int16_t code, std::int16_t state) {
  DokoTableController* table = Doko();
  if (table == nullptr) return;
  // A decision of another round than the table's own would answer a question out of turn: reported, and
  // nothing changes.
  if (state != table->phase) {
    Services().ReportFault(" backQuest : " + std::to_string(state));
    return;
  }
  PanelControls& controls = Controls();
  // Seat -1 addresses the whole table rather than one seat: it enables the button to go on, and no
  // answer is changed.
  if (seat == -1) {
    if (code != kSeatDecisionAllAnswered) return;
    // The yes/no questions show their own "Weiter"; the reservation's stays hidden there.
    const bool yesNo = state == kPhaseCompulsorySolo || state == kPhaseVoluntarySolo || state == kPhasePoverty;
    controls.Enable(window, yesNo ? kDokoAnswerContinue : kDokoContinue, true);
    JournalAsk("continue");
    return;
  }
  // The seat indexes the engines' seat arrays below, so anything outside 0..3 stops here.
  if (seat < 0 || seat > 3 || code == kSeatDecisionNone) return;
  int event = 0;
  switch (state) {
    case kPhaseReservation: {
      // The seat's answer word (a kind's bits; the session hands it over as 16 bits) into both engines, so
      // that the table shows and later reads the host's answer rather than its own evaluation.
      const std::int32_t word = static_cast<std::uint16_t>(code);
      FourPlayerEngine* alternative = table->Alternative() != nullptr ? table->Alternative()->Engine() : nullptr;
      for (FourPlayerEngine* e : {table->engine, alternative}) {
        if (e == nullptr) continue;
        // Read, changed and written back whole, so that the other fields of the seat's kind
        // survive.
        GameKindRecord kind = e->image.seats[seat].Kind();
        kind.flags = word;
        e->image.seats[seat].SetKind(kind);
        e->image.seats[seat].row[kRowReservation] = 1;
      }
      table->SetAnswer(seat, word > 1 ? kAnswerReservation : kAnswerNone);
      // Follows SetAnswer, so the alternative engine takes over the answers as the table's engine
      // holds them by then.
      if (alternative != nullptr && table->engine != nullptr) {
        alternative->image.reservationAnswers[seat] = table->engine->image.reservationAnswers[seat];
        alternative->image.seatDeclarations[seat] = table->engine->image.seatDeclarations[seat];
      }
      OnOwnPort([&](PaneToolbox&) { DrawSeatAnswer(seat); });
      SignalReservationAnswer(seat);
      return;
    }
    case kPhaseCompulsorySolo:
    case kPhaseVoluntarySolo:
      // Another code changes no answer, but the seat is still drawn and signalled.
      if (code == kSeatDecisionYes || code == kSeatDecisionNo)
        table->SetAnswer(seat, code == kSeatDecisionYes ? kAnswerYes : kAnswerNo);
      OnOwnPort([&](PaneToolbox&) { DrawSeatAnswer(seat); });
      if (state == kPhaseCompulsorySolo)
        SignalCompulsorySoloAnswer(seat);
      else
        SignalVoluntarySoloAnswer(seat);
      return;
    case kPhasePoverty:
      // Yes makes the seat the taker, no stores a refusal, and the poor seat's code only raises
      // its event. For other codes `event` stays 0 and the seat is merely redrawn.
      if (code == kSeatDecisionYes) {
        table->SetPovertyTaker(seat);
        event = kEventTakes;
      } else if (code == kSeatDecisionNo) {
        table->SetAnswer(seat, kAnswerNo);
        event = kEventDeclines;
      } else if (code == kSeatDecisionPoorSeat) {
        event = kEventPovertyDeclared;
      }
      OnOwnPort([&](PaneToolbox&) { DrawSeatAnswer(seat); });
      if (event != 0) SignalGameEvent(event, seat);
      return;
    default:
      OnOwnPort([&](PaneToolbox&) { DrawSeatAnswer(seat); });
      return;
  }
}
