// The end of a game at the Skat table: the states 4 and 10 with the result panel, the story-mode states 7
// and 9 and the leaving of a room, the end of a session with the final ranking, the menu items of the
// Skat table and the applying of changed settings.
#include "club/game_session_link.h"
#include "club/standings.h"
#include "frame/controls_input.h"
#include "frame/drawing_text.h"
#include "frame/frame_values.h"
#include "frame/session_state.h"
#include "frame/strings.h"
#include "games/skat/skat_score_list.h"
#include "games/skat/skat_statistics.h"
#include "games/skat/skat_table_controller.h"
#include "players/skat/skat_engine.h"
#include "tables/final_ranking.h"
#include "tables/panel_controls.h"
#include "tables/skat/skat_table_view.h"
#include "tables/skat/skat_texts.h"
#include "tables/skat/skat_view_rules.h"
#include "tables/table_frame_link.h"
#include "tables/world_panel.h"
#include "world/pub_world.h"

namespace {

// The kinds handed to ShowCemeteryDialog: 4 when LeaveRoom finds a game left unfinished, 5 when
// SettleGameMoney or SettleRoomGameEnd returns false.
constexpr int kCemeteryUnfinished = 4;
constexpr int kCemeteryNoMoney = 5;
constexpr int kActivePairingsQuestion = 135;

// Texts of the result panel (list 1501 unless said otherwise).
constexpr int kWaitText = 171;
constexpr int kBaseValueText = 47;
constexpr int kCalculationText = 48;
constexpr int kSkatText = 3;
constexpr int kWithText = 56;
constexpr int kWithoutText = 57;
constexpr int kGameText = 58;  // " Spiel"
constexpr int kSchneiderText = 24;
constexpr int kAnnouncedText = 59;
constexpr int kSchwarzText = 25;
constexpr int kHandText = 23;
constexpr int kOpenText = 26;
// The numbers identify a text only within its list: 73 is also kPointsText in the table list, and
// 58 is both kGameText there and kLossNote here. This text and kLossNote must therefore be loaded
// with kNotesList, or a different text appears without an error.
constexpr int kOverbidText = 73;  // list 1503
constexpr int kKontraText = 61;
constexpr int kReText = 62;
constexpr int kLostText = 60;
constexpr int kPointsText = 73;
constexpr int kNoTrickText = 74;
constexpr int kLossNote = 58;  // list 1503
constexpr int kBookedText = 43;
constexpr int kEyesText = 42;
constexpr int kPairingEndText = 110;

}  // namespace

// ---- States 4 and 10.

void SkatTableView::EnterGameEndState(bool continued) {
  // With continued set, nothing is scored, settled or signalled again; the auto-continue is armed
  // once more and the table repainted. A fresh entry either waits for a relayed result with
  // controlLock set, or scores and settles the deal itself.
  SkatTableController* table = Skat();
  PanelControls& controls = Controls();
  HidePanelControls(1);
  if (!continued) {
    if (IsNetwork(1)) {
      // The result comes from the host.
      controlLock = 1;
      controls.Enable(window, kSkatDeal, false);
      CancelAutoContinue();
    } else if (table != nullptr) {
      controlLock = 0;
      // Booked once per deal: the card play may have booked the game already at its last trick.
      table->GameEndScoring(gameEndedEarly, table->endedEarly);
      FrameLink().GameBooked(table);
      // Without a session the stake is computed from an entrance value of 0.
      const std::int32_t amount = ComputeStake(session != nullptr ? session->entranceValue : 0);
      // A false return moves the table to kStateCemetery. The code after this branch therefore
      // tests tableState again: in that state there is no result signal and the deal button is not
      // shown.
      if (!table->SettleGameMoney(0, amount)) {
        FrameLink().ShowCemeteryDialog(kCemeteryNoMoney);
        HidePanelControls(0);
        SetTableState(kStateCemetery, 0);
        RectRecord playArea;
        GetPlayArea(playArea);
        Paint(playArea);
      }
      ArmAutoContinue();
    }
  } else {
    ArmAutoContinue();
  }
  InvalidatePlayArea(session == nullptr || session->soundsOn == 0);
  FrameLink().RedrawGameWindows(true, false);
  FrameLink().CloseEmptyOpenCardsWindows();
  // On a network the signal is left to RelayedGameResult, which gives it once the result has
  // arrived.
  if (!continued && !IsNetwork() && tableState != kStateCemetery) SignalGameResult();
  if (tableState != kStateCemetery) {
    controls.Show(window, kSkatDeal, true);
    // A table still waiting for its result shows the deal button but keeps it disabled;
    // RelayedGameResult clears controlLock and enables it.
    controls.Enable(window, kSkatDeal, controlLock == 0);
    controls.RedrawItem(window, kSkatDeal);
  }
  placeRects[kSelectedCardPlace] = {};
}

