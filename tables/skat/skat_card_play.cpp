// The card play at the Skat table: each trick (the computer seats that play before the human, the
// human's card by click, drag or key, the finished trick and "Weiter" with its automatic variant), claims,
// giving up, Kontra and Re, replaying a deal, the suggestions and the steps relayed at a network table.
#include "club/game_session_link.h"
#include "frame/controls_input.h"
#include "frame/drawing_text.h"
#include "frame/frame_values.h"
#include "frame/session_state.h"
#include "frame/strings.h"
#include "frame/ticks.h"
#include "games/skat/skat_table_controller.h"
#include "players/skat/skat_engine.h"
#include "tables/panel_controls.h"
#include "tables/skat/skat_table_view.h"
#include "tables/skat/skat_texts.h"
#include "tables/skat/skat_view_rules.h"
#include "tables/table_frame_link.h"
#include "world/body_gauge.h"
#include "world/pub_world.h"

namespace {

// The numbers are entries of text lists, and the list is chosen at the call: 77 is read from
// kNotesList and 75 from kTableList, while 159 is used with kWorldList for Kontra at the wrong
// time and with kTableList when the host has to deal.
constexpr int kRefusedCardAlert = 31;
constexpr int kNotYourTurnAlert = 101;
constexpr int kWrongCardNullNote = 190;
constexpr int kWrongCardNote = 75;
constexpr int kGiveUpQuestion = 9;
constexpr int kGivesUpNote = 96;
constexpr int kWrongCardLostNote = 136;
constexpr int kReplayQuestion = 33;
constexpr int kNoGameFoundNote = 30;
constexpr int kNotSureNote = 54;
constexpr int kNullClaimNote = 52;
constexpr int kDefenderClaimNote = 78;
constexpr int kClaimQuestion = 79;
constexpr int kHintClaimNote = 77;
constexpr int kKontraQuestion = 19;
constexpr int kReQuestion = 20;
constexpr int kWrongTimeAlert = 159;
constexpr int kHostFirstAlert = 159;
constexpr int kDeclarerNamedNote = 100;
constexpr int kRichTrickEvent = 1506;
constexpr int kFirstCardEvent = 1503;
constexpr int kWrongCardDeclarerEvent = 1515;
constexpr int kWrongCardDefenderEvent = 1502;
constexpr std::int32_t kOpenWindowSlack = 20;
// Animation option bit 1: the cards are played without their film.
constexpr std::int16_t kNoPlayFilms = 2;
constexpr std::int32_t kAutoContinueDelay = 20;
constexpr std::int32_t kIdleInterval = 1000;

}  // namespace

// ---- The engine's view of the game.

namespace {

// Without an engine the flags read as 0 and EngineDeclarer as -1, so mask tests fail and no seat
// matches.
std::int32_t EngineKindFlags(const SkatTableController* table) {
  return table != nullptr && table->engine != nullptr ? table->engine->image.gameKind.flags : 0;
}

std::int16_t EngineDeclarer(const SkatTableController* table) {
  return table != nullptr && table->engine != nullptr
             ? static_cast<std::int16_t>(table->engine->image.declarerSeat)
             : -1;
}

// The engine's phase: 1 right after a declaration, 2 during the card play, 0 before.
int EnginePhase(const SkatTableController* table) {
  if (table == nullptr || table->record == nullptr || table->gameUnderWay == 0) return 0;
  const SkatGameRecord& r = *table->record;
  // The trick number alone is not enough: in the first trick a computer seat may already have led,
  // and then the phase is 2.
  if (r.trickNumber <= 1 && r.trickCard[0] == 0 && r.trickCard[1] == 0 && r.trickCard[2] == 0) return 1;
  return 2;
}

}  // namespace

// ---- A trick.

void SkatTableView::StartTrick(bool show) {
  // Opens a trick in a fixed order: reset what belongs to the last one, let the controller start
  // the play, draw, settle a claim that came out of it, show the cards and announce the turn. A
  // claim can end the game halfway, and then the method returns with the table already in
  // kStateGameEnd.
  SkatTableController* table = Skat();
  if (table == nullptr || table->record == nullptr) return;
  PanelControls& controls = Controls();
  TableFrameLink& frame = FrameLink();
  const std::int16_t engineDeclarer = EngineDeclarer(table);
  if ((EngineKindFlags(table) & 0x340) != 0 && engineDeclarer != 0) {
    // An open game: the declarer's cards stay in view beside the table.
    RectRecord open, main = frame.MainWindowRect();
    if (frame.OpenCardsWindowRect(1, open)) {
      const RectRecord common{std::max(open.left, main.left), std::max(open.top, main.top),
                              std::min(open.right, main.right), std::min(open.bottom, main.bottom)};
      const std::int32_t commonWidth = std::max(0, Width(common)), commonHeight = std::max(0, Height(common));
      // The open cards are shown again when they stick out of the common area by less than 20 in
      // width or in height; either is enough. A window 300 wide with 290 in common leaves 10 and
      // is shown again.
      if (Width(open) - commonWidth < kOpenWindowSlack || Height(open) - commonHeight < kOpenWindowSlack) {
        frame.ShowOpenCardsWindows(engineDeclarer);
        Toolbox().SetDrawingPort(window);
      }
    }
  }
  trickEventSent = {};
  turnAwaitsCards = 0;
  ClearSelection();
  controls.Enable(window, kSkatContinue, false);
  continueArmed = 0;
  std::int16_t flag = 0, claimSeat = -1;
  controller->StartCardPlay(flag, claimSeat);
  // Marked after StartCardPlay, so that the cards it has just laid count as not yet shown.
  // ShowTrickCards gives a fresh card its film or pause and clears the mark.
  trickCardFresh = {1, 1, 1};
  if (show) {
    DrawTableScene(EnginePhase(table) != 2 ? 1 : 0);
    DrawStatusPicture();
    DrawGameLine(0, 0);
    DrawElapsedTime(table->playTime, timeRect);
  }
  // claimSeat stays -1 when no seat claims the rest. A claim that is already pending is not
  // brought up again.
  if (claimSeat != -1 && table->claimPending == 0) {
    std::string name;
    controller->GetSeatNameText(name, claimSeat);
    GameSessionLink& gameSession = TheGameSession();
    if (table->record->gameClass == kSkatClassNull) {
      if (table->computerSeat[static_cast<std::size_t>(claimSeat)] != 0) {
        ShowNoteAlert(kNotesList, kNullClaimNote, name);
      } else {
        // A claim in Null by a seat that is no computer ends the game at once if the kind flags
        // ask for it and seats 1 and 2 are both computers. Otherwise it is dropped by setting
        // claimSeat back to -1, which keeps FinishGame below from being called.
        const bool bothComputers = table->computerSeat[1] != 0 && table->computerSeat[2] != 0;
        if ((EngineKindFlags(table) & 0x300) != 0 && bothComputers) {
          ShowNoteAlert(kNotesList, kNullClaimNote, name);
          ResetIdleClocks();
          if (IsNetwork()) gameSession.SendNewGame(1);
          gameEndedEarly = controller->EndGameByClaim(NextSeatOfThree(claimSeat), 0, -1) ? 1 : 0;
          SetTableState(kStateGameEnd, 0);
          return;
        }
        claimSeat = -1;
      }
    } else {
      if (claimSeat == 1) {
        frame.ShowOpenCardsWindows(1);
      } else {
        frame.ShowOpenCardsWindows(claimSeat);
      }
      frame.RedrawGameWindows(false, false);
      // A defender claims against a declarer who is not the human, so the game ends without a
      // question. In the other cases the human is asked: OK gives the game up, Cancel plays on.
      if (claimSeat != engineDeclarer && engineDeclarer != 0) {
        ShowNoteAlert(kNotesList, kDefenderClaimNote, name);
        ResetIdleClocks();
        if (IsNetwork()) gameSession.SendNewGame(1);
        table->claimSeat = claimSeat;
        gameEndedEarly = controller->EndGameByClaim(engineDeclarer, 0, claimSeat) ? 1 : 0;
        SetTableState(kStateGameEnd, 0);
        return;
      }
      ShowTrickCards(true);
      const bool givesUp = AskOkCancel(kNotesList, kClaimQuestion, name);
      Toolbox().SetDrawingPort(window);
      if (givesUp) {
        ResetIdleClocks();
        if (IsNetwork()) gameSession.SendNewGame(1);
        table->claimSeat = claimSeat;
        gameEndedEarly = controller->EndGameByClaim(0, 0, claimSeat) ? 1 : 0;
        SetTableState(kStateGameEnd, 0);
        return;
      }
      InvalidateWindow();
    }
    // Flag 1 makes FinishGame return before it changes the table state, so the claim is announced
    // and the hand is played on.
    if (claimSeat != -1) FinishGame(1, claimSeat);
  }
  if (show) {
    DrawComputerHands();
    ShowTrickCards(true);
  } else if (AreaFacts().raisedLayout) {
    markedRectCount = 0;
    DrawGameLine(0, 0);
  }
  ResetIdleClocks();
  // The steps above can have changed the state or armed "Weiter", so both are tested before the
  // turn is announced.
  if (tableState == kStateCardPlay && continueArmed == 0) AnnounceTurn();
}

