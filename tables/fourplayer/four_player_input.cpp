// What the four-player table does in answer to the player and the timer: the hit test of the hand,
// clicks and the one-click option, the play of a card, the keyboard walk, the panel's trick and deal
// buttons, the table states, the auto-continue clock, leaving a room, replaying a deal, the claim of the
// remaining tricks and the game menu.
#include <algorithm>

#include "club/four_player_league.h"
#include "club/game_session_link.h"
#include "engine/four_player_engine.h"
#include "frame/controls_input.h"
#include "frame/frame_values.h"
#include "frame/session_state.h"
#include "frame/settings_records.h"
#include "frame/strings.h"
#include "frame/ticks.h"
#include "games/doko/doko_table_controller.h"
#include "games/fourplayer/four_player_score_list.h"
#include "tables/beginner_hints.h"
#include "tables/fourplayer/four_player_table_view.h"
#include "tables/panel_controls.h"
#include "tables/table_frame_link.h"
#include "tables/text_lists.h"
#include "tables/world_panel.h"
#include "world/body_gauge.h"
#include "world/pub_world.h"

namespace {

constexpr int kGiveUpQuestion = 9;       // "Wollen Sie das Spiel wirklich aufgeben ?"
constexpr int kGivesUpNote = 96;         // "Herr/Frau ^1 gibt auf!"
constexpr int kWrongCardLostNote = 136;  // "Herr/Frau ^1 spielte eine falsche Karte! Er hat verloren."
constexpr int kNotYourTurnAlert = 101;  // "Sie sind noch nicht mit dem Ausspielen an der Reihe!"
constexpr int kHostFirstAlert = 159;
constexpr int kReplayQuestion = 33;
constexpr int kWaitNote = 104;       // "Sie sind noch nicht an der Reihe. Bitte warten sie noch!"
constexpr int kTimeLimitNote = 106;  // "Das Zeitlimit ist erreicht!"
constexpr int kPointsTargetNote = 108;
constexpr int kClaimNote = 78;     // "^1: Ich bekomme alle restlichen Karten!"
constexpr int kClaimQuestion = 79; // "... Geben Sie auf?"
constexpr int kNotSureNote = 54;  // "Die Karten sind nicht sicher. Lassen Sie uns weiterspielen!"
constexpr int kDealText = 72;     // "Ich gebe!"
constexpr int kNewSessionEvent = 1500;
constexpr int kDealEvent = 1507;
// These two numbers choose the cemetery dialog: a game left unfinished, or a stake that could not
// be paid.
constexpr int kCemeteryUnfinished = 4;
constexpr int kCemeteryNoMoney = 5;
constexpr std::int32_t kAutoContinueDelay = 20;
constexpr std::int32_t kIdleInterval = 1000;

}  // namespace

// ---- Clicks and cards.

void FourPlayerTableView::Click(std::int32_t v, std::int32_t h, bool isDouble) {
  // Entrance and cemetery have no hand to hit, so the hit test is skipped there and the position
  // is 0.
  const bool scene = tableState == kStateEntrance || tableState == kStateCemetery;
  const std::int16_t p = scene ? std::int16_t{0} : HitTest(v, h);
  // While a character speaks the click is swallowed in all states. Only a click on a card during
  // the card play gets an answer, through RefuseCard.
  if (World().SpokenCommentCount() > 0) {
    if (tableState == kStateCardPlay && IsCardHit(p)) RefuseCard("a character speaks");
    return;
  }
  if (scene) {
    if (owner != nullptr) owner->Click(v, h, isDouble);
    return;
  }
  // Closing the box does not use up the click: a click on a card closes the box and also selects
  // or plays the card.
  if (infoBoxShown != 0) {
    HideInfoBox();
    infoBoxShown = 0;
  }
  if (IsCardHit(p)) {
    if (isDouble || (session != nullptr && session->oneClickPlay != 0)) {
      PlayCardAt(v, h, p, true);
    } else {
      DragCard(v, h, p);
    }
    return;
  }
  // Outside the hand the hit positions are turned into commands: 101 to 104 open a seat's
  // information box, 106 to 109 the last trick. Position 102, for instance, ends as
  // ShowInfoBox(5).
  if (tableState != kStateBeforeDeal) {
    if (p >= 101 && p <= 103) {
      HandleCommand(static_cast<std::int16_t>(kFourInfoBoxCommand + p - 101));
    } else if (p == 104) {
      if (tableState == kStateDeal || tableState == kStateAfterBidding) {
        // The score picture at the bottom right of the play area covers the seat's area then.
        if (scorePicture != nullptr) {
          RectRecord play;
          GetPlayArea(play);
          const RectRecord size = Toolbox().PictureBounds(scorePicture);
          const RectRecord place{play.right - size.right, play.bottom - size.bottom, play.right, play.bottom};
          if (h >= place.left && h < place.right && v >= place.top && v < place.bottom) return;
        }
      }
      HandleCommand(kFourInfoBoxCommand + 3);
    } else if (p >= 106 && p <= 109) {
      HandleCommand(static_cast<std::int16_t>(kFourLastTrickCommand + p - 106));
    }
    return;
  }
  // A league of this game hosted here deals only at the own player's pairing.
  if (HostFlag && TheGameSession().AwaitsOwnPairing(GetGameIndex())) {
    ShowStopAlert(kTableList, kHostFirstAlert);
    return;
  }
  // Before the deal a click anywhere off the cards deals. It goes through Command, which applies
  // the checks and the mapping that HandleCommand does not make.
  Command(kFourDeal);
}

