// From the end of the bidding to the start of the card play: the human declarer's Skat, the two cards
// laid away and the declaration controls (state 2), and the declaration of every seat with its
// announcements (state 3).
#include "club/game_session_link.h"
#include "frame/frame_values.h"
#include "frame/rooms.h"
#include "frame/session_state.h"
#include "frame/strings.h"
#include "games/skat/skat_table_controller.h"
#include "players/skat/skat_engine.h"
#include "tables/panel_controls.h"
#include "tables/skat/skat_table_view.h"
#include "tables/skat/skat_texts.h"
#include "tables/skat/skat_view_rules.h"
#include "tables/table_frame_link.h"
#include "world/pub_world.h"

namespace {

// The alert and note numbers pick texts from kTableList, kOverbidEvent goes to SignalGameEvent,
// and the two pauses are lengths handed to WaitWithMessages.
constexpr int kForgotGameAlert = 10;
constexpr int kChooseTwoCardsAlert = 29;
constexpr int kAllPassedNote = 55;
constexpr int kOverbidNote = 32;
constexpr int kOverbidEvent = 1565;
constexpr std::int32_t kAnnouncementPause = 50;
constexpr std::int32_t kAfterAnnouncementPause = 33;

}  // namespace

// ---- The game list and the declaration controls.

void SkatTableView::FillGameList() {
  // The order of the entries matters: ShowDeclaration and ReadDeclaration address them by number,
  // so an entry added or moved here has to be matched in GameEntryOfDeclaration,
  // DeclarationOfEntry and NullEntriesBelowBid.
  PanelControls& controls = Controls();
  controls.ClearCombo(window, kSkatGameList);
  controls.AddComboText(window, kSkatGameList, "***");
  // The copy of the suit names for a deck with German suits holds the same names as the first.
  const int firstSuit = AltSuitNamesFlag ? kSkatNameGermanSuits : 0;
  for (int s = 0; s < 4; ++s)
    controls.AddComboText(window, kSkatGameList, SkatGameNames[static_cast<std::size_t>(firstSuit + s)]);
  // The loop runs by index from Grand through the third name after Null, so these names have to
  // stay next to each other in SkatGameNames.
  for (int i = kSkatNameGrand; i <= kSkatNameNull + 3; ++i)
    controls.AddComboText(window, kSkatGameList, SkatGameNames[static_cast<std::size_t>(i)]);
  controls.SetComboValue(window, kSkatGameList, kGameEntryNone);
}

// The reverse of ReadDeclaration: the bits of the word set the boxes, and the game itself becomes
// an entry of the list.
void SkatTableView::ShowDeclaration(std::int16_t word) {
  PanelControls& controls = Controls();
  controls.Check(window, kSkatHandBox, (word & kDeclareHand) != 0);
  controls.Check(window, kSkatOpenBox, (word & kDeclareOuvert) != 0);
  controls.Check(window, kSkatSchneiderBox, (word & kDeclareSchneider) != 0);
  controls.Check(window, kSkatSchwarzBox, (word & kDeclareSchwarz) != 0);
  controls.SetComboValue(window, kSkatGameList, GameEntryOfDeclaration(word));
  controls.InvalidateItem(window, kSkatGameList);
}

// The text of the entry goes along with its number, because EnterDeclarerState may have removed
// Null entries, and the number alone need not tell which Null game is meant. A result below 1 is
// no usable game for DeclareCommand; of these, -2 also beeps here.
std::int16_t SkatTableView::ReadDeclaration() {
  PanelControls& controls = Controls();
  const std::int32_t selection = controls.ComboValue(window, kSkatGameList);
  DeclarationBoxes boxes;
  boxes.hand = controls.IsChecked(window, kSkatHandBox);
  boxes.offen = controls.IsChecked(window, kSkatOpenBox);
  boxes.schneider = controls.IsChecked(window, kSkatSchneiderBox);
  boxes.schwarz = controls.IsChecked(window, kSkatSchwarzBox);
  const std::string nullNames[3] = {SkatGameNames[kSkatNameNull], SkatGameNames[kSkatNameNull + 1],
                                    SkatGameNames[kSkatNameNull + 2]};
  const std::int16_t word =
      DeclarationOfEntry(selection, controls.ComboText(window, kSkatGameList, selection), boxes, nullNames);
  if (word == -2) PlayBeep();
  return word;
}