bool SkatTableView::TrickCardsAwaitShowing() {
  SkatTableController* table = Skat();
  if (table == nullptr) return false;
  // Seat 0 is left out, since ShowTrickCards draws the human's card without film or pause. A value
  // outside 1 to 32 is no card to show.
  for (std::int16_t seat = 1; seat <= 2; ++seat) {
    std::int16_t card = 0;
    table->GetTrickCard(seat, card);
    if (card > 0 && card <= 32 && trickCardFresh[static_cast<std::size_t>(seat)] != 0) return true;
  }
  return false;
}

void SkatTableView::AnnounceTurn() {
  // Journalling the hand waits until the cards before the human's are in view; ShowTrickCards then
  // clears the flag and does it.
  turnAwaitsCards = TrickCardsAwaitShowing() ? 1 : 0;
  if (turnAwaitsCards == 0) {
    JournalHand();
    return;
  }
  // The paint shows them (and asks the human then).
  InvalidateWindow();
}

// Returns whether the card was taken. done tells something else: it turns false when a refused
// card has lost the game, so that PlayCardAt stops drawing on a table that has moved to its end
// state.
bool SkatTableView::PlayHumanCard(std::int16_t card, bool& done) {
  SkatTableController* table = Skat();
  GameChanged = true;
  done = true;
  if (table == nullptr || table->record == nullptr) return false;
  std::int16_t claimSeat = -1;
  if (controller->HumanCard(card, claimSeat)) {
    turnAwaitsCards = 0;
    if (positionBadges != nullptr) {
      // When seat 1 led, the order is 1, 2, 0 and the human's card completes the trick, so no seat
      // is marked as next. Otherwise seat 1 follows the human.
      if (table->record->leader == 1) {
        positionBadges->SetShown(false, true);
      } else if (IsNetwork()) {
        positionBadges->SetMark(1, true);
      }
    }
    if (IsNetwork()) {
      playEnabled = 0;
      TheGameSession().SendCardPlayed(card);
    }
    ShowTrickCards(true);
    // At a local table "Weiter" can be pressed as soon as the human's card is down. At a network
    // table playEnabled stays 0 and RelayedTrickLead arms the button.
    if (!IsNetwork()) {
      Controls().Enable(window, kSkatContinue, true);
      continueArmed = 1;
      ArmAutoContinue();
    }
    FrameLink().RedrawGameWindows(false, false);
    return true;
  }
  // A refused card loses the game under skatDiscardedLost, or in story mode with bit 0 of
  // surchargeBits set. Without either the human sees an alert and may choose another card.
  const bool wrongCardLoses = session != nullptr && (session->skatDiscardedLost != 0 ||
                                                     (StoryMode && (session->surchargeBits & 1) != 0));
  if (!wrongCardLoses) {
    ShowStopAlert(kTableList, kRefusedCardAlert);
    return false;
  }
  SignalGameEvent(table->record->declarer == 0 ? kWrongCardDeclarerEvent : kWrongCardDefenderEvent, -1);
  const std::uint8_t gameClass = table->record->gameClass;
  ShowNoteAlert(kTableList, gameClass == kSkatClassNull || gameClass == kSkatClassRamsch ? kWrongCardNullNote
                                                                                         : kWrongCardNote);
  if (IsNetwork()) TheGameSession().SendNewGame(1);
  gameEndedEarly = controller->EndGameEarly(0) ? 1 : 0;
  SetTableState(kStateGameEnd, 0);
  done = false;
  return false;
}

// selection is -1 while the old card is drawn, so that it is painted as an ordinary one. The
// caller then draws the new card and stores its place under kSelectedCardPlace; without that the
// next change could not unmark it. An empty rectangle there means that nothing is marked.
void SkatTableView::SetSelection(std::int16_t n) {
  const std::int16_t previous = selection;
  RectRecord& last = placeRects[kSelectedCardPlace];
  if (previous > 0 && last.right > last.left) {
    selection = -1;
    OnOwnPort([&](PaneToolbox&) { DrawCard(previous, last); });
  } else {
    last = {};
  }
  selection = n;
}

namespace {
// Seat 0's cards as the hand places show them.
SeatCards OwnCards(TableController* controller) {
  SeatCards cards{};
  if (controller != nullptr) controller->GetSeatCards(cards, 0);
  return cards;
}
}  // namespace