// Selects the card at a position counted from 1, or plays it when animate is true. Mouse and
// keyboard both come here; the two coordinates are not used.
void FourPlayerTableView::PlayCardAt(std::int32_t, std::int32_t, std::int16_t position, bool animate) {
  if (playEnabled == 0 || controller == nullptr || tableState != kStateCardPlay) return;
  // No card while a wait or the modal film loop runs: the person hears that the click was not taken.
  if (NestedWaits > 0 || FilmLoopRunning) {
    RefuseCard(FilmLoopRunning ? "a film runs" : "a wait runs");
    return;
  }
  std::int16_t trick[4] = {}, leader = 0;
  GetTrick(trick, leader);
  // A finished trick still lies on the table. Command(kFourContinue) clears it and may end the
  // game, so the state is tested again and the trick read anew before the card goes on.
  if (trickShown != 0) {
    // The finished trick goes first when the human leads the next one; otherwise nothing happens.
    if (!controller->WillSeatZeroLead()) return;
    Command(kFourContinue);
    if (tableState != kStateCardPlay) return;
    GetTrick(trick, leader);
  }
  if (!HumanMayPlayInto(trick, leader)) {
    // Only an attempt to play brings the alert; merely moving the selection out of turn is ignored
    // without a message.
    if (animate) ShowStopAlert(kTableList, kNotYourTurnAlert);
    return;
  }
  if (position < 1 || position > cardsPerHand) return;
  const SeatCards cards = OwnCards();
  const auto p = static_cast<std::size_t>(position - 1);
  const std::int16_t card = cards[p];
  if (card == 0) return;
  SetSelection(card);
  // The second of two equal cards in a row is the second copy of a Doppelkopf card.
  bool secondCopy = false;
  // With the hand 5, 9, 5 and position 3, the 5 at position 1 makes this true. PlayCard is told
  // so, because the card's value alone does not say which copy was meant.
  for (std::size_t q = 0; q < p; ++q) secondCopy = secondCopy || cards[q] == card;
  PaneToolbox& toolbox = Toolbox();
  if (!animate) {
    // The place is kept next to the card's value, because GetSelectedPosition needs both to tell
    // two equal cards apart.
    selectionRect = handRects[p];
    OnOwnPort([&](PaneToolbox&) { DrawCard(card, handRects[p]); });
    return;
  }
  OnOwnPort([&](PaneToolbox& t) {
    // The card is wiped from the hand before it is played. Large cards overlap, so the right
    // neighbour is drawn again; the test against kFourHandPlaces keeps p + 1 inside the hand.
    t.FillRectWhite(handVisibleRects[p]);
    if (largeCards != 0 && position < kFourHandPlaces && cards[p + 1] != 0) DrawCard(cards[p + 1], handRects[p + 1]);
  });
  bool placed = false;
  const bool played = PlayCard(card, placed, secondCopy);
  if (!played) {
    // The card was refused but its place is already wiped, so that place is marked for repainting
    // and stays selected.
    toolbox.InvalidateRect(&handRects[p]);
    selectionRect = handRects[p];
    return;
  }
  if (placed) {
    // The card is already drawn in the trick, so the pending repaint of the window is dropped. The
    // selection now points at the trick place, which ResetTrickDisplay recognises and clears.
    toolbox.ValidateRect(toolbox.ClientRect(window));
    selectionRect = trickRects[0];
  } else {
    selectionRect = handRects[p];
  }
}

void FourPlayerTableView::DragCard(std::int32_t v, std::int32_t h, std::int16_t position) {
  // The table windows drag with a frame that follows the mouse; the view alone selects the card.
  if (tableState != kStateCardPlay) {
    PlayCardAt(v, h, position, false);
    return;
  }
  PlayCardAt(v, h, position, false);
}

// Gives -1 without a selection and 1 outside the card play. A selected card that no longer lies at
// its place in the hand gives cardsPerHand + 1, which Key does not accept as playable.
std::int16_t FourPlayerTableView::GetSelectedPosition() {
  if (selection <= 0) return -1;
  if (tableState != kStateCardPlay) return 1;
  const SeatCards cards = OwnCards();
  for (int p = 0; p < cardsPerHand; ++p)
    if (cards[static_cast<std::size_t>(p)] == selection && handRects[static_cast<std::size_t>(p)] == selectionRect)
      return static_cast<std::int16_t>(p + 1);
  return static_cast<std::int16_t>(cardsPerHand + 1);
}

// Finds where the selection goes on a step back. The result 0 means no move, as while a finished
// trick is shown; Key then does nothing.
std::int16_t FourPlayerTableView::PreviousPosition(bool vertical) {
  if (tableState != kStateCardPlay) return 1;
  if (trickShown != 0) return 0;
  const SeatCards cards = OwnCards();
  // Indexed from 1 like the hand positions, so entry 0 stays unused and there is room for twelve
  // cards.
  bool held[13] = {};
  for (int p = 1; p <= cardsPerHand; ++p) held[p] = cards[static_cast<std::size_t>(p - 1)] != 0;
  const std::int16_t selected = selection > 0 ? GetSelectedPosition() : -1;
  // A vertical step needs a card to start from, so without a selection it is treated as a
  // horizontal one.
  return PreviousFourHandPosition(selected, selection > 0 && vertical, held, cardsPerHand);
}

std::int16_t FourPlayerTableView::NextPosition(bool vertical) {
  if (tableState != kStateCardPlay) return 1;
  if (trickShown != 0) return 0;
  const SeatCards cards = OwnCards();
  bool held[13] = {};
  for (int p = 1; p <= cardsPerHand; ++p) held[p] = cards[static_cast<std::size_t>(p - 1)] != 0;
  const std::int16_t selected = selection > 0 ? GetSelectedPosition() : -1;
  return NextFourHandPosition(selected, vertical, held, cardsPerHand);
}

void FourPlayerTableView::Key(std::int16_t code) {
  if (tableState == kStateEntrance || tableState == kStateCemetery) {
    if (owner != nullptr) owner->Key(code);
    return;
  }
  PanelControls& controls = Controls();
  if (tableState == kStateBeforeDeal || tableState == kStateGameEnd || tableState == kStateSessionEnd) {
    // The key 'n' works only while the deal button can be used; codes 3 and 13 go to Command
    // without that test.
    if (code == 3 || code == 13 || (code == 'n' && controls.IsUsable(window, kFourDeal))) Command(kFourDeal);
    return;
  }
  if (tableState != kStateCardPlay) return;
  if (code == 3 || code == 13) {
    // The same key first clears a finished trick and only at the next press plays the selected
    // card, so one press never does both here.
    if (trickShown != 0) {
      Command(kFourContinue);
      return;
    }
    const std::int16_t position = GetSelectedPosition();
    if (position > 0 && position <= cardsPerHand) PlayCardAt(0, 0, position, true);
    return;
  }
  // With own cards at full size the codes 30 and 31 are ignored, and only 28 and 29 move the
  // selection.
  const bool full = session != nullptr && session->fullSizeOwnCards != 0;
  std::int16_t position = 0;
  if (code == 28) {
    position = PreviousPosition(false);
  } else if (code == 29) {
    position = NextPosition(false);
  } else if (code == 30 && !full) {
    position = PreviousPosition(true);
  } else if (code == 31 && !full) {
    position = NextPosition(true);
  } else {
    return;
  }
  if (position > 0) PlayCardAt(0, 0, position, false);
}