// Ends the waiting that EnterGameEndState began: the relayed values go into the record, the lock
// is lifted and the panel is drawn at once. A declarer outside 0 to 2 makes it return before
// anything is changed, so controlLock then stays as it was.
void SkatTableView::RelayedGameResult(std::int16_t declarer, std::int16_t value, bool withTopJack,
                                      bool schneider, bool schwarz, std::int16_t matadors, bool grandBase24,
                                      std::int16_t bockGames) {
  SkatTableController* table = Skat();
  if (table == nullptr || table->record == nullptr || declarer < 0 || declarer > 2) return;
  PaneToolbox& toolbox = Toolbox();
  const WindowHandle kept = toolbox.GetDrawingPort();
  toolbox.SetDrawingPort(window);
  // GiveUp comes before the assignments below, so whatever it leaves in those record fields is
  // replaced by the relayed values. The panel reads its result later through LastEntryResult and
  // its calculation from these fields, so both have to be in place before DrawResultPanel.
  controller->GiveUp(declarer, value);
  table->bockGamesLeft = bockGames;
  SkatGameRecord& r = *table->record;
  r.declarer = static_cast<std::uint8_t>(declarer);
  r.withTopJack = withTopJack ? 1 : 0;
  r.schneider = schneider ? 1 : 0;
  r.schwarz = schwarz ? 1 : 0;
  r.matadors = static_cast<std::uint8_t>(matadors);
  r.grandBase24 = grandBase24 ? 1 : 0;
  // This has to be cleared before DrawResultPanel, which otherwise draws just the waiting text and
  // returns.
  controlLock = 0;
  Controls().Enable(window, kSkatDeal, true);
  RectRecord playArea;
  GetPlayArea(playArea);
  // The panel is drawn directly here and not through an invalidation, so what stood in the play
  // area, such as the waiting text, is wiped first.
  toolbox.FillRectWhite(playArea);
  DrawResultPanel();
  ArmAutoContinue();
  SignalGameResult();
  FrameLink().NotifySessionInfoWindows(false);
  FrameLink().RedrawGameWindows(true, false);
  toolbox.SetDrawingPort(kept);
}

// ---- The result panel.

void SkatTableView::DrawPairingEndLine() {
  // The line stands at a fixed position in the window, not relative to the panel. It leaves its
  // own font, size and style set, which is why DrawResultPanel sets the area font and the style
  // again after calling it.
  SkatTableController* table = Skat();
  const bool null =
      table != nullptr && table->record != nullptr && table->record->gameClass == kSkatClassNull;
  SetTextFont(null ? kCourierFont : kArialFont);
  SetTextStyle(null ? 0 : 1);
  SetTextSize(12);
  Toolbox().DrawTextAtPen(LoadListString(kTableList, kPairingEndText), 130, 20);
}

