// The bidding dialogue of the Skat table: forehand is the seat after the dealer, middlehand the seat after
// forehand, rearhand the dealer. In the first round middlehand bids to forehand while the dealer sits
// out (`firstRound` of the dealer); the survivor then hears the rearhand's bids. The human is seat 0, so
// the dealer decides the human's part: rearhand (dealer 0), middlehand (dealer 1) or forehand (dealer 2).
#include "club/game_session_link.h"
#include "frame/drawing_text.h"
#include "frame/frame_values.h"
#include "frame/session_state.h"
#include "frame/strings.h"
#include "frame/ticks.h"
#include "games/skat/skat_table_controller.h"
#include "tables/panel_controls.h"
#include "tables/skat/skat_table_view.h"
#include "tables/skat/skat_texts.h"
#include "tables/skat/skat_view_rules.h"
#include "tables/table_frame_link.h"
#include "world/pub_world.h"

namespace {

constexpr int kSaysText = 0;
constexpr int kHearsText = 1;
constexpr int kPassesText = 2;
constexpr int kHoldsText = 3;
constexpr int kBidValueText = 4;

constexpr int kHoldEvent = 1516;
constexpr int kPassEvent = 1517;
constexpr int kSilentPassEvent = 1549;
constexpr int kEarlyPassRemark = 1514;
constexpr int kBidValueEvents = 1000;
constexpr std::int32_t kComputerBidPause = 40;
constexpr std::uint32_t kBiddingEndPause = 100;
constexpr std::uint32_t kRelayedBidPause = 30;

std::int16_t ForehandOf(std::int16_t dealer) { return NextSeatOfThree(dealer); }
std::int16_t MiddlehandOf(std::int16_t dealer) { return NextSeatOfThree(NextSeatOfThree(dealer)); }

}  // namespace

// ---- The texts at the seats.

void SkatTableView::ShowSeatText(std::int16_t seat, int style, const std::string& text, bool mark) {
  // Seat 1 writes to area style + 1 and seat 2 to style + 3. DrawSeatBidText picks its area the
  // same way; if the two drift apart, a redraw leaves the first text standing beside the second.
  const int area = seat == 2 ? style + 3 : style + seat;
  OnOwnPort([&](PaneToolbox&) { DrawAreaText(area, text, mark); });
}

// The three writers from here on stay silent until showBidTexts is set. ComputerBidding,
// ComputerRaise and the relayed steps set it before they write.
void SkatTableView::ShowSeatBid(std::int16_t value, std::int16_t seat) {
  if (showBidTexts != 0) ShowSeatText(seat, kBidTextStyle, NumberToText(value), false);
}

void SkatTableView::ShowSeatPasses(std::int16_t seat) {
  if (showBidTexts != 0) ShowSeatText(seat, kBidTextStyle, bidTexts[kPassesText], false);
}

void SkatTableView::ShowSeatHolds(std::int16_t seat) {
  if (showBidTexts != 0) ShowSeatText(seat, kBidTextStyle, bidTexts[kHoldsText], false);
}

void SkatTableView::SignalBidValue(std::int16_t value, std::int16_t seat) {
  SignalGameEvent(value + kBidValueEvents, seat);
}

// Works out a seat's text anew from the dealer, the pass flags, the current bid and the seat's
// limit, not from what was last written. The order of the tests matters: a pass outranks the rest,
// then a dealer still waiting shows nothing, and after that the seat is either bidding or
// listening.
void SkatTableView::DrawSeatBidText(const RectRecord&, std::int16_t seat) {
  SkatTableController* table = Skat();
  if (table == nullptr) return;
  const auto s = static_cast<std::size_t>(seat);
  std::string text;
  if (passed[s] != 0) {
    text = bidTexts[kPassesText];
  } else if (firstRound[s] != 0) {
    return;  // the dealer sits out the first round
  } else {
    // Past the first-round test the dealer is the one who bids. Middlehand bids while forehand is
    // still in; once forehand has passed, middlehand listens to the dealer.
    const std::int16_t dealer = table->dealer;
    const bool bidder = seat == dealer || (seat == MiddlehandOf(dealer) &&
                                           passed[static_cast<std::size_t>(ForehandOf(dealer))] == 0);
    const std::int16_t bid = table->currentBid;
    const std::int16_t limit = table->bidLimits[s];
    // With a limit of 20 and 22 on the table a bidder shows nothing, while a listener goes back to
    // the hearing text.
    if (bidder) {
      if (bid < 18 || bid > limit) return;
      text = NumberToText(bid);
    } else {
      text = bid < 18 || bid > limit ? bidTexts[kHearsText] : bidTexts[kHoldsText];
    }
  }
  const int area = seat == 2 ? kBidTextStyle + 3 : kBidTextStyle + seat;
  DrawAreaText(area, text, false);
}