// A shortcut for the button that comes next: it clears a finished trick or, after the game, deals
// if the deal button is usable.
void FourPlayerTableView::RightClick(const PointRecord&) {
  if (tableState == kStateCardPlay && trickShown != 0) {
    Command(kFourContinue);
  } else if (tableState == kStateGameEnd && Controls().IsUsable(window, kFourDeal)) {
    Command(kFourDeal);
  }
}

// ---- Commands.

std::uint32_t FourPlayerTableView::MapControlId(std::int16_t id) {
  // Only the three buttons shared by the games are known here. Any other id gives
  // kUnmappedControl, which makes Command drop it.
  if (id == kFourGameBegin || id == kFourContinue || id == kFourDeal) return static_cast<std::uint32_t>(id);
  return kUnmappedControl;
}

// The entry for buttons, keys and the automatic clock. Ids below 100 must pass MapControlId,
// larger ones are taken as they are; entrance and cemetery hand the id to the owner instead.
void FourPlayerTableView::Command(std::int16_t controlId) {
  if (World().SpokenCommentCount() > 0) return;
  if (tableState == kStateEntrance || tableState == kStateCemetery) {
    if (owner != nullptr) owner->Command(controlId);
    return;
  }
  std::int16_t id = controlId;
  if (id < 100) {
    const std::uint32_t mapped = MapControlId(id);
    if (mapped == kUnmappedControl) return;
    id = static_cast<std::int16_t>(mapped);
  }
  // The command handlers draw, so the port has to be this window's before they start.
  Toolbox().SetDrawingPort(window);
  HandleCommand(id);
}

// Carries out a command without Command's tests, so it also runs while a character speaks. Ids it
// does not know are ignored.
void FourPlayerTableView::HandleCommand(std::int16_t id) {
  PanelControls& controls = Controls();
  TableFrameLink& frame = FrameLink();
  PaneToolbox& toolbox = Toolbox();
  DokoTableController* table = Table();
  switch (id) {
    case kFourContinue: {
      if (tableState != kStateCardPlay || trickShown == 0) return;
      if (NestedWaits > 0) return;
      // Stops the clock first; otherwise it could send a second continue for the same trick.
      CancelAutoContinue();
      // A local table completes the trick itself. In a network game this step is left out and
      // SendContinue goes out at the end instead.
      if (!IsNetwork()) CollectTrick();
      for (int i = 0; i < markedRectCount && i < kMarkedRectSlots; ++i)
        toolbox.InvalidateRect(&markedRects[static_cast<std::size_t>(i)]);
      markedRectCount = 0;
      // Asked after CollectTrick, since the trick just completed can decide the game.
      if (controller != nullptr && controller->IsGameDecided()) {
        SetTableState(kStateGameEnd, 0);
      } else {
        ResetTrickDisplay();
      }
      frame.RedrawGameWindows(false, false);
      if (IsNetwork()) TheGameSession().SendContinue();
      return;
    }
    case kFourDeal: {
      if (NestedWaits > 0 || table == nullptr) return;
      if (RandomNumber() > 10000 && tableState != kStateBeforeDeal) SignalGameEvent(kDealEvent, -1);
      // After a network game the button only asks for a new deal: it is disabled against a second
      // press, and the local state stays as it is.
      if (IsNetwork() && tableState == kStateGameEnd) {
        controls.Enable(window, kFourDeal, false);
        TheGameSession().SendRedeal();
        frame.RedrawGameWindows(false, false);
        return;
      }
      bool compulsoryPending = false;
      // Time limit, points target and series are each asked before anything is decided, so more
      // than one note can appear for the same press.
      const bool timeUp = table->CheckTimeLimit(compulsoryPending);
      if (timeUp) ShowNoteAlert(kGeneralList, kTimeLimitNote);
      const bool pointsReached = table->IsGameEndByPoints();
      if (pointsReached) ShowNoteAlert(kGeneralList, kPointsTargetNote);
      const bool seriesOver = table->SessionLink().IsSeriesOver(table->scoreList, GetGameIndex());
      // A reached time limit alone does not end the session while compulsoryPending is set: the
      // note appears, but with no other reason to stop the deal goes on.
      if (seriesOver || (timeUp && !compulsoryPending) || pointsReached) {
        // Runs while the table still has its old state, because the hook passes on whether that
        // state is the game's end. The ranking is shown by OnSessionEnd before LeaveRoom may
        // change the state.
        EndOfGameHook();
        controls.Enable(window, kFourDeal, false);
        OnSessionEnd();
        LeaveRoom();
      } else if (HostFlag && TheGameSession().AwaitsOwnPairing(GetGameIndex())) {
        // A league of this game deals only at the own player's pairing, which comes with the game day.
        ShowStopAlert(kTableList, kHostFirstAlert);
      } else {
        controls.Enable(window, kFourDeal, true);
        RectRecord play;
        GetPlayArea(play);
        // Clears the strip between the play area and the window's bottom, so that nothing of the
        // last game's panel stays under the new one.
        OnOwnPort([&](PaneToolbox& t) {
          const RectRecord client = t.ClientRect(window);
          t.FillRectWhite({client.left, play.bottom, client.right, client.bottom});
        });
        SetTableState(kStateDeal, 0);
      }
      frame.RedrawGameWindows(false, false);
      return;
    }
    // The four last-trick commands open the same window; which seat was clicked makes no
    // difference.
    case 120:
    case 121:
    case 122:
    case 123:
      frame.ShowLastTrickWindow();
      return;
    case 124:
    case 125:
    case 126:
    case 127:
      ShowInfoBox(id - kFourInfoBoxCommand + 4);
      JournalState();
      return;
    default:
      return;
  }
}