// Draws the panel from the record, the score list and the controller's last entry without changing
// the result, so it can be repeated for each repaint. The verdict and the skat stand on the left,
// the calculation column starts at xr, and the series sums are placed from the bottom edge. Later
// parts reuse columnWidth as the calculation part leaves it, so the order of the parts matters.
void SkatTableView::DrawResultPanel() {
  SkatTableController* table = Skat();
  if (table == nullptr || table->record == nullptr) return;
  PaneToolbox& toolbox = Toolbox();
  const WindowHandle kept = toolbox.GetDrawingPort();
  toolbox.SetDrawingPort(window);
  DrawStatusPicture();
  if (table != nullptr) DrawElapsedTime(table->playTime, timeRect);
  RectRecord P;
  CenterAtBottom(resultPanelPicture, P);
  if (resultPanelPicture != nullptr) toolbox.DrawPicture(resultPanelPicture, P.left, P.top);
  SetAreaFont();
  // Extra spacing for the seniors' view on screen class 2 and above. It feeds several distances:
  // the Ramsch lines are e + 16 apart, so 18 instead of 16, and the series sums e + 15, so 17
  // instead of 15.
  const std::int32_t e = ScreenClass() >= 2 && session != nullptr && session->seniorsView == 1 ? 2 : 0;
  SetTextStyle(0);
  auto text = [&toolbox](const std::string& s, std::int32_t x, std::int32_t y) {
    toolbox.DrawTextAtPen(s, x, y);
  };
  auto rightAligned = [&toolbox](const std::string& s, std::int32_t right, std::int32_t y) {
    toolbox.DrawTextAtPen(s, right - toolbox.MeasureText(s), y);
  };
  // While the lock is set the result has not arrived, so nothing of the record may be shown yet.
  // This early return has to restore the drawing port itself.
  if (controlLock != 0) {
    const std::string wait = LoadListString(kTableList, kWaitText);
    text(wait, (Width(P) - toolbox.MeasureText(wait)) / 2, 40);
    toolbox.SetDrawingPort(kept);
    return;
  }
  const SkatGameRecord& r = *table->record;
  const std::int16_t word = table->declarationWord;
  // The left edge of the calculation column, 150 to the right of the panel's middle: a panel 600
  // wide starting at 20 gives 20 + 300 + 150 = 470.
  const std::int32_t xr = P.left + Width(P) / 2 + 150;

  // The base value of the game.
  if (r.gameClass != kSkatClassNull && r.gameClass != kSkatClassNone) {
    std::string base;
    if (r.gameClass == kSkatClassRamsch) {
      base = LoadListString(kTableList, 27);
    } else if (r.gameClass == kSkatClassGrand && (word & kDeclareOuvert) != 0) {
      // Only 30 and 36 have table texts of their own; every other value, and a missing session
      // with its default of 24, takes the text from the notes list. The same setting decides below
      // whether the open game gets a line in the column.
      const std::int16_t ouvert = session != nullptr ? session->skatGrandOuvertValue : 24;
      base = ouvert == 30   ? LoadListString(kTableList, 70)
             : ouvert == 36 ? LoadListString(kTableList, 69)
                            : LoadListString(kNotesList, 59);
    } else if (r.gameClass == kSkatClassGrand) {
      base = LoadListString(kTableList, session != nullptr && session->skatGrandValue24 != 0 ? 67 : 68);
    } else {
      // The mask keeps the text number within 63 to 66, so it cannot run into the Grand texts 67
      // and 68; a trumpSuit of 2 gives 65. A declarer of 3 or more falls back to seat 0 to keep
      // the index within the three seats.
      base = LoadListString(kTableList, 63 + (r.seats[r.declarer < 3 ? r.declarer : 0].trumpSuit & 3));
    }
    text(LoadListString(kTableList, kBaseValueText) + base, P.left + 70, P.bottom - 42);
  }
  text(bidTexts[4] + BidValueText(table->currentBid),
       P.left + 20, P.top + 90);
  text(LoadListString(kTableList, kSkatText) + ":", P.left + 20, P.top + 118);
  RectRecord cardSize;
  if (session != nullptr) session->CardSizeB(cardSize);
  const RectRecord skat1{P.left + 20, P.top + 125, P.left + 20 + Width(cardSize),
                         P.top + 125 + Height(cardSize)};
  const RectRecord skat2{skat1.right + 10, skat1.top, skat1.right + 10 + Width(cardSize), skat1.bottom};
  // smallCards is a field of the view and not an argument, so it must go back to 0 after the two
  // skat cards or it would stay set for later drawing.
  smallCards = 1;
  DrawCard(table->storedDeck[kSkatPlace1], skat1);
  DrawCard(table->storedDeck[kSkatPlace2], skat2);
  smallCards = 0;
  SetAreaFont();
  SetTextStyle(0);

  const bool won = controller->LastEntryWon();
  // This default holds for Null and Ramsch. A Grand or suit game replaces it with the width of the
  // score picture less 2, and the series sums below are aligned with whichever value is left.
  std::int32_t columnWidth = 119;
  if (r.gameClass == kSkatClassNull) {
    DrawGameLine(P.left + 20, P.bottom - 45);
    SetAreaFont();
  } else if (r.gameClass == kSkatClassGrand || r.gameClass == kSkatClassSuit) {
    // Without the picture a size of 110 by 140 is assumed, so the column keeps a usable layout:
    // columnWidth becomes 108.
    const RectRecord score =
        scorePicture != nullptr ? toolbox.PictureBounds(scorePicture) : RectRecord{0, 0, 110, 140};
    if (scorePicture != nullptr) toolbox.DrawPicture(scorePicture, xr + 3, P.top + 77);
    columnWidth = Width(score) - 2;
    const std::int32_t s = ScreenClass() >= 2 ? 17 : 14;
    std::int32_t y = P.top + 90 + (ScreenClass() >= 2 ? 3 + (e != 0 ? 1 : 0) : 0);
    SetTextStyle(4);
    const std::string calculation = LoadListString(kTableList, kCalculationText);
    text(calculation, xr - toolbox.MeasureText(calculation), P.top + 90);
    SetTextStyle(0);
    bool first = true;
    std::int32_t v = 0;
    // The column's lines in the status font: the lined paper is narrow.
    SetStatusFont();
    // Each line's label ends before its number, on the paper.
    auto row = [&](const std::string& label, std::int32_t value, std::int32_t indent = 6) {
      const std::string number = NumberToText(value);
      DrawTextWithin(label, xr + indent, y, {xr, P.top, xr + columnWidth - toolbox.MeasureText(number) - 4, P.bottom});
      rightAligned(number, xr + columnWidth, y);
      y += s + (first ? 1 : 0);
      first = false;
    };
    // v is the running multiplier that each following line shows and raises inside its own call,
    // so moving a line changes the numbers after it. With 2 matadors, Schneider made, Kontra said
    // and the game lost without Hand, the lines read 3, 4, 8 and -16.
    v = r.matadors + 1;
    // "mit 2 Spiel"/"with 2, game": the word after the number brings its own separator. Where the paper is
    // too narrow for the game word ("without 5, game 6") it goes: the number at the right says the game.
    const std::string matadors =
        LoadListString(kTableList, r.withTopJack != 0 ? kWithText : kWithoutText) + " " + NumberToText(r.matadors);
    std::string withGame = matadors + LoadListString(kTableList, kGameText);
    // The limit repeats the one in row, with the same indent of 6 and gap of 4, and has to change
    // together with it. With a column of 108 and a number 8 wide, the label may take 90.
    if (xr + 6 + toolbox.MeasureText(withGame) > xr + columnWidth - toolbox.MeasureText(NumberToText(v)) - 4)
      withGame = matadors;
    row(withGame, v);
    const bool schneiderAnnounced = (word & kDeclareSchneider) != 0;
    const bool schwarzAnnounced = (word & kDeclareSchwarz) != 0;
    // An announced Schneider gets its line even when it was not reached, and the announcement adds
    // a further one. Setting v to matadors + 2 is the same as one step up, because v is still
    // matadors + 1 here.
    if (r.schneider != 0 || schneiderAnnounced)
      row(LoadListString(kTableList, kSchneiderText), v = r.matadors + 2);
    if (schneiderAnnounced) row(LoadListString(kTableList, kAnnouncedText), ++v, 30);
    if (r.schwarz != 0 || schwarzAnnounced) row(LoadListString(kTableList, kSchwarzText), ++v);
    if (schwarzAnnounced) row(LoadListString(kTableList, kAnnouncedText), ++v, 30);
    if ((word & kDeclareHand) != 0) row(LoadListString(kTableList, kHandText), ++v);
    const std::int16_t ouvertValue = session != nullptr ? session->skatGrandOuvertValue : 24;
    // In a Grand the open game is a step of its own only when its value is 24. With another value
    // the base text chosen above already stands for the open game, and a line here would count it
    // twice.
    if ((word & kDeclareOuvert) != 0 && (r.gameClass != kSkatClassGrand || ouvertValue == 24))
      row(LoadListString(kTableList, kOpenText), ++v);
    // The overbid steps appear only in a lost game and are added in one go: a multiplier of 3 with
    // 2 steps becomes 5. They must come before the doublings, which apply to the whole sum.
    if (!won && table->overbidSteps > 0)
      row(LoadListString(kNotesList, kOverbidText), v += table->overbidSteps);
    // Kontra, Re and Bock each double what has been reached so far, so a multiplier of 4 with all
    // three becomes 8, 16 and 32. Any line that adds a step belongs above these.
    if (table->kontraSaid != 0) row(LoadListString(kTableList, kKontraText), v *= 2);
    if (table->reSaid != 0) row(LoadListString(kTableList, kReText), v *= 2);
    if (bockRound != 0) row(SkatGameNames[kSkatNameBock], v *= 2);
    // A lost game counts double and negative. For a lost Hand game that depends on a setting, so
    // the factor is first worked back from the booking.
    if (!won) {
      std::int32_t lost = -2 * v;
      if ((word & kDeclareHand) != 0) {
        // The game value as it was booked (its byte alone may stand for several values).
        const std::int16_t bid = table->GameValueOfRecord();
        const std::int16_t result = controller->LastEntryResult();
        // The variable bid holds the game value here, and dividing it by the game level gives the
        // base value. A value of 36 at level 3 gives 12, and a booked result of -72 then gives -6.
        // The two zero tests guard both divisions; if they fail, or the result equals the game
        // value, skatHandLostDouble decides between -2 * v and -v.
        if (bid != result && r.work.gameLevel != 0 && bid / r.work.gameLevel != 0) {
          lost = result / (bid / r.work.gameLevel);
        } else {
          lost = session != nullptr && session->skatHandLostDouble != 0 ? -2 * v : -v;
        }
      }
      row(LoadListString(kTableList, kLostText), lost);
    }
    // The points close the column on the paper, clear of the series sums below it.
    const std::int32_t pointsY = std::min(y + 3, P.top + 77 + Height(score) - 4);
    SetTextStyle(1);
    text(LoadListString(kTableList, kPointsText), xr + 6, pointsY);
    // The points are the booked result and are not computed from v. The column above only explains
    // the booking, so a change to its lines does not alter what was scored.
    rightAligned(NumberToText(controller->LastEntryResult()), xr + columnWidth, pointsY);
    SetAreaFont();
    SetTextStyle(0);
  } else if (r.gameClass == kSkatClassRamsch) {
    const std::string calculation = LoadListString(kTableList, kCalculationText);
    // The column stands further left than the calculation of a trump game; "Berechnung: " ends where the
    // seats' names begin.
    const std::int32_t xm = xr - 9 * e - 55;
    text(calculation, xm - toolbox.MeasureText(calculation), P.top + 90);
    std::int16_t points[3] = {};
    for (int s = 0; s < 3; ++s) {
      const std::int32_t y = P.top + 90 + s * (e + 16);
      std::string name;
      controller->GetSeatNameText(name, static_cast<std::int16_t>(s));
      text(name, xm, y);
      points[s] = r.cardPoints[s];
      rightAligned(NumberToText(points[s]), xm + 130, y);
      // The note stands just right of the points, because a seat with 0 points may still have
      // taken a trick.
      if (r.tookTrick[s] == 0) text(LoadListString(kTableList, kNoTrickText), xm + 132, y);
    }
    const std::int32_t skatY = P.top + 90 + 3 * (e + 16);
    text(LoadListString(kTableList, kSkatText), xm, skatY);
    // The deck holds 120 card points, so the skat is what the three seats lack: 50, 40 and 20
    // leave 10.
    rightAligned(NumberToText(120 - points[0] - points[1] - points[2]), xm + 130, skatY);
    if (bockRound != 0) text(SkatGameNames[kSkatNameBock] + ": * 2", xm, P.top + 90 + 4 * (e + 16));
  }

  // The series sums, from the bottom up.
  SkatScoreHeader header;
  GetSkatScoreHeader(table->scoreList, header);
  const bool rated = session != nullptr && session->performanceRating != 0;
  const std::int32_t c = columnWidth + 12 * e + 20;
  // Seat 0 stands lowest. With normal spacing the three lines are 12, 27 and 42 above the bottom
  // edge.
  for (int k = 0; k < 3; ++k) {
    const std::int32_t y = P.bottom - 12 - k * (e + 15);
    std::string name;
    controller->GetSeatNameText(name, static_cast<std::int16_t>(k));
    text(name + ":", xr - 44, y);
    rightAligned(NumberToText(rated ? header.ratedSums[k] : header.sums[k]), xr - 50 + c, y);
  }

  SetTextStyle(1);
  if (pictureFlag != 0) DrawPairingEndLine();
  SetAreaFont();
  SetTextStyle(1);
  // The verdict speaks about the last entry, and the Ramsch case reads it at index count - 1, so
  // an empty list must not get here.
  if (SkatScoreEntryCount(table->scoreList) > 0) {
    // No seat from 0 to 2 is the declarer, so there is no name to put into a verdict and only a
    // general note is shown.
    if (r.declarer >= 3) {
      text(LoadListString(kNotesList, kLossNote), P.left + 130, P.top + 30);
    } else {
      std::string verdict;
      // Seat 0 is the human player. The texts for that seat are complete sentences, while the
      // others are endings that follow the seat's name.
      const bool human = r.declarer == 0;
      std::string name;
      if (!human) controller->GetSeatNameText(name, r.declarer);
      const bool trump = r.gameClass == kSkatClassGrand || r.gameClass == kSkatClassSuit;
      if (!won) {
        if (trump) {
          verdict = human ? LoadListString(kTableList, 41) : name + LoadListString(kTableList, 39);
        } else if (r.gameClass == kSkatClassRamsch && !human) {
          // Every seat charged in the last entry is named.
          SkatScoreEntry entry;
          GetSkatScoreEntry(table->scoreList, SkatScoreEntryCount(table->scoreList) - 1, entry);
          std::string names;
          int count = 0;
          for (int s = 0; s < 3; ++s)
            if (entry.values[s] != 0) {
              std::string seatName;
              controller->GetSeatNameText(seatName, static_cast<std::int16_t>(s));
              names += (count++ > 0 ? " & " : "") + seatName;
            }
          if (count == 0) names = name;
          verdict = names + LoadListString(kTableList, count >= 2 ? 180 : 49);
        } else {
          verdict = human ? LoadListString(kTableList, 50) : name + LoadListString(kTableList, 49);
        }
      } else if (r.gameClass == kSkatClassNull) {
        verdict = human ? LoadListString(kTableList, 54) : name + LoadListString(kTableList, 53);
      } else if (r.gameClass == kSkatClassRamsch) {
        verdict = human ? LoadListString(kTableList, 52) : name + LoadListString(kTableList, 51);
      } else {
        verdict = human ? LoadListString(kTableList, 40) : name + LoadListString(kTableList, 38);
      }
      if (trump) verdict += NumberToText(r.cardPoints[0]) + LoadListString(kTableList, kEyesText);
      text(verdict, P.left + 110, P.top + 30);
      text(LoadListString(kTableList, kBookedText) + NumberToText(controller->LastEntryResult()),
           P.left + 110, P.top + 50);
    }
  }
  SetTextFont(kCourierFont);
  SetTextSize(12);
  SetTextStyle(0);
  toolbox.SetDrawingPort(kept);
}