// Selects a card and, with play set, may play it. With card 12 selected, a call for 7 just selects
// 7, and a second call with play set plays it. One-click play drops the need for the earlier
// selection, but during the card play a card still leaves the hand only when play is set.
void SkatTableView::PlayCardAt(std::int32_t, std::int32_t, std::int16_t position, bool play) {
  SkatTableController* table = Skat();
  if (table == nullptr || table->record == nullptr) return;
  std::int16_t previous = selection;
  if (playEnabled == 0) {
    // At a network table playEnabled is 0 from the human's card until RelayedContinue; meanwhile a
    // click can at most press "Weiter".
    if (continueArmed != 0 && controller->WillSeatZeroLead()) Command(kSkatContinue);
    return;
  }
  // No card while a wait or the modal film loop runs: the person hears that the click was not taken.
  if (NestedWaits > 0 || FilmLoopRunning) {
    RefuseCard(FilmLoopRunning ? "a film runs" : "a wait runs");
    return;
  }
  if (tableState == kStateCardPlay && continueArmed == 0) {
    std::int16_t own = 0, third = 0;
    table->GetTrickCard(0, own);
    table->GetTrickCard(2, third);
    // Seat 2 plays right before the human, so its empty place means that the turn has not come,
    // unless the human leads and has not played yet. A mere selection is turned away silently, an
    // attempt to play with an alert.
    if ((table->record->leader != 0 || own != 0) && third == 0) {
      if (play) ShowStopAlert(kTableList, kNotYourTurnAlert);
      return;
    }
  }
  if (tableState != kStateAfterBidding && tableState != kStateCardPlay) return;
  if (tableState == kStateAfterBidding && controller->IsHandGame()) return;
  const bool oneClick = session != nullptr && session->oneClickPlay != 0;
  PaneToolbox& toolbox = Toolbox();
  if (tableState == kStateAfterBidding && (position == kSkatPosition1 || position == kSkatPosition2)) {
    std::int16_t skat1 = 0, skat2 = 0;
    table->GetSkatCards(skat1, skat2);
    const std::int16_t card = position == kSkatPosition1 ? skat1 : skat2;
    const RectRecord place =
        placeRects[static_cast<std::size_t>(kSkatPlaceFirst + position - kSkatPosition1)];
    if (card <= 0) return;
    SetSelection(card);
    if ((play && previous == card) || oneClick) PushCard(card, place);
    OnOwnPort([&](PaneToolbox&) { DrawCard(card, place); });
    placeRects[kSelectedCardPlace] = place;
    return;
  }
  if (continueArmed != 0) {
    // A card chosen while a finished trick lies there presses "Weiter" first, provided the human
    // leads the next trick. The hand is read after that, because the command starts the new trick.
    if (!controller->WillSeatZeroLead()) return;
    Command(kSkatContinue);
  }
  if (position < 1 || position > kOwnHandPlaces) return;
  const SeatCards cards = OwnCards(controller);
  const std::int16_t card = cards[static_cast<std::size_t>(position - 1)];
  if (card <= 0 || card > 32) return;
  const RectRecord place = placeRects[static_cast<std::size_t>(position - 1)];
  SetSelection(card);
  // With nothing selected the card counts as its own earlier selection, so a call with play set
  // plays it straight away.
  if (previous == -1) previous = card;
  bool accepted = false;
  if ((play && previous == card) || oneClick) {
    if (tableState == kStateAfterBidding) {
      PushCard(card, place);
    } else if (play) {
      // The place is whitened before the card is played, so that the card leaves the hand at once;
      // after a refusal the place is painted again.
      OnOwnPort([&](PaneToolbox& t) { t.FillRectWhite(place); });
      bool done = true;
      accepted = PlayHumanCard(card, done);
      if (!accepted) OnOwnPort([&](PaneToolbox& t) { t.InvalidateRect(&place); });
      if (!done) return;
    }
  }
  if (tableState == kStateCardPlay && play && accepted) {
    // Waiting paint requests are dropped, and the emptied place alone is asked for again while the
    // card is drawn into the trick. Clearing kSelectedCardPlace keeps SetSelection from drawing
    // the played card back into the hand.
    toolbox.ValidateRect(toolbox.ClientRect(window));
    OnOwnPort([&](PaneToolbox& t) {
      t.InvalidateRect(&place);
      RectRecord trick;
      GetTrickPlaceRect(trick, 0);
      DrawCard(card, trick);
    });
    placeRects[kSelectedCardPlace] = {};
    return;
  }
  OnOwnPort([&](PaneToolbox&) { DrawCard(card, place); });
  placeRects[kSelectedCardPlace] = place;
}

void SkatTableView::DragCard(std::int32_t v, std::int32_t h, std::int16_t position) {
  // The table window drags with a frame that follows the mouse; the view alone plays a card where it lies.
  if (tableState == kStateCardPlay && continueArmed != 0) {
    if (!controller->WillSeatZeroLead()) return;
    Command(kSkatContinue);
  }
  PlayCardAt(v, h, position, false);
}

// ---- The table's mouse and keys.

std::int16_t SkatTableView::HitTest(std::int32_t v, std::int32_t h) {
  // Hand places are reported from 1 up, the two skat places from kSkatPosition1, and 0 means that
  // nothing was hit. After the bidding the base class's areas are asked first; in the other states
  // the hand comes before them.
  if (tableState == kStateBeforeDeal || tableState == kStateGameEnd || tableState == kStateSessionEnd)
    return 0;
  auto inside = [v, h](const RectRecord& r) {
    return h >= r.left && h < r.right && v >= r.top && v < r.bottom;
  };
  if (tableState == kStateAfterBidding) {
    const std::int16_t base = TableViewBase::HitTest(v, h);
    if (base != 0) return base;
    for (int i = 0; i < 2; ++i)
      if (inside(placeRects[static_cast<std::size_t>(kSkatPlaceFirst + i)]))
        return static_cast<std::int16_t>(kSkatPosition1 + i);
  }
  const bool sortLeft = session != nullptr && session->sortLeft != 0;
  const SeatCards cards = OwnCards(controller);
  // The topmost card first: overlapping cards lie from the right with sortLeft, else from the left.
  for (int k = 0; k < kOwnHandPlaces; ++k) {
    const int place = sortLeft ? k : kOwnHandPlaces - 1 - k;
    // An emptied place is passed over, so the click reaches a card whose rectangle lies beneath
    // it.
    if (inside(placeRects[static_cast<std::size_t>(place)]) && cards[static_cast<std::size_t>(place)] != 0)
      return static_cast<std::int16_t>(place + 1);
  }
  return TableViewBase::HitTest(v, h);
}