// Returns the index 0 to 3 of the first checked box, or -1 when no suit is chosen.
int FourPlayerTableView::CheckedSuitBox() {
  PanelControls& controls = Controls();
  const FourPlayerPanelIds ids = PanelIds();
  for (int suit = 0; suit < 4; ++suit)
    if (controls.IsChecked(window, ids.suitBoxes[suit])) return suit;
  return -1;
}

// Takes the control's id, not the suit's index. An id that is none of the four boxes clears them
// all.
void FourPlayerTableView::CheckOnlySuitBox(int checked) {
  PanelControls& controls = Controls();
  const FourPlayerPanelIds ids = PanelIds();
  for (int box : ids.suitBoxes) controls.Check(window, box, box == checked);
}

// When no suit is needed the boxes are disabled and cleared. Otherwise only the box of the present
// trump suit loses its mark; without an engine trump is -1 and matches no box.
void FourPlayerTableView::EnableSuitBoxes(bool needsSuit) {
  PanelControls& controls = Controls();
  const FourPlayerPanelIds ids = PanelIds();
  const DokoTableController* table = Table();
  const int trump = table != nullptr && table->engine != nullptr ? table->engine->image.gameKind.trumpSuit : -1;
  for (int suit = 0; suit < 4; ++suit) {
    controls.Enable(window, ids.suitBoxes[suit], needsSuit);
    if (!needsSuit || suit == trump) controls.Check(window, ids.suitBoxes[suit], false);
  }
}

void FourPlayerTableView::HidePanelControls(std::int16_t) {
  PanelControls& controls = Controls();
  for (int id : {kFourGameBegin, kFourContinue, kFourDeal}) controls.Show(window, id, false);
}

// Clears the trick in the view and in the controller before drawing, so DrawTrick finds the places
// empty. Besides HandleCommand, the start of the card play uses it.
void FourPlayerTableView::ResetTrickDisplay() {
  seatEventShown = {};
  // The human's card went with the trick: it is not drawn again at its place, as a selection left would be.
  if (selectionRect == trickRects[0]) selectionRect = {};
  SetSelection(0);
  Controls().Enable(window, kFourContinue, false);
  trickShown = 0;
  if (controller != nullptr) controller->ClearTrick();
  OnOwnPort([this](PaneToolbox&) {
    DrawOtherHands();
    DrawTrick();
  });
}

void FourPlayerTableView::CollectTrick() {
  DokoTableController* table = Table();
  if (table == nullptr) return;
  bool partiesChanged = false;
  table->CompleteTrick(partiesChanged);
  // The trick is already completed at this point; without a background picture only the drawing is
  // left out.
  if (backgroundPicture == nullptr) return;
  OnOwnPort([&](PaneToolbox& toolbox) {
    const RectRecord scene = toolbox.PictureBounds(backgroundPicture);
    std::int16_t poses[4] = {};
    // The poses are read after CompleteTrick, so the scene is drawn from the state that follows
    // the trick.
    for (std::int16_t s = 0; s < 4; ++s) poses[s] = SeatPose(s);
    DrawScene(scene, 1, tableState, poses);
    if (partiesChanged || (session != nullptr && session->reduceByTaskbar != 0)) {
      DrawStatusPicture();
      DrawAnnouncements(0, 0);
    }
  });
}

// ---- Table states.