// ---- Leaving a room and the end of a session.

void SkatTableView::LeaveRoom() {
  // Settles and leaves a room of the story mode, ending either in kStateCemetery or in
  // kStateEntrance. Nothing has been changed yet when a guard fails or the player declines in
  // AskLeaveRoom.
  SkatTableController* table = Skat();
  WorldPanel* panel = SidePanel();
  if (panel == nullptr || session == nullptr || session->playMode != 2 || table == nullptr) return;
  if (!AskLeaveRoom(tableState)) return;
  FrameLink().CloseAllSecondaryWindows();
  // The room type and the stake are read before the session may turn into a plain table below, and
  // every later test uses these values.
  const std::int16_t roomType = GetRoomType();
  const std::int32_t amount = ComputeStake(session->entranceValue);
  if (session->sessionMode == kLeague || session->sessionMode == kCup) {
    // The question changes nothing: the session becomes a plain table either way.
    AskOkCancel(kTableList, kActivePairingsQuestion);
    session->sessionMode = kPlainTable;
    HostFlag = false;
  }
  auto toCemetery = [&](int kind) {
    FrameLink().ShowCemeteryDialog(kind);
    HidePanelControls(0);
    SetTableState(kStateCemetery, 0);
  };
  // The money is settled first, whichever branch follows. The other tests concern only room types
  // 7 and 8. When playing for money, IsRoomGameFinished decides unless the state already marks an
  // end; when playing for nothing, the table state alone decides. In room 7 for nothing, leaving
  // during kStateCardPlay leads to the cemetery, leaving in kStateBeforeDeal to the entrance.
  if (!table->SettleRoomGameEnd(0, tableState, roomType, amount)) {
    toCemetery(kCemeteryNoMoney);
  } else if ((roomType == 7 || roomType == 8) && !PlaysForNothing() && tableState != kStateGameEndNoPanel &&
             tableState != kStateSessionEnd && !TheGameSession().IsRoomGameFinished(controller, kGameSkat)) {
    toCemetery(kCemeteryUnfinished);
  } else if ((roomType == 7 || roomType == 8) && PlaysForNothing() && tableState != kStateBeforeDeal &&
             tableState != kStateGameEnd && tableState != kStateGameEndNoPanel &&
             tableState != kStateNothing && tableState != kStateSessionEnd) {
    // Leaving a game that plays for nothing unfinished costs the game as well.
    toCemetery(kCemeteryUnfinished);
  } else {
    HidePanelControls(0);
    SetTableState(kStateEntrance, 0);
  }
  InvalidateWindow();
}

