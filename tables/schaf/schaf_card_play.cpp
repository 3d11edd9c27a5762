// The card play at the Schafkopf table: the computer seats' cards and doublings at the start of each trick
// and after the human's card, the human's card under the called-suit rules, the human's doublings from the
// menu, claims of the remaining tricks, giving up, and the answers relayed at a network table.
#include <algorithm>

#include "club/game_session_link.h"
#include "engine/four_player_engine.h"
#include "frame/frame_values.h"
#include "frame/session_state.h"
#include "frame/settings_records.h"
#include "frame/strings.h"
#include "frame/ticks.h"
#include "games/schaf/schaf_table_controller.h"
#include "tables/beginner_hints.h"
#include "tables/doko/doko_view_rules.h"
#include "tables/panel_controls.h"
#include "tables/schaf/schaf_table_view.h"
#include "tables/table_frame_link.h"
#include "tables/text_lists.h"
#include "world/pub_world.h"

namespace {

constexpr int kRefusedCardAlert = 31;  // "Diese Karte kann nicht ausgespielt werden. Sie müssen bedienen!"
constexpr int kWrongCardNote = 75;     // "Weil Sie nicht bedient haben, fallen die restlichen Stiche an ..."
constexpr int kWrongCardAllNote = 190;  // "Weil Sie nicht bedient haben, bekommen sie alle restlichen Stiche."
constexpr int kRefusedAnnouncement = 60;  // list 1600: "Tut mir leid. Dies können Sie nicht ansagen!"
constexpr int kHintTrick = 4;

}  // namespace

void SchafTableView::ShowNewAnnouncements(std::int16_t& noted) {
  SchafTableController* table = Schaf();
  if (table == nullptr || table->engine == nullptr) return;
  const AnnouncementList& list = table->engine->image.announcements;
  if (list.count == noted) return;
  OnOwnPort([&](PaneToolbox&) {
    RedrawGameKindLine();
    SignalNewAnnouncements(static_cast<std::int16_t>(list.count - noted));
  });
  noted = list.count;
}

bool SchafTableView::RunComputerSeats(bool afterHuman) {
  SchafTableController* table = Schaf();
  if (table == nullptr || table->engine == nullptr) return true;
  FourPlayerEngine& engine = *table->engine;
  std::int16_t noted = engine.image.announcements.count;
  for (int guard = 0; guard < 16; ++guard) {
    std::int16_t seat = -1, claimSeat = -1;
    bool announced = false;
    if (PlayComputerStep(afterHuman, seat, announced, claimSeat)) break;
    ShowNewAnnouncements(noted);
    // The partner of a called As becomes known: the status line names it.
    if (engine.image.play.firstTeam[1] != notedSecondParty) {
      notedSecondParty = engine.image.play.firstTeam[1];
      OnOwnPort([this](PaneToolbox&) { RedrawGameKindLine(); });
    }
    if (seat >= 0) ShowPlayedCard(seat, engine.image.play.trickCards[seat], true, true);
    if (claimSeat != -1 && table->claimFlag == 0 && HandleClaim(claimSeat)) return false;
  }
  return true;
}

// In the human's Betteln and in a Ramsch the accepted claim ends the game as the claimant's giving up.
bool SchafTableView::AcceptedClaimEndsAsGivenUp() const {
  const SchafTableController* table = Schaf();
  if (table == nullptr || table->engine == nullptr) return false;
  const std::uint32_t kind = static_cast<std::uint32_t>(table->engine->image.gameKind.flags);
  const SchafSettings* rules = Rules();
  const bool bettelnOfHuman = (kind & kFourPlayerKindMask) == kKindBetteln && table->engine->image.declarerSeat == 0;
  const bool ramsch = (kind & kKindAllPassed) != 0 && rules != nullptr && rules->allPassMode == 2;
  return bettelnOfHuman || ramsch;
}