void FourPlayerTableView::SetTableState(std::int16_t state, std::int16_t flag) {
  // Works in two halves: the first switch clears up after the old state, the second sets up the
  // new one. A flag other than 0 puts a state on the screen without its opening steps, such as the
  // new session or the deal's films.
  PaneToolbox& toolbox = Toolbox();
  PanelControls& controls = Controls();
  TableFrameLink& frame = FrameLink();
  toolbox.SetDrawingPort(window);
  WorldPanel* side = SidePanel();
  if (flag != 0) {
    if (StoryMode && side != nullptr) {
      side->HideWorldControls();
      if (state != kStateEntrance) SetBodyGauge(side->Gauge());
    }
    handsVisible = 1;
  }
  RectRecord r;
  GetPlayArea(r);
  switch (tableState) {
    case kStateBeforeDeal:
      controls.Enable(window, kFourDeal, true);
      break;
    case kStateDeal:
    case kStateAfterBidding:
      markedRectCount = 0;
      if (state == kStateAfterBidding) RedrawAnswers();
      break;
    // The new state is stored before Paint here, because Paint draws according to tableState and
    // would otherwise show the pushing of cards again.
    case kStatePushingCards:
      toolbox.FillRectWhite(r);
      tableState = static_cast<std::uint8_t>(state);
      Paint(r);
      break;
    case kStateSessionEnd:
      toolbox.FillRectWhite(r);
      [[fallthrough]];
    case kStateGameEnd:
      // In the learning mode the result windows stay open as long as one of the open-card marks is
      // set.
      if (!(session != nullptr && session->sessionMode == kLearningMode &&
            (openCardsMarks[0] != 0 || openCardsMarks[1] != 0 || openCardsMarks[2] != 0)))
        frame.CloseResultWindows();
      break;
    default:
      break;
  }
  tableState = static_cast<std::uint8_t>(state);
  if (StateChangesTheGame(state)) GameChanged = true;
  TableViewBase::SetTableState(state, flag);
  switch (state) {
    case kStateBeforeDeal:
      // Only a real change starts a new session; showing the state again with a flag must not
      // reset the controller.
      if (flag == 0 && controller != nullptr) {
        controller->NewSession();
        SignalGameEvent(kNewSessionEvent, -1);
      }
      HidePanelControls(0);
      if (side != nullptr && session != nullptr && session->playMode == 2) side->HideWorldControls();
      handsVisible = 1;
      break;
    case kStateDeal: {
      SetSelection(0);
      controls.Show(window, kFourDeal, false);
      // A seat's information box from the last game closes with the new deal.
      if (infoBoxShown != 0) {
        HideInfoBox();
        infoBoxShown = 0;
      }
      if (flag != 0) {
        Paint(r);
        break;
      }
      const bool effects = session != nullptr && (session->soundsOn != 0 || session->animationsOn != 0);
      // With sounds or animations the table is first painted without hands and in kStateNothing,
      // so the cards are not visible before the deal's films. The state and the hands are put back
      // straight afterwards.
      if (effects) {
        handsVisible = 0;
        tableState = kStateNothing;
      }
      Paint(r);
      std::int16_t dealer = 0;
      if (controller != nullptr) controller->GetDealer(dealer);
      const bool film = PlayDealFilms(dealer);
      toolbox.SetDrawingPort(window);
      tableState = kStateDeal;
      handsVisible = 1;
      // After a film the table is already on the screen, and only the hand, the answers and the
      // steps of AfterPaint are missing. Without a film everything is painted.
      if (!film) {
        Paint(r);
      } else {
        DrawOwnHand(OwnCards());
        RedrawAnswers();
        AfterPaint();
      }
      if (session != nullptr && session->animationsOn == 0) {
        DrawAreaText(32 + dealer, LoadListString(kNotesList, kDealText), true);
        // With neither animation nor sound, the dealer's text is held for a moment, except for
        // dealer 3. A PauseForItem of 10 makes 10 * 6 + 40 = 100 ticks.
        if (session->soundsOn == 0 && dealer != 3) {
          frame.WaitWithMessages(session->PauseForItem(1503) * 6 + 40);
          toolbox.SetDrawingPort(window);
        }
      }
      break;
    }
    case kStateCardPlay: {
      // This way in paints by itself further down, so a pending repaint is dropped to keep the
      // window from being drawn twice.
      if (flag == 0) toolbox.ValidateRect(toolbox.ClientRect(window));
      HidePanelControls(0);
      playEnabled = 1;
      controls.Show(window, kFourContinue, true);
      const std::int16_t toMove = controller != nullptr ? controller->GetEngineSeat() : 0;
      if (flag != 0) {
        // On a repeated display a finished trick may still lie there, so the continue button
        // follows trickShown instead of starting disabled.
        controls.Enable(window, kFourContinue, trickShown != 0);
        if (positionBadges != nullptr) {
          positionBadges->SetPosition(toMove, false);
          positionBadges->SetMark(0, false);
        }
      } else {
        if (controller != nullptr) controller->ClearTrick();
        if (positionBadges != nullptr) {
          positionBadges->SetPosition(toMove, false);
          if (!IsNetwork(1)) positionBadges->SetMark(0, false);
        }
        const std::int16_t declarer = controller != nullptr ? controller->DeclarerSeat() : -1;
        // Greater than 0 leaves out both a game without a declarer (-1) and one declared by the
        // own seat (0).
        if (declarer > 0 && session != nullptr && session->animationsOn != 0) {
          DrawAnnouncements(0, 0);
          // This also replaces r: the painting after the switch of windows then covers the
          // declarer's seat instead of the play area.
          GetSeatRect(r, declarer);
          DrawTrick();
          SignalGameKind();
        } else if (session != nullptr && session->soundsOn != 0) {
          r = toolbox.ClientRect(window);
          toolbox.ValidateRect(r);
          Paint(r);
          SignalGameKind();
          markedRectCount = 0;
        }
      }
      frame.RedrawGameWindows(false, false);
      // With a flag the painting is left to the window's next repaint. Without one it happens at
      // once, and ResetTrickDisplay then starts the first trick with an empty table.
      if (flag != 0) {
        toolbox.InvalidateRect(&r);
      } else {
        toolbox.ValidateRect(r);
        Paint(r);
        ResetTrickDisplay();
      }
      break;
    }
    case kStatePushingCards:
      toolbox.InvalidateRect(&r);
      break;
    case kStateGameEnd:
    case kStateSessionEnd:
      HidePanelControls(0);
      controls.Show(window, kFourDeal, true);
      // The button may have been disabled by an earlier deal or by waiting for the network, so
      // showing it is not enough.
      controls.Enable(window, kFourDeal, true);
      selectionRect = {};
      break;
    case kStateEntrance:
      HidePanelControls(0);
      if (side != nullptr) side->ShowWorldControls();
      break;
    default:
      break;
  }
  // The steps above can lead on to another state; only the state that was asked for and still
  // holds is written to the journal.
  if (tableState == state) JournalState();
  UpdateMenus();
}

// ---- The timer.

void FourPlayerTableView::Tick(std::uint32_t now, bool flag) {
  // The time is added in all states, entrance and cemetery included; the tests below only concern
  // the drawing.
  if (controller != nullptr) controller->AddElapsedTime(controller->playTime);
  if (tableState == kStateEntrance) {
    // The tick comes more often than the play time changes, so the clock is redrawn only when its
    // value differs from the last one drawn.
    if (WorldPanel* side = SidePanel(); side != nullptr && controller != nullptr && controller->playTime != lastTimeDrawn) {
      lastTimeDrawn = controller->playTime;
      side->DrawPlayTime();
    }
  }
  TickTable(now, flag);
  // The clock after the tick: the state may have left the entrance or the cemetery on the way.
  if (tableState != kStateEntrance && tableState != kStateCemetery && controller != nullptr &&
      controller->playTime != lastTimeDrawn && timeRect.right > 0) {
    lastTimeDrawn = controller->playTime;
    OnOwnPort([this](PaneToolbox&) { DrawElapsedTime(lastTimeDrawn, timeRect); });
  }
}