void SkatTableView::OnSessionEnd() {
  SkatTableController* table = Skat();
  if (table == nullptr) return;
  std::string names[3];
  for (int s = 0; s < 3; ++s) controller->GetSeatNameText(names[s], static_cast<std::int16_t>(s));
  SkatScoreHeader header;
  GetSkatScoreHeader(table->scoreList, header);
  // The same choice between rated and plain sums as in the result panel, so the ranking agrees
  // with the sums the player has just seen.
  const bool rated = session != nullptr && session->performanceRating != 0;
  const std::int32_t scores[3] = {rated ? header.ratedSums[0] : header.sums[0],
                                  rated ? header.ratedSums[1] : header.sums[1],
                                  rated ? header.ratedSums[2] : header.sums[2]};
  std::int16_t places[3] = {};
  RankThreeScores(scores, places);
  CountSkatResultInStatistics(places, 0, 1);
  // Only the place of seat 0 counts here, and a smaller place number gives a larger value.
  SetControllerValue(3 - places[0]);
  FrameLink().ShowFinalRanking(places, names, kFinalRankingOfSeries);
  // kStateGameEndNoPanel is kept, since LeaveRoom treats both states as an ended session. The
  // field is set directly and not through SetTableState.
  if (tableState != kStateGameEndNoPanel) tableState = kStateSessionEnd;
}