void SchafTableView::ResetTrickDisplay() {
  FourPlayerTableView::ResetTrickDisplay();
  SchafTableController* table = Schaf();
  if (table == nullptr || table->engine == nullptr) return;
  if (!RunComputerSeats(false)) return;
  if (tableState != kStateCardPlay) return;
  table->engine->BeginSeatTurn(0);
  ShowBeginnerHint(kHintTrick, -1, controller, this, table->engine->image.announcements.count > 0);
  turnStartTick = static_cast<std::int32_t>(GetTicks());
  ResetIdleClocks();
  JournalHand();
}

bool SchafTableView::PlayCard(std::int16_t card, bool& placed, bool secondCopy) {
  SchafTableController* table = Schaf();
  placed = true;
  GameChanged = true;
  if (table == nullptr || table->engine == nullptr) return false;
  FourPlayerEngine& engine = *table->engine;
  const std::int16_t firstParty = engine.image.play.firstTeam[0];
  const std::int16_t answer = table->HumanCard(card, 0, secondCopy);
  if (answer == 1) {
    table->AfterCard(0, 0);
    if (engine.image.play.firstTeam[0] != firstParty) InvalidateBelowPlayArea();
    if (session != nullptr && session->fullSizeOwnCards != 0) OnOwnPort([this](PaneToolbox&) { DrawOwnHand(OwnCards()); });
    ShowPlayedCard(0, card, true, true);
    if (!RunComputerSeats(true)) return true;
    FinishHumanTurn(card);
    return true;
  }
  placed = false;
  if (const int item = RefusedCardText(answer)) {
    ShowStopAlert(kSchafTextList, item);
    Toolbox().SetDrawingPort(window);
    return false;
  }
  const SchafSettings* rules = Rules();
  if (WrongCardLoses(rules != nullptr && rules->discardedLost != 0)) {
    const std::int32_t kind = engine.image.gameKind.flags;
    const bool allTricks = (kind & kFourPlayerKindMask) == kKindBetteln ||
                           ((kind & kKindAllPassed) != 0 && rules != nullptr && rules->allPassMode == 3);
    EndGameByWrongCard(allTricks ? kWrongCardAllNote : kWrongCardNote);
    return false;
  }
  ShowStopAlert(kTableList, kRefusedCardAlert);
  Toolbox().SetDrawingPort(window);
  return false;
}

void SchafTableView::AnnounceFromMenu(std::int16_t kind) {
  SchafTableController* table = Schaf();
  if (table == nullptr || table->engine == nullptr || tableState != kStateCardPlay) return;
  // Kontra 0, Re 1, Supra 8, Resupra 9 (the menu's items 301..304).
  if (!table->HumanAnnounces(kind)) {
    ShowStopAlert(kDokoTextList, kRefusedAnnouncement);
    return;
  }
  std::int16_t noted = static_cast<std::int16_t>(table->engine->image.announcements.count - 1);
  ShowNewAnnouncements(noted);
  InvalidateStatusRect();
  FrameLink().RedrawGameWindows(false, false);
}

void SchafTableView::RelayAnswer(std::int16_t seat, std::int16_t answer, std::int16_t phase) {
  SchafTableController* table = Schaf();
  if (table == nullptr) return;
  // An answer for a question the table is not asking now would change the questions out of turn.
  if (phase != table->phase) {
    TableFrameLink& frame = FrameLink();
    if (frame.JournalKept())
      frame.Journal("schaf relayed answer refused seat " + std::to_string(seat) + " phase " + std::to_string(phase) +
                    " table phase " + std::to_string(table->phase));
    return;
  }
  const std::int16_t s = static_cast<std::int16_t>(seat & 3);
  if (answer == 'A') {
    Controls().Enable(window, phase == kSchafPhaseCompulsory ? kSchafSoloContinue : kSchafContinue, true);
    return;
  }
  table->SetAnswer(s, static_cast<std::uint8_t>(answer));
  OnOwnPort([&](PaneToolbox&) { DrawSeatAnswer(s); });
}