// The part of the tick that drives the game. Entrance and cemetery pass it to the owner if that is
// a TableViewBase; otherwise it checks the automatic button, the idle prompt and the body gauge in
// this order.
void FourPlayerTableView::TickTable(std::uint32_t now, bool flag) {
  if (tableState == kStateEntrance || tableState == kStateCemetery) {
    if (auto* base = dynamic_cast<TableViewBase*>(owner)) base->Tick(now, flag);
    return;
  }
  TableViewBase::Tick(now, flag);
  PanelControls& controls = Controls();
  const auto tick = static_cast<std::int32_t>(now);
  // autoContinueStart holds the clock's state: negative is off, 0 is armed but not begun, and a
  // positive value is the tick at which it began.
  auto runClock = [&](bool immediately, int button) {
    if (autoContinueStart < 0) return;
    if (autoContinueStart == 0 || NestedWaits > 0) {
      // The first tick after arming only notes the time, so the pause counts from here. A running
      // wait also holds the clock back, unless the call is immediate.
      if (autoContinueStart == 0) autoContinueStart = tick;
      if (!immediately) return;
    }
    // A collectPause of 30 gives 30 * 5 - 20 = 130 ticks before the button is pressed.
    const std::int32_t pause = session != nullptr ? session->collectPause * 5 - kAutoContinueDelay : 0;
    if (immediately || tick - autoContinueStart > pause) {
      // Switched off before the command, which may arm the clock anew for the next step.
      CancelAutoContinue();
      Command(static_cast<std::int16_t>(button));
    }
  };
  DokoTableController* table = Table();
  const bool collectOn = session != nullptr && session->collectPauseOn != 0;
  if (tableState == kStateDeal || tableState == kStateAfterBidding || tableState == kStatePushingCards) {
    std::int16_t dealer = -1;
    if (controller != nullptr) controller->GetDealer(dealer);
    // When the own seat deals, the table goes on without the pause setting: the first tick stamps
    // the armed clock and the next one presses the button at once.
    const bool q = (tableState == kStateDeal || tableState == kStateAfterBidding) && dealer == 0 &&
                   table != nullptr && table->phase != 32;
    if (collectOn || q) {
      // The first of the two buttons that can be used takes the clock; the loop stops there so
      // that one tick never presses both.
      for (int button : {100, 110})
        if (controls.IsUsable(window, button)) {
          runClock(q && autoContinueStart > 0, button);
          break;
        }
    }
    IdlePrompt(tick, kIdleInterval, 3);
  } else if (tableState == kStateCardPlay) {
    if (collectOn && trickShown != 0) runClock(false, kFourContinue);
    // The idle prompt is left out on a tick in which CheckAutoPlay reports that it acted.
    if (!CheckAutoPlay()) IdlePrompt(tick, kIdleInterval, 3);
  }
  // Tested last and not in the cemetery itself. TakeBurial is then not even called, so the change
  // cannot be started a second time from there.
  if (bodyGauge != nullptr && tableState != kStateCemetery && bodyGauge->TakeBurial()) {
    HidePanelControls(0);
    SetTableState(kStateCemetery, 0);
    InvalidateWindow();
  }
}

bool FourPlayerTableView::IsCardLegal(std::int16_t position) {
  DokoTableController* table = Table();
  if (table == nullptr || table->engine == nullptr || position < 1 || position > cardsPerHand) return false;
  const SeatCards cards = OwnCards();
  const std::int16_t card = cards[static_cast<std::size_t>(position - 1)];
  if (card == 0) return false;
  FourPlayerEngine& engine = *table->engine;
  // The legality test marks the seat's place; it is put back as it was.
  const std::int16_t kept = engine.image.play.trickCards[0];
  const std::int16_t moving = engine.image.play.seatToMove;
  // The test is made as if seat 0 were to move, so a card can also be judged out of turn.
  engine.image.play.seatToMove = 0;
  // Only the answer 1 counts as legal; any other result of the engine is treated as a refusal.
  const bool legal = engine.IsLegalCard(0, card) == 1;
  engine.image.play.trickCards[0] = kept;
  engine.image.play.seatToMove = moving;
  return legal;
}

void FourPlayerTableView::ToggleSort(bool) {
  // All four seats are handed over again, not only the visible hand, before the windows are
  // redrawn.
  if (DokoTableController* table = Table())
    for (std::int16_t seat = 0; seat < 4; ++seat) table->HandToEngine(seat);
  InvalidateWindow();
  FrameLink().RedrawGameWindows(false, false);
}

// Messages are handled during the wait and may draw elsewhere, so the drawing port is set again
// afterwards. Zero or negative ticks return at once.
void FourPlayerTableView::Wait(std::int32_t ticks) {
  if (ticks <= 0) return;
  FrameLink().WaitWithMessages(ticks);
  Toolbox().SetDrawingPort(window);
}

// True means that the action was refused because a wait is running; the person has then already
// been told.
bool FourPlayerTableView::RefuseWhileWaiting() {
  if (NestedWaits <= 0) return false;
  ShowNoteAlert(kGeneralList, kWaitNote);
  InvalidateWindow();
  return true;
}

// ---- Leaving a room, replaying, claims, giving up, the end of a series.

void FourPlayerTableView::LeaveRoom() {
  // Leaving exists only in the story, and the person can still decline. After that the money is
  // settled first, then an unfinished game is judged, and only then does the entrance open.
  if (!StoryMode || session == nullptr) return;
  if (!AskLeaveRoom(tableState)) return;
  TableFrameLink& frame = FrameLink();
  frame.CloseAllSecondaryWindows();
  ShowBeginnerHint(0, 1, nullptr, nullptr, false);
  const std::int32_t amount = ComputeStake(session->entranceValue);
  const std::int16_t roomType = GetRoomType();
  auto toCemetery = [&](int kind) {
    frame.ShowCemeteryDialog(kind);
    HidePanelControls(0);
    SetTableState(kStateCemetery, 0);
    InvalidateWindow();
  };
  // A stake that cannot be settled leads to the cemetery before the question of an unfinished game
  // is even asked.
  if (!SettleRoomGameEnd(tableState, amount)) {
    toCemetery(kCemeteryNoMoney);
    return;
  }
  if (roomType == 7 || roomType == 8) {
    // The state decides whether leaving counts as unfinished. In state 5 or 10 the way to the
    // entrance is free; in state 7 it leads to the cemetery when the game plays for nothing, and
    // otherwise depends on IsRoomGameFinished.
    const int s = tableState;
    if (PlaysForNothing()) {
      if (s != 0 && s != 4 && s != 5 && s != 8 && s != 10) {
        // Leaving a game that plays for nothing unfinished costs it as well: the cemetery, as on the
        // table's other roads there.
        toCemetery(kCemeteryUnfinished);
        return;
      }
    } else if (s != 5 && s != 10 && !TheGameSession().IsRoomGameFinished(controller, GetGameIndex())) {
      toCemetery(kCemeteryUnfinished);
      return;
    }
  }
  HidePanelControls(0);
  SetTableState(kStateEntrance, 0);
  InvalidateWindow();
}