// ---- Menus and settings.

void SkatTableView::UpdateMenus() {
  // Collects the state of the table into plain facts, lets SkatViewMenuSteps turn them into steps
  // and carries those out in the order given. A new menu rule therefore needs its fact filled in
  // here. Without a table or record, the facts of the running game keep the defaults of
  // SkatMenuFacts.
  SkatTableController* table = Skat();
  SkatMenuFacts f;
  f.tableState = tableState;
  f.clientMode = ClientMode;
  f.hostFlag = HostFlag;
  f.storyMode = StoryMode;
  f.gameChanged = GameChanged;
  f.sessionMode = session != nullptr ? session->sessionMode : std::int16_t{kPlainTable};
  f.roomType = GetRoomType();
  f.continueArmed = continueArmed != 0;
  f.ramschOnly = ramschOnly != 0;
  f.dealButtonUsable = Controls().IsUsable(window, kSkatDeal);
  f.sortByOptions = sortByOptions != 0;
  f.surchargeBits = session != nullptr ? session->surchargeBits : 0;
  f.mayAnnounceKontraRe = MayAnnounceKontraRe();
  f.sessionStarted = TheGameSession().Exists();
  f.pairingFinished = pictureFlag != 0;
  f.f4Held = FunctionKeysHeld[3];
  if (table != nullptr && table->record != nullptr) {
    const SkatGameRecord& r = *table->record;
    f.claimPending = table->claimPending != 0;
    f.ramschGame = r.gameClass == kSkatClassRamsch;
    f.humanLeads = r.leader == 0;
    // Without an engine the flags are 0 and the declarer is -1, so neither open-cards fact can
    // become true.
    const std::int32_t kind = table->engine != nullptr ? table->engine->image.gameKind.flags : 0;
    const std::int32_t declarer = table->engine != nullptr ? table->engine->image.declarerSeat : -1;
    // One of the three bits 0x40, 0x100 and 0x200 is enough, and only during the card play. An
    // open game of seat 0 sets no fact, as that is the human's own hand.
    const bool open = tableState == kStateCardPlay && (kind & 0x340) != 0;
    f.openDeclarerSeat1 = open && declarer == 1;
    f.openDeclarerSeat2 = open && declarer == 2;
  }
  TableFrameLink& frame = FrameLink();
  for (const MenuStep& step : SkatViewMenuSteps(f)) {
    if (step.kind == MenuStep::Enable) frame.EnableMenuCommand(step.id, step.on);
    if (step.kind == MenuStep::Check) frame.CheckMenuCommand(step.id, step.on);
  }
}