void SkatTableView::DrawCurrentBid() {
  SkatTableController* table = Skat();
  if (table == nullptr || tableState == kStateCardPlay) return;
  OnOwnPort([&](PaneToolbox& toolbox) {
    DrawStatusPicture();
    SetStatusFont();
    RectRecord status;
    GetStatusRect(status);
    toolbox.DrawTextAtPen(bidTexts[kBidValueText] + BidValueText(table->currentBid), status.left + 7,
                          status.bottom - GetStatusTextGap() - 4);
  });
}

void SkatTableView::RedrawBidTexts() {
  SkatTableController* table = Skat();
  OnOwnPort([&](PaneToolbox& toolbox) {
    if (skatPadPicture != nullptr) {
      RectRecord area;
      GetAreaRect(8, area);
      toolbox.DrawPicture(skatPadPicture, area.left, area.top);
    }
    if (drawBidTexts == 0 || table == nullptr) return;
    SetTextFont(kArialFont);
    SetTextSize(10);
    DrawSeatBidText(placeRects[kBidTextPlaceSeat1], 1);
    DrawSeatBidText(placeRects[kBidTextPlaceSeat2], 2);
    DrawCurrentBid();
    if (table->bockGamesLeft > 0) {
      RectRecord status;
      GetStatusRect(status);
      const int lift = ScreenClass() == 0 ? 6 : ScreenClass() == 1 ? 4 : 8;
      const std::int16_t room = GetRoomType();
      const std::int32_t width = status.right - status.left;
      const std::int32_t x =
          room >= 6 && room <= 8 ? status.left + width / 2 - 30 : status.left + (width / 3) * 2 - 40;
      // DrawCurrentBid returns early during the card play, so the status font is set again here.
      SetStatusFont();
      toolbox.DrawTextAtPen(SkatGameNames[kSkatNameBock], x, status.bottom - lift);
    }
  });
}

// ---- The human's two sets of controls.

void SkatTableView::UpdateBidControls() {
  // The human may act at once as the bidder: middlehand in the first round (dealer 1) or rearhand
  // in the second (dealer 0). As the answering seat it waits for a bid to arrive, unless
  // remoteDriven is set. With dealer 0 it sits out the first round in either case.
  SkatTableController* table = Skat();
  if (table == nullptr) return;
  const std::int16_t dealer = table->dealer;
  const bool remote = remoteDriven != 0;
  bool disable = false;
  if (firstRound[static_cast<std::size_t>(dealer)] == 0) {
    disable = dealer != 0 && !remote;
  } else {
    disable = dealer == 0 || (dealer == 2 && !remote);
  }
  SetBidControlsEnabled(disable);
}

// The argument says disable: true switches the controls off, false switches them on. A human who
// has passed does not get them back, and at a local table the call changes nothing.
void SkatTableView::SetBidControlsEnabled(bool disable) {
  // Only a network table waits with the controls for the other players' steps.
  if (!disable && passed[0] != 0) return;
  if (controlLock != 0 || !IsNetwork()) return;
  PanelControls& controls = Controls();
  // Finding the button already in the wanted state sets the lock; from then on calls have no
  // effect until a command or a relayed step clears it.
  if (controls.IsEnabled(window, kSkatPass) == !disable) {
    controlLock = 1;
    return;
  }
  for (int id : {kSkatBidList, kSkatPass, kSkatHigher, kSkatHold}) controls.Enable(window, id, !disable);
  if (!disable) {
    // Other seats may have raised the bid while the list was off, so it moves to the current bid.
    // The list counts from 1 and LadderPosition from 0, hence the + 1.
    SkatTableController* table = Skat();
    if (table != nullptr)
      controls.SetComboValue(window, kSkatBidList,
                             LadderPosition(SkatBidLadder, ladderCount, table->currentBid) + 1);
    controls.InvalidateItem(window, kSkatBidList);
  }
}