// Plays the same deal again. It is refused during a wait, and the question can be skipped by
// passing false.
void FourPlayerTableView::ReplayGame(bool ask) {
  if (NestedWaits > 0) {
    ShowNoteAlert(kGeneralList, kWaitNote);
    return;
  }
  if (ask && !AskOkCancel(kTableList, kReplayQuestion)) return;
  HidePanelControls(0);
  // Must come before SetTableState: the hook tells the controller whether the table still stands
  // at the game's end, and that is lost once the state is the deal.
  EndOfGameHook();
  OnOwnPort([this](PaneToolbox& t) { t.FillRectWhite(t.ClientRect(window)); });
  SetTableState(kStateDeal, 1);
  FrameLink().InvalidateAllGameWindows();
  // The play area was painted by the change of state, so it is taken out of the general repaint.
  // The reservation buttons still need theirs; an id of 0 stands for no button.
  if (tableState == kStateDeal) {
    RectRecord play;
    GetPlayArea(play);
    Toolbox().ValidateRect(play);
    for (int id : PanelIds().reservationButtons)
      if (id != 0) Controls().InvalidateItem(window, id);
  }
}

void FourPlayerTableView::ClaimRemainingTricks(std::int16_t seat) {
  DokoTableController* table = Table();
  if (table == nullptr || tableState != kStateCardPlay) return;
  // A finished trick is collected first. That can end the game, which is why the state is tested
  // again before the claim goes on.
  if (trickShown != 0) Command(kFourContinue);
  if (tableState != kStateCardPlay) return;
  FinishGame(0, seat);
  if (IsNetwork() && seat == 0) TheGameSession().SendSessionCommand(1, 0);
  TableFrameLink& frame = FrameLink();
  if (seat != 0) {
    // For another seat the note does not stop anything: the cards are opened either way, and the
    // game is not ended here.
    if (!table->CanSeatClaimRemainingTricks(seat, true)) ShowNoteAlert(kNotesList, kNotSureNote);
    frame.ShowOpenCardsWindows(seat);
    return;
  }
  if (!table->CanSeatClaimRemainingTricks(0, true)) {
    ShowNoteAlert(kNotesList, kNotSureNote);
    return;
  }
  const FourPlayerEngine* engine = table->engine;
  std::int16_t concede = table->FindSeatOfOtherParty(0);
  // 0x80 lies within the mask 0x23FFF, so that one bit decides: when it is set, seat 0 is passed
  // on instead of a seat of the other party.
  if (engine != nullptr && (engine->image.gameKind.flags & 0x23FFF & 0x80) != 0) concede = 0;
  controller->EndGameByClaim(concede < 0 ? 0 : concede, 0, -1);
  SetTableState(kStateGameEnd, 0);
}

// Settles another seat's claim and returns true if the game ended by it. A person among the
// opponents is asked; when only computers are concerned the claim is taken with a note.
bool FourPlayerTableView::HandleClaim(std::int16_t claimant) {
  DokoTableController* table = Table();
  if (table == nullptr || table->engine == nullptr) return false;
  std::string name;
  controller->GetSeatNameText(name, claimant);
  std::int16_t mates[3] = {-1, -1, -1};
  table->engine->GetTeamMates(mates, claimant);
  bool allComputers = true;
  std::int16_t firstOpponent = -1;
  for (std::int16_t s = 0; s < 4; ++s) {
    // For claimant 1 with mate 3 the opponents are seats 0 and 2: firstOpponent becomes 0, and one
    // of the two not being a computer is enough for the question.
    if (s == claimant || std::find(std::begin(mates), std::end(mates), s) != std::end(mates)) continue;
    if (firstOpponent < 0) firstOpponent = s;
    if (!IsComputerSeat(s)) allComputers = false;
  }
  if (ClaimTakenWithoutQuestion()) allComputers = true;
  GameSessionLink& gameSession = TheGameSession();
  if (allComputers) {
    ShowNoteAlert(kNotesList, kClaimNote, name);
  } else {
    // The claimant's cards are opened before the question, so that the person can judge the claim.
    FrameLink().ShowOpenCardsWindows(claimant);
    FrameLink().RedrawGameWindows(false, false);
    const bool givesUp = AskOkCancel(kNotesList, kClaimQuestion, name);
    Toolbox().SetDrawingPort(window);
    if (givesUp) {
      ResetIdleClocks();
      if (IsNetwork()) gameSession.SendNewGame(1);
      // AcceptedClaimEndsAsGivenUp chooses how the claimant is passed to the controller: as the
      // first seat, or as the last argument with seat 0 in front.
      earlyEndResult = (AcceptedClaimEndsAsGivenUp() ? controller->EndGameByClaim(claimant, 0, -1)
                                                     : controller->EndGameByClaim(0, 0, claimant))
                           ? 1
                           : 0;
      SetTableState(kStateGameEnd, 0);
      return true;
    }
  }
  FinishGame(1, claimant);
  // False here means that the person refused the claim; the table stays in the card play.
  if (!allComputers) return false;
  ResetIdleClocks();
  if (IsNetwork()) gameSession.SendNewGame(1);
  // Nobody was asked, so the first opponent stands for the losing side; with no opponent found,
  // seat 0 is used.
  earlyEndResult = controller->EndGameByClaim(firstOpponent < 0 ? 0 : firstOpponent, 0, claimant) ? 1 : 0;
  SetTableState(kStateGameEnd, 0);
  return true;
}

// Ends the game for the seat that gives up. The question is put only for seat 0, and noQuestion
// suppresses it.
void FourPlayerTableView::GiveUp(std::int16_t seat, bool wrongCard, std::int16_t noQuestion) {
  if (seat == 0 && noQuestion == 0 && !AskOkCancel(kTableList, kGiveUpQuestion)) return;
  // The value 1 stands when there is no card play to end; during the card play the controller's
  // answer replaces it.
  earlyEndResult = 1;
  if (tableState == kStateCardPlay && controller != nullptr)
    earlyEndResult = controller->EndGameByClaim(seat, noQuestion != 0 ? 1 : 0, -1) ? 1 : 0;
  // For the other seats the person reads who gave up or played the wrong card. The own giving up
  // needs no note, but a network game has to be told.
  if (seat != 0) {
    std::string name;
    if (controller != nullptr) controller->GetSeatNameText(name, seat);
    ShowNoteAlert(kTableList, wrongCard ? kWrongCardLostNote : kGivesUpNote, name);
  } else if (IsNetwork()) {
    TheGameSession().SendNewGame(0);
  }
  SetTableState(kStateGameEnd, 0);
}