void SkatTableView::Click(std::int32_t v, std::int32_t h, bool isDouble) {
  const bool scene = tableState == kStateEntrance || tableState == kStateCemetery;
  const std::int16_t hit = scene ? std::int16_t{0} : HitTest(v, h);
  // Every click the table is given, for the test that drives the program: a click that the display lost
  // is told apart from one the table did not take.
  TableFrameLink& frame = FrameLink();
  if (frame.JournalKept())
    frame.Journal("skat click " + std::to_string(h) + "," + std::to_string(v) + " hit " + std::to_string(hit));
  // While a character speaks the click ends here, even in the entrance and cemetery scenes.
  if (World().SpokenCommentCount() > 0) {
    if ((tableState == kStateAfterBidding || tableState == kStateCardPlay) && IsCardHit(hit))
      RefuseCard("a character speaks");
    return;
  }
  Toolbox().SetDrawingPort(window);
  if (scene) {
    if (owner != nullptr) owner->Click(v, h, isDouble);
    return;
  }
  HideInfoBox();
  const bool oneClick = session != nullptr && session->oneClickPlay != 0;
  if (IsCardHit(hit)) {
    if (!isDouble && !oneClick) {
      DragCard(v, h, hit);
    } else {
      PlayCardAt(v, h, hit, true);
    }
    return;
  }
  if (tableState == kStateBeforeDeal) {
    if (!HostFlag) {
      Command(kSkatDeal);
    } else {
      ShowStopAlert(kTableList, kHostFirstAlert);
    }
    return;
  }
  switch (hit) {
    case 100: Command(kCommandBeep); break;
    case 101: Command(kCommandInfoBoxSeat0); break;
    case 102: Command(kCommandInfoBoxSeat1); break;
    case 104: {
      RectRecord pad;
      GetSkatPadRect(pad);
      // The pad can lie inside the area that opens seat 2's info box. After the bidding a click on
      // the pad must not open the box.
      const bool onPad = h >= pad.left && h < pad.right && v >= pad.top && v < pad.bottom;
      if (!(tableState == kStateAfterBidding && onPad)) Command(kCommandInfoBoxSeat2);
      break;
    }
    case 106: Command(kCommandLastTrick1); break;
    case 107: Command(kCommandLastTrick2); break;
    case 109: Command(kCommandLastTrick3); break;
    default: break;
  }
}

// MapSkatKey calls this back to learn whether a key does anything in the present state, so a
// command key added to Key may need its case here too.
bool SkatTableView::IsKeyUsable(char key) {
  PanelControls& controls = Controls();
  switch (tableState) {
    case kStateDeal:
      switch (key) {
        case 'a': return controls.IsUsable(window, kSkatTakeSkat);
        case 'h': return controls.IsUsable(window, kSkatHold);
        case 'l': return controls.IsUsable(window, kSkatLeaveSkat);
        case 'n': return controls.IsUsable(window, kSkatHigher);
        case 'p': return controls.IsUsable(window, kSkatPass);
        default: return false;
      }
    case kStateAfterBidding:
      switch (key) {
        case '+':
        case '-': return true;
        case 'b': return controls.IsUsable(window, kSkatBegin);
        case 'd': return controls.IsUsable(window, kSkatPush);
        default: return false;
      }
    case kStateCardPlay: return key == '4' || key == '6' || key == '8' || key == '2';
    case kStateGameEnd:
    case kStateSessionEnd: return key == 'n';
    default: return false;
  }
}

std::int16_t SkatTableView::SelectedHandPosition() {
  // -1 means that there is no selection, 11 that the selected card was not found in the places
  // searched. Enter plays nothing for either, but the cursor keys still start from the value.
  if ((tableState != kStateAfterBidding && tableState != kStateCardPlay) || selection <= 0) return -1;
  const SeatCards cards = OwnCards(controller);
  for (int p = 0; p < kOwnHandPlaces; ++p)
    if (cards[static_cast<std::size_t>(p)] == selection) return static_cast<std::int16_t>(p + 1);
  if (tableState == kStateAfterBidding) {
    std::int16_t skat1 = 0, skat2 = 0;
    if (SkatTableController* table = Skat()) table->GetSkatCards(skat1, skat2);
    if (selection == skat1) return kSkatPosition1;
    if (selection == skat2) return kSkatPosition2;
  }
  return 11;
}

namespace {
struct HeldPlaces {
  bool held[13] = {};
  int last = kOwnHandPlaces;
};

// The places the cursor keys may stop at: the own cards, and the two skat places while they are taken up.
HeldPlaces HandPlacesHeld(TableController* controller, bool skatTakenUp) {
  HeldPlaces places;
  const SeatCards cards = OwnCards(controller);
  for (int p = 0; p < kOwnHandPlaces; ++p) places.held[p + 1] = cards[static_cast<std::size_t>(p)] != 0;
  if (skatTakenUp) {
    places.held[kSkatPosition1] = places.held[kSkatPosition2] = true;
    places.last = kSkatPosition2;
  }
  return places;
}
}  // namespace

std::int16_t SkatTableView::NextHandPosition(std::int16_t position, bool jump) {
  // 0 tells Key that there is nowhere to move while "Weiter" is awaited.
  if (continueArmed != 0) return 0;
  const HeldPlaces places =
      HandPlacesHeld(controller, tableState == kStateAfterBidding && !controller->IsHandGame());
  // The leading :: picks the free function of the same name; without it the name would mean this
  // member.
  return ::NextHandPosition(position, jump, places.held, places.last);
}

std::int16_t SkatTableView::PreviousHandPosition(std::int16_t position, bool jump) {
  if (continueArmed != 0) return 0;
  const HeldPlaces places =
      HandPlacesHeld(controller, tableState == kStateAfterBidding && !controller->IsHandGame());
  return ::PreviousHandPosition(position, jump, places.held, places.last);
}