void SkatTableView::ShowBidMode() {
  // A nonzero bidModeShown means that the switch is still to be made. Clearing it here lets
  // ContinueBidding call this step after step without effect; ShowAnswerMode uses its own flag in
  // the same way.
  if (bidModeShown == 0) return;
  bidModeShown = 0;
  PanelControls& controls = Controls();
  controls.Show(window, kSkatBidList, true);
  controls.Show(window, kSkatHigher, true);
  controls.Show(window, kSkatPass, true);
  controls.Show(window, kSkatHold, false);
  if (SkatTableController* table = Skat())
    controls.SetComboValue(window, kSkatBidList,
                           LadderPosition(SkatBidLadder, ladderCount, table->currentBid) + 1);
  if (session != nullptr && session->soundsOn != 0 && passed[2] == 0) {
    OnOwnPort([this](PaneToolbox& toolbox) { toolbox.InvalidateRect(&trickRects[2]); });
  }
  UpdateBidControls();
}

void SkatTableView::ShowAnswerMode() {
  if (answerModeShown == 0) return;
  answerModeShown = 0;
  PanelControls& controls = Controls();
  controls.Show(window, kSkatBidList, false);
  controls.Show(window, kSkatHigher, false);
  controls.Show(window, kSkatPass, true);
  controls.Show(window, kSkatHold, true);
  UpdateBidControls();
}

// ---- The computer seats' steps.

void SkatTableView::ComputerBidding(std::int16_t bidder, std::int16_t answerer) {
  // Plays the whole duel of two computer seats in one call: the bidder climbs the ladder, the
  // answerer holds or passes, and on return one of the two has its pass flag set. ContinueBidding
  // builds on that when it looks for the survivor. If either is a network seat, nothing is decided
  // here and the relayed steps carry the duel.
  SkatTableController* table = Skat();
  if (table == nullptr) return;
  if (IsNetwork(bidder) || IsNetwork(answerer)) {
    SetBidControlsEnabled(true);
    return;
  }
  showBidTexts = 1;
  const auto b = static_cast<std::size_t>(bidder), a = static_cast<std::size_t>(answerer);
  // The bidder has to go above the current bid, so a limit equal to it already means a pass. The
  // answerer holds at equality: at 20, a limit of 20 is enough to hold but not to bid on.
  if (table->bidLimits[b] <= table->currentBid) {
    ShowSeatPasses(bidder);
    passed[b] = 1;
    SignalGameEvent(kPassEvent, bidder);
    return;
  }
  const int bidderPosition = LadderPosition(SkatBidLadder, ladderCount, table->bidLimits[b]);
  const int answererPosition = LadderPosition(SkatBidLadder, ladderCount, table->bidLimits[a]);
  int position = LadderPosition(SkatBidLadder, ladderCount, table->currentBid);
  // At most ten raises are played: 13 ladder places between bid and limit become 10 steps. The
  // steps left go into NextFirstRoundPosition together with the places of both limits.
  int steps = std::min(bidderPosition - position, 10);
  while (steps > 0) {
    position = NextFirstRoundPosition(position, bidderPosition, answererPosition, steps);
    table->currentBid = SkatBidLadder[position];
    ShowSeatBid(table->currentBid, bidder);
    SignalBidValue(table->currentBid, bidder);
    if (table->bidLimits[a] < table->currentBid) {
      ShowSeatPasses(answerer);
      passed[a] = 1;
      SignalGameEvent(kPassEvent, answerer);
      return;
    }
    ShowSeatHolds(answerer);
    SignalGameEvent(kHoldEvent, answerer);
    FrameLink().WaitWithMessages(kComputerBidPause);
    --steps;
  }
  // The bidder has reached its limit: its last bid stays on the table.
  passed[b] = 1;
  if (session != nullptr && session->soundsOn != 0) {
    SignalGameEvent(kPassEvent, bidder);
    InvalidatePlayArea(false);
  }
}