// ---- Laying away.

void SkatTableView::PushCard(std::int16_t card, const RectRecord& rect) {
  if (pushedCards[0] != 0 && pushedCards[1] != 0) {
    // A third card starts the choice again.
    const std::array<std::int16_t, 2> old = pushedCards;
    const std::array<RectRecord, 2> oldRects = pushedRects;
    // The choice is emptied before the redraw, because DrawCard crosses out a card whose code
    // still stands in pushedCards. The copies then bring both old cards back with plain faces.
    pushedCards = {};
    OnOwnPort([&](PaneToolbox&) {
      for (int i = 0; i < 2; ++i)
        DrawCard(old[static_cast<std::size_t>(i)], oldRects[static_cast<std::size_t>(i)]);
    });
  }
  // Slot 0 is filled first. After cards A and B, a card C empties both slots and lands in slot 0,
  // so slot 1 is 0 again until a fourth push.
  const std::size_t slot = pushedCards[0] == 0 ? 0 : 1;
  // The same card pushed twice is ignored, which keeps the two slots from naming one card.
  if (slot == 1 && pushedCards[0] == card) return;
  pushedCards[slot] = card;
  pushedRects[slot] = rect;
  if (pushedCards[0] != 0 && pushedCards[1] != 0) Controls().Enable(window, kSkatPush, true);
}

void SkatTableView::ClearPushedCards(bool redraw) {
  ClearSelection();
  for (std::size_t i = 0; i < 2; ++i) {
    const std::int16_t card = pushedCards[i];
    // The slot is zeroed before DrawCard runs, otherwise the card would be painted with its
    // laid-away mark again.
    pushedCards[i] = 0;
    if (redraw && card != 0) OnOwnPort([&](PaneToolbox&) { DrawCard(card, pushedRects[i]); });
  }
}

// ---- State 2: the human is declarer.

void SkatTableView::EnterDeclarerState(bool) {
  SkatTableController* table = Skat();
  PanelControls& controls = Controls();
  PaneToolbox& toolbox = Toolbox();
  playEnabled = 1;
  bockRound = table != nullptr && table->bockGamesLeft > 0 ? 1 : 0;
  InvalidatePlayArea(false);
  controls.SetComboValue(window, kSkatGameList, kGameEntryNone);
  // Takes the client area out of the pending paint, since this state draws its parts directly.
  toolbox.ValidateRect(toolbox.ClientRect(window));
  DrawSkatPlaces();
  ClearSelection();
  pushedCards = {};
  for (int id : {kSkatTakeSkat, kSkatLeaveSkat, kSkatPass, kSkatHigher, kSkatHold, kSkatBidList})
    controls.Show(window, id, false);
  for (int id : {kSkatHandBox, kSkatOpenBox, kSkatSchneiderBox, kSkatSchwarzBox, kSkatGameList})
    controls.Show(window, id, true);
  for (int id : {kSkatOpenBox, kSkatSchneiderBox, kSkatSchwarzBox}) controls.Check(window, id, false);
  // The box reports what was settled during the bidding (IsHandGame) and is not a choice to be
  // made here.
  controls.Enable(window, kSkatHandBox, false);
  continueArmed = 0;
  FillGameList();
  const bool hand = controller != nullptr && controller->IsHandGame();
  // A Hand player lays nothing away and gets kSkatBegin, enabled at once. With the Skat taken,
  // kSkatPush appears instead and PushCard enables it with the second card.
  controls.Show(window, hand ? kSkatBegin : kSkatPush, true);
  controls.Enable(window, kSkatBegin, true);
  // "Drücken" waits for the two cards laid away.
  controls.Enable(window, kSkatPush, false);
  controls.Check(window, kSkatHandBox, hand);
  const std::int16_t bid = table != nullptr ? table->currentBid : kNoBid;
  // Null games have fixed values: under the usual rules plain Null counts 23 and cannot carry a
  // bid of 24. This has to follow FillGameList, which would put the entries back.
  for (int entry : NullEntriesBelowBid(bid, hand)) controls.DeleteComboEntry(window, kSkatGameList, entry);
  // Open, Schneider and Schwarz can be ticked in a Hand game alone; the boxes were cleared above,
  // so they read as unticked otherwise.
  for (int id : {kSkatOpenBox, kSkatSchneiderBox, kSkatSchwarzBox}) controls.Enable(window, id, hand);
  // Drawn a second time now that the selection and pushedCards are cleared, so that no mark from
  // before stays on the Skat cards.
  DrawSkatPlaces();
  JournalHand();
}