void SkatTableView::Key(std::int16_t code) {
  Toolbox().SetDrawingPort(window);
  if (FrameLink().JournalKept())
    FrameLink().Journal("skat key " + std::to_string(code) + " selection " + std::to_string(selection));
  if (tableState == kStateEntrance || tableState == kStateCemetery) {
    if (owner != nullptr) owner->Key(code);
    return;
  }
  // Keys are translated before the state is looked at, so the cases below see the codes that the
  // player's key setting yields.
  if (session != nullptr)
    code = MapSkatKey(session->skatKeys, code, [this](char key) { return IsKeyUsable(key); });
  PanelControls& controls = Controls();
  auto commandIfUsable = [&](int id) {
    if (!controls.IsUsable(window, id)) return false;
    Command(static_cast<std::int16_t>(id));
    return true;
  };
  const bool enter = code == 3 || code == 13;
  switch (tableState) {
    case kStateDeal:
      switch (code) {
        case 'n': commandIfUsable(kSkatHigher); return;
        case 'p': commandIfUsable(kSkatPass); return;
        case 'h': commandIfUsable(kSkatHold); return;
        case 'a': commandIfUsable(kSkatTakeSkat); return;
        case 'l': commandIfUsable(kSkatLeaveSkat); return;
        case '+':
          // "+" agrees in both modes: it raises while the bid list is usable and holds otherwise.
          // "-" passes when the list is not usable and does nothing while it is.
          if (controls.IsUsable(window, kSkatBidList)) {
            commandIfUsable(kSkatHigher);
          } else {
            commandIfUsable(kSkatHold);
          }
          return;
        case '-':
          if (!controls.IsUsable(window, kSkatBidList)) commandIfUsable(kSkatPass);
          return;
        default: return;
      }
    case kStateAfterBidding:
    case kStateCardPlay: {
      if (tableState == kStateAfterBidding) {
        // Enter presses "Drücken" alone; otherwise "Beginn" when it can be pressed, and then Enter does
        // what it does in the card play (so it lays the selected card away while neither can be pressed).
        if (enter) {
          if (commandIfUsable(kSkatPush)) return;
          commandIfUsable(kSkatBegin);
        }
        switch (code) {
          case 'd': commandIfUsable(kSkatPush); return;
          case 'b': commandIfUsable(kSkatBegin); return;
          case '-': return;
          case '+': PlayBeep(); return;
          default: break;
        }
      }
      if (enter) {
        if (continueArmed != 0) {
          Command(kSkatContinue);
        } else {
          const std::int16_t position = SelectedHandPosition();
          // The selected card is passed with play set, so PlayCardAt finds it as its own earlier
          // selection and plays it or lays it away. The zero coordinates are not used there.
          if (position > 0 && position != 11) PlayCardAt(0, 0, position, true);
        }
        return;
      }
      const bool fullSize = session != nullptr && session->fullSizeOwnCards != 0;
      std::int16_t position = SelectedHandPosition();
      std::int16_t next = 0;
      switch (code) {
        case 28: next = PreviousHandPosition(position, false); break;
        case 29: next = NextHandPosition(position, false); break;
        case 30:
          if (!fullSize) next = PreviousHandPosition(position, true);
          break;
        case 31:
          if (!fullSize) next = NextHandPosition(position, true);
          break;
        default: return;
      }
      if (next > 0) PlayCardAt(0, 0, next, false);
      return;
    }
    case kStateGameEnd:
    case kStateSessionEnd:
      if (enter) {
        Command(kSkatDeal);
      } else if (code == 'n') {
        commandIfUsable(kSkatDeal);
      }
      return;
    default: return;
  }
}

// The order of the ids is the priority: the first usable one is pressed and the rest are not
// tried. The right button goes on with the game, while MiddleClick takes the declining side,
// passing or leaving the skat.
void SkatTableView::RightClick(const PointRecord&) {
  PanelControls& controls = Controls();
  auto first = [&](std::initializer_list<int> ids) {
    for (int id : ids)
      if (controls.IsUsable(window, id)) {
        Command(static_cast<std::int16_t>(id));
        return;
      }
  };
  switch (tableState) {
    case kStateDeal: first({kSkatHigher, kSkatHold, kSkatTakeSkat}); break;
    case kStateAfterBidding: first({kSkatPush, kSkatBegin}); break;
    case kStateCardPlay:
      if (continueArmed != 0) Command(kSkatContinue);
      break;
    case kStateGameEnd:
    case kStateSessionEnd: first({kSkatDeal}); break;
    default: break;
  }
}

void SkatTableView::MiddleClick(const PointRecord&) {
  if (tableState != kStateDeal) return;
  PanelControls& controls = Controls();
  if (controls.IsUsable(window, kSkatPass)) {
    Command(kSkatPass);
  } else if (controls.IsUsable(window, kSkatLeaveSkat)) {
    Command(kSkatLeaveSkat);
  }
}

// ---- The trick on the table.

void SkatTableView::ShowTrickCards(bool animate) {
  // Brings the trick into view. Fresh cards get a film or a pause, the others are just drawn, so
  // it can be called again for the same trick. The NestedWaits test keeps a call that arrives
  // during a pause from starting the sequence over.
  SkatTableController* table = Skat();
  if (NestedWaits > 0 || table == nullptr || table->record == nullptr || table->engine == nullptr) return;
  PaneToolbox& toolbox = Toolbox();
  toolbox.SetDrawingPort(window);
  const EnginePlayState& play = table->engine->image.play;
  for (std::int16_t seat = 0; seat < 3; ++seat) {
    if (play.tricksWon[seat] <= 0) continue;
    RectRecord drawn;
    DrawAreaPicture(seat == 2 ? 3 : seat, drawn);
  }
  SetTextFont(kArialFont);
  SetTextSize(9);
  bool anim =
      session != nullptr && session->animationsOn != 0 && (session->animationOptions & kNoPlayFilms) == 0;
  // The human's card as the trick holds it: the selection that played it may have gone since (a settings
  // change lays the panel out again and clears it), and the card must not go with it.
  std::int16_t own = 0;
  table->GetTrickCard(0, own);
  if (own > 0 && own <= 32) {
    trickCardFresh[0] = 0;
    RectRecord place;
    GetTrickPlaceRect(place, 0);
    DrawCard(own, place);
    if (trickEventSent[0] == 0) {
      SignalGameEvent(kFirstCardEvent, 0);
      trickEventSent[0] = 1;
    }
  }
  const std::int32_t playPause = session != nullptr ? session->playPause * 6 : 0;
  for (std::int16_t seat = 1; seat <= 2; ++seat) {
    const auto s = static_cast<std::size_t>(seat);
    std::int16_t card = 0;
    table->GetTrickCard(seat, card);
    if (card <= 0 || card > 32) continue;
    if (trickCardFresh[s] != 0) {
      // The row is the seat, the column the number of cards it still holds, capped at 4. Seat 1
      // with two cards left takes film 33; seat 2 with two left takes 36, or 37 once it has won a
      // trick.
      static const int kFilms[2][5] = {{23, 28, 33, 38, 38}, {26, 31, 36, 41, 41}};
      SeatCards held{};
      controller->GetSeatCards(held, seat);
      int left = 0;
      for (std::uint8_t c : held) left += c != 0 ? 1 : 0;
      left = std::min(left, 4);
      int film = kFilms[seat - 1][left];
      if (seat == 2 && play.tricksWon[2] > 0) ++film;
      const bool ledBySeat = table->record->leader == seat;
      if (anim) {
        ResetIdleClocks();
        // A film that cannot be played turns films off for the rest of this call, and the pause
        // takes its place; a leading seat's card needs no pause. The idle clocks are reset around
        // the film, so that its length does not count as the human's hesitation.
        if (!World().PlayEventFilm(window, film, GetRoomFilmVariant(), kFirstCardEvent, 1, true, true)) {
          anim = false;
          if (!ledBySeat) FrameLink().WaitWithMessages(playPause);
        }
        ResetIdleClocks();
        if (seat == 2 && play.tricksWon[2] > 0) {
          RectRecord drawn;
          DrawAreaPicture(3, drawn);
        }
      } else if (!ledBySeat) {
        FrameLink().WaitWithMessages(playPause);
      }
      // A film or a pause lets the program paint, which leaves no drawing port.
      toolbox.SetDrawingPort(window);
      // Cleared once the card has had its film or pause, so a later call draws it straight away.
      trickCardFresh[s] = 0;
    }
    RectRecord place;
    GetTrickPlaceRect(place, seat);
    DrawCard(card, place);
    DrawSeatHand(seat);
    DrawInfoBoxOverHands();
    if (animate) toolbox.SetDrawingPort(window);
    // With films on, the event is handed to PlayEventFilm, so it is signalled here just when no
    // film ran.
    if (trickEventSent[s] == 0 && !anim) {
      SignalGameEvent(kFirstCardEvent, seat);
      trickEventSent[s] = 1;
    }
  }
  // The cards before the human's are on the table: now the human is asked.
  if (turnAwaitsCards != 0 && tableState == kStateCardPlay && !TrickCardsAwaitShowing()) {
    turnAwaitsCards = 0;
    JournalHand();
  }
}