// Moves one ladder place up or passes. The limit is compared with the bid on the table, not with
// the next value, so limits are expected to be ladder values: with a limit of 20 the seat says 20
// at 18 and passes at 20.
void SkatTableView::ComputerRaise(std::int16_t seat) {
  SkatTableController* table = Skat();
  if (table == nullptr) return;
  showBidTexts = 1;
  const auto s = static_cast<std::size_t>(seat);
  if (table->currentBid < table->bidLimits[s]) {
    const int position = LadderPosition(SkatBidLadder, ladderCount, table->currentBid);
    if (position + 1 < ladderCount) table->currentBid = SkatBidLadder[position + 1];
    ShowSeatBid(table->currentBid, seat);
    SignalBidValue(table->currentBid, seat);
    return;
  }
  passed[s] = 1;
  ShowSeatPasses(seat);
  SignalGameEvent(kPassEvent, seat);
}

void SkatTableView::AnswerBid(std::int16_t seat, std::int16_t value) {
  SkatTableController* table = Skat();
  if (table == nullptr) return;
  // The bid goes on the table, no lower than kNoBid, before the seat answers. A network seat just
  // gets it sent and answers later through RelayedHoldOrPass, so its pass flag is still the old
  // one when this returns.
  table->currentBid = std::max<std::int16_t>(value, kNoBid);
  if (IsNetwork(seat)) {
    TheGameSession().SendBid(seat, value);
    return;
  }
  // A seat holds as long as the value does not pass its limit.
  if (table->bidLimits[static_cast<std::size_t>(seat)] < value) {
    ShowSeatPasses(seat);
    passed[static_cast<std::size_t>(seat)] = 1;
    SignalGameEvent(kPassEvent, seat);
    if (!Controls().IsUsable(window, kSkatPass)) SetBidControlsEnabled(false);
    return;
  }
  ShowSeatHolds(seat);
  if (value > 2) SignalGameEvent(kHoldEvent, seat);
}

// ---- The dialogue.