void SkatTableView::ApplySettings() {
  // Carries changed settings into a table that may be in the middle of a deal. The parts that hold
  // in every state come first; the two early returns then keep tables at the entrance or before a
  // deal away from the steps for a running game.
  StoreSessionProgress();
  if (controller != nullptr) controller->ApplySettings(session);
  LoadSkatViewTexts(*this);
  FillBidList();
  // The count is taken over after FillBidList, so the view's ladder matches the list just filled.
  ladderCount = SkatBidLadderCount;
  UpdateTitle();
  StopAllFilms();
  ApplyRoom();
  if (WorldPanel* panel = SidePanel()) panel->ApplyPlayMode();
  if (tableState == kStateEntrance && !StoryMode) {
    // Play at a plain table was chosen in the pub: the table waits for its first deal, without the pub's
    // controls.
    if (WorldPanel* panel = SidePanel()) panel->HideWorldControls();
    SetTableState(kStateBeforeDeal, 0);
    InvalidateWindow();
    return;
  }
  // The sorting, the game list and the open cards below are left out in these two states; a
  // repaint of the table and the game windows is enough.
  if (tableState == kStateBeforeDeal || tableState == kStateEntrance) {
    InvalidatePlayArea(true);
    FrameLink().RedrawGameWindows(true, true);
    return;
  }
  ToggleSort(false);
  FillGameList();
  SkatTableController* table = Skat();
  if (tableState == kStateCardPlay && table != nullptr && table->record != nullptr) {
    const bool open =
        (table->declarationWord & (kDeclareOuvert | kDeclareNullOuvert | kDeclareNullOuvertHand)) != 0;
    // Changed settings may call for the open cards to be shown anew during the play. Each of the
    // three open declarations counts, but not for seat 0, whose cards the human already sees.
    if (open && table->record->declarer != 0) FrameLink().ShowOpenCardsWindows(table->record->declarer);
  }
  InvalidatePlayArea(true);
}