// Closes a finished trick and opens the next, or ends the game when it is decided. continueArmed
// is the guard: CollectTrick and StartTrick clear it, so a second press does nothing until
// "Weiter" is armed again.
void SkatTableView::ContinueCommand() {
  if (tableState != kStateCardPlay || continueArmed == 0) return;
  PaneToolbox& toolbox = Toolbox();
  // At a network table the host completed the trick already (RelayedTrickLead); the next one starts here
  // as well, and the host hears that the seat took the trick away.
  const bool network = IsNetwork();
  if (!network) CollectTrick();
  OnOwnPort([this](PaneToolbox& t) {
    for (int i = 0; i < markedRectCount; ++i) t.InvalidateRect(&markedRects[static_cast<std::size_t>(i)]);
  });
  markedRectCount = 0;
  FrameLink().RedrawGameWindows(false, false);
  if (controller->IsGameDecided()) {
    SetTableState(kStateGameEnd, 0);
  } else {
    // StartTrick(true) draws the table itself, so paint requests still waiting are dropped first.
    toolbox.ValidateRect(toolbox.ClientRect(window));
    StartTrick(true);
  }
  if (network) TheGameSession().SendContinue();
  toolbox.ValidateRect(toolbox.ClientRect(window));
}

void SkatTableView::CollectTrick() {
  SkatTableController* table = Skat();
  if (table == nullptr || table->record == nullptr) return;
  SkatGameRecord& r = *table->record;
  CancelAutoContinue();
  continueArmed = 0;
  Controls().Enable(window, kSkatContinue, false);
  // CompleteTrick books the trick into the same record, so the points are copied beforehand to
  // tell what the trick brought. Afterwards r.leader is the winner.
  const std::int16_t before[3] = {r.cardPoints[0], r.cardPoints[1], r.cardPoints[2]};
  const bool ramsch = r.gameClass == kSkatClassRamsch;
  controller->CompleteTrick();
  const std::int16_t winner = r.leader;
  int gain = 0, base = 120;
  if (ramsch) {
    gain = r.cardPoints[winner] - before[winner];
  } else {
    // The record books the declarer's side in place 0 and the defenders' in place 1.
    const int side = winner == r.declarer ? 0 : 1;
    gain = r.cardPoints[side] - before[side];
    base = before[side];
  }
  // The trick must bring more than 24 points to a side that had fewer than 40: 28 points on top of
  // 30 signal the event, 28 on top of 45 do not. Ramsch is left out.
  if (!ramsch && gain > 24 && base < 40) SignalGameEvent(kRichTrickEvent, -1);
  if (positionBadges != nullptr) {
    positionBadges->SetPosition(winner, true);
    positionBadges->SetMark(0, true);
  }
  OnOwnPort([&](PaneToolbox& toolbox) {
    for (std::int16_t seat = 0; seat < 3; ++seat) {
      // The winner leads the next trick, so a computer winner's place is left for its next card.
      // Seat 0's place is cleared in any case, since the human has yet to choose.
      if (seat == winner && seat != 0) continue;
      RectRecord place;
      GetTrickPlaceRect(place, seat);
      toolbox.InvalidateRect(&place);
    }
  });
  ClearSelection();
}

void SkatTableView::Tick(std::uint32_t now, bool flag) {
  SkatTableController* table = Skat();
  if (table != nullptr) table->AddElapsedTime(table->playTime);
  if (tableState != kStateEntrance && tableState != kStateCemetery) {
    TableViewBase::Tick(now, flag);
    if (table != nullptr && table->playTime > lastTimeDrawn) {
      lastTimeDrawn = table->playTime;
      OnOwnPort([this](PaneToolbox&) { DrawElapsedTime(lastTimeDrawn, timeRect); });
    }
  }
  if (tableState == kStateCardPlay) {
    if (session != nullptr && session->collectPauseOn != 0 && continueArmed != 0) {
      // 0 means that the wait has not begun, a value above 0 is the tick it began at, and one
      // below 0 keeps it off. While another pause runs it does not fire.
      const std::int32_t start = autoContinueStart;
      if (start < 1 || NestedWaits > 0) {
        // The wait starts at the first tick after the card was played.
        if (start == 0) autoContinueStart = static_cast<std::int32_t>(now);
      } else if (static_cast<std::int32_t>(now) - start > session->collectPause * 5 - kAutoContinueDelay) {
        // With collectPause at 20 this is reached at the first tick more than 20 * 5 - 20 = 80
        // after the start. The wait is cancelled before the command, so that a tick arriving
        // meanwhile does not press "Weiter" again.
        CancelAutoContinue();
        Command(kSkatContinue);
      }
    }
    IdlePrompt(static_cast<std::int32_t>(now), kIdleInterval, 2);
  }
  // The player died of hunger or thirst: the table goes to the cemetery, once (the side panel's tick
  // would otherwise do it again).
  if (bodyGauge != nullptr && tableState != kStateCemetery && bodyGauge->TakeBurial()) {
    HidePanelControls(0);
    SetTableState(kStateCemetery, 0);
    InvalidateWindow();
  }
  if ((tableState == kStateEntrance || tableState == kStateCemetery) && owner != nullptr) {
    // The base tick was skipped above for these two states; the owner gets it instead if it is a
    // table view itself.
    if (auto* base = dynamic_cast<TableViewBase*>(owner)) base->Tick(now, flag);
  }
}