std::int16_t SkatTableView::ContinueBidding(std::int16_t action) {
  // One step of the dialogue. The action is the human's bid or a code for passing, holding or no
  // action. The dealer and its firstRound flag choose the branch; the branch changes the flags and
  // the current bid, and FinishBiddingCheck reads the result from them. Clearing
  // firstRound[dealer] is what starts the second round.
  SkatTableController* table = Skat();
  if (table == nullptr) return kBiddingRuns;
  GameSessionLink& gameSession = TheGameSession();
  const std::int16_t d = table->dealer;
  const auto dealer = static_cast<std::size_t>(d);
  // The rearhand bids against the human, or the human passes to it.
  auto rearhandBids = [&](std::int16_t rearhand, std::int16_t passTo) {
    ShowAnswerMode();
    if (action == kHumanPasses) {
      passed[0] = 1;
      // The second argument is 1 where the human was answering and 0 where it was bidding, here
      // and in the branches below.
      if (IsNetwork()) gameSession.SendHoldOrPass(passTo, 1);
    } else if (!IsNetwork(rearhand)) {
      ComputerRaise(rearhand);
    } else if (action != kNoHumanAction) {
      // With kNoHumanAction nothing is sent, so a call without a human step does not ask the far
      // seat for another raise.
      gameSession.SendRaiseBid(rearhand);
    }
  };
  auto seatBids = [&](std::int16_t seat) {
    if (!IsNetwork(seat)) {
      ComputerRaise(seat);
    } else if (action != kNoHumanAction) {
      gameSession.SendRaiseBid(seat);
    }
  };
  if (d == 0) {
    // The human is the dealer and waits while the two others settle the first round; the action is
    // not used here. At a network table the flag stays set until a relayed pass clears it.
    if (firstRound[dealer] != 0) {
      ComputerBidding(2, 1);
      if (!IsNetwork()) firstRound[dealer] = 0;
      ShowBidMode();
    } else {
      ShowBidMode();
      const std::int16_t survivor = passed[1] != 0 ? 2 : 1;
      if (action == kHumanPasses) {
        passed[0] = 1;
        if (IsNetwork()) gameSession.SendHoldOrPass(survivor, 0);
      } else {
        AnswerBid(survivor, action);
      }
    }
  } else if (d == 1 && firstRound[dealer] != 0) {
    // The human is middlehand and bids to seat 2. If it passes, the dealer takes over against seat
    // 2. If seat 2 passes, the human becomes the listener, so the controls change and the dealer's
    // step follows in the same call.
    ShowBidMode();
    if (action == kHumanPasses) {
      passed[0] = 1;
      // The flag is cleared before the redraw, because the pad's texts depend on it, and the
      // redraw comes before the duel, whose texts it would otherwise wipe.
      firstRound[dealer] = 0;
      RedrawBidTexts();
      ComputerBidding(1, 2);
      if (IsNetwork()) gameSession.SendHoldOrPass(2, 0);
    } else {
      AnswerBid(2, action);
      if (passed[2] != 0) {
        ShowAnswerMode();
        firstRound[dealer] = 0;
        RedrawBidTexts();
        seatBids(1);
      }
    }
  } else if (d == 2 && firstRound[dealer] != 0) {
    // The human is forehand and answers seat 1. At a local table any action other than a pass lets
    // seat 1 bid on; if seat 1 passes instead, the dealer opens the second round in the same call.
    ShowAnswerMode();
    if (action == kHumanPasses) {
      passed[0] = 1;
      firstRound[dealer] = 0;
      RedrawBidTexts();
      ComputerBidding(2, 1);
      if (IsNetwork()) gameSession.SendHoldOrPass(1, 1);
    } else {
      seatBids(1);
      if (passed[1] != 0) {
        firstRound[dealer] = 0;
        RedrawBidTexts();
        seatBids(2);
      }
    }
  } else {
    rearhandBids(d, d);
  }
  return FinishBiddingCheck();
}

// More than a query: besides reading the outcome from the three pass flags it may set the bid to
// 18, add a pass, change the buttons and pause.
std::int16_t SkatTableView::FinishBiddingCheck() {
  SkatTableController* table = Skat();
  if (table == nullptr) return kBiddingRuns;
  std::int16_t outcome = BiddingOutcomeOf(passed[0] != 0, passed[1] != 0, passed[2] != 0);
  const bool local = !IsNetwork();
  if (local && (outcome == kBiddingSeat1Won || outcome == kBiddingSeat2Won) && table->currentBid == kNoBid) {
    // Nobody bid: the last seat in plays for 18 when it would, and says nothing.
    if (table->bidLimits[static_cast<std::size_t>(outcome)] >= 18) {
      table->currentBid = 18;
    } else {
      passed[static_cast<std::size_t>(outcome)] = 1;
    }
  }
  DrawCurrentBid();
  PanelControls& controls = Controls();
  if (outcome == kBiddingHumanWon) {
    controls.Show(window, kSkatBidList, false);
    // A human left over without a bid of 18 may still pass, so the pass button stays; from 18 on
    // it goes.
    if (table->currentBid >= 18) {
      controls.Show(window, kSkatPass, false);
    } else if (!controls.IsUsable(window, kSkatPass)) {
      controls.Enable(window, kSkatPass, true);
    }
    controls.Show(window, kSkatHigher, false);
    controls.Show(window, kSkatHold, false);
    controls.Enable(window, kSkatTakeSkat, true);
    controls.Enable(window, kSkatLeaveSkat, true);
  } else if (outcome != kBiddingRuns) {
    if (outcome == kBiddingSeat2Won && local && table->currentBid < 18) {
      ShowSeatText(2, kBidTextStyle, bidTexts[kSaysText], false);
      if (table->bidLimits[2] < 18) {
        ShowSeatPasses(2);
        SignalGameEvent(kSilentPassEvent, 2);
        outcome = kBiddingAllPassed;
      } else {
        ShowSeatBid(18, 2);
        SignalBidValue(18, 2);
      }
    }
    WaitTicks(kBiddingEndPause);
  }
  return outcome;
}

