// What the two game views do alike in the card play: a step of the computer seats' part of a trick, the end
// of the human's turn, a card that does not follow suit where such a card loses, and the announcements'
// events.
#include <algorithm>

#include "club/game_session_link.h"
#include "engine/four_player_engine.h"
#include "frame/frame_values.h"
#include "frame/session_state.h"
#include "frame/strings.h"
#include "games/doko/doko_table_controller.h"
#include "tables/fourplayer/four_player_table_view.h"
#include "tables/panel_controls.h"
#include "tables/table_frame_link.h"
#include "tables/text_lists.h"
#include "world/pub_world.h"

namespace {

constexpr int kWrongCardEventBothKnown = 1502;
constexpr int kWrongCardEventOpen = 1515;

}  // namespace

bool FourPlayerTableView::PlayComputerStep(bool afterHuman, std::int16_t& seat, bool& announced,
                                           std::int16_t& claimSeat) {
  DokoTableController* table = Table();
  seat = -1;
  announced = false;
  claimSeat = -1;
  if (table == nullptr || table->engine == nullptr) return true;
  const EnginePlayState& play = table->engine->image.play;
  bool changed = false;
  std::int16_t before[4];
  std::copy(std::begin(play.trickCards), std::end(play.trickCards), before);
  const bool done = afterHuman ? table->PlayComputersAfterHuman(announced, changed, claimSeat)
                               : table->PlayNextComputerSeat(announced, changed, claimSeat);
  if (done) return true;
  // The seat that played in this step: the one whose place in the trick was filled.
  for (std::int16_t s = 0; s < 4 && seat < 0; ++s)
    if (before[s] == 0 && play.trickCards[s] != 0) seat = s;
  return false;
}

void FourPlayerTableView::FinishHumanTurn(std::int16_t card) {
  if (IsNetwork()) {
    playEnabled = 0;
    TheGameSession().SendCardPlayed(card);
  } else {
    Controls().Enable(window, kFourContinue, true);
    trickShown = 1;
    ArmAutoContinue();
  }
  FrameLink().RedrawGameWindows(false, false);
  ResetIdleClocks();
  JournalState();
}

bool FourPlayerTableView::WrongCardLoses(bool discardedLost) const {
  return discardedLost || (StoryMode && session != nullptr && (session->surchargeBits & 1) != 0);
}

void FourPlayerTableView::EndGameByWrongCard(int noteItem) {
  DokoTableController* table = Table();
  const bool teamsKnown = table != nullptr && table->engine != nullptr && table->engine->AreTeamsKnown();
  SignalGameEvent(teamsKnown ? kWrongCardEventBothKnown : kWrongCardEventOpen, -1);
  ShowNoteAlert(kTableList, noteItem);
  if (IsNetwork()) TheGameSession().SendNewGame(1);
  earlyEndResult = controller->EndGameEarly(0) ? 1 : 0;
  SetTableState(kStateGameEnd, 0);
}

void FourPlayerTableView::SignalAnnouncementEvents(std::int16_t count, int (*eventOf)(int level)) {
  DokoTableController* table = Table();
  if (table == nullptr || table->engine == nullptr || count <= 0) return;
  const AnnouncementList& list = table->engine->image.announcements;
  ResetIdleClocks();
  for (int i = std::max(0, list.count - count); i < list.count; ++i)
    if (const int event = eventOf(list.entries[i].level)) SignalGameEvent(event, list.entries[i].seat);
  ResetIdleClocks();
}