// ---- Claims, giving up, replay, Kontra and Re.

void SkatTableView::FinishGame(std::uint8_t flag, std::int16_t seat) {
  // flag decides how far this goes: nonzero announces the claim and leaves the play running, 0
  // ends the game. A finished trick still lying there is cleared with "Weiter" first, so that the
  // rest is judged without it.
  SkatTableController* table = Skat();
  if (table == nullptr || table->record == nullptr) return;
  if (continueArmed != 0) Command(kSkatContinue);
  PaneBase::FinishGame(flag, seat);
  if (IsNetwork() && seat == 0) TheGameSession().SendSessionCommand(1, flag);
  if (seat != 0) {
    bool sure = true;
    if (table->record->gameClass == kSkatClassNull) {
      std::int16_t count = 0;
      sure = table->AreRemainingTricksCertain(count);
    } else {
      sure = table->CanSeatClaimRemainingTricks(seat, true);
    }
    // The note is a warning; the claim goes on either way.
    if (!sure) ShowNoteAlert(kNotesList, kNotSureNote);
    if (!FrameLink().IsOpenCardsWindowShown(1)) FrameLink().ShowOpenCardsWindows(seat);
  }
  if (flag != 0) return;
  gameEndedEarly = 1;
  if (tableState == kStateCardPlay) {
    const std::int16_t ender = seat == table->record->declarer ? NextSeatOfThree(seat) : seat;
    gameEndedEarly = controller->EndGameByClaim(ender, 0, -1) ? 1 : 0;
  }
  SetTableState(kStateGameEnd, 0);
}

// seat is the one that gives up. The human is asked unless confirmed is set, as SayKontraRe does,
// where the loss is a penalty and not a choice. For another seat kind chooses between the
// giving-up note and the one for a wrong card.
void SkatTableView::GiveUp(std::int16_t seat, bool confirmed, std::int16_t kind) {
  SkatTableController* table = Skat();
  if (table == nullptr) return;
  if (seat == 0 && !confirmed && !AskOkCancel(kTableList, kGiveUpQuestion)) return;
  gameEndedEarly = 1;
  if (tableState == kStateCardPlay)
    gameEndedEarly = controller->EndGameByClaim(seat, confirmed ? 1 : 0, -1) ? 1 : 0;
  if (seat != 0) {
    std::string name;
    controller->GetSeatNameText(name, seat);
    ShowNoteAlert(kTableList, kind == 0 ? kGivesUpNote : kWrongCardLostNote, name);
    if (session != nullptr && session->showCardsOnGiveUp != 0 && table->record != nullptr)
      FrameLink().ShowOpenCardsWindows(table->record->declarer);
  }
  if (IsNetwork()) {
    if (seat == 0) {
      TheGameSession().SendNewGame(0);
    } else if (tableState != kStateCardPlay) {
      // Outside the card play the record is begun for the seat that gave up before the table goes
      // to the game's end.
      controller->BeginGameRecord(seat, 0);
    }
  }
  SetTableState(kStateGameEnd, 0);
}

void SkatTableView::ReplayGame(bool ask) {
  if (ask && !AskOkCancel(kTableList, kReplayQuestion)) return;
  HidePanelControls(0);
  SetTableState(kStateDeal, 1);
  FrameLink().InvalidateAllGameWindows();
}

// Gathers the facts and leaves the decision to the free function of the same name. In Ramsch a
// declarer entry of 0 does not make the human the declarer, and as dealer the human counts from a
// bid of 18 on.
bool SkatTableView::MayAnnounceKontraRe() {
  SkatTableController* table = Skat();
  if (table == nullptr || table->record == nullptr || session == nullptr) return false;
  KontraReFacts facts;
  facts.kontraReRule = session->skatKontraRe != 0;
  facts.kontraAlways = session->skatKontraAlways != 0;
  facts.tableState = tableState;
  facts.trickNumber = controller->TrickNumber();
  facts.humanDeclares = table->record->declarer == 0 && table->record->gameClass != kSkatClassRamsch;
  facts.kontraSaid = table->kontraSaid != 0;
  facts.reSaid = table->reSaid != 0;
  facts.humanBid = table->bidLimits[0];
  facts.humanDeals = table->dealer == 0 && table->bidLimits[0] >= 18;
  return ::MayAnnounceKontraRe(facts);
}

void SkatTableView::SayKontraRe() {
  SkatTableController* table = Skat();
  if (table == nullptr) return;
  if (!AskOkCancel(kNotesList, table->kontraSaid == 0 ? kKontraQuestion : kReQuestion)) return;
  // Asked before SayKontraOrRe, because that call changes what MayAnnounceKontraRe reads. The
  // announcement is made in either case; at the wrong time it costs the human the game.
  const bool allowed = MayAnnounceKontraRe();
  table->SayKontraOrRe(0);
  if (IsNetwork()) TheGameSession().SendSessionCommand(5, 0);
  if (!allowed) {
    ShowStopAlert(kWorldList, kWrongTimeAlert);
    GiveUp(0, true, 0);
  }
  InvalidatePlayArea(true);
}

// ---- Suggestions and the arrangement of the hands.