// ---- The human's commands.

void SkatTableView::BiddingCommand(std::int16_t id) {
  SkatTableController* table = Skat();
  // A step is ignored while a pause runs (a click that came in meanwhile would act twice).
  if (table == nullptr || tableState != kStateDeal || NestedWaits > 0) return;
  PanelControls& controls = Controls();
  const bool remote = remoteDriven != 0;
  // At a network table the controls wait for the other players' answers.
  auto unlock = [&] {
    if (remote) return;
    // The lock goes first, because SetBidControlsEnabled returns at once while it is set. Passing
    // true then switches the controls off until a relayed step brings them back.
    controlLock = 0;
    SetBidControlsEnabled(true);
  };
  switch (id) {
    case kSkatHigher: {
      // List entries count from 1, so entry 3 becomes 4 and plays SkatBidLadder[3]. At the last
      // entry a beep sounds and the same value is played again. The clamp below keeps an odd entry
      // from reading outside the ladder.
      std::int32_t entry = controls.ComboValue(window, kSkatBidList);
      if (entry < ladderCount) {
        ++entry;
      } else {
        PlayBeep();
      }
      unlock();
      controls.SetComboValue(window, kSkatBidList, entry);
      controls.InvalidateItem(window, kSkatBidList);
      ContinueBidding(SkatBidLadder[std::clamp<std::int32_t>(entry, 1, ladderCount) - 1]);
      table->bidLimits[0] = table->currentBid;
      return;
    }
    case kSkatBidList: {
      const std::int32_t entry = controls.ComboValue(window, kSkatBidList);
      // An entry outside the ladder is no choice, and a value below 18 is no bid. A value under
      // the current bid puts the list back; an equal one goes through.
      if (entry < 1 || entry > ladderCount) return;
      const std::int16_t value = SkatBidLadder[entry - 1];
      if (value < 18) return;
      if (value < table->currentBid) {
        controls.SetComboValue(window, kSkatBidList,
                               LadderPosition(SkatBidLadder, ladderCount, table->currentBid) + 1);
        return;
      }
      unlock();
      ContinueBidding(value);
      table->bidLimits[0] = value;
      return;
    }
    case kSkatHold:
      unlock();
      ContinueBidding(kHumanHolds);
      table->bidLimits[0] = table->currentBid;
      return;
    case kSkatPass: {
      // The buttons go off before the step runs. At a network table unlock then finds them off
      // already and sets the lock.
      for (int item : {kSkatBidList, kSkatPass, kSkatHigher, kSkatHold}) controls.Enable(window, item, false);
      unlock();
      const std::int16_t outcome = ContinueBidding(kHumanPasses);
      if (outcome == kBiddingHumanWon) {
        SetTableState(kStateAfterBidding, 0);
        return;
      }
      if (outcome == kBiddingRuns || IsNetwork()) return;
      table->BeginGameRecord(outcome, 0);
      const std::int16_t evaluated =
          table->record != nullptr ? table->DecodeBidByte(table->record->seats[0].bidLimit) : 0;
      // The remark comes when the human did not reach 18 although its hand was worth it and the
      // game went cheaply: a hand valued 24 draws it with the bid at 20, but not at 24.
      if (table->bidLimits[0] < 18 && evaluated > 17 && table->currentBid < 30 &&
          table->currentBid < evaluated)
        SignalGameEvent(kEarlyPassRemark, 1 + RandomNumber() % 2);
      SetTableState(kStateCardPlay, 0);
      return;
    }
    case kSkatTakeSkat:
    case kSkatLeaveSkat:
      // A human left over without a bid plays for 18, and at a network table that bid is sent as
      // well.
      if (table->currentBid < 18) {
        table->currentBid = 18;
        if (IsNetwork()) TheGameSession().SendBid(1, 18);
      }
      table->BeginGameRecord(0, id == kSkatLeaveSkat ? 1 : 0);
      SetTableState(kStateAfterBidding, 0);
      return;
    default: return;
  }
}