void SkatTableView::DeclareCommand() {
  // NestedWaits is above 0 while a message is being waited for, as in EnterCardPlayState. Changing
  // the state then would pull it away from under the code that waits.
  if (tableState != kStateAfterBidding || NestedWaits > 0) return;
  SkatTableController* table = Skat();
  InvalidateWindow();
  const std::int16_t word = ReadDeclaration();
  if (word < 1) {
    ShowStopAlert(kTableList, kForgotGameAlert);
    return;
  }
  const bool hand = controller != nullptr && controller->IsHandGame();
  // Testing slot 1 is enough, because PushCard fills slot 0 first. A Hand game needs no cards laid
  // away.
  if (pushedCards[1] == 0 && !hand) {
    ShowStopAlert(kTableList, kChooseTwoCardsAlert);
    return;
  }
  if (table != nullptr) {
    std::int16_t card1 = pushedCards[0], card2 = pushedCards[1];
    // In a Hand game the untouched Skat stands for the two cards laid away, so the check gets real
    // cards in both cases.
    if (hand) table->GetSkatCards(card1, card2);
    // A declaration the rules do not allow (a game below the bid, a Hand game with the Skat taken) is not
    // made: the human chooses again.
    if (!table->IsValidDeclaration(card1, card2, word)) {
      PlayBeep();
      return;
    }
  }
  // The word is not handed on: EnterCardPlayState reads the controls and pushedCards again, so
  // both must stay as they are until then.
  SetTableState(kStateCardPlay, 0);
}

// ---- State 3: the declaration and the start of the card play.