// Books the finished game and returns the state the table should take: the one asked for, or the
// cemetery if the money does not suffice.
std::int16_t FourPlayerTableView::BookGameEnd(std::int16_t state) {
  // Here the game is not scored on this side: the end is only noted in networkEnd, and both the
  // button and the clock are stopped so that no new deal starts from here.
  if (IsNetwork(1)) {
    networkEnd = 1;
    Controls().Enable(window, kFourDeal, false);
    CancelAutoContinue();
    return state;
  }
  networkEnd = 0;
  trickShown = 0;
  // The scoring comes before GameBooked and the settling of the money, which both build on the
  // booked game.
  controller->GameEndScoring(earlyEndResult, 0);
  FrameLink().GameBooked(controller);
  const std::int32_t amount = ComputeStake(session != nullptr ? session->entranceValue : 0);
  DokoTableController* table = Table();
  if (table == nullptr || table->SettleGameMoney(0, amount, false)) return state;
  FrameLink().ShowCemeteryDialog(kCemeteryNoMoney);
  HidePanelControls(0);
  InvalidateWindow();
  return kStateCemetery;
}

// The second argument depends on the present state, so this has to be called before the table
// leaves the game's end.
void FourPlayerTableView::EndOfGameHook() {
  if (DokoTableController* table = Table()) table->UndoGameEnd(0, tableState == kStateGameEnd);
}

void FourPlayerTableView::SetControllerValue(std::int32_t value) {
  if (DokoTableController* table = Table()) table->SetResultMark(static_cast<std::int16_t>(value));
}

void FourPlayerTableView::OnSessionEnd() {
  DokoTableController* table = Table();
  if (table == nullptr) return;
  const FourPlayerScoreHeader header = ScoreListHeader(table->scoreList);
  // The seats by their totals, best first, by the session's exchange sort (its order of equal totals).
  std::int32_t totals[4];
  std::int16_t order[4] = {0, 1, 2, 3};
  for (int s = 0; s < 4; ++s) totals[s] = header.totals[s];
  // Both arrays are sorted together: totals 10, 40, 25, -5 turn the order 0, 1, 2, 3 into 1, 2, 0,
  // 3, and seat 0 ends in third place.
  SortScoresDescending(totals, order, 4);
  std::string names[3];
  for (int i = 0; i < 3; ++i) controller->GetSeatNameText(names[i], order[i]);
  CountFourPlayerGameInStatistics(order, 0, 1, GetGameIndex() == 1);
  std::int16_t place = 4;
  for (int i = 0; i < 4; ++i)
    if (order[i] == 0) {
      place = static_cast<std::int16_t>(i + 1);
      break;
    }
  // The place of seat 0, counted from 1, is stored as the controller's result mark before the end
  // dialog opens.
  SetControllerValue(place);
  FrameLink().ShowEndDialog(names, GetGameIndex());
}

// ---- Keys of the panel.

bool FourPlayerTableView::IsGameKey(std::int16_t key, int keyIndex) const {
  // The key table's characters are compared as unsigned, so letters above 127 can match as well. A
  // missing table or an index out of range matches no key.
  const char* keys = GameKeys();
  return keys != nullptr && keyIndex >= 0 && keyIndex < kFourPlayerKeyCount &&
         static_cast<unsigned char>(keys[keyIndex]) == static_cast<unsigned>(key);
}

// A negative keyIndex skips the comparison of keys and asks only whether the button is usable. The
// press goes through Command, so it has no effect while a character speaks, though true is still
// returned.
bool FourPlayerTableView::PressButtonByKey(std::int16_t key, int keyIndex, int control) {
  if ((keyIndex >= 0 && !IsGameKey(key, keyIndex)) || !Controls().IsUsable(window, control)) return false;
  Command(static_cast<std::int16_t>(control));
  return true;
}

// Unlike PressButtonByKey this calls HandleCommand directly, so the id reaches the handler without
// mapping.
bool FourPlayerTableView::ToggleBoxByKey(std::int16_t key, int keyIndex, int control) {
  if (!IsGameKey(key, keyIndex) || !Controls().IsUsable(window, control)) return false;
  HandleCommand(static_cast<std::int16_t>(control));
  return true;
}

bool FourPlayerTableView::StepComboByKey(std::int16_t key, int keyIndex, int control, bool up) {
  if (!IsGameKey(key, keyIndex)) return false;
  PanelControls& controls = Controls();
  if (!controls.IsUsable(window, control)) return false;
  const std::int32_t count = controls.ComboCount(window, control);
  std::int32_t value = controls.ComboValue(window, control) + (up ? 1 : -1);
  // Entries count from 1 and do not wrap: with four entries, a step up from 4 stays at 4. An empty
  // list is held at 1.
  value = std::clamp<std::int32_t>(value, 1, std::max<std::int32_t>(count, 1));
  // The new value must be in the control before the command runs, since the command carries only
  // the control's id.
  controls.SetComboValue(window, control, value);
  HandleCommand(static_cast<std::int16_t>(control));
  return true;
}

// ---- The game menu.

FourPlayerMenuFacts FourPlayerTableView::MenuFacts() {
  // Gathers the values the menu depends on, so that FourPlayerViewMenuSteps can decide without
  // access to the view. Without a session its three fields keep their defaults.
  FourPlayerMenuFacts f;
  f.tableState = tableState;
  f.trickShown = trickShown != 0;
  f.storyMode = StoryMode;
  if (session != nullptr) {
    f.surchargeBits = session->surchargeBits;
    f.sessionMode = session->sessionMode;
    f.noSureCardsDisplay = session->noSureCardsDisplay != 0;
  }
  f.roomType = GetRoomType();
  f.clientMode = ClientMode;
  // The array counts from 0, so index 3 is F4.
  f.f4Held = FunctionKeysHeld[3];
  return f;
}

// Steps are carried out in their order, so of two steps for the same command and kind the later
// one holds.
void FourPlayerTableView::ApplyMenuSteps(const std::vector<MenuStep>& steps) {
  TableFrameLink& frame = FrameLink();
  for (const MenuStep& step : steps) {
    if (step.kind == MenuStep::Enable) frame.EnableMenuCommand(step.id, step.on);
    if (step.kind == MenuStep::Check) frame.CheckMenuCommand(step.id, step.on);
  }
}

void FourPlayerTableView::UpdateMenus() { ApplyMenuSteps(FourPlayerViewMenuSteps(MenuFacts())); }