void SkatTableView::Suggest() {
  TableViewBase::Suggest();
  SkatTableController* table = Skat();
  if (table == nullptr || table->record == nullptr) return;
  switch (tableState) {
    case kStateDeal: {
      const SkatSeatRecord& own = table->record->seats[0];
      // The evaluation of the human's hand is taken from seat 0's place in the record and packed
      // into a declaration word for the suggestion window.
      std::int16_t word = 0;
      SkatTableController::EncodeSkatDeclaration(word, own.gameFlags, own.nullVariant, own.trumpSuit,
                                                 (own.gameFlags & kGameHand) != 0);
      FrameLink().ShowBidSuggestion(window, table->DecodeBidByte(own.bidLimit), word);
      return;
    }
    case kStateAfterBidding: {
      std::int16_t word = ReadDeclaration();
      // chosen keeps what the human has set in the controls. The suggestion is written there just
      // when this is negative, so a choice already made is not overwritten.
      const std::int16_t chosen = word;
      // SuggestDeclaration works on the same record, so the hand-game mark is kept: a hand game
      // stays one, and the old mark returns when no game is found.
      const std::uint8_t savedHand = table->record->handGame;
      std::int16_t card1 = 0, card2 = 0;
      table->SuggestDeclaration(card1, card2, word);
      if (savedHand != 0) table->record->handGame = 1;
      if (table->FoundNoGameToPlay()) {
        ShowNoteAlert(kTableList, kNoGameFoundNote);
        table->record->handGame = savedHand;
        return;
      }
      if (chosen < 0) ShowDeclaration(word);
      const bool hand = controller->IsHandGame();
      // Cards to lay away are suggested just for a game with the skat taken up. Earlier pushes are
      // cleared first, and both suggested cards are looked for in the hand and in the skat.
      if (!hand && (word & (kDeclareHand | kDeclareNullHand | kDeclareNullOuvertHand)) == 0 && word != 0) {
        ClearPushedCards(true);
        const SeatCards cards = OwnCards(controller);
        std::int16_t skat1 = 0, skat2 = 0;
        table->GetSkatCards(skat1, skat2);
        for (std::int16_t card : {card1, card2}) {
          for (int p = 0; p < kOwnHandPlaces; ++p)
            if (cards[static_cast<std::size_t>(p)] == card)
              PushCard(card, placeRects[static_cast<std::size_t>(p)]);
          if (card == skat1) PushCard(card, placeRects[kSkatPlaceFirst]);
          if (card == skat2) PushCard(card, placeRects[kSkatPlaceFirst + 1]);
        }
        OnOwnPort([this](PaneToolbox&) {
          for (std::size_t i = 0; i < 2; ++i)
            if (pushedCards[i] != 0) DrawCard(pushedCards[i], pushedRects[i]);
        });
      }
      return;
    }
    case kStateCardPlay: {
      if (continueArmed != 0) return;
      bool claim = false;
      const std::int16_t card = controller->HintCard(claim);
      if (claim) ShowNoteAlert(kNotesList, kHintClaimNote);
      if (card <= 0) return;
      SetSelection(card);
      const SeatCards cards = OwnCards(controller);
      for (int p = 0; p < kOwnHandPlaces; ++p)
        if (cards[static_cast<std::size_t>(p)] == card) {
          const RectRecord place = placeRects[static_cast<std::size_t>(p)];
          OnOwnPort([&](PaneToolbox&) { DrawCard(card, place); });
          // Stored for SetSelection, which needs the place to unmark the card later.
          placeRects[kSelectedCardPlace] = place;
        }
      return;
    }
    default: return;
  }
}

// With flag true the order flips; with false the hands are arranged again by the present one.
// After the bidding the pushed cards are cleared first, since their places belong to the old
// arrangement.
void SkatTableView::ToggleSort(bool flag) {
  SkatTableController* table = Skat();
  if (flag) sortByOptions = sortByOptions != 0 ? 0 : 1;
  if (tableState == kStateAfterBidding) ClearPushedCards(false);
  if (table != nullptr)
    for (std::int16_t seat = 0; seat < 3; ++seat) {
      if (sortByOptions != 0) {
        table->ArrangeHandBySortOptions(seat);
      } else {
        table->ArrangeHandPlain(seat);
      }
    }
  InvalidateWindow();
  FrameLink().RedrawGameWindows(false, false);
}

// ---- The steps relayed at a network table.

void SkatTableView::RelayedDeclaration(std::int16_t card1, std::int16_t card2, std::int16_t word,
                                       std::int16_t seat) {
  // With card1 at -1 the call just names the declarer: the record is begun, a note or a beep
  // follows, and no game is declared.
  SkatTableController* table = Skat();
  if (table == nullptr || seat < 0 || seat > 2) return;
  // A declaration the table refuses leaves the game as it was: not even the declarer, bid or leader of the
  // record may change, so it is tested before the record is begun for the seat.
  if (card1 != -1 && !table->TakesDeclarationOf(seat, card1, card2, word)) return;
  controller->BeginGameRecord(seat, 0);
  std::string name;
  controller->GetSeatNameText(name, seat);
  if (card1 == -1) {
    if (session != nullptr && session->sceneBackground != 0) {
      ShowNoteAlert(kTableList, kDeclarerNamedNote, name);
    } else {
      PlayBeep();
    }
    return;
  }
  const std::int16_t evaluated =
      table->record != nullptr ? table->DecodeBidByte(table->record->seats[0].bidLimit) : 0;
  // Same test as after the human's pass in BiddingCommand; a change to one belongs in both.
  if (table->bidLimits[0] < 18 && evaluated > 17 && table->currentBid < 30 && table->currentBid < evaluated)
    SignalGameEvent(1514, 1 + RandomNumber() % 2);
  // A declaration that the table still refuses is not played: the game session hears of it from the controller.
  if (table->DeclareGame(card1, card2, word)) SetTableState(kStateCardPlay, 0);
}

void SkatTableView::RelayedKontra(std::int16_t seat) {
  if (SkatTableController* table = Skat()) table->SayKontraOrRe(seat);
  InvalidatePlayArea(true);
}

void SkatTableView::RelayedTrickLead(std::int16_t seat) {
  SkatTableController* table = Skat();
  if (table == nullptr) return;
  // The trick is completed on arrival and "Weiter" armed afterwards. ContinueCommand therefore
  // leaves out CollectTrick at a network table, where the trick would be completed twice. The
  // human cannot play again until RelayedContinue sets playEnabled.
  table->CompleteTrickAndLead(seat);
  Controls().Enable(window, kSkatContinue, true);
  continueArmed = 1;
  ArmAutoContinue();
  playEnabled = 0;
  if (positionBadges != nullptr) {
    positionBadges->SetPosition(seat, false);
    positionBadges->SetShown(false, false);
  }
}

void SkatTableView::RelayedCard(std::int16_t card, std::int16_t seat) {
  if (controller == nullptr || seat < 0 || seat > 2) return;
  // A card the table refuses is not shown as played.
  if (!controller->NetworkSeatCard(card, seat)) return;
  ShowTrickCards(true);
  if (positionBadges != nullptr) positionBadges->SetMark(NextSeatOfThree(seat), true);
  // The own seat's turn comes: the journal shows the hand as the player now sees it.
  if (NextSeatOfThree(seat) == 0 && tableState == kStateCardPlay) AnnounceTurn();
}

// Gives the human back the right to play, which its own card or RelayedTrickLead took away.
void SkatTableView::RelayedContinue() {
  playEnabled = 1;
  if (positionBadges != nullptr) positionBadges->SetShown(true, tableState != kStateGameEnd);
}

void SkatTableView::RelayedPairingEnd() {
  pictureFlag = 1;
  if (controller != nullptr) controller->GameFinished();
  GameSessionLink& gameSession = TheGameSession();
  if (gameSession.ModeWord() == kSessionPlainTable) {
    OnSessionEnd();
  } else if (gameSession.ModeWord() == kSessionCup && gameSession.IsCupFinal()) {
    // The cup's final ended: the session shows the final ranking.
    gameSession.HandleMessage(2, 133);
  } else {
    ShowStopAlert(kTableList, 104);
  }
  FrameLink().NotifySessionInfoWindows(true);
  FrameLink().RedrawGameWindows(true, true);
  // Drawn after the windows have been redrawn, so that the redraw does not cover the line.
  OnOwnPort([this](PaneToolbox&) { DrawPairingEndLine(); });
}