void SkatTableView::EnterCardPlayState(bool continued) {
  // With continued set, the game was declared earlier: the view is rebuilt around it, and the
  // method returns before the announcements and StartTrick, without calling DeclareGame.
  SkatTableController* table = Skat();
  if (table == nullptr || table->record == nullptr) return;
  PanelControls& controls = Controls();
  PaneToolbox& toolbox = Toolbox();
  markedRectCount = 0;
  toolbox.ValidateRect(toolbox.ClientRect(window));
  HidePanelControls(1);
  trickCardFresh = {};
  playEnabled = 1;
  toolbox.SetDrawingPort(window);
  // 18 is the lowest bid in Skat, so a smaller currentBid means that nobody bid.
  if (session != nullptr && session->skatRamsch == 0 && table->currentBid < 18) {
    // All passed and no Ramsch: the game is booked as passed and dealt again.
    DrawStatusPicture();
    table->AllPassed();
    FrameLink().GameBooked(table);
    // Raised around the message so that DeclareCommand does nothing meanwhile. Both ways out of
    // this branch must lower it again.
    ++NestedWaits;
    if (!IsNetwork()) {
      ShowNoteAlert(kTableList, kAllPassedNote);
      --NestedWaits;
      const bool seriesOver = table->SessionLink().IsSeriesOver(table->scoreList, kGameSkat);
      SetTableState(seriesOver ? kStateGameEnd : kStateDeal, 0);
      return;
    }
    // On the network the next state is not set here; the method returns after the message.
    ShowWarningAlert(kTableList, kAllPassedNote);
    --NestedWaits;
    return;
  }
  controls.Show(window, kSkatContinue, true);
  DrawTableScene(0);
  DrawStatusPicture();
  DrawElapsedTime(table->playTime, timeRect);
  DrawComputerHands();
  SkatGameRecord& r = *table->record;
  const bool local = !IsNetwork();
  if (!continued) {
    continueArmed = 0;
    controls.Enable(window, kSkatContinue, false);
    if (table->currentBid < 18) {
      // Nobody bid: a game without declarer (Ramsch).
      std::int16_t card1 = 0, card2 = 0;
      table->GetSkatCards(card1, card2);
      // -1 takes the place of a declaration word when the human has chosen none, here and for a
      // computer declarer below.
      table->DeclareGame(card1, card2, -1);
    } else if (r.declarer == 0) {
      // Read for the second time, after HidePanelControls: the list and the boxes must keep their
      // values while hidden.
      const std::int16_t word = ReadDeclaration();
      std::int16_t card1 = pushedCards[0], card2 = pushedCards[1];
      if (controller->IsHandGame()) table->GetSkatCards(card1, card2);
      table->DeclareGame(card1, card2, word);
      // Sent after the game is declared at this table. When another seat declares on the network,
      // no branch here calls DeclareGame.
      if (!local) TheGameSession().SendDeclaration(word, card1, card2);
    } else if (local) {
      std::int16_t card1 = 0, card2 = 0;
      table->GetSkatCards(card1, card2);
      if (!table->DeclareGame(card1, card2, -1)) {
        // The computer declarer found no game that reaches the bid.
        const std::int16_t declarer = r.declarer;
        SignalGameEvent(kOverbidEvent, declarer);
        std::string name;
        controller->GetSeatNameText(name, declarer);
        ShowNoteAlert(kTableList, kOverbidNote, name);
        gameEndedEarly = 1;
        InvalidateWindow();
        if (session != nullptr && session->showCardsOnGiveUp != 0) FrameLink().ShowOpenCardsWindows(declarer);
        // The state is set back directly, without SetTableState, so that the change to
        // kStateGameEnd starts from the declaration and not from the card play.
        tableState = kStateAfterBidding;
        SetTableState(kStateGameEnd, 0);
        return;
      }
    }
    // The two cards were needed by DeclareGame, so they are forgotten after it and not before.
    ClearPushedCards(false);
    if (positionBadges != nullptr) {
      positionBadges->SetPosition(r.leader, false);
      if (local) positionBadges->SetMark(0, false);
    }
    controller->ClearTrick();
  } else {
    ClearPushedCards(false);
    // A card of the human already lying in the trick arms the continue button again. Selecting it
    // makes DrawOwnHand leave its place in the hand empty.
    std::int16_t own = 0;
    table->GetTrickCard(0, own);
    continueArmed = own != 0 ? 1 : 0;
    if (continueArmed != 0) SetSelection(own);
    controls.Enable(window, kSkatContinue, continueArmed != 0);
    if (positionBadges != nullptr) {
      positionBadges->SetPosition(r.leader, false);
      if (local) positionBadges->SetMark(0, false);
    }
  }
  // A Null game is shown in the plain arrangement; trump games and Ramsch keep the sort options'.
  const bool null = r.gameClass == kSkatClassNull;
  // Sets the flag to the opposite of what is wanted, for ToggleSort to turn round. A Null game
  // enters the toggle with 1 and ends at 0; other games go 0 to 1 or 1 to 0 here and get their old
  // value back.
  if (sortByOptions == 0 || !null) sortByOptions = sortByOptions != 0 ? 0 : 1;
  ToggleSort(true);
  FrameLink().RedrawGameWindows(false, false);
  const bool open =
      (table->declarationWord & (kDeclareOuvert | kDeclareNullOuvert | kDeclareNullOuvertHand)) != 0;
  // The human's own open game needs no window, since that hand is on the table anyway, and Ramsch
  // has no declarer whose cards could be shown.
  if (open && r.declarer != 0 && r.gameClass != kSkatClassRamsch) {
    FrameLink().ShowOpenCardsWindows(r.declarer);
    // Opening the windows may have changed the drawing port, and the rest is drawn into this one.
    toolbox.SetDrawingPort(window);
    FrameLink().RedrawGameWindows(false, false);
  }
  if (continued) {
    if (continueArmed == 0) trickCardFresh = {1, 1, 1};
    bockRound = table->bockGamesLeft > 0 ? 1 : 0;
    markedRectCount = 0;
    return;
  }
  DrawGameLine(0, 0);
  DrawTablePictures();
  DrawBodyGauge();
  const bool computerDeclares = r.declarer != 0 && r.gameClass != kSkatClassRamsch;
  const bool animations = session != nullptr && session->animationsOn != 0;
  const bool sounds = session != nullptr && session->soundsOn != 0;
  // Sounds alone are enough for the announcements. Without them, animations must be on and a
  // computer seat must be declarer, which leaves Ramsch and the human's own game silent.
  if ((computerDeclares && animations && r.gameClass != kSkatClassRamsch) || sounds) {
    ShowTrickCards(false);
    toolbox.ValidateRect(toolbox.ClientRect(window));
    AnnounceDeclaration();
    toolbox.SetDrawingPort(window);
  }
  SeatCards cards{};
  controller->GetSeatCards(cards, 0);
  DrawOwnHand(cards);
  DrawComputerHands();
  toolbox.ValidateRect(toolbox.ClientRect(window));
  // The first trick can already take the game out of the card play, so the state is tested again
  // before the window is invalidated below.
  StartTrick(false);
  bockRound = table->bockGamesLeft > 0 ? 1 : 0;
  markedRectCount = 0;
  // The cards that the seats before the human played are shown with the whole table.
  if (tableState == kStateCardPlay) InvalidateWindow();
}