// ---- The steps of other seats at a network table.

void SkatTableView::RelayedBid(std::int16_t seat, std::int16_t value) {
  SkatTableController* table = Skat();
  if (table == nullptr || seat < 0 || seat > 2) return;
  // A bid the table cannot take (not a higher value of the ladder) is not shown.
  if (!table->AcceptRelayedBid(value)) return;
  PaneToolbox& toolbox = Toolbox();
  const WindowHandle kept = toolbox.GetDrawingPort();
  toolbox.SetDrawingPort(window);
  showBidTexts = 1;
  const auto dealer = static_cast<std::size_t>(table->dealer);
  const bool remote = remoteDriven != 0;
  // A value below 18 stands for a pass here, and it ends the first round. The lock has to be
  // cleared before the controls are updated, or the update would have no effect.
  if (value < 18) {
    passed[static_cast<std::size_t>(seat)] = 1;
    ShowSeatPasses(seat);
    SignalGameEvent(kSilentPassEvent, seat);
    firstRound[dealer] = 0;
    controlLock = 0;
    UpdateBidControls();
    // The dealer comes right after middlehand, so this is middlehand's pass, and the pad is
    // redrawn for the second round.
    if (table->dealer == NextSeatOfThree(seat)) {
      RedrawBidTexts();
    } else if (seat == table->dealer && seat == 2 && table->currentBid < 18) {
      ContinueBidding(kNoHumanAction);
    }
    if (!remote || ClientMode) FinishBiddingCheck();
  } else {
    ShowSeatBid(value, seat);
    SignalBidValue(value, seat);
    DrawCurrentBid();
    // A human who has passed or is sitting out has nothing to click and gets a pause to read the
    // bid.
    if (passed[0] != 0 || firstRound[0] != 0) WaitTicks(kRelayedBidPause);
    if (!remote) {
      controlLock = 0;
      if (firstRound[0] == 0 && !Controls().IsUsable(window, kSkatPass)) SetBidControlsEnabled(false);
      FinishBiddingCheck();
    }
  }
  // The caller's port was saved after the early returns; a return added between there and here
  // would have to restore it too.
  toolbox.SetDrawingPort(kept);
}

void SkatTableView::RelayedHoldOrPass(std::int16_t seat, bool pass) {
  SkatTableController* table = Skat();
  if (table == nullptr || seat < 0 || seat > 2) return;
  PaneToolbox& toolbox = Toolbox();
  const WindowHandle kept = toolbox.GetDrawingPort();
  toolbox.SetDrawingPort(window);
  showBidTexts = 1;
  const bool remote = remoteDriven != 0;
  const std::int16_t d = table->dealer;
  if (!pass) {
    ShowSeatHolds(seat);
    SignalGameEvent(kHoldEvent, seat);
    if (passed[0] != 0 || firstRound[0] != 0) {
      WaitTicks(kRelayedBidPause);
      DrawSeatBidText(placeRects[seat == 1 ? kBidTextPlaceSeat1 : kBidTextPlaceSeat2], seat);
    }
    if (!remote) {
      controlLock = 0;
      if (firstRound[0] == 0 && !Controls().IsUsable(window, kSkatPass)) SetBidControlsEnabled(false);
    }
  } else {
    ShowSeatPasses(seat);
    passed[static_cast<std::size_t>(seat)] = 1;
    SignalGameEvent(kPassEvent, seat);
    controlLock = 0;
    firstRound[static_cast<std::size_t>(d)] = 0;
    RedrawBidTexts();
    UpdateBidControls();
    if (!remote) {
      // The control set follows the dealer.
      if (firstRound[static_cast<std::size_t>(d)] == 0) {
        // As dealer the human bids in the second round; otherwise it answers the dealer.
        if (d == 0) {
          ShowBidMode();
        } else {
          ShowAnswerMode();
        }
      }
      FinishBiddingCheck();
    } else if (ClientMode) {
      FinishBiddingCheck();
    }
  }
  toolbox.SetDrawingPort(kept);
}