void SkatTableView::AnnounceDeclaration() {
  SkatTableController* table = Skat();
  if (table == nullptr || table->record == nullptr) return;
  const SkatGameRecord& r = *table->record;
  const std::int16_t declarer = r.declarer;
  const SkatSeatRecord& w = r.seats[declarer];
  // The human's own game is not announced, though Kontra and Re to it are. Ramsch is let in here
  // because it counts as nobody's game, whatever the declarer field holds.
  if (declarer != 0 || r.gameClass == kSkatClassRamsch) {
    switch (r.gameClass) {
      // The variant is added to the first Null event: variant 2 gives 1528. Null and Ramsch return
      // at once, so no Hand additions, Kontra or Re follow them.
      case kSkatClassNull: SignalGameEvent(1526 + w.nullVariant, declarer); return;
      case kSkatClassRamsch: SignalGameEvent(1533, -1); return;
      case kSkatClassGrand: SignalGameEvent(1532, declarer); break;
      // Suits 0 to 3 give the events 1518 to 1521; 1522 is already the Hand announcement, so a
      // larger suit number would announce something else.
      default: SignalGameEvent(1518 + w.trumpSuit, declarer); break;
    }
    if ((w.gameFlags & kGameHand) != 0) {
      SignalGameEvent(1522, declarer);
      if ((w.gameFlags & kGameSchneiderAnnounced) != 0) SignalGameEvent(1523, declarer);
      if ((w.gameFlags & kGameSchwarzAnnounced) != 0) SignalGameEvent(1524, declarer);
      if ((w.gameFlags & kGameOuvert) != 0) SignalGameEvent(1525, declarer);
    }
  }
  if (table->kontraSaid != 0) {
    // The pause sets Kontra apart from the game just announced; it is left out when seat 0 said
    // it.
    if (table->kontraSeat != 0) FrameLink().WaitWithMessages(kAnnouncementPause);
    SignalGameEvent(1530, table->kontraSeat);
  }
  if (table->reSaid != 0) {
    FrameLink().WaitWithMessages(kAnnouncementPause);
    SignalGameEvent(1531, declarer);
  }
  if (session != nullptr && session->soundsOn != 0) FrameLink().WaitWithMessages(kAfterAnnouncementPause);
}
